// The edition of the generic table: cell writes, rows, checks, the commit into the source
// group, and the following of the source's changes.

#include "displayViewerGenericTableModel.h"

#include "callStack.h"
#include "qtNumberText.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmStyleFormatScope.h"
#include "pdmStyleUtils.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"
#include "pdmuCurveDataCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuDataCommands.h"
#include "pdmuIndexDataCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveListListener.h"

#include <cfloat>
#include <cmath>

namespace {

// A typed number: in the table's locale, else with the decimal point or comma (the editor
// opens with the configured decimal separator, which the locale may not share).
bool genericEditNumber(const QLocale &locale, const QString &text, double *value)
{
    // The locale's reading wins: where the comma is the decimal sign, "2,5" gives 2.5 here, and
    // "1.234" is read as 1234 because the point groups digits. Text the locale refuses, or reads
    // as infinite or not a number, goes on to qtReadNumber.
    bool ok = false;
    const double v = locale.toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(v)) {
        *value = v;
        return true;
    }
    return qtReadNumber(text, value);
}

PdmNumericVector *genericEditVector(const PdmNumericDataHandle &handle)
{
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

// The first row holding the mark, -1 when none.
int genericEditUnfilledRow(const PdmNumericVector *values, double mark)
{
    if (!values)
        return -1;
    for (qsizetype row = 0; row < values->size(); ++row) {
        if (values->value(row) == mark)
            return int(row);
    }
    return -1;
}

// The copy's values with the source's own NA setting: a save writes values, never settings.
PdmNumericVector genericEditCommitValues(const PdmNumericVector &copy, bool hasNa, double naValue)
{
    // Works on a vector of its own, so the copy keeps its NA setting and can go on being edited if
    // the commit is refused.
    PdmNumericVector values(copy);
    values.rawSetNaValue(hasNa, hasNa ? naValue : PdmDefaultNaValue);
    return values;
}

} // namespace

// ---- cell writes

