/*
 * Lists the saved views in a dockable tree, by group, and shows the properties of the current one.
 * User actions are passed to the manager by view name; the tree itself follows the manager's
 * signals, whose slots insert, move, rename or remove items. At the top level the group items come
 * first and the ungrouped views after them, and m_groupItems maps each shown group to its item, so
 * its size is also the row where the views begin. The filter in m_visibleGroups decides what is
 * listed. The model exists only while a project is set.
 */
#include "savedViewsDock.h"

#include "callStack.h"
#include "qtCheckListDlg.h"
#include "qtOptionalMessageBox.h"
#include "project.h"
#include "savedViewsDlg.h"
#include "savedViewsGroupDlg.h"
#include "savedViewsManager.h"
#include "userConfig.h"

#include <QCoreApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QUrl>

namespace {

// Holds true for a group item and false for a view, which is how the slots tell the two apart.
const int savedViewsGroupRole = Qt::UserRole + 1;
// The same address is written into the properties HTML and registered as an image resource, so
// both uses must stay equal.
const char savedViewsThumbnailUrl[] = "zorna://thumbnail.png";

} // namespace

SavedViewsDock::SavedViewsDock(SavedViewsManager *manager, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags), m_manager(manager)
{
    CALL_STACK_SCOPE("SavedViewsDock::SavedViewsDock");
    setupUi(this);
    setObjectName(QStringLiteral("savedViewsDock"));
    // The form's initial text is the template with the placeholders. It must be read before the
    // clear() at the end of the constructor, or propertiesHtml() would have nothing to fill.
    m_propertiesTemplate = propertiesTed->toHtml();
    openSavedBtn->setDefaultAction(openSavedAct);
    updateSavedBtn->setDefaultAction(updateSavedAct);
    removeSavedBtn->setDefaultAction(removeSavedAct);
    copySavedBtn->setDefaultAction(copySavedAct);
    editSavedPropertiesBtn->setDefaultAction(editSavedPropertiesAct);
    filterBtn->setDefaultAction(filterAct);
    editGroupsBtn->setDefaultAction(editGroupsAct);
    m_viewMenu = new QMenu(this);
    m_viewMenu->addAction(openSavedAct);
    m_viewMenu->addAction(updateSavedAct);
    m_viewMenu->addAction(removeSavedAct);
    m_viewMenu->addAction(copySavedAct);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(editSavedPropertiesAct);
    m_groupMenu = new QMenu(this);
    m_groupMenu->addAction(editGroupsAct);

    connect(savedTree, &QWidget::customContextMenuRequested, this, &SavedViewsDock::showContextMenu);
    // Two overloads of restoreSavedView exist: the double click passes its index, while the action
    // uses the current one.
    connect(savedTree, &QAbstractItemView::doubleClicked, this,
            qOverload<const QModelIndex &>(&SavedViewsDock::restoreSavedView));
    connect(openSavedAct, &QAction::triggered, this, qOverload<>(&SavedViewsDock::restoreSavedView));
    connect(updateSavedAct, &QAction::triggered, this, &SavedViewsDock::updateSavedView);
    connect(removeSavedAct, &QAction::triggered, this, &SavedViewsDock::removeSavedView);
    connect(editSavedPropertiesAct, &QAction::triggered, this, &SavedViewsDock::editSavedViewProperties);
    connect(copySavedAct, &QAction::triggered, this, &SavedViewsDock::copySavedView);
    connect(filterAct, &QAction::triggered, this, &SavedViewsDock::filterVisibleViews);
    connect(editGroupsAct, &QAction::triggered, this, &SavedViewsDock::editGroups);
    if (m_manager) {
        connect(m_manager, &SavedViewsManager::updateSavedView, this, &SavedViewsDock::updateSelectedView);
        connect(m_manager, &SavedViewsManager::savedViewChanged, this, &SavedViewsDock::savedViewChanged);
        connect(m_manager, &SavedViewsManager::savedViewUpdated, this, &SavedViewsDock::restoreSavedName);
        connect(m_manager, &SavedViewsManager::newSavedViewAdded, this, &SavedViewsDock::viewAdded);
        connect(m_manager, &SavedViewsManager::savedViewDataChanged, this, &SavedViewsDock::viewChanged);
        connect(m_manager, &SavedViewsManager::savedViewRemoved, this, &SavedViewsDock::viewRemoved);
        connect(m_manager, &SavedViewsManager::savedGroupAdded, this, &SavedViewsDock::groupAdded);
        connect(m_manager, &SavedViewsManager::savedGroupRemoved, this, &SavedViewsDock::groupRemoved);
    }
    propertiesTed->clear();
    updateActions();
}

