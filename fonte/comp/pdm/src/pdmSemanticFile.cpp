/*
 * Loads the catalogue from a Lua file and writes it back as one. Loading runs the file in a
 * sandboxed Lua state, where each Semantic call reaches addSemantic and then readTable, which
 * checks the record, builds the semantic and enters it in the context. A refused record raises a
 * Lua error that ends the run, and loadConfigFile then empties the context. A father must be read
 * before its children, and the export keeps that order. init has to store the path and the setup
 * hook before loadDefaultDatabase is used.
 */
#include "pdmSemanticManager.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaQuote.h"
#include "luaSandbox.h"
#include "pdmDataManager.h"

#include <QChar>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QMetaType>
#include <QTextStream>

#include <utility>

// Shared by every manager of the process and set by init; empty until then.
QString PdmSemanticManager::defaultCatalogPath;
// Not owned: the hook object must outlive every later load, since loadConfigFile calls it each
// time.
PdmSemanticManager::LuaEnvSetup *PdmSemanticManager::envSetupHook = nullptr;

namespace {

const char *const pdmSemanticFileContext = "PdmSemanticManager";

QString pdmSemanticFileTr(const char *text)
{
    return QCoreApplication::translate(pdmSemanticFileContext, text);
}

// A single-quoted Lua literal that reads back as exactly the text. LuaQuote writes a
// double-quoted one; here its \" becomes a plain " and every ' gets its backslash.
QString pdmSemanticFileQuote(const QString &text)
{
    // Example: the text a"b'c arrives as "a\"b'c" and leaves as 'a"b\'c'.
    const QString quoted = LuaQuote::string(text);
    QString out;
    out.reserve(quoted.size() + 4);
    out += QLatin1Char('\'');
    const qsizetype last = quoted.size() - 1; // the closing double quote
    for (qsizetype i = 1; i < last; ++i) {
        const QChar c = quoted.at(i);
        // A backslash and the character after it are taken as a pair. Otherwise the second half of
        // an escaped backslash could be read as the start of a new escape.
        if (c == QLatin1Char('\\') && i + 1 < last) {
            const QChar next = quoted.at(i + 1);
            if (next != QLatin1Char('"'))
                out += c;
            out += next;
            ++i;
        } else if (c == QLatin1Char('\'')) {
            out += QLatin1String("\\'");
        } else {
            out += c;
        }
    }
    out += QLatin1Char('\'');
    return out;
}

// True for a key that may stand bare in a table constructor: max_len does, while 2nd, end and an
// empty key need the bracket form.
bool pdmSemanticFileIsLuaName(const QString &key)
{
    static const char *const reserved[] = {"and",  "break", "do",     "else", "elseif", "end",
                                           "false", "for",  "function", "if",  "in",     "local",
                                           "nil",  "not",   "or",     "repeat", "return", "then",
                                           "true", "until", "while"};
    if (key.isEmpty() || key.at(0).isDigit())
        return false;
    for (const QChar c : key) {
        // isLetterOrNumber also accepts accented letters, hence the limit to ASCII.
        if (!(c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('_'))))
            return false;
    }
    for (const char *word : reserved) {
        if (key == QLatin1String(word))
            return false;
    }
    return true;
}

// An attribute key as written left of " = ": the bare name when Lua reads it as one.
QString pdmSemanticFileKey(const QString &key)
{
    // The bracket form turns the key 2nd into ['2nd'].
    if (pdmSemanticFileIsLuaName(key))
        return key;
    return QLatin1Char('[') + pdmSemanticFileQuote(key) + QLatin1Char(']');
}

// The start of a record line: 10 blanks and the key padded to 16.
QString pdmSemanticFileField(const char *key)
{
    // leftJustified pads but does not cut; importUnitScript fills the 16 places exactly.
    return QString(10, QLatin1Char(' ')) + QString::fromLatin1(key).leftJustified(16, QLatin1Char(' '));
}

