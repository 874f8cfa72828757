#ifndef PDMSECTION_H
#define PDMSECTION_H

#include "pdmExport.h"
#include "platformMetaType.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "pdmObject.h"

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

class PdmDataManager;

// One vertex of a section line; a vertex on a well (well id not 0) follows that well.
class PDM_EXPORT PdmSectionVertex
{
public:
    PdmSectionVertex();
    PdmSectionVertex(double x, double y, const QString &name, const QString &projection,
                     const PdmWellHandle &well = PdmWellHandle());

    // Equal coordinates (exact), names, projections and well ids.
    bool operator==(const PdmSectionVertex &other) const;
    bool operator!=(const PdmSectionVertex &other) const;

    double x;
    double y;
    QString name;
    QString projection;
    PdmWellHandle well;
};

typedef QList<PdmSectionVertex> PdmSectionVertexList;

ZORNA_DECLARE_METATYPE(PDM_EXPORT, PdmSectionVertex)
// A cross-section line of a project: vertices on the map in drawing order.
class PDM_EXPORT PdmSection : public PdmObject
{
    Q_OBJECT

public:
    enum SectionStateBit : quint32 {
        NameBit = 0x10,
        DescriptionBit = 0x20,
        AttributeGroupBit = 0x40,
        VerticesBit = 0x80
    };

    // With a project, follows its well removals.
    explicit PdmSection(const PdmSharedProject &project = PdmSharedProject(),
                        const QString &name = QString(), PdmId id = PdmId());
    ~PdmSection() override;

    // With the flag set, connects the project's wellRemoved; cleared, disconnects every
    // signal of the project from the section.
    void connectToProject(bool connect);

    QString name() const;
    void setName(const QString &name);
    QString description() const;
    void setDescription(const QString &description);
    PdmAttributeGroupHandle attributeGroup() const;
    void setAttributeGroup(const PdmAttributeGroupHandle &group);

    PdmSectionVertexList vertices() const;
    int vertexCount() const;
    PdmSectionVertex vertex(int position) const;

    // position from 0 to vertexCount(). A vertex's position is finite: NaN or an infinity is
    // refused (false) and changes nothing, here, in addVertex and in setVertex.
    bool insertVertex(int position, double x, double y, const QString &name,
                      const QString &projection, const PdmWellHandle &well);
    // The well's position, name and projection; false with the load error when the well
    // cannot be loaded.
    bool insertVertex(int position, const PdmWellHandle &well, QString *error);
    bool addVertex(double x, double y, const QString &name, const QString &projection,
                   const PdmWellHandle &well = PdmWellHandle());
    void removeVertex(int position);
    // Moved by hand: the vertex stops following its well.
    bool setVertex(int position, double x, double y, const QString &projection);
    // false, changing nothing, when a vertex's position is not finite.
    bool setVertexList(const PdmSectionVertexList &vertices);

signals:
    void nameChanged(const QString &oldName);
    void vertexChanged(const PdmSectionVertex &vertex);
    void vertexAdded(const PdmSectionVertex &vertex);
    void vertexRemoved(const PdmSectionVertex &vertex);
    void vertexListChangesBegin(const QList<PdmSectionVertex> &vertexList);
    void vertexListChangesEnd(const QList<PdmSectionVertex> &vertexList);

private slots:
    void wellRemovedFromProject(const PdmWellHandle &well);
    void wellProjectionChanged();
    void wellPositionChanged(double x, double y);
    void wellNameChanged(const QString &oldName);
    // A well of a vertex read into the registry, by whatever handle: the vertex follows it.
    void wellRegistered(PdmId id);

private:
    void connectWell(const PdmWellHandle &well);
    int vertexOfSender() const;

    QString m_name;
    QString m_description;
    PdmAttributeGroupHandle m_attributeGroup;
    PdmSectionVertexList m_vertices;
    QWeakPointer<PdmProject> m_project;
};

// The registry steps of a section for undo: its loaded attribute group, then the section.
PDM_EXPORT bool PdmSectionRemoveFromRegistry(PdmDataManager *dataManager, const PdmSharedSection &section);
PDM_EXPORT void PdmSectionResurrectInRegistry(PdmDataManager *dataManager, const PdmSharedSection &section,
                                   bool asNew);

// Registers "PdmSectionVertex", its list and "PdmSharedSection" by name.
PDM_EXPORT void PdmRegisterSectionMetaTypes();

#endif
