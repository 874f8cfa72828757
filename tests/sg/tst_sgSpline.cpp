// The spline interpolator and the series selector.
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgSeriesSelector.h"
#include "sgSplineInterpolator.h"
#include "sgTestSeries.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <limits>
#include <memory>

namespace {

std::unique_ptr<SgVectorDataSrc> tstSource(const std::vector<double> &x, const std::vector<double> &y,
                                           bool invalid = false)
{
    return std::make_unique<SgVectorDataSrc>("src", int(x.size()), x.data(), "", y.data(), "", invalid, -999.0,
                                             false);
}

class TstDataEvents : public SgObserver
{
public:
    int events = 0;
    void observedEvent(SgObserver *, int kind, void *) override { events += kind == EV_DATA; }
};

// A painter over a 200 x 200 image whose world window is 0..10 in x and y.
struct TstCanvas
{
    TstCanvas()
    {
        widget.resize(200, 200);
        painter = std::make_unique<SgPainter>(&widget);
        painter->setResolution(96, 96);
        painter->begin();
        world.setDeviceRect(0, 199, 0, 199);
        world.setWorldWindow(0, 10, 0, 10);
        painter->pushTransformation(&world);
    }
    ~TstCanvas() { painter->popTransformation(); }
    bool inked(double wx, double wy)
    {
        int px = 0, py = 0;
        painter->toPixels(wx, wy, &px, &py);
        const QImage *img = painter->screenImage();
        // The mark's outline lies 1.5 mm (6 px) around its white centre.
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx) {
                const int x = px + dx, y = img->height() - 1 - py + dy;
                if (img->rect().contains(x, y) && qGray(img->pixel(x, y)) < 128)
                    return true;
            }
        return false;
    }
    void clear() { painter->screenImage()->fill(Qt::white); }
    QWidget widget;
    std::unique_ptr<SgPainter> painter;
    SgTransformation world;
};

} // namespace

class TstSgSpline : public QObject
{
    Q_OBJECT
private slots:
    void samples_data();
    void samples();
    void tooFewSamples();
    void disabledAnswersSource();
    void dataEventsRelayed();
    void domainChangeKeepsSamples();
    void repeatedAndUnorderedX_data();
    void repeatedAndUnorderedX();
    void selectorDrawsWholeSeriesThenList();
    void selectorListRules();
    void selectorVerticalSeries();
};

void TstSgSpline::samples_data()
{
    QTest::addColumn<QList<double>>("x");
    QTest::addColumn<QList<double>>("y");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("probes"); // index, x, y triples
    QTest::addColumn<double>("rangeMin");
    QTest::addColumn<double>("rangeMax");
    QTest::newRow("three points") << QList<double>{0, 1, 2} << QList<double>{0, 1, 0} << 41
                                  << QList<double>{10, 0.5, 0.6875, 20, 1, 1, 30, 1.5, 0.6875, 40, 2, 0} << 0.0
                                  << 1.0;
    QTest::newRow("two points: the segment") << QList<double>{0, 2} << QList<double>{0, 4} << 21
                                             << QList<double>{0, 0, 0, 7, 0.7, 1.4, 20, 2, 4} << 0.0 << 4.0;
    QTest::newRow("invalid middle sample") << QList<double>{0, 1, 2} << QList<double>{0, -999, 4} << 21
                                           << QList<double>{10, 1, 2} << 0.0 << 4.0;
}

