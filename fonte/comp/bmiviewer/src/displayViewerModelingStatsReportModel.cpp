/*
 * Builds a table of curve statistics for the models of a multi-model: one column per model and one
 * block of kBlockRows rows per table type, where the first row names the type and the others hold
 * one statistic each. rebuildModel() computes the cells in advance as maps from integer keys to
 * values, and data() then looks up the cell for a row and column. Columns and cells share the
 * sorted order of m_modelNames, so names and blocks have to change together inside one model
 * reset. The check flag belongs to a whole block and is stored in each of its cells.
 */
#include "displayViewerModelingStatsReportModel.h"

#include "displayViewerModelingReportCommon.h"
#include "displayViewerModelingStratiReportModel.h"

#include "bmiModel.h"
#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "pdmxuCurveStatistics.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace {

// Row kinds 1 to 6 and the statistic each shows.
const PdmxuCurveStatistics::Statistic kStatistics[] = {
    PdmxuCurveStatistics::NumTotalPoints, PdmxuCurveStatistics::MinValue, PdmxuCurveStatistics::MaxValue,
    PdmxuCurveStatistics::Mean,           PdmxuCurveStatistics::IndexTop, PdmxuCurveStatistics::IndexBottom};

// Name background, name foreground, cell background, cell foreground of a table kind.
QList<QVariant> groupTypeColors(int type)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    switch (type) {
    case 1: return {QColor(196, 215, 155), black, QColor(235, 241, 222), black};
    case 2: return {QColor(177, 160, 199), white, QColor(228, 223, 236), black};
    case 3: return {QColor(146, 205, 220), black, QColor(218, 238, 243), black};
    case 4: return {QColor(250, 191, 143), black, QColor(253, 233, 217), black};
    case 5: return {QColor(83, 141, 213), white, QColor(197, 217, 241), black};
    // An unknown type still gets four entries, since buildCell() reads positions 0 to 3.
    default: return {white, black, white, black};
    }
}

// The first numeric curve in name order; null when the first curve is no number.
QSharedPointer<PdmNumericCurve> firstCurve(const PdmSharedCurveGroup &group)
{
    if (!group)
        return {};
    // Null entries are dropped first because the comparison below dereferences both sides.
    QList<PdmSharedCurve> curves = group->curveList();
    curves.removeAll(PdmSharedCurve());
    if (curves.isEmpty())
        return {};
    // The choice goes by name alone: of "Porosity" and "Age" it takes "Age", and if that one is
    // textual the result is null even though "Porosity" is numeric.
    const auto first = std::min_element(curves.cbegin(), curves.cend(), [](const PdmSharedCurve &a,
                                                                          const PdmSharedCurve &b) {
        return a->name() < b->name();
    });
    return first->objectCast<PdmNumericCurve>();
}

} // namespace

DisplayViewerModelingStatsReportModel::DisplayViewerModelingStatsReportModel(const PdmSharedProject &owner,
                                                                             const QString &multiModelName,
                                                                             const QList<int> &groupTypes)
    : m_owner(owner),
      m_multiModelName(multiModelName),
      m_groupTypes(groupTypes)
{
    CALL_STACK_SCOPE("DisplayViewerModelingStatsReportModel::DisplayViewerModelingStatsReportModel");
    rebuildModel();
    dvModelingConnectMultiModel(this, m_owner, m_multiModelName);
}

DisplayViewerModelingStatsReportModel::~DisplayViewerModelingStatsReportModel() = default;

int DisplayViewerModelingStatsReportModel::rowCount(const QModelIndex &parent) const
{
    // A flat table has no child rows, so a valid parent gets 0. With 7 rows a block, 5 table types
    // give 35 rows.
    return parent.isValid() ? 0 : int(m_blocks.size()) * kBlockRows;
}

int DisplayViewerModelingStatsReportModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_modelNames.size());
}

bool DisplayViewerModelingStatsReportModel::rowIsChecked(int row) const
{
    return dvModelingBlockChecked(statDataAtRow(row), CheckedKey);
}

