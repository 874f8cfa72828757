// The legend mapping file (.tlm): its exact bytes, the round trip of every field, and the
// refusal of damaged files (wrong magic, truncations, counts out of bounds, random damage),
// which always leaves the old legend.
#include "liLegendItem.h"
#include "liMappingFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include "hangGuard.h"

namespace {

// Two items as the program makes them (one with a drawn profile image, one tied).
LiLegend tstLegend()
{
    LiLegend legend;
    for (int i = 0; i < 2; ++i) {
        auto image = LiSharedImage::create(4, 3, QImage::Format_ARGB32);
        image->fill(i ? 0xFF2040F0u : 0xFFC01010u);
        image->setPixel(1, 1, 0xFF000000u);
        auto item = LiSharedLegendItem::create(image, i);
        item->rect = QRect(10 + 40 * i, 12, 4, 3);
        item->colour = i ? 0xFF5F9EA0u : 0xFF0000FFu;
        item->lithologyId = i ? 7 : -1;
        item->histogram = {{image->pixel(0, 0), 11}, {0xFF000000u, 1}};
        item->profileValues = {0.25, 0.5, 0.75, 1.0, 0.0, 0.125};
        item->profileWidth = 3;
        if (i == 0)
            item->profileImage();
        legend.insert(i, item);
    }
    return legend;
}

QByteArray tstWrite(const LiLegend &legend)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString message;
    if (!LiMappingFile::write(&buffer, legend, &message))
        qWarning() << message;
    return buffer.data();
}

bool tstRead(const QByteArray &bytes, LiLegend *legend, QString *message)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return LiMappingFile::read(&buffer, legend, message);
}

QByteArray tstBigEndian(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (24 - 8 * i)) & 0xFF);
    return b;
}

