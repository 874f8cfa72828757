#include "pdmxuCurveListListener.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "unit.h"

namespace {

int curveDimensionCount(const PdmCurve *curve)
{
    if (const auto *multiple = qobject_cast<const PdmMultipleNumericCurve *>(curve))
        return multiple->dimensions();
    return 1;
}

// The symbol of a curve's unit of one dimension; empty for a text curve.
QString curveUnitSymbol(const PdmCurve *curve, int dim)
{
    if (const auto *numeric = qobject_cast<const PdmNumericCurve *>(curve))
        return numeric->unit().symbol();
    if (const auto *scripted = qobject_cast<const PdmScriptedNumericCurve *>(curve))
        return scripted->unit().symbol();
    if (const auto *multiple = qobject_cast<const PdmMultipleNumericCurve *>(curve))
        return dim >= 0 && dim < multiple->dimensions() ? multiple->unit(dim).symbol() : QString();
    return QString();
}

QString indexUnitSymbol(const PdmIndex *index)
{
    if (const auto *numeric = qobject_cast<const PdmNumericIndex *>(index))
        return numeric->unit().symbol();
    if (const auto *interval = qobject_cast<const PdmIntervalIndex *>(index))
        return interval->unit().symbol();
    return QString();
}

bool listenerMatchesGroup(const PdmCurveGroup *group, const PdmCurveGroupHandle &handle)
{
    if (!group)
        return false;
    if (handle.isLoaded())
        return handle.loadedObject().data() == group;
    return group->id() == handle.id();
}

bool listenerMatchesWell(const PdmWell *well, const PdmWellHandle &handle)
{
    if (!well)
        return false;
    if (handle.isLoaded())
        return handle.loadedObject().data() == well;
    return well->id() == handle.id();
}

} // namespace

PdmxuCurveListListener::PdmxuCurveListListener(const PdmSharedProject &project,
                                               PdmDataManager *dataManager, int mask)
    : m_dataManager(dataManager)
    , m_mask(mask)
    , m_labelText(QStringLiteral("ObjListDisplay"))
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::PdmxuCurveListListener");
    if (project)
        connect(project.data(), &PdmProject::wellRemoved, this,
                &PdmxuCurveListListener::wellRemovedFromProject);
    if (m_dataManager && m_dataManager->semanticManager())
        connect(m_dataManager->semanticManager(), &PdmSemanticManager::semanticRemoved, this,
                &PdmxuCurveListListener::projectSemanticWasRemoved);
}

PdmxuCurveListListener::~PdmxuCurveListListener()
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::~PdmxuCurveListListener");
    qDeleteAll(m_styles);
    qDeleteAll(m_indexStyles);
}

void PdmxuCurveListListener::appendObject(const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::appendObject");
    insertObject(int(m_entries.size()), curve, dimension);
}

void PdmxuCurveListListener::insertObject(int position, const PdmSharedCurve &curve, int dimension)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::insertObject");
    if (!curve)
        return;
    position = qBound(0, position, int(m_entries.size()));
    m_entries.insert(position, curve);
    PdmStyleObject<PdmCurve> *style = nullptr;
    if (m_mask & StyleBit) {
        QString tag;
        QString extra;
        curveLabelTexts(position, curve, m_dataManager, tag, extra);
        style = new PdmStyleObject<PdmCurve>(curve, tag, extra, m_dataManager,
                                             curveDimensionCount(curve.data()), false);
    }
    m_styles.insert(position, style);
    attachCurve(curve, style);
    m_dimensions.insert(position, dimension);
}

void PdmxuCurveListListener::removeObjects(const QList<int> &positions)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::removeObjects");
    if (positions.isEmpty())
        return;
    for (int k = int(positions.size()) - 1; k >= 0; --k) {
        const int position = positions.at(k);
        if (position >= 0 && position < m_dimensions.size())
            m_dimensions.removeAt(position);
    }
    for (int k = int(positions.size()) - 1; k >= 0; --k) {
        const int position = positions.at(k);
        if (position < 0 || position >= m_entries.size())
            continue;
        const PdmSharedCurve curve = m_entries.takeAt(position);
        PdmStyleObject<PdmCurve> *style = m_styles.takeAt(position);
        detachCurve(curve, style);
        delete style;
    }
    emit objectRemoved(positions);
}

