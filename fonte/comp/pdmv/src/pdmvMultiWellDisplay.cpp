#include "pdmvMultiWellDisplay.h"

#include "pdmvDialogOpeners.h"
#include "pdmvFillInfo.h"
#include "pdmvTaskWellDisplay.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "geoData.h"
#include "luaVariant.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmQuery.h"
#include "pdmWellDatumWatcher.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmfmImageManager.h"
#include "pdmfmImageProperties.h"
#include "pdmvLuaOwnedGlobal.h"
#include "pdmvMultiWellPositionAxe.h"
#include "pdmvStyleManager.h"
#include "pdmvWellDataSrcLua.h"
#include "unit.h"
#include "pdmvCanvas.h"
#include "pdmvDatumOverlay.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvExtendedAxes.h"
#include "pdmvGraphic.h"
#include "pdmvImageTrack.h"
#include "pdmvLogTrack.h"
#include "pdmvMasterAxeLimitsCalculator.h"
#include "pdmvToolkitLua.h"
#include "pdmvMultiWellTrackState.h"
#include "pdmvStateBlob.h"
#include "pdmvStyleIndexStyle.h"
#include "pdmvTrack.h"
#include "pdmvTaskWellTip.h"
#include "pdmvWellDisplayBase.h"
#include "pdmvWellTaskManager.h"
#include "sgInteractionMode.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"

#include <optional>
#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QStringBuilder>
#include <QStringList>
#include <QVector>
#include <QtDebug>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include <lua.hpp>

namespace {
// The toolkit object a method of the script's object gives for a well; null when none.
void *pdmvMwToolkitOf(LuaRef *table, const char *method, int well, const char *type)
{
    CALL_STACK_SCOPE("pdmvMwToolkitOf");
    LuaEnv *env = table ? table->env() : nullptr;
    if (!env)
        return nullptr;
    LuaStackGuard guard(env);
    QString error;
    if (!table->callMethodWith(method, {well + 1}, 1, &error))
        return nullptr;
    return pdmvToolkitAt(env->state(), -1, type);
}

// The numbers of a Lua array [1..#t] at index; false when it is no array of finite numbers.
bool pdmvMwNumbers(lua_State *L, int index, QList<double> *values)
{
    CALL_STACK_SCOPE("pdmvMwNumbers");
    if (!lua_istable(L, index))
        return false;
    const int count = int(lua_objlen(L, index));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, index, i);
        const bool number = lua_type(L, -1) == LUA_TNUMBER;
        const double value = number ? lua_tonumber(L, -1) : 0.0;
        lua_pop(L, 1);
        if (!number || !std::isfinite(value))
            return false;
        values->append(value);
    }
    return true;
}

// A 1-based well number from Lua made 0-based; -1 when it is not a whole number in 1..count.
int pdmvMwWellArg(lua_State *L, int index, int count)
{
    CALL_STACK_SCOPE("pdmvMwWellArg");
    if (lua_type(L, index) != LUA_TNUMBER)
        return -1;
    const double value = lua_tonumber(L, index);
    if (!(value >= 1.0 && value <= double(count)) || value != std::floor(value))
        return -1;
    return int(value) - 1;
}

LuaTable pdmvMwArray(LuaEnv *env, const QList<double> &values)
{
    CALL_STACK_SCOPE("pdmvMwArray");
    const LuaRef table = LuaRef::createTable(env);
    for (int i = 0; i < values.size(); ++i)
        table.setIndex(i + 1, values.at(i));
    return LuaTable(table);
}

// Metres between two points of the reference: along the great circle (mean earth radius) when
// the reference is in degrees, else straight.
double pdmvMwDistance(double x0, double y0, double x1, double y1, bool geographic)
{
    if (!geographic)
        return std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    const double rad = M_PI / 180.0;
    const double dLat = (y1 - y0) * rad, dLon = (x1 - x0) * rad;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
                     + std::cos(y0 * rad) * std::cos(y1 * rad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2.0 * 6371008.8 * std::asin(std::min(1.0, std::sqrt(a)));
}

QByteArray pdmvMwBackground(const SgBrush *brush)
{
    const SgColor color = brush ? brush->fgColor() : SgColor::white;
    return pdmvStateBlob(QColor(color.r(), color.g(), color.b()));
}

QByteArray pdmvMwAreaColor(SgArea *area)
{
    return pdmvMwBackground(area && area->style() ? area->style()->brush() : nullptr);
}

// The work datum of the first index style: its datum kind as qint32, then the verticalised flag.
void pdmvMwWriteWorkDatum(PdmvStateWriter &state, PdmvStyleManager *styles)
{
    if (!styles || styles->indexStyles().isEmpty())
        return;
    PdmvStyleIndexStyle *style = styles->indexStyles().cbegin().value();
    if (!style)
        return;
    bool found = false;
    const PdmDepthVisualizationMode mode = style->workDatum(&found);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(mode.datum()) << mode.isVertical();
    state.insert(PdmWell::workDatumKey(), bytes);
}

QString pdmvMwDepthsText(const QList<double> &depths)
{
    QStringList parts;
    for (const double d : depths)
        parts << QString::number(d, 'g', 17);
    return parts.join(QLatin1Char(';'));
}

} // namespace

PdmvMultiWellDisplay::PdmvMultiWellDisplay(PdmvGraphic *host, LuaRef *displayTable, QObject *context)
    : PdmvDisplay(host, displayTable, context)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::PdmvMultiWellDisplay");
}

PdmvMultiWellDisplay::PdmvMultiWellDisplay(PdmvGraphic *host, LuaRef *displayTable, const QList<PdmSharedWell> &wells,
                                           PdmProject *project, PdmDataManager *dataManager,
                                           const QList<PdmSharedSection> &sections)
    : PdmvDisplay(host, displayTable, nullptr),
      m_wells(wells),
      m_sections(sections),
      m_project(project),
      m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::PdmvMultiWellDisplay");
    m_base.reset(new PdmvWellDisplayBase(displayTable, this));
    if (displayTable)
        m_masterAxe = static_cast<SgAxe *>(pdmvToolkitField(*displayTable, nullptr, "masterAxe", "SgAxe"));
    const PdmvExtendedAxes axes = pdmvMakeExtendedAxes(this, m_masterAxe, &m_calculator, true);
    m_extendedMasterAxe = axes.extended;
    m_extendedHMasterAxe = axes.extendedH;
    m_generalPlotArea = axes.area;
    m_overlayManager.reset(new PdmvDisplayOverlayManager(this));
    if (m_generalPlotArea) {
        m_datumOverlay = new PdmvDatumOverlay(this);
        m_datumOverlay->setVisible(false);
        m_overlayManager->addOverlay(m_datumOverlay);
    }
    initPositions();
    registerGlobals();
    followWellAxes();
    for (const PdmSharedWell &well : m_wells) {
        connect(well.data(), &PdmWell::curveGroupRemoved, this, &PdmvMultiWellDisplay::curveGroupRemoved);
        connect(well.data(), &PdmWell::nameChanged, this, &PdmvMultiWellDisplay::wellNameChanged);
    }
    // The shown curves' semantics decide which tracks pair.
    for (int w = 0; w < m_wells.size(); ++w) {
        for (const SharedTrack &track : trackListByType(w, 1)) {
            auto *log = qobject_cast<PdmvLogTrack *>(track.data());
            for (const PdmvCurveDim &dim : log ? log->curveList() : QList<PdmvCurveDim>())
                curveShown(dim.curve);
        }
    }
}

