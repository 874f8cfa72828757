#include "pdmCurve.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaNumberArray.h"
#include "luaSandbox.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "unitConverter.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

// The expression comes from the project database: it runs in the content sandbox, and the
// embedded script receives the few functions it needs (compiling, environments, metatables and
// a protected call that lets the run limits through) in a table it keeps to itself.
namespace {

const char *const pdmScriptedCurvePrivateName = "__scriptedCurvePrivate";

// Instructions allowed for one computation: a base plus a share per row.
constexpr qint64 pdmScriptedCurveBaseInstructions = 20000000;
constexpr qint64 pdmScriptedCurveRowInstructions = 2000;
// A test's lower base (0: none).
qint64 pdmScriptedCurveTestBase = 0;

// loadstring(text [, chunkName]) for source text only (Lua 5.1 does not verify bytecode).
int pdmScriptedCurveLoadString(lua_State *L)
{
    size_t length = 0;
    const char *text = luaL_checklstring(L, 1, &length);
    const char *chunkName = luaL_optstring(L, 2, "=expression");
    if (length > 0 && text[0] == LUA_SIGNATURE[0]) {
        lua_pushnil(L);
        lua_pushliteral(L, "binary chunks are not accepted");
        return 2;
    }
    if (luaL_loadbuffer(L, text, length, chunkName) != 0) {
        lua_pushnil(L);
        lua_insert(L, -2);
        return 2;
    }
    return 1;
}

// setfenv(f, table) for Lua functions.
int pdmScriptedCurveSetFenv(lua_State *L)
{
    luaL_checktype(L, 1, LUA_TFUNCTION);
    luaL_checktype(L, 2, LUA_TTABLE);
    if (lua_iscfunction(L, 1))
        return luaL_argerror(L, 1, "Lua function expected");
    lua_settop(L, 2);
    lua_setfenv(L, 1);
    return 1;
}

// setmetatable(table, table).
int pdmScriptedCurveSetMetatable(lua_State *L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    luaL_checktype(L, 2, LUA_TTABLE);
    lua_settop(L, 2);
    lua_setmetatable(L, 1);
    return 1;
}

// pcall(f, ...) that does not swallow the end of a run by the instruction or memory limit.
int pdmScriptedCurvePcall(lua_State *L)
{
    luaL_checkany(L, 1);
    const int status = lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0);
    if (status != 0) {
        const LuaEnv *env = LuaEnv::fromState(L);
        if (env && env->isAborting())
            return lua_error(L);
    }
    lua_pushboolean(L, status == 0);
    lua_insert(L, 1);
    return lua_gettop(L);
}

void pdmScriptedCurvePushPrivate(lua_State *L)
{
    CALL_STACK_SCOPE("pdmScriptedCurvePushPrivate");
    lua_newtable(L);
    lua_pushcfunction(L, pdmScriptedCurveLoadString);
    lua_setfield(L, -2, "loadstring");
    lua_pushcfunction(L, pdmScriptedCurveSetFenv);
    lua_setfield(L, -2, "setfenv");
    lua_pushcfunction(L, pdmScriptedCurveSetMetatable);
    lua_setfield(L, -2, "setmetatable");
    lua_pushcfunction(L, pdmScriptedCurvePcall);
    lua_setfield(L, -2, "pcall");
    lua_setfield(L, LUA_GLOBALSINDEX, pdmScriptedCurvePrivateName);
}

// One curve symbol as the block reader reads it.
struct PdmScriptedCurveBlockInput
{
    const char *name;
    size_t length;
    const PdmNumericVector *vector;
    const UnitConverter *converter;
};

// Values handed over by one call of the block reader: within what a native function may push
// (LUAI_MAXCSTACK, 8000 in Lua 5.1).
constexpr lua_Integer pdmScriptedCurveMaxBlock = 4096;

