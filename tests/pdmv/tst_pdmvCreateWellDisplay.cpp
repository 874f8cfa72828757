// The creation of single-well displays over a recording twin of the display script (and once over
// the real one): which source gives the tracks, the tag ids, the exact failure texts with the
// previous display still shown and working, the Lua stack, the track menu without a well, and
// the lent objects living as long as the display.
#include "pdmvSyntheticWell.h"
#include "zornaSanitizer.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmIdGenerator.h"
#include "pdmStyleObject.h"
#include "pdmvCanvas.h"
#include "pdmvDisplaySession.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogDataSrc.h"
#include "pdmvStyleCurveStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvToolkitLua.h"
#include "pdmvToolkitPool.h"
#include "pdmvWellDisplay.h"
#include "sgDataSrc.h"
#include "sgGraphic.h"

#include <lua.hpp>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#if defined(ZORNA_ASAN_BUILD)
// The sanitizer's allocator statistics (its interface header is not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {
// Bytes the allocator holds for the program now.
size_t tstAllocatedBytes()
{
#if defined(ZORNA_ASAN_BUILD)
    // The sanitizer replaces malloc, so the C library's own statistics would not see the program's
    // allocations.
    return __sanitizer_get_current_allocated_bytes();
#else
    // The fields of mallinfo2 are size_t, so the count does not overflow an int in a large
    // process.
    return mallinfo2().uordblks;
#endif
}

// What the script passed to TstRecord, in call order. It has file scope because a plain Lua C
// function carries no test object; init empties it before each test.
QStringList tstRecorded;

// Called from Lua with one text. Anything that is not a string or a number is ignored, and nothing
// is returned to the script.
int tstRecord(lua_State *L)
{
    if (lua_isstring(L, 1))
        tstRecorded << QString::fromUtf8(lua_tostring(L, 1));
    return 0;
}

// A numeric curve whose values cannot be read.
class TstUnreadableCurve : public PdmNumericCurve
{
public:
    explicit TstUnreadableCurve(PdmDataManager *dm) : PdmNumericCurve(QStringLiteral("BAD"), dm) {}
    // Always fails, with a fixed text that the failures test expects back unchanged from the
    // creation.
    bool loadData(QString *error) override
    {
        if (error)
            *error = QStringLiteral("falha de leitura");
        return false;
    }
};

// Folder name and the Lua text appended to the recording script for it. A later definition of a
// global function replaces the earlier one, so each variant breaks one thing and keeps the rest.
// The raised error uses level 0, which makes Lua leave out the script position, so its text can be
// compared exactly.
const char *const kVariants[][2] = {
    {"ok", ""},
    {"missing", "SingleDisplay = nil\n"},
    {"raises", "function SingleDisplay() error('falhou de propósito', 0) end\n"},
    {"number", "function SingleDisplay() return 42 end\n"},
    {"nostack", "function CurrentChangeStack() return nil end\n"},
};
} // namespace

// Each test gets a new synthetic well, canvas and host, and starts with the recording script that
// works. Tests that need a failing variant or the real script select it themselves, and the next
// init puts the working one back.
class TstPdmvCreateWellDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sources_data();
    void sources();
    void tagIds_data();
    void tagIds();
    void successiveTagIds();
    void failures_data();
    void failures();
    void firstFailureLeavesNothing();
    void trackMenuNeedsAWell();
    void recreation();
    void lentObjectsLiveWithTheDisplay();
    void realScriptBuildsEveryTrack();
    void realScriptBindsEachShownIndexOnce();
    void hundredCreationsOnOneHost_data();
    void hundredCreationsOnOneHost();
    void pagesOfOneCurveKeepTheirStyles();
    void stylesOfUnnumberedDisplaysReachEveryPage();

private:
    // Points the display component at one of the script folders prepared in initTestCase.
    // Creations after this call read their script from there.
    bool useVariant(const QString &name);
    // Creates on the shared host, with the synthetic well's data manager and no project. Without a
    // well, a state or a template, the curves are the one source of tracks.
    QSharedPointer<PdmvWellDisplay> create(const QList<PdmSharedCurve> &curves, const QVariantMap &state = {},
                                           const PdmSharedWell &well = PdmSharedWell(), QString *error = nullptr,
                                           const QString &templatePath = QString());
    QString id(const PdmSharedCurve &curve) const { return curve->id().toString(); }
    // The style of the display's one binding of the curve.
    static PdmvStyleCurveStyle *curveStyle(const QSharedPointer<PdmvWellDisplay> &display, const PdmSharedCurve &curve);
    // A page of the curve reopened from its state: its mark size and the level it comes from.
    QVariant reopenedMarkSize(const PdmSharedCurve &curve, const QVariantMap &state, int *level);

    // Holds a folder for each script variant and is deleted with the test object.
    QTemporaryDir m_dir;
    PdmvTstWell m_well;
    // A text curve in the well's group. It belongs to the well's curves but can give no track.
    PdmSharedTextCurve m_text;
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
};

