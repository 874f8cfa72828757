/*
 * Fills and filters a three-column table of projected coordinate systems: EPSG code, projection
 * and datum. EPSG entries become rows of text once, when the model is built, and the proxy then
 * narrows them by one filter per column. A row is shown only if it passes all three filters, and
 * each setter re-runs the filtering. The column order set when the rows are built is relied on by
 * the headers and by the proxy.
 */
#include "projectionModel.h"

#include "callStack.h"
#include "epsgTable.h"

namespace {

// EPSG names put the datum first, so the halves are swapped: "SIRGAS 2000 / UTM zone 23S" gives
// "UTM zone 23S" in column 1 and "SIRGAS 2000" in column 2. A name that does not split into
// exactly two parts goes whole into both columns.
QList<QStringList> projectionRows(const QList<EpsgCrsEntry> &systems)
{
    QList<QStringList> rows;
    for (const EpsgCrsEntry &system : systems) {
        // Needed for lists handed in by a caller, which may mix kinds.
        if (system.kind != EpsgCrsEntry::Projected)
            continue;
        const QStringList parts = system.name.split(QStringLiteral(" / "));
        if (parts.size() == 2)
            rows.append({QString::number(system.code), parts.at(1).trimmed(), parts.at(0).trimmed()});
        else
            rows.append({QString::number(system.code), system.name, system.name});
    }
    return rows;
}

} // namespace

ProjectionModel::ProjectionModel(QObject *parent)
    : EpsgTableModel(3, parent)
{
    CALL_STACK_SCOPE("ProjectionModel::ProjectionModel");
    // PROJ's list is read once per run: its thousands of rows too, shared by every dialog's model.
    static const QList<QStringList> rows = projectionRows(epsgCrsList(EpsgCrsEntry::Projected));
    m_rows = rows;
}

ProjectionModel::ProjectionModel(const QList<EpsgCrsEntry> &systems, QObject *parent)
    : EpsgTableModel(3, parent)
{
    CALL_STACK_SCOPE("ProjectionModel::ProjectionModel");
    m_rows = projectionRows(systems);
}

QVariant ProjectionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CALL_STACK_SCOPE("ProjectionModel::headerData");
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Código EPSG");
    if (section == 1)
        return tr("Projeção");
    if (section == 2)
        return tr("Datum");
    return QVariant();
}

ProjectionProxy::ProjectionProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    CALL_STACK_SCOPE("ProjectionProxy::ProjectionProxy");
}

void ProjectionProxy::setEpsgFilter(const QString &epsgFilter)
{
    CALL_STACK_SCOPE("ProjectionProxy::setEpsgFilter");
    // The text is stored before invalidateFilter, because that call makes Qt evaluate the rows
    // again with the stored filters.
    m_epsgFilter = epsgFilterText(epsgFilter);
    invalidateFilter();
}

void ProjectionProxy::setProjectionFilter(const QString &projectionFilter)
{
    CALL_STACK_SCOPE("ProjectionProxy::setProjectionFilter");
    m_projectionFilter = epsgFilterText(projectionFilter);
    invalidateFilter();
}

void ProjectionProxy::setDatumFilter(const QString &datumFilter)
{
    CALL_STACK_SCOPE("ProjectionProxy::setDatumFilter");
    m_datumFilter = epsgFilterText(datumFilter);
    invalidateFilter();
}

bool ProjectionProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    CALL_STACK_SCOPE("ProjectionProxy::filterAcceptsRow");
    const QAbstractItemModel *model = sourceModel();
    return epsgCodeStartsWith(model, sourceRow, sourceParent, m_epsgFilter)
           && epsgCellContains(model, sourceRow, 1, sourceParent, m_projectionFilter)
           && epsgCellContains(model, sourceRow, 2, sourceParent, m_datumFilter);
}
