/*
 * Builds a curve group whose numbers can all be computed from row and curve, and sets plain tables
 * of the same shape beside it. benchGroup makes the group and PlainGroupTable copies its numbers
 * once, so a later edit to one does not reach the other. benchCell reads the group, benchShown the
 * text a model displays and PlainGroupTable::value the copy, which lets one cell be compared
 * across them. In the tables column 0 is the index and curve c is column c + 1, while benchCell
 * takes c itself.
 */
#ifndef BENCHTABLEGROUP_H
#define BENCHTABLEGROUP_H

// The 100,000 x 20 curve group of the table benchmarks, and the floor models: a plain table of
// doubles doing nothing but answer, and the group's own numbers as one plain table that takes
// edits and pastes.

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "qtBaseModel.h"
#include "unit.h"
#include "unitManager.h"

#include <QAbstractTableModel>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 100000;
// The index column is not counted, so a table is kCurves + 1 = 21 columns wide and holds 2,100,000
// cells.
constexpr int kCurves = 20;

// The paste entry goes through the virtual setData, so a subclass changes the storage by
// overriding data and setData alone.
class FloorTable : public QAbstractTableModel, public QtBaseModel
{
public:
    FloorTable() : m_cells(size_t(kRows) * (kCurves + 1), 1.5) {}
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : kCurves + 1;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        // Row after row: row 2, column 3 is cell 2 * 21 + 3 = 45. The index must be valid, as its
        // row and column are used unchecked.
        return m_cells[size_t(index.row()) * (kCurves + 1) + index.column()];
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        m_cells[size_t(index.row()) * (kCurves + 1) + index.column()] = value.toDouble();
        emit dataChanged(index, index);
        return true;
    }
    // The map and the last string are ignored; the text takes the same way as an edit and so
    // reaches a subclass's setData.
    bool setDataBaseModel(const QModelIndex &index, const QString &value, const QMap<QString, QByteArray> &,
                          QString &) override
    {
        return setData(index, value, Qt::EditRole);
    }
    // At the last column this returns false and leaves index as it was. An index belongs to the
    // model that made it, so a model passed in, such as a proxy over this table, makes the new
    // one.
    bool nextColumn(QModelIndex &index, QAbstractItemModel *model) override
    {
        if (index.column() + 1 >= kCurves + 1)
            return false;
        index = (model ? model : this)->index(index.row(), index.column() + 1);
        return true;
    }
    bool nextRow(QModelIndex &index, int column, QAbstractItemModel *model) override
    {
        if (index.row() + 1 >= kRows)
            return false;
        index = (model ? model : this)->index(index.row() + 1, column);
        return true;
    }
    bool supportDataType(const QClipboard *, QString &) override { return true; }

private:
    std::vector<double> m_cells;
};

// The floor model: the group's index and curves as one plain table of doubles (the plain table's
// navigation and paste entry, its answers and edits from this array).
class PlainGroupTable : public FloorTable
{
public:
    // Needs a numeric index and at least kCurves numeric curves of kRows values, as benchGroup
    // makes them.
    explicit PlainGroupTable(const PdmSharedCurveGroup &group) : m_cells(size_t(kRows) * (kCurves + 1))
    {
        const auto index = pdmCast<PdmNumericIndex>(group->index());
        const QList<PdmSharedCurve> curves = group->curveList();
        for (int row = 0; row < kRows; ++row) {
            m_cells[cell(row, 0)] = index->dataVector()->value(row);
            for (int c = 0; c < kCurves; ++c)
                m_cells[cell(row, c + 1)] = pdmCast<PdmNumericCurve>(curves.at(c))->data().at(row);
        }
    }
    static size_t cell(int row, int column) { return size_t(row) * (kCurves + 1) + size_t(column); }
    double value(int row, int column) const { return m_cells[cell(row, column)]; }
    // Overridden together with setData because m_cells here hides the base's private array, which
    // the inherited versions would read and write.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        return m_cells[cell(index.row(), index.column())];
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        // Decimal commas, as the product reads them.
        bool ok = false;
        // A double is taken without a trip through text. In other values each comma becomes a
        // point: "1,5" gives 1.5, while "1.234,5" turns into "1.234.5" and is refused, leaving the
        // cell unchanged.
        const double number = value.typeId() == QMetaType::Double
                                  ? value.toDouble(&ok)
                                  : value.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            return false;
        m_cells[cell(index.row(), index.column())] = number;
        emit dataChanged(index, index);
        return true;
    }

private:
    std::vector<double> m_cells;
};

// Curve c's value at row (c from 0).
// A floor's plain copies of the group's index and curve vectors, each its own storage.
inline void benchCopyGroupVectors(const PdmSharedCurveGroup &group, QVector<QVector<double>> &copies)
{
    // Entry 0 will be the index and entry c + 1 curve c; clearing first lets the caller reuse one
    // container.
    copies.clear();
    copies.append(pdmCast<PdmNumericIndex>(group->index())->dataVector()->data());
    for (const PdmSharedCurve &curve : group->curveList()) {
        QVector<double> values = pdmCast<PdmNumericCurve>(curve)->data();
        // A QVector copy shares its buffer until one side writes, so without this the floor would
        // not pay for copying the values.
        values.detach();
        copies.append(values);
    }
}

inline double benchCell(const PdmSharedCurveGroup &group, int row, int c)
{
    return pdmCast<PdmNumericCurve>(group->curveList().at(c))->data().at(row);
}

// The number a cell of the viewer shows (decimal commas read).
inline double benchShown(const QAbstractItemModel *model, int row, int column)
{
    // Text that is no number, an empty cell included, reads as 0, which is also curve 0's true
    // value at rows 0, 97, 194 and so on.
    QString text = model->index(row, column).data(Qt::DisplayRole).toString();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble();
}

// The raw index and curve pointers are used after createShared for the numeric calls, since the
// shared handles are typed to the base classes; they rely on those handles keeping the objects
// alive.
PdmSharedCurveGroup benchGroup(PdmDataManager *dm)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("bench")));
    auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    index->setUnit(Unit(QStringLiteral("m")));
    PdmSharedIndex shared = dm->createShared<PdmIndex>(index);
    shared->loadData(nullptr);
    group->setIndex(shared, group);
    QVector<double> depths(kRows);
    // Evenly rising depths, from 1000.0 at row 0 to 16239.8476 at row 99,999.
    for (int row = 0; row < kRows; ++row)
        depths[row] = 1000.0 + row * 0.1524;
    index->dataVector()->setData(depths);
    for (int c = 0; c < kCurves; ++c) {
        auto *curve = new PdmNumericCurve(QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0')), dm);
        // The values generated below run from 0 to 238, so none of them equals -999.25.
        curve->setNaValue(true, -999.25);
        curve->setUnit(Unit(QStringLiteral("m")));
        PdmSharedCurve sharedCurve = dm->createShared<PdmCurve>(curve);
        sharedCurve->loadData(nullptr);
        QVector<double> values(kRows);
        // Multiples of 0.5, exact in a double, repeating every 97 rows: curve 3 at row 100 gives
        // 30 + 3 * 0.5 = 31.5.
        for (int row = 0; row < kRows; ++row)
            values[row] = c * 10.0 + (row % 97) * 0.5;
        curve->setData(values);
        group->addCurve(sharedCurve, group);
    }
    return group;
}

// The unit database of config/; false with the message printed.
bool benchTableUnits()
{
    QString error;
    if (UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                     QStringLiteral("pdmUnits.lua"), false, &error))
        return true;
    std::printf("units: %s\n", qPrintable(error));
    return false;
}

} // namespace

#endif
