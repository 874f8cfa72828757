// The box plot built over the shipped display script: one box per statistics object at
// y = i + 1, the common part of titles and labels, empty rows, the layer's style of a box, the
// flat state, the tips of both statistics charts, and a painted plot of three boxes.
#include "pdmvStatsChartFixture.h"

#include "goldenImage.h"
#include "pdmvAxeMarkerList.h"
#include "pdmvAxeMarkerPage.h"
#include "pdmvBoxPlotDisplayConfigDlg.h"
#include "pdmvBoxplotDisplay.h"
#include "pdmvChartTipTasks.h"
#include "pdmvInit.h"
#include "pdmvLayerFixture.h"
#include "pdmvStatsDisplay.h"
#include "pdmxuCurveStatisticsListListener.h"
#include "pdmxuLabelTemplates.h"
#include "sgAxe.h"
#include "sgAxeController.h"
#include "sgAxeMarker.h"
#include "sgBrush.h"
#include "sgGrid.h"
#include "sgLegendArea.h"
#include "sgLegendItem.h"
#include "sgObject.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgPointSeries.h"
#include "sgPolygon.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"
#include "zornaTestUnits.h"

#include <QTest>

#include <algorithm>
#include <cmath>

#include <vector>

using Values = std::vector<double>;

namespace {

typedef PdmvBoxplotDisplay B;

struct TstBoxplot
{
    // Handed to the display by address, so it must outlive it. Being declared before the chart, it
    // is destroyed after it. Changing the list later does not redraw anything by itself; reset()
    // does.
    QList<PdmvBoxplotDisplay::Statistics> statistics;
    PdmvTstChartCanvas<PdmvBoxplotDisplay> chart;

    // Returns null when the script or the display could not be made, with the reason in the
    // message; callers test the result before using it.
    PdmvBoxplotDisplay *build(QString *message, PdmxuLabelTemplateEvaluator *labels = nullptr,
                              PdmLayerManager *layers = nullptr)
    {
        // The lambda takes the list's address rather than a copy, so the display works on the
        // fixture's own list.
        const QList<PdmvBoxplotDisplay::Statistics> *list = &statistics;
        PdmvDisplay *made = chart.graphic.createBoxplotDisplay(
            [list, labels, layers](PdmvGraphic *host, LuaRef *table) {
                // Set before the display is constructed, so sizes in millimetres turn into the
                // same number of pixels on every machine: 25.4 mm are 96 pixels.
                host->graphic()->painter()->setResolution(96, 96);
                return new PdmvBoxplotDisplay(host, table, list, nullptr, labels, labels, layers);
            },
            {}, message);
        // The chart takes ownership here. The cast holds because the lambda above is what made the
        // object. The tasks are set up only after this, and only for a display that was made.
        chart.display.reset(static_cast<PdmvBoxplotDisplay *>(made));
        if (chart.display)
            chart.display->initTasks();
        return chart.display.get();
    }
};

// One box of GR 1..5, with or without label expanders over its list.
struct TstGrBox
{
    PdmvTstStatsWell well;
    TstBoxplot b;
    // The expander is built over the listener, so it is declared after it and destroyed before it.
    std::unique_ptr<PdmxuCurveStatisticsListListener> listener;
    std::unique_ptr<PdmxuLabelTemplateEvaluator> labels;

    // Meant to be called once per fixture: each call appends another statistics object, and a
    // second one would give a chart of two boxes. Without labels the display gets a null expander.
    PdmvBoxplotDisplay *build(QString *message, bool withLabels = false)
    {
        b.statistics << well.statistics(well.addCurve(QStringLiteral("GR"), {1, 2, 3, 4, 5}));
        if (withLabels) {
            listener = std::make_unique<PdmxuCurveStatisticsListListener>(well.project, &well.dm, 11);
            // The listener is filled before the display is built, so the labels can already find
            // the statistics when the display first expands them.
            listener->appendObject(b.statistics.first());
            labels = std::make_unique<PdmxuLabelTemplateEvaluator>(listener.get(), nullptr, QStringList());
        }
        return b.build(message, labels.get());
    }
};

// Reads the points until the source reports that the index is past its end, asking only for the x
// of each. A missing series gives an empty list, so a comparison fails instead of crashing. The
// cast requires the series to have a point source.
Values polygonX(SgSeries *series)
{
    Values out;
    auto *source = series ? static_cast<SgPointDataSrc *>(series->data()) : nullptr;
    for (int i = 0; source && source->values(i, nullptr, nullptr); ++i) {
        double x = 0;
        source->values(i, &x, nullptr);
        out.push_back(x);
    }
    return out;
}

// The same walk as polygonX() for the other coordinate.
Values polygonY(SgSeries *series)
{
    Values out;
    auto *source = series ? static_cast<SgPointDataSrc *>(series->data()) : nullptr;
    for (int i = 0; source && source->values(i, nullptr, nullptr); ++i) {
        double y = 0;
        source->values(i, nullptr, &y);
        out.push_back(y);
    }
    return out;
}

// 1..11 with 40 (beyond Q3 + 1.5 IQR, within 3 IQR) and 100 (beyond 3 IQR).
const Values tstOutlierSample{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 25, 100};

} // namespace

class TstPdmvBoxplotDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneBox();
    void commonPart_data();
    void commonPart();
    void emptyAndOutlierRows();
    void layerStyle_data();
    void layerStyle();
    void stateRestore_data();
    void stateRestore();
    void stateRoundTrip();
    void tips_data();
    void tips();
    void renderedBoxes();
    void markerLineOverTheBox();
    void displaySet();
    void configDialog();
};

// Qt Test runs this once before the other functions, and a failure here keeps them from running at
// all. The units are loaded before the library is started on the configuration directory.
void TstPdmvBoxplotDisplay::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvBoxplotDisplay::oneBox()
{
    PdmvTstStatsWell well;
    const PdmSharedCurve gr = well.addCurve(QStringLiteral("GR"), {1, 2, 3, 4, 5, 6, 7, 8, 9});
    TstBoxplot b;
    b.statistics << well.statistics(gr);
    PdmxuCurveStatisticsListListener listener(well.project, &well.dm, 11);
    listener.appendObject(b.statistics.first());
    PdmxuLabelTemplateEvaluator labels(&listener, nullptr, {});
    QString message;
    PdmvBoxplotDisplay *display = b.build(&message, &labels);
    QVERIFY2(display, qPrintable(message));
    // With a single box the common part reaches down to the curve, so its name goes to the title
    // and the label template below leaves it out.
    QCOMPARE(QString::fromStdString(display->titleArea()->text()), QStringLiteral("GR"));
    QCOMPARE(display->boxLabelTemplate(), QStringLiteral("%dim%{\n}%interval_f%"));
    QCOMPARE(display->boxLabels().size(), 1);
    double first = 0, last = 0;
    display->vAxe()->limits(&first, &last);
    QCOMPARE(first, 0.0);
    // The box axis runs from 0 to the number of boxes plus one, which leaves a whole unit on
    // either side of the first and last centres.
    QCOMPARE(last, 2.0);
    std::vector<double> box, outliers, extremes;
    b.statistics.first()->boxplot(true, box, outliers, extremes, false);
    // The quartiles and the median are in the middle three places of the box vector. They are
    // taken from the statistics, so the test does not depend on how quartiles are interpolated.
    const double q1 = box[1], m = box[2], q3 = box[3];
    QCOMPARE(polygonX(display->series(B::Boxes, 0)), (Values{q1, q1, q3, q3, q1}));
    // A box is 0.6 high around its centre: 1 - 0.3 and 1 + 0.3. The outline has five points
    // because it returns to the first one.
    QCOMPARE(polygonY(display->series(B::Boxes, 0)), (Values{0.7, 1.3, 1.3, 0.7, 0.7}));
    QCOMPARE(polygonX(display->series(B::Medians, 0)), (Values{m, m, m}));
    // First the cap across the box's height, then back to the centre line and along it to the box,
    // so a whisker is one polygon of four points. The higher one ends at the third quartile in the
    // same way.
    QCOMPARE(polygonY(display->series(B::LowerWhiskers, 0)), (Values{0.7, 1.3, 1.0, 1.0}));
    QCOMPARE(polygonX(display->series(B::HigherWhiskers, 0)).back(), q3);
    // The value-axis title stands for the unit.
    QCOMPARE(QString::fromStdString(display->valueAxisTitleArea()->text()), QStringLiteral("gAPI"));
    // A title template with more text keeps the template and shows the curve name in it.
    display->setTitleTemplate(B::Title, QStringLiteral("%default% (poço)"));
    QCOMPARE(QString::fromStdString(display->titleArea()->text()), QStringLiteral("GR (poço)"));
    QCOMPARE(display->titleTemplates().at(B::Title), QStringLiteral("%default% (poço)"));
    display->setTitleTemplate(B::Subtitle, QStringLiteral("Sub %default%"));
    // The subtitle has no default text, so the placeholder expands to nothing and the blank before
    // it stays.
    QCOMPARE(QString::fromStdString(display->subtitleArea()->text()), QStringLiteral("Sub "));
}

