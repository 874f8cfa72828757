// The drops of curves and images inside the project tree.

#include "projectTree.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"
#include "pdmuCurveDataCommands.h"
#include "pdmuCurveDataValidCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuIndexDataCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveOperations.h"
#include "projectTreeImageRootItem.h"
#include "projectTreeItem.h"
#include "projectTreeItemType.h"

#include "pdmfmImageManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// The first free name of base among names ("%1_%2" from 2 on); the result is taken.
QString treeDropUniqueName(QSet<QString> *names, const QString &base)
{
    // The unsuffixed name is tried first. With "GR" and "GR_2" already in the set, the loop tries
    // "GR", "GR_2" and stops at "GR_3".
    QString name = base;
    for (int counter = 2; names->contains(name); ++counter)
        name = QStringLiteral("%1_%2").arg(base).arg(counter);
    // Recording the result is what keeps two dropped curves that share a name apart, since the
    // target group does not hold the first copy's name when the set is filled.
    names->insert(name);
    return name;
}

// A curve without a group gives a null index. dropCurves treats that as a Sequential source, and
// extendSequentialIndex ignores it when it looks for the longest source.
PdmSharedIndex treeDropGroupIndex(const PdmSharedCurve &curve)
{
    const PdmSharedCurveGroup group = curve->group();
    return group ? group->index() : PdmSharedIndex();
}

// An index that grows with the row and whose ends are real depths.
// 1 for depths growing row by row, -1 for an index stored upward (depths shrinking), 0 for
// any other order or an NA or non-finite end.
int treeDropDirection(const PdmSharedWorkIndex &view)
{
    // The view must have at least one row, because rows - 1 is read straight away;
    // expandNumericIndex turns empty indexes away before calling.
    const int rows = view->numValues();
    const double first = view->value(0);
    const double last = view->value(rows - 1);
    const PdmNumericVector *stored = nullptr;
    // An index that is not numeric leaves stored null and so ends up with direction 0.
    if (const auto numeric = pdmCast<PdmNumericIndex>(view->groupIndex()))
        stored = numeric->dataVector();
    // Two sets of values are tested here: NA marks belong to the stored vector, while finiteness
    // is checked on the view's values, which are the ones later compared as range ends.
    if (!stored || stored->isNa(0) || stored->isNa(rows - 1) || !std::isfinite(first) || !std::isfinite(last))
        return 0;
    // Both flags start true and each neighbouring pair can only clear them. Depths 100, 101, 101
    // clear decreasing at the first pair and increasing at the second, giving 0, so a repeated
    // depth disqualifies the index. A single row never enters the loop and counts as 1.
    bool increasing = true;
    bool decreasing = true;
    for (int row = 1; row < rows && (increasing || decreasing); ++row) {
        increasing = increasing && stored->value(row) > stored->value(row - 1);
        decreasing = decreasing && stored->value(row) < stored->value(row - 1);
    }
    return increasing ? 1 : (decreasing ? -1 : 0);
}
}

// Wells are compared by pointer. Curves without a group are passed over, while a null target
// compares as a null well, so a curve whose group has a well then counts as foreign.
bool ProjectTree::anyCurveFromOtherWell(const PdmSharedCurveGroup &target, const QList<PdmSharedCurve> &curves)
{
    CALL_STACK_SCOPE("ProjectTree::anyCurveFromOtherWell");
    const PdmSharedWell well = target ? target->well() : PdmSharedWell();
    for (const PdmSharedCurve &curve : curves) {
        const PdmSharedCurveGroup group = curve->group();
        if (group && group->well() != well)
            return true;
    }
    return false;
}

// Turns the non-zero results of PdmxuCurveOperations::checkIndexCompatibility into text for the
// user. Zero and unlisted codes give an empty string, so callers test for zero before they ask for
// a message.
QString ProjectTree::indexCompatibilityMessage(int code)
{
    CALL_STACK_SCOPE("ProjectTree::indexCompatibilityMessage");
    switch (code) {
    case 1:
        return tr("Falha ao carregar dados dos índices dos grupos de curvas de origem e destino.");
    case 2:
        return tr("Os índices dos grupos de curvas de origem e destino possuem unidades incompatíveis.");
    case 3:
        return tr("Falha ao ajustar o datum dos índices dos grupos de curvas de origem e destino.");
    default:
        return QString();
    }
}

