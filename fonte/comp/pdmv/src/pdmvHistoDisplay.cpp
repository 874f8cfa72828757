/*
 * Builds and keeps up to date a chart of layer depths against age: lines for bases, tops, sea
 * floor and sea level, fills between them, property overlays, a lithology bar and two legends.
 * initialize runs loadData, which turns the two curve groups into items, fills, overlays, a mesh
 * and the column vectors, and then adds the areas and legends that read them. Lithology manager
 * signals lead to rebuildAll, which repeats that path and carries the user's choices over. The
 * items, mesh and column follow one vertical reference, m_reference. The lithology areas need the
 * column source, so they come after loadData and go before clearColumn. While m_carryingOver is
 * set, redraw does nothing.
 */
#include "pdmvHistoDisplay.h"

#include "lithologyManagerBase.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmStyleTextEvaluator.h"
#include "pdmvGraphic.h"
#include "pdmvDialogOpeners.h"
#include "pdmvHistoDisplayDataItem.h"
#include "pdmvHistoDisplayDataSrc.h"
#include "pdmvHistoDisplayLayerFiller.h"
#include "pdmvHistoDisplayMesh.h"
#include "pdmvHistoDisplayOverlayItem.h"
#include "pdmvHistoDisplayState.h"
#include "pdmvToolkitLua.h"
#include "sgAxe.h"
#include "sgAxeController.h"
#include "sgBrush.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sgVectorDataSrc.h"
#include "sgAxeArea.h"
#include "sgDefs.h"
#include "sgFixedScale.h"
#include "sgLegendArea.h"
#include "sgLegendGuideline.h"
#include "sgLimitedGuideline.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgRelativeGuideline.h"
#include "sgUserLegendItem.h"
#include "sglInit.h"
#include "sglLitoArea.h"
#include "sglLitoLegendArea.h"
#include "sglLitoLegendItem.h"

#include <QScopedValueRollback>

#include <map>

#include <cmath>
#include <limits>

namespace Ref = PdmvHistoDisplayReference;

namespace {
const QString kStyleContext = QStringLiteral("HistoDisplay");

// Looks a named object up in the display table and gives null when there is no table. The cast is
// static, so the type name passed must be the one that matches T; a mismatched pair would compile
// and hand back a wrongly typed pointer.
template <class T>
T *pdmvHistoField(LuaRef *table, const char *name, const char *type)
{
    return table ? static_cast<T *>(pdmvToolkitField(*table, nullptr, name, type)) : nullptr;
}

// Copies a curve into a plain vector, row by row, so that row numbers stay aligned between
// vectors. NA values are copied as stored, and a null curve gives an empty vector.
QVector<double> pdmvHistoNumbers(const PdmSharedNumericCurve &curve)
{
    QVector<double> values;
    const qsizetype rows = curve ? curve->size() : 0;
    values.reserve(rows);
    for (qsizetype row = 0; row < rows; ++row)
        values.append(curve->value(row));
    return values;
}
} // namespace

// Collects the axes and areas that the display table holds, without checking them: initialize is
// where a missing axis or plot area is refused. No curve is read here, so the chart holds no items
// until initialize has run.
PdmvHistoDisplay::PdmvHistoDisplay(const PdmSharedCurveGroup &layerGroup,
                                   const PdmSharedCurveGroup &geohistory, PdmvGraphic *host,
                                   LuaRef *displayTable, QObject *context,
                                   LithologyManagerBase *lithologyManager)
    : PdmvDisplay(host, displayTable, context),
      m_layerGroup(layerGroup),
      m_geohistory(geohistory),
      m_lithologyManager(lithologyManager)
{
    m_vAxe = pdmvHistoField<SgAxe>(displayTable, "vAxe", "SgAxe");
    m_hAxe = pdmvHistoField<SgAxe>(displayTable, "hAxe", "SgAxe");
    m_titleArea = pdmvHistoField<SgTextArea>(displayTable, "titleArea", "SgTextArea");
    m_subtitleArea = pdmvHistoField<SgTextArea>(displayTable, "subtitleArea", "SgTextArea");
    m_plotArea = pdmvHistoField<SgPlotArea>(displayTable, "plotArea", "SgPlotArea");
    // The display session frees the controllers a display function makes.
    m_hAxeController = pdmvHistoField<SgAxeController>(displayTable, "hAxeController", "SgAxeController");
    m_vAxeController = pdmvHistoField<SgAxeController>(displayTable, "vAxeController", "SgAxeController");
    // The pattern table goes to the painter before anything is drawn, as the pattern tags of the
    // layer fills are set later, in createLayerFills.
    SgGraphic *graphic = host ? host->graphic() : nullptr;
    if (m_lithologyManager && graphic && graphic->painter())
        graphic->painter()->setPatternTable(m_lithologyManager->patternTable());
    updateTitleLayout();
}

PdmvHistoDisplay::~PdmvHistoDisplay()
{
    // The bar and its scale read the column source, which goes with the chart.
    removeLithologyArea();
    deleteItems();
}

