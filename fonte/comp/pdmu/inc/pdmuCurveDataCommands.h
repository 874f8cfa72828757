#ifndef PDMUCURVEDATACOMMANDS_H
#define PDMUCURVEDATACOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"

#include <QString>
#include <QVector>



// Replaces one stored sample of a curve (in the vector's own unit) and writes the old one back
// on undo. The old value is read once: while built with applyNow (which also writes the new
// one), else at the first redo. A row or dimension outside the curve changes nothing.
class PDMU_EXPORT PdmuUpdCurveDataValueCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    ~PdmuUpdCurveDataValueCommand() override;

protected:
    PdmuUpdCurveDataValueCommand(const PdmSharedCurve &curve, int row, PdmuUndoCommand *parent,
                                 QObject *widget, bool applyNow);

    int m_row;
    bool m_applyNow;
    // Undo writes only an old value that was read.
    bool m_oldKept = false;
};

class PDMU_EXPORT PdmuUpdNumCurveDataValueCommand : public PdmuUpdCurveDataValueCommand
{
    Q_OBJECT

public:
    PdmuUpdNumCurveDataValueCommand(const PdmSharedNumericCurve &curve, double value, int row,
                                    PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr,
                                    bool applyNow = true);
    ~PdmuUpdNumCurveDataValueCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    bool isRowInRange() const;
    void write(bool keepOld);

    PdmSharedNumericCurve m_curve;
    double m_oldValue = 0.0;
    double m_newValue;
};

class PDMU_EXPORT PdmuUpdTextCurveDataValueCommand : public PdmuUpdCurveDataValueCommand
{
    Q_OBJECT

public:
    PdmuUpdTextCurveDataValueCommand(const PdmSharedTextCurve &curve, const QString &value,
                                     int row, PdmuUndoCommand *parent = nullptr,
                                     QObject *widget = nullptr, bool applyNow = true);
    ~PdmuUpdTextCurveDataValueCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    bool isRowInRange() const;
    void write(bool keepOld);

    PdmSharedTextCurve m_curve;
    QString m_oldText;
    QString m_newText;
};

// Samples of one numeric curve, each replaced as a PdmuUpdNumCurveDataValueCommand built
// without applyNow would: in the order added, the old value read at the first redo, a row
// outside the curve left alone; undo writes the old values back last first. For edits of many
// cells, where a command per cell cost more than its write.
class PDMU_EXPORT PdmuUpdNumCurveDataValuesCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuUpdNumCurveDataValuesCommand(const PdmSharedNumericCurve &curve, PdmuUndoCommand *parent = nullptr,
                                     QObject *widget = nullptr);
    ~PdmuUpdNumCurveDataValuesCommand() override;

    // Before the first redo only.
    void add(int row, double value);
    int sampleCount() const;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    struct Sample
    {
        int row;
        bool kept;
        double oldValue;
        double newValue;
    };

    PdmSharedNumericCurve m_curve;
    QVector<Sample> m_samples;
};

// The sample of one dimension; the curve's current dimension is left as it was.
class PDMU_EXPORT PdmuUpdMultCurveDataValueCommand : public PdmuUpdCurveDataValueCommand
{
    Q_OBJECT

public:
    PdmuUpdMultCurveDataValueCommand(const PdmSharedMultipleNumericCurve &curve, double value,
                                     int row, int dimension, PdmuUndoCommand *parent = nullptr,
                                     QObject *widget = nullptr, bool applyNow = true);
    ~PdmuUpdMultCurveDataValueCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    // Selects the dimension; false (nothing selected) when the sample does not exist.
    bool selectInRange() const;
    void write(bool keepOld);

    PdmSharedMultipleNumericCurve m_curve;
    int m_dimension;
    double m_oldValue = 0.0;
    double m_newValue;
};

#endif
