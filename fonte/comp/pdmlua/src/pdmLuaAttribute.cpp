/*
 * Lets Lua scripts read, change and create attributes, and read semantics. Method tables pair Lua
 * names with member functions, and registerMethods hands them over with the script's rights. A
 * setter checks write access first, then its arguments, keeps the old value, changes the model and
 * gives the recorder an undo and redo pair. Some setters leave those steps to shared helpers. The
 * proxies hold shared pointers, so an attribute stays alive as long as a proxy or a recorded step
 * refers to it.
 */
#include "pdmLuaAttribute.h"

#include "pdmDataManager.h"
#include "pdmLuaHelpers.h"
#include "pdmLuaRecorder.h"
#include "pdmSemanticManager.h"

#include <QMetaType>
#include <QObject>

namespace {

// Only the addresses of these two keys count: typeKey() returns them to tell the proxy classes
// apart, and their value is not read.
const char pdmLuaAttributeKey = 0;
const char pdmLuaSemanticKey = 0;

const PdmLuaMethod<PdmLuaAttribute> pdmLuaAttributeRead[] = {
    {"name", &PdmLuaAttribute::name},
    {"value", &PdmLuaAttribute::value},
    {"unit", &PdmLuaAttribute::unit},
    {"description", &PdmLuaAttribute::description},
    {"semantic", &PdmLuaAttribute::semantic},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaAttribute> pdmLuaAttributeWrite[] = {
    {"setName", &PdmLuaAttribute::setName},
    {"setValue", &PdmLuaAttribute::setValue},
    {"setUnit", &PdmLuaAttribute::setUnit},
    {"setDescription", &PdmLuaAttribute::setDescription},
    {"setSemanticByTag", &PdmLuaAttribute::setSemanticByTag},
    {nullptr, nullptr}};

const PdmLuaMethod<PdmLuaSemantic> pdmLuaSemanticRead[] = {
    {"name", &PdmLuaSemantic::name},
    {"description", &PdmLuaSemantic::description},
    {nullptr, nullptr}};

// Holds only the closing null entry: scripts get no method that changes a semantic, but
// registration still takes a write table.
const PdmLuaMethod<PdmLuaSemantic> pdmLuaSemanticWrite[] = {{nullptr, nullptr}};

// The value of a Lua argument as an attribute value; false for a type attributes cannot hold.
bool pdmLuaAttributeValueArg(lua_State *L, int arg, QVariant *out)
{
    // Switches on the actual Lua type because Lua's own conversions are looser: the text "12" must
    // stay text and not become the number 12.
    switch (lua_type(L, arg)) {
    case LUA_TNONE:
    // A missing argument and an explicit nil both succeed with an invalid QVariant, so
    // setValue(nil) empties the attribute.
    case LUA_TNIL:
        *out = QVariant();
        return true;
    case LUA_TBOOLEAN:
        *out = bool(lua_toboolean(L, arg));
        return true;
    case LUA_TNUMBER:
        *out = double(lua_tonumber(L, arg));
        return true;
    case LUA_TSTRING: {
        // The explicit length keeps text with embedded zero bytes whole; reading up to the first
        // zero would cut it.
        size_t len = 0;
        const char *s = lua_tolstring(L, arg, &len);
        *out = QString::fromUtf8(s, qsizetype(len));
        return true;
    }
    // Tables, functions, userdata and threads end here, with out left untouched; the callers turn
    // the false into a script error.
    default:
        return false;
    }
}

} // namespace

PdmLuaAttribute::PdmLuaAttribute(const PdmSharedAttribute &attribute) : m_attribute(attribute)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::PdmLuaAttribute");
}

PdmLuaAttribute::~PdmLuaAttribute()
{
    CALL_STACK_SCOPE("PdmLuaAttribute::~PdmLuaAttribute");
}

const void *PdmLuaAttribute::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaAttribute::typeKey");
    return &pdmLuaAttributeKey;
}

void PdmLuaAttribute::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::registerMethods");
    pdmLuaRegisterClass<PdmLuaAttribute>(L, metatableIndex, rights, pdmLuaAttributeRead, pdmLuaAttributeWrite,
                                         nullptr, "createAttribute", &PdmLuaAttribute::create);
}

