// The filler between two line series: overlap and all-points polygons, cut ends, a reversed
// index axis, step outlines and duplicate depths, probed on the drawn pixels.
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFiller.h"
#include "sgStyle.h"
#include "sgTestCanvas.h"
#include "sgVectorDataSrc.h"

#include <QTest>

#include <vector>

namespace {

// The caller gets a heap object it must free, and the sample count is taken from x alone, so y
// needs at least as many values as x.
SgLineSeries *fillerSeries(const std::vector<double> &x, const std::vector<double> &y)
{
    return new SgLineSeries("s", new SgVectorDataSrc("d", int(x.size()), x.data(), "", y.data(), "", false, 0, true),
                            true);
}

// Both ends are included, and the 1e-9 slack keeps the last value when repeated steps round
// slightly past it. fillerRange(2.5, 7.5) gives six values, so the matching y vector must hold
// six.
std::vector<double> fillerRange(double from, double to, double step = 1)
{
    std::vector<double> v;
    for (double x = from; x <= to + 1e-9; x += step)
        v.push_back(x);
    return v;
}

// World 0..15 × 0..10 on 150 × 100 pixels, the index axis horizontal.
struct FillerScene
{
    // The axes are declared before the filler because its initialiser takes their addresses. A
    // reversed scene swaps the limits of the canvas and of the index axis together, since both
    // must describe the same window.
    FillerScene(SgLineSeries *a, SgLineSeries *b, bool reversed = false)
        : first(a), second(b), canvas(150, 100, reversed ? 15 : 0, reversed ? 0 : 15, 0, 10),
          indexAxe("i", 0, SgAxe::HORIZONTAL, false), valueAxe("v", 0, SgAxe::VERTICAL, false),
          filler("f", &indexAxe, a, &valueAxe, b, &valueAxe)
    {
        indexAxe.setLimits(reversed ? 15 : 0, reversed ? 0 : 15, true);
        valueAxe.setLimits(0, 10, true);
        filler.style()->brush()->setFgColor(SgColor(255, 0, 0));
    }
    // The scene owns both series, so a test hands them over and never deletes them itself.
    ~FillerScene()
    {
        delete first;
        delete second;
    }
    // One world unit is 10 pixels, so (5.5, 3) reads pixel (55, 30). The colour must be exactly
    // the brush's red; a blended edge pixel counts as empty, so probes belong well away from
    // outlines. The scaling takes no account of a reversed axis.
    bool filled(double x, double y)
    {
        return canvas.at(int(x * 10), int(y * 10)) == QColor(255, 0, 0);
    }
    SgLineSeries *first;
    SgLineSeries *second;
    SgTestCanvas canvas;
    SgAxe indexAxe, valueAxe;
    SgLineSeriesFiller filler;
};

} // namespace

class TstSgLineSeriesFiller : public QObject
{
    Q_OBJECT
private slots:
    void probes_data();
    void probes();
    void reversedIndexAxisSameArea();
    void duplicateDepths();
};

void TstSgLineSeriesFiller::probes_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("allPoints");
    QTest::addColumn<QVector<QPointF>>("filled");
    QTest::addColumn<QVector<QPointF>>("empty");
    // The first series lies at 2 over 0..10 and the second at 8 over 5..15, so only depths 5..10
    // between 2 and 8 are filled. The empty probes lie one on each side of that rectangle.
    QTest::newRow("overlap 5..10") << "overlap" << false << QVector<QPointF>{{7, 5}, {5.5, 3}, {9.5, 7}}
                                   << QVector<QPointF>{{3, 5}, {12, 5}, {7, 1}, {7, 9}};
    // With all points the polygon is (0, 2), (10, 2), (15, 8), (5, 8). At height 4 its left edge
    // is at 1.67, so (3, 4) is inside; at height 3 its right edge is at 10.83, so (12, 3) is
    // outside.
    QTest::newRow("all points") << "overlap" << true << QVector<QPointF>{{7, 5}, {3, 4}, {12, 7}}
                                << QVector<QPointF>{{12, 3}, {1, 7}};
    // The domains share only depth 5, which gives a polygon of no width.
    QTest::newRow("touching domains") << "touch" << false << QVector<QPointF>{}
                                      << QVector<QPointF>{{5, 5}, {3, 5}, {7, 5}};
    // The cuts at 2.5 and 7.5 fall between samples of the first series, so its value there has to
    // be interpolated.
    QTest::newRow("second inside first") << "inside" << false << QVector<QPointF>{{3, 1}, {7, 6}}
                                         << QVector<QPointF>{{2, 1}, {8, 1}, {7, 7.5}};
    // A step holds its sample's value up to the next depth: between 5 and 6 the outline is at 5,
    // so 4.5 is filled and 5.5 is not.
    QTest::newRow("steps") << "steps" << false << QVector<QPointF>{{5.5, 4.5}, {5.9, 1}}
                           << QVector<QPointF>{{5.5, 5.5}, {4.5, 4.5}};
    // If the second series still counted, the area at depth 8 would lie between 8 and 9 and the
    // probe (8, 7) would be empty.
    QTest::newRow("second not a line") << "bars" << false << QVector<QPointF>{{8, 7}}
                                       << QVector<QPointF>{{8, 9.5}, {6, 3}, {12, 7}};
}