bool DisplayViewerGenericTableModel::setEditData(const QModelIndex &index, const QVariant &value)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::setEditData");
    // A write turns the text into the value to store and wraps it in an undo command; no vector is
    // assigned directly here. The command is pushed on its own, or becomes a child of editCommand
    // when a batch is open.
    m_lastError.clear();
    const QString text = value.isValid() ? value.toString() : QString();
    // The text is compared with what the cell gives for editing, so leaving an editor without a
    // change makes no undo step.
    if (editData(index).toString() == text || !copyGroup)
        return false;
    const int row = sourceRow(index.row());
    const bool empty = text.trimmed().isEmpty();
    double number = 0.0;
    const bool isNumber = !empty && genericEditNumber(locale, text, &number);
    QObject *widget = editCommand ? nullptr : originWidget();

    // Called only before a command is built, so a refused text leaves nothing to undo. The message
    // is kept in m_lastError as well as sent.
    auto refuse = [this, &text]() {
        m_lastError = tr("O valor \"%1\" não é um número.").arg(text);
        emit editRefused(m_lastError);
        return false;
    };

    // Index columns come first. With an interval index, columns 0 and 1 are the index and column 4
    // is curve entry 2.
    if (index.column() < indexColumnCount) {
        const PdmSharedIndex copy = copyGroup->index();
        if (!empty && !isNumber)
            return refuse();
        // The work index converts between what the column shows and what is stored, so its unit
        // and datum must be set before fromWork is called. In a column shown in feet over data in
        // metres, with no datum shift, a typed 100 is stored as 30.48.
        PdmSharedWorkIndex work = PdmWorkIndex::create(copy, index.column());
        if (!work || !work->load(nullptr))
            return false;
        const QString unit = indexStyle ? indexStyle->stringAttribute(PdmStyle::WorkUnit, 0) : QString();
        // The unit chosen in the style wins; without one, the number is taken in the unit of the
        // data.
        const QString unitText = unit.isEmpty() ? work->dataUnit().symbol() : unit;
        if (!unitText.isEmpty())
            work->setWorkUnit(Unit(unitText, true));
        work->setWorkDatum(indexWorkDatum(), false);
        // An emptied index cell takes DBL_MAX, the empty mark given to the copied index vectors.
        const double stored = isNumber ? work->fromWork(number) : DBL_MAX;
        if (indexColumnCount == 1) {
            const PdmSharedNumericIndex numeric = copy.objectCast<PdmNumericIndex>();
            if (!numeric)
                return false;
            if (editCommand) {
                new PdmuUpdNumIndexDataValueCommand(numeric, stored, row, editCommand, nullptr, false);
            } else {
                // Outside a batch the write gets a begin and an end of its own on the copy group,
                // so a single cell goes through the same kind of update block as a batch.
                auto *macro = new PdmuUndoCommand(tr("Alteração da profundidade de um marcador."), nullptr,
                                                  originWidget(), 2);
                new PdmuBeginCGUpdateCommand(copyGroup, macro, false);
                new PdmuUpdNumIndexDataValueCommand(numeric, stored, row, macro, nullptr, false);
                new PdmuEndCGUpdateCommand(copyGroup, macro, false);
                PdmuUndoManager::instance()->pushCommand(macro);
            }
            return true;
        }
        const PdmSharedIntervalIndex interval = copy.objectCast<PdmIntervalIndex>();
        if (!interval)
            return false;
        // The column number, 0 or 1, tells the command which bound to write.
        auto *cmd = new PdmuUpdIntIndexDataValueCommand(interval, stored, row, index.column(), editCommand, widget, false);
        if (!editCommand)
            PdmuUndoManager::instance()->pushCommand(cmd);
        return true;
    }

    const int k = index.column() - indexColumnCount;
    const PdmSharedCurve curve = curveAt(k);
    if (!curve)
        return true;
    PdmuUndoCommand *cmd = nullptr;
    switch (curve->type()) {
    case PdmCurve::NumericCurveType: {
        if (!empty && !isNumber)
            return refuse();
        const PdmSharedNumericCurve numeric = curve.staticCast<PdmNumericCurve>();
        const PdmNumericVector *vector = genericEditVector(numeric->dataHandle());
        // An emptied cell is stored as the NA value, the mark validateNumericCurve searches for.
        double stored = numeric->hasNa() ? numeric->naValue() : DBL_MAX;
        // The number is typed in the vector's work unit, so it is converted back before it is
        // stored.
        if (isNumber)
            stored = vector ? vector->fromWorkUnit(number) : number;
        cmd = new PdmuUpdNumCurveDataValueCommand(numeric, stored, row, editCommand, widget, false);
        break;
    }
    case PdmCurve::TextCurveType: {
        const PdmSharedTextCurve textCurve = curve.staticCast<PdmTextCurve>();
        const QString stored = text.isEmpty() && textCurve->hasNa() ? textCurve->naValue() : text.trimmed();
        cmd = new PdmuUpdTextCurveDataValueCommand(textCurve, stored, row, editCommand, widget, false);
        break;
    }
    case PdmCurve::MultipleNumericCurveType: {
        if (!empty && !isNumber)
            return refuse();
        const PdmSharedMultipleNumericCurve multiple = curve.staticCast<PdmMultipleNumericCurve>();
        // A curve of several dimensions fills several entries, so the curve alone does not tell
        // which vector to write.
        const int d = sourceDimension(k);
        if (d < 0 || d >= multiple->dimensions())
            return false;
        const PdmNumericVector *vector = genericEditVector(multiple->dataHandle(d));
        double stored = multiple->hasNa(d) ? multiple->naValue(d) : DBL_MAX;
        if (isNumber)
            stored = vector ? vector->fromWorkUnit(number) : number;
        cmd = new PdmuUpdMultCurveDataValueCommand(multiple, stored, row, d, editCommand, widget, false);
        break;
    }
    // The values come from the script, so the cell cannot be written.
    case PdmCurve::ScriptedNumericCurveType:
        return false;
    default:
        return true;
    }
    // With a batch open, the command already belongs to editCommand and goes in with it; pushing
    // it as well would give it two owners.
    if (!editCommand)
        PdmuUndoManager::instance()->pushCommand(cmd);
    return true;
}

