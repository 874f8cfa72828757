// The working copy of the generic table: how it is built, rebuilt and taken apart.

#include "displayViewerGenericTableModel.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveListListener.h"

#include <QSettings>

#include <cfloat>

namespace {

// Each object of the copy is built with this same id, so copies cannot be told apart by it;
// copyToSource is what leads from a copy back to its source.
PdmId genericCopyId()
{
    return PdmId(PdmWorkingCopyId);
}

// A data carrier of the copy holding a copy of the source's vector; null without a source.
PdmSharedNumericData genericCopyData(const PdmNumericVector *source, bool forceNoValue)
{
    // The vector is assigned into a carrier of its own, so edits of the copy do not reach the
    // source. Without a source the carrier keeps the vector it was built with.
    PdmSharedNumericData data(new PdmNumericData(true, DBL_MAX, genericCopyId()));
    if (source)
        *data->vector() = *source;
    // The index of the copy marks empty values with the largest double, whatever the source
    // used: the source's own NA values become ordinary values of the copy.
    if (forceNoValue && !(data->vector()->hasNa() && data->vector()->naValue() == DBL_MAX))
        data->vector()->rawSetNaValue(true, DBL_MAX);
    data->maskState(0);
    return data;
}

const PdmNumericVector *genericSourceVector(const PdmNumericDataHandle &handle)
{
    // The pointer does not own the vector: it is good only while the curve behind the handle keeps
    // its data, so use it at once and do not store it.
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

} // namespace

// Builds the listeners, then the copy, then the signal connections. The listeners come first
// because adoptCurveCopy inserts into both while the copy is built; the signals come last, so a
// group that could not be copied is not connected here. Both exits close the model reset.
bool DisplayViewerGenericTableModel::init(const QString &t, QSortFilterProxyModel *proxy)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::init");
    beginResetModel();
    groupCurveListener.reset(new PdmxuCurveListListener(project, dataManager, listenerMask()));
    copyCurveListener.reset(new PdmxuCurveListListener(project, dataManager, listenerMask()));
    prepareCurveList(curves);
    tag = t;
    proxyModel = proxy;
    if (!copyCurveGroup(curves)) {
        endResetModel();
        return false;
    }
    connectGroupSignals();
    const QString name = QSettings().value(QStringLiteral("locale")).toString();
    // Without a stored name the system locale is used. This is the locale in which setEditData
    // first tries to read a typed number.
    locale = name.isEmpty() ? QLocale::system() : QLocale(name);
    endResetModel();
    return true;
}

int DisplayViewerGenericTableModel::listenerMask() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::listenerMask");
    return PdmxuCurveListListener::NameBit | PdmxuCurveListListener::UnitBit | PdmxuCurveListListener::StyleBit;
}

void DisplayViewerGenericTableModel::prepareCurveList(QList<PdmSharedCurve> &)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::prepareCurveList");
}

// reloadCopy runs init again on the same group, so each connection is unique; otherwise one change
// would run curveUpdate twice after a reload. Two index signals lead to indexUpdate and two curve
// signals to curveUpdate, so these slots must bear being called more than once for one edit.
void DisplayViewerGenericTableModel::connectGroupSignals()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::connectGroupSignals");
    if (!group)
        return;
    PdmCurveGroup *g = group.data();
    connect(g, &PdmCurveGroup::nameChanged, this, &DisplayViewerGenericTableModel::curveGroupNameUpdate,
            Qt::UniqueConnection);
    connect(g, &PdmCurveGroup::groupIndexChanged, this, &DisplayViewerGenericTableModel::indexUpdate,
            Qt::UniqueConnection);
    connect(g, &PdmCurveGroup::indexDataChanged, this, &DisplayViewerGenericTableModel::indexUpdate,
            Qt::UniqueConnection);
    connect(g, &PdmCurveGroup::curveChanged, this, &DisplayViewerGenericTableModel::curveUpdate, Qt::UniqueConnection);
    connect(g, &PdmCurveGroup::curveDataChanged, this, &DisplayViewerGenericTableModel::curveUpdate,
            Qt::UniqueConnection);
    connect(g, &PdmCurveGroup::curveAdded, this, &DisplayViewerGenericTableModel::addCurve, Qt::UniqueConnection);
    connect(g, &PdmCurveGroup::curveRemoved, this, &DisplayViewerGenericTableModel::removeCurve, Qt::UniqueConnection);
    if (const PdmSharedWell well = group->well()) {
        connect(well.data(), &PdmWell::curveGroupRemoved, this, &DisplayViewerGenericTableModel::removeGroup,
                Qt::UniqueConnection);
        // Depths shown in another reference move with the well's datum.
        connect(well.data(), &PdmWell::datumChanged, this, &DisplayViewerGenericTableModel::refreshDatum,
                Qt::UniqueConnection);
    }
    if (project)
        connect(project.data(), &PdmProject::wellRemoved, this, &DisplayViewerGenericTableModel::removeWell,
                Qt::UniqueConnection);
}

