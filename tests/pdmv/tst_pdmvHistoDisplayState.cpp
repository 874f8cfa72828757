// The saved state of the burial-history chart: a round trip into a fresh chart gives the same
// view back, an absent intermediate colour stays absent, custom isolines whose values print alike
// keep their own colours and labels, older states keyed by value text are read, and a damaged or
// partial state changes nothing it does not name correctly.
#include "bmGeohistoryFixture.h"
#include "lithologyCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvHistoDisplay.h"
#include "pdmvHistoDisplayDataItem.h"
#include "pdmvHistoDisplayLayerFiller.h"
#include "pdmvHistoDisplayOverlayItem.h"
#include "pdmvHistoDisplayState.h"
#include "pdmvInit.h"
#include "sgLegendArea.h"
#include "sgTextArea.h"
#include "sglLitoLegendArea.h"

#include <QTest>

#include <memory>

namespace {

// Saves and restores the view of a burial-history chart through a flat QVariantMap, and mostly
// judges the result by comparing whole maps. Each host owns a complete chart with its model,
// canvas and catalogue, so a test can save from one and restore into another without shared state.
// A helper first moves the view away from its defaults, since otherwise a restore that did
// nothing, or one that fell back to defaults, could pass unnoticed. Custom isolines in the older
// key layout are tested directly on the option functions, with a prefix of the test's own.
struct PdmvTstStateHost
{
    BmTstGeohistory model = bmTstThreeLayerModel();
    PdmvCanvas canvas;
    PdmvGraphic graphic{&canvas};
    LithologyManagerBase catalogue;
    // Declared after the model, canvas, graphic and catalogue it is created from, so it is
    // destroyed before them.
    std::unique_ptr<PdmvHistoDisplay> chart;
    QString error;

    // A constructor cannot report a test failure, so a failed creation leaves chart null with the
    // reason in error. Tests must check chart before calling overlay() or state(), which
    // dereference it.
    PdmvTstStateHost()
    {
        // Filled first, so that the chart is created against a catalogue that already has its
        // lithologies.
        lithologyFillCatalogue(&catalogue);
        chart.reset(graphic.createHistoDisplay(QStringLiteral("modelo"), model.layerOutput, model.geohistory,
                                               &catalogue, &error));
    }
    // Index 0 is Temperature. The same item carries both the isobands and the isolines of its
    // curve.
    PdmvHistoDisplayOverlayItem *overlay(int i) const { return chart->isobandOverlays().at(i); }
    // Starts from an empty map each time, so a key that is no longer saved shows up as a
    // difference.
    QVariantMap state() const
    {
        QVariantMap map;
        chart->saveState(map);
        return map;
    }
};

// A view far from the one a load gives.
void pdmvTstChangeView(PdmvHistoDisplay *chart)
{
    // The values below have to differ from those of a fresh chart to prove anything: Temperature
    // gets 7 bands, for example, where a load gives 12.
    chart->setVerticalReference(0);
    for (PdmvHistoDisplayDataItem *item : chart->layerBaseItems())
        item->filler()->setFillStyle(PdmvHistoDisplayLayerFiller::LayerFill);
    chart->bathymetryItems().first()->setVisible(false);
    chart->seaLevelVariationItems().first()->setVisible(true);
    // Only one layer base is hidden, so that a restore applying one visibility to the whole group
    // is caught.
    chart->layerBaseItems().at(1)->setVisible(false);
    chart->subsidenceItems().at(2)->setVisible(true);
    chart->layerLegend()->setVisible(false);
    chart->lithologyLegend()->setVisible(true);
    PdmvHistoDisplayOverlayItem *temperature = chart->isobandOverlays().at(0);
    temperature->setIsobandsVisible(true);
    temperature->setBandCount(7);
    // An invalid QColor means there is no intermediate colour. It must not come back as black or
    // as the default one.
    temperature->colors().midColor = QColor();
    temperature->colors().minColor = QColor(10, 20, 30);
    temperature->setAlpha(90);
    temperature->setIsobandsLegendVisible(false);
    // Comes after the count and colours, so that the bands are built from them.
    temperature->rebuildIsobands();
    PdmvHistoDisplayOverlayItem *easyRo = chart->isolineOverlays().at(2);
    easyRo->setIsolinesVisible(true);
    easyRo->setLineCount(4);
    easyRo->colors().trigonometric = true;
    easyRo->colors().midColor = QColor(Qt::white);
    easyRo->setCustomIsolines(true);
    // Both print as 0.3 with six digits.
    easyRo->setCustomIsoline(0.3000001, QColor(200, 0, 0), QStringLiteral("primeira"));
    // If colours and labels were keyed by the printed value, this isoline would overwrite the one
    // before it. Both survive only because the saved keys go by position.
    easyRo->setCustomIsoline(0.3000002, QColor(0, 0, 200), QStringLiteral("segunda"));
    easyRo->setIsolinesLegendVisible(false);
    easyRo->rebuildIsolines();
}

} // namespace

