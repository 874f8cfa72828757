/*
 * Serves rows of EPSG texts to Qt views as a read-only table and narrows them by typed filters.
 * The base model answers from m_rows, which the constructor of a derived model fills; DatumModel
 * puts the code and name of the geographic 2D systems there. Names are matched without spaces: the
 * proxy stores its filters stripped, and the model hands out the stripped cell text under
 * UserRole. Setting a filter invalidates the proxy, and Qt then asks filterAcceptsRow again for
 * the source rows.
 */
#include "datumModel.h"

#include "callStack.h"
#include "epsgTable.h"

#include <QCoreApplication>

namespace {
QString withoutSpaces(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}
} // namespace

EpsgTableModel::EpsgTableModel(int columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(columns)
{
    CALL_STACK_SCOPE("EpsgTableModel::EpsgTableModel");
}

int EpsgTableModel::rowCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("EpsgTableModel::rowCount");
    // A table: cells have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int EpsgTableModel::columnCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("EpsgTableModel::columnCount");
    return parent.isValid() ? 0 : m_columns;
}

QVariant EpsgTableModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("EpsgTableModel::data");
    // The column is checked against the length of the row itself, not m_columns, so a row with
    // fewer texts than the header shows empty cells instead of being read past its end.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size() || index.column() < 0
        || index.column() >= m_rows.at(index.row()).size())
        return QVariant();
    const QString &text = m_rows.at(index.row()).at(index.column());
    if (role == Qt::DisplayRole)
        return text;
    // The form the name filters search: "WGS 84" is returned as "WGS84", so the filters "wgs 84"
    // and "WGS84" both find it.
    if (role == Qt::UserRole)
        return withoutSpaces(text);
    return QVariant();
}

Qt::ItemFlags EpsgTableModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("EpsgTableModel::flags");
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QString epsgFilterText(QString text)
{
    return withoutSpaces(std::move(text));
}

bool epsgCellContains(const QAbstractItemModel *model, int row, int column, const QModelIndex &parent,
                      const QString &filter)
{
    CALL_STACK_SCOPE("epsgCellContains");
    // An empty filter accepts the row before the model is looked at; with a filter, a null model
    // rejects it.
    if (filter.isEmpty())
        return true;
    return model && model->data(model->index(row, column, parent), Qt::UserRole)
                        .toString()
                        .contains(filter, Qt::CaseInsensitive);
}

bool epsgCodeStartsWith(const QAbstractItemModel *model, int row, const QModelIndex &parent, const QString &filter)
{
    CALL_STACK_SCOPE("epsgCodeStartsWith");
    if (filter.isEmpty())
        return true;
    // The match is at the start only: "43" accepts 4326 but not 2043.
    return model && model->data(model->index(row, 0, parent), Qt::DisplayRole).toString().startsWith(filter);
}

namespace {

QList<QStringList> datumRows(const QList<EpsgCrsEntry> &systems)
{
    QList<QStringList> rows;
    for (const EpsgCrsEntry &system : systems) {
        // Checked here as well because the systems passed in by a caller may be of mixed kinds.
        if (system.kind == EpsgCrsEntry::Geographic2D)
            rows.append({QString::number(system.code), system.name.trimmed()});
    }
    return rows;
}

} // namespace

DatumModel::DatumModel(QObject *parent)
    : EpsgTableModel(2, parent)
{
    CALL_STACK_SCOPE("DatumModel::DatumModel");
    // As the projections' model: the rows made once per run, shared.
    static const QList<QStringList> rows = datumRows(epsgCrsList(EpsgCrsEntry::Geographic2D));
    // QList shares its data until one side is changed, so this assignment copies no rows.
    m_rows = rows;
}

DatumModel::DatumModel(const QList<EpsgCrsEntry> &systems, QObject *parent)
    : EpsgTableModel(2, parent)
{
    CALL_STACK_SCOPE("DatumModel::DatumModel");
    m_rows = datumRows(systems);
}

QVariant DatumModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CALL_STACK_SCOPE("DatumModel::headerData");
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Código EPSG");
    if (section == 1)
        return tr("Datum");
    return QVariant();
}

DatumProxy::DatumProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    CALL_STACK_SCOPE("DatumProxy::DatumProxy");
}

void DatumProxy::setEpsgFilter(const QString &epsgFilter)
{
    CALL_STACK_SCOPE("DatumProxy::setEpsgFilter");
    m_epsgFilter = epsgFilterText(epsgFilter);
    // Without this the proxy would go on showing the rows chosen by the previous filter.
    invalidateFilter();
}

void DatumProxy::setNameFilter(const QString &nameFilter)
{
    CALL_STACK_SCOPE("DatumProxy::setNameFilter");
    m_nameFilter = epsgFilterText(nameFilter);
    invalidateFilter();
}

bool DatumProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    CALL_STACK_SCOPE("DatumProxy::filterAcceptsRow");
    const QAbstractItemModel *model = sourceModel();
    // A row has to pass both filters; an empty one passes every row, so with both empty the whole
    // table is shown.
    return epsgCodeStartsWith(model, sourceRow, sourceParent, m_epsgFilter)
           && epsgCellContains(model, sourceRow, 1, sourceParent, m_nameFilter);
}
