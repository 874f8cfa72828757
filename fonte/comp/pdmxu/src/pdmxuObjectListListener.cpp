/*
 * Keeps an ordered list of elements, each mapped by the Adapter to a curve, and turns the signals
 * of those curves and of their groups, wells, indexes, semantics and style objects into signals of
 * one listener. insertObject and removeObjects change the list, while attachCurve and detachCurve
 * connect and disconnect the model objects behind it. Those objects are reference counted, so one
 * that several entries share is connected once and let go with its last user. The mask given at
 * construction decides which signals are connected and which are forwarded. Slots identify the
 * changed object through sender(), bring counters and styles up to date, and only then emit.
 */
#include "pdmxuObjectListListener.h"

#include "pdmxuCurveStatistics.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleObject.h"
#include "pdmWell.h"
#include "unit.h"

namespace {

// The cast yields null for a null curve as well as for another curve type, so both count as one
// dimension.
int listenerDimensionCount(const PdmCurve *curve)
{
    if (const auto *multiple = qobject_cast<const PdmMultipleNumericCurve *>(curve))
        return multiple->dimensions();
    return 1;
}


// Index types without a unit, and a null index, give a null string.
QString indexUnitSymbol(const PdmIndex *index)
{
    if (const auto *numeric = qobject_cast<const PdmNumericIndex *>(index))
        return numeric->unit().symbol();
    if (const auto *interval = qobject_cast<const PdmIntervalIndex *>(index))
        return interval->unit().symbol();
    return QString();
}

// Tells whether a removal handle means this group. A loaded handle is decided by object identity
// alone; an unloaded one has no object to compare, so the ids decide. A null group, as stored for
// a curve outside any group, matches nothing.
bool listenerMatchesGroup(const PdmCurveGroup *group, const PdmCurveGroupHandle &handle)
{
    if (!group)
        return false;
    if (handle.isLoaded())
        return handle.loadedObject().data() == group;
    return group->id() == handle.id();
}

// Same rule as listenerMatchesGroup: identity when the handle is loaded, ids otherwise, and no
// match for a curve without a well.
bool listenerMatchesWell(const PdmWell *well, const PdmWellHandle &handle)
{
    if (!well)
        return false;
    if (handle.isLoaded())
        return handle.loadedObject().data() == well;
    return well->id() == handle.id();
}

} // namespace

// The data manager is kept as a plain pointer and is not owned; it may be null, as may the
// project, and then the matching removal signals are simply not connected. The mask is read again
// whenever an object is attached or a signal is forwarded.
template <class T, class Adapter>
PdmxuObjectListListener<T, Adapter>::PdmxuObjectListListener(const PdmSharedProject &project,
                                                                   PdmDataManager *dataManager, int mask)
    : m_dataManager(dataManager)
    , m_mask(mask)
    , m_labelText(QStringLiteral("ObjListDisplay"))
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::PdmxuObjectListListener");
    if (project)
        connect(project.data(), &PdmProject::wellRemoved, this, &PdmxuObjectListListener::wellRemovedFromProject);
    if (m_dataManager && m_dataManager->semanticManager())
        connect(m_dataManager->semanticManager(), &PdmSemanticManager::semanticRemoved, this,
                &PdmxuObjectListListener::projectSemanticWasRemoved);
}

// Style objects are held by raw pointer and belong to the listener, so they are deleted here.
// Connections to curves, groups and wells need no code, because Qt drops them with the receiver.
template <class T, class Adapter>
PdmxuObjectListListener<T, Adapter>::~PdmxuObjectListListener()
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::~PdmxuObjectListListener");
    qDeleteAll(m_styles);
    qDeleteAll(m_indexStyles);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::appendObject(const Element &element)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::appendObject");
    insertObject(int(m_entries.size()), element);
}

// Adds one entry to the three parallel lists m_entries, m_curves and m_styles, which must stay the
// same length and in the same order. A null element is ignored. The position is clamped: with
// three entries, 9 appends at 3 and -1 inserts at 0.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::insertObject(int position, const Element &element)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::insertObject");
    if (!element)
        return;
    position = qBound(0, position, int(m_entries.size()));
    const PdmSharedCurve curve = Adapter::curve(element);
    m_entries.insert(position, element);
    m_curves.insert(position, curve);
    // Stays null without StyleBit or without a curve. The null is still inserted, so that position
    // i means the same entry in all three lists.
    PdmStyleObject<PdmCurve> *style = nullptr;
    if ((m_mask & StyleBit) && curve) {
        QString displayName;
        QString instanceName;
        // At this moment the entry is already in m_entries and m_curves but not yet in m_styles,
        // so style(position) does not give its style during this call.
        curveStyleNames(position, element, m_dataManager, displayName, instanceName);
        style = new PdmStyleObject<PdmCurve>(curve, displayName, instanceName, m_dataManager,
                                             listenerDimensionCount(curve.data()), false);
    }
    m_styles.insert(position, style);
    // When the element is not itself the curve, data changes are taken from the element. The same
    // element may be listed twice, and the unique connection keeps dataUpdated from being emitted
    // twice for one change.
    if constexpr (!Adapter::ElementIsCurve)
        connect(element.data(), &PdmxuCurveStatistics::dataUpdated, this,
                &PdmxuObjectListListener::objDataWasUpdated, Qt::UniqueConnection);
    if (curve)
        attachCurve(curve, style);
}

