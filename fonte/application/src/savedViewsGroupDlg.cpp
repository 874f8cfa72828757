/*
 * Queues additions and removals of groups against the manager's list and applies them together on
 * OK. The list widget shows the edited result at once, while two name lists hold the pending
 * differences; the manager's own list stays untouched until okBtnRequested hands both over.
 * Cancelling closes the dialog without applying them.
 */
#include "savedViewsGroupDlg.h"

#include "callStack.h"
#include "savedViewsManager.h"

#include <QInputDialog>
#include <QListWidgetItem>
#include <QMessageBox>

// setupUi creates the buttons and the list widget, so it has to run before the connections and
// fillList.
SavedViewsGroupDlg::SavedViewsGroupDlg(SavedViewsManager *manager, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_manager(manager)
{
    CALL_STACK_SCOPE("SavedViewsGroupDlg::SavedViewsGroupDlg");
    setupUi(this);
    connect(removeGroupBtn, &QPushButton::clicked, this, &SavedViewsGroupDlg::removeGroup);
    connect(addGroupBtn, &QPushButton::clicked, this, &SavedViewsGroupDlg::addGroup);
    connect(okBtn, &QPushButton::clicked, this, &SavedViewsGroupDlg::okBtnRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    fillList();
}

SavedViewsGroupDlg::~SavedViewsGroupDlg()
{
    CALL_STACK_SCOPE("SavedViewsGroupDlg::~SavedViewsGroupDlg");
}

QStringList SavedViewsGroupDlg::addedGroups() const
{
    CALL_STACK_SCOPE("SavedViewsGroupDlg::addedGroups");
    return m_addedGroups;
}

QStringList SavedViewsGroupDlg::removedGroups() const
{
    CALL_STACK_SCOPE("SavedViewsGroupDlg::removedGroups");
    return m_removedGroups;
}

void SavedViewsGroupDlg::fillList()
{
    CALL_STACK_SCOPE("SavedViewsGroupDlg::fillList");
    listWidget->clear();
    if (m_manager) {
        for (const QString &name : m_manager->groupList())
            addItem(name);
    }
}

void SavedViewsGroupDlg::addItem(const QString &name)
{
    CALL_STACK_SCOPE("SavedViewsGroupDlg::addItem");
    auto *item = new QListWidgetItem(name);
    item->setToolTip(name);
    listWidget->addItem(item);
}

// Returns the message to show for a name that can't be added, or an empty string when it is
// acceptable. A stored group already queued for removal doesn't count as existing, so it can be
// added again before OK.
QString SavedViewsGroupDlg::refusal(const QString &name) const
{
    CALL_STACK_SCOPE("SavedViewsGroupDlg::refusal");
    if (name.trimmed().isEmpty())
        return tr("É preciso inserir algum nome para adicionar o grupo");
    // The stored list is joined by ";": such a name would come back as several groups.
    if (name.contains(QLatin1Char(';')))
        return tr("O nome do grupo não pode conter ';'");
    const bool existing = m_manager && m_manager->groupList().contains(name) && !m_removedGroups.contains(name);
    if (existing || m_addedGroups.contains(name))
        return tr("Não foi possível adicionar um novo grupo, pois já existe um grupo com o mesmo nome inserido");
    return QString();
}

void SavedViewsGroupDlg::addGroup()
{
    CALL_STACK_SCOPE("SavedViewsGroupDlg::addGroup");
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("Adicionar um novo grupo"), tr("Nome:"), QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    const QString refused = refusal(name);
    if (!refused.isEmpty()) {
        QMessageBox::warning(this, tr("Erro"), refused);
        return;
    }
    m_addedGroups.append(name);
    addItem(name);
}

void SavedViewsGroupDlg::removeGroup()
{
    CALL_STACK_SCOPE("SavedViewsGroupDlg::removeGroup");
    const QList<QListWidgetItem *> selected = listWidget->selectedItems();
    for (QListWidgetItem *item : selected) {
        const QString name = item->text();
        // A group added in this dialog is unknown to the manager, so removing it just cancels the
        // addition. If stored group A is removed, added again and removed again, A leaves the
        // added list and is still in the removed one.
        if (m_addedGroups.contains(name))
            m_addedGroups.removeOne(name);
        else
            m_removedGroups.append(name);
        // Deleting the item also takes it out of the widget; selected is a separate list, so the
        // loop isn't disturbed.
        delete item;
    }
}

void SavedViewsGroupDlg::okBtnRequested()
{
    CALL_STACK_SCOPE("SavedViewsGroupDlg::okBtnRequested");
    if (m_manager)
        m_manager->applyGroupChanges(QStringList(m_addedGroups), QStringList(m_removedGroups));
    accept();
}
