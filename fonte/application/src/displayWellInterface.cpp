/*
 * Builds a well viewer widget from a list of item ids and describes an existing viewer as such a
 * list again. Without state, the list holds a display name, an item type bit and then the ids, so
 * ids start at index 2, which is also where creation begins to read them. Requests for toolbar,
 * menu, data or state cast the widget to the well viewer first and give an empty result for any
 * other widget. A viewer whose setup succeeds also receives the save-as-template action, whose
 * source is looked up later from the display selected in the owner.
 */
#include "displayWellInterface.h"

#include "dataActions.h"
#include "displayOrgManager.h"
#include "displayViewerWellWidget.h"
#include "projectTreeItemType.h"
#include "project.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"

#include <QHash>
#include <QMenu>
#include <QToolBar>

#include <algorithm>

namespace {

// Drops null pointers and curves already listed, so a curve named both directly and through its
// group appears once, at its first position.
void displayWellAppendCurve(QList<PdmSharedCurve> *curves, const PdmSharedCurve &curve)
{
    if (curve && !curves->contains(curve))
        curves->append(curve);
}

} // namespace

DisplayWellInterface::DisplayWellInterface(DisplayOrgManager *owner, const QString &className)
    : DisplayTypeInterface(owner, className)
{
    CALL_STACK_SCOPE("DisplayWellInterface::DisplayWellInterface");
}

// With no open project the viewer is still built, with null managers and neither well nor curves;
// hasWellDisplay() then decides whether it is kept.
QWidget *DisplayWellInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                              const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayWellInterface::createInstance");
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    QList<PdmSharedCurve> curves;
    PdmSharedWell well;
    if (dm && data.size() > 2) {
        // Only a lone id is tried as a well. With two or more ids, each one is read as a curve or
        // a curve group, and the well is derived from the curves.
        if (data.size() == 3)
            well = dm->typedObject<PdmWell>(data.at(2).value<PdmId>());
        if (!well) {
            for (int i = 2; i < data.size(); ++i) {
                const PdmId id = data.at(i).value<PdmId>();
                // A null lookup result means the id is of another kind, so the next kind is tried;
                // an id that is neither is passed over without an error. Ids for curve A and for a
                // group holding A and B give the curves A, B.
                if (const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id)) {
                    displayWellAppendCurve(&curves, curve);
                } else if (const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(id)) {
                    for (const PdmSharedCurve &member : group->curveList())
                        displayWellAppendCurve(&curves, member);
                }
            }
            // The viewer takes a single well, that of the first curve's group, even when later
            // curves belong to other wells. A first curve without a group leaves the well null.
            if (!curves.isEmpty() && curves.first()->group())
                well = curves.first()->group()->well();
        }
    }
    DisplayViewerWellWidget *viewer =
        createViewer(open ? open->pdmProject() : PdmSharedProject(), dm, open ? open->markerManager() : nullptr,
                     open ? open->imageManager() : nullptr, open ? open->lithologyManager() : nullptr, QString(),
                     well, curves, attributes, busyBar(), parent);
    if (!viewer)
        return nullptr;
    // Nobody else has been given the viewer yet, so it is deleted here, which also detaches it
    // from its parent.
    if (!viewer->hasWellDisplay()) {
        delete viewer;
        return nullptr;
    }
    // When setup returns false the viewer is still returned, but without the template action.
    if (viewer->setupDisplay()) {
        if (QtParamActionBase *action = saveTemplateAction())
            viewer->setExternalActions({action});
    }
    return viewer;
}

// The project and manager pointers may be null, as createInstance() passes them on without an open
// project. The caller owns the returned widget until its parent does.
DisplayViewerWellWidget *DisplayWellInterface::createViewer(
    const PdmSharedProject &project, PdmDataManager *dataManager, PdmMarkerManager *markerManager,
    PdmfmImageManager *imageManager, LithologyManager *lithologyManager, const QString &templateName,
    const PdmSharedWell &well, const QList<PdmSharedCurve> &curves, const QVariantMap &state,
    QtBusyProgressBar *busyBar, QWidget *parent)
{
    CALL_STACK_SCOPE("DisplayWellInterface::createViewer");
    return new DisplayViewerWellWidget(project, dataManager, markerManager, imageManager, lithologyManager,
                                       templateName, well, curves, state, busyBar, parent);
}

QVariantList DisplayWellInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayWellInterface::getUserData");
    return selectUserData(typeName);
}