// The default text of a free object attribute that no generator wrote.
QString pdmSemanticFileValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return LuaQuote::number(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return LuaQuote::integer(value.toLongLong());
    // Values above 2^63 - 1 have no long long form, so they are written as doubles, which are
    // exact up to 2^53.
    case QMetaType::ULongLong:
        return LuaQuote::number(value.toDouble());
    default:
        break;
    }
    // Texts, characters and every other kind come back as the text of their conversion;
    // written bare, a date or a list would not even be Lua.
    return pdmSemanticFileQuote(value.toString());
}

// Whether a value read from the file may outlive the Lua state it came from.
bool pdmSemanticFileValueIsPlain(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return true;
    default:
        return false;
    }
}

// Pushes the message as luaL_error makes it: the position in the file, then the text.
void pdmSemanticFilePushError(lua_State *L, const QString &message)
{
    // Level 1 is the caller of the running C function, here the chunk that called Semantic, so the
    // message names the line of the record in the catalogue.
    luaL_where(L, 1);
    const QByteArray text = message.toUtf8();
    lua_pushlstring(L, text.constData(), size_t(text.size()));
    lua_concat(L, 2);
}

// Lua truth of a field: absent and false are false, anything else true.
bool pdmSemanticFileTruth(const QVariant &value)
{
    // Follows Lua and not C: a field set to 0 or to an empty text counts as true.
    if (!value.isValid())
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return true;
}

// Reads the "extra" table of a record: free object attributes and one level of named
// attribute groups. Keeps only values that do not refer to the reading Lua state.
class ExtraAttributeReader
{
public:
    explicit ExtraAttributeReader(LuaEnv *env) : m_env(env)
    {
        CALL_STACK_SCOPE("ExtraAttributeReader::ExtraAttributeReader");
    }

    // Visits the table at the top of the stack (left there).
    void read(PdmSemantic *target)
    {
        CALL_STACK_SCOPE("ExtraAttributeReader::read");
        lua_State *L = m_env->state();
        // An absolute index, because pushing keys and values moves everything addressed from the
        // top.
        const int table = lua_gettop(L);
        lua_pushnil(L);
        // lua_next expects the previous key on top. Each way through the body must therefore
        // remove the value and nothing else, by lua_pop or by PopValue.
        while (lua_next(L, table) != 0) {
            const QString key = keyText(L);
            if (lua_type(L, -1) == LUA_TTABLE) {
                if (!key.isEmpty())
                    readGroup(key);
                lua_pop(L, 1);
                continue;
            }
            const QVariant value = m_env->toVariant(LuaEnv::PopValue);
            if (!key.isEmpty() && pdmSemanticFileValueIsPlain(value))
                target->addObjectAttribute(key, value);
        }
    }

    const QMap<QString, QMap<QString, QVariant>> &groups() const
    {
        CALL_STACK_SCOPE("ExtraAttributeReader::groups");
        return m_groups;
    }

private:
    // The key below the value on top, as text; the key itself is left untouched for lua_next.
    QString keyText(lua_State *L)
    {
        CALL_STACK_SCOPE("ExtraAttributeReader::keyText");
        const int type = lua_type(L, -2);
        // Other kinds of key, such as booleans, give an empty text, and the callers drop those
        // entries.
        if (type != LUA_TSTRING && type != LUA_TNUMBER)
            return QString();
        // Converting a number key in place would turn it into a string and confuse lua_next, so a
        // copy is converted. The first entry of a plain list gets the key '1'.
        lua_pushvalue(L, -2);
        return m_env->toVariant(LuaEnv::PopValue).toString();
    }