// getCurveBlock(name, first, count [, table]): what getCurveValue gives for rows first .. first +
// count - 1, as count results, then true when every one of them is a number. The caller gathers
// them with a table constructor, which stores them far cheaper than one lua_rawseti per value.
// Given the table of the block before, whose array part holds count slots, the values go
// straight into its slots 1 .. count instead and the one result is that boolean: no table made
// per block, no value through the stack; no result when the table cannot take them so (the
// caller then asks again without it). Once per block and symbol; a Lua error leaves by longjmp,
// so nothing with a destructor here.
int pdmScriptedCurveGetBlock(lua_State *L)
{
    const auto *inputs = static_cast<const PdmScriptedCurveBlockInput *>(lua_touserdata(L, lua_upvalueindex(1)));
    size_t length = 0;
    const char *name = luaL_checklstring(L, 1, &length);
    const lua_Integer first = luaL_checkinteger(L, 2);
    const lua_Integer count = luaL_checkinteger(L, 3);
    if (count < 0 || count > pdmScriptedCurveMaxBlock)
        return luaL_error(L, "block out of range");
    LuaNumberSlot *cells = nullptr;
    if (!lua_isnoneornil(L, 4)) {
        luaL_checktype(L, 4, LUA_TTABLE);
        cells = luaNumberSlots(L, 4, int(count));
        if (!cells)
            return 0;
    }
    for (const PdmScriptedCurveBlockInput *input = inputs; input && input->name; ++input) {
        if (input->length != length || std::memcmp(input->name, name, length) != 0)
            continue;
        if (!cells && !lua_checkstack(L, int(count) + 1))
            return luaL_error(L, "stack overflow");
        const PdmNumericVector *vector = input->vector;
        const lua_Integer size = vector ? lua_Integer(vector->size()) : 0;
        // Rows inside the values of a vector without invalid samples or conversion: read
        // straight from its array.
        if (vector && !input->converter && vector->invalidCount() == 0 && first >= 1
            && first + count - 1 <= size) {
            const double *values = vector->data().constData() + (first - 1);
            bool full = true;
            if (cells) {
                if (vector->hasNa()) {
                    const double na = vector->naValue();
                    for (lua_Integer j = 0; j < count; ++j) {
                        const double value = values[j];
                        if (value == na) {
                            cells[j].setNil();
                            full = false;
                        } else {
                            cells[j].setNumber(value);
                        }
                    }
                } else {
                    for (lua_Integer j = 0; j < count; ++j)
                        cells[j].setNumber(values[j]);
                }
                lua_pushboolean(L, full);
                return 1;
            }
            if (vector->hasNa()) {
                const double na = vector->naValue();
                for (lua_Integer j = 0; j < count; ++j) {
                    const double value = values[j];
                    if (value == na) {
                        lua_pushnil(L);
                        full = false;
                    } else {
                        lua_pushnumber(L, value);
                    }
                }
            } else {
                for (lua_Integer j = 0; j < count; ++j)
                    lua_pushnumber(L, values[j]);
            }
            lua_pushboolean(L, full);
            return int(count) + 1;
        }
        for (lua_Integer j = 0; j < count; ++j) {
            const lua_Integer row = first + j;
            const qsizetype at = qsizetype(row - 1);
            if (row < 1 || row > size || !vector->isValid(at) || vector->isNa(at)) {
                if (cells)
                    cells[j].setNil();
                else
                    lua_pushnil(L);
            } else {
                double value = vector->value(at);
                if (input->converter)
                    value = input->converter->convert(value);
                if (cells)
                    cells[j].setNumber(value);
                else
                    lua_pushnumber(L, value);
            }
        }
        lua_pushboolean(L, 0);
        return cells ? 1 : int(count) + 1;
    }
    return 0;
}

// The results of every row as the block writer leaves them, kept in the registry under the
// address of this key. A full userdata whose finaliser ends it; the values are the host's vector
// that the curve takes over, so that they are written once, straight where they end.
char pdmScriptedCurveOutputKey;
struct PdmScriptedCurveBlockOutput
{
    qint64 rows;
    qint64 written;
    double na;
    QVector<double> values;
};

int pdmScriptedCurveFreeOutput(lua_State *L)
{
    auto *output = static_cast<PdmScriptedCurveBlockOutput *>(lua_touserdata(L, 1));
    if (output)
        output->~PdmScriptedCurveBlockOutput();
    return 0;
}