class TstPdmvHistoDisplayState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip();
    void defaultAxesHoldNoLimits();
    void missingKeysKeepView();
    void damaged_data();
    void damaged();
    void countsClamped_data();
    void countsClamped();
    void olderCustomKeys();
};

// Runs once before the other slots, and a failure here stops them all. The units are set up before
// the configuration is read, and both before any chart is created.
void TstPdmvHistoDisplayState::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

// Uses two separate hosts, so that nothing can reach the second chart except through the saved
// map.
void TstPdmvHistoDisplayState::roundTrip()
{
    PdmvTstStateHost before;
    QVERIFY2(before.chart, qPrintable(before.error));
    pdmvTstChangeView(before.chart.get());
    const QVariantMap saved = before.state();
    // Overlay keys are built from the kind (Isobands or Isolines), the curve name and the option.
    // The key without an option holds the visibility.
    QVERIFY(saved.contains("HistoDisplay_PdmvHDOT_Isobands_Temperature_nBands"));
    // An absent colour needs a flag of its own. Otherwise the restore could not tell "no colour"
    // from a missing key, which leaves the current colour alone.
    QCOMPARE(saved.value("HistoDisplay_PdmvHDOT_Isobands_Temperature_hasMidColor").toBool(), false);

    PdmvTstStateHost after;
    QVERIFY2(after.chart, qPrintable(after.error));
    after.chart->restoreState(saved);
    PdmvHistoDisplay *chart = after.chart.get();
    QCOMPARE(chart->verticalReference(), 0);
    QCOMPARE(chart->layerBaseItems().at(0)->filler()->fillStyle(), int(PdmvHistoDisplayLayerFiller::LayerFill));
    QVERIFY(!chart->bathymetryItems().first()->isVisible());
    QVERIFY(chart->seaLevelVariationItems().first()->isVisible());
    QVERIFY(!chart->layerBaseItems().at(1)->isVisible());
    // Left visible by the helper: hiding layer base 1 must not spread to its neighbour.
    QVERIFY(chart->layerBaseItems().at(2)->isVisible());
    QVERIFY(chart->subsidenceItems().at(2)->isVisible());
    QVERIFY(!chart->layerLegend()->visible());
    QVERIFY(chart->lithologyLegend()->visible());
    PdmvHistoDisplayOverlayItem *temperature = after.overlay(0);
    QVERIFY(temperature->isobandsVisible());
    QVERIFY(temperature->hasIsobands());
    QCOMPARE(temperature->bandCount(), 7);
    // Checks the built bands and not just the stored count, so the restore has to rebuild them as
    // well.
    QCOMPARE(temperature->bands().size(), 7);
    QVERIFY(!temperature->colors().midColor.isValid());
    QCOMPARE(temperature->colors().minColor, QColor(10, 20, 30));
    QCOMPARE(temperature->alpha(), 90);
    QVERIFY(!temperature->isobandsLegendVisible());
    PdmvHistoDisplayOverlayItem *easyRo = chart->isolineOverlays().at(2);
    QVERIFY(easyRo->isolinesVisible());
    QVERIFY(easyRo->hasIsolines());
    QCOMPARE(easyRo->lineCount(), 4);
    QVERIFY(easyRo->colors().trigonometric);
    QCOMPARE(easyRo->colors().midColor, QColor(Qt::white));
    QVERIFY(easyRo->customIsolines());
    // The lookup is by exact double. A mark that lost digits on its way through the map would not
    // be found, and value() would return a default colour.
    QCOMPARE(easyRo->customColors().value(0.3000001), QColor(200, 0, 0));
    QCOMPARE(easyRo->customColors().value(0.3000002), QColor(0, 0, 200));
    QCOMPARE(easyRo->customNames().value(0.3000001), QStringLiteral("primeira"));
    QCOMPARE(easyRo->customNames().value(0.3000002), QStringLiteral("segunda"));
    QVERIFY(!easyRo->isolinesLegendVisible());
    // This overlay was not touched by the helper, so showing Temperature must not switch on the
    // next one.
    QVERIFY(!after.overlay(1)->isobandsVisible());
    // The restored view saves as it was saved.
    QCOMPARE(after.state(), saved);
}

