/*
 * Loads the UDUNITS-2 database and the category table, and hands out cached units and converters
 * made from them. init works in a fixed order, database, program units, Lua category file, then
 * the mapping from base unit to category, because each step reads what the earlier ones left.
 * getUnit and getConverter fill their caches on first request. The handles they give out share
 * ownership of the system, so units and converters still held elsewhere stay usable after reset.
 */
#include "unitManager.h"

#include "callStack.h"
#include "luaEnv.h"
#include "luaVariant.h"
#include "unitHandles.h"

#include <QCoreApplication>
#include <QFile>
#include <QtDebug>

namespace {

QString unitManagerText(const char *text)
{
    return QCoreApplication::translate("UnitManager", text);
}

QString unitManagerConfigError(const QString &detail)
{
    // The %1 is filled after translation, so the lookup sees the constant text and not one that
    // changes with the detail.
    return unitManagerText("Pdm: Erro carregando arquivo de configuração de unidades:\n\n%1").arg(detail);
}

void unitManagerSetError(QString *errorMessage, const QString &text)
{
    if (errorMessage)
        *errorMessage = text;
}

void unitManagerDebugLine(const QString &line)
{
    // The line goes in as an argument and not as the format, so a percent sign in a unit symbol is
    // printed as it stands.
    qDebug("%s", line.toLocal8Bit().constData());
}

// Parses a symbol. A text mapped whole as a symbol (such as "v/v", which the parser would read
// as a quotient) is taken as it is mapped; anything else goes through the parser.
ut_unit *unitManagerParse(ut_system *system, const QString &symbol)
{
    // Held in a variable because both calls below read its buffer. Either call returns a unit that
    // the caller owns and must release with ut_free; getUnit hands it to a UnitHandle for that.
    const QByteArray text = symbol.toUtf8();
    if (ut_unit *mapped = ut_get_unit_by_symbol(system, text.constData()))
        return mapped;
    return ut_parse(system, text.constData(), UT_UTF8);
}

// The definition in base units, ASCII, cut to 127 characters; empty when it cannot be formatted.
QString unitManagerFormatDefinition(const ut_unit *unit)
{
    char buffer[128];
    const int length = ut_format(unit, buffer, sizeof buffer, UT_ASCII | UT_DEFINITION);
    if (length <= 0)
        return QString();
    // A definition that fills the buffer may lack its terminating NUL, so the text is taken by
    // length, capped at 127, and not read up to a NUL.
    return QString::fromLatin1(buffer, qMin(length, int(sizeof buffer) - 1));
}

// Both directions of a program unit; a mapping that already exists is left alone.
void unitManagerMapName(ut_unit *unit, const char *name)
{
    ut_map_name_to_unit(name, UT_ASCII, unit);
    ut_map_unit_to_name(unit, name, UT_ASCII);
}

void unitManagerMapSymbol(ut_unit *unit, const char *symbol)
{
    ut_map_symbol_to_unit(symbol, UT_ASCII, unit);
    ut_map_unit_to_symbol(unit, symbol, UT_ASCII);
}

// Silences UDUNITS-2 again when a verbose init ends, whichever way it ends.
struct UnitManagerQuietOnExit
{
    // False for a quiet init, which has installed ut_ignore itself and leaves nothing to restore.
    bool active;
    ~UnitManagerQuietOnExit()
    {
        CALL_STACK_SCOPE("UnitManagerQuietOnExit::~UnitManagerQuietOnExit");
        if (active)
            ut_set_error_message_handler(ut_ignore);
    }
};

} // namespace

UnitSystemHandle::UnitSystemHandle(ut_system *s)
    : system(s)
{
    CALL_STACK_SCOPE("UnitSystemHandle::UnitSystemHandle");
}

UnitSystemHandle::~UnitSystemHandle()
{
    CALL_STACK_SCOPE("UnitSystemHandle::~UnitSystemHandle");
    if (system)
        ut_free_system(system);
}

UnitHandle::UnitHandle(ut_unit *u, const QSharedPointer<UnitSystemHandle> &system)
    : unit(u),
      owner(system)
{
    CALL_STACK_SCOPE("UnitHandle::UnitHandle");
}

UnitHandle::~UnitHandle()
{
    CALL_STACK_SCOPE("UnitHandle::~UnitHandle");
    // This body runs before the owner member is destroyed, so the unit is released while its
    // system still exists. The converter's handle follows the same order.
    ut_free(unit);
}

