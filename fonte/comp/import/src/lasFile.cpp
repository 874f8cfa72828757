/*
 * Reads a LAS well-log file into well entries and named groups of curves, then fills the groups
 * with data rows and builds their columns. The bytes come from readFile or setContent and are kept
 * decoded in m_text; parse then takes the version, the well entries, the parameters and the curve
 * definitions, and leaves the data sections alone. readData goes over those sections later and
 * hands each line to its group as byte ranges of the text, with large sections scanned on several
 * threads. buildCurves needs both steps done, and releaseText comes last, when the rows are no
 * longer needed. m_state and the two message strings carry the outcome through these steps, and
 * most other methods look a group up by name and pass the call on to it.
 */
#include "lasFile.h"
#include "lasLargeAllocator.h"

#include "callStack.h"
#include "lasBytes.h"
#include "lasLineReader.h"
#include "lasPieces.h"
#include "lasReader.h"
#include "spsShownText.h"

#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Only the beginning has to match, in any case, so a title such as "Curve Information" answers to
// "CURVE".
bool lasStartsWith(const QString &text, const char *prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// The suffix of a section name: from its last "_", or the whole name.
QString lasSectionSuffix(const QString &name)
{
    // "Core_Parameter" gives "_Parameter" and "A_B_Data" gives "_Data"; a name without "_" comes
    // back whole.
    const qsizetype underscore = name.lastIndexOf(QLatin1Char('_'));
    return underscore < 0 ? name : name.mid(underscore);
}

// The data lines are split byte by byte in UTF-8 text, where a character from 0x80 up takes
// several bytes. Such a delimiter cannot be one char, so the blank is used in its place.
char lasDelimiterByte(QChar delimiter)
{
    return delimiter.unicode() < 0x80 ? char(delimiter.unicode()) : ' ';
}

} // namespace

LasFile::LasFile(const QString &path) : ImportFileBase(path)
{
    CALL_STACK_SCOPE("LasFile::LasFile");
    reset();
}

// Takes the object back to its state before any read. The constructor, readFile and setContent all
// start here, so nothing of an earlier text is left among the new entries and groups.
void LasFile::reset()
{
    CALL_STACK_SCOPE("LasFile::reset");
    m_text.clear();
    m_message.clear();
    m_dataMessages.clear();
    // 0 means nothing to tell and 1 is set by addDataWarning. At 2, addDataWarning and
    // filterCurves return without doing anything.
    m_state = 0;
    m_encoding = SpsTextDecoder::Utf8;
    m_version = 0;
    m_wrapped = false;
    m_delimiter = QLatin1Char(' ');
    m_delimiterGiven = false;
    m_wellEntries.clear();
    m_groups.clear();
    // A negative m_dataFrom tells readData that the data sections are to be read from m_text; from
    // 0 up it tries readDeferredData first.
    m_dataFrom = -1;
    m_dataTo = -1;
    m_fileSize = -1;
    m_fileModified = QDateTime();
    m_fileDevice = 0;
    m_fileInode = 0;
    m_readDigest.clear();
}

bool LasFile::openFile(QFile *file)
{
    CALL_STACK_SCOPE("LasFile::openFile");
    if (file->open(QIODevice::ReadOnly))
        return true;
    setError(tr("Não foi possível abrir arquivo \"%1\" para leitura.").arg(m_fileName));
    return false;
}

// False means that the file could not be opened, with the message already set. When
// readWithoutData takes the file, the read of the whole text is skipped.
bool LasFile::readFile()
{
    CALL_STACK_SCOPE("LasFile::readFile");
    reset();
    QFile file(m_path);
    if (!openFile(&file))
        return false;
    if (readWithoutData(file, file.size()))
        return true;
    m_text = readWholeText(file, &m_encoding);
    return true;
}

// Gives the decoded text of the whole file and sets *encoding through the decoder. It touches no
// member, so the caller decides where the text goes.
QByteArray LasFile::readWholeText(QFile &file, Encoding *encoding)
{
    CALL_STACK_SCOPE("LasFile::readWholeText");
    // Read whole into a buffer offered to huge pages before it is written (see lasLargeAllocator.h).
    const qint64 size = file.size();
    QByteArray bytes;
    // A size of 0 may come from a special file that still has bytes to give, so it goes to
    // readAll, as does a size too large for the buffer.
    if (size > 0 && size < std::numeric_limits<qsizetype>::max() / 2) {
        // The bytes are undefined until they are read, which is why the buffer is cut below to
        // what was really obtained.
        bytes = QByteArray(qsizetype(size), Qt::Uninitialized);
        lasAdviseHugePages(bytes.data(), size_t(size));
        // A large file is read in pieces on several threads: the copies and the page faults of
        // the buffer are most of its read.
        const int count = LasPieces::count(qsizetype(size));
        // One slot per piece, made before the threads start: each thread writes only its own, so
        // no lock is needed.
        std::vector<qint64> got(size_t(count), 0);
        const int handle = file.handle();
        LasPieces::run(count, [&](int piece) {
            // The last piece takes the remainder of the division: 10 bytes in 3 pieces give [0,
            // 3), [3, 6) and [6, 10).
            const qint64 from = size / count * piece;
            const qint64 to = piece + 1 == count ? size : size / count * (piece + 1);
            qint64 &done = got[size_t(piece)];
            while (from + done < to) {
                // pread takes its own offset and leaves the handle's position alone, so the
                // threads can share one handle. It may return fewer bytes than asked for, hence
                // the loop; 0 is the end of the file and a negative value an error.
                const ssize_t n = pread(handle, bytes.data() + from + done, size_t(to - from - done), off_t(from + done));
                if (n <= 0)
                    break;
                done += n;
            }
        });
        // What was read up to the first short piece (a file that shrank meanwhile).
        qint64 done = 0;
        // Only an unbroken run from the start is of use. With pieces [0, 3), [3, 6) and [6, 10)
        // that got 3, 2 and 4 bytes, done reaches 3, then 5, which is less than 6: the text is cut
        // to 5 bytes and the third piece is dropped.
        for (int piece = 0; piece < count; ++piece) {
            done += got[size_t(piece)];
            const qint64 to = piece + 1 == count ? size : size / count * (piece + 1);
            if (done < to)
                break;
        }
        bytes.truncate(qsizetype(done));
    } else {
        bytes = file.readAll();
    }
    return SpsTextDecoder::decode(bytes, encoding);
}