// An empty reset: the copy's values do not change, but the views read each cell again with the new
// datum.
void DisplayViewerGenericTableModel::refreshDatum()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::refreshDatum");
    beginResetModel();
    endResetModel();
}

// Fails without a group, or when the index is missing, does not load or cannot be copied. A curve
// that does not load is only left out, and the others still show. copyGroup is replaced before
// these checks, so after a false from the index it is a new group without curves.
bool DisplayViewerGenericTableModel::copyCurveGroup(const QList<PdmSharedCurve> &list)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyCurveGroup");
    if (!group)
        return false;
    copyGroup = PdmSharedCurveGroup(new PdmCurveGroup(QStringLiteral("copyCurveGroup"), genericCopyId()));
    // Rows the copy gains or loses (an edit, its undo) are counted again.
    const auto recount = [this]() { forgetRowCount(); };
    // These connections sit on a group made just above, so they do not pile up over reloads. They
    // carry no unique flag, which Qt does not support for lambdas.
    connect(copyGroup.data(), &PdmCurveGroup::indexChanged, this, recount);
    connect(copyGroup.data(), &PdmCurveGroup::indexDataChanged, this, recount);
    connect(copyGroup.data(), &PdmCurveGroup::groupIndexChanged, this, recount);
    connect(copyGroup.data(), &PdmCurveGroup::internalGroupIndexChanged, this, recount);
    connect(copyGroup.data(), &PdmCurveGroup::afterUpdateBlock, this, recount);
    copyGroup->setWell(group->well());
    copyGroup->setAttributeGroup(group->attributeGroup());
    const PdmSharedIndex source = group->index();
    QString message;
    if (!source || !source->loadData(&message))
        return false;
    if (!copyIndexByKind(source))
        return false;
    for (const PdmSharedCurve &curve : list) {
        if (!curve || !curve->loadData(nullptr))
            continue;
        // Position -1 appends, so the copies stand in the order of the list.
        copyCurveByKind(curve, -1);
    }
    if (group->lineTracking()) {
        copyGroup->setLineTracking(true);
        copyGroup->setLineIds(group->lineIds());
    }
    return true;
}

// Another kind also returns true: the curves are then still copied, and indexColumnCount keeps its
// value.
bool DisplayViewerGenericTableModel::copyIndexByKind(const PdmSharedIndex &source)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyIndexByKind");
    // An index of another kind is not copied.
    if (const PdmSharedNumericIndex numeric = source.objectCast<PdmNumericIndex>())
        return copyNumericIndex(numeric);
    if (const PdmSharedSequentialIndex sequential = source.objectCast<PdmSequentialIndex>())
        return copySequentialIndex(sequential);
    if (const PdmSharedIntervalIndex interval = source.objectCast<PdmIntervalIndex>())
        return copyIntervalIndex(interval);
    return true;
}

// A curve of three dimensions shown in entries 2 to 4 gives position 2 and comes back there. If
// the source had no copy the position is -1 and the new one goes last. The old copy is removed
// first, so a source that does not load is left without an entry.
void DisplayViewerGenericTableModel::recopyCurve(const PdmSharedCurve &source)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::recopyCurve");
    // The new copy takes the old one's place among the columns.
    const int position = removeCurveCopy(source);
    if (source->loadData(nullptr))
        copyCurveByKind(source, position);
}

