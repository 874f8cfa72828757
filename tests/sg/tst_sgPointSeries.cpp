// Point series: marks sized, coloured or symbolised by z, hit tests and change text.
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgMarkStyle.h"
#include "sgPointSeries.h"
#include "sgSymbolList.h"
#include "sgTestCanvas.h"
#include "sgVectorDataSrc.h"

#include <QTest>

#include <sstream>

namespace {

// An empty z selects the constructor without a z vector, so the series starts in Z_NOREP; with any
// z values it starts in Z_SIZE, which is why tests of the other modes call setZMode first. Each
// vector is copied to the heap, so braced temporaries can be passed in.
SgVectorDataSrc *tstPointSource(const std::vector<double> &x, const std::vector<double> &y,
                                const std::vector<double> &z = {})
{
    if (z.empty())
        return new SgVectorDataSrc("src", new std::vector<double>(x), "", new std::vector<double>(y), "", true, true,
                                   false, 0, false);
    return new SgVectorDataSrc("src", new std::vector<double>(x), "", new std::vector<double>(y), "",
                               new std::vector<double>(z), "", true, true, true, false, 0, false);
}

// Width of the run of non-white pixels through device point (x, y).
int tstRunWidth(const SgTestCanvas &c, int x, int y)
{
    // Both ends start at x and move outwards until the next pixel is pure white or the image
    // border is reached. With ink on pixels 10 to 14 and x = 12, left ends at 10, right at 14, and
    // the width is 5. Tinted edge pixels count as ink.
    int left = x, right = x;
    while (left > 0 && c.at(left - 1, y) != QColor(Qt::white))
        --left;
    while (right < c.image().width() - 1 && c.at(right + 1, y) != QColor(Qt::white))
        ++right;
    // The loops look only at the neighbours of x, so the start pixel needs its own test; otherwise
    // a white point would still report a width of at least 1.
    return c.at(x, y) == QColor(Qt::white) ? 0 : right - left + 1;
}

// Stands in for a real symbol list: it paints nothing and records what the series passes to it, so
// symbolMode can check the calls instead of pixels.
class TstSymbols : public SgSymbolList
{
public:
    std::string name() const override { return "symbols"; }
    void setSize(double s, int u) override
    {
        size = s;
        unit = u;
    }
    void setStyle(SgMarkStyle *s) override { style = s; }
    // With the z values 0, 1 and 2 used in symbolMode, the first sample has no symbol and the
    // other two do.
    bool hasSymbol(double z) const override { return z > 0; }
    // Records z for every call, whatever hasSymbol says. The x * 0 term merely uses the parameter
    // and adds nothing for finite x.
    void drawSymbol(SgPainter *, double z, double x, double) override { drawn.push_back(z + x * 0); }
    double size = 0;
    int unit = -1;
    SgMarkStyle *style = nullptr;
    std::vector<double> drawn;
};

} // namespace

// Qt Test runs the private slots in order of declaration. Each slot builds its own series and
// canvas, so none depends on another having run.
class TstSgPointSeries : public QObject
{
    Q_OBJECT
private slots:
    void identity();
    void plainMarksWithoutZ();
    void sizeByZ();
    void zIsColor();
    void colourByScale();
    void symbolMode();
    void hitTest();
    void changeText();
};

void TstSgPointSeries::identity()
{
    SgPointSeries s("p", tstPointSource({0}, {0}), true);
    QCOMPARE(QString(s.className()), QStringLiteral("SgPointSeries"));
    QVERIFY(s.inherits("SgPointSeries"));
    QVERIFY(s.inherits("SgSeries"));
    QVERIFY(s.inherits("SgObject"));
    QVERIFY(s.inherits(s.className()));
    // Class names are matched with regard to case.
    QVERIFY(!s.inherits("sgpointseries"));
    QVERIFY(!s.inherits("SgHistSeries"));
    QCOMPARE(s.type(), 2);
}

void TstSgPointSeries::plainMarksWithoutZ()
{
    SgTestCanvas c(100, 100, 0, 10, 0, 10);
    SgPointSeries s("p", tstPointSource({5}, {5}), true);
    QCOMPARE(s.zMode(), int(SgPointSeries::Z_NOREP));
    QVERIFY(!s.colorScale());
    QCOMPARE(s.markerStyle()->type(), MS_CIRCLE + MS_SOLID_CIRCLE);
    s.draw(c.painter.get());
    // A 2 mm circle: white inside, black rim.
    int cx = 0, cy = 0;
    c.painter->toPixels(5, 5, &cx, &cy);
    QCOMPARE(c.at(cx, cy), QColor(Qt::white));
    const int w = tstRunWidth(c, cx, cy);
    // The centre is white, so tstRunWidth gives 0 here; the rim has to be looked for separately.
    QCOMPARE(w, 0);
    // Counts dark pixels from the centre to 9 pixels right of it. The grey limit of 100 also
    // accepts rim pixels that are not fully black.
    int rim = 0;
    for (int x = cx; x < cx + 10; ++x)
        rim += qGray(c.at(x, cy).rgb()) < 100;
    QVERIFY(rim > 0);
}

