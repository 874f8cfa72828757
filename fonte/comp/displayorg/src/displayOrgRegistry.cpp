/*
 * Loads display types and page templates from Lua files into two lists and answers lookups by type
 * name or template index. Every text goes through loadTemplateText, which takes its two tables
 * from a kept earlier run or from a fresh sandboxed Lua state and turns them into entries with
 * readDisplayType, readTemplate and the recursive readNode. A type names either a class or a
 * template, and classes must be registered before the files that name them are loaded. The lists
 * belong to one registry, while the kept runs are shared by the whole process under a mutex.
 */
#include "displayOrgRegistry.h"

#include "displayOrgLiteral.h"
#include "displayOrgTemplateInterface.h"
#include "displayOrgTypeInterface.h"

#include "callStack.h"
#include "luaQuote.h"
#include "luaSandbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSet>
#include <QWidget>

#include <lua.hpp>
#include <memory>

namespace {
// The root is at depth 0. A splitter at depth 31 may still have children, at depth 32, but a
// splitter at depth 32 is refused by readNode, which also bounds the recursion.
const int displayOrgRegistryMaxNodeDepth = 32;

// No C++ object with a destructor lives here: nothing in this frame may raise a Lua error.
int displayOrgRegistryTemplateListSize(lua_State *L)
{
    lua_pushnumber(L, DisplayOrgRegistry::templateListSizeForLua(lua_touserdata(L, lua_upvalueindex(1))));
    return 1;
}

// Reads a field as text into destination; a required one that is missing names the table and index.
bool displayOrgRegistryReadField(const QString &tableName, int index, const DisplayOrgLiteral &table,
                                 const QString &fieldName, bool required, QString &destination, QString *error)
{
    // The destination is overwritten even when the read fails, so a caller's earlier value does
    // not survive. A field that is present with an empty text counts as missing.
    destination = table.field(fieldName).toText();
    if (!destination.isEmpty())
        return true;
    // A missing optional field only gives false; error keeps what it held.
    if (required && error)
        *error = QObject::tr("Campo obrigatório '%1' não foi encontrado na tabela %2[%3].", "DisplayOrgTemplates")
                     .arg(fieldName, tableName)
                     .arg(index);
    return false;
}

// An optional whole number; -1 when absent or not a number.
int displayOrgRegistryOptionalInt(const DisplayOrgLiteral &table, const QString &fieldName)
{
    // A -1 written in the file therefore reads the same as an absent field.
    int value = -1;
    if (!table.field(fieldName).toInt(&value))
        return -1;
    return value;
}

// Writes a node as the inside of a Lua table, with the caller supplying the braces around the
// root. Children become positional items after the named fields, which is where readNode looks for
// them. Weight and nodeId are not written, so they read back as -1.
void displayOrgRegistryWriteNode(const TemplateNode *node, int level, QString &out)
{
    // Two spaces per level: templateText starts at level 2, so the root's fields are indented by 4
    // and those of its children by 6.
    const QString indent(level * 2, QLatin1Char(' '));
    out += QStringLiteral("%1type = %2, saveId = %3,\n").arg(indent, LuaQuote::string(node->type)).arg(node->saveId);
    for (const TemplateNode *child : node->children) {
        out += indent + QStringLiteral("{\n");
        displayOrgRegistryWriteNode(child, level + 1, out);
        out += indent + QStringLiteral("},\n");
    }
}

// A file's lists as its run left them. A run sees only its bytes and TemplateListSize when every
// name in its text is a pure function of the base, table, string or math libraries or no global
// of the state at all (a field or a local): such a run gives the same lists each time, so each
// window after the first takes them from here instead of a new template state.
struct DisplayOrgRegistryRun
{
    // The text, the chunk name and the list size together are the key of a kept run. The chunk
    // name belongs to it because Lua puts it into error messages, which a file can catch with
    // pcall and store in its lists.
    QByteArray text;
    QString chunkName;
    // The template count when the run started, which is what TemplateListSize returned to it.
    int listSize = 0;
    DisplayOrgLiteral typeList;
    DisplayOrgLiteral templateList;
};

// With 8 runs kept, the ninth pushes out the one that was added first.
const int displayOrgRegistryKeptRuns = 8;

// A function-local static is built on first use, and the language guarantees that threads arriving
// together build it only once.
QMutex &displayOrgRegistryRunsMutex()
{
    static QMutex mutex;
    return mutex;
}

// Callers must hold displayOrgRegistryRunsMutex for as long as they use the reference.
QList<DisplayOrgRegistryRun> &displayOrgRegistryRuns()
{
    static QList<DisplayOrgRegistryRun> runs;
    return runs;
}

// Looks for a run with the same key and copies its two lists out under the lock. The text is
// compared whole, so an edited file misses and is run again; on a miss the two lists are left
// untouched.
bool displayOrgRegistryKeptRun(const QByteArray &text, const QString &chunkName, int listSize,
                               DisplayOrgLiteral &typeList, DisplayOrgLiteral &templateList)
{
    QMutexLocker lock(&displayOrgRegistryRunsMutex());
    for (const DisplayOrgRegistryRun &run : std::as_const(displayOrgRegistryRuns())) {
        if (run.listSize == listSize && run.chunkName == chunkName && run.text == text) {
            typeList = run.typeList;
            templateList = run.templateList;
            return true;
        }
    }
    return false;
}

// The oldest addition goes first when the list is full; a hit in displayOrgRegistryKeptRun does
// not renew a run's place.
void displayOrgRegistryKeepRun(const DisplayOrgRegistryRun &run)
{
    QMutexLocker lock(&displayOrgRegistryRunsMutex());
    QList<DisplayOrgRegistryRun> &runs = displayOrgRegistryRuns();
    if (runs.size() >= displayOrgRegistryKeptRuns)
        runs.removeFirst();
    runs.append(run);
}

// The state's globals that a run may name and still give the same lists each time.
bool displayOrgRegistryPureGlobal(const QByteArray &name)
{
    // TemplateListSize may be listed although its result varies, because that result is part of a
    // kept run's key. Adding a name here is right only if its result depends on nothing but its
    // arguments and the text.
    static const QSet<QByteArray> pure = {
        "assert", "error", "ipairs", "next", "pairs", "pcall", "xpcall", "rawequal", "rawget", "rawset",
        "select", "getmetatable", "setmetatable", "tonumber", "tostring", "type", "unpack", "_VERSION",
        "string", "table", "math", "coroutine", "TemplateListSize"};
    return pure.contains(name);
}

// Whether every name in the text (strings and comments too) is pure or no global of L; the
// random numbers of math are not.
bool displayOrgRegistryRunRepeats(lua_State *L, const QByteArray &text)
{
    // Collects the names of the state's globals as they are before the text runs.
    QSet<QByteArray> globals;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX)) {
        // The type is tested first because lua_tolstring would turn a number key into a string in
        // place, which breaks the lua_next traversal.
        if (lua_type(L, -2) == LUA_TSTRING) {
            size_t size = 0;
            const char *key = lua_tolstring(L, -2, &size);
            globals.insert(QByteArray(key, int(size)));
        }
        // Drops the value but leaves the key, from which lua_next goes on.
        lua_pop(L, 1);
    }
    const char *const data = text.constData();
    const qsizetype size = text.size();
    auto isStart = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    auto isPart = [&](char c) { return isStart(c) || (c >= '0' && c <= '9'); };
    // Cuts the text into names without parsing Lua. For "x1 = 0x1F" it tests x1 and skips 0x1F as
    // a whole, so x1F is not taken for a name. A word in a comment can prevent keeping too, which
    // costs only a new run.
    for (qsizetype i = 0; i < size;) {
        if (!isStart(data[i])) {
            // A number's digits and letters (0x1F, 1e5) are no name.
            const bool number = data[i] >= '0' && data[i] <= '9';
            ++i;
            while (number && i < size && isPart(data[i]))
                ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < size && isPart(data[end]))
            ++end;
        // Refers to the bytes of text without copying them, so this name must not be stored beyond
        // the loop step.
        const QByteArray name = QByteArray::fromRawData(data + i, int(end - i));
        // These are fields of math and so do not appear among the globals; the test below would
        // let them through.
        if (name == "random" || name == "randomseed")
            return false;
        // A name that is no global of the state passes: it can only be a field, a local, a keyword
        // or something the text defines itself.
        if (globals.contains(name) && !displayOrgRegistryPureGlobal(name))
            return false;
        i = end;
    }
    return true;
}

