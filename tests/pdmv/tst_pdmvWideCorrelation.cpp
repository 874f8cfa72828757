// Correlations of many wells built by the shipped display script: the wells are laid out a
// number of times that grows with the wells, not with their square; 150 wells of ten curves
// build within the display's budget; a script that ends on its budget is refused in its own
// words, or in words about the correlation where the shipped work at that width would not fit,
// and a long build or load ends on its progress box's Cancel, the display shown before staying on
// the canvas either way; and one rebuilt from its saved state asks the toolkit for no more than
// its build did, every track as saved.
#include "pdmvSyntheticWells.h"
#include "testShard.h"
#include "zornaTestUnits.h"

#include "luaEnv.h"
#include "luaHangGuard.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplayBase.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgLuaModule.h"
#include "sgPen.h"

#include <lua.hpp>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

// The wells of one correlation and their project.
struct TstWideWells
{
    explicit TstWideWells(int count, int rows = 400)
    {
        dm = pdmvTstCorrelationWells(count, rows, 0.5, root, &wells, &list, &curves);
    }
    PdmSharedProject root{new PdmProject(PdmId())};
    std::vector<PdmvTstWell> wells;
    QList<PdmSharedWell> list;
    QList<PdmSharedCurve> curves;
    PdmDataManager *dm = nullptr;
};

QSharedPointer<PdmvMultiWellDisplay> tstBuild(PdmvGraphic *host, TstWideWells *w, QString *error,
                                              const QVariantMap &state = {})
{
    QList<PdmSharedWell> shown = w->list;
    return host->createMultiWellDisplay(shown, {}, w->curves, {}, {}, state, QStringLiteral("MultiWellDisplay"),
                                        w->root, w->dm, nullptr, QString(), nullptr, nullptr, error);
}

// The toolkit calls and objects made between two readings.
SgLuaModuleCalls tstSince(const SgLuaModuleCalls &before)
{
    const SgLuaModuleCalls now = sgLuaModuleCalls();
    SgLuaModuleCalls spent;
    spent.calls = now.calls - before.calls;
    spent.made = now.made - before.made;
    spent.partsWalked = now.partsWalked - before.partsWalked;
    return spent;
}

int tstTracks(const QSharedPointer<PdmvMultiWellDisplay> &display)
{
    int tracks = 0;
    for (int w = 0; display && w < display->numWells(); ++w)
        tracks += display->numTracks(w);
    return tracks;
}

// The budget of the run that called noteBudget() last.
std::pair<qint64, qint64> &tstNotedBudget()
{
    static std::pair<qint64, qint64> noted;
    return noted;
}

// Called by the hostile scripts' loops until their budget ends (millions of times a row): the
// two members written in place, without a pair made and assigned each call (unoptimised, calls).
int tstNoteBudget(lua_State *L)
{
    static std::pair<qint64, qint64> &noted = tstNotedBudget();
    if (const LuaEnv *env = LuaEnv::fromState(L)) {
        noted.first = env->instructionLimit();
        noted.second = qint64(env->memoryLimit());
    }
    return 0;
}

// The box shows after a tenth of a second of the run instead of the product's one and a half
// (kept in one row of cancelledFromTheProgressBox): the endless runs wait for it.
void tstShortenBoxWait()
{
    PdmvGraphic::setProgressAfter(100);
}

// The box's Cancel clicked from a queued call.
void tstCancelLater(QProgressDialog *box)
{
    QMetaObject::invokeMethod(
        box,
        [box]() {
            if (auto *button = box->findChild<QPushButton *>())
                QTest::mouseClick(button, Qt::LeftButton);
        },
        Qt::QueuedConnection);
}

// Clicks the Cancel button of each progress box as it shows.
class TstBoxUser : public QObject
{
public:
    int boxes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QProgressDialog *>(watched);
        if (box && event->type() == QEvent::Show) {
            ++boxes;
            tstCancelLater(box);
        }
        return false;
    }
};


// The hostile case the fuzz's script plays (kind 0: none, the shipped script as it is).
struct TstFuzzCase
{
    int kind = 0;
    bool inLoad = false; // in the first load of the data, else in the build
    bool after = false; // after the shipped work, else in its place
    int at = 0; // the iteration an error comes at
};

TstFuzzCase &tstFuzzCase()
{
    static TstFuzzCase current;
    return current;
}

int tstFuzzCaseOf(lua_State *L)
{
    const TstFuzzCase &c = tstFuzzCase();
    lua_pushinteger(L, c.kind);
    lua_pushboolean(L, c.inLoad);
    lua_pushboolean(L, c.after);
    lua_pushinteger(L, c.at);
    return 4;
}