void TstPdmvCreateWellDisplay::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile base(QStringLiteral(ZORNA_TEST_DATA "/pdmv/create/displayFunctions.lua"));
    QVERIFY(base.open(QIODevice::ReadOnly));
    const QByteArray text = base.readAll();
    // Each folder receives the whole recording script followed by its variant's text. The order
    // matters: put first, the variant's functions would be replaced by the script's own.
    for (const auto &variant : kVariants) {
        QVERIFY(QDir().mkpath(m_dir.filePath(QLatin1String(variant[0]))));
        QFile file(m_dir.filePath(QLatin1String(variant[0]) + QStringLiteral("/displayFunctions.lua")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text + variant[1]);
    }
    // A folder without a script, for the failure where none is found.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("empty"))));
    // Makes TstRecord known to the script's Lua state, through which the twin reports its calls.
    // The hook is static, so setting it once serves the hosts of all tests.
    PdmvGraphic::setScriptStateHook([](LuaEnv *env) { lua_register(env->state(), "TstRecord", &tstRecord); });
}

void TstPdmvCreateWellDisplay::init()
{
    // Forty rows from 1000 m in steps of 5 m, so the last row is at 1195 m.
    PdmvTstWellOptions options;
    options.rows = 40;
    options.top = 1000.0;
    options.step = 5.0;
    m_well = pdmvTstMakeWell(options);
    m_text = pdmvTstShared(&m_well, new PdmTextCurve(QStringLiteral("LITO_TXT"), m_well.dm.get()));
    m_text->loadData();
    // One value for each row of the well's index.
    m_text->setData(QVector<QString>(options.rows, QStringLiteral("areia")));
    m_well.group->addCurve(m_text, m_well.group);
    m_canvas.reset(new PdmvCanvas);
    m_canvas->resize(400, 500);
    m_host.reset(new PdmvGraphic(m_canvas.get()));
    tstRecorded.clear();
    // Undoes the script choice of the test before, since that choice outlives the host and the
    // well.
    QVERIFY(useVariant(QStringLiteral("ok")));
}

void TstPdmvCreateWellDisplay::cleanup()
{
    // trackMenuNeedsAWell installs a maker that refers to a local list of its own. Left in place,
    // the next creation would write to a list that no longer exists.
    PdmvGraphic::setWellTaskManagerMaker(PdmvGraphic::WellTaskManagerMaker());
    // The host goes before the canvas it was given, and the text curve before the well and data
    // manager it was made with.
    m_host.reset();
    m_canvas.reset();
    m_text.reset();
    m_well = PdmvTstWell();
}

bool TstPdmvCreateWellDisplay::useVariant(const QString &name)
{
    QString message;
    return PdmvInit(m_dir.filePath(name), &message);
}

QSharedPointer<PdmvWellDisplay> TstPdmvCreateWellDisplay::create(const QList<PdmSharedCurve> &curves,
                                                                 const QVariantMap &state, const PdmSharedWell &well,
                                                                 QString *error, const QString &templatePath)
{
    // Starts with a text so that a success must clear it: sources checks that the error comes back
    // empty, which a creation that never touched it would fail.
    QString message = QStringLiteral("unchanged");
    QSharedPointer<PdmvWellDisplay> display = m_host->createWellDisplay(
        well, curves, state, PdmSharedProject(), m_well.dm.get(), nullptr, nullptr, templatePath, &message);
    if (error)
        *error = message;
    return display;
}

void TstPdmvCreateWellDisplay::sources_data()
{
    // Each row names the sources given at once and the line the script must record. Braces enclose
    // a track's entries, written as curve and dimension, so RES with its three dimensions reads
    // {RES:0,RES:1,RES:2}.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("curves") << "curves" << "depth=true {GR:0} {RHOB:0}";
    // Every curve of every group once, in the group's order; the text curve gives no track.
    QTest::newRow("well only") << "well" << "depth=true {GR:0} {NPHI:0} {RES:0,RES:1,RES:2} {RHOB:0} {VSH:0}";
    QTest::newRow("state") << "state" << "depth=nil DepthTrack{} LogTrack{RHOB:0,GR:0}";
    QTest::newRow("state before curves") << "state+well" << "depth=nil DepthTrack{} LogTrack{RHOB:0,GR:0}";
    // Template entries carry no dimension; holes where nothing fits.
    QTest::newRow("template") << "template+well" << "depth=nil DepthTrack{} LogTrack{GR:nil,-,RES:nil,RES:nil,-,VSH:nil} LogTrack{NPHI:nil}";
    QTest::newRow("state before template") << "state+template+well" << "depth=nil DepthTrack{} LogTrack{RHOB:0,GR:0}";
}