void TstSgPointSeries::sizeByZ()
{
    SgTestCanvas c(300, 100, 0, 3, 0, 1);
    SgPointSeries s("p", tstPointSource({0.5, 1.5, 2.5}, {0.5, 0.5, 0.5}, {0, 5, 10}), true);
    QCOMPARE(s.zMode(), int(SgPointSeries::Z_SIZE));
    QVERIFY(s.colorScale());
    // Sizes run from 1 to 5 mm over z 0 to 10, and z outside that range is held at the nearer end.
    // For z = 5 the size is 1 + 5 / 10 * 4 = 3.
    QCOMPARE(s.sizeForZ(-1), 1.0);
    QCOMPARE(s.sizeForZ(5), 3.0);
    QCOMPARE(s.sizeForZ(20), 5.0);
    // Solid black discs, so that the diameter is the run of dark pixels.
    s.markerStyle()->brush()->setFgColor(SgColor::black);
    // An outline would widen the measured run beyond the disc's diameter.
    s.markerStyle()->pen()->setLineStyle(LS_NOLINE);
    s.draw(c.painter.get());
    const double sizes[] = {1, 3, 5};
    const double xs[] = {0.5, 1.5, 2.5};
    for (int i = 0; i < 3; ++i) {
        int cx = 0, cy = 0;
        c.painter->toPixels(xs[i], 0.5, &cx, &cy);
        // The painter's own conversion supplies the expected width, so the check doesn't depend on
        // the canvas resolution; one pixel of difference is allowed for rounding.
        const int expected = c.painter->mmToPixelsX(sizes[i]);
        const int w = tstRunWidth(c, cx, cy);
        QVERIFY2(qAbs(w - expected) <= 1, qPrintable(QStringLiteral("%1 mm: %2 px, expected %3").arg(sizes[i]).arg(w).arg(expected)));
    }
    // Drawing by z changed nothing of the series' own style.
    QCOMPARE(s.markerStyle()->brush()->fgColor(), SgColor::black);
}

void TstSgPointSeries::zIsColor()
{
    SgTestCanvas c(100, 100, 0, 10, 0, 10);
    // 16711680 is 255 * 65536, that is red 255 with green and blue 0.
    SgPointSeries s("p", tstPointSource({5}, {5}, {16711680}), true);
    s.setZMode(SgPointSeries::Z_COLOR);
    s.setZIsColor(true);
    s.markerStyle()->setSize(4, MM);
    s.draw(c.painter.get());
    int cx = 0, cy = 0;
    c.painter->toPixels(5, 5, &cx, &cy);
    QCOMPARE(c.at(cx, cy), QColor(255, 0, 0));
    // The colour taken from z applies to the drawing only; the series' stored colour must still be
    // white afterwards.
    QCOMPARE(s.markColor(), SgColor::white);
    QCOMPARE(s.markerStyle()->brush()->fgColor(), SgColor::white);
}

