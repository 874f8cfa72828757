#include "pdmLuaCurve.h"

#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmLuaCurveGroup.h"
#include "pdmLuaHelpers.h"
#include "pdmLuaRecorder.h"
#include "pdmSemanticManager.h"

#include <QObject>

namespace {

const char pdmLuaCurveKey = 0;
const char pdmLuaIndexKey = 0;

const PdmLuaMethod<PdmLuaCurve> pdmLuaCurveRead[] = {
    {"name", &PdmLuaCurve::name},
    {"description", &PdmLuaCurve::description},
    {"type", &PdmLuaCurve::type},
    {"semantic", &PdmLuaCurve::semantic},
    {"group", &PdmLuaCurve::group},
    {"dimensions", &PdmLuaCurve::dimensions},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaCurve> pdmLuaCurveWrite[] = {
    {"setName", &PdmLuaCurve::setName},
    {"setDescription", &PdmLuaCurve::setDescription},
    {"setSemanticByTag", &PdmLuaCurve::setSemanticByTag},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaIndex> pdmLuaIndexRead[] = {
    {"name", &PdmLuaIndex::name},
    {"description", &PdmLuaIndex::description},
    {"type", &PdmLuaIndex::type},
    {"limits", &PdmLuaIndex::limits},
    {"size", &PdmLuaIndex::size},
    {"semantic", &PdmLuaIndex::semantic},
    {"group", &PdmLuaIndex::group},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaIndex> pdmLuaIndexWrite[] = {
    {"setName", &PdmLuaIndex::setName},
    {"setDescription", &PdmLuaIndex::setDescription},
    {"setSemanticByTag", &PdmLuaIndex::setSemanticByTag},
    {nullptr, nullptr}};

// setSemanticByTag of curves and indexes: empty removes, an unknown tag changes nothing.
template <class T>
int pdmLuaCurveSetSemantic(PdmLuaCall &c, const QSharedPointer<T> &object, PdmId id)
{
    if (!c.checkWriteAccess(id))
        return 0;
    QString tag;
    if (!c.optString(2, &tag))
        return 0;
    PdmDataManager *dm = c.dataManager();
    PdmSharedSemantic next;
    if (!tag.isEmpty()) {
        next = dm ? dm->semanticManager()->semanticByTag(tag.trimmed().toLower()) : PdmSharedSemantic();
        if (!next)
            return 0;
    }
    const PdmSharedSemantic old = object->semantic();
    object->setSemantic(next);
    if (PdmLuaRecorder *recorder = old != next ? pdmLuaRecorderFor(c, id) : nullptr)
        recorder->add([object, old]() { object->setSemantic(old); }, [object, next]() { object->setSemantic(next); });
    lua_pushboolean(c.L, 1);
    return 1;
}

} // namespace

PdmLuaCurve::PdmLuaCurve(const PdmSharedCurve &curve) : m_curve(curve)
{
    CALL_STACK_SCOPE("PdmLuaCurve::PdmLuaCurve");
}

PdmLuaCurve::~PdmLuaCurve()
{
    CALL_STACK_SCOPE("PdmLuaCurve::~PdmLuaCurve");
}

const void *PdmLuaCurve::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaCurve::typeKey");
    return &pdmLuaCurveKey;
}

void PdmLuaCurve::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaCurve::registerMethods");
    pdmLuaRegisterClass<PdmLuaCurve>(L, metatableIndex, rights, pdmLuaCurveRead, pdmLuaCurveWrite);
}

PdmSharedBaseObject PdmLuaCurve::object() const
{
    CALL_STACK_SCOPE("PdmLuaCurve::object");
    return m_curve;
}

PdmId PdmLuaCurve::id() const
{
    CALL_STACK_SCOPE("PdmLuaCurve::id");
    return m_curve ? m_curve->id() : PdmId();
}

PdmSharedCurve PdmLuaCurve::curve() const
{
    CALL_STACK_SCOPE("PdmLuaCurve::curve");
    return m_curve;
}

int PdmLuaCurve::name(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::name");
    c.pushString(m_curve->name());
    return 1;
}

int PdmLuaCurve::description(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::description");
    c.pushString(m_curve->description());
    return 1;
}

int PdmLuaCurve::type(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::type");
    lua_pushinteger(c.L, m_curve->type());
    return 1;
}

int PdmLuaCurve::semantic(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::semantic");
    const PdmSharedSemantic s = m_curve->semantic();
    if (!s)
        return 0;
    c.pushString(s->tag());
    return 1;
}

int PdmLuaCurve::group(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::group");
    const PdmSharedCurveGroup owner = m_curve->group();
    if (!owner)
        return 0;
    c.pushProxy(new PdmLuaCurveGroup(PdmCurveGroupHandle(owner)));
    return 1;
}

int PdmLuaCurve::dimensions(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::dimensions");
    const auto *multiple = qobject_cast<const PdmMultipleNumericCurve *>(m_curve.data());
    lua_pushinteger(c.L, multiple ? multiple->dimensions() : 1);
    return 1;
}

int PdmLuaCurve::setName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::setName");
    if (!c.checkWriteAccess(id()))
        return 0;
    QString next;
    if (!c.checkString(2, &next))
        return 0;
    const PdmSharedCurve curve = m_curve;
    const QString old = curve->name();
    if (old == next)
        return 0;
    if (!curve->setName(next))
        return c.fail(QObject::tr("Erro alterando o nome da curva %1 para %2.").arg(old, next));
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id()))
        recorder->add([curve, old]() { curve->setName(old); }, [curve, next]() { curve->setName(next); });
    return 0;
}

