/*
 * Lets Lua scripts read, change and create zones of the project through a handle to the zone.
 * Registration passes one table of getters and one of setters to the shared class helper, together
 * with the rights given for the environment. A call takes its arguments from the Lua stack,
 * starting at position 2 because the object itself is at 1, and returns how many results it
 * pushed. Setters check their input before touching the zone, and limits and units also hand a
 * pair of undo and redo steps to the recorder when there is one.
 */
#include "pdmLuaZone.h"

#include "pdmDataManager.h"
#include "pdmLuaAttributeGroup.h"
#include "pdmLuaCurve.h"
#include "pdmLuaHelpers.h"
#include "pdmLuaRecorder.h"
#include "pdmLuaWell.h"
#include "pdmWell.h"

#include <QObject>

namespace {

// Only the address matters: typeKey() returns it as the identity of this class, so the value is
// never read.
const char pdmLuaZoneKey = 0;

// The null pair marks the end of the table and has to stay last.
const PdmLuaMethod<PdmLuaZone> pdmLuaZoneRead[] = {
    {"name", &PdmLuaZone::name},
    {"limits", &PdmLuaZone::limits},
    {"unit", &PdmLuaZone::unit},
    {"attributeGroup", &PdmLuaZone::attributeGroup},
    {"well", &PdmLuaZone::well},
    {"indexRange", &PdmLuaZone::indexRange},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaZone> pdmLuaZoneWrite[] = {
    {"setName", &PdmLuaZone::setName},
    {"setLimits", &PdmLuaZone::setLimits},
    {"setUnit", &PdmLuaZone::setUnit},
    {"setAttributeGroup", &PdmLuaZone::setAttributeGroup},
    {nullptr, nullptr}};

} // namespace

PdmLuaZone::PdmLuaZone(const PdmZoneHandle &zone) : PdmLuaHandle<PdmZone>(zone)
{
    CALL_STACK_SCOPE("PdmLuaZone::PdmLuaZone");
}

PdmLuaZone::~PdmLuaZone()
{
    CALL_STACK_SCOPE("PdmLuaZone::~PdmLuaZone");
}

const void *PdmLuaZone::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaZone::typeKey");
    return &pdmLuaZoneKey;
}

void PdmLuaZone::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaZone::registerMethods");
    pdmLuaRegisterClass<PdmLuaZone>(L, metatableIndex, rights, pdmLuaZoneRead, pdmLuaZoneWrite,
                                    &PdmLuaHandle<PdmZone>::handleIndexMetamethod<PdmLuaZone>, "createZone",
                                    &PdmLuaZone::create);
}

int PdmLuaZone::name(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaZone::name");
    c.pushString(data()->name());
    return 1;
}

int PdmLuaZone::limits(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaZone::limits");
    // One shared pointer serves both reads, so the two limits come from the same zone object.
    const PdmSharedZone zone = data();
    lua_pushnumber(c.L, zone->first());
    lua_pushnumber(c.L, zone->last());
    return 2;
}

int PdmLuaZone::unit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaZone::unit");
    c.pushString(data()->unit().symbol());
    return 1;
}

int PdmLuaZone::attributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaZone::attributeGroup");
    const PdmSharedZone owner = data();
    return pdmLuaPushOwnedAttributeGroup(c, owner->attributeGroup());
}

int PdmLuaZone::well(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaZone::well");
    return pdmLuaPushWell(c, data()->well());
}

int PdmLuaZone::indexRange(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaZone::indexRange");
    PdmLuaIndex *luaIndex = pdmLuaIndexArg(c.L, 2);
    const PdmSharedNumericIndex index = luaIndex ? luaIndex->index().objectCast<PdmNumericIndex>() : PdmSharedNumericIndex();
    // An index of another kind is refused like a missing one.
    if (!index)
        return c.fail(QObject::tr("indexRange() chamada com índice inválido"));
    // Both flags are optional, since lua_toboolean gives false for an argument that is absent or
    // nil.
    const bool inside = lua_toboolean(c.L, 3);
    const bool validOnly = lua_toboolean(c.L, 4);
    int first = -1;
    int last = -1;
    // A range that cannot be found is not an error: the script simply gets no values.
    if (!data()->indexRange(index, &first, &last, inside, validOnly))
        return 0;
    // Positions count from 0 here and from 1 in Lua, so 0 to 9 is returned as 1 to 10.
    lua_pushnumber(c.L, first + 1);
    lua_pushnumber(c.L, last + 1);
    return 2;
}

