// Texts (alignment, angle, background, text on an arc), four-channel images with their cache,
// and image files that cannot be read.
#include "crc32.h"

#include <sgFont.h>
#include <sgImageChannels.h>
#include <sgPainter.h>
#include <sgTransformation.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <QTest>

#include <memory>

namespace {

struct SgTextCanvas
{
    QWidget widget;
    std::unique_ptr<SgPainter> painter;
    SgTransformation world;

    SgTextCanvas(int w, int h)
    {
        widget.resize(w, h);
        painter.reset(new SgPainter(&widget));
        painter->setResolution(96, 96);
        painter->begin();
        world.setDeviceRect(0, w - 1, 0, h - 1);
        world.setWorldWindow(0, w - 1, 0, h - 1);
        world.setClip(false);
        painter->pushTransformation(&world);
    }
    QImage image() const { return painter->screenImage()->copy(); }
    void clear() { painter->screenImage()->fill(Qt::white); }
};

QRect sgTextInk(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A picture of w × h with a colour per quadrant and a transparent bottom-right pixel.
QImage sgQuadrants(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, y < h / 2 ? (x < w / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                         : (x < w / 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    img.setPixel(w - 1, h - 1, qRgba(0, 0, 0, 0));
    return img;
}

} // namespace

class TstSgPainterTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void alignments_data();
    void alignments();
    void upwardText();
    void background();
    void noText();
    void textAfterFillWithoutBrush();
    void fontOnEachTarget_data();
    void fontOnEachTarget();
    void advance();
    void arcSpan();
    void arcStepsByCharacters();
    void imageCache();
    void mirrorCropFit();
    void fittedImageOfAScriptSizedTarget();
    void newPictureIsNotDrawnFromCache();
    void loadChannels();
    void unreadableFiles_data();
    void unreadableFiles();

private:
    QTemporaryDir m_dir;
};

void TstSgPainterTexts::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TstSgPainterTexts::alignments_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("side"); // where the anchor lies on the ink: see the switch below
    for (int a = NORTH; a <= BASE_RIGHT; ++a)
        QTest::newRow(qPrintable(QString::number(a))) << a << a;
}

void TstSgPainterTexts::alignments()
{
    QFETCH(int, alignment);
    SgTextCanvas c(200, 120);
    SgFont font("Arial", 14, SgColor::black, TS_PLAIN, alignment);
    c.painter->setFont(&font);
    const int ax = 100, ay = 60; // device; Qt row 59
    const int row = 119 - ay;
    QCOMPARE(c.painter->drawTextWorld(ax, ay, "Hg"), int(TS_PLAIN));
    const QRect ink = sgTextInk(c.image());
    QVERIFY(!ink.isEmpty());
    // The text box is the font's line (ascent and descent) plus two pixels; above the ink of
    // "H" it holds the font's internal leading.
    const QFontMetrics fm = c.painter->qPainter()->fontMetrics();
    const int leading = fm.ascent() - fm.capHeight();
    double x1, x2, y1, y2;
    c.painter->textBounds(ax, ay, "Hg", &x1, &x2, &y1, &y2);
    const QRect box(QPoint(qRound(x1), qRound(119 - y2)), QPoint(qRound(x2), qRound(119 - y1)));
    // textBounds encloses the ink within two pixels (and the leading above).
    QVERIFY(box.left() <= ink.left() && box.left() >= ink.left() - 2);
    QVERIFY(box.right() >= ink.right() && box.right() <= ink.right() + 2);
    QVERIFY(box.top() <= ink.top() && box.top() >= ink.top() - 2 - leading);
    QVERIFY(box.bottom() >= ink.bottom() && box.bottom() <= ink.bottom() + 2);
    // The anchor lies on the box where the alignment names it.
    const int tol = 2;
    auto near = [&](int a, int b) { return qAbs(a - b) <= tol; };
    switch (alignment) {
    case NORTH: QVERIFY(near(box.top(), row)); QVERIFY(near(box.center().x(), ax)); break;
    case SOUTH: QVERIFY(near(box.bottom(), row)); QVERIFY(near(box.center().x(), ax)); break;
    case EAST: QVERIFY(near(box.right(), ax)); QVERIFY(near(box.center().y(), row)); break;
    case WEST: QVERIFY(near(box.left(), ax)); QVERIFY(near(box.center().y(), row)); break;
    case NORTH_EAST: QVERIFY(near(box.top(), row)); QVERIFY(near(box.right(), ax)); break;
    case NORTH_WEST: QVERIFY(near(box.top(), row)); QVERIFY(near(box.left(), ax)); break;
    case SOUTH_EAST: QVERIFY(near(box.bottom(), row)); QVERIFY(near(box.right(), ax)); break;
    case SOUTH_WEST: QVERIFY(near(box.bottom(), row)); QVERIFY(near(box.left(), ax)); break;
    case CENTER: QVERIFY(near(box.center().x(), ax)); QVERIFY(near(box.center().y(), row)); break;
    default: {
        // On the baseline: "H" stands on it, "g" hangs below.
        QVERIFY(near(ink.top() + fm.capHeight() - 1, row));
        QVERIFY(ink.bottom() > row + 1);
        const int x = alignment == BASE_LEFT ? ink.left() : alignment == BASE_RIGHT ? ink.right()
                                                                                    : ink.center().x();
        QVERIFY2(qAbs(x - ax) <= 3, qPrintable(QStringLiteral("%1 vs %2").arg(x).arg(ax)));
    }
    }
}

void TstSgPainterTexts::upwardText()
{
    SgTextCanvas c(100, 200);
    SgFont font("Arial", 14, SgColor::black, TS_PLAIN, WEST, 90);
    c.painter->setFont(&font);
    c.painter->drawTextWorld(50, 40, "Hello");
    const QRect ink = sgTextInk(c.image());
    // Reads upwards from the anchor: tall and narrow, starting at the anchor's row.
    QVERIFY(ink.height() > 2 * ink.width());
    QVERIFY(qAbs(ink.bottom() - (199 - 40)) <= 3);
    QVERIFY(qAbs(ink.center().x() - 50) <= 3);
    double x1, x2, y1, y2;
    c.painter->textBounds(50, 40, "Hello", &x1, &x2, &y1, &y2);
    QVERIFY(y2 - y1 > 1.5 * (x2 - x1));
}

void TstSgPainterTexts::background()
{
    SgTextCanvas c(100, 40);
    SgFont font("Arial", 12, SgColor::black, TS_BOLD, SOUTH_WEST);
    font.setTransparent(false);
    font.setBackColor(SgColor::yellow);
    c.painter->setFont(&font);
    c.painter->drawTextWorld(10, 10, "Box");
    const QImage img = c.image();
    int yellow = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            yellow += img.pixel(x, y) == qRgb(255, 255, 0);
    QVERIFY(yellow > 100);
    QCOMPARE(img.pixel(11, 39 - 10), qRgb(255, 255, 0));
}

void TstSgPainterTexts::textAfterFillWithoutBrush()
{
    // A fill with no brush set must not leave its "no pen" behind for the next text.
    SgTextCanvas c(80, 30);
    SgFont font("Arial", 12, SgColor::black, TS_PLAIN, SOUTH_WEST);
    c.painter->setFont(&font);
    c.painter->setBrush(nullptr);
    c.painter->drawTextWorld(5, 5, "Ab");
    c.painter->fillRect(0, 1, 0, 1);
    c.clear();
    c.painter->drawTextWorld(5, 5, "Ab");
    QVERIFY(!sgTextInk(c.image()).isEmpty());
}

void TstSgPainterTexts::fontOnEachTarget_data()
{
    QTest::addColumn<bool>("newTarget");
    QTest::addColumn<int>("firstSize");
    QTest::addColumn<int>("secondSize");
    QTest::newRow("same target, another size") << false << 10 << 28;
    QTest::newRow("another target, the same font") << true << 28 << 28;
}

void TstSgPainterTexts::fontOnEachTarget()
{
    // Qt's painter is given a font only when it does not hold it yet: a new size, and a new
    // target (a new QPainter state), each give it again.
    QFETCH(bool, newTarget);
    QFETCH(int, firstSize);
    QFETCH(int, secondSize);
    QRect expected;
    {
        SgTextCanvas fresh(200, 80);
        SgFont font("Arial", secondSize, SgColor::black, TS_PLAIN, SOUTH_WEST);
        fresh.painter->setFont(&font);
        fresh.painter->drawTextWorld(5, 5, "Hg");
        expected = sgTextInk(fresh.image());
    }
    SgTextCanvas c(200, 80);
    SgFont font("Arial", firstSize, SgColor::black, TS_PLAIN, SOUTH_WEST);
    c.painter->setFont(&font);
    c.painter->drawTextWorld(5, 5, "Hg");
    QImage other(200, 80, QImage::Format_ARGB32_Premultiplied);
    other.fill(Qt::white);
    if (newTarget)
        c.painter->beginOnDevice(&other);
    else
        c.clear();
    font.setSize(secondSize);
    c.painter->setFont(&font);
    c.painter->drawTextWorld(5, 5, "Hg");
    if (newTarget)
        c.painter->begin();
    QCOMPARE(sgTextInk(newTarget ? other : c.image()), expected);
    QVERIFY(expected.height() > 20);
}

void TstSgPainterTexts::noText()
{
    SgTextCanvas c(60, 30);
    SgFont font("Arial", 12, SgColor::black, TS_NOTEXT);
    c.painter->setFont(&font);
    QCOMPARE(c.painter->drawTextWorld(10, 10, "Hidden"), int(TS_NOTEXT));
    QVERIFY(sgTextInk(c.image()).isEmpty());
    int w = 0, h = 0;
    c.painter->textSize("Hidden", &w, &h);
    QVERIFY(w > 20);
    QVERIFY(h > 10);
}

void TstSgPainterTexts::advance()
{
    SgTextCanvas c(200, 40);
    SgFont font("Arial", 12, SgColor::black, TS_PLAIN, BASE_LEFT);
    c.painter->setFont(&font);
    int w, h;
    c.painter->textSize("ab", &w, &h);
    int nx = 0, ny = 0;
    c.painter->drawTextAdvance(20, 10, "ab", &nx, &ny);
    QVERIFY(qAbs(nx - 20) <= 2);
    QVERIFY(ny > 10 && ny <= 10 + h + 2);
}

void TstSgPainterTexts::arcSpan()
{
    SgTextCanvas c(200, 200);
    SgFont font("Arial", 12, SgColor::black);
    c.painter->setFont(&font);
    c.painter->drawTextOnArc(100, 100, 60, 90, 1, "Wide");
    QVERIFY(sgTextInk(c.image()).isEmpty());
    c.painter->drawTextOnArc(100, 100, 60, 90, 180, "Wide");
    const QRect ink = sgTextInk(c.image());
    QVERIFY(!ink.isEmpty());
    // Centred on the direction 90 degrees: above the centre, around its column.
    QVERIFY(ink.bottom() < 100);
    QVERIFY(qAbs(ink.center().x() - 100) <= 12);
}

void TstSgPainterTexts::arcStepsByCharacters()
{
    // "ção" is three characters: with room for exactly two, the picture is that of "çã".
    SgTextCanvas c(240, 240);
    SgFont font("Arial", 16, SgColor::black);
    c.painter->setFont(&font);
    c.painter->applyFont();
    const QFontMetrics fm = c.painter->qPainter()->fontMetrics();
    const int R = 80;
    const int sp = fm.horizontalAdvance(QLatin1Char(' '));
    auto angle = [&](const QString &ch) {
        return 2 * std::atan((fm.horizontalAdvance(ch) + sp) / (2.0 * R)) * 180 / M_PI;
    };
    const double two = angle(QStringLiteral("ç")) + angle(QStringLiteral("ã"));
    const double span2 = two + 0.5 * angle(QStringLiteral("o"));
    const std::string text = "\xc3\xa7\xc3\xa3o";
    c.painter->drawTextOnArc(120, 120, R, 90, span2, text);
    const QImage cutAtTwo = c.image();
    c.clear();
    c.painter->drawTextOnArc(120, 120, R, 90, 360, "\xc3\xa7\xc3\xa3");
    const QImage firstTwo = c.image();
    c.clear();
    c.painter->drawTextOnArc(120, 120, R, 90, 360, text);
    const QImage all = c.image();
    QVERIFY(!sgTextInk(firstTwo).isEmpty());
    QCOMPARE(cutAtTwo, firstTwo);
    QVERIFY(all != firstTwo);
}

void TstSgPainterTexts::imageCache()
{
    const QString path = m_dir.filePath(QStringLiteral("quad.png"));
    QVERIFY(sgQuadrants(8, 6).save(path));
    SgImageChannels image;
    QString message;
    QVERIFY(SgPainter::loadImageChannels(path.toStdString(), &image, &message));
    SgTextCanvas c(40, 40);
    const int built = c.painter->imagesBuilt();
    c.painter->drawImage(image, 0, 0, 8, 6, false, false, 0, 0, 0, 0, false, false);
    c.painter->drawImage(image, 0, 0, 8, 6, false, false, 0, 0, 0, 0, false, false);
    QCOMPARE(c.painter->imagesBuilt() - built, 1);
    c.painter->drawImage(image, 0, 0, 8, 6, false, false, 0, 0, 0, 0, false, true);
    c.painter->drawImage(image, 0, 0, 8, 6, false, false, 0, 0, 0, 0, false, true);
    QCOMPARE(c.painter->imagesBuilt() - built, 3);
    // Another rectangle is another entry; an uncached one is built again.
    c.painter->drawImage(image, 10, 10, 8, 6, false, false, 0, 0, 0, 0, false, false);
    QCOMPARE(c.painter->imagesBuilt() - built, 4);
    c.painter->uncacheImage(image, 10, 8, 10, 6);
    c.painter->drawImage(image, 10, 10, 8, 6, false, false, 0, 0, 0, 0, false, false);
    QCOMPARE(c.painter->imagesBuilt() - built, 5);
}

void TstSgPainterTexts::mirrorCropFit()
{
    const QString path = m_dir.filePath(QStringLiteral("quad2.png"));
    QVERIFY(sgQuadrants(10, 10).save(path));
    SgImageChannels image;
    QVERIFY(image.load(path.toStdString(), nullptr));
    SgTextCanvas c(40, 40);
    // The world rectangle 0..19 × 20..39 is the device's top-left 21 × 21 pixels (rows 0..20).
    c.painter->drawImage(image, 0, 19, 20, 20, false, false, 0, 0, 0, 0, true, false);
    QImage img = c.image();
    QCOMPARE(img.pixel(2, 2), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(18, 2), qRgb(0, 255, 0));
    QCOMPARE(img.pixel(2, 18), qRgb(0, 0, 255));
    // Mirrored horizontally: red and green swap; the cache kept the unmirrored picture.
    const int built = c.painter->imagesBuilt();
    c.clear();
    c.painter->drawImage(image, 0, 19, 20, 20, true, false, 0, 0, 0, 0, true, false);
    img = c.image();
    QCOMPARE(img.pixel(2, 2), qRgb(0, 255, 0));
    QCOMPARE(c.painter->imagesBuilt(), built);
    c.clear();
    c.painter->drawImage(image, 0, 19, 20, 20, false, false, 0, 0, 0, 0, true, false);
    QCOMPARE(c.image().pixel(2, 2), qRgb(255, 0, 0));
    // Cropped to the top-right quadrant (columns 5..9, rows 0..4 from the top-left), fitted.
    c.clear();
    c.painter->drawImage(image, 0, 19, 20, 20, false, false, 0, 5, 5, 10, true, true);
    img = c.image();
    QCOMPARE(img.pixel(2, 2), qRgb(0, 255, 0));
    QCOMPARE(img.pixel(18, 18), qRgb(0, 255, 0));
    // An empty crop draws nothing.
    c.clear();
    c.painter->drawImage(image, 0, 19, 20, 20, false, false, 3, 3, 0, 10, true, true);
    QVERIFY(sgTextInk(c.image()).isEmpty());
}

// A fitted image's target is sized by a script's numbers: beyond a bound no picture of its size
// is made (one of 160 GB failed, and nothing was drawn); the painter scales the picture as it
// draws the device's part.
void TstSgPainterTexts::fittedImageOfAScriptSizedTarget()
{
    const QString path = m_dir.filePath(QStringLiteral("quad3.png"));
    QVERIFY(sgQuadrants(10, 10).save(path));
    SgImageChannels image;
    QVERIFY(image.load(path.toStdString(), nullptr));
    SgTextCanvas c(40, 40);
    // 200,000 pixels a side, its top-left quadrant over the whole device.
    c.painter->drawImage(image, 0, 39 - 200000, 200000, 200000, false, false, 0, 0, 0, 0, true, false);
    QCOMPARE(c.image().pixel(20, 20), qRgb(255, 0, 0));
}

void TstSgPainterTexts::newPictureIsNotDrawnFromCache()
{
    const QString red = m_dir.filePath(QStringLiteral("red.png"));
    const QString blue = m_dir.filePath(QStringLiteral("blue.png"));
    QImage r(4, 4, QImage::Format_ARGB32);
    r.fill(qRgb(255, 0, 0));
    QVERIFY(r.save(red));
    QImage b(4, 4, QImage::Format_ARGB32);
    b.fill(qRgb(0, 0, 255));
    QVERIFY(b.save(blue));
    SgTextCanvas c(20, 20);
    SgImageChannels image;
    QVERIFY(image.load(red.toStdString(), nullptr));
    c.painter->drawImage(image, 0, 0, 3, 3, false, false, 0, 0, 0, 0, false, false);
    QCOMPARE(c.image().pixel(1, 18), qRgb(255, 0, 0));
    // The same object (and, likely, the same arrays' addresses) with a new picture.
    QVERIFY(image.load(blue.toStdString(), nullptr));
    c.painter->drawImage(image, 0, 0, 3, 3, false, false, 0, 0, 0, 0, false, false);
    QCOMPARE(c.image().pixel(1, 18), qRgb(0, 0, 255));
    // Bytes changed in place are drawn once the owner says so.
    std::fill(image.green(), image.green() + 16, 255);
    image.changed();
    c.painter->drawImage(image, 0, 0, 3, 3, false, false, 0, 0, 0, 0, false, false);
    QCOMPARE(c.image().pixel(1, 18), qRgb(0, 255, 255));
}

void TstSgPainterTexts::loadChannels()
{
    const QString path = m_dir.filePath(QStringLiteral("alpha.png"));
    QVERIFY(sgQuadrants(6, 4).save(path));
    SgImageChannels image;
    QVERIFY(image.load(path.toStdString(), nullptr));
    QCOMPARE(image.width(), 6);
    QCOMPARE(image.height(), 4);
    // Row 0 of the arrays is the bottom row: blue on the left, yellow on the right, and the
    // transparent pixel at its right end.
    QCOMPARE(int(image.blue()[0]), 255);
    QCOMPARE(int(image.red()[4]), 255);
    QCOMPARE(int(image.green()[4]), 255);
    QCOMPARE(int(image.alpha()[5]), 0);
    QCOMPARE(int(image.alpha()[4]), 255);
    QCOMPARE(int(image.red()[3 * 6]), 255);
    const quint64 serial = image.serial();
    image.clear();
    QVERIFY(image.isNull());
    QVERIFY(image.serial() != serial);
}

void TstSgPainterTexts::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the file is missing
    QTest::addColumn<QString>("name");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage big(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            big.setPixel(x, y, qRgba(x * 4, y * 4, (x * y) & 255, 200));
    big.save(&buffer, "PNG");
    // The same file claiming 100000 × 100000 pixels (header CRC fixed): refused before any
    // allocation.
    QByteArray huge = png;
    const QByteArray dims = QByteArray::fromHex("000186a0000186a0");
    huge.replace(16, 8, dims);
    const quint32 crc = ZornaTest::crc32(huge.mid(12, 17));
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    QTest::newRow("missing") << QByteArray() << QStringLiteral("missing.png");
    QTest::newRow("truncated png") << png.left(png.size() / 2) << QStringLiteral("cut.png");
    QTest::newRow("text as png") << QByteArray("not a picture\n") << QStringLiteral("text.png");
    QTest::newRow("oversized") << huge << QStringLiteral("huge.png");
    QTest::newRow("empty file") << QByteArray("") << QStringLiteral("empty.png");
}

void TstSgPainterTexts::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    const QString path = m_dir.filePath(name);
    if (!content.isNull() && name != QStringLiteral("missing.png")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    SgImageChannels image;
    QString message;
    QVERIFY(!SgPainter::loadImageChannels(path.toStdString(), &image, &message));
    QVERIFY(image.isNull());
    QVERIFY(!image.red() && !image.alpha());
    QVERIFY(message.contains(name));
    SgTextCanvas c(10, 10);
    c.painter->drawImage(image, 0, 0, 5, 5, false, false, 0, 0, 0, 0, true, false);
}

QTEST_MAIN(TstSgPainterTexts)
#include "tst_sgPainterTexts.moc"
