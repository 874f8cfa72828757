/*
 * Keeps a set of curves and one index together as a table whose rows grow, shrink and clear as
 * one. Curves are filed by name, and signals of the curves and the index are relayed through the
 * group. A row change loads what is missing, opens an update block, alters line ids, curves and
 * index, and lets the held-back signals out when the block closes. The block is a depth counter
 * plus a record of the vectors blocked for each member, so members can join, leave or load while
 * it is open. Free functions at the end take a group and its members out of the registry or put
 * them back.
 */
#include "pdmCurveGroup.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmVector.h"
#include "pdmWell.h"

#include <QMetaType>

#include <algorithm>
#include <utility>

// What the group does to its index and curves by kind. The group reaches the vectors through
// the data carriers, so it never moves the vector cursor that readers of the index or curve
// rely on.
namespace {

// The loaded vectors of the index whose signals an update block holds back (the sequential
// index is held back by its flag instead).
QList<PdmVectorBase *> pdmCurveGroupIndexVectors(PdmIndex *index)
{
    CALL_STACK_SCOPE("pdmCurveGroupIndexVectors");
    // A sequential index falls to the default case and gives an empty list, so callers handle that
    // kind separately. Vectors not in memory are left out, which is why the row operations call
    // loadRowData first.
    QList<PdmVectorBase *> vectors;
    if (!index)
        return vectors;
    switch (index->kind()) {
    case PdmIndex::NumericKind:
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index)) {
            if (PdmNumericVector *vector = numeric->dataVector())
                vectors.append(vector);
        }
        break;
    case PdmIndex::IntervalKind:
        if (auto *interval = qobject_cast<PdmIntervalIndex *>(index)) {
            if (PdmNumericVector *tops = interval->topVector())
                vectors.append(tops);
            if (PdmNumericVector *bases = interval->baseVector())
                vectors.append(bases);
        }
        break;
    default:
        break;
    }
    return vectors;
}

// Asks for the loaded object and does not start a load, so a carrier that is not in memory gives
// null. The pointer carries no ownership: the local shared reference ends with the function, and
// another reference must keep the carrier alive.
PdmNumericVector *pdmCurveGroupNumericCarrierVector(const PdmNumericDataHandle &handle)
{
    CALL_STACK_SCOPE("pdmCurveGroupNumericCarrierVector");
    const PdmSharedNumericData data = handle.loadedObject();
    return data ? data->vector() : nullptr;
}

// The loaded vectors of a curve, one per dimension; none for a scripted curve.
QList<PdmVectorBase *> pdmCurveGroupCurveVectors(PdmCurve *curve)
{
    CALL_STACK_SCOPE("pdmCurveGroupCurveVectors");
    QList<PdmVectorBase *> vectors;
    if (!curve)
        return vectors;
    switch (curve->type()) {
    case PdmCurve::NumericCurveType:
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve)) {
            if (PdmNumericVector *vector = pdmCurveGroupNumericCarrierVector(numeric->dataHandle()))
                vectors.append(vector);
        }
        break;
    case PdmCurve::TextCurveType:
        if (auto *text = qobject_cast<PdmTextCurve *>(curve)) {
            if (const PdmSharedTextData data = text->dataHandle().loadedObject())
                vectors.append(data->vector());
        }
        break;
    case PdmCurve::MultipleNumericCurveType:
        if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve)) {
            // Unloaded dimensions are left out, so a position in the list is not a dimension
            // number: with dimension 0 unloaded, the vector of dimension 1 comes first.
            for (int d = 0; d < multiple->dimensions(); ++d) {
                if (PdmNumericVector *vector =
                        pdmCurveGroupNumericCarrierVector(multiple->dataHandle(d)))
                    vectors.append(vector);
            }
        }
        break;
    default:
        break;
    }
    return vectors;
}

// Whether every carrier the row operations change is in memory.
bool pdmCurveGroupCurveLoaded(PdmCurve *curve)
{
    CALL_STACK_SCOPE("pdmCurveGroupCurveLoaded");
    switch (curve->type()) {
    case PdmCurve::NumericCurveType:
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve))
            return numeric->dataHandle().isLoaded();
        return true;
    case PdmCurve::TextCurveType:
        if (auto *text = qobject_cast<PdmTextCurve *>(curve))
            return text->dataHandle().isLoaded();
        return true;
    case PdmCurve::MultipleNumericCurveType:
        if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve)) {
            // One dimension out of memory makes the whole curve count as unloaded; changing rows
            // in the others alone would leave the dimensions with different lengths.
            for (int d = 0; d < multiple->dimensions(); ++d) {
                if (!multiple->dataHandle(d).isLoaded())
                    return false;
            }
        }
        return true;
    default:
        // A scripted curve computes its values; the row operations leave it alone.
        return true;
    }
}

// An interval index counts as loaded only with both tops and bases; kinds without vectors here
// have nothing to load and answer true.
bool pdmCurveGroupIndexLoaded(PdmIndex *index)
{
    CALL_STACK_SCOPE("pdmCurveGroupIndexLoaded");
    switch (index->kind()) {
    case PdmIndex::NumericKind:
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index))
            return numeric->dataVector() != nullptr;
        return true;
    case PdmIndex::IntervalKind:
        if (auto *interval = qobject_cast<PdmIntervalIndex *>(index))
            return interval->topVector() && interval->baseVector();
        return true;
    default:
        return true;
    }
}

