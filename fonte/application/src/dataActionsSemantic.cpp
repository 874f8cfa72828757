// Associating one semantic of the catalogue, and a unit, with the selected curves and indexes.

#include "dataActions.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "semanticRows.h"

#include <memory>

namespace {
bool semanticForSystemOnly(const PdmSharedSemantic &semantic)
{
    return semantic && semantic->systemUseOnly();
}
}

// Runs in two passes over the same ids: the first fills one set of rows for the dialog, the second
// turns the edited rows into undo commands. Nothing is changed until the dialog has been accepted.
void DataActions::semanticTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::semanticTriggered");
    if (!m_project || !m_project->dataManager())
        return;
    PdmDataManager *dm = m_project->dataManager();
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    const QList<PdmId> ids = idsOf(data);
    SemanticRows rows;
    int curves = 0;
    int indexes = 0;
    bool textCurve = false;
    for (const PdmId &id : ids) {
        if (const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id)) {
            // A single system-only semantic stops the whole action, even if earlier ids have
            // already added their rows.
            if (semanticForSystemOnly(curve->semantic())) {
                dialogs->warning(tr("Aviso"), tr("Ao menos um objeto está associado a uma semântica de uso exclusivo do "
                                                 "sistema. Essa associação não pode ser desfeita."));
                return;
            }
            ++curves;
            textCurve = textCurve || curve->type() == PdmCurve::TextCurveType;
            editCurveSemantic(curve, rows.names, rows.samples, rows.units, rows.semantics);
        } else if (const PdmSharedIndex index = dm->typedObject<PdmIndex>(id)) {
            if (semanticForSystemOnly(index->semantic())) {
                dialogs->warning(tr("Aviso"), tr("Ao menos um objeto está associado a uma semântica de uso exclusivo do "
                                                 "sistema. Essa associação não pode ser desfeita."));
                return;
            }
            ++indexes;
            editIndexSemantic(index, rows.names, rows.samples, rows.units, rows.semantics);
        } else {
            // An id that is neither a curve nor an index ends the action without a message, so the
            // second pass can use its loop counter as the row number.
            return;
        }
    }
    if (rows.count() == 0)
        return;
    // 1 means only curves, 2 only indexes and 3 a mixture: two curves and one index give 3.
    const int mode = indexes == 0 ? 1 : (curves == 0 ? 2 : 3);
    if (!dialogs->selectSemantic(dm->semanticManager(), &rows, mode, !textCurve))
        return;
    auto macro = std::make_unique<PdmuUndoCommand>(tr("Associação de semântica"));
    QStringList labels;
    for (int row = 0; row < ids.size(); ++row) {
        if (const PdmSharedCurve curve = dm->typedObject<PdmCurve>(ids.at(row))) {
            // The apply call stands first in the condition, so curves are still changed once two
            // labels have been collected.
            if (applyCurveSemantic(curve, row, rows.units, rows.semantics, macro.get()) && labels.size() < 2)
                labels.append(PdmuCurveFullName(curve));
        } else if (const PdmSharedIndex index = dm->typedObject<PdmIndex>(ids.at(row))) {
            if (applyIndexSemantic(index, row, rows.units, rows.semantics, macro.get()) && labels.size() <= 1 &&
                index->group())
                labels.append(PdmuCurveGroupFullName(index->group()));
        }
    }
    // If no row led to a command, the macro is freed here and no empty step reaches the undo list.
    if (macro->childCount() == 0)
        return;
    // Two labels are enough to tell one changed object from several: changing A, B and C gives "A
    // e outros". An index without a group is changed but adds no label.
    if (!labels.isEmpty())
        macro->appendText(labels.size() == 2 ? labels.first() + tr(" e outros") : labels.first());
    PdmuUndoManager::instance()->pushCommand(macro.release());
}
