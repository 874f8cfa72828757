/*
 * Creates the report that covers a multi-model and its member models, and writes the data to open
 * it again. The viewer works from the multi-model's name, which is taken from a session model or
 * from one of its curve groups. A user's choice of a session model is first turned into two group
 * ids, so it then follows the same path as saved data. For saving, the group ids are collected
 * afresh from the project by name.
 */
#include "displayModelingMultiModelReportInterface.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayViewerModelingMultiModelReportWidget.h"
#include "project.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"

#include <QMenu>
#include <QToolBar>

namespace {

DisplayViewerModelingMultiModelReportWidget *multiModelReportViewer(QWidget *widget)
{
    return qobject_cast<DisplayViewerModelingMultiModelReportWidget *>(widget);
}

} // namespace

DisplayModelingMultiModelReportInterface::DisplayModelingMultiModelReportInterface(DisplayOrgManager *owner)
    : DisplayTypeInterface(owner, QStringLiteral("DisplayViewerModelingMultiModelReportWidget"))
{
    CALL_STACK_SCOPE("DisplayModelingMultiModelReportInterface::DisplayModelingMultiModelReportInterface");
}

QWidget *DisplayModelingMultiModelReportInterface::createInstance(QWidget *parent, const QString &,
                                                                  const QVariantMap &, const QVariantList &data,
                                                                  const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayModelingMultiModelReportInterface::createInstance");
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    if (!dm || data.size() < 3)
        return nullptr;
    QString name;
    // Set when the list holds group ids. Only then are saved attributes applied.
    bool restore = false;
    // Exactly three entries mean a session model id at 2. A longer list holds group ids, and the
    // first of them is enough to find the model name; the others are not looked at here.
    if (data.size() == 3) {
        const auto model = dm->typedObject<BmiMulti1D::SessionModelGroups>(data.at(2).value<PdmId>());
        if (!model)
            return nullptr;
        name = model->modelName();
    } else {
        const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(data.at(2).value<PdmId>());
        if (!group)
            return nullptr;
        name = bmiModelName(group.data());
        restore = true;
    }
    auto *viewer = new DisplayViewerModelingMultiModelReportWidget(open->pdmProject(), open->lithologyManager(), name,
                                                                   parent);
    if (restore && !attributes.isEmpty())
        viewer->setStateAttributes(attributes);
    return viewer;
}

// Turns a chosen session model into its groups 0 and 1, so that createInstance takes the branch
// for group ids. A choice with fewer than three entries or without a session model is returned
// unchanged.
QVariantList DisplayModelingMultiModelReportInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayModelingMultiModelReportInterface::getUserData");
    QVariantList chosen = selectUserData(typeName);
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    if (chosen.size() < 3 || !dm)
        return chosen;
    const auto model = dm->typedObject<BmiMulti1D::SessionModelGroups>(chosen.at(2).value<PdmId>());
    if (!model)
        return chosen;
    chosen[2] = QVariant::fromValue(model->groups().value(0));
    // Inserting at 3 also works when the list has just three entries, as it then appends.
    chosen.insert(3, QVariant::fromValue(model->groups().value(1)));
    // Cuts off whatever followed the model id, so the result always has four entries.
    return chosen.mid(0, 4);
}

QToolBar *DisplayModelingMultiModelReportInterface::toolBar(QWidget *widget)
{
    DisplayViewerModelingMultiModelReportWidget *viewer = multiModelReportViewer(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayModelingMultiModelReportInterface::menu(QWidget *widget)
{
    DisplayViewerModelingMultiModelReportWidget *viewer = multiModelReportViewer(widget);
    return viewer ? viewer->menu() : nullptr;
}

// Lists the ids of the multi-model's own groups, then the first group of each member. Two own
// groups and three members with groups give five ids, so seven entries without state and nine with
// it.
QVariantList DisplayModelingMultiModelReportInterface::reportData(const PdmSharedProject &project,
                                                                  const QString &multiModelName, bool withState)
{
    // The multi-model's own groups must stay in front, because createInstance reads the model name
    // from the group at entry 2.
    QList<PdmId> ids = bmiMultiModelGroupIds(project, multiModelName);
    for (const QString &member : bmiModelNamesOf(project, multiModelName)) {
        const QList<PdmId> memberIds = bmiModelGroupIds(project, member);
        // A member without groups is passed over, so the number of ids does not tell the number of
        // members.
        if (!memberIds.isEmpty())
            ids << memberIds.first();
    }
    QVariantList out;
    if (withState) {
        // The state starts with the model name under 5, followed by one pair under 2 for each id,
        // separated by semicolons.
        QString state = statePair(5, multiModelName);
        // as_const keeps the range loop from detaching the Qt list.
        for (const PdmId &id : std::as_const(ids))
            state += QLatin1Char(';') + statePair(2, id.toString());
        out << QStringLiteral("SaveState") << state;
    }
    out << QStringLiteral("MultiModelReportDisplay") << 0x2000000;
    for (const PdmId &id : std::as_const(ids))
        out << QVariant::fromValue(id);
    return out;
}

QVariantList DisplayModelingMultiModelReportInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayModelingMultiModelReportInterface::data");
    DisplayViewerModelingMultiModelReportWidget *viewer = multiModelReportViewer(widget);
    // Without a model name there is nothing to look up in the project, so the list stays empty.
    if (!viewer || viewer->modelName().isEmpty())
        return {};
    return reportData(viewer->project(), viewer->modelName(), withState);
}

// The result is what createInstance hands back to setStateAttributes; a foreign widget gives an
// empty map.
QVariantMap DisplayModelingMultiModelReportInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayModelingMultiModelReportInterface::stateAttributes");
    DisplayViewerModelingMultiModelReportWidget *viewer = multiModelReportViewer(widget);
    return viewer ? viewer->stateAttributes() : QVariantMap();
}