void PdmxuCurveListListener::swapObjects(int i, int j)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::swapObjects");
    const int n = int(m_entries.size());
    if (i < 0 || j < 0 || i >= n || j >= n || i == j)
        return;
    m_dimensions.swapItemsAt(i, j);
    m_entries.swapItemsAt(i, j);
    m_styles.swapItemsAt(i, j);
}

int PdmxuCurveListListener::dimension(int i) const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::dimension");
    return i >= 0 && i < m_dimensions.size() ? m_dimensions.at(i) : 0;
}

int PdmxuCurveListListener::count() const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::count");
    return int(m_entries.size());
}

PdmSharedCurve PdmxuCurveListListener::object(int i) const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::object");
    return i >= 0 && i < m_entries.size() ? m_entries.at(i) : PdmSharedCurve();
}

QList<PdmSharedCurve> PdmxuCurveListListener::objects() const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::objects");
    return m_entries;
}

int PdmxuCurveListListener::mask() const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::mask");
    return m_mask;
}

PdmStyleObject<PdmCurve> *PdmxuCurveListListener::style(int i) const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::style");
    return i >= 0 && i < m_styles.size() ? m_styles.at(i) : nullptr;
}

QList<PdmSharedIndex> PdmxuCurveListListener::indexes() const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexes");
    return m_indexes;
}

PdmStyleObject<PdmIndex> *PdmxuCurveListListener::indexStyle(int i) const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexStyle");
    return i >= 0 && i < m_indexStyles.size() ? m_indexStyles.at(i) : nullptr;
}

int PdmxuCurveListListener::curvesWithoutSemantic() const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curvesWithoutSemantic");
    return m_curvesWithoutSemantic;
}

int PdmxuCurveListListener::indexesWithoutSemantic() const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexesWithoutSemantic");
    return m_indexesWithoutSemantic;
}

int PdmxuCurveListListener::listenedCurveCount() const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::listenedCurveCount");
    return int(m_curveRefs.size());
}

int PdmxuCurveListListener::listenedGroupCount() const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::listenedGroupCount");
    return int(m_groupRefs.size());
}

int PdmxuCurveListListener::listenedWellCount() const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::listenedWellCount");
    return int(m_wellRefs.size());
}

bool PdmxuCurveListListener::relayUnits() const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::relayUnits");
    return m_relayUnits;
}

void PdmxuCurveListListener::setRelayUnits(bool relay)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::setRelayUnits");
    m_relayUnits = relay;
}

void PdmxuCurveListListener::setLabelText(const QString &text)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::setLabelText");
    m_labelText = text;
}

void PdmxuCurveListListener::curveLabelTexts(int, const PdmSharedCurve &, PdmDataManager *,
                                             QString &tag, QString &extra)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curveLabelTexts");
    tag = m_labelText;
    extra.clear();
}

void PdmxuCurveListListener::indexLabelTexts(int, const PdmSharedIndex &, PdmDataManager *,
                                             QString &tag, QString &extra)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexLabelTexts");
    tag = m_labelText;
    extra.clear();
}

QList<PdmSharedCurveGroup> PdmxuCurveListListener::listenedGroups() const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::listenedGroups");
    QList<PdmSharedCurveGroup> groups;
    for (PdmCurveGroup *group : m_groupOrder)
        groups << m_groupRefs.value(group).group;
    return groups;
}

PdmSemantic *PdmxuCurveListListener::retainSemantic(QHash<PdmSemantic *, SemanticRef> *refs,
                                                    int *without,
                                                    const PdmSharedSemantic &semantic,
                                                    bool curveSide)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::retainSemantic");
    if (!semantic) {
        ++*without;
        return nullptr;
    }
    SemanticRef &ref = (*refs)[semantic.data()];
    if (ref.count++ == 0) {
        ref.semantic = semantic.data();
        if (m_mask & NameBit)
            ref.nameConnection = curveSide
                ? connect(semantic.data(), &PdmSemantic::nameChanged, this,
                          &PdmxuCurveListListener::curveSemNameWasChanged)
                : connect(semantic.data(), &PdmSemantic::nameChanged, this,
                          &PdmxuCurveListListener::indexSemNameWasChanged);
    }
    return semantic.data();
}

void PdmxuCurveListListener::releaseSemantic(QHash<PdmSemantic *, SemanticRef> *refs,
                                             int *without, PdmSemantic *semantic)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::releaseSemantic");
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

