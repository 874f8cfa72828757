/*
 * Draws curve statistics as horizontal box plots: values run along the horizontal axis and each
 * entry of the list takes one whole-number row on the vertical axis. The constructor finds its
 * drawing objects in the Lua display table and calls build(), which settles on one unit, works out
 * what the entries have in common and creates the polygons and marks; reset() swaps the input and
 * builds again. Each kind of series keeps one slot per box, nullptr where there is nothing to
 * draw, and removal relies on that. Title templates outlive a build, while saveState() and
 * restoreState() share one set of map keys.
 */
#include "pdmvBoxplotDisplay.h"

#include "pdmvAxeMarkerList.h"
#include "pdmvChartState.h"
#include "pdmvChartTipTasks.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvGraphic.h"
#include "pdmvSavedTaskZoom.h"
#include "pdmvTaskManagerBase.h"
#include "pdmvToolkitLua.h"

#include "callStack.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmWell.h"
#include "pdmxuCurveStatistics.h"
#include "pdmxuLabelTemplates.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeController.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgFixedLabelScale.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgGuideline.h"
#include "sgLegendArea.h"
#include "sgLegendGuideline.h"
#include "sgLineSeries.h"
#include "sgLineSeriesLegendItem.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgPointSeries.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "sgTextArea.h"
#include "sgVectorDataSrc.h"
#include "unit.h"

namespace {

// Here x holds values and y holds rows, paired point by point, so both vectors need the same
// length. The strokes (median and whiskers) pass open as true, the box passes false.
SgPolygon *boxplotPolygon(const char *name, const std::vector<double> &x, const std::vector<double> &y, bool open)
{
    auto *source = new SgPolygonDataSrc(name, x, "", y, "");
    source->setOpen(open);
    return new SgPolygon(name, source, true, false);
}

// Pairs each value with the same row: values {2, 9} with y 3.0 give the points (2, 3) and (9, 3).
SgPointSeries *boxplotMarks(const char *name, const std::vector<double> &values, double y, int mark)
{
    auto *xs = new std::vector<double>(values);
    auto *ys = new std::vector<double>(values.size(), y);
    auto *source = new SgVectorDataSrc(name, xs, "", ys, "", true, true, false, 0.0, false);
    auto *series = new SgPointSeries(name, source, true);
    if (SgMarkStyle *style = series->markerStyle()) {
        style->setType(mark);
        style->setSize(PdmvBoxplotDisplay::kMarkSize, MM);
    }
    return series;
}

} // namespace

PdmvBoxplotDisplay::PdmvBoxplotDisplay(PdmvGraphic *host, LuaRef *displayTable, const QList<Statistics> *statistics,
                                       QObject *owner, PdmxuLabelTemplateEvaluator *boxLabels,
                                       PdmxuLabelTemplateEvaluator *titles, PdmLayerManager *layerManager)
    : PdmvDisplay(host, displayTable, owner), m_statistics(statistics),
      m_boxLabels(boxLabels), m_titles(titles), m_layerManager(layerManager), m_unit(std::make_unique<Unit>())
{
    CALL_STACK_SCOPE("PdmvBoxplotDisplay::PdmvBoxplotDisplay");
    m_actionsController = new PdmvDefaultActionsController(host, this);
    // One template per title kind, indexed by the kind itself. The list has to be filled before
    // build(), which applies two of its entries.
    m_titleTemplates = QStringList(3, QStringLiteral("%default%"));
    LuaRef *table = displayTable;
    m_vAxe = pdmvToolkitField<SgAxe>(table, "vAxe", "SgAxe");
    m_hAxe = pdmvToolkitField<SgAxe>(table, "hAxe", "SgAxe");
    m_titleArea = pdmvToolkitField<SgTextArea>(table, "TitleArea", "SgTextArea");
    m_subtitleArea = pdmvToolkitField<SgTextArea>(table, "SubTitleArea", "SgTextArea");
    m_vAxeTitleArea = pdmvToolkitField<SgTextArea>(table, "vAxeTitleArea", "SgTextArea");
    m_plotArea = pdmvToolkitField<SgPlotArea>(table, "plotArea", "SgPlotArea");
    // build() uses the plot area, both axes and the title areas, so those lookups come first. The
    // axis areas, controllers and grids looked up below play no part in it.
    build();
    m_vAxeArea = pdmvToolkitField<SgAxeArea>(table, "vAxeArea", "SgAxeArea");
    m_hAxeArea = pdmvToolkitField<SgAxeArea>(table, "hAxeArea", "SgAxeArea");
    m_vAxeController = pdmvToolkitField<SgAxeController>(table, "vAxeController", "SgAxeController");
    m_hAxeController = pdmvToolkitField<SgAxeController>(table, "hAxeController", "SgAxeController");
    m_gridX = pdmvToolkitField<SgGrid>(table, "gridX", "SgGrid");
    m_gridY = pdmvToolkitField<SgGrid>(table, "gridY", "SgGrid");
    // Takes the plot area and the horizontal axis found above. saveState() and restoreState() use
    // this list without a null check, so it must exist from construction on.
    m_horizontalMarkers =
        std::make_unique<PdmvAxeMarkerList>(tr("Marcadores Horizontais"), m_plotArea, m_hAxe, nullptr, kMarkerLevel);
    // The grids, when shown, stay under the boxes.
    for (SgGrid *grid : {m_gridY, m_gridX})
        if (grid) {
            grid->setVisible(false);
            grid->setLevel(kBoxLevel - 1);
        }
}