PdmvMultiWellDisplay::~PdmvMultiWellDisplay()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::~PdmvMultiWellDisplay");
    // The script may keep calling its globals: they find no display from now on.
    m_globals.clear();
    const QStringList imageNames = m_imageScaleSeries.keys();
    for (const QString &name : imageNames)
        removeImageScaleSeries(name);
    for (const QMetaObject::Connection &connection : m_datumMarkerConnections)
        disconnect(connection);
    // The canvas and the Lua state may outlive the display: neither keeps a way back to it.
    if (host() && host()->canvas() && host()->canvas()->preDraw() == m_calculator.get())
        host()->canvas()->setPreDraw(nullptr);
    m_calculator.reset();
    m_overlayManager.reset();
    m_datumOverlay = nullptr;
    m_base.reset();
    if (!m_generalPlotArea) {
        delete m_extendedMasterAxe;
        delete m_extendedHMasterAxe;
    }
}

void PdmvMultiWellDisplay::followWellAxes()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::followWellAxes");
    if (!m_masterAxe)
        return;
    double first = 0, last = 0;
    m_masterAxe->limits(&first, &last);
    for (int w = 0; w < m_wells.size(); ++w) {
        SgAxe *axe = wellAxe(w);
        if (!axe || axe == m_masterAxe)
            continue;
        const double offset =
            (m_baseWell >= 0 && w < m_datumDepths.size() && m_baseWell < m_datumDepths.size())
                ? m_datumDepths.at(w) - m_datumDepths.at(m_baseWell)
                : 0.0;
        axe->setSyncAxe(m_masterAxe);
        axe->setLimitsOffset(offset);
        axe->setLimits(first + offset, last + offset);
    }
}

SgAxe *PdmvMultiWellDisplay::masterAxe() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::masterAxe");
    return m_masterAxe;
}

SgAxe *PdmvMultiWellDisplay::extendedMasterAxe() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::extendedMasterAxe");
    return m_extendedMasterAxe;
}

SgAxe *PdmvMultiWellDisplay::extendedHMasterAxe() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::extendedHMasterAxe");
    return m_extendedHMasterAxe;
}

int PdmvMultiWellDisplay::numWells() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::numWells");
    return m_base ? int(m_wells.size()) : 0;
}

PdmSharedWell PdmvMultiWellDisplay::well(int i) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::well");
    return i >= 0 && i < m_wells.size() ? m_wells.at(i) : PdmSharedWell();
}

int PdmvMultiWellDisplay::wellIndex(const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::wellIndex");
    return well ? int(m_wells.indexOf(well)) : -1;
}

int PdmvMultiWellDisplay::numTracks(int well)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::numTracks");
    if (well < 0)
        return -1;
    return m_base && well < numWells() ? m_base->numTracks(well) : 0;
}

double PdmvMultiWellDisplay::trackSize(int well, int column)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::trackSize");
    if (well < 0)
        return -1.0;
    return m_base && well < numWells() ? m_base->trackSize(well, column) : 0.0;
}

void PdmvMultiWellDisplay::setTrackSize(int well, int column, double size)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setTrackSize");
    if (m_base && well >= 0 && column >= 0 && well < numWells())
        m_base->setTrackSize(well, column, size);
}

bool PdmvMultiWellDisplay::showWellName(int well)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::showWellName");
    return m_base && well >= 0 && well < numWells() && m_base->showWellName(well);
}

void PdmvMultiWellDisplay::setShowWellName(int well, bool show)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setShowWellName");
    if (!m_base || well < 0 || well >= numWells())
        return;
    m_base->setShowWellName(well, show);
    // A hidden name cannot stay selected: the selection would mark a header no longer drawn.
    if (!show && well == m_selectedWell && m_selectedTrack == -1) {
        if (PdmvTaskWellDisplay *selection = trackSelectionTask())
            selection->selectTrack(-1, -1);
    }
    if (host())
        host()->relayout();
}

void PdmvMultiWellDisplay::removeTrackSelection()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::removeTrackSelection");
    if (PdmvTaskWellDisplay *selection = trackSelectionTask())
        selection->clearSelection();
}

PdmvTaskWellDisplay *PdmvMultiWellDisplay::trackSelectionTask() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::trackSelectionTask");
    return m_taskManager ? dynamic_cast<PdmvTaskWellDisplay *>(m_taskManager->taskFor(Sg::IM_NONE)) : nullptr;
}

PdmvMultiWellDisplay::SharedTrack PdmvMultiWellDisplay::track(int well, int column)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::track");
    return m_base && well >= 0 && well < numWells() ? m_base->track(well, column) : SharedTrack();
}

QList<PdmvMultiWellDisplay::SharedTrack> PdmvMultiWellDisplay::trackListByTemplate(int well, const QString &name)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::trackListByTemplate");
    if (!m_base || well < 0 || well >= numWells())
        return {};
    return m_base->trackListByTemplate(well, name);
}

QList<PdmvMultiWellDisplay::SharedTrack> PdmvMultiWellDisplay::trackListByType(int well, int type)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::trackListByType");
    if (!m_base || well < 0 || well >= numWells())
        return {};
    return m_base->trackListByType(well, type);
}

bool PdmvMultiWellDisplay::addTrack(int well, const QString &type, int pos)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::addTrack");
    if ((type == QLatin1String("MarkerTrack") || type == QLatin1String("LayerTrack")
         || type == QLatin1String("LitoTrack"))
        && !checkDistanceIndex())
        return false;
    if (!m_base || well < 0 || well >= numWells())
        return false;
    // A well that left the project takes no more tracks.
    if (m_project && !m_project->wellById(m_wells.at(well)->id()))
        return false;
    const int before = m_base->numTracks(well);
    if (!m_base->addTrack(well, type, qBound(0, pos, before)) || m_base->numTracks(well) == before)
        return false;
    trackAddedWhileFixed(well, qBound(0, pos, before));
    trackAreasChanged();
    if (host())
        host()->relayout();
    emit wellTrackGeometryChanged(well);
    return true;
}