// Builds one question out of the warnings collected and returns the user's answer. Each warning
// adds its paragraph to the text and its letter to the key, so the combinations have separate
// keys: ending in A, in B, or in AB when both are present.
bool ProjectTree::confirmIndexWarnings(const PdmxuCurveOperations::PrepareWorkWarnings &warnings)
{
    CALL_STACK_SCOPE("ProjectTree::confirmIndexWarnings");
    // Having nothing to confirm counts as consent, which lets callers use this as a plain gate
    // without checking the set first.
    if (warnings.isEmpty())
        return true;
    QString key = QStringLiteral("PROJECTTREE_CONTINUEAFTERWARNING_");
    QString text;
    if (warnings.contains(PdmxuCurveOperations::WarnVerticalDepthMismatch)) {
        text += tr("Os índices dos dois grupos de curvas (origem e destino) envolvidos em uma movimentação de curva "
                   "deveriam fornecer dados em uma mesma profundidade (verticalizada ou padrão).\n\n");
        key += QLatin1Char('A');
    }
    if (warnings.contains(PdmxuCurveOperations::WarnDatumInOneWell)) {
        text += tr("Os dois poços (origem e destino) envolvidos em uma movimentação de curva deveriam possuir datum "
                   "definido ou não. Nenhum ajuste relacionado ao datum será aplicado nesta operação.\n\n");
        key += QLatin1Char('B');
    }
    return DataActionDialogs::instance()->question(key, tr("Atenção"),
                                                   text + tr("Prosseguir com a movimentação de curva(s)?"));
}

// Sorts the dropped ids into live images and the rest, then hands the images to the folder. It
// returns false when the folder is not an image folder, when no image is left, or when the user
// declines a mixed selection.
bool ProjectTree::dropImages(const QList<PdmId> &ids, ProjectTreeItem *folder)
{
    CALL_STACK_SCOPE("ProjectTree::dropImages");
    // The cast yields null for another kind of tree item, and the drop is then declined without a
    // message.
    auto *imageFolder = qobject_cast<ProjectTreeImageRootItem *>(folder);
    if (!m_dataManager || !imageFolder)
        return false;
    QList<PdmSharedGroupIndexRef> images;
    bool mixed = false;
    // An id that is not a live image does not stop the loop, it only sets mixed. A folder without
    // an image manager sends each id that way, so the drop ends in the "no image" warning below.
    for (const PdmId &id : ids) {
        const PdmSharedGroupIndexRef ref = m_dataManager->typedObject<PdmGroupIndexRef>(id);
        // Only rows of the image group are images (GIS rows are row references too).
        if (imageFolder->imageManager() && imageFolder->imageManager()->isLiveImage(ref))
            images.append(ref);
        else
            mixed = true;
    }
    if (images.isEmpty()) {
        DataActionDialogs::instance()->warning(tr("Erro"), tr("Não foi selecionada nenhuma imagem para ser arrastada"));
        return false;
    }
    // The question appears only for a mixed selection. On a yes, the objects that are not images
    // are simply left out of the move.
    if (mixed && !DataActionDialogs::instance()->question(
                     QStringLiteral("IMAGE_ERROR"), tr("Atenção"),
                     tr("Ao menos um objeto selecionado não é uma imagem.\nDeseja seguir a operação?")))
        return false;
    imageFolder->moveImagesHere(images);
    return true;
}

