// The painter's primitives rendered into its screen image at 96 dpi, state application, buffers
// and the flush protocol.
#include <sgBrush.h>
#include <sgClipRecord.h>
#include <sgFont.h>
#include <sgLayerBuffer.h>
#include <sgPainter.h>
#include <sgPattern.h>
#include <sgPen.h>
#include <sgStyle.h>
#include <sgTransformation.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <QTest>

#include <memory>
#include <random>

namespace {

// A widget whose paint event flushes the painter, as the display canvas does.
class SgFlushWidget : public QWidget
{
public:
    // Not owned. While it is null the paint event only counts itself, so the widget can be built
    // before the painter that needs its address.
    SgPainter *painter = nullptr;
    // Counts paint events, including those that come before a painter is set, so tests compare it
    // before and after a step instead of expecting absolute numbers.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        if (!painter)
            return;
        // The flag must surround the flush: inside a paint event the image is copied to the
        // widget, while outside one a flush asks for a repaint, which would come back here.
        painter->setInPaintEvent(true);
        painter->flush();
        painter->setInPaintEvent(false);
    }
};

// A painter on a widget of the given size, its world window the device pixels (y upwards).
struct SgCanvas
{
    // Declared before the painter that takes its address. Members are destroyed in reverse order,
    // so the widget outlives the painter.
    QWidget widget;
    std::unique_ptr<SgPainter> painter;
    // Pushed by address, so the painter sees this object itself. Tests compare transformation()
    // with &world to see that nothing else is on top.
    SgTransformation world;

    SgCanvas(int w, int h)
    {
        widget.resize(w, h);
        painter.reset(new SgPainter(&widget));
        painter->setResolution(96, 96);
        painter->begin();
        // The bounds are inclusive, hence w - 1 and h - 1. With the same numbers as world window
        // the mapping is the identity, and device y lands on image row h - 1 - y: on a canvas 10
        // high, y 0 is row 9.
        world.setDeviceRect(0, w - 1, 0, h - 1);
        world.setWorldWindow(0, w - 1, 0, h - 1);
        // Without a clip of its own the canvas lets drawing reach the whole image, so a clipped
        // result in a test comes from what that test pushed.
        world.setClip(false);
        painter->pushTransformation(&world);
    }
    // Returns the picture by value. Later drawing does not alter it, which the before-and-after
    // comparisons rely on.
    QImage image() const { return *painter->screenImage(); }
    // The row counts from the top of the image, unlike the painter's upward y: on a canvas 30
    // high, device y 1 is read as row 28.
    QRgb at(int x, int row) const { return painter->screenImage()->pixel(x, row); }
};

