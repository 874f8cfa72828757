// Display scripts whose work the count of instructions does not see: instructions that each do
// megabytes of work, and texts and objects the bindings copy into C++. Each row runs as a
// template on an offscreen graphic; a hang guard stops a run its budget did not end.
#include "luaHangGuard.h"
#include "luaSlowInstructions.h"
#include "sgLuaLifetimeRun.h"

#include <luaTexts.h>
#include <luaSandbox.h>
#include <sgArea.h>
#include <sgDrawBudget.h>
#include <sgDrawingCache.h>
#include <sgGraphic.h>
#include <sgLayerBuffer.h>
#include <sgLuaModule.h>
#include <sgReadOnly.h>

#include <tolua++.h>

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <climits>
#include <clocale>

namespace {

// Objects of the types a binding takes before one of its texts (the others get nil, which the
// argument checks let through); `self` of a method is one of these too.
const QMap<QString, QString> kSgTextRowObjects = {
    {"SgAxe", "xa"},
    {"SgObject", "xa"},
    {"const SgObject", "xa"},
    {"SgScale", "xa:scale()"},
    {"SgGraphic", "CurrentGraphic"},
    {"SgBrush", "SgBrush:new(red)"},
    {"SgFont", "SgFont:new('Sans', 10, red, true)"},
    {"SgImage", "SgImage:new('pic')"},
    {"SgStyle", "SgStyle:new(SgPen:new(red))"},
    {"SgTextArea", "SgTextArea:new(CurrentGraphic, 'ta', l, r, b, hb, 'T', 0)"},
    {"SgTextBox", "SgTextBox:new('t', 20, 8, nil)"},
    {"SgTip", "SgTip:new('t', 1, 2, 3, true)"},
    {"SglMultiColArea", "SglMarkerArea:new(CurrentGraphic, 'mk', l, r, b, hb, ya)"},
    {"SglMultiColTextArea",
     "SglMultiColTextArea:new(CurrentGraphic, 'mt', l, r, b, hb, 'T', SglMarkerArea:new(CurrentGraphic, 'mk', l, r, b, hb, ya))"},
};

// Bindings no script reaches: the host makes the objects of the first, the script states have
// the second taken out (it writes a file).
const QSet<QString> kSgTextRowsUnreachable = {"SglDataSrc.setFilter", "SgGraphic.saveChangesToFile"};

struct SgBindingCheck
{
    QString kind; // usertable, usertype, cppstring, string, number, boolean, valuenil, ...
    int position;
    QString type;
};

// Every function of the generated bindings that takes a text, by its Lua name ("Class.name"),
// with the argument checks of each of its overloads.
QMap<QString, QList<QList<SgBindingCheck>>> sgTextBindings(QStringList *missing)
{
    QMap<QString, QList<QList<SgBindingCheck>>> bindings;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../fonte/comp/sg/tolua/");
    for (const QString &name : {QStringLiteral("sg_tolua.cpp"), QStringLiteral("sgl_tolua.cpp")}) {
        QFile file(folder + name);
        if (!file.open(QIODevice::ReadOnly)) {
            missing->append(file.fileName());
            continue;
        }
        const QString source = QString::fromUtf8(file.readAll());
        QMap<QString, QList<SgBindingCheck>> functions;
        static const QRegularExpression function(QStringLiteral("static int (tolua_\\w+)\\(lua_State\\* tolua_S\\)\\n\\{(.*?)\\n\\}\\n"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression check(QStringLiteral("tolua_is(\\w+)\\(tolua_S,(\\d+),(?:\"([^\"]*)\")?"));
        for (auto it = function.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString body = m.captured(2);
            if (!body.contains(QLatin1String("luaCheckTextArgument")) && !body.contains(QLatin1String("luaCheckSetterText")))
                continue;
            QList<SgBindingCheck> checks;
            const QString head = body.left(body.indexOf(QLatin1String("goto tolua_lerror")));
            for (auto c = check.globalMatch(head); c.hasNext();) {
                const QRegularExpressionMatch cm = c.next();
                checks.append({cm.captured(1), cm.captured(2).toInt(), cm.captured(3)});
            }
            functions.insert(m.captured(1), checks);
        }
        QStringList classes;
        static const QRegularExpression begin(QStringLiteral("tolua_beginmodule\\(tolua_S,\"(\\w+)\"\\)"));
        static const QRegularExpression reg(QStringLiteral("tolua_function\\(tolua_S,\"(\\w+)\",(\\w+)\\)"));
        for (const QString &line : source.split(QLatin1Char('\n'))) {
            if (const QRegularExpressionMatch b = begin.match(line); b.hasMatch()) {
                classes.append(b.captured(1));
            } else if (line.contains(QLatin1String("tolua_endmodule")) && !classes.isEmpty()) {
                classes.removeLast();
            } else if (const QRegularExpressionMatch r = reg.match(line); r.hasMatch() && functions.contains(r.captured(2))) {
                bindings[classes.value(classes.size() - 1) + QLatin1Char('.') + r.captured(1)].append(functions.value(r.captured(2)));
            }
        }
    }
    return bindings;
}

// The call of a binding with the text S at `at` and plain values elsewhere; empty when an
// argument before `at` must be an object no row makes.
QByteArray sgTextRowCall(const QString &binding, const QList<SgBindingCheck> &checks, int at)
{
    const QString cls = binding.section(QLatin1Char('.'), 0, 0);
    const QString fn = binding.section(QLatin1Char('.'), 1);
    QMap<int, QString> args;
    QSet<int> references;
    QString receiver;
    for (const SgBindingCheck &c : checks) {
        if (c.kind == QLatin1String("valuenil"))
            references.insert(c.position);
        if (c.position > at || c.kind == QLatin1String("noobj") || c.kind == QLatin1String("valuenil"))
            continue;
        QString value;
        if (c.kind == QLatin1String("usertable"))
            receiver = cls + QLatin1Char(':');
        else if (c.kind == QLatin1String("usertype"))
            value = kSgTextRowObjects.value(c.type);
        else if (c.kind == QLatin1String("cppstring") || c.kind == QLatin1String("string"))
            value = c.position == at ? QStringLiteral("S") : QStringLiteral("'x'");
        else if (c.kind == QLatin1String("number"))
            value = QStringLiteral("1");
        else if (c.kind == QLatin1String("boolean"))
            value = QStringLiteral("true");
        if (c.kind == QLatin1String("usertype") && value.isEmpty()) {
            if (c.position == 1 || references.contains(c.position))
                return QByteArray();
            value = QStringLiteral("nil");
        }
        if (c.position == 1 && c.kind == QLatin1String("usertype"))
            receiver = QStringLiteral("(%1):").arg(value);
        else if (c.position > 1)
            args.insert(c.position, value);
    }
    QStringList list;
    for (int p = 2; p <= at; ++p)
        list.append(args.value(p, QStringLiteral("nil")));
    return QStringLiteral("%1%2(%3)").arg(receiver, fn, list.join(QStringLiteral(", "))).toUtf8();
}

// Template profile's cap plus what the process holds besides (Qt, the fonts, the test's own
// 16 MB text and its copies in Lua).
constexpr qint64 kSgPeakMargin = qint64(256) * 1024 * 1024;

} // namespace

class TstSgLuaMeasuredBudget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setlocale(LC_NUMERIC, "C"); }
    void slowInstructionsEndOnTheBudget_data();
    void slowInstructionsEndOnTheBudget();
    void longTextsRefusedByEveryBinding_data();
    void longTextsRefusedByEveryBinding();
    void keptTextsAndObjectsCountAgainstTheCap_data();
    void keptTextsAndObjectsCountAgainstTheCap();
    void setterTextsCountOnce_data();
    void setterTextsCountOnce();
    void chargesOfObjectsThatWentAreGivenBack_data();
    void chargesOfObjectsThatWentAreGivenBack();
    // Before the rows of the two entries' drawings, which it deals into different shards.
    void heavyDrawsThroughAHostsOwnSandbox();
    void heavyDrawsOfWhatAScriptMadeEndOnTheirBudget_data();
    void heavyDrawsOfWhatAScriptMadeEndOnTheirBudget();
    void heavyDrawsEndOnTheirBudgetOnEveryRoad_data();
    void heavyDrawsEndOnTheirBudgetOnEveryRoad();

private:
    // Runs code as a template, under the hang guard; false when the guard had to stop it.
    bool runGuarded(SgLifetimeRun &run, const QByteArray &code, std::string *error);
};

