/*
 * Checks a basin model's tables, composes the mixed lithologies of its layers and runs the Lua
 * function bmExec on the model, leaving the result as one undo step. runBasinModel drives it: the
 * checks first, then the composition between two snapshots of tables and catalogue, then the
 * recorded engine call. A failure after the composition has begun puts the earlier snapshot back,
 * after the engine's own writes have been undone. Function-local statics hold the running flag,
 * the active Lua state, the stop flag and the queue of waiting callbacks. While the engine runs, a
 * scope object disables undo and redo and holds back user input.
 */
#include "bmiRun.h"

#include "bmEngine.h"
#include "bmiCommands.h"
#include "bmiLithology.h"
#include "bmiModel.h"
#include "callStack.h"
#include "lithologyManager.h"
#include "luaEnv.h"
#include "luaEventSwitch.h"
#include "luaQuote.h"
#include "luaSandbox.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"
#include "pdmLuaUndo.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "unitConverter.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace {

// Fills the new rows of the pattern table; the lithology table has its own fill value below.
const double kBmiNaValue = -99999.0;
// Also stands in for a property that the mixing did not deliver.
const double kBmiLithoFill = -999999.999999;

QString bmiWarningTitle()
{
    return QCoreApplication::translate("BmiRun", "Aviso...");
}

// Gives null for a null group, a missing column and a column of another kind alike, so one null
// test in the caller covers all three.
PdmNumericCurve *bmiNumericColumn(const PdmSharedCurveGroup &group, const QString &name)
{
    return group ? qobject_cast<PdmNumericCurve *>(group->curve(name).data()) : nullptr;
}

PdmTextCurve *bmiTextColumn(const PdmSharedCurveGroup &group, const QString &name)
{
    return group ? qobject_cast<PdmTextCurve *>(group->curve(name).data()) : nullptr;
}

QString bmiEmptyCellText(int row, const QString &column)
{
    return QCoreApplication::translate("QObject", "Erro: célula da linha %1 e coluna '%2' está vazia!").arg(row + 1).arg(column);
}

// The same cell worded as missing data, for the completeness checks.
QString bmiMissingCellText(int row, const QString &column)
{
    return QCoreApplication::translate("QObject", "Dado faltante: célula da linha %1 e coluna '%2' está vazia!").arg(row + 1).arg(column);
}

// Sets errorText only on failure. The loader's own message wins; the general text serves a null
// table and a load that failed without saying why.
bool bmiLoaded(const PdmSharedCurveGroup &table, QString &errorText)
{
    QString own;
    if (!table || !table->loadData(&own)) {
        errorText = own.isEmpty() ? QCoreApplication::translate("BmiRun", "Tabela do modelo não encontrada.") : own;
        return false;
    }
    return true;
}

// The numeric index's values, none when it is of another kind.
PdmNumericIndex *bmiNumericIndex(const PdmSharedCurveGroup &table)
{
    return table ? qobject_cast<PdmNumericIndex *>(table->index().data()) : nullptr;
}

// The row is bounded before the index is asked for it. NaN and infinities count as no number, so
// later comparisons meet finite values only.
bool bmiIndexHasNumber(PdmNumericIndex *index, int row)
{
    return index && row < index->size() && index->isValid(row) && std::isfinite(index->value(row));
}

// Cells of the index filled and never decreasing; the message names the index without a title.
bool bmiCheckIndexCells(const PdmSharedCurveGroup &table, const QString &title, QString &errorText)
{
    // The data is loaded before the index is read, because the index size drives the loop below.
    if (!bmiLoaded(table, errorText))
        return false;
    PdmNumericIndex *index = bmiNumericIndex(table);
    if (!index) {
        errorText = QCoreApplication::translate("BmiRun", "Tabela do modelo não encontrada.");
        return false;
    }
    // A cell without a number becomes nullopt and not NaN: NaN would pass the "less than" test
    // unnoticed, while nullopt is reported as an empty cell.
    QVector<std::optional<double>> cells;
    for (int row = 0; row < index->size(); ++row)
        cells.append(bmiIndexHasNumber(index, row) ? std::optional<double>(index->value(row)) : std::nullopt);
    // The test is for a null title, not an empty one: only a null title asks for the index's own
    // name.
    return bmiCheckAscendingCells(cells, title.isNull() ? index->name() : title, errorText);
}

} // namespace

bool bmiCheckAscendingCells(const QVector<std::optional<double>> &cells, const QString &title, QString &errorText)
{
    CALL_STACK_SCOPE("bmiCheckAscendingCells");
    for (int row = 0; row < cells.size(); ++row) {
        if (!cells.at(row)) {
            errorText = bmiEmptyCellText(row, title);
            return false;
        }
        // The previous cell is known to hold a value, since an empty one would have ended the loop
        // a pass earlier.
        if (row > 0 && *cells.at(row) < *cells.at(row - 1)) {
            errorText = QCoreApplication::translate("QObject", "Erro: ordem crescente não respeitada na coluna '%3' entre as células das linhas %1 e %2.")
                            .arg(row)
                            .arg(row + 1)
                            .arg(title);
            return false;
        }
    }
    return true;
}

// The keys are the table's column numbers, and the checks below use the same numbers: 2 for the
// index, 0, 1, 11 and 12 for texts, 5 to 10 for numbers. Renumbering here means changing those
// checks and the arrays they read.
QMap<int, QString> bmiStratigraphyColumnTitles()
{
    // Translated in the table model's context: the run names the columns as the table shows them.
    const char *const context = "DisplayViewerModelingStratiTableModel";
    return {{0, QCoreApplication::translate(context, "Nome")},
            {1, QCoreApplication::translate(context, "Estilo")},
            {2, QCoreApplication::translate(context, "Topo")},
            {3, QCoreApplication::translate(context, "Base")},
            {4, QCoreApplication::translate(context, "Espessura\nPresente")},
            {5, QCoreApplication::translate(context, "Espessura\nErodida")},
            {6, QCoreApplication::translate(context, "Início da\nDeposição")},
            {7, QCoreApplication::translate(context, "Final da\nDeposição")},
            {8, QCoreApplication::translate(context, "Início da\nErosão")},
            {9, QCoreApplication::translate(context, "Final da\nErosão")},
            {10, QCoreApplication::translate(context, "Litologia")},
            {11, QCoreApplication::translate(context, "Sistema\nPetrolífero")},
            {12, QCoreApplication::translate(context, "Cinética")}};
}

// Looks at the index alone, titled as column 2; the other columns are left to
// bmiCheckStratigraphyComplete. If the map lacks column 2 the title is null and the index's own
// name is shown.
bool bmiCheckStratigraphyCells(const PdmSharedCurveGroup &table, const QMap<int, QString> &titles, QString &errorText)
{
    CALL_STACK_SCOPE("bmiCheckStratigraphyCells");
    return bmiCheckIndexCells(table, titles.value(2), errorText);
}

