#ifndef DISPLAYORGEVENTPROXY_H
#define DISPLAYORGEVENTPROXY_H

#include "displayorgExport.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

// Carries one named event of one publishing display to the displays that know it, with the
// publisher's display id.
class DISPLAYORG_EXPORT DisplayOrgEventProxy : public QObject
{
    Q_OBJECT

public:
    DisplayOrgEventProxy(QObject *source, const QString &eventName, int displayId);

    QString eventName() const;
    int displayId() const;
    // Set only while the publisher replays its state to one new receiver.
    void setDirectTarget(QObject *target);

signals:
    void displayEvent(const QString &eventName, const QVariantMap &eventData, int displayId);
    void displayDisconnected(int displayId);

private slots:
    void emitEvent(const QString &eventName, const QVariantMap &eventData);

private:
    QString m_eventName;
    int m_displayId;
    QPointer<QObject> m_directTarget;
};

#endif
