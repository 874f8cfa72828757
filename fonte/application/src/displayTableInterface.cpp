/*
 * Shows one curve group as a table and answers the display manager's requests about that window.
 * createInstance resolves the ids to a group and curves, builds the window and gives its table the
 * external actions. When an action needs its data, getActionData finds its index in
 * tableActionSpecs and actionDataFor turns the index and the selected columns into parameters. The
 * order of tableActionSpecs and the case numbers in actionDataFor therefore have to change
 * together. Closing, clipboard and selection requests are passed on to the table inside the
 * window.
 */
#include "displayTableInterface.h"

#include "dataActions.h"
#include "dataItemTypeSetInfo.h"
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
#include <QMessageBox>
#include <QToolBar>

#include <iterator>

namespace {

// Null for a null widget or one of another class; the callers test for it.
DisplayViewerTableLayout *displayTableWindow(QWidget *widget)
{
    return qobject_cast<DisplayViewerTableLayout *>(widget);
}

// Both members point to string literals, so they stay valid for the whole run and need no freeing.
struct TableActionSpec
{
    const char *formAction;
    const char *slot;
};

// The table's order; the slots are the data actions' own.
const TableActionSpec tableActionSpecs[] = {
    {"globalDataCreateCurAct", SLOT(createTriggered(QtActionData, bool))},
    {"globalDataRemoveCurAct", SLOT(removeTriggered(QtActionData, bool))},
    {"globalDataPropertiesAct", SLOT(propertiesTriggered(QtActionData, bool))},
    {"openDupSamplesTableAct", SLOT(openDupSamplesTableTriggered(QtActionData, bool))},
};

} // namespace

// Shared by all instances and replaceable, so the messages can go somewhere other than a box. The
// default blocks until the user closes the box.
std::function<void(const QString &, const QString &)> DisplayTableInterface::warn =
    [](const QString &title, const QString &text) { QMessageBox::warning(nullptr, title, text); };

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

// Gives null without a data manager, with fewer than three entries (name, mask and at least one
// id), or when no group can be found.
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
        // Curves are collected in list order with repeats kept. Of several groups the first one
        // wins and later ones are ignored.
        if (const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id))
            curves.append(curve);
        else if (!group)
            group = dm->typedObject<PdmCurveGroup>(id);
    }
    // A list of curves alone is enough: with curves 8 and 9 the table shows the group of curve 8.
    // An explicit group id takes precedence over this.
    if (!group && !curves.isEmpty())
        group = curves.first()->group();
    if (!group)
        return nullptr;
    // The project needs no test from here on, since a data manager was obtained from it.
    PdmMarkerManager *markers = open->markerManager();
    auto *window = new DisplayViewerTableLayout(dm, group, curves, markers ? markers->layerManager() : nullptr,
                                                open->lithologyManager(), parent);
    window->table()->setProject(open->pdmProject());
    window->updateWidgetName();
    // Cut, copy and paste follow the table when an edition starts or ends.
    if (DisplayOrgManager *organiser = owner()) {
        // The window is the context object, so the connection ends with it. The manager is
        // captured as a plain pointer and must outlive the window. Its clipboard manager is
        // fetched at each signal because there may be none.
        QObject::connect(window->table(), &DisplayViewerTableWidget::editActionsChanged, window, [organiser]() {
            if (DisplayOrgClipboardManager *clipboard = organiser->clipboardManager())
                clipboard->updateActions();
        });
    }
    // Takes back the map that stateAttributes returned for an earlier window.
    window->setTableConfiguration(attributes, open->lithologyManager());
    window->table()->setExternalActions(externalActions());
    return window;
}

QList<QAction *> DisplayTableInterface::externalActions()
{
    CALL_STACK_SCOPE("DisplayTableInterface::externalActions");
    QList<QAction *> actions;
    // The local variable hides the method of the same name, hence the explicit this.
    DataActions *dataActions = this->dataActions();
    if (!dataActions)
        return actions;
    for (const TableActionSpec &spec : tableActionSpecs) {
        // A form action that is not found is skipped, so the result can be shorter than
        // tableActionSpecs. That is why getActionData compares the actions themselves and not
        // their positions.
        if (QAction *form = dataActions->formAction(QString::fromLatin1(spec.formAction)))
            actions.append(dataActions->paramAction(form, this, spec.slot));
    }
    return actions;
}

