// A number in fixed decimals, as QString::number writes it: the text every table cell and export shows.
#include "pdmStyleUtils.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

class TstPdmStyleFixedText : public QObject
{
    Q_OBJECT

private slots:
    void fixedTextAsQt_data();
    void fixedTextAsQt();
    void fixedTextAsQtOverManyValues();
};

void TstPdmStyleFixedText::fixedTextAsQt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    // Exact halves of the last digit kept round away from zero.
    QTest::newRow("half, no decimals") << 0.5 << 0;
    QTest::newRow("two and a half") << 2.5 << 0;
    QTest::newRow("minus two and a half") << -2.5 << 0;
    QTest::newRow("an eighth in two decimals") << 0.125 << 2;
    QTest::newRow("large half") << 448844980488844.5 << 0;
    QTest::newRow("large, exact half in four decimals") << 50381016538167.53125 << 4;
    QTest::newRow("not a half") << 0.1250001 << 2;
    // Zero without its sign; a negative value shown as zero keeps it.
    QTest::newRow("minus zero") << -0.0 << 4;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("small negative") << -0.00001 << 4;
    QTest::newRow("depth") << 1025.1524 << 4;
    QTest::newRow("largest") << DBL_MAX << 4;
    QTest::newRow("lowest") << -DBL_MAX << 2;
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << 4;
    QTest::newRow("smallest normal") << DBL_MIN << 40;
    QTest::newRow("many digits") << 1.0 / 3.0 << 40;
    QTest::newRow("more digits") << 1.0 / 3.0 << 41;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 4;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 4;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << 1;
}

void TstPdmStyleFixedText::fixedTextAsQt()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QCOMPARE(PdmStyleUtils::fixedText(value, digits), QString::number(value, 'f', digits));
}

// Values of every magnitude and short binary fractions (many of them exact halves of a digit).
void TstPdmStyleFixedText::fixedTextAsQtOverManyValues()
{
    std::mt19937_64 random(176);
    for (int i = 0; i < 60000; ++i) {
        const double wide = std::ldexp(double(random() >> 11), int(random() % 300) - 200) * (i % 2 ? -1 : 1);
        const double fraction = std::ldexp(double(random() >> 40), -int(random() % 12));
        for (const double value : {wide, fraction}) {
            const int digits = int(random() % 18);
            const QString expected = QString::number(value, 'f', digits);
            if (PdmStyleUtils::fixedText(value, digits) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 in %2 decimals: %3 against %4")
                                     .arg(value, 0, 'g', 17)
                                     .arg(digits)
                                     .arg(PdmStyleUtils::fixedText(value, digits), expected)));
        }
    }
}

QTEST_GUILESS_MAIN(TstPdmStyleFixedText)
#include "tst_pdmStyleFixedText.moc"
