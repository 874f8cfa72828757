// Loading the legend and track pictures: large scans pass the reader's default allocation
// limit, and a failure carries the reader's reason.
#include "liImageOps.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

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
        QImage scan(size, QImage::Format_RGB32);
        scan.fill(qRgb(200, 180, 90));
        for (int y = 0; y < size.height(); y += 50)
            std::fill(reinterpret_cast<QRgb *>(scan.scanLine(y)), reinterpret_cast<QRgb *>(scan.scanLine(y)) + size.width(),
                      qRgb(0, 0, 0));
        QVERIFY(scan.save(path, "PNG", 0));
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
