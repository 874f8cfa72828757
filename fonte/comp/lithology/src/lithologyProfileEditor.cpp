/*
 * Edits a profile of depth intervals, whose tops and bases live in the group's index and whose
 * lithology codes live in a curve, as undoable steps. Each public edit creates a parent command,
 * and the small helpers hang child commands on it. Since children take effect as they are built,
 * row numbers and depths must be read with the earlier children in mind. Placing an interval means
 * clearRange first, then insertInterval, and finish closes the step. Depths are compared with a
 * tolerance, so nearly equal boundaries count as touching.
 */
#include "lithologyProfileEditor.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmuCurveDataCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuIndexDataCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <memory>

LithologyProfileEditor::LithologyProfileEditor(const PdmSharedCurveGroup &group, const PdmSharedNumericCurve &curve)
    : m_group(group), m_curve(curve)
{
    CALL_STACK_SCOPE("LithologyProfileEditor::LithologyProfileEditor");
    if (m_group) {
        m_group->loadData();
        // A group with another kind of index leaves m_index null, which isValid reports.
        m_index = m_group->index().objectCast<PdmIntervalIndex>();
    }
}

bool LithologyProfileEditor::isValid() const
{
    return m_group && m_curve && m_index && m_curve->group() == m_group;
}

int LithologyProfileEditor::rowCount() const
{
    return m_index ? m_index->numValues() : 0;
}

double LithologyProfileEditor::top(int row) const
{
    return m_index->topVector()->value(row);
}

double LithologyProfileEditor::base(int row) const
{
    return m_index->baseVector()->value(row);
}

// Gives -1 for no usable code: a row out of range, a missing or non-finite value, or one too large
// for an int, whose conversion would be undefined. Fractions are cut off.
int LithologyProfileEditor::lithology(int row) const
{
    if (row < 0 || row >= m_curve->size() || !m_curve->isValid(row))
        return -1;
    const double value = m_curve->value(row);
    if (!std::isfinite(value) || value == m_curve->naValue() || std::fabs(value) > 2147483647.0)
        return -1;
    return int(value);
}

int LithologyProfileEditor::rowAt(double depth) const
{
    // The first match wins, so a shared boundary belongs to the upper row: with [100,110] and
    // [110,120], depth 110 gives row 0.
    for (int r = 0; r < rowCount(); ++r) {
        if ((top(r) < depth || almostEqual(top(r), depth)) && (depth < base(r) || almostEqual(depth, base(r))))
            return r;
    }
    return -1;
}

bool LithologyProfileEditor::almostEqual(double a, double b)
{
    const double d = std::fabs(a - b);
    // The absolute limit serves values near zero, where a relative one would shrink to nothing;
    // the relative limit serves large depths.
    return d < kAbsolute || d <= kRelative * std::max(std::fabs(a), std::fabs(b));
}

namespace {

bool liLess(double a, double b)
{
    // Nearly equal depths are not less, so intervals that merely touch do not count as
    // overlapping.
    return a < b && !LithologyProfileEditor::almostEqual(a, b);
}

bool liLessOrEqual(double a, double b)
{
    return a < b || LithologyProfileEditor::almostEqual(a, b);
}

} // namespace

void LithologyProfileEditor::setTop(PdmuUndoCommand *parent, int row, double value)
{
    // Column 0 of the interval index is the top, column 1 the base.
    new PdmuUpdIntIndexDataValueCommand(m_index, value, row, 0, parent);
}

void LithologyProfileEditor::setBase(PdmuUndoCommand *parent, int row, double value)
{
    new PdmuUpdIntIndexDataValueCommand(m_index, value, row, 1, parent);
}

void LithologyProfileEditor::setLithology(PdmuUndoCommand *parent, int row, int lithology)
{
    new PdmuUpdNumCurveDataValueCommand(m_curve, double(lithology), row, parent);
}

void LithologyProfileEditor::removeRows(PdmuUndoCommand *parent, int row, int count)
{
    new PdmuUpdCGRemRowsCommand(m_group, row, count, parent);
}