void TstPdmvCreateWellDisplay::sources()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QVariantMap state;
    // A depth track without curves and a log track with two. The curves stand here as RHOB, GR,
    // the reverse of the list passed below, so the recorded order tells which source won.
    if (kind.startsWith(QLatin1String("state"))) {
        state.insert(QStringLiteral("nTrack"), 2);
        state.insert(QStringLiteral("track1_type"), 0);
        state.insert(QStringLiteral("track1_template"), QStringLiteral("DepthTrack"));
        state.insert(QStringLiteral("track2_type"), 1);
        state.insert(QStringLiteral("track2_template"), QStringLiteral("LogTrack"));
        // Curve ids, each one ended by a semicolon, the last included.
        state.insert(QStringLiteral("track2_curves"), id(m_well.rhob) + ';' + id(m_well.gr) + ';');
    }
    QList<PdmSharedCurve> curves;
    // With a well alone or a template and a well, no curves are passed and the well has to supply
    // them. The other kinds pass two, also when a state or a template is there to take precedence.
    if (kind != QLatin1String("well") && kind != QLatin1String("template+well"))
        curves = {m_well.gr, m_well.rhob};
    const PdmSharedWell well = kind.contains(QLatin1String("well")) ? m_well.well : PdmSharedWell();
    const QString path = kind.contains(QLatin1String("template")) ? QStringLiteral(ZORNA_TEST_DATA "/templates/singleWell.lua")
                                                                    : QString();
    QString error;
    const QSharedPointer<PdmvWellDisplay> display = create(curves, state, well, &error, path);
    QVERIFY2(display, qPrintable(error));
    QVERIFY(error.isEmpty());
    // The expected lines use curve names for reading, but the script records ids, which are known
    // only now. If GR has id 12, {GR:0} becomes {12:0}; the colon limits the replacement to curve
    // entries.
    QString line = expected;
    for (const PdmSharedCurve &curve : m_well.group->curveList())
        line.replace(curve->name() + ':', id(curve) + ':');
    // The exact list also fixes the order: the display is built first, then its change stack and
    // its style manager are asked for, and nothing else is recorded.
    QCOMPARE(tstRecorded, QStringList({QStringLiteral("SingleDisplay ") + line, QStringLiteral("CurrentChangeStack"),
                                       QStringLiteral("CurrentStyleManager")}));
    // A value left behind by a creation would stay on the host's Lua stack and add up with each
    // new display.
    QCOMPARE(lua_gettop(m_host->luaEnv()->state()), 0);
    QCOMPARE(m_canvas->graphic(), m_host->graphic());
    QCOMPARE(display->session(), m_host->session());
    // Six are the well's five numeric curves and the text curve, which is counted although it
    // gives no track.
    QCOMPARE(display->curves().size(), curves.isEmpty() ? 6 : 2);
}

void TstPdmvCreateWellDisplay::tagIds_data()
{
    QTest::addColumn<QVariant>("tag");
    QTest::addColumn<int>("expected");
    // A tag in the state is kept as it is. A state without one gives 0 and not a new number, which
    // marks displays saved before they were numbered.
    QTest::newRow("state's tag") << QVariant(7) << 7;
    QTest::newRow("state without one") << QVariant() << 0;
}

void TstPdmvCreateWellDisplay::tagIds()
{
    QFETCH(QVariant, tag);
    QFETCH(int, expected);
    // The track count alone makes the state non-empty, and so a reopened display instead of a new
    // one.
    QVariantMap state{{QStringLiteral("nTrack"), 1}};
    if (tag.isValid())
        state.insert(QStringLiteral("tagId"), tag);
    const QSharedPointer<PdmvWellDisplay> display = create({m_well.gr}, state);
    QVERIFY(display);
    QCOMPARE(display->tagId(), expected);
    // A state's tag takes nothing from the counter.
    QCOMPARE(m_well.dm->idGenerator()->current(QStringLiteral("DISPLAY")), 0);
}

