/*
 * Table model with one map configuration per row and one setting per column. Edits go straight
 * into the row's record, whose validity and stored text are then recomputed, and the vertical
 * header shows the outcome as a coloured mark with the message as tooltip. New rows are copies of
 * a template record, which can also push its interpolation settings into the existing rows. The
 * model works on its own copy of the records passed in.
 */
#include "bmiMapCreationModel.h"

#include "mapConfigSet.h"
#include "mapDataTypes.h"
#include "sgColorGradient.h"
#include "sgReadStyleText.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap validityMark(bool valid)
{
    // 4 x 16 with a transparent border of one pixel, so neighbouring marks stay apart.
    QPixmap pixmap(4, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(1, 1, 2, 14, valid ? QColor(Qt::green) : QColor(Qt::red));
    return pixmap;
}

} // namespace

BmiMapCreationModel::BmiMapCreationModel(const BmiMapConfigRecord &templateRecord,
                                         const QList<BmiMapConfigRecord> &records, QObject *parent)
    : QAbstractTableModel(parent), m_records(records), m_template(templateRecord)
{
}

int BmiMapCreationModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

int BmiMapCreationModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant BmiMapCreationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
            return QVariant();
        // The titles are stored untranslated and passed through tr() on each request, so a static
        // table does not freeze the language.
        static const char *const titles[ColumnCount] = {
            QT_TR_NOOP("Nome"), QT_TR_NOOP("Tipo"), QT_TR_NOOP("Camada"),
            QT_TR_NOOP("Posição"), QT_TR_NOOP("Idade"), QT_TR_NOOP("Estilo")};
        return tr(titles[section]);
    }
    // From here on the section is a row. Only the mark and the tooltip are answered, so the
    // vertical header shows no row numbers.
    if (section < 0 || section >= m_records.size())
        return QVariant();
    const BmiMapConfigRecord &record = m_records.at(section);
    if (role == Qt::DecorationRole)
        return validityMark(record.valid);
    if (role == Qt::ToolTipRole)
        return record.message;
    return QVariant();
}

QVariant BmiMapCreationModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const BmiMapConfigRecord &record = m_records.at(index.row());
    // Answered before the columns are told apart, so the message appears over any cell of the row.
    if (role == Qt::ToolTipRole)
        return record.message;
    // The style has no display text; the gradient script is given out under its own role for the
    // delegate that draws and edits it.
    if (index.column() == StyleColumn)
        return role == GradientRole ? QVariant(record.gradientScript) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const BmiMapConfigSet &c = record.config;
    switch (index.column()) {
    case NameColumn:
        return c.data().name;
    case TypeColumn:
        return mapDataTypeName(c.data().dataType);
    case LayerColumn:
        return c.layerName();
    case LocationColumn:
        return mapVerticalLocationName(c.verticalLocation());
    case AgeColumn:
        return c.age();
    default:
        return QVariant();
    }
}

// Accepts the edit role alone. An unknown column returns before the updates below, so the record
// is unchanged and no signal is sent.
bool BmiMapCreationModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    BmiMapConfigRecord &record = m_records[index.row()];
    BmiMapConfigSet &c = record.config;
    switch (index.column()) {
    case NameColumn:
        c.data().name = value.toString();
        break;
    case TypeColumn:
        c.data().dataType = value.toInt();
        break;
    case LayerColumn:
        c.setLayerName(value.toString());
        break;
    case LocationColumn:
        c.setVerticalLocation(value.toInt());
        break;
    case AgeColumn:
        // A negative age is not taken; the row is still checked again.
        if (value.toInt() >= 0)
            c.setAge(value.toInt());
        break;
    case StyleColumn: {
        // Through the toolkit's restricted reader: the text is never run as a full script.
        int alpha = 255;
        SgColorGradient *gradient = sgReadGradientText(value.toString(), nullptr, &alpha);
        // The configuration takes over the gradient returned by the reader. When there is none,
        // the old gradient is dropped and opacity goes back to 255 instead of taking the alpha
        // read.
        c.data().gradient.reset(gradient);
        c.data().opacity = gradient ? alpha : 255;
        // The cached script is what data() returns, so it has to follow the gradient. The other
        // columns do not affect it.
        record.updateGradientScript();
        break;
    }
    default:
        return false;
    }
    // Any edit can change the validity of the whole row, which the header displays; hence the
    // header signal besides the one for the edited cell.
    record.updateValidity();
    record.updateText();
    emit headerDataChanged(Qt::Vertical, index.row(), index.row());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags BmiMapCreationModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool BmiMapCreationModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // A row equal to the current size is allowed and means appending.
    if (parent.isValid() || row < 0 || row > m_records.size() || count < 1)
        return false;
    // Qt expects an inclusive last row: 3 rows inserted at 2 are announced as 2 to 4.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // Inserting repeatedly at the same position is fine because the copies are identical.
    for (int i = 0; i < count; ++i)
        m_records.insert(row, m_template);
    endInsertRows();
    return true;
}

bool BmiMapCreationModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row >= m_records.size() || count < 1)
        return false;
    // Rows past the end are skipped: the announced range must match what is removed.
    const int last = std::min<qsizetype>(row + qsizetype(count), m_records.size()) - 1;
    beginRemoveRows(QModelIndex(), row, last);
    m_records.remove(row, last - row + 1);
    endRemoveRows();
    return true;
}

// Copies just the interpolation settings, so name, type, layer, location, age and style of each
// row survive. The gradient script is left as it is for the same reason.
void BmiMapCreationModel::applyTemplateSettings()
{
    for (BmiMapConfigRecord &record : m_records) {
        bmiCopyInterpolationSettings(m_template.config.data(), &record.config.data());
        record.updateValidity();
        record.updateText();
    }
    // An empty table has no last row to name, and the signals need a valid range.
    if (!m_records.isEmpty()) {
        emit dataChanged(index(0, 0), index(int(m_records.size()) - 1, ColumnCount - 1));
        emit headerDataChanged(Qt::Vertical, 0, int(m_records.size()) - 1);
    }
}
