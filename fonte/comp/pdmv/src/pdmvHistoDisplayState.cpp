/*
 * Writes the chart's display settings into a QVariantMap under prefixed keys and applies such a
 * map back to a chart. saveState and restoreState walk the same parts: styles, titles, axes,
 * grids, legends, item visibility and overlays, so a key changed on one side must change on the
 * other. Overlay options go through free functions that take the key prefix as an argument. The
 * typed readers leave their target alone when a value is missing or unusable, which lets partial
 * or damaged states keep current settings. During a restore m_carryingOver stays set until the
 * closing title layout.
 */
#include "pdmvHistoDisplayState.h"

#include "pdmvChartState.h"
#include "pdmvGraphic.h"
#include "pdmvHistoDisplay.h"
#include "pdmvHistoDisplayDataItem.h"
#include "pdmvHistoDisplayLayerFiller.h"
#include "pdmvHistoDisplayOverlayItem.h"
#include "pdmvHistoDisplayReference.h"
#include "pdmvToolkitLua.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeController.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgLegendArea.h"
#include "sgPlotArea.h"
#include "sgStyleText.h"
#include "sgTextArea.h"
#include "sglLitoLegendArea.h"

#include <QColor>
#include <QMetaType>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString kHistoStatePrefix = QStringLiteral("HistoDisplay_");

// Typed reads of a state that arrives with a project: false when the key is missing or its value
// is not of a usable kind, so that the caller keeps what it has.
bool histoStateInt(const QVariantMap &map, const QString &key, int *value)
{
    const auto it = map.constFind(key);
    if (it == map.cend())
        return false;
    bool ok = false;
    // The conversion goes to a local first, so a text such as "abc" leaves the caller's value as
    // it was.
    const int read = it.value().toInt(&ok);
    if (!ok)
        return false;
    *value = read;
    return true;
}

bool histoStateDouble(const QVariantMap &map, const QString &key, double *value)
{
    const auto it = map.constFind(key);
    if (it == map.cend())
        return false;
    bool ok = false;
    const double read = it.value().toDouble(&ok);
    // A text can convert to infinity or NaN with ok still true, so finiteness is tested apart.
    if (!ok || !std::isfinite(read))
        return false;
    *value = read;
    return true;
}

bool histoStateBool(const QVariantMap &map, const QString &key, bool *value)
{
    const auto it = map.constFind(key);
    if (it == map.cend())
        return false;
    const QVariant &v = it.value();
    // QVariant::toBool reports no failure, so the usable types are listed here and the others are
    // refused, a double included.
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        *value = v.toBool();
        return true;
    case QMetaType::QString: {
        // Qt 6 reads any text but "", "0" and "false" as true: only the two words count.
        const QString text = v.toString().trimmed().toLower();
        // After trimming and lowering, " TRUE " counts as true, while the text "1" is refused and
        // the caller keeps its value.
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            return false;
        *value = text == QLatin1String("true");
        return true;
    }
    default:
        return false;
    }
}

bool histoStateColor(const QVariantMap &map, const QString &key, QColor *color)
{
    int rgb = 0;
    // The colour travels as a signed int and the cast to uint gives back the same bits. QColor
    // built from a QRgb ignores the alpha byte, so the result is opaque.
    if (!histoStateInt(map, key, &rgb))
        return false;
    *color = QColor(QRgb(uint(rgb)));
    return true;
}

// rgb() sets the alpha byte to 255, so most stored numbers look negative: it makes pure red
// 0xffff0000, which is -65536 as an int. An overlay's transparency is saved apart, under its alpha
// key.
int histoStateRgb(const QColor &color)
{
    return int(color.rgb());
}