void TstPdmvCreateWellDisplay::successiveTagIds()
{
    // Without a state each creation takes the next number. The first display is still held when
    // the second replaces it on the host, and its number does not change.
    const QSharedPointer<PdmvWellDisplay> first = create({m_well.gr});
    const QSharedPointer<PdmvWellDisplay> second = create({m_well.gr});
    QVERIFY(first && second);
    QCOMPARE(first->tagId(), 1);
    QCOMPARE(second->tagId(), 2);
}

void TstPdmvCreateWellDisplay::failures_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("curves");
    QTest::addColumn<QString>("expected");
    // Whether the recording SingleDisplay ran. It is false for the missing, raising and number
    // variants too, because their text replaces that function with one that records nothing.
    QTest::addColumn<bool>("displayCalled");
    QTest::newRow("no script") << "empty" << "gr" << "Script 'displayFunctions.lua' não encontrado!" << false;
    QTest::newRow("curve load fails") << "ok" << "bad" << "falha de leitura" << false;
    QTest::newRow("no tracks") << "ok" << "text" << "Nenhum dado visualizável encontrado" << false;
    QTest::newRow("function missing") << "missing" << "gr" << "Função SingleDisplay não encontrada" << false;
    QTest::newRow("function raises") << "raises" << "gr" << "falhou de propósito" << false;
    QTest::newRow("returns a number") << "number" << "gr" << "Nenhum dado visualizável encontrado" << false;
    // The one failure after SingleDisplay has succeeded: the change stack is asked for once a
    // display exists, so the call is on record although the creation fails.
    QTest::newRow("change stack nil") << "nostack" << "gr" << "CurrentChangeStack não retornou objeto válido!"
                                      << true;
}

void TstPdmvCreateWellDisplay::failures()
{
    QFETCH(QString, variant);
    QFETCH(QString, curves);
    QFETCH(QString, expected);
    QFETCH(bool, displayCalled);
    // Made with the working script that init selected. It is what the failed creation must leave
    // as it was.
    const QSharedPointer<PdmvWellDisplay> previous = create({m_well.gr, m_well.nphi});
    QVERIFY(previous);
    LuaEnv *env = m_host->luaEnv();
    SgGraphic *graphic = m_host->graphic();
    // The values to compare with after the failure. The records are cleared too, so that what is
    // found later comes from the failing creation.
    const int top = lua_gettop(env->state());
    tstRecorded.clear();

    // The switch does not touch the previous display, whose script is already loaded in its own
    // state.
    QVERIFY(useVariant(variant));
    QList<PdmSharedCurve> list{m_well.gr};
    // A readable curve comes first, so the failure has to be noticed in the middle of the list.
    if (curves == QLatin1String("bad"))
        list = {m_well.gr, pdmvTstShared(&m_well, static_cast<PdmNumericCurve *>(new TstUnreadableCurve(m_well.dm.get())))};
    else if (curves == QLatin1String("text"))
        list = {m_text};
    QString error;
    QVERIFY(!create(list, {}, PdmSharedWell(), &error));
    QCOMPARE(error, expected);
    // The two sides are equal when a record exists exactly where the row expects one.
    QCOMPARE(tstRecorded.filter(QStringLiteral("SingleDisplay")).isEmpty(), !displayCalled);

    // The previous display is still the host's, shown, and answers with a balanced stack.
    QCOMPARE(m_host->luaEnv(), env);
    // The same addresses as before: a failed creation must neither replace the host's objects nor
    // leave the canvas on those of the display it gave up.
    QCOMPARE(m_host->graphic(), graphic);
    QCOMPARE(m_canvas->graphic(), graphic);
    QCOMPARE(lua_gettop(env->state()), top);
    // The twin's display answers 0 whatever it was given. What counts is that the call still
    // reaches its script, and the stack check after it shows that the call itself left nothing
    // behind.
    QCOMPARE(previous->numTracks(), 0);
    QCOMPARE(lua_gettop(env->state()), top);
    // Drawing once more would touch the previous graphic if it had been freed.
    m_canvas->show();
    m_canvas->repaint();
}

void TstPdmvCreateWellDisplay::firstFailureLeavesNothing()
{
    // With no earlier display to fall back on, the host must end as it began, with no Lua state
    // and no graphic, and the canvas must have nothing to draw.
    QString error;
    QVERIFY(!create({m_text}, {}, PdmSharedWell(), &error));
    QCOMPARE(error, QStringLiteral("Nenhum dado visualizável encontrado"));
    QVERIFY(!m_host->luaEnv());
    QVERIFY(!m_host->graphic());
    QVERIFY(!m_canvas->graphic());
}

