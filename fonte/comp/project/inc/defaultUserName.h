#ifndef DEFAULTUSERNAME_H
#define DEFAULTUSERNAME_H

#include "projectExport.h"

#include <QString>

// The author of project origins and changes: the setting "defUserName", else the system's user.
PROJECT_EXPORT QString defaultUserName();

#endif