void TstSgLuaMeasuredBudget::chargesOfObjectsThatWentAreGivenBack_data()
{
    QTest::addColumn<qint64>("instructions");
    QTest::addColumn<qint64>("memory");
    QTest::addColumn<QByteArray>("loop");
    QTest::addColumn<bool>("capped");
    const QList<QPair<const char *, QByteArray>> loops = {
        {"colours Lua collects", "for i = 1, 70000 / SHARE do local c = SgColor(i % 256, 0, 0) end"},
        {"pens Lua collects", "for i = 1, 70000 / SHARE do local p = SgPen:new_local(red) end"},
        {"fonts of a long family Lua collects",
         "local s = 'f' while #s < 65536 do s = s .. s end for i = 1, 20000 / SHARE do local f = SgFont:new_local(s, 10, red, true) end"},
        {"pens the script deletes", "for i = 1, 70000 / SHARE do SgPen:new(red):delete() end"},
        {"axes the script deletes", "for i = 1, 70000 / SHARE do SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm'):delete() end"},
        {"axes their area frees",
         "local area = SgAxeArea:new(g, 'aa', l, r, b, hb, SgAxe:new('a0', X_AXE, HORIZONTAL, false, 'm'), true)\n"
         "for i = 1, 70000 / SHARE do local a = SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm') area:addAxe(a) area:removeAxe(a) end"},
        // What an owner frees with itself or when it takes another in its place.
        {"pens, brushes and fonts of styles the script deletes",
         "for i = 1, 70000 / SHARE do SgStyle:new(SgPen:new(red), SgBrush:new(red), SgFont:new('Sans', 10, red, true)):delete() end"},
        {"pens of styles Lua collects", "for i = 1, 70000 / SHARE do local st = SgStyle:new_local(SgPen:new(red)) end"},
        // Dear ones: a hundred per MB of the cap, twice as many charges as it holds.
        {"styles and pens of legend items Lua collects",
         "for i = 1, CAP * 100 do local u = SgUserLegendItem:new_local(SgStyle:new(SgPen:new(red)), 'u', true) end"},
        {"gradients of colour scales Lua collects",
         "for i = 1, 70000 / SHARE do local cs = SgColorScale:new_local(SgColorGradient:new('gr'), true) end"},
        {"gradients a colour scale replaces",
         "local cs = SgColorScale:new() for i = 1, 70000 / SHARE do cs:setGradient(SgColorGradient:new('gr'), true) end"},
        {"styles an area replaces",
         "for i = 1, 30000 / SHARE do plot:changeStyle(SgStyle:new(SgPen:new(red), SgBrush:new(red))) end"},
        {"styles a series replaces",
         "local s = series('s') for i = 1, 30000 / SHARE do s:changeStyle(SgStyle:new(SgPen:new(red), SgBrush:new(red))) end"},
        {"title styles an axis area replaces",
         "local aa = SgAxeArea:new(g, 'aa', l, r, b, hb, SgAxe:new('a0', X_AXE, HORIZONTAL, false, 'm'), true)\n"
         "for i = 1, 30000 / SHARE do aa:changeTitleStyle(SgStyle:new(SgPen:new(red), SgBrush:new(red))) end"},
        {"limit styles a log header replaces",
         "local la = SglLogAxeArea:new(g, 'la', l, r, b, hb, SgAxe:new('a0', X_AXE, HORIZONTAL, false, 'm'), true)\n"
         "for i = 1, 30000 / SHARE do la:changeLimitsStyle(SgStyle:new(SgPen:new(red), SgBrush:new(red))) end"},
        {"styles a text box replaces",
         "local tb = SgTextBox:new('t', 10, 10, nil)\n"
         "for i = 1, 30000 / SHARE do tb:setStyle(SgStyle:new(SgPen:new(red), SgBrush:new(red))) end"},
        {"styles a layers area replaces under one key",
         "local lay = SglLayersArea:new(g, 'lay', l, r, b, hb, ya, points(), nil, true)\n"
         "for i = 1, CAP * 200 do lay:addStyle(1, SgStyle:new(SgPen:new(red), SgBrush:new(red))) end"},
    };
    // The template entry's limits and the display entry's. The loops of temporary objects run
    // under an eighth of the entry's cap with an eighth of their objects, which holds as many
    // caps' worth of charges as the whole loop under the whole cap: the same give-back is seen,
    // in an eighth of the time. The entries' own caps are those the kept objects end on.
    const QList<QPair<qint64, qint64>> entries = {{200000000, 512}, {100000000, 256}};
    constexpr int kShare = 8;
    for (const auto &entry : entries) {
        const qint64 cap = entry.second / kShare;
        for (const auto &loop : loops)
            QTest::addRow("%s, %lld MB", loop.first, cap)
                << entry.first << cap
                << QByteArray(loop.second).replace("CAP", QByteArray::number(cap)).replace("SHARE", QByteArray::number(kShare))
                << false;
        // What is alive still counts.
        QTest::addRow("colours kept, %lld MB", entry.second)
            << entry.first << entry.second << QByteArray("local keep = {} for i = 1, 1e9 do keep[i] = SgColor(1, 2, 3) end") << true;
    }
}

