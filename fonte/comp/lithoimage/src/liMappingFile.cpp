#include "liMappingFile.h"

#include "liLegendItem.h"
#include "platformSaveFile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QIODevice>

const char *const LiMappingFile::magic = "_ZORNA_LITO_MAPPING_1.0_";

namespace {

// The layout of the file is Qt 4.6's: QString, QImage (marker and PNG), QRect and doubles.
void liPinStream(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void liWriteItem(QDataStream &out, const LiLegendItem &item)
{
    out << qint32(item.number) << qint32(item.colour) << qint32(item.lithologyId) << item.text
        << qint32(item.integer) << (item.image ? *item.image : QImage()) << item.rect;
    out << quint32(item.histogram.size());
    for (const auto &pair : item.histogram)
        out << qint32(pair.first) << qint32(pair.second);
    out << quint32(item.profileValues.size());
    for (double value : item.profileValues)
        out << value;
    out << qint32(item.profileWidth) << item.cachedProfileImage();
}

// False as soon as a field fails to read or a count is out of its bounds.
bool liReadItem(QDataStream &in, LiLegendItem &item)
{
    qint32 number = 0;
    qint32 colour = 0;
    qint32 lithologyId = 0;
    qint32 integer = 0;
    in >> number >> colour >> lithologyId;
    if (in.status() != QDataStream::Ok)
        return false;
    in >> item.text;
    if (in.status() != QDataStream::Ok)
        return false;
    in >> integer;
    item.number = number;
    item.colour = QRgb(quint32(colour));
    item.lithologyId = lithologyId;
    item.integer = integer;
    item.image = LiSharedImage::create();
    in >> *item.image;
    if (in.status() != QDataStream::Ok)
        return false;
    in >> item.rect;
    quint32 pairs = 0;
    in >> pairs;
    if (in.status() != QDataStream::Ok)
        return false;
    // Every pixel of the picture is one count of some colour.
    const qint64 pixels = qint64(item.image->width()) * item.image->height();
    if (qint64(pairs) > pixels)
        return false;
    item.histogram.reserve(int(pairs));
    for (quint32 i = 0; i < pairs; ++i) {
        qint32 c = 0;
        qint32 count = 0;
        in >> c >> count;
        if (in.status() != QDataStream::Ok)
            return false;
        item.histogram.append(qMakePair(QRgb(quint32(c)), int(count)));
    }
    quint32 values = 0;
    in >> values;
    if (in.status() != QDataStream::Ok || values > quint32(LiMappingFile::maxProfileValues))
        return false;
    item.profileValues.resize(int(values));
    for (quint32 i = 0; i < values; ++i) {
        in >> item.profileValues[int(i)];
        if (in.status() != QDataStream::Ok)
            return false;
    }
    qint32 width = 0;
    in >> width;
    if (in.status() != QDataStream::Ok)
        return false;
    if (values > 0 && (width <= 0 || values % quint32(width) != 0))
        return false;
    item.profileWidth = width;
    QImage profileImage;
    in >> profileImage;
    if (in.status() != QDataStream::Ok)
        return false;
    item.setCachedProfileImage(profileImage);
    return true;
}

} // namespace

bool LiMappingFile::write(QIODevice *device, const LiLegend &legend, QString *message)
{
    QDataStream out(device);
    liPinStream(out);
    out << QString::fromLatin1(magic) << qint32(legend.size());
    for (auto it = legend.constBegin(); it != legend.constEnd(); ++it) {
        out << qint32(it.key());
        liWriteItem(out, it.value() ? *it.value() : LiLegendItem());
    }
    if (out.status() != QDataStream::Ok) {
        if (message)
            *message = device->errorString();
        return false;
    }
    return true;
}

bool LiMappingFile::read(QIODevice *device, LiLegend *legend, QString *message)
{
    auto invalid = [message]() {
        if (message)
            *message = tr("Tipo de arquivo inválido.");
        return false;
    };
    QDataStream in(device);
    liPinStream(in);
    QString header;
    in >> header;
    if (in.status() != QDataStream::Ok || header != QLatin1String(magic))
        return invalid();
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > maxItems)
        return invalid();
    LiLegend items;
    for (qint32 i = 0; i < count; ++i) {
        qint32 key = 0;
        in >> key;
        auto item = LiSharedLegendItem::create();
        if (in.status() != QDataStream::Ok || !liReadItem(in, *item))
            return invalid();
        items.insert(key, item);
    }
    if (legend)
        *legend = items;
    return true;
}

bool LiMappingFile::save(const QString &path, const LiLegend &legend, QString *message)
{
    // Written whole or not at all: a failed write leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (message)
            *message = tr("Erro abrindo o arquivo %1.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!write(&file, legend, message)) {
        file.cancelWriting();
        return false;
    }
    return platformCommitSaveFile(file, message);
}

bool LiMappingFile::load(const QString &path, LiLegend *legend, QString *message)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (message)
            *message = tr("Erro abrindo o arquivo %1.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return read(&file, legend, message);
}
