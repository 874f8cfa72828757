#include "pdmvTaskWellDisplay.h"

#include "callStack.h"
#include "maskArea.h"
#include "pdmvDisplayOverlay.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "tipArea.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include <memory>

namespace {
PdmvTaskWellDisplay::MenuRunner &pdmvTrackMenuRunner()
{
    static PdmvTaskWellDisplay::MenuRunner runner;
    return runner;
}

PdmvTaskWellDisplay::FilterTextQuery &pdmvTrackFilterQuery()
{
    static PdmvTaskWellDisplay::FilterTextQuery query;
    return query;
}

bool pdmvHasDepthTrack(const QList<QSharedPointer<PdmvTrack>> &tracks)
{
    for (const auto &t : tracks)
        if (t && t->type() == PdmvTrack::DepthType)
            return true;
    return false;
}
} // namespace

PdmvTaskWellDisplay::PdmvTaskWellDisplay(SgGraphic *graphic) : m_graphic(graphic)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::PdmvTaskWellDisplay");
    if (m_graphic)
        observe(m_graphic, EV_AREA_REMOVED);
}

PdmvTaskWellDisplay::~PdmvTaskWellDisplay()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::~PdmvTaskWellDisplay");
    setDisplay(nullptr, nullptr);
    m_wellDisplay.clear();
    m_multiWellDisplay.clear();
    m_actions.clear();
}

void PdmvTaskWellDisplay::setMenuRunner(const MenuRunner &runner)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::setMenuRunner");
    pdmvTrackMenuRunner() = runner;
}

void PdmvTaskWellDisplay::setFilterTextQuery(const FilterTextQuery &query)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::setFilterTextQuery");
    pdmvTrackFilterQuery() = query;
}

bool PdmvTaskWellDisplay::handlesMode(int mode)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::handlesMode");
    return mode == 0;
}

void PdmvTaskWellDisplay::start(int)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::start");
    m_finished = false;
    if (!m_selectionEnabled)
        return;
    removeArea(&m_hoverMask);
    removeArea(&m_filterTip);
    removeArea(&m_selectionMask);
    applySelection(-2, -1);
}

void PdmvTaskWellDisplay::stop()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::stop");
    removeHighlights();
    m_pickedArea = nullptr;
    refreshOverlay();
    m_finished = true;
}

void PdmvTaskWellDisplay::reset()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::reset");
}

void PdmvTaskWellDisplay::wheelEvent(int, int, int, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::wheelEvent");
}

void PdmvTaskWellDisplay::keyPressEvent(int, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::keyPressEvent");
}

void PdmvTaskWellDisplay::draw(bool)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::draw");
}

void PdmvTaskWellDisplay::resized()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::resized");
}

bool PdmvTaskWellDisplay::isFinished()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::isFinished");
    return m_finished;
}

bool PdmvTaskWellDisplay::canStayUnder(int)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::canStayUnder");
    return true;
}

PdmvDisplayOverlay *PdmvTaskWellDisplay::overlay() const
{
    return m_overlay.data();
}

void PdmvTaskWellDisplay::setDisplay(PdmvDisplay *display, PdmvDisplayOverlayManager *manager)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::setDisplay");
    // The old overlay goes with its areas, or every call would leave one more buffer behind.
    removeHighlights();
    m_pickedArea = nullptr;
    if (m_overlay && m_overlayManager)
        m_overlayManager->removeOverlay(m_overlay, false);
    m_overlay = nullptr;
    m_overlayManager = manager;
    if (display && manager) {
        m_overlay = new PdmvDisplayOverlay(display, nullptr, nullptr, false);
        manager->addOverlay(m_overlay);
    }
}

void PdmvTaskWellDisplay::setWellDisplay(const QSharedPointer<PdmvWellDisplay> &display)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::setWellDisplay");
    if (display.data() == m_wellDisplay.data())
        return;
    setDisplay(display.data(), display ? display->overlayManager() : nullptr);
    m_wellDisplay = display.data();
}