QToolBar *DisplayWellInterface::toolBar(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayWellInterface::toolBar");
    auto *viewer = qobject_cast<DisplayViewerWellWidget *>(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayWellInterface::menu(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayWellInterface::menu");
    auto *viewer = qobject_cast<DisplayViewerWellWidget *>(widget);
    return viewer ? viewer->menu() : nullptr;
}

// Without state the ids start at index 2. With state, "SaveState" and the joined pairs come first,
// which moves the ids to index 4.
QVariantList DisplayWellInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayWellInterface::data");
    QVariantList list;
    auto *viewer = qobject_cast<DisplayViewerWellWidget *>(widget);
    if (!viewer)
        return list;
    const PdmSharedWell well = viewer->well();
    const QList<PdmSharedCurve> curves = viewer->curves();
    if (withState) {
        // A group pair names a group of the last well pair before it (of the project without
        // one): the project's groups come first, then each well with its own groups, the
        // viewer's well first. Ids are sorted, as the order is free.
        QList<PdmId> projectGroups;
        QList<PdmId> wellOrder;
        QHash<PdmId, QList<PdmId>> groupsOfWell;
        // Entered before the curves are scanned, so the viewer's well leads the order and gets a
        // pair even when no curve belongs to it.
        if (well)
            wellOrder.append(well->id());
        for (const PdmSharedCurve &curve : curves) {
            const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
            if (!group)
                continue;
            const PdmSharedWell owner = group->well();
            // A reference to the stored list, not a copy, so the append below reaches it. Nothing
            // may be inserted into groupsOfWell while it is in use.
            QList<PdmId> &ids = owner ? groupsOfWell[owner->id()] : projectGroups;
            if (owner && !wellOrder.contains(owner->id()))
                wellOrder.append(owner->id());
            if (!ids.contains(group->id()))
                ids.append(group->id());
        }
        // For a viewer on well W1 with curves in G5 and G3 of W1, G2 of W2 and G9 of no well, the
        // pairs come out as G9;W1;G3;G5;W2;G2, if ids sort by their number.
        QStringList pairs;
        std::sort(projectGroups.begin(), projectGroups.end());
        for (const PdmId id : projectGroups)
            pairs << statePair(CurveGroupItemType, id.toString());
        for (const PdmId wellId : wellOrder) {
            pairs << statePair(WellItemType, wellId.toString());
            QList<PdmId> ids = groupsOfWell.value(wellId);
            std::sort(ids.begin(), ids.end());
            for (const PdmId id : ids)
                pairs << statePair(CurveGroupItemType, id.toString());
        }
        list << QStringLiteral("SaveState") << pairs.join(QLatin1Char(';'));
    }
    list << QStringLiteral("WellDisplay");
    // The type bit tells what the ids after it are: the well's id when there are no curves,
    // otherwise the curves' ids. With neither, the list ends after the bit, too short for
    // createInstance() to look anything up.
    if (curves.isEmpty()) {
        list << dataItemTypeBit(WellItemType);
        if (well)
            list << QVariant::fromValue(well->id());
    } else {
        list << dataItemTypeBit(CurveItemType);
        for (const PdmSharedCurve &curve : curves)
            list << QVariant::fromValue(curve->id());
    }
    return list;
}

QVariantMap DisplayWellInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayWellInterface::stateAttributes");
    auto *viewer = qobject_cast<DisplayViewerWellWidget *>(widget);
    return viewer ? viewer->saveStateAttributes() : QVariantMap();
}

QtActionData DisplayWellInterface::getActionData(QtParamActionBase *)
{
    CALL_STACK_SCOPE("DisplayWellInterface::getActionData");
    QtActionData data;
    // The source stays null when there is no owner or the selected display is not a well viewer,
    // since qobject_cast passes null through.
    QWidget *selected = owner() ? owner()->selectedDisplayWidget() : nullptr;
    data.source = qobject_cast<DisplayViewerWellWidget *>(selected);
    return data;
}

QtParamActionBase *DisplayWellInterface::saveTemplateAction()
{
    CALL_STACK_SCOPE("DisplayWellInterface::saveTemplateAction");
    DataActions *actions = dataActions();
    QAction *form = actions ? actions->globalDataSaveDisplayAsTemplateAct() : nullptr;
    if (!form)
        return nullptr;
    // SLOT() turns the signature into text, so the compiler does not check it: the slot's name and
    // parameter types must be kept in step by hand.
    return actions->paramAction(form, this, SLOT(saveDisplayAsTemplateTriggered(QtActionData, bool)));
}