// The counterpart of readFile for bytes already in memory. reset leaves m_dataFrom negative, so
// readData will work on this text and not go back to a file.
void LasFile::setContent(const QByteArray &bytes)
{
    CALL_STACK_SCOPE("LasFile::setContent");
    reset();
    m_text = SpsTextDecoder::decode(bytes, &m_encoding);
}

// Converts the whole text to UTF-16 on each call; textBytes gives the same text without a
// conversion.
QString LasFile::text() const
{
    CALL_STACK_SCOPE("LasFile::text");
    return QString::fromUtf8(m_text);
}

// The reference is to the object's own text, so a later readFile, setContent or releaseText
// changes what the caller sees through it.
const QByteArray &LasFile::textBytes() const
{
    CALL_STACK_SCOPE("LasFile::textBytes");
    return m_text;
}

LasFile::Encoding LasFile::encoding() const
{
    CALL_STACK_SCOPE("LasFile::encoding");
    return m_encoding;
}

// 1 stands for LAS 1.2, 2 and 3 for the versions that begin with those digits, and 0 for a version
// not found; parse replaces 0 by 2.
int LasFile::version() const
{
    CALL_STACK_SCOPE("LasFile::version");
    return m_version;
}

// To hold, the value must be set after parse: readVersionSection starts again from 0 when the text
// has a version section.
void LasFile::setVersion(int version)
{
    CALL_STACK_SCOPE("LasFile::setVersion");
    m_version = version;
}

bool LasFile::wrapped() const
{
    CALL_STACK_SCOPE("LasFile::wrapped");
    return m_wrapped;
}

void LasFile::setWrapped(bool wrapped)
{
    CALL_STACK_SCOPE("LasFile::setWrapped");
    m_wrapped = wrapped;
}

QChar LasFile::delimiter() const
{
    CALL_STACK_SCOPE("LasFile::delimiter");
    return m_delimiter;
}

// Does not mark the delimiter as given, so a DLM entry met by a later parse still replaces it.
// Rows already read keep their split; the new one counts from the next readData.
void LasFile::setDelimiter(QChar delimiter)
{
    CALL_STACK_SCOPE("LasFile::setDelimiter");
    m_delimiter = delimiter;
}

QList<LasParameterData> LasFile::wellEntries() const
{
    CALL_STACK_SCOPE("LasFile::wellEntries");
    return m_wellEntries;
}

void LasFile::setWellEntries(const QList<LasParameterData> &entries)
{
    CALL_STACK_SCOPE("LasFile::setWellEntries");
    m_wellEntries = entries;
}

const QMap<QString, LasGroupData> &LasFile::groups() const
{
    CALL_STACK_SCOPE("LasFile::groups");
    return m_groups;
}

// Creates the group when the name is new, as parse needs. The methods that only ask about a group
// use find or constFind, so that a wrong name does not add an empty group.
LasGroupData &LasFile::group(const QString &name)
{
    CALL_STACK_SCOPE("LasFile::group");
    return m_groups[name];
}

// The text goes to m_dataMessages and not to m_message, so that clearData can drop it before the
// data are read again.
void LasFile::addDataWarning(const QString &text)
{
    CALL_STACK_SCOPE("LasFile::addDataWarning");
    if (m_state == 2)
        return;
    m_dataMessages += Sps::shownText(text) + QLatin1Char('\n');
    m_state = 1;
}

// Expects the stream just after the section's title. The lines are parsed one at a time because
// each may change m_version and m_delimiter, which are passed on to the parsing of the next.
void LasFile::readVersionSection(LasLineReader &stream)
{
    CALL_STACK_SCOPE("LasFile::readVersionSection");
    // Starting from 0 lets parse see that no known version was found.
    m_version = 0;
    const QByteArray &text = stream.text();
    qsizetype begin = 0;
    qsizetype end = 0;
    while (true) {
        const qsizetype before = stream.pos();
        if (!stream.readLineRange(&begin, &end))
            break;
        const QString line = QString::fromUtf8(text.constData() + begin, end - begin).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('~'))) {
            // Puts the title back, so the stream is left at the start of the next section and not
            // inside it.
            stream.seek(before);
            break;
        }
        const LasParameterData entry = parseLasLine(line, m_version, m_delimiter);
        const QString mnemonic = entry.mnemonic();
        const QString value = entry.value();
        if (mnemonic.compare(QLatin1String("VERS"), Qt::CaseInsensitive) == 0) {
            // "1.2" gives 1, "2.0" gives 2 and "3.00" gives 3. Other values, such as "1.0", leave
            // the version as it was, normally 0.
            if (value.startsWith(QLatin1String("1.2")))
                m_version = 1;
            else if (value.startsWith(QLatin1Char('2')))
                m_version = 2;
            else if (value.startsWith(QLatin1Char('3')))
                m_version = 3;
        } else if (mnemonic.compare(QLatin1String("WRAP"), Qt::CaseInsensitive) == 0) {
            // Only YES, in any case, means wrapped; an empty or unknown value means one line per
            // row.
            m_wrapped = value.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
        } else if (mnemonic.compare(QLatin1String("DLM"), Qt::CaseInsensitive) == 0) {
            setDelimiterFrom(value);
        }
    }
}

