// The layout classes from Lua: a plot built by a script and rendered against a golden, the
// change text of guidelines, axes and areas replayed byte for byte on a fresh graphic, and the
// graphic's file writer left out of the template profile.
#include "goldenImage.h"
#include "sgRenderScript.h"

#include <sgGraphic.h>
#include <sgLuaModule.h>
#include <sgPainter.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QFile>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Runs Lua scripts against the graphic classes along two paths. SgRenderScript turns a script into
// an image or an error message, while SgLuaLayoutState holds one canvas, graphic and Lua state
// together for tests that need to look at the graphic after the script. Each test builds its own
// states, so nothing carries over between them except the script and golden files read from the
// test data directory.
QByteArray sgLuaLayoutFile(const char *name)
{
    QFile file(QStringLiteral(ZORNA_TEST_DATA "/sg/lua/") + QLatin1String(name));
    // A file that can't be opened gives an empty array, which Lua would run as a valid script that
    // does nothing, so callers check for empty first.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A graphic on a 400 x 300 canvas with the module open in its own state.
struct SgLuaLayoutState
{
    // The graphic takes the canvas's address, so the canvas must stay declared before it.
    explicit SgLuaLayoutState(bool templateProfile = false) : graphic("replay", &canvas)
    {
        canvas.resize(400, 300);
        // A fixed resolution keeps the layout from depending on the screen of the machine.
        graphic.painter()->setResolution(96, 96);
        L = luaL_newstate();
        luaL_openlibs(L);
        if (templateProfile)
            sgLuaOpenTemplateProfile(L);
        else
            openSgLuaModule(L);
        // Lua gets a plain pointer without ownership: the graphic is a member here, and collection
        // must not delete it.
        tolua_pushusertype(L, &graphic, "SgGraphic");
        lua_setglobal(L, "Graphic");
    }
    // The destructor body runs before the members go, so the state closes while the graphic its
    // scripts refer to still exists.
    ~SgLuaLayoutState() { lua_close(L); }
    bool run(const QByteArray &code, const char *chunk, QString *message)
    {
        // Loading and calling both leave their error on top of the stack, so one branch handles
        // syntax and runtime failures. The message is written only on failure.
        if (luaL_loadbuffer(L, code.constData(), size_t(code.size()), chunk) == 0 && lua_pcall(L, 0, 0, 0) == 0)
            return true;
        *message = QString::fromUtf8(lua_tostring(L, -1));
        // Popped only after the copy above, since Lua may free the string once it is off the
        // stack.
        lua_pop(L, 1);
        return false;
    }

    QWidget canvas;
    SgGraphic graphic;
    lua_State *L = nullptr;
};

} // namespace

class TstSgLuaLayout : public QObject
{
    Q_OBJECT

private slots:
    void plotFromLuaMatchesGolden();
    void brokenScriptsAreReported_data();
    void brokenScriptsAreReported();
    void scriptsRunAsTemplatesWithTextLibraries();
    void changeTextReplays();
    void sandboxHasNoFileWriter();
};

void TstSgLuaLayout::plotFromLuaMatchesGolden()
{
    QImage image;
    QString message;
    QVERIFY2(SgRenderScript(480, 360).render(QStringLiteral(ZORNA_TEST_DATA "/sg/lua/plot_basic.lua"), &image, &message),
             qPrintable(message));
    QCOMPARE(image.size(), QSize(480, 360));
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/sg/luaplot.png"), &message),
             qPrintable(message));
}

void TstSgLuaLayout::brokenScriptsAreReported_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("message");
    // Escape followed by "Lua" is the signature of a binary chunk, and Q is 0x51, version 5.1.
    QTest::newRow("precompiled") << QByteArray("\x1bLuaQ") << QStringLiteral("pré-compilado recusado");
    QTest::newRow("syntax") << QByteArray("local = 1") << QStringLiteral("expected near");
    // The colon call passes the class as argument 1, so Graphic is 2 and the nil is 3.
    QTest::newRow("argument") << QByteArray("SgFixedGuideline:new(Graphic, nil, 5)")
                              << QStringLiteral("argument #3 is 'nil'; 'value' expected.");
    QTest::newRow("file writer") << QByteArray("Graphic:saveChangesToFile('/tmp/x')")
                                 << QStringLiteral("saveChangesToFile");
}