// What an object counted against the cap is given back when it goes (Lua's collector, the
// script's delete, its owner's removal): loops of temporary objects whose memory stays flat run
// to their end; objects kept alive still end on the cap.
void TstSgLuaMeasuredBudget::chargesOfObjectsThatWentAreGivenBack()
{
    QFETCH(qint64, instructions);
    QFETCH(qint64, memory);
    QFETCH(QByteArray, loop);
    QFETCH(bool, capped);
    luaResetPeakResident();
    const qint64 base = luaPeakResidentBytes();
    SgLifetimeRun run;
    run.instructionLimit = instructions;
    run.memoryLimit = size_t(memory) * 1024 * 1024;
    std::string error;
    QVERIFY2(runGuarded(run, QByteArray(kSgLifetimePrelude) + "local g = CurrentGraphic\n" + loop, &error), error.c_str());
    const LuaEnv *env = run.graphic->luaEnv()->luaEnv();
    qInfo("C++ keeps %zu KiB for %zu objects (%zu of them parts of others); memory grew by %lld MB at most",
          env->hostMemoryUsed() >> 10, env->hostObjectsRecorded(), env->hostObjectParts(),
          (luaPeakResidentBytes() - base) >> 20);
    if (capped)
        QVERIFY2(QString::fromStdString(error).contains(QStringLiteral("limite de memória de %1 MB excedido").arg(memory)),
                 error.c_str());
    else
        QVERIFY2(error.empty(), error.c_str());
}

