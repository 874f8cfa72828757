#include "zornaTestUnits.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmStyleObject.h"
#include "pdmWell.h"
#include "pdmxuCurveStatistics.h"
#include "pdmxuCurveStatisticsListListener.h"

#include <QSignalSpy>
#include <QTest>

namespace {

typedef QSharedPointer<PdmxuCurveStatistics> TstStats;

// Two wells with a group each; the first holds GR and a three-dimensional curve IMG.
struct TstStatsListModel
{
    PdmDataManager dm;
    PdmSharedProject project;
    PdmSharedWell wells[2];
    PdmSharedCurveGroup groups[2];
    PdmSharedCurve gr;
    PdmSharedCurve img;
    PdmSharedCurve other;

    TstStatsListModel()
    {
        project = dm.createShared(new PdmProject());
        for (int w = 0; w < 2; ++w) {
            wells[w] = dm.createShared(new PdmWell(QStringLiteral("W%1").arg(w + 1)));
            project->addWell(PdmWellHandle(wells[w]));
            groups[w] = dm.createShared(new PdmCurveGroup(QStringLiteral("run1")));
            auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
            PdmSharedIndex index = dm.createShared<PdmIndex>(numeric);
            index->loadData(nullptr);
            numeric->setUnit(Unit(QStringLiteral("m")));
            groups[w]->setIndex(index, groups[w]);
            wells[w]->addCurveGroup(PdmCurveGroupHandle(groups[w]), wells[w]);
        }
        gr = add(0, new PdmNumericCurve(QStringLiteral("GR"), &dm));
        auto *multiple = new PdmMultipleNumericCurve(3, QStringLiteral("IMG"), &dm);
        for (int d = 0; d < 3; ++d)
            multiple->setUnit(d, Unit(QStringLiteral("m")));
        img = add(0, multiple);
        other = add(1, new PdmNumericCurve(QStringLiteral("GR"), &dm));
        static_cast<PdmNumericCurve *>(gr.data())->setUnit(Unit(QStringLiteral("m")));
        for (int w = 0; w < 2; ++w)
            groups[w]->addRows(0, 3, 1.0, QString());
    }

    PdmSharedCurve add(int w, PdmCurve *raw)
    {
        PdmSharedCurve curve = dm.createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        groups[w]->addCurve(curve, groups[w]);
        return curve;
    }

    TstStats stats(const PdmSharedCurve &curve, int dimension = 0)
    {
        return TstStats(new PdmxuCurveStatistics(curve, PdmDepthVisualizationMode(), Unit(), Unit(), dimension));
    }
};

} // namespace

