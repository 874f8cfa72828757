#include <sgColorGradient.h>
#include <sgGradientLuaScript.h>
#include <sgReadStyleText.h>

#include <QTest>

#include <memory>

class TstSgGradientLuaScript : public QObject
{
    Q_OBJECT

private slots:
    void readsBack_data();
    void readsBack();
    void exactText();
    void nullGradientGivesEmptyText();
    void opacityOfOtherTexts_data();
    void opacityOfOtherTexts();
};

void TstSgGradientLuaScript::readsBack_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("expectedAlpha");
    QTest::newRow("plain") << QByteArray("gradient_2") << 3 << 255 << 255;
    QTest::newRow("quotes and code") << QByteArray("a'b\" ]] -- os.exit()") << 2 << 128 << 128;
    QTest::newRow("newline") << QByteArray("linha\nnova\r\\") << 1 << 0 << 0;
    QTest::newRow("accents") << QByteArray("gradiente açaí") << 4 << 77 << 77;
    QTest::newRow("no colours") << QByteArray("vazio") << 0 << 10 << 10;
    QTest::newRow("alpha kept in range") << QByteArray("g") << 2 << 300 << 255;
    QTest::newRow("negative alpha") << QByteArray("g") << 2 << -4 << 0;
}

// What is written reads back to the same name, colours in the same order and opacity.
void TstSgGradientLuaScript::readsBack()
{
    QFETCH(QByteArray, name);
    QFETCH(int, colours);
    QFETCH(int, alpha);
    QFETCH(int, expectedAlpha);
    SgColorGradient source(name.toStdString());
    for (int i = 0; i < colours; ++i)
        source.addColor(SgColor(i * 60, 255 - i * 50, (i * 97) % 256));
    const QString text = gradientToLuaScript(&source, alpha);
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QString message;
    int readAlpha = -1;
    std::unique_ptr<SgColorGradient> read(sgReadGradientText(text, &message, &readAlpha));
    QVERIFY2(read, qPrintable(message + QLatin1Char('\n') + text));
    QCOMPARE(QByteArray::fromStdString(read->name()), name);
    QCOMPARE(read->numColors(), colours);
    for (int i = 0; i < colours; ++i)
        QVERIFY(read->colorAt(i) == source.colorAt(i));
    QCOMPARE(readAlpha, expectedAlpha);
}

void TstSgGradientLuaScript::exactText()
{
    SgColorGradient source("gradient_2");
    source.addColor(SgColor(255, 0, 0));
    source.addColor(SgColor(0, 0, 255));
    QCOMPARE(gradientToLuaScript(&source, 255),
             QStringLiteral("local gradient = SgColorGradient:new(\"gradient_2\") gradient:addColor(255, 0, 0) "
                            "gradient:addColor(0, 0, 255) return gradient, 255"));
}

void TstSgGradientLuaScript::nullGradientGivesEmptyText()
{
    QVERIFY(gradientToLuaScript(nullptr, 255).isEmpty());
}

void TstSgGradientLuaScript::opacityOfOtherTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alpha");
    QTest::newRow("older form with its own name")
        << QStringLiteral("local gradient_2 = SgColorGradient:new('gradient_2') gradient_2:addColor(1, 2, 3) "
                          "return gradient_2, 200")
        << 200;
    QTest::newRow("no opacity is opaque")
        << QStringLiteral("g = SgColorGradient:new(\"g\") g:addColor(SgColor:new(1,2,3))") << 255;
    QTest::newRow("fraction truncated")
        << QStringLiteral("local g = SgColorGradient:new('g') return g, 99.9") << 99;
    QTest::newRow("text opacity ignored")
        << QStringLiteral("local g = SgColorGradient:new('g') return g, 'x'") << 255;
    QTest::newRow("not a number")
        << QStringLiteral("local g = SgColorGradient:new('g') return g, 0/0") << 0;
}

void TstSgGradientLuaScript::opacityOfOtherTexts()
{
    QFETCH(QString, text);
    QFETCH(int, alpha);
    int readAlpha = -1;
    QString message;
    std::unique_ptr<SgColorGradient> read(sgReadGradientText(text, &message, &readAlpha));
    QVERIFY2(read, qPrintable(message));
    QCOMPARE(readAlpha, alpha);
}

QTEST_MAIN(TstSgGradientLuaScript)
#include "tst_sgGradientLuaScript.moc"
