// The section parsers of the hydrocarbon indications, stratigraphic units, lithology, plugged
// intervals, cores, seismic reference, circulation losses and extrapolated temperature: one
// column reader over each section's table of column descriptions. Each column keeps its learned
// width across lines; a column is measured again at most once per line after a failed reading
// (plus the named one-off extras), and every line adds exactly one element to every column of its
// record, whatever it holds.
#include "agpImporter.h"

#include "agpParse.h"

#include <QList>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace {

// The code lists are used for membership alone: agpInList says whether a text stands in one, so
// the order of the entries has no effect. An entry must equal the trimmed field character for
// character, case and accents included.
const char *const kIhcType[] = {"O", "G", "C", "B", "X"};
const char *const kIhcOrigin[] = {"L", "F", "D", "K", "X"};
const char *const kIhcSample[] = {"C", "T", "L", "S", "N", "X"};
const char *const kIhcMode[] = {"S", "B", "M", "E", "O", "N", "X", "Z"};
const char *const kIhcTctType[] = {"TOTAL",         "ESPARSA",           "PONTUAL", "SEM FLUORESCENCIA",
                                   "NAO SE APLICA", "INF. NAO EXISTENTE"};
const char *const kIhcColour[] = {"BRANCO",   "CREME", "CINZA",    "AMARELO", "VERDE",
                                  "VERMELHO", "ROXO",  "CASTANHO", "PRETO",   "VARIEGADO"};
const char *const kIhcShade[] = {"CLARO",       "ESCURO",     "ALARANJADO",  "ESBRANQUICADO", "ACASTANHADO",
                                 "ACINZENTADO", "ESVERDEADO", "AVERMELHADO", "AMARELADO",     "HIALINO"};
const char *const kIhcSpeed[] = {"I", "M", "P", "S", "N", "Z"};
const char *const kIhcCutMode[] = {"A", "R", "N", "Z"};

const char *const kUnitType[] = {"L", "D", "C", "E", "S", "M", "N", "P", "O", "F", "X", "T", "G"};
const char *const kUnitQuality[] = {"B", "R", "Q", "I", "X"};
// Serves three columns of the vertical units: it holds the accepted codes of Met, and it is the
// second list of the two contact columns, which is how a method letter standing where a contact
// was expected is recognised and left for a later column. A code added here changes all three.
const char *const kUnitMethod[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "X", "Z"};
const char *const kUnitContact[] = {"DISCORDANCIA", "MISTA", "FALHADA"};

const char *const kLithoRock[] = {"AREIA",         "CALCARENITO", "ARGILITO",         "ARENITO",
                                  "CALCILUTITO",   "SILTITO",     "FOLHELHO",         "MARGA",
                                  "CALCISSILTITO", "HALITA",      "METAMOR.NAO IDE.", "DIABASIO",
                                  "CONGLOMERADO",  "ANIDRITA",    "CALCARIO CRISTAL", "CALCARIO",
                                  "DIAMICTITO",    "SILEX",       "QUARTZITO",        "CARVAO"};
// These are not the accepted shades, since the Ton column takes any text without a digit. The Cor
// column looks here to notice that its field holds a shade, as on a line without a colour, and
// hands the text on unread.
const char *const kLithoShade[] = {"ESBRANQUICADO", "CLARO",       "ESVERDEADO", "ACINZENTADO",
                                   "ESCURO",        "ACASTANHADO", "MEDIO"};
// Looked at by the Ton column to notice a grain size in its place. The entry "MUITO" is needed
// because that column measures a single run of letters: "MUITO FINO" reaches the test as "MUITO",
// which must still be recognised as a grain size.
const char *const kLithoGrain[] = {"MUITO FINO",      "FINO",           "MEDIO", "GROSSEIRO",
                                   "MUITO GROSSEIRO", "CONGLOMERATICO", "MUITO"};
// Used twice: by the Gran column, to leave a rounding term for the end of the line, and by
// readLitologia, to accept that rest without a message.
const char *const kLithoRounding[] = {"SUBARREDONDADO", "SUBANGULAR", "ANGULAR"};

bool isWs(QChar c)
{
    return c.isSpace();
}
bool isLetter(QChar c)
{
    return c.isLetter();
}
bool isDigitChar(QChar c)
{
    return c.isDigit();
}
// Wider than isDigitChar: QChar::isNumber also takes number characters that are not decimal
// digits, such as a fraction sign.
bool isNumberChar(QChar c)
{
    return c.isNumber();
}
bool notWs(QChar c)
{
    return !c.isSpace();
}
bool notDigit(QChar c)
{
    return !c.isDigit();
}
bool notLetter(QChar c)
{
    return !c.isLetter();
}
bool notNumberChar(QChar c)
{
    return !c.isNumber();
}
bool notSlash(QChar c)
{
    return c != QLatin1Char('/');
}
bool isSlash(QChar c)
{
    return c == QLatin1Char('/');
}

// The last character of the field and the one after it are both no white space (a position
// outside the line counting as no white space).
Q_ALWAYS_INLINE bool agpBoundaryFails(const QString &line, qsizetype end)
{
    // For "ABCD" with an end of 2, "B" and "C" stand on both sides and the boundary fails. With an
    // end of 4 the position after "D" lies outside the line and counts as no white space, so a
    // field running to a last visible character fails too; agpCutBetween answers false there.
    return agpNonBlankAt(line, end - 1) && agpNonBlankAt(line, end);
}

// The characters on both sides of end pass the test (end inside the line, not at its start).
template <typename Pass> Q_ALWAYS_INLINE bool agpCutBetween(const QString &line, qsizetype end, Pass pass)
{
    // The range test comes first because at() needs a position inside the line. A field ending
    // exactly at the line's end is therefore never cut, nor is a field of no width at the line's
    // start.
    return end > 0 && end < line.size() && pass(line.at(end - 1)) && pass(line.at(end));
}

// Zero reads as a whole number but is no code, so "0" gives false. The value is written in either
// case; callers use it only after a true answer.
bool agpIsCode(QStringView text, int *value)
{
    return agpWhole(text, value) && *value != 0;
}

// One number running to the end of the line: a single word, else the message and NA.
double agpLastNumber(QStringView rest, const char *message, QString &warnings)
{
    // A blank end of the line is a missing value and raises no message; the message is kept for
    // text that is there but does not read.
    if (rest.isEmpty())
        return kAgpNa;
    double value = 0;
    // The words are counted first, at blanks, so that two numbers side by side, such as "12 34",
    // are refused whatever the number reading would make of them.
    if (agpWordCount(rest) != 1 || !agpNumber(rest, &value)) {
        addMessageOnce(warnings, AgpImporter::tr(message));
        return kAgpNa;
    }
    return value;
}

// A section's data lines from first to last, page breaks passed over, each read from its start
// by the section's reader; a line for which endsAt holds (looked at before a page break) or read
// returns false ends the section.
template <typename Reader, typename EndsAt, typename Read>
bool agpReadLines(Reader &cols, const QStringList &lines, int first, int last, EndsAt endsAt, Read read)
{
    // Both bounds are line indexes, last included, and the size of the list is checked as well, so
    // a last line beyond the text ends the loop without an access outside it.
    int k = first;
    while (k <= last && k < lines.size()) {
        const QString &line = lines.at(k);
        if (endsAt(line))
            break;
        // A non-zero skip is the number of lines to pass over. A page break reaches neither
        // startLine nor the reader: it adds no row, and the widths learned above it go on being
        // used below it.
        if (const int skip = AgpImporter::pageBreakSkip(line)) {
            k += skip;
            continue;
        }
        // Must come before the line is read: it points the reader at this line, puts the position
        // back to 0 and gives every column its retry again. The learned widths stay.
        cols.startLine(line);
        if (!read(line))
            break;
        ++k;
    }
    // The result does not depend on what the lines held: failed readings are reported through the
    // warnings and as NA or empty values, and a section without data lines also ends here.
    return true;
}

bool agpNoEnd(const QString &)
{
    return false;
}

// A list of codes whose length is a value and not part of its type, so that lists of different
// lengths fit the same AgpColumn. It only points at the entries; the arrays at the top of this
// namespace live as long as the program.
struct AgpList
{
    const char *const *entries = nullptr;
    std::size_t size = 0;
};

template <std::size_t N> constexpr AgpList agpList(const char *const (&entries)[N])
{
    return AgpList{entries, N};
}

Q_ALWAYS_INLINE bool agpInList(QStringView text, AgpList list)
{
    if (text.isEmpty())
        return false;
    // The first character is compared before the whole text, which rules out most entries without
    // a call. Reading it needs the empty text to have been turned away just before.
    const QChar first = text.at(0);
    for (std::size_t i = 0; i < list.size; ++i) {
        const char *entry = list.entries[i];
        if (first == QLatin1Char(entry[0]) && text == QLatin1String(entry))
            return true;
    }
    return false;
}

// How a column's width is measured from its start: runs of characters, each within the line's end
// less the column's margin.
enum class AgpRun : unsigned char {
    None,
    Blanks,
    Letters,
    Digits,
    Numbers,
    NotBlanks,
    NotDigits,
    NotLetters,
    NotNumbers,
    NotSlashes,
    Slashes,
    Depth,    // a depth group "a(b)"
    Eight,    // eight characters more where the line has room for them
    OneDigit, // one digit, where one stands
    OneMore,  // one character more, short of the limit
    Tct,      // up to two "word/" parts and the text to the next "/", less its last character
};

// The tests a column's field passes through in turn, and what a test that holds does.
enum class AgpTest : unsigned char {
    Always,
    Empty,
    BoundaryFails,       // the field's last character and the next are no white space
    BoundaryFailsInside, // the same, short of the line's last character
    CutLetters,          // letters on both sides of the field's end
    CutNumbers,          // digits on both sides
    CutBlanks,           // no white space on either side
    CutsWordBeforeEnd,   // the learned end falls inside a word, short of the line's last character
    CutsWord,            // the same up to the line's end
    WordsNot1,
    WordsOver1,
    WordsOver2,
    DoubleBlank,
    InList,  // one of the column's codes
    InOther, // one of the codes of the column after it
    Widens,  // the column's widening word
    Simple,  // text without complex script
    HasDigit,
    NoDigit,
    Number,
    Whole,
    Code, // a whole number other than 0
};
// The first three actions can be refused, when the line has already used them up, and the judging
// then goes on to the next rule. The actions after them always settle the outcome. This is why a
// rule list can name the same test twice in a row, first to measure again and then to warn.
enum class AgpThen : unsigned char {
    Again,           // measured again while the line's retry is left, else the next test
    Afresh,          // measured afresh unless measured on this line, else the next test
    Widen,           // measured on from its end, once a line, else the next test
    Accept,          // the field is the value
    Stop,            // no value
    Warn,            // no value, and the column's message
    Reset,           // no value, the width learned anew
    ResetUnlessSeen, // no value, the width learned anew until the column has read a value
    ResetIfRetried,  // no value, the width learned anew once the retry is spent
    Blanks,          // no value, the width the blanks there (the code is read by the next column)
};
// Carries its test and its action in its type alone and is never filled with data; AgpRules takes
// the pairs out of it at compile time.
template <AgpTest test, AgpThen then> struct AgpRule
{
};

