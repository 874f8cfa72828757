// The axis controllers that the histogram's and the box plot's script makes for the chart: the
// display built over them deletes each exactly once, whatever order the display and its host
// close in, when the build is refused, and when the script made them for Lua to collect.
#include "pdmvTestDisplay.h"

#include "luaEnv.h"
#include "luaRef.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvToolkitLua.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <lua.hpp>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <new>

// The frees of the watched addresses (operator new and delete of the whole program). An address
// handed out again after its free is no longer counted, so a count of 2 is a second free.
namespace {
struct PdmvTstWatch
{
    int frees = 0;
    bool reused = false;
};

std::recursive_mutex &pdmvTstWatchLock()
{
    static std::recursive_mutex lock;
    return lock;
}

std::map<void *, PdmvTstWatch> *&pdmvTstWatched()
{
    static std::map<void *, PdmvTstWatch> *watched = nullptr;
    return watched;
}

void pdmvTstSeen(void *p, bool freed)
{
    if (!p)
        return;
    std::lock_guard<std::recursive_mutex> guard(pdmvTstWatchLock());
    if (std::map<void *, PdmvTstWatch> *watched = pdmvTstWatched()) {
        const auto found = watched->find(p);
        if (found == watched->end() || found->second.reused)
            return;
        if (freed)
            ++found->second.frees;
        else if (found->second.frees > 0)
            found->second.reused = true;
    }
}
} // namespace

void operator delete(void *p) noexcept
{
    pdmvTstSeen(p, true);
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    pdmvTstSeen(p, true);
    std::free(p);
}

void *operator new(std::size_t size)
{
    if (void *p = std::malloc(size ? size : 1)) {
        pdmvTstSeen(p, false);
        return p;
    }
    throw std::bad_alloc();
}

namespace {
enum PdmvTstClose { DisplayFirst, HostFirst, Refused };

// A chart script of the test: the shipped prelude is not needed, only the table.
const char *const pdmvTstSameController = "local g = Graphic\n"
                                          "local function chart(kind)\n"
                                          "  local h = SgAxe:new('x', X_AXE, HORIZONTAL, false)\n"
                                          "  local v = SgAxe:new('y', Y_AXE, VERTICAL, false)\n"
                                          "  local plot = SgPlotArea:new(g, 'plotArea', g:leftGuideline(),\n"
                                          "    g:rightGuideline(), g:bottomGuideline(), g:topGuideline(), h, v, true)\n"
                                          "  local c = SgAxeController:new(h)\n"
                                          "  return {kind = kind, plotArea = plot, hAxeController = c, vAxeController = c}\n"
                                          "end\n"
                                          "function StatsDisplay() return chart('StatsDisplay') end\n"
                                          "function BoxplotDisplay() return chart('BoxplotDisplay') end\n";

// Made by calling the class, which gives Lua the objects to collect.
const char *const pdmvTstCollectable = "local g = Graphic\n"
                                       "local function chart(kind)\n"
                                       "  local h = SgAxe:new('x', X_AXE, HORIZONTAL, false)\n"
                                       "  local v = SgAxe:new('y', Y_AXE, VERTICAL, false)\n"
                                       "  local plot = SgPlotArea:new(g, 'plotArea', g:leftGuideline(),\n"
                                       "    g:rightGuideline(), g:bottomGuideline(), g:topGuideline(), h, v, true)\n"
                                       "  return {kind = kind, plotArea = plot, hAxeController = SgAxeController(h),\n"
                                       "          vAxeController = SgAxeController(v)}\n"
                                       "end\n"
                                       "function StatsDisplay() return chart('StatsDisplay') end\n"
                                       "function BoxplotDisplay() return chart('BoxplotDisplay') end\n";
} // namespace

Q_DECLARE_METATYPE(PdmvGraphic::DisplayKind)

class TstPdmvChartControllers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void controllersFreedOnce_data();
    void controllersFreedOnce();

private:
    QTemporaryDir m_dir;
};

void TstPdmvChartControllers::cleanup()
{
    std::map<void *, PdmvTstWatch> *watched = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(pdmvTstWatchLock());
        std::swap(watched, pdmvTstWatched());
    }
    delete watched;
}

