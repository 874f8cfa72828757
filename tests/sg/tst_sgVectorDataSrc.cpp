#include "sgVectorDataSrc.h"

#include <QTest>

#include <vector>

namespace {

class TstDataCounter : public SgObserver
{
public:
    int data = 0, reset = 0;
    void observedEvent(SgObserver *, int kind, void *) override
    {
        if (kind == EV_DATA)
            ++data;
        if (kind == EV_RANGE_RESET)
            ++reset;
    }
};

} // namespace

class TstSgVectorDataSrc : public QObject
{
    Q_OBJECT
private slots:
    void extents_data();
    void extents();
    void invalidSamples();
    void currentDomainNeverNarrows();
    void staleUntilDataChanged();
    void zValues();
    void plainArrays();
};

void TstSgVectorDataSrc::extents_data()
{
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<double>>("ys");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("hasDomain");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<bool>("hasRange");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    const double na = -999.25;
    QTest::newRow("plain") << QList<double>{3, 1, 2} << QList<double>{5, na, -1} << false
                           << true << 1.0 << 3.0 << true << -1.0 << 5.0 << 0 << 2;
    QTest::newRow("sorted descending") << QList<double>{30, 20, 10} << QList<double>{1, 2, 3} << true
                                       << true << 10.0 << 30.0 << true << 1.0 << 3.0 << 2 << 0;
    QTest::newRow("all y invalid") << QList<double>{1, 2} << QList<double>{na, na} << true
                                   << true << 1.0 << 2.0 << false << na << na << 0 << 1;
    QTest::newRow("leading invalid skipped") << QList<double>{na, 4, 2} << QList<double>{na, 7, 8} << false
                                             << true << 2.0 << 4.0 << true << 7.0 << 8.0 << 0 << 2;
    QTest::newRow("empty sorted") << QList<double>{} << QList<double>{} << true
                                  << false << na << na << false << na << na << -1 << -1;
    QTest::newRow("empty unsorted") << QList<double>{} << QList<double>{} << false
                                    << false << na << na << false << na << na << -1 << -1;
    QTest::newRow("one sample sorted") << QList<double>{5} << QList<double>{6} << true
                                       << true << 5.0 << 5.0 << true << 6.0 << 6.0 << 0 << 0;
}

void TstSgVectorDataSrc::extents()
{
    QFETCH(QList<double>, xs);
    QFETCH(QList<double>, ys);
    QFETCH(bool, sorted);
    QFETCH(bool, hasDomain);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(bool, hasRange);
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    QFETCH(int, first);
    QFETCH(int, last);
    auto *x = new std::vector<double>(xs.begin(), xs.end());
    auto *y = new std::vector<double>(ys.begin(), ys.end());
    SgVectorDataSrc src("s", x, "m", y, "ohm.m", true, true, true, -999.25, sorted);
    double a = 0, b = 0;
    QCOMPARE(src.domain(&a, &b), hasDomain);
    if (hasDomain) {
        QCOMPARE(a, xMin);
        QCOMPARE(b, xMax);
    }
    QCOMPARE(src.range(&a, &b), hasRange);
    QCOMPARE(a, yMin);
    QCOMPARE(b, yMax);
    int f = -1, l = -1;
    QCOMPARE(src.currentDomainLimits(&f, &l), first >= 0);
    if (first >= 0) {
        QCOMPARE(f, first);
        QCOMPARE(l, last);
    }
    QCOMPARE(QString(src.className()), QString("SgVectorDataSrc"));
}

void TstSgVectorDataSrc::invalidSamples()
{
    const double xs[] = {1, -1, 3};
    const double ys[] = {10, 20, -1};
    SgVectorDataSrc src("s", 3, xs, "m", ys, "v", true, -1, false);
    double x = 0, y = 0;
    QVERIFY(src.values(0, &x, &y));
    QVERIFY(!src.values(1, &x, &y)); // x invalid, y valid
    QVERIFY(!src.values(2, &x, &y));
    QVERIFY(!src.values(3, &x, &y)); // past the end
    QVERIFY(!src.values(-1, &x, &y));
}

void TstSgVectorDataSrc::currentDomainNeverNarrows()
{
    const double xs[] = {1, 2, 3, 4};
    const double ys[] = {1, 2, 3, 4};
    SgVectorDataSrc src("s", 4, xs, "", ys, "", false, 0, true);
    src.setCurrentDomain(2, 3);
    int f = -1, l = -1;
    QVERIFY(src.currentDomainLimits(&f, &l));
    QCOMPARE(f, 0);
    QCOMPARE(l, 3);
    src.setEnabled(false);
    QVERIFY(!src.currentDomainLimits(&f, &l));
}

void TstSgVectorDataSrc::staleUntilDataChanged()
{
    std::vector<double> x{1, 2}, y{5, 6};
    SgVectorDataSrc src("s", &x, "", &y, "", false, false, false, 0, true);
    TstDataCounter counter;
    counter.observe(&src, EV_DATA);
    counter.observe(&src, EV_RANGE_RESET);
    x.push_back(3);
    y.push_back(60);
    double a = 0, b = 0;
    src.range(&a, &b);
    QCOMPARE(b, 6.0);
    src.dataChanged();
    src.range(&a, &b);
    QCOMPARE(b, 60.0);
    src.domain(&a, &b);
    QCOMPARE(b, 3.0);
    QCOMPARE(counter.data, 1);
    src.sourceChanged();
    QCOMPARE(counter.reset, 1);
}

void TstSgVectorDataSrc::zValues()
{
    auto *x = new std::vector<double>{1, 2, 3};
    auto *y = new std::vector<double>{1, 2, 3};
    auto *z = new std::vector<double>{0, 7, -2};
    SgVectorDataSrc src("s", x, "", y, "", z, "g", true, true, true, true, 0, false);
    QVERIFY(src.hasZ());
    double a = 0, b = 0;
    // 0 is the invalid value: skipped in the extent, refused as a sample.
    QVERIFY(src.zRange(&a, &b));
    QCOMPARE(a, -2.0);
    QCOMPARE(b, 7.0);
    double v = 1;
    QVERIFY(!src.zValue(0, &v));
    QVERIFY(src.zValue(1, &v));
    QCOMPARE(v, 7.0);
}

// The vectors themselves for a series to read in place, only without an invalid value (which
// also tests x, what plain arrays cannot tell).
void TstSgVectorDataSrc::plainArrays()
{
    const double xs[] = {1, 2, 3}, ys[] = {-0.0, 5, -999.25};
    SgVectorDataSrc plain("p", 3, xs, "m", ys, "", false, 0, true);
    SgPointDataSrc::PlainArrays arrays;
    QVERIFY(plain.plainArrays(&arrays));
    QCOMPARE(arrays.rows, 3);
    QVERIFY(!arrays.hasNa);
    for (int i = 0; i < 3; ++i) {
        double x = 0, y = 0;
        QVERIFY(plain.values(i, &x, &y));
        QCOMPARE(arrays.x[i], x);
        QCOMPARE(arrays.y[i], y);
    }
    SgVectorDataSrc withInvalid("q", 3, xs, "m", ys, "", true, -999.25, true);
    QVERIFY(!withInvalid.plainArrays(&arrays));
}

QTEST_MAIN(TstSgVectorDataSrc)
#include "tst_sgVectorDataSrc.moc"
