// The edition workflow of the curve-group table viewer: the auxiliary copy, its validation,
// the commit as one undo entry, the cancel, and the following of the source group meanwhile.

#include "displayViewerTableWidget.h"

#include "callStack.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableSortProxy.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmVector.h"
#include "pdmuCurveDataCommands.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuDataCommands.h"
#include "pdmuIndexDataCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "qtOptionalMessageBox.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStringList>

#include <algorithm>
#include <cfloat>
#include <functional>

namespace {

// The groups some table viewer of the process is editing, by identity.
QSet<quint32> &tableEditionGroups()
{
    // One set for the whole process, holding the id values of source groups. startEdition adds the
    // id, and finishEdition or cancelEdition takes it out; an id left behind would keep the group
    // refused to viewers until the process ends.
    static QSet<quint32> groups;
    return groups;
}

PdmId tableEditionCopyId()
{
    // The group, index and curves of a copy share this one id, so a copied curve is matched to its
    // source by name rather than by id.
    return PdmId(PdmWorkingCopyId);
}

// A data object of the copy: the source's values (or rows empty cells when rows differs from
// the source's length), with marker as the missing-value marker, state bits cleared.
PdmSharedNumericData tableEditionNumericData(const PdmNumericVector *source, double marker, int rows)
{
    PdmSharedNumericData data(new PdmNumericData(true, marker, tableEditionCopyId()));
    if (source)
        *data->vector() = *source;
    // A rows of -1 keeps the source's length. When the lengths differ, the values are dropped
    // rather than stretched: a source of 100 values with rows at 120 gives 120 marker cells, and
    // only the unit survives.
    if (rows >= 0 && (!source || source->size() != rows)) {
        PdmNumericVector empty(QVector<double>(rows, marker), true, marker);
        if (source)
            empty.setUnit(source->unit());
        *data->vector() = empty;
    }
    data->vector()->setNaValue(true, marker);
    // Starting from state 0 matters: tableEditionChanged reads a later nonzero state as an edit to
    // commit.
    data->maskState(0);
    return data;
}

double tableEditionMarker(bool hasNa, double naValue)
{
    // The copy needs a marker even where the source defines none, or an emptied cell could not be
    // told from a value; DBL_MAX serves there.
    return hasNa ? naValue : DBL_MAX;
}

PdmNumericVector *tableEditionVector(const PdmNumericDataHandle &handle)
{
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

// The empty cells of a copied column, marked with the copy's missing value, take the new
// marker, so that they stay empty when the source's missing value changes.
void tableEditionRemark(PdmNumericVector *values, double marker)
{
    if (!values)
        return;
    // The old marker is read before it is replaced. With -999 as the old and -9999 as the new,
    // cells holding -999 become -9999 and stay empty; without the rewrite they would turn into
    // ordinary values.
    const double old = values->naValue();
    if (old != marker) {
        QVector<double> remarked = values->data();
        std::replace(remarked.begin(), remarked.end(), old, marker);
        values->rawSetData(remarked);
    }
    values->rawSetNaValue(true, marker);
}

bool tableEditionChanged(const PdmNumericDataHandle &handle)
{
    const PdmSharedNumericData data = handle.loadedObject();
    return data && data->state() != 0;
}

// The copy's values with the source's missing-value setting, for a data command.
PdmNumericVector tableEditionCommitValues(const PdmNumericVector &copy, bool hasNa, double naValue)
{
    // Takes back the forced marker: a numeric copy always has one, while the source may have none,
    // in which case the flag goes back to false. The cell values themselves are not touched, so
    // empty cells must have been filled by the validation first.
    PdmNumericVector values(copy);
    values.rawSetNaValue(hasNa, hasNa ? naValue : PdmDefaultNaValue);
    return values;
}

// The zero fill of a curve's empty cells as one entry on the copy, tagged 2 and framed by the
// group's begin and end; nothing when no cell was filled.
void tableEditionPushFill(QObject *viewer, const PdmSharedCurve &curve,
                          const std::function<void(PdmuUndoCommand *parent)> &fill)
{
    // Tag 2 together with the viewer lets closeEditionCopy remove these entries when the edition
    // ends, since they act on the copy alone.
    auto *parent = new PdmuUndoCommand(
        QCoreApplication::translate("DisplayViewerTableWidget", "Preenchimento de linhas vazias na curva %1")
            .arg(curve->name()),
        nullptr, viewer, 2);
    new PdmuBeginCGUpdateCommand(curve->group(), parent, false);
    fill(parent);
    new PdmuEndCGUpdateCommand(curve->group(), parent, false);
    // The begin and end commands are two children already, so a third means that fill added at
    // least one cell. An entry that was never pushed is still owned here and has to be deleted.
    if (parent->childCount() > 2)
        PdmuUndoManager::instance()->pushCommand(parent);
    else
        delete parent;
}

} // namespace

bool DisplayViewerTableWidget::isGroupInEdition(PdmId groupId)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::isGroupInEdition");
    return tableEditionGroups().contains(groupId.value());
}

