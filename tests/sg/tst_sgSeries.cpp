#include "sgPainter.h"
#include "sgTestSeries.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

#include <QTest>
#include <QWidget>

namespace {

class TstDataCount : public SgObserver
{
public:
    int events = 0;
    void observedEvent(SgObserver *, int kind, void *) override { events += kind == EV_DATA; }
};

} // namespace

class TstSgSeries : public QObject
{
    Q_OBJECT
private slots:
    void interpolatorOnlyWhileEnabled();
    void visibleItemRange_data();
    void visibleItemRange();
};

void TstSgSeries::interpolatorOnlyWhileEnabled()
{
    SgTestSeries series({1, 2, 3}, {4, 5, 6});
    TstDataCount counter;
    counter.observe(series.rawData(), EV_DATA);
    auto *interp = new SgVectorDataSrc("i", 1, std::vector<double>{9}.data(), "",
                                       std::vector<double>{9}.data(), "", false, 0, true);
    series.addInterpolator(interp);
    QCOMPARE(counter.events, 1);
    QCOMPARE(series.data(), static_cast<SgPointDataSrc *>(interp));
    QVERIFY(series.hasInterpolator());
    interp->setEnabled(false);
    QCOMPARE(series.data(), series.rawData());
    QVERIFY(!series.hasInterpolator());
    double lo = 0, hi = 0;
    QVERIFY(series.range(&lo, &hi));
    QCOMPARE(hi, 6.0);
}

void TstSgSeries::visibleItemRange_data()
{
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("y2");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("step");
    QTest::newRow("upward") << 0.0 << 10.0 << true << 0 << 2 << 1;
    QTest::newRow("downward, reversed") << 10.0 << 0.0 << true << 2 << 0 << -1;
    QTest::newRow("downward, in order") << 10.0 << 0.0 << false << 0 << 2 << 1;
}

void TstSgSeries::visibleItemRange()
{
    QFETCH(double, y1);
    QFETCH(double, y2);
    QFETCH(bool, reverse);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, step);
    QWidget widget;
    widget.resize(100, 100);
    SgPainter painter(&widget);
    painter.begin();
    SgTransformation t;
    t.setDeviceRect(0, 99, 0, 99);
    t.setWorldWindow(0, 1, y1, y2);
    painter.pushTransformation(&t);
    SgTestSeries series({1, 2, 3}, {4, 5, 6});
    series.setDirection(1);
    int f = -1, l = -1, s = 0;
    QVERIFY(series.visibleItemRange(&painter, series.rawData(), reverse, &f, &l, &s));
    QCOMPARE(f, first);
    QCOMPARE(l, last);
    QCOMPARE(s, step);
}

QTEST_MAIN(TstSgSeries)
#include "tst_sgSeries.moc"
