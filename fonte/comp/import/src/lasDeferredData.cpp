// The data section of a large LAS 1.2 or 2.0 file read from the file and converted as it is
// read, in pieces on several threads, so that the file's text and its columns are never held
// together: readFile keeps the header and what follows the data section, readData reads the
// section twice through small buffers (its values counted, then converted in place). Anything
// the plain numbers of that road do not cover is left to the reader of the whole text, which
// gives the messages.
#include "lasFile.h"

#include "callStack.h"
#include "lasBytes.h"
#include "lasLineReader.h"
#include "lasPieces.h"
#include "lasReader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Both roads take the same time from a megabyte on (bench_lasRead at 1 and 4 MB: 0.94-1.02), and
// below it the whole text would be most of a small import's peak (bench_lasMemory at 1 MB: 2.2 MB
// above the code for a model of 0.8 MB, 1.2 MB read converting): only tiny files are held whole.
constexpr qsizetype kDefaultDeferredMinimum = qsizetype(64) << 10;
std::atomic<qsizetype> s_deferredMinimum{kDefaultDeferredMinimum};

// The most of a header or of what follows the data section that is read whole.
constexpr qint64 kMostHeader = qint64(64) << 20;
constexpr qsizetype kBlock = qsizetype(16) << 10;
// The buffer of a pass over a piece of the data section: fewer, larger reads cost less of the
// kernel's time (bench_lasMemory at 50 MB on 15 threads: 16 kB 157-171 ms of processor time,
// 64 kB 150-159 ms), and it still sits in the core's cache. The threads' buffers together stay
// within a megabyte, a small part of the peak's margin over the columns.
qsizetype lasPieceBlock()
{
    static const qsizetype block = std::clamp<qsizetype>((qsizetype(1) << 20) / std::max(1, QThread::idealThreadCount()),
                                                         qsizetype(16) << 10, qsizetype(64) << 10);
    return block;
}

// A piece's buffer (with its NUL): the block, or less for a piece much shorter than the block,
// which reads its bytes and the line that runs past its end (a longer line grows the buffer).
// Pieces of a few bytes (the tests' cuts) each read and cleared a whole block.
size_t lasPieceBuffer(qint64 from, qint64 stop)
{
    constexpr qint64 kLineMargin = qint64(4) << 10;
    return size_t(std::clamp<qint64>(stop - from + kLineMargin, 1, qint64(lasPieceBlock()))) + 1;
}

