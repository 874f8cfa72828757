#ifndef PDMUADDTYPESBYNAMECOMMAND_H
#define PDMUADDTYPESBYNAMECOMMAND_H

#include "pdmuExport.h"

#include "pdmMarkerManagerBase.h"
#include "pdmuUndoCommand.h"

#include <QPointer>
#include <QString>
#include <QStringList>

// Adds types to the marker or layer of a name, looked up at each redo and undo. The first
// application records which types the object lacked and got; later ones add exactly those
// again, and undo removes only them. Nothing happens when no object has the name.
class PDMU_EXPORT PdmuAddTypesByNameCommand : public PdmuUndoCommand
{
public:
    PdmuAddTypesByNameCommand(const QString &text, PdmMarkerManagerBase *manager, const QString &name,
                              const QStringList &types, PdmuUndoCommand *parent, QObject *widget);
    ~PdmuAddTypesByNameCommand() override;

    void redo() override;
    void undo() override;

private:
    QPointer<PdmMarkerManagerBase> m_manager;
    QString m_name;
    QStringList m_types;
    bool m_recorded = false;
    QStringList m_added;
};

#endif
