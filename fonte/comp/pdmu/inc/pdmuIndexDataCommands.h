#ifndef PDMUINDEXDATACOMMANDS_H
#define PDMUINDEXDATACOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmuUndoCommand.h"

#include <QVector>



// Replace every value of a group's index (the row count of a sequential index) together with
// the group's line ids. The old state is taken while built; with applyNow the new one is
// written then and the push does nothing more, else the push writes it. Line ids are written
// only while the group still tracks lines; the values come back in any case, so rows are never
// lost because tracking was switched off in between.
class PDMU_EXPORT PdmuUpdIndexDataCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    ~PdmuUpdIndexDataCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;
    // The index's group: a new number of rows is judged with the other commands of the step,
    // which must leave every curve of the group with as many.
    void rowGroups(QList<RowGroup> *groups) const override;

protected:
    PdmuUpdIndexDataCommand(const PdmSharedIndex &index, const QVector<int> &lineIds,
                            PdmuUndoCommand *parent, bool applyNow);

    // Writes the new state (or the old one); the line ids follow.
    virtual void writeValues(bool newState) = 0;
    void apply(bool newState);

    bool m_applyNow;
    PdmSharedCurveGroup m_group;
    // Set by the concrete class: the new state has another number of rows than the old one.
    bool m_lengthChanged = false;
    bool m_trackLines = false;
    QVector<int> m_oldLineIds;
    int m_oldNextLineId = 0;
    QVector<int> m_newLineIds;
};

class PDMU_EXPORT PdmuUpdSeqIndexSizeCommand : public PdmuUpdIndexDataCommand
{
    Q_OBJECT

public:
    PdmuUpdSeqIndexSizeCommand(const PdmSharedSequentialIndex &index, int newSize,
                               const QVector<int> &lineIds, PdmuUndoCommand *parent = nullptr,
                               bool applyNow = true);
    ~PdmuUpdSeqIndexSizeCommand() override;

protected:
    void writeValues(bool newState) override;

private:
    PdmSharedSequentialIndex m_index;
    int m_oldSize = 0;
    int m_newSize;
};

class PDMU_EXPORT PdmuUpdNumIndexDataCommand : public PdmuUpdIndexDataCommand
{
    Q_OBJECT

public:
    PdmuUpdNumIndexDataCommand(const PdmSharedNumericIndex &index, const PdmNumericVector &values,
                               const QVector<int> &lineIds, PdmuUndoCommand *parent = nullptr,
                               bool applyNow = true);
    ~PdmuUpdNumIndexDataCommand() override;

protected:
    void writeValues(bool newState) override;

private:
    PdmSharedNumericData m_data;
    PdmSharedNumericData m_oldValues;
    PdmSharedNumericData m_newValues;
};

class PDMU_EXPORT PdmuUpdIntIndexDataCommand : public PdmuUpdIndexDataCommand
{
    Q_OBJECT

public:
    PdmuUpdIntIndexDataCommand(const PdmSharedIntervalIndex &index, const PdmNumericVector &tops,
                               const PdmNumericVector &bases, const QVector<int> &lineIds,
                               PdmuUndoCommand *parent = nullptr, bool applyNow = true);
    ~PdmuUpdIntIndexDataCommand() override;

protected:
    void writeValues(bool newState) override;

private:
    PdmSharedNumericData m_topsData;
    PdmSharedNumericData m_basesData;
    PdmSharedNumericData m_oldTops;
    PdmSharedNumericData m_oldBases;
    PdmSharedNumericData m_newTops;
    PdmSharedNumericData m_newBases;
};

// One value of an index row. The old value is the one found at the first write (while built
// with applyNow, else at the push). A row or vector outside the index changes nothing.
class PDMU_EXPORT PdmuUpdIndexDataValueCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    ~PdmuUpdIndexDataValueCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

protected:
    PdmuUpdIndexDataValueCommand(const PdmSharedIndex &index, double value, int row,
                                 PdmuUndoCommand *parent, QObject *widget, bool applyNow);

    // The vector written, selected; null when the row is outside it.
    virtual PdmNumericVector *target() const = 0;
    void write(bool keepOld);

    int m_row;
    double m_oldValue = 0.0;
    double m_newValue;
    bool m_applyNow;
    bool m_oldKept = false;
};

class PDMU_EXPORT PdmuUpdNumIndexDataValueCommand : public PdmuUpdIndexDataValueCommand
{
    Q_OBJECT

public:
    PdmuUpdNumIndexDataValueCommand(const PdmSharedNumericIndex &index, double value, int row,
                                    PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr,
                                    bool applyNow = true);
    ~PdmuUpdNumIndexDataValueCommand() override;

protected:
    PdmNumericVector *target() const override;

private:
    PdmSharedNumericIndex m_index;
};

// vectorNo 0 writes the tops, 1 the bases; that vector stays selected afterwards.
class PDMU_EXPORT PdmuUpdIntIndexDataValueCommand : public PdmuUpdIndexDataValueCommand
{
    Q_OBJECT

public:
    PdmuUpdIntIndexDataValueCommand(const PdmSharedIntervalIndex &index, double value, int row,
                                    int vectorNo, PdmuUndoCommand *parent = nullptr,
                                    QObject *widget = nullptr, bool applyNow = true);
    ~PdmuUpdIntIndexDataValueCommand() override;

protected:
    PdmNumericVector *target() const override;

private:
    PdmSharedIntervalIndex m_index;
    int m_vectorNo;
};

// The invalid flag of one index row; the push applies it. An interval index row gets the same
// flag on its top and its base, and undo gives each back its own old flag.
class PDMU_EXPORT PdmuUpdIndexDataValidCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    ~PdmuUpdIndexDataValidCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

protected:
    PdmuUpdIndexDataValidCommand(const PdmSharedIndex &index, bool valid, int row,
                                 PdmuUndoCommand *parent);

    virtual bool isRowInRange() const = 0;
    // The vectors of the row (numeric: one; interval: tops, then bases).
    virtual QVector<PdmNumericVector *> vectors() const = 0;
    // Reads the old flags; called by the constructor of the concrete class.
    void keepOld();

    int m_row;
    // One per vector; empty when the row did not exist when built.
    QVector<bool> m_oldValid;
    bool m_newValid;
};

class PDMU_EXPORT PdmuUpdNumIndexDataValidCommand : public PdmuUpdIndexDataValidCommand
{
    Q_OBJECT

public:
    PdmuUpdNumIndexDataValidCommand(const PdmSharedNumericIndex &index, bool valid, int row,
                                    PdmuUndoCommand *parent = nullptr);
    ~PdmuUpdNumIndexDataValidCommand() override;

protected:
    bool isRowInRange() const override;
    QVector<PdmNumericVector *> vectors() const override;

private:
    PdmSharedNumericIndex m_index;
};

class PDMU_EXPORT PdmuUpdIntIndexDataValidCommand : public PdmuUpdIndexDataValidCommand
{
    Q_OBJECT

public:
    PdmuUpdIntIndexDataValidCommand(const PdmSharedIntervalIndex &index, bool valid, int row,
                                    PdmuUndoCommand *parent = nullptr);
    ~PdmuUpdIntIndexDataValidCommand() override;

protected:
    bool isRowInRange() const override;
    QVector<PdmNumericVector *> vectors() const override;

private:
    PdmSharedIntervalIndex m_index;
};

#endif
