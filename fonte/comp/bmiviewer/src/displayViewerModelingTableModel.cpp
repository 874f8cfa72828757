/*
 * Keeps a numeric index and the first curve of a group as two columns of cell text, and edits them
 * through undoable commands. Loading turns the stored doubles into text. Edits then change only
 * the texts, until pdmWrite reads them back, converts them to the storage units and sets the index
 * and curve data. Edit and row commands do their work in the constructor and skip it on the first
 * redo, while sort and unit commands work only in doRedo. Both columns and the row count must
 * change together, since each row pairs one index cell with one curve cell.
 */
#include "displayViewerModelingTableModel.h"

#include "bmiRun.h"
#include "displayViewerModelingStratiTableModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmuUndoManager.h"

#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

const int kModelingTableTag = 2;

// The cells share the stratigraphy table's number texts: shortest exact text, lenient reader.
using NumberText = DisplayViewerModelingStratiTableModel;

// Gives null both for an unset index and for one that is not numeric, so callers need a single
// test.
PdmNumericIndex *numericIndex(const PdmSharedIndex &index)
{
    return index ? qobject_cast<PdmNumericIndex *>(index.data()) : nullptr;
}

PdmNumericCurve *numericCurve(const PdmSharedCurve &curve)
{
    return curve ? qobject_cast<PdmNumericCurve *>(curve.data()) : nullptr;
}

} // namespace

// Ends with either a loaded numeric index and curve or with both pointers null. The other methods
// test those pointers, so a model whose load failed stays usable as an empty table.
DisplayViewerModelingTableModel::DisplayViewerModelingTableModel(PdmDataManager *dataManager,
                                                                 const PdmSharedCurveGroup &group, QWidget *parent)
    : DisplayViewerModelingTableBaseModel(dataManager, group, parent)
{
    QString error;
    // A null group takes the same path as a failed load: the warning is shown with an empty name,
    // and m_index and m_curve stay unset.
    if (!m_group || !m_group->loadData(&error)) {
        QMessageBox::warning(nullptr, tr("Aviso..."),
                             tr("Erro carregando dados do grupo de curvas %1:\n%2")
                                 .arg(m_group ? m_group->name() : QString(), error),
                             QMessageBox::Ok);
        return;
    }
    m_index = m_group->index();
    const QList<PdmSharedCurve> curves = m_group->curveList();
    // Only the first curve of the group is shown. A group without curves gives a null pointer,
    // which the numeric check below turns down.
    m_curve = curves.isEmpty() ? PdmSharedCurve() : curves.first();
    // Both are cleared even when just one is unsuitable, because a half-set pair would let
    // headerData name a column that has no data.
    if (!numericIndex(m_index) || !numericCurve(m_curve)) {
        m_index.clear();
        m_curve.clear();
        return;
    }
    loadData();
}

DisplayViewerModelingTableModel::~DisplayViewerModelingTableModel() = default;

// Number that stands for a missing value when sorting: the curve's own NA value if it declares
// one, otherwise -99999.
double DisplayViewerModelingTableModel::absentValue() const
{
    PdmNumericCurve *curve = numericCurve(m_curve);
    return curve && curve->hasNa() ? curve->naValue() : -99999.0;
}

// Rebuilds texts, titles and units from the stored data, inside a model reset because the row
// count may change. Cell edits not yet stored by pdmWrite are lost, and a display unit chosen by
// the user goes back to the storage unit.
void DisplayViewerModelingTableModel::loadData()
{
    PdmNumericIndex *index = numericIndex(m_index);
    PdmNumericCurve *curve = numericCurve(m_curve);
    if (!index || !curve)
        return;
    beginResetModel();
    m_titles = {{0, index->name()}, {1, curve->name()}};
    m_columnCount = 2;
    // The index alone sets the number of rows; the curve is fitted to it below.
    m_rowCount = int(index->size());
    m_cells.clear();
    for (int row = 0; row < m_rowCount; ++row) {
        m_cells[0] << NumberText::numberText(index->value(row));
        // The length test must come first, so that isNa and value are not asked for a row past the
        // end of a shorter curve. With 5 index values and 3 curve values, rows 3 and 4 get an
        // empty curve cell.
        const bool empty = row >= curve->size() || curve->isNa(row);
        m_cells[1] << (empty ? QString() : NumberText::numberText(curve->value(row)));
    }
    m_units = {{0, index->unit()}, {1, curve->unit()}};
    endResetModel();
}