void TstSgLuaMeasuredBudget::heavyDrawsOfWhatAScriptMadeEndOnTheirBudget_data()
{
    QTest::addColumn<qint64>("instructions");
    QTest::addColumn<qint64>("memory");
    QTest::addColumn<QByteArray>("code");
    const QByteArray areas = "local s = 'w ' while #s < 65536 do s = s .. s end local keep = {}\n"
                             "for i = 1, 2000 do keep[i] = SgTextArea:new(g, 'ta' .. i, l, r, b, hb, s, 0) end";
    // The display entry's cap ends the script after some 1,800 of them: those are drawn.
    for (const auto &entry : QList<QPair<qint64, qint64>>{{200000000, 512}, {100000000, 256}})
        QTest::addRow("text areas of 64 KiB, %lld MB", entry.second) << entry.first << entry.second << areas;
}

// What a script leaves the host to lay out and draw is bounded too: a layout or drawing of its
// graphic spends at most a share of the script's budget on texts, then leaves the rest out and
// the script's environment says so once; the next drawing has a budget of its own.
void TstSgLuaMeasuredBudget::heavyDrawsOfWhatAScriptMadeEndOnTheirBudget()
{
    QFETCH(qint64, instructions);
    QFETCH(qint64, memory);
    QFETCH(QByteArray, code);
    SgLifetimeRun run;
    run.instructionLimit = instructions;
    run.memoryLimit = size_t(memory) * 1024 * 1024;
    std::string error;
    QVERIFY2(runGuarded(run, QByteArray(kSgLifetimePrelude) + "local g = CurrentGraphic\n" + code, &error), error.c_str());
    QVERIFY2(error.empty() || error.find("limite de memória") != std::string::npos, error.c_str());
    run.errors.clear();
    const int measuredBefore = run.graphic->painter()->textMeasurements();
    const qint64 cpuStart = luaThreadCpuNs();
    run.draw();
    run.draw();
    const qint64 cpu = luaThreadCpuNs() - cpuStart;
    const qint64 limit = instructions / SgDrawBudget::kBudgetShare;
    qInfo("two layouts and drawings: CPU %lld ms; the last spent %lld of %lld; %d texts measured; %s", cpu / 1000000,
          SgDrawBudget::lastSpent(), SgDrawBudget::lastLimit(), run.graphic->painter()->textMeasurements() - measuredBefore,
          run.errors.c_str());
    // Said once, in the budget's words.
    const QString said = QStringLiteral("Desenho interrompido: limite de %1 instruções excedido.").arg(limit);
    QCOMPARE(QString::fromStdString(run.errors), said);
    QCOMPARE(SgDrawBudget::lastLimit(), limit);
    QVERIFY(SgDrawBudget::lastSpent() <= limit);
    // Of the 2,000 texts each layout measured what its budget let through.
    const qint64 perText = SgDrawBudget::kTextByteCost * 65536;
    QVERIFY2(run.graphic->painter()->textMeasurements() - measuredBefore <= 2 * (limit / perText + 1),
             qPrintable(QString::number(run.graphic->painter()->textMeasurements() - measuredBefore)));
}

