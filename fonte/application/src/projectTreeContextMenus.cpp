/*
 * Builds one context menu for the project tree and fits it to the selected items before it is
 * handed out. User actions and display types have to be registered before init(), because the menu
 * is built from those lists as they stand then. Each action carries a bit code in its data, and
 * enableActions() compares that code with masks and rules to show, hide or enable it. The view
 * action comes first in the menu, and m_viewDisplayType holds the display type name that goes with
 * it.
 */
#include "projectTreeContextMenus.h"

#include "callStack.h"
#include "dataActions.h"
#include "dataItemTypeSetInfo.h"
#include "projectTreeDock.h"
#include "projectTreeItem.h"
#include "qtCachedIcon.h"

#include <QAction>
#include <QMenu>
#include <QSet>

ProjectTreeContextMenus::ProjectTreeContextMenus(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::ProjectTreeContextMenus");
}

ProjectTreeContextMenus::~ProjectTreeContextMenus()
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::~ProjectTreeContextMenus");
    // The menu has no parent, so it is freed here; the view submenu is its child and goes with it.
    delete m_contextMenu;
}

// Translates the arguments into the rule bits that enableActions() tests: 1 for a single item, 2
// for a single type, 4 for one well and 8 for one curve group. A count of 1 gives 3; another count
// with sameWell alone gives 2 | 4 = 6. With a count of 1 the two flags add nothing, as a single
// item meets them or not by itself.
void ProjectTreeContextMenus::addUserAction(int kind, const QString &tag, QAction *action, int count,
                                            bool sameWell, bool sameCurveGroup)
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::addUserAction");
    ProjectTreeUserAction entry;
    entry.kind = kind;
    entry.action = action;
    entry.tag = tag;
    entry.count = count;
    if (count == 1)
        entry.rules = 3;
    else
        entry.rules = 2 | (sameWell ? 4 : 0) | (sameCurveGroup ? 8 : 0);
    m_userActions.append(entry);
}

void ProjectTreeContextMenus::addForbiddenTag(int code, const QString &tag)
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::addForbiddenTag");
    m_forbiddenTags[code].insert(tag);
}

void ProjectTreeContextMenus::addDisplayType(const QString &name, const QString &restrictionText,
                                             const QString &text, const QString &icon)
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::addDisplayType");
    ProjectTreeDisplayType entry;
    entry.name = name;
    entry.text = text;
    entry.icon = icon;
    // A type whose restriction text is rejected is not registered, so it never reaches the view
    // menu.
    if (!entry.restrictions.setTypes(restrictionText))
        return;
    m_displayTypes.append(entry);
}

void ProjectTreeContextMenus::init(DataActions *actions, ProjectTreeDock *dock)
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::init");
    setupActionRestrictions();
    createMenu(actions, dock);
}

void ProjectTreeContextMenus::setupActionRestrictions()
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::setupActionRestrictions");
    // The position is the item type and the value the OR of the action codes allowed for it, so
    // the order must follow the item type values. A type past the end reads as 0 and is offered no
    // coded action.
    m_kindActions = {247, 243, 247, 243, 96, 96, 33, 225, 243, 11, 224, 11, 224,
                     131, 135, 135, 0, 11, 11, 131, 3, 3, 0, 0, 4};
    // Uses the same rule bits as the user actions; 0 means no limit on the number or mix of items.
    m_actionRules = {{ViewCode, 0}, {ViewMenuCode, 0}, {CreateCode, 2}, {CreateSingleCode, 1},
                     {StyleCode, 1}, {RemoveCode, 0}, {RenameCode, 1}, {PropertiesCode, 2}};
}

void ProjectTreeContextMenus::createViewMenu()
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::createViewMenu");
    m_viewMenu = new QMenu(tr("Visualizar como"), m_contextMenu);
    QSet<QString> seen;
    for (int i = 0; i < m_displayTypes.size(); ++i) {
        const ProjectTreeDisplayType &type = m_displayTypes.at(i);
        // Types that share a text get one entry, whose data is the position of the first of them
        // in m_displayTypes.
        if (seen.contains(type.text))
            continue;
        seen.insert(type.text);
        QAction *action = type.icon.isEmpty() ? m_viewMenu->addAction(type.text)
                                              : m_viewMenu->addAction(qtConfiguredIcon(type.icon), type.text);
        action->setData(i);
        connect(action, &QAction::triggered, this, &ProjectTreeContextMenus::executeViewWith);
    }
}