// Returns the block by value, so changes to the result do not reach m_blocks; setStatChecked()
// works on the stored block for that reason.
DisplayViewerModelingStatsReportModel::StatBlock DisplayViewerModelingStatsReportModel::statDataAtRow(int row) const
{
    return dvModelingBlockAt(m_blocks, row, kBlockRows);
}

DisplayViewerModelingStatsReportModel::ModelCell DisplayViewerModelingStatsReportModel::modelDataFromIndex(const QModelIndex &index) const
{
    return dvModelingCellAt(statDataAtRow(index.row()), index.column());
}

// Maps a row kind to its entry in kStatistics: kind 3 reads position 2, MaxValue. Kind 0 is the
// name row and gives -1, as does a kind out of range. kBlockRows must not exceed the length of
// kStatistics plus one, or the last kinds would read past its end.
int DisplayViewerModelingStatsReportModel::statisticOfKind(int kind)
{
    return kind >= 1 && kind < kBlockRows ? int(kStatistics[kind - 1]) : -1;
}

// headerData() passes this on as a plain function, so it works from the kind alone, without a
// model object. The name row gets an empty title.
QString DisplayViewerModelingStatsReportModel::getStatInfoTitle(int kind)
{
    const int statistic = statisticOfKind(kind);
    return statistic < 0 ? QString() : PdmxuCurveStatistics::statisticName(PdmxuCurveStatistics::Statistic(statistic));
}

QVariant DisplayViewerModelingStatsReportModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const int kind = statDisplayInfo(index.row());
    const ModelCell cell = modelDataFromIndex(index);
    switch (role) {
    // The row kind is itself a key of the cell, so the keys for colours, type and check flag must
    // not collide with the kinds.
    case Qt::DisplayRole: return cell.value(kind);
    case Qt::BackgroundRole: {
        if (kind == 0)
            return cell.value(NameBackgroundKey);
        const QColor colour = cell.value(CellBackgroundKey).value<QColor>();
        // An empty text means there is no statistic to show; the cell is hatched over the colour
        // of its table type.
        if (cell.value(kind).toString().isEmpty())
            return dvModelingMissingCellBrush(colour);
        return QBrush(colour);
    }
    case Qt::ForegroundRole: return cell.value(kind == 0 ? NameForegroundKey : CellForegroundKey);
    case Qt::CheckStateRole:
        // Returning no value keeps check boxes off the statistic rows.
        if (kind != 0)
            return QVariant();
        return cell.value(CheckedKey).toBool() ? Qt::Checked : Qt::Unchecked;
    default: return QVariant();
    }
}

bool DisplayViewerModelingStatsReportModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || !isNameRow(index.row()))
        return false;
    // A partially checked state counts as unchecked. The change reaches the block in all columns,
    // which setStatChecked() announces through layoutChanged().
    setStatChecked(index.row(), value.toInt() == Qt::Checked);
    emit dataChanged(index, index);
    return true;
}

QVariant DisplayViewerModelingStatsReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return dvModelingHeader(m_modelNames, rowCount(), kBlockRows, section, orientation, role, &getStatInfoTitle);
}

Qt::ItemFlags DisplayViewerModelingStatsReportModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && isNameRow(index.row()))
        result |= Qt::ItemIsUserCheckable;
    return result;
}

void DisplayViewerModelingStatsReportModel::setStatChecked(int row, bool checked)
{
    // The test for negative rows is needed besides the block test: integer division rounds towards
    // zero, so row -1 gives block 0 and would change the first block.
    const int block = row / kBlockRows;
    if (row < 0 || block >= m_blocks.size())
        return;
    emit layoutAboutToBeChanged();
    for (ModelCell &cell : m_blocks[block])
        cell.insert(CheckedKey, checked);
    emit layoutChanged();
}

// Replaces the whole selection: a block whose type is not in the list is unchecked, and a listed
// type without a block has no effect.
void DisplayViewerModelingStatsReportModel::setGroupTypesChecked(const QList<int> &types)
{
    emit layoutAboutToBeChanged();
    for (StatBlock &block : m_blocks) {
        for (ModelCell &cell : block)
            cell.insert(CheckedKey, types.contains(cell.value(GroupTypeKey).toInt()));
    }
    emit layoutChanged();
}

