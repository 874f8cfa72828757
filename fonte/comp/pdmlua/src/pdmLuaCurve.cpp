/*
 * Exposes curves and indices to Lua scripts: proxies wrap a shared curve or index, and their
 * methods read arguments from the Lua stack, load data when they need it and push results or
 * report a failure. createCurve, createIndex and the push functions choose the proxy class that
 * matches the object's concrete type, which the static casts inside the proxies rely on. Setters
 * check write access, change the object and hand over an undo/redo pair. A numeric index also has
 * a cached work view; the unit, datum and vertical-depth choices behind it are kept per index in
 * Lua global tables. Loops over values() share that view but hold their own position.
 */
#include "pdmLuaCurve.h"

#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmLuaConstNumericIndexIteratorContext.h"
#include "pdmLuaCurveGroup.h"
#include "pdmLuaHelpers.h"
#include "pdmLuaRecorder.h"
#include "pdmLuaVector.h"
#include "pdmData.h"
#include "pdmSemanticManager.h"
#include "unit.h"
#include "unitConverter.h"

#include <QObject>

#include <cmath>

namespace {

// Only the addresses of these constants matter, not their value: typeKey() returns one as the
// identity of a proxy class. Each class needs its own constant, because two classes returning the
// same address could not be told apart.
const char pdmLuaCurveKey = 0;
const char pdmLuaIndexKey = 0;
const char pdmLuaNumericCurveKey = 0;
const char pdmLuaTextCurveKey = 0;
const char pdmLuaScriptedCurveKey = 0;
const char pdmLuaMultipleCurveKey = 0;
const char pdmLuaNumericIndexKey = 0;
const char pdmLuaSequentialIndexKey = 0;
const char pdmLuaIntervalIndexKey = 0;

// Method tables end with a null pair, which marks where the list stops, so a new entry goes before
// it. Reading and writing methods sit in separate tables because pdmLuaRegisterClass receives both
// together with the script's rights.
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

// Returns false only after the failure has been reported through c.fail, with the curve's name and
// the loader's own text. Callers therefore just return 0 and must not report a second error.
bool pdmLuaCurveLoad(PdmLuaCall &c, const PdmSharedCurve &curve)
{
    QString error;
    if (curve->loadData(&error))
        return true;
    c.fail(QObject::tr("Erro carregando dados da curva %1:\n%2").arg(curve->name(), error));
    return false;
}

// Same contract as pdmLuaCurveLoad, for an index: on false the message is already set and the
// caller only has to leave.
bool pdmLuaCurveLoadIndex(PdmLuaCall &c, const PdmSharedIndex &index)
{
    QString error;
    if (index->loadData(&error))
        return true;
    c.fail(QObject::tr("Erro carregando dados do índice %1:\n%2").arg(index->name(), error));
    return false;
}

} // namespace

template <class T>
PdmLuaGroupItem<T>::PdmLuaGroupItem(const QSharedPointer<T> &item) : m_item(item)
{
    CALL_STACK_SCOPE("PdmLuaGroupItem::PdmLuaGroupItem");
}

template <class T>
PdmSharedBaseObject PdmLuaGroupItem<T>::object() const
{
    CALL_STACK_SCOPE("PdmLuaGroupItem::object");
    return m_item;
}

// The null test matters because pdmLuaCurveMetatableSamples builds proxies around null objects.
// The other accessors dereference m_item directly, so they need a proxy that wraps a real object.
template <class T>
PdmId PdmLuaGroupItem<T>::id() const
{
    CALL_STACK_SCOPE("PdmLuaGroupItem::id");
    return m_item ? m_item->id() : PdmId();
}

template <class T>
int PdmLuaGroupItem<T>::name(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaGroupItem::name");
    c.pushString(m_item->name());
    return 1;
}

template <class T>
int PdmLuaGroupItem<T>::description(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaGroupItem::description");
    c.pushString(m_item->description());
    return 1;
}

template <class T>
int PdmLuaGroupItem<T>::semantic(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaGroupItem::semantic");
    return pdmLuaPushSemanticTag(c, m_item->semantic());
}

// An item that belongs to no group yields no result at all, which a script reads as nil when it
// assigns the call to a variable.
template <class T>
int PdmLuaGroupItem<T>::group(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaGroupItem::group");
    const PdmSharedCurveGroup owner = m_item->group();
    if (!owner)
        return 0;
    c.pushProxy(new PdmLuaCurveGroup(PdmCurveGroupHandle(owner)));
    return 1;
}

template <class T>
int PdmLuaGroupItem<T>::setDescription(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaGroupItem::setDescription");
    // The lambdas capture the shared pointer and not this proxy. An undo step can outlive the Lua
    // userdata, and the captured pointer keeps the curve or index alive for as long as the step
    // exists.
    const QSharedPointer<T> owner = m_item;
    return pdmLuaSetText(
        c, id(), [owner]() { return owner->description(); }, [owner](const QString &v) { owner->setDescription(v); });
}

template <class T>
int PdmLuaGroupItem<T>::setSemanticByTag(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaGroupItem::setSemanticByTag");
    // Access is checked before the argument is read, so a script without rights gets the access
    // failure whatever it passed. Arguments start at 2 because slot 1 holds the proxy itself.
    if (!c.checkWriteAccess(id()))
        return 0;
    QString tag;
    if (!c.optString(2, &tag))
        return 0;
    return pdmLuaSetSemanticByTag(c, m_item, id(), c.dataManager(), tag);
}

// The member definitions of the template live in this source file, so the two instantiations that
// other units link against are made here. Wrapping another item type would need its own line.
template class PdmLuaGroupItem<PdmCurve>;
template class PdmLuaGroupItem<PdmIndex>;

PdmLuaCurve::PdmLuaCurve(const PdmSharedCurve &curve) : PdmLuaGroupItem<PdmCurve>(curve)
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
    pdmLuaRegisterClass<PdmLuaCurve>(L, metatableIndex, rights, pdmLuaCurveRead, pdmLuaCurveWrite, nullptr,
                                     "createCurve", &PdmLuaCurve::create);
}

PdmSharedCurve PdmLuaCurve::curve() const
{
    CALL_STACK_SCOPE("PdmLuaCurve::curve");
    return m_item;
}

// The value of m_item->type() indexes the names directly, so their order must follow the curve
// type enumeration: 0 gives "numeric" and 3 gives "multiple". A value outside 0 to 3 gives an
// empty string instead of reading past the array. These are the same words that createCurve
// accepts as its kind.
int PdmLuaCurve::type(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::type");
    static const char *const names[] = {"numeric", "text", "script", "multiple"};
    const int t = m_item->type();
    c.pushString(QString::fromLatin1(t >= 0 && t < 4 ? names[t] : ""));
    return 1;
}

int PdmLuaCurve::dimensions(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::dimensions");
    // The cast gives null for a curve that is not a multiple one, and such a curve counts as
    // having one dimension.
    const auto *multiple = qobject_cast<const PdmMultipleNumericCurve *>(m_item.data());
    lua_pushinteger(c.L, multiple ? multiple->dimensions() : 1);
    return 1;
}

// Renames in a fixed order: access, argument, unchanged name, refusal by the group, the change
// itself, then the undo step. An equal name leaves early, so it neither asks the group nor records
// anything, and a rename that fails records nothing either.
int PdmLuaCurve::setName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaCurve::setName");
    if (!c.checkWriteAccess(id()))
        return 0;
    QString next;
    if (!c.checkString(2, &next))
        return 0;
    const PdmSharedCurve curve = m_item;
    const QString old = curve->name();
    if (old == next)
        return 0;
    // The group is asked about the old name, the one under which it knows the curve. A curve
    // without a group has nobody to refuse, so the text stays empty and the rename goes on.
    const PdmSharedCurveGroup group = curve->group();
    const QString refused = group ? group->catalogueRefusal(old) : QString();
    if (!refused.isEmpty())
        return c.fail(refused);
    if (!curve->setName(next))
        return c.fail(QObject::tr("Erro alterando o nome da curva %1 para %2.").arg(old, next));
    // There may be no recorder for this object, in which case the rename stands without an undo
    // step. The first function restores the old name and the second applies the new one again;
    // both hold the curve itself, so they work after the proxy is gone.
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id()))
        recorder->add([curve, old]() { curve->setName(old); }, [curve, next]() { curve->setName(next); });
    return 0;
}