// Retried means that the width has changed and the field must be taken again. Accepted makes the
// field the value, and Stopped leaves the column without one.
enum class AgpOutcome { Accepted, Stopped, Retried };
class AgpColumnReader;
// A column's tests run in turn over its field (a number read on the way left in number).
using AgpJudge = AgpOutcome (*)(AgpColumnReader &reader, int c, QStringView f, double *number, QString &warnings);

// A field without ")" in a depth column: measured again while the section's bracket flag is set
// (Measure), the flag spent before the retry (Flag), or the retry taken at once (Retry).
enum class AgpBracket : unsigned char { Measure, Flag, Retry };

// One column of a section: how it is measured, the tests of its field, its codes and messages.
struct AgpColumn
{
    // The characters at the line's end that measuring leaves out. It limits the measured width
    // only: a width learned on a longer line may reach further, and agpField then cuts the field
    // at the line's end.
    unsigned char margin = 1;
    AgpRun runs[3] = {AgpRun::None, AgpRun::None, AgpRun::None};
    AgpJudge judge = nullptr;
    AgpList list;
    AgpList other;
    const char *message = nullptr;
    const char *shapeMessage = nullptr; // a depth group that does not split in two
    const char *widenAt = nullptr;
    bool slashed = false;   // a "/" right after the field: measured on the next line
    bool marksSeen = false; // an accepted value keeps the learned width of an empty field
    AgpBracket bracket = AgpBracket::Retry;
    AgpThen retry = AgpThen::Again; // how a depth group is measured again
    bool partial = true;            // a depth group keeps the half that reads

    // This and the methods below return a changed copy, so a table entry is built by chaining them
    // onto agpColumn, all at compile time. The first list is for InList, the second for InOther.
    constexpr AgpColumn listing(AgpList codes, AgpList next = AgpList()) const
    {
        AgpColumn c = *this;
        c.list = codes;
        c.other = next;
        return c;
    }
    constexpr AgpColumn warning(const char *text) const
    {
        AgpColumn c = *this;
        c.message = text;
        return c;
    }
    constexpr AgpColumn seeing() const
    {
        AgpColumn c = *this;
        c.marksSeen = true;
        return c;
    }
    constexpr AgpColumn slashing() const
    {
        AgpColumn c = *this;
        c.slashed = true;
        return c;
    }
    constexpr AgpColumn widening(const char *word) const
    {
        AgpColumn c = *this;
        c.widenAt = word;
        return c;
    }
};

constexpr AgpColumn agpColumn(unsigned char margin, std::initializer_list<AgpRun> runs, AgpJudge judge)
{
    AgpColumn c;
    c.margin = margin;
    int i = 0;
    // An AgpColumn has room for three runs. As the tables are constexpr, a fourth one does not
    // compile instead of writing past the array.
    for (const AgpRun run : runs)
        c.runs[i++] = run;
    c.judge = judge;
    return c;
}

constexpr AgpColumn agpDepth(unsigned char margin, AgpBracket bracket, AgpThen retry, const char *shapeMessage,
                             const char *numberMessage, bool partial = true)
{
    // A depth column has no judge: its field is read by depth(), never by text() or number(),
    // which would call the missing function.
    AgpColumn c = agpColumn(margin, {AgpRun::Depth}, nullptr);
    c.bracket = bracket;
    c.retry = retry;
    c.shapeMessage = shapeMessage;
    c.message = numberMessage;
    c.partial = partial;
    return c;
}

// What a hook in a depth column's reading asks for.
enum class AgpHook { Proceed, Retry, Stop };

struct AgpNoHook
{
    // The default of a depth reading: the group is split without any look at the rest of the line.
    AgpHook operator()() const { return AgpHook::Proceed; }
};

// Reads the fields of one line, column after column, by the section's column descriptions. The
// widths are learned on the lines read before; the retries and the fresh measurements are the
// line's own.
class AgpColumnReader
{
public:
    // Sizes the state arrays below. The longest table, that of the hydrocarbon indications, has 11
    // columns; a table with more than 12 would index past them.
    static constexpr int kMaxColumns = 12;

    // With marksFresh every measurement counts as the line's fresh one, else only the fresh
    // measurements asked for.
    AgpColumnReader(const AgpColumn *columns, bool marksFresh) : m_columns(columns), m_marksFresh(marksFresh) {}

    void startLine(const QString &line)
    {
        m_line = &line;
        m_size = line.size();
        m_pos = 0;
        // The retry, fresh and widened flags bound how often a column may be measured on one line,
        // so they start over here. m_width and m_seen are left alone on purpose: they are what the
        // reader has learned from the lines before.
        std::fill(std::begin(m_retry), std::end(m_retry), true);
        std::fill(std::begin(m_fresh), std::end(m_fresh), false);
        std::fill(std::begin(m_widened), std::end(m_widened), false);
    }

    qsizetype size() const { return m_size; }
    qsizetype pos() const { return m_pos; }
    // For sections that move in other steps than a column's width. A measurement starts from this
    // position, so set it before calling measure().
    void setPos(qsizetype pos) { m_pos = pos; }
    void advance(int c) { m_pos += m_width[c]; }
    // Given as a reference so that a section can drop or set a width itself. A width of 0 means
    // not learned: prepare() then measures the column when it is next read, on this line or a
    // later one.
    qsizetype &width(int c) { return m_width[c]; }
    qsizetype end(int c) const { return m_pos + m_width[c]; }
    QStringView field(int c) const { return agpField(*m_line, m_pos, m_width[c]); }
    bool retryLeft(int c) const { return m_retry[c]; }
    void allowRetry(int c) { m_retry[c] = true; }
    // Only again() looks at these flags. It must follow startLine(), which gives the retries back.
    void spendRetries() { std::fill(std::begin(m_retry), std::end(m_retry), false); }

    void measure(int c)
    {
        const QString &line = *m_line;
        // On a line of 40 characters a margin of 1 gives a limit of 39, so no run takes in
        // position 39. On a line shorter than the margin the limit is negative and the runs take
        // nothing.
        const qsizetype limit = m_size - m_columns[c].margin;
        // Measuring goes on from the present end of the field. Whoever wants a new width must set
        // the old one to 0 first, as again() and afresh() do; widen() relies on the old width
        // being kept.
        qsizetype p = m_pos + m_width[c];
        for (const AgpRun run : m_columns[c].runs) {
            switch (run) {
            case AgpRun::None:
                break;
            case AgpRun::Blanks:
                p = agpTake(line, p, limit, isWs);
                break;
            case AgpRun::Letters:
                p = agpTake(line, p, limit, isLetter);
                break;
            case AgpRun::Digits:
                p = agpTake(line, p, limit, isDigitChar);
                break;
            case AgpRun::Numbers:
                p = agpTake(line, p, limit, isNumberChar);
                break;
            case AgpRun::NotBlanks:
                p = agpTake(line, p, limit, notWs);
                break;
            case AgpRun::NotDigits:
                p = agpTake(line, p, limit, notDigit);
                break;
            case AgpRun::NotLetters:
                p = agpTake(line, p, limit, notLetter);
                break;
            case AgpRun::NotNumbers:
                p = agpTake(line, p, limit, notNumberChar);
                break;
            case AgpRun::NotSlashes:
                p = agpTake(line, p, limit, notSlash);
                break;
            case AgpRun::Slashes:
                p = agpTake(line, p, limit, isSlash);
                break;
            case AgpRun::Depth:
                p = agpMeasureDepth(line, p, limit);
                break;
            case AgpRun::Eight:
                // All or nothing: with fewer than eight characters left before the limit the
                // position does not move at all.
                if (p + 8 < limit)
                    p += 8;
                break;
            case AgpRun::OneDigit:
                // The limit test also keeps at() inside the line, because a column's margin is at
                // least 1.
                if (p < limit && line.at(p).isDigit())
                    ++p;
                break;
            case AgpRun::OneMore:
                if (p < limit)
                    ++p;
                break;
            case AgpRun::Tct:
                // For "TOTAL/AMARELO/CLARO   I/A" the two rounds take "TOTAL/" and "AMARELO/", and
                // the run after them takes "CLARO   I" up to the next slash. One character less
                // leaves "I" to the next column. The rounds need a letter at the position, which
                // is why the percentage column before takes in its trailing blanks.
                for (int twice = 0; twice < 2 && agpLetterAt(line, p); ++twice) {
                    p = agpTake(line, p, limit, notSlash);
                    p = agpTake(line, p, limit, isSlash);
                }
                p = agpTake(line, p, limit, notSlash);
                // The field ends before the speed code that stands before the next "/".
                if (p > m_pos)
                    --p;
                break;
            }
        }
        m_width[c] = qMax<qsizetype>(0, p - m_pos);
        // With marksFresh a width measured by prepare() already counts, so afresh() is refused for
        // the rest of the line: measuring the same text from the same place again would give the
        // same end. Without it, a column can be measured by prepare() and then once more by
        // afresh().
        if (m_marksFresh)
            m_fresh[c] = true;
    }
    void prepare(int c)
    {
        // Only a column without a learned width is measured here. On most lines of a regular table
        // the width of the line before is simply used again, and the column's tests decide whether
        // it fits.
        if (m_width[c] == 0)
            measure(c);
    }
    bool again(int c)
    {
        if (!m_retry[c])
            return false;
        // The retry is spent before measuring, so the loops that call this end. The fresh flag is
        // set as well: after a retry afresh() has nothing left to do on this line.
        m_retry[c] = false;
        m_fresh[c] = true;
        m_width[c] = 0;
        measure(c);
        return true;
    }
    bool afresh(int c)
    {
        // Unlike again(), this leaves the retry untouched, so a rule list can measure afresh when
        // the field looks cut and still retry when its content does not read.
        if (m_fresh[c])
            return false;
        m_fresh[c] = true;
        m_width[c] = 0;
        measure(c);
        return true;
    }
    bool widen(int c)
    {
        // The width is not set to 0 here: the runs are applied once more from the present end.
        // "MUITO " measured as blanks, letters and blanks grows to "MUITO FINO " this way. The
        // flag allows it once a line, and the wider width stays learned.
        if (m_widened[c])
            return false;
        m_widened[c] = true;
        measure(c);
        return true;
    }

