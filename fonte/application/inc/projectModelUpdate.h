#ifndef PROJECTMODELUPDATE_H
#define PROJECTMODELUPDATE_H

#include "zornaappExport.h"

#include <QMap>
#include <QString>
#include <QStringList>

struct lua_State;
typedef int (*lua_CFunction)(lua_State *L);

// The native functions that only one model update script gets, by the script's file name;
// null for a script that gets none.
ZORNAAPP_EXPORT const QMap<QString, lua_CFunction> *ProjectDAOModelVersionUpdateGetPrivateScriptFunctions(const QString &fileName);

// Where the update tables and scripts are looked for, in order.
ZORNAAPP_EXPORT QStringList projectUpdateScriptFolders();

#endif