// The bounding box of the pixels that differ from white.
QRect sgInkBox(const QImage &image)
{
    // Starts as a null rectangle, which uniting with the first inked pixel replaces. A wholly
    // white image therefore gives a null rectangle. The mask below leaves alpha out of the test.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Counts by red, green and blue alone: alpha is forced to 255 on both sides, so the caller's alpha
// does not matter. Each comparison adds 0 or 1.
int sgCountColor(const QImage &image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xFF000000) == (color | 0xFF000000);
    return n;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself
// but fills the table for the slot named without the suffix, which then runs once per row.
class TstSgPainter : public QObject
{
    Q_OBJECT

private slots:
    void deviceLineLandsOnFlippedRow();
    void cosmeticPen();
    void linesMatchQt_data();
    void linesMatchQt();
    void rectangles();
    void filledRectsMatchFillThenOutline_data();
    void filledRectsMatchFillThenOutline();
    void marks_data();
    void marks();
    void arrowPointsOutwards();
    void lineEndsOnPolyline();
    void patternOpacity();
    void invalidPattern();
    void patternTable();
    void patternCacheFollowsPixels();
    void xorTwiceRestores();
    void axisParallelXorPixels_data();
    void axisParallelXorPixels();
    void arcsAndPies();
    void applyOnlyWhenChanged();
    void fontWeightAndFamily();
    void saveImageAppendsBmp();
    void buffers();
    void opaqueBufferDrawsAsBlended_data();
    void opaqueBufferDrawsAsBlended();
    void layerBufferState();
    void flushOutsideAndInsidePaint();
    void clipToDevice();
    void clipGivenBackAfter_data();
    void clipGivenBackAfter();
    void queryKeepsTheClip_data();
    void queryKeepsTheClip();
    void queryPopGivesTheMappingBack_data();
    void queryPopGivesTheMappingBack();
    void widgetPositionsAsDevicePoints();
};

void TstSgPainter::deviceLineLandsOnFlippedRow()
{
    SgCanvas c(20, 10);
    // Width 0 gives the cosmetic one-pixel pen, whatever the resolution.
    SgPen pen(SgColor::black, LS_CONTINUOUS, 0, PIXELS);
    c.painter->setPen(&pen);
    c.painter->drawLine(0, 0, 9, 0);
    // Qt leaves out the last pixel of a cosmetic line with a flat cap.
    QCOMPARE(c.at(0, 9), qRgb(0, 0, 0));
    QCOMPARE(c.at(8, 9), qRgb(0, 0, 0));
    QCOMPARE(c.at(10, 9), qRgb(255, 255, 255));
    QCOMPARE(c.at(5, 8), qRgb(255, 255, 255));
    // Drawing alone marks the painter dirty. The mark stays until a flush has brought the image to
    // the widget, and none has run here.
    QVERIFY(c.painter->dirty());
}

void TstSgPainter::cosmeticPen()
{
    SgCanvas c(20, 20);
    // 0.1 mm at 96 dpi is 0 pixels: Qt's one-pixel cosmetic pen.
    SgPen pen(SgColor::black, LS_CONTINUOUS, 0.1, MM);
    c.painter->setPen(&pen);
    c.painter->drawWorldLine(2, 10, 17, 10);
    // World y 10 is row 19 - 10 = 9. The line runs from column 2 to 17 and leaves out its last
    // pixel, so columns 2 to 16 are inked, 15 in all.
    QCOMPARE(sgInkBox(c.image()), QRect(2, 9, 15, 1));
}

void TstSgPainter::linesMatchQt_data()
{
    // Goes to the reference pen alone. SgPen is given no cap here, so the rows state which Qt cap
    // the painter's thin lines must agree with.
    QTest::addColumn<int>("cap");
    QTest::addColumn<bool>("clipped");
    QTest::newRow("flat cap") << int(Qt::FlatCap) << false;
    QTest::newRow("flat cap, clipped") << int(Qt::FlatCap) << true;
}

// One-pixel lines written straight into the image have QPainter's pixels.
void TstSgPainter::linesMatchQt()
{
    QFETCH(int, cap);
    QFETCH(bool, clipped);
    SgCanvas c(120, 90);
    SgTransformation area;
    // World window and device rectangle are equal, so pushing this area leaves coordinates as they
    // are and adds nothing but its clip. The same line coordinates serve both rows.
    area.setDeviceRect(20, 99, 15, 74);
    area.setWorldWindow(20, 99, 15, 74);
    if (clipped)
        c.painter->pushTransformation(&area);
    // QImage's comparison also covers size and format, so the reference needs the format of the
    // painter's screen image as well as its pixels.
    QImage expected(120, 90, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QPainter qt(&expected);
    QPen qpen(QColor(0, 0, 128), 0);
    qpen.setCapStyle(Qt::PenCapStyle(cap));
    qt.setPen(qpen);
    // The same clip in Qt's downward rows: device y 74 is row 89 - 74 = 15 and device y 15 is row
    // 74. Both corners are inside, as in the area's rectangle.
    if (clipped)
        qt.setClipRect(QRect(QPoint(20, 89 - 74), QPoint(99, 89 - 15)));
    SgPen pen(SgColor::dark_blue, LS_CONTINUOUS, 0, PIXELS);
    c.painter->setPen(&pen);
    // A fixed seed gives the same lines on each run, so a failure can be repeated. The ranges go
    // 10 pixels past each side of the 120 x 90 image, so lines also start outside it and cross its
    // edges.
    std::mt19937 random(99);
    std::uniform_int_distribution<int> xs(-10, 129), ys(-10, 99), d(-30, 30);
    for (int i = 0; i < 3000; ++i) {
        const int x1 = xs(random), y1 = ys(random);
        // Every seventh line is vertical and every eleventh horizontal, cases that random offsets
        // would seldom produce. At multiples of 77, starting with i = 0, both hold and the line is
        // a single point.
        const int x2 = i % 7 ? x1 + d(random) : x1, y2 = i % 11 ? y1 + d(random) : y1;
        c.painter->drawLine(x1, y1, x2, y2);
        qt.drawLine(x1, 89 - y1, x2, 89 - y2);
    }
    // Painting on the reference must be finished before its pixels are compared.
    qt.end();
    QCOMPARE(c.image(), expected);
}

void TstSgPainter::rectangles()
{
    SgCanvas c(30, 30);
    SgPen pen(SgColor::black, LS_CONTINUOUS, 0, PIXELS);
    SgBrush brush(SgColor::red);
    c.painter->setPen(&pen);
    c.painter->setBrush(&brush);
    // The arguments are x1, x2, y1, y2, not two corner points. With equal numbers in both pairs a
    // mix-up would not show here, so keep the order in mind when changing them.
    c.painter->fillRect(2, 6, 2, 6);
    // Filled inclusive: rows 23..27 (device y 6..2), columns 2..6.
    QCOMPARE(sgInkBox(c.image()), QRect(2, 23, 5, 5));
    QCOMPARE(c.at(6, 23), qRgb(255, 0, 0));
    // Device y 10 to 20 is rows 29 - 20 = 9 to 29 - 10 = 19. The outline lies on both bounds, so
    // (10, 9) and (20, 19) are black corners and column 21 is already outside.
    c.painter->drawRect(10, 20, 10, 20);
    const QImage img = c.image();
    QCOMPARE(img.pixel(10, 9), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(20, 19), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(21, 19), qRgb(255, 255, 255));
    // The red brush is still set, yet the inside stays white: drawRect draws the outline without a
    // fill.
    QCOMPARE(img.pixel(15, 15), qRgb(255, 255, 255));
}

void TstSgPainter::filledRectsMatchFillThenOutline_data()
{
    QTest::addColumn<bool>("clipped");
    // At 255 the fill replaces what lies below. At 128 it blends, so a pixel filled twice, or
    // filled under the outline in one way of drawing and not the other, could show in the
    // comparison.
    QTest::addColumn<int>("fillAlpha");
    QTest::newRow("whole image") << false << 255;
    QTest::newRow("clipped") << true << 255;
    QTest::newRow("half-transparent fill") << false << 128;
}

// A filled and outlined rectangle has the pixels of its fill followed by its outline, whether it
// lies inside the unclipped area, across a clip, off the image or is one pixel thin.
void TstSgPainter::filledRectsMatchFillThenOutline()
{
    QFETCH(bool, clipped);
    QFETCH(int, fillAlpha);
    // Both canvases get the same rectangles. The first draws each in one call, the second as a
    // fill and then an outline; the second is the reference.
    SgCanvas together(120, 90), apart(120, 90);
    SgTransformation area;
    area.setDeviceRect(20, 99, 15, 74);
    area.setWorldWindow(20, 99, 15, 74);
    // A style each: a painter resets the style's changed flag when it applies it.
    SgPen pens[2] = {SgPen(SgColor(0, 0, 128), LS_CONTINUOUS, 0, PIXELS), SgPen(SgColor(0, 0, 128), LS_CONTINUOUS, 0, PIXELS)};
    SgBrush brushes[2] = {SgBrush(SgColor(200, 30, 40)), SgBrush(SgColor(200, 30, 40))};
    SgCanvas *canvases[2] = {&together, &apart};
    for (int k = 0; k < 2; ++k) {
        brushes[k].setAlpha(fillAlpha);
        if (clipped)
            canvases[k]->painter->pushTransformation(&area);
        canvases[k]->painter->setPen(&pens[k]);
        canvases[k]->painter->setBrush(&brushes[k]);
    }
    std::mt19937 random(5);
    std::uniform_int_distribution<int> xs(-10, 129), ys(-10, 99), d(0, 25);
    for (int i = 0; i < 400; ++i) {
        const int x1 = xs(random), y1 = ys(random);
        // The offsets are never negative, so x1 <= x2 and y1 <= y2 hold throughout. Every ninth
        // rectangle is one column wide and every thirteenth two rows high, where outline and fill
        // compete for the same pixels.
        const int x2 = i % 9 ? x1 + d(random) : x1, y2 = i % 13 ? y1 + d(random) : y1 + 1;
        together.painter->drawFilledRect(x1, x2, y1, y2);
        apart.painter->fillRect(x1, x2, y1, y2);
        apart.painter->drawRect(x1, x2, y1, y2);
    }
    QCOMPARE(together.image(), apart.image());
    // Two empty images would compare equal, so the colours are counted as well. The pure fill
    // colour is asked for only with an opaque fill; a half-transparent one is mixed with what lies
    // below. The outline is opaque in each row.
    if (fillAlpha == 255)
        QVERIFY(sgCountColor(together.image(), qRgb(200, 30, 40)) > 1000);
    QVERIFY(sgCountColor(together.image(), qRgb(0, 0, 128)) > 1000);
}

void TstSgPainter::marks_data()
{
    // Mark types are flags joined with |, so one mark can carry several shapes. The three bool
    // columns say what is expected at three probe pixels of the 12-pixel box.
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("cornerFilled");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<bool>("diagonal");
    QTest::newRow("square and circle fill the square") << int(MS_SOLID_SQUARE | MS_SOLID_CIRCLE) << 12.0 << true << false << false;
    QTest::newRow("circle alone leaves the corner") << int(MS_SOLID_CIRCLE) << 12.0 << false << false << false;
    QTest::newRow("square outline with x") << int(MS_SQUARE | MS_X) << 12.0 << false << true << true;
    QTest::newRow("x alone") << int(MS_X) << 12.0 << false << false << true;
}

void TstSgPainter::marks()
{
    QFETCH(int, type);
    QFETCH(double, size);
    QFETCH(bool, cornerFilled);
    QFETCH(bool, outline);
    QFETCH(bool, diagonal);
    SgCanvas c(40, 40);
    SgPen pen(SgColor::blue, LS_CONTINUOUS, 0, PIXELS);
    SgBrush brush(SgColor::red);
    c.painter->setPen(&pen);
    c.painter->setBrush(&brush);
    // Centre at Qt (20, 19); box from (14, 13) to (25, 24).
    c.painter->drawMark(20, 20, type, size, PIXELS);
    const QImage img = c.image();
    // One pixel in from the box's upper left corner, at (14, 13): a filled square covers it, a
    // circle of the same size does not. Comparing the test with the column checks both presence
    // and absence.
    QCOMPARE(img.pixel(15, 14) == qRgb(255, 0, 0), cornerFilled);
    // The left edge of the box at the height of its centre, which only a square's outline colours
    // blue among these rows.
    QCOMPARE(img.pixel(14, 19) == qRgb(0, 0, 255), outline);
    // Three pixels in from the corner along both axes, 14 + 3 and 13 + 3, and so on the diagonal
    // of the x.
    QCOMPARE(img.pixel(17, 16) == qRgb(0, 0, 255), diagonal);
}

void TstSgPainter::arrowPointsOutwards()
{
    SgCanvas c(60, 30);
    SgPen pen(SgColor::black, LS_CONTINUOUS, 0, PIXELS);
    // Only the end of the line gets a symbol. The begin style stays as the pen has it by default.
    pen.setEndStyle(BS_ARROW_35);
    pen.setEndStyleWidth(10, PIXELS);
    c.painter->setPen(&pen);
    c.painter->drawLine(5, 15, 50, 15);
    const QImage img = c.image();
    // Tip at the end point, base behind it: wide near x 35, a single row near the tip.
    const int row = 29 - 15;
    // Counts the coloured pixels in a column on each side of the arrow: 15 pixels and 1 pixel
    // before the end at x 50. A reversed arrow would be narrow at 35 and wide at 49.
    int heightNearBase = 0, heightNearTip = 0;
    for (int y = 0; y < 30; ++y) {
        heightNearBase += img.pixel(35, y) != qRgb(255, 255, 255);
        heightNearTip += img.pixel(49, y) != qRgb(255, 255, 255);
    }
    QVERIFY2(heightNearBase >= 8, qPrintable(QString::number(heightNearBase)));
    QVERIFY(heightNearTip <= 3);
    // One pixel past the end point, on the line's row 14: the tip must not reach beyond the line's
    // length.
    QCOMPARE(img.pixel(51, row), qRgb(255, 255, 255));
    // The line ends leave no pen or brush behind: the next primitive applies its own.
    SgBrush brush(SgColor::green);
    c.painter->setBrush(&brush);
    // Covers rows 27 to 29. If the brush used to fill the arrow were still taken as applied, this
    // fill would come out in its black.
    c.painter->fillRect(0, 2, 0, 2);
    QCOMPARE(c.at(1, 28), qRgb(0, 255, 0));
}

void TstSgPainter::lineEndsOnPolyline()
{
    SgCanvas c(60, 60);
    SgPen pen(SgColor::black, LS_CONTINUOUS, 0, PIXELS);
    pen.setBeginStyle(BS_SQUARE);
    pen.setBeginStyleWidth(8, PIXELS);
    c.painter->setPen(&pen);
    // The points are collected between beginPolygon and endPolygon, so the symbol's direction can
    // be taken from the first two points, here to the right.
    c.painter->beginPolygon(SgPainter::Polyline);
    c.painter->addPoint(30, 30);
    c.painter->addPoint(50, 30);
    c.painter->addPoint(50, 50);
    c.painter->endPolygon(false);
    // The square stands on the first point, along the first segment (the symbols lie inside
    // the line's length, their outer edge on the end point).
    const QImage img = c.image();
    // The path starts on row 59 - 30 = 29. Rows 26 and 32 are 3 above and 3 below it, within the
    // half width of 4, and the thin line alone would not reach them.
    QCOMPARE(img.pixel(34, 26), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(34, 32), qRgb(0, 0, 0));
    // Three pixels behind the first point, which stays white because the square extends forwards
    // along the segment and not around the point.
    QCOMPARE(img.pixel(27, 29), qRgb(255, 255, 255));
}

void TstSgPainter::patternOpacity()
{
    SgCanvas c(40, 20);
    // Pixels are 0xRRGGBB values: the zero alpha byte does not make them transparent, so 0 draws
    // black. The two true arguments below go with heap objects this test does not delete; tests
    // with a stack array or a pattern held elsewhere pass false.
    quint32 *black = new quint32[4]{0, 0, 0, 0};
    SgBrush brush(new SgPattern("black", 2, 2, black, true), true);
    brush.setAlpha(128);
    c.painter->setBrush(&brush);
    c.painter->fillRect(0, 19, 0, 19);
    const QRgb half = c.at(5, 5);
    // Black at alpha 128 over white leaves 255 - 128 = 127. The tolerance of 2 allows for rounding
    // in the blend.
    QVERIFY2(qAbs(qRed(half) - 127) <= 2, qPrintable(QString::number(qRed(half))));
    // The opacity used for the pattern must not stay on the QPainter, where it would weaken
    // whatever is drawn next.
    QCOMPARE(c.painter->qPainter()->opacity(), 1.0);
    // The next solid fill is opaque again.
    SgBrush solid(SgColor::black);
    c.painter->setBrush(&solid);
    // The right half already holds the grey of 127. An opacity left at one half would give about
    // 63 here, not 0.
    c.painter->fillRect(20, 39, 0, 19);
    QCOMPARE(c.at(30, 5), qRgb(0, 0, 0));
}

void TstSgPainter::invalidPattern()
{
    SgCanvas c(16, 16);
    SgBrush brush(SgColor::black);
    brush.setFillStyle(FS_PATTERN);
    // No pattern table has been set, so the tag cannot be found and the fill falls back to the
    // painter's own red and white pattern, not to nothing or to the brush's black.
    brush.setPatternTag("nowhere");
    c.painter->setBrush(&brush);
    c.painter->fillRect(0, 15, 0, 15);
    const QImage img = c.image();
    QCOMPARE(img.pixel(3, 3), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(3, 12), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(3, 5), qRgb(255, 255, 255));
    const SgPattern *invalid = SgPainter::invalidPattern();
    QCOMPARE(invalid->name(), std::string("invalidPattern"));
    // Each call gives the same object, so it can be recognised by its address.
    QCOMPARE(invalid, SgPainter::invalidPattern());
}

void TstSgPainter::patternTable()
{
    SgCanvas c(8, 8);
    quint32 blue[1] = {0x0000FF};
    SgPattern pattern("blue", 1, 1, blue, false);
    // The brush holds only a tag, and the painter looks it up in this map when it applies the
    // brush. The map and the pattern are passed by address and belong to the test.
    std::map<std::string, SgPattern *> table{{"blue", &pattern}};
    c.painter->setPatternTable(&table);
    SgBrush brush(SgColor::black);
    brush.setFillStyle(FS_PATTERN);
    brush.setPatternTag("blue");
    c.painter->setBrush(&brush);
    c.painter->fillRect(0, 7, 0, 7);
    QCOMPARE(c.at(4, 4), qRgb(0, 0, 255));
}

void TstSgPainter::patternCacheFollowsPixels()
{
    // A pattern changed in place, or a new one where an old one was, never draws the old texture.
    SgCanvas c(8, 8);
    // The pattern is told not to own this array and reads it where it is, so a write to pixels[0]
    // changes the pattern's content without its knowledge.
    quint32 pixels[1] = {0xFF0000};
    auto pattern = std::make_unique<SgPattern>("p", 1, 1, pixels, false);
    SgBrush brush(pattern.get(), false);
    c.painter->setBrush(&brush);
    c.painter->fillRect(0, 7, 0, 7);
    QCOMPARE(c.at(4, 4), qRgb(255, 0, 0));
    pixels[0] = 0x00FF00;
    // Both calls are needed: the first tells that the pattern's pixels differ, the second makes
    // the painter apply a brush that is otherwise the same object with the same pattern.
    pattern->pixelsChanged();
    brush.setModified();
    c.painter->fillRect(0, 7, 0, 7);
    QCOMPARE(c.at(4, 4), qRgb(0, 255, 0));
    pattern.reset(new SgPattern("p", 1, 1, pixels, false));
    // Written after the new pattern was built but before anything is drawn with it. Blue in the
    // result shows that the pixels are read at use, and that no texture of the former pattern with
    // the same name and size is taken.
    pixels[0] = 0x0000FF;
    brush.setPattern(pattern.get(), false);
    c.painter->fillRect(0, 7, 0, 7);
    QCOMPARE(c.at(4, 4), qRgb(0, 0, 255));
}

void TstSgPainter::xorTwiceRestores()
{
    SgCanvas c(30, 30);
    SgBrush back(SgColor(10, 200, 30));
    c.painter->setBrush(&back);
    // Covers the lower 16 rows only, so the diagonal crosses both a coloured and a white
    // background.
    c.painter->fillRect(0, 29, 0, 15);
    const QImage before = c.image();
    SgPen pen(SgColor(200, 100, 7), LS_CONTINUOUS, 3, PIXELS);
    c.painter->setPen(&pen);
    // Drawing the same pixels twice cancels out: for red, 10 ^ 200 = 194 and 194 ^ 200 = 10. This
    // holds only if both draws touch the same pixels with the full pen colour, so blended edges
    // would leave traces.
    c.painter->setXorMode(true);
    c.painter->drawWorldLine(0, 0, 29, 29);
    // Without this check a line that drew nothing would pass the comparison at the end.
    QVERIFY(c.image() != before);
    c.painter->drawWorldLine(0, 0, 29, 29);
    c.painter->setXorMode(false);
    QCOMPARE(c.image(), before);
}

void TstSgPainter::axisParallelXorPixels_data()
{
    QTest::addColumn<QPoint>("from"); // world = device pixels, y upwards
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("pixels"); // the image's pixels changed (rows from the top)
    // On 30 x 20 pixels: world y is image row 19 - y; a w-pixel line starts w / 2 before its axis.
    QTest::newRow("vertical, 1 px") << QPoint(5, 2) << QPoint(5, 17) << 1 << QRect(QPoint(5, 2), QPoint(5, 17));
    // Given from top to bottom, against the direction of the first row. Two pixels start at 5 - 2
    // / 2 = 4, so columns 4 and 5 change, and both end rows belong to the line.
    QTest::newRow("vertical, 2 px") << QPoint(5, 17) << QPoint(5, 2) << 2 << QRect(QPoint(4, 2), QPoint(5, 17));
    // The ends at -5 and 30 are cut to the image's rows 0 to 19, while the width stays whole.
    QTest::newRow("vertical, beyond both ends") << QPoint(7, -5) << QPoint(7, 30) << 2
                                                << QRect(QPoint(6, 0), QPoint(7, 19));
    QTest::newRow("horizontal, 3 px") << QPoint(3, 10) << QPoint(25, 10) << 3 << QRect(QPoint(3, 8), QPoint(25, 10));
    // Two pixels long and three wide: the direction must come from the coordinates, not from the
    // longer side. World y 5 is row 14, and with 3 / 2 = 1 the line covers rows 13 to 15.
    QTest::newRow("horizontal, shorter than wide") << QPoint(10, 5) << QPoint(11, 5) << 3
                                                   << QRect(QPoint(10, 13), QPoint(11, 15));
    QTest::newRow("horizontal, beyond the left") << QPoint(-4, 0) << QPoint(2, 0) << 1
                                                 << QRect(QPoint(0, 19), QPoint(2, 19));
}

// The exclusive-or of an axis-parallel line (the locator's) changes exactly its rectangle on
// the device, and a second draw puts every pixel back.
void TstSgPainter::axisParallelXorPixels()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, width);
    QFETCH(QRect, pixels);
    SgCanvas c(30, 20);
    SgBrush white(SgColor(255, 255, 255));
    c.painter->setBrush(&white);
    // A white ground makes each changed pixel's value predictable, as the line's colour is
    // combined with 0xFFFFFF throughout.
    c.painter->fillRect(0, 29, 0, 19);
    const QImage before = c.image();
    SgPen pen(SgColor(200, 100, 7), LS_CONTINUOUS, width, PIXELS);
    c.painter->setPen(&pen);
    c.painter->setXorMode(true);
    c.painter->drawWorldLine(from.x(), from.y(), to.x(), to.y());
    const QImage once = c.image();
    c.painter->drawWorldLine(from.x(), from.y(), to.x(), to.y());
    c.painter->setXorMode(false);
    QCOMPARE(c.image(), before);
    QRect changed;
    // Counts pixels that are neither white nor 0xFFFFFF ^ 0xC86407 = 0x379BF8, the pen's 200, 100,
    // 7 inverted. Partly covered edge pixels would be counted here.
    int wrong = 0;
    for (int y = 0; y < once.height(); ++y) {
        for (int x = 0; x < once.width(); ++x) {
            const QRgb p = once.pixel(x, y) & 0xFFFFFF;
            if (p != 0xFFFFFF)
                changed |= QRect(x, y, 1, 1);
            if (p != 0xFFFFFF && p != (0xFFFFFFu ^ 0xC86407u))
                ++wrong;
        }
    }
    QCOMPARE(changed, pixels);
    QCOMPARE(wrong, 0);
    // Every pixel of the rectangle changed, not only its bounds.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            QCOMPARE(once.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu ^ 0xC86407u);
}