void TstPdmvHistoDisplayState::defaultAxesHoldNoLimits()
{
    PdmvTstStateHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    QVariantMap map = host.state();
    // While the axis limits are untouched the state holds neither limits nor mode, but display
    // options such as showMin are saved all the same.
    QVERIFY(!map.contains("HistoDisplay_yAxefirst"));
    QVERIFY(!map.contains("HistoDisplay_xAxemode"));
    QVERIFY(map.contains("HistoDisplay_yAxeshowMin"));
    // Reporting a change of limits is what makes the axis mode part of the state.
    host.chart->axeLimitsChanged();
    map = host.state();
    QVERIFY(map.contains("HistoDisplay_yAxemode"));
}

void TstPdmvHistoDisplayState::missingKeysKeepView()
{
    PdmvTstStateHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    pdmvTstChangeView(host.chart.get());
    // An empty map names no key, so nothing may return to its default. This first restore is
    // checked on the vertical reference, the second one below on the whole map.
    host.chart->restoreState(QVariantMap());
    QCOMPARE(host.state().value("HistoDisplay_verticalReference").toInt(), 0);
    const QVariantMap before = host.state();
    host.chart->restoreState(QVariantMap());
    QCOMPARE(host.state(), before);
    // A state naming only some keys changes only those.
    QVariantMap some;
    // 9 lies within the accepted range of 1 to 24, so it must be saved again unchanged.
    some.insert("HistoDisplay_PdmvHDOT_Isolines_EasyRo_NLines", 9);
    host.chart->restoreState(some);
    QVariantMap expected = before;
    expected.insert("HistoDisplay_PdmvHDOT_Isolines_EasyRo_NLines", 9);
    QCOMPARE(host.state(), expected);
}

void TstPdmvHistoDisplayState::damaged_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("band count as text") << "PdmvHDOT_Isobands_Temperature_nBands" << QVariant("doze");
    QTest::newRow("colour as text") << "PdmvHDOT_Isobands_Temperature_minColor" << QVariant("azul");
    // Ignored rather than brought into range: the view stays at reference 0.
    QTest::newRow("reference out of range") << "verticalReference" << QVariant(7);
    QTest::newRow("reference as text") << "verticalReference" << QVariant("nível");
    QTest::newRow("fill style out of range") << "displayDataItem" << QVariant(99);
    // QVariant::toBool() gives true for a word like this one. The bathymetry is hidden at this
    // point, so a plain conversion would show it.
    QTest::newRow("visibility as a word") << "PdmvHDDT_Bathymetry" << QVariant("talvez");
    QTest::newRow("legend as a list") << "layerLegendStatus" << QVariant(QStringList{"a"});
    QTest::newRow("graph style not Lua") << "GraphStyle" << QVariant("{{ not a style");
    // The same trap for an overlay: HeatFlow isobands are off, and a plain conversion of the word
    // would turn them on.
    QTest::newRow("overlay visibility as text") << "PdmvHDOT_Isobands_HeatFlow" << QVariant("sim");
    // Not a number at all. Taken as 0, the usual result of a failed conversion, it would lose the
    // two custom isolines.
    QTest::newRow("negative custom count") << "PdmvHDOT_Isolines_EasyRo_isoCustomSize" << QVariant("-x");
    // Reads like a number but exceeds the range of a double, so it must be refused and not clamped
    // to the maximum.
    QTest::newRow("line count as double text") << "PdmvHDOT_Isolines_EasyRo_NLines" << QVariant("1e400");
}

// Each damaged value on top of the chart's own state: nothing changes.
void TstPdmvHistoDisplayState::damaged()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    PdmvTstStateHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    pdmvTstChangeView(host.chart.get());
    const QVariantMap before = host.state();
    // Only one value is bad and the rest is the chart's own state, so any difference afterwards
    // comes from that key. With 7 bands in place, falling back to the default of 12 would fail
    // too.
    QVariantMap damaged = before;
    damaged.insert(QStringLiteral("HistoDisplay_") + key, value);
    host.chart->restoreState(damaged);
    QCOMPARE(host.state(), before);
}

