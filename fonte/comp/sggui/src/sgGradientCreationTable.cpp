/*
 * Holds the colours of a gradient as a one-column table with a colour picker in each added row,
 * the row order being the colour order. The pickers are the only store: colours are read back from
 * them, and a change in one is passed on as the table's colorChanged.
 */
#include "sgGradientCreationTable.h"

#include <callStack.h>
#include <qtColorPicker.h>

#include <QHeaderView>

SgGradientCreationTable::SgGradientCreationTable(QWidget *parent) : QTableWidget(parent)
{
    CALL_STACK_SCOPE("SgGradientCreationTable::SgGradientCreationTable");
    setColumnCount(1);
    setHorizontalHeaderLabels({tr("Lista das cores do gradiente")});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setMinimumSize(300, 200);
}

SgGradientCreationTable::~SgGradientCreationTable()
{
    CALL_STACK_SCOPE("SgGradientCreationTable::~SgGradientCreationTable");
}

void SgGradientCreationTable::addColor(const QColor &color)
{
    CALL_STACK_SCOPE("SgGradientCreationTable::addColor");
    auto *picker = new QtColorPicker(nullptr, -1, true);
    picker->standardColors();
    picker->setAutoDefault(false);
    // An invalid colour leaves the picker on its own initial colour.
    if (color.isValid())
        picker->setCurrentColor(color);
    const int row = rowCount();
    insertRow(row);
    // The table takes ownership of the picker, so removing the row also deletes it.
    setCellWidget(row, 0, picker);
    // Connected after the initial colour is set, so adding a row does not report a colour change.
    connect(picker, &QtColorPicker::colorChanged, this, &SgGradientCreationTable::colorChanged);
}

void SgGradientCreationTable::removeColor(int row)
{
    CALL_STACK_SCOPE("SgGradientCreationTable::removeColor");
    if (rowCount() > 0 && row >= 0 && row < rowCount())
        removeRow(row);
}

QColor SgGradientCreationTable::color(int row) const
{
    CALL_STACK_SCOPE("SgGradientCreationTable::color");
    // A row out of range has no cell widget; the cast then yields null and the caller gets an
    // invalid QColor.
    const auto *picker = qobject_cast<QtColorPicker *>(cellWidget(row, 0));
    return picker ? picker->currentColor() : QColor();
}