// Takes entries out of the parallel lists, releases what they used and then reports the removal
// once. The positions must be distinct and ascending, and refer to the list as it is before the
// call. An empty list emits nothing.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::removeObjects(const QList<int> &positions)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::removeObjects");
    if (positions.isEmpty())
        return;
    // Runs from the highest position down so that the lower ones stay valid. With five entries and
    // positions 1 and 3, entry 3 goes first, then 1; upwards, removing 1 would shift the list and
    // position 3 would hit the former entry 4.
    for (int k = int(positions.size()) - 1; k >= 0; --k) {
        const int position = positions.at(k);
        if (position < 0 || position >= m_entries.size())
            continue;
        // Local copies hold the shared pointers, so the element and curve outlive the
        // disconnecting below even if the list had the last reference.
        const Element element = m_entries.takeAt(position);
        const PdmSharedCurve curve = m_curves.takeAt(position);
        PdmStyleObject<PdmCurve> *style = m_styles.takeAt(position);
        if constexpr (!Adapter::ElementIsCurve) {
            // One connection serves all entries of the same element, so it may be cut only when no
            // other entry still holds it.
            if (!m_entries.contains(element))
                disconnect(element.data(), nullptr, this, nullptr);
        }
        if (curve)
            detachCurve(curve, style);
        delete style;
    }
    // The entries are already gone and their styles deleted when receivers run, so these positions
    // cannot be used to look them up here any more.
    emit objectRemoved(positions);
}

// Only the order changes, and no signal is emitted. Connections need no update, because the style
// slots look up the entry of their sender at the time of the signal. Equal or out-of-range
// positions leave the lists as they are.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::swapObjects(int i, int j)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::swapObjects");
    const int n = int(m_entries.size());
    if (i < 0 || j < 0 || i >= n || j >= n || i == j)
        return;
    m_entries.swapItemsAt(i, j);
    m_curves.swapItemsAt(i, j);
    m_styles.swapItemsAt(i, j);
}

template <class T, class Adapter>
int PdmxuObjectListListener<T, Adapter>::count() const
{
    return int(m_entries.size());
}

template <class T, class Adapter>
typename PdmxuObjectListListener<T, Adapter>::Element PdmxuObjectListListener<T, Adapter>::object(int i) const
{
    return i >= 0 && i < m_entries.size() ? m_entries.at(i) : Element();
}

template <class T, class Adapter>
QList<typename PdmxuObjectListListener<T, Adapter>::Element> PdmxuObjectListListener<T, Adapter>::objects() const
{
    return m_entries;
}

template <class T, class Adapter>
int PdmxuObjectListListener<T, Adapter>::mask() const
{
    return m_mask;
}

// The listener keeps ownership; the pointer dies when the entry is removed. Null for an entry
// without style and for a position outside the list.
template <class T, class Adapter>
PdmStyleObject<PdmCurve> *PdmxuObjectListListener<T, Adapter>::style(int i) const
{
    return i >= 0 && i < m_styles.size() ? m_styles.at(i) : nullptr;
}

// Holds one item per listened group that has an index, so an index shared by two groups appears
// twice. Positions match those of indexStyle().
template <class T, class Adapter>
QList<PdmSharedIndex> PdmxuObjectListListener<T, Adapter>::indexes() const
{
    return m_indexes;
}

template <class T, class Adapter>
PdmStyleObject<PdmIndex> *PdmxuObjectListListener<T, Adapter>::indexStyle(int i) const
{
    return i >= 0 && i < m_indexStyles.size() ? m_indexStyles.at(i) : nullptr;
}

// Counts distinct curves, not entries: a curve listed three times without a semantic adds one.
template <class T, class Adapter>
int PdmxuObjectListListener<T, Adapter>::curvesWithoutSemantic() const
{
    return m_curvesWithoutSemantic;
}

template <class T, class Adapter>
int PdmxuObjectListListener<T, Adapter>::indexesWithoutSemantic() const
{
    return m_indexesWithoutSemantic;
}

template <class T, class Adapter>
int PdmxuObjectListListener<T, Adapter>::listenedCurveCount() const
{
    return int(m_curveRefs.size());
}

template <class T, class Adapter>
int PdmxuObjectListListener<T, Adapter>::listenedGroupCount() const
{
    return int(m_groupRefs.size());
}

template <class T, class Adapter>
int PdmxuObjectListListener<T, Adapter>::listenedWellCount() const
{
    return int(m_wellRefs.size());
}

