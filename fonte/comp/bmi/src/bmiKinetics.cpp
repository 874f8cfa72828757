/*
 * Imports and exports kinetics libraries as Lua text with two global tables, one of models and one
 * of templates. Import runs the text under limits, lets Reader check and copy the globals into
 * plain structs, reduces repeated names, loads the project items concerned and only then builds
 * commands, which join the caller's parent or are applied at once. Export loads the items, builds
 * the whole text in memory and then replaces the target. Reader and writers share field names and
 * row layout, so a change to one side has to be matched on the other.
 */
#include "bmiKinetics.h"

#include "bmiKineticsCommands.h"
#include "callStack.h"
#include "luaQuote.h"
#include "luaSandbox.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "platformSaveFile.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <lua.hpp>

namespace {

// A library file is data: its chunk builds two tables. These limits leave a library of
// thousands of models far inside and stop a loop or a runaway string within a second.
constexpr qint64 kFileInstructionLimit = 50000000;
constexpr size_t kFileMemoryLimit = size_t(256) * 1024 * 1024;

// Indexed by the description fields of BmiKinetics, so the order has to follow that enumeration.
// The loops start at Reference and never reach the null slot; the name is read and written
// separately.
const char *const kFieldNames[] = {nullptr, "reference", "type", "age", "formation", "basin", "description"};

// The context has to equal the one given to QT_TRANSLATE_NOOP, otherwise the marked texts are not
// found in the translation.
QString fileTr(const char *text)
{
    return QCoreApplication::translate("BmiKinetics", text);
}

// One checked model entry, free of Lua and project objects, so it can be used after the Lua stack
// has moved on. Each component has a table under its name, empty when the data gives it no rows.
struct ParsedModel
{
    QString name;
    BmiKineticsFieldValues desc;
    BmiKineticsFieldValues other;
    QList<BmiKineticsCompInfo> components;
    BmiKineticsDataTables tables;
};

// Of each component only name and colour are filled from the entry.
struct ParsedTemplate
{
    QString name;
    QList<BmiKineticsCompInfo> components;
};

// Reads the two globals with raw accesses only; every check is made here, before any write.
class Reader
{
public:
    Reader(lua_State *L, const QString &fileName) : m_L(L), m_file(QFileInfo(fileName).fileName()) {}