// New rows get the curve's naValue() when hasNa() is true, and the caller's value or text
// otherwise: with naValue() -1 and value 0 they get -1. A multiple curve decides this per
// dimension. Unloaded vectors and scripted curves are passed over without notice, and `at` and
// `count` go to the vectors unchecked.
void pdmCurveGroupInsertCurveRows(PdmCurve *curve, int at, int count, double value,
                                  const QString &text)
{
    CALL_STACK_SCOPE("pdmCurveGroupInsertCurveRows");
    switch (curve->type()) {
    case PdmCurve::NumericCurveType:
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve)) {
            if (PdmNumericVector *vector = pdmCurveGroupNumericCarrierVector(numeric->dataHandle()))
                vector->insert(at, count, numeric->hasNa() ? numeric->naValue() : value);
        }
        break;
    case PdmCurve::TextCurveType:
        if (auto *textCurve = qobject_cast<PdmTextCurve *>(curve)) {
            if (const PdmSharedTextData data = textCurve->dataHandle().loadedObject())
                data->vector()->insert(at, count, textCurve->hasNa() ? textCurve->naValue() : text);
        }
        break;
    case PdmCurve::MultipleNumericCurveType:
        if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve)) {
            for (int d = 0; d < multiple->dimensions(); ++d) {
                if (PdmNumericVector *vector =
                        pdmCurveGroupNumericCarrierVector(multiple->dataHandle(d)))
                    vector->insert(at, count, multiple->hasNa(d) ? multiple->naValue(d) : value);
            }
        }
        break;
    default:
        break;
    }
}

// A sequential index has no vector to insert into, so it only gains points and `at` and `value`
// play no part: 100 points with count 5 become 105 wherever the rows go. An interval index gets
// the same value in tops and bases.
void pdmCurveGroupInsertIndexRows(PdmIndex *index, int at, int count, double value)
{
    CALL_STACK_SCOPE("pdmCurveGroupInsertIndexRows");
    if (index->kind() == PdmIndex::SequentialKind) {
        if (auto *sequential = qobject_cast<PdmSequentialIndex *>(index))
            sequential->setNumPoints(sequential->numValues() + count);
        return;
    }
    // The cast relies on pdmCurveGroupIndexVectors listing PdmNumericVector objects and nothing
    // else; a text vector added there would need a type test here.
    for (PdmVectorBase *vector : pdmCurveGroupIndexVectors(index))
        static_cast<PdmNumericVector *>(vector)->insert(at, count, value);
}

// Every loaded vector of the index or curve (the kinds' own vectors, numeric or text).
void pdmCurveGroupRemoveVectorRows(const QList<PdmVectorBase *> &vectors, int at, int count)
{
    CALL_STACK_SCOPE("pdmCurveGroupRemoveVectorRows");
    for (PdmVectorBase *vector : vectors) {
        if (auto *numeric = dynamic_cast<PdmVector<double> *>(vector))
            numeric->remove(at, count);
        else if (auto *text = dynamic_cast<PdmVector<QString> *>(vector))
            text->remove(at, count);
    }
}

// Empties the vectors whatever their lengths, so clearRows can work on a group whose rows
// disagree.
void pdmCurveGroupClearVectors(const QList<PdmVectorBase *> &vectors)
{
    CALL_STACK_SCOPE("pdmCurveGroupClearVectors");
    for (PdmVectorBase *vector : vectors) {
        if (auto *numeric = dynamic_cast<PdmVector<double> *>(vector))
            numeric->clear();
        else if (auto *text = dynamic_cast<PdmVector<QString> *>(vector))
            text->clear();
    }
}

} // namespace

PdmCurveGroup::PdmCurveGroup(const QString &name, PdmId id) : PdmObject(id), m_name(name)
{
    CALL_STACK_SCOPE("PdmCurveGroup::PdmCurveGroup");
}

PdmCurveGroup::~PdmCurveGroup()
{
    CALL_STACK_SCOPE("PdmCurveGroup::~PdmCurveGroup");
    // A group that dies inside a block must not leave the vectors of its index and curves
    // (which may live on elsewhere, in undo commands) blocked for good.
    if (m_updateDepth > 0) {
        // Depth goes to zero and the children are disconnected before anything is released, so the
        // signals that come out are not relayed through a group being destroyed. afterUpdateBlock
        // is not emitted on this path.
        m_updateDepth = 0;
        if (m_index)
            disconnect(m_index.data(), nullptr, this, nullptr);
        for (const PdmSharedCurve &curve : std::as_const(m_curves))
            disconnect(curve.data(), nullptr, this, nullptr);
        releaseIndex();
        // releaseIndex has already closed and dropped the entry of the current index. The rest is
        // closed from a detached record, so m_blocked is empty while their signals run.
        const QHash<QObject *, BlockedVectors> blocked = std::exchange(m_blocked, {});
        for (const BlockedVectors &vectors : blocked)
            closeBlocks(vectors);
    }
}

QString PdmCurveGroup::name() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::name");
    return m_name;
}

void PdmCurveGroup::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmCurveGroup::setName");
    // A catalogue finds its groups by name when the project opens.
    if (name == m_name || !m_catalogue.isEmpty())
        return;
    const QString oldName = m_name;
    m_name = name;
    emit nameChanged(oldName);
    setChanged(NameBit);
}

PdmAttributeGroupHandle &PdmCurveGroup::attributeGroup()
{
    CALL_STACK_SCOPE("PdmCurveGroup::attributeGroup");
    return m_attributeGroup;
}

const PdmAttributeGroupHandle &PdmCurveGroup::attributeGroup() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::attributeGroup");
    return m_attributeGroup;
}

void PdmCurveGroup::setAttributeGroup(const PdmAttributeGroupHandle &group)
{
    CALL_STACK_SCOPE("PdmCurveGroup::setAttributeGroup");
    // Only the ids are compared: a handle with the same id but another object behind it counts as
    // no change and is not taken over.
    if (group.id() == m_attributeGroup.id())
        return;
    // The assignment takes identity, bridge and object and drops the old change tracker.
    m_attributeGroup = group;
    setChanged(AttributeGroupBit);
}

PdmSharedWell PdmCurveGroup::well() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::well");
    return m_well.toStrongRef();
}

// The well is held weakly, so the group does not keep it alive, and its id is stored beside it so
// that wellId() still answers once the well is gone. wellChanged carries the old well and goes out
// after the new one is in place.
void PdmCurveGroup::setWell(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmCurveGroup::setWell");
    const PdmSharedWell oldWell = m_well.toStrongRef();
    if (oldWell == well)
        return;
    m_well = well.toWeakRef();
    m_wellId = well ? well->id() : PdmId();
    setChanged(WellBit);
    emit wellChanged(oldWell);
}

PdmId PdmCurveGroup::wellId() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::wellId");
    return m_wellId;
}

