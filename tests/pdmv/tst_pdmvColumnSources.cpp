// The data sources of the marker, layer and class columns: rows in depth order whatever the
// catalogue's key order, filters, the overlap views, the visible names, one update per block,
// and nothing of them reaching the project.
#include "pdmvColumnFixture.h"

#include "pdmQuery.h"
#include "pdmValidate.h"
#include "pdmvClassDataSrc.h"
#include "pdmvLayerDataSrc.h"
#include "pdmvLayerStyler.h"
#include "pdmvMarkerDataSrc.h"
#include "pdmxuOpsFixture.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgObserver.h"

#include <QTest>

#include <memory>

namespace {
// Mode 4 is the sea level datum of the tables below. The fixture's depths read back in it as the
// same numbers, so most tests need no datum arithmetic.
const PdmDepthVisualizationMode kTstSeaLevel(4, false);

// The names of the rows a window shows, as the toolkit's columns walk them.
QStringList tstShown(SglDataSrc *source, double low, double high)
{
    // The walk takes three steps in a fixed order: set the window, ask which row indices it spans,
    // then read those rows. A false from currentDomainLimits means no row is current and gives an
    // empty list.
    QStringList names;
    source->setCurrentDomain(low, high);
    int first = 0, last = -1;
    if (!source->currentDomainLimits(&first, &last))
        return names;
    for (int k = first; k <= last; ++k) {
        double begin = 0, end = 0;
        std::string name;
        // The index span may take in rows that miss the window, so each is tested for overlap,
        // ends included. With layers 100-400 and 200-300 and the window 320-350, the second is
        // dropped because 300 < 320. Rows that item refuses, such as NA texts, are skipped.
        if (source->item(k, &begin, &end, &name) && end >= low && begin <= high)
            names << QString::fromStdString(name);
    }
    return names;
}

// Reads the rows by number, without a window, so it shows the order of the table itself rather
// than what would be drawn.
QStringList tstAllNames(PdmvColumnDataSrc *source)
{
    QStringList names;
    for (int row = 0; row < source->rowCount(); ++row) {
        double top = 0, base = 0;
        QString text;
        source->values(row, &top, &base, &text);
        names << text;
    }
    return names;
}

// Botucatu from 1509.52 m to 1569.52 m below sea level (1540 m to 1600 m below a rotary table
// 30.48 m high), as markers and as a layer between them; the top's key.
QString tstBotucatu(PdmvColumnWell *w)
{
    const QString topKey = w->marker(QStringLiteral("Botucatu_Topo"), QStringLiteral("T"), 1509.52);
    const QString baseKey = w->marker(QStringLiteral("Botucatu_Base"), QStringLiteral("T"), 1569.52);
    bool created = false;
    const PdmSharedLayer layer = w->layers()->createLayer(QStringLiteral("Botucatu"), QStringLiteral("L"), QString(),
                                                          {}, QString(), &created, true);
    // The layer is created without depths and takes its top and base from the two markers, so
    // these must exist first to supply their keys.
    w->layers()->setTopMarker(layer->key(), topKey);
    w->layers()->setBottomMarker(layer->key(), baseKey);
    return topKey;
}

// Counts the toolkit's data events of a source.
class TstDataEvents : public SgObserver
{
public:
    // Other event kinds are ignored, so the count is the number of data updates a listening column
    // would receive.
    void observedEvent(SgObserver *, int kind, void *) override
    {
        if (kind == EV_DATA)
            ++count;
    }
    int count = 0;
};
} // namespace

// QTest::addColumn and QFETCH need the type known to the meta-type system. The macro has to stand
// at global scope, outside the unnamed namespace, and before the first use.
Q_DECLARE_METATYPE(PdmxuOpsNullInterval)

class TstPdmvColumnSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void markersInDepthOrder();
    void markerWindows_data();
    void markerWindows();
    void markerFilterAndClone();
    void markerNames();
    void catalogueAtMeasuredDepth_data();
    void catalogueAtMeasuredDepth();
    void catalogueFollowsLogDatum_data();
    void catalogueFollowsLogDatum();
    void layerFilters_data();
    void layerFilters();
    void layersInDepthOrder();
    void layersFollowCatalogue();
    void privateRowsStayOutOfProject();
    void classSource();
    void classNullIntervals_data();
    void classNullIntervals();
    void classUpdateBlock();
};