// The hostile bodies, by kind: 1 endless, 2 slow instructions, 3 keeping strings, 4 keeping
// tables, 5 error() at a point, 6 pcall around a table hog, 7 pcall around an endless loop,
// 8 a coroutine keeping tables, 9 an endless coroutine, 10 valid (returns early).
const char tstFuzzScript[] =
    "local function hostile(kind, at)\n"
    "  noteBudget()\n"
    "  if kind == 1 then while true do end\n"
    "  elseif kind == 2 then local s = '' while true do s = string.rep('ab', 500) .. s:sub(1, 8) s = s:upper() end\n"
    "  elseif kind == 3 then local kept = {} local i = 0 while true do i = i + 1 kept[i] = string.rep('z', 1000) .. i end\n"
    "  elseif kind == 4 then local kept = {} for i = 1, 1e9 do kept[i] = {i, i, i, i} end\n"
    "  elseif kind == 5 then local sum = 0 for i = 1, at do sum = sum + i end error('falha do roteiro ' .. at)\n"
    "  elseif kind == 6 then pcall(function() local kept = {} for i = 1, 1e9 do kept[i] = {i, i} end end)\n"
    "  elseif kind == 7 then pcall(function() while true do end end)\n"
    "  elseif kind == 8 then\n"
    "    local co = coroutine.wrap(function() local kept = {} for i = 1, 1e9 do kept[i] = {i, i}\n"
    "      if i % 1000 == 0 then coroutine.yield() end end end)\n"
    "    while true do co() end\n"
    "  elseif kind == 9 then coroutine.wrap(function() while true do end end)()\n"
    "  end\n"
    "end\n"
    "local multi = MultiDisplay\n"
    "function MultiDisplay(...)\n"
    "  local kind, inLoad, after, at = fuzzCase()\n"
    "  if kind == 0 or inLoad then return multi(...) end\n"
    "  if kind == 10 then return multi(...) end\n"
    "  if after then local made = multi(...) hostile(kind, at) return made end\n"
    "  hostile(kind, at)\n"
    "  return multi(...)\n"
    "end\n"
    "local load = MultiWellDisplay.loadData\n"
    "function MultiWellDisplay:loadData()\n"
    "  local kind, inLoad, after, at = fuzzCase()\n"
    "  if kind == 0 or not inLoad then return load(self) end\n"
    "  if kind == 10 then return end\n"
    "  if after then load(self) end\n"
    "  hostile(kind, at)\n"
    "  if not after then load(self) end\n"
    "end\n";
} // namespace

class TstPdmvWideCorrelation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void wellsLaidOutLinearly();
    void partRecordsWalkedLinearly();
    void wideCorrelationBuilds();
    void refusedInWordsOfTheDisplay_data();
    void refusedInWordsOfTheDisplay();
    void cancelledFromTheProgressBox_data();
    void cancelledFromTheProgressBox();
    void queuedCallDuringTheRun();
    void queuedCallsUnderTheBox_data();
    void queuedCallsUnderTheBox();
    void hostileCorrelationsFuzzed();
    void dataLoadedWithinDisplayBudget();
    void laterLoadFailureKeepsTheDisplay();
    void rebuildAsksNoMoreThanBuild();
    void rebuiltAsSaved_data();
    void rebuiltAsSaved();

private:
    // The shipped configuration copied, with lines added at the end of the display script.
    QString copiedConfig(const QString &name, const QByteArray &added);
    // The shipped configuration whose correlation of three wells never ends, set up; running
    // gets each state made.
    bool endlessAtThreeWells(const QString &name, std::atomic<LuaEnv *> *running);
    QTemporaryDir m_dir;
};

void TstPdmvWideCorrelation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
}

void TstPdmvWideCorrelation::cleanup()
{
    PdmvGraphic::setScriptStateHook({});
    PdmvGraphic::setBudgetCeiling(0, 0);
    PdmvGraphic::setProgressAfter(0);
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

bool TstPdmvWideCorrelation::endlessAtThreeWells(const QString &name, std::atomic<LuaEnv *> *running)
{
    const QString folder = copiedConfig(name, "local multi = MultiDisplay\n"
                                              "function MultiDisplay(n, ...)\n"
                                              "  if n == 3 then while true do end end\n"
                                              "  return multi(n, ...)\n"
                                              "end");
    QString message;
    if (folder.isEmpty() || !PdmvInit(folder, &message)) {
        qWarning("%s", qPrintable(message));
        return false;
    }
    PdmvGraphic::setScriptStateHook([running](LuaEnv *env) {
        env->setInstructionLimit(0);
        *running = env;
    });
    return true;
}

QString TstPdmvWideCorrelation::copiedConfig(const QString &name, const QByteArray &added)
{
    const QString folder = m_dir.filePath(name);
    const QDir source(QStringLiteral(ZORNA_CONFIG_DIR));
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = folder + QLatin1Char('/') + source.relativeFilePath(from);
        if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to))
            return QString();
    }
    QFile script(folder + QStringLiteral("/displayFunctions.lua"));
    if (!script.open(QIODevice::Append))
        return QString();
    script.write("\n" + added + "\n");
    return folder;
}

// Every track added used to lay out all the wells made before it: the wells placed grew as the
// square of the wells.
void TstPdmvWideCorrelation::wellsLaidOutLinearly()
{
    const QString folder = copiedConfig(QStringLiteral("counted"),
                                        "local place = WellDisplay.placeFrom\n"
                                        "function WellDisplay:placeFrom(x)\n"
                                        "  WellsPlaced = (WellsPlaced or 0) + 1\n"
                                        "  return place(self, x)\n"
                                        "end");
    QVERIFY(!folder.isEmpty());
    QString message;
    QVERIFY2(PdmvInit(folder, &message), qPrintable(message));
    QList<int> placed;
    for (const int count : {10, 20}) {
        TstWideWells wells(count, 50);
        PdmvCanvas canvas;
        PdmvGraphic host(&canvas);
        QString error;
        const QSharedPointer<PdmvMultiWellDisplay> display = tstBuild(&host, &wells, &error);
        QVERIFY2(display && display->numWells() == count, qPrintable(error));
        placed << host.luaEnv()->getGlobal("WellsPlaced").toInt();
    }
    qInfo("wells placed: %d for 10 wells, %d for 20", placed.at(0), placed.at(1));
    QVERIFY(placed.at(0) >= 10);
    QVERIFY2(placed.at(1) <= 2 * placed.at(0) + 2, qPrintable(QStringLiteral("%1 then %2").arg(placed.at(0)).arg(placed.at(1))));
}