template <class T, class Adapter>
PdmSharedCurve PdmxuObjectListListener<T, Adapter>::curveAt(int i) const
{
    return i >= 0 && i < m_curves.size() ? m_curves.at(i) : PdmSharedCurve();
}

template <class T, class Adapter>
bool PdmxuObjectListListener<T, Adapter>::isMultipleCurveAt(int i) const
{
    const PdmSharedCurve curve = curveAt(i);
    return curve && curve->type() == PdmCurve::MultipleNumericCurveType;
}

// Gives 1 for an entry without a curve and for a position outside the list, since curveAt() then
// returns null.
template <class T, class Adapter>
int PdmxuObjectListListener<T, Adapter>::dimensionCountAt(int i) const
{
    return listenerDimensionCount(curveAt(i).data());
}

template <class T, class Adapter>
Unit PdmxuObjectListListener<T, Adapter>::dataUnitAt(int i) const
{
    return pdmxuCurveUnit(curveAt(i).data(), dimension(i));
}

// An entry stands for one dimension of its curve, so both must match. The null test matters
// because m_curves holds null for entries without a curve, which a null argument would otherwise
// match.
template <class T, class Adapter>
QList<int> PdmxuObjectListListener<T, Adapter>::positionsOfCurve(const PdmCurve *curve, int dim) const
{
    QList<int> positions;
    for (int i = 0; i < m_curves.size(); ++i)
        if (curve && m_curves.at(i).data() == curve && dimension(i) == dim)
            positions << i;
    return positions;
}

// Collects the entries whose curve currently belongs to a group with this index. It asks the curve
// for its group at call time rather than using the group recorded when it was attached.
template <class T, class Adapter>
QList<int> PdmxuObjectListListener<T, Adapter>::positionsOfIndex(const PdmIndex *index) const
{
    QList<int> positions;
    for (int i = 0; i < m_curves.size(); ++i) {
        const PdmSharedCurve &curve = m_curves.at(i);
        const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
        if (index && group && group->index().data() == index)
            positions << i;
    }
    return positions;
}

// Entries without a style store null, so a null sender has to be refused here or it would be found
// at the first of them. Returns -1 when nothing matches.
template <class T, class Adapter>
int PdmxuObjectListListener<T, Adapter>::positionOfStyle(const QObject *style) const
{
    for (int i = 0; i < m_styles.size(); ++i)
        if (style && m_styles.at(i) == style)
            return i;
    return -1;
}

// Returns the first position only; an index shared by several groups has more. Null gives -1,
// because attachIndex never stores a null index.
template <class T, class Adapter>
int PdmxuObjectListListener<T, Adapter>::positionOfIndex(const PdmIndex *index) const
{
    for (int i = 0; i < m_indexes.size(); ++i)
        if (m_indexes.at(i).data() == index)
            return i;
    return -1;
}

template <class T, class Adapter>
bool PdmxuObjectListListener<T, Adapter>::relayUnits() const
{
    return m_relayUnits;
}

// Chooses how a change of work unit in a style is reported: as a unit change when on and UnitBit
// is set, else as an ordinary style change. The flag is read when the signal arrives, so nothing
// needs reconnecting.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::setRelayUnits(bool relay)
{
    m_relayUnits = relay;
}

// The label is read when a style object is built, so styles that exist already keep the names they
// were given.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::setLabelText(const QString &text)
{
    m_labelText = text;
}

// Gives each entry the same label and an empty instance name, whatever its position or element.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::curveStyleNames(int, const Element &, PdmDataManager *,
                                                                QString &displayName, QString &instanceName)
{
    displayName = m_labelText;
    instanceName.clear();
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::indexStyleNames(const PdmSharedIndex &, PdmDataManager *,
                                                                QString &displayName, QString &instanceName)
{
    displayName = m_labelText;
    instanceName.clear();
}

// Groups come back in the order in which they were first listened to. That order is kept in
// m_groupOrder because the hash m_groupRefs has none.
template <class T, class Adapter>
QList<PdmSharedCurveGroup> PdmxuObjectListListener<T, Adapter>::listenedGroups() const
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::listenedGroups");
    QList<PdmSharedCurveGroup> groups;
    for (PdmCurveGroup *group : m_groupOrder)
        groups << m_groupRefs.value(group).group;
    return groups;
}

// Counts one more user of a semantic and returns the key that must later be passed to
// releaseSemantic. Curves and indexes use separate hashes and counters, chosen by the caller, and
// curveSide must fit that choice because it selects the slot. A missing semantic is counted in
// *without instead, and null is its key.
template <class T, class Adapter>
PdmSemantic *PdmxuObjectListListener<T, Adapter>::retainSemantic(QHash<PdmSemantic *, SemanticRef> *refs,
                                                    int *without,
                                                    const PdmSharedSemantic &semantic,
                                                    bool curveSide)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::retainSemantic");
    if (!semantic) {
        ++*without;
        return nullptr;
    }
    SemanticRef &ref = (*refs)[semantic.data()];
    if (ref.count++ == 0) {
        ref.semantic = semantic.data();
        // The connection handle is stored because one semantic may serve curves and indexes alike.
        // Each side can then drop its own connection, whereas a blanket disconnect from the
        // semantic would silence the other side too.
        if (m_mask & NameBit)
            ref.nameConnection = curveSide
                ? connect(semantic.data(), &PdmSemantic::nameChanged, this,
                          &PdmxuObjectListListener::curveSemNameWasChanged)
                : connect(semantic.data(), &PdmSemantic::nameChanged, this,
                          &PdmxuObjectListListener::indexSemNameWasChanged);
    }
    return semantic.data();
}

