/*
 * Presents a list of datums as a table of a single row: each datum is a column, headed by its
 * name, with its depth in the one editable cell. Views read through data and headerData; an edit
 * comes back through setData, which either stores the depth and announces it or leaves the list as
 * it was. The model edits its own copy of the rows, so a caller's list does not follow the
 * changes.
 */
#include "datumEditModel.h"

#include "callStack.h"
#include "qtNumberText.h"

#include <cmath>

DatumEditModel::DatumEditModel(const QList<DatumRow> &rows, QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(rows)
{
    CALL_STACK_SCOPE("DatumEditModel::DatumEditModel");
}

int DatumEditModel::rowCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("DatumEditModel::rowCount");
    // Cells have no children, so a valid parent counts zero; the root keeps its one row even when
    // the list is empty.
    return parent.isValid() ? 0 : 1;
}

int DatumEditModel::columnCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("DatumEditModel::columnCount");
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DatumEditModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("DatumEditModel::data");
    if (!index.isValid() || index.row() != 0 || index.column() < 0 || index.column() >= m_rows.size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    // The editor starts from the shown depth, not from an empty field.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const double depth = m_rows.at(index.column()).depth;
    // The marker for a missing depth must not reach the view as a number, so the cell is left
    // empty.
    if (depth == DatumRow::noDepth())
        return QVariant();
    return depth;
}

QVariant DatumEditModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CALL_STACK_SCOPE("DatumEditModel::headerData");
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return tr("Profundidade");
    if (section < 0 || section >= m_rows.size())
        return QVariant();
    return m_rows.at(section).name;
}

Qt::ItemFlags DatumEditModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DatumEditModel::flags");
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool DatumEditModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("DatumEditModel::setData");
    if (!index.isValid() || index.row() != 0 || index.column() < 0 || index.column() >= m_rows.size())
        return false;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    // Text that is empty once trimmed leaves this value in place, so typing only spaces clears the
    // depth.
    double depth = DatumRow::noDepth();
    // Numeric values skip the text reading; infinity and NaN are refused without emitting
    // depthRefused.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float
        || value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
        depth = value.toDouble();
        if (!std::isfinite(depth))
            return false;
    } else {
        // Only an emptied cell means no depth; a typo keeps the depth it had, and says so.
        const QString text = value.toString().trimmed();
        if (!text.isEmpty() && (!qtReadNumber(text, &depth) || !std::isfinite(depth))) {
            emit depthRefused(tr("O valor \"%1\" não é um número.").arg(text));
            return false;
        }
    }
    m_rows[index.column()].depth = depth;
    emit dataChanged(index, index);
    return true;
}

void DatumEditModel::setRows(const QList<DatumRow> &rows)
{
    CALL_STACK_SCOPE("DatumEditModel::setRows");
    // The new list may have another number of columns, which dataChanged cannot express, hence a
    // full reset; indexes taken earlier become invalid.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}
