#ifndef PDMPROJECT_H
#define PDMPROJECT_H

#include "pdmExport.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "pdmObject.h"

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

class PdmDataManager;

// The root of a project's model: its name, description and attribute group, and its wells,
// sections and project-level curve groups by handle, so that none needs loading before use.
class PDM_EXPORT PdmProject : public PdmObject
{
    Q_OBJECT

public:
    enum ProjectStateBit : quint32 {
        NameBit = 0x10,
        DescriptionBit = 0x20,
        AttributeGroupBit = 0x40,
        WellsBit = 0x80,
        SectionsBit = 0x100,
        CurveGroupsBit = 0x200
    };

    explicit PdmProject(PdmId id = PdmId());
    ~PdmProject() override;

    QString name() const;
    void setName(const QString &name);
    QString description() const;
    void setDescription(const QString &description);
    // The project's own handle: a group loaded through it stays held by the project.
    const PdmAttributeGroupHandle &attributeGroup() const;
    void setAttributeGroup(const PdmAttributeGroupHandle &group);

    QList<PdmWellHandle> wells() const;
    QList<PdmSectionHandle> sections() const;
    QList<PdmCurveGroupHandle> curveGroups() const;

    // Adding registers nothing; a handle whose id is listed changes nothing. position: where in
    // the list (an undone removal puts the well back where it stood); out of range appends.
    void addWell(const PdmWellHandle &well, int position = -1);
    void addSection(const PdmSectionHandle &section);
    void addCurveGroup(const PdmCurveGroupHandle &group);
    // False when not listed. With a data manager, a loaded object leaves its registry with
    // everything loaded below it.
    bool removeWell(const PdmWellHandle &well, PdmDataManager *dataManager = nullptr);
    bool removeSection(const PdmSectionHandle &section, PdmDataManager *dataManager = nullptr);
    bool removeCurveGroup(const PdmCurveGroupHandle &group,
                          PdmDataManager *dataManager = nullptr);

    // The "PDMPROJECT_PROJECTION" attribute; empty when absent.
    QString projection() const;
    void setProjection(const QString &projection);
    // True for the northern hemisphere; absent reads as false (southern).
    bool defaultHemisphere() const;
    void setDefaultHemisphere(bool northern);

    // Loaded on first use; null when not listed or not loadable.
    PdmSharedWell wellById(PdmId id) const;
    // Stops at the first well that fails to load, with its load error in error.
    PdmSharedWell wellByName(const QString &name, QString *error = nullptr) const;
    PdmSharedSection sectionById(PdmId id) const;
    PdmSharedSection sectionByName(const QString &name, QString *error = nullptr) const;
    PdmSharedCurveGroup curveGroupById(PdmId id, QString *error) const;
    PdmSharedCurveGroup curveGroup(PdmId id) const;
    // Over the project-level curve groups, in list order.
    void findCurvesBySemantic(const PdmSharedSemantic &semantic, QList<PdmSharedCurve> *curves,
                              bool firstOnly) const;

signals:
    void wellAdded(const PdmWellHandle &well);
    void wellRemoved(const PdmWellHandle &well);
    void sectionAdded(const PdmSectionHandle &section);
    void sectionRemoved(const PdmSectionHandle &section);
    void curveGroupAdded(const PdmCurveGroupHandle &group);
    void curveGroupRemoved(const PdmCurveGroupHandle &group);
    void projectionChanged();

private:
    friend bool PdmProjectRemoveFromRegistry(PdmDataManager *dataManager,
                                             const PdmSharedProject &project);
    QString m_name;
    QString m_description;
    PdmAttributeGroupHandle m_attributeGroup;
    QList<PdmWellHandle> m_wells;
    QList<PdmSectionHandle> m_sections;
    QList<PdmCurveGroupHandle> m_curveGroups;
};

// Registry removal of the project with everything loaded below it (a project has no undo).
PDM_EXPORT bool PdmProjectRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedProject &project);

// Registers "PdmSharedProject" by name.
PDM_EXPORT void PdmRegisterProjectMetaTypes();

#endif