// A plain Lua function and not a method, so its arguments start at 1: name, kind, dimensions and
// data manager. All four are read before the kind is examined, although only a "multiple" curve is
// built from the dimensions.
int PdmLuaCurve::create(lua_State *L)
{
    return pdmLuaProtect(L, 1, [](PdmLuaCall &c) -> int {
        CALL_STACK_SCOPE("PdmLuaCurve::create");
        QString name;
        QString kind;
        int dimensions = 0;
        PdmDataManager *dm = nullptr;
        if (!c.checkString(1, &name) || !c.checkString(2, &kind) || !c.checkInteger(3, &dimensions) ||
            !c.checkDataManager(4, &dm))
            return 0;
        // With temporary write rights the curve gets the working-copy id, receives its data
        // carriers here and is owned by an ordinary shared pointer. It is not handed to the data
        // manager, marked as created or recorded, so it lives only as long as something refers to
        // it.
        const bool temporary = c.rights() == PDML_WRITE_TEMP;
        const PdmId tempId(PdmWorkingCopyId);
        PdmCurve *raw = nullptr;
        if (kind == QLatin1String("numeric")) {
            auto *curve = temporary ? new PdmNumericCurve(name, tempId) : new PdmNumericCurve(name, dm);
            if (temporary)
                curve->setData(PdmNumericDataHandle(PdmSharedNumericData(new PdmNumericData(true, PdmDefaultNaValue, tempId))));
            curve->setNaValue(true, PdmDefaultNaValue);
            raw = curve;
        } else if (kind == QLatin1String("text")) {
            auto *curve = temporary ? new PdmTextCurve(name, tempId) : new PdmTextCurve(name, dm);
            if (temporary)
                curve->setData(PdmTextDataHandle(PdmSharedTextData(new PdmTextData(true, QString(), tempId))));
            curve->setNaValue(true, QString());
            raw = curve;
        } else if (kind == QLatin1String("multiple")) {
            // Tested before anything is allocated, so the early return leaves no curve behind. The
            // loop below relies on at least one dimension to set up.
            if (dimensions < 1)
                return c.fail(QObject::tr("Dimensão inválida em chamada a createCurve()"));
            auto *curve = temporary ? new PdmMultipleNumericCurve(dimensions, name, tempId)
                                    : new PdmMultipleNumericCurve(dimensions, name, dm);
            // Each dimension has its own data carrier and its own NA value, so both are set once
            // per dimension. Sharing one carrier would make all dimensions show the same data.
            for (int d = 0; d < dimensions; ++d) {
                if (temporary)
                    curve->setData(d, PdmNumericDataHandle(PdmSharedNumericData(new PdmNumericData(true, PdmDefaultNaValue, tempId))));
                curve->setNaValue(d, true, PdmDefaultNaValue);
            }
            raw = curve;
        } else if (kind == QLatin1String("script")) {
            // This kind has no constructor call with the data manager: a permanent one starts with
            // a null id and goes through createShared below like the others. No data carrier is
            // attached in either case.
            auto *curve = new PdmScriptedNumericCurve(name, temporary ? tempId : PdmId());
            curve->setNaValue(true, PdmDefaultNaValue);
            raw = curve;
        } else {
            return c.fail(QObject::tr("Tipo inválido em chamada a createCurve()"));
        }
        // From here the raw pointer has exactly one owner: a new shared pointer for a temporary
        // curve, or the one createShared returns. The branches above must not wrap raw themselves,
        // or it would be deleted twice.
        const PdmSharedCurve curve = temporary ? PdmSharedCurve(raw) : dm->createShared(raw);
        if (!temporary) {
            c.markCreatedObject(curve->id());
        c.recordCreation(curve);
            // Marks one key per dimension in the form "<id>:<d>", counted from 0. A numeric curve
            // created with dimensions 0 gets ":0" from the loop, since qMax raises the count to 1,
            // and ":1" from the line after it. A multiple curve with 3 dimensions gets ":0", ":1"
            // and ":2", and ":1" is then marked again.
            for (int d = 0; d < qMax(1, dimensions); ++d)
                c.markCreatedKey(QStringLiteral("%1:%2").arg(pdmLuaIdText(curve->id())).arg(d));
            c.markCreatedKey(QStringLiteral("%1:1").arg(pdmLuaIdText(curve->id())));
        }
        pdmLuaPushCurve(c, curve);
        return 1;
    });
}

PdmLuaIndex::PdmLuaIndex(const PdmSharedIndex &index) : PdmLuaGroupItem<PdmIndex>(index)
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
    pdmLuaRegisterClass<PdmLuaIndex>(L, metatableIndex, rights, pdmLuaIndexRead, pdmLuaIndexWrite, nullptr,
                                     "createIndex", &PdmLuaIndex::create);
}

PdmSharedIndex PdmLuaIndex::index() const
{
    CALL_STACK_SCOPE("PdmLuaIndex::index");
    return m_item;
}

// The index kind selects the word by position, so the order of the names must follow the kind
// enumeration: 1 gives "sequential". A kind outside 0 to 2 gives an empty string.
int PdmLuaIndex::type(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::type");
    static const char *const names[] = {"numeric", "sequential", "interval"};
    const int k = m_item->kind();
    c.pushString(QString::fromLatin1(k >= 0 && k < 3 ? names[k] : ""));
    return 1;
}

// Pushes the first and last value as the index itself reports them, after loading the data. The
// script's work unit is not applied here, unlike in min() and max() of a numeric index.
int PdmLuaIndex::limits(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::limits");
    if (!pdmLuaCurveLoadIndex(c, m_item))
        return 0;
    lua_pushnumber(c.L, m_item->firstValue());
    lua_pushnumber(c.L, m_item->lastValue());
    return 2;
}

int PdmLuaIndex::size(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::size");
    lua_pushinteger(c.L, m_item->numValues());
    return 1;
}

int PdmLuaIndex::setName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaIndex::setName");
    // Both functions hold the shared index instead of the proxy, so an undo step still reaches the
    // index after Lua has collected the userdata.
    const auto owner = m_item;
    return pdmLuaSetText(
        c, id(), [owner]() { return owner->name(); }, [owner](const QString &v) { owner->setName(v); });
}

// Follows the same pattern as PdmLuaCurve::create without the dimensions argument: name, kind and
// data manager are arguments 1 to 3, and temporary rights again mean an unregistered object with
// the working-copy id.
int PdmLuaIndex::create(lua_State *L)
{
    return pdmLuaProtect(L, 1, [](PdmLuaCall &c) -> int {
        CALL_STACK_SCOPE("PdmLuaIndex::create");
        QString name;
        QString kind;
        PdmDataManager *dm = nullptr;
        if (!c.checkString(1, &name) || !c.checkString(2, &kind) || !c.checkDataManager(3, &dm))
            return 0;
        const bool temporary = c.rights() == PDML_WRITE_TEMP;
        const PdmId tempId(PdmWorkingCopyId);
        // Every call builds a new carrier. The interval index calls it twice so that its two data
        // sets do not share one carrier.
        auto carrier = [tempId]() {
            return PdmNumericDataHandle(PdmSharedNumericData(new PdmNumericData(true, PdmDefaultNaValue, tempId)));
        };
        PdmIndex *raw = nullptr;
        if (kind == QLatin1String("numeric")) {
            auto *index = temporary ? new PdmNumericIndex(name, tempId) : new PdmNumericIndex(name, dm);
            if (temporary)
                index->setData(carrier());
            raw = index;
        } else if (kind == QLatin1String("sequential")) {
            raw = new PdmSequentialIndex(name, temporary ? tempId : PdmId());
        } else if (kind == QLatin1String("interval")) {
            auto *index = temporary ? new PdmIntervalIndex(name, tempId) : new PdmIntervalIndex(name, dm);
            if (temporary)
                index->setData(carrier(), carrier());
            raw = index;
        } else {
            return c.fail(QObject::tr("Tipo inválido em chamada a createIndex()"));
        }
        // Ownership of raw is settled here once, as for curves. An unknown kind has already
        // returned at this point without allocating, so raw is not null.
        const PdmSharedIndex index = temporary ? PdmSharedIndex(raw) : dm->createShared(raw);
        if (!temporary) {
            c.markCreatedObject(index->id());
            // The ":0" key is the same text that replace() and insert() of a numeric index pass
            // when they note a write to its vector, so the two forms must stay identical.
            c.markCreatedKey(QStringLiteral("%1:0").arg(pdmLuaIdText(index->id())));
            c.recordCreation(index);
        }
        pdmLuaPushIndex(c, index);
        return 1;
    });
}