    template <AgpTest test> Q_ALWAYS_INLINE bool holds(int c, QStringView f, double *number) const
    {
        if constexpr (test == AgpTest::Always) {
            return true;
        } else if constexpr (test == AgpTest::Empty) {
            return f.isEmpty();
        } else if constexpr (test == AgpTest::BoundaryFails) {
            // The position tests look at the line around the present end of the column, not at f:
            // the field is trimmed and no longer shows whether its end cut a word.
            return agpBoundaryFails(*m_line, end(c));
        } else if constexpr (test == AgpTest::BoundaryFailsInside) {
            return end(c) < m_size - 1 && agpBoundaryFails(*m_line, end(c));
        } else if constexpr (test == AgpTest::CutLetters) {
            return agpCutBetween(*m_line, end(c), [](QChar ch) { return ch.isLetter(); });
        } else if constexpr (test == AgpTest::CutNumbers) {
            return agpCutBetween(*m_line, end(c), [](QChar ch) { return ch.isNumber(); });
        } else if constexpr (test == AgpTest::CutBlanks) {
            return agpCutBetween(*m_line, end(c), [](QChar ch) { return !ch.isSpace(); });
        } else if constexpr (test == AgpTest::CutsWordBeforeEnd) {
            return end(c) < m_size - 1 && agpEndInsideWord(*m_line, end(c));
        } else if constexpr (test == AgpTest::CutsWord) {
            return end(c) < m_size && agpEndInsideWord(*m_line, end(c));
        } else if constexpr (test == AgpTest::WordsNot1) {
            return agpWordCount(f) != 1;
        } else if constexpr (test == AgpTest::WordsOver1) {
            return agpWordCount(f) > 1;
        } else if constexpr (test == AgpTest::WordsOver2) {
            return agpWordCount(f) > 2;
        } else if constexpr (test == AgpTest::DoubleBlank) {
            return f.contains(QStringView(u"  "));
        } else if constexpr (test == AgpTest::InList) {
            return agpInList(f, m_columns[c].list);
        } else if constexpr (test == AgpTest::InOther) {
            return agpInList(f, m_columns[c].other);
        } else if constexpr (test == AgpTest::Widens) {
            // Needs a widening word in the column's description; only the grain size column, whose
            // rules use this test, has one.
            return f == QLatin1String(m_columns[c].widenAt);
        } else if constexpr (test == AgpTest::Simple) {
            return agpSimpleText(f);
        } else if constexpr (test == AgpTest::HasDigit) {
            return agpHasDigit(f);
        } else if constexpr (test == AgpTest::NoDigit) {
            return !agpHasDigit(f);
        } else if constexpr (test == AgpTest::Number) {
            return agpNumber(f, number);
        } else if constexpr (test == AgpTest::Whole) {
            int whole = 0;
            // An accepted number is handed out through number, so the Accept rule that goes with
            // this test needs no second reading. The value counts only when the column ends as
            // accepted.
            if (!agpWhole(f, &whole))
                return false;
            *number = whole;
            return true;
        } else {
            static_assert(test == AgpTest::Code);
            int whole = 0;
            if (!agpIsCode(f, &whole))
                return false;
            *number = whole;
            return true;
        }
    }

    // One test and what it does when it holds: true when it decided the outcome.
    template <AgpTest test, AgpThen then>
    Q_ALWAYS_INLINE bool step(int c, QStringView f, double *number, QString &warnings, AgpOutcome &outcome)
    {
        // A test that does not hold leaves the outcome as it is, including a Retried left by an
        // earlier refused retry. A later rule has to replace it.
        if (!holds<test>(c, f, number))
            return false;
        outcome = AgpOutcome::Stopped;
        if constexpr (then == AgpThen::Again) {
            // The outcome is set before it is known whether the retry is left. If it is, true ends
            // the judging and the caller takes the field again; if not, false passes on to the
            // next rule.
            outcome = AgpOutcome::Retried;
            return again(c);
        } else if constexpr (then == AgpThen::Afresh) {
            outcome = AgpOutcome::Retried;
            return afresh(c);
        } else if constexpr (then == AgpThen::Widen) {
            outcome = AgpOutcome::Retried;
            return widen(c);
        } else if constexpr (then == AgpThen::Accept) {
            // Noted only for columns described with seeing(). The mark is kept for all later lines
            // and is read by ResetUnlessSeen alone.
            if (m_columns[c].marksSeen)
                m_seen[c] = true;
            outcome = AgpOutcome::Accepted;
        } else if constexpr (then == AgpThen::Warn) {
            addMessageOnce(warnings, AgpImporter::tr(m_columns[c].message));
        } else if constexpr (then == AgpThen::Reset) {
            // With no width the position does not move past this column, so the next column reads
            // the same text. A colour column that finds "CLARO" leaves it to the shade column in
            // this way.
            m_width[c] = 0;
        } else if constexpr (then == AgpThen::ResetUnlessSeen) {
            // Before the column has read any value, an empty field may only show that a width was
            // learned from blanks, so it is dropped and measured on the next line. Once a value
            // was read the width is trusted, and an empty field counts as a missing value.
            if (!m_seen[c])
                m_width[c] = 0;
        } else if constexpr (then == AgpThen::ResetIfRetried) {
            // An empty field with the retry still left keeps its width and is taken as a missing
            // value. When the retry was already spent on this line, the width just measured gave
            // nothing and is dropped.
            if (!m_retry[c])
                m_width[c] = 0;
        } else if constexpr (then == AgpThen::Blanks) {
            // The position moves over the blanks and stops at the first character of the code. The
            // methods column needs that, since its runs start with letters and would measure
            // nothing at a blank.
            m_width[c] = agpBlanksAt(*m_line, m_pos, m_size - 1);
        } else {
            static_assert(then == AgpThen::Stop);
        }
        return true;
    }

    // A depth group "a(b)": a and b with its sign reversed, NA where they do not read; hook runs
    // before the group is split. False when the field is empty.
    template <AgpBracket bracketMode, AgpThen retryMode, bool partial, typename HookFn>
    bool depth(int c, bool *bracket, double *a, double *b, QString &warnings, HookFn hook)
    {
        const AgpColumn &column = m_columns[c];
        // The column's way of measuring again, fixed at compile time. Either way it succeeds a
        // limited number of times a line, which is what ends the loop below.
        auto retry = [&] {
            if constexpr (retryMode == AgpThen::Afresh)
                return afresh(c);
            else
                return again(c);
        };
        auto warn = [&](const char *message) { addMessageOnce(warnings, AgpImporter::tr(message)); };
        prepare(c);
        bool present = true;
        for (;;) {
            *a = *b = kAgpNa;
            const QStringView f = field(c);
            // An empty field is no error: both values stay NA, no message is given and the caller
            // is told by the result. The position still moves past the column.
            if (f.isEmpty()) {
                present = false;
                break;
            }
            if (!agpHasChar(f, u')')) {
                if constexpr (bracketMode == AgpBracket::Measure) {
                    // This measurement spends neither the retry nor the fresh flag, so a group
                    // that still does not split can be measured once more. The flag belongs to the
                    // section, which sets it again between its depth columns.
                    if (*bracket) {
                        *bracket = false;
                        m_width[c] = 0;
                        measure(c);
                        continue;
                    }
                } else if constexpr (bracketMode == AgpBracket::Flag) {
                    if (*bracket) {
                        *bracket = false;
                        if (retry())
                            continue;
                    }
                } else {
                    // In this mode bracket is never read, and sections whose depth columns use it
                    // pass a null pointer. Once the retry is spent the field goes on as it is: the
                    // split does not need the ")", so "120.5(95" still reads as 120.5 and -95.
                    if (retry())
                        continue;
                }
            }
            // The hook sees each non-empty field that was not sent back for its missing bracket.
            // It may change the position and the widths, and Retry makes the loop take the field
            // again. A hook that answers Retry must see to it that it does not do so forever.
            const AgpHook asked = hook();
            if (asked == AgpHook::Retry)
                continue;
            if (asked == AgpHook::Stop)
                break;
            const AgpDepthPair pair = agpSplitDepth(f);
            if (!pair.twoParts) {
                if (retry())
                    continue;
                warn(column.shapeMessage);
                break;
            }
            const bool read = pair.firstOk && pair.secondOk;
            // The retry is asked for only when a number failed, as asking spends it.
            if (!read && retry())
                continue;
            if (!read) {
                warn(column.message);
                // With partial, "120.5(x)" keeps 120.5 and gives NA for the second value. Without
                // it both stay NA, as set at the top of the loop.
                if constexpr (!partial)
                    break;
            }
            *a = pair.firstOk ? pair.first : kAgpNa;
            *b = pair.secondOk ? pair.second : kAgpNa;
            break;
        }
        // Reached on each way out of the loop, so the next column starts after this one. A hook
        // that wants the next column to read the same place sets the width to 0 before it stops.
        advance(c);
        return present;
    }

protected:
    // The accepted field (a null view when none), the column's number in number.
    template <AgpJudge judge> Q_ALWAYS_INLINE QStringView read(int c, double *number, QString &warnings)
    {
        // Measure if needed, judge, and judge again while the outcome is Retried. The loop ends
        // because each way of measuring again is refused after its first use on a line.
        prepare(c);
        QStringView value;
        for (;;) {
            const QStringView f = field(c);
            // A "/" right after the field leaves the column to be measured on the next line
            // and the position where it was.
            if (m_columns[c].slashed && end(c) < m_size - 1 && agpAt(*m_line, end(c)) == QLatin1Char('/'))
                m_width[c] = 0;
            // The field f was taken before the width could be dropped above, so its text can still
            // be accepted; the position tests, however, then see an end at the column's start, and
            // advance() moves by nothing.
            const AgpOutcome outcome = judge(*this, c, f, number, warnings);
            if (outcome == AgpOutcome::Retried)
                continue;
            // A null view means that nothing was accepted, and number() relies on it. An accepted
            // field that is itself null is therefore returned as an empty but non-null view.
            if (outcome == AgpOutcome::Accepted)
                value = f.isNull() ? QStringView(u"") : f;
            break;
        }
        advance(c);
        return value;
    }

private:
    const AgpColumn *m_columns;
    const bool m_marksFresh;
    const QString *m_line = nullptr;
    qsizetype m_size = 0;
    qsizetype m_pos = 0;
    // The characters from the position to the column's end, leading blanks included, kept from
    // line to line. It is a width and not a fixed place in the line: a change in one column shifts
    // where the later ones start.
    qsizetype m_width[kMaxColumns] = {};
    // The one flag that startLine() does not put back.
    bool m_seen[kMaxColumns] = {};
    bool m_retry[kMaxColumns] = {};
    bool m_fresh[kMaxColumns] = {};
    bool m_widened[kMaxColumns] = {};
};