// SPACE, an empty value and unknown words all give the blank, the delimiter that reset sets too.
void LasFile::setDelimiterFrom(const QString &value)
{
    CALL_STACK_SCOPE("LasFile::setDelimiterFrom");
    if (value.compare(QLatin1String("COMMA"), Qt::CaseInsensitive) == 0)
        m_delimiter = QLatin1Char(',');
    else if (value.compare(QLatin1String("TAB"), Qt::CaseInsensitive) == 0)
        m_delimiter = QLatin1Char('\t');
    else
        m_delimiter = QLatin1Char(' ');
    // Set even when the value was not recognised: a DLM in the version section keeps its
    // precedence over one in a parameter section.
    m_delimiterGiven = true;
}

// Swaps value and description: an entry with value "WELL" and description "ALPHA 1" ends with
// value "ALPHA 1" and description "WELL". Entries of other versions are left as they are.
void LasFile::applyLas12WellLayout(QList<LasParameterData> *entries) const
{
    CALL_STACK_SCOPE("LasFile::applyLas12WellLayout");
    // LAS 1.2 writes the value of the well's names and texts in the description position.
    if (m_version != 1)
        return;
    // These four have their number in the value position in LAS 1.2 too, so swapping them would
    // lose the index range and the null value.
    static const QStringList numeric = {QStringLiteral("STRT"), QStringLiteral("STOP"),
                                        QStringLiteral("STEP"), QStringLiteral("NULL")};
    for (LasParameterData &entry : *entries) {
        if (numeric.contains(entry.mnemonic(), Qt::CaseInsensitive))
            continue;
        // Without a description there is nothing to move, and a swap would leave the entry with an
        // empty value.
        if (entry.description().isEmpty())
            continue;
        const QString value = entry.value();
        entry.setValue(entry.description());
        entry.setDescription(value);
    }
}

// Works in two passes. The first finds the version section wherever it stands, since version and
// delimiter decide how the other lines are split; the second goes through all the sections in
// order. Data sections are passed over here and read by readData.
void LasFile::parse(bool autoAssociate, bool fillUnit, PdmSemanticManager *catalogue)
{
    CALL_STACK_SCOPE("LasFile::parse");
    LasLineReader stream(m_text);
    if (findLasSection(stream, QLatin1Char('V')))
        readVersionSection(stream);
    if (m_version == 0) {
        addWarning(tr("Não foi possível definir a versão deste arquivo.\nEste será importado "
                      "seguindo o padrão definido na versão LAS 2.0.\n"));
        m_version = 2;
    }
    // The version section may come after others, so the second pass starts again from the top.
    stream.seek(0);
    QString line;
    nextLasSection(stream, &line);
    const QString log = QStringLiteral("Log");
    // Definitions of LAS 3 wait here until a data section names them. The keys are upper case
    // because that name may be written in another case, and a definition has to come before the
    // data that use it.
    QMap<QString, QList<LasParameterData>> definitions;
    // line holds the title being handled and is null at the end of the text. Each branch has to
    // move it on, through entries() or nextLasSection, or the loop would stay on the same section.
    while (!line.isNull()) {
        if (!line.startsWith(QLatin1Char('~'))) {
            nextLasSection(stream, &line);
            continue;
        }
        const QString title = line.mid(1);
        auto entries = [&]() {
            return readLasSectionEntries(stream, &line, m_version, m_delimiter);
        };
        if (m_version != 3) {
            // Before LAS 3 the first letter alone tells the section, so "~C" and "~Curve
            // Information" are the same. Letters other than W, P and C, with the data's A among
            // them, are skipped.
            const QChar letter = title.isEmpty() ? QChar() : title.at(0).toUpper();
            if (letter == QLatin1Char('W')) {
                QList<LasParameterData> well = entries();
                applyLas12WellLayout(&well);
                m_wellEntries = well;
            } else if (letter == QLatin1Char('P')) {
                group(log).setParameters(entries());
            } else if (letter == QLatin1Char('C')) {
                group(log).setCurveDefinitions(log, entries(), autoAssociate, fillUnit, catalogue);
            } else {
                nextLasSection(stream, &line);
            }
            continue;
        }
        if (lasStartsWith(title, "VERSION")) {
            nextLasSection(stream, &line);
        } else if (lasStartsWith(title, "WELL")) {
            m_wellEntries = entries();
        } else if (lasStartsWith(title, "PARAMETER")) {
            // The parameters are kept in a list because they are used twice: searched for a
            // delimiter, then given to the group. The first DLM found marks the delimiter as
            // given, so later ones are ignored.
            const QList<LasParameterData> parameters = entries();
            // Some writers give the delimiter here rather than in ~Version.
            for (const LasParameterData &entry : parameters)
                if (!m_delimiterGiven
                    && entry.mnemonic().compare(QLatin1String("DLM"), Qt::CaseInsensitive) == 0)
                    setDelimiterFrom(entry.value());
            group(log).setParameters(parameters);
        } else if (lasStartsWith(title, "CURVE")) {
            group(log).setCurveDefinitions(log, entries(), autoAssociate, fillUnit, catalogue);
        } else if (lasStartsWith(title, "ASCII")) {
            nextLasSection(stream, &line);
        } else if (!title.contains(QLatin1Char('|'))) {
            // The name ends at the first blank. "Core_Parameter" fills the group "Core", while
            // "Log_Parameter" fills the same "Log" group as a plain "~Parameter" section.
            const qsizetype space = title.indexOf(QLatin1Char(' '));
            const QString name = space < 0 ? title : title.left(space);
            const QString suffix = lasSectionSuffix(name);
            if (lasStartsWith(suffix, "_Parameter")) {
                QString groupName = name;
                groupName.remove(QLatin1String("_Parameter"), Qt::CaseInsensitive);
                group(groupName.trimmed()).setParameters(entries());
            } else if (lasStartsWith(suffix, "_Definition")) {
                definitions.insert(name.trimmed().toUpper(), entries());
            } else {
                nextLasSection(stream, &line);
            }
        } else {
            // The part before the bar names the group and the first word after it the definition:
            // "Core_Data | Core_Definition" looks up "CORE_DEFINITION" and puts its curves in the
            // group "Core".
            const qsizetype bar = title.indexOf(QLatin1Char('|'));
            const QString name = title.left(bar);
            if (lasStartsWith(lasSectionSuffix(name), "_Data")) {
                const QString rest = title.mid(bar + 1).trimmed();
                const qsizetype space = rest.indexOf(QLatin1Char(' '));
                const QString definitionName = (space < 0 ? rest : rest.left(space)).toUpper();
                const auto found = definitions.constFind(definitionName);
                // With no such definition the group gets no curves here, and readData then gives a
                // warning in place of the rows if the group still has none.
                if (found != definitions.constEnd()) {
                    QString groupName = name;
                    groupName.remove(QLatin1String("_Data"), Qt::CaseInsensitive);
                    groupName = groupName.trimmed();
                    group(groupName).setCurveDefinitions(groupName, found.value(), autoAssociate,
                                                         fillUnit, catalogue);
                }
            }
            nextLasSection(stream, &line);
        }
    }
    // Done after the loop, when the groups have their parameters and curves in whatever order the
    // sections came.
    if (m_version == 3) {
        for (auto it = m_groups.begin(); it != m_groups.end(); ++it)
            it.value().resolveReferences();
    }
}

