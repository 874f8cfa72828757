/*
 * Draws the values of a curve over a mesh of ages and depths as filled bands and as isolines, each
 * with its own legend. addAgeValues collects the values and their limits; rebuildIsobands and
 * rebuildIsolines copy the values to the mesh nodes, let the contour functions cut the mesh, and
 * turn the resulting points into polygons or line series. Both rebuilds take the old objects off
 * the plot before deleting them and making new ones. The two set classes own what is drawn, while
 * the plot area comes from the Lua result and is tested for null before use.
 */
#include "pdmvHistoDisplayOverlayItem.h"

#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmStyle.h"
#include "pdmStyleObject.h"
#include "pdmvHistoDisplayContour.h"
#include "pdmvHistoDisplayMesh.h"
#include "pdmvToolkitLua.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgColorLegendArea.h"
#include "sgColorScale.h"
#include "sgDefs.h"
#include "sgGraphic.h"
#include "sgGuideline.h"
#include "sgLegendArea.h"
#include "sgLineSeries.h"
#include "sgLineSeriesLegendItem.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgStyle.h"
#include "sgVectorDataSrc.h"

#include <QSet>

#include <algorithm>
#include <set>

namespace Contour = PdmvHistoDisplayContour;

namespace {

// The alpha of the QColor is dropped; the transparency of the bands comes from the polygon set
// instead.
SgColor pdmvHistoSgColor(const QColor &color)
{
    return SgColor(uchar(color.red()), uchar(color.green()), uchar(color.blue()));
}

// Polygon sets draw at 10001, regular lines at 10002, custom lines at 10003.
constexpr int kPolygonLevel = 10001;
constexpr int kRegularLevel = 10002;
constexpr int kCustomLevel = 10003;

} // namespace

// Polygon set ---------------------------------------------------------------------------------

PdmvHistoDisplayPolygonSet::PdmvHistoDisplayPolygonSet(const std::string &name)
    : SgObject(name, false, kPolygonLevel)
{
}

PdmvHistoDisplayPolygonSet::~PdmvHistoDisplayPolygonSet()
{
    clear();
}

const char *PdmvHistoDisplayPolygonSet::className() const
{
    return "PdmvHistoDisplayPolygonSet";
}

bool PdmvHistoDisplayPolygonSet::inherits(const char *name) const
{
    return sameClassName(name, className()) || sgObjectInherits(name);
}

void PdmvHistoDisplayPolygonSet::draw(SgPainter *painter)
{
    if (!visible())
        return;
    for (SgPolygon *polygon : std::as_const(m_polygons)) {
        // Set again on each draw, so a new alpha takes effect at the next repaint without
        // rebuilding the polygons.
        if (polygon->style() && polygon->style()->brush())
            polygon->style()->brush()->setAlpha(uchar(m_alpha));
        polygon->draw(painter);
    }
}

// Deletes the polygons, which belong to this set. Take the set off the plot area first, as
// discardIsobands and rebuildIsobands do.
void PdmvHistoDisplayPolygonSet::clear()
{
    qDeleteAll(m_polygons);
    m_polygons.clear();
}

void PdmvHistoDisplayPolygonSet::setAlpha(int alpha)
{
    // The clamp keeps the cast to uchar in draw from wrapping: 256 would otherwise turn into 0.
    m_alpha = std::clamp(alpha, 0, 255);
}

// Serie set -----------------------------------------------------------------------------------

PdmvHistoDisplaySerieSet::PdmvHistoDisplaySerieSet(const std::string &name)
    : SgObject(name, false, kRegularLevel)
{
}

PdmvHistoDisplaySerieSet::~PdmvHistoDisplaySerieSet()
{
    clear();
}

const char *PdmvHistoDisplaySerieSet::className() const
{
    return "PdmvHistoDisplaySerieSet";
}

bool PdmvHistoDisplaySerieSet::inherits(const char *name) const
{
    return sameClassName(name, className()) || sgObjectInherits(name);
}