    // The table on top becomes the attribute group name; tables inside it are skipped.
    void readGroup(const QString &name)
    {
        CALL_STACK_SCOPE("ExtraAttributeReader::readGroup");
        lua_State *L = m_env->state();
        const int table = lua_gettop(L);
        // Creates the group even when its table is empty.
        QMap<QString, QVariant> &attributes = m_groups[name];
        lua_pushnil(L);
        while (lua_next(L, table) != 0) {
            const QString key = keyText(L);
            if (lua_type(L, -1) == LUA_TTABLE) {
                lua_pop(L, 1);
                continue;
            }
            const QVariant value = m_env->toVariant(LuaEnv::PopValue);
            if (!key.isEmpty() && pdmSemanticFileValueIsPlain(value))
                attributes.insert(key, value);
        }
    }

    // Not owned; the reader is used while the Lua state is open.
    LuaEnv *m_env;
    // Groups wait here until readTable has a shared semantic to attach them to, whereas plain
    // attributes go to the target at once.
    QMap<QString, QMap<QString, QVariant>> m_groups;
};

} // namespace

// Stores path and hook for later loads and, when check is set, makes a trial load. Both stay
// stored even if that trial fails. On success *error may still hold text: the mnemonic overlaps
// found.
bool PdmSemanticManager::init(const QString &configDir, LuaEnvSetup *envSetup, bool check,
                              QString *error)
{
    CALL_STACK_SCOPE("PdmSemanticManager::init");
    const QString path = configDir + QLatin1Char('/') + QLatin1String("pdmSemantics.lua");
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = tr("Pdm: Arquivo de configuração de semânticas não encontrado:\n%1").arg(path);
        return false;
    }
    defaultCatalogPath = path;
    envSetupHook = envSetup;
    if (!check)
        return true;

    // A local data manager takes the trial load, so its semantics go away with it on return.
    PdmDataManager dataManager;
    PdmSemanticManager *manager = dataManager.semanticManager();
    QString messages;
    if (!manager->loadConfigFile(path, manager->context(), true, &messages)) {
        if (error)
            *error = messages;
        return false;
    }
    manager->dumpSemantics();
    if (error)
        *error = messages;
    return true;
}

QString PdmSemanticManager::defaultCatalogFile()
{
    CALL_STACK_SCOPE("PdmSemanticManager::defaultCatalogFile");
    return defaultCatalogPath;
}

// The caller owns the returned data manager and deletes it. A failed load gives null; with a valid
// result, *error may contain overlap messages.
PdmDataManager *PdmSemanticManager::createTempManager(const QString &fileName, QString *error)
{
    CALL_STACK_SCOPE("PdmSemanticManager::createTempManager");
    PdmDataManager *dataManager = new PdmDataManager;
    PdmSemanticManager *manager = dataManager->semanticManager();
    QString messages;
    const bool ok = manager->loadConfigFile(fileName, manager->context(), true, &messages);
    if (error)
        *error = messages;
    if (!ok) {
        delete dataManager;
        return nullptr;
    }
    return dataManager;
}