// Reads the name through a temporary LasFile, without a full parse. An empty string stands for a
// file that cannot be opened, a missing well section or a missing WELL entry.
QString LasFile::wellName(const QString &path)
{
    CALL_STACK_SCOPE("LasFile::wellName");
    LasFile file(path);
    if (!file.readFile())
        return QString();
    LasLineReader stream(file.m_text);
    if (findLasSection(stream, QLatin1Char('V')))
        file.readVersionSection(stream);
    stream.seek(0);
    if (!findLasSection(stream, QLatin1Char('W')))
        return QString();
    QString line;
    // The lines are split by the LAS 2.0 rules whatever the version; the version read above only
    // decides whether the call below swaps value and description.
    QList<LasParameterData> entries = readLasSectionEntries(stream, &line, 2, QLatin1Char(' '));
    file.applyLas12WellLayout(&entries);
    for (const LasParameterData &entry : entries) {
        if (entry.mnemonic().compare(QLatin1String("WELL"), Qt::CaseInsensitive) == 0)
            return entry.value();
    }
    return QString();
}

// Drops the rows and their messages but keeps the definitions, so the data can be read again. The
// state returns to 0 only without a message in m_message, which does not come from the data and
// must stay reported.
void LasFile::clearData()
{
    CALL_STACK_SCOPE("LasFile::clearData");
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it)
        it.value().clearData();
    m_dataMessages.clear();
    if (m_message.isEmpty())
        m_state = 0;
}

// May be called again after a change of the curves to take, since it starts by clearing the rows.
// Needs the groups and the delimiter that parse leaves.
void LasFile::readData()
{
    CALL_STACK_SCOPE("LasFile::readData");
    clearData();
    // The data were left out of m_text when the file was read. A failed attempt may have left rows
    // behind, so they are cleared before the whole text is loaded and read in the usual way.
    if (m_dataFrom >= 0) {
        if (readDeferredData())
            return;
        // Not plain numbers: the whole text's reader, with its messages.
        clearData();
        if (!loadWholeText())
            return;
    }
    LasLineReader stream(m_text);
    QString line;
    if (m_version != 3) {
        // Before LAS 3 only the first data section is read, into the "Log" group that parse
        // filled.
        if (findLasSection(stream, QLatin1Char('A')))
            readDataSection(QStringLiteral("Log"), stream, &line);
        return;
    }
    nextLasSection(stream, &line);
    // readDataSection leaves the next title in line, so the branches that call it continue at
    // once; another nextLasSection would skip a section.
    while (!line.isNull()) {
        const QString title = line.mid(1);
        if (lasStartsWith(title, "ASCII")) {
            readDataSection(QStringLiteral("Log"), stream, &line);
            continue;
        }
        const qsizetype bar = title.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            QString name = title.left(bar);
            if (lasStartsWith(lasSectionSuffix(name), "_Data")) {
                // The name is derived as in parse, so that it finds the group made there.
                name.remove(QLatin1String("_Data"), Qt::CaseInsensitive);
                readDataSection(name.trimmed(), stream, &line);
                continue;
            }
        }
        nextLasSection(stream, &line);
    }
}