bool DisplayViewerTableWidget::isEditing() const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::isEditing");
    // Both conditions are needed: the mode on, and a shown group other than the source. During
    // startEdition this becomes true only once showGroup has put up the copy, and turning the mode
    // off ends it at once.
    return m_model && m_model->getEditionMode() && m_shownGroup && m_shownGroup != m_curveGroup;
}

QMessageBox::StandardButton DisplayViewerTableWidget::askOptional(const QString &key, const QString &title,
                                                                  const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::askOptional");
    // A sink, when set, answers in place of the dialog, so no window opens here.
    if (m_sink)
        return m_sink(this, title, text, true);
    return QtOptionalMessageBox::question(this, key, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                                          QMessageBox::No);
}

int DisplayViewerTableWidget::adaptedRowCount(const PdmSharedCurve &source) const
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::adaptedRowCount");
    // Values are adapted only while the copy is shown: a curve added to the source meanwhile.
    if (!m_model || !m_model->getEditionMode() || !m_shownGroup || !m_shownGroup->index() || !source
        || !source->group() || !source->group()->index())
        return -1;
    // The result -1 means copy the values as they are. With 120 rows in the copy and 100 in the
    // source the answer is 120, and the new curve gets 120 empty cells. startEdition copies before
    // the mode is on, so it gets -1 for each curve.
    const int shown = m_shownGroup->index()->numValues();
    return shown == source->group()->index()->numValues() ? -1 : shown;
}

void DisplayViewerTableWidget::copyLocalCurve(PdmSharedCurve &copy, const PdmSharedCurve &source)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::copyLocalCurve");
    // Cleared first, so a source that is null, cannot load or has an unhandled type leaves a null
    // copy; callers test for it.
    copy.reset();
    if (!source || !source->loadData(nullptr))
        return;
    const int rows = adaptedRowCount(source);
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(source.data())) {
        auto *curve = new PdmNumericCurve(numeric->name(), tableEditionCopyId());
        const double marker = tableEditionMarker(numeric->hasNa(), numeric->naValue());
        curve->setData(PdmNumericDataHandle(tableEditionNumericData(tableEditionVector(numeric->dataHandle()), marker,
                                                                    rows)));
        curve->setUnit(numeric->unit());
        curve->setNaValue(true, marker);
        copy = PdmSharedCurve(curve);
    } else if (auto *text = qobject_cast<PdmTextCurve *>(source.data())) {
        auto *curve = new PdmTextCurve(text->name(), tableEditionCopyId());
        // Unlike numbers, text keeps the source's own missing-value setting, and no marker is
        // forced on it.
        PdmSharedTextData data(new PdmTextData(text->hasNa(), text->naValue(), tableEditionCopyId()));
        const PdmSharedTextData sourceData = text->dataHandle().data();
        if (sourceData)
            *data->vector() = *sourceData->vector();
        if (rows >= 0)
            data->vector()->rawSetData(QVector<QString>(rows, text->hasNa() ? text->naValue() : QString()));
        data->maskState(0);
        curve->setData(PdmTextDataHandle(data));
        curve->setNaValue(text->hasNa(), text->naValue());
        copy = PdmSharedCurve(curve);
    } else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(source.data())) {
        // A scripted curve takes its script and settings but no values, and finishEdition writes
        // nothing back for it.
        auto *curve = new PdmScriptedNumericCurve(scripted->name(), tableEditionCopyId());
        curve->setScript(scripted->script());
        curve->setNaValue(scripted->hasNa(), scripted->naValue());
        curve->setUnit(scripted->unit());
        copy = PdmSharedCurve(curve);
    } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(source.data())) {
        auto *curve = new PdmMultipleNumericCurve(multiple->dimensions(), multiple->name(), tableEditionCopyId());
        for (int d = 0; d < multiple->dimensions(); ++d) {
            const double marker = tableEditionMarker(multiple->hasNa(d), multiple->naValue(d));
            curve->setData(d, PdmNumericDataHandle(tableEditionNumericData(
                                  tableEditionVector(multiple->dataHandle(d)), marker, rows)));
            curve->setUnit(d, multiple->unit(d));
            curve->setDimName(d, multiple->dimName(d));
            curve->setNaValue(d, true, marker);
        }
        copy = PdmSharedCurve(curve);
    }
    if (!copy)
        return;
    copy->setDescription(source->description());
    copy->setSemantic(source->semantic());
    copy->maskState(0);
}

void DisplayViewerTableWidget::showGroup(const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::showGroup");
    m_shownGroup = group;
    if (m_shownGroup)
        m_shownGroup->loadData(nullptr);
    if (!m_model)
        return;
    m_model->updateCurveGroup(m_shownGroup, true);
    buildStyles();
    initDelegates();
}