void PdmvTaskWellDisplay::setMultiWellDisplay(const QSharedPointer<PdmvMultiWellDisplay> &display)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::setMultiWellDisplay");
    if (display.data() == m_multiWellDisplay.data())
        return;
    setDisplay(display.data(), display ? display->overlayManager() : nullptr);
    m_multiWellDisplay = display.data();
}

void PdmvTaskWellDisplay::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::observedDestroyed");
    // A graphic that goes first deletes its areas, the highlights among them.
    if (subject == static_cast<SgObserver *>(m_hoverMask))
        m_hoverMask = nullptr;
    if (subject == static_cast<SgObserver *>(m_selectionMask))
        m_selectionMask = nullptr;
    if (subject == static_cast<SgObserver *>(m_filterTip))
        m_filterTip = nullptr;
    if (subject == static_cast<SgObserver *>(m_pickedArea))
        m_pickedArea = nullptr;
    if (subject == static_cast<SgObserver *>(m_graphic))
        m_graphic = nullptr;
}

void PdmvTaskWellDisplay::addToGraphic(SgArea *area)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::addToGraphic");
    observe(area, EV_VISIBLE);
    if (m_overlay) {
        m_overlay->addArea(area);
    } else if (m_graphic) {
        area->setGraphic(m_graphic);
        m_graphic->addArea(area);
    }
    if (m_graphic)
        area->updateTransformation(m_graphic->painter());
}

MaskArea *PdmvTaskWellDisplay::createMaskArea(SgArea *over, int alpha)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::createMaskArea");
    auto *mask = new MaskArea(nullptr, over->left(), over->right(), over->bottom(), over->top());
    mask->setAlpha(alpha);
    addToGraphic(mask);
    return mask;
}

TipArea *PdmvTaskWellDisplay::createTipArea(SgArea *over)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::createTipArea");
    auto *tip = new TipArea(nullptr, over->left(), over->right(), over->bottom(), over->top());
    addToGraphic(tip);
    return tip;
}

template <class T> void PdmvTaskWellDisplay::removeArea(T **area)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::removeArea");
    if (!*area)
        return;
    if (m_overlay)
        m_overlay->removeArea(*area);
    else if (m_graphic)
        m_graphic->removeArea(*area);
    (*area)->setGraphic(nullptr);
    delete *area;
    *area = nullptr;
}

void PdmvTaskWellDisplay::removeHighlights()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::removeHighlights");
    removeArea(&m_hoverMask);
    removeArea(&m_filterTip);
    removeArea(&m_selectionMask);
    m_tipX = m_tipY = -1;
}

void PdmvTaskWellDisplay::clearSelection()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::clearSelection");
    removeArea(&m_selectionMask);
    m_pickedArea = nullptr;
}

void PdmvTaskWellDisplay::refreshOverlay()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::refreshOverlay");
    PdmvDisplay *display = m_wellDisplay ? static_cast<PdmvDisplay *>(m_wellDisplay.data())
                                         : static_cast<PdmvDisplay *>(m_multiWellDisplay.data());
    if (display && display->host())
        display->host()->overlayUpdated(m_overlay);
}

QList<QSharedPointer<PdmvTrack>> PdmvTaskWellDisplay::tracksOf(int well)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::tracksOf");
    if (well < 0)
        return m_wellDisplay ? m_wellDisplay->trackListByTemplate(QString()) : QList<QSharedPointer<PdmvTrack>>();
    return m_multiWellDisplay ? m_multiWellDisplay->trackListByTemplate(well, QString())
                              : QList<QSharedPointer<PdmvTrack>>();
}

