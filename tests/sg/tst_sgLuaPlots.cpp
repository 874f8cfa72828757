// The plot classes from Lua: the change text of every plot object replayed byte for byte on a
// fresh build, hostile arguments refused with a Lua error (the program healthy afterwards), and
// the charts and decorations scenes built by scripts against the goldens of the C++ scenes.
#include "crc32.h"
#include "goldenImage.h"
#include "sgLuaPlotsFixture.h"

#include <sgGraphic.h>
#include <sgLuaModule.h>
#include <sgPainter.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QFile>
#include <QPoint>
#include <QRegion>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <clocale>

namespace {

// Runs script files and short snippets against a real SgGraphic on a QWidget. The layout script
// comes first wherever it is used, since the changes and the snippets work on the globals it
// creates. For a replay, the change text saved from one SgLuaPlotsState is run in a second one,
// which must then save the same text. Hostile snippets have to fail and leave a state that still
// draws, and scene scripts are compared with stored pictures. A data file that cannot be opened
// reads as empty, which Lua accepts as a script that does nothing, so the replay tests check for
// that first.
QByteArray sgLuaPlotsFile(const char *name)
{
    QFile file(QStringLiteral(ZORNA_TEST_DATA "/sg/lua/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A graphic at 96 dpi, the module open in a template state, the sources and the stand-ins of the
// Lua-table sources as globals. The sources outlive the state; the graphic goes first.
struct SgLuaPlotsState
{
    explicit SgLuaPlotsState(int width = 400, int height = 300)
    {
        // Change texts hold fractions such as 2345.678912 and are compared as text, so the decimal
        // sign must not follow the user's locale. It is set here because each test starts by
        // building a state.
        setlocale(LC_NUMERIC, "C");
        canvas.resize(width, height);
        graphic = std::make_unique<SgGraphic>("Graphic", &canvas);
        // A fixed resolution keeps sizes in pixels independent of the screen the test runs on,
        // which the comparison with stored pictures needs.
        graphic->painter()->setResolution(96, 96);
        L = luaL_newstate();
        luaL_openlibs(L);
        sgLuaOpenTemplateProfile(L);
        // The push looks up the metatable registered under "SgGraphic", so the module has to be
        // open by now. Lua receives a plain pointer and does not own it: the unique_ptr stays the
        // only owner.
        tolua_pushusertype(L, graphic.get(), "SgGraphic");
        lua_setglobal(L, "Graphic");
        sources.push(L);
        SgLuaPlotsStandIn::install(L);
    }
    ~SgLuaPlotsState()
    {
        // The reset is written out because the member would otherwise be destroyed only after this
        // body, that is after lua_close. Closing the state runs the finalizers of what scripts
        // left behind, and the sources are still alive then, as members go after the body.
        graphic.reset();
        lua_close(L);
    }
    // Returns true when the chunk compiles and runs. On failure the single error value is popped
    // again, so the stack is level either way, and message is written only in that case. Results
    // are dropped, so a snippet may start with "return". The chunk name shows up in errors as
    // [string "name"].
    bool run(const QByteArray &code, const char *chunk, QString *message = nullptr)
    {
        if (luaL_loadbuffer(L, code.constData(), size_t(code.size()), chunk) == 0 && lua_pcall(L, 0, 0, 0) == 0)
            return true;
        if (message)
            *message = QString::fromUtf8(lua_tostring(L, -1));
        lua_pop(L, 1);
        return false;
    }
    // The copy detaches the picture from the painter's own image, so a later redraw or the end of
    // the state does not change what the caller holds.
    QImage render()
    {
        graphic->resize();
        graphic->redraw();
        return graphic->painter()->screenImage()->copy();
    }

    // Members are destroyed in reverse order: the graphic before the canvas it was given, and the
    // sources last. Moving them around changes that order.
    SgLuaPlotSources sources;
    QWidget canvas;
    std::unique_ptr<SgGraphic> graphic;
    lua_State *L = nullptr;
};

// A PNG that announces width x height pixels and holds no picture data.
QByteArray sgLuaPlotsHugePng(quint32 width, quint32 height)
{
    // PNG stores its numbers with the highest byte first: 30000 is 0x7530 and comes out as 00 00
    // 75 30.
    auto big = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char(v >> (24 - 8 * i));
        return b;
    };
    // The chunk's type name is kept together with its data because the checksum covers both, but
    // not the length written before them. The length 5 is passed along since the literal contains
    // zero bytes, at which a plain conversion would stop.
    const QByteArray ihdr = "IHDR" + big(width) + big(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The length counts the data alone: 4 bytes of width, 4 of height and the 5 that follow make
    // 13.
    png += big(13) + ihdr + big(ZornaTest::crc32(ihdr));
    // The start of a zlib stream: readers learn the size before they find the rows missing.
    const QByteArray idat = QByteArray("IDAT") + QByteArray("\x78\x9c", 2);
    png += big(2) + idat + big(ZornaTest::crc32(idat));
    // An empty chunk still carries a checksum, taken over its type name.
    png += big(0) + QByteArray("IEND") + big(ZornaTest::crc32("IEND"));
    return png;
}

} // namespace

// The class holds no data: the tests build their states as locals, so they do not depend on each
// other's order and can be run singly by name.
class TstSgLuaPlots : public QObject
{
    Q_OBJECT

private slots:
    void changeTextReplays();
    void namesAreQuotedInTheChangeText_data();
    void namesAreQuotedInTheChangeText();
    void hostileArguments_data();
    void hostileArguments();
    void picturesCutBeyondTheirEdgesDraw();
    void scenesFromLua_data();
    void scenesFromLua();
};

// The change text of the plot objects, replayed on a graphic built the same way, writes the same
// text: every statement a writer emits is a binding with the writer's argument order.
void TstSgLuaPlots::changeTextReplays()
{
    const QByteArray layout = sgLuaPlotsFile("plotsLayout.lua");
    const QByteArray changes = sgLuaPlotsFile("plotsChanges.lua");
    // An empty file would run without an error, so a wrong data path has to be caught here.
    QVERIFY(!layout.isEmpty() && !changes.isEmpty());
    QString message;
    SgLuaPlotsState first;
    QVERIFY2(first.run(layout, "layout", &message), qPrintable(message));
    QVERIFY2(first.run(changes, "changes", &message), qPrintable(message));
    const std::string text = first.graphic->saveChangesToString();
    // One statement of each writer, with its argument order and nil for false.
    for (const char *statement :
         {"line:setInterpolationMode(nil)\n", "line:setType(1)\n", "line:setFillAxe(3, 2345.678912)\n",
          "line:markerStyle():setType(512)\n", "second:setVisible(nil)\n", "hist:setBarGap(0.75, 0)\n",
          "hist:setFillAxe(2, 0)\n", "hist:setMaxBarSize(7456789.12, 1)\n", "cloud:setZMode(2)\n",
          "cloud:setZSizeRule(10, 40, 1.5, 4.25, 0)\n", "cloud:setColorScale(SgColorScale:new(defColorGradient))\n",
          "cloud:setZColorTable(defColorGradient)\n", "cloud:setZColorDivs(7)\n", "cloud:setZSymbolList(nil)\n",
          "cloud:setZIsColor(true)\n", "loosePie:setType(6)\n", "loosePie:setColorSequence(defColorGradient)\n",
          "loosePie:setRadius(0.4, 0.125)\n", "loosePie:setStartAngle(33.5)\n", "loosePie:enableOffsets(nil)\n",
          "rose:setRadius(0.3, 0)\n", "rose:enableOffsets(nil)\n", "grid:setAxe(gr)\n",
          "grid:minorStyle():pen()", "bars:setBarSize(3.5, 0)\n", "marker:setLevel(2)\n", "tip:setVisible(nil)\n",
          "filler:style():brush()", "fill:setNameExt(", "pies:setRadius(0.4, 0.2)\n", "pies:setStartAngle(90)\n",
          "terrosos = SgColorGradient:new(\"terrosos\") \n", "pies:setColorSequence(terrosos)\n",
          "pies:setTextSize(11, 6)\n", "legend:setSizeUnit(0)\n", "legend:setMargin(2.5)\n",
          "legend:setSymbolSize(7)\n", "legend:setSizeLimits(4, 80, 2, 30)\n", "legend:setItemLimit(3)\n",
          "legend:setDrawStyle(1)\n", "legend:setShowHiddenItems(true)\n", "ringLegend:setRadius(0.45, 0.2)\n",
          "ringLegend:setAltStyle(nil)\n", "ringLegend:ringStyle():brush()", "ringLegend:altRingStyle():pen()",
          "pieLegend:setMargin(1.5)\n", "colorLegend:setVisible(nil)\n",
          "marker2 = SgAxeMarker:new(\"marker2\", plot, gr, 42.5)\n"})
        QVERIFY2(text.find(statement) != std::string::npos, qPrintable(QStringLiteral("%1 not in:\n%2")
                                                                     .arg(QString::fromUtf8(statement),
                                                                          QString::fromStdString(text))));

    // The second state never sees plotsChanges.lua. Whatever that script changed or created,
    // marker2 included, must come out of the saved text.
    SgLuaPlotsState second;
    QVERIFY2(second.run(layout, "layout", &message), qPrintable(message));
    QVERIFY2(second.run(QByteArray::fromStdString(text), "saved", &message), qPrintable(message));
    // Comparing the two texts also catches a statement that runs without an error but sets another
    // value, or none.
    QCOMPARE(QString::fromStdString(second.graphic->saveChangesToString()), QString::fromStdString(text));
    // Both draw; the markers made by the changes belong to the script, which frees them.
    for (SgLuaPlotsState *state : {&first, &second}) {
        QVERIFY(!state->render().isNull());
        // The second drawing checks that the plot no longer reaches the deleted markers. They are
        // freed while the graphic and the state still exist.
        QVERIFY2(state->run("marker2:delete() marker:delete()", "free", &message), qPrintable(message));
        QVERIFY(!state->render().isNull());
    }
}

// Every object of the layout named with the suffix: the change text reaches each one through its
// quoted name, replays on a graphic built the same way and writes the same text; a crafted name
// runs nothing.
void TstSgLuaPlots::namesAreQuotedInTheChangeText_data()
{
    QTest::addColumn<QString>("suffix");
    // With a blank in it the name is no Lua identifier, so the object cannot be reached as a plain
    // global. The ç checks that bytes beyond ASCII survive as well.
    QTest::newRow("blanks") << QStringLiteral(" com espaço");
    // Written without quotes after an object's name, this would be valid code: it calls
    // setVisible, sets injected and turns the rest of the line into a comment.
    QTest::newRow("statement") << QStringLiteral(":setVisible(true) injected = 1 --");
    // The quote would end a quoted string, the two brackets a long one, and the line break is not
    // allowed bare between quotes.
    QTest::newRow("quote, line break, bracket") << QStringLiteral("\"]]\n[[x");
}

void TstSgLuaPlots::namesAreQuotedInTheChangeText()
{
    QFETCH(QString, suffix);
    // x = SgKind:new("x", ...) becomes x = SgKind:new("x" .. suffix, ...), with the object also
    // reached as _G["x" .. suffix] (the change text's own name for it).
    QString layout = QString::fromUtf8(sgLuaPlotsFile("plotsLayout.lua"));
    QVERIFY(!layout.isEmpty());
    // The groups are the variable, the class, the optional "g, " and the object's name.
    // MultilineOption lets ^ match at the start of every line, not just at the start of the file.
    const QRegularExpression made(QStringLiteral("^(\\w+) = (Sg\\w+):new\\((g, )?\"(\\w+)\""),
                                  QRegularExpression::MultilineOption);
    QString quotedSuffix = suffix;
    // The backslash goes first. Were it last, the one just added before a quote would be doubled,
    // and \" would become \\", which ends the string early.
    quotedSuffix.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    QString aliases;
    int renamed = 0;
    // The iterator works on its own copy of the text, so layout can be rewritten inside the loop.
    for (auto it = made.globalMatch(layout); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Objects whose variable and name differ keep their name, since the replacement and the
        // alias below both rely on the two being equal.
        if (m.captured(1) != m.captured(4))
            continue;
        const QString n = m.captured(1);
        // The text to replace is put together again from the groups, because the positions of the
        // matches stop being right once layout has grown.
        const QString from = QStringLiteral("%1 = %2:new(%3\"%1\"").arg(n, m.captured(2), m.captured(3));
        layout.replace(from, QStringLiteral("%1 = %2:new(%3\"%1%4\"").arg(n, m.captured(2), m.captured(3), quotedSuffix));
        // The variable keeps its short name, so plotsChanges.lua and the delete calls below run
        // unchanged. In the "blanks" row the series is reachable both as line and as _G["line com
        // espaço"].
        aliases += QStringLiteral("_G[\"%1%2\"] = %1\n").arg(n, quotedSuffix);
        ++renamed;
    }
    // Should the layout file change its style and the pattern stop matching, most objects would
    // keep plain names and the test would prove little.
    QVERIFY(renamed > 20);
    // The layout ends by clearing the changes: the aliases come before it.
    layout.replace(QStringLiteral("g:clearChanges()"), aliases + QStringLiteral("g:clearChanges()"));
    const QByteArray code = layout.toUtf8();
    const QByteArray changes = sgLuaPlotsFile("plotsChanges.lua");
    QString message;
    SgLuaPlotsState first;
    QVERIFY2(first.run(code, "layout", &message), qPrintable(message));
    QVERIFY2(first.run(changes, "changes", &message), qPrintable(message));
    const std::string text = first.graphic->saveChangesToString();
    // The expected key uses the same escapes as the layout, so the writer has to spell a line
    // break as \n. A backslash before a real line break, which Lua would also read, does not
    // match.
    QVERIFY2(text.find("_G[\"line" + quotedSuffix.toStdString() + "\"]:setType(1)\n") != std::string::npos,
             text.c_str());
    SgLuaPlotsState second;
    QVERIFY2(second.run(code, "layout", &message), qPrintable(message));
    QVERIFY2(second.run(QByteArray::fromStdString(text), "saved", &message), qPrintable(message + "\n" + QString::fromStdString(text)));
    QCOMPARE(QString::fromStdString(second.graphic->saveChangesToString()), QString::fromStdString(text));
    // Only the second state has run the saved text, so this is where a name that got executed
    // would have left its mark.
    QVERIFY2(second.run("assert(injected == nil)", "injected", &message), qPrintable(message));
    for (SgLuaPlotsState *state : {&first, &second})
        QVERIFY2(state->run("marker2:delete() marker:delete()", "free", &message), qPrintable(message));
}

void TstSgLuaPlots::hostileArguments_data()
{
    // The error is a fragment to be found in the message, not the whole of it. The object before
    // the colon counts as argument #1 here, so in SgLineSeries:new('s', nil) the missing source is
    // #3.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("error");
    const struct {
        const char *name;
        const char *script;
        const char *error;
    } rows[] = {
        {"nil source of a line series", "SgLineSeries:new('s', nil)", "argument #3 is 'nil'; 'value' expected."},
        {"item source for a line series", "SgLineSeries:new('s', items)", "error in function 'new'."},
        {"point source for a pie", "SgPieSeries:new('p', depthGr, true)", "error in function 'new'."},
        {"pie without its percentages flag", "SgPieSeries:new('p', items)", "error in function 'new'."},
        {"histogram without its position", "SgHistSeries:new('h', depthGr)", "error in function 'new'."},
        {"sector after the last item", "loosePie:setSectorOffset(3, 0.1)",
         "error in function 'setSectorOffset'.\n     sector 3 is outside the 3 items of the series.\n"},
        {"negative sector", "loosePie:setSectorOffset(-1, 0.1)", "sector -1 is outside the 3 items"},
        {"sector beyond the integers", "pie:setSectorOffset(1e300, 0.1)", "is outside the 3 items"},
        {"nil series for a pie area", "pies:addSeries(nil)", "argument #2 is 'nil'; 'value' expected."},
        {"a series twice in a pie area", "pies:addSeries(pie)", "argument #2 already belongs to another object."},
        {"a series another area owns", "pies:addSeries(loosePie)",
         "error in function 'addSeries'.\n     argument #2 already belongs to another object.\n"},
        {"nil pie colour sequence", "pies:setColorSequence(nil)", "'value' expected."},
        {"nil legend item", "legend:addItem(nil)", "'value' expected."},
        {"a legend item twice", "local i = SgUserLegendItem:new(SgStyle:new(SgPen:new(red)), 'x') legend:addItem(i) legend:addItem(i)",
         "argument #2 already belongs to another object."},
        {"a legend item of another legend",
         "local i = SgUserLegendItem:new(SgStyle:new(SgPen:new(red)), 'x') legend:addItem(i) pieLegend:addItem(i)",
         "argument #2 already belongs to another object."},
        {"nil axis for a legend", "legend:addAxe(nil)", "'value' expected."},
        {"nil pie area of a ring legend", "SgRingLegendArea:new(Graphic, 'r', nil, nil, nil, nil, nil)", "'value' expected."},
        {"nil scale of a colour legend", "SgColorLegendArea:new(Graphic, 'c', nil, nil, nil, nil, 0, 1, nil, true)",
         "'value' expected."},
        {"nil series of a pie legend", "SgPieLegendArea:new(Graphic, 'p', nil, nil, nil, nil, 0, 1, nil, false)",
         "'value' expected."},
        {"nil style of a legend item", "SgUserLegendItem:new(nil, 'x')", "'value' expected."},
        {"nil area of a rose grid", "SgRoseGrid:new('g', nil)", "'value' expected."},
        {"nil axis of a marker", "SgAxeMarker:new('m', plot, nil, 1)", "'value' expected."},
        {"nil axis of a grid", "SgGrid:new('g', nil)", "'value' expected."},
        {"nil series of error bars", "SgErrorBar:new('e', nil, errors)", "'value' expected."},
        {"nil errors of error bars", "SgErrorBar:new('e', line, nil)", "'value' expected."},
        {"nil series of a filler", "SgLineSeriesFiller:new('f', depth, nil, gr, second, res)", "'value' expected."},
        {"nil series of a fill object", "SgLineSeriesFillObject:new('f', nil)", "'value' expected."},
        {"nil scale of a colour styler", "SgLineSeriesFillObjectColorStyler:new(nil)", "'value' expected."},
        {"nil style of a line series", "line:changeStyle(nil)", "'value' expected."},
        {"nil mark style of a line series", "line:changeMarkerStyle(nil)", "'value' expected."},
        {"wrong class as self", "SgPieArea.setRadius(legend, 1)",
         "error in function 'setRadius'.\n     argument #1 is 'SgLegendArea'; 'SgPieArea' expected.\n"},
        {"nil self", "SgTip.setPos(nil, 1, 2)", "invalid 'self' in function 'setPos'"},
        {"a source handed to two owners",
         "local s = SgLuaDataSrc.new{name = 's', unitx = '', unity = '', setCurrentDomain = function() end,"
         " currentDomainLimits = function() return true, 0, 0 end, values = function() return true, 1, 2 end}"
         " plot:addSeries(SgLineSeries:new('a', s, true), gr, true) SgLineSeries:new('b', s, true)",
         "error in function 'new'.\n     argument #3 already belongs to another object.\n"},
        {"an interpolator over nothing but points", "line:addInterpolator(items)", "error in function 'addInterpolator'."},
        {"the series' own source as its interpolator", "line:setType(SPLINE_PLOT) line:addInterpolator(depthGr)",
         "argument #2 is the series' own data source."},
        {"delete of a series an area owns", "line:delete()", "error in function 'delete'."},
        {"delete of an item a legend owns",
         "local i = SgUserLegendItem:new(SgStyle:new(SgPen:new(red)), 'x') legend:addItem(i) SgLineSeries.delete(i)",
         "error in function 'delete'."},
    };
    // Each entry becomes a row of its own, so a refusal that goes missing is reported under its
    // name.
    for (const auto &row : rows)
        QTest::newRow(row.name) << QByteArray(row.script) << QString::fromUtf8(row.error);
    // HugePicture is a global set by the test, not by the layout. The picture would have 900
    // million pixels, or 3.6 billion bytes at four bytes each, so it must be turned down on the
    // size it announces.
    QTest::newRow("a picture of 30000 x 30000") << QByteArray("return picture:loadImage(HugePicture)")
                                                << QStringLiteral("a imagem é grande demais (30000 x 30000).");
}

// Each refusal is a Lua error naming the function; the graphic still draws and the state runs on.
void TstSgLuaPlots::hostileArguments()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, error);
    // The directory and the picture in it are removed when the row ends. The file is written for
    // every row, though just one of them reads it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString huge = dir.filePath(QStringLiteral("huge.png"));
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sgLuaPlotsHugePng(30000, 30000));
    // Closing writes out what is still buffered, so the script finds the complete file.
    file.close();