void TstPdmvBoxplotDisplay::commonPart_data()
{
    // The template names the levels below the shared one, outermost first. What all boxes have in
    // common stands in the title; with nothing in common the title is empty and the label starts
    // at the well.
    QTest::addColumn<int>("shared");
    QTest::addColumn<QString>("common");
    QTest::addColumn<QString>("labels");
    QTest::newRow("the curve") << 0 << QStringLiteral("GR") << QStringLiteral("%dim%{\n}%interval_f%");
    QTest::newRow("the group") << 1 << QStringLiteral("run1") << QStringLiteral("%curve%{\n}%dim%{\n}%interval_f%");
    QTest::newRow("the well") << 2 << QStringLiteral("P-1")
                              << QStringLiteral("%group%{\n}%curve%{\n}%dim%{\n}%interval_f%");
    QTest::newRow("nothing") << 3 << QString()
                             << QStringLiteral("%well%{\n}%group%{\n}%curve%{\n}%dim%{\n}%interval_f%");
}

void TstPdmvBoxplotDisplay::commonPart()
{
    QFETCH(int, shared);
    QFETCH(QString, common);
    QFETCH(QString, labels);
    const Values values{1, 2, 3, 4, 5};
    PdmvTstStatsWell well;
    PdmvTstStatsWell other(QStringLiteral("P-2"));
    const PdmSharedCurve gr = well.addCurve(QStringLiteral("GR"), values);
    const PdmSharedCurve rhob = well.addCurve(QStringLiteral("RHOB"), values);
    const PdmSharedCurve far = other.addCurve(QStringLiteral("GR"), values);
    TstBoxplot b;
    b.statistics << well.statistics(gr);
    // The same curve twice shares everything down to the curve. Two different curves of a group
    // share the group, and a curve of another well shares nothing, even though it is also called
    // GR.
    if (shared == 0)
        b.statistics << well.statistics(gr);
    else if (shared == 1)
        b.statistics << well.statistics(rhob) << well.statistics(gr);
    else if (shared == 3)
        b.statistics << other.statistics(far);
    // Built by hand, as the fixture's curves all come from addCurve(). The index and the curve
    // join the group first, then the three rows are added, and only then are values written by row
    // number.
    if (shared == 2) {
        // A second group in the same well.
        auto group = well.dm.createShared(new PdmCurveGroup(QStringLiteral("run2")));
        // The raw pointers are kept next to the shared handles because the handles are of the base
        // types, while the values are written through the numeric classes. The handles own the
        // objects.
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &well.dm);
        PdmSharedIndex index = well.dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        group->setIndex(index, group);
        well.well->addCurveGroup(PdmCurveGroupHandle(group), well.well);
        auto *raw = new PdmNumericCurve(QStringLiteral("DT"), &well.dm);
        PdmSharedCurve dt = well.dm.createShared<PdmCurve>(raw);
        dt->loadData(nullptr);
        group->addCurve(dt, group);
        group->addRows(0, 3, 0.0, QString());
        for (int row = 0; row < 3; ++row) {
            numeric->dataVector()->replace(row, 1000.0 + row);
            raw->replace(row, 50.0 + row);
        }
        b.statistics << well.statistics(dt);
    }
    QString message;
    PdmvBoxplotDisplay *display = b.build(&message);
    QVERIFY2(display, qPrintable(message));
    QCOMPARE(display->commonPart(), common);
    QCOMPARE(display->boxLabelTemplate(), labels);
    QCOMPARE(QString::fromStdString(display->titleArea()->text()), common);
    double first = 0, last = 0;
    display->vAxe()->limits(&first, &last);
    // One more than the number of boxes: two statistics give 3, and the three of the shared group
    // give 4.
    QCOMPARE(last, double(b.statistics.size() + 1));
}

