#ifndef PDMZONE_H
#define PDMZONE_H

#include "pdm.h"
#include "pdmHandle.h"
#include "pdmObject.h"

#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

class PdmWell;
class PdmDataManager;

// A depth interval of a well (first and last limit) with its attribute group. The zone only
// points back to its well; the well holds the zone by handle.
class PdmZone : public PdmObject
{
    Q_OBJECT

public:
    enum ZoneStateBit : quint32 {
        NameBit = 0x10,
        LimitsBit = 0x20,
        AttributeGroupBit = 0x80,
        WellBit = 0x100
    };

    // The form the storage layer loads: no name, limits 0 and 0.
    explicit PdmZone(PdmId id = PdmId());
    PdmZone(const QString &name, double first, double last, PdmId id = PdmId());
    ~PdmZone() override;

    QString name() const;
    // Emits nameChanged with the old name, then records the bit.
    void setName(const QString &name);

    double first() const;
    double last() const;
    // Stores both when either differs (exact comparison).
    void setLimits(double first, double last);

    PdmAttributeGroupHandle attributeGroup() const;
    // Nothing when the id is the current one's; the old handle's change tracker goes.
    void setAttributeGroup(const PdmAttributeGroupHandle &group);

    // Null when none was set or the well is gone.
    QSharedPointer<PdmWell> well() const;
    // A non-owning reference; no signal.
    void setWell(const QSharedPointer<PdmWell> &well);

signals:
    void nameChanged(const QString &oldName);
    void limitsChanged(double first, double last);

private:
    QString m_name;
    double m_first = 0.0;
    double m_last = 0.0;
    PdmAttributeGroupHandle m_attributeGroup;
    QWeakPointer<PdmWell> m_well;
};

// The registry steps of a zone for undo (it has no subtree of its own).
bool PdmZoneRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedZone &zone);
void PdmZoneResurrectInRegistry(PdmDataManager *dataManager, const PdmSharedZone &zone,
                                bool asNew);

#endif