PdmvBoxplotDisplay::~PdmvBoxplotDisplay()
{
    CALL_STACK_SCOPE("PdmvBoxplotDisplay::~PdmvBoxplotDisplay");
    delete m_actionsController;
    m_horizontalMarkers.reset();
    removeBoxes();
    // The legend's items point at the two sample series: they go first.
    if (m_legendArea)
        m_legendArea->clearItems();
    for (auto &series : m_legendSeries)
        series.reset();
    m_legendSource.reset();
}

const Unit &PdmvBoxplotDisplay::commonUnit() const
{
    return *m_unit;
}

// Gives nullptr for a kind or box out of range, and also for a valid box that has no series of
// that kind, such as one without outliers. The pointer is good until the next build with
// removeBoxes(), which deletes the series.
SgSeries *PdmvBoxplotDisplay::series(int kind, int box) const
{
    if (kind < 0 || kind >= SeriesKinds || box < 0 || box >= int(m_series[kind].size()))
        return nullptr;
    return m_series[kind][size_t(box)];
}

void PdmvBoxplotDisplay::initTasks()
{
    CALL_STACK_SCOPE("PdmvBoxplotDisplay::initTasks");
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(graphic ? graphic->taskManager() : nullptr);
    if (!tasks)
        return;
    // The zoom task is given both axis controllers, so this runs after the constructor has looked
    // them up. A graphic whose task manager is of another type gets no tasks at all.
    tasks->setTask(3, new PdmvSavedTaskZoom(host(), m_hAxeController, m_vAxeController));
    m_actionsController->setTaskManager(tasks);
    m_actionsController->createMainActions({3, 6, 4, 9}, false, false);
    // The tip task goes into slot 1 before that same number is passed to setInteraction().
    tasks->setTask(1, new PdmvTaskBoxplotTip(graphic, graphic->painter()));
    tasks->setInteraction(1);
}

// Keeps the pointer to the caller's list, not a copy, so the list must stay valid for as long as
// this display may build from it. Both members are set before build(), which reads them.
void PdmvBoxplotDisplay::reset(const QList<Statistics> *statistics, PdmxuLabelTemplateEvaluator *boxLabels)
{
    CALL_STACK_SCOPE("PdmvBoxplotDisplay::reset");
    m_boxLabels = boxLabels;
    m_statistics = statistics;
    build();
}

void PdmvBoxplotDisplay::removeBoxes()
{
    // One index serves all kinds, which holds because addSeries() and the short-data branch of
    // build() give each kind a slot for each box. The lists are emptied after the loop, so the
    // indices stay valid while it runs.
    for (int box = boxCount() - 1; box >= 0; --box)
        for (auto &list : m_series) {
            SgSeries *series = list[size_t(box)];
            // A series leaves the plot area before it is deleted, otherwise the area would be left
            // with a dangling pointer.
            if (series && m_plotArea)
                m_plotArea->removeSeries(series, m_vAxe);
            delete series;
        }
    for (auto &list : m_series)
        list.clear();
    m_labels.clear();
}

void PdmvBoxplotDisplay::addSeries(int kind, SgSeries *series)
{
    // Under the markers: a box's white fill hid a marker line across it.
    if (series)
        series->setLevel(kBoxLevel);
    if (series && m_plotArea)
        m_plotArea->addSeries(series, m_vAxe, false);
    // A null series is stored too: the slot keeps the index equal to the box number in this kind.
    m_series[kind].push_back(series);
}

