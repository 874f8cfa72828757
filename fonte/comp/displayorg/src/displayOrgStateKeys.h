#ifndef DISPLAYORGSTATEKEYS_H
#define DISPLAYORGSTATEKEYS_H

#include <QString>
#include <QVariantMap>

// How many distinct numbers n the keys "<prefix><n><suffix>..." of a stored state use: the
// bound of a loop over stored parts, whatever count the state claims.
int displayOrgStateKeyCount(const QVariantMap &state, const QString &prefix, const QString &suffix);

#endif