// Passes the state on to each series, because followIsolines also adds the series to the plot area
// one by one, where hiding the set alone would not reach them.
void PdmvHistoDisplaySerieSet::setVisible(bool on)
{
    if (on == visible())
        return;
    SgObject::setVisible(on);
    for (const auto &entry : m_series)
        entry.second->setVisible(on);
}

void PdmvHistoDisplaySerieSet::draw(SgPainter *painter)
{
    if (!visible())
        return;
    for (const auto &entry : m_series)
        entry.second->draw(painter);
}

// Takes over the series, which clear later deletes, and gives it the set's current visibility so
// that isolines rebuilt while hidden stay hidden.
void PdmvHistoDisplaySerieSet::insert(double value, SgLineSeries *series)
{
    series->setVisible(visible());
    m_series.emplace(value, series);
}

// The plot area and the legend items also hold these series, so both must let go of them before
// this runs.
void PdmvHistoDisplaySerieSet::clear()
{
    for (const auto &entry : m_series)
        delete entry.second;
    m_series.clear();
}

// Overlay item --------------------------------------------------------------------------------

PdmvHistoDisplayOverlayItem::PdmvHistoDisplayOverlayItem(const PdmSharedMultipleNumericCurve &curve,
                                                         LuaRef *luaResult, QObject *parent)
    : QObject(parent), m_curve(curve), m_luaResult(luaResult)
{
    m_plotArea = pdmvToolkitField<SgPlotArea>(luaResult, "plotArea", "SgPlotArea");
    m_hAxe = pdmvToolkitField<SgAxe>(luaResult, "hAxe", "SgAxe");
    m_vAxe = pdmvToolkitField<SgAxe>(luaResult, "vAxe", "SgAxe");
    // Read once here, so a title changed later does not rename the two sets.
    const std::string setName = name().toStdString();
    m_polygonSet = new PdmvHistoDisplayPolygonSet(setName);
    m_serieSet = new PdmvHistoDisplaySerieSet(setName);
}

// Everything leaves the plot before it is deleted. The legends go before the colour scale and the
// series they refer to.
PdmvHistoDisplayOverlayItem::~PdmvHistoDisplayOverlayItem()
{
    removeFromPlot();
    deleteIsobandsLegend();
    if (m_isolinesLegend) {
        delete m_isolinesLegend;
        m_isolinesLegend = nullptr;
    }
    delete m_colorScale;
    delete m_polygonSet;
    delete m_serieSet;
}

QString PdmvHistoDisplayOverlayItem::name() const
{
    if (!m_curve)
        return QString();
    const QString title =
        PdmStyleObject<PdmCurve>::plainAttributeValue(m_curve.data(), PdmStyle::LimitsTitle, 0).toString();
    // Without a title the property's own name keeps the overlays apart.
    return title.isEmpty() ? m_curve->name() : title;
}

QString PdmvHistoDisplayOverlayItem::unitSymbol() const
{
    // The symbol of dimension 0 stands for the whole curve. The size test keeps unit(0) from being
    // asked of a curve without dimensions.
    return m_curve && m_curve->dimensions() > 0 ? m_curve->unit(0).symbol() : QString();
}

// The limits only widen: once they are 3 and 9, a list of 5 and 12 makes them 3 and 12. A NaN
// fails both comparisons and leaves them alone. Values given again for an age replace its earlier
// list.
void PdmvHistoDisplayOverlayItem::addAgeValues(double age, const QList<double> &values)
{
    for (double v : values) {
        if (v < m_minValue)
            m_minValue = v;
        if (v > m_maxValue)
            m_maxValue = v;
    }
    m_ageValues.insert(age, values);
}

bool PdmvHistoDisplayOverlayItem::isobandsVisible() const
{
    return m_polygonSet->visible();
}