// A host that runs a display script in a sandbox of its own (as the well display's entry does)
// gives the graphic the script's budget too: what the script made in the graphic is drawn within
// a tenth of it, and the log says so. A fifth of the display entry's budget (its own is drawn on
// above): what is checked is that the host's budget reaches the drawing, which a budget of any
// size shows, and the drawing spends it in a fifth of the time.
void TstSgLuaMeasuredBudget::heavyDrawsThroughAHostsOwnSandbox()
{
    if (!SandboxedLuaEnv::profileOpener(LuaSandboxProfile::Template))
        SandboxedLuaEnv::setProfileOpener(LuaSandboxProfile::Template, sgLuaOpenTemplateProfile);
    QWidget canvas;
    canvas.resize(320, 240);
    auto graphic = std::make_unique<SgGraphic>("display", &canvas);
    SandboxedLuaEnv env(LuaSandboxProfile::Template);
    env.setInstructionLimit(20000000);
    env.setMemoryLimit(size_t(256) * 1024 * 1024);
    tolua_pushusertype(env.state(), graphic.get(), "SgGraphic");
    lua_setglobal(env.state(), "Graphic");
    QString error;
    QVERIFY2(env.doString(QStringLiteral("local g = Graphic\n"
                                         "local l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()\n"
                                         "local s = 'w ' while #s < 65536 do s = s .. s end keep = {}\n"
                                         "for i = 1, 1500 do keep[i] = SgTextArea:new(g, 'ta' .. i, l, r, b, t, s) end"),
                          QStringLiteral("display"), &error),
             qPrintable(error));
    QTest::ignoreMessage(QtWarningMsg, "Desenho interrompido: limite de 2000000 instruções excedido.");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Desenho interrompido")));
    graphic->resize();
    graphic->redraw();
    // Told once: the next drawing says nothing.
    graphic->redraw();
    qInfo("the drawing spent %lld of %lld", SgDrawBudget::lastSpent(), SgDrawBudget::lastLimit());
    QCOMPARE(SgDrawBudget::lastLimit(), qint64(2000000));
    QVERIFY(SgDrawBudget::lastSpent() <= SgDrawBudget::lastLimit());
    graphic.reset();
}

void TstSgLuaMeasuredBudget::heavyDrawsEndOnTheirBudgetOnEveryRoad_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QByteArray>("code");
    const QByteArray text = "local s = 'w ' while #s < 65536 do s = s .. s end keep = {}\n";
    const QByteArray areas = text + "for i = 1, 1500 do keep[i] = SgTextArea:new(g, 'ta' .. i, l, r, b, hb, s, 0) end";
    QTest::newRow("layers painted into their buffers") << QStringLiteral("painted layers") << areas;
    QTest::newRow("layers drawn straight") << QStringLiteral("drawn layers") << areas;
    QTest::newRow("a drawing recorded") << QStringLiteral("recorded") << areas;
    QTest::newRow("an image drawn for a file") << QStringLiteral("image") << areas;
    QTest::newRow("series names on the arcs of a ring legend")
        << QStringLiteral("screen")
        << text + "items = SgLuaItemDataSrc.new{ name = 'i', unity = 'm', numpoints = 3, range = function() return 0, 3 end,\n"
                  "  values = function(self, i) return true, i + 1 end }\n"
                  "pie = SgPieArea:new(g, 'pie', l, r, b, hb)\n"
                  "for i = 1, 600 do pie:addSeries(SgPieSeries:new(s, items, false, false)) end\n"
                  "ring = SgRingLegendArea:new(g, 'ring', l, r, b, hb, pie)";
}

