// The basin models' mixed lithologies and patterns brought into the lithology catalogue and
// taken out again.
#include "bmiLithology.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmVector.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// A project curve group with a numeric index and the given numeric and text columns.
PdmSharedCurveGroup tstGroup(PdmDataManager *dm, const PdmSharedProject &project, const QString &name,
                             const QVector<double> &index, const QMap<QString, QVector<double>> &numbers,
                             const QMap<QString, QVector<QString>> &texts)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    QString error;
    auto *idx = new PdmNumericIndex(QStringLiteral("Id"), dm);
    group->setIndex(dm->createShared<PdmIndex>(idx), group, &error);
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        group->addCurve(dm->createShared<PdmCurve>(new PdmNumericCurve(it.key(), dm)), group, &error);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        group->addCurve(dm->createShared<PdmCurve>(new PdmTextCurve(it.key(), dm)), group, &error);
    group->loadData(&error);
    {
        PdmCurveGroupUpdateBlock block(group);
        idx->setData(index);
        for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
            qobject_cast<PdmNumericCurve *>(group->curve(it.key()).data())->setData(it.value());
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            qobject_cast<PdmTextCurve *>(group->curve(it.key()).data())->setData(it.value());
    }
    project->addCurveGroup(PdmCurveGroupHandle(group));
    return group;
}

struct TstModels
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    PdmSharedCurveGroup litho;
    PdmSharedCurveGroup patterns;

    TstModels()
    {
        litho = tstGroup(&dm, project, QStringLiteral("Modeling_Litho_Data_M1"),
                         {10005.0, 10012.9, std::numeric_limits<double>::quiet_NaN()},
                         {{QStringLiteral("rho"), {2600.0, 2700.0, 1.0}}},
                         {{QStringLiteral("Name"), {"Mistura A", "Mistura B", "x"}},
                          {QStringLiteral("Pattern"), {"mixA", "mixB", ""}}});
        patterns = tstGroup(&dm, project, QStringLiteral("Modeling_Pattern_Data_M1"), {0.0, 1.0},
                            {{QStringLiteral("Background"), {1.0, 2.0}},
                             {QStringLiteral("Foreground"), {2.0, 2.0}},
                             {QStringLiteral("Style"), {0.0, 3.0}}},
                            {{QStringLiteral("Name"), {"mixA", "mixB"}}});
        project->addObjectAttribute(QStringLiteral("Modeling::ModelNames"), QStringLiteral(";M1;;"));
        const PdmSharedBaseObject model = dm.createShared(new PdmBaseObject());
        QStringList ids;
        for (int kind = 0; kind < 14; ++kind)
            ids << (kind == 8 ? litho->id().toString() : kind == 9 ? patterns->id().toString() : QStringLiteral("0"));
        model->addObjectAttribute(QStringLiteral("GroupIds"), ids.join(QLatin1Char(';')) + QLatin1Char(';'));
        project->addObjectAttributeGroup(QStringLiteral("Modeling::Model::M1"), PdmBaseObjectHandle(model));
    }
};

void tstCatalogue(LithologyManagerBase *catalogue)
{
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    auto *p = new LithologyPattern(QStringLiteral("vermelho"), false);
    p->setImage(red);
    catalogue->addPattern(p, false);
    catalogue->addLithology(Lithology(1, -1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("vermelho"), Qt::white), false);
    catalogue->addLithology(Lithology(2, -1, QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("vermelho"), Qt::blue), false);
}

} // namespace

class TstBmiLithology : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void modelNamesAndGroups();
    void bringInAndTakeOut();
    void managerUsesTheRoutine();
};

void TstBmiLithology::init()
{
    Lithology::nextId(0);
    Lithology::nextCalcId(10000);
}

