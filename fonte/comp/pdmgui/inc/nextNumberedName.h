#ifndef NEXTNUMBEREDNAME_H
#define NEXTNUMBEREDNAME_H

#include "pdmguiExport.h"

#include <QSet>
#include <QString>

// The prefix followed by two digits: one more than the largest number that follows the prefix
// in a name of the set ("Log" with {"Log01", "Log07"} gives "Log08"; none gives "Log01").
PDMGUI_EXPORT QString nextNumberedName(const QSet<QString> &names, const QString &prefix);

#endif