// Every road by which the host draws what a script made (the screen, layer buffers, a drawing
// recorded to be copied back, an image for a file) spends the drawing's budget on its texts: each
// drawing ends within its budget's time (and a run's margin), and a record keeps no more text
// than one pays for.
void TstSgLuaMeasuredBudget::heavyDrawsEndOnTheirBudgetOnEveryRoad()
{
    QFETCH(QString, road);
    QFETCH(QByteArray, code);
    // A fifth of the display entry's budget (its own is drawn on in the tests above): the
    // drawings' budget is still a small share of what the texts would cost, and each road spends
    // it in a fifth of the time. The display entry's memory cap.
    const qint64 instructions = 20000000;
    SgLifetimeRun run;
    run.instructionLimit = instructions;
    run.memoryLimit = size_t(256) * 1024 * 1024;
    std::string error;
    QVERIFY2(runGuarded(run, QByteArray(kSgLifetimePrelude) + "local g = CurrentGraphic\n" + code, &error), error.c_str());
    QVERIFY2(error.empty(), error.c_str());
    SgGraphic *graphic = run.graphic.get();
    SgPainter *painter = graphic->painter();
    graphic->resize();
    const qint64 limit = instructions / SgDrawBudget::kBudgetShare;
    qsizetype recorded = -1;
    const qint64 cpuStart = luaThreadCpuNs();
    for (int i = 0; i < 2; ++i) {
        if (road == QLatin1String("painted layers") || road == QLatin1String("drawn layers")) {
            SgLayerBuffer layer(INT_MIN, INT_MAX, false);
            graphic->drawLayer(&layer, road == QLatin1String("painted layers"));
        } else if (road == QLatin1String("recorded")) {
            const SgReadOnlyScope readOnly;
            const SgDrawBudget budget(graphic);
            painter->begin();
            QVERIFY(painter->targetImage());
            SgDrawingRecorder recorder(*painter->targetImage());
            QVERIFY(painter->recordDrawing(&recorder, [&]() {
                for (SgArea *a : graphic->areas())
                    a->draw(painter);
            }));
            recorded = std::max(recorded, recorder.record().size());
        } else if (road == QLatin1String("image")) {
            painter->beginImage(640, 480);
            graphic->resize();
            graphic->redraw();
            // Written into a folder of its own (a name without one lands in the working folder).
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            QVERIFY(painter->saveImage(dir.filePath(QStringLiteral("drawing.png")).toStdString()));
        } else {
            graphic->redraw();
        }
    }
    const qint64 cpu = luaThreadCpuNs() - cpuStart;
    qInfo("two drawings: CPU %lld ms; the last spent %lld of %lld; %lld bytes recorded", cpu / 1000000,
          SgDrawBudget::lastSpent(), SgDrawBudget::lastLimit(), qint64(recorded));
    QCOMPARE(QString::fromStdString(run.errors), SgLuaEnv::drawLimitText(limit));
    QCOMPARE(SgDrawBudget::lastLimit(), limit);
    QVERIFY(SgDrawBudget::lastSpent() <= limit);
    const qint64 budgetTime = limit * LuaEnv::kNanosecondsPerInstruction;
    QVERIFY2(cpu <= 2 * (budgetTime + kLuaRunOverrunMarginNs), qPrintable(QString::number(cpu / 1000000)));
    // The texts of a record are a drawing's: two bytes a character, within the budget.
    const qint64 recordable = limit / SgDrawBudget::kTextByteCost * qint64(sizeof(QChar));
    QVERIFY2(recorded <= recordable + (1 << 20), qPrintable(QString::number(recorded)));
}

bool TstSgLuaMeasuredBudget::runGuarded(SgLifetimeRun &run, const QByteArray &code, std::string *error)
{
    const LuaHangGuard guard([&run] {
        if (LuaEnv *env = run.runningEnv.load())
            env->requestStop();
    });
    run.run(code, error);
    return !guard.fired();
}

void TstSgLuaMeasuredBudget::slowInstructionsEndOnTheBudget_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<qint64>("instructions");
    // The state's time in place of the budget's worth (0: the budget's own).
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("seconds");
    // The template's budget (40,000,000 instructions, 2 s) for the phased loop, whose tables take
    // more than half of it to build; the others under the test's short time, which ends them by
    // the same clock.
    const auto loops = luaSlowInstructionLoops();
    for (const auto &loop : loops) {
        const bool phased = &loop == &loops.constLast();
        QTest::newRow(loop.first) << loop.second << qint64(phased ? 40000000 : 20000000)
                                  << (phased ? qint64(0) : kLuaSlowLoopTimeNs)
                                  << QString::fromLatin1(phased ? "2" : kLuaSlowLoopSeconds);
    }
}

