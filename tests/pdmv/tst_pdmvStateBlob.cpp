// The stored byte form of colours, pens, brushes and fonts in display states: round trips, the
// pinned stream form, untrusted blobs refused, textures read as solid, capped counts.
#include "pdmvStateBlob.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QIODevice>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QTest>

// Writes colours, pens, brushes and fonts with pdmvStateBlob, reads them back with
// pdmvStateUnblob, and compares the results; pdmvStateCount is checked apart from these. Qt Test
// runs each private slot by itself, and a slot with a _data partner runs once for each row of that
// partner's table. The slots share no state, so a new case needs only its own values or row.
class TstPdmvStateBlob : public QObject
{
    Q_OBJECT

private slots:
    void roundTrips();
    void qt4FormIsRead();
    void refusesBadBlobs_data();
    void refusesBadBlobs();
    void texturesReadAsSolid();
    void counts_data();
    void counts();
};

void TstPdmvStateBlob::roundTrips()
{
    const QColor color(12, 200, 7, 128);
    QColor c;
    QVERIFY(pdmvStateUnblob(pdmvStateBlob(color), &c));
    QCOMPARE(c, color);

    QPen pen(QColor(1, 2, 3), 1.5, Qt::DashDotLine, Qt::FlatCap, Qt::BevelJoin);
    QPen p;
    QVERIFY(pdmvStateUnblob(pdmvStateBlob(pen), &p));
    QCOMPARE(p.widthF(), 1.5);
    QCOMPARE(p.style(), Qt::DashDotLine);
    QCOMPARE(p.color(), QColor(1, 2, 3));

    const QBrush brush(QColor(9, 8, 7), Qt::Dense4Pattern);
    QBrush b;
    QVERIFY(pdmvStateUnblob(pdmvStateBlob(brush), &b));
    QCOMPARE(b, brush);

    QFont font(QStringLiteral("DejaVu Sans"), 11);
    font.setBold(true);
    font.setItalic(true);
    QFont f;
    QVERIFY(pdmvStateUnblob(pdmvStateBlob(font), &f));
    QCOMPARE(f.family(), font.family());
    QCOMPARE(f.pointSize(), 11);
    QCOMPARE(f.weight(), QFont::Bold);
    QVERIFY(f.italic());
}

// A bold font stored by Qt 4 carries the old weight scale (75); it must come back bold.
void TstPdmvStateBlob::qt4FormIsRead()
{
    const QByteArray bytes = pdmvStateBlob(QFont(QStringLiteral("Sans"), 10, QFont::Bold));
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    QString family;
    double pointSize = 0;
    qint32 pixelSize = 0;
    quint8 styleHint = 0, styleStrategy = 0, charSet = 0, weight = 0;
    // The stream carries no field names, so the order and width of these variables are the format
    // being pinned. Weight is one byte: 75 fits, whereas Qt 6's own value for bold, 700, would
    // not.
    stream >> family >> pointSize >> pixelSize >> styleHint >> styleStrategy >> charSet >> weight;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(family, QStringLiteral("Sans"));
    QCOMPARE(int(weight), 75);
}

void TstPdmvStateBlob::refusesBadBlobs_data()
{
    QTest::addColumn<QVariant>("value");
    const QByteArray font = pdmvStateBlob(QFont(QStringLiteral("Sans"), 10));
    QTest::newRow("empty") << QVariant(QByteArray());
    QTest::newRow("not bytes") << QVariant(QStringLiteral("red"));
    QTest::newRow("invalid") << QVariant();
    // Half of this blob is still over 8 bytes, as the family name alone takes 12 (a 4-byte length
    // and four UTF-16 characters).
    QTest::newRow("truncated") << QVariant(font.left(font.size() / 2));
    // The front is a complete font, so a reader that decoded it and ignored the excess length
    // would wrongly succeed.
    QTest::newRow("too large") << QVariant(font + QByteArray(kPdmvStateBlobMaxBytes, '\0'));
}

void TstPdmvStateBlob::refusesBadBlobs()
{
    QFETCH(QVariant, value);
    // Targets start with recognisable values, so a refused read that still wrote to one shows up
    // in the comparisons below.
    QColor c(1, 2, 3);
    QPen p(Qt::red);
    QBrush b(Qt::green);
    QFont f(QStringLiteral("Mono"));
    QVERIFY(!pdmvStateUnblob(value, &f));
    // Holds for the empty, invalid and "red" rows (0, 0 and 3 bytes). The longer rows are font
    // bytes, and only the font reader is required to refuse those.
    if (value.toByteArray().size() < 8) {
        QVERIFY(!pdmvStateUnblob(value, &c));
        QVERIFY(!pdmvStateUnblob(value, &p));
        QVERIFY(!pdmvStateUnblob(value, &b));
    }
    QCOMPARE(c, QColor(1, 2, 3));
    QCOMPARE(p.color(), QColor(Qt::red));
    QCOMPARE(b.color(), QColor(Qt::green));
    QCOMPARE(f.family(), QStringLiteral("Mono"));
}

void TstPdmvStateBlob::texturesReadAsSolid()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QBrush texture(image);
    texture.setColor(QColor(200, 10, 10));
    QByteArray bytes;
    {
        // Streamed directly, not through pdmvStateBlob, so the reader meets a brush that really
        // carries its image.
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << texture;
    }
    QBrush b;
    QVERIFY(pdmvStateUnblob(QVariant(bytes), &b));
    QCOMPARE(b.style(), Qt::SolidPattern);
    QCOMPARE(b.color(), texture.color());

    QBrush written;
    QVERIFY(pdmvStateUnblob(pdmvStateBlob(texture), &written));
    QCOMPARE(written.style(), Qt::SolidPattern);

    // A pen holds a whole brush, so a texture can also arrive nested inside one.
    QPen pen(texture, 2.0);
    QPen p;
    QVERIFY(pdmvStateUnblob(pdmvStateBlob(pen), &p));
    QCOMPARE(p.brush().style(), Qt::SolidPattern);
}

void TstPdmvStateBlob::counts_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << QVariant(12) << 12;
    QTest::newRow("text") << QVariant(QStringLiteral("7")) << 7;
    QTest::newRow("huge") << QVariant(qlonglong(2000000000)) << 1000;
    // Too big for a 32-bit int: a plain toInt() would fail and give 0, but the cap is expected.
    QTest::newRow("huge text") << QVariant(QStringLiteral("99999999999999")) << 1000;
    QTest::newRow("negative") << QVariant(-5) << 0;
    QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << 0;
    QTest::newRow("absent") << QVariant() << 0;
}

void TstPdmvStateBlob::counts()
{
    QFETCH(QVariant, value);
    QFETCH(int, expected);
    QVariantMap state;
    // The "absent" row leaves the key out of the map instead of storing an invalid value under it.
    if (value.isValid())
        state.insert(QStringLiteral("nWell"), value);
    QCOMPARE(pdmvStateCount(state, QStringLiteral("nWell"), 1000), expected);
}

// Fonts need the application object that this macro creates before running the slots.
QTEST_MAIN(TstPdmvStateBlob)
#include "tst_pdmvStateBlob.moc"
