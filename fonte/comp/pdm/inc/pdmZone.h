#ifndef PDMZONE_H
#define PDMZONE_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "pdmObject.h"
#include "unit.h"

#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

class PdmWell;
class PdmDataManager;

// A named depth interval of a well (first and last limit, in the zone's unit) with its
// attribute group. The limits are two independent numbers: nothing orders them and a change of
// unit does not convert them. The zone only points back to its well; the well holds the zone by
// handle.
class PDM_EXPORT PdmZone : public PdmObject
{
    Q_OBJECT

public:
    enum ZoneStateBit : quint32 {
        NameBit = 0x10,
        LimitsBit = 0x20,
        UnitBit = 0x40,
        AttributeGroupBit = 0x80,
        WellBit = 0x100
    };

    // Id 0 makes a new object. No name, limits 0 and 0, unit "m", no attribute group, no well.
    explicit PdmZone(PdmId id = PdmId());
    explicit PdmZone(const QString &name, PdmId id = PdmId());
    PdmZone(const QString &name, double first, double last, PdmId id = PdmId());
    ~PdmZone() override;

    QString name() const;
    // Emits nameChanged with the old name, then records the bit.
    void setName(const QString &name);

    double first() const;
    double last() const;
    // Stores both when either differs (exact comparison) and emits both. Limits are finite:
    // NaN or an infinity is refused (false) and changes nothing.
    bool setLimits(double first, double last);
    // Empty when a zone may be made or changed to these limits (both finite, the first not
    // above the last); otherwise why not, naming the zone. The model stores any finite pair (a
    // stored file may hold one); the roads that make or change a zone ask this once.
    static QString limitsRefusal(const QString &name, double first, double last);

    Unit unit() const;
    // Nothing when the symbol is the current one's (a copy of the same parsed unit always
    // carries its symbol); otherwise the whole unit is stored, the limits keep their numbers.
    void setUnit(const Unit &unit);

    // The zone's own handle: a group loaded through it stays held by the zone.
    const PdmAttributeGroupHandle &attributeGroup() const;
    // Nothing when the id is the current one's; the old handle's change tracker goes.
    void setAttributeGroup(const PdmAttributeGroupHandle &group);

    // Null when none was set or the well is gone.
    QSharedPointer<PdmWell> well() const;
    // A non-owning reference; no signal.
    void setWell(const QSharedPointer<PdmWell> &well);
    // The well's id, kept after the well was let go.
    PdmId wellId() const;
    // The same well read again after it was let go: no change, no signal.
    void restoreWell(const QSharedPointer<PdmWell> &well);

    // The rows of index that the zone covers. With inside, the rows within the limits (false
    // when none is); otherwise the rows just outside them, clamped to the first and last row
    // with a depth. The rows may run either way (an index stored upward has its depths
    // decreasing); first is never after last. Null rows (NA, not a number) bound nothing. The
    // limits are read in the index's unit. validOnly skips invalid rows in the searches.
    // False, with both rows -1, when the index does not load or is empty, the units do not
    // convert or the zone lies wholly outside the index.
    bool indexRange(const PdmSharedNumericIndex &index, int *firstRow, int *lastRow,
                    bool inside, bool validOnly = false) const;

signals:
    void nameChanged(const QString &oldName);
    void limitsChanged(double first, double last);
    void unitChanged();

private:
    QString m_name;
    double m_first = 0.0;
    double m_last = 0.0;
    Unit m_unit;
    PdmAttributeGroupHandle m_attributeGroup;
    QWeakPointer<PdmWell> m_well;
    PdmId m_wellId;
};

// The registry steps of a zone for undo (it has no subtree of its own).
PDM_EXPORT bool PdmZoneRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedZone &zone);
PDM_EXPORT void PdmZoneResurrectInRegistry(PdmDataManager *dataManager, const PdmSharedZone &zone,
                                bool asNew);

#endif