// Reattaches the well object once the weak reference has run out. It is taken only if its id is
// the remembered one and no live well is held. Nothing is marked as changed or signalled, since
// the group still belongs to the same well.
void PdmCurveGroup::restoreWell(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmCurveGroup::restoreWell");
    if (well && well->id() == m_wellId && !m_well.toStrongRef())
        m_well = well.toWeakRef();
}

PdmSharedIndex PdmCurveGroup::index() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::index");
    return m_index;
}

// Ownership comes first: with `self` given, index->setGroup may refuse, and the group then still
// has its old index, connections and blocks. A null `self` skips that step, and a null index
// leaves the group without one. Setting the index it already has returns true with no signal.
bool PdmCurveGroup::setIndex(const PdmSharedIndex &index, const PdmSharedCurveGroup &self,
                             QString *error)
{
    CALL_STACK_SCOPE("PdmCurveGroup::setIndex");
    if (index == m_index)
        return true;
    if (self && index) {
        QString ownError;
        if (!index->setGroup(self, &ownError)) {
            if (error)
                *error = ownError;
            return false;
        }
    }
    const PdmSharedIndex oldIndex = m_index;
    // releaseIndex looks up the blocked vectors under m_index, so it has to run before m_index is
    // replaced. The disconnect comes earlier still, so the signals let out by the release are not
    // relayed by the group.
    if (oldIndex) {
        disconnect(oldIndex.data(), nullptr, this, nullptr);
        // An index replaced inside a block leaves the block.
        releaseIndex();
    }
    m_index = index;
    if (m_index) {
        connect(m_index.data(), &PdmBaseObject::objectChanged, this,
                &PdmCurveGroup::childIndexChanged);
        connect(m_index.data(), &PdmIndex::indexDataChanged, this,
                &PdmCurveGroup::childIndexDataChanged);
        // The new index joins a block that is already open; otherwise its changes would be
        // reported at once while those of the curves are held back.
        if (m_updateDepth > 0)
            blockIndex();
    }
    setChanged(IndexBit);
    emit internalGroupIndexChanged(m_index, oldIndex);
    emit groupIndexChanged(m_index, oldIndex);
    return true;
}

PdmSharedCurve PdmCurveGroup::curve(const QString &name) const
{
    CALL_STACK_SCOPE("PdmCurveGroup::curve");
    return m_curves.value(name);
}

PdmSharedCurve PdmCurveGroup::curveById(PdmId id) const
{
    CALL_STACK_SCOPE("PdmCurveGroup::curveById");
    for (const PdmSharedCurve &curve : m_curves) {
        if (curve->id() == id)
            return curve;
    }
    return PdmSharedCurve();
}

const PdmCurveGroup::CurveMap &PdmCurveGroup::curves() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::curves");
    return m_curves;
}

int PdmCurveGroup::curveCount() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::curveCount");
    return int(m_curves.size());
}

QStringList PdmCurveGroup::curveNames() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::curveNames");
    return m_curves.keys();
}

QList<PdmSharedCurve> PdmCurveGroup::curveList() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::curveList");
    return m_curves.values();
}

// Appends to `out` without clearing it, so the results of several groups can gather in one list.
// With firstOnly the walk stops at the first match in the map's order.
void PdmCurveGroup::findCurvesBySemantic(const PdmSharedSemantic &semantic,
                                         QList<PdmSharedCurve> *out, bool firstOnly) const
{
    CALL_STACK_SCOPE("PdmCurveGroup::findCurvesBySemantic");
    if (!out)
        return;
    for (const PdmSharedCurve &curve : m_curves) {
        if (curve->semantic() != semantic)
            continue;
        out->append(curve);
        if (firstOnly)
            return;
    }
}

// The name decides: adding the same curve again returns true with no signal, while another curve
// under a taken name returns false and leaves `error` untouched. With `self` given, the curve must
// accept the group before it is filed, so a refusal leaves the map as it was.
bool PdmCurveGroup::addCurve(const PdmSharedCurve &curve, const PdmSharedCurveGroup &self,
                             QString *error)
{
    CALL_STACK_SCOPE("PdmCurveGroup::addCurve");
    if (!curve)
        return false;
    const auto it = m_curves.constFind(curve->name());
    if (it != m_curves.constEnd())
        return it.value() == curve;
    if (self) {
        QString ownError;
        if (!curve->setGroup(self, &ownError)) {
            if (error)
                *error = ownError;
            return false;
        }
    }
    m_curves.insert(curve->name(), curve);
    connectCurve(curve.data());
    // A curve that joins inside a block joins the block.
    if (m_updateDepth > 0)
        blockCurve(curve.data());
    setChanged(CurvesBit);
    emit curveAdded(curve);
    return true;
}

void PdmCurveGroup::connectCurve(PdmCurve *curve)
{
    CALL_STACK_SCOPE("PdmCurveGroup::connectCurve");
    // Direct: the answer must be in before the curve goes on with the rename.
    connect(curve, &PdmCurve::nameChangeRequested, this,
            &PdmCurveGroup::childCurveNameChangeRequested, Qt::DirectConnection);
    // This slot refiles the curve under its new name. The two relays below find the sender by its
    // current name, so they depend on that step after a rename.
    connect(curve, &PdmCurve::nameChanged, this, &PdmCurveGroup::childCurveNameChanged);
    connect(curve, &PdmBaseObject::objectChanged, this, &PdmCurveGroup::childCurveChanged);
    connect(curve, &PdmCurve::curveDataChanged, this, &PdmCurveGroup::childCurveDataChanged);
}

bool PdmCurveGroup::removeCurve(const QString &name, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmCurveGroup::removeCurve");
    const auto it = m_curves.find(name);
    if (it == m_curves.end())
        return false;
    // The local reference keeps the curve alive after the erase; the release, the signal and the
    // registry step still use it.
    const PdmSharedCurve curve = it.value();
    m_curves.erase(it);
    disconnect(curve.data(), nullptr, this, nullptr);
    // A curve that leaves inside a block leaves the block: its held-back signals come out now
    // (no longer relayed by the group) and it reports normally from then on.
    releaseCurve(curve.data());
    setChanged(CurvesBit);
    emit curveRemoved(curve);
    if (dataManager)
        PdmCurveRemoveFromRegistry(dataManager, curve);
    return true;
}