// Copies or moves curves into target. After the first question, the kind of the target index and
// whether it is empty select one of the branches below; they validate, adjust the index and copy,
// adding their commands to one macro that is pushed at the end as a single undo step.
bool ProjectTree::dropCurves(const QList<PdmId> &ids, const PdmSharedCurveGroup &target, bool move)
{
    CALL_STACK_SCOPE("ProjectTree::dropCurves");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    if (!m_dataManager || !target || !target->index())
        return false;
    QList<PdmSharedCurve> curves;
    // Ids that do not resolve to a curve are dropped silently; the operation goes on with the
    // remaining ones and ends only if none is left.
    for (const PdmId &id : ids) {
        if (const PdmSharedCurve curve = m_dataManager->typedObject<PdmCurve>(id))
            curves.append(curve);
    }
    if (curves.isEmpty())
        return false;

    QString text = move ? tr("Deseja realmente mover a(s) curva(s) selecionada(s)?")
                        : tr("Deseja realmente copiar a(s) curva(s) selecionada(s)?");
    // The question key depends on both the operation and whether wells differ, so moving and
    // copying, within a well or between wells, have four distinct keys.
    QString key = move ? QStringLiteral("PROJECTTREE_DROPEVENT_MV") : QStringLiteral("PROJECTTREE_DROPEVENT_CP");
    if (anyCurveFromOtherWell(target, curves)) {
        text.prepend(tr("Ao menos uma curva está sendo movimentada para um poço diferente do seu poço de origem.\n\n"));
        key += QStringLiteral("_DIFFWELLS");
    }
    if (!dialogs->question(key, tr("Atenção"), text))
        return false;

    const PdmSharedIndex targetIndex = target->index();
    QString error;
    // The target index is loaded before anything else because its row count picks the branch below
    // and the work index is created from it.
    if (!targetIndex->loadData(&error)) {
        dialogs->warning(tr("Erro"), tr("Falha ao carregar dados do índice referente ao grupo de curvas de destino."));
        return false;
    }
    const PdmSharedWorkIndex targetWork = PdmWorkIndex::create(targetIndex);
    // Seeded with the names already in the target, this set then grows with each name given out by
    // treeDropUniqueName.
    QSet<QString> names;
    for (const QString &name : target->curveNames())
        names.insert(name);
    PdmxuCurveOperations::PrepareWorkWarnings warnings;
    QStringList failed;
    // Pairs each scripted source with the name of its copy. The symbols are remapped after the
    // copying is finished, when the other copied curves are in the target too.
    QList<QPair<PdmSharedScriptedNumericCurve, QString>> scriptedCopies;
    // Filled only in the Numeric branch, where expandNumericIndex needs the source curve and the
    // name of its copy. The shared pointers also keep the sources alive after a move.
    QList<QPair<PdmSharedCurve, QString>> moved;
    // The unique_ptr owns the macro until it is released to the undo manager, so early returns do
    // not leak it. The refusals inside the branches come before the first child command is
    // created; keep that order, because commands take effect as they are built.
    std::unique_ptr<PdmuUndoCommand> macro(new PdmuUndoCommand(tr("Movimentação de curva(s)")));
    macro->appendText(PdmuCurveGroupFullName(target) + tr(" (destino)"));

    // The work depths of each pair of indexes, worked out once for all the curves dropped.
    PdmxuCurveOperations::ResampleDepths depths;
    // A failed copy is noted by its source name and does not stop the others; the user gets a
    // single message at the end. The resample flag is set only for a numeric source going into a
    // non-empty numeric target.
    auto copyOne = [&](const PdmSharedCurve &curve, const QString &name, bool resample) {
        const bool ok = resample ? PdmxuCurveOperations::copyCurveResampled(m_dataManager, curve, target, name,
                                                                  PdmuOriginControl::CurveMove, move, macro.get(),
                                                                  &depths)
                                 : PdmxuCurveOperations::copyCurveToGroup(m_dataManager, curve, target, name,
                                                           PdmuOriginControl::CurveMove, move, macro.get());
        if (!ok)
            failed.append(curve->name());
        else if (curve->type() == PdmCurve::ScriptedNumericCurveType)
            scriptedCopies.append(qMakePair(pdmCast<PdmScriptedNumericCurve>(curve), name));
    };
    // Copies row for row, without resampling. The branches that use it first make sure that the
    // rows correspond or have no depth to compare.
    auto copyAll = [&]() {
        for (const PdmSharedCurve &curve : curves)
            copyOne(curve, treeDropUniqueName(&names, curve->name()), false);
    };
    // Shows the message and yields false, so that a branch can warn and leave in one return
    // statement.
    auto refuse = [&](const QString &title, const QString &message) {
        dialogs->warning(title, message);
        return false;
    };

    // An empty target takes its rows from the source index, which is possible only if there is
    // exactly one source group. A curve without a group adds a null entry to the list and so also
    // leads to the refusal.
    if (targetIndex->numValues() == 0) {
        QList<PdmSharedCurveGroup> groups;
        for (const PdmSharedCurve &curve : curves) {
            if (!groups.contains(curve->group()))
                groups.append(curve->group());
        }
        if (groups.size() != 1 || !groups.first() || !groups.first()->index())
            return refuse(tr("Aviso"), tr("O índice do grupo de curvas de destino está vazio. Neste caso, apenas curvas "
                                          "de um mesmo grupo de curvas podem ser movidas ou copiadas."));
        const PdmSharedCurveGroup sourceGroup = groups.first();
        const PdmSharedIndex sourceIndex = sourceGroup->index();
        // A Sequential target accepts any source kind because only its row count has to be filled.
        // A Numeric or Interval target receives the source's depths and therefore needs a source
        // of the same kind.
        if (targetIndex->kind() != PdmIndex::SequentialKind && sourceIndex->kind() != targetIndex->kind())
            return refuse(tr("Aviso"), tr("Quando o índice do grupo de curvas de destino está vazio e não é Sequencial, "
                                          "os tipos dos índices de origem e destino devem ser iguais."));
        if (!sourceIndex->loadData(&error))
            return refuse(tr("Erro"), tr("Falha ao carregar dados do índice referente ao grupo de curvas de origem."));
        if (!target->loadData(&error))
            return refuse(tr("Erro"), tr("Falha ao carregar dados do grupo de curvas de destino."));
        const PdmSharedWorkIndex sourceWork = PdmWorkIndex::create(sourceIndex);
        // A Sequential target holds no depths to reconcile, so units, datum and vertical depth are
        // checked only for the other kinds.
        if (targetIndex->kind() != PdmIndex::SequentialKind) {
            const int result = PdmxuCurveOperations::checkIndexCompatibility(targetWork, sourceWork, &warnings);
            if (result != 0)
                return refuse(tr("Aviso"), indexCompatibilityMessage(result));
        }
        if (!confirmIndexWarnings(warnings))
            return false;
        // Reached only when the user has accepted the warnings. The check is repeated on the same
        // two work indexes, now without a set to collect warnings, before their values are used to
        // fill the target.
        if (!warnings.isEmpty())
            PdmxuCurveOperations::checkIndexCompatibility(targetWork, sourceWork);
        // The rows have to exist before the curves are copied, since the copying that follows does
        // not resample and relies on the two groups having matching rows.
        fillEmptyTargetIndex(target, targetIndex, targetWork, sourceWork, sourceIndex->numValues(), macro.get());
        copyAll();
    } else if (targetIndex->kind() == PdmIndex::IntervalKind) {
        // The curves are checked one by one before any of them is copied, so a refusal on the last
        // one still leaves the target as it was.
        for (const PdmSharedCurve &curve : curves) {
            const PdmSharedIndex sourceIndex = treeDropGroupIndex(curve);
            // A curve without an index is handled as Sequential: it passes the kind test and skips
            // the comparison of depths.
            const int kind = sourceIndex ? sourceIndex->kind() : PdmIndex::SequentialKind;
            if (kind == PdmIndex::NumericKind)
                return refuse(tr("Aviso"), tr("Para mover/copiar curvas para um grupo de curvas de índice Intervalado e "
                                              "não vazio, selecione apenas curvas localizadas em grupos de curvas que "
                                              "possuem índice Sequencial ou Intervalado."));
            if (kind != PdmIndex::IntervalKind)
                continue;
            // Both work intervals are created anew for each curve, so one curve's compatibility
            // check does not run on objects already used in the check of another.
            const auto sourceWork = PdmWorkIntervalIndex::create(pdmCast<PdmIntervalIndex>(sourceIndex), 0);
            const auto freshTarget = PdmWorkIntervalIndex::create(pdmCast<PdmIntervalIndex>(targetIndex), 0);
            PdmxuCurveOperations::PrepareWorkWarnings own;
            // The set own starts empty for each curve and is merged afterwards, so the user
            // answers one question covering the warnings of the whole selection.
            const int result = PdmxuCurveOperations::checkIndexCompatibility(sourceWork, freshTarget, &own);
            warnings.unite(own);
            if (result != 0)
                return refuse(tr("Aviso"), indexCompatibilityMessage(result));
            // Interval curves are never resampled here, so the copy is meaningful only if row n
            // covers the same interval in both groups.
            if (!PdmxuCurveOperations::haveSameSamples(sourceWork, freshTarget))
                return refuse(tr("Aviso"), tr("Curvas presentes em grupos de curvas que possuem índice Intervalado só "
                                              "podem ser movidas/copiadas para grupos de curvas de índice Intervalado e "
                                              "não vazio quando os índices dos grupos de origem e destino possuem os "
                                              "mesmos valores."));
        }
        if (!confirmIndexWarnings(warnings))
            return false;
        copyAll();
    } else if (targetIndex->kind() == PdmIndex::NumericKind) {
        QList<PdmSharedCurveGroup> sourceGroups;
        // Remembers that at least one curve came without depths. Such a curve cannot take part in
        // extending the target, which is matched by depth, so the expansion is skipped for the
        // whole drop.
        bool sequentialSource = false;
        for (const PdmSharedCurve &curve : curves) {
            if (!sourceGroups.contains(curve->group()))
                sourceGroups.append(curve->group());
            const PdmSharedIndex sourceIndex = treeDropGroupIndex(curve);
            const int kind = sourceIndex ? sourceIndex->kind() : PdmIndex::SequentialKind;
            if (kind == PdmIndex::SequentialKind) {
                sequentialSource = true;
            } else if (kind == PdmIndex::NumericKind) {
                const PdmSharedWorkIndex sourceWork = PdmWorkIndex::create(sourceIndex);
                PdmxuCurveOperations::PrepareWorkWarnings own;
                const int result = PdmxuCurveOperations::checkIndexCompatibility(sourceWork, targetWork, &own);
                warnings.unite(own);
                if (result != 0)
                    return refuse(tr("Aviso"), indexCompatibilityMessage(result));
            } else {
                // What remains here is the Interval kind, whose top and base cannot be placed on a
                // single-depth index.
                return refuse(tr("Aviso"), tr("Para mover/copiar curvas para um grupo de curvas de índice Numérico e não "
                                              "vazio, selecione apenas curvas localizadas em grupos de curvas que possuem "
                                              "índice Sequencial ou Numérico."));
            }
        }
        if (!confirmIndexWarnings(warnings))
            return false;
        // The copying runs only after the whole selection has passed. Copies come before the
        // expansion because expandNumericIndex finds them in the target by the names recorded in
        // moved.
        for (const PdmSharedCurve &curve : curves) {
            const QString name = treeDropUniqueName(&names, curve->name());
            moved.append(qMakePair(curve, name));
            const PdmSharedIndex sourceIndex = treeDropGroupIndex(curve);
            // Numeric sources are resampled to the target's depths, while Sequential ones are
            // copied row by row.
            copyOne(curve, name, sourceIndex && sourceIndex->kind() == PdmIndex::NumericKind);
        }
        // Extending the index needs one source of depths. With curves from two groups there would
        // be two competing sets of rows to add, so the copies then stay within the target's
        // present range.
        if (sourceGroups.size() == 1 && sourceGroups.first() && !sequentialSource)
            expandNumericIndex(pdmCast<PdmNumericIndex>(sourceGroups.first()->index()),
                               pdmCast<PdmNumericIndex>(targetIndex), moved, macro.get());
    } else if (targetIndex->kind() == PdmIndex::SequentialKind) {
        // False means that loading the target failed. A user who declines the extra rows still
        // gets the copies, because the function returns true in that case.
        if (!extendSequentialIndex(target, targetIndex, curves, macro.get()))
            return false;
        copyAll();
    } else {
        return false;
    }

    // The copy is looked up by its new name, and the cast gives null if it is absent or not
    // scripted, in which case there is nothing to remap.
    for (const auto &pair : scriptedCopies) {
        const auto copy = pdmCast<PdmScriptedNumericCurve>(target->curve(pair.second));
        if (copy)
            PdmxuCurveOperations::remapScriptSymbols(pair.first, copy, m_dataManager, macro.get());
    }
    if (!failed.isEmpty())
        dialogs->warning(tr("Erro"), tr("Não foi possível mover/copiar esta(s) curva(s): %1.\nFalha ao carregar seus dados.")
                                         .arg(failed.join(QLatin1Char(','))));
    // Commands apply as they are built: with every copy failed, the index changes made for the
    // copies are taken back and nothing is pushed.
    if (macro->childCount() > 0 && failed.size() == curves.size())
        macro->undo();
    else if (macro->childCount() > 0) {
        // Refused whole (nothing of it stays) when it would leave the group's vectors of
        // different lengths.
        QString refusal;
        // Ownership passes to the undo manager with release(), so the macro must not be touched
        // afterwards. A macro without children is not pushed and is deleted by the unique_ptr.
        if (!PdmuUndoManager::instance()->pushCommand(macro.release(), &refusal)) {
            dialogs->warning(tr("Erro"), refusal);
            return false;
        }
    }
    // True means the drop was processed, not that each curve arrived: it is also returned after
    // the warning that lists the failed ones.
    return true;
}