namespace {

// A data line of a piece: its range and how many values it holds.
struct LasDataLine
{
    // Byte offsets in the text, with end excluded, taken before trimming; they mean nothing once
    // the text is replaced.
    qsizetype begin;
    qsizetype end;
    int count;
};

// What one piece of a data section holds: its data lines up to the first section title, if
// one is in it (its trimmed range, and where the line after it starts).
struct LasDataPiece
{
    std::vector<LasDataLine> lines;
    bool title = false;
    qsizetype titleBegin = 0;
    qsizetype titleEnd = 0;
    qsizetype afterTitle = 0;
};

// The lines of [from, to) as the one-thread loop reads them; to is the start of a line.
void lasScanPiece(const QByteArray &text, qsizetype from, qsizetype to, char delimiter, LasDataPiece *piece)
{
    // Called per piece, on the pool's threads: no call-stack scope.
    const char *data = text.constData();
    LasLineReader stream(text);
    stream.seek(from);
    qsizetype begin = 0;
    qsizetype end = 0;
    // The test is on where a line starts, and both bounds are line starts, so no line is read by
    // two pieces.
    while (stream.pos() < to && stream.readLineRange(&begin, &end)) {
        const char *b = data + begin;
        const char *e = data + end;
        LasBytes::trim(&b, &e);
        if (b == e || *b == '#')
            continue;
        // The title may have blanks before it, which lasSectionStop does not look for. What
        // follows belongs to another section, so the piece ends here.
        if (*b == '~') {
            piece->title = true;
            piece->titleBegin = b - data;
            piece->titleEnd = e - data;
            piece->afterTitle = stream.pos();
            return;
        }
        piece->lines.push_back(LasDataLine{begin, end, LasBytes::count(data + begin, data + end, delimiter)});
    }
}

// The start of the first line from pos that begins with '~', or the end of the text.
qsizetype lasSectionStop(const QByteArray &text, qsizetype pos)
{
    // Gives only an outer limit for the section: a "~" counts just after a line end, so one inside
    // a line is passed over, and so is a title with blanks before it. The scans still have to
    // watch for titles themselves.
    const char *b = text.constData() + pos;
    const char *end = text.constData() + text.size();
    for (const char *stop = b;;) {
        stop = static_cast<const char *>(std::memchr(stop, '~', size_t(end - stop)));
        if (!stop)
            return text.size();
        // The first test comes first because the byte before b lies outside the range, and at the
        // start of the text there is none.
        if (stop > b && (stop[-1] == '\n' || stop[-1] == '\r'))
            return stop - text.constData();
        ++stop;
    }
}

// Cuts [from, to) into about pieces parts, each starting after a "\n" (always the start of a
// line, whatever the ends of lines); fewer when the lines are long.
std::vector<qsizetype> lasPieceBounds(const QByteArray &text, qsizetype from, qsizetype to, int pieces)
{
    // The bounds rise strictly, and n of them make n - 1 pieces. For [0, 100) in 4 pieces the cuts
    // aim at 25, 50 and 75; with line ends at 29 and 60 and none from 75 on, the result is 0, 30,
    // 61, 100, which is three pieces.
    std::vector<qsizetype> bounds{from};
    const char *data = text.constData();
    for (int i = 1; i < pieces; ++i) {
        qsizetype at = from + (to - from) / pieces * i;
        // A long line has already carried the last cut past this aim.
        if (at <= bounds.back())
            continue;
        // Text whose lines end in CR alone has no "\n" to cut at and stays in one piece.
        const void *nl = std::memchr(data + at, '\n', size_t(to - at));
        if (!nl)
            break;
        at = static_cast<const char *>(nl) - data + 1;
        if (at < to && at > bounds.back())
            bounds.push_back(at);
    }
    bounds.push_back(to);
    return bounds;
}

} // namespace

// At least the number of lines from pos to stop, the next section.
static qsizetype lasSectionLines(const QByteArray &text, qsizetype pos, qsizetype stop)
{
    const char *b = text.constData() + pos;
    const char *e = text.constData() + stop;
    // Counting "\n" takes a CR LF pair once. "1 2\r\n3 4" has one, and the 1 added below covers a
    // last line without an end. Blank and comment lines count too, so the number is only a limit
    // for making room.
    qsizetype lines = qsizetype(std::count(b, e, '\n'));
    if (lines == 0)
        lines = qsizetype(std::count(b, e, '\r')); // lines ended by CR alone
    return lines + 1;
}

