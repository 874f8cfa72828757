/*
 * Builds the undoable changes to the stratigraphy table: cell edits, row insertion and removal,
 * sorting and unit changes. Cell edits and row changes act in their constructors, so their doRedo
 * skips the work on the first call and repeats it on later ones. Sorting and unit changes do
 * nothing until doRedo runs. Undo writes back saved texts rather than computing an inverse, so the
 * saving has to happen before the model is touched. A missing model turns doRedo and undo into a
 * bare actionDone, which connectWidget ties to the widget's state update.
 */
#include "commandStratiTable.h"

#include "displayViewerModelingStratiTableModel.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace {

using Model = DisplayViewerModelingStratiTableModel;

// Relies on the order of the column enum: a column placed between eroded and lithology is taken as
// numeric, and accepts() then refuses negative values in it.
bool isNumericCurveColumn(int column)
{
    return column >= Model::ErodedColumn && column <= Model::LithologyColumn;
}

bool isTextColumn(int column)
{
    return column == Model::NameColumn || column == Model::StyleColumn || column == Model::ElementColumn
        || column == Model::KineticsColumn;
}

// The columns whose cells follow a unit change of the column's group.
QList<int> unitGroupOf(int column)
{
    // The test takes a whole range of columns but the group names just two, so cells of other
    // columns in the range are not saved for undo. The unit command treats the base and thickness
    // units separately.
    if (column >= Model::TopColumn && column <= Model::ErodedColumn)
        return {Model::TopColumn, Model::ErodedColumn};
    if (column >= Model::DepositionBeginColumn && column <= Model::ErosionEndColumn)
        return {Model::DepositionBeginColumn, Model::DepositionEndColumn, Model::ErosionBeginColumn,
                Model::ErosionEndColumn};
    // An empty list means the column has no unit group, so the unit command keeps no cell texts
    // for it.
    return {};
}

// Lithology codes the catalogue does not know are emptied (base row excepted).
void clearUnknownLithologies(Model *model, int fromRow, int count)
{
    const int last = model->rowCount() - 1;
    // The second bound stops the walk at the table's end when fromRow + count reaches past it.
    for (int row = fromRow; row < fromRow + count && row < model->rowCount(); ++row) {
        if (row == last)
            continue;
        double code = 0;
        const QString text = model->cell(row, Model::LithologyColumn);
        if (!text.isEmpty() && (!Model::readNumber(text, &code) || !model->isKnownLithology(int(code))))
            model->setCell(row, Model::LithologyColumn, QString());
    }
}

} // namespace

CommandStratiTable::CommandStratiTable(const QString &text, PdmuUndoCommand *parent, QObject *widget, int tag)
    : DisplayViewerModelingTableCommand(text, parent, widget, tag)
{
}

void CommandStratiTable::connectWidget(QObject *widget)
{
    // The slot is looked up by name at run time, so the widget has to declare
    // updateStratiTableState() as a slot with exactly this signature.
    connectWidgetSlot(widget, SLOT(updateStratiTableState()));
}

// ---------------------------------------------------------------------------------------------

CommandStratiTableEdit::CommandStratiTableEdit(DisplayViewerModelingStratiTableModel *model, int row, int column,
                                               const QVariant &value, int role, PdmuUndoCommand *parent,
                                               QObject *widget, int tag)
    : CommandStratiTable(QObject::tr("Edição da tabela de estratigrafia"), parent, widget, tag),
      m_model(model),
      m_row(row),
      m_column(column),
      m_value(value),
      m_role(role)
{
    // Connected before the edit is applied, so that the actionDone emitted at the end of the
    // constructor already reaches the widget.
    connectWidget(widget);
    // The whole row is saved, identifier included, because one edit can also empty neighbouring
    // cells: a zero eroded value clears the erosion ages, and a change of element can clear the
    // kinetics.
    for (int c = 0; c <= Model::IdColumn; ++c)
        m_old.insert(c, model->cell(row, c));
    m_applied = apply(m_value, m_role);
    emit actionDone();
}

// Decides without changing anything whether a value may go into a cell; apply() asks it again
// before each write. Empty text is accepted for numeric cells and means clearing them. The top may
// be negative, while the columns from eroded to lithology may not: "-5" passes for the top and
// fails for eroded.
bool CommandStratiTableEdit::accepts(const DisplayViewerModelingStratiTableModel *model, int row, int column,
                                     const QVariant &value, int role)
{
    if (!model || row < 0 || row >= model->rowCount())
        return false;
    const QString text = value.toString();
    double number = 0;
    if (role == Qt::EditRole) {
        if (column == Model::TopColumn)
            return text.isEmpty() || Model::readNumber(text, &number);
        if (isNumericCurveColumn(column))
            return text.isEmpty() || (Model::readNumber(text, &number) && number >= 0);
        return isTextColumn(column);
    }
    // In the user role a number is enough here, even one the catalogue lacks; apply() then empties
    // the cell instead of refusing the edit.
    if (role == Qt::UserRole && column == Model::LithologyColumn)
        return text.isEmpty() || Model::readNumber(text, &number);
    return false;
}

