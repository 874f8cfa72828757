#ifndef PDMUMERGESEMANTICMANAGERS_H
#define PDMUMERGESEMANTICMANAGERS_H

#include "pdmuExport.h"

#include "pdm.h"

#include <QObject>
#include <QString>

class PdmDataManager;
class PdmuUndoCommand;

// Brings the semantic catalogue of a target data manager into line with a source's, matching
// semantics by tag: adds what only the source has, updates what both have property by
// property, removes what the source lacks, each on request. With a parent command every change
// is a child command of it (the caller pushes the parent as one step); without, the model's
// setters are called and nothing is recorded. Refused changes are reported and never stop the
// walk; what was changed before stays changed.
class PDMU_EXPORT PdmuMergeSemanticManagers : public QObject
{
    Q_OBJECT

public:
    // workUnitKey: the object attribute that holds a semantic's work unit symbol, checked
    // against its unit category ("pdmSWorkUnit").
    explicit PdmuMergeSemanticManagers(const QString &workUnitKey);
    ~PdmuMergeSemanticManagers() override;

    // True when no error was met. The report is extended: a non-empty incoming report framed
    // by separator lines, the errors, then the counts.
    bool merge(PdmDataManager *source, PdmDataManager *target, PdmuUndoCommand *parent,
               bool add, bool remove, bool update, QString *report);
    // The removal pass for one target semantic and its subtree (children first).
    bool mergeDelSemantic(PdmDataManager *source, PdmDataManager *target,
                          PdmuUndoCommand *parent, PdmSharedSemantic semantic, int *removed,
                          QString *errors);
    // The add and update pass for one source semantic and its subtree (father first).
    bool mergeAddUpdSemantic(PdmDataManager *target, PdmuUndoCommand *parent,
                             PdmSharedSemantic semantic, bool add, bool update, int *added,
                             int *updated, QString *errors);

signals:
    void mergeSemanticAdded(PdmSharedSemantic semantic);
    void mergeSemanticRemoved(PdmSharedSemantic semantic);
    void mergeSemanticUpdated(PdmSharedSemantic semantic);

private:
    bool updateSemantic(PdmDataManager *target, PdmuUndoCommand *parent,
                        const PdmSharedSemantic &source, const PdmSharedSemantic &semantic,
                        const PdmSharedSemantic &father, QString *errors, bool *changed);
    PdmSharedSemantic addSemantic(PdmDataManager *target, PdmuUndoCommand *parent,
                                  const PdmSharedSemantic &source,
                                  const PdmSharedSemantic &father);

    QString m_workUnitKey;
};

#endif