int PdmLuaZone::setName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaZone::setName");
    // The callbacks below capture this shared pointer by value, so each keeps the zone alive for
    // as long as it exists itself.
    const auto owner = data();
    // A zone without a well supplies an empty list of siblings. QT_TRANSLATE_NOOP only marks the
    // message for translation and passes on the source text.
    return pdmLuaSetUniqueName(
        c, id(), [owner]() { return owner->name(); }, [owner](const QString &v) { owner->setName(v); },
        [owner]() { return owner->well() ? owner->well()->zones() : QList<PdmZoneHandle>(); },
        QT_TRANSLATE_NOOP("QObject", "Erro alterando o nome da zona %1 para %2."));
}

int PdmLuaZone::setLimits(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaZone::setLimits");
    if (!c.checkWriteAccess(id()))
        return 0;
    double first = 0.0;
    double last = 0.0;
    if (!c.checkNumber(2, &first) || !c.checkNumber(3, &last))
        return 0;
    // As the zone refuses them.
    if (!std::isfinite(first) || !std::isfinite(last))
        return c.fail(QObject::tr("setLimits() chamada com limite inválido: %1")
                          .arg(pdmLuaNumberText(std::isfinite(first) ? last : first)));
    // Must follow the finite check, because any comparison with NaN is false and would let it
    // through. Equal limits are accepted: 5 and 5 pass, 7 and 5 are refused.
    if (first > last)
        return c.fail(QObject::tr("setLimits() chamada com valores inválidos. Limite inicial deve ser menor que o final."));
    const PdmSharedZone zone = data();
    // The old limits have to be read before setLimits() overwrites them, or undo would restore the
    // new ones.
    const double oldFirst = zone->first();
    const double oldLast = zone->last();
    zone->setLimits(first, last);
    // Without a recorder the change still stands, but no undo step is kept. The steps hold the
    // shared pointer, so they can run after the script's own handle is gone.
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id()))
        recorder->add([zone, oldFirst, oldLast]() { zone->setLimits(oldFirst, oldLast); },
                      [zone, first, last]() { zone->setLimits(first, last); });
    return 0;
}

int PdmLuaZone::setUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaZone::setUnit");
    if (!c.checkWriteAccess(id()))
        return 0;
    QString symbol;
    if (!c.checkString(2, &symbol))
        return 0;
    const PdmSharedZone zone = data();
    // A copy, not a reference, so the later setUnit() cannot alter what undo puts back.
    const Unit old = zone->unit();
    const Unit next(symbol);
    zone->setUnit(next);
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id()))
        recorder->add([zone, old]() { zone->setUnit(old); }, [zone, next]() { zone->setUnit(next); });
    return 0;
}

int PdmLuaZone::setAttributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaZone::setAttributeGroup");
    const auto owner = data();
    // Checked against the zone's well first; on failure the setter is not reached and the zone
    // keeps its current group.
    if (!pdmLuaAttributeGroupInWell(c, owner->well()))
        return 0;
    return pdmLuaSetAttributeGroupOf(
        c, id(), QObject::tr("setAttributeGroup() chamada com grupo inválido"), [owner]() { return owner->attributeGroup(); },
        [owner](const PdmAttributeGroupHandle &h) { owner->setAttributeGroup(h); });
}

// Takes the bare Lua state, unlike the methods in the tables, because it is registered as
// "createZone" and has no existing zone to work on.
int PdmLuaZone::create(lua_State *L)
{
    return pdmLuaCreateHandleObject<PdmLuaZone, PdmZone>(L);
}
