#include "pdmLuaVector.h"

#include "pdmLuaHelpers.h"
#include "pdmLuaObject.h"
#include "pdmLuaRecorder.h"
#include "pdmObject.h"
#include "pdmVector.h"

#include <QObject>

#include <cstring>
#include <limits>
#include <type_traits>

namespace {

const char pdmLuaConstNumericVectorKey = 0;
const char pdmLuaNumericVectorKey = 0;
const char pdmLuaTextVectorKey = 0;

typedef PdmLuaConstNumericVector PdmLuaNumVec;

// The walk of one values() loop over a numeric vector, a plain userdata of its iterator.
struct PdmLuaVectorIteration
{
    qsizetype next;
    int strategy;
    LuaProxy::Base *proxy;
    // The block of the vector userdata (upvalue 1 of the iterator, so alive while it is).
    void *const *block;
    // The owner id the identity text in upvalue 4 was made for.
    quint32 idOwner;
};

// What a direct entry point bound on a curve or index class last found for an object: the
// object's userdata and the block of its cached vector's userdata. Good while no object proxy
// has been collected since (pdmLuaObjectCollections), so that the address is still that object
// and its cache entry is still there.
struct PdmLuaShortcutHint
{
    const void *object;
    void *const *vectorBlock;
    quint64 collections;
};

// The upvalue of the hint in the closures bindShortcut makes.
const int pdmLuaShortcutHintUpvalue = 7;

const PdmLuaMethod<PdmLuaNumVec> pdmLuaVectorNumericRead[] = {
    {"id", &PdmLuaNumVec::id},
    {"size", &PdmLuaNumVec::size},
    {"hasData", &PdmLuaNumVec::hasData},
    {"workUnit", &PdmLuaNumVec::workUnit},
    {"setWorkUnit", &PdmLuaNumVec::setWorkUnit},
    {"toWorkUnit", &PdmLuaNumVec::toWorkUnit},
    {"fromWorkUnit", &PdmLuaNumVec::fromWorkUnit},
    {"at", &PdmLuaNumVec::at},
    {"min", &PdmLuaNumVec::min},
    {"max", &PdmLuaNumVec::max},
    {"values", &PdmLuaNumVec::values},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaNumVec> pdmLuaVectorNumericWrite[] = {
    {"replace", &PdmLuaNumVec::replace},
    {"insert", &PdmLuaNumVec::insert},
    {"appendValues", &PdmLuaNumVec::appendValues},
    {"remove", &PdmLuaNumVec::remove},
    {"setValid", &PdmLuaNumVec::setValid},
    {"beginUpdate", &PdmLuaNumVec::beginUpdate},
    {"endUpdate", &PdmLuaNumVec::endUpdate},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaTextVector> pdmLuaVectorTextRead[] = {
    {"id", &PdmLuaTextVector::id},
    {"size", &PdmLuaTextVector::size},
    {"at", &PdmLuaTextVector::at},
    {"values", &PdmLuaTextVector::values},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaTextVector> pdmLuaVectorTextWrite[] = {
    {"replace", &PdmLuaTextVector::replace},
    {"insert", &PdmLuaTextVector::insert},
    {"remove", &PdmLuaTextVector::remove},
    {"setValid", &PdmLuaTextVector::setValid},
    {"beginUpdate", &PdmLuaTextVector::beginUpdate},
    {"endUpdate", &PdmLuaTextVector::endUpdate},
    {nullptr, nullptr}};

template <class C>
int pdmLuaVectorGc(lua_State *L)
{
    bool wrong = false;
    {
        CALL_STACK_SCOPE("pdmLuaVectorGc");
        LuaProxy::Base *base = luaToProxyObject(L, 1);
        C *self = dynamic_cast<C *>(base);
        if (self) {
            LuaProxy::release(L, 1);
            if constexpr (std::is_same<C, PdmLuaNumVec>::value)
                self->releaseLuaReferences(L);
            delete self;
        } else if (base) {
            wrong = true;
            pdmLuaKeepError(QObject::tr("%1 garbage collector chamado sobre objeto incorreto.")
                                .arg(QLatin1String(std::is_same<C, PdmLuaTextVector>::value ? "PdmLuaTextVector"
                                                                                            : "PdmLuaConstNumericVector"))
                                .toUtf8());
        }
    }
    if (wrong)
        return pdmLuaRaiseKeptError(L);
    return 0;
}

// Read table always; write table with the access upvalues unless read only.
template <class C>
void pdmLuaVectorSetup(lua_State *L, int metatable, lua_CFunction gc, const PdmLuaMethod<C> *read,
                       const PdmLuaMethod<C> *write)
{
    const int top = lua_gettop(L);
    lua_pushcfunction(L, gc);
    lua_setfield(L, metatable, "__gc");
    lua_getfield(L, metatable, "__index");
    pdmLuaRegisterMethodTable<C>(L, read, 0);
    lua_getglobal(L, "scriptRights");
    const int rights = int(lua_tointeger(L, -1));
    lua_pop(L, 1);
    if (write && rights == PDML_READ_ONLY) {
        pdmLuaRegisterRefusalTable<C>(L, write);
    } else if (write) {
        const int methods = lua_gettop(L);
        pushAccessUpvalues(L);
        lua_pushvalue(L, methods);
        pdmLuaRegisterMethodTable<C>(L, write, 2);
    }
    lua_settop(L, top);
}

// The iterator of values(): upvalue 1 the vector userdata (kept alive), 2 the next position
// (0-based), 3 the strategy. The size is read at every step.
template <class C>
int pdmLuaVectorIterate(lua_State *L)
{
    return pdmLuaProtect(L, 0, [](PdmLuaCall &c) -> int {
        CALL_STACK_SCOPE("pdmLuaVectorIterate");
        // Upvalue 4 is the object values() was called on: while the userdata still holds it,
        // no type check is needed at every step.
        C *self = nullptr;
        void *const known = lua_touserdata(c.L, lua_upvalueindex(4));
        const auto *block = static_cast<void *const *>(lua_touserdata(c.L, lua_upvalueindex(1)));
        if (known && block && lua_type(c.L, lua_upvalueindex(1)) == LUA_TUSERDATA && *block == known)
            self = static_cast<C *>(static_cast<LuaProxy::Base *>(known));
        else
            self = dynamic_cast<C *>(luaToProxyObject(c.L, lua_upvalueindex(1)));
        if (!self)
            return c.fail(QObject::tr("values_iterator() chamada com contexto inválido"));
        const int strategy = int(lua_tointeger(c.L, lua_upvalueindex(3)));
        const auto *vector = self->vector();
        const qsizetype p = pdmLuaValuesNext(vector, qsizetype(lua_tointeger(c.L, lua_upvalueindex(2))), strategy);
        if (p >= vector->size())
            return 0;
        lua_pushinteger(c.L, lua_Integer(p + 1));
        lua_replace(c.L, lua_upvalueindex(2));
        lua_pushinteger(c.L, lua_Integer(p + 1));
        if (vector->isNa(p))
            lua_pushnil(c.L);
        else
            self->pushIteratedValue(c, p);
        return 2;
    });
}

template <class C>
int pdmLuaVectorValues(PdmLuaCall &c, C *self)
{
    const int strategy = pdmLuaValuesStrategy(c, 2);
    if (strategy < 0)
        return 0;
    lua_pushvalue(c.L, 1);
    lua_pushinteger(c.L, 0);
    lua_pushinteger(c.L, strategy);
    lua_pushlightuserdata(c.L, static_cast<LuaProxy::Base *>(self));
    lua_pushcclosure(c.L, &pdmLuaVectorIterate<C>, 4);
    return 1;
}

// The vector of the class a direct entry point serves (its metatable is upvalue 1) at index,
// or null.
PdmLuaConstNumericVector *pdmLuaVectorOfClass(lua_State *L, int index)
{
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index))
        return nullptr;
    const bool ofClass = lua_rawequal(L, -1, lua_upvalueindex(1));
    lua_pop(L, 1);
    void *const *block = ofClass ? static_cast<void *const *>(lua_touserdata(L, index)) : nullptr;
    return block && *block ? static_cast<PdmLuaConstNumericVector *>(static_cast<LuaProxy::Base *>(*block)) : nullptr;
}

// The hint of a bound entry point: its own (upvalue 7), or for replace one shared by all its
// bindings. Those are all over the numeric vector class and give the same vector storage and
// identity text for an object, so any of their cached vectors writes alike. Shared without a
// lock: the model and the scripts that change it live on the application's thread.
template <bool Shared>
Q_ALWAYS_INLINE PdmLuaShortcutHint *pdmLuaVectorHint(lua_State *L)
{
    if (Shared) {
        static PdmLuaShortcutHint shared = {nullptr, nullptr, 0};
        return &shared;
    }
    return static_cast<PdmLuaShortcutHint *>(lua_touserdata(L, lua_upvalueindex(pdmLuaShortcutHintUpvalue)));
}

// The vector the hint gives for argument 1, left in place; null when the hint does not answer.
Q_ALWAYS_INLINE PdmLuaConstNumericVector *pdmLuaVectorHinted(lua_State *L, const PdmLuaShortcutHint *hint)
{
    const void *object = lua_touserdata(L, 1);
    if (!hint || !object || hint->object != object || hint->collections != pdmLuaObjectCollections()
        || lua_type(L, 1) != LUA_TUSERDATA)
        return nullptr;
    void *const proxy = *hint->vectorBlock;
    return proxy ? static_cast<PdmLuaConstNumericVector *>(static_cast<LuaProxy::Base *>(proxy)) : nullptr;
}

// After the cache gave the vector at the top of the stack for argument 1: the hint remembers it
// when argument 1 is an object proxy (whose collection the count of collections notes).
void pdmLuaVectorKeepHint(lua_State *L, PdmLuaShortcutHint *hint)
{
    if (!hint || lua_type(L, 1) != LUA_TUSERDATA || !dynamic_cast<PdmLuaObject *>(luaToProxyObject(L, 1)))
        return;
    hint->object = lua_touserdata(L, 1);
    hint->vectorBlock = static_cast<void *const *>(lua_touserdata(L, -1));
    hint->collections = pdmLuaObjectCollections();
}

// The vector argument of a direct entry point, put at index 1. Bound on a curve or index class
// (upvalue 3 the class's cache, 4 the objects whose cached vector was found of the class),
// argument 1 is the object: its vector is the one its data() gave first, kept in the cache as
// the Lua copies of the methods keep it. Null when it is not a vector of the class: the
// method's own call then decides.
template <bool Bound>
PdmLuaConstNumericVector *pdmLuaVectorShortcutSelf(lua_State *L, PdmLuaShortcutHint *hint)
{
    if (!Bound)
        return pdmLuaVectorOfClass(L, 1);
    lua_pushvalue(L, 1);
    lua_rawget(L, lua_upvalueindex(4));
    if (void *const *block = static_cast<void *const *>(lua_touserdata(L, -1))) {
        if (*block)
            pdmLuaVectorKeepHint(L, hint);
        lua_replace(L, 1);
        return *block ? static_cast<PdmLuaConstNumericVector *>(static_cast<LuaProxy::Base *>(*block)) : nullptr;
    }
    lua_pop(L, 1);
    lua_pushvalue(L, 1);
    lua_rawget(L, lua_upvalueindex(3));
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_getfield(L, 1, "data");
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
        lua_pushvalue(L, 1);
        lua_pushvalue(L, -2);
        lua_rawset(L, lua_upvalueindex(3));
    }
    PdmLuaConstNumericVector *const self = pdmLuaVectorOfClass(L, -1);
    if (self) {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, -2);
        lua_rawset(L, lua_upvalueindex(4));
        pdmLuaVectorKeepHint(L, hint);
    }
    lua_replace(L, 1);
    return self;
}

