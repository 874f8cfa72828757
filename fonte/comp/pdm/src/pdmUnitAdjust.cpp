/*
 * Runs the Lua script a semantic may carry to rewrite the unit text of a curve, and gives that
 * script a "compatible" function to test other units. adjustUnit picks a private or the shared Lua
 * environment, loads or reuses the compiled function, publishes a call handle in the Lua registry,
 * calls the function and turns its result into text. compatibleUnits runs inside that call and
 * finds the semantic through the same registry entries. The entries therefore have to be set
 * before the call and cleared after it.
 */
#include "pdmSemanticManager.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaSandbox.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QtDebug>

namespace {

// Registry keys (their addresses) of the handle that the running script received and of the
// semantic it stands for; both are cleared when the call ends.
const char pdmUnitAdjustTokenKey = 0;
// The two addresses serve as keys, not the values, so it does not matter that both hold 0.
const char pdmUnitAdjustSemanticKey = 0;

void pdmUnitAdjustSetRegistry(lua_State *L, const void *key, void *value)
{
    lua_pushlightuserdata(L, const_cast<void *>(key));
    // Storing nil removes the entry from the registry table, so passing a null value is how a key
    // is cleared.
    if (value)
        lua_pushlightuserdata(L, value);
    else
        lua_pushnil(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void *pdmUnitAdjustRegistry(lua_State *L, const void *key)
{
    lua_pushlightuserdata(L, const_cast<void *>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
    void *value = lua_type(L, -1) == LUA_TLIGHTUSERDATA ? lua_touserdata(L, -1) : nullptr;
    lua_pop(L, 1);
    return value;
}

QSharedPointer<LuaEnv> pdmUnitAdjustNewEnv()
{
    // Unit scripts come with catalogue files and projects received from others.
    QSharedPointer<SandboxedLuaEnv> env(new SandboxedLuaEnv);
    // A failed state yields a null pointer, which adjustUnit reports as out of memory.
    if (!env->newState(LuaSandboxProfile::Content))
        return QSharedPointer<LuaEnv>();
    env->setInstructionLimit(PdmSemanticManager::kUnitScriptInstructionLimit);
    env->setMemoryLimit(size_t(PdmSemanticManager::kUnitScriptMemoryLimit));
    env->setGlobalFunction("compatible", &PdmSemanticManager::compatibleUnits);
    return env;
}

} // namespace

QString PdmSemanticManager::adjustUnit(PdmSharedSemantic semantic, QString mnemonic, QString unit,
                                       bool privateEnv, QString *error)
{
    CALL_STACK_SCOPE("PdmSemanticManager::adjustUnit");
    if (error)
        error->clear();
    if (!semantic)
        return unit;
    const QString script = semantic->unitAdjustScript();
    if (script.isEmpty())
        return unit;

    QSharedPointer<LuaEnv> env;
    if (privateEnv) {
        env = pdmUnitAdjustNewEnv();
    } else {
        if (!m_context->unitScriptEnv)
            m_context->unitScriptEnv = pdmUnitAdjustNewEnv();
        env = m_context->unitScriptEnv;
    }
    // In the shared case the null pointer stays in m_context, so the next call tries to create the
    // environment again.
    if (!env) {
        if (error)
            *error = LuaEnv::outOfMemoryText();
        return unit;
    }
    // The stack height is restored on the load failure path and at the end, so a shared
    // environment does not grow from call to call.
    const int top = env->top();

    // Only a semantic of this catalogue is cached: the key is its address, which a later
    // object could reuse once an unregistered one is gone.
    const bool cacheable =
        !privateEnv && m_context->tagMap.value(semantic->tag()) == semantic;
    QSharedPointer<LuaRef> function;
    if (cacheable)
        function = m_context->unitScriptCache.value(semantic.data());
    if (!function) {
        QString luaError;
        // The script is an expression that gives a function; the prefix makes the chunk return it,
        // as in "return function(s, m, u, f) return u end".
        if (!env->doString(QStringLiteral("return ") + script, QString(), &luaError)) {
            const QString text = QStringLiteral("Erro carregando script para semântica '%1':\n%2\n")
                                     .arg(semantic->name(), luaError);
            qDebug("%s", text.toLocal8Bit().constData());
            env->setTop(top);
            if (error)
                *error = luaError;
            return unit;
        }
        function.reset(new LuaRef(env.data(), -1, true));
        if (cacheable)
            m_context->unitScriptCache.insert(semantic.data(), function);
    }

    QString simplified = unit.simplified();
    if (simplified.isNull())
        simplified = QStringLiteral("");
    if (mnemonic.isNull())
        mnemonic = QStringLiteral("");
    const bool fits = PdmSemanticFitsUnit(semantic, simplified);

    // The script gets a handle of this call only; compatible() refuses it afterwards.
    if (++m_unitScriptCalls == 0)
        ++m_unitScriptCalls;
    // The handle is a call number dressed as a pointer and is never dereferenced. Zero is skipped
    // when the counter wraps because compatibleUnits takes a null pointer for no handle.
    void *token = reinterpret_cast<void *>(m_unitScriptCalls);
    lua_State *L = env->state();
    pdmUnitAdjustSetRegistry(L, &pdmUnitAdjustTokenKey, token);
    // This stores the address of the local parameter, which is valid only until adjustUnit
    // returns; the entry has to be cleared before that.
    pdmUnitAdjustSetRegistry(L, &pdmUnitAdjustSemanticKey, &semantic);

    QString luaError;
    const bool ok = function->call4(QVariant::fromValue(LuaLightUserdata(env.data(), token)),
                                    QVariant(mnemonic), QVariant(simplified), QVariant(fits), 1,
                                    &luaError);
    QString result = simplified;
    if (ok) {
        const QVariant value = env->toVariant(LuaEnv::PopValue);
        // A number or a boolean becomes its text, so 2.5 gives "2.5" and true gives "true". After
        // a failed call the simplified unit is returned, not the text as it came in.
        switch (value.typeId()) {
        case QMetaType::QString:
        case QMetaType::Double:
        case QMetaType::Bool:
            result = value.toString();
            break;
        default:
            // nil keeps the unit; a table or a function is no unit text either.
            break;
        }
    } else {
        const QString text =
            QStringLiteral("Erro executando script para semântica '%1' com parâmetros '%2' e '%3':\n%4\n")
                .arg(semantic->name(), mnemonic, simplified, luaError);
        qDebug("%s", text.toLocal8Bit().constData());
        if (error)
            *error = luaError;
    }

    pdmUnitAdjustSetRegistry(L, &pdmUnitAdjustTokenKey, nullptr);
    pdmUnitAdjustSetRegistry(L, &pdmUnitAdjustSemanticKey, nullptr);
    // The reference is dropped while its environment still exists; a cached function lives on
    // through the cache's own pointer.
    function.reset();
    env->setTop(top);
    return result;
}

int PdmSemanticManager::compatibleUnits(lua_State *L)
{
    // A Lua error jumps over C++ frames: everything with a destructor lives in the block.
    enum { Fits, NoHandle, NoText, StaleHandle } status = Fits;
    bool fits = false;
    {
        CALL_STACK_SCOPE("PdmSemanticManager::compatibleUnits");
        void *token = lua_type(L, 1) == LUA_TLIGHTUSERDATA ? lua_touserdata(L, 1) : nullptr;
        const int unitType = lua_type(L, 2);
        if (!token) {
            status = NoHandle;
        } else if (unitType != LUA_TSTRING && unitType != LUA_TNUMBER) {
            status = NoText;
        } else {
            void *current = pdmUnitAdjustRegistry(L, &pdmUnitAdjustTokenKey);
            const PdmSharedSemantic *semantic = static_cast<const PdmSharedSemantic *>(
                pdmUnitAdjustRegistry(L, &pdmUnitAdjustSemanticKey));
            // A script that keeps the handle of call 5 in a global and uses it during call 6 finds
            // 6 in the registry and gets the error.
            if (!current || current != token || !semantic) {
                status = StaleHandle;
                const QByteArray message =
                    QCoreApplication::translate("PdmSemanticManager",
                                                "compatible: semântica inválida (o identificador "
                                                "só vale durante a chamada do script)")
                        .toUtf8();
                // The message is copied onto the Lua stack here, so the QByteArray can be
                // destroyed before lua_error raises it further down.
                lua_pushlstring(L, message.constData(), size_t(message.size()));
            } else {
                size_t len = 0;
                const char *text = lua_tolstring(L, 2, &len);
                fits = PdmSemanticFitsUnit(*semantic, QString::fromUtf8(text, qsizetype(len)));
            }
        }
    }
    switch (status) {
    case NoHandle:
        return luaL_typerror(L, 1, "light userdata");
    // The argument is known to be neither string nor number, so this call raises Lua's own type
    // error and the return is not reached.
    case NoText:
        luaL_checkstring(L, 2);
        return 0;
    case StaleHandle:
        return lua_error(L);
    case Fits:
        break;
    }
    lua_pushboolean(L, fits);
    return 1;
}