// The legend shows only when both the bands and its own flag are on. Hiding the bands leaves that
// flag alone, so the legend returns with them.
void PdmvHistoDisplayOverlayItem::setIsobandsVisible(bool on)
{
    if (on == m_polygonSet->visible())
        return;
    m_polygonSet->setVisible(on);
    if (m_isobandsLegend)
        m_isobandsLegend->setVisible(on && m_isobandsLegendVisible);
    emit overlayItemChanged();
}

bool PdmvHistoDisplayOverlayItem::isolinesVisible() const
{
    return m_serieSet->visible();
}

// Works like setIsobandsVisible: the legend needs both the lines and its own flag, and the signal
// is sent only on a real change.
void PdmvHistoDisplayOverlayItem::setIsolinesVisible(bool on)
{
    if (on == m_serieSet->visible())
        return;
    m_serieSet->setVisible(on);
    if (m_isolinesLegend)
        m_isolinesLegend->setVisible(on && m_isolinesLegendVisible);
    emit overlayItemChanged();
}

// Tells whether polygons have been built, whatever their visibility; values alone do not count
// until rebuildIsobands has run.
bool PdmvHistoDisplayOverlayItem::hasIsobands() const
{
    return !m_polygonSet->polygons().isEmpty();
}

bool PdmvHistoDisplayOverlayItem::hasIsolines() const
{
    return !m_serieSet->series().empty();
}

// Out-of-range counts are pulled to the nearest limit, so 0 becomes 1 and 40 becomes 25. The count
// is only stored here and takes effect at the next rebuildIsobands.
void PdmvHistoDisplayOverlayItem::setBandCount(int count)
{
    m_bandCount = std::clamp(count, 1, 25);
}

// Stored for the next rebuildIsolines, like the band count, but with an upper limit of 24.
void PdmvHistoDisplayOverlayItem::setLineCount(int count)
{
    m_lineCount = std::clamp(count, 1, 24);
}

// Both maps must hold the same keys, since followIsolines walks the colours and looks up the name
// by value. Setting a value again replaces its colour and name, and nothing is drawn until
// rebuildIsolines.
void PdmvHistoDisplayOverlayItem::setCustomIsoline(double value, const QColor &color, const QString &name)
{
    m_customColors.insert(value, color);
    m_customNames.insert(value, name);
}

void PdmvHistoDisplayOverlayItem::clearCustomIsolines()
{
    m_customColors.clear();
    m_customNames.clear();
}

int PdmvHistoDisplayOverlayItem::alpha() const
{
    return m_polygonSet->alpha();
}

// Sends no signal; the polygons pick the alpha up the next time they are drawn.
void PdmvHistoDisplayOverlayItem::setAlpha(int alpha)
{
    m_polygonSet->setAlpha(alpha);
}

// Returns the stored flag, which can be true while the legend is hidden along with its bands.
bool PdmvHistoDisplayOverlayItem::isobandsLegendVisible() const
{
    return m_isobandsLegendVisible;
}

void PdmvHistoDisplayOverlayItem::setIsobandsLegendVisible(bool on)
{
    m_isobandsLegendVisible = on;
    if (m_isobandsLegend)
        m_isobandsLegend->setVisible(on && isobandsVisible());
}

bool PdmvHistoDisplayOverlayItem::isolinesLegendVisible() const
{
    return m_isolinesLegendVisible;
}

// The flag is kept even without a legend, and updateIsolinesLegend applies it when one is made.
void PdmvHistoDisplayOverlayItem::setIsolinesLegendVisible(bool on)
{
    m_isolinesLegendVisible = on;
    if (m_isolinesLegend)
        m_isolinesLegend->setVisible(on && isolinesVisible());
}

// Matches nodes by exact age and row index, and has to run before the contour functions, which
// work on the node values. With two values for an age of three rows, rows 0 and 1 are set.
void PdmvHistoDisplayOverlayItem::assignNodeValues()
{
    if (!m_mesh)
        return;
    for (PdmvHistoDisplayMesh::Node *node : m_mesh->nodes()) {
        const auto it = m_ageValues.constFind(node->age);
        // A node without a value of its own keeps the one it had.
        if (it != m_ageValues.cend() && node->row >= 0 && node->row < it.value().size())
            node->value = it.value().at(node->row);
    }
}

