// The cross plot's least-squares line: the four models chosen by the axes' log flags, their
// equation texts, the line's end points, and the fits that have no line (too few points, all X
// equal, values a logarithmic axis cannot take), which never show "nan" or "inf".
#include "pdmvLinearRegression.h"

#include <QTest>

#include <limits>

using Points = QList<QPointF>;

class TstPdmvLinearRegression : public QObject
{
    Q_OBJECT

private slots:
    void models_data();
    void models();
    void noLine_data();
    void noLine();
    void constantY();
};

namespace {

// Joined to the equation and followed by the coefficient, so the comparisons also fix the spacing
// between the two.
const QString blanks = QStringLiteral("      R² = ");
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

// Adds every point unfiltered, leaving it to the class to drop those it cannot use, and calls
// fit() once after the last one. The results are read from the returned copy.
PdmvLinearRegression pdmvTestFit(const Points &points, bool xLog, bool yLog)
{
    PdmvLinearRegression fit(xLog, yLog);
    for (const QPointF &p : points)
        fit.add(p.x(), p.y());
    fit.fit();
    return fit;
}

} // namespace

// The columns from and to are the ends of the fitted line: the smallest and largest X used, with
// the Y the model gives there, which need not be a measured Y.
void TstPdmvLinearRegression::models_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<bool>("xLog");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // Slope (5 - 2) / (3 - 1) = 1.5, intercept 2 - 1.5 * 1 = 0.5.
    QTest::newRow("line") << Points{{1, 2}, {3, 5}} << false << false
                          << "Y = 1.5000 * X + 0.5000" + blanks + "1.0000" << QPointF(1, 2) << QPointF(3, 5);
    // The sign of the intercept becomes the operator, giving "- 1.0000" and not "+ -1.0000".
    QTest::newRow("negative intercept") << Points{{1, 1}, {2, 3}} << false << false
                                        << "Y = 2.0000 * X - 1.0000" + blanks + "1.0000" << QPointF(1, 1)
                                        << QPointF(2, 3);
    // The fit is made on log10(Y), here 0 and 1, so the slope is 1 and the intercept 0. A zero
    // intercept is left out of the text. X = 0 is usable because only Y is logarithmic.
    QTest::newRow("exponential, zero intercept") << Points{{0, 1}, {1, 10}} << false << true
                                                 << "Y = 10^(1.0000 * X)" + blanks + "1.0000" << QPointF(0, 1)
                                                 << QPointF(1, 10);
    QTest::newRow("logarithmic") << Points{{1, 0}, {10, 1}} << true << false
                                 << "Y = 1.0000 * log(X)" + blanks + "1.0000" << QPointF(1, 0) << QPointF(10, 1);
    // Both logarithms are fitted: (0, 1) and (1, 2) give slope 1 and intercept 1, and the
    // intercept is shown as the factor 10^1 = 10.
    QTest::newRow("power") << Points{{1, 10}, {10, 100}} << true << true
                           << "Y = 10.0000 * X^(1.0000)" + blanks + "1.0000" << QPointF(1, 10) << QPointF(10, 100);
    // The means are 1.5 and 1.25, the sums of squares about them 5 for X and 4.75 for Y, and the
    // cross sum 4.5. The slope is 4.5 / 5 = 0.9, the intercept 1.25 - 1.35 = -0.1, and R² = 4.5² /
    // (5 * 4.75) = 0.8526. The ends lie on the line, at -0.1 and 2.6, not at the measured 0 and 3.
    QTest::newRow("scatter") << Points{{0, 0}, {1, 1}, {2, 1}, {3, 3}} << false << false
                             << "Y = 0.9000 * X - 0.1000" + blanks + "0.8526" << QPointF(0, -0.1) << QPointF(3, 2.6);
    // Only the first and last points survive, so the result must equal the "power" row. A skipped
    // point must not widen the X range either, or the line would start at -2.
    QTest::newRow("non-finite and log-invalid points are skipped")
        << Points{{1, 10}, {0, 5}, {-2, 7}, {notANumber, 3}, {4, infinity}, {10, 100}} << true << true
        << "Y = 10.0000 * X^(1.0000)" + blanks + "1.0000" << QPointF(1, 10) << QPointF(10, 100);
    QTest::newRow("x at or below 0 counts on a linear axis") << Points{{-1, -1}, {0, 1}, {1, 3}} << false << false
                                                             << "Y = 2.0000 * X + 1.0000" + blanks + "1.0000"
                                                             << QPointF(-1, -1) << QPointF(1, 3);
}

