#include "displayViewerModelingReportState.h"

#include "callStack.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace {

constexpr qint64 kIntBytes = 4;
constexpr qint64 kBoolBytes = 1;

// Saved states keep Qt 4's layout whatever Qt writes them.
void setStateVersion(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_4_8);
}

// The entry count of the bytes, when the bytes left can hold that many entries.
bool readCount(QDataStream &stream, qint64 total, qint64 entryBytes, quint32 *count)
{
    stream >> *count;
    if (stream.status() != QDataStream::Ok)
        return false;
    const qint64 left = total - stream.device()->pos();
    return qint64(*count) <= left / entryBytes;
}

bool endsCleanly(const QDataStream &stream)
{
    return stream.status() == QDataStream::Ok && stream.atEnd();
}

void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

// Reads the count (bounded by the bytes left) and the entries that are there, stopping at the
// first bad read; ok false unless the bytes held exactly the announced entries. keepRead: a
// damaged list keeps the entries read before the damage, otherwise it reads as empty.
template <class Container, class ReadEntry>
Container readEntries(const QVariantMap &state, const QString &key, bool *ok, qint64 entryBytes, bool keepRead,
                      ReadEntry readEntry)
{
    setOk(ok, true);
    if (!state.contains(key))
        return {};
    const QByteArray bytes = state.value(key).toByteArray();
    QDataStream stream(bytes);
    setStateVersion(stream);
    quint32 count = 0;
    Container entries;
    const bool whole = readCount(stream, bytes.size(), entryBytes, &count);
    if (stream.status() == QDataStream::Ok) {
        const qint64 fits = (bytes.size() - stream.device()->pos()) / entryBytes;
        const quint32 bounded = quint32(std::min<qint64>(count, fits));
        // The bound leaves room for every entry read here.
        for (quint32 i = 0; i < bounded && stream.status() == QDataStream::Ok; ++i)
            readEntry(stream, entries);
    }
    if (whole && endsCleanly(stream))
        return entries;
    setOk(ok, false);
    return keepRead ? entries : Container();
}

template <class Container>
void writeEntries(QVariantMap &state, const QString &key, const Container &entries)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    setStateVersion(stream);
    stream << entries;
    state.insert(key, bytes);
}

} // namespace

void dvModelingWriteIntBoolMap(QVariantMap &state, const QString &key, const QMap<int, bool> &map)
{
    CALL_STACK_SCOPE("dvModelingWriteIntBoolMap");
    // Qt 4 wrote its maps from the last key down; Qt 6 writes them up.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    setStateVersion(stream);
    stream << quint32(map.size());
    for (auto it = map.constEnd(); it != map.constBegin();) {
        --it;
        stream << qint32(it.key()) << it.value();
    }
    state.insert(key, bytes);
}

QMap<int, bool> dvModelingReadIntBoolMap(const QVariantMap &state, const QString &key, bool *ok)
{
    CALL_STACK_SCOPE("dvModelingReadIntBoolMap");
    return readEntries<QMap<int, bool>>(state, key, ok, kIntBytes + kBoolBytes, false,
                                        [](QDataStream &stream, QMap<int, bool> &map) {
                                            qint32 id = 0;
                                            bool shown = false;
                                            stream >> id >> shown;
                                            map.insert(id, shown);
                                        });
}

void dvModelingWriteIntList(QVariantMap &state, const QString &key, const QList<int> &list)
{
    CALL_STACK_SCOPE("dvModelingWriteIntList");
    writeEntries(state, key, list);
}

QList<int> dvModelingReadIntList(const QVariantMap &state, const QString &key, bool *ok)
{
    CALL_STACK_SCOPE("dvModelingReadIntList");
    return readEntries<QList<int>>(state, key, ok, kIntBytes, true, [](QDataStream &stream, QList<int> &list) {
        qint32 id = 0;
        stream >> id;
        list.append(id);
    });
}