SavedViewsDock::~SavedViewsDock()
{
    CALL_STACK_SCOPE("SavedViewsDock::~SavedViewsDock");
}

QString SavedViewsDock::defaultGroupLabel()
{
    CALL_STACK_SCOPE("SavedViewsDock::defaultGroupLabel");
    return QCoreApplication::translate("DefaultGroup", "Sem grupo");
}

QStandardItemModel *SavedViewsDock::model() const
{
    CALL_STACK_SCOPE("SavedViewsDock::model");
    return m_model;
}

QSet<QString> SavedViewsDock::visibleGroups() const
{
    CALL_STACK_SCOPE("SavedViewsDock::visibleGroups");
    return m_visibleGroups;
}

// Recovers the manager's key from a label by dropping one trailing '*', the mark of a modified
// view: "Mapa*" gives "Mapa". A null item gives an empty string.
QString SavedViewsDock::savedViewName(const QStandardItem *item)
{
    CALL_STACK_SCOPE("SavedViewsDock::savedViewName");
    QString text = item ? item->text() : QString();
    if (text.endsWith(QLatin1Char('*')))
        text.chop(1);
    return text;
}

QStandardItem *SavedViewsDock::makeItem(const QString &text, bool group) const
{
    CALL_STACK_SCOPE("SavedViewsDock::makeItem");
    auto *item = new QStandardItem(text);
    // Leaving out the editable flag prevents renaming in place, which would change a label without
    // the manager knowing.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(group, savedViewsGroupRole);
    return item;
}

QStandardItem *SavedViewsDock::currentItem() const
{
    CALL_STACK_SCOPE("SavedViewsDock::currentItem");
    return m_model ? m_model->itemFromIndex(savedTree->currentIndex()) : nullptr;
}

QStandardItem *SavedViewsDock::parentFor(const QString &group) const
{
    CALL_STACK_SCOPE("SavedViewsDock::parentFor");
    if (!m_model)
        return nullptr;
    // A view whose group has no item (a missing or removed group) is listed at the top level.
    if (group.isEmpty() || !m_groupItems.contains(group))
        return m_model->invisibleRootItem();
    return m_groupItems.value(group);
}

void SavedViewsDock::updateActions()
{
    CALL_STACK_SCOPE("SavedViewsDock::updateActions");
    filterAct->setEnabled(m_project);
    editGroupsAct->setEnabled(m_project);
    const QStandardItem *item = currentItem();
    // A group, or no current item at all, disables the actions that need a view.
    const bool view = item && !item->data(savedViewsGroupRole).toBool();
    for (QAction *action : {openSavedAct, updateSavedAct, removeSavedAct, editSavedPropertiesAct, copySavedAct})
        action->setEnabled(view);
}

// Rebuilds the rows from the manager and the filter. The map is emptied together with the rows
// because removing them deletes the items it points to. Groups must be added before views:
// parentFor() looks them up, and the insertion slots rely on groups standing first. The views come
// out sorted because a QMap is walked in key order.
void SavedViewsDock::fillTree()
{
    CALL_STACK_SCOPE("SavedViewsDock::fillTree");
    m_model->removeRows(0, m_model->rowCount());
    m_groupItems.clear();
    for (const QString &group : m_manager->groupList()) {
        if (!m_visibleGroups.contains(group) || m_groupItems.contains(group))
            continue;
        QStandardItem *item = makeItem(group, true);
        m_groupItems.insert(group, item);
        m_model->appendRow(item);
    }
    const QMap<QString, SavedViewsData> &views = m_manager->savedViews();
    for (auto it = views.constBegin(); it != views.constEnd(); ++it) {
        // Views without a group are filtered under the default label, which takes part in
        // m_visibleGroups like a group name.
        const QString label = it->group.isEmpty() ? defaultGroupLabel() : it->group;
        if (!m_visibleGroups.contains(label))
            continue;
        parentFor(it->group)->appendRow(makeItem(it.key() + (it->modified ? QStringLiteral("*") : QString()), false));
    }
}