void TstPdmvBoxplotDisplay::emptyAndOutlierRows()
{
    PdmvTstStatsWell well;
    const PdmSharedCurve spread = well.addCurve(QStringLiteral("A"), tstOutlierSample);
    const PdmSharedCurve plain = well.addCurve(QStringLiteral("B"), {1, 2, 3, 4, 5});
    // All 13 rows hold -999.25, and the statistics over them give nothing to draw.
    const PdmSharedCurve empty = well.addCurve(QStringLiteral("C"), Values(13, -999.25));
    TstBoxplot b;
    // The empty one is put in the middle on purpose for the checks: an empty row at the end could
    // not show whether the boxes after it keep their places.
    b.statistics << well.statistics(spread) << well.statistics(empty) << well.statistics(plain);
    QString message;
    PdmvBoxplotDisplay *display = b.build(&message);
    QVERIFY2(display, qPrintable(message));
    QCOMPARE(display->boxCount(), 3);
    QCOMPARE(display->boxLabels().size(), 3);
    // The empty row counts as a box and has a label, but no series of any kind.
    for (int kind = 0; kind < B::SeriesKinds; ++kind)
        QVERIFY2(!display->series(kind, 1), qPrintable(QString::number(kind)));
    QVERIFY(display->series(B::Boxes, 2));
    // A box without values beyond its whiskers has no series for them at all, rather than an empty
    // one.
    QVERIFY(!display->series(B::Outliers, 2));
    QVERIFY(!display->series(B::Extremes, 2));
    // The outlier and the extreme of the first box, on its centre line, marks of 2.2 mm.
    auto *outliers = dynamic_cast<SgPointSeries *>(display->series(B::Outliers, 0));
    auto *extremes = dynamic_cast<SgPointSeries *>(display->series(B::Extremes, 0));
    QVERIFY(outliers && extremes);
    // The legend names them in the user's words.
    QVERIFY(display->legendArea());
    QStringList legend;
    for (const SgLegendItem *item : display->legendArea()->items())
        legend << QString::fromStdString(item->object() ? item->object()->nameExt() : std::string());
    // One entry for each kind of mark. The boxes, medians and whiskers do not appear in the
    // legend.
    QCOMPARE(legend, (QStringList{QStringLiteral("Outliers"), QStringLiteral("Extremos")}));
    // 25 is drawn as the outlier and 100 as the extreme, each in its own series, and both at y =
    // 1, the centre of the first box.
    QCOMPARE(polygonX(outliers), Values{25});
    QCOMPARE(polygonY(outliers), Values{1});
    QCOMPARE(polygonX(extremes), Values{100});
    QCOMPARE(outliers->markerStyle()->type(), B::kOutlierMark);
    QCOMPARE(extremes->markerStyle()->type(), B::kExtremeMark);
    QCOMPARE(outliers->markerStyle()->size(), 2.2);
    // The third box sits at 3.
    QCOMPARE(polygonY(display->series(B::Medians, 2)), (Values{2.7, 3.0, 3.3}));
    // A rebuild over an empty list takes every box away.
    b.statistics.clear();
    // The list was emptied in place and the same address is passed again; the display learns of
    // the change through this call.
    display->reset(&b.statistics, nullptr);
    QCOMPARE(display->boxCount(), 0);
}

void TstPdmvBoxplotDisplay::layerStyle_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("a styled layer") << true;
    QTest::newRow("no layer") << false;
}

