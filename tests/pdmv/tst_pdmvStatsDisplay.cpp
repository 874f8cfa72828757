// The histogram of a curve's statistics built over the shipped display script: bars of the
// binning with empty bars and the closing entry not drawn, the normalised mode, automatic
// limits, the statistic and outlier markers, the flat state, and the painted bars.
#include "pdmvStatsChartFixture.h"

#include "englishSession.h"
#include "goldenImage.h"
#include "pdmvAxeMarkerList.h"
#include "pdmvInit.h"
#include "pdmvStatsDisplay.h"
#include "sgAxe.h"
#include "sgAxeController.h"
#include "sgAxeMarker.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgPlotArea.h"
#include "sgTransformation.h"
#include "sgFont.h"
#include "sgLegendArea.h"
#include "sgLegendItem.h"
#include "sgTextBox.h"
#include "sgTextArea.h"
#include "sgVectorDataSrc.h"
#include "zornaTestUnits.h"

#include <QFontMetrics>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

using Values = std::vector<double>;
Q_DECLARE_METATYPE(Values)

namespace {

constexpr double tstNo = PdmvStatsDisplay::kNoValue;

struct TstHistogram
{
    PdmvTstStatsWell well;
    PdmSharedCurve curve;
    QSharedPointer<PdmxuCurveStatistics> statistics;
    PdmvTstChartCanvas<PdmvStatsDisplay> chart;

    explicit TstHistogram(const Values &values, const QString &displayUnit = QString(),
                          const QString &curveUnit = QStringLiteral("m"))
    {
        curve = well.addCurve(QStringLiteral("GR"), values, curveUnit);
        statistics = well.statistics(curve, displayUnit);
    }

    PdmvStatsDisplay *build(QString *message)
    {
        const auto statisticsShared = statistics;
        PdmvDisplay *made = chart.graphic.createStatsDisplay(
            [statisticsShared](PdmvGraphic *host, LuaRef *table) {
                host->graphic()->painter()->setResolution(96, 96);
                return new PdmvStatsDisplay(host, table, statisticsShared);
            },
            message);
        chart.display.reset(static_cast<PdmvStatsDisplay *>(made));
        return chart.display.get();
    }

    Values x() const { return column(true); }
    Values y() const { return column(false); }

    Values column(bool xs) const
    {
        Values out;
        SgVectorDataSrc *source = chart.display->dataSource();
        for (int i = 0; i < source->count(); ++i) {
            double x = 0, y = 0;
            source->values(i, &x, &y);
            out.push_back(xs ? x : y);
        }
        return out;
    }
};

bool sameValues(const Values &a, const Values &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-9 * std::max(1.0, std::fabs(b[i])))
            return false;
    return true;
}

QString valuesText(const Values &values)
{
    QStringList texts;
    for (double v : values)
        texts << QString::number(v, 'g', 10);
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TstPdmvStatsDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bars_data();
    void bars();
    void normalisedToggle();
    void emptyStatistics();
    void autoLimits_data();
    void autoLimits();
    void outlierMarkers();
    void statisticMarkersInTheDisplayUnit();
    void titleBand_data();
    void titleBand();
    void stateRoundTrip_data();
    void stateRoundTrip();
    void stateNumbersAreClamped();
    void binLimitsPreview();
    void renderedBars();
    void markerLinesOverTheBars_data();
    void markerLinesOverTheBars();
    void pageLayout_data();
    void pageLayout();
    void hiddenLegendGivesItsRoom();
};