void TstSgPointSeries::colourByScale()
{
    SgTestCanvas c(300, 100, 0, 3, 0, 1);
    SgPointSeries s("p", tstPointSource({0.5, 1.5, 2.5}, {0.5, 0.5, 0.5}, {0, 5, 10}), true);
    auto *g = new SgColorGradient("rgb");
    g->addColor(SgColor::red);
    g->addColor(SgColor::green);
    g->addColor(SgColor::blue);
    s.setZColorTable(g, true);
    s.colorScale()->setAutoMode(false);
    s.setZMode(SgPointSeries::Z_COLOR);
    s.markerStyle()->setSize(4, MM);
    s.draw(c.painter.get());
    // The z range 0..10 in three divisions.
    const QColor expected[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    // Each division is 10 / 3, about 3.33, wide: z = 0 falls in the first and z = 5 in the second.
    // z = 10 lies on the upper limit and must still get the last colour.
    const double xs[] = {0.5, 1.5, 2.5};
    for (int i = 0; i < 3; ++i) {
        int cx = 0, cy = 0;
        c.painter->toPixels(xs[i], 0.5, &cx, &cy);
        QCOMPARE(c.at(cx, cy), expected[i]);
    }
    // A mark without a solid part takes the colour on its pen, unless the pen keeps its colour.
    SgTestCanvas c2(300, 100, 0, 3, 0, 1);
    s.markerStyle()->setType(MS_PLUS);
    s.setKeepPenColor(true);
    s.draw(c2.painter.get());
    int cx = 0, cy = 0;
    // This sample has z = 10, so its pen would be blue if it took the scale's colour; black shows
    // that the pen colour was kept.
    c2.painter->toPixels(2.5, 0.5, &cx, &cy);
    QCOMPARE(c2.at(cx, cy), QColor(Qt::black));
}

void TstSgPointSeries::symbolMode()
{
    SgTestCanvas c(100, 100, 0, 10, 0, 10);
    SgPointSeries s("p", tstPointSource({2, 5, 8}, {5, 5, 5}, {0, 1, 2}), true);
    s.setZMode(SgPointSeries::Z_SYMBOL);
    s.draw(c.painter.get());
    int ink = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ink += c.at(x, y) != QColor(Qt::white);
    // Without a symbol list this mode draws nothing, and the hit test below must likewise find
    // nothing.
    QCOMPARE(ink, 0);
    int cx = 0, cy = 0;
    c.painter->toPixels(5, 5, &cx, &cy);
    int index = -1;
    QVERIFY(!s.hitTest(c.painter.get(), cx, cy, 3, &index, nullptr, nullptr));
    auto *symbols = new TstSymbols;
    s.setZSymbolList(symbols, true);
    s.draw(c.painter.get());
    // The series passes on every sample, including z = 0 for which hasSymbol is false; the list
    // itself decides what to draw.
    QCOMPARE(symbols->drawn, (std::vector<double>{0, 1, 2}));
    QCOMPARE(symbols->style, s.markerStyle());
    QCOMPARE(symbols->unit, int(MM));
    // Only samples that have a symbol are hit.
    QVERIFY(s.hitTest(c.painter.get(), cx, cy, 3, &index, nullptr, nullptr));
    QCOMPARE(index, 1);
    c.painter->toPixels(2, 5, &cx, &cy);
    QVERIFY(!s.hitTest(c.painter.get(), cx, cy, 3, &index, nullptr, nullptr));
}

void TstSgPointSeries::hitTest()
{
    // The world window has the same extent as the canvas in pixels, so sample coordinates serve
    // directly as device positions.
    SgTestCanvas c(100, 100, 0, 100, 0, 100);
    SgPointSeries s("p", tstPointSource({10, 12, 50, 200}, {10, 10, 50, 50}), true);
    int index = -1;
    std::vector<int> all;
    bool onMark = false;
    // Both marks of the left pair are within reach of device (12, 10); the second is nearer.
    QVERIFY(s.hitTest(c.painter.get(), 12, 10, 4, &index, &all, &onMark));
    QVERIFY(onMark);
    QCOMPARE(index, 1);
    QCOMPARE(all, (std::vector<int>{0, 1}));
    // The closest sample, (12, 10), is about 27 pixels away, far beyond the limit of 4.
    QVERIFY(!s.hitTest(c.painter.get(), 30, 30, 4, &index, nullptr, nullptr));
    // A sample outside the world window is never hit.
    QVERIFY(s.pickPoints(c.painter.get(), 99, 50, 200, &index));
    QCOMPARE(index, 2);
    s.setVisible(false);
    // The position is exactly that of sample 1, so only the hidden state can make the pick fail.
    QVERIFY(!s.pickPoints(c.painter.get(), 12, 10, 2, &index));
}

void TstSgPointSeries::changeText()
{
    SgPointSeries s("pts", tstPointSource({0}, {0}, {1}), true);
    s.clearChanges();
    // Turning the flag on and clearing the changes makes the later switch to false a recorded
    // change.
    s.setZIsColor(true);
    s.clearChanges();
    s.setZIsColor(false);
    s.setZMode(3);
    s.setZSizeRule(0, 10, 1, 4, 1);
    s.setZColorDivs(5);
    std::ostringstream out;
    s.writeChanges(out);
    const std::string text = out.str();
    // The text follows the writer's fixed order, not the order of calls: setZIsColor was called
    // first but comes last. False is written as nil.
    QCOMPARE(QString::fromStdString(text),
             QStringLiteral("\npts:setZMode(3)\npts:setZSizeRule(0, 10, 1, 4, 1)\n"
                            "pts:setZColorDivs(5)\npts:setZIsColor(nil)\n"));
    // Drops the changes already written, so that the second text holds the colour scale alone.
    s.clearChanges();
    s.setColorScale(new SgColorScale(SgColorGradient::defaultSequence(), false));
    std::ostringstream out2;
    s.writeChanges(out2);
    QCOMPARE(QString::fromStdString(out2.str()), QStringLiteral("\npts:setColorScale(SgColorScale:new(defColorSequence))\n"));
}

QTEST_MAIN(TstSgPointSeries)
#include "tst_sgPointSeries.moc"
