/*
 * Walks through a byte buffer line by line, keeping the offset where the next line starts.
 * readLineRange() gives offsets into the buffer without copying, and readLine() builds decoded
 * text on top of it; both move the same position, which seek() can reset.
 */
#include "lasLineReader.h"

#include "callStack.h"
#include "lasBytes.h"

#include <cstring>

LasLineReader::LasLineReader(const QByteArray &text) : m_text(text)
{
    CALL_STACK_SCOPE("LasLineReader::LasLineReader");
}

bool LasLineReader::atEnd() const
{
    return m_pos >= m_text.size();
}

qsizetype LasLineReader::pos() const
{
    return m_pos;
}

void LasLineReader::seek(qsizetype pos)
{
    // Out-of-range positions are clamped, so one past the end makes the next read report the end.
    m_pos = qBound<qsizetype>(0, pos, m_text.size());
}

const QByteArray &LasLineReader::text() const
{
    return m_text;
}

bool LasLineReader::readLineRange(qsizetype *begin, qsizetype *end)
{
    // Called once per data line: no call-stack scope.
    const qsizetype size = m_text.size();
    if (m_pos >= size)
        return false;
    const char *data = m_text.constData();
    const char *start = data + m_pos;
    const char *stop = data + size;
    // A line ends at "\n" or "\r"; "\r\n" counts as one end.
    const char *lineEnd = LasBytes::lineEnd(start, stop);
    *begin = start - data;
    *end = lineEnd - data;
    if (lineEnd == stop)
        m_pos = size;
    else
        m_pos = (*lineEnd == '\r' && lineEnd + 1 < stop && lineEnd[1] == '\n') ? (lineEnd + 2 - data) : (lineEnd + 1 - data);
    return true;
}

QString LasLineReader::readLine()
{
    CALL_STACK_SCOPE("LasLineReader::readLine");
    qsizetype begin = 0;
    qsizetype end = 0;
    if (!readLineRange(&begin, &end))
        return QString();
    QString line = QString::fromUtf8(m_text.constData() + begin, end - begin);
    // A null string means the end of the text, so a blank line must come back empty but not null.
    if (line.isNull())
        line = QStringLiteral("");
    return line;
}