// True means that the kind is known, not that a copy exists: the numeric, text and multiple copies
// return quietly when the new curve does not load.
bool DisplayViewerGenericTableModel::copyCurveByKind(const PdmSharedCurve &source, int position)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyCurveByKind");
    if (const PdmSharedNumericCurve numeric = source.objectCast<PdmNumericCurve>())
        copyNumericCurve(numeric, position);
    else if (const PdmSharedTextCurve text = source.objectCast<PdmTextCurve>())
        copyTextCurve(text, position);
    else if (const PdmSharedScriptedNumericCurve scripted = source.objectCast<PdmScriptedNumericCurve>())
        copyScriptedCurve(scripted, position);
    else if (const PdmSharedMultipleNumericCurve multiple = source.objectCast<PdmMultipleNumericCurve>())
        copyMultipleCurve(multiple, position);
    else
        return false;
    return true;
}

// The && chain fixes the order: a copy that does not load never enters copyGroup, and one the
// group refuses gets no style. The last argument of adoptIndexCopy is the number of columns the
// index takes.
bool DisplayViewerGenericTableModel::copyNumericIndex(const PdmSharedNumericIndex &source)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyNumericIndex");
    auto *raw = new PdmNumericIndex(source->name(), genericCopyId());
    PdmSharedNumericIndex copy(raw);
    if (source->spacing() != 0.0)
        copy->setSpacing(source->spacing());
    copy->setUnit(source->unit());
    copy->setSemantic(source->semantic());
    copy->setData(PdmNumericDataHandle(genericCopyData(source->dataVector(), true)));
    copy->maskState(0);
    return copy->loadData(nullptr) && copyGroup->setIndex(copy, copyGroup) && adoptIndexCopy(copy, source, 1);
}

// Top and base each get a carrier and a column of their own, so curve entry k is shown in column k
// + 2.
bool DisplayViewerGenericTableModel::copyIntervalIndex(const PdmSharedIntervalIndex &source)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyIntervalIndex");
    PdmSharedIntervalIndex copy(new PdmIntervalIndex(source->name(), genericCopyId()));
    copy->setUnit(source->unit());
    copy->setSemantic(source->semantic());
    copy->setData(PdmNumericDataHandle(genericCopyData(source->topVector(), true)),
                  PdmNumericDataHandle(genericCopyData(source->baseVector(), true)));
    copy->maskState(0);
    return copy->loadData(nullptr) && copyGroup->setIndex(copy, copyGroup) && adoptIndexCopy(copy, source, 2);
}

// Only the number of points stands for the values: the index has no column, so curve entry k is
// column k and the index part of setEditData is not reached.
bool DisplayViewerGenericTableModel::copySequentialIndex(const PdmSharedSequentialIndex &source)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copySequentialIndex");
    PdmSharedSequentialIndex copy(new PdmSequentialIndex(source->name(), genericCopyId()));
    copy->setNumPoints(source->numValues());
    copy->setSemantic(source->semantic());
    copy->maskState(0);
    copyGroup->setIndex(copy, copyGroup);
    return adoptIndexCopy(copy, source, 0);
}

namespace {

// The copy takes the source's user offset and measure datum (numeric and interval indexes).
template <class I>
void genericCopyDatum(I *copy, const PdmIndex *source)
{
    double offset = 0.0;
    Unit unit;
    if (source->userOffset(&offset, &unit))
        copy->setUserOffset(offset, unit);
    if (source->hasMeasureDatum())
        copy->setMeasureDatum(source->measureDatum(), true);
}

} // namespace

// Common end of the index copies. The style is tied to the copy, not to the source, and
// indexColumnCount is set before the formats are forgotten, so they are resolved over the new
// count. The result is true in each case, which lets callers end their && chain with it.
bool DisplayViewerGenericTableModel::adoptIndexCopy(const PdmSharedIndex &copy, const PdmSharedIndex &source,
                                                    int columns)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::adoptIndexCopy");
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(copy.data()))
        genericCopyDatum(numeric, source.data());
    else if (auto *interval = qobject_cast<PdmIntervalIndex *>(copy.data()))
        genericCopyDatum(interval, source.data());
    copy->maskState(0);
    indexStyle.reset(new PdmStyleObject<PdmIndex>(copy, tag, QString(), dataManager, 1, false));
    followForCellFormats(indexStyle.data(), copy.data());
    indexColumnCount = columns;
    // What the columns read is resolved again over the new columns.
    forgetCellFormats();
    return true;
}

