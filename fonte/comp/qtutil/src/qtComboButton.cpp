/*
 * Provides a toolbar action that repeats the last choice from its menu, and a small dialog that
 * asks for one line of text. In the action, a menu choice runs actionChanged, which copies the
 * chosen action's look to the button and remembers it; a later click on the button triggers that
 * action again. The dialog is normally run through the static getText.
 */
#include "qtComboButton.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

QtComboButton::QtComboButton(QObject *parent, const QString &text, const QString &menuTitle,
                             const QString &toolTip)
    : QAction(text, parent)
    , m_menu(new QMenu)
    , m_group(new QActionGroup(this))
{
    m_menu->setTitle(menuTitle);
    m_menu->setToolTip(toolTip);
    connect(this, &QAction::triggered, this, &QtComboButton::clicked);
    connect(m_menu, &QMenu::triggered, this, &QtComboButton::actionChanged);
    setMenu(m_menu);
}

QtComboButton::~QtComboButton()
{
    // The menu has no Qt parent: the action does not own it.
    delete m_menu;
}

// The first action added becomes the current one and lends the button its icon, tooltip and
// checkable state. Later ones only join the menu and the group.
void QtComboButton::addAction(QAction *action)
{
    m_group->addAction(action);
    m_menu->addAction(action);
    if (!m_current) {
        setIcon(action->icon());
        setToolTip(action->toolTip());
        setCheckable(action->isCheckable());
        m_current = action;
    }
}

void QtComboButton::clicked()
{
    if (!m_current)
        return;
    // The menu emits triggered for its actions even when they are triggered from code. The slot is
    // detached meanwhile, so a click on the button is not handled as a new menu choice.
    disconnect(m_menu, &QMenu::triggered, this, &QtComboButton::actionChanged);
    m_current->trigger();
    connect(m_menu, &QMenu::triggered, this, &QtComboButton::actionChanged);
}

void QtComboButton::actionChanged(QAction *action)
{
    if (m_current && m_current->isCheckable())
        m_current->setChecked(false);
    setToolTip(action->toolTip());
    setIcon(action->icon());
    setCheckable(action->isCheckable());
    // The button appears pressed for a checkable choice; for any other, listeners are told through
    // the signal instead.
    if (action->isCheckable())
        setChecked(true);
    else
        emit checkableDisabled(true);
    // Replaced last, because the start of this method still needs the previous action.
    m_current = action;
}

QtTextInputDialog::QtTextInputDialog(const QString &title, const QString &secondButtonText, bool requireText,
                                     QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    QVBoxLayout *column = new QVBoxLayout(this);
    QHBoxLayout *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Nome:"), this));
    m_edit = new QLineEdit(this);
    nameRow->addWidget(m_edit);
    column->addLayout(nameRow);
    QHBoxLayout *buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ok = new QPushButton(tr("Ok"), this);
    buttons->addWidget(m_ok);
    m_second = new QPushButton(secondButtonText, this);
    buttons->addWidget(m_second);
    column->addLayout(buttons);
    setWindowTitle(title);
    // Fixed once all widgets are in the layout, so the size hint is complete; only the width can
    // still be changed.
    setFixedHeight(sizeHint().height());
    if (requireText) {
        // The field starts empty, so Ok starts disabled and checkText enables it with the first
        // character. Spaces count as text.
        m_ok->setEnabled(false);
        connect(m_edit, &QLineEdit::textChanged, this, &QtTextInputDialog::checkText);
    }
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_second, &QPushButton::clicked, this, &QDialog::reject);
}

QString QtTextInputDialog::text() const
{
    return m_edit->text();
}

void QtTextInputDialog::checkText(const QString &text)
{
    m_ok->setEnabled(!text.isEmpty());
}

// Blocks until the dialog is closed. Rejection and an accepted empty text both return an empty
// string, so ok is what tells them apart; it may be null if the caller does not care.
QString QtTextInputDialog::getText(QWidget *parent, const QString &title, const QString &secondButtonText,
                                   bool requireText, bool *ok, Qt::WindowFlags flags)
{
    QtTextInputDialog dialog(title, secondButtonText, requireText, parent, flags);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted ? dialog.text() : QString();
}