    // Stops at the first error. Entries that passed before it are already in out, so a caller must
    // discard the list when the result is false, as importFile does.
    bool models(QList<ParsedModel> *out, QString *error)
    {
        const QString head = fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "Importação das cinéticas do arquivo %1:\n")).arg(m_file);
        m_head = head;
        return entries("kinectics", fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "Tabela kinectics não encontrada.")), error,
                       [&](int entry, const QString &at, const QString &name) {
            ParsedModel model;
            model.name = name;
            for (int f = BmiKinetics::Reference; f < BmiKinetics::DescFieldCount; ++f)
                model.desc.insert(f, value(entry, kFieldNames[f]));
            model.desc.insert(BmiKinetics::Name, name);
            model.other.insert(BmiKinetics::HydrogenIndex, value(entry, "hydrogenIndex"));
            // Decides where the frequency factor comes from. When set, each component must have
            // freqFact and that value goes into all its rows; when not set, the third number of
            // each row is required instead.
            const bool perComponent = flag(entry, "compFreqFact");
            model.other.insert(BmiKinetics::CompFreqFact, perComponent);
            if (!components(entry, at, head, error, [&](int c, const QString &cat, BmiKineticsCompInfo *component) {
                    bool ok = false;
                    component->proportion = number(c, "proportion", &ok);
                    if (!ok)
                        return fail(error, head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1 não contém campo 'proportion'.")).arg(cat));
                    // The absent value is exempt from the sign test, so a share exported as absent
                    // can be imported again.
                    if (component->proportion < 0 && component->proportion != BmiKinetics::kNa)
                        return fail(error, head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1 contém um valor no campo 'proportion' negativo.")).arg(cat));
                    const double freq = number(c, "freqFact", &ok);
                    if (perComponent && !ok)
                        return fail(error, head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1: campo 'freqFact' é obrigatório.")).arg(cat));
                    // The absent value is what the writer writes for a factor per row.
                    if (!perComponent && ok && freq != BmiKinetics::kNa)
                        qDebug().noquote() << head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1: parâmetro 'freqFact' foi ignorado.")).arg(cat);
                    component->freqFact = perComponent ? freq : BmiKinetics::kNa;
                    // The name is the key of the component's data table, so two components of one
                    // name would share a single table.
                    for (const BmiKineticsCompInfo &earlier : std::as_const(model.components))
                        if (earlier.name == component->name)
                            return fail(error, head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1: o componente '%2' está repetido.")).arg(cat, component->name));
                    model.components.append(*component);
                    return true;
                }))
                return false;
            // components leaves its own table on the stack. Cutting back to the entry puts data
            // directly above it.
            lua_settop(m_L, entry);
            rawField(entry, "data");
            const int data = lua_gettop(m_L);
            if (!lua_istable(m_L, data))
                return fail(error, head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1[data] não é uma tabela.")).arg(at));
            for (const BmiKineticsCompInfo &component : std::as_const(model.components)) {
                // The lookup creates the table even if no rows follow. On import into an existing
                // model mergedTables then replaces that component's old rows with an empty table.
                BmiKineticsDataTable &table = model.tables[component.name];
                const QByteArray key = component.name.toUtf8();
                lua_pushlstring(m_L, key.constData(), size_t(key.size()));
                lua_rawget(m_L, data);
                const int rows = lua_gettop(m_L);
                if (lua_istable(m_L, rows) &&
                    !readRows(rows, perComponent, at, component, &table, error))
                    return false;
                // Drops this component's rows but keeps the data table for the next component.
                lua_settop(m_L, data);
            }
            out->append(model);
            return true;
        });
    }

    // Shares the walk over entries and components with models. Proportions, factors and data are
    // not looked at, so a template entry carrying them is still accepted.
    bool templates(QList<ParsedTemplate> *out, QString *error)
    {
        const QString head = fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "Importação dos templates de cinéticas do arquivo %1:\n")).arg(m_file);
        m_head = head;
        return entries("kineticsTemplates", fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "Tabela kineticsTemplates não encontrada.")),
                       error, [&](int entry, const QString &at, const QString &name) {
            ParsedTemplate item;
            item.name = name;
            if (!components(entry, at, head, error, [&](int, const QString &, BmiKineticsCompInfo *component) {
                    item.components.append(*component);
                    return true;
                }))
                return false;
            out->append(item);
            return true;
        });
    }

