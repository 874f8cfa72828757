#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The share of a long test's work that this process takes. A test split into n ctest entries
// (zorna_test_shards() in cmake/Zorna.cmake) runs in each with ZORNA_TEST_SHARD="k/n": its data
// rows are dealt out by scripts/test_shard.py, and a function it names EACH (a fuzz) runs in every
// entry and takes the items i with i % n == k - 1 of its own range, so that the entries together
// take every item once. Unset, as when the program is run by hand, the process takes everything.
struct ZornaTestShard
{
    int index = 0; // k - 1
    int count = 1;

    bool takes(qint64 item) const { return item % count == index; }
    // " (shard k of n)", or nothing when the process takes everything.
    QString describe() const
    {
        return count == 1 ? QString() : QStringLiteral(" (shard %1 of %2)").arg(index + 1).arg(count);
    }
};

inline ZornaTestShard zornaTestShard()
{
    const QByteArray text = qgetenv("ZORNA_TEST_SHARD");
    ZornaTestShard shard;
    if (text.isEmpty())
        return shard;
    const QList<QByteArray> parts = text.split('/');
    bool kOk = false;
    bool nOk = false;
    const int k = parts.value(0).toInt(&kOk);
    const int n = parts.value(1).toInt(&nOk);
    // A wrong value would run a wrong share, silently: none at all.
    if (parts.size() != 2 || !kOk || !nOk || n < 1 || k < 1 || k > n)
        qFatal("ZORNA_TEST_SHARD=%s: expected k/n with 1 <= k <= n", text.constData());
    shard.index = k - 1;
    shard.count = n;
    return shard;
}