void TstSgPainter::arcsAndPies()
{
    SgCanvas c(60, 60);
    SgPen pen(SgColor::black, LS_CONTINUOUS, 0, PIXELS);
    SgBrush brush(SgColor::red);
    c.painter->setPen(&pen);
    c.painter->setBrush(&brush);
    // A quarter pie in the upper right quadrant of its centre (counter-clockwise from 0 to 90).
    c.painter->drawCirclePie(30, 30, 20, 0, 90);
    const QImage img = c.image();
    QCOMPARE(img.pixel(38, 21), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(22, 21), qRgb(255, 255, 255));
    QCOMPARE(img.pixel(38, 37), qRgb(255, 255, 255));
    // A ring sector leaves its hole unpainted.
    SgCanvas r(60, 60);
    r.painter->setPen(&pen);
    r.painter->setBrush(&brush);
    // The radii are 10 and 25. The centre lies in the hole, while (30, 11) is 18 pixels above the
    // centre and so on the ring.
    r.painter->drawRingSector(30, 30, 10, 25, 0, 360);
    QCOMPARE(r.at(30, 29), qRgb(255, 255, 255));
    QCOMPARE(r.at(30, 11), qRgb(255, 0, 0));
    // Painting the ring must leave antialiasing switched on for what follows.
    QVERIFY(r.painter->qPainter()->testRenderHint(QPainter::Antialiasing));
    // Arc: outline only.
    SgCanvas a(60, 60);
    a.painter->setPen(&pen);
    a.painter->drawCircleArc(30, 30, 20, 0, 180);
    // Of 3600 pixels fewer than 200 may be coloured. A half circle's outline is about 63 pixels
    // long, whereas a filled half disc would take over 600.
    QVERIFY(sgCountColor(a.image(), qRgb(255, 255, 255)) > 3400);
    // An arc from 0 to 180 degrees lies above its centre on row 29; one row is allowed for the
    // edge.
    QVERIFY(sgInkBox(a.image()).bottom() <= 30);
}