// Runs the file and fills the context. On failure the context is left empty, without even the
// semantics it held before the call.
bool PdmSemanticManager::loadConfigFile(const QString &fileName, Context *context, bool check,
                                        QString *error)
{
    CALL_STACK_SCOPE("PdmSemanticManager::loadConfigFile");
    if (error)
        error->clear();
    if (!context)
        return false;

    // The Lua state keeps a bare pointer to aux, so aux is declared outside the block and outlives
    // the state.
    PdmSemanticManagerAux aux;
    aux.manager = this;
    aux.context = context;
    aux.check = check;

    QString luaError;
    bool ok = false;
    {
        // The file is outside input: no loaders, io, os or debug, no bytecode, and limits.
        SandboxedLuaEnv env;
        if (env.newState(LuaSandboxProfile::Content)) {
            // Both limits are set before the first piece of Lua code runs.
            env.setInstructionLimit(kCatalogInstructionLimit);
            env.setMemoryLimit(size_t(kCatalogMemoryLimit));
            env.setGlobalFunction("Semantic", &PdmSemanticManagerAux::addSemantic, &aux);
            // Lets a catalogue write re('x+') for the text 're{x+}', the form that
            // normalizeMnemonic recognises as a pattern.
            ok = env.doString(QStringLiteral("function re(str) return 're{'..str..'}' end"), QString(),
                              &luaError);
        } else {
            luaError = LuaEnv::outOfMemoryText();
        }
        if (ok) {
            // Runs before the file, so that whatever the hook defines is there when the records
            // are evaluated.
            if (envSetupHook)
                envSetupHook->setup(env.state());
            env.setGlobal("configPath", QVariant(QFileInfo(fileName).path()));
            ok = env.doFile(fileName, QString(), &luaError);
            env.setTop(0);
        }
    }

    // Overlaps do not make the load fail; they are handed over as messages, and only when check
    // was asked for.
    if (ok) {
        if (check && error)
            *error = aux.messages;
        return true;
    }

    if (error)
        *error = tr("Pdm: Erro carregando arquivo de configuração de semânticas:\n\n%1").arg(luaError);
    // The copied list holds strong references, so each semantic stays alive until it has left the
    // data manager and the script cache.
    const QList<PdmSharedSemantic> read = context->tagMap.values();
    for (const PdmSharedSemantic &semantic : read) {
        if (m_dataManager)
            m_dataManager->removeObject(semantic);
        // A later semantic at the same address must not find this one's compiled script.
        context->unitScriptCache.remove(semantic.data());
        // Someone else may still hold the semantic, and the cleared flag tells them that it has
        // left the catalogue.
        semantic->setRegistered(false);
    }
    context->tagMap.clear();
    context->topLevel.clear();
    context->mnemonicIndex.clear();
    context->regExpIndex.clear();
    return false;
}

// Needs the path stored by init. Semantics are connected after a successful load only, so a
// discarded one is not connected here.
bool PdmSemanticManager::loadDefaultDatabase(bool check, QString *error)
{
    CALL_STACK_SCOPE("PdmSemanticManager::loadDefaultDatabase");
    if (!loadConfigFile(defaultCatalogPath, m_context, check, error))
        return false;
    for (const PdmSharedSemantic &semantic : std::as_const(m_context->tagMap))
        connectToSemantic(semantic);
    return true;
}

int PdmSemanticManagerAux::addSemantic(lua_State *L)
{
    // A Lua error jumps over C++ frames: everything with a destructor lives in the block.
    bool isTable = false;
    bool ok = false;
    {
        CALL_STACK_SCOPE("PdmSemanticManagerAux::addSemantic");
        isTable = lua_type(L, 1) == LUA_TTABLE;
        if (isTable) {
            // The pointer that loadConfigFile passed to setGlobalFunction arrives as the
            // function's first upvalue.
            PdmSemanticManagerAux *aux =
                static_cast<PdmSemanticManagerAux *>(lua_touserdata(L, lua_upvalueindex(1)));
            const LuaRef table(LuaEnv::fromState(L), 1, false);
            PdmSharedSemantic created;
            QString message;
            ok = aux && readTable(aux, table, &created, &message);
            if (!ok)
                pdmSemanticFilePushError(L, message);
        }
    }
    // The error text already lies on the Lua stack and only two plain flags are left here, so the
    // jump skips no destructor.
    if (!isTable)
        return luaL_typerror(L, 1, "table");
    if (!ok)
        return lua_error(L);
    return 0;
}

// Same division as in addSemantic, for a table the caller already holds. On failure it raises the
// Lua error instead of returning; on success it gives 0, the number of Lua results.
int PdmSemanticManagerAux::readSemantic(lua_State *L, PdmSemanticManagerAux *aux,
                                        const LuaRef &table, PdmSharedSemantic *created)
{
    bool ok = false;
    {
        CALL_STACK_SCOPE("PdmSemanticManagerAux::readSemantic");
        QString message;
        ok = readTable(aux, table, created, &message);
        if (!ok)
            pdmSemanticFilePushError(L, message);
    }
    if (!ok)
        return lua_error(L);
    return 0;
}