PdmSharedBaseObject PdmLuaAttribute::object() const
{
    CALL_STACK_SCOPE("PdmLuaAttribute::object");
    return m_attribute;
}

PdmId PdmLuaAttribute::id() const
{
    CALL_STACK_SCOPE("PdmLuaAttribute::id");
    // A proxy without an attribute answers with a default PdmId instead of dereferencing null.
    return m_attribute ? m_attribute->id() : PdmId();
}

PdmSharedAttribute PdmLuaAttribute::attribute() const
{
    CALL_STACK_SCOPE("PdmLuaAttribute::attribute");
    return m_attribute;
}

int PdmLuaAttribute::name(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::name");
    c.pushString(m_attribute->name());
    return 1;
}

int PdmLuaAttribute::value(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::value");
    // With a unit symbol the value comes back converted to that unit as a number; without one the
    // stored variant is pushed as it is, whatever its type.
    if (!c.isNoneOrNil(2)) {
        QString symbol;
        if (!c.checkString(2, &symbol))
            return 0;
        bool ok = false;
        // A failed conversion returns no result and raises no error here, so the script sees nil.
        const double converted = m_attribute->toConvertedDouble(Unit(symbol), &ok);
        if (!ok)
            return 0;
        lua_pushnumber(c.L, converted);
        return 1;
    }
    c.pushVariant(m_attribute->value());
    return 1;
}

int PdmLuaAttribute::unit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::unit");
    c.pushString(m_attribute->unit().symbol());
    return 1;
}

int PdmLuaAttribute::description(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::description");
    c.pushString(m_attribute->description());
    return 1;
}

int PdmLuaAttribute::semantic(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::semantic");
    return pdmLuaPushSemanticTag(c, m_attribute->semantic());
}

int PdmLuaAttribute::setName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::setName");
    if (!c.checkWriteAccess(id()))
        return 0;
    QString next;
    if (!c.checkString(2, &next))
        return 0;
    // The recorded steps capture this shared pointer and not the proxy, which Lua may collect long
    // before an undo runs.
    const PdmSharedAttribute attr = m_attribute;
    const QString old = attr->name();
    // An unchanged or refused name ends here, so no undo step is recorded for a change that did
    // not happen.
    if (old == next || !attr->setName(next))
        return 0;
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id()))
        recorder->add([attr, old]() { attr->setName(old); }, [attr, next]() { attr->setName(next); });
    return 0;
}

int PdmLuaAttribute::setValue(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::setValue");
    if (!c.checkWriteAccess(id()))
        return 0;
    const PdmSharedAttribute attr = m_attribute;
    const QVariant old = attr->value();
    // The third argument selects the form: setValue(v) stores any supported type, while
    // setValue(number, symbol) needs a number and a unit symbol.
    if (c.isNoneOrNil(3)) {
        QVariant next;
        if (!pdmLuaAttributeValueArg(c.L, 2, &next))
            return c.fail(QObject::tr("setValue() chamada com valor inválido"));
        attr->setValue(next);
    } else {
        double number = 0.0;
        QString symbol;
        if (!c.checkNumber(2, &number) || !c.checkString(3, &symbol))
            return 0;
        // A refused unit value gives the script false instead of an error, and nothing is
        // recorded.
        if (!attr->setValueFromUnit(number, Unit(symbol))) {
            lua_pushboolean(c.L, 0);
            return 1;
        }
    }
    // Read back from the attribute because setValueFromUnit may store a number other than the one
    // passed in. Redo then puts back the stored value without converting again. When old and new
    // are equal the recorder is not even asked for, though the script still gets true.
    const QVariant next = attr->value();
    if (PdmLuaRecorder *recorder = old != next ? pdmLuaRecorderFor(c, id()) : nullptr)
        recorder->add([attr, old]() { attr->setValue(old); }, [attr, next]() { attr->setValue(next); });
    lua_pushboolean(c.L, 1);
    return 1;
}