void TstPdmvColumnSources::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmvColumnSources::markersInDepthOrder()
{
    // Keys a, b, c (the catalogue's order) lie at 300, 100 and 200 m.
    PdmvColumnWell w;
    QVERIFY2(w.project.ok, qPrintable(w.project.message));
    w.marker("a", "T", 300, {}, pdmvColumnFill(255, 0, 0));
    w.marker("b", "T", 100, {}, pdmvColumnFill(0, 255, 0));
    w.marker("c", "T", 200, {}, pdmvColumnFill(0, 0, 255));
    PdmvMarkerDataSrc source(w.markers(), w.well, nullptr, Unit("m"), Unit(), kTstSeaLevel);
    // By depth the rows are b at 100, c at 200 and a at 300, which differs from both the order of
    // the keys and the order of insertion.
    QCOMPARE(tstAllNames(&source), (QStringList{"b", "c", "a"}));
    QCOMPARE(tstShown(&source, 150, 250), QStringList{"c"});
    // The styler reads the markers by row: row 1 is "c", drawn blue.
    QCOMPARE(QString::fromStdString(source.palette()->itemName(1)), QStringLiteral("c"));
    SgPen pen;
    // If the styler counted in catalogue order, row 1 would be "b" and the pen green.
    QVERIFY(source.palette()->preparePen(1, &pen));
    QCOMPARE(pen.color(), SgColor(0, 0, 255));
    double min = 0, max = 0;
    // In key order the first row would be at 300 and the last at 200; the true extent is 100 to
    // 300.
    QVERIFY(source.domain(&min, &max));
    QCOMPARE(min, 100.0);
    QCOMPARE(max, 300.0);
}

void TstPdmvColumnSources::markerWindows_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("all") << 0.0 << 1000.0 << QStringList{"b", "c", "a"};
    // The window lies inside the extent of the data and still holds no marker: b is at 100 and c
    // at 200.
    QTest::newRow("between two markers") << 110.0 << 190.0 << QStringList();
    QTest::newRow("below the last") << 400.0 << 500.0 << QStringList();
    // A window of no height still finds the marker it lies on, since both of its ends count as
    // inside.
    QTest::newRow("on a marker") << 200.0 << 200.0 << QStringList{"c"};
}

void TstPdmvColumnSources::markerWindows()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QStringList, shown);
    PdmvColumnWell w;
    w.marker("a", "T", 300);
    w.marker("b", "T", 100);
    w.marker("c", "T", 200);
    PdmvMarkerDataSrc source(w.markers(), w.well, nullptr, Unit("m"), Unit(), kTstSeaLevel);
    // The markers are the a, b, c of the test above, again with keys against depth.
    QCOMPARE(tstShown(&source, low, high), shown);
}

void TstPdmvColumnSources::markerFilterAndClone()
{
    PdmvColumnWell w;
    {
        // With no markers the source has neither a range nor current rows, and both calls must say
        // so by returning false. The block destroys it before the catalogue is filled.
        PdmvMarkerDataSrc empty(w.markers(), w.well, nullptr, Unit("m"), Unit(), kTstSeaLevel);
        double a = 0, b = 0;
        int first = 0, last = 0;
        QVERIFY(!empty.range(&a, &b));
        QVERIFY(!empty.currentDomainLimits(&first, &last));
    }
    w.marker("a", "A", 100);
    w.marker("b", "B", 200);
    w.marker("c", "C", 300);
    PdmvMarkerDataSrc source(w.markers(), w.well, nullptr, Unit("m"), Unit(), kTstSeaLevel);
    // Types are parted by colons and the empty part between two of them matches nothing extra: A
    // and C pass, B does not.
    source.setFilter(QStringLiteral("A::C"));
    QCOMPARE(tstShown(&source, 0, 1000), (QStringList{"a", "c"}));
    // clone hands over a new object that the caller has to delete, which the unique_ptr does. The
    // marker source's copy keeps the filter; the layer source's copy starts without one.
    std::unique_ptr<PdmvMarkerDataSrc> copy(source.clone());
    QCOMPARE(copy->filterText(), QStringLiteral("A::C"));
    QCOMPARE(tstShown(copy.get(), 0, 1000), (QStringList{"a", "c"}));
    // A filter that no marker passes acts like an empty catalogue: there is no range.
    source.setFilter(QStringLiteral("Z"));
    double a = 0, b = 0;
    QVERIFY(!source.range(&a, &b));
}

