#include "spsTextFileReader.h"

#include "callStack.h"
#include "spsDateTimeText.h"
#include "spsNumberScan.h"
#include "spsNumberText.h"
#include "spsProgressSink.h"
#include "spsTextDecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QLatin1StringView>
#include <QSettings>
#include <QtAlgorithms>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

// Helpers of the loops over every character or field of a file: inlined at every optimisation
// level, a call per field costing as much as the work.
#if defined(__GNUC__)
#define SPS_ALWAYS_INLINE __attribute__((always_inline))
#else
#define SPS_ALWAYS_INLINE
#endif

namespace {

// An index cell written "NaN": a row without a depth, not a cell that is no number.
bool spsIsNaN(QStringView text)
{
    return text.trimmed().compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0;
}

constexpr qint64 kSpsDefaultMaximumFileMb = 512;
// Rows between two reports to the progress sink.
constexpr int kSpsProgressRows = 16384;
// Lines a quoted field may run on past the line it opens in.
constexpr int kSpsMaximumQuotedLines = 1000;

// A lone CR ends a line as CR LF and LF do: the file page and the reader count alike.
void spsUnifyLineEnds(QByteArray &text)
{
    if (!text.contains('\r'))
        return;
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
}

// Whether the bytes hold nothing but blanks: ASCII white space, or another space character
// (a no-break space, say); a line is left at its first other character.
bool spsIsBlank(const char *bytes, qint64 length)
{
    for (qint64 i = 0; i < length; ++i) {
        const uchar c = uchar(bytes[i]);
        if (c < 0x80) {
            if (c != ' ' && c != '\t' && c != '\v' && c != '\f' && c != '\r')
                return false;
            continue;
        }
        const qint64 size = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (size == 0 || i + size > length)
            return false;
        const QString character = QString::fromUtf8(bytes + i, size);
        if (character.size() != 1 || !character.at(0).isSpace())
            return false;
        i += size - 1;
    }
    return true;
}

QString spsSeparatorText(QChar c)
{
    return c.isNull() ? QString() : QString(c);
}

// The parts of an interval field: split at the separator, empty parts dropped; a '-' that
// opens the field or a part is a sign, not a separator.
int spsSplitInterval(QStringView field, QChar separator, QStringView parts[3])
{
    int count = 0;
    qsizetype partStart = 0;
    const bool signSeparator = separator == QLatin1Char('-') || separator == QLatin1Char('+');
    for (qsizetype i = 0; i <= field.size(); ++i) {
        const bool end = i == field.size();
        if (!end && field.at(i) != separator)
            continue;
        if (!end && signSeparator && i == partStart)
            continue;
        if (i > partStart) {
            if (count < 3)
                parts[count] = field.mid(partStart, i - partStart);
            ++count;
        }
        partStart = i + 1;
    }
    return count;
}

// Whether the bytes are all ASCII, eight at a time.
SPS_ALWAYS_INLINE inline bool spsIsAscii(const uchar *bytes, qint64 length)
{
    quint64 high = 0;
    qint64 i = 0;
    for (; i + 8 <= length; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        high |= word;
    }
    for (; i < length; ++i)
        high |= bytes[i];
    return !(high & 0x8080808080808080ull);
}

// ASCII widened into *buffer, reusing its memory from call to call.
QStringView spsWidenAscii(const uchar *bytes, qint64 length, QString *buffer)
{
    buffer->resize(length);
    char16_t *out = reinterpret_cast<char16_t *>(buffer->data());
    for (qint64 i = 0; i < length; ++i)
        out[i] = bytes[i];
    return *buffer;
}

// How many bytes equal c, eight at a time.
int spsCountByte(const uchar *bytes, qsizetype size, uchar c)
{
    const quint64 ones = 0x0101010101010101ull;
    const quint64 low7 = 0x7F7F7F7F7F7F7F7Full;
    const quint64 pattern = ones * c;
    qsizetype count = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        const quint64 x = word ^ pattern;
        // The high bit of each byte of x that is zero, exactly.
        const quint64 zero = ~(((x & low7) + low7) | x | low7);
        // One bit per matching byte, at its top: summed by the multiply into the highest byte.
        count += qsizetype(((zero >> 7) * ones) >> 56);
    }
    for (; i < size; ++i)
        count += bytes[i] == c;
    return int(count);
}

QStringView spsTrimmed(QStringView text)
{
    return text.trimmed();
}

// As QLatin1StringView::trimmed, inline: it runs for every field of every row.
SPS_ALWAYS_INLINE inline QLatin1StringView spsTrimmed(QLatin1StringView text)
{
    const auto blank = [](uchar c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0; };
    const char *begin = text.data();
    const char *end = begin + text.size();
    while (begin < end && blank(uchar(*begin)))
        ++begin;
    while (end > begin && blank(uchar(end[-1])))
        --end;
    return QLatin1StringView(begin, end - begin);
}

// A field of an ASCII line as the qualified split leaves it: the qualifiers around it taken
// off; false when doubled qualifiers inside need the text rewritten (the split of the decoded
// line does that).
bool spsUnquoteAscii(QLatin1StringView &field, char qualifier)
{
    if (field.size() < 2 || field.front() != qualifier || field.back() != qualifier)
        return true;
    const QLatin1StringView inner = field.sliced(1, field.size() - 2);
    for (const char *at = inner.data(), *end = at + inner.size();
         (at = static_cast<const char *>(std::memchr(at, qualifier, size_t(end - at)))) && at + 1 < end; ++at) {
        if (at[1] == qualifier)
            return false;
    }
    field = spsTrimmed(inner);
    return true;
}

// The first c in text[from..size), or size; eight bytes at a time, inline: fields are short,
// and a call per field costs more than the search.
SPS_ALWAYS_INLINE inline qsizetype spsFind(const uchar *text, qsizetype from, qsizetype size, uchar c)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const quint64 ones = 0x0101010101010101ull;
    const quint64 pattern = ones * c;
    for (; from + 8 <= size; from += 8) {
        quint64 word;
        std::memcpy(&word, text + from, 8);
        const quint64 x = word ^ pattern;
        // The lowest flagged byte, the first in memory, is the first equal to c (higher ones
        // may be false).
        const quint64 zero = (x - ones) & ~x & (ones << 7);
        if (zero)
            return from + qCountTrailingZeroBits(zero) / 8;
    }
#endif
    while (from < size && text[from] != c)
        ++from;
    return from;
}

SPS_ALWAYS_INLINE inline qsizetype spsFind(const char16_t *text, qsizetype from, qsizetype size, char16_t c)
{
    while (from < size && text[from] != c)
        ++from;
    return from;
}

// The qualifier that closes a quote opened before text[from], or size when the quote stays open:
// inside a quote two qualifiers in a row are one escaped qualifier and keep it open.
template <class Char>
SPS_ALWAYS_INLINE inline qsizetype spsClosingQuote(const Char *text, qsizetype from, qsizetype size, Char quote)
{
    for (;;) {
        const qsizetype at = spsFind(text, from, size, quote);
        if (at + 1 >= size || text[at + 1] != quote)
            return at;
        from = at + 2;
    }
}

// Whether c could be read as part of a number by the quick conversion below (digits, the sign,
// the decimal separator) or is a blank: such a separator or qualifier would cut fields elsewhere.
bool spsNumberOrBlank(char16_t c, char16_t decimal)
{
    return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == decimal || c == u' ' ||
           (c >= u'\t' && c <= u'\r');
}