// putCurveBlock(table, first, count): table[1..count] as the values of rows first ..
// first + count - 1 (a finite number, otherwise missing). Once per block; a Lua error leaves by
// longjmp, so nothing with a destructor here.
int pdmScriptedCurvePutBlock(lua_State *L)
{
    auto *output = static_cast<PdmScriptedCurveBlockOutput *>(lua_touserdata(L, lua_upvalueindex(1)));
    luaL_checktype(L, 1, LUA_TTABLE);
    const lua_Integer first = luaL_checkinteger(L, 2);
    const lua_Integer count = luaL_checkinteger(L, 3);
    if (!output || first < 1 || count < 0 || first - 1 > output->rows - count)
        return luaL_error(L, "rows out of range");
    lua_settop(L, 1);
    double *out = output->values.data() + (first - 1);
    const double na = output->na;
    // Straight from the table's array part where it holds the block: a number or nil a slot
    // (what the block loop writes); anything else through the API as below.
    if (const LuaNumberSlot *cells = luaNumberSlots(L, 1, int(count))) {
        for (lua_Integer k = 0; k < count; ++k) {
            const LuaNumberSlot &slot = cells[k];
            double value = slot.number;
            if (!slot.isNumber()) {
                value = na;
                if (slot.type != LUA_TNIL) {
                    lua_rawgeti(L, 1, int(k + 1));
                    const double converted = lua_tonumber(L, 2);
                    if ((converted != 0.0 || lua_type(L, 2) == LUA_TNUMBER) && std::isfinite(converted))
                        value = converted;
                    lua_settop(L, 1);
                }
            } else if (!std::isfinite(value)) {
                value = na;
            }
            out[k] = value;
        }
        output->written += count;
        return 0;
    }
    // In runs on the stack: one stack reset per run, not per row.
    const int run = 256;
    if (!lua_checkstack(L, run))
        return luaL_error(L, "stack overflow");
    for (lua_Integer i = 0; i < count; i += run) {
        const int n = int(qMin<lua_Integer>(run, count - i));
        for (int k = 0; k < n; ++k)
            lua_rawgeti(L, 1, int(i + k + 1));
        for (int k = 0; k < n; ++k) {
            // Only numbers are written: a zero is checked for a number, anything else is one.
            const double value = lua_tonumber(L, 2 + k);
            out[i + k] = (value != 0.0 || lua_type(L, 2 + k) == LUA_TNUMBER) && std::isfinite(value) ? value : na;
        }
        lua_settop(L, 1);
    }
    output->written += count;
    return 0;
}

// Under lua_cpcall, given the header as the light userdata: the results' room and its writer.
// The header's vector moves into the userdata only once its finaliser is set up, and nothing
// that may raise runs between the two.
int pdmScriptedCurveMakeOutput(lua_State *L)
{
    auto *header = static_cast<PdmScriptedCurveBlockOutput *>(lua_touserdata(L, 1));
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, &pdmScriptedCurveFreeOutput);
    lua_setfield(L, -2, "__gc");
    void *room = lua_newuserdata(L, sizeof(PdmScriptedCurveBlockOutput));
    auto *output = new (room) PdmScriptedCurveBlockOutput{header->rows, 0, header->na, std::move(header->values)};
    (void)output;
    lua_insert(L, -2);
    lua_setmetatable(L, -2);
    // Kept for the host before the writer is handed over: a writer whose results the host
    // could not find would lose them.
    lua_pushlightuserdata(L, &pdmScriptedCurveOutputKey);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_pushcclosure(L, &pdmScriptedCurvePutBlock, 1);
    lua_setfield(L, LUA_GLOBALSINDEX, "putCurveBlock");
    return 0;
}

Unit pdmScriptedCurveUnitOf(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("pdmScriptedCurveUnitOf");
    if (const auto *numeric = qobject_cast<const PdmNumericCurve *>(curve.data()))
        return numeric->unit();
    if (const auto *scripted = qobject_cast<const PdmScriptedNumericCurve *>(curve.data()))
        return scripted->unit();
    return Unit();
}

} // namespace

bool isNumericAttribute(const PdmSharedAttribute &attribute)
{
    CALL_STACK_SCOPE("isNumericAttribute");
    if (!attribute)
        return false;
    bool ok = false;
    attribute->value().toDouble(&ok);
    return ok;
}

bool checkSymbolUnit(const Unit &symbolUnit, const Unit &objectUnit, QString *message)
{
    CALL_STACK_SCOPE("checkSymbolUnit");
    if (message)
        message->clear();
    if (symbolUnit.symbol().isEmpty())
        return true;
    if (objectUnit.symbol().isEmpty()) {
        if (message)
            *message = QObject::tr("O objeto definido para o símbolo não possui unidade. Nenhuma "
                                   "unidade será permitida para este símbolo.");
        return false;
    }
    if (symbolUnit.plainSymbol() == objectUnit.plainSymbol())
        return true;
    if (message)
        *message = QObject::tr("A unidade \"%1\" é incompatível com a unidade \"%2\", que está "
                               "definida no objeto associado ao símbolo.")
                       .arg(symbolUnit.symbol(), objectUnit.symbol());
    return false;
}

