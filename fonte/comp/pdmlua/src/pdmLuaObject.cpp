/*
 * Connects Lua calls to data-model objects: it checks arguments and access, reads and writes
 * object attributes, and reports failures. The checks of PdmLuaCall store a failure and return
 * instead of raising, so C++ frames unwind normally and the Lua error can be raised afterwards
 * from a frame holding plain C data. Write access rests on two neighbouring upvalues, the access
 * level and the table of ids the script created, both taken from globals that must exist while
 * methods are being registered. Attribute and group changes also hand undo and redo steps to a
 * recorder when one is present.
 */
#include "pdmLuaObject.h"

#include "luaEnv.h"
#include "luaScopeDepth.h"
#include "pdmDataManager.h"
#include "pdmLuaHelpers.h"
#include "pdmLuaRecorder.h"
#include "pdmLuaRestore.h"
#include "pdmObject.h"

#include <QCoreApplication>
#include <QMetaType>

#include <cstring>
#include <string>

namespace {

int pdmLuaObjectLive = 0;

// The message of the failing call, kept outside any C++ frame that a longjmp would skip.
thread_local std::string pdmLuaObjectKeptError;

// A value of a free object attribute as Lua sees it.
void pdmLuaObjectPushAttributeValue(PdmLuaCall &c, const QVariant &value)
{
    if (!value.isValid()) {
        lua_pushnil(c.L);
        return;
    }
    // The order of the tests matters, because QVariant can also convert text and booleans to
    // double. Without the first two branches the text "12" would reach Lua as the number 12, and
    // true as 1. Byte arrays are kept out of the number branch for the same reason and go out as
    // text; a type that converts to neither becomes nil.
    const int type = value.metaType().id();
    if (type == QMetaType::QString)
        c.pushString(value.toString());
    else if (type == QMetaType::Bool)
        lua_pushboolean(c.L, value.toBool());
    else if (value.canConvert<double>() && type != QMetaType::QByteArray)
        lua_pushnumber(c.L, value.toDouble());
    else if (value.canConvert<QString>())
        c.pushString(value.toString());
    else
        lua_pushnil(c.L);
}

void pdmLuaObjectSetAttribute(const PdmSharedBaseObject &target, const QString &name, const QVariant &value)
{
    // An invalid value stands for nil, so setting nil removes the attribute. Undo passes the old
    // value through here too, and an invalid old value takes the attribute away again.
    if (value.isValid())
        target->addObjectAttribute(name, value);
    else
        target->removeObjectAttribute(name);
}

// Puts a removed object-attribute group back, with its holder back in the registry.
void pdmLuaObjectRestoreGroup(const PdmSharedObject &owner, const QString &name, const PdmSharedBaseObject &holder,
                              PdmDataManager *dm)
{
    // The holder goes back first, so that the handle given to the owner refers to an object the
    // registry already has.
    pdmLuaReturnToRegistry(holder, dm);
    owner->addObjectAttributeGroup(name, PdmBaseObjectHandle(holder));
}

// As luaL_opt*: fallback for an absent or nil argument, else what the check reads.
template <class T, class F>
bool pdmLuaObjectOptional(PdmLuaCall &c, int arg, T *out, const F &fallback, bool (PdmLuaCall::*check)(int, T *))
{
    // The fallback is only for a missing or nil argument. With optInteger(3, &n, 7), no third
    // argument gives 7, while "x" fails in checkInteger instead of quietly giving 7.
    if (lua_isnoneornil(c.L, arg)) {
        *out = fallback;
        return true;
    }
    return (c.*check)(arg, out);
}

// The arguments of createObjAttributeGroup and removeObjAttributeGroup (the group's name and the
// data manager), once the script may write the object, and then the object, from load() (null
// when it is none or does not load); false when the call has failed.
template <class Load>
bool pdmLuaObjectGroupCall(PdmLuaCall &c, PdmId id, const Load &load, QString *name, PdmDataManager **dm,
                           PdmSharedObject *owner)
{
    // Index 1 is the object itself, so the name is at 2 and the data manager at 3. Access comes
    // first, so a denied script gets the access message whatever its arguments are, and nothing is
    // loaded for a refused call.
    if (!c.checkWriteAccess(id) || !c.checkString(2, name) || !c.checkDataManager(3, dm))
        return false;
    *owner = load().template objectCast<PdmObject>();
    return true;
}

} // namespace