void PdmxuCurveListListener::attachCurve(const PdmSharedCurve &curve,
                                         PdmStyleObject<PdmCurve> *style)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::attachCurve");
    PdmCurve *raw = curve.data();
    CurveRef &ref = m_curveRefs[raw];
    if (ref.count++ == 0) {
        connect(raw, &PdmCurve::curveDataChanged, this, &PdmxuCurveListListener::objDataWasUpdated);
        auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(raw);
        const bool unitSignals = (m_mask & (UnitBit | StyleBit)) != 0;
        if (multiple) {
            connect(multiple, &PdmMultipleNumericCurve::naValueChanged, this,
                    qOverload<int>(&PdmxuCurveListListener::curveNaValueWasChanged));
            if (m_mask & NameBit)
                connect(multiple, qOverload<int, const QString &>(&PdmMultipleNumericCurve::nameChanged),
                        this, &PdmxuCurveListListener::curveDimNameWasChanged);
            if (unitSignals)
                connect(multiple, &PdmMultipleNumericCurve::unitChanged, this,
                        qOverload<int>(&PdmxuCurveListListener::curveUnitWasChanged));
        } else if (auto *numeric = qobject_cast<PdmNumericCurve *>(raw)) {
            connect(numeric, &PdmNumericCurve::naValueChanged, this,
                    qOverload<>(&PdmxuCurveListListener::curveNaValueWasChanged));
            if (unitSignals)
                connect(numeric, &PdmNumericCurve::unitChanged, this,
                        qOverload<>(&PdmxuCurveListListener::curveUnitWasChanged));
        } else if (auto *scripted = qobject_cast<PdmScriptedNumericCurve *>(raw)) {
            connect(scripted, &PdmScriptedNumericCurve::naValueChanged, this,
                    qOverload<>(&PdmxuCurveListListener::curveNaValueWasChanged));
            if (unitSignals)
                connect(scripted, &PdmScriptedNumericCurve::unitChanged, this,
                        qOverload<>(&PdmxuCurveListListener::curveUnitWasChanged));
        } else if (auto *text = qobject_cast<PdmTextCurve *>(raw)) {
            connect(text, &PdmTextCurve::naValueChanged, this,
                    qOverload<>(&PdmxuCurveListListener::curveNaValueWasChanged));
        }
        if (m_mask & NameBit)
            connect(raw, qOverload<const QString &>(&PdmCurve::nameChanged), this,
                    &PdmxuCurveListListener::curveNameWasChanged);
        connect(raw, &PdmCurve::semanticChanged, this,
                &PdmxuCurveListListener::curveSemanticWasChanged);

        ref.semantic = retainSemantic(&m_curveSemanticRefs, &m_curvesWithoutSemantic,
                                      raw->semantic(), true);

        const PdmSharedCurveGroup group = raw->group();
        ref.group = group.data();
        if (group) {
            GroupRef &groupRef = m_groupRefs[group.data()];
            if (groupRef.count++ == 0) {
                groupRef.group = group;
                m_groupOrder << group.data();
                resetSameGroupNames();
                connect(group.data(), &PdmCurveGroup::curveRemoved, this,
                        &PdmxuCurveListListener::curveRemovedFromGroup);
                if (m_mask & NameBit)
                    connect(group.data(), &PdmCurveGroup::nameChanged, this,
                            &PdmxuCurveListListener::groupNameWasChanged);
                connect(group.data(), &PdmCurveGroup::groupIndexChanged, this,
                        &PdmxuCurveListListener::groupIndexWasChanged);
                groupRef.index = group->index();
                attachIndex(groupRef.index);
            }
            const PdmSharedWell well = group->well();
            ref.well = well.data();
            if (well) {
                WellRef &wellRef = m_wellRefs[well.data()];
                if (wellRef.count++ == 0) {
                    wellRef.well = well;
                    connect(well.data(), &PdmWell::curveGroupRemoved, this,
                            &PdmxuCurveListListener::curveGroupRemovedFromWell);
                    if (m_mask & NameBit)
                        connect(well.data(), &PdmWell::nameChanged, this,
                                &PdmxuCurveListListener::wellNameWasChanged);
                    if (m_mask & DatumBit)
                        connect(well.data(), &PdmWell::datumChanged, this,
                                &PdmxuCurveListListener::datumChanged);
                }
            }
        }
    }
    if (style) {
        connect(style, &PdmStyle::styleChanged, this, &PdmxuCurveListListener::curveStyleWasChanged);
        connect(style, &PdmStyle::stylesChanged, this,
                &PdmxuCurveListListener::curveStylesWereChanged);
    }
}

