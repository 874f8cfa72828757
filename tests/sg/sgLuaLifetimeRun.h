#ifndef SGLUALIFETIMERUN_H
#define SGLUALIFETIMERUN_H

// Hostile display scripts run as templates on an offscreen graphic: the prelude every row starts
// from and the graphic that runs the rows.
#include <luaEnv.h>
#include <luaSandbox.h>
#include <sgGraphic.h>
#include <sgLuaEnv.h>
#include <sgLuaModule.h>
#include <sgPainter.h>
#include <sgStyle.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <atomic>
#include <clocale>
#include <memory>
#include <string>
#include <vector>


// Globals of every row: a plot area `plot` owning its axes `xa` and `ya`, a header band `hb`
// above it, and `points()`, a Lua-table source of 20 samples.
inline const char kSgLifetimePrelude[] = R"(
local g = CurrentGraphic
l, r, b, t = g:leftGuideline(), g:rightGuideline(), g:bottomGuideline(), g:topGuideline()
xs, ys = {}, {}
for i = 0, 19 do xs[i] = i ys[i] = (i * 7) % 10 end
function points(name)
  return SgLuaDataSrc.new{ name = name or "p", unitx = "m", unity = "m",
    domain = function() return 0, 19 end, range = function() return 0, 10 end,
    setCurrentDomain = function() end,
    currentDomainLimits = function() return true, 0, 19 end,
    values = function(self, i) return true, xs[i], ys[i] end }
end
xa = SgAxe:new("xa", X_AXE, HORIZONTAL, false, "m")
ya = SgAxe:new("ya", Y_AXE, VERTICAL, false, "m")
xa:setAutoMode(false) xa:setLimits(0, 19)
ya:setAutoMode(false) ya:setLimits(0, 10)
hb = SgAxeGuideline:new(g, t, -5, -20, 1, 4)
plot = SgPlotArea:new(g, "plot", SgFixedGuideline:new(g, l, 4), SgFixedGuideline:new(g, r, -4),
                      SgFixedGuideline:new(g, b, 4), hb, xa, ya, true)
function series(name)
  local s = SgLineSeries:new(name, points(name), true)
  plot:addSeries(s, ya, true)
  return s
end
)";

// A graphic that runs one row as a template; the row also gets collect() (a full collection),
// draw() (a layout and a redraw) and PAINTER (the graphic's painter).
struct SgLifetimeRun
{
    SgLifetimeRun()
    {
        canvas.resize(320, 240);
        graphic = std::make_unique<SgGraphic>("Graphic", &canvas);
        graphic->painter()->setResolution(96, 96);
    }

    bool run(const QByteArray &code, std::string *error)
    {
        ++runs;
        QFile file(QDir(sharedFolder().path()).filePath(QStringLiteral("row%1.lua").arg(++allRuns())));
        if (!file.open(QIODevice::WriteOnly) || file.write(code) != code.size())
            return false;
        file.close();
        return graphic->runScript(QFile::encodeName(file.fileName()).toStdString(), *error, &SgLifetimeRun::setup,
                                  this);
    }
    void collect()
    {
        if (lua_State *L = graphic->luaEnv() ? graphic->luaEnv()->state() : nullptr)
            lua_gc(L, LUA_GCCOLLECT, 0);
    }
    void draw()
    {
        graphic->resize();
        graphic->redraw();
    }