// Opens a batch: until endDataUpdate, setEditData adds its commands to editCommand, and together
// they become one undo step. The begin command must be the first child. Batches do not nest: a
// second begin does nothing, and the first end closes the batch.
void DisplayViewerGenericTableModel::beginDataUpdate()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::beginDataUpdate");
    if (editCommand)
        return;
    editCommand = new PdmuUndoCommand(tr("Atualização no vetor de dados da curva"), nullptr, originWidget(), 2);
    if (copyGroup)
        new PdmuBeginCGUpdateCommand(copyGroup, editCommand, false);
}

void DisplayViewerGenericTableModel::endDataUpdate()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::endDataUpdate");
    if (!editCommand)
        return;
    PdmuUndoCommand *macro = editCommand;
    // Cleared before the push, so a write made while the macro runs cannot join a macro that is
    // already closed.
    editCommand = nullptr;
    if (copyGroup)
        new PdmuEndCGUpdateCommand(copyGroup, macro, false);
    QString refusal;
    // Begin and end are two children, so a count of 2 means that no cell was written and the macro
    // is dropped; one written cell gives 3.
    if (macro->childCount() <= 2)
        delete macro;
    else if (!PdmuUndoManager::instance()->pushCommand(macro, &refusal))
        emitValidateError(refusal);
    // The batch does not record which cells it touched, so the whole table is announced.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Marks what commitChanges will write. With one index column, a change over columns 0 to 2 marks
// the index and the curves of entries 0 and 1. If the range ends inside the index columns, last is
// negative and the loop does not run. A curve of several dimensions is marked as a whole.
void DisplayViewerGenericTableModel::updateChanged(const QModelIndex &topLeft, const QModelIndex &botomRight)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::updateChanged");
    if (!copyGroup)
        return;
    const int c1 = topLeft.column();
    const int c2 = botomRight.column();
    if (c1 < indexColumnCount && copyGroup->index())
        changedObjects.insert(copyGroup->index().data());
    const int last = qMin(c2 - indexColumnCount, copyEntryCount() - 1);
    for (int k = qMax(0, c1 - indexColumnCount); k <= last; ++k) {
        if (const PdmSharedCurve curve = curveAt(k))
            changedObjects.insert(curve.data());
    }
}

// ---- rows

void DisplayViewerGenericTableModel::addRows(const QModelIndex &, int start, int end)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::addRows");
    // Both ends are included, so 3 to 5 adds three rows, and start may equal rowCount to append.
    if (!copyGroup || !copyGroup->index() || end < start || start < 0 || start > rowCount())
        return;
    auto *macro = new PdmuUndoCommand(tr("Inclusão de linhas em grupo de curvas"), nullptr, originWidget(), 2);
    new PdmuBeginCGUpdateCommand(copyGroup, macro, false);
    // New cells start as DBL_MAX or an empty text. In curves whose source has no NA value,
    // validate refuses the save until they are filled.
    new PdmuUpdCGAddRowsCommand(copyGroup, start, end - start + 1, DBL_MAX, QString(), macro, nullptr, false);
    new PdmuEndCGUpdateCommand(copyGroup, macro, false);
    pushRowStep(macro);
}

// Turns a count into an inclusive range: row 3 with n = 2 becomes rows 3 to 4. A count of zero or
// less does nothing.
void DisplayViewerGenericTableModel::addRowsAt(int row, int n)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::addRowsAt");
    if (n > 0)
        addRows(QModelIndex(), row, row + n - 1);
}

