#include "lithologyManager.h"

#include "bmEngine.h"
#include "callStack.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"

#include <memory>

bool LithologyManager::mixLithologies(const QList<int> &ids, const QList<double> &weights, bool layered,
                                      QMap<QString, double> &result, QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::mixLithologies");
    // The basin-modelling scripts are the engine's, among the data-model library's scripts.
    BmEngine::scriptFolder();
    // Base, table, string, math and the program's additions.
    auto env = std::make_unique<LuaEnv>(307);
    QString own;
    // Read-only rights: the scripts compute numbers, they have nothing to change. The scripts
    // come from the data-model library's places (the embedded ":/pdmLua/" unless the
    // installation names its own library folder), never from the working folder.
    if (!PdmLuaSetupEnvironment(env.get(), m_project, m_dataManager, PDML_READ_ONLY,
                                QStringLiteral("zornaEnvBasinModeling.lua"), PDML_NO_UNDO, &own)) {
        error += own;
        return false;
    }
    // The order the scripts receive the properties in.
    static const int kMixed[] = {1, 0, 2, 3, 4, 5, 7, 8, 9};
    const QList<LithologyPropertyName> &names = lithologyPropertyNames();
    LuaRef table = LuaRef::createTable(env.get());
    for (int id : ids) {
        // An id the catalogue lacks gets no entry: the scripts refuse it.
        if (!lithologyMap().contains(id))
            continue;
        const ::Lithology &l = lithologyMap()[id];
        LuaRef values = LuaRef::createTable(env.get());
        for (int property : kMixed) {
            const double v = l.physicalPropertyValue(property);
            if (v == kLithologyNoValue)
                continue;
            for (const LithologyPropertyName &name : names) {
                if (name.id == property)
                    values.setField(name.key, v);
            }
        }
        table.set(QVariant(id), QVariant::fromValue(values));
    }
    if (!env->callFunction1(QStringLiteral("bmMixingInitEnvironment"), QVariant::fromValue(table), 0, &own)) {
        error += own;
        return false;
    }
    LuaRef idList = LuaRef::createTable(env.get());
    LuaRef weightList = LuaRef::createTable(env.get());
    for (int i = 0; i < ids.size(); ++i)
        idList.setIndex(i + 1, ids.at(i));
    for (int i = 0; i < weights.size(); ++i)
        weightList.setIndex(i + 1, weights.at(i));
    if (!env->callGlobalFunction(QStringLiteral("bmMixingMixLithologies"), QVariant::fromValue(idList),
                                 QVariant::fromValue(weightList), QVariant(layered), 1, &own)) {
        error += own;
        return false;
    }
    const LuaRef mixed(env.get(), -1);
    QMap<QString, double> out;
    mixed.forEachPair([&out](const QVariant &key, const QVariant &value) {
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (key.canConvert<QString>() && ok)
            out.insert(key.toString(), v);
        return true;
    });
    for (auto it = out.cbegin(); it != out.cend(); ++it)
        result.insert(it.key(), it.value());
    return true;
}