void PdmScriptedNumericCurve::setBaseInstructions(qint64 instructions)
{
    pdmScriptedCurveTestBase = instructions > 0 ? instructions : 0;
}

void PdmScriptedNumericCurve::setSymbols(const PdmScriptSymbolMap &symbols,
                                         PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::setSymbols");
    const QString groupName = QString::fromLatin1(SymbolsGroupName);
    QString error;
    PdmSharedBaseObject group = objectAttributeGroup(groupName, &error);
    if (!group) {
        // A group that exists but does not load is left alone; no symbols need no group.
        if (!error.isEmpty() || hasObjectAttributeGroup(groupName) || symbols.isEmpty())
            return;
        if (id() == PdmWorkingCopyId) {
            group = PdmSharedBaseObject(new PdmBaseObject(PdmId(PdmWorkingCopyId)));
        } else if (id().isTemporary()) {
            group = PdmSharedBaseObject(new PdmBaseObject(PdmTakeTemporaryId()));
        } else {
            PdmBaseObject *object = new PdmBaseObject(PdmId());
            group = dataManager ? dataManager->createShared(object) : PdmSharedBaseObject(object);
        }
        addObjectAttributeGroup(groupName, PdmBaseObjectHandle(group));
    }
    m_busy = true;
    group->clearObjectAttributes();
    for (auto it = symbols.constBegin(); it != symbols.constEnd(); ++it) {
        if (it.key().isEmpty())
            continue;
        group->addObjectAttribute(it.key(), QVariant(it.value().id.toString() + QLatin1Char(';')
                                                     + it.value().unit.symbol()));
    }
    m_busy = false;
    setChanged(ScriptBit);
    curveChanged();
}

PdmSharedAttribute PdmScriptedNumericCurve::findSymbolAttribute(PdmId id) const
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::findSymbolAttribute");
    const PdmSharedCurveGroup curveGroup = group();
    if (!curveGroup)
        return PdmSharedAttribute();
    const PdmSharedAttributeGroup attributes = curveGroup->attributeGroup().data();
    if (!attributes)
        return PdmSharedAttribute();
    const QList<PdmSharedAttribute> list = attributes->attributeList();
    for (const PdmSharedAttribute &attribute : list) {
        if (attribute && attribute->id() == id)
            return attribute;
    }
    return PdmSharedAttribute();
}

bool PdmScriptedNumericCurve::isReferencedBy(const PdmSharedScriptedNumericCurve &other,
                                             const QMap<PdmId, PdmSharedCurve> &curves) const
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::isReferencedBy");
    QSet<PdmId> visited;
    return isReferencedBy(other, curves, &visited);
}

bool PdmScriptedNumericCurve::isReferencedBy(const PdmSharedScriptedNumericCurve &other,
                                             const QMap<PdmId, PdmSharedCurve> &curves,
                                             QSet<PdmId> *visited) const
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::isReferencedBy");
    if (!other)
        return false;
    if (other.data() == this || other->id() == id())
        return true;
    // A cycle that does not pass through this curve must not recurse for ever.
    if (visited->contains(other->id()))
        return false;
    visited->insert(other->id());
    const PdmScriptSymbolMap stored = other->symbols();
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        const PdmSharedCurve found = curves.value(it.value().id);
        if (!found)
            continue;
        if (found.data() == this || found->id() == id())
            return true;
        if (isReferencedBy(found.objectCast<PdmScriptedNumericCurve>(), curves, visited))
            return true;
    }
    return false;
}