void TstPdmvCreateWellDisplay::trackMenuNeedsAWell()
{
    QList<bool> menus;
    // The maker notes whether a track menu was asked for and then returns the default task
    // manager, so that the creation can go on to its end.
    PdmvGraphic::setWellTaskManagerMaker(
        [&menus](PdmvGraphic *host, PdmMarkerManager *, PdmvWellDisplay *, bool trackMenu) {
            menus << trackMenu;
            return PdmvGraphic::defaultTaskManager(host, true);
        });
    // Same curve twice, without a well and then with one. The list below keeps that order, so a
    // swapped flag would be seen.
    QVERIFY(create({m_well.gr}));
    QVERIFY(create({m_well.gr}, {}, m_well.well));
    QCOMPARE(menus, QList<bool>({false, true}));
}

void TstPdmvCreateWellDisplay::recreation()
{
    QSharedPointer<PdmvWellDisplay> first = create({m_well.gr, m_well.res});
    QVERIFY(first);
    // A weak pointer watches the session without keeping it alive, so its expiry shows that nobody
    // else holds it.
    const std::weak_ptr<PdmvDisplaySession> firstSession = first->session();
    QSharedPointer<PdmvWellDisplay> second = create({m_well.rhob});
    QVERIFY(second);
    // The host has moved on to the second session, but the first display still holds its own.
    QVERIFY(!firstSession.expired());
    QCOMPARE(m_canvas->graphic(), m_host->graphic());
    // Dropping the replaced display frees its session; the new one keeps working.
    first.reset();
    // Were the host, the canvas or the new display still holding the old session, it would survive
    // this reset.
    QVERIFY(firstSession.expired());
    QCOMPARE(second->numTracks(), 0);
    m_canvas->show();
    m_canvas->repaint();
    QCOMPARE(m_canvas->graphic(), m_host->graphic());
}

void TstPdmvCreateWellDisplay::lentObjectsLiveWithTheDisplay()
{
    QSharedPointer<PdmvWellDisplay> display = create({m_well.gr, m_well.res});
    QVERIFY(display);
    // One source for GR and three for RES, one for each of its dimensions.
    QCOMPARE(m_host->toolkitPool()->size(), 4);
    // The sources the script received, read back from its tables.
    QList<QPointer<PdmvLogDataSrc>> sources;
    {
        LuaEnv *env = m_host->luaEnv();
        // The inner block ends the use of the Lua state before the host and the display are
        // dropped further down.
        LuaStackGuard guard(env);
        lua_State *L = env->state();
        // The twin keeps the options of its latest call in this global, so the sources seen here
        // are those that the script itself received.
        lua_getglobal(L, "LastOptions");
        lua_getfield(L, -1, "tracks");
        // Lua arrays start at 1. Each round pushes the track and its curves, and within it each
        // entry and its source. Popping two after an entry brings the curves back to the top,
        // where the loop condition measures them; popping two after a track brings back the
        // tracks.
        for (int t = 1; t <= 2; ++t) {
            lua_rawgeti(L, -1, t);
            lua_getfield(L, -1, "curves");
            for (int e = 1; e <= int(lua_objlen(L, -1)); ++e) {
                lua_rawgeti(L, -1, e);
                lua_getfield(L, -1, "dataSrc");
                // An object of another type gives null here, and the check after the loop reports
                // it.
                sources << dynamic_cast<PdmvLogDataSrc *>(pdmvToolkit<SgDataSrc>(L, -1, "SgDataSrc"));
                lua_pop(L, 2);
            }
            lua_pop(L, 2);
        }
    }
    QCOMPARE(sources.size(), 4);
    // Without this check, a source that was null from the start would pass for one freed later.
    for (const auto &source : sources)
        QVERIFY(source);
    // The order is GR, then RES 0, 1 and 2, so the fourth source reads the last dimension.
    QCOMPARE(sources.at(3)->dimension(), 2);
    // The host goes first: the display still holds its session.
    m_host.reset();
    for (const auto &source : sources)
        QVERIFY(source);
    display.reset();
    for (const auto &source : sources)
        QVERIFY(!source);
    // With host and display both gone, the canvas must not keep a pointer to their graphic.
    QVERIFY(!m_canvas->graphic());
}

