/*
 * Fills two tables, one of marker types and one of layer types, in which the user ticks whether a
 * type is drawn over the wells and between them. Nothing is stored here: a tick that changes makes
 * its table emit cellChanged, which filterWasChanged turns into filterChanged, and the slider is
 * reported through transparencyChanged. Clicks and the two hover buttons both work by setting an
 * item's check state, so they share that one reporting path. The slots find the table through
 * sender(), so they depend on being called by its signals.
 */
#include "pdmvConfigLayerDrawing.h"

#include "callStack.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "qtTreeTableView.h"
#include "ui_pdmvConfigLayerDrawing.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QToolButton>

#include <algorithm>

PdmvConfigLayerDrawing::PdmvConfigLayerDrawing(PdmLayerManager *layerManager, const QStringList *layerOverTypes,
                                               const QStringList *layerBetweenTypes,
                                               const QStringList *markerOverTypes,
                                               const QStringList *markerBetweenTypes, int transparency,
                                               QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(new Ui_PdmvConfigLayerDrawing)
{
    // The order matters: the tables are filled before their signals are connected, so the initial
    // ticks are not reported as user changes. The lists of ticked types are only read here, and a
    // null layerManager leaves both tables without rows.
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::PdmvConfigLayerDrawing");
    m_ui->setupUi(this);
    PdmMarkerManager *markers = layerManager ? layerManager->markerManager() : nullptr;
    fillTypeTable(m_ui->markerTable, markers ? markers->allTypes() : QStringList(), markerOverTypes,
                  markerBetweenTypes);
    fillTypeTable(m_ui->layerTable, layerManager ? layerManager->allTypes() : QStringList(), layerOverTypes,
                  layerBetweenTypes);
    // Both tables get the wider of the two name columns so that their tick columns line up. The
    // widths are meaningful only now, because fillTypeTable has already sized the columns to their
    // contents.
    const int width = std::max(m_ui->markerTable->columnWidth(0), m_ui->layerTable->columnWidth(0));
    m_ui->markerTable->setColumnWidth(0, width);
    m_ui->layerTable->setColumnWidth(0, width);
    for (QTableWidget *table : {m_ui->markerTable, m_ui->layerTable}) {
        connect(table, &QTableWidget::cellChanged, this, &PdmvConfigLayerDrawing::filterWasChanged);
        connect(table, &QTableWidget::cellClicked, this, &PdmvConfigLayerDrawing::cellWasClicked);
    }
    // The slider runs opposite to the transparency: a transparency of 55 puts it at 200, and
    // transparencySliderChanged turns 200 back into 55. Values outside 0 to 255 are clamped first.
    // It is set before the connection so that opening the dialog emits nothing.
    m_ui->transparencySlider->setValue(255 - qBound(0, transparency, 255));
    connect(m_ui->transparencySlider, &QSlider::valueChanged, this,
            &PdmvConfigLayerDrawing::transparencySliderChanged);
    createRowButtons(m_ui->markerTable, &m_markerCheckButton, &m_markerClearButton);
    createRowButtons(m_ui->layerTable, &m_layerCheckButton, &m_layerClearButton);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::accept);
}

PdmvConfigLayerDrawing::~PdmvConfigLayerDrawing()
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::~PdmvConfigLayerDrawing");
}

QTableWidget *PdmvConfigLayerDrawing::markerTable() const
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::markerTable");
    return m_ui->markerTable;
}

QTableWidget *PdmvConfigLayerDrawing::layerTable() const
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::layerTable");
    return m_ui->layerTable;
}

// The list is taken by value because it is sorted here, leaving the caller's order alone. A null
// list of ticked types counts as empty, so that whole column starts unticked. Column 0 is later
// read back as the type's identity, so its text must remain the exact type name.
void PdmvConfigLayerDrawing::fillTypeTable(QTableWidget *table, QStringList types, const QStringList *overTypes,
                                           const QStringList *betweenTypes)
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::fillTypeTable");
    table->setColumnCount(4);
    table->setRowCount(int(types.size()));
    table->horizontalHeader()->setStretchLastSection(true);
    std::sort(types.begin(), types.end());
    table->setHorizontalHeaderLabels({tr("Tipo"), tr("Visível\nsobre\npoços?"), tr("Visível\nentre\npoços?"),
                                      QString()});
    const Qt::ItemFlags tick = Qt::ItemIsEnabled;
    for (int row = 0; row < types.size(); ++row) {
        const QString &type = types.at(row);
        auto *name = new QTableWidgetItem(type);
        name->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, 0, name);
        const QStringList *lists[2] = {overTypes, betweenTypes};
        for (int c = 0; c < 2; ++c) {
            // Not user-checkable: a click toggles the tick through cellWasClicked only.
            auto *item = new QTableWidgetItem;
            item->setFlags(tick);
            item->setCheckState(lists[c] && lists[c]->contains(type, Qt::CaseSensitive) ? Qt::Checked
                                                                                          : Qt::Unchecked);
            table->setItem(row, c + 1, item);
        }
        // Column 3 stays empty but still needs an item: cellWasEntered takes the rectangle for the
        // hover buttons from it and does nothing without one.
        auto *last = new QTableWidgetItem;
        last->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, 3, last);
    }
    // The view does not take ownership of a delegate, so the table is made its parent to have it
    // deleted with the table.
    for (int col = 1; col <= 2; ++col)
        table->setItemDelegateForColumn(col, new QtCenteredCheckBoxItemDelegate(table));
    table->verticalHeader()->hide();
    table->setAlternatingRowColors(true);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setSelectionMode(QAbstractItemView::NoSelection);
}