void DisplayViewerTableWidget::startEdition()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::startEdition");
    if (!m_model || !m_shownGroup || !m_curveGroup || isEditing())
        return;
    // Two editions of one group would each commit over the other, so the second viewer is refused.
    if (isGroupInEdition(m_curveGroup->id())) {
        message(this, tr("Atenção..."), tr("Esse grupo de curvas já está sendo editado em outra janela!"));
        return;
    }
    const PdmSharedCurveGroup source = m_curveGroup;
    const PdmSharedIndex sourceIndex = source->index();
    if (!sourceIndex || !source->loadData(nullptr))
        return;

    // The sort is saved for finishEdition to restore, then dropped on both proxy and model, so
    // that rows keep the group's own order while values are edited.
    m_savedSortColumn = m_model->orderColumn();
    m_savedSortAscending = m_model->orderAscending();
    m_proxy->sort(-1);
    m_model->changeOrder(-1, true);
    // The copy shown below resets the model (a reset rebuilds the proxy's map of every row): the
    // unsorted headers are shown by a reset of their own only where the edition stops short.
    auto stopShort = [this] { m_model->update(false); };

    PdmSharedCurveGroup copy(new PdmCurveGroup(QStringLiteral("auxTableEdit_%1").arg(source->name()),
                                               tableEditionCopyId()));
    copy->setWell(source->well());
    copy->setAttributeGroup(source->attributeGroup());

    // Builds an index of the same kind as the source. Copied index columns use DBL_MAX as marker,
    // whatever the source has, and -1 keeps their full length; a kind matched by none of the
    // branches leaves index null and the edition stops below.
    PdmSharedIndex index;
    if (sourceIndex->kind() == PdmIndex::SequentialKind) {
        auto *sequential = new PdmSequentialIndex(sourceIndex->name(), tableEditionCopyId());
        sequential->setNumPoints(sourceIndex->numValues());
        index = PdmSharedIndex(sequential);
    } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(sourceIndex.data())) {
        auto *copied = new PdmIntervalIndex(sourceIndex->name(), tableEditionCopyId());
        copied->setData(PdmNumericDataHandle(tableEditionNumericData(interval->topVector(), DBL_MAX, -1)),
                        PdmNumericDataHandle(tableEditionNumericData(interval->baseVector(), DBL_MAX, -1)));
        copied->setUnit(interval->unit());
        index = PdmSharedIndex(copied);
    } else if (auto *numeric = qobject_cast<PdmNumericIndex *>(sourceIndex.data())) {
        auto *copied = new PdmNumericIndex(sourceIndex->name(), tableEditionCopyId());
        copied->setData(PdmNumericDataHandle(tableEditionNumericData(numeric->dataVector(), DBL_MAX, -1)));
        copied->setUnit(numeric->unit());
        if (numeric->spacing() != 0.0)
            copied->setSpacing(numeric->spacing());
        index = PdmSharedIndex(copied);
    }
    if (!index) {
        stopShort();
        return;
    }
    index->setSemantic(sourceIndex->semantic());
    index->setDescription(sourceIndex->description());
    if (!copy->setIndex(index, copy)) {
        stopShort();
        return;
    }
    // Datum and offset are set only on a numeric index. The result of userOffset tells whether
    // offset and unit were filled, so they are used only then.
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
        double offset = 0.0;
        Unit unit;
        if (sourceIndex->hasMeasureDatum())
            numeric->setMeasureDatum(sourceIndex->measureDatum(), true);
        if (sourceIndex->userOffset(&offset, &unit))
            numeric->setUserOffset(offset, unit);
    }
    // A curve that cannot be copied is left out, and since finishEdition walks the copy's curves,
    // its source stays untouched.
    for (const PdmSharedCurve &curve : source->curveList()) {
        PdmSharedCurve copied;
        copyLocalCurve(copied, curve);
        if (copied)
            copy->addCurve(copied, copy);
    }
    // The index commands of finishEdition take the copy's line ids, which is why tracking is
    // carried over together with the source's ids.
    if (source->lineTracking()) {
        copy->setLineTracking(true);
        copy->setLineIds(source->lineIds());
    }
    copy->loadData(nullptr);
    // The states are cleared after the last setter and load, so that building the copy is not
    // taken for a change made by the user.
    copy->maskState(0);
    index->maskState(0);
    for (const PdmSharedCurve &curve : copy->curveList())
        curve->maskState(0);

    // Registered from here to the end of the edition. The mode goes on before showGroup, so the
    // model receives the copy while already in edition mode.
    tableEditionGroups().insert(source->id().value());
    m_model->setEditionMode(true);
    showGroup(copy);
    // These links are to the copy and refresh the view; closeEditionCopy cuts them. The source's
    // links from connectSourceGroup stay in place, so outside changes are still seen.
    connect(copy.data(), &PdmCurveGroup::curveDataChanged, this, &DisplayViewerTableWidget::copiedCGDataChanged,
            Qt::UniqueConnection);
    connect(copy.data(), &PdmCurveGroup::indexDataChanged, this, &DisplayViewerTableWidget::copiedCGIndexDataChanged,
            Qt::UniqueConnection);
    m_model->updateHeaderData();
    enableActionsOnEdition(true);
    emit editActionsChanged();
}

bool DisplayViewerTableWidget::validateEditedGroupCurve(QString &error)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::validateEditedGroupCurve");
    if (!m_shownGroup)
        return true;
    // An index error ends the check at once with its own message; failing curves are gathered
    // instead, so that one message names them all.
    if (!validateIndex(m_shownGroup->index(), error))
        return false;
    QStringList failed;
    for (const PdmSharedCurve &curve : m_shownGroup->curveList()) {
        // Only numeric types are checked: they are the ones whose copy may hold a marker that the
        // source does not define.
        if (curve->type() == PdmCurve::NumericCurveType && !validateNumericCurve(curve))
            failed.append(curve->name());
        else if (curve->type() == PdmCurve::MultipleNumericCurveType && !validateMultipleNumericCurve(curve))
            failed.append(curve->name());
    }
    if (failed.isEmpty())
        return true;
    error = tr("Os valores da(s) seguintes curva(s) devem ser preenchidos: ") + QLatin1Char('\n')
            + failed.join(QStringLiteral(", "));
    return false;
}