void TstPdmvCreateWellDisplay::realScriptBuildsEveryTrack()
{
    QString message;
    // From here on this test uses the installed script in place of the twin.
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    const QSharedPointer<PdmvWellDisplay> display = create({}, {}, m_well.well, &message);
    QVERIFY2(display, qPrintable(message));
    // A depth track, then GR, NPHI, RES, RHOB, VSH; the text curve has none.
    QCOMPARE(display->numTracks(), 6);
    QCOMPARE(lua_gettop(m_host->luaEnv()->state()), 0);
    LuaEnv *env = m_host->luaEnv();
    LuaStackGuard guard(env);
    // Counting from the depth track at 1, track 4 is the third curve's, RES. The call returns two
    // values, which puts the track at -2.
    QVERIFY(display->displayTable()->callMethodWith("track", {4}, 2, &message));
    lua_State *L = env->state();
    lua_getfield(L, -2, "logs");
    // All three dimensions of RES are drawn as logs of one track, not as three tracks.
    QCOMPARE(int(lua_objlen(L, -1)), 3);
}

void TstPdmvCreateWellDisplay::realScriptBindsEachShownIndexOnce()
{
    // Curves of two runs, two of the first: each run's index gets its one binding.
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    const PdmSharedCurveGroup run1 = m_well.group;
    const auto index1 = m_well.index;
    const PdmSharedCurveGroup run2 = pdmvTstShared(&m_well, new PdmCurveGroup(QStringLiteral("RUN2")));
    run2->setWell(m_well.well);
    m_well.well->addCurveGroup(PdmCurveGroupHandle(run2), m_well.well);
    // A second index with the same depths as the first but an object of its own. Bindings made by
    // depth values instead of by index would merge the two and fail the count below.
    const auto index2 = pdmvTstShared(&m_well, new PdmNumericIndex(QStringLiteral("DEPT"), m_well.dm.get()));
    index2->loadData();
    index2->setUnit(Unit(QStringLiteral("m")));
    index2->setNaValue(true, PdmDefaultNaValue);
    QVector<double> depths(index1->numValues());
    for (int row = 0; row < depths.size(); ++row)
        depths[row] = m_well.depth(row);
    index2->setData(depths);
    index2->setMeasureDatum(PdmIndex::RotaryTableDatum);
    run2->setIndex(index2, run2);
    // The helper adds to the well's current run.
    m_well.group = run2;
    m_well.index = index2;
    const PdmSharedCurve gr2 = pdmvTstAddNumeric(&m_well, QStringLiteral("GR2"), QStringLiteral("gAPI"),
                                                 QStringLiteral("gr"), pdmvTstGr);
    m_well.group = run1;
    m_well.index = index1;

    // Two curves on the first index and one on the second. One binding per curve would give three
    // index styles; the expected two mean that GR and RHOB share theirs.
    const QSharedPointer<PdmvWellDisplay> display = create({m_well.gr, m_well.rhob, gr2}, {}, m_well.well, &message);
    QVERIFY2(display, qPrintable(message));
    PdmvStyleManager *styles = display->styleManager();
    QVERIFY(styles);
    QCOMPARE(styles->indexStyles().size(), 2);
    QVERIFY(styles->indexStyle(index1));
    QVERIFY(styles->indexStyle(index2));
    QCOMPARE(styles->indexWorkUnit().symbol(), QStringLiteral("m"));
}

void TstPdmvCreateWellDisplay::hundredCreationsOnOneHost_data()
{
    QTest::addColumn<bool>("realScript");
    QTest::addColumn<int>("bytesPerCreation");
    // The twin itself leaves one axis per display: 3.4-3.9 KB a creation alone, 4.5-4.9 KB with
    // its core shared with two busy loops (the figure moves with the machine's load, and 4 KB
    // failed a loaded CI run); a display left alive keeps 1.9 MB.
    QTest::newRow("recording twin") << false << 8192;
    // The track scripts' own toolkit objects made with "new" have no owner yet.
    QTest::newRow("real script") << true << 128 * 1024;
}

