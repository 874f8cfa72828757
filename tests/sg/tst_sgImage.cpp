// Images: loading, fading by the image alpha over the picture's own alpha, crops, the picture
// cache and the cell under a point.
#include "sgImage.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgTestCanvas.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A 10 × 10 picture: red, with its left half's top rows green, and four transparent corners.
QString tstWritePicture(const QTemporaryDir &dir)
{
    // The format needs an alpha channel, or the corners could not be transparent. PNG then keeps
    // both the alpha and the exact colours.
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixelColor(x, y, QColor(0, 255, 0));
    // Must come after the green block, which also covers (0, 0) and would make that corner opaque
    // again.
    for (const QPoint &p : {QPoint(0, 0), QPoint(9, 0), QPoint(0, 9), QPoint(9, 9)})
        picture.setPixelColor(p, QColor(0, 0, 0, 0));
    const QString path = dir.filePath(QStringLiteral("corners.png"));
    picture.save(path);
    return path;
}

} // namespace

class TstSgImage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void identity();
    void missingFile();
    void drawsPicture();
    void alphaKeepsTransparency();
    void crop();
    void cachedDraw();
    void frame();
    void tipQuery_data();
    void tipQuery();
    void emptyRectangleTip();

private:
    // The directory and the picture in it are deleted with this object, so as a member it keeps
    // the file available to every test.
    QTemporaryDir m_dir;
    QString m_path;
};

void TstSgImage::initTestCase()
{
    // Qt Test runs initTestCase once before the other tests, and a failure here stops them from
    // running without their picture.
    QVERIFY(m_dir.isValid());
    m_path = tstWritePicture(m_dir);
}

void TstSgImage::identity()
{
    SgImage image("img");
    QCOMPARE(QString(image.className()), QStringLiteral("SgImage"));
    QVERIFY(image.inherits("SgImage"));
    QVERIFY(image.inherits("SgObject"));
    QVERIFY(!image.inherits("SgSeries"));
    QVERIFY(!image.inherits("sgimage"));
}

void TstSgImage::missingFile()
{
    SgImage image("img");
    // A good picture is loaded first, so that the failing load below has something to clear. Width
    // and channels must not be left over from it.
    QVERIFY(image.loadImage(m_path.toStdString()));
    QCOMPARE(image.width(), 10);
    // Without a cut set, the right cut is the full width.
    QCOMPARE(image.xrightCut(), 10);
    QString message;
    QVERIFY(!image.loadImage(m_dir.filePath(QStringLiteral("none.png")).toStdString(), &message));
    QVERIFY(!message.isEmpty());
    QVERIFY(image.channels().isNull());
    QCOMPARE(image.width(), 0);
    SgTestCanvas c(100, 100, 0, 1, 0, 1);
    // Drawing an image that holds no picture is allowed and leaves the canvas as it was.
    image.draw(c.painter.get());
    QCOMPARE(c.at(50, 50), QColor(Qt::white));
}

void TstSgImage::drawsPicture()
{
    SgTestCanvas c(100, 100, 0, 1, 0, 1);
    SgImage image("img");
    QVERIFY(image.loadImage(m_path.toStdString()));
    image.draw(c.painter.get());
    // The picture's top left quarter is green; transparent corners show the background.
    QCOMPARE(c.at(25, 75), QColor(0, 255, 0));
    QCOMPARE(c.at(75, 25), QColor(255, 0, 0));
    // Two opposite corners are looked at, the lower left and the upper right, each about 10 pixels
    // wide on the canvas.
    QCOMPARE(c.at(1, 1), QColor(Qt::white));
    QCOMPARE(c.at(98, 98), QColor(Qt::white));
}

