// An image placed for a display: its limits in the display's unit and datum with the refusals in
// their order, and its picture read under the allocation limit, cut as stored.
#include "crc32.h"
#include "imageFixture.h"
#include "pdmGroupIndexRef.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>
#include <QTest>

#include <cmath>

class TstPdmfmImagePlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void verticalLimits_data();
    void verticalLimits();
    void horizontalLimits_data();
    void horizontalLimits();
    void cutPicture_data();
    void cutPicture();
    void missingPicture();
    void brokenPicturesRefused_data();
    void brokenPicturesRefused();
    void formatsReadBack_data();
    void formatsReadBack();

private:
    QString importPicture(const QImage &picture, const QString &name, const char *format = "PNG");

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<TstImageProject> m_p;
    PdmSharedWell m_well;
};

void TstPdmfmImagePlacement::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmfmImagePlacement::init()
{
    m_p = std::make_unique<TstImageProject>();
    QString message;
    QVERIFY2(m_p->open(&message), qPrintable(message));
    // On land: the rotary table 25 m above the ground, the ground 20 m above the sea.
    m_well = m_p->dm->createShared(new PdmWell(QStringLiteral("W1")));
    m_well->setIsLand(true);
    m_well->setRotaryTable(45, Unit(QStringLiteral("m")));
    m_well->setGroundElevation(20, Unit(QStringLiteral("m")));
    m_p->project->addWell(PdmWellHandle(m_well));
}

void TstPdmfmImagePlacement::cleanup()
{
    m_well.reset();
    m_p.reset();
}

QString TstPdmfmImagePlacement::importPicture(const QImage &picture, const QString &name, const char *format)
{
    const QString path = m_p->path(name);
    if (!picture.save(path, format))
        return QString();
    return tstImportImage(m_p->images.get(), path, PdmSharedWell());
}

void TstPdmfmImagePlacement::verticalLimits_data()
{
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("lower");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("datum"); // -999: not set
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("offsetUnit");
    QTest::addColumn<bool>("withWell");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("displayDatum");
    QTest::addColumn<double>("wantUpper");
    QTest::addColumn<double>("wantLower");
    QTest::addColumn<QString>("message");
    const double ft = 0.3048;
    QTest::newRow("upper not set") << -999.0 << 1200.0 << "m" << 8 << 0.0 << "" << true << "m" << 1 << 0.0 << 0.0
                                   << "os limites da imagem não estão definidos";
    QTest::newRow("no interval") << 1000.0 << 1000.000001 << "m" << 8 << 0.0 << "" << true << "m" << 1 << 0.0 << 0.0
                                 << "os limites da imagem não formam intervalos";
    QTest::newRow("equal") << 1000.0 << 1000.0 << "m" << 8 << 0.0 << "" << true << "m" << 1 << 0.0 << 0.0
                           << "os limites da imagem não formam intervalos";
    QTest::newRow("metres for seconds")
        << 1000.0 << 1200.0 << "m" << 8 << 0.0 << "" << true << "s" << 1 << 0.0 << 0.0
        << "os limites da imagem não estão definidos em unidades compatíveis com as do gráfico";
    QTest::newRow("display without unit") << 1000.0 << 1200.0 << "m" << 8 << 0.0 << "" << true << "" << 4 << 1000.0
                                          << 1200.0 << "";
    QTest::newRow("feet, as measured") << 1000.0 << 1200.0 << "m" << 8 << 0.0 << "" << true << "ft" << 1
                                       << 1000.0 / ft << 1200.0 / ft << "";
    QTest::newRow("rotary table to sea level") << 1000.0 << 1200.0 << "m" << 8 << 0.0 << "" << true << "m" << 4
                                               << 955.0 << 1155.0 << "";
    QTest::newRow("rotary table to sea level, in feet") << 1000.0 << 1200.0 << "m" << 8 << 0.0 << "" << true << "ft"
                                                        << 4 << 955.0 / ft << 1155.0 / ft << "";
    QTest::newRow("burial to rotary table") << 100.0 << 200.0 << "m" << 2 << 0.0 << "" << true << "m" << 8 << 125.0
                                            << 225.0 << "";
    QTest::newRow("offset of 10 m, limits in feet") << 1000.0 << 1200.0 << "ft" << 256 << 10.0 << "m" << true << "ft"
                                                    << 4 << 1000.0 + 10.0 / ft << 1200.0 + 10.0 / ft << "";
    QTest::newRow("offset in seconds counts 0") << 1000.0 << 1200.0 << "m" << 256 << 10.0 << "s" << true << "m" << 4
                                                << 1000.0 << 1200.0 << "";
    QTest::newRow("datum not set") << 1000.0 << 1200.0 << "m" << -999 << 0.0 << "" << true << "m" << 4 << 1000.0
                                   << 1200.0 << "";
    QTest::newRow("no well") << 1000.0 << 1200.0 << "m" << 8 << 0.0 << "" << false << "m" << 4 << 1000.0 << 1200.0
                             << "";
    QTest::newRow("not a length") << 1.0 << 2.0 << "s" << 8 << 0.0 << "" << true << "ms" << 4 << 1000.0 << 2000.0
                                  << "";
}

