#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "luaEnv.h"
#include "luaQuote.h"

namespace {

// The bytes of the string that "return <literal>" gives back.
QByteArray readBack(const QString &literal, QString *errorText)
{
    LuaEnv env(0);
    if (!env.doString(QStringLiteral("return ") + literal, QStringLiteral("quoted"), errorText))
        return QByteArray("<error>");
    size_t len = 0;
    const char *s = lua_tolstring(env.state(), -1, &len);
    return s ? QByteArray(s, int(len)) : QByteArray("<not a string>");
}

double readNumber(const QString &literal, QString *errorText)
{
    LuaEnv env(0);
    if (!env.doString(QStringLiteral("return ") + literal, QStringLiteral("number"), errorText))
        return 12345.0;
    return lua_tonumber(env.state(), -1);
}

QByteArray allBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

} // namespace

class TstLuaQuote : public QObject
{
    Q_OBJECT

private slots:
    void strings_data();
    void strings();
    void bytes_data();
    void bytes();
    void numbers_data();
    void numbers();
    void numberTexts_data();
    void numberTexts();
    void numbersInTables();
    void longBrackets_data();
    void longBrackets();
    void longBracketLevels_data();
    void longBracketLevels();
};

void TstLuaQuote::strings_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("plain") << "Poço 1-A";
    QTest::newRow("double quotes") << "diz \"oi\"";
    QTest::newRow("single quotes") << "it's";
    QTest::newRow("backslashes") << "C:\\dados\\poço\\";
    QTest::newRow("trailing backslash") << "a\\";
    QTest::newRow("newlines") << "linha 1\nlinha 2\r\nlinha 3\r";
    QTest::newRow("long bracket closers") << "]] ]=] ]==] [[ [=[";
    QTest::newRow("tab and controls") << QString::fromUtf8("\t\x01\x1f\x7f");
    QTest::newRow("zero character") << QString::fromUtf8("a\0b", 3);
    QTest::newRow("escape followed by digits") << QString::fromUtf8("\x01" "23\n45");
    QTest::newRow("utf8") << "ação ü € 𝄞 日本";
    QTest::newRow("lua code") << "\"); os.execute('rm -rf /') --";
    QTest::newRow("percent") << "100% %1 %%";
}

void TstLuaQuote::strings()
{
    QFETCH(QString, text);
    const QString literal = LuaQuote::string(text);
    QVERIFY(literal.startsWith(QLatin1Char('"')) && literal.endsWith(QLatin1Char('"')));
    QVERIFY(!literal.contains(QLatin1Char('\n')) && !literal.contains(QLatin1Char('\r')));
    QString error;
    QCOMPARE(readBack(literal, &error), text.toUtf8());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TstLuaQuote::bytes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("all bytes") << allBytes();
    QTest::newRow("invalid utf8") << QByteArray("\xff\xfe\xc3");
    QTest::newRow("zeros") << QByteArray("\0\0\0", 3);
    QTest::newRow("digits after zero") << QByteArray("\0" "123", 4);
    QTest::newRow("empty") << QByteArray();
}

void TstLuaQuote::bytes()
{
    QFETCH(QByteArray, data);
    const QString literal = LuaQuote::bytes(data);
    for (const QChar c : literal)
        QVERIFY(c.unicode() >= 0x20 && c.unicode() < 0x7f); // plain printable ASCII
    QString error;
    QCOMPARE(readBack(literal, &error), data);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TstLuaQuote::numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("one") << 1.0;
    QTest::newRow("minus one") << -1.0;
    QTest::newRow("tenth") << 0.1;
    QTest::newRow("third") << 1.0 / 3.0;
    QTest::newRow("needs 17 digits") << 0.30000000000000004;
    QTest::newRow("pi") << M_PI;
    QTest::newRow("large integer") << 9007199254740993.0;
    QTest::newRow("max") << DBL_MAX;
    QTest::newRow("min normal") << DBL_MIN;
    QTest::newRow("denormal") << 4.9406564584124654e-324;
    QTest::newRow("depth") << 2543.1234567891234;
    QTest::newRow("negative tiny") << -1.5e-300;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
}

