/*
 * Fills a caller's menu with checkable units of one category and reports the user's choice through
 * unitChanged. The main and second units come first, then a separator and the rest. No action
 * group is used: m_currentAction remembers the checked action, and unitTriggered() moves the check
 * mark by hand. setUnits() rebuilds the whole menu and can be called again at any time.
 */
#include "unitMenu.h"

#include "callStack.h"
#include "unitManager.h"

#include <QAction>
#include <QMenu>

UnitMenu::UnitMenu(QMenu *menu, const Unit &mainUnit, const Unit &secondUnit, const Unit &currentUnit)
    : QObject(menu)
    , m_menu(menu)
{
    CALL_STACK_SCOPE("UnitMenu::UnitMenu");
    setUnits(mainUnit, secondUnit, currentUnit);
}

void UnitMenu::setUnits(const Unit &mainUnit, const Unit &secondUnit, const Unit &currentUnit)
{
    CALL_STACK_SCOPE("UnitMenu::setUnits");
    m_menu->clear();
    // clear() deletes the actions the menu owns, so the old pointer must not be kept.
    m_currentAction = nullptr;
    if (mainUnit.category() == 0)
        return;
    const QString main = mainUnit.symbol();
    const QString second = secondUnit.symbol();
    const QString current = currentUnit.symbol().isEmpty() ? main : currentUnit.symbol();
    QStringList list = UnitManager::instance().categorySymbols(mainUnit.category());
    if (list.isEmpty())
        return;
    // The head of the list is built backwards by prepending. With m, ft and km, main m and second
    // ft, only km remains, then come the separator, ft and m in front: m, ft, ---, km. When main
    // and second are equal, the unit is prepended once.
    list.removeOne(main);
    if (!second.isEmpty())
        list.removeOne(second);
    const QString separator = QStringLiteral("---");
    list.prepend(separator);
    if (!second.isEmpty())
        list.prepend(second);
    if (main != second)
        list.prepend(main);
    // A current unit from outside the category goes last, so that it can still be shown checked.
    if (!list.contains(current))
        list.append(current);
    for (const QString &text : list) {
        if (text == separator) {
            m_menu->addSeparator();
            continue;
        }
        QAction *action = m_menu->addAction(text);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, &UnitMenu::unitTriggered);
        if (text == current && !m_currentAction) {
            action->setChecked(true);
            m_currentAction = action;
        }
        if (text == main)
            m_menu->setDefaultAction(action);
    }
}

bool UnitMenu::isEmpty() const
{
    CALL_STACK_SCOPE("UnitMenu::isEmpty");
    return m_menu->actions().isEmpty();
}

Unit UnitMenu::currentUnit() const
{
    CALL_STACK_SCOPE("UnitMenu::currentUnit");
    for (QAction *action : m_menu->actions()) {
        // Separators are not checkable and are passed over.
        if (action->isCheckable() && action->isChecked())
            return Unit(action->text(), true);
    }
    return Unit();
}

void UnitMenu::unitTriggered()
{
    CALL_STACK_SCOPE("UnitMenu::unitTriggered");
    if (m_updating)
        return;
    QAction *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    if (action == m_currentAction) {
        // The trigger unchecked the chosen unit; it stays the current one.
        m_updating = true;
        action->setChecked(true);
        m_updating = false;
        return;
    }
    m_updating = true;
    // Qt has already checked the new action when triggered arrives. The old one must be unchecked
    // before currentUnit() runs, since that returns the first checked action it meets.
    if (m_currentAction)
        m_currentAction->setChecked(false);
    m_updating = false;
    m_currentAction = action;
    emit unitChanged(currentUnit());
}