bool DisplayViewerTableWidget::validateIndex(const PdmSharedIndex &index, QString &error)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::validateIndex");
    if (!m_shownGroup || !index)
        return false;
    if (index->kind() == PdmIndex::SequentialKind)
        return true;
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
        if (!removeEmptyIndexRows(error, numeric->dataVector()))
            return false;
        if (numeric->dataVector()->isSorted())
            return true;
        error = tr("Os valores dos índices devem estar ordenados.");
        return false;
    }
    auto *interval = qobject_cast<PdmIntervalIndex *>(index.data());
    if (!interval || !removeEmptyIndexRows(error, interval->topVector(), interval->baseVector()))
        return false;
    const PdmNumericVector *tops = interval->topVector();
    const PdmNumericVector *bases = interval->baseVector();
    for (qsizetype row = 0; row < tops->size() && row < bases->size(); ++row) {
        if (bases->value(row) < tops->value(row)) {
            error = tr("Os valores iniciais do índice devem ser menores que os finais. Verificar a partir da linha "
                       "\"%1\"")
                        .arg(row + 1);
            return false;
        }
    }
    // Just the tops must be in order; bases are checked only against their own top.
    if (tops->isSorted())
        return true;
    error = tr("Os valores do índice inicial devem estar ordenados em ordem crescente.");
    return false;
}

bool DisplayViewerTableWidget::validateNumericCurve(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::validateNumericCurve");
    auto *copy = qobject_cast<PdmNumericCurve *>(curve.data());
    if (!copy || !copy->group() || !m_curveGroup)
        return false;
    auto *source = qobject_cast<PdmNumericCurve *>(m_curveGroup->curve(copy->name()).data());
    if (!source)
        return false;
    // Empty cells may stay when the source defines a missing value, since the copy uses that same
    // value as its marker. The rest is for a source with none.
    if (source->hasNa())
        return true;
    if (!copy->loadData(nullptr))
        return false;
    const QVector<double> &values = copy->data();
    const double marker = copy->naValue();
    // The first empty cell decides whether to ask at all, and the fill starts there: with markers
    // on rows 7 and 9, first is 7 and two commands are made.
    const int first = int(values.indexOf(marker));
    if (first < 0)
        return true;
    const QString text = QObject::tr("Foi encontrado ao menos um valor vazio para a curva numérica \"%1\",  que não "
                                     "possui valor nulo definido. Deseja preencher estes campos com o valor zero?")
                             .arg(copy->name());
    if (askOptional(QStringLiteral("DISPLAYVIEWERTABLEWIDGET_VALIDATENUMERICCURVE"), QObject::tr("Erro"), text)
        != QMessageBox::Yes)
        return false;
    tableEditionPushFill(this, curve, [&](PdmuUndoCommand *parent) {
        for (int row = first; row < values.size(); ++row) {
            if (values.at(row) == marker)
                new PdmuUpdNumCurveDataValueCommand(curve.staticCast<PdmNumericCurve>(), 0.0, row, parent, nullptr,
                                                    false);
        }
    });
    return true;
}

bool DisplayViewerTableWidget::validateMultipleNumericCurve(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::validateMultipleNumericCurve");
    auto *copy = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
    if (!copy || !copy->group() || !m_curveGroup)
        return false;
    auto *source = qobject_cast<PdmMultipleNumericCurve *>(m_curveGroup->curve(copy->name()).data());
    if (!source || source->dimensions() != copy->dimensions())
        return false;
    if (!copy->loadData(nullptr))
        return false;
    int firstDimension = -1;
    // Stops at the first dimension that has an empty cell and no missing value in the source. Of
    // three dimensions with dimension 1 as the first hit, the fill below starts at 1 and tests
    // dimension 2 too, as it was not examined here.
    for (int d = 0; d < copy->dimensions() && firstDimension < 0; ++d) {
        const PdmNumericVector *values = tableEditionVector(copy->dataHandle(d));
        if (!source->hasNa(d) && values && values->data().contains(values->naValue()))
            firstDimension = d;
    }
    if (firstDimension < 0)
        return true;
    const QString text = QObject::tr("Foi encontrada na curva múltipla \"%1\" ao menos uma dimensão, que não possui "
                                     "valor nulo definido, contendo valor(es) vazio(s). Deseja preencher estes campos "
                                     "com o valor zero?")
                             .arg(copy->name());
    if (askOptional(QStringLiteral("DISPLAYVIEWERTABLEWIDGET_VALIDATEMULTIPLENUMERICCURVE"), QObject::tr("Erro"), text)
        != QMessageBox::Yes)
        return false;
    tableEditionPushFill(this, curve, [&](PdmuUndoCommand *parent) {
        for (int d = firstDimension; d < copy->dimensions(); ++d) {
            const PdmNumericVector *values = tableEditionVector(copy->dataHandle(d));
            if (source->hasNa(d) || !values)
                continue;
            for (int row = 0; row < values->size(); ++row) {
                if (values->value(row) == values->naValue())
                    new PdmuUpdMultCurveDataValueCommand(curve.staticCast<PdmMultipleNumericCurve>(), 0.0, row, d,
                                                         parent, nullptr, false);
            }
        }
    });
    return true;
}

