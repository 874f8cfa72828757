#ifndef LISIMPORTRUNNER_H
#define LISIMPORTRUNNER_H

#include "importExport.h"
#include "importOptions.h"
#include "lisFile.h"
#include "pdm.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class LithologyManager;
class PdmDataManager;
class PdmuUndoCommand;

// The finish of a LIS import without a dialog: each logical file that is not left out becomes
// a curve group of its file's well ("MAIN", then "MAIN(1)" ...), with its index, its curves,
// its constants as attributes and an origin recording the LIS file. Everything is a child of
// one parent command "Importação de arquivo(s) LIS", null when nothing was made.
class IMPORT_EXPORT LisImportRunner
{
    Q_DECLARE_TR_FUNCTIONS(LisImportRunner)

public:
    LisImportRunner(PdmDataManager *dataManager, const PdmSharedProject &project,
                    LithologyManager *lithology, const QString &configFolder);

    // fileWells: full path -> well name.
    PdmuUndoCommand *run(const QList<const LisFile *> &files,
                         const QMap<QString, QString> &fileWells, const ImportOptions &options);
    QStringList failedFiles() const;
    // Files that gave no curve group: nothing was made of them (no empty well).
    QStringList emptyFiles() const;
    // One line per elevation of the files that was out of the Earth's range and not stored.
    QStringList droppedElevations() const { return m_droppedElevations; }
    // One line per well imported without the position its header gives, with the reason (GIS
    // refused).
    QStringList unplacedWells() const { return m_unplacedWells; }
    // One line per curve renamed for a curve of the same name before it in its group.
    QStringList renamedCurves() const { return m_renamedCurves; }

private:
    void importGroup(const LisFile &file, const QString &group, const PdmSharedWell &well,
                     QSet<QString> *groupNames, const ImportOptions &options,
                     PdmuUndoCommand *macro, QList<PdmSharedAttributeGroup> *fileGroups,
                     QList<PdmSharedCurveGroup> *imported);

    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
    LithologyManager *m_lithology;
    QString m_configFolder;
    QStringList m_failedFiles;
    QStringList m_emptyFiles;
    QStringList m_droppedElevations;
    QStringList m_unplacedWells;
    QStringList m_renamedCurves;
};

#endif