int PdmLuaAttribute::setUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::setUnit");
    if (!c.checkWriteAccess(id()))
        return 0;
    QString symbol;
    if (!c.checkString(2, &symbol))
        return 0;
    const PdmSharedAttribute attr = m_attribute;
    const Unit old = attr->unit();
    const Unit next(symbol);
    attr->setUnit(next);
    // Units are compared by symbol, so setting the same symbol again adds no undo step.
    if (PdmLuaRecorder *recorder = old.symbol() != next.symbol() ? pdmLuaRecorderFor(c, id()) : nullptr)
        recorder->add([attr, old]() { attr->setUnit(old); }, [attr, next]() { attr->setUnit(next); });
    return 0;
}

int PdmLuaAttribute::setDescription(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::setDescription");
    // Copied into both lambdas, so they keep the attribute itself alive and do not depend on this
    // proxy.
    const auto owner = m_attribute;
    return pdmLuaSetText(
        c, id(), [owner]() { return owner->description(); }, [owner](const QString &v) { owner->setDescription(v); });
}

int PdmLuaAttribute::setSemanticByTag(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaAttribute::setSemanticByTag");
    if (!c.checkWriteAccess(id()))
        return 0;
    QString tag;
    PdmDataManager *dm = nullptr;
    if (!c.optString(2, &tag) || !c.checkDataManager(3, &dm))
        return 0;
    return pdmLuaSetSemanticByTag(c, m_attribute, id(), dm, tag);
}

int PdmLuaAttribute::create(lua_State *L)
{
    return pdmLuaProtect(L, 1, [](PdmLuaCall &c) -> int {
        CALL_STACK_SCOPE("PdmLuaAttribute::create");
        QString attributeName;
        QString symbol;
        PdmDataManager *dm = nullptr;
        // Arguments count from 1 here: name, value, unit, data manager. In the methods the proxy
        // takes position 1 and arguments start at 2.
        if (!c.checkString(1, &attributeName) || !c.optString(3, &symbol) || !c.checkDataManager(4, &dm))
            return 0;
        QVariant value;
        if (!pdmLuaAttributeValueArg(c.L, 2, &value))
            return c.fail(QObject::tr("createAttribute() chamada com valor inválido"));
        const Unit unit = symbol.isEmpty() ? Unit() : Unit(symbol);
        PdmSharedAttribute attr;
        // With temporary write rights the attribute gets the working copy id and is not passed to
        // the data manager. Otherwise createShared makes the shared object. The data manager
        // argument is checked in both cases.
        if (c.rights() == PDML_WRITE_TEMP)
            attr = PdmSharedAttribute(new PdmAttribute(attributeName, value, unit, PdmId(PdmWorkingCopyId)));
        else
            attr = dm->createShared(new PdmAttribute(attributeName, value, unit));
        // Comes after both branches because the mark is made by id, which must be settled by then.
        c.markCreatedObject(attr->id());
        c.recordCreation(attr);
        c.pushProxy(new PdmLuaAttribute(attr));
        return 1;
    });
}

PdmLuaSemantic::PdmLuaSemantic(const PdmSharedSemantic &semantic) : m_semantic(semantic)
{
    CALL_STACK_SCOPE("PdmLuaSemantic::PdmLuaSemantic");
}

PdmLuaSemantic::~PdmLuaSemantic()
{
    CALL_STACK_SCOPE("PdmLuaSemantic::~PdmLuaSemantic");
}

const void *PdmLuaSemantic::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaSemantic::typeKey");
    return &pdmLuaSemanticKey;
}

void PdmLuaSemantic::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaSemantic::registerMethods");
    // Names no creation function, unlike the attribute class above.
    pdmLuaRegisterClass<PdmLuaSemantic>(L, metatableIndex, rights, pdmLuaSemanticRead, pdmLuaSemanticWrite);
}

PdmSharedBaseObject PdmLuaSemantic::object() const
{
    CALL_STACK_SCOPE("PdmLuaSemantic::object");
    return m_semantic;
}

PdmId PdmLuaSemantic::id() const
{
    CALL_STACK_SCOPE("PdmLuaSemantic::id");
    // Same null rule as PdmLuaAttribute::id().
    return m_semantic ? m_semantic->id() : PdmId();
}

int PdmLuaSemantic::name(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaSemantic::name");
    c.pushString(m_semantic->name());
    return 1;
}

int PdmLuaSemantic::description(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaSemantic::description");
    c.pushString(m_semantic->description());
    return 1;
}