void TstPdmvBoxplotDisplay::layerStyle()
{
    QFETCH(bool, named);
    MarkerTestProject p;
    // Installed before the layer is added and before a display asks for the layer's style.
    pdmvLayerInstallEvaluator();
    const QString key = pdmvAddLayer(&p, QStringLiteral("L1"), QStringLiteral("L"), 1000, 1010,
                                     QStringLiteral("solid 200 30 40"));
    PdmvTstStatsWell well;
    const PdmSharedCurve gr = well.addCurve(QStringLiteral("GR"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QSharedPointer<PdmxuCurveStatistics> statistics = well.statistics(gr);
    // Both ends of the interval name the layer by its key, from 1000 to 1009, inside its 1000 to
    // 1010. In the other row the key matches no layer, and the call must still succeed.
    QVERIFY(statistics->setInterval(PdmxuCurveStatistics::LayerLimit, 1000, named ? key : QStringLiteral("nenhuma"),
                                    PdmxuCurveStatistics::LayerLimit, 1009, named ? key : QStringLiteral("nenhuma")));
    TstBoxplot b;
    b.statistics << statistics;
    QString message;
    PdmvBoxplotDisplay *display = b.build(&message, nullptr, p.layers());
    QVERIFY2(display, qPrintable(message));
    SgStyle *style = display->series(B::Boxes, 0)->style();
    QCOMPARE(style->brush()->fillStyle(), int(FS_SOLID));
    if (named) {
        // The three numbers of the layer's style text, 200 30 40, come back as the fill colour.
        // Without a layer the box falls back to a white fill with a grey outline.
        QCOMPARE(style->brush()->fgColor(), SgColor(200, 30, 40));
    } else {
        QCOMPARE(style->brush()->fgColor(), SgColor(255, 255, 255));
        QCOMPARE(style->pen()->color(), SgColor(128, 128, 128));
    }
    // The display was given the layer manager of the project, so it is dropped while the project
    // still exists.
    b.chart.display.reset();
}

void TstPdmvBoxplotDisplay::stateRestore_data()
{
    QTest::addColumn<bool>("withTemplates");
    QTest::addColumn<bool>("withYMode");
    QTest::newRow("everything") << true << true;
    QTest::newRow("no Title0") << false << true;
    QTest::newRow("no YAxe_mode") << true << false;
}

void TstPdmvBoxplotDisplay::stateRestore()
{
    QFETCH(bool, withTemplates);
    QFETCH(bool, withYMode);
    TstGrBox box;
    QString message;
    PdmvBoxplotDisplay *display = box.build(&message);
    QVERIFY2(display, qPrintable(message));
    // A value to recognise: when the state has no Title0, this template must still be there after
    // the restore.
    display->setTitleTemplate(B::Title, QStringLiteral("antes"));
    // Turned on purpose before the restore, so the level title at the end is the work of
    // restoreState() and not just the initial angle.
    display->valueAxisTitleArea()->setAngle(90);
    QVariantMap state{{QStringLiteral("YAxe_showMin"), true}, {QStringLiteral("YAxe_first"), 0.5},
                      {QStringLiteral("YAxe_last"), 1.5}};
    // The limits are in the state in either case, but without the mode the axis stays automatic.
    // With it, false means manual.
    if (withYMode)
        state.insert(QStringLiteral("YAxe_mode"), false);
    if (withTemplates)
        for (int i = 0; i < 3; ++i)
            state.insert(QStringLiteral("Title%1").arg(i), QStringLiteral("modelo %1").arg(i));
    display->restoreState(state);
    QCOMPARE(display->titleTemplates().at(0), withTemplates ? QStringLiteral("modelo 0") : QStringLiteral("antes"));
    QCOMPARE(display->vAxeController()->autoMode(), !withYMode);
    // The value axis is horizontal: its title reads level after any restore.
    QCOMPARE(display->valueAxisTitleArea()->angle(), 0.0);
}

void TstPdmvBoxplotDisplay::stateRoundTrip()
{
    TstGrBox box;
    TstBoxplot &b = box.b;
    QString message;
    PdmvBoxplotDisplay *display = box.build(&message);
    QVERIFY2(display, qPrintable(message));
    display->setTitleTemplate(B::Subtitle, QStringLiteral("sub"));
    display->gridX()->setVisible(true);
    display->horizontalMarkers()->addMarker(QStringLiteral("corte"), 0, true, true, false, 3, 3);
    // Manual mode and limits are both set, so the restored axis differs from that of a newly built
    // chart.
    display->hAxeController()->setAutoMode(false);
    display->hAxeController()->setLimits(0, 10);
    QVariantMap state;
    display->saveState(state);
    // Checks the names of the keys themselves. If one were renamed in both saving and restoring,
    // the round trip below would still pass, but states saved earlier would lose that property.
    for (const char *key : {"boxplot_GraphStyle", "boxplot_PlotStyle", "XAxe_mode", "HGridvisible", "XAxeFontStyle",
                            "XAxeTitle", "titleFontStyle", "subtitle", "title", "Title2"})
        QVERIFY2(state.contains(QLatin1String(key)), key);
    // A second chart over the same statistics starts with default settings, so whatever matches
    // below came through the saved state.
    TstBoxplot other;
    other.statistics = b.statistics;
    PdmvBoxplotDisplay *restored = other.build(&message);
    QVERIFY2(restored, qPrintable(message));
    restored->restoreState(state);
    QCOMPARE(restored->titleTemplates().at(B::Subtitle), QStringLiteral("sub"));
    QVERIFY(restored->gridX()->visible());
    QVERIFY(!restored->hAxeController()->autoMode());
    QCOMPARE(restored->horizontalMarkers()->markerNames(), QStringList{QStringLiteral("corte")});
    QCOMPARE(QString::fromStdString(restored->subtitleArea()->text()), QStringLiteral("sub"));
}

void TstPdmvBoxplotDisplay::tips_data()
{
    // The sample 0, 1, 1.5, 4.5, 6, 7, 8 in four bars of width 2. The empty second bar keeps its
    // index, so the bar from 4 to 6 is number 2. The value 8 lies on the upper end and counts in
    // the last bar, giving 6, 7 and 8.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Bars [0,2) 3, [2,4) empty, [4,6) 1, [6,8] 3 of GR.
    QTest::newRow("first bar") << 0 << QStringLiteral("GR=0~2 Freq=3");
    QTest::newRow("a middle bar") << 2 << QStringLiteral("GR=4~6 Freq=1");
    QTest::newRow("last bar") << 3 << QStringLiteral("GR=6~8 Freq=3");
    QTest::newRow("no point") << -1 << QString();
}

// The histogram's tip over its own bars (placed at their left edge), and the box plot's.
void TstPdmvBoxplotDisplay::tips()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    PdmvTstStatsWell well;
    const PdmSharedCurve gr = well.addCurve(QStringLiteral("GR"), {0, 1, 1.5, 4.5, 6, 7, 8});
    auto statistics = well.statistics(gr);
    PdmvTstChartCanvas<PdmvStatsDisplay> chart;
    QString message;
    PdmvDisplay *made = chart.graphic.createStatsDisplay(
        [statistics](PdmvGraphic *host, LuaRef *table) { return new PdmvStatsDisplay(host, table, statistics); },
        &message);
    QVERIFY2(made, qPrintable(message));
    chart.display.reset(static_cast<PdmvStatsDisplay *>(made));
    // The binning is set before reset(), which builds the bars from it.
    chart.display->setBinning(4, 0, true, 0);
    chart.display->reset();
    SgGraphic *graphic = chart.graphic.graphic();
    PdmvTaskStatsNone tip(graphic, graphic->painter(), statistics);
    SgVectorDataSrc *source = chart.display->dataSource();
    // Started at zero, so the tip gets defined numbers even for index -1, where there is no point
    // to read.
    double x = 0, y = 0;
    source->values(index, &x, &y);
    QCOMPARE(QString::fromStdString(tip.pointText(source, index, x, y)), text);
    PdmvTaskBoxplotTip boxTip(graphic, graphic->painter());
    // No point under the cursor gives no text. For a point only the presence of a text is checked,
    // not its wording.
    QCOMPARE(boxTip.pointText(source, -1, 1.0, 1.0), std::string());
    QVERIFY(!boxTip.pointText(source, 0, 2.5, 1.0).empty());
}

// Three curves of one group: boxes at 1, 2 and 3 with their medians, the outlier marks of the
// first on its centre line.
void TstPdmvBoxplotDisplay::renderedBoxes()
{
    PdmvTstStatsWell well;
    TstBoxplot b;
    const PdmSharedCurve a = well.addCurve(QStringLiteral("A"), tstOutlierSample);
    const PdmSharedCurve c = well.addCurve(QStringLiteral("B"), {20, 22, 24, 26, 28, 30, 32});
    const PdmSharedCurve d = well.addCurve(QStringLiteral("C"), {40, 45, 50, 55, 60, 70, 80, 90});
    b.statistics << well.statistics(a) << well.statistics(c) << well.statistics(d);
    PdmxuCurveStatisticsListListener listener(well.project, &well.dm, 11);
    // The listener gets the statistics in the order of the boxes, so that labels and boxes go
    // together.
    for (const auto &statistics : b.statistics)
        listener.appendObject(statistics);
    PdmxuLabelTemplateEvaluator labels(&listener, nullptr, {});
    QString message;
    PdmvBoxplotDisplay *display = b.build(&message, &labels);
    QVERIFY2(display, qPrintable(message));
    // The three curves share their group, so the curve's name is the first line of each label.
    QCOMPARE(display->boxLabels().value(0).section(QLatin1Char('\n'), 0, 0), QStringLiteral("A"));
    const QImage image = b.chart.render();
    QVERIFY(!image.isNull());
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // The device rectangle and the axis limits together give the conversion from a value to a
    // pixel column used below.
    display->plotArea()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    double w1 = 0, w2 = 0;
    display->hAxe()->limits(&w1, &w2);
    QVERIFY(w2 > w1);
    // The grey outline of each box crosses the image column through its median at the box's
    // top and bottom edges: rows of the outline colour, ordered like the boxes.
    const QRgb grey = qRgb(128, 128, 128);
    QList<int> boxCentres;
    for (int box = 0; box < 3; ++box) {
        std::vector<double> q, o, e;
        b.statistics.at(box)->boxplot(true, q, o, e, false);
        // Halfway between the first and third quartiles, which is always within the box, wherever
        // the median falls.
        const double mid = (q[1] + q[3]) / 2;
        // Linear along the axis: the fraction of the range covered by the value times the width in
        // pixels, added to the left edge.
        const int x = x1 + int((mid - w1) / (w2 - w1) * (x2 - x1));
        QList<int> rows;
        // Only rows of exactly the outline colour count; blended ones do not. The first and last
        // are the top and bottom edges, so their mean is the box's centre: rows 100 and 160 give
        // 130.
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == grey)
                rows << y;
        QVERIFY2(rows.size() >= 2, qPrintable(QStringLiteral("box %1 at x %2").arg(box).arg(x)));
        boxCentres << (rows.first() + rows.last()) / 2;
    }
    // Box 1 is lowest on the screen (y grows downwards), box 3 highest, equally spaced.
    QVERIFY(boxCentres.at(0) > boxCentres.at(1) && boxCentres.at(1) > boxCentres.at(2));
    // Two pixels are allowed for the rounding of the edges and of the halved sums.
    QVERIFY(qAbs((boxCentres.at(0) - boxCentres.at(1)) - (boxCentres.at(1) - boxCentres.at(2))) <= 2);
    // The boxes' axis names its boxes only: no number is written left of its two ends.
    for (int y : {y1, y2}) {
        // Counts dark pixels in a band of up to 17 rows around the axis end, cut at the image's
        // border, from column 4 to 12 pixels short of the plot. Darker than mid grey counts as
        // ink, so faint shades do not.
        int ink = 0;
        for (int row = qMax(0, y - 8); row <= qMin(image.height() - 1, y + 8); ++row)
            for (int x = 4; x < x1 - 12; ++x) // inside the frame of the picture
                ink += qGray(image.pixel(x, row)) < 128;
        QVERIFY2(ink == 0, qPrintable(QStringLiteral("text at the axis end of row %1").arg(y)));
    }
    // The comparison with the stored picture comes last, so a misplaced box is reported by the
    // more telling checks above first.
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/statsBoxplot.png"), &message),
             qPrintable(message));
}