// The reader of one section: each column's tests called directly.
template <const AgpColumn *columns> class AgpSectionReader : public AgpColumnReader
{
public:
    explicit AgpSectionReader(bool marksFresh) : AgpColumnReader(columns, marksFresh) {}

    // The column read by its tests, the position moved past it: the accepted field, or empty.
    template <int c> Q_ALWAYS_INLINE QStringView text(QString &warnings)
    {
        // The tests may write a number while judging a text, so the judge needs somewhere to put
        // it even when nobody asks for it.
        double unused = 0;
        return read<columns[c].judge>(c, &unused, warnings);
    }
    // The same for a number column: the accepted number, or NA.
    template <int c> Q_ALWAYS_INLINE double number(QString &warnings)
    {
        double parsed = 0;
        // Acceptance decides, not the parsed value: a failed reading may have written something to
        // it, and an accepted 0 is a valid number.
        return read<columns[c].judge>(c, &parsed, warnings).isNull() ? kAgpNa : parsed;
    }
    // The column's tests over a field its reading took apart itself.
    template <int c> Q_ALWAYS_INLINE AgpOutcome judge(QStringView f, double *number, QString &warnings)
    {
        // Judges without preparing the column or moving the position. The caller does both and
        // must loop on Retried itself.
        return columns[c].judge(*this, c, f, number, warnings);
    }
    // The column's depth group appended to its two record columns.
    template <int c, typename Column, typename HookFn = AgpNoHook>
    Q_ALWAYS_INLINE bool appendDepth(bool *bracket, Column &first, Column &second, QString &warnings,
                                     HookFn hook = HookFn())
    {
        double a = kAgpNa;
        double b = kAgpNa;
        const bool present = depth<c>(bracket, &a, &b, warnings, hook);
        // Both columns get their element in any case, NA where nothing read, which keeps the
        // record's columns equally long.
        first.append(a);
        second.append(b);
        return present;
    }
    // The column's depth group, by its description.
    template <int c, typename HookFn = AgpNoHook>
    Q_ALWAYS_INLINE bool depth(bool *bracket, double *a, double *b, QString &warnings, HookFn hook = HookFn())
    {
        return AgpColumnReader::depth<columns[c].bracket, columns[c].retry, columns[c].partial>(c, bracket, a, b,
                                                                                                warnings, hook);
    }
};

// A column's tests as one function: each test in turn until one decides.
template <typename... Rules> struct AgpRules;
// Each list must end with an Always rule that settles the outcome. If the last applicable rule
// were a refused Again, Afresh or Widen, the outcome would stay Retried with nothing measured
// anew, and the reading loop would take the same field without end.
template <AgpTest... tests, AgpThen... thens> struct AgpRules<AgpRule<tests, thens>...>
{
    static Q_ALWAYS_INLINE AgpOutcome judge(AgpColumnReader &reader, int c, QStringView f, double *number,
                                            QString &warnings)
    {
        // The fold over || runs the steps from left to right and stops at the first that returns
        // true, so the order of the rules is their priority: emptiness and cut words are looked at
        // before the content.
        AgpOutcome outcome = AgpOutcome::Stopped;
        (void)(reader.step<tests, thens>(c, f, number, warnings, outcome) || ...);
        return outcome;
    }
};

// The tests of the sections' columns.
using AgpIhcCodeRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::BoundaryFails, AgpThen::Again>,
             AgpRule<AgpTest::WordsNot1, AgpThen::Again>, AgpRule<AgpTest::InList, AgpThen::Accept>,
             AgpRule<AgpTest::Always, AgpThen::Again>, AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpIhcModeRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::BoundaryFailsInside, AgpThen::Again>,
             AgpRule<AgpTest::DoubleBlank, AgpThen::Again>, AgpRule<AgpTest::InList, AgpThen::Accept>,
             AgpRule<AgpTest::Always, AgpThen::Reset>>;
using AgpIhcRockRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::BoundaryFailsInside, AgpThen::Again>,
             AgpRule<AgpTest::WordsNot1, AgpThen::Again>, AgpRule<AgpTest::Always, AgpThen::Accept>>;
using AgpIhcPercentRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::BoundaryFails, AgpThen::Again>,
             AgpRule<AgpTest::WordsNot1, AgpThen::Again>, AgpRule<AgpTest::Number, AgpThen::Accept>,
             AgpRule<AgpTest::Always, AgpThen::Again>, AgpRule<AgpTest::Always, AgpThen::Stop>>;
using AgpIhcUgtRules = AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::BoundaryFails, AgpThen::Again>,
                                AgpRule<AgpTest::WordsOver1, AgpThen::Again>, AgpRule<AgpTest::Code, AgpThen::Accept>,
                                AgpRule<AgpTest::Always, AgpThen::Stop>>;

using AgpUnitCodeRules =
    AgpRules<AgpRule<AgpTest::CutLetters, AgpThen::Afresh>, AgpRule<AgpTest::Empty, AgpThen::Stop>,
             AgpRule<AgpTest::WordsNot1, AgpThen::Afresh>, AgpRule<AgpTest::InList, AgpThen::Accept>,
             AgpRule<AgpTest::Always, AgpThen::Again>, AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpUnitNameRules = AgpRules<AgpRule<AgpTest::CutBlanks, AgpThen::Afresh>, AgpRule<AgpTest::Empty, AgpThen::Stop>,
                                  AgpRule<AgpTest::Simple, AgpThen::Accept>, AgpRule<AgpTest::Always, AgpThen::Again>,
                                  AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpUnitSourceRules = AgpRules<AgpRule<AgpTest::CutLetters, AgpThen::Afresh>,
                                    AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::Simple, AgpThen::Accept>,
                                    AgpRule<AgpTest::Always, AgpThen::Again>, AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpUnitNumberRules =
    AgpRules<AgpRule<AgpTest::CutNumbers, AgpThen::Afresh>, AgpRule<AgpTest::Empty, AgpThen::Stop>,
             AgpRule<AgpTest::WordsNot1, AgpThen::Afresh>, AgpRule<AgpTest::Whole, AgpThen::Accept>,
             AgpRule<AgpTest::Always, AgpThen::Again>, AgpRule<AgpTest::Always, AgpThen::Warn>>;
// A method code where a contact stands is read again by the following columns.
using AgpUnitTopContactRules =
    AgpRules<AgpRule<AgpTest::CutLetters, AgpThen::Afresh>, AgpRule<AgpTest::Empty, AgpThen::ResetUnlessSeen>,
             AgpRule<AgpTest::WordsNot1, AgpThen::Afresh>, AgpRule<AgpTest::InOther, AgpThen::Reset>,
             AgpRule<AgpTest::InList, AgpThen::Accept>, AgpRule<AgpTest::Always, AgpThen::Again>,
             AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpUnitBaseContactRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::CutLetters, AgpThen::Afresh>,
             AgpRule<AgpTest::WordsNot1, AgpThen::Afresh>, AgpRule<AgpTest::InOther, AgpThen::Blanks>,
             AgpRule<AgpTest::InList, AgpThen::Accept>, AgpRule<AgpTest::Always, AgpThen::Again>,
             AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpUnitMethodRules = AgpRules<AgpRule<AgpTest::CutLetters, AgpThen::Afresh>,
                                    AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::InList, AgpThen::Accept>,
                                    AgpRule<AgpTest::Always, AgpThen::Again>, AgpRule<AgpTest::Always, AgpThen::Warn>>;

// A shade where the colour stands is read again as the shade, a grain size where the shade
// stands as the grain size.
using AgpLithoColourRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::ResetUnlessSeen>, AgpRule<AgpTest::CutsWordBeforeEnd, AgpThen::Afresh>,
             AgpRule<AgpTest::WordsOver1, AgpThen::Afresh>, AgpRule<AgpTest::InOther, AgpThen::Reset>,
             AgpRule<AgpTest::NoDigit, AgpThen::Accept>, AgpRule<AgpTest::Always, AgpThen::Again>,
             AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpLithoShadeRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::ResetIfRetried>, AgpRule<AgpTest::CutsWordBeforeEnd, AgpThen::Afresh>,
             AgpRule<AgpTest::WordsOver1, AgpThen::Afresh>, AgpRule<AgpTest::InOther, AgpThen::Blanks>,
             AgpRule<AgpTest::NoDigit, AgpThen::Accept>, AgpRule<AgpTest::Always, AgpThen::Again>,
             AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpLithoGrainRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::CutsWordBeforeEnd, AgpThen::Afresh>,
             AgpRule<AgpTest::WordsOver2, AgpThen::Afresh>, AgpRule<AgpTest::InOther, AgpThen::Reset>,
             AgpRule<AgpTest::Widens, AgpThen::Widen>, AgpRule<AgpTest::NoDigit, AgpThen::Accept>,
             AgpRule<AgpTest::Always, AgpThen::Again>, AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpLithoRockRules =
    AgpRules<AgpRule<AgpTest::CutsWordBeforeEnd, AgpThen::Afresh>, AgpRule<AgpTest::Always, AgpThen::Accept>>;

// The columns measured at most once a line (cores, seismic reference).
using AgpOnceNumberBeforeEndRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::CutsWordBeforeEnd, AgpThen::Afresh>,
             AgpRule<AgpTest::WordsOver1, AgpThen::Afresh>, AgpRule<AgpTest::Number, AgpThen::Accept>,
             AgpRule<AgpTest::Always, AgpThen::Afresh>, AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpOnceNumberRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::CutsWord, AgpThen::Afresh>,
             AgpRule<AgpTest::WordsOver1, AgpThen::Afresh>, AgpRule<AgpTest::Number, AgpThen::Accept>,
             AgpRule<AgpTest::Always, AgpThen::Afresh>, AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpOnceTextRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::CutsWord, AgpThen::Afresh>,
             AgpRule<AgpTest::WordsOver1, AgpThen::Afresh>, AgpRule<AgpTest::NoDigit, AgpThen::Accept>,
             AgpRule<AgpTest::Always, AgpThen::Afresh>, AgpRule<AgpTest::Always, AgpThen::Stop>>;
using AgpCoreTypeRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::CutsWordBeforeEnd, AgpThen::Afresh>,
             AgpRule<AgpTest::NoDigit, AgpThen::Accept>, AgpRule<AgpTest::Always, AgpThen::Afresh>,
             AgpRule<AgpTest::Always, AgpThen::Stop>>;

using AgpLossTypeRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::BoundaryFails, AgpThen::Again>,
             AgpRule<AgpTest::HasDigit, AgpThen::Again>, AgpRule<AgpTest::Always, AgpThen::Accept>>;
using AgpTempNumberRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::BoundaryFails, AgpThen::Again>,
             AgpRule<AgpTest::WordsNot1, AgpThen::Again>, AgpRule<AgpTest::Number, AgpThen::Accept>,
             AgpRule<AgpTest::Always, AgpThen::Again>, AgpRule<AgpTest::Always, AgpThen::Warn>>;
using AgpTempMethodRules =
    AgpRules<AgpRule<AgpTest::Empty, AgpThen::Stop>, AgpRule<AgpTest::CutLetters, AgpThen::Again>,
             AgpRule<AgpTest::HasDigit, AgpThen::Again>, AgpRule<AgpTest::Always, AgpThen::Accept>>;

// The sections' columns, in the order of their enums.
constexpr AgpColumn kIndiciosColumns[] = {
    agpColumn(1, {AgpRun::Blanks, AgpRun::Letters}, &AgpIhcCodeRules::judge)
        .listing(agpList(kIhcType))
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Tipo em Indícios de Hidrocarbonetos.")),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Letters}, &AgpIhcCodeRules::judge)
        .listing(agpList(kIhcOrigin))
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Origem em Indícios de Hidrocarbonetos.")),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Letters}, &AgpIhcCodeRules::judge)
        .listing(agpList(kIhcSample))
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Tipo em Indícios de Hidrocarbonetos.")),
    agpDepth(1, AgpBracket::Measure, AgpThen::Again,
             QT_TRANSLATE_NOOP("AgpImporter", "Linha em Indícios de Hidrocarbonetos inesperada."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Topo em Indícios de Hirdrocarbonetos.")),
    agpDepth(1, AgpBracket::Measure, AgpThen::Again,
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Base em Indícios de Hidrocarboneto."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Base em Indícios de Hidrocarboneto.")),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Letters}, &AgpIhcModeRules::judge).listing(agpList(kIhcMode)).slashing(),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Letters}, &AgpIhcRockRules::judge).slashing(),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Digits, AgpRun::Blanks}, &AgpIhcPercentRules::judge).slashing(),
    agpColumn(1, {AgpRun::Tct}, nullptr),
    agpColumn(1, {AgpRun::NotSlashes, AgpRun::Slashes, AgpRun::OneMore}, nullptr),
    agpColumn(1, {AgpRun::NotDigits, AgpRun::Digits}, &AgpIhcUgtRules::judge),
};

// The entries stand in the order of the enum in readUnidades, which indexes them. A contact column
// passes a method letter on, and Met starts with letters, so DBase has to end where the code
// begins. Fonte runs up to the first number character, where the date starts. Base alone keeps no
// half of a depth group.
constexpr AgpColumn kUnidadesColumns[] = {
    agpColumn(2, {AgpRun::Blanks, AgpRun::Letters}, &AgpUnitCodeRules::judge)
        .listing(agpList(kUnitType))
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Tipo em Unidades Verticalizadas.")),
    agpColumn(2, {AgpRun::Blanks, AgpRun::Letters}, &AgpUnitCodeRules::judge)
        .listing(agpList(kUnitQuality))
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Qualidade em Unidades Verticalizadas.")),
    agpColumn(2, {AgpRun::Blanks, AgpRun::Eight}, &AgpUnitNameRules::judge)
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Nome em Unidades Verticalizadas.")),
    agpColumn(2, {AgpRun::Blanks, AgpRun::Numbers}, &AgpUnitNumberRules::judge)
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Código em Unidades Verticalizadas.")),
    agpDepth(1, AgpBracket::Retry, AgpThen::Again,
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Topo em Unidades Verticalizadas."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Topo em Unidades Verticalizadas.")),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Letters, AgpRun::Blanks}, &AgpUnitTopContactRules::judge)
        .listing(agpList(kUnitContact), agpList(kUnitMethod))
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Desc. Topo em Unidades Verticalizadas."))
        .seeing(),
    agpDepth(1, AgpBracket::Retry, AgpThen::Again,
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Base em Unidades Verticalizadas."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Base em Unidades Verticalizadas."), false),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Letters, AgpRun::Blanks}, &AgpUnitBaseContactRules::judge)
        .listing(agpList(kUnitContact), agpList(kUnitMethod))
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Desc. Base em Unidades Verticalizadas.")),
    agpColumn(1, {AgpRun::Letters, AgpRun::Blanks}, &AgpUnitMethodRules::judge)
        .listing(agpList(kUnitMethod))
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Método em Unidades Verticalizadas.")),
    agpColumn(1, {AgpRun::NotNumbers}, &AgpUnitSourceRules::judge)
        .warning(QT_TRANSLATE_NOOP("AgpImporter",
                                   "Dado inesperado para Fonte de Interpretação em Unidades Verticalizadas.")),
};