void PdmvMultiWellDisplay::removeTrack(int well, int column)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::removeTrack");
    if (!m_base || column < 0 || column >= numTracks(well))
        return;
    m_base->removeTrack(well, column);
    trackAreasChanged();
    if (host())
        host()->relayout();
    emit wellTrackGeometryChanged(well);
}

bool PdmvMultiWellDisplay::moveTrack(int well, int column, int offset)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::moveTrack");
    const int count = numTracks(well);
    if (column < 0 || column >= count)
        return false;
    const int target = qBound(0, column + offset, count - 1);
    if (target == column || !m_base->moveTrack(well, column, target))
        return false;
    updateTrackCorrespondence();
    trackAreasChanged();
    if (host())
        host()->relayout();
    emit wellTrackGeometryChanged(well);
    return true;
}

SgAxe *PdmvMultiWellDisplay::wellAxe(int well) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::wellAxe");
    if (!m_base || well < 0 || well >= m_wells.size())
        return nullptr;
    return static_cast<SgAxe *>(pdmvMwToolkitOf(displayTable(), "wellAxe", well, "SgAxe"));
}

void PdmvMultiWellDisplay::trackAreasChanged()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::trackAreasChanged");
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (!graphic || !m_base)
        return;
    // The wells' picking areas by name, found in one walk of the graphic's areas.
    std::unordered_map<std::string, SgArea *> named;
    for (SgArea *area : graphic->areas())
        named.emplace(area->name(), area);
    std::vector<std::vector<SgArea *>> groups;
    for (int w = 0; w < numWells(); ++w) {
        const auto picking = named.find("wellTracks" + std::to_string(w + 1));
        groups.push_back({picking == named.end() ? nullptr : picking->second, wellHeaderArea(w)});
        const std::vector<std::vector<SgArea *>> tracks = PdmvTrack::areaGroups(m_base->trackListByTemplate(w, QString()));
        groups.insert(groups.end(), tracks.begin(), tracks.end());
    }
    // What a display built anew makes after the wells (the overlay over them) stays after them.
    graphic->restackAreas(groups);
}

SgArea *PdmvMultiWellDisplay::wellHeaderArea(int well) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::wellHeaderArea");
    if (!m_base || well < 0 || well >= m_wells.size())
        return nullptr;
    return static_cast<SgArea *>(pdmvMwToolkitOf(displayTable(), "wellHeader", well, "SgArea"));
}

void PdmvMultiWellDisplay::setSelectedTrack(int track)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setSelectedTrack");
    m_selectedTrack = track;
}

void PdmvMultiWellDisplay::setSelectedWell(int well)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setSelectedWell");
    m_selectedWell = well;
}

PdmvDisplayOverlayManager *PdmvMultiWellDisplay::overlayManager() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::overlayManager");
    return m_overlayManager.get();
}

void PdmvMultiWellDisplay::addWellLabel(int well)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::addWellLabel");
    const PdmSharedWell w = this->well(well);
    if (w && m_base)
        m_base->setTitle(well, w->name());
}

void PdmvMultiWellDisplay::finishWellLayout()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::finishWellLayout");
    followWellAxes();
    if (host())
        host()->relayout();
}

void PdmvMultiWellDisplay::resetTemporaryTemplateStr()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::resetTemporaryTemplateStr");
    // A change of the display makes the template text it was built from out of date.
    m_templateText.clear();
}

void PdmvMultiWellDisplay::readState(const QVariantMap &state)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::readState");
    if (state.contains(QStringLiteral("fixedHeader")))
        setFixedHeader(state.value(QStringLiteral("fixedHeader")).toBool());
    const QString text = state.value(QStringLiteral("datumDepths")).toString();
    if (text.isEmpty())
        return;
    QList<double> depths;
    for (const QString &part : text.split(QLatin1Char(';'))) {
        bool ok = false;
        const double d = part.toDouble(&ok);
        if (!ok)
            return;
        depths << d;
    }
    int base = state.value(QStringLiteral("datumBase"), state.value(QStringLiteral("datumBaseWell"))).toInt();
    // The depths follow the stored wells: those no longer shown take theirs away, and the datum
    // goes with its base well.
    const int stored = state.value(QStringLiteral("nWell")).toInt();
    if (stored == depths.size() && stored != m_wells.size()) {
        QList<double> kept;
        int keptBase = -1;
        for (int i = 0; i < stored; ++i) {
            const QString id = state.value(QStringLiteral("well%1_id").arg(i + 1)).toString();
            const bool shown = std::any_of(m_wells.cbegin(), m_wells.cend(), [&id](const PdmSharedWell &well) {
                return well && well->id().toString() == id;
            });
            if (!shown)
                continue;
            if (i == base)
                keptBase = int(kept.size());
            kept << depths.at(i);
        }
        if (keptBase < 0)
            return;
        depths = kept;
        base = keptBase;
    }
    setDatumMarker(state.value(QStringLiteral("datumMarker")).toString());
    setVerticalDatum(depths, base);
}