void TstSgPainter::applyOnlyWhenChanged()
{
    SgCanvas c(20, 20);
    SgPen pen(SgColor::black, LS_CONTINUOUS, 0, PIXELS);
    SgFont font;
    c.painter->setPen(&pen);
    // The tests count differences from here, as setting up the canvas may already have changed
    // Qt's state.
    const int start = c.painter->qtStateChanges();
    c.painter->applyPen();
    c.painter->applyPen();
    // The second applyPen finds the pen applied and unchanged, so it must not touch the QPainter.
    QCOMPARE(c.painter->qtStateChanges() - start, 1);
    c.painter->setFont(&font);
    c.painter->applyFont();
    c.painter->applyPen();
    // The font and the pen after it add two to the one counted before.
    QCOMPARE(c.painter->qtStateChanges() - start, 3);
    // A changed pen is applied again; an unchanged one after a new target too.
    pen.setColor(SgColor::red);
    c.painter->applyPen();
    QCOMPARE(c.painter->qtStateChanges() - start, 4);
    // Applying clears the pen's changed flag. A style shared by two painters would therefore look
    // unchanged to the second one.
    QVERIFY(!pen.modified());
    SgPainterBuffer buffer;
    // The buffer is a target with state of its own, so what was applied on the screen does not
    // count there and the pen is set once more.
    c.painter->beginBuffer(&buffer);
    c.painter->applyPen();
    QCOMPARE(c.painter->qtStateChanges() - start, 5);
    // Must come before the buffer goes out of scope, as the painter draws on its image until then.
    c.painter->endBuffer();
}