private:
    // Empties the Lua stack, so any stack index a caller holds is void afterwards and the caller
    // has to return straight away. The constant false allows the message and the return in one
    // statement.
    bool fail(QString *error, const QString &message)
    {
        lua_settop(m_L, 0);
        if (error)
            *error = message;
        return false;
    }

    // Leaves exactly one value on the stack, nil when the field is missing; the caller has to pop
    // it or cut the stack.
    void rawField(int table, const char *field)
    {
        lua_pushstring(m_L, field);
        lua_rawget(m_L, table);
    }

    // A text that can enter a name list; an empty text when there is none, and the problem.
    bool name(int table, const QString &at, QString *name, QString *error)
    {
        *name = text(table, "name");
        // A name given as a number also ends here, because text returns only real strings.
        if (name->isEmpty())
            return fail(error, m_head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1 não contém campo 'name'.")).arg(at));
        const QString problem = BmiKinetics::nameProblem(*name);
        if (!problem.isEmpty())
            return fail(error, m_head + at + QStringLiteral(": ") + problem);
        return true;
    }

    // Visits a global array and calls each with the entry's stack index, its place for messages
    // and its checked name. For the second model the place reads kinectics[2]. The callback may
    // leave values above the entry, since the stack is cut back after each call.
    template <class Each>
    bool entries(const char *global, const QString &notFound, QString *error, const Each &each)
    {
        lua_settop(m_L, 0);
        lua_pushstring(m_L, global);
        lua_rawget(m_L, LUA_GLOBALSINDEX);
        if (!lua_istable(m_L, -1))
            return fail(error, m_head + notFound);
        const int table = lua_gettop(m_L);
        // Only positions 1 to n are visited, so entries under text keys are passed over. An empty
        // table succeeds without any entry.
        const int n = int(lua_objlen(m_L, table));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(m_L, table, i);
            const int entry = lua_gettop(m_L);
            const QString at = QStringLiteral("%1[%2]").arg(QString::fromLatin1(global)).arg(i);
            if (!lua_istable(m_L, entry))
                return fail(error, m_head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1 não é uma tabela.")).arg(at));
            QString itemName;
            if (!name(entry, at, &itemName, error) || !each(entry, at, itemName))
                return false;
            lua_settop(m_L, table);
        }
        lua_settop(m_L, 0);
        return true;
    }

    // Name and colour are set before each is called, so the callback only adds what its own kind
    // needs. A place reads kinectics[2][components][3]. On success the components table is still
    // on the stack and the caller has to cut it off.
    template <class Each>
    bool components(int entry, const QString &at, const QString &head, QString *error, const Each &each)
    {
        // The colour's warning names the kinetics import for templates too.
        const QString colorHead = fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "Importação das cinéticas do arquivo %1:\n")).arg(m_file);
        lua_settop(m_L, entry);
        rawField(entry, "components");
        const int table = lua_gettop(m_L);
        if (!lua_istable(m_L, table))
            return fail(error, head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1[components] não é uma tabela.")).arg(at));
        const int count = int(lua_objlen(m_L, table));
        for (int j = 1; j <= count; ++j) {
            lua_rawgeti(m_L, table, j);
            const int c = lua_gettop(m_L);
            const QString cat = at + QStringLiteral("[components][%1]").arg(j);
            if (!lua_istable(m_L, c))
                return fail(error, head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1 não é uma tabela.")).arg(cat));
            BmiKineticsCompInfo component;
            if (!name(c, cat, &component.name, error))
                return false;
            // A missing or unknown colour is no reason to refuse the library: it is logged and
            // grey is used.
            component.color = color(c, colorHead + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1 não contém campo 'color'. Usando cor padrão (cinza).")).arg(cat));
            if (!each(c, cat, &component))
                return false;
            lua_settop(m_L, table);
        }
        return true;
    }

    // Tests the exact Lua type, so a number stays a number and is not turned into text by
    // lua_tostring. Other types and a missing field give an invalid QVariant. The string is copied
    // before the pop, as Lua owns the memory behind the pointer.
    QVariant value(int table, const char *field)
    {
        rawField(table, field);
        QVariant result;
        if (lua_type(m_L, -1) == LUA_TNUMBER)
            result = lua_tonumber(m_L, -1);
        else if (lua_type(m_L, -1) == LUA_TSTRING)
            result = QString::fromUtf8(lua_tostring(m_L, -1));
        lua_pop(m_L, 1);
        return result;
    }

    QString text(int table, const char *field)
    {
        const QVariant v = value(table, field);
        return v.typeId() == QMetaType::QString ? v.toString() : QString();
    }

    // A boolean, or a number other than 0 (the writer writes 1 or 0, and Lua counts 0 as true).
    bool flag(int table, const char *field)
    {
        rawField(table, field);
        // A missing field is false. Text is true whatever it says, even '0', because Lua counts
        // only nil and false as false.
        const bool result = lua_type(m_L, -1) == LUA_TNUMBER ? lua_tonumber(m_L, -1) != 0 : lua_toboolean(m_L, -1);
        lua_pop(m_L, 1);
        return result;
    }

    double number(int table, const char *field, bool *ok)
    {
        rawField(table, field);
        const double result = numberAt(-1, ok);
        lua_pop(m_L, 1);
        return result;
    }

    // lua_isnumber accepts numeric text as well, so '3.5' is read as 3.5. Anything else, a missing
    // value included, clears ok and gives the absent value.
    double numberAt(int index, bool *ok)
    {
        *ok = lua_isnumber(m_L, index);
        return *ok ? double(lua_tonumber(m_L, index)) : BmiKinetics::kNa;
    }

    // The result is in the #rrggbb form whatever form was written: red becomes #ff0000.
    QString color(int table, const QString &warning)
    {
        const QString name = text(table, "color");
        const QColor colour(name);
        if (name.isEmpty() || !colour.isValid()) {
            qDebug().noquote() << warning;
            return QColor(Qt::gray).name();
        }
        return colour.name();
    }

    // Turns rows of energy, proportion and optional factor into a table keyed by energy. With no
    // factor on the component, the rows {50, 0.4, 2} and {52, 0.6, 2} give two entries with factor
    // 2; a second row starting with 50 would be refused.
    bool readRows(int rows, bool perComponent, const QString &at, const BmiKineticsCompInfo &component,
                  BmiKineticsDataTable *table, QString *error)
    {
        const QString rowAt = at + QStringLiteral("[data]['%1']").arg(component.name);
        const int m = int(lua_objlen(m_L, rows));
        double last = 0;
        for (int k = 1; k <= m; ++k) {
            lua_rawgeti(m_L, rows, k);
            const int row = lua_gettop(m_L);
            const QString where = rowAt + QStringLiteral("[%1]").arg(k);
            // A row the table cannot hold is refused: an absent energy would break the order.
            if (!lua_istable(m_L, row) || lua_objlen(m_L, row) < 2)
                return fail(error, m_head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1 não é uma linha com energia e proporção.")).arg(where));
            bool ok = false;
            lua_rawgeti(m_L, row, 1);
            const double energy = numberAt(-1, &ok);
            bool okShare = false;
            lua_rawgeti(m_L, row, 2);
            const double share = numberAt(-1, &okShare);
            if (!ok || !okShare)
                return fail(error, m_head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1: valor não numérico.")).arg(where));
            // A row of two numbers gives nil here, which leaves hasFreq false; that is accepted
            // only when the component has its own factor.
            lua_rawgeti(m_L, row, 3);
            bool hasFreq = false;
            const double freq = numberAt(-1, &hasFreq);
            if (!perComponent && !hasFreq)
                return fail(error, m_head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1[data]: parâmetro 3 (fator de frequência) é obrigado pois não foi setado no componente.")).arg(at));
            // The writer repeats the component's factor in every row: only another value is ignored.
            if (perComponent && hasFreq && freq != component.freqFact)
                qDebug().noquote() << m_head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1[data]: parâmetro 3 (fator de frequência) foi ignorado.")).arg(at);
            // The first row has nothing to be compared with, so its energy may have any value.
            // Equal energies are refused because the second would replace the first under the same
            // key, and the negated test also turns away a NaN in a later row.
            if (k > 1 && !(energy > last))
                return fail(error, m_head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "%1[data]: a tabela deve ser ordenada pelo parâmetro 1 (energia de ativação).")).arg(at));
            last = energy;
            table->insert(energy, {share, perComponent ? component.freqFact : freq});
            lua_settop(m_L, rows);
        }
        return true;
    }

    lua_State *m_L;
    QString m_file;
    QString m_head;
};

// Runs the file in a state of its own; false with the message.
bool runFile(SandboxedLuaEnv *env, const QString &fileName, const QString &head, QString *error)
{
    if (!QFileInfo(fileName).isFile() || !QFileInfo(fileName).isReadable()) {
        *error = head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "O arquivo não pode ser lido."));
        return false;
    }
    if (!env->newState(LuaSandboxProfile::Content)) {
        *error = head + fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "O ambiente Lua não pode ser criado."));
        return false;
    }
    // Both limits have to be in place before doFile, since the chunk runs inside that call.
    env->setInstructionLimit(kFileInstructionLimit);
    env->setMemoryLimit(kFileMemoryLimit);
    if (env->doFile(fileName, QString(), error))
        return true;
    *error = head + *error;
    return false;
}

