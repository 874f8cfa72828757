#include "displayViewerMultiWellDataSelectedEventHandler.h"

#include "multiWellSelectionArea.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmWorkObject.h"
#include "pdmvDisplayOverlay.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvGraphic.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiCrossPlotSelectionManager.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "pdmvTrack.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgStyle.h"

#include <algorithm>
#include <list>

namespace {
constexpr int kDepthTrack = 0;
constexpr int kLogTrack = 1;
} // namespace

DisplayViewerMultiWellDataSelectedEventHandler::DisplayViewerMultiWellDataSelectedEventHandler(
    PdmDataManager *dataManager, int mode, std::unique_ptr<SgStyle> style, QObject *parent)
    : QObject(parent), m_dataManager(dataManager), m_style(std::move(style)), m_mode(mode)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellDataSelectedEventHandler::DisplayViewerMultiWellDataSelectedEventHandler");
}

DisplayViewerMultiWellDataSelectedEventHandler::~DisplayViewerMultiWellDataSelectedEventHandler()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellDataSelectedEventHandler::~DisplayViewerMultiWellDataSelectedEventHandler");
    clearOverlay();
}

void DisplayViewerMultiWellDataSelectedEventHandler::clearOverlay()
{
    // The areas leave the graphic before they are deleted; a graphic that went took its areas
    // with it, and the overlay went with the display.
    // Whether the graphic holds an area is asked before the overlay takes it out of the graphic.
    SgGraphic *graphic = m_host ? m_host->graphic() : nullptr;
    for (auto &entry : m_areas) {
        const std::list<SgArea *> held = graphic ? graphic->areas() : std::list<SgArea *>();
        const bool alive = std::find(held.cbegin(), held.cend(), entry.second) != held.cend();
        if (m_overlay)
            m_overlay->removeArea(entry.second);
        if (alive) {
            graphic->removeArea(entry.second);
            delete entry.second;
        }
    }
    m_areas.clear();
    const QSharedPointer<PdmvMultiWellDisplay> display = m_display.toStrongRef();
    if (m_overlay && display && display->overlayManager())
        display->overlayManager()->removeOverlay(m_overlay, false);
    m_overlay = nullptr;
}

void DisplayViewerMultiWellDataSelectedEventHandler::setDisplay(const QSharedPointer<PdmvMultiWellDisplay> &display)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellDataSelectedEventHandler::setDisplay");
    const QSharedPointer<PdmvMultiWellDisplay> old = m_display.toStrongRef();
    if (old == display)
        return;
    if (old && old->styleManager())
        disconnect(old->styleManager(), nullptr, this, nullptr);
    clearOverlay();
    m_display = display;
    if (display && display->styleManager()) {
        connect(display->styleManager(), &PdmvStyleManager::indexWorkUnitChanged, this,
                &DisplayViewerMultiWellDataSelectedEventHandler::updateAllData);
        connect(display->styleManager(), &PdmvStyleManager::indexWorkDatumChanged, this,
                &DisplayViewerMultiWellDataSelectedEventHandler::updateAllData);
    }
    updateAllData();
}

bool DisplayViewerMultiWellDataSelectedEventHandler::selected(const QVariantMap &eventData, int source)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellDataSelectedEventHandler::selected");
    if (!m_display)
        return false;
    // The pinned stream version and a count bounded by the bytes: garbage selects nothing.
    return applySelection(PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(eventData), source);
}

bool DisplayViewerMultiWellDataSelectedEventHandler::applySelection(const Selection &selection, int source)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellDataSelectedEventHandler::applySelection");
    const QSharedPointer<PdmvMultiWellDisplay> display = m_display.toStrongRef();
    if (!display)
        return false;
    for (auto &entry : m_areas)
        entry.second->removeIntervals(source);
    m_records[source] = selection;
    const size_t before = m_areas.size();
    drawSource(source, selection);
    // New areas take their place in the layout before they are drawn.
    if (display->host() && m_areas.size() != before)
        display->host()->relayout();
    if (display->host())
        display->host()->refresh(true);
    return true;
}

bool DisplayViewerMultiWellDataSelectedEventHandler::displayDisconnected(int source)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellDataSelectedEventHandler::displayDisconnected");
    if (!m_display || !m_records.erase(source))
        return false;
    bool had = false;
    for (auto &entry : m_areas) {
        had = had || std::any_of(entry.second->bands().cbegin(), entry.second->bands().cend(),
                                 [source](const auto &band) { return band.source == source; });
        entry.second->removeIntervals(source);
    }
    return had;
}

bool DisplayViewerMultiWellDataSelectedEventHandler::updateAllData()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellDataSelectedEventHandler::updateAllData");
    const QSharedPointer<PdmvMultiWellDisplay> display = m_display.toStrongRef();
    // The areas follow the current tracks: all are made again.
    clearOverlay();
    if (!display)
        return true;
    m_host = display->host();
    if (display->overlayManager()) {
        m_overlay = new PdmvDisplayOverlay(display.data(), display->masterAxe(), nullptr, true);
        display->overlayManager()->addOverlay(m_overlay);
    }
    for (const auto &record : m_records)
        drawSource(record.first, record.second);
    if (display->host() && !m_areas.empty())
        display->host()->relayout();
    if (display->host())
        display->host()->refresh(true);
    return true;
}

QList<MultiWellSelectionArea *> DisplayViewerMultiWellDataSelectedEventHandler::areas() const
{
    QList<MultiWellSelectionArea *> list;
    for (const auto &entry : m_areas)
        list << entry.second;
    return list;
}

