#ifndef PDMDBCHANGETRACKER_H
#define PDMDBCHANGETRACKER_H

#include "pdmdbExport.h"

#include "pdm.h"
#include "pdmDataManager.h"
#include "pdmHandle.h"
#include "pdmObject.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

class PdmSemanticManager;

// What happened to a child since the last save: 1 attached, 2 detached; no entry when the
// two cancel out.
typedef QMap<PdmId, int> PdmDbChangeMap;

enum PdmDbChange { PdmDbChildAdded = 1, PdmDbChildRemoved = 2 };

PDMDB_EXPORT void PdmDbChangeTrackerObjectAdded(PdmId id, PdmDbChangeMap &map);
PDMDB_EXPORT void PdmDbChangeTrackerObjectRemoved(PdmId id, PdmDbChangeMap &map);
// Whether the well's tracker records that attribute group as removed since the last save: the
// file still names it, the model no longer does.
PDMDB_EXPORT bool PdmDbAttributeGroupRemovedFromWell(const PdmBaseObject *well, PdmId group);

// The child sets of one model object since the last save, following its signals. Owned by
// the object (its persistence data). Removed children that are still alive somewhere (an undo
// command) are remembered weakly, so that a save that deletes their rows can first read in
// what of them was never loaded.
class PDMDB_EXPORT PdmDbObjectChangeTracker : public QObject, public PdmPersistanceData
{
    Q_OBJECT

public:
    explicit PdmDbObjectChangeTracker(PdmObject *object);
    ~PdmDbObjectChangeTracker() override;

    void clear(PdmBaseObject *object) override;

    const PdmDbChangeMap &objectAttributeGroupMap() const;
    PdmId ownerId() const;
    // The removed child of that id, while something still holds it.
    PdmSharedBaseObject removedObject(PdmId id) const;
    // Every change map of the tracker, for the settling after a save.
    virtual QList<const PdmDbChangeMap *> changeMaps() const;
    // The stored reference id (attribute group or index) of the kinds that keep one.
    virtual bool hasStoredReference() const;
    virtual PdmId storedReferenceId() const;
    // The id the owner refers to now; null for the kinds that keep none.
    virtual PdmId referenceOf(const PdmBaseObject *owner) const;

public slots:
    void objectAttributeGroupAdded(const QString &name, const PdmBaseObjectHandle &group);
    void objectAttributeGroupRemoved(const QString &name, const PdmBaseObjectHandle &group);

protected:
    void added(PdmId id, PdmDbChangeMap &map);
    void removed(PdmId id, const PdmSharedBaseObject &object, PdmDbChangeMap &map);
    void remember(PdmId id, const PdmSharedBaseObject &object);

private:
    PdmId m_ownerId;
    PdmDbChangeMap m_objectAttributeGroups;
    QHash<PdmId, QWeakPointer<PdmBaseObject>> m_removedObjects;
};

class PDMDB_EXPORT PdmDbProjectChangeTracker : public PdmDbObjectChangeTracker
{
    Q_OBJECT

public:
    explicit PdmDbProjectChangeTracker(PdmProject *project);
    void clear(PdmBaseObject *object) override;
    QList<const PdmDbChangeMap *> changeMaps() const override;
    bool hasStoredReference() const override;
    PdmId storedReferenceId() const override;
    PdmId referenceOf(const PdmBaseObject *owner) const override;

    const PdmDbChangeMap &wellMap() const;
    const PdmDbChangeMap &sectionMap() const;
    const PdmDbChangeMap &curveGroupMap() const;

public slots:
    void wellAdded(const PdmWellHandle &well);
    void wellRemoved(const PdmWellHandle &well);
    void sectionAdded(const PdmSectionHandle &section);
    void sectionRemoved(const PdmSectionHandle &section);
    void curveGroupAdded(const PdmCurveGroupHandle &group);
    void curveGroupRemoved(const PdmCurveGroupHandle &group);

private:
    PdmId m_storedReference;
    PdmDbChangeMap m_wells;
    PdmDbChangeMap m_sections;
    PdmDbChangeMap m_curveGroups;
};

class PDMDB_EXPORT PdmDbWellChangeTracker : public PdmDbObjectChangeTracker
{
    Q_OBJECT

public:
    explicit PdmDbWellChangeTracker(PdmWell *well);
    void clear(PdmBaseObject *object) override;
    QList<const PdmDbChangeMap *> changeMaps() const override;
    bool hasStoredReference() const override;
    PdmId storedReferenceId() const override;
    PdmId referenceOf(const PdmBaseObject *owner) const override;