// Gives the table one hidden pair of buttons that cellWasEntered moves to the hovered row, instead
// of a pair per row. The results go out through the two pointers, which must not be null.
void PdmvConfigLayerDrawing::createRowButtons(QTableWidget *table, QToolButton **checkButton,
                                              QToolButton **clearButton)
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::createRowButtons");
    const QPixmap check(QStringLiteral(":/Pdmv/globals/images/selectAll.png"));
    const QPixmap clear(QStringLiteral(":/Pdmv/globals/images/clearAll.png"));
    *checkButton = new QToolButton(table);
    (*checkButton)->setIcon(QIcon(check));
    *clearButton = new QToolButton(table);
    (*clearButton)->setIcon(QIcon(clear));
    m_buttonWidth = std::min(check.width(), clear.width());
    (*checkButton)->hide();
    (*clearButton)->hide();
    connect(*checkButton, &QToolButton::clicked, this, &PdmvConfigLayerDrawing::checkBtnPressed);
    connect(*clearButton, &QToolButton::clicked, this, &PdmvConfigLayerDrawing::uncheckBtnPressed);
    // cellEntered and viewportEntered are emitted only while mouse tracking is on; without it the
    // buttons would not follow the pointer.
    table->setMouseTracking(true);
    connect(table, &QTableWidget::cellEntered, this, &PdmvConfigLayerDrawing::cellWasEntered);
    connect(table, &QTableWidget::viewportEntered, this, &PdmvConfigLayerDrawing::hideButtons);
}

void PdmvConfigLayerDrawing::filterWasChanged(int row, int col)
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::filterWasChanged");
    auto *table = qobject_cast<QTableWidget *>(sender());
    // Only the two tick columns are reported. The items are checked because cellChanged can also
    // come from a cell whose row is not fully filled.
    if (!table || (col != 1 && col != 2) || !table->item(row, 0) || !table->item(row, col))
        return;
    // The flags after the type name say whether it is a layer (false for a marker), whether the
    // tick is the "over" one (column 1) or the "between" one (column 2), and the new state.
    emit filterChanged(table->item(row, 0)->text(), table == m_ui->layerTable, col == 1,
                       table->item(row, col)->checkState() == Qt::Checked);
}

void PdmvConfigLayerDrawing::cellWasClicked(int row, int col)
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::cellWasClicked");
    auto *table = qobject_cast<QTableWidget *>(sender());
    QTableWidgetItem *item = table && (col == 1 || col == 2) ? table->item(row, col) : nullptr;
    if (item)
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// The buttons are hidden first on each new cell, so leaving column 3 for another column also
// removes them and forgets the row.
void PdmvConfigLayerDrawing::cellWasEntered(int row, int col)
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::cellWasEntered");
    hideButtons();
    auto *table = qobject_cast<QTableWidget *>(sender());
    if (col != 3 || !table || !table->item(row, 3))
        return;
    const bool marker = table == m_ui->markerTable;
    QToolButton *check = marker ? m_markerCheckButton : m_layerCheckButton;
    QToolButton *clear = marker ? m_markerClearButton : m_layerClearButton;
    // The buttons are children of the table; the item's rectangle is the viewport's.
    const QRect rect = table->visualItemRect(table->item(row, 3)).translated(0, table->horizontalHeader()->height());
    // The pair sits side by side with a one pixel gap: with a button width of 16 and a cell
    // starting at 300, the first begins at 300 and the second at 317.
    check->setGeometry(rect.left(), rect.top(), m_buttonWidth, rect.height());
    clear->setGeometry(rect.left() + m_buttonWidth + 1, rect.top(), m_buttonWidth, rect.height());
    check->show();
    clear->show();
    // A button click carries no row, so the row and table are remembered here for setRowTicks.
    m_hoveredRow = row;
    m_hoveredMarkerTable = marker;
}

void PdmvConfigLayerDrawing::hideButtons()
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::hideButtons");
    // This can run while some of the buttons do not exist yet, hence the null test. Resetting the
    // row to -1 makes setRowTicks do nothing until another row is entered.
    for (QToolButton *button : {m_markerCheckButton, m_markerClearButton, m_layerCheckButton, m_layerClearButton}) {
        if (button)
            button->hide();
    }
    m_hoveredRow = -1;
}

// Applies one state to both ticks of the hovered row. Each real change passes through cellChanged
// and filterWasChanged, so a row with one tick already set emits a single filterChanged.
void PdmvConfigLayerDrawing::setRowTicks(Qt::CheckState state)
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::setRowTicks");
    QTableWidget *table = m_hoveredMarkerTable ? m_ui->markerTable : m_ui->layerTable;
    for (int col = 1; col <= 2; ++col) {
        // Only a tick that changes reports a change.
        QTableWidgetItem *item = m_hoveredRow >= 0 ? table->item(m_hoveredRow, col) : nullptr;
        if (item && item->checkState() != state)
            item->setCheckState(state);
    }
}

void PdmvConfigLayerDrawing::checkBtnPressed()
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::checkBtnPressed");
    setRowTicks(Qt::Checked);
}

void PdmvConfigLayerDrawing::uncheckBtnPressed()
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::uncheckBtnPressed");
    setRowTicks(Qt::Unchecked);
}

void PdmvConfigLayerDrawing::transparencySliderChanged(int level)
{
    CALL_STACK_SCOPE("PdmvConfigLayerDrawing::transparencySliderChanged");
    emit transparencyChanged(255 - level);
}