// Must succeed before the chart has anything to show. Returns false, with a message when errorText
// is given, if an axis, the plot area, a curve or a lithology is missing. On failure the lithology
// manager stays unconnected, so its later changes do not start a rebuild.
bool PdmvHistoDisplay::initialize(QString *errorText)
{
    if (!m_vAxe || !m_hAxe || !m_plotArea) {
        if (errorText)
            *errorText = tr("Curvas não encontradas.\nTente executar a simulação novamente.");
        return false;
    }
    // Runs before the signals below are connected, so a patternsUpdated raised by this call cannot
    // reach rebuildAll while the chart is still empty.
    if (m_lithologyManager)
        m_lithologyManager->updatePatterns();
    if (!loadData(errorText))
        return false;
    // Needs the column source that loadData has just made; the lithology legend likewise needs the
    // layer source.
    createLithologyArea();
    updateLithologyLegend();
    updateLayerLegend();
    setDefaultAxisTitles();
    m_vAxe->setAdjustMode(SgAxe::BEGIN_OFFSET, 0.05, 0.0);
    // The depth axis reads from its round marks: the limits are the room left above the top (a
    // depth nothing lies at, whose label crowded the "0" under it) and the deepest point.
    m_vAxe->setTextDrawBounds(false);
    // From here on a change of lithologies or patterns replaces the items through rebuildAll, so
    // pointers to items must not be kept across such a signal.
    if (m_lithologyManager) {
        connect(m_lithologyManager, &LithologyManagerBase::lithologiesChanged, this, &PdmvHistoDisplay::rebuildAll);
        connect(m_lithologyManager, &LithologyManagerBase::patternsDataChanged, this, &PdmvHistoDisplay::rebuildAll);
        connect(m_lithologyManager, &LithologyManagerBase::patternsUpdated, this, &PdmvHistoDisplay::rebuildAll);
    }
    redraw();
    return true;
}

void PdmvHistoDisplay::setDefaultAxisTitles()
{
    // A title the display script gave stands; otherwise age and depth with the stored units.
    const auto titled = [](const QString &title, const QString &unit) {
        // A title "Profundidade" with unit "m" gives "Profundidade (m)"; without a unit no empty
        // brackets are left. Both arguments go into one arg call, so a percent sign in the title
        // is not taken for a placeholder.
        return unit.isEmpty() ? title : QStringLiteral("%1 (%2)").arg(title, unit);
    };
    if (m_hAxe && m_hAxe->nameExt().empty()) {
        const PdmSharedIndex index = m_geohistory ? m_geohistory->index() : PdmSharedIndex();
        // The cast gives null for an index that is not numeric, or for no index, and the title
        // then carries no unit.
        const auto *ages = qobject_cast<const PdmNumericIndex *>(index.data());
        const QString unit = ages ? ages->unit().symbol() : QString();
        m_hDefaultTitle = titled(tr("Idade"), unit);
        m_hAxe->setNameExt(m_hDefaultTitle.toStdString());
    }
    if (m_vAxe && m_vAxe->nameExt().empty()) {
        const PdmSharedMultipleNumericCurve bottoms =
            m_geohistory ? m_geohistory->curve(QStringLiteral("Bottoms")).objectCast<PdmMultipleNumericCurve>()
                         : PdmSharedMultipleNumericCurve();
        // The unit of the first base stands for the whole depth axis.
        const QString unit = bottoms && bottoms->dimensions() > 0 ? bottoms->unit(0).symbol() : QString();
        m_vDefaultTitle = titled(tr("Profundidade"), unit);
        m_vAxe->setNameExt(m_vDefaultTitle.toStdString());
    }
}

