// Line series and polygons: pieces at invalid samples, fills, steps, marks, hit tests, the
// visible range of sorted sources and the per-column reduction.
#include "sgBrush.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPalette.h"
#include "sgPen.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgStyle.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// Tests that work out for themselves which samples are gaps compare against this with ==. That
// works because -999.25 has an exact binary form, so no rounding can make a stored copy differ.
const double kInvalid = -999.25;

// The new object belongs to the caller: blockValuesAsValues() keeps it in a unique_ptr, other
// tests pass it straight to a series. The length is taken from x alone, so y must hold at least as
// many values.
SgVectorDataSrc *tstSource(const std::vector<double> &x, const std::vector<double> &y, bool sorted = true)
{
    return new SgVectorDataSrc("src", int(x.size()), x.data(), "", y.data(), "", true, kInvalid, sorted);
}

// A white painter image of w x h pixels with one transformation pushed.
struct TstCanvas
{
    // Declared before the painter so that it outlives it: members are destroyed in reverse order,
    // and the painter was given this widget's address.
    QWidget widget;
    std::unique_ptr<SgPainter> painter;
    // The painter gets the address of this member, so a test can change the world window after
    // construction through t, as polygonRunSamePixels() does.
    SgTransformation t;

    TstCanvas(int w, int h, double x1, double x2, double y1, double y2)
    {
        widget.resize(w, h);
        painter = std::make_unique<SgPainter>(&widget);
        // A fixed resolution keeps sizes given in millimetres the same on every machine. At 96
        // dots per inch the 3 mm marks of paletteColoursMarks() come to about 11 pixels.
        painter->setResolution(96, 96);
        painter->begin();
        // The device range names the last pixel, not the size: 101 pixels over a world range of 0
        // to 100 gives exactly one pixel per unit, which the hit tests rely on for their pixel
        // numbers.
        t.setDeviceRect(0, w - 1, 0, h - 1);
        // The window may be turned over. With y1 = 10 and y2 = 0 the values grow downwards, which
        // is how the depth tracks are set up.
        t.setWorldWindow(x1, x2, y1, y2);
        painter->pushTransformation(&t);
    }
    // The pixel under a world point.
    QColor at(double x, double y) const
    {
        // toPixels() counts rows upwards while image rows run downwards, hence the subtraction
        // from deviceTop(). The point must lie inside the window: for a pixel off the image Qt
        // returns an invalid colour, which is not white either, and inked() would answer true.
        int dx = 0, dy = 0;
        painter->toPixels(x, y, &dx, &dy);
        return painter->screenImage()->pixelColor(dx, painter->deviceTop() - dy);
    }
    // Any shade other than pure white counts, so the pale rim of an antialiased stroke is ink too.
    bool inked(double x, double y) const { return at(x, y) != QColor(Qt::white); }
};

// Gives even samples a red brush.
class TstEvenRedPalette : public SgPalette
{
public:
    std::string name() const override { return "evenRed"; }
    // Returning false leaves the brush as the mark style set it. With samples 0 to 3, samples 0
    // and 2 turn red while 1 and 3 keep the style's own colour.
    bool prepareBrush(int item, SgBrush *brush, bool) override
    {
        if (item % 2)
            return false;
        brush->setFgColor(SgColor::red);
        return true;
    }
};

// Gives up as a stopped script does when asked for sample stopAt (none when below 0): that
// sample is invalid and the source is exhausted from then on. Counts the samples it was asked for.
class TstStoppingSource : public SgVectorDataSrc
{
public:
    // The base is told that the samples are not sorted, so a series cannot narrow them to the
    // window by halving and has to walk them from one end.
    TstStoppingSource(const std::vector<double> &x, const std::vector<double> &y, int stopAt)
        : SgVectorDataSrc("stopping", int(x.size()), x.data(), "", y.data(), "", true, kInvalid, false),
          m_stopAt(stopAt)
    {
    }
    // Counted before the stop is checked, so the stopping sample is included: a walk from 0 with
    // stopAt 4 leaves asked at 5. x and y stay unwritten for that sample, and callers must not
    // read them.
    bool values(int i, double *x, double *y) const override
    {
        ++asked;
        if (m_stopAt >= 0 && i == m_stopAt) {
            // The return value alone would look like an ordinary invalid sample, a gap to be
            // passed over. The exhausted flag is what tells a reader to end its walk.
            setExhausted();
            return false;
        }
        return SgVectorDataSrc::values(i, x, y);
    }
    // Mutable because values() is const and still has to count its calls.
    mutable int asked = 0;

private:
    int m_stopAt;
};

// Hands the series its arrays to read in place, as a source over stored arrays does.
class TstPlainSource : public SgVectorDataSrc
{
public:
    // The base is built from the parameters because the members m_x and m_y do not exist yet at
    // that point. The members are copies, so the pointers that plainArrays() gives out stay good
    // for as long as the source lives, even when the caller passed temporaries.
    TstPlainSource(const std::vector<double> &x, const std::vector<double> &y)
        : SgVectorDataSrc("plain", int(x.size()), x.data(), "", y.data(), "", true, kInvalid, true), m_x(x), m_y(y)
    {
    }
    // A reader of the raw arrays goes past values() and its check for invalid samples. The invalid
    // marker therefore has to travel with the arrays, or -999.25 would be drawn as a value.
    bool plainArrays(PlainArrays *arrays) const override
    {
        arrays->x = m_x.data();
        arrays->y = m_y.data();
        arrays->rows = int(m_x.size());
        arrays->hasNa = true;
        arrays->na = kInvalid;
        return true;
    }

private:
    std::vector<double> m_x, m_y;
};

// A paint device that keeps the point list of every polyline drawn on it, as Qt hands it over.
class TstPolylineEngine : public QPaintEngine
{
public:
    // With all features claimed, QPainter has nothing to emulate and passes polylines on as they
    // are instead of breaking them into other calls.
    TstPolylineEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // The points belong to Qt and are good for the length of this call, so they are copied. Filled
    // shapes arrive through the same function with another mode and are left out.
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            polylines.emplace_back(points, points + count);
    }
    // Polylines with floating point coordinates are dropped. A series that drew through this
    // overload would leave the list empty, and reducedPointLists() would fail at the comparison of
    // the piece counts.
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }
    // Kept in drawing order, one entry per call, because reducedPointLists() matches pieces by
    // position.
    std::vector<std::vector<QPoint>> polylines;
};

class TstPolylineDevice : public QPaintDevice
{
public:
    TstPolylineDevice(int w, int h) : m_w(w), m_h(h) {}
    // QPaintDevice declares this const but returns a pointer that can be written through, which is
    // why the engine is mutable.
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable TstPolylineEngine engine;

protected:
    // Qt asks a device for its size and resolution through these numbers. The 96 matches the
    // setResolution(96, 96) of the painter that draws on it.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_w;
        case PdmHeight:
            return m_h;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this metric by the same scale to get the pixel ratio, so returning the
            // scale itself means a ratio of 1.0, in agreement with the case above.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int m_w, m_h;
};

} // namespace

// Qt Test runs each private slot as a test, and once per row where a slot of the same name ending
// in _data exists. The names in QFETCH must match the columns added there. Most drawing tests
// either probe single pixels of a TstCanvas or draw the same content in two ways on two canvases
// and compare the images.
class TstSgLineSeries : public QObject
{
    Q_OBJECT
private slots:
    void identity();
    void piecesAtInvalidSamples_data();
    void piecesAtInvalidSamples();
    void fills_data();
    void fills();
    void stepsMoveAlongDeviceXFirst();
    void verticalSeriesSwapsCoordinates();
    void splineTypeInstallsAndRemovesInterpolator();
    void writeChangesOrder();
    void paletteColoursMarks();
    void visibleSamples_data();
    void visibleSamples();
    void reductionDrawsSamePixels();
    void reducedPointLists_data();
    void reducedPointLists();
    void blockValuesAsValues_data();
    void blockValuesAsValues();
    void blocksDrawAsPieces_data();
    void blocksDrawAsPieces();
    void stepPlotHitsMarksOnly();
    void sortedAndUnsortedHitsAgree_data();
    void sortedAndUnsortedHitsAgree();
    void hitAcrossInvalidSample_data();
    void hitAcrossInvalidSample();
    void sortedHitsInPlaceAndThroughValues_data();
    void sortedHitsInPlaceAndThroughValues();
    void sortedHitUnevenSamples_data();
    void sortedHitUnevenSamples();
    void polygonSourceEditing();
    void polygonEvenOdd_data();
    void polygonEvenOdd();
    void polygonDrawsEvenOdd();
    void polygonRings();
    void polygonRingEdits();
    void polygonFillAndOutlineAsTwoCalls_data();
    void polygonFillAndOutlineAsTwoCalls();
    void polygonRunSamePixels_data();
    void polygonRunSamePixels();
    void polygonClosingEdge_data();
    void polygonClosingEdge();
    void comparisonsBeyondTolerance();
};

// Checks the class chain as the objects report it themselves, by name, and the state of a polygon
// on which nothing has been set.
void TstSgLineSeries::identity()
{
    SgLineSeries line("l", tstSource({0, 1}, {0, 1}), true);
    SgPolygon polygon("p", new SgPolygonDataSrc("v", {0, 1, 1}, "", {0, 0, 1}, ""), true, false);
    QCOMPARE(std::string(line.className()), std::string("SgLineSeries"));
    QVERIFY(line.inherits("SgSeries") && line.inherits("SgObject") && !line.inherits("SgPolygon"));
    // Class names are compared with case, so the lower-case spelling must not match.
    QVERIFY(!line.inherits("sglineseries"));
    QVERIFY(polygon.inherits("SgPolygon") && polygon.inherits("SgLineSeries") && polygon.inherits("SgObject"));
    QCOMPARE(std::string(polygon.rawData()->className()), std::string("SgPolygonDataSrc"));
    // The polygon's own defaults: 2-pixel outline, solid blue fill, square marks of 2 pixels.
    QCOMPARE(polygon.style()->pen()->width(), 2.0);
    QCOMPARE(polygon.style()->pen()->widthUnit(), int(PIXELS));
    QCOMPARE(polygon.style()->brush()->fillStyle(), int(FS_SOLID));
    QCOMPARE(polygon.markerStyle()->type(), int(MS_SQUARE));
    // The values a polygon starts with must not count as changes made by the user.
    QVERIFY(!polygon.style()->hasChanges());
}