void PdmxuCurveListListener::detachCurve(const PdmSharedCurve &curve,
                                         PdmStyleObject<PdmCurve> *style)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::detachCurve");
    if (style)
        disconnect(style, nullptr, this, nullptr);
    auto it = m_curveRefs.find(curve.data());
    if (it == m_curveRefs.end() || --it->count > 0)
        return;
    const CurveRef ref = *it;
    m_curveRefs.erase(it);
    disconnect(curve.data(), nullptr, this, nullptr);
    releaseSemantic(&m_curveSemanticRefs, &m_curvesWithoutSemantic, ref.semantic);

    auto group = m_groupRefs.find(ref.group);
    if (group != m_groupRefs.end() && --group->count <= 0) {
        const GroupRef groupRef = *group;
        m_groupRefs.erase(group);
        m_groupOrder.removeOne(ref.group);
        disconnect(groupRef.group.data(), nullptr, this, nullptr);
        resetSameGroupNames();
        detachIndex(groupRef.index);
    }
    auto well = m_wellRefs.find(ref.well);
    if (well != m_wellRefs.end() && --well->count <= 0) {
        disconnect(well->well.data(), nullptr, this, nullptr);
        m_wellRefs.erase(well);
    }
}

void PdmxuCurveListListener::attachIndex(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::attachIndex");
    if (!index)
        return;
    const bool first = !m_indexes.contains(index);
    m_indexes << index;
    PdmIndex *raw = index.data();
    if (first) {
        connect(raw, &PdmIndex::indexDataChanged, this, &PdmxuCurveListListener::indexDataWasUpdated);
        if (m_mask & NameBit)
            connect(raw, &PdmIndex::nameChanged, this, &PdmxuCurveListListener::indexNameWasChanged);
        connect(raw, &PdmIndex::semanticChanged, this,
                &PdmxuCurveListListener::indexSemanticWasChanged);
        m_indexSemantic.insert(raw, retainSemantic(&m_indexSemanticRefs, &m_indexesWithoutSemantic,
                                                   raw->semantic(), false));
        const bool unitSignals = (m_mask & (UnitBit | StyleBit)) != 0;
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(raw)) {
            if (unitSignals)
                connect(numeric, &PdmNumericIndex::unitChanged, this,
                        &PdmxuCurveListListener::indexUnitWasChanged);
            if (m_mask & DatumBit)
                connect(numeric, &PdmNumericIndex::measureDatumChanged, this,
                        &PdmxuCurveListListener::datumChanged);
        } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(raw)) {
            if (unitSignals)
                connect(interval, &PdmIntervalIndex::unitChanged, this,
                        &PdmxuCurveListListener::indexUnitWasChanged);
            if (m_mask & DatumBit)
                connect(interval, &PdmIntervalIndex::measureDatumChanged, this,
                        &PdmxuCurveListListener::datumChanged);
        }
    }
    PdmStyleObject<PdmIndex> *style = nullptr;
    if (m_mask & StyleBit) {
        QString tag;
        QString extra;
        indexLabelTexts(int(m_indexes.size()) - 1, index, m_dataManager, tag, extra);
        style = new PdmStyleObject<PdmIndex>(index, tag, extra, m_dataManager, 1, false);
        connect(style, &PdmStyle::styleChanged, this, &PdmxuCurveListListener::indexStyleWasChanged);
        connect(style, &PdmStyle::stylesChanged, this,
                &PdmxuCurveListListener::indexStylesWereChanged);
    }
    m_indexStyles << style;
}

void PdmxuCurveListListener::detachIndex(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::detachIndex");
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

int PdmxuCurveListListener::entryOfStyle(const QObject *style) const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::entryOfStyle");
    for (int i = 0; i < m_styles.size(); ++i) {
        if (m_styles.at(i) == style)
            return i;
    }
    return -1;
}

int PdmxuCurveListListener::indexPosition(const PdmIndex *index) const
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexPosition");
    for (int i = 0; i < m_indexes.size(); ++i) {
        if (m_indexes.at(i).data() == index)
            return i;
    }
    return -1;
}