bool PdmCurveGroup::removeCurveObject(const PdmSharedCurve &curve, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmCurveGroup::removeCurveObject");
    if (!curve)
        return false;
    // Only this very curve: another one filed under the name stays.
    if (m_curves.value(curve->name()) != curve)
        return false;
    return removeCurve(curve->name(), dataManager);
}

// Without an index nothing is loaded, not even the curves, and that counts as success; loadRowData
// answers false in the same case. A failing index ends the load before a curve is tried.
bool PdmCurveGroup::loadData(QString *error)
{
    CALL_STACK_SCOPE("PdmCurveGroup::loadData");
    if (!m_index)
        return true;
    if (!m_index->loadData(error))
        return false;
    // A copy: a load may make a scripted curve look at the group.
    const CurveMap curves = m_curves;
    // One curve that fails (a broken row, a scripted expression in error) must not keep the
    // others from loading: go on and report the first failure.
    bool ok = true;
    for (const PdmSharedCurve &curve : curves) {
        QString curveError;
        if (!curve->loadData(&curveError) && ok) {
            ok = false;
            if (error)
                *error = curveError;
        }
    }
    return ok;
}

// Begins one update on each vector not yet recorded for this object and notes it, so closeBlocks
// ends as many as were begun. It may be called again for the same object, as loadRowData does
// after a load; then only the new vectors are added. An entry turns null if its vector dies during
// the block.
void PdmCurveGroup::blockVectors(QObject *object, const QList<PdmVectorBase *> &vectors)
{
    CALL_STACK_SCOPE("PdmCurveGroup::blockVectors");
    if (vectors.isEmpty())
        return;
    BlockedVectors &blocked = m_blocked[object];
    for (PdmVectorBase *vector : vectors) {
        const bool already = std::any_of(blocked.cbegin(), blocked.cend(),
                                         [vector](const QPointer<PdmVectorBase> &held) {
                                             return held.data() == vector;
                                         });
        if (already)
            continue;
        vector->beginUpdate();
        blocked.append(vector);
    }
}

// The record is copied out and erased before the blocks close, because ending an update can run
// receivers that call back into the group and change m_blocked. An object without a record is
// passed over.
void PdmCurveGroup::releaseVectors(QObject *object)
{
    CALL_STACK_SCOPE("PdmCurveGroup::releaseVectors");
    const auto it = m_blocked.find(object);
    if (it == m_blocked.end())
        return;
    const BlockedVectors blocked = it.value();
    m_blocked.erase(it);
    closeBlocks(blocked);
}

void PdmCurveGroup::closeBlocks(const BlockedVectors &vectors)
{
    CALL_STACK_SCOPE("PdmCurveGroup::closeBlocks");
    for (const QPointer<PdmVectorBase> &vector : vectors) {
        if (vector)
            vector->endUpdate(false);
    }
}

// A sequential index leaves no entry in m_blocked; m_blockedSequential remembers that this group
// set the flag, so releaseIndex does not clear one set elsewhere. Other kinds go through
// blockVectors.
void PdmCurveGroup::blockIndex()
{
    CALL_STACK_SCOPE("PdmCurveGroup::blockIndex");
    if (!m_index)
        return;
    if (m_index->kind() == PdmIndex::SequentialKind) {
        auto *sequential = qobject_cast<PdmSequentialIndex *>(m_index.data());
        // A flag already set belongs to someone else (a change guard), who clears it.
        if (sequential && !sequential->isUpdateBlocked() && !m_blockedSequential) {
            sequential->setUpdateBlocked(true);
            m_blockedSequential = sequential;
        }
        return;
    }
    blockVectors(m_index.data(), pdmCurveGroupIndexVectors(m_index.data()));
}

// The sequential index is forgotten before it is flushed, so receivers that run during the flush
// no longer find it recorded as blocked by the group. Both parts do nothing when nothing was
// blocked.
void PdmCurveGroup::releaseIndex()
{
    CALL_STACK_SCOPE("PdmCurveGroup::releaseIndex");
    if (m_blockedSequential) {
        auto *sequential = qobject_cast<PdmSequentialIndex *>(m_blockedSequential.data());
        m_blockedSequential = nullptr;
        if (sequential)
            sequential->flushPendingChange();
    }
    if (m_index)
        releaseVectors(m_index.data());
}

void PdmCurveGroup::blockCurve(PdmCurve *curve)
{
    CALL_STACK_SCOPE("PdmCurveGroup::blockCurve");
    blockVectors(curve, pdmCurveGroupCurveVectors(curve));
}

void PdmCurveGroup::releaseCurve(PdmCurve *curve)
{
    CALL_STACK_SCOPE("PdmCurveGroup::releaseCurve");
    releaseVectors(curve);
}

// Blocks nest by counting, and only the step from 0 to 1 does work. beforeUpdateBlock goes out
// with the depth already at 1, so a receiver that opens its own block just counts up. A curve it
// adds is blocked by addCurve, and blockVectors then skips those vectors in the loop below.
void PdmCurveGroup::beginUpdate()
{
    CALL_STACK_SCOPE("PdmCurveGroup::beginUpdate");
    ++m_updateDepth;
    if (m_updateDepth != 1)
        return;
    emit beforeUpdateBlock();
    blockIndex();
    for (const PdmSharedCurve &curve : m_curves)
        blockCurve(curve.data());
}