// Reads both curve groups and fills the item lists, overlays, mesh and column vectors. It appends
// to the lists, so they must be empty on entry: rebuildAll clears them first. The checks on curves
// and lithologies come before the first item is made, so a failed load leaves no half-built chart.
bool PdmvHistoDisplay::loadData(QString *errorText)
{
    // Every new fill and item asks for a redraw: the caller draws once at the end.
    const QScopedValueRollback<bool> quiet(m_carryingOver, true);
    QString error;
    if (!m_layerGroup || !m_geohistory) {
        if (errorText)
            *errorText = tr("Curvas não encontradas.\nTente executar a simulação novamente.");
        return false;
    }
    // The groups must be loaded before their curves are looked up. The second is not tried once
    // the first has failed, so the error text is that of the group that stopped the load.
    if (!m_layerGroup->loadData(&error) || !m_geohistory->loadData(&error)) {
        if (errorText)
            *errorText = error;
        return false;
    }
    // The object cast gives null for a curve of another type, so a curve with the right name but
    // the wrong kind is refused below just like a missing one.
    const auto numeric = [](const PdmSharedCurveGroup &g, const char *name) {
        return g->curve(QLatin1String(name)).objectCast<PdmNumericCurve>();
    };
    const auto multiple = [this](const char *name) {
        return m_geohistory->curve(QLatin1String(name)).objectCast<PdmMultipleNumericCurve>();
    };
    const PdmSharedNumericCurve bathymetry = numeric(m_geohistory, "Bathymetry");
    const PdmSharedNumericCurve seaLevel = numeric(m_geohistory, "SeaLevel");
    const PdmSharedNumericCurve seaLevelVar = numeric(m_geohistory, "SeaLevelVar");
    const PdmSharedMultipleNumericCurve bottoms = multiple("Bottoms");
    const PdmSharedMultipleNumericCurve tops = multiple("Tops");
    const PdmSharedMultipleNumericCurve subsidence = multiple("Subsidence");
    const PdmSharedNumericCurve litho = numeric(m_layerGroup, "Litho");
    const auto type = m_layerGroup->curve(QStringLiteral("Type")).objectCast<PdmTextCurve>();
    const auto style = m_layerGroup->curve(QStringLiteral("Style")).objectCast<PdmTextCurve>();
    if (!bathymetry || !seaLevel || !seaLevelVar || !bottoms || !tops || !subsidence || !litho || !type
        || !style) {
        if (errorText)
            *errorText = tr("Curvas não encontradas.\nTente executar a simulação novamente.");
        return false;
    }
    // Every finite, non-NA code must be known to the lithology manager, or the load stops. A
    // stored 12.9 is looked up as 12. Without a manager the first such code already fails the
    // load.
    for (qsizetype i = 0; i < litho->size(); ++i) {
        const double value = litho->value(i);
        if (!std::isfinite(value))
            continue;
        // Truncated toward zero before both the NA comparison and the lookup.
        const double code = std::trunc(value);
        if (litho->hasNa() && code == litho->naValue())
            continue;
        // The size test comes before the conversion to int and keeps it within the 32-bit range,
        // since converting a larger double would be undefined.
        if (!m_lithologyManager || std::fabs(code) > 2e9
            || !m_lithologyManager->lithologyMap().contains(int(code))) {
            if (errorText)
                *errorText = tr("Litologias não encontradas.\nTente executar a simulação novamente.");
            return false;
        }
    }
    // Styles are looked up by curve name in the chart's context.
    PdmDataManager *owner = nullptr;
    PdmvGraphic *graphic = host();
    // Connects an item's changes to redraw. While loadData runs these requests are dropped,
    // because m_carryingOver is set.
    const auto track = [this](PdmvHistoDisplayDataItem *item) {
        connect(item, &PdmvHistoDisplayDataItem::dataItemChanged, this, &PdmvHistoDisplay::redraw);
        return item;
    };
    m_bathymetry.append(track(new PdmvHistoDisplayDataItem(bathymetry, true, kStyleContext, m_plotArea,
                                                           m_vAxe, graphic, owner)));
    m_seaLevelVar.append(track(new PdmvHistoDisplayDataItem(seaLevelVar, false, kStyleContext, m_plotArea,
                                                            m_vAxe, graphic, owner)));
    m_seaLevel.append(track(new PdmvHistoDisplayDataItem(seaLevel, true, kStyleContext, m_plotArea, m_vAxe,
                                                         graphic, owner)));
    // The flag is the starting visibility: bases are shown, tops and subsidence are hidden. The
    // hidden tops are still needed, as createLayerFills uses their series as the other edge of the
    // layer fills. One item is made per curve dimension.
    const struct {
        PdmSharedMultipleNumericCurve curve;
        QList<PdmvHistoDisplayDataItem *> *list;
        bool visible;
    } multi[] = {{bottoms, &m_bases, true}, {tops, &m_tops, false}, {subsidence, &m_subsidence, false}};
    for (const auto &entry : multi) {
        for (int d = 0; d < entry.curve->dimensions(); ++d)
            entry.list->append(track(new PdmvHistoDisplayDataItem(entry.curve, d, entry.visible, kStyleContext,
                                                                  m_plotArea, m_vAxe, graphic, owner)));
    }
    // The names are optional: without the curve the chart still loads, and updateLayerLegend
    // writes empty texts.
    m_layerNames.clear();
    if (const auto names = m_layerGroup->curve(QStringLiteral("Name")).objectCast<PdmTextCurve>()) {
        for (qsizetype i = 0; i < names->size(); ++i)
            m_layerNames.append(names->value(i));
    }
    // Comes after the lists are filled, because the fills join items from m_bases, m_tops,
    // m_seaLevel and m_bathymetry.
    createLayerFills(litho, type, style);
    // These copies must be in place before buildLithologyColumn, which takes the sea floor and the
    // sea-level variation of row 0 from them.
    m_bathymetryValues = pdmvHistoNumbers(bathymetry);
    m_seaLevelVarValues = pdmvHistoNumbers(seaLevelVar);
    m_offsets = Ref::createReferenceOffsets(m_bathymetryValues, m_seaLevelVarValues);
    // The sea-level variation is drawn negated.
    m_seaLevelVar.first()->dataSrc()->setYTransform(-1.0, nullptr);
    // New items start at this reference, whatever was chosen before; rebuildAll therefore saves
    // the old value and applies it again after the load.
    m_reference = Ref::SeaLevel;
    createOverlays(bottoms, bathymetry);
    buildLithologyColumn(litho, bathymetry, bottoms);
    delete m_mesh;
    // The mesh is given the address of m_depthsByAge, which createOverlays has just filled. The
    // map must stay in place while the mesh is in use.
    m_mesh = new PdmvHistoDisplayMesh(&m_depthsByAge);
    for (PdmvHistoDisplayOverlayItem *overlay : std::as_const(m_isobandOverlays)) {
        overlay->setMesh(m_mesh);
        connect(overlay, &PdmvHistoDisplayOverlayItem::overlayItemChanged, this, &PdmvHistoDisplay::redraw);
    }
    return true;
}

void PdmvHistoDisplay::createLayerFills(const PdmSharedNumericCurve &litho, const PdmSharedTextCurve &type,
                                        const PdmSharedTextCurve &style)
{
    // Base i and top i enclose layer i; a base without a matching top gets no fill. The Litho,
    // Type and Style curves are read at the same position and may be shorter, in which case the
    // defaults below apply.
    for (int i = 0; i < m_bases.size() && i < m_tops.size(); ++i) {
        const double raw = i < litho->size() ? litho->value(i) : litho->naValue();
        // A code of 4.8 becomes 4, while NaN, infinity or a value beyond the int range becomes -1.
        // The test on size comes first, so the conversion cannot overflow.
        const int code = std::isfinite(raw) && std::fabs(raw) < 2e9 ? int(std::trunc(raw)) : -1;
        const QString elementType = i < type->size() ? type->value(i) : QString();
        // A missing, NA or unreadable style draws dark grey without a pattern.
        SgColor color(128, 128, 128);
        std::string tag;
        // The size test has to come first, as it keeps value(i) from being read past the end of a
        // short curve.
        const bool naStyle = i >= style->size() || (style->hasNa() && style->value(i) == style->naValue());
        if (!naStyle) {
            // Style texts are read only through the style sandbox.
            const PdmSharedSgStyle read = sharedSgStyleFromLuaText(style->value(i));
            if (read && read->brush()) {
                color = read->brush()->fgColor();
                tag = read->brush()->patternTag();
            }
        }
        m_bases.at(i)->setLayerFill(m_tops.at(i)->series(), m_hAxe, code, elementType, color, tag, false);
        if (PdmvHistoDisplayLayerFiller *filler = m_bases.at(i)->filler()) {
            filler->setFillStyle(1);
            filler->setAlpha(192);
        }
    }
    // Water: between the sea level and the sea floor.
    auto *floor = new SgLineSeries("seaLevelBottom", m_bathymetry.first()->dataSrc());
    floor->setType(SgLineSeries::LINE_PLOT);
    m_plotArea->addSeries(floor, m_vAxe);
    m_seaLevel.first()->setLayerFill(floor, m_hAxe, -1, QString(), SgColor(0, 0, 255), std::string(), true);
    if (PdmvHistoDisplayLayerFiller *filler = m_seaLevel.first()->filler()) {
        filler->setFillStyle(5);
        filler->setAlpha(128);
    }
}

