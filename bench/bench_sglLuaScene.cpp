// The well-log columns scene of tests/data/sg/lua/welllogcols.lua built by its Lua script against
// the same scene built in C++ (sg_render's scene), in the same run: built and freed, and built, laid out, drawn and freed. Both sides make the
// scene's data, widget and graphic for every build. The two pictures are compared pixel for pixel,
// and a Lua build that stops on an error counts as a difference.
#include "benchOutputC.h"
#include "benchTiming.h"

#include "../tools/sg_render/sgRenderSceneData.h"
#include "../tools/sg_render/sgWellLogColsScene.h"

#include <sgLuaModule.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QApplication>
#include <QFile>
#include <QImage>

#include <clocale>
#include <cstdio>

namespace {

const int benchSglSceneRounds = 7;
const int benchSglSceneBuilds = 50;

SgWellLogColsData *benchSglSceneData = nullptr;
// Lua builds that stopped on an error: their scene is not the C++ one.
int benchSglSceneFailures = 0;

// SceneData.wellLogCols as sg_render offers it, over the data of the build under way.
int benchSglSceneWellLogCols(lua_State *L)
{
    sgRenderPushWellLogCols(L, *benchSglSceneData);
    return 1;
}

struct BenchSglScene
{
    lua_State *L = nullptr;
    int chunk = LUA_NOREF;
    bool draw = false;
};

void benchSglSceneLua(BenchSglScene &bench, QImage *picture = nullptr)
{
    SgWellLogColsData data;
    benchSglSceneData = &data;
    QWidget widget;
    widget.resize(680, 454);
    {
        SgGraphic graphic("welllogcols", &widget);
        graphic.painter()->setResolution(96, 96);
        tolua_pushusertype(bench.L, &graphic, "SgGraphic");
        lua_setglobal(bench.L, "Graphic");
        lua_rawgeti(bench.L, LUA_REGISTRYINDEX, bench.chunk);
        if (lua_pcall(bench.L, 0, 0, 0) != 0) {
            std::fprintf(stderr, "bench_sglLuaScene: %s\n", lua_tostring(bench.L, -1));
            lua_pop(bench.L, 1);
            ++benchSglSceneFailures;
        }
        if (bench.draw) {
            graphic.resize();
            graphic.redraw();
            if (picture)
                *picture = graphic.painter()->screenImage()->copy();
        }
    }
    benchSglSceneData = nullptr;
}

void benchSglSceneCpp(const BenchSglScene &bench, QImage *picture = nullptr)
{
    SgWellLogColsScene scene = sgWellLogColsScene();
    if (bench.draw) {
        scene.graphic->resize();
        scene.graphic->redraw();
        if (picture)
            *picture = scene.graphic->painter()->screenImage()->copy();
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    SglInit();
    QFile file(QStringLiteral(ZORNA_CONFIG_DIR "/../tests/data/sg/lua/welllogcols.lua"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_sglLuaScene: cannot read %s\n", qPrintable(file.fileName()));
        return 1;
    }
    const QByteArray script = file.readAll();
    BenchSglScene bench;
    bench.L = luaL_newstate();
    luaL_openlibs(bench.L);
    openSgLuaModule(bench.L);
    openSglLuaModule(bench.L);
    lua_createtable(bench.L, 0, 1);
    lua_pushcfunction(bench.L, benchSglSceneWellLogCols);
    lua_setfield(bench.L, -2, "wellLogCols");
    lua_setglobal(bench.L, "SceneData");
    if (luaL_loadbuffer(bench.L, script.constData(), size_t(script.size()), "welllogcols") != 0) {
        std::fprintf(stderr, "bench_sglLuaScene: %s\n", lua_tostring(bench.L, -1));
        return 1;
    }
    bench.chunk = luaL_ref(bench.L, LUA_REGISTRYINDEX);

    for (bool draw : {false, true}) {
        bench.draw = draw;
        // Rounds alternate between the two, so that both see the same machine.
        qint64 cpp = -1, lua = -1;
        for (int round = 0; round < benchSglSceneRounds; ++round) {
            const qint64 c = benchBestOf(1, [&] {
                for (int i = 0; i < benchSglSceneBuilds; ++i)
                    benchSglSceneCpp(bench);
            });
            const qint64 l = benchBestOf(1, [&] {
                for (int i = 0; i < benchSglSceneBuilds; ++i)
                    benchSglSceneLua(bench);
                // What Lua owns (the age bars' axes) is freed in the round, as C++ frees its own.
                lua_pushnil(bench.L);
                lua_setglobal(bench.L, "ageAxe");
                lua_gc(bench.L, LUA_GCCOLLECT, 0);
            });
            cpp = cpp < 0 ? c : qMin(cpp, c);
            lua = lua < 0 ? l : qMin(lua, l);
        }
        std::printf("well-log columns scene %s, %d times: Lua %.3f ms, C++ floor %.3f ms, ratio %.2f\n",
                    draw ? "built, drawn and freed" : "built and freed", benchSglSceneBuilds, lua / 1e6, cpp / 1e6,
                    double(lua) / double(cpp));
    }
    // One more of each, drawn: the same picture.
    QImage cppPicture, luaPicture;
    bench.draw = true;
    benchSglSceneCpp(bench, &cppPicture);
    benchSglSceneLua(bench, &luaPicture);
    lua_pushnil(bench.L);
    lua_setglobal(bench.L, "ageAxe");
    lua_close(bench.L);
    BenchOutputCheck check;
    benchExpectSamePicture(&check, luaPicture, cppPicture, "the Lua scene against the C++ one");
    check.expect(benchSglSceneFailures == 0, "%d Lua builds stopped on an error", benchSglSceneFailures);
    check.report();
    return check.exitCode();
}