void TstSgPainter::fontWeightAndFamily()
{
    SgCanvas c(50, 20);
    SgFont font("Arial", 12, SgColor::black, TS_BOLD_ITALIC);
    c.painter->setFont(&font);
    c.painter->applyFont();
    const QFont qf = c.painter->qPainter()->font();
    QCOMPARE(qf.weight(), QFont::Bold);
    QVERIFY(qf.italic());
    // The displays name Arial: it must resolve to the metric-compatible Liberation Sans.
    QCOMPARE(QFontInfo(qf).family(), QStringLiteral("Liberation Sans"));
    // The same SgFont is changed in place with no new setFont, so the painter has to notice the
    // change through the font object.
    font.setStyle(TS_PLAIN);
    c.painter->applyFont();
    QCOMPARE(c.painter->qPainter()->font().weight(), QFont::Normal);
    // Sizes in turn (the QFonts kept for them) and a change of alignment alone.
    for (int size : {8, 10, 8, 10}) {
        // Going back to 8 and 10 meets fonts already kept. Each must come back with its own size
        // and with the normal weight set above, not the earlier bold.
        font.setSize(size);
        c.painter->applyFont();
        QCOMPARE(c.painter->qPainter()->font().pointSize(), size);
        QCOMPARE(c.painter->qPainter()->font().weight(), QFont::Normal);
    }
    // Alignment has no counterpart in QFont, so this change must leave the size as it was.
    font.setAlignment(CENTER);
    c.painter->applyFont();
    QCOMPARE(c.painter->qPainter()->font().pointSize(), 10);
    font.setFamily("Courier New");
    c.painter->applyFont();
    // Compares the family asked for, not the one the system resolves it to, so the test does not
    // depend on Courier New being installed.
    QVERIFY(c.painter->qPainter()->font().family() != QStringLiteral("Arial"));
    QCOMPARE(c.painter->qPainter()->font().pointSize(), 10);
}

void TstSgPainter::saveImageAppendsBmp()
{
    QTemporaryDir dir;
    SgCanvas c(20, 10);
    // Directs drawing to an image of 30 x 12 instead of the 20 x 10 screen image, which lets the
    // saved size show which one was written.
    c.painter->beginImage(30, 12);
    SgBrush brush(SgColor::blue);
    c.painter->setBrush(&brush);
    c.painter->fillRect(0, 5, 0, 5);
    QVERIFY(c.painter->saveImage((dir.path() + QStringLiteral("/x")).toStdString()));
    const QImage saved(dir.path() + QStringLiteral("/x.bmp"));
    QCOMPARE(saved.size(), QSize(30, 12));
    // Saving also ends the image: no buffer is active any more and the QPainter works on the
    // screen image again.
    QVERIFY(!c.painter->activeBuffer());
    QCOMPARE(c.painter->qPainter()->device(), c.painter->screenImage());
    c.painter->beginImage(10, 10);
    // The folder does not exist, so writing fails, and the failure is reported through the return
    // value.
    QVERIFY(!c.painter->saveImage("/nonexistent-folder/x.png"));
}