// Appends the leaf types depth first, in child order, and keeps repeats: a splitter holding A and
// a splitter of B and A gives A, B, A. Splitters themselves are not listed.
void displayOrgRegistryLeafTypes(const TemplateNode *node, QStringList &types)
{
    if (!node)
        return;
    if (!node->isSplitter()) {
        types.append(node->type);
        return;
    }
    for (const TemplateNode *child : node->children)
        displayOrgRegistryLeafTypes(child, types);
}
}

DisplayOrgRegistry::DisplayOrgRegistry()
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::DisplayOrgRegistry");
}

DisplayOrgRegistry::~DisplayOrgRegistry()
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::~DisplayOrgRegistry");
}

// Takes an untyped pointer because it comes back from Lua as userdata; a null one counts as no
// templates.
int DisplayOrgRegistry::templateListSizeForLua(void *registry)
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::templateListSizeForLua");
    return registry ? static_cast<DisplayOrgRegistry *>(registry)->templateCount() : 0;
}

// Loads the files in order and stops at the first failure. What earlier files added stays, and the
// default template is put in front of it, so at least one template exists even when the first file
// fails.
bool DisplayOrgRegistry::loadTemplateFiles(const QStringList &files, QString *error)
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::loadTemplateFiles");
    for (const QString &file : files) {
        if (!loadTemplateFile(file, error)) {
            insertDefaultTemplate();
            return false;
        }
    }
    return true;
}