void ProjectTreeContextMenus::createMenu(DataActions *actions, ProjectTreeDock *dock)
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::createMenu");
    m_contextMenu = new QMenu;
    createViewMenu();
    // Takes an action of the dock by name, ties it to the dock's slot and stores its code as data,
    // which enableActions() reads back.
    auto add = [&](const char *name, const char *slot, int code) {
        QAction *action = actions->paramAction(dock->formAction(QString::fromLatin1(name)), dock, slot);
        action->setData(code);
        m_contextMenu->addAction(action);
        return action;
    };
    // Has to stay the first entry: execDefaultActionForItem(), executeViewWith() and
    // getActionParameters() all find the view action by its position.
    m_contextMenu->setDefaultAction(add("globalDataViewAct", SLOT(viewTriggered(QtActionData, bool)), ViewCode));
    m_contextMenu->addMenu(m_viewMenu)->setData(ViewMenuCode);
    add("globalDataCreateAct", SLOT(createTriggered(QtActionData, bool)), CreateCode);
    add("globalDataCreateSingleAct", SLOT(createSingleTriggered(QtActionData, bool)), CreateSingleCode);
    m_contextMenu->addSeparator();
    add("globalDataStyleAct", SLOT(styleTriggered(QtActionData, bool)), StyleCode);
    for (int p = 0; p < m_userActions.size(); ++p) {
        // The code is UserActionCode plus the position. The third action gets UserActionCode + 2,
        // and enableActions() subtracts to get back to 2, so the list must not be reordered after
        // this.
        m_userActions[p].action->setData(UserActionCode + p);
        m_contextMenu->addAction(m_userActions.at(p).action);
    }
    m_contextMenu->addSeparator();
    add("globalDataRemoveAct", SLOT(removeTriggered(QtActionData, bool)), RemoveCode);
    add("globalDataRenameAct", SLOT(renameTriggered(QtActionData, bool)), RenameCode);
    m_contextMenu->addSeparator();
    add("globalDataPropertiesAct", SLOT(propertiesTriggered(QtActionData, bool)), PropertiesCode);
}

// Returns the same menu each time, adjusted to the items; it stays owned by this object. Null for
// an empty selection or when there is no menu yet.
QMenu *ProjectTreeContextMenus::getMenuForCurrentSelection(const QList<ProjectTreeItem *> &items)
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::getMenuForCurrentSelection");
    if (items.isEmpty() || !m_contextMenu)
        return nullptr;
    enableActions(DataItemTypeSetInfo(items));
    return m_contextMenu;
}

int ProjectTreeContextMenus::enableActions(const DataItemTypeSetInfo &info)
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::enableActions");
    // Starts with all bits set, and each selected type removes what it does not allow. Types with
    // 243 and 11 leave 243 & 11 = 3, so only actions allowed for both remain.
    int mask = ~0;
    for (int k = 0; k < ProjectTreeItemTypeCount; ++k) {
        if (info.kindCounts[k] != 0)
            mask &= m_kindActions.value(k);
    }
    // Settled before the loop, which needs to know whether any display type fits in order to
    // enable the view action.
    const int view = enableViewActions(info);
    if (view != -1)
        m_viewDisplayType = m_displayTypes.at(view).name;
    for (QAction *action : m_contextMenu->actions()) {
        const int code = action->data().toInt();
        const bool user = (code & UserActionCode) != 0;
        const ProjectTreeUserAction *entry = user ? &m_userActions.at(code - UserActionCode) : nullptr;
        // Separators carry no data, read as code 0 and stay visible. A user action shows only when
        // the selection has a single type and it is the action's own.
        const bool visible = user ? info.numTypes < 2 && entry->kind == info.firstType : code == 0 || (code & mask) != 0;
        action->setVisible(visible);
        if (!visible)
            continue;
        const int r = user ? entry->rules : m_actionRules.value(code, 0);
        bool enabled = true;
        // The first test that fails disables the action. Bit 4 asks for exactly one well, while 16
        // is its opposite and asks for several; both refuse a selection without wells.
        if ((r & 1) && info.numItems > 1)
            enabled = false;
        else if ((r & 2) && info.numTypes > 1)
            enabled = false;
        else if ((r & 4) && (!info.singleWell || info.noWell))
            enabled = false;
        else if ((r & 8) && !info.singleCurveGroup)
            enabled = false;
        else if ((r & 16) && (info.singleWell || info.noWell))
            enabled = false;
        else if (code == ViewCode && view == -1)
            enabled = false;
        else if (user) {
            // A positive count has to equal the number of items, and -3 asks for at least two.
            // Zero and other negative values set no limit here.
            if (!entry->tag.isEmpty() && !info.kindTags[info.firstType].contains(entry->tag))
                enabled = false;
            else if (entry->count > 0 && entry->count != info.numItems)
                enabled = false;
            else if (entry->count == -3 && info.numItems < 2)
                enabled = false;
        } else if (info.allTags.intersects(m_forbiddenTags.value(code))) {
            // One tag in common between the selection and the code's forbidden set is enough.
            enabled = false;
        }
        action->setEnabled(enabled);
    }
    return view;
}