// The display text is rounded and the edit text is not. A cell kept as 1234.5678 shows 1234.57,
// yet opening the editor gives 1234.5678, so confirming an untouched editor loses no digits.
QVariant DisplayViewerModelingTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rowCount || index.column() >= m_columnCount)
        return QVariant();
    const QString text = cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: {
        double number = 0;
        return NumberText::readNumber(text, &number) ? QString::number(number, 'g', 6) : QString();
    }
    case Qt::EditRole:
        return text;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // Empty cells are tinted so that gaps stand out from filled ones.
        return text.isEmpty() ? QBrush(QColor(255, 218, 185)) : QBrush(Qt::white);
    default:
        return QVariant();
    }
}

// Cells always carry the editable flag; m_enabled is what locks the table, because Qt views do not
// open an editor on a disabled item.
Qt::ItemFlags DisplayViewerModelingTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return f;
    f.setFlag(Qt::ItemIsEnabled, m_enabled);
    return f | Qt::ItemIsEditable;
}

// Checks the value and leaves the change itself to a TableEditCommand, so each edit can be undone.
// False means that nothing changed, either because the value was refused or because the cell
// already held it; setDataBaseModel has to tell these two apart.
bool DisplayViewerModelingTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Emitted before any check, so listeners are told even when the edit is then turned down.
    emit commitEdition(index);
    if (!index.isValid() || index.row() >= m_rowCount || index.column() >= m_columnCount)
        return false;
    const QString old = cell(index.row(), index.column());
    const QString text = value.toString();
    if (text.isEmpty() && old.isEmpty())
        return false;
    if (!text.isEmpty()) {
        double number = 0;
        double before = 0;
        if (!NumberText::readNumber(text, &number))
            return refuseEdit(tr("O valor \"%1\" não é um número.").arg(text));
        // Numbers are compared, not texts: typing 1.50 over 1.5 creates no undo step. An old text
        // that cannot be read never counts as equal.
        if (NumberText::readNumber(old, &before) && before == number)
            return false;
    }
    // A value the command refuses builds nothing.
    if (!TableEditCommand::accepts(value, role))
        return refuseEdit(tr("O valor \"%1\" não é um número.").arg(text));
    // With an edition open, the command becomes a child of it and is not pushed on its own, so the
    // whole edition is undone as one step. The child has already changed the cell by the time its
    // constructor returns.
    if (m_edition)
        new TableEditCommand(this, index, value, role, m_edition, nullptr, kModelingTableTag);
    else
        PdmuUndoManager::instance()->pushCommand(
            new TableEditCommand(this, index, value, role, nullptr, m_parentWidget.data(), kModelingTableTag));
    return true;
}

// Builds the column title from the name, or from the limits attribute when that is not empty, then
// translates it and adds the current unit on a second line. Row headers count from 1.
QVariant DisplayViewerModelingTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= m_columnCount)
        return QVariant();
    QString title = section == 0 ? (m_index ? m_index->name() : QString()) : (m_curve ? m_curve->name() : QString());
    const QVariant limits = section == 0 ? (m_index ? m_index->objectAttribute(QStringLiteral("pdmSLimitsTitle")) : QVariant())
                                         : (m_curve ? m_curve->objectAttribute(QStringLiteral("pdmSLimitsTitle")) : QVariant());
    if (!limits.toString().isEmpty())
        title = limits.toString();
    title = QCoreApplication::translate("BmiMainCurveGroups", title.toUtf8().constData());
    // Taken from m_units and not from the index or curve, because the column may be shown in
    // another unit than the stored one.
    const Unit unit = m_units.value(section);
    if (unit.isKnown())
        return QStringLiteral("%1\n[%2]").arg(title, unit.symbol());
    return title;
}

// Inserts blank rows; row may equal the row count, which appends. A request out of range changes
// nothing and still returns true, so the result does not tell whether rows were added.
bool DisplayViewerModelingTableModel::insertRows(int row, int count, const QModelIndex &)
{
    if (count <= 0 || row < 0 || row > m_rowCount)
        return true;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // Inserting at the same position each time pushes the earlier blanks down. All of them are
    // blank, so their order does not matter.
    for (int i = 0; i < count; ++i) {
        m_cells[0].insert(row, QString());
        m_cells[1].insert(row, QString());
        ++m_rowCount;
    }
    endInsertRows();
    return true;
}

