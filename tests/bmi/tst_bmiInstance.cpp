// The Multi-1D models' map ids follow the GIS data list: a map that leaves it becomes -1 where a
// model names it, and its return restores the ids.
#include "bmiCommands.h"
#include "bmiInstance.h"
#include "bmiModel.h"
#include "geoData.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct MapIdProject
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    GeoData geo{&dm};

    MapIdProject()
    {
        QString message;
        geo.initGeoData(project, &dm, nullptr, QString(), &message);
    }

    PdmNumericCurve *addMulti(const QString &name, const QVector<double> &ids)
    {
        QString error;
        const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(project, &dm, name, error);
        BmiCommandAddDelMultiModel add(false, &dm, project, name, tables);
        add.redo();
        auto *column = qobject_cast<PdmNumericCurve *>(bmiMultiModelGroup(project, name, 0)->curve("MapId").data());
        column->loadData(nullptr);
        column->setData(ids);
        return column;
    }

    PdmSharedGroupIndexRef addMap(int id)
    {
        return geo.addGeoData(PdmGeoDataList::MapFileData, QStringLiteral("Mapa %1").arg(id), QString(),
                              QStringLiteral("tag%1").arg(id), {}, QString(), 0, QString(), QString(), id);
    }
};

} // namespace

class TstBmiInstance : public QObject
{
    Q_OBJECT

private slots:
    void removalAndReturn_data();
    void removalAndReturn();
};

void TstBmiInstance::removalAndReturn_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<QVector<double>>("firstAfter");
    QTest::addColumn<QVector<double>>("secondAfter");
    // Two models naming map 7, the first twice: only its first row follows.
    QTest::newRow("map of two models") << 7 << QVector<double>{-1, 8, 7} << QVector<double>{-1};
    QTest::newRow("map of one model") << 8 << QVector<double>{7, -1, 7} << QVector<double>{7};
    QTest::newRow("map of none") << 9 << QVector<double>{7, 8, 7} << QVector<double>{7};
}

void TstBmiInstance::removalAndReturn()
{
    QFETCH(int, removed);
    QFETCH(QVector<double>, firstAfter);
    QFETCH(QVector<double>, secondAfter);
    MapIdProject p;
    BmiInstance instance(p.project, &p.geo);
    PdmNumericCurve *first = p.addMulti("M1", {7, 8, 7});
    PdmNumericCurve *second = p.addMulti("M2", {7});
    p.addMap(7);
    p.addMap(8);
    p.addMap(9);
    p.addMap(10);
    const int row = p.geo.getPosInGeoDataGroupByID(removed);
    QVERIFY(row >= 0);
    p.geo.removeGeoData(p.geo.getGroupRefAt(row));
    QCOMPARE(first->data(), firstAfter);
    QCOMPARE(second->data(), secondAfter);
    // A map that was never removed coming in changes nothing.
    p.addMap(11);
    QCOMPARE(first->data(), firstAfter);
    // The return (as an undone removal) writes the ids back, once.
    p.addMap(removed);
    QCOMPARE(first->data(), (QVector<double>{7, 8, 7}));
    QCOMPARE(second->data(), QVector<double>{7});
}

QTEST_GUILESS_MAIN(TstBmiInstance)
#include "tst_bmiInstance.moc"
