/*
 * Gathers the Lua command entries of kinds 0 to 3 into one menu, with a separator before kinds 1
 * to 3.
 */
#include "commandsSyntaxMenu.h"

#include "callStack.h"

QMenu *CommandsSyntaxMenu::buildMenu()
{
    CALL_STACK_SCOPE("CommandsSyntaxMenu::buildMenu");
    QStringList labels;
    QList<QVariant> payloads;
    for (int kind = 0; kind < 4; ++kind)
        luaCommandSyntaxEntries(kind, kind > 0, labels, payloads);
    return createMenu(tr("Comandos"), labels, payloads);
}
