#include "sgRenderScript.h"

#include "luaSandbox.h"
#include "sgRenderSceneData.h"

#include <callStack.h>
#include <luaEnv.h>
#include <sgGraphic.h>
#include <sgLuaEnv.h>
#include <sgLuaModule.h>
#include <sgPainter.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <string>

namespace {

void sgRenderScriptPrint(void *, const std::string *text)
{
    std::fputs(text->c_str(), stderr);
}

// The scripts stand for display scripts: beside the template environment they get the global
// "Graphic", the well-log module and the string and table libraries (without string.dump).
void sgRenderScriptSetup(SgLuaEnv *env, void *graphic)
{
    CALL_STACK_SCOPE("sgRenderScriptSetup");
    lua_State *L = env->state();
    env->printCallback = sgRenderScriptPrint;
    tolua_pushusertype(L, graphic, "SgGraphic");
    lua_setglobal(L, "Graphic");
    sgRenderOpenSceneData(L);
    // Display scripts have the well-log classes as well.
    openSglLuaModule(L);
    env->luaEnv()->openLibs(LuaEnv::LibString | LuaEnv::LibTable);
    // Lua registers an opened library as a global only once: the environment took them away.
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    for (const char *library : {LUA_STRLIBNAME, LUA_TABLIBNAME}) {
        lua_getfield(L, -1, library);
        lua_setglobal(L, library);
    }
    lua_pop(L, 1);
    env->luaEnv()->clearNames({QStringLiteral("string.dump")});
    // As the program's display scripts: the libraries' functions bounded and charged, the
    // classes behind their proxies.
    SandboxedLuaEnv::installBoundedStringFunctions(L);
    SandboxedLuaEnv::installChargedFunctions(L);
    sgLuaHideClassTables(L);
}

} // namespace

SgRenderScript::SgRenderScript(int width, int height) : m_width(width), m_height(height)
{
    CALL_STACK_SCOPE("SgRenderScript::SgRenderScript");
}

bool SgRenderScript::render(const QString &fileName, QImage *image, QString *message) const
{
    CALL_STACK_SCOPE("SgRenderScript::render");
    QWidget canvas;
    canvas.resize(m_width, m_height);
    auto graphic = std::make_unique<SgGraphic>("Graphic", &canvas);
    graphic->painter()->setResolution(96, 96);
    std::string error;
    const bool ok = graphic->runScript(QFile::encodeName(fileName).toStdString(), error, sgRenderScriptSetup,
                                       graphic.get());
    if (ok) {
        graphic->resize();
        graphic->redraw();
        *image = graphic->painter()->screenImage()->copy();
    } else {
        *message = QString::fromStdString(error);
    }
    return ok;
}

bool SgRenderScript::renderText(const QByteArray &script, const QString &chunkName, QImage *image,
                                QString *message) const
{
    CALL_STACK_SCOPE("SgRenderScript::renderText");
    QTemporaryDir folder;
    QString name = QFileInfo(chunkName).fileName();
    if (name.isEmpty())
        name = QStringLiteral("script.lua");
    QFile file(QDir(folder.path()).filePath(name));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(script) != script.size()) {
        *message = QStringLiteral("cannot write the script %1").arg(name);
        return false;
    }
    file.close();
    return render(file.fileName(), image, message);
}