// Leaves one value on the stack in every case, nil for a null curve or an unknown type, so callers
// can return 1 or fill a list without checking. The pairing of type and proxy class is a rule to
// keep: the proxies cast m_item statically to the matching curve class, and a wrong pair would
// make those casts undefined.
void pdmLuaPushCurve(PdmLuaCall &c, const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("pdmLuaPushCurve");
    if (!curve) {
        lua_pushnil(c.L);
        return;
    }
    switch (curve->type()) {
    case PdmCurve::NumericCurveType:
        c.pushProxy(new PdmLuaNumericCurve(curve));
        break;
    case PdmCurve::TextCurveType:
        c.pushProxy(new PdmLuaTextCurve(curve));
        break;
    case PdmCurve::ScriptedNumericCurveType:
        c.pushProxy(new PdmLuaScriptedCurve(curve));
        break;
    case PdmCurve::MultipleNumericCurveType:
        c.pushProxy(new PdmLuaMultipleNumericCurve(curve));
        break;
    default:
        lua_pushnil(c.L);
    }
}

// Works like pdmLuaPushCurve with one difference: an index of an unknown kind still gets the base
// PdmLuaIndex proxy, which makes no cast to a concrete class, so the script can use the common
// methods. Only a null index becomes nil.
void pdmLuaPushIndex(PdmLuaCall &c, const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("pdmLuaPushIndex");
    if (!index) {
        lua_pushnil(c.L);
        return;
    }
    switch (index->kind()) {
    case PdmIndex::NumericKind:
        c.pushProxy(new PdmLuaNumericIndex(index));
        break;
    case PdmIndex::SequentialKind:
        c.pushProxy(new PdmLuaSequentialIndex(index));
        break;
    case PdmIndex::IntervalKind:
        c.pushProxy(new PdmLuaIntervalIndex(index));
        break;
    default:
        c.pushProxy(new PdmLuaIndex(index));
    }
}

void pdmLuaPushCurveList(PdmLuaCall &c, const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("pdmLuaPushCurveList");
    pdmLuaPushList(c, curves, [&c](const PdmSharedCurve &curve) { pdmLuaPushCurve(c, curve); });
}

// Gives null when the argument is not a proxy or is a proxy of another class, and reports nothing
// itself. Callers have to test the result. Any proxy derived from PdmLuaCurve is accepted.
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

// Returns one proxy of each concrete class, built around null objects, so only calls that do not
// touch the wrapped object, such as typeKey() and registerMethods(), are allowed on them. The
// objects come from new and no pointer is kept here, so the caller has to delete them.
QList<LuaProxy::Base *> pdmLuaCurveMetatableSamples(QStringList *names)
{
    CALL_STACK_SCOPE("pdmLuaCurveMetatableSamples");
    QList<LuaProxy::Base *> samples;
    samples << new PdmLuaConstNumericVector(nullptr, PdmSharedBaseObject(), QSharedPointer<QObject>(), 0)
            << new PdmLuaNumericVector(nullptr, PdmSharedBaseObject(), QSharedPointer<QObject>(), 0)
            << new PdmLuaTextVector(nullptr, PdmSharedBaseObject(), QSharedPointer<QObject>())
            << new PdmLuaNumericIndex(PdmSharedIndex()) << new PdmLuaSequentialIndex(PdmSharedIndex())
            << new PdmLuaIntervalIndex(PdmSharedIndex()) << new PdmLuaNumericCurve(PdmSharedCurve())
            << new PdmLuaTextCurve(PdmSharedCurve()) << new PdmLuaScriptedCurve(PdmSharedCurve())
            << new PdmLuaMultipleNumericCurve(PdmSharedCurve());
    *names << QStringLiteral("constNumericVector") << QStringLiteral("numericVector") << QStringLiteral("textVector")
           << QStringLiteral("numericIndex") << QStringLiteral("sequentialIndex") << QStringLiteral("intervalIndex")
           << QStringLiteral("numericCurve") << QStringLiteral("textCurve") << QStringLiteral("scriptedCurve")
           << QStringLiteral("multipleCurve");
    return samples;
}