// A later entry of the same name replaces an earlier one, at the earlier one's place.
template <class Item>
QList<Item> lastOfEachName(const QList<Item> &items)
{
    // Entries A, B, A give A, B, with the content of the third in first place. The stored
    // positions stay valid because out only grows at its end.
    QList<Item> out;
    QHash<QString, qsizetype> at;
    for (const Item &item : items) {
        const auto found = at.constFind(item.name);
        if (found != at.cend()) {
            out[*found] = item;
        } else {
            at.insert(item.name, out.size());
            out.append(item);
        }
    }
    return out;
}

// The model's tables after the import: the file's components replaced, the others kept.
BmiKineticsDataTables mergedTables(const BmiKineticsModelPtr &model, const ParsedModel &parsed)
{
    // If the model has X and Y and the import brings X and Z, the result holds the imported X, the
    // model's own Y and the imported Z. Curves and index are read directly, so the model has to be
    // loaded before, which loadAll sees to.
    BmiKineticsDataTables tables;
    if (model)
        for (const QString &name : BmiKinetics::kineticsNames(model->group))
            if (const BmiKineticsComponentPtr component = model->component(name)) {
                BmiKineticsDataTable table;
                auto *index = qobject_cast<PdmNumericIndex *>(component->energyIndex().data());
                auto *p = qobject_cast<PdmNumericCurve *>(component->dataCurve(BmiKinetics::DataProportion).data());
                auto *f = qobject_cast<PdmNumericCurve *>(component->dataCurve(BmiKinetics::DataFreqFact).data());
                // A component without its index or one of its curves passes no row and keeps an
                // empty table.
                for (int k = 0; index && p && f && k < index->size(); ++k)
                    table.insert(index->value(k), {p->value(k), f->value(k)});
                tables.insert(name, table);
            }
    for (auto it = parsed.tables.cbegin(); it != parsed.tables.cend(); ++it)
        tables.insert(it.key(), it.value());
    return tables;
}

