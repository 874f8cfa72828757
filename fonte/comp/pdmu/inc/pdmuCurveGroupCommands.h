#ifndef PDMUCURVEGROUPCOMMANDS_H
#define PDMUCURVEGROUPCOMMANDS_H

#include "pdmuExport.h"

#include "pdm.h"
#include "pdmuUndoCommand.h"

#include <QBitArray>
#include <QMap>
#include <QString>
#include <QVector>



// With applyNow the command makes its change while built and its first redo does nothing;
// without, nothing happens until the first redo (the push of the command or of its macro).

// Opens one level of the group's update block inside a macro; undo closes it. Bracketing the
// edits of a macro with a begin and an end command makes its redo and its undo each run in
// one block, so that every vector of the group reports once.
class PDMU_EXPORT PdmuBeginCGUpdateCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    // The tag is the parent's.
    PdmuBeginCGUpdateCommand(const PdmSharedCurveGroup &group, PdmuUndoCommand *parent,
                             bool applyNow = true);
    ~PdmuBeginCGUpdateCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmSharedCurveGroup m_group;
    bool m_applyNow;
};

// Closes one level of the group's update block; undo opens it again.
class PDMU_EXPORT PdmuEndCGUpdateCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuEndCGUpdateCommand(const PdmSharedCurveGroup &group, PdmuUndoCommand *parent,
                           bool applyNow = true);
    ~PdmuEndCGUpdateCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;

private:
    PdmSharedCurveGroup m_group;
    bool m_applyNow;
};

// Inserts count rows before row into the index and every curve of a group: numeric samples
// and index values take fillValue (a curve's own NA value when it has one), texts fillText.
// Undo removes them.
class PDMU_EXPORT PdmuUpdCGAddRowsCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuUpdCGAddRowsCommand(const PdmSharedCurveGroup &group, int row, int count,
                            double fillValue, const QString &fillText,
                            PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr,
                            bool applyNow = true);
    ~PdmuUpdCGAddRowsCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;
    // The whole group once rows went in: the step's other commands may have replaced a vector
    // from its state before the insertion.
    void rowGroups(QList<RowGroup> *groups) const override;

private:
    void apply();

    PdmSharedCurveGroup m_group;
    int m_row;
    int m_count;
    double m_fillValue;
    QString m_fillText;
    bool m_applyNow;
    // Only rows that were inserted are taken out again.
    bool m_added = false;
    // The line ids the rows got at the first insertion.
    QVector<int> m_lineIds;
};

// Removes count rows from firstRow on from the index and every curve of a group and puts them
// back on undo exactly: values, invalid flags and line ids. A run outside the group changes
// nothing.
class PDMU_EXPORT PdmuUpdCGRemRowsCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    PdmuUpdCGRemRowsCommand(const PdmSharedCurveGroup &group, int firstRow, int rowCount,
                            PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr,
                            bool applyNow = true);
    ~PdmuUpdCGRemRowsCommand() override;

    void undo() override;
    void doRedo(bool firstTime) override;
    // The whole group once rows went out (as for the insertion).
    void rowGroups(QList<RowGroup> *groups) const override;

private:
    // The removed samples of one vector and the removed rows (0 = firstRow) that were invalid.
    struct NumericRows
    {
        QVector<double> values;
        QBitArray invalid;
    };
    struct TextRows
    {
        QVector<QString> values;
        QBitArray invalid;
    };
    // One curve: one NumericRows per dimension (one for a numeric curve), or the texts.
    struct CurveRows
    {
        QVector<NumericRows> numeric;
        TextRows text;
    };

    bool save();
    void remove();
    void restore();

    bool m_applyNow;
    PdmSharedCurveGroup m_group;
    int m_firstRow;
    int m_rowCount;
    bool m_saved = false;
    // True while the rows are out of the group.
    bool m_removed = false;
    QMap<QString, CurveRows> m_removedCurves;
    // Numeric index: one entry; interval index: tops, then bases; sequential: none.
    QVector<NumericRows> m_indexRows;
    bool m_hadLineIds = false;
    // The line ids of the removed rows.
    QVector<int> m_lineIds;
};

#endif