void TstPdmvCreateWellDisplay::hundredCreationsOnOneHost()
{
    QFETCH(bool, realScript);
    QFETCH(int, bytesPerCreation);
    QString message;
    if (realScript)
        QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    // One dimension for GR, three for RES and one for RHOB make the five sources checked in the
    // loop.
    const QList<PdmSharedCurve> curves{m_well.gr, m_well.res, m_well.rhob};
    QSharedPointer<PdmvWellDisplay> display;
    // The allocator's count is the whole process's: what another thread makes meanwhile (Qt's
    // own, whose timing moves with the machine's load) lands in one window or the other, a
    // creation's leak in both. The smaller of two windows of 40 creations is the creations' own.
    size_t marks[3] = {0, 0, 0};
    for (int i = 1; i <= 100; ++i) {
        // The new display replaces the previous one, which the viewer then drops.
        QSharedPointer<PdmvWellDisplay> next = create(curves, {}, m_well.well, &message);
        QVERIFY2(next, qPrintable(message));
        display = next;
        next.reset();
        // Checked in each round, so the first creation that leaves a value on the stack is the one
        // reported.
        QCOMPARE(lua_gettop(m_host->luaEnv()->state()), 0);
        // The five sources; under the real script also the styles its tracks use.
        QVERIFY(m_host->toolkitPool()->size() >= 5);
        // The first twenty creations fill whatever is allocated once and kept, so measuring starts
        // after them. The marks at 20, 60 and 100 bound two windows of forty creations.
        if (i == 20 || i == 60)
            marks[i == 20 ? 0 : 1] = tstAllocatedBytes();
    }
    marks[2] = tstAllocatedBytes();
    // Converted before subtracting, because the count may fall between two marks and an unsigned
    // difference would then become huge. If the windows grow by 200000 and 120000 bytes, the
    // result is 120000 / 40 = 3000 bytes a creation.
    const double perCreation = qMin(double(marks[1]) - double(marks[0]), double(marks[2]) - double(marks[1])) / 40.0;
    qInfo("%s: %.0f bytes kept per creation after the 20th", realScript ? "real script" : "twin", perCreation);
    QVERIFY2(perCreation < bytesPerCreation, qPrintable(QString::number(perCreation)));
    // One number for each creation: none is skipped and none is used twice.
    QCOMPARE(display->tagId(), 100);
}

PdmvStyleCurveStyle *TstPdmvCreateWellDisplay::curveStyle(const QSharedPointer<PdmvWellDisplay> &display,
                                                          const PdmSharedCurve &curve)
{
    // A failed creation comes in as a null display, so callers can test just the returned style
    // and report the creation's message.
    if (!display || !display->styleManager())
        return nullptr;
    const auto &styles = display->styleManager()->curveStyles();
    for (auto it = styles.constBegin(); it != styles.constEnd(); ++it) {
        // The first part of the key is the curve's id. The first match is enough, since the tests
        // that use this show the curve once.
        if (it.key().first == curve->id().value())
            return it.value();
    }
    return nullptr;
}

// The display lives just for this call, so what it returns comes from the state and the saved
// styles, not from a page still open.
QVariant TstPdmvCreateWellDisplay::reopenedMarkSize(const PdmSharedCurve &curve, const QVariantMap &state, int *level)
{
    QString message;
    const QSharedPointer<PdmvWellDisplay> display = create({curve}, state, PdmSharedWell(), &message);
    PdmvStyleCurveStyle *style = curveStyle(display, curve);
    // The text never equals a number, so the caller's comparison fails and prints the reason. The
    // level is left as it was.
    if (!style)
        return QStringLiteral("no style: ") + message;
    return style->indexedAttributeValue(PdmStyle::StyleMarkSize, level, 0);
}

void TstPdmvCreateWellDisplay::pagesOfOneCurveKeepTheirStyles()
{
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    // Both pages show this one curve, so their styles would collide if they were kept by curve
    // alone.
    const PdmSharedCurve curve = pdmvTstAddStoredNumeric(&m_well, QStringLiteral("ILD"), QStringLiteral("ohm.m"),
                                                         [](double depth) { return 1.0 + depth / 1000.0; });
    QVariantMap first;
    QVariantMap second;
    {
        // The block closes the page before the next one opens, so whatever passes between them has
        // passed through what was saved.
        const QSharedPointer<PdmvWellDisplay> display = create({curve}, {}, PdmSharedWell(), &message);
        PdmvStyleCurveStyle *style = curveStyle(display, curve);
        QVERIFY2(style, qPrintable(message));
        // A choice made on the page, which saveState then stores under this page's tag.
        style->setDisplayValue(PdmStyle::StyleMarkSize, 7, 0);
        display->saveState(first);
    }
    {
        const QSharedPointer<PdmvWellDisplay> display = create({curve}, {}, PdmSharedWell(), &message);
        PdmvStyleCurveStyle *style = curveStyle(display, curve);
        QVERIFY2(style, qPrintable(message));
        // A new page starts from no other page's choices.
        int level = -1;
        style->indexedAttributeValue(PdmStyle::StyleMarkSize, &level, 0);
        QVERIFY(level != PdmStyle::ContextLevel);
        style->setDisplayValue(PdmStyle::StyleMarkSize, 9, 0);
        display->saveState(second);
    }
    // The tags are what keeps the two sets of styles apart, so they have to differ before the
    // values can.
    QVERIFY(first.value(QStringLiteral("tagId")) != second.value(QStringLiteral("tagId")));
    int level = -1;
    // The second page was saved last. Reading 7 for the first shows that it was not overwritten,
    // and the level shows that the value is the page's own and not a default.
    QCOMPARE(reopenedMarkSize(curve, first, &level), QVariant(7));
    QCOMPARE(level, int(PdmStyle::ContextLevel));
    QCOMPARE(reopenedMarkSize(curve, second, &level), QVariant(9));
    QCOMPARE(level, int(PdmStyle::ContextLevel));
}

