#ifndef DATAITEMLISTCODEC_H
#define DATAITEMLISTCODEC_H

#include "displayorgExport.h"

#include "pdm.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>

class QMimeData;
class QObject;

// The drag format "application/x-DataItemList": a QVariantList of the kind mask (int) and one
// PdmId per item, in Qt 4's stream layout. Every writer and reader goes through here.
class DISPLAYORG_EXPORT DataItemListCodec
{
public:
    static QString mimeType();
    // The list as written: the mask first, then PdmId variants.
    static QByteArray encode(const QVariantList &list);
    // False for a truncated or corrupt stream, a first element that is not an int, or an
    // element after it that is not a PdmId; mask and ids are filled only on success.
    static bool decode(const QByteArray &bytes, int *mask, QList<PdmId> *ids);
    // Decodes a drag only when it started in expected (a widget of this application).
    static bool decodeDrag(const QMimeData *mime, const QObject *source, const QObject *expected,
                           int *mask, QList<PdmId> *ids);
};

#endif
