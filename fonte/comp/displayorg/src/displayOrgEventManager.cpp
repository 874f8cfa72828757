#include "displayOrgEventManager.h"

#include "displayOrgDisplay.h"
#include "displayOrgEventProxy.h"
#include "displayOrgManager.h"
#include "displayOrgPage.h"
#include "displayOrgTypeInterface.h"

#include "callStack.h"

#include <QMetaObject>
#include <QStringList>
#include <QWidget>

namespace {
const char displayOrgEventHandler[] = "remoteDisplayEventHandler(QString,QVariantMap,int)";
const char displayOrgDisconnectHandler[] = "remoteDisplayDisconnectedHandler(int)";

// Links a proxy to a receiver once; true when the link is new. A receiver without the handler
// takes no part.
bool displayOrgLinkProxy(DisplayOrgEventProxy *proxy, QObject *receiver)
{
    const QMetaObject *meta = receiver->metaObject();
    if (meta->indexOfSlot(displayOrgEventHandler) < 0 && meta->indexOfMethod(displayOrgEventHandler) < 0)
        return false;
    const QMetaObject::Connection link =
        QObject::connect(proxy, SIGNAL(displayEvent(QString, QVariantMap, int)), receiver,
                         SLOT(remoteDisplayEventHandler(QString, QVariantMap, int)), Qt::UniqueConnection);
    if (!link)
        return false;
    if (meta->indexOfSlot(displayOrgDisconnectHandler) >= 0)
        QObject::connect(proxy, SIGNAL(displayDisconnected(int)), receiver, SLOT(remoteDisplayDisconnectedHandler(int)),
                         Qt::UniqueConnection);
    return true;
}

// The new receiver alone gets the publisher's current state of the event.
void displayOrgReplay(DisplayOrgEventProxy *proxy, QObject *receiver, DisplayOrgTypeInterface *publisherKind,
                      QWidget *publisher)
{
    proxy->setDirectTarget(receiver);
    publisherKind->republishEvent(publisher, proxy->eventName());
    proxy->setDirectTarget(nullptr);
}
}

DisplayOrgEventManager::DisplayOrgEventManager(DisplayOrgManager *manager) : m_manager(manager)
{
    CALL_STACK_SCOPE("DisplayOrgEventManager::DisplayOrgEventManager");
    if (manager)
        connect(manager, &DisplayOrgManager::displayWidgetUpdated, this, &DisplayOrgEventManager::displayAddedToPage);
}

DisplayOrgEventManager::~DisplayOrgEventManager()
{
    CALL_STACK_SCOPE("DisplayOrgEventManager::~DisplayOrgEventManager");
    for (const QMap<QString, DisplayOrgEventProxy *> &proxies : std::as_const(m_links))
        qDeleteAll(proxies);
}

DisplayOrgEventProxy *DisplayOrgEventManager::proxy(QObject *widget, const QString &eventName) const
{
    CALL_STACK_SCOPE("DisplayOrgEventManager::proxy");
    return m_links.value(widget).value(eventName);
}

void DisplayOrgEventManager::displayAddedToPage(DisplayOrgPage *page, DisplayOrgDisplay *display)
{
    CALL_STACK_SCOPE("DisplayOrgEventManager::displayAddedToPage");
    if (!page || !display || !m_manager)
        return;
    QWidget *widget = display->widget();
    DisplayOrgRegistry *registry = m_manager->registry();
    DisplayOrgTypeInterface *kind = registry->typeInterface(display->name());
    if (!widget || !kind)
        return;
    const QStringList published = kind->publishedEvents(display->name());
    const QStringList known = kind->knownEvents(display->name());
    if (published.isEmpty() && known.isEmpty())
        return;
    QList<DisplayOrgDisplay *> others = page->displays();
    others.removeAll(display);
    const bool wasKnown = m_links.contains(widget);

    for (const QString &name : published) {
        DisplayOrgEventProxy *proxy = nullptr;
        if (!wasKnown) {
            proxy = new DisplayOrgEventProxy(widget, name, display->displayId());
            m_links[widget].insert(name, proxy);
        } else {
            proxy = m_links.value(widget).value(name);
        }
        if (!proxy)
            continue;
        for (DisplayOrgDisplay *other : std::as_const(others)) {
            QWidget *otherWidget = other->widget();
            DisplayOrgTypeInterface *otherKind = registry->typeInterface(other->name());
            if (!otherWidget || !otherKind || !otherKind->knownEvents(other->name()).contains(name))
                continue;
            if (displayOrgLinkProxy(proxy, otherWidget))
                displayOrgReplay(proxy, otherWidget, kind, widget);
        }
    }
    if (!published.isEmpty() && !wasKnown)
        connect(widget, &QObject::destroyed, this, &DisplayOrgEventManager::displayWasDestroyed);

    for (const QString &name : known) {
        for (DisplayOrgDisplay *other : std::as_const(others)) {
            QWidget *otherWidget = other->widget();
            DisplayOrgEventProxy *proxy = otherWidget ? m_links.value(otherWidget).value(name) : nullptr;
            DisplayOrgTypeInterface *otherKind = registry->typeInterface(other->name());
            if (!proxy || !otherKind)
                continue;
            if (displayOrgLinkProxy(proxy, widget))
                displayOrgReplay(proxy, widget, otherKind, otherWidget);
        }
    }
}

void DisplayOrgEventManager::displayWasDestroyed(QObject *object)
{
    CALL_STACK_SCOPE("DisplayOrgEventManager::displayWasDestroyed");
    auto it = m_links.find(object);
    if (it == m_links.end())
        return;
    const QMap<QString, DisplayOrgEventProxy *> proxies = it.value();
    m_links.erase(it);
    for (DisplayOrgEventProxy *proxy : proxies)
        emit proxy->displayDisconnected(proxy->displayId());
    qDeleteAll(proxies);
}