// The first cell answers for its block, because the setters write the same flag to all its cells.
// The result can be passed to setGroupTypesChecked() to restore a selection after a rebuild, which
// checks all blocks again.
QList<int> DisplayViewerModelingStatsReportModel::groupTypesChecked() const
{
    QList<int> types;
    for (const StatBlock &block : m_blocks) {
        if (!block.isEmpty() && block.first().value(CheckedKey).toBool())
            types << block.first().value(GroupTypeKey).toInt();
    }
    return types;
}

void DisplayViewerModelingStatsReportModel::setModelNames(const QStringList &names)
{
    CALL_STACK_SCOPE("DisplayViewerModelingStatsReportModel::setModelNames");
    m_modelNames = names;
    // The sorted order fixes the columns; rebuildModel() fills each block in this same order.
    std::sort(m_modelNames.begin(), m_modelNames.end());
    dvModelingWatchTables(this, m_owner, m_modelNames, m_groupTypes, m_groupConnections);
}

// Computes one cell in full. Title, colours, type and check flag go in before the data are looked
// at, so a model without usable data still has a complete name row.
DisplayViewerModelingStatsReportModel::ModelCell
DisplayViewerModelingStatsReportModel::buildCell(int type, const QString &model, const QList<QVariant> &colours) const
{
    ModelCell cell;
    cell.insert(TitleKey, bmiKindTitle(type));
    cell.insert(NameBackgroundKey, colours.at(0));
    cell.insert(NameForegroundKey, colours.at(1));
    cell.insert(CellBackgroundKey, colours.at(2));
    cell.insert(CellForegroundKey, colours.at(3));
    cell.insert(GroupTypeKey, type);
    cell.insert(CheckedKey, true);
    // A missing table, a textual first curve or no numeric index leaves the six texts empty.
    const PdmSharedCurveGroup group = bmiModelGroup(m_owner, model, type);
    // Curves are looked up after loadData() has succeeded; a failed load is treated like a missing
    // table.
    const auto curve = group && group->loadData(nullptr) ? firstCurve(group) : QSharedPointer<PdmNumericCurve>();
    const auto index = curve ? group->index().objectCast<PdmNumericIndex>() : QSharedPointer<PdmNumericIndex>();
    if (!curve || !index)
        return cell;
    PdmxuCurveStatistics statistics(curve, PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false),
                                    index->unit(), curve->unit(), -1, nullptr, true);
    // Starts at 1 because kind 0 is the name row and has no statistic.
    for (int kind = 1; kind < kBlockRows; ++kind)
        cell.insert(kind, statistics.valueText(kStatistics[kind - 1], false, true));
    return cell;
}

void DisplayViewerModelingStatsReportModel::rebuildModel()
{
    CALL_STACK_SCOPE("DisplayViewerModelingStatsReportModel::rebuildModel");
    // Building the cells loads groups, and a signal sent meanwhile can lead back here; the nested
    // call returns and leaves the running build to finish.
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    // Names and blocks are both replaced within the reset, because rowCount() and columnCount()
    // read them directly.
    beginResetModel();
    setModelNames(m_owner ? bmiModelNamesOf(m_owner, m_multiModelName) : QStringList());
    m_blocks.clear();
    if (!m_modelNames.isEmpty()) {
        for (int type : std::as_const(m_groupTypes)) {
            const QList<QVariant> colours = groupTypeColors(type);
            StatBlock block;
            for (const QString &model : std::as_const(m_modelNames))
                block << buildCell(type, model, colours);
            m_blocks << block;
        }
    }
    endResetModel();
    m_rebuilding = false;
}

void DisplayViewerModelingStatsReportModel::modelNameChanged(const QString &oldName, const QString &newName)
{
    // rebuildModel() finds the models through this name, so it has to follow a rename; the table
    // itself is not rebuilt here.
    m_multiModelName = dvModelingRenamedMultiModel(m_multiModelName, oldName, newName);
}

void DisplayViewerModelingStatsReportModel::projectAttrChanged(const QString &attrName)
{
    dvModelingQueueRebuild(this, attrName);
}
