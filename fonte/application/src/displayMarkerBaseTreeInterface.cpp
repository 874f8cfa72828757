/*
 * Holds what the marker and layer tree displays have in common. A subclass passes its type
 * constants to the constructor and makes its own viewer in createViewer; creating, saving and the
 * edit queries are handled here. Creation turns the ids in the data list into a set of wells and a
 * set of type names, has the subclass build the viewer, then applies the saved tree configuration.
 * Saving splits in two: the type constants go into the data list, the tree configuration into the
 * attributes.
 */
#include "displayMarkerBaseTreeInterface.h"

#include "displayViewerMarkerBaseTreeWidget.h"
#include "project.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmMarkerBaseObjTypeRef.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"

// The three values are handed out unchanged by the getters and by data(). The layer tree, for
// example, passes 12, 0x20000 and TreeDisplayLayer.
DisplayMarkerBaseTreeInterface::DisplayMarkerBaseTreeInterface(DisplayOrgManager *owner, const QString &className,
                                                               int itemType, int mask,
                                                               const QString &displayTypeName)
    : DisplayTypeInterface(owner, className), m_itemType(itemType), m_mask(mask), m_displayTypeName(displayTypeName)
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::DisplayMarkerBaseTreeInterface");
}

DisplayMarkerBaseTreeInterface::~DisplayMarkerBaseTreeInterface()
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::~DisplayMarkerBaseTreeInterface");
}

int DisplayMarkerBaseTreeInterface::itemType() const
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::itemType");
    return m_itemType;
}

int DisplayMarkerBaseTreeInterface::mask() const
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::mask");
    return m_mask;
}

QString DisplayMarkerBaseTreeInterface::displayTypeName() const
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::displayTypeName");
    return m_displayTypeName;
}

// Returns null for an empty list, without a data manager or marker manager, or when createViewer
// returns null. A list without ids is still valid and gives a viewer with empty well and type
// sets.
QWidget *DisplayMarkerBaseTreeInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                        const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::createInstance");
    if (data.isEmpty())
        return nullptr;
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    if (!dm || !open->markerManager())
        return nullptr;
    // Without a semantic manager the viewer is still made and gets a null depth semantic.
    const PdmSharedSemantic depthSemantic =
        dm->semanticManager() ? dm->semanticManager()->semanticByTag(QStringLiteral("depth")) : PdmSharedSemantic();
    QSet<PdmSharedWell> wells;
    QSet<QString> types;
    // Entries 0 and 1 are the type name and the mask, as data() writes them without state, so the
    // ids start at 2.
    for (int i = 2; i < data.size(); ++i) {
        const QVariant &entry = data.at(i);
        PdmId id;
        // An id may arrive as a PdmId or as a plain integer. An entry of another type leaves id
        // null and is skipped.
        if (entry.metaType() == QMetaType::fromType<PdmId>())
            id = entry.value<PdmId>();
        else if (entry.metaType().id() == QMetaType::UInt || entry.metaType().id() == QMetaType::Int)
            id = PdmId(entry.toUInt());
        if (id.isNull())
            continue;
        if (const PdmSharedWell well = dm->typedObject<PdmWell>(id)) {
            wells.insert(well);
        } else if (const auto ref = dm->typedObject<PdmMarkerBaseObjTypeRef>(id)) {
            // Types and wells are collected apart, so which type came from which well is not kept.
            // A reference to type A in well 1 and one to type B in well 2 give the types A and B
            // and both wells; repeats fall away in the sets.
            types.insert(ref->typeName());
            if (ref->well())
                wells.insert(ref->well());
        }
    }
    DisplayViewerMarkerBaseTreeWidget *viewer = createViewer(depthSemantic, wells, types, parent);
    // The configuration can only be applied to a finished viewer, and createViewer may have
    // returned null.
    if (viewer)
        viewer->setTreeConfiguration(attributes);
    return viewer;
}

QVariantList DisplayMarkerBaseTreeInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::getUserData");
    return selectUserData(typeName);
}

// The cast is to the general viewer class, as no tree-specific method is needed. A null or foreign
// widget gives null.
QToolBar *DisplayMarkerBaseTreeInterface::toolBar(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::toolBar");
    auto *viewer = qobject_cast<DisplayViewerWidget *>(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayMarkerBaseTreeInterface::menu(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::menu");
    auto *viewer = qobject_cast<DisplayViewerWidget *>(widget);
    return viewer ? viewer->menu() : nullptr;
}

// The list describes the kind of display, not the widget: the wells and types shown are not in it.
// Without state it has two entries. With state, SaveState and a pair such as 12;id come first,
// which moves the type name from index 0 to 2.
QVariantList DisplayMarkerBaseTreeInterface::data(QWidget *, bool withState)
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::data");
    QVariantList list;
    if (withState) {
        list << QStringLiteral("SaveState")
             << QStringLiteral("%1;%2").arg(m_itemType).arg(PdmId(PdmWorkingCopyId).toString());
    }
    list << m_displayTypeName << m_mask;
    return list;
}

QVariantMap DisplayMarkerBaseTreeInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::stateAttributes");
    auto *viewer = qobject_cast<DisplayViewerMarkerBaseTreeWidget *>(widget);
    return viewer ? viewer->treeConfiguration() : QVariantMap();
}

// The viewer decides for itself; a widget that is not a marker tree viewer answers false here and
// in the two queries below.
bool DisplayMarkerBaseTreeInterface::canCut(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::canCut");
    auto *viewer = qobject_cast<DisplayViewerMarkerBaseTreeWidget *>(widget);
    return viewer && viewer->canCut();
}

bool DisplayMarkerBaseTreeInterface::canCopy(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::canCopy");
    auto *viewer = qobject_cast<DisplayViewerMarkerBaseTreeWidget *>(widget);
    return viewer && viewer->canCopy();
}

bool DisplayMarkerBaseTreeInterface::canPaste(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayMarkerBaseTreeInterface::canPaste");
    auto *viewer = qobject_cast<DisplayViewerMarkerBaseTreeWidget *>(widget);
    return viewer && viewer->canPaste();
}