void TstBmiLithology::modelNamesAndGroups()
{
    TstModels m;
    QCOMPARE(bmiModelNames(m.project), QStringList{QStringLiteral("M1")});
    QCOMPARE(bmiModelGroup(m.project, QStringLiteral("M1"), 8), m.litho);
    QCOMPARE(bmiModelGroup(m.project, QStringLiteral("M1"), 9), m.patterns);
    QVERIFY(!bmiModelGroup(m.project, QStringLiteral("M1"), 0));
    QVERIFY(!bmiModelGroup(m.project, QStringLiteral("M1"), 14));
    QVERIFY(!bmiModelGroup(m.project, QStringLiteral("nenhum"), 8));
    QVERIFY(bmiModelNames(PdmSharedProject()).isEmpty());
}

void TstBmiLithology::bringInAndTakeOut()
{
    TstModels m;
    LithologyManagerBase catalogue;
    tstCatalogue(&catalogue);
    QString error;
    QVERIFY2(bmiModelLithologiesToCatalogue(m.project, &catalogue, true, error), qPrintable(error));
    QCOMPARE(catalogue.lithologyMap().keys(), (QList<int>{1, 2, 10005, 10012}));
    const Lithology &b = catalogue.lithology(10012);
    QCOMPARE(b.name(), QStringLiteral("Mistura B"));
    QCOMPARE(b.patternName(), QStringLiteral("mixB"));
    QCOMPARE(b.color(), QColor(Qt::gray));
    QCOMPARE(b.physicalPropertyValue(2), 2700.0);
    QCOMPARE(b.physicalPropertyValue(0), kLithologyNoValue);
    // Different lithologies: the background's colour under the foreground's hatching.
    const LithologyPattern *mixA = catalogue.pattern(QStringLiteral("mixA"));
    QVERIFY(mixA->isReserved());
    QCOMPARE(mixA->image().size(), QSize(16, 16));
    QSet<QRgb> colours;
    QSet<int> blueRows;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            colours.insert(mixA->image().pixel(x, y));
            if (mixA->image().pixel(x, y) == QColor(Qt::blue).rgb())
                blueRows.insert(y);
        }
    }
    QCOMPARE(colours, (QSet<QRgb>{QColor(Qt::blue).rgb(), QColor(Qt::white).rgb()}));
    // Horizontal lines: whole rows of the foreground colour.
    QVERIFY(!blueRows.isEmpty());
    for (int y : blueRows)
        QCOMPARE(mixA->image().pixel(0, y), mixA->image().pixel(15, y));
    // The same lithology twice: its own pattern's image.
    QCOMPARE(catalogue.pattern(QStringLiteral("mixB"))->image().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(Lithology::nextCalcId(-1), 10013);

    QVERIFY2(bmiModelLithologiesToCatalogue(m.project, &catalogue, false, error), qPrintable(error));
    QCOMPARE(catalogue.lithologyMap().keys(), (QList<int>{1, 2}));
    QVERIFY(!catalogue.patterns().contains(QStringLiteral("mixA")));
    QCOMPARE(m.litho->index()->numValues(), 0);
    QCOMPARE(m.patterns->index()->numValues(), 0);
    QCOMPARE(Lithology::nextCalcId(-1), 10001);

    // Text already in the error counts as a failure.
    error = QStringLiteral("antes");
    QVERIFY(!bmiModelLithologiesToCatalogue(m.project, &catalogue, true, error));
}

void TstBmiLithology::managerUsesTheRoutine()
{
    TstModels m;
    bmiInstallLithologyRoutines();
    LithologyManager manager(&m.dm);
    QString error;
    manager.setupComponent(m.project, nullptr, nullptr, QString(), false, error);
    // No stored table, but the models' lithologies came in.
    QVERIFY(error.contains(QStringLiteral("Erro ao carregar a tabela de litologias")));
    QVERIFY(manager.lithologyMap().contains(10005));
    error.clear();
    QVERIFY(manager.updateModelLithologies(error));
    QVERIFY(!manager.lithologyMap().contains(10005));
    LithologyManager::setModelLithologiesRoutine(LithologyManager::ModelLithologiesRoutine());
}

QTEST_MAIN(TstBmiLithology)
#include "tst_bmiLithology.moc"