bool DisplayOrgRegistry::loadTemplateFile(const QString &file, QString *error)
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::loadTemplateFile");
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(file, in.errorString());
        return false;
    }
    // "@": Lua names the file in its messages as it is, not as a quoted excerpt.
    return loadTemplateText(in.readAll(), QLatin1Char('@') + file, error);
}

// Adds one text's types and templates to the lists, or leaves the lists as they were and returns
// false. A kept run replaces only the Lua part: the tables are checked and turned into entries
// anew on each call, so class checks and translations follow the present state.
bool DisplayOrgRegistry::loadTemplateText(const QByteArray &text, const QString &chunkName, QString *error)
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::loadTemplateText");
    DisplayOrgLiteral typeList;
    DisplayOrgLiteral templateList;
    // Taken before anything is appended. Template indexes count from 0 over all loaded files, so
    // with 3 templates present a file's first template gets index 3, which the file can compute
    // with TemplateListSize.
    const int listSize = templateCount();
    // Stays false when a kept run is used, so the same run is not added a second time.
    bool keep = false;
    if (!displayOrgRegistryKeptRun(text, chunkName, listSize, typeList, templateList)) {
        SandboxedLuaEnv env;
        if (!env.newState(LuaSandboxProfile::Template)) {
            if (error)
                *error = LuaEnv::outOfMemoryText();
            return false;
        }
        env.setGlobalFunction("TemplateListSize", displayOrgRegistryTemplateListSize, this);
        // Must come before the text runs: afterwards displayTypeList and templateList would be
        // globals themselves, and as the text names them, no run could be kept.
        keep = displayOrgRegistryRunRepeats(env.state(), text);
        QString luaError;
        // The lists are still untouched at this point, so a failed run needs no restoring.
        if (!env.doBuffer(text, QString(), chunkName, &luaError)) {
            if (error)
                *error = luaError;
            return false;
        }
        // Copied out whole before the state closes: no entry keeps a reference into it.
        lua_State *L = env.state();
        // The stack is emptied before each lua_getglobal so that the value lands at index 1, where
        // fromLua is told to read.
        lua_settop(L, 0);
        lua_getglobal(L, "displayTypeList");
        typeList = DisplayOrgLiteral::fromLua(L, 1);
        lua_settop(L, 0);
        lua_getglobal(L, "templateList");
        templateList = DisplayOrgLiteral::fromLua(L, 1);
        lua_settop(L, 0);
    }

    // All or nothing: a failure puts the lists back as they were.
    const QList<DisplayTypeEntry> oldTypes = m_types;
    const QList<PageTemplateEntry> oldTemplates = m_templates;
    auto fail = [&](const QString &message) {
        m_types = oldTypes;
        m_templates = oldTemplates;
        rebuildTypeIndex();
        if (error)
            *error = message;
        return false;
    };

    if (!typeList.isTable())
        return fail(QObject::tr("A tabela displayTypeList não foi encontrada.", "DisplayOrgTemplates"));
    QString message;
    // Counts from 1 so that the index in a message is the one Lua uses; items itself counts from
    // 0.
    for (int i = 1; i <= typeList.items.size(); ++i) {
        const DisplayOrgLiteral &item = typeList.items.at(i - 1);
        if (!item.isTable())
            return fail(QObject::tr("displayTypeList[%1] deveria ser uma tabela.", "DisplayOrgTemplates").arg(i));
        DisplayTypeEntry entry;
        if (!readDisplayType(i, item, entry, &message))
            return fail(message);
        m_types.append(entry);
        // Entered at once because readNode checks leaf types against this index, which is why all
        // types are read before the first template. When a type name comes twice, the later entry
        // is the one found.
        m_typeIndex.insert(entry.type, m_types.size() - 1);
    }
    if (!templateList.isTable())
        return fail(QObject::tr("Tabela templateList não encontrada.", "DisplayOrgTemplates"));
    for (int j = 1; j <= templateList.items.size(); ++j) {
        const DisplayOrgLiteral &item = templateList.items.at(j - 1);
        if (!item.isTable())
            return fail(QObject::tr("templateList[%1] deveria ser uma tabela.", "DisplayOrgTemplates").arg(j));
        PageTemplateEntry entry;
        if (!readTemplate(j, item, entry, &message))
            return fail(message);
        m_templates.append(entry);
    }
    // Possible only now that the templates are in the list. A type without a class must point into
    // it: with 4 templates, indexes 0 to 3 pass and 4 fails. Types from earlier files are checked
    // again with the rest.
    for (const DisplayTypeEntry &type : qAsConst(m_types)) {
        if (type.className.isEmpty() && (type.templateIndex < 0 || type.templateIndex >= m_templates.size()))
            return fail(QObject::tr("O tipo da visualização %1 faz referência a um template desconhecido %2", "DisplayOrgTemplates")
                            .arg(type.type)
                            .arg(type.templateIndex));
    }
    // Reached only when the whole text was accepted, so a text that was refused is run again next
    // time.
    if (keep)
        displayOrgRegistryKeepRun(DisplayOrgRegistryRun{text, chunkName, listSize, typeList, templateList});
    return true;
}