void DisplayViewerGenericTableModel::removeRows(const QModelIndex &, int start, int end)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::removeRows");
    if (!copyGroup || end < start || start < 0 || end >= rowCount())
        return;
    auto *macro = new PdmuUndoCommand(tr("Remoção de linhas em grupo de curvas"), nullptr, originWidget(), 2);
    new PdmuBeginCGUpdateCommand(copyGroup, macro, false);
    new PdmuUpdCGRemRowsCommand(copyGroup, start, end - start + 1, macro, nullptr, false);
    new PdmuEndCGUpdateCommand(copyGroup, macro, false);
    pushRowStep(macro);
}

void DisplayViewerGenericTableModel::pushRowStep(PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::pushRowStep");
    // A step the undo stack refuses (the group's vectors already of different lengths) changes
    // nothing: told, and the table stays as it was.
    QString refusal;
    // The number of rows changes during the push, so the reset must enclose it. It is closed
    // before a refusal is told.
    beginResetModel();
    const bool pushed = PdmuUndoManager::instance()->pushCommand(macro, &refusal);
    endResetModel();
    if (!pushed) {
        emitValidateError(refusal);
        return;
    }
    // The rows added or removed count as edited in every column.
    if (copyGroup->index())
        changedObjects.insert(copyGroup->index().data());
    // commitCurveChanges writes only marked curves. One left out would keep its old length in the
    // source while the others change theirs, and the undo stack refuses such a step.
    for (const PdmSharedCurve &curve : copyGroup->curveList())
        changedObjects.insert(curve.data());
}

// ---- checks

void DisplayViewerGenericTableModel::emitValidateError(const QString &message)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::emitValidateError");
    emit validateError(message);
}

// Checks the index first, then the curves, and stops at the first failure, so one problem is
// reported at a time. validateError is emitted on success too, with the message as it was handed
// in. Scripted curves and sequential indexes are not checked.
bool DisplayViewerGenericTableModel::validate(QString &message)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::validate");
    const PdmSharedIndex index = copyGroup ? copyGroup->index() : PdmSharedIndex();
    bool ok = true;
    if (const PdmSharedNumericIndex numeric = index.objectCast<PdmNumericIndex>())
        ok = validateNumericIndex(numeric, message);
    else if (const PdmSharedIntervalIndex interval = index.objectCast<PdmIntervalIndex>())
        ok = validateIntervalIndex(interval, message);
    if (ok && copyGroup) {
        for (const PdmSharedCurve &curve : copyGroup->curveList()) {
            if (curve->type() == PdmCurve::NumericCurveType)
                ok = validateNumericCurve(curve, message);
            else if (curve->type() == PdmCurve::TextCurveType)
                ok = validateTextCurve(curve, message);
            else if (curve->type() == PdmCurve::MultipleNumericCurveType)
                ok = validateMultipleCurve(curve, message);
            if (!ok)
                break;
        }
    }
    emitValidateError(message);
    return ok;
}

bool DisplayViewerGenericTableModel::validateNumericIndex(const PdmSharedNumericIndex &index, QString &message)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::validateNumericIndex");
    const PdmNumericVector *values = index ? index->dataVector() : nullptr;
    if (!values)
        return true;
    double previous = 0.0;
    bool havePrevious = false;
    for (qsizetype row = 0; row < values->size(); ++row) {
        if (!values->isValid(row))
            continue;
        const double v = values->value(row);
        if (v == DBL_MAX) {
            message += tr("Índice com valores vazios");
            return false;
        }
    }
    for (qsizetype row = 0; row < values->size(); ++row) {
        if (!values->isValid(row))
            continue;
        const double v = values->value(row);
        if (havePrevious && v < previous) {
            // A small step back is taken as rounding. After 1000, the value 999.999995 passes,
            // because 5e-6 is under the limit of 1000 * 1e-8 = 1e-5, while 999.99 is refused. The
            // fixed 1e-12 covers values near zero, where the relative limit shrinks to almost
            // nothing. Equal neighbours pass.
            const double d = previous - v;
            if (d >= 1e-12 && d > std::max(std::fabs(previous), std::fabs(v)) * 1e-8) {
                message += tr("Índice desordenado.");
                return false;
            }
        }
        previous = v;
        havePrevious = true;
    }
    return true;
}

