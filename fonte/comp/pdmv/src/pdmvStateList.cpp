#include "pdmvStateList.h"

#include "callStack.h"

#include <QByteArray>
#include <QIODevice>

namespace {

// A stream over the key's bytes, or null when the key holds none.
bool pdmvStateBytes(const QVariantMap &map, const QString &key, QByteArray *bytes)
{
    const QVariant value = map.value(key);
    if (value.typeId() != QMetaType::QByteArray)
        return false;
    *bytes = value.toByteArray();
    return true;
}

// Reads a count; false when it is negative or more than the bytes left could hold at
// minimumEntryBytes an entry.
bool pdmvStateReadCount(QDataStream &stream, const QByteArray &bytes, int minimumEntryBytes, quint32 *count)
{
    stream >> *count;
    if (stream.status() != QDataStream::Ok)
        return false;
    const qint64 left = bytes.size() - stream.device()->pos();
    return qint64(*count) * minimumEntryBytes <= left;
}

// The entries of a list written as a count and its entries; empty when anything fails.
template <class T, class ReadEntry>
QList<T> pdmvReadStateList(const QVariantMap &map, const QString &key, int minimumEntryBytes, ReadEntry readEntry)
{
    QByteArray bytes;
    if (!pdmvStateBytes(map, key, &bytes))
        return {};
    QDataStream stream(bytes);
    stream.setVersion(kPdmvStateStreamVersion);
    quint32 count = 0;
    if (!pdmvStateReadCount(stream, bytes, minimumEntryBytes, &count))
        return {};
    QList<T> list;
    for (quint32 i = 0; i < count; ++i) {
        T entry;
        readEntry(stream, &entry);
        if (stream.status() != QDataStream::Ok)
            return {};
        list.append(entry);
    }
    return list;
}

}

void setStateListValue(QVariantMap &map, const QString &key, const QStringList &list)
{
    CALL_STACK_SCOPE("setStateListValue");
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kPdmvStateStreamVersion);
    stream << quint32(list.size());
    for (const QString &text : list)
        stream << text;
    map.insert(key, bytes);
}

QStringList stateListValue(const QVariantMap &map, const QString &key)
{
    CALL_STACK_SCOPE("stateListValue");
    // A text takes at least its 4-byte length.
    return pdmvReadStateList<QString>(map, key, 4, [](QDataStream &stream, QString *text) { stream >> *text; });
}

void setStateCurveListValue(QVariantMap &map, const QString &key, const QList<QPair<PdmId, int>> &list)
{
    CALL_STACK_SCOPE("setStateCurveListValue");
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kPdmvStateStreamVersion);
    stream << quint32(list.size());
    for (const auto &entry : list)
        stream << entry.first << qint32(entry.second);
    map.insert(key, bytes);
}

QList<QPair<PdmId, int>> stateCurveListValue(const QVariantMap &map, const QString &key)
{
    CALL_STACK_SCOPE("stateCurveListValue");
    // An identity text of at least its length, and a 4-byte dimension.
    return pdmvReadStateList<QPair<PdmId, int>>(map, key, 8, [](QDataStream &stream, QPair<PdmId, int> *entry) {
        qint32 dimension = 0;
        stream >> entry->first >> dimension;
        entry->second = dimension;
    });
}

namespace {

template <class Value>
void pdmvWriteStateMap(QVariantMap &map, const QString &key, const QMap<PdmId, Value> &entries)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kPdmvStateStreamVersion);
    stream << entries;
    map.insert(key, bytes);
}

// A later entry of a key replaces an earlier one, as Qt's reading of a map does.
template <class Value>
QMap<PdmId, Value> pdmvReadStateMap(const QVariantMap &map, const QString &key)
{
    // An identity text takes at least its 4-byte length, and so does the value.
    const QList<QPair<PdmId, Value>> list =
        pdmvReadStateList<QPair<PdmId, Value>>(map, key, 8, [](QDataStream &stream, QPair<PdmId, Value> *entry) {
            stream >> entry->first >> entry->second;
        });
    QMap<PdmId, Value> out;
    for (const auto &entry : list)
        out.insert(entry.first, entry.second);
    return out;
}

}

void setStateIdTextMapValue(QVariantMap &map, const QString &key, const QMap<PdmId, QString> &entries)
{
    pdmvWriteStateMap(map, key, entries);
}

QMap<PdmId, QString> stateIdTextMapValue(const QVariantMap &map, const QString &key)
{
    return pdmvReadStateMap<QString>(map, key);
}

void setStateIdMapValue(QVariantMap &map, const QString &key, const QMap<PdmId, PdmId> &entries)
{
    pdmvWriteStateMap(map, key, entries);
}

QMap<PdmId, PdmId> stateIdMapValue(const QVariantMap &map, const QString &key)
{
    return pdmvReadStateMap<PdmId>(map, key);
}

void saveDepthVisualizationMode(QVariantMap &map, const QString &key, const PdmDepthVisualizationMode &mode)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kPdmvStateStreamVersion);
    stream << qint32(mode.datum()) << mode.isVertical();
    map.insert(key, bytes);
}

PdmDepthVisualizationMode loadDepthVisualizationMode(const QVariantMap &map, const QString &key)
{
    QByteArray bytes;
    if (!pdmvStateBytes(map, key, &bytes))
        return PdmDepthVisualizationMode(1, false);
    QDataStream stream(bytes);
    stream.setVersion(kPdmvStateStreamVersion);
    qint32 datum = 1;
    bool vertical = false;
    stream >> datum >> vertical;
    if (stream.status() != QDataStream::Ok || (datum != 1 && datum != 2 && datum != 4 && datum != 8))
        return PdmDepthVisualizationMode(1, false);
    return PdmDepthVisualizationMode(datum, vertical);
}