// Each object the display made walked every part record of the state (axes, styles and fonts
// of every track made before) to forget one left at its address: the walk grew as the square of
// the wells.
void TstPdmvWideCorrelation::partRecordsWalkedLinearly()
{
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    QList<unsigned long long> walked;
    for (const int count : {10, 20}) {
        TstWideWells wells(count, 50);
        PdmvCanvas canvas;
        PdmvGraphic host(&canvas);
        QString error;
        // As the viewer asks: the wells only, so that each gets its marker track too.
        QList<PdmSharedWell> shown = wells.list;
        const SgLuaModuleCalls before = sgLuaModuleCalls();
        const QSharedPointer<PdmvMultiWellDisplay> display =
            host.createMultiWellDisplay(shown, {}, {}, {}, {}, {}, QStringLiteral("MultiWellDisplay"), wells.root,
                                        wells.dm, nullptr, QString(), nullptr, nullptr, &error);
        walked << tstSince(before).partsWalked;
        QVERIFY2(display && display->numWells() == count, qPrintable(error));
    }
    qInfo("part records walked: %llu for 10 wells, %llu for 20", walked.at(0), walked.at(1));
    QVERIFY2(walked.at(1) <= 2 * walked.at(0) + 64,
             qPrintable(QStringLiteral("%1 then %2").arg(walked.at(0)).arg(walked.at(1))));
}

// Refused on the time limit of a script run before the display's budget grew with its tracks.
void TstPdmvWideCorrelation::wideCorrelationBuilds()
{
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    TstWideWells wells(150);
    PdmvCanvas canvas;
    canvas.resize(1200, 800);
    PdmvGraphic host(&canvas);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = tstBuild(&host, &wells, &error);
    QVERIFY2(display, qPrintable(error));
    QCOMPARE(display->numWells(), 150);
    // A depth track and one log track per curve in every well.
    QCOMPARE(tstTracks(display), 150 * 11);
    // The last well is laid out after all the others.
    QVERIFY(host.graphic()->areas().size() > size_t(150 * 11));
}

// A build or its first load of the data that ends on its budget (a script that never ends, or
// keeps what it makes) is the script's failure, told as a single-well display tells it (its
// limit): the words about the correlation's width only where the shipped script's work at that
// width would not fit the budget's ceiling; an error the first load raises is told in its own
// words, as a build's is. Either way the display shown before stays.
void TstPdmvWideCorrelation::refusedInWordsOfTheDisplay_data()
{
    QTest::addColumn<QByteArray>("hostile");
    // The budget's ceiling for the row (0: the default's).
    QTest::addColumn<qint64>("ceilingInstructions");
    QTest::addColumn<qint64>("ceilingMemory");
    QTest::addColumn<QString>("expected");
    // The budget the run had (instructions, memory): the state's 5,000,000 and 32 MB, and for each
    // of the 102 halves of a track asked 100,000 instructions and a quarter of a megabyte, up to
    // the ceiling.
    QTest::addColumn<qint64>("budgetInstructions");
    QTest::addColumn<qint64>("budgetMemory");
    const QByteArray endlessBuild = "local multi = MultiDisplay\n"
                                    "function MultiDisplay(n, ...)\n"
                                    "  if n == 3 then while true do noteBudget() end end\n"
                                    "  return multi(n, ...)\n"
                                    "end";
    const QByteArray endlessLoad = "local load = MultiWellDisplay.loadData\n"
                                   "function MultiWellDisplay:loadData()\n"
                                   "  if #self.wells == 3 then while true do noteBudget() end end\n"
                                   "  return load(self)\n"
                                   "end";
    const QByteArray failingLoad = "local load = MultiWellDisplay.loadData\n"
                                   "function MultiWellDisplay:loadData()\n"
                                   "  if #self.wells == 3 then noteBudget() load(self) error('carga falhou', 0) end\n"
                                   "  return load(self)\n"
                                   "end";
    const QByteArray hog = "local multi = MultiDisplay\n"
                           "function MultiDisplay(n, ...)\n"
                           "  if n == 3 then local kept = {} for i = 1, 1e9 do kept[i] = {i, i, i, i} noteBudget() end end\n"
                           "  return multi(n, ...)\n"
                           "end";
    // Its count or its time, whichever the machine's pace reaches first.
    const QString instructions = QStringLiteral("Script interrompido: limite de ");
    // The state's 32 MB and a quarter of a megabyte for each of the 102 halves of a track asked.
    const QString memory = QStringLiteral("Script interrompido: limite de memória de 57 MB excedido.");
    const QString wide = QStringLiteral("A correlação de 3 poços excede o tempo e a memória que uma exibição pode usar: "
                                        "escolha menos poços ou menos curvas.");
    const qint64 asked = 15200000, askedMemory = qint64(32) * 1024 * 1024 + 102 * 262144;
    QTest::newRow("endless build") << endlessBuild << qint64(0) << qint64(0) << instructions << asked << askedMemory;
    QTest::newRow("endless first load of the data")
        << endlessLoad << qint64(0) << qint64(0) << instructions << asked << askedMemory;
    // The script's own error, in its words, as a build's error is told.
    QTest::newRow("first load of the data failing")
        << failingLoad << qint64(0) << qint64(0) << QStringLiteral("carga falhou") << asked << askedMemory;
    QTest::newRow("build keeping what it makes") << hog << qint64(0) << qint64(0) << memory << asked << askedMemory;
    QTest::newRow("endless build, the width's budget past the ceiling")
        << endlessBuild << qint64(6000000) << qint64(0) << wide << qint64(6000000) << askedMemory;
    QTest::newRow("build keeping what it makes, the width's memory past the ceiling")
        << hog << qint64(0) << qint64(40) * 1024 * 1024 << wide << asked << qint64(40) * 1024 * 1024;
}