void PdmvTaskWellDisplay::findSelectedTrack(QSharedPointer<PdmvTrack> *track, int *column, int *well)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::findSelectedTrack");
    track->reset();
    *column = -2;
    *well = -1;
    if (!m_selectionMask)
        return;
    // Null entries stand for kinds the program does not know: they keep their place only.
    if (m_wellDisplay) {
        const QList<QSharedPointer<PdmvTrack>> tracks = tracksOf(-1);
        for (int j = 0; j < tracks.size(); ++j) {
            if (tracks.at(j) && tracks.at(j)->headerArea() == m_pickedArea) {
                *track = tracks.at(j);
                *column = j;
                return;
            }
        }
    } else if (m_multiWellDisplay) {
        for (int f = 0; f < m_multiWellDisplay->numWells(); ++f) {
            if (m_multiWellDisplay->wellHeaderArea(f) == m_pickedArea) {
                *column = -1;
                *well = f;
                return;
            }
            const QList<QSharedPointer<PdmvTrack>> tracks = tracksOf(f);
            for (int i = 0; i < tracks.size(); ++i) {
                const auto &t = tracks.at(i);
                if (t && (t->headerArea() == m_pickedArea || t->subtitleArea() == m_pickedArea)) {
                    *track = t;
                    *column = i;
                    *well = f;
                    return;
                }
            }
        }
    }
    *column = -1;
    *well = m_multiWellDisplay && !m_wellDisplay && m_multiWellDisplay->numWells() == 1 ? 0 : -1;
}

void PdmvTaskWellDisplay::applySelection(int column, int well)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::applySelection");
    if (m_wellDisplay) {
        m_wellDisplay->setSelectedTrack(column);
    } else if (m_multiWellDisplay) {
        m_multiWellDisplay->setSelectedTrack(column);
        m_multiWellDisplay->setSelectedWell(well);
    } else {
        return;
    }
    emit trackSelected(column, well);
}

void PdmvTaskWellDisplay::mouseMoveEvent(int x, int y, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::mouseMoveEvent");
    SgArea *r = m_graphic ? m_graphic->visibleAreaAt(x, y) : nullptr;
    if (r && r == m_hoverMask)
        return;
    removeArea(&m_hoverMask);
    removeArea(&m_filterTip);
    if (r && r != m_selectionMask && r != m_filterTip && r->visible()) {
        m_hoverMask = createMaskArea(r, kHoverAlpha);
        m_pickedArea = r;
        observe(r, EV_VISIBLE);
        // The scripts swap a log header between a text and an axis area: the query says which
        // track headers carry a filter.
        if (r->name() == "Header") {
            const FilterTextQuery &query = pdmvTrackFilterQuery();
            const std::string text = query ? query(r, x, y, m_graphic->painter()) : std::string();
            if (!text.empty()) {
                if (m_tipX == -1)
                    m_tipX = x;
                if (m_tipY == -1)
                    m_tipY = y;
                m_filterTip = createTipArea(r);
                const QString shown = QCoreApplication::translate("Pdmv", "Filtro: ") + QString::fromStdString(text);
                m_filterTip->setTip(r, m_tipX, m_tipY, shown.toStdString());
            } else {
                m_tipX = m_tipY = -1;
            }
        }
    }
    refreshOverlay();
}

void PdmvTaskWellDisplay::mouseButtonEvent(int x, int y, int button, bool pressed, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::mouseButtonEvent");
    if (!pressed || !m_selectionEnabled)
        return;
    removeArea(&m_selectionMask);
    if (button == 1) {
        m_pickedArea = nullptr;
    } else if (button == 0 || button == 2) {
        if (m_hoverMask) {
            m_selectionMask = m_hoverMask;
            m_selectionMask->setAlpha(kSelectionAlpha);
            m_hoverMask = nullptr;
        } else {
            SgArea *r = m_graphic ? m_graphic->areaAt(x, y) : nullptr;
            if (r && r->visible())
                m_selectionMask = createMaskArea(r, kSelectionAlpha);
            m_pickedArea = r;
            if (r)
                observe(r, EV_VISIBLE);
        }
    }
    QSharedPointer<PdmvTrack> track;
    int column = -2, well = -1;
    findSelectedTrack(&track, &column, &well);
    applySelection(column, well);
    refreshOverlay();
    if (button == 2)
        showTrackMenu();
}

void PdmvTaskWellDisplay::mouseDoubleClickEvent(int, int, int button, bool, bool, bool)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::mouseDoubleClickEvent");
    if (button != 0)
        return;
    QSharedPointer<PdmvTrack> track;
    int column = -2, well = -1;
    findSelectedTrack(&track, &column, &well);
    if (column >= 0 && track && track->type() == PdmvTrack::LogType)
        editLogsSlot();
}

