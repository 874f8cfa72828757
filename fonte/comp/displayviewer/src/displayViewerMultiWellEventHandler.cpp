#include "displayViewerMultiWellEventHandler.h"

#include "displayViewerMultiWellSelectionHandler.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"

DisplayViewerMultiWellEventHandler::DisplayViewerMultiWellEventHandler(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellEventHandler::DisplayViewerMultiWellEventHandler");
}

DisplayViewerMultiWellEventHandler::~DisplayViewerMultiWellEventHandler()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellEventHandler::~DisplayViewerMultiWellEventHandler");
}

QStringList DisplayViewerMultiWellEventHandler::eventNames()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellEventHandler::eventNames");
    return {QStringLiteral("DepthSelected"), QStringLiteral("DataSelected"), QStringLiteral("VisibleData")};
}

bool DisplayViewerMultiWellEventHandler::setSelectionHandler(
    const QString &eventName, std::unique_ptr<DisplayViewerMultiWellSelectionHandler> handler)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellEventHandler::setSelectionHandler");
    if (!eventNames().contains(eventName))
        return false;
    if (handler)
        handler->setDisplay(display());
    m_handlers[eventName] = std::move(handler);
    return true;
}

DisplayViewerMultiWellSelectionHandler *DisplayViewerMultiWellEventHandler::selectionHandler(const QString &eventName) const
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellEventHandler::selectionHandler");
    const auto it = m_handlers.find(eventName);
    return it == m_handlers.end() ? nullptr : it->second.get();
}

void DisplayViewerMultiWellEventHandler::setDisplay(const QSharedPointer<PdmvMultiWellDisplay> &display)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellEventHandler::setDisplay");
    m_display = display;
    for (const auto &entry : m_handlers) {
        if (entry.second)
            entry.second->setDisplay(display);
    }
}

void DisplayViewerMultiWellEventHandler::remoteDisplayEvent(const QString &eventName, const QVariantMap &eventData,
                                                            int source)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellEventHandler::remoteDisplayEvent");
    // The display stays alive while its handler works on it.
    const QSharedPointer<PdmvMultiWellDisplay> shown = display();
    DisplayViewerMultiWellSelectionHandler *handler = selectionHandler(eventName);
    if (handler && handler->selected(eventData, source))
        redraw();
}

void DisplayViewerMultiWellEventHandler::remoteDisplayDisconnected(int source)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellEventHandler::remoteDisplayDisconnected");
    const QSharedPointer<PdmvMultiWellDisplay> shown = display();
    bool changed = false;
    for (const auto &entry : m_handlers) {
        if (entry.second && entry.second->displayDisconnected(source))
            changed = true;
    }
    if (changed)
        redraw();
}

void DisplayViewerMultiWellEventHandler::trackInserted(int type)
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellEventHandler::trackInserted");
    QStringList names{QStringLiteral("DataSelected"), QStringLiteral("VisibleData")};
    if (type == 0)
        names << QStringLiteral("DepthSelected");
    updateHandlers(names);
}

void DisplayViewerMultiWellEventHandler::tracksChanged()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellEventHandler::tracksChanged");
    // The depth bands too: their areas hang on the guides of a depth track that may have gone.
    updateHandlers(eventNames());
}

void DisplayViewerMultiWellEventHandler::updateHandlers(const QStringList &eventNames)
{
    const QSharedPointer<PdmvMultiWellDisplay> shown = display();
    if (!shown)
        return;
    for (const QString &name : eventNames)
        if (DisplayViewerMultiWellSelectionHandler *handler = selectionHandler(name))
            handler->updateAllData();
}

void DisplayViewerMultiWellEventHandler::redraw()
{
    CALL_STACK_SCOPE("DisplayViewerMultiWellEventHandler::redraw");
    const QSharedPointer<PdmvMultiWellDisplay> shown = display();
    if (shown && shown->host())
        shown->host()->refresh(true);
    emit displayChanged();
}
