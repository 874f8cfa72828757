/*
 * Presents the numeric logs of a well as a read-only table, plus a sort filter for it. The
 * constructor collects one row per curve and dimension; data() and cellText() then read the values
 * from the curve, its group and the group's index on request. An optional row without a curve
 * stands for "none", and the filter keeps it on top in either sort order. curveRow() and curveAt()
 * translate between rows and curves.
 */
#include "pdmvWellLogModel.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "unit.h"
#include "pdmvShownUnit.h"

#include <cmath>

namespace {

// Bounds both data() and headerData(). Their switches and cellText() are written for columns 0 to
// 6, so a new column has to be added in all of them.
const int kColumns = 7;

// Lets through just the two types the model can cast. cellText() treats each curve that is not
// multiple as a PdmNumericCurve without testing, so a further type accepted here would break that
// cast.
bool listedCurve(const PdmSharedCurve &curve)
{
    return curve
           && (curve->type() == PdmCurve::NumericCurveType || curve->type() == PdmCurve::MultipleNumericCurveType);
}

} // namespace

// The rows are collected once, here. A null well gives an empty table, and groups without a
// numeric index are left out.
PdmvWellLogModel::PdmvWellLogModel(const PdmSharedWell &well, QObject *parent)
    : QAbstractTableModel(parent), m_well(well)
{
    CALL_STACK_SCOPE("PdmvWellLogModel::PdmvWellLogModel");
    if (!well)
        return;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        // Groups of basin models hold no logs.
        if (!group || group->objectAttribute(QStringLiteral("Modeling::ModelName")).isValid())
            continue;
        const PdmSharedIndex index = group->index();
        if (!index || index->kind() != PdmIndex::NumericKind)
            continue;
        for (const PdmSharedCurve &curve : group->curves()) {
            if (!listedCurve(curve))
                continue;
            // A multiple curve with three dimensions yields the rows (curve, 0), (curve, 1) and
            // (curve, 2); a plain one yields (curve, 0).
            const int dimensions = curve->type() == PdmCurve::MultipleNumericCurveType
                                       ? curve.staticCast<PdmMultipleNumericCurve>()->dimensions()
                                       : 1;
            for (int d = 0; d < dimensions; ++d)
                m_rows.append(Row{curve, d});
        }
    }
}

// The row with a null curve is put in front at the first call and moves the curve rows down by
// one. Later calls just replace its text.
void PdmvWellLogModel::setNoneText(const QString &text)
{
    if (!m_hasNoneRow)
        m_rows.prepend(Row());
    m_hasNoneRow = true;
    m_noneText = text;
}

int PdmvWellLogModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PdmvWellLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

// Needs a row with a curve; data() deals with the "none" row before calling this. The first and
// last depths also come from data(), so columns 4 and 5 give an empty string here.
QString PdmvWellLogModel::cellText(const Row &row, int column) const
{
    const PdmSharedCurve &curve = row.curve;
    const bool multiple = curve->type() == PdmCurve::MultipleNumericCurveType;
    const PdmSharedCurveGroup group = curve->group();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    switch (column) {
    case 0:
        return multiple ? QStringLiteral("%1 (%2)").arg(curve->name()).arg(row.dimension, 0, 10) : curve->name();
    case 1:
        return group ? group->name() : QString();
    case 2: {
        const PdmSharedSemantic semantic = curve->semantic();
        return semantic ? semantic->displayName() : QString();
    }
    case 3:
        return pdmvShownUnit(multiple ? curve.staticCast<PdmMultipleNumericCurve>()->unit(row.dimension)
                                      : curve.staticCast<PdmNumericCurve>()->unit())
            .symbol();
    case 6: {
        auto *numeric = qobject_cast<PdmNumericIndex *>(index.data());
        if (!numeric)
            return QString();
        const double spacing = numeric->spacing();
        const QString unit = numeric->unit().symbol();
        // A spacing below 0.1 in size, zero included, is shown as blanks: with unit m, 0.05 gives
        // "__ (m)" and 0.1524 gives "0.1524 (m)". The absolute value keeps negative spacings
        // visible.
        if (std::fabs(spacing) < 0.1)
            return QStringLiteral("__ (%1)").arg(unit);
        return QStringLiteral("%1 (%2)").arg(spacing, 0, 'g', -1).arg(unit);
    }
    default:
        return QString();
    }
}

QVariant PdmvWellLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size() || index.column() < 0
        || index.column() >= kColumns)
        return QVariant();
    const Row &row = m_rows.at(index.row());
    // Must come before any use of row.curve, which is null in the "none" row.
    if (!row.curve) {
        if (role == Qt::DisplayRole && index.column() == 0)
            return m_noneText;
        return QVariant();
    }
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        // The end depths are passed on unformatted, so a view or a sort gets them in the type the
        // index supplies.
        if (column == 4 || column == 5) {
            const PdmSharedCurveGroup group = row.curve->group();
            const PdmSharedIndex idx = group ? group->index() : PdmSharedIndex();
            if (!idx)
                return QVariant();
            return column == 4 ? idx->firstValue() : idx->lastValue();
        }
        return cellText(row, column);
    }
    case Qt::ToolTipRole:
        return column == 0 ? QVariant(row.curve->description()) : QVariant();
    case Qt::TextAlignmentRole:
        if (column == 3)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        if (column >= 4)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant PdmvWellLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Perfil");
    case 1:
        return tr("Grupo");
    case 2:
        return tr("Semántica");
    case 3:
        return tr("Unidade");
    case 4:
        return tr("Prof. Inicial");
    case 5:
        return tr("Prof. Final");
    // The range test above leaves only section 6 for this branch.
    default:
        return tr("Espaçamento");
    }
}

// Both parts must match, because the rows of a multiple curve share the same curve pointer. The
// result is a row of this model, not of a filter on top of it, and -1 means not listed.
int PdmvWellLogModel::curveRow(const PdmSharedCurve &curve, int dimension) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).curve == curve && m_rows.at(i).dimension == dimension)
            return i;
    }
    return -1;
}

// A null result means either no such row or the "none" row. dimension must point to an int; an
// invalid index leaves that int unchanged.
PdmSharedCurve PdmvWellLogModel::curveAt(const QModelIndex &index, int *dimension) const
{
    if (!index.isValid())
        return PdmSharedCurve();
    if (index.row() < 0 || index.row() >= m_rows.size()) {
        *dimension = 0;
        return PdmSharedCurve();
    }
    *dimension = m_rows.at(index.row()).dimension;
    return m_rows.at(index.row()).curve;
}

// Hides the semantic column, so the columns after it move down by one in the filter: the unit is 3
// in the model and 2 here.
bool PdmvLogFillConfigDlgModelFilter::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
    return sourceColumn != 2;
}

// For a descending sort Qt calls this with the two sides swapped, so the "none" row has to count
// as the greatest there to come first again. Two ordinary rows, or a source of another class, use
// the standard comparison.
bool PdmvLogFillConfigDlgModelFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    auto *model = qobject_cast<PdmvWellLogModel *>(sourceModel());
    int dimension = 0;
    const bool leftNone = model && !model->curveAt(left.siblingAtColumn(0), &dimension);
    const bool rightNone = model && !model->curveAt(right.siblingAtColumn(0), &dimension);
    if (leftNone || rightNone) {
        // First in an ascending order.
        return sortOrder() == Qt::AscendingOrder ? leftNone && !rightNone : rightNone && !leftNone;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}