void TstPdmvStatsDisplay::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvStatsDisplay::bars_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("numBars");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("normalized");
    QTest::addColumn<QString>("displayUnit");
    QTest::addColumn<QString>("curveUnit");
    QTest::addColumn<Values>("x");
    QTest::addColumn<Values>("y");
    const Values samples{0, 1, 1.5, 4.5, 6, 7, 8};
    // [0,2) 3, [2,4) none, [4,6) 1, [6,8] 3 (the last edge goes into the last bar).
    const QString m = QStringLiteral("m");
    QTest::newRow("four bars, one empty") << samples << 4 << 0.0 << false << QString() << m << Values{0, 2, 4, 6, 8}
                                          << Values{3, tstNo, 1, 3, tstNo};
    QTest::newRow("normalised") << samples << 4 << 0.0 << true << QString() << m << Values{0, 2, 4, 6, 8}
                                << Values{3.0 / 7, tstNo, 1.0 / 7, 3.0 / 7, tstNo};
    QTest::newRow("a width") << samples << 0 << 4.0 << false << QString() << m << Values{0, 4, 8}
                             << Values{3, 4, tstNo};
    // The width is given in the display unit: 4 ft of a curve in m.
    const double ft = 0.3048;
    QTest::newRow("display unit ft") << Values{0, 1 * ft, 5 * ft, 7 * ft} << 0 << 4.0 << false << QStringLiteral("ft")
                                     << m << Values{0, 4, 8} << Values{2, 2, tstNo};
    // A width of 18 degF is 10 degC: a difference, converted without the units' offset.
    QTest::newRow("width in degF of a curve in degC")
        << Values{0, 5, 10, 15, 20} << 0 << 18.0 << false << QStringLiteral("degF") << QStringLiteral("degC")
        << Values{32, 50, 68} << Values{2, 3, tstNo};
}

void TstPdmvStatsDisplay::bars()
{
    QFETCH(Values, values);
    QFETCH(int, numBars);
    QFETCH(double, width);
    QFETCH(bool, normalized);
    QFETCH(QString, displayUnit);
    QFETCH(QString, curveUnit);
    QFETCH(Values, x);
    QFETCH(Values, y);
    TstHistogram h(values, displayUnit, curveUnit);
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    display->setBinning(numBars, width, true, 0.0);
    display->setNormalizedHistogram(normalized);
    display->reset();
    QVERIFY(display->dataSource()->enabled());
    QVERIFY2(sameValues(h.x(), x), qPrintable(valuesText(h.x())));
    QVERIFY2(sameValues(h.y(), y), qPrintable(valuesText(h.y())));
    // The bars of no value never draw: the source reports them invalid.
    for (int i = 0; i < int(y.size()); ++i)
        QCOMPARE(display->dataSource()->values(i, nullptr, nullptr), y[size_t(i)] != tstNo);
}

void TstPdmvStatsDisplay::normalisedToggle()
{
    TstHistogram h({0, 1, 1.5, 4.5, 6, 7, 8});
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    display->setBinning(4, 0.0, true, 0.0);
    display->reset();
    const Values counts = h.y();
    display->setNormalizedHistogram(true);
    QVERIFY(display->isNormalized());
    const Values fractions = h.y();
    // Asking for the mode in force changes nothing.
    display->setNormalizedHistogram(true);
    QCOMPARE(h.y(), fractions);
    display->setNormalizedHistogram(false);
    QCOMPARE(h.y(), counts);
    // A new binning while normalised stays normalised.
    display->setNormalizedHistogram(true);
    display->setBinning(2, 0.0, true, 0.0);
    display->reset();
    QVERIFY2(sameValues(h.y(), Values{3.0 / 7, 4.0 / 7, tstNo}), qPrintable(valuesText(h.y())));
}

// Equal values give no width, hence no bars: the source goes off and the markers stay.
void TstPdmvStatsDisplay::emptyStatistics()
{
    TstHistogram h({5, 5, 5, 5});
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    QVERIFY(!display->dataSource()->enabled());
    SgAxeMarker *mean = display->statisticsMarkers()->marker(0);
    QVERIFY(mean);
    const double before = mean->val();
    display->reset();
    QCOMPARE(mean->val(), before);
    display->setNormalizedHistogram(true);
    QVERIFY(!display->dataSource()->enabled());
}

void TstPdmvStatsDisplay::autoLimits_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    Values spread;
    for (int i = 0; i <= 100; ++i)
        spread.push_back(i);
    // NaN: the statistics' own P1 and P99.
    QTest::newRow("P1 and P99") << spread << std::nan("") << std::nan("");
    // P1 = P99 = v while the values are not all equal.
    const auto around = [](double v) {
        Values values(998, v);
        values.push_back(v - 1);
        values.push_back(v + 1);
        return values;
    };
    QTest::newRow("v = 0") << around(0) << -0.1 << 0.1;
    QTest::newRow("v = 10") << around(10) << 9.5 << 10.475;
    // Negative: the same figures with |v|, so the axis does not flip.
    QTest::newRow("v = -10") << around(-10) << -10.5 << -9.475;
}