int PdmLuaCurve::setDescription(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::setDescription");
    const auto owner = m_curve;
    return pdmLuaSetText(
        c, id(), [owner]() { return owner->description(); }, [owner](const QString &v) { owner->setDescription(v); });
}

int PdmLuaCurve::setSemanticByTag(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::setSemanticByTag");
    return pdmLuaCurveSetSemantic(c, m_curve, id());
}

int PdmLuaCurve::create(lua_State *)
{
    CALL_STACK_SCOPE("PdmLuaCurve::create");
    return 0;
}

PdmLuaIndex::PdmLuaIndex(const PdmSharedIndex &index) : m_index(index)
{
    CALL_STACK_SCOPE("PdmLuaIndex::PdmLuaIndex");
}

PdmLuaIndex::~PdmLuaIndex()
{
    CALL_STACK_SCOPE("PdmLuaIndex::~PdmLuaIndex");
}

const void *PdmLuaIndex::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaIndex::typeKey");
    return &pdmLuaIndexKey;
}

void PdmLuaIndex::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaIndex::registerMethods");
    pdmLuaRegisterClass<PdmLuaIndex>(L, metatableIndex, rights, pdmLuaIndexRead, pdmLuaIndexWrite);
}

PdmSharedBaseObject PdmLuaIndex::object() const
{
    CALL_STACK_SCOPE("PdmLuaIndex::object");
    return m_index;
}

PdmId PdmLuaIndex::id() const
{
    CALL_STACK_SCOPE("PdmLuaIndex::id");
    return m_index ? m_index->id() : PdmId();
}

PdmSharedIndex PdmLuaIndex::index() const
{
    CALL_STACK_SCOPE("PdmLuaIndex::index");
    return m_index;
}

int PdmLuaIndex::name(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::name");
    c.pushString(m_index->name());
    return 1;
}

int PdmLuaIndex::description(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::description");
    c.pushString(m_index->description());
    return 1;
}

int PdmLuaIndex::type(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::type");
    lua_pushinteger(c.L, m_index->kind());
    return 1;
}

int PdmLuaIndex::limits(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::limits");
    QString error;
    if (!m_index->loadData(&error))
        return c.fail(QObject::tr("Erro carregando dados do índice %1:\n%2").arg(m_index->name(), error));
    lua_pushnumber(c.L, m_index->firstValue());
    lua_pushnumber(c.L, m_index->lastValue());
    return 2;
}

int PdmLuaIndex::size(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::size");
    lua_pushinteger(c.L, m_index->numValues());
    return 1;
}

int PdmLuaIndex::semantic(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::semantic");
    const PdmSharedSemantic s = m_index->semantic();
    if (!s)
        return 0;
    c.pushString(s->tag());
    return 1;
}

int PdmLuaIndex::group(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::group");
    const PdmSharedCurveGroup owner = m_index->group();
    if (!owner)
        return 0;
    c.pushProxy(new PdmLuaCurveGroup(PdmCurveGroupHandle(owner)));
    return 1;
}

int PdmLuaIndex::setName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::setName");
    const auto owner = m_index;
    return pdmLuaSetText(
        c, id(), [owner]() { return owner->name(); }, [owner](const QString &v) { owner->setName(v); });
}

int PdmLuaIndex::setDescription(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::setDescription");
    const auto owner = m_index;
    return pdmLuaSetText(
        c, id(), [owner]() { return owner->description(); }, [owner](const QString &v) { owner->setDescription(v); });
}

int PdmLuaIndex::setSemanticByTag(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::setSemanticByTag");
    return pdmLuaCurveSetSemantic(c, m_index, id());
}

int PdmLuaIndex::create(lua_State *)
{
    CALL_STACK_SCOPE("PdmLuaIndex::create");
    return 0;
}

void pdmLuaPushCurve(PdmLuaCall &c, const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("pdmLuaPushCurve");
    if (!curve) {
        lua_pushnil(c.L);
        return;
    }
    c.pushProxy(new PdmLuaCurve(curve));
}

void pdmLuaPushIndex(PdmLuaCall &c, const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("pdmLuaPushIndex");
    if (!index) {
        lua_pushnil(c.L);
        return;
    }
    c.pushProxy(new PdmLuaIndex(index));
}

void pdmLuaPushCurveList(PdmLuaCall &c, const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("pdmLuaPushCurveList");
    lua_createtable(c.L, int(curves.size()), 0);
    for (int i = 0; i < int(curves.size()); ++i) {
        pdmLuaPushCurve(c, curves.at(i));
        lua_rawseti(c.L, -2, i + 1);
    }
}

PdmLuaCurve *pdmLuaCurveArg(lua_State *L, int arg)
{
    CALL_STACK_SCOPE("pdmLuaCurveArg");
    return dynamic_cast<PdmLuaCurve *>(luaToProxyObject(L, arg));
}

PdmLuaIndex *pdmLuaIndexArg(lua_State *L, int arg)
{
    CALL_STACK_SCOPE("pdmLuaIndexArg");
    return dynamic_cast<PdmLuaIndex *>(luaToProxyObject(L, arg));
}

QList<LuaProxy::Base *> pdmLuaCurveMetatableSamples(QStringList *names)
{
    CALL_STACK_SCOPE("pdmLuaCurveMetatableSamples");
    QList<LuaProxy::Base *> samples;
    samples << new PdmLuaCurve(PdmSharedCurve()) << new PdmLuaIndex(PdmSharedIndex());
    *names << QStringLiteral("curve") << QStringLiteral("index");
    return samples;
}
