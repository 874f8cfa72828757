#include "displayTableInterface.h"

#include "displayOrgClipboard.h"
#include "displayOrgManager.h"
#include "displayViewerTableLayout.h"
#include "project.h"
#include "projectTreeItemType.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmMarkerManager.h"
#include "pdmWell.h"

#include <QMenu>
#include <QToolBar>

namespace {

DisplayViewerTableLayout *displayTableWindow(QWidget *widget)
{
    return qobject_cast<DisplayViewerTableLayout *>(widget);
}

} // namespace

DisplayTableInterface::DisplayTableInterface(DisplayOrgManager *owner, const QString &className)
    : DisplayTypeInterface(owner, className)
{
    CALL_STACK_SCOPE("DisplayTableInterface::DisplayTableInterface");
}

QString DisplayTableInterface::depthSelectedEventName()
{
    CALL_STACK_SCOPE("DisplayTableInterface::depthSelectedEventName");
    return QStringLiteral("DepthSelected");
}

QWidget *DisplayTableInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                               const QVariantList &data, const QVariantMap &attributes)
{
    CALL_STACK_SCOPE("DisplayTableInterface::createInstance");
    Project *open = project();
    PdmDataManager *dm = open ? open->dataManager() : nullptr;
    if (!dm || data.size() < 3)
        return nullptr;
    QList<PdmSharedCurve> curves;
    PdmSharedCurveGroup group;
    for (int i = 2; i < data.size(); ++i) {
        const PdmId id = data.at(i).value<PdmId>();
        if (const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id))
            curves.append(curve);
        else if (!group)
            group = dm->typedObject<PdmCurveGroup>(id);
    }
    if (!group && !curves.isEmpty())
        group = curves.first()->group();
    if (!group)
        return nullptr;
    PdmMarkerManager *markers = open->markerManager();
    auto *window = new DisplayViewerTableLayout(dm, group, curves, markers ? markers->layerManager() : nullptr,
                                                open->lithologyManager(), parent);
    window->table()->setProject(open->pdmProject());
    window->updateWidgetName();
    // Cut, copy and paste follow the table when an edition starts or ends.
    if (DisplayOrgManager *organiser = owner()) {
        QObject::connect(window->table(), &DisplayViewerTableWidget::editActionsChanged, window, [organiser]() {
            if (DisplayOrgClipboardManager *clipboard = organiser->clipboardManager())
                clipboard->updateActions();
        });
    }
    window->setTableConfiguration(attributes, open->lithologyManager());
    return window;
}

QVariantList DisplayTableInterface::getUserData(const QString &typeName, QWidget *)
{
    CALL_STACK_SCOPE("DisplayTableInterface::getUserData");
    return selectUserData(typeName);
}

QToolBar *DisplayTableInterface::toolBar(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayTableInterface::toolBar");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    return window ? window->toolBar() : nullptr;
}

QMenu *DisplayTableInterface::menu(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayTableInterface::menu");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    return window ? window->menu() : nullptr;
}

bool DisplayTableInterface::canClose(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayTableInterface::canClose");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    return !window || window->table()->canClose();
}

QVariantList DisplayTableInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayTableInterface::data");
    QVariantList list;
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    const PdmSharedCurveGroup group = window ? window->curveGroup() : PdmSharedCurveGroup();
    if (!group)
        return list;
    const QList<PdmSharedCurve> curves = window->getVisibleCurveList();
    if (withState) {
        QString text = statePair(CurveGroupItemType, group->id().toString());
        if (const PdmSharedWell well = group->well())
            text = statePair(WellItemType, well->id().toString()) + QLatin1Char(';') + text;
        list << QStringLiteral("SaveState") << text;
    }
    list << QStringLiteral("TableDisplay");
    list << (curves.isEmpty() ? dataItemTypeBit(CurveGroupItemType)
                              : dataItemTypeBit(CurveGroupItemType) | dataItemTypeBit(CurveItemType));
    list << QVariant::fromValue(group->id());
    for (const PdmSharedCurve &curve : curves)
        list << QVariant::fromValue(curve->id());
    return list;
}

QVariantMap DisplayTableInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayTableInterface::stateAttributes");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    return window ? window->getTableConfiguration() : QVariantMap();
}

void DisplayTableInterface::republishEvent(QWidget *widget, const QString &eventName)
{
    CALL_STACK_SCOPE("DisplayTableInterface::republishEvent");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    if (window && eventName == depthSelectedEventName())
        window->table()->notifySelectionChange();
}

bool DisplayTableInterface::canCut(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayTableInterface::canCut");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    return window && window->table()->canCut();
}

bool DisplayTableInterface::canCopy(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayTableInterface::canCopy");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    return window && window->table()->canCopy();
}

bool DisplayTableInterface::canPaste(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayTableInterface::canPaste");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    return window && window->table()->canPaste();
}
