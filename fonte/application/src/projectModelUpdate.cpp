#include "projectModelUpdate.h"

#include "callStack.h"
#include "luaNumbers.h"
#include "luaProxy.h"
#include "pdmDataManager.h"
#include "pdmLuaProject.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QCoreApplication>

#include <lua.hpp>

namespace {

QString projectModelUpdateTr(const char *text)
{
    return QCoreApplication::translate("ProjectDAO", text);
}

// Raises the Lua error after the Qt text is gone from the C++ stack.
int projectModelUpdateError(lua_State *L, const QString &message)
{
    lua_pushstring(L, message.toUtf8().constData());
    return lua_error(L);
}

QString projectModelUpdateString(lua_State *L, int index)
{
    size_t length = 0;
    const char *text = lua_isstring(L, index) ? lua_tolstring(L, index, &length) : nullptr;
    return text ? QString::fromUtf8(text, int(length)) : QString();
}

PdmDataManager *projectModelUpdateDm(lua_State *L, int index)
{
    return lua_islightuserdata(L, index) ? static_cast<PdmDataManager *>(lua_touserdata(L, index)) : nullptr;
}

int projectModelUpdateAlterSemanticTag(lua_State *L)
{
    CALL_STACK_SCOPE("alterSemanticTag");
    PdmDataManager *dm = projectModelUpdateDm(L, 1);
    if (!dm || !dm->semanticManager())
        return projectModelUpdateError(L, projectModelUpdateTr("alterSemanticTag() chamada com dataManager inválido"));
    const PdmSharedSemantic semantic = dm->semanticManager()->semanticByTag(projectModelUpdateString(L, 2));
    if (!semantic)
        return projectModelUpdateError(L, projectModelUpdateTr("alterSemanticTag() chamada com tag inválida"));
    semantic->setTag(projectModelUpdateString(L, 3));
    return 0;
}

// The checks shared by adding and removing a mnemonic; null after pushing the error text.
PdmSharedSemantic projectModelUpdateMnemonicTarget(lua_State *L, const char *name, QString *mnemonic,
                                                   QString *message)
{
    const QString tag = projectModelUpdateString(L, 2);
    *mnemonic = projectModelUpdateString(L, 3);
    const QString function = QString::fromLatin1(name);
    PdmDataManager *dm = projectModelUpdateDm(L, 1);
    if (tag.isEmpty())
        *message = projectModelUpdateTr("%1() chamada com tag inválido").arg(function);
    else if (mnemonic->isEmpty())
        *message = projectModelUpdateTr("%1() chamada com mnemonico inválido").arg(function);
    else if (!dm || !dm->semanticManager())
        *message = projectModelUpdateTr("%1() chamada com dataManager inválido").arg(function);
    else {
        const PdmSharedSemantic semantic = dm->semanticManager()->semanticByTag(tag);
        if (!semantic)
            *message = projectModelUpdateTr("%1() chamada com tag inválida").arg(function);
        return semantic;
    }
    return PdmSharedSemantic();
}

int projectModelUpdateAddMnemonic(lua_State *L)
{
    CALL_STACK_SCOPE("addMnemonicInSemantic");
    QString mnemonic, message;
    const PdmSharedSemantic semantic =
        projectModelUpdateMnemonicTarget(L, "addMnemonicInSemantic", &mnemonic, &message);
    if (!semantic)
        return projectModelUpdateError(L, message);
    QStringList list = semantic->mnemOptions();
    list.append(mnemonic);
    semantic->setMnemOptions(list);
    return 0;
}

int projectModelUpdateRemoveMnemonic(lua_State *L)
{
    CALL_STACK_SCOPE("removeMnemonicInSemantic");
    QString mnemonic, message;
    const PdmSharedSemantic semantic =
        projectModelUpdateMnemonicTarget(L, "removeMnemonicInSemantic", &mnemonic, &message);
    if (!semantic)
        return projectModelUpdateError(L, message);
    // The list holds mnemonics in their stored form.
    QStringList list = semantic->mnemOptions();
    if (list.removeAll(PdmSemantic::normalizeMnemonic(mnemonic)) > 0)
        semantic->setMnemOptions(list);
    return 0;
}

QString projectModelUpdateField(lua_State *L, int table, const char *name)
{
    lua_getfield(L, table, name);
    const QString value = projectModelUpdateString(L, -1);
    lua_pop(L, 1);
    return value;
}

// One record of the catalogue: tag, title, description, valueType, mnem (a text or a list of
// texts), father and associationType.
int projectModelUpdateInsertSemantic(lua_State *L)
{
    CALL_STACK_SCOPE("insertNewSemantic");
    if (!dynamic_cast<PdmLuaProject *>(luaToProxyObject(L, 1)))
        return projectModelUpdateError(L, projectModelUpdateTr("insertNewSemantics() chamada com projeto inválido"));
    if (!lua_istable(L, 2))
        return projectModelUpdateError(
            L, projectModelUpdateTr("insertNewSemantics() deve receber uma tabela como segundo parametro"));
    PdmDataManager *dm = projectModelUpdateDm(L, 3);
    if (!dm || !dm->semanticManager())
        return projectModelUpdateError(L, projectModelUpdateTr("insertNewSemantics() chamada com dataManager inválido"));
    // Tags are kept trimmed and lower-cased, as the catalogue looks them up.
    const QString tag = projectModelUpdateField(L, 2, "tag").trimmed().toLower();
    QString title = projectModelUpdateField(L, 2, "title");
    if (title.isEmpty())
        title = projectModelUpdateField(L, 2, "tag");
    const QString type = projectModelUpdateField(L, 2, "valueType").toLower();
    const int dataType = type == QLatin1String("text") ? PdmSemantic::Text
                         : type == QLatin1String("date") ? PdmSemantic::Date
                                                          : PdmSemantic::Number;
    lua_getfield(L, 2, "associationType");
    const int association = PdmSemantic::normalizeAssociationType(luaNumberToInt(lua_tonumber(L, -1)));
    lua_pop(L, 1);
    QStringList mnemonics;
    lua_getfield(L, 2, "mnem");
    if (lua_istable(L, -1)) {
        for (int i = 1;; ++i) {
            lua_rawgeti(L, -1, i);
            if (lua_isnil(L, -1)) {
                lua_pop(L, 1);
                break;
            }
            mnemonics << projectModelUpdateString(L, -1);
            lua_pop(L, 1);
        }
    } else if (lua_isstring(L, -1)) {
        mnemonics << projectModelUpdateString(L, -1);
    }
    lua_pop(L, 1);
    const QString fatherTag = projectModelUpdateField(L, 2, "father");
    const QString description = projectModelUpdateField(L, 2, "description");
    if (tag.isEmpty())
        return projectModelUpdateError(
            L, projectModelUpdateTr("insertNewSemantics() deve receber uma tabela como segundo parametro"));
    // A catalogue that has the semantic already keeps its own.
    if (dm->semanticManager()->semanticByTag(tag))
        return 0;
    PdmSemantic *created = new PdmSemantic(title, dataType, tag, false, false, association, PdmId());
    created->setDescription(description);
    created->setMnemOptions(mnemonics);
    const PdmSharedSemantic semantic = dm->addSemantic(created);
    if (!semantic)
        return projectModelUpdateError(L, projectModelUpdateTr("insertNewSemantics() chamada com tag inválida"));
    if (!fatherTag.isEmpty()) {
        const PdmSharedSemantic father = dm->semanticManager()->semanticByTag(fatherTag);
        if (father)
            semantic->setFather(father, semantic);
    }
    dm->semanticManager()->connectToSemantic(semantic);
    return 0;
}

// Sections are not converted yet: a project that has some stops the update unchanged.
int projectModelUpdateVertexesProjection(lua_State *L)
{
    CALL_STACK_SCOPE("updateVertexesProjection");
    auto *luaProject = dynamic_cast<PdmLuaProject *>(luaToProxyObject(L, 1));
    const PdmSharedProject project = luaProject ? pdmCast<PdmProject>(luaProject->object()) : PdmSharedProject();
    if (!project)
        return projectModelUpdateError(L, projectModelUpdateTr("updateVertexesProjection() chamada com projeto inválido"));
    if (!project->sections().isEmpty())
        return projectModelUpdateError(
            L, projectModelUpdateTr("A conversão das seções (modelo 1.13) ainda não está disponível nesta versão."));
    return 0;
}

QMap<QString, QMap<QString, lua_CFunction>> &projectModelUpdateTable()
{
    static QMap<QString, QMap<QString, lua_CFunction>> table;
    return table;
}

void projectModelUpdateFill()
{
    QMap<QString, QMap<QString, lua_CFunction>> &t = projectModelUpdateTable();
    t[QStringLiteral("model_1.16_to_1.17.lua")] = {{QStringLiteral("alterSemanticTag"), &projectModelUpdateAlterSemanticTag},
                                                   {QStringLiteral("addMnemonicInSemantic"), &projectModelUpdateAddMnemonic}};
    t[QStringLiteral("model_1.19_to_1.20.lua")] = {{QStringLiteral("removeMnemonicInSemantic"), &projectModelUpdateRemoveMnemonic},
                                                   {QStringLiteral("addMnemonicInSemantic"), &projectModelUpdateAddMnemonic}};
    t[QStringLiteral("model_1.13_to_1.14.lua")] = {{QStringLiteral("updateVertexesProjection"), &projectModelUpdateVertexesProjection}};
    const QPair<QString, lua_CFunction> insert(QStringLiteral("insertNewSemantic"), &projectModelUpdateInsertSemantic);
    t[QStringLiteral("model_1.14_to_1.15.lua")] = {{insert.first, insert.second}};
    t[QStringLiteral("model_1.17_to_1.18.lua")] = {{insert.first, insert.second}};
    t[QStringLiteral("model_1.20_to_1.21.lua")] = {{insert.first, insert.second}};
    t[QStringLiteral("model_1.26_to_1.27.lua")] = {{insert.first, insert.second},
                                                   {QStringLiteral("addMnemonicInSemantic"), &projectModelUpdateAddMnemonic}};
    t[QStringLiteral("model_1.27_to_1.28.lua")] = {{insert.first, insert.second}};
}

}

const QMap<QString, lua_CFunction> *ProjectDAOModelVersionUpdateGetPrivateScriptFunctions(const QString &fileName)
{
    CALL_STACK_SCOPE("ProjectDAOModelVersionUpdateGetPrivateScriptFunctions");
    if (projectModelUpdateTable().isEmpty())
        projectModelUpdateFill();
    auto it = projectModelUpdateTable().constFind(fileName);
    return it == projectModelUpdateTable().constEnd() ? nullptr : &it.value();
}

QStringList projectUpdateScriptFolders()
{
    CALL_STACK_SCOPE("projectUpdateScriptFolders");
    return {QStringLiteral(":/pdmLua/"), QStringLiteral(":/scripts/")};
}
