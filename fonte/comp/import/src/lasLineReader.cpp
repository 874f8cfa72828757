#include "lasLineReader.h"

#include "callStack.h"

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
    const char *p = start;
    // A line ends at "\n" or "\r"; "\r\n" counts as one end.
    while (p < stop) {
        const void *nl = std::memchr(p, '\n', size_t(stop - p));
        const char *lineEnd = nl ? static_cast<const char *>(nl) : stop;
        const void *cr = std::memchr(p, '\r', size_t(lineEnd - p));
        if (cr) {
            const char *c = static_cast<const char *>(cr);
            *begin = start - data;
            *end = c - data;
            m_pos = (c + 1 < stop && c[1] == '\n') ? (c + 2 - data) : (c + 1 - data);
            return true;
        }
        *begin = start - data;
        *end = lineEnd - data;
        m_pos = nl ? (lineEnd + 1 - data) : size;
        return true;
    }
    *begin = *end = size;
    m_pos = size;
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
    if (line.isNull())
        line = QStringLiteral("");
    return line;
}