bool DisplayViewerGenericTableModel::validateIntervalIndex(const PdmSharedIntervalIndex &index, QString &message)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::validateIntervalIndex");
    const PdmNumericVector *tops = index ? index->topVector() : nullptr;
    const PdmNumericVector *bases = index ? index->baseVector() : nullptr;
    if (!tops || !bases)
        return true;
    const qsizetype n = qMin(tops->size(), bases->size());
    for (qsizetype row = 0; row < n; ++row) {
        if (tops->isValid(row) && bases->isValid(row) && (tops->value(row) == DBL_MAX || bases->value(row) == DBL_MAX)) {
            message += tr("Índice com valores vazios");
            return false;
        }
    }
    for (qsizetype row = 0; row < n; ++row) {
        // No tolerance here, unlike in the numeric index. Between rows only the tops are compared,
        // so 0 to 10 followed by 5 to 15 passes.
        if (row > 0 && tops->value(row) < tops->value(row - 1)) {
            message += tr("Índice desordenado.");
            return false;
        }
        if (bases->value(row) < tops->value(row)) {
            message = tr("Os valores iniciais do índice devem ser menores que os finais.");
            return false;
        }
    }
    return true;
}

// Returns false in each case, so a check can add its message and fail in one statement.
bool DisplayViewerGenericTableModel::unfilledCell(const QString &curveName, int row, QString &message) const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::unfilledCell");
    // The row as the row header numbers it.
    message += tr("A curva %1 contém células que não foram preenchidas (linha %2).").arg(curveName).arg(row + 1);
    return false;
}

bool DisplayViewerGenericTableModel::validateNumericCurve(const PdmSharedCurve &curve, QString &message)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::validateNumericCurve");
    auto *copy = qobject_cast<PdmNumericCurve *>(curve.data());
    auto *source = qobject_cast<PdmNumericCurve *>(copyToSource.value(curve).data());
    // A source with an NA value may hold empty cells, so there is nothing to refuse.
    if (!copy || !source || source->hasNa())
        return true;
    const PdmNumericVector *values = genericEditVector(copy->dataHandle());
    const int row = genericEditUnfilledRow(values, copy->hasNa() ? copy->naValue() : DBL_MAX);
    if (row < 0)
        return true;
    return unfilledCell(copy->name(), row, message);
}

bool DisplayViewerGenericTableModel::validateTextCurve(const PdmSharedCurve &curve, QString &message)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::validateTextCurve");
    auto *copy = qobject_cast<PdmTextCurve *>(curve.data());
    auto *source = qobject_cast<PdmTextCurve *>(copyToSource.value(curve).data());
    if (!copy || !source || source->hasNa() || !copy->loadData(nullptr))
        return true;
    // There is no mark to search for in text: where the source has no NA value, an empty string is
    // the unfilled cell.
    for (int row = 0; row < copy->size(); ++row) {
        if (copy->value(row).isEmpty())
            return unfilledCell(copy->name(), row, message);
    }
    return true;
}

bool DisplayViewerGenericTableModel::validateMultipleCurve(const PdmSharedCurve &curve, QString &message)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::validateMultipleCurve");
    auto *copy = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
    auto *source = qobject_cast<PdmMultipleNumericCurve *>(copyToSource.value(curve).data());
    if (!copy || !source)
        return true;
    // Every dimension without an NA value is checked, whatever the ones before hold.
    for (int d = 0; d < source->dimensions() && d < copy->dimensions(); ++d) {
        if (source->hasNa(d))
            continue;
        const int row = genericEditUnfilledRow(genericEditVector(copy->dataHandle(d)),
                                               copy->hasNa(d) ? copy->naValue(d) : DBL_MAX);
        if (row >= 0)
            return unfilledCell(copy->name(), row, message);
    }
    return true;
}

