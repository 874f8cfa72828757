/*
 * Lets the user pick one mapping name from a sorted list and returns it through a string pointer
 * given by the caller. A click, or the preselection of the first row, stores the name in
 * m_current. OK or a double click copies it to the result and accepts; Cancel clears the result
 * and rejects.
 */
#include "lithologyMappingsListDlg.h"

#include "callStack.h"
#include "lithologyManager.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

// A null manager gives an empty list, so the dialog still opens, with OK disabled.
LithologyMappingsListDlg::LithologyMappingsListDlg(QString *result, LithologyManager *manager, QWidget *parent)
    : LithologyMappingsListDlg(result, manager ? manager->mappingNames() : QStringList(), parent)
{
}

LithologyMappingsListDlg::LithologyMappingsListDlg(QString *result, const QStringList &names, QWidget *parent)
    : QDialog(parent), m_result(result), m_model(new QStringListModel(this))
{
    CALL_STACK_SCOPE("LithologyMappingsListDlg::LithologyMappingsListDlg");
    setObjectName(QStringLiteral("LithologyMappingsListDlg"));
    resize(218, 300);
    setWindowTitle(tr("Mapeamentos de Litologias"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *box = new QGroupBox(tr("Mapeamentos disponíveis:"), this);
    box->setObjectName(QStringLiteral("groupBox"));
    auto *inner = new QVBoxLayout(box);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    m_list = new QListView(box);
    m_list->setObjectName(QStringLiteral("listView"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    inner->addWidget(m_list);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    outer->addWidget(box);
    outer->addWidget(m_buttons);

    QStringList sorted = names;
    // The default order is case sensitive: "Zeta" comes before "alfa".
    sorted.sort();
    m_model->setStringList(sorted);
    m_list->setModel(m_model);
    // Must come before the first row is selected below, which enables the button through
    // selectionChanged. An empty list leaves it disabled.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    connect(m_list, &QListView::clicked, this, &LithologyMappingsListDlg::itemSelected);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &LithologyMappingsListDlg::okBtn);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &LithologyMappingsListDlg::cancelBtn);
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        itemSelected(index);
        okBtn();
    });
    // The view has a selection model only once setModel has run, so this connection cannot move
    // above it.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LithologyMappingsListDlg::selectionChanged);
    if (m_model->rowCount() > 0) {
        const QModelIndex first = m_model->index(0, 0);
        m_list->setCurrentIndex(first);
        // Setting the current index does not emit clicked, so the name is stored by hand;
        // otherwise an immediate OK would return an empty name.
        itemSelected(first);
    }
}

void LithologyMappingsListDlg::okBtn()
{
    if (m_result)
        *m_result = m_current;
    accept();
}

void LithologyMappingsListDlg::cancelBtn()
{
    if (m_result)
        m_result->clear();
    reject();
}

void LithologyMappingsListDlg::itemSelected(const QModelIndex &index)
{
    m_current = index.data(Qt::DisplayRole).toString();
}

void LithologyMappingsListDlg::selectionChanged(const QItemSelection &selected)
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!selected.isEmpty());
}