// Expects the stream just after the section's title and leaves the next title in *line, or a null
// string at the end of the text. The first data line settles the delimiter, takePieces then tries
// the rest on several threads, and the loop reads small sections and whatever the pieces leave.
void LasFile::readDataSection(const QString &groupName, LasLineReader &stream, QString *line)
{
    CALL_STACK_SCOPE("LasFile::readDataSection");
    auto found = m_groups.find(groupName);
    if (found == m_groups.end() || found.value().curveDefinitions().isEmpty()) {
        addDataWarning(tr("A seção de dados \"%1\" não foi lida porque não foi encontrada uma seção "
                          "contendo a definição de suas curvas.\n")
                           .arg(groupName));
        // Even a section that is not read has to be passed over, or readData would meet the same
        // title for ever.
        nextLasSection(stream, line);
        return;
    }
    LasGroupData &group = found.value();
    // The user of the class chose to leave this group out, so no warning is given.
    if (group.isDiscarded()) {
        nextLasSection(stream, line);
        return;
    }
    char delimiter = lasDelimiterByte(m_delimiter);
    // A section read in pieces makes room for its rows once they are counted.
    const qsizetype stop = lasSectionStop(m_text, stream.pos());
    const bool inPieces = LasPieces::count(stop - stream.pos()) > 1;
    // Counting the lines of a large section here would be one more pass on a single thread;
    // takePieces makes the room from its own count.
    const qsizetype lines = inPieces ? 0 : lasSectionLines(m_text, stream.pos(), stop);
    group.beginRows(m_text, delimiter, lines);
    // LAS 2.0 has no delimiter of its own, yet some archives write commas: a first line that
    // splits on commas into the curves' number makes the section comma-delimited (with blanks
    // after the commas it may split on blanks into that number too, into values like "1.5,").
    bool delimiterChecked = m_version == 3 || m_wrapped || delimiter != ' ';
    const int definitions = group.curveDefinitions().size();
    const char *data = m_text.constData();
    // Begin and end offsets, in pairs, of the lines of a wrapped row that is not complete yet;
    // pendingCount is the number of values in them.
    std::vector<qsizetype> pending;
    int pendingCount = 0;
    bool failed = false;
    // A data line into the rows (a wrapped row waits for its last line); false when it fails.
    auto take = [&](qsizetype begin, qsizetype end, int count) {
        // Without wrapping each line is a row, whatever its number of values; the group decides
        // whether to accept it.
        if (!m_wrapped) {
            const qsizetype range[2] = {begin, end};
            failed = !group.addTextRow(range, 1, count);
            return !failed;
        }
        pending.push_back(begin);
        pending.push_back(end);
        pendingCount += count;
        // With 5 curves, lines of 1, 3 and 1 values bring the count to 1, 4 and 5: the third line
        // completes the row, which is added as three ranges.
        if (pendingCount < definitions)
            return true;
        const bool added = group.addTextRow(pending.data(), int(pending.size() / 2), pendingCount);
        pending.clear();
        pendingCount = 0;
        failed = !added;
        return added;
    };
    // After the first data line, which may choose the delimiter: the rest of a large section is
    // scanned in pieces, and their lines taken in order as the loop below would take them.
    bool piecesTried = false;
    // True means that the section is finished, by a title or by a failed row, and the loop must
    // stop. False means that the loop goes on from the stream's position.
    auto takePieces = [&]() {
        piecesTried = true;
        const qsizetype from = stream.pos();
        const qsizetype to = lasSectionStop(m_text, from);
        const int count = LasPieces::count(to - from);
        if (count < 2)
            return false;
        const std::vector<qsizetype> bounds = lasPieceBounds(m_text, from, to, count);
        std::vector<LasDataPiece> pieces(bounds.size() - 1);
        // The threads only read the text and the delimiter, and each writes its own LasDataPiece.
        // The rows are added afterwards on this thread, because their order matters and a wrapped
        // row may run from one piece into the next.
        LasPieces::run(int(pieces.size()), [&](int i) {
            lasScanPiece(m_text, bounds[size_t(i)], bounds[size_t(i) + 1], delimiter, &pieces[size_t(i)]);
        });
        qsizetype scanned = 0;
        for (const LasDataPiece &piece : pieces)
            scanned += qsizetype(piece.lines.size());
        // Makes room for the rows already read as well as the scanned lines: 1 row and 999 lines
        // ask for 1001. Wrapped rows take several lines, so for them this is more than enough.
        group.beginRows(m_text, delimiter, group.rowsRead() + scanned + 1);
        for (LasDataPiece &piece : pieces) {
            for (const LasDataLine &read : piece.lines) {
                if (!take(read.begin, read.end, read.count)) {
                    // Where the loop would stand: after the failed row's last line.
                    qsizetype begin = 0;
                    qsizetype end = 0;
                    stream.seek(read.end);
                    stream.readLineRange(&begin, &end);
                    return true;
                }
            }
            piece.lines = {};
            // A title inside the range ends the section, so the lines found by the later pieces
            // belong elsewhere and are not taken.
            if (piece.title) {
                *line = QString::fromUtf8(m_text.constData() + piece.titleBegin, piece.titleEnd - piece.titleBegin);
                stream.seek(piece.afterTitle);
                return true;
            }
        }
        // The loop goes on from here and finds the title at this place, or the end of the text, in
        // its usual way.
        stream.seek(to);
        return false;
    };
    qsizetype begin = 0;
    qsizetype end = 0;
    *line = QString();
    // At the end of the text the loop stops with *line still null, which also ends the loop in
    // readData.
    while (stream.readLineRange(&begin, &end)) {
        const char *b = data + begin;
        const char *e = data + end;
        LasBytes::trim(&b, &e);
        if (b == e || *b == '#')
            continue;
        if (*b == '~') {
            *line = QString::fromUtf8(b, e - b);
            break;
        }
        int count = LasBytes::count(data + begin, data + end, delimiter);
        if (!delimiterChecked) {
            delimiterChecked = true;
            // With a single curve, a line without commas also counts as one value by commas, so
            // the test would prove nothing; hence more than one definition is required.
            if (definitions > 1 && LasBytes::count(data + begin, data + end, ',') == definitions) {
                delimiter = ',';
                // No row has been taken yet, so the section can still be started again with the
                // new delimiter.
                group.beginRows(m_text, delimiter, lines);
                count = definitions;
            }
        }
        if (!take(begin, end, count))
            break;
        // Tried once, and only after the first line was taken, because the scan needs the final
        // delimiter for its counts.
        if (!piecesTried && takePieces())
            break;
    }
    // After a row that could not be added the rest of the section is skipped, and an unfinished
    // wrapped row is not reported as well.
    if (failed) {
        nextLasSection(stream, line);
        return;
    }
    // Only wrapped text can leave lines here: the section ended before the row had a value for
    // each curve.
    if (!pending.empty()) {
        addDataWarning(tr("A linha %1 da seção de dados do grupo de curvas \"%2\" está incompleta "
                          "e não foi importada.\n")
                           .arg(group.rowsRead() + 1)
                           .arg(groupName));
    }
}