// Gives an empty target count rows and then replaces its index data with the source depths,
// converted to the target's own terms. A Sequential target matches neither cast below and only
// receives the rows.
void ProjectTree::fillEmptyTargetIndex(const PdmSharedCurveGroup &target, const PdmSharedIndex &targetIndex,
                                       const PdmSharedWorkIndex &targetWork, const PdmSharedWorkIndex &sourceWork,
                                       int count, PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("ProjectTree::fillEmptyTargetIndex");
    // Commands are created with a bare new because passing macro makes them its children. The
    // begin command has its matching end at the bottom, and the changes to the group belong
    // between the two.
    new PdmuBeginCGUpdateCommand(target, macro);
    new PdmuUpdCGAddRowsCommand(target, 0, count, PdmxuCurveOperations::defaultNaValue(), QString(), macro);
    if (const auto numeric = pdmCast<PdmNumericIndex>(targetIndex)) {
        const PdmNumericVector *stored = numeric->dataVector();
        // The new vector keeps the target's own NA setting and NA value, falling back on the
        // default when there is no stored vector, and takes the index's unit, so replacing the
        // data does not change these conventions.
        PdmNumericVector values(stored && stored->hasNa(), stored ? stored->naValue() : PdmxuCurveOperations::defaultNaValue());
        values.setUnit(numeric->unit());
        values.beginUpdate();
        // Source values are read in work terms, the common ground of the two work indexes, and
        // fromWork on the target side turns them into what the target stores.
        for (int row = 0; row < count; ++row)
            values.append(targetWork->fromWork(sourceWork->value(row)));
        values.endUpdate();
        new PdmuUpdNumIndexDataCommand(numeric, values, target->lineIds(), macro);
    } else if (const auto interval = pdmCast<PdmIntervalIndex>(targetIndex)) {
        auto sourceIntervals = sourceWork.dynamicCast<PdmWorkIntervalIndex>();
        const PdmNumericVector *storedTops = interval->topVector();
        const PdmNumericVector *storedBases = interval->baseVector();
        PdmNumericVector tops(storedTops && storedTops->hasNa(), storedTops ? storedTops->naValue() : PdmxuCurveOperations::defaultNaValue());
        PdmNumericVector bases(storedBases && storedBases->hasNa(),
                               storedBases ? storedBases->naValue() : PdmxuCurveOperations::defaultNaValue());
        tops.setUnit(interval->unit());
        bases.setUnit(interval->unit());
        tops.beginUpdate();
        bases.beginUpdate();
        // Top and base of a row are appended together, which keeps the two vectors equal in
        // length.
        for (int row = 0; sourceIntervals && row < count; ++row) {
            tops.append(targetWork->fromWork(sourceIntervals->valueOf(PdmIntervalIndex::TopSlot, row)));
            bases.append(targetWork->fromWork(sourceIntervals->valueOf(PdmIntervalIndex::BaseSlot, row)));
        }
        tops.endUpdate();
        bases.endUpdate();
        new PdmuUpdIntIndexDataCommand(interval, tops, bases, target->lineIds(), macro);
    }
    new PdmuEndCGUpdateCommand(target, macro);
}

