#ifndef AGPPARSE_H
#define AGPPARSE_H

// Character and field helpers shared by the AGP section parsers. Every scan is bounded by the
// line, so no position outside it is ever read.

#include "spsNumberText.h"

#include <QString>
#include <QtGlobal>
#include <QStringView>
#include <QVector>

#include <utility>

// The ASCII blanks: space, tab to carriage return.
Q_ALWAYS_INLINE bool agpAsciiBlank(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Beyond a line's end a position reads as a blank.
Q_ALWAYS_INLINE QChar agpAt(const QString &line, qsizetype i)
{
    return i >= 0 && i < line.size() ? line.at(i) : QChar(QLatin1Char(' '));
}

inline bool agpBlank(QChar c)
{
    return c.isSpace();
}

// A position outside the line counts as no white space (and as no letter or digit).
Q_ALWAYS_INLINE bool agpNonBlankAt(const QString &line, qsizetype i)
{
    return i < 0 || i >= line.size() || !line.at(i).isSpace();
}

Q_ALWAYS_INLINE bool agpLetterAt(const QString &line, qsizetype i)
{
    return i >= 0 && i < line.size() && line.at(i).isLetter();
}

inline bool agpHasDigit(QStringView text)
{
    for (const QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

// A plain decimal ("-12.50": an optional minus, digits, a point between digits, 15 digits at
// most) read from p: the digits as a whole number over a power of ten, both exact in a double, so
// that the one division rounds as from_chars does. The position after it (at the first character
// that is no digit, or at a second point), or null when no plain decimal stands there.
Q_ALWAYS_INLINE const char16_t *agpReadPlain(const char16_t *p, const char16_t *end, double *value)
{
    static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                       1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = p < end && *p == u'-';
    if (negative)
        ++p;
    // The digits before the point, then those after it: a loop each, without the point's
    // bookkeeping at every digit.
    quint64 digits = 0;
    const char16_t *const whole = p;
    for (unsigned d; p < end && (d = unsigned(*p) - u'0') <= 9; ++p)
        digits = digits * 10 + d;
    const qsizetype before = p - whole;
    qsizetype decimals = 0;
    if (p < end && *p == u'.') {
        const char16_t *const fraction = ++p;
        for (unsigned d; p < end && (d = unsigned(*p) - u'0') <= 9; ++p)
            digits = digits * 10 + d;
        decimals = p - fraction;
        if (before == 0 || decimals == 0)
            return nullptr;
    }
    const qsizetype count = before + decimals;
    if (count == 0 || count > 15)
        return nullptr;
    double v = double(digits);
    if (decimals > 0)
        v /= kTens[decimals];
    *value = negative ? -v : v;
    return p;
}

// The whole text (its ASCII blanks trimmed) as a plain decimal; false for any other text, which
// takes the general reading.
inline bool agpPlainDecimal(QStringView text, double *value)
{
    const char16_t *p = nullptr;
    const char16_t *end = nullptr;
    Sps::trimAsciiBlanks(text, &p, &end);
    double v = 0;
    if (agpReadPlain(p, end, &v) != end || p == end)
        return false;
    *value = v;
    return true;
}

// A number as the report writes it: a point for decimals, no groups.
inline bool agpNumber(QStringView text, double *value)
{
    if (agpPlainDecimal(text, value))
        return true;
    bool ok = false;
    *value = Sps::textToPointNumber(text, &ok);
    return ok;
}

inline bool agpWhole(QStringView text, int *value)
{
    // Up to nine digits after an optional minus (nearly every whole number of a report): the
    // value toInt gives, without its call; any other text goes to toInt.
    const qsizetype first = !text.isEmpty() && text.at(0) == QLatin1Char('-') ? 1 : 0;
    if (text.size() > first && text.size() - first <= 9) {
        int whole = 0;
        qsizetype i = first;
        for (; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                break;
            whole = whole * 10 + (c - u'0');
        }
        if (i == text.size()) {
            *value = first ? -whole : whole;
            return true;
        }
    }
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok;
}

// The parts of the text split at single blanks, empty parts dropped.
Q_ALWAYS_INLINE int agpWordCount(QStringView text)
{
    int words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool blank = c == QLatin1Char(' ');
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    }
    return words;
}

// Text that needs no complex script layout.
inline bool agpSimpleText(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x0590 && u <= 0x10FF) || u >= 0xFB10)
            return false;
    }
    return true;
}

// Whether a learned column end falls inside a word of the line.
Q_ALWAYS_INLINE bool agpEndInsideWord(const QString &line, qsizetype end)
{
    return !agpBlank(agpAt(line, end)) && !agpBlank(agpAt(line, end - 1));
}

