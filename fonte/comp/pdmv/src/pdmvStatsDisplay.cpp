#include "pdmvStatsDisplay.h"

#include "pdmvAxeMarkerList.h"
#include "pdmvChartState.h"
#include "pdmvGraphic.h"
#include "pdmvToolkitLua.h"

#include "callStack.h"
#include "luaRef.h"
#include "pdmStyleUtils.h"
#include "pdmxuCurveStatistics.h"
#include "pdmxuVectorStatistics.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeController.h"
#include "sgAxeMarker.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgHistSeries.h"
#include "sgLegendArea.h"
#include "sgLegendGuideline.h"
#include "sgLimitedGuideline.h"
#include "sgPlotArea.h"
#include "sgRelativeGuideline.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "sgTextArea.h"
#include "sgVectorDataSrc.h"
#include "unit.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The unit of the analysed data (of its dimension for a multiple curve).
Unit statsCurveUnit(const PdmxuCurveStatistics *statistics)
{
    const PdmSharedCurve curve = statistics ? statistics->curve() : PdmSharedCurve();
    return curve ? pdmxuCurveUnit(curve.get(), statistics->dimension()) : Unit();
}

double statsConvert(double value, const Unit &from, const Unit &to)
{
    if (!from.isKnown() || !to.isKnown() || from == to || !from.canConvertTo(to))
        return value;
    bool ok = false;
    const double converted = from.convertTo(value, to, &ok);
    return ok ? converted : value;
}

} // namespace

PdmvStatsDisplay::PdmvStatsDisplay(PdmvGraphic *host, LuaRef *displayTable, const Statistics &statistics,
                                   QObject *parent)
    : PdmvDisplay(host, displayTable, parent), m_statistics(statistics), m_displayUnit(std::make_unique<Unit>()),
      m_curveUnit(std::make_unique<Unit>())
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::PdmvStatsDisplay");
    LuaRef *table = displayTable;
    m_plotArea = pdmvToolkitField<SgPlotArea>(table, "plotArea", "SgPlotArea");
    m_hAxe = pdmvToolkitField<SgAxe>(table, "hAxe", "SgAxe");
    m_vAxe = pdmvToolkitField<SgAxe>(table, "vAxe", "SgAxe");
    // The value axis reads from its round marks: its limits are percentiles (say 11.3 and 78.1),
    // whose labels crowded the round labels beside them.
    if (m_hAxe)
        m_hAxe->setTextDrawBounds(false);
    m_titleArea = pdmvToolkitField<SgTextArea>(table, "titleArea", "SgTextArea");
    m_subtitleArea = pdmvToolkitField<SgTextArea>(table, "subtitleArea", "SgTextArea");
    m_hAxeTitleArea = pdmvToolkitField<SgTextArea>(table, "hAxeTitleArea", "SgTextArea");
    m_vAxeTitleArea = pdmvToolkitField<SgTextArea>(table, "vAxeTitleArea", "SgTextArea");
    m_hAxeArea = pdmvToolkitField<SgAxeArea>(table, "hAxeArea", "SgAxeArea");
    m_vAxeArea = pdmvToolkitField<SgAxeArea>(table, "vAxeArea", "SgAxeArea");
    m_gridX = pdmvToolkitField<SgGrid>(table, "gridX", "SgGrid");
    m_gridY = pdmvToolkitField<SgGrid>(table, "gridY", "SgGrid");
    m_titleMiddle = pdmvToolkitField<SgRelativeGuideline>(table, "glh_title_middle", "SgRelativeGuideline");
    m_titleBottom = pdmvToolkitField<SgLimitedGuideline>(table, "glh_title_bottom", "SgLimitedGuideline");
    m_topStats = pdmvToolkitField<SgLimitedGuideline>(table, "glh_top_stats", "SgLimitedGuideline");
    m_bottomStats = pdmvToolkitField<SgLimitedGuideline>(table, "glh_bottom_stats", "SgLimitedGuideline");
    m_legendTop = pdmvToolkitField<SgLegendGuideline>(table, "glh_legend_top", "SgLegendGuideline");
    createSeries();
    refreshTitles();
    refreshSeriesData();
    redraw(false);
    m_hAxeController = pdmvToolkitField<SgAxeController>(table, "hAxeController", "SgAxeController");
    m_vAxeController = pdmvToolkitField<SgAxeController>(table, "vAxeController", "SgAxeController");
}

PdmvStatsDisplay::~PdmvStatsDisplay()
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::~PdmvStatsDisplay");
    // The lists leave the script's markers to their plot area; the series goes before its source.
    m_statisticsMarkers.reset();
    m_horizontalMarkers.reset();
    m_verticalMarkers.reset();
    if (m_plotArea && m_series)
        m_plotArea->removeSeries(m_series.get(), m_vAxe);
    m_series.reset();
    m_dataSrc.reset();
}

