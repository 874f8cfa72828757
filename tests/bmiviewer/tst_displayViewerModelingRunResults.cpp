// The vitrinite viewer over models the engine ran: the reflectance it draws is the engine's, at
// every layer base, and a model of one layer shows its profile too.
#include "bmRunModelFixture.h"
#include "lithologyCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "bmiModel.h"
#include "bmiRun.h"
#include "displayViewerModelingThermalProfile.h"
#include "displayViewerModelingThermalWidget.h"
#include "lithology.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLuaUndo.h"
#include "pdmProject.h"
#include "pdmuUndoManager.h"
#include "pdmvInit.h"
#include "pdmvScrollCanvas.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The list is a local static made on the first call, so the warning sink and the tests work on one
// list for the whole process. The reference lets a caller append to it or clear it.
QStringList &runWarnings()
{
    static QStringList warnings;
    return warnings;
}

// Carries one model from its layers to a viewer, in the order catalogue, model, run, auxiliary
// group, viewer. A step that fails ends the constructor early, so a test has to check ran and then
// viewer before it uses the rest.
struct RunFixture
{
    // The project and the catalogue are made from the data manager, so it has to be declared
    // first. Members are destroyed in reverse order, so it also goes last.
    std::unique_ptr<PdmDataManager> dm = std::make_unique<PdmDataManager>();
    PdmSharedProject project = dm->createShared(new PdmProject());
    std::unique_ptr<LithologyManager> catalogue;
    PdmSharedCurveGroup aux;
    std::unique_ptr<DisplayViewerModelingVitriniteWidget> viewer;
    bool ran = false;

    RunFixture(const QList<BmRunLayer> &layers, double base, const BmRunBoundaries &boundaries)
    {
        catalogue = std::make_unique<LithologyManager>(dm.get());
        QString error;
        catalogue->setupComponent(project, nullptr, nullptr, QString(), true, error);
        if (!bmRunBuildModel(dm.get(), project, catalogue.get(), QStringLiteral("m"), layers, base, boundaries))
            return;
        ran = runBasinModel(project, dm.get(), catalogue.get(), QStringLiteral("m"), nullptr);
        if (!ran)
            return;
        const PdmSharedCurveGroup layer = bmiModelGroup(project, QStringLiteral("m"), BmiLayerOutput);
        const PdmSharedCurveGroup geo = bmiModelGroup(project, QStringLiteral("m"), BmiGeohistoryOutput);
        const PdmSharedCurveGroup ro = bmiModelGroup(project, QStringLiteral("m"), BmiVitrinite);
        const PdmSharedCurveGroup bht = bmiModelGroup(project, QStringLiteral("m"), BmiBoreholeTemperature);
        QList<PdmSharedCurve> curves;
        aux = createAuxVitriniteGroup(dm.get(), QStringLiteral("m"), layer, geo, ro, bht, &curves);
        if (!aux)
            return;
        viewer = std::make_unique<DisplayViewerModelingVitriniteWidget>(
            project, dm.get(), nullptr, nullptr, catalogue.get(), QStringLiteral("m"),
            QStringLiteral(ZORNA_CONFIG_DIR "/modelingVitriniteTemplate.lua"), layer, geo, ro, bht, aux, curves,
            nullptr);
    }
    ~RunFixture()
    {
        // The destructor body runs before members go, so the viewer and then the undo steps are
        // dropped while project, catalogue and data manager still exist. The undo manager is one
        // shared instance, and steps left in it would carry over into the next data row.
        viewer.reset();
        PdmuUndoManager::instance()->clear();
    }

    // The profile's reflectance rows that hold a value.
    QVector<double> easyRo() const
    {
        // Needs a non-null aux, which a non-null viewer guarantees. A missing curve, or one of
        // another type, gives an empty list, and the size check in the test then fails.
        QVector<double> values;
        auto *curve = qobject_cast<PdmNumericCurve *>(aux->curve(QStringLiteral("EasyRo")).data());
        for (int i = 0; curve && i < curve->size(); ++i) {
            if (curve->value(i) != curve->naValue() && std::isfinite(curve->value(i)))
                values << curve->value(i);
        }
        return values;
    }
};

} // namespace

class TstDisplayViewerModelingRunResults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void reflectanceOfARun_data();
    void reflectanceOfARun();
};

void TstDisplayViewerModelingRunResults::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    // The sink keeps title and text as "title|text" and drops the third argument. The test prints
    // them when a run fails.
    pdmLuaSetWarningSink([](const QString &title, const QString &text, const QString &) {
        runWarnings() << title + QLatin1Char('|') + text;
    });
}

void TstDisplayViewerModelingRunResults::init()
{
    // QTest calls init before each data row, so the warnings in a failure message come from that
    // row alone.
    runWarnings().clear();
    Lithology::nextCalcId(10000);
    bmiResetHatchCounter();
}

