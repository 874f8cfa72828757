#ifndef CRASHLOGPARSE_H
#define CRASHLOGPARSE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A crash log cut into its header and its per-thread stacks, in file order.
struct ParsedCrashLog
{
    QByteArray header;
    QStringList threads;
    QList<QStringList> lines; // the lines of each stack, without their line feeds
    bool wellFormed = true;   // every heading and line ended as it should

    int indexOf(const QString &thread) const { return threads.indexOf(thread); }
};

inline ParsedCrashLog parseCrashLog(const QByteArray &text)
{
    static const QByteArray heading("Dumping stack for thread [");
    ParsedCrashLog log;
    int pos = text.indexOf(heading);
    log.header = pos < 0 ? text : text.left(pos);
    while (pos >= 0) {
        const int nameStart = pos + int(heading.size());
        const int nameEnd = text.indexOf("]:\n", nameStart);
        if (nameEnd < 0) {
            log.wellFormed = false;
            break;
        }
        log.threads << QString::fromLatin1(text.mid(nameStart, nameEnd - nameStart));
        const int bodyStart = nameEnd + 3;
        const int next = text.indexOf(heading, bodyStart);
        const QByteArray body = text.mid(bodyStart, next < 0 ? -1 : next - bodyStart);
        if (!body.isEmpty() && !body.endsWith('\n'))
            log.wellFormed = false;
        QStringList lines = QString::fromLatin1(body).split(QLatin1Char('\n'));
        lines.removeLast();
        log.lines << lines;
        pos = next;
    }
    return log;
}

#endif