void TstSgImage::alphaKeepsTransparency()
{
    SgImage image("img");
    QVERIFY(image.loadImage(m_path.toStdString()));
    // Index 0 is the top left pixel, one of the transparent corners.
    const unsigned char cornerAlpha = image.channels().alpha()[0];
    QCOMPARE(int(cornerAlpha), 0);
    {
        SgTestCanvas c(100, 100, 0, 1, 0, 1);
        image.setAlpha(128);
        image.draw(c.painter.get());
        const QColor half = c.at(75, 25);
        // Red at alpha 128 over white leaves 255 × (1 - 128 / 255) = 127 of the green, while red
        // stays at 255. The tolerance of 2 allows for rounding in the blend.
        QVERIFY2(qAbs(half.green() - 127) <= 2 && half.red() == 255, qPrintable(half.name()));
        QCOMPARE(c.at(1, 1), QColor(Qt::white));
    }
    // Fading out and back in leaves the transparent pixels transparent.
    image.setAlpha(0);
    {
        // Each step draws on a fresh white canvas, since a faded picture over an earlier one would
        // blend with that instead of with white.
        SgTestCanvas c(100, 100, 0, 1, 0, 1);
        image.draw(c.painter.get());
        QCOMPARE(c.at(75, 25), QColor(Qt::white));
    }
    // Coming back from 0 is the critical step. Had the fade been written into the picture's own
    // alpha, the opaque pixels could not be told from the transparent ones any more.
    image.setAlpha(255);
    QCOMPARE(image.alpha(), 255);
    {
        SgTestCanvas c(100, 100, 0, 1, 0, 1);
        image.draw(c.painter.get());
        QCOMPARE(c.at(75, 25), QColor(255, 0, 0));
        QCOMPARE(c.at(1, 1), QColor(Qt::white));
        QCOMPARE(c.at(98, 1), QColor(Qt::white));
    }
    QCOMPARE(int(image.channels().alpha()[0]), 0);
    // The neighbour of the corner is an opaque green pixel, so its own alpha is still 255 after
    // the fades.
    QCOMPARE(int(image.channels().alpha()[1]), 255);
    image.setAlpha(300);
    // Values above 255 are held to 255.
    QCOMPARE(image.alpha(), 255);
}

void TstSgImage::crop()
{
    SgTestCanvas c(100, 100, 0, 1, 0, 1);
    SgImage image("img");
    QVERIFY(image.loadImage(m_path.toStdString()));
    // Rows 0..5 and columns 1..5 of the picture (rows from the top): all green but for a corner.
    image.setCutImagePosition(0, 5, 1, 5);
    image.draw(c.painter.get());
    QCOMPARE(c.at(50, 50), QColor(0, 255, 0));
    // The cut part is stretched over the whole rectangle. Uncut, this spot would show the
    // transparent lower right corner.
    QCOMPARE(c.at(98, 1), QColor(0, 255, 0));
    // 0 and 0 in a direction is the whole of it.
    image.setCutImagePosition(0, 0, 5, 10);
    // The two zeros for the rows are turned into 0 to 10, so the stored cut holds real limits.
    QCOMPARE(image.ybottomCut(), 10);
    SgTestCanvas c2(100, 100, 0, 1, 0, 1);
    image.draw(c2.painter.get());
    QCOMPARE(c2.at(50, 50), QColor(255, 0, 0));
}

void TstSgImage::cachedDraw()
{
    SgTestCanvas c(100, 100, 0, 1, 0, 1);
    SgImage image("img");
    QVERIFY(image.loadImage(m_path.toStdString()));
    image.setPos(0, 0.5, 0, 0.5);
    image.draw(c.painter.get());
    QCOMPARE(c.painter->imagesBuilt(), 1);
    image.draw(c.painter.get());
    // The second draw changes nothing about the picture or its place, so the image built by the
    // first is used again.
    QCOMPARE(c.painter->imagesBuilt(), 1);
    image.removeImageFromCache();
    image.draw(c.painter.get());
    QCOMPARE(c.painter->imagesBuilt(), 2);
    image.setPos(0.5, 1, 0.5, 1);
    image.draw(c.painter.get());
    // Moving the picture needs a new image even though its size on the canvas stays the same.
    QCOMPARE(c.painter->imagesBuilt(), 3);
    QCOMPARE(c.at(75, 25), QColor(Qt::white));
    // World (0.9, 0.6) is in the new rectangle, at about column 8 and row 7 of the picture, which
    // is red.
    QCOMPARE(c.at(90, 60), QColor(255, 0, 0));
}