// Returns the levels still open. At depth 3 a plain call gives 2 and releases nothing; with
// `force` it goes straight to 0 and releases everything. A call with no open block returns 0 and
// emits nothing.
int PdmCurveGroup::endUpdate(bool force)
{
    CALL_STACK_SCOPE("PdmCurveGroup::endUpdate");
    if (m_updateDepth == 0)
        return 0;
    --m_updateDepth;
    if (m_updateDepth > 0 && !force)
        return m_updateDepth;
    // Receivers of the released signals see the block as closed, and a block they open
    // starts its own record of blocked vectors.
    m_updateDepth = 0;
    QHash<QObject *, BlockedVectors> blocked = std::exchange(m_blocked, {});
    if (m_blockedSequential) {
        auto *sequential = qobject_cast<PdmSequentialIndex *>(m_blockedSequential.data());
        m_blockedSequential = nullptr;
        if (sequential)
            sequential->flushPendingChange();
    }
    // The index reports before the curves. take() removes each entry as it is closed, so the last
    // loop meets only entries that belong to no current member.
    if (m_index)
        closeBlocks(blocked.take(m_index.data()));
    // A copy, because receivers of the released signals may add or remove curves while the loop
    // runs.
    const CurveMap curves = m_curves;
    for (const PdmSharedCurve &curve : curves)
        closeBlocks(blocked.take(curve.data()));
    // Nothing should be left; close whatever is, so no vector stays blocked for good.
    for (const BlockedVectors &vectors : std::as_const(blocked))
        closeBlocks(vectors);
    emit afterUpdateBlock();
    return 0;
}

int PdmCurveGroup::updateDepth() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::updateDepth");
    return m_updateDepth;
}

// Brings into memory what the row operations change, since the insert and remove helpers skip
// unloaded vectors and would leave them at their old length. Without an index it returns false and
// sets no error text. A failure part-way leaves earlier members loaded but no row changed.
bool PdmCurveGroup::loadRowData(QString *error)
{
    CALL_STACK_SCOPE("PdmCurveGroup::loadRowData");
    if (!m_index)
        return false;
    QString ownError;
    if (!pdmCurveGroupIndexLoaded(m_index.data())) {
        if (!m_index->loadData(&ownError)) {
            if (error)
                *error = ownError;
            return false;
        }
        if (m_updateDepth > 0)
            blockIndex();
    }
    for (const PdmSharedCurve &curve : m_curves) {
        if (pdmCurveGroupCurveLoaded(curve.data()))
            continue;
        if (!curve->loadData(&ownError)) {
            if (error)
                *error = ownError;
            return false;
        }
        // Loaded inside a caller's block: the new vectors join it.
        if (m_updateDepth > 0)
            blockCurve(curve.data());
    }
    return true;
}

bool PdmCurveGroup::rowsAgree(QString *error) const
{
    CALL_STACK_SCOPE("PdmCurveGroup::rowsAgree");
    const QString mismatch = rowMismatch();
    if (mismatch.isEmpty())
        return true;
    if (error)
        *error = mismatch;
    return false;
}

// Loading and the length check come before the first change, so a false return means no row was
// touched. `at` must lie between 0 and the row count; it is not checked here. With ids 0, 1, 2,
// next id 3, `at` 1 and count 2, the ids become 0, 3, 4, 1, 2 and the next id 5. Signals come out
// on return, or with the outermost block if a caller has one open.
bool PdmCurveGroup::addRows(int at, int count, double value, const QString &text, QString *error)
{
    CALL_STACK_SCOPE("PdmCurveGroup::addRows");
    if (!loadRowData(error) || !rowsAgree(error))
        return false;
    PdmCurveGroupUpdateBlock block(this);
    if (m_lineTracking && count > 0) {
        // Numbered through a pointer: unoptimised, an append per row was most of the numbering.
        m_lineIds.insert(at, count, 0);
        // Taken after the insert, which may move the storage.
        int *ids = m_lineIds.data() + at;
        for (int k = 0; k < count; ++k)
            ids[k] = m_nextLineId++;
    }
    for (const PdmSharedCurve &curve : m_curves)
        pdmCurveGroupInsertCurveRows(curve.data(), at, count, value, text);
    pdmCurveGroupInsertIndexRows(m_index.data(), at, count, value);
    return true;
}

namespace {

qsizetype pdmCurveGroupVectorSize(PdmVectorBase *vector)
{
    if (auto *numeric = dynamic_cast<PdmVector<double> *>(vector))
        return numeric->size();
    if (auto *text = dynamic_cast<PdmVector<QString> *>(vector))
        return text->size();
    return 0;
}

} // namespace

// An empty result means the member may change its length alone, which needs no other stored length
// to fall out of step. A curve may if the group has no index and its other curves are scripted; an
// index may if all curves are scripted. Line tracking rules out both, since the ids are one per
// row. A null member or one without a group is not refused.
QString PdmCurveGroup::lengthChangeRefusal(const PdmBaseObject *member)
{
    CALL_STACK_SCOPE("PdmCurveGroup::lengthChangeRefusal");
    auto *curve = qobject_cast<PdmCurve *>(const_cast<PdmBaseObject *>(member));
    auto *index = curve ? nullptr : qobject_cast<PdmIndex *>(const_cast<PdmBaseObject *>(member));
    const PdmSharedCurveGroup group = curve ? curve->group() : index ? index->group() : PdmSharedCurveGroup();
    // A curve or index that left its group still names it.
    if (!group || (curve && group->m_curves.value(curve->name()).data() != curve)
        || (index && group->m_index.data() != index))
        return QString();
    bool alone = !group->m_lineTracking;
    // A multiple curve is refused even when it is the only one: a change to one dimension would
    // leave the others behind.
    if (curve)
        alone = alone && !group->m_index && curve->type() != PdmCurve::MultipleNumericCurveType;
    // For an index `curve` is null, so each curve that is not scripted counts as another member
    // and rules the change out.
    for (const PdmSharedCurve &other : std::as_const(group->m_curves)) {
        if (other.data() != curve && other->type() != PdmCurve::ScriptedNumericCurveType)
            alone = false;
    }
    if (alone)
        return QString();
    return curve ? tr("A curva %1 pertence ao grupo de curvas %2, cujas linhas mudam juntas no índice e em "
                      "todas as curvas (addRows, removeRows, clearRows).")
                       .arg(curve->name(), group->name())
                 : tr("O índice %1 pertence ao grupo de curvas %2, cujas linhas mudam juntas no índice e em "
                      "todas as curvas (addRows, removeRows, clearRows).")
                       .arg(index->name(), group->name());
}