UnitConverterHandle::UnitConverterHandle(cv_converter *c, const QSharedPointer<UnitSystemHandle> &system)
    : converter(c),
      owner(system)
{
    CALL_STACK_SCOPE("UnitConverterHandle::UnitConverterHandle");
}

UnitConverterHandle::~UnitConverterHandle()
{
    CALL_STACK_SCOPE("UnitConverterHandle::~UnitConverterHandle");
    cv_free(converter);
}

UnitManager &UnitManager::instance()
{
    CALL_STACK_SCOPE("UnitManager::instance");
    // Made on the first call; the language guards the initialisation when several threads arrive
    // together.
    static UnitManager manager;
    return manager;
}

UnitManager::UnitManager()
{
    CALL_STACK_SCOPE("UnitManager::UnitManager");
}

UnitManager::~UnitManager()
{
    CALL_STACK_SCOPE("UnitManager::~UnitManager");
}

// Call reset before repeating a successful init. Categories are appended and the unit cache
// survives, so a second run would find the first category's unit already claimed and return false.
bool UnitManager::init(const QString &configDir, const QString &udunitsFile, const QString &unitsFile,
                       bool verbose, QString *errorMessage)
{
    CALL_STACK_SCOPE("UnitManager::init");
    if (!verbose)
        ut_set_error_message_handler(ut_ignore);
    else
        ut_set_error_message_handler(ut_write_to_stderr);
    // In the check mode UDUNITS-2 speaks until init ends; afterwards it is quiet again.
    const UnitManagerQuietOnExit quiet{verbose};

    if (!initUnitDatabase(configDir, udunitsFile, errorMessage))
        return false;
    if (!initCategories(configDir, unitsFile, errorMessage))
        return false;

    // Printed before the mapping is checked, so the list is already on screen when a category is
    // then refused.
    if (verbose) {
        unitManagerDebugLine(QStringLiteral("Lista de categorias:"));
        unitManagerDebugLine(QStringLiteral("--------------------"));
        for (int i = 0; i < m_categories.size(); ++i) {
            const UnitCategory &category = m_categories.at(i);
            unitManagerDebugLine(QString::asprintf("Categoria %d: %s", i + 1,
                                                   category.name.toLocal8Bit().constData()));
            for (const QString &symbol : category.symbols)
                unitManagerDebugLine(QStringLiteral("    ") + symbol);
        }
    }

    if (!initCategorySiMapping(verbose, errorMessage))
        return false;

    if (verbose) {
        unitManagerDebugLine(QStringLiteral("Mapeamento de categorias:"));
        unitManagerDebugLine(QStringLiteral("--------------------"));
        for (auto it = m_siToCategory.constBegin(); it != m_siToCategory.constEnd(); ++it) {
            unitManagerDebugLine(QString::asprintf(
                "Categoria %d: %s, Unidade SI base: %s", it.value(),
                categoryName(it.value()).toLocal8Bit().constData(), it.key().toLocal8Bit().constData()));
        }
    }
    return true;
}

bool UnitManager::initUnitDatabase(const QString &configDir, const QString &fileName, QString *errorMessage)
{
    CALL_STACK_SCOPE("UnitManager::initUnitDatabase");
    const QString path = configDir + QLatin1Char('/') + fileName;
    ut_system *system = ut_read_xml(QFile::encodeName(path).constData());
    if (!system) {
        // The status belongs to the latest UDUNITS-2 call, so it is read before any other call to
        // the library.
        switch (ut_get_status()) {
        case UT_OPEN_ARG:
            unitManagerSetError(errorMessage, unitManagerText("Pdm: Erro abrindo base de dados de unidades [%1]").arg(path));
            break;
        case UT_PARSE:
            unitManagerSetError(errorMessage, unitManagerText("Pdm: Erro processando base de dados de unidades [%1]").arg(path));
            break;
        default:
            unitManagerSetError(errorMessage,
                                unitManagerText("Pdm: Erro desconhecido processando base de dados de unidades [%1]").arg(path));
            break;
        }
        return false;
    }
    // Must be set before addProgramUnits, which works on m_system. From here on getUnit also
    // switches from m_preInitCache to m_unitCache.
    m_system = QSharedPointer<UnitSystemHandle>::create(system);
    addProgramUnits();
    return true;
}

