#include "importTableModel.h"

#include "callStack.h"
#include "importDataVectors.h"
#include "importFileBase.h"
#include "pdmSemantic.h"
#include "unit.h"

#include <QApplication>
#include <QIcon>
#include <QSet>
#include <QStyle>

ImportTableModel::ImportTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    CALL_STACK_SCOPE("ImportTableModel::ImportTableModel");
}

void ImportTableModel::setImportFile(ImportFileBase *file)
{
    CALL_STACK_SCOPE("ImportTableModel::setImportFile");
    beginResetModel();
    m_file = file;
    m_group.clear();
    endResetModel();
}

ImportFileBase *ImportTableModel::importFile() const
{
    CALL_STACK_SCOPE("ImportTableModel::importFile");
    return m_file;
}

void ImportTableModel::setCurveGroup(const QString &name)
{
    CALL_STACK_SCOPE("ImportTableModel::setCurveGroup");
    beginResetModel();
    m_group = name;
    endResetModel();
}

QString ImportTableModel::curveGroup() const
{
    CALL_STACK_SCOPE("ImportTableModel::curveGroup");
    return m_group;
}

int ImportTableModel::rowCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("ImportTableModel::rowCount");
    if (parent.isValid() || !m_file)
        return 0;
    return qMax(0, m_file->getCurvesCount(m_group));
}

int ImportTableModel::columnCount(const QModelIndex &parent) const
{
    CALL_STACK_SCOPE("ImportTableModel::columnCount");
    return parent.isValid() ? 0 : 5;
}

QVariant ImportTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    CALL_STACK_SCOPE("ImportTableModel::headerData");
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return tr("Importar?");
    case 1:
        return tr("Curva");
    case 2:
        return tr("Unidade");
    case 3:
        return tr("Tipo");
    case 4:
        return tr("Semântica");
    default:
        return QVariant();
    }
}

QVariant ImportTableModel::data(const QModelIndex &index, int role) const
{
    CALL_STACK_SCOPE("ImportTableModel::data");
    if (!m_file || !index.isValid() || index.row() >= rowCount() || index.column() >= 5)
        return QVariant();
    const int row = index.row();
    if (role == Qt::DecorationRole && index.column() == 1) {
        if (renamedAtImport(row).isEmpty())
            return QVariant();
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    }
    if (role == Qt::ToolTipRole && index.column() == 1) {
        const QString renamed = renamedAtImport(row);
        if (renamed.isEmpty())
            return QVariant();
        return tr("Outra curva deste grupo já se chama \"%1\": esta será importada como \"%2\", a menos "
                  "que seja renomeada aqui.")
            .arg(m_file->getCurveName(m_group, row), renamed);
    }
    if (role == Qt::DecorationRole) {
        if (index.column() != 0)
            return QVariant();
        return QIcon(m_file->getDiscardCurve(m_group, row)
                         ? QStringLiteral(":/import/sps_icons/dontImportFile.png")
                         : QStringLiteral(":/import/sps_icons/importFile.png"));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QString();
    case 1:
        return m_file->getCurveName(m_group, row);
    case 2:
        return m_file->getCurveUnit(m_group, row);
    case 3:
        switch (m_file->getCurveType(m_group, row)) {
        case 1:
            return tr("Número");
        case 2:
            return tr("Data/Hora");
        default:
            return tr("Texto");
        }
    case 4: {
        const PdmSharedSemantic semantic = m_file->getCurveSemantic(m_group, row);
        return semantic ? semantic->displayName() : QString();
    }
    default:
        return QVariant();
    }
}

QString ImportTableModel::renamedAtImport(int row) const
{
    CALL_STACK_SCOPE("ImportTableModel::renamedAtImport");
    if (m_file->getDiscardCurve(m_group, row))
        return QString();
    // The import takes the kept curves in order, each a name the ones before it left free.
    QSet<QString> taken;
    for (int other = 0; other < row; ++other) {
        if (!m_file->getDiscardCurve(m_group, other))
            importMakeUniqueName(m_file->getCurveName(m_group, other), &taken);
    }
    const QString name = m_file->getCurveName(m_group, row);
    const QString unique = importMakeUniqueName(name, &taken);
    return unique == name ? QString() : unique;
}

