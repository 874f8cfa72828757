/*
 * Keeps the data rows of one LAS section as byte ranges of the text, or as columns converted
 * beforehand, and turns them into typed curves. setCurveDefinitions fixes the curves and the index
 * columns first, since a row is accepted by comparing its cell count with them. Rows then arrive
 * through beginRows with addTextRow, through addRow, or at once through setConvertedRows.
 * buildColumns reads the wanted cells, leaves out rows without a depth, tries to make an index and
 * fills m_columns. Problems gather in m_message, while m_state goes from 0 to 1 for a warning and
 * to 2 for an error, which stops further building.
 */
#include "lasGroupData.h"

#include "callStack.h"
#include "lasBytes.h"
#include "lasParameterData.h"
#include "lasPieces.h"
#include "spsDateTimeText.h"
#include "spsShownText.h"
#include "unit.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// The cell runs from b up to, but not including, e. A cell without text comes back as an empty
// string and not a null one.
QString lasCellText(const char *b, const char *e)
{
    QString text = QString::fromUtf8(b, e - b);
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// What one pass over the rows takes from one column.
struct LasGroupData::Extract
{
    // The mode decides which list is filled and what replaces an unreadable cell: Index puts NaN
    // in numbers, Number puts nullValue there, Date puts an invalid QDateTime in dates, and Text
    // takes each cell as it is.
    enum Mode { Index, Number, Date, Text };
    int column = -1;
    Mode mode = Number;
    double nullValue = -999.25;
    QString mask;
    bool twoDigitYear = false;
    LasValues numbers;
    QVector<QString> texts;
    QVector<QDateTime> dates;
    // Counts Number and Date cells. An Index cell that is not a number sets firstBadRow and
    // firstBadValue but leaves this at 0.
    int bad = 0;
    // Zero-based, counted over the rows as read; -1 means that nothing failed. The messages add 1
    // before showing it.
    int firstBadRow = -1;
    QString firstBadValue;
    std::vector<int> badRows; // of Number and Date cells, for the count of the rows kept
};

QString LasGroupData::name() const
{
    CALL_STACK_SCOPE("LasGroupData::name");
    return m_name;
}

QList<int> LasGroupData::indexColumns() const
{
    CALL_STACK_SCOPE("LasGroupData::indexColumns");
    return m_indexColumns;
}

QList<LasParameterData> LasGroupData::parameters() const
{
    CALL_STACK_SCOPE("LasGroupData::parameters");
    return m_parameters;
}

QList<LasParameterData> LasGroupData::curveDefinitions() const
{
    CALL_STACK_SCOPE("LasGroupData::curveDefinitions");
    return m_curveDefinitions;
}

QString LasGroupData::message() const
{
    CALL_STACK_SCOPE("LasGroupData::message");
    return m_message;
}

int LasGroupData::state() const
{
    CALL_STACK_SCOPE("LasGroupData::state");
    return m_state;
}

const QList<LasCurveData> &LasGroupData::columns() const
{
    CALL_STACK_SCOPE("LasGroupData::columns");
    return m_columns;
}

// Hands the curves over and leaves an empty list behind, so rowCount gives 0 afterwards. The tops
// record numbers are not reset: they now count into the list the caller holds.
QList<LasCurveData> LasGroupData::takeColumns()
{
    CALL_STACK_SCOPE("LasGroupData::takeColumns");
    return std::exchange(m_columns, QList<LasCurveData>());
}

// 0 stands for an index that does not decrease, 1 for one that does not increase. checkIndexOrder
// writes it when it succeeds, so read it only for a group whose index was built.
int LasGroupData::indexOrder() const
{
    CALL_STACK_SCOPE("LasGroupData::indexOrder");
    return m_indexOrder;
}

// A position in the built columns, not a column of the file: discarded curves move it. It is -1
// until buildColumns has stored a names column.
int LasGroupData::topsNameRecord() const
{
    CALL_STACK_SCOPE("LasGroupData::topsNameRecord");
    return m_topsNameRecord;
}

int LasGroupData::topsDepthRecord() const
{
    CALL_STACK_SCOPE("LasGroupData::topsDepthRecord");
    return m_topsDepthRecord;
}

// Works in two steps, names first and depths second, and returns true only when both are found. A
// section with names but no usable depth returns false with *nameColumn already set, so callers
// must go by the result. Discarded curves are passed over in both steps.
bool LasGroupData::findTopsColumns(int *nameColumn, int *depthColumn) const
{
    CALL_STACK_SCOPE("LasGroupData::findTopsColumns");
    *nameColumn = -1;
    *depthColumn = -1;
    // The sections of tops the file names so: "Tops" of the standard, or one of the user's.
    const QString base = lasBaseName(m_name);
    // The test ignores case and looks at the base name, so "Top_List" passes by its start and
    // "FormationTops" by what it contains.
    if (!base.startsWith(QLatin1String("top"), Qt::CaseInsensitive)
        && !base.contains(QLatin1String("tops"), Qt::CaseInsensitive)
        && !base.contains(QLatin1String("marker"), Qt::CaseInsensitive)
        && !base.contains(QLatin1String("marcador"), Qt::CaseInsensitive))
        return false;
    const int count = m_curveDefinitions.size();
    // Kinds 0 to 2 are the ones buildColumns reads as numbers; 4 is declared text and 5 is date
    // and time.
    auto numberKind = [&](int column) {
        const int kind = m_curveDefinitions.at(column).formatKind();
        return kind >= 0 && kind <= 2;
    };
    auto kept = [&](int column) { return !m_discardedCurves.contains(column); };
    auto byMnemonic = [&](const char *mnemonic) {
        for (int column = 0; column < count; ++column) {
            if (kept(column)
                && m_curveDefinitions.at(column).mnemonic().compare(QLatin1String(mnemonic),
                                                                    Qt::CaseInsensitive) == 0)
                return column;
        }
        return -1;
    };
    // One pass over the cells, whatever the number of columns: which hold text.
    std::vector<char> text;
    auto holdsText = [&](int column) {
        // The scan of the cells is put off until a question needs it, and its answer then serves
        // every column. A section with TOPN and no depth candidate to test never pays for it.
        if (text.empty()) {
            text.assign(size_t(count), 0);
            // Converted rows hold numbers only.
            for (int row = 0; m_convertedRows < 0 && row < rowsRead(); ++row) {
                forEachCell(row, [&](int cell, const char *b, const char *e) {
                    // A column already known to hold text needs no further test, and a cell beyond
                    // the definitions has no flag to set.
                    if (cell < 0 || cell >= count || text[size_t(cell)])
                        return;
                    LasBytes::trim(&b, &e);
                    double value;
                    // Blank cells do not make a column text: cells "100.5", "" and "101" leave the
                    // flag at 0, while a single "Top A" sets it.
                    text[size_t(cell)] = b != e && !LasBytes::toDoubleTrimmed(b, e, &value);
                });
            }
        }
        return text[size_t(column)] != 0;
    };
    // The names: the standard's TOPN, else the first column declared as text, else the first
    // whose cells are not numbers.
    *nameColumn = byMnemonic("TOPN");
    // This loop and the next do nothing once a name column is known, which gives the three choices
    // their order.
    for (int column = 0; column < count && *nameColumn < 0; ++column) {
        if (kept(column) && m_curveDefinitions.at(column).formatKind() == 4)
            *nameColumn = column;
    }
    // Date columns are left out, as their cells are not plain numbers and would otherwise pass for
    // names.
    for (int column = 0; column < count && *nameColumn < 0; ++column) {
        if (kept(column) && m_curveDefinitions.at(column).formatKind() != 5 && holdsText(column))
            *nameColumn = column;
    }
    if (*nameColumn < 0)
        return false;
    // The depths: the standard's TOPT (else TOPB, else the section's depth column) when it holds
    // numbers, else the first numeric column in a length unit, else the first without a unit.
    auto depthLike = [&](int column) {
        // byMnemonic gives -1 when there is no such curve, so that test has to come before the
        // definitions are indexed. A column passes when its unit is blank or a length, and when no
        // cell of it holds text.
        return column >= 0 && column != *nameColumn && numberKind(column) && !holdsText(column)
               && (m_curveDefinitions.at(column).unit().trimmed().isEmpty()
                   || !lasDepthUnit(m_curveDefinitions.at(column).unit()).isNull());
    };
    // The order of this list is the order of preference. If TOPT has a cell such as "n/a", it
    // fails depthLike and TOPB is tried next.
    for (const char *mnemonic : {"TOPT", "TOPB", "DEPT", "DEPTH", "MD"}) {
        const int column = byMnemonic(mnemonic);
        if (depthLike(column)) {
            *depthColumn = column;
            return true;
        }
    }
    // Remembers the first numeric column without a unit while the loop goes on looking for a
    // length unit. With a unitless column 1 and column 3 in metres, column 3 is taken; without
    // column 3, column 1 is. Here the declared kind decides and the cells are not looked at.
    int bare = -1;
    for (int column = 0; column < count && *depthColumn < 0; ++column) {
        if (column == *nameColumn || !kept(column) || !numberKind(column))
            continue;
        const QString unit = m_curveDefinitions.at(column).unit().trimmed();
        if (unit.isEmpty()) {
            if (bare < 0)
                bare = column;
        } else if (!lasDepthUnit(unit).isNull()) {
            *depthColumn = column;
        }
    }
    if (*depthColumn < 0)
        *depthColumn = bare;
    return *depthColumn >= 0;
}

void LasGroupData::setParameters(const QList<LasParameterData> &parameters)
{
    CALL_STACK_SCOPE("LasGroupData::setParameters");
    m_parameters = parameters;
}

// Starts the group over for a new list of curves: earlier discards are forgotten, because they are
// column numbers of the old list, and the index columns are chosen again from the section's name.
// Rows already stored are not touched, so call it before adding any.
void LasGroupData::setCurveDefinitions(const QString &name,
                                       const QList<LasParameterData> &definitions,
                                       bool autoAssociate, bool fillUnit,
                                       PdmSemanticManager *catalogue)
{
    CALL_STACK_SCOPE("LasGroupData::setCurveDefinitions");
    m_curveDefinitions = definitions;
    m_discardedCurves.clear();
    m_name = name;
    const QString base = lasBaseName(name);
    QStringList candidates;
    if (base.compare(QLatin1String("Core"), Qt::CaseInsensitive) == 0)
        candidates << QStringLiteral("CORT") << QStringLiteral("CORB");
    else if (base.compare(QLatin1String("Inclinometry"), Qt::CaseInsensitive) == 0)
        candidates << QStringLiteral("MD");
    else if (base.compare(QLatin1String("Drilling"), Qt::CaseInsensitive) == 0)
        candidates << QStringLiteral("DEPT");
    else if (base.compare(QLatin1String("Tops"), Qt::CaseInsensitive) == 0)
        candidates << QStringLiteral("TOPT") << QStringLiteral("TOPB");
    else if (base.compare(QLatin1String("Test"), Qt::CaseInsensitive) == 0)
        candidates << QStringLiteral("TSTT") << QStringLiteral("TSTB");
    m_indexColumns.clear();
    // Index columns follow the order of the candidates, not that of the file, so the start of an
    // interval comes before its end. With CORB in column 0 and CORT in column 1, a Core section
    // gets 1, 0. The break keeps a repeated mnemonic from adding a second column.
    for (const QString &candidate : candidates) {
        for (int i = 0; i < m_curveDefinitions.size(); ++i) {
            if (m_curveDefinitions.at(i).mnemonic().compare(candidate, Qt::CaseInsensitive) == 0) {
                m_indexColumns << i;
                break;
            }
        }
    }
    // Sections of other names, and known ones without their expected curves, take their first
    // column as index.
    if (m_indexColumns.isEmpty() && !m_curveDefinitions.isEmpty())
        m_indexColumns << 0;
    if (autoAssociate && catalogue) {
        for (LasParameterData &definition : m_curveDefinitions)
            definition.associateAutoSemantic(fillUnit, catalogue);
    }
}

// Gives each parameter and curve a text for every association it has. Both lists must be set
// before this runs, since an association is looked up in the two of them, and a second call would
// append the same texts again.
void LasGroupData::resolveReferences()
{
    CALL_STACK_SCOPE("LasGroupData::resolveReferences");
    auto hasMnemonic = [](const QList<LasParameterData> &list, const QString &mnemonic) {
        for (const LasParameterData &entry : list) {
            if (entry.mnemonic().compare(mnemonic, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    auto resolve = [&](LasParameterData &entry) {
        const QStringList associations = entry.associations();
        for (const QString &association : associations) {
            QString text;
            // A parameter wins over a curve of the same mnemonic. A name found in neither list is
            // still mentioned, just without saying what it is.
            if (hasMnemonic(m_parameters, association))
                text = tr("Referencia %1 %2").arg(tr("parâmetro"), association);
            else if (hasMnemonic(m_curveDefinitions, association))
                text = tr("Referencia %1 %2").arg(tr("curva"), association);
            else
                text = tr("Referencia %1 %2").arg(association, QString()).trimmed();
            entry.appendToDescription(text);
        }
    };
    for (LasParameterData &entry : m_parameters)
        resolve(entry);
    for (LasParameterData &entry : m_curveDefinitions)
        resolve(entry);
}

// m_rowStart has one entry more than there are rows: the first piece of each row, then the end of
// the last one. Three rows make four entries. When m_convertedRows is not negative the rows are
// held as numbers and it is the count.
int LasGroupData::rowsRead() const
{
    CALL_STACK_SCOPE("LasGroupData::rowsRead");
    if (m_convertedRows >= 0)
        return m_convertedRows;
    return m_rowStart.empty() ? 0 : int(m_rowStart.size() - 1);
}

// Calls sink with the cell's number and its bounds, for rows held as text. Numbering goes on
// across the pieces of a row, so a row wrapped over two lines with 1 and 5 cells gives columns 0
// to 5. The row must be within rowsRead and m_convertedRows negative, as neither is checked here.
template <class Emit> void LasGroupData::forEachCell(int row, Emit sink) const
{
    int column = 0;
    const qsizetype last = m_rowStart[size_t(row) + 1];
    for (qsizetype p = m_rowStart[size_t(row)]; p < last; ++p) {
        const Piece &piece = m_pieces[size_t(p)];
        // Pieces hold offsets, not pointers, because m_ownText may move in memory while addRow
        // makes it longer.
        const char *base = piece.own ? m_ownText.constData() : m_text.constData();
        if (!piece.split) {
            sink(column++, base + piece.begin, base + piece.end);
            continue;
        }
        LasBytes::split(base + piece.begin, base + piece.end, m_delimiter,
                        [&](const char *b, const char *e) {
                            sink(column++, b, e);
                            return true;
                        });
    }
}

// Gives an empty list for a row out of range and for converted rows, which no longer have their
// text.
QStringList LasGroupData::rowValues(int row) const
{
    CALL_STACK_SCOPE("LasGroupData::rowValues");
    QStringList values;
    if (row < 0 || row >= rowsRead() || m_convertedRows >= 0)
        return values;
    forEachCell(row, [&values](int, const char *b, const char *e) { values << lasCellText(b, e); });
    return values;
}

// The list has one entry per row even for converted rows, whose entries are then empty lists.
QVector<QStringList> LasGroupData::rows() const
{
    CALL_STACK_SCOPE("LasGroupData::rows");
    QVector<QStringList> all;
    for (int row = 0; row < rowsRead(); ++row)
        all << rowValues(row);
    return all;
}

// The ranges later given to addTextRow are offsets into this text, so it must be set before any
// cell is read. The number of lines just reserves memory: zero, or a wrong guess, changes no
// result. Rows stored earlier are not cleared here.
void LasGroupData::beginRows(const QByteArray &text, char delimiter, qsizetype lines)
{
    CALL_STACK_SCOPE("LasGroupData::beginRows");
    m_text = text;
    m_delimiter = delimiter;
    if (lines > 0) {
        m_pieces.reserve(size_t(lines));
        m_rowStart.reserve(size_t(lines) + 1);
    }
}

// Names the row about to be added, hence the 1 added to the rows stored so far. It must therefore
// be called before that row is stored.
void LasGroupData::setRowSizeError(int count)
{
    CALL_STACK_SCOPE("LasGroupData::setRowSizeError");
    setError(tr("Número de elementos encontrados na linha %1 da seção de dados deste grupo de "
                "curvas é inválido.\nNúmero esperado %2; número encontrado %3.\n")
                 .arg(rowsRead() + 1)
                 .arg(m_curveDefinitions.size())
                 .arg(count));
}

// Stores where a row's lines are and leaves the splitting for later. ranges holds lineCount pairs
// of begin and end, so two lines use ranges[0] to ranges[3]. count is the number of cells the
// caller found; when it differs from the number of curves the group goes into error and the row is
// not stored.
bool LasGroupData::addTextRow(const qsizetype *ranges, int lineCount, int count)
{
    // Called once per data row: no call-stack scope.
    if (count != m_curveDefinitions.size()) {
        setRowSizeError(count);
        return false;
    }
    // Rows are numbered with int throughout, so the count must stay within its range. This refusal
    // sets no message.
    if (rowsRead() >= std::numeric_limits<int>::max() - 1)
        return false;
    // The first row begins at piece 0; after that, the end of one row serves as the start of the
    // next.
    if (m_rowStart.empty())
        m_rowStart.push_back(0);
    for (int i = 0; i < lineCount; ++i)
        m_pieces.push_back(Piece{ranges[2 * i], ranges[2 * i + 1], true, false});
    // Closes the row. After rows of one, two and one lines, m_rowStart holds 0, 1, 3, 4.
    m_rowStart.push_back(qsizetype(m_pieces.size()));
    return true;
}

// Takes cells already split and copies their text into m_ownText. Each value is a piece of its own
// that is not split again, so "Top A" stays one cell even when the delimiter is a blank.
bool LasGroupData::addRow(const QStringList &values)
{
    CALL_STACK_SCOPE("LasGroupData::addRow");
    if (values.size() != m_curveDefinitions.size()) {
        setRowSizeError(int(values.size()));
        return false;
    }
    if (m_rowStart.empty())
        m_rowStart.push_back(0);
    for (const QString &value : values) {
        const qsizetype begin = m_ownText.size();
        m_ownText += value.toUtf8();
        m_pieces.push_back(Piece{begin, m_ownText.size(), false, true});
    }
    m_rowStart.push_back(qsizetype(m_pieces.size()));
    return true;
}

// Replaces any rows held as text. releaseRows has to come first, as it resets both the count and
// the converted rows set here, and the count is read before rows is moved from.
void LasGroupData::setConvertedRows(ConvertedRows rows)
{
    CALL_STACK_SCOPE("LasGroupData::setConvertedRows");
    releaseRows();
    m_convertedRows = rows.rows;
    m_converted = std::move(rows);
    m_delimiter = ' ';
}

// One flag per curve. Index columns are asked for even when discarded, because the index is built
// from them all the same.
std::vector<char> LasGroupData::columnsToConvert() const
{
    CALL_STACK_SCOPE("LasGroupData::columnsToConvert");
    std::vector<char> wanted(size_t(m_curveDefinitions.size()), 0);
    for (int column = 0; column < m_curveDefinitions.size(); ++column)
        wanted[size_t(column)] = !m_discardedCurves.contains(column) || m_indexColumns.contains(column);
    return wanted;
}

// Tells whether buildColumns can work from the converted rows under the present definitions and
// discards. A false answer means that the rows have to be supplied again as text, for instance
// after a curve was declared as a date. Rows held as text always match.
bool LasGroupData::convertedMatch() const
{
    CALL_STACK_SCOPE("LasGroupData::convertedMatch");
    if (m_convertedRows < 0)
        return true;
    // Every column buildColumns takes must be converted and a number (a tops section or a text,
    // date or index-less column is read from the text).
    int name = -1;
    int depth = -1;
    if (findTopsColumns(&name, &depth))
        return false;
    const std::vector<char> wanted = columnsToConvert();
    for (size_t column = 0; column < wanted.size(); ++column) {
        if (!wanted[column])
            continue;
        const int kind = m_curveDefinitions.at(int(column)).formatKind();
        // A column beyond the flags counts as not converted. buildColumns sets the flags to 0 when
        // it finishes, so the same converted rows do not match a second build.
        if (column >= m_converted.converted.size() || !m_converted.converted[column] || kind < 0 || kind > 2)
            return false;
    }
    return true;
}

// Drops both forms of the rows and goes back to the text form with none stored. Clearing a vector
// keeps its memory, hence the shrinking. Curves already built in m_columns stay.
void LasGroupData::releaseRows()
{
    CALL_STACK_SCOPE("LasGroupData::releaseRows");
    m_converted = ConvertedRows();
    m_convertedRows = -1;
    m_pieces.clear();
    m_pieces.shrink_to_fit();
    m_rowStart.clear();
    m_rowStart.shrink_to_fit();
    m_ownText.clear();
    m_text.clear();
}

// Empties the rows, the results and the messages, and takes the group out of its error state so
// that it can be read again. Definitions, parameters, index columns and discards are kept.
void LasGroupData::clearData()
{
    CALL_STACK_SCOPE("LasGroupData::clearData");
    releaseRows();
    m_columns.clear();
    m_topsNameRecord = -1;
    m_topsDepthRecord = -1;
    m_message.clear();
    m_state = 0;
    m_hasInformation = false;
}

// Where one piece of rows puts what it reads of one column: its values in place from the
// piece's first row, and what could not be converted, joined afterwards in the pieces' order.
struct LasGroupData::Cursor
{
    Extract *x = nullptr;
    // The row to be written next. It goes on counting past end, so that after the pass it tells
    // how many values the piece really gave.
    size_t next = 0;
    size_t end = 0;
    bool last = false;     // the piece that ends the rows: a value past them is appended
    bool overflow = false; // a value past the piece's rows
    int bad = 0;
    int firstBadRow = -1;
    QString firstBadValue;
    std::vector<int> badRows;

    // Writes in place within the piece's own rows. With 10 rows in two pieces, the first owns 0 to
    // 4: a sixth value of its own would land on row 5, which belongs to the other piece, so it
    // raises overflow and is not stored.
    template <class Values, class Value> void put(Values &values, Value &&value)
    {
        if (next < end)
            values[decltype(values.size())(next)] = std::forward<Value>(value);
        else if (last && next == size_t(values.size()))
            values.push_back(std::forward<Value>(value));
        else
            overflow = true;
        ++next;
    }
};

// Runs twice around a pass: before it, to give put places to write to, and after it, to cut the
// list to the values that came. The numbers made by the first call must not be read until the pass
// has written them.
void LasGroupData::resizeExtract(Extract *x, size_t count)
{
    // Called per column: no call-stack scope.
    switch (x->mode) {
    case Extract::Index:
    case Extract::Number:
        if (x->numbers.isEmpty())
            x->numbers = lasUninitializedValues(qsizetype(count));
        else
            x->numbers.resize(qsizetype(count));
        break;
    case Extract::Date:
        x->dates.resize(qsizetype(count));
        break;
    case Extract::Text:
        x->texts.resize(qsizetype(count));
        break;
    }
}

// Reads rows first to last - 1 for one piece. Counts and examples of unreadable cells go to the
// cursors and not to the shared Extract, so pieces running at the same time do not write to the
// same counters.
void LasGroupData::extractRows(std::vector<Cursor> &cursors, int first, int last, bool plainNumbers) const
{
    // Called per piece, on the pool's threads: no call-stack scope.
    std::vector<Cursor *> byColumn(size_t(m_curveDefinitions.size()), nullptr);
    // Looks up cursors by column, with null for a column nobody asked for. There is room for one
    // cursor per column, so a column must not be wanted twice in the same pass.
    for (Cursor &cursor : cursors) {
        if (cursor.x->column >= 0 && cursor.x->column < m_curveDefinitions.size())
            byColumn[size_t(cursor.x->column)] = &cursor;
    }
    const size_t columnCount = byColumn.size();
    std::vector<double> rowValues(columnCount);
    for (int row = first; row < last; ++row) {
        // The values are used only if the whole row was plain. Otherwise the row is read again
        // from its first cell, and whatever the failed try left in rowValues is ignored.
        if (plainNumbers && plainNumberRow(row, rowValues.data(), columnCount)) {
            for (size_t column = 0; column < columnCount; ++column) {
                if (Cursor *c = byColumn[column])
                    c->put(c->x->numbers, rowValues[column]);
            }
            continue;
        }
        forEachCell(row, [&](int column, const char *b, const char *e) {
            if (size_t(column) >= columnCount)
                return;
            Cursor *c = byColumn[size_t(column)];
            if (!c)
                return;
            Extract *x = c->x;
            switch (x->mode) {
            case Extract::Index: {
                double value;
                if (!LasBytes::toDouble(b, e, &value)) {
                    value = std::numeric_limits<double>::quiet_NaN();
                    // "NaN" is a depth-less row, not a cell that is not a number.
                    if (lasCellText(b, e).trimmed().compare(QLatin1String("nan"), Qt::CaseInsensitive) != 0
                        && c->firstBadRow < 0) {
                        c->firstBadRow = row;
                        c->firstBadValue = lasCellText(b, e);
                    }
                }
                // A value is stored for unreadable cells too. Skipping one would move all later
                // values of the column up a row.
                c->put(x->numbers, value);
                break;
            }
            case Extract::Number: {
                double value;
                const char *tb = b;
                const char *te = e;
                LasBytes::trim(&tb, &te);
                // A blank cell is a missing value and not a mistake. With a null value of -999.25,
                // both "" and "n/a" become -999.25, but only "n/a" is counted in bad.
                if (tb == te) {
                    value = x->nullValue;
                } else if (!LasBytes::toDoubleTrimmed(tb, te, &value)) {
                    value = x->nullValue;
                    c->badRows.push_back(row);
                    // Every failure is counted, but the text is kept for the first alone, as the
                    // example shown in the warning.
                    if (c->bad++ == 0) {
                        c->firstBadRow = row;
                        c->firstBadValue = lasCellText(b, e);
                    }
                }
                c->put(x->numbers, value);
                break;
            }
            case Extract::Date: {
                const QString cell = lasCellText(b, e);
                // An empty date cell gives an invalid date without being counted as a failure.
                if (cell.isEmpty()) {
                    c->put(x->dates, QDateTime());
                    break;
                }
                const QDateTime value = Sps::readDateTime(cell, x->mask, x->twoDigitYear);
                if (!value.isValid())
                    c->badRows.push_back(row);
                if (!value.isValid() && c->bad++ == 0) {
                    c->firstBadRow = row;
                    c->firstBadValue = cell;
                }
                c->put(x->dates, value.isValid() ? value : QDateTime());
                break;
            }
            case Extract::Text:
                c->put(x->texts, lasCellText(b, e));
                break;
            }
        });
    }
}

// Does for converted rows what extractRows does for text: fills the numbers and reports the cells
// that failed. It handles Index and Number modes, which is why convertedMatch refuses date and
// text curves.
void LasGroupData::takeConverted(Extract *x) const
{
    CALL_STACK_SCOPE("LasGroupData::takeConverted");
    const size_t column = size_t(x->column);
    // A column the converted rows do not have leaves the extract without values.
    if (column >= m_converted.columns.size())
        return;
    x->numbers = m_converted.columns[column];
    if (column >= m_converted.badCells.size())
        return;
    // The cells that are not numbers, as the rows' conversion tells them.
    const double wanted = x->mode == Extract::Index ? std::numeric_limits<double>::quiet_NaN() : x->nullValue;
    const double written = m_converted.badValue[column];
    // The bytes are compared because NaN is not equal to itself: with == an index column already
    // holding NaN would be rewritten for nothing. If the conversion wrote -999.25 and the column
    // is now wanted as Index, the two differ and each failed cell becomes NaN.
    const bool rewrite = std::memcmp(&wanted, &written, sizeof wanted) != 0;
    // Taking the first entry as the first failing row relies on these cells being listed in row
    // order.
    for (const auto &[row, text] : m_converted.badCells[column]) {
        if (rewrite)
            x->numbers[row] = wanted;
        const QString cell = lasCellText(text.constData(), text.constData() + text.size());
        if (x->mode == Extract::Index) {
            // "NaN" is a depth-less row, not a cell that is not a number.
            if (x->firstBadRow < 0 && cell.trimmed().compare(QLatin1String("nan"), Qt::CaseInsensitive) != 0) {
                x->firstBadRow = row;
                x->firstBadValue = cell;
            }
            continue;
        }
        x->badRows.push_back(row);
        if (x->bad++ == 0) {
            x->firstBadRow = row;
            x->firstBadValue = cell;
        }
    }
}

// Searches the failed cells of one column for a row. Cells that converted well keep no text, so
// for them the result is a null string.
QString LasGroupData::convertedCellText(int row, int column) const
{
    CALL_STACK_SCOPE("LasGroupData::convertedCellText");
    if (size_t(column) < m_converted.badCells.size()) {
        for (const auto &[bad, text] : m_converted.badCells[size_t(column)]) {
            if (bad == row)
                return lasCellText(text.constData(), text.constData() + text.size());
        }
    }
    return QString();
}

// Fills the extracts, which must come in fresh since the failure counts are added to them. Rows
// held as text are shared out in pieces, each writing to its own range of rows, and the pieces'
// counts are joined at the end.
void LasGroupData::extractColumns(QVector<Extract> &wanted) const
{
    CALL_STACK_SCOPE("LasGroupData::extractColumns");
    const int rows = rowsRead();
    if (m_convertedRows >= 0) {
        // Shared, not copied: the column leaves the converted rows when they are let go.
        for (Extract &x : wanted)
            takeConverted(&x);
        return;
    }
    // Rows of plain numbers take one pass; any other row the general rules.
    bool plainNumbers = m_delimiter == ' ';
    bool dates = false;
    for (const Extract &extract : wanted) {
        // The quick reading works on blanks and numbers alone, so one date or text curve among
        // those wanted turns it off for the whole pass.
        plainNumbers = plainNumbers && (extract.mode == Extract::Index || extract.mode == Extract::Number);
        dates = dates || extract.mode == Extract::Date;
    }
    auto size = [&wanted](int count) {
        for (Extract &extract : wanted)
            resizeExtract(&extract, size_t(count));
    };
    // Dates stay on one thread: reading them goes through the time-zone rules.
    const qsizetype bytes = m_pieces.empty() ? 0 : m_pieces.back().end - m_pieces.front().begin;
    // There are never more pieces than rows, so no piece is empty.
    int pieces = dates || rows < 2 ? 1 : std::min(rows, LasPieces::count(bytes));
    // Ten rows in three pieces start at 0, 3 and 6, and the end of the last comes out as 10. The
    // product is taken in 64 bits because rows times piece can pass the range of int.
    auto firstRow = [&](int piece) { return int(qint64(rows) * piece / pieces); };
    size(rows);
    for (;;) {
        // Goes round at most twice: the check below skips the last piece, so a pass with one piece
        // is accepted whatever it gave.
        std::vector<std::vector<Cursor>> cursors(static_cast<size_t>(pieces));
        for (int piece = 0; piece < pieces; ++piece) {
            for (Extract &extract : wanted) {
                Cursor cursor;
                cursor.x = &extract;
                cursor.next = size_t(firstRow(piece));
                cursor.end = size_t(firstRow(piece + 1));
                cursor.last = piece == pieces - 1;
                cursors[size_t(piece)].push_back(std::move(cursor));
            }
        }
        // The cursors are read straight after this call, so it has to return only when all pieces
        // are done.
        LasPieces::run(pieces, [&](int piece) {
            extractRows(cursors[size_t(piece)], firstRow(piece), firstRow(piece + 1), plainNumbers);
        });
        // A piece whose rows gave another number of values than rows would shift the
        // columns: the one-thread pass again.
        bool regular = true;
        for (int piece = 0; piece + 1 < pieces; ++piece) {
            for (const Cursor &cursor : cursors[size_t(piece)])
                regular = regular && !cursor.overflow && cursor.next == cursor.end;
        }
        if (!regular) {
            pieces = 1;
            // The values are thrown away before the second pass. The failure counts need no reset,
            // as they are still in the cursors and have not been joined yet.
            for (Extract &extract : wanted) {
                extract.numbers.clear();
                extract.dates.clear();
                extract.texts.clear();
            }
            size(rows);
            continue;
        }
        // Joining in the order of the pieces keeps badRows ascending and makes the earliest
        // failure the example: with none in piece 0, row 7 in piece 1 and row 12 in piece 2,
        // firstBadRow is 7.
        for (int i = 0; i < wanted.size(); ++i) {
            Extract &x = wanted[i];
            for (std::vector<Cursor> &piece : cursors) {
                const Cursor &c = piece[size_t(i)];
                if (c.firstBadRow >= 0 && x.firstBadRow < 0) {
                    x.firstBadRow = c.firstBadRow;
                    x.firstBadValue = c.firstBadValue;
                }
                x.bad += c.bad;
                x.badRows.insert(x.badRows.end(), c.badRows.begin(), c.badRows.end());
            }
        }
        // The last piece's end: fewer values than rows are kept as they are.
        for (qsizetype i = 0; i < wanted.size(); ++i)
            resizeExtract(&wanted[i], cursors.back()[size_t(i)].next);
        return;
    }
}

// Quick reading of a row made of nothing but numbers and blanks. It returns true only when exactly
// columnCount finite numbers were found. False is not an error: it sends the row to the general
// reading, with values possibly half filled.
bool LasGroupData::plainNumberRow(int row, double *values, size_t columnCount) const
{
    // Called once per data row: no call-stack scope.
    size_t column = 0;
    const qsizetype last = m_rowStart[size_t(row) + 1];
    for (qsizetype p = m_rowStart[size_t(row)]; p < last; ++p) {
        const Piece &piece = m_pieces[size_t(p)];
        // Rows from addRow hold whole cells of m_ownText, which the general reading must take as
        // they are.
        if (piece.own || !piece.split)
            return false;
        const char *q = m_text.constData() + piece.begin;
        const char *const end = m_text.constData() + piece.end;
        for (;;) {
            while (q < end && *q == ' ')
                ++q;
            if (q == end)
                break;
            // There is still text here but no column left to hold it.
            if (column == columnCount)
                return false;
            // The whole cell must be one finite number, as the general rules would read it (a
            // leading "+" too: they drop it).
            const char *after = LasBytes::toDoubleShort(q, end, &values[column]);
            // The number must end at a blank or at the end of the piece, so "12abc" is not taken
            // as 12.
            if (after && (after == end || *after == ' ')) {
                q = after;
                ++column;
                continue;
            }
            // from_chars is the second try when the short reading gives nothing usable. It accepts
            // "inf" and "nan" as well, hence the test for a finite value.
            const std::from_chars_result r = std::from_chars(q, end, values[column]);
            if (r.ec != std::errc() || (r.ptr < end && *r.ptr != ' ') || !std::isfinite(values[column]))
                return false;
            q = r.ptr;
            ++column;
        }
    }
    // A row with too few numbers is left to the general reading too.
    return column == columnCount;
}

// Accepts an index that runs one way and records the direction in m_indexOrder. An empty second
// means a plain index; otherwise first and second are the start and end of an interval per row. On
// failure *message tells why, except in a group already in error.
bool LasGroupData::checkIndexOrder(const LasValues &first,
                                   const LasValues &second, QString *message)
{
    CALL_STACK_SCOPE("LasGroupData::checkIndexOrder");
    if (m_state == 2)
        return false;
    const bool interval = !second.empty();
    if (interval) {
        if (first.size() != second.size()) {
            *message = tr("Quantidade de valores utilizada para gerar um índice composto é "
                          "inconsistente.\n");
            return false;
        }
        // An interval may have no length but may not run backwards: 100 to 100 passes, 110 to 100
        // fails. The direction is then judged by the first values alone.
        for (qsizetype i = 0; i < first.size(); ++i) {
            if (second[i] < first[i]) {
                *message = tr("O índice não está ordenado de forma crescente e nem decrescente.\n"
                              "O primeiro valor de cada entrada do índice composto deve ser menor "
                              "ou igual ao valor final.\nErro encontrado na linha %1 da seção de "
                              "dados deste grupo de curvas. Valor inicial: %2. valor final: %3\n")
                               .arg(i + 1)
                               .arg(QString::number(first[i], 'g', 6),
                                    QString::number(second[i], 'g', 6));
                return false;
            }
        }
    }
    // Repeated depths are duplicated samples (the duplicated-samples table shows them), not a
    // reason to lose the depth index: an index that never decreases is ascending.
    bool ascending = true;
    // 100, 100, 100.5 is ascending and 102, 101, 101 is descending. A constant index, or one with
    // fewer than two values, counts as ascending since that is tried first. NaN compares false
    // with everything, so among other values it fits neither order.
    for (qsizetype i = 1; i < first.size() && ascending; ++i)
        ascending = first[i] >= first[i - 1];
    if (ascending) {
        m_indexOrder = 0;
        return true;
    }
    bool descending = true;
    for (qsizetype i = 1; i < first.size() && descending; ++i)
        descending = first[i] <= first[i - 1];
    if (descending) {
        m_indexOrder = 1;
        return true;
    }
    *message = tr("O índice não está ordenado de forma crescente e nem decrescente.\n");
    return false;
}

// Checks the index cells already read and, if they serve, moves them into m_columns as index
// curves. When it returns false nothing was moved or added, and the caller treats the columns as
// ordinary curves.
bool LasGroupData::buildIndexFrom(Extract *first, Extract *second)
{
    CALL_STACK_SCOPE("LasGroupData::buildIndexFrom");
    const QString note = tr("Um índice sequencial será usado.\n\n");
    auto conversion = [&](const Extract *x) {
        return tr("Não foi encontrado dado numérico na coluna de índices \"%1\" deste grupo de "
                  "curvas, linha \"%2\". \nValor: \"%3\".\n")
            .arg(m_curveDefinitions.at(x->column).mnemonic())
            .arg(x->firstBadRow + 1)
            .arg(x->firstBadValue);
    };
    if (first->firstBadRow >= 0) {
        addWarning(conversion(first) + note);
        return false;
    }
    // Two index columns were chosen but the second is out of range or repeats the first. No index
    // is made from half a pair, and no warning is given.
    if (!second && m_indexColumns.size() > 1)
        return false;
    if (second && second->firstBadRow >= 0) {
        addWarning(conversion(second) + note);
        return false;
    }
    QString message;
    bool swapped = false;
    static const LasValues none;
    bool ok = checkIndexOrder(first->numbers, second ? second->numbers : none, &message);
    if (!ok && second) {
        // The columns taken the other way round; when that fails too, the message tells of the
        // file's own order (the swapped try would name each row's values backwards).
        QString swappedMessage;
        // With the base in the first column and the top in the second, a row 110, 100 fails above
        // and passes here as 100, 110.
        ok = checkIndexOrder(second->numbers, first->numbers, &swappedMessage);
        swapped = ok;
    }
    if (!ok) {
        if (!message.isEmpty())
            addWarning(message + note);
        return false;
    }
    // Takes the numbers out of the extract, which holds none afterwards. Call it once per extract
    // and only when the index is accepted.
    auto indexCurve = [&](Extract *x) {
        LasCurveData curve;
        curve.isIndex = 1;
        curve.definition = m_curveDefinitions.at(x->column);
        curve.numericValues = std::move(x->numbers);
        return curve;
    };
    if (!second) {
        m_columns << indexCurve(first);
    } else if (!swapped) {
        // The start of the interval goes in before its end; the other branch does the same for
        // swapped columns.
        m_columns << indexCurve(first);
        m_columns << indexCurve(second);
    } else {
        m_columns << indexCurve(second);
        m_columns << indexCurve(first);
    }
    return true;
}

// Reads the index columns by themselves and appends the index to m_columns. Unlike buildColumns it
// neither empties the list first nor leaves out rows without a depth.
bool LasGroupData::buildIndex()
{
    CALL_STACK_SCOPE("LasGroupData::buildIndex");
    while (m_indexColumns.size() > 2)
        m_indexColumns.removeLast();
    const int count = m_curveDefinitions.size();
    if (m_indexColumns.isEmpty() || m_indexColumns.first() < 0 || m_indexColumns.first() >= count)
        return false;
    QVector<Extract> wanted(1);
    wanted[0].column = m_indexColumns.first();
    wanted[0].mode = Extract::Index;
    const bool two = m_indexColumns.size() == 2;
    // The second column must exist and differ from the first. Otherwise it is not read, and
    // buildIndexFrom then refuses the index.
    const bool secondUsable = two && m_indexColumns.at(1) != m_indexColumns.first()
                              && m_indexColumns.at(1) >= 0 && m_indexColumns.at(1) < count;
    if (secondUsable) {
        wanted.resize(2);
        wanted[1].column = m_indexColumns.at(1);
        wanted[1].mode = Extract::Index;
    }
    extractColumns(wanted);
    return buildIndexFrom(&wanted[0], secondUsable ? &wanted[1] : nullptr);
}

// Decides from the index columns, the first indexCount extracts, which rows have no depth. A "NaN"
// cell does not set firstBadRow, so it reaches the test as a NaN value instead of ending it.
SpsDepthlessRows LasGroupData::rowsWithoutDepth(const QVector<Extract> &wanted, int indexCount, double nullValue,
                                                const SpsDepthGrid &grid)
{
    CALL_STACK_SCOPE("LasGroupData::rowsWithoutDepth");
    std::vector<const double *> columns;
    for (int i = 0; i < indexCount; ++i) {
        // Index cells that are not all numbers make no depth index: nothing to leave out.
        if (wanted[i].firstBadRow >= 0 || wanted[i].numbers.size() != wanted[0].numbers.size())
            return SpsDepthlessRows({}, 0, {});
        columns.push_back(wanted[i].numbers.data());
    }
    return SpsDepthlessRows(columns, indexCount > 0 ? wanted[0].numbers.size() : 0, {nullValue}, grid);
}

// Takes the marked rows out of every extract so that all columns keep the same length. The row
// numbers in badRows stay those of the rows as read, so a warning still points at the right line
// of the data.
void LasGroupData::dropRows(QVector<Extract> &wanted, const std::vector<char> &drop) const
{
    CALL_STACK_SCOPE("LasGroupData::dropRows");
    for (Extract &x : wanted) {
        SpsDepthlessRows::leaveOut(x.numbers, drop);
        SpsDepthlessRows::leaveOut(x.texts, drop);
        SpsDepthlessRows::leaveOut(x.dates, drop);
        // Index extracts do not fill badRows, so their firstBadRow passes through unchanged.
        if (x.badRows.empty())
            continue;
        // What could not be converted is told of the rows imported only.
        const auto kept = std::remove_if(x.badRows.begin(), x.badRows.end(), [&drop](int row) {
            // Rows beyond the end of the mask are kept.
            return size_t(row) < drop.size() && drop[size_t(row)];
        });
        x.badRows.erase(kept, x.badRows.end());
        // With failures in rows 3, 7 and 9 and row 3 left out, the count falls to 2 and the
        // example moves to row 7. Its text has to be fetched again below, since only the text of
        // row 3 had been kept.
        x.bad = int(x.badRows.size());
        x.firstBadRow = x.badRows.empty() ? -1 : x.badRows.front();
        x.firstBadValue.clear();
        if (x.firstBadRow >= 0 && m_convertedRows >= 0) {
            x.firstBadValue = convertedCellText(x.firstBadRow, x.column);
        } else if (x.firstBadRow >= 0) {
            forEachCell(x.firstBadRow, [&x](int column, const char *b, const char *e) {
                if (column == x.column)
                    x.firstBadValue = lasCellText(b, e);
            });
        }
    }
}

// Produces m_columns from the stored rows: index curves first when an index could be made, then
// the kept curves in the order of the file. A failed index costs a warning and not the group.
// Starts from an empty list, but messages of earlier builds stay until clearData.
void LasGroupData::buildColumns(double nullValue, const QString &fileName, const SpsDepthGrid &grid)
{
    CALL_STACK_SCOPE("LasGroupData::buildColumns");
    m_columns.clear();
    m_topsNameRecord = -1;
    m_topsDepthRecord = -1;
    // A group in error or discarded by the user ends up with no curves.
    if (m_state == 2 || m_discarded)
        return;
    if (m_curveDefinitions.isEmpty()) {
        setError(tr("Não há nada a ser importado. Seção que contém as definições\ndas curvas deste "
                    "grupo está vazia ou não foi encontrada."));
        return;
    }
    if (rowsRead() == 0) {
        setError(tr("Não há nada a ser importado. Seção que contém os dados\ndas curvas deste "
                    "grupo está vazia ou não foi encontrada."));
        return;
    }
    while (m_indexColumns.size() > 2)
        m_indexColumns.removeLast();
    const int count = m_curveDefinitions.size();
    // Chooses how a column is read as an ordinary curve. It is used once for the curves and again
    // for index columns that did not make an index.
    auto plan = [&](int column) {
        Extract x;
        x.column = column;
        x.nullValue = nullValue;
        const LasParameterData &definition = m_curveDefinitions.at(column);
        switch (definition.formatKind()) {
        case 0:
        case 1:
        case 2:
            x.mode = Extract::Number;
            break;
        case 5:
            x.mode = Extract::Date;
            x.mask = definition.dateTimeMask();
            x.twoDigitYear = Sps::maskHasTwoDigitYear(x.mask);
            break;
        default:
            x.mode = Extract::Text;
            break;
        }
        return x;
    };

    // A section of tops builds no index: its rows are markers, not samples along the well.
    int topsName = -1;
    int topsDepth = -1;
    const bool tops = findTopsColumns(&topsName, &topsDepth);

    // One pass over the rows: the index columns as plain numbers, every other kept curve by kind.
    const bool hasIndex = !tops && !m_indexColumns.isEmpty() && m_indexColumns.first() >= 0
                          && m_indexColumns.first() < count;
    const bool secondUsable = hasIndex && m_indexColumns.size() == 2
                              && m_indexColumns.at(1) != m_indexColumns.first()
                              && m_indexColumns.at(1) >= 0 && m_indexColumns.at(1) < count;
    // The index columns come first and the curves after them; firstCurve below marks the border as
    // 0, 1 or 2.
    QVector<Extract> wanted;
    wanted.reserve(count + 2);
    if (hasIndex) {
        Extract x;
        x.column = m_indexColumns.first();
        // The null value is not set here because an unreadable index cell becomes NaN.
        x.mode = Extract::Index;
        wanted << x;
        if (secondUsable) {
            x.column = m_indexColumns.at(1);
            wanted << x;
        }
    }
    const int firstCurve = wanted.size();
    for (int column = 0; column < count; ++column) {
        if (m_discardedCurves.contains(column))
            continue;
        if (hasIndex && (column == m_indexColumns.first() || (secondUsable && column == m_indexColumns.at(1))))
            continue;
        wanted << plan(column);
        // The names are read as text even if the file declared the column as a number, otherwise
        // they would be replaced by the null value.
        if (column == topsName)
            wanted.last().mode = Extract::Text;
    }
    extractColumns(wanted);
    // Converted rows let go of the curves' columns now (a column left out of the rows below would
    // be copied while they held it); the index's may be read again below.
    for (size_t column = 0; column < m_converted.columns.size(); ++column) {
        if (!m_indexColumns.contains(int(column)))
            m_converted.columns[column] = LasValues();
    }

    // A row without a depth has no place in a depth-indexed group; a file where no row has one
    // keeps them all under a sequential index.
    const SpsDepthlessRows depthless = hasIndex ? rowsWithoutDepth(wanted, secondUsable ? 2 : 1, nullValue, grid)
                                                : SpsDepthlessRows({}, 0, {});
    const std::vector<char> &drop = depthless.mask();
    const size_t dropped = depthless.leftOut();
    if (dropped > 0) {
        dropRows(wanted, drop);
        addInformation(SpsDepthlessRows::leftOutText(dropped, fileName) + QLatin1Char('\n'));
    } else if (depthless.noDepth()) {
        addInformation(SpsDepthlessRows::noDepthText(size_t(rowsRead()), fileName) + QLatin1Char('\n'));
    }

    bool indexBuilt = false;
    // When no row has a depth the index is not even tried, so the user gets the information above
    // and no warning about the order.
    if (hasIndex && !depthless.noDepth())
        indexBuilt = buildIndexFrom(&wanted[0], secondUsable ? &wanted[1] : nullptr);

    // Without an index the index columns become ordinary curves: convert them again by kind.
    QVector<Extract> again;
    if (hasIndex && !indexBuilt) {
        for (int i = 0; i < firstCurve; ++i) {
            // A discarded index column served the index alone and does not come back as a curve.
            if (!m_discardedCurves.contains(wanted[i].column))
                again << plan(wanted[i].column);
        }
        extractColumns(again);
        // These columns were read from all rows, so the same rows must go. With 100 rows and 4
        // left out the other curves have 96 values, and columns of 100 would fail validateColumns.
        if (dropped > 0)
            dropRows(again, drop);
    }
    // Built once: another build reads the rows again.
    m_converted.columns.clear();
    m_converted.badCells.clear();
    // Tells convertedMatch that these rows have been used up.
    std::fill(m_converted.converted.begin(), m_converted.converted.end(), 0);
    // Sorts the extracts by file column, so an index column read again returns to its own place. A
    // null entry is a discarded curve or one that became the index. The pointers go into wanted
    // and again, so neither list may grow from here on.
    std::vector<Extract *> ordered(size_t(count), nullptr);
    for (int i = firstCurve; i < wanted.size(); ++i)
        ordered[size_t(wanted[i].column)] = &wanted[i];
    for (Extract &x : again)
        ordered[size_t(x.column)] = &x;

    QString collected;
    for (Extract *x : ordered) {
        if (!x)
            continue;
        LasCurveData curve;
        curve.definition = m_curveDefinitions.at(x->column);
        const QString mnemonic = curve.definition.mnemonic();
        switch (x->mode) {
        case Extract::Index:
        case Extract::Number:
            curve.numericValues = std::move(x->numbers);
            if (x->bad > 0) {
                const QString example = tr("linha \"%1\", valor \"%2\"")
                                            .arg(x->firstBadRow + 1)
                                            .arg(x->firstBadValue);
                collected += tr("Não foi possível converter para dado numérico \"%1\" valor(es) "
                                "encontrado(s) na curva \"%2\".\nExemplo: %3.\nO valor nulo deste "
                                "arquivo LAS foi usado neste(s) caso(s).\n\n")
                                 .arg(x->bad)
                                 .arg(mnemonic, example);
            }
            break;
        case Extract::Date:
            curve.dateTimeValues = std::move(x->dates);
            if (x->bad > 0) {
                const QString example = tr("linha \"%1\", valor \"%2\", utilizando a máscara \"%3\"")
                                            .arg(x->firstBadRow + 1)
                                            .arg(x->firstBadValue, x->mask);
                collected += tr("Não foi possível converter para data/hora \"%1\" valor(es) "
                                "encontrado(s) na curva \"%2\".\nExemplo: %3.\nUma data/hora "
                                "inválida foi usada neste(s) caso(s).\n\n")
                                 .arg(x->bad)
                                 .arg(mnemonic, example);
            }
            break;
        case Extract::Text:
            curve.textValues = std::move(x->texts);
            break;
        }
        if (x->column == topsName) {
            // Names read as text stay text whatever the file declared.
            if (curve.definition.formatKind() != 4)
                curve.definition.setFormat(QStringLiteral("S"));
            // Taken before the curve is appended, when the size of the list equals the position
            // the curve will get.
            m_topsNameRecord = int(m_columns.size());
        } else if (x->column == topsDepth) {
            m_topsDepthRecord = int(m_columns.size());
        }
        m_columns << std::move(curve);
    }
    // The curves' failures make one warning, added after the one about the index if there was any.
    if (!collected.isEmpty())
        addWarning(collected);
    // Added straight to the message, so m_state does not change: it is news and not a warning.
    if (tops && m_state != 2)
        m_message += tr("Os topos desta seção serão importados como marcadores do poço.\n");
    int rows = 0;
    // Only the verdict matters here. The error replaces the messages gathered so far.
    if (!validateColumns(&rows))
        setError(tr("Falha na validação das curvas deste grupo.\nNem todas as curvas possuem a "
                    "mesma quantidade de elementos."));
}

// Checks that each curve has values only in the list of its kind and that the curves are equally
// long. *count is 0 on failure, and also for an empty list, which is valid.
bool LasGroupData::validateColumns(int *count) const
{
    CALL_STACK_SCOPE("LasGroupData::validateColumns");
    *count = 0;
    // -1 means that no curve was seen yet, so a first curve without values still sets the expected
    // length to 0.
    qsizetype expected = -1;
    for (const LasCurveData &curve : m_columns) {
        qsizetype n = 0;
        // An index curve holds numbers whatever kind its definition declares, so it is checked as
        // numeric.
        const int kind = curve.isIndex ? 1 : curve.definition.formatKind();
        if (kind == 0 || kind == 1 || kind == 2) {
            if (!curve.textValues.isEmpty() || !curve.dateTimeValues.isEmpty())
                return false;
            n = qsizetype(curve.numericValues.size());
        } else if (kind == 5) {
            if (!curve.textValues.isEmpty() || !curve.numericValues.empty())
                return false;
            n = curve.dateTimeValues.size();
        } else {
            if (!curve.numericValues.empty() || !curve.dateTimeValues.isEmpty())
                return false;
            n = curve.textValues.size();
        }
        if (expected < 0)
            expected = n;
        else if (n != expected)
            return false;
    }
    *count = expected < 0 ? 0 : int(expected);
    return true;
}

// Counts the rows of the built curves, which may be fewer than rowsRead when rows without a depth
// were left out. It is 0 before a build and when the curves disagree.
int LasGroupData::rowCount() const
{
    CALL_STACK_SCOPE("LasGroupData::rowCount");
    int count = 0;
    return validateColumns(&count) ? count : 0;
}

// Replaces earlier warnings and information. From here on addWarning and addInformation do
// nothing, until clearData resets the state.
void LasGroupData::setError(const QString &text)
{
    CALL_STACK_SCOPE("LasGroupData::setError");
    m_message = Sps::shownText(text);
    m_state = 2;
}

// Adds to the message and marks the group with state 1, which does not stop it from being built.
void LasGroupData::addWarning(const QString &text)
{
    CALL_STACK_SCOPE("LasGroupData::addWarning");
    if (m_state == 2)
        return;
    m_message += Sps::shownText(text);
    m_state = 1;
}

// Adds to the message without raising the state; m_hasInformation records that there is something
// to show in a group without warnings.
void LasGroupData::addInformation(const QString &text)
{
    CALL_STACK_SCOPE("LasGroupData::addInformation");
    if (m_state == 2)
        return;
    m_message += Sps::shownText(text);
    m_hasInformation = true;
}

// An index outside the definitions gives an empty text here and in curveUnit, so callers need not
// check it first.
QString LasGroupData::curveName(int index) const
{
    CALL_STACK_SCOPE("LasGroupData::curveName");
    return index >= 0 && index < m_curveDefinitions.size() ? m_curveDefinitions.at(index).mnemonic()
                                                           : QString();
}

QString LasGroupData::curveUnit(int index) const
{
    CALL_STACK_SCOPE("LasGroupData::curveUnit");
    return index >= 0 && index < m_curveDefinitions.size() ? m_curveDefinitions.at(index).unit()
                                                           : QString();
}

PdmSharedSemantic LasGroupData::curveSemantic(int index) const
{
    CALL_STACK_SCOPE("LasGroupData::curveSemantic");
    return index >= 0 && index < m_curveDefinitions.size()
               ? m_curveDefinitions.at(index).semantic()
               : PdmSharedSemantic();
}

// 0 is also the answer for an index out of range.
int LasGroupData::curveType(int index) const
{
    CALL_STACK_SCOPE("LasGroupData::curveType");
    return index >= 0 && index < m_curveDefinitions.size() ? m_curveDefinitions.at(index).getType()
                                                           : 0;
}

// Renames one curve or, for an element of an array, the whole run of neighbours that share its
// base name. Three elements renamed to "T2" through any one of them become T2[1], T2[2] and T2[3].
void LasGroupData::renameCurve(const QString &name, int index)
{
    CALL_STACK_SCOPE("LasGroupData::renameCurve");
    if (index < 0 || index >= m_curveDefinitions.size())
        return;
    if (!m_curveDefinitions.at(index).isArray()) {
        m_curveDefinitions[index].setMnemonic(name);
        return;
    }
    const QString newBase = lasBaseName(name);
    // Taken before anything is renamed, as inRun compares the neighbours with it.
    const QString oldBase = lasBaseName(m_curveDefinitions.at(index).mnemonic());
    auto inRun = [&](int i) {
        return m_curveDefinitions.at(i).isArray()
               && lasBaseName(m_curveDefinitions.at(i).mnemonic()) == oldBase;
    };
    int first = index;
    while (first > 0 && inRun(first - 1))
        --first;
    int last = index;
    while (last + 1 < m_curveDefinitions.size() && inRun(last + 1))
        ++last;
    // Elements are numbered from 1 by their place in the run, whatever numbers they had before.
    for (int i = first; i <= last; ++i)
        m_curveDefinitions[i].setMnemonic(newBase + QStringLiteral("[%1]").arg(i - first + 1));
}

// Changes the definition alone: curves already in m_columns are not updated here, and the stored
// rows are not converted to the new unit.
void LasGroupData::changeCurveUnit(const QString &unit, int index)
{
    CALL_STACK_SCOPE("LasGroupData::changeCurveUnit");
    if (index >= 0 && index < m_curveDefinitions.size())
        m_curveDefinitions[index].setUnit(unit);
}

void LasGroupData::changeCurveSemantic(const PdmSharedSemantic &semantic, int index)
{
    CALL_STACK_SCOPE("LasGroupData::changeCurveSemantic");
    if (index >= 0 && index < m_curveDefinitions.size())
        m_curveDefinitions[index].setSemantic(semantic);
}

// Refuses an index column, whether to discard it or to take it back, and returns false. For other
// columns the choice takes effect at the next buildColumns.
bool LasGroupData::setCurveDiscarded(int index, bool discard)
{
    CALL_STACK_SCOPE("LasGroupData::setCurveDiscarded");
    if (m_indexColumns.contains(index))
        return false;
    if (discard)
        m_discardedCurves.insert(index);
    else
        m_discardedCurves.remove(index);
    return true;
}

bool LasGroupData::isCurveDiscarded(int index) const
{
    CALL_STACK_SCOPE("LasGroupData::isCurveDiscarded");
    return m_discardedCurves.contains(index);
}

bool LasGroupData::isIndexColumn(int index) const
{
    CALL_STACK_SCOPE("LasGroupData::isIndexColumn");
    return m_indexColumns.contains(index);
}

bool LasGroupData::isDiscarded() const
{
    CALL_STACK_SCOPE("LasGroupData::isDiscarded");
    return m_discarded;
}

// Keeps the rows and definitions, so the group can be taken back later. The flag is looked at when
// buildColumns runs.
void LasGroupData::setDiscarded(bool discarded)
{
    CALL_STACK_SCOPE("LasGroupData::setDiscarded");
    m_discarded = discarded;
}
