#include "qtNumberText.h"

#include <QLocale>
#include <QTest>

#include <cmath>

class TstQtNumberText : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "10,5" << true << 10.5;
        QTest::newRow("point") << "10.5" << true << 10.5;
        QTest::newRow("blanks") << "  -2,25 " << true << -2.25;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("comma exponent") << "1,5E-2" << true << 0.015;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("word") << "abc" << false << 0.0;
        QTest::newRow("trailing word") << "12m" << false << 0.0;
        QTest::newRow("both separators") << "1.234,5" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("overflow") << "1e999" << false << 0.0;
    }
    // A text that is no number is refused, never read as 0, and leaves the value untouched.
    void read()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        double got = -777.0;
        QCOMPARE(qtReadNumber(text, &got), ok);
        QCOMPARE(got, ok ? value : -777.0);
        QLocale::setDefault(QLocale::c());
    }

    // Plain decimals are read apart from the locale's parser: the same acceptance and the same
    // bits as the general reading gives them (the separator made a point, blanks trimmed).
    void plainDecimalsAsTheLocaleReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text :
             {"0", "-0", "0.0", "-0,0", "7", "-150", "151", "12.5", "12,5", "0.1", "0.3", "-0.7", "2.675",
              "1.0000000000000002", "1.00000000000000011102230246251565", "9007199254740993",
              "0.1000000000000000055511151231257827", "1234567890123456789012345678901",
              "123456789012345678901234567890123", "00", "01", "-01.5", "1.", ".5", "-", "-.5", "1..2", "1.2.3",
              "1,2.3", "+5", " 5", "5 ", "1e3", "1.5E-2", "12m", "٣", "１２"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void plainDecimalsAsTheLocaleReadsThem()
    {
        QFETCH(QString, text);
        QString point = text.trimmed();
        const qsizetype commas = point.count(QLatin1Char(','));
        bool expectedOk = commas == 0 || (commas == 1 && !point.contains(QLatin1Char('.')));
        point.replace(QLatin1Char(','), QLatin1Char('.'));
        double expected = 0.0;
        if (expectedOk) {
            expected = QLocale::c().toDouble(point, &expectedOk);
            expectedOk = expectedOk && std::isfinite(expected);
        }
        double got = -777.0;
        QCOMPARE(qtReadNumber(text, &got), expectedOk);
        if (expectedOk) {
            QCOMPARE(std::signbit(got), std::signbit(expected));
            QCOMPARE(QByteArray::number(got, 'g', 17), QByteArray::number(expected, 'g', 17));
            QVERIFY(got == expected);
        } else {
            QCOMPARE(got, -777.0);
        }
    }

    void validatorAgreesWithReader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("number") << "2,5" << int(QValidator::Acceptable);
        QTest::newRow("sign only") << "-" << int(QValidator::Intermediate);
        QTest::newRow("open exponent") << "1e" << int(QValidator::Intermediate);
        QTest::newRow("empty") << "" << int(QValidator::Intermediate);
        QTest::newRow("letters") << "x1" << int(QValidator::Invalid);
        QTest::newRow("both separators") << "1.2,5" << int(QValidator::Invalid);
    }
    void validatorAgreesWithReader()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        QtNumberValidator validator;
        int pos = 0;
        QCOMPARE(int(validator.validate(text, pos)), state);
        QCOMPARE(state == int(QValidator::Acceptable), qtReadNumber(text, nullptr));
    }

    void numberText()
    {
        QCOMPARE(qtNumberText(QStringLiteral(" 2,5 ")), QStringLiteral("2.5"));
        QCOMPARE(qtNumberText(QStringLiteral("abc ")), QStringLiteral("abc"));
    }
};

QTEST_GUILESS_MAIN(TstQtNumberText)
#include "tst_qtNumberText.moc"