void LithologyProfileEditor::addInterval(PdmuUndoCommand *parent, int row, double topValue, double baseValue,
                                         int lithology)
{
    // The row must exist before its top, base and code can be set.
    new PdmuUpdCGAddRowsCommand(m_group, row, 1, std::numeric_limits<double>::max(), QString(), parent);
    setTop(parent, row, topValue);
    setBase(parent, row, baseValue);
    setLithology(parent, row, lithology);
}

// Empties [t, b] by trimming, splitting or removing the rows that overlap it. Returns false, with
// nothing changed, when one row already covers the whole range with the same lithology.
bool LithologyProfileEditor::clearRange(PdmuUndoCommand *parent, double t, double b, int lithology)
{
    CALL_STACK_SCOPE("LithologyProfileEditor::clearRange");
    // Each child is applied as it is built: every step reads the profile as it now is.
    for (int r = 0; r < rowCount(); ++r) {
        if (liLessOrEqual(top(r), t) && liLessOrEqual(b, base(r)) && lithology == this->lithology(r))
            return false;
    }
    // Runs from the bottom up, because a split or removal at r shifts only the rows after it,
    // which are already done.
    for (int r = rowCount() - 1; r >= 0; --r) {
        const double rt = top(r), rb = base(r);
        if (!liLess(rt, b) || !liLess(t, rb))
            continue; // no overlap
        const bool keepsAbove = liLess(rt, t);
        const bool keepsBelow = liLess(b, rb);
        if (keepsAbove && keepsBelow) {
            // The range lies strictly inside: the lower part becomes a row of its own.
            const int old = this->lithology(r);
            // For a row [100,200] and a range [120,150], the row becomes [100,120] and a new row
            // [150,200] takes the old code. Both rb and the code were read before the row changed.
            setBase(parent, r, t);
            addInterval(parent, r + 1, b, rb, old);
        } else if (keepsAbove) {
            setBase(parent, r, t);
        } else if (keepsBelow) {
            setTop(parent, r, b);
        } else {
            removeRows(parent, r, 1);
        }
    }
    return true;
}

// Expects [t, b] to be free and the rows to be in depth order. It joins touching neighbours of the
// same lithology instead of adding a row, and returns the row that now holds the range.
int LithologyProfileEditor::insertInterval(PdmuUndoCommand *parent, double t, double b, int lithology)
{
    CALL_STACK_SCOPE("LithologyProfileEditor::insertInterval");
    int p = 0;
    while (p < rowCount() && liLessOrEqual(base(p), t))
        ++p;
    const bool withPrevious = p > 0 && almostEqual(base(p - 1), t) && this->lithology(p - 1) == lithology;
    const bool withNext = p < rowCount() && almostEqual(top(p), b) && this->lithology(p) == lithology;
    // Filling [120,150] between [100,120] and [150,200] of the same code leaves one row [100,200];
    // the lower base is read before its row goes.
    if (withPrevious && withNext) {
        const double nextBase = base(p);
        removeRows(parent, p, 1);
        setBase(parent, p - 1, nextBase);
        return p - 1;
    }
    if (withPrevious) {
        setBase(parent, p - 1, b);
        return p - 1;
    }
    if (withNext) {
        setTop(parent, p, t);
        return p;
    }
    addInterval(parent, p, t, b, lithology);
    return p;
}

// Takes ownership of the command. One without children is deleted here and never reaches the undo
// stack.
bool LithologyProfileEditor::finish(PdmuUndoCommand *parent)
{
    std::unique_ptr<PdmuUndoCommand> owned(parent);
    if (owned->childCount() == 0)
        return false;
    if (PdmuUndoManager *undo = PdmuUndoManager::instance()) {
        // A step the stack refuses (the profile's vectors of different lengths) changed nothing.
        return undo->pushCommand(owned.release());
    } else {
        // No stack to keep it: the change stays, without undo.
        owned->redo();
    }
    return true;
}

