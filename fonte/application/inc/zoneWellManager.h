#ifndef ZONEWELLMANAGER_H
#define ZONEWELLMANAGER_H

#include "zornaappExport.h"

#include "pdm.h"
#include "pdmHandle.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class PdmDataManager;
class PdmuUndoCommand;

// The petrophysical zones of one well: each zone gets an attribute group of its own, copied
// from the well's default analysis parameters ("petroPhysZoneDefParams"), which the analysis
// scripts declare. Every change goes through undo commands.
class ZORNAAPP_EXPORT ZoneWellManager : public QObject
{
    Q_OBJECT

public:
    typedef QList<QPair<QString, QString>> Pairs;

    ZoneWellManager(const PdmSharedWell &well, const PdmSharedProject &project, PdmDataManager *dataManager);
    ~ZoneWellManager() override;

    // Asks for the name when it is empty ("Criar zona...") and adds the zone, its parameter
    // group and, the first time, the well's default group through one command "Adição de nova
    // zona"; false when cancelled or refused (a zone's name, or an attribute group's of the well).
    bool createZone(const QString &name);
    // The commands that take the zone, its group and the group's attributes out of the well,
    // as children of parent (applied now).
    void removeZone(const PdmSharedZone &zone, PdmuUndoCommand *parent);

    // Fills group from the (attribute name, semantic tag) pairs, each valued from the well's
    // global attribute of that semantic when there is one.
    void getWellParams(const Pairs &pairs, const PdmSharedAttributeGroup &group);
    // Adds "SatEq" from the (semantic tag, comma list) pairs.
    bool setExtraParams(const Pairs &pairs, const PdmSharedAttributeGroup &group);

    QStringList zoneNames() const;
    // The well's default group, null until found or made.
    PdmSharedAttributeGroup defaultParamsGroup() const;

public slots:
    void zoneAdded(const PdmZoneHandle &zone);
    void zoneRemoved(const PdmZoneHandle &zone);

private:
    PdmSharedAttributeGroup findDefaultParamsGroup() const;
    PdmSharedAttributeGroup createDefaultParamsGroup();
    QList<PdmSharedAttribute> buildZoneParams(const Pairs &pairs, const PdmSharedAttributeGroup &source,
                                              const PdmSharedAttributeGroup &target) const;
    void copyAttributes(const PdmSharedAttributeGroup &source, const PdmSharedAttributeGroup &target,
                        PdmuUndoCommand *parent);
    bool nameTaken(const QString &name) const;

    PdmSharedWell m_well;
    QStringList m_zoneNames;
    PdmSharedAttributeGroup m_defaultGroup;
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
};

#endif