void PdmvStatsDisplay::createSeries()
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::createSeries");
    m_x = new std::vector<double>(1, 0.0);
    m_y = new std::vector<double>(1, 0.0);
    m_dataSrc = std::make_unique<SgVectorDataSrc>("HistoDataSrc", m_x, "", m_y, "", true, true, true, kNoValue, false);
    m_dataSrc->setEnabled(false);
    m_series = std::make_unique<SgHistSeries>("HistoSerie", m_dataSrc.get(), SgHistSeries::HIST_BEGIN);
    if (m_plotArea)
        m_plotArea->addSeries(m_series.get(), m_vAxe, false);
    m_legendArea = pdmvToolkitField<SgLegendArea>(displayTable(), "statisticsLegendArea", "SgLegendArea");
    m_verticalMarkers = std::make_unique<PdmvAxeMarkerList>(tr("Marcadores Verticais"), m_plotArea, m_hAxe,
                                                            m_legendArea, -1);
    m_horizontalMarkers = std::make_unique<PdmvAxeMarkerList>(tr("Marcadores Horizontais"), m_plotArea, m_vAxe,
                                                              m_legendArea, -1);
    m_statisticsMarkers = std::make_unique<PdmvAxeMarkerList>(tr("Marcadores de Estatísticas"), nullptr, nullptr,
                                                              m_legendArea, 0);
    for (SgGrid *grid : {m_gridX, m_gridY})
        m_verticalMarkers->drawUnderMarkers(grid);
    // The bars under every marker, over the grids (moved after them): the script's statistic
    // markers came into the plot before the series, at its level, and were drawn under the bars.
    m_verticalMarkers->drawUnderMarkers(m_series.get());
    // Positions 0 to 7 of the statistics list, then 0 and 1 of the vertical one, as far as the
    // script gives the markers: the display remembers where each one went.
    const struct {
        const char *field;
        int kind;
    } statistic[] = {{"meanMarker", PdmvAxeMarkerList::Line},     {"medianMarker", PdmvAxeMarkerList::Line},
                     {"stdDev1Marker", PdmvAxeMarkerList::Band}, {"stdDev2Marker", PdmvAxeMarkerList::Band},
                     {"stdDev3Marker", PdmvAxeMarkerList::Band}, {"iqrMarker", PdmvAxeMarkerList::Band},
                     {"p5Marker", PdmvAxeMarkerList::Band},      {"p1Marker", PdmvAxeMarkerList::Band}};
    for (int i = 0; i < kStatisticMarkers; ++i) {
        auto *marker = pdmvToolkitField<SgAxeMarker>(displayTable(), statistic[i].field, "SgAxeMarker");
        m_statisticPositions[i] = marker ? m_statisticsMarkers->addExistingMarker(marker, statistic[i].kind, false) : -1;
    }
    const char *outliers[] = {"lowerOutliersMarker", "upperOutliersMarker"};
    for (int side = 0; side < 2; ++side) {
        auto *marker = pdmvToolkitField<SgAxeMarker>(displayTable(), outliers[side], "SgAxeMarker");
        m_outlierPositions[side] =
            marker ? m_verticalMarkers->addExistingMarker(
                         marker, side == 0 ? PdmvAxeMarkerList::FromMinimum : PdmvAxeMarkerList::ToMaximum, false)
                   : -1;
        if (marker)
            marker->setLevel(-100);
    }
}

QList<SgArea *> PdmvStatsDisplay::areas() const
{
    return {m_titleArea, m_subtitleArea, m_plotArea, m_vAxeArea, m_hAxeArea};
}

QList<PdmvAxeMarkerList *> PdmvStatsDisplay::markerLists() const
{
    return {m_verticalMarkers.get(), m_horizontalMarkers.get(), m_statisticsMarkers.get()};
}

