#include "curveStatsTableModel.h"

#include "displayViewerCurveStatsBaseData.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmSemantic.h"
#include "pdmStyleUtils.h"
#include "pdmxuCurveStatistics.h"
#include "pdmxuLabelTemplates.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgStyle.h"

#include <QBrush>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>

namespace {

typedef PdmxuCurveStatistics S;

struct BlockStyle
{
    const char *title;
    QColor titleBackground;
    QColor titleForeground;
    QColor rowBackground;
    QList<int> codes;
};

QList<BlockStyle> blockStyles()
{
    const QColor none;
    const QColor white(255, 255, 255);
    auto range = [](int first, int last) {
        QList<int> codes;
        for (int c = first; c <= last; ++c)
            codes << c;
        return codes;
    };
    return {
        {nullptr, none, none, none, {CurveStatsTableModel::IntervalRow, S::IndexTop, S::IndexBottom}},
        {QT_TRANSLATE_NOOP("CurveStatsTableModel", "Amostras"), QColor(196, 215, 155), none, QColor(235, 241, 222),
         {0, 1, 2, 3, 4, CurveStatsTableModel::OutlierCountRow}},
        {QT_TRANSLATE_NOOP("CurveStatsTableModel", "Duplicatas"), QColor(177, 160, 199), white, QColor(228, 223, 236),
         {5, 6, CurveStatsTableModel::MaxDifferenceRow, CurveStatsTableModel::TreatmentRow}},
        {QT_TRANSLATE_NOOP("CurveStatsTableModel", "Valores"), QColor(146, 205, 220), none, QColor(218, 238, 243),
         range(8, 15)},
        {QT_TRANSLATE_NOOP("CurveStatsTableModel", "Quartis / Percentis"), QColor(250, 191, 143), none,
         QColor(253, 233, 217), range(16, 22)},
        {QT_TRANSLATE_NOOP("CurveStatsTableModel", "Valores (sem outliers)"), QColor(83, 141, 213), white,
         QColor(197, 217, 241), range(23, 30)},
        {QT_TRANSLATE_NOOP("CurveStatsTableModel", "Quartis / Percentis (sem outliers)"), QColor(148, 138, 84), white,
         QColor(221, 217, 196), range(31, 37)},
    };
}

bool isDepthIndexed(const PdmxuCurveStatistics *statistics)
{
    const PdmSharedCurveGroup group = statistics->curveGroup();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (!index || index->kind() == 1)
        return false;
    const PdmSharedSemantic semantic = index->semantic();
    return semantic && (semantic->tag() == QLatin1String("depth") || semantic->tag() == QLatin1String("verticaldepth"));
}

// The style of the layer that bounds the statistics' interval; null for other intervals.
PdmSharedSgStyle intervalLayerStyle(const PdmxuCurveStatistics *statistics, PdmMarkerManager *markers)
{
    if (!statistics || statistics->topType() != S::LayerLimit || !markers || !markers->layerManager())
        return PdmSharedSgStyle();
    const PdmSharedLayer layer = markers->layerManager()->layer(statistics->topName());
    return layer ? layer->style() : PdmSharedSgStyle();
}

} // namespace

CurveStatsTableModel::CurveStatsTableModel(DisplayViewerCurveStatsBaseData *data, QObject *parent)
    : QAbstractTableModel(parent), m_data(data)
{
    CALL_STACK_SCOPE("CurveStatsTableModel::CurveStatsTableModel");
    init();
}

void CurveStatsTableModel::init()
{
    CALL_STACK_SCOPE("CurveStatsTableModel::init");
    m_rows.clear();
    const bool depth = allDepthIndexed();
    const QList<BlockStyle> styles = blockStyles();
    for (int block = 0; block < styles.size(); ++block) {
        const BlockStyle &style = styles.at(block);
        if (style.title) {
            Row title;
            title.name = tr(style.title);
            title.code = TitleRow;
            title.title = true;
            title.background = style.titleBackground;
            title.foreground = style.titleForeground;
            title.block = block;
            m_rows << title;
        }
        for (int code : style.codes) {
            Row row;
            row.code = code;
            row.block = block;
            row.background = style.rowBackground;
            if (code >= 0) {
                const int named = code >= S::MinValueNoOutliers && code <= S::Percentile99NoOutliers ? code - 15 : code;
                row.name = S::statisticName(S::Statistic(named));
                row.toolTip = S::statisticToolTip(S::Statistic(code));
            }
            switch (code) {
            case IntervalRow:
                row.name = tr("Intervalo selecionado");
                row.toolTip = tr("Intervalo de cálculo das estatísticas.");
                break;
            case S::IndexTop:
                if (depth)
                    row.name = tr("Prof. superior");
                break;
            case S::IndexBottom:
                if (depth)
                    row.name = tr("Prof. inferior");
                break;
            case OutlierCountRow:
                row.name = S::statisticName(S::NumOutliers);
                row.toolTip = S::statisticToolTip(S::NumOutliers);
                break;
            case MaxDifferenceRow:
                row.name = tr("Máxima dif. entre amostras");
                row.toolTip = tr("Máxima diferença percentual entre valores de amostras duplicadas: (max-min)/max.");
                break;
            case TreatmentRow:
                row.name = tr("Tratamento");
                row.toolTip = tr("Modo de tratamento dado às amostras duplicadas no cálculo de estatísticas.");
                row.title = true;
                break;
            default:
                break;
            }
            m_rows << row;
        }
    }
    std::fill(std::begin(m_visible), std::end(m_visible), true);
}