// Rocha takes all that is no letter (the code), the name up to a blank and the blanks after it, so
// that Cor, which starts with letters, begins at its word. The second lists chain the columns: Cor
// knows the shades, Ton the grain sizes, Gran the rounding terms, and each leaves a later column's
// term unread.
constexpr AgpColumn kLitologiaColumns[] = {
    agpDepth(1, AgpBracket::Measure, AgpThen::Again, QT_TRANSLATE_NOOP("AgpImporter", "Linha em Litologia inesperada."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Topo em Litologia.")),
    agpDepth(1, AgpBracket::Measure, AgpThen::Again, QT_TRANSLATE_NOOP("AgpImporter", "Linha em Litologia inesperada."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Base em Litologia.")),
    agpColumn(1, {AgpRun::NotLetters, AgpRun::NotBlanks, AgpRun::Blanks}, &AgpLithoRockRules::judge)
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Rocha em Litologia.")),
    agpColumn(1, {AgpRun::Letters, AgpRun::Blanks}, &AgpLithoColourRules::judge)
        .listing(AgpList(), agpList(kLithoShade))
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Cor em Litologia."))
        .seeing(),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Letters, AgpRun::Blanks}, &AgpLithoShadeRules::judge)
        .listing(AgpList(), agpList(kLithoGrain))
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Tonalidade em Litologia.")),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Letters, AgpRun::Blanks}, &AgpLithoGrainRules::judge)
        .listing(AgpList(), agpList(kLithoRounding))
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Granulometria em Litologia."))
        .widening("MUITO"),
};

// Two depth groups only. What follows them on the line is the plug type, which has no column here
// because it is read as the rest of the line.
constexpr AgpColumn kTamponadosColumns[] = {
    agpDepth(2, AgpBracket::Measure, AgpThen::Again,
             QT_TRANSLATE_NOOP("AgpImporter", "Linha em Intervalos Tamponados inesperada."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Topo em Intervalos Tamponados.")),
    agpDepth(2, AgpBracket::Measure, AgpThen::Again,
             QT_TRANSLATE_NOOP("AgpImporter", "Linha em Intervalos Tamponados inesperada."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Base em Intervalos Tamponados.")),
};

// Tipo runs up to the first digit, which is where the core number starts. The rules of these
// columns use Afresh and no Again, and the reader is made with marksFresh, so a column measured on
// this line is not measured a second time.
constexpr AgpColumn kTestemunhosColumns[] = {
    agpColumn(1, {AgpRun::NotDigits}, &AgpCoreTypeRules::judge),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Digits}, &AgpOnceNumberBeforeEndRules::judge)
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Numero em Testemunhos.")),
    agpDepth(1, AgpBracket::Flag, AgpThen::Afresh, QT_TRANSLATE_NOOP("AgpImporter", "Linha em Testemunhos inesperada."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Topo em Testemunhos.")),
    agpDepth(1, AgpBracket::Flag, AgpThen::Afresh,
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Base em Testemunhos."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Base em Testemunhos.")),
    agpColumn(1, {AgpRun::Blanks, AgpRun::NotBlanks}, &AgpOnceNumberRules::judge)
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Recuperado em Testemunhos.")),
    agpColumn(1, {AgpRun::Blanks, AgpRun::OneDigit}, &AgpOnceNumberRules::judge)
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Flag Existencia em Testemunhos.")),
};

// The order follows the enum in readSismica. Like the cores, these columns measure afresh and have
// no separate retry; the seismic time after the depth group is read as the rest of the line.
constexpr AgpColumn kSismicaColumns[] = {
    agpColumn(1, {AgpRun::Blanks, AgpRun::Digits}, &AgpOnceNumberRules::judge)
        .warning(QT_TRANSLATE_NOOP("AgpImporter",
                                   "Dado inesperado para Numero da Corrida em Dados de Referencia Sisimica.")),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Digits}, &AgpOnceNumberRules::judge)
        .warning(
            QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Tipo de Perfil em Dados de Referencia Sisimica.")),
    agpColumn(1, {AgpRun::Blanks, AgpRun::Letters, AgpRun::Blanks}, &AgpOnceTextRules::judge),
    agpDepth(
        1, AgpBracket::Retry, AgpThen::Afresh,
        QT_TRANSLATE_NOOP("AgpImporter", "Linha em Dados de Referência Sismica inesperada."),
        QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Profundidade Media em Dados de Referencia Sismica.")),
};

// Tipo takes the text up to the first digit, where the top depth begins. Should that text still
// hold a digit after a retry, it is accepted as it is, without a message.
constexpr AgpColumn kPerdasColumns[] = {
    agpColumn(2, {AgpRun::NotDigits}, &AgpLossTypeRules::judge),
    agpDepth(2, AgpBracket::Retry, AgpThen::Again,
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Topo em Perdas de Circulacao."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Topo em Perdas de Circulacao.")),
    agpDepth(2, AgpBracket::Retry, AgpThen::Again,
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Base em Perdas de Circulacao."),
             QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Base em Perdas de Circulacao.")),
};

// Metodo ends at the first digit, so Temp, whose single run takes no leading blanks, starts right
// at its number. The gradient after the depth group is read from the rest of the line.
constexpr AgpColumn kTemperaturaColumns[] = {
    agpColumn(1, {AgpRun::Blanks, AgpRun::Digits, AgpRun::Blanks}, &AgpTempNumberRules::judge)
        .warning(QT_TRANSLATE_NOOP("AgpImporter", "Dado inesperado para Corrida em Temperatura Extrapolada.")),
    agpColumn(2, {AgpRun::NotDigits}, &AgpTempMethodRules::judge),
    agpColumn(1, {AgpRun::NotBlanks}, &AgpTempNumberRules::judge)
        .warning(QT_TRANSLATE_NOOP("AgpImporter",
                                   "Dado inesperado para Temperatura Extrapolada em Temperatura Extrapolada.")),
    agpDepth(1, AgpBracket::Retry, AgpThen::Again,
             QT_TRANSLATE_NOOP("AgpImporter", "Linha em Temperatura Extrapolada inesperada."),
             QT_TRANSLATE_NOOP("AgpImporter",
                               "Dado inesperado para Profundidade Definida por Grafico em Temperatura Extrapolada.")),
};

} // namespace

bool AgpImporter::readIndicios(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    // Set before any line is read: the section counts as present even when it has a title and no
    // data.
    data.setPresent(AgpData::Indicios);
    AgpIndiciosRecord &r = data.indicios;
    enum { Tipo, Origem, Amostra, Topo, Base, Modo, Rocha, Porc, Tct, Vel, Ugt };
    // Each column written in place: one element a data line.
    const int lines = lastLine - titleLine;
    AgpColumnSink<double> topOut(r.top, lines), topSecondNegatedOut(r.topSecondNegated, lines), baseOut(r.base, lines), baseSecondNegatedOut(r.baseSecondNegated, lines), percentageOut(r.percentage, lines), ugtOut(r.ugt, lines), ugpOut(r.ugp, lines);
    AgpColumnSink<QString> typeOut(r.type, lines), originOut(r.origin, lines), sampleOut(r.sample, lines), modeOut(r.mode, lines), rockOut(r.rock, lines), tctTypeOut(r.tctType, lines), tctColourOut(r.tctColour, lines), tctShadeOut(r.tctShade, lines), cutSpeedOut(r.cutSpeed, lines), cutModeOut(r.cutMode, lines);
    AgpSectionReader<kIndiciosColumns> cols(false);
    bool bracket = true;
    return agpReadLines(cols, m_lines, titleLine + 3, lastLine, agpNoEnd, [&](const QString &line) {
        // The calls below follow the columns from left to right, because each one starts where the
        // one before left the position. Exchanging two of them changes what both read.
        const qsizetype L = line.size();
        agpAppendText(typeOut, cols.text<Tipo>(warnings));
        agpAppendText(originOut, cols.text<Origem>(warnings));
        agpAppendText(sampleOut, cols.text<Amostra>(warnings));
        cols.appendDepth<Topo>(&bracket, topOut, topSecondNegatedOut, warnings);
        // Topo may have used the flag up; Base gets its own measurement for a missing bracket.
        bracket = true;
        cols.appendDepth<Base>(&bracket, baseOut, baseSecondNegatedOut, warnings);
        agpAppendText(modeOut, cols.text<Modo>(warnings));
        agpAppendText(rockOut, cols.text<Rocha>(warnings));
        percentageOut.append(cols.number<Porc>(warnings));
        // T/C/T: type, colour and shade between slashes.
        {
            cols.prepare(Tct);
            QStringView type, colour, shade;
            for (;;) {
                // Cleared on each pass, since a pass that ended in a retry may already have filled
                // some of them from a field that was measured wrongly.
                type = QStringView();
                colour = QStringView();
                shade = QStringView();
                const QStringView f = cols.field(Tct);
                QStringView parts[3];
                // The count covers the whole field even though three parts at most are stored, so
                // a fourth part can be noticed below. An empty field counts as one part.
                const int partCount = agpSplitKeep(f, QLatin1Char('/'), parts, 3);
                // Here and in the tests below, again() stands last in the condition because
                // calling it spends the line's retry. All of them share that one retry, so the
                // field is measured again once at most, and a second problem ends in a message.
                if (f == QLatin1String("/") && cols.again(Tct))
                    continue;
                if (f.isEmpty())
                    break;
                if (partCount > 3 && cols.again(Tct))
                    continue;
                // Letters on both sides of the end mean that the learned width cuts a word of this
                // line.
                if (agpLetterAt(line, cols.end(Tct) - 1) && agpLetterAt(line, cols.end(Tct)) && cols.again(Tct))
                    continue;
                const QStringView first = agpTrimmed(parts[0]);
                if (agpInList(first, kIhcTctType)) {
                    type = first;
                } else {
                    if (cols.again(Tct))
                        continue;
                    addMessageOnce(warnings, tr("Dado inesperado para Tipo, em T/C/T, em Indícios de Hidrocarboneto."));
                }
                // An empty colour or shade is accepted as missing, as in "TOTAL//CLARO"; an empty
                // type in a field that holds something is reported.
                if (partCount >= 2) {
                    const QStringView second = agpTrimmed(parts[1]);
                    if (agpInList(second, kIhcColour)) {
                        colour = second;
                    } else if (!second.isEmpty()) {
                        if (cols.again(Tct))
                            continue;
                        addMessageOnce(warnings,
                                       tr("Dado inesperado para Cor, em T/C/T, em Indícios de Hidrocarboneto."));
                    }
                }
                if (partCount >= 3) {
                    const QStringView third = agpTrimmed(parts[2]);
                    if (agpInList(third, kIhcShade)) {
                        shade = third;
                    } else if (!third.isEmpty()) {
                        // A shade run into the speed code: the field took in the next column.
                        const QList<QStringView> pieces = third.split(QStringView(u"  "), Qt::SkipEmptyParts);
                        // For a third part "CLARO   I" the split at two blanks gives "CLARO" and "
                        // I", a shade and a speed code. That points to a width too large for this
                        // line, so it is worth the retry; other unknown texts go straight to the
                        // message.
                        const bool runIn = pieces.size() == 2 && agpInList(agpTrimmed(pieces.at(0)), kIhcShade) &&
                                           agpInList(agpTrimmed(pieces.at(1)), kIhcSpeed);
                        if (runIn && cols.again(Tct))
                            continue;
                        addMessageOnce(warnings,
                                       tr("Dado inesperado para Tonalidade, em T/C/T, em Indícios de Hidrocarboneto."));
                    }
                }
                break;
            }
            agpAppendText(tctTypeOut, type);
            agpAppendText(tctColourOut, colour);
            agpAppendText(tctShadeOut, shade);
            // This column is read without text(), so the position has to be moved here.
            cols.advance(Tct);
        }
        // Velocidade/Modo: "speed/mode".
        {
            cols.prepare(Vel);
            QStringView speed, mode;
            // Kept apart from the column's width because the branch for a digit after the field
            // drops the width and still has to move the position on this line.
            qsizetype advance = 0;
            const char *const message =
                QT_TR_NOOP("Dado inesperado para Velocidade/Modo, em Indícios de Hidrocarboneto.");
            for (;;) {
                speed = QStringView();
                mode = QStringView();
                advance = cols.width(Vel);
                const QStringView f = cols.field(Vel);
                QStringView parts[2];
                const int partCount = agpSplitKeep(f, QLatin1Char('/'), parts, 2);
                const qsizetype slashes = partCount - 1;
                // True for an empty field and for one made of slashes alone: "/" has size 1 and
                // one slash. Both values are then missing, without a message.
                if (f.size() == slashes)
                    break;
                if (partCount == 2) {
                    // Each half is judged by itself, so an unknown speed still leaves a valid
                    // mode, and an empty half is passed over in silence.
                    auto pick = [&](QStringView part, const auto &list) {
                        const QStringView t = agpTrimmed(part);
                        if (t.isEmpty())
                            return QStringView();
                        if (agpInList(t, list))
                            return t;
                        addMessageOnce(warnings, AgpImporter::tr(message));
                        return QStringView();
                    };
                    speed = pick(parts[0], kIhcSpeed);
                    mode = pick(parts[1], kIhcCutMode);
                    break;
                }
                if (cols.end(Vel) < L - 1 && agpAt(line, cols.end(Vel)).isDigit()) {
                    // The width is dropped, so the next line measures the column again. This line
                    // moves on by the characters of the trimmed field that are not slashes.
                    cols.width(Vel) = 0;
                    advance = f.size() - slashes;
                    break;
                }
                if (cols.again(Vel))
                    continue;
                addMessageOnce(warnings, AgpImporter::tr(message));
                break;
            }
            agpAppendText(cutSpeedOut, speed);
            agpAppendText(cutModeOut, mode);
            cols.setPos(cols.pos() + advance);
        }
        // UGT, then UGP to the end of the line.
        ugtOut.append(cols.number<Ugt>(warnings));
        int number = 0;
        // Anything that is no whole number other than 0 gives NA here, and no message: an empty
        // rest, a text and a plain "0" alike.
        ugpOut.append(agpIsCode(agpRest(line, cols.pos()), &number) ? double(number) : kAgpNa);
        return true;
    });
}

bool AgpImporter::readUnidades(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Unidades);
    AgpUnidadesRecord &r = data.unidades;
    enum { Tipo, Qual, Nome, Cod, Topo, DTopo, Base, DBase, Met, Fonte };
    // Each column written in place: one element a data line.
    const int lines = lastLine - titleLine;
    AgpColumnSink<double> codeOut(r.code, lines), topOut(r.top, lines), topSecondNegatedOut(r.topSecondNegated, lines), baseOut(r.base, lines), baseSecondNegatedOut(r.baseSecondNegated, lines), dayOut(r.day, lines), monthOut(r.month, lines), yearOut(r.year, lines);
    AgpColumnSink<QString> typeOut(r.type, lines), qualityOut(r.quality, lines), nameOut(r.name, lines), topDescriptionOut(r.topDescription, lines), baseDescriptionOut(r.baseDescription, lines), methodOut(r.method, lines), sourceOut(r.source, lines);
    AgpSectionReader<kUnidadesColumns> cols(true);
    return agpReadLines(cols, m_lines, titleLine + 3, lastLine, agpNoEnd, [&](const QString &line) {
        // Such a line is passed over before the first append, so it adds nothing to any column and
        // the columns stay equally long.
        if (line.startsWith(QLatin1String("@@@@@@@@@@")))
            return true;
        agpAppendText(typeOut, cols.text<Tipo>(warnings));
        agpAppendText(qualityOut, cols.text<Qual>(warnings));
        agpAppendText(nameOut, cols.text<Nome>(warnings));
        codeOut.append(cols.number<Cod>(warnings));
        cols.appendDepth<Topo>(nullptr, topOut, topSecondNegatedOut, warnings);
        agpAppendText(topDescriptionOut, cols.text<DTopo>(warnings));
        cols.appendDepth<Base>(nullptr, baseOut, baseSecondNegatedOut, warnings, [&] {
            // Base is first measured again in the usual way. Only when the retry is spent and a
            // letter still stands at the position is the line taken to have no base depth.
            if (!agpLetterAt(line, cols.pos()) || cols.retryLeft(Base))
                return AgpHook::Proceed;
            // A code stands where the Base should: the line has none.
            cols.width(DTopo) = 0;
            // With no width, depth() leaves the position where it is and DBase reads the code
            // next. The width of DTopo, a column already passed, matters only from the next line
            // on.
            cols.width(Base) = 0;
            return AgpHook::Stop;
        });
        agpAppendText(baseDescriptionOut, cols.text<DBase>(warnings));
        agpAppendText(methodOut, cols.text<Met>(warnings));
        agpAppendText(sourceOut, cols.text<Fonte>(warnings));
        // Data: day/month/year.
        const QStringView date = agpRest(line, cols.pos());
        double day = kAgpNa;
        double month = kAgpNa;
        double year = kAgpNa;
        if (!date.isEmpty()) {
            QStringView parts[3];
            // Exactly three parts are needed: "12/05/1998" gives 12, 5 and 1998, while "05/1998"
            // gives the general message and three NA values. With three parts, each is reported by
            // itself and the others are kept.
            if (agpSplitKeep(date, QLatin1Char('/'), parts, 3) == 3) {
                int d = 0;
                if (agpWhole(agpTrimmed(parts[0]), &d))
                    day = d;
                else
                    addMessageOnce(warnings, tr("Dado inesperado para dia, em Data, em Unidades Verticalizadas."));
                if (!agpNumber(agpTrimmed(parts[1]), &month)) {
                    // agpNumber writes to its target even when it fails, so the NA has to be put
                    // back. The day is read into a separate variable and needs no such step.
                    month = kAgpNa;
                    addMessageOnce(warnings, tr("Dado inesperado para mês, em Data, em Unidades Verticalizadas."));
                }
                if (!agpNumber(agpTrimmed(parts[2]), &year)) {
                    year = kAgpNa;
                    addMessageOnce(warnings, tr("Dado inesperado para ano, em Data, em Unidades Verticalizadas."));
                }
            } else {
                addMessageOnce(warnings, tr("Dado inesperado para Data em Unidades Verticalizadas."));
            }
        }
        dayOut.append(day);
        monthOut.append(month);
        yearOut.append(year);
        return true;
    });
}

bool AgpImporter::readLitologia(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Litologia);
    AgpLitologiaRecord &r = data.litologia;
    enum { Topo, Base, Rocha, Cor, Ton, Gran };
    // Each column written in place: one element a data line.
    const int lines = lastLine - titleLine;
    AgpColumnSink<double> topOut(r.top, lines), topSecondNegatedOut(r.topSecondNegated, lines), baseOut(r.base, lines), baseSecondNegatedOut(r.baseSecondNegated, lines), codeOut(r.code, lines);
    AgpColumnSink<QString> rockOut(r.rock, lines), colourOut(r.colour, lines), shadeOut(r.shade, lines), grainSizeOut(r.grainSize, lines), roundingOut(r.rounding, lines);
    AgpSectionReader<kLitologiaColumns> cols(false);
    bool bracket = true;
    // The summaries after the layers end the section.
    auto summary = [](const QString &line) {
        // endsAt is asked on every line before the columns are read, so a summary title ends the
        // section without adding a row. The second test compares only the first 30 characters,
        // leaving out whatever follows the title there.
        const QStringView trimmed = QStringView(line).trimmed();
        return trimmed == QLatin1String("RESUMO DAS ROCHAS ENCONTRADAS NO POCO -") ||
               QStringView(line).left(30).trimmed() == QLatin1String("** NUMERO DE CAMADAS =") ||
               trimmed == QLatin1String("LITOLOGIA - *** VALORES VERTICALIZADOS ***");
    };
    return agpReadLines(cols, m_lines, titleLine + 3, lastLine, summary, [&](const QString &line) {
        // Returning false ends the section. It happens before anything is appended, so the columns
        // keep the same length.
        if (line.contains(QLatin1Char('=')) && line.contains(QLatin1Char('%')) && line.contains(QLatin1Char('M')))
            return false;
        const qsizetype L = line.size();
        bool recovered = false;
        // Taken through the sinks, because the record's columns are padded with unused places
        // while these live. The first layer has nothing before it and gets NA.
        const double previousBase = baseOut.isEmpty() ? kAgpNa : baseOut.last();
        const double previousBaseSecond = baseSecondNegatedOut.isEmpty() ? kAgpNa : baseSecondNegatedOut.last();
        double top = kAgpNa;
        double topSecond = kAgpNa;
        if (!cols.depth<Topo>(&bracket, &top, &topSecond, warnings)) {
            // A layer without a top starts where the layer before it ended: after a base of 350 an
            // empty Topo gives a top of 350. This covers only an empty field; a group that is
            // there and does not read leaves NA.
            top = previousBase;
            topSecond = previousBaseSecond;
        }
        bracket = true;
        double base = kAgpNa;
        double baseSecond = kAgpNa;
        cols.depth<Base>(&bracket, &base, &baseSecond, warnings, [&] {
            // The recovery needs a spent Base retry and both Topo values read, and happens once a
            // line; recovered is what keeps the loop from coming back here after the new retry is
            // spent. The == tests need a kAgpNa that equals itself, which a NaN would not.
            if (cols.retryLeft(Base) || recovered || top == kAgpNa || topSecond == kAgpNa)
                return AgpHook::Proceed;
            // The line holds its depth group in the Topo position.
            recovered = true;
            // The group read as Topo is given back to be read as Base, so the top becomes the base
            // of the layer before, as for an empty Topo.
            top = previousBase;
            topSecond = previousBaseSecond;
            // The new start lies up to three blanks before the first character: with 20 leading
            // blanks the position and the width of Topo become 17, and with 2 they stay 2.
            qsizetype blanks = agpBlanksAt(line, 0, L - 1);
            if (blanks > 3)
                blanks -= 3;
            cols.width(Topo) = blanks;
            cols.setPos(blanks);
            cols.allowRetry(Base);
            // The order matters: measure() starts from the position plus the present width, so the
            // position has to be set and the width cleared before it is called.
            cols.width(Base) = 0;
            cols.measure(Base);
            return AgpHook::Retry;
        });
        bracket = true;
        // Rocha: the lithology code and the rock name.
        double code = kAgpNa;
        QStringView rock;
        {
            cols.prepare(Rocha);
            const char *const message = QT_TR_NOOP("Dado inesperado para Rocha em Litologia.");
            for (;;) {
                code = kAgpNa;
                rock = QStringView();
                const QStringView f = cols.field(Rocha);
                if (f.isEmpty())
                    break;
                double unused = 0;
                // The rules here can only ask for a new measurement when the end cuts a word;
                // otherwise they accept, and the checks below decide on code and name.
                if (cols.judge<Rocha>(f, &unused, warnings) == AgpOutcome::Retried)
                    continue;
                // Three blanks in a row inside the field suggest that it reaches into another
                // column. If a retry does not help, neither the code nor the name is kept.
                if (f.contains(QStringView(u"   "))) {
                    if (cols.again(Rocha))
                        continue;
                    addMessageOnce(warnings, AgpImporter::tr(message));
                    break;
                }
                qsizetype blank = 0;
                while (blank < f.size() && !f.at(blank).isSpace())
                    ++blank;
                // "57 FOLHELHO" splits at its first blank into the code 57 and the name. Without a
                // blank the whole field stands for both: a lone name is kept after a message about
                // the code, and a lone number gives the code and then fails as a name.
                const QStringView codeText = blank < f.size() ? f.left(blank) : f;
                const QStringView name = blank < f.size() ? agpTrimmed(f.mid(blank)) : f;
                double number = 0;
                if (agpNumber(codeText, &number)) {
                    code = number;
                } else {
                    if (cols.again(Rocha))
                        continue;
                    addMessageOnce(warnings, AgpImporter::tr(message));
                }
                if (agpInList(name, kLithoRock)) {
                    // Measuring the name stops at a blank, so "METAMOR.NAO IDE." first arrives
                    // without its last word; widening takes that word in and the whole field is
                    // read again. If the widening is already used on this line, the short form is
                    // kept by the next test.
                    rock = name;
                } else if (name == QLatin1String("METAMOR.NAO") && cols.widen(Rocha)) {
                    continue;
                } else if (!agpHasDigit(name)) {
                    rock = name;
                } else {
                    if (cols.again(Rocha))
                        continue;
                    addMessageOnce(warnings, AgpImporter::tr(message));
                }
                break;
            }
            cols.advance(Rocha);
        }
        const QStringView colour = cols.text<Cor>(warnings);
        const QStringView shade = cols.text<Ton>(warnings);
        const QStringView grain = cols.text<Gran>(warnings);
        // Arredondamento: the rest of the line.
        QStringView rounding;
        {
            const QStringView rest = agpRest(line, cols.pos());
            const qsizetype words = agpWordCount(rest);
            // A listed term or nothing is taken silently. Up to three other words are kept with a
            // message, and from four words on the text counts as extra content and is not kept.
            if (rest.isEmpty() || agpInList(rest, kLithoRounding)) {
                rounding = rest;
            } else if (words < 4) {
                rounding = rest;
                addMessageOnce(warnings, tr("Dado inesperado para Arredondamento em Litologia."));
            } else {
                addMessageOnce(warnings, tr("Linha em Litologia tem conteúdo além do esperado."));
            }
        }
        // Appended only now because the recovery in the Base column can still replace the top
        // after Topo has been read.
        topOut.append(top);
        topSecondNegatedOut.append(topSecond);
        baseOut.append(base);
        baseSecondNegatedOut.append(baseSecond);
        codeOut.append(code);
        agpAppendText(rockOut, rock);
        agpAppendText(colourOut, colour);
        agpAppendText(shadeOut, shade);
        agpAppendText(grainSizeOut, grain);
        agpAppendText(roundingOut, rounding);
        return true;
    });
}

bool AgpImporter::readTamponados(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Tamponados);
    AgpTamponadosRecord &r = data.tamponados;
    enum { Topo, Base };
    // Each column written in place: one element a data line.
    const int lines = lastLine - titleLine;
    AgpColumnSink<double> topOut(r.top, lines), topSecondNegatedOut(r.topSecondNegated, lines), baseOut(r.base, lines), baseSecondNegatedOut(r.baseSecondNegated, lines);
    AgpColumnSink<QString> plugTypeOut(r.plugType, lines);
    AgpSectionReader<kTamponadosColumns> cols(false);
    bool bracket = true;
    return agpReadLines(cols, m_lines, titleLine + 2, lastLine, agpNoEnd, [&](const QString &line) {
        double top = kAgpNa, topSecond = kAgpNa, base = kAgpNa, baseSecond = kAgpNa;
        QString plugType;
        // One reading of the line; false when its plug type asks for a second one. The second
        // reading measures both widths afresh, without retries and without the Base recovery,
        // which would drop the Topo values it has just read.
        auto read = [&](bool second) {
            // Puts the position back to the start, which the second reading needs. The retries are
            // given back too, so they have to be spent after this call and not before.
            cols.startLine(line);
            if (second) {
                cols.spendRetries();
                cols.width(Topo) = cols.width(Base) = 0;
            }
            cols.depth<Topo>(&bracket, &top, &topSecond, warnings);
            bracket = true;
            cols.depth<Base>(&bracket, &base, &baseSecond, warnings, [&] {
                // Setting the Topo values to NA below also makes this test true on the next pass,
                // which limits the recovery to one a line. Unlike the lithology, the top then
                // stays NA and is not filled from the line before.
                if (second || cols.retryLeft(Base) || top == kAgpNa || topSecond == kAgpNa)
                    return AgpHook::Proceed;
                // The line holds its depth group in the Topo position.
                top = topSecond = kAgpNa;
                qsizetype blanks = agpBlanksAt(line, 0, line.size() - 2);
                if (blanks > 3)
                    blanks -= 3;
                cols.width(Topo) = blanks;
                cols.setPos(blanks);
                cols.width(Base) = 0;
                cols.measure(Base);
                return AgpHook::Retry;
            });
            const QStringView rest = agpRest(line, cols.pos());
            plugType.clear();
            // A digit in any of its words is a digit of the rest: no list of the words.
            const bool digit = agpHasDigit(rest);
            // Only the first reading can ask for another one, so a line is read twice at most. A
            // single word with a digit is not worth a second reading and gets the message.
            if (digit && !second && agpWordCount(rest) > 1)
                return false;
            if (digit)
                addMessageOnce(warnings, tr("Dado inesperado para Tipo de Tampao em Intervalos Tamponados."));
            else
                plugType = rest.toString();
            return true;
        };
        // A plug type of several words with a digit: the widths were wrong for this line, which
        // is read once more; its second reading replaces the first.
        if (!read(false))
            read(true);
        topSecondNegatedOut.append(topSecond);
        topOut.append(top);
        baseSecondNegatedOut.append(baseSecond);
        baseOut.append(base);
        plugTypeOut.append(plugType);
        return true;
    });
}

bool AgpImporter::readTestemunhos(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Testemunhos);
    AgpTestemunhosRecord &r = data.testemunhos;
    enum { Tipo, Num, Topo, Base, Rec, Flag };
    // Each column written in place: one element a data line.
    const int lines = lastLine - titleLine;
    AgpColumnSink<double> numberOut(r.number, lines), topSecondNegatedOut(r.topSecondNegated, lines), topOut(r.top, lines), baseSecondNegatedOut(r.baseSecondNegated, lines), baseOut(r.base, lines), recoveryOut(r.recovery, lines), existenceFlagOut(r.existenceFlag, lines);
    AgpColumnSink<QString> coreTypeOut(r.coreType, lines), coreStoreOut(r.coreStore, lines);
    AgpSectionReader<kTestemunhosColumns> cols(true);
    bool bracket = true;
    return agpReadLines(cols, m_lines, titleLine + 3, lastLine, agpNoEnd, [&](const QString &line) {
        const qsizetype L = line.size();
        // Tipo de Testemunho: the text before the first digit.
        cols.prepare(Tipo);
        QStringView type;
        bool unexpected = false;
        for (;;) {
            // A width of 0 means that the line begins with a digit or has nothing to measure, so
            // no core type stands before the number. The test is repeated on each pass, as
            // measuring afresh can also give 0.
            if (cols.width(Tipo) == 0 || cols.width(Tipo) == L) {
                unexpected = true;
                break;
            }
            const QStringView f = cols.field(Tipo);
            double unused = 0;
            const AgpOutcome outcome = cols.judge<Tipo>(f, &unused, warnings);
            if (outcome == AgpOutcome::Retried)
                continue;
            if (outcome == AgpOutcome::Accepted)
                type = f;
            break;
        }
        if (unexpected) {
            addMessageOnce(warnings, tr("Linha em Testemunhos inesperada."));
            coreTypeOut.append(QString());
            // Every number column of the record must be in this list: one left out would fall a
            // row behind the others from this line on.
            for (AgpColumnSink<double> *column :
                 {&numberOut, &topSecondNegatedOut, &topOut, &baseSecondNegatedOut, &baseOut, &recoveryOut, &existenceFlagOut})
                column->append(kAgpNa);
            coreStoreOut.append(QString());
            // A learned width that covers this whole line says nothing about the next one, which
            // is measured anew.
            cols.width(Tipo) = 0;
            return true;
        }
        cols.advance(Tipo);
        agpAppendText(coreTypeOut, type);
        numberOut.append(cols.number<Num>(warnings));
        cols.appendDepth<Topo>(&bracket, topOut, topSecondNegatedOut, warnings);
        bracket = true;
        cols.appendDepth<Base>(&bracket, baseOut, baseSecondNegatedOut, warnings);
        recoveryOut.append(cols.number<Rec>(warnings));
        existenceFlagOut.append(cols.number<Flag>(warnings));
        const QStringView store = agpRest(line, cols.pos());
        // The core store is a name at the line's end; a digit in it suggests that a number of an
        // earlier column was left over, so the text is not kept.
        if (agpHasDigit(store)) {
            addMessageOnce(warnings, tr("Dado inesperado para Litoteca em Testemunhos."));
            coreStoreOut.append(QString());
        } else {
            agpAppendText(coreStoreOut, store);
        }
        return true;
    });
}

