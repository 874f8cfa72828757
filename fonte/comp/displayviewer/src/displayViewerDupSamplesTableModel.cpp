#include "displayViewerDupSamplesTableModel.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmuDuplicatedSamples.h"
#include "pdmxuRelativeDifference.h"

#include <algorithm>
#include <cfloat>

namespace {

bool dupSamplesIsLithologyCode(const PdmSharedCurve &curve)
{
    const PdmSharedSemantic semantic = curve ? curve->semantic() : PdmSharedSemantic();
    return semantic
        && (semantic->tag() == QLatin1String("lithologyinternalcode")
            || semantic->tag() == QLatin1String("lithologyexternaldata"));
}

double dupSamplesNoValue(const PdmSharedNumericCurve &curve)
{
    return curve && curve->hasNa() ? curve->naValue() : DBL_MAX;
}

} // namespace

DisplayViewerDupSamplesTableModel::DisplayViewerDupSamplesTableModel(const PdmSharedCurveGroup &group,
                                                                     const PdmSharedProject &project,
                                                                     PdmDataManager *dataManager,
                                                                     LithologyManager *lithologyManager,
                                                                     QObject *parent)
    : DisplayViewerGenericTableModel(group, project, dataManager, lithologyManager, parent)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::DisplayViewerDupSamplesTableModel");
    initOptions();
}

DisplayViewerDupSamplesTableModel::DisplayViewerDupSamplesTableModel(const QList<PdmSharedCurve> &curves,
                                                                     const PdmSharedProject &project,
                                                                     PdmDataManager *dataManager,
                                                                     LithologyManager *lithologyManager,
                                                                     QObject *parent)
    : DisplayViewerGenericTableModel(curves, project, dataManager, lithologyManager, parent)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::DisplayViewerDupSamplesTableModel");
    initOptions();
}

DisplayViewerDupSamplesTableModel::~DisplayViewerDupSamplesTableModel()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::~DisplayViewerDupSamplesTableModel");
}

void DisplayViewerDupSamplesTableModel::initOptions()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::initOptions");
    editable = false;
    warnExternalChanges = false;
    m_maxGroupSize = 0;
    m_useInvalidValues = false;
    m_absoluteDifference = false;
    differenceSuffix = tr("_Dif");
    percentSuffix = QStringLiteral("_%");
}

bool DisplayViewerDupSamplesTableModel::absoluteDifference() const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::absoluteDifference");
    return m_absoluteDifference;
}

void DisplayViewerDupSamplesTableModel::setAbsoluteDifference(bool absolute)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::setAbsoluteDifference");
    m_absoluteDifference = absolute;
}

bool DisplayViewerDupSamplesTableModel::useInvalidValues() const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::useInvalidValues");
    return m_useInvalidValues;
}

void DisplayViewerDupSamplesTableModel::setUseInvalidValues(bool use)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::setUseInvalidValues");
    m_useInvalidValues = use;
}

int DisplayViewerDupSamplesTableModel::maxGroupSize() const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::maxGroupSize");
    return m_maxGroupSize;
}

bool DisplayViewerDupSamplesTableModel::duplicateCell(int row, int column, int &first, int &count, int &sub) const
{
    // Asked per cell: no call-stack scope.
    if (row < 0 || row >= duplicateGroups.size())
        return false;
    first = duplicateGroups.at(row).first;
    count = duplicateGroups.at(row).second + 1;
    sub = column % (m_maxGroupSize + 1);
    return true;
}

int DisplayViewerDupSamplesTableModel::groupStartingAt(int first) const
{
    // Asked per cell: no call-stack scope.
    const auto it = std::lower_bound(duplicateGroups.cbegin(), duplicateGroups.cend(), first,
                                     [](const QPair<int, int> &group, int row) { return group.first < row; });
    return it != duplicateGroups.cend() && it->first == first ? int(it - duplicateGroups.cbegin()) : -1;
}

