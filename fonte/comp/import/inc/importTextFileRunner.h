#ifndef IMPORTTEXTFILERUNNER_H
#define IMPORTTEXTFILERUNNER_H

#include "importExport.h"
#include "importIntoGroupDlg.h"
#include "pdm.h"
#include "spsConvertedContent.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class LithologyManager;
class PdmDataManager;
class PdmSemanticManager;
class PdmuUndoCommand;

// What the text-file wizard hands to the import of its converted files.
struct IMPORT_EXPORT TextFileImportOptions
{
    // Target well by the key of each content (its file's full path).
    QMap<QString, QString> wellByFile;
    double numberNull = -999.25;
    QString textNull;
    // With the semantic table: one entry per converted column, null for none.
    bool useSemanticTable = false;
    QList<PdmSharedSemantic> semantics;
    QString lithologyMapping;
    int lithologyMode = 0;
    // Into existing groups: each file is built in a detached well of its destination's name.
    bool merge = false;
    // Called before each file (done, total) and at the end; false stops the run.
    std::function<bool(int, int)> progress;
};

// Turns converted text files into curve groups of wells: one new group per file, named
// "GrupoNN" after the well's groups, with its index and one curve per other column. Every change
// is a child of the caller's command, so the import is one undo step.
class IMPORT_EXPORT TextFileImportRunner
{
    Q_DECLARE_TR_FUNCTIONS(TextFileImportRunner)

public:
    TextFileImportRunner(PdmDataManager *dataManager, const PdmSharedProject &project,
                         LithologyManager *lithology = nullptr);

    // keys[i] names contents[i] in options.wellByFile (the content's file name when missing).
    // Returns the groups built, in the order of the contents.
    QList<PdmSharedCurveGroup> run(const QList<SpsConvertedContent> &contents, const QStringList &keys,
                                   const TextFileImportOptions &options, PdmuUndoCommand *macro);
    // The files whose well could not be loaded (nothing was made of them).
    const QStringList &failedFiles() const { return m_failedFiles; }
    // The progress asked to stop: the caller undoes and drops the command.
    bool cancelled() const { return m_cancelled; }
    // What the lithology mapping told (the values it does not know), for the caller to show once
    // its progress box is closed: shown during the run, the box was painted over the warning.
    const QStringList &lithologyReports() const { return m_lithologyReports; }
    // Merge mode: per file, its name, the detached well and the project's well.
    const QList<ImportIntoGroupItem> &mergeItems() const { return m_mergeItems; }
    // Combines each imported group into its destination under macro; the error and warning
    // blocks of the combination log, in order.
    static QStringList combine(const QList<ImportIntoGroupItem> &pairs, bool createMissingCurves,
                               PdmDataManager *dataManager, PdmuUndoCommand *macro, QList<bool> *errorLines);

    // The value a semantic is tried with for a column type: 10, today or "---".
    static QVariant sampleValueOfType(int type);
    static bool checkCompatibility(const SpsFieldMetadata &column, const PdmSharedSemantic &semantic);
    // The semantic proposed for a column by its name alone; unit receives the column's unit, as
    // the catalogue adjusts it or, when empty, the semantic's default unit.
    static PdmSharedSemantic findCompatibleSemantic(PdmSemanticManager *catalogue, SpsFieldMetadata column,
                                                    QString *unit);

private:
    PdmSharedCurveGroup buildGroup(const SpsConvertedContent &content, const PdmSharedWell &well,
                                   const QSet<QString> &groupNames, const TextFileImportOptions &options,
                                   PdmuUndoCommand *macro);

    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
    LithologyManager *m_lithology;
    QStringList m_failedFiles;
    QStringList m_lithologyReports;
    QList<ImportIntoGroupItem> m_mergeItems;
    bool m_cancelled = false;
};

#endif