bool AgpImporter::readSismica(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Sismica);
    AgpSismicaRecord &r = data.sismica;
    enum { Num, Tipo, Desc, Prof };
    // Each column written in place: one element a data line.
    const int lines = lastLine - titleLine;
    AgpColumnSink<double> runNumberOut(r.runNumber, lines), logTypeOut(r.logType, lines), meanDepthOut(r.meanDepth, lines), meanDepthSecondNegatedOut(r.meanDepthSecondNegated, lines), seismicTimeOut(r.seismicTime, lines);
    AgpColumnSink<QString> toolDescentOut(r.toolDescent, lines);
    AgpSectionReader<kSismicaColumns> cols(true);
    return agpReadLines(cols, m_lines, titleLine + 4, lastLine, agpNoEnd, [&](const QString &line) {
        runNumberOut.append(cols.number<Num>(warnings));
        logTypeOut.append(cols.number<Tipo>(warnings));
        agpAppendText(toolDescentOut, cols.text<Desc>(warnings));
        cols.appendDepth<Prof>(nullptr, meanDepthOut, meanDepthSecondNegatedOut, warnings);
        const QStringView time = agpRest(line, cols.pos());
        double value = kAgpNa;
        if (!time.isEmpty() && !agpNumber(time, &value)) {
            // An empty time stays NA without a message. After a failed reading the NA must be
            // written again, since agpNumber has overwritten it.
            value = kAgpNa;
            addMessageOnce(warnings, tr("Dado inesperado para Tempo Sismico em Dados de Referencia Sisimica."));
        }
        seismicTimeOut.append(value);
        return true;
    });
}