// The fields of an ASCII line as splitPlain cuts them with one separator (and, with a qualifier,
// as the qualified split of walkSeparators does, each field then unquoted by spsUnquoteAscii),
// where the fields of the number columns (numberColumns, first columns entries) that hold a
// plain decimal alone between blanks (Sps::decimalPrefix) are read on the way: numbers[i] holds
// the value of field i when read[i] is set. -1 when a field holds doubled qualifiers: the line
// is then read decoded. The separator, qualifier and decimal pass spsNumberOrBlank's test;
// line[size] is a line feed or the text's terminating NUL.
int spsSplitAsciiReading(const char *line, qsizetype size, uchar separator, char qualifier, char decimal,
                         const char *numberColumns, qsizetype columns, std::vector<QLatin1StringView> &fields,
                         std::vector<char> &read, std::vector<double> &numbers)
{
    const auto *text = reinterpret_cast<const uchar *>(line);
    const auto blank = [separator](uchar c) SPS_ALWAYS_INLINE {
        return c != separator && (c == ' ' || (c >= '\t' && c <= '\r'));
    };
    size_t count = 0;
    qsizetype p = 0;
    while (p < size) {
        if (count == fields.size()) {
            fields.resize(count + 16);
            read.resize(count + 16);
            numbers.resize(count + 16);
        }
        qsizetype stop = -1;
        if (qsizetype(count) < columns && numberColumns[count]) {
            qsizetype i = p;
            while (i < size && text[i] <= ' ' && blank(text[i]))
                ++i;
            double value = 0;
            // The line ends at a line feed or at the text's terminating NUL.
            const char *end = Sps::terminatedDecimalPrefix(line + i, decimal, &value);
            if (end) {
                qsizetype after = end - line;
                while (after < size && text[after] <= ' ' && blank(text[after]))
                    ++after;
                if (after == size || text[after] == separator) {
                    stop = after;
                    fields[count] = QLatin1StringView(line + i, end - (line + i));
                    read[count] = 1;
                    numbers[count] = value;
                }
            }
        }
        if (stop < 0) {
            read[count] = 0;
            if (!qualifier) {
                stop = spsFind(text, p, size, separator);
            } else {
                qsizetype i = p;
                while (i < size && text[i] == ' ')
                    ++i;
                if (i < size && text[i] != separator) {
                    if (text[i] == uchar(qualifier))
                        i = spsClosingQuote(text, i + 1, size, uchar(qualifier));
                    if (i < size)
                        i = spsFind(text, i + 1, size, separator);
                }
                stop = i;
            }
            QLatin1StringView field = spsTrimmed(QLatin1StringView(line + p, stop - p));
            if (qualifier && !spsUnquoteAscii(field, qualifier))
                return -1;
            fields[count] = field;
        }
        ++count;
        p = stop + 1;
    }
    return int(count);
}

const char16_t *spsChars(QStringView text)
{
    return text.utf16();
}

const uchar *spsChars(QLatin1StringView text)
{
    return reinterpret_cast<const uchar *>(text.data());
}

const char *const kSpsDateTimeMasks[] = {"dd/MM/yy HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "dd-MM-yy HH:mm:ss",
                                         "dd-MM-yyyy HH:mm:ss", "dd/MM/yy", "dd/MM/yyyy",
                                         "dd-MM-yy", "dd-MM-yyyy"};

} // namespace

qint64 SpsTextFileReader::maximumFileSize()
{
    const qint64 mb = QSettings().value(QStringLiteral("SPS_MAX_FILE_SIZE_MB"), kSpsDefaultMaximumFileMb).toLongLong();
    return (mb > 0 ? mb : kSpsDefaultMaximumFileMb) * 1024 * 1024;
}

QString SpsTextFileReader::sizeRefusal(const QString &fileName, qint64 size)
{
    const qint64 limit = maximumFileSize();
    if (size <= limit)
        return QString();
    return tr("O arquivo \"%1\" tem %2 MB, mais que o limite de %3 MB para arquivos de texto.")
        .arg(fileName)
        .arg(size / (1024 * 1024))
        .arg(limit / (1024 * 1024));
}

bool SpsTextFileReader::loadFileText(const QString &path, QString *message)
{
    CALL_STACK_SCOPE("SpsTextFileReader::loadFileText");
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        if (message)
            *message = tr("Não foi possível abrir o arquivo \"%1\".").arg(name);
        return false;
    }
    const QString tooLarge = sizeRefusal(name, file.size());
    if (!tooLarge.isEmpty()) {
        if (message)
            *message = tooLarge;
        return false;
    }
    SpsTextDecoder::Encoding encoding = SpsTextDecoder::Utf8;
    bool ascii = false;
    QByteArray text = SpsTextDecoder::decode(file.readAll(), &encoding, &ascii);
    spsUnifyLineEnds(text);
    m_text = text;
    m_ascii = ascii;
    m_decodedText.clear();
    m_decoded = false;
    m_fileName = name;
    return true;
}

void SpsTextFileReader::setFileText(const QString &text, const QString &fileName)
{
    m_text = text.toUtf8();
    spsUnifyLineEnds(m_text);
    m_ascii = spsIsAscii(reinterpret_cast<const uchar *>(m_text.constData()), m_text.size());
    m_decodedText.clear();
    m_decoded = false;
    m_fileName = fileName;
}

const QString &SpsTextFileReader::fileText() const
{
    if (!m_decoded) {
        m_decodedText = QString::fromUtf8(m_text);
        m_decoded = true;
    }
    return m_decodedText;
}

QStringView SpsTextFileReader::lineText(qint64 start, qint64 length, QString *buffer) const
{
    const auto *bytes = reinterpret_cast<const uchar *>(m_text.constData() + start);
    if (!m_ascii && !spsIsAscii(bytes, length)) {
        *buffer = QString::fromUtf8(reinterpret_cast<const char *>(bytes), length);
        return *buffer;
    }
    // ASCII widens in place, without the decoder and without a new allocation per line.
    return spsWidenAscii(bytes, length, buffer);
}

template <class Visit>
bool SpsTextFileReader::forEachTakenLine(Visit visit, int *unclosedQuoteLine) const
{
    const qint64 size = m_text.size();
    const bool quotes = m_charSeparated && !m_textQualifier.isNull();
    qint64 start = 0;
    for (int line = 0; start <= size; ++line) {
        qint64 end = m_text.indexOf('\n', start);
        if (end < 0)
            end = size;
        if (m_lastLine >= 0 && line > m_lastLine)
            return true;
        // A line of blanks holds no row: in an indexed file it would refuse the whole file.
        if ((m_firstLine < 0 || line >= m_firstLine) && !spsIsBlank(m_text.constData() + start, end - start)) {
            const int first = line;
            int fields = -1;
            if (quotes) {
                // A quoted field goes on over line ends until its quote closes.
                QuoteState state;
                scanQuotes(start, end, state);
                for (int joined = 0; state.quoted && end < size; ++joined) {
                    if (joined == kSpsMaximumQuotedLines) {
                        if (unclosedQuoteLine)
                            *unclosedQuoteLine = first;
                        return false;
                    }
                    const qint64 from = end;
                    end = m_text.indexOf('\n', end + 1);
                    if (end < 0)
                        end = size;
                    ++line;
                    scanQuotes(from, end, state);
                }
                // The file ends inside the quote, with a final line feed or without: the record
                // is cut short, not taken whole.
                if (state.quoted) {
                    if (unclosedQuoteLine)
                        *unclosedQuoteLine = first;
                    return false;
                }
                fields = line == first ? state.fields : -1;
            }
            if (!visit(start, end - start, first, fields))
                return false;
        }
        start = end + 1;
    }
    return true;
}

