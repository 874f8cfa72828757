#include "pdmvStateBlob.h"

#include "callStack.h"
#include "sgFont.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QIODevice>
#include <QPen>

namespace {
constexpr QDataStream::Version kPdmvSbVersion = QDataStream::Qt_4_8;

template <class T>
QByteArray pdmvSbEncode(const T &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kPdmvSbVersion);
    stream << value;
    return bytes;
}

bool pdmvSbBytes(const QVariant &value, QByteArray *bytes)
{
    if (value.metaType().id() != QMetaType::QByteArray)
        return false;
    *bytes = value.toByteArray();
    return !bytes->isEmpty() && bytes->size() <= kPdmvStateBlobMaxBytes;
}

template <class T>
bool pdmvSbDecode(const QByteArray &bytes, T *out)
{
    QDataStream stream(bytes);
    stream.setVersion(kPdmvSbVersion);
    T value;
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        return false;
    *out = value;
    return true;
}

// A brush's style and colour lead its stream; a texture's image, which follows them, is never
// decoded from a state.
bool pdmvSbTextureColor(const QByteArray &bytes, QColor *color)
{
    QDataStream stream(bytes);
    stream.setVersion(kPdmvSbVersion);
    quint8 style = 0;
    stream >> style;
    if (stream.status() != QDataStream::Ok || style != quint8(Qt::TexturePattern))
        return false;
    stream >> *color;
    return stream.status() == QDataStream::Ok;
}

QBrush pdmvSbSolidIfTexture(const QBrush &brush)
{
    if (brush.style() == Qt::TexturePattern)
        return QBrush(brush.color());
    return brush;
}
} // namespace

QByteArray pdmvStateBlob(const QColor &color)
{
    CALL_STACK_SCOPE("pdmvStateBlob(QColor)");
    return pdmvSbEncode(color);
}

QByteArray pdmvStateBlob(const QPen &pen)
{
    CALL_STACK_SCOPE("pdmvStateBlob(QPen)");
    QPen stored(pen);
    stored.setBrush(pdmvSbSolidIfTexture(pen.brush()));
    return pdmvSbEncode(stored);
}

QByteArray pdmvStateBlob(const QBrush &brush)
{
    CALL_STACK_SCOPE("pdmvStateBlob(QBrush)");
    return pdmvSbEncode(pdmvSbSolidIfTexture(brush));
}

QByteArray pdmvStateBlob(const QFont &font)
{
    CALL_STACK_SCOPE("pdmvStateBlob(QFont)");
    return pdmvSbEncode(font);
}

bool pdmvStateUnblob(const QVariant &value, QColor *out)
{
    CALL_STACK_SCOPE("pdmvStateUnblob(QColor)");
    QByteArray bytes;
    return pdmvSbBytes(value, &bytes) && pdmvSbDecode(bytes, out);
}

bool pdmvStateUnblob(const QVariant &value, QPen *out)
{
    CALL_STACK_SCOPE("pdmvStateUnblob(QPen)");
    QByteArray bytes;
    QPen pen;
    if (!pdmvSbBytes(value, &bytes) || !pdmvSbDecode(bytes, &pen))
        return false;
    pen.setBrush(pdmvSbSolidIfTexture(pen.brush()));
    *out = pen;
    return true;
}

bool pdmvStateUnblob(const QVariant &value, QBrush *out)
{
    CALL_STACK_SCOPE("pdmvStateUnblob(QBrush)");
    QByteArray bytes;
    if (!pdmvSbBytes(value, &bytes))
        return false;
    QColor color;
    if (pdmvSbTextureColor(bytes, &color)) {
        *out = QBrush(color);
        return true;
    }
    return pdmvSbDecode(bytes, out);
}

bool pdmvStateUnblob(const QVariant &value, QFont *out)
{
    CALL_STACK_SCOPE("pdmvStateUnblob(QFont)");
    QByteArray bytes;
    return pdmvSbBytes(value, &bytes) && pdmvSbDecode(bytes, out);
}

QFont pdmvStateQFont(const SgFont &font)
{
    CALL_STACK_SCOPE("pdmvStateQFont");
    QFont qfont(QString::fromStdString(font.family()), font.size());
    qfont.setWeight(font.style() == TS_BOLD || font.style() == TS_BOLD_ITALIC ? QFont::Bold : QFont::Normal);
    qfont.setItalic(font.style() == TS_ITALIC || font.style() == TS_BOLD_ITALIC);
    return qfont;
}

int pdmvStateSgFontStyle(const QFont &font)
{
    CALL_STACK_SCOPE("pdmvStateSgFontStyle");
    const bool heavy = font.weight() > QFont::Normal;
    const bool slanted = font.style() != QFont::StyleNormal;
    return slanted ? (heavy ? TS_BOLD_ITALIC : TS_ITALIC) : (heavy ? TS_BOLD : TS_PLAIN);
}

int pdmvStateCount(const QVariantMap &state, const QString &key, int limit)
{
    CALL_STACK_SCOPE("pdmvStateCount");
    bool ok = false;
    const qlonglong count = state.value(key).toLongLong(&ok);
    if (!ok)
        return 0;
    return int(qBound(qlonglong(0), count, qlonglong(qMax(0, limit))));
}
