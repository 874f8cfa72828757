#ifndef DISPLAYORGEVENTMANAGER_H
#define DISPLAYORGEVENTMANAGER_H

#include "displayorgExport.h"

#include <QMap>
#include <QObject>
#include <QString>

class DisplayOrgDisplay;
class DisplayOrgEventProxy;
class DisplayOrgManager;
class DisplayOrgPage;

// Links the displays of a page by the events their kinds publish and know: once per pair, with
// the current state replayed to each new receiver alone.
class DISPLAYORG_EXPORT DisplayOrgEventManager : public QObject
{
    Q_OBJECT

public:
    explicit DisplayOrgEventManager(DisplayOrgManager *manager);
    ~DisplayOrgEventManager() override;

    // The proxy of a publishing widget for one event, or null (tests and tools).
    DisplayOrgEventProxy *proxy(QObject *widget, const QString &eventName) const;

private slots:
    void displayAddedToPage(DisplayOrgPage *page, DisplayOrgDisplay *display);
    void displayWasDestroyed(QObject *object);

private:
    DisplayOrgManager *m_manager;
    QMap<QObject *, QMap<QString, DisplayOrgEventProxy *>> m_links;
};

#endif
