#ifndef PDMVMULTIWELLACTIONSCONTROLLER_H
#define PDMVMULTIWELLACTIONSCONTROLLER_H

#include "pdmvExport.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class PdmvGraphic;
class PdmvMultiWellDisplay;
class PdmvTaskManagerBase;
class QAction;

// The standard tools of the multi-well viewer: the editing tools 21 "Camada", 22 "Litologia" and
// 23 "Marcador", which switch the display's task manager to their mode and announce it.
class PDMV_EXPORT PdmvMultiWellActionsController : public QObject
{
    Q_OBJECT

public:
    PdmvMultiWellActionsController(PdmvGraphic *graphic, QObject *parent = nullptr);
    ~PdmvMultiWellActionsController() override;

    void setGraphic(PdmvGraphic *graphic) { m_graphic = graphic; }
    void setDisplay(PdmvMultiWellDisplay *display);
    PdmvMultiWellDisplay *display() const { return m_display; }
    // Null: the controller follows no task manager.
    void setTaskManager(PdmvTaskManagerBase *taskManager);
    // The zoom, point and view tools (none made here yet).
    void createMainActions(const QList<int> &zoomIds, bool withLocator, bool withPan);
    // Ids 21, 22 and 23; others are ignored. An id already made is not made again.
    void createExtraActions(const QList<int> &ids);
    const QMap<int, QAction *> &mainActions() const { return m_mainActions; }
    const QMap<int, QAction *> &extraActions() const { return m_extraActions; }

signals:
    void markerActTriggered();
    void layerActTriggered();
    void lithoActTriggered();

private:
    void extraTriggered(int id);

    PdmvGraphic *m_graphic;
    QPointer<PdmvMultiWellDisplay> m_display;
    PdmvTaskManagerBase *m_taskManager = nullptr;
    QMap<int, QAction *> m_mainActions;
    QMap<int, QAction *> m_extraActions;
};

#endif