void TstDisplayViewerModelingRunResults::reflectanceOfARun_data()
{
    QTest::addColumn<QList<BmRunLayer>>("layers");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("surfaceTemperature");
    QTest::addColumn<double>("heatFlow");
    // The reflectance at the deepest base at the present; 0: not known beforehand.
    QTest::addColumn<double>("deepest");
    // Easy%Ro of Sweeney and Burnham for 100 degC held 10 Myr: 0.6290 %. A thin shale laid down
    // over the last 10 Myr on a 100 degC sea floor under almost no heat flow.
    QTest::newRow("one layer held at 100 degC")
        << QList<BmRunLayer>{{QStringLiteral("Folhelho"), 0.0, 10.0, 0.0, 7, QStringLiteral("Selo")}} << 10.0 << 100.0
        << 1.0 << 0.6290;
    // The final 0.0 turns off the comparison with a known value; the row is still checked against
    // the engine's own curve.
    QTest::newRow("one layer of 1500 m over 100 Myr")
        << QList<BmRunLayer>{{QStringLiteral("Folhelho"), 0.0, 100.0, 0.0, 7, QStringLiteral("Selo")}} << 1500.0
        << 20.0 << 60.0 << 0.0;
    QTest::newRow("two layers") << bmRunTwoLayers() << 1200.0 << 20.0 << 60.0 << 0.0;
}

void TstDisplayViewerModelingRunResults::reflectanceOfARun()
{
    QFETCH(QList<BmRunLayer>, layers);
    QFETCH(double, base);
    QFETCH(double, surfaceTemperature);
    QFETCH(double, heatFlow);
    QFETCH(double, deepest);
    RunFixture f(layers, base, {surfaceTemperature, heatFlow});
    QVERIFY2(f.ran, qPrintable(runWarnings().join('\n')));
    QVERIFY(f.viewer && f.viewer->wellDisplay());
    // The sea floor, then every layer's base with the engine's value there at the present.
    const QVector<double> ro = f.easyRo();
    // Two layers must give three values: the sea floor and two bases. A surplus value fails here
    // as well as a missing one.
    QCOMPARE(ro.size(), int(layers.size()) + 1);
    // Easy%Ro is exp(-1.6 + 3.7 F), with F the fraction converted. Nothing has matured at the sea
    // floor, so F is 0 and the value is about 0.2019.
    QVERIFY(std::fabs(ro.first() - std::exp(-1.6)) < 1e-12);
    auto *engine = qobject_cast<PdmMultipleNumericCurve *>(
        bmiModelGroup(f.project, QStringLiteral("m"), BmiGeohistoryOutput)->curve(QStringLiteral("EasyRo")).data());
    QVERIFY(engine);
    QCOMPARE(engine->dimensions(), int(layers.size()));
    // The engine's curve has one dimension per layer, and value() reads the current one; index 0
    // is the present. The profile starts with the sea floor, so layer d is at d + 1.
    for (int d = 0; d < engine->dimensions(); ++d) {
        engine->setCurrentDimension(d);
        QCOMPARE(ro.at(d + 1), engine->value(0));
    }
    // The curve belongs to the group the viewer was given, so the dimension is put back to the
    // first before the viewer is drawn.
    engine->setCurrentDimension(0);
    if (deepest > 0.0)
        QVERIFY2(std::fabs(ro.last() - deepest) < 0.0005, qPrintable(QString::number(ro.last(), 'f', 5)));
    // Drawn: the reflectance's line runs through the track.
    f.viewer->resize(700, 600);
    f.viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.viewer.get()));
    QApplication::processEvents();
    auto *scroll = f.viewer->findChild<PdmvScrollCanvas *>();
    QVERIFY(scroll);
    const QImage shot = scroll->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The log track's plot (below its headers, left of the lithology column): the reflectance is
    // its one green line, from the sea floor to the deepest base.
    int green = 0, firstRow = -1, lastRow = -1;
    for (int y = 295; y < 578; ++y) {
        for (int x = 92; x < 324; ++x) {
            const QRgb p = shot.pixel(x, y);
            // Green has to stand out from the other two channels: white (255, 255, 255) and greys
            // fail on red and blue.
            if (qGreen(p) >= 100 && qRed(p) < 80 && qBlue(p) < 80) {
                ++green;
                // Rows are scanned downwards, so this ends at the lowest green row, while firstRow
                // is set once.
                lastRow = y;
                if (firstRow < 0)
                    firstRow = y;
            }
        }
    }
    QVERIFY2(green > 100, qPrintable(QString::number(green)));
    // The line must start in the first 15 rows scanned and reach beyond row 560 of the last, 577.
    // With no green at all firstRow stays -1 and would pass, but lastRow would not.
    QVERIFY2(firstRow < 310 && lastRow > 560, qPrintable(QStringLiteral("%1-%2").arg(firstRow).arg(lastRow)));
}

QTEST_MAIN(TstDisplayViewerModelingRunResults)
#include "tst_displayViewerModelingRunResults.moc"