QString pdmLuaIdText(PdmId id)
{
    CALL_STACK_SCOPE("pdmLuaIdText");
    // Scripts receive this text as the id, and the table of created ids uses it as its key, so
    // both depend on one format. The value is narrowed to signed 32 bits: 4294967295 would read
    // "-1".
    return QString::number(qint32(id.value()));
}

void pdmLuaKeepError(const QByteArray &message)
{
    // Each thread has one slot and a new message replaces the last, so pdmLuaRaiseKeptError has to
    // follow on the same thread before another message is kept.
    pdmLuaObjectKeptError.assign(message.constData(), size_t(message.size()));
}

namespace {

// object:setName(name) for the object and name at 1 and 2, run protected: only plain C data
// lives in this frame.
int pdmLuaObjectCallSetName(lua_State *L)
{
    // The lookup goes through the object, so the setName registered for its class is the one that
    // runs. An error raised by the lookup or the call ends in the lua_pcall of pdmLuaTakeJoinName.
    lua_getfield(L, 1, "setName");
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_call(L, 2, 0);
    return 0;
}

} // namespace

QString pdmLuaJoinName(PdmLuaCall &c, const QString &current)
{
    CALL_STACK_SCOPE("pdmLuaJoinName");
    // Only a real string counts as a name here. A number at 3, which Lua would otherwise convert,
    // leaves the current name in place.
    if (lua_type(c.L, 3) != LUA_TSTRING)
        return current;
    size_t length = 0;
    const char *text = lua_tolstring(c.L, 3, &length);
    return QString::fromUtf8(text, qsizetype(length));
}

bool pdmLuaTakeJoinName(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("pdmLuaTakeJoinName");
    if (lua_type(c.L, 3) != LUA_TSTRING)
        return true;
    // Indices 2 and 3 are absolute, so the pushes do not shift them; inside the protected function
    // the two values sit at 1 and 2.
    lua_pushcfunction(c.L, &pdmLuaObjectCallSetName);
    lua_pushvalue(c.L, 2);
    lua_pushvalue(c.L, 3);
    if (lua_pcall(c.L, 2, 0, 0) == 0)
        return true;
    size_t length = 0;
    // An error value need not be text: for a table lua_tolstring gives null, and the message is
    // then empty. The copy is taken before the pop, since text points into the string on the
    // stack.
    const char *text = lua_tolstring(c.L, -1, &length);
    const QString message = text ? QString::fromUtf8(text, qsizetype(length)) : QString();
    lua_pop(c.L, 1);
    c.fail(message);
    return false;
}

int pdmLuaRaiseKeptError(lua_State *L)
{
    // Only plain C data lives in this frame: the longjmp of lua_error skips nothing.
    luaL_where(L, 1);
    lua_pushlstring(L, pdmLuaObjectKeptError.data(), pdmLuaObjectKeptError.size());
    lua_concat(L, 2);
    return lua_error(L);
}

int pdmLuaReadOnlyRefusal(lua_State *L)
{
    {
        // The method's name is the closure's first upvalue, so one function can stand in for
        // different methods. The block destroys the strings before the raise, whose longjmp would
        // skip their destructors.
        const QString name = QString::fromUtf8(lua_tostring(L, lua_upvalueindex(1)));
        pdmLuaKeepError(QCoreApplication::translate("QObject", "%1() altera dados e não pode ser chamada no modo de "
                                                               "execução \"%2\".")
                            .arg(name, QCoreApplication::translate("PdmLuaEditorDlg", "Apenas leitura"))
                            .toUtf8());
    }
    return pdmLuaRaiseKeptError(L);
}

// rightsUpvalue is the index of the access level, and the table of created ids sits at the next
// one. Zero or less means the function has no such upvalues: rights() then gives 0 and no id
// counts as created.
PdmLuaCall::PdmLuaCall(lua_State *state, int rightsUpvalue) : L(state), m_rightsUpvalue(rightsUpvalue)
{
    CALL_STACK_SCOPE("PdmLuaCall::PdmLuaCall");
}