void PdmScriptedNumericCurve::unwatchAll()
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::unwatchAll");
    for (const QPointer<QObject> &object : std::as_const(m_watchedCurveGroups)) {
        if (auto *curveGroup = qobject_cast<PdmCurveGroup *>(object.data())) {
            disconnect(curveGroup, &PdmCurveGroup::curveRemoved, this,
                       &PdmScriptedNumericCurve::whenCurveRemoved);
            disconnect(curveGroup, &PdmCurveGroup::curveAdded, this,
                       &PdmScriptedNumericCurve::whenCurveAdded);
            disconnect(curveGroup, &PdmCurveGroup::internalGroupIndexChanged, this,
                       &PdmScriptedNumericCurve::curveChanged);
        } else if (auto *index = qobject_cast<PdmIndex *>(object.data())) {
            disconnect(index, &PdmIndex::internalIndexDataChanged, this,
                       &PdmScriptedNumericCurve::whenIndexDataChanged);
        }
    }
    for (const QPointer<QObject> &object : std::as_const(m_watchedAttributeGroups)) {
        if (auto *attributes = qobject_cast<PdmAttributeGroup *>(object.data())) {
            disconnect(attributes, &PdmAttributeGroup::attributeRemoved, this,
                       &PdmScriptedNumericCurve::whenAttributeRemoved);
            disconnect(attributes, &PdmAttributeGroup::attributeAdded, this,
                       &PdmScriptedNumericCurve::whenAttributeAdded);
        }
    }
    for (const QPointer<QObject> &object : std::as_const(m_watchedAttributes)) {
        if (auto *attribute = qobject_cast<PdmAttribute *>(object.data())) {
            disconnect(attribute, &PdmAttribute::valueChanged, this,
                       &PdmScriptedNumericCurve::whenAttributeChanged);
            disconnect(attribute, &PdmAttribute::unitChanged, this,
                       &PdmScriptedNumericCurve::whenAttributeChanged);
        }
    }
    for (const QPointer<QObject> &object : std::as_const(m_watchedCurves)) {
        auto *curve = qobject_cast<PdmCurve *>(object.data());
        if (!curve)
            continue;
        disconnect(curve, &PdmCurve::curveDataChanged, this,
                   &PdmScriptedNumericCurve::whenCurveChanged);
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve))
            disconnect(numeric, &PdmNumericCurve::unitChanged, this,
                       &PdmScriptedNumericCurve::whenCurveChanged);
        else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(curve))
            disconnect(scripted, &PdmScriptedNumericCurve::unitChanged, this,
                       &PdmScriptedNumericCurve::whenCurveChanged);
    }
    m_watchedCurveGroups.clear();
    m_watchedAttributeGroups.clear();
    m_watchedAttributes.clear();
    m_watchedCurves.clear();
}