// A unit the library cannot make is skipped without failing init. The mappings keep their own copy
// of a unit, which is why each local one is freed once mapped.
void UnitManager::addProgramUnits()
{
    CALL_STACK_SCOPE("UnitManager::addProgramUnits");
    ut_system *const system = m_system->system;

    // Gamma ray in API units: a dimension of its own, convertible to nothing else. Log files
    // write it "gAPI", "API" or "GAPI"; the last must not read as giga-API.
    if (ut_unit *gapi = ut_new_base_unit(system)) {
        unitManagerMapName(gapi, "gAPI_unit");
        unitManagerMapSymbol(gapi, "gAPI");
        // Mapped for reading only: "API" and "GAPI" are understood as this unit, while the library
        // writes it as "gAPI".
        ut_map_symbol_to_unit("API", UT_ASCII, gapi);
        ut_map_symbol_to_unit("GAPI", UT_ASCII, gapi);
        ut_free(gapi);
    }
    // Porosity unit: without this mapping "pu" parses as pico-atomic-mass-unit.
    if (ut_unit *percent = ut_get_unit_by_name(system, "percent")) {
        unitManagerMapSymbol(percent, "pu");
        ut_free(percent);
    }
    // 0.1 times 0.01 gives 0.001, one part in a thousand. It is mapped as a name, with no symbol.
    if (ut_unit *permil = ut_parse(system, "0.1%", UT_ASCII)) {
        unitManagerMapName(permil, "permil");
        ut_free(permil);
    }
    // Heat-flow unit: 1 ucal/(s.cm2) = 41.868 mW/m2.
    if (ut_unit *hfu = ut_parse(system, "1e-6 cal/(s.cm2)", UT_ASCII)) {
        unitManagerMapSymbol(hfu, "HFU");
        ut_free(hfu);
    }
}

bool UnitManager::initCategories(const QString &configDir, const QString &fileName, QString *errorMessage)
{
    CALL_STACK_SCOPE("UnitManager::initCategories");
    LuaEnv env;
    if (!env.newState(LuaEnv::LibBase | LuaEnv::LibTr)) {
        unitManagerSetError(errorMessage, unitManagerConfigError(LuaEnv::outOfMemoryText()));
        return false;
    }
    // A configuration file is source text; precompiled chunks are not verified by Lua 5.1.
    env.setBytecodeAllowed(false);

    QString runError;
    if (!env.doFile(configDir + QLatin1Char('/') + fileName, QString(), &runError)) {
        unitManagerSetError(errorMessage, unitManagerConfigError(runError));
        return false;
    }

    // The table maps each category name to its list of symbols. Lua defines no traversal order for
    // such keys, and a category's number comes from the order in which it is added, so do not rely
    // on numbers following the order in the file.
    const QVariant categories = env.getGlobal("categories", LuaEnv::PopValue);
    if (!luaVariantIsTable(categories)) {
        unitManagerSetError(errorMessage,
                            unitManagerConfigError(unitManagerText("Tabela de categorias (categories) não encontrada!")));
        return false;
    }

    const LuaRef table = luaVariantToRef(categories);
    lua_State *L = env.state();
    LuaStackGuard guard(&env);
    const int tableIndex = table.pushValue();
    // A nil key starts the traversal; each lua_next then pops the previous key and pushes the next
    // key with its value.
    lua_pushnil(L);
    while (lua_next(L, tableIndex) != 0) {
        // The key is converted through a copy: converting it in place would confuse lua_next.
        lua_pushvalue(L, -2);
        const QString name = env.toVariant(LuaEnv::PopValue).toString();
        if (!lua_istable(L, -1)) {
            unitManagerSetError(errorMessage,
                                unitManagerConfigError(unitManagerText("Entrada inválida na tabela de categorias [%1].").arg(name)));
            return false;
        }
        const LuaRef value(&env, lua_gettop(L), true);
        addCategory(name, value.toStringList());
        // Removes the value and leaves the key on top, where the next lua_next expects it.
        lua_pop(L, 1);
    }
    return true;
}

// A category's number is its position in the list plus one, so the first added is 1, and 0 is free
// to mean "no category".
void UnitManager::addCategory(const QString &name, const QStringList &symbols)
{
    CALL_STACK_SCOPE("UnitManager::addCategory");
    UnitCategory category;
    category.name = name;
    category.symbols = symbols;
    m_categories.append(category);
}