void SpsTextFileReader::scanQuotes(qint64 from, qint64 to, QuoteState &state) const
{
    const char qualifierByte = m_textQualifier.unicode() < 128 ? char(m_textQualifier.unicode()) : 0;
    // Without the qualifier in them the bytes leave an open quote open and open none: only the
    // quote matters once the line has been read.
    const auto *bytes = reinterpret_cast<const uchar *>(m_text.constData() + from);
    const qint64 length = to - from;
    const char16_t qualifier = m_textQualifier.unicode();
    const bool quick = qualifierByte && m_charSeparators.size() == 1 && *m_charSeparators.begin() < 128 &&
                       qualifier != u' ' && *m_charSeparators.begin() != u' ' && qualifier != *m_charSeparators.begin();
    // From a fresh state the quick scan also counts the fields, as countFields would.
    const bool counting = quick && !m_mergeSeparators && !state.started && !state.quoted;
    const uchar only = quick ? uchar(*m_charSeparators.begin()) : 0;
    if (qualifierByte && !std::memchr(bytes, qualifierByte, size_t(length))) {
        // Without qualifiers the fields end at every separator.
        if (counting)
            state.fields = spsCountByte(bytes, length, only) + (length > 0 && bytes[length - 1] != only ? 1 : 0);
        return;
    }
    // One ASCII separator and an ASCII qualifier (the usual setting): the bytes are read as they
    // stand even in UTF-8, whose other characters hold no ASCII byte. From a fresh state the
    // separators are counted eight bytes at a time up to each qualifier; one that opens a field
    // (only spaces since the last separator or the line's start) skips to its closing one, and
    // the separators between them end no field.
    if (counting) {
        const uchar quote = uchar(qualifier);
        int separators = 0;
        bool open = false;
        qsizetype i = 0;
        while (i < length) {
            const qsizetype q = spsFind(bytes, i, length, quote);
            separators += spsCountByte(bytes + i, q - i, only);
            if (q == length)
                break;
            qsizetype before = q;
            while (before > 0 && bytes[before - 1] == ' ')
                --before;
            if (before > 0 && bytes[before - 1] != only) {
                i = q + 1;
                continue;
            }
            const qsizetype close = spsClosingQuote(bytes, q + 1, length, quote);
            if (close == length) {
                open = true;
                break;
            }
            i = close + 1;
        }
        qsizetype last = length;
        while (last > 0 && bytes[last - 1] == ' ')
            --last;
        state.quoted = open;
        state.started = open || (last > 0 && bytes[last - 1] != only);
        state.fields = separators + (length > 0 && (open || bytes[length - 1] != only) ? 1 : 0);
        return;
    }
    // A quote carried over a line end: jumping to the next separator or closing qualifier.
    if (quick) {
        const uchar quote = uchar(qualifier);
        qsizetype i = 0;
        while (i < length) {
            if (state.quoted) {
                i = spsClosingQuote(bytes, i, length, quote);
                if (i == length)
                    break;
                state.quoted = false;
                ++i;
            } else if (state.started) {
                i = spsFind(bytes, i, length, only);
                if (i == length)
                    break;
                state.started = false;
                ++i;
            } else {
                const uchar c = bytes[i++];
                if (c != only && c != ' ') {
                    state.started = true;
                    state.quoted = c == quote;
                }
            }
        }
        return;
    }
    // ASCII is read as it stands, without widening.
    if (m_ascii || spsIsAscii(bytes, length)) {
        scanQuoteChars(bytes, length, state);
        return;
    }
    QString buffer;
    const QStringView text = lineText(from, length, &buffer);
    scanQuoteChars(text.utf16(), text.size(), state);
}

template <class Char>
void SpsTextFileReader::scanQuoteChars(const Char *text, qsizetype size, QuoteState &state) const
{
    const char16_t qualifier = m_textQualifier.unicode();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i];
        if (c < 128 ? bool((m_asciiSeparators[c >> 6] >> (c & 63)) & 1u) : m_charSeparators.count(c) != 0) {
            if (!state.quoted)
                state.started = false;
        } else if (state.started) {
            if (state.quoted && c == qualifier) {
                if (i + 1 < size && text[i + 1] == qualifier)
                    ++i;
                else
                    state.quoted = false;
            }
        } else if (c != u' ') {
            state.started = true;
            state.quoted = c == qualifier;
        }
    }
}

QString SpsTextFileReader::getSelectedText(int maxLines) const
{
    CALL_STACK_SCOPE("SpsTextFileReader::getSelectedText");
    QString text;
    int left = maxLines;
    forEachTakenLine([&](qint64 start, qint64 length, int, int) {
        text += QString::fromUtf8(m_text.constData() + start, length);
        text += QLatin1Char('\n');
        return !(maxLines > 0 && --left == 0);
    });
    return text;
}

void SpsTextFileReader::setSeparators(const std::set<char16_t> &separators)
{
    m_charSeparators = separators;
    m_asciiSeparators[0] = m_asciiSeparators[1] = 0;
    for (const char16_t c : m_charSeparators) {
        if (c < 128)
            m_asciiSeparators[c >> 6] |= quint64(1) << (c & 63);
    }
}

void SpsTextFileReader::addCharSeparator(QChar c)
{
    std::set<char16_t> separators = m_charSeparators;
    separators.insert(c.unicode());
    setSeparators(separators);
}

void SpsTextFileReader::clearCharSeparators()
{
    setSeparators({});
}

int SpsTextFileReader::splitLine(QStringView line, Fields &out) const
{
    if (m_charSeparated && !m_textQualifier.isNull())
        return splitAtSeparators(line, out);
    out.owned.clear();
    return splitPlain(line, out.views);
}

template <class Char, class Finish>
int SpsTextFileReader::walkSeparators(const Char *text, qsizetype size, Finish finish) const
{
    // A field is always one run of the line: a separator is skipped only while the field is
    // still empty, and one inside quotes belongs to the field.
    // The settings in locals: the loop runs over every character of the file, twice.
    const char16_t qualifier = m_textQualifier.unicode();
    const bool qualified = !m_textQualifier.isNull();
    const bool merge = m_mergeSeparators;
    const quint64 low = m_asciiSeparators[0];
    const quint64 high = m_asciiSeparators[1];
    const bool wide = !m_charSeparators.empty() && *m_charSeparators.rbegin() >= 128;
    const auto separator = [&](char16_t c) {
        if (c < 64)
            return bool((low >> c) & 1u);
        if (c < 128)
            return bool((high >> (c - 64)) & 1u);
        return wide && m_charSeparators.count(c) != 0;
    };
    int count = 0;
    qsizetype begin = 0;
    // One ASCII separator, nothing merged or quoted (the usual file): a plain comparison.
    if (!qualified && !merge && m_charSeparators.size() == 1 && *m_charSeparators.begin() < 128) {
        const Char only = Char(*m_charSeparators.begin());
        for (qsizetype i = spsFind(text, 0, size, only); i < size; i = spsFind(text, begin, size, only)) {
            finish(begin, i);
            ++count;
            begin = i + 1;
        }
        if (begin < size) {
            finish(begin, size);
            ++count;
        }
        return count;
    }
    // One ASCII separator and a qualifier, nothing merged (the wizard's usual setting): the same
    // reading, jumping to the next separator or closing qualifier instead of testing each
    // character against both.
    if (qualified && !merge && m_charSeparators.size() == 1 && *m_charSeparators.begin() < 128 && qualifier < 128 &&
        qualifier != u' ' && *m_charSeparators.begin() != u' ' && qualifier != *m_charSeparators.begin()) {
        const Char only = Char(*m_charSeparators.begin());
        const Char quote = Char(qualifier);
        qsizetype i = 0;
        while (i < size) {
            // A field not yet started: blanks, then a separator, a qualifier or its first character.
            while (i < size && text[i] == Char(' '))
                ++i;
            if (i == size)
                break;
            if (text[i] == only) {
                finish(begin, i);
                ++count;
                begin = ++i;
                continue;
            }
            if (text[i] == quote) {
                i = spsClosingQuote(text, i + 1, size, quote);
                if (i == size)
                    break;
            }
            i = spsFind(text, i + 1, size, only);
            if (i == size)
                break;
            finish(begin, i);
            ++count;
            begin = ++i;
        }
        if (begin < size) {
            finish(begin, size);
            ++count;
        }
        return count;
    }
    bool started = false;
    bool quoted = false;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i];
        if (separator(c)) {
            if (i == begin && merge) {
                begin = i + 1;
                continue;
            }
            if (quoted)
                continue;
            finish(begin, i);
            ++count;
            begin = i + 1;
            started = false;
            quoted = false;
        } else if (!qualified) {
            continue;
        } else if (started) {
            if (quoted && c == qualifier) {
                if (i + 1 < size && text[i + 1] == qualifier)
                    ++i;
                else
                    quoted = false;
            }
        } else if (c != u' ') {
            started = true;
            quoted = c == qualifier;
        }
    }
    if (begin < size) {
        finish(begin, size);
        ++count;
    }
    return count;
}