template <class T>
void PdmxuCurveListListener::dropUnconvertibleWorkUnit(PdmStyleObject<T> *style, int dim,
                                                       const QString &unit)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::dropUnconvertibleWorkUnit");
    if (!style)
        return;
    const QString work = style->stringAttribute(PdmStyle::WorkUnit, dim);
    if (work.isEmpty() || Unit(work).canConvertTo(Unit(unit)))
        return;
    const bool suppressed = m_suppressStyleSignals;
    if (m_relayUnits)
        m_suppressStyleSignals = true;
    style->removeIndexedAttribute(PdmStyle::WorkUnit, dim, PdmStyle::ContextLevel);
    style->removeIndexedAttribute(PdmStyle::WorkUnit, dim, PdmStyle::ObjectLevel);
    m_suppressStyleSignals = suppressed;
}

void PdmxuCurveListListener::removeWhere(bool (*match)(const CurveRef &, const void *),
                                         const void *key)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::removeWhere");
    QList<int> positions;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (match(m_curveRefs.value(m_entries.at(i).data()), key))
            positions << i;
    }
    removeObjects(positions);
}

void PdmxuCurveListListener::objDataWasUpdated()
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::objDataWasUpdated");
    emit dataUpdated(sender());
}

void PdmxuCurveListListener::indexDataWasUpdated()
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexDataWasUpdated");
    emit indexDataUpdated(qobject_cast<PdmIndex *>(sender()));
}

void PdmxuCurveListListener::curveRemovedFromGroup(PdmSharedCurve curve)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curveRemovedFromGroup");
    QList<int> positions;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i) == curve)
            positions << i;
    }
    removeObjects(positions);
}

void PdmxuCurveListListener::curveGroupRemovedFromWell(const PdmCurveGroupHandle &handle)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curveGroupRemovedFromWell");
    removeWhere([](const CurveRef &ref, const void *key) {
        return listenerMatchesGroup(ref.group, *static_cast<const PdmCurveGroupHandle *>(key));
    }, &handle);
}

void PdmxuCurveListListener::wellRemovedFromProject(const PdmWellHandle &handle)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::wellRemovedFromProject");
    removeWhere([](const CurveRef &ref, const void *key) {
        return listenerMatchesWell(ref.well, *static_cast<const PdmWellHandle *>(key));
    }, &handle);
}

void PdmxuCurveListListener::groupIndexWasChanged(PdmSharedIndex index, PdmSharedIndex oldIndex)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::groupIndexWasChanged");
    auto *group = qobject_cast<PdmCurveGroup *>(sender());
    auto it = m_groupRefs.find(group);
    if (it == m_groupRefs.end())
        return;
    const PdmSharedIndex attached = it->index;
    it->index = index;
    detachIndex(attached);
    attachIndex(index);
    emit groupIndexChanged(group, index, oldIndex);
}

void PdmxuCurveListListener::curveNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curveNameWasChanged");
    emit nameChanged();
    emit curveNameChanged(qobject_cast<PdmCurve *>(sender()), oldName);
}

void PdmxuCurveListListener::curveDimNameWasChanged(int dim, const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curveDimNameWasChanged");
    emit nameChanged();
    emit curveDimNameChanged(qobject_cast<PdmMultipleNumericCurve *>(sender()), dim, oldName);
}

void PdmxuCurveListListener::groupNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::groupNameWasChanged");
    resetSameGroupNames();
    emit nameChanged();
    emit groupNameChanged(qobject_cast<PdmCurveGroup *>(sender()), oldName);
}

void PdmxuCurveListListener::wellNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::wellNameWasChanged");
    emit nameChanged();
    emit wellNameChanged(qobject_cast<PdmWell *>(sender()), oldName);
}

void PdmxuCurveListListener::indexNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexNameWasChanged");
    emit nameChanged();
    emit indexNameChanged(qobject_cast<PdmIndex *>(sender()), oldName);
}

void PdmxuCurveListListener::curveSemNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curveSemNameWasChanged");
    emit nameChanged();
    emit semanticNameChanged(qobject_cast<PdmSemantic *>(sender()), oldName);
}

void PdmxuCurveListListener::indexSemNameWasChanged(const QString &oldName)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexSemNameWasChanged");
    emit nameChanged();
    emit indexSemanticNameChanged(qobject_cast<PdmSemantic *>(sender()), oldName);
}

void PdmxuCurveListListener::curveSemanticWasChanged(PdmSharedSemantic oldSemantic)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curveSemanticWasChanged");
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