QtActionData DisplayTableInterface::getActionData(QtParamActionBase *action)
{
    CALL_STACK_SCOPE("DisplayTableInterface::getActionData");
    QtActionData data;
    DisplayViewerTableLayout *window = displayTableWindow(owner() ? owner()->selectedDisplayWidget() : nullptr);
    data.source = window;
    DataActions *dataActions = this->dataActions();
    if (!window || !dataActions)
        return data;
    // Stays -1 when no entry matches. actionDataFor then takes its default branch and returns no
    // parameters.
    int which = -1;
    for (int i = 0; i < int(std::size(tableActionSpecs)) && which < 0; ++i) {
        QAction *form = dataActions->formAction(QString::fromLatin1(tableActionSpecs[i].formAction));
        // Asks for the action with the same three arguments as externalActions; the match depends
        // on paramAction handing out the same object again.
        if (form && dataActions->paramAction(form, this, tableActionSpecs[i].slot) == action)
            which = i;
    }
    const QtActionData parameters = actionDataFor(which, window);
    data.parameters = parameters.parameters;
    return data;
}

// The number is an index into tableActionSpecs: 0 create, 1 remove, 2 properties, 3 duplicate
// samples.
QtActionData DisplayTableInterface::actionDataFor(int action, DisplayViewerTableLayout *window)
{
    CALL_STACK_SCOPE("DisplayTableInterface::actionDataFor");
    QtActionData data;
    data.source = window;
    if (!window)
        return data;
    const int groupMask = dataItemTypeBit(CurveGroupItemType);
    const int curveMask = dataItemTypeBit(CurveItemType);
    const PdmIdList selected = window->getSelectedColumns();
    switch (action) {
    // Creating needs no selection; the id passed on is that of the group shown in the window.
    case 0:
        data.parameters << groupMask;
        if (const PdmSharedCurveGroup group = window->curveGroup())
            data.parameters << QVariant::fromValue(group->id());
        break;
    case 1:
        data.parameters << groupMask;
        for (const PdmId &id : selected)
            data.parameters << QVariant::fromValue(id);
        break;
    case 2:
        data.parameters << curveMask;
        for (const PdmId &id : selected)
            data.parameters << QVariant::fromValue(id);
        // The warning does not stop the request: the parameters still go back, holding the curve
        // mask without ids.
        if (selected.isEmpty())
            warn(tr("Atenção..."), tr("Selecione uma ou mais curvas."));
        break;
    // The list starts with a display name, then the mask, then ids, which is the layout
    // createInstance methods read.
    case 3: {
        data.parameters << QStringLiteral("DupSamplesTableDisplay") << curveMask;
        PdmDataManager *dm = project() ? project()->dataManager() : nullptr;
        bool any = false;
        for (const PdmId &id : selected) {
            const PdmSharedCurve curve = dm ? dm->typedObject<PdmCurve>(id) : PdmSharedCurve();
            // Curves of other types are left out silently while at least one numeric curve
            // remains. With 8 numeric and 9 not, the list ends in 8 alone; with 9 alone it ends
            // after the mask and the warning appears.
            if (curve && curve->type() == PdmCurve::NumericCurveType) {
                data.parameters << QVariant::fromValue(id);
                any = true;
            }
        }
        if (!any)
            warn(tr("Atenção..."), tr("Selecione uma ou mais curvas numéricas."));
        break;
    }
    default:
        break;
    }
    return data;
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

// A widget that is not a table window must not hold up closing, so it answers true, unlike the
// clipboard queries below, which answer false.
bool DisplayTableInterface::canClose(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayTableInterface::canClose");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    return !window || window->table()->canClose();
}

// Describes the window by its group and the curves currently visible. A window without a group
// gives an empty list.
QVariantList DisplayTableInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayTableInterface::data");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    const PdmSharedCurveGroup group = window ? window->curveGroup() : PdmSharedCurveGroup();
    if (!group)
        return QVariantList();
    return curveGroupDataList(QStringLiteral("TableDisplay"), group, window->getVisibleCurveList(), withState);
}

QVariantMap DisplayTableInterface::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayTableInterface::stateAttributes");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    return window ? window->getTableConfiguration() : QVariantMap();
}

// Makes the table announce its current selection again. Another event name is ignored, and the
// comparison uses the same function that supplies the name, so the two cannot drift apart.
void DisplayTableInterface::republishEvent(QWidget *widget, const QString &eventName)
{
    CALL_STACK_SCOPE("DisplayTableInterface::republishEvent");
    DisplayViewerTableLayout *window = displayTableWindow(widget);
    if (window && eventName == depthSelectedEventName())
        window->table()->notifySelectionChange();
}

// Whether cutting is possible depends on the table's current state, so it is asked each time and
// not cached; copy and paste work the same way.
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