int SpsTextFileReader::splitAtSeparators(QStringView line, Fields &out) const
{
    out.views.clear();
    out.owned.clear();
    const QChar qualifier = m_textQualifier;
    return walkSeparators(line.utf16(), line.size(), [&](qsizetype begin, qsizetype end) {
        QStringView field = line.mid(begin, end - begin).trimmed();
        if (!qualifier.isNull() && field.size() >= 2 && field.front() == qualifier && field.back() == qualifier) {
            field = field.mid(1, field.size() - 2);
            const QString doubled(2, qualifier);
            if (field.contains(doubled)) {
                QString unquoted = field.toString();
                unquoted.replace(doubled, QString(qualifier));
                out.owned.push_back(unquoted.trimmed());
                field = out.owned.back();
            } else {
                field = field.trimmed();
            }
        }
        out.views.push_back(field);
    });
}

template <class Char>
int SpsTextFileReader::countFields(const Char *text, qsizetype size) const
{
    // One ASCII separator, nothing merged or quoted: the separators counted eight bytes at a
    // time, and a field after the last one.
    if constexpr (sizeof(Char) == 1) {
        if (m_charSeparated && m_textQualifier.isNull() && !m_mergeSeparators && m_charSeparators.size() == 1 &&
            *m_charSeparators.begin() < 128) {
            const uchar only = uchar(*m_charSeparators.begin());
            return spsCountByte(text, size, only) + (size > 0 && text[size - 1] != only ? 1 : 0);
        }
        // A few ASCII separators, nothing merged, no qualifier in the line (the preview after a
        // second separator is ticked): each counted eight bytes at a time. UTF-8 holds no ASCII
        // byte inside another character.
        const bool qualifierInLine =
            !m_textQualifier.isNull() &&
            (m_textQualifier.unicode() >= 128 || std::memchr(text, m_textQualifier.unicode(), size_t(size)));
        if (m_charSeparated && !m_mergeSeparators && !qualifierInLine && m_charSeparators.size() <= 4 &&
            !m_charSeparators.empty() && *m_charSeparators.rbegin() < 128) {
            int count = 0;
            for (const char16_t c : m_charSeparators)
                count += spsCountByte(text, size, uchar(c));
            const uchar last = size > 0 ? text[size - 1] : 0;
            const bool endsOnSeparator = last < 128 && ((m_asciiSeparators[last >> 6] >> (last & 63)) & 1u);
            return count + (size > 0 && !endsOnSeparator ? 1 : 0);
        }
    }
    if (m_charSeparated)
        return walkSeparators(text, size, [](qsizetype, qsizetype) SPS_ALWAYS_INLINE {});
    int count = 0;
    for (const int position : m_columnBreaks) {
        if (position >= size)
            break;
        if (position >= 0)
            ++count;
    }
    return size == 0 ? count : count + 1;
}

template <class View>
int SpsTextFileReader::splitPlain(View line, std::vector<View> &out) const
{
    // The vector only grows, and is cut to the count once: a push per field costs a call.
    size_t count = 0;
    const auto add = [&](View field) SPS_ALWAYS_INLINE {
        if (count == out.size())
            out.resize(count + 16);
        out[count++] = spsTrimmed(field);
    };
    if (m_charSeparated) {
        walkSeparators(spsChars(line), line.size(),
                       [&](qsizetype begin, qsizetype end) SPS_ALWAYS_INLINE { add(View(line.data() + begin, end - begin)); });
    } else {
        qsizetype from = 0;
        for (const int position : m_columnBreaks) {
            if (position < 0)
                continue;
            if (position >= line.size())
                break;
            add(line.mid(from, position - from));
            from = position;
        }
        if (from < line.size())
            add(line.mid(from));
    }
    out.resize(count);
    return int(count);
}

QString SpsTextFileReader::unitBetweenDelimiters(const QString &text, qsizetype *open, qsizetype *close) const
{
    *open = text.lastIndexOf(m_unitOpen);
    *close = text.lastIndexOf(m_unitClose);
    if (*open < 0 || *close < 0 || *open >= *close)
        return QString();
    return text.mid(*open + 1, *close - *open - 1).trimmed();
}

bool SpsTextFileReader::readFile(SpsProgressSink *progress, QString *message)
{
    CALL_STACK_SCOPE("SpsTextFileReader::readFile");
    m_rows.clear();
    m_fieldMetadata.clear();
    QVector<LineSpan> rows;
    int maxFields = 0;
    bool tooWide = false;
    bool stopped = false;
    int counted = 0;
    const qint64 total = m_text.size();
    QString buffer;
    int unclosedQuote = -1;
    forEachTakenLine([&](qint64 start, qint64 length, int line, int fields) {
        const auto *bytes = reinterpret_cast<const uchar *>(m_text.constData() + start);
        int n = fields;
        if (n >= 0) {
            // Counted by the quote scan.
        } else if (m_ascii || spsIsAscii(bytes, length)) {
            n = countFields(bytes, length);
        } else {
            const QStringView text = lineText(start, length, &buffer);
            n = countFields(text.utf16(), text.size());
        }
        maxFields = std::max(maxFields, n);
        if (maxFields > kMaximumColumns) {
            tooWide = true;
            return false;
        }
        rows.append(LineSpan{start, length, line});
        if (progress && ++counted % kSpsProgressRows == 0 && !progress->progress(start, total)) {
            stopped = true;
            return false;
        }
        return true;
    }, &unclosedQuote);
    if (unclosedQuote >= 0) {
        if (message)
            *message = tr("O texto entre aspas aberto na linha %1 do arquivo \"%2\" não foi fechado em até %3 "
                          "linhas.")
                           .arg(unclosedQuote + 1)
                           .arg(m_fileName)
                           .arg(kSpsMaximumQuotedLines);
        return false;
    }
    if (tooWide) {
        if (message)
            *message = tr("O arquivo \"%1\" tem mais de %2 colunas e não pode ser lido.")
                           .arg(m_fileName)
                           .arg(kMaximumColumns);
        return false;
    }
    if (stopped)
        return false;
    if (rows.isEmpty())
        return true;
    // Moved, not shared: removing the names line would copy every span.
    m_rows = std::move(rows);
    QStringList names;
    QStringList units;
    bool haveUnits = false;
    if (m_namesInFirstLine) {
        names = row(0);
        m_rows.removeFirst();
        if (m_unitLocation == 2 && !m_rows.isEmpty()) {
            units = row(0);
            haveUnits = true;
            m_rows.removeFirst();
        }
    }
    const bool delimiters = !m_unitOpen.isNull() && !m_unitClose.isNull();
    m_fieldMetadata.reserve(maxFields);
    for (int j = 0; j < maxFields; ++j) {
        QString name;
        QString unit;
        if (m_namesInFirstLine && j < names.size() && !names.at(j).isEmpty()) {
            name = names.at(j);
            if (m_unitLocation == 1 && delimiters) {
                qsizetype open = -1;
                qsizetype close = -1;
                unit = unitBetweenDelimiters(name, &open, &close);
                if (open >= 0 && close > open)
                    name = (name.left(open) + name.mid(close + 1)).trimmed();
            } else if (m_unitLocation == 2 && haveUnits && j < units.size()) {
                const QString field = units.at(j).trimmed();
                if (delimiters) {
                    qsizetype open = -1;
                    qsizetype close = -1;
                    unit = unitBetweenDelimiters(field, &open, &close);
                } else {
                    unit = field;
                }
            }
        } else {
            name = tr("coluna_%1").arg(j);
        }
        m_fieldMetadata.append(SpsFieldMetadata(name, false, false, SpsFieldText, unit, QString()));
    }
    return true;
}