int PdmLuaCall::fail(const QString &message)
{
    CALL_STACK_SCOPE("PdmLuaCall::fail");
    // The first failure wins, since later ones are often its consequence. Returning 0 lets a
    // method write "return c.fail(...)", where 0 is also its number of Lua results.
    if (!m_failed) {
        m_failed = true;
        m_message = message.toUtf8();
    }
    return 0;
}

bool PdmLuaCall::failed() const
{
    CALL_STACK_SCOPE("PdmLuaCall::failed");
    return m_failed;
}

const QByteArray &PdmLuaCall::message() const
{
    CALL_STACK_SCOPE("PdmLuaCall::message");
    return m_message;
}

int PdmLuaCall::top() const
{
    CALL_STACK_SCOPE("PdmLuaCall::top");
    return lua_gettop(L);
}

bool PdmLuaCall::isNoneOrNil(int arg) const
{
    CALL_STACK_SCOPE("PdmLuaCall::isNoneOrNil");
    return lua_isnoneornil(L, arg);
}

bool PdmLuaCall::argError(int arg, const QString &extra)
{
    CALL_STACK_SCOPE("PdmLuaCall::argError");
    // The text of luaL_argerror, without its longjmp.
    lua_Debug ar;
    // Level 0 is the C function now running. If Lua has no record of it, the message leaves out
    // the function's name.
    if (!lua_getstack(L, 0, &ar)) {
        fail(QStringLiteral("bad argument #%1 (%2)").arg(arg).arg(extra));
        return false;
    }
    lua_getinfo(L, "n", &ar);
    // In obj:method(x) the object is argument 1 on the stack, but the script's author counts from
    // x. Stack index 2 is therefore reported as #1, and index 1 drops to 0 and becomes the "bad
    // self" message.
    if (ar.namewhat && std::strcmp(ar.namewhat, "method") == 0) {
        --arg;
        if (arg == 0) {
            fail(QStringLiteral("calling '%1' on bad self (%2)").arg(QString::fromUtf8(ar.name ? ar.name : "?"), extra));
            return false;
        }
    }
    fail(QStringLiteral("bad argument #%1 to '%2' (%3)").arg(arg).arg(QString::fromUtf8(ar.name ? ar.name : "?"), extra));
    return false;
}

bool PdmLuaCall::typeError(int arg, const char *expected)
{
    CALL_STACK_SCOPE("PdmLuaCall::typeError");
    // For an argument that was not passed, luaL_typename gives "no value", which sets it apart
    // from an explicit nil.
    return argError(arg, QStringLiteral("%1 expected, got %2")
                             .arg(QString::fromUtf8(expected), QString::fromUtf8(luaL_typename(L, arg))));
}

bool PdmLuaCall::checkString(int arg, QString *out)
{
    CALL_STACK_SCOPE("PdmLuaCall::checkString");
    const int type = lua_type(L, arg);
    if (type != LUA_TSTRING && type != LUA_TNUMBER)
        return typeError(arg, "string");
    size_t len = 0;
    // A number is converted in place on the stack, so a later lua_type of the same argument
    // reports a string. Passing the length keeps embedded zero bytes.
    const char *s = lua_tolstring(L, arg, &len);
    *out = QString::fromUtf8(s, qsizetype(len));
    return true;
}

bool PdmLuaCall::optString(int arg, QString *out, const QString &fallback)
{
    CALL_STACK_SCOPE("PdmLuaCall::optString");
    return pdmLuaObjectOptional(*this, arg, out, fallback, &PdmLuaCall::checkString);
}

bool PdmLuaCall::checkNumber(int arg, double *out)
{
    CALL_STACK_SCOPE("PdmLuaCall::checkNumber");
    // lua_isnumber also accepts text that reads as a number, so "12" passes and gives 12.
    if (!lua_isnumber(L, arg))
        return typeError(arg, "number");
    *out = lua_tonumber(L, arg);
    return true;
}

bool PdmLuaCall::optNumber(int arg, double *out, double fallback)
{
    CALL_STACK_SCOPE("PdmLuaCall::optNumber");
    return pdmLuaObjectOptional(*this, arg, out, fallback, &PdmLuaCall::checkNumber);
}