// Reads the fields that types and templates have in common. The required ones are tried in order
// and the first missing one ends the read, so error names that one and entry may be partly filled.
bool DisplayOrgRegistry::readEntry(int index, const QString &tableName, const DisplayOrgLiteral &table,
                                   DisplayOrgEntry &entry, QString *error) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::readEntry");
    if (!displayOrgRegistryReadField(tableName, index, table, QStringLiteral("type"), true, entry.type, error)
        || !displayOrgRegistryReadField(tableName, index, table, QStringLiteral("shortTitle"), true, entry.shortTitle, error)
        || !displayOrgRegistryReadField(tableName, index, table, QStringLiteral("title"), true, entry.title, error)
        || !displayOrgRegistryReadField(tableName, index, table, QStringLiteral("description"), true, entry.description, error)
        || !displayOrgRegistryReadField(tableName, index, table, QStringLiteral("image"), true, entry.image, error))
        return false;
    // The configuration's titles are user texts, in Portuguese: shown in the interface's language.
    for (QString *text : {&entry.shortTitle, &entry.title, &entry.description})
        *text = QCoreApplication::translate("DisplayOrgTypes", text->toUtf8().constData());
    // The result is ignored because a class is optional; className is simply empty without one.
    displayOrgRegistryReadField(tableName, index, table, QStringLiteral("class"), false, entry.className, error);
    // Absent means selectable. When the field is present, only the text "true" selects; any other
    // text gives false.
    QString selectable;
    if (displayOrgRegistryReadField(tableName, index, table, QStringLiteral("userSelectable"), false, selectable, error))
        entry.userSelectable = selectable == QLatin1String("true");
    else
        entry.userSelectable = true;
    const DisplayOrgLiteral parameters = table.field(QStringLiteral("parameters"));
    entry.parameters.clear();
    if (parameters.isTable()) {
        // Named fields keep their names as keys, and positional items get their Lua index as text,
        // so the first item is stored under "1". Items go in last and replace a named field with
        // the same key.
        for (auto it = parameters.fields.cbegin(); it != parameters.fields.cend(); ++it)
            entry.parameters.insert(it.key(), it.value().toVariant());
        for (int i = 0; i < parameters.items.size(); ++i)
            entry.parameters.insert(QString::number(i + 1), parameters.items.at(i).toVariant());
        // The data selection dialog's description is a user text like the titles.
        const auto message = entry.parameters.find(QStringLiteral("dataTypesMsg"));
        // Only a text is translated; a value of another type stays as it is.
        if (message != entry.parameters.end() && message->typeId() == QMetaType::QString)
            *message = QCoreApplication::translate("DisplayOrgTypes", message->toString().toUtf8().constData());
    }
    return true;
}

