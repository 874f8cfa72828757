#ifndef SGTEMPLATERUN_H
#define SGTEMPLATERUN_H

// A graphic on an offscreen canvas that runs templates written into a temporary folder, with
// the print and error callbacks of every environment recorded, and two helpers for templates:
// testLineSeries(name, source), a line series that owns its source (pushed as SgSeries), and
// RUN, the number of the run.
#include <luaEnv.h>
#include <sgGraphic.h>
#include <sgLineSeries.h>
#include <sgLuaEnv.h>
#include <sgPainter.h>
#include <sgPointDataSrc.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class SgTemplateRun
{
public:
    explicit SgTemplateRun(int width = 320, int height = 240)
    {
        canvas.resize(width, height);
        graphic = std::make_unique<SgGraphic>("template graphic", &canvas);
        graphic->painter()->setResolution(96, 96);
    }

    QString write(const QByteArray &code, const QString &name = QStringLiteral("template.lua"))
    {
        QFile file(QDir(folder.path()).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(code);
        return file.fileName();
    }

    bool runFile(const QString &path, std::string *error)
    {
        ++runs;
        return graphic->runScript(QFile::encodeName(path).toStdString(), *error, &SgTemplateRun::setup, this);
    }

    bool run(const QByteArray &code, std::string *error, const QString &name = QStringLiteral("template.lua"))
    {
        return runFile(write(code, name), error);
    }

    lua_State *state() const { return graphic->luaEnv() ? graphic->luaEnv()->state() : nullptr; }

    // The point or item source in a global of the last run.
    template <class T>
    T *global(const char *name) const
    {
        lua_State *L = state();
        lua_getglobal(L, name);
        void *object = lua_isuserdata(L, -1) ? *static_cast<void **>(lua_touserdata(L, -1)) : nullptr;
        lua_pop(L, 1);
        return static_cast<T *>(object);
    }

    void draw()
    {
        graphic->resize();
        graphic->redraw();
    }
    QImage image() const { return graphic->painter()->screenImage()->copy(); }

    QTemporaryDir folder;
    QWidget canvas;
    std::unique_ptr<SgGraphic> graphic;
    std::vector<std::string> prints;
    std::vector<std::string> errors;
    bool printsRecorded = true;
    // For templates of tests that check texts with string methods (only the methods: Lua gives
    // a library its global once, and the environment took it away).
    bool stringLibrary = false;
    // Smaller than the defaults, so that the hostile templates stop quickly.
    qint64 instructionLimit = 20000000;
    size_t memoryLimit = size_t(64) * 1024 * 1024;
    int runs = 0;

private:
    static void recordPrint(void *run, const std::string *text)
    {
        static_cast<SgTemplateRun *>(run)->prints.push_back(*text);
    }
    static void recordError(void *run, const std::string *text)
    {
        static_cast<SgTemplateRun *>(run)->errors.push_back(*text);
    }
    static int lineSeries(lua_State *L)
    {
        const char *name = luaL_checkstring(L, 1);
        auto *source = static_cast<SgPointDataSrc *>(tolua_tousertype(L, 2, nullptr));
        if (!source)
            return luaL_error(L, "testLineSeries: no source");
        tolua_pushusertype(L, new SgLineSeries(name, source, true), "SgSeries");
        return 1;
    }
    static void setup(SgLuaEnv *env, void *data)
    {
        auto *self = static_cast<SgTemplateRun *>(data);
        if (self->printsRecorded) {
            env->printCallback = &SgTemplateRun::recordPrint;
            env->printCallbackData = self;
        }
        env->errorCallback = &SgTemplateRun::recordError;
        env->errorCallbackData = self;
        env->luaEnv()->setInstructionLimit(self->instructionLimit);
        env->luaEnv()->setMemoryLimit(self->memoryLimit);
        if (self->stringLibrary)
            env->luaEnv()->openLibs(LuaEnv::LibString);
        lua_State *L = env->state();
        lua_pushcfunction(L, &SgTemplateRun::lineSeries);
        lua_setglobal(L, "testLineSeries");
        lua_pushinteger(L, self->runs);
        lua_setglobal(L, "RUN");
    }
};

#endif