    const PdmDbChangeMap &attributeGroupMap() const;
    const PdmDbChangeMap &curveGroupMap() const;
    const PdmDbChangeMap &zoneMap() const;

public slots:
    void attributeGroupAdded(const PdmAttributeGroupHandle &group);
    void attributeGroupRemoved(const PdmAttributeGroupHandle &group);
    void curveGroupAdded(const PdmCurveGroupHandle &group);
    void curveGroupRemoved(const PdmCurveGroupHandle &group);
    void zoneAdded(const PdmZoneHandle &zone);
    void zoneRemoved(const PdmZoneHandle &zone);

private:
    PdmId m_storedReference;
    PdmDbChangeMap m_attributeGroups;
    PdmDbChangeMap m_curveGroups;
    PdmDbChangeMap m_zones;
};

class PDMDB_EXPORT PdmDbSectionChangeTracker : public PdmDbObjectChangeTracker
{
    Q_OBJECT

public:
    explicit PdmDbSectionChangeTracker(PdmSection *section);
    void clear(PdmBaseObject *object) override;
    bool hasStoredReference() const override;
    PdmId storedReferenceId() const override;
    PdmId referenceOf(const PdmBaseObject *owner) const override;

private:
    PdmId m_storedReference;
};

class PDMDB_EXPORT PdmDbAttributeGroupChangeTracker : public PdmDbObjectChangeTracker
{
    Q_OBJECT

public:
    explicit PdmDbAttributeGroupChangeTracker(PdmAttributeGroup *group);
    void clear(PdmBaseObject *object) override;
    QList<const PdmDbChangeMap *> changeMaps() const override;

    const PdmDbChangeMap &attributeMap() const;

public slots:
    void attributeAdded(PdmSharedAttribute attribute);
    void attributeRemoved(PdmSharedAttribute attribute);

private:
    PdmDbChangeMap m_attributes;
};

class PDMDB_EXPORT PdmDbCurveGroupChangeTracker : public PdmDbObjectChangeTracker
{
    Q_OBJECT

public:
    explicit PdmDbCurveGroupChangeTracker(PdmCurveGroup *group);
    void clear(PdmBaseObject *object) override;
    QList<const PdmDbChangeMap *> changeMaps() const override;
    bool hasStoredReference() const override;
    PdmId storedReferenceId() const override;
    PdmId referenceOf(const PdmBaseObject *owner) const override;

    const PdmDbChangeMap &curveMap() const;

public slots:
    void curveAdded(PdmSharedCurve curve);
    void curveRemoved(PdmSharedCurve curve);
    void indexChanged(PdmSharedIndex index);

private:
    PdmId m_storedReference;
    PdmDbChangeMap m_curves;
};

// Gives every registered model object the tracker of its kind.
class PDMDB_EXPORT PdmDbChangeTrackerCreator : public QObject, public PdmPersistanceCreator
{
    Q_OBJECT

public:
    PdmDbChangeTrackerCreator();
    ~PdmDbChangeTrackerCreator() override;

    void addPersistenceData(const QSharedPointer<PdmBaseObject> &object) override;
    bool validatePersistanceData(const QSharedPointer<PdmBaseObject> &object,
                                 QString &error) override;

    const QSet<QObject *> &trackers() const;
    // Takes over the trackers of the database this one replaces.
    void setTrackers(const QSet<QObject *> &trackers);

public slots:
    void removeTrackerFromSet(QObject *tracker);

private:
    QSet<QObject *> m_trackers;
};

// The semantics added to and removed from the catalogue since the last save.
class PDMDB_EXPORT PdmDbSemanticManagerTracker : public QObject
{
    Q_OBJECT

public:
    explicit PdmDbSemanticManagerTracker(PdmSemanticManager *manager);
    ~PdmDbSemanticManagerTracker() override;

    void clear();
    const PdmDbChangeMap &semanticMap() const;
    void setSemanticMap(const PdmDbChangeMap &map);

public slots:
    void semanticAdded(PdmSharedSemantic semantic);
    void semanticRemoved(PdmSharedSemantic semantic);

private:
    PdmDbChangeMap m_semantics;
};

#endif