void TstSgLineSeriesFiller::probes()
{
    QFETCH(QString, scene);
    QFETCH(bool, allPoints);
    QFETCH(QVector<QPointF>, filled);
    QFETCH(QVector<QPointF>, empty);
    SgLineSeries *a = nullptr, *b = nullptr;
    if (scene == "overlap" || scene == "bars") {
        a = fillerSeries(fillerRange(0, 10), std::vector<double>(11, 2));
        b = fillerSeries(fillerRange(5, 15), std::vector<double>(11, 8));
        if (scene == "bars") {
            // Only the first series' outline is left, closed by the chord from (10, 5) to (5, 5).
            delete a;
            a = fillerSeries(fillerRange(0, 10), {5, 5, 5, 5, 5, 5, 9, 9, 9, 9, 5});
            b->setType(SgLineSeries::LINEBAR_PLOT);
        }
    } else if (scene == "touch") {
        a = fillerSeries(fillerRange(0, 5), std::vector<double>(6, 2));
        b = fillerSeries(fillerRange(5, 10), std::vector<double>(6, 8));
    } else if (scene == "inside") {
        a = fillerSeries(fillerRange(0, 10), fillerRange(0, 10));
        b = fillerSeries(fillerRange(2.5, 7.5), std::vector<double>(6, 0));
    } else if (scene == "steps") {
        a = fillerSeries(fillerRange(0, 10), fillerRange(0, 10));
        a->setType(SgLineSeries::STEPS_PLOT);
        b = fillerSeries(fillerRange(0, 10), std::vector<double>(11, 0));
    }
    // From here the scene frees both series, also when a failed check returns early.
    FillerScene s(a, b);
    s.filler.setUseAllPoints(allPoints);
    s.filler.draw(s.canvas.painter.get());
    for (const QPointF &p : filled)
        QVERIFY2(s.filled(p.x(), p.y()), qPrintable(QString("(%1, %2)").arg(p.x()).arg(p.y())));
    for (const QPointF &p : empty)
        QVERIFY2(!s.filled(p.x(), p.y()), qPrintable(QString("(%1, %2)").arg(p.x()).arg(p.y())));
}

void TstSgLineSeriesFiller::reversedIndexAxisSameArea()
{
    QImage images[2];
    for (int k = 0; k < 2; ++k) {
        // Each pass needs new series because the scene deletes its own. The shared depths are
        // 2.5..10.
        FillerScene s(fillerSeries(fillerRange(0, 10), fillerRange(0, 10)),
                      fillerSeries(fillerRange(2.5, 12.5), std::vector<double>(11, 1)), k == 1);
        s.filler.draw(s.canvas.painter.get());
        // The copy keeps the pixels after the scene and its canvas are destroyed at the end of the
        // pass.
        images[k] = s.canvas.image().copy();
    }
    // Row by row the same number of filled pixels, the mirror shifted by one constant offset of at
    // most two columns (the world-to-pixel rounding of a reversed window).
    auto isRed = [](const QImage &im, int x, int y) {
        const QColor c = im.pixelColor(x, y);
        return c.red() > 200 && c.green() < 128;
    };
    const int w = images[0].width();
    // 1000 marks a shift not yet measured; a real one cannot exceed the image width.
    int filled = 0, differing = 0, shift = 1000;
    for (int y = 0; y < images[0].height(); ++y) {
        int count[2] = {0, 0}, low[2] = {w, w};
        // The second image is read from its right edge, so both low values count columns from the
        // same end of the area.
        for (int k = 0; k < 2; ++k)
            for (int x = 0; x < w; ++x)
                if (isRed(images[k], k == 0 ? x : w - 1 - x, y)) {
                    ++count[k];
                    low[k] = std::min(low[k], x);
                }
        filled += count[0];
        if (count[0] == 0) {
            differing += count[1] != 0;
            continue;
        }
        // The first filled row sets the offset. Later rows must repeat it exactly, while their
        // pixel counts may differ by one.
        if (shift == 1000)
            shift = low[1] - low[0];
        differing += std::abs(count[0] - count[1]) > 1 || low[1] - low[0] != shift;
    }
    // Two blank images would also show no difference. The expected area is about 39 square units,
    // or some 3900 pixels, well above this floor.
    QVERIFY(filled > 1000);
    QVERIFY2(differing == 0, qPrintable(QString::number(differing)));
    QVERIFY(std::abs(shift) <= 2);
}

void TstSgLineSeriesFiller::duplicateDepths()
{
    // The first series repeats the depth 5, the second the depth 8: every vertex stays finite.
    FillerScene s(fillerSeries({0, 2, 5, 5, 8, 10}, {0, 2, 5, 7, 8, 10}),
                  fillerSeries({1, 4, 8, 8, 11}, {0, 0, 0, 1, 1}));
    s.filler.draw(s.canvas.painter.get());
    // Just after the jump from 5 to 7 the first series runs to 8 at depth 8, so at depth 6 it is
    // about 7.33: height 3 is filled and height 8 is not.
    QVERIFY(s.filled(6, 3));
    QVERIFY(s.filled(1.5, 0.5));
    // The second series starts at depth 1 and the first ends at 10, so 0.5 and 12 lie outside the
    // shared range.
    QVERIFY(!s.filled(0.5, 5));
    QVERIFY(!s.filled(12, 5));
    QVERIFY(!s.filled(6, 8));
}

QTEST_MAIN(TstSgLineSeriesFiller)
#include "tst_sgLineSeriesFiller.moc"
