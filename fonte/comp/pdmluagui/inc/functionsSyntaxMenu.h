#ifndef FUNCTIONSSYNTAXMENU_H
#define FUNCTIONSSYNTAXMENU_H

#include "luaSyntaxMenu.h"

// "Funções": the base functions of Lua, then one submenu per library.
class PDMLUAGUI_EXPORT FunctionsSyntaxMenu : public LuaSyntaxMenu
{
    Q_OBJECT

public:
    using LuaSyntaxMenu::LuaSyntaxMenu;
    virtual QMenu *buildMenu();
};

#endif