int DisplayViewerDupSamplesTableModel::rowCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::rowCount");
    if (parent.isValid() || !copyGroup || !copyGroup->index())
        return 0;
    return int(duplicateGroups.size());
}

int DisplayViewerDupSamplesTableModel::columnCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::columnCount");
    if (parent.isValid() || !copyGroup)
        return 0;
    int columns = 0;
    for (const PdmSharedCurve &curve : copyGroup->curves()) {
        const auto *multiple = qobject_cast<const PdmMultipleNumericCurve *>(curve.data());
        columns += (m_maxGroupSize + 1) * (multiple ? multiple->dimensions() : 1);
    }
    const PdmSharedIndex index = copyGroup->index();
    if (qobject_cast<PdmNumericIndex *>(index.data()))
        columns += 1;
    else if (qobject_cast<PdmIntervalIndex *>(index.data()))
        columns += 2;
    return columns;
}

QVariant DisplayViewerDupSamplesTableModel::data(const QModelIndex &index, int role) const
{
    // Per cell, only dispatching: the scopes are the called parts'.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return displayData(index);
    case Qt::EditRole:
        return editData(index);
    case Qt::TextAlignmentRole:
        return alignmentData(index);
    case Qt::BackgroundRole:
        return backgroundData(index);
    default:
        return QVariant();
    }
}

bool DisplayViewerDupSamplesTableModel::cellValue(const PdmSharedNumericCurve &curve, int row, int column,
                                                  double &value) const
{
    // Per cell, plain reads (the base's numericValue keeps its scope): no call-stack scope.
    int first = 0;
    int count = 0;
    int sub = 0;
    if (!curve || !duplicateCell(row, column, first, count, sub))
        return false;
    const int values = int(curve->size());
    const bool hasNa = curve->hasNa();
    const double na = curve->naValue();
    if (sub < m_maxGroupSize) {
        if (sub >= count || first + sub >= values)
            return false;
        value = DisplayViewerGenericTableModel::numericValue(curve, first + sub, column);
        return !(hasNa && value == na);
    }
    // The base's numericValue of a row inside the curve, without its checks and scope per sample.
    bool any = false;
    double minimum = 0.0;
    double maximum = 0.0;
    for (int i = first; i < first + count && i < values; ++i) {
        const double stored = curve->value(i);
        if (hasNa && stored == na)
            continue;
        if (!m_useInvalidValues && (!curve->isValid(i) || !validIndexRows.value(i, true)))
            continue;
        const double work = curve->toWorkUnit(stored);
        minimum = any ? std::min(minimum, work) : work;
        maximum = any ? std::max(maximum, work) : work;
        any = true;
    }
    if (!any)
        return false;
    value = m_absoluteDifference ? maximum - minimum : 100.0 * PdmxuRelativeDifference(minimum, maximum);
    return true;
}

double DisplayViewerDupSamplesTableModel::numericValue(const PdmSharedNumericCurve &curve, int row, int column) const
{
    // Per cell: no call-stack scope.
    double value = 0.0;
    return cellValue(curve, row, column, value) ? value : dupSamplesNoValue(curve);
}

QVariant DisplayViewerDupSamplesTableModel::curveDisplayData(int row, int curveColumn) const
{
    // Per cell: no call-stack scope (the base's, where the curve may load, keeps its own).
    // A cell without a value is empty, also for a curve without NA value.
    double value = 0.0;
    if (!cellValue(curveAt(curveColumn).objectCast<PdmNumericCurve>(), row, curveColumn, value))
        return QVariant();
    return DisplayViewerGenericTableModel::curveDisplayData(row, curveColumn);
}

