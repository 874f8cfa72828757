#include "displayViewerTableExport.h"

#include "callStack.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableSortProxy.h"
#include "pdmStyleFormatScope.h"
#include "pdmStyleUtils.h"
#include "platformSaveFile.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTableView>
#include <QTreeView>
#include <QVector>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// The wait cursor for the life of the export.
class TableExportWaitCursor
{
public:
    TableExportWaitCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TableExportWaitCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    TableExportWaitCursor(const TableExportWaitCursor &) = delete;
    TableExportWaitCursor &operator=(const TableExportWaitCursor &) = delete;
};

// Appends the rows' lines to out, each after a line feed once a line is there.
void tableExportRows(const QAbstractItemModel *model, const QItemSelectionModel *selection, const QModelIndex &parent,
                     const QVector<bool> &columns, bool selectedOnly, bool rowTitles, char separator, QString *out,
                     bool *started)
{
    const QChar sep = QLatin1Char(separator);
    const int rows = model->rowCount(parent);
    QString line;
    for (int r = 0; r < rows; ++r) {
        line.resize(0);
        bool taken = false;
        if (rowTitles) {
            line += DisplayViewerTableExport::escapeCsvField(
                model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString(), separator);
            line += sep;
        }
        if (parent.isValid()) {
            line += DisplayViewerTableExport::escapeCsvField(parent.data(Qt::DisplayRole).toString(), separator);
            line += sep;
        }
        for (int c = 0; c < columns.size(); ++c) {
            if (!columns.at(c))
                continue;
            const QModelIndex cell = model->index(r, c, parent);
            if (selectedOnly && !(selection && selection->isSelected(cell))) {
                line += sep;
                continue;
            }
            line += DisplayViewerTableExport::escapeCsvField(cell.data(Qt::DisplayRole).toString(), separator);
            line += sep;
            taken = true;
        }
        if (!selectedOnly || taken) {
            line.chop(1);
            if (*started)
                out->append(QLatin1Char('\n'));
            out->append(line);
            *started = true;
        }
    }
}

// Whether a number as writeNumber gives it may hold the character.
bool tableExportInNumbers(char c)
{
    return (c >= '0' && c <= '9') || std::strchr(".-+einfa", c) != nullptr;
}

// Writes straight into a text's room past its characters; the text takes its written length
// when the writer ends. Text is a QString (UTF-16 units) or a QByteArray (bytes of the
// system's 8-bit encoding, for files).
template <class Text, class Char>
class TableExportWriter
{
public:
    explicit TableExportWriter(Text *out) : m_out(out), m_size(out->size()) { refresh(); }
    ~TableExportWriter() { m_out->resize(m_size); }
    TableExportWriter(const TableExportWriter &) = delete;
    TableExportWriter &operator=(const TableExportWriter &) = delete;

    // Room for n more characters, grown by half when short.
    Char *room(qsizetype n)
    {
        if (m_size + n > m_limit) {
            m_out->resize(std::max(m_size + n, m_limit + m_limit / 2 + 256));
            refresh();
        }
        return m_begin + m_size;
    }
    void advance(qsizetype n) { m_size += n; }
    void put(char c) { *room(1) = Char(c); ++m_size; }
    void putAscii(const char *begin, const char *end)
    {
        Char *o = room(end - begin);
        if constexpr (sizeof(Char) == 1) {
            std::memcpy(o, begin, size_t(end - begin));
        } else {
            for (const char *p = begin; p < end; ++p)
                *o++ = Char(uchar(*p));
        }
        m_size += end - begin;
    }
    void append(const QString &text)
    {
        if constexpr (sizeof(Char) == sizeof(char16_t)) {
            std::memcpy(room(text.size()), text.constData(), size_t(text.size()) * sizeof(char16_t));
            m_size += text.size();
        } else {
            const QByteArray bytes = text.toLocal8Bit();
            std::memcpy(room(bytes.size()), bytes.constData(), size_t(bytes.size()));
            m_size += bytes.size();
        }
    }
    void reserve(qsizetype n)
    {
        if (n <= m_out->capacity())
            return;
        m_out->reserve(n);
        refresh();
    }
    qsizetype size() const { return m_size; }

private:
    void refresh()
    {
        m_begin = reinterpret_cast<Char *>(m_out->data());
        m_limit = m_out->size();
    }

    Text *m_out;
    qsizetype m_size;
    Char *m_begin = nullptr;
    qsizetype m_limit = 0;
};

