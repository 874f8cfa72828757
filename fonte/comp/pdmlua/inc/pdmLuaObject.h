#ifndef PDMLUAOBJECT_H
#define PDMLUAOBJECT_H

#include "pdmluaExport.h"

#include <lua.hpp>

#include "callStack.h"
#include "luaProxy.h"
#include "pdm.h"
#include "pdmHandle.h"
#include "pdmLuaRecorder.h"

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <exception>
#include <type_traits>

class PdmDataManager;
class PdmLuaRecorder;

// Access levels of a script (global scriptRights during the set-up).
enum PdmLuaRights { PDML_READ_ONLY = 1, PDML_WRITE_OWN = 2, PDML_WRITE_ALL = 3, PDML_WRITE_TEMP = 4 };
// Undo modes of a script run (global scriptUndoMode).
enum PdmLuaUndoMode { PDML_NO_UNDO = 1, PDML_UNDO_RECORD = 2, PDML_UNDO_EXEC = 3 };

// The identity text of a model object in Lua: the PdmId read as a signed 32-bit integer.
PDMLUA_EXPORT QString pdmLuaIdText(PdmId id);

// One native call from Lua. Lua raises errors by longjmp, which skips C++ destructors: the
// native code reports misuse through fail() and the argument checks here, and the entry point
// (pdmLuaProtect) raises the Lua error once every C++ object of the call is gone.
class PDMLUA_EXPORT PdmLuaCall
{
public:
    // rightsUpvalue: the upvalue holding scriptRights (2 in write methods, 1 in creators, 0 none).
    PdmLuaCall(lua_State *L, int rightsUpvalue);

    lua_State *const L;

    // Records the message; returns 0 so that members can "return c.fail(...)".
    int fail(const QString &message);
    bool failed() const;
    const QByteArray &message() const;

    int top() const;
    bool isNoneOrNil(int arg) const;
    // As luaL_check*/luaL_opt*: false with Lua's standard argument message when wrong.
    bool checkString(int arg, QString *out);
    bool optString(int arg, QString *out, const QString &fallback = QString());
    bool checkNumber(int arg, double *out);
    bool optNumber(int arg, double *out, double fallback);
    bool checkInteger(int arg, int *out);
    bool optInteger(int arg, int *out, int fallback);
    bool checkLightUserdata(int arg, void **out);
    bool checkDataManager(int arg, PdmDataManager **out);

    // The access level of the running closure (0 outside write closures).
    int rights() const;
    bool checkWriteAccess(PdmId id);
    bool checkSameObjectKind(PdmId a, PdmId b);
    void markCreatedObject(PdmId id);
    void markCreatedKey(const QString &key);
    // A registered object the script made leaves the registry when the run is undone and comes
    // back on redo.
    void recordCreation(const PdmSharedBaseObject &object);
    // Whether the object was made by this script (its changes need no undo).
    bool isCreatedByScript(PdmId id) const;
    bool isCreatedKey(const QString &key) const;

    // The data manager of the environment (the one project:dm() gives).
    PdmDataManager *dataManager() const;
    // The recorder of the environment's run, null when the run records nothing.
    PdmLuaRecorder *recorder() const;

    void pushString(const QString &text);
    // Hands a newly allocated proxy to Lua (its userdata owns it from now on).
    void pushProxy(LuaProxy::Base *proxy);
    void pushVariant(const QVariant &value);

private:
    bool argError(int arg, const QString &extra);
    bool typeError(int arg, const char *expected);
    int m_rightsUpvalue;
    bool m_failed = false;
    QByteArray m_message;
};

// Pushes a global without metamethods: a script's metatable on the globals must not run (and
// raise) inside native code.
inline void pdmLuaRawGlobal(lua_State *L, const char *name)
{
    lua_pushstring(L, name);
    lua_rawget(L, LUA_GLOBALSINDEX);
}

// Keeps the message of a failed call where no destructor is needed, and raises it.
PDMLUA_EXPORT void pdmLuaKeepError(const QByteArray &message);
PDMLUA_EXPORT int pdmLuaRaiseKeptError(lua_State *L);

