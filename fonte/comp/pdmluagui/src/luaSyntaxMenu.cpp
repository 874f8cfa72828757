#include "luaSyntaxMenu.h"

#include "callStack.h"
#include "luaEnv.h"
#include "pdmLuaLib.h"
#include "pdmLuaObject.h"

#include <QAction>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

LuaSyntaxMenu::LuaSyntaxMenu(QTextEdit *editor, QWidget *parent) : QMenu(parent), m_editor(editor)
{
    CALL_STACK_SCOPE("LuaSyntaxMenu::LuaSyntaxMenu");
}

LuaSyntaxMenu::~LuaSyntaxMenu()
{
    CALL_STACK_SCOPE("LuaSyntaxMenu::~LuaSyntaxMenu");
}

void LuaSyntaxMenu::createMenu(const Entries &entries)
{
    CALL_STACK_SCOPE("LuaSyntaxMenu::createMenu");
    QMenu *current = this;
    for (const auto &entry : entries) {
        if (entry.first == QLatin1String("---")) {
            current->addSeparator();
        } else if (entry.first == QLatin1String("_SUBMENU_")) {
            current = addMenu(entry.second);
        } else if (entry.first.isEmpty()) {
            current = this;
        } else {
            QAction *action = current->addAction(entry.first);
            action->setProperty("added_text", entry.second);
            connect(action, &QAction::triggered, this, [this, action]() { addTextToField(action); });
        }
    }
}

void LuaSyntaxMenu::setupButton(QToolButton *button)
{
    CALL_STACK_SCOPE("LuaSyntaxMenu::setupButton");
    button->setMenu(this);
    button->setPopupMode(QToolButton::InstantPopup);
}

void LuaSyntaxMenu::addTextToField(QAction *action)
{
    CALL_STACK_SCOPE("LuaSyntaxMenu::addTextToField");
    m_editor->textCursor().insertText(action->property("added_text").toString());
    m_editor->setFocus();
}

LuaSyntaxMenu::Entries luaCommandSyntaxEntries()
{
    CALL_STACK_SCOPE("luaCommandSyntaxEntries");
    return {{QStringLiteral("if ... then ... end"), QStringLiteral("if <condição> then\n  \nend\n")},
            {QStringLiteral("if ... then ... else ... end"), QStringLiteral("if <condição> then\n  \nelse\n  \nend\n")},
            {QStringLiteral("---"), QString()},
            {QStringLiteral("for i = a, b do ... end"), QStringLiteral("for i = <início>, <fim> do\n  \nend\n")},
            {QStringLiteral("for k, v in pairs(t) do ... end"), QStringLiteral("for k, v in pairs(<tabela>) do\n  \nend\n")},
            {QStringLiteral("while ... do ... end"), QStringLiteral("while <condição> do\n  \nend\n")},
            {QStringLiteral("repeat ... until ..."), QStringLiteral("repeat\n  \nuntil <condição>\n")},
            {QStringLiteral("---"), QString()},
            {QStringLiteral("function f(...) ... end"), QStringLiteral("function <nome>(<argumentos>)\n  \nend\n")},
            {QStringLiteral("local x = ..."), QStringLiteral("local <nome> = <valor>\n")}};
}

LuaSyntaxMenu::Entries luaFunctionSyntaxEntries()
{
    CALL_STACK_SCOPE("luaFunctionSyntaxEntries");
    LuaSyntaxMenu::Entries entries;
    const QList<QPair<QString, QStringList>> libraries = {
        {QStringLiteral("string"), {"format", "sub", "find", "gsub", "match", "gmatch", "len", "lower", "upper", "rep"}},
        {QStringLiteral("math"), {"abs", "floor", "ceil", "sqrt", "exp", "log", "log10", "min", "max", "sin", "cos"}},
        {QStringLiteral("table"), {"insert", "remove", "concat", "sort"}},
        {QStringLiteral("os"), {"time", "date", "clock"}}};
    for (const auto &library : libraries) {
        entries.append({QStringLiteral("_SUBMENU_"), library.first});
        for (const QString &f : library.second)
            entries.append({library.first + QLatin1Char('.') + f + QStringLiteral("()"),
                            library.first + QLatin1Char('.') + f + QStringLiteral("(<argumentos>)")});
        entries.append({QString(), QString()});
    }
    for (const char *f : {"print", "tostring", "tonumber", "type", "pairs", "ipairs", "pcall", "error"})
        entries.append({QString::fromLatin1(f) + QStringLiteral("()"), QString::fromLatin1(f) + QStringLiteral("(<argumentos>)")});
    return entries;
}

LuaSyntaxMenu::Entries luaEnvFunctionSyntaxEntries(const PdmSharedProject &project, PdmDataManager *dm,
                                                   const QString &envScript)
{
    CALL_STACK_SCOPE("luaEnvFunctionSyntaxEntries");
    LuaSyntaxMenu::Entries entries;
    LuaEnv env(0x133);
    const int top = env.top();
    QString error;
    if (!PdmLuaSetupEnvironment(&env, project, dm, PDML_WRITE_ALL, envScript, PDML_NO_UNDO, &error) ||
        env.top() <= top)
        return entries;
    lua_State *L = env.state();
    const int help = top + 1;
    if (!lua_istable(L, help))
        return entries;
    for (int i = 1;; ++i) {
        lua_rawgeti(L, help, i);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            break;
        }
        lua_getfield(L, -1, "name");
        entries.append({QStringLiteral("_SUBMENU_"), QString::fromUtf8(lua_tostring(L, -1))});
        lua_pop(L, 1);
        lua_getfield(L, -1, "methods");
        for (int j = 1; lua_istable(L, -1); ++j) {
            lua_rawgeti(L, -1, j);
            if (!lua_istable(L, -1)) {
                lua_pop(L, 1);
                break;
            }
            lua_rawgeti(L, -1, 1);
            const QString call = QString::fromUtf8(lua_tostring(L, -1));
            lua_pop(L, 2);
            entries.append({call, call});
        }
        lua_pop(L, 2);
        entries.append({QString(), QString()});
    }
    return entries;
}
