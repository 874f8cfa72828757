/*
 * Opens a multi-well viewer from a flat list of ids and later turns an open viewer back into such
 * a list. createInstance resolves the ids to wells, sections, curves and marker or layer types,
 * may ask for a template, and builds the viewer. After that the widget itself holds the state: the
 * other methods cast the QWidget they are given and answer with nothing, or false, when it is
 * another kind of widget. The template chooser is the one value shared by all instances. The list
 * layout (name, mask, ids) is the one the base class encodes and checks.
 */
#include "displayMultiWellInterface.h"

#include "dataActions.h"
#include "displayOrgManager.h"
#include "displayViewerMultiWellWidget.h"
#include "openTemplateDialog.h"
#include "projectTreeItemType.h"
#include "project.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmMarker.h"
#include "pdmMarkerBaseObjTypeRef.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmfmFileManager.h"

#include <QMenu>
#include <QSet>
#include <QToolBar>

namespace {
// Project, user and system.
constexpr int kMultiWellTemplateLocations = 7;

// The function-local static is constructed at first use, so a chooser can be set before any
// display exists. It is returned by reference because setTemplateChooser assigns through it.
DisplayMultiWellInterface::TemplateChooser &dmwTemplateChooser()
{
    static DisplayMultiWellInterface::TemplateChooser chooser;
    return chooser;
}

// accepted: false when the user cancelled the choice (no display then).
QString dmwChooseTemplate(PdmfmFileManager *files, QWidget *parent, bool *accepted)
{
    CALL_STACK_SCOPE("dmwChooseTemplate");
    *accepted = true;
    // A chooser that was set takes the place of the dialog. It gets no accepted flag, so it cannot
    // cancel: an empty path from it still leads to a display.
    if (dmwTemplateChooser())
        return dmwTemplateChooser()(files, parent);
    return OpenTemplateDialog::selectDisplayTemplate(files, QStringLiteral("WellTemplate"),
                                                     kMultiWellTemplateLocations, parent, accepted);
}
} // namespace

// Applies to the whole process, not to one interface object. Setting an empty chooser brings the
// dialog back.
void DisplayMultiWellInterface::setTemplateChooser(const TemplateChooser &chooser)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::setTemplateChooser");
    dmwTemplateChooser() = chooser;
}

DisplayMultiWellInterface::DisplayMultiWellInterface(DisplayOrgManager *owner)
    : DisplayTypeInterface(owner, QStringLiteral("DisplayViewerMultiWellWidget"))
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::DisplayMultiWellInterface");
}