void PdmvMultiWellDisplay::saveState(QVariantMap &state, const QVariantMap &layerSettings, int leftOut)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::saveState");
    PdmvStateWriter out;
    const bool removing = leftOut >= 0 && leftOut < m_wells.size();
    out.insert(QStringLiteral("tagId"), uint(tagId()));
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    const SgBrush *background = graphic && graphic->style() ? graphic->style()->brush() : nullptr;
    out.insert(QStringLiteral("displayColor"), pdmvMwBackground(background));
    QList<double> positions;
    out.insert(QStringLiteral("displayPositionType"), positionKindName(displayPositions(&positions)));
    LuaRef *table = displayTable();
    out.insert(QStringLiteral("posUnit"), table ? table->getField("posUnit") : QVariant(QString()));
    double left = 0, right = 0;
    positionLimits(&left, &right);
    out.insert(QStringLiteral("startPos"), left);
    out.insert(QStringLiteral("stopPos"), right);
    // The visible-type lists (left out when empty) and the transparency.
    for (auto it = layerSettings.cbegin(); it != layerSettings.cend(); ++it)
        out.insert(it.key(), it.value());
    pdmvMwWriteWorkDatum(out, styleManager());
    // The datum follows the wells written: the removed well's depth goes and the base shifts; a
    // removed base takes the datum with it.
    QList<double> depths;
    int base = -1;
    int written = 0;
    for (int w = 0; w < m_wells.size(); ++w) {
        if (w == leftOut)
            continue;
        if (w < m_datumDepths.size())
            depths << m_datumDepths.at(w);
        if (w == m_baseWell)
            base = written;
        ++written;
    }
    out.insert(QStringLiteral("nWell"), written);
    if (!m_datumDepths.isEmpty() && base >= 0 && depths.size() == written) {
        out.insert(QStringLiteral("datumDepths"), pdmvMwDepthsText(depths));
        out.insert(QStringLiteral("datumBase"), base);
        if (!m_datumMarker.isEmpty())
            out.insert(QStringLiteral("datumMarker"), m_datumMarker);
    }
    out.insert(QStringLiteral("fixedHeader"), fixedHeader());
    if (const pdmvTaskWellTip *tip = tipTask())
        out.insert(QStringLiteral("masterAxeFormat"), tip->valueFormat());
    SgAxe *master = masterAxe();
    // The unit of the saved depth limits, which every well's sources are shown in again: the one
    // the sources show their depths in, else the master axis's.
    QString depthUnit = styleManager() ? styleManager()->indexWorkUnit().symbol() : QString();
    if (depthUnit.isEmpty() && master)
        depthUnit = QString::fromStdString(master->unit());
    if (!depthUnit.isEmpty())
        out.insert(QStringLiteral("depthUnit"), depthUnit);
    int n = 0;
    for (int w = 0; w < m_wells.size(); ++w) {
        if (w == leftOut)
            continue;
        ++n;
        const QString wellPrefix = QStringLiteral("well%1_").arg(n);
        const PdmSharedWell &well = m_wells.at(w);
        out.insert(wellPrefix + QStringLiteral("id"), well ? well->id().toString() : QString());
        out.insert(wellPrefix + QStringLiteral("displayPosition"), positions.value(w));
        out.insert(wellPrefix + QStringLiteral("wellHeaderColor"), pdmvMwAreaColor(wellHeaderArea(w)));
        out.insert(wellPrefix + QStringLiteral("showWellName"), m_base && m_base->showWellName(w));
        const QList<SharedTrack> tracks = trackListByTemplate(w, QString());
        QVector<double> sizes;
        QVector<bool> autoSizes;
        m_base->trackSizes(w, int(tracks.size()), &sizes, &autoSizes);
        const int t = pdmvWriteMultiWellTracks(out, wellPrefix, tracks, master, sizes, autoSizes);
        out.insert(wellPrefix + QStringLiteral("nTrack"), t);
    }
    out.writeTo(state);
    pdmvMarkGradientPositions(state);
    if (removing && !m_datumDepths.isEmpty())
        clearVerticalDatum();
    // Saving a state also keeps the styles chosen in the display in the data model.
    if (styleManager())
        styleManager()->storeStyles();
}

bool PdmvMultiWellDisplay::removeImage(const QString &key)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::removeImage");
    bool changed = false;
    for (int w = 0; w < numWells(); ++w) {
        for (const SharedTrack &track : trackListByType(w, 7)) {
            auto *image = qobject_cast<PdmvImageTrack *>(track.data());
            if (image && image->containsImage(key)) {
                image->removeImage(key);
                changed = true;
            }
        }
    }
    return changed;
}

bool PdmvMultiWellDisplay::refreshImage(const QString &key)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::refreshImage");
    bool changed = false;
    for (int w = 0; w < numWells(); ++w) {
        for (const SharedTrack &track : trackListByType(w, 7)) {
            auto *image = qobject_cast<PdmvImageTrack *>(track.data());
            if (!image || !image->containsImage(key))
                continue;
            changed = true;
            double top = 0, bottom = 0;
            Unit unit;
            QString reason;
            // Limits that can no longer be computed take the picture away.
            if (!imageDepths(key, &top, &bottom, &unit, &reason)) {
                image->removeImage(key);
                removeImageScaleSeries(key);
                continue;
            }
            QString error;
            image->setImageLimits(key, top, bottom, error, false);
            if (m_imageManager && m_imageManager->containsImage(key)) {
                const PdmfmImageProperties placement = m_imageManager->imageData(key);
                image->setAxeLogStatus(key, false, placement.horizontalLog);
                image->setCutImagePosition(key, placement.topToPixelCutImage, placement.baseToPixelCutImage,
                                           placement.leftToPixelCutImage, placement.rightToPixelCutImage, error);
            }
            removeImageScaleSeries(key);
            addImageScaleSeries(key, top, bottom, unit);
        }
    }
    return changed;
}

QString PdmvMultiWellDisplay::positionKindName(int kind)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::positionKindName");
    switch (kind) {
    case Proportional:
        return QStringLiteral("proportional");
    case Regular:
        return QStringLiteral("regular");
    case User:
        return QStringLiteral("user");
    default:
        return QString();
    }
}

int PdmvMultiWellDisplay::positionKindFromName(const QString &name)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::positionKindFromName");
    if (name == QLatin1String("proportional"))
        return Proportional;
    if (name == QLatin1String("user"))
        return User;
    return Regular;
}

int PdmvMultiWellDisplay::displayPositions(QList<double> *positions) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::displayPositions");
    LuaRef *table = displayTable();
    LuaEnv *env = table ? table->env() : nullptr;
    if (!env)
        return Regular;
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    table->push();
    lua_getfield(L, -1, "displayPos");
    QList<double> values;
    if (pdmvMwNumbers(L, -1, &values))
        positions->append(values);
    lua_pop(L, 1);
    lua_getfield(L, -1, "displayPositionType");
    const QString kind = lua_type(L, -1) == LUA_TSTRING ? QString::fromUtf8(lua_tostring(L, -1)) : QString();
    return positionKindFromName(kind);
}

void PdmvMultiWellDisplay::positionLimits(double *left, double *right) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::positionLimits");
    LuaRef *table = displayTable();
    *left = table ? table->getField("leftPos").toDouble() : 0.0;
    *right = table ? table->getField("rightPos").toDouble() : 0.0;
}

bool PdmvMultiWellDisplay::setDisplayPosition(int kind, const QList<double> &positions, double left, double right)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setDisplayPosition");
    LuaRef *table = displayTable();
    LuaEnv *env = table ? table->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    const QString name = positionKindName(kind);
    const QString unit = kind == Proportional ? QStringLiteral("m") : QString();
    QString error;
    if (!table->callMethodWith("setDisplayPosition",
                               {name, left, right, QVariant::fromValue(pdmvMwArray(env, positions)), unit}, 1,
                               &error)) {
        qWarning("setDisplayPosition: %s", qPrintable(error));
        return false;
    }
    // The script answers whether it took the positions.
    if (lua_isboolean(env->state(), -1) && !lua_toboolean(env->state(), -1))
        return false;
    emit multiWellPositionChanged();
    return true;
}