// Turns one record into a semantic. Every check that can refuse the record comes before the object
// is created, so a refusal leaves context and data manager untouched.
bool PdmSemanticManagerAux::readTable(PdmSemanticManagerAux *aux, const LuaRef &table,
                                      PdmSharedSemantic *created, QString *message)
{
    CALL_STACK_SCOPE("PdmSemanticManagerAux::readTable");
    QString localMessage;
    if (!message)
        message = &localMessage;
    if (!aux || !aux->manager || !aux->context || !table.isTable()) {
        *message = QStringLiteral("table expected");
        return false;
    }
    PdmSemanticManager::Context *context = aux->context;
    LuaEnv *env = table.env();
    // Restores the height of the Lua stack on every return below.
    LuaStackGuard guard(env);

    // Normalised here because the constructor stores the tag unchanged.
    const QString tag = table.getField("tag").toString().trimmed().toLower();
    const QString title = table.getField("title").toString();
    const QString description = table.getField("description").toString();
    const QString unitCategory = table.getField("unitCategory").toString();
    const QString defUnit = table.getField("defUnit").toString();
    const bool systemUseOnly = pdmSemanticFileTruth(table.getField("systemUseOnly"));
    const bool createdByUser = pdmSemanticFileTruth(table.getField("createdByUser"));
    // The number is cut to an integer first: 1.9 becomes 1 and 2 becomes 0.
    const int associationType =
        PdmSemantic::normalizeAssociationType(int(table.getField("associationType").toDouble()));
    const QString valueType = table.getField("valueType").toString().toLower();
    const QString father = table.getField("father").toString().trimmed().toLower();

    // Compared in normalised form, so 'Abc' after 'abc' is a repeated tag.
    if (tag.isEmpty() || context->tagMap.contains(tag)) {
        *message = pdmSemanticFileTr("Campo 'tag' não encontrado, vazio ou repetido: [%1]").arg(tag);
        return false;
    }
    if (title.isEmpty()) {
        *message = pdmSemanticFileTr("Campo 'title' não encontrado ou vazio");
        return false;
    }
    // The father must already be in the context. This fixes the order of the records and also
    // rules out a semantic naming itself.
    if (!father.isEmpty() && !context->tagMap.contains(father)) {
        *message = pdmSemanticFileTr("Campo 'father' faz referência a pai inexistente");
        return false;
    }
    int dataType = PdmSemantic::Undefined;
    if (valueType.isEmpty())
        dataType = PdmSemantic::Undefined;
    else if (valueType == QLatin1String("string"))
        dataType = PdmSemantic::Text;
    else if (valueType == QLatin1String("number"))
        dataType = PdmSemantic::Number;
    else if (valueType == QLatin1String("date"))
        dataType = PdmSemantic::Date;
    else {
        *message = pdmSemanticFileTr("Campo 'dataType' com valor inválido");
        return false;
    }

    PdmSemantic *semantic = new PdmSemantic(title, dataType, tag, systemUseOnly, createdByUser,
                                            associationType, PdmId());
    semantic->setDescription(description);
    // The category comes first because setDefaultUnit checks against it. A unit that does not fit
    // is left out and the record still loads.
    if (semantic->setUnitCategory(unitCategory))
        semantic->setDefaultUnit(defUnit.isEmpty() ? Unit() : Unit(defUnit, true));

    ExtraAttributeReader extraReader(env);
    {
        // The table is read where it lies on the stack; the guard takes it off again.
        LuaStackGuard extraGuard(env);
        // KeepTables leaves the table on top of the stack, where read expects it.
        const QVariant extra = table.getField("extra", LuaEnv::KeepTables);
        if (luaVariantIsTable(extra))
            extraReader.read(semantic);
    }

    // Accepts a single text as well as a list: mnem = 'abc' or mnem = {'abc', 'def'}.
    const QVariant mnem = table.getField("mnem");
    QStringList mnemonics;
    if (luaVariantIsTable(mnem)) {
        // An element that is no text would index an empty mnemonic.
        const QStringList items = luaVariantToRef(mnem).toStringList();
        for (const QString &item : items) {
            if (!item.trimmed().isEmpty())
                mnemonics.append(item);
        }
    } else {
        const QString text = mnem.toString();
        if (!text.isEmpty())
            mnemonics.append(text);
    }
    if (!mnemonics.isEmpty()) {
        semantic->setMnemOptions(mnemonics);
        if (aux->check) {
            // Read back from the semantic to compare the normalised forms. The new semantic is not
            // in the context yet, so overlaps are sought among records read earlier, not within
            // this one.
            const QStringList stored = semantic->mnemOptions();
            for (const QString &m : stored) {
                PdmSemanticManager::OverlapList overlaps;
                aux->manager->findMnemonicOverlaps(context, m, tag, associationType, &overlaps);
                for (const auto &overlap : std::as_const(overlaps)) {
                    aux->messages += pdmSemanticFileTr("Mnemônico %1:%2 sobrepõe-se ao mnemônico %3:%4\n")
                                         .arg(tag, m, overlap.first->tag(), overlap.second);
                }
            }
        }
    }

    const QString script = table.getField("importUnitScript").toString().trimmed();
    if (!script.isEmpty())
        semantic->setUnitAdjustScript(script);

    PdmDataManager *dataManager = aux->manager->dataManager();
    // Ownership of the raw pointer passes to the shared pointer here, and from this point on the
    // object is handled through it. setFather has to wait for it, as the father's list stores that
    // pointer.
    const PdmSharedSemantic shared =
        dataManager ? dataManager->createShared(semantic) : PdmSharedSemantic(semantic);
    if (!father.isEmpty())
        shared->setFather(context->tagMap.value(father), shared);

    const QMap<QString, QMap<QString, QVariant>> &groups = extraReader.groups();
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        // Each named group becomes a base object of its own, registered like the semantic when
        // there is a data manager.
        PdmBaseObject *object = new PdmBaseObject(PdmId());
        for (auto it = group->cbegin(); it != group->cend(); ++it)
            object->addObjectAttribute(it.key(), it.value());
        const PdmSharedBaseObject sharedGroup =
            dataManager ? dataManager->createShared(object) : PdmSharedBaseObject(object);
        shared->addObjectAttributeGroup(group.key(), PdmBaseObjectHandle(sharedGroup));
    }

    // Comes last, when tag, mnemonics and father are final; checkConsistency expects topLevel to
    // hold fatherless semantics only.
    aux->manager->addToContext(context, shared);
    if (created)
        *created = shared;
    return true;
}