// Instructions that each do megabytes of work end on their budget, by its time.
void TstSgLuaMeasuredBudget::slowInstructionsEndOnTheBudget()
{
    QFETCH(QByteArray, code);
    QFETCH(qint64, instructions);
    QFETCH(qint64, time);
    QFETCH(QString, seconds);
    luaResetPeakResident();
    SgLifetimeRun run;
    run.instructionLimit = instructions;
    run.runTimeLimitNs = time;
    std::string error;
    const qint64 cpuStart = luaThreadCpuNs();
    QVERIFY2(runGuarded(run, kSgLifetimePrelude + code, &error), error.c_str());
    const qint64 cpu = luaThreadCpuNs() - cpuStart;
    // Its time ended it, and the message says so (50 ns an instruction).
    QVERIFY2(QString::fromStdString(error).contains(QStringLiteral("Script interrompido: limite de tempo de %1 s excedido.").arg(seconds)),
             error.c_str());
    const qint64 limit = run.graphic->luaEnv()->luaEnv()->runTimeLimitNs();
    qInfo("CPU %lld ms (limit %lld ms), peak memory %lld MB", cpu / 1000000, limit / 1000000, luaPeakResidentBytes() >> 20);
    QVERIFY2(cpu <= limit + kLuaRunOverrunMarginNs, qPrintable(QString::number(cpu / 1000000)));
}

void TstSgLuaMeasuredBudget::longTextsRefusedByEveryBinding_data()
{
    QTest::addColumn<QByteArray>("call");
    QStringList missing;
    const auto bindings = sgTextBindings(&missing);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    int rows = 0;
    QStringList unreached;
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it) {
        QSet<QByteArray> calls;
        if (kSgTextRowsUnreachable.contains(it.key()))
            continue;
        for (const QList<SgBindingCheck> &checks : it.value()) {
            for (const SgBindingCheck &c : checks) {
                if (c.kind != QLatin1String("cppstring") && c.kind != QLatin1String("string"))
                    continue;
                const QByteArray call = sgTextRowCall(it.key(), checks, c.position);
                if (call.isEmpty() || calls.contains(call))
                    continue;
                calls.insert(call);
                QTest::addRow("%s, text #%d", qPrintable(it.key()), c.position) << call;
                ++rows;
            }
        }
        if (calls.isEmpty())
            unreached << it.key();
    }
    // Every binding that takes a text has a row, but for the few no script reaches.
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QStringLiteral(", "))));
    QVERIFY(rows > 90);
}

// A 16 MB text handed to a binding in a loop: the first call is refused before the text is
// copied, and the process stays under the cap plus a margin.
void TstSgLuaMeasuredBudget::longTextsRefusedByEveryBinding()
{
    QFETCH(QByteArray, call);
    // The text is made once for every row: its doublings in each row's script took most of the
    // row's time.
    static const QByteArray longText(16 * 1024 * 1024, 'x');
    luaResetPeakResident();
    SgLifetimeRun run;
    run.textName = "S";
    run.text = longText;
    std::string error;
    const QByteArray code = QByteArray(kSgLifetimePrelude) + "assert(#S == 16 * 2^20)\nfor i = 1, 1e9 do " + call + " end";
    QVERIFY2(runGuarded(run, code, &error), error.c_str());
    QVERIFY2(QString::fromStdString(error).contains(
                 QStringLiteral("Texto longo demais (16777216 bytes): o limite de um texto é %1 bytes.").arg(kLuaMaxArgumentText)),
             error.c_str());
    const qint64 peak = luaPeakResidentBytes();
    if (kLuaPeakResidentMeasures)
        QVERIFY2(peak < qint64(SandboxedLuaEnv::kDefaultMemoryLimit) + kSgPeakMargin, qPrintable(QString::number(peak >> 20)));
}

void TstSgLuaMeasuredBudget::keptTextsAndObjectsCountAgainstTheCap_data()
{
    QTest::addColumn<QByteArray>("loop");
    QTest::newRow("axes named with the longest text")
        << QByteArray("local s = 'n' while #s < 65536 do s = s .. s end for i = 1, 1e9 do SgAxe:new(s, X_AXE, HORIZONTAL, false, 'm') end");
    QTest::newRow("text areas with the longest text")
        << QByteArray("local s = 't' while #s < 65536 do s = s .. s end for i = 1, 1e9 do SgTextArea:new(CurrentGraphic, 'ta', l, r, b, hb, s, 0) end");
    QTest::newRow("fonts of the longest family")
        << QByteArray("local s = 'f' while #s < 65536 do s = s .. s end for i = 1, 1e9 do SgFont:new(s, 10, red, true) end");
    QTest::newRow("axes with short names") << QByteArray("for i = 1, 1e9 do SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm') end");
}

