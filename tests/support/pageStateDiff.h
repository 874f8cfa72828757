// The keys a written page state and the state of the page restored from it disagree on.
#ifndef PAGESTATEDIFF_H
#define PAGESTATEDIFF_H

#include <QStringList>
#include <QVariantMap>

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