// Empty when the loaded vectors agree, otherwise a text about the first difference: an index of
// 100 rows and a curve of 98 give a text with both numbers. Vectors not in memory are not seen, so
// the check is complete only after loadRowData.
QString PdmCurveGroup::rowMismatch() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::rowMismatch");
    // The index gives the rows; without one the first curve with values does. Each row change
    // asks: the names are put in words only for a mismatch (null: the index).
    const auto named = [this](const PdmCurve *curve) {
        return curve ? tr("a curva %1").arg(curve->name()) : tr("o índice %1").arg(m_index->name());
    };
    const PdmCurve *reference = nullptr;
    qsizetype rows = -1;
    const auto differs = [this, &named, &reference, &rows](const PdmCurve *what, qsizetype size) {
        // The first length becomes the reference, even 0, because -1 marks that none is taken yet:
        // an empty vector followed by one of 5 rows is a mismatch.
        if (rows < 0) {
            reference = what;
            rows = size;
        }
        if (size == rows)
            return QString();
        return tr("O grupo de curvas %1 tem vetores de tamanhos diferentes: %2 tem %3 valores e %4 tem %5.")
            .arg(m_name, named(reference))
            .arg(rows)
            .arg(named(what))
            .arg(size);
    };
    if (m_index) {
        // This call only sets the reference. The index's own vectors are then held against it, so
        // tops of 100 and bases of 99 are caught with the index named on both sides.
        QString found = differs(nullptr, m_index->numValues());
        for (PdmVectorBase *vector : pdmCurveGroupIndexVectors(m_index.data())) {
            if (found.isEmpty())
                found = differs(nullptr, pdmCurveGroupVectorSize(vector));
        }
        if (!found.isEmpty())
            return found;
    }
    for (const PdmSharedCurve &curve : m_curves) {
        for (PdmVectorBase *vector : pdmCurveGroupCurveVectors(curve.data())) {
            const QString found = differs(curve.data(), pdmCurveGroupVectorSize(vector));
            if (!found.isEmpty())
                return found;
        }
    }
    return QString();
}

// Without a curve, a group with an index is loaded and compared as a whole. With one, nothing is
// loaded and only that curve's loaded vectors are held against the index. A curve not filed in the
// group, or a group without an index, gives no refusal.
QString PdmCurveGroup::rowRefusal(const PdmCurve *curve)
{
    CALL_STACK_SCOPE("PdmCurveGroup::rowRefusal");
    if (!curve) {
        QString error;
        // An empty string would read as no refusal, so a failed load without a text of its own
        // gets a general message.
        if (m_index && !loadRowData(&error))
            return error.isEmpty() ? tr("Erro carregando os dados do grupo de curvas %1.").arg(m_name) : error;
        return rowMismatch();
    }
    if (!m_index || m_curves.value(curve->name()).data() != curve)
        return QString();
    const int rows = m_index->numValues();
    for (PdmVectorBase *vector : pdmCurveGroupCurveVectors(const_cast<PdmCurve *>(curve))) {
        const qsizetype size = pdmCurveGroupVectorSize(vector);
        if (size != rows)
            return tr("O grupo de curvas %1 tem vetores de tamanhos diferentes: %2 tem %3 valores e %4 tem %5.")
                .arg(m_name, tr("o índice %1").arg(m_index->name()))
                .arg(rows)
                .arg(tr("a curva %1").arg(curve->name()))
                .arg(size);
    }
    return QString();
}

// The longest loaded vector counts: 8 for dimensions of 5 and 8 rows. The result is 0 when nothing
// is loaded or the curve is scripted.
int PdmCurveGroup::curveRows(PdmCurve *curve)
{
    CALL_STACK_SCOPE("PdmCurveGroup::curveRows");
    qsizetype rows = 0;
    for (PdmVectorBase *vector : pdmCurveGroupCurveVectors(curve))
        rows = qMax(rows, pdmCurveGroupVectorSize(vector));
    return int(rows);
}

// Extends this one curve, with the same choice of fill value as addRows. Index, other curves and
// line ids stay as they are and no block is opened, so the caller has to keep the group level.
void PdmCurveGroup::appendCurveRows(PdmCurve *curve, int count, double value, const QString &text)
{
    CALL_STACK_SCOPE("PdmCurveGroup::appendCurveRows");
    if (curve && count > 0)
        pdmCurveGroupInsertCurveRows(curve, curveRows(curve), count, value, text);
}

// Each vector is cut on its own and never lengthened: with `rows` 8, a dimension of 10 loses rows
// 8 and 9 and one of 6 stays as it is. Index and line ids are left alone.
void PdmCurveGroup::truncateCurveRows(PdmCurve *curve, int rows)
{
    CALL_STACK_SCOPE("PdmCurveGroup::truncateCurveRows");
    for (PdmVectorBase *vector : pdmCurveGroupCurveVectors(curve)) {
        const qsizetype size = pdmCurveGroupVectorSize(vector);
        if (size > rows)
            pdmCurveGroupRemoveVectorRows({vector}, rows, int(size - rows));
    }
}

// Without an index it returns false and leaves `error` untouched.
bool PdmCurveGroup::appendRows(int count, double value, const QString &text, QString *error)
{
    CALL_STACK_SCOPE("PdmCurveGroup::appendRows");
    if (!m_index)
        return false;
    return addRows(m_index->numValues(), count, value, text, error);
}

// As in addRows, loading and the length check come before the first change. The ids of removed
// rows are dropped and m_nextLineId is not lowered, so later inserts do not give them out again:
// removing row 1 from ids 0, 1, 2 leaves 0, 2 with the next id still 3.
bool PdmCurveGroup::removeRows(int at, int count, QString *error)
{
    CALL_STACK_SCOPE("PdmCurveGroup::removeRows");
    if (!loadRowData(error) || !rowsAgree(error))
        return false;
    PdmCurveGroupUpdateBlock block(this);
    if (m_lineTracking)
        m_lineIds.remove(at, count);
    for (const PdmSharedCurve &curve : m_curves)
        pdmCurveGroupRemoveVectorRows(pdmCurveGroupCurveVectors(curve.data()), at, count);
    // A sequential index has no particular row to take out and only gets shorter: removing 5 rows
    // at row 10 of 100 leaves 95 points.
    if (m_index->kind() == PdmIndex::SequentialKind) {
        if (auto *sequential = qobject_cast<PdmSequentialIndex *>(m_index.data()))
            sequential->setNumPoints(sequential->numValues() - count);
    } else {
        pdmCurveGroupRemoveVectorRows(pdmCurveGroupIndexVectors(m_index.data()), at, count);
    }
    return true;
}