namespace {

const PdmLuaMethod<PdmLuaNumericCurve> pdmLuaCurveNumericRead[] = {
    {"data", &PdmLuaNumericCurve::data}, {"naValue", &PdmLuaNumericCurve::naValue},
    {"unit", &PdmLuaNumericCurve::unit}, {nullptr, nullptr}};
const PdmLuaMethod<PdmLuaNumericCurve> pdmLuaCurveNumericWrite[] = {
    {"setNaValue", &PdmLuaNumericCurve::setNaValue}, {"setUnit", &PdmLuaNumericCurve::setUnit}, {nullptr, nullptr}};
const PdmLuaMethod<PdmLuaTextCurve> pdmLuaCurveTextRead[] = {
    {"data", &PdmLuaTextCurve::data}, {"naValue", &PdmLuaTextCurve::naValue}, {nullptr, nullptr}};
const PdmLuaMethod<PdmLuaTextCurve> pdmLuaCurveTextWrite[] = {
    {"setNaValue", &PdmLuaTextCurve::setNaValue}, {nullptr, nullptr}};
const PdmLuaMethod<PdmLuaMultipleNumericCurve> pdmLuaCurveMultipleRead[] = {
    {"data", &PdmLuaMultipleNumericCurve::data}, {"naValue", &PdmLuaMultipleNumericCurve::naValue},
    {"unit", &PdmLuaMultipleNumericCurve::unit}, {"dimName", &PdmLuaMultipleNumericCurve::dimName},
    {nullptr, nullptr}};
const PdmLuaMethod<PdmLuaMultipleNumericCurve> pdmLuaCurveMultipleWrite[] = {
    {"setNaValue", &PdmLuaMultipleNumericCurve::setNaValue}, {"setUnit", &PdmLuaMultipleNumericCurve::setUnit},
    {"setDimName", &PdmLuaMultipleNumericCurve::setDimName}, {nullptr, nullptr}};
// The setters for the work unit, datum and vertical depth stand among the reading methods because
// they change only the script's view of the index. The stored values and the index's own unit and
// datum stay as they were, so no write access is needed.
const PdmLuaMethod<PdmLuaNumericIndex> pdmLuaCurveNumericIndexRead[] = {
    {"data", &PdmLuaNumericIndex::data},
    {"at", &PdmLuaNumericIndex::at},
    {"min", &PdmLuaNumericIndex::min},
    {"max", &PdmLuaNumericIndex::max},
    {"unit", &PdmLuaNumericIndex::unit},
    {"spacing", &PdmLuaNumericIndex::spacing},
    {"find", &PdmLuaNumericIndex::find},
    {"values", &PdmLuaNumericIndex::values},
    {"datum", &PdmLuaNumericIndex::datum},
    {"workUnit", &PdmLuaNumericIndex::workUnit},
    {"setWorkUnit", &PdmLuaNumericIndex::setWorkUnit},
    {"workDatum", &PdmLuaNumericIndex::workDatum},
    {"setWorkDatum", &PdmLuaNumericIndex::setWorkDatum},
    {"workTvd", &PdmLuaNumericIndex::workTvd},
    {"setWorkTvd", &PdmLuaNumericIndex::setWorkTvd},
    {"toWorkUnit", &PdmLuaNumericIndex::toWorkUnit},
    {"toWork", &PdmLuaNumericIndex::toWork},
    {"fromWorkUnit", &PdmLuaNumericIndex::fromWorkUnit},
    {"fromWork", &PdmLuaNumericIndex::fromWork},
    {nullptr, nullptr}};
const PdmLuaMethod<PdmLuaNumericIndex> pdmLuaCurveNumericIndexWrite[] = {
    {"setUnit", &PdmLuaNumericIndex::setUnit}, {"setDatum", &PdmLuaNumericIndex::setDatum},
    {"replace", &PdmLuaNumericIndex::replace}, {"insert", &PdmLuaNumericIndex::insert},
    {nullptr, nullptr}};

typedef LuaSimpleProxy<PdmLuaConstNumericIndexIteratorContext> PdmLuaIndexIteratorProxy;

// Moves a loop's position to the next value its strategy accepts, never past the end.
void pdmLuaCurveSkipRejected(PdmLuaConstNumericIndexIteratorContext &context)
{
    context.position = int(pdmLuaValuesNext(context.work.data(), context.position, context.strategy));
}

// values_iterator(context, ignored): the position (1-based) and the value in the work frame;
// nothing at the end. The size is read at every step, so a loop that changes the index never
// reads outside it.
int pdmLuaCurveValuesIterator(lua_State *L)
{
    return pdmLuaProtect(L, 0, [](PdmLuaCall &c) -> int {
        auto *proxy = dynamic_cast<PdmLuaIndexIteratorProxy *>(luaToProxyObject(c.L, 1));
        // Rejects both an argument that is not the loop's context and a context without a work
        // view, because the lines below dereference both. The iterator is an ordinary Lua
        // function, so a script can call it with anything.
        if (!proxy || !proxy->value().work)
            return c.fail(QObject::tr("values_iterator() chamada com contexto inválido"));
        PdmLuaConstNumericIndexIteratorContext &context = proxy->value();
        PdmWorkNumericIndex *work = context.work.data();
        const int p = context.position;
        // Returning nothing makes the first loop variable nil, which is how a generic for loop
        // ends. For the same reason the position is pushed before the value: an NA value can then
        // be nil without stopping the loop.
        if (p >= work->size())
            return 0;
        // The unit is read again on each step, so a setWorkUnit() inside the loop body affects the
        // values that follow. The key comes from the index behind the view, since the proxy that
        // started the loop may already be gone.
        PdmLuaNumericIndex::refreshWorkUnit(c, work, pdmLuaIdText(work->object()->id()));
        lua_pushinteger(c.L, lua_Integer(p + 1));
        if (work->isNa(p))
            lua_pushnil(c.L);
        else
            lua_pushnumber(c.L, work->value(p));
        // Moves on only after the current value is pushed, then skips what the strategy rejects.
        // With three valid values of which the second is NA, strategy 2 yields position 1, goes
        // from 1 to 2 in 0-based terms, and yields position 3 on the next call. The next position
        // is thus chosen before the loop body runs.
        ++context.position;
        pdmLuaCurveSkipRejected(context);
        return 2;
    });
}

// The script's choice for the index in one of the _work tables; nil when none.
void pdmLuaCurvePushWorkSetting(PdmLuaCall &c, const char *table, const QString &key)
{
    // Exactly one value is left on the stack and the caller must pop it. The table is pushed
    // first, the key on top of it is replaced by its entry, and removing the table leaves only the
    // entry. A global that is not a table is popped and replaced by nil, so the balance is the
    // same.
    pdmLuaRawGlobal(c.L, table);
    if (!lua_istable(c.L, -1)) {
        lua_pop(c.L, 1);
        lua_pushnil(c.L);
        return;
    }
    c.pushString(key);
    lua_rawget(c.L, -2);
    lua_remove(c.L, -2);
}

// valueArg must be a positive stack index: the table and the key are pushed before it is read,
// which would shift a negative one. Storing nil removes the entry. When the global is not a table
// the choice is dropped without an error, and the stack is balanced either way.
void pdmLuaCurveStoreWorkSetting(PdmLuaCall &c, const char *table, const QString &key, int valueArg)
{
    pdmLuaRawGlobal(c.L, table);
    if (lua_istable(c.L, -1)) {
        c.pushString(key);
        lua_pushvalue(c.L, valueArg);
        lua_rawset(c.L, -3);
    }
    lua_pop(c.L, 1);
}
const PdmLuaMethod<PdmLuaSequentialIndex> pdmLuaCurveSequentialRead[] = {
    {"data", &PdmLuaSequentialIndex::data}, {nullptr, nullptr}};
const PdmLuaMethod<PdmLuaSequentialIndex> pdmLuaCurveSequentialWrite[] = {
    {"setNumPoints", &PdmLuaSequentialIndex::setNumPoints}, {nullptr, nullptr}};

int pdmLuaCurvePushNumericData(PdmLuaCall &c, const PdmSharedBaseObject &owner, const PdmNumericDataHandle &handle,
                               int dimension)
{
    // A missing carrier is reported with the load error kept by the handle. Otherwise the proxy is
    // given the carrier along with the raw vector pointer, because the vector belongs to the
    // carrier. Dimension is 0 for curves and indices that have a single vector.
    const PdmSharedNumericData carrier = handle.data();
    if (!carrier)
        return c.fail(QObject::tr("Erro carregando dados da curva %1:\n%2").arg(pdmLuaIdText(owner->id()), handle.loadError()));
    c.pushProxy(new PdmLuaNumericVector(carrier->vector(), owner, carrier, dimension));
    return 1;
}

// An optional number argument: nil (or none) clears the NA value.
bool pdmLuaCurveNaArg(PdmLuaCall &c, int arg, bool *has, double *value)
{
    *has = !c.isNoneOrNil(arg);
    // For nil the value is left untouched and the call succeeds, so callers give it a starting
    // value first. A wrong type makes checkNumber fail, and the result is then false.
    return !*has || c.checkNumber(arg, value);
}

// A numeric NA value, nil without one.
int pdmLuaCurvePushNa(PdmLuaCall &c, bool has, double value)
{
    if (has)
        lua_pushnumber(c.L, value);
    else
        lua_pushnil(c.L);
    return 1;
}

// setNaValue of the curves (of one dimension): the NA value given (has), or none, which keeps the
// old value; set(next) sets the pair and the step sets either back.
template <class T, class Set>
void pdmLuaCurveSetNa(PdmLuaCall &c, PdmId id, const QPair<bool, T> &old, bool has, const T &value, const Set &set)
{
    // Clearing changes only the flag. If the old pair is (true, -5) and the script passes nil, the
    // new pair is (false, -5); passing 7 gives (true, 7). Keeping the number lets the undo step
    // restore the complete pair.
    const QPair<bool, T> next(has, has ? value : old.second);
    set(next);
    pdmLuaRecordProperty(c, id, old, next, set);
}

} // namespace

const void *PdmLuaNumericCurve::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaNumericCurve::typeKey");
    return &pdmLuaNumericCurveKey;
}

// The common curve methods go into the metatable first and the numeric ones are added to the same
// table, with the same rights. Without the base call a numeric curve would lack name(), group()
// and the rest.
void PdmLuaNumericCurve::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaNumericCurve::registerMethods");
    PdmLuaCurve::registerMethods(L, metatableIndex, rights);
    pdmLuaRegisterClass<PdmLuaNumericCurve>(L, metatableIndex, rights, pdmLuaCurveNumericRead, pdmLuaCurveNumericWrite);
}

// The load must come before the handle is read, since the vector handed to the script comes from
// the loaded carrier. The single vector of a numeric curve is passed as dimension 0.
int PdmLuaNumericCurve::data(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericCurve::data");
    if (!pdmLuaCurveLoad(c, m_item))
        return 0;
    return pdmLuaCurvePushNumericData(c, m_item, m_item.staticCast<PdmNumericCurve>()->dataHandle(), 0);
}

int PdmLuaNumericCurve::naValue(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericCurve::naValue");
    const auto *curve = static_cast<PdmNumericCurve *>(m_item.data());
    return pdmLuaCurvePushNa(c, curve->hasNa(), curve->naValue());
}

int PdmLuaNumericCurve::unit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericCurve::unit");
    c.pushString(static_cast<PdmNumericCurve *>(m_item.data())->unit().symbol());
    return 1;
}