// A marker the user adds across a box is drawn over the box's fill, not hidden inside it.
void TstPdmvBoxplotDisplay::markerLineOverTheBox()
{
    TstGrBox box;
    QString message;
    PdmvBoxplotDisplay *display = box.build(&message);
    QVERIFY2(display, qPrintable(message));
    std::vector<double> q, o, e;
    box.b.statistics.first()->boxplot(true, q, o, e, false);
    // Halfway between the first quartile and the median: inside the box, off its lines.
    const double at = (q[1] + q[2]) / 2;
    PdmvAxeMarkerList *list = display->horizontalMarkers();
    // addMarker() returns the new marker's index, with which the marker itself is fetched to set
    // its pen.
    SgAxeMarker *marker = list->marker(list->addMarker(QStringLiteral("corte"), 0, true, true, false, at, at));
    marker->style()->pen()->setColor(SgColor(255, 0, 0));
    // At 96 dpi this is about 1.5 pixels, so the line may fill one column and only part of the
    // next.
    marker->style()->pen()->setWidth(0.4, MM);
    // The grids, shown, stay under the box: its fill is white where no line crosses it.
    for (SgGrid *grid : {display->gridX(), display->gridY()})
        grid->setVisible(true);
    const QImage image = box.b.chart.render();
    QVERIFY(!image.isNull());
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    display->plotArea()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    double w1 = 0, w2 = 0;
    display->hAxe()->limits(&w1, &w2);
    // Rounds to the nearest column, with the same linear conversion as the axis.
    const auto column = [&](double value) { return x1 + int(std::lround((value - w1) / (w2 - w1) * (x2 - x1))); };
    // The box's rows: between its grey outline's top and bottom at the third quartile's side.
    const QRgb grey = qRgb(128, 128, 128);
    // On the other side of the median from the marker, so this column crosses neither of them and
    // shows only outline and fill.
    const int inside = column((q[2] + q[3]) / 2);
    QList<int> outline;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(inside, y) == grey)
            outline << y;
    // More than 20 rows between the edges, so that the shares of red and white rows below mean
    // something.
    QVERIFY2(outline.size() >= 2 && outline.last() - outline.first() > 20, qPrintable(QString::number(outline.size())));
    // A range instead of the exact colour, since the edges of the line are blended with the white
    // behind it.
    const auto red = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 110 && qBlue(c) < 110; };
    // The rows strictly inside the outline, with one more left out at each end: an outline at rows
    // 100 and 160 leaves 102 to 158, which is 57 rows, 60 - 3.
    const int rows = outline.last() - outline.first() - 3;
    int best = 0;
    // The line may land one column to either side through rounding, so the best of three columns
    // decides.
    for (int x = column(at) - 1; x <= column(at) + 1; ++x) {
        int count = 0;
        for (int y = outline.first() + 2; y < outline.last() - 1; ++y)
            count += red(image.pixel(x, y));
        best = std::max(best, count);
    }
    // Nine tenths must be red: of 57 rows, 51. A line hidden by the fill would leave almost none.
    QVERIFY2(best >= rows * 9 / 10, qPrintable(QStringLiteral("%1 of %2 rows of the box red at x %3").arg(best).arg(rows).arg(column(at))));
    // The same share must be white beside the marker. Grid lines drawn above the fill would show
    // up in this column.
    int white = 0;
    for (int y = outline.first() + 2; y < outline.last() - 1; ++y)
        white += image.pixel(inside, y) == qRgb(255, 255, 255);
    QVERIFY2(white >= rows * 9 / 10, qPrintable(QStringLiteral("%1 of %2 rows white").arg(white).arg(rows)));
}