void TstPdmvColumnSources::markerNames()
{
    PdmvColumnWell w;
    w.marker("Topo", "T", 100, {{"_sys_quality", "Q"}});
    w.marker("Base", "T", 200, {{"_sys_visname", "Base visível"}});
    w.marker("Meio", "T", 150, {{"_sys_visname", "Meio"}, {"_sys_quality", "Q"}});
    PdmvMarkerDataSrc source(w.markers(), w.well, nullptr, Unit("m"), Unit(), kTstSeaLevel);
    // _sys_visname replaces the name and a quality of "Q" adds a question mark, after the visible
    // name if there is one. The depths 100, 150 and 200 put Meio in the middle.
    QCOMPARE(tstAllNames(&source), (QStringList{"Topo?", "Meio?", "Base visível"}));
}

// Tops measured from the rotary table (as a LAS file gives them) on a well with KB 30.48 m,
// read back in every display datum; shown as measured, they follow the datum the well's logs
// are measured from, so a top meets the log depth it was picked at.
void TstPdmvColumnSources::catalogueAtMeasuredDepth_data()
{
    // The marker is stored at 1509.52 m below sea level, and a datum's height above sea level is
    // added to show it. The rotary table gives 1509.52 + 30.48 = 1540, the ground 1509.52 + 25 =
    // 1534.52, and a sea floor 100 m down 1509.52 - 100 = 1409.52. The userOffset column is in
    // feet.
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("land");
    QTest::addColumn<int>("logDatum");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("userOffset");
    // Land: ground 25 m above sea level; offshore: 100 m of water.
    QTest::newRow("land, logs from KB, measured") << true << true << 8 << 1 << 1540.0 << 0.0;
    QTest::newRow("land, logs from KB, rotary table") << true << true << 8 << 8 << 1540.0 << 0.0;
    // A mode that names a datum of its own is obeyed whatever the logs are measured from; only
    // mode 1, as measured, looks at the logs.
    QTest::newRow("land, logs from KB, sea level") << true << true << 8 << 4 << 1509.52 << 0.0;
    // Burial counts from the ground on land and from the sea floor offshore.
    QTest::newRow("land, logs from KB, burial") << true << true << 8 << 2 << 1534.52 << 0.0;
    QTest::newRow("land, logs subsea, measured") << true << true << 4 << 1 << 1509.52 << 0.0;
    QTest::newRow("land, logs from ground, measured") << true << true << 2 << 1 << 1534.52 << 0.0;
    // Logs that name no datum give nothing to follow, so the depth below sea level is shown.
    QTest::newRow("land, logs without datum, measured") << true << true << 1 << 1 << 1509.52 << 0.0;
    QTest::newRow("offshore, logs from KB, measured") << true << false << 8 << 1 << 1540.0 << 0.0;
    QTest::newRow("offshore, logs from KB, burial") << true << false << 8 << 2 << 1409.52 << 0.0;
    QTest::newRow("offshore, logs from sea floor, measured") << true << false << 2 << 1 << 1409.52 << 0.0;
    QTest::newRow("offshore, logs without datum, sea level") << true << false << 1 << 4 << 1509.52 << 0.0;
    // No water depth: no shift can be had, and the stored depths pass unshifted as before.
    QTest::newRow("offshore, datum incomplete, logs from KB, measured") << false << false << 8 << 1 << 1509.52 << 0.0;
    // Logs from the user's datum 100 ft above sea level: its user offset places them, and the
    // tops meet them whatever the well's elevations; shown in a datum of the well, unshifted.
    QTest::newRow("land, logs from user datum, measured") << true << true << 256 << 1 << 1540.0 << -100.0;
    // The user offset plays no part once the mode names sea level, so the stored depth appears as
    // it is.
    QTest::newRow("land, logs from user datum, sea level") << true << true << 256 << 4 << 1509.52 << -100.0;
    QTest::newRow("land, logs from user datum, rotary table") << true << true << 256 << 8 << 1540.0 << -100.0;
    // The missing water depth does no harm here: -100 ft is 30.48 m above sea level, which alone
    // gives 1540.
    QTest::newRow("offshore, datum incomplete, logs from user datum, measured")
        << false << false << 256 << 1 << 1540.0 << -100.0;
}

