// Loading the legend and track pictures: large scans pass the reader's default allocation
// limit, and a failure carries the reader's reason.
#include "crc32.h"
#include "liImageOps.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray bigEndian(quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

QByteArray pngChunk(const QByteArray &typeAndData)
{
    return bigEndian(quint32(typeAndData.size() - 4)) + typeAndData + bigEndian(ZornaTest::crc32(typeAndData));
}

// A scan of one colour with a line of another every 50 rows, as an 8-bit RGB PNG written by
// hand: under the "Sub" filter a row of one colour is its first pixel and zeros, which zlib's
// fastest level packs at once; QImage::save spent most of the test choosing filters.
QByteArray stripedScanPng(QSize size, QRgb colour, QRgb line)
{
    const qsizetype stride = 1 + 3 * qsizetype(size.width());
    QByteArray rows(stride * size.height(), '\0');
    for (int y = 0; y < size.height(); ++y) {
        const QRgb c = y % 50 == 0 ? line : colour;
        char *row = rows.data() + stride * y;
        row[0] = 1; // Sub
        row[1] = char(qRed(c));
        row[2] = char(qGreen(c));
        row[3] = char(qBlue(c));
    }
    // qCompress: a 4-byte length, then the zlib stream that IDAT holds.
    const QByteArray stream = qCompress(rows, 1).mid(4);
    const QByteArray header = "IHDR" + bigEndian(size.width()) + bigEndian(size.height()) + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk(header) + pngChunk("IDAT" + stream) + pngChunk("IEND");
}

} // namespace

class TstLiPictureLoad : public QObject
{
    Q_OBJECT

private slots:
    void largeScans_data();
    void largeScans();
    void failures_data();
    void failures();
    void conversion();
};

void TstLiPictureLoad::largeScans_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1000 x 15000") << QSize(1000, 15000);
    // 4200 x 8200 x 4 bytes is past the default limit of 128 MB.
    QTest::newRow("4200 x 8200") << QSize(4200, 8200);
}

void TstLiPictureLoad::largeScans()
{
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.png"));
    {
        QFile scan(path);
        QVERIFY(scan.open(QIODevice::WriteOnly));
        const QByteArray png = stripedScanPng(size, qRgb(200, 180, 90), qRgb(0, 0, 0));
        QCOMPARE(scan.write(png), png.size());
    }
    QString message;
    const LiSharedImage picture = lithoimage::loadPicture(path, &message);
    QVERIFY2(!picture->isNull(), qPrintable(message));
    QCOMPARE(picture->size(), size);
    QCOMPARE(picture->pixel(0, 50), qRgb(0, 0, 0));
}

void TstLiPictureLoad::failures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("not a picture") << QByteArray("lithology\n") << true;
    QTest::newRow("a cut PNG") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << true;
}

void TstLiPictureLoad::failures()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString message;
    const LiSharedImage picture = lithoimage::loadPicture(path, &message);
    QVERIFY(picture);
    QVERIFY(picture->isNull());
    QVERIFY(!message.isEmpty());
}

void TstLiPictureLoad::conversion()
{
    // Any format reaches the pixel loops as 32-bit pixels with opaque alpha.
    QImage indexed(4, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
    indexed.fill(1);
    const QImage converted = lithoimage::toArgb32(indexed);
    QCOMPARE(converted.format(), QImage::Format_ARGB32);
    QCOMPARE(converted.pixel(3, 1), 0xFFC86432u);
    QImage rgb32(2, 2, QImage::Format_RGB32);
    QCOMPARE(lithoimage::toArgb32(rgb32).constBits(), rgb32.constBits());
}

QTEST_MAIN(TstLiPictureLoad)
#include "tst_liPictureLoad.moc"