QByteArray tstFixture()
{
    QFile file(QStringLiteral(ZORNA_TEST_DATA "/lithoimage/twoItems.tlm"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The byte offsets of the fields of the first item that carry counts, found by writing.
struct TstOffsets
{
    int itemCount;
    int histogramCount;
    int profileCount;
    int profileWidth;
};

TstOffsets tstOffsets(const QByteArray &bytes)
{
    TstOffsets o;
    o.itemCount = 4 + 48;
    // The histogram count of the first item follows its rect; find it by its value and the
    // first pair after it.
    const QByteArray histogram = tstBigEndian(2) + tstBigEndian(0xFFC01010u) + tstBigEndian(11);
    o.histogramCount = bytes.indexOf(histogram);
    o.profileCount = o.histogramCount + 4 + 2 * 8;
    o.profileWidth = o.profileCount + 4 + 6 * 8;
    return o;
}

QByteArray tstPatch(QByteArray bytes, int offset, quint32 value)
{
    bytes.replace(offset, 4, tstBigEndian(value));
    return bytes;
}

} // namespace

class TstLiMappingFile : public QObject
{
    Q_OBJECT

private slots:
    void emptyLegendIs56Bytes();
    void bytesMatchTheFixture();
    void nullTextAndUndrawnProfileImage();
    void roundTrip();
    void countOfZeroOrBelowReadsNothing_data();
    void countOfZeroOrBelowReadsNothing();
    void laterKeyWins();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void everyTruncationIsRefused();
    void randomDamage();
    void fileMessages();
};

void TstLiMappingFile::emptyLegendIs56Bytes()
{
    const QByteArray bytes = tstWrite(LiLegend());
    QCOMPARE(bytes.size(), 56);
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000030"));
    QByteArray magic;
    for (char c : QByteArray(LiMappingFile::magic))
        magic.append('\0').append(c);
    QCOMPARE(bytes.mid(4, 48), magic);
    QCOMPARE(bytes.right(4), QByteArray::fromHex("00000000"));
    LiLegend legend = tstLegend();
    QString message;
    QVERIFY(tstRead(bytes, &legend, &message));
    QVERIFY(legend.isEmpty());
}

void TstLiMappingFile::bytesMatchTheFixture()
{
    if (qEnvironmentVariableIntValue("ZORNA_UPDATE_GOLDENS") == 1) {
        QFile file(QStringLiteral(ZORNA_TEST_DATA "/lithoimage/twoItems.tlm"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(tstWrite(tstLegend()));
    }
    const QByteArray fixture = tstFixture();
    QVERIFY(!fixture.isEmpty());
    QCOMPARE(tstWrite(tstLegend()).toHex(), fixture.toHex());
}

void TstLiMappingFile::nullTextAndUndrawnProfileImage()
{
    LiLegend one;
    one.insert(0, tstLegend().value(1));
    const QByteArray bytes = tstWrite(one);
    // key, number, colour, lithology, then the null text.
    QCOMPARE(bytes.mid(56, 4), tstBigEndian(0));
    QCOMPARE(bytes.mid(60, 4), tstBigEndian(1));
    QCOMPARE(bytes.mid(64, 4), tstBigEndian(0xFF5F9EA0u));
    QCOMPARE(bytes.mid(68, 4), tstBigEndian(7));
    QCOMPARE(bytes.mid(72, 4), QByteArray::fromHex("ffffffff"));
    // The profile image has not been drawn: its marker 0 ends the file.
    QCOMPARE(bytes.right(8), tstBigEndian(3) + tstBigEndian(0));
}

void TstLiMappingFile::roundTrip()
{
    const LiLegend written = tstLegend();
    written.value(1)->text = QStringLiteral("texto");
    written.value(1)->integer = -3;
    LiLegend read;
    QString message;
    QVERIFY2(tstRead(tstWrite(written), &read, &message), qPrintable(message));
    QCOMPARE(read.keys(), written.keys());
    for (int key : written.keys()) {
        const LiLegendItem &a = *written.value(key);
        const LiLegendItem &b = *read.value(key);
        QCOMPARE(b.number, a.number);
        QCOMPARE(b.colour, a.colour);
        QCOMPARE(b.lithologyId, a.lithologyId);
        QCOMPARE(b.text, a.text);
        QCOMPARE(b.text.isNull(), a.text.isNull());
        QCOMPARE(b.integer, a.integer);
        QCOMPARE(b.rect, a.rect);
        QCOMPARE(b.histogram, a.histogram);
        QCOMPARE(b.profileValues, a.profileValues);
        QCOMPARE(b.profileWidth, a.profileWidth);
        QCOMPARE(b.image->convertToFormat(QImage::Format_ARGB32), *a.image);
        QCOMPARE(b.cachedProfileImage().isNull(), a.cachedProfileImage().isNull());
        if (!a.cachedProfileImage().isNull())
            QCOMPARE(b.cachedProfileImage().convertToFormat(QImage::Format_RGB32), a.cachedProfileImage());
    }
    // Each item has an image of its own.
    QVERIFY(read.value(0)->image != read.value(1)->image);
}

void TstLiMappingFile::countOfZeroOrBelowReadsNothing_data()
{
    QTest::addColumn<quint32>("count");
    QTest::newRow("0") << 0u;
    QTest::newRow("-1") << 0xFFFFFFFFu;
    QTest::newRow("-2^31") << 0x80000000u;
}

void TstLiMappingFile::countOfZeroOrBelowReadsNothing()
{
    QFETCH(quint32, count);
    const QByteArray bytes = tstPatch(tstWrite(tstLegend()), 52, count);
    LiLegend legend = tstLegend();
    QString message;
    QVERIFY(tstRead(bytes, &legend, &message));
    QVERIFY(legend.isEmpty());
}

void TstLiMappingFile::laterKeyWins()
{
    QByteArray bytes = tstWrite(tstLegend());
    // The second entry's key is the byte after the first entry: rewrite it to 0.
    const int second = bytes.indexOf(tstBigEndian(1) + tstBigEndian(1) + tstBigEndian(0xFF5F9EA0u));
    QVERIFY(second > 0);
    bytes = tstPatch(bytes, second, 0);
    LiLegend legend;
    QString message;
    QVERIFY(tstRead(bytes, &legend, &message));
    QCOMPARE(legend.keys(), QList<int>{0});
    QCOMPARE(legend.value(0)->lithologyId, 7);
}

void TstLiMappingFile::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = tstWrite(tstLegend());
    const TstOffsets o = tstOffsets(good);
    QVERIFY(o.histogramCount > 0);
    QByteArray wrongCase = good;
    wrongCase[4 + 2 * 1 + 1] = 'z';
    QTest::newRow("magic: one letter's case") << wrongCase;
    QByteArray otherCharacter = good;
    otherCharacter[4 + 2 * 23 + 1] = '-';
    QTest::newRow("magic: its last character") << otherCharacter;
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not a data stream") << QByteArray("LITHOLOGY MAPPING 1.0\n");
    QTest::newRow("items 2^31 - 1") << tstPatch(good, o.itemCount, 0x7FFFFFFFu);
    QTest::newRow("items 10001") << tstPatch(good, o.itemCount, 10001u);
    QTest::newRow("items beyond the file") << tstPatch(good, o.itemCount, 3u);
    QTest::newRow("histogram count huge") << tstPatch(good, o.histogramCount, 0xFFFFFFF0u);
    QTest::newRow("histogram count above the pixels") << tstPatch(good, o.histogramCount, 13u);
    QTest::newRow("profile count huge") << tstPatch(good, o.profileCount, 0xFFFFFFF0u);
    QTest::newRow("profile count above 10^6") << tstPatch(good, o.profileCount, 1000001u);
    QTest::newRow("profile not a multiple of the width") << tstPatch(good, o.profileWidth, 4u);
    QTest::newRow("profile width 0") << tstPatch(good, o.profileWidth, 0u);
    QTest::newRow("profile width negative") << tstPatch(good, o.profileWidth, 0xFFFFFFFDu);
}

void TstLiMappingFile::damagedFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    const LiLegend old = tstLegend();
    LiLegend legend = old;
    QString message;
    QVERIFY(!tstRead(bytes, &legend, &message));
    QCOMPARE(message, QStringLiteral("Tipo de arquivo inválido."));
    QCOMPARE(legend.keys(), old.keys());
    QCOMPARE(legend.value(0), old.value(0));
}

void TstLiMappingFile::everyTruncationIsRefused()
{
    const QByteArray good = tstWrite(tstLegend());
    for (int size = 0; size < good.size(); ++size) {
        LiLegend legend = tstLegend();
        const LiSharedLegendItem first = legend.value(0);
        QString message;
        // A cut inside a PNG may still decode, but then a later field is missing.
        QVERIFY2(!tstRead(good.left(size), &legend, &message), qPrintable(QString::number(size)));
        QCOMPARE(legend.value(0), first);
    }
}

void TstLiMappingFile::randomDamage()
{
    // Fixed seeds, so that a failure can be replayed. Each damaged file is refused (the old
    // legend stays) or read, quickly.
    const QByteArray good = tstWrite(tstLegend());
    QRandomGenerator random(75);
    int refused = 0;
    for (int i = 0; i < 1000; ++i) {
        QByteArray bytes = good;
        const int changes = 1 + int(random.bounded(8));
        for (int c = 0; c < changes; ++c) {
            const int at = int(random.bounded(bytes.size()));
            switch (random.bounded(4)) {
            case 0: bytes[at] = char(random.bounded(256)); break;
            case 1: bytes[at] = char(bytes.at(at) ^ (1 << random.bounded(8))); break;
            case 2: bytes.replace(at, 4, tstBigEndian(random.generate())); break;
            default: bytes.truncate(at); break;
            }
            if (bytes.isEmpty())
                break;
        }
        LiLegend legend = tstLegend();
        const LiSharedLegendItem first = legend.value(0);
        QString message;
        QElapsedTimer timer;
        timer.start();
        const bool read = tstRead(bytes, &legend, &message);
        QVERIFY2(timer.elapsed() < kTstHangGuardMs, qPrintable(QString::number(i)));
        if (!read) {
            ++refused;
            QCOMPARE(legend.value(0), first);
            continue;
        }
        // What is read is usable: every profile has consistent rows.
        for (const LiSharedLegendItem &item : legend) {
            int w = 0;
            int h = 0;
            item->profile(&w, &h);
            QCOMPARE(qint64(w) * h, qint64(item->profileValues.isEmpty() ? 0 : item->profileValues.size()));
            QVERIFY(item->histogram.size() <= qint64(item->image->width()) * item->image->height());
        }
    }
    QVERIFY(refused > 0);
}

void TstLiMappingFile::fileMessages()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("legenda"));
    QString message;
    QVERIFY(LiMappingFile::save(path, tstLegend(), &message));
    // The name is used as given: no extension is added.
    QVERIFY(QFile::exists(path));
    LiLegend legend;
    QVERIFY(LiMappingFile::load(path, &legend, &message));
    QCOMPARE(legend.size(), 2);
    const QString missing = dir.filePath(QStringLiteral("nada/x.tlm"));
    QVERIFY(!LiMappingFile::load(missing, &legend, &message));
    QCOMPARE(message, QStringLiteral("Erro abrindo o arquivo %1.").arg(missing));
    QCOMPARE(legend.size(), 2);
    QVERIFY(!LiMappingFile::save(missing, legend, &message));
    QCOMPARE(message, QStringLiteral("Erro abrindo o arquivo %1.").arg(missing));
}

QTEST_MAIN(TstLiMappingFile)
#include "tst_liMappingFile.moc"
