/*
 * Finds sections and reads parameter lines in LAS text, with the position of the LasLineReader as
 * the state shared between calls. A typical path is findLasSection, which stops just past a
 * matching title, then readLasSectionEntries, which sends each line through parseLasLine up to the
 * next title. That title has already been consumed by then, so it is handed back through *line,
 * and a null string there means the text has ended. Reading only goes forward.
 */
#include "lasReader.h"

#include "callStack.h"
#include "lasBytes.h"
#include "lasLineReader.h"

#include <QByteArray>

namespace {

// First non-blank byte of a line, or 0 for a blank line.
char lasFirstByte(const char *b, const char *e)
{
    LasBytes::trim(&b, &e);
    return b < e ? *b : 0;
}

// Returns the bytes [begin, end) without outer blanks. A blank line gives an empty string, never a
// null one, because the section readers use null to mean the end of the text.
QString lasTrimmedLine(const QByteArray &text, qsizetype begin, qsizetype end)
{
    const char *b = text.constData() + begin;
    const char *e = text.constData() + end;
    LasBytes::trim(&b, &e);
    QString line = QString::fromUtf8(b, e - b);
    if (line.isNull())
        line = QStringLiteral("");
    return line;
}

} // namespace

// Searches from the reader's current position, so a section that was already passed is not found.
// Only the first character after '~' counts, in either case: 'w' matches both "~W" and "~Well
// Information". On false the reader has reached the end of the text.
bool findLasSection(LasLineReader &stream, QChar letter)
{
    CALL_STACK_SCOPE("findLasSection");
    const QByteArray &text = stream.text();
    const QChar wanted = letter.toUpper();
    qsizetype begin = 0;
    qsizetype end = 0;
    while (stream.readLineRange(&begin, &end)) {
        if (lasFirstByte(text.constData() + begin, text.constData() + end) != '~')
            continue;
        const QString title = lasTrimmedLine(text, begin, end).mid(1);
        if (!title.isEmpty() && title.at(0).toUpper() == wanted)
            return true;
    }
    return false;
}

// Skips whatever is left of the current section. *line gets the trimmed title with its '~', or a
// null string when no title follows.
void nextLasSection(LasLineReader &stream, QString *line)
{
    CALL_STACK_SCOPE("nextLasSection");
    const QByteArray &text = stream.text();
    qsizetype begin = 0;
    qsizetype end = 0;
    while (stream.readLineRange(&begin, &end)) {
        if (lasFirstByte(text.constData() + begin, text.constData() + end) == '~') {
            *line = lasTrimmedLine(text, begin, end);
            return;
        }
    }
    *line = QString();
}

QStringList splitLasValues(const QString &line, QChar delimiter)
{
    CALL_STACK_SCOPE("splitLasValues");
    QStringList values;
    const QByteArray bytes = line.toUtf8();
    // The split below compares single bytes. An ASCII byte never occurs inside a multi-byte UTF-8
    // character, so such a delimiter cannot cut a character in two.
    if (delimiter.unicode() > 0x7F) {
        // Delimiters are ASCII in LAS; anything else leaves the line whole.
        values << line.trimmed();
        return values;
    }
    LasBytes::split(bytes.constData(), bytes.constData() + bytes.size(), char(delimiter.unicode()),
                    [&values](const char *b, const char *e) {
                        QString value = QString::fromUtf8(b, e - b);
                        values << (value.isNull() ? QStringLiteral("") : value);
                        return true;
                    });
    return values;
}