// There is no length check: emptying takes the vectors to 0 whatever they held, so a group whose
// vectors disagree can still be cleared. The load is needed all the same, because an unloaded
// vector would be passed over and keep its rows.
bool PdmCurveGroup::clearRows(QString *error)
{
    CALL_STACK_SCOPE("PdmCurveGroup::clearRows");
    if (!loadRowData(error))
        return false;
    PdmCurveGroupUpdateBlock block(this);
    if (m_lineTracking)
        m_lineIds.clear();
    for (const PdmSharedCurve &curve : m_curves)
        pdmCurveGroupClearVectors(pdmCurveGroupCurveVectors(curve.data()));
    if (m_index->kind() == PdmIndex::SequentialKind) {
        if (auto *sequential = qobject_cast<PdmSequentialIndex *>(m_index.data()))
            sequential->setNumPoints(0);
    } else {
        pdmCurveGroupClearVectors(pdmCurveGroupIndexVectors(m_index.data()));
    }
    return true;
}

bool PdmCurveGroup::lineTracking() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::lineTracking");
    return m_lineTracking;
}

// Switching on numbers the present rows upward from m_nextLineId: 3 rows with the counter at 5 get
// 5, 6, 7 and leave it at 8. Switching off drops the ids but keeps the counter, so a later switch
// on gives new numbers.
void PdmCurveGroup::setLineTracking(bool on)
{
    CALL_STACK_SCOPE("PdmCurveGroup::setLineTracking");
    if (on == m_lineTracking)
        return;
    if (on) {
        // The ids are one per row of the index: without one there is nothing to number.
        if (!m_index)
            return;
        const int rows = m_index->numValues();
        const qsizetype start = m_lineIds.size();
        m_lineIds.resize(start + rows);
        int *ids = m_lineIds.data() + start;
        for (int row = 0; row < rows; ++row)
            ids[row] = m_nextLineId++;
    } else {
        m_lineIds.clear();
    }
    m_lineTracking = on;
}

// Raises the counter past the largest id but never lowers it: ids 4, 9, 2 move a counter of 6 to
// 10 and leave one of 15. The return value, here 10, comes from the ids alone and is 0 for an
// empty list, so it can be below nextLineId().
int PdmCurveGroup::setLineIds(const QVector<int> &ids)
{
    CALL_STACK_SCOPE("PdmCurveGroup::setLineIds");
    m_lineIds = ids;
    const int largest = ids.isEmpty() ? -1 : *std::max_element(ids.cbegin(), ids.cend());
    if (m_nextLineId < largest + 1)
        m_nextLineId = largest + 1;
    return largest + 1;
}

// Sets the counter exactly as given, so unlike setLineIds it can lower it. It must lie above the
// ids, or addRows would give out a number already in use.
void PdmCurveGroup::restoreLineIds(const QVector<int> &ids, int nextLineId)
{
    CALL_STACK_SCOPE("PdmCurveGroup::restoreLineIds");
    m_lineIds = ids;
    m_nextLineId = nextLineId;
}

const QVector<int> &PdmCurveGroup::lineIds() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::lineIds");
    return m_lineIds;
}

// A row out of range gives -1, and so does any row while there are no ids.
int PdmCurveGroup::lineId(int row) const
{
    CALL_STACK_SCOPE("PdmCurveGroup::lineId");
    if (row < 0 || row >= m_lineIds.size())
        return -1;
    return m_lineIds.at(row);
}

// Walks the ids from the start, so the cost grows with the rows; an unknown id gives -1.
int PdmCurveGroup::rowOfLine(int id) const
{
    CALL_STACK_SCOPE("PdmCurveGroup::rowOfLine");
    return int(m_lineIds.indexOf(id));
}

int PdmCurveGroup::nextLineId() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::nextLineId");
    return m_nextLineId;
}

void PdmCurveGroup::childIndexChanged()
{
    CALL_STACK_SCOPE("PdmCurveGroup::childIndexChanged");
    emit indexChanged(m_index);
}

void PdmCurveGroup::childIndexDataChanged()
{
    CALL_STACK_SCOPE("PdmCurveGroup::childIndexDataChanged");
    emit indexDataChanged(m_index);
}

// Works only inside a slot run by a curve's signal. The curve is looked up under its current name
// and must be the same object, so one renamed but not yet refiled by childCurveNameChanged gives
// null and its signal is not relayed.
PdmSharedCurve PdmCurveGroup::senderCurve() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::senderCurve");
    const auto *member = qobject_cast<const PdmCurve *>(sender());
    if (!member)
        return PdmSharedCurve();
    const PdmSharedCurve curve = m_curves.value(member->name());
    return curve.data() == member ? curve : PdmSharedCurve();
}

void PdmCurveGroup::setCatalogue(const QString &catalogue, const QStringList &columns)
{
    CALL_STACK_SCOPE("PdmCurveGroup::setCatalogue");
    m_catalogue = catalogue;
    m_catalogueColumns = columns;
}

QString PdmCurveGroup::catalogue() const
{
    CALL_STACK_SCOPE("PdmCurveGroup::catalogue");
    return m_catalogue;
}

// An empty result means no objection. An empty curve name asks about the group itself; otherwise
// only curves listed in m_catalogueColumns are held. With no catalogue set, nothing is refused.
QString PdmCurveGroup::catalogueRefusal(const QString &curveName) const
{
    CALL_STACK_SCOPE("PdmCurveGroup::catalogueRefusal");
    if (m_catalogue.isEmpty())
        return QString();
    if (curveName.isEmpty())
        return tr("O grupo \"%1\" guarda o %2: ele não pode ser movido, renomeado nem removido.").arg(m_name, m_catalogue);
    if (!m_catalogueColumns.contains(curveName))
        return QString();
    return tr("A curva \"%1\" do grupo \"%2\" é uma coluna do %3: ela não pode ser movida, renomeada nem removida.")
        .arg(curveName, m_name, m_catalogue);
}