bool PdmLuaCall::checkInteger(int arg, int *out)
{
    CALL_STACK_SCOPE("PdmLuaCall::checkInteger");
    double number = 0.0;
    if (!checkNumber(arg, &number))
        return false;
    // NaN, an infinity or a number beyond int has no int: converting it is undefined.
    if (!(number > double(std::numeric_limits<int>::min()) - 1.0 && number < double(std::numeric_limits<int>::max()) + 1.0))
        return argError(arg, QStringLiteral("number has no integer representation (%1)").arg(pdmLuaNumberText(number)));
    *out = int(number);
    return true;
}

bool PdmLuaCall::optInteger(int arg, int *out, int fallback)
{
    CALL_STACK_SCOPE("PdmLuaCall::optInteger");
    return pdmLuaObjectOptional(*this, arg, out, fallback, &PdmLuaCall::checkInteger);
}

bool PdmLuaCall::checkLightUserdata(int arg, void **out)
{
    CALL_STACK_SCOPE("PdmLuaCall::checkLightUserdata");
    if (lua_type(L, arg) != LUA_TLIGHTUSERDATA)
        return typeError(arg, "light userdata");
    *out = lua_touserdata(L, arg);
    return true;
}

bool PdmLuaCall::checkDataManager(int arg, PdmDataManager **out)
{
    CALL_STACK_SCOPE("PdmLuaCall::checkDataManager");
    void *p = nullptr;
    if (!checkLightUserdata(arg, &p))
        return false;
    // Only the data manager that project:dm() gave this state is taken.
    lua_getfield(L, LUA_REGISTRYINDEX, "pdmLuaDataManager");
    // The address is compared before it is cast or used. The separate test of p is needed because
    // a missing registry entry also reads as null and would equal a null argument.
    const bool known = lua_touserdata(L, -1) == p && p;
    lua_pop(L, 1);
    if (!known)
        return argError(arg, QStringLiteral("data manager expected"));
    *out = static_cast<PdmDataManager *>(p);
    return true;
}

int PdmLuaCall::rights() const
{
    CALL_STACK_SCOPE("PdmLuaCall::rights");
    if (m_rightsUpvalue <= 0)
        return 0;
    // The pseudo-index refers to the C function running at this moment, so a PdmLuaCall is valid
    // only inside the closure it was made for.
    return int(lua_tointeger(L, lua_upvalueindex(m_rightsUpvalue)));
}

bool PdmLuaCall::checkWriteAccess(PdmId id)
{
    CALL_STACK_SCOPE("PdmLuaCall::checkWriteAccess");
    // PDML_WRITE_OWN asks the table of created ids, and PDML_WRITE_TEMP accepts working copies
    // alone. A level matching none of the three is denied.
    const int level = rights();
    bool allowed = false;
    if (level == PDML_WRITE_ALL)
        allowed = true;
    else if (level == PDML_WRITE_OWN)
        allowed = isCreatedByScript(id);
    else if (level == PDML_WRITE_TEMP)
        allowed = id.value() == PdmWorkingCopyId;
    if (!allowed)
        fail(QObject::tr("Operação negada devido a nível insuficiente de acesso."));
    return allowed;
}

bool PdmLuaCall::checkSameObjectKind(PdmId a, PdmId b)
{
    CALL_STACK_SCOPE("PdmLuaCall::checkSameObjectKind");
    // The test compares two yes/no answers: two working copies pass, two registered objects pass,
    // and one of each fails.
    if ((a.value() == PdmWorkingCopyId) != (b.value() == PdmWorkingCopyId)) {
        fail(QObject::tr("Hierarquia de objetos deve ser construída somente com objetos temporários "
                         "ou somente com objetos cadastrados no projeto."));
        return false;
    }
    return true;
}

void PdmLuaCall::markCreatedObject(PdmId id)
{
    CALL_STACK_SCOPE("PdmLuaCall::markCreatedObject");
    // Working copies share one id, so marking one of them would mark them all.
    if (id.value() != PdmWorkingCopyId)
        markCreatedKey(pdmLuaIdText(id));
}