// The name the object of argument 2 takes as it joins an owner: argument 3 when the Lua side
// gave one (unique among the owner's children), else current.
PDMLUA_EXPORT QString pdmLuaJoinName(PdmLuaCall &c, const QString &current);
// Gives the object of argument 2 that name through its own setName, checked and recorded as a
// script's call; false, with the call failed, when refused. Called once every check of the
// join has passed: a refused join leaves the name alone.
PDMLUA_EXPORT bool pdmLuaTakeJoinName(PdmLuaCall &c);

// Runs body(PdmLuaCall&) and raises its failure as a Lua error after the call's scope closed.
template <class F>
int pdmLuaProtect(lua_State *L, int rightsUpvalue, const F &body)
{
    int results = 0;
    bool failed = false;
    {
        PdmLuaCall call(L, rightsUpvalue);
        try {
            results = body(call);
        } catch (const std::exception &e) {
            call.fail(QString::fromUtf8(e.what()));
        } catch (...) {
            call.fail(QStringLiteral("Pdm: erro interno na chamada nativa."));
        }
        if (call.failed()) {
            failed = true;
            pdmLuaKeepError(call.message());
        }
    }
    if (failed)
        return pdmLuaRaiseKeptError(L);
    return results;
}

// One entry of a method table: the Lua name and the member that serves it.
template <class C>
struct PdmLuaMethod
{
    const char *name;
    int (C::*member)(PdmLuaCall &);
};

// Base of the Lua classes of the data model.
class PDMLUA_EXPORT PdmLuaObject : public LuaProxy::Base
{
public:
    PdmLuaObject();
    ~PdmLuaObject() override;

    // __gc, __eq, then registerMethods with the global scriptRights.
    void setupMetatable(lua_State *L, int metatableIndex) override;
    virtual void registerMethods(lua_State *L, int metatableIndex, int rights) = 0;
    // The wrapped object (null for a handle not loaded yet).
    virtual PdmSharedBaseObject object() const = 0;
    virtual PdmId id() const = 0;

    // Proxies alive in this process (leak checks).
    static int liveCount();

    // Base methods of every class.
    int luaId(PdmLuaCall &c);
    int luaAttribute(PdmLuaCall &c);
    int luaObjAttributeGroupExists(PdmLuaCall &c);
    int luaSetAttribute(PdmLuaCall &c);
    int luaCreateObjAttributeGroup(PdmLuaCall &c);
    int luaRemoveObjAttributeGroup(PdmLuaCall &c);

protected:
    // The object, loading it when it sits behind a handle; null with *error on failure.
    virtual PdmSharedBaseObject loadedObject(QString *error);

private:
    bool objectAttributeTarget(PdmLuaCall &c, const QString &group, PdmSharedBaseObject *target,
                               bool *absent);
};

PDMLUA_EXPORT int pdmLuaObjectGc(lua_State *L);
PDMLUA_EXPORT int pdmLuaObjectEq(lua_State *L);
// Pushes the globals scriptRights and scriptObjIds; returns 2.
PDMLUA_EXPORT int pushAccessUpvalues(lua_State *L);
// The PdmLuaObject held by a variant made from a proxy userdata, or null.
PDMLUA_EXPORT PdmLuaObject *luaObjectFromVariant(const QVariant &value);
// The PdmLuaObject of argument arg, or null.
PDMLUA_EXPORT PdmLuaObject *pdmLuaObjectArg(lua_State *L, int arg);

template <class C>
int pdmLuaMethodRedirector(lua_State *L)
{
    const auto *entry = static_cast<const PdmLuaMethod<C> *>(lua_touserdata(L, lua_upvalueindex(1)));
    return pdmLuaProtect(L, 2, [entry](PdmLuaCall &c) -> int {
        CALL_STACK_SCOPE("PdmLuaObject::methodRedirector");
        C *self = dynamic_cast<C *>(luaToProxyObject(c.L, 1));
        if (!self || !entry)
            return c.fail(QString::asprintf("Redirector for method %s called on incorrect object type.",
                                            entry ? entry->name : "?"));
        return (self->*(entry->member))(c);
    });
}

// Whether the write methods of class C write the values of a data vector (the vectors, and the
// numeric index with its own value writers): those extend the run's open vector segments.
template <class C>
struct PdmLuaWritesValues : std::integral_constant<bool, !std::is_base_of<PdmLuaObject, C>::value>
{
};

// A write method: the run's open vector segments take their state before it changes the model.
template <class C>
int pdmLuaWriteMethodRedirector(lua_State *L)
{
    if (!PdmLuaWritesValues<C>::value) {
        if (PdmLuaRecorder *recorder = PdmLuaRecorder::of(L))
            recorder->beforeChange();
    }
    return pdmLuaMethodRedirector<C>(L);
}

