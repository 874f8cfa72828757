/*
 * Checks Sps::textToNumber and Sps::readDateTime against tables of texts, then checks textToNumber
 * against std::from_chars. The first number table holds hand-written results for separators,
 * groups and refusals. The later number tests take their expected value from from_chars at run
 * time and compare bit patterns, so a last-bit rounding difference fails. Qt Test runs each
 * private slot as a test and feeds it the rows of the slot with the same name plus "_data".
 */
#include <QTest>

#include "spsDateTimeText.h"
#include "spsNumberText.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

class TstSpsNumberText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textToNumber_data();
    void textToNumber();
    void twoDigitYears_data();
    void twoDigitYears();
    void decimalsAsFromChars_data();
    void decimalsAsFromChars();
    void generatedDecimalsAsFromChars();
};

namespace {

// The bits of from_chars' reading of a point-decimal text; false when it refuses the text.
bool fromCharsBits(const std::string &text, std::uint64_t *bits)
{
    double value = 0;
    // from_chars stops at the first character it can't use and still reports success, so the end
    // pointer must be checked too: "1.2.3" reads as 1.2 and leaves ".3". On refusal *bits keeps
    // its old value.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    std::memcpy(bits, &value, sizeof value);
    return true;
}

// Comparing with == would take -0.0 and 0.0 for equal; their bits differ in the sign, which the
// "negative zero" row relies on.
std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

} // namespace

void TstSpsNumberText::textToNumber_data()
{
    // separators: the decimal one, then the thousands one (none when absent)
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separators");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("point, grouped") << "1,234.5" << ".," << true << 1234.5;
    QTest::newRow("point, short group") << "1,23" << ".," << false << 0.0;
    // The first group is measured with its sign: "-123" is four characters and is refused, while
    // "-1" in the next row is two and passes.
    QTest::newRow("a sign counts in the first group") << "-123,456" << ".," << false << 0.0;
    QTest::newRow("negative grouped") << "-1,234" << ".," << true << -1234.0;
    QTest::newRow("comma decimal") << "1,5" << ",." << true << 1.5;
    QTest::newRow("comma, two groups") << "12.345.678" << ",." << true << 12345678.0;
    // Here the point is the thousands separator, and the "5" after it is not a group of three, so
    // the text is refused rather than read as 15 or 1.5.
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
    // The exponent is well formed, but the value is beyond the largest double, about 1.8e308; the
    // result must be a refusal, not infinity.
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
    // Each row needs at least one separator, since at(0) on an empty string is out of range. A
    // null QChar stands for no thousands separator.
    const QChar decimal = separators.at(0);
    const QChar thousands = separators.size() > 1 ? separators.at(1) : QChar();
    // Starts as the opposite of the expected flag, so a textToNumber that never wrote it would
    // fail the second comparison.
    bool converted = !ok;
    // QCOMPARE allows a small relative difference between doubles, so exact rounding is left to
    // the bitwise tests. Refused rows also pin the returned value to 0.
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
    // Year 0 marks a text that doesn't fit the mask; QDate has no year 0, so it can't be mistaken
    // for a real result.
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

void TstSpsNumberText::decimalsAsFromChars_data()
{
    // Short decimals take a quicker reading than from_chars: the value must be its value, bit
    // for bit, on both sides of the length where the quicker reading stops.
    QTest::addColumn<QString>("text");
    QTest::newRow("a tenth") << "0.1";
    QTest::newRow("three tenths") << "0.3";
    QTest::newRow("negative zero") << "-0.0";
    QTest::newRow("depth") << "1000.1524";
    QTest::newRow("null value") << "-999.25";
    QTest::newRow("fifteen digits") << "123456789012345";
    QTest::newRow("fifteen digits, all decimals") << "0.123456789012345";
    QTest::newRow("fifteen nines") << "99999999.9999999";
    QTest::newRow("sixteen digits") << "1234567890123456";
    // This is 2^53 + 1, which no double can hold; it lies halfway between two doubles and rounds
    // to the even one, 9007199254740992.
    QTest::newRow("past two to the 53") << "9007199254740993";
    QTest::newRow("seventeen digits") << "1.7976931348623157";
    QTest::newRow("smallest normal") << "2.2250738585072014";
    QTest::newRow("many leading zeros") << "00000000000000000001.5";
    QTest::newRow("many decimals") << "0.0000000000000000000001";
    QTest::newRow("exponent") << "1.25e2";
    QTest::newRow("point first") << ".5";
    QTest::newRow("point last") << "5.";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("two points") << "1.2.3";
}

void TstSpsNumberText::decimalsAsFromChars()
{
    QFETCH(QString, text);
    std::uint64_t expected = 0;
    const bool expectedOk = fromCharsBits(text.toStdString(), &expected);
    // Each text is read twice, once as it stands and once with commas for points, so "1.25e2" also
    // runs as "1,25e2". Both must match the one from_chars result.
    for (const bool comma : {false, true}) {
        QString written = text;
        if (comma)
            written.replace(QLatin1Char('.'), QLatin1Char(','));
        bool ok = !expectedOk;
        const double value = Sps::textToNumber(written, comma ? QLatin1Char(',') : QLatin1Char('.'), QChar(), &ok);
        QCOMPARE(ok, expectedOk);
        if (ok)
            QCOMPARE(bitsOf(value), expected);
    }
}

void TstSpsNumberText::generatedDecimalsAsFromChars()
{
    // Digits of every length to 17, decimals of every count, both signs: a reading that
    // multiplied by a tenth's power, or took one digit too many, differs on some of them.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    int mismatches = 0;
    QString firstMismatch;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const int digits = 1 + int((state >> 33) % 17);
        // Always less than digits, so at least one digit precedes the point: 5 digits with 2
        // decimals puts the point before d == 3, as in "123.45".
        const int decimals = int((state >> 40) % std::uint64_t(digits));
        std::string text = (state >> 63) ? "-" : "";
        // Digits are drawn from a copy, so the outer sequence advances one step per text whatever
        // its length.
        std::uint64_t draw = state;
        for (int d = 0; d < digits; ++d) {
            if (d == digits - decimals && decimals > 0)
                text += '.';
            draw = draw * 6364136223846793005ull + 1442695040888963407ull;
            // The top five bits give 0 to 31, reduced to one digit. Leading zeros can occur and
            // are wanted as input.
            text += char('0' + (draw >> 59) % 10);
        }
        std::uint64_t expected = 0;
        QVERIFY(fromCharsBits(text, &expected));
        bool ok = false;
        const double value = Sps::textToNumber(QString::fromStdString(text), QLatin1Char('.'), QChar(), &ok);
        // Mismatches are counted instead of compared with QCOMPARE, which would leave at the first
        // one; the final message then shows how many differ as well as an example.
        if (!ok || bitsOf(value) != expected) {
            if (mismatches++ == 0)
                firstMismatch = QString::fromStdString(text);
        }
    }
    QVERIFY2(mismatches == 0, qPrintable(QStringLiteral("%1 differ, the first %2").arg(mismatches).arg(firstMismatch)));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstSpsNumberText)
#include "tst_spsNumberText.moc"