void DisplayViewerTableWidget::finishEdition()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::finishEdition");
    if (!isEditing())
        return;
    // Closes a cell editor, which stores its value.
    setFocus(Qt::OtherFocusReason);
    QString error;
    // Runs after the focus change above, so that a value still being typed is in the copy when it
    // is checked.
    if (!validateEditedGroupCurve(error)) {
        // Yes abandons the edition. With another answer the copy stays shown and editable, so what
        // the error names can be put right.
        if (message(this, tr("Problemas na validação da tabela"),
                    error + QStringLiteral("\n\n") + tr("Deseja abandonar as alterações realizadas e cancelar a edição?"),
                    true)
            == QMessageBox::Yes)
            cancelEdition();
        return;
    }
    const PdmSharedCurveGroup source = m_curveGroup;
    const PdmSharedCurveGroup copy = m_shownGroup;
    // The commit changes the source, which signals it; with this flag set the slots that follow
    // the source return at once instead of taking that for an outside change.
    m_finishing = true;
    if (!source->loadData(nullptr)) {
        m_finishing = false;
        return;
    }
    auto *parent = new PdmuUndoCommand(tr("Edição do grupo de curvas"), nullptr, this);
    parent->appendText(PdmuCurveGroupFullName(source));
    // All commands hang on this parent between a begin and an end, so one undo step takes back the
    // whole edition. The index comes first, then the curves.
    new PdmuBeginCGUpdateCommand(source, parent, false);

    // Origin commands are added only where a data command was made; otherwise an unchanged edition
    // would exceed the two-child count tested below.
    auto origin = [this, parent](const PdmSharedObject &object) {
        PdmuOriginControl::makeOriginCommand(m_dataManager, object, 2, 7, parent);
    };
    const PdmSharedIndex sourceIndex = source->index();
    const PdmSharedIndex copyIndex = copy->index();
    // The user may have declined a reload after an outside change. The copy then wins: the index
    // is written even when it was not edited here, and curves marked the same way are too.
    const bool indexExternal = sourceIndex && m_externallyChanged.contains(sourceIndex->id().value());
    bool indexCommand = false;
    if (auto *sequential = qobject_cast<PdmSequentialIndex *>(sourceIndex.data())) {
        // There are no stored values to compare, only the row count: 100 in the source and 105 in
        // the copy gives a resize to 105 with the copy's line ids.
        if (copyIndex->numValues() != sequential->numValues() || indexExternal) {
            new PdmuUpdSeqIndexSizeCommand(sourceIndex.staticCast<PdmSequentialIndex>(), copyIndex->numValues(),
                                           copy->lineIds(), parent, false);
            indexCommand = true;
        }
    } else if (qobject_cast<PdmIntervalIndex *>(sourceIndex.data())) {
        auto *copied = qobject_cast<PdmIntervalIndex *>(copyIndex.data());
        if (copied
            && (tableEditionChanged(copied->topsHandle()) || tableEditionChanged(copied->basesHandle())
                || indexExternal)) {
            new PdmuUpdIntIndexDataCommand(sourceIndex.staticCast<PdmIntervalIndex>(), *copied->topVector(),
                                           *copied->baseVector(), copy->lineIds(), parent, false);
            indexCommand = true;
        }
    } else if (auto *numeric = qobject_cast<PdmNumericIndex *>(sourceIndex.data())) {
        auto *copied = qobject_cast<PdmNumericIndex *>(copyIndex.data());
        if (copied && (tableEditionChanged(copied->dataHandle()) || indexExternal)) {
            // The copy's index was given DBL_MAX as marker, so the source's own setting is put
            // back; a source without a data vector counts as having none.
            const PdmNumericVector *target = numeric->dataVector();
            new PdmuUpdNumIndexDataCommand(
                sourceIndex.staticCast<PdmNumericIndex>(),
                tableEditionCommitValues(*copied->dataVector(), target && target->hasNa(),
                                         target ? target->naValue() : DBL_MAX),
                copy->lineIds(), parent, false);
            indexCommand = true;
        }
    }
    if (indexCommand) {
        origin(sourceIndex);
        origin(source);
    }

    for (const PdmSharedCurve &copied : copy->curveList()) {
        // Matching by name works across renames because groupCurveNameChanged renames the copy
        // too. A curve whose source is gone or has another type is skipped.
        const PdmSharedCurve target = source->curve(copied->name());
        if (!target || target->type() != copied->type())
            continue;
        const bool external = m_externallyChanged.contains(target->id().value());
        // Counts data commands so that the origin is recorded once per curve: with dimensions 0
        // and 2 edited, made is 2 and one origin command follows.
        int made = 0;
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(copied.data())) {
            auto *to = qobject_cast<PdmNumericCurve *>(target.data());
            const PdmSharedNumericData data = to->dataHandle().data();
            if (data && (tableEditionChanged(numeric->dataHandle()) || external)) {
                new PdmuUpdNumDataCommand(
                    data, tableEditionCommitValues(*tableEditionVector(numeric->dataHandle()), to->hasNa(), to->naValue()),
                    parent);
                ++made;
            }
        } else if (auto *text = qobject_cast<PdmTextCurve *>(copied.data())) {
            auto *to = qobject_cast<PdmTextCurve *>(target.data());
            const PdmSharedTextData data = to->dataHandle().data();
            const PdmSharedTextData from = text->dataHandle().data();
            if (data && from && (from->state() != 0 || external)) {
                PdmVector<QString> values(*from->vector());
                values.rawSetNaValue(to->hasNa(), to->naValue());
                new PdmuUpdTextDataCommand(data, values, parent);
                ++made;
            }
        } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(copied.data())) {
            auto *to = qobject_cast<PdmMultipleNumericCurve *>(target.data());
            for (int d = 0; d < multiple->dimensions() && d < to->dimensions(); ++d) {
                const PdmSharedNumericData data = to->dataHandle(d).data();
                if (data && (tableEditionChanged(multiple->dataHandle(d)) || external)) {
                    new PdmuUpdNumDataCommand(data,
                                              tableEditionCommitValues(*tableEditionVector(multiple->dataHandle(d)),
                                                                       to->hasNa(d), to->naValue(d)),
                                              parent);
                    ++made;
                }
            }
        }
        if (made > 0)
            origin(target);
    }

    // Has to follow the loops above, which read m_externallyChanged, because this call clears it.
    // It also comes before the push, so the entries tagged 2, which act on the copy, leave the
    // undo manager before the commit entry goes in.
    closeEditionCopy();
    new PdmuEndCGUpdateCommand(source, parent, false);
    // A step that would leave the group's vectors of different lengths is refused whole, and
    // the group stays as it was.
    QString refusal;
    // Two children are the begin and end alone: nothing changed, so no empty entry is put on the
    // undo list.
    if (parent->childCount() <= 2)
        delete parent;
    else if (!PdmuUndoManager::instance()->pushCommand(parent, &refusal))
        message(this, tr("Problemas na validação da tabela"), refusal);

    // The mode goes off before the source is shown, so that the model receives it in viewing mode.
    // The group is then free for other viewers, also when the push was refused.
    m_model->setEditionMode(false);
    showGroup(source);
    tableEditionGroups().remove(source->id().value());

    // Sorts again by the saved column; a negative one means the table was unsorted, and the proxy
    // is put back to that.
    m_model->changeOrder(m_savedSortColumn, m_savedSortAscending);
    if (m_savedSortColumn >= 0)
        sortByColumn(m_savedSortColumn, m_savedSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    else
        m_proxy->sort(-1);
    m_model->update(false);
    m_model->updateHeaderData();
    m_finishing = false;
    enableActionsOnEdition(false);
    emit editActionsChanged();
    scrollToTop();
    emit displayChanged();
}