void PdmvTaskWellDisplay::selectTrack(int column, int well)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::selectTrack");
    if (!m_selectionEnabled)
        return;
    removeArea(&m_hoverMask);
    removeArea(&m_filterTip);
    removeArea(&m_selectionMask);
    if (column >= 0) {
        if ((well < 0 && !m_wellDisplay) || (well >= 0 && !m_multiWellDisplay))
            return;
        const QList<QSharedPointer<PdmvTrack>> tracks = tracksOf(well);
        const QSharedPointer<PdmvTrack> track = tracks.value(column);
        m_pickedArea = track ? track->headerArea() : nullptr;
        if (m_pickedArea)
            m_selectionMask = createMaskArea(m_pickedArea, kSelectionAlpha);
    }
    applySelection(column, well);
    refreshOverlay();
}

void PdmvTaskWellDisplay::showTrackMenu()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::showTrackMenu");
    if (!m_menuEnabled)
        return;
    QSharedPointer<PdmvTrack> track;
    int column = -2, well = -1;
    findSelectedTrack(&track, &column, &well);
    if (column < 0 || !track)
        return;
    if ((well < 0 && !m_wellDisplay) || (well >= 0 && !m_multiWellDisplay))
        return;
    const QList<QSharedPointer<PdmvTrack>> tracks = tracksOf(well);
    const int count = tracks.size();
    const bool hasLeft = column > 0 && tracks.value(column - 1);
    const bool hasRight = column + 1 < count && tracks.value(column + 1);
    const int kind = track->type();

    m_actions.clear();
    std::unique_ptr<QMenu> menu(new QMenu);
    auto add = [this](QMenu *m, const QString &key, const QString &text, void (PdmvTaskWellDisplay::*slot)()) {
        QAction *a = m->addAction(text);
        connect(a, &QAction::triggered, this, slot);
        m_actions.insert(key, a);
        return a;
    };
    bool own = true;
    if (kind == PdmvTrack::LogType) {
        add(menu.get(), QStringLiteral("editLogs"), tr("Gerenciar perfis..."), &PdmvTaskWellDisplay::editLogsSlot);
        add(menu.get(), QStringLiteral("confLogs"), tr("Configurar perfis..."), &PdmvTaskWellDisplay::confLogsSlot);
    } else if (kind == PdmvTrack::ImageType) {
        add(menu.get(), QStringLiteral("setImage"), tr("Selecionar imagem"), &PdmvTaskWellDisplay::setImage);
    } else if (kind == PdmvTrack::MarkerType) {
        add(menu.get(), QStringLiteral("setMarkerType"), tr("Configurar tipos..."),
            &PdmvTaskWellDisplay::filterMarkerType);
    } else if (kind == PdmvTrack::LayerType) {
        add(menu.get(), QStringLiteral("setLayerType"), tr("Configurar tipos..."),
            &PdmvTaskWellDisplay::filterLayerType);
    } else {
        own = false;
    }
    if (own)
        menu->addSeparator();

    QMenu *left = menu->addMenu(tr("Inserir à esquerda"));
    QMenu *right = menu->addMenu(tr("Inserir à direita"));
    typedef void (PdmvTaskWellDisplay::*Slot)();
    struct Entry
    {
        const char *text;
        const char *key;
        Slot leftSlot;
        Slot rightSlot;
    };
    const Entry entries[] = {
        {QT_TR_NOOP("Profundidade"), "depth",
         column == 0 ? &PdmvTaskWellDisplay::insertLeftDepthTrackLeft : &PdmvTaskWellDisplay::insertDepthTrackLeft,
         column == count - 1 ? &PdmvTaskWellDisplay::insertRightDepthTrackRight
                             : &PdmvTaskWellDisplay::insertDepthTrackRight},
        {QT_TR_NOOP("Perfil"), "log", &PdmvTaskWellDisplay::insertLogTrackLeft, &PdmvTaskWellDisplay::insertLogTrackRight},
        {QT_TR_NOOP("Litologia"), "litho", &PdmvTaskWellDisplay::insertLithoTrackLeft,
         &PdmvTaskWellDisplay::insertLithoTrackRight},
        {QT_TR_NOOP("Marcadores"), "marker", &PdmvTaskWellDisplay::insertMarkerTrackLeft,
         &PdmvTaskWellDisplay::insertMarkerTrackRight},
        {QT_TR_NOOP("IHC"), "ihc", &PdmvTaskWellDisplay::insertIhcTrackLeft, &PdmvTaskWellDisplay::insertIhcTrackRight},
        {QT_TR_NOOP("Imagem"), "image", &PdmvTaskWellDisplay::insertImageTrackLeft,
         &PdmvTaskWellDisplay::insertImageTrackRight},
        {QT_TR_NOOP("Bioestratigrafia"), "biostrat", &PdmvTaskWellDisplay::insertBiostratTrackLeft,
         &PdmvTaskWellDisplay::insertBiostratTrackRight},
        {QT_TR_NOOP("Camadas"), "layer", &PdmvTaskWellDisplay::insertLayerTrackLeft,
         &PdmvTaskWellDisplay::insertLayerTrackRight},
    };
    for (const Entry &e : entries) {
        add(left, QLatin1String(e.key) + QLatin1String("Left"), tr(e.text), e.leftSlot);
        add(right, QLatin1String(e.key) + QLatin1String("Right"), tr(e.text), e.rightSlot);
    }
    QAction *remove = add(menu.get(), QStringLiteral("remove"), tr("Remover"), &PdmvTaskWellDisplay::removeTrackSlot);
    QAction *moveLeft =
        add(menu.get(), QStringLiteral("moveLeft"), tr("Mover para esquerda"), &PdmvTaskWellDisplay::moveTrackLeft);
    QAction *moveRight =
        add(menu.get(), QStringLiteral("moveRight"), tr("Mover para direita"), &PdmvTaskWellDisplay::moveTrackRight);

    const bool isDepth = kind == PdmvTrack::DepthType;
    const bool listHasDepth = pdmvHasDepthTrack(tracks);
    left->setEnabled(!(isDepth && !hasLeft));
    right->setEnabled(!(isDepth && !hasRight));
    moveLeft->setEnabled(hasLeft);
    moveRight->setEnabled(hasRight);
    remove->setEnabled((!listHasDepth || isDepth) ? count > 1 : count > 2);
    m_actions.value(QStringLiteral("depthLeft"))->setEnabled(!listHasDepth);
    m_actions.value(QStringLiteral("depthRight"))->setEnabled(!listHasDepth);

    const MenuRunner &runner = pdmvTrackMenuRunner();
    if (runner)
        runner(menu.get(), QCursor::pos());
    else
        menu->exec(QCursor::pos());
    menu.reset();
    m_actions.clear();
}