    SgLuaPlotsState state;
    QString message;
    QVERIFY2(state.run(sgLuaPlotsFile("plotsLayout.lua"), "layout", &message), qPrintable(message));
    // Handing the path over as a global avoids quoting it inside Lua code. lua_pushstring makes
    // its own copy, so the temporary byte array may go afterwards.
    lua_pushstring(state.L, huge.toUtf8().constData());
    lua_setglobal(state.L, "HugePicture");
    // Success is the failure here: a snippet that runs through means the bad argument was
    // accepted.
    QVERIFY(!state.run(script, "hostile", &message));
    // Drops the position Lua puts in front, such as [string "hostile"]:1: with its blank, so that
    // the binding's own words remain.
    message.remove(QRegularExpression(QStringLiteral("^\\[string \"hostile\"\\]:\\d+: ")));
    QVERIFY2(message.contains(error), qPrintable(message));
    QVERIFY(!state.render().isNull());
    // The full collection finalizes the objects the failed snippet left behind. An object with a
    // wrong idea of its owner would do its damage now, inside the row that caused it.
    QVERIFY2(state.run("assert(line:name() == 'line') assert(picture:xleft() == 0) collectgarbage()", "after", &message),
             qPrintable(message));
}

// Cut rectangles and world rectangles from a script reach the drawing as given: it stays on the
// picture whatever they say.
void TstSgLuaPlots::picturesCutBeyondTheirEdgesDraw()
{
    SgLuaPlotsState state;
    QString message;
    QVERIFY2(state.run(sgLuaPlotsFile("plotsLayout.lua"), "layout", &message), qPrintable(message));
    // The path goes in as a global here too, so that it needs no quoting in the script.
    lua_pushstring(state.L, ZORNA_TEST_DATA "/sg/marks.png");
    lua_setglobal(state.L, "Picture");
    QVERIFY2(state.run("assert(picture:loadImage(Picture)) picture:setPos(1000, 1400, -10, 80)", "load", &message),
             qPrintable(message));
    // The cuts run one after another on the same picture. Read as pairs of ends, the first reaches
    // past the picture, the second runs backwards, and the last has one pair entirely below zero
    // and one of no extent. initController runs while the backward cut is set.
    for (const char *cut : {"picture:setCutImagePosition(-100, 99999, -5, 2147483647)",
                            "picture:setCutImagePosition(50, 10, 40, 20)", "picture:initController()",
                            "picture:setCutImagePosition(-2147483648, -1, 7, 7)"}) {
        QVERIFY2(state.run(cut, "cut", &message), qPrintable(message));
        // Only the existence of a picture is asked for; its content is not compared.
        QVERIFY(!state.render().isNull());
    }
}