void TstPdmvColumnSources::catalogueAtMeasuredDepth()
{
    QFETCH(bool, complete);
    QFETCH(bool, land);
    QFETCH(int, logDatum);
    QFETCH(int, mode);
    QFETCH(double, top);
    QFETCH(double, userOffset);
    const Unit metres(QStringLiteral("m"));
    PdmvColumnWell w;
    QVERIFY2(w.project.ok, qPrintable(w.project.message));
    w.well->setIsLand(land);
    w.well->setRotaryTable(30.48, metres);
    // The complete column matters only offshore, where without it the well is left with no water
    // depth. A land well always gets its ground elevation.
    if (land)
        w.well->setGroundElevation(25.0, metres);
    else if (complete)
        w.well->setBathymetry(100.0, metres);
    markerTestLogRun(&w.project.dm, w.well, logDatum, userOffset, Unit(QStringLiteral("ft")));
    const QString topKey = tstBotucatu(&w);

    const PdmDepthVisualizationMode datum(mode, false);
    PdmvMarkerDataSrc markers(w.markers(), w.well, nullptr, metres, Unit(), datum);
    QCOMPARE(tstAllNames(&markers), (QStringList{"Botucatu_Topo", "Botucatu_Base"}));
    double min = 0, max = 0;
    QVERIFY(markers.domain(&min, &max));
    // The depths pass through feet and metres and a subtraction, so they are compared within a
    // millionth of a metre and printed with 17 digits on failure.
    QVERIFY2(qAbs(min - top) < 1e-6, qPrintable(QString::number(min, 'g', 17)));
    // The base is stored 60 m below the top, and a change of datum moves both alike: 1540 goes
    // with 1600.
    QVERIFY2(qAbs(max - (top + 60.0)) < 1e-6, qPrintable(QString::number(max, 'g', 17)));
    PdmvLayerDataSrc layers(w.layers(), w.well, nullptr, metres, Unit(), datum);
    QCOMPARE(layers.rowCount(), 1);
    double layerTop = 0, layerBase = 0;
    QString text;
    // The layer reads its depths through its markers, so it has to land on the same numbers as the
    // marker rows above.
    layers.values(0, &layerTop, &layerBase, &text);
    QVERIFY2(qAbs(layerTop - top) < 1e-6, qPrintable(QString::number(layerTop, 'g', 17)));
    QVERIFY2(qAbs(layerBase - (top + 60.0)) < 1e-6, qPrintable(QString::number(layerBase, 'g', 17)));
    // The datum the display draws in picks the same depths back: shown and stored agree.
    const PdmMeasuredDepth picked = measuredDepthDatum(w.well, datum, metres);
    // This is the way back: the depth as displayed goes through toSet and is stored with the datum
    // that came with it. A pick at 1540 from the rotary table must end up at 1509.52 again.
    QVERIFY(w.markers()->setWellDepth(topKey, w.well, picked.toSet(top), metres, picked.datum.datum()));
    double stored = 0;
    // Reading in mode 4 checks the stored value against sea level, independent of the datum it was
    // picked in.
    QVERIFY(w.markers()->wellDepth(topKey, w.well, &stored, metres, PdmDepthVisualizationMode(4)));
    QVERIFY2(qAbs(stored - 1509.52) < 1e-6, qPrintable(QString::number(stored, 'g', 17)));
}

void TstPdmvColumnSources::catalogueFollowsLogDatum_data()
{
    QTest::addColumn<int>("datum");
    QTest::addColumn<double>("userOffset");
    QTest::addColumn<double>("top");
    // From the rotary table (1540 m) to ...
    QTest::newRow("ground") << 2 << 0.0 << 1534.52;
    // -100 ft is 30.48 m above sea level: 1509.52 + 30.48 = 1540, the same as from the rotary
    // table.
    QTest::newRow("user datum 100 ft above sea level") << 256 << -100.0 << 1540.0;
    // A datum below sea level shortens the depths: 50 ft is 15.24 m, and 1509.52 - 15.24 =
    // 1494.28.
    QTest::newRow("user datum 50 ft below sea level") << 256 << 50.0 << 1494.28;
}