// False for an unknown group as well as for a row that the group refuses; the group is not
// created.
bool LasFile::addDataRow(const QString &group, const QStringList &values)
{
    CALL_STACK_SCOPE("LasFile::addDataRow");
    auto found = m_groups.find(group);
    if (found == m_groups.end())
        return false;
    return found.value().addRow(values);
}

// The first entry with the mnemonic decides, even if its value is bad and a later one would do.
// Text that is not a number, an infinity and a NaN all give false.
bool LasFile::wellNumber(const char *mnemonic, double *value) const
{
    CALL_STACK_SCOPE("LasFile::wellNumber");
    for (const LasParameterData &entry : m_wellEntries) {
        if (entry.mnemonic().compare(QLatin1String(mnemonic), Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray bytes = entry.value().trimmed().toUtf8();
        return LasBytes::toDouble(bytes.constData(), bytes.constData() + bytes.size(), value) && std::isfinite(*value);
    }
    return false;
}

// *value is usable in either case: it is -999.25 unless the first NULL entry holds a number. The
// result tells whether the file gave it.
bool LasFile::nullValue(double *value) const
{
    CALL_STACK_SCOPE("LasFile::nullValue");
    *value = -999.25;
    for (const LasParameterData &entry : m_wellEntries) {
        if (entry.mnemonic().compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray bytes = entry.value().toUtf8();
        double number = 0;
        if (LasBytes::toDouble(bytes.constData(), bytes.constData() + bytes.size(), &number)) {
            *value = number;
            return true;
        }
        return false;
    }
    return false;
}

// Turns the rows into columns, with the well section's null value and, for the main log, its
// declared depths. Comes after parse and readData.
void LasFile::buildCurves()
{
    CALL_STACK_SCOPE("LasFile::buildCurves");
    double null = -999.25;
    nullValue(&null);
    // STRT, STEP and STOP describe the main log's index only.
    SpsDepthGrid grid;
    double start = 0;
    double step = 0;
    double stop = 0;
    grid.hasStart = wellNumber("STRT", &start);
    // Declared needs both a start and a step other than 0. STRT 100 with STEP 0.5 qualifies; STEP
    // 0, which LAS uses for uneven spacing, leaves hasStart true and declared false.
    grid.declared = grid.hasStart && wellNumber("STEP", &step) && step != 0;
    grid.start = start;
    grid.step = step;
    grid.hasStop = wellNumber("STOP", &stop);
    grid.stop = stop;
    // Rows converted for other columns than the build takes, or already built: read again.
    for (const LasGroupData &group : m_groups) {
        // One group that does not match is enough, because readData reads the rows of all groups
        // again.
        if (!group.convertedMatch()) {
            readData();
            break;
        }
    }
    // Groups other than "Log" get an empty grid, so the main log's depths are not applied to them.
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it)
        it.value().buildColumns(null, m_fileName,
                                it.key() == QLatin1String("Log") ? grid : SpsDepthGrid());
}

// The rows were added as ranges of m_text, so they are released together with it. The definitions
// and well entries stay available.
void LasFile::releaseText()
{
    CALL_STACK_SCOPE("LasFile::releaseText");
    m_text = QByteArray();
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it)
        it.value().releaseRows();
}

// An unknown group counts as one without curves; the getters below also answer with an empty or
// zero value rather than fail.
int LasFile::getCurvesCount(const QString &group) const
{
    CALL_STACK_SCOPE("LasFile::getCurvesCount");
    const auto found = m_groups.constFind(group);
    return found == m_groups.constEnd() ? 0 : found.value().curveDefinitions().size();
}

bool LasFile::setDiscardCurve(const QString &group, int position, bool discard)
{
    CALL_STACK_SCOPE("LasFile::setDiscardCurve");
    auto found = m_groups.find(group);
    return found == m_groups.end() ? false : found.value().setCurveDiscarded(position, discard);
}

// An unknown group reports its curves as discarded, so a caller that skips discarded curves passes
// over it; isGroupDiscarded does the same.
bool LasFile::getDiscardCurve(const QString &group, int position) const
{
    CALL_STACK_SCOPE("LasFile::getDiscardCurve");
    const auto found = m_groups.constFind(group);
    return found == m_groups.constEnd() ? true : found.value().isCurveDiscarded(position);
}

QString LasFile::getCurveName(const QString &group, int position) const
{
    CALL_STACK_SCOPE("LasFile::getCurveName");
    const auto found = m_groups.constFind(group);
    return found == m_groups.constEnd() ? QString() : found.value().curveName(position);
}

QString LasFile::getCurveUnit(const QString &group, int position) const
{
    CALL_STACK_SCOPE("LasFile::getCurveUnit");
    const auto found = m_groups.constFind(group);
    return found == m_groups.constEnd() ? QString() : found.value().curveUnit(position);
}

PdmSharedSemantic LasFile::getCurveSemantic(const QString &group, int position) const
{
    CALL_STACK_SCOPE("LasFile::getCurveSemantic");
    const auto found = m_groups.constFind(group);
    return found == m_groups.constEnd() ? PdmSharedSemantic()
                                        : found.value().curveSemantic(position);
}

int LasFile::getCurveType(const QString &group, int position) const
{
    CALL_STACK_SCOPE("LasFile::getCurveType");
    const auto found = m_groups.constFind(group);
    return found == m_groups.constEnd() ? 0 : found.value().curveType(position);
}

// An unknown group is ignored without notice, here and in the two setters that follow.
void LasFile::setCurveName(const QString &name, const QString &group, int position)
{
    CALL_STACK_SCOPE("LasFile::setCurveName");
    auto found = m_groups.find(group);
    if (found != m_groups.end())
        found.value().renameCurve(name, position);
}

void LasFile::setCurveUnit(const QString &unit, const QString &group, int position)
{
    CALL_STACK_SCOPE("LasFile::setCurveUnit");
    auto found = m_groups.find(group);
    if (found != m_groups.end())
        found.value().changeCurveUnit(unit, position);
}

void LasFile::setCurveSemantic(const PdmSharedSemantic &semantic, const QString &group,
                               int position)
{
    CALL_STACK_SCOPE("LasFile::setCurveSemantic");
    auto found = m_groups.find(group);
    if (found != m_groups.end())
        found.value().changeCurveSemantic(semantic, position);
}

QList<LasParameterData> LasFile::curveDefinitions(const QString &group) const
{
    CALL_STACK_SCOPE("LasFile::curveDefinitions");
    const auto found = m_groups.constFind(group);
    return found == m_groups.constEnd() ? QList<LasParameterData>()
                                        : found.value().curveDefinitions();
}

bool LasFile::isGroupDiscarded(const QString &group) const
{
    CALL_STACK_SCOPE("LasFile::isGroupDiscarded");
    const auto found = m_groups.constFind(group);
    return found == m_groups.constEnd() ? true : found.value().isDiscarded();
}

void LasFile::setGroupDiscarded(const QString &group, bool discarded)
{
    CALL_STACK_SCOPE("LasFile::setGroupDiscarded");
    auto found = m_groups.find(group);
    if (found != m_groups.end())
        found.value().setDiscarded(discarded);
}

// Only narrows the choice: what is already discarded stays so. Without a restriction to main
// groups and without mnemonics there is nothing to do.
void LasFile::filterCurves(bool onlyMainGroups, const QStringList &mnemonics)
{
    CALL_STACK_SCOPE("LasFile::filterCurves");
    if (m_state == 2 || (!onlyMainGroups && mnemonics.isEmpty()))
        return;
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it) {
        LasGroupData &group = it.value();
        if (group.state() == 2 || group.isDiscarded())
            continue;
        // LAS 3 can hold several data sets. A key such as "Log[2]" counts as a main group and
        // "Core" does not; for earlier versions onlyMainGroups has no effect.
        if (m_version == 3 && onlyMainGroups
            && !it.key().startsWith(QLatin1String("Log"), Qt::CaseInsensitive)) {
            group.setDiscarded(true);
            continue;
        }
        if (mnemonics.isEmpty())
            continue;
        const QList<LasParameterData> definitions = group.curveDefinitions();
        if (definitions.isEmpty()) {
            group.setDiscarded(true);
            continue;
        }
        bool kept = false;
        for (int i = 0; i < definitions.size(); ++i) {
            // Index columns are never discarded here, and they do not count as kept either, since
            // an index without curves is of no use.
            if (group.isCurveDiscarded(i) || group.isIndexColumn(i))
                continue;
            // With DEPT as index and the curves GR and RHOB, the list "gr" keeps GR and discards
            // RHOB. The list "DEPT" keeps neither, so the whole group is discarded below.
            const bool keep = mnemonics.contains(definitions.at(i).mnemonic(), Qt::CaseInsensitive);
            group.setCurveDiscarded(i, !keep);
            kept = kept || keep;
        }
        if (!kept)
            group.setDiscarded(true);
    }
}

// False also when there are no groups at all, so it can tell whether anything is left to import
// after filterCurves.
bool LasFile::hasActiveGroup() const
{
    CALL_STACK_SCOPE("LasFile::hasActiveGroup");
    for (const LasGroupData &group : m_groups) {
        if (!group.isDiscarded())
            return true;
    }
    return false;
}

// Messages of the file itself count first. Those of a discarded group do not, because nothing of
// it will be imported.
bool LasFile::needsReport() const
{
    CALL_STACK_SCOPE("LasFile::needsReport");
    if (m_state != 0)
        return true;
    for (const LasGroupData &group : m_groups) {
        if (!group.isDiscarded() && (group.state() != 0 || group.hasInformation()))
            return true;
    }
    return false;
}