// Tells whether the constructor's edit was accepted. It stays true when an unknown lithology code
// ended up as an empty cell, because that still counts as an edit.
bool CommandStratiTableEdit::applied() const
{
    return m_applied;
}

// Writes the value and its side effects, returning false with the model untouched if the model is
// gone or accepts() refuses. It does not save the old cells; the constructor did that once, and
// undo relies on that copy.
bool CommandStratiTableEdit::apply(const QVariant &value, int role)
{
    Model *model = m_model.data();
    if (!model || !accepts(model, m_row, m_column, value, role))
        return false;
    const QString text = value.toString();
    double number = 0;
    if (role == Qt::UserRole) {
        // An integer the catalogue lacks empties the cell.
        const bool known = !text.isEmpty() && Model::readNumber(text, &number) && number == std::trunc(number)
                        && model->isKnownLithology(int(number));
        // A code such as "12.5" differs from its truncation 12, so it counts as unknown and clears
        // the cell even if 12 is in the catalogue.
        model->setCell(m_row, m_column, known ? Model::numberText(number) : QString());
        model->signalCell(m_row, m_column);
        return true;
    }
    if (m_column == Model::TopColumn || isNumericCurveColumn(m_column)) {
        // The number is written back through numberText, so the stored text may differ from what
        // was typed. The read also fills number, which the test for zero erosion below depends on.
        model->setCell(m_row, m_column, text.isEmpty() || !Model::readNumber(text, &number) ? QString()
                                                                                             : Model::numberText(number));
        // Without erosion its begin and end ages have no meaning, so both "0" and an empty text
        // clear them. Three cells may then have changed, hence a layout signal instead of a single
        // cell signal.
        if (m_column == Model::ErodedColumn && (text.isEmpty() || number == 0)) {
            model->setCell(m_row, Model::ErosionBeginColumn, QString());
            model->setCell(m_row, Model::ErosionEndColumn, QString());
            model->signalLayout();
        } else {
            model->signalCell(m_row, m_column);
        }
        return true;
    }
    model->setCell(m_row, m_column, text);
    // Kinetics are kept only while the element is the source rock; choosing another element
    // empties them, and undo brings them back from the saved row.
    if (m_column == Model::ElementColumn && text != Model::sourceRockElement())
        model->setCell(m_row, Model::KineticsColumn, QString());
    model->signalLayout();
    return true;
}

void CommandStratiTableEdit::doRedo(bool firstTime)
{
    // The constructor has already applied the edit, so the first call has nothing left to do.
    if (!firstTime)
        apply(m_value, m_role);
    emit actionDone();
}

void CommandStratiTableEdit::undo()
{
    if (Model *model = m_model.data()) {
        // The row is addressed by position, so it is checked against the current row count before
        // the saved cells are written back.
        if (m_row < model->rowCount()) {
            for (auto it = m_old.cbegin(); it != m_old.cend(); ++it)
                model->setCell(m_row, it.key(), it.value());
            model->signalLayout();
        }
    }
    emit actionDone();
}

// ---------------------------------------------------------------------------------------------

CommandStratiTableAddRemRow::CommandStratiTableAddRemRow(bool remove, DisplayViewerModelingStratiTableModel *model,
                                                         int row, int count, const QMap<int, QStringList> &rowData,
                                                         PdmuUndoCommand *parent, QObject *widget, int tag)
    : CommandStratiTable(remove ? QObject::tr("Remoção de linhas na tabela de estratigrafia")
                                : QObject::tr("Inserção de linhas na tabela de estratigrafia"),
                         parent, widget, tag),
      m_model(model),
      m_remove(remove),
      m_row(row),
      m_count(count),
      m_rowData(rowData)
{
    connectWidget(widget);
    // Exactly the rows asked for, clamped to those that exist.
    if (remove) {
        // A start row outside the table gives a count of zero, which makes both remove() and its
        // undo do nothing. Otherwise the count is cut at the end: with 10 rows, start 8 and count
        // 5, two rows go. The inner max keeps the upper bound from falling below zero, as
        // std::clamp requires.
        const int rows = model ? model->rowCount() : 0;
        if (m_row < 0 || m_row >= rows)
            m_count = 0;
        m_count = std::clamp(m_count, 0, std::max(0, rows - m_row));
        this->remove();
    } else {
        // A start equal to the row count is allowed and appends after the last row.
        m_row = std::clamp(m_row, 0, model ? model->rowCount() : 0);
        insert(m_rowData, true);
    }
    emit actionDone();
}

// Serves both a fresh insertion and the undo of a removal, told apart by newRows. The texts are
// keyed by column, one entry per row; a list shorter than the count leaves the remaining rows of
// that column as insertRows made them.
void CommandStratiTableAddRemRow::insert(const QMap<int, QStringList> &texts, bool newRows)
{
    Model *model = m_model.data();
    if (!model || m_count <= 0)
        return;
    model->insertRows(m_row, m_count);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        for (int i = 0; i < m_count && i < it.value().size(); ++i)
            model->setCell(m_row + i, it.key(), it.value().at(i));
    }
    // A redo gives the new rows the identifiers they had the first time.
    if (newRows && m_insertedIds.isEmpty()) {
        // Read back from the model after the first insertion, since the identifiers are not known
        // before the rows exist.
        m_insertedIds = model->columnCells(Model::IdColumn).mid(m_row, m_count);
    } else if (newRows) {
        for (int i = 0; i < m_count && i < m_insertedIds.size(); ++i)
            model->setCell(m_row + i, Model::IdColumn, m_insertedIds.at(i));
    }
    if (!texts.isEmpty()) {
        // New rows take only codes the catalogue knows; rows given back keep their own texts
        // (the view flags a code the catalogue lost).
        if (newRows)
            clearUnknownLithologies(model, m_row, m_count);
        model->signalLayout();
    }
}

