#ifndef PDMDBSECTIONDAO_H
#define PDMDBSECTIONDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QSqlDatabase>
#include <QString>

class PdmDb;

// Sections in table Section, tied to their project by idProject; their vertices in
// SectionVertex numbered by position from 0; their free attributes in SectionObjectAttribute.
class PDMDB_EXPORT PdmDbSectionDAO
{
public:
    // The row, the vertices and the free attributes.
    static bool insert(QSqlDatabase &connection, const PdmSharedSection &section,
                       PdmId idProject, QString &error);
    // The row and every vertex, always; the free attributes when they changed (bit 0x02).
    static bool update(QSqlDatabase &connection, const PdmSharedSection &section,
                       PdmId idProject, QString &error);
    static bool updateProject(QSqlDatabase &connection, const PdmSharedSection &section,
                              PdmId idProject, QString &error);
    static bool remove(QSqlDatabase &connection, PdmId id, QString &error);
    // Appends (the list is not emptied first).
    static bool loadProjectSectionList(QSqlDatabase &connection, PdmId idProject,
                                       PdmIdList &ids, QString &error);
    // The section with its vertices, registered and clean; null on failure. The section
    // bridge's load.
    static PdmSharedSection load(QSqlDatabase &connection, PdmDb *db, bool lazy, PdmId id,
                                 QString &error);

    // One batch of rows for the current vertex list; none for a section without vertices.
    static bool insertVertexes(QSqlDatabase &connection, const PdmSharedSection &section,
                               QString &error);
    // The copies of the well's name, position and projection that the stored vertices on it
    // keep, for what changed of them (the well's state bits): a section not in memory does
    // not follow the well as a loaded one does.
    static bool followWell(QSqlDatabase &connection, const PdmSharedWell &well, QString &error);
    // Deletes every stored vertex of the section and writes the current list.
    static bool updateVertexes(QSqlDatabase &connection, const PdmSharedSection &section,
                               QString &error);
    // Adds the stored vertices to the section being built, in stored order. A vertex on a
    // loaded well takes the well's position, name and projection; one on a well removed
    // from the project (not saved yet) is left out.
    static bool loadVertexes(QSqlDatabase &connection, PdmDb *db, bool lazy,
                             PdmSection *section, const PdmSharedProject &project,
                             QString &error);
};

#endif