void TstPdmvStatsDisplay::autoLimits()
{
    QFETCH(Values, values);
    QFETCH(double, lower);
    QFETCH(double, upper);
    TstHistogram h(values);
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    if (std::isnan(lower)) {
        lower = h.statistics->value(PdmxuCurveStatistics::Percentile1, true);
        upper = h.statistics->value(PdmxuCurveStatistics::Percentile99, true);
        QVERIFY(lower > 0 && lower < 2 && upper > 98 && upper < 100);
    }
    double first = 0, last = 0;
    display->hAxe()->limits(&first, &last);
    QVERIFY2(std::fabs(first - lower) < 1e-9 && std::fabs(last - upper) < 1e-9,
             qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
    QVERIFY(first < last);
    // Labelled at its round marks only: labels of the percentiles at its ends crowded them.
    QVERIFY(!display->hAxe()->textDrawBounds());
}

void TstPdmvStatsDisplay::outlierMarkers()
{
    Values values{10, 11, 12, 13, 14, 15, 16, 100};
    TstHistogram h(values);
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    PdmvAxeMarkerList *list = display->verticalMarkers();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->markerType(0), int(PdmvAxeMarkerList::FromMinimum));
    QCOMPARE(list->markerType(1), int(PdmvAxeMarkerList::ToMaximum));
    QVERIFY(!list->isVisible(0));
    QVERIFY(list->isVisible(1));
    QCOMPARE(list->marker(1)->values().front(), 100.0);
    QCOMPARE(list->marker(1)->level(), -100);
    QCOMPARE(display->statisticsMarkers()->count(), 8);
}

void TstPdmvStatsDisplay::statisticMarkersInTheDisplayUnit()
{
    TstHistogram h({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, QStringLiteral("cm"));
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    PdmvAxeMarkerList *list = display->statisticsMarkers();
    QCOMPARE(list->marker(0)->val(), 550.0);
    const double s = h.statistics->value(PdmxuCurveStatistics::StdDeviation, true);
    QVERIFY(s > 100.0);
    QCOMPARE(list->marker(2)->values().front(), 550.0 - s);
    QCOMPARE(list->marker(2)->values().back(), 550.0 + s);
    QCOMPARE(h.x().front(), 100.0);
}

void TstPdmvStatsDisplay::titleBand_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<bool>("titleShown");
    QTest::addColumn<bool>("subtitleShown");
    QTest::newRow("both") << QStringLiteral("P-1") << QStringLiteral("Intervalo") << true << true;
    QTest::newRow("title") << QStringLiteral("P-1") << QString() << true << false;
    QTest::newRow("subtitle") << QString() << QStringLiteral("Intervalo") << false << true;
    QTest::newRow("none") << QString() << QString() << false << false;
}

void TstPdmvStatsDisplay::titleBand()
{
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(bool, titleShown);
    QFETCH(bool, subtitleShown);
    TstHistogram h({1, 2, 3});
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    display->setTitle(title);
    display->setSubtitle(subtitle);
    display->setHAxeTitle(QStringLiteral("GR (gAPI)"));
    display->resetTitles();
    const QList<SgArea *> areas = display->areas();
    QCOMPARE(areas.size(), 5);
    QCOMPARE(areas.at(0)->visible(), titleShown);
    QCOMPARE(areas.at(1)->visible(), subtitleShown);
    QCOMPARE(QString::fromStdString(static_cast<SgTextArea *>(areas.at(0))->text()), title);
    QCOMPARE(QString::fromStdString(display->axeTitleArea(true)->text()), QStringLiteral("GR (gAPI)"));
}

void TstPdmvStatsDisplay::stateRoundTrip_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("automatic limits") << false;
    QTest::newRow("after a zoom") << true;
}