// Makes a finished copy part of the table. For a curve of three dimensions at position 2, both
// listeners get entries 2, 3 and 4, with d = 0, 1 and 2. The position is fixed once, before the
// insertions change the count, and the map knows the copy before it enters copyGroup.
void DisplayViewerGenericTableModel::adoptCurveCopy(const PdmSharedCurve &source, const PdmSharedCurve &copy,
                                                    int dimensions, int position)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::adoptCurveCopy");
    // Entry i of both listeners stays paired: the source goes where its copy goes.
    const int at = position < 0 ? copyEntryCount() : position;
    for (int d = 0; d < dimensions; ++d)
        groupCurveListener->insertObject(at + d, source, d);
    copyToSource.insert(copy, source);
    copyGroup->addCurve(copy, copyGroup);
    copy->maskState(0);
    copyObjectAttributes(source, copy);
    const SharedCurveStyle style(new PdmStyleObject<PdmCurve>(copy, tag, QString(), dataManager, dimensions, false));
    curveStyles.insert(copy.data(), style);
    followForCellFormats(style.data(), copy.data());
    for (int d = 0; d < dimensions; ++d)
        copyCurveListener->insertObject(at + d, copy, d);
    forgetCellFormats();
}

void DisplayViewerGenericTableModel::copyNumericCurve(const PdmSharedNumericCurve &source, int position)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyNumericCurve");
    PdmSharedNumericCurve copy(new PdmNumericCurve(source->name(), genericCopyId()));
    copy->setSemantic(source->semantic());
    copy->setData(PdmNumericDataHandle(genericCopyData(genericSourceVector(source->dataHandle()), false)));
    copy->setUnit(source->unit());
    // The copy has an NA value even where the source has none, so that a cell can be emptied while
    // editing; validateNumericCurve then refuses to save it empty.
    copy->setNaValue(true, source->hasNa() ? source->naValue() : DBL_MAX);
    if (!copy->loadData(nullptr))
        return;
    adoptCurveCopy(source, copy, 1, position);
}

void DisplayViewerGenericTableModel::copyTextCurve(const PdmSharedTextCurve &source, int position)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyTextCurve");
    PdmSharedTextCurve copy(new PdmTextCurve(source->name(), genericCopyId()));
    PdmSharedTextData data(new PdmTextData(source->hasNa(), source->naValue(), genericCopyId()));
    if (const PdmSharedTextData from = source->dataHandle().data())
        *data->vector() = *from->vector();
    data->maskState(0);
    copy->setData(PdmTextDataHandle(data));
    // Unlike in the numeric copy, no NA value is made up here: without one, an emptied cell holds
    // an empty text, which validateTextCurve looks for.
    copy->setNaValue(source->hasNa(), source->naValue());
    copy->setSemantic(source->semantic());
    if (!copy->loadData(nullptr))
        return;
    adoptCurveCopy(source, copy, 1, position);
}

void DisplayViewerGenericTableModel::copyMultipleCurve(const PdmSharedMultipleNumericCurve &source, int position)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyMultipleCurve");
    const int n = source->dimensions();
    PdmSharedMultipleNumericCurve copy(new PdmMultipleNumericCurve(n, source->name(), genericCopyId()));
    for (int d = 0; d < n; ++d) {
        copy->setData(d, PdmNumericDataHandle(genericCopyData(genericSourceVector(source->dataHandle(d)), false)));
        copy->setUnit(d, source->unit(d));
        copy->setDimName(d, source->dimName(d));
        copy->setNaValue(d, true, source->hasNa(d) ? source->naValue(d) : DBL_MAX);
    }
    copy->setSemantic(source->semantic());
    if (!copy->loadData(nullptr))
        return;
    adoptCurveCopy(source, copy, n, position);
}