namespace {

// Compares the stored value with the curve's naValue and does not ask for a validity flag. A
// missing curve and a column shorter than the row also count as absent, so callers may pass null.
bool bmiStoredAbsent(PdmNumericCurve *c, int row)
{
    return !c || row >= c->size() || c->value(row) == c->naValue();
}

bool bmiStoredTextAbsent(PdmTextCurve *c, int row)
{
    return !c || row >= c->size() || c->value(row) == c->naValue();
}

// Eroded: a thickness that is neither absent nor 0.
bool bmiErodedSome(PdmNumericCurve *eroded, int row)
{
    // A negative thickness counts as eroded here, so its erosion ages must be filled; the
    // consistency check compares them only for a thickness above 0.
    return !bmiStoredAbsent(eroded, row) && eroded->value(row) != 0.0;
}

// The first column passed must hold the smaller age. With 7 and 6 the text says that the beginning
// of deposition must be greater than its end.
QString bmiInconsistentText(const QMap<int, QString> &titles, int later, int earlier, int row)
{
    return QCoreApplication::translate("QObject", "Dado inconsistente: na linha %3, '%2' deve ser maior do que '%1'.")
        .arg(titles.value(later), titles.value(earlier))
        .arg(row + 1);
}

// Read in step with kBmiStratiTextColumns: entry i here is the curve behind column number i there,
// so "Kinetics" is column 12. Both arrays must change together.
const char *const kBmiStratiTextCurves[] = {"Name", "Style", "Element", "Kinetics"};
const int kBmiStratiTextColumns[] = {0, 1, 11, 12};
// Entry i is table column i + 5: "Eroded Thickness" is column 5 and "Lithology" column 10. The
// checks find a curve by subtracting 5, so the order here is fixed.
const char *const kBmiStratiNumberCurves[] = {"Eroded Thickness", "Deposition Age Begin", "Deposition Age End",
                                              "Erosion Age Begin", "Erosion Age End", "Lithology"};

} // namespace

// Reports the first gap only, going column by column and then down the rows: the text columns come
// first, then columns 6 to 10. A curve that is missing altogether shows up as an empty cell in the
// first row that needs it.
bool bmiCheckStratigraphyComplete(const PdmSharedCurveGroup &table, const QMap<int, QString> &titles, QString &errorText)
{
    CALL_STACK_SCOPE("bmiCheckStratigraphyComplete");
    if (!bmiLoaded(table, errorText))
        return false;
    // A table without an index counts as 0 rows and gets the message about needing at least one
    // layer.
    const int rows = table->index() ? table->index()->numValues() : 0;
    // n tops describe n - 1 layers: the last row is the deepest base.
    if (rows < 2) {
        errorText = QCoreApplication::translate("QObject", "Dado faltante: precisa ter pelo menos uma (1) camada cadastrada na tabela para criar um modelo!");
        return false;
    }
    const int layers = rows - 1;
    // Returns false itself, so that a check can write the message and leave in one statement.
    const auto missing = [&](int row, int column) {
        errorText = bmiMissingCellText(row, titles.value(column));
        return false;
    };
    // Fetched ahead of the loop because the kinetics column is demanded or skipped by the element
    // of the same row.
    PdmTextCurve *element = bmiTextColumn(table, QStringLiteral("Element"));
    for (std::size_t i = 0; i < std::size(kBmiStratiTextColumns); ++i) {
        PdmTextCurve *texts = bmiTextColumn(table, QString::fromLatin1(kBmiStratiTextCurves[i]));
        const int column = kBmiStratiTextColumns[i];
        for (int row = 0; row < layers; ++row) {
            // A kinetic model belongs to source rocks only.
            if (column == 12 && (!element || row >= element->size() || element->value(row) != QLatin1String("Rocha Geradora")))
                continue;
            if (bmiStoredTextAbsent(texts, row))
                return missing(row, column);
        }
    }
    PdmNumericCurve *eroded = bmiNumericColumn(table, QString::fromLatin1(kBmiStratiNumberCurves[0]));
    // Column 5 is never missing: an absent eroded thickness means no erosion.
    for (int column = 6; column <= 10; ++column) {
        // Column 6 takes entry 1, "Deposition Age Begin", and column 10 takes entry 5,
        // "Lithology".
        PdmNumericCurve *numbers = bmiNumericColumn(table, QString::fromLatin1(kBmiStratiNumberCurves[column - 5]));
        // The two erosion ages are demanded only in rows with some erosion; the other columns are
        // demanded in every layer.
        const bool erosionAge = column == 8 || column == 9;
        for (int row = 0; row < layers; ++row) {
            if (erosionAge && !bmiErodedSome(eroded, row))
                continue;
            if (bmiStoredAbsent(numbers, row))
                return missing(row, column);
        }
    }
    return true;
}

// Checks the order of the ages within a layer and between neighbours, then the lithology of layers
// without thickness. It expects the completeness check to have passed: fewer than two rows, or an
// index that is not numeric, give true here because they are reported there.
bool bmiCheckStratigraphyConsistent(const PdmSharedCurveGroup &table, const QMap<int, QString> &titles, QString &errorText)
{
    CALL_STACK_SCOPE("bmiCheckStratigraphyConsistent");
    if (!bmiLoaded(table, errorText))
        return false;
    PdmNumericIndex *tops = bmiNumericIndex(table);
    const int rows = tops ? int(tops->size()) : 0;
    if (rows < 2)
        return true;
    const int layers = rows - 1;
    // Filled in the order of kBmiStratiNumberCurves, so the column - 5 rule holds for this array
    // too. An entry is null when its curve is missing.
    PdmNumericCurve *curves[std::size(kBmiStratiNumberCurves)];
    for (std::size_t i = 0; i < std::size(kBmiStratiNumberCurves); ++i)
        curves[i] = bmiNumericColumn(table, QString::fromLatin1(kBmiStratiNumberCurves[i]));
    PdmNumericCurve *eroded = curves[0];
    // An absent age is reported by the completeness check, not compared as an age: NaN fails no test.
    const auto at = [&](int column, int row) {
        PdmNumericCurve *c = curves[column - 5];
        // A null curve counts as absent, so it ends in NaN before its value is asked for.
        return bmiStoredAbsent(c, row) ? std::nan("") : c->value(row);
    };
    // Ages count back from the present.
    for (int j = 0; j < layers; ++j) {
        // Equal ages pass. Deposition beginning at 60 and ending at 50 is in order; beginning at
        // 50 and ending at 60 is refused.
        if (at(7, j) > at(6, j)) {
            errorText = bmiInconsistentText(titles, 7, 6, j);
            return false;
        }
        // Tops grow downwards, so row j + 1 is the layer below, and its deposition must have ended
        // when this one begins. A beginning of 60 over an end of 55 is refused, over 60 it passes.
        // The guard keeps out the last row, which is a base and not a layer.
        if (j + 1 < layers && at(6, j) > at(7, j + 1)) {
            errorText = QCoreApplication::translate("QObject", "Dado inconsistente: '%1' da linha %3 deve ser menor do que '%2' da linha %4. ")
                            .arg(titles.value(6), titles.value(7))
                            .arg(j + 1)
                            .arg(j + 2);
            return false;
        }
        // An absent, zero or negative thickness skips both erosion tests that follow.
        const bool erodedLayer = !bmiStoredAbsent(eroded, j) && eroded->value(j) > 0.0;
        // Unlike deposition, erosion must last some time: beginning and ending at 40 is refused.
        if (erodedLayer && at(9, j) >= at(8, j)) {
            errorText = bmiInconsistentText(titles, 9, 8, j);
            return false;
        }
        // Erosion may begin at the very age at which deposition ends, not earlier: with deposition
        // ending at 50, erosion from 50 passes and from 55 is refused.
        if (erodedLayer && at(7, j) < at(8, j)) {
            errorText = bmiInconsistentText(titles, 8, 7, j);
            return false;
        }
    }
    // A mixed lithology is measured over the layer's thickness: none to measure.
    for (int i = 0; i < layers; ++i) {
        // An absent code comes back as NaN and is dropped by the finite test in the condition
        // below.
        const double code = at(10, i);
        // Thickness is nil only when both depths are exactly equal. The size limit comes before
        // the conversion, since turning a double outside the range of int into an int is undefined
        // in C++.
        if (tops->value(i + 1) == tops->value(i) && std::isfinite(code) && std::fabs(code) < 2147483647.0
            && Lithology::isReserved(int(std::trunc(code)))) {
            errorText = QCoreApplication::translate("QObject", "Dado inconsistente: '%1' não pode ser do tipo misturada numa camada de espessura nula (linha %2)")
                            .arg(titles.value(10))
                            .arg(i + 1);
            return false;
        }
    }
    return true;
}

