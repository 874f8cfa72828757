#ifndef DATAACTIONSGROUPCOMMANDS_H
#define DATAACTIONSGROUPCOMMANDS_H

#include "zornaappExport.h"

#include "dataActions.h"
#include "pdm.h"
#include "pdmuUndoCommand.h"

#include <QList>

class PdmDataManager;

// Takes the source curves out of their group and puts the N-dimensional curve in, on every
// redo (the push's included); undo the other way round. Removals come first, so the new curve,
// which bears its first source's name, never meets it in the group.
class ZORNAAPP_EXPORT DataActions::GroupNumCurvesCommand : public PdmuUndoCommand
{
public:
    GroupNumCurvesCommand(PdmDataManager *dataManager, const PdmSharedCurveGroup &group,
                          const PdmSharedMultipleNumericCurve &multipleCurve,
                          const QList<PdmSharedNumericCurve> &sources, PdmuUndoCommand *parent);
    ~GroupNumCurvesCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmDataManager *m_dataManager;
    PdmSharedCurveGroup m_group;
    PdmSharedMultipleNumericCurve m_multipleCurve;
    QList<PdmSharedNumericCurve> m_sources;
};

// The N-dimensional curve leaves its group and one numeric curve per dimension comes in, on
// every redo (the push's included); undo the other way round.
class ZORNAAPP_EXPORT DataActions::UngroupMultipleNumCurvesCommand : public PdmuUndoCommand
{
public:
    UngroupMultipleNumCurvesCommand(PdmDataManager *dataManager, const QList<PdmSharedNumericCurve> &newCurves,
                                    const PdmSharedMultipleNumericCurve &multipleCurve, PdmuUndoCommand *parent);
    ~UngroupMultipleNumCurvesCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmDataManager *m_dataManager;
    PdmSharedCurveGroup m_group;
    QList<PdmSharedNumericCurve> m_newCurves;
    PdmSharedMultipleNumericCurve m_multipleCurve;
};

#endif