bool DisplayViewerDupSamplesTableModel::isValueValid(const PdmSharedCurve &curve, int row, int column) const
{
    // Per cell, plain reads: no call-stack scope.
    // The base asks with the index row that sourceRow gave: the run's first sample.
    const int tableRow = groupStartingAt(row);
    int first = 0;
    int count = 0;
    int sub = 0;
    auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
    if (!numeric || !duplicateCell(tableRow, column, first, count, sub) || sub >= m_maxGroupSize || sub >= count
        || first + sub >= numeric->size())
        return true;
    return numeric->isValid(first + sub);
}

QString DisplayViewerDupSamplesTableModel::headerCurveName(const PdmSharedCurve &curve, int column) const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::headerCurveName");
    const QString name = curve ? curve->name() : QString();
    if (column % (m_maxGroupSize + 1) != m_maxGroupSize)
        return name;
    return m_absoluteDifference ? name + differenceSuffix : name + differenceSuffix + percentSuffix;
}

bool DisplayViewerDupSamplesTableModel::headerShowsUnit(int column) const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::headerShowsUnit");
    return m_absoluteDifference || column % (m_maxGroupSize + 1) != m_maxGroupSize;
}

bool DisplayViewerDupSamplesTableModel::columnTakesDatum(int curveColumn) const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::columnTakesDatum");
    // The difference column of a run: a span of depths, never a depth.
    return curveColumn % (m_maxGroupSize + 1) != m_maxGroupSize;
}

QVariant DisplayViewerDupSamplesTableModel::rowHeaderDecorationData(int) const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::rowHeaderDecorationData");
    return QVariant();
}

int DisplayViewerDupSamplesTableModel::sourceRow(int row) const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::sourceRow");
    return row >= 0 && row < duplicateGroups.size() ? duplicateGroups.at(row).first : -1;
}

int DisplayViewerDupSamplesTableModel::curvePosition(int curveColumn) const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::curvePosition");
    return curveColumn / (m_maxGroupSize + 1);
}

bool DisplayViewerDupSamplesTableModel::canAddRows(QWidget *, const QModelIndex &, int &, QString &)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::canAddRows");
    return false;
}

bool DisplayViewerDupSamplesTableModel::internalDataType(const QModelIndex &, QString &, QVariant &)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::internalDataType");
    return false;
}

bool DisplayViewerDupSamplesTableModel::setDataBaseModel(const QModelIndex &, const QString &,
                                                         const QMap<QString, QByteArray> &, QString &)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::setDataBaseModel");
    return true;
}

bool DisplayViewerDupSamplesTableModel::supportDataType(const QClipboard *, QString &)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::supportDataType");
    return false;
}

bool DisplayViewerDupSamplesTableModel::copyNumericIndex(const PdmSharedNumericIndex &source)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::copyNumericIndex");
    const bool copied = DisplayViewerGenericTableModel::copyNumericIndex(source);
    findDuplicatedSamples(source, duplicateGroups, validIndexRows, &m_maxGroupSize);
    return copied;
}

bool DisplayViewerDupSamplesTableModel::copyIntervalIndex(const PdmSharedIntervalIndex &source)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::copyIntervalIndex");
    const bool copied = DisplayViewerGenericTableModel::copyIntervalIndex(source);
    findDuplicatedSamples(source, duplicateGroups, validIndexRows, &m_maxGroupSize);
    return copied;
}

void DisplayViewerDupSamplesTableModel::copyNumericCurve(const PdmSharedNumericCurve &source, int position)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::copyNumericCurve");
    if (dupSamplesIsLithologyCode(source))
        return;
    DisplayViewerGenericTableModel::copyNumericCurve(source, position);
}

void DisplayViewerDupSamplesTableModel::copyTextCurve(const PdmSharedTextCurve &, int)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::copyTextCurve");
}

void DisplayViewerDupSamplesTableModel::copyMultipleCurve(const PdmSharedMultipleNumericCurve &, int)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::copyMultipleCurve");
}

void DisplayViewerDupSamplesTableModel::copyScriptedCurve(const PdmSharedScriptedNumericCurve &, int)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableModel::copyScriptedCurve");
}
