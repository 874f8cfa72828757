#ifndef PDMUZONECOMMANDS_H
#define PDMUZONECOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmZone.h"
#include "pdmuSetPropertyCommand.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <QObject>
#include <QSharedPointer>

class PdmDataManager;


// Adds a zone to a well while built (the zone's well and attribute group are set too); undo
// takes it out of the well and of the registry of loaded objects, a later redo brings it back
// under the same identity. A zone the well already holds changes nothing, now or later.
class PDMU_EXPORT PdmuAddZoneCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuAddZoneCommand(const QSharedPointer<PdmZone> &zone, const PdmSharedWell &well,
                       const PdmSharedAttributeGroup &group, PdmDataManager *manager,
                       PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~PdmuAddZoneCommand() override;
    void undo() override;
    void doRedo(bool firstTime) override;
    // A zone with invalid limits is not added: its step is refused.
    QString refusal() const override;

private:
    PdmDataManager *m_manager;
    QSharedPointer<PdmZone> m_zone;
    PdmSharedWell m_well;
    PdmSharedAttributeGroup m_attributeGroup;
    bool m_applied = false;
    QString m_refusal;
};

// Removes a zone from its well (and the registry) while built; undo returns the same object to
// the registry and to the well. A zone without a well, or one its well does not hold, changes
// nothing.
class PDMU_EXPORT PdmuDelZoneCommand : public PdmuUndoCommand
{
public:
    PdmuDelZoneCommand(PdmDataManager *manager, const QSharedPointer<PdmZone> &zone,
                       PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~PdmuDelZoneCommand() override;
    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmDataManager *m_manager;
    QSharedPointer<PdmZone> m_zone;
    PdmSharedWell m_well;
    bool m_applied = false;
    // The zone's place in its well's list before the removal.
    int m_position = -1;
    void removeRecordingPlace();
};

// The limits and the unit of a zone, applied while built. Changing the unit keeps the numbers
// of the limits. A namespace: moc cannot handle meta-object classes nested in a class.
namespace PdmuUpdZonePropertiesCommand
{
    class PDMU_EXPORT SetLimits : public PdmuUndoCommand
    {
        Q_OBJECT

    public:
        SetLimits(const QSharedPointer<PdmZone> &zone, double first, double last,
                  PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
        ~SetLimits() override;
        void undo() override;
        void doRedo(bool firstTime) override;
        // Invalid limits change nothing: the step is refused.
        QString refusal() const override;

    private:
        QSharedPointer<PdmZone> m_zone;
        QString m_refusal;
        double m_oldFirst = 0.0;
        double m_oldLast = 0.0;
        double m_newFirst;
        double m_newLast;
    };

    class PDMU_EXPORT SetUnit : public PdmuSetPropertyCommand<QSharedPointer<PdmZone>, Unit>
    {
        Q_OBJECT

    public:
        SetUnit(const QSharedPointer<PdmZone> &zone, const Unit &unit,
                PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    };
} // namespace PdmuUpdZonePropertiesCommand

#endif