// ---- saving

void DisplayViewerGenericTableModel::save()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::save");
    QString message;
    if (!validate(message))
        return;
    // While the flag is set, addCurve, removeCurve, curveUpdate and indexUpdate return at once.
    // Without it, signals caused by this commit would be taken for outside changes and would warn
    // or rebuild the copy being saved.
    saving = true;
    const bool committed = commitChanges();
    saving = false;
    if (!committed) {
        // The edition stays open with its edits and their commands.
        editable = true;
        emitValidateError(m_lastError);
        return;
    }
    // The edits are in the source now. Undoing them from here on would change the copy only, so
    // their commands go.
    PdmuUndoManager::instance()->removeCommands(originWidget(), 2);
}

// Writes the marked objects into the source group as one undo step. A false leaves its reason in
// m_lastError, except when there is no group or no copy. An edition without marks succeeds and
// pushes nothing.
bool DisplayViewerGenericTableModel::commitChanges()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::commitChanges");
    m_lastError.clear();
    if (!group || !copyGroup)
        return false;
    // The source is loaded before anything is built: a source that cannot load gets nothing.
    QString message;
    if (!group->loadData(&message)) {
        m_lastError = message.isEmpty() ? tr("Não foi possível salvar as alterações.") : message;
        return false;
    }
    auto *macro = new PdmuUndoCommand(tr("Edição de grupo de curvas via visualizador tabular."), nullptr, originWidget(), 0);
    new PdmuBeginCGUpdateCommand(group, macro, false);
    commitIndexChanges(macro);
    commitCurveChanges(macro);
    new PdmuEndCGUpdateCommand(group, macro, false);
    // Begin and end make two children; an edited index and one edited numeric curve bring the
    // count to 4.
    if (macro->childCount() > 2) {
        // A step that would leave the group's vectors of different lengths is refused whole.
        QString refusal;
        if (!PdmuUndoManager::instance()->pushCommand(macro, &refusal)) {
            m_lastError = refusal;
            return false;
        }
    } else {
        delete macro;
    }
    // Cleared only after success, so that a refused commit can be tried again with the same marks.
    changedObjects.clear();
    return true;
}

// The source decides the kind, and for numeric and interval indexes the cast of the copy must
// agree or nothing is written. The whole index goes over, not single rows, together with the
// copy's line ids.
void DisplayViewerGenericTableModel::commitIndexChanges(PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::commitIndexChanges");
    const PdmSharedIndex source = group->index();
    const PdmSharedIndex copy = copyGroup->index();
    if (!source || !copy || !changedObjects.contains(copy.data()))
        return;
    if (const PdmSharedNumericIndex numeric = source.objectCast<PdmNumericIndex>()) {
        auto *copied = qobject_cast<PdmNumericIndex *>(copy.data());
        const PdmNumericVector *target = numeric->dataVector();
        if (copied && copied->dataVector())
            new PdmuUpdNumIndexDataCommand(numeric,
                                           genericEditCommitValues(*copied->dataVector(), target && target->hasNa(),
                                                                   target ? target->naValue() : DBL_MAX),
                                           copyGroup->lineIds(), macro, false);
    } else if (const PdmSharedSequentialIndex sequential = source.objectCast<PdmSequentialIndex>()) {
        // For a sequential index the length is all there is to write.
        new PdmuUpdSeqIndexSizeCommand(sequential, copy->numValues(), copyGroup->lineIds(), macro, false);
    } else if (const PdmSharedIntervalIndex interval = source.objectCast<PdmIntervalIndex>()) {
        auto *copied = qobject_cast<PdmIntervalIndex *>(copy.data());
        if (copied && copied->topVector() && copied->baseVector()) {
            const PdmNumericVector *tops = interval->topVector();
            const PdmNumericVector *bases = interval->baseVector();
            new PdmuUpdIntIndexDataCommand(
                interval,
                genericEditCommitValues(*copied->topVector(), tops && tops->hasNa(), tops ? tops->naValue() : DBL_MAX),
                genericEditCommitValues(*copied->baseVector(), bases && bases->hasNa(),
                                        bases ? bases->naValue() : DBL_MAX),
                copyGroup->lineIds(), macro, false);
        }
    }
}