void PdmvStatsDisplay::refreshTitles()
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::refreshTitles");
    const bool titleShown = !m_title.isEmpty();
    const bool subtitleShown = !m_subtitle.isEmpty();
    if (m_titleArea) {
        m_titleArea->setText(m_title.toStdString());
        m_titleArea->setVisible(titleShown);
    }
    if (m_subtitleArea) {
        m_subtitleArea->setText(m_subtitle.toStdString());
        m_subtitleArea->setVisible(subtitleShown);
    }
    double middle = -1.0, low = 0.0, high = 0.0;
    if (titleShown && subtitleShown) {
        middle = 0.6, low = -12.0, high = -22.0;
    } else if (titleShown) {
        middle = 1.0, low = -7.2, high = -13.2;
    } else if (subtitleShown) {
        middle = 0.0, low = -4.8, high = -8.8;
    }
    if (m_titleMiddle && middle >= 0.0)
        m_titleMiddle->setOffset(middle);
    if (m_titleBottom)
        m_titleBottom->setPos(low, high, 100, 200, MM);
    if (m_hAxeTitleArea)
        m_hAxeTitleArea->setText(m_hAxeTitle.toStdString());
    if (m_vAxeTitleArea)
        m_vAxeTitleArea->setText(m_vAxeTitle.toStdString());
}

void PdmvStatsDisplay::resetTitles()
{
    refreshTitles();
    redraw(true);
}

void PdmvStatsDisplay::reset()
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::reset");
    refreshTitles();
    refreshSeriesData();
    redraw(true);
}

void PdmvStatsDisplay::redraw(bool relayout)
{
    if (!host())
        return;
    if (relayout)
        host()->relayout();
    host()->refresh(true);
}

int PdmvStatsDisplay::consideredCount() const
{
    if (!m_statistics || m_statistics->firstRow() < 0)
        return 0;
    return int(m_statistics->value(PdmxuCurveStatistics::NumConsideredPoints, false));
}

void PdmvStatsDisplay::updateUnits() const
{
    *m_displayUnit = m_statistics ? Unit(m_statistics->unitName()) : Unit();
    *m_curveUnit = statsCurveUnit(m_statistics.get());
}

// A width is a difference: a unit with an offset (degC to degF) scales it without the offset.
double PdmvStatsDisplay::toCurveUnit(double value, bool difference) const
{
    const double converted = statsConvert(value, *m_displayUnit, *m_curveUnit);
    return difference ? converted - statsConvert(0.0, *m_displayUnit, *m_curveUnit) : converted;
}

double PdmvStatsDisplay::toDisplayUnit(double value, bool difference) const
{
    const double converted = statsConvert(value, *m_curveUnit, *m_displayUnit);
    return difference ? converted - statsConvert(0.0, *m_curveUnit, *m_displayUnit) : converted;
}

bool PdmvStatsDisplay::completeBinning(int numBars, double width, bool startAtMin, double start, double *binStart,
                                       double *binWidth, int *binCount) const
{
    if (consideredCount() <= 0)
        return false;
    updateUnits();
    *binWidth = width == 0.0 ? 0.0 : toCurveUnit(width, true);
    *binStart = startAtMin ? 0.0 : toCurveUnit(start, false);
    *binCount = std::max(0, numBars);
    m_statistics->histogramParameters(startAtMin, *binStart, *binWidth, *binCount, false);
    return true;
}

void PdmvStatsDisplay::setBinning(int numBars, double barWidth, bool startAtMin, double startPos)
{
    m_numBars = std::max(0, numBars);
    m_barWidth = barWidth;
    m_startAtMin = startAtMin;
    m_startPos = startPos;
}

void PdmvStatsDisplay::refreshSeriesData()
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::refreshSeriesData");
    const int n = consideredCount();
    double start = 0.0, width = 0.0;
    int count = 0;
    if (n <= 0 || !completeBinning(m_numBars, m_barWidth, m_startAtMin, m_startPos, &start, &width, &count)) {
        m_dataSrc->setEnabled(false);
        return;
    }
    std::vector<double> x;
    std::vector<int> counts;
    if (count > 0 && width > 0.0)
        m_statistics->histogram(start, width, count, true, x, counts, false);
    if (x.empty() || counts.empty()) {
        m_dataSrc->setEnabled(false);
        return;
    }
    std::vector<double> y(counts.begin(), counts.end());
    x.push_back(toDisplayUnit(start + width * count, false));
    y.push_back(0.0);
    for (double &value : y) {
        if (value == 0.0)
            value = kNoValue;
        else if (m_normalized)
            value /= n;
    }
    *m_x = std::move(x);
    *m_y = std::move(y);
    m_dataSrc->setEnabled(true);
    m_dataSrc->dataChanged();
    if (m_autoLimits)
        applyAutoLimits();
    using S = PdmxuCurveStatistics;
    const double mean = m_statistics->value(S::Mean, true);
    const double s = m_statistics->value(S::StdDeviation, true);
    const double median = m_statistics->value(S::Median, true);
    const double values[kStatisticMarkers][2] = {
        {mean, mean},
        {median, median},
        {mean - s, mean + s},
        {mean - 2 * s, mean + 2 * s},
        {mean - 3 * s, mean + 3 * s},
        {m_statistics->value(S::Quartile1, true), m_statistics->value(S::Quartile3, true)},
        {m_statistics->value(S::Percentile5, true), m_statistics->value(S::Percentile95, true)},
        {m_statistics->value(S::Percentile1, true), m_statistics->value(S::Percentile99, true)}};
    for (int i = 0; i < kStatisticMarkers; ++i)
        if (m_statisticPositions[i] >= 0)
            m_statisticsMarkers->setMarkerValues(m_statisticPositions[i], values[i][0], values[i][1]);
    double limit = 0.0;
    for (int side = 0; side < 2; ++side) {
        const int position = m_outlierPositions[side];
        if (position < 0)
            continue;
        const bool found = side == 0 ? m_statistics->vectorStatistics().lowOutlierLimit(limit)
                                     : m_statistics->vectorStatistics().highOutlierLimit(limit);
        if (found) {
            const double value = toDisplayUnit(limit, false);
            m_verticalMarkers->setMarkerValues(position, value, value);
        }
        m_verticalMarkers->setVisible(position, found);
        m_verticalMarkers->setInLegend(position, found);
    }
}