void TstSgSpline::samples()
{
    QFETCH(QList<double>, x);
    QFETCH(QList<double>, y);
    QFETCH(int, count);
    QFETCH(QList<double>, probes);
    QFETCH(double, rangeMin);
    QFETCH(double, rangeMax);
    auto src = tstSource(std::vector<double>(x.begin(), x.end()), std::vector<double>(y.begin(), y.end()), true);
    SgSplineInterpolator spline("spline", src.get());
    int first = -1, last = -1;
    QVERIFY(spline.currentDomainLimits(&first, &last));
    QCOMPARE(first, 0);
    QCOMPARE(last, count - 1);
    for (int i = 0; i < probes.size(); i += 3) {
        double sx = 0, sy = 0;
        QVERIFY(spline.values(int(probes[i]), &sx, &sy));
        QVERIFY2(qAbs(sx - probes[i + 1]) < 1e-12 && qAbs(sy - probes[i + 2]) < 1e-12,
                 qPrintable(QString("sample %1: %2, %3").arg(probes[i]).arg(sx).arg(sy)));
    }
    double lo = 0, hi = 0;
    QVERIFY(spline.range(&lo, &hi));
    QCOMPARE(lo, rangeMin);
    QCOMPARE(hi, rangeMax);
    QCOMPARE(QString(spline.className()), QString("SgSplineInterpolator"));
    QVERIFY(spline.sorted());
}

void TstSgSpline::tooFewSamples()
{
    auto src = tstSource({0, 1}, {5, -999}, true);
    SgSplineInterpolator spline("spline", src.get());
    int first = 0, last = 0;
    QVERIFY(!spline.currentDomainLimits(&first, &last));
    double lo = 0, hi = 0;
    QVERIFY(!spline.range(&lo, &hi));
    // Out of the samples: refused rather than read past the end.
    double sx = 0, sy = 0;
    QVERIFY(!spline.values(3, &sx, &sy));
}

void TstSgSpline::disabledAnswersSource()
{
    auto *spline = static_cast<SgSplineInterpolator *>(nullptr);
    SgTestSeries series({0, 1, 2}, {0, 1, 0});
    spline = new SgSplineInterpolator("spline", series.rawData());
    series.addInterpolator(spline);
    QCOMPARE(series.data(), static_cast<SgPointDataSrc *>(spline));
    spline->setEnabled(false);
    QCOMPARE(series.data(), series.rawData());
    int first = 0, last = 0;
    QVERIFY(spline->currentDomainLimits(&first, &last));
    QCOMPARE(last, 2);
    double x = 0, y = 0;
    QVERIFY(spline->values(1, &x, &y));
    QCOMPARE(y, 1.0);
}

void TstSgSpline::dataEventsRelayed()
{
    std::vector<double> xs{0, 1, 2}, ys{0, 1, 0};
    SgVectorDataSrc src("src", &xs, "", &ys, "", false, false, false, 0, true);
    SgSplineInterpolator spline("spline", &src);
    TstDataEvents events;
    events.observe(&spline, EV_DATA);
    int first = 0, last = 0;
    spline.currentDomainLimits(&first, &last);
    ys[1] = 2;
    src.dataChanged();
    QCOMPARE(events.events, 1);
    // The samples follow at the next question, not before.
    double x = 0, y = 0;
    spline.values(20, &x, &y);
    QCOMPARE(y, 1.0);
    spline.currentDomainLimits(&first, &last);
    spline.values(20, &x, &y);
    QCOMPARE(y, 2.0);
}

void TstSgSpline::domainChangeKeepsSamples()
{
    auto src = tstSource({0, 1, 2}, {0, 1, 0});
    SgSplineInterpolator spline("spline", src.get());
    int first = 0, last = 0;
    spline.currentDomainLimits(&first, &last);
    // The vector source keeps its whole domain current: nothing to recompute.
    spline.setCurrentDomain(0.5, 1.5);
    double x = 0, y = 0;
    QVERIFY(spline.values(40, &x, &y));
    QCOMPARE(x, 2.0);
}

void TstSgSpline::repeatedAndUnorderedX_data()
{
    QTest::addColumn<QList<double>>("x");
    QTest::addColumn<QList<double>>("y");
    QTest::addColumn<int>("count");
    QTest::newRow("repeated depth dropped") << QList<double>{0, 1, 1, 2} << QList<double>{0, 1, 5, 0} << 41;
    QTest::newRow("all the same x") << QList<double>{3, 3, 3} << QList<double>{0, 1, 2} << 0;
    QTest::newRow("decreasing x") << QList<double>{2, 1, 0} << QList<double>{0, 1, 0} << 41;
    QTest::newRow("not monotonic: the plain line") << QList<double>{0, 2, 1, 3} << QList<double>{0, 1, 2, 3} << 4;
    QTest::newRow("huge values") << QList<double>{0, 1e-300, 1} << QList<double>{0, 1e300, -1e300} << 3;
}