// Access and argument are both checked before the curve is touched. The starting value only fills
// the variable: with nil, pdmLuaCurveSetNa keeps the curve's previous number and clears the flag.
int PdmLuaNumericCurve::setNaValue(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericCurve::setNaValue");
    bool has = false;
    double value = PdmDefaultNaValue;
    if (!c.checkWriteAccess(id()) || !pdmLuaCurveNaArg(c, 2, &has, &value))
        return 0;
    const QSharedPointer<PdmNumericCurve> curve = m_item.staticCast<PdmNumericCurve>();
    pdmLuaCurveSetNa(c, id(), QPair<bool, double>(curve->hasNa(), curve->naValue()), has, value,
                     [curve](const QPair<bool, double> &v) { curve->setNaValue(v.first, v.second); });
    return 0;
}

int PdmLuaNumericCurve::setUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericCurve::setUnit");
    QString symbol;
    if (!c.checkWriteAccess(id()) || !c.checkString(2, &symbol))
        return 0;
    const QSharedPointer<PdmNumericCurve> curve = m_item.staticCast<PdmNumericCurve>();
    const Unit old = curve->unit();
    const Unit next(symbol);
    curve->setUnit(next);
    // The undo step stores unit symbols and rebuilds a Unit from them when it runs. The new side
    // is the symbol of the parsed Unit and not the script's text, so redo gives the same unit as
    // this call.
    pdmLuaRecordProperty(c, id(), old.symbol(), next.symbol(), [curve](const QString &s) { curve->setUnit(Unit(s)); });
    return 0;
}

const void *PdmLuaTextCurve::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaTextCurve::typeKey");
    return &pdmLuaTextCurveKey;
}

void PdmLuaTextCurve::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaTextCurve::registerMethods");
    PdmLuaCurve::registerMethods(L, metatableIndex, rights);
    pdmLuaRegisterClass<PdmLuaTextCurve>(L, metatableIndex, rights, pdmLuaCurveTextRead, pdmLuaCurveTextWrite);
}

// Loads first, then checks the carrier separately, because a successful load still has to leave
// the handle with one. The carrier goes to the proxy together with the vector it owns.
int PdmLuaTextCurve::data(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextCurve::data");
    if (!pdmLuaCurveLoad(c, m_item))
        return 0;
    const PdmTextDataHandle &handle = m_item.staticCast<PdmTextCurve>()->dataHandle();
    const PdmSharedTextData carrier = handle.data();
    if (!carrier)
        return c.fail(QObject::tr("Erro carregando dados da curva %1:\n%2").arg(m_item->name(), handle.loadError()));
    c.pushProxy(new PdmLuaTextVector(carrier->vector(), m_item, carrier));
    return 1;
}

int PdmLuaTextCurve::naValue(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextCurve::naValue");
    const auto *curve = static_cast<PdmTextCurve *>(m_item.data());
    if (curve->hasNa())
        c.pushString(curve->naValue());
    else
        lua_pushnil(c.L);
    return 1;
}

int PdmLuaTextCurve::setNaValue(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaTextCurve::setNaValue");
    QString value;
    if (!c.checkWriteAccess(id()) || !c.optString(2, &value))
        return 0;
    const QSharedPointer<PdmTextCurve> curve = m_item.staticCast<PdmTextCurve>();
    // Whether there is an NA value depends on the argument being present and not on its text. An
    // empty string therefore becomes the NA value itself, while nil or no argument clears it.
    pdmLuaCurveSetNa(c, id(), QPair<bool, QString>(curve->hasNa(), curve->naValue()), !c.isNoneOrNil(2), value,
                     [curve](const QPair<bool, QString> &v) { curve->setNaValue(v.first, v.second); });
    return 0;
}

const void *PdmLuaScriptedCurve::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaScriptedCurve::typeKey");
    return &pdmLuaScriptedCurveKey;
}

const void *PdmLuaMultipleNumericCurve::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaMultipleNumericCurve::typeKey");
    return &pdmLuaMultipleCurveKey;
}

void PdmLuaMultipleNumericCurve::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaMultipleNumericCurve::registerMethods");
    PdmLuaCurve::registerMethods(L, metatableIndex, rights);
    pdmLuaRegisterClass<PdmLuaMultipleNumericCurve>(L, metatableIndex, rights, pdmLuaCurveMultipleRead,
                                                    pdmLuaCurveMultipleWrite);
}

// Turns the script's 1-based dimension into the 0-based one the curve uses: with 3 dimensions, 1
// to 3 give 0 to 2, while 0 and 4 are refused. On -1 the failure is already reported, so callers
// only test for a negative result and return 0. The method name serves just the message.
int PdmLuaMultipleNumericCurve::dimensionArg(PdmLuaCall &c, const char *method)
{
    CALL_STACK_SCOPE("PdmLuaMultipleNumericCurve::dimensionArg");
    int dim = 0;
    if (!c.checkInteger(2, &dim))
        return -1;
    if (dim < 1 || dim > static_cast<PdmMultipleNumericCurve *>(m_item.data())->dimensions()) {
        c.fail(QObject::tr("Dimensão inválida em chamada a %1()").arg(QString::fromLatin1(method)));
        return -1;
    }
    return dim - 1;
}

int PdmLuaMultipleNumericCurve::data(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaMultipleNumericCurve::data");
    const int d = dimensionArg(c, "data");
    // The dimension is tested first, so a wrong one is refused without the cost of loading the
    // data, and dataHandle(d) is reached only with a valid index.
    if (d < 0 || !pdmLuaCurveLoad(c, m_item))
        return 0;
    return pdmLuaCurvePushNumericData(c, m_item, m_item.staticCast<PdmMultipleNumericCurve>()->dataHandle(d), d);
}

int PdmLuaMultipleNumericCurve::naValue(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaMultipleNumericCurve::naValue");
    const int d = dimensionArg(c, "naValue");
    if (d < 0)
        return 0;
    const auto *curve = static_cast<PdmMultipleNumericCurve *>(m_item.data());
    return pdmLuaCurvePushNa(c, curve->hasNa(d), curve->naValue(d));
}

int PdmLuaMultipleNumericCurve::unit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaMultipleNumericCurve::unit");
    const int d = dimensionArg(c, "unit");
    if (d < 0)
        return 0;
    c.pushString(static_cast<PdmMultipleNumericCurve *>(m_item.data())->unit(d).symbol());
    return 1;
}

int PdmLuaMultipleNumericCurve::dimName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaMultipleNumericCurve::dimName");
    const int d = dimensionArg(c, "dimName");
    if (d < 0)
        return 0;
    c.pushString(static_cast<PdmMultipleNumericCurve *>(m_item.data())->dimName(d));
    return 1;
}

int PdmLuaMultipleNumericCurve::setNaValue(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaMultipleNumericCurve::setNaValue");
    if (!c.checkWriteAccess(id()))
        return 0;
    const int d = dimensionArg(c, "setNaValue");
    bool has = false;
    double value = PdmDefaultNaValue;
    // The dimension takes argument 2, so the NA value is argument 3. The short circuit keeps the
    // second check from running once the dimension has failed, and hasNa(d) and naValue(d) below
    // need a valid d.
    if (d < 0 || !pdmLuaCurveNaArg(c, 3, &has, &value))
        return 0;
    const QSharedPointer<PdmMultipleNumericCurve> curve = m_item.staticCast<PdmMultipleNumericCurve>();
    pdmLuaCurveSetNa(c, id(), QPair<bool, double>(curve->hasNa(d), curve->naValue(d)), has, value,
                     [curve, d](const QPair<bool, double> &v) { curve->setNaValue(d, v.first, v.second); });
    return 0;
}

int PdmLuaMultipleNumericCurve::setUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaMultipleNumericCurve::setUnit");
    if (!c.checkWriteAccess(id()))
        return 0;
    const int d = dimensionArg(c, "setUnit");
    QString symbol;
    if (d < 0 || !c.checkString(3, &symbol))
        return 0;
    const QSharedPointer<PdmMultipleNumericCurve> curve = m_item.staticCast<PdmMultipleNumericCurve>();
    const QString old = curve->unit(d).symbol();
    curve->setUnit(d, Unit(symbol));
    // The new symbol is read back from the curve after the change, so the step repeats what the
    // curve holds and not what the script typed. The dimension is captured as well, because undo
    // must reach the same one.
    pdmLuaRecordProperty(c, id(), old, curve->unit(d).symbol(), [curve, d](const QString &s) { curve->setUnit(d, Unit(s)); });
    return 0;
}