PdmvMultiWellPositionAxe *PdmvMultiWellDisplay::positionAxe() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::positionAxe");
    return dynamic_cast<PdmvMultiWellPositionAxe *>(m_extendedHMasterAxe);
}

void PdmvMultiWellDisplay::regularPositions(int count, QList<double> *positions, double *left, double *right)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::regularPositions");
    positions->clear();
    for (int i = 1; i <= count; ++i)
        positions->append((100.0 / count) * (i - 0.5));
    *left = 0.0;
    *right = 100.0;
}

OGRSpatialReference PdmvMultiWellDisplay::spatialReference() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::spatialReference");
    return spatialReferenceFromWkt(m_project ? m_project->projection() : QString());
}

std::optional<OGRSpatialReference> PdmvMultiWellDisplay::projectReference() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::projectReference");
    if (!gisAvailable())
        return std::nullopt;
    return spatialReference();
}

void PdmvMultiWellDisplay::cumulativeWellDistances(const QList<PdmSharedWell> &wells, QList<double> *positions) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::cumulativeWellDistances");
    positions->clear();
    const std::optional<OGRSpatialReference> target = projectReference();
    const bool geographic = target && target->IsGeographic();
    double px = 0, py = 0;
    for (int i = 0; i < wells.size(); ++i) {
        double x = 0, y = 0;
        // Wells in different projections are measured in the project's one.
        if (!target && wells.at(i)) {
            x = wells.at(i)->x();
            y = wells.at(i)->y();
        } else if (target && !GeoData::wellPositionIn(wells.at(i), *target, &x, &y) && wells.at(i))
            qWarning("Well %s could not be reprojected; its own coordinates are used.",
                     qPrintable(wells.at(i)->name()));
        positions->append(i == 0 ? 0.0 : positions->last() + pdmvMwDistance(px, py, x, y, geographic));
        px = x;
        py = y;
    }
}

void PdmvMultiWellDisplay::cumulativeSectionDistances(const QList<PdmSharedSection> &sections,
                                                      QList<double> *positions) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::cumulativeSectionDistances");
    positions->clear();
    if (sections.isEmpty())
        return;
    const std::optional<OGRSpatialReference> target = projectReference();
    const bool geographic = target && target->IsGeographic();
    // The path length at the first visit of each well, by identity.
    QHash<PdmId, double> lengthAt;
    QHash<PdmId, QPair<double, double>> pointAt;
    bool started = false;
    double px = 0, py = 0, length = 0;
    for (const PdmSharedSection &section : sections) {
        for (const PdmSectionVertex &vertex : section ? section->vertices() : PdmSectionVertexList()) {
            double x = vertex.x, y = vertex.y;
            const bool onWell = !vertex.well.id().isNull();
            if (onWell) {
                const PdmSharedWell well = m_project ? m_project->wellById(vertex.well.id()) : PdmSharedWell();
                if (well && target)
                    GeoData::wellPositionIn(well, *target, &x, &y);
                else if (well) {
                    x = well->x();
                    y = well->y();
                }
            } else if (!started) {
                continue;
            } else if (target) {
                transformPoint(&x, &y, spatialReferenceFromWkt(vertex.projection), *target);
            }
            if (started)
                length += pdmvMwDistance(px, py, x, y, geographic);
            started = true;
            px = x;
            py = y;
            if (onWell && !lengthAt.contains(vertex.well.id())) {
                lengthAt.insert(vertex.well.id(), length);
                pointAt.insert(vertex.well.id(), qMakePair(x, y));
            }
        }
    }
    // Exactly one value per display well, even when no section meets a well: a well off the
    // sections continues from the previous one.
    double lastLength = 0, lastX = 0, lastY = 0;
    bool havePrevious = false;
    for (const PdmSharedWell &well : m_wells) {
        double value = lastLength, x = lastX, y = lastY;
        if (well && lengthAt.contains(well->id())) {
            value = lengthAt.value(well->id());
            x = pointAt.value(well->id()).first;
            y = pointAt.value(well->id()).second;
        } else {
            if (well)
                qWarning("Well %s is on none of the sections: placed by its distance from the previous well.",
                         qPrintable(well->name()));
            if (target)
                GeoData::wellPositionIn(well, *target, &x, &y);
            else if (well) {
                x = well->x();
                y = well->y();
            }
            if (havePrevious)
                value = lastLength + pdmvMwDistance(lastX, lastY, x, y, geographic);
        }
        positions->append(value);
        lastLength = value;
        lastX = x;
        lastY = y;
        havePrevious = true;
    }
}

void PdmvMultiWellDisplay::defaultMargins(const QList<double> &positions, double *left, double *right)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::defaultMargins");
    const double last = positions.isEmpty() ? 0.0 : positions.last();
    if (std::fabs(last) < 1e-12) {
        *left = -1.0;
        *right = last + 1.0;
    } else {
        *left = -0.1 * last;
        *right = last + 0.1 * last;
    }
}

void PdmvMultiWellDisplay::wellDistancePositions(const QList<PdmSharedWell> &wells, QList<double> *positions,
                                                 double *left, double *right) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::wellDistancePositions");
    cumulativeWellDistances(wells, positions);
    defaultMargins(*positions, left, right);
}

void PdmvMultiWellDisplay::sectionDistancePositions(const QList<PdmSharedSection> &sections,
                                                    QList<double> *positions, double *left, double *right) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::sectionDistancePositions");
    cumulativeSectionDistances(sections, positions);
    defaultMargins(*positions, left, right);
}

void PdmvMultiWellDisplay::initPositions()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::initPositions");
    QList<double> positions;
    const int kind = displayPositions(&positions);
    double left = 0, right = 0;
    positionLimits(&left, &right);
    PdmvMultiWellPositionAxe *axe = positionAxe();
    if (!axe)
        return;
    axe->setWellPositions(kind, positions, left, right);
    if (kind == Proportional) {
        if (m_sections.isEmpty())
            cumulativeWellDistances(m_wells, &positions);
        else
            cumulativeSectionDistances(m_sections, &positions);
    }
    axe->setWellPositionList(positions);
}

bool PdmvMultiWellDisplay::setVerticalDatum(const QList<double> &depths, int baseWell)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setVerticalDatum");
    LuaRef *table = displayTable();
    LuaEnv *env = table ? table->env() : nullptr;
    // A datum needs a depth for every well and a base among them.
    if (!env || depths.size() != m_wells.size() || baseWell < 0 || baseWell >= depths.size())
        return false;
    LuaStackGuard guard(env);
    QString error;
    if (!table->callMethodWith("setVerticalDatum", {QVariant::fromValue(pdmvMwArray(env, depths)), baseWell + 1}, 1,
                               &error)) {
        qWarning("setVerticalDatum: %s", qPrintable(error));
        return false;
    }
    return lua_toboolean(env->state(), -1) != 0;
}