// Replaces the whole model. A null project leaves the tree without a model, and the slots that
// find m_model null do nothing. The new model is filled before the view receives it, so filling it
// causes no selection changes.
void SavedViewsDock::setProject(Project *project)
{
    CALL_STACK_SCOPE("SavedViewsDock::setProject");
    m_project = project;
    QAbstractItemModel *oldModel = savedTree->model();
    QItemSelectionModel *oldSelection = savedTree->selectionModel();
    m_groupItems.clear();
    m_model = nullptr;
    if (project && m_manager) {
        m_model = new QStandardItemModel(this);
        m_visibleGroups.insert(defaultGroupLabel());
        for (const QString &group : m_manager->groupList())
            m_visibleGroups.insert(group);
        fillTree();
    }
    savedTree->setModel(m_model);
    // setModel() does not delete the previous model or its selection model. deleteLater() waits
    // for the event loop, so neither disappears while still in use by a caller.
    if (oldModel)
        oldModel->deleteLater();
    if (oldSelection)
        oldSelection->deleteLater();
    // setModel() creates a new selection model each time, so this connection can only be made
    // after it and has to be made again for every project.
    if (m_model)
        connect(savedTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &SavedViewsDock::selectedViewChanged);
    updateActions();
    propertiesTed->clear();
}

// Copies the template piece by piece, putting a value in place of each placeholder. For "a %NAME%
// b" the loop adds "a " and the name, and the line after it adds " b". Texts that users type are
// HTML-escaped, so a name containing "<" shows as typed and does not become markup.
QString SavedViewsDock::propertiesHtml(const SavedViewsData &data) const
{
    CALL_STACK_SCOPE("SavedViewsDock::propertiesHtml");
    const QMap<QString, QString> values{
        {QStringLiteral("%NAME%"), data.name.toHtmlEscaped()},
        {QStringLiteral("%DESCRIPTION%"), data.description.toHtmlEscaped()},
        {QStringLiteral("%DATE%"), displayDateTime(data.changeDate).toHtmlEscaped()},
        {QStringLiteral("%AUTHOR%"), data.changeAuthor.toHtmlEscaped()},
        {QStringLiteral("%IMAGE%"), QString::fromLatin1(savedViewsThumbnailUrl)}};
    // One pass: a value that holds a placeholder is not expanded again.
    static const QRegularExpression placeholder(QStringLiteral("%(NAME|DESCRIPTION|DATE|AUTHOR|IMAGE)%"));
    QString html;
    int last = 0;
    QRegularExpressionMatchIterator matches = placeholder.globalMatch(m_propertiesTemplate);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        html += QStringView(m_propertiesTemplate).mid(last, match.capturedStart() - last);
        html += values.value(match.captured(0));
        last = match.capturedEnd();
    }
    html += QStringView(m_propertiesTemplate).mid(last);
    return html;
}

void SavedViewsDock::showProperties(const QString &name)
{
    CALL_STACK_SCOPE("SavedViewsDock::showProperties");
    if (!m_manager->savedViews().contains(name))
        return;
    const SavedViewsData &data = m_manager->savedViewData(name);
    QPixmap picture = m_manager->savedViewImage(data);
    if (picture.isNull())
        picture = QPixmap(QStringLiteral(":/savedViews/icons/savedViewsUnavailable.png"));
    // The picture is registered before setHtml(), so that the image reference in the new text can
    // be resolved when it is laid out.
    propertiesTed->document()->addResource(QTextDocument::ImageResource,
                                           QUrl(QString::fromLatin1(savedViewsThumbnailUrl)), picture.toImage());
    propertiesTed->setHtml(propertiesHtml(data));
}