void TstPdmfmImagePlacement::verticalLimits()
{
    QFETCH(double, upper);
    QFETCH(double, lower);
    QFETCH(QString, unit);
    QFETCH(int, datum);
    QFETCH(double, offset);
    QFETCH(QString, offsetUnit);
    QFETCH(bool, withWell);
    QFETCH(QString, asked);
    QFETCH(int, displayDatum);
    QFETCH(double, wantUpper);
    QFETCH(double, wantLower);
    QFETCH(QString, message);
    PdmfmImageManager *images = m_p->images.get();
    const QString id = tstAddImage(images, m_p->path(QString()), QStringLiteral("core"), withWell ? m_well : PdmSharedWell());
    images->setUpperLimit(id, upper);
    images->setLowerLimit(id, lower);
    images->setVerticalUnit(id, Unit(unit));
    if (datum != -999)
        images->setDatum(id, datum, offset, Unit(offsetUnit));
    double got1 = -1, got2 = -1;
    QString error = QStringLiteral("left over");
    const bool ok = images->imageLimits(id, Unit(asked), PdmDepthVisualizationMode(displayDatum, true), got1, got2,
                                        &error);
    QCOMPARE(error, message);
    QCOMPARE(ok, message.isEmpty());
    QVERIFY2(std::abs(got1 - wantUpper) < 1e-6 && std::abs(got2 - wantLower) < 1e-6,
             qPrintable(QStringLiteral("%1 %2").arg(got1, 0, 'g', 12).arg(got2, 0, 'g', 12)));
    // The error text may be left out.
    QCOMPARE(images->imageLimits(id, Unit(asked), PdmDepthVisualizationMode(displayDatum, true), got1, got2, nullptr),
             ok);
    QVERIFY(!images->imageLimits(QStringLiteral("99"), Unit(asked), PdmDepthVisualizationMode(), got1, got2, &error));
    QCOMPARE(error, QStringLiteral("imagem não encontrada"));
    QCOMPARE(got1, 0.0);
}

void TstPdmfmImagePlacement::horizontalLimits_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<double>("wantLeft");
    QTest::addColumn<double>("wantRight");
    QTest::addColumn<QString>("message");
    QTest::newRow("same unit") << 0.0 << 150.0 << "gAPI" << "gAPI" << 0.0 << 150.0 << "";
    QTest::newRow("converted") << 1.0 << 2.0 << "m" << "cm" << 100.0 << 200.0 << "";
    QTest::newRow("right not set") << 0.0 << -999.0 << "gAPI" << "gAPI" << 0.0 << 0.0
                                   << "os limites da imagem não estão definidos";
    QTest::newRow("incompatible") << 0.0 << 150.0 << "gAPI" << "m" << 0.0 << 0.0
                                  << "os limites da imagem não estão definidos em unidades compatíveis com as do gráfico";
}

void TstPdmfmImagePlacement::horizontalLimits()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QString, unit);
    QFETCH(QString, asked);
    QFETCH(double, wantLeft);
    QFETCH(double, wantRight);
    QFETCH(QString, message);
    PdmfmImageManager *images = m_p->images.get();
    const QString id = tstAddImage(images, m_p->path(QString()), QStringLiteral("carta"), PdmSharedWell());
    images->setLeftLimit(id, left);
    images->setRightLimit(id, right);
    images->setHorizontalUnit(id, Unit(unit));
    double got1 = -1, got2 = -1;
    QString error;
    QCOMPARE(images->imageHorizontalLimits(id, Unit(asked), got1, got2, &error), message.isEmpty());
    QCOMPARE(error, message);
    QVERIFY(std::abs(got1 - wantLeft) < 1e-9 && std::abs(got2 - wantRight) < 1e-9);
}

void TstPdmfmImagePlacement::cutPicture_data()
{
    QTest::addColumn<QList<int>>("cut"); // top, base, left, right; -999 not set
    QTest::addColumn<bool>("applyCut");
    QTest::addColumn<QRect>("kept");
    QTest::newRow("no cut") << QList<int>{-999, -999, -999, -999} << true << QRect(0, 0, 400, 300);
    QTest::newRow("rows 50 to 250") << QList<int>{50, 250, -999, 400} << true << QRect(0, 50, 400, 200);
    QTest::newRow("left only: no area") << QList<int>{-999, -999, 100, -999} << true << QRect(0, 0, 400, 300);
    QTest::newRow("a window") << QList<int>{10, 110, 30, 230} << true << QRect(30, 10, 200, 100);
    QTest::newRow("uncut asked") << QList<int>{50, 250, -999, 400} << false << QRect(0, 0, 400, 300);
}