void PdmLuaCall::recordCreation(const PdmSharedBaseObject &object)
{
    CALL_STACK_SCOPE("PdmLuaCall::recordCreation");
    PdmLuaRecorder *rec = recorder();
    PdmDataManager *dm = dataManager();
    // Without a recorder or a data manager, or for a working copy, there is nothing to record;
    // this does not make the call fail.
    if (!rec || !dm || !object || object->id().value() == PdmWorkingCopyId)
        return;
    rec->addCreation(object, dm);
}

void PdmLuaCall::markCreatedKey(const QString &key)
{
    CALL_STACK_SCOPE("PdmLuaCall::markCreatedKey");
    if (m_rightsUpvalue <= 0 || !lua_istable(L, lua_upvalueindex(m_rightsUpvalue + 1)))
        return;
    // The bytes go into the scratch buffer instead of a local QByteArray, which a Lua error raised
    // by the push would leave undestroyed. The push follows at once, because the next use
    // overwrites the buffer.
    luaScratchText() = key.toUtf8();
    luaPushScratchText(L);
    lua_pushboolean(L, 1);
    // Takes the key and the value off the stack. The raw form bypasses metamethods, so marking an
    // id runs no script code.
    lua_rawset(L, lua_upvalueindex(m_rightsUpvalue + 1));
}

bool PdmLuaCall::isCreatedByScript(PdmId id) const
{
    CALL_STACK_SCOPE("PdmLuaCall::isCreatedByScript");
    return isCreatedKey(pdmLuaIdText(id));
}

bool PdmLuaCall::isCreatedKey(const QString &key) const
{
    CALL_STACK_SCOPE("PdmLuaCall::isCreatedKey");
    if (m_rightsUpvalue <= 0 || !lua_istable(L, lua_upvalueindex(m_rightsUpvalue + 1)))
        return false;
    luaScratchText() = key.toUtf8();
    luaPushScratchText(L);
    lua_rawget(L, lua_upvalueindex(m_rightsUpvalue + 1));
    // An id that was not marked reads as nil, which converts to false.
    const bool marked = lua_toboolean(L, -1);
    lua_pop(L, 1);
    return marked;
}

PdmDataManager *PdmLuaCall::dataManager() const
{
    CALL_STACK_SCOPE("PdmLuaCall::dataManager");
    lua_getfield(L, LUA_REGISTRYINDEX, "pdmLuaDataManager");
    PdmDataManager *dm = static_cast<PdmDataManager *>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    // Null when the registry has no entry or the set-up stored a null one, so callers have to test
    // it.
    return dm;
}

PdmLuaRecorder *PdmLuaCall::recorder() const
{
    CALL_STACK_SCOPE("PdmLuaCall::recorder");
    return PdmLuaRecorder::of(L);
}

void PdmLuaCall::pushString(const QString &text)
{
    CALL_STACK_SCOPE("PdmLuaCall::pushString");
    luaScratchText() = text.toUtf8();
    luaPushScratchText(L);
}

void PdmLuaCall::pushProxy(LuaProxy::Base *proxy)
{
    CALL_STACK_SCOPE("PdmLuaCall::pushProxy");
    // A PdmLuaObject is deleted by pdmLuaObjectGc when Lua collects it, so one pushed here has to
    // come from new.
    LuaProxy::push(L, proxy);
}

void PdmLuaCall::pushVariant(const QVariant &value)
{
    CALL_STACK_SCOPE("PdmLuaCall::pushVariant");
    pdmLuaObjectPushAttributeValue(*this, value);
}

PdmLuaObject::PdmLuaObject()
{
    CALL_STACK_SCOPE("PdmLuaObject::PdmLuaObject");
    ++pdmLuaObjectLive;
}

PdmLuaObject::~PdmLuaObject()
{
    CALL_STACK_SCOPE("PdmLuaObject::~PdmLuaObject");
    --pdmLuaObjectLive;
}

int PdmLuaObject::liveCount()
{
    CALL_STACK_SCOPE("PdmLuaObject::liveCount");
    return pdmLuaObjectLive;
}

