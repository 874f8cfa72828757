/*
 * Presents the items of a multi crossplot as a three-column table, one row per data source: the
 * marker style, then the curve on each axis. The model keeps its own list of sources, filled in
 * the constructor and changed afterwards only by slots on the display's signals, so the list and
 * the row notifications stay in step. Cell texts and units are not cached: data() and headerData()
 * ask the display and the source on every call, and the update methods only tell the views what to
 * read again.
 */
#include "displayViewerMultiCrossPlotSeriesTableModel.h"

#include "callStack.h"
#include "pdmvMultiCrossPlotDataSrc.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmWorkObject.h"
#include "pdmxuLabelTemplates.h"
#include "sgMarkStyle.h"
#include "sgPointSeries.h"
#include "sgStyleText.h"

DisplayViewerMultiCrossPlotSeriesTableModel::DisplayViewerMultiCrossPlotSeriesTableModel(
    PdmvMultiCrossPlotDisplay *display, QObject *parent)
    : QAbstractTableModel(parent), m_display(display)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotSeriesTableModel::DisplayViewerMultiCrossPlotSeriesTableModel");
    if (!display)
        return;
    // Sources already present are taken here; later ones arrive through dataSrcAdded. With a null
    // display nothing is connected and the table stays empty.
    m_sources = display->dataSources();
    connect(display, &PdmvMultiCrossPlotDisplay::dataSrcAdded, this,
            &DisplayViewerMultiCrossPlotSeriesTableModel::dataSrcAdded);
    connect(display, &PdmvMultiCrossPlotDisplay::dataSrcReplacedCurves, this,
            &DisplayViewerMultiCrossPlotSeriesTableModel::updateAllColumns);
    connect(display, &PdmvMultiCrossPlotDisplay::dataSrcAboutToBeRemoved, this,
            &DisplayViewerMultiCrossPlotSeriesTableModel::removeDataSrc);
    connect(display, &PdmvMultiCrossPlotDisplay::axesWorkUnitChanged, this,
            &DisplayViewerMultiCrossPlotSeriesTableModel::updateHeader);
    connect(display, &PdmvMultiCrossPlotDisplay::seriesStyleConfigChanged, this,
            &DisplayViewerMultiCrossPlotSeriesTableModel::updateStyleColumn);
    // A swap moves curves and units between the axes, so cells and headers are both refreshed,
    // whereas replaced curves refresh the cells only.
    connect(display, &PdmvMultiCrossPlotDisplay::axesSwapped, this,
            &DisplayViewerMultiCrossPlotSeriesTableModel::updateAll);
}

int DisplayViewerMultiCrossPlotSeriesTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sources.size());
}

int DisplayViewerMultiCrossPlotSeriesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

// Axis 0 is X and axis 1 is Y. An empty result means that the axis has no curve to name, which
// data() shows as an empty text.
PdmSharedConstWorkCurve DisplayViewerMultiCrossPlotSeriesTableModel::axisCurve(
    const PdmvMultiCrossPlotDisplay *display, const PdmvMultiCrossPlotDataSrc *source, int axis)
{
    if (!display || !source)
        return PdmSharedConstWorkCurve();
    const QList<PdmSharedConstWorkCurve> curves = source->curves();
    switch (display->crossPlotType()) {
    case PdmvMultiCrossPlotDisplay::CurvePair:
        // value() gives an empty curve when the source holds fewer curves than the axis asks for,
        // where at() would assert.
        return curves.value(axis);
    // With indexAxis() at 1, axis 0 compares true with true and gets the curve, while axis 1
    // compares true with false and stays empty. With indexAxis() at 0 the two results trade
    // places.
    case PdmvMultiCrossPlotDisplay::CurveIndex:
        // The index takes the other axis.
        return (display->indexAxis() == 1) == (axis == 0) ? curves.value(0) : PdmSharedConstWorkCurve();
    default:
        // Both axes show samples of the same curve.
        return curves.value(0);
    }
}