// Undoes one retainSemantic with the same hash and counter. The pointer serves only as a lookup
// key and is not dereferenced; null lowers the counter of users without a semantic, and an unknown
// key changes nothing.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::releaseSemantic(QHash<PdmSemantic *, SemanticRef> *refs,
                                             int *without, PdmSemantic *semantic)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::releaseSemantic");
    if (!semantic) {
        --*without;
        return;
    }
    auto it = refs->find(semantic);
    if (it == refs->end())
        return;
    if (--it->count <= 0) {
        disconnect(it->nameConnection);
        refs->erase(it);
    }
}

// Registers one entry's use of a curve. Counts are layered: m_curveRefs counts entries, while the
// group and well counts go up once per distinct curve. For entries A, A, B with both curves in one
// group of one well, A has count 2, B has 1, and the group and well have 2 each. Style connections
// are made per entry, since each has its own style object.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::attachCurve(const PdmSharedCurve &curve,
                                         PdmStyleObject<PdmCurve> *style)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::attachCurve");
    PdmCurve *raw = curve.data();
    CurveRef &ref = m_curveRefs[raw];
    if (ref.count++ == 0) {
        if constexpr (Adapter::ElementIsCurve)
            connect(raw, &PdmCurve::curveDataChanged, this, &PdmxuObjectListListener::objDataWasUpdated);
        auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(raw);
        // StyleBit alone also needs the unit signals: a new unit can make a style's work unit
        // unusable, and curveUnitWasChanged clears it. Forwarding to receivers still depends on
        // UnitBit.
        const bool unitSignals = (m_mask & (UnitBit | StyleBit)) != 0;
        if (multiple) {
            connect(multiple, &PdmMultipleNumericCurve::naValueChanged, this,
                    qOverload<int>(&PdmxuObjectListListener::curveNaValueWasChanged));
            if (m_mask & NameBit)
                connect(multiple, qOverload<int, const QString &>(&PdmMultipleNumericCurve::nameChanged),
                        this, &PdmxuObjectListListener::curveDimNameWasChanged);
            if (unitSignals)
                connect(multiple, &PdmMultipleNumericCurve::unitChanged, this,
                        qOverload<int>(&PdmxuObjectListListener::curveUnitWasChanged));
        } else if (auto *numeric = qobject_cast<PdmNumericCurve *>(raw)) {
            connect(numeric, &PdmNumericCurve::naValueChanged, this,
                    qOverload<>(&PdmxuObjectListListener::curveNaValueWasChanged));
            if (unitSignals)
                connect(numeric, &PdmNumericCurve::unitChanged, this,
                        qOverload<>(&PdmxuObjectListListener::curveUnitWasChanged));
        } else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(raw)) {
            connect(scripted, &PdmScriptedNumericCurve::naValueChanged, this,
                    qOverload<>(&PdmxuObjectListListener::curveNaValueWasChanged));
            if (unitSignals)
                connect(scripted, &PdmScriptedNumericCurve::unitChanged, this,
                        qOverload<>(&PdmxuObjectListListener::curveUnitWasChanged));
        } else if (auto *text = qobject_cast<PdmTextCurve *>(raw)) {
            connect(text, &PdmTextCurve::naValueChanged, this,
                    qOverload<>(&PdmxuObjectListListener::curveNaValueWasChanged));
        }
        if (m_mask & NameBit)
            connect(raw, qOverload<const QString &>(&PdmCurve::nameChanged), this,
                    &PdmxuObjectListListener::curveNameWasChanged);
        connect(raw, &PdmCurve::semanticChanged, this,
                &PdmxuObjectListListener::curveSemanticWasChanged);

        // The semantic, group and well used now are recorded in the reference. detachCurve
        // releases exactly these, even if the curve has meanwhile moved on and would answer
        // differently.
        ref.semantic = retainSemantic(&m_curveSemanticRefs, &m_curvesWithoutSemantic,
                                      raw->semantic(), true);

        const PdmSharedCurveGroup group = raw->group();
        ref.group = group.data();
        if (group) {
            GroupRef &groupRef = m_groupRefs[group.data()];
            if (groupRef.count++ == 0) {
                // The shared pointer keeps the group alive as long as one of its curves is
                // listened to.
                groupRef.group = group;
                m_groupOrder << group.data();
                // Runs after m_groupOrder has its new member; detachCurve and groupNameWasChanged
                // call it again when a group leaves or is renamed.
                resetSameGroupNames();
                connect(group.data(), &PdmCurveGroup::curveRemoved, this,
                        &PdmxuObjectListListener::curveRemovedFromGroup);
                if (m_mask & NameBit)
                    connect(group.data(), &PdmCurveGroup::nameChanged, this,
                            &PdmxuObjectListListener::groupNameWasChanged);
                connect(group.data(), &PdmCurveGroup::groupIndexChanged, this,
                        &PdmxuObjectListListener::groupIndexWasChanged);
                // Remembered so that the index attached here is the one detached later, whatever
                // the group's index is by then.
                groupRef.index = group->index();
                attachIndex(groupRef.index);
            }
            const PdmSharedWell well = group->well();
            // Set for each newly listened curve, not only for the first of a group, because
            // removal by well is matched against this field. It is left unset for a curve without
            // a group.
            ref.well = well.data();
            if (well) {
                WellRef &wellRef = m_wellRefs[well.data()];
                if (wellRef.count++ == 0) {
                    wellRef.well = well;
                    connect(well.data(), &PdmWell::curveGroupRemoved, this,
                            &PdmxuObjectListListener::curveGroupRemovedFromWell);
                    if (m_mask & NameBit)
                        connect(well.data(), &PdmWell::nameChanged, this,
                                &PdmxuObjectListListener::wellNameWasChanged);
                    if (m_mask & DatumBit)
                        connect(well.data(), &PdmWell::datumChanged, this,
                                &PdmxuObjectListListener::datumChanged);
                }
            }
        }
    }
    if (style) {
        connect(style, &PdmStyle::styleChanged, this, &PdmxuObjectListListener::curveStyleWasChanged);
        connect(style, &PdmStyle::stylesChanged, this,
                &PdmxuObjectListListener::curveStylesWereChanged);
    }
}

