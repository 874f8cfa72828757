#ifndef LITHOLOGYPROFILEEDITOR_H
#define LITHOLOGYPROFILEEDITOR_H

#include "lithologyExport.h"
#include "pdm.h"

class PdmuUndoCommand;

// The edits of a well's lithology profile (a curve of lithology ids over an interval index,
// rows in ascending order and never overlapping), without widgets: creating an interval (the
// range cleared, then merged with touching neighbours of its lithology), giving an interval
// another lithology (merging), moving or resizing it, and removing it. Each edit that changes
// something is one undo entry pushed on the undo manager. Depths are stored values.
class LITHOLOGY_EXPORT LithologyProfileEditor
{
public:
    static constexpr double kRelative = 1e-8;
    static constexpr double kAbsolute = 1e-12;

    LithologyProfileEditor(const PdmSharedCurveGroup &group, const PdmSharedNumericCurve &curve);

    // The group has an interval index and holds the curve.
    bool isValid() const;
    int rowCount() const;
    double top(int row) const;
    double base(int row) const;
    // -1 for a row without lithology.
    int lithology(int row) const;
    // The row that holds depth, or -1.
    int rowAt(double depth) const;

    // "Criação de litologia": the row that covers [top, base] afterwards, or -1 when nothing was
    // to change (no thickness, or inside an interval of that lithology).
    int createInterval(double top, double base, int lithology);
    // "Edição da litologia" (merging with touching neighbours of that lithology) or "Edição de
    // litologia"; the row of the interval afterwards, or -1 when nothing changed.
    int changeLithology(int row, int lithology);
    // "Edição da litologia": the row's interval takes [top, base] (exchanged when reversed),
    // keeping its lithology; the row afterwards, or -1 when nothing changed.
    int applyTopBase(int row, double top, double base);
    // "Remoção da litologia".
    bool removeInterval(int row);

    static bool almostEqual(double a, double b);

private:
    void setTop(PdmuUndoCommand *parent, int row, double value);
    void setBase(PdmuUndoCommand *parent, int row, double value);
    void setLithology(PdmuUndoCommand *parent, int row, int lithology);
    void removeRows(PdmuUndoCommand *parent, int row, int count);
    void addInterval(PdmuUndoCommand *parent, int row, double top, double base, int lithology);
    // Makes room for [top, base]; false when an interval of that lithology holds it whole.
    bool clearRange(PdmuUndoCommand *parent, double top, double base, int lithology);
    int insertInterval(PdmuUndoCommand *parent, double top, double base, int lithology);
    // Pushes a parent that changed something, else takes its children back and drops it.
    bool finish(PdmuUndoCommand *parent);

    PdmSharedCurveGroup m_group;
    PdmSharedNumericCurve m_curve;
    PdmSharedIntervalIndex m_index;
};

#endif