void PdmvBoxplotDisplay::build()
{
    CALL_STACK_SCOPE("PdmvBoxplotDisplay::build");
    // Without input the boxes and the axis labels are cleared and the rest is skipped: titles,
    // legend, unit and saved limits keep their former values.
    if (!m_statistics || m_statistics->isEmpty()) {
        removeBoxes();
        if (m_labelScale)
            m_labelScale->setLabels({});
        return;
    }
    LuaRef *table = displayTable();
    auto *left = pdmvToolkitField<SgGuideline>(table, "glv_left_legend", "SgGuideline");
    auto *right = pdmvToolkitField<SgGuideline>(table, "glv_right_legend", "SgGuideline");
    auto *bottom = pdmvToolkitField<SgLegendGuideline>(table, "glh_bottom_legend", "SgLegendGuideline");
    auto *top = pdmvToolkitField<SgGuideline>(table, "glh_top_legend", "SgGuideline");
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    // Created once, and just when the graphic and all four guidelines are there. Later builds
    // reuse the area, which is why its items are cleared before being added again.
    if (!m_legendArea && graphic && left && right && bottom && top)
        m_legendArea = new SgLegendArea(graphic, "boxplotLegendArea", left, right, bottom, top, 0, 1);
    if (m_legendArea) {
        m_legendArea->clearItems();
        if (m_legendArea->style() && m_legendArea->style()->pen())
            m_legendArea->style()->pen()->setLineStyle(LS_CONTINUOUS);
        m_legendArea->setNameExt("Boxplot Legend");
        m_legendArea->setItemLimit(1);
        // Both sample series share one dummy point at (0, 0). They are not added to the plot area;
        // they give the legend items a mark to show, and so their line is switched off.
        if (!m_legendSource) {
            m_legendSource = std::make_unique<SgVectorDataSrc>("BoxplotLegend", new std::vector<double>(1, 0.0), "",
                                                               new std::vector<double>(1, 0.0), "", true, true,
                                                               false, 0.0, false);
            const char *names[] = {"Outliers", "Extremes"};
            // The legend shows the names in the user's language; the series keep theirs.
            const QString shown[] = {tr("Outliers"), tr("Extremos")};
            const int marks[] = {kOutlierMark, kExtremeMark};
            for (int k = 0; k < 2; ++k) {
                m_legendSeries[k] = std::make_unique<SgLineSeries>(names[k], m_legendSource.get());
                m_legendSeries[k]->setNameExt(shown[k].toStdString());
                if (SgMarkStyle *mark = m_legendSeries[k]->markerStyle()) {
                    mark->setType(marks[k]);
                    mark->setSize(kMarkSize, MM);
                }
                if (m_legendSeries[k]->style() && m_legendSeries[k]->style()->pen())
                    m_legendSeries[k]->style()->pen()->setLineStyle(LS_NOLINE);
            }
        }
        for (auto &series : m_legendSeries)
            m_legendArea->addItem(new SgLineSeriesLegendItem(series.get()));
        bottom->addArea(m_legendArea);
    }
    if (m_vAxeTitleArea)
        m_vAxeTitleArea->setText(expandTitle(QString(), ValueAxisTitle).toStdString());
    if (m_titleArea)
        m_titleArea->setText(expandTitle(QString(), Title).toStdString());
    // addSeries() appends, so the old slots must be gone first or box 0 of the new list would not
    // land at index 0.
    removeBoxes();
    // One unit for every box: the first statistics' display unit that names a known unit.
    *m_unit = Unit(m_statistics->first()->unitName());
    // The first entry's unit stays as the fallback when no entry has a known one. With units
    // unknown, m and ft in that order, the loop stops at m.
    for (const Statistics &statistics : *m_statistics) {
        const Unit unit(statistics->unitName());
        if (unit.isKnown()) {
            *m_unit = unit;
            break;
        }
    }
    auto *scale = new SgFixedLabelScale(std::vector<std::string>());
    // Fills m_commonText and m_boxLabelTemplate, which the titles and the box labels below expand,
    // so it has to run before them.
    commonPart();
    applyTitle(ValueAxisTitle);
    applyTitle(Title);
    std::vector<std::string> labels;
    for (int i = 0; i < m_statistics->size(); ++i) {
        const Statistics &statistics = m_statistics->at(i);
        // The common unit is set before the label and the box numbers are requested, so that all
        // rows can share one value axis. It changes the statistics object itself, not a local
        // copy.
        statistics->setCurveUnit(*m_unit, false);
        const QString label =
            m_boxLabels ? m_boxLabels->expandLabel(m_boxLabelTemplate, i, -1, *m_unit) : QString();
        m_labels << label;
        labels.push_back(label.toStdString());
        std::vector<double> box, outliers, extremes;
        statistics->boxplot(true, box, outliers, extremes, false);
        // A box needs five numbers. With fewer, the label has already been added and each kind
        // gets a nullptr, so row, label and index still agree for the boxes that follow.
        if (box.size() < 5) {
            for (int kind = 0; kind < SeriesKinds; ++kind)
                m_series[kind].push_back(nullptr);
            continue;
        }
        // The order is lower whisker end, first quartile, median, third quartile, higher whisker
        // end.
        const double w1 = box[0], q1 = box[1], m = box[2], q3 = box[3], w2 = box[4];
        // Box i is centred on row i + 1 and is 0.6 high: box 0 spans 0.7 to 1.3 and box 1 spans
        // 1.7 to 2.3, which leaves a gap of 0.4 between neighbours.
        const double low = i + 0.7, mid = i + 1.0, high = i + 1.3;
        // Goes round the corners (q1, low), (q1, high), (q3, high), (q3, low) and repeats the
        // first one to close the outline.
        SgPolygon *quartiers = boxplotPolygon("Quartiers", {q1, q1, q3, q3, q1}, {low, high, high, low, low}, false);
        SgStyle *style = quartiers->style();
        const QString layerKey = statistics->topName();
        const PdmSharedLayer layer = m_layerManager && !layerKey.isEmpty() ? m_layerManager->layer(layerKey)
                                                                          : PdmSharedLayer();
        const PdmSharedSgStyle layerStyle = layer ? layer->style() : PdmSharedSgStyle();
        // The style of the layer named by the statistics wins. Without a layer manager, a key, a
        // layer or a layer style, the box gets a grey outline and a solid white fill.
        if (layerStyle && style) {
            style->update(layerStyle.get(), true);
        } else if (style) {
            if (style->pen())
                style->pen()->setColor(SgColor(128, 128, 128));
            if (style->brush()) {
                style->brush()->setFillStyle(FS_SOLID);
                style->brush()->setFgColor(SgColor(255, 255, 255));
            }
        }
        addSeries(Boxes, quartiers);
        addSeries(Medians, boxplotPolygon("Median", {m, m, m}, {low, mid, high}, true));
        // One stroke draws cap and stem: along the cap from low to high, back to its middle, then
        // along mid to the box edge. For w1 = 2 and q1 = 5 in box 0 the points are (2, 0.7), (2,
        // 1.3), (2, 1.0), (5, 1.0).
        addSeries(LowerWhiskers, boxplotPolygon("LowerWhisker", {w1, w1, w1, q1}, {low, high, mid, mid}, true));
        addSeries(HigherWhiskers, boxplotPolygon("HigherWhisker", {w2, w2, w2, q3}, {low, high, mid, mid}, true));
        addSeries(Outliers, outliers.empty() ? nullptr : boxplotMarks("Outliers", outliers, mid, kOutlierMark));
        addSeries(Extremes, extremes.empty() ? nullptr : boxplotMarks("Extremes", extremes, mid, kExtremeMark));
    }
    scale->setLabels(labels);
    if (m_vAxe) {
        m_vAxe->setMultiLine(true);
        // Rows run from 1 to the number of entries, so these limits leave room on both sides:
        // three boxes give 0 to 4, with the outer edges at 0.7 and 3.3.
        m_vAxe->setLimits(0, m_statistics->size() + 1);
        m_vAxe->setScale(scale);
        m_labelScale = scale;
        m_vAxe->setTextSize(12, 6);
        // Slots 2 and 3 hold the vertical limits, 0 and 1 the horizontal ones. The vertical pair
        // is read back after setLimits(), so it reflects this build.
        m_vAxe->limits(&m_savedLimits[2], &m_savedLimits[3]);
    } else {
        // No axis took the scale, so it is released here and m_labelScale is left alone.
        delete scale;
    }
    if (m_hAxe)
        m_hAxe->limits(&m_savedLimits[0], &m_savedLimits[1]);
    if (host())
        host()->refresh(true);
}

