/*
 * Opens a plot page for a modeling curve group and turns an open page back into the data list that
 * describes it. createInstance takes the group from the list and hands it to a new widget together
 * with the model name, which it reads from the group's own attribute. Later data and
 * stateAttributes ask that widget for its group and its view state, and a widget of another class
 * gives them an empty list or map.
 */
#include "displayModelingPlotInterface.h"

#include "displayModelingInterface.h"

#include "bmiModel.h"
#include "displayViewerModelingPlotWidget.h"
#include "project.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"

#include <QMenu>
#include <QToolBar>

namespace {

constexpr int plotGroupItemBits = 4;

DisplayViewerModelingPlotWidget *plotViewer(QWidget *widget)
{
    return qobject_cast<DisplayViewerModelingPlotWidget *>(widget);
}

} // namespace

DisplayModelingPlotInterface::DisplayModelingPlotInterface(DisplayOrgManager *owner)
    : DisplayModelingKind(owner, QStringLiteral("DisplayViewerModelingPlotWidget"), "DisplayViewerModelingPlotWidget")
{
}

QWidget *DisplayModelingPlotInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                      const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayModelingPlotInterface::createInstance");
    Project *open = project();
    const PdmSharedCurveGroup group = tableOrGroup(data);
    const QString modelName =
        group ? group->objectAttribute(QStringLiteral("Modeling::ModelName")).toString() : QString();
    // One test covers two refusals: a missing group leaves the name empty, and so does a group
    // whose attribute holds no text. Past this line group is therefore not null, which
    // group->name() below needs.
    if (modelName.isEmpty())
        return nullptr;
    return new DisplayViewerModelingPlotWidget(open->pdmProject(), open->dataManager(), bmiGroupKindTitle(group->name()),
                                               modelName,
                                               group, QStringList(), attributes, parent);
}

QVariantList DisplayModelingPlotInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayModelingPlotInterface::data");
    DisplayViewerModelingPlotWidget *viewer = plotViewer(widget);
    if (!viewer)
        return {};
    return displayModelingDataList(QStringLiteral("ModelingPlotDisplay"), plotGroupItemBits, {viewer->curveGroup()},
                                   withState);
}

QVariantMap DisplayModelingPlotInterface::stateAttributes(QWidget *widget)
{
    QVariantMap state;
    if (DisplayViewerModelingPlotWidget *viewer = plotViewer(widget))
        viewer->writeState(state, QString());
    return state;
}