void TstSgLineSeries::piecesAtInvalidSamples_data()
{
    QTest::addColumn<bool>("interpolation");
    QTest::newRow("bridged") << true;
    QTest::newRow("broken") << false;
}

// Samples 0 and 1 form one piece, 3 and 4 another, with the invalid sample 2 between them. The two
// probes at 0.5 and 3.5 show that both pieces are drawn in either mode, so that the third probe
// depends on the bridge alone.
void TstSgLineSeries::piecesAtInvalidSamples()
{
    QFETCH(bool, interpolation);
    // About 20 pixels per x unit (99 / 5), so the gap between samples 1 and 3 is some 40 pixels
    // wide and the ends of the two pieces stay well clear of the probe at x = 2.
    TstCanvas c(100, 100, -0.5, 4.5, 0, 6);
    SgLineSeries s("s", tstSource({0, 1, 2, 3, 4}, {1, 2, kInvalid, 4, 5}), true);
    s.setDirection(0);
    s.setInterpolationMode(interpolation);
    // Three pixels of width make the probes hit the stroke even when a world point and the line
    // round to neighbouring pixels.
    s.style()->pen()->setWidth(3, PIXELS);
    s.draw(c.painter.get());
    QVERIFY(c.inked(0.5, 1.5));
    QVERIFY(c.inked(3.5, 4.5));
    // The gap column: the bridge from (1, 2) to (3, 4) crosses it at 3.
    QCOMPARE(c.inked(2, 3), interpolation);
}

void TstSgLineSeries::fills_data()
{
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("value");
    QTest::addColumn<QVector<double>>("filled");   // world y values that must be filled at x = 1
    QTest::addColumn<QVector<double>>("unfilled"); // and those that must not
    // A constant line at y = 20 in a window 0..30.
    QTest::newRow("no fill style") << int(FS_NOFILL) << 1 << 0.0 << QVector<double>{} << QVector<double>{5, 15, 25};
    QTest::newRow("to the bottom") << int(FS_SOLID) << 1 << 0.0 << QVector<double>{2, 15} << QVector<double>{25};
    QTest::newRow("to the top") << int(FS_SOLID) << 2 << 0.0 << QVector<double>{25, 28} << QVector<double>{5, 15};
    // The probes keep off the line: at 3.3 pixels per unit (99 / 30) the value 18 lies about 6
    // pixels under the line at 20, beyond the reach of the 3-pixel pen.
    QTest::newRow("to a value") << int(FS_SOLID) << 3 << 10.0 << QVector<double>{12, 18} << QVector<double>{5, 25};
}

void TstSgLineSeries::fills()
{
    QFETCH(int, fillStyle);
    QFETCH(int, mode);
    QFETCH(double, value);
    QFETCH(QVector<double>, filled);
    QFETCH(QVector<double>, unfilled);
    TstCanvas c(100, 100, 0, 2, 0, 30);
    SgLineSeries s("s", tstSource({0, 2}, {20, 20}), true);
    s.setDirection(0);
    s.style()->brush()->setFillStyle(fillStyle);
    s.style()->brush()->setFgColor(SgColor::red);
    s.style()->pen()->setWidth(3, PIXELS);
    // Clears what the brush and pen settings above have recorded, so that the text written at the
    // end depends on setFillAxe() alone.
    s.clearChanges();
    s.setFillAxe(mode, value);
    // The red fill and the white background both have a red component of 255, so a low one at y =
    // 20 can come only from the dark pen.
    s.draw(c.painter.get());
    // The line is drawn whatever the fill.
    QVERIFY(c.at(1, 20).red() < 100);
    for (double y : filled)
        QCOMPARE(c.at(1, y), QColor(Qt::red));
    for (double y : unfilled)
        QCOMPARE(c.at(1, y), QColor(Qt::white));
    std::ostringstream out;
    s.writeChanges(out);
    // Mode 1 with value 0 is what a series starts with, so setting it again must write nothing.
    // The row "to the top" instead has to yield s:setFillAxe(2, 0).
    const bool changed = mode != 1 || value != 0;
    QCOMPARE(out.str().find(QString("s:setFillAxe(%1, %2)\n").arg(mode).arg(value).toStdString()) != std::string::npos,
             changed);
}

// From (0, 0) to (1, 1) the step goes along y = 0 to x = 1 and then up. Probing the middle of both
// legs, and of the two legs it would have taken the other way round, settles the order.
void TstSgLineSeries::stepsMoveAlongDeviceXFirst()
{
    // The margin of 0.1 on each side keeps both legs off the border of the image, where half of
    // the stroke would be cut away.
    TstCanvas c(100, 100, -0.1, 1.1, -0.1, 1.1);
    SgLineSeries s("s", tstSource({0, 1}, {0, 1}), true);
    s.setDirection(0);
    s.setType(SgLineSeries::STEPS_PLOT);
    s.style()->pen()->setWidth(3, PIXELS);
    s.draw(c.painter.get());
    QVERIFY(c.inked(0.5, 0));
    QVERIFY(c.inked(1, 0.5));
    QVERIFY(!c.inked(0, 0.5));
    QVERIFY(!c.inked(0.5, 1));
}

// With direction 1 the source's x runs along the device's vertical axis and its y along the
// horizontal one. The default fill mode then turns with it: what is the bottom for a horizontal
// series becomes the left edge.
void TstSgLineSeries::verticalSeriesSwapsCoordinates()
{
    // Depth 0..10 downwards, value 0..100: a value of 20 at every depth is a vertical line at x = 20.
    TstCanvas c(100, 100, 0, 100, 10, 0);
    SgLineSeries s("s", tstSource({0, 5, 10}, {20, 20, 20}), true);
    s.setDirection(1);
    s.style()->pen()->setWidth(3, PIXELS);
    s.style()->brush()->setFillStyle(FS_SOLID);
    s.style()->brush()->setFgColor(SgColor::red);
    s.draw(c.painter.get());
    QVERIFY(c.at(20, 5).red() < 100);
    // Filled to the left edge (world x1).
    QCOMPARE(c.at(10, 5), QColor(Qt::red));
    QCOMPARE(c.at(40, 5), QColor(Qt::white));
}

// data() is what gets drawn and rawData() what was handed in. The two are the same object until
// the spline type puts an interpolating source between them, and again after the type is set back.
void TstSgLineSeries::splineTypeInstallsAndRemovesInterpolator()
{
    SgLineSeries s("s", tstSource({0, 1, 2}, {0, 1, 0}), true);
    s.clearChanges();
    s.setType(SgLineSeries::LINE_PLOT);
    // Setting the type the series already has is no change and must leave no bit behind.
    QCOMPARE(s.changeBits(), 0);
    s.setType(SgLineSeries::SPLINE_PLOT);
    QVERIFY(s.hasInterpolator());
    QCOMPARE(s.data()->name(), std::string("spline"));
    s.setType(SgLineSeries::LINE_PLOT);
    QVERIFY(!s.hasInterpolator());
    QCOMPARE(s.data(), s.rawData());
    // The bit records that the type was set, not that it differs from before: the series is back
    // at LINE_PLOT and the bit is still there.
    QVERIFY(s.changeBits() & SgLineSeries::CH_TYPE);
}

// The setters are called in a different order from the one expected in the text. The output order
// belongs to writeChanges() and must not follow the calls.
void TstSgLineSeries::writeChangesOrder()
{
    SgLineSeries s("s", tstSource({0, 1}, {0, 1}), true);
    s.clearChanges();
    s.setFillAxe(3, 10);
    s.setType(SgLineSeries::STEPS_PLOT);
    s.setInterpolationMode(false);
    // The palette has no line of its own in the expected text.
    s.setPalette(new TstEvenRedPalette, true);
    s.markerStyle()->setType(MS_CIRCLE);
    std::ostringstream out;
    s.writeChanges(out);
    QCOMPARE(out.str(), std::string("\ns:setInterpolationMode(nil)\ns:setType(1)\ns:setFillAxe(3, 10)\n"
                                    "s:markerStyle():setType(2)\n"));
    s.clearChanges();
    std::ostringstream none;
    // After clearChanges() the output is empty altogether, without the newline that otherwise
    // opens the block.
    s.writeChanges(none);
    QCOMPARE(none.str(), std::string());
}

// The marks stand about 20 pixels apart (99 / 5) and are about 11 wide, so the centre of one
// cannot show the colour of its neighbour.
void TstSgLineSeries::paletteColoursMarks()
{
    TstCanvas c(100, 100, -1, 4, -1, 1);
    SgLineSeries s("s", tstSource({0, 1, 2, 3}, {0, 0, 0, 0}), true);
    s.setDirection(0);
    // The samples lie on one flat line, which would run through the centre of every mark. Without
    // it the colour found there is the mark's own.
    s.style()->pen()->setLineStyle(LS_NOLINE);
    s.markerStyle()->setType(MS_SOLID_SQUARE);
    s.markerStyle()->setSize(3, MM);
    s.markerStyle()->brush()->setFgColor(SgColor::green);
    s.setPalette(new TstEvenRedPalette, true);
    s.draw(c.painter.get());
    QCOMPARE(c.at(0, 0), QColor(Qt::red));
    // Built from the components of SgColor::green, since Qt::green need not be the same shade.
    QCOMPARE(c.at(1, 0), QColor(SgColor::green.r(), SgColor::green.g(), SgColor::green.b()));
    QCOMPARE(c.at(2, 0), QColor(Qt::red));
}