void TstPdmvColumnSources::catalogueFollowsLogDatum()
{
    QFETCH(int, datum);
    QFETCH(double, userOffset);
    QFETCH(double, top);
    const Unit metres(QStringLiteral("m"));
    PdmvColumnWell w;
    QVERIFY2(w.project.ok, qPrintable(w.project.message));
    w.well->setRotaryTable(30.48, metres);
    // The "ground" row needs this elevation; the user datum rows get their shift from the offset
    // alone.
    w.well->setGroundElevation(25.0, metres);
    // Measured from the user's datum at sea level first: its offset alone is then edited.
    PdmNumericIndex *index = markerTestLogRun(&w.project.dm, w.well, datum == 256 ? 256 : 8);
    tstBotucatu(&w);
    const PdmDepthVisualizationMode measured(PdmDepthVisualizationMode::MeasuredData, false);
    PdmvMarkerDataSrc markers(w.markers(), w.well, nullptr, metres, Unit(), measured);
    PdmvLayerDataSrc layers(w.layers(), w.well, nullptr, metres, Unit(), measured);
    // The counts are taken after construction, so updates made while the sources were being built
    // do not pass for a reaction to the change.
    const int markerUpdates = markers.updateCount();
    const int layerUpdates = layers.updateCount();
    // The user datum rows change nothing but the offset, to show that this edit is noticed as well
    // as a new datum.
    if (datum == 256)
        index->setUserOffset(userOffset, Unit(QStringLiteral("ft")));
    else
        index->setMeasureDatum(datum, true);
    // Only an increase is asked for, as one edit may lead to more than one update.
    QVERIFY(markers.updateCount() > markerUpdates);
    QVERIFY(layers.updateCount() > layerUpdates);
    double min = 0, max = 0;
    // Both sources are read again without being rebuilt or told anything by the test; they have to
    // pick up the change of the index themselves.
    QVERIFY(markers.domain(&min, &max));
    QVERIFY2(qAbs(min - top) < 1e-6, qPrintable(QString::number(min, 'g', 17)));
    double layerTop = 0, layerBase = 0;
    QString text;
    layers.values(0, &layerTop, &layerBase, &text);
    QVERIFY2(qAbs(layerTop - top) < 1e-6, qPrintable(QString::number(layerTop, 'g', 17)));
}

void TstPdmvColumnSources::layerFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("fixed");
    // The rows column is the size of the table, not the number shown. A type filter hides rows but
    // keeps all four, while an overlap view replaces them with its own.
    QTest::addColumn<int>("rows");
    // In depth order L4 with its top at 180 comes before L3 at 300, although its key comes last.
    QTest::newRow("none") << QString() << QStringList{"L1", "L2", "L4", "L3"} << false << 4;
    QTest::newRow("two types") << "A:B" << QStringList{"L1", "L2", "L4"} << false << 4;
    // Empty parts around a type are ignored and do not let the other types through.
    QTest::newRow("one type, empty part") << ":C:" << QStringList{"L3"} << false << 4;
    // L1 (A) 100-200 overlaps L2 (B) 150-250 over 150-200, where L4 (A) 180-190 lies too.
    QTest::newRow("inter-type overlaps") << "__INTER_TYPE_OVERLAP__" << QStringList{""} << true << 1;
    // L1 and L4 are both of type A and overlap from 180 to 190, which makes the single row.
    // Overlap rows have no name, hence the empty text.
    QTest::newRow("intra-type overlaps") << "A:__INTRA_TYPE_OVERLAP__" << QStringList{""} << true << 1;
}