void PdmvHistoDisplayOverlayItem::deleteIsobandsLegend()
{
    if (!m_isobandsLegend)
        return;
    // The graphic lets go of the area before it is deleted, so it never holds a dead pointer.
    if (SgGraphic *graphic = m_plotArea ? m_plotArea->graphic() : nullptr)
        graphic->removeArea(m_isobandsLegend);
    delete m_isobandsLegend;
    m_isobandsLegend = nullptr;
}

// Detaches the legend and the polygon set without deleting either. The flag limits the removal to
// a set that was really added.
void PdmvHistoDisplayOverlayItem::removeIsobandsFromPlot()
{
    if (m_isobandsLegend && m_plotArea && m_plotArea->graphic())
        m_plotArea->graphic()->removeArea(m_isobandsLegend);
    if (m_plotArea && m_polygonsInPlot)
        m_plotArea->removeObject(m_polygonSet);
    m_polygonsInPlot = false;
}

// Reads the series from the set, so it must run before the set is cleared; afterwards there would
// be nothing left to name to the plot area.
void PdmvHistoDisplayOverlayItem::removeIsolinesFromPlot()
{
    if (m_isolinesLegend && m_plotArea && m_plotArea->graphic())
        m_plotArea->graphic()->removeArea(m_isolinesLegend);
    if (m_plotArea) {
        for (const auto &entry : m_serieSet->series())
            m_plotArea->removeSeries(entry.second, m_vAxe);
    }
}

void PdmvHistoDisplayOverlayItem::removeFromPlot()
{
    removeIsobandsFromPlot();
    removeIsolinesFromPlot();
}

void PdmvHistoDisplayOverlayItem::discardIsobands()
{
    m_bands.clear();
    // Off the plot first, because the next line deletes the polygons.
    removeIsobandsFromPlot();
    m_polygonSet->clear();
}

void PdmvHistoDisplayOverlayItem::discardIsolines()
{
    // The custom isolines are the user's: they stay for the next drawing.
    m_regularColors.clear();
    removeIsolinesFromPlot();
    if (m_isolinesLegend)
        m_isolinesLegend->clearItems();
    m_serieSet->clear();
}

void PdmvHistoDisplayOverlayItem::updateIsobandsLegend()
{
    // The legend area cannot take another scale: it is made again over the new one.
    deleteIsobandsLegend();
    SgGraphic *graphic = m_plotArea ? m_plotArea->graphic() : nullptr;
    // Without a graphic or a scale the old legend is gone and none replaces it.
    if (!graphic || !m_colorScale)
        return;
    auto guide = [this](const char *name) { return pdmvToolkitField<SgGuideline>(m_luaResult, name, "SgGuideline"); };
    m_isobandsLegend = new SgColorLegendArea(graphic, "isobandsLegendArea", guide("glvIsobandsLegendLeft"),
                                             guide("glvIsobandsLegendRight"), guide("glhIsobandsLegendBottom"),
                                             guide("glhIsobandsLegendTop"), 0, 1, m_colorScale);
    m_isobandsLegend->setItemLimit(1);
    if (m_isobandsLegend->style() && m_isobandsLegend->style()->pen())
        m_isobandsLegend->style()->pen()->setLineStyle(LS_NOLINE);
    m_isobandsLegend->setNameExt(name().toStdString());
    // A new legend starts with the state that the two visibility setters would have given it.
    m_isobandsLegend->setVisible(isobandsVisible() && m_isobandsLegendVisible);
}

