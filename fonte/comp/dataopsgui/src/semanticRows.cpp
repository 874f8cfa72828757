/*
 * Turns a curve or an index into one row of the parallel lists that a semantic is chosen over, and
 * later writes that row back. The edit functions append a row with the name, a sample value, the
 * current unit and the semantic; the apply functions compare the row with the object and change
 * only what differs. With a parent undo command each change becomes a child command, and without
 * one it is set directly on the object. The caller must remember which row belongs to which
 * object, since a null object adds none.
 */
#include "semanticRows.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmIndex.h"
#include "pdmuCurveCommands.h"
#include "pdmuIndexCommands.h"
#include "unit.h"

#include <QDate>

namespace {
// Appends exactly one entry to each list, so the lists stay aligned, and wraps sample and unit in
// one-element lists so that each row has one unit per sample.
void appendSemanticRow(const QString &name, const QVariant &sample, const QString &unit,
                       const PdmSharedSemantic &semantic, QStringList &names, QList<QVariantList> &samples,
                       QList<QVariantList> &units, QList<PdmSharedSemantic> &semantics)
{
    names.append(name);
    samples.append(QVariantList{sample});
    units.append(QVariantList{unit});
    semantics.append(semantic);
}

// A row with a unit value and a semantic.
bool semanticRowUsable(int row, const QList<QVariantList> &units, const QList<PdmSharedSemantic> &semantics)
{
    // The bounds are tested before at() is called. A row with a null semantic is not usable, so
    // the apply functions leave its object unchanged.
    return row >= 0 && row < units.size() && row < semantics.size() && !units.at(row).isEmpty() &&
           semantics.at(row);
}

// Call only after semanticRowUsable(), since first() needs a non-empty list.
Unit semanticRowUnit(int row, const QList<QVariantList> &units)
{
    return Unit(units.at(row).first().toString());
}
}

void editCurveSemantic(const PdmSharedCurve &curve, QStringList &names, QList<QVariantList> &samples,
                       QList<QVariantList> &units, QList<PdmSharedSemantic> &semantics)
{
    CALL_STACK_SCOPE("editCurveSemantic");
    if (!curve)
        return;
    // The sample stands for the curve's kind of data when a semantic's data type is tested: a
    // number by default, a date as text for text curves.
    QVariant sample = 10;
    QString unit;
    switch (curve->type()) {
    case PdmCurve::TextCurveType:
        sample = QDate::currentDate().toString(Qt::ISODate);
        break;
    case PdmCurve::NumericCurveType:
        unit = pdmCast<PdmNumericCurve>(curve)->unit().symbol();
        break;
    case PdmCurve::ScriptedNumericCurveType:
        unit = pdmCast<PdmScriptedNumericCurve>(curve)->unit().symbol();
        break;
    case PdmCurve::MultipleNumericCurveType: {
        const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve);
        // Only dimension 0 represents the curve, as in applyCurveSemantic(); with no dimensions
        // the unit stays empty.
        if (multiple->dimensions() > 0)
            unit = multiple->unit(0).symbol();
        break;
    }
    default:
        break;
    }
    appendSemanticRow(curve->name(), sample, unit, curve->semantic(), names, samples, units, semantics);
}

// Index kinds other than numeric and interval get a row with an empty unit.
void editIndexSemantic(const PdmSharedIndex &index, QStringList &names, QList<QVariantList> &samples,
                       QList<QVariantList> &units, QList<PdmSharedSemantic> &semantics)
{
    CALL_STACK_SCOPE("editIndexSemantic");
    if (!index)
        return;
    QString unit;
    if (index->kind() == PdmIndex::NumericKind)
        unit = pdmCast<PdmNumericIndex>(index)->unit().symbol();
    else if (index->kind() == PdmIndex::IntervalKind)
        unit = pdmCast<PdmIntervalIndex>(index)->unit().symbol();
    appendSemanticRow(index->name(), 10, unit, index->semantic(), names, samples, units, semantics);
}

// Returns true if at least one change was made or queued. Semantic and unit are compared
// separately: the same semantic with the unit going from "m" to "ft" gives one unit change, and a
// row equal to the curve gives false and no command.
bool applyCurveSemantic(const PdmSharedCurve &curve, int row, const QList<QVariantList> &units,
                        const QList<PdmSharedSemantic> &semantics, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("applyCurveSemantic");
    if (!curve || !semanticRowUsable(row, units, semantics))
        return false;
    bool added = false;
    const PdmSharedSemantic semantic = semantics.at(row);
    if (semantic != curve->semantic()) {
        // The new command is handed to parent and not kept here; the curve itself is not set in
        // that branch.
        if (parent)
            new PdmuUpdCurvePropertiesCommand::SetCurveSemantic(curve, semantic, parent);
        else
            curve->setSemantic(semantic);
        added = true;
    }
    const Unit unit = semanticRowUnit(row, units);
    switch (curve->type()) {
    case PdmCurve::NumericCurveType: {
        const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve);
        if (unit != numeric->unit()) {
            if (parent)
                new PdmuUpdCurvePropertiesCommand::SetNumCurveUnit(numeric, unit, parent);
            else
                numeric->setUnit(unit);
            added = true;
        }
        break;
    }
    case PdmCurve::ScriptedNumericCurveType: {
        const PdmSharedScriptedNumericCurve scripted = pdmCast<PdmScriptedNumericCurve>(curve);
        if (unit != scripted->unit()) {
            if (parent)
                new PdmuUpdCurvePropertiesCommand::SetScrCurveUnit(scripted, unit, parent);
            else
                scripted->setUnit(unit);
            added = true;
        }
        break;
    }
    case PdmCurve::MultipleNumericCurveType: {
        const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve);
        // Only dimension 0 takes the row's unit; the other dimensions keep theirs.
        if (multiple->dimensions() > 0 && unit != multiple->unit(0)) {
            if (parent)
                new PdmuUpdCurvePropertiesCommand::SetMultCurveUnit(multiple, 0, unit, parent);
            else
                multiple->setUnit(0, unit);
            added = true;
        }
        break;
    }
    // For the remaining curve types the row's unit is ignored.
    default:
        break;
    }
    return added;
}

// Works like applyCurveSemantic(), with the unit applied only to numeric and interval indexes.
bool applyIndexSemantic(const PdmSharedIndex &index, int row, const QList<QVariantList> &units,
                        const QList<PdmSharedSemantic> &semantics, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("applyIndexSemantic");
    if (!index || !semanticRowUsable(row, units, semantics))
        return false;
    bool added = false;
    const PdmSharedSemantic semantic = semantics.at(row);
    if (semantic != index->semantic()) {
        if (parent)
            new PdmuUpdIndexPropertiesCommand::SetSemantic(index, semantic, parent);
        else
            index->setSemantic(semantic);
        added = true;
    }
    const Unit unit = semanticRowUnit(row, units);
    if (index->kind() == PdmIndex::NumericKind) {
        const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index);
        if (unit != numeric->unit()) {
            if (parent)
                new PdmuUpdIndexPropertiesCommand::SetNumIndexUnit(numeric, unit, parent);
            else
                numeric->setUnit(unit);
            added = true;
        }
    } else if (index->kind() == PdmIndex::IntervalKind) {
        const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index);
        if (unit != interval->unit()) {
            if (parent)
                new PdmuUpdIndexPropertiesCommand::SetIntIndexUnit(interval, unit, parent);
            else
                interval->setUnit(unit);
            added = true;
        }
    }
    return added;
}
