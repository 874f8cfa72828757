#ifndef PDMUCURVEDATAVALIDCOMMANDS_H
#define PDMUCURVEDATAVALIDCOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"

// Sets or clears the invalid flag of one sample. Nothing changes while the command is built:
// the push applies it. The old flag is read when built; undo writes it back only when it was
// read (the row existed then), so a row that did not exist is never given a made-up flag.
class PDMU_EXPORT PdmuUpdCurveDataValidCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    ~PdmuUpdCurveDataValidCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override = 0;

protected:
    PdmuUpdCurveDataValidCommand(const PdmSharedCurve &curve, bool valid, int row,
                                 PdmuUndoCommand *parent);

    // True when the sample exists; a multiple curve's dimension is selected by the caller.
    virtual bool isRowInRange() const = 0;
    // Writes the flag when the sample exists.
    virtual void writeValid(bool valid) = 0;

    int m_row;
    bool m_oldValid = true;
    bool m_newValid;
    bool m_oldKnown = false;
};

class PDMU_EXPORT PdmuUpdNumCurveDataValidCommand : public PdmuUpdCurveDataValidCommand
{
    Q_OBJECT

public:
    PdmuUpdNumCurveDataValidCommand(const PdmSharedNumericCurve &curve, bool valid, int row,
                                    PdmuUndoCommand *parent = nullptr);
    ~PdmuUpdNumCurveDataValidCommand() override;

    void doRedo(bool firstTime) override;

protected:
    bool isRowInRange() const override;
    void writeValid(bool valid) override;

private:
    PdmSharedNumericCurve m_curve;
};

class PDMU_EXPORT PdmuUpdTextCurveDataValidCommand : public PdmuUpdCurveDataValidCommand
{
    Q_OBJECT

public:
    PdmuUpdTextCurveDataValidCommand(const PdmSharedTextCurve &curve, bool valid, int row,
                                     PdmuUndoCommand *parent = nullptr);
    ~PdmuUpdTextCurveDataValidCommand() override;

    void doRedo(bool firstTime) override;

protected:
    bool isRowInRange() const override;
    void writeValid(bool valid) override;

private:
    PdmSharedTextCurve m_curve;
};

// The flag of one dimension; the curve's current dimension is left as it was.
class PDMU_EXPORT PdmuUpdMultCurveDataValidCommand : public PdmuUpdCurveDataValidCommand
{
    Q_OBJECT

public:
    PdmuUpdMultCurveDataValidCommand(const PdmSharedMultipleNumericCurve &curve, bool valid,
                                     int row, int dimension, PdmuUndoCommand *parent = nullptr);
    ~PdmuUpdMultCurveDataValidCommand() override;

    void doRedo(bool firstTime) override;

protected:
    bool isRowInRange() const override;
    void writeValid(bool valid) override;

private:
    PdmSharedMultipleNumericCurve m_curve;
    int m_dimension;
};

#endif