void PdmvMultiWellDisplay::clearVerticalDatum()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::clearVerticalDatum");
    LuaRef *table = displayTable();
    LuaEnv *env = table ? table->env() : nullptr;
    if (!env)
        return;
    LuaStackGuard guard(env);
    QString error;
    if (!table->callMethod("clearVerticalDatum", 0, &error))
        qWarning("clearVerticalDatum: %s", qPrintable(error));
}

double PdmvMultiWellDisplay::datumAlignedDepth(double depth, int well) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::datumAlignedDepth");
    if (well == m_baseWell || well < 0 || well >= m_datumDepths.size() || m_baseWell < 0
        || m_baseWell >= m_datumDepths.size())
        return depth;
    return depth - (m_datumDepths.at(well) - m_datumDepths.at(m_baseWell));
}

void PdmvMultiWellDisplay::setDatumMarker(const PdmSharedMarker &marker)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setDatumMarker");
    for (const QMetaObject::Connection &connection : m_datumMarkerConnections)
        disconnect(connection);
    m_datumMarkerConnections.clear();
    qDeleteAll(m_datumMarkerWatchers);
    m_datumMarkerWatchers.clear();
    m_datumMarkerObject = marker;
    m_datumMarker = marker ? marker->key() : QString();
    if (!marker)
        return;
    for (const PdmSharedWell &well : std::as_const(m_wells)) {
        auto *watcher = new PdmWellDatumWatcher(this);
        watcher->setWell(well);
        connect(watcher, &PdmWellDatumWatcher::changed, this, &PdmvMultiWellDisplay::updateMarkerDatumDepths);
        m_datumMarkerWatchers.append(watcher);
    }
    m_datumMarkerConnections << connect(marker.data(), &PdmMarkerBaseObject::mboObjectDepthChanged, this,
                                        &PdmvMultiWellDisplay::updateMarkerDatumDepths);
    if (PdmMarkerManagerBase *manager = marker->manager())
        m_datumMarkerConnections << connect(manager, &PdmMarkerManagerBase::mmbObjectRemoved, this,
                                            &PdmvMultiWellDisplay::markerRemoved, Qt::UniqueConnection);
}

void PdmvMultiWellDisplay::setDatumMarker(const QString &key)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setDatumMarker");
    PdmLayerManager *layers = styleManager() ? styleManager()->layerManager() : nullptr;
    PdmMarkerManager *markers = layers ? layers->markerManager() : nullptr;
    const PdmSharedMarker marker = markers && !key.isEmpty() ? markers->marker(key) : PdmSharedMarker();
    setDatumMarker(marker);
    // A key the catalogue does not hold (yet) is kept for the state.
    m_datumMarker = key;
}

void PdmvMultiWellDisplay::updateMarkerDatumDepths()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::updateMarkerDatumDepths");
    const PdmSharedMarker marker = m_datumMarkerObject;
    auto *manager = marker ? qobject_cast<PdmMarkerManager *>(marker->manager()) : nullptr;
    if (m_wells.isEmpty() || !manager) {
        clearVerticalDatum();
        return;
    }
    const Unit unit = styleManager() ? styleManager()->indexWorkUnit() : Unit();
    const PdmDepthVisualizationMode datum =
        styleManager() ? styleManager()->indexWorkDatum() : PdmDepthVisualizationMode(1, false);
    QList<double> depths;
    QList<bool> found;
    int base = -1;
    for (int i = 0; i < m_wells.size(); ++i) {
        double depth = 0;
        const PdmMeasuredDepth at = measuredDepthDatum(m_wells.at(i), datum, unit);
        const bool has = manager->wellDepth(marker->key(), m_wells.at(i), &depth, unit, at.datum);
        found << has;
        depths << (has ? at.shown(depth) : 0.0);
        if (has && base < 0)
            base = i;
    }
    int count = 0;
    for (int i = 0; i < depths.size(); ++i) {
        // A well without the marker stays where it is: it gets the base depth.
        if (found.at(i))
            ++count;
        else if (base >= 0)
            depths[i] = depths.at(base);
    }
    if (count < 2)
        clearVerticalDatum();
    else
        setVerticalDatum(depths, base);
}

void PdmvMultiWellDisplay::markerRemoved(const QString &key)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::markerRemoved");
    if (m_datumMarkerObject && m_datumMarkerObject->key() == key)
        clearVerticalDatum();
}

void PdmvMultiWellDisplay::curveSemanticChanged()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::curveSemanticChanged");
    updateTrackCorrespondence();
}

void PdmvMultiWellDisplay::wellNameChanged()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::wellNameChanged");
    auto *sender = qobject_cast<PdmWell *>(this->sender());
    for (int w = 0; sender && w < m_wells.size(); ++w) {
        if (m_wells.at(w) && m_wells.at(w)->id() == sender->id()) {
            if (m_base)
                m_base->setTitle(w, sender->name());
            if (host())
                host()->refresh(true);
            return;
        }
    }
}

void PdmvMultiWellDisplay::curveRemoved(int well, const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::curveRemoved");
    if (m_base && well >= 0 && well < m_wells.size())
        m_base->curveRemoved(well, curve);
}

void PdmvMultiWellDisplay::curveRemoved(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::curveRemoved");
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    curveRemoved(group ? wellIndex(group->well()) : -1, curve);
}

void PdmvMultiWellDisplay::curveShown(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::curveShown");
    if (!curve)
        return;
    connect(curve.data(), &PdmCurve::semanticChanged, this, &PdmvMultiWellDisplay::curveSemanticChanged,
            Qt::UniqueConnection);
    if (const PdmSharedCurveGroup group = curve->group())
        connect(group.data(), &PdmCurveGroup::curveRemoved, this,
                qOverload<const PdmSharedCurve &>(&PdmvMultiWellDisplay::curveRemoved), Qt::UniqueConnection);
}

void PdmvMultiWellDisplay::curveGroupRemoved(const PdmCurveGroupHandle &handle)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::curveGroupRemoved");
    removeCurveGroup(handle.loadedObject());
}

void PdmvMultiWellDisplay::removeCurveGroup(const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::removeCurveGroup");
    if (!group)
        return;
    const int well = wellIndex(group->well());
    for (const PdmSharedCurve &curve : group->curves())
        curveRemoved(well, curve);
}

bool PdmvMultiWellDisplay::hasDistanceIndex() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::hasDistanceIndex");
    const Unit unit = styleManager() ? styleManager()->indexWorkUnit() : Unit();
    return unit.canConvertTo(Unit(QStringLiteral("m")));
}