void TstSgLineSeries::visibleSamples_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // x = 0, 1, ..., 999 (or 999 down to 0); one sample kept past each edge.
    QTest::newRow("middle") << false << true << 100.0 << 200.0 << 99 << 201;
    // The first sample inside the window is 101 and the last 199. One more on each side gives 100
    // and 200, so the line reaches both edges of the view.
    QTest::newRow("middle, fractional") << false << true << 100.5 << 199.5 << 100 << 200;
    // There is no sample before 0 to add, so the start is held at 0 while the far end still gets
    // its extra one, 11.
    QTest::newRow("start") << false << true << -50.0 << 10.0 << 0 << 11;
    QTest::newRow("end") << false << true << 990.0 << 2000.0 << 989 << 999;
    QTest::newRow("all") << false << true << -1.0 << 1000.0 << 0 << 999;
    // A window from 200 down to 100 is walked the other way: it starts with the extra sample 201
    // at the device's start and ends at 99, with a step of -1.
    QTest::newRow("mirrored window") << false << true << 200.0 << 100.0 << 201 << 99;
    QTest::newRow("descending source") << true << true << 100.0 << 200.0 << 899 << 901 - 1 + 1;
    // Without sorting, any sample might fall in the window, so the full range has to be kept.
    QTest::newRow("unsorted: everything") << false << false << 100.0 << 200.0 << 0 << 999;
}

void TstSgLineSeries::visibleSamples()
{
    QFETCH(bool, descending);
    QFETCH(bool, sorted);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, first);
    QFETCH(int, last);
    std::vector<double> x(1000), y(1000, 1);
    for (int i = 0; i < 1000; ++i)
        x[size_t(i)] = descending ? 999 - i : i;
    TstCanvas c(200, 100, from, to, 0, 2);
    SgLineSeries s("s", tstSource(x, y, sorted), true);
    s.setDirection(0);
    // No row expects these starting values, so an output that was left unwritten shows up as a
    // failure.
    int f = -1, l = -1, step = 0;
    QVERIFY(s.visibleSamples(c.painter.get(), s.rawData(), true, &f, &l, &step));
    // Here x is 999 - i, which puts x = 100 at index 899 and x = 200 at 799. One sample past each
    // edge gives 900 and 798, and since the device starts at x = 100 the indices are walked
    // downwards.
    if (descending) {
        // Indices 799..899 hold x 200..100; drawing starts at the device start (x = 100).
        QCOMPARE(f, 900);
        QCOMPARE(l, 798);
        QCOMPARE(step, -1);
        return;
    }
    QCOMPARE(f, first);
    QCOMPARE(l, last);
    QCOMPARE(step, first <= last ? 1 : -1);
}

// A reduced drawing is held against one in which the painter gets all samples. The result need not
// be identical pixel by pixel, so the two are compared by which pixels carry ink, with a small
// allowance.
void TstSgLineSeries::reductionDrawsSamePixels()
{
    // 100,000 noisy samples on a 300-row track: hundreds of samples per row.
    const int n = 100000;
    std::vector<double> depth(n), value(n);
    for (int i = 0; i < n; ++i) {
        depth[size_t(i)] = 1000 + i * 0.01;
        // The slow sine carries the curve across the track, the fast one spreads the samples
        // within every row, so that each row has a lowest and a highest value worth keeping. The
        // sum stays between 2 and 98 and thus inside the window of 0 to 100.
        value[size_t(i)] = 50 + 40 * std::sin(i * 0.0007) + 8 * std::sin(i * 1.3);
    }
    TstCanvas reduced(120, 300, 0, 100, 2000, 1000);
    SgLineSeries s("s", tstSource(depth, value), true);
    s.setDirection(1);
    s.draw(reduced.painter.get());
    // Every sample through the painter.
    TstCanvas full(120, 300, 0, 100, 2000, 1000);
    // The same style object as the series uses, so that pen width and colour cannot account for a
    // difference.
    full.painter->setStyle(s.style());
    full.painter->beginPolygon(SgPainter::Polyline);
    for (int i = 0; i < n; ++i)
        full.painter->addPoint(value[size_t(i)], depth[size_t(i)]);
    full.painter->endPolygon(true);
    const QImage a = *reduced.painter->screenImage(), b = *full.painter->screenImage();
    int differ = 0, inked = 0;
    for (int r = 0; r < a.height(); ++r)
        for (int col = 0; col < a.width(); ++col) {
            const QRgb pa = a.pixel(col, r), pb = b.pixel(col, r);
            // The same pixels are inked; overlapping strokes of the full path only darken some.
            differ += (pa == qRgb(255, 255, 255)) != (pb == qRgb(255, 255, 255));
            inked += pb != qRgb(255, 255, 255);
        }
    // Guards against two empty images, which would agree perfectly.
    QVERIFY(inked > 2000);
    // Fewer than one pixel in a hundred may differ: with 5000 inked pixels up to 49 pass and 50
    // fail.
    QVERIFY2(differ * 100 < inked, qPrintable(QString("%1 of %2 inked pixels differ").arg(differ).arg(inked)));
}

void TstSgLineSeries::reducedPointLists_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("logIndex");
    QTest::addColumn<bool>("logValue");
    QTest::addColumn<bool>("interpolation");
    QTest::addColumn<bool>("descending"); // the window turned so that the samples are walked from the last
    QTest::addColumn<bool>("inPlace");    // the source's arrays read in place, else through blocks
    // Every row has a twin that differs in inPlace alone. The expected points do not depend on
    // that column, so both ways of reading must give the same lists.
    QTest::newRow("vertical") << true << false << false << false << true << false;
    QTest::newRow("vertical, in place") << true << false << false << false << true << true;
    QTest::newRow("vertical, from the first") << true << false << false << false << false << false;
    QTest::newRow("vertical, from the first, in place") << true << false << false << false << false << true;
    QTest::newRow("vertical, log values") << true << false << true << false << true << false;
    QTest::newRow("vertical, log values, in place") << true << false << true << false << true << true;
    QTest::newRow("vertical, log index") << true << true << false << false << false << false;
    QTest::newRow("vertical, log index, in place") << true << true << false << false << false << true;
    QTest::newRow("vertical, both log, over the gaps") << true << true << true << true << true << false;
    QTest::newRow("vertical, both log, over the gaps, in place") << true << true << true << true << true << true;
    QTest::newRow("horizontal") << false << false << false << false << false << false;
    QTest::newRow("horizontal, in place") << false << false << false << false << false << true;
    QTest::newRow("horizontal, from the last") << false << false << false << false << true << false;
    QTest::newRow("horizontal, from the last, in place") << false << false << false << false << true << true;
    QTest::newRow("horizontal, log values, over the gaps") << false << false << true << true << false << false;
    QTest::newRow("horizontal, log values, over the gaps, in place") << false << false << true << true << false << true;
    QTest::newRow("horizontal, log index") << false << true << false << false << true << false;
    QTest::newRow("horizontal, log index, in place") << false << true << false << false << true << true;
}