void PdmScriptedNumericCurve::resolveSymbols()
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::resolveSymbols");
    unwatchAll();
    m_resolvedAttributes.clear();
    m_resolvedCurves.clear();
    const PdmSharedCurveGroup curveGroup = group();
    if (!curveGroup)
        return;
    connect(curveGroup.data(), &PdmCurveGroup::curveRemoved, this,
            &PdmScriptedNumericCurve::whenCurveRemoved, Qt::UniqueConnection);
    connect(curveGroup.data(), &PdmCurveGroup::curveAdded, this,
            &PdmScriptedNumericCurve::whenCurveAdded, Qt::UniqueConnection);
    connect(curveGroup.data(), &PdmCurveGroup::internalGroupIndexChanged, this,
            &PdmScriptedNumericCurve::curveChanged, Qt::UniqueConnection);
    m_watchedCurveGroups.append(curveGroup.data());
    if (const PdmSharedIndex index = curveGroup->index()) {
        connect(index.data(), &PdmIndex::internalIndexDataChanged, this,
                &PdmScriptedNumericCurve::whenIndexDataChanged, Qt::UniqueConnection);
        m_watchedCurveGroups.append(index.data());
    }
    const PdmSharedAttributeGroup attributes = curveGroup->attributeGroup().data();
    if (attributes) {
        connect(attributes.data(), &PdmAttributeGroup::attributeRemoved, this,
                &PdmScriptedNumericCurve::whenAttributeRemoved, Qt::UniqueConnection);
        connect(attributes.data(), &PdmAttributeGroup::attributeAdded, this,
                &PdmScriptedNumericCurve::whenAttributeAdded, Qt::UniqueConnection);
        m_watchedAttributeGroups.append(attributes.data());
    }

    const PdmSharedBaseObject stored = objectAttributeGroup(QString::fromLatin1(SymbolsGroupName));
    if (!stored)
        return;
    const QMap<QString, QVariant> entries = stored->objectAttributes();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        PdmScriptSymbol symbol;
        if (!parseSymbol(it.value().toString(), &symbol))
            continue;
        if (const PdmSharedCurve curve = curveGroup->curveById(symbol.id)) {
            connect(curve.data(), &PdmCurve::curveDataChanged, this,
                    &PdmScriptedNumericCurve::whenCurveChanged, Qt::UniqueConnection);
            if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data()))
                connect(numeric, &PdmNumericCurve::unitChanged, this,
                        &PdmScriptedNumericCurve::whenCurveChanged, Qt::UniqueConnection);
            else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(curve.data()))
                connect(scripted, &PdmScriptedNumericCurve::unitChanged, this,
                        &PdmScriptedNumericCurve::whenCurveChanged, Qt::UniqueConnection);
            m_watchedCurves.append(curve.data());
            if (isNumericCurve(curve)
                && checkSymbolUnit(symbol.unit, pdmScriptedCurveUnitOf(curve), nullptr))
                m_resolvedCurves.insert(it.key(), qMakePair(curve.toWeakRef(), symbol.unit));
            continue;
        }
        if (!attributes)
            continue;
        PdmSharedAttribute attribute;
        const QList<PdmSharedAttribute> list = attributes->attributeList();
        for (const PdmSharedAttribute &candidate : list) {
            if (candidate && candidate->id() == symbol.id) {
                attribute = candidate;
                break;
            }
        }
        if (!attribute)
            continue;
        connect(attribute.data(), &PdmAttribute::valueChanged, this,
                &PdmScriptedNumericCurve::whenAttributeChanged, Qt::UniqueConnection);
        connect(attribute.data(), &PdmAttribute::unitChanged, this,
                &PdmScriptedNumericCurve::whenAttributeChanged, Qt::UniqueConnection);
        m_watchedAttributes.append(attribute.data());
        if (isNumericAttribute(attribute) && checkSymbolUnit(symbol.unit, attribute->unit(), nullptr))
            m_resolvedAttributes.insert(it.key(), qMakePair(attribute, symbol.unit));
    }
}