// writeNumber's text, without its call-stack entry for the export's per-cell calls.
int tableExportNumberText(double value, char *buffer)
{
    if (!std::isfinite(value)) {
        const QByteArray text = QString::number(value, 'g', QLocale::FloatingPointShortest).toLatin1();
        std::memcpy(buffer, text.constData(), size_t(text.size()));
        return int(text.size());
    }
    if (value == 0.0) {
        buffer[0] = '0';
        return 1;
    }
    // The shortest digits in the shorter of the plain and exponent forms, plain on a tie, are
    // what Qt writes, except for whole numbers from 2^53 on: their plain form carries the exact
    // value's digits past the shortest ones where Qt writes zeros. Those take the long road.
    {
        const char *end = std::to_chars(buffer, buffer + 40, value).ptr;
        const int length = int(end - buffer);
        if (length - (buffer[0] == '-' ? 1 : 0) < 16 || std::memchr(buffer, '.', size_t(length))
            || std::memchr(buffer, 'e', size_t(length)))
            return length;
    }
    // The shortest digits that read back the same, then laid out in the shorter of the plain
    // and the exponent forms, as Qt chooses them.
    char scientific[40];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    const char *p = scientific;
    char *o = buffer;
    if (*p == '-') {
        *o++ = '-';
        ++p;
    }
    char digits[24];
    int count = 0;
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), written.ptr, exponent);
    const int point = exponent + 1;
    // What the exponent form adds ("e", its sign and at least two digits) less what the plain
    // form adds.
    int bias = 4;
    if (count <= point && count > 1)
        ++bias;
    else if (count == 1 && point <= 0)
        --bias;
    const bool plain = point <= 0 ? 1 - point <= bias : (point <= count ? 0 <= bias : point <= count + bias);
    if (plain) {
        if (point <= 0) {
            *o++ = '0';
            *o++ = '.';
            for (int i = 0; i < -point; ++i)
                *o++ = '0';
            std::memcpy(o, digits, size_t(count));
            o += count;
        } else if (point >= count) {
            std::memcpy(o, digits, size_t(count));
            o += count;
            for (int i = count; i < point; ++i)
                *o++ = '0';
        } else {
            std::memcpy(o, digits, size_t(point));
            o += point;
            *o++ = '.';
            std::memcpy(o, digits + point, size_t(count - point));
            o += count - point;
        }
    } else {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = '.';
            std::memcpy(o, digits + 1, size_t(count - 1));
            o += count - 1;
        }
        *o++ = 'e';
        *o++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            *o++ = '0';
        o = std::to_chars(o, o + 4, magnitude).ptr;
    }
    return int(o - buffer);
}

// Writes the number as writeNumber gives it, quoted when it holds the separator (which only a
// separator that can be in a number needs looking for).
template <class Writer>
void tableExportPutNumber(Writer &w, double value, char separator, bool separatorInNumbers)
{
    char number[42];
    const bool quoted = separatorInNumbers;
    const int length = tableExportNumberText(value, number + 1);
    if (quoted && std::memchr(number + 1, separator, size_t(length)) != nullptr) {
        number[0] = '"';
        number[length + 1] = '"';
        w.putAscii(number, number + length + 2);
    } else {
        w.putAscii(number + 1, number + 1 + length);
    }
}