// The polylines handed to Qt are, point for point, each sample turned into device pixels by the
// painter's own conversion and reduced per column of the index axis to its first, lowest,
// highest and last point in their order (a point equal to the one before dropped), pieces broken
// at invalid and NaN samples unless drawn over the gaps. Samples beyond the device's coordinate
// range and at or below zero on a log axis included.
void TstSgLineSeries::reducedPointLists()
{
    QFETCH(bool, vertical);
    QFETCH(bool, logIndex);
    QFETCH(bool, logValue);
    QFETCH(bool, interpolation);
    QFETCH(bool, descending);
    QFETCH(bool, inPlace);
    // Over the linear axes this comes to about 12 samples per row of the vertical device and 31
    // per column of the horizontal one, enough for the reduction to drop points nearly everywhere.
    const int n = 5000;
    std::vector<double> index(n), value(n);
    for (int i = 0; i < n; ++i) {
        // Starts at 1 rather than 0 so that the same samples can be used with a logarithmic index
        // axis.
        index[size_t(i)] = 1 + i * 0.02;
        value[size_t(i)] = 50 + 40 * std::sin(i * 0.003) + 9 * std::sin(i * 1.7);
    }
    // Gaps across the blocks' edges, values off the device and not positive.
    for (int i = 500; i < 520; ++i)
        value[size_t(i)] = kInvalid;
    for (int i = 1530; i < 1540; ++i)
        value[size_t(i)] = std::nan("");
    // Far outside what an int can hold. The expected points come from toPixels() for the same
    // values, so the test asks that the series' conversion agrees with the painter's, whatever
    // pixel that is.
    value[2000] = 1e300;
    value[2001] = -1e300;
    // Zero and the -5 after it have no logarithm. On a logarithmic axis they still are samples and
    // must get the pixel toPixels() gives them, not open a gap.
    value[2002] = 0;
    value[2003] = -5;
    // Infinity equals itself, so the NaN check below lets it through: it counts as a sample, not
    // as a gap.
    value[3100] = std::numeric_limits<double>::infinity();
    const int w = 160, h = 400;
    QWidget widget;
    widget.resize(w, h);
    // Declared before the painter that draws on it, so that it is destroyed after it.
    TstPolylineDevice device(w, h);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    // Sends the drawing to the recording device, so the polylines arrive in its engine instead of
    // the painter's own image.
    painter.beginOnDevice(&device);
    SgTransformation t;
    t.setDeviceRect(0, w - 1, 0, h - 1);
    const double i1 = 1, i2 = 1 + n * 0.02, v1 = 1, v2 = 100;
    // Drawing begins at the low end of the device. With the window turned from 101 to 1 the last
    // sample lies there, so the walk runs from the last to the first.
    const double a = descending ? i2 : i1, b = descending ? i1 : i2;
    if (vertical)
        t.setWorldWindow(v1, v2, a, b, logValue, logIndex);
    else
        t.setWorldWindow(a, b, v1, v2, logIndex, logValue);
    painter.pushTransformation(&t);
    SgLineSeries s("s", inPlace ? new TstPlainSource(index, value) : tstSource(index, value), true);
    s.setDirection(vertical ? 1 : 0);
    s.setInterpolationMode(interpolation);
    // A fill would reach the engine as polygons besides the polylines; the point lists are about
    // the line alone.
    s.style()->brush()->setFillStyle(FS_NOFILL);
    s.draw(&painter);

    // Each sample through the painter one at a time, the pieces reduced per column.
    std::vector<std::vector<QPoint>> expected;
    bool open = false;
    std::vector<std::pair<int, int>> run; // (key, value) of the column's samples in order
    // Makes the point as Qt receives it, with rows counted from the top. The repeat check looks at
    // the last point of the current piece, so it also works from one column to the next.
    const auto put = [&](int key, int v) {
        const QPoint p = vertical ? QPoint(v, painter.deviceTop() - key) : QPoint(key, painter.deviceTop() - v);
        if (expected.back().empty() || expected.back().back() != p)
            expected.back().push_back(p);
    };
    // Keeps the first, lowest, highest and last sample of a column in the order they were drawn.
    // Values 5, 2, 7, 9, 4 give lo = 1, hi = 3 and last = 4, so the 7 is dropped. For 3, 7, 5 the
    // first is the lowest as well, and three points remain.
    const auto flush = [&]() {
        if (run.empty())
            return;
        const int last = int(run.size()) - 1;
        int lo = 0, hi = 0;
        // The strict comparisons keep the earliest of equal values. In a run of 4, 4, 4 both lo
        // and hi stay 0, first and last are kept, and put() drops the second as a repeat: one
        // point.
        for (int j = 1; j <= last; ++j) {
            lo = run[size_t(j)].second < run[size_t(lo)].second ? j : lo;
            hi = run[size_t(j)].second > run[size_t(hi)].second ? j : hi;
        }
        std::vector<int> kept{0};
        for (int j : {std::min(lo, hi), std::max(lo, hi)})
            if (j > 0 && j < last && j != kept.back())
                kept.push_back(j);
        // A column with a single sample has that sample in the list already as its first.
        if (last > 0)
            kept.push_back(last);
        for (int j : kept)
            put(run[size_t(j)].first, run[size_t(j)].second);
        run.clear();
    };
    for (int k = 0; k < n; ++k) {
        const int i = descending ? n - 1 - k : k;
        const double x = index[size_t(i)], y = value[size_t(i)];
        // The same rule as the series has to follow: the invalid marker and NaN in either
        // coordinate make no point.
        if (y == kInvalid || x != x || y != y) {
            // The column in progress belongs to the piece that ends here and has to be written
            // before the next one opens; otherwise its samples would mix with those after the gap.
            // When drawing over the gaps nothing is closed, and one column may take samples from
            // both sides.
            if (open && !interpolation) {
                flush();
                open = false;
            }
            continue;
        }
        // A piece is opened by its first usable sample, not by the gap before it, so a long gap
        // leaves no empty pieces.
        if (!open) {
            expected.emplace_back();
            open = true;
        }
        int px = 0, py = 0;
        if (vertical)
            painter.toPixels(y, x, &px, &py);
        else
            painter.toPixels(x, y, &px, &py);
        const int key = vertical ? py : px, v = vertical ? px : py;
        // The reduction works on neighbours in the walk: a change of column writes out the one
        // before.
        if (!run.empty() && run.back().first != key)
            flush();
        run.emplace_back(key, v);
    }
    // No later sample pushes out the last column, so it is written here.
    flush();
    const std::vector<std::vector<QPoint>> &got = device.engine.polylines;
    // The sizes must agree before the loop, which uses the same position in both lists.
    QCOMPARE(got.size(), expected.size());
    // Two gaps cut the samples into three pieces, 0 to 499, 520 to 1529 and 1540 to 4999; over the
    // gaps it is one.
    QVERIFY(expected.size() == (interpolation ? 1u : 3u));
    for (size_t p = 0; p < got.size(); ++p) {
        QCOMPARE(got[p].size(), expected[p].size());
        // Makes sure that every piece has real length, so that a match says something about the
        // reduction.
        QVERIFY(got[p].size() > 40);
        for (size_t j = 0; j < got[p].size(); ++j)
            QVERIFY2(got[p][j] == expected[p][j],
                     qPrintable(QStringLiteral("piece %1, point %2: (%3, %4) against (%5, %6)")
                                    .arg(p)
                                    .arg(j)
                                    .arg(got[p][j].x())
                                    .arg(got[p][j].y())
                                    .arg(expected[p][j].x())
                                    .arg(expected[p][j].y())));
    }
    // The transformation is declared after the painter and is destroyed first, so it is taken off
    // the painter while it still exists.
    painter.popTransformation();
}

void TstSgLineSeries::blockValuesAsValues_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stopAt"); // the sample that exhausts the source, -1 for none
    QTest::addColumn<int>("read");
    // Ten samples, 3 and 8 invalid.
    QTest::newRow("forwards") << 2 << 1 << 6 << -1 << 6;
    QTest::newRow("backwards") << 9 << -1 << 10 << -1 << 10;
    // Covers the indices -2 to 11. Those outside the ten samples are asked for and counted like
    // the others, and must give what values() gives for them.
    QTest::newRow("past both ends") << -2 << 1 << 14 << -1 << 14;
    QTest::newRow("past the first, backwards") << 3 << -1 << 6 << -1 << 6;
    // The sample that stops the source is read (invalid); nothing after it is asked.
    QTest::newRow("exhausted forwards") << 0 << 1 << 10 << 4 << 5;
    // Asks for 9, 8, 7 and 6 and stops there: four reads, the stopping sample included.
    QTest::newRow("exhausted backwards") << 9 << -1 << 10 << 6 << 4;
    // Even the very first sample may stop the source; the count is then 1, not 0.
    QTest::newRow("exhausted at the first") << 5 << 1 << 3 << 5 << 1;
}

// The block read every source has: what values gives, sample after sample in the walk's order.
void TstSgLineSeries::blockValuesAsValues()
{
    QFETCH(int, first);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(int, stopAt);
    QFETCH(int, read);
    const std::vector<double> x{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<double> y{5, 6, 7, kInvalid, 9, 10, 11, 12, kInvalid, 14};
    TstStoppingSource source(x, y, stopAt);
    // A source with the same samples that does not stop, as the reference for what the block
    // should hold.
    const std::unique_ptr<SgVectorDataSrc> plain(tstSource(x, y));
    std::vector<double> bx(size_t(count), -1), by(size_t(count), -1);
    // A plain array because std::vector<bool> packs its elements and has no bool pointer to pass.
    std::unique_ptr<bool[]> valid(new bool[size_t(count)]);
    QCOMPARE(source.blockValues(first, step, count, bx.data(), by.data(), valid.get()), read);
    // Together with the check of the returned count this shows that each sample is asked for once
    // and that nothing is asked after the stop.
    QCOMPARE(source.asked, read);
    QCOMPARE(source.exhausted(), stopAt >= 0);
    for (int k = 0; k < read; ++k) {
        const int i = first + k * step;
        double vx = 0, vy = 0;
        // For the stopping sample the answer is false without asking the reference, which knows of
        // no stop and would call sample 4 or 5 valid.
        const bool ok = i != stopAt && plain->values(i, &vx, &vy);
        QCOMPARE(valid[size_t(k)], ok);
        // The coordinates of the stopping sample were not written by TstStoppingSource, so there
        // is nothing to compare. Invalid samples in the middle are compared like the valid ones.
        if (i != stopAt) {
            QCOMPARE(bx[size_t(k)], vx);
            QCOMPARE(by[size_t(k)], vy);
        }
    }
}

void TstSgLineSeries::blocksDrawAsPieces_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<bool>("interpolation");
    QTest::addColumn<bool>("upwards"); // the window turned over: the samples walked from the last
    QTest::addColumn<int>("stopAt");   // the sample that exhausts the source, -1 for none
    QTest::newRow("line") << int(SgLineSeries::LINE_PLOT) << false << false << false << -1;
    QTest::newRow("line, walked upwards") << int(SgLineSeries::LINE_PLOT) << false << false << true << -1;
    QTest::newRow("filled line") << int(SgLineSeries::LINE_PLOT) << true << false << false << -1;
    QTest::newRow("filled line, upwards") << int(SgLineSeries::LINE_PLOT) << true << false << true << -1;
    QTest::newRow("line over the gaps") << int(SgLineSeries::LINE_PLOT) << false << true << false << -1;
    QTest::newRow("filled line over the gaps, upwards") << int(SgLineSeries::LINE_PLOT) << true << true << true << -1;
    QTest::newRow("steps") << int(SgLineSeries::STEPS_PLOT) << false << false << false << -1;
    QTest::newRow("filled steps, upwards") << int(SgLineSeries::STEPS_PLOT) << true << false << true << -1;
    // Stopping at 1700 leaves 0 to 1699 when walked down and 2999 to 1701 when walked upwards, so
    // the two rows draw opposite parts of the same data.
    QTest::newRow("stopped source") << int(SgLineSeries::LINE_PLOT) << false << false << false << 1700;
    QTest::newRow("stopped source, upwards") << int(SgLineSeries::LINE_PLOT) << false << false << true << 1700;
    QTest::newRow("stopped steps") << int(SgLineSeries::STEPS_PLOT) << false << false << false << 600;
}