void TstSgPainter::buffers()
{
    SgCanvas c(20, 10);
    // The first two arguments are the layer's levels, not a size: the image takes the painter's 20
    // x 10 when the buffer begins.
    SgLayerBuffer layer(10, 20, true);
    c.painter->beginBuffer(&layer);
    QCOMPARE(layer.image()->size(), QSize(20, 10));
    // A transparent buffer starts with alpha 0 throughout, so untouched parts let the screen show
    // through.
    QCOMPARE(layer.image()->pixel(0, 0), 0u);
    // QImage keeps its resolution as whole dots per metre, 96 / 0.0254 or about 3780, so the way
    // back to 96 needs rounding.
    QCOMPARE(qRound(layer.image()->dotsPerMeterX() * 0.0254), 96);
    SgBrush brush(SgColor::red);
    c.painter->setBrush(&brush);
    c.painter->fillRect(0, 4, 0, 4);
    c.painter->endBuffer();
    // Row 7 is device y 2, inside the fill. It stays white until drawBuffer, as the fill went to
    // the layer alone.
    QCOMPARE(c.at(2, 7), qRgb(255, 255, 255));
    c.painter->drawBuffer(&layer);
    QCOMPARE(c.at(2, 7), qRgb(255, 0, 0));
    QCOMPARE(c.at(10, 2), qRgb(255, 255, 255));
    SgPainterBuffer opaque(false);
    opaque.prepare(3, 3);
    // An opaque buffer is prepared white, not transparent, and needs no painter for it.
    QCOMPARE(opaque.image()->pixel(1, 1), qRgb(255, 255, 255));
}

void TstSgPainter::opaqueBufferDrawsAsBlended_data()
{
    // Source-over with alpha 255 replaces what lies below, so copying a layer gives the same
    // result only while its pixels all keep that alpha. The opaque rows try fills and exclusive-or
    // lines, which might disturb it.
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("xorLine");
    QTest::addColumn<bool>("clipped");
    QTest::newRow("translucent fill") << false << 90 << false << false;
    QTest::newRow("opaque fill") << false << 255 << false << false;
    // A diagonal through Qt's raster operation, an axis-parallel one written by the painter.
    QTest::newRow("xor lines") << false << 255 << true << false;
    QTest::newRow("under an area's clip") << false << 255 << false << true;
    QTest::newRow("transparent layer") << true << 90 << false << false;
    QTest::newRow("transparent layer under a clip") << true << 90 << false << true;
}

// A layer lands on the screen as Qt's source-over of it puts it there, whatever was drawn on the
// screen before and in the layer: an opaque one copied, a transparent one blended.
void TstSgPainter::opaqueBufferDrawsAsBlended()
{
    QFETCH(bool, transparent);
    QFETCH(int, alpha);
    QFETCH(bool, xorLine);
    QFETCH(bool, clipped);
    SgCanvas c(40, 30);
    SgBrush under(SgColor(20, 120, 220));
    under.setAlpha(128);
    c.painter->setBrush(&under);
    // Colours rows 9 to 29 and leaves the rows above white, so the layer meets two different
    // grounds.
    c.painter->fillRect(0, 39, 0, 20);
    SgLayerBuffer layer(0, 5, transparent);
    c.painter->beginBuffer(&layer);
    SgBrush brush(SgColor(200, 30, 60));
    brush.setAlpha(alpha);
    c.painter->setBrush(&brush);
    c.painter->fillRect(5, 30, 5, 25);
    if (xorLine) {
        SgPen pen(SgColor(200, 100, 7), LS_CONTINUOUS, 3, PIXELS);
        c.painter->setPen(&pen);
        c.painter->setXorMode(true);
        c.painter->drawWorldLine(0, 0, 39, 29);
        c.painter->drawWorldLine(2, 10, 37, 10);
        c.painter->setXorMode(false);
    }
    c.painter->endBuffer();
    SgTransformation area;
    area.setDeviceRect(10, 19, 10, 19);
    area.setWorldWindow(0, 1, 0, 1);
    if (clipped)
        c.painter->pushTransformation(&area);
    // Taken after the layer is complete and the clip is set, but before drawBuffer, so the
    // reference starts from the same screen content.
    QImage expected = c.image();
    {
        // The inner block ends this QPainter before the image is compared.
        QPainter blend(&expected);
        // Takes the clip from the painter itself, so that the comparison is about the layer's
        // pixels and not about how the area maps to a clip.
        if (clipped)
            blend.setClipRegion(c.painter->qPainter()->clipRegion());
        blend.drawImage(QPoint(0, 0), layer.constImage());
    }
    c.painter->drawBuffer(&layer);
    if (clipped)
        c.painter->popTransformation();
    QCOMPARE(c.image(), expected);
}

void TstSgPainter::layerBufferState()
{
    SgLayerBuffer layer(0, 5);
    SgLayerBuffer::State state;
    state.deviceWidth = 100;
    // A layer that has not been drawn is not current for any state, so it is drawn at least once.
    QVERIFY(!layer.isCurrent(state));
    // Stores the state the layer was drawn with. Later states are compared with it, and one
    // differing field, such as originFromTop below, is enough to need a new drawing.
    layer.setDrawn(state);
    QVERIFY(layer.isCurrent(state));
    SgLayerBuffer::State moved = state;
    moved.originFromTop = true;
    QVERIFY(!layer.isCurrent(moved));
    layer.setLevels(0, 6);
    // Other levels mean other content, so the layer counts as not drawn, whatever state it had.
    // The upper level belongs to the range.
    QVERIFY(!layer.drawn());
    QVERIFY(layer.containsLevel(6));
}

void TstSgPainter::flushOutsideAndInsidePaint()
{
    SgFlushWidget widget;
    widget.resize(30, 20);
    SgPainter painter(&widget);
    widget.painter = &painter;
    painter.setResolution(96, 96);
    widget.show();
    // The counts below depend on paint events, which an unexposed widget may not get.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    painter.begin();
    SgPen pen(SgColor::red, LS_CONTINUOUS, 0, PIXELS);
    painter.setPen(&pen);
    painter.drawLine(0, 0, 29, 19);
    const int paintsBefore = widget.paints;
    // Releasing the hold is what triggers the flush: when the count returns to 0, drawing that is
    // still pending goes to the widget.
    painter.holdFlush(true);
    QCOMPARE(painter.holdCount(), 1);
    painter.holdFlush(false);
    // Outside the paint event the painter asks for a repaint; the paint event copies the image.
    QVERIFY(widget.paints > paintsBefore);
    QVERIFY(!painter.dirty());
    QVERIFY(!painter.repaintPending());
    // grab sends a paint event of its own. The conversion gives pixels an alpha of 255, so they
    // can be compared with qRgb.
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(0, 19), qRgb(255, 0, 0));
    // Nothing drawn since: no repaint asked; an expose still shows the picture.
    const int paintsAfter = widget.paints;
    // The painter is not dirty, so this flush must do nothing. The count was read after the grab,
    // which adds a paint event itself.
    painter.flush();
    QCOMPARE(widget.paints, paintsAfter);
    // The paint event copies the image even though the painter is clean. Otherwise an exposed
    // window would stay empty.
    widget.repaint();
    const QImage again = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(again.pixel(0, 19), qRgb(255, 0, 0));
}

