// The keys a written page state and the state of the page restored from it disagree on.
#ifndef PAGESTATEDIFF_H
#define PAGESTATEDIFF_H

#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

// Whether the reopened page draws the same picture; when not, both are kept in the temporary
// folder as <prefix><data tag>-before.png and -after.png, to be looked at.
inline bool pagePictureKept(const QImage &before, const QImage &after, const QString &prefix)
{
    if (after == before)
        return true;
    const QString name = prefix + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    before.save(QDir::temp().filePath(name + "-before.png"));
    after.save(QDir::temp().filePath(name + "-after.png"));
    return false;
}

// One line per key: its written value, then the restored page's.
inline QString pageStateDifference(const QVariantMap &written, const QVariantMap &again)
{
    QStringList out;
    QStringList keys = written.keys() + again.keys();
    keys.removeDuplicates();
    for (const QString &key : keys) {
        if (written.value(key) != again.value(key))
            out << QStringLiteral("%1: %2 / %3").arg(key, written.value(key).toString(), again.value(key).toString());
    }
    return out.join(QLatin1Char('\n'));
}

#endif