// Accepts a type that has either a class or a template. On success templateIndex is -1 for a type
// with a class; whether the index of the others exists is checked by loadTemplateText once the
// templates are read.
bool DisplayOrgRegistry::readDisplayType(int index, const DisplayOrgLiteral &table, DisplayTypeEntry &entry,
                                         QString *error) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::readDisplayType");
    if (!readEntry(index, QStringLiteral("displayTypeList"), table, entry, error))
        return false;
    entry.templateIndex = -1;
    if (!table.field(QStringLiteral("template")).isNil())
        entry.templateIndex = displayOrgRegistryOptionalInt(table, QStringLiteral("template"));
    // With neither, className is empty and the index -1; with both, className is set and the index
    // is 0 or more. A template value that is not a number reads as -1 and so counts as not given.
    if ((entry.className.isEmpty() && entry.templateIndex == -1)
        || (!entry.className.isEmpty() && entry.templateIndex >= 0)) {
        if (error)
            *error = QObject::tr("O tipo da visualização '%1' deveria especificar ou uma classe, ou um template", "DisplayOrgTemplates")
                         .arg(entry.type);
        return false;
    }
    // Brings other negative values, such as -5 beside a class, to the one value that means no
    // template.
    if (!entry.className.isEmpty())
        entry.templateIndex = -1;
    displayOrgRegistryReadField(QStringLiteral("displayTypeList"), index, table, QStringLiteral("ddImage"), false,
                                entry.ddImage, error);
    // The class must already be registered with registerType, otherwise the type and with it the
    // whole text is refused.
    if (!entry.className.isEmpty() && !m_typeInterfaces.contains(entry.className)) {
        if (error)
            *error = QObject::tr("O tipo de visualização %1 faz referência a uma classe desconhecida %2", "DisplayOrgTemplates")
                         .arg(index)
                         .arg(entry.className);
        return false;
    }
    return true;
}

// Reads the common fields, then the tree under structure. The index serves only the messages;
// readTemplateText passes -1 because its template has no place in the list.
bool DisplayOrgRegistry::readTemplate(int index, const DisplayOrgLiteral &table, PageTemplateEntry &entry,
                                      QString *error) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::readTemplate");
    if (!readEntry(index, QStringLiteral("templateList"), table, entry, error))
        return false;
    if (!entry.className.isEmpty() && !m_templateInterfaces.contains(entry.className)) {
        if (error)
            *error = QObject::tr("Template %1 faz referência a uma classe desconhecida %2", "DisplayOrgTemplates")
                         .arg(index)
                         .arg(entry.className);
        return false;
    }
    const DisplayOrgLiteral structure = table.field(QStringLiteral("structure"));
    if (!structure.isTable()) {
        if (error)
            *error = QObject::tr("A tabela 'structure' não foi encontrada na tabela templateList[%1].", "DisplayOrgTemplates").arg(index);
        return false;
    }
    TemplateNode *root = readNode(index, structure, 0, error);
    // The entry takes over the tree. After a failure root is null, which leaves the entry without
    // a structure.
    entry.structure.reset(root);
    return root != nullptr;
}