void TstSgLuaPlots::scenesFromLua_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QRegion>("apart");
    // The pixels in apart are left out of the strict pixel by pixel pass alone. compareWithGolden
    // still gets the whole picture, with fraction as its allowance.
    QTest::addColumn<double>("fraction");
    // What the Lua API cannot give the same way: the rose grid's label font (the C++ scene sets
    // it to 7 points; the labels then hold two digits) and the outline of the decorations' band
    // (a marker band in C++, a filled two-sample series from Lua). Everywhere else the pictures
    // match at the usual tolerance.
    QTest::newRow("charts") << QStringLiteral("charts.lua") << QSize(640, 480) << QStringLiteral("charts.png")
                            << QRegion(315, 280, 260, 140) << 0.007;
    // The first rectangle spans the full width from row 174 to row 226. The second is the single
    // pixel in the bottom right corner of the 200 x 300 picture.
    QTest::newRow("decorations") << QStringLiteral("decorations.lua") << QSize(200, 300)
                                 << QStringLiteral("decorations.png") << (QRegion(0, 174, 200, 53) + QRegion(199, 299, 1, 1)) << 0.006;
}

// The scripts rebuild the C++ scenes through the Lua API: the same picture.
void TstSgLuaPlots::scenesFromLua()
{
    QFETCH(QString, script);
    QFETCH(QSize, size);
    QFETCH(QString, golden);
    QFETCH(QRegion, apart);
    QFETCH(double, fraction);
    // The canvas takes the size of the stored picture, as the comparison goes pixel by pixel
    // without scaling.
    SgLuaPlotsState state(size.width(), size.height());
    QString message;
    QVERIFY2(state.run(sgLuaPlotsFile(qPrintable(script)), qPrintable(script), &message), qPrintable(message));
    const QImage image = state.render();
    QCOMPARE(image.size(), size);
    const QString goldenPath = QStringLiteral(ZORNA_TEST_DATA "/sg/") + golden;
    QVERIFY2(ZornaTest::compareWithGolden(image, goldenPath, &message, 8, fraction), qPrintable(message));
    // Both pictures are brought to one format without alpha, so that pixel() returns comparable
    // values whatever format the file was stored in.
    const QImage expected = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    const QImage actual = image.convertToFormat(QImage::Format_RGB32);
    // The loops read both pictures at the same coordinates and need equal sizes. A stored picture
    // that failed to load has size 0 x 0 and stops here.
    QCOMPARE(expected.size(), size);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            // A channel may be off by 8: red 100 against 108 passes, 109 counts. The increment
            // stands last in the condition, so it runs only for a pixel outside apart that really
            // differs, and !differing++ is true just for the first of them, in row order.
            if (!apart.contains(QPoint(x, y))
                && (qAbs(qRed(a) - qRed(e)) > 8 || qAbs(qGreen(a) - qGreen(e)) > 8 || qAbs(qBlue(a) - qBlue(e)) > 8)
                && !differing++)
                first = QPoint(x, y);
        }
    // With no differing pixel, first is still 0, 0, but the message is shown only on failure.
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2, %3")
                                            .arg(differing)
                                            .arg(first.x())
                                            .arg(first.y())));
}

// The canvas is a QWidget, which needs a QApplication to exist first; with Qt Widgets in the
// build, the main function made here creates one.
QTEST_MAIN(TstSgLuaPlots)
#include "tst_sgLuaPlots.moc"
