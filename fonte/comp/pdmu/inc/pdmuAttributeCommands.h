#ifndef PDMUATTRIBUTECOMMANDS_H
#define PDMUATTRIBUTECOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmuMembershipCommand.h"
#include "pdmuSetPropertyCommand.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <QString>
#include <QVariant>

class PdmDataManager;


// Adds an attribute to a group while built; undo takes it out of the group and of the registry
// of loaded objects, a later redo brings it back under the same identity. When the group
// already holds the attribute, or another one of that name, nothing happens now or later.
class PDMU_EXPORT PdmuAddAttributeCommand
    : public PdmuMembershipCommand<PdmSharedAttributeGroup, PdmSharedAttribute>
{
public:
    PdmuAddAttributeCommand(PdmDataManager *dataManager, const PdmSharedAttributeGroup &group,
                            const PdmSharedAttribute &attribute, PdmuUndoCommand *parent = nullptr,
                            QObject *widget = nullptr);
};

// The mirror of the add: removes the attribute from its group and the registry while built;
// undo returns the same object. An attribute the group does not hold changes nothing.
class PDMU_EXPORT PdmuDelAttributeCommand
    : public PdmuMembershipCommand<PdmSharedAttributeGroup, PdmSharedAttribute>
{
public:
    PdmuDelAttributeCommand(PdmDataManager *dataManager, const PdmSharedAttributeGroup &group,
                            const PdmSharedAttribute &attribute, PdmuUndoCommand *parent = nullptr,
                            QObject *widget = nullptr);
};

// One command per edited property of an attribute. Each reads the old value and writes the new
// one while built; the attribute's setters ignore an equal value.
class PDMU_EXPORT PdmuUpdAttrPropertiesCommand
{
public:
    class SetName : public PdmuSetPropertyCommand<PdmSharedAttribute, QString>
    {
    public:
        SetName(const PdmSharedAttribute &attribute, const QString &name,
                PdmuUndoCommand *parent = nullptr);
    };

    class SetValue : public PdmuSetPropertyCommand<PdmSharedAttribute, QVariant>
    {
    public:
        SetValue(const PdmSharedAttribute &attribute, const QVariant &value,
                 PdmuUndoCommand *parent = nullptr);
    };

    class SetDescription : public PdmuSetPropertyCommand<PdmSharedAttribute, QString>
    {
    public:
        SetDescription(const PdmSharedAttribute &attribute, const QString &description,
                       PdmuUndoCommand *parent = nullptr);
    };

    class SetSemantic : public PdmuSetPropertyCommand<PdmSharedAttribute, PdmSharedSemantic>
    {
    public:
        SetSemantic(const PdmSharedAttribute &attribute, const PdmSharedSemantic &semantic,
                    PdmuUndoCommand *parent = nullptr);
    };

    class SetUnit : public PdmuSetPropertyCommand<PdmSharedAttribute, Unit>
    {
    public:
        SetUnit(const PdmSharedAttribute &attribute, const Unit &unit,
                PdmuUndoCommand *parent = nullptr);
    };
};

#endif
