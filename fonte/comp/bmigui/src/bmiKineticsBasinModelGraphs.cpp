/*
 * Turns a list of kinetic components and their activation energy rows into a Lua table, runs the
 * bmKineticTestModel function on it and hands back one conversion curve per valid component
 * together with the temperatures. checkComponent decides which components count; buildModelData
 * and runScriptLua both rely on it, so the number of tables sent to Lua agrees with the number of
 * curves expected back. Problems are gathered in errorText, which can hold messages even when the
 * run succeeds. The Lua state is kept between calls.
 */
#include "bmiKineticsBasinModelGraphs.h"

#include "bmEngine.h"
#include "luaRef.h"
#include "luaSandbox.h"
#include "pdmDataManager.h"

#include <QCoreApplication>

namespace {

// Marks a value that was not filled in. It is compared with ==, so it must reach this code exactly
// as stored, without a unit conversion or rounding in between.
constexpr double kNa = -99999.0;

QString gTr(const char *text)
{
    return QCoreApplication::translate("BmiKineticsBasinModelGraphs", text);
}

void appendLine(QString &errorText, const QString &message)
{
    if (!errorText.isEmpty())
        errorText += QLatin1Char('\n');
    errorText += message;
}

// An entry that is nil or no number reads as 0, and the stack is left as it was.
double numberField(lua_State *L, int table, int index)
{
    lua_rawgeti(L, table, index);
    const double value = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : 0.0;
    lua_pop(L, 1);
    return value;
}

// Entries 1..count of the array in field name of the table at index; false when it is no table.
bool readArray(lua_State *L, int table, const char *name, int count, QList<double> &out)
{
    lua_getfield(L, table, name);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    const int array = lua_gettop(L);
    const int size = int(lua_objlen(L, array));
    // A shorter Lua array gives a shorter list and still returns true: count 101 against 80
    // entries yields 80 values.
    for (int i = 1; i <= qMin(count, size); ++i)
        out << numberField(L, array, i);
    lua_pop(L, 1);
    return true;
}

} // namespace

BmiKineticsBasinModelGraphs::BmiKineticsBasinModelGraphs(const PdmSharedProject &project, PdmDataManager *dataManager,
                                                         QObject *parent)
    : QObject(parent), m_project(project), m_dataManager(dataManager)
{
}

BmiKineticsBasinModelGraphs::~BmiKineticsBasinModelGraphs() = default;

// The tests run from the component to its rows and stop at the first failure, so a component
// reports one problem at a time. With freqPerComponent the component's own factor is needed and
// the rows' factors are ignored; without it each row needs one. Rows at 60 and 39.95 add up to
// 99.95 and pass; 60 and 39.8 give 99.8 and fail.
bool BmiKineticsBasinModelGraphs::checkComponent(bool freqPerComponent, const BmiKineticsCompInfo &component,
                                                 const BmiKineticsDataTable &rows, QString &errorText)
{
    const QString quoted = QStringLiteral("\"%1\"").arg(component.name);
    QString message;
    if (component.proportion == kNa) {
        message = gTr("\n- A proporção do componente ") + quoted + gTr(" não é válida.");
    } else if (freqPerComponent && component.freqFact == kNa) {
        message = gTr("\n- O fator de frequência do componente ") + quoted + gTr(" não é válido.");
    } else {
        bool allFactors = true;
        double sum = 0;
        for (const BmiKineticsDataValue &row : rows) {
            allFactors = allFactors && row.freqFact != kNa;
            if (row.proportion != kNa)
                sum += row.proportion;
        }
        if (!freqPerComponent && !allFactors)
            message = gTr("\n- O componente ") + quoted +
                      gTr(" não aprensenta todos os valores de fator de frequência na tabela de energia de ativação.");
        else if (rows.isEmpty() || sum < 99.9 || sum > 100.1)
            message = gTr("\n- A soma das proporções do componente ") + quoted + gTr(" não é igual a 100%.");
    }
    if (message.isEmpty())
        return true;
    if (!errorText.isEmpty())
        errorText += QLatin1Char('\n');
    errorText += message;
    return false;
}