// The vector of a direct entry point's argument 1 for its common call: from the hint when it
// answers (argument 1 left as it is, *hint kept for the fallback), else through the cache
// (argument 1 becomes the vector, *hint null).
template <bool Bound, bool Shared>
Q_ALWAYS_INLINE PdmLuaConstNumericVector *pdmLuaVectorShortcutFast(lua_State *L, PdmLuaShortcutHint **hint)
{
    *hint = Bound ? pdmLuaVectorHint<Shared>(L) : nullptr;
    if (PdmLuaConstNumericVector *const self = Bound ? pdmLuaVectorHinted(L, *hint) : nullptr)
        return self;
    PdmLuaConstNumericVector *const self = pdmLuaVectorShortcutSelf<Bound>(L, *hint);
    *hint = nullptr;
    return self;
}

// The method itself, as the redirector calls it, for every call a direct entry point leaves.
int pdmLuaVectorShortcutCall(lua_State *L, int rightsUpvalue, const char *name,
                             int (PdmLuaConstNumericVector::*member)(PdmLuaCall &))
{
    return pdmLuaProtect(L, rightsUpvalue, [name, member](PdmLuaCall &c) -> int {
        CALL_STACK_SCOPE("PdmLuaConstNumericVector::shortcutCall");
        auto *self = dynamic_cast<PdmLuaConstNumericVector *>(luaToProxyObject(c.L, 1));
        if (!self)
            return c.fail(QString::asprintf("Redirector for method %s called on incorrect object type.", name));
        return (self->*member)(c);
    });
}

