#ifndef DISPLAYCURVESTATSBASEINTERFACE_H
#define DISPLAYCURVESTATSBASEINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

#include "pdm.h"
#include "qtParamAction.h"

#include <QList>
#include <QPointer>

class DisplayViewerCurveStatsBase;

// What the statistics display kinds share: a data list names curves (8) and a curve group
// stands for its curves; a viewer is described by its curves, with state each well (0) in
// ascending id followed by its groups (2), a group without a well written alone; the viewers'
// select-data action, shared by every statistics viewer, hands the curves chosen in the data
// selection to the viewer's open settings dialog.
class ZORNAAPP_EXPORT DisplayCurveStatsBaseInterface : public DisplayTypeInterface
{
public:
    DisplayCurveStatsBaseInterface(DisplayOrgManager *owner, const QString &className);

    virtual QString displayTypeName() const = 0;
    // The curves a data list names, from its third entry on; a curve named twice is taken twice.
    QList<PdmSharedCurve> selectData(const QVariantList &data) const;

    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;

    // The select-data action's data: the organiser's selected statistics viewer and its display
    // type; no source for any other widget.
    virtual QtActionData actionData(QtParamActionBase *action);
    // The data selection ended: its curves go to the source viewer's settings dialog. A
    // cancelled choice names no curves and leaves the dialog's list as it was.
    virtual void actionUpdated(QtParamActionBase *action, QtActionData &data);
    // The names the parameter action asks for.
    QtActionData getActionData(QtParamActionBase *action) { return actionData(action); }
    void updateActionData(QtParamActionBase *action, QtActionData &data) { actionUpdated(action, data); }
    // The select-data action the viewers share; null without data actions.
    QtParamActionBase *selectDataAction();

    // The display type of a statistics viewer by its class; empty for another widget.
    static QString viewerDisplayType(QWidget *widget);

    // The viewers made from one statistics page: the template sets the count, each graph viewer
    // made while it is not zero joins the list, and the next table viewer shares their
    // statistics, after which count and list are reset. A viewer closed meanwhile drops out.
    static int linkedViewerCount();
    static void setLinkedViewerCount(int count);
    static void addLinkedViewer(DisplayViewerCurveStatsBase *viewer);
    static QList<QPointer<DisplayViewerCurveStatsBase>> linkedViewers();
    // The live linked viewers, and the list reset (the table's part).
    static QList<DisplayViewerCurveStatsBase *> takeLinkedViewers();
    // Count and list emptied.
    static void resetLinkedViewers();

    // Gives a new viewer the shared select-data action.
    void setUpViewer(DisplayViewerCurveStatsBase *viewer);
};

#endif