void TstSgPainter::clipToDevice()
{
    SgCanvas c(40, 40);
    SgTransformation area;
    area.setDeviceRect(10, 19, 10, 19);
    area.setWorldWindow(0, 1, 0, 1);
    c.painter->pushTransformation(&area);
    SgBrush brush(SgColor::red);
    c.painter->setBrush(&brush);
    // One world unit is 9 pixels here, so -5 to 5 runs from pixel -35 to 55, past the whole image.
    // What bounds the ink is the clip: columns 10 to 19 and rows 39 - 19 = 20 to 29.
    c.painter->fillRect(-5, 5, -5, 5);
    c.painter->popTransformation();
    QCOMPARE(sgInkBox(c.image()), QRect(10, 20, 10, 10));
    // Popping the last pushed area leaves the outer one's clip (none here).
    c.painter->fillRect(0, 1, 0, 1);
    QCOMPARE(c.at(0, 39), qRgb(255, 0, 0));
}

void TstSgPainter::clipGivenBackAfter_data()
{
    QTest::addColumn<QString>("between");
    QTest::newRow("a text's clip pushed and popped") << "text";
    QTest::newRow("an unclipped area pushed and popped") << "unclipped";
    QTest::newRow("columns left out and taken back") << "columns";
    QTest::newRow("a new target") << "target";
}

// After each of these the area's clip holds again, on the target drawn on.
void TstSgPainter::clipGivenBackAfter()
{
    QFETCH(QString, between);
    SgCanvas c(40, 40);
    SgTransformation area, unclipped;
    area.setDeviceRect(10, 19, 10, 19);
    area.setWorldWindow(0, 1, 0, 1);
    unclipped.setDeviceRect(0, 39, 0, 39);
    unclipped.setWorldWindow(0, 1, 0, 1);
    unclipped.setClip(false);
    SgClipRecord text;
    // Clip records hold device pixels with both bounds inside: 12 to 14 is three columns, and y 12
    // to 14 is rows 25 to 27.
    text.x1 = 12;
    text.x2 = 14;
    text.y1 = 12;
    text.y2 = 14;
    QImage other(40, 40, QImage::Format_ARGB32_Premultiplied);
    other.fill(Qt::white);
    c.painter->pushTransformation(&area);
    if (between == "text") {
        c.painter->pushClip(&text);
        SgBrush blue(SgColor::blue);
        c.painter->setBrush(&blue);
        c.painter->fillRect(-5, 5, -5, 5);
        QCOMPARE(sgInkBox(c.image()), QRect(12, 25, 3, 3));
        c.painter->popClip();
    } else if (between == "unclipped") {
        c.painter->pushTransformation(&unclipped);
        c.painter->popTransformation();
    } else if (between == "columns") {
        // Leaves out columns 12 to 14, then clears the list. The area's clip must come back whole,
        // without the gap.
        c.painter->setClipExclusions({{12, 14}});
        c.painter->setClipExclusions({});
    } else {
        // Drawing moves to another image while the area stays pushed. A new target begins without
        // a clip, so the painter has to set the area's clip there again.
        c.painter->beginOnDevice(&other);
    }
    SgBrush brush(SgColor::red);
    c.painter->setBrush(&brush);
    c.painter->fillRect(-5, 5, -5, 5);
    // The area is popped before begin returns to the screen image, so no clip of this test is
    // carried over.
    c.painter->popTransformation();
    if (between == "target")
        c.painter->begin();
    QCOMPARE(sgInkBox(between == "target" ? other : c.image()), QRect(10, 20, 10, 10));
    // The bounding box would not reveal a gap inside it. 10 x 10 = 100 red pixels show that the
    // blue square was painted over and no column is still left out.
    QCOMPARE(sgCountColor(between == "target" ? other : c.image(), qRgb(255, 0, 0)), 100);
}

void TstSgPainter::queryKeepsTheClip_data()
{
    QTest::addColumn<bool>("inArea");
    QTest::addColumn<bool>("clipInside");
    QTest::addColumn<QRect>("ink");
    QTest::newRow("in an area") << true << false << QRect(10, 20, 10, 10);
    QTest::newRow("in an area, an area pushed inside") << true << true << QRect(10, 20, 10, 10);
    QTest::newRow("unclipped") << false << false << QRect(0, 0, 40, 40);
    QTest::newRow("unclipped, an area pushed inside") << false << true << QRect(0, 0, 40, 40);
}

// A query's push and pop (a hit test's) map through its transformation and leave the clip that
// was set before it, also when an area was pushed and popped inside the query.
void TstSgPainter::queryKeepsTheClip()
{
    QFETCH(bool, inArea);
    QFETCH(bool, clipInside);
    QFETCH(QRect, ink);
    SgCanvas c(40, 40);
    SgTransformation area, query, inside;
    area.setDeviceRect(10, 19, 10, 19);
    area.setWorldWindow(0, 1, 0, 1);
    // Covers a corner of 4 x 4 pixels. If the query's push set its clip, or its pop left it
    // behind, the ink would shrink to that corner.
    query.setDeviceRect(0, 3, 0, 3);
    query.setWorldWindow(0, 100, 0, 100);
    inside.setDeviceRect(30, 33, 30, 33);
    inside.setWorldWindow(0, 1, 0, 1);
    if (inArea)
        c.painter->pushTransformation(&area);
    c.painter->pushQueryTransformation(&query);
    QCOMPARE(c.painter->transformation(), &query);
    double x = 0, y = 0;
    // Pixel 3 is the last of the query's rectangle and so maps to the window's end, 100. The
    // query's mapping is in force although its clip is not.
    c.painter->fromPixels(3, 3, &x, &y);
    QCOMPARE(x, 100.0);
    QCOMPARE(y, 100.0);
    if (clipInside) {
        // An area pushed inside the query does set its clip. Its pop has to return to the clip in
        // force before the query, not to the query's own rectangle.
        c.painter->pushTransformation(&inside);
        c.painter->popTransformation();
    }
    c.painter->popQueryTransformation();
    SgBrush brush(SgColor::red);
    c.painter->setBrush(&brush);
    if (inArea) {
        QCOMPARE(c.painter->transformation(), &area);
        c.painter->fillRect(-5, 5, -5, 5);
    } else {
        QCOMPARE(c.painter->transformation(), &c.world);
        // Here the units are device pixels, so -5 to 45 covers the 40 x 40 image with room to
        // spare.
        c.painter->fillRect(-5, 45, -5, 45);
    }
    QCOMPARE(sgInkBox(c.image()), ink);
}

