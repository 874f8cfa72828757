#ifndef PDMUDATACOMMANDS_H
#define PDMUDATACOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmData.h"
#include "pdmuUndoCommand.h"



// Replace the whole vector of one data carrier (values, invalid flags, NA settings, units).
// Nothing changes while built; every redo, the push's included, writes the new vector and undo
// the one the carrier had right before the first redo (after the step's earlier commands ran,
// a row command among them). Both copies live in private carriers
// outside the project, so the caller may change or drop its vector afterwards. A null carrier
// makes a command that changes nothing. A vector of another length is judged with the other
// commands of its step: the step must leave the group's vectors of one length.
class PDMU_EXPORT PdmuUpdNumDataCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuUpdNumDataCommand(const PdmSharedNumericData &data, const PdmNumericVector &values,
                          PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~PdmuUpdNumDataCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;
    // The group of the carrier's curve or index, when the number of values changed.
    void rowGroups(QList<RowGroup> *groups) const override;

private:
    PdmSharedNumericData m_data;
    PdmSharedNumericData m_oldData;
    PdmSharedNumericData m_newData;
};

class PDMU_EXPORT PdmuUpdTextDataCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuUpdTextDataCommand(const PdmSharedTextData &data, const PdmVector<QString> &values,
                           PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr);
    ~PdmuUpdTextDataCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;
    // The group of the carrier's curve or index, when the number of values changed.
    void rowGroups(QList<RowGroup> *groups) const override;

private:
    PdmSharedTextData m_data;
    PdmSharedTextData m_oldData;
    PdmSharedTextData m_newData;
};

#endif
