#ifndef SPSTEXTFILEREADER_H
#define SPSTEXTFILEREADER_H

#include "spsConvertedContent.h"
#include "spsExport.h"
#include "spsFieldMetadata.h"

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <set>
#include <vector>

class SpsProgressSink;

// One delimited-text file held in memory and the rows of fields of the lines the user chose,
// split at separator characters (with an optional text qualifier) or at fixed positions, with
// one metadata record per column; the type and index proposals, the check before conversion and
// the conversion into typed columns. A copyable value. Rows are kept as spans of the text and
// split when read, so a large file costs its text and little more.
class SPS_EXPORT SpsTextFileReader
{
    Q_DECLARE_TR_FUNCTIONS(SpsTextFileReader)

public:
    // Files larger than this are refused (the setting "SPS_MAX_FILE_SIZE_MB", 512 MB by default).
    static qint64 maximumFileSize();
    // Why a file of this size is refused; empty when it is not.
    static QString sizeRefusal(const QString &fileName, qint64 size);
    static constexpr int kMaximumColumns = 10000;

    SpsTextFileReader() = default;

    // Reads and decodes the file (a byte-order mark, else UTF-8, else Latin-1); false when it
    // cannot be opened or is too large, with the reason in *message.
    bool loadFileText(const QString &path, QString *message = nullptr);
    // Uses the text given instead of a file.
    void setFileText(const QString &text, const QString &fileName);
    const QString &fileText() const;
    // The text as UTF-8 with LF line ends, shared: what a view of the file shows without a copy.
    const QByteArray &textBytes() const { return m_text; }
    const QString &fileName() const { return m_fileName; }
    // The taken lines, each followed by a line feed; at most maxLines of them (<= 0: all).
    QString getSelectedText(int maxLines) const;
    // Rebuilds the rows and the metadata; lines of blanks are left out, and with a text qualifier
    // a quoted field runs on over line ends. False, with both empty and the reason in *message,
    // for more than kMaximumColumns columns or a quote left open, or when the sink stopped it
    // (no message).
    bool readFile(SpsProgressSink *progress = nullptr, QString *message = nullptr);
    void suggestCharSeparators();

    void setCharSeparated(bool on) { m_charSeparated = on; }
    bool charSeparated() const { return m_charSeparated; }
    void addCharSeparator(QChar c);
    void clearCharSeparators();
    QList<QChar> charSeparators() const;
    void resetCharSeparation();
    void setMergeSeparators(bool on) { m_mergeSeparators = on; }
    bool mergeSeparators() const { return m_mergeSeparators; }
    void setTextQualifier(QChar c) { m_textQualifier = c; }
    QChar textQualifier() const { return m_textQualifier; }
    void addColumnBreak(int position) { m_columnBreaks.insert(position); }
    void clearColumnBreaks() { m_columnBreaks.clear(); }
    QList<int> columnBreaks() const { return QList<int>(m_columnBreaks.begin(), m_columnBreaks.end()); }
    void setFirstLine(int line) { m_firstLine = line; }
    int firstLine() const { return m_firstLine; }
    void setLastLine(int line) { m_lastLine = line; }
    int lastLine() const { return m_lastLine; }
    void setNamesInFirstLine(bool on) { m_namesInFirstLine = on; }
    bool namesInFirstLine() const { return m_namesInFirstLine; }
    void setUnitLocation(int location) { m_unitLocation = location; }
    int unitLocation() const { return m_unitLocation; }
    void setUnitDelimiters(QChar open, QChar close);
    void setNumberSeparators(QChar decimal, QChar thousands);
    void numberSeparators(QChar *decimal, QChar *thousands) const;
    QChar decimalSeparator() const { return m_decimalSeparator; }
    QChar thousandsSeparator() const { return m_thousandsSeparator; }
    void setIndexSeparator(QChar c) { m_indexSeparator = c; }
    QChar indexSeparator() const { return m_indexSeparator; }
    void setSwapIntervalEnds(bool on) { m_swapIntervalEnds = on; }
    bool swapIntervalEnds() const { return m_swapIntervalEnds; }
    void setTextNullValue(const QString &value) { m_textNullValue = value; }
    const QString &textNullValue() const { return m_textNullValue; }
    void setNumberNullValue(double value) { m_numberNullValue = value; }
    double numberNullValue() const { return m_numberNullValue; }
    // Adds each name, lower-cased and trimmed; nothing is removed.
    void setIndexNames(const QSet<QString> &names);
    const QSet<QString> &indexNames() const { return m_indexNames; }
    void setRowRemoved(int row, bool removed);
    bool isRowRemoved(int row) const { return m_removedRows.contains(row); }
    void clearRemovedRows() { m_removedRows.clear(); }