// A long vertical series walked in blocks, with gaps of invalid and NaN samples across the
// blocks' edges either way, draws the pixels of its pieces drawn each as a series of its own in
// the walk's order (over the gaps, of its valid samples as one series), up to where its source
// stops.
void TstSgLineSeries::blocksDrawAsPieces()
{
    QFETCH(int, type);
    QFETCH(bool, fill);
    QFETCH(bool, interpolation);
    QFETCH(bool, upwards);
    QFETCH(int, stopAt);
    // 300 units of depth on 300 rows put about ten samples on a row, and nearly six blocks are
    // needed for the whole walk.
    const int n = 3000;
    std::vector<double> depth(n), value(n);
    std::vector<bool> usable(n, true);
    for (int i = 0; i < n; ++i) {
        depth[size_t(i)] = i * 0.1;
        value[size_t(i)] = 50 + 40 * std::sin(i * 0.01) + 5 * std::sin(i * 0.7);
    }
    // Blocks of 512 samples start at 0, 512, ... walking down, at 2999, 2487, ... walking up.
    const int gaps[][3] = {{505, 530, 0}, {1020, 1040, 1}, {1455, 1480, 0}, {2040, 2060, 1}, {2475, 2500, 0}};
    // Ranges exclude their end; the third number picks NaN over the invalid marker. Going down,
    // the edges 512, 1024 and 2048 fall in the first, second and fourth gap. Going up, 2487 and
    // 1463 fall in the fifth and third. So either direction has gaps that span two blocks.
    for (const auto &gap : gaps) {
        for (int i = gap[0]; i < gap[1]; ++i) {
            value[size_t(i)] = gap[2] ? std::nan("") : kInvalid;
            usable[size_t(i)] = false;
        }
    }
    // The same settings go to the whole series and to each of its pieces, so that a differing
    // pixel can come only from how the samples were walked.
    const auto style = [&](SgLineSeries *s) {
        s->setDirection(1);
        s->setType(type);
        s->setInterpolationMode(interpolation);
        s->style()->pen()->setWidth(1, PIXELS);
        s->style()->brush()->setFillStyle(fill ? FS_SOLID : FS_NOFILL);
        s->style()->brush()->setFgColor(SgColor::red);
    };
    // The first of the two is the depth at the low end of the device, where the walk begins: 0
    // lets it start with the first sample, 300 with the last.
    const double top = upwards ? 300 : 0, bottom = upwards ? 0 : 300;
    TstCanvas whole(120, 300, 0, 100, top, bottom);
    SgPointDataSrc *source = stopAt >= 0 ? static_cast<SgPointDataSrc *>(new TstStoppingSource(depth, value, stopAt))
                                         : tstSource(depth, value);
    SgLineSeries series("s", source, true);
    style(&series);
    series.draw(whole.painter.get());
    // Confirms that drawing really got as far as the stop; otherwise the row would not test it.
    if (stopAt >= 0)
        QVERIFY(source->exhausted());

    // The pieces in the walk's order: runs of usable samples, short of where the source stops.
    std::vector<std::vector<int>> pieces(1);
    // The stop is checked before anything else, so the stopping sample belongs to no piece. A gap
    // opens a new piece only when the current one holds samples, so the rest of the gap adds no
    // empty ones.
    for (int k = 0; k < n; ++k) {
        const int i = upwards ? n - 1 - k : k;
        if (i == stopAt)
            break;
        if (usable[size_t(i)])
            pieces.back().push_back(i);
        else if (!interpolation && !pieces.back().empty())
            pieces.emplace_back();
    }
    TstCanvas each(120, 300, 0, 100, top, bottom);
    for (const std::vector<int> &piece : pieces) {
        std::vector<double> d, v;
        for (int i : piece) {
            d.push_back(depth[size_t(i)]);
            v.push_back(value[size_t(i)]);
        }
        // Kept in depth order as the whole series: a turned window walks it from its last sample.
        if (upwards) {
            // The pieces were collected from the last sample backwards, but tstSource() declares
            // its samples sorted and the whole series keeps them with rising depth.
            std::reverse(d.begin(), d.end());
            std::reverse(v.begin(), v.end());
        }
        SgLineSeries one("p", tstSource(d, v), true);
        style(&one);
        one.draw(each.painter.get());
    }
    // Five gaps make six pieces. Stopping at 1700 leaves four when walking down and three when
    // walking up; stopping steps at 600 leaves two, hence the lower limit.
    QVERIFY(pieces.size() >= (interpolation ? 1u : stopAt >= 0 ? 2u : 6u));
    const QImage &a = *whole.painter->screenImage(), &b = *each.painter->screenImage();
    int differ = 0;
    for (int r = 0; r < a.height(); ++r)
        for (int c = 0; c < a.width(); ++c)
            differ += a.pixel(c, r) != b.pixel(c, r);
    // Unlike in reductionDrawsSamePixels(), no difference at all is allowed, in colour either:
    // both sides use the same reduction and differ only in where the blocks begin.
    QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differ)));
    const TstCanvas blank(120, 300, 0, 100, top, bottom);
    // Two empty images would also be equal, so the drawing has to differ from an untouched canvas.
    QVERIFY(a != *blank.painter->screenImage());
}

void TstSgLineSeries::stepPlotHitsMarksOnly()
{
    TstCanvas c(101, 101, 0, 10, 0, 10);
    SgLineSeries s("s", tstSource({0, 5, 10}, {0, 5, 10}), true);
    s.setDirection(0);
    s.setType(SgLineSeries::STEPS_PLOT);
    // Neither value can be a right answer to the first call, so the test also sees whether a miss
    // resets both outputs.
    int index = -7;
    bool onMark = true;
    // On the line but no marks: nothing.
    QVERIFY(!s.hitTest(c.painter.get(), 30, 0, 3, true, &index, nullptr, &onMark, false));
    QCOMPARE(index, -1);
    QVERIFY(!onMark);
    s.markerStyle()->setType(MS_SQUARE);
    // Sample 1 is at pixel (50, 50), one pixel away in each direction and within the tolerance of
    // 3.
    QVERIFY(s.hitTest(c.painter.get(), 51, 49, 3, true, &index, nullptr, &onMark, false));
    QCOMPARE(index, 1);
    QVERIFY(onMark);
    // Forced marks find a sample of a series without marks.
    s.markerStyle()->setType(0);
    // The last argument makes the samples count as marked though the mark type is 0: sample 2 at
    // (100, 100) is found from one pixel below.
    QVERIFY(s.hitTest(c.painter.get(), 100, 99, 3, false, &index, nullptr, &onMark, true));
    QCOMPARE(index, 2);
}

void TstSgLineSeries::sortedAndUnsortedHitsAgree_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("index"); // -1: no hit
    // A zig-zag through (0, 0), (10, 100), (20, 0), ... on a 101 x 101 device (1 px per unit).
    QTest::newRow("first rise") << 5 << 50 << 1;
    QTest::newRow("first fall") << 15 << 51 << 2;
    QTest::newRow("third fall") << 35 << 50 << 4;
    // The steep lines to either side are 5 columns away at this height, just under 5 pixels
    // measured across them, so the tolerance of 3 reaches neither.
    QTest::newRow("between the lines") << 10 << 50 << -1;
    // The fall from (90, 100) to (100, 0) passes exactly through (98, 20).
    QTest::newRow("last segment") << 98 << 20 << 10;
}

void TstSgLineSeries::sortedAndUnsortedHitsAgree()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, index);
    std::vector<double> xs, ys;
    for (int i = 0; i <= 10; ++i) {
        xs.push_back(i * 10);
        ys.push_back(i % 2 ? 100 : 0);
    }
    // Sorted with an invalid value (halved through values), sorted without one (halved over the
    // source's arrays in place), and walked.
    for (int kind : {0, 1, 2}) {
        TstCanvas c(101, 101, 0, 100, 0, 100);
        SgLineSeries s("s",
                       kind == 1 ? new SgVectorDataSrc("src", int(xs.size()), xs.data(), "", ys.data(), "", false, 0, true)
                                 : tstSource(xs, ys, kind == 0),
                       true);
        s.setDirection(0);
        int found = -5;
        const bool hit = s.hitTest(c.painter.get(), x, y, 3, true, &found, nullptr, nullptr, false);
        QCOMPARE(hit, index >= 0);
        QCOMPARE(found, index);
    }
}

void TstSgLineSeries::hitAcrossInvalidSample_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("interpolation");
    QTest::newRow("sorted, bridged") << true << true;
    QTest::newRow("sorted, broken") << true << false;
    QTest::newRow("walk, bridged") << false << true;
    QTest::newRow("walk, broken") << false << false;
}

// With the middle sample invalid, the bridge from (0, 0) to (100, 100) passes through (40, 40).
// Its end is the next valid sample, so the hit reports 2 and not the invalid 1. Without the bridge
// there is no line at all.
void TstSgLineSeries::hitAcrossInvalidSample()
{
    QFETCH(bool, sorted);
    QFETCH(bool, interpolation);
    TstCanvas c(101, 101, 0, 100, 0, 100);
    SgLineSeries s("s", tstSource({0, 50, 100}, {0, kInvalid, 100}, sorted), true);
    s.setDirection(0);
    s.setInterpolationMode(interpolation);
    int index = -5;
    QCOMPARE(s.hitTest(c.painter.get(), 40, 40, 2, true, &index, nullptr, nullptr, false), interpolation);
    QCOMPARE(index, interpolation ? 2 : -1);
}