bool lasReadAt(int handle, char *into, qint64 bytes, qint64 at)
{
    qint64 done = 0;
    while (done < bytes) {
        const ssize_t n = pread(handle, into + done, size_t(bytes - done), off_t(at + done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The lines of one piece of a data section [from, end) of a file, read through a small buffer.
// A piece starts at the first line start at or after its first byte that follows a "\n" (the
// section's start for the first piece) and ends where the next piece starts, so that pieces cut
// anywhere share out the lines as the whole text's reader reads them.
class LasPieceLines
{
public:
    LasPieceLines(int handle, qint64 sectionFrom, qint64 from, qint64 stop, qint64 end)
        : m_handle(handle), m_stop(stop), m_end(end), m_buffer(lasPieceBuffer(from, stop))
    {
        if (from <= sectionFrom) {
            m_at = sectionFrom;
            m_bufferAt = sectionFrom;
            return;
        }
        // The first "\n" at or after from - 1: the piece starts after it.
        m_at = from - 1;
        m_bufferAt = m_at;
        for (;;) {
            if (!fill(m_at)) {
                if (!m_failed)
                    m_at = m_end; // no line starts in the piece
                return;
            }
            const char *b = m_buffer.data() + (m_at - m_bufferAt);
            const char *e = m_buffer.data() + m_size;
            const void *nl = std::memchr(b, '\n', size_t(e - b));
            if (nl) {
                m_at = m_bufferAt + (static_cast<const char *>(nl) - m_buffer.data()) + 1;
                break;
            }
            m_at = m_bufferAt + m_size;
            if (m_at >= m_end)
                break;
            // A long line: the rest is looked through a whole block at a time.
            m_buffer.resize(std::max(m_buffer.size(), size_t(lasPieceBlock()) + 1));
        }
        m_afterNewline = true;
    }

    bool failed() const { return m_failed; }

    // The next line [*b, *e) without its end; false at the piece's end. The byte at *e is the
    // line's end or a NUL.
    bool next(const char **b, const char **e)
    {
        if (m_failed || m_at >= m_end || (m_at >= m_stop && m_afterNewline))
            return false;
        for (;;) {
            const char *start = m_buffer.data() + (m_at - m_bufferAt);
            const char *stop = m_buffer.data() + m_size;
            const bool last = m_bufferAt + m_size >= m_end; // nothing of the section after the buffer
            const char *found = LasBytes::lineEnd(start, stop);
            const char *nl = found < stop && *found == '\n' ? found : nullptr;
            const char *lineEnd = nl ? nl : stop;
            const char *cr = found < stop && *found == '\r' ? found : nullptr;
            if (cr && (cr + 1 < stop || last)) {
                *b = start;
                *e = cr;
                const bool crlf = cr + 1 < stop && cr[1] == '\n';
                m_afterNewline = crlf;
                m_at = m_bufferAt + (cr - m_buffer.data()) + (crlf ? 2 : 1);
                return true;
            }
            if (nl) {
                *b = start;
                *e = lineEnd;
                m_afterNewline = true;
                m_at = m_bufferAt + (lineEnd - m_buffer.data()) + 1;
                return true;
            }
            if (last) {
                *b = start;
                *e = stop;
                m_afterNewline = false;
                m_at = m_end;
                return true;
            }
            if (!fill(m_at))
                return false;
        }
    }

private:
    // The buffer from the file offset at, with at least one more byte than before when the section
    // has it (a line longer than the buffer grows it).
    bool fill(qint64 at)
    {
        const qint64 kept = m_bufferAt + m_size - at;
        if (kept > 0 && at > m_bufferAt)
            std::memmove(m_buffer.data(), m_buffer.data() + (at - m_bufferAt), size_t(kept));
        const qint64 have = std::max<qint64>(kept, 0);
        // The byte after the buffer's bytes stays a NUL: a line's end is never a digit.
        const qint64 room = qint64(m_buffer.size()) - 1;
        if (have == room)
            m_buffer.resize(size_t(room) * 2 + 1);
        const qint64 bytes = std::min<qint64>(qint64(m_buffer.size()) - 1 - have, m_end - (at + have));
        m_bufferAt = at;
        m_size = have;
        m_buffer[size_t(m_size)] = 0;
        if (bytes <= 0 || !lasReadAt(m_handle, m_buffer.data() + have, bytes, at + have)) {
            m_failed = bytes > 0;
            return false;
        }
        m_size = have + bytes;
        m_buffer[size_t(m_size)] = 0;
        return true;
    }

    int m_handle;
    qint64 m_stop;
    qint64 m_end;
    std::vector<char> m_buffer;
    qint64 m_bufferAt = 0; // the file offset of the buffer's first byte
    qint64 m_size = 0;     // bytes in the buffer
    qint64 m_at = 0;       // the next line's start
    bool m_afterNewline = false;
    bool m_failed = false;
};

// A data line of plain numbers: its trimmed range, or false for a blank or comment line.
bool lasDataLine(const char **b, const char **e)
{
    LasBytes::trim(b, e);
    return *b != *e && **b != '#';
}

bool lasPlainSeparator(char c)
{
    return c == ' ' || c == '\t';
}

// The values of a data line split as the general rules split a line on blanks, where a tab
// separates as a blank does; -1 when a byte needs those rules (a quote, another control byte).
int lasPlainCount(const char *b, const char *e)
{
    const int simple = LasBytes::countSimple(b, e, ' ');
    if (simple >= 0)
        return simple;
    int n = 0;
    bool inValue = false;
    for (const char *p = b; p < e; ++p) {
        const unsigned char u = static_cast<unsigned char>(*p);
        const bool separator = lasPlainSeparator(*p);
        if (!separator && (u < 0x20 || u >= 0x7F || u == '"'))
            return -1;
        n += int(!separator && !inValue);
        inValue = !separator;
    }
    return n;
}

// Whether [b, e) holds a byte that is no text of a plain data section (a title's "~", the NUL or
// a byte of a multi-byte character); where the first one is.
const char *lasFirstStop(const char *b, const char *e)
{
    constexpr size_t kChunk = 64;
    const auto *u = reinterpret_cast<const unsigned char *>(b);
    const size_t size = size_t(e - b);
    size_t i = 0;
    // Byte-wide flags, so that the compiler tests 16 bytes or more at a time (with an int flag it
    // widened every byte to 32 bits: 4 bytes at a time, most of the header's read of a large file).
    for (; i + kChunk <= size; i += kChunk) {
        unsigned char hit = 0;
        for (size_t k = 0; k < kChunk; ++k) {
            const unsigned char c = u[i + k];
            hit |= static_cast<unsigned char>((c == '~') | (c == 0) | (c >> 7));
        }
        if (hit)
            break;
    }
    for (; i < size; ++i) {
        if (u[i] == '~' || u[i] == 0 || u[i] >= 0x80)
            return b + i;
    }
    return nullptr;
}

} // namespace

void LasFile::setDeferredMinimum(qsizetype bytes)
{
    CALL_STACK_SCOPE("LasFile::setDeferredMinimum");
    s_deferredMinimum = bytes > 0 ? bytes : kDefaultDeferredMinimum;
}

bool LasFile::readWithoutData(QFile &file, qint64 size)
{
    CALL_STACK_SCOPE("LasFile::readWithoutData");
    if (size < s_deferredMinimum.load())
        return false;
    const int handle = file.handle();
    // The header: up to the end of the first title line of a section "~A".
    QByteArray head;
    qint64 headEnd = -1;
    qsizetype at = 0;      // the next line's start
    qsizetype scanned = 0; // the bytes of that line already looked at for its end
    while (headEnd < 0) {
        if (head.size() >= size || head.size() >= kMostHeader)
            return false;
        const qint64 bytes = std::min<qint64>(kBlock, size - head.size());
        const qsizetype old = head.size();
        if (head.capacity() < old + bytes)
            head.reserve(std::max<qsizetype>(2 * head.capacity(), old + qsizetype(bytes)));
        head.resize(old + qsizetype(bytes));
        if (!lasReadAt(handle, head.data() + old, bytes, old))
            return false;
        const bool whole = head.size() == size;
        for (;;) {
            const char *data = head.constData();
            const char *stop = data + head.size();
            const char *p = data + at;
            const char *end = data + std::max(at, scanned);
            while (end < stop && *end != '\n' && *end != '\r')
                ++end;
            if (end == stop && !whole) {
                scanned = end - data;
                break;
            }
            if (end + 1 == stop && *end == '\r' && !whole) {
                scanned = end - data;
                break; // "\r\n" split by the read: the next read tells
            }
            const qsizetype after = end == stop ? head.size()
                                                : (end - data) + ((*end == '\r' && end + 1 < stop && end[1] == '\n') ? 2 : 1);
            const char *b = p;
            const char *e = end;
            LasBytes::trim(&b, &e);
            if (e - b >= 2 && *b == '~' && (b[1] == 'A' || b[1] == 'a')) {
                headEnd = after;
                break;
            }
            at = after;
            if (at >= head.size()) {
                if (whole)
                    return false;
                break;
            }
        }
    }
    head.truncate(qsizetype(headEnd));
    // The data section: up to the first line that begins with "~"; only plain bytes before it.
    const qint64 from = headEnd;
    const int pieces = std::max(1, LasPieces::count(qsizetype(size - from)));
    std::vector<qint64> stops(size_t(pieces), -1);
    std::vector<char> readFailed(size_t(pieces), 0);
    LasPieces::run(pieces, [&](int piece) {
        const qint64 a = from + (size - from) * piece / pieces;
        const qint64 z = from + (size - from) * (piece + 1) / pieces;
        std::vector<char> buffer(size_t(std::min<qint64>(lasPieceBlock(), std::max<qint64>(z - a, 1))));
        for (qint64 pos = a; pos < z;) {
            const qint64 bytes = std::min<qint64>(qint64(buffer.size()), z - pos);
            if (!lasReadAt(handle, buffer.data(), bytes, pos)) {
                readFailed[size_t(piece)] = 1;
                return;
            }
            if (const char *hit = lasFirstStop(buffer.data(), buffer.data() + bytes)) {
                stops[size_t(piece)] = pos + (hit - buffer.data());
                return;
            }
            pos += bytes;
        }
    });
    qint64 dataTo = size;
    for (int piece = 0; piece < pieces; ++piece) {
        if (readFailed[size_t(piece)])
            return false;
        if (stops[size_t(piece)] >= 0) {
            dataTo = stops[size_t(piece)];
            break;
        }
    }
    if (dataTo < size) {
        // A "~" must begin a line (after blanks): the title that ends the section.
        char c = 0;
        if (!lasReadAt(handle, &c, 1, dataTo) || c != '~')
            return false;
        qint64 start = dataTo;
        for (;;) {
            if (start == from)
                break;
            if (dataTo - start > kBlock || !lasReadAt(handle, &c, 1, start - 1))
                return false;
            if (c == '\n' || c == '\r')
                break;
            if (c != ' ' && c != '\t' && c != '\v' && c != '\f')
                return false;
            --start;
        }
        dataTo = start;
    }
    if (size - dataTo > kMostHeader)
        return false;
    QByteArray tail(qsizetype(size - dataTo), Qt::Uninitialized);
    if (!lasReadAt(handle, tail.data(), tail.size(), dataTo))
        return false;
    // The text decoded as the whole file would be: the section's bytes are ASCII and do not move
    // the choice, nor would a NUL in the first bytes (a UTF-16 file without its mark).
    if (head.contains('\0') || tail.left(4096).contains('\0'))
        return false;
    QByteArray text = SpsTextDecoder::decode(head + tail, &m_encoding);
    if (m_encoding != SpsTextDecoder::Utf8 && m_encoding != SpsTextDecoder::Utf8Bom
        && m_encoding != SpsTextDecoder::Latin1)
        return false;
    // Where the section was in the text: after the header decoded the same way.
    Encoding headEncoding = m_encoding;
    QByteArray decodedHead = SpsTextDecoder::decode(m_encoding == SpsTextDecoder::Latin1 ? head + "\xFF" : head,
                                                    &headEncoding);
    if (m_encoding == SpsTextDecoder::Latin1)
        decodedHead.chop(2); // the "\xFF" added to keep to Latin-1
    if (headEncoding != m_encoding || !text.startsWith(decodedHead))
        return false;
    LasLineReader stream(text);
    if (!findLasSection(stream, QLatin1Char('A')) || stream.pos() != decodedHead.size())
        return false;
    // LAS 3.0 reads its data sections by their definitions: from the whole text.
    m_text = text;
    LasLineReader versions(m_text);
    if (findLasSection(versions, QLatin1Char('V')))
        readVersionSection(versions);
    const bool las30 = m_version == 3;
    m_version = 0;
    m_wrapped = false;
    m_delimiter = QLatin1Char(' ');
    m_delimiterGiven = false;
    if (las30) {
        m_text.clear();
        return false;
    }
    struct stat st {};
    if (::fstat(handle, &st) != 0) {
        m_text.clear();
        return false;
    }
    m_dataFrom = from;
    m_dataTo = dataTo;
    m_fileSize = size;
    m_fileModified = QFileInfo(file).lastModified();
    m_fileDevice = quint64(st.st_dev);
    m_fileInode = quint64(st.st_ino);
    // The header and the tail as read, hashed as readBytesDigest reads them again.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(head);
    hash.addData(tail);
    m_readDigest = hash.result();
    return true;
}

QByteArray LasFile::readBytesDigest(int handle) const
{
    CALL_STACK_SCOPE("LasFile::readBytesDigest");
    // The header before the data section and what follows it: the bytes the curves came from.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto &[from, to] : {std::pair<qint64, qint64>{0, m_dataFrom}, {m_dataTo, m_fileSize}}) {
        if (from < 0 || to < from)
            return QByteArray();
        QByteArray bytes(qsizetype(to - from), Qt::Uninitialized);
        if (!bytes.isEmpty() && !lasReadAt(handle, bytes.data(), bytes.size(), from))
            return QByteArray();
        hash.addData(bytes);
    }
    return hash.result();
}

bool LasFile::sameFileAsRead(QFile &file) const
{
    if (file.size() != m_fileSize || QFileInfo(file).lastModified() != m_fileModified)
        return false;
    // The same size and time from another file (rsync -t, a rename) or new bytes (cp -p).
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0 || quint64(st.st_dev) != m_fileDevice || quint64(st.st_ino) != m_fileInode)
        return false;
    return !m_readDigest.isEmpty() && readBytesDigest(file.handle()) == m_readDigest;
}

bool LasFile::readDeferredData()
{
    CALL_STACK_SCOPE("LasFile::readDeferredData");
    if (m_version == 3)
        return false;
    const auto found = m_groups.find(QStringLiteral("Log"));
    if (found == m_groups.end() || found.value().curveDefinitions().isEmpty())
        return false;
    LasGroupData &group = found.value();
    if (group.isDiscarded())
        return true; // nothing of it is read
    if (m_delimiter != QLatin1Char(' '))
        return false;
    const QList<LasParameterData> definitions = group.curveDefinitions();
    const int columns = int(definitions.size());
    const std::vector<char> wanted = group.columnsToConvert();
    for (int column = 0; column < columns; ++column) {
        const int kind = definitions.at(column).formatKind();
        if (wanted[size_t(column)] && (kind < 0 || kind > 2))
            return false;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !sameFileAsRead(file))
        return false;
    const int handle = file.handle();
    const qint64 from = m_dataFrom;
    const qint64 to = m_dataTo;
    const int pieces = std::max(1, LasPieces::count(qsizetype(to - from)));
    auto pieceFrom = [&](int piece) { return from + (to - from) * piece / pieces; };
    // First the values of each piece counted (a line of another number of values than the curves',
    // or one that is not plain, is left to the whole text, as is a first line that would make the
    // section comma-delimited). Unwrapped, a data line is a row: its lines are counted, and the
    // conversion below tells a line of another size or one that is not plain.
    std::vector<qint64> values(size_t(pieces) + 1, 0);
    std::atomic<bool> plain{true};
    LasPieces::run(pieces, [&](int piece) {
        LasPieceLines lines(handle, from, pieceFrom(piece), pieceFrom(piece + 1), to);
        const char *b = nullptr;
        const char *e = nullptr;
        qint64 count = 0;
        bool first = piece == 0 && !m_wrapped && columns > 1;
        while (plain.load(std::memory_order_relaxed) && lines.next(&b, &e)) {
            if (!lasDataLine(&b, &e))
                continue;
            const int n = m_wrapped || first ? lasPlainCount(b, e) : columns;
            if (n <= 0 || *b == '~' || (!m_wrapped && n != columns)
                || (first && LasBytes::count(b, e, ',') == columns)) {
                plain = false;
                break;
            }
            first = false;
            count += n;
        }
        if (lines.failed())
            plain = false;
        values[size_t(piece) + 1] = count;
    });
    if (!plain)
        return false;
    for (int piece = 0; piece < pieces; ++piece)
        values[size_t(piece) + 1] += values[size_t(piece)];
    const qint64 total = values.back();
    // A wrapped row left incomplete at the end is told by the whole text's reader.
    if (total % columns != 0 || total / columns >= qint64(INT_MAX) - 1)
        return false;
    const int rows = int(total / columns);
    // Then converted in place: each piece knows the row and column of its first value. A cell that
    // is not a number takes NaN in an index column and the null value in the others, and is kept
    // for the messages (a few of them: more are left to the whole text).
    LasGroupData::ConvertedRows converted;
    converted.rows = rows;
    converted.columns.resize(size_t(columns));
    converted.converted = wanted;
    converted.badCells.resize(size_t(columns));
    double null = -999.25;
    nullValue(&null);
    std::vector<double *> into(size_t(columns), nullptr);
    for (int column = 0; column < columns; ++column) {
        converted.badValue.push_back(group.isIndexColumn(column) ? std::numeric_limits<double>::quiet_NaN() : null);
        if (wanted[size_t(column)]) {
            converted.columns[size_t(column)] = lasUninitializedValues(rows);
            into[size_t(column)] = converted.columns[size_t(column)].data();
        }
    }
    struct BadCell
    {
        int row;
        int column;
        QByteArray text;
    };
    std::vector<std::vector<BadCell>> bad(static_cast<size_t>(pieces));
    const qint64 mostBad = std::max<qint64>(1024, total / 1000);
    std::atomic<qint64> badCount{0};
    LasPieces::run(pieces, [&](int piece) {
        LasPieceLines lines(handle, from, pieceFrom(piece), pieceFrom(piece + 1), to);
        const qint64 first = values[size_t(piece)];
        qint64 row = first / columns;
        int column = int(first % columns);
        const char *b = nullptr;
        const char *e = nullptr;
        while (plain.load(std::memory_order_relaxed) && lines.next(&b, &e)) {
            if (!lasDataLine(&b, &e))
                continue;
            for (const char *q = b;;) {
                while (q < e && lasPlainSeparator(*q))
                    ++q;
                if (q == e)
                    break;
                // A row ends with its line (more values on it: a row of the wrong size).
                if (column == columns || row >= rows) {
                    plain = false;
                    return;
                }
                const char *cell = q;
                double *target = into[size_t(column)];
                double value = 0;
                // The plain decimal forms are read as the cell is scanned; any other cell is
                // scanned to its end and given to the general conversion.
                if (target) {
                    const char *after = LasBytes::toDoubleShortEnded(q, e, &value);
                    if (after && (after == e || (after < e && lasPlainSeparator(*after)))) {
                        target[row] = value;
                        q = after;
                        ++column;
                        continue;
                    }
                }
                bool simple = true;
                for (; q < e && !lasPlainSeparator(*q); ++q)
                    simple = simple && LasBytes::simpleByte(*q);
                if (!simple) {
                    plain = false; // a byte the general rules split by
                    return;
                }
                if (target) {
                    if (!LasBytes::toDoubleTrimmed(cell, q, &value)) {
                        if (++badCount > mostBad) {
                            plain = false;
                            return;
                        }
                        value = converted.badValue[size_t(column)];
                        bad[size_t(piece)].push_back(BadCell{int(row), column, QByteArray(cell, q - cell)});
                    }
                    target[row] = value;
                }
                ++column;
            }
            if (column == columns) {
                column = 0;
                ++row;
            } else if (!m_wrapped) {
                plain = false; // a line shorter than a row
                return;
            }
        }
        // Each piece must convert the values the count found there: a file changed between the
        // two passes would otherwise leave cells of the columns unwritten.
        if (lines.failed() || (plain.load(std::memory_order_relaxed) && row * columns + column != values[size_t(piece) + 1]))
            plain = false;
    });
    if (!plain)
        return false;
    for (std::vector<BadCell> &cells : bad) {
        for (BadCell &cell : cells)
            converted.badCells[size_t(cell.column)].emplace_back(cell.row, std::move(cell.text));
    }
    group.setConvertedRows(std::move(converted));
    return group.convertedMatch();
}

bool LasFile::loadWholeText()
{
    CALL_STACK_SCOPE("LasFile::loadWholeText");
    QFile file(m_path);
    const bool opened = file.open(QIODevice::ReadOnly);
    // The header and the curves were read from the file as it was: a file changed since then
    // would give its new data section under the old header.
    const bool same = opened && sameFileAsRead(file);
    m_dataFrom = -1;
    if (!opened) {
        setError(tr("Não foi possível abrir arquivo \"%1\" para leitura.").arg(m_fileName));
        return false;
    }
    if (!same) {
        setError(tr("O arquivo \"%1\" foi alterado depois de lido; abra-o novamente para importá-lo.")
                     .arg(m_fileName));
        return false;
    }
    m_text = readWholeText(file, &m_encoding);
    return true;
}