void PdmLuaObject::setupMetatable(lua_State *L, int metatableIndex)
{
    CALL_STACK_SCOPE("PdmLuaObject::setupMetatable");
    // The level is read once, while the metatable is being built, and handed to registerMethods; a
    // later change of the global does not alter methods already registered. metatableIndex must be
    // absolute, since each lua_setfield runs with its value pushed on top, where -1 would name
    // that value.
    lua_getglobal(L, "scriptRights");
    const int rights = int(lua_tointeger(L, -1));
    lua_pop(L, 1);
    lua_pushcfunction(L, pdmLuaObjectGc);
    lua_setfield(L, metatableIndex, "__gc");
    lua_pushcfunction(L, pdmLuaObjectEq);
    lua_setfield(L, metatableIndex, "__eq");
    registerMethods(L, metatableIndex, rights);
}

PdmSharedBaseObject PdmLuaObject::loadedObject(QString *)
{
    CALL_STACK_SCOPE("PdmLuaObject::loadedObject");
    // There is no load step here: the object is returned as it is and the error text stays
    // untouched.
    return object();
}

int PdmLuaObject::luaId(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaObject::luaId");
    const PdmId objectId = id();
    // A null id gives no result at all, which an assignment in the script sees as nil.
    if (objectId.isNull())
        return 0;
    c.pushString(pdmLuaIdText(objectId));
    return 1;
}

// There are three outcomes: true with a target; false with absent set, when the group simply does
// not exist and no failure is stored; and false with a stored failure, when loading went wrong. An
// empty group name means the object itself.
bool PdmLuaObject::objectAttributeTarget(PdmLuaCall &c, const QString &group, PdmSharedBaseObject *target,
                                         bool *absent)
{
    CALL_STACK_SCOPE("PdmLuaObject::objectAttributeTarget");
    *absent = false;
    QString error;
    PdmSharedBaseObject self = loadedObject(&error);
    if (!self) {
        c.fail(QObject::tr("Erro carregando dados do objeto %1\n%2.").arg(pdmLuaIdText(id()), error));
        return false;
    }
    if (group.isEmpty()) {
        *target = self;
        return true;
    }
    PdmSharedObject owner = self.objectCast<PdmObject>();
    // Only a PdmObject can hold groups; for another kind of object the holder stays null and,
    // without an error text, the group counts as absent.
    PdmSharedBaseObject holder = owner ? owner->objectAttributeGroup(group, &error) : PdmSharedBaseObject();
    if (holder) {
        *target = holder;
        return true;
    }
    // The error text is what separates a group that is not there from one that could not be
    // loaded.
    if (error.isEmpty()) {
        *absent = true;
        return false;
    }
    c.fail(QObject::tr("Erro carregando dados do grupo de atributos %1\n%2.").arg(group, error));
    return false;
}

int PdmLuaObject::luaAttribute(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaObject::luaAttribute");
    QString name;
    QString group;
    if (!c.checkString(2, &name) || !c.optString(3, &group))
        return 0;
    PdmSharedBaseObject target;
    bool absent = false;
    // For an absent group the method returns no value and raises nothing.
    if (!objectAttributeTarget(c, group, &target, &absent))
        return 0;
    c.pushVariant(target->objectAttribute(name));
    return 1;
}

int PdmLuaObject::luaObjAttributeGroupExists(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaObject::luaObjAttributeGroupExists");
    QString name;
    if (!c.checkString(2, &name))
        return 0;
    QString error;
    PdmSharedObject owner = loadedObject(&error).objectCast<PdmObject>();
    // An object that does not load also gives false, and its error text is dropped: the question
    // is answered without failing the call.
    lua_pushboolean(c.L, owner && owner->objectAttributeGroup(name, &error));
    return 1;
}

