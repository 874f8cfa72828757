#include <QTest>

#include "spsDateTimeText.h"
#include "spsNumberText.h"

class TstSpsNumberText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textToNumber_data();
    void textToNumber();
    void twoDigitYears_data();
    void twoDigitYears();
};

void TstSpsNumberText::textToNumber_data()
{
    // separators: the decimal one, then the thousands one (none when absent)
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separators");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("point, grouped") << "1,234.5" << ".," << true << 1234.5;
    QTest::newRow("point, short group") << "1,23" << ".," << false << 0.0;
    QTest::newRow("a sign counts in the first group") << "-123,456" << ".," << false << 0.0;
    QTest::newRow("negative grouped") << "-1,234" << ".," << true << -1234.0;
    QTest::newRow("comma decimal") << "1,5" << ",." << true << 1.5;
    QTest::newRow("comma, two groups") << "12.345.678" << ",." << true << 12345678.0;
    QTest::newRow("comma, a point is a group") << "1.5" << ",." << false << 0.0;
    QTest::newRow("two points, no groups") << "1.2.3" << "." << false << 0.0;
    QTest::newRow("exponent") << "1e3" << "." << true << 1000.0;
    QTest::newRow("grouped comma") << "1.234,5" << ",." << true << 1234.5;
    QTest::newRow("groups and decimals") << "-12.345.678,25" << ",." << true << -12345678.25;
    QTest::newRow("long lead") << "1234.567,5" << ",." << false << 0.0;
    QTest::newRow("separator after the decimal") << "1,234.5" << ",." << false << 0.0;
    QTest::newRow("two decimals") << "1,2,3" << ",." << false << 0.0;
    QTest::newRow("empty") << "" << ",." << false << 0.0;
    QTest::newRow("signed, blanks around") << " +1.234,5 " << ",." << true << 1234.5;
    QTest::newRow("comma exponent") << "1,5e3" << "," << true << 1500.0;
    // A point that is not the chosen decimal separator is not taken for one.
    QTest::newRow("a point that is no separator") << "1.5" << "," << false << 0.0;
    QTest::newRow("last group short") << "1.234.56" << ",." << false << 0.0;
    QTest::newRow("word") << "abc" << "." << false << 0.0;
    // Equal separators: no thousands separator, so "1.5" never becomes 15.
    QTest::newRow("equal separators") << "1.5" << ".." << true << 1.5;
    QTest::newRow("equal separators, grouped") << "1.234.567" << ".." << false << 0.0;
    QTest::newRow("infinity") << "inf" << "." << false << 0.0;
    QTest::newRow("nan") << "nan" << "." << false << 0.0;
    QTest::newRow("overflow") << "1e999" << "." << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << "." << false << 0.0;
    QTest::newRow("two signs") << "+-5" << "." << false << 0.0;
}

void TstSpsNumberText::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, separators);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const QChar decimal = separators.at(0);
    const QChar thousands = separators.size() > 1 ? separators.at(1) : QChar();
    bool converted = !ok;
    QCOMPARE(Sps::textToNumber(text, decimal, thousands, &converted), value);
    QCOMPARE(converted, ok);
}

void TstSpsNumberText::twoDigitYears_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("year");
    QTest::newRow("before the pivot") << "07/10/16" << "dd/MM/yy" << 2016;
    QTest::newRow("after the pivot") << "07/10/87" << "dd/MM/yy" << 1987;
    QTest::newRow("four digits") << "07/10/1916" << "dd/MM/yyyy" << 1916;
    QTest::newRow("no fit") << "2016-10-07" << "dd/MM/yy" << 0;
}

void TstSpsNumberText::twoDigitYears()
{
    QFETCH(QString, text);
    QFETCH(QString, mask);
    QFETCH(int, year);
    const QDateTime value = Sps::readDateTime(text, mask);
    QCOMPARE(value.isValid() ? value.date().year() : 0, year);
}

QTEST_GUILESS_MAIN(TstSpsNumberText)
#include "tst_spsNumberText.moc"