    static int luaCollect(lua_State *L)
    {
        lua_gc(L, LUA_GCCOLLECT, 0);
        return 0;
    }
    static int luaDraw(lua_State *L)
    {
        static_cast<SgLifetimeRun *>(lua_touserdata(L, lua_upvalueindex(1)))->draw();
        return 0;
    }
    // hostOwns(style): the host deletes the style after the graphic, as a display session does.
    static int luaHostOwns(lua_State *L)
    {
        auto *self = static_cast<SgLifetimeRun *>(lua_touserdata(L, lua_upvalueindex(1)));
        tolua_Error error;
        if (tolua_isusertype(L, 1, "SgStyle", 0, &error)) {
            auto *style = static_cast<SgStyle *>(tolua_tousertype(L, 1, nullptr));
            sgLuaHostOwns(L, style);
            self->hostStyles.emplace_back(style);
        }
        lua_settop(L, 1);
        return 1;
    }
    // capMemory(margin): the state's memory cap set `margin` bytes above what it uses now (for
    // the rest of the run), so that the next allocations fail where the row wants them to.
    static int luaCapMemory(lua_State *L)
    {
        SgLuaEnv *env = SgLuaEnv::fromState(L);
        const double margin = luaL_checknumber(L, 1);
        if (env && env->luaEnv()) {
            const double cap = double(env->luaEnv()->memoryUsed()) + margin;
            env->luaEnv()->setMemoryLimit(size_t(cap > 1 ? cap : 1));
        }
        return 0;
    }
    // addressOf(v): the address the userdata names, a light userdata (nothing allocated), nil
    // for a freed object's.
    static int luaAddressOf(lua_State *L)
    {
        void *const *slot = lua_type(L, 1) == LUA_TUSERDATA ? static_cast<void *const *>(lua_touserdata(L, 1)) : nullptr;
        if (!slot || !*slot)
            return 0;
        lua_pushlightuserdata(L, *slot);
        return 1;
    }
    static void recordError(void *run, const std::string *text)
    {
        static_cast<SgLifetimeRun *>(run)->errors += *text;
    }
    // The globals of the well-log module, which the scripted graphic's state drops, put back:
    // its class tables (still registered, their functions guarded) and its constants, as the
    // first run of the program found them once the module was opened again. Opening it in each
    // state registered and guarded every function of both modules again, a tenth of a small
    // row's time.
    static void publishWellLogModule(lua_State *L)
    {
        struct Global
        {
            std::string name;
            bool isClass = false;
            lua_Number value = 0;
        };
        static std::vector<Global> globals;
        // 0: not yet seen, 1: seen (globals holds them), -1: a global neither class nor number.
        static int seen = 0;
        if (seen <= 0) {
            openSglLuaModule(L);
            if (seen < 0)
                return;
            seen = 1;
            lua_pushnil(L);
            while (lua_next(L, LUA_GLOBALSINDEX)) {
                if (lua_type(L, -2) == LUA_TSTRING) {
                    const std::string name = lua_tostring(L, -2);
                    if (name.compare(0, 3, "Sgl") == 0 || name.compare(0, 4, "IHC_") == 0) {
                        Global global{name};
                        luaL_getmetatable(L, name.c_str());
                        global.isClass = lua_istable(L, -1) && lua_rawequal(L, -1, -2);
                        lua_pop(L, 1);
                        if (!global.isClass && lua_type(L, -1) == LUA_TNUMBER)
                            global.value = lua_tonumber(L, -1);
                        else if (!global.isClass)
                            seen = -1;
                        globals.push_back(global);
                    }
                }
                lua_pop(L, 1);
            }
            if (seen < 0)
                globals.clear();
            return;
        }
        for (const Global &global : globals) {
            if (global.isClass)
                luaL_getmetatable(L, global.name.c_str());
            else
                lua_pushnumber(L, global.value);
            lua_setglobal(L, global.name.c_str());
        }
    }
    static void setup(SgLuaEnv *env, void *data)
    {
        auto *self = static_cast<SgLifetimeRun *>(data);
        env->errorCallback = &SgLifetimeRun::recordError;
        env->errorCallbackData = self;
        env->luaEnv()->setInstructionLimit(self->instructionLimit);
        env->luaEnv()->setRunTimeLimitNs(self->runTimeLimitNs);
        if (self->memoryLimit > 0)
            env->luaEnv()->setMemoryLimit(self->memoryLimit);
        self->runningEnv = env->luaEnv();
        lua_State *L = env->state();
        if (self->textName) {
            lua_pushlstring(L, self->text.constData(), size_t(self->text.size()));
            lua_setglobal(L, self->textName);
        }
        lua_pushcfunction(L, &SgLifetimeRun::luaCollect);
        lua_setglobal(L, "collect");
        lua_pushlightuserdata(L, self);
        lua_pushcclosure(L, &SgLifetimeRun::luaDraw, 1);
        lua_setglobal(L, "draw");
        lua_pushcfunction(L, &SgLifetimeRun::luaCapMemory);
        lua_setglobal(L, "capMemory");
        lua_pushcfunction(L, &SgLifetimeRun::luaAddressOf);
        lua_setglobal(L, "addressOf");
        lua_pushlightuserdata(L, self);
        lua_pushcclosure(L, &SgLifetimeRun::luaHostOwns, 1);
        lua_setglobal(L, "hostOwns");
        // Display scripts have the well-log classes as well.
        publishWellLogModule(L);
        sgLuaHideClassTables(L);
        tolua_pushusertype(L, self->graphic->painter(), "SgPainter");
        lua_setglobal(L, "PAINTER");
    }

    // One folder for the row files of every run of the program (a folder made and removed per
    // graphic was a good share of a small row's time).
    static QTemporaryDir &sharedFolder()
    {
        static QTemporaryDir folder;
        return folder;
    }
    static int &allRuns()
    {
        static int count = 0;
        return count;
    }

    QWidget canvas;
    // Declared before the graphic: freed after it.
    std::vector<std::unique_ptr<SgStyle>> hostStyles;
    std::unique_ptr<SgGraphic> graphic;
    std::string errors;
    qint64 instructionLimit = 20000000;
    // 0: the instructions' worth of time.
    qint64 runTimeLimitNs = 0;
    // 0: the template profile's cap.
    size_t memoryLimit = 0;
    // A global text the state gets before the row runs (one made once for many rows), if named.
    const char *textName = nullptr;
    QByteArray text;
    // The environment of the latest run (a hang guard on another thread stops it).
    std::atomic<LuaEnv *> runningEnv{nullptr};
    int runs = 0;
};

#endif