int pdmLuaVectorIteratorRefusal(lua_State *L)
{
    pdmLuaKeepError(QObject::tr("values_iterator() chamada com contexto inválido").toUtf8());
    return pdmLuaRaiseKeptError(L);
}

// toWorkUnit and fromWorkUnit: the number of argument 2 converted.
int pdmLuaVectorConvertArg(PdmLuaCall &c, PdmLuaConstNumericVector *self,
                           double (PdmLuaConstNumericVector::*convert)(PdmLuaCall &, double))
{
    double value = 0.0;
    if (!c.checkNumber(2, &value))
        return 0;
    lua_pushnumber(c.L, (self->*convert)(c, value));
    return 1;
}

// A write to a vector keeps the vector's content first; of an object the script made, as
// bookkeeping only (its values must survive an undone and redone change of its group's rows).
template <class V>
void pdmLuaVectorNote(PdmLuaCall &c, V *vector, const PdmSharedBaseObject &owner, const QString &key)
{
    // The recorder first: without one the lookups of the marks are not needed.
    if (!owner)
        return;
    PdmLuaRecorder *recorder = c.recorder();
    if (!recorder || recorder->isNoted(vector))
        return;
    recorder->noteVectorWrite(vector, owner, c.isCreatedByScript(owner->id()) || c.isCreatedKey(key));
}

// The note of a direct entry point's write, with the access upvalues of its closure (5 and 6).
void pdmLuaVectorShortcutNote(lua_State *L, PdmLuaConstNumericVector *self)
{
    PdmLuaCall c(L, 5);
    pdmLuaVectorNote(c, self->vector(), self->sharedObject(), self->vectorId());
}

// The direct entry points over the redirectors of a numeric vector class's metatable; replace
// only where the script may write everything (elsewhere its redirector checks the access).
void pdmLuaVectorShortcuts(lua_State *L, int metatable, bool write)
{
    const int top = lua_gettop(L);
    lua_getfield(L, metatable, "__index");
    lua_getglobal(L, "scriptRights");
    const bool all = int(lua_tointeger(L, -1)) == PDML_WRITE_ALL;
    lua_pop(L, 1);
    PdmLuaConstNumericVector::registerShortcuts(L, metatable, lua_gettop(L), write && all);
    lua_settop(L, top);
}

} // namespace

template <class View>
bool PdmLuaVectorView<View>::writeAccess(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaVectorView::writeAccess");
    const View *self = static_cast<const View *>(this);
    return c.checkWriteAccess(self->m_owner ? self->m_owner->id() : PdmId());
}

template <class View>
int PdmLuaVectorView<View>::id(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaVectorView::id");
    c.pushString(static_cast<const View *>(this)->vectorId());
    return 1;
}

template <class View>
int PdmLuaVectorView<View>::size(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaVectorView::size");
    lua_pushinteger(c.L, lua_Integer(static_cast<const View *>(this)->m_vector->size()));
    return 1;
}

template <class View>
int PdmLuaVectorView<View>::remove(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaVectorView::remove");
    if (!writeAccess(c))
        return 0;
    View *self = static_cast<View *>(this);
    int pos = 0;
    if (!c.optInteger(2, &pos, int(self->m_vector->size())))
        return 0;
    if (pos < 1 || pos > self->m_vector->size())
        return c.fail(QObject::tr("Índice inválido na chamada a remove()"));
    if (!pdmLuaMayChangeLength(c, self->m_owner.data()))
        return 0;
    pdmLuaVectorNote(c, self->m_vector, self->m_owner, self->vectorId());
    self->m_vector->remove(pos - 1, 1);
    return 0;
}

template <class View>
int PdmLuaVectorView<View>::setValid(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaVectorView::setValid");
    if (!writeAccess(c))
        return 0;
    View *self = static_cast<View *>(this);
    int pos = 0;
    if (!c.checkInteger(2, &pos))
        return 0;
    if (pos < 1 || pos > self->m_vector->size())
        return c.fail(QObject::tr("Índice inválido na chamada a setValid()"));
    pdmLuaVectorNote(c, self->m_vector, self->m_owner, self->vectorId());
    self->m_vector->setValid(pos - 1, lua_toboolean(c.L, 3));
    return 0;
}

template <class View>
int PdmLuaVectorView<View>::beginUpdate(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaVectorView::beginUpdate");
    if (!writeAccess(c))
        return 0;
    static_cast<View *>(this)->m_vector->beginUpdate();
    return 0;
}

template <class View>
int PdmLuaVectorView<View>::endUpdate(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaVectorView::endUpdate");
    if (!writeAccess(c))
        return 0;
    static_cast<View *>(this)->m_vector->endUpdate(false);
    return 0;
}

template class PdmLuaVectorView<PdmLuaConstNumericVector>;
template class PdmLuaVectorView<PdmLuaTextVector>;