// Replaces bands, colour scale, legend and polygons in one go. Without a mesh or data the polygon
// set stays empty, but it still joins the plot and the signal is still sent.
bool PdmvHistoDisplayOverlayItem::rebuildIsobands()
{
    removeIsobandsFromPlot();
    deleteIsobandsLegend();
    m_polygonSet->clear();
    // Kept as a member because each polygon finds its colour here through its band index.
    m_bands = m_colors.bands(m_minValue, m_maxValue, m_bandCount, hasData());
    auto *gradient = new SgColorGradient("color gradient");
    // One colour per band in the same order, so the legend shows the colours the polygons are
    // filled with.
    for (const auto &band : std::as_const(m_bands))
        gradient->addColor(pdmvHistoSgColor(band.color));
    // The legend goes before the scale it reads.
    delete m_colorScale;
    m_colorScale = new SgColorScale(gradient, true);
    if (hasData())
        m_colorScale->setLimits(m_minValue, m_maxValue);
    updateIsobandsLegend();

    if (m_mesh && hasData()) {
        // Refreshes the nodes from m_ageValues, so values added since the last rebuild count.
        assignNodeValues();
        QList<Contour::BandKey> keys;
        // Same order as m_bands, which lets polygon.band index m_bands further down.
        for (const auto &band : std::as_const(m_bands))
            keys.append({band.lower, band.upper});
        Contour::Isobands result;
        const bool layerConstant =
            m_curve && m_curve->objectAttribute(QStringLiteral("pdmvHLayerConstant")).toBool();
        // The values by age are passed along only when the curve carries the layer-constant
        // attribute; a missing attribute or a null curve counts as false.
        Contour::meshIsobands(*m_mesh, keys, result, layerConstant ? &m_ageValues : nullptr);
        const int direction = m_hAxe ? m_hAxe->direction() : 2;
        for (const Contour::Polygon &polygon : std::as_const(result.polygons)) {
            // The coordinates are copied out, because result lives only until the end of this
            // block.
            std::vector<double> x, y;
            x.reserve(polygon.points.size());
            y.reserve(polygon.points.size());
            for (const Contour::Node *point : polygon.points) {
                x.push_back(point->age);
                y.push_back(point->y());
            }
            auto *source = new SgPolygonDataSrc("polygonDataSrc", x, "unitx", y, "unity");
            auto *drawn = new SgPolygon("polygon", source, true, false);
            drawn->setDirection(direction);
            if (SgStyle *style = drawn->style()) {
                style->brush()->setFillStyle(FS_SOLID);
                style->brush()->setFgColor(pdmvHistoSgColor(m_bands.at(polygon.band).color));
                style->brush()->setAlpha(uchar(m_polygonSet->alpha()));
                // Without outlines, neighbouring bands meet with no line drawn between them.
                style->pen()->setLineStyle(LS_NOLINE);
            }
            m_polygonSet->append(drawn);
        }
    }
    if (m_plotArea) {
        // Kept by the overlay: the plot area only draws it.
        m_plotArea->addObject(m_polygonSet, false, false, m_plotArea->xAxe(), m_vAxe, false, false);
        // Remembered so that removeIsobandsFromPlot knows there is something to take out.
        m_polygonsInPlot = true;
    }
    emit overlayItemChanged();
    return true;
}

