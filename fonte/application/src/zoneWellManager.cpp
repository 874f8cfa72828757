#include "zoneWellManager.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "pdmDataManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmuUndoManager.h"
#include "pdmuZoneCommands.h"

#include <QStringList>

ZoneWellManager::ZoneWellManager(const PdmSharedWell &well, const PdmSharedProject &project,
                                 PdmDataManager *dataManager)
    : m_well(well), m_project(project), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("ZoneWellManager::ZoneWellManager");
}

bool ZoneWellManager::createZone(const QString &givenName)
{
    CALL_STACK_SCOPE("ZoneWellManager::createZone");
    if (!m_well || !m_dataManager)
        return false;
    QStringList existing;
    for (const PdmZoneHandle &handle : m_well->zones()) {
        if (const PdmSharedZone zone = handle.data())
            existing.append(zone->name());
    }
    QString name = givenName.trimmed();
    if (name.isEmpty()) {
        if (!DataActionDialogs::instance()->getText(tr("Criar zona..."), tr("Nome da nova zona:"), existing, &name))
            return false;
        name = name.trimmed();
    }
    if (name.isEmpty()) {
        DataActionDialogs::instance()->warning(tr("Erro..."), tr("Nome não pode ser vazio!"));
        return false;
    }
    for (const QString &other : std::as_const(existing)) {
        if (other.compare(name, Qt::CaseInsensitive) == 0) {
            DataActionDialogs::instance()->warning(tr("Erro..."), tr("Já existe outra zona com este mesmo nome."));
            return false;
        }
    }
    PdmSharedZone zone = m_dataManager->createShared(new PdmZone(name));
    auto *parent = new PdmuUndoCommand(tr("Adição de nova zona"));
    new PdmuAddZoneCommand(zone, m_well, PdmSharedAttributeGroup(), m_dataManager, parent);
    PdmuUndoManager::instance()->pushCommand(parent);
    return true;
}

void ZoneWellManager::removeZone(const PdmSharedZone &zone, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ZoneWellManager::removeZone");
    if (zone && parent)
        new PdmuDelZoneCommand(m_dataManager, zone, parent);
}
