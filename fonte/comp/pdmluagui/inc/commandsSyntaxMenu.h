#ifndef COMMANDSSYNTAXMENU_H
#define COMMANDSSYNTAXMENU_H

#include "luaSyntaxMenu.h"

// "Comandos": the Lua statements, by kind with a separator between kinds.
class PDMLUAGUI_EXPORT CommandsSyntaxMenu : public LuaSyntaxMenu
{
    Q_OBJECT

public:
    using LuaSyntaxMenu::LuaSyntaxMenu;
    virtual QMenu *buildMenu();
};

#endif