int PdmLuaObject::luaSetAttribute(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaObject::luaSetAttribute");
    if (!c.checkWriteAccess(id()))
        return 0;
    // The count leaves out the object itself: setAttribute(name, value) gives 2 and
    // setAttribute(group, name, value) gives 3. The group comes first here, whereas luaAttribute
    // takes it last. An explicit nil is counted, so setAttribute("a", nil) removes "a", while
    // setAttribute("a") is refused.
    const int n = c.top() - 1;
    if (n != 2 && n != 3)
        return c.fail(QObject::tr("Número inválido de parâmetros na chamada a setAttribute()"));
    QString group;
    if (n == 3 && !c.checkString(2, &group))
        return 0;
    QString name;
    const int nameArg = n == 3 ? 3 : 2;
    const int valueArg = nameArg + 1;
    if (!c.checkString(nameArg, &name))
        return 0;
    QVariant value;
    switch (lua_type(c.L, valueArg)) {
    case LUA_TNIL:
        break;
    case LUA_TBOOLEAN:
        // lua_toboolean returns an int; without the cast the QVariant would hold an integer and
        // the script would read back a number instead of a boolean.
        value = bool(lua_toboolean(c.L, valueArg));
        break;
    case LUA_TNUMBER:
        value = double(lua_tonumber(c.L, valueArg));
        break;
    case LUA_TSTRING: {
        size_t len = 0;
        const char *s = lua_tolstring(c.L, valueArg, &len);
        value = QString::fromUtf8(s, qsizetype(len));
        break;
    }
    default:
        return c.fail(QObject::tr("setAttribute() chamada com valor inválido"));
    }
    PdmSharedBaseObject target;
    bool absent = false;
    if (!objectAttributeTarget(c, n == 3 ? group : QString(), &target, &absent))
        return 0;
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id())) {
        // The old value has to be read before the write below. Both steps capture the shared
        // pointer by value, so the target lives as long as the recorder keeps them.
        const QVariant old = target->objectAttribute(name);
        recorder->add([target, name, old]() { pdmLuaObjectSetAttribute(target, name, old); },
                      [target, name, value]() { pdmLuaObjectSetAttribute(target, name, value); });
    }
    pdmLuaObjectSetAttribute(target, name, value);
    lua_pushboolean(c.L, 1);
    return 1;
}

int PdmLuaObject::luaCreateObjAttributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaObject::luaCreateObjAttributeGroup");
    QString name;
    PdmDataManager *dm = nullptr;
    PdmSharedObject owner;
    // Loading is passed as a function so that it happens only after the access and argument
    // checks. It passes a null error pointer, so an override of loadedObject has to accept one.
    if (!pdmLuaObjectGroupCall(c, id(), [this]() { return loadedObject(nullptr); }, &name, &dm, &owner))
        return 0;
    if (!owner)
        return c.fail(QObject::tr("Erro ao criar o grupo de atributos de objeto %1").arg(name));
    PdmSharedBaseObject holder;
    // At the temporary level the holder is itself a working copy and is not entered in the data
    // manager; otherwise createShared makes it there.
    if (c.rights() == PDML_WRITE_TEMP)
        holder = PdmSharedBaseObject(new PdmBaseObject(PdmId(PdmWorkingCopyId)));
    else
        holder = dm->createShared(new PdmBaseObject());
    // A name already in use is a failure, not a replacement. The holder exists by this point, so
    // one made through the data manager is taken out of its map again.
    if (owner->hasObjectAttributeGroup(name) || !owner->addObjectAttributeGroup(name, PdmBaseObjectHandle(holder))) {
        if (c.rights() != PDML_WRITE_TEMP)
            dm->removeObjectFromMap(holder->id());
        return c.fail(QObject::tr("Erro ao criar o grupo de atributos de objeto %1").arg(name));
    }
    if (PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id())) {
        // Redo puts back the same holder instead of making a new one, so it keeps its id and the
        // attributes it carries. dm is captured as a plain pointer and must outlive the recorded
        // steps.
        recorder->add([owner, name, dm]() { owner->removeObjectAttributeGroup(name, dm); },
                      [owner, name, holder, dm]() { pdmLuaObjectRestoreGroup(owner, name, holder, dm); });
    }
    lua_pushboolean(c.L, 1);
    return 1;
}

int PdmLuaObject::luaRemoveObjAttributeGroup(PdmLuaCall &c)
{
    CALL_STACK_SCOPE("PdmLuaObject::luaRemoveObjAttributeGroup");
    QString name;
    PdmDataManager *dm = nullptr;
    PdmSharedObject owner;
    if (!pdmLuaObjectGroupCall(c, id(), [this]() { return loadedObject(nullptr); }, &name, &dm, &owner))
        return 0;
    QString error;
    // The holder is fetched before the removal, because the owner can no longer supply it
    // afterwards and undo needs it. The steps are added only once the removal has succeeded.
    PdmSharedBaseObject holder = owner ? owner->objectAttributeGroup(name, &error) : PdmSharedBaseObject();
    PdmLuaRecorder *recorder = pdmLuaRecorderFor(c, id());
    if (!owner || !owner->removeObjectAttributeGroup(name, dm))
        return c.fail(QObject::tr("Erro ao remover o grupo de atributos de objeto %1").arg(name));
    if (recorder && holder) {
        recorder->add([owner, name, holder, dm]() { pdmLuaObjectRestoreGroup(owner, name, holder, dm); },
                      [owner, name, dm]() { owner->removeObjectAttributeGroup(name, dm); });
    }
    lua_pushboolean(c.L, 1);
    return 1;
}