void TstSgImage::frame()
{
    SgTestCanvas c(100, 100, 0, 1, 0, 1);
    SgImage image("img");
    QVERIFY(image.loadImage(m_path.toStdString()));
    image.setPos(0.2, 0.8, 0.2, 0.8);
    image.draw(c.painter.get());
    QCOMPARE(c.at(50, 10), QColor(Qt::white));
    int ink = 0;
    for (int y = 0; y < 100; ++y)
        ink += c.at(19, y) == QColor(Qt::black) || c.at(20, y) == QColor(Qt::black);
    // The left edge is at 0.2 × 99 = 19.8, so a frame could fall on pixel column 19 or 20, and
    // both are searched. There is none until a line style is set.
    QCOMPARE(ink, 0);
    image.style()->pen()->setLineStyle(LS_CONTINUOUS);
    image.draw(c.painter.get());
    for (int y = 0; y < 100; ++y)
        ink += qGray(c.at(19, y).rgb()) < 60 || qGray(c.at(20, y).rgb()) < 60;
    // The edge is about 60 pixels high, so more than 50 dark rows mean a continuous line. The
    // picture cannot be counted by mistake: qGray gives 87 for its red and 127 for its green, both
    // above the limit of 60.
    QVERIFY(ink > 50);
}

void TstSgImage::tipQuery_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    // The picture covers world 0..10 × 0..10 on a canvas of 0..20.
    QTest::newRow("lower left") << 0 << 0 << true << 0 << 0;
    // A cell is 5 device pixels wide, so 27 falls in column 5 and 12 in row 2. Rows count from the
    // bottom here, unlike those of the picture file.
    QTest::newRow("middle") << 27 << 12 << true << 5 << 2;
    // 50 / 5 would give cell 10, one past the last, so the far edges belong to cell 9.
    QTest::newRow("right and top edges") << 50 << 50 << true << 9 << 9;
    // The two -1 only fill the row, since the cell is not compared for a point outside.
    QTest::newRow("outside") << 80 << 20 << false << -1 << -1;
}

void TstSgImage::tipQuery()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, inside);
    QFETCH(int, column);
    QFETCH(int, row);
    // 101 pixels over 0..20: 5 pixels per unit, device x 50 is world 10.
    SgTestCanvas c(101, 101, 0, 20, 0, 20);
    SgImage image("img");
    QVERIFY(image.loadImage(m_path.toStdString()));
    image.setPos(0, 10, 0, 10);
    std::vector<int> cell;
    QCOMPARE(image.tipQuery(c.painter.get(), x, y, &cell), inside);
    if (inside)
        QCOMPARE(cell, (std::vector<int>{column, row}));
    image.setVisible(false);
    // A hidden image gives no tip, not even for points that were inside a moment ago.
    QVERIFY(!image.tipQuery(c.painter.get(), x, y, &cell));
}

void TstSgImage::emptyRectangleTip()
{
    SgTestCanvas c(101, 101, 0, 20, 0, 20);
    SgImage image("img");
    std::vector<int> cell;
    // No picture.
    image.setPos(0, 10, 0, 10);
    QVERIFY(!image.tipQuery(c.painter.get(), 10, 10, &cell));
    QVERIFY(image.loadImage(m_path.toStdString()));
    image.setPos(5, 5, 0, 10);
    // Device x 25 is world 5, exactly on the rectangle of no width. The point does touch it, so
    // the answer has to come from the missing extent, from which no column could be worked out.
    QVERIFY(!image.tipQuery(c.painter.get(), 25, 10, &cell));
    image.setPos(0, 10, 3, 3);
    // The same for the height, with device y 15 at world 3.
    QVERIFY(!image.tipQuery(c.painter.get(), 10, 15, &cell));
}

QTEST_MAIN(TstSgImage)
#include "tst_sgImage.moc"