bool PdmvTaskWellDisplay::picked(Picked *p)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::picked");
    findSelectedTrack(&p->track, &p->column, &p->well);
    return p->column >= 0;
}

void PdmvTaskWellDisplay::insertTrackOfType(const QString &type, bool right)
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertTrackOfType");
    Picked p;
    if (picked(&p))
        emit insertTrack(right ? p.column + 1 : p.column, type, p.well);
}

void PdmvTaskWellDisplay::insertDepthTrackLeft()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertDepthTrackLeft");
    insertTrackOfType(QStringLiteral("DepthTrack"), false);
}
void PdmvTaskWellDisplay::insertLeftDepthTrackLeft()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertLeftDepthTrackLeft");
    insertTrackOfType(QStringLiteral("LeftDepthTrack"), false);
}
void PdmvTaskWellDisplay::insertLogTrackLeft()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertLogTrackLeft");
    insertTrackOfType(QStringLiteral("LogTrack"), false);
}
void PdmvTaskWellDisplay::insertLithoTrackLeft()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertLithoTrackLeft");
    insertTrackOfType(QStringLiteral("LitoTrack"), false);
}
void PdmvTaskWellDisplay::insertMarkerTrackLeft()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertMarkerTrackLeft");
    insertTrackOfType(QStringLiteral("MarkerTrack"), false);
}
void PdmvTaskWellDisplay::insertIhcTrackLeft()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertIhcTrackLeft");
    insertTrackOfType(QStringLiteral("IhcTrack"), false);
}
void PdmvTaskWellDisplay::insertImageTrackLeft()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertImageTrackLeft");
    insertTrackOfType(QStringLiteral("ImageTrack"), false);
}
void PdmvTaskWellDisplay::insertBiostratTrackLeft()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertBiostratTrackLeft");
    insertTrackOfType(QStringLiteral("BioStratTrack"), false);
}
void PdmvTaskWellDisplay::insertLayerTrackLeft()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertLayerTrackLeft");
    insertTrackOfType(QStringLiteral("LayerTrack"), false);
}
void PdmvTaskWellDisplay::insertDepthTrackRight()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertDepthTrackRight");
    insertTrackOfType(QStringLiteral("DepthTrack"), true);
}
void PdmvTaskWellDisplay::insertRightDepthTrackRight()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertRightDepthTrackRight");
    insertTrackOfType(QStringLiteral("RightDepthTrack"), true);
}
void PdmvTaskWellDisplay::insertLogTrackRight()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertLogTrackRight");
    insertTrackOfType(QStringLiteral("LogTrack"), true);
}
void PdmvTaskWellDisplay::insertLithoTrackRight()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertLithoTrackRight");
    insertTrackOfType(QStringLiteral("LitoTrack"), true);
}
void PdmvTaskWellDisplay::insertMarkerTrackRight()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertMarkerTrackRight");
    insertTrackOfType(QStringLiteral("MarkerTrack"), true);
}
void PdmvTaskWellDisplay::insertIhcTrackRight()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertIhcTrackRight");
    insertTrackOfType(QStringLiteral("IhcTrack"), true);
}
void PdmvTaskWellDisplay::insertImageTrackRight()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertImageTrackRight");
    insertTrackOfType(QStringLiteral("ImageTrack"), true);
}
void PdmvTaskWellDisplay::insertBiostratTrackRight()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertBiostratTrackRight");
    insertTrackOfType(QStringLiteral("BioStratTrack"), true);
}
void PdmvTaskWellDisplay::insertLayerTrackRight()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::insertLayerTrackRight");
    insertTrackOfType(QStringLiteral("LayerTrack"), true);
}

