/*
 * Lets the user choose a template from four tabbed lists, filter them by location and delete
 * entries. Each tab has its own model behind a sorting proxy, and the models, proxies and views
 * sit in parallel lists indexed by tab. The views deal in proxy indexes, which must be mapped
 * before a model is asked about a row. selectCurrentTemplate() restores a valid choice after a tab
 * change, a filter change, a deselection or a deletion, and keeps the description and the Ok
 * button in step. selectDisplayTemplate() wraps the whole exchange in one call.
 */
#include "openTemplateDialog.h"

#include "callStack.h"
#include "closeButtonDelegate.h"
#include "qtTemplateListWidget.h"
#include "templateListModel.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QMessageBox>
#include <QSortFilterProxyModel>

namespace {
bool openTemplateAskDelete(QWidget *parent, const QString &title, const QString &text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

// Shared by every dialog in the process, not held per instance. It is never null, so
// deleteItemAt() calls it without a test.
OpenTemplateDialog::DeleteQuestion openTemplateDeleteQuestion = &openTemplateAskDelete;
}

OpenTemplateDialog::OpenTemplateDialog(PdmfmFileManager *fileManager, const QString &fileKind, int allowedLocations,
                                       QWidget *parent)
    : QDialog(parent)
{
    CALL_STACK_SCOPE("OpenTemplateDialog::OpenTemplateDialog");
    setupUi(this);
    // allowedLocations is a bit mask: 5 offers "Projeto" (1) and "Sistema" (4) but not "Usuário"
    // (2). The bit is stored as item data, where comboCurrentChanged() reads it back.
    if (allowedLocations & 1)
        filterCb->addItem(tr("Projeto"), 1);
    if (allowedLocations & 2)
        filterCb->addItem(tr("Usuário"), 2);
    if (allowedLocations & 4)
        filterCb->addItem(tr("Sistema"), 4);

    tabWidget->clear();
    // clear() takes the pages out of the tab widget without deleting them, so the form's
    // placeholder page has to be deleted by hand.
    delete tab;
    tab = nullptr;
    const QStringList titles = {tr("Todos"), tr("Geoquímica"), tr("Petrofísica"), tr("Estratigrafia")};
    // The loop index serves both as the tab position and as the group given to readTemplates(), so
    // the order of the titles matters.
    for (int group = 0; group < titles.size(); ++group) {
        // Each view needs its own delegate, since the first-row setting below applies to the first
        // tab alone. A view does not own its delegate; the dialog does, as parent.
        auto *delegate = new CloseButtonDelegate(this);
        auto *list = new QtTemplateListWidget(tabWidget);
        tabWidget->addTab(list, titles.at(group));
        QListView *view = list->listView;
        view->setItemDelegate(delegate);
        // The delete button shows under the mouse only.
        view->setMouseTracking(true);
        view->viewport()->setAttribute(Qt::WA_Hover);
        auto *model = new TemplateListModel(this, fileManager);
        model->readTemplates(fileKind, allowedLocations, group);
        auto *proxy = new QSortFilterProxyModel(this);
        proxy->setSourceModel(model);
        proxy->setSortRole(TemplateListModel::SortRole);
        proxy->sort(0, Qt::AscendingOrder);
        view->setModel(proxy);
        connect(view, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
        // The selection model is created by setModel(), so these connections must come after it;
        // made earlier, they would be tied to an object the view no longer uses.
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &OpenTemplateDialog::listCurrentChanged);
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &OpenTemplateDialog::listSelectionChanged);
        connect(delegate, &CloseButtonDelegate::closeButtonClicked, this, &OpenTemplateDialog::deleteItemAt);
        // The three lists grow together, so one tab index finds the matching model, proxy and
        // view.
        models.append(model);
        proxies.append(proxy);
        views.append(view);
        // The default entry sorts first on the first tab and can never be deleted.
        if (group == 0)
            delegate->setCloseOnFirstRow(false);
    }

    // The form's size is smaller than the lists ask for (three templates across, two rows).
    resize(size().expandedTo(sizeHint()));
    descriptionEdit->setReadOnly(true);
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the combo box is filled, so adding the items does not trigger the filter.
    connect(filterCb, qOverload<int>(&QComboBox::currentIndexChanged), this, &OpenTemplateDialog::comboCurrentChanged);
    // Sets the first selection and the state of the Ok button; the tabs must already exist.
    selectCurrentTemplate();
    connect(tabWidget, &QTabWidget::currentChanged, this, &OpenTemplateDialog::tabChanged);
}

OpenTemplateDialog::~OpenTemplateDialog()
{
    CALL_STACK_SCOPE("OpenTemplateDialog::~OpenTemplateDialog");
}

// A null question restores the standard message box. The change affects all dialogs, including
// those already open.
void OpenTemplateDialog::setDeleteQuestion(DeleteQuestion question)
{
    CALL_STACK_SCOPE("OpenTemplateDialog::setDeleteQuestion");
    openTemplateDeleteQuestion = question ? question : &openTemplateAskDelete;
}

// Returns null for an index out of range, such as the -1 that a tab widget without pages reports.
QListView *OpenTemplateDialog::listView(int tabIndex) const
{
    CALL_STACK_SCOPE("OpenTemplateDialog::listView");
    return tabIndex >= 0 && tabIndex < views.size() ? views.at(tabIndex) : nullptr;
}

TemplateListModel *OpenTemplateDialog::model(int tabIndex) const
{
    CALL_STACK_SCOPE("OpenTemplateDialog::model");
    return tabIndex >= 0 && tabIndex < models.size() ? models.at(tabIndex) : nullptr;
}

