#include "projectModelUpdate.h"

#include "callStack.h"
#include "pdmDataManager.h"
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
    QStringList list = semantic->mnemOptions();
    if (list.removeAll(mnemonic) > 0)
        semantic->setMnemOptions(list);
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
    t[QStringLiteral("model_1.26_to_1.27.lua")] = {{QStringLiteral("addMnemonicInSemantic"), &projectModelUpdateAddMnemonic}};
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