quint64 pdmLuaObjectGcCount = 0;

int pdmLuaObjectGc(lua_State *L)
{
    // Lives outside the block so that the raise happens after the scope object in it has been
    // destroyed.
    bool wrongType = false;
    {
        CALL_STACK_SCOPE("pdmLuaObjectGc");
        ++pdmLuaObjectGcCount;
        LuaProxy::Base *base = luaToProxyObject(L, 1);
        PdmLuaObject *self = dynamic_cast<PdmLuaObject *>(base);
        if (self) {
            // The userdata gives up the proxy before it is deleted, so it is not left holding a
            // dead pointer. A null proxy is passed over, and a proxy of another class is not
            // deleted but reported as an error.
            LuaProxy::release(L, 1);
            delete self;
        } else {
            wrongType = base != nullptr;
        }
        if (wrongType)
            pdmLuaKeepError(QCoreApplication::translate("QObject", "PdmLuaObject garbage collector chamado sobre objeto incorreto.").toUtf8());
    }
    if (wrongType)
        return pdmLuaRaiseKeptError(L);
    return 0;
}

int pdmLuaObjectEq(lua_State *L)
{
    return pdmLuaProtect(L, 0, [](PdmLuaCall &c) -> int {
        CALL_STACK_SCOPE("pdmLuaObjectEq");
        PdmLuaObject *a = dynamic_cast<PdmLuaObject *>(luaToProxyObject(c.L, 1));
        PdmLuaObject *b = dynamic_cast<PdmLuaObject *>(luaToProxyObject(c.L, 2));
        if (!a || !b)
            return c.fail(QObject::tr("Objetos não encontrados para comparação."));
        // Working copies share one id, so comparing ids would call two different ones equal; the
        // comparison is refused instead. Lua handles a value compared with itself before it looks
        // for "__eq", so that case does not get here.
        if (a->id().value() == PdmWorkingCopyId || b->id().value() == PdmWorkingCopyId)
            return c.fail(QObject::tr("Comparação de objetos não deve ser executada sobre objetos temporários "
                                      "(possuem identificador inválido)."));
        // Equality means the same id, so two separate proxies of one object are equal.
        lua_pushboolean(c.L, a->id() == b->id());
        return 1;
    });
}

int pushAccessUpvalues(lua_State *L)
{
    CALL_STACK_SCOPE("pushAccessUpvalues");
    // The order is fixed: PdmLuaCall looks for the table right after the level. The returned 2 is
    // the number of values pushed, to be counted among the closure's upvalues.
    // PdmLuaSetupEnvironment clears both globals at its end, and a closure made later would get
    // nil for each, which rights() reads as 0.
    lua_getglobal(L, "scriptRights");
    lua_getglobal(L, "scriptObjIds");
    return 2;
}

PdmLuaObject *luaObjectFromVariant(const QVariant &value)
{
    CALL_STACK_SCOPE("luaObjectFromVariant");
    if (value.metaType() != QMetaType::fromType<void *>())
        return nullptr;
    // The pointer must have been stored as a LuaProxy::Base *, since a void * can only be cast
    // back to the type it came from. dynamic_cast then finds the PdmLuaObject part, or gives null
    // for another kind of proxy.
    return dynamic_cast<PdmLuaObject *>(static_cast<LuaProxy::Base *>(value.value<void *>()));
}

PdmLuaObject *pdmLuaObjectArg(lua_State *L, int arg)
{
    CALL_STACK_SCOPE("pdmLuaObjectArg");
    // Null when the argument is not a PdmLuaObject. Lua owns the proxy, so the pointer is good
    // only while the argument is still referenced, for instance from the stack.
    return dynamic_cast<PdmLuaObject *>(luaToProxyObject(L, arg));
}