void pdmLuaNoteNumericVectorWrite(PdmLuaCall &c, PdmNumericVector *vector, const PdmSharedBaseObject &owner,
                                  const QString &key)
{
    pdmLuaVectorNote(c, vector, owner, key);
}

bool pdmLuaNumericInsertArguments(PdmLuaCall &c, double fallback, int *pos, double *value, QString *mode,
                                  int *valueArg)
{
    CALL_STACK_SCOPE("pdmLuaNumericInsertArguments");
    const int n = c.top();
    if (n < 2 || n > 4) {
        c.fail(QObject::tr("Número inválido de parâmetros na chamada a insert()"));
        return false;
    }
    *pos = 0;
    *valueArg = n == 2 ? 2 : 3;
    return (n == 2 || c.optInteger(2, pos, 0)) && c.optNumber(*valueArg, value, fallback) &&
           (n < 4 || c.optString(4, mode));
}

PdmLuaConstNumericVector::PdmLuaConstNumericVector(PdmNumericVector *vector, const PdmSharedBaseObject &owner,
                                                   const QSharedPointer<QObject> &carrier, int dimension)
    : m_vector(vector), m_owner(owner), m_carrier(carrier), m_dimension(dimension)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::PdmLuaConstNumericVector");
}

PdmLuaConstNumericVector::~PdmLuaConstNumericVector()
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::~PdmLuaConstNumericVector");
}

const void *PdmLuaConstNumericVector::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::typeKey");
    return &pdmLuaConstNumericVectorKey;
}

void PdmLuaConstNumericVector::setupMetatable(lua_State *L, int metatableIndex)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::setupMetatable");
    pdmLuaVectorSetup<PdmLuaNumVec>(L, metatableIndex, &pdmLuaVectorGc<PdmLuaNumVec>, pdmLuaVectorNumericRead,
                                    nullptr);
    pdmLuaVectorShortcuts(L, metatableIndex, false);
}

PdmSharedBaseObject PdmLuaConstNumericVector::sharedObject() const
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::sharedObject");
    return m_owner;
}

PdmNumericVector *PdmLuaConstNumericVector::vector() const
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::vector");
    return m_vector;
}

QString PdmLuaConstNumericVector::vectorId() const
{
    // Read at every step of a loop over the values: no call-stack scope.
    const quint32 owner = m_owner ? m_owner->id().value() : 0;
    if (m_id.isEmpty() || owner != m_idOwner) {
        m_id = QStringLiteral("%1:%2").arg(pdmLuaIdText(PdmId(owner))).arg(m_dimension);
        m_idBytes = m_id.toUtf8();
        m_idOwner = owner;
    }
    return m_id;
}

Q_ALWAYS_INLINE int PdmLuaConstNumericVector::readWorkUnitField(lua_State *L, int idUpvalue, quint32 idOwner)
{
    // Once per value read or written while a work unit may be chosen: no call-stack scope.
    const quint32 owner = ownerId();
    if (idUpvalue > 0 && owner == idOwner) {
        lua_pushvalue(L, lua_upvalueindex(idUpvalue));
    } else {
        if (m_idRef == LUA_NOREF || owner != m_idRefOwner)
            keepIdentity(L, owner);
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_idRef);
    }
    lua_rawget(L, -2);
    const char *bytes = nullptr;
    size_t len = 0;
    const int type = lua_type(L, -1);
    if (type == LUA_TSTRING || type == LUA_TNUMBER)
        bytes = lua_tolstring(L, -1, &len);
    if (qsizetype(len) != m_workBytes.size() || (len != 0 && std::memcmp(bytes, m_workBytes.constData(), len) != 0))
        applyWorkText(bytes, len);
    return 2;
}

Q_ALWAYS_INLINE void PdmLuaConstNumericVector::restoreWorkUnit(lua_State *L, int keyUpvalue, int idUpvalue, quint32 idOwner)
{
    // Once per value read or written: no call-stack scope. The common case is the raw lookup
    // of the table, a look for any entry in it, and no work unit before and after; the rest
    // lies out of this path.
    if (keyUpvalue > 0)
        lua_pushvalue(L, lua_upvalueindex(keyUpvalue));
    else
        lua_pushliteral(L, "_workUnits");
    lua_rawget(L, LUA_GLOBALSINDEX);
    int read = 1;
    if (lua_type(L, -1) == LUA_TTABLE) {
        // While this view has found the table without any entry, asking for any entry answers
        // for its own one as well, without the identity text pushed and looked up. A table
        // found with entries once is asked for the field from then on.
        if (m_workUnitsBare) {
            lua_pushnil(L);
            if (lua_next(L, -2) == 0) {
                if (!m_workBytes.isEmpty())
                    applyWorkText(nullptr, 0);
                read = 1;
            } else {
                lua_settop(L, -3);
                m_workUnitsBare = false;
                read = readWorkUnitField(L, idUpvalue, idOwner);
            }
        } else {
            read = readWorkUnitField(L, idUpvalue, idOwner);
        }
    } else if (!m_workBytes.isEmpty()) {
        applyWorkText(nullptr, 0);
    }
    // A direct entry point returns its results above what was read.
    if (keyUpvalue == 0)
        lua_settop(L, -1 - read);
}

void PdmLuaConstNumericVector::keepIdentity(lua_State *L, quint32 owner)
{
    // The identity text in the registry: pushing it again at every value costs no new string.
    if (m_id.isEmpty() || owner != m_idOwner)
        vectorId();
    if (m_idRef != LUA_NOREF)
        luaL_unref(L, LUA_REGISTRYINDEX, m_idRef);
    lua_pushlstring(L, m_idBytes.constData(), size_t(m_idBytes.size()));
    m_idRef = luaL_ref(L, LUA_REGISTRYINDEX);
    m_idRefOwner = owner;
}

