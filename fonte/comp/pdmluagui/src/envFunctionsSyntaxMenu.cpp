/*
 * Builds a menu of the data functions from the help table that a temporary Lua environment leaves
 * on its stack. Each usable topic becomes a submenu, whose labels and inserted texts come from the
 * signatures in the topic's "methods" list. The environment is gone once the menu is built, so the
 * entries hold only QString copies.
 */
#include "envFunctionsSyntaxMenu.h"

#include "callStack.h"
#include "luaEnv.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"

#include <QMenu>
#include <QWidget>

#include <memory>

QMenu *EnvFunctionsSyntaxMenu::buildMenu(const PdmSharedProject &project, PdmDataManager *dataManager,
                                         const QString &envScript)
{
    CALL_STACK_SCOPE("EnvFunctionsSyntaxMenu::buildMenu");
    QStringList labels{QStringLiteral("help()"), QStringLiteral("---")};
    QList<QVariant> payloads{QVariant(QStringLiteral("help()")), QVariant(QString())};
    // Base, table, string, math and the translation functions: enough to read the help tables.
    auto env = std::make_unique<LuaEnv>();
    if (!env->newState(0x133))
        return nullptr;
    // The setup must push at least one value above this mark; the first one, at top + 1, is taken
    // as the help table.
    const int top = env->top();
    QString error;
    if (!PdmLuaSetupEnvironment(env.get(), project, dataManager, PDML_WRITE_ALL, envScript, PDML_NO_UNDO, &error) ||
        env->top() <= top)
        return nullptr;
    lua_State *L = env->state();
    const int help = top + 1;
    if (!lua_istable(L, help))
        return nullptr;
    const int topics = int(lua_objlen(L, help));
    for (int i = 1; i <= topics; ++i) {
        lua_rawgeti(L, help, i);
        lua_getfield(L, -1, "methods");
        // The topic is at -2 and its "methods" at -1; a topic without a usable list is skipped
        // with both popped, which keeps the stack level for the next one.
        if (!lua_istable(L, -2) || !lua_istable(L, -1)) {
            lua_pop(L, 2);
            continue;
        }
        QStringList subLabels;
        QList<QVariant> subPayloads;
        const int entries = int(lua_objlen(L, -1));
        for (int j = 1; j <= entries; ++j) {
            lua_rawgeti(L, -1, j);
            if (lua_istable(L, -1)) {
                lua_rawgeti(L, -1, 1);
                const QString signature = QString::fromUtf8(lua_tostring(L, -1));
                lua_pop(L, 1);
                subLabels << helpLabel(signature);
                subPayloads << QVariant(helpTemplate(signature));
            }
            lua_pop(L, 1);
        }
        // "methods" is still on top, so the topic is at -2; the pop below removes name, methods
        // and topic together.
        lua_getfield(L, -2, "name");
        const QString name = QString::fromUtf8(lua_tostring(L, -1));
        lua_pop(L, 3);
        // Without an editor the submenu does not insert text itself; the top menu does it, so a
        // click inserts once.
        auto *sub = new LuaSyntaxMenu(nullptr, this);
        QWidget *menu = sub->createMenu(name, subLabels, subPayloads);
        labels << QStringLiteral("_SUBMENU_");
        payloads << QVariant::fromValue(menu);
    }
    return createMenu(tr("Funções"), labels, payloads);
}

// Drops the part up to the first colon: "well:rename(name)" is shown as "rename(name)".
QString EnvFunctionsSyntaxMenu::helpLabel(const QString &signature)
{
    CALL_STACK_SCOPE("EnvFunctionsSyntaxMenu::helpLabel");
    const int colon = int(signature.indexOf(QLatin1Char(':')));
    return colon < 0 ? signature : signature.mid(colon + 1);
}

// Turns a signature into text with placeholders: "well:rename(name, force)" gives
// "_well_:rename(_name_, _force_)". The receiver "project" stays as it is, and an empty "()" is
// returned unchanged.
QString EnvFunctionsSyntaxMenu::helpTemplate(const QString &signature)
{
    CALL_STACK_SCOPE("EnvFunctionsSyntaxMenu::helpTemplate");
    QString text = signature;
    const int colon = int(text.indexOf(QLatin1Char(':')));
    if (colon > 0 && text.left(colon) != QLatin1String("project"))
        text = QLatin1Char('_') + text.left(colon) + QLatin1Char('_') + text.mid(colon);
    // Looked up after the receiver was marked, since the added underscores move the parentheses.
    const int open = int(text.indexOf(QLatin1Char('(')));
    const int close = int(text.indexOf(QLatin1Char(')')));
    if (open < 0 || close < 0 || close <= open + 1)
        return text;
    QStringList parameters = text.mid(open + 1, close - open - 1).trimmed().split(QLatin1Char(','));
    for (QString &parameter : parameters)
        parameter = QLatin1Char('_') + parameter.trimmed() + QLatin1Char('_');
    return text.left(open + 1) + parameters.join(QStringLiteral(", ")) + QLatin1Char(')');
}
