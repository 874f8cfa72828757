/*
 * Creates the event chart of a model and writes the data needed to make it again. The chart is
 * built from an event group and a stratigraphy group, given either through one session model id or
 * as two group ids. Saved data uses the second form, so a stored chart does not depend on a
 * session model. The look of the chart travels separately, in the attributes.
 */
#include "displayModelingEventChartInterface.h"

#include "displayModelingInterface.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayViewerModelingEventChartWidget.h"
#include "project.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"

#include <QMenu>
#include <QToolBar>

namespace {

DisplayViewerModelingEventChartWidget *eventChartViewer(QWidget *widget)
{
    return qobject_cast<DisplayViewerModelingEventChartWidget *>(widget);
}

} // namespace

// The last name is matched against the widget's class at run time by viewerOf. It must be the
// viewer's exact class name, or the toolbar and menu come back null.
DisplayModelingEventChartInterface::DisplayModelingEventChartInterface(DisplayOrgManager *owner)
    : DisplayModelingKind(owner, QStringLiteral("DisplayViewerEventChartWidget"), "DisplayViewerModelingEventChartWidget")
{
    CALL_STACK_SCOPE("DisplayModelingEventChartInterface::DisplayModelingEventChartInterface");
}

QWidget *DisplayModelingEventChartInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                            const QVariantList &data, const QVariantMap &attributes)
{
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    if (!dm)
        return nullptr;
    PdmSharedCurveGroup eventGroup;
    PdmSharedCurveGroup stratigraphyGroup;
    QString title;
    // Three entries mean type name, bits and a session model id. Four mean type name, bits, event
    // group and stratigraphy group, in that order.
    if (data.size() == 3) {
        if (const auto model = dm->typedObject<BmiMain::SessionModelGroups>(data.at(2).value<PdmId>())) {
            title = model->modelName();
            eventGroup = dm->typedObject<PdmCurveGroup>(model->groups().value(BmiEventChart));
            stratigraphyGroup = dm->typedObject<PdmCurveGroup>(model->groups().value(BmiStratigraphy));
        }
    } else if (data.size() == 4) {
        eventGroup = dm->typedObject<PdmCurveGroup>(data.at(2).value<PdmId>());
        stratigraphyGroup = dm->typedObject<PdmCurveGroup>(data.at(3).value<PdmId>());
        // In this form the title comes from the event group, so a missing event group ends in null
        // below, while a missing stratigraphy group does not.
        if (eventGroup)
            title = eventGroup->objectAttribute(QStringLiteral("Modeling::ModelName")).toString();
    }
    if (title.isEmpty())
        return nullptr;
    // A missing group still gives the viewer, which then shows nothing for it.
    auto *viewer = new DisplayViewerModelingEventChartWidget(open->pdmProject(), dm, open->lithologyManager(), title,
                                                             eventGroup, stratigraphyGroup, data, parent);
    if (!attributes.isEmpty())
        viewer->readState(attributes);
    return viewer;
}

QVariantList DisplayModelingEventChartInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayModelingEventChartInterface::data");
    DisplayViewerModelingEventChartWidget *viewer = eventChartViewer(widget);
    if (!viewer)
        return {};
    // The group order must match what createInstance reads at 2 and 3. If either group is null the
    // whole list comes back empty, even with a viewer open.
    return displayModelingDataList(QStringLiteral("EventChartDisplay"), 0x100000,
                                   {viewer->eventGroup(), viewer->stratigraphyGroup()}, withState);
}

QVariantMap DisplayModelingEventChartInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayModelingEventChartInterface::stateAttributes");
    QVariantMap state;
    if (DisplayViewerModelingEventChartWidget *viewer = eventChartViewer(widget))
        viewer->writeState(state);
    return state;
}
