#ifndef ZONEWELLMANAGER_H
#define ZONEWELLMANAGER_H

#include "zornaappExport.h"

#include "pdm.h"

#include <QCoreApplication>
#include <QString>

class PdmDataManager;
class PdmuUndoCommand;

// The zones of one well as the creation dialogs see them.
class ZORNAAPP_EXPORT ZoneWellManager
{
    Q_DECLARE_TR_FUNCTIONS(ZoneWellManager)

public:
    ZoneWellManager(const PdmSharedWell &well, const PdmSharedProject &project, PdmDataManager *dataManager);

    // Asks for the name when it is empty ("Criar zona...") and adds the zone through one
    // command "Adição de nova zona"; false when cancelled or refused.
    bool createZone(const QString &name);
    // The commands that take the zone out of its well, as children of parent (applied now).
    void removeZone(const PdmSharedZone &zone, PdmuUndoCommand *parent);

private:
    PdmSharedWell m_well;
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
};

#endif