void TstPdmvChartControllers::controllersFreedOnce_data()
{
    QTest::addColumn<PdmvGraphic::DisplayKind>("kind");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("close");
    QTest::addColumn<int>("controllers");
    const struct {
        const char *name;
        PdmvGraphic::DisplayKind kind;
    } kinds[] = {{"histogram", PdmvGraphic::StatsKind}, {"box plot", PdmvGraphic::BoxplotKind}};
    for (const auto &k : kinds) {
        QTest::addRow("%s, display closed first", k.name) << k.kind << QString() << int(DisplayFirst) << 2;
        QTest::addRow("%s, host closed first", k.name) << k.kind << QString() << int(HostFirst) << 2;
        QTest::addRow("%s, one controller for both axes", k.name)
            << k.kind << QString::fromLatin1(pdmvTstSameController) << int(DisplayFirst) << 1;
        QTest::addRow("%s, controllers Lua would collect", k.name)
            << k.kind << QString::fromLatin1(pdmvTstCollectable) << int(DisplayFirst) << 2;
    }
    QTest::newRow("box plot refused by its last step") << PdmvGraphic::BoxplotKind << QString() << int(Refused) << 2;
}

void TstPdmvChartControllers::controllersFreedOnce()
{
    QFETCH(PdmvGraphic::DisplayKind, kind);
    QFETCH(QString, script);
    QFETCH(int, close);
    QFETCH(int, controllers);
    QString folder = QStringLiteral(ZORNA_CONFIG_DIR);
    if (!script.isEmpty()) {
        QVERIFY(m_dir.isValid());
        folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
                                    .remove(QLatin1Char(',')));
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/displayFunctions.lua"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
    }
    QString message;
    QVERIFY2(PdmvInit(folder, &message), qPrintable(message));
    {
        std::lock_guard<std::recursive_mutex> guard(pdmvTstWatchLock());
        pdmvTstWatched() = new std::map<void *, PdmvTstWatch>;
    }
    auto canvas = std::make_unique<PdmvCanvas>();
    auto host = std::make_unique<PdmvGraphic>(canvas.get());
    // The last step sees the table: the controllers are watched before the display goes.
    auto watch = [&](PdmvDisplay *display) {
        std::lock_guard<std::recursive_mutex> guard(pdmvTstWatchLock());
        for (const char *field : {"hAxeController", "vAxeController"})
            if (void *controller = pdmvToolkitField(*display->displayTable(), nullptr, field, "SgAxeController"))
                pdmvTstWatched()->emplace(controller, PdmvTstWatch());
    };
    PdmvDisplay *made = nullptr;
    if (kind == PdmvGraphic::StatsKind) {
        made = host->createStatsDisplay(&pdmvMakeTestDisplay, &message);
    } else {
        made = host->createBoxplotDisplay(
            &pdmvMakeTestDisplay,
            [&](PdmvDisplay *display, QString *errorText) {
                watch(display);
                *errorText = QStringLiteral("recusado");
                return close != Refused;
            },
            &message);
    }
    if (close == Refused) {
        QVERIFY(!made);
        QCOMPARE(message, QStringLiteral("recusado"));
    } else {
        QVERIFY2(made, qPrintable(message));
        watch(made);
        // A full collection while the chart is shown frees nothing the chart uses.
        lua_gc(host->luaEnv()->state(), LUA_GCCOLLECT, 0);
    }
    std::unique_ptr<PdmvDisplay> display(made);
    if (close == HostFirst) {
        host.reset();
        canvas.reset();
    }
    display.reset();
    host.reset();
    canvas.reset();
    QList<int> frees;
    {
        std::lock_guard<std::recursive_mutex> guard(pdmvTstWatchLock());
        for (const auto &entry : *pdmvTstWatched())
            frees << entry.second.frees;
    }
    QCOMPARE(frees, QList<int>(controllers, 1));
}

QTEST_MAIN(TstPdmvChartControllers)
#include "tst_pdmvChartControllers.moc"