int PdmLuaMultipleNumericCurve::setDimName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaMultipleNumericCurve::setDimName");
    if (!c.checkWriteAccess(id()))
        return 0;
    const int d = dimensionArg(c, "setDimName");
    QString name;
    if (d < 0 || !c.checkString(3, &name))
        return 0;
    const QSharedPointer<PdmMultipleNumericCurve> curve = m_item.staticCast<PdmMultipleNumericCurve>();
    const QString old = curve->dimName(d);
    // The old name has to be read before this line, or the undo step would restore the new one.
    curve->setDimName(d, name);
    pdmLuaRecordProperty(c, id(), old, name, [curve, d](const QString &s) { curve->setDimName(d, s); });
    return 0;
}

const void *PdmLuaNumericIndex::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::typeKey");
    return &pdmLuaNumericIndexKey;
}

void PdmLuaNumericIndex::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::registerMethods");
    PdmLuaIndex::registerMethods(L, metatableIndex, rights);
    pdmLuaRegisterClass<PdmLuaNumericIndex>(L, metatableIndex, rights, pdmLuaCurveNumericIndexRead,
                                            pdmLuaCurveNumericIndexWrite);
}

int PdmLuaNumericIndex::data(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::data");
    if (!pdmLuaCurveLoadIndex(c, m_item))
        return 0;
    return pdmLuaCurvePushNumericData(c, m_item, m_item.staticCast<PdmNumericIndex>()->dataHandle(), 0);
}

int PdmLuaNumericIndex::unit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::unit");
    c.pushString(static_cast<PdmNumericIndex *>(m_item.data())->unit().symbol());
    return 1;
}

namespace {

// The work unit a script gave the index's data vector (its "<identity>:0" entry of _workUnits):
// find and spacing read values as the vector shows them, not in the index view's work unit.
// Null converters when there is none or it does not convert.
void pdmLuaIndexVectorWorkUnit(lua_State *L, const PdmNumericIndex *index, UnitConverter *toWork,
                               UnitConverter *fromWork)
{
    // Raw access to the globals runs no metamethods, so a script that guards undefined globals
    // cannot raise an error here. Each push is matched by a pop on every path, which matters
    // because callers go on using their own arguments and results on the same stack.
    lua_pushliteral(L, "_workUnits");
    lua_rawget(L, LUA_GLOBALSINDEX);
    QString text;
    if (lua_type(L, -1) == LUA_TTABLE) {
        const QByteArray key = QStringLiteral("%1:0").arg(pdmLuaIdText(index->id())).toUtf8();
        lua_pushlstring(L, key.constData(), size_t(key.size()));
        lua_rawget(L, -2);
        // The type is tested before lua_tostring, which accepts only strings and numbers. It
        // converts a number in place, but that changes just the copy on the stack and not the
        // entry in the table.
        const int type = lua_type(L, -1);
        if (type == LUA_TSTRING || type == LUA_TNUMBER)
            text = QString::fromUtf8(lua_tostring(L, -1));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    if (text.isEmpty())
        return;
    const Unit work(text);
    const Unit stored = index->unit();
    // Equal units leave both converters null, and callers take that as a sign to use values
    // unchanged.
    if (work == stored)
        return;
    // The two directions are delivered together or not at all. If one were set alone, spacing()
    // and find() would disagree about the unit in use.
    UnitConverter to(stored, work), from(work, stored);
    if (to.isValid() && from.isValid()) {
        *toWork = to;
        *fromWork = from;
    }
}

} // namespace

// Converts the spacing as the difference of two converted points, which removes any offset in the
// unit. For a conversion such as Celsius to Fahrenheit, a spacing of 10 gives 50 - 32 = 18;
// converting it alone would give 50. Without a usable work unit the stored spacing is returned as
// it is.
int PdmLuaNumericIndex::spacing(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::spacing");
    if (!pdmLuaCurveLoadIndex(c, m_item))
        return 0;
    const auto *index = static_cast<PdmNumericIndex *>(m_item.data());
    const double spacing = index->spacing();
    UnitConverter toWork, fromWork;
    pdmLuaIndexVectorWorkUnit(c.L, index, &toWork, &fromWork);
    // A spacing is a difference: only the factor of the work unit applies.
    lua_pushnumber(c.L, toWork.isValid() ? toWork.convert(spacing) - toWork.convert(0.0) : spacing);
    return 1;
}

int PdmLuaNumericIndex::find(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::find");
    double value = 0.0;
    QString modeText;
    if (!c.checkNumber(2, &value) || !c.checkString(3, &modeText))
        return 0;
    // The position in this list is the mode number passed to index->find(), so the order is part
    // of that call's contract: "exact" is 0 and "nearest" is 3. The comparison is case-sensitive,
    // and an unknown word leaves mode at -1 and fails.
    static const char *const modes[] = {"exact", "next", "prev", "nearest"};
    int mode = -1;
    for (int i = 0; i < 4; ++i) {
        if (modeText == QLatin1String(modes[i]))
            mode = i;
    }
    if (mode < 0)
        return c.fail(QObject::tr("Modo inválido para chamada a find()"));
    if (!pdmLuaCurveLoadIndex(c, m_item))
        return 0;
    // The sought value is in the work unit of the index's data vector, as its values read.
    const auto *index = static_cast<PdmNumericIndex *>(m_item.data());
    const PdmNumericVector *vector = index->dataVector();
    UnitConverter toWork, fromWork;
    pdmLuaIndexVectorWorkUnit(c.L, index, &toWork, &fromWork);
    // The NA value is a marker stored without conversion, so a script looking for it must have it
    // passed on unchanged. Converting it would turn it into a different number that matches no
    // marker.
    const bool na = vector->hasNa() && value == vector->naValue();
    // The optional fourth argument counts as false when it is missing. A negative row means
    // nothing was found and gives no result; otherwise row 0 is returned as position 1.
    const int row = index->find(na || !fromWork.isValid() ? value : fromWork.convert(value), mode, lua_toboolean(c.L, 4));
    if (row < 0)
        return 0;
    lua_pushinteger(c.L, row + 1);
    return 1;
}

int PdmLuaNumericIndex::setUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::setUnit");
    QString symbol;
    if (!c.checkWriteAccess(id()) || !c.checkString(2, &symbol))
        return 0;
    const QSharedPointer<PdmNumericIndex> index = m_item.staticCast<PdmNumericIndex>();
    const QString old = index->unit().symbol();
    index->setUnit(Unit(symbol));
    pdmLuaRecordProperty(c, id(), old, index->unit().symbol(), [index](const QString &s) { index->setUnit(Unit(s)); });
    return 0;
}

// These words and those in datumKindFromText must stay in step, since a script may pass the result
// of datum() back to setDatum(). An unknown kind gives an empty string.
QString PdmLuaNumericIndex::datumKindText(int kind)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::datumKindText");
    switch (kind) {
    case PdmDepthVisualizationMode::MeasuredData:
        return QStringLiteral("no_datum");
    case PdmDepthVisualizationMode::Burial:
        return QStringLiteral("burial");
    case PdmDepthVisualizationMode::SeaLevel:
        return QStringLiteral("meansealevel");
    case PdmDepthVisualizationMode::RotaryTable:
        return QStringLiteral("rotarytable");
    default:
        return QString();
    }
}

// Ignores case and does not report errors: any text other than the three tested words, including
// "no_datum" and a misspelled one, becomes MeasuredData. Callers cannot tell these cases apart
// from the result.
int PdmLuaNumericIndex::datumKindFromText(const QString &text)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::datumKindFromText");
    const QString t = text.toLower();
    if (t == QLatin1String("burial"))
        return PdmDepthVisualizationMode::Burial;
    if (t == QLatin1String("meansealevel"))
        return PdmDepthVisualizationMode::SeaLevel;
    if (t == QLatin1String("rotarytable"))
        return PdmDepthVisualizationMode::RotaryTable;
    return PdmDepthVisualizationMode::MeasuredData;
}