bool bmiCheckBoundaryCells(const PdmSharedCurveGroup &table, QString &errorText)
{
    CALL_STACK_SCOPE("bmiCheckBoundaryCells");
    // Only the ages are ordered; an absent value is the completeness check's to report.
    return bmiCheckIndexCells(table, QString(), errorText);
}

// Needs at least one row, and looks only at the first curve of the table. A null title makes the
// message use that curve's own name.
bool bmiCheckBoundaryComplete(const PdmSharedCurveGroup &table, const QString &title, QString &errorText)
{
    CALL_STACK_SCOPE("bmiCheckBoundaryComplete");
    if (!bmiLoaded(table, errorText))
        return false;
    const PdmSharedIndex index = table->index();
    // Without a row the loop below would find nothing missing and pass an empty table.
    if (!index || index->numValues() < 1) {
        errorText = QCoreApplication::translate("QObject", "Dado faltante: precisa ter pelo menos uma (1) linha cadastrada na tabela!");
        return false;
    }
    const QList<PdmSharedCurve> curves = table->curveList();
    auto *values = curves.isEmpty() ? nullptr : qobject_cast<PdmNumericCurve *>(curves.first().data());
    if (!values) {
        errorText = QCoreApplication::translate("BmiRun", "Tabela do modelo não encontrada.");
        return false;
    }
    for (int row = 0; row < index->numValues(); ++row) {
        // The absent value an emptied cell is written as, whether or not the curve flags it.
        if (row >= values->size() || values->value(row) == values->naValue()) {
            errorText = bmiMissingCellText(row, title.isNull() ? values->name() : title);
            return false;
        }
    }
    return true;
}

bool bmiCheckBoundaryUnique(const PdmSharedCurveGroup &table, const QString &title, QString &errorText)
{
    CALL_STACK_SCOPE("bmiCheckBoundaryUnique");
    if (!bmiLoaded(table, errorText))
        return false;
    PdmNumericIndex *ages = bmiNumericIndex(table);
    // The ages are in order (the table check comes first): a repeated age sits next to its twin.
    for (int row = 1; ages && row < ages->size(); ++row) {
        if (ages->value(row) == ages->value(row - 1)) {
            errorText = QCoreApplication::translate("QObject", "Dado inconsistente: valores duplicados na coluna '%3' (linhas %1 e %2)")
                            .arg(row)
                            .arg(row + 1)
                            .arg(title.isNull() ? ages->name() : title);
            return false;
        }
    }
    return true;
}

// Goes through all the tables even after one has failed and shows a single warning with at most
// one fault for each. A null sea level table is skipped; a null stratigraphy or boundary table is
// a failure.
bool bmiCheckModelTables(PdmDataManager *, LithologyManagerBase *, const QString &modelName,
                         const PdmSharedCurveGroup &stratigraphyTable, const PdmSharedCurveGroup &boundaryTable,
                         const PdmSharedCurveGroup &seaLevelTable)
{
    CALL_STACK_SCOPE("bmiCheckModelTables");
    QStringList failures;
    QString error;
    const QMap<int, QString> titles = bmiStratigraphyColumnTitles();
    // The order counts: the chain stops at the first failure, and the consistency check takes
    // complete cells for granted.
    if (!bmiCheckStratigraphyCells(stratigraphyTable, titles, error)
        || !bmiCheckStratigraphyComplete(stratigraphyTable, titles, error)
        || !bmiCheckStratigraphyConsistent(stratigraphyTable, titles, error))
        failures << QCoreApplication::translate("BmiRun", "Erro verificando a tabela de estratigrafia do modelo %1:\n%2\n")
                        .arg(modelName, error);
    // Drops the stratigraphy's message so that the next table starts with an empty one.
    error.clear();
    if (!bmiCheckBoundaryCells(boundaryTable, error) || !bmiCheckBoundaryComplete(boundaryTable, QString(), error)
        || !bmiCheckBoundaryUnique(boundaryTable, QString(), error))
        failures << QCoreApplication::translate("BmiRun", "Erro verificando a tabela de condições de contorno do modelo %1:\n%2\n")
                        .arg(modelName, error);
    error.clear();
    // The run needs the present-day point of the sea level as well: without a row it would
    // stop on it only after the other tables were mended.
    if (seaLevelTable
        && (!bmiCheckBoundaryCells(seaLevelTable, error) || !bmiCheckBoundaryComplete(seaLevelTable, QString(), error)
            || !bmiCheckBoundaryUnique(seaLevelTable, QString(), error)))
        failures << QCoreApplication::translate("BmiRun", "Erro verificando a tabela de variação do nível do mar do modelo %1:\n%2\n")
                        .arg(modelName, error);
    if (failures.isEmpty())
        return true;
    pdmLuaWarn(bmiWarningTitle(), failures.join(QLatin1Char('\n')));
    return false;
}

// ---------------------------------------------------------------------------------------------
// Snapshot

BmiLithologySnapshot::BmiLithologySnapshot(LithologyManagerBase *lithologyManager)
    : m_lithologyManager(lithologyManager)
{
}

// Drops what was held and records afresh: from the stratigraphy the lithology codes alone, from
// the other tables the index and the numeric and text columns, and from the catalogue the given
// keys. Null tables and tables without an index are skipped.
void BmiLithologySnapshot::capture(const PdmSharedCurveGroup &stratigraphy, const QList<PdmSharedCurveGroup> &tables,
                                   const QSet<int> &lithologyIds, const QSet<QString> &patternNames)
{
    CALL_STACK_SCOPE("BmiLithologySnapshot::capture");
    m_columns.clear();
    m_lithologies.clear();
    m_patterns.clear();
    if (PdmNumericCurve *codes = bmiNumericColumn(stratigraphy, QStringLiteral("Lithology"))) {
        // "Lithology" is the one stratigraphy column that the composition writes, so it is the
        // only one kept.
        Column c;
        c.table = stratigraphy;
        c.name = codes->name();
        c.numbers = codes->data();
        m_columns.append(c);
    }
    for (const PdmSharedCurveGroup &table : tables) {
        if (!table || !table->index())
            continue;
        // An entry without a name stands for the table's index. It goes in ahead of the table's
        // curves because restore follows this order and must set the row count first.
        Column index;
        index.table = table;
        // Needed for a sequential index, which has no numbers to keep; restore gives it back its
        // count of points.
        index.rows = table->index()->numValues();
        if (PdmNumericIndex *numeric = bmiNumericIndex(table))
            index.numbers = numeric->data();
        m_columns.append(index);
        for (const PdmSharedCurve &curve : table->curveList()) {
            Column c;
            c.table = table;
            c.name = curve->name();
            if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
                c.numbers = numeric->data();
            } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
                c.numeric = false;
                c.texts = text->data();
            } else {
                // A curve of any other kind is not recorded, so restore leaves it as it finds it.
                continue;
            }
            m_columns.append(c);
        }
    }
    addKeys(lithologyIds, patternNames);
}