void DisplayViewerTableWidget::cancelEdition()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::cancelEdition");
    if (!isEditing())
        return;
    // The edition writes to the copy alone, so cancelling just drops the copy's undo entries and
    // links and shows the source again.
    closeEditionCopy();
    if (m_model)
        m_model->setEditionMode(false);
    showGroup(m_curveGroup);
    // Needs the source still set; dropSourceGroup therefore cancels before it resets m_curveGroup.
    if (m_curveGroup)
        tableEditionGroups().remove(m_curveGroup->id().value());
    if (m_model)
        m_model->updateHeaderData();
    m_finishing = false;
    enableActionsOnEdition(false);
    emit editActionsChanged();
}

void DisplayViewerTableWidget::closeEditionCopy()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::closeEditionCopy");
    // Shared end of finishEdition and cancelEdition; it also resets what was remembered about
    // outside changes, so the next edition asks again.
    PdmuUndoManager::instance()->removeCommands(this, 2);
    m_removedCopies.clear();
    m_reloadAsked = false;
    m_externallyChanged.clear();
    // Must run while m_shownGroup is still the copy. The test against the source keeps its own
    // links from being cut, which the viewer needs after the edition.
    if (m_shownGroup && m_shownGroup != m_curveGroup)
        disconnect(m_shownGroup.data(), nullptr, this, nullptr);
}

bool DisplayViewerTableWidget::canClose()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::canClose");
    if (!m_model)
        return true;
    if (m_model->getEditionMode()) {
        QMessageBox::StandardButton answer = QMessageBox::Cancel;
        const QString title = tr("Tabela em modo de edição");
        const QString text = tr("Você está fechando uma tabela em modo de edição.\nDeseja salvar as alterações?");
        if (m_sink)
            answer = m_sink(nullptr, title, text, true);
        else
            answer = QMessageBox::question(nullptr, title, text,
                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                           QMessageBox::NoButton);
        if (answer == QMessageBox::Yes)
            finishEdition();
        else if (answer == QMessageBox::No)
            cancelEdition();
    }
    // The mode is asked rather than the answer: after a yes, finishEdition may stop at the
    // validation and leave the edition open, and then the table must not close.
    return !m_model->getEditionMode();
}