// Builds the children of one import under the parent: updates of existing items, creations of
// new ones. Pushing the parent applies them in order.
void buildCommands(PdmDataManager *dm, const PdmSharedProject &project, const QList<ParsedModel> &models,
                   const QList<ParsedTemplate> &templates, PdmuUndoCommand *parent)
{
    // The lookup by name decides between update and creation while the commands are being built,
    // so each name must occur once in the list; a second entry of a new name would also be built
    // as a creation.
    for (const ParsedModel &parsed : models) {
        if (const BmiKineticsModelPtr model = BmiKinetics::openKinetics(project, parsed.name)) {
            new BmiCommandKineticsUpdateDescFields(model, parsed.desc, parent);
            new BmiCommandKineticsUpdateOtherFields(model, parsed.other, parent);
            new BmiCommandKineticsUpdateComp(model, parsed.components, parent);
            // The merge is evaluated here, before the parent is applied, so the tables it keeps
            // are those from before the import.
            new BmiCommandKineticsUpdateData(dm, project, model, mergedTables(model, parsed), parent);
        } else {
            auto *add = new BmiCommandKineticsAddDel(false, parsed.name, dm, project, parent);
            // The command has only a name until this call, so the content has to be set before the
            // command is applied.
            add->setContent(parsed.desc, parsed.other, parsed.components, parsed.tables);
        }
    }
    // Templates have no data tables: an existing one needs only its components replaced, and a new
    // one starts with its name as its single field.
    for (const ParsedTemplate &parsed : templates) {
        if (const BmiKineticsTemplatePtr item = BmiKinetics::openTemplate(project, parsed.name))
            new BmiCommandKineticsUpdateComp(item, parsed.components, parent);
        else
            new BmiCommandKineticsTemplateAddDel(false, parsed.name, dm, project,
                                                 {{BmiKinetics::TemplateName, parsed.name}}, parsed.components,
                                                 parent);
    }
}

// Loads those existing items that the import will update, before any command is built. A failure
// therefore ends the import with the project's items unchanged; names new to the project have
// nothing to load.
bool loadAll(const PdmSharedProject &project, const QList<ParsedModel> &models, const QList<ParsedTemplate> &templates,
             QString *error)
{
    for (const ParsedModel &parsed : models)
        if (const BmiKineticsModelPtr model = BmiKinetics::openKinetics(project, parsed.name))
            if (!model->loadData(error))
                return false;
    for (const ParsedTemplate &parsed : templates)
        if (const BmiKineticsTemplatePtr item = BmiKinetics::openTemplate(project, parsed.name))
            if (!item->loadData(error))
                return false;
    return true;
}

// Always gives a quoted string: an unset field becomes '' and the number 3 becomes '3', which
// comes back as text on import.
QString fieldText(const QVariant &value)
{
    return LuaQuote::singleQuoted(value.toString());
}

QString descriptionText(const QString &text)
{
    // A long bracket drops a leading line break and turns CR into LF: then a quoted string.
    if (text.startsWith(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return LuaQuote::string(text);
    return LuaQuote::longBracket(text);
}

// An unset or non-numeric value is written as 0, so the field is present and numeric in each
// exported model.
double numberOf(const QVariant &value)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? d : 0.0;
}

} // namespace

// Expects loaded items; exportText loads them first. Name and colour are all that the templates
// reader takes from a component.
void BmiKinetics::writeTemplates(const QList<BmiKineticsTemplatePtr> &templates, QTextStream &stream)
{
    stream << "kineticsTemplates = {\n";
    for (const BmiKineticsTemplatePtr &item : templates) {
        stream << "  {\n";
        stream << "    name = " << LuaQuote::singleQuoted(item->name()) << ",\n";
        stream << "    components = {\n";
        for (const BmiKineticsCompInfo &c : components(item))
            stream << "      { name = " << LuaQuote::singleQuoted(c.name) << ", color = " << LuaQuote::singleQuoted(c.color)
                   << " },\n";
        stream << "    },\n";
        stream << "  },\n";
    }
    stream << "}\n\n";
}

