/*
 * Manages the images of a track by calling methods of its Lua object. call() runs a method and
 * logs its failure; the functions that need an answer then read it from the top of the Lua stack.
 * They create a LuaStackGuard before the call and read the results while it is still alive.
 */
#include "pdmvImageTrack.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"

#include <QDebug>

PdmvImageTrack::PdmvImageTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvImageTrack::PdmvImageTrack");
}

PdmvImageTrack::~PdmvImageTrack()
{
    CALL_STACK_SCOPE("PdmvImageTrack::~PdmvImageTrack");
}

// Without a Lua object or environment the result is false and error is left untouched, so callers
// must go by the result and not by an empty message.
bool PdmvImageTrack::call(const char *method, const QVariantList &args, int nResults, QString *error) const
{
    CALL_STACK_SCOPE("PdmvImageTrack::call");
    LuaRef *track = luaObject();
    if (!track || !track->env())
        return false;
    QString text;
    if (track->callMethodWith(method, args, nResults, &text))
        return true;
    qDebug().noquote() << text;
    if (error)
        *error = text;
    return false;
}

int PdmvImageTrack::imageCount() const
{
    CALL_STACK_SCOPE("PdmvImageTrack::imageCount");
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (!env)
        return 0;
    LuaStackGuard guard(env);
    if (!call("imageCount", {}, 1, nullptr))
        return 0;
    lua_State *L = env->state();
    return lua_isnumber(L, -1) ? int(lua_tointeger(L, -1)) : 0;
}

bool PdmvImageTrack::containsImage(const QString &name) const
{
    CALL_STACK_SCOPE("PdmvImageTrack::containsImage");
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    if (!call("containsImage", {name}, 1, nullptr))
        return false;
    // Lua treats just nil and false as false, so a result of 0 would count as true here.
    return lua_toboolean(env->state(), -1) != 0;
}

bool PdmvImageTrack::addImage(const QString &name, const QString &filePath, QString &error)
{
    CALL_STACK_SCOPE("PdmvImageTrack::addImage");
    // A failed lookup also reads as "not contained"; the add then goes ahead and its own call
    // reports the failure.
    if (containsImage(name)) {
        error = tr("A imagem selecionada já se encontra adicionada.");
        return false;
    }
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    if (!call("addImage", {name, filePath}, 2, &error))
        return false;
    lua_State *L = env->state();
    // Two results were asked for: the success flag lies at -2 and the message at -1. The message
    // is appended, so text already in error is kept.
    if (lua_toboolean(L, -2))
        return true;
    if (lua_isstring(L, -1))
        error += QString::fromUtf8(lua_tostring(L, -1));
    return false;
}

void PdmvImageTrack::removeImage(const QString &name)
{
    CALL_STACK_SCOPE("PdmvImageTrack::removeImage");
    command("removeImage", {name});
}

bool PdmvImageTrack::setImageLimits(const QString &name, double upper, double lower, QString &error, bool flag)
{
    CALL_STACK_SCOPE("PdmvImageTrack::setImageLimits");
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    // The Lua method takes lower before upper, the reverse of this function's own parameters.
    return call("setImageLimits", {name, lower, upper, flag}, 0, &error);
}

bool PdmvImageTrack::setCutImagePosition(const QString &name, int a, int b, int c, int d, QString &error)
{
    CALL_STACK_SCOPE("PdmvImageTrack::setCutImagePosition");
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (!env)
        return false;
    LuaStackGuard guard(env);
    return call("setCutImagePosition", {name, a, b, c, d}, 0, &error);
}

void PdmvImageTrack::setAxeLogStatus(const QString &name, bool first, bool second)
{
    CALL_STACK_SCOPE("PdmvImageTrack::setAxeLogStatus");
    // Guarded like every other call: a failing one would leave its message on the stack.
    command("setAxeLogStatus", {name, first, second});
}

QStringList PdmvImageTrack::imageIds() const
{
    CALL_STACK_SCOPE("PdmvImageTrack::imageIds");
    QStringList ids;
    const int count = imageCount();
    LuaEnv *env = luaObject() ? luaObject()->env() : nullptr;
    if (!env)
        return ids;
    // Images are numbered from 1 on the Lua side. The guard is made inside the loop so that
    // results do not pile up on the stack from one id to the next.
    for (int i = 1; i <= count; ++i) {
        LuaStackGuard guard(env);
        // A failure drops the ids already read instead of returning a partial list. An id that is
        // not a string becomes an empty entry below, which keeps entry i - 1 matched to image i.
        if (!call("getImageId", {i}, 1, nullptr))
            return QStringList();
        lua_State *L = env->state();
        ids << (lua_isstring(L, -1) ? QString::fromUtf8(lua_tostring(L, -1)) : QString());
    }
    return ids;
}
