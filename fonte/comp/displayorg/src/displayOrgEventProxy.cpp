#include "displayOrgEventProxy.h"

#include "callStack.h"

#include <QMetaObject>

DisplayOrgEventProxy::DisplayOrgEventProxy(QObject *source, const QString &eventName, int displayId)
    : m_eventName(eventName), m_displayId(displayId)
{
    CALL_STACK_SCOPE("DisplayOrgEventProxy::DisplayOrgEventProxy");
    if (source)
        connect(source, SIGNAL(displayEvent(QString, QVariantMap)), this, SLOT(emitEvent(QString, QVariantMap)));
}

QString DisplayOrgEventProxy::eventName() const
{
    CALL_STACK_SCOPE("DisplayOrgEventProxy::eventName");
    return m_eventName;
}

int DisplayOrgEventProxy::displayId() const
{
    CALL_STACK_SCOPE("DisplayOrgEventProxy::displayId");
    return m_displayId;
}

void DisplayOrgEventProxy::setDirectTarget(QObject *target)
{
    CALL_STACK_SCOPE("DisplayOrgEventProxy::setDirectTarget");
    m_directTarget = target;
}

void DisplayOrgEventProxy::emitEvent(const QString &eventName, const QVariantMap &eventData)
{
    CALL_STACK_SCOPE("DisplayOrgEventProxy::emitEvent");
    if (eventName != m_eventName)
        return;
    if (m_directTarget) {
        QMetaObject::invokeMethod(m_directTarget.data(), "remoteDisplayEventHandler", Qt::AutoConnection,
                                  Q_ARG(QString, eventName), Q_ARG(QVariantMap, eventData), Q_ARG(int, m_displayId));
        return;
    }
    emit displayEvent(eventName, eventData, m_displayId);
}