// Makes one series for each line found at each value, so a value whose contour falls into separate
// pieces yields several series of the same name. m_mesh must not be null and its nodes must
// already have their values; rebuildIsolines sees to both.
void PdmvHistoDisplayOverlayItem::followIsolines(const QMap<double, QColor> &colors, bool custom)
{
    for (auto it = colors.cbegin(); it != colors.cend(); ++it) {
        const double v = it.key();
        Contour::Isolines result;
        Contour::isolines(*m_mesh, v, result);
        // Regular lines are named by their value with six significant digits, so 1234.5678 becomes
        // 1234.57.
        const std::string seriesName = custom ? m_customNames.value(v).toStdString()
                                              : QString::number(v, 'g', 6).toStdString();
        for (const auto &line : std::as_const(result.lines)) {
            auto *x = new std::vector<double>;
            auto *y = new std::vector<double>;
            for (const Contour::Node *point : line) {
                x->push_back(point->age);
                y->push_back(point->y());
            }
            auto *source = new SgVectorDataSrc("serieDataSrc", x, "unitx", y, "unity", true, true, false, 0.0,
                                               false);
            auto *series = new SgLineSeries(seriesName, source, true);
            series->setLevel(custom ? kCustomLevel : kRegularLevel);
            if (SgStyle *style = series->style()) {
                // An invalid colour falls back to black, so a custom isoline can be set without
                // choosing one.
                const QColor color = it.value().isValid() ? it.value() : QColor(Qt::black);
                style->pen()->setColor(pdmvHistoSgColor(color));
                style->pen()->setWidth(custom ? 3 : 2, PIXELS);
            }
            // Goes into the set before the plot area, so the series already has the right
            // visibility when it is added.
            m_serieSet->insert(v, series);
            if (m_plotArea)
                m_plotArea->addSeries(series, m_vAxe);
        }
    }
}

// Runs after the new series are in the set, since the items are made from them. An existing legend
// is emptied and used again.
void PdmvHistoDisplayOverlayItem::updateIsolinesLegend()
{
    SgGraphic *graphic = m_plotArea ? m_plotArea->graphic() : nullptr;
    if (!graphic)
        return;
    if (m_isolinesLegend) {
        m_isolinesLegend->clearItems();
        // removeIsolinesFromPlot took the area off the graphic, so a legend that is used again has
        // to be put back.
        graphic->addArea(m_isolinesLegend);
    } else {
        auto guide = [this](const char *name) {
            return pdmvToolkitField<SgGuideline>(m_luaResult, name, "SgGuideline");
        };
        m_isolinesLegend = new SgLegendArea(graphic, "isolinesLegendArea", guide("glvIsolinesLegendLeft"),
                                            guide("glvIsolinesLegendRight"), guide("glhIsolinesLegendBottom"),
                                            guide("glhIsolinesLegendTop"), 0, int(m_serieSet->series().size()));
        m_isolinesLegend->setItemLimit(1);
        if (m_isolinesLegend->style() && m_isolinesLegend->style()->pen())
            m_isolinesLegend->style()->pen()->setLineStyle(LS_CONTINUOUS);
        m_isolinesLegend->setNameExt(name().toStdString());
    }
    m_isolinesLegend->setVisible(isolinesVisible() && m_isolinesLegendVisible);
    // One entry per line name, values ascending.
    std::set<std::string> named;
    for (const auto &entry : m_serieSet->series()) {
        // insert reports true only for the first use of a name. Two pieces of the line at 50 share
        // one entry, as do 1234.567 and 1234.569, which are both named 1234.57.
        if (named.insert(entry.second->name()).second)
            m_isolinesLegend->addItem(new SgLineSeriesLegendItem(entry.second));
    }
}

// Rebuilds regular and custom lines together. The old series leave the plot and the legend before
// they are deleted, and the legend is filled again once the new ones exist.
bool PdmvHistoDisplayOverlayItem::rebuildIsolines()
{
    m_regularColors.clear();
    removeIsolinesFromPlot();
    // The legend items point at the series about to go.
    if (m_isolinesLegend)
        m_isolinesLegend->clearItems();
    m_serieSet->clear();
    // Without data the map stays empty after the clear above.
    if (hasData())
        m_regularColors = m_colors.regularIsovalues(m_minValue, m_maxValue, m_lineCount);
    if (m_mesh && hasData()) {
        assignNodeValues();
        if (m_regularIsolines)
            followIsolines(m_regularColors, false);
        // Custom lines come from the user's own values and do not depend on the line count.
        if (m_customIsolines)
            followIsolines(m_customColors, true);
    }
    updateIsolinesLegend();
    emit overlayItemChanged();
    return true;
}

ZORNA_DEFINE_METATYPE(PdmvHistoDisplayOverlayItemPtr)