QString PdmvBoxplotDisplay::commonPart()
{
    CALL_STACK_SCOPE("PdmvBoxplotDisplay::commonPart");
    const QList<Statistics> *list = m_statistics;
    if (!list || list->isEmpty()) {
        m_commonText.clear();
        m_boxLabelTemplate = QStringLiteral("%well%{\n}%group%{\n}%curve%{\n}%dim%{\n}%interval_f%");
        return m_commonText;
    }
    const Statistics &first = list->first();
    // Each entry is compared with the first, so a list of one shares everything and is titled by
    // its curve, if it has one.
    bool sameWell = true, sameGroup = true, sameCurve = true;
    for (const Statistics &statistics : *list) {
        sameWell = sameWell && statistics->well() == first->well();
        sameGroup = sameGroup && statistics->curveGroup() == first->curveGroup();
        sameCurve = sameCurve && statistics->curve() == first->curve();
    }
    // The narrowest shared level wins, and the labels carry just the levels below it. Two curves
    // of one group give the group's name as common text and labels that start with the curve. A
    // shared but null curve or group does not count and falls through to the next level.
    if (sameCurve && first->curve()) {
        m_commonText = first->curve()->name();
        m_boxLabelTemplate = QStringLiteral("%dim%{\n}%interval_f%");
    } else if (sameGroup && first->curveGroup()) {
        m_commonText = first->curveGroup()->name();
        m_boxLabelTemplate = QStringLiteral("%curve%{\n}%dim%{\n}%interval_f%");
    } else if (sameWell && first->well()) {
        m_commonText = first->well()->name();
        m_boxLabelTemplate = QStringLiteral("%group%{\n}%curve%{\n}%dim%{\n}%interval_f%");
    } else {
        m_commonText.clear();
        m_boxLabelTemplate = QStringLiteral("%well%{\n}%group%{\n}%curve%{\n}%dim%{\n}%interval_f%");
    }
    return m_commonText;
}

