#ifndef PDMVDEFAULTACTIONSCONTROLLER_H
#define PDMVDEFAULTACTIONSCONTROLLER_H

#include "pdmvExport.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class PdmvDefaultActionsFactory;
class PdmvGraphic;
class PdmvTaskManagerBase;
class QAction;
class QActionGroup;

// The standard interaction tools of a display viewer's tool bar. Triggered tools switch the
// followed task manager's mode; the exclusive group always shows the task manager's mode, and
// the previous and next view tools follow the zoom history.
class PDMV_EXPORT PdmvDefaultActionsController : public QObject
{
    Q_OBJECT

public:
    PdmvDefaultActionsController(PdmvGraphic *host, QObject *parent);
    ~PdmvDefaultActionsController() override;

    // Follows the task manager (null to follow none); the one already followed changes nothing.
    void setTaskManager(PdmvTaskManagerBase *taskManager);
    PdmvTaskManagerBase *taskManager() const;
    PdmvGraphic *host() const { return m_host; }
    QActionGroup *actionGroup() const { return m_group; }

    // The tool-bar actions by id: the viewers lay them out in key order.
    virtual QMap<int, QAction *> mainActions() const { return m_mainActions; }
    virtual QMap<int, QAction *> extraActions() const { return m_extraActions; }
    // Tip (1), locator (2) when asked, the zoom button (3) holding the zoom tools of zoomIds in
    // their order, pan (7) when asked, previous (10), next (11) and image saving (37).
    virtual void createMainActions(const QList<int> &zoomIds, bool withLocator, bool withPan);
    // Files each action among the extra actions under its id.
    virtual void createExtraActions(const QList<int> &ids);
    // The action of the id filed among the main actions; null when the id is filed already or
    // not in the table.
    QAction *action(int id);
    // A new connected action, in the exclusive group when checkable; null for an unknown id.
    virtual QAction *createAction(int id);

signals:
    void markerActTriggered();
    void layerActTriggered();
    void lithoActTriggered();

public slots:
    virtual void toolsLocator();
    virtual void toolsZoomIn();
    virtual void toolsZoomHor();
    virtual void toolsTip();
    virtual void toolsZoomVer();
    void stackZoomChanged(bool onFirst, bool onLast);
    virtual void toolsSnapshot();
    void toolsNone();
    void toolsNewPolygon();
    void toolsZoomOut();
    void toolsFullExtent();
    void toolsZoomPrevious();
    void toolsZoomNext();
    void actionRequested(int mode);
    void toolsZoomPan();
    void rectActBtn();

protected:
    void setMode(int mode);

private:
    QPointer<PdmvTaskManagerBase> m_taskManager;
    QActionGroup *m_group;
    PdmvGraphic *m_host;
    QAction *m_nextAction = nullptr;
    QAction *m_previousAction = nullptr;
    QMap<int, QAction *> m_extraActions;
    PdmvDefaultActionsFactory *m_factory;
    QMap<int, QAction *> m_mainActions;
};

#endif