// `refused` is set to true or left alone, never set to false, so a refusal by another receiver
// stands. A name filed for a different curve is refused because the map has one place per name;
// the curve's own current name is allowed.
void PdmCurveGroup::childCurveNameChangeRequested(const QString &newName, bool *refused)
{
    CALL_STACK_SCOPE("PdmCurveGroup::childCurveNameChangeRequested");
    if (!refused)
        return;
    // A catalogue finds its columns by name.
    if (const auto *curve = qobject_cast<const PdmCurve *>(sender())) {
        if (newName != curve->name() && !catalogueRefusal(curve->name()).isEmpty()) {
            *refused = true;
            return;
        }
    }
    const auto it = m_curves.constFind(newName);
    if (it != m_curves.constEnd() && it.value().data() != sender())
        *refused = true;
}

// Moves the map entry from the old key to the new one. The refusal beforehand keeps the new key
// from being another curve's, whose entry the insert would replace. The local reference holds the
// curve while it is under neither key.
void PdmCurveGroup::childCurveNameChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmCurveGroup::childCurveNameChanged");
    const auto *member = qobject_cast<const PdmCurve *>(sender());
    if (!member)
        return;
    const auto it = m_curves.find(oldName);
    if (it == m_curves.end() || it.value().data() != member)
        return;
    const PdmSharedCurve curve = it.value();
    m_curves.erase(it);
    m_curves.insert(curve->name(), curve);
    emit curveNameChanged(curve, oldName);
}

void PdmCurveGroup::childCurveChanged()
{
    CALL_STACK_SCOPE("PdmCurveGroup::childCurveChanged");
    if (const PdmSharedCurve curve = senderCurve())
        emit curveChanged(curve);
}

void PdmCurveGroup::childCurveDataChanged()
{
    CALL_STACK_SCOPE("PdmCurveGroup::childCurveDataChanged");
    if (const PdmSharedCurve curve = senderCurve())
        emit curveDataChanged(curve);
}

// Holds a shared reference beside the pointer, so the group lives until the destructor has called
// endUpdate, even if its other owners let go inside the block.
PdmCurveGroupUpdateBlock::PdmCurveGroupUpdateBlock(const PdmSharedCurveGroup &group)
    : m_shared(group), m_group(group.data())
{
    CALL_STACK_SCOPE("PdmCurveGroupUpdateBlock::PdmCurveGroupUpdateBlock");
    if (m_group)
        m_group->beginUpdate();
}

// Used by the group's own methods with `this`. It takes no reference, so the group must outlive
// the block.
PdmCurveGroupUpdateBlock::PdmCurveGroupUpdateBlock(PdmCurveGroup *group) : m_group(group)
{
    CALL_STACK_SCOPE("PdmCurveGroupUpdateBlock::PdmCurveGroupUpdateBlock");
    if (m_group)
        m_group->beginUpdate();
}

PdmCurveGroupUpdateBlock::~PdmCurveGroupUpdateBlock()
{
    CALL_STACK_SCOPE("PdmCurveGroupUpdateBlock::~PdmCurveGroupUpdateBlock");
    if (m_group)
        m_group->endUpdate(false);
}

// Index and curves leave the registry before the group. The result tells of the group's own
// removal only, and is false for a null manager or group.
bool PdmCurveGroupRemoveFromRegistry(PdmDataManager *dataManager,
                                     const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("PdmCurveGroupRemoveFromRegistry");
    if (!dataManager || !group)
        return false;
    if (const PdmSharedIndex index = group->index())
        PdmIndexRemoveFromRegistry(dataManager, index);
    for (const PdmSharedCurve &curve : group->curves())
        PdmCurveRemoveFromRegistry(dataManager, curve);
    return dataManager->removeObjectFromMap(group.staticCast<PdmObject>());
}

void PdmCurveGroupResurrectInRegistry(PdmDataManager *dataManager,
                                      const PdmSharedCurveGroup &group, bool asNew)
{
    CALL_STACK_SCOPE("PdmCurveGroupResurrectInRegistry");
    if (!dataManager || !group)
        return;
    // Keeps the caller's own answer, because asNew is overwritten below with what the manager says
    // about the group's row.
    const bool forced = asNew;
    if (!asNew)
        asNew = dataManager->rowDeleted(*group);
    // What had left the group before the save that deleted its row keeps its own row.
    const auto childNew = [&](const PdmBaseObject &child) {
        // Forced makes each child new. Otherwise a child is new only if the group's row was
        // deleted and the child's went with it; if the group's row still exists, the children come
        // back as not new.
        return forced || (asNew && dataManager->rowDeletedBelow(group->id(), child));
    };
    if (const PdmSharedIndex index = group->index())
        PdmIndexResurrectInRegistry(dataManager, index, childNew(*index));
    for (const PdmSharedCurve &curve : group->curves())
        PdmCurveResurrectInRegistry(dataManager, curve, childNew(*curve));
    dataManager->returnObjectToMap(group.staticCast<PdmObject>(), asNew);
}

// Lets Qt copy the type into queued signal arguments, so it has to run before such a connection is
// used.
void PdmRegisterCurveGroupMetaType()
{
    CALL_STACK_SCOPE("PdmRegisterCurveGroupMetaType");
    qRegisterMetaType<PdmSharedCurveGroup>("PdmSharedCurveGroup");
}

void PdmFindCurvesBySemantic(const QList<PdmCurveGroupHandle> &groups,
                             const PdmSharedSemantic &semantic, QList<PdmSharedCurve> *curves,
                             bool firstOnly)
{
    CALL_STACK_SCOPE("PdmFindCurvesBySemantic");
    if (!curves)
        return;
    // The list may arrive with entries in it, so growth shows a hit: from 2 entries, one match
    // gives 3 and ends a firstOnly search before the next group.
    const qsizetype before = curves->size();
    for (const PdmCurveGroupHandle &handle : groups) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group)
            continue;
        group->findCurvesBySemantic(semantic, curves, firstOnly);
        if (firstOnly && curves->size() > before)
            return;
    }
}