MultiWellSelectionArea *DisplayViewerMultiWellDataSelectedEventHandler::areaFor(PdmvTrack *track, int well)
{
    const auto found = m_areas.find(track);
    if (found != m_areas.end())
        return found->second;
    const QSharedPointer<PdmvMultiWellDisplay> display = m_display.toStrongRef();
    SgArea *plot = track ? track->plotArea() : nullptr;
    SgGraphic *graphic = display && display->host() ? display->host()->graphic() : nullptr;
    if (!plot || !graphic || !m_overlay)
        return nullptr;
    auto *area = new MultiWellSelectionArea(graphic, plot->left(), plot->right(), plot->bottom(), plot->top(),
                                            display->wellAxe(well), m_style.get());
    area->setClipGuide(display->fixedHeaderGuide());
    m_overlay->addArea(area);
    m_areas[track] = area;
    return area;
}

void DisplayViewerMultiWellDataSelectedEventHandler::addIntervals(MultiWellSelectionArea *area, const QSet<int> &rows,
                                                                  const PdmSharedIndex &index, int source)
{
    const QSharedPointer<PdmvMultiWellDisplay> display = m_display.toStrongRef();
    if (!area || !display || !index || rows.isEmpty())
        return;
    // The depths as the display shows them.
    const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
    if (!view)
        return;
    if (PdmvStyleManager *styles = display->styleManager()) {
        view->setWorkUnit(styles->indexWorkUnit());
        view->setWorkDatum(styles->indexWorkDatum());
    }
    const int count = int(view->size());
    if (m_mode == 0 && rows.size() >= count)
        return;
    QList<int> sorted(rows.cbegin(), rows.cend());
    std::sort(sorted.begin(), sorted.end());
    int runStart = -1, previous = -1;
    const auto close = [&]() {
        if (runStart >= 0)
            area->addInterval(source, view->value(runStart), view->value(previous));
    };
    for (int row : sorted) {
        // Rows of a stale or hostile event outside the index draw nothing.
        if (row < 0 || row >= count)
            continue;
        if (runStart < 0 || row != previous + 1) {
            close();
            runStart = row;
        }
        previous = row;
    }
    close();
}

void DisplayViewerMultiWellDataSelectedEventHandler::drawSource(int source, const Selection &selection)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellDataSelectedEventHandler::drawSource");
    const QSharedPointer<PdmvMultiWellDisplay> display = m_display.toStrongRef();
    if (!display || !m_dataManager || !m_overlay)
        return;
    for (auto it = selection.cbegin(); it != selection.cend(); ++it) {
        const PdmId id(it.key().first);
        if (const PdmSharedCurve curve = m_dataManager->typedObject<PdmCurve>(id)) {
            // Over every log track of the curve's well that draws that curve and dimension.
            const PdmSharedCurveGroup group = curve->group();
            const int well = group ? display->wellIndex(group->well()) : -1;
            if (well < 0)
                continue;
            const PdmvCurveDim drawn{curve, it.key().second};
            for (const auto &track : display->trackListByType(well, kLogTrack)) {
                auto *log = dynamic_cast<PdmvLogTrack *>(track.data());
                if (log && log->curveList().contains(drawn))
                    addIntervals(areaFor(track.data(), well), it.value(), group->index(), source);
            }
        } else if (const PdmSharedIndex index = m_dataManager->typedObject<PdmIndex>(id)) {
            // Over the first depth track of the index's well.
            const PdmSharedCurveGroup group = index->group();
            const int well = group && qobject_cast<PdmNumericIndex *>(index.data()) ? display->wellIndex(group->well()) : -1;
            const auto depthTracks = well < 0 ? QList<PdmvMultiWellDisplay::SharedTrack>()
                                              : display->trackListByType(well, kDepthTrack);
            if (!depthTracks.isEmpty())
                addIntervals(areaFor(depthTracks.first().data(), well), it.value(), index, source);
        }
    }
}

DisplayViewerMultiWellDepthSelectedEventHandler::DisplayViewerMultiWellDepthSelectedEventHandler(
    PdmDataManager *dataManager, QObject *parent)
    : DisplayViewerMultiWellDataSelectedEventHandler(dataManager, 1, std::unique_ptr<SgStyle>(), parent),
      m_dataManager(dataManager)
{
}

bool DisplayViewerMultiWellDepthSelectedEventHandler::selected(const QVariantMap &eventData, int source)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellDepthSelectedEventHandler::selected");
    bool ok = false;
    const PdmId groupId(eventData.value(QStringLiteral("groupId")).toString().toUInt(&ok));
    const PdmSharedCurveGroup group =
        ok && m_dataManager ? m_dataManager->typedObject<PdmCurveGroup>(groupId) : PdmSharedCurveGroup();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    Selection selection;
    if (index && qobject_cast<PdmNumericIndex *>(index.data())) {
        // The rows the index holds bound the walk: a hostile interval never loops for long.
        const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
        const int count = view ? int(view->size()) : 0;
        QSet<int> &rows = selection[qMakePair(quint32(index->id()), 0)];
        for (int n = 1;; n += 2) {
            const QString first = QString::number(n), second = QString::number(n + 1);
            // A missing end stops the walk; it never reads as sample 0.
            if (!eventData.contains(first) || !eventData.contains(second))
                break;
            bool okA = false, okB = false;
            const int a = eventData.value(first).toInt(&okA), b = eventData.value(second).toInt(&okB);
            if (!okA || !okB)
                break;
            const int low = std::max(0, std::min(a, b)), high = std::min(count - 1, std::max(a, b));
            for (int row = low; row <= high; ++row)
                rows.insert(row);
        }
    }
    return applySelection(selection, source);
}