bool PdmScriptedNumericCurve::setupInputs(QString *error)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::setupInputs");
    m_inputs.clear();
    const PdmSharedCurveGroup curveGroup = group();
    if (!curveGroup || !curveGroup->index() || !m_luaEnv)
        return false;
    // Every stored symbol must have been resolved.
    const PdmSharedBaseObject stored = objectAttributeGroup(QString::fromLatin1(SymbolsGroupName));
    if (!stored
        || stored->objectAttributes().size()
               != m_resolvedAttributes.size() + m_resolvedCurves.size())
        return false;
    lua_State *L = m_luaEnv->state();

    if (!m_resolvedAttributes.isEmpty()) {
        lua_newtable(L);
        for (auto it = m_resolvedAttributes.constBegin(); it != m_resolvedAttributes.constEnd();
             ++it) {
            const PdmSharedAttribute &attribute = it.value().first;
            if (!attribute) {
                lua_pop(L, 1);
                return false;
            }
            const Unit &symbolUnit = it.value().second;
            double value = attribute->value().toDouble();
            if (!symbolUnit.symbol().isEmpty() && symbolUnit != attribute->unit())
                value = attribute->unit().convertTo(value, symbolUnit);
            lua_pushnumber(L, value);
            lua_setfield(L, -2, it.key().toUtf8().constData());
        }
        lua_setfield(L, LUA_GLOBALSINDEX, "inputAttributes");
    }

    if (!m_resolvedCurves.isEmpty()) {
        QMap<PdmId, PdmSharedCurve> curvesById;
        const QList<PdmSharedCurve> list = curveGroup->curveList();
        for (const PdmSharedCurve &curve : list) {
            if (curve)
                curvesById.insert(curve->id(), curve);
        }
        std::vector<InputCurve> inputs;
        for (auto it = m_resolvedCurves.constBegin(); it != m_resolvedCurves.constEnd(); ++it) {
            const PdmSharedCurve curve = it.value().first.toStrongRef();
            if (!curve)
                return false;
            const PdmSharedScriptedNumericCurve scripted =
                curve.objectCast<PdmScriptedNumericCurve>();
            if (scripted && isReferencedBy(scripted, curvesById)) {
                if (error)
                    *error = tr("A curva %1 depende de si mesma através do símbolo %2.")
                                 .arg(name(), it.key());
                return false;
            }
            if (!curve->loadData(error))
                return false;
            const PdmNumericVector *vector = nullptr;
            if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
                if (const PdmSharedNumericData data = numeric->dataHandle().loadedObject())
                    vector = data->vector();
            } else if (scripted)
                vector = &scripted->m_values;
            else
                return false;
            std::shared_ptr<UnitConverter> converter;
            const Unit &symbolUnit = it.value().second;
            if (vector && !symbolUnit.symbol().isEmpty() && symbolUnit != vector->unit()) {
                converter = std::make_shared<UnitConverter>(vector->unit(), symbolUnit);
                if (!converter->isValid())
                    converter.reset();
            }
            inputs.push_back(InputCurve{it.key().toUtf8(), vector, converter});
        }
        lua_newtable(L);
        for (const InputCurve &input : inputs) {
            lua_pushboolean(L, 1);
            lua_setfield(L, -2, input.name.constData());
        }
        lua_setfield(L, LUA_GLOBALSINDEX, "inputCurves");
        m_inputs.swap(inputs);
    }

    const int rows = curveGroup->index()->numValues();
    lua_pushinteger(L, lua_Integer(rows));
    lua_setfield(L, LUA_GLOBALSINDEX, "size");
    // The results of the block loop, handed over block by block instead of through a table of
    // every row; only well inside the memory limit (which the host's own allocations pass by):
    // otherwise the script fills its own table, as it always could.
    const size_t limit = m_luaEnv->memoryLimit();
    if (rows > 0 && (limit == 0 || size_t(rows) * sizeof(double) <= limit / 4)) {
        PdmScriptedCurveBlockOutput header{rows, 0, m_naValue, QVector<double>(rows, m_naValue)};
        if (lua_cpcall(L, &pdmScriptedCurveMakeOutput, &header) != 0)
            lua_pop(L, 1);
    }
    m_luaEnv->setInstructionLimit((pdmScriptedCurveTestBase > 0 ? pdmScriptedCurveTestBase
                                                                : pdmScriptedCurveBaseInstructions)
                                  + qint64(rows) * pdmScriptedCurveRowInstructions);
    m_luaEnv->setGlobalFunction("getCurveValue", &PdmScriptedNumericCurve::getCurveValue, this);
    // The block reader's inputs: plain copies of the readers' fields, alive as long as the
    // readers (the computation).
    auto *block = static_cast<PdmScriptedCurveBlockInput *>(
        lua_newuserdata(L, sizeof(PdmScriptedCurveBlockInput) * (m_inputs.size() + 1)));
    for (size_t i = 0; i < m_inputs.size(); ++i) {
        const InputCurve &input = m_inputs[i];
        block[i] = PdmScriptedCurveBlockInput{input.name.constData(), size_t(input.name.size()), input.vector,
                                              input.converter.get()};
    }
    block[m_inputs.size()] = PdmScriptedCurveBlockInput{nullptr, 0, nullptr, nullptr};
    lua_pushcclosure(L, &pdmScriptedCurveGetBlock, 1);
    lua_setfield(L, LUA_GLOBALSINDEX, "getCurveBlock");
    return true;
}

// Called once per row and symbol, and a Lua argument error leaves by longjmp: no call-stack
// scope or any other object with a destructor here.
int PdmScriptedNumericCurve::getCurveValue(lua_State *L)
{
    const auto *self =
        static_cast<const PdmScriptedNumericCurve *>(lua_touserdata(L, lua_upvalueindex(1)));
    size_t length = 0;
    const char *name = luaL_checklstring(L, 1, &length);
    const lua_Integer row = luaL_checkinteger(L, 2);
    if (!self)
        return 0;
    for (const InputCurve &input : self->m_inputs) {
        if (size_t(input.name.size()) != length || std::memcmp(input.name.constData(), name, length) != 0)
            continue;
        const PdmNumericVector *vector = input.vector;
        // Rows outside the input's values read as missing.
        if (!vector || row < 1 || row > lua_Integer(vector->size())) {
            lua_pushnil(L);
            return 1;
        }
        const qsizetype at = qsizetype(row - 1);
        if (!vector->isValid(at) || vector->isNa(at)) {
            lua_pushnil(L);
            return 1;
        }
        const double value = vector->value(at);
        lua_pushnumber(L, input.converter ? input.converter->convert(value) : value);
        return 1;
    }
    return 0;
}