// Walks the ages once and builds, for each, the depth nodes of the mesh and the matching property
// values of the five overlays. The two must have the same length at a given age, so a layer
// skipped in one is skipped in the other.
void PdmvHistoDisplay::createOverlays(const PdmSharedMultipleNumericCurve &bottoms,
                                      const PdmSharedNumericCurve &bathymetry)
{
    const auto numeric = [this](const char *name) {
        return m_geohistory->curve(QLatin1String(name)).objectCast<PdmNumericCurve>();
    };
    const auto multiple = [this](const char *name) {
        return m_geohistory->curve(QLatin1String(name)).objectCast<PdmMultipleNumericCurve>();
    };
    const PdmSharedNumericCurve swit = numeric("SWIT");
    const PdmSharedNumericCurve paleoHeatFlow = numeric("PaleoHeatFlow");
    // Temperature, HeatFlow, Porosity, Conductivity, EasyRo.
    const PdmSharedMultipleNumericCurve properties[5] = {multiple("Temperature"), multiple("HeatFlow"),
                                                         multiple("Porosity"), multiple("Conductivity"),
                                                         multiple("EasyRo")};
    // Without every property curve the chart draws no overlay; the depths still make the mesh.
    bool overlays = swit && paleoHeatFlow;
    for (const auto &curve : properties)
        overlays = overlays && curve && curve->dimensions() >= bottoms->dimensions();
    if (overlays) {
        for (const auto &curve : properties)
            m_isobandOverlays.append(new PdmvHistoDisplayOverlayItem(curve, displayTable()));
    }
    // Moves the curve to dimension d before reading, because both size and value refer to the
    // current dimension. A row past the end counts as 0.
    const auto valueAt = [](const PdmSharedMultipleNumericCurve &curve, int d, int k) {
        curve->setCurrentDimension(d);
        return k < curve->size() ? curve->value(k) : 0.0;
    };
    const PdmSharedIndex index = m_geohistory->index();
    const int rows = index ? int(index->numValues()) : 0;
    const auto ages = index.objectCast<PdmNumericIndex>();
    // Reading a base moves the current dimension of a curve that other holders share, so it is
    // noted here and put back after the loop.
    const int current = bottoms->currentDimension();
    // Declared outside the age loop: the maxima run on from one row to the next and cover the
    // layers met so far, not those of one age alone.
    double maxPorosity = std::numeric_limits<double>::lowest();
    double maxConductivity = std::numeric_limits<double>::lowest();
    // Stops at the shorter of the index and the bathymetry, so a row without a sea floor yields no
    // mesh column.
    for (int k = 0; k < rows && k < bathymetry->size(); ++k) {
        const double s = bathymetry->value(k);
        QList<double> depths{s};
        QList<double> values[5];
        // Values are kept level with the depths. With a sea floor at 100 and bases at 350 and 900
        // there are three nodes, so each list needs three entries. Temperature and EasyRo get
        // theirs at the top, before the two layer values: SWIT for the first, 0 for the second.
        // The other three lists get theirs after the layers, below.
        if (overlays) {
            values[0].append(k < swit->size() ? swit->value(k) : 0.0);
            values[4].append(0.0);
        }
        for (int h = 0; h < bottoms->dimensions(); ++h) {
            bottoms->setCurrentDimension(h);
            if (k >= bottoms->size())
                continue;
            // With the sea floor at 2000 the relative test allows 0.00002, so a base at 2000.00001
            // is taken as lying on it and adds no node. The absolute test covers depths close to
            // 0, where the relative margin shrinks to nothing.
            const double u = bottoms->value(k);
            // Absent, or lying on the sea floor of that age.
            if ((bottoms->hasNa(h) && u == bottoms->naValue(h)) || std::fabs(u - s) < 1e-12
                || std::fabs(u - s) <= 1e-8 * std::max(std::fabs(u), std::fabs(s)))
                continue;
            depths.append(u);
            if (!overlays)
                continue;
            for (int p = 0; p < 5; ++p)
                values[p].append(valueAt(properties[p], h, k));
            maxPorosity = std::max(maxPorosity, values[2].last());
            maxConductivity = std::max(maxConductivity, values[3].last());
        }
        // Without a numeric index the row number serves as the age.
        const double age = ages ? ages->value(k) : double(k);
        m_ages.append(age);
        m_depthsByAge.insert(age, depths);
        if (!overlays)
            continue;
        // The closing entry of the three remaining lists: the paleo heat flow for HeatFlow, and
        // the running maxima for Porosity and Conductivity.
        values[1].append(k < paleoHeatFlow->size() ? paleoHeatFlow->value(k) : 0.0);
        values[2].append(maxPorosity);
        values[3].append(maxConductivity);
        for (int p = 0; p < 5; ++p)
            m_isobandOverlays.at(p)->addAgeValues(age, values[p]);
    }
    bottoms->setCurrentDimension(current);
    for (const auto &curve : properties) {
        if (curve)
            curve->setCurrentDimension(0);
    }
    // The isoline list holds the same objects as the isoband list: Temperature, HeatFlow and
    // EasyRo. m_isobandOverlays is the owning list, so deleting through both would free them
    // twice.
    if (overlays)
        m_isolineOverlays = {m_isobandOverlays.at(0), m_isobandOverlays.at(1), m_isobandOverlays.at(4)};
}