// Lengthens a Sequential target to the longest index among the curves' groups. With 100 target
// rows and sources of 80 and 150, most becomes 150 and 50 rows are added from row 100 on. It never
// shortens the target.
bool ProjectTree::extendSequentialIndex(const PdmSharedCurveGroup &target, const PdmSharedIndex &targetIndex,
                                        const QList<PdmSharedCurve> &curves, PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("ProjectTree::extendSequentialIndex");
    const int rows = targetIndex->numValues();
    int most = rows;
    for (const PdmSharedCurve &curve : curves) {
        if (const PdmSharedIndex index = treeDropGroupIndex(curve))
            most = qMax(most, index->numValues());
    }
    if (rows >= most)
        return true;
    // Declining concerns the extension alone, hence true: the caller goes on to copy into the rows
    // that already exist.
    if (!DataActionDialogs::instance()->extendIndex(target->name()))
        return true;
    QString error;
    if (!target->loadData(&error)) {
        DataActionDialogs::instance()->warning(tr("Erro"), tr("Falha ao carregar dados do grupo de curvas de destino."));
        return false;
    }
    new PdmuBeginCGUpdateCommand(target, macro);
    new PdmuUpdCGAddRowsCommand(target, rows, most - rows, PdmxuCurveOperations::defaultNaValue(), QString(), macro);
    new PdmuEndCGUpdateCommand(target, macro);
    return true;
}