void TstLuaQuote::numbers()
{
    QFETCH(double, value);
    const QString text = LuaQuote::number(value);
    QVERIFY(!text.contains(QLatin1Char(',')));
    QString error;
    const double back = readNumber(text, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (std::isnan(value)) {
        QVERIFY(std::isnan(back));
        return;
    }
    // Bit for bit, so that the sign of zero counts too.
    QVERIFY2(std::memcmp(&back, &value, sizeof(double)) == 0, qPrintable(text));
}

void TstLuaQuote::numberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 3.0 << "3";
    QTest::newRow("negative zero") << -0.0 << "(-1/(1/0))";
    QTest::newRow("tenth is short") << 0.1 << "0.1";
    QTest::newRow("17 digits") << 0.30000000000000004 << "0.30000000000000004";
    QTest::newRow("exponent") << 1e20 << "1e+20";
    QTest::newRow("inf") << std::numeric_limits<double>::infinity() << "(1/0)";
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << "(-1/0)";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "(0/0)";
}

void TstLuaQuote::numberTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(LuaQuote::number(value), text);
    QCOMPARE(LuaQuote::integer(-42), QStringLiteral("-42"));
}

void TstLuaQuote::numbersInTables()
{
    // Generated text is usually a table constructor: the special forms work inside one.
    const QString code = QStringLiteral("t = {") + LuaQuote::number(-std::numeric_limits<double>::infinity())
                         + QStringLiteral(", ") + LuaQuote::number(std::nan("")) + QStringLiteral(", -")
                         + LuaQuote::number(std::numeric_limits<double>::infinity()) + QStringLiteral(", ")
                         + LuaQuote::number(-2.5) + QStringLiteral(", ") + LuaQuote::number(0.0) + QStringLiteral(", ")
                         + LuaQuote::number(-0.0) + QStringLiteral("}");
    LuaEnv env(1);
    QString error;
    QVERIFY2(env.doString(code, QString(), &error), qPrintable(error));
    const LuaRef t = luaVariantToRef(env.getGlobal("t"));
    QCOMPARE(t.getIndex(1).toDouble(), -std::numeric_limits<double>::infinity());
    QVERIFY(std::isnan(t.getIndex(2).toDouble()));
    QCOMPARE(t.getIndex(3).toDouble(), -std::numeric_limits<double>::infinity());
    QCOMPARE(t.getIndex(4).toDouble(), -2.5);
    // Zero and negative zero in one constructor keep their signs.
    QVERIFY(!std::signbit(t.getIndex(5).toDouble()));
    QVERIFY(std::signbit(t.getIndex(6).toDouble()));
}

void TstLuaQuote::longBrackets_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("script") << "return function(unit)\n  if unit == 'm' then return 'ft' end\nend\n";
    QTest::newRow("closing brackets") << "a]]b";
    QTest::newRow("every low level") << "]] ]=] ]==] ]===]";
    QTest::newRow("ends with bracket") << "x]";
    QTest::newRow("ends with bracket and equals") << "x]=";
    QTest::newRow("nested opening") << "a [[ b";
    QTest::newRow("leading newline") << "\nfirst line was empty";
    QTest::newRow("two leading newlines") << "\n\nx";
    QTest::newRow("quotes and backslashes") << "\"'\\n\\";
    QTest::newRow("utf8") << "ação";
}

void TstLuaQuote::longBrackets()
{
    QFETCH(QString, text);
    const QString literal = LuaQuote::longBracket(text);
    QString error;
    QCOMPARE(QString::fromUtf8(readBack(literal, &error)), text);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TstLuaQuote::longBracketLevels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("open");
    QTest::newRow("plain") << "abc" << "[[";
    QTest::newRow("closing bracket") << "a]]" << "[=[";
    QTest::newRow("levels 0 and 1 used") << "]] ]=]" << "[==[";
    QTest::newRow("only level 1 used") << "]=]x" << "[[";
    QTest::newRow("bracket at the end") << "]=]" << "[==[";
    QTest::newRow("nested opening") << "[[" << "[=[";
}

void TstLuaQuote::longBracketLevels()
{
    QFETCH(QString, text);
    QFETCH(QString, open);
    QVERIFY(LuaQuote::longBracket(text).startsWith(open + text.left(1)));
}

QTEST_GUILESS_MAIN(TstLuaQuote)
#include "tst_luaQuote.moc"