Qt::ItemFlags ImportTableModel::flags(const QModelIndex &index) const
{
    CALL_STACK_SCOPE("ImportTableModel::flags");
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == 1 || index.column() == 2)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ImportTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("ImportTableModel::setData");
    if (!m_file || !index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    const int row = index.row();
    if (index.column() == 1) {
        const QString typed = value.toString();
        const QString before = m_file->getCurveName(m_group, row);
        // The group's curves keep distinct names: a typed name another curve holds is refused.
        for (int other = 0; other < rowCount() && !typed.trimmed().isEmpty(); ++other) {
            if (other != row && m_file->getCurveName(m_group, other).compare(typed.trimmed(), Qt::CaseInsensitive) == 0) {
                emit editRefused(tr("Já existe outra curva chamada \"%1\" neste grupo.").arg(typed.trimmed()));
                return false;
            }
        }
        m_file->setCurveName(typed, m_group, row);
        // An array rename may change the neighbours of the row too.
        emit dataChanged(this->index(0, 1), this->index(rowCount() - 1, 1));
        // A name another curve holds is made unique by the file: said, not done silently.
        const QString now = m_file->getCurveName(m_group, row);
        if (now != typed.trimmed() && now != before && !typed.trimmed().isEmpty())
            emit editRefused(tr("Já existe uma curva chamada \"%1\" neste grupo: a curva foi chamada \"%2\".")
                                 .arg(typed.trimmed(), now));
    } else if (index.column() == 2) {
        const QString unit = value.toString();
        // A unit the unit database cannot read would be stored as an unknown unit.
        if (!unit.trimmed().isEmpty() && unit.trimmed() != m_file->getCurveUnit(m_group, row)
            && !Unit(unit.trimmed()).isKnown()) {
            emit editRefused(tr("A unidade \"%1\" não é conhecida pela base de unidades.").arg(unit.trimmed()));
            return false;
        }
        if (PdmSemanticFitsUnit(m_file->getCurveSemantic(m_group, row), unit)) {
            m_file->setCurveUnit(unit, m_group, row);
            emit dataChanged(index, index);
            emit unitChanged(true);
        } else {
            emit unitChanged(false);
        }
    }
    return true;
}

bool ImportTableModel::toggleDiscard(const QModelIndex &index)
{
    CALL_STACK_SCOPE("ImportTableModel::toggleDiscard");
    if (!m_file || !index.isValid() || index.column() != 0 || index.row() >= rowCount())
        return false;
    const int row = index.row();
    if (!m_file->setDiscardCurve(m_group, row, !m_file->getDiscardCurve(m_group, row)))
        return false;
    emit dataChanged(index, index, {Qt::DecorationRole});
    // Whether a later curve of the same name is renamed at import depends on this one.
    emit dataChanged(this->index(0, 1), this->index(rowCount() - 1, 1), {Qt::DecorationRole, Qt::ToolTipRole});
    return true;
}

void ImportTableModel::associateSemantic(const QModelIndex &index,
                                         const PdmSharedSemantic &semantic, bool setUnit)
{
    CALL_STACK_SCOPE("ImportTableModel::associateSemantic");
    if (!m_file || !index.isValid() || index.column() != 4 || index.row() >= rowCount())
        return;
    const int row = index.row();
    m_file->setCurveSemantic(semantic, m_group, row);
    if (setUnit) {
        m_file->setCurveUnit(semantic ? semantic->defaultUnit().symbol() : QString(), m_group, row);
        const QModelIndex unit = this->index(row, 2);
        emit dataChanged(unit, unit);
    }
    emit dataChanged(index, index);
}

void ImportTableModel::disassociateSemantic(const QModelIndex &index)
{
    CALL_STACK_SCOPE("ImportTableModel::disassociateSemantic");
    if (!m_file || !index.isValid() || index.row() >= rowCount())
        return;
    const QModelIndex cell = this->index(index.row(), 4);
    if (!cell.isValid())
        return;
    m_file->setCurveSemantic(PdmSharedSemantic(), m_group, index.row());
    emit dataChanged(cell, cell);
}