void TstPdmvStatsDisplay::stateRoundTrip()
{
    QFETCH(bool, zoomed);
    const Values values{0, 1, 1.5, 4.5, 6, 7, 8};
    TstHistogram h(values);
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    display->setBinning(4, 0.0, false, -2.0);
    display->setNormalizedHistogram(true);
    display->setShowStats(false);
    display->horizontalMarkers()->addMarker(QStringLiteral("corte"), 0, true, true, true, 0.5, 0.5);
    if (zoomed) {
        // The zoom fixes the value axis at 2..6.
        display->axeLimitsChanged();
        display->hAxeController()->setAutoMode(false);
        display->hAxeController()->setLimits(2, 6);
    }
    QVariantMap state;
    display->saveState(QStringLiteral("Histo1_"), state);
    QCOMPARE(state.value(QStringLiteral("Histo1_NumBars")).toInt(), 4);
    QCOMPARE(state.contains(QStringLiteral("Histo1_XAxe_mode")), zoomed);
    QVERIFY(state.contains(QStringLiteral("Histo1_Style")));

    TstHistogram other(values);
    PdmvStatsDisplay *restored = other.build(&message);
    QVERIFY2(restored, qPrintable(message));
    restored->restoreState(QStringLiteral("Histo1_"), state);
    QCOMPARE(restored->autoLimits(), !zoomed);
    QVERIFY(restored->isNormalized());
    QVERIFY(!restored->statsVisible());
    QCOMPARE(restored->numBars(), 4);
    QCOMPARE(restored->startAtMin(), false);
    QCOMPARE(restored->startPos(), -2.0);
    QCOMPARE(restored->horizontalMarkers()->markerNames(), QStringList{QStringLiteral("corte")});
    restored->reset();
    QVERIFY2(sameValues(other.x(), Values{-2, 0.5, 3, 5.5, 8}), qPrintable(valuesText(other.x())));
    if (zoomed) {
        double first = 0, last = 0;
        restored->hAxe()->limits(&first, &last);
        QCOMPARE(first, 2.0);
        QCOMPARE(last, 6.0);
    }
    // A state without the binning leaves it alone.
    state.remove(QStringLiteral("Histo1_NumBars"));
    restored->setBinning(3, 0.0, true, 0.0);
    restored->restoreState(QStringLiteral("Histo1_"), state);
    QCOMPARE(restored->numBars(), 3);
}

void TstPdmvStatsDisplay::stateNumbersAreClamped()
{
    TstHistogram h({0, 1, 2, 3});
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    QVariantMap state{{QStringLiteral("p_NumBars"), 2000000000},
                      {QStringLiteral("p_BarWidth"), -5.0},
                      {QStringLiteral("p_StartAtMin"), true},
                      {QStringLiteral("p_StartPos"), std::nan("")}};
    display->restoreState(QStringLiteral("p_"), state);
    QCOMPARE(display->numBars(), PdmvStatsDisplay::kMaxBars);
    QCOMPARE(display->barWidth(), 0.0);
    QCOMPARE(display->startPos(), 0.0);
    display->reset();
    QCOMPARE(int(h.x().size()), PdmvStatsDisplay::kMaxBars + 1);
}

void TstPdmvStatsDisplay::binLimitsPreview()
{
    TstHistogram h({0, 1, 1.5, 4.5, 6, 7, 8});
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    QString start, end, count, width;
    display->binLimits(4, 0.0, true, 0.0, &start, &end, &count, &width);
    QCOMPARE(start, QStringLiteral("0.0000 m"));
    QCOMPARE(end, QStringLiteral("8.0000 m"));
    QCOMPARE(count, QStringLiteral("4"));
    QCOMPARE(width, QStringLiteral("2.0000 m"));
    display->binLimits(0, 3.0, false, -1.0, &start, &end, &count, &width);
    QCOMPARE(start, QStringLiteral("-1.0000 m"));
    QCOMPARE(count, QStringLiteral("3"));
    QCOMPARE(end, QStringLiteral("8.0000 m"));
}