// A 400 x 300 grid whose every pixel tells its place: the cut copy is probed against it.
void TstPdmfmImagePlacement::cutPicture()
{
    QFETCH(QList<int>, cut);
    QFETCH(bool, applyCut);
    QFETCH(QRect, kept);
    QImage grid(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x)
            grid.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 100 + (y / 256) * 50 + ((x / 10 + y / 10) % 2) * 20));
    const QString id = importPicture(grid, QStringLiteral("grade.png"));
    QVERIFY(!id.isEmpty());
    m_p->images->setCutImagePosition(m_p->images->imageRef(id), cut.at(0), cut.at(1), cut.at(2), cut.at(3));
    QString error;
    const QSharedPointer<QImage> picture = m_p->images->loadImage(id, &error, applyCut);
    QVERIFY(error.isEmpty());
    QVERIFY(picture && !picture->isNull());
    QCOMPARE(picture->size(), kept.size());
    for (const QPoint &probe : {QPoint(0, 0), QPoint(kept.width() - 1, 0), QPoint(0, kept.height() - 1),
                                QPoint(kept.width() / 2, kept.height() / 3), QPoint(kept.width() - 1, kept.height() - 1)})
        QCOMPARE(picture->pixel(probe), grid.pixel(probe + kept.topLeft()));
}

void TstPdmfmImagePlacement::missingPicture()
{
    const QString path = tstWritePicture(m_p->path(QString()), QStringLiteral("sumida"));
    const QString id = tstImportImage(m_p->images.get(), path, PdmSharedWell());
    QVERIFY(QFile::remove(path));
    QString error;
    const QSharedPointer<QImage> picture = m_p->images->loadImage(id, &error, true);
    QVERIFY(picture);
    QVERIFY(picture->isNull());
    QCOMPARE(error, QStringLiteral("Não foi possivel localizar a imagem"));
}

namespace {

QByteArray tstPngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk;
    chunk.append(char(data.size() >> 24)).append(char(data.size() >> 16)).append(char(data.size() >> 8)).append(char(data.size()));
    const QByteArray body = QByteArray(type) + data;
    const quint32 crc = ZornaTest::crc32(body);
    chunk.append(body);
    chunk.append(char(crc >> 24)).append(char(crc >> 16)).append(char(crc >> 8)).append(char(crc));
    return chunk;
}

// A PNG whose header announces width x height pixels of RGB, with a tiny data chunk.
QByteArray tstAnnouncedPng(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8;
    header[9] = 2;
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += tstPngChunk("IHDR", header);
    png += tstPngChunk("IDAT", QByteArray::fromHex("789c030000000001"));
    png += tstPngChunk("IEND", QByteArray());
    return png;
}

QByteArray tstEncoded(const char *format)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

} // namespace

void TstPdmfmImagePlacement::brokenPicturesRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("truncated PNG") << tstEncoded("PNG").left(60) << "png";
    QTest::newRow("truncated JPEG") << tstEncoded("JPEG").left(120) << "jpg";
    if (QImageWriter::supportedImageFormats().contains("tiff"))
        QTest::newRow("truncated TIFF") << tstEncoded("TIFF").left(40) << "tif";
    QTest::newRow("PNG of 100000 x 100000") << tstAnnouncedPng(100000, 100000) << "png";
    QTest::newRow("not a picture") << QByteArray("texto") << "png";
}

// What the decoder refuses (or what would pass the allocation limit) gives a null picture with
// the reason, never a crash nor a huge allocation.
void TstPdmfmImagePlacement::brokenPicturesRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    const QString path = m_p->path(QStringLiteral("quebrada.") + suffix);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QString id = tstImportImage(m_p->images.get(), path, PdmSharedWell());
    QVERIFY(!id.isEmpty());
    QString error;
    const QSharedPointer<QImage> picture = m_p->images->loadImage(id, &error, true);
    QVERIFY(picture);
    if (!picture->isNull()) {
        // A truncated file may decode in part; it stays small.
        QVERIFY(picture->sizeInBytes() <= 64 * 64 * 4);
        return;
    }
    QVERIFY2(error.startsWith(QStringLiteral("Não foi possível ler a imagem quebrada.") + suffix), qPrintable(error));
}

void TstPdmfmImagePlacement::formatsReadBack_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("PNG") << QByteArray("PNG") << "png";
    QTest::newRow("JPEG") << QByteArray("JPEG") << "jpg";
    QTest::newRow("TIFF") << QByteArray("TIFF") << "tif";
}

// Pictures of the three kinds the program imports come back whole from their files.
void TstPdmfmImagePlacement::formatsReadBack()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, suffix);
    if (!QImageWriter::supportedImageFormats().contains(format.toLower()))
        QFAIL(qPrintable(QStringLiteral("no %1 plugin: install qt6-image-formats-plugins").arg(QString::fromLatin1(format))));
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    const QString id = importPicture(picture, QStringLiteral("foto.") + suffix, format.constData());
    QVERIFY(!id.isEmpty());
    QString error;
    const QSharedPointer<QImage> back = m_p->images->loadImage(id, &error, true);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(back->size(), QSize(120, 80));
    const QColor centre = back->pixelColor(60, 40);
    QVERIFY2(std::abs(centre.red() - 200) < 8 && std::abs(centre.green() - 40) < 8, qPrintable(centre.name()));
}

QTEST_MAIN(TstPdmfmImagePlacement)
#include "tst_pdmfmImagePlacement.moc"