// Gives back what one attachCurve took. The style goes at once; the curve and everything behind it
// stay connected until its last entry leaves. For A, A, B, removing one A lowers A from 2 to 1 and
// stops there, so the group count stays at 2.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::detachCurve(const PdmSharedCurve &curve,
                                         PdmStyleObject<PdmCurve> *style)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::detachCurve");
    if (style)
        disconnect(style, nullptr, this, nullptr);
    auto it = m_curveRefs.find(curve.data());
    if (it == m_curveRefs.end() || --it->count > 0)
        return;
    // Copied first, because erasing invalidates the iterator while the recorded semantic, group
    // and well are still needed below.
    const CurveRef ref = *it;
    m_curveRefs.erase(it);
    disconnect(curve.data(), nullptr, this, nullptr);
    releaseSemantic(&m_curveSemanticRefs, &m_curvesWithoutSemantic, ref.semantic);

    // Looks up the group recorded on attaching, since this may run because the curve has just left
    // it. Null is never a key in m_groupRefs, so a curve without a group finds nothing.
    auto group = m_groupRefs.find(ref.group);
    if (group != m_groupRefs.end() && --group->count <= 0) {
        // The copy keeps the group alive until it is disconnected and its index is detached, after
        // the hash has let go of its own reference.
        const GroupRef groupRef = *group;
        m_groupRefs.erase(group);
        m_groupOrder.removeOne(ref.group);
        disconnect(groupRef.group.data(), nullptr, this, nullptr);
        resetSameGroupNames();
        detachIndex(groupRef.index);
    }
    auto well = m_wellRefs.find(ref.well);
    if (well != m_wellRefs.end() && --well->count <= 0) {
        // Disconnecting comes before erasing, as the shared pointer to the well is reached through
        // the entry being erased.
        disconnect(well->well.data(), nullptr, this, nullptr);
        m_wellRefs.erase(well);
    }
}