void PdmLuaConstNumericVector::applyWorkText(const char *bytes, size_t len)
{
    m_workBytes = QByteArray(bytes, qsizetype(len));
    const QString text = QString::fromUtf8(bytes, qsizetype(len));
    if (text == m_workText)
        return;
    m_workText = text;
    m_converting = false;
    if (text.isEmpty())
        return;
    const Unit work(text);
    const Unit stored = m_vector->unit();
    if (work == stored)
        return;
    m_toWork = UnitConverter(stored, work);
    m_fromWork = UnitConverter(work, stored);
    m_converting = m_toWork.isValid() && m_fromWork.isValid();
}

Q_ALWAYS_INLINE double PdmLuaConstNumericVector::toWork(lua_State *L, int keyUpvalue, double value, int idUpvalue,
                                                       quint32 idOwner)
{
    restoreWorkUnit(L, keyUpvalue, idUpvalue, idOwner);
    if (!m_converting || (m_vector->hasNa() && value == m_vector->naValue()))
        return value;
    return m_toWork.convert(value);
}

Q_ALWAYS_INLINE double PdmLuaConstNumericVector::fromRestoredWork(double value) const
{
    if (!m_converting || (m_vector->hasNa() && value == m_vector->naValue()))
        return value;
    return m_fromWork.convert(value);
}

Q_ALWAYS_INLINE double PdmLuaConstNumericVector::fromWork(lua_State *L, int keyUpvalue, double value)
{
    restoreWorkUnit(L, keyUpvalue, 0, 0);
    return fromRestoredWork(value);
}

void PdmLuaConstNumericVector::restoreWorkUnit(PdmLuaCall &c)
{
    // Once per value read or written: no call-stack scope.
    restoreWorkUnit(c.L, 0, 0, 0);
}

double PdmLuaConstNumericVector::toWork(PdmLuaCall &c, double value)
{
    return toWork(c.L, 0, value);
}

double PdmLuaConstNumericVector::fromWork(PdmLuaCall &c, double value)
{
    return fromWork(c.L, 0, value);
}

void PdmLuaConstNumericVector::releaseLuaReferences(lua_State *L)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::releaseLuaReferences");
    if (m_idRef != LUA_NOREF)
        luaL_unref(L, LUA_REGISTRYINDEX, m_idRef);
    m_idRef = LUA_NOREF;
}

int PdmLuaConstNumericVector::hasData(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::hasData");
    lua_pushboolean(c.L, m_vector->min() != std::numeric_limits<double>::max());
    return 1;
}

int PdmLuaConstNumericVector::workUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::workUnit");
    restoreWorkUnit(c);
    c.pushString(m_converting ? Unit(m_workText).symbol() : m_vector->unit().symbol());
    return 1;
}

int PdmLuaConstNumericVector::setWorkUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::setWorkUnit");
    QString text;
    if (!c.checkString(2, &text))
        return 0;
    pdmLuaRawGlobal(c.L, "_workUnits");
    if (lua_istable(c.L, -1)) {
        c.pushString(vectorId());
        lua_pushvalue(c.L, 2);
        lua_rawset(c.L, -3);
    }
    lua_pop(c.L, 1);
    const Unit work(text);
    const Unit stored = m_vector->unit();
    lua_pushboolean(c.L, !work.isNull() && (work == stored || UnitConverter(stored, work).isValid()));
    return 1;
}

int PdmLuaConstNumericVector::toWorkUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::toWorkUnit");
    return pdmLuaVectorConvertArg(c, this, &PdmLuaConstNumericVector::toWork);
}

int PdmLuaConstNumericVector::fromWorkUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::fromWorkUnit");
    return pdmLuaVectorConvertArg(c, this, &PdmLuaConstNumericVector::fromWork);
}

int PdmLuaConstNumericVector::at(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::at");
    int pos = 0;
    QString mode;
    if (!c.checkInteger(2, &pos) || !c.optString(3, &mode))
        return 0;
    if (pos < 1 || pos > m_vector->size())
        return 0;
    const double stored = m_vector->value(pos - 1);
    if (m_vector->isNa(pos - 1))
        lua_pushnil(c.L);
    else
        lua_pushnumber(c.L, mode == QLatin1String("baseUnit") ? stored : toWork(c, stored));
    lua_pushboolean(c.L, m_vector->isValid(pos - 1));
    return 2;
}

int PdmLuaConstNumericVector::min(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::min");
    if (m_vector->min() == std::numeric_limits<double>::max())
        return 0;
    lua_pushnumber(c.L, toWork(c, m_vector->min()));
    return 1;
}

int PdmLuaConstNumericVector::max(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::max");
    if (m_vector->min() == std::numeric_limits<double>::max())
        return 0;
    lua_pushnumber(c.L, toWork(c, m_vector->max()));
    return 1;
}

int PdmLuaConstNumericVector::values(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::values");
    const int strategy = pdmLuaValuesStrategy(c, 2);
    if (strategy < 0)
        return 0;
    lua_pushvalue(c.L, 1);
    auto *state = static_cast<PdmLuaVectorIteration *>(lua_newuserdata(c.L, sizeof(PdmLuaVectorIteration)));
    state->next = 0;
    state->strategy = strategy;
    state->proxy = static_cast<LuaProxy::Base *>(this);
    state->block = static_cast<void *const *>(lua_touserdata(c.L, 1));
    vectorId();
    state->idOwner = m_idOwner;
    lua_pushliteral(c.L, "_workUnits");
    lua_pushlstring(c.L, m_idBytes.constData(), size_t(m_idBytes.size()));
    lua_pushcclosure(c.L, &PdmLuaConstNumericVector::luaIterate, 4);
    return 1;
}