// Expects the table to fill on top of the Lua stack and leaves it there. Invalid components are
// skipped with a message, and the result depends on the others alone: valid ones of 60 and 40
// beside an invalid third return true, with the third's message in errorText.
bool BmiKineticsBasinModelGraphs::buildModelData(lua_State *L, bool freqPerComponent, double hydrogenIndex,
                                                 const QList<BmiKineticsCompInfo> &components,
                                                 const BmiKineticsDataTables &tables, QString &errorText)
{
    const int model = lua_gettop(L);
    QList<QPair<QString, double>> valid;
    for (const BmiKineticsCompInfo &component : components) {
        const BmiKineticsDataTable rows = tables.value(component.name);
        if (!checkComponent(freqPerComponent, component, rows, errorText))
            continue;
        // Appending first makes valid.size() the 1-based number of this component, used below for
        // its comp_ key; skipped components leave no gap in the numbering.
        valid.append({component.name, component.proportion});
        lua_newtable(L);
        lua_pushnumber(L, hydrogenIndex);
        lua_setfield(L, -2, "HI");
        int i = 0;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            lua_newtable(L);
            // Each row becomes {fraction, frequency factor, energy}: 30 percent is sent as 0.3,
            // and an unfilled proportion as 0.
            lua_pushnumber(L, it->proportion == kNa ? 0.0 : it->proportion / 100.0);
            lua_rawseti(L, -2, 1);
            lua_pushnumber(L, freqPerComponent ? component.freqFact : it->freqFact);
            lua_rawseti(L, -2, 2);
            lua_pushnumber(L, it.key());
            lua_rawseti(L, -2, 3);
            lua_rawseti(L, -2, ++i);
        }
        lua_setfield(L, model, QStringLiteral("comp_%1").arg(valid.size()).toUtf8().constData());
    }
    double sum = 0;
    for (const auto &v : std::as_const(valid))
        sum += v.second;
    if (!valid.isEmpty() && sum >= 99.9 && sum <= 100.1) {
        // A lone component is described by comp_1 alone. With two or more, the kinetics table
        // lists the name, weight and comp_ key of each, where i + 1 matches the number given in
        // the loop above.
        if (valid.size() > 1) {
            lua_newtable(L);
            lua_pushnumber(L, hydrogenIndex);
            lua_setfield(L, -2, "HI");
            for (int i = 0; i < valid.size(); ++i) {
                lua_newtable(L);
                lua_pushstring(L, valid.at(i).first.toUtf8().constData());
                lua_setfield(L, -2, "name");
                lua_pushnumber(L, valid.at(i).second / 100.0);
                lua_setfield(L, -2, "weight");
                lua_pushstring(L, QStringLiteral("comp_%1").arg(i + 1).toUtf8().constData());
                lua_setfield(L, -2, "model");
                lua_rawseti(L, -2, i + 1);
            }
            lua_setfield(L, model, "kinetics");
        }
        return true;
    }
    errorText += gTr("\n- A soma das proporções dos componentes válidos não é igual a 100%.");
    if (valid.isEmpty()) {
        errorText += gTr("\n- Não há componentes válidos.");
    } else {
        QStringList names;
        for (const auto &v : std::as_const(valid))
            names << v.first;
        errorText += gTr("\n- Componente(s) válido(s): ") + names.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    return false;
}