// Takes the rows out of both columns. A range reaching past the end is ignored as a whole, not cut
// short: with 5 rows, removing 2 from row 4 removes none and returns true.
bool DisplayViewerModelingTableModel::removeRows(int row, int count, const QModelIndex &)
{
    if (count <= 0 || row < 0 || row + count > m_rowCount)
        return true;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // After each removal the next row moves up into the same position, so the position must not
    // advance.
    for (int i = 0; i < count; ++i) {
        m_cells[0].removeAt(row);
        m_cells[1].removeAt(row);
        --m_rowCount;
    }
    endRemoveRows();
    return true;
}

// Appends count rows at the end of the table as a child of m_edition. Building the command is
// enough, because its constructor inserts the rows.
bool DisplayViewerModelingTableModel::canAddRows(QWidget *, const QModelIndex &, int &count, QString &)
{
    new TableAddRemRowCommand(false, this, m_rowCount, count, m_edition, nullptr, kModelingTableTag);
    return true;
}

bool DisplayViewerModelingTableModel::internalDataType(const QModelIndex &, QString &, QVariant &)
{
    return false;
}

// Writes one pasted cell through setData and explains a failure in error. Pasting 2.0 over 2
// counts as success although setData returns false for it.
bool DisplayViewerModelingTableModel::setDataBaseModel(const QModelIndex &index, const QString &value,
                                                       const QMap<QString, QByteArray> &, QString &error)
{
    // Raised only around setData and lowered before any return, so that later edits are not taken
    // for a paste.
    m_pasting = true;
    const bool written = setData(index, value, Qt::EditRole);
    m_pasting = false;
    if (written)
        return true;
    if (!index.isValid() || index.row() >= m_rowCount || index.column() >= m_columnCount)
        return false;
    // A value the cell already holds is no refusal; any other names its cell for the paste's
    // summary.
    const QString old = cell(index.row(), index.column());
    double number = 0;
    double before = 0;
    if (value == old || (NumberText::readNumber(value, &number) && NumberText::readNumber(old, &before) && before == number))
        return true;
    // Keeps only the first line of the header, which drops the unit from the message.
    const QString title = headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString().section(QLatin1Char('\n'), 0, 0);
    error = tr("O valor \"%1\" não foi colado na célula da linha %2 e coluna '%3': não é um número.")
                .arg(value)
                .arg(index.row() + 1)
                .arg(title);
    return false;
}

bool DisplayViewerModelingTableModel::nextColumn(QModelIndex &index, QAbstractItemModel *model)
{
    return QtBaseModel::nextColumn(index, model ? model : this);
}

bool DisplayViewerModelingTableModel::nextRow(QModelIndex &index, int column, QAbstractItemModel *model)
{
    return QtBaseModel::nextRow(index, column, model ? model : this);
}

// Only the presence of text is checked here; whether each piece is a number is decided cell by
// cell in setDataBaseModel.
bool DisplayViewerModelingTableModel::supportDataType(const QClipboard *clipboard, QString &error)
{
    const QMimeData *mime = clipboard ? clipboard->mimeData() : nullptr;
    if (mime && mime->hasText())
        return true;
    error = tr("Tabela não suporta esse tipo de dado.");
    return false;
}

// Opens the command that collects the following edits. A second call keeps the edition already
// open, so its children are not lost.
void DisplayViewerModelingTableModel::beginTableEdition()
{
    if (m_edition)
        return;
    m_edition = new TableCommand(tr("Edição na tabela"), nullptr, m_parentWidget.data(), kModelingTableTag);
    // The parent is known here only as a widget, so the slot is looked up by name first. A
    // string-based connect to a missing slot would fail at run time with a warning.
    if (m_parentWidget && m_parentWidget->metaObject()->indexOfSlot("updateTableState()") >= 0)
        connect(m_edition, SIGNAL(actionDone()), m_parentWidget.data(), SLOT(updateTableState()));
}