namespace {
// The values and invalid marks of source rows [first, first + count) of each copy's source
// written into target rows [at, at + count); reversed, the last of them first (source and
// target stored in opposite directions).
void treeDropCopyRows(const PdmSharedCurveGroup &target, const QList<QPair<PdmSharedCurve, QString>> &moved,
                      int first, int count, int at, bool reversed, PdmuUndoCommand *macro)
{
    // Maps the k-th row to write onto a source row. With first 7 and count 3 it gives 7, 8, 9, or
    // 9, 8, 7 when reversed.
    const auto row = [first, count, reversed](int k) { return reversed ? first + count - 1 - k : first + k; };
    for (const auto &pair : moved) {
        const PdmSharedCurve copy = target->curve(pair.second);
        const PdmSharedCurve source = pair.first;
        // The copy is missing when copying that curve failed. A copy of another type is skipped
        // too, since the casts below expect both curves to be of the same class.
        if (!copy || copy->type() != source->type())
            continue;
        if (const auto text = pdmCast<PdmTextCurve>(source)) {
            const auto textCopy = pdmCast<PdmTextCurve>(copy);
            for (int k = 0; k < count; ++k) {
                new PdmuUpdTextCurveDataValueCommand(textCopy, text->value(row(k)), at + k, macro);
                // The mark is written after the value and only for invalid source rows; valid ones
                // need no second command.
                if (!text->isValid(row(k)))
                    new PdmuUpdTextCurveDataValidCommand(textCopy, false, at + k, macro);
            }
        } else if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(source)) {
            const auto multipleCopy = pdmCast<PdmMultipleNumericCurve>(copy);
            // Each dimension has its own data, so one without data is skipped and the others are
            // still copied.
            for (int d = 0; d < multiple->dimensions(); ++d) {
                const PdmSharedNumericData data = multiple->dataHandle(d).data();
                if (!data)
                    continue;
                for (int k = 0; k < count; ++k) {
                    new PdmuUpdMultCurveDataValueCommand(multipleCopy, data->vector()->value(row(k)), at + k, d, macro);
                    if (!data->vector()->isValid(row(k)))
                        new PdmuUpdMultCurveDataValidCommand(multipleCopy, false, at + k, d, macro);
                }
            }
        } else if (const auto numeric = pdmCast<PdmNumericCurve>(source)) {
            const auto numericCopy = pdmCast<PdmNumericCurve>(copy);
            const PdmSharedNumericData data = numeric->dataHandle().data();
            // Null data ends the loop before its first pass, leaving the added rows of this copy
            // as they were created.
            for (int k = 0; data && k < count; ++k) {
                new PdmuUpdNumCurveDataValueCommand(numericCopy, data->vector()->value(row(k)), at + k, macro);
                if (!data->vector()->isValid(row(k)))
                    new PdmuUpdNumCurveDataValidCommand(numericCopy, false, at + k, macro);
            }
        }
    }
}
}