void TstSgPainter::queryPopGivesTheMappingBack_data()
{
    // 0 nothing pushed, 1 an area, 2 an area and a query, 3 the query itself, changed since
    QTest::addColumn<int>("below");
    QTest::addColumn<bool>("changeBelow");
    QTest::addColumn<int>("queryKind"); // 0 linear, 1 log x, 2 a zero-width x window, 3 log y, 4 a zero-height y window
    // The world position of pixel (2, 1). Two thirds of 0 to 300 is 200 and one third is 100; on a
    // log axis from 1 to 1000 these are 10 to the power 2 and 1, so 100 and 10. A window without
    // extent gives its single value, with no division by zero.
    QTest::addColumn<QPointF>("queried");
    QTest::newRow("nothing below") << 0 << false << 0 << QPointF(200, 100);
    QTest::newRow("nothing below, log x") << 0 << false << 1 << QPointF(100, 100);
    QTest::newRow("nothing below, zero-width x window") << 0 << false << 2 << QPointF(5, 100);
    QTest::newRow("nothing below, log y") << 0 << false << 3 << QPointF(200, 10);
    QTest::newRow("nothing below, zero-height y window") << 0 << false << 4 << QPointF(200, 7);
    QTest::newRow("an area") << 1 << false << 0 << QPointF(200, 100);
    QTest::newRow("an area changed during the query") << 1 << true << 0 << QPointF(200, 100);
    QTest::newRow("an area, log x") << 1 << false << 1 << QPointF(100, 100);
    QTest::newRow("a query") << 2 << false << 0 << QPointF(200, 100);
    QTest::newRow("a query changed during the query") << 2 << true << 2 << QPointF(5, 100);
    QTest::newRow("the same query, changed since") << 3 << false << 0 << QPointF(200, 100);
}

// A query's pop (a hit test's, per mouse event) gives the painter back the mapping it had, or
// the one below as it stands when that changed meanwhile; with nothing below, none (device units).
void TstSgPainter::queryPopGivesTheMappingBack()
{
    QFETCH(int, below);
    QFETCH(bool, changeBelow);
    QFETCH(int, queryKind);
    QFETCH(QPointF, queried);
    SgCanvas c(40, 40);
    // Takes off the canvas's own transformation, so that below = 0 means an empty stack.
    c.painter->popTransformation();
    SgTransformation area, outer, query;
    area.setDeviceRect(10, 19, 10, 19);
    area.setWorldWindow(0, 9, 0, 9);
    outer.setDeviceRect(0, 39, 0, 39);
    outer.setWorldWindow(0, 390, 0, 78);
    query.setDeviceRect(0, 3, 0, 3);
    if (queryKind == 1)
        query.setWorldWindow(1, 1000, 0, 300, true, false);
    else if (queryKind == 2)
        query.setWorldWindow(5, 5, 0, 300);
    else if (queryKind == 3)
        query.setWorldWindow(0, 300, 1, 1000, false, true);
    else if (queryKind == 4)
        query.setWorldWindow(0, 300, 7, 7);
    else
        query.setWorldWindow(0, 300, 0, 300);
    SgTransformation *under = nullptr;
    if (below >= 1) {
        c.painter->pushTransformation(&area);
        under = &area;
    }
    if (below == 2) {
        c.painter->pushQueryTransformation(&outer);
        under = &outer;
    }
    if (below == 3) {
        // Pushed with another window, then given the row's: the push again must take it.
        const SgTransformation wanted = query;
        // The push sees 10 units a pixel, and the assignment afterwards makes it 100. The address
        // stays the same, so a painter that compared addresses alone would keep the old factors.
        query.setWorldWindow(0, 30, 0, 30);
        c.painter->pushQueryTransformation(&query);
        query = wanted;
        under = &query;
    }
    // Reads pixels with whatever mapping is in force at the moment of the call, so the same lambda
    // serves before, during and after the query.
    const auto world = [&](int px, int py) {
        double x = 0, y = 0;
        c.painter->fromPixels(px, py, &x, &y);
        return QPointF(x, y);
    };
    const QPointF before = world(7, 9);
    c.painter->pushQueryTransformation(&query);
    QCOMPARE(c.painter->transformation(), &query);
    const QPointF inQuery = world(2, 1);
    QVERIFY2(qFuzzyCompare(inQuery.x(), queried.x()) && qFuzzyCompare(inQuery.y(), queried.y()),
             qPrintable(QStringLiteral("%1, %2").arg(inQuery.x()).arg(inQuery.y())));
    // One coordinate asked alone gives the same, either way it is asked.
    double alone = 0;
    // Either output may be null when only the other coordinate is wanted.
    c.painter->fromPixels(2, 1, &alone, nullptr);
    QCOMPARE(alone, inQuery.x());
    c.painter->fromPixels(2, 1, nullptr, &alone);
    QCOMPARE(alone, inQuery.y());
    QCOMPARE(c.painter->fromPixelX(2), inQuery.x());
    QCOMPARE(c.painter->fromPixelY(1), inQuery.y());
    // Changes the transformation underneath while the query covers it. The pop must then work from
    // the object as it now stands, not from factors put aside at the push.
    if (changeBelow)
        under->setWorldWindow(0, 18, 0, 18);
    c.painter->popQueryTransformation();
    // With nothing below, the painter must return to a null transformation.
    QCOMPARE(c.painter->transformation(), under);
    QPointF expected = before;
    // The pixel is (7, 9). The area now has 18 / 9 = 2 units a pixel from pixel 10, giving -6 and
    // -2. The outer query has 18 / 39 a pixel from 0, giving 126 / 39 and 162 / 39.
    if (changeBelow)
        expected = below == 1 ? QPointF(-6, -2) : QPointF(3.2307692307692308, 4.1538461538461542);
    // The query's window of 0 to 300 over 3 pixels makes 100 units a pixel, so 700 and 900. The
    // value read before the second push is not used here.
    if (below == 3)
        expected = QPointF(700, 900);
    const QPointF after = world(7, 9);
    QVERIFY2(qFuzzyCompare(after.x() + 1, expected.x() + 1) && qFuzzyCompare(after.y() + 1, expected.y() + 1),
             qPrintable(QStringLiteral("%1, %2").arg(after.x()).arg(after.y())));
    if (below == 0)
        QCOMPARE(after, QPointF(7, 9));
}

void TstSgPainter::widgetPositionsAsDevicePoints()
{
    QWidget widget;
    widget.resize(200, 300);
    SgPainter painter(&widget);
    painter.begin();
    int x = -1, y = -1;
    // A press at widget row 0 is the top device row, y upwards.
    painter.deviceFromWidget(QPointF(10.7, 0.2), &x, &y);
    // The fraction is dropped, so 10.7 falls in pixel column 10. The row is turned round within
    // the height of 300: 299 - 0 = 299.
    QCOMPARE(x, 10);
    QCOMPARE(y, 299);
    painter.deviceFromWidget(QPointF(0, 299), &x, &y);
    QCOMPARE(y, 0);
    int w = 0, h = 0;
    painter.deviceSize(&w, &h);
    // The device size counts physical pixels, so it follows the screen's pixel ratio, and the
    // screen image must have the same size.
    QCOMPARE(QSize(w, h), QSize(200, 300) * widget.devicePixelRatio());
    QCOMPARE(painter.screenImage()->size(), QSize(w, h));
}

// Creates the application object, which must exist before any QWidget. The moc output is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TstSgPainter)
#include "tst_sgPainter.moc"