bool AgpImporter::readPerdas(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Perdas);
    AgpPerdasRecord &r = data.perdas;
    enum { Tipo, Topo, Base };
    // Each column written in place: one element a data line.
    const int lines = lastLine - titleLine;
    AgpColumnSink<double> topSecondNegatedOut(r.topSecondNegated, lines), topOut(r.top, lines), baseSecondNegatedOut(r.baseSecondNegated, lines), baseOut(r.base, lines), lossValueOut(r.lossValue, lines);
    AgpColumnSink<QString> typeOut(r.type, lines);
    AgpSectionReader<kPerdasColumns> cols(false);
    return agpReadLines(cols, m_lines, titleLine + 2, lastLine, agpNoEnd, [&](const QString &line) {
        agpAppendText(typeOut, cols.text<Tipo>(warnings));
        cols.appendDepth<Topo>(nullptr, topOut, topSecondNegatedOut, warnings);
        cols.appendDepth<Base>(nullptr, baseOut, baseSecondNegatedOut, warnings);
        // The loss value has no column description: it is whatever follows the base depth and must
        // be a single number.
        lossValueOut.append(agpLastNumber(agpRest(line, cols.pos()),
                                         QT_TR_NOOP("Dado inesperado para Valor de Perda em Perdas de Circulacao."),
                                         warnings));
        return true;
    });
}

bool AgpImporter::readTemperatura(AgpFileType, AgpData &data, int titleLine, int lastLine, QString &warnings)
{
    data.setPresent(AgpData::Temperatura);
    AgpTemperaturaRecord &r = data.temperatura;
    enum { Corrida, Metodo, Temp, Prof };
    // Each column written in place: one element a data line.
    const int lines = lastLine - titleLine;
    AgpColumnSink<double> runOut(r.run, lines), temperatureOut(r.temperature, lines), chartDepthOut(r.chartDepth, lines), chartDepthSecondNegatedOut(r.chartDepthSecondNegated, lines), gradientOut(r.gradient, lines);
    AgpColumnSink<QString> methodOut(r.method, lines);
    AgpSectionReader<kTemperaturaColumns> cols(false);
    return agpReadLines(cols, m_lines, titleLine + 5, lastLine, agpNoEnd, [&](const QString &line) {
        runOut.append(cols.number<Corrida>(warnings));
        agpAppendText(methodOut, cols.text<Metodo>(warnings));
        temperatureOut.append(cols.number<Temp>(warnings));
        cols.appendDepth<Prof>(nullptr, chartDepthOut, chartDepthSecondNegatedOut, warnings);
        // Read like the loss value of the circulation losses, from the position that the depth
        // group left; a gradient that is missing gives NA without a message.
        gradientOut.append(agpLastNumber(
            agpRest(line, cols.pos()),
            QT_TR_NOOP("Dado inesperado para Gradiente Geotermico em Temperatura Extrapolada."), warnings));
        return true;
    });
}