// Registers the entries into the table on top of the stack; the nUp values just below the table
// become upvalues 2..nUp+1 of every closure (the access values of the write methods).
template <class C>
void pdmLuaRegisterMethodTable(lua_State *L, const PdmLuaMethod<C> *table, int nUp)
{
    const int target = lua_gettop(L);
    for (const PdmLuaMethod<C> *e = table; e && e->name; ++e) {
        lua_pushlightuserdata(L, const_cast<PdmLuaMethod<C> *>(e));
        for (int i = 0; i < nUp; ++i)
            lua_pushvalue(L, target - nUp + i);
        lua_pushcclosure(L, nUp > 0 ? &pdmLuaWriteMethodRedirector<C> : &pdmLuaMethodRedirector<C>, nUp + 1);
        lua_setfield(L, target, e->name);
    }
}

// In the read-only mode a writing method or creator is a function that refuses with a message
// naming the mode (its name is the closure's upvalue); a missing method would only say "nil".
PDMLUA_EXPORT int pdmLuaReadOnlyRefusal(lua_State *L);

template <class C>
void pdmLuaRegisterRefusalTable(lua_State *L, const PdmLuaMethod<C> *table)
{
    const int target = lua_gettop(L);
    for (const PdmLuaMethod<C> *e = table; e && e->name; ++e) {
        lua_pushstring(L, e->name);
        lua_pushcclosure(L, &pdmLuaReadOnlyRefusal, 1);
        lua_setfield(L, target, e->name);
    }
}

// The base tables, typed for the class C whose redirector checks the object.
template <class C>
struct PdmLuaBaseTables
{
    static const PdmLuaMethod<C> read[];
    static const PdmLuaMethod<C> write[];
};

template <class C>
const PdmLuaMethod<C> PdmLuaBaseTables<C>::read[] = {
    {"id", &PdmLuaObject::luaId},
    {"attribute", &PdmLuaObject::luaAttribute},
    {"objAttributeGroupExists", &PdmLuaObject::luaObjAttributeGroupExists},
    {nullptr, nullptr}};

template <class C>
const PdmLuaMethod<C> PdmLuaBaseTables<C>::write[] = {
    {"setAttribute", &PdmLuaObject::luaSetAttribute},
    {"createObjAttributeGroup", &PdmLuaObject::luaCreateObjAttributeGroup},
    {"removeObjAttributeGroup", &PdmLuaObject::luaRemoveObjAttributeGroup},
    {nullptr, nullptr}};

// Fills the method tables of class C: the base tables and the class's own tables into the
// metatable's "__index" (or "__methods" for handle classes, whose "__index" then becomes
// indexFunction); when rights is not 1 also the write tables with the access upvalues and the
// creator global. Base classes' tables (baseRead/baseWrite) go before the class's own.
template <class C, class B = C>
void pdmLuaRegisterClass(lua_State *L, int metatable, int rights, const PdmLuaMethod<C> *read,
                         const PdmLuaMethod<C> *write, lua_CFunction indexFunction = nullptr,
                         const char *creatorName = nullptr, lua_CFunction creator = nullptr,
                         const PdmLuaMethod<B> *baseRead = nullptr,
                         const PdmLuaMethod<B> *baseWrite = nullptr)
{
    const int top = lua_gettop(L);
    lua_getfield(L, metatable, "__index");
    if (indexFunction) {
        lua_pushvalue(L, -1);
        lua_setfield(L, metatable, "__methods");
        lua_pushcfunction(L, indexFunction);
        lua_setfield(L, metatable, "__index");
    }
    pdmLuaRegisterMethodTable<C>(L, PdmLuaBaseTables<C>::read, 0);
    if (baseRead)
        pdmLuaRegisterMethodTable<B>(L, baseRead, 0);
    pdmLuaRegisterMethodTable<C>(L, read, 0);
    if (rights == PDML_READ_ONLY) {
        pdmLuaRegisterRefusalTable<C>(L, PdmLuaBaseTables<C>::write);
        if (baseWrite)
            pdmLuaRegisterRefusalTable<B>(L, baseWrite);
        pdmLuaRegisterRefusalTable<C>(L, write);
        if (creatorName && creator) {
            lua_pushstring(L, creatorName);
            lua_pushcclosure(L, &pdmLuaReadOnlyRefusal, 1);
            lua_setglobal(L, creatorName);
        }
    } else {
        const int methods = lua_gettop(L);
        pushAccessUpvalues(L);
        lua_pushvalue(L, methods);
        pdmLuaRegisterMethodTable<C>(L, PdmLuaBaseTables<C>::write, 2);
        if (baseWrite)
            pdmLuaRegisterMethodTable<B>(L, baseWrite, 2);
        pdmLuaRegisterMethodTable<C>(L, write, 2);
        lua_pop(L, 1);
        // A class prepared after the set-up (a kind pushed for the first time) leaves the
        // creator as the library scripts made it.
        lua_getglobal(L, creatorName ? creatorName : "");
        const bool creatorSet = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (creatorName && creator && !creatorSet) {
            lua_pushcclosure(L, creator, 2);
            lua_setglobal(L, creatorName);
        } else {
            lua_pop(L, 2);
        }
    }
    lua_settop(L, top);
}