// The spelling of the global is part of the format, as the reader looks for the same word. The
// models have to be loaded by the caller.
void BmiKinetics::writeKinetics(const QList<BmiKineticsModelPtr> &models, QTextStream &stream)
{
    stream << "kinectics = {\n";
    for (const BmiKineticsModelPtr &model : models) {
        stream << "  {\n";
        stream << "    name = " << LuaQuote::singleQuoted(model->name()) << ",\n";
        // Stops before Description, which may run over several lines and is therefore written by
        // descriptionText.
        for (int f = Reference; f < Description; ++f)
            stream << "    " << kFieldNames[f] << " = " << fieldText(model->descField(f)) << ",\n";
        stream << "    description = " << descriptionText(model->descField(Description).toString()) << ",\n";
        stream << "    hydrogenIndex = " << LuaQuote::number(numberOf(model->otherField(HydrogenIndex))) << ",\n";
        stream << "    compFreqFact = " << (model->otherField(CompFreqFact).toBool() ? 1 : 0) << ",\n";
        stream << "    components = {\n";
        for (const BmiKineticsCompInfo &c : components(model))
            stream << "      { name = " << LuaQuote::singleQuoted(c.name) << ", proportion = "
                   << LuaQuote::number(c.proportion) << ", freqFact = " << LuaQuote::number(c.freqFact)
                   << ", color = " << LuaQuote::singleQuoted(c.color) << " },\n";
        stream << "    },\n";
        stream << "    data = {\n";
        for (const BmiKineticsComponentPtr &component : model->components()) {
            // The bracketed, quoted key allows names with spaces or accents, which a bare Lua key
            // could not hold.
            stream << "      [" << LuaQuote::singleQuoted(component->name()) << "] = {\n";
            auto *index = qobject_cast<PdmNumericIndex *>(component->energyIndex().data());
            auto *p = qobject_cast<PdmNumericCurve *>(component->dataCurve(DataProportion).data());
            auto *f = qobject_cast<PdmNumericCurve *>(component->dataCurve(DataFreqFact).data());
            // Rows go out in index order, and the reader refuses energies that do not rise, so the
            // index has to be in rising order for the export to be read back. The factor is
            // written in every row, also when the component has its own.
            for (int k = 0; index && p && f && k < index->size(); ++k)
                stream << "        { " << LuaQuote::number(index->value(k)) << ", " << LuaQuote::number(p->value(k))
                       << ", " << LuaQuote::number(f->value(k)) << " },\n";
            stream << "      },\n";
        }
        stream << "    },\n";
        stream << "  },\n";
    }
    stream << "}\n\n";
}

// parts is a bit mask; a part left out has no global in the text at all, so importing that part
// from it fails with a table not found. All loading happens before text is cleared, so a failed
// load leaves the caller's text as it was.
bool BmiKinetics::exportText(const PdmSharedProject &project, QString *text, QString *error, int parts)
{
    CALL_STACK_SCOPE("BmiKinetics::exportText");
    QString local;
    QString *err = error ? error : &local;
    const QList<BmiKineticsTemplatePtr> templates = (parts & Templates) ? allTemplates(project) : QList<BmiKineticsTemplatePtr>();
    for (const BmiKineticsTemplatePtr &item : templates)
        if (!item->loadData(err))
            return false;
    const QList<BmiKineticsModelPtr> models = (parts & Models) ? allKinetics(project) : QList<BmiKineticsModelPtr>();
    for (const BmiKineticsModelPtr &model : models)
        if (!model->loadData(err))
            return false;
    text->clear();
    QTextStream stream(text);
    const QString rule(45, QLatin1Char('-'));
    // The line of 45 dashes starts with two dashes, so Lua takes it for a comment.
    stream << rule << "\n-- " << fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "Arquivo gerado automaticamente")) << "\n"
           << rule << "\n\n";
    if (parts & Templates)
        writeTemplates(templates, stream);
    if (parts & Models)
        writeKinetics(models, stream);
    stream.flush();
    return true;
}