// Shows the view entries whose text belongs to at least one display type accepting the selection.
// Returns the m_displayTypes position held by the first visible entry, or -1 if there is none.
int ProjectTreeContextMenus::enableViewActions(const DataItemTypeSetInfo &info)
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::enableViewActions");
    QSet<QString> accepted;
    for (const ProjectTreeDisplayType &type : std::as_const(m_displayTypes)) {
        if (!accepted.contains(type.text) && type.restrictions.check(info))
            accepted.insert(type.text);
    }
    int first = -1;
    if (!m_viewMenu)
        return first;
    for (QAction *action : m_viewMenu->actions()) {
        const bool visible = accepted.contains(action->text());
        action->setVisible(visible);
        if (visible && first == -1)
            first = action->data().toInt();
    }
    return first;
}

// Runs the view action for one item without opening the menu. False means nothing was triggered:
// the item is disabled, its type does not allow viewing or no display type fits.
bool ProjectTreeContextMenus::execDefaultActionForItem(ProjectTreeItem *item)
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::execDefaultActionForItem");
    if (!item || !(item->flags() & Qt::ItemIsEnabled) || !m_contextMenu)
        return false;
    if (!(m_kindActions.value(item->itemType()) & ViewCode))
        return false;
    const int i = enableViewActions(DataItemTypeSetInfo(item));
    if (i == -1)
        return false;
    // Set before the trigger, because getActionParameters() hands this name out for the view
    // action.
    m_viewDisplayType = m_displayTypes.at(i).name;
    m_contextMenu->actions().first()->trigger();
    return true;
}

void ProjectTreeContextMenus::executeViewWith()
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::executeViewWith");
    // sender() is set only while a signal is being delivered, so a direct call does nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const int i = action->data().toInt();
    if (i < 0 || i >= m_displayTypes.size())
        return;
    // Replaces the name chosen by enableActions(), then runs the ordinary view action with it.
    m_viewDisplayType = m_displayTypes.at(i).name;
    m_contextMenu->actions().first()->trigger();
}

// Only the view action has a parameter, the display type name; other actions get an empty string.
QString ProjectTreeContextMenus::getActionParameters(QAction *action) const
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::getActionParameters");
    if (m_contextMenu && !m_contextMenu->actions().isEmpty() && m_contextMenu->actions().first() == action)
        return m_viewDisplayType;
    return QString();
}

// Stays owned by this object, so callers must not delete it.
QMenu *ProjectTreeContextMenus::contextMenu() const
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::contextMenu");
    return m_contextMenu;
}

QMenu *ProjectTreeContextMenus::viewMenu() const
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::viewMenu");
    return m_viewMenu;
}

QString ProjectTreeContextMenus::viewDisplayType() const
{
    CALL_STACK_SCOPE("ProjectTreeContextMenus::viewDisplayType");
    return m_viewDisplayType;
}