void TstPdmvWideCorrelation::refusedInWordsOfTheDisplay()
{
    QFETCH(QByteArray, hostile);
    QFETCH(qint64, ceilingInstructions);
    QFETCH(qint64, ceilingMemory);
    QFETCH(QString, expected);
    QFETCH(qint64, budgetInstructions);
    QFETCH(qint64, budgetMemory);
    const QString folder = copiedConfig(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').remove(','), hostile);
    QVERIFY(!folder.isEmpty());
    QString message;
    QVERIFY2(PdmvInit(folder, &message), qPrintable(message));
    // A small budget, so that the hostile runs end soon; noteBudget() tells the test the one a
    // run has.
    tstNotedBudget() = {0, 0};
    PdmvGraphic::setScriptStateHook([](LuaEnv *env) {
        env->setInstructionLimit(5000000);
        env->setMemoryLimit(size_t(32) * 1024 * 1024);
        env->setGlobalFunction("noteBudget", &tstNoteBudget);
    });
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    TstWideWells two(2, 50);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> shown = tstBuild(&host, &two, &error);
    QVERIFY2(shown, qPrintable(error));
    SgGraphic *graphic = host.graphic();
    TstWideWells three(3, 50);
    PdmvGraphic::setBudgetCeiling(ceilingInstructions, size_t(ceilingMemory));
    const QSharedPointer<PdmvMultiWellDisplay> refused = tstBuild(&host, &three, &error);
    PdmvGraphic::setBudgetCeiling(0, 0);
    QVERIFY(!refused);
    QVERIFY(!host.creationCancelled());
    QVERIFY2(error.startsWith(expected), qPrintable(error));
    QCOMPARE(tstNotedBudget().first, budgetInstructions);
    QCOMPARE(tstNotedBudget().second, budgetMemory);
    // The display shown before is still the canvas's, and works.
    QCOMPARE(host.graphic(), graphic);
    QCOMPARE(shown->numWells(), 2);
    QCOMPARE(tstTracks(shown), 2 * 11);
}

// A build or first load that runs long shows a box whose "Cancelar" ends it at once: the
// correlation is not made, nothing is told as an error, and the display shown before stays.
void TstPdmvWideCorrelation::cancelledFromTheProgressBox_data()
{
    QTest::addColumn<QByteArray>("endless");
    // The box after the product's wait, else after the tests' shorter one.
    QTest::addColumn<bool>("productWait");
    QTest::newRow("build") << QByteArray("local multi = MultiDisplay\n"
                                         "function MultiDisplay(n, ...)\n"
                                         "  if n == 3 then while true do end end\n"
                                         "  return multi(n, ...)\n"
                                         "end")
                           << true;
    QTest::newRow("first load of the data") << QByteArray("local load = MultiWellDisplay.loadData\n"
                                                          "function MultiWellDisplay:loadData()\n"
                                                          "  if #self.wells == 3 then while true do end end\n"
                                                          "  return load(self)\n"
                                                          "end")
                                            << false;
}

void TstPdmvWideCorrelation::cancelledFromTheProgressBox()
{
    QFETCH(QByteArray, endless);
    QFETCH(bool, productWait);
    if (!productWait)
        tstShortenBoxWait();
    const QString folder = copiedConfig(QStringLiteral("cancel_") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'), endless);
    QVERIFY(!folder.isEmpty());
    QString message;
    QVERIFY2(PdmvInit(folder, &message), qPrintable(message));
    // No limit: only the box's Cancel (or the hang guard) ends the endless run.
    std::atomic<LuaEnv *> running{nullptr};
    PdmvGraphic::setScriptStateHook([&running](LuaEnv *env) {
        env->setInstructionLimit(0);
        running = env;
    });
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    TstWideWells two(2, 50);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> shown = tstBuild(&host, &two, &error);
    QVERIFY2(shown, qPrintable(error));
    SgGraphic *graphic = host.graphic();
    TstWideWells three(3, 50);
    // The user, once the box is up: its Cancel button clicked (while the box is up it alone
    // gets the events).
    TstBoxUser user;
    qApp->installEventFilter(&user);
    QSharedPointer<PdmvMultiWellDisplay> cancelled;
    {
        const LuaHangGuard guard([&running] {
            if (LuaEnv *env = running.load())
                env->requestStop();
        });
        cancelled = tstBuild(&host, &three, &error);
        QVERIFY(!guard.fired());
    }
    qApp->removeEventFilter(&user);
    QVERIFY(user.boxes > 0);
    QVERIFY(!cancelled);
    QVERIFY(host.creationCancelled());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The box went with the run.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QProgressDialog *>(top) || !top->isVisible());
    QCOMPARE(host.graphic(), graphic);
    QCOMPARE(shown->numWells(), 2);
    QCOMPARE(tstTracks(shown), 2 * 11);
    // The page works as before: the next correlation builds.
    const QSharedPointer<PdmvMultiWellDisplay> again = tstBuild(&host, &two, &error);
    QVERIFY2(again, qPrintable(error));
}

// While the box is up the application's queued calls are delivered (Qt cannot hold them back):
// one that asks the same page for another display while the script runs is refused, the run
// goes on to its Cancel, and the display shown before stays.
void TstPdmvWideCorrelation::queuedCallDuringTheRun()
{
    std::atomic<LuaEnv *> running{nullptr};
    QVERIFY(endlessAtThreeWells(QStringLiteral("queued"), &running));
    tstShortenBoxWait();
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    TstWideWells two(2, 50);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> shown = tstBuild(&host, &two, &error);
    QVERIFY2(shown, qPrintable(error));
    SgGraphic *graphic = host.graphic();
    TstWideWells three(3, 50);
    bool building = false;
    bool ranDuringRun = false;
    QSharedPointer<PdmvMultiWellDisplay> nested;
    QString nestedError;
    QObject probe;
    QMetaObject::invokeMethod(
        &probe,
        [&]() {
            ranDuringRun = building;
            nested = tstBuild(&host, &two, &nestedError);
        },
        Qt::QueuedConnection);
    TstBoxUser user;
    qApp->installEventFilter(&user);
    QSharedPointer<PdmvMultiWellDisplay> cancelled;
    {
        const LuaHangGuard guard([&running] {
            if (LuaEnv *env = running.load())
                env->requestStop();
        });
        building = true;
        cancelled = tstBuild(&host, &three, &error);
        building = false;
        QVERIFY(!guard.fired());
    }
    qApp->removeEventFilter(&user);
    QCoreApplication::processEvents();
    QVERIFY(user.boxes > 0);
    QVERIFY(ranDuringRun);
    QVERIFY(!nested);
    QCOMPARE(nestedError, PdmvGraphic::tr("Uma exibição já está sendo montada nesta página: aguarde o fim ou cancele."));
    QVERIFY(!cancelled);
    QVERIFY(host.creationCancelled());
    QCOMPARE(host.graphic(), graphic);
    QCOMPARE(shown->numWells(), 2);
    QCOMPARE(tstTracks(shown), 2 * 11);
    const QSharedPointer<PdmvMultiWellDisplay> again = tstBuild(&host, &two, &error);
    QVERIFY2(again, qPrintable(error));
}

// A page of the application: its canvas and the display host that draws on it.
class TstPage : public QObject
{
public:
    PdmvCanvas canvas;
    PdmvGraphic host{&canvas};
};

// What other queued calls ask while the box is up: a box one of them opens gets its input and
// its paint, and the run goes on once it is answered; a page deleted later waits for the run's
// end, then goes. The progress box's Cancel then ends the run.
void TstPdmvWideCorrelation::queuedCallsUnderTheBox_data()
{
    QTest::addColumn<bool>("deletePage");
    QTest::newRow("a message box answered") << false;
    QTest::newRow("the page deleted later") << true;
}

void TstPdmvWideCorrelation::queuedCallsUnderTheBox()
{
    QFETCH(bool, deletePage);
    std::atomic<LuaEnv *> running{nullptr};
    QVERIFY(endlessAtThreeWells(QStringLiteral("queuedcalls%1").arg(int(deletePage)), &running));
    tstShortenBoxWait();
    QPointer<TstPage> page = new TstPage;
    const auto dropPage = qScopeGuard([&page]() { delete page; });
    TstWideWells three(3, 50);
    std::atomic<QMessageBox *> asking{nullptr};
    bool building = false;
    int answer = -1;
    int paints = 0;
    bool pageDuringRun = false;
    // The progress box's show posts the queued call; the call, once done, the Cancel.
    class Caller : public QObject
    {
    public:
        std::function<void(QProgressDialog *)> shown;
        QMessageBox *counted = nullptr;
        int *paints = nullptr;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (auto *box = qobject_cast<QProgressDialog *>(watched); box && event->type() == QEvent::Show)
                shown(box);
            // Answered once drawn.
            if (counted && event->type() == QEvent::Paint && watched == counted && (*paints)++ == 0) {
                QMessageBox *question = counted;
                QMetaObject::invokeMethod(
                    question, [question]() { QTest::keyClick(question, Qt::Key_Return); }, Qt::QueuedConnection);
            }
            return false;
        }
    } caller;
    caller.paints = &paints;
    caller.shown = [&](QProgressDialog *box) {
        QMetaObject::invokeMethod(
            box,
            [&, box]() {
                if (deletePage) {
                    page->deleteLater();
                    QMetaObject::invokeMethod(
                        box,
                        [&, box]() {
                            pageDuringRun = building && page;
                            tstCancelLater(box);
                        },
                        Qt::QueuedConnection);
                    return;
                }
                QMessageBox question(QMessageBox::Warning, QStringLiteral("Zorna"), QStringLiteral("?"),
                                     QMessageBox::Ok | QMessageBox::Cancel);
                question.setDefaultButton(QMessageBox::Ok);
                caller.counted = &question;
                asking = &question;
                answer = question.exec();
                asking = nullptr;
                caller.counted = nullptr;
                tstCancelLater(box);
            },
            Qt::QueuedConnection);
    };
    qApp->installEventFilter(&caller);
    QString error;
    QSharedPointer<PdmvMultiWellDisplay> cancelled;
    {
        const LuaHangGuard guard([&running, &asking] {
            if (QMessageBox *question = asking.load())
                QMetaObject::invokeMethod(question, [question]() { question->hide(); }, Qt::QueuedConnection);
            if (LuaEnv *env = running.load())
                env->requestStop();
        });
        building = true;
        cancelled = tstBuild(&page->host, &three, &error);
        building = false;
        QVERIFY(!guard.fired());
    }
    qApp->removeEventFilter(&caller);
    QVERIFY(!cancelled);
    QVERIFY(page);
    QVERIFY(page->host.creationCancelled());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (deletePage) {
        QVERIFY(pageDuringRun);
        // Deleted once the run is over.
        QTRY_VERIFY(!page);
        return;
    }
    QCOMPARE(answer, int(QMessageBox::Ok));
    QVERIFY(paints > 0);
    // The page works as before.
    TstWideWells two(2, 50);
    const QSharedPointer<PdmvMultiWellDisplay> again = tstBuild(&page->host, &two, &error);
    QVERIFY2(again, qPrintable(error));
}