void CommandStratiTableAddRemRow::remove()
{
    Model *model = m_model.data();
    if (!model || m_count <= 0)
        return;
    // Copied again on each redo, before the rows go, so that undo returns the texts they held at
    // that moment. The identifier column is part of the copy.
    m_removed.clear();
    for (int c = 0; c <= Model::IdColumn; ++c)
        m_removed.insert(c, model->columnCells(c).mid(m_row, m_count));
    model->removeRows(m_row, m_count);
}

void CommandStratiTableAddRemRow::doRedo(bool firstTime)
{
    if (!firstTime) {
        if (m_remove)
            remove();
        else
            insert(m_rowData, true);
    }
    emit actionDone();
}

void CommandStratiTableAddRemRow::undo()
{
    if (Model *model = m_model.data()) {
        // Passing false keeps the removed rows' own identifiers and lithology codes; the path for
        // new rows would assign stored identifiers and clear unknown codes.
        if (m_remove)
            insert(m_removed, false);
        else
            model->removeRows(m_row, m_count);
    }
    emit actionDone();
}

// ---------------------------------------------------------------------------------------------

CommandStratiTableSort::CommandStratiTableSort(DisplayViewerModelingStratiTableModel *model, PdmuUndoCommand *parent,
                                               QObject *widget, int tag)
    : CommandStratiTable(QObject::tr("Ordenação da tabela de estratigrafia"), parent, widget, tag),
      m_model(model)
{
    connectWidget(widget);
}

// Does its work on the first call too, since the constructor changes nothing. The snapshot is
// taken anew each time, just before sorting.
void CommandStratiTableSort::doRedo(bool)
{
    if (Model *model = m_model.data()) {
        m_before = model->cells();
        model->sortTableAscending();
    }
    emit actionDone();
}

void CommandStratiTableSort::undo()
{
    if (Model *model = m_model.data()) {
        // The rows as they were, lithology codes included.
        model->setCells(m_before);
        model->signalLayout();
    }
    emit actionDone();
}

// ---------------------------------------------------------------------------------------------

CommandStratiTableUnit::CommandStratiTableUnit(DisplayViewerModelingStratiTableModel *model, int column,
                                               const Unit &oldUnit, const Unit &newUnit, PdmuUndoCommand *parent,
                                               QObject *widget, int tag)
    : CommandStratiTable(QObject::tr("Modificação de unidade na tabela de estratigrafia"), parent, widget, tag),
      m_model(model),
      m_column(column),
      m_oldUnit(oldUnit),
      m_newUnit(newUnit)
{
    connectWidget(widget);
}

void CommandStratiTableUnit::doRedo(bool firstTime)
{
    if (Model *model = m_model.data()) {
        // Texts and units are saved on the first call alone, while they are still in the old unit.
        // Columns whose unit cannot convert to the new one are left out, so undo does not touch
        // them.
        if (firstTime) {
            for (int c : unitGroupOf(m_column)) {
                if (model->columnUnit(c).canConvertTo(m_newUnit)) {
                    m_kept.insert(c, model->columnCells(c));
                    m_keptUnits.insert(c, model->columnUnit(c));
                }
            }
            // The base is not in the unit group, so its unit is recorded here for undo to hand
            // back.
            if (m_column >= Model::TopColumn && m_column <= Model::ThicknessColumn)
                m_keptUnits.insert(Model::BaseColumn, model->columnUnit(Model::BaseColumn));
        }
        model->setColumnUnit(m_column, m_oldUnit, m_newUnit);
    }
    emit actionDone();
}

void CommandStratiTableUnit::undo()
{
    if (Model *model = m_model.data()) {
        // Back to the exact texts and units held before the change.
        for (auto it = m_kept.cbegin(); it != m_kept.cend(); ++it)
            model->setColumnCells(it.key(), it.value());
        // The texts are already back in their old form, so the units are set alone, without
        // converting any numbers.
        for (auto it = m_keptUnits.cbegin(); it != m_keptUnits.cend(); ++it) {
            model->setUnitOnly(it.key(), it.value());
            // Top, base and thickness share one length unit, so restoring the unit of the top or
            // the base also sets the other two; the eroded column gets back its own.
            if (it.key() == Model::BaseColumn || it.key() == Model::TopColumn) {
                model->setUnitOnly(Model::BaseColumn, it.value());
                model->setUnitOnly(Model::ThicknessColumn, it.value());
            }
        }
        model->signalLayout();
    }
    emit actionDone();
}
