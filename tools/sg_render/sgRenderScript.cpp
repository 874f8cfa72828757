#include "sgRenderScript.h"
#include "sgRenderSceneData.h"

#include <callStack.h>
#include <sgGraphic.h>
#include <sgLuaModule.h>
#include <sgPainter.h>

#include <lua.hpp>
#include <tolua++.h>

#include <QFile>
#include <QWidget>

#include <memory>

SgRenderScript::SgRenderScript(int width, int height) : m_width(width), m_height(height)
{
    CALL_STACK_SCOPE("SgRenderScript::SgRenderScript");
}

bool SgRenderScript::render(const QString &fileName, QImage *image, QString *message) const
{
    CALL_STACK_SCOPE("SgRenderScript::render");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *message = QStringLiteral("cannot read %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return renderText(file.readAll(), fileName, image, message);
}

bool SgRenderScript::renderText(const QByteArray &script, const QString &chunkName, QImage *image,
                                QString *message) const
{
    CALL_STACK_SCOPE("SgRenderScript::renderText");
    if (script.startsWith('\x1b')) {
        *message = QStringLiteral("%1 is a precompiled chunk, not a script").arg(chunkName);
        return false;
    }
    QWidget canvas;
    canvas.resize(m_width, m_height);
    auto graphic = std::make_unique<SgGraphic>("Graphic", &canvas);
    graphic->painter()->setResolution(96, 96);
    lua_State *L = luaL_newstate();
    luaL_openlibs(L);
    // Scripts are run as templates are: no file writer, no ownership functions of tolua.
    sgLuaOpenTemplateProfile(L);
    tolua_pushusertype(L, graphic.get(), "SgGraphic");
    lua_setglobal(L, "Graphic");
    sgRenderOpenSceneData(L);
    const QByteArray name = "@" + chunkName.toUtf8();
    const bool ok = luaL_loadbuffer(L, script.constData(), size_t(script.size()), name.constData()) == 0
        && lua_pcall(L, 0, 0, 0) == 0;
    if (ok) {
        graphic->resize();
        graphic->redraw();
        *image = graphic->painter()->screenImage()->copy();
    } else {
        *message = QString::fromUtf8(lua_tostring(L, -1));
    }
    // The graphic frees what it holds first; Lua then frees what it owns.
    graphic.reset();
    lua_close(L);
    return ok;
}
