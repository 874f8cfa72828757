#ifndef PDMATTRIBUTE_H
#define PDMATTRIBUTE_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmObject.h"
#include "pdmSemantic.h"
#include "unit.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QWeakPointer>

class PdmAttributeGroup;

// A named value with a unit, a description and an optional semantic. While it carries a
// semantic and lives in the registry of loaded objects it holds one count of the semantic's
// reference count.
class PDM_EXPORT PdmAttribute : public PdmObject
{
    Q_OBJECT

public:
    enum AttributeStateBit : quint32 {
        NameBit = 0x10,
        ValueBit = 0x20,
        UnitBit = 0x40,
        DescriptionBit = 0x80,
        SemanticBit = 0x100
    };

    explicit PdmAttribute(PdmId id = PdmId());
    PdmAttribute(const QString &name, const QVariant &value, const Unit &unit,
                 PdmId id = PdmId());
    ~PdmAttribute() override;

    QString name() const;
    QVariant value() const;
    Unit unit() const;
    QString description() const;
    // Null when the attribute has none (or it is gone).
    PdmSharedSemantic semantic() const;
    bool holdsSemanticReference() const;

    // False (nothing changed) when a group holding the attribute already has another
    // attribute of that name; true otherwise, also when the name is the current one.
    bool setName(const QString &name);
    void setValue(const QVariant &value);
    // The value given in unit, stored converted into the attribute's unit (taken as it comes
    // when either unit is empty). False, the value kept, when the units do not convert.
    bool setValueFromUnit(double value, const Unit &unit);
    void setUnit(const Unit &unit);
    void setDescription(const QString &description);
    // loading: the database layer fills a loaded attribute, whose count came back with the
    // semantic; the counts are then left alone.
    void setSemantic(const PdmSharedSemantic &semantic, bool loading = false);
    // The group holding it (the object a save reaches it through); null out of a group.
    PdmAttributeGroup *group() const;
    // Its group calls this when the attribute joins or leaves it.
    void setGroup(PdmAttributeGroup *group);

    // The data manager calls these when the attribute leaves and re-enters its registry.
    void releaseSemanticReference();
    void retainSemanticReference();

    // The value as a number converted from the attribute's unit into target. Not a number: 0
    // with ok false; units that do not convert: the number unconverted with ok false.
    double toConvertedDouble(const Unit &target, bool *ok = nullptr) const;
    bool canConvertTo(const Unit &target) const;

signals:
    void nameChanged(const QString &oldName);
    void valueChanged(const QVariant &newValue);
    void unitChanged(PdmUnit newUnit);
    // Emitted (direct connections only) before a rename; a receiver that must refuse the new
    // name sets *refused to true.
    void nameChangeRequested(const QString &newName, bool *refused);

private:
    QString m_name;
    QVariant m_value;
    Unit m_unit;
    QString m_description;
    QWeakPointer<PdmSemantic> m_semantic;
    bool m_holdsSemanticReference = false;
    QPointer<PdmAttributeGroup> m_group;
};

#endif