// A normal sample in 20 bins: the painted bar heights rank like the counts, and an empty bin
// (a gap made in the sample) paints no bar.
void TstPdmvStatsDisplay::renderedBars()
{
    std::mt19937 generator(7);
    std::normal_distribution<double> normal(50.0, 10.0);
    Values values;
    while (values.size() < 2000) {
        const double v = normal(generator);
        // The seventh bin of [20, 80) by 3 stays empty.
        if (v >= 20 && v < 80 && !(v >= 38 && v < 41))
            values.push_back(v);
    }
    values.push_back(20.0);
    values.push_back(80.0);
    TstHistogram h(values);
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    display->setBinning(20, 0.0, true, 0.0);
    display->setTitle(QStringLiteral("GR"));
    display->reset();
    display->hAxe()->setAutoMode(false);
    display->hAxe()->setLimits(20, 80, true);
    display->axeLimitsChanged();
    const Values counts = h.y();
    QCOMPARE(counts.at(6), tstNo);
    const QImage image = h.chart.render();
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(640, 480));
    // Bar columns: the centre of each bin in pixels, from the plot area's pixel mapping.
    SgPlotArea *plot = display->plotArea();
    QVERIFY(plot);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    plot->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const QRect rect = QRect(QPoint(x1, 0), QPoint(x2, image.height() - 1));
    QVERIFY2(rect.width() > 300, qPrintable(QString::number(rect.width())));
    // A bar's height: its fill pixels in the column, the median over seven columns around the
    // bin's centre (a marker line, the median's in the bars' blue, may cross one or two).
    const QRgb fill = qRgb(0, 0, 255);
    QList<int> heights;
    for (int bin = 0; bin < 20; ++bin) {
        const int centre = rect.left() + int((bin + 0.5) * rect.width() / 20.0);
        std::vector<int> columns;
        for (int x = centre - 3; x <= centre + 3; ++x) {
            int column = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                column += image.pixel(x, y) == fill;
            columns.push_back(column);
        }
        std::sort(columns.begin(), columns.end());
        heights << columns[3];
    }
    QVERIFY2(heights.at(6) == 0, qPrintable(QStringLiteral("%1 in %2,%3 %4x%5").arg(heights.at(6)).arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height())));
    for (int a = 0; a < 20; ++a)
        for (int b = 0; b < 20; ++b)
            if (counts[size_t(a)] != tstNo && counts[size_t(b)] != tstNo && counts[size_t(a)] > counts[size_t(b)] + 5)
                QVERIFY2(heights.at(a) > heights.at(b),
                         qPrintable(QStringLiteral("bins %1 %2: %3 %4").arg(a).arg(b).arg(heights.at(a)).arg(heights.at(b))));
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/statsHistogram.png"), &message),
             qPrintable(message));
}

void TstPdmvStatsDisplay::markerLinesOverTheBars_data()
{
    QTest::addColumn<bool>("user");
    QTest::newRow("the mean") << false;
    QTest::newRow("a vertical marker of the user") << true;
}

// A marker line across a bar is drawn over it: a statistic's line, or one the user adds, shows
// in its own colour on the bar's pixels, not only above the bar's top.
void TstPdmvStatsDisplay::markerLinesOverTheBars()
{
    QFETCH(bool, user);
    // One tall bar, [50, 53) of 20 bars of 3 over [20, 80]; the mean, 50.9, crosses it.
    Values values(100, 51.0);
    values.insert(values.end(), 10, 21.0);
    values.insert(values.end(), 10, 80.0);
    TstHistogram h(values);
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    display->setBinning(20, 0.0, true, 0.0);
    display->reset();
    display->hAxe()->setAutoMode(false);
    display->hAxe()->setLimits(20, 80, true);
    display->axeLimitsChanged();
    const double mean = h.statistics->value(PdmxuCurveStatistics::Mean, true);
    QVERIFY(mean > 50.5 && mean < 52.5);
    double at = mean;
    if (user) {
        // Between the mean and the bar's right edge, red and as wide as the mean's line.
        at = 52.4;
        PdmvAxeMarkerList *list = display->verticalMarkers();
        SgAxeMarker *marker = list->marker(list->addMarker(QStringLiteral("Corte"), PdmvAxeMarkerList::Line, true,
                                                           true, false, at, at));
        marker->style()->pen()->setColor(SgColor(255, 0, 0));
        marker->style()->pen()->setWidth(0.4, MM);
    }
    const QImage image = h.chart.render();
    QVERIFY(!image.isNull());
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    display->plotArea()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    const auto column = [&](double value) { return x1 + int(std::lround((value - 20.0) * (x2 - x1) / 60.0)); };
    // The bar's rows: its fill at the bar's left quarter, away from both lines.
    const QRgb fill = qRgb(0, 0, 255);
    QList<int> rows;
    for (int y = top; y <= bottom; ++y)
        if (image.pixel(column(50.5), y) == fill)
            rows << y;
    QVERIFY2(rows.size() > 100, qPrintable(QString::number(rows.size())));
    const auto red = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 110 && qBlue(c) < 110; };
    // The line's column: the reddest one within a pixel of the value, over the bar's rows.
    int best = 0;
    for (int x = column(at) - 1; x <= column(at) + 1; ++x) {
        int count = 0;
        for (const int y : std::as_const(rows))
            count += red(image.pixel(x, y));
        best = std::max(best, count);
    }
    QVERIFY2(best >= rows.size() * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2 rows of the bar red at x %3").arg(best).arg(rows.size()).arg(column(at))));
}