void TstPdmvHistoDisplayState::countsClamped_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("lines");
    // Unlike the damaged values, a whole number out of range is clamped: bands to 1..25 and lines
    // to 1..24. The count that is not stored keeps its default, 12 bands or 11 lines.
    QTest::newRow("no bands") << "PdmvHDOT_Isobands_Temperature_nBands" << 0 << 1 << 11;
    QTest::newRow("too many bands") << "PdmvHDOT_Isobands_Temperature_nBands" << 400 << 25 << 11;
    QTest::newRow("no lines") << "PdmvHDOT_Isolines_Temperature_NLines" << 0 << 12 << 1;
    QTest::newRow("too many lines") << "PdmvHDOT_Isolines_Temperature_NLines" << 30 << 12 << 24;
}

void TstPdmvHistoDisplayState::countsClamped()
{
    QFETCH(QString, key);
    QFETCH(int, stored);
    QFETCH(int, bands);
    QFETCH(int, lines);
    PdmvTstStateHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    QVariantMap map;
    // Both kinds are switched on, so that bands and line colours are really built and their number
    // can be compared with the clamped counts.
    map.insert(QStringLiteral("HistoDisplay_PdmvHDOT_Isobands_Temperature"), true);
    map.insert(QStringLiteral("HistoDisplay_PdmvHDOT_Isolines_Temperature"), true);
    map.insert(QStringLiteral("HistoDisplay_") + key, stored);
    host.chart->restoreState(map);
    PdmvHistoDisplayOverlayItem *temperature = host.overlay(0);
    QCOMPARE(temperature->bandCount(), bands);
    QCOMPARE(temperature->lineCount(), lines);
    QCOMPARE(temperature->bands().size(), bands);
    // There is one regular colour per isoline, so a count clamped after the colours were made
    // would show here.
    QCOMPARE(temperature->regularColors().size(), lines);
    QVERIFY(temperature->hasIsobands());
}

// Before the keys went by position, colour and label were keyed by the value as text.
void TstPdmvHistoDisplayState::olderCustomKeys()
{
    PdmvTstStateHost host;
    QVERIFY2(host.chart, qPrintable(host.error));
    PdmvHistoDisplayOverlayItem *item = host.chart->isolineOverlays().at(0);
    const QString p = QStringLiteral("pre_");
    QVariantMap map;
    map.insert(p + "isoCustomSize", 2);
    // The marks are out of order on purpose: 35.5 comes before 1, which lets the save below show
    // that positions follow ascending values.
    map.insert(p + "customMark_0", 35.5);
    map.insert(p + "customMark_1", 1.0);
    map.insert(p + "customColor_r_35.5", 200);
    map.insert(p + "customColor_g_35.5", 300); // out of range: 0
    map.insert(p + "customColor_b_35.5", 7);
    map.insert(p + "customLabel_35.5", "janela");
    // The label of value 1 sits where an index key would be.
    map.insert(p + "customLabel_1", "um");
    // A decoy: 35.5 is mark 0, so reading labels by position would call it "zero". The label
    // stored under its value has to win.
    map.insert(p + "customLabel_0", "zero");
    restoreIsolineOptions(map, p, item);
    QCOMPARE(item->customColors().value(35.5), QColor(200, 0, 7));
    QCOMPARE(item->customNames().value(35.5), QStringLiteral("janela"));
    QCOMPARE(item->customNames().value(1.0), QStringLiteral("um"));
    // No colour keys exist for value 1, so each component reads as 0 and the isoline turns black.
    QCOMPARE(item->customColors().value(1.0), QColor(0, 0, 0));
    // Saved again, the keys go by position.
    QVariantMap saved;
    saveIsolineOptions(saved, p, item);
    // Marks are saved in ascending order: 1.0 takes position 0 and 35.5 position 1, together with
    // its label and its red of 200.
    QCOMPARE(saved.value(p + "customMark_0").toDouble(), 1.0);
    QCOMPARE(saved.value(p + "customLabel_1").toString(), QStringLiteral("janela"));
    QCOMPARE(saved.value(p + "customColor_r_1").toInt(), 200);
}

// Creates the application object before any slot runs, which the canvas in each host needs.
QTEST_MAIN(TstPdmvHistoDisplayState)
#include "tst_pdmvHistoDisplayState.moc"
