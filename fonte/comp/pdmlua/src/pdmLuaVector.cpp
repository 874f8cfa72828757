#include "pdmLuaVector.h"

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

int pdmLuaVectorStrategy(PdmLuaCall &c, int arg)
{
    QString text;
    if (!c.optString(arg, &text, QStringLiteral("all")))
        return -1;
    if (text == QLatin1String("all"))
        return 0;
    if (text == QLatin1String("valid"))
        return 1;
    if (text == QLatin1String("valid_not_na"))
        return 2;
    c.fail(QObject::tr("Estratégia inválida para chamada a values()"));
    return -1;
}

// The next position (0-based) at or after from that the strategy accepts; size when none.
template <class V>
qsizetype pdmLuaVectorNext(const V *vector, qsizetype from, int strategy)
{
    qsizetype p = from;
    const qsizetype n = vector->size();
    while (p < n && ((strategy >= 1 && !vector->isValid(p)) || (strategy == 2 && vector->isNa(p))))
        ++p;
    return p;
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
        const qsizetype p = pdmLuaVectorNext(vector, qsizetype(lua_tointeger(c.L, lua_upvalueindex(2))), strategy);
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
    const int strategy = pdmLuaVectorStrategy(c, 2);
    if (strategy < 0)
        return 0;
    lua_pushvalue(c.L, 1);
    lua_pushinteger(c.L, 0);
    lua_pushinteger(c.L, strategy);
    lua_pushlightuserdata(c.L, static_cast<LuaProxy::Base *>(self));
    lua_pushcclosure(c.L, &pdmLuaVectorIterate<C>, 4);
    return 1;
}

// A write to a vector of an object the script did not make keeps the vector's content first.
template <class V>
void pdmLuaVectorNote(PdmLuaCall &c, V *vector, const PdmSharedBaseObject &owner, const QString &key)
{
    // The recorder first: without one the lookups of the marks are not needed.
    if (!owner)
        return;
    PdmLuaRecorder *recorder = c.recorder();
    if (!recorder || recorder->isNoted(vector) || c.isCreatedByScript(owner->id()) || c.isCreatedKey(key))
        return;
    recorder->noteVectorWrite(vector, owner);
}

// remove, setValid, beginUpdate and endUpdate: the same for numbers and texts.
template <class V>
int pdmLuaVectorRemove(PdmLuaCall &c, V *vector, const PdmSharedBaseObject &owner, const QString &key)
{
    int pos = 0;
    if (!c.optInteger(2, &pos, int(vector->size())))
        return 0;
    if (pos < 1 || pos > vector->size())
        return c.fail(QObject::tr("Índice inválido na chamada a remove()"));
    pdmLuaVectorNote(c, vector, owner, key);
    vector->remove(pos - 1, 1);
    return 0;
}

template <class V>
int pdmLuaVectorSetValid(PdmLuaCall &c, V *vector, const PdmSharedBaseObject &owner, const QString &key)
{
    int pos = 0;
    if (!c.checkInteger(2, &pos))
        return 0;
    if (pos < 1 || pos > vector->size())
        return c.fail(QObject::tr("Índice inválido na chamada a setValid()"));
    pdmLuaVectorNote(c, vector, owner, key);
    vector->setValid(pos - 1, lua_toboolean(c.L, 3));
    return 0;
}

} // namespace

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

