#ifndef DISPLAYWELLINTERFACE_H
#define DISPLAYWELLINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

#include "pdm.h"
#include "qtParamAction.h"

#include <QList>

class DisplayViewerWellWidget;
class LithologyManager;
class PdmDataManager;
class PdmMarkerManager;
class PdmfmImageManager;

// The display kind of the single-well log display ("WellDisplay"): makes, describes and saves
// every well viewer. Its list is "WellDisplay", 0x1 and the well's id, or 0x8 and the curves' ids;
// with state the saved-state text names the well (0) and the curves' groups (2).
class ZORNAAPP_EXPORT DisplayWellInterface : public DisplayTypeInterface
{
public:
    explicit DisplayWellInterface(DisplayOrgManager *owner,
                                  const QString &className = QStringLiteral("DisplayViewerWellWidget"));

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;

    // The data of the kind's parameter actions: the organiser's selected display when it is a
    // well viewer (otherwise no source, and the action does nothing).
    QtActionData getActionData(QtParamActionBase *action);
    // The "Salvar template..." action every well viewer shares; null without data actions.
    QtParamActionBase *saveTemplateAction();

protected:
    // Makes the viewer with the constructor's arguments (a test puts its own viewer here).
    virtual DisplayViewerWellWidget *createViewer(const PdmSharedProject &project, PdmDataManager *dataManager,
                                                  PdmMarkerManager *markerManager, PdmfmImageManager *imageManager,
                                                  LithologyManager *lithologyManager, const QString &templateName,
                                                  const PdmSharedWell &well, const QList<PdmSharedCurve> &curves,
                                                  const QVariantMap &state, QtBusyProgressBar *busyBar,
                                                  QWidget *parent);
};

#endif