void TstPdmvCreateWellDisplay::stylesOfUnnumberedDisplaysReachEveryPage()
{
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    const PdmSharedCurve curve = pdmvTstAddStoredNumeric(&m_well, QStringLiteral("ILD"), QStringLiteral("ohm.m"),
                                                         [](double depth) { return 1.0 + depth / 1000.0; });
    // Two pages whose states were saved when every display wrote its styles under one key.
    QVariantMap states[2];
    QString itemKey;
    // By reference, so that each page's state is stored in the array for the steps below.
    for (QVariantMap &state : states) {
        const QSharedPointer<PdmvWellDisplay> display = create({curve}, {}, PdmSharedWell(), &message);
        PdmvStyleCurveStyle *style = curveStyle(display, curve);
        QVERIFY2(style, qPrintable(message));
        // The same key the display uses for its curve, needed to write a style object that a page
        // will recognise.
        itemKey = style->itemKey();
        display->saveState(state);
        // Takes away what saveState has just written under the page's own number, at both levels.
        // What remains is a numbered state without styles of its own, which has to fall back on
        // the shared key.
        curve->removeObjectAttributeGroup(style->contextGroupName(), m_well.dm.get());
        curve->removeObjectAttributeGroup(style->contextDefaultGroupName(), m_well.dm.get());
    }
    // Stands for the styles that unnumbered displays left behind, under number 0. The two
    // attributes are set at different levels, so the test can see that each level is carried over
    // as itself.
    PdmStyleObject<PdmCurve> unnumbered(curve, QStringLiteral("DISPLAY0"), itemKey, m_well.dm.get(), 1, false);
    unnumbered.setIndexedAttributeValue(PdmStyle::StyleMarkSize, 5, PdmStyle::ContextLevel, 0);
    unnumbered.setIndexedAttributeValue(PdmStyle::StyleMarkStyle, 6, PdmStyle::ContextDefaultLevel, 0);
    unnumbered.saveStyle(true);
    int level = -1;
    // Reopening must not use up the shared styles: the second page finds them as the first did.
    for (const QVariantMap &state : states) {
        QCOMPARE(reopenedMarkSize(curve, state, &level), QVariant(5));
        QCOMPARE(level, int(PdmStyle::ContextLevel));
    }
    // A new page is no reopened one: it starts from none of them.
    QVERIFY(reopenedMarkSize(curve, {}, &level) != QVariant(5));
    // The value alone could agree by chance, so the level is checked too.
    QVERIFY(level != PdmStyle::ContextLevel);
    // Once a page saves, what it showed is its own; the other page keeps what it had.
    {
        const QSharedPointer<PdmvWellDisplay> display = create({curve}, states[0], PdmSharedWell(), &message);
        PdmvStyleCurveStyle *style = curveStyle(display, curve);
        QVERIFY2(style, qPrintable(message));
        // The default level comes from the shared styles as well, before this page has saved
        // anything.
        QCOMPARE(style->indexedAttributeValue(PdmStyle::StyleMarkStyle, &level, 0), QVariant(6));
        QCOMPARE(level, int(PdmStyle::ContextDefaultLevel));
        // One attribute is changed and the page saved. The mark size is not touched, which makes
        // it the attribute to watch.
        style->setDisplayValue(PdmStyle::StyleMarkStyle, 2, 0);
        display->saveState(states[0]);
    }
    // The page merely showed this size and never set it, yet after saving it must still be there,
    // at the same level.
    QCOMPARE(reopenedMarkSize(curve, states[0], &level), QVariant(5));
    QCOMPARE(level, int(PdmStyle::ContextLevel));
    // Changing the shared styles now tells copies from references: the page that saved keeps its
    // 5, and the page that never saved still reads the shared key and follows it to 4.
    unnumbered.setIndexedAttributeValue(PdmStyle::StyleMarkSize, 4, PdmStyle::ContextLevel, 0);
    unnumbered.saveStyle(false);
    QCOMPARE(reopenedMarkSize(curve, states[0], &level), QVariant(5));
    QCOMPARE(reopenedMarkSize(curve, states[1], &level), QVariant(4));
}

QTEST_MAIN(TstPdmvCreateWellDisplay)
#include "tst_pdmvCreateWellDisplay.moc"