// The shared colour scale of an overlay; the intermediate colour's absence has a key of its own.
void histoSaveColors(QVariantMap &map, const QString &prefix, const PdmvHistoDisplayOverlayItem *item)
{
    const PdmvHistoDisplayColors &colors = item->colors();
    map.insert(prefix + QStringLiteral("minColor"), histoStateRgb(colors.minColor));
    // An invalid colour has no useful number, so black fills the place and hasMidColor tells the
    // restore to disregard it.
    map.insert(prefix + QStringLiteral("midColor"), histoStateRgb(colors.midColor.isValid() ? colors.midColor
                                                                                             : QColor(Qt::black)));
    map.insert(prefix + QStringLiteral("hasMidColor"), colors.midColor.isValid());
    map.insert(prefix + QStringLiteral("maxColor"), histoStateRgb(colors.maxColor));
    map.insert(prefix + QStringLiteral("interpolationType"), colors.trigonometric ? 1 : 0);
}

void histoRestoreColors(const QVariantMap &map, const QString &prefix, PdmvHistoDisplayOverlayItem *item)
{
    // This is a reference, so the reads below write straight into the item's colours and an
    // unreadable key leaves that one colour unchanged.
    PdmvHistoDisplayColors &colors = item->colors();
    histoStateColor(map, prefix + QStringLiteral("minColor"), &colors.minColor);
    histoStateColor(map, prefix + QStringLiteral("maxColor"), &colors.maxColor);
    bool hasMid = true;
    // Only a readable false clears the intermediate colour. When the flag is missing, midColor is
    // still tried, and if that is missing too the current colour stays.
    if (histoStateBool(map, prefix + QStringLiteral("hasMidColor"), &hasMid) && !hasMid)
        colors.midColor = QColor();
    else
        histoStateColor(map, prefix + QStringLiteral("midColor"), &colors.midColor);
    int interpolation = 0;
    // The save writes 1 or 0 here, but any other non-zero number also turns the trigonometric
    // scale on.
    if (histoStateInt(map, prefix + QStringLiteral("interpolationType"), &interpolation))
        colors.trigonometric = interpolation != 0;
}

// A colour component read as a character code: kept below 256, else 0.
int histoStateComponent(const QVariantMap &map, const QString &key)
{
    int value = 0;
    if (!histoStateInt(map, key, &value))
        return 0;
    // One component outside the range would make the whole QColor invalid; with 0 in its place,
    // 300, 20, 10 becomes 0, 20, 10 and the other two survive.
    return value >= 0 && value < 256 ? value : 0;
}

// Custom isolines beyond this are taken as a damaged count.
constexpr int kHistoMaxCustomIsolines = 1000;

} // namespace

void saveIsobandOptions(QVariantMap &map, const QString &prefix, const PdmvHistoDisplayOverlayItem *item)
{
    map.insert(prefix + QStringLiteral("nBands"), item->bandCount());
    histoSaveColors(map, prefix, item);
    map.insert(prefix + QStringLiteral("alpha"), item->alpha());
    // The legend flag is written only while the bands are shown. Saved with hidden bands, a fresh
    // map has no such key, and the restore leaves the legend alone.
    if (item->isobandsVisible())
        map.insert(prefix + QStringLiteral("isobandScaleVisible"), item->isobandsLegendVisible());
}

// The item's isoband visibility must be set before this call, because the legend flag is read only
// for an item whose bands are already shown. The bands are not rebuilt here; restoreState does
// that afterwards.
void restoreIsobandOptions(const QVariantMap &map, const QString &prefix, PdmvHistoDisplayOverlayItem *item)
{
    int count = 0;
    if (histoStateInt(map, prefix + QStringLiteral("nBands"), &count))
        item->setBandCount(count);
    histoRestoreColors(map, prefix, item);
    int alpha = 0;
    if (histoStateInt(map, prefix + QStringLiteral("alpha"), &alpha))
        item->setAlpha(alpha);
    bool legend = true;
    if (item->isobandsVisible() && histoStateBool(map, prefix + QStringLiteral("isobandScaleVisible"), &legend))
        item->setIsobandsLegendVisible(legend);
}