void DisplayViewerGenericTableModel::commitCurveChanges(PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::commitCurveChanges");
    for (const PdmSharedCurve &copied : copyGroup->curveList()) {
        if (!changedObjects.contains(copied.data()))
            continue;
        const PdmSharedCurve target = copyToSource.value(copied);
        // Equal types are what makes the static casts below valid.
        if (!target || target->type() != copied->type())
            continue;
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(copied.data())) {
            auto *to = static_cast<PdmNumericCurve *>(target.data());
            const PdmSharedNumericData data = to->dataHandle().data();
            const PdmNumericVector *values = genericEditVector(numeric->dataHandle());
            if (data && values)
                new PdmuUpdNumDataCommand(data, genericEditCommitValues(*values, to->hasNa(), to->naValue()), macro);
        } else if (auto *text = qobject_cast<PdmTextCurve *>(copied.data())) {
            auto *to = static_cast<PdmTextCurve *>(target.data());
            const PdmSharedTextData data = to->dataHandle().data();
            const PdmSharedTextData from = text->dataHandle().data();
            if (data && from) {
                PdmVector<QString> values(*from->vector());
                values.rawSetNaValue(to->hasNa(), to->naValue());
                new PdmuUpdTextDataCommand(data, values, macro);
            }
        } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(copied.data())) {
            auto *to = static_cast<PdmMultipleNumericCurve *>(target.data());
            // The mark is for the curve, not for one dimension, so each dimension is written even
            // if a single one was edited.
            for (int d = 0; d < multiple->dimensions() && d < to->dimensions(); ++d) {
                const PdmSharedNumericData data = to->dataHandle(d).data();
                const PdmNumericVector *values = genericEditVector(multiple->dataHandle(d));
                if (data && values)
                    new PdmuUpdNumDataCommand(data, genericEditCommitValues(*values, to->hasNa(d), to->naValue(d)),
                                              macro);
            }
        }
    }
}

// ---- changes of the source

void DisplayViewerGenericTableModel::addCurve(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::addCurve");
    if (saving || !curve || !groupCurveListener || !copyGroup)
        return;
    if (groupCurveListener->objects().contains(curve))
        return;
    // An open edition is not touched: a warning is given, and the curve stays out of the table
    // until the copy is rebuilt.
    if (warnExternalChanges && editable) {
        warn(tr("Foi adicionada uma nova curva ao grupo de curvas, os dados apresentados podem estar desatualizados."));
        return;
    }
    // The flag also serves as a guard here: signals sent while the curve is loaded and copied do
    // not come back into these handlers.
    saving = true;
    beginResetModel();
    if (curve->loadData(nullptr))
        copyCurveByKind(curve, -1);
    endResetModel();
    saving = false;
}

// The signal's own argument is not used; the name is read from the group.
void DisplayViewerGenericTableModel::curveGroupNameUpdate(QString)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::curveGroupNameUpdate");
    if (copyGroup && group)
        copyGroup->setName(group->name());
}