// Works in two passes: %default% is replaced according to the kind, then the remaining
// placeholders are expanded. For the value axis the first pass yields %unit%, which the second
// turns into the unit, so the order matters.
QString PdmvBoxplotDisplay::expandTitle(QString text, int kind)
{
    const QString placeholder = QStringLiteral("%default%");
    if (kind == Title)
        text.replace(placeholder, m_commonText, Qt::CaseInsensitive);
    else if (kind == Subtitle)
        text.replace(placeholder, QString(), Qt::CaseInsensitive);
    else
        text.replace(placeholder, QStringLiteral("%unit%"), Qt::CaseInsensitive);
    if (m_titles)
        return m_titles->expandLabel(text, 0, -1, *m_unit);
    // Without an evaluator %unit% is the one placeholder still handled: with a unit whose symbol
    // is m, "Depth (%UNIT%)" becomes "Depth (m)".
    return text.replace(QStringLiteral("%unit%"), m_unit->symbol(), Qt::CaseInsensitive);
}

void PdmvBoxplotDisplay::applyTitle(int kind)
{
    // Any kind other than Title and Subtitle selects the value axis title here; the range check
    // below then stops kinds that have no template.
    SgTextArea *area = kind == Title ? m_titleArea : kind == Subtitle ? m_subtitleArea : m_vAxeTitleArea;
    if (area && kind >= 0 && kind < m_titleTemplates.size())
        area->setText(expandTitle(m_titleTemplates.at(kind), kind).toStdString());
}

void PdmvBoxplotDisplay::setTitleTemplate(int kind, const QString &text)
{
    if (kind < 0 || kind >= m_titleTemplates.size())
        return;
    // The template is stored even when its text area is absent. For the subtitle this is the way a
    // template reaches the screen, as build() applies just the other two.
    m_titleTemplates[kind] = text;
    applyTitle(kind);
}