void SavedViewsDock::selectedViewChanged(const QModelIndex &current, const QModelIndex &)
{
    CALL_STACK_SCOPE("SavedViewsDock::selectedViewChanged");
    updateActions();
    // The item is taken from the index passed in; an invalid one, as when the last row goes away,
    // gives null and empties the panel.
    const QStandardItem *item = m_model ? m_model->itemFromIndex(current) : nullptr;
    if (!item || item->data(savedViewsGroupRole).toBool()) {
        propertiesTed->clear();
        return;
    }
    showProperties(savedViewName(item));
}

void SavedViewsDock::updateSelectedView(const QString &fileName)
{
    CALL_STACK_SCOPE("SavedViewsDock::updateSelectedView");
    showProperties(fileName);
}

void SavedViewsDock::showContextMenu(const QPoint &pos)
{
    CALL_STACK_SCOPE("SavedViewsDock::showContextMenu");
    // The menu follows the current item and not the position, because its actions work on the
    // current item too. The position only places the menu.
    const QStandardItem *item = currentItem();
    if (!item)
        return;
    QMenu *menu = item->data(savedViewsGroupRole).toBool() ? m_groupMenu : m_viewMenu;
    menu->popup(savedTree->viewport()->mapToGlobal(pos));
}

// The manager's result and message are read together: no message means nothing to show, a message
// with success is a plain warning, and a message with failure leads to the offer to remove the
// view. That question defaults to No, so pressing Enter keeps it.
void SavedViewsDock::restoreSavedView(const QModelIndex &index)
{
    CALL_STACK_SCOPE("SavedViewsDock::restoreSavedView");
    const QStandardItem *item = m_model ? m_model->itemFromIndex(index) : nullptr;
    if (!item || item->data(savedViewsGroupRole).toBool())
        return;
    const QString name = savedViewName(item);
    QString message;
    const bool restored = m_manager->restoreSavedView(name, message);
    if (message.isEmpty())
        return;
    if (restored) {
        QtOptionalMessageBox::warning(this, QStringLiteral("SAVED_VIEWS_ERROR"), tr("Aviso..."), message,
                                      QMessageBox::Ok);
        return;
    }
    if (QMessageBox::warning(this, tr("Erro..."), message + tr("\nDeseja remover esta visão?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        m_manager->removeSavedView(name);
}

void SavedViewsDock::restoreSavedView()
{
    CALL_STACK_SCOPE("SavedViewsDock::restoreSavedView");
    restoreSavedView(savedTree->currentIndex());
}

// Returns an empty string for a group or when nothing is current, which the callers take as a
// reason to do nothing.
QString SavedViewsDock::currentViewName() const
{
    CALL_STACK_SCOPE("SavedViewsDock::currentViewName");
    const QStandardItem *item = currentItem();
    return item && !item->data(savedViewsGroupRole).toBool() ? savedViewName(item) : QString();
}

void SavedViewsDock::updateSavedView()
{
    CALL_STACK_SCOPE("SavedViewsDock::updateSavedView");
    const QString name = currentViewName();
    if (!name.isEmpty())
        m_manager->refreshSavedView(name);
}

void SavedViewsDock::removeSavedView()
{
    CALL_STACK_SCOPE("SavedViewsDock::removeSavedView");
    const QString name = currentViewName();
    if (name.isEmpty())
        return;
    if (QtOptionalMessageBox::question(nullptr, QStringLiteral("SAVED_VIEWS_REMOVE"), tr("Atenção:"),
                                       tr("Deseja realmente remover a visão salva '%1'?\n").arg(name),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        m_manager->removeSavedView(name);
}

void SavedViewsDock::editSavedViewProperties()
{
    CALL_STACK_SCOPE("SavedViewsDock::editSavedViewProperties");
    const QString name = currentViewName();
    if (name.isEmpty())
        return;
    SavedViewsDlg dialog(name, m_manager, true, nullptr);
    dialog.exec();
}

void SavedViewsDock::copySavedView()
{
    CALL_STACK_SCOPE("SavedViewsDock::copySavedView");
    const QString name = currentViewName();
    if (!name.isEmpty())
        m_manager->copySavedView(name);
}

void SavedViewsDock::editGroups()
{
    CALL_STACK_SCOPE("SavedViewsDock::editGroups");
    SavedViewsGroupDlg dialog(m_manager, this);
    dialog.exec();
}

void SavedViewsDock::filterVisibleViews()
{
    CALL_STACK_SCOPE("SavedViewsDock::filterVisibleViews");
    if (!m_model)
        return;
    QList<QtCheckListItem> items;
    const QString label = defaultGroupLabel();
    // The default label is offered first, so that views without a group can be hidden as well; it
    // does not come from the manager's group list.
    items.append(QtCheckListDlg::makeItem(label, true, m_visibleGroups.contains(label) ? Qt::Checked : Qt::Unchecked));
    for (const QString &group : m_manager->groupList())
        items.append(
            QtCheckListDlg::makeItem(group, true, m_visibleGroups.contains(group) ? Qt::Checked : Qt::Unchecked));
    QtCheckListDlg dialog(tr("Grupos"), items, false, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList checked = QtCheckListDlg::checkedTexts(dialog.items(), QtCheckListChecked);
    const QSet<QString> chosen(checked.begin(), checked.end());
    // Leaving on an unchanged choice keeps the current item and the properties panel, both of
    // which a rebuild would lose.
    if (chosen == m_visibleGroups)
        return;
    m_visibleGroups = chosen;
    fillTree();
    updateActions();
    propertiesTed->clear();
}

// The label may carry a '*', while the record holds the plain name used for sorting. A view whose
// group is filtered out gets no item. Making the new item current also fills the properties panel
// through selectedViewChanged().
void SavedViewsDock::viewAdded(const QString &viewName, const SavedViewsData &data)
{
    CALL_STACK_SCOPE("SavedViewsDock::viewAdded");
    if (!m_model)
        return;
    const QString label = data.group.isEmpty() ? defaultGroupLabel() : data.group;
    if (!m_visibleGroups.contains(label))
        return;
    QStandardItem *parent = parentFor(data.group);
    QStandardItem *item = makeItem(viewName, false);
    if (data.modified)
        item->setForeground(QBrush(Qt::red));
    const bool topLevel = parent == m_model->invisibleRootItem();
    // At the top level the search starts below the groups; inside a group it starts at 0. With two
    // groups above the views A and C, adding B starts at row 2, passes A and stops at C, so B goes
    // in at row 3.
    int row = topLevel ? int(m_groupItems.size()) : 0;
    for (; row < parent->rowCount(); ++row) {
        if (!(savedViewName(parent->child(row)) < data.name))
            break;
    }
    parent->insertRow(row, item);
    savedTree->setCurrentIndex(item->index());
}

void SavedViewsDock::viewChanged(const QString &oldViewName, const QString &oldViewGroup, const SavedViewsData &data)
{
    CALL_STACK_SCOPE("SavedViewsDock::viewChanged");
    const QStandardItem *current = currentItem();
    const bool isCurrent = current && savedViewName(current) == oldViewName;
    // A new name or group can change both parent and sorted position, so the item is removed and
    // inserted again. Other changes leave the tree alone and refresh the panel only if the view is
    // current.
    if (data.name != oldViewName || data.group != oldViewGroup) {
        const QString text = data.name
                             + (current && current->text().endsWith(QLatin1Char('*')) ? QStringLiteral("*") : QString());
        viewRemoved(oldViewName, oldViewGroup);
        viewAdded(text, data);
    } else if (isCurrent) {
        selectedViewChanged(savedTree->currentIndex(), QModelIndex());
    }
}

void SavedViewsDock::viewRemoved(const QString &name, const QString &group)
{
    CALL_STACK_SCOPE("SavedViewsDock::viewRemoved");
    if (!m_model)
        return;
    QStandardItem *parent = group.isEmpty() ? m_model->invisibleRootItem() : m_groupItems.value(group);
    // A view of a group without an item was listed at the top level.
    if (!parent)
        parent = m_model->invisibleRootItem();
    const bool topLevel = parent == m_model->invisibleRootItem();
    // Starting below the groups keeps a group with the same name as the view from being removed,
    // along with its children, in its place.
    for (int row = topLevel ? int(m_groupItems.size()) : 0; row < parent->rowCount(); ++row) {
        if (savedViewName(parent->child(row)) == name) {
            parent->removeRow(row);
            return;
        }
    }
}

void SavedViewsDock::savedViewChanged(const QString &displayName)
{
    CALL_STACK_SCOPE("SavedViewsDock::savedViewChanged");
    if (!m_model)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        // The whole text is compared, so an item already marked does not get a second '*'. The
        // role test leaves a group of the same name unmarked.
        if (item->text() == displayName && !item->data(savedViewsGroupRole).toBool())
            item->setText(displayName + QLatin1Char('*'));
    }
}

void SavedViewsDock::restoreSavedName(const QString &displayName)
{
    CALL_STACK_SCOPE("SavedViewsDock::restoreSavedName");
    if (!m_model)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        if (item->text() == displayName + QLatin1Char('*') && !item->data(savedViewsGroupRole).toBool())
            item->setText(displayName);
    }
}

void SavedViewsDock::groupAdded(const QString &groupName)
{
    CALL_STACK_SCOPE("SavedViewsDock::groupAdded");
    if (!m_model)
        return;
    // The filter also holds the default label, so it has one entry more than the groups when
    // nothing is hidden. With three groups all shown it has 4; a fourth group makes the manager's
    // list 4 as well, and it is listed without asking. Had one been hidden, 3 against 4 would
    // raise the question.
    if (m_manager->groupList().size() != m_visibleGroups.size()
        && QMessageBox::question(this, tr("Aviso"),
                                 tr("O novo grupo não está presente no filtro.\nDeseja listar o grupo %1 também?")
                                     .arg(groupName),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes)
        return;
    m_visibleGroups.insert(groupName);
    if (m_groupItems.contains(groupName))
        return;
    QStandardItem *item = makeItem(groupName, true);
    // Only the group rows are searched, since the map's size marks their end. The map must gain
    // the new group after the search, otherwise the loop would run one row into the views.
    int row = 0;
    for (; row < m_groupItems.size(); ++row) {
        if (!(savedViewName(m_model->item(row)) < groupName))
            break;
    }
    m_groupItems.insert(groupName, item);
    m_model->insertRow(row, item);
}

// Moves the views of the group to the top level before its item goes, because removing the item
// would delete its children with it. A group that is filtered out has no item, so nothing is done
// for it.
void SavedViewsDock::groupRemoved(const QString &groupName)
{
    CALL_STACK_SCOPE("SavedViewsDock::groupRemoved");
    QStandardItem *group = m_groupItems.value(groupName);
    if (!m_model || !group)
        return;
    while (group->rowCount() > 0) {
        // The text is saved with its '*' so the mark survives the move. The record is read after
        // the group is cleared, so that viewAdded() sees the view as ungrouped, and it gets a new
        // item only if the default label is in the filter.
        const QString text = group->child(0)->text();
        const QString name = savedViewName(group->child(0));
        m_manager->clearSavedViewGroup(name);
        const SavedViewsData data = m_manager->savedViews().value(name);
        group->removeRow(0);
        viewAdded(text, data);
    }
    // The entry stays in the map until the views have moved, since viewAdded() uses the map's size
    // to skip the group rows and this group's row is still there.
    m_groupItems.remove(groupName);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // The row is found by pointer and not by text, so a view with the same label cannot be
        // taken for the group.
        if (m_model->item(row) == group) {
            m_model->removeRow(row);
            break;
        }
    }
}