// What the bindings keep for the script (a copy of each text, the objects made with new) counts
// against the cap: a loop that keeps making them ends on the cap's (or the budget's) message,
// with the process's memory under the cap plus the margin.
void TstSgLuaMeasuredBudget::keptTextsAndObjectsCountAgainstTheCap()
{
    QFETCH(QByteArray, loop);
    luaResetPeakResident();
    SgLifetimeRun run;
    run.instructionLimit = 100000000;
    std::string error;
    QVERIFY2(runGuarded(run, kSgLifetimePrelude + loop, &error), error.c_str());
    const QString text = QString::fromStdString(error);
    QVERIFY2(text.contains(QStringLiteral("limite de memória de 512 MB excedido"))
                 || text.contains(QStringLiteral("limite de 100000000 instruções excedido")),
             error.c_str());
    const qint64 peak = luaPeakResidentBytes();
    qInfo("%s; C++ kept %lld MB for the script; peak memory %lld MB", qPrintable(text.section(QLatin1Char('\n'), -1)),
          qint64(run.graphic->luaEnv()->luaEnv()->hostMemoryUsed() >> 20), peak >> 20);
    if (kLuaPeakResidentMeasures)
        QVERIFY2(peak < qint64(SandboxedLuaEnv::kDefaultMemoryLimit) + kSgPeakMargin, qPrintable(QString::number(peak >> 20)));
}

void TstSgLuaMeasuredBudget::setterTextsCountOnce_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<bool>("capped");
    QTest::newRow("axis unit") << QByteArray("xa:setUnit(s)") << false;
    QTest::newRow("axis format") << QByteArray("xa:setFormat(s)") << false;
    QTest::newRow("font family") << QByteArray("f:setFamily(s)") << false;
    QTest::newRow("text of a text area") << QByteArray("ta:setText(s)") << false;
    QTest::newRow("title of one column") << QByteArray("mt:setColumnTitle(0, s)") << false;
    // Each new axis keeps a unit of its own.
    QTest::newRow("units of ever new axes")
        << QByteArray("SgAxe:new('a', X_AXE, HORIZONTAL, false, 'm'):setUnit(s)") << true;
}

// C++ keeps a setter's text in place of the one it had: setting it again and again holds one
// text, and the run (30,000 texts of 10 KiB, 600 MB counted twice over) ends as it should; a
// loop that keeps adding texts still ends on the cap.
void TstSgLuaMeasuredBudget::setterTextsCountOnce()
{
    QFETCH(QByteArray, call);
    QFETCH(bool, capped);
    luaResetPeakResident();
    // What earlier rows' objects still hold is not this row's.
    const qint64 base = luaPeakResidentBytes();
    SgLifetimeRun run;
    run.instructionLimit = 100000000;
    std::string error;
    const QByteArray code = QByteArray(kSgLifetimePrelude)
        + "f = SgFont:new('Sans', 10, red, true)\n"
          "ta = SgTextArea:new(CurrentGraphic, 'ta', l, r, b, hb, 'T', 0)\n"
          "mt = SglMultiColTextArea:new(CurrentGraphic, 'mt', l, r, b, hb, 'T', SglMarkerArea:new(CurrentGraphic, 'mk', l, r, b, hb, ya))\n"
          "local s = 'xxxxxxxxxx' while #s < 10240 do s = s .. s end\n"
          "for i = 1, " + QByteArray(capped ? "1e9" : "30000") + " do " + call + " end";
    QVERIFY2(runGuarded(run, code, &error), error.c_str());
    const size_t kept = run.graphic->luaEnv()->luaEnv()->hostMemoryUsed();
    const qint64 growth = luaPeakResidentBytes() - base;
    qInfo("C++ kept %zu KiB for the script; memory grew by %lld MB at most", kept >> 10, growth >> 20);
    if (capped) {
        QVERIFY2(QString::fromStdString(error).contains(QStringLiteral("limite de memória de 512 MB excedido")), error.c_str());
    } else {
        QVERIFY2(error.empty(), error.c_str());
        QVERIFY2(kept < size_t(4) * 1024 * 1024, qPrintable(QString::number(kept)));
    }
    const qint64 bound = capped ? qint64(SandboxedLuaEnv::kDefaultMemoryLimit) + kSgPeakMargin : qint64(128) * 1024 * 1024;
    if (kLuaPeakResidentMeasures)
        QVERIFY2(growth < bound, qPrintable(QString::number(growth >> 20)));
}

QTEST_MAIN(TstSgLuaMeasuredBudget)
#include "tst_sgLuaMeasuredBudget.moc"
