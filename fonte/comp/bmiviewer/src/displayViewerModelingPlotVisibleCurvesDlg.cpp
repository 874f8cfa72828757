/*
 * Lets the user choose which curves are visible, working on its own copy of a name-to-flag map.
 * The constructor fills one table row per map entry, clicks flip the check states in the table,
 * and OK writes the table back into the map before accepting. Cancel rejects and leaves the map as
 * it was passed in.
 */
#include "displayViewerModelingPlotVisibleCurvesDlg.h"

#include "qtTreeTableView.h"
#include "ui_displayViewerModelingPlotVisibleCurvesDlg.h"

#include <QHeaderView>
#include <QTableWidgetItem>

DisplayViewerModelingPlotVisibleCurvesDlg::DisplayViewerModelingPlotVisibleCurvesDlg(
    const QMap<QString, bool> &statusMap, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::DisplayViewerModelingPlotVisibleCurvesDlg>()),
      m_statusMap(statusMap)
{
    m_ui->setupUi(this);
    QTableWidget *table = m_ui->statusTable;
    table->clear();
    table->setColumnCount(2);
    table->setRowCount(m_statusMap.size());
    table->setHorizontalHeaderLabels({tr("Curva"), tr("Visível")});
    int row = 0;
    for (auto it = m_statusMap.cbegin(); it != m_statusMap.cend(); ++it, ++row) {
        // QMap iterates in key order, so the rows come out sorted by curve name. The table takes
        // ownership of the items.
        table->setItem(row, 0, new QTableWidgetItem(it.key()));
        auto *check = new QTableWidgetItem();
        check->setCheckState(it.value() ? Qt::Checked : Qt::Unchecked);
        // Only the dialog's click handling turns the box.
        check->setFlags(check->flags() & ~Qt::ItemIsUserCheckable);
        table->setItem(row, 1, check);
    }
    // A view does not own its delegates, so the table is made the parent to free this one.
    table->setItemDelegateForColumn(1, new QtCenteredCheckBoxItemDelegate(table));
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    connect(table, &QTableWidget::cellClicked, this, &DisplayViewerModelingPlotVisibleCurvesDlg::cellWasClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &DisplayViewerModelingPlotVisibleCurvesDlg::okRequested);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &DisplayViewerModelingPlotVisibleCurvesDlg::reject);
}

DisplayViewerModelingPlotVisibleCurvesDlg::~DisplayViewerModelingPlotVisibleCurvesDlg() = default;

void DisplayViewerModelingPlotVisibleCurvesDlg::cellWasClicked(int row, int column)
{
    // Column 0 holds the name; a click there toggles nothing.
    if (column <= 0)
        return;
    QTableWidgetItem *item = m_ui->statusTable->item(row, column);
    if (item)
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void DisplayViewerModelingPlotVisibleCurvesDlg::okRequested()
{
    QTableWidget *table = m_ui->statusTable;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *name = table->item(r, 0);
        const QTableWidgetItem *check = table->item(r, 1);
        // insert() overwrites the value stored under the same name. A row without a check item is
        // stored as false.
        if (name)
            m_statusMap.insert(name->text(), check && check->checkState() == Qt::Checked);
    }
    accept();
}