// Offers to extend the target's index with the source rows that lie outside its depth range and
// fills those rows in the copies already made. The early returns leave the copies in place,
// limited to the target's existing depths.
void ProjectTree::expandNumericIndex(const PdmSharedNumericIndex &sourceIndex, const PdmSharedNumericIndex &targetIndex,
                                     const QList<QPair<PdmSharedCurve, QString>> &moved, PdmuUndoCommand *macro)
{
    CALL_STACK_SCOPE("ProjectTree::expandNumericIndex");
    if (!sourceIndex || !targetIndex)
        return;
    const PdmSharedWorkIndex sourceView(new PdmWorkNumericIndex(sourceIndex));
    const PdmSharedWorkIndex targetView(new PdmWorkNumericIndex(targetIndex));
    if (!sourceView->load() || !targetView->load())
        return;
    // No warning set is passed because dropCurves has already put the warnings to the user; only a
    // failing result matters here.
    if (PdmxuCurveOperations::checkIndexCompatibility(targetView, sourceView) != 0)
        return;
    const int sourceRows = sourceView->numValues();
    const int targetRows = targetView->numValues();
    // Must precede treeDropDirection and the reads of the end values, which all access row rows -
    // 1.
    if (sourceRows == 0 || targetRows == 0)
        return;
    // Either index may be stored upward; any other order has no ends to extend.
    const int sourceDirection = treeDropDirection(sourceView);
    const int targetDirection = treeDropDirection(targetView);
    if (!sourceDirection || !targetDirection)
        return;
    // An index stored upward has its deepest value first, so the ends are ordered by value and not
    // by row.
    const double sourceTop = std::min(sourceView->value(0), sourceView->value(sourceRows - 1));
    const double sourceBottom = std::max(sourceView->value(0), sourceView->value(sourceRows - 1));
    const double targetTop = std::min(targetView->value(0), targetView->value(targetRows - 1));
    const double targetBottom = std::max(targetView->value(0), targetView->value(targetRows - 1));
    // A source lying within the target's range has nothing to add. For a target of 1000 to 2000, a
    // source of 1200 to 1800 ends here, and the user is not asked.
    if (sourceTop >= targetTop && sourceBottom <= targetBottom)
        return;
    const PdmSharedCurveGroup target = targetIndex->group();
    if (!target || !DataActionDialogs::instance()->extendIndex(target->name()))
        return;
    PdmxuCurveOperations::checkIndexCompatibility(targetView, sourceView);
    QString error;
    if (!target->loadData(&error)) {
        DataActionDialogs::instance()->warning(tr("Erro"), tr("Falha ao carregar dados do grupo de curvas de destino. Não "
                                                              "foi possível expandir o índice deste grupo de curvas."));
        return;
    }
    // treeDropCopyRows reads the sources' values directly, so they have to be loaded. Loading them
    // all before the first command means that a failure leaves no partly extended index.
    for (const auto &pair : moved) {
        if (!pair.first->loadData(&error)) {
            DataActionDialogs::instance()->warning(
                tr("Erro"), tr("Falha ao carregar dados das curvas selecionadas para movimentação. Não foi possível "
                               "expandir o índice deste grupo de curvas."));
            return;
        }
    }
    new PdmuBeginCGUpdateCommand(target, macro);
    // The source rows below the target's deepest depth and above its shallowest: a run at one
    // end of the source each. They go after the target's last row and before its first in the
    // target's own direction, in reverse when the two are stored in opposite directions.
    int deeper = 0;
    int shallower = 0;
    // The strict comparisons leave out a source row that coincides with an end of the target,
    // which would otherwise appear twice. For a target ending at 1010, source depths 1010, 1020
    // and 1030 give deeper = 2.
    for (int row = 0; row < sourceRows; ++row) {
        const double depth = sourceView->value(row);
        deeper += depth > targetBottom ? 1 : 0;
        shallower += depth < targetTop ? 1 : 0;
    }
    // For a source 990, 1000, 1010, 1020, 1030 and a target 1000 to 1010, deeper is 2 and
    // shallower 1, so the runs start at rows 3 and 0. Stored upward, the same source has them at
    // rows 0 and 4.
    const int deeperFirst = sourceDirection > 0 ? sourceRows - deeper : 0;
    const int shallowerFirst = sourceDirection > 0 ? 0 : sourceRows - shallower;
    // Continuing that example with the source stored upward and the target growing, rows 0 and 1
    // hold 1030 and 1020; read in reverse they follow 1010 as 1020, 1030.
    const bool reversed = sourceDirection != targetDirection;
    // In a target stored upward the last row is the shallowest, so it is the shallower run that
    // goes after it and the deeper one that goes before the first row.
    const int appended = targetDirection > 0 ? deeper : shallower;
    const int appendedFirst = targetDirection > 0 ? deeperFirst : shallowerFirst;
    const int prepended = targetDirection > 0 ? shallower : deeper;
    const int prependedFirst = targetDirection > 0 ? shallowerFirst : deeperFirst;
    // Uses the same mapping as treeDropCopyRows. The two must stay in step, or depths and curve
    // values would land in different rows.
    const auto sourceRow = [reversed](int first, int count, int k) { return reversed ? first + count - 1 - k : first + k; };
    // Appending comes before prepending because targetRows is the row count from before any
    // insertion. Rows inserted at 0 first would shift the end, and the appended block would be
    // written over the wrong rows.
    if (appended > 0) {
        new PdmuUpdCGAddRowsCommand(target, targetRows, appended, PdmxuCurveOperations::defaultNaValue(), QString(),
                                    macro);
        for (int k = 0; k < appended; ++k)
            new PdmuUpdNumIndexDataValueCommand(
                targetIndex, targetView->fromWork(sourceView->value(sourceRow(appendedFirst, appended, k))),
                targetRows + k, macro);
        treeDropCopyRows(target, moved, appendedFirst, appended, targetRows, reversed, macro);
    }
    if (prepended > 0) {
        // Inserting at row 0 pushes the existing rows and those just appended down by prepended,
        // so the new depths and values belong in rows 0 to prepended - 1.
        new PdmuUpdCGAddRowsCommand(target, 0, prepended, PdmxuCurveOperations::defaultNaValue(), QString(), macro);
        for (int k = 0; k < prepended; ++k)
            new PdmuUpdNumIndexDataValueCommand(
                targetIndex, targetView->fromWork(sourceView->value(sourceRow(prependedFirst, prepended, k))), k,
                macro);
        treeDropCopyRows(target, moved, prependedFirst, prepended, 0, reversed, macro);
    }
    // There is no return between the begin command and this one, so the update is closed whichever
    // of the two blocks ran.
    new PdmuEndCGUpdateCommand(target, macro);
}