int LithologyProfileEditor::createInterval(double t, double b, int lithology)
{
    CALL_STACK_SCOPE("LithologyProfileEditor::createInterval");
    if (!isValid() || !std::isfinite(t) || !std::isfinite(b) || almostEqual(t, b))
        return -1;
    if (t > b)
        std::swap(t, b);
    auto *parent = new PdmuUndoCommand(QCoreApplication::translate("LithologyProfileEditor", "Criação de litologia"));
    // Nothing was changed in this case, so finish just disposes of the empty command.
    if (!clearRange(parent, t, b, lithology)) {
        finish(parent);
        return -1;
    }
    const int row = insertInterval(parent, t, b, lithology);
    finish(parent);
    return row;
}

int LithologyProfileEditor::changeLithology(int row, int lithology)
{
    CALL_STACK_SCOPE("LithologyProfileEditor::changeLithology");
    if (!isValid() || row < 0 || row >= rowCount() || this->lithology(row) == lithology)
        return -1;
    const int n = rowCount();
    // Neighbours merge only when they touch the row and already have the new code.
    const bool previous = row > 0 && almostEqual(base(row - 1), top(row)) && this->lithology(row - 1) == lithology;
    const bool next = row + 1 < n && almostEqual(top(row + 1), base(row)) && this->lithology(row + 1) == lithology;
    auto *parent = new PdmuUndoCommand(previous || next
                                           ? QCoreApplication::translate("LithologyProfileEditor", "Edição da litologia")
                                           : QCoreApplication::translate("LithologyProfileEditor", "Edição de litologia"));
    int result = row;
    if (previous)
        setTop(parent, row, top(row - 1));
    if (next)
        setBase(parent, row, base(row + 1));
    setLithology(parent, row, lithology);
    // The row has taken over its neighbours' depths, so they can go, the lower one first because
    // removing the upper one shifts the numbers. With A [100,110], B [110,120], A [120,130],
    // turning B into A leaves one row [100,130], and the result is 0.
    if (next)
        removeRows(parent, row + 1, 1);
    if (previous) {
        removeRows(parent, row - 1, 1);
        result = row - 1;
    }
    finish(parent);
    return result;
}

int LithologyProfileEditor::applyTopBase(int row, double t, double b)
{
    CALL_STACK_SCOPE("LithologyProfileEditor::applyTopBase");
    if (!isValid() || row < 0 || row >= rowCount() || !std::isfinite(t) || !std::isfinite(b))
        return -1;
    if (t > b)
        std::swap(t, b);
    const double curTop = top(row), curBase = base(row);
    if ((almostEqual(curTop, t) && almostEqual(curBase, b)) || almostEqual(t, b))
        return -1;
    const int own = lithology(row);
    auto *parent = new PdmuUndoCommand(QCoreApplication::translate("LithologyProfileEditor", "Edição da litologia"));
    // Pulling in a single end only frees space, so no other row needs to change.
    if (almostEqual(curTop, t) && liLess(b, curBase)) {
        setBase(parent, row, b);
        finish(parent);
        return row;
    }
    if (almostEqual(curBase, b) && liLess(curTop, t)) {
        setTop(parent, row, t);
        finish(parent);
        return row;
    }
    // Any other change: the interval leaves its place and comes back on [t, b], so that no part
    // of its old extent outside [t, b] stays behind.
    removeRows(parent, row, 1);
    int result = -1;
    // Moving [100,120] to [110,130] above a different [120,150] trims that one to [130,150] and
    // leaves [100,110] empty.
    if (clearRange(parent, t, b, own))
        result = insertInterval(parent, t, b, own);
    else
        result = rowAt((t + b) / 2);
    finish(parent);
    return result;
}

bool LithologyProfileEditor::removeInterval(int row)
{
    CALL_STACK_SCOPE("LithologyProfileEditor::removeInterval");
    if (!isValid() || row < 0 || row >= rowCount())
        return false;
    auto *parent = new PdmuUndoCommand(QCoreApplication::translate("LithologyProfileEditor", "Remoção da litologia"));
    // Leaves a gap: the neighbours are not stretched over it.
    removeRows(parent, row, 1);
    return finish(parent);
}