// Adds catalogue entries without touching those already held. A key that the catalogue does not
// have is stored as nullopt, which tells restore to remove it. Without a lithology manager nothing
// is recorded.
void BmiLithologySnapshot::addKeys(const QSet<int> &lithologyIds, const QSet<QString> &patternNames)
{
    if (!m_lithologyManager)
        return;
    for (int id : lithologyIds) {
        // The first recorded state wins: an id seen before the composition keeps that state when
        // the new ids are added later.
        if (m_lithologies.contains(id))
            continue;
        const auto it = m_lithologyManager->lithologyMap().constFind(id);
        m_lithologies.insert(id, it != m_lithologyManager->lithologyMap().constEnd() ? std::optional<Lithology>(*it)
                                                                                    : std::nullopt);
    }
    for (const QString &name : patternNames) {
        if (m_patterns.contains(name))
            continue;
        // The catalogue hands out a pointer, so the pattern's parts are saved one by one and
        // restore builds a new pattern from them.
        const LithologyPattern *p = m_lithologyManager->patterns().value(name);
        m_patterns.insert(name, p ? std::optional<SavedPattern>(SavedPattern{p->image(), p->tag(), p->location(),
                                                                              p->path(), p->isReserved()})
                                  : std::nullopt);
    }
}

// True until a capture finds something. It stays so in a run with no mixed layer, and restore then
// does nothing.
bool BmiLithologySnapshot::isEmpty() const
{
    return m_columns.isEmpty() && m_lithologies.isEmpty() && m_patterns.isEmpty();
}

// Includes the ids held as absent. The snapshot after the composition is taken over these same
// keys, so undo and redo cover the same entries.
QSet<int> BmiLithologySnapshot::lithologyIds() const
{
    const QList<int> keys = m_lithologies.keys();
    return QSet<int>(keys.cbegin(), keys.cend());
}