// The rows of a table model read straight from its columns, the proxy's order kept: the same
// text as the cell-by-cell walk, without a model index and a text per cell.
template <class Text, class Char>
void tableExportModelRows(const QAbstractProxyModel *proxy, const displayViewerTableModel *source,
                          const QVector<bool> &columns, bool rowTitles, char separator, Text *out, bool *started)
{
    QVector<int> sourceColumns;
    QVector<bool> numbers;
    // A number column is read as displayNumber reads it, resolved here once for its rows.
    QVector<displayViewerTableModel::NumberReader> readers;
    for (int c = 0; c < columns.size(); ++c) {
        if (!columns.at(c))
            continue;
        sourceColumns.append(proxy ? proxy->mapToSource(proxy->index(0, c)).column() : c);
        numbers.append(source->isNumberColumn(sourceColumns.last()));
        readers.append(numbers.last() ? source->numberReader(sourceColumns.last())
                                      : displayViewerTableModel::NumberReader());
    }
    const int rows = proxy ? proxy->rowCount() : source->rowCount();
    const QAbstractItemModel *titles = proxy ? static_cast<const QAbstractItemModel *>(proxy) : source;
    // The table model titles a row with its number from 1; a plain sorting proxy passes the
    // title of the source row on. Any other proxy is asked.
    const bool numberedTitles = (!proxy || proxy->metaObject() == &QSortFilterProxyModel::staticMetaObject
                                 || proxy->metaObject() == &DisplayViewerTableSortProxy::staticMetaObject)
                                && (separator < '0' || separator > '9');
    const bool separatorInNumbers = tableExportInNumbers(separator);
    char title[16];
    TableExportWriter<Text, Char> w(out);
    // The text is reserved from the length of the first rows: a guess on the large side only
    // takes memory that is never written.
    constexpr int kSampleRows = 64;
    const qsizetype startSize = w.size();
    for (int r = 0; r < rows; ++r) {
        if (r == kSampleRows && rows > kSampleRows) {
            const double perRow = double(w.size() - startSize) / kSampleRows;
            w.reserve(w.size() + qsizetype(perRow * 1.05 * (rows - kSampleRows)) + 64);
        }
        if (*started)
            w.put('\n');
        *started = true;
        bool first = true;
        const int row = proxy ? proxy->mapToSource(proxy->index(r, 0)).row() : r;
        if (rowTitles) {
            if (numberedTitles) {
                w.putAscii(title, std::to_chars(title, title + sizeof title, row + 1).ptr);
            } else {
                w.append(DisplayViewerTableExport::escapeCsvField(
                    titles->headerData(r, Qt::Vertical, Qt::DisplayRole).toString(), separator));
            }
            first = false;
        }
        for (int i = 0; i < sourceColumns.size(); ++i) {
            if (!first)
                w.put(separator);
            first = false;
            const int column = sourceColumns.at(i);
            double number = 0.0;
            if (numbers.at(i)) {
                if (readers.at(i).read(row, &number))
                    tableExportPutNumber(w, number, separator, separatorInNumbers);
                continue;
            }
            const QVariant value = source->displayValue(row, column);
            if (value.typeId() == QMetaType::Double)
                tableExportPutNumber(w, value.toDouble(), separator, separatorInNumbers);
            else if (value.isValid())
                w.append(DisplayViewerTableExport::escapeCsvField(value.toString(), separator));
        }
    }
}

} // namespace

int DisplayViewerTableExport::writeNumber(double value, char *buffer)
{
    CALL_STACK_SCOPE("DisplayViewerTableExport::writeNumber");
    return tableExportNumberText(value, buffer);
}