// Creates the work view on first use and keeps it for the life of the proxy. A null result means
// that the failure has already been reported. Each call brings the work unit up to date from the
// Lua table, so a choice made through another proxy of the same index is also seen here.
PdmWorkNumericIndex *PdmLuaNumericIndex::view(PdmLuaCall &c, bool withDatum)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::view");
    if (!pdmLuaCurveLoadIndex(c, m_item))
        return nullptr;
    if (!m_view) {
        m_view = PdmWorkNumericIndex::create(m_item.staticCast<PdmNumericIndex>());
        QString error;
        if (!m_view || !m_view->load(&error)) {
            // A view that failed to load is dropped, so the next call tries again instead of
            // working with one that holds no data.
            m_view.reset();
            c.fail(QObject::tr("Erro carregando dados do índice %1:\n%2").arg(m_item->name(), error));
            return nullptr;
        }
    }
    const QString key = pdmLuaIdText(id());
    refreshWorkUnit(c, m_view.data(), key);
    if (withDatum) {
        // at() asks for this part; the other methods here pass false and use the datum the view
        // already has. A missing table or entry means MeasuredData, and for "_workTvd" anything
        // but a boolean true means false. Both halves are read before setWorkDatum because the
        // view takes them as one mode, and the change stays in the shared view.
        pdmLuaCurvePushWorkSetting(c, "_workDatum", key);
        const int kind = (lua_type(c.L, -1) == LUA_TSTRING || lua_type(c.L, -1) == LUA_TNUMBER)
                             ? datumKindFromText(QString::fromUtf8(lua_tostring(c.L, -1)))
                             : int(PdmDepthVisualizationMode::MeasuredData);
        lua_pop(c.L, 1);
        pdmLuaCurvePushWorkSetting(c, "_workTvd", key);
        const bool tvd = lua_type(c.L, -1) == LUA_TBOOLEAN && lua_toboolean(c.L, -1);
        lua_pop(c.L, 1);
        m_view->setWorkDatum(PdmDepthVisualizationMode(kind, tvd));
    }
    return m_view.data();
}

void PdmLuaNumericIndex::refreshWorkUnit(PdmLuaCall &c, PdmWorkNumericIndex *work, const QString &key)
{
    // Once per step of a loop: no call-stack scope.
    pdmLuaCurvePushWorkSetting(c, "_workUnits", key);
    // Without an entry the view keeps the unit it already has, so this does not return it to the
    // stored unit. Whether the view accepts the unit is ignored here; setWorkUnit() is the call
    // that reports it.
    if (lua_type(c.L, -1) == LUA_TSTRING || lua_type(c.L, -1) == LUA_TNUMBER)
        work->setWorkUnit(Unit(QString::fromUtf8(lua_tostring(c.L, -1))));
    lua_pop(c.L, 1);
}

int PdmLuaNumericIndex::workUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::workUnit");
    PdmWorkNumericIndex *work = view(c, false);
    if (!work)
        return 0;
    c.pushString(work->workUnit().symbol());
    return 1;
}

int PdmLuaNumericIndex::setWorkUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::setWorkUnit");
    QString symbol;
    if (!c.checkString(2, &symbol))
        return 0;
    // Kept even when the view refuses it, as the script asked.
    pdmLuaCurveStoreWorkSetting(c, "_workUnits", pdmLuaIdText(id()), 2);
    PdmWorkNumericIndex *work = view(c, false);
    if (!work)
        return 0;
    // view() has already applied the text stored just above. The unit is set once more to obtain
    // the view's answer, which tells the script whether the unit was accepted.
    lua_pushboolean(c.L, work->setWorkUnit(Unit(symbol)));
    return 1;
}

int PdmLuaNumericIndex::toWorkUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::toWorkUnit");
    return pushWork(c, 4);
}

int PdmLuaNumericIndex::fromWorkUnit(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::fromWorkUnit");
    return pushWork(c, 5);
}

// Returns the value and its validity flag, with nil in place of an NA value. A position outside 1
// to size gives no results and no error, so a script can probe past the end. With "baseUnit" the
// stored number is returned; any other mode converts it through the view's unit and datum.
int PdmLuaNumericIndex::at(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::at");
    int pos = 0;
    QString mode;
    if (!c.checkInteger(2, &pos) || !c.optString(3, &mode))
        return 0;
    PdmWorkNumericIndex *work = view(c, true);
    if (!work)
        return 0;
    const PdmNumericVector *vector = static_cast<PdmNumericIndex *>(m_item.data())->dataVector();
    if (pos < 1 || pos > vector->size())
        return 0;
    if (vector->isNa(pos - 1))
        lua_pushnil(c.L);
    else
        lua_pushnumber(c.L, mode == QLatin1String("baseUnit") ? vector->value(pos - 1) : work->toWork(vector->value(pos - 1)));
    lua_pushboolean(c.L, vector->isValid(pos - 1));
    return 2;
}

int PdmLuaNumericIndex::min(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::min");
    return pushWork(c, 0);
}

int PdmLuaNumericIndex::max(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::max");
    return pushWork(c, 1);
}

// This is the datum recorded on the index itself, read without creating a view. workDatum()
// returns the script's choice instead.
int PdmLuaNumericIndex::datum(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::datum");
    c.pushString(datumKindText(m_item->measureDatum()));
    return 1;
}

int PdmLuaNumericIndex::workDatum(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::workDatum");
    PdmWorkNumericIndex *work = view(c, false);
    if (!work)
        return 0;
    c.pushString(datumKindText(work->workDatum().datum()));
    return 1;
}

int PdmLuaNumericIndex::setWorkDatum(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::setWorkDatum");
    QString text;
    if (!c.checkString(2, &text))
        return 0;
    pdmLuaCurveStoreWorkSetting(c, "_workDatum", pdmLuaIdText(id()), 2);
    PdmWorkNumericIndex *work = view(c, false);
    if (!work)
        return 0;
    // Datum and vertical flag form one mode in the view, so changing one means passing on the
    // current value of the other. setWorkTvd() does the same in the opposite direction; without
    // that, each setter would reset what the other had chosen.
    lua_pushboolean(c.L, work->setWorkDatum(PdmDepthVisualizationMode(datumKindFromText(text), work->workDatum().isVertical())));
    return 1;
}

int PdmLuaNumericIndex::workTvd(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::workTvd");
    PdmWorkNumericIndex *work = view(c, false);
    if (!work)
        return 0;
    lua_pushboolean(c.L, work->workDatum().isVertical());
    return 1;
}

int PdmLuaNumericIndex::setWorkTvd(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::setWorkTvd");
    const bool tvd = lua_toboolean(c.L, 2);
    // When called without an argument, slot 2 does not exist. Extending the stack fills it with
    // nil, so storing the setting reads a real slot and clears the entry, while the flag itself
    // counts as false.
    if (c.top() < 2)
        lua_settop(c.L, 2);
    pdmLuaCurveStoreWorkSetting(c, "_workTvd", pdmLuaIdText(id()), 2);
    PdmWorkNumericIndex *work = view(c, false);
    if (!work)
        return 0;
    lua_pushboolean(c.L, work->setWorkDatum(PdmDepthVisualizationMode(work->workDatum().datum(), tvd)));
    return 1;
}

int PdmLuaNumericIndex::toWork(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::toWork");
    return pushWork(c, 2);
}

int PdmLuaNumericIndex::fromWork(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::fromWork");
    return pushWork(c, 3);
}

// Common body of six methods, chosen by number: 0 min, 1 max, 2 toWork, 3 fromWork, 4 toWorkUnit,
// 5 fromWorkUnit. Codes from 2 up convert the number in argument 2; the first two take no argument
// but need an index with limits, and return nothing without them.
int PdmLuaNumericIndex::pushWork(PdmLuaCall &c, int what)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::pushWork");
    double value = 0.0;
    if (what >= 2 && !c.checkNumber(2, &value))
        return 0;
    PdmWorkNumericIndex *work = view(c, false);
    if (!work || (what < 2 && !work->hasLimits()))
        return 0;
    // All six entries are evaluated, so each one tests the code and makes its call only when
    // selected. For code 3 the list is 0, 0, 0, fromWork(value), 0, 0 and entry 3 is pushed. The
    // order must match the codes that the callers pass.
    const double results[] = {what == 0 ? work->workMin() : 0.0,        what == 1 ? work->workMax() : 0.0,
                              what == 2 ? work->toWork(value) : 0.0,     what == 3 ? work->fromWork(value) : 0.0,
                              what == 4 ? work->toWorkUnit(value) : 0.0, what == 5 ? work->fromWorkUnit(value) : 0.0};
    lua_pushnumber(c.L, results[what]);
    return 1;
}