bool BmiKinetics::exportFile(const PdmSharedProject &project, const QString &fileName, QString *error, int parts)
{
    CALL_STACK_SCOPE("BmiKinetics::exportFile");
    QString local;
    QString *err = error ? error : &local;
    QString text;
    // Everything is loaded before the file is touched: a failed export leaves the old file.
    if (!exportText(project, &text, err, parts))
        return false;
    // QSaveFile collects the output in a temporary file and puts it in place on commit, so the
    // earlier content survives a failure up to that point.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *err = fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "Erro ao abrir arquivo %1 para salvar cinéticas")).arg(fileName);
        return false;
    }
    // UTF-8, because the reader decodes names and texts as UTF-8.
    file.write(text.toUtf8());
    if (!platformCommitSaveFile(file, err))
        return false;
    return true;
}

// Parsing, the reduction of names, the list checks and loading all come before the first command
// is built, so any of them can fail with nothing changed. With a parent the commands are only
// attached and take effect when the caller pushes it; without one they are applied before the
// return.
bool BmiKinetics::importFile(PdmDataManager *dataManager, const PdmSharedProject &project, const QString &fileName,
                             QString *error, int parts, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("BmiKinetics::importFile");
    QString local;
    QString *err = error ? error : &local;
    if (!dataManager || !project)
        return false;
    const QString base = QFileInfo(fileName).fileName();
    QList<ParsedModel> models;
    QList<ParsedTemplate> templates;
    // One run of the file serves both readers: the state is fresh and only the two globals are
    // read, the models' first, so a file without them fails on them as before.
    SandboxedLuaEnv env;
    const QString modelsHead = fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "Importação das cinéticas do arquivo %1:\n")).arg(base);
    const QString templatesHead = fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "Importação dos templates de cinéticas do arquivo %1:\n")).arg(base);
    if ((parts & (Models | Templates)) && !runFile(&env, fileName, (parts & Models) ? modelsHead : templatesHead, err))
        return false;
    if ((parts & Models) && !Reader(env.state(), fileName).models(&models, err))
        return false;
    if ((parts & Templates) && !Reader(env.state(), fileName).templates(&templates, err))
        return false;
    // Reduced before commands are built, so a name given twice leads to one update or one
    // creation, not to two creations that collide.
    models = lastOfEachName(models);
    templates = lastOfEachName(templates);
    if (!listsAgree(project, QStringLiteral("Kinetics"), err) ||
        !listsAgree(project, QStringLiteral("KineticsTemplate"), err) || !loadAll(project, models, templates, err))
        return false;
    if (parent) {
        buildCommands(dataManager, project, models, templates, parent);
        return true;
    }
    // No undo step (a new project's set-up): the same children, applied and dropped.
    PdmuUndoCommand apply(QString(), nullptr, nullptr, 0);
    buildCommands(dataManager, project, models, templates, &apply);
    apply.redo();
    for (int i = 0; i < apply.childCount(); ++i) {
        // redo returns no result, so a creation that failed is recognised afterwards by being
        // inert. Commands of other types give a null cast and are passed over.
        const auto *add = dynamic_cast<const BmiCommandKineticsAddDel *>(apply.child(i));
        if (add && add->isInert()) {
            // One failed creation takes back the whole batch, the updates included, so that no
            // part of the library stays behind.
            apply.undo();
            *err = fileTr(QT_TRANSLATE_NOOP("BmiKinetics", "Importação das cinéticas do arquivo %1:\nError ao criar o grupo de cinética (%2)"))
                       .arg(base, add->errorText().trimmed());
            return false;
        }
    }
    return true;
}

// ---- #105's entry points

bool bmiImportKineticsFile(PdmDataManager *dataManager, const PdmSharedProject &project, const QString &fileName,
                           QString *errorText, int parts)
{
    return BmiKinetics::importFile(dataManager, project, fileName, errorText, parts);
}

PdmSharedCurveGroup bmiKineticsLookup(const PdmSharedProject &project, const QString &name)
{
    return BmiKinetics::findKineticsGroup(project, name);
}

bool bmiSetupProjectKinetics(const PdmSharedProject &project, PdmDataManager *dataManager,
                             const QString &kineticsFile, QWidget *widget, bool newProject, QString *message)
{
    CALL_STACK_SCOPE("bmiSetupProjectKinetics");
    Q_UNUSED(widget);
    // A project that is not new keeps the kinetics it has: the library is not read and the result
    // counts as success.
    if (!newProject)
        return true;
    // Passes neither parts nor parent, so both take their declared defaults; the text of a failure
    // goes to message.
    return BmiKinetics::importFile(dataManager, project, kineticsFile, message);
}
