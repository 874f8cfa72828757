#ifndef DLISIMPORTRUNNER_H
#define DLISIMPORTRUNNER_H

#include "importExport.h"
#include "importOptions.h"
#include "pdm.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

class DlisFile;
class DlisFrame;
class LithologyManager;
class PdmDataManager;
class PdmuUndoCommand;

// The finish of a DLIS import without a dialog: decoded and structured files in, one parent
// command "Importação de arquivo DLIS" out (null when nothing was made) and the lines of the
// result log. Each DLIS well goes to the project well of its user name (found or created) once
// one of its frames has its samples, or alone when it has no frame to read (none, or every one
// left out); a well whose frames all fail makes nothing. Its attributes go to the well's
// attribute group, each frame left in to a new curve group with its
// index, numeric and multi-dimensional curves, attributes and origin. One frame's samples are
// held at a time. Only running out of memory stops the import; what was made stays.
class IMPORT_EXPORT DlisImportRunner
{
    Q_DECLARE_TR_FUNCTIONS(DlisImportRunner)

public:
    enum LogKind { Plain = 0, Info = 1, Warning = 2, Error = 3 };
    struct LogLine
    {
        int kind;
        QString text;
    };
    // The NA of the curves of a frame when the import has no null value: the decoder's mark.
    static constexpr double decoderMissing = -9999.0;
    static constexpr int outOfMemoryCode = 1794;

    DlisImportRunner(PdmDataManager *dataManager, const PdmSharedProject &project,
                     LithologyManager *lithology);

    // The curves' NA; samples the decoder marks missing are stored as it. Without one (the
    // field left empty) the decoder's -9999 is the NA. -999.25 by default.
    void setNullValue(bool hasNullValue, double nullValue);
    // Told the state of the import before each frame is read ("Arquivo", "Poço", "File", "Frame").
    void setStatusSink(const std::function<void(const QString &)> &sink);

    PdmuUndoCommand *run(const QList<DlisFile *> &files, const ImportOptions &options);

    QList<LogLine> log() const;
    // Warnings and errors logged (info and plain lines are not counted).
    int problemCount() const;
    bool outOfMemory() const;

    // True with direction 0 when every value is above the one before, else with direction 1
    // when every value is below it; equal neighbours fail both.
    static bool isIndexMonotonic(const QVector<double> &values, int *direction);

private:
    // Reads the frame's samples; false (told in the log) when they cannot be read.
    bool loadFrame(DlisFile *file, int well, int logicalFile, int frame);
    // The frame's samples read: its curve group in the target well.
    void importFrame(DlisFile *file, int well, int logicalFile, int frame,
                     const PdmSharedWell &target, QSet<QString> *groupNames,
                     const ImportOptions &options, PdmuUndoCommand *macro,
                     QList<PdmSharedAttributeGroup> *fileGroups,
                     QList<PdmSharedCurveGroup> *imported);
    void append(int kind, const QString &text);

    PdmDataManager *m_dataManager;
    PdmSharedProject m_project;
    LithologyManager *m_lithology;
    bool m_hasNull = true;
    double m_null = -999.25;
    std::function<void(const QString &)> m_status;
    QList<LogLine> m_log;
    int m_problems = 0;
    bool m_outOfMemory = false;
    QString m_statusText;
};

#endif
