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
constexpr int plotGroupItemType = 2;

DisplayViewerModelingPlotWidget *plotViewer(QWidget *widget)
{
    return qobject_cast<DisplayViewerModelingPlotWidget *>(widget);
}

} // namespace

DisplayModelingPlotInterface::DisplayModelingPlotInterface(DisplayOrgManager *owner)
    : DisplayTypeInterface(owner, QStringLiteral("DisplayViewerModelingPlotWidget"))
{
}

QWidget *DisplayModelingPlotInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                      const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayModelingPlotInterface::createInstance");
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    if (!dm || data.size() != 3)
        return nullptr;
    const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(data.at(2).value<PdmId>());
    const QString modelName =
        group ? group->objectAttribute(QStringLiteral("Modeling::ModelName")).toString() : QString();
    if (modelName.isEmpty())
        return nullptr;
    return new DisplayViewerModelingPlotWidget(open->pdmProject(), dm, bmiGroupKindTitle(group->name()), modelName,
                                               group, QStringList(), attributes, parent);
}

QVariantList DisplayModelingPlotInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayModelingPlotInterface::getUserData");
    Project *open = project();
    return displayModelingChosenData(selectUserData(typeName), typeName, open ? open->dataManager() : nullptr);
}

QToolBar *DisplayModelingPlotInterface::toolBar(QWidget *widget)
{
    DisplayViewerModelingPlotWidget *viewer = plotViewer(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayModelingPlotInterface::menu(QWidget *widget)
{
    DisplayViewerModelingPlotWidget *viewer = plotViewer(widget);
    return viewer ? viewer->menu() : nullptr;
}

QVariantList DisplayModelingPlotInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayModelingPlotInterface::data");
    DisplayViewerModelingPlotWidget *viewer = plotViewer(widget);
    if (!viewer || !viewer->curveGroup())
        return {};
    const PdmId id = viewer->curveGroup()->id();
    QVariantList out;
    // Model tables are groups of the project: the pair names no well.
    if (withState)
        out << QStringLiteral("SaveState") << statePair(plotGroupItemType, id.toString());
    out << QStringLiteral("ModelingPlotDisplay") << plotGroupItemBits << QVariant::fromValue(id);
    return out;
}

QVariantMap DisplayModelingPlotInterface::stateAttributes(QWidget *widget)
{
    QVariantMap state;
    if (DisplayViewerModelingPlotWidget *viewer = plotViewer(widget))
        viewer->writeState(state, QString());
    return state;
}
