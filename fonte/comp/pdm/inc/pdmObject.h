#ifndef PDMOBJECT_H
#define PDMOBJECT_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmHandle.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// A change tracker of the persistence layer, attached to and owned by one object.
class PDM_EXPORT PdmPersistanceData
{
public:
    virtual ~PdmPersistanceData();
    // The object's state has just been masked: forget the changes recorded for it.
    virtual void clear(PdmBaseObject *object) = 0;
};

// A number that grows whenever an object attribute, an attribute group, a semantic of a curve
// or index, a semantic's registration or a style's own value changes, or an object goes: a
// reader that resolved something from those may keep its answer while the number stays.
PDM_EXPORT quint64 pdmAttributeGeneration();
PDM_EXPORT void pdmAdvanceAttributeGeneration();

// Base of every persistent item of a project: identity, state word of unsaved changes,
// attached persistence data and free object attributes.
class PDM_EXPORT PdmBaseObject : public QObject
{
    Q_OBJECT

public:
    // Bits of the state word shared by all kinds; each class numbers its own from 0x10 up.
    enum StateBit : quint32 {
        IdChangedBit = 0x1,
        ObjectAttributesChangedBit = 0x2,
        OriginChangedBit = 0x4,
        AttributeGroupsChangedBit = 0x8,
        FirstOwnPropertyBit = 0x10,
        NewObjectBit = 0x80000000u
    };

    explicit PdmBaseObject(PdmId id = PdmId());
    ~PdmBaseObject() override;

    PdmId id() const;
    quint32 state() const;
    bool isNew() const;

    // Only the data manager calls it, when it registers an object without an id.
    void setId(PdmId id);
    // Records changes: stateChanged() on the first change of a clean object, then
    // objectChanged() on every call with bits set.
    void setChanged(quint32 bits);
    void setNew(bool isNew);
    // state &= mask without a signal; tells the attached persistence data.
    void maskState(quint32 mask);

    PdmPersistanceData *persistenceData() const;
    // The object takes ownership; an earlier tracker is destroyed.
    void setPersistenceData(PdmPersistanceData *data);

    // Invalid when absent.
    QVariant objectAttribute(const QString &name) const;
    bool hasObjectAttribute(const QString &name) const;
    // False (nothing changed) when the name already holds an equal value (QVariant equality).
    bool addObjectAttribute(const QString &name, const QVariant &value);
    void removeObjectAttribute(const QString &name);
    void clearObjectAttributes();
    const QMap<QString, QVariant> &objectAttributes() const;

signals:
    void stateChanged();
    void objectChanged();
    void objectAttributeAdded(const QString &name, const QVariant &value);
    void objectAttributeRemoved(const QString &name);
    void objectAttributeCleared();

private:
    PdmId m_id;
    quint32 m_state;
    PdmPersistanceData *m_persistenceData = nullptr;
    QMap<QString, QVariant> m_objectAttributes;
};

// A model object with an origin record and named attribute groups.
class PDM_EXPORT PdmObject : public PdmBaseObject
{
    Q_OBJECT

public:
    explicit PdmObject(PdmId id = PdmId());
    ~PdmObject() override;

    virtual PdmHandle<PdmOrigin> &origin();
    // Nothing when the id equals the current origin's; otherwise copies the handle (without a
    // change tracker) and records bit 0x4.
    virtual void setOrigin(const PdmHandle<PdmOrigin> &origin);

    // The group's object, loaded on first use; null when absent or not loadable (error then
    // receives the load error).
    QSharedPointer<PdmBaseObject> objectAttributeGroup(const QString &name,
                                                       QString *error = nullptr);
    bool hasObjectAttributeGroup(const QString &name) const;
    bool addObjectAttributeGroup(const QString &name, const PdmBaseObjectHandle &group);
    bool renameObjectAttributeGroup(const QString &oldName, const QString &newName);
    // When a data manager is given and the group is loaded, its id leaves that registry.
    bool removeObjectAttributeGroup(const QString &name, PdmDataManager *dataManager = nullptr);
    const QMap<QString, PdmBaseObjectHandle> &objectAttributeGroups() const;
    QStringList objectAttributeGroupNames() const;

signals:
    void objectAttributeGroupAdded(const QString &name, const PdmBaseObjectHandle &group);
    void objectAttributeGroupRemoved(const QString &name, const PdmBaseObjectHandle &group);
    void objectAttributeGroupRenamed(const QString &oldName, const QString &newName);

private:
    PdmHandle<PdmOrigin> m_origin;
    QMap<QString, PdmBaseObjectHandle> m_attributeGroups;
};

#endif