// Starts at the top level and descends, so that each father is written before its children, as
// readTable requires.
void PdmSemanticManager::exportSemantics(QTextStream *stream, AttrTextGen *generator) const
{
    CALL_STACK_SCOPE("PdmSemanticManager::exportSemantics");
    if (!stream)
        return;
    for (const PdmSharedSemantic &semantic : std::as_const(m_context->topLevel))
        exportSemantic(stream, semantic, generator);
}

void PdmSemanticManager::exportSemantic(QTextStream *stream, PdmSharedSemantic semantic,
                                        AttrTextGen *generator) const
{
    CALL_STACK_SCOPE("PdmSemanticManager::exportSemantic");
    if (!stream || !semantic)
        return;
    // Filled by one arg call with both texts, so a '%2' inside a title is not replaced.
    const QString quoted = QStringLiteral("%1 = %2,\n");
    QString record = QStringLiteral("Semantic {\n");
    record += quoted.arg(pdmSemanticFileField("title"), pdmSemanticFileQuote(semantic->name()));
    record += quoted.arg(pdmSemanticFileField("tag"), pdmSemanticFileQuote(semantic->tag()));
    record += quoted.arg(pdmSemanticFileField("description"),
                         pdmSemanticFileQuote(semantic->description()));
    record += quoted.arg(pdmSemanticFileField("associationType"),
                         QString::number(semantic->associationType()));

    const QStringList mnemonics = semantic->mnemOptions();
    if (!mnemonics.isEmpty()) {
        QStringList items;
        for (const QString &m : mnemonics)
            items.append(pdmSemanticFileQuote(m));
        // One mnemonic is written as a plain text, several as {'a','b'}. Patterns go out in their
        // 're{...}' form and need no call of re.
        const QString value = items.size() == 1
                                  ? items.first()
                                  : QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
        record += quoted.arg(pdmSemanticFileField("mnem"), value);
    }
    const PdmSharedSemantic father = semantic->father();
    if (father)
        record += quoted.arg(pdmSemanticFileField("father"), pdmSemanticFileQuote(father->tag()));

    // The position is the data type code, so the order must follow the codes of Text, Number and
    // Date. Code 0 writes no line, and readTable takes a missing valueType as undefined.
    static const char *const typeNames[] = {"", "string", "number", "date"};
    const int dataType = semantic->dataType();
    if (dataType >= 1 && dataType <= 3) {
        record += quoted.arg(pdmSemanticFileField("valueType"),
                             pdmSemanticFileQuote(QString::fromLatin1(typeNames[dataType])));
    }
    if (!semantic->unitCategory().isEmpty()) {
        record += quoted.arg(pdmSemanticFileField("unitCategory"),
                             pdmSemanticFileQuote(semantic->unitCategory()));
    }
    const QString defUnit = semantic->defaultUnit().symbol();
    if (!defUnit.isEmpty())
        record += quoted.arg(pdmSemanticFileField("defUnit"), pdmSemanticFileQuote(defUnit));
    if (semantic->systemUseOnly())
        record += pdmSemanticFileField("systemUseOnly") + QLatin1String(" = true,\n");
    if (semantic->createdByUser())
        record += pdmSemanticFileField("createdByUser") + QLatin1String(" = true,\n");

    const QMap<QString, QVariant> &attributes = semantic->objectAttributes();
    if (!attributes.isEmpty()) {
        // The 10 blanks, the 16 of the key and ' = ' make 29, so the closing brace lands under the
        // opening one.
        const QString indent(29, QLatin1Char(' '));
        QString lines;
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
            QString text;
            // The generator gets the first try at each attribute; without one, or when it
            // declines, the default text is used.
            if (!generator || !generator->generate(it.key(), it.value(), text))
                text = pdmSemanticFileValue(it.value());
            lines += QStringLiteral("%1  %2 = %3,\n").arg(indent, pdmSemanticFileKey(it.key()), text);
        }
        record += QStringLiteral("%1 = {\n%2%3},\n").arg(pdmSemanticFileField("extra"), lines, indent);
    }

    const QString script = semantic->unitAdjustScript();
    if (!script.isEmpty()) {
        // A long bracket turns a carriage return into a line feed: such a script is quoted.
        const QString value = script.contains(QLatin1Char('\r')) ? pdmSemanticFileQuote(script)
                                                                 : LuaQuote::longBracket(script);
        // The script starts on a line of its own, which Lua allows between the equals sign and the
        // value.
        record += QStringLiteral("%1 = \n%2,\n").arg(pdmSemanticFileField("importUnitScript"), value);
    }
    record += QLatin1String("}\n\n");
    *stream << record;

    // Children follow as separate records that name their father by tag, not as nested tables.
    const QList<PdmSharedSemantic> children = semantic->children();
    for (const PdmSharedSemantic &child : children)
        exportSemantic(stream, child, generator);
}