// The bathymetry is read from m_bathymetryValues, filled from the same curve before.
void PdmvHistoDisplay::buildLithologyColumn(const PdmSharedNumericCurve &litho,
                                            const PdmSharedNumericCurve & /*bathymetry*/,
                                            const PdmSharedMultipleNumericCurve &bottoms)
{
    m_lithologyCodes = pdmvHistoNumbers(litho);
    m_layerBases.clear();
    // The bases are read one dimension at a time, and the shared curve is set back to its earlier
    // dimension afterwards.
    const int current = bottoms->currentDimension();
    for (int h = 0; h < bottoms->dimensions(); ++h) {
        bottoms->setCurrentDimension(h);
        Ref::LayerBase layer;
        for (qsizetype k = 0; k < bottoms->size(); ++k)
            layer.depths.append(bottoms->value(k));
        layer.hasNa = bottoms->hasNa(h);
        layer.na = bottoms->naValue(h);
        m_layerBases.append(layer);
    }
    bottoms->setCurrentDimension(current);
    const double present = m_bathymetryValues.isEmpty() ? 0.0 : m_bathymetryValues.first();
    // The column runs from the sea floor down through the bases valid in row 0. With a sea floor
    // at 100, bases at 400 and 900 and codes 3 and 5, the depths are 100, 400, 900 and the codes,
    // once the first is repeated, are 3, 3, 5. Each code thus stands at the base of its layer, and
    // both vectors have the same length.
    QVector<double> depths{present};
    QVector<double> codes;
    m_layerPositions = {present};
    m_layerLithologies.clear();
    for (int i = 0; i < m_layerBases.size(); ++i) {
        const double code = i < m_lithologyCodes.size() ? m_lithologyCodes.at(i) : 0.0;
        if (m_layerBases.at(i).validAt(0)) {
            depths.append(m_layerBases.at(i).depths.first());
            codes.append(code);
        }
        // Outside the test above: the layer vectors keep a layer that is absent in row 0, so that
        // its lithology still reaches the legend.
        m_layerPositions.push_back(0.0);
        m_layerLithologies.push_back(code);
    }
    // A model without layers leaves the codes empty: nothing to repeat.
    if (!codes.isEmpty())
        codes.prepend(codes.first());
    if (!m_layerLithologies.empty())
        m_layerLithologies.insert(m_layerLithologies.begin(), m_layerLithologies.front());
    const std::string name = litho->name().toStdString();
    // Both sources get the addresses of member vectors, which therefore have to outlive them;
    // clearColumn deletes the sources first. The column vectors may still be empty here, as
    // setColumn fills them just below.
    m_columnSource = new SgVectorDataSrc(name, &m_columnDepths, std::string(), &m_columnLithologies, std::string(),
                                         false, false, false, 0.0, false);
    m_layerSource = new SgVectorDataSrc(name, &m_layerPositions, std::string(), &m_layerLithologies, std::string(),
                                        false, false, false, 0.0, false);
    setColumn(depths, codes, present, m_seaLevelVarValues.isEmpty() ? 0.0 : m_seaLevelVarValues.first());
}

// Keeps the depths as stored together with the sea floor and sea-level variation they belong to,
// and shows a shifted copy. A change of reference starts again from the stored values; shifting
// the shown ones would add one offset on top of another.
void PdmvHistoDisplay::setColumn(const QVector<double> &storedDepths, const QVector<double> &lithologies,
                                 double bathymetry, double seaLevelVariation)
{
    m_storedColumnDepths = storedDepths;
    m_columnBathymetry = bathymetry;
    m_columnSeaLevelVar = seaLevelVariation;
    const QVector<double> shown = Ref::shiftedDepths(storedDepths, m_reference, bathymetry, seaLevelVariation);
    // Refills the same vector objects, whose addresses the column source was given, and then
    // reports the change.
    m_columnDepths.assign(shown.cbegin(), shown.cend());
    m_columnLithologies.assign(lithologies.cbegin(), lithologies.cend());
    if (m_columnSource)
        m_columnSource->dataChanged();
}

// Recomputes the lithology bar for one age from the vectors that loadData kept, without reading
// the curves again. It does not draw: the caller asks for the redraw.
void PdmvHistoDisplay::updateLithologyColumn(double age)
{
    if (!m_hAxe || !m_columnSource)
        return;
    double first = 0.0, second = 0.0;
    m_hAxe->autoLimits(&first, &second);
    // Brought back into the automatic limits of the age axis, whichever way they run.
    const double low = std::min(first, second), high = std::max(first, second);
    // With automatic limits running from 150 to 0, low is 0 and high is 150, so an age of -5
    // becomes 0 and one of 200 becomes 150.
    const double a = std::max(low, std::min(age, high));
    const Ref::AgeValues at = Ref::valuesAtAge(m_ages, m_bathymetryValues, m_seaLevelVarValues, a);
    const Ref::Column column = Ref::columnAt(m_layerBases, m_lithologyCodes, at);
    setColumn(column.depths, column.lithologies, at.bathymetry, at.seaLevelVariation);
}

// The bar follows the zoom: it shows the layers at the age where the second limit of the age axis
// lies.
void PdmvHistoDisplay::zoomScaleChanged()
{
    if (!m_hAxe)
        return;
    double first = 0.0, second = 0.0;
    m_hAxe->limits(&first, &second);
    updateLithologyColumn(second);
    redraw();
}