// ---- following the source group

void DisplayViewerTableWidget::copiedCGDataChanged(PdmSharedCurve)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::copiedCGDataChanged");
    // While the model has an edit command open it is not refreshed from here; the same rule holds
    // for index changes below.
    if (m_model && !m_model->isEditCommandOpen())
        m_model->update(false);
}

void DisplayViewerTableWidget::copiedCGIndexDataChanged(PdmSharedIndex)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::copiedCGIndexDataChanged");
    if (m_model && !m_model->isEditCommandOpen())
        m_model->update(false);
}

void DisplayViewerTableWidget::originalDataChanged(PdmId id)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::originalDataChanged");
    if (m_finishing || !m_model)
        return;
    if (!isEditing()) {
        refreshModel();
        return;
    }
    // Noted before the test for an earlier question, so changes that come after the user declined
    // a reload are still overwritten at commit.
    m_externallyChanged.insert(id.value());
    if (m_reloadAsked)
        return;
    const PdmSharedWell well = m_curveGroup->well();
    const QString name = QStringLiteral("%1::%2").arg(well ? well->name() : QString(), m_curveGroup->name());
    const QString title = tr("Dados alterados externamente");
    const QString text = tr("O grupo de curvas %1 está em modo de edição em algum Visualizador Tabular e foi "
                            "modificado por outra interface.\n\n Deseja recarregá-lo, abandonando desta forma a edição "
                            "tabular?")
                             .arg(name);
    const QMessageBox::StandardButton answer =
        m_sink ? m_sink(nullptr, title, text, true)
               : QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Yes drops the edition, which clears the set as well. Otherwise the question is not repeated
    // until closeEditionCopy resets the flag, however many signals follow.
    if (answer == QMessageBox::Yes)
        cancelEdition();
    else
        m_reloadAsked = true;
}

void DisplayViewerTableWidget::groupCurveDataChanged(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::groupCurveDataChanged");
    if (curve)
        originalDataChanged(curve->id());
}

void DisplayViewerTableWidget::groupCurveIndexDataChanged(PdmSharedIndex index)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::groupCurveIndexDataChanged");
    if (index)
        originalDataChanged(index->id());
}

void DisplayViewerTableWidget::groupCurvegroupIndexChanged(PdmSharedIndex)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::groupCurvegroupIndexChanged");
    if (m_finishing)
        return;
    // The copy was built on an index that the source no longer uses, so the edition ends without a
    // question.
    if (isEditing())
        cancelEdition();
    else
        refreshModel();
}

void DisplayViewerTableWidget::groupCurveAddCurve(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::groupCurveAddCurve");
    if (m_finishing || !curve || !m_shownGroup)
        return;
    if (isEditing() && !m_shownGroup->curve(curve->name())) {
        // A curve removed and then put back, as by an undo, gets its earlier copy with the edits
        // made so far; otherwise a fresh copy is made, with empty cells if the row counts differ.
        PdmSharedCurve copied = m_removedCopies.take(curve->id().value());
        if (!copied)
            copyLocalCurve(copied, curve);
        if (copied)
            m_shownGroup->addCurve(copied, m_shownGroup);
    }
    m_shownGroup->loadData(nullptr);
    refreshModel();
    emit displayChanged();
}

void DisplayViewerTableWidget::groupCurveRemoveCurve(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::groupCurveRemoveCurve");
    if (m_finishing || !curve || !m_shownGroup)
        return;
    if (isEditing()) {
        if (const PdmSharedCurve copied = m_shownGroup->curve(curve->name())) {
            // Kept under the source curve's id, as the copies share one id, so that
            // groupCurveAddCurve can bring it back. closeEditionCopy empties the store.
            m_removedCopies.insert(curve->id().value(), copied);
            m_shownGroup->removeCurve(curve->name());
        }
    }
    refreshModel();
}

void DisplayViewerTableWidget::groupCurveNameChanged(PdmSharedCurve curve, QString oldName)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::groupCurveNameChanged");
    if (m_finishing || !curve)
        return;
    if (isEditing()) {
        // The commit finds the source by name, so a copy left with the old name would be skipped
        // there.
        if (const PdmSharedCurve copied = m_shownGroup->curve(oldName))
            copied->setName(curve->name());
    }
    for (int i = int(m_columnList.size()) - 1; i >= 0; --i) {
        if (m_columnList.at(i).first == oldName) {
            m_columnList[i].first = curve->name();
            break;
        }
    }
    refreshModel();
}

void DisplayViewerTableWidget::dropSourceGroup()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::dropSourceGroup");
    // The order matters: cancelling needs the source for its id, and the links to group and well
    // are cut before m_curveGroup is reset, as the well is reached through it.
    if (isEditing())
        cancelEdition();
    if (m_curveGroup) {
        disconnect(m_curveGroup.data(), nullptr, this, nullptr);
        if (const PdmSharedWell well = m_curveGroup->well())
            disconnect(well.data(), &PdmWell::curveGroupRemoved, this, &DisplayViewerTableWidget::groupCurveRemoved);
    }
    m_curveGroup.reset();
    m_shownGroup.reset();
    m_requestedCurves.clear();
    if (m_model)
        m_model->updateCurveGroup(PdmSharedCurveGroup(), true);
    enableMenusAndToolBar();
    updateNameProperties();
}

