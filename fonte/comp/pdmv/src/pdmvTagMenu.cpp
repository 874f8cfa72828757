#include "pdmvTagMenu.h"

#include "callStack.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>
#include <QVariant>

namespace {

const char *const tagMenuTextProperty = "added_text";
const int tagMenuLineHeight = 22;

} // namespace

PdmvTagMenu::PdmvTagMenu(QObject *parent, QLineEdit *target) : QObject(parent), m_target(target)
{
    CALL_STACK_SCOPE("PdmvTagMenu::PdmvTagMenu");
}

PdmvTagMenu::~PdmvTagMenu()
{
    CALL_STACK_SCOPE("PdmvTagMenu::~PdmvTagMenu");
    for (const QPointer<QMenu> &menu : m_menus)
        delete menu.data();
}

QMenu *PdmvTagMenu::buildMenu(const QStringList &tags, const QStringList &descriptions)
{
    CALL_STACK_SCOPE("PdmvTagMenu::buildMenu");
    auto *menu = new QMenu;
    m_menus << menu;
    for (int i = 0; i < tags.size(); ++i) {
        QAction *action = menu->addAction(tags.at(i));
        action->setProperty(tagMenuTextProperty, tags.at(i));
        action->setToolTip(descriptions.value(i));
        connect(action, &QAction::hovered, this, &PdmvTagMenu::showToolTip);
    }
    if (m_target)
        connect(menu, &QMenu::triggered, this, &PdmvTagMenu::addTextToField);
    return menu;
}

QPoint PdmvTagMenu::toolTipPoint(QAction *action) const
{
    CALL_STACK_SCOPE("PdmvTagMenu::toolTipPoint");
    auto *menu = action ? qobject_cast<QMenu *>(action->parent()) : nullptr;
    if (!menu)
        return QPoint();
    const int n = int(menu->actions().indexOf(action));
    return menu->pos() + QPoint(0, tagMenuLineHeight * n);
}

void PdmvTagMenu::addTextToField(QAction *action)
{
    CALL_STACK_SCOPE("PdmvTagMenu::addTextToField");
    if (!m_target || !action)
        return;
    m_target->insert(action->property(tagMenuTextProperty).toString());
    m_target->setFocus();
}

void PdmvTagMenu::showToolTip()
{
    CALL_STACK_SCOPE("PdmvTagMenu::showToolTip");
    auto *action = qobject_cast<QAction *>(sender());
    if (action)
        QToolTip::showText(toolTipPoint(action), action->toolTip());
}
