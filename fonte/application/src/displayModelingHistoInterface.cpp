/*
 * Creates the burial history plot of a model from its layer output and its geohistory output. The
 * two groups are found through a session model id or given directly as group ids, and both must
 * exist, along with a model name, before a viewer is made. Saving writes the two group ids to the
 * data list and the viewer's settings to a separate attribute map.
 */
#include "displayModelingHistoInterface.h"

#include "displayModelingInterface.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayViewerModelingHistoPlotWidget.h"
#include "project.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"

#include <QMenu>
#include <QToolBar>

namespace {

// Goes into the data list as the entry after the type name.
constexpr int histoModelItemBits = 0x100000;

DisplayViewerModelingHistoPlotWidget *histoViewer(QWidget *widget)
{
    return qobject_cast<DisplayViewerModelingHistoPlotWidget *>(widget);
}

} // namespace

DisplayModelingHistoInterface::DisplayModelingHistoInterface(DisplayOrgManager *owner)
    : DisplayModelingKind(owner, QStringLiteral("DisplayViewerModelingHistoPlotWidget"), "DisplayViewerModelingHistoPlotWidget")
{
}

QWidget *DisplayModelingHistoInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                       const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayModelingHistoInterface::createInstance");
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    if (!dm)
        return nullptr;
    PdmSharedCurveGroup layerGroup;
    PdmSharedCurveGroup geohistoryGroup;
    QString modelName;
    // Three entries hold a session model id at 2. Four hold the layer group at 2 and the
    // geohistory group at 3, the order in which data() and displayModelingChosenData write them.
    if (data.size() == 3) {
        const auto model = dm->typedObject<BmiMain::SessionModelGroups>(data.at(2).value<PdmId>());
        if (!model)
            return nullptr;
        layerGroup = dm->typedObject<PdmCurveGroup>(model->groups().value(BmiLayerOutput));
        geohistoryGroup = dm->typedObject<PdmCurveGroup>(model->groups().value(BmiGeohistoryOutput));
        modelName = model->modelName();
    } else if (data.size() == 4) {
        layerGroup = dm->typedObject<PdmCurveGroup>(data.at(2).value<PdmId>());
        geohistoryGroup = dm->typedObject<PdmCurveGroup>(data.at(3).value<PdmId>());
        // The name is read from the layer group alone, so a layer group without this attribute
        // gives no plot even if the geohistory group has one.
        if (layerGroup)
            modelName = layerGroup->objectAttribute(QStringLiteral("Modeling::ModelName")).toString();
    }
    // Catches ids that lead to no group, and also a list of another length, which leaves all three
    // values empty.
    if (!layerGroup || !geohistoryGroup || modelName.isEmpty())
        return nullptr;
    // The saved attributes go in through the constructor, so there is no separate restore step,
    // and an empty map is passed on as it is.
    return new DisplayViewerModelingHistoPlotWidget(open->pdmProject(), dm, open->lithologyManager(), modelName,
                                                    layerGroup, geohistoryGroup, attributes, parent);
}

QVariantList DisplayModelingHistoInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayModelingHistoInterface::data");
    DisplayViewerModelingHistoPlotWidget *viewer = histoViewer(widget);
    if (!viewer)
        return {};
    // An open viewer whose layer or geohistory group is null gives an empty list, as
    // createInstance could not use a list with one id missing.
    return displayModelingDataList(QStringLiteral("BurialHistoryDisplay"), histoModelItemBits,
                                   {viewer->layerGroup(), viewer->geohistoryGroup()}, withState);
}

// A widget of another class gives an empty map.
QVariantMap DisplayModelingHistoInterface::stateAttributes(QWidget *widget)
{
    QVariantMap state;
    if (DisplayViewerModelingHistoPlotWidget *viewer = histoViewer(widget))
        viewer->writeState(state);
    return state;
}