void TstPdmvStatsDisplay::pageLayout_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("golden");
    QTest::newRow("Portuguese") << false << QSize(656, 440) << QStringLiteral("statsHistogramPage_pt.png");
    QTest::newRow("English") << true << QSize(656, 440) << QStringLiteral("statsHistogramPage_en.png");
    // One of two histograms side by side in the statistics page of a 1280 x 800 window.
    QTest::newRow("English, half a page") << true << QSize(490, 520) << QString();
}

namespace {

QRect tstDeviceRect(SgArea *area)
{
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

} // namespace

// A histogram page of a gamma-ray curve at a page's size (656 x 440) and at half of a window's
// width, the statistics legend shown: the frequency axis labelled at its round marks only (no label of its end value, which
// crowded the round one below it), the value axis title clear of the legend, and every legend
// text whole at the legend's smallest text size.
void TstPdmvStatsDisplay::pageLayout()
{
    QFETCH(bool, english);
    QFETCH(QSize, size);
    QFETCH(QString, golden);
    std::unique_ptr<EnglishSession> session;
    if (english) {
        session = std::make_unique<EnglishSession>();
        QVERIFY(session->count() > 0);
    }
    std::mt19937 generator(11);
    std::normal_distribution<double> low(35.0, 6.0), high(88.0, 6.0);
    std::uniform_real_distribution<double> flat(20.0, 100.0);
    Values values;
    for (int i = 0; i < 120; ++i)
        values.push_back(flat(generator));
    for (int i = 0; i < 40; ++i)
        values.push_back(std::clamp(low(generator), 20.0, 100.0));
    for (int i = 0; i < 40; ++i)
        values.push_back(std::clamp(high(generator), 20.0, 100.0));
    TstHistogram h(values, QString(), QStringLiteral("gAPI"));
    h.chart.canvas.resize(size);
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    display->setBinning(10, 0.0, true, 0.0);
    display->setTitle(QStringLiteral("POCO-A"));
    display->setHAxeTitle(QStringLiteral("GR (gAPI)"));
    display->setVAxeTitle(english ? QStringLiteral("Frequency") : QStringLiteral("Frequência"));
    display->setShowStats(true);
    display->reset();
    const QImage image = h.chart.render();
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);

    // Neither axis labels the ends of its limits: the frequency axis ends a little above the
    // highest bar, the value axis at percentiles; their labels crowded the round labels.
    QVERIFY(!display->hAxe()->textDrawBounds());
    QVERIFY(!display->vAxe()->textDrawBounds());

    SgLegendArea *legend = display->statisticsLegendArea();
    QVERIFY(legend && legend->visible());
    const QRect legendRect = tstDeviceRect(legend);
    const QRect titleRect = tstDeviceRect(display->axeTitleArea(true));
    QVERIFY2(!titleRect.intersects(legendRect),
             qPrintable(QStringLiteral("title %1,%2 %3x%4, legend %5,%6 %7x%8")
                            .arg(titleRect.x()).arg(titleRect.y()).arg(titleRect.width()).arg(titleRect.height())
                            .arg(legendRect.x()).arg(legendRect.y()).arg(legendRect.width()).arg(legendRect.height())));
    // The value axis's labels are above the title too.
    QVERIFY(!titleRect.intersects(tstDeviceRect(display->plotArea())));