// Ties each category to the base unit of its first symbol. If category 1 starts with "ft", defined
// as "0.3048 m", then "m" maps to 1, and a later lookup of "km", defined as "1000 m", lands in the
// same category.
bool UnitManager::initCategorySiMapping(bool verbose, QString *errorMessage)
{
    CALL_STACK_SCOPE("UnitManager::initCategorySiMapping");
    for (int i = 0; i < m_categories.size(); ++i) {
        const int number = i + 1;
        const QString name = m_categories.at(i).name;
        const QStringList symbols = m_categories.at(i).symbols;
        if (symbols.isEmpty()) {
            unitManagerSetError(errorMessage,
                                unitManagerConfigError(unitManagerText("Categoria %1 não possui unidades!").arg(name)));
            return false;
        }
        const Unit &first = getUnit(symbols.first(), false);
        if (!first.isKnown()) {
            unitManagerSetError(errorMessage, unitManagerConfigError(
                unitManagerText("Categoria %1 possui unidades desconhecidas (%2)!").arg(name, symbols.first())));
            return false;
        }
        // A category already set means that an earlier one claimed this base unit. With "m" mapped
        // to 1, a second category starting with "ft" also reduces to "m", gets 1 here and is
        // refused.
        if (first.m_category != 0) {
            unitManagerSetError(errorMessage, unitManagerConfigError(
                unitManagerText("Categoria %1 possui mesma unidade SI base que a categoria %2!")
                    .arg(name, categoryName(first.m_category))));
            return false;
        }
        m_siToCategory.insert(first.plainSymbol(), number);
        // getUnit cached this symbol before its base unit was in m_siToCategory, so the entry
        // still says 0 and is corrected by hand. Symbols looked up later take the number from the
        // map.
        const auto entry = m_unitCache.find(symbols.first().trimmed());
        if (entry != m_unitCache.end())
            entry->m_category = number;

        // The remaining symbols are parsed and checked only in verbose mode; otherwise an unknown
        // one does not stop init and is parsed when first asked for.
        if (!verbose)
            continue;
        for (int j = 1; j < symbols.size(); ++j) {
            const Unit &unit = getUnit(symbols.at(j), false);
            if (!unit.isKnown()) {
                unitManagerSetError(errorMessage, unitManagerText(
                    "Erro carregando arquivo de configuração de unidades:\n\nCategoria %1 possui unidades desconhecidas (%2)!")
                    .arg(name, symbols.at(j)));
                return false;
            }
            // The unit took its category from the map: one of another quantity carries 0 or
            // another category's number, and this test catches both.
            if (unit.m_category != number) {
                unitManagerSetError(errorMessage, unitManagerText(
                    "Erro carregando arquivo de configuração de unidades:\n\nCategoria %1 possui unidades com grandezas diferentes (%2)!")
                    .arg(name, symbols.at(j)));
                return false;
            }
        }
    }
    return true;
}

// Looks up the trimmed symbol, so " m " and "m" share an entry. Unrecognised and empty symbols are
// cached too, without a handle and with the symbol as definition. useCategorySymbol matters only
// on the lookup that fills the entry; later calls get the cached unit whatever they pass. The
// reference lasts until reset, so copy the unit to keep it longer.
const Unit &UnitManager::getUnit(const QString &symbol, bool useCategorySymbol)
{
    CALL_STACK_SCOPE("UnitManager::getUnit");
    const QString trimmed = symbol.trimmed();
    // Units asked for before the database is loaded have their own cache. In m_unitCache they
    // would still be found after init as unrecognised, since a cached entry is not parsed again.
    QMap<QString, Unit> &cache = m_system ? m_unitCache : m_preInitCache;
    const auto cached = cache.constFind(trimmed);
    if (cached != cache.constEnd())
        return *cached;

    Unit unit;
    unit.m_symbol = trimmed;
    unit.m_definition = trimmed;
    if (m_system && !trimmed.isEmpty()) {
        if (ut_unit *parsed = unitManagerParse(m_system->system, trimmed)) {
            unit.m_handle = QSharedPointer<UnitHandle>::create(parsed, m_system);
            const QString definition = unitManagerFormatDefinition(parsed);
            if (!definition.isEmpty())
                unit.m_definition = definition;
            // The factor is stripped before the lookup: "km" is defined as "1000 m" and is found
            // under "m". A base unit that no category has claimed gives 0.
            unit.m_category = m_siToCategory.value(Unit::plainSymbolOf(unit.m_definition), 0);
            if (unit.m_category != 0 && useCategorySymbol) {
                const QStringList listed = m_categories.at(unit.m_category - 1).symbols;
                for (const QString &listedSymbol : listed) {
                    // Passing false ends the recursion after one level, because the inner call
                    // then skips this walk.
                    const Unit &candidate = getUnit(listedSymbol, false);
                    // Equal definitions mean the same unit under another spelling: if "m" is
                    // listed, a request for "meter" returns the unit whose symbol is "m". If
                    // nothing listed matches, the unit keeps the symbol that was asked for.
                    if (candidate.m_definition != unit.m_definition)
                        continue;
                    // The symbol may itself be listed: then the walk has just cached it.
                    const auto again = m_unitCache.constFind(trimmed);
                    if (again == m_unitCache.constEnd())
                        m_unitCache.insert(trimmed, candidate);
                    return candidate;
                }
            }
        }
    }
    return *cache.insert(trimmed, unit);
}