    int rowCount() const { return int(m_rows.size()); }
    // The fields of one row (empty outside the rows).
    QStringList row(int row) const;
    // Every row's fields at once, for small files (the coordinate-system tables).
    QVector<QStringList> rows() const;

    const QList<SpsFieldMetadata> &fieldMetadata() const { return m_fieldMetadata; }
    bool fieldMetadataAt(int index, SpsFieldMetadata *record) const;
    void setFieldMetadata(int index, const SpsFieldMetadata &record);
    void setFieldName(int index, const QString &name);
    void setFieldUnit(int index, const QString &unit);
    void setFieldDateTimeMask(int index, const QString &mask);
    void setFieldType(int index, int type);
    void setFieldIgnored(int index, bool ignored);
    void setFieldIndex(int index, bool isIndex);
    bool isFieldIgnored(int index) const;

    // Proposes a type for each column from its first non-empty field, and the number separators.
    void suggestColumnType();
    // Marks the numeric columns named in indexNames as index, at most one with an index separator.
    void suggestIndex();
    bool validateFieldMetadata(QString *error, QString *warning) const;
    // The typed columns of the file; a stopped conversion gives an error result with no fields.
    SpsConvertedContent convertContentFields(SpsProgressSink *progress = nullptr) const;

private:
    struct LineSpan
    {
        qint64 start = 0;
        qint64 length = 0;
        // The file line the row begins on, from 0 (a quoted line end joins the next line).
        int line = 0;
    };
    // The quote of the field being read, carried over a line end.
    struct QuoteState
    {
        bool started = false;
        bool quoted = false;
        // The fields of a line scanned from a fresh state, when the scan counted them; else -1.
        int fields = -1;
    };
    // The fields of one line: views of the line, or of owned texts where a quoted field lost
    // its doubled qualifiers.
    struct Fields
    {
        std::vector<QStringView> views;
        std::vector<QString> owned;
        int size() const { return int(views.size()); }
        QStringView at(int i) const { return i < int(views.size()) ? views[size_t(i)] : QStringView(); }
    };
    // visit(start, length, line, fields) for each taken line (fields: their count when the quote
    // scan found it, else -1); false when visit stopped, or when a quote
    // stays open too long (its line in *unclosedQuoteLine).
    template <class Visit>
    bool forEachTakenLine(Visit visit, int *unclosedQuoteLine = nullptr) const;
    void scanQuotes(qint64 from, qint64 to, QuoteState &state) const;
    template <class Char>
    void scanQuoteChars(const Char *text, qsizetype size, QuoteState &state) const;
    // The line of the span as UTF-16 in *buffer (reused from line to line).
    QStringView lineText(qint64 start, qint64 length, QString *buffer) const;
    int splitLine(QStringView line, Fields &out) const;
    // Over UTF-16 or, for ASCII lines, straight over the bytes.
    template <class Char, class Finish>
    int walkSeparators(const Char *text, qsizetype size, Finish finish) const;
    template <class Char>
    int countFields(const Char *text, qsizetype size) const;
    int splitAtSeparators(QStringView line, Fields &out) const;
    // Separators without a text qualifier, or fixed positions: trimmed views of the line.
    template <class View>
    int splitPlain(View line, std::vector<View> &out) const;
    void setSeparators(const std::set<char16_t> &separators);
    QString unitBetweenDelimiters(const QString &text, qsizetype *open, qsizetype *close) const;

    // The text as UTF-8 without CR LF pairs: half the memory of UTF-16; lines are decoded when
    // split. fileText() decodes all of it once, on demand.
    QByteArray m_text;
    // Every byte of m_text ASCII: no line needs the test.
    bool m_ascii = false;
    mutable QString m_decodedText;
    mutable bool m_decoded = true;
    QString m_fileName;
    bool m_charSeparated = false;
    std::set<char16_t> m_charSeparators;
    quint64 m_asciiSeparators[2] = {0, 0};
    bool m_mergeSeparators = false;
    std::set<int> m_columnBreaks;
    int m_firstLine = -1;
    int m_lastLine = -1;
    bool m_namesInFirstLine = false;
    QChar m_textQualifier;
    QVector<LineSpan> m_rows;
    QList<SpsFieldMetadata> m_fieldMetadata;
    int m_unitLocation = 0;
    QChar m_unitOpen;
    QChar m_unitClose;
    QChar m_decimalSeparator = QLatin1Char('.');
    QChar m_thousandsSeparator;
    QChar m_indexSeparator;
    bool m_swapIntervalEnds = false;
    QString m_textNullValue = QStringLiteral("");
    double m_numberNullValue = -999.25;
    QSet<int> m_removedRows;
    QSet<QString> m_indexNames;
};

#endif