void TstPdmvLinearRegression::models()
{
    QFETCH(Points, points);
    QFETCH(bool, xLog);
    QFETCH(bool, yLog);
    QFETCH(QString, text);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    const PdmvLinearRegression fit = pdmvTestFit(points, xLog, yLog);
    QVERIFY(fit.valid());
    QCOMPARE(fit.text(), text);
    QCOMPARE(fit.x0(), from.x());
    QCOMPARE(fit.x1(), to.x());
    // An absolute tolerance, because some expected Y are 0, where the relative comparison QCOMPARE
    // makes for doubles would reject the smallest rounding residue.
    QVERIFY2(qAbs(fit.y0() - from.y()) < 1e-9 && qAbs(fit.y1() - to.y()) < 1e-9,
             qPrintable(QStringLiteral("%1 %2").arg(fit.y0()).arg(fit.y1())));
}

void TstPdmvLinearRegression::noLine_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<bool>("xLog");
    QTest::addColumn<bool>("yLog");
    QTest::newRow("no point") << Points{} << false << false;
    QTest::newRow("one point") << Points{{1, 2}} << false << false;
    QTest::newRow("all X equal") << Points{{2, 1}, {2, 5}, {2, 9}} << false << false;
    // The squares reach 1e16, beyond 2^53, where doubles no longer hold every integer, so a spread
    // computed from them need not come out as exactly zero.
    QTest::newRow("all X equal, large values") << Points{{1e8, 1}, {1e8, 5}} << false << false;
    QTest::newRow("zero on a log X axis leaves one point") << Points{{0, 1}, {10, 5}} << true << false;
    QTest::newRow("negative on a log Y axis leaves one point") << Points{{1, -1}, {10, 5}} << false << true;
    // The second point has a valid Y: one bad coordinate is enough to drop it.
    QTest::newRow("only NaN") << Points{{notANumber, notANumber}, {notANumber, 1}} << false << false;
}

void TstPdmvLinearRegression::noLine()
{
    QFETCH(Points, points);
    QFETCH(bool, xLog);
    QFETCH(bool, yLog);
    const PdmvLinearRegression fit = pdmvTestFit(points, xLog, yLog);
    QVERIFY(!fit.valid());
    QVERIFY(fit.text().isEmpty());
    // The ends must read as plain zeros; a NaN left by a division would fail these comparisons.
    QCOMPARE(fit.x0(), 0.0);
    QCOMPARE(fit.x1(), 0.0);
    QCOMPARE(fit.y0(), 0.0);
    QCOMPARE(fit.y1(), 0.0);
}

// All Y equal: a horizontal line, and a coefficient that is not a number is named so.
void TstPdmvLinearRegression::constantY()
{
    // Y has no spread, so the slope is 0 and the intercept 4, while R² would be 0 / 0. The line is
    // still valid, and only the coefficient is replaced by a word.
    const PdmvLinearRegression fit = pdmvTestFit({{1, 4}, {2, 4}, {5, 4}}, false, false);
    QVERIFY(fit.valid());
    QCOMPARE(fit.text(), "Y = 0.0000 * X + 4.0000" + blanks + "indefinido");
    QCOMPARE(fit.y0(), 4.0);
    QCOMPARE(fit.y1(), 4.0);
}

QTEST_GUILESS_MAIN(TstPdmvLinearRegression)
#include "tst_pdmvLinearRegression.moc"