// Rewrites the texts of one column in the new unit and records that unit. Empty cells stay empty,
// while a text that cannot be read is converted as if it were 0. The stored index and curve are
// not touched.
void DisplayViewerModelingTableModel::setColumnUnit(int column, const Unit &from, const Unit &to)
{
    if (!m_cells.contains(column))
        return;
    emit layoutAboutToBeChanged();
    // Converted on the kept doubles: no rounding builds up.
    for (QString &text : m_cells[column]) {
        double number = 0;
        if (text.isEmpty())
            continue;
        if (!NumberText::readNumber(text, &number))
            number = 0;
        text = NumberText::numberText(from.convertTo(number, to));
    }
    m_units.insert(column, to);
    emit layoutChanged();
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

// A row counts as empty only when both cells are; a row with just a curve value is still kept and
// written.
bool DisplayViewerModelingTableModel::isRowEmpty(int row) const
{
    return cell(row, 0).isEmpty() && cell(row, 1).isEmpty();
}

// Sorts the cell texts by index value and leaves the stored data alone. Rows without a readable
// index use the absent value as key, so with -99999 they come before ordinary values.
void DisplayViewerModelingTableModel::sortTableAscending()
{
    if (m_rowCount < 2)
        return;
    emit layoutAboutToBeChanged();
    const double absent = absentValue();
    struct Row
    {
        double key;
        QString joined;
        int row;
    };
    QList<Row> rows;
    for (int r = 0; r < m_rowCount; ++r) {
        double key = 0;
        if (!NumberText::readNumber(cell(r, 0), &key))
            key = absent;
        rows.append({key, cell(r, 0) + QLatin1Char('/') + cell(r, 1), r});
    }
    // Rows with equal keys are ordered by their joined text, not by number: 5/10 comes before 5/9
    // because the character 1 sorts before 9.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return a.key < b.key || (a.key == b.key && a.joined < b.joined);
    });
    // Collected in a separate map because cell still reads the old order from m_cells; writing in
    // place would overwrite rows not yet copied.
    QMap<int, QStringList> sorted;
    for (const Row &row : rows) {
        sorted[0] << cell(row.row, 0);
        sorted[1] << cell(row.row, 1);
    }
    m_cells = sorted;
    emit layoutChanged();
}

// Works on the stored index and curve, not on the cell texts. Rows past the end of the curve take
// part with the absent value.
void DisplayViewerModelingTableModel::sortTableDescending()
{
    PdmNumericIndex *index = numericIndex(m_index);
    PdmNumericCurve *curve = numericCurve(m_curve);
    if (!index || !curve)
        return;
    emit layoutAboutToBeChanged();
    QList<std::pair<double, double>> pairs;
    for (qsizetype r = 0; r < index->size(); ++r)
        pairs.append({index->value(r), r < curve->size() ? curve->value(r) : absentValue()});
    // Pairs compare by index value first and by curve value on a tie, both from high to low.
    std::sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) { return a > b; });
    QVector<double> keys;
    QVector<double> values;
    for (const auto &pair : pairs) {
        keys << pair.first;
        values << pair.second;
    }
    // Held to the end of the method so that both setData calls fall under the same update block.
    PdmCurveGroupUpdateBlock block(m_group);
    index->setData(keys);
    curve->setData(values);
    emit layoutChanged();
}

// Stores the cells in the group. Empty rows at the end are dropped, but an empty row between
// filled ones is written, with index 0 and the curve's NA value.
void DisplayViewerModelingTableModel::pdmWrite()
{
    PdmNumericIndex *index = numericIndex(m_index);
    PdmNumericCurve *curve = numericCurve(m_curve);
    if (!m_group || !index || !curve)
        return;
    PdmCurveGroupUpdateBlock block(m_group);
    int n = m_rowCount;
    while (n > 0 && isRowEmpty(n - 1))
        --n;
    QString error;
    // Clearing and appending happens only when the length differs; otherwise the rows are reused
    // and just their values replaced. With n equal to 0 the group is left cleared.
    if (index->size() != n) {
        m_group->clearRows(&error);
        if (n > 0)
            m_group->appendRows(n, curve->naValue(), QString(), &error);
    }
    // Converted here with a local conversion: the shared vectors keep their work units.
    const auto toStorage = [](const QString &text, const Unit &from, const Unit &storage, double fallback) {
        double number = 0;
        if (!NumberText::readNumber(text, &number))
            return fallback;
        return from.isKnown() && storage.isKnown() && from.symbol() != storage.symbol()
                   ? from.convertTo(number, storage)
                   : number;
    };
    QVector<double> keys(n);
    QVector<double> values(n);
    for (int r = 0; r < n; ++r) {
        keys[r] = toStorage(cell(r, 0), m_units.value(0), index->unit(), 0.0);
        // An empty curve cell means a missing value and gets NA. The 0 fallback is only for text
        // that is present but cannot be read.
        values[r] = cell(r, 1).isEmpty() ? curve->naValue()
                                         : toStorage(cell(r, 1), m_units.value(1), curve->unit(), 0.0);
    }
    index->setData(keys);
    curve->setData(values);
}