void TstSgLineSeries::sortedHitsInPlaceAndThroughValues_data()
{
    QTest::addColumn<std::vector<double>>("xs");
    QTest::addColumn<std::vector<double>>("ys");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("logY");
    QTest::addColumn<bool>("interpolation");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("index"); // -1: no hit
    // On a 101 x 101 device, 1 px per unit (log y: 1 .. 1000 over the rows); kInvalid is the NA.
    std::vector<double> x, zigzag, down;
    for (int i = 0; i <= 10; ++i) {
        x.push_back(i * 10);
        zigzag.push_back(i % 2 ? 100 : 0);
        down.push_back(100 - i * 10);
    }
    std::vector<double> gap = zigzag, nanAt5 = zigzag, naEnds = zigzag, logs;
    gap[5] = kInvalid;
    nanAt5[5] = std::numeric_limits<double>::quiet_NaN();
    naEnds[0] = naEnds[10] = kInvalid;
    for (int i = 0; i <= 10; ++i)
        logs.push_back(i % 2 ? 1000 : 1);
    QTest::newRow("first sample") << x << zigzag << false << false << true << QPoint(0, 1) << 1;
    QTest::newRow("last sample") << x << zigzag << false << false << true << QPoint(100, 1) << 10;
    // Sample 3 ends one segment and begins the next; the one after it is reported, which fixes the
    // answer for a pixel on the joint.
    QTest::newRow("on a sample inside") << x << zigzag << false << false << true << QPoint(30, 99) << 4;
    QTest::newRow("between the lines") << x << zigzag << false << false << true << QPoint(10, 50) << -1;
    // Samples 4 and 6 both have the value 0, so the bridge runs flat along the bottom. It is one
    // segment: the probes before and after the gap both report 6.
    QTest::newRow("gap bridged") << x << gap << false << false << true << QPoint(55, 1) << 6;
    QTest::newRow("gap bridged, before the gap") << x << gap << false << false << true << QPoint(45, 1) << 6;
    QTest::newRow("gap broken") << x << gap << false << false << false << QPoint(55, 1) << -1;
    // Were sample 5 at its 100, the fall to sample 6 would pass close by this pixel. The NaN
    // leaves nothing there to hit, while the next row shows that the segment from 6 to 7 is still
    // found.
    QTest::newRow("NaN sample") << x << nanAt5 << false << false << true << QPoint(55, 45) << -1;
    QTest::newRow("NaN sample, next segment") << x << nanAt5 << false << false << true << QPoint(65, 35) << 7;
    // Nothing valid lies before sample 0, so there is nothing to bridge from and the line begins
    // at sample 1.
    QTest::newRow("NA ends trimmed") << x << naEnds << false << false << true << QPoint(5, 50) << -1;
    QTest::newRow("NA ends, inner segment") << x << naEnds << false << false << true << QPoint(15, 50) << 2;
    // The index falls from 100 to 0, so the first segment is at the right edge and the halving has
    // to compare the other way round.
    QTest::newRow("upward index") << down << zigzag << false << false << true << QPoint(95, 50) << 1;
    QTest::newRow("upward index, last sample") << down << zigzag << false << false << true << QPoint(0, 1) << 10;
    QTest::newRow("vertical") << x << zigzag << true << false << true << QPoint(50, 5) << 1;
    // At row 5 the line is at column 50. Measured across it, the pixel in column 10 is about 4
    // away, just past the tolerance.
    QTest::newRow("vertical, off the line") << x << zigzag << true << false << true << QPoint(10, 5) << -1;
    QTest::newRow("log values") << x << logs << false << true << true << QPoint(5, 50) << 1;
    // Segments are straight in pixels, so at column 2 the line is at row 20. If the values were
    // interpolated before taking the logarithm, it would be about 201 there, near row 77, and this
    // probe would wrongly hit.
    QTest::newRow("log values, off the line") << x << logs << false << true << true << QPoint(2, 80) << -1;
}

// A sorted source's segment found with its arrays read in place and through values() alike.
void TstSgLineSeries::sortedHitsInPlaceAndThroughValues()
{
    QFETCH(std::vector<double>, xs);
    QFETCH(std::vector<double>, ys);
    QFETCH(bool, vertical);
    QFETCH(bool, logY);
    QFETCH(bool, interpolation);
    QFETCH(QPoint, pixel);
    QFETCH(int, index);
    for (bool inPlace : {true, false}) {
        TstCanvas c(101, 101, 0, 100, 0, 100);
        // Pushed over the canvas's own transformation, since the canvas has no way to ask for a
        // logarithmic axis.
        SgTransformation t;
        t.setDeviceRect(0, 100, 0, 100);
        // Vertical: the sample's value along the columns, its index along the rows.
        t.setWorldWindow(0, 100, logY ? 1 : 0, logY ? 1000 : 100, false, logY);
        c.painter->pushTransformation(&t);
        SgLineSeries s("s", inPlace ? new TstPlainSource(xs, ys) : tstSource(xs, ys), true);
        s.setDirection(vertical ? 1 : 0);
        s.setInterpolationMode(interpolation);
        int found = -5;
        const bool hit = s.hitTest(c.painter.get(), pixel.x(), pixel.y(), 3, true, &found, nullptr, nullptr, false);
        QVERIFY2(hit == (index >= 0) && found == index,
                 qPrintable(QStringLiteral("%1: %2 at %3").arg(inPlace ? "in place" : "values").arg(hit).arg(found)));
        // Taken off again before t goes out of scope at the end of the round.
        c.painter->popTransformation();
    }
}

void TstSgLineSeries::sortedHitUnevenSamples_data()
{
    QTest::addColumn<std::vector<double>>("xs");
    // Spacings far from even, so that the first probe (where u would fall were they even) lands
    // away from the segment: clusters, doubling gaps, tied samples, one sample far off.
    const std::vector<double> doubling{0, 0.25, 0.5, 1, 2, 4, 8, 16, 32, 64, 100};
    std::vector<double> clusters;
    for (int i = 0; i < 40; ++i)
        clusters.push_back(i * 0.05);
    for (int i = 0; i < 40; ++i)
        clusters.push_back(97 + i * 0.075);
    clusters.push_back(100);
    // Tied samples make segments of no length; the search has to come out behind all of them.
    const std::vector<double> ties{0, 10, 10, 10, 40, 40, 41, 90, 90, 100};
    const std::vector<double> farEnd{0, 1, 2, 3, 4, 5, 6, 7, 100};
    QTest::newRow("doubling gaps") << doubling;
    QTest::newRow("clusters at both ends") << clusters;
    QTest::newRow("tied samples") << ties;
    QTest::newRow("one sample far off") << farEnd;
    // The loop works on copies, so turning a row round leaves the lists above as they are.
    for (auto row : {std::make_pair("doubling gaps, upward", doubling), std::make_pair("clusters, upward", clusters),
                     std::make_pair("tied samples, upward", ties), std::make_pair("far off, upward", farEnd)}) {
        std::reverse(row.second.begin(), row.second.end());
        QTest::newRow(row.first) << row.second;
    }
}

// A flat line at row 50 is hit at every column in its range: the segment found at each, read in
// place and through values(), is the one around the column's index value (its end the first
// sample beyond it), as a search of the whole range finds it.
void TstSgLineSeries::sortedHitUnevenSamples()
{
    QFETCH(std::vector<double>, xs);
    const std::vector<double> ys(xs.size(), 50);
    const int n = int(xs.size());
    const bool ascending = xs.back() >= xs.front();
    for (bool inPlace : {true, false}) {
        TstCanvas c(101, 101, 0, 100, 0, 100);
        SgLineSeries s("s", inPlace ? new TstPlainSource(xs, ys) : tstSource(xs, ys), true);
        s.setDirection(0);
        // Trying every column, not a chosen few, catches a search that goes wrong near one cluster
        // or at one end.
        for (int px = 0; px <= 100; ++px) {
            const double u = c.painter->fromPixelX(px);
            // A plain walk serves as the reference for the faster search. For the tied samples and
            // u = 10 it passes the three tens and stops at index 4, the 40. It cannot go past the
            // last sample, so u = 100 gives n - 1.
            int expected = 1;
            while (expected < n - 1 && (ascending ? xs[size_t(expected)] <= u : xs[size_t(expected)] >= u))
                ++expected;
            int found = -5;
            const bool hit = s.hitTest(c.painter.get(), px, 50, 3, true, &found, nullptr, nullptr, false);
            QVERIFY2(hit && found == expected, qPrintable(QStringLiteral("%1, column %2: %3 at %4, expected %5")
                                                              .arg(inPlace ? "in place" : "values")
                                                              .arg(px)
                                                              .arg(hit)
                                                              .arg(found)
                                                              .arg(expected)));
        }
    }
}

// Follows the number of vertices through a row of edits. The domain is asked for after each change
// to the extent, since a remembered one would be out of date.
void TstSgLineSeries::polygonSourceEditing()
{
    SgPolygonDataSrc src("v", {0, 1, 1}, "m", {0, 0, 1}, "m");
    double lo = 0, hi = 0;
    QVERIFY(src.domain(&lo, &hi));
    QCOMPARE(hi, 1.0);
    // Index 3 is one past the last vertex and appends. Two lines of edits later, 5 is refused
    // because only 4 vertices exist.
    QVERIFY(src.insertPoint(3, 5, 5));
    QVERIFY(src.domain(&lo, &hi));
    QCOMPARE(hi, 5.0);
    QVERIFY(!src.insertPoint(5, 0, 0));
    QVERIFY(src.movePoint(0, -2, 0));
    QVERIFY(src.domain(&lo, &hi));
    QCOMPARE(lo, -2.0);
    QVERIFY(src.removePoint(3));
    QVERIFY(src.removePoint(0));
    QCOMPARE(src.count(), 2);
    // Two vertices are the least a polygon keeps here, so a valid index is refused as well.
    QVERIFY(!src.removePoint(0));
    QVERIFY(!src.removePoint(7));
    QVERIFY(!src.movePoint(2, 1, 1));
    int first = -1, last = -1;
    QVERIFY(src.currentDomainLimits(&first, &last));
    QCOMPARE(last, 1);
}

void TstSgLineSeries::polygonEvenOdd_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("inside");
    // A 0..10 square with a 4..6 hole, drawn as one self-touching path.
    QTest::newRow("in the ring") << 2.0 << 5.0 << true;
    QTest::newRow("in the hole") << 5.0 << 5.0 << false;
    QTest::newRow("outside") << 12.0 << 5.0 << false;
    QTest::newRow("below") << 5.0 << -1.0 << false;
    QTest::newRow("ring, upper part") << 5.0 << 8.0 << true;
}