void PdmvStatsDisplay::applyAutoLimits()
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::applyAutoLimits");
    if (m_vAxe)
        m_vAxe->setAutoMode(true);
    const double lo = m_statistics->value(PdmxuCurveStatistics::Percentile1, true);
    const double hi = m_statistics->value(PdmxuCurveStatistics::Percentile99, true);
    double lower = lo, upper = hi;
    if (lo == hi) {
        if (lo == 0.0) {
            lower = -0.1;
            upper = 0.1;
        } else {
            // With magnitudes, so that a negative value does not give a maximum below the minimum
            // (which the axis reads as inverted); for a positive value these are 0.95 v and 1.0475 v.
            lower = lo - 0.05 * std::fabs(lo);
            upper = hi + 0.05 * std::fabs(lower);
        }
    }
    if (m_hAxe)
        m_hAxe->setLimits(lower, upper, false);
}

void PdmvStatsDisplay::normalize()
{
    const double n = double(unsigned(consideredCount()));
    for (double &value : *m_y)
        if (value != kNoValue)
            value /= n;
}

void PdmvStatsDisplay::unnormalize()
{
    const double n = double(unsigned(consideredCount()));
    for (double &value : *m_y)
        if (value != kNoValue)
            value *= n;
}

void PdmvStatsDisplay::setNormalizedHistogram(bool on)
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::setNormalizedHistogram");
    if (consideredCount() <= 0 || on == m_normalized)
        return;
    m_normalized = on;
    if (on)
        normalize();
    else
        unnormalize();
    m_dataSrc->dataChanged();
    redraw(false);
}

void PdmvStatsDisplay::setShowStats(bool on)
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::setShowStats");
    if (m_topStats)
        m_topStats->setPos(on ? 6 : 0, on ? 10 : 0, 100, 200, MM);
    if (m_bottomStats)
        m_bottomStats->setPos(on ? 20 : 14.4, on ? 25 : 18.6, 100, 200, MM);
    if (m_legendTop)
        m_legendTop->setPos(on ? 6 : 0, on ? 9 : 0, 1, 2, MM);
    if (m_legendArea)
        m_legendArea->setVisible(on);
    redraw(true);
}

bool PdmvStatsDisplay::statsVisible() const
{
    return m_legendArea && m_legendArea->visible();
}

void PdmvStatsDisplay::binLimits(int numBars, double width, bool startAtMin, double start, QString *startText,
                                 QString *endText, QString *numBarsText, QString *widthText) const
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::binLimits");
    double binStart = 0.0, binWidth = 0.0;
    int count = 0;
    if (!completeBinning(numBars, width, startAtMin, start, &binStart, &binWidth, &count))
        count = 0;
    updateUnits();
    const double shownStart = toDisplayUnit(binStart, false);
    const double shownWidth = toDisplayUnit(binWidth, true);
    const Unit unit(m_statistics ? m_statistics->unitName() : QString());
    const PdmSharedCurve curve = m_statistics ? m_statistics->curve() : PdmSharedCurve();
    const int dimension = m_statistics ? m_statistics->dimension() : 0;
    const QString suffix = QLatin1Char(' ') + unit.symbol();
    const auto text = [&](double value) {
        return PdmStyleUtils::formatCurveValue(value, unit, curve, dimension) + suffix;
    };
    if (startText)
        *startText = text(shownStart);
    if (endText)
        *endText = text(toDisplayUnit(binStart + count * binWidth, false));
    if (widthText)
        *widthText = text(shownWidth);
    if (numBarsText)
        *numBarsText = QString::number(count);
}