void TstSgSpline::repeatedAndUnorderedX()
{
    QFETCH(QList<double>, x);
    QFETCH(QList<double>, y);
    QFETCH(int, count);
    auto src = tstSource(std::vector<double>(x.begin(), x.end()), std::vector<double>(y.begin(), y.end()));
    SgSplineInterpolator spline("spline", src.get());
    int first = 0, last = -1;
    spline.currentDomainLimits(&first, &last);
    QCOMPARE(spline.sampleCount(), count);
    for (int i = 0; i < spline.sampleCount(); ++i) {
        double sx = 0, sy = 0;
        QVERIFY(spline.values(i, &sx, &sy));
        QVERIFY2(std::isfinite(sx) && std::isfinite(sy), qPrintable(QString("sample %1").arg(i)));
    }
}

void TstSgSpline::selectorDrawsWholeSeriesThenList()
{
    TstCanvas canvas;
    SgTestSeries series({1, 3, 5, 7}, {2, 4, 6, 8});
    series.setDirection(0);
    SgSeriesSelector selector("sel", &series);
    QCOMPARE(selector.level(), 99999);
    selector.draw(canvas.painter.get());
    QVERIFY(canvas.inked(1, 2) && canvas.inked(3, 4) && canvas.inked(5, 6) && canvas.inked(7, 8));
    canvas.clear();
    selector.addPoint(2);
    QVERIFY(!selector.selectWholeSeries());
    selector.draw(canvas.painter.get());
    QVERIFY(!canvas.inked(1, 2) && !canvas.inked(3, 4) && canvas.inked(5, 6) && !canvas.inked(7, 8));
    // An index outside the items is skipped.
    canvas.clear();
    selector.addPoint(9);
    selector.draw(canvas.painter.get());
    QVERIFY(canvas.inked(5, 6));
    // An empty list draws nothing and does not return to the whole series.
    canvas.clear();
    selector.clearPointList();
    selector.draw(canvas.painter.get());
    QVERIFY(!canvas.inked(1, 2) && !canvas.inked(5, 6));
}

void TstSgSpline::selectorListRules()
{
    SgTestSeries series({1, 2}, {1, 2});
    SgSeriesSelector selector("sel", &series);
    selector.addPoint(1);
    selector.addPoint(1);
    selector.addPoint(0);
    QCOMPARE(selector.pointList(), (std::list<int>{1, 0}));
    selector.removePoint(5);
    QCOMPARE(int(selector.pointList().size()), 2);
    selector.removePoint(1);
    QCOMPARE(selector.pointList(), (std::list<int>{0}));
    QVERIFY(selector.inherits("SgObject"));
    QCOMPARE(selector.style(), static_cast<SgStyle *>(selector.markStyle()));
}

void TstSgSpline::selectorVerticalSeries()
{
    TstCanvas canvas;
    canvas.painter->popTransformation();
    canvas.world.setWorldWindow(0, 1, 1000, 2000);
    canvas.painter->pushTransformation(&canvas.world);
    auto series = std::make_unique<SgTestSeries>(std::vector<double>{1500}, std::vector<double>{0.3});
    series->setDirection(1);
    SgSeriesSelector selector("sel", series.get());
    selector.draw(canvas.painter.get());
    QVERIFY(canvas.inked(0.3, 1500));
    // A destroyed series leaves the selector drawing nothing.
    series.reset();
    QVERIFY(!selector.series());
    selector.draw(canvas.painter.get());
}

QTEST_MAIN(TstSgSpline)
#include "tst_sgSpline.moc"