void TstPdmvColumnSources::layerFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    QFETCH(bool, fixed);
    QFETCH(int, rows);
    PdmvColumnWell w;
    w.layer("L1", "A", 100, 200, pdmvColumnFill(200, 0, 0));
    w.layer("L2", "B", 150, 250, pdmvColumnFill(0, 200, 0));
    w.layer("L3", "C", 300, 400, pdmvColumnFill(0, 0, 200));
    w.layer("L4", "A", 180, 190, pdmvColumnFill(90, 90, 90));
    PdmvLayerDataSrc source(w.layers(), w.well, nullptr, Unit("m"), Unit(), kTstSeaLevel);
    source.setFilter(filter);
    QCOMPARE(tstShown(&source, 0, 1000), shown);
    QCOMPARE(source.rowCount(), rows);
    QCOMPARE(source.layerStyler()->hasFixedColor(), fixed);
    SgBrush brush;
    // Row 0 is a row of the table, so under ":C:" it is still the hidden L1 with its red of 200.
    // In the overlap views it is the overlap, drawn in the fixed red of 255.
    QVERIFY(source.palette()->prepareBrush(0, &brush, false));
    QCOMPARE(brush.fgColor(), fixed ? SgColor(255, 0, 0) : SgColor(200, 0, 0));
    if (filter == QLatin1String("A:B")) {
        double min = 0, max = 0;
        source.setFilter(QStringLiteral("B"));
        // The extent, unlike the row count, does follow the filter: with B alone it is that of L2,
        // 150 to 250, not 100 to 400.
        QVERIFY(source.domain(&min, &max));
        QCOMPARE(min, 150.0);
        QCOMPARE(max, 250.0);
    }
    if (fixed) {
        // Back to a type filter: the layer rows again, in their own colours.
        source.setFilter(QStringLiteral("C"));
        // Leaving the overlap view has to bring back the catalogue's layers and give up the fixed
        // colour; otherwise L3 would be missing or drawn red.
        QCOMPARE(tstShown(&source, 0, 1000), QStringList{"L3"});
        QVERIFY(!source.layerStyler()->hasFixedColor());
        std::unique_ptr<PdmvLayerDataSrc> copy(source.clone());
        // The copy of a layer source does not take over the filter "C", so it starts with the four
        // layers unfiltered.
        QVERIFY(copy->filterText().isEmpty());
        QCOMPARE(copy->rowCount(), 4);
    }
}

void TstPdmvColumnSources::layersInDepthOrder()
{
    PdmvColumnWell w;
    // Keys against depth order; two layers on one top go by their bases.
    w.layer("deep", "A", 500, 600, pdmvColumnFill(1, 1, 1));
    w.layer("long", "A", 100, 400, pdmvColumnFill(2, 2, 2));
    w.layer("short", "A", 100, 150, pdmvColumnFill(3, 3, 3));
    w.layer("mid", "A", 200, 300, pdmvColumnFill(4, 4, 4));
    PdmvLayerDataSrc source(w.layers(), w.well, nullptr, Unit("m"), Unit(), kTstSeaLevel);
    // "short" and "long" both start at 100, so the base decides: 150 comes before 400.
    QCOMPARE(tstAllNames(&source), (QStringList{"short", "long", "mid", "deep"}));
    double min = 0, max = 0;
    // The deepest base counts for the extent, here 600 of "deep".
    QVERIFY(source.domain(&min, &max));
    QCOMPARE(min, 100.0);
    QCOMPARE(max, 600.0);
    // "long" reaches into a window below "mid"'s top: it is still drawn there.
    QCOMPARE(tstShown(&source, 320, 350), QStringList{"long"});
    SgBrush brush;
    // Row 2 is "mid" by depth, though it was the fourth layer added; the colour proves that the
    // styler uses the same order as the rows.
    QVERIFY(source.palette()->prepareBrush(2, &brush, false));
    QCOMPARE(brush.fgColor(), SgColor(4, 4, 4));
}