void TstSgLuaLayout::brokenScriptsAreReported()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    QImage image;
    QString got;
    QVERIFY(!SgRenderScript(100, 80).renderText(script, QStringLiteral("broken"), &image, &got));
    QVERIFY2(got.contains(message), qPrintable(got));
    // A failed render must not hand out a partial picture.
    QVERIFY(image.isNull());
}

// sg_render's scripts: the template environment, "Graphic", and string and table beside it.
void TstSgLuaLayout::scriptsRunAsTemplatesWithTextLibraries()
{
    const QByteArray script = "assert(Graphic == CurrentGraphic and Graphic:name() == 'Graphic')\n"
                              "assert(string.format('%.1f', 2) == '2.0' and ('ab'):upper() == 'AB')\n"
                              "local t = {} table.insert(t, 'x') assert(table.concat(t) == 'x')\n"
                              "assert(string.dump == nil and io == nil and os == nil and dofile == nil)\n";
    QImage image;
    QString message;
    QVERIFY2(SgRenderScript(60, 40).renderText(script, QStringLiteral("libraries.lua"), &image, &message),
             qPrintable(message));
    QCOMPARE(image.size(), QSize(60, 40));
    // The loop can only end through the instruction limit, so without one this test would hang.
    QVERIFY(!SgRenderScript(60, 40).renderText("while true do end", QStringLiteral("loop.lua"), &image, &message));
    QVERIFY2(message.startsWith(QStringLiteral("LoadTemplate(")) && message.contains(QStringLiteral("instruções")),
             qPrintable(message));
}

// The change text of one graphic, replayed on a graphic built the same way, writes the same text.
void TstSgLuaLayout::changeTextReplays()
{
    const QByteArray layout = sgLuaLayoutFile("replayLayout.lua");
    const QByteArray changes = sgLuaLayoutFile("replayChanges.lua");
    QVERIFY(!layout.isEmpty() && !changes.isEmpty());
    QString message;
    SgLuaLayoutState first;
    QVERIFY2(first.run(layout, "layout", &message), qPrintable(message));
    QVERIFY2(first.run(changes, "changes", &message), qPrintable(message));
    const std::string text = first.graphic.saveChangesToString();
    // Round-trip digits and a name that is no Lua identifier.
    QVERIFY2(text.find("depthAxe:setLimits(2345.678, 7456789.12)\n") != std::string::npos, text.c_str());
    // Unescaped, the expected text is _G["title \"quoted\""]:setText( with the inner quotes still
    // escaped for Lua.
    QVERIFY2(text.find("_G[\"title \\\"quoted\\\"\"]:setText(") != std::string::npos, text.c_str());
    QVERIFY2(text.find("plot:setVisible(nil)\n") != std::string::npos, text.c_str());
    QVERIFY2(text.find("depth:setShowAxes(nil)\n") != std::string::npos, text.c_str());

    SgLuaLayoutState second;
    // Only the layout is run here; the changes must arrive through the saved text alone.
    QVERIFY2(second.run(layout, "layout", &message), qPrintable(message));
    QVERIFY2(second.run(QByteArray::fromStdString(text), "saved", &message), qPrintable(message));
    QCOMPARE(QString::fromStdString(second.graphic.saveChangesToString()), QString::fromStdString(text));
}

void TstSgLuaLayout::sandboxHasNoFileWriter()
{
    QString message;
    SgLuaLayoutState full;
    // Shows that the function exists under this name in the full module, so the nil below comes
    // from the profile and not from a misspelling.
    QVERIFY2(full.run("assert(type(SgGraphic.saveChangesToFile) == 'function')", "full", &message),
             qPrintable(message));
    // A template's graphic keeps every other function.
    SgLuaLayoutState sandboxed(true);
    QVERIFY2(sandboxed.run("assert(SgGraphic.saveChangesToFile == nil) assert(type(SgGraphic.saveChangesToString) == "
                           "'function') assert(Graphic:name() == 'replay')",
                           "template", &message),
             qPrintable(message));
    QVERIFY(!sandboxed.run("Graphic:saveChangesToFile('x.lua')", "call", &message));
    QVERIFY2(message.contains(QLatin1String("saveChangesToFile")), qPrintable(message));
}

QTEST_MAIN(TstSgLuaLayout)
#include "tst_sgLuaLayout.moc"