// Whether c stands in the text: a loop inline over the few characters of a field, where the
// library's search costs a call and its set-up.
Q_ALWAYS_INLINE bool agpHasChar(QStringView text, char16_t c)
{
    for (const QChar u : text) {
        if (u.unicode() == c)
            return true;
    }
    return false;
}

// QStringView::trimmed without the library call where both ends are ASCII (nearly every field of
// a report): the same view, the library's rule taking over at a character beyond ASCII.
Q_ALWAYS_INLINE QStringView agpTrimmed(QStringView text)
{
    const char16_t *begin = nullptr;
    const char16_t *end = nullptr;
    Sps::trimAsciiBlanks(text, &begin, &end);
    if (begin < end && (*begin >= 0x80 || end[-1] >= 0x80))
        return QStringView(begin, end).trimmed();
    return QStringView(begin, end);
}

// The characters from pos, n long, cut at the line's end; empty when pos lies beyond it.
Q_ALWAYS_INLINE QStringView agpSlice(const QString &line, qsizetype pos, qsizetype n)
{
    if (pos < 0 || pos >= line.size() || n <= 0)
        return QStringView();
    return QStringView(line).mid(pos, qMin(n, line.size() - pos));
}

// agpTrimmed(agpSlice(line, pos, n)) over the line's characters, without the views' checks.
Q_ALWAYS_INLINE QStringView agpField(const QString &line, qsizetype pos, qsizetype n)
{
    const qsizetype size = line.size();
    if (pos < 0 || pos >= size || n <= 0)
        return QStringView();
    const char16_t *b = reinterpret_cast<const char16_t *>(line.constData()) + pos;
    const char16_t *e = b + qMin(n, size - pos);
    while (b < e && agpAsciiBlank(*b))
        ++b;
    while (e > b && agpAsciiBlank(e[-1]))
        --e;
    if (b < e && (*b >= 0x80 || e[-1] >= 0x80))
        return QStringView(b, e).trimmed();
    return QStringView(b, e);
}

inline QStringView agpRest(const QString &line, qsizetype pos)
{
    return pos < 0 || pos >= line.size() ? QStringView() : agpTrimmed(QStringView(line).mid(pos));
}

// A record's column written in place by one section: room for the section's lines made at once
// (each data line adds one element to every column of its record), each value stored at the next
// place without the library's out-of-line append, the column cut to the values written when the
// sink goes. Read through the sink while it lives.
template <typename T> class AgpColumnSink
{
public:
    AgpColumnSink(QVector<T> &column, qsizetype lines) : m_column(column)
    {
        const qsizetype start = column.size();
        column.resize(start + qMax<qsizetype>(0, lines));
        m_begin = column.data();
        m_next = m_begin + start;
        m_end = m_begin + column.size();
    }
    ~AgpColumnSink() { m_column.resize(m_next - m_begin); }
    AgpColumnSink(const AgpColumnSink &) = delete;
    AgpColumnSink &operator=(const AgpColumnSink &) = delete;

    Q_ALWAYS_INLINE void append(T value)
    {
        if (Q_UNLIKELY(m_next == m_end))
            grow();
        *m_next++ = std::move(value);
    }
    qsizetype size() const { return m_next - m_begin; }
    bool isEmpty() const { return m_next == m_begin; }
    const T &at(qsizetype i) const { return m_begin[i]; }
    const T &last() const { return m_next[-1]; }

private:
    // More lines than the section's count: room for as many again.
    void grow()
    {
        const qsizetype used = m_next - m_begin;
        m_column.resize(qMax<qsizetype>(2 * used, used + 16));
        m_begin = m_column.data();
        m_next = m_begin + used;
        m_end = m_begin + m_column.size();
    }

    QVector<T> &m_column;
    T *m_begin = nullptr;
    T *m_next = nullptr;
    T *m_end = nullptr;
};

// Appends the text, sharing the copy of one of the two rows before when it is the same (columns
// of codes and names repeat), so that a repeated value costs no new string. The column is a
// record's or its sink.
template <typename Column> inline void agpAppendText(Column &column, QStringView text)
{
    const qsizetype n = column.size();
    // The sizes compared inline first: the library's compare is a call.
    const auto same = [text](const QString &kept) {
        return kept.size() == text.size() && QStringView(kept) == text;
    };
    if (text.isEmpty()) {
        column.append(QString());
    } else if (n > 0 && same(column.at(n - 1))) {
        const QString last = column.at(n - 1);
        column.append(last);
    } else if (n > 1 && same(column.at(n - 2))) {
        // Two values taking turns (lithologies, types) share theirs too.
        const QString before = column.at(n - 2);
        column.append(before);
    } else {
        column.append(text.toString());
    }
}

// Moves p on while it is below limit and the character there passes the test.
template <typename Test> inline qsizetype agpTake(const QString &line, qsizetype p, qsizetype limit, Test test)
{
    while (p < limit && p < line.size() && test(line.at(p)))
        ++p;
    return p;
}

