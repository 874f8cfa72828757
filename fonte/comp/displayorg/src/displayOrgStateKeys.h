#ifndef DISPLAYORGSTATEKEYS_H
#define DISPLAYORGSTATEKEYS_H

#include <QList>
#include <QString>
#include <QVariantMap>

// How many distinct numbers n the keys "<prefix><n><suffix>..." of a stored state use: the
// bound of a loop over stored parts, whatever count the state claims.
int displayOrgStateKeyCount(const QVariantMap &state, const QString &prefix, const QString &suffix);
// Those numbers, ascending: the parts a state really holds, gaps in the numbering left out.
QList<int> displayOrgStateKeyNumbers(const QVariantMap &state, const QString &prefix, const QString &suffix);

#endif
