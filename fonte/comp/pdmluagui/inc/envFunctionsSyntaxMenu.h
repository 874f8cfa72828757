#ifndef ENVFUNCTIONSSYNTAXMENU_H
#define ENVFUNCTIONSSYNTAXMENU_H

#include "luaSyntaxMenu.h"

#include "pdm.h"

class PdmDataManager;

// The data-access functions: "help()" and one submenu per help topic of the data-model API,
// read from the help tables of an environment prepared for the project.
class PDMLUAGUI_EXPORT EnvFunctionsSyntaxMenu : public LuaSyntaxMenu
{
    Q_OBJECT

public:
    using LuaSyntaxMenu::LuaSyntaxMenu;
    // Null when the environment cannot be prepared.
    virtual QMenu *buildMenu(const PdmSharedProject &project, PdmDataManager *dataManager, const QString &envScript);

    // The signature after its first ":" (c:at(pos) gives at(pos)).
    static QString helpLabel(const QString &signature);
    // The text inserted for a signature: the object and the parameters become placeholders
    // (c:replace(pos, val) gives _c_:replace(_pos_, _val_)); "project" keeps its name.
    static QString helpTemplate(const QString &signature);
};

#endif