// Moves the whole chart to another zero level by changing the offsets of its data sources; the
// curves themselves are not touched. The current reference, or a value outside the known range,
// changes nothing.
void PdmvHistoDisplay::setVerticalReference(PdmvHistoDisplayVerticalReference reference)
{
    if (reference == m_reference || reference < Ref::Burial || reference > Ref::PresentSeaLevel)
        return;
    const QVector<double> *depth = Ref::depthOffsets(m_offsets, reference);
    const QVector<double> *variation = Ref::seaLevelVariationOffsets(m_offsets, reference);
    if (!m_bathymetry.isEmpty())
        m_bathymetry.first()->dataSrc()->setYTransform(1.0, depth);
    if (!m_seaLevel.isEmpty())
        m_seaLevel.first()->dataSrc()->setYTransform(1.0, depth);
    // The factor -1 has to be given again along with the offsets, otherwise the variation would
    // lose the negation set in loadData.
    if (!m_seaLevelVar.isEmpty())
        m_seaLevelVar.first()->dataSrc()->setYTransform(-1.0, variation);
    for (int i = 0; i < m_bases.size(); ++i) {
        m_bases.at(i)->dataSrc()->setYTransform(1.0, depth);
        if (i < m_tops.size())
            m_tops.at(i)->dataSrc()->setYTransform(1.0, depth);
    }
    // The mesh must have the new offsets before updateOverlaysForReference runs, since the
    // overlays rebuilt there read it.
    if (m_mesh)
        m_mesh->setVerticalOffsets(depth);
    m_reference = reference;
    updateOverlaysForReference();
    // The column is recomputed from its stored depths at its own age.
    setColumn(m_storedColumnDepths, QVector<double>(m_columnLithologies.cbegin(), m_columnLithologies.cend()),
              m_columnBathymetry, m_columnSeaLevelVar);
    redraw();
}

void PdmvHistoDisplay::updateOverlaysForReference()
{
    // The drawing holds moved coordinates: what is shown is drawn again, the rest later.
    for (PdmvHistoDisplayOverlayItem *overlay : std::as_const(m_isobandOverlays)) {
        if (overlay->isobandsVisible())
            overlay->rebuildIsobands();
        else
            overlay->discardIsobands();
    }
    // Handled apart from the isobands: an overlay in both lists can show one kind and hide the
    // other.
    for (PdmvHistoDisplayOverlayItem *overlay : std::as_const(m_isolineOverlays)) {
        if (overlay->isolinesVisible())
            overlay->rebuildIsolines();
        else
            overlay->discardIsolines();
    }
}

// Takes the items off the chart without deleting them, so that rebuildAll can still read their
// visibility and options. The isoline overlays need no loop of their own, being in the isoband
// list too.
void PdmvHistoDisplay::takeItemsOut()
{
    for (auto *list : {&m_seaLevel, &m_bathymetry, &m_seaLevelVar, &m_bases, &m_tops, &m_subsidence}) {
        for (PdmvHistoDisplayDataItem *item : *list)
            item->removeFromArea();
    }
    for (PdmvHistoDisplayOverlayItem *overlay : std::as_const(m_isobandOverlays))
        overlay->removeFromPlot();
}

void PdmvHistoDisplay::deleteItems()
{
    for (auto *list : {&m_seaLevel, &m_bathymetry, &m_seaLevelVar, &m_bases, &m_tops, &m_subsidence}) {
        qDeleteAll(*list);
        list->clear();
    }
    // The overlays read the mesh: they go first.
    qDeleteAll(m_isobandOverlays);
    m_isobandOverlays.clear();
    m_isolineOverlays.clear();
    delete m_mesh;
    m_mesh = nullptr;
    m_depthsByAge.clear();
    clearColumn();
}

// Deletes the sources before emptying the vectors they point to. The areas that read the sources
// must be gone by then, which is why removeLithologyArea is called first. Safe to call twice, as
// the pointers are set to null.
void PdmvHistoDisplay::clearColumn()
{
    delete m_columnSource;
    m_columnSource = nullptr;
    delete m_layerSource;
    m_layerSource = nullptr;
    m_ages.clear();
    m_bathymetryValues.clear();
    m_seaLevelVarValues.clear();
    m_layerBases.clear();
    m_lithologyCodes.clear();
    m_storedColumnDepths.clear();
    m_columnDepths.clear();
    m_columnLithologies.clear();
    m_layerPositions.clear();
    m_layerLithologies.clear();
}