// Seeded correlations of 2 to 60 wells whose build or first load is hostile (endless, slow, keeping
// what it makes, failing, hiding its end in a pcall or a coroutine), under a lowered ceiling so
// that each case ends soon: every call returns, tells the script's failure in its own words (the
// width's only where the shipped work would not fit), the display shown before stays and the next
// correlation builds. The CI run takes seeds 1-6, shared out between the test's entries;
// ZORNA_CORRELATION_FUZZ_SEEDS="first-last" runs others (the long run, by hand), and
// ZORNA_CORRELATION_FUZZ_VERBOSE=1 tells each case's outcome.
void TstPdmvWideCorrelation::hostileCorrelationsFuzzed()
{
    qint64 first = 1, last = 6;
    const QByteArray range = qgetenv("ZORNA_CORRELATION_FUZZ_SEEDS");
    if (!range.isEmpty()) {
        const QList<QByteArray> parts = range.split('-');
        QVERIFY2(parts.size() == 2, "ZORNA_CORRELATION_FUZZ_SEEDS: expected first-last");
        first = parts.at(0).toLongLong();
        last = parts.at(1).toLongLong();
    }
    const QString folder = copiedConfig(QStringLiteral("fuzz"), tstFuzzScript);
    QVERIFY(!folder.isEmpty());
    QString message;
    QVERIFY2(PdmvInit(folder, &message), qPrintable(message));
    const qint64 stateInstructions = 2000000;
    const size_t stateMemory = size_t(32) * 1024 * 1024;
    // The shipped work fits these up to about 32 wells.
    const qint64 ceilingInstructions = 24000000;
    const size_t ceilingMemory = size_t(170) * 1024 * 1024;
    std::atomic<LuaEnv *> running{nullptr};
    PdmvGraphic::setScriptStateHook([&](LuaEnv *env) {
        env->setInstructionLimit(stateInstructions);
        env->setMemoryLimit(stateMemory);
        env->setGlobalFunction("noteBudget", &tstNoteBudget);
        env->setGlobalFunction("fuzzCase", &tstFuzzCaseOf);
        running = env;
    });
    PdmvGraphic::setBudgetCeiling(ceilingInstructions, ceilingMemory);
    const ZornaTestShard shard = zornaTestShard();
    const QString script = QStringLiteral("Script interrompido: ");
    const bool verbose = qEnvironmentVariableIntValue("ZORNA_CORRELATION_FUZZ_VERBOSE") > 0;
    int cases = 0;
    QStringList failures;
    for (qint64 seed = first; seed <= last; ++seed) {
        if (!shard.takes(seed))
            continue;
        std::mt19937 rng{quint32(seed)};
        TstFuzzCase c;
        c.kind = 1 + int(rng() % 10);
        c.inLoad = rng() % 2;
        c.after = rng() % 3 == 0;
        c.at = int(rng() % 5000);
        const int width = 2 + int(rng() % 59);
        const int rows = 20 + int(rng() % 40);
        // The wells' curves ask 34 shares each.
        const PdmvGraphic::Budget budget = PdmvGraphic::correlationBudget(stateInstructions, stateMemory, 34 * width);
        const QString what = QStringLiteral("seed %1: kind %2 in the %3%4, %5 wells")
                                 .arg(seed)
                                 .arg(c.kind)
                                 .arg(c.inLoad ? QStringLiteral("load") : QStringLiteral("build"))
                                 .arg(c.after ? QStringLiteral(" after the shipped work") : QString())
                                 .arg(width);
        ++cases;
        tstFuzzCase() = TstFuzzCase();
        PdmvCanvas canvas;
        PdmvGraphic host(&canvas);
        TstWideWells two(2, 20);
        QString error;
        const QSharedPointer<PdmvMultiWellDisplay> shown = tstBuild(&host, &two, &error);
        QVERIFY2(shown, qPrintable(what + QStringLiteral(": ") + error));
        SgGraphic *graphic = host.graphic();
        TstWideWells wide(width, rows);
        tstFuzzCase() = c;
        tstNotedBudget() = {0, 0};
        QSharedPointer<PdmvMultiWellDisplay> made;
        bool fired = false;
        {
            const LuaHangGuard guard([&running] {
                if (LuaEnv *env = running.load())
                    env->requestStop();
            });
            made = tstBuild(&host, &wide, &error);
            fired = guard.fired();
        }
        tstFuzzCase() = TstFuzzCase();
        const QString told = error;
        const QString wideWords = QStringLiteral("A correlação de %1 poços excede ").arg(width);
        const bool toldWide = !made && error.startsWith(wideWords);
        QString wrong;
        if (fired)
            wrong = QStringLiteral("hung");
        else if (host.creationCancelled())
            wrong = QStringLiteral("cancelled");
        else if (c.kind == 10 && !made && !(toldWide && !budget.widthFits))
            wrong = QStringLiteral("refused: ") + error;
        else if (c.kind != 10 && made)
            wrong = QStringLiteral("built");
        else if (c.kind == 5 && !made && !error.contains(QStringLiteral("falha do roteiro"))
                 && !(toldWide && !budget.widthFits))
            wrong = QStringLiteral("told: ") + error;
        else if (c.kind != 5 && c.kind != 10 && !made && (budget.widthFits ? !error.startsWith(script) : !toldWide))
            wrong = QStringLiteral("told: ") + error;
        else if (tstNotedBudget().first != 0 && tstNotedBudget().first != budget.instructions)
            wrong = QStringLiteral("budget %1, expected %2").arg(tstNotedBudget().first).arg(budget.instructions);
        else if (!made && (host.graphic() != graphic || shown->numWells() != 2 || tstTracks(shown) != 2 * 11))
            wrong = QStringLiteral("the display shown before was lost");
        if (wrong.isEmpty()) {
            const QSharedPointer<PdmvMultiWellDisplay> next = tstBuild(&host, &two, &error);
            if (!next || next->numWells() != 2)
                wrong = QStringLiteral("the next correlation refused: ") + error;
        }
        if (verbose)
            qInfo("%s", qPrintable(what + QStringLiteral(": ") + (made ? QStringLiteral("built") : told)));
        if (!wrong.isEmpty())
            failures << what + QStringLiteral(": ") + wrong;
    }
    qInfo("%s", qPrintable(QStringLiteral("seeds %1-%2%3: %4 cases, %5 failures")
                               .arg(first)
                               .arg(last)
                               .arg(shard.describe())
                               .arg(cases)
                               .arg(failures.size())));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

namespace {
QStringList &tstLogged()
{
    static QStringList logged;
    return logged;
}

void tstKeepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    tstLogged() << text;
}
} // namespace