QSet<QString> BmiLithologySnapshot::patternNames() const
{
    const QList<QString> keys = m_patterns.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

// An estimate: 8 bytes a number, so a column of 100 counts 800; two bytes a character plus the
// string object; the image sizes; and the plain size of a Lithology for each id, without what it
// may hold elsewhere.
qint64 BmiLithologySnapshot::bytes() const
{
    qint64 total = 0;
    for (const Column &c : m_columns) {
        total += c.numbers.size() * qint64(sizeof(double));
        for (const QString &t : c.texts)
            total += t.size() * 2 + qint64(sizeof(QString));
    }
    for (const auto &p : m_patterns)
        total += p ? p->image.sizeInBytes() : 0;
    return total + m_lithologies.size() * qint64(sizeof(Lithology));
}

// Puts the catalogue back first, patterns before lithologies, and then the tables. It changes
// nothing in the snapshot, so it can run more than once, as redo does.
void BmiLithologySnapshot::restore() const
{
    CALL_STACK_SCOPE("BmiLithologySnapshot::restore");
    if (isEmpty())
        return;
    if (m_lithologyManager) {
        for (auto it = m_patterns.cbegin(); it != m_patterns.cend(); ++it) {
            // The name was not in the catalogue at the time of the capture, so it is taken out
            // again.
            if (!it.value()) {
                m_lithologyManager->removePattern(it.key());
                continue;
            }
            // Built anew on each restore because an accepted pattern passes to the catalogue; a
            // refused one is still owned here and is deleted below.
            auto *pattern = new LithologyPattern(it.key(), it.value()->reserved);
            pattern->setImage(it.value()->image);
            pattern->setTag(it.value()->tag);
            pattern->setLocation(it.value()->location);
            pattern->setPath(it.value()->path);
            if (!m_lithologyManager->addPattern(pattern, true))
                delete pattern;
        }
        for (auto it = m_lithologies.cbegin(); it != m_lithologies.cend(); ++it) {
            if (it.value())
                m_lithologyManager->addLithology(*it.value(), true);
            else
                m_lithologyManager->removeLithology(it.key());
        }
    }
    // The row count first (index), then the columns, inside one update block per table.
    QList<PdmSharedCurveGroup> blocked;
    // Kept in a vector so that the blocks last until the function returns, after the last column
    // is back. The list of blocked tables gives each table one block however many columns it has.
    std::vector<std::unique_ptr<PdmCurveGroupUpdateBlock>> blocks;
    for (const Column &c : m_columns) {
        if (!blocked.contains(c.table)) {
            blocked.append(c.table);
            blocks.push_back(std::make_unique<PdmCurveGroupUpdateBlock>(c.table));
        }
        // The nameless entry is the index: a numeric one gets its values back, a sequential one
        // its number of points.
        if (c.name.isEmpty()) {
            if (PdmNumericIndex *numeric = bmiNumericIndex(c.table))
                numeric->setData(c.numbers);
            else if (auto *sequential = qobject_cast<PdmSequentialIndex *>(c.table->index().data()))
                sequential->setNumPoints(c.rows);
            continue;
        }
        // A column gone or of another kind since the capture is passed.
        if (c.numeric) {
            // The column is looked up again by name, because no pointer to it is kept from the
            // time of the capture.
            if (PdmNumericCurve *numeric = bmiNumericColumn(c.table, c.name))
                numeric->setData(c.numbers);
        } else if (PdmTextCurve *text = bmiTextColumn(c.table, c.name)) {
            text->setData(c.texts);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Composition

namespace {

// Starts at -1 because the counter is raised before it is used: the first mixture gets hatch 0.
// The value lasts from one composition to the next until bmiResetHatchCounter is called.
int &bmiHatchCounter()
{
    static int counter = -1;
    return counter;
}

// Uses a relative tolerance of 1e-8, with an absolute one near 0. At depth 3000 the limit is
// 0.00003: 3000.00002 counts as equal, 3000.0001 does not.
bool bmiAlmostEqual(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

// Cuts towards zero: 12.9 gives 12 and -12.9 gives -12. NaN, infinities and values beyond the
// range of int give false and leave the id as it was.
bool bmiTruncatedId(double value, int *id)
{
    if (!std::isfinite(value) || std::fabs(value) >= 2147483647.0)
        return false;
    *id = int(std::trunc(value));
    return true;
}

// This model's catalogue keys as its tables name them now.
void bmiModelKeys(const PdmSharedCurveGroup &lithologyTable, const PdmSharedCurveGroup &patternTable, QSet<int> *ids,
                  QSet<QString> *patterns)
{
    if (PdmNumericIndex *index = bmiNumericIndex(lithologyTable)) {
        for (int row = 0; row < index->size(); ++row) {
            int id = 0;
            if (index->isValid(row) && bmiTruncatedId(index->value(row), &id) && Lithology::isReserved(id))
                ids->insert(id);
        }
    }
    if (PdmTextCurve *names = bmiTextColumn(patternTable, QStringLiteral("Name"))) {
        for (int row = 0; row < names->size(); ++row) {
            // The prefix is the one bmiComposeLayer gives to its patterns, so other names in the
            // table stay out of the snapshot.
            if (names->isValid(row) && names->value(row).startsWith(QLatin1String("Mix_")))
                patterns->insert(names->value(row));
        }
    }
}

// Without a short name the first three letters of the name serve: "Arenito" becomes "Are".
QString bmiShortName(const Lithology &l)
{
    return l.shortname().isEmpty() ? l.name().left(3) : l.shortname();
}

// What all the layers of one composition share. The curve and interval pointers are borrowed: the
// caller holds the curve and its group for as long as the context is used. The converter is set
// only when the depth units differ.
struct BmiLayerContext
{
    PdmSharedCurveGroup stratigraphy;
    PdmSharedCurveGroup lithologyTable;
    PdmSharedCurveGroup patternTable;
    PdmNumericCurve *curve;
    PdmIntervalIndex *intervals;
    UnitConverter toStrati;
    LithologyManagerBase *lithologyManager;
};

// Measures how much of the layer each lithology of the well curve covers, turns the lengths into
// weights, mixes them, and adds a row for the mixture to both tables. The stratigraphy needs a
// numeric index with a row below this layer. On false the tables may hold part of the work; the
// caller's snapshot undoes it.
bool bmiComposeLayer(BmiLayerContext &ctx, int layer, QString &errorText)
{
    PdmNumericIndex *index = bmiNumericIndex(ctx.stratigraphy);
    const double top = index->value(layer);
    const double base = index->value(layer + 1);
    PdmNumericVector *tops = ctx.intervals->topVector();
    PdmNumericVector *bases = ctx.intervals->baseVector();
    // Top and base vectors are read in pairs, so the shorter one sets the count.
    const int m = int(qMin(tops->size(), bases->size()));
    // Depths are converted as they are read, so all comparisons below are in the stratigraphy's
    // unit.
    auto t = [&](int k) { return ctx.toStrati.convert(tops->value(k)); };
    auto b = [&](int k) { return ctx.toStrati.convert(bases->value(k)); };
    QList<int> codes;
    QList<double> lengths;
    for (int k = 0; k < m && k < ctx.curve->size(); ++k) {
        // Ending the search here relies on intervals sorted by depth: once one starts below the
        // base, the rest do too.
        if (base < t(k))
            break;
        // An interval ending exactly at the top is not skipped; on its own it enters with length
        // 0.
        if (b(k) < top)
            continue;
        // A gap in the curve adds no length, so it counts against the coverage asked for below.
        if (!ctx.curve->isValid(k) || ctx.curve->isNa(k) || !std::isfinite(ctx.curve->value(k)))
            continue;
        const int first = k;
        double end = b(k);
        // Joins touching intervals of the same value into one stretch: 1000 to 1010 and 1010 to
        // 1030 count as one of 30. It moves k forward, so the outer loop goes on after the
        // stretch, and it stops once the stretch passes the base.
        while (k + 1 < m && k + 1 < ctx.curve->size() && bmiAlmostEqual(t(k + 1), b(k))
               && ctx.curve->value(k + 1) == ctx.curve->value(k)) {
            ++k;
            end = b(k);
            if (end > base)
                break;
        }
        // Only the part inside the layer counts: for a layer from 1000 to 1100, an interval from
        // 990 to 1040 gives 40.
        const double from = qMax(t(first), top);
        const double to = qMin(end, base);
        int code = 0;
        if (!bmiTruncatedId(ctx.curve->value(k), &code))
            continue;
        codes.append(code);
        lengths.append(to - from);
    }
    double total = 0.0;
    for (double l : lengths)
        total += l;
    PdmTextCurve *layerNames = bmiTextColumn(ctx.stratigraphy, QStringLiteral("Name"));
    const QString layerName = layerNames && layer < layerNames->size() ? layerNames->value(layer) : QString();
    // A layer without thickness has nothing to measure: the weights would be 0/0.
    if (base - top <= 0.0 || total <= 0.0 || total < (base - top) * 0.95) {
        // A layer 100 thick is refused with 94 covered and accepted with 96. A layer without
        // thickness gets this same message.
        errorText = QCoreApplication::translate("BmiRun", "A proporção de litologia informada entre %1 e %2 não é suficiente (<%3%) para calcular a "
                               "litologia misturada na camada %4.")
                        .arg(QString::asprintf("%g", top), QString::asprintf("%g", base),
                             QString::asprintf("%g", 0.95 * 100), layerName);
        return false;
    }
    // The divisor is the length covered, not the thickness, so the weights add up to 1 despite a
    // gap: 40 and 56 out of 100 become about 0.417 and 0.583.
    QList<double> weights;
    for (double l : lengths)
        weights.append(l / total);
    QMap<QString, double> properties;
    // Mixing belongs to LithologyManager and not to its base class, so a catalogue of another kind
    // ends in an error.
    auto *mixer = qobject_cast<LithologyManager *>(ctx.lithologyManager);
    QString mixError;
    if (!mixer || !mixer->mixLithologies(codes, weights, true, properties, mixError)) {
        if (!mixer)
            mixError = QCoreApplication::translate("BmiRun", "O catálogo de litologias não mistura litologias.");
        pdmLuaWarn(bmiWarningTitle(), QCoreApplication::translate("BmiRun", "Erro compondo litologias:\n%1\n").arg(mixError));
        errorText = mixError;
        return false;
    }
    // Grouped by lithology in the order of first occurrence.
    QList<QPair<int, double>> grouped;
    for (int i = 0; i < codes.size(); ++i) {
        bool found = false;
        for (auto &g : grouped) {
            if (g.first == codes.at(i)) {
                g.second += weights.at(i);
                found = true;
                break;
            }
        }
        if (!found)
            grouped.append({codes.at(i), weights.at(i)});
    }
    // Keeps the two heaviest lithologies, heaviest first, in one pass. Weights 0.2, 0.5, 0.3 go
    // from (0.2) to (0.5, 0.2) to (0.5, 0.3). On a tie for second place the later one stays.
    QList<QPair<int, double>> kept;
    for (const auto &g : grouped) {
        if (kept.size() < 2)
            kept.append(g);
        else if (!(kept.at(1).second > g.second))
            kept[1] = g;
        if (kept.size() == 2 && kept.at(1).second > kept.at(0).second)
            kept.swapItemsAt(0, 1);
    }
    const Lithology a = ctx.lithologyManager->lithology(kept.at(0).first);
    // With one lithology both sides are the same, which selects the 100% name and gives the
    // pattern equal background and foreground ids.
    const Lithology b2 = kept.size() > 1 ? ctx.lithologyManager->lithology(kept.at(1).first) : a;
    int &hatch = bmiHatchCounter();
    // Goes round 0, 1, 2, 3 and back to 0, so mixtures composed one after another differ in style.
    hatch = (hatch + 1) % 4;
    // Adding 0.5 before the cut rounds the percentage. Short names A and B with 0.4 and 0.6 give
    // "B60%_A40%". A third lithology is left out of the name, so the two figures may add up to
    // less than 100.
    const QString name =
        a == b2 ? QStringLiteral("%1_100%").arg(bmiShortName(a))
                : QStringLiteral("%1%2%_%3%4%")
                      .arg(bmiShortName(a))
                      .arg(int(kept.at(0).second * 100 + 0.5))
                      .arg(bmiShortName(b2))
                      .arg(int(kept.at(1).second * 100 + 0.5));
    // This row number is used in both tables. It fits the pattern table too because the caller
    // clears both tables first and each layer adds one row to each.
    const int row = ctx.lithologyTable->index()->numValues();
    QString own;
    if (!ctx.lithologyTable->appendRows(1, kBmiLithoFill, QString(), &own)
        || !ctx.patternTable->appendRows(1, kBmiNaValue, QString(), &own)) {
        errorText = own;
        return false;
    }
    // The id ties the results together: it is the key in the lithology table, the end of the
    // pattern's name and the new code of the layer.
    const int id = Lithology::nextCalcId(-1);
    const QString patternName = QStringLiteral("Mix_%1").arg(id);
    bmiNumericIndex(ctx.lithologyTable)->replace(row, double(id));
    if (PdmTextCurve *c = bmiTextColumn(ctx.lithologyTable, QStringLiteral("Name")))
        c->replace(row, name);
    if (PdmTextCurve *c = bmiTextColumn(ctx.lithologyTable, QStringLiteral("Pattern")))
        c->replace(row, patternName);
    // Each property column of the new row is written; a property that the mixture lacks gets the
    // fill value.
    for (const LithologyPropertyName &p : lithologyPropertyNames()) {
        if (PdmNumericCurve *c = bmiNumericColumn(ctx.lithologyTable, QString::fromLatin1(p.key)))
            c->replace(row, properties.value(QString::fromLatin1(p.key), kBmiLithoFill));
    }
    if (PdmTextCurve *c = bmiTextColumn(ctx.patternTable, QStringLiteral("Name")))
        c->replace(row, patternName);
    if (PdmNumericCurve *c = bmiNumericColumn(ctx.patternTable, QStringLiteral("Background")))
        c->replace(row, a.id());
    if (PdmNumericCurve *c = bmiNumericColumn(ctx.patternTable, QStringLiteral("Foreground")))
        c->replace(row, b2.id());
    if (PdmNumericCurve *c = bmiNumericColumn(ctx.patternTable, QStringLiteral("Style")))
        c->replace(row, hatch);
    // Written last, once both rows exist. The caller listed its layers beforehand, so the changed
    // code does not affect which layers follow.
    bmiNumericColumn(ctx.stratigraphy, QStringLiteral("Lithology"))->replace(layer, double(id));
    return true;
}

} // namespace

// The next mixture composed after this call gets hatch 0 again.
void bmiResetHatchCounter()
{
    bmiHatchCounter() = -1;
}

// Replaces the code of each layer holding a reserved lithology by a new mixture taken from the
// well's lithology curve. With no such layer it returns true and leaves both snapshots alone. On
// false the tables and catalogue may be half changed, and the caller must restore the first
// snapshot.
bool bmiComposeModelLithologies(const PdmSharedProject &project, PdmDataManager *dataManager,
                                LithologyManagerBase *lithologyManager, const PdmSharedCurveGroup &stratigraphyTable,
                                const PdmSharedCurveGroup &lithologyTable, const PdmSharedCurveGroup &patternTable,
                                BmiLithologySnapshot &before, BmiLithologySnapshot &after, QString &errorText)
{
    CALL_STACK_SCOPE("bmiComposeModelLithologies");
    QString own;
    if (!stratigraphyTable || !stratigraphyTable->loadData(&own)) {
        errorText = own;
        return false;
    }
    PdmNumericIndex *index = bmiNumericIndex(stratigraphyTable);
    PdmNumericCurve *codes = bmiNumericColumn(stratigraphyTable, QStringLiteral("Lithology"));
    const int n = index ? index->size() : 0;
    QList<int> layers;
    // The last row is only the base of the deepest layer, so its code is not looked at.
    for (int i = 0; codes && i + 1 < n && i < codes->size(); ++i) {
        int id = 0;
        if (codes->isValid(i) && !codes->isNa(i) && bmiTruncatedId(codes->value(i), &id) && Lithology::isReserved(id))
            layers.append(i);
    }
    if (layers.isEmpty())
        return true;
    // Without a data manager the semantic stays null, no curve is searched for, and the message
    // below says that none was found.
    const PdmSharedSemantic semantic =
        dataManager ? dataManager->semanticManager()->semanticByTag(lithologyInternalCodeTag()) : PdmSharedSemantic();
    const QString modelName = bmiModelName(stratigraphyTable.data());
    const PdmSharedWell well = bmiModelWell(project, modelName);
    if (!well) {
        errorText = QCoreApplication::translate("BmiRun", "Nenhum poço associado ao modelo '%1'.").arg(modelName);
        return false;
    }
    QList<PdmSharedCurve> found;
    if (semantic)
        well->findCurvesBySemantic(semantic, &found, true);
    if (found.isEmpty()) {
        errorText = QCoreApplication::translate("BmiRun", "Nenhuma curva de litologias encontrada no poço '%1'.").arg(well->name());
        return false;
    }
    BmiLayerContext ctx;
    ctx.stratigraphy = stratigraphyTable;
    ctx.lithologyTable = lithologyTable;
    ctx.patternTable = patternTable;
    ctx.lithologyManager = lithologyManager;
    // When several curves match, the first is used. It must be numeric and its group indexed by
    // intervals, as tested below.
    ctx.curve = qobject_cast<PdmNumericCurve *>(found.first().data());
    const PdmSharedCurveGroup curveGroup = ctx.curve ? ctx.curve->group() : PdmSharedCurveGroup();
    ctx.intervals = curveGroup ? qobject_cast<PdmIntervalIndex *>(curveGroup->index().data()) : nullptr;
    if (!ctx.curve || !ctx.intervals) {
        errorText = QCoreApplication::translate("BmiRun", "A curva de litologias do poço '%1' não é uma curva numérica de intervalos.").arg(well->name());
        return false;
    }
    // When the curve's own group fails to load, the text is in own; when one of the two tables
    // fails, bmiLoaded has already filled errorText.
    if (!curveGroup->loadData(&own) || !bmiLoaded(lithologyTable, errorText) || !bmiLoaded(patternTable, errorText)) {
        if (!own.isEmpty())
            errorText = own;
        return false;
    }
    // bmiComposeLayer writes through these indexes without testing them, so their kinds are
    // settled here.
    if (!bmiNumericIndex(lithologyTable) || !qobject_cast<PdmSequentialIndex *>(patternTable->index().data())) {
        errorText = QCoreApplication::translate("BmiRun", "As tabelas de litologias compostas do modelo %1 estão danificadas.").arg(modelName);
        return false;
    }
    // The interval depths are read in the stratigraphy's unit; no work unit is switched.
    if (!(ctx.intervals->topVector()->workUnit() == index->workUnit())) {
        // A curve in feet against a table in metres has its depth 1000 read as 304.8.
        ctx.toStrati = UnitConverter(ctx.intervals->topVector()->workUnit(), index->workUnit());
        if (!ctx.toStrati.isValid()) {
            errorText = QCoreApplication::translate("BmiRun", "As unidades da profundidade da tabela de estratigrafia e do índice da litologia não são "
                                   "compatíveis.");
            return false;
        }
    }
    // The old keys are read from the tables while the rows are still there; after clearRows they
    // could no longer be found.
    QSet<int> ids;
    QSet<QString> patterns;
    bmiModelKeys(lithologyTable, patternTable, &ids, &patterns);
    before.capture(stratigraphyTable, {lithologyTable, patternTable}, ids, patterns);
    {
        // The signal blocker and the update blocks last to the end of this inner scope and also
        // end on each early return, before the caller restores.
        const QSignalBlocker signalBlock(lithologyManager);
        PdmCurveGroupUpdateBlock lithoBlock(lithologyTable);
        PdmCurveGroupUpdateBlock patternBlock(patternTable);
        // Called while the tables still hold their old rows, which the clearing below removes.
        // Patterns go before lithologies here and in the second pass.
        if (!bmiRegisterModelPatterns(lithologyManager, patternTable, false, errorText)
            || !bmiRegisterModelLithologies(lithologyManager, lithologyTable, false, errorText))
            return false;
        if (!lithologyTable->clearRows(&own) || !patternTable->clearRows(&own)) {
            errorText = own;
            return false;
        }
        for (int layer : layers) {
            if (!bmiComposeLayer(ctx, layer, errorText))
                return false;
        }
        QSet<int> newIds;
        QSet<QString> newPatterns;
        bmiModelKeys(lithologyTable, patternTable, &newIds, &newPatterns);
        // The new entries as they were before they enter (absent, unless an id was reused).
        before.addKeys(newIds, newPatterns);
        if (!bmiRegisterModelPatterns(lithologyManager, patternTable, true, errorText)
            || !bmiRegisterModelLithologies(lithologyManager, lithologyTable, true, errorText))
            return false;
    }
    // Taken over the keys the first snapshot holds, old and new. An old id that is no longer in
    // the catalogue is stored as absent, so redo takes it out again.
    after = BmiLithologySnapshot(lithologyManager);
    after.capture(stratigraphyTable, {lithologyTable, patternTable}, before.lithologyIds(), before.patternNames());
    return true;
}

// ---------------------------------------------------------------------------------------------
// The run's commands

CommandScript::CommandScript(std::unique_ptr<PdmLuaUndo> record, const BmiLithologySnapshot &before,
                             const BmiLithologySnapshot &after, const QString &text, PdmuUndoCommand *parent)
    : PdmuUndoCommand(text, parent), m_record(std::move(record)), m_before(before), m_after(after)
{
}

CommandScript::~CommandScript() = default;

// The command keeps ownership; the pointer is valid only as long as the command lives.
PdmLuaUndo *CommandScript::record() const
{
    return m_record.get();
}

void CommandScript::undo()
{
    CALL_STACK_SCOPE("CommandScript::undo");
    QString error;
    // The engine's writes were made after the composition: they go back first.
    if (m_record && !m_record->runUndoScript(&error))
        pdmLuaWarn(QCoreApplication::translate("QObject", "Erro"),
                   QCoreApplication::translate("BmiRun", "Erro ao executar Undo:\n%1").arg(error));
    // Also done when the undo script has failed, so the composition goes back in either case.
    m_before.restore();
}

void CommandScript::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("CommandScript::doRedo");
    // The command is made after the run has taken place, so the first call has nothing left to do.
    if (firstTime)
        return;
    // The replay must start from the composed tables and catalogue, as the run did.
    m_after.restore();
    QString error;
    if (m_record && !m_record->rerunScript(&error))
        pdmLuaWarn(QCoreApplication::translate("QObject", "Erro"),
                   QCoreApplication::translate("BmiRun", "Erro ao executar Redo:\n%1").arg(error));
    // The replay ends by putting back the final state of the vectors the engine wrote, some of
    // which the composition's tables share: the composition goes back on last, as the run left it.
    m_after.restore();
}

// ---------------------------------------------------------------------------------------------
// The run

namespace {

bool &bmiRunFlag()
{
    static bool running = false;
    return running;
}

// The engine's state while it runs (the Stop button reaches it), and whether it was stopped.
LuaEnv *&bmiRunningEnv()
{
    static LuaEnv *env = nullptr;
    return env;
}

bool &bmiStopFlag()
{
    static bool stopped = false;
    return stopped;
}

// The user data must point to a living QStringList. The pieces are kept as they come and joined
// later without a separator.
void bmiCollectPrint(void *userData, const QString &text)
{
    static_cast<QStringList *>(userData)->append(text);
}

// While the engine runs only the Stop area takes input; the rest of the input and the close
// requests wait and act after the run, in the order they came. Paints and timers go on.
class BmiRunInputFilter : public QObject
{
public:
    // With a null Stop area no object is exempt, and all the held kinds of input wait.
    explicit BmiRunInputFilter(QWidget *stopArea) : m_stopArea(stopArea) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window hands its input on to the widget under it (or with the focus), which comes
        // back here: the widget decides. Held at the window, a click never reached Stop.
        if (watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // False lets the event go on to its widget; true ends its delivery here, after a copy
            // has been kept.
            if (isStop(watched))
                return false;
            defer(watched, event);
            return true;
        case QEvent::Close:
            // Closing the Stop area's window is a stop: it may refuse the close itself.
            if (isStop(watched))
                return false;
            defer(watched, event);
            return true;
        // These wait even over the Stop area: only mouse buttons, keys and close requests get
        // through to it.
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
            defer(watched, event);
            return true;
        // Swallowed without a copy, so they do not come back after the run.
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }

    // Must be called once the filter is off, or the events could be held again. The list is moved
    // out first, and an event whose target has since been destroyed is dropped. postEvent takes
    // ownership of what it is given, hence the clone.
    void repostDeferred()
    {
        const auto deferred = std::move(m_deferred);
        m_deferred.clear();
        for (const auto &d : deferred) {
            if (d.first)
                QCoreApplication::postEvent(d.first, d.second->clone());
        }
    }

private:
    void defer(QObject *watched, QEvent *event)
    {
        // Stopping the delivery alone would leave the close accepted and the window would shut;
        // ignoring it keeps the window open until the event is replayed.
        if (event->type() == QEvent::Close)
            event->ignore();
        // The event belongs to its sender and ends with this delivery, so a copy is stored; the
        // guarded pointer notices if the target goes away.
        m_deferred.push_back({QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone())});
    }

    bool isStop(QObject *watched) const
    {
        if (!m_stopArea)
            return false;
        // Climbs the chain of parents, so a button deep inside the Stop area counts as part of it.
        for (QObject *o = watched; o; o = o->parent()) {
            if (o == m_stopArea)
                return true;
        }
        return false;
    }

    QPointer<QWidget> m_stopArea;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_deferred;
};

// Callbacks that waited for the end of the run.
QList<std::function<void()>> &bmiAfterRunQueue()
{
    static QList<std::function<void()>> queue;
    return queue;
}

// Undo, redo and the model actions are off for the run's duration.
class BmiRunScope
{
public:
    // Sets the running flag, turns the undo and redo actions off and puts the input filter on the
    // whole application. The destructor reverses this, so the state comes back on any way out of
    // the scope.
    explicit BmiRunScope(QWidget *stopArea) : m_filter(stopArea)
    {
        bmiRunFlag() = true;
        PdmuUndoManager *undo = PdmuUndoManager::instance();
        for (QAction *a : {undo->undoAction(), undo->redoAction()}) {
            if (a) {
                // The earlier state is kept so that an action already off is not turned on after
                // the run.
                m_actions.append({a, a->isEnabled()});
                a->setEnabled(false);
            }
        }
        m_previousFilter = luaRunInputFilter();
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(&m_filter);
        luaSetRunInputFilter(&m_filter);
    }

    // The order counts: the filter is removed before the held events are posted again, and the
    // flag is cleared before the waiting callbacks are scheduled. The callbacks run from the event
    // loop and not inside this destructor.
    ~BmiRunScope()
    {
        luaSetRunInputFilter(m_previousFilter);
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(&m_filter);
        for (const auto &a : m_actions) {
            if (a.first)
                a.first->setEnabled(a.second);
        }
        bmiRunFlag() = false;
        m_filter.repostDeferred();
        // The shared queue is emptied first, so a later run starts with none of these calls.
        const QList<std::function<void()>> waiting = std::move(bmiAfterRunQueue());
        bmiAfterRunQueue().clear();
        for (const auto &call : waiting)
            QTimer::singleShot(0, QCoreApplication::instance(), call);
    }

private:
    BmiRunInputFilter m_filter;
    QObject *m_previousFilter = nullptr;
    QList<QPair<QPointer<QAction>, bool>> m_actions;
};

// Takes back what a failed run changed: the engine's recorded writes, then the composition.
void bmiTakeBack(LuaEnv *env, PdmLuaUndo *record, const BmiLithologySnapshot &before)
{
    if (record) {
        QString ignored;
        // The script has to be made before it can run. If that fails the error is ignored and the
        // snapshot below is still restored.
        if (record->createUndoScript(env, &ignored))
            record->runUndoScript(&ignored);
    }
    before.restore();
}

} // namespace

bool bmiRunInProgress()
{
    return bmiRunFlag();
}

// Only asks for the stop: the run ends when the engine call returns. It gives false outside that
// call, and also while the run scope is being set up, when no Lua state is registered yet.
bool bmiStopRun()
{
    CALL_STACK_SCOPE("bmiStopRun");
    if (!bmiRunFlag() || !bmiRunningEnv())
        return false;
    // This flag lets runBasinModel tell a stop from a script error, so that it takes the changes
    // back without a warning.
    bmiStopFlag() = true;
    bmiRunningEnv()->requestStop();
    return true;
}

// Still answers after the run has ended, since the flag is cleared only when the next run starts.
bool bmiRunWasStopped()
{
    return bmiStopFlag();
}

// Runs the call at once when no run is on; otherwise it waits and is scheduled in the order of
// arrival, whether the run succeeds or not.
void bmiAfterRun(const std::function<void()> &call)
{
    if (bmiRunFlag())
        bmiAfterRunQueue().append(call);
    else
        call();
}

// One shared set for the program. Both hooks are optional: afterEnvironment can stop a run before
// it starts, and undoRecord can refuse its undo record, in which case the run is taken back.
BmiRunHooks &bmiRunHooks()
{
    static BmiRunHooks hooks;
    return hooks;
}

// Returns true only when the run has ended and its command is on the undo stack. False covers a
// refusal, an error and a stop by the user alike; bmiRunWasStopped tells the last one apart.
bool runBasinModel(const PdmSharedProject &project, PdmDataManager *dataManager, LithologyManagerBase *lithologyManager,
                   const QString &modelName, QWidget *parentWidget, PdmLuaBusyIndicator *bar)
{
    CALL_STACK_SCOPE("runBasinModel");
    // Tested before the stop flag is cleared, so a second call during a run cannot wipe out a stop
    // already asked for.
    if (bmiRunFlag())
        return false;
    bmiStopFlag() = false;
    const PdmSharedCurveGroup strati = bmiModelGroup(project, modelName, BmiStratigraphy);
    const PdmSharedCurveGroup boundary = bmiModelGroup(project, modelName, BmiPaleoBathymetry);
    const PdmSharedCurveGroup litho = bmiModelGroup(project, modelName, BmiLithologies);
    const PdmSharedCurveGroup patterns = bmiModelGroup(project, modelName, BmiPatterns);
    if (!bmiCheckModelTables(dataManager, lithologyManager, modelName, strati, boundary,
                             bmiModelGroup(project, modelName, BmiSeaLevel)))
        return false;
    BmiLithologySnapshot before(lithologyManager);
    BmiLithologySnapshot after(lithologyManager);
    QString error;
    if (!bmiComposeModelLithologies(project, dataManager, lithologyManager, strati, litho, patterns, before, after,
                                    error)) {
        // The composition may have failed halfway. If it failed before its capture, the snapshot
        // is empty and this does nothing.
        before.restore();
        pdmLuaWarn(bmiWarningTitle(),
                   QCoreApplication::translate("BmiRun", "Erro criando as litologias compostas do modelo %1:\n%2\n").arg(modelName, error));
        return false;
    }
    BmEngine::scriptFolder();
    // This text goes to the undo record, with the name quoted as a Lua string; the run itself
    // passes the name as an argument.
    const QString statement = QStringLiteral("bmExec(%1)").arg(LuaQuote::string(modelName));
    SandboxedLuaEnv env;
    if (!env.newState(LuaSandboxProfile::Engine)
        || !PdmLuaSetupEnvironment(&env, project, dataManager, PDML_WRITE_ALL, QStringLiteral("zornaEnvBasinModeling.lua"),
                                   PDML_UNDO_RECORD, &error)
        || (bmiRunHooks().afterEnvironment && !bmiRunHooks().afterEnvironment(&error))) {
        // newState reports no text of its own, so an empty message after a failure here is given
        // the out of memory wording.
        if (error.isEmpty())
            error = LuaEnv::outOfMemoryText();
        before.restore();
        pdmLuaWarn(bmiWarningTitle(),
                   QCoreApplication::translate("BmiRun", "Erro preparando ambiente Lua para execução do modelo %1:\n%2\n").arg(modelName, error));
        return false;
    }
    auto record = std::make_unique<PdmLuaUndo>(project, dataManager, QStringLiteral("zornaEnvBasinModeling.lua"),
                                               PDML_WRITE_ALL, statement);
    // Attached before the call so that the engine's writes are recorded from the first one.
    record->attach(&env);
    QStringList report;
    env.redirectPrint(&bmiCollectPrint, &report, QStringLiteral("print"));
    bool ran = false;
    {
        // Declared first, so it ends last: the hook and the number locale are back before input is
        // let through. The whole block closes before any warning below, which therefore appears
        // with normal input.
        BmiRunScope scope(parentWidget);
        BmEngine::NumericLocaleGuard locale;
        LuaHookGuard hook(&env);
        setResponsiveHook(&env, true);
        if (bar)
            bar->start(QCoreApplication::translate("BmiRun", "Script de simulação"));
        // Registered only around the call, so bmiStopRun cannot reach a state that is not
        // executing.
        bmiRunningEnv() = &env;
        // The name travels as a value: no text of the user becomes code.
        ran = env.callFunction1(QStringLiteral("bmExec"), QVariant(modelName), 0, &error);
        bmiRunningEnv() = nullptr;
        if (bar)
            bar->stop();
    }
    if (!ran) {
        bmiTakeBack(&env, record.get(), before);
        // The user asked for it: nothing to warn about, the project is as it was.
        if (bmiStopFlag())
            return false;
        pdmLuaWarn(bmiWarningTitle(),
                   QCoreApplication::translate("BmiRun", "Erro ao executar o script de simulação para modelo %1:\n%2\n").arg(modelName, error));
        return false;
    }
    QString undoError;
    bool recorded = record->createUndoScript(&env, &undoError);
    // The hook is asked only when the record has been made, and it can still turn the success into
    // a failure.
    if (recorded && bmiRunHooks().undoRecord)
        recorded = bmiRunHooks().undoRecord(&undoError);
    if (!recorded) {
        // A run that cannot be undone is taken back: nothing of it stays off the undo stack.
        record->runUndoScript(nullptr);
        before.restore();
        if (undoError.isEmpty())
            undoError = QCoreApplication::translate("BmiRun", "A execução não registrou alterações.");
        pdmLuaWarn(QCoreApplication::translate("QObject", "Erro"),
                   QCoreApplication::translate("BmiRun", "Erro ao obter script de Undo da execução do modelo %1. Operação não estará "
                              "disponível.\nErro:\n%2.")
                       .arg(modelName, undoError));
        return false;
    }
    const PdmSharedCurveGroup geo = bmiModelGroup(project, modelName, BmiGeohistoryOutput);
    // Both output curves must be present; a missing geohistory table gives false.
    const bool generation = geo && geo->curve(QStringLiteral("ConvFrac")) && geo->curve(QStringLiteral("ConvRate"));
    // Both commands below are built with this one as their parent, which makes the report and the
    // simulation one undo step.
    auto *run = new PdmuUndoCommand(QCoreApplication::translate("BmiRun", "Execução da simulação"));
    new CommandModelingReportWrite(project, modelName, true, generation, report.join(QString()),
                                   run);
    // Takes over the record, so the local pointer is empty from here on, and keeps both snapshots
    // for undo and redo.
    new CommandScript(std::move(record), before, after, QCoreApplication::translate("BmiRun", "Simulação do modelo %1").arg(modelName), run);
    PdmuUndoManager::instance()->pushCommand(run);
    return true;
}