void PdmLuaConstNumericVector::restoreWorkUnit(PdmLuaCall &c)
{
    // Once per value read or written: no call-stack scope.
    const char *bytes = nullptr;
    size_t len = 0;
    lua_pushliteral(c.L, "_workUnits");
    lua_rawget(c.L, LUA_GLOBALSINDEX);
    if (lua_istable(c.L, -1)) {
        if (m_id.isEmpty() || (m_owner ? m_owner->id().value() : 0) != m_idOwner)
            vectorId();
        lua_pushlstring(c.L, m_idBytes.constData(), size_t(m_idBytes.size()));
        lua_rawget(c.L, -2);
        if (lua_type(c.L, -1) == LUA_TSTRING || lua_type(c.L, -1) == LUA_TNUMBER)
            bytes = lua_tolstring(c.L, -1, &len);
    } else {
        lua_pushnil(c.L);
    }
    // The same text as last time (the case of every step of a loop): nothing to rebuild.
    if (qsizetype(len) == m_workBytes.size() && (len == 0 || std::memcmp(bytes, m_workBytes.constData(), len) == 0)) {
        lua_pop(c.L, 2);
        return;
    }
    m_workBytes = QByteArray(bytes, qsizetype(len));
    const QString text = QString::fromUtf8(bytes, qsizetype(len));
    lua_pop(c.L, 2);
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

double PdmLuaConstNumericVector::toWork(PdmLuaCall &c, double value)
{
    restoreWorkUnit(c);
    if (!m_converting || (m_vector->hasNa() && value == m_vector->naValue()))
        return value;
    return m_toWork.convert(value);
}

double PdmLuaConstNumericVector::fromWork(PdmLuaCall &c, double value)
{
    restoreWorkUnit(c);
    if (!m_converting || (m_vector->hasNa() && value == m_vector->naValue()))
        return value;
    return m_fromWork.convert(value);
}

bool PdmLuaConstNumericVector::writeAccess(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::writeAccess");
    return c.checkWriteAccess(m_owner ? m_owner->id() : PdmId());
}

int PdmLuaConstNumericVector::id(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::id");
    c.pushString(vectorId());
    return 1;
}

int PdmLuaConstNumericVector::size(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::size");
    lua_pushinteger(c.L, lua_Integer(m_vector->size()));
    return 1;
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
    double value = 0.0;
    if (!c.checkNumber(2, &value))
        return 0;
    lua_pushnumber(c.L, toWork(c, value));
    return 1;
}

int PdmLuaConstNumericVector::fromWorkUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::fromWorkUnit");
    double value = 0.0;
    if (!c.checkNumber(2, &value))
        return 0;
    lua_pushnumber(c.L, fromWork(c, value));
    return 1;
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
    return pdmLuaVectorValues(c, this);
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
    const double stored = na ? m_vector->naValue() : (mode == QLatin1String("baseUnit") ? value : fromWork(c, value));
    pdmLuaVectorNote(c, m_vector, m_owner, vectorId());
    m_vector->insert(pos - 1, stored);
    return 0;
}

int PdmLuaConstNumericVector::remove(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::remove");
    return writeAccess(c) ? pdmLuaVectorRemove(c, m_vector, m_owner, vectorId()) : 0;
}

int PdmLuaConstNumericVector::setValid(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::setValid");
    return writeAccess(c) ? pdmLuaVectorSetValid(c, m_vector, m_owner, vectorId()) : 0;
}

int PdmLuaConstNumericVector::beginUpdate(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::beginUpdate");
    if (!writeAccess(c))
        return 0;
    m_vector->beginUpdate();
    return 0;
}

int PdmLuaConstNumericVector::endUpdate(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaConstNumericVector::endUpdate");
    if (!writeAccess(c))
        return 0;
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

bool PdmLuaTextVector::writeAccess(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::writeAccess");
    return c.checkWriteAccess(m_owner ? m_owner->id() : PdmId());
}

QString PdmLuaTextVector::vectorId() const
{
    CALL_STACK_SCOPE("PdmLuaTextVector::vectorId");
    return QStringLiteral("%1:1").arg(pdmLuaIdText(m_owner ? m_owner->id() : PdmId()));
}

int PdmLuaTextVector::id(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::id");
    c.pushString(vectorId());
    return 1;
}

int PdmLuaTextVector::size(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::size");
    lua_pushinteger(c.L, lua_Integer(m_vector->size()));
    return 1;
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
    pdmLuaVectorNote(c, m_vector, m_owner, vectorId());
    m_vector->insert(pos - 1, na ? m_vector->naValue() : value);
    return 0;
}

int PdmLuaTextVector::remove(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::remove");
    return writeAccess(c) ? pdmLuaVectorRemove(c, m_vector, m_owner, vectorId()) : 0;
}

int PdmLuaTextVector::setValid(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::setValid");
    return writeAccess(c) ? pdmLuaVectorSetValid(c, m_vector, m_owner, vectorId()) : 0;
}

int PdmLuaTextVector::beginUpdate(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::beginUpdate");
    if (!writeAccess(c))
        return 0;
    m_vector->beginUpdate();
    return 0;
}

int PdmLuaTextVector::endUpdate(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextVector::endUpdate");
    if (!writeAccess(c))
        return 0;
    m_vector->endUpdate(false);
    return 0;
}

PdmLuaConstNumericVector *luaVectorFromVariant(const QVariant &value)
{
    CALL_STACK_SCOPE("luaVectorFromVariant");
    if (value.metaType() != QMetaType::fromType<void *>())
        return nullptr;
    return dynamic_cast<PdmLuaConstNumericVector *>(static_cast<LuaProxy::Base *>(value.value<void *>()));
}