// Builds the node and, for a splitter, its children recursively; returns null with error set when
// any part of the tree is invalid. The caller takes ownership of the result.
TemplateNode *DisplayOrgRegistry::readNode(int templateIndex, const DisplayOrgLiteral &table, int depth,
                                           QString *error) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::readNode");
    QString type;
    if (!displayOrgRegistryReadField(QStringLiteral("templateList"), templateIndex, table, QStringLiteral("type"), true,
                                     type, error))
        return nullptr;
    const int saveId = displayOrgRegistryOptionalInt(table, QStringLiteral("saveId"));
    const int nodeId = displayOrgRegistryOptionalInt(table, QStringLiteral("nodeId"));
    const int weight = displayOrgRegistryOptionalInt(table, QStringLiteral("weight"));
    const bool splitter = TemplateNode::isSplitterType(type);
    // A leaf must name a type already in m_typeIndex, from this text or an earlier one. Splitter
    // types are recognised by TemplateNode and need no entry.
    if (!splitter && !m_typeIndex.contains(type)) {
        if (error)
            *error = QObject::tr("Template %1 faz referência a um tipo de visualização desconhecida %2", "DisplayOrgTemplates")
                         .arg(templateIndex)
                         .arg(type);
        return nullptr;
    }
    // Held here so that an early return below frees the node; release() hands it over once it is
    // complete.
    std::unique_ptr<TemplateNode> node(new TemplateNode(type, saveId, nodeId, weight));
    // Positional items in a leaf's table are ignored.
    if (!splitter)
        return node.release();
    if (table.items.size() < 2) {
        if (error)
            *error = QObject::tr("O divisor tem que ter no mínimo 2 filhos na descrição de template.", "DisplayOrgTemplates");
        return nullptr;
    }
    for (const DisplayOrgLiteral &item : table.items) {
        // Deeper trees than any page could show are refused as broken structures.
        if (!item.isTable() || depth >= displayOrgRegistryMaxNodeDepth) {
            if (error)
                *error = QObject::tr("Estrutura do filho inválida na descrição do template %1.", "DisplayOrgTemplates").arg(templateIndex);
            return nullptr;
        }
        TemplateNode *child = readNode(templateIndex, item, depth + 1, error);
        if (!child)
            return nullptr;
        // The child belongs to the tree from here on; readNode handed it over without an owner.
        node->appendChild(child);
    }
    return node.release();
}

// Puts a single-node template at index 0. It becomes the first template whether or not earlier
// files have filled the list.
void DisplayOrgRegistry::insertDefaultTemplate()
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::insertDefaultTemplate");
    PageTemplateEntry entry;
    entry.shortTitle = entry.title = entry.description = QObject::tr("Default display", "DisplayOrgTemplates");
    entry.image = QStringLiteral("defaultDisplay.png");
    entry.userSelectable = true;
    entry.structure.reset(new TemplateNode(QStringLiteral("DefaultDisplay")));
    // Prepending moves each loaded template up by one, so the indexes in the types have to follow:
    // a type that used template 0 now uses 1. Types with a class hold -1 and stay as they are.
    m_templates.prepend(entry);
    // The types keep naming the templates they were loaded with.
    for (DisplayTypeEntry &type : m_types) {
        if (type.templateIndex >= 0)
            ++type.templateIndex;
    }
}

// Must run after m_types is replaced or reordered, since the index stores positions. Walking
// upwards makes the last of several equal names win, as it does during loading.
void DisplayOrgRegistry::rebuildTypeIndex()
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::rebuildTypeIndex");
    m_typeIndex.clear();
    for (int i = 0; i < m_types.size(); ++i)
        m_typeIndex.insert(m_types.at(i).type, i);
}