int PdmLuaConstNumericVector::luaIterate(lua_State *L)
{
    // Once per step of a loop: no call-stack scope, no native call object. Upvalues: 1 the
    // vector userdata (kept alive), 2 the walk (next position, strategy, and the proxy values()
    // was called on: while the userdata still holds it no type check is needed), 3 the key of
    // the work units, 4 the vector's identity text. The size is read at every step.
    auto *const state = static_cast<PdmLuaVectorIteration *>(lua_touserdata(L, lua_upvalueindex(2)));
    PdmLuaConstNumericVector *self = nullptr;
    if (state && state->block && *state->block == state->proxy && state->proxy)
        self = static_cast<PdmLuaConstNumericVector *>(state->proxy);
    else
        self = dynamic_cast<PdmLuaConstNumericVector *>(luaToProxyObject(L, lua_upvalueindex(1)));
    if (!self || !state)
        return pdmLuaVectorIteratorRefusal(L);
    const PdmNumericVector *const vector = self->m_vector;
    const qsizetype p = pdmLuaValuesNext(vector, state->next, state->strategy);
    if (p >= vector->size())
        return 0;
    state->next = p + 1;
    if (vector->isNa(p)) {
        lua_pushinteger(L, lua_Integer(p + 1));
        lua_pushnil(L);
        return 2;
    }
    // The conversion first: what it reads stays on the stack under the two results.
    const bool own = self == state->proxy;
    const double value = self->toWork(L, 3, vector->value(p), own ? 4 : 0, own ? state->idOwner : 0);
    lua_pushinteger(L, lua_Integer(p + 1));
    lua_pushnumber(L, value);
    return 2;
}

template <bool Bound>
int PdmLuaConstNumericVector::luaValues(lua_State *L)
{
    // Once per loop: the strategy is read by the method itself.
    pdmLuaVectorShortcutSelf<Bound>(L, Bound ? pdmLuaVectorHint<false>(L) : nullptr);
    return pdmLuaVectorShortcutCall(L, 0, "values", &PdmLuaConstNumericVector::values);
}

template <bool Bound>
int PdmLuaConstNumericVector::luaAt(lua_State *L)
{
    PdmLuaShortcutHint *hint = nullptr;
    PdmLuaConstNumericVector *const self = pdmLuaVectorShortcutFast<Bound, false>(L, &hint);
    // The stored unit asked by name is served here too (a copy of an index reads it so).
    bool baseUnit = false;
    if (self && lua_type(L, 3) == LUA_TSTRING) {
        size_t len = 0;
        const char *mode = lua_tolstring(L, 3, &len);
        baseUnit = len == 8 && std::memcmp(mode, "baseUnit", 8) == 0;
    }
    if (self && lua_type(L, 2) == LUA_TNUMBER && (baseUnit || lua_type(L, 3) <= LUA_TNIL)) {
        const PdmNumericVector *const vector = self->m_vector;
        const int pos = int(lua_tointeger(L, 2));
        if (pos < 1 || pos > vector->size())
            return 0;
        if (vector->isNa(pos - 1))
            lua_pushnil(L);
        else if (baseUnit)
            lua_pushnumber(L, vector->value(pos - 1));
        else
            lua_pushnumber(L, self->toWork(L, 2, vector->value(pos - 1)));
        lua_pushboolean(L, vector->isValid(pos - 1));
        return 2;
    }
    if (hint)
        pdmLuaVectorShortcutSelf<Bound>(L, hint);
    return pdmLuaVectorShortcutCall(L, 0, "at", &PdmLuaConstNumericVector::at);
}

template <bool Bound>
int PdmLuaConstNumericVector::luaSize(lua_State *L)
{
    PdmLuaShortcutHint *hint = nullptr;
    if (PdmLuaConstNumericVector *const self = pdmLuaVectorShortcutFast<Bound, false>(L, &hint)) {
        lua_pushinteger(L, lua_Integer(self->m_vector->size()));
        return 1;
    }
    return pdmLuaVectorShortcutCall(L, 0, "size", &PdmLuaConstNumericVector::size);
}

template <bool Bound>
int PdmLuaConstNumericVector::luaReplace(lua_State *L)
{
    // The call of a loop over the values: replace(i, v) with two numbers (bound only for a
    // script that may write everything). Any other call goes to the method, which checks and
    // refuses as always. What is no number reads as 0, so only a 0 needs its type asked;
    // numeric texts read as the method reads them.
    PdmLuaShortcutHint *hint = nullptr;
    PdmLuaConstNumericVector *const self = pdmLuaVectorShortcutFast<Bound, true>(L, &hint);
    if (self) {
        PdmNumericVector *const vector = self->m_vector;
        const int pos = int(lua_tointeger(L, 2));
        const double value = lua_tonumber(L, 3);
        if (pos >= 1 && pos <= vector->size() && (value != 0.0 || lua_type(L, 3) == LUA_TNUMBER)
            && (lua_gettop(L) == 3 || lua_type(L, 4) == LUA_TNIL)) {
            const double stored = self->fromWork(L, 2, value);
            if (self->m_owner) {
                if (self->m_recorderState != L || self->m_recorderStamp != PdmLuaRecorder::attachStamp()) {
                    self->m_recorder = PdmLuaRecorder::of(L);
                    self->m_recorderState = L;
                    self->m_recorderStamp = PdmLuaRecorder::attachStamp();
                }
                if (self->m_recorder && !self->m_recorder->isNoted(vector))
                    pdmLuaVectorShortcutNote(L, self);
            }
            // Inside the script's update block this only writes the value and marks the block.
            vector->replace(pos - 1, stored);
            return 0;
        }
    }
    if (hint)
        pdmLuaVectorShortcutSelf<Bound>(L, hint);
    return pdmLuaVectorShortcutCall(L, 5, "replace", &PdmLuaConstNumericVector::replace);
}