void PdmvStatsDisplay::axeLimitsChanged()
{
    m_autoLimits = false;
}

void PdmvStatsDisplay::saveState(const QString &prefix, QVariantMap &map) const
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::saveState");
    map.insert(prefix + QStringLiteral("Normalized"), m_normalized);
    map.insert(prefix + QStringLiteral("ShowStats"), statsVisible());
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (graphic && graphic->style())
        map.insert(prefix + QStringLiteral("GraphStyle"), sgStyleToLua(graphic->style(), 255));
    if (m_plotArea)
        map.insert(prefix + QStringLiteral("PlotStyle"), sgStyleToLua(m_plotArea->style(), 255));
    if (m_series)
        map.insert(prefix + QStringLiteral("Style"), sgStyleToLua(m_series->style(), 255));
    saveSgAxeState(m_vAxeController, prefix + QStringLiteral("YAxe_"), m_autoLimits, map);
    saveSgAxeState(m_hAxeController, prefix + QStringLiteral("XAxe_"), m_autoLimits, map);
    saveSgAreaState(m_vAxeTitleArea, prefix + QStringLiteral("YAxeFont_"), map);
    saveSgAreaState(m_hAxeTitleArea, prefix + QStringLiteral("XAxeFont_"), map);
    saveSgAreaState(m_titleArea, prefix + QStringLiteral("TitleFont_"), map);
    saveSgAreaState(m_subtitleArea, prefix + QStringLiteral("SubTitleFont_"), map);
    saveGridState(m_gridY, prefix + QStringLiteral("HGrid"), map);
    saveGridState(m_gridX, prefix + QStringLiteral("VGrid"), map);
    map.insert(prefix + QStringLiteral("NumBars"), m_numBars);
    map.insert(prefix + QStringLiteral("BarWidth"), m_barWidth);
    map.insert(prefix + QStringLiteral("StartAtMin"), m_startAtMin);
    map.insert(prefix + QStringLiteral("StartPos"), m_startPos);
    m_verticalMarkers->saveState(prefix + QStringLiteral("hAxeMarker"), map);
    m_horizontalMarkers->saveState(prefix + QStringLiteral("vAxeMarker"), map);
    m_statisticsMarkers->saveState(prefix + QStringLiteral("sAxeMarker"), map);
}

void PdmvStatsDisplay::restoreState(const QString &prefix, const QVariantMap &saved)
{
    CALL_STACK_SCOPE("PdmvStatsDisplay::restoreState");
    QVariantMap map = saved;
    const auto key = [&prefix](const char *name) { return prefix + QLatin1String(name); };
    if (map.value(key("Normalized")).toBool())
        setNormalizedHistogram(true);
    if (map.contains(key("ShowStats")) && !map.value(key("ShowStats")).toBool())
        setShowStats(false);
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (graphic)
        restoreSgStyle(graphic->style(), 7, key("GraphStyle"), map);
    if (m_plotArea)
        restoreSgStyle(m_plotArea->style(), 7, key("PlotStyle"), map);
    if (restoreSgAxeState(m_vAxeController, key("YAxe_"), map))
        m_autoLimits = false;
    if (restoreSgAxeState(m_hAxeController, key("XAxe_"), map))
        m_autoLimits = false;
    restoreSgAreaState(m_vAxeTitleArea, key("YAxeFont_"), map);
    restoreSgAreaState(m_hAxeTitleArea, key("XAxeFont_"), map);
    restoreSgAreaState(m_titleArea, key("TitleFont_"), map);
    restoreSgAreaState(m_subtitleArea, key("SubTitleFont_"), map);
    if (m_series)
        restoreSgStyle(m_series->style(), 7, key("Style"), map);
    restoreGridState(m_gridY, key("HGrid"), map);
    restoreGridState(m_gridX, key("VGrid"), map);
    if (map.contains(key("NumBars"))) {
        // Numbers from a file: a count that sizes the bars is capped, widths must be finite.
        const int bars = qBound(0, map.value(key("NumBars")).toInt(), kMaxBars);
        double width = map.value(key("BarWidth")).toDouble();
        double start = map.value(key("StartPos")).toDouble();
        if (!std::isfinite(width) || width < 0.0)
            width = 0.0;
        if (!std::isfinite(start))
            start = 0.0;
        setBinning(bars, width, map.value(key("StartAtMin"), true).toBool(), start);
    }
    m_verticalMarkers->restoreState(key("hAxeMarker"), map);
    m_horizontalMarkers->restoreState(key("vAxeMarker"), map);
    m_statisticsMarkers->restoreState(key("sAxeMarker"), map);
}
