#include "spsPreviewTableModel.h"

#include "callStack.h"
#include "spsTextFileReader.h"

#include <QBrush>
#include <QColor>
#include <QIcon>

SpsPreviewTableModel::SpsPreviewTableModel(bool marking, const SpsTextFileReader *reader, QObject *parent)
    : QAbstractTableModel(parent), m_marking(marking ? 1 : 0), m_reader(reader)
{
}

int SpsPreviewTableModel::rowCount(const QModelIndex &parent) const
{
    if (!m_reader || parent.isValid())
        return 0;
    return m_reader->rowCount();
}

int SpsPreviewTableModel::columnCount(const QModelIndex &parent) const
{
    if (!m_reader || parent.isValid())
        return 0;
    return int(m_reader->fieldMetadata().size());
}

Qt::ItemFlags SpsPreviewTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return m_marking ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

QVariant SpsPreviewTableModel::data(const QModelIndex &index, int role) const
{
    if (!m_reader || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    if (role == Qt::DisplayRole) {
        const QStringList fields = m_reader->row(index.row());
        return index.column() < fields.size() ? QVariant(fields.at(index.column())) : QVariant();
    }
    if (role == Qt::BackgroundRole && m_marking) {
        const bool out = m_reader->isRowRemoved(index.row()) || m_reader->isFieldIgnored(index.column());
        return QBrush(out ? QColor(255, 150, 100, 255) : QColor(255, 255, 255, 255));
    }
    return QVariant();
}

QVariant SpsPreviewTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!m_reader)
        return QVariant();
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole && section >= 0 && section < rowCount() ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= columnCount())
        return QVariant();
    const SpsFieldMetadata &field = m_reader->fieldMetadata().at(section);
    switch (role) {
    case Qt::DisplayRole: {
        QString text = field.name.isEmpty() ? tr("coluna_%1").arg(section) : field.name;
        if (!field.unit.isEmpty())
            text += QStringLiteral("\n (") + field.unit + QLatin1Char(')');
        return text;
    }
    case Qt::DecorationRole:
        return field.isIndex ? QVariant(QIcon(QStringLiteral(":/import/sps_icons/index.png"))) : QVariant();
    case Qt::ToolTipRole:
        return field.isIndex ? QVariant(tr("Esta coluna representa o índice.")) : QVariant();
    default:
        return QVariant();
    }
}

void SpsPreviewTableModel::setReader(const SpsTextFileReader *reader)
{
    CALL_STACK_SCOPE("SpsPreviewTableModel::setReader");
    beginResetModel();
    m_reader = reader;
    endResetModel();
}

void SpsPreviewTableModel::reset()
{
    CALL_STACK_SCOPE("SpsPreviewTableModel::reset");
    beginResetModel();
    endResetModel();
}

void SpsPreviewTableModel::refreshHeader()
{
    CALL_STACK_SCOPE("SpsPreviewTableModel::refreshHeader");
    const int columns = columnCount();
    if (columns > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
}