void DisplayViewerTableWidget::groupCurveRemoved(PdmCurveGroupHandle group)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::groupCurveRemoved");
    if (m_finishing || (m_curveGroup && m_curveGroup->id() != group.id()))
        return;
    dropSourceGroup();
}

void DisplayViewerTableWidget::wellRemoved(PdmWellHandle well)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::wellRemoved");
    if (m_finishing)
        return;
    if (m_curveGroup && m_curveGroup->well() && m_curveGroup->well()->id() != well.id())
        return;
    dropSourceGroup();
}

void DisplayViewerTableWidget::groupCurveChanged(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::groupCurveChanged");
    if (m_finishing || !curve)
        return;
    // Null outside an edition, where the source itself is shown; then just the headers and names
    // are refreshed.
    const PdmSharedCurve copied = isEditing() ? m_shownGroup->curve(curve->name()) : PdmSharedCurve();
    if (copied) {
        copied->setDescription(curve->description());
        copied->setSemantic(curve->semantic());
        auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
        auto *numericCopy = qobject_cast<PdmNumericCurve *>(copied.data());
        auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
        auto *multipleCopy = qobject_cast<PdmMultipleNumericCurve *>(copied.data());
        if (numeric && numericCopy) {
            numericCopy->setUnit(numeric->unit());
            // Loaded first so that there are cells to remark. The remark reads the old marker from
            // the vector, so it comes before setNaValue gives the copy the new one. When the
            // source drops its missing value, the empty cells move to DBL_MAX.
            copied->loadData(nullptr);
            const double marker = tableEditionMarker(numeric->hasNa(), numeric->naValue());
            tableEditionRemark(tableEditionVector(numericCopy->dataHandle()), marker);
            numericCopy->setNaValue(true, marker);
        } else if (multiple && multipleCopy) {
            copied->loadData(nullptr);
            for (int d = 0; d < qMin(multiple->dimensions(), multipleCopy->dimensions()); ++d) {
                const double marker = tableEditionMarker(multiple->hasNa(d), multiple->naValue(d));
                tableEditionRemark(tableEditionVector(multipleCopy->dataHandle(d)), marker);
                multipleCopy->setNaValue(d, true, marker);
            }
        } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
            if (auto *textCopy = qobject_cast<PdmTextCurve *>(copied.data()))
                textCopy->setNaValue(text->hasNa(), text->naValue());
        } else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(curve.data())) {
            if (auto *scriptedCopy = qobject_cast<PdmScriptedNumericCurve *>(copied.data())) {
                scriptedCopy->setNaValue(scripted->hasNa(), scripted->naValue());
                scriptedCopy->setUnit(scripted->unit());
            }
        }
        if (m_model)
            m_model->update();
    }
    if (m_model)
        m_model->updateHeaderData();
    updateNameProperties();
}

void DisplayViewerTableWidget::connectSourceGroup()
{
    CALL_STACK_SCOPE("DisplayViewerTableWidget::connectSourceGroup");
    if (!m_curveGroup)
        return;
    const PdmCurveGroup *group = m_curveGroup.data();
    // UniqueConnection makes a repeated call for the same group add no second link to these slots.
    connect(group, &PdmCurveGroup::curveDataChanged, this, &DisplayViewerTableWidget::groupCurveDataChanged,
            Qt::UniqueConnection);
    connect(group, &PdmCurveGroup::indexDataChanged, this, &DisplayViewerTableWidget::groupCurveIndexDataChanged,
            Qt::UniqueConnection);
    connect(group, &PdmCurveGroup::groupIndexChanged, this, &DisplayViewerTableWidget::groupCurvegroupIndexChanged,
            Qt::UniqueConnection);
    connect(group, &PdmCurveGroup::curveAdded, this, &DisplayViewerTableWidget::groupCurveAddCurve,
            Qt::UniqueConnection);
    connect(group, &PdmCurveGroup::curveRemoved, this, &DisplayViewerTableWidget::groupCurveRemoveCurve,
            Qt::UniqueConnection);
    connect(group, &PdmCurveGroup::curveNameChanged, this, &DisplayViewerTableWidget::groupCurveNameChanged,
            Qt::UniqueConnection);
    // The test stands here because the signal calls this lambda straight, without passing through
    // one of the guarded slots above.
    auto headers = [this]() {
        if (!m_finishing && m_model)
            m_model->updateHeaderData();
    };
    connect(group, &PdmCurveGroup::curveChanged, this, &DisplayViewerTableWidget::groupCurveChanged,
            Qt::UniqueConnection);
    // The removal of the group is signalled by its well, so the well is linked too;
    // dropSourceGroup cuts this link apart from the group's.
    if (const PdmSharedWell well = m_curveGroup->well())
        connect(well.data(), &PdmWell::curveGroupRemoved, this, &DisplayViewerTableWidget::groupCurveRemoved,
                Qt::UniqueConnection);
    connect(group, &PdmCurveGroup::indexChanged, this, headers);
}
