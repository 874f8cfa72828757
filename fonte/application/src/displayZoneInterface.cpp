/*
 * Opens a viewer for one zone from its id and writes that viewer back as an id list, optionally
 * preceded by a state entry naming the zone's well and the zone. Creation reads the id at index 2,
 * the place where the list without state puts it. Widgets of another type yield null, an empty
 * list or, when asked whether they may close, consent.
 */
#include "displayZoneInterface.h"

#include "displayViewerWellZoneWidget.h"
#include "project.h"
#include "projectTreeItemType.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QMenu>
#include <QToolBar>

DisplayZoneInterface::DisplayZoneInterface(DisplayOrgManager *owner)
    : DisplayTypeInterface(owner, QStringLiteral("DisplayViewerWellZoneWidget"))
{
    CALL_STACK_SCOPE("DisplayZoneInterface::DisplayZoneInterface");
}

// Only the entry at index 2 is used; later ones are ignored. A missing project, a short list or an
// id that is not a zone gives null.
QWidget *DisplayZoneInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                              const QVariantList &data, const QVariantMap &)
{
    CALL_STACK_SCOPE("DisplayZoneInterface::createInstance");
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    if (!dm || data.size() < 3)
        return nullptr;
    const PdmSharedZone zone = dm->typedObject<PdmZone>(data.at(2).value<PdmId>());
    if (!zone)
        return nullptr;
    // A non-null dm implies a non-null open, which is why open needs no test of its own here.
    return new DisplayViewerWellZoneWidget(zone, open->markerManager(), open->pdmProject(), dm, parent);
}

QVariantList DisplayZoneInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayZoneInterface::getUserData");
    return selectUserData(typeName);
}

QToolBar *DisplayZoneInterface::toolBar(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayZoneInterface::toolBar");
    auto *viewer = qobject_cast<DisplayViewerWellZoneWidget *>(widget);
    return viewer ? viewer->toolBar() : nullptr;
}

QMenu *DisplayZoneInterface::menu(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayZoneInterface::menu");
    auto *viewer = qobject_cast<DisplayViewerWellZoneWidget *>(widget);
    return viewer ? viewer->menu() : nullptr;
}

// A widget that is not a zone viewer must not hold up closing, so the answer for it is true.
bool DisplayZoneInterface::canClose(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayZoneInterface::canClose");
    auto *viewer = qobject_cast<DisplayViewerWellZoneWidget *>(widget);
    return viewer ? viewer->canClose() : true;
}

QVariantList DisplayZoneInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayZoneInterface::data");
    QVariantList list;
    auto *viewer = qobject_cast<DisplayViewerWellZoneWidget *>(widget);
    const PdmSharedZone zone = viewer ? viewer->zone() : PdmSharedZone();
    const PdmSharedWell well = zone ? zone->well() : PdmSharedWell();
    // One test covers three cases: no zone viewer, a viewer without a zone, and a zone without a
    // well. The list is then empty even when no state was asked for.
    if (!well)
        return list;
    // The well pair goes before the zone pair, joined by a semicolon, so the zone follows the well
    // it belongs to.
    if (withState)
        list << QStringLiteral("SaveState")
             << statePair(WellItemType, well->id().toString()) + QLatin1Char(';')
                    + statePair(ZoneItemType, zone->id().toString());
    list << QStringLiteral("WellZoneDisplay") << dataItemTypeBit(ZoneItemType) << QVariant::fromValue(zone->id());
    return list;
}