QVariant DisplayViewerMultiCrossPlotSeriesTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_sources.size() || !m_display)
        return QVariant();
    PdmvMultiCrossPlotDataSrc *source = m_sources.at(index.row());
    if (index.column() == 0) {
        // The style is handed out under UserRole only, so a view's default text drawing shows
        // nothing in this column.
        if (role != Qt::UserRole)
            return QVariant();
        SgPointSeries *series = m_display->series(source);
        SgMarkStyle *mark = series ? series->markerStyle() : nullptr;
        if (!mark)
            return QString();
        // Points coloured one by one have no brush of their own to show.
        return sgStyleToLua(mark, source->hasFillValues() ? 1 : 3);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    // Columns 1 and 2 map to axes 0 and 1.
    const PdmSharedConstWorkCurve curve = axisCurve(m_display, source, index.column() - 1);
    if (!curve)
        return QString();
    // The tooltip carries the group name even while the cells hide it.
    const bool withGroup = m_showCurveGroupName || role == Qt::ToolTipRole;
    return dataSourceCurveLabel(curve->object(), curve->currentVector(), true, withGroup, true, false);
}

QVariant DisplayViewerMultiCrossPlotSeriesTableModel::headerData(int section, Qt::Orientation orientation,
                                                                 int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Estilo");
    if (section != 1 && section != 2)
        return QVariant();
    QString text = section == 1 ? tr("Eixo X") : tr("Eixo Y");
    const QString symbol =
        m_display ? (section == 1 ? m_display->workUnitX() : m_display->workUnitY()).symbol() : QString();
    if (!symbol.isEmpty())
        text += QStringLiteral("\n(%1)").arg(symbol);
    return text;
}

PdmvMultiCrossPlotDataSrc *DisplayViewerMultiCrossPlotSeriesTableModel::dataSourceAt(int row) const
{
    return row < 0 || row >= m_sources.size() ? nullptr : m_sources.at(row);
}

void DisplayViewerMultiCrossPlotSeriesTableModel::showCurveGroupName(bool show)
{
    if (show == m_showCurveGroupName)
        return;
    // The flag must change before the signal, because a view may call data() from within
    // dataChanged.
    m_showCurveGroupName = show;
    updateNameColumns();
}

void DisplayViewerMultiCrossPlotSeriesTableModel::dataSrcAdded(PdmvMultiCrossPlotDataSrc *dataSrc)
{
    // The new row's number is the size before the append: with two sources present, the third
    // becomes row 2.
    const int row = int(m_sources.size());
    beginInsertRows(QModelIndex(), row, row);
    m_sources << dataSrc;
    endInsertRows();
}

void DisplayViewerMultiCrossPlotSeriesTableModel::removeDataSrc(PdmvMultiCrossPlotDataSrc *dataSrc)
{
    // Walking backwards keeps the rows still to be visited in place when one is removed, and going
    // on after a match also takes out a repeated entry.
    for (int row = int(m_sources.size()) - 1; row >= 0; --row) {
        if (m_sources.at(row) != dataSrc)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_sources.removeAt(row);
        endRemoveRows();
    }
}

void DisplayViewerMultiCrossPlotSeriesTableModel::updateHeader()
{
    emit headerDataChanged(Qt::Horizontal, 0, 2);
}

void DisplayViewerMultiCrossPlotSeriesTableModel::updateNameColumns()
{
    // Without rows the last row would be -1 and the signal would carry invalid indexes.
    if (m_sources.isEmpty())
        return;
    const int last = int(m_sources.size()) - 1;
    emit dataChanged(index(0, 1), index(last, 1));
    emit dataChanged(index(0, 2), index(last, 2));
}

void DisplayViewerMultiCrossPlotSeriesTableModel::updateStyleColumn()
{
    if (!m_sources.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_sources.size()) - 1, 0));
}

void DisplayViewerMultiCrossPlotSeriesTableModel::updateAllColumns()
{
    if (!m_sources.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_sources.size()) - 1, 2));
}

void DisplayViewerMultiCrossPlotSeriesTableModel::updateAll()
{
    updateAllColumns();
    updateHeader();
}
