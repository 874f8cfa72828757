// A script doubling every value of a 1,000,000-row curve, run as one undoable command: the run
// with and without recording (each against the same loop over a plain Lua table in the same
// run), the undo and the redo, and the memory the undo record keeps. Beside them, the same loop
// over a userdata whose two methods only read and write a plain array: the script's shape (two
// calls into C per value) without the data model. The doubled values are compared with the same
// doubling in C++, the undo and the redo bit for bit with what they restore (exit 1 on a
// difference).
// Usage: bench_pdmLuaScriptUndo [rows]
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "luaEnv.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"
#include "pdmLuaUndo.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "unitManager.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <vector>

namespace {

double benchPdmLuaMs(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The processor time of this thread: on a loaded machine it leaves out the time the thread
// waits for a core, which the elapsed time counts.
double benchPdmLuaCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The least the script's shape costs: the same loop, `for i, v in u:values() do u:replace(i, v * 2)
// end`, over a userdata holding a plain array, whose two methods (in its metatable's __index)
// only read and write it. Beside the floor, no ratio of its own: what the path's two calls into
// C per value cost before any work of the data model.
struct BenchPdmLuaShape
{
    double *values;
    lua_Integer size;
};

int benchPdmLuaShapeStep(lua_State *L)
{
    auto *shape = static_cast<BenchPdmLuaShape *>(lua_touserdata(L, lua_upvalueindex(1)));
    const lua_Integer i = lua_tointeger(L, lua_upvalueindex(2)) + 1;
    if (!shape || i > shape->size)
        return 0;
    lua_pushinteger(L, i);
    lua_replace(L, lua_upvalueindex(2));
    lua_pushinteger(L, i);
    lua_pushnumber(L, shape->values[i - 1]);
    return 2;
}

int benchPdmLuaShapeValues(lua_State *L)
{
    lua_settop(L, 1);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, &benchPdmLuaShapeStep, 2);
    return 1;
}

int benchPdmLuaShapeReplace(lua_State *L)
{
    auto *shape = static_cast<BenchPdmLuaShape *>(lua_touserdata(L, 1));
    const lua_Integer i = lua_tointeger(L, 2);
    if (shape && i >= 1 && i <= shape->size)
        shape->values[i - 1] = lua_tonumber(L, 3);
    return 0;
}

// Sets the global U to a shape over values.
void benchPdmLuaShapeSet(lua_State *L, std::vector<double> *values)
{
    auto *shape = static_cast<BenchPdmLuaShape *>(lua_newuserdata(L, sizeof(BenchPdmLuaShape)));
    shape->values = values->data();
    shape->size = lua_Integer(values->size());
    lua_newtable(L);
    lua_newtable(L);
    lua_pushcfunction(L, &benchPdmLuaShapeValues);
    lua_setfield(L, -2, "values");
    lua_pushcfunction(L, &benchPdmLuaShapeReplace);
    lua_setfield(L, -2, "replace");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "U");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QString error;
    UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                 QStringLiteral("pdmUnits.lua"), false, &error);

    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W")));
    project->addWell(PdmWellHandle(well));
    PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(QStringLiteral("G")));
    PdmSharedIndex index = dm.createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("DEPT"), &dm));
    index->loadData(nullptr);
    group->setIndex(index, group);
    auto *raw = new PdmNumericCurve(QStringLiteral("GR"), &dm);
    raw->setNaValue(true, -99999.0);
    PdmSharedCurve curve = dm.createShared<PdmCurve>(raw);
    curve->loadData(nullptr);
    group->addCurve(curve, group);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    group->addRows(0, rows, 0.0, QString());
    QVector<double> values(rows);
    for (int i = 0; i < rows; ++i)
        values[i] = 50.0 + std::sin(i * 0.001) * 30.0;
    values[7] = std::numeric_limits<double>::infinity();
    values[8] = std::nan("");
    raw->setData(values);
    const QVector<double> original = raw->data();

    const QString script = QStringLiteral("local c = project:well(1):curveGroup(1):curve('GR') c:beginUpdate() "
                                          "for i, v in c:values() do c:replace(i, v * 2) end c:endUpdate()");
    // The floor: the same loop over a plain Lua table of the same values, in the same kind of
    // environment. The floor, the unrecorded run and the recorded one (then undone) alternate,
    // best of five each: the machine may be loaded, and each ratio compares runs made moments
    // apart.
    double floorMs = 0.0;
    double plainMs = 0.0;
    double recordedMs = 0.0;
    double floorCpu = 0.0;
    double plainCpu = 0.0;
    double recordedCpu = 0.0;
    double keyedCpu = 0.0;
    double shapeCpu = 0.0;
    {
        LuaEnv floorEnv(0x13f);
        PdmLuaSetupEnvironment(&floorEnv, project, &dm, PDML_WRITE_ALL, QString(), PDML_NO_UNDO, &error);
        const QString fill = QStringLiteral("T = {} for i = 1, %1 do T[i] = 50 + math.sin(i * 0.001) * 30 end").arg(rows);
        if (!floorEnv.doString(fill, QStringLiteral("floor"), &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
        LuaEnv plainEnv(0x13f);
        PdmLuaSetupEnvironment(&plainEnv, project, &dm, PDML_WRITE_ALL, QString(), PDML_NO_UNDO, &error);
        auto runFloor = [&] {
            if (!floorEnv.doString(QStringLiteral("local t = T for i, v in ipairs(t) do t[i] = v * 2 end"),
                                   QStringLiteral("floor"), &error))
                std::fprintf(stderr, "%s\n", qPrintable(error));
        };
        LuaEnv shapeEnv(0x13f);
        PdmLuaSetupEnvironment(&shapeEnv, project, &dm, PDML_WRITE_ALL, QString(), PDML_NO_UNDO, &error);
        std::vector<double> shapeValues(original.cbegin(), original.cend());
        benchPdmLuaShapeSet(shapeEnv.state(), &shapeValues);
        auto runShape = [&] {
            if (!shapeEnv.doString(QStringLiteral("local u = U for i, v in u:values() do u:replace(i, v * 2) end"),
                                   QStringLiteral("shape"), &error))
                std::fprintf(stderr, "%s\n", qPrintable(error));
        };
        auto runPlain = [&] {
            if (!plainEnv.doString(script, QStringLiteral("Script do usuário"), &error))
                std::fprintf(stderr, "%s\n", qPrintable(error));
        };
        // The same where the script has chosen a work unit for some other vector: every value's
        // field is then read by its key (unrecorded).
        LuaEnv keyedEnv(0x13f);
        PdmLuaSetupEnvironment(&keyedEnv, project, &dm, PDML_WRITE_ALL, QString(), PDML_NO_UNDO, &error);
        keyedEnv.doString(QStringLiteral("_workUnits.other = 'ft'"), QStringLiteral("keyed"), &error);
        auto runKeyed = [&] {
            if (!keyedEnv.doString(script, QStringLiteral("Script do usuário"), &error))
                std::fprintf(stderr, "%s\n", qPrintable(error));
        };
        // The recorded run in a fresh environment, as the script editor makes one per run; the
        // command is undone after it is measured.
        auto runRecorded = [&](auto measured) {
            LuaEnv env(0x13f);
            PdmLuaSetupEnvironment(&env, project, &dm, PDML_WRITE_ALL, QString(), PDML_UNDO_RECORD, &error);
            auto *record = new PdmLuaUndo(project, &dm, QStringLiteral("zornaEnvAll.lua"), PDML_WRITE_ALL, script);
            record->attach(&env);
            measured([&] {
                const bool ok = env.doString(script, QStringLiteral("Script do usuário"), &error);
                runScriptAsUndoCommand(&env, ok, nullptr, QStringLiteral("Execução de script do usuário"), nullptr,
                                       QStringLiteral("LUA_EDITOR_DLG_UNDO_KEY"), record);
            });
            PdmuUndoManager::instance()->undoStack()->undo();
        };
        // Under callgrind the counts replace the rounds: one run of each is enough.
        const int rounds = benchUnderCallgrind() ? 1 : 5;
        for (int round = 0; round < rounds; ++round) {
            auto t0 = std::chrono::steady_clock::now();
            double c0 = benchPdmLuaCpuMs();
            runFloor();
            double cpu = benchPdmLuaCpuMs() - c0;
            double ms = benchPdmLuaMs(t0);
            floorMs = round == 0 ? ms : std::min(floorMs, ms);
            floorCpu = round == 0 ? cpu : std::min(floorCpu, cpu);
            t0 = std::chrono::steady_clock::now();
            c0 = benchPdmLuaCpuMs();
            runPlain();
            cpu = benchPdmLuaCpuMs() - c0;
            ms = benchPdmLuaMs(t0);
            plainMs = round == 0 ? ms : std::min(plainMs, ms);
            plainCpu = round == 0 ? cpu : std::min(plainCpu, cpu);
            raw->setData(original);
            c0 = benchPdmLuaCpuMs();
            runKeyed();
            cpu = benchPdmLuaCpuMs() - c0;
            keyedCpu = round == 0 ? cpu : std::min(keyedCpu, cpu);
            raw->setData(original);

            c0 = benchPdmLuaCpuMs();
            runShape();
            cpu = benchPdmLuaCpuMs() - c0;
            shapeCpu = round == 0 ? cpu : std::min(shapeCpu, cpu);

            runRecorded([&](auto body) {
                const auto r0 = std::chrono::steady_clock::now();
                const double rc0 = benchPdmLuaCpuMs();
                body();
                const double rcpu = benchPdmLuaCpuMs() - rc0;
                const double rms = benchPdmLuaMs(r0);
                recordedMs = round == 0 ? rms : std::min(recordedMs, rms);
                recordedCpu = round == 0 ? rcpu : std::min(recordedCpu, rcpu);
            });
        }
        if (benchUnderCallgrind()) {
            const long long floorIr = benchCallgrindCount("floor", runFloor);
            const long long plainIr = benchCallgrindCount("unrecorded", runPlain);
            raw->setData(original);
            const long long keyedIr = benchCallgrindCount("keyed", runKeyed);
            raw->setData(original);
            const long long shapeIr = benchCallgrindCount("shape", runShape);
            long long recordedIr = -1;
            runRecorded([&](auto body) { recordedIr = benchCallgrindCount("recorded", body); });
            std::printf("script values()+replace over %d rows, recorded as one command, instructions (callgrind): "
                        "%.0f per value; floor (plain table loop) %.0f; ratio %.2f (unrecorded %.2f)\n",
                        rows, double(recordedIr) / rows, double(floorIr) / rows, double(recordedIr) / double(floorIr),
                        double(plainIr) / double(floorIr));
            std::printf("with a work unit chosen for another vector (fields read by key), unrecorded: %.0f per value; "
                        "ratio %.2f\n",
                        double(keyedIr) / rows, double(keyedIr) / double(floorIr));
            std::printf("beside them, the same loop over a userdata whose two methods only read and write a plain "
                        "array: %.0f per value (%.2f of the floor's); the recorded run %.2f of it\n",
                        double(shapeIr) / rows, double(shapeIr) / double(floorIr), double(recordedIr) / double(shapeIr));
        }
    }

    LuaEnv env(0x13f);
    PdmLuaSetupEnvironment(&env, project, &dm, PDML_WRITE_ALL, QString(), PDML_UNDO_RECORD, &error);
    auto *record = new PdmLuaUndo(project, &dm, QStringLiteral("zornaEnvAll.lua"), PDML_WRITE_ALL, script);
    record->attach(&env);
    auto t0 = std::chrono::steady_clock::now();
    const bool ok = env.doString(script, QStringLiteral("Script do usuário"), &error);
    LuaScriptCommand *command = runScriptAsUndoCommand(&env, ok, nullptr, QStringLiteral("Execução de script do usuário"),
                                                       nullptr, QStringLiteral("LUA_EDITOR_DLG_UNDO_KEY"), record);
    const qint64 bytes = command ? command->record()->recordBytes() : 0;
    const int steps = command ? command->record()->stepCount() : 0;
    const QVector<double> doubled = raw->data();

    // The script's output against the same doubling in C++ (NaN as NaN).
    int wrong = 0;
    for (int i = 0; i < rows; ++i) {
        const double want = original.at(i) * 2;
        double got = doubled.at(i);
        if (i == rows / 2)
            benchTamper(got);
        if (!(got == want || (std::isnan(got) && std::isnan(want))) && wrong++ == 0)
            std::fprintf(stderr, "output differs: value %d: %.17g against %.17g\n", i, got, want);
    }

    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    t0 = std::chrono::steady_clock::now();
    stack->undo();
    const double undoMs = benchPdmLuaMs(t0);
    const bool exact = std::memcmp(raw->data().constData(), original.constData(), sizeof(double) * size_t(rows)) == 0
;
    t0 = std::chrono::steady_clock::now();
    stack->redo();
    const double redoMs = benchPdmLuaMs(t0);
    const bool redone = std::memcmp(raw->data().constData(), doubled.constData(), sizeof(double) * size_t(rows)) == 0;

    std::printf("script values()+replace over %d rows, recorded as one command: %.1f ms; floor (plain table loop) %.1f ms; "
                "ratio %.2f (unrecorded %.2f)\n",
                rows, recordedMs, floorMs, recordedMs / floorMs, plainMs / floorMs);
    std::printf("the same in processor time: %.1f ms; floor %.1f ms; ratio %.2f (unrecorded %.2f)\n", recordedCpu,
                floorCpu, recordedCpu / floorCpu, plainCpu / floorCpu);
    std::printf("with a work unit chosen for another vector, unrecorded, processor time: %.1f ms; ratio %.2f\n", keyedCpu,
                keyedCpu / floorCpu);
    std::printf("beside them, the same loop over a userdata whose two methods only read and write a plain array, "
                "processor time: %.1f ms (%.2f of the floor's); the recorded run %.2f of it\n",
                shapeCpu, shapeCpu / floorCpu, recordedCpu / shapeCpu);
    std::printf("doubling %d values from a script\n", rows);
    std::printf("  run without undo record:   %8.1f ms\n", plainMs);
    std::printf("  run recorded (one command): %8.1f ms\n", recordedMs);
    std::printf("  undo:                       %8.1f ms (bit-exact: %s)\n", undoMs, exact ? "yes" : "NO");
    std::printf("  redo:                       %8.1f ms (bit-exact: %s)\n", redoMs, redone ? "yes" : "NO");
    std::printf("  undo record:                %d steps, %.1f MB; %d command(s) on the stack\n", steps,
                bytes / (1024.0 * 1024.0), stack->count());
    PdmuUndoManager::destroyInstance();
    std::printf("outputs compared (the doubled values, the undo and the redo): %s\n",
                exact && redone && wrong == 0 ? "same" : "DIFFER");
    return exact && redone && wrong == 0 ? 0 : 1;
}