void saveIsolineOptions(QVariantMap &map, const QString &prefix, const PdmvHistoDisplayOverlayItem *item)
{
    const QMap<double, QColor> &colors = item->customColors();
    map.insert(prefix + QStringLiteral("isoCustomSize"), int(colors.size()));
    // This flag tells the restore that the colour and label keys end in the line's index. Without
    // it they are looked up by the line's value.
    map.insert(prefix + QStringLiteral("customKeysByIndex"), true);
    int i = 0;
    // QMap iterates by rising key, so index 0 is the lowest isoline value. A line at 2.5 in first
    // place gives customMark_0 = 2.5, with its colour and label under the same suffix 0.
    for (auto it = colors.cbegin(); it != colors.cend(); ++it, ++i) {
        const QString n = QString::number(i);
        map.insert(prefix + QStringLiteral("customMark_") + n, it.key());
        const QColor c = it.value();
        // An invalid colour is written as 0, 0, 0 and therefore comes back as valid black.
        map.insert(prefix + QStringLiteral("customColor_r_") + n, c.isValid() ? c.red() : 0);
        map.insert(prefix + QStringLiteral("customColor_g_") + n, c.isValid() ? c.green() : 0);
        map.insert(prefix + QStringLiteral("customColor_b_") + n, c.isValid() ? c.blue() : 0);
        map.insert(prefix + QStringLiteral("customLabel_") + n, item->customNames().value(it.key()));
    }
    map.insert(prefix + QStringLiteral("customEnabled"), item->customIsolines());
    map.insert(prefix + QStringLiteral("regEnabled"), item->regularIsolines());
    map.insert(prefix + QStringLiteral("NLines"), item->lineCount());
    histoSaveColors(map, prefix, item);
}

void restoreIsolineOptions(const QVariantMap &map, const QString &prefix, PdmvHistoDisplayOverlayItem *item)
{
    int size = 0;
    // Without a readable count the present custom lines stay. A count of 0 is a real answer and
    // removes them all.
    if (histoStateInt(map, prefix + QStringLiteral("isoCustomSize"), &size)) {
        // A negative count becomes 0, and a huge one cannot keep the loop below running over keys
        // that do not exist.
        size = std::clamp(size, 0, kHistoMaxCustomIsolines);
        bool byIndex = false;
        histoStateBool(map, prefix + QStringLiteral("customKeysByIndex"), &byIndex);
        // The lines are gathered in maps before the item is touched. If two marks hold the same
        // value, the later one replaces the earlier in both maps.
        QMap<double, QColor> colors;
        QMap<double, QString> names;
        for (int i = 0; i < size; ++i) {
            double value = 0.0;
            // An unreadable mark drops only its own line, since the value is what the line is
            // keyed by; the following ones are still read.
            if (!histoStateDouble(map, prefix + QStringLiteral("customMark_%1").arg(i), &value))
                continue;
            // Older states key the colour and label by the value as text.
            const QString n = byIndex ? QString::number(i) : QStringLiteral("%1").arg(value);
            // For a value of 2.5 at index 0 the red component is read from customColor_r_0 when
            // keyed by index, and from customColor_r_2.5 otherwise. A missing component reads as
            // 0.
            colors.insert(value, QColor(histoStateComponent(map, prefix + QStringLiteral("customColor_r_") + n),
                                        histoStateComponent(map, prefix + QStringLiteral("customColor_g_") + n),
                                        histoStateComponent(map, prefix + QStringLiteral("customColor_b_") + n)));
            names.insert(value, map.value(prefix + QStringLiteral("customLabel_") + n).toString());
        }
        // The old lines go only now that the new set is complete, so none of them mix with the
        // restored ones.
        item->clearCustomIsolines();
        for (auto it = colors.cbegin(); it != colors.cend(); ++it)
            item->setCustomIsoline(it.key(), it.value(), names.value(it.key()));
    }
    // The variable is shared by the two reads below. That is harmless because each setter runs
    // only after its own key was read.
    bool on = false;
    if (histoStateBool(map, prefix + QStringLiteral("customEnabled"), &on))
        item->setCustomIsolines(on);
    if (histoStateBool(map, prefix + QStringLiteral("regEnabled"), &on))
        item->setRegularIsolines(on);
    int count = 0;
    if (histoStateInt(map, prefix + QStringLiteral("NLines"), &count))
        item->setLineCount(count);
    histoRestoreColors(map, prefix, item);
}