bool PdmvMultiWellDisplay::checkDistanceIndex()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::checkDistanceIndex");
    if (hasDistanceIndex())
        return true;
    warn(tr("Atenção"), tr("Índice incompatível,\nnão é uma unidade de distância."));
    return false;
}

void PdmvMultiWellDisplay::warn(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::warn");
    if (m_warningSink)
        m_warningSink(title, text);
    else
        pdmvWarn(title, text);
}

bool PdmvMultiWellDisplay::trackCurveKeys(PdmvTrack *track, QList<CurveKey> *keys)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::trackCurveKeys");
    auto *log = qobject_cast<PdmvLogTrack *>(track);
    if (!log || track->type() != 1)
        return false;
    keys->clear();
    for (const PdmvCurveDim &dim : log->curveList()) {
        if (!dim.curve)
            continue;
        CurveKey key;
        key.name = dim.dimension != 0 ? dim.curve->name() + QStringLiteral(" (%1)").arg(dim.dimension)
                                      : dim.curve->name();
        key.semantic = dim.curve->semantic();
        if (!keys->contains(key))
            keys->append(key);
    }
    return true;
}

namespace {
bool pdmvMwKeysMatch(const PdmvMultiWellDisplay::CurveKey &a, const PdmvMultiWellDisplay::CurveKey &b)
{
    if (a.semantic)
        return a.semantic == b.semantic;
    return !b.semantic && a.name == b.name;
}
} // namespace

int PdmvMultiWellDisplay::curveKeyDistance(const QList<CurveKey> &first, const QList<CurveKey> &second)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::curveKeyDistance");
    if (first.isEmpty() != second.isEmpty())
        return -1;
    int matchedFirst = 0, pairs = 0;
    for (const CurveKey &a : first) {
        int hits = 0;
        for (const CurveKey &b : second) {
            if (pdmvMwKeysMatch(a, b))
                ++hits;
        }
        pairs += hits;
        if (hits > 0)
            ++matchedFirst;
    }
    if (matchedFirst != first.size() && pairs != second.size())
        return -1;
    return qMax(int(second.size()) - pairs, int(first.size()) - matchedFirst);
}

bool PdmvMultiWellDisplay::isFreeForWell(int well, int track, int otherWell) const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::isFreeForWell");
    const auto it = m_correspondence.constFind(TrackRef(well, track));
    if (it == m_correspondence.cend())
        return true;
    for (const TrackRef &partner : it.value()) {
        if (partner.first == otherWell)
            return false;
    }
    return true;
}

int PdmvMultiWellDisplay::correspondingTrack(int sourceWell, int sourceTrack, int targetWell)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::correspondingTrack");
    const SharedTrack source = track(sourceWell, sourceTrack);
    if (!source || targetWell < 0)
        return -1;
    const int count = numTracks(targetWell);
    const bool logSource = source->type() == 1;
    QList<CurveKey> sourceKeys;
    if (logSource && !trackCurveKeys(source.data(), &sourceKeys))
        return -1;
    int best = INT_MAX, result = -1;
    for (int i = 0; i < count; ++i) {
        const SharedTrack candidate = track(targetWell, i);
        if (!candidate)
            continue;
        if (!logSource) {
            if (candidate->type() == source->type() && isFreeForWell(targetWell, i, sourceWell))
                return i;
            continue;
        }
        QList<CurveKey> keys;
        if (!trackCurveKeys(candidate.data(), &keys))
            continue;
        const int d = curveKeyDistance(sourceKeys, keys);
        if (d == 0) {
            if (isFreeForWell(targetWell, i, sourceWell))
                return i;
            result = i;
        } else if (d > 0 && d < best && isFreeForWell(targetWell, i, sourceWell)) {
            best = d;
            result = i;
        }
    }
    return result;
}

void PdmvMultiWellDisplay::updateTrackCorrespondence()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::updateTrackCorrespondence");
    m_correspondence.clear();
    const int n = numWells();
    // Each track's kind and curve keys read once (correspondingTrack's rules over them): the
    // pairing compares every track of a well with every track of each later well.
    struct TrackInfo {
        int type = -1;
        bool keyed = false;
        QList<CurveKey> keys;
    };
    QVector<QVector<TrackInfo>> info(n);
    for (int w = 0; w < n; ++w) {
        const QList<SharedTrack> tracks = trackListByTemplate(w, QString());
        info[w].resize(tracks.size());
        for (int t = 0; t < tracks.size(); ++t) {
            if (!tracks.at(t))
                continue;
            info[w][t].type = tracks.at(t)->type();
            if (info[w][t].type == 1)
                info[w][t].keyed = trackCurveKeys(tracks.at(t).data(), &info[w][t].keys);
        }
    }
    for (int w = 0; w < n - 1; ++w) {
        for (int t = 0; t < info[w].size(); ++t) {
            const TrackInfo &source = info[w][t];
            if (source.type < 0 || (source.type == 1 && !source.keyed))
                continue;
            for (int v = w + 1; v < n; ++v) {
                int best = INT_MAX, u = -1;
                for (int i = 0; i < info[v].size(); ++i) {
                    const TrackInfo &candidate = info[v][i];
                    if (candidate.type < 0)
                        continue;
                    if (source.type != 1) {
                        if (candidate.type == source.type && isFreeForWell(v, i, w)) {
                            u = i;
                            break;
                        }
                        continue;
                    }
                    if (!candidate.keyed)
                        continue;
                    const int d = curveKeyDistance(source.keys, candidate.keys);
                    if (d == 0) {
                        u = i;
                        if (isFreeForWell(v, i, w))
                            break;
                    } else if (d > 0 && d < best && isFreeForWell(v, i, w)) {
                        best = d;
                        u = i;
                    }
                }
                if (u < 0 || m_correspondence.value(TrackRef(w, t)).contains(TrackRef(v, u)))
                    continue;
                m_correspondence[TrackRef(w, t)].insert(TrackRef(v, u));
                m_correspondence[TrackRef(v, u)].insert(TrackRef(w, t));
            }
        }
    }
}

PdmvMultiWellDisplay::Correspondence PdmvMultiWellDisplay::trackCorrespondence()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::trackCorrespondence");
    if (m_correspondence.isEmpty())
        updateTrackCorrespondence();
    return m_correspondence;
}

int PdmvMultiWellDisplay::matchingTrackIndex(int well, PdmvTrack *track)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::matchingTrackIndex");
    auto *log = qobject_cast<PdmvLogTrack *>(track);
    if (well < 0 || !log || track->type() != 1)
        return -1;
    const QList<PdmvCurveDim> curves = log->curveList();
    const QList<SharedTrack> tracks = trackListByTemplate(well, QString());
    for (int i = 0; i < tracks.size(); ++i) {
        auto *other = qobject_cast<PdmvLogTrack *>(tracks.at(i).data());
        if (other && other->type() == 1 && other->curveList() == curves && other->name() == track->name())
            return i;
    }
    return -1;
}