// Returns the iterator function and its context, the first two values a generic for loop needs.
// The loop's third value is then nil, which the iterator ignores because the position is kept in
// the context.
int PdmLuaNumericIndex::values(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::values");
    const int strategy = pdmLuaValuesStrategy(c, 2);
    if (strategy < 0)
        return 0;
    if (!view(c, false))
        return 0;
    PdmLuaConstNumericIndexIteratorContext context;
    // The view is shared and not copied, while position and strategy belong to this loop. Nested
    // loops over the same index therefore advance independently but see the same work unit and
    // datum.
    context.work = m_view;
    context.strategy = strategy;
    // The iterator yields whatever stands at the current position and skips only afterwards, so
    // the first accepted position has to be found before the loop starts.
    pdmLuaCurveSkipRejected(context);
    lua_pushcfunction(c.L, &pdmLuaCurveValuesIterator);
    c.pushProxy(new PdmLuaIndexIteratorProxy(context));
    return 2;
}

// Gives the number to write into the vector: the script's own value in base mode, otherwise the
// one converted back from the work frame. A NaN that the script passes itself goes through; only
// one produced by the conversion is refused. On false the failure is reported and *out must not be
// used.
bool PdmLuaNumericIndex::storedValue(PdmLuaCall &c, PdmWorkNumericIndex *work, double value, bool base,
                                     const char *method, double *out)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::storedValue");
    *out = base ? value : work->fromWork(value);
    // A vertical depth the trajectory does not reach has no measured depth: never store NaN for it.
    if (std::isnan(*out) && !std::isnan(value)) {
        c.fail(QObject::tr("Profundidade %1 fora da trajetória do poço na chamada a %2()")
                   .arg(value)
                   .arg(QLatin1String(method)));
        return false;
    }
    return true;
}

int PdmLuaNumericIndex::replace(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::replace");
    int pos = 0;
    double value = 0.0;
    QString mode;
    // An omitted value becomes -1.0 and then takes the same conversion as a given one, unless the
    // mode is "baseUnit".
    if (!c.checkWriteAccess(id()) || !c.checkInteger(2, &pos) || !c.optNumber(3, &value, -1.0) ||
        !c.optString(4, &mode))
        return 0;
    PdmWorkNumericIndex *work = view(c, false);
    if (!work)
        return 0;
    PdmNumericVector *vector = static_cast<PdmNumericIndex *>(m_item.data())->dataVector();
    if (pos < 1 || pos > vector->size())
        return c.fail(QObject::tr("Índice inválido na chamada a replace()"));
    double stored = 0.0;
    if (!storedValue(c, work, value, mode == QLatin1String("baseUnit"), "replace", &stored))
        return 0;
    // The write is noted after every check has passed and before the vector changes. A refused
    // position or depth therefore leaves no trace.
    pdmLuaNoteNumericVectorWrite(c, vector, m_item, pdmLuaIdText(id()) + QStringLiteral(":0"));
    work->replace(pos - 1, stored);
    return 0;
}

int PdmLuaNumericIndex::insert(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::insert");
    if (!c.checkWriteAccess(id()))
        return 0;
    int pos = 0;
    double value = 0.0;
    QString mode;
    int valueArg = 0;
    if (!pdmLuaNumericInsertArguments(c, -1.0, &pos, &value, &mode, &valueArg))
        return 0;
    PdmWorkNumericIndex *work = view(c, false);
    if (!work)
        return 0;
    PdmNumericVector *vector = static_cast<PdmNumericIndex *>(m_item.data())->dataVector();
    // Position 0 means append, and other positions insert before that row. With 5 values, 0 and 6
    // both give row 5 at the end, 1 gives row 0, and 7 gives row 6, which is refused along with
    // negative positions.
    const int row = pos == 0 ? int(vector->size()) : pos - 1;
    if (row < 0 || row > vector->size())
        return c.fail(QObject::tr("Índice inválido na chamada a insert()"));
    double stored = 0.0;
    // The value is converted before asking whether the length may change, so a depth that cannot
    // be stored fails first. Unlike replace(), this call makes the index longer, which is why the
    // additional question is needed.
    if (!storedValue(c, work, value, mode == QLatin1String("baseUnit"), "insert", &stored)
        || !pdmLuaMayChangeLength(c, m_item.data()))
        return 0;
    pdmLuaNoteNumericVectorWrite(c, vector, m_item, pdmLuaIdText(id()) + QStringLiteral(":0"));
    work->insert(row, stored);
    return 0;
}

int PdmLuaNumericIndex::setDatum(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaNumericIndex::setDatum");
    QString text;
    if (!c.checkWriteAccess(id()) || !c.checkString(2, &text))
        return 0;
    const QSharedPointer<PdmNumericIndex> index = m_item.staticCast<PdmNumericIndex>();
    // The datum is a free attribute of the index: an absent one comes back absent.
    const QVariant old = index->objectAttribute(PdmIndex::datumVerticalKey());
    const int kind = datumKindFromText(text);
    index->setMeasureDatum(kind);
    // Read back after the change so that the step holds the attribute exactly as setMeasureDatum
    // stored it.
    const QVariant next = index->objectAttribute(PdmIndex::datumVerticalKey());
    // The step works on the attribute and not on the datum kind, because a kind number could not
    // express that the attribute was absent. An invalid variant stands for that case and removes
    // the attribute again.
    pdmLuaRecordProperty(c, id(), old, next, [index](const QVariant &v) {
        if (v.isValid())
            index->setMeasureDatum(v.toInt(), true);
        else
            index->removeObjectAttribute(PdmIndex::datumVerticalKey());
    });
    return 0;
}

const void *PdmLuaSequentialIndex::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaSequentialIndex::typeKey");
    return &pdmLuaSequentialIndexKey;
}

void PdmLuaSequentialIndex::registerMethods(lua_State *L, int metatableIndex, int rights)
{
    CALL_STACK_SCOPE("PdmLuaSequentialIndex::registerMethods");
    PdmLuaIndex::registerMethods(L, metatableIndex, rights);
    pdmLuaRegisterClass<PdmLuaSequentialIndex>(L, metatableIndex, rights, pdmLuaCurveSequentialRead,
                                               pdmLuaCurveSequentialWrite);
}

int PdmLuaSequentialIndex::data(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaSequentialIndex::data");
    if (!pdmLuaCurveLoadIndex(c, m_item))
        return 0;
    // A copy of the row numbers: the index computes them, it holds no data vector.
    const auto *index = static_cast<PdmSequentialIndex *>(m_item.data());
    // The vector has no NA value, since each row number is a real value. The shared pointer is
    // passed beside the raw pointer because no carrier of the index owns this vector, and a
    // constant proxy is used because writing to it would not change the index.
    QSharedPointer<PdmNumericVector> rows(new PdmNumericVector(index->data(), false, 0.0));
    c.pushProxy(new PdmLuaConstNumericVector(rows.data(), m_item, rows, 0));
    return 1;
}

// Zero points are allowed and a negative number is refused. The length question is asked only when
// the number differs, so setting the current size again succeeds even for an index whose length
// may not change.
int PdmLuaSequentialIndex::setNumPoints(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaSequentialIndex::setNumPoints");
    int n = 0;
    if (!c.checkWriteAccess(id()) || !c.checkInteger(2, &n))
        return 0;
    if (n < 0)
        return c.fail(QObject::tr("Número de pontos inválido para chamada a setNumPoints()"));
    const QSharedPointer<PdmSequentialIndex> index = m_item.staticCast<PdmSequentialIndex>();
    // Read before the change, because the undo step restores the size from this number alone: the
    // row numbers are computed, so there are no values to save.
    const int old = index->numValues();
    if (n != old && !pdmLuaMayChangeLength(c, index.data()))
        return 0;
    index->setNumPoints(n);
    pdmLuaRecordProperty(c, id(), old, n, [index](int v) { index->setNumPoints(v); });
    return 0;
}

const void *PdmLuaIntervalIndex::typeKey() const
{
    CALL_STACK_SCOPE("PdmLuaIntervalIndex::typeKey");
    return &pdmLuaIntervalIndexKey;
}