QString DisplayViewerTableExport::escapeCsvField(const QString &text, char fieldSeparator)
{
    CALL_STACK_SCOPE("DisplayViewerTableExport::escapeCsvField");
    const QChar quote = QLatin1Char('"');
    if (!text.contains(QLatin1Char(fieldSeparator)) && !text.contains(quote) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString doubled = text;
    doubled.replace(quote, QStringLiteral("\"\""));
    return quote + doubled + quote;
}

namespace {

void tableExportTake(const QString &text, QString *out)
{
    *out = text;
}

void tableExportTake(const QString &text, QByteArray *out)
{
    *out = text.toLocal8Bit();
}

// The export text into out: a QString, or for files a QByteArray in the system's 8-bit
// encoding, written the same way so that a large table is not held twice.
template <class Text, class Char>
void tableExportBuild(QAbstractItemView *view, bool selectedOnly, bool columnTitles, bool rowTitles,
                      char fieldSeparator, const QSet<int> &excluded, Text *out)
{
    using namespace DisplayViewerTableExport;
    if (!view || !view->model())
        return;
    if (excluded.contains(-1))
        rowTitles = false;
    const QAbstractItemModel *model = view->model();
    const int n = model->columnCount();
    auto *table = qobject_cast<QTableView *>(view);
    auto *tree = qobject_cast<QTreeView *>(view);
    const QItemSelectionModel *selection = view->selectionModel();
    QVector<bool> columns(n, true);
    if (selectedOnly) {
        if (!selection || !selection->hasSelection())
            return;
        for (int c = 0; c < n; ++c) {
            bool hit = table ? selection->columnIntersectsSelection(c, QModelIndex()) : false;
            for (int top = 0; tree && !hit && top < model->rowCount(); ++top)
                hit = selection->columnIntersectsSelection(c, model->index(top, 0));
            columns[c] = hit;
        }
    }
    for (int c = 0; c < n; ++c) {
        if ((table && table->isColumnHidden(c)) || (tree && tree->isColumnHidden(c)) || excluded.contains(c))
            columns[c] = false;
    }
    const QChar sep = QLatin1Char(fieldSeparator);
    QString text;
    bool titled = false;
    if (columnTitles) {
        QString line;
        if (rowTitles)
            line += sep;
        if (tree)
            line += escapeCsvField(QCoreApplication::translate("DisplayViewerExportTableDlg", "Tipo"), fieldSeparator)
                    + sep;
        for (int c = 0; c < n; ++c) {
            if (columns.at(c))
                line += escapeCsvField(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                                       fieldSeparator)
                        + sep;
        }
        line.chop(1);
        text = line;
        titled = true;
    }
    tableExportTake(text, out);
    const QAbstractProxyModel *proxy = qobject_cast<const DisplayViewerTableSortProxy *>(model);
    if (!proxy)
        proxy = qobject_cast<const QSortFilterProxyModel *>(model);
    const auto *source = qobject_cast<const displayViewerTableModel *>(proxy ? proxy->sourceModel() : model);
    if (table && source && !selectedOnly) {
        tableExportModelRows<Text, Char>(proxy, source, columns, rowTitles, fieldSeparator, out, &titled);
        return;
    }
    text.reserve(text.size() + model->rowCount() * (n + 1) * 8);
    if (tree) {
        for (int top = 0; top < model->rowCount(); ++top)
            tableExportRows(model, selection, model->index(top, 0), columns, selectedOnly, rowTitles, fieldSeparator,
                            &text, &titled);
    } else {
        tableExportRows(model, selection, QModelIndex(), columns, selectedOnly, rowTitles, fieldSeparator, &text,
                        &titled);
    }
    tableExportTake(text, out);
}

} // namespace

QString DisplayViewerTableExport::buildExportText(QAbstractItemView *view, bool selectedOnly, bool columnTitles,
                                                  bool rowTitles, char fieldSeparator, const QSet<int> &excluded)
{
    CALL_STACK_SCOPE("DisplayViewerTableExport::buildExportText");
    QString text;
    tableExportBuild<QString, char16_t>(view, selectedOnly, columnTitles, rowTitles, fieldSeparator, excluded, &text);
    return text;
}

QByteArray DisplayViewerTableExport::buildExportBytes(QAbstractItemView *view, bool selectedOnly, bool columnTitles,
                                                      bool rowTitles, char fieldSeparator, const QSet<int> &excluded)
{
    CALL_STACK_SCOPE("DisplayViewerTableExport::buildExportBytes");
    QByteArray bytes;
    tableExportBuild<QByteArray, char>(view, selectedOnly, columnTitles, rowTitles, fieldSeparator, excluded, &bytes);
    return bytes;
}

bool DisplayViewerTableExport::exportTable(QAbstractItemView *view, bool toFile, const QString &fileName,
                                           bool selectedOnly, bool keepFormat, bool columnTitles, bool rowTitles,
                                           char decimalSeparator, char fieldSeparator, const QSet<int> &excluded,
                                           QString *message)
{
    CALL_STACK_SCOPE("DisplayViewerTableExport::exportTable");
    TableExportWaitCursor wait;
    if (excluded.contains(-1))
        rowTitles = false;
    QString text;
    QByteArray bytes;
    {
        // Put back afterwards, whatever happens while the text is built.
        // The separator asked for, the point included, whatever the interface shows.
        PdmStyleUtils::FormatScope format(keepFormat ? PdmStyleUtils::fullPrecision() : true,
                                          decimalSeparator ? decimalSeparator : '.');
        if (toFile)
            bytes = buildExportBytes(view, selectedOnly, columnTitles, rowTitles, fieldSeparator, excluded);
        else
            text = buildExportText(view, selectedOnly, columnTitles, rowTitles, fieldSeparator, excluded);
    }
    if (toFile) {
        // Written whole or not at all: a failed write leaves the old file.
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            if (message)
                *message = QCoreApplication::translate("DisplayViewerExportTableDlg", "Erro criando arquivo [%1].")
                               .arg(QDir::toNativeSeparators(fileName));
            return false;
        }
        file.write(bytes);
        if (!platformCommitSaveFile(file, message))
            return false;
    } else if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
    return true;
}