bool CurveStatsTableModel::allDepthIndexed() const
{
    for (int i = 0; i < m_data->count(); ++i)
        if (!isDepthIndexed(m_data->statistics(i).data()))
            return false;
    return true;
}

void CurveStatsTableModel::transposeTable()
{
    CALL_STACK_SCOPE("CurveStatsTableModel::transposeTable");
    beginResetModel();
    m_transposed = !m_transposed;
    endResetModel();
}

void CurveStatsTableModel::resetModel()
{
    beginResetModel();
    endResetModel();
}

bool CurveStatsTableModel::isBlockVisible(int block) const
{
    return block >= 0 && block < NumBlocks && m_visible[block];
}

void CurveStatsTableModel::setBlockVisible(int block, bool visible)
{
    CALL_STACK_SCOPE("CurveStatsTableModel::setBlockVisible");
    if (block < 0 || block >= NumBlocks || m_visible[block] == visible)
        return;
    m_visible[block] = visible;
    const int title = titleRowOfBlock(block);
    if (title >= 0 && m_data->count() > 0) {
        const QModelIndex first = cell(title, 0);
        emit dataChanged(first, first);
    }
    emit blockVisibilityChanged(block, visible);
}

void CurveStatsTableModel::removeColumn(int pos)
{
    CALL_STACK_SCOPE("CurveStatsTableModel::removeColumn");
    // The data list has already lost the object.
    if (m_transposed) {
        beginRemoveRows(QModelIndex(), pos, pos);
        endRemoveRows();
    } else {
        beginRemoveColumns(QModelIndex(), pos, pos);
        endRemoveColumns();
    }
}

void CurveStatsTableModel::refreshHeaders()
{
    if (m_data->count() > 0)
        emit headerDataChanged(m_transposed ? Qt::Vertical : Qt::Horizontal, 0, m_data->count() - 1);
}

void CurveStatsTableModel::refreshColumn(int pos)
{
    if (pos < 0 || pos >= m_data->count())
        return;
    emit dataChanged(cell(0, pos), cell(NumRows - 1, pos));
    const PdmSharedCurve curve = m_data->statistics(pos)->curve();
    if (curve && curve->type() == PdmCurve::MultipleNumericCurveType)
        emit headerDataChanged(m_transposed ? Qt::Vertical : Qt::Horizontal, pos, pos);
}

void CurveStatsTableModel::refreshRowsOfCode(int code)
{
    const int r = rowOfCode(code);
    if (r < 0 || m_data->count() == 0)
        return;
    emit dataChanged(cell(r, 0), cell(r, m_data->count() - 1));
}

void CurveStatsTableModel::refreshIntervalCells()
{
    refreshRowsOfCode(IntervalRow);
}

int CurveStatsTableModel::titleRowOfBlock(int block) const
{
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows.at(r).code == TitleRow && m_rows.at(r).block == block)
            return r;
    return -1;
}

QList<int> CurveStatsTableModel::titleRows() const
{
    QList<int> rows;
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows.at(r).title)
            rows << r;
    return rows;
}

QList<int> CurveStatsTableModel::rowsOfBlock(int block) const
{
    QList<int> rows;
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows.at(r).block == block && m_rows.at(r).code != TitleRow)
            rows << r;
    return rows;
}

int CurveStatsTableModel::rowOfCode(int code) const
{
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows.at(r).code == code)
            return r;
    return -1;
}

int CurveStatsTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_transposed ? m_data->count() : int(m_rows.size());
}

int CurveStatsTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_transposed ? int(m_rows.size()) : m_data->count();
}

int CurveStatsTableModel::statisticRowOf(const QModelIndex &index) const
{
    return m_transposed ? index.column() : index.row();
}

int CurveStatsTableModel::curveOf(const QModelIndex &index) const
{
    return m_transposed ? index.row() : index.column();
}

QModelIndex CurveStatsTableModel::cell(int statisticRow, int curve) const
{
    return m_transposed ? index(curve, statisticRow) : index(statisticRow, curve);
}