inline qsizetype agpTakeOne(const QString &line, qsizetype p, qsizetype limit, QChar c)
{
    return p < limit && p < line.size() && line.at(p) == c ? p + 1 : p;
}

// The end of a depth group measured from p: twice, no digits, digits, one ".", digits, one ")".
inline qsizetype agpMeasureDepth(const QString &line, qsizetype p, qsizetype limit)
{
    for (int pass = 0; pass < 2; ++pass) {
        p = agpTake(line, p, limit, [](QChar c) { return !c.isDigit(); });
        p = agpTake(line, p, limit, [](QChar c) { return c.isDigit(); });
        p = agpTakeOne(line, p, limit, QLatin1Char('.'));
        p = agpTake(line, p, limit, [](QChar c) { return c.isDigit(); });
        p = agpTakeOne(line, p, limit, QLatin1Char(')'));
    }
    return p;
}

inline qsizetype agpBlanksAt(const QString &line, qsizetype p, qsizetype limit)
{
    return agpTake(line, p, limit, [](QChar c) { return c.isSpace(); }) - p;
}

// A depth group "a(b)" split at its bracket: the first number and the second with its sign
// reversed.
struct AgpDepthPair
{
    bool twoParts = false;
    bool firstOk = false;
    bool secondOk = false;
    double first = 0;
    double second = 0;
};

// The common group: ASCII blanks, a plain decimal, blanks, "(", blanks, a plain decimal, blanks and
// ")" to the end, read in one pass; the values the split below gives for it. False for any other
// text.
Q_ALWAYS_INLINE bool agpPlainDepth(QStringView field, AgpDepthPair *pair)
{
    const char16_t *p = field.utf16();
    const char16_t *const end = p + field.size();
    const auto blanks = [end](const char16_t *q) {
        while (q < end && agpAsciiBlank(*q))
            ++q;
        return q;
    };
    double a = 0;
    double b = 0;
    p = agpReadPlain(blanks(p), end, &a);
    if (!p)
        return false;
    p = blanks(p);
    if (p == end || *p != u'(')
        return false;
    p = agpReadPlain(blanks(p + 1), end, &b);
    if (!p)
        return false;
    p = blanks(p);
    if (p == end || *p != u')')
        return false;
    while (p < end && *p == u')')
        ++p;
    if (p != end)
        return false;
    pair->twoParts = pair->firstOk = pair->secondOk = true;
    pair->first = a;
    pair->second = -b;
    return true;
}

inline AgpDepthPair agpSplitDepth(QStringView field)
{
    AgpDepthPair pair;
    if (agpPlainDepth(field, &pair))
        return pair;
    // Split at "(", empty parts dropped: exactly two parts.
    QStringView parts[2];
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= field.size(); ++i) {
        if (i < field.size() && field.at(i) != QLatin1Char('('))
            continue;
        if (i > start) {
            if (count == 2)
                return pair;
            parts[count++] = field.mid(start, i - start);
        }
        start = i + 1;
    }
    if (count != 2)
        return pair;
    pair.twoParts = true;
    // The number reading trims the text itself.
    pair.firstOk = agpNumber(parts[0], &pair.first);
    // Every ")" taken out of the second part; a copy only when one stands inside it.
    QStringView second = agpTrimmed(parts[1]);
    while (second.endsWith(QLatin1Char(')')))
        second.chop(1);
    if (agpHasChar(second, u')')) {
        QString copy = second.toString();
        copy.remove(QLatin1Char(')'));
        pair.secondOk = agpNumber(copy, &pair.second);
    } else {
        pair.secondOk = agpNumber(second, &pair.second);
    }
    if (pair.secondOk)
        pair.second = -pair.second;
    return pair;
}

// The text split at every c into at most n parts, empty parts dropped with skipEmpty; the count
// of parts the whole split would give.
inline int agpSplitInto(QStringView text, QChar c, QStringView *parts, int n, bool skipEmpty)
{
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != c)
            continue;
        if (!skipEmpty || i > start) {
            if (count < n)
                parts[count] = text.mid(start, i - start);
            ++count;
        }
        start = i + 1;
    }
    return count;
}

inline int agpSplitKeep(QStringView text, QChar c, QStringView *parts, int n)
{
    return agpSplitInto(text, c, parts, n, false);
}

inline int agpSplitSkip(QStringView text, QChar c, QStringView *parts, int n)
{
    return agpSplitInto(text, c, parts, n, true);
}

template <size_t N> inline bool agpInList(QStringView text, const char *const (&list)[N])
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    for (const char *entry : list) {
        if (first == QLatin1Char(entry[0]) && text == QLatin1String(entry))
            return true;
    }
    return false;
}

#endif