// Forgets the loaded entries but keeps the registered interfaces, so files can be loaded again
// without registering anew.
void DisplayOrgRegistry::clear()
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::clear");
    m_types.clear();
    m_templates.clear();
    m_typeIndex.clear();
}

// Stores the pointer without any code here deleting it, so the object has to stay alive as long as
// the registry may use it. Registering a name again replaces the interface also for types already
// loaded, because they look it up by name on each use.
void DisplayOrgRegistry::registerType(const QString &className, DisplayOrgTypeInterface *kind)
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::registerType");
    m_typeInterfaces.insert(className, kind);
}

// Must precede the loading of templates that name the class, since readTemplate refuses an unknown
// one.
void DisplayOrgRegistry::registerTemplateInterface(const QString &className, DisplayOrgTemplateInterface *templateClass)
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::registerTemplateInterface");
    m_templateInterfaces.insert(className, templateClass);
}

QStringList DisplayOrgRegistry::registeredTypeClasses() const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::registeredTypeClasses");
    return m_typeInterfaces.keys();
}

// The reference shows the live list, so its contents change with the next load or clear().
const QList<DisplayTypeEntry> &DisplayOrgRegistry::types() const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::types");
    return m_types;
}

const QList<PageTemplateEntry> &DisplayOrgRegistry::templates() const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::templates");
    return m_templates;
}

int DisplayOrgRegistry::templateCount() const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::templateCount");
    return m_templates.size();
}

// The pointer returned leads into m_types, so it must not be kept across a load, clear() or
// insertDefaultTemplate().
const DisplayTypeEntry *DisplayOrgRegistry::displayType(const QString &typeName) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::displayType");
    const auto it = m_typeIndex.constFind(typeName);
    if (it == m_typeIndex.cend() || it.value() < 0 || it.value() >= m_types.size())
        return nullptr;
    return &m_types.at(it.value());
}

// Null for an index outside the list and for an entry without a tree, so callers can use structure
// without testing it. Like the result of displayType, the pointer is only good until the list
// changes.
const PageTemplateEntry *DisplayOrgRegistry::pageTemplate(int templateIndex) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::pageTemplate");
    if (templateIndex < 0 || templateIndex >= m_templates.size() || !m_templates.at(templateIndex).structure)
        return nullptr;
    return &m_templates.at(templateIndex);
}

// Gives -1 for an unknown type, for one made by a class and for one whose template cannot be used;
// any other result is valid for pageTemplate().
int DisplayOrgRegistry::typeTemplate(const QString &typeName) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::typeTemplate");
    const DisplayTypeEntry *entry = displayType(typeName);
    if (!entry || !entry->className.isEmpty() || !pageTemplate(entry->templateIndex))
        return -1;
    return entry->templateIndex;
}

// Goes from the type name to its entry and from the entry's class to the interface. A type that
// stands for a template has no class and gives null.
DisplayOrgTypeInterface *DisplayOrgRegistry::typeInterface(const QString &typeName) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::typeInterface");
    const DisplayTypeEntry *entry = displayType(typeName);
    if (!entry || entry->className.isEmpty())
        return nullptr;
    return m_typeInterfaces.value(entry->className, nullptr);
}

// Null is a normal answer here, as a template's class is optional.
DisplayOrgTemplateInterface *DisplayOrgRegistry::templateInterface(int templateIndex) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::templateInterface");
    const PageTemplateEntry *entry = pageTemplate(templateIndex);
    if (!entry || entry->className.isEmpty())
        return nullptr;
    return m_templateInterfaces.value(entry->className, nullptr);
}