QList<QChar> SpsTextFileReader::charSeparators() const
{
    QList<QChar> list;
    for (const char16_t c : m_charSeparators)
        list.append(QChar(c));
    return list;
}

void SpsTextFileReader::resetCharSeparation()
{
    setSeparators({});
    m_mergeSeparators = false;
    m_textQualifier = QChar();
}

void SpsTextFileReader::suggestCharSeparators()
{
    CALL_STACK_SCOPE("SpsTextFileReader::suggestCharSeparators");
    resetCharSeparation();
    constexpr int kSampleRecords = 3;
    int lines = 0;
    forEachTakenLine([&](qint64, qint64, int, int) { return ++lines < kSampleRecords; });
    if (lines < kSampleRecords)
        return;
    struct Try
    {
        char16_t separator;
        bool merge;
    };
    const Try tries[] = {{u';', false}, {u' ', true}, {u'\t', true}, {u',', false}};
    // Each try samples whole records as it would read them: a quoted field may run on over a line
    // end, and where a quote opens depends on the separator.
    const bool separated = m_charSeparated;
    m_charSeparated = true;
    Fields fields;
    QString buffer;
    bool success = false;
    for (const Try &t : tries) {
        setSeparators({t.separator});
        m_mergeSeparators = t.merge;
        m_textQualifier = QLatin1Char('"');
        success = true;
        int count = -1;
        int records = 0;
        int unclosed = -1;
        forEachTakenLine([&](qint64 start, qint64 length, int, int) {
            ++records;
            const QStringView record = lineText(start, length, &buffer);
            const int n = record.contains(QChar(t.separator)) ? splitAtSeparators(record, fields) : -1;
            success = n >= 0 && (count < 0 || n == count);
            count = n;
            return success && records < kSampleRecords;
        }, &unclosed);
        // A quote that never closes ends the sample: the reading says so once the separator is set.
        if (success && (records == kSampleRecords || (unclosed >= 0 && records > 0)))
            break;
        success = false;
    }
    m_charSeparated = separated;
    if (!success)
        resetCharSeparation();
}

void SpsTextFileReader::setUnitDelimiters(QChar open, QChar close)
{
    m_unitOpen = open;
    m_unitClose = close;
}

void SpsTextFileReader::setNumberSeparators(QChar decimal, QChar thousands)
{
    m_decimalSeparator = decimal;
    m_thousandsSeparator = thousands;
}

void SpsTextFileReader::numberSeparators(QChar *decimal, QChar *thousands) const
{
    if (decimal)
        *decimal = m_decimalSeparator;
    if (thousands)
        *thousands = m_thousandsSeparator;
}

void SpsTextFileReader::setIndexNames(const QSet<QString> &names)
{
    for (const QString &name : names)
        m_indexNames.insert(name.toLower().trimmed());
}

void SpsTextFileReader::setRowRemoved(int row, bool removed)
{
    if (removed)
        m_removedRows.insert(row);
    else
        m_removedRows.remove(row);
}

QStringList SpsTextFileReader::row(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return QStringList();
    Fields fields;
    QString buffer;
    const LineSpan &span = m_rows.at(row);
    const int n = splitLine(lineText(span.start, span.length, &buffer), fields);
    QStringList list;
    list.reserve(n);
    for (int i = 0; i < n; ++i)
        list.append(fields.at(i).toString());
    return list;
}

QVector<QStringList> SpsTextFileReader::rows() const
{
    QVector<QStringList> all;
    all.reserve(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r)
        all.append(row(r));
    return all;
}

bool SpsTextFileReader::fieldMetadataAt(int index, SpsFieldMetadata *record) const
{
    if (index < 0 || index >= m_fieldMetadata.size())
        return false;
    if (record)
        *record = m_fieldMetadata.at(index);
    return true;
}

void SpsTextFileReader::setFieldMetadata(int index, const SpsFieldMetadata &record)
{
    if (index >= 0 && index < m_fieldMetadata.size())
        m_fieldMetadata[index] = record;
}

void SpsTextFileReader::setFieldName(int index, const QString &name)
{
    if (index >= 0 && index < m_fieldMetadata.size())
        m_fieldMetadata[index].name = name;
}

void SpsTextFileReader::setFieldUnit(int index, const QString &unit)
{
    if (index >= 0 && index < m_fieldMetadata.size())
        m_fieldMetadata[index].unit = unit;
}

void SpsTextFileReader::setFieldDateTimeMask(int index, const QString &mask)
{
    if (index >= 0 && index < m_fieldMetadata.size())
        m_fieldMetadata[index].dateTimeMask = mask;
}

void SpsTextFileReader::setFieldType(int index, int type)
{
    if (index >= 0 && index < m_fieldMetadata.size())
        m_fieldMetadata[index].type = type;
}

void SpsTextFileReader::setFieldIgnored(int index, bool ignored)
{
    if (index >= 0 && index < m_fieldMetadata.size())
        m_fieldMetadata[index].ignored = ignored;
}

void SpsTextFileReader::setFieldIndex(int index, bool isIndex)
{
    if (index >= 0 && index < m_fieldMetadata.size())
        m_fieldMetadata[index].isIndex = isIndex;
}

bool SpsTextFileReader::isFieldIgnored(int index) const
{
    return index < 0 || index >= m_fieldMetadata.size() || m_fieldMetadata.at(index).ignored;
}