// Base of the classes whose model object sits behind a handle: the object is loaded the first
// time a method other than id is reached.
template <class T>
class PdmLuaHandle : public PdmLuaObject
{
public:
    // Copies the handle; while the source has not loaded its object, the copy's load is passed on
    // to it (the model's own handle then holds the object without a second read).
    explicit PdmLuaHandle(const PdmHandle<T> &source) : m_handle(source)
    {
        CALL_STACK_SCOPE("PdmLuaHandle::PdmLuaHandle");
        if (!source.isLoaded() && !source.id().isNull())
            QObject::connect(m_handle.changeTracker(), &PdmHandleChangeTrackerBase::handleLoaded,
                             source.changeTracker(), &PdmHandleChangeTrackerBase::dataLoadedSlot);
    }
    ~PdmLuaHandle() override { CALL_STACK_SCOPE("PdmLuaHandle::~PdmLuaHandle"); }

    PdmSharedBaseObject object() const override
    {
        CALL_STACK_SCOPE("PdmLuaHandle::object");
        return m_handle.loadedObject();
    }
    PdmId id() const override
    {
        CALL_STACK_SCOPE("PdmLuaHandle::id");
        return m_handle.id();
    }
    // The object, loaded on first use; null when it cannot be loaded.
    QSharedPointer<T> data() const
    {
        CALL_STACK_SCOPE("PdmLuaHandle::data");
        return m_handle.data();
    }
    const PdmHandle<T> &handle() const
    {
        CALL_STACK_SCOPE("PdmLuaHandle::handle");
        return m_handle;
    }

    // "__index" of the handle classes.
    template <class C>
    static int handleIndexMetamethod(lua_State *L)
    {
        return pdmLuaProtect(L, 0, [](PdmLuaCall &c) -> int {
            CALL_STACK_SCOPE("PdmLuaHandle::handleIndexMetamethod");
            C *self = dynamic_cast<C *>(luaToProxyObject(c.L, 1));
            if (!self)
                return c.fail(QObject::tr("PdmLuaHandle index MM chamado sobre objeto incorreto."));
            size_t len = 0;
            const char *key = lua_tolstring(c.L, 2, &len);
            if (!lua_getmetatable(c.L, 1))
                return c.fail(QObject::tr("__index metamethod: Objeto não possui metatable"));
            if (!self->m_handle.isLoaded() && !(key && QByteArray(key, int(len)) == "id")) {
                if (!self->m_handle.data())
                    return c.fail(QObject::tr("Erro carregando dados do objeto %1\n%2.")
                                      .arg(pdmLuaIdText(self->m_handle.id()), self->m_handle.loadError()));
            }
            lua_getfield(c.L, -1, "__methods");
            if (!lua_istable(c.L, -1)) {
                lua_pushnil(c.L);
                return 1;
            }
            lua_pushvalue(c.L, 2);
            lua_rawget(c.L, -2);
            return 1;
        });
    }

protected:
    PdmSharedBaseObject loadedObject(QString *error) override
    {
        CALL_STACK_SCOPE("PdmLuaHandle::loadedObject");
        QSharedPointer<T> object = m_handle.data();
        if (!object && error)
            *error = m_handle.loadError();
        return object;
    }

    PdmHandle<T> m_handle;
};

#endif