// What the generic dialog reads and writes through the box plot's set: templates, not their
// expansions; one value-axis title; the script's grids.
void TstPdmvBoxplotDisplay::displaySet()
{
    TstGrBox box;
    QString message;
    // Built with the label expander, which turns the templates set below into the texts of the
    // title areas.
    PdmvBoxplotDisplay *display = box.build(&message, true);
    QVERIFY2(display, qPrintable(message));
    BoxPlotDisplaySet set(display);
    QCOMPARE(set.titleArea, display->titleArea());
    QCOMPARE(set.subtitleArea, display->subtitleArea());
    // Only the value axis has a title; the other axis is described by the box labels.
    QCOMPARE(set.axeAreas.size(), 1);
    set.setTitle(QStringLiteral("%default% e mais"));
    // The set gives back the template, while the title area shows the curve's name in its place.
    // Returning the expansion would make the dialog store "GR e mais" and lose the placeholder.
    QCOMPARE(set.title(), QStringLiteral("%default% e mais"));
    QCOMPARE(QString::fromStdString(display->titleArea()->text()), QStringLiteral("GR e mais"));
    set.setSubtitle(QStringLiteral("[%default%]"));
    // The subtitle's default is empty, so only the brackets remain.
    QCOMPARE(QString::fromStdString(display->subtitleArea()->text()), QStringLiteral("[]"));
    set.setAxisTitle(0, QStringLiteral("Valor %default%"));
    QCOMPARE(set.axisTitle(0), QStringLiteral("Valor %default%"));
    // axisTitle() is the template to edit and axisTitleText() its expansion, here with the curve's
    // unit.
    QCOMPARE(set.axisTitleText(0), QStringLiteral("Valor gAPI"));
    QCOMPARE(QString::fromStdString(display->valueAxisTitleArea()->text()), QStringLiteral("Valor gAPI"));
    // Index 1 is no axis of the box plot.
    set.setAxisTitle(1, QStringLiteral("nada"));
    // Writing to an index without an axis is ignored, and reading it gives an empty text and a
    // size of 0. The value axis, checked next, keeps its template.
    QCOMPARE(set.axisTitle(1), QString());
    QCOMPARE(set.axisTitleText(1), QString());
    QCOMPARE(set.axisDesiredTextSize(1), 0);
    QCOMPARE(display->titleTemplates().at(B::ValueAxisTitle), QStringLiteral("Valor %default%"));
    set.setAxisTextSize(0, 14, 7);
    QCOMPARE(set.axisDesiredTextSize(0), 14);
    QCOMPARE(set.axisMinimumTextSize(0), 7);
    // The pairing is horizontal with gridX() and vertical with gridY(); the dialog would switch
    // the wrong grid if the two were swapped.
    QCOMPARE(set.horizontalGrid(), display->gridX());
    QCOMPARE(set.verticalGrid(), display->gridY());
}

void TstPdmvBoxplotDisplay::configDialog()
{
    TstGrBox box;
    QString message;
    PdmvBoxplotDisplay *display = box.build(&message);
    QVERIFY2(display, qPrintable(message));
    // Added before the dialog is made, so that the marker page has a marker to show when it is
    // built.
    display->horizontalMarkers()->addMarker(QStringLiteral("corte"), 0, true, true, false, 3, 3);
    // Declared last and so destroyed first, while the display and the marker list it works on
    // still exist.
    pdmvBoxPlotDisplayConfigDlg dialog(display, display->horizontalMarkers(), nullptr);
    QVERIFY(dialog.markerPage());
    QVERIFY(dialog.configWidget());
}

QTEST_MAIN(TstPdmvBoxplotDisplay)
#include "tst_pdmvBoxplotDisplay.moc"