int PdmLuaConstNumericVector::bindShortcut(lua_State *L)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::bindShortcut");
    const lua_CFunction method = lua_tocfunction(L, 1);
    const lua_CFunction pairs[][2] = {
        {&PdmLuaConstNumericVector::luaValues<false>, &PdmLuaConstNumericVector::luaValues<true>},
        {&PdmLuaConstNumericVector::luaAt<false>, &PdmLuaConstNumericVector::luaAt<true>},
        {&PdmLuaConstNumericVector::luaSize<false>, &PdmLuaConstNumericVector::luaSize<true>},
        {&PdmLuaConstNumericVector::luaReplace<false>, &PdmLuaConstNumericVector::luaReplace<true>}};
    lua_CFunction entry = nullptr;
    for (const auto &pair : pairs) {
        if (method && method == pair[0])
            entry = pair[1];
    }
    const bool known = entry != nullptr;
    if (!known || !lua_istable(L, 2)) {
        lua_pushnil(L);
        return 1;
    }
    lua_settop(L, 2);
    int count = 0;
    while (lua_getupvalue(L, 1, count + 1))
        ++count;
    if (count != pdmLuaShortcutHintUpvalue - 1) {
        lua_settop(L, 2);
        lua_pushnil(L);
        return 1;
    }
    lua_pushvalue(L, 2);
    lua_replace(L, 2 + 3);
    lua_newtable(L);
    lua_newtable(L);
    lua_pushliteral(L, "k");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_replace(L, 2 + 4);
    auto *hint = static_cast<PdmLuaShortcutHint *>(lua_newuserdata(L, sizeof(PdmLuaShortcutHint)));
    *hint = PdmLuaShortcutHint{nullptr, nullptr, 0};
    lua_pushcclosure(L, entry, count + 1);
    return 1;
}

void PdmLuaConstNumericVector::registerShortcuts(lua_State *L, int metatable, int methodsIndex, bool write)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::registerShortcuts");
    struct Entry
    {
        const char *name;
        lua_CFunction function;
        bool write;
    };
    static const Entry entries[] = {{"values", &PdmLuaConstNumericVector::luaValues<false>, false},
                                    {"at", &PdmLuaConstNumericVector::luaAt<false>, false},
                                    {"size", &PdmLuaConstNumericVector::luaSize<false>, false},
                                    {"replace", &PdmLuaConstNumericVector::luaReplace<false>, true}};
    for (const Entry &e : entries) {
        if (e.write && !write)
            continue;
        // 1 the class's metatable, 2 the key of the work units, 3 and 4 the caches of a binding
        // on a curve or index class, 5 and 6 the access upvalues of a write.
        lua_pushvalue(L, metatable);
        lua_pushliteral(L, "_workUnits");
        lua_pushnil(L);
        lua_pushnil(L);
        int count = 4;
        if (e.write) {
            count += pushAccessUpvalues(L);
        } else {
            lua_pushnil(L);
            lua_pushnil(L);
            count += 2;
        }
        lua_pushcclosure(L, e.function, count);
        lua_setfield(L, methodsIndex, e.name);
    }
}

void PdmLuaConstNumericVector::pushIteratedValue(PdmLuaCall &c, qsizetype position)
{
    // Once per step of a loop: no call-stack scope.
    lua_pushnumber(c.L, toWork(c, m_vector->value(position)));
}

int PdmLuaConstNumericVector::replace(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::replace");
    if (!writeAccess(c))
        return 0;
    int pos = 0;
    double value = 0.0;
    QString mode;
    // replace(i, v) with two numbers, the call of a loop over the values, reads them directly.
    if (lua_type(c.L, 2) == LUA_TNUMBER && lua_type(c.L, 3) == LUA_TNUMBER && lua_isnoneornil(c.L, 4)) {
        pos = int(lua_tointeger(c.L, 2));
        value = lua_tonumber(c.L, 3);
    } else if (!c.checkInteger(2, &pos) || !c.optNumber(3, &value, 0.0) || !c.optString(4, &mode)) {
        return 0;
    }
    if (pos < 1 || pos > m_vector->size())
        return c.fail(QObject::tr("Índice inválido na chamada a replace()"));
    const bool na = c.isNoneOrNil(3);
    if (na && !m_vector->hasNa())
        return c.fail(QObject::tr("Valor NA é inválido em chamada a replace()"));
    const double stored = na ? m_vector->naValue() : (mode == QLatin1String("baseUnit") ? value : fromWork(c, value));
    pdmLuaVectorNote(c, m_vector, m_owner, vectorId());
    m_vector->replace(pos - 1, stored);
    return 0;
}

int PdmLuaConstNumericVector::insert(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::insert");
    if (!writeAccess(c))
        return 0;
    int pos = 0;
    double value = 0.0;
    QString mode;
    int valueArg = 0;
    if (!pdmLuaNumericInsertArguments(c, 0.0, &pos, &value, &mode, &valueArg))
        return 0;
    if (pos == 0)
        pos = int(m_vector->size()) + 1;
    if (pos < 1 || pos > m_vector->size() + 1)
        return c.fail(QObject::tr("Índice inválido na chamada a insert()"));
    const bool na = c.isNoneOrNil(valueArg);
    if (na && !m_vector->hasNa())
        return c.fail(QObject::tr("Valor NA é inválido em chamada a insert()"));
    if (!pdmLuaMayChangeLength(c, m_owner.data()))
        return 0;
    const double stored = na ? m_vector->naValue() : (mode == QLatin1String("baseUnit") ? value : fromWork(c, value));
    pdmLuaVectorNote(c, m_vector, m_owner, vectorId());
    m_vector->insert(pos - 1, stored);
    return 0;
}

int PdmLuaConstNumericVector::appendValues(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::appendValues");
    if (!writeAccess(c))
        return 0;
    if (!lua_istable(c.L, 2))
        return c.fail(QObject::tr("Tabela inválida na chamada a appendValues()"));
    QString mode;
    if (!c.optString(3, &mode))
        return 0;
    const bool baseUnit = mode == QLatin1String("baseUnit");
    const int count = int(lua_objlen(c.L, 2));
    // No Lua runs during the call: the work unit is read once for all the values.
    if (!baseUnit)
        restoreWorkUnit(c);
    // Every element is checked before the vector changes: a refused call changes nothing.
    QVector<double> stored(count);
    for (int i = 0; i < count; ++i) {
        lua_rawgeti(c.L, 2, i + 1);
        const int type = lua_type(c.L, -1);
        if (type == LUA_TNUMBER) {
            const double value = lua_tonumber(c.L, -1);
            stored[i] = baseUnit ? value : fromRestoredWork(value);
        } else if ((type == LUA_TNIL || (type == LUA_TBOOLEAN && !lua_toboolean(c.L, -1))) && m_vector->hasNa()) {
            stored[i] = m_vector->naValue();
        } else {
            lua_pop(c.L, 1);
            return c.fail(QObject::tr("Valor inválido na posição %1 em chamada a appendValues()").arg(i + 1));
        }
        lua_pop(c.L, 1);
    }
    if (count > 0 && !pdmLuaMayChangeLength(c, m_owner.data()))
        return 0;
    pdmLuaVectorNote(c, m_vector, m_owner, vectorId());
    // An empty vector (a curve the script fills) takes the values whole.
    if (m_vector->isEmpty()) {
        m_vector->setData(stored);
        return 0;
    }
    m_vector->beginUpdate();
    for (int i = 0; i < count; ++i)
        m_vector->append(stored.at(i));
    m_vector->endUpdate(false);
    return 0;
}


