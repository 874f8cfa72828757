/*
 * Packs a selection into bytes for drag and drop and reads it back as a type mask and a list of
 * ids. The packed list holds the mask as an int first and the ids after it. Both directions must
 * set the same stream version, and the drag entry point checks the source and format before it
 * decodes.
 */
#include "dataItemListCodec.h"

#include "callStack.h"

#include <QDataStream>
#include <QIODevice>
#include <QMetaType>
#include <QMimeData>
#include <QObject>

QString DataItemListCodec::mimeType()
{
    CALL_STACK_SCOPE("DataItemListCodec::mimeType");
    return QStringLiteral("application/x-DataItemList");
}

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

bool DataItemListCodec::decode(const QByteArray &bytes, int *mask, QList<PdmId> *ids)
{
    CALL_STACK_SCOPE("DataItemListCodec::decode");
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    qint32 count = 0;
    // A streamed QVariantList begins with its item count, read by hand here so that each item's
    // type can be checked: a mask and two ids give 3.
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 1)
        return false;
    const int pdmIdType = qMetaTypeId<PdmId>();
    int readMask = 0;
    QList<PdmId> readIds;
    for (qint32 i = 0; i < count; ++i) {
        if (stream.atEnd())
            break;
        QVariant value;
        stream >> value;
        if (stream.status() != QDataStream::Ok)
            return false;
        if (i == 0) {
            if (value.userType() != QMetaType::Int)
                return false;
            readMask = value.toInt();
        } else {
            if (value.userType() != pdmIdType)
                return false;
            readIds.append(value.value<PdmId>());
        }
    }
    // The outputs are written only after the loop has succeeded, so a failed decode leaves the
    // caller's values alone. Either pointer may be null.
    if (mask)
        *mask = readMask;
    if (ids)
        *ids = readIds;
    return true;
}

bool DataItemListCodec::decodeDrag(const QMimeData *mime, const QObject *source,
                                   const QObject *expected, int *mask, QList<PdmId> *ids)
{
    CALL_STACK_SCOPE("DataItemListCodec::decodeDrag");
    // A drag is taken only from the expected object; a null source is refused.
    if (!mime || !source || source != expected || !mime->hasFormat(mimeType()))
        return false;
    return decode(mime->data(mimeType()), mask, ids);
}