void SpsTextFileReader::suggestColumnType()
{
    CALL_STACK_SCOPE("SpsTextFileReader::suggestColumnType");
    const int columns = int(m_fieldMetadata.size());
    if (m_rows.isEmpty() || columns == 0)
        return;
    // One pass takes the first non-empty field of every column.
    QVector<QString> samples(columns);
    int missing = columns;
    Fields fields;
    QString buffer;
    for (const LineSpan &span : m_rows) {
        const int n = std::min(columns, splitLine(lineText(span.start, span.length, &buffer), fields));
        for (int i = 0; i < n; ++i) {
            if (samples.at(i).isNull() && !fields.at(i).isEmpty()) {
                samples[i] = fields.at(i).toString();
                --missing;
            }
        }
        if (missing == 0)
            break;
    }
    const QChar pairs[2][2] = {{QLatin1Char('.'), QLatin1Char(',')}, {QLatin1Char(','), QLatin1Char('.')}};
    bool separatorsFound = false;
    for (int i = 0; i < columns; ++i) {
        const QString &sample = samples.at(i);
        if (sample.isNull())
            continue;
        bool ok = false;
        if (separatorsFound) {
            Sps::textToNumber(sample, m_decimalSeparator, m_thousandsSeparator, &ok);
        } else {
            for (const auto &pair : pairs) {
                Sps::textToNumber(sample, pair[0], pair[1], &ok);
                if (!ok)
                    continue;
                if (sample.contains(pair[0]) || sample.contains(pair[1])) {
                    m_decimalSeparator = pair[0];
                    m_thousandsSeparator = pair[1];
                    separatorsFound = true;
                }
                break;
            }
        }
        if (ok) {
            m_fieldMetadata[i].type = SpsFieldNumber;
            continue;
        }
        for (const char *mask : kSpsDateTimeMasks) {
            const QString m = QString::fromLatin1(mask);
            if (Sps::readDateTime(sample, m).isValid()) {
                m_fieldMetadata[i].type = SpsFieldDateTime;
                m_fieldMetadata[i].dateTimeMask = m;
                break;
            }
        }
    }
}

void SpsTextFileReader::suggestIndex()
{
    CALL_STACK_SCOPE("SpsTextFileReader::suggestIndex");
    bool searching = true;
    int found = 0;
    for (SpsFieldMetadata &field : m_fieldMetadata) {
        if (searching && field.type == SpsFieldNumber && m_indexNames.contains(field.name.toLower())) {
            field.isIndex = true;
            ++found;
            if (found >= (m_indexSeparator.isNull() ? 2 : 1))
                searching = false;
        } else {
            field.isIndex = false;
        }
    }
}

bool SpsTextFileReader::validateFieldMetadata(QString *error, QString *warning) const
{
    CALL_STACK_SCOPE("SpsTextFileReader::validateFieldMetadata");
    int indexes = 0;
    for (const SpsFieldMetadata &field : m_fieldMetadata) {
        if (field.ignored)
            continue;
        if (field.name.trimmed().isEmpty()) {
            if (error)
                *error = tr("Defina um nome para todas colunas antes de iniciar a importação.");
            return false;
        }
        if (field.isIndex && field.type != SpsFieldNumber) {
            if (error)
                *error = tr("As colunas que representam índices devem possuir tipo numérico.");
            return false;
        }
        if (field.isIndex)
            ++indexes;
    }
    if (indexes > 2) {
        if (error)
            *error = tr("No máximo 2 colunas podem representar o índice.");
        return false;
    }
    if (indexes == 2 && !m_indexSeparator.isNull()) {
        if (error)
            *error = tr("Foi selecionado um carácter separador de índices.\nNeste caso, no máximo 1 coluna pode "
                        "representar o índice.");
        return false;
    }
    if (indexes == 0 && warning)
        *warning = tr("Nenhuma coluna foi selecionada para representar o índice.");
    return true;
}

namespace {

// The texts converted lately, by a hash of their characters: a text met again (a zone's or a
// lithology's name, row after row) is a copy of the earlier one, sharing its characters, instead
// of one more allocation per cell. Only equal texts are shared, so the values are the same; a
// text that comes once costs the hash. One table for every column, of fixed size (4096 texts).
class SpsRecentTexts
{
public:
    template <class Char>
    QString take(const Char *text, qsizetype size)
    {
        quint64 h = quint64(size);
        for (qsizetype i = 0; i < size; ++i)
            h = (h ^ quint64(text[i])) * 0x100000001B3ull;
        // Two places for each hash, the one found or made last first: texts that share a hash
        // and alternate do not push each other out.
        QString *pair = &m_slots[size_t((h ^ (h >> 29)) & (kSlots / 2 - 1)) * 2];
        if (same(pair[0], text, size))
            return pair[0];
        if (same(pair[1], text, size)) {
            pair[0].swap(pair[1]);
            return pair[0];
        }
        pair[1] = std::move(pair[0]);
        pair[0] = make(text, size);
        return pair[0];
    }

private:
    static constexpr size_t kSlots = 4096;
    template <class Char>
    static bool same(const QString &slot, const Char *text, qsizetype size)
    {
        if (slot.size() != size)
            return false;
        const auto *chars = reinterpret_cast<const char16_t *>(slot.utf16());
        for (qsizetype i = 0; i < size; ++i) {
            if (chars[i] != char16_t(text[i]))
                return false;
        }
        return true;
    }
    static QString make(const uchar *text, qsizetype size)
    {
        return QString::fromLatin1(reinterpret_cast<const char *>(text), size);
    }
    static QString make(const char16_t *text, qsizetype size) { return QString(reinterpret_cast<const QChar *>(text), size); }
    std::vector<QString> m_slots = std::vector<QString>(kSlots);
};

// One column under conversion, with its counters and their first examples.
struct SpsColumnWork
{
    int column = 0;
    SpsConvertedField field;
    int badNumbers = 0;
    QString badNumberExample;
    int badDates = 0;
    QString badDateExample;
    int oneNumber = 0;
    QString oneNumberExample;
    int moreThanTwo = 0;
    QString moreThanTwoExample;
    // Each bad cell's converted row and file row, by kind: the messages count the rows imported.
    std::vector<std::pair<int, int>> badCells[4];
    // The numbers of a column that is no index, written in place (an append per field costs a
    // call in the loop over every field) and handed to the field at the end.
    QVector<double> numbers;
    double *out = nullptr;
    qsizetype count = 0;
    void appendNumber(double v) { out[count++] = v; }
};

} // namespace

