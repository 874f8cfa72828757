/*
 * Shows a modal list of checkable items with a check-all box, and returns them with the user's
 * choices. The constructor copies the items, sorts the copy if asked, and hands it to a
 * QtCheckTreeModel that the view displays. The model and the check-all box keep each other up to
 * date: a click on the box goes to checkAll, and a data change comes back through
 * updateCheckState. getItems wraps the whole exchange in one call, while makeItem, makeItems and
 * checkedTexts convert between plain strings and items.
 */
#include "qtCheckListDlg.h"

#include "qtCheckTreeModel.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPalette>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

void Ui::QtCheckListDlg::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("QtCheckListDlg"));
    dialog->resize(214, 232);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    verticalLayout_2 = new QVBoxLayout(groupBox);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    verticalLayout_2->setContentsMargins(9, 9, 9, 9);
    treeView = new QTreeView(groupBox);
    treeView->setObjectName(QStringLiteral("treeView"));
    // A transparent view through its palette: a style sheet on the view makes the style draw
    // the check indicators as filled squares without their mark.
    QPalette transparent = treeView->palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    treeView->setPalette(transparent);
    treeView->setFrameShape(QFrame::NoFrame);
    treeView->setFrameShadow(QFrame::Plain);
    treeView->setLineWidth(0);
    treeView->setRootIsDecorated(false);
    treeView->setUniformRowHeights(true);
    treeView->setItemsExpandable(true);
    treeView->setHeaderHidden(true);
    treeView->setExpandsOnDoubleClick(false);
    verticalLayout_2->addWidget(treeView);
    verticalLayout->addWidget(groupBox);
    checkAllCb = new QtTriCheckBox(dialog);
    checkAllCb->setObjectName(QStringLiteral("checkAllCb"));
    verticalLayout->addWidget(checkAllCb);
    // Made without a parent; addLayout below gives it one.
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(dialog);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    horizontalLayout->addWidget(okBtn);
    cancelBtn = new QPushButton(dialog);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    horizontalLayout->addWidget(cancelBtn);
    verticalLayout->addLayout(horizontalLayout);
    // Comes last because it writes to the group box, the check box and the buttons, which must
    // exist by then.
    retranslateUi(dialog);
}

void Ui::QtCheckListDlg::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("QtCheckListDlg", "Dialog"));
    groupBox->setTitle(QCoreApplication::translate("QtCheckListDlg", "Selecionar:"));
    checkAllCb->setText(QCoreApplication::translate("QtCheckListDlg", "Selecionar / Deselecionar todos"));
    okBtn->setText(QCoreApplication::translate("QtCheckListDlg", "Ok"));
    cancelBtn->setText(QCoreApplication::translate("QtCheckListDlg", "Cancelar"));
}

QtCheckListDlg::QtCheckListDlg(const QString &title, const QList<QtCheckListItem> &items, bool sort,
                               QWidget *parent)
    : QDialog(parent)
    , m_model(nullptr)
{
    // The caller's list stays as it is. The stable sort keeps items with equal texts in the order
    // the caller gave them.
    QList<QtCheckListItem> sorted = items;
    if (sort) {
        std::stable_sort(sorted.begin(), sorted.end(), [](const QtCheckListItem &a, const QtCheckListItem &b) {
            return itemText(a) < itemText(b);
        });
    }
    setupUi(this);
    setWindowTitle(title);
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The model gets no parent here, and the view does not own it, so the destructor deletes it.
    m_model = new QtCheckTreeModel(sorted, 1);
    treeView->setModel(m_model);
    treeView->setItemDelegate(new QtCheckTreeEditorEvent(treeView));
    // With nothing to choose, Ok is disabled. The check-all box appears only from two items on,
    // since for a single one it would merely repeat that item's own box.
    if (sorted.isEmpty()) {
        checkAllCb->hide();
        okBtn->setEnabled(false);
    } else if (sorted.size() == 1) {
        checkAllCb->hide();
        updateCheckState();
    } else {
        // clicked is emitted for the user's clicks but not by setCheckState, so updateCheckState
        // can set the box without setting off checkAll again.
        connect(checkAllCb, &QCheckBox::clicked, m_model, &QtCheckTreeModel::checkAll);
        connect(m_model, &QAbstractItemModel::dataChanged, this, &QtCheckListDlg::updateCheckState);
        updateCheckState();
    }
}

QtCheckListDlg::~QtCheckListDlg()
{
    // The view must let go of the model before it goes.
    treeView->setModel(nullptr);
    delete m_model;
}

// Derives the check-all state by counting. With 3 enabled items, none checked gives unchecked, 2
// checked give partial and 3 give checked.
void QtCheckListDlg::updateCheckState()
{
    const QList<QtCheckListItem> all = m_model->getItems(0, true);
    int enabled = 0;
    int checked = 0;
    for (const QtCheckListItem &item : all) {
        if (itemMatches(item, QtCheckListEnabled))
            ++enabled;
        if (itemMatches(item, QtCheckListChecked))
            ++checked;
    }
    Qt::CheckState state = Qt::Unchecked;
    if (checked > 0)
        state = checked == enabled ? Qt::Checked : Qt::PartiallyChecked;
    checkAllCb->setCheckState(state);
}

QList<QtCheckListItem> QtCheckListDlg::items() const
{
    return m_model->getItems(0, false);
}

// On Ok the list comes back in the dialog's order, sorted if sort was set. On any other way out
// the caller gets its own list, unchanged and in its original order.
QList<QtCheckListItem> QtCheckListDlg::getItems(const QString &title, const QList<QtCheckListItem> &items,
                                                bool sort, QWidget *parent)
{
    QtCheckListDlg dialog(title, items, sort, parent);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.items();
    return items;
}

// Builds an item of one column. The flags are set as a whole, so the item is checkable even when
// disabled: it then shows its state but the user cannot change it. checkState takes the
// Qt::CheckState numbers, 0, 1 or 2.
QtCheckListItem QtCheckListDlg::makeItem(const QString &text, bool enabled, int checkState)
{
    QtCheckListItem item;
    item.append(QtCheckListColumn());
    setItemText(item, text);
    Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
    if (enabled)
        flags |= Qt::ItemIsEnabled;
    setColumnFlags(item, flags);
    setItemCheckState(item, checkState);
    return item;
}

QList<QtCheckListItem> QtCheckListDlg::makeItems(const QStringList &texts, bool enabled, int checkState)
{
    QList<QtCheckListItem> items;
    for (const QString &text : texts)
        items.append(makeItem(text, enabled, checkState));
    return items;
}

// The filter decides which texts are returned, not the name: with 0 every item's text comes back,
// checked or not.
QStringList QtCheckListDlg::checkedTexts(const QList<QtCheckListItem> &items, int filter)
{
    QStringList texts;
    for (const QtCheckListItem &item : filterItems(items, filter))
        texts.append(itemText(item));
    return texts;
}