void DisplayViewerGenericTableModel::copyScriptedCurve(const PdmSharedScriptedNumericCurve &source, int position)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyScriptedCurve");
    PdmSharedScriptedNumericCurve copy(new PdmScriptedNumericCurve(source->name(), genericCopyId()));
    copy->setUnit(source->unit());
    copy->setNaValue(true, source->hasNa() ? source->naValue() : DBL_MAX);
    copy->setSemantic(source->semantic());
    // The script runs through the curve class's own sandboxed evaluation, as the source's does.
    copy->setScript(source->script());
    copy->setSymbols(source->symbols(), nullptr);
    // Adopted before it is loaded, and the result of loading is not tested, so a script that
    // cannot be evaluated still has its column.
    adoptCurveCopy(source, copy, 1, position);
    copy->loadData(nullptr);
    // The copy's curves all bear one identity, so inputs named by identity cannot be found
    // in the copy: it starts from the values the source computed. A later change of its
    // inputs (rows added) computes it again.
    if (source->isDataLoaded() || source->loadData(nullptr))
        *copy->computedVector() = *source->computedVector();
    copy->maskState(0);
}

void DisplayViewerGenericTableModel::copyObjectAttributes(const PdmSharedBaseObject &from, const PdmSharedBaseObject &to)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::copyObjectAttributes");
    if (!from || !to)
        return;
    const QMap<QString, QVariant> &attributes = from->objectAttributes();
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        to->addObjectAttribute(it.key(), it.value());
}

// Returns the first listener entry the copy held, for recopyCurve to insert at, or -1 when the
// source has no copy or the copy no entry. With entries A, M, M, M, B, removing M returns 1 and
// leaves A, B in both listeners.
int DisplayViewerGenericTableModel::removeCurveCopy(const PdmSharedCurve &source)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::removeCurveCopy");
    PdmSharedCurve copy;
    // The map leads from copy to source, so the copy is found by a search. The local pointer keeps
    // it alive once its key is removed.
    for (auto it = copyToSource.cbegin(); it != copyToSource.cend(); ++it) {
        if (it.value() == source) {
            copy = it.key();
            break;
        }
    }
    if (!copy)
        return -1;
    copyToSource.remove(copy);
    curveStyles.remove(copy.data());
    forgetCellFormats();
    QList<int> positions;
    // The positions are gathered before anything is removed, because removals shift the entries.
    for (int i = 0; i < copyEntryCount(); ++i) {
        if (copyCurveListener->object(i) == copy)
            positions.append(i);
    }
    const int first = positions.isEmpty() ? -1 : positions.first();
    // The source's entries leave with the copy's, so that entry i of both stays paired and the
    // listener does not grow with every rebuilt copy.
    QList<int> sourcePositions;
    for (int i : positions) {
        if (i < groupCurveListener->count() && groupCurveListener->object(i) == source)
            sourcePositions.append(i);
    }
    groupCurveListener->removeObjects(sourcePositions);
    copyGroup->removeCurveObject(copy);
    // The copy group's removal normally drops the copy's entries; make sure none stays.
    QList<int> left;
    for (int i = 0; i < copyEntryCount(); ++i) {
        if (copyCurveListener->object(i) == copy)
            left.append(i);
    }
    copyCurveListener->removeObjects(left);
    forgetCellFormats();
    return first;
}

// Throws the copy and its edits away and builds it again with the same tag and proxy. The first
// reset ends before init is called, since init opens its own.
void DisplayViewerGenericTableModel::reloadCopy()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::reloadCopy");
    beginResetModel();
    if (copyCurveListener) {
        QList<int> all;
        for (int i = 0; i < copyCurveListener->count(); ++i)
            all.append(i);
        copyCurveListener->removeObjects(all);
    }
    copyGroup.reset();
    curveStyles.clear();
    forgetCellFormats();
    copyToSource.clear();
    // The set holds bare pointers into the old copy. If kept, one could match a new object at the
    // same address and have it saved as edited.
    changedObjects.clear();
    indexColumnCount = 0;
    endResetModel();
    init(tag, proxyModel);
    // The edit macros are built on objects of the old copy, so undoing them would no longer act on
    // what the table shows.
    PdmuUndoManager::instance()->removeCommands(originWidget(), 2);
}

// Element i is the source shown in entry i, so a curve of three dimensions appears three times in
// a row. A copy without a source gives a null element.
QList<PdmSharedCurve> DisplayViewerGenericTableModel::sourceCurves() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableModel::sourceCurves");
    QList<PdmSharedCurve> list;
    if (!group)
        return list;
    for (int i = 0; i < copyEntryCount(); ++i)
        list.append(copyToSource.value(copyCurveListener->object(i)));
    return list;
}