void TstPdmvColumnSources::layersFollowCatalogue()
{
    PdmvColumnWell w;
    const QString key = w.layer("L1", "A", 100, 200, pdmvColumnFill(9, 9, 9));
    PdmvLayerDataSrc layers(w.layers(), w.well, nullptr, Unit("m"), Unit(), kTstSeaLevel);
    PdmvMarkerDataSrc markers(w.markers(), w.well, nullptr, Unit("m"), Unit(), kTstSeaLevel);
    TstDataEvents events;
    events.observe(&markers, EV_DATA);
    // The layer is added while both sources exist, so its appearance at the top of the rows shows
    // that they follow the catalogue.
    w.layer("L0", "A", 50, 60, pdmvColumnFill(8, 8, 8));
    QCOMPARE(tstAllNames(&layers), (QStringList{"L0", "L1"}));
    w.layers()->layer(key)->setAttributeMap({{"_sys_visname", "Primeira"}, {"_sys_quality", "Q"}});
    QCOMPARE(tstAllNames(&layers), (QStringList{"L0", "Primeira?"}));
    // A marker moved in the catalogue inside one edition block: one update of the column.
    const int before = events.count;
    w.markers()->beginObjectsEdition();
    // The two moves take L1 from 100-200 to 20-30, above L0 at 50-60, so the order of the rows has
    // to change as well as the depths.
    w.markers()->setWellDepth(w.layers()->topMarkerKey(key), w.well, 20, Unit("m"), PdmDepthVisualizationMode::SeaLevel);
    w.markers()->setWellDepth(w.layers()->bottomMarkerKey(key), w.well, 30, Unit("m"), PdmDepthVisualizationMode::SeaLevel);
    // Inside the block nothing may be sent yet, although the top has already moved and the base
    // with it.
    QCOMPARE(events.count, before);
    w.markers()->endObjectsEdition();
    // The difference is compared, as adding L0 already sent events to the counter.
    QCOMPARE(events.count, before + 1);
    QCOMPARE(tstAllNames(&markers).first(), QStringLiteral("L1_t"));
    // The layers have no depths of their own, so moving their markers is enough to sort them anew.
    QCOMPARE(tstAllNames(&layers), (QStringList{"Primeira?", "L0"}));
}

void TstPdmvColumnSources::privateRowsStayOutOfProject()
{
    PdmvColumnWell w;
    w.layer("L1", "A", 100, 200, pdmvColumnFill(9, 9, 9));
    // The number of curve groups and the text of the validation report are taken before any source
    // exists, to be compared while the sources live and after they are gone.
    const int groups = w.well->curveGroups().size();
    QString before;
    PdmValidate(&w.project.dm, w.project.project, false, &before);
    {
        PdmvLayerDataSrc layers(w.layers(), w.well, nullptr, Unit("m"), Unit(), kTstSeaLevel);
        PdmvMarkerDataSrc markers(w.markers(), w.well, nullptr, Unit("m"), Unit(), kTstSeaLevel);
        // The overlap view is switched on because it makes rows of its own, which must not turn up
        // in the well or the report.
        layers.setFilter(QStringLiteral("__INTER_TYPE_OVERLAP__"));
        QCOMPARE(w.well->curveGroups().size(), groups);
        QString during;
        PdmValidate(&w.project.dm, w.project.project, false, &during);
        QCOMPARE(during, before);
    }
    // The inner block has destroyed the sources by now: taking their rows away must leave the
    // well's groups untouched too.
    QCOMPARE(w.well->curveGroups().size(), groups);
}

void TstPdmvColumnSources::classSource()
{
    PdmvColumnWell w;
    // The first list holds the tops and the second the bases, so the intervals are 100-110,
    // 120-140 and 150-170, and the texts below go with them by position.
    const PdmSharedCurveGroup group = w.intervalGroup("BIO", {100, 120, 150}, {110, 140, 170});
    const PdmSharedTextCurve bio = w.textCurve(group, "BIO", "biostratigraphy", {"N1", "NA", "N3"});
    // No palette is given, so the source has to provide its own styler, whose grey is checked
    // below.
    PdmvClassDataSrc source(bio, QSharedPointer<SgPalette>(), nullptr, Unit("m"), Unit(), kTstSeaLevel);
    QCOMPARE(QString::fromLatin1(source.className()), QStringLiteral("PdmvClassDataSrc"));
    // The NA text is not drawn; the default styler is light grey.
    QCOMPARE(tstShown(&source, 0, 1000), (QStringList{"N1", "N3"}));
    SgBrush brush;
    QVERIFY(source.palette()->prepareBrush(0, &brush, false));
    QCOMPARE(brush.fgColor(), SgColor(192, 192, 192));
    double min = 0, max = 0;
    // The extent runs from the first top to the last base, 100 to 170.
    QVERIFY(source.domain(&min, &max));
    QCOMPARE(min, 100.0);
    QCOMPARE(max, 170.0);
    // Past the last base nothing is current.
    source.setCurrentDomain(180, 200);
    int first = 0, last = 0;
    // The window 180-200 starts below the last base at 170, and the source must report this
    // instead of offering its last row.
    QVERIFY(!source.currentDomainLimits(&first, &last));
    // A filter lets every row pass.
    source.setFilter(QStringLiteral("x"));
    // The class source does not filter by type, so a text that matches no row hides nothing.
    QCOMPARE(tstShown(&source, 0, 1000), (QStringList{"N1", "N3"}));
    // Work unit feet: the rows follow.
    source.setUnitX(Unit("ft"));
    double top = 0, base = 0;
    QVERIFY(source.values(0, &top, &base));
    // 100 m is about 328.084 ft. Both sides are rounded to a thousandth of a foot, as the division
    // leaves no exact value to compare.
    QCOMPARE(qRound(top * 1000), qRound(100 / 0.3048 * 1000));
}