// The chart's state --------------------------------------------------------------------------

SgAxeArea *PdmvHistoDisplay::axeArea(const char *name) const
{
    // The area is looked up by name at each call and not kept in a member. configAreas drops it
    // when the result is null.
    return pdmvToolkitField<SgAxeArea>(displayTable(), name, "SgAxeArea");
}

SgGrid *PdmvHistoDisplay::grid(const char *name) const
{
    return pdmvToolkitField<SgGrid>(displayTable(), name, "SgGrid");
}

QList<SgArea *> PdmvHistoDisplay::configAreas() const
{
    QList<SgArea *> areas;
    // The casts give the braced list one element type. The resulting order is title, subtitle,
    // plot, vertical axis, horizontal axis, without gaps for absent areas.
    for (SgArea *area : {static_cast<SgArea *>(m_titleArea), static_cast<SgArea *>(m_subtitleArea),
                         static_cast<SgArea *>(m_plotArea), static_cast<SgArea *>(axeArea("vAxeArea")),
                         static_cast<SgArea *>(axeArea("hAxeArea"))}) {
        if (area)
            areas.append(area);
    }
    return areas;
}

void PdmvHistoDisplay::saveState(QVariantMap &map) const
{
    const QString p = kHistoStatePrefix;
    // A chart without a host skips the graphic's style and saves the rest.
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (graphic && graphic->style())
        map.insert(p + QStringLiteral("GraphStyle"), sgStyleToLua(graphic->style(), 255));
    if (m_plotArea && m_plotArea->style())
        map.insert(p + QStringLiteral("PlotStyle"), sgStyleToLua(m_plotArea->style(), 255));
    saveSgAreaState(m_titleArea, p + QStringLiteral("TitleFont_"), map);
    saveSgAreaState(m_subtitleArea, p + QStringLiteral("SubTitleFont_"), map);
    saveSgAxeState(m_vAxeController, p + QStringLiteral("yAxe"), m_axesAtDefault, map);
    saveSgAxeState(m_hAxeController, p + QStringLiteral("xAxe"), m_axesAtDefault, map);
    // Both axis titles must be in the map before the loop below, which compares them with the
    // default titles and blanks those that match.
    saveAxeAreaTitle(axeArea("hAxeArea"), p + QStringLiteral("xAxeText"), map);
    saveAxeAreaTitle(axeArea("vAxeArea"), p + QStringLiteral("yAxeText"), map);
    // A default title is no typed one: saved as none, it is given again in the language of the reopening.
    for (const auto &[key, title] : {std::pair<QString, QString>(p + QStringLiteral("xAxeTextAxeAreaText"), m_hDefaultTitle),
                                     std::pair<QString, QString>(p + QStringLiteral("yAxeTextAxeAreaText"), m_vDefaultTitle)})
        if (!title.isEmpty() && map.value(key).toString() == title)
            map.insert(key, QString());
    saveAxeAreaState(axeArea("hAxeArea"), p + QStringLiteral("xAxeFont"), map);
    saveAxeAreaState(axeArea("vAxeArea"), p + QStringLiteral("yAxeFont"), map);
    if (m_titleArea)
        map.insert(p + QStringLiteral("Title"), QString::fromStdString(m_titleArea->text()));
    if (m_subtitleArea)
        map.insert(p + QStringLiteral("SubTitle"), QString::fromStdString(m_subtitleArea->text()));
    saveGridState(grid("gridX"), p + QStringLiteral("HGrid"), map);
    saveGridState(grid("gridY"), p + QStringLiteral("VGrid"), map);
    if (m_layerLegend)
        map.insert(p + QStringLiteral("layerLegendStatus"), m_layerLegend->visible());
    if (m_lithoLegend)
        map.insert(p + QStringLiteral("lithoLegendStatus"), m_lithoLegend->visible());
    // The key is the same for all layer bases, so the last one with a filler decides the stored
    // style. The restore gives that single style to each base that has a filler.
    for (PdmvHistoDisplayDataItem *item : m_bases) {
        if (item->filler())
            map.insert(p + QStringLiteral("displayDataItem"), item->filler()->fillStyle());
    }
    map.insert(p + QStringLiteral("verticalReference"), m_reference);
    const struct {
        const char *key;
        const QList<PdmvHistoDisplayDataItem *> *list;
    } firsts[] = {{"PdmvHDDT_SeaLevel", &m_seaLevel},
                  {"PdmvHDDT_Bathymetry", &m_bathymetry},
                  {"PdmvHDDT_SeaLevelVar", &m_seaLevelVar}};
    // Only the first item of each list is saved, under a key without a name, and the restore reads
    // it back into the first item. An empty list writes no key.
    for (const auto &entry : firsts) {
        if (!entry.list->isEmpty())
            map.insert(p + QLatin1String(entry.key), entry.list->first()->isVisible());
    }
    // The display name is part of the key. An item renamed after the save no longer finds its
    // entry and keeps its current visibility, and two items with equal names share one entry.
    for (PdmvHistoDisplayDataItem *item : m_bases)
        map.insert(p + QStringLiteral("PdmvHDDT_LayerBase_%1").arg(item->displayName()), item->isVisible());
    for (PdmvHistoDisplayDataItem *item : m_subsidence)
        map.insert(p + QStringLiteral("PdmvHDDT_Subsidence_%1").arg(item->displayName()), item->isVisible());
    for (PdmvHistoDisplayOverlayItem *item : m_isobandOverlays) {
        // The bare key holds the visibility and the options hang below it after an underscore: an
        // overlay named X has PdmvHDOT_Isobands_X and PdmvHDOT_Isobands_X_nBands.
        const QString key = p + QStringLiteral("PdmvHDOT_Isobands_%1").arg(item->name());
        map.insert(key, item->isobandsVisible());
        saveIsobandOptions(map, key + QLatin1Char('_'), item);
    }
    for (PdmvHistoDisplayOverlayItem *item : m_isolineOverlays) {
        const QString key = p + QStringLiteral("PdmvHDOT_Isolines_%1").arg(item->name());
        map.insert(key, item->isolinesVisible());
        saveIsolineOptions(map, key + QLatin1Char('_'), item);
        // As with the isobands, the legend flag is written only for lines that are shown.
        if (item->isolinesVisible())
            map.insert(key + QStringLiteral("_isoLinesScales"), item->isolinesLegendVisible());
    }
}

