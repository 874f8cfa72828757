#ifndef SEMANTICROWS_H
#define SEMANTICROWS_H

#include "dataopsguiExport.h"

#include "pdm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class PdmuUndoCommand;

// The rows the semantic chooser edits: one per curve or index, in four parallel sequences
// (name, a sample value, the unit symbol, the semantic), each value list holding one value.
struct DATAOPSGUI_EXPORT SemanticRows
{
    QStringList names;
    QList<QVariantList> samples;
    QList<QVariantList> units;
    QList<PdmSharedSemantic> semantics;

    int count() const { return int(names.size()); }
};

// Appends the curve's row: today's date as sample of a text curve (10 otherwise), its unit
// symbol (dimension 0's for a multiple curve, empty for a text curve), its semantic.
DATAOPSGUI_EXPORT void editCurveSemantic(const PdmSharedCurve &curve, QStringList &names, QList<QVariantList> &samples,
                                       QList<QVariantList> &units, QList<PdmSharedSemantic> &semantics);
// Appends the index's row: sample 10, its unit symbol (empty for a sequential index).
DATAOPSGUI_EXPORT void editIndexSemantic(const PdmSharedIndex &index, QStringList &names, QList<QVariantList> &samples,
                                       QList<QVariantList> &units, QList<PdmSharedSemantic> &semantics);
// Adds under parent the commands that give the curve the row's semantic and unit where they
// differ; false when the row is out of range, has no unit value or no semantic, or nothing
// differs. Building the commands changes nothing: the push applies them. Without parent the
// object's semantic and unit are set directly (a working copy's, never a registered object's).
DATAOPSGUI_EXPORT bool applyCurveSemantic(const PdmSharedCurve &curve, int row, const QList<QVariantList> &units,
                                        const QList<PdmSharedSemantic> &semantics, PdmuUndoCommand *parent);
DATAOPSGUI_EXPORT bool applyIndexSemantic(const PdmSharedIndex &index, int row, const QList<QVariantList> &units,
                                        const QList<PdmSharedSemantic> &semantics, PdmuUndoCommand *parent);

#endif