void TstPdmvColumnSources::classNullIntervals_data()
{
    QTest::addColumn<PdmxuOpsNullInterval>("shape");
    // One row per shape of null interval; the "%s" keeps a percent sign in a name from being read
    // as a format.
    for (const PdmxuOpsNullInterval &shape : pdmxuOpsNullIntervals())
        QTest::addRow("%s", qPrintable(shape.name())) << shape;
}

// An interval whose top or base is the null is not drawn and bounds nothing: the column runs
// from 100 to 103 m.
void TstPdmvColumnSources::classNullIntervals()
{
    QFETCH(PdmxuOpsNullInterval, shape);
    PdmvColumnWell w;
    const PdmSharedCurveGroup group = w.intervalGroup("BIO", shape.tops(), shape.bases());
    auto *intervals = qobject_cast<PdmIntervalIndex *>(group->index().data());
    // The group is built with the null depth as an ordinary number. Only this declaration, needed
    // for tops and bases alike, turns it into a null.
    intervals->topVector()->setNaValue(true, pdmxuOpsNullDepth);
    intervals->baseVector()->setNaValue(true, pdmxuOpsNullDepth);
    QStringList names{"N1", "N2", "N3"};
    // The texts go with the intervals by position, so X must be put where the null interval is:
    // before N1 or after N3. Anywhere else it would name a good interval and the check on the
    // names would fail.
    names.insert(shape.nullFirst ? 0 : 3, QStringLiteral("X"));
    const PdmSharedTextCurve bio = w.textCurve(group, "BIO", "biostratigraphy", names);
    PdmvClassDataSrc source(bio, QSharedPointer<SgPalette>(), nullptr, Unit("m"), Unit(), kTstSeaLevel);
    QCOMPARE(tstShown(&source, -2000, 2000), (QStringList{"N1", "N2", "N3"}));
    double min = 0, max = 0;
    // If the null counted as a depth, it would stretch the extent beyond 100 to 103.
    QVERIFY(source.domain(&min, &max));
    QCOMPARE(min, 100.0);
    QCOMPARE(max, 103.0);
}

void TstPdmvColumnSources::classUpdateBlock()
{
    PdmvColumnWell w;
    const PdmSharedCurveGroup group = w.intervalGroup("BIO", {100, 120}, {110, 140});
    const PdmSharedTextCurve bio = w.textCurve(group, "BIO", "biostratigraphy", {"N1", "N2"});
    PdmvClassDataSrc source(bio, QSharedPointer<SgPalette>(), nullptr, Unit("m"), Unit(), kTstSeaLevel);
    TstDataEvents events;
    events.observe(&source, EV_DATA);
    {
        // The update block holds back the notifications of the group until its destructor runs at
        // the closing brace, so the scope decides when the event is sent.
        PdmCurveGroupUpdateBlock block(group);
        for (int i = 0; i < 5; ++i)
            bio->replace(0, QStringLiteral("X%1").arg(i));
        // Five replacements have been made by now, X0 to X4, and none may have reached the
        // observer.
        QCOMPARE(events.count, 0);
    }
    // The five changes arrive as one event, and the rows then show the last text written, X4.
    QCOMPARE(events.count, 1);
    QCOMPARE(tstAllNames(&source).first(), QStringLiteral("X4"));
}

// QTEST_MAIN supplies the application object and runs the private slots in the order of their
// declaration.
QTEST_MAIN(TstPdmvColumnSources)
#include "tst_pdmvColumnSources.moc"