    // Each legend text at the legend's smallest size fits beside its symbol in a cell of the
    // legend's grid (equal cells, a margin around each).
    const int n = int(std::count_if(legend->items().begin(), legend->items().end(),
                                    [](SgLegendItem *item) { return item->visible(); }));
    QVERIFY(n >= 8);
    const int groups = legend->numColumns();
    QVERIFY(groups > 0);
    const int columns = legend->orientation() == 1 ? groups : (n + groups - 1) / groups;
    SgPainter *painter = h.chart.graphic.graphic()->painter();
    const int margin = painter->sizeToPixelsX(legend->margin(), legend->sizeUnit() == MM);
    const int symbol = painter->sizeToPixelsX(legend->symbolSize(), legend->sizeUnit() == MM);
    const int cell = (legendRect.width() - (columns + 1) * margin) / columns;
    // At 96 dpi, the image's resolution and the painter's.
    QFont font(QString::fromStdString(legend->style()->font()->family()));
    font.setPointSizeF(legend->minimumTextSize());
    const QFontMetricsF metrics(font, &image);
    for (SgLegendItem *item : legend->items()) {
        if (!item->visible())
            continue;
        const QString text = QString::fromStdString(item->textBox()->text());
        QVERIFY(!text.isEmpty());
        const double width = metrics.horizontalAdvance(text);
        QVERIFY2(symbol + margin + width <= cell,
                 qPrintable(QStringLiteral("\"%1\": %2 px of text in a cell of %3 px, %4 columns")
                                .arg(text).arg(width).arg(cell - symbol - margin).arg(columns)));
    }

    if (!golden.isEmpty())
        QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/") + golden, &message),
                 qPrintable(message));
}

// Hiding the statistics legend gives its band to the plot, and showing it again takes it back:
// the value axis title then sits on the bottom margin, and above the legend again after.
void TstPdmvStatsDisplay::hiddenLegendGivesItsRoom()
{
    Values values;
    for (int i = 0; i < 100; ++i)
        values.push_back(20.0 + (i * 37) % 80);
    TstHistogram h(values, QString(), QStringLiteral("gAPI"));
    h.chart.canvas.resize(656, 440);
    QString message;
    PdmvStatsDisplay *display = h.build(&message);
    QVERIFY2(display, qPrintable(message));
    display->setHAxeTitle(QStringLiteral("GR (gAPI)"));
    display->setShowStats(true);
    display->reset();
    QVERIFY(!h.chart.render().isNull());
    const QRect shownTitle = tstDeviceRect(display->axeTitleArea(true));
    const QRect shownPlot = tstDeviceRect(display->plotArea());
    const QRect legend = tstDeviceRect(display->statisticsLegendArea());
    // Device y runs upwards: the title's bottom above the legend's top.
    QVERIFY2(shownTitle.top() > legend.bottom(), qPrintable(QStringLiteral("%1 %2").arg(shownTitle.top()).arg(legend.bottom())));

    display->setShowStats(false);
    QVERIFY(!h.chart.render().isNull());
    const QRect hiddenTitle = tstDeviceRect(display->axeTitleArea(true));
    const QRect hiddenPlot = tstDeviceRect(display->plotArea());
    // The title within a few millimetres of the bottom margin (5 mm from the edge).
    QVERIFY2(hiddenTitle.top() < 40, qPrintable(QString::number(hiddenTitle.top())));
    QVERIFY2(hiddenPlot.top() < shownPlot.top() - 30, qPrintable(QStringLiteral("%1 %2").arg(hiddenPlot.top()).arg(shownPlot.top())));

    display->setShowStats(true);
    QVERIFY(!h.chart.render().isNull());
    QCOMPARE(tstDeviceRect(display->axeTitleArea(true)), shownTitle);
    QCOMPARE(tstDeviceRect(display->plotArea()), shownPlot);
}

QTEST_MAIN(TstPdmvStatsDisplay)
#include "tst_pdmvStatsDisplay.moc"