// Loads everything again and carries over the reference, visibility and overlay options. The old
// items are set aside rather than deleted, because their state is read after the new ones exist;
// they are freed once the chart has been redrawn without them.
void PdmvHistoDisplay::rebuildAll()
{
    const int reference = m_reference;
    QList<PdmvHistoDisplayDataItem *> old[6] = {m_seaLevel, m_bathymetry, m_seaLevelVar,
                                               m_bases, m_tops, m_subsidence};
    const QList<PdmvHistoDisplayOverlayItem *> oldIsobands = m_isobandOverlays;
    const QList<PdmvHistoDisplayOverlayItem *> oldIsolines = m_isolineOverlays;
    takeItemsOut();
    for (auto *list : {&m_seaLevel, &m_bathymetry, &m_seaLevelVar, &m_bases, &m_tops, &m_subsidence})
        list->clear();
    m_isobandOverlays.clear();
    m_isolineOverlays.clear();
    PdmvHistoDisplayMesh *oldMesh = m_mesh;
    m_mesh = nullptr;
    m_depthsByAge.clear();
    removeLithologyArea();
    clearColumn();
    m_offsets = {};
    // A failure leaves an empty chart without a message.
    if (loadData(nullptr)) {
        createLithologyArea();
        updateLithologyLegend();
        updateLayerLegend();
        // loadData has put the flag back on its return, so it is set again here: the restoring
        // steps below would otherwise each cause a redraw. It is cleared before the single redraw
        // that follows.
        m_carryingOver = true;
        setVerticalReference(reference);
        // The order has to match that of old, as the two arrays are paired by position.
        QList<PdmvHistoDisplayDataItem *> *now[6] = {&m_seaLevel, &m_bathymetry, &m_seaLevelVar,
                                                    &m_bases, &m_tops, &m_subsidence};
        for (int l = 0; l < 6; ++l) {
            // Items are matched by display name, not by position, since layers may have come or
            // gone. A new item without a namesake keeps the visibility loadData gave it.
            for (PdmvHistoDisplayDataItem *before : old[l]) {
                for (PdmvHistoDisplayDataItem *after : *now[l]) {
                    if (after->displayName() == before->displayName()) {
                        after->setVisible(before->isVisible());
                        break;
                    }
                }
            }
        }
        // Overlays by position, with their options; what is shown is drawn at once.
        for (int i = 0; i < m_isobandOverlays.size() && i < oldIsobands.size(); ++i) {
            PdmvHistoDisplayOverlayItem *overlay = m_isobandOverlays.at(i);
            // The map serves as a carrier: the options are saved from the old overlay and restored
            // into the new one under the same keys.
            QVariantMap options;
            saveIsobandOptions(options, QString(), oldIsobands.at(i));
            saveIsolineOptions(options, QString(), oldIsobands.at(i));
            restoreIsobandOptions(options, QString(), overlay);
            restoreIsolineOptions(options, QString(), overlay);
            overlay->setIsobandsLegendVisible(oldIsobands.at(i)->isobandsLegendVisible());
            overlay->setIsolinesLegendVisible(oldIsobands.at(i)->isolinesLegendVisible());
            overlay->setIsobandsVisible(oldIsobands.at(i)->isobandsVisible());
            // Draws the bands just when they are to be seen and do not exist yet, which avoids
            // building them twice.
            if (overlay->isobandsVisible() && !overlay->hasIsobands())
                overlay->rebuildIsobands();
        }
        for (int i = 0; i < m_isolineOverlays.size() && i < oldIsolines.size(); ++i) {
            PdmvHistoDisplayOverlayItem *overlay = m_isolineOverlays.at(i);
            overlay->setIsolinesVisible(oldIsolines.at(i)->isolinesVisible());
            if (overlay->isolinesVisible() && !overlay->hasIsolines())
                overlay->rebuildIsolines();
        }
        m_carryingOver = false;
    }
    redraw();
    for (auto &list : old)
        qDeleteAll(list);
    // The overlays go before the mesh they read. The old isoline list holds the same objects and
    // must not be deleted as well.
    qDeleteAll(oldIsobands);
    delete oldMesh;
    emit graphUpdated();
}

void PdmvHistoDisplay::openDisplayConfigDlg()
{
    // Does nothing when no opener has been registered.
    if (const auto &open = pdmvDialogOpeners().histoConfig)
        open(this);
}

void PdmvHistoDisplay::redraw()
{
    if (m_carryingOver || !host())
        return;
    // The layout is worked out first, so that the drawing uses the new positions.
    host()->relayout();
    if (SgGraphic *graphic = host()->graphic())
        graphic->redraw();
}

SgGuideline *PdmvHistoDisplay::guideline(const char *name, const char *type) const
{
    return pdmvHistoField<SgGuideline>(displayTable(), name, type);
}

// Adds the lithology bar and, next to it, a scale with marks at the layer boundaries. Both read
// m_columnSource, so without a loaded column nothing is made. It does not look for existing areas:
// removeLithologyArea has to run before a second call.
void PdmvHistoDisplay::createLithologyArea()
{
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (!graphic || !m_vAxe || !m_columnSource)
        return;
    m_litoArea = new SglLitoArea(graphic, "litoArea", guideline("glvLithoAreaLeft"), guideline("glvLithoAreaRight"),
                                 guideline("glhLithoAreaBottom"), guideline("glhLithoAreaTop"), m_vAxe,
                                 m_columnSource);
    m_litoArea->setNameExt(tr("Barra de litologias").toStdString());
    m_litoArea->setShowNames(true);
    // Marks on the layer boundaries, over the depth axis's range.
    auto *formationAxe = new SgAxe("formationAxe", m_vAxe->type(), SgAxe::VERTICAL, m_vAxe->inv(), "", nullptr,
                                   new SgFixedScale(m_columnSource, false));
    // Starts with the depth axis's present range; the sync set below ties the scale to that axis.
    double first = 0.0, second = 0.0;
    m_vAxe->limits(&first, &second);
    formationAxe->setLimits(first, second);
    formationAxe->setTextNoWrap(false);
    formationAxe->setAxeInvScale(true);
    formationAxe->setTextDrawBounds(false);
    formationAxe->setSyncAxe(m_vAxe);
    m_formationArea = new SgAxeArea(graphic, "formationAxeArea", guideline("glvFormationScaleLeft"),
                                    guideline("glvFormationScaleRight"), guideline("glhFormationScaleBottom"),
                                    guideline("glhFormationScaleTop"), formationAxe, true);
}

// Takes each area out of the graphic before deleting it, so the graphic is not left holding a
// freed pointer. Null areas are skipped and the members are reset, so a repeated call does
// nothing.
void PdmvHistoDisplay::removeLithologyArea()
{
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    for (SgArea *area : {static_cast<SgArea *>(m_litoArea), static_cast<SgArea *>(m_formationArea)}) {
        if (!area)
            continue;
        if (graphic)
            graphic->removeArea(area);
        delete area;
    }
    m_litoArea = nullptr;
    m_formationArea = nullptr;
}

