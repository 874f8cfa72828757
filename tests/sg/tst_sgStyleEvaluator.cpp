#include "sgBrush.h"
#include "sgColor.h"
#include "sgDefs.h"
#include "sgFont.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sgStyleEvaluator.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

class TstSgStyleEvaluator : public QObject
{
    Q_OBJECT

private slots:
    void markerDefault()
    {
        SgStyleEvaluator evaluator;
        QString error;
        std::unique_ptr<SgStyle> style(evaluator.evaluate(
            "local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), "
            "SgFont:new('Helvetica', 12, black)) return style", &error));
        QVERIFY2(style, qPrintable(error));
        QVERIFY(style->pen() && style->brush() && style->font());
        QVERIFY(style->pen()->color() == SgColor::black);
        QCOMPARE(style->pen()->lineStyle(), int(LS_CONTINUOUS));
        QVERIFY(style->brush()->fgColor() == SgColor::white);
        QCOMPARE(style->brush()->fillStyle(), int(FS_SOLID));
        QCOMPARE(QString::fromStdString(style->font()->family()), QStringLiteral("Helvetica"));
        QCOMPARE(style->font()->size(), 12);
        QVERIFY(style->font()->color() == SgColor::black);
    }

    void layerDefault()
    {
        SgStyleEvaluator evaluator;
        std::unique_ptr<SgStyle> style(evaluator.evaluate(
            "local style = SgStyle:new(SgPen:new(black), SgBrush:new(SgColor:new(0, 102, 204)), "
            "SgFont:new('Helvetica', 12, white, true)) return style"));
        QVERIFY(style);
        QVERIFY(style->brush()->fgColor() == SgColor(0, 102, 204));
        QVERIFY(style->font()->autoColor());
        std::unique_ptr<SgStyle> parts(evaluator.evaluate(
            "return SgStyle:new(SgPen:new(red, LS_DASHED, 2, PIXELS), nil, SgFont:new('Arial', 9, blue, TS_BOLD, CENTER))"));
        QVERIFY(parts);
        QVERIFY(!parts->brush());
        QCOMPARE(parts->font()->style(), int(TS_BOLD));
        std::unique_ptr<SgStyle> dashed(evaluator.evaluate(
            "return SgStyle:new(SgPen:new(red, LS_DASHED, 2, PIXELS), SgBrush:new(FS_CROSS, green, yellow))"));
        QVERIFY(dashed);
        QCOMPARE(dashed->pen()->lineStyle(), int(LS_DASHED));
        QCOMPARE(dashed->pen()->width(), 2.0);
        QCOMPARE(dashed->brush()->fillStyle(), int(FS_CROSS));
        QVERIFY(!dashed->font());
    }

    // Texts that come with a project reach nothing beyond the constructors.
    void refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("os") << "os.execute('touch /tmp/zorna-style') return SgStyle:new()";
        QTest::newRow("io") << "io.open('/etc/passwd') return SgStyle:new()";
        QTest::newRow("loader") << "loadstring('x=1')() return SgStyle:new()";
        QTest::newRow("require") << "require('os') return SgStyle:new()";
        QTest::newRow("globals") << "return _G.os";
        QTest::newRow("endless loop") << "while true do end";
        QTest::newRow("memory") << "local t = {} for i = 1, 1e7 do t[i] = string.rep('x', 100) end";
        QTest::newRow("bytecode") << "\033LuaQ";
        QTest::newRow("no result") << "local a = 1";
        QTest::newRow("number") << "return 42";
        QTest::newRow("forged table") << "return {__sgkind = 'pen'}";
        QTest::newRow("error") << "error('boom')";
        QTest::newRow("syntax") << "return SgStyle:new(";
        QTest::newRow("bad colour") << "return SgStyle:new(SgPen:new(SgColor:new(300, 0, 0)))";
        QTest::newRow("bad argument") << "return SgStyle:new(SgBrush:new(white))";
        QTest::newRow("empty") << "";
    }
    void refused()
    {
        QFETCH(QString, text);
        SgStyleEvaluator evaluator;
        QElapsedTimer timer;
        timer.start();
        QString error;
        std::unique_ptr<SgStyle> style(evaluator.evaluate(text, &error));
        QVERIFY(!style);
        QVERIFY(!error.isEmpty());
        QVERIFY(timer.elapsed() < 2000);
        // The state survives for the next text.
        std::unique_ptr<SgStyle> next(evaluator.evaluate("return SgStyle:new(SgPen:new(black))"));
        QVERIFY(next);
    }

    // One text cannot change what another sees.
    void textsAreIsolated()
    {
        SgStyleEvaluator evaluator;
        std::unique_ptr<SgStyle> first(evaluator.evaluate("black = SgColor:new(255, 0, 0) SgPen.new = nil "
                                                          "return SgStyle:new()"));
        QVERIFY(first);
        std::unique_ptr<SgStyle> second(evaluator.evaluate("return SgStyle:new(SgPen:new(black))"));
        QVERIFY(second);
        QVERIFY(second->pen()->color() == SgColor::black);
    }
};

QTEST_MAIN(TstSgStyleEvaluator)
#include "tst_sgStyleEvaluator.moc"
