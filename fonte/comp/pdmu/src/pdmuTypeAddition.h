#ifndef PDMUTYPEADDITION_H
#define PDMUTYPEADDITION_H

#include <QString>
#include <QStringList>

class PdmMarkerManagerBase;

// The type additions by name of both catalogues. The first application records which types the
// object lacked and got; later ones add exactly those again, and undo removes only them.
void pdmuApplyTypeAddition(PdmMarkerManagerBase *manager, const QString &name,
                           const QStringList &types, bool *recorded, QStringList *added);
void pdmuUndoTypeAddition(PdmMarkerManagerBase *manager, const QString &name,
                          const QStringList &added);

#endif