// The correlation's first load of its tracks' data, a run of the display script after its
// build, ran under the plain limit of a script: cut on a wide correlation, its later wells were
// left unloaded and the log told of a script interrupted. With a small plain budget the build and
// the load both fit the display's, and the load gets to its end over every well.
void TstPdmvWideCorrelation::dataLoadedWithinDisplayBudget()
{
    const QString folder = copiedConfig(QStringLiteral("loaded"),
                                        "local load = MultiWellDisplay.loadData\n"
                                        "function MultiWellDisplay:loadData()\n"
                                        "  load(self)\n"
                                        "  WellsLoaded = #self.wells\n"
                                        "end");
    QVERIFY(!folder.isEmpty());
    QString message;
    QVERIFY2(PdmvInit(folder, &message), qPrintable(message));
    PdmvGraphic::setScriptStateHook([](LuaEnv *env) { env->setInstructionLimit(3000); });
    TstWideWells wells(40, 50);
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString error;
    tstLogged().clear();
    const QtMessageHandler previous = qInstallMessageHandler(tstKeepMessage);
    const QSharedPointer<PdmvMultiWellDisplay> display = tstBuild(&host, &wells, &error);
    qInstallMessageHandler(previous);
    QVERIFY2(display, qPrintable(error));
    QCOMPARE(tstTracks(display), 40 * 11);
    QVERIFY2(!tstLogged().join(QLatin1Char('\n')).contains(QStringLiteral("Script interrompido")),
             qPrintable(tstLogged().join(QLatin1Char('\n'))));
    QCOMPARE(host.luaEnv()->getGlobal("WellsLoaded").toInt(), 40);
}

