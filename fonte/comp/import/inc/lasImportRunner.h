#ifndef LASIMPORTRUNNER_H
#define LASIMPORTRUNNER_H

#include "importExport.h"
#include "importOptions.h"
#include "lasFile.h"
#include "pdm.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class LithologyManager;
class PdmMarkerManager;
class PdmDataManager;
class PdmuUndoCommand;

// The finish of a LAS import without a dialog: read files, their wells and the chosen curve
// groups in, one parent command "Importação de arquivo(s) LAS" out (null when it made
// nothing), with every well, attribute, curve group, index and curve as its children. The
// model changes while the commands are built; the caller pushes the parent once.
//
// Files in state 2, files missing from the selection, groups left out, in state 2 or without
// curves are skipped. A file whose well cannot be prepared is named in failedFiles().
class IMPORT_EXPORT LasImportRunner
{
    Q_DECLARE_TR_FUNCTIONS(LasImportRunner)

public:
    LasImportRunner(PdmDataManager *dataManager, const PdmSharedProject &project,
                    LithologyManager *lithology);

    // fileWells: full path -> well name; selection: full path -> chosen group names.
    PdmuUndoCommand *run(const QList<const LasFile *> &files, const QMap<QString, QString> &fileWells,
                         const QMap<QString, QStringList> &selection,
                         const ImportOptions &options);
    // The same, handing each curve's values over to the model: the files' curve groups keep no
    // columns afterwards (a decreasing index's values reversed in place, not copied).
    PdmuUndoCommand *runTakingValues(const QList<LasFile *> &files, const QMap<QString, QString> &fileWells,
                                     const QMap<QString, QStringList> &selection, const ImportOptions &options);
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
    // With a marker catalogue, a section of formation tops becomes markers of the well (type
    // "Topos de formação", an existing marker of the same name taking its depth in this well)
    // instead of a curve group. The markers are made when the command is pushed, after the
    // well's elevations; then one line per section whose tops could not be made.
    void setMarkerManager(PdmMarkerManager *markers) { m_markers = markers; }
    QStringList markerFailures() const { return *m_markerFailures; }

    // The group names every group of the file would be imported under (the status dialog's
    // default when it is not shown).
    static QMap<QString, QStringList> defaultSelection(const QList<const LasFile *> &files);

    // Each line becomes an attribute (name, value by its format kind, unit, description),
    // merged into the group under parent (none: directly).
    static void importParametersAsAttributes(const QList<LasParameterData> &lines,
                                             const PdmSharedAttributeGroup &group, bool overwrite,
                                             PdmDataManager *dataManager, PdmuUndoCommand *parent);
    static QVariant parameterValue(const LasParameterData &line);

private:
    void importFile(const LasFile &file, const QString &wellName, const QStringList &groups,
                    const ImportOptions &options, PdmuUndoCommand *macro);
    PdmSharedCurveGroup buildGroup(const LasFile &file, const LasGroupData &group,
                                   const PdmSharedWell &well, QSet<QString> *groupNames,
                                   const ImportOptions &options, PdmuUndoCommand *macro);
    void importTops(const LasFile &file, const LasGroupData &group, const PdmSharedWell &well,
                    PdmuUndoCommand *macro);

    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
    LithologyManager *m_lithology;
    PdmMarkerManager *m_markers = nullptr;
    std::shared_ptr<QStringList> m_markerFailures = std::make_shared<QStringList>();
    // The groups whose columns the run takes (the files given to it as its own).
    QMap<const LasGroupData *, LasGroupData *> m_owned;
    QStringList m_failedFiles;
    QStringList m_emptyFiles;
    QStringList m_droppedElevations;
    QStringList m_unplacedWells;
    QStringList m_renamedCurves;
};

#endif