void PdmxuCurveListListener::indexSemanticWasChanged(PdmSharedSemantic oldSemantic)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexSemanticWasChanged");
    auto *index = qobject_cast<PdmIndex *>(sender());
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

void PdmxuCurveListListener::projectSemanticWasRemoved(PdmSharedSemantic semantic)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::projectSemanticWasRemoved");
    if (!semantic)
        return;
    QList<PdmSharedCurve> curves;
    for (const PdmSharedCurve &curve : std::as_const(m_entries)) {
        if (!curves.contains(curve) && m_curveRefs.value(curve.data()).semantic == semantic.data())
            curves << curve;
    }
    for (const PdmSharedCurve &curve : curves)
        curve->setSemantic(PdmSharedSemantic());
    QList<PdmSharedIndex> indexes;
    for (const PdmSharedIndex &index : std::as_const(m_indexes)) {
        if (!indexes.contains(index) && m_indexSemantic.value(index.data()) == semantic.data())
            indexes << index;
    }
    for (const PdmSharedIndex &index : indexes)
        index->setSemantic(PdmSharedSemantic());
}

void PdmxuCurveListListener::curveNaValueWasChanged(int dim)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curveNaValueWasChanged");
    emit curveNaValueChanged(qobject_cast<PdmCurve *>(sender()), dim);
}

void PdmxuCurveListListener::curveUnitWasChanged(int dim)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curveUnitWasChanged");
    auto *curve = qobject_cast<PdmCurve *>(sender());
    if (!curve)
        return;
    if (m_mask & StyleBit) {
        const QString unit = curveUnitSymbol(curve, dim);
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).data() == curve && m_dimensions.value(i) == dim)
                dropUnconvertibleWorkUnit(m_styles.at(i), dim, unit);
        }
    }
    if (m_mask & UnitBit)
        emit curveUnitChanged(curve, dim, false);
}

void PdmxuCurveListListener::indexUnitWasChanged()
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexUnitWasChanged");
    auto *index = qobject_cast<PdmIndex *>(sender());
    if (!index)
        return;
    if (m_mask & StyleBit) {
        const QString unit = indexUnitSymbol(index);
        for (int i = 0; i < m_indexes.size(); ++i) {
            if (m_indexes.at(i).data() == index)
                dropUnconvertibleWorkUnit(m_indexStyles.value(i), 0, unit);
        }
    }
    if (m_mask & UnitBit)
        emit indexUnitChanged(index, false);
}

void PdmxuCurveListListener::curveStyleWasChanged(PdmStyle::Style style, int dim)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curveStyleWasChanged");
    if (m_suppressStyleSignals)
        return;
    const int entry = entryOfStyle(sender());
    if (entry < 0 || m_dimensions.value(entry) != dim)
        return;
    PdmStyleObject<PdmCurve> *styler = m_styles.at(entry);
    if (m_relayUnits && (m_mask & UnitBit)
        && PdmStyle::attributeChangeFlag(style) == PdmStyle::WorkChanged)
        emit curveUnitChanged(styler->object().data(), dim, true);
    else
        emit curveStyleChanged(styler, style, dim);
}

void PdmxuCurveListListener::curveStylesWereChanged(int mask, QSet<int> dimSet)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::curveStylesWereChanged");
    if (m_suppressStyleSignals)
        return;
    const int entry = entryOfStyle(sender());
    if (entry < 0 || !dimSet.contains(m_dimensions.value(entry)))
        return;
    if (m_relayUnits && (m_mask & UnitBit)) {
        mask &= ~int(PdmStyle::WorkChanged);
        if (mask == 0)
            return;
    }
    emit curveStylesChanged(m_styles.at(entry), mask, m_dimensions.value(entry));
}

void PdmxuCurveListListener::indexStyleWasChanged(PdmStyle::Style style)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexStyleWasChanged");
    if (m_suppressStyleSignals)
        return;
    auto *styler = static_cast<PdmStyleObject<PdmIndex> *>(sender());
    if (!m_indexStyles.contains(styler))
        return;
    if (m_relayUnits && (m_mask & UnitBit)
        && PdmStyle::attributeChangeFlag(style) == PdmStyle::WorkChanged)
        emit indexUnitChanged(styler->object().data(), true);
    else
        emit indexStyleChanged(styler, style);
}

void PdmxuCurveListListener::indexStylesWereChanged(int mask)
{
    CALL_STACK_SCOPE("PdmxuCurveListListener::indexStylesWereChanged");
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