void PdmvBoxplotDisplay::saveState(QVariantMap &map) const
{
    CALL_STACK_SCOPE("PdmvBoxplotDisplay::saveState");
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (graphic && graphic->style())
        map.insert(QStringLiteral("boxplot_GraphStyle"), sgStyleToLua(graphic->style(), 255));
    if (m_plotArea)
        map.insert(QStringLiteral("boxplot_PlotStyle"), sgStyleToLua(m_plotArea->style(), 255));
    // Key names follow the screen, not the members: the vertical controller is stored as YAxe_,
    // but the value axis title, held in m_vAxeTitleArea, is stored as XAxe because values run
    // horizontally. restoreState() has to use the same pairing.
    saveSgAxeState(m_vAxeController, QStringLiteral("YAxe_"), false, map);
    saveSgAxeState(m_hAxeController, QStringLiteral("XAxe_"), false, map);
    saveGridState(m_gridX, QStringLiteral("HGrid"), map);
    saveGridState(m_gridY, QStringLiteral("VGrid"), map);
    saveSgAreaState(m_vAxeTitleArea, QStringLiteral("XAxeFont"), map);
    if (m_vAxeTitleArea)
        map.insert(QStringLiteral("XAxeTitle"), QString::fromStdString(m_vAxeTitleArea->text()));
    saveSgAreaState(m_titleArea, QStringLiteral("titleFont"), map);
    saveSgAreaState(m_subtitleArea, QStringLiteral("subtitleFont"), map);
    if (m_subtitleArea)
        map.insert(QStringLiteral("subtitle"), QString::fromStdString(m_subtitleArea->text()));
    if (m_titleArea)
        map.insert(QStringLiteral("title"), QString::fromStdString(m_titleArea->text()));
    m_horizontalMarkers->saveState(QStringLiteral("vMarkerList"), map);
    // The templates are saved next to the expanded texts above: the texts bring back what was
    // shown, the templates drive later builds.
    for (int i = 0; i < m_titleTemplates.size(); ++i)
        map.insert(QStringLiteral("Title%1").arg(i), m_titleTemplates.at(i));
}

void PdmvBoxplotDisplay::restoreState(const QVariantMap &saved)
{
    CALL_STACK_SCOPE("PdmvBoxplotDisplay::restoreState");
    QVariantMap map = saved;
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (graphic)
        restoreSgStyle(graphic->style(), 7, QStringLiteral("boxplot_GraphStyle"), map);
    if (m_plotArea)
        restoreSgStyle(m_plotArea->style(), 7, QStringLiteral("boxplot_PlotStyle"), map);
    // Two keys must be present before an axis is touched, so a map without them leaves the axis as
    // it is.
    if (map.contains(QStringLiteral("YAxe_showMin")) && map.contains(QStringLiteral("YAxe_mode")))
        restoreSgAxeState(m_vAxeController, QStringLiteral("YAxe_"), map);
    if (map.contains(QStringLiteral("XAxe_showMin")) && map.contains(QStringLiteral("XAxe_mode")))
        restoreSgAxeState(m_hAxeController, QStringLiteral("XAxe_"), map);
    if (map.contains(QStringLiteral("XAxeFontStyle")))
        restoreSgAreaState(m_vAxeTitleArea, QStringLiteral("XAxeFont"), map);
    if (m_vAxeTitleArea) {
        if (map.contains(QStringLiteral("XAxeTitle")))
            m_vAxeTitleArea->setText(map.value(QStringLiteral("XAxeTitle")).toString().toStdString());
        m_vAxeTitleArea->setAngle(0); // the value axis is horizontal: its title reads level
    }
    if (map.contains(QStringLiteral("HGridvisible")))
        restoreGridState(m_gridX, QStringLiteral("HGrid"), map);
    if (map.contains(QStringLiteral("VGridvisible")))
        restoreGridState(m_gridY, QStringLiteral("VGrid"), map);
    // The saved text is shown as it was, without expansion. A later build() replaces it with the
    // expanded template.
    if (m_titleArea && map.contains(QStringLiteral("title")))
        m_titleArea->setText(map.value(QStringLiteral("title")).toString().toStdString());
    if (m_subtitleArea && map.contains(QStringLiteral("subtitle")))
        m_subtitleArea->setText(map.value(QStringLiteral("subtitle")).toString().toStdString());
    if (map.contains(QStringLiteral("titleFontStyle")))
        restoreSgAreaState(m_titleArea, QStringLiteral("titleFont"), map);
    if (map.contains(QStringLiteral("subtitleFontStyle")))
        restoreSgAreaState(m_subtitleArea, QStringLiteral("subtitleFont"), map);
    m_horizontalMarkers->restoreState(QStringLiteral("vMarkerList"), map);
    // Title0 stands for the whole set, as saveState() writes all templates together. They are
    // stored without applyTitle(), so the texts restored above remain on screen for now.
    if (map.contains(QStringLiteral("Title0")))
        for (int i = 0; i < m_titleTemplates.size(); ++i)
            m_titleTemplates[i] = map.value(QStringLiteral("Title%1").arg(i)).toString();
}