QSortFilterProxyModel *OpenTemplateDialog::proxy(int tabIndex) const
{
    CALL_STACK_SCOPE("OpenTemplateDialog::proxy");
    return tabIndex >= 0 && tabIndex < proxies.size() ? proxies.at(tabIndex) : nullptr;
}

// Reads the path through the proxy from the visible tab. With no current entry the result is an
// empty string.
QString OpenTemplateDialog::currentTemplatePath() const
{
    CALL_STACK_SCOPE("OpenTemplateDialog::currentTemplatePath");
    QListView *view = listView(tabWidget->currentIndex());
    return view ? view->currentIndex().data(TemplateListModel::FilePathRole).toString() : QString();
}

// Runs the dialog modally and returns the chosen path, or an empty string on cancel. The optional
// accepted flag tells a cancel apart from an accepted dialog that yields no path.
QString OpenTemplateDialog::selectDisplayTemplate(PdmfmFileManager *fileManager, const QString &fileKind,
                                                  int allowedLocations, QWidget *parent, bool *accepted)
{
    CALL_STACK_SCOPE("OpenTemplateDialog::selectDisplayTemplate");
    // A page being made is not shown yet: the dialog centres on the window the user sees.
    QWidget *window = parent ? parent->window() : nullptr;
    if (!window || !window->isVisible())
        window = QApplication::activeWindow();
    OpenTemplateDialog dialog(fileManager, fileKind, allowedLocations, window);
    if (window) {
        // The size must be settled before the move, because centring uses half of the dialog's own
        // rectangle.
        dialog.adjustSize();
        dialog.move(window->frameGeometry().center() - dialog.rect().center());
    }
    const bool chosen = dialog.exec() == QDialog::Accepted;
    if (accepted)
        *accepted = chosen;
    return chosen ? dialog.currentTemplatePath() : QString();
}

// Selects in the visible tab the row number last current, falling back to the first row. Coming
// from row 3 to a list of two entries, index(3, 0) is invalid and row 0 is taken; an empty list
// leaves no index, so the description is cleared and Ok is disabled.
void OpenTemplateDialog::selectCurrentTemplate()
{
    CALL_STACK_SCOPE("OpenTemplateDialog::selectCurrentTemplate");
    const int current = tabWidget->currentIndex();
    QSortFilterProxyModel *model = proxy(current);
    QListView *view = listView(current);
    QModelIndex index;
    if (model) {
        // Only the row and column are reused: the stored index may belong to another tab's proxy
        // and would mean nothing in this one.
        index = model->index(currentIndex.row(), currentIndex.column());
        if (!index.isValid())
            index = model->index(0, 0);
    }
    currentIndex = index;
    if (index.isValid() && view) {
        view->setCurrentIndex(index);
        // A list whose current item is already this one says nothing: show its description here.
        descriptionEdit->setPlainText(index.data(TemplateListModel::DescriptionRole).toString());
        okBtn->setEnabled(true);
    } else {
        descriptionEdit->clear();
        okBtn->setEnabled(false);
    }
}

void OpenTemplateDialog::listCurrentChanged(const QModelIndex &current, const QModelIndex &)
{
    CALL_STACK_SCOPE("OpenTemplateDialog::listCurrentChanged");
    currentIndex = current;
    descriptionEdit->setPlainText(current.isValid() ? current.data(TemplateListModel::DescriptionRole).toString()
                                                    : QString());
}

void OpenTemplateDialog::listSelectionChanged(const QItemSelection &selected, const QItemSelection &)
{
    CALL_STACK_SCOPE("OpenTemplateDialog::listSelectionChanged");
    // The argument holds just the newly selected items, so an empty one means that something was
    // deselected. A choice is then put back so that Ok still has an entry to act on.
    if (selected.indexes().isEmpty())
        selectCurrentTemplate();
}

void OpenTemplateDialog::tabChanged(int)
{
    CALL_STACK_SCOPE("OpenTemplateDialog::tabChanged");
    selectCurrentTemplate();
}

void OpenTemplateDialog::comboCurrentChanged(int index)
{
    CALL_STACK_SCOPE("OpenTemplateDialog::comboCurrentChanged");
    const int location = filterCb->itemData(index, Qt::UserRole).toInt();
    // Every tab's model gets the filter, not just the visible one, so changing tabs later needs no
    // further filtering.
    for (TemplateListModel *model : std::as_const(models))
        model->setLocationFilter(location);
    selectCurrentTemplate();
}

void OpenTemplateDialog::deleteItemAt(const QModelIndex &index)
{
    CALL_STACK_SCOPE("OpenTemplateDialog::deleteItemAt");
    const int current = tabWidget->currentIndex();
    QSortFilterProxyModel *currentProxy = proxy(current);
    TemplateListModel *currentModel = model(current);
    // An index from any other model, such as another tab's proxy, is ignored, because
    // mapToSource() accepts only indexes of its own proxy.
    if (!currentProxy || !currentModel || index.model() != currentProxy)
        return;
    const QModelIndex source = currentProxy->mapToSource(index);
    const QString name = source.data(TemplateListModel::NameRole).toString();
    if (!openTemplateDeleteQuestion(this, tr("Excluir template"),
                                    tr("Tem certeza que deseja excluir o template '%1'?").arg(name)))
        return;
    // The tag must be read before the removal, since afterwards the row is gone or stands for
    // another template.
    const QString fileTag = currentModel->templateFileTag(source.row());
    if (fileTag.isEmpty() || !currentModel->removeTemplate(source.row()))
        return;
    selectCurrentTemplate();
    // The same file can be listed in other tabs too. Their rows are found by tag, as row numbers
    // differ between models.
    for (TemplateListModel *other : std::as_const(models)) {
        if (other == currentModel)
            continue;
        const int row = other->indexOfTemplateFile(fileTag);
        if (row >= 0)
            other->dropTemplate(row);
    }
}