// Checks the index cells as typed, before any write. Without recompute it returns the last result
// and leaves message alone.
bool DisplayViewerModelingTableModel::validateTable(QString &message, bool recompute)
{
    if (!recompute)
        return m_valid;
    int n = m_rowCount;
    // Trailing blanks are trimmed in the same way as in pdmWrite, so rows that will not be stored
    // are not judged.
    while (n > 0 && isRowEmpty(n - 1))
        --n;
    QVector<std::optional<double>> keys;
    for (int r = 0; r < n; ++r) {
        double number = 0;
        // An empty or unreadable cell is passed on as a missing key and not as 0, which would look
        // like a real index value.
        keys.append(NumberText::readNumber(cell(r, 0), &number) ? std::optional<double>(number) : std::nullopt);
    }
    m_valid = bmiCheckAscendingCells(keys, m_titles.value(0), message);
    return m_valid;
}

// Judges the group's stored data and not the cells, unlike validateTable, so cell edits count only
// after pdmWrite. Without recompute the last result is returned.
bool DisplayViewerModelingTableModel::checkCompleteness(QString &message, bool recompute)
{
    if (!recompute)
        return m_complete;
    m_complete = m_group && numericCurve(m_curve) && bmiCheckBoundaryComplete(m_group, m_titles.value(1), message);
    return m_complete;
}

// Also reads the group, so it too depends on pdmWrite having stored the cells. A missing group
// counts as inconsistent.
bool DisplayViewerModelingTableModel::checkConsistency(QString &message, bool recompute)
{
    if (!recompute)
        return m_consistent;
    m_consistent = m_group && bmiCheckBoundaryUnique(m_group, m_titles.value(0), message);
    return m_consistent;
}

PdmSharedIndex DisplayViewerModelingTableModel::tableIndex() const
{
    return m_index;
}

PdmSharedCurve DisplayViewerModelingTableModel::tableCurve() const
{
    return m_curve;
}

