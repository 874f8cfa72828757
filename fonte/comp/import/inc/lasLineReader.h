#ifndef LASLINEREADER_H
#define LASLINEREADER_H

#include "importExport.h"

#include <QByteArray>
#include <QString>

// Reads the lines of a LAS file's UTF-8 text: "\n", "\r\n" and "\r" end a line, and the end
// of line is not part of it.
class IMPORT_EXPORT LasLineReader
{
public:
    explicit LasLineReader(const QByteArray &text);

    bool atEnd() const;
    qsizetype pos() const;
    void seek(qsizetype pos);
    const QByteArray &text() const;
    // The next line as byte offsets [begin, end) into text; false at the end.
    bool readLineRange(qsizetype *begin, qsizetype *end);
    // The next line decoded; a null string at the end.
    QString readLine();

private:
    QByteArray m_text;
    qsizetype m_pos = 0;
};

#endif
