#include "pdmvMultiWellDisplay.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmWell.h"
#include "pdmvCanvas.h"
#include "pdmvDatumOverlay.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvExtendedAxes.h"
#include "pdmvGraphic.h"
#include "pdmvImageTrack.h"
#include "pdmvLogTrack.h"
#include "pdmvMasterAxeLimitsCalculator.h"
#include "pdmvToolkitLua.h"
#include "pdmvTrackState.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplayBase.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"

#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QIODevice>
#include <QPen>
#include <QStringList>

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
                                           PdmProject *project, PdmDataManager *dataManager)
    : PdmvDisplay(host, displayTable, nullptr), m_wells(wells), m_project(project), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::PdmvMultiWellDisplay");
    m_base.reset(new PdmvWellDisplayBase(displayTable, this));
    if (displayTable)
        m_masterAxe = static_cast<SgAxe *>(pdmvToolkitField(*displayTable, nullptr, "masterAxe", "SgAxe"));
    const PdmvExtendedAxes axes = pdmvMakeExtendedAxes(this, m_masterAxe, &m_calculator);
    m_extendedMasterAxe = axes.extended;
    m_extendedHMasterAxe = axes.extendedH;
    m_generalPlotArea = axes.area;
    m_overlayManager.reset(new PdmvDisplayOverlayManager(this));
    if (m_generalPlotArea) {
        m_datumOverlay = new PdmvDatumOverlay(this);
        m_overlayManager->addOverlay(m_datumOverlay);
    }
    followWellAxes();
}

PdmvMultiWellDisplay::~PdmvMultiWellDisplay()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::~PdmvMultiWellDisplay");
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
    return m_base && well >= 0 && well < numWells() ? m_base->numTracks(well) : 0;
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
    if (!m_base || well < 0 || well >= numWells())
        return false;
    const int before = m_base->numTracks(well);
    if (!m_base->addTrack(well, type, qBound(0, pos, before)) || m_base->numTracks(well) == before)
        return false;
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

void PdmvMultiWellDisplay::setVerticalDatum(const QList<double> &depths, int baseWell)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setVerticalDatum");
    // A datum needs a depth for every well and a base among them.
    if (depths.size() != m_wells.size() || baseWell < 0 || baseWell >= depths.size())
        return;
    m_datumDepths = depths;
    m_baseWell = baseWell;
    followWellAxes();
    if (host())
        host()->refresh(true);
    emit datumUpdated(m_datumDepths, m_baseWell);
}

void PdmvMultiWellDisplay::clearVerticalDatum()
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::clearVerticalDatum");
    m_datumDepths.clear();
    m_baseWell = -1;
    followWellAxes();
    if (host())
        host()->refresh(true);
    emit datumUpdated(m_datumDepths, m_baseWell);
}

void PdmvMultiWellDisplay::setFixedHeader(bool on, SgArea *)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::setFixedHeader");
    m_fixedHeader = on;
    if (host() && host()->scrollCanvas())
        host()->relayout();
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
    setDatumMarker(state.value(QStringLiteral("datumMarker")).toString());
    setVerticalDatum(depths, state.value(QStringLiteral("datumBaseWell")).toInt());
}

void PdmvMultiWellDisplay::saveState(QVariantMap &state, const QVariantMap &layerSettings, int leftOut)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::saveState");
    for (auto it = layerSettings.cbegin(); it != layerSettings.cend(); ++it)
        state.insert(it.key(), it.value());
    state.insert(QStringLiteral("tagId"), tagId());
    state.insert(QStringLiteral("fixedHeader"), m_fixedHeader);
    int written = 0;
    QList<double> depths;
    int base = -1;
    for (int w = 0; w < m_wells.size(); ++w) {
        if (w == leftOut || !m_wells.at(w))
            continue;
        ++written;
        const QString wellPrefix = QStringLiteral("well%1_").arg(written);
        state.insert(wellPrefix + QStringLiteral("id"), m_wells.at(w)->id().toString());
        const int count = numTracks(w);
        int n = 0;
        for (int t = 0; t < count; ++t) {
            const SharedTrack track = this->track(w, t);
            if (!track)
                continue;
            ++n;
            pdmvWriteTrackState(state, wellPrefix + QStringLiteral("track%1_").arg(n), track.data(), m_base->trackSize(w, t));
        }
        state.insert(wellPrefix + QStringLiteral("nTrack"), n);
        if (w < m_datumDepths.size())
            depths << m_datumDepths.at(w);
        if (w == m_baseWell)
            base = written - 1;
    }
    state.insert(QStringLiteral("nWell"), written);
    // The datum stays only while its base well does.
    if (base >= 0 && depths.size() == written) {
        state.insert(QStringLiteral("datumDepths"), pdmvMwDepthsText(depths));
        state.insert(QStringLiteral("datumBaseWell"), base);
        state.insert(QStringLiteral("datumMarker"), m_datumMarker);
    }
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

bool PdmvMultiWellDisplay::insertImage(int well, int column, const QString &key, const QString &filePath,
                                       QString *errorText)
{
    CALL_STACK_SCOPE("PdmvMultiWellDisplay::insertImage");
    auto *image = qobject_cast<PdmvImageTrack *>(track(well, column).data());
    if (!image)
        return false;
    QString error;
    if (!image->addImage(key, filePath, error)) {
        if (errorText)
            *errorText = tr("Erro ao inserir imagem (%1): %2.").arg(key, error);
        return false;
    }
    emit actionAdded(tr("Inserir imagem"));
    return true;
}