void PdmScriptedNumericCurve::applyResult(bool fromLua)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::applyResult");
    const PdmSharedCurveGroup curveGroup = group();
    if (!curveGroup || !curveGroup->index())
        return;
    const int rows = curveGroup->index()->numValues();
    // Made here only when the block writer's results are not taken over.
    QVector<double> values;
    if (fromLua && m_luaEnv) {
        lua_State *L = m_luaEnv->state();
        // Raw reads: the global table's metatable raises on missing names.
        lua_pushlightuserdata(L, &pdmScriptedCurveOutputKey);
        lua_rawget(L, LUA_REGISTRYINDEX);
        auto *blocks = static_cast<PdmScriptedCurveBlockOutput *>(lua_touserdata(L, -1));
        lua_pop(L, 1);
        lua_pushliteral(L, "outputCurve");
        lua_rawget(L, LUA_GLOBALSINDEX);
        if (blocks && blocks->rows == rows && blocks->written == rows) {
            values = std::move(blocks->values);
        } else if (lua_istable(L, -1)) {
            values = QVector<double>(qMax(rows, 0), m_naValue);
            double *out = values.data();
            const int table = lua_gettop(L);
            // In blocks on the stack: one stack reset per block, not per row.
            const int block = 256;
            if (!lua_checkstack(L, block)) {
                for (int i = 0; i < rows; ++i) {
                    lua_rawgeti(L, table, i + 1);
                    if (lua_type(L, -1) == LUA_TNUMBER && std::isfinite(lua_tonumber(L, -1)))
                        out[i] = lua_tonumber(L, -1);
                    lua_pop(L, 1);
                }
            } else {
                for (int i = 0; i < rows; i += block) {
                    const int n = qMin(block, rows - i);
                    for (int k = 0; k < n; ++k)
                        lua_rawgeti(L, table, i + k + 1);
                    for (int k = 0; k < n; ++k) {
                        const int at = table + 1 + k;
                        if (lua_type(L, at) == LUA_TNUMBER) {
                            const double value = lua_tonumber(L, at);
                            if (std::isfinite(value))
                                out[i + k] = value;
                        }
                    }
                    lua_settop(L, table);
                }
            }
        }
        lua_pop(L, 1);
    }
    if (values.size() != qMax(rows, 0))
        values = QVector<double>(qMax(rows, 0), m_naValue);
    m_values.setNaValue(m_hasNa, m_naValue);
    m_values.setData(values);
}

bool PdmScriptedNumericCurve::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmScriptedNumericCurve::loadData");
    if (currentVector() != &m_values)
        setVectors(QList<Vector *>() << &m_values);
    // Met again while computing: the curve depends on itself.
    if (m_computing) {
        if (error)
            *error = tr("A curva %1 depende de si mesma.").arg(name());
        return false;
    }
    if (!m_dirty || m_script.isEmpty())
        return true;
    // Nothing to compute from yet: stay dirty, so that the first load in a group computes.
    const PdmSharedCurveGroup curveGroup = group();
    if (!curveGroup || !curveGroup->index())
        return true;

    auto env = std::make_unique<SandboxedLuaEnv>();
    if (!env->newState(LuaSandboxProfile::Content)) {
        if (error)
            *error = tr("Ambiente Lua nao pode ser carregado.");
        return false;
    }
    env->setScriptFolders(QStringList() << QStringLiteral(":/lua/"));
    pdmScriptedCurvePushPrivate(env->state());
    QString message;
    if (!env->doResourceScript(QStringLiteral("scriptedCurve.lua"), QString(), &message)) {
        if (error)
            *error = message;
        return false;
    }

    m_luaEnv = env.get();
    m_computing = true;
    bool computed = false;
    {
        LuaStackGuard stackGuard(env.get());
        resolveSymbols();
        env->setGlobal("inputFunction", QVariant(m_script));
        if (setupInputs(&message))
            computed = env->doString(QStringLiteral("main()"), QString(), &message);
        applyResult(computed);
    }
    m_inputs.clear();
    m_computing = false;
    m_luaEnv = nullptr;
    env.reset();
    m_dirty = false;
    // The values are written (all NA) either way; a message means the computation failed.
    if (message.isEmpty())
        return true;
    if (error)
        *error = message;
    return false;
}