SpsConvertedContent SpsTextFileReader::convertContentFields(SpsProgressSink *progress) const
{
    CALL_STACK_SCOPE("SpsTextFileReader::convertContentFields");
    SpsConvertedContent result(m_fileName);
    const bool intervals = !m_indexSeparator.isNull();
    if (intervals)
        result.setIntervalIndex(true);
    const QString separator = spsSeparatorText(m_indexSeparator);
    auto intervalError = [&](const QString &column, int row, const QString &value) {
        return tr("É esperado um intervalo numérico na coluna de índices \"%1\", com o separador \"%2\".\nErro: "
                  "linha \"%3\", valor \"%4\". Impossível prosseguir com a importação do arquivo \"")
                   .arg(column, separator, QString::number(row), value) +
               m_fileName + QStringLiteral("\".");
    };

    std::vector<SpsColumnWork> work;
    const qsizetype converted = m_rows.size() - m_removedRows.size();
    for (int c = 0; c < m_fieldMetadata.size(); ++c) {
        if (m_fieldMetadata.at(c).ignored)
            continue;
        SpsFieldMetadata copy = m_fieldMetadata.at(c);
        if (copy.isIndex)
            copy.type = SpsFieldNumber;
        SpsColumnWork w;
        w.column = c;
        w.field = SpsConvertedField(copy);
        if (!copy.isIndex && copy.type == SpsFieldNumber) {
            w.numbers.resize(std::max<qsizetype>(0, converted));
            w.out = w.numbers.data();
        } else {
            w.field.reserve(std::max<qsizetype>(0, converted));
        }
        work.push_back(std::move(w));
    }

    // Row by row, each row split once; a fatal error in a column leaves the later columns out,
    // as converting column after column would have met it first.
    size_t active = work.size();
    QString fatal;
    Fields fields;
    QString buffer;
    // Lines all ASCII and without a text qualifier are split and read as bytes; their index and
    // date fields are widened one at a time.
    const bool plainBytes = !m_charSeparated || m_textQualifier.isNull();
    // With an ASCII qualifier, too: the fields lose their qualifiers as the split of the decoded
    // line takes them off.
    const bool quotedBytes = !plainBytes && m_textQualifier.unicode() < 128;
    const char qualifierByte = char(m_textQualifier.unicode());
    // The usual number settings: the fields, already trimmed, go straight to the conversion.
    const bool pointOnly = m_decimalSeparator == QLatin1Char('.') &&
                           (m_thousandsSeparator.isNull() || m_thousandsSeparator == m_decimalSeparator);
    std::vector<QLatin1StringView> byteFields;
    // One ASCII separator, nothing merged, a separator and qualifier no number holds: the fields
    // of the number columns read as the line is split, when they hold a plain decimal.
    const char16_t onlySeparator = m_charSeparators.size() == 1 ? *m_charSeparators.begin() : 0;
    const char16_t decimal = m_decimalSeparator.unicode();
    const bool reading = m_charSeparated && !m_mergeSeparators && onlySeparator > 0 && onlySeparator < 128 &&
                         decimal > 0 && decimal < 128 && !spsNumberOrBlank(onlySeparator, decimal) &&
                         (plainBytes || (quotedBytes && !spsNumberOrBlank(m_textQualifier.unicode(), decimal) &&
                                         m_textQualifier.unicode() != onlySeparator)) &&
                         (m_thousandsSeparator.isNull() || m_thousandsSeparator == m_decimalSeparator ||
                          !spsNumberOrBlank(m_thousandsSeparator.unicode(), decimal));
    std::vector<char> numberColumns(size_t(m_fieldMetadata.size()), 0);
    for (const SpsColumnWork &w : work)
        numberColumns[size_t(w.column)] = reading && (w.field.isIndex ? !intervals : w.field.type == SpsFieldNumber);
    std::vector<char> readFields;
    std::vector<double> readNumbers;
    QString fieldBuffer;
    SpsRecentTexts recentTexts;
    QVector<int> convertedLines;
    convertedLines.reserve(converted);
    for (int r = 0; r < m_rows.size() && active > 0; ++r) {
        if (progress && r % kSpsProgressRows == kSpsProgressRows - 1 && !progress->progress(r, m_rows.size())) {
            SpsConvertedContent stopped(m_fileName);
            stopped.setStatus(SpsConvertedContent::Error, tr("Importação interrompida pelo usuário."));
            return stopped;
        }
        if (m_removedRows.contains(r))
            continue;
        const LineSpan &span = m_rows.at(r);
        const auto *bytes = reinterpret_cast<const uchar *>(m_text.constData() + span.start);
        bool asBytes = (plainBytes || quotedBytes) && (m_ascii || spsIsAscii(bytes, span.length));
        int n = 0;
        if (asBytes && reading) {
            n = spsSplitAsciiReading(m_text.constData() + span.start, span.length, uchar(onlySeparator),
                                     quotedBytes ? qualifierByte : char(0), char(decimal), numberColumns.data(),
                                     qsizetype(numberColumns.size()), byteFields, readFields, readNumbers);
            asBytes = n >= 0;
        } else if (asBytes) {
            n = splitPlain(QLatin1StringView(m_text.constData() + span.start, span.length), byteFields);
            for (int i = 0; quotedBytes && asBytes && i < n; ++i)
                asBytes = spsUnquoteAscii(byteFields[size_t(i)], qualifierByte);
        }
        if (!asBytes)
            n = splitLine(lineText(span.start, span.length, &buffer), fields);
        // Messages name the file line, which the user can find in the file.
        const int shown = span.line + 1;
        convertedLines.append(span.line + 1);
        for (size_t k = 0; k < active; ++k) {
            SpsColumnWork &w = work[k];
            SpsConvertedField &field = w.field;
            QStringView f;
            if (asBytes) {
                const QLatin1StringView b = w.column < n ? byteFields[size_t(w.column)] : QLatin1StringView();
                // Read by the split already.
                const bool read = reading && w.column < n && readFields[size_t(w.column)];
                if (!field.isIndex && field.type == SpsFieldNumber) {
                    if (read) {
                        w.appendNumber(readNumbers[size_t(w.column)]);
                        continue;
                    }
                    bool ok = false;
                    const double v = b.isEmpty() ? 0 : pointOnly ? Sps::trimmedPointNumber(b.data(), b.data() + b.size(), &ok)
                                                     : Sps::asciiToNumber(b, m_decimalSeparator, m_thousandsSeparator, &ok);
                    w.appendNumber(ok ? v : m_numberNullValue);
                    if (!b.isEmpty() && !ok)
                        w.badCells[0].emplace_back(int(convertedLines.size()) - 1, r);
                    if (!b.isEmpty() && !ok && w.badNumbers++ == 0)
                        w.badNumberExample = tr("linha \"%1\", valor \"%2\"").arg(QString::number(shown), b);
                    continue;
                }
                if (!field.isIndex && field.type != SpsFieldDateTime) {
                    if (b.isEmpty())
                        field.appendText(m_textNullValue);
                    else
                        field.appendText(recentTexts.take(spsChars(b), b.size()));
                    continue;
                }
                // A single-number index read as the numbers are; what it refuses goes on to the
                // message below.
                if (field.isIndex && !intervals && !b.isEmpty()) {
                    if (read) {
                        field.appendInterval(readNumbers[size_t(w.column)], readNumbers[size_t(w.column)]);
                        continue;
                    }
                    bool ok = false;
                    const double v = pointOnly ? Sps::trimmedPointNumber(b.data(), b.data() + b.size(), &ok)
                                               : Sps::asciiToNumber(b, m_decimalSeparator, m_thousandsSeparator, &ok);
                    if (ok) {
                        field.appendInterval(v, v);
                        continue;
                    }
                }
                f = spsWidenAscii(spsChars(b), b.size(), &fieldBuffer);
            } else {
                f = w.column < n ? fields.at(w.column) : QStringView();
            }
            if (field.isIndex) {
                QString error;
                if (f.isEmpty()) {
                    error = tr("Foi encontrado campo vazio na coluna de índices \"%1\", linha \"%2\".\nImpossível "
                               "prosseguir com a importação do arquivo \"%3\".")
                                .arg(field.name, QString::number(shown), m_fileName);
                } else if (!intervals) {
                    bool ok = false;
                    const double v = Sps::textToNumber(f, m_decimalSeparator, m_thousandsSeparator, &ok);
                    if (ok)
                        field.appendInterval(v, v);
                    else if (spsIsNaN(f))
                        field.appendInterval(qQNaN(), qQNaN()); // a row without a depth, left out below
                    else
                        error = tr("Não foi encontrado dado numérico na coluna de índices \"%1\", linha \"%2\".\n"
                                   "Valor: \"%3\". Impossível prosseguir com a importação do arquivo \"%4\".")
                                    .arg(field.name, QString::number(shown), f, m_fileName);
                } else {
                    QStringView parts[3];
                    const int count = spsSplitInterval(f, m_indexSeparator, parts);
                    auto example = [&] {
                        return tr("linha \"%1\", valor \"%2\", separador '%3'").arg(QString::number(shown), f,
                                                                                     separator);
                    };
                    if (count == 1)
                        w.badCells[2].emplace_back(int(convertedLines.size()) - 1, r);
                    if (count > 2)
                        w.badCells[3].emplace_back(int(convertedLines.size()) - 1, r);
                    if (count == 1 && w.oneNumber++ == 0)
                        w.oneNumberExample = example();
                    if (count > 2 && w.moreThanTwo++ == 0)
                        w.moreThanTwoExample = example();
                    bool okA = false;
                    bool okB = false;
                    const double a =
                        count > 0 ? Sps::textToNumber(parts[0], m_decimalSeparator, m_thousandsSeparator, &okA) : 0;
                    double b = a;
                    okB = okA;
                    if (count >= 2)
                        b = Sps::textToNumber(parts[1], m_decimalSeparator, m_thousandsSeparator, &okB);
                    const double start = okA ? a : spsIsNaN(parts[0]) ? qQNaN() : a;
                    const double end = count < 2 ? start : okB ? b : spsIsNaN(parts[1]) ? qQNaN() : b;
                    okA = okA || std::isnan(start);
                    okB = count < 2 ? okA : okB || std::isnan(end);
                    if (count > 0 && okA && okB)
                        field.appendInterval(start, end);
                    else
                        error = intervalError(field.name, shown, f.toString());
                }
                if (!error.isEmpty()) {
                    fatal = error;
                    active = k;
                    break;
                }
            } else if (field.type == SpsFieldNumber) {
                if (f.isEmpty()) {
                    w.appendNumber(m_numberNullValue);
                } else {
                    bool ok = false;
                    const double v = Sps::textToNumber(f, m_decimalSeparator, m_thousandsSeparator, &ok);
                    w.appendNumber(ok ? v : m_numberNullValue);
                    if (!ok)
                        w.badCells[0].emplace_back(int(convertedLines.size()) - 1, r);
                    if (!ok && w.badNumbers++ == 0)
                        w.badNumberExample = tr("linha \"%1\", valor \"%2\"").arg(QString::number(shown), f);
                }
            } else if (field.type == SpsFieldDateTime) {
                if (f.isEmpty()) {
                    field.appendDateTime(QDateTime());
                } else {
                    const QDateTime value = Sps::readDateTime(f.toString(), field.dateTimeMask);
                    field.appendDateTime(value);
                    if (!value.isValid())
                        w.badCells[1].emplace_back(int(convertedLines.size()) - 1, r);
                    if (!value.isValid() && w.badDates++ == 0)
                        w.badDateExample = tr("linha \"%1\", valor \"%2\", utilizando a máscara \"%3\"")
                                               .arg(QString::number(shown), f, field.dateTimeMask);
                }
            } else {
                field.appendText(f.isEmpty() ? m_textNullValue : recentTexts.take(spsChars(f), f.size()));
            }
        }
    }
    if (!fatal.isNull()) {
        result.setStatus(SpsConvertedContent::Error, fatal);
        return result;
    }

    for (SpsColumnWork &w : work) {
        if (w.out) {
            w.numbers.resize(w.count);
            w.field.setNumberValues(std::move(w.numbers));
        }
        if (!result.addField(w.field))
            return result;
    }
    // The rows left out for their depth are told, not warned of: the file stays ready to import.
    QString told;
    std::vector<char> leftOut;
    result.dropRowsWithoutDepth(m_numberNullValue, &told, &convertedLines, &leftOut);
    // What could not be converted is told of the rows imported only: counted again where rows
    // were left out, the example taken again from its line when its row was one of them.
    Fields lineFields;
    auto recount = [&](SpsColumnWork &w, int kind, int *count, QString *example) {
        std::vector<std::pair<int, int>> &cells = w.badCells[kind];
        const auto out = [&leftOut](const std::pair<int, int> &cell) {
            return size_t(cell.first) < leftOut.size() && leftOut[size_t(cell.first)];
        };
        const bool firstKept = cells.empty() || !out(cells.front());
        cells.erase(std::remove_if(cells.begin(), cells.end(), out), cells.end());
        *count = int(cells.size());
        if (firstKept || cells.empty())
            return;
        const LineSpan &span = m_rows.at(cells.front().second);
        const int n = splitLine(lineText(span.start, span.length, &buffer), lineFields);
        const QString f = w.column < n ? lineFields.at(w.column).toString() : QString();
        const QString line = QString::number(span.line + 1);
        *example = kind == 0   ? tr("linha \"%1\", valor \"%2\"").arg(line, f)
                   : kind == 1 ? tr("linha \"%1\", valor \"%2\", utilizando a máscara \"%3\"")
                                     .arg(line, f, w.field.dateTimeMask)
                               : tr("linha \"%1\", valor \"%2\", separador '%3'").arg(line, f, separator);
    };
    QString warnings;
    for (SpsColumnWork &w : work) {
        if (!leftOut.empty()) {
            recount(w, 0, &w.badNumbers, &w.badNumberExample);
            recount(w, 1, &w.badDates, &w.badDateExample);
            recount(w, 2, &w.oneNumber, &w.oneNumberExample);
            recount(w, 3, &w.moreThanTwo, &w.moreThanTwoExample);
        }
        const QString &name = w.field.name;
        if (w.badNumbers > 0)
            warnings += tr("Não foi possível converter para dado numérico \"%1\" valor(es) encontrado(s) na coluna "
                           "\"%2\",\nutilizando o separador decimal \"%3\" e o separador de milhar \"%4\".\nExemplo: "
                           "%5.\nO valor nulo numérico foi usado neste(s) caso(s).\n\n")
                            .arg(QString::number(w.badNumbers), name, spsSeparatorText(m_decimalSeparator),
                                 spsSeparatorText(m_thousandsSeparator), w.badNumberExample);
        if (w.badDates > 0)
            warnings += tr("Não foi possível converter para data/hora \"%1\" valor(es) encontrado(s) na coluna "
                           "\"%2\".\nExemplo: %3.\nUma data/hora inválida foi usada neste(s) caso(s).\n\n")
                            .arg(QString::number(w.badDates), name, w.badDateExample);
        if (w.oneNumber > 0)
            warnings += tr("Apenas um número foi encontrado em \"%1\" campo(s) da coluna de índices \"%2\", quando "
                           "dois eram esperados.\nExemplo: %3.\n\n")
                            .arg(QString::number(w.oneNumber), name, w.oneNumberExample);
        if (w.moreThanTwo > 0)
            warnings += tr("Mais de dois valores foram encontrados em \"%1\" campo(s) da coluna de índices \"%2\", "
                           "quando eram esperados apenas dois números.\nExemplo: %3.\n\n")
                            .arg(QString::number(w.moreThanTwo), name, w.moreThanTwoExample);
    }
    QString indexNotes;
    if (!result.checkIndex(m_swapIntervalEnds, &indexNotes, &convertedLines))
        return result;
    if (!warnings.isEmpty() || !indexNotes.isEmpty())
        result.setStatus(SpsConvertedContent::Warnings, warnings + told + indexNotes);
    else if (!told.isEmpty())
        result.setStatus(SpsConvertedContent::Ok, told);
    bool anyValues = false;
    for (const SpsConvertedField &field : result.fields())
        anyValues = anyValues || !field.textValues().isEmpty() || !field.numberValues().isEmpty() ||
                    !field.dateTimeValues().isEmpty() || !field.intervalValues().isEmpty();
    if (anyValues && result.rowCount() == 0) {
        result.setStatus(SpsConvertedContent::Error, QString());
        result.appendMessage(tr("Erro inesperado."));
    }
    return result;
}