// Prefers ddImage, which is returned in its own size. The general image is brought to 32 by 32
// without keeping its proportions, so one of 64 by 48 is squeezed sideways.
QPixmap DisplayOrgRegistry::typeImage(const QString &typeName) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::typeImage");
    const DisplayTypeEntry *entry = displayType(typeName);
    if (!entry)
        return QPixmap();
    if (!entry->ddImage.isEmpty())
        return QPixmap(entry->ddImage);
    const QPixmap image(entry->image);
    // A picture that could not be loaded is returned as it is, since QPixmap warns when asked to
    // scale a null one.
    if (image.isNull())
        return image;
    return image.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool DisplayOrgRegistry::canCopyDisplay(const QString &typeName) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::canCopyDisplay");
    DisplayOrgTypeInterface *kind = typeInterface(typeName);
    return kind && kind->canCopyInstance(typeName);
}

// Asks canCopyInstance again, so callers need not call canCopyDisplay first; null means that the
// type cannot be copied.
QWidget *DisplayOrgRegistry::copyDisplay(QWidget *source, DisplayOrgDisplay *target, const QString &typeName) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::copyDisplay");
    DisplayOrgTypeInterface *kind = typeInterface(typeName);
    if (!kind || !kind->canCopyInstance(typeName))
        return nullptr;
    return kind->copyInstance(source, target, typeName);
}

// Only types with a registered class can be created here; one that stands for a template gets the
// same message as an unknown one. The message is written in that case alone, so a null from
// createInstance comes without a text.
QWidget *DisplayOrgRegistry::createDisplay(QWidget *parent, const QString &typeName, const QVariantList &data,
                                           const QVariantMap &attributes, bool askUser, QString *message) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::createDisplay");
    const DisplayTypeEntry *entry = displayType(typeName);
    DisplayOrgTypeInterface *kind = typeInterface(typeName);
    if (!entry || !kind) {
        if (message)
            *message = QObject::tr("Tipo de visualizador desconhecido: %1", "DisplayOrgTemplates").arg(typeName);
        return nullptr;
    }
    QVariantList list = data;
    // The user is asked only when the caller brought no data and allowed questions.
    if (list.isEmpty() && askUser)
        list.append(kind->getUserData(typeName, parent));
    const QVariantMap parameters = entry->parameters;
    return kind->createInstance(parent, typeName, parameters, list, attributes);
}

// An index without a usable template gives an empty list.
QStringList DisplayOrgRegistry::templateDisplayTypes(int templateIndex) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::templateDisplayTypes");
    QStringList types;
    if (const PageTemplateEntry *entry = pageTemplate(templateIndex))
        displayOrgRegistryLeafTypes(entry->structure.data(), types);
    return types;
}

// Writes a template as Lua text that readTemplateText can read back. The title serves as short
// title too, and the date becomes the description. For the text to be accepted later, title and
// image must not be empty and the date must be valid, because readEntry requires those fields.
QString DisplayOrgRegistry::templateText(const QString &title, const QString &image, const TemplateNode *root,
                                         const QDateTime &when)
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::templateText");
    QString nodes;
    // Without a root the structure table stays empty, which readNode refuses for want of a type.
    if (root)
        displayOrgRegistryWriteNode(root, 2, nodes);
    // All five values go into a single arg() call, which replaces the markers in one pass. With
    // chained calls, a title such as "Taxa %2" would have its own %2 filled in by the next value.
    return QStringLiteral("return { \n  type        = 'Saved',\n  shortTitle  = %1,\n  title       = %2,\n"
                          "  description = %3,\n  image       = %4,\n  structure   = {\n%5  }\n}")
        .arg(LuaQuote::string(title), LuaQuote::string(title), LuaQuote::string(when.toString()),
             LuaQuote::string(image), nodes);
}

// Reads one template into entry without adding it to the list. Its leaves and class are checked
// against what is loaded and registered now, so the type files must be loaded first.
bool DisplayOrgRegistry::readTemplateText(const QString &text, PageTemplateEntry &entry, QString *error) const
{
    CALL_STACK_SCOPE("DisplayOrgRegistry::readTemplateText");
    DisplayOrgLiteral value;
    if (!DisplayOrgLiteral::parse(text, &value, error))
        return false;
    if (!value.isTable()) {
        if (error)
            *error = QObject::tr("O texto do template não define uma tabela.", "DisplayOrgTemplates");
        return false;
    }
    return readTemplate(-1, value, entry, error);
}
