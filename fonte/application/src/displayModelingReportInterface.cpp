/*
 * Opens a simulation report page over one curve group of a model and gives the data list of an
 * open page. createInstance asks modelOrGroup for the geohistory output group, and the widget then
 * keeps the group that data reads back.
 */
#include "displayModelingReportInterface.h"

#include "displayModelingInterface.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayViewerModelingReportWidget.h"
#include "project.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"

#include <QMenu>
#include <QToolBar>

namespace {

DisplayViewerModelingReportWidget *reportViewer(QWidget *widget)
{
    return qobject_cast<DisplayViewerModelingReportWidget *>(widget);
}

} // namespace

DisplayModelingReportInterface::DisplayModelingReportInterface(DisplayOrgManager *owner)
    : DisplayModelingKind(owner, QStringLiteral("DisplayViewerModelingReportWidget"), "DisplayViewerModelingReportWidget")
{
}

QWidget *DisplayModelingReportInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                        const QVariantList &data, const QVariantMap &)
{
    CALL_STACK_SCOPE("DisplayModelingReportInterface::createInstance");
    Project *open = project();
    const PdmSharedCurveGroup group = modelOrGroup(data, BmiGeohistoryOutput);
    // A list that leads to no group opens nothing: the caller gets null instead of an empty
    // report.
    if (!group)
        return nullptr;
    // The attribute's name is passed here, not the model name read from the group, so this method
    // makes no check for an empty name.
    return new DisplayViewerModelingReportWidget(open->pdmProject(), group, QStringLiteral("Modeling::ModelName"),
                                                 QStringLiteral("Modeling::Model::"),
                                                 QStringLiteral("ModelSimulationReport"), parent);
}

QVariantList DisplayModelingReportInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayModelingReportInterface::data");
    DisplayViewerModelingReportWidget *viewer = reportViewer(widget);
    // A null widget or one of another class fails the cast and yields an empty list.
    if (!viewer)
        return {};
    return displayModelingDataList(QStringLiteral("AnalysisReportDisplay"), 0x100000, {viewer->group()}, withState);
}