// Adds one group's use of an index. m_indexes and m_indexStyles grow together, one item per use,
// while signals and semantic are set up for the first use only. Two groups sharing an index thus
// give two items and two styles but one set of connections. A null index leaves no trace.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::attachIndex(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::attachIndex");
    if (!index)
        return;
    // Has to be worked out before the append; afterwards the index would always be found and never
    // be connected.
    const bool first = !m_indexes.contains(index);
    m_indexes << index;
    PdmIndex *raw = index.data();
    if (first) {
        if constexpr (Adapter::FollowIndexData)
            connect(raw, &PdmIndex::indexDataChanged, this, &PdmxuObjectListListener::indexDataWasUpdated);
        if (m_mask & NameBit)
            connect(raw, &PdmIndex::nameChanged, this, &PdmxuObjectListListener::indexNameWasChanged);
        connect(raw, &PdmIndex::semanticChanged, this,
                &PdmxuObjectListListener::indexSemanticWasChanged);
        m_indexSemantic.insert(raw, retainSemantic(&m_indexSemanticRefs, &m_indexesWithoutSemantic,
                                                   raw->semantic(), false));
        const bool unitSignals = (m_mask & (UnitBit | StyleBit)) != 0;
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(raw)) {
            if (unitSignals)
                connect(numeric, &PdmNumericIndex::unitChanged, this,
                        &PdmxuObjectListListener::indexUnitWasChanged);
            if (m_mask & DatumBit)
                connect(numeric, &PdmNumericIndex::measureDatumChanged, this,
                        &PdmxuObjectListListener::datumChanged);
        } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(raw)) {
            if (unitSignals)
                connect(interval, &PdmIntervalIndex::unitChanged, this,
                        &PdmxuObjectListListener::indexUnitWasChanged);
            if (m_mask & DatumBit)
                connect(interval, &PdmIntervalIndex::measureDatumChanged, this,
                        &PdmxuObjectListListener::datumChanged);
        }
    }
    // A null is appended when StyleBit is off, which keeps both index lists the same length.
    PdmStyleObject<PdmIndex> *style = nullptr;
    if (m_mask & StyleBit) {
        QString tag;
        QString extra;
        indexStyleNames(index, m_dataManager, tag, extra);
        style = new PdmStyleObject<PdmIndex>(index, tag, extra, m_dataManager, 1, false);
        connect(style, &PdmStyle::styleChanged, this, &PdmxuObjectListListener::indexStyleWasChanged);
        connect(style, &PdmStyle::stylesChanged, this,
                &PdmxuObjectListListener::indexStylesWereChanged);
    }
    m_indexStyles << style;
}

// Removes the first item of this index with its style; which of several equal items goes makes no
// difference to the count. Connections and semantic are released only when no item of the index is
// left. Deleting the style also ends its connections.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::detachIndex(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::detachIndex");
    const int position = int(m_indexes.indexOf(index));
    if (!index || position < 0)
        return;
    m_indexes.removeAt(position);
    PdmStyleObject<PdmIndex> *style = m_indexStyles.takeAt(position);
    delete style;
    if (m_indexes.contains(index))
        return;
    disconnect(index.data(), nullptr, this, nullptr);
    releaseSemantic(&m_indexSemanticRefs, &m_indexesWithoutSemantic,
                    m_indexSemantic.take(index.data()));
}

// Clears a chosen work unit that can no longer be converted from the new data unit. If ft was
// chosen, a change from m to cm leaves it, while a change to s removes it from both context and
// object level. An empty work unit means there is nothing to clear.
template <class T, class Adapter>
template <class Styled>
void PdmxuObjectListListener<T, Adapter>::dropUnconvertibleWorkUnit(PdmStyleObject<Styled> *style, int dim,
                                                       const QString &unit)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::dropUnconvertibleWorkUnit");
    if (!style)
        return;
    const QString work = style->stringAttribute(PdmStyle::WorkUnit, dim);
    if (work.isEmpty() || Unit(work).canConvertTo(Unit(unit)))
        return;
    // While units are relayed, removing the attribute would come back through the style slots as a
    // second unit change, next to the one the caller reports. The former flag value is restored,
    // not just false, so an outer suppression stays in force.
    const bool suppressed = m_suppressStyleSignals;
    if (m_relayUnits)
        m_suppressStyleSignals = true;
    style->removeIndexedAttribute(PdmStyle::WorkUnit, dim, PdmStyle::ContextLevel);
    style->removeIndexedAttribute(PdmStyle::WorkUnit, dim, PdmStyle::ObjectLevel);
    m_suppressStyleSignals = suppressed;
}

// Removes all entries whose recorded reference matches the key. The match looks at the group and
// well stored on attaching, so it does not depend on what the curve returns once the model has
// unlinked it. Matching ends before the first removal, so the key is not read while objects are
// being detached.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::removeWhere(bool (*match)(const CurveRef &, const void *),
                                         const void *key)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::removeWhere");
    QList<int> positions;
    for (int i = 0; i < m_curves.size(); ++i) {
        if (m_curves.at(i) && match(m_curveRefs.value(m_curves.at(i).data()), key))
            positions << i;
    }
    removeObjects(positions);
}

// The sender is the curve when elements are curves, and otherwise the element itself. An object
// listed several times is reported once.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::objDataWasUpdated()
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::objDataWasUpdated");
    emit dataUpdated(sender());
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::indexDataWasUpdated()
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::indexDataWasUpdated");
    emit indexDataUpdated(qobject_cast<PdmIndex *>(sender()));
}