QString CurveStatsTableModel::maxDuplicateDifferenceText(const PdmxuCurveStatistics *statistics) const
{
    double maximum = 0.0;
    for (const PdmxuDuplicateGroup &group : statistics->duplicateGroups()) {
        const double difference = group.maxDifference();
        if (difference > maximum)
            maximum = difference;
    }
    // The decimal separator of the other number cells.
    return PdmStyleUtils::applyDecimalSeparator(QString::number(maximum * 100.0, 'f', 2)) + QStringLiteral(" %");
}

QString CurveStatsTableModel::cellText(const Row &row, int curve) const
{
    const DisplayViewerCurveStatsBaseData::Statistics statistics = m_data->statistics(curve);
    if (!statistics)
        return QString();
    switch (row.code) {
    case MaxDifferenceRow:
        return maxDuplicateDifferenceText(statistics.data());
    case TreatmentRow: {
        if (curve != 0)
            return QString();
        static const char *const names[] = {
            QT_TRANSLATE_NOOP("CurveStatsTableModel", "Sem tratamento"),
            QT_TRANSLATE_NOOP("CurveStatsTableModel", "Primeiro valor"),
            QT_TRANSLATE_NOOP("CurveStatsTableModel", "Valor mínimo"),
            QT_TRANSLATE_NOOP("CurveStatsTableModel", "Valor máximo"),
            QT_TRANSLATE_NOOP("CurveStatsTableModel", "Valor médio"),
            QT_TRANSLATE_NOOP("CurveStatsTableModel", "Valor da mediana")};
        const int treatment = m_data->statistics(0)->duplicateTreatment();
        return treatment >= 0 && treatment < 6 ? tr(names[treatment]) : QString();
    }
    case OutlierCountRow:
        return statistics->outlierMode() != S::NoOutlierDetection ? statistics->valueText(S::NumOutliers, true, true)
                                                                  : QString();
    case IntervalRow:
        return formatStatisticsInterval(statistics.data(), m_data->markerManager(), tr("Curva"), false);
    case TitleRow:
        return curve == 0 && !m_measuring ? row.name : QString();
    default:
        return statistics->valueText(S::Statistic(row.code), true, true);
    }
}

QVariant CurveStatsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount()
        || index.column() >= columnCount())
        return QVariant();
    const Row &row = m_rows.at(statisticRowOf(index));
    const int curve = curveOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellText(row, curve);
    case Qt::TextAlignmentRole:
        if (row.title)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        if (row.code == IntervalRow)
            return int(Qt::AlignCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (row.background.isValid())
            return QBrush(row.background);
        if (row.code == IntervalRow) {
            const PdmSharedSgStyle style = intervalLayerStyle(m_data->statistics(curve).data(), m_data->markerManager());
            SgColor color;
            if (style && style->brush() && style->brush()->backColor(color))
                return QBrush(color.toQColor());
        }
        return QVariant();
    case Qt::ForegroundRole:
        if (row.foreground.isValid())
            return QBrush(row.foreground);
        if (row.code == IntervalRow) {
            const PdmSharedSgStyle style = intervalLayerStyle(m_data->statistics(curve).data(), m_data->markerManager());
            if (style && style->font())
                return QBrush(style->font()->color().toQColor());
        }
        return QVariant();
    case Qt::CheckStateRole:
        if (row.code == TitleRow)
            return m_visible[row.block] ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant CurveStatsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool statisticAxis = (orientation == Qt::Vertical) != m_transposed;
    if (statisticAxis) {
        if (section < 0 || section >= m_rows.size())
            return QVariant();
        const Row &row = m_rows.at(section);
        if (role == Qt::DisplayRole) {
            if (row.code == TitleRow)
                return QString();
            if (m_transposed && (row.block == 5 || row.block == 6))
                return row.name + tr("\n(sem outliers)");
            return row.name;
        }
        if (role == Qt::ToolTipRole)
            return row.toolTip;
        return QVariant();
    }
    if (role != Qt::DisplayRole || section < 0 || section >= m_data->count())
        return QVariant();
    return m_data->statisticsLabel(m_data->statistics(section), true);
}

Qt::ItemFlags CurveStatsTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_rows.at(statisticRowOf(index)).code == TitleRow)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool CurveStatsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    setBlockVisible(m_rows.at(statisticRowOf(index)).block, value.toInt() == Qt::Checked);
    return true;
}

bool CurveStatsTableModel::canAddRows(QWidget *, const QModelIndex &, int &, QString &)
{
    return false;
}

bool CurveStatsTableModel::internalDataType(const QModelIndex &, QString &, QVariant &)
{
    return false;
}

bool CurveStatsTableModel::setDataBaseModel(const QModelIndex &index, const QString &value,
                                            const QMap<QString, QByteArray> &, QString &)
{
    setData(index, value, Qt::EditRole);
    return true;
}

void CurveStatsTableModel::callUpdateCells(const QList<QModelIndex> &)
{
}

bool CurveStatsTableModel::supportDataType(const QClipboard *clipboard, QString &)
{
    return clipboard && clipboard->mimeData() && clipboard->mimeData()->hasText();
}