// Gives null in three cases: no id resolved to anything, the user cancelled the template choice,
// or the viewer came up without a display. Callers have to expect null.
QWidget *DisplayMultiWellInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                   const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::createInstance");
    Project *open = project();
    // Without a data manager the id loop below does not run, the lists stay empty and the method
    // ends with null.
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    QList<PdmSharedWell> wells;
    QList<PdmSharedSection> sections;
    QList<PdmSharedCurve> curves;
    DisplayViewerMultiWellWidget::WellEntries markerTypes;
    DisplayViewerMultiWellWidget::WellEntries layerTypes;
    // Keeps wells in the order first seen and drops repeats. A null well is ignored, which is what
    // a curve in a group without a well hands over.
    auto addWell = [&wells](const PdmSharedWell &well) {
        if (well && !wells.contains(well))
            wells << well;
    };
    // A curve brings its well along: curves 8 and 9 of well 5 give two curves but one well.
    auto addCurve = [&curves, &addWell](const PdmSharedCurve &curve) {
        if (!curve)
            return;
        if (!curves.contains(curve))
            curves << curve;
        const PdmSharedCurveGroup group = curve->group();
        addWell(group ? group->well() : PdmSharedWell());
    };
    // The ids follow the type name and the mask; entries that are no id are skipped.
    for (int i = 2; dm && i < data.size(); ++i) {
        // Compares the exact type, so a number or string is not converted to an id. This also lets
        // a list of several blocks through, since the names, masks and state texts between the ids
        // are passed over.
        if (data.at(i).metaType() != QMetaType::fromType<PdmId>())
            continue;
        const PdmId id = data.at(i).value<PdmId>();
        // The types are tried in turn and the first match wins. An id that matches none of them is
        // dropped without a message.
        if (const PdmSharedWell well = dm->typedObject<PdmWell>(id)) {
            addWell(well);
        } else if (const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id)) {
            addCurve(curve);
        } else if (const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(id)) {
            // A group stands for its curves. Its well is reached only through them, so a group
            // without curves adds nothing at all.
            for (const PdmSharedCurve &member : group->curveList())
                addCurve(member);
        } else if (const PdmSharedSection section = dm->typedObject<PdmSection>(id)) {
            if (!sections.contains(section))
                sections << section;
            // In vertex order; a well at two vertices is listed twice.
            for (const PdmSectionVertex &vertex : section->vertices()) {
                // Appended directly, not through addWell, so that the repeats survive: vertices on
                // wells A, B, A give the list A, B, A. A vertex without a well is left out.
                if (const PdmSharedWell well = vertex.well.data())
                    wells << well;
            }
        } else if (const auto ref = dm->typedObject<PdmMarkerBaseObjTypeRef>(id)) {
            // Kind 1 goes to the marker types and kind 2 to the layer types; another kind
            // contributes just its well.
            if (ref->kind() == 1)
                markerTypes.insert(ref->well(), ref->typeName());
            else if (ref->kind() == 2)
                layerTypes.insert(ref->well(), ref->typeName());
            addWell(ref->well());
        }
    }
    if (wells.isEmpty() && sections.isEmpty() && curves.isEmpty() && markerTypes.isEmpty() && layerTypes.isEmpty())
        return nullptr;
    // A new display asks for a template when some are registered or several wells are shown.
    QString templatePath;
    PdmfmFileManager *files = open ? open->fileManager() : nullptr;
    // Attributes carry the saved state of an earlier display. When there are some, no template is
    // asked for and templatePath stays empty.
    if (attributes.isEmpty()) {
        const bool registered =
            files && !files->files(kMultiWellTemplateLocations, {QStringLiteral("WellTemplate")}).isEmpty();
        bool accepted = true;
        // One well with no registered template opens at once. The count includes repeats, so a
        // section that meets the same well at two vertices counts as two wells and asks.
        if (registered || wells.size() > 1)
            templatePath = dmwChooseTemplate(files, parent, &accepted);
        if (!accepted)
            return nullptr;
    }
    auto *viewer = new DisplayViewerMultiWellWidget(
        open ? open->pdmProject() : PdmSharedProject(), dm, open ? open->imageManager() : nullptr,
        open ? open->markerManager() : nullptr, open ? open->lithologyManager() : nullptr, templatePath, wells, sections,
        curves, markerTypes, layerTypes, attributes, 0, parent, Qt::WindowFlags(), busyBar());
    // The viewer can exist without its inner display. It is deleted here because nobody else has
    // received the pointer; deleting a widget also detaches it from its parent.
    if (!viewer->multiWellDisplay()) {
        delete viewer;
        return nullptr;
    }
    viewer->setExternalActions(externalActions());
    return viewer;
}

QVariantList DisplayMultiWellInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::getUserData");
    return selectUserData(typeName);
}

QToolBar *DisplayMultiWellInterface::toolBar(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::toolBar");
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayMultiWellInterface::menu(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::menu");
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(widget);
    return viewer ? viewer->menu() : nullptr;
}

// Example with state: well 5 showing curves 8 and 9 of group 7 gives "SaveState", the text
// "W;5;G;7" (W and G being the numbers of the two item types), "MultiWellDisplay", the curve bit,
// 8, 9.
QVariantList DisplayMultiWellInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::data");
    QVariantList list;
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(widget);
    if (!viewer)
        return list;
    // One block per well: its curves when it shows any, else the well itself.
    const QList<PdmSharedWell> &wells = viewer->wells();
    // Runs by index because the curves are asked for by the well's position, not by the well. A
    // well listed twice therefore gets two blocks, each with the curves of its own position.
    for (int w = 0; w < wells.size(); ++w) {
        const PdmSharedWell &well = wells.at(w);
        if (!well)
            continue;
        const QList<PdmSharedCurve> curves = viewer->curves(w);
        if (withState) {
            QString text = statePair(WellItemType, well->id().toString());
            // Several curves can share a group; the set makes the state text name it once.
            QSet<PdmSharedCurveGroup> groups;
            for (const PdmSharedCurve &curve : curves) {
                const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
                if (group && !groups.contains(group)) {
                    groups.insert(group);
                    text += QLatin1Char(';') + statePair(CurveGroupItemType, group->id().toString());
                }
            }
            list << QStringLiteral("SaveState") << text;
        }
        list << QStringLiteral("MultiWellDisplay");
        if (curves.isEmpty()) {
            list << dataItemTypeBit(WellItemType) << QVariant::fromValue(well->id());
        } else {
            list << dataItemTypeBit(CurveItemType);
            for (const PdmSharedCurve &curve : curves)
                list << QVariant::fromValue(curve->id());
        }
    }
    return list;
}

