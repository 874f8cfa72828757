/*
 * Packs a drag's item mask and object ids into a byte array under a private MIME type, and unpacks
 * them again with strict checks. The format is a Qt 4.8 QVariantList whose first entry is an int
 * mask and whose later entries are PdmId values. encode leaves the writing to QDataStream, while
 * decode walks the same layout by hand and refuses what does not fit. decodeDrag puts a check of
 * the drag's origin in front of decode.
 */
#include "dataItemListCodec.h"

#include "callStack.h"

#include <QDataStream>

#include <cstring>
#include <QIODevice>
#include <QMetaType>
#include <QMimeData>
#include <QObject>

QString DataItemListCodec::mimeType()
{
    CALL_STACK_SCOPE("DataItemListCodec::mimeType");
    return QStringLiteral("application/x-DataItemList");
}

// Writes the list as it comes, without checking it. decode reads back only a list that starts with
// an int and goes on with PdmId values.
QByteArray DataItemListCodec::encode(const QVariantList &list)
{
    CALL_STACK_SCOPE("DataItemListCodec::encode");
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Qt 4's layout: user types as 127 and their name, not Qt 6's type ids.
    stream.setVersion(QDataStream::Qt_4_8);
    stream << list;
    return bytes;
}

// Reads the layout field by field instead of through QVariant's stream operator: a hostile
// payload must not reach Qt's generic decoders (a forged length there allocates gigabytes).
bool DataItemListCodec::decode(const QByteArray &bytes, int *mask, QList<PdmId> *ids)
{
    CALL_STACK_SCOPE("DataItemListCodec::decode");
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    qint32 count = 0;
    stream >> count;
    // The mask takes the first entry, so a count of 1 is a valid list without ids and a count of 0
    // is refused.
    if (stream.status() != QDataStream::Ok || count < 1)
        return false;
    quint32 type = 0;
    quint8 isNull = 1;
    qint32 readMask = 0;
    stream >> type >> isNull >> readMask;
    if (stream.status() != QDataStream::Ok || type != QMetaType::Int || isNull != 0)
        return false;
    QList<PdmId> readIds;
    static const char typeName[] = "PdmId";
    // The atEnd test bounds the loop by the data as well: a huge count in a short payload does not
    // keep it running.
    for (qint32 i = 1; i < count && !stream.atEnd(); ++i) {
        quint32 nameLength = 0;
        stream >> type >> isNull >> nameLength;
        // The name is stored with its terminating zero, so the length for "PdmId" is 5 + 1 = 6,
        // the same as sizeof(typeName).
        if (stream.status() != QDataStream::Ok || type != 127 || isNull != 0 || nameLength != sizeof(typeName))
            return false;
        char name[sizeof(typeName)];
        if (stream.readRawData(name, int(sizeof(name))) != int(sizeof(name)) || std::memcmp(name, typeName, sizeof(name)) != 0)
            return false;
        // The identity as decimal text: at most 10 UTF-16 digits.
        quint32 textBytes = 0;
        stream >> textBytes;
        // The length counts bytes, two for each UTF-16 digit: 4 means two digits, an odd number is
        // refused. A null QString is written with the length 0xFFFFFFFF and fails the upper limit.
        if (stream.status() != QDataStream::Ok || textBytes == 0 || textBytes > 20 || textBytes % 2 != 0)
            return false;
        quint64 value = 0;
        for (quint32 c = 0; c < textBytes / 2; ++c) {
            quint16 unit = 0;
            stream >> unit;
            if (stream.status() != QDataStream::Ok || unit < '0' || unit > '9')
                return false;
            value = value * 10 + (unit - '0');
        }
        // Ten digits cannot overflow 64 bits but can exceed 32: "4294967295" passes, "4294967296"
        // is refused here before the cast would turn it into 0.
        if (value > 0xFFFFFFFFull)
            return false;
        readIds.append(PdmId(quint32(value)));
    }
    // The outputs are written only now, after the whole payload has passed, so a failed decode
    // leaves the caller's values alone. Either pointer may be null when that part is not wanted.
    if (mask)
        *mask = readMask;
    if (ids)
        *ids = readIds;
    return true;
}

// Qt gives a null source for a drag that began in another process, so such a drag is refused
// before its bytes are read. Within this process the source must be the very object the caller
// expects.
bool DataItemListCodec::decodeDrag(const QMimeData *mime, const QObject *source,
                                   const QObject *expected, int *mask, QList<PdmId> *ids)
{
    CALL_STACK_SCOPE("DataItemListCodec::decodeDrag");
    if (!mime || !source || source != expected || !mime->hasFormat(mimeType()))
        return false;
    return decode(mime->data(mimeType()), mask, ids);
}