// The first call makes the area, hidden, and returns; later calls keep that area and replace its
// items with the current lithologies.
void PdmvHistoDisplay::updateLithologyLegend()
{
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    auto *bottom = static_cast<SgLegendGuideline *>(guideline("glhLithoLegendBottom", "SgLegendGuideline"));
    if (!m_lithoLegend) {
        if (!graphic || !m_layerSource)
            return;
        m_lithoLegend = new SglLitoLegendArea(graphic, "lithoLegendArea", guideline("glvLithoLegendLeft"),
                                              guideline("glvLithoLegendRight"), bottom,
                                              guideline("glhLithoLegendTop"), 0, 1, m_layerSource);
        if (m_lithoLegend->style() && m_lithoLegend->style()->pen())
            m_lithoLegend->style()->pen()->setLineStyle(LS_CONTINUOUS);
        m_lithoLegend->setNameExt("Lithology Legend");
        m_lithoLegend->setItemLimit(1);
        if (bottom)
            bottom->addArea(m_lithoLegend);
        m_lithoLegend->setVisible(false);
        return;
    }
    m_lithoLegend->clearItems();
    // Each code once, ordered by name in byte order; a name met again goes before its equal.
    QList<QPair<QByteArray, int>> codes;
    for (double value : m_layerLithologies) {
        if (!std::isfinite(value) || std::fabs(value) > 2e9)
            continue;
        const int code = int(std::trunc(value));
        // Repeats are to be expected: besides layers of the same lithology, buildLithologyColumn
        // enters the first layer's code twice.
        if (std::any_of(codes.cbegin(), codes.cend(), [code](const auto &entry) { return entry.second == code; }))
            continue;
        const QByteArray name = sglLithologyPalette
                                    ? QByteArray::fromStdString(sglLithologyPalette->itemName(code))
                                    : QByteArray();
        // Finds the first entry whose name is not smaller. With "Clay" and "Sand" in the list,
        // "Marl" goes in at position 1. Without a palette all names are empty, so each code goes
        // to the front and the order is reversed.
        int at = 0;
        while (at < codes.size() && codes.at(at).first < name)
            ++at;
        codes.insert(at, qMakePair(name, code));
    }
    for (const auto &entry : codes)
        m_lithoLegend->addItem(new SglLitoLegendItem(entry.second));
}

// Unlike the lithology legend, this one has an entry for each layer, in layer order and with
// repeats. It takes the same guidelines as that legend, which starts hidden while this one starts
// visible.
void PdmvHistoDisplay::updateLayerLegend()
{
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    auto *bottom = static_cast<SgLegendGuideline *>(guideline("glhLithoLegendBottom", "SgLegendGuideline"));
    if (!m_layerLegend) {
        if (!graphic)
            return;
        m_layerLegend = new SgLegendArea(graphic, "layerLegendArea", guideline("glvLithoLegendLeft"),
                                         guideline("glvLithoLegendRight"), bottom, guideline("glhLithoLegendTop"), 0,
                                         int(m_lithologyCodes.size()));
        m_layerLegend->setItemLimit(1);
        if (m_layerLegend->style() && m_layerLegend->style()->pen())
            m_layerLegend->style()->pen()->setLineStyle(LS_CONTINUOUS);
        if (bottom)
            bottom->addArea(m_layerLegend);
        m_layerLegend->setVisible(true);
    } else {
        m_layerLegend->clearItems();
    }
    for (int i = 0; i < m_lithologyCodes.size(); ++i) {
        const double value = m_lithologyCodes.at(i);
        // A value that cannot be turned into an int asks the palette for code -1, so the layer
        // keeps its row and the legend stays in step with the layer names.
        const int code = std::isfinite(value) && std::fabs(value) < 2e9 ? int(std::trunc(value)) : -1;
        auto *style = new SgStyle(new SgPen(), new SgBrush(FS_PATTERN, SgColor::black), nullptr);
        if (sglLithologyPalette)
            sglLithologyPalette->prepareBrush(code, style->brush(), false);
        const QString name = i < m_layerNames.size() ? m_layerNames.at(i) : QString();
        m_layerLegend->addItem(new SgUserLegendItem(style, name.toStdString(), true));
    }
}

// Hides an empty title or subtitle and gives its room to the rest of the chart. It needs no curve
// data, so the constructor can call it.
void PdmvHistoDisplay::updateTitleLayout()
{
    const bool title = m_titleArea && !m_titleArea->text().empty();
    const bool subtitle = m_subtitleArea && !m_subtitleArea->text().empty();
    if (m_titleArea)
        m_titleArea->setVisible(title);
    if (m_subtitleArea)
        m_subtitleArea->setVisible(subtitle);
    if (auto *middle = static_cast<SgRelativeGuideline *>(guideline("glhTitleBottom", "SgRelativeGuideline"))) {
        // With both texts the dividing line sits at 0.6, with the title alone at 1.0 and with the
        // subtitle alone at 0.0. With neither it stays where it was, as there is nothing to
        // divide.
        if (title || subtitle)
            middle->setOffset(title && subtitle ? 0.6 : (title ? 1.0 : 0.0));
    }
    if (auto *top = static_cast<SgLimitedGuideline *>(guideline("glhAgeAreaTop", "SgLimitedGuideline"))) {
        // The share scales the room kept above the age area. Both texts give offsets of -12 and
        // -22, the title alone -7.2 and -13.2, the subtitle alone -4.8 and -8.8, and no text gives
        // 0.
        const double share = title && subtitle ? 1.0 : (title ? 0.6 : (subtitle ? 0.4 : 0.0));
        top->setPos(-12.0 * share, -22.0 * share, 100.0, 200.0, 1);
    }
    redraw();
}
