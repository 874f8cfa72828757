// Circle marks drawn many times in one look are copied from a picture made once: every copy is
// the same pixels (the scene goldens hold the look), marks of other looks keep their own, and
// exclusive-or marks still erase themselves.
#include "sgBrush.h"
#include "sgPen.h"
#include "sgTestCanvas.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// The largest channel difference between two square pieces of the image (rows downwards).
int largestDifference(const QImage &image, QPoint a, QPoint b, int size)
{
    int worst = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb p = image.pixel(a.x() + x, a.y() + y), q = image.pixel(b.x() + x, b.y() + y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

} // namespace

class TstSgPainterMarkPictures : public QObject
{
    Q_OBJECT
private slots:
    void copiesLookLikeTheDirectMark_data();
    void copiesLookLikeTheDirectMark();
    void otherLooksKeepTheirColours();
    void exclusiveOrMarksErase();
    void scriptSizedMarksAreDrawnPlainly_data();
    void scriptSizedMarksAreDrawnPlainly();
};

void TstSgPainterMarkPictures::copiesLookLikeTheDirectMark_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("outline") << int(MS_CIRCLE);
    QTest::newRow("disc") << int(MS_SOLID_CIRCLE);
    QTest::newRow("disc and outline") << int(MS_CIRCLE | MS_SOLID_CIRCLE);
}

void TstSgPainterMarkPictures::copiesLookLikeTheDirectMark()
{
    QFETCH(int, type);
    // One pixel per world unit, y upwards.
    SgTestCanvas canvas(200, 60, 0, 199, 0, 59);
    SgPen pen(SgColor(0, 0, 160), LS_CONTINUOUS, 0.3, MM);
    SgBrush brush(FS_SOLID, SgColor(0, 160, 0));
    canvas.painter->setPen(&pen);
    canvas.painter->setBrush(&brush);
    for (int i = 0; i < 5; ++i)
        canvas.painter->drawMark(20 + 40 * i, 30, type, 4.0, MM);
    const QImage &image = canvas.image();
    // Each mark covers about 15 pixels around its centre.
    for (int i = 1; i < 5; ++i)
        QCOMPARE(largestDifference(image, QPoint(10, 19), QPoint(10 + 40 * i, 19), 21), 0);
    int drawn = 0;
    for (int y = 19; y < 40; ++y)
        for (int x = 10; x < 31; ++x)
            drawn += image.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(drawn > 20);
}

void TstSgPainterMarkPictures::otherLooksKeepTheirColours()
{
    SgTestCanvas canvas(200, 60, 0, 199, 0, 59);
    SgBrush red(FS_SOLID, SgColor(255, 0, 0)), blue(FS_SOLID, SgColor(0, 0, 255));
    canvas.painter->setPen(nullptr);
    for (int i = 0; i < 6; ++i) {
        canvas.painter->setBrush(i % 2 ? &blue : &red);
        canvas.painter->drawMark(20 + 30 * i, 30, MS_SOLID_CIRCLE, 4.0, MM);
    }
    for (int i = 0; i < 6; ++i)
        QCOMPARE(canvas.at(20 + 30 * i, 30), i % 2 ? QColor(0, 0, 255) : QColor(255, 0, 0));
}

void TstSgPainterMarkPictures::exclusiveOrMarksErase()
{
    SgTestCanvas canvas(120, 60, 0, 119, 0, 59);
    SgPen pen(SgColor(255, 255, 255), LS_CONTINUOUS, 0.3, MM);
    SgBrush brush(FS_SOLID, SgColor(255, 255, 255));
    canvas.painter->setPen(&pen);
    canvas.painter->setBrush(&brush);
    const QImage before = canvas.image().copy();
    canvas.painter->setXorMode(true);
    for (int twice = 0; twice < 2; ++twice)
        for (int i = 0; i < 3; ++i)
            canvas.painter->drawMark(20 + 40 * i, 30, MS_CIRCLE | MS_SOLID_CIRCLE, 4.0, MM);
    canvas.painter->setXorMode(false);
    QCOMPARE(canvas.image(), before);
}

// A mark's size and pen come from a script: the picture of one is made only within a bound, a
// larger mark is drawn plainly, and it is drawn.
void TstSgPainterMarkPictures::scriptSizedMarksAreDrawnPlainly_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("penWidth");
    QTest::newRow("1e308 pixels") << 1e308 << int(PIXELS) << 1.0;
    QTest::newRow("1e6 mm") << 1e6 << int(MM) << 1.0;
    QTest::newRow("a window of 4000 pixels") << 4000.0 << int(PIXELS) << 1.0;
    QTest::newRow("pen of 1e308 pixels") << 10.0 << int(PIXELS) << 1e308;
    QTest::newRow("pen of 1e5 mm") << 10.0 << int(PIXELS) << 1e5;
}

void TstSgPainterMarkPictures::scriptSizedMarksAreDrawnPlainly()
{
    QFETCH(double, size);
    QFETCH(int, unit);
    QFETCH(double, penWidth);
    SgTestCanvas canvas(200, 60, 0, 199, 0, 59);
    SgPen plain(SgColor(0, 0, 160), LS_CONTINUOUS, 0.3, MM);
    SgPen pen(SgColor(0, 0, 160), LS_CONTINUOUS, penWidth, unit);
    SgBrush brush(FS_SOLID, SgColor(0, 160, 0));
    canvas.painter->setPen(&plain);
    canvas.painter->setBrush(&brush);
    canvas.painter->drawMark(100, 30, MS_CIRCLE | MS_SOLID_CIRCLE, 4.0, MM);
    const size_t small = canvas.painter->markSpriteBytes();
    QVERIFY(small > 0);
    canvas.painter->setPen(&pen);
    for (int type : {int(MS_CIRCLE), int(MS_SOLID_CIRCLE), int(MS_CIRCLE | MS_SOLID_CIRCLE)})
        canvas.painter->drawMark(100, 30, type, size, unit);
    // At most one more picture of at most the bound a side, padded by at most the bound of the pen.
    const size_t side = size_t(SgPainter::kMarkSpriteSide + 2 * (SgPainter::kMarkSpritePen + 3));
    QVERIFY2(canvas.painter->markSpriteBytes() <= small + 3 * side * side * 4,
             qPrintable(QString::number(canvas.painter->markSpriteBytes())));
    const QImage &image = canvas.image();
    QVERIFY(image.pixel(100, 29) != qRgb(255, 255, 255));
}

QTEST_MAIN(TstSgPainterMarkPictures)
#include "tst_sgPainterMarkPictures.moc"