// Every entry of the curve goes, whichever dimension it stands for. The loop yields ascending
// positions, as removeObjects requires.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::curveRemovedFromGroup(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::curveRemovedFromGroup");
    QList<int> positions;
    for (int i = 0; i < m_curves.size(); ++i) {
        if (m_curves.at(i) && m_curves.at(i) == curve)
            positions << i;
    }
    removeObjects(positions);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::curveGroupRemovedFromWell(const PdmCurveGroupHandle &handle)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::curveGroupRemovedFromWell");
    // Without captures the lambda converts to the plain function pointer removeWhere takes, which
    // is why the handle travels separately as the key.
    removeWhere([](const CurveRef &ref, const void *key) {
        return listenerMatchesGroup(ref.group, *static_cast<const PdmCurveGroupHandle *>(key));
    }, &handle);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::wellRemovedFromProject(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::wellRemovedFromProject");
    removeWhere([](const CurveRef &ref, const void *key) {
        return listenerMatchesWell(ref.well, *static_cast<const PdmWellHandle *>(key));
    }, &handle);
}

// Moves the group's use from one index to the other. The new index ends up last in indexes(), not
// in the place of the old one.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::groupIndexWasChanged(PdmSharedIndex index, PdmSharedIndex oldIndex)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::groupIndexWasChanged");
    auto *group = qobject_cast<PdmCurveGroup *>(sender());
    auto it = m_groupRefs.find(group);
    if (it == m_groupRefs.end())
        return;
    // What this listener attached is detached, not the signal's oldIndex, so the index lists stay
    // in step with their own records. The copy is taken before the field is overwritten.
    const PdmSharedIndex attached = it->index;
    it->index = index;
    detachIndex(attached);
    attachIndex(index);
    emit groupIndexChanged(group, index, oldIndex);
}

// The rename slots emit the general nameChanged() first and then the signal that says which object
// it was and its former name.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::curveNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::curveNameWasChanged");
    emit nameChanged();
    emit curveNameChanged(qobject_cast<PdmCurve *>(sender()), oldName);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::curveDimNameWasChanged(int dim, const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::curveDimNameWasChanged");
    emit nameChanged();
    emit curveDimNameChanged(qobject_cast<PdmMultipleNumericCurve *>(sender()), dim, oldName);
}

// The bookkeeping on equal group names is renewed first, so receivers of the two signals already
// find it up to date.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::groupNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::groupNameWasChanged");
    resetSameGroupNames();
    emit nameChanged();
    emit groupNameChanged(qobject_cast<PdmCurveGroup *>(sender()), oldName);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::wellNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::wellNameWasChanged");
    emit nameChanged();
    emit wellNameChanged(qobject_cast<PdmWell *>(sender()), oldName);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::indexNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::indexNameWasChanged");
    emit nameChanged();
    emit indexNameChanged(qobject_cast<PdmIndex *>(sender()), oldName);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::curveSemNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::curveSemNameWasChanged");
    emit nameChanged();
    emit semanticNameChanged(qobject_cast<PdmSemantic *>(sender()), oldName);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::indexSemNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::indexSemNameWasChanged");
    emit nameChanged();
    emit indexSemanticNameChanged(qobject_cast<PdmSemantic *>(sender()), oldName);
}

// Moves the curve's count from its former semantic to the new one. Going from none to S lowers the
// counter of curves without semantic by one and raises S by one. This happens for any mask; the
// bits only decide what is emitted, and with NameBit a new semantic counts as a change of name.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::curveSemanticWasChanged(PdmSharedSemantic oldSemantic)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::curveSemanticWasChanged");
    auto *curve = qobject_cast<PdmCurve *>(sender());
    auto it = m_curveRefs.find(curve);
    if (it == m_curveRefs.end())
        return;
    // The counted semantic, not the signal's: both name the one the curve had.
    releaseSemantic(&m_curveSemanticRefs, &m_curvesWithoutSemantic, it->semantic);
    it->semantic = retainSemantic(&m_curveSemanticRefs, &m_curvesWithoutSemantic,
                                  curve->semantic(), true);
    if (m_mask & NameBit)
        emit nameChanged();
    if (m_mask & SemanticBit)
        emit curveSemanticChanged(curve, oldSemantic);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::indexSemanticWasChanged(PdmSharedSemantic oldSemantic)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::indexSemanticWasChanged");
    auto *index = qobject_cast<PdmIndex *>(sender());
    // m_indexSemantic has one key per distinct index, so an index shared by several groups is
    // counted once on its semantic.
    auto it = m_indexSemantic.find(index);
    if (it == m_indexSemantic.end())
        return;
    releaseSemantic(&m_indexSemanticRefs, &m_indexesWithoutSemantic, it.value());
    it.value() = retainSemantic(&m_indexSemanticRefs, &m_indexesWithoutSemantic,
                                index->semantic(), false);
    if (m_mask & NameBit)
        emit nameChanged();
    if (m_mask & SemanticBit)
        emit indexSemanticChanged(index, oldSemantic);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::projectSemanticWasRemoved(PdmSharedSemantic semantic)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::projectSemanticWasRemoved");
    // The removal command takes the semantic off the curves and indexes and puts it back on
    // undo; the listener follows their semanticChanged() and never changes the model itself.
    Q_UNUSED(semantic);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::curveNaValueWasChanged(int dim)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::curveNaValueWasChanged");
    emit curveNaValueChanged(qobject_cast<PdmCurve *>(sender()), dim);
}