// The project may announce the removal of another well, so the ids are compared first. The model's
// own group is then handed to removeGroup, whose id test it passes, and that ends in disableModel.
void DisplayViewerGenericTableModel::removeWell(PdmWellHandle wellHandle)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::removeWell");
    const PdmSharedWell well = group ? group->well() : PdmSharedWell();
    if (well && wellHandle.id() == well->id())
        removeGroup(PdmCurveGroupHandle(group));
}

// Serves both curve signals. The curve is copied anew as a whole into its old place; for a curve
// the table does not show, no copy is made.
void DisplayViewerGenericTableModel::curveUpdate(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::curveUpdate");
    if (saving || disabled)
        return;
    if (warnExternalChanges && editable) {
        warn(tr("A curva %1 foi alterada, os dados apresentados podem estar desatualizados.")
                 .arg(curve ? curve->name() : QString()));
        return;
    }
    saving = true;
    beginResetModel();
    if (curve && copyToSource.values().contains(curve))
        recopyCurve(curve);
    endResetModel();
    saving = false;
}

// The shown curves are copied again along with the index, because a new index may have another
// number of rows. Each goes back to the position it held.
void DisplayViewerGenericTableModel::indexUpdate(PdmSharedIndex newIndex)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::indexUpdate");
    if (saving || disabled || !copyGroup || !newIndex)
        return;
    if (warnExternalChanges && editable) {
        warn(tr("O indice do grupo de curvas foi alterado, os dados apresentados podem estar desatualizados."));
        return;
    }
    saving = true;
    beginResetModel();
    // A new index that cannot be copied leaves the previous copy as it was.
    if (newIndex->loadData(nullptr) && copyIndexByKind(newIndex) && group) {
        // Taken before the loop, since recopyCurve removes and adds entries in the map while the
        // loop runs.
        const QList<PdmSharedCurve> shown = copyToSource.values();
        for (const PdmSharedCurve &curve : group->curveList()) {
            if (shown.contains(curve))
                recopyCurve(curve);
        }
    }
    endResetModel();
    saving = false;
}

void DisplayViewerGenericTableModel::removeCurve(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::removeCurve");
    if (saving || !copyGroup || !curve || !copyGroup->curve(curve->name()))
        return;
    if (warnExternalChanges && editable) {
        warn(tr("Uma curva do grupo de curvas foi removida, os dados apresentados podem estar desatualizados."));
        return;
    }
    beginResetModel();
    const PdmSharedCurve copy = copyGroup->curve(curve->name());
    // A copy with a source goes through removeCurveCopy, which keeps the two listeners paired; one
    // without a source is only taken out of the copy group.
    const PdmSharedCurve source = copyToSource.value(copy);
    if (source)
        removeCurveCopy(source);
    else
        copyGroup->removeCurveObject(copy);
    endResetModel();
}

void DisplayViewerGenericTableModel::removeGroup(PdmCurveGroupHandle groupHandle)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::removeGroup");
    if (group && groupHandle.id() == group->id())
        disableModel();
}

// Leaves the model empty once its source is gone. The signals are cut first, so none arrives while
// the parts are taken down; listener entries, styles and the map go before the copy group they
// refer to. Later edits and source changes meet the disabled flag or a null copyGroup and return.
void DisplayViewerGenericTableModel::disableModel()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::disableModel");
    beginResetModel();
    if (group) {
        disconnect(group.data(), nullptr, this, nullptr);
        if (const PdmSharedWell well = group->well())
            disconnect(well.data(), nullptr, this, nullptr);
    }
    if (project)
        disconnect(project.data(), nullptr, this, nullptr);
    disabled = true;
    if (copyCurveListener) {
        QList<int> all;
        for (int i = 0; i < copyCurveListener->count(); ++i)
            all.append(i);
        copyCurveListener->removeObjects(all);
    }
    curveStyles.clear();
    forgetCellFormats();
    copyToSource.clear();
    indexColumnCount = 0;
    copyGroup.reset();
    endResetModel();
    // Sent after the reset is closed, so receivers find the model already empty.
    emit modelDisabled();
}