const UnitConverter &UnitManager::getConverter(const Unit &from, const Unit &to)
{
    CALL_STACK_SCOPE("UnitManager::getConverter");
    // Keyed by definition and not by symbol, so "m" and "meter" share one converter to a given
    // target.
    const QPair<QString, QString> key(from.m_definition, to.m_definition);
    const auto cached = m_converterCache.constFind(key);
    if (cached != m_converterCache.constEnd())
        return *cached;

    // Filled member by member, because the constructor taking two units calls this method and
    // would recurse without end.
    UnitConverter converter;
    converter.m_from = from;
    converter.m_to = to;
    if (from.m_handle && to.m_handle) {
        // The result is null for units of different quantities, such as metre and second. The
        // invalid entry is cached as well, so the pair is not tried again.
        if (cv_converter *c = ut_get_converter(from.m_handle->unit, to.m_handle->unit))
            converter.m_converter = QSharedPointer<UnitConverterHandle>::create(c, from.m_handle->owner);
    }
    return *m_converterCache.insert(key, converter);
}

int UnitManager::numCategories() const
{
    CALL_STACK_SCOPE("UnitManager::numCategories");
    return int(m_categories.size());
}

QString UnitManager::categoryName(int category) const
{
    CALL_STACK_SCOPE("UnitManager::categoryName");
    // Valid numbers start at 1; 0, negative and too large ones give an empty name.
    if (category < 1 || category > m_categories.size())
        return QString();
    return m_categories.at(category - 1).name;
}

QStringList UnitManager::categorySymbols(int category) const
{
    CALL_STACK_SCOPE("UnitManager::categorySymbols");
    if (category < 1 || category > m_categories.size())
        return QStringList();
    return m_categories.at(category - 1).symbols;
}

// Expects a bare base unit as plainSymbolOf returns it: "m" can match, while "km" is not a key and
// gives 0.
int UnitManager::categoryOfSiBase(const QString &siBase) const
{
    CALL_STACK_SCOPE("UnitManager::categoryOfSiBase");
    return m_siToCategory.value(siBase.trimmed(), 0);
}

QString UnitManager::categorySiBase(int category) const
{
    CALL_STACK_SCOPE("UnitManager::categorySiBase");
    // The map runs from base unit to number, so the reverse question needs a walk. The mapping
    // step inserts one key per category, so the first match is the only one.
    for (auto it = m_siToCategory.constBegin(); it != m_siToCategory.constEnd(); ++it) {
        if (it.value() == category)
            return it.key();
    }
    return QString();
}

// Turns true as soon as the database is loaded, which is before the categories are read.
bool UnitManager::isInitialised() const
{
    CALL_STACK_SCOPE("UnitManager::isInitialised");
    return !m_system.isNull();
}

// Invalidates the references that getUnit and getConverter returned. The system itself is freed
// here only if no unit or converter elsewhere still holds it, and until the next init getUnit
// answers with units that have no handle.
void UnitManager::reset()
{
    CALL_STACK_SCOPE("UnitManager::reset");
    m_converterCache.clear();
    m_unitCache.clear();
    m_preInitCache.clear();
    m_categories.clear();
    m_siToCategory.clear();
    m_system.reset();
}