void PdmvMultiWellDisplay::registerGlobals()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::registerGlobals");
    LuaEnv *env = displayTable() ? displayTable()->env() : nullptr;
    if (!env)
        return;
    const struct {
        const char *name;
        lua_CFunction function;
    } globals[] = {{"DisplayChanged", &luaDisplayChanged},         {"GetDataSrc", &luaGetDataSrc},
                   {"DatumChanged", &luaDatumChanged},             {"MarkerChanged", &luaMarkerChanged},
                   {"SetAxePosParameters", &luaSetAxePosParameters}, {"WellPositionChanged", &luaWellPositionChanged}};
    for (const auto &global : globals)
        m_globals.emplace_back(new PdmvLuaOwnedGlobal(env, global.name, global.function, this));
}

// The callbacks below never raise: a bad call is reported and ignored, so no Lua error can jump
// over the C++ objects of their frames.
int PdmvMultiWellDisplay::luaDisplayChanged(lua_State *L)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::luaDisplayChanged");
    auto *self = static_cast<PdmvMultiWellDisplay *>(PdmvLuaOwnedGlobal::owner(L));
    if (self && self->m_overlayManager)
        self->m_overlayManager->displayChanged();
    return 0;
}

int PdmvMultiWellDisplay::luaGetDataSrc(lua_State *L)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::luaGetDataSrc");
    auto *self = static_cast<PdmvMultiWellDisplay *>(PdmvLuaOwnedGlobal::owner(L));
    const int well = self ? pdmvMwWellArg(L, 3, int(self->m_wells.size())) : -1;
    if (well < 0 || lua_type(L, 1) != LUA_TSTRING) {
        lua_pushnil(L);
        return 1;
    }
    const QString name = QString::fromUtf8(lua_tostring(L, 1));
    const double dimValue = lua_isnumber(L, 2) ? lua_tonumber(L, 2) : 0.0;
    const int dim = std::isfinite(dimValue) && std::fabs(dimValue) < 1e9 ? int(std::trunc(dimValue)) : -1;
    // A fourth argument: the lithology curve wanted.
    const QString curve = lua_type(L, 4) == LUA_TSTRING ? QString::fromUtf8(lua_tostring(L, 4)) : QString();
    const int top = lua_gettop(L);
    if (!pdmvPushWellDataSrc(L, self, self->m_wells.at(well), self->m_dataManager, name, dim, curve)) {
        lua_settop(L, top);
        lua_pushnil(L);
        return 1;
    }
    return 2;
}

int PdmvMultiWellDisplay::luaDatumChanged(lua_State *L)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::luaDatumChanged");
    auto *self = static_cast<PdmvMultiWellDisplay *>(PdmvLuaOwnedGlobal::owner(L));
    if (!self)
        return 0;
    const int n = int(self->m_wells.size());
    QList<double> depths;
    const bool numbers = pdmvMwNumbers(L, 2, &depths);
    const int base = pdmvMwWellArg(L, 1, n);
    // An empty list clears the datum; any other needs one depth per well and a base among them.
    if (!numbers || (!depths.isEmpty() && (depths.size() != n || base < 0))) {
        qWarning("DatumChanged: ignored (the base must be a well 1..%d and the depths one per well).", n);
        return 0;
    }
    self->m_datumDepths = depths;
    self->m_baseWell = depths.isEmpty() ? -1 : base;
    self->followWellAxes();
    if (self->host())
        self->host()->refresh(true);
    emit self->datumUpdated(self->m_datumDepths, self->m_baseWell);
    return 0;
}

int PdmvMultiWellDisplay::luaMarkerChanged(lua_State *L)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::luaMarkerChanged");
    auto *self = static_cast<PdmvMultiWellDisplay *>(PdmvLuaOwnedGlobal::owner(L));
    const int well = self ? pdmvMwWellArg(L, 1, int(self->m_wells.size())) : -1;
    auto *pen = pdmvToolkit<SgPen>(L, 2, "SgPen");
    if (well < 0) {
        qWarning("MarkerChanged: ignored (no such well).");
        return 0;
    }
    emit self->markerUpdated(well, pen, lua_toboolean(L, 3) != 0);
    return 0;
}

int PdmvMultiWellDisplay::luaSetAxePosParameters(lua_State *L)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::luaSetAxePosParameters");
    auto *self = static_cast<PdmvMultiWellDisplay *>(PdmvLuaOwnedGlobal::owner(L));
    PdmvMultiWellPositionAxe *axe = self ? self->positionAxe() : nullptr;
    QList<double> positions;
    if (!axe || lua_type(L, 1) != LUA_TSTRING || !pdmvMwNumbers(L, 2, &positions)
        || positions.size() != self->m_wells.size() || lua_type(L, 3) != LUA_TNUMBER || lua_type(L, 4) != LUA_TNUMBER) {
        qWarning("SetAxePosParameters: ignored (a kind, one position per well and two limits are needed).");
        return 0;
    }
    axe->setWellPositions(positionKindFromName(QString::fromUtf8(lua_tostring(L, 1))), positions,
                          lua_tonumber(L, 3), lua_tonumber(L, 4));
    return 0;
}

int PdmvMultiWellDisplay::luaWellPositionChanged(lua_State *L)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::luaWellPositionChanged");
    auto *self = static_cast<PdmvMultiWellDisplay *>(PdmvLuaOwnedGlobal::owner(L));
    PdmvMultiWellPositionAxe *axe = self ? self->positionAxe() : nullptr;
    QList<double> positions;
    if (!axe || !pdmvMwNumbers(L, 1, &positions) || positions.size() != self->m_wells.size()) {
        qWarning("WellPositionChanged: ignored (one position per well is needed).");
        return 0;
    }
    axe->setWellPositionList(positions);
    emit self->multiWellPositionChanged();
    return 0;
}

pdmvTaskWellTip *PdmvMultiWellDisplay::tipTask() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::tipTask");
    return m_taskManager ? dynamic_cast<pdmvTaskWellTip *>(m_taskManager->taskFor(Sg::IM_TIP)) : nullptr;
}

void PdmvMultiWellDisplay::setMasterAxeFormat(const QString &format)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setMasterAxeFormat");
    if (pdmvTaskWellTip *tip = tipTask())
        tip->setValueFormat(format);
}

QString PdmvMultiWellDisplay::masterAxeFormat() const
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::masterAxeFormat");
    const pdmvTaskWellTip *tip = tipTask();
    return tip ? tip->valueFormat() : QString();
}