void TstSgLineSeries::polygonEvenOdd()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, inside);
    // The path goes from the outer corner to the hole along (0, 0) to (4, 4) and back the same
    // way, so that edge is crossed twice or not at all and does not count. Looking right from (2,
    // 5) there are edges at x = 4, 6 and 10, an odd number and inside; from (5, 5) only 6 and 10,
    // outside.
    SgPolygon p("p", new SgPolygonDataSrc("v", {0, 10, 10, 0, 0, 4, 4, 6, 6, 4, 0}, "",
                                          {0, 0, 10, 10, 0, 4, 6, 6, 4, 4, 0}, ""),
                true, false);
    QCOMPARE(p.containsValue(x, y), inside);
    // Through the hit test: inside counts only while the polygon fills.
    TstCanvas c(101, 101, -0.5, 12, -2, 11);
    int dx = 0, dy = 0;
    c.painter->toPixels(x, y, &dx, &dy);
    // Without outline and marks the interior is all that can be hit, so the answer must be the
    // same as that of containsValue().
    p.style()->pen()->setLineStyle(LS_NOLINE);
    p.markerStyle()->setType(0);
    QCOMPARE(p.hitTest(c.painter.get(), dx, dy, 1, true, nullptr, nullptr, nullptr, false), inside);
    p.style()->brush()->setFillStyle(FS_NOFILL);
    QVERIFY(!p.hitTest(c.painter.get(), dx, dy, 1, true, nullptr, nullptr, nullptr, false));
}

void TstSgLineSeries::polygonDrawsEvenOdd()
{
    TstCanvas c(120, 120, -1, 11, -1, 11);
    SgPolygon p("p", new SgPolygonDataSrc("v", {0, 10, 10, 0, 0, 4, 4, 6, 6, 4, 0}, "",
                                          {0, 0, 10, 10, 0, 4, 6, 6, 4, 4, 0}, ""),
                true, false);
    // The square marks a polygon starts with would put ink on the corners.
    p.markerStyle()->setType(0);
    p.draw(c.painter.get());
    QCOMPARE(c.at(2, 5), QColor(Qt::blue));
    QCOMPARE(c.at(5, 5), QColor(Qt::white));
    QCOMPARE(c.at(10.5, 5), QColor(Qt::white));
    // The 2-pixel outline in black along the edges.
    QVERIFY(c.at(0, 5).blue() < 100 && c.at(10, 5).blue() < 100);
    // An open source draws the polyline only.
    static_cast<SgPolygonDataSrc *>(p.rawData())->setOpen(true);
    TstCanvas open(120, 120, -1, 11, -1, 11);
    p.draw(open.painter.get());
    QCOMPARE(open.at(2, 5), QColor(Qt::white));
    QVERIFY(open.inked(0, 5));
}

// A square with a square hole as two rings of one source: filled even-odd, each ring outlined
// on its own, no edge from one ring to the next (drawn, run or hit).
void TstSgLineSeries::polygonRings()
{
    auto *source = new SgPolygonDataSrc("v", {}, "", {}, "");
    // The 5 is the index at which the second ring begins: vertices 0 to 4 are the square, 5 to 9
    // the hole, each with its first point repeated at the end.
    source->setValues({0, 10, 10, 0, 0, 4, 6, 6, 4, 4}, {0, 0, 10, 10, 0, 4, 4, 6, 6, 4}, {5});
    SgPolygon p("p", source, true, false);
    p.markerStyle()->setType(0);
    QCOMPARE(source->ringStarts(), std::vector<int>{5});
    QCOMPARE(source->ringOf(4), 0);
    QCOMPARE(source->ringOf(5), 1);
    QVERIFY(p.containsValue(2, 5));
    QVERIFY(!p.containsValue(5, 5));
    TstCanvas c(120, 120, -1, 11, -1, 11);
    p.draw(c.painter.get());
    QCOMPARE(c.at(2, 5), QColor(Qt::blue));
    QCOMPARE(c.at(5, 5), QColor(Qt::white));
    QVERIFY(c.at(4, 5).blue() < 100 && c.at(0, 5).blue() < 100); // both rings outlined
    QCOMPARE(c.at(2, 2), QColor(Qt::blue)); // on the way from (0, 0) to (4, 4): no edge there
    // The run of polygons draws the same pixels.
    TstCanvas run(120, 120, -1, 11, -1, 11);
    SgPolygon::drawAll(run.painter.get(), {&p});
    // The run takes its own path through the painter, so it is compared as a whole image and not
    // at single points.
    QCOMPARE(*run.painter->screenImage(), *c.painter->screenImage());
    // Outline only, then fill only: the same rings.
    p.style()->brush()->setFillStyle(FS_NOFILL);
    TstCanvas outline(120, 120, -1, 11, -1, 11);
    p.draw(outline.painter.get());
    QVERIFY(!outline.inked(2, 5) && !outline.inked(2, 2) && outline.inked(4, 5) && outline.inked(0, 5));
    // The hit test finds the hole's edge, not a line between the rings.
    int dx = 0, dy = 0;
    c.painter->toPixels(4, 5, &dx, &dy);
    int index = -1;
    QVERIFY(p.hitTest(c.painter.get(), dx, dy, 2, true, &index, nullptr, nullptr, false));
    QCOMPARE(index, 8); // the edge from (4, 6) back to the ring's first point
    c.painter->toPixels(2, 2, &dx, &dy);
    QVERIFY(!p.hitTest(c.painter.get(), dx, dy, 2, true, nullptr, nullptr, nullptr, false));
}

// Edits keep each vertex in its ring; starts that mark no ring are dropped.
void TstSgLineSeries::polygonRingEdits()
{
    SgPolygonDataSrc source("v", {}, "", {}, "");
    // Only 3 survives: 0 is where the first ring begins anyway, the second 3 is a repeat, 9 lies
    // past the six vertices and 2 comes after a larger start.
    source.setValues({0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}, {0, 3, 3, 9, 2});
    QCOMPARE(source.ringStarts(), std::vector<int>{3});
    // Index 3 is also where the second ring begins. The new vertex goes to the ring before it, so
    // the start moves on to 4.
    QVERIFY(source.insertPoint(3, 7, 7)); // after the first ring's last vertex: in that ring
    QCOMPARE(source.ringStarts(), std::vector<int>{4});
    QVERIFY(source.insertPoint(0, 8, 8));
    QCOMPARE(source.ringStarts(), std::vector<int>{5});
    // Two removals in the first ring undo the two insertions: the start goes from 5 back to 3,
    // with three vertices on each side of it.
    QVERIFY(source.removePoint(0));
    QVERIFY(source.removePoint(0));
    QCOMPARE(source.ringStarts(), std::vector<int>{3});
    // The index stays the same because the following vertices move up. After the third removal the
    // start would point past the end and is dropped.
    QVERIFY(source.removePoint(3));
    QVERIFY(source.removePoint(3));
    QVERIFY(source.removePoint(3)); // the second ring is gone
    QCOMPARE(source.count(), 3);
    QVERIFY(source.ringStarts().empty());
    source.setValues({0, 1, 2, 3}, {0, 0, 1, 1}, {2});
    // Called without starts, setValues() must also forget those from the call before, since they
    // belong to the old vertices.
    source.setValues({0, 1, 2, 3}, {0, 0, 1, 1});
    QVERIFY(source.ringStarts().empty());
}

void TstSgLineSeries::polygonFillAndOutlineAsTwoCalls_data()
{
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<int>("lineStyle");
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("antialiased");
    QTest::newRow("hairline, see-through fill") << 0.0 << int(LS_CONTINUOUS) << int(FS_SOLID) << 75 << true;
    QTest::newRow("2 px, solid fill") << 2.0 << int(LS_CONTINUOUS) << int(FS_SOLID) << 255 << true;
    QTest::newRow("5 px, see-through, aliased") << 5.0 << int(LS_CONTINUOUS) << int(FS_SOLID) << 120 << false;
    QTest::newRow("2 px over a hatch") << 2.0 << int(LS_CONTINUOUS) << int(FS_DIAGCROSS) << 255 << true;
    QTest::newRow("dashed over a hatch") << 1.0 << int(LS_DASHED) << int(FS_HORIZONTAL) << 255 << true;
}

// A filled and outlined polygon draws the pixels of a fill and then an outline, each its own
// painter call; the second of two polygons in different colours keeps its own brush.
void TstSgLineSeries::polygonFillAndOutlineAsTwoCalls()
{
    QFETCH(double, penWidth);
    QFETCH(int, lineStyle);
    QFETCH(int, fillStyle);
    QFETCH(int, alpha);
    QFETCH(bool, antialiased);
    const std::vector<double> xs = {1, 9, 8.3, 1.5, 1}, ys = {1, 1.4, 8.7, 7, 1};
    std::vector<std::unique_ptr<SgPolygon>> shapes;
    for (int i = 0; i < 2; ++i) {
        // Moved by 5, the second polygon covers x from 6 to 14 and overlaps the first, which
        // reaches 9. The order of drawing and the mixing of see-through colours therefore show up
        // in the image.
        std::vector<double> shifted = xs;
        for (double &x : shifted)
            x += i * 5;
        shapes.push_back(std::make_unique<SgPolygon>("p", new SgPolygonDataSrc("v", shifted, "", ys, ""), true,
                                                     antialiased));
        SgStyle *style = shapes.back()->style();
        style->pen()->setWidth(penWidth, PIXELS);
        style->pen()->setLineStyle(lineStyle);
        style->pen()->setColor(i == 0 ? SgColor::black : SgColor::red);
        style->brush()->setFillStyle(fillStyle);
        style->brush()->setFgColor(i == 0 ? SgColor::blue : SgColor::green);
        style->brush()->setAlpha(static_cast<unsigned char>(alpha));
        style->brush()->setTransparent(false);
        shapes.back()->markerStyle()->setType(0);
    }
    TstCanvas together(160, 100, 0, 16, 0, 10), apart(160, 100, 0, 16, 0, 10);
    for (const auto &shape : shapes)
        shape->draw(together.painter.get());
    // One polygon is finished before the next is begun: the second one's fill lies over the first
    // one's outline. Filling both first and outlining afterwards would give other pixels.
    for (const auto &shape : shapes) {
        // The fill comes first because half of the outline's width lies inside the polygon and
        // would otherwise be covered.
        for (const int kind : {int(SgPainter::Filled), int(SgPainter::ClosedOutline)})
            shape->drawPolygon(apart.painter.get(), 0, 4, 1, kind);
    }
    const QImage &a = *together.painter->screenImage(), &b = *apart.painter->screenImage();
    QCOMPARE(a, b);
    const TstCanvas blank(160, 100, 0, 16, 0, 10);
    QVERIFY(a != *blank.painter->screenImage());
}