class TstPdmxuCurveStatisticsListListener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // Each statistics object relays its own recalculation; the curve is listened to once for
    // two entries on it, and not at all once both are gone.
    void relaysStatisticsAndConnectsOnce()
    {
        TstStatsListModel m;
        PdmxuCurveStatisticsListListener listener(m.project, &m.dm, 11);
        TstStats a = m.stats(m.gr);
        TstStats b = m.stats(m.gr);
        listener.appendObject(a);
        listener.appendObject(b);
        QCOMPARE(listener.listenedCurveCount(), 1);
        QCOMPARE(listener.listenedGroupCount(), 1);
        QCOMPARE(listener.indexes().size(), 1);
        QSignalSpy data(&listener, &PdmxuObjectListListenerBase::dataUpdated);
        QSignalSpy names(&listener, &PdmxuObjectListListenerBase::nameChanged);
        QSignalSpy indexData(&listener, &PdmxuObjectListListenerBase::indexDataUpdated);
        static_cast<PdmNumericCurve *>(m.gr.data())->replace(0, 5.0);
        QCOMPARE(data.count(), 2);
        QCOMPARE(data.at(0).at(0).value<QObject *>(), a.data());
        QCOMPARE(data.at(1).at(0).value<QObject *>(), b.data());
        m.gr->setName(QStringLiteral("GR2"));
        QCOMPARE(names.count(), 1);
        // The statistics follow their index themselves: no index relay.
        static_cast<PdmNumericIndex *>(m.groups[0]->index().data())->dataVector()->replace(0, 3.0);
        QCOMPARE(indexData.count(), 0);
        QCOMPARE(data.count(), 4);
        listener.removeObjects({0, 1});
        QCOMPARE(listener.listenedCurveCount(), 0);
        data.clear();
        names.clear();
        static_cast<PdmNumericCurve *>(m.gr.data())->replace(0, 6.0);
        m.gr->setName(QStringLiteral("GR3"));
        QCOMPARE(data.count(), 0);
        QCOMPARE(names.count(), 0);
    }

    // A unit change of one dimension resets only the work unit of the entry on that dimension.
    void dimensionsKeepTheirOwnStyles()
    {
        TstStatsListModel m;
        PdmxuCurveStatisticsListListener listener(m.project, &m.dm, 11);
        for (int d = 0; d < 3; ++d)
            listener.appendObject(m.stats(m.img, d));
        QCOMPARE(listener.dimension(2), 2);
        QCOMPARE(listener.positionsOfCurve(m.img.data(), 1), QList<int>{1});
        for (int d = 0; d < 3; ++d)
            listener.style(d)->setStringAttribute(PdmStyle::WorkUnit, d, QStringLiteral("ft"), PdmStyle::ContextLevel);
        QSignalSpy units(&listener, &PdmxuObjectListListenerBase::curveUnitChanged);
        static_cast<PdmMultipleNumericCurve *>(m.img.data())->setUnit(1, Unit(QStringLiteral("s")));
        QCOMPARE(units.count(), 1);
        QCOMPARE(units.at(0).at(1).toInt(), 1);
        QCOMPARE(units.at(0).at(2).toBool(), false);
        QCOMPARE(listener.style(0)->stringAttribute(PdmStyle::WorkUnit, 0), QStringLiteral("ft"));
        QCOMPARE(listener.style(1)->stringAttribute(PdmStyle::WorkUnit, 1), QString());
        QCOMPARE(listener.style(2)->stringAttribute(PdmStyle::WorkUnit, 2), QStringLiteral("ft"));
        QCOMPARE(listener.dataUnitAt(1).symbol(), QStringLiteral("s"));
        QVERIFY(listener.isMultipleCurveAt(1));
        QCOMPARE(listener.dimensionCountAt(1), 3);
    }

    void removalsFollowTheModel()
    {
        TstStatsListModel m;
        PdmxuCurveStatisticsListListener listener(m.project, &m.dm, 11);
        listener.appendObject(m.stats(m.gr));
        listener.appendObject(m.stats(m.other));
        listener.appendObject(m.stats(m.img, 1));
        listener.appendObject(m.stats(m.other));
        QVERIFY(listener.sameGroupNames());
        QSignalSpy removed(&listener, &PdmxuObjectListListenerBase::objectRemoved);
        m.project->removeWell(PdmWellHandle(m.wells[0]));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).value<QList<int>>(), (QList<int>{0, 2}));
        QCOMPARE(listener.count(), 2);
        QCOMPARE(listener.curveAt(0), m.other);
        QCOMPARE(listener.curveAt(1), m.other);
        listener.removeObjects({});
        QCOMPARE(removed.count(), 1);
    }

    // A statistics object without curve is listed but follows nothing.
    void entryWithoutCurve()
    {
        TstStatsListModel m;
        PdmSharedCurve text = m.add(0, new PdmTextCurve(QStringLiteral("LITO"), &m.dm));
        PdmxuCurveStatisticsListListener listener(m.project, &m.dm, 11);
        listener.appendObject(m.stats(text));
        QCOMPARE(listener.count(), 1);
        QVERIFY(!listener.curveAt(0));
        QVERIFY(!listener.style(0));
        QCOMPARE(listener.listenedCurveCount(), 0);
        listener.removeObjects({0});
        QCOMPARE(listener.count(), 0);
    }
};

QTEST_MAIN(TstPdmxuCurveStatisticsListListener)
#include "tst_pdmxuCurveStatisticsListListener.moc"