// A load after the correlation is shown (a refresh) that raises an error is logged, as a
// single-well display's reload is: the correlation stays shown with its tracks.
void TstPdmvWideCorrelation::laterLoadFailureKeepsTheDisplay()
{
    const QString folder = copiedConfig(QStringLiteral("laterLoad"),
                                        "local load = MultiWellDisplay.loadData\n"
                                        "function MultiWellDisplay:loadData()\n"
                                        "  Loads = (Loads or 0) + 1\n"
                                        "  load(self)\n"
                                        "  if Loads > 1 then error('recarga falhou', 0) end\n"
                                        "end");
    QVERIFY(!folder.isEmpty());
    QString message;
    QVERIFY2(PdmvInit(folder, &message), qPrintable(message));
    TstWideWells wells(3, 50);
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display = tstBuild(&host, &wells, &error);
    QVERIFY2(display, qPrintable(error));
    SgGraphic *graphic = host.graphic();
    tstLogged().clear();
    const QtMessageHandler previous = qInstallMessageHandler(tstKeepMessage);
    display->base()->loadData();
    qInstallMessageHandler(previous);
    QCOMPARE(host.luaEnv()->getGlobal("Loads").toInt(), 2);
    QVERIFY2(tstLogged().join(QLatin1Char('\n')).contains(QStringLiteral("recarga falhou")),
             qPrintable(tstLogged().join(QLatin1Char('\n'))));
    QCOMPARE(host.graphic(), graphic);
    QCOMPARE(display->numWells(), 3);
    QCOMPARE(tstTracks(display), 3 * 11);
}