void PdmvHistoDisplay::restoreState(const QVariantMap &saved)
{
    const QString p = kHistoStatePrefix;
    // A copy is needed because empty axis titles are removed from the map further down.
    QVariantMap map = saved;
    // The earlier value is put back at the end, so a caller that was already carrying over stays
    // in that mode. An early return added in between would have to put it back too.
    const bool wasCarrying = m_carryingOver;
    // One redraw at the end.
    m_carryingOver = true;
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    // Style texts are read in the toolkit's sandbox; an unreadable one leaves the style.
    if (graphic)
        restoreSgStyle(graphic->style(), 7, p + QStringLiteral("GraphStyle"), map);
    if (m_plotArea)
        restoreSgStyle(m_plotArea->style(), 7, p + QStringLiteral("PlotStyle"), map);
    // The style key serves as the sign that the font was saved at all; without it the current font
    // is kept. The axis fonts and grids below are guarded in the same way.
    if (map.contains(p + QStringLiteral("TitleFont_Style")))
        restoreSgAreaState(m_titleArea, p + QStringLiteral("TitleFont_"), map);
    if (map.contains(p + QStringLiteral("SubTitleFont_Style")))
        restoreSgAreaState(m_subtitleArea, p + QStringLiteral("SubTitleFont_"), map);
    const auto axisReadable = [&map](const QString &prefix) {
        // Manual limits must be numbers: a damaged pair would squash the axis.
        bool automatic = true;
        // An unreadable mode refuses the axis. An automatic one needs no limits, while a manual
        // one needs both: first = 0 with last = "abc" is refused.
        if (!histoStateBool(map, prefix + QStringLiteral("mode"), &automatic))
            return false;
        double value = 0.0;
        return automatic || (histoStateDouble(map, prefix + QStringLiteral("first"), &value)
                             && histoStateDouble(map, prefix + QStringLiteral("last"), &value));
    };
    bool limitsRestored = false;
    for (const auto &axis : {qMakePair(m_vAxeController, p + QStringLiteral("yAxe")),
                             qMakePair(m_hAxeController, p + QStringLiteral("xAxe"))}) {
        // A state without showMin holds nothing for this axis, so its present settings stay.
        if (!axis.first || !map.contains(axis.second + QStringLiteral("showMin")))
            continue;
        // A state with no mode key at all is still passed on; only a mode that is present but
        // unusable, or manual with bad limits, is held back.
        if (!map.contains(axis.second + QStringLiteral("mode")) || axisReadable(axis.second)) {
            if (restoreSgAxeState(axis.first, axis.second, map)) {
                // A later saveState passes this flag along with both axes, so restoring either one
                // ends the default state for the two.
                m_axesAtDefault = false;
                limitsRestored = true;
            }
        }
    }
    // A state without the titles keeps the current ones.
    if (m_titleArea && map.contains(p + QStringLiteral("Title")))
        m_titleArea->setText(map.value(p + QStringLiteral("Title")).toString().toStdString());
    if (m_subtitleArea && map.contains(p + QStringLiteral("SubTitle")))
        m_subtitleArea->setText(map.value(p + QStringLiteral("SubTitle")).toString().toStdString());
    // States saved while the chart had no axis titles hold empty ones: the default titles stay.
    for (const QString &key : {p + QStringLiteral("xAxeTextAxeAreaText"), p + QStringLiteral("yAxeTextAxeAreaText")})
        if (map.value(key).toString().isEmpty())
            map.remove(key);
    // The empty titles must be gone from the map by now, or they would be offered here in place of
    // the defaults.
    restoreAxeAreaTitle(axeArea("hAxeArea"), p + QStringLiteral("xAxeText"), map);
    restoreAxeAreaTitle(axeArea("vAxeArea"), p + QStringLiteral("yAxeText"), map);
    if (map.contains(p + QStringLiteral("xAxeFontAxeAreaStyle")))
        restoreAxeAreaState(axeArea("hAxeArea"), p + QStringLiteral("xAxeFont"), map);
    if (map.contains(p + QStringLiteral("yAxeFontAxeAreaStyle")))
        restoreAxeAreaState(axeArea("vAxeArea"), p + QStringLiteral("yAxeFont"), map);
    if (map.contains(p + QStringLiteral("HGridvisible")))
        restoreGridState(grid("gridX"), p + QStringLiteral("HGrid"), map);
    if (map.contains(p + QStringLiteral("VGridvisible")))
        restoreGridState(grid("gridY"), p + QStringLiteral("VGrid"), map);

    bool on = false;
    if (m_layerLegend && histoStateBool(map, p + QStringLiteral("layerLegendStatus"), &on))
        m_layerLegend->setVisible(on);
    if (m_lithoLegend && histoStateBool(map, p + QStringLiteral("lithoLegendStatus"), &on))
        m_lithoLegend->setVisible(on);
    int value = 0;
    // The stored number is checked against the ends of the fill style range before it reaches a
    // filler. Outside it, the fillers keep their style.
    if (histoStateInt(map, p + QStringLiteral("displayDataItem"), &value)
        && value >= PdmvHistoDisplayLayerFiller::NoFill && value <= PdmvHistoDisplayLayerFiller::UserFill) {
        for (PdmvHistoDisplayDataItem *item : std::as_const(m_bases)) {
            if (item->filler())
                item->filler()->setFillStyle(value);
        }
    }
    if (histoStateInt(map, p + QStringLiteral("verticalReference"), &value))
        setVerticalReference(value);
    // A missing or unreadable entry leaves the item as it is, so items unknown to the saved state
    // are not hidden.
    const auto restoreVisible = [&](PdmvHistoDisplayDataItem *item, const QString &key) {
        bool visible = false;
        if (histoStateBool(map, key, &visible))
            item->setVisible(visible);
    };
    if (!m_seaLevel.isEmpty())
        restoreVisible(m_seaLevel.first(), p + QStringLiteral("PdmvHDDT_SeaLevel"));
    if (!m_bathymetry.isEmpty())
        restoreVisible(m_bathymetry.first(), p + QStringLiteral("PdmvHDDT_Bathymetry"));
    if (!m_seaLevelVar.isEmpty())
        restoreVisible(m_seaLevelVar.first(), p + QStringLiteral("PdmvHDDT_SeaLevelVar"));
    for (PdmvHistoDisplayDataItem *item : std::as_const(m_bases))
        restoreVisible(item, p + QStringLiteral("PdmvHDDT_LayerBase_%1").arg(item->displayName()));
    for (PdmvHistoDisplayDataItem *item : std::as_const(m_subsidence))
        restoreVisible(item, p + QStringLiteral("PdmvHDDT_Subsidence_%1").arg(item->displayName()));

    // Options before the drawing, so that what is shown is drawn with them.
    for (PdmvHistoDisplayOverlayItem *item : std::as_const(m_isobandOverlays)) {
        const QString key = p + QStringLiteral("PdmvHDOT_Isobands_%1").arg(item->name());
        // Visibility comes first because restoreIsobandOptions reads the legend flag only for
        // shown bands. The rebuild comes last and is spared for hidden ones.
        if (histoStateBool(map, key, &on))
            item->setIsobandsVisible(on);
        restoreIsobandOptions(map, key + QLatin1Char('_'), item);
        if (item->isobandsVisible())
            item->rebuildIsobands();
    }
    for (PdmvHistoDisplayOverlayItem *item : std::as_const(m_isolineOverlays)) {
        const QString key = p + QStringLiteral("PdmvHDOT_Isolines_%1").arg(item->name());
        if (histoStateBool(map, key, &on))
            item->setIsolinesVisible(on);
        restoreIsolineOptions(map, key + QLatin1Char('_'), item);
        if (item->isolinesVisible()) {
            item->rebuildIsolines();
            bool legend = true;
            // The isoline legend is handled here and not in restoreIsolineOptions, after the lines
            // have been rebuilt.
            if (histoStateBool(map, key + QStringLiteral("_isoLinesScales"), &legend))
                item->setIsolinesLegendVisible(legend);
        }
    }
    // The lithology column shows the age at the right end of the age axis, as after a zoom.
    if (limitsRestored && m_hAxe) {
        double first = 0.0, second = 0.0;
        // limits() fills both ends, but only the second is used. A restored vertical axis alone
        // also leads here, since one flag covers both axes.
        m_hAxe->limits(&first, &second);
        updateLithologyColumn(second);
    }
    // The flag goes back before the last call, so updateTitleLayout runs outside the carry-over
    // unless the caller was already in one.
    m_carryingOver = wasCarrying;
    updateTitleLayout();
}