// Handles a new data unit of one curve dimension. Work units that no longer fit are cleared before
// the signal goes out, so receivers read styles that match the new unit. The final false marks a
// change in the curve itself, against true for one made in a style.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::curveUnitWasChanged(int dim)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::curveUnitWasChanged");
    auto *curve = qobject_cast<PdmCurve *>(sender());
    if (!curve)
        return;
    if (m_mask & StyleBit) {
        const QString unit = pdmxuCurveUnit(curve, dim).symbol();
        for (int i : positionsOfCurve(curve, dim))
            dropUnconvertibleWorkUnit(m_styles.at(i), dim, unit);
    }
    if (m_mask & UnitBit)
        emit curveUnitChanged(curve, dim, false);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::indexUnitWasChanged()
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::indexUnitWasChanged");
    auto *index = qobject_cast<PdmIndex *>(sender());
    if (!index)
        return;
    if (m_mask & StyleBit) {
        const QString unit = indexUnitSymbol(index);
        // A shared index has one style per group using it, so the loop goes through the whole
        // list. Index styles are built with a single dimension, hence dimension 0.
        for (int i = 0; i < m_indexes.size(); ++i) {
            if (m_indexes.at(i).data() == index)
                dropUnconvertibleWorkUnit(m_indexStyles.value(i), 0, unit);
        }
    }
    if (m_mask & UnitBit)
        emit indexUnitChanged(index, false);
}

// Forwards a single style change if it concerns the dimension the entry stands for. An entry
// showing dimension 2 ignores a change its style reports for dimension 0. With relayed units, a
// work unit change leaves as curveUnitChanged with true instead of as a style change.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::curveStyleWasChanged(PdmStyle::Style style, int dim)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::curveStyleWasChanged");
    if (m_suppressStyleSignals)
        return;
    const int entry = positionOfStyle(sender());
    if (entry < 0 || dimension(entry) != dim)
        return;
    PdmStyleObject<PdmCurve> *styler = m_styles.at(entry);
    if (m_relayUnits && (m_mask & UnitBit)
        && PdmStyle::attributeChangeFlag(style) == PdmStyle::WorkChanged)
        emit curveUnitChanged(styler->object().data(), dim, true);
    else
        emit curveStyleChanged(styler, style, dim);
}

// Counterpart for several attributes at once, with the changes given as bits and the dimensions as
// a set. When units are relayed the WorkChanged bit is taken out; if it was the only one, nothing
// is emitted, otherwise the remaining bits go on.
template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::curveStylesWereChanged(int mask, QSet<int> dimSet)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::curveStylesWereChanged");
    if (m_suppressStyleSignals)
        return;
    const int entry = positionOfStyle(sender());
    if (entry < 0 || !dimSet.contains(dimension(entry)))
        return;
    if (m_relayUnits && (m_mask & UnitBit)) {
        mask &= ~int(PdmStyle::WorkChanged);
        if (mask == 0)
            return;
    }
    emit curveStylesChanged(m_styles.at(entry), mask, dimension(entry));
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::indexStyleWasChanged(PdmStyle::Style style)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::indexStyleWasChanged");
    if (m_suppressStyleSignals)
        return;
    // The cast is unchecked, so the pointer is only compared with the listener's own styles before
    // it is used.
    auto *styler = static_cast<PdmStyleObject<PdmIndex> *>(sender());
    if (!m_indexStyles.contains(styler))
        return;
    if (m_relayUnits && (m_mask & UnitBit)
        && PdmStyle::attributeChangeFlag(style) == PdmStyle::WorkChanged)
        emit indexUnitChanged(styler->object().data(), true);
    else
        emit indexStyleChanged(styler, style);
}

template <class T, class Adapter>
void PdmxuObjectListListener<T, Adapter>::indexStylesWereChanged(int mask)
{
    CALL_STACK_SCOPE("PdmxuObjectListListener::indexStylesWereChanged");
    if (m_suppressStyleSignals)
        return;
    auto *styler = static_cast<PdmStyleObject<PdmIndex> *>(sender());
    if (!m_indexStyles.contains(styler))
        return;
    if (m_relayUnits && (m_mask & UnitBit)) {
        mask &= ~int(PdmStyle::WorkChanged);
        if (mask == 0)
            return;
    }
    emit indexStylesChanged(styler, mask);
}

// A null element gives a null curve. An entry without a curve keeps its place in the list but gets
// no style and no curve connections.
PdmSharedCurve PdmxuCurveStatisticsListListenerAdapter::curve(const Element &element)
{
    return element ? element->curve() : PdmSharedCurve();
}

// The member bodies are in a source file, so other translation units can link only against the
// instantiations named here. Another element type or adapter needs its own line.
template class PdmxuObjectListListener<PdmCurve, PdmxuCurveListListenerAdapter>;
template class PdmxuObjectListListener<PdmxuCurveStatistics,
                                                    PdmxuCurveStatisticsListListenerAdapter>;