// The source is filled in for whichever action asks, and is null when another kind of display is
// selected. Parameters are added for the properties action alone.
QtActionData DisplayMultiWellInterface::getActionData(QtParamActionBase *action)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::getActionData");
    QtActionData data;
    QWidget *selected = owner() ? owner()->selectedDisplayWidget() : nullptr;
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(selected);
    data.source = viewer;
    // propertiesAction is called again just to compare pointers, so this relies on paramAction
    // returning the same object for the same form, receiver and slot.
    if (action && action == propertiesAction()) {
        // The side panel's marker or layer; the marker catalogue when the panel shows none.
        const PdmSharedMarkerBaseObject object = viewer ? viewer->selectedMarkerObject() : PdmSharedMarkerBaseObject();
        if (!object)
            data.parameters << dataItemTypeBit(MarkerItemType);
        else if (object.objectCast<PdmMarker>())
            data.parameters << dataItemTypeBit(MarkerItemType) << QVariant::fromValue(object->id());
        else
            data.parameters << dataItemTypeBit(LayerItemType) << QVariant::fromValue(object->id());
    }
    return data;
}

// SLOT turns the signature into plain text, so a renamed slot still compiles and fails only at run
// time.
QtParamActionBase *DisplayMultiWellInterface::propertiesAction()
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::propertiesAction");
    DataActions *actions = dataActions();
    QAction *form = actions ? actions->formAction(QStringLiteral("globalDataPropertiesAct")) : nullptr;
    return form ? actions->paramAction(form, this, SLOT(propertiesTriggered(QtActionData, bool))) : nullptr;
}

// An action whose form is not available is left out, so the position in the list does not identify
// an action.
QList<QAction *> DisplayMultiWellInterface::externalActions()
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::externalActions");
    QList<QAction *> list;
    DataActions *actions = dataActions();
    if (!actions)
        return list;
    if (QAction *form = actions->globalDataSaveDisplayAsTemplateAct())
        list << actions->paramAction(form, this, SLOT(saveMultiDisplayAsTemplateTriggered(QtActionData, bool)));
    if (QtParamActionBase *properties = propertiesAction())
        list << properties;
    return list;
}

// An empty map is what createInstance takes as the sign of a new display, so a viewer that saves
// nothing is treated as new when reopened.
QVariantMap DisplayMultiWellInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::stateAttributes");
    QVariantMap state;
    if (auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(widget))
        viewer->saveStateAttributes(state);
    return state;
}

// Accepts exactly one distinct well. Ids 5, 5 give well 5; ids 5, 6 give null, and so does well 5
// together with a curve. Entries that are no id, such as a name or a mask, are passed over.
PdmSharedWell DisplayMultiWellInterface::droppedWell(const QVariantList &items) const
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::droppedWell");
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    PdmSharedWell found;
    for (const QVariant &item : items) {
        if (!dm || item.metaType() != QMetaType::fromType<PdmId>())
            continue;
        const PdmSharedWell well = dm->typedObject<PdmWell>(item.value<PdmId>());
        // Anything else than one well is no well to put in place.
        if (!well || (found && found != well))
            return PdmSharedWell();
        found = well;
    }
    return found;
}

// A drop replaces the well shown, so it needs a move, a viewer with exactly one well, and a
// different well from the one already there. The size test also guards the call to first().
bool DisplayMultiWellInterface::canDropData(QWidget *widget, const QVariantList &items, bool move)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::canDropData");
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(widget);
    if (!move || !viewer || viewer->wells().size() != 1)
        return false;
    const PdmSharedWell well = droppedWell(items);
    return well && well != viewer->wells().first();
}

void DisplayMultiWellInterface::dropData(QWidget *widget, const QVariantList &items, bool move)
{
    CALL_STACK_SCOPE("DisplayMultiWellInterface::dropData");
    // Repeats the whole check, which ensures that the cast and the well below are not null.
    if (!canDropData(widget, items, move))
        return;
    qobject_cast<DisplayViewerMultiWellWidget *>(widget)->replaceSingleWell(droppedWell(items));
}