PdmLuaNumericVector::~PdmLuaNumericVector()
{
    CALL_STACK_SCOPE("PdmLuaNumericVector::~PdmLuaNumericVector");
    if (m_vector && m_vector->updateDepth() > 0)
        m_vector->endUpdate(true);
}

const void *PdmLuaNumericVector::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaNumericVector::typeKey");
    return &pdmLuaNumericVectorKey;
}

void PdmLuaNumericVector::setupMetatable(lua_State *L, int metatableIndex)
{
    CALL_STACK_SCOPE("PdmLuaNumericVector::setupMetatable");
    pdmLuaVectorSetup<PdmLuaNumVec>(L, metatableIndex, &pdmLuaVectorGc<PdmLuaNumVec>, pdmLuaVectorNumericRead,
                                    pdmLuaVectorNumericWrite);
    pdmLuaVectorShortcuts(L, metatableIndex, true);
}

PdmLuaTextVector::PdmLuaTextVector(PdmVector<QString> *vector, const PdmSharedBaseObject &owner,
                                   const QSharedPointer<QObject> &carrier)
    : m_vector(vector), m_owner(owner), m_carrier(carrier)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::PdmLuaTextVector");
}

PdmLuaTextVector::~PdmLuaTextVector()
{
    CALL_STACK_SCOPE("PdmLuaTextVector::~PdmLuaTextVector");
}

const void *PdmLuaTextVector::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaTextVector::typeKey");
    return &pdmLuaTextVectorKey;
}

void PdmLuaTextVector::setupMetatable(lua_State *L, int metatableIndex)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::setupMetatable");
    pdmLuaVectorSetup<PdmLuaTextVector>(L, metatableIndex, &pdmLuaVectorGc<PdmLuaTextVector>, pdmLuaVectorTextRead,
                                        pdmLuaVectorTextWrite);
}

PdmSharedBaseObject PdmLuaTextVector::sharedObject() const
{
    CALL_STACK_SCOPE("PdmLuaTextVector::sharedObject");
    return m_owner;
}

PdmVector<QString> *PdmLuaTextVector::vector() const
{
    CALL_STACK_SCOPE("PdmLuaTextVector::vector");
    return m_vector;
}

void PdmLuaTextVector::pushIteratedValue(PdmLuaCall &c, qsizetype position)
{
    // Once per step of a loop: no call-stack scope.
    c.pushString(m_vector->value(position));
}

QString PdmLuaTextVector::vectorId() const
{
    CALL_STACK_SCOPE("PdmLuaTextVector::vectorId");
    return QStringLiteral("%1:1").arg(pdmLuaIdText(m_owner ? m_owner->id() : PdmId()));
}

int PdmLuaTextVector::at(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::at");
    int pos = 0;
    if (!c.checkInteger(2, &pos))
        return 0;
    if (pos < 1 || pos > m_vector->size())
        return 0;
    if (m_vector->isNa(pos - 1))
        lua_pushnil(c.L);
    else
        c.pushString(m_vector->value(pos - 1));
    lua_pushboolean(c.L, m_vector->isValid(pos - 1));
    return 2;
}

int PdmLuaTextVector::values(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::values");
    return pdmLuaVectorValues(c, this);
}

int PdmLuaTextVector::replace(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::replace");
    if (!writeAccess(c))
        return 0;
    int pos = 0;
    QString value;
    if (!c.checkInteger(2, &pos) || !c.optString(3, &value))
        return 0;
    if (pos < 1 || pos > m_vector->size())
        return c.fail(QObject::tr("Índice inválido na chamada a replace()"));
    const bool na = c.isNoneOrNil(3);
    if (na && !m_vector->hasNa())
        return c.fail(QObject::tr("Valor NA é inválido em chamada a replace()"));
    pdmLuaVectorNote(c, m_vector, m_owner, vectorId());
    m_vector->replace(pos - 1, na ? m_vector->naValue() : value);
    return 0;
}

int PdmLuaTextVector::insert(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::insert");
    if (!writeAccess(c))
        return 0;
    const int n = c.top();
    if (n < 2 || n > 4)
        return c.fail(QObject::tr("Número inválido de parâmetros na chamada a insert()"));
    int pos = 0;
    QString value;
    const int valueArg = n == 2 ? 2 : 3;
    if ((n > 2 && !c.optInteger(2, &pos, 0)) || !c.optString(valueArg, &value))
        return 0;
    if (pos == 0)
        pos = int(m_vector->size()) + 1;
    if (pos < 1 || pos > m_vector->size() + 1)
        return c.fail(QObject::tr("Índice inválido na chamada a insert()"));
    const bool na = c.isNoneOrNil(valueArg);
    if (na && !m_vector->hasNa())
        return c.fail(QObject::tr("Valor NA é inválido em chamada a insert()"));
    if (!pdmLuaMayChangeLength(c, m_owner.data()))
        return 0;
    pdmLuaVectorNote(c, m_vector, m_owner, vectorId());
    m_vector->insert(pos - 1, na ? m_vector->naValue() : value);
    return 0;
}


PdmLuaConstNumericVector *luaVectorFromVariant(const QVariant &value)
{
    CALL_STACK_SCOPE("luaVectorFromVariant");
    if (value.metaType() != QMetaType::fromType<void *>())
        return nullptr;
    return dynamic_cast<PdmLuaConstNumericVector *>(static_cast<LuaProxy::Base *>(value.value<void *>()));
}