// Changes the unit label without converting any number. It is for callers that have already put
// back texts in that unit, as the undo of a unit change does.
void DisplayViewerModelingTableModel::setUnitOnly(int column, const Unit &unit)
{
    m_units.insert(column, unit);
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

// ---------------------------------------------------------------------------------------------

TableCommand::TableCommand(const QString &text, PdmuUndoCommand *parent, QObject *widget, int tag)
    : DisplayViewerModelingTableCommand(text, parent, widget, tag)
{
}

void TableCommand::connectWidget(QObject *widget)
{
    connectWidgetSlot(widget, SLOT(updateTableState()));
}

// Applies the edit at once, so a command built as a child takes effect before its parent is
// pushed. The old text is read in the initialisers, before applyValue overwrites the cell.
TableEditCommand::TableEditCommand(DisplayViewerModelingTableModel *model, const QModelIndex &index,
                                   const QVariant &value, int role, PdmuUndoCommand *parent, QObject *widget,
                                   int tag)
    : TableCommand(QObject::tr("Edição da tabela de modelagem"), parent, widget, tag),
      m_model(model),
      m_row(index.row()),
      m_column(index.column()),
      m_value(value),
      m_old(model ? model->cell(index.row(), index.column()) : QString()),
      m_role(role)
{
    connectWidget(widget);
    m_applied = applyValue(value.toString(), role);
}

// Static so that setData can ask before building a command. Empty text is accepted and means
// clearing the cell; roles other than EditRole are refused.
bool TableEditCommand::accepts(const QVariant &value, int role)
{
    double number = 0;
    const QString text = value.toString();
    return role == Qt::EditRole && (text.isEmpty() || NumberText::readNumber(text, &number));
}

bool TableEditCommand::applied() const
{
    return m_applied;
}

// Returns false without touching the table when the model is gone, the row no longer exists or the
// text is refused.
bool TableEditCommand::applyValue(const QString &text, int role)
{
    DisplayViewerModelingTableModel *model = m_model.data();
    if (!model || m_row >= model->rowCount() || !accepts(text, role))
        return false;
    double number = 0;
    // Kept as the exact text of the double it reads as.
    model->setCell(m_row, m_column, text.isEmpty() || !NumberText::readNumber(text, &number) ? QString() : NumberText::numberText(number));
    model->signalCell(m_row, m_column);
    return true;
}

// The first call only reports, since the constructor has already written the value. Later calls
// write it again after an undo.
void TableEditCommand::doRedo(bool firstTime)
{
    if (!firstTime)
        m_applied = applyValue(m_value.toString(), m_role);
    emit actionDone();
}

// Puts back the exact old text without parsing it. actionDone is emitted even when the model is
// gone or the row is missing.
void TableEditCommand::undo()
{
    DisplayViewerModelingTableModel *model = m_model.data();
    if (model && m_row < model->rowCount()) {
        model->setCell(m_row, m_column, m_old);
        model->signalCell(m_row, m_column);
    }
    emit actionDone();
}

// Inserts or removes the rows right away. Several removals built in a row therefore each see the
// table as the previous one left it.
TableAddRemRowCommand::TableAddRemRowCommand(bool remove, DisplayViewerModelingTableModel *model, int row, int count,
                                             PdmuUndoCommand *parent, QObject *widget, int tag)
    : TableCommand(remove ? QObject::tr("Remoção de linhas na tabela de modelagem")
                          : QObject::tr("Inserção de linhas na tabela de modelagem"),
                   parent, widget, tag),
      m_model(model),
      m_remove(remove),
      m_row(row),
      m_count(count)
{
    connectWidget(widget);
    apply();
}

void TableAddRemRowCommand::apply()
{
    DisplayViewerModelingTableModel *model = m_model.data();
    if (!model)
        return;
    if (m_remove) {
        // The texts must be copied before removeRows, as undo has no other source for them.
        // Clearing first keeps a repeated redo from adding a second copy.
        m_kept.clear();
        for (int r = m_row; r < m_row + m_count; ++r) {
            m_kept[0] << model->cell(r, 0);
            m_kept[1] << model->cell(r, 1);
        }
        model->removeRows(m_row, m_count);
    } else {
        model->insertRows(m_row, m_count);
    }
}

void TableAddRemRowCommand::doRedo(bool firstTime)
{
    if (!firstTime)
        apply();
    emit actionDone();
}

// Removed rows come back as blanks that are then filled from m_kept. Inserted rows are simply
// taken out again.
void TableAddRemRowCommand::undo()
{
    DisplayViewerModelingTableModel *model = m_model.data();
    if (model) {
        if (m_remove) {
            model->insertRows(m_row, m_count);
            for (int i = 0; i < m_count; ++i) {
                model->setCell(m_row + i, 0, m_kept.value(0).value(i));
                model->setCell(m_row + i, 1, m_kept.value(1).value(i));
            }
            // setCell changes the text without telling the views, so one layout signal covers all
            // the restored cells.
            model->signalLayout();
        } else {
            model->removeRows(m_row, m_count);
        }
    }
    emit actionDone();
}

// Only prepares the command; nothing is sorted until doRedo runs.
TableSortCommand::TableSortCommand(DisplayViewerModelingTableModel *model, PdmuUndoCommand *parent, QObject *widget,
                                   int tag)
    : TableCommand(QObject::tr("Ordenação da tabela de modelagem"), parent, widget, tag), m_model(model)
{
    connectWidget(widget);
}

// Ignores the first-time flag because the constructor did no work. The order is saved anew on each
// redo, just before sorting.
void TableSortCommand::doRedo(bool)
{
    if (DisplayViewerModelingTableModel *model = m_model.data()) {
        m_before = model->cells();
        model->sortTableAscending();
    }
    emit actionDone();
}

void TableSortCommand::undo()
{
    if (DisplayViewerModelingTableModel *model = m_model.data()) {
        model->setCells(m_before);
        model->signalLayout();
    }
    emit actionDone();
}

// Only stores the two units; the column is converted in doRedo.
TableUnitCommand::TableUnitCommand(DisplayViewerModelingTableModel *model, int column, const Unit &oldUnit,
                                   const Unit &newUnit, PdmuUndoCommand *parent, QObject *widget, int tag)
    : TableCommand(QObject::tr("Modificação de unidade na tabela de modelagem"), parent, widget, tag),
      m_model(model),
      m_column(column),
      m_oldUnit(oldUnit),
      m_newUnit(newUnit)
{
    connectWidget(widget);
}

void TableUnitCommand::doRedo(bool)
{
    if (DisplayViewerModelingTableModel *model = m_model.data()) {
        // The texts are saved before conversion so that undo can restore them exactly. Converting
        // back could change the last digits.
        m_kept = model->cells();
        model->setColumnUnit(m_column, m_oldUnit, m_newUnit);
    }
    emit actionDone();
}

void TableUnitCommand::undo()
{
    if (DisplayViewerModelingTableModel *model = m_model.data()) {
        model->setCells(m_kept);
        // The restored texts are already in the old unit, so only the label changes; setColumnUnit
        // would convert them a second time.
        model->setUnitOnly(m_column, m_oldUnit);
        model->signalLayout();
    }
    emit actionDone();
}