// Rebuilt from its state the correlation used to apply every saved setting of every track again,
// making new styles for what each new track already had: about one and a half times the calls
// and objects of its build.
void TstPdmvWideCorrelation::rebuildAsksNoMoreThanBuild()
{
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    TstWideWells wells(6, 50);
    QVariantMap state;
    SgLuaModuleCalls built, rebuilt;
    {
        PdmvCanvas canvas;
        PdmvGraphic host(&canvas);
        QString error;
        const SgLuaModuleCalls before = sgLuaModuleCalls();
        const QSharedPointer<PdmvMultiWellDisplay> display = tstBuild(&host, &wells, &error);
        built = tstSince(before);
        QVERIFY2(display, qPrintable(error));
        display->saveState(state, {}, -1);
    }
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    QString error;
    const SgLuaModuleCalls before = sgLuaModuleCalls();
    const QSharedPointer<PdmvMultiWellDisplay> display = tstBuild(&host, &wells, &error, state);
    rebuilt = tstSince(before);
    QVERIFY2(display, qPrintable(error));
    QCOMPARE(tstTracks(display), 6 * 11);
    qInfo("toolkit calls: %llu built, %llu rebuilt; objects made: %llu built, %llu rebuilt", built.calls,
          rebuilt.calls, built.made, rebuilt.made);
    QVERIFY2(rebuilt.calls <= built.calls,
             qPrintable(QStringLiteral("%1 calls rebuilt, %2 built").arg(rebuilt.calls).arg(built.calls)));
    QVERIFY2(rebuilt.made <= built.made,
             qPrintable(QStringLiteral("%1 objects rebuilt, %2 built").arg(rebuilt.made).arg(built.made)));
}

void TstPdmvWideCorrelation::rebuiltAsSaved_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("as built") << false;
    QTest::newRow("settings changed on some tracks") << true;
}

// Rebuilt from its state, the correlation saves that state again, key for key (every track's
// settings as they were saved), and draws as the saved one did: the settings a new track
// already has are left as they are, the others applied.
void TstPdmvWideCorrelation::rebuiltAsSaved()
{
    QFETCH(bool, changed);
    QString message;
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    TstWideWells wells(4, 50);
    const QSize size(1400, 700);
    PdmvCanvas builtCanvas;
    builtCanvas.resize(size);
    PdmvGraphic builtHost(&builtCanvas);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> built = tstBuild(&builtHost, &wells, &error);
    QVERIFY2(built, qPrintable(error));
    if (changed) {
        const QList<PdmvMultiWellDisplay::SharedTrack> logs = built->trackListByType(1, PdmvTrack::LogType);
        QVERIFY(logs.size() >= 3);
        SgColor header(200, 220, 255), background(250, 250, 200);
        logs.at(0)->setHeaderColor(&header);
        logs.at(1)->setBackgroundColor(&background);
        SgFont font("Arial", 11, SgColor(0, 0, 200), TS_BOLD, CENTER);
        logs.at(2)->setHeaderTitleFont(&font, false);
        auto *log = qobject_cast<PdmvLogTrack *>(logs.at(0).data());
        QVERIFY(log);
        SgPen pen(SgColor(200, 0, 0), LS_DASHED, 2, PIXELS);
        log->setGridMajorLineStyle(true, &pen, false);
        log->setGridVisible(false, false);
        const QList<PdmvMultiWellDisplay::SharedTrack> depths = built->trackListByType(3, PdmvTrack::DepthType);
        QVERIFY(!depths.isEmpty());
        depths.first()->setBackgroundColor(&header);
    }
    QVariantMap saved;
    built->saveState(saved, {}, -1);

    PdmvCanvas canvas;
    canvas.resize(size);
    PdmvGraphic host(&canvas);
    const QSharedPointer<PdmvMultiWellDisplay> rebuilt = tstBuild(&host, &wells, &error, saved);
    QVERIFY2(rebuilt, qPrintable(error));
    rebuilt->readState(saved);
    rebuilt->restoreViewState(saved);
    QVariantMap again;
    rebuilt->saveState(again, {}, -1);
    QStringList differences;
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        if (!again.contains(it.key()) || again.value(it.key()) != it.value())
            differences << it.key();
    }
    for (auto it = again.cbegin(); it != again.cend(); ++it) {
        if (!saved.contains(it.key()))
            differences << it.key();
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char(' '))));

    QImage first(size, QImage::Format_ARGB32_Premultiplied), second(size, QImage::Format_ARGB32_Premultiplied);
    builtHost.refresh(true);
    builtCanvas.render(&first);
    host.refresh(true);
    canvas.render(&second);
    QVERIFY(first == second);
}

QTEST_MAIN(TstPdmvWideCorrelation)
#include "tst_pdmvWideCorrelation.moc"