// Splits "DEPT.M 1500.0 : Depth" at the first dot (4), the first space after it (6) and the last
// colon (14), giving DEPT, M, 1500.0 and Depth. A line lacking one of the three gives a default
// entry.
LasParameterData parseLasLine(const QString &rawLine, int version, QChar delimiter)
{
    CALL_STACK_SCOPE("parseLasLine");
    const QString line = rawLine.trimmed();
    const qsizetype dot = line.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return LasParameterData();
    // The unit must touch the dot: in "NULL. -999" the space follows at once and the unit is
    // empty.
    const qsizetype space = line.indexOf(QLatin1Char(' '), dot + 1);
    // The last colon is taken because the value may hold colons too, such as a time.
    qsizetype colon = line.lastIndexOf(QLatin1Char(':'));
    if (version == 3) {
        // A LAS 3.0 format with a time part ({DD/MM/YYYY hh:mm}) holds colons of its own: the
        // description's colon is the last one before that format.
        const qsizetype open = line.lastIndexOf(QLatin1Char('{'));
        const qsizetype close = line.lastIndexOf(QLatin1Char('}'));
        if (open >= 0 && close > open && colon > open && colon < close)
            colon = line.lastIndexOf(QLatin1Char(':'), open);
    }
    if (space < 0 || colon < 0)
        return LasParameterData();
    LasParameterData entry;
    entry.setMnemonic(line.left(dot).trimmed());
    entry.setUnit(line.mid(dot + 1, space - dot - 1).trimmed());
    QString value = colon < space ? line.mid(space).trimmed()
                                  : line.mid(space, colon - space).trimmed();
    QString description = line.mid(colon + 1).trimmed();
    if (version != 3) {
        entry.setValue(value);
        entry.setDescription(description);
        return entry;
    }
    // With ',' the value "10,20,30" becomes "[10;20;30]". A space delimiter splits nothing, since
    // ordinary text values contain spaces.
    if (delimiter != QLatin1Char(' ')) {
        const QStringList elements = splitLasValues(value, delimiter);
        if (elements.size() > 1)
            value = QLatin1Char('[') + elements.join(QLatin1Char(';')) + QLatin1Char(']');
        else if (elements.size() == 1 && elements.first() != value)
            value = elements.first();
    }
    // In "Gamma {F10.4} | A,B" with ',' the associations are A and B, the format is F10.4 and the
    // description is Gamma. The format is searched only before the bar, so braces among the
    // associations are not taken for it.
    const qsizetype bar = description.lastIndexOf(QLatin1Char('|'));
    QString searched = description;
    if (bar >= 0) {
        QStringList associations;
        const QStringList parts = description.mid(bar + 1).split(delimiter);
        for (const QString &part : parts) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                associations << trimmed;
        }
        entry.setAssociations(associations);
        searched = description.left(qMax<qsizetype>(0, bar - 1));
    }
    const qsizetype open = searched.lastIndexOf(QLatin1Char('{'));
    const qsizetype close = searched.lastIndexOf(QLatin1Char('}'));
    if (open >= 0 && close > open) {
        entry.setFormat(searched.mid(open + 1, close - open - 1));
        // searched is a prefix of description, so open is valid in both. Cutting at the brace also
        // removes the bar and the associations behind it.
        description = description.left(open).trimmed();
    } else if (bar >= 0) {
        description = description.left(bar).trimmed();
    }
    entry.setValue(value);
    entry.setDescription(description);
    return entry;
}

// Collects entries until the next title or the end of the text, skipping blank lines and '#'
// comments.
QList<LasParameterData> readLasSectionEntries(LasLineReader &stream, QString *line, int version,
                                              QChar delimiter)
{
    CALL_STACK_SCOPE("readLasSectionEntries");
    QList<LasParameterData> entries;
    const QByteArray &text = stream.text();
    qsizetype begin = 0;
    qsizetype end = 0;
    while (stream.readLineRange(&begin, &end)) {
        const char first = lasFirstByte(text.constData() + begin, text.constData() + end);
        if (first == 0 || first == '#')
            continue;
        const QString trimmed = lasTrimmedLine(text, begin, end);
        if (first == '~') {
            *line = trimmed;
            return entries;
        }
        // Lines that parseLasLine could not split come back without a mnemonic and are dropped
        // here.
        LasParameterData entry = parseLasLine(trimmed, version, delimiter);
        if (!entry.mnemonic().isEmpty())
            entries << entry;
    }
    *line = QString();
    return entries;
}
