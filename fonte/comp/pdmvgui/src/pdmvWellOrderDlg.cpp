/*
 * Lets the user reorder a caller's list of wells by dragging rows or with the up and down buttons.
 * Each row carries the position its well had when the dialog was made, and the caller's list is
 * only read until Ok, which rebuilds it from those positions in the order now displayed.
 */
#include "pdmvWellOrderDlg.h"

#include "callStack.h"
#include "pdmWell.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// The row's place in the caller's list when the dialog was made.
constexpr int kPdmvWellOrderRole = Qt::UserRole + 1;

} // namespace

// Keeps the pointer, not a copy, so the caller's list must outlive the dialog; null gives an empty
// dialog.
PdmvWellOrderDlg::PdmvWellOrderDlg(QList<PdmSharedWell> *wells, QWidget *parent)
    : QDialog(parent)
    , m_wells(wells)
{
    CALL_STACK_SCOPE("PdmvWellOrderDlg::PdmvWellOrderDlg");
    setObjectName(QStringLiteral("PdmvWellOrderDlg"));
    resize(263, 330);
    setWindowTitle(tr("Ordem dos poços"));
    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    QLabel *label = new QLabel(tr("Escolha a ordem em que os poços devem ser apresentados."), this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    grid->addWidget(label, 0, 0, 1, 2);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("wellListWidget"));
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    grid->addWidget(m_list, 1, 0, 3, 1);
    m_up = new QPushButton(QIcon(QStringLiteral(":/Pdmv/globals/images/up.png")), QString(), this);
    m_up->setObjectName(QStringLiteral("upBtn"));
    grid->addWidget(m_up, 1, 1);
    m_down = new QPushButton(QIcon(QStringLiteral(":/Pdmv/globals/images/down.png")), QString(), this);
    m_down->setObjectName(QStringLiteral("downBtn"));
    grid->addWidget(m_down, 2, 1);
    grid->addItem(new QSpacerItem(20, 162, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
    // Ok is the default; Cancelar (or Escape) leaves the order as it was and opens no display.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setObjectName(QStringLiteral("okBtn"));
    m_ok->setDefault(true);
    buttons->addWidget(m_ok);
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
    if (m_wells) {
        for (int i = 0; i < m_wells->size(); ++i) {
            const PdmSharedWell &well = m_wells->at(i);
            // A null well still gets a row, with empty text: without it the rebuilt list would
            // come out shorter than the original and Ok would keep the old order.
            auto *row = new QListWidgetItem(well ? well->name() : QString(), m_list);
            row->setData(kPdmvWellOrderRole, i);
        }
    }
    // Must come after the buttons are created and named: it ties on_upBtn_clicked to the child
    // called "upBtn", and so on, so a renamed button would stop responding.
    QMetaObject::connectSlotsByName(this);
}

PdmvWellOrderDlg::~PdmvWellOrderDlg()
{
    CALL_STACK_SCOPE("PdmvWellOrderDlg::~PdmvWellOrderDlg");
}

void PdmvWellOrderDlg::moveCurrent(int step)
{
    CALL_STACK_SCOPE("PdmvWellOrderDlg::moveCurrent");
    const int row = m_list->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    // takeItem passes ownership here and insertItem gives it back. The target counts rows after
    // the removal: moving row 1 of 3 down leaves 2 rows, and inserting at 2 appends.
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(target, item);
    // Keeps the moved well current, so repeated clicks go on moving the same one.
    m_list->setCurrentRow(target);
}

void PdmvWellOrderDlg::on_upBtn_clicked()
{
    CALL_STACK_SCOPE("PdmvWellOrderDlg::on_upBtn_clicked");
    moveCurrent(-1);
}

void PdmvWellOrderDlg::on_downBtn_clicked()
{
    CALL_STACK_SCOPE("PdmvWellOrderDlg::on_downBtn_clicked");
    moveCurrent(1);
}

void PdmvWellOrderDlg::on_okBtn_clicked()
{
    CALL_STACK_SCOPE("PdmvWellOrderDlg::on_okBtn_clicked");
    if (m_wells) {
        const QList<PdmSharedWell> before = *m_wells;
        QList<PdmSharedWell> ordered;
        // Wells A, B, C displayed as C, A, B carry positions 2, 0, 1, so ordered becomes C, A, B.
        // Wells with equal names stay distinct.
        for (int r = 0; r < m_list->count(); ++r) {
            bool ok = false;
            const int from = m_list->item(r)->data(kPdmvWellOrderRole).toInt(&ok);
            if (ok && from >= 0 && from < before.size())
                ordered << before.at(from);
        }
        // Only a full permutation of the list replaces it.
        if (ordered.size() == before.size())
            *m_wells = ordered;
    }
    accept();
}