bool BmiKineticsBasinModelGraphs::runScriptLua(bool freqPerComponent, double tempInit, double tempFinal,
                                               double heatRate, double hydrogenIndex, int intervals,
                                               const QList<BmiKineticsCompInfo> &components,
                                               const BmiKineticsDataTables &tables, QMap<QString, Curve> &results,
                                               QList<double> &temperatures, QString &errorText)
{
    // A computation only: an engine state without the project or any file access, prepared
    // once and kept, since the model keeps nothing between calls.
    if (!m_env) {
        auto env = std::make_unique<SandboxedLuaEnv>();
        QString setupError;
        if (!BmEngine::openEngine(env.get(), &setupError)) {
            appendLine(errorText, setupError);
            return false;
        }
        // The member is set only after openEngine succeeds, so a failed setup is tried again on
        // the next call.
        m_env = std::move(env);
    }
    SandboxedLuaEnv &env = *m_env;
    lua_State *L = env.state();
    // Whatever a call leaves on the stack goes when the next one starts.
    struct TopGuard
    {
        lua_State *L;
        ~TopGuard() { lua_settop(L, 0); }
    } guard{L};
    lua_settop(L, 0);
    lua_getglobal(L, "bmKineticTestModel");
    if (!lua_isfunction(L, -1)) {
        appendLine(errorText, QCoreApplication::translate("LuaEnv", "Função %1 não encontrada").arg("bmKineticTestModel"));
        return false;
    }
    lua_newtable(L);
    QList<QString> validNames;
    // The same check as in buildModelData, with its messages dropped so they are not reported
    // twice.
    for (const BmiKineticsCompInfo &c : components) {
        QString ignored;
        if (checkComponent(freqPerComponent, c, tables.value(c.name), ignored))
            validNames << c.name;
    }
    if (!buildModelData(L, freqPerComponent, hydrogenIndex, components, tables, errorText))
        return false;
    lua_pushnumber(L, tempInit);
    lua_pushnumber(L, tempFinal);
    lua_pushnumber(L, heatRate);
    lua_pushinteger(L, intervals);
    bool called = false;
    QString callError;
    {
        // Each call has the engine's whole budget and its own message when a limit stops it.
        BmEngine::NumericLocaleGuard locale;
        // The five arguments are the model table, the two temperatures, the heating rate and the
        // number of intervals, pushed in that order above the function; one result is asked for.
        called = luaProtectedCall(&env, 5, 1, &callError);
    }
    if (!called) {
        appendLine(errorText, callError);
        return false;
    }
    if (!lua_istable(L, -1)) {
        appendLine(errorText, gTr("Retorno inválido do script Lua bmKineticTestModel"));
        return false;
    }
    const int result = lua_gettop(L);
    // Both ends of the range count: 100 intervals give 101 points.
    const int count = intervals + 1;
    // buildModelData has refused an empty list, so the other branch has at least two components.
    // One component was sent without a kinetics table and its curve is read from the result's own
    // f and dfdt; several are read from the entries of comp.
    if (validNames.size() == 1) {
        QList<double> f, dfdt;
        readArray(L, result, "f", count, f);
        readArray(L, result, "dfdt", count, dfdt);
        Curve curve;
        for (int i = 0; i < f.size() && i < dfdt.size(); ++i)
            curve.append({f.at(i), dfdt.at(i)});
        results.insert(validNames.first(), curve);
    } else {
        lua_getfield(L, result, "comp");
        const int comp = lua_gettop(L);
        for (int i = 1; i <= validNames.size(); ++i) {
            Curve curve;
            QString name;
            if (lua_istable(L, comp)) {
                lua_rawgeti(L, comp, i);
                const int entry = lua_gettop(L);
                if (lua_istable(L, entry)) {
                    lua_getfield(L, entry, "name");
                    name = QString::fromUtf8(lua_tostring(L, -1));
                    lua_pop(L, 1);
                    QList<double> f, dfdt;
                    readArray(L, entry, "comp_f", count, f);
                    readArray(L, entry, "comp_dfdt", count, dfdt);
                    for (int k = 0; k < f.size() && k < dfdt.size(); ++k)
                        curve.append({f.at(k), dfdt.at(k)});
                }
                lua_settop(L, comp);
            }
            // Also catches a missing comp table or entry, since the curve then stays empty. Curves
            // already put in results stay there when a later one fails.
            if (curve.size() != count) {
                appendLine(errorText, gTr("Falha na leitura dos componentes."));
                return false;
            }
            results.insert(name, curve);
        }
        lua_settop(L, result);
    }
    QList<double> temps;
    readArray(L, result, "temp", count, temps);
    // Values are appended, so the caller has to pass an empty list or the size test below fails.
    temperatures << temps;
    if (temperatures.size() != count) {
        appendLine(errorText, gTr("Falha na leitura da temperatura."));
        return false;
    }
    return true;
}