void PdmvTaskWellDisplay::removeTrackSlot()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::removeTrackSlot");
    Picked p;
    if (picked(&p))
        emit removeTrack(p.column, p.well);
}

void PdmvTaskWellDisplay::moveTrackLeft()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::moveTrackLeft");
    Picked p;
    if (picked(&p))
        emit moveTrack(p.column, -1, p.well);
}

void PdmvTaskWellDisplay::moveTrackRight()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::moveTrackRight");
    Picked p;
    if (picked(&p))
        emit moveTrack(p.column, 1, p.well);
}

void PdmvTaskWellDisplay::editLogsSlot()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::editLogsSlot");
    Picked p;
    if (picked(&p))
        emit editLogs(p.column, p.well);
}

void PdmvTaskWellDisplay::confLogsSlot()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::confLogsSlot");
    Picked p;
    if (picked(&p))
        emit confLogs(p.column, p.well);
}

void PdmvTaskWellDisplay::setImage()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::setImage");
    Picked p;
    if (picked(&p) && p.track && p.track->type() == PdmvTrack::ImageType)
        emit setImageSignal(p.column, p.well);
}

void PdmvTaskWellDisplay::filterMarkerType()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::filterMarkerType");
    Picked p;
    if (sender() && picked(&p) && p.track && p.track->type() == PdmvTrack::MarkerType)
        emit filterMarkerTypeSignal(p.column, p.well, sender()->objectName());
}

void PdmvTaskWellDisplay::filterLayerType()
{
    CALL_STACK_SCOPE("PdmvTaskWellDisplay::filterLayerType");
    Picked p;
    if (sender() && picked(&p) && p.track && p.track->type() == PdmvTrack::LayerType)
        emit filterLayerTypeSignal(p.column, p.well, sender()->objectName());
}