void TstSgLineSeries::polygonRunSamePixels_data()
{
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<int>("lineStyle");
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("twoLooks");
    QTest::newRow("hairline, see-through fill") << 0.0 << int(LS_CONTINUOUS) << int(FS_SOLID) << 75 << true << 2 << false;
    QTest::newRow("2 px, solid fill") << 2.0 << int(LS_CONTINUOUS) << int(FS_SOLID) << 255 << true << 2 << false;
    QTest::newRow("5 px, see-through, aliased") << 5.0 << int(LS_CONTINUOUS) << int(FS_SOLID) << 120 << false << 2
                                                << false;
    QTest::newRow("2 px over a hatch") << 2.0 << int(LS_CONTINUOUS) << int(FS_DIAGCROSS) << 255 << true << 2 << false;
    QTest::newRow("two looks taking turns") << 2.0 << int(LS_CONTINUOUS) << int(FS_SOLID) << 150 << true << 2 << true;
    QTest::newRow("vertical series") << 3.0 << int(LS_CONTINUOUS) << int(FS_SOLID) << 200 << true << 1 << false;
    // Looks drawn in two calls or without a fill keep to each polygon's own drawing.
    QTest::newRow("dashed") << 1.0 << int(LS_DASHED) << int(FS_SOLID) << 255 << true << 2 << false;
    QTest::newRow("no outline") << 2.0 << int(LS_NOLINE) << int(FS_SOLID) << 255 << true << 2 << false;
    QTest::newRow("no fill") << 2.0 << int(LS_CONTINUOUS) << int(FS_NOFILL) << 255 << true << 2 << false;
}

// Polygons drawn as one run give the pixels of each drawn on its own, in order: overlapping
// neighbours, sub-pixel ones, ones beyond the view or just outside it within a pen's reach, a
// concave ring, an open one and a hidden one among them.
void TstSgLineSeries::polygonRunSamePixels()
{
    QFETCH(double, penWidth);
    QFETCH(int, lineStyle);
    QFETCH(int, fillStyle);
    QFETCH(int, alpha);
    QFETCH(bool, antialiased);
    QFETCH(int, direction);
    QFETCH(bool, twoLooks);
    std::vector<std::pair<std::vector<double>, std::vector<double>>> rings;
    // Slightly skewed and closed by repeating its first point, so that the edges are not all
    // aligned with the pixels.
    auto quad = [&](double x, double y, double w, double h) {
        rings.push_back({{x, x + w, x + w * 0.9, x, x}, {y, y + h * 0.1, y + h, y + h * 0.8, y}});
    };
    // Six columns by four rows. The shapes are 2.6 wide at a spacing of 2.2 and 2.4 high at 2.1,
    // so each overlaps its neighbours.
    for (int i = 0; i < 24; ++i)
        quad(1 + (i % 6) * 2.2, 1 + (i / 6) * 2.1, 2.6, 2.4);
    // At about 10 pixels per unit these are roughly 0.2 pixels wide. They may still leave a trace
    // through their outline and must not be skipped by the run alone.
    for (int i = 0; i < 5; ++i)
        quad(0.5 + i * 3.1, 9.3, 0.02, 0.015);
    quad(-5, 2, 2, 2);       // left of the view
    quad(4, 12, 2, 2);       // above it
    quad(15.5, 4, 2, 2);     // across the right edge
    // Begins 0.2 units beyond the edge, about 2 pixels. Half of a 5-pixel pen reaches 2.5, so a
    // run that drops shapes by their vertices alone would lose a strip of ink.
    quad(16.2, 6, 1, 1);     // just outside: a wide pen reaches in
    quad(3, -1.2, 2, 1.0);   // just below, as far
    rings.push_back({{6, 9, 7.5, 7.5, 6.2, 6}, {6, 6, 7, 9, 7.2, 6}});
    std::vector<std::unique_ptr<SgPolygon>> shapes;
    // Bare pointers to the shapes owned above; both drawings use the same objects.
    QList<SgSeries *> series;
    for (size_t i = 0; i < rings.size(); ++i) {
        std::vector<double> xs = rings[i].first, ys = rings[i].second;
        if (direction == 1)
            std::swap(xs, ys);
        shapes.push_back(std::make_unique<SgPolygon>("p", new SgPolygonDataSrc("v", xs, "", ys, ""), true,
                                                     antialiased));
        SgPolygon *shape = shapes.back().get();
        shape->setDirection(direction);
        // The look changes after every three shapes, so a run has to end, begin again and return
        // to a look it had before.
        const bool other = twoLooks && (i / 3) % 2 == 1;
        SgStyle *style = shape->style();
        style->pen()->setWidth(penWidth, PIXELS);
        style->pen()->setLineStyle(lineStyle);
        style->pen()->setColor(other ? SgColor::red : SgColor::black);
        style->brush()->setFillStyle(fillStyle);
        style->brush()->setFgColor(other ? SgColor::green : SgColor::blue);
        style->brush()->setAlpha(static_cast<unsigned char>(alpha));
        style->brush()->setTransparent(false);
        shape->markerStyle()->setType(0);
        series.append(shape);
    }
    // Both are taken from the overlapping block, so the run is disturbed in its middle and has to
    // carry on correctly afterwards.
    static_cast<SgPolygonDataSrc *>(shapes[7]->rawData())->setOpen(true);
    shapes[9]->setVisible(false);
    TstCanvas each(160, 100, 0, 16, 0, 10), run(160, 100, 0, 16, 0, 10);
    if (direction == 1) {
        each.t.setWorldWindow(0, 10, 0, 16);
        run.t.setWorldWindow(0, 10, 0, 16);
        // The canvas pushed its transformation before the window was changed here, so the painter
        // is given it anew.
        each.painter->setTransformation(&each.t);
        run.painter->setTransformation(&run.t);
    }
    for (SgSeries *one : series)
        one->draw(each.painter.get());
    SgPolygon::drawAll(run.painter.get(), series);
    const QImage &a = *each.painter->screenImage(), &b = *run.painter->screenImage();
    QCOMPARE(b, a);
    const TstCanvas blank(160, 100, 0, 16, 0, 10);
    QVERIFY(a != *blank.painter->screenImage());
    // A look drawn in one call sets Qt up once per run, not per polygon.
    if (lineStyle == LS_CONTINUOUS && fillStyle != FS_NOFILL)
        QVERIFY2(run.painter->qtStateChanges() * 2 < each.painter->qtStateChanges(),
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(run.painter->qtStateChanges())
                                .arg(each.painter->qtStateChanges())));
}

void TstSgLineSeries::polygonClosingEdge_data()
{
    QTest::addColumn<double>("lastX");
    QTest::addColumn<double>("lastY");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("hit");
    // An open-ended triangle 0,0 -> 100,0 -> last, closed back to 0,0; 1 px per unit.
    QTest::newRow("diagonal closing edge") << 100.0 << 100.0 << 50 << 50 << true;
    QTest::newRow("vertical closing edge is not tested") << 0.0 << 100.0 << 0 << 50 << false;
    // The diagonal passes about 21 pixels from (30, 60), far outside the tolerance of 2.
    QTest::newRow("away from it") << 100.0 << 100.0 << 30 << 60 << false;
}

void TstSgLineSeries::polygonClosingEdge()
{
    QFETCH(double, lastX);
    QFETCH(double, lastY);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, hit);
    TstCanvas c(101, 101, 0, 100, 0, 100);
    // The source does not repeat its first point, so the edge from the last vertex to the first is
    // not in the data and has to be supplied by the polygon.
    SgPolygon p("p", new SgPolygonDataSrc("v", {0, 100, lastX}, "", {0, 0, lastY}, ""), true, false);
    p.markerStyle()->setType(0);
    int index = -1;
    // lineHit() is called directly because hitTest() would also accept a point in the filled
    // interior.
    QCOMPARE(p.lineHit(c.painter.get(), x, y, 2, &index), hit);
    if (hit)
        QCOMPARE(index, 0);
}

// A value must be past the other by more than the tolerance: 1 lies below 2 - 0.5 = 1.5, 1.8 does
// not, and likewise 3 is above 2.5 and 2.2 is not.
void TstSgLineSeries::comparisonsBeyondTolerance()
{
    QVERIFY(lessThanBeyond(1, 2, 0.5));
    QVERIFY(!lessThanBeyond(1.8, 2, 0.5));
    QVERIFY(!lessThanBeyond(3, 2, 0.5));
    QVERIFY(greaterThanBeyond(3, 2, 0.5));
    QVERIFY(!greaterThanBeyond(2.2, 2, 0.5));
    QVERIFY(!greaterThanBeyond(1, 2, 0.5));
}

// Creates the QApplication that the widgets of the canvases need before any test runs. The include
// below it is required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TstSgLineSeries)
#include "tst_sgLineSeries.moc"
