#include "pdmxuRelativeDifference.h"

#include <QTest>

class TstPdmxuRelativeDifference : public QObject
{
    Q_OBJECT

private slots:
    void values_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("expected");
        QTest::newRow("divided by the larger magnitude") << 10.0 << 11.0 << 1.0 / 11.0;
        QTest::newRow("sign follows b - a") << 11.0 << 10.0 << -1.0 / 11.0;
        QTest::newRow("opposite signs") << -4.0 << 2.0 << 1.5;
        QTest::newRow("below 1e-12 apart") << 10.0 << 10.0 + 1e-13 << 0.0;
        QTest::newRow("within 1e-8 of the magnitude") << 1e9 << 1e9 + 10.0 << 0.0;
        QTest::newRow("both zero") << 0.0 << 0.0 << 0.0;
        QTest::newRow("small but apart") << 0.0 << 1e-6 << 1.0;
    }

    void values()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, expected);
        QCOMPARE(PdmxuRelativeDifference(a, b), expected);
    }
};

QTEST_MAIN(TstPdmxuRelativeDifference)
#include "tst_pdmxuRelativeDifference.moc"
