/*
 * Resolves the style attributes of an object through a chain of levels: the context's values, the
 * object's own attributes, its semantic, the context's defaults and the built-in default. Reads go
 * through resolve(), which keeps each answer with the attribute generation it was found at, so a
 * change of a value must advance that generation. Writes to the two context levels stay in maps
 * until saveStyle() puts them in the object's attribute groups; object and semantic writes go
 * straight to their owner. With a data manager, change signals lead to refreshStyle(), which
 * resolves everything again and signals the differences.
 */
#include "pdmStyleObject.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <algorithm>
#include <utility>

namespace {

// The dimension a sub-key stands for; -1 for a sub-key that no dimension writes.
int pdmStyleObjectDimension(const QString &subKey)
{
    if (subKey.isEmpty())
        return 0;
    bool ok = false;
    const int dimension = subKey.toInt(&ok);
    // Only the exact text that PdmStyle::subKey() writes counts: "2" gives 2, while "02" also
    // reads as 2 but belongs to another stored name, so it gives -1 and does not share the kept
    // answer of dimension 2.
    if (!ok || dimension < 1 || PdmStyle::subKey(dimension) != subKey)
        return -1;
    return dimension;
}

// Levels 1, 2 and 4 of a resolution, shared by styles and the plain reads of formatting.
template <class T>
QVariant pdmStyleObjectOwnLevels(T *object, int attribute, const QString &name,
                                 bool ignoreObjectLevel, int *level,
                                 PdmSharedSemantic *semanticRead)
{
    if (object && !ignoreObjectLevel) {
        const QVariant value = object->objectAttribute(name);
        // Validity is the test for presence: a stored invalid variant falls through to the next
        // level.
        if (value.isValid()) {
            if (level)
                *level = PdmStyle::ObjectLevel;
            return value;
        }
    }
    if (object) {
        const PdmSharedSemantic semantic = object->semantic();
        // An unregistered semantic supplies nothing. A registered one is reported before its value
        // is looked up, so the caller can follow it even when it has no such attribute yet.
        if (semantic && semantic->isRegistered()) {
            if (semanticRead)
                *semanticRead = semantic;
            const QVariant value = semantic->objectAttribute(name);
            if (value.isValid()) {
                if (level)
                    *level = PdmStyle::SemanticLevel;
                return value;
            }
        }
    }
    // Reached with nothing found, or with a null object. The level is BuiltInLevel even when the
    // table has no default and the result is invalid.
    if (level)
        *level = PdmStyle::BuiltInLevel;
    return PdmStyle::attributeDefault(attribute);
}

} // namespace

template <class T>
PdmStyleObject<T>::PdmStyleObject(const QSharedPointer<T> &object, const QString &contextName,
                                  const QString &itemKey, PdmDataManager *dataManager,
                                  int dimensionCount, bool ignoreObjectLevel)
    : m_object(object), m_itemKey(itemKey), m_hasItemKey(!itemKey.isEmpty()),
      m_dimensionCount(dimensionCount), m_ignoreObjectLevel(ignoreObjectLevel),
      m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmStyleObject::PdmStyleObject");
    if (!contextName.isEmpty()) {
        m_contextGroupName = PdmStyle::contextGroupName(contextName);
        m_contextDefaultGroupName = PdmStyle::contextDefaultGroupName(contextName);
        m_hasContext = true;
    }
    // One slot per attribute and dimension, attribute by attribute: with 3 dimensions, attribute
    // 13 at dimension 2 is slot 13 * 3 + 2 = 41. A negative count gives no slots, and every read
    // then walks the levels.
    m_resolved.resize(PdmStyle::AttributeCount * qMax(0, m_dimensionCount));
    m_resolvedLevel.resize(m_resolved.size());
    m_resolvedAt.resize(m_resolved.size());
    // Without a data manager nothing is resolved ahead or connected; values are resolved when
    // asked for, and refreshStyle() sends no signals.
    if (!m_dataManager)
        return;
    // Resolve everything first: the connections come after, so building signals nothing.
    for (int a = 0; a < PdmStyle::AttributeCount; ++a) {
        for (int d = 0; d < m_dimensionCount; ++d)
            resolve(a, d, PdmStyle::attributeName(a, d), nullptr);
    }
    // The snapshot must match the values just resolved, since later semantic signals are judged
    // against it.
    takeSemanticSnapshot();
    followOwnChanges();
    connectToObjectChanged(m_object.data());
    if (m_object) {
        // resolve() follows only a registered semantic; this also follows one that is not
        // registered yet. The record in followSemantic() prevents a second connection.
        if (const PdmSharedSemantic semantic = m_object->semantic())
            followSemantic(semantic);
    }
    connectToCatalogue(m_dataManager->semanticManager());
}

template <class T>
PdmStyleObject<T>::~PdmStyleObject()
{
    CALL_STACK_SCOPE("PdmStyleObject::~PdmStyleObject");
}

// Reads without a style object: the context levels, item key and kept answers play no part, so
// each call looks the value up again and a null object gives the built-in default.
template <class T>
QVariant PdmStyleObject<T>::plainAttributeValue(T *object, PdmStyle::Style attribute,
                                                int dimension, int *level)
{
    CALL_STACK_SCOPE("PdmStyleObject::plainAttributeValue");
    return pdmStyleObjectOwnLevels(object, attribute, PdmStyle::attributeName(attribute, dimension),
                                   false, level, nullptr);
}

template <class T>
QSharedPointer<T> PdmStyleObject<T>::object() const
{
    CALL_STACK_SCOPE("PdmStyleObject::object");
    return m_object;
}

template <class T>
QString PdmStyleObject<T>::contextGroupName() const
{
    CALL_STACK_SCOPE("PdmStyleObject::contextGroupName");
    return m_contextGroupName;
}

template <class T>
QString PdmStyleObject<T>::contextDefaultGroupName() const
{
    CALL_STACK_SCOPE("PdmStyleObject::contextDefaultGroupName");
    return m_contextDefaultGroupName;
}

template <class T>
QString PdmStyleObject<T>::itemKey() const
{
    CALL_STACK_SCOPE("PdmStyleObject::itemKey");
    return m_itemKey;
}

template <class T>
bool PdmStyleObject<T>::hasContext() const
{
    CALL_STACK_SCOPE("PdmStyleObject::hasContext");
    return m_hasContext;
}

template <class T>
bool PdmStyleObject<T>::hasItemKey() const
{
    CALL_STACK_SCOPE("PdmStyleObject::hasItemKey");
    return m_hasItemKey;
}

template <class T>
bool PdmStyleObject<T>::ignoreObjectLevel() const
{
    CALL_STACK_SCOPE("PdmStyleObject::ignoreObjectLevel");
    return m_ignoreObjectLevel;
}

template <class T>
PdmDataManager *PdmStyleObject<T>::dataManager() const
{
    CALL_STACK_SCOPE("PdmStyleObject::dataManager");
    return m_dataManager;
}

template <class T>
QVariant PdmStyleObject<T>::indexedAttributeValue(PdmStyle::Style attribute, int *level,
                                                  int dimension)
{
    CALL_STACK_SCOPE("PdmStyleObject::indexedAttributeValue");
    return resolve(attribute, dimension, PdmStyle::attributeName(attribute, dimension), level);
}

template <class T>
void PdmStyleObject<T>::setIndexedAttributeValue(PdmStyle::Style attribute, const QVariant &value,
                                                 PdmStyle::Level level, int dimension)
{
    CALL_STACK_SCOPE("PdmStyleObject::setIndexedAttributeValue");
    setStyleValue(attribute, PdmStyle::subKey(dimension), value, level);
}

template <class T>
void PdmStyleObject<T>::removeIndexedAttributeValue(PdmStyle::Style attribute,
                                                    PdmStyle::Level level, int dimension)
{
    CALL_STACK_SCOPE("PdmStyleObject::removeIndexedAttributeValue");
    removeStyleValue(attribute, PdmStyle::subKey(dimension), level);
}

// Only the context levels need saving, as setStyleValue() writes the object and semantic levels at
// once. Removed names need no step here, because removeCached() has already taken them out of the
// stored group.
template <class T>
void PdmStyleObject<T>::saveStyle(bool withDefaults)
{
    CALL_STACK_SCOPE("PdmStyleObject::saveStyle");
    // A temporary object is never stored; without a context there is no group to write.
    if (!m_object || m_object->id().isTemporary() || !m_hasContext)
        return;
    saveGroup(m_contextGroupName, m_contextValues);
    if (withDefaults)
        saveGroup(m_contextDefaultGroupName, m_contextDefaultValues);
}

template <class T>
int PdmStyleObject<T>::dimensionCount() const
{
    CALL_STACK_SCOPE("PdmStyleObject::dimensionCount");
    return m_dimensionCount;
}

// A non-null semantic is one the catalogue added or removed; a null one stands for any other
// change. Every slot is resolved again, with a styleChanged() for each difference and then one
// stylesChanged() that joins flags and dimensions. If the first limit changes at dimension 1 and
// the unit at dimension 0, the mask holds LimitsChanged and WorkChanged and the set holds 0 and 1;
// only styleChanged() tells which belongs to which.
template <class T>
void PdmStyleObject<T>::refreshStyle(PdmSharedSemantic semantic)
{
    CALL_STACK_SCOPE("PdmStyleObject::refreshStyle");
    // Something a style reads may have changed: no kept answer holds any more.
    pdmAdvanceAttributeGeneration();
    if (!m_dataManager)
        return;
    if (semantic && (!m_object || m_object->semantic() != semantic))
        return;
    // A followed semantic's attribute signal may leave what a style reads as it was (an equal
    // value, another semantic's): the values are read again only when it has changed.
    if (!semantic && !changeConcernsStyle())
        return;
    // Taken before any signal goes out, so that a handler that changes the semantic again is
    // compared with the state read here.
    takeSemanticSnapshot();
    int mask = 0;
    QSet<int> dimensions;
    for (int a = 0; a < PdmStyle::AttributeCount; ++a) {
        for (int d = 0; d < m_dimensionCount; ++d) {
            // The old value is copied first because resolve() overwrites the slot; the last
            // argument makes it walk the levels even if the slot is stamped as current.
            const QVariant old = m_resolved.at(a * m_dimensionCount + d);
            const QVariant now = resolve(a, d, PdmStyle::attributeName(a, d), nullptr, true);
            if (old == now)
                continue;
            mask |= PdmStyle::attributeChangeFlag(a);
            dimensions.insert(d);
            emit styleChanged(PdmStyle::Style(a), d);
        }
    }
    if (mask != 0)
        emit stylesChanged(mask, dimensions);
}

// With item key "K", the first limit of dimension 2 is "pdmSLimitsFirst2_K". Only the context maps
// and groups use this form, since one group serves several items; object and semantic attributes
// go by the name without the key.
template <class T>
QString PdmStyleObject<T>::fullName(PdmStyle::Style attribute, const QString &subKey) const
{
    CALL_STACK_SCOPE("PdmStyleObject::fullName");
    const QString name = PdmStyle::attributeName(attribute, subKey);
    if (!m_hasItemKey)
        return name;
    return name + QLatin1Char('_') + m_itemKey;
}

// The name is built from the sub-key as given, while the dimension only picks the slot. A sub-key
// that stands for no dimension is therefore resolved under its own name on every call and not
// kept.
template <class T>
QVariant PdmStyleObject<T>::attributeValue(PdmStyle::Style attribute, const QString &subKey,
                                           int *level)
{
    CALL_STACK_SCOPE("PdmStyleObject::attributeValue");
    return resolve(attribute, pdmStyleObjectDimension(subKey),
                   PdmStyle::attributeName(attribute, subKey), level);
}

// Context values go to the style's maps, where this style sees them before they are saved; the
// other two levels are attributes of the object or its semantic. BuiltInLevel cannot be written
// and is ignored, as are object and semantic writes when the pointer is null.
template <class T>
void PdmStyleObject<T>::setStyleValue(PdmStyle::Style attribute, const QString &subKey,
                                      const QVariant &value, PdmStyle::Level level)
{
    CALL_STACK_SCOPE("PdmStyleObject::setStyleValue");
    switch (level) {
    case PdmStyle::ContextLevel:
        setCachedValue(fullName(attribute, subKey), value);
        break;
    case PdmStyle::ObjectLevel:
        if (m_object)
            m_object->addObjectAttribute(PdmStyle::attributeName(attribute, subKey), value);
        break;
    case PdmStyle::SemanticLevel:
        if (m_object) {
            // Other objects that hold this semantic see the value too, unless a higher level hides
            // it. It is written even when the semantic is not registered, but resolve() reads it
            // only while it is.
            if (const PdmSharedSemantic semantic = m_object->semantic())
                semantic->addObjectAttribute(PdmStyle::attributeName(attribute, subKey), value);
        }
        break;
    case PdmStyle::ContextDefaultLevel:
        setCachedDefaultValue(fullName(attribute, subKey), value);
        break;
    default:
        break;
    }
}

// Removing uncovers the next level that has a value. For the context levels the value leaves both
// the map and the stored group, without waiting for saveStyle().
template <class T>
void PdmStyleObject<T>::removeStyleValue(PdmStyle::Style attribute, const QString &subKey,
                                         PdmStyle::Level level)
{
    CALL_STACK_SCOPE("PdmStyleObject::removeStyleValue");
    switch (level) {
    case PdmStyle::ContextLevel:
        removeCached(&m_contextValues, m_contextGroupName, fullName(attribute, subKey));
        break;
    case PdmStyle::ObjectLevel:
        if (m_object)
            m_object->removeObjectAttribute(PdmStyle::attributeName(attribute, subKey));
        break;
    case PdmStyle::SemanticLevel:
        if (m_object) {
            if (const PdmSharedSemantic semantic = m_object->semantic())
                semantic->removeObjectAttribute(PdmStyle::attributeName(attribute, subKey));
        }
        break;
    case PdmStyle::ContextDefaultLevel:
        removeCached(&m_contextDefaultValues, m_contextDefaultGroupName,
                     fullName(attribute, subKey));
        break;
    default:
        break;
    }
}

// Looks in the kept map only: a value that is stored in the group but was not set or taken over by
// this style gives an invalid variant here, although resolve() finds it.
template <class T>
QVariant PdmStyleObject<T>::cachedValue(const QString &fullName) const
{
    CALL_STACK_SCOPE("PdmStyleObject::cachedValue");
    return m_contextValues.value(fullName);
}

template <class T>
QVariant PdmStyleObject<T>::cachedDefaultValue(const QString &fullName) const
{
    CALL_STACK_SCOPE("PdmStyleObject::cachedDefaultValue");
    return m_contextDefaultValues.value(fullName);
}

template <class T>
void PdmStyleObject<T>::setCachedValue(const QString &fullName, const QVariant &value)
{
    CALL_STACK_SCOPE("PdmStyleObject::setCachedValue");
    setCached(&m_contextValues, fullName, value);
}

template <class T>
void PdmStyleObject<T>::setCachedDefaultValue(const QString &fullName, const QVariant &value)
{
    CALL_STACK_SCOPE("PdmStyleObject::setCachedDefaultValue");
    setCached(&m_contextDefaultValues, fullName, value);
}

// Without a dimension, the typed readers and setters use dimension 0, whose name has no sub-key.
template <class T>
int PdmStyleObject<T>::intAttribute(PdmStyle::Style attribute, bool *found)
{
    CALL_STACK_SCOPE("PdmStyleObject::intAttribute");
    return intAttribute(attribute, 0, found);
}

// found tells that some level, the built-in default included, has a value, not that it converts:
// an absent attribute gives 0 with found false, a text that is no number gives 0 with found true.
// The other typed readers follow the same pattern.
template <class T>
int PdmStyleObject<T>::intAttribute(PdmStyle::Style attribute, int dimension, bool *found)
{
    CALL_STACK_SCOPE("PdmStyleObject::intAttribute");
    const QVariant value = indexedAttributeValue(attribute, nullptr, dimension);
    if (found)
        *found = value.isValid();
    return value.toInt();
}

template <class T>
bool PdmStyleObject<T>::boolAttribute(PdmStyle::Style attribute, bool *found)
{
    CALL_STACK_SCOPE("PdmStyleObject::boolAttribute");
    return boolAttribute(attribute, 0, found);
}

template <class T>
bool PdmStyleObject<T>::boolAttribute(PdmStyle::Style attribute, int dimension, bool *found)
{
    CALL_STACK_SCOPE("PdmStyleObject::boolAttribute");
    const QVariant value = indexedAttributeValue(attribute, nullptr, dimension);
    if (found)
        *found = value.isValid();
    return value.toBool();
}

template <class T>
double PdmStyleObject<T>::doubleAttribute(PdmStyle::Style attribute, int dimension, bool *found)
{
    CALL_STACK_SCOPE("PdmStyleObject::doubleAttribute");
    const QVariant value = indexedAttributeValue(attribute, nullptr, dimension);
    if (found)
        *found = value.isValid();
    return value.toDouble();
}

template <class T>
QString PdmStyleObject<T>::stringAttribute(PdmStyle::Style attribute, int dimension, bool *found)
{
    CALL_STACK_SCOPE("PdmStyleObject::stringAttribute");
    const QVariant value = indexedAttributeValue(attribute, nullptr, dimension);
    if (found)
        *found = value.isValid();
    return value.toString();
}

template <class T>
QString PdmStyleObject<T>::styleText(PdmStyle::Style attribute, bool *found)
{
    CALL_STACK_SCOPE("PdmStyleObject::styleText");
    return stringAttribute(attribute, 0, found);
}

// The text is wrapped in a typed variant, which is valid even when the text is empty. It therefore
// hides the lower levels; only removing the attribute lets them show again.
template <class T>
void PdmStyleObject<T>::setStringAttribute(PdmStyle::Style attribute, const QString &value,
                                           PdmStyle::Level level)
{
    CALL_STACK_SCOPE("PdmStyleObject::setStringAttribute");
    setStyleValue(attribute, QString(), QVariant(value), level);
}

template <class T>
void PdmStyleObject<T>::setStringAttribute(PdmStyle::Style attribute, int dimension,
                                           const QString &value, PdmStyle::Level level)
{
    CALL_STACK_SCOPE("PdmStyleObject::setStringAttribute");
    setStyleValue(attribute, PdmStyle::subKey(dimension), QVariant(value), level);
}

template <class T>
void PdmStyleObject<T>::setIntAttribute(PdmStyle::Style attribute, int value,
                                        PdmStyle::Level level)
{
    CALL_STACK_SCOPE("PdmStyleObject::setIntAttribute");
    setStyleValue(attribute, QString(), QVariant(value), level);
}

template <class T>
void PdmStyleObject<T>::setIntAttribute(PdmStyle::Style attribute, int dimension, int value,
                                        PdmStyle::Level level)
{
    CALL_STACK_SCOPE("PdmStyleObject::setIntAttribute");
    setStyleValue(attribute, PdmStyle::subKey(dimension), QVariant(value), level);
}

template <class T>
void PdmStyleObject<T>::setBoolAttribute(PdmStyle::Style attribute, bool value,
                                         PdmStyle::Level level)
{
    CALL_STACK_SCOPE("PdmStyleObject::setBoolAttribute");
    setStyleValue(attribute, QString(), QVariant(value), level);
}

template <class T>
void PdmStyleObject<T>::setBoolAttribute(PdmStyle::Style attribute, int dimension, bool value,
                                         PdmStyle::Level level)
{
    CALL_STACK_SCOPE("PdmStyleObject::setBoolAttribute");
    setStyleValue(attribute, PdmStyle::subKey(dimension), QVariant(value), level);
}

template <class T>
void PdmStyleObject<T>::setDoubleAttribute(PdmStyle::Style attribute, int dimension, double value,
                                           PdmStyle::Level level)
{
    CALL_STACK_SCOPE("PdmStyleObject::setDoubleAttribute");
    setStyleValue(attribute, PdmStyle::subKey(dimension), QVariant(value), level);
}

template <class T>
void PdmStyleObject<T>::setByteArrayAttribute(PdmStyle::Style attribute, int dimension,
                                              const QByteArray &value, PdmStyle::Level level)
{
    CALL_STACK_SCOPE("PdmStyleObject::setByteArrayAttribute");
    setStyleValue(attribute, PdmStyle::subKey(dimension), QVariant(value), level);
}

// Does the same as removeIndexedAttributeValue(), with the last two arguments in the other order.
template <class T>
void PdmStyleObject<T>::removeIndexedAttribute(PdmStyle::Style attribute, int dimension,
                                               PdmStyle::Level level)
{
    CALL_STACK_SCOPE("PdmStyleObject::removeIndexedAttribute");
    removeStyleValue(attribute, PdmStyle::subKey(dimension), level);
}

// Asks the levels in the order context, object, semantic, context default, built-in, and stops at
// the first valid value. If context and object have none, the semantic has 20 and the context
// default is 30, the answer is 20 at SemanticLevel. The name must be the one that belongs to the
// dimension, or a slot would keep the answer of another name.
template <class T>
QVariant PdmStyleObject<T>::resolve(int attribute, int dimension, const QString &name, int *level, bool fresh)
{
    CALL_STACK_SCOPE("PdmStyleObject::resolve");
    // A reader asking again (a dialog comparing every axis with what it shows) gets the answer
    // kept while nothing it depends on changed: the walk of the levels is a dozen map lookups.
    const int slot = dimension >= 0 && dimension < m_dimensionCount && attribute >= 0
                             && attribute < PdmStyle::AttributeCount
                         ? attribute * m_dimensionCount + dimension
                         : -1;
    // The stamp is the generation plus one, so that 0 stays free to mean that a slot has no answer
    // to reuse.
    const quint64 generation = pdmAttributeGeneration() + 1;
    if (slot >= 0 && !fresh && m_resolvedAt.at(slot) == generation) {
        if (level)
            *level = m_resolvedLevel.at(slot);
        return m_resolved.at(slot);
    }
    bool failed = false;
    QVariant value;
    int found = PdmStyle::BuiltInLevel;
    const QString full = m_hasItemKey ? name + QLatin1Char('_') + m_itemKey : name;
    // The kept maps are read in place (value() would build a copy to move): in the unoptimised
    // build each variant copied or moved costs a dozen calls, and styles resolve every attribute.
    if (m_hasContext) {
        // A kept value wins over the stored one, so a change shows before it is saved; an invalid
        // kept value counts as absent.
        const auto kept = m_contextValues.constFind(full);
        if (kept != m_contextValues.constEnd() && kept->isValid())
            value = *kept;
        else
            value = groupValue(m_contextGroupName, full, &failed);
        if (value.isValid())
            found = PdmStyle::ContextLevel;
    }
    if (!value.isValid()) {
        PdmSharedSemantic semanticRead;
        int ownLevel = PdmStyle::BuiltInLevel;
        value = pdmStyleObjectOwnLevels(m_object.data(), attribute, name, m_ignoreObjectLevel,
                                        &ownLevel, &semanticRead);
        // A semantic in the catalogue is followed once it has been read, found or not.
        if (semanticRead && m_dataManager)
            followSemantic(semanticRead);
        // The own levels hand back the built-in default when they find nothing, so the level, not
        // the validity of the value, decides whether the context default is still to be asked.
        if (ownLevel != PdmStyle::BuiltInLevel) {
            found = ownLevel;
        } else {
            QVariant contextDefault;
            // Here the stored group is asked before the kept map, the reverse of the context
            // level: a kept default answers only where the group has none.
            if (m_hasContext)
                contextDefault = groupValue(m_contextDefaultGroupName, full, &failed);
            if (contextDefault.isValid()) {
                value = std::move(contextDefault);
                found = PdmStyle::ContextDefaultLevel;
            } else {
                const auto kept = m_contextDefaultValues.constFind(full);
                if (kept != m_contextDefaultValues.constEnd() && kept->isValid()) {
                    value = *kept;
                    found = PdmStyle::ContextDefaultLevel;
                }
            }
        }
    }
    if (slot >= 0) {
        // Stored even after a failed load, as refreshStyle() compares with it; the stamp of 0 only
        // stops it from being reused.
        m_resolved[slot] = value;
        m_resolvedLevel[slot] = found;
        // A group that could not be loaded may load later, with no change to tell it.
        m_resolvedAt[slot] = failed ? 0 : generation;
    }
    if (level)
        *level = found;
    return value;
}

// The flag is set on an error and not cleared otherwise, so one flag can gather the outcome of
// both group reads in resolve(). A group that is merely absent, with no error text, is no failure.
template <class T>
QVariant PdmStyleObject<T>::groupValue(const QString &groupName, const QString &name, bool *failed) const
{
    CALL_STACK_SCOPE("PdmStyleObject::groupValue");
    if (!m_object)
        return QVariant();
    QString error;
    const QSharedPointer<PdmBaseObject> group = m_object->objectAttributeGroup(groupName, &error);
    if (!error.isEmpty() && failed)
        *failed = true;
    // A group that cannot be loaded counts as absent.
    if (!group || !error.isEmpty())
        return QVariant();
    return group->objectAttribute(name);
}

// Semantics that the object no longer has stay in the list and stay connected while they live;
// changeConcernsStyle() judges their signals.
template <class T>
void PdmStyleObject<T>::followSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmStyleObject::followSemantic");
    // Our own record of the connections: a unique connect per read would scan the semantic's
    // connections (one per style) on every resolution.
    for (const QPointer<PdmSemantic> &followed : qAsConst(m_followedSemantics)) {
        if (followed.data() == semantic.data())
            return;
    }
    m_followedSemantics.removeAll(QPointer<PdmSemantic>());
    // The record above keeps the connections unique (a semantic's die with it).
    connectToAttributeChanges(semantic.data());
    m_followedSemantics.append(QPointer<PdmSemantic>(semantic.data()));
}

// Registration is part of the snapshot because the same attributes supply values only while the
// semantic is registered.
template <class T>
void PdmStyleObject<T>::takeSemanticSnapshot()
{
    CALL_STACK_SCOPE("PdmStyleObject::takeSemanticSnapshot");
    const PdmSharedSemantic semantic = m_object ? m_object->semantic() : PdmSharedSemantic();
    m_snapshotSemantic = semantic.data();
    m_snapshotRegistered = semantic && semantic->isRegistered();
    m_snapshotAttributes = semantic ? semantic->objectAttributes() : QMap<QString, QVariant>();
}

template <class T>
bool PdmStyleObject<T>::changeConcernsStyle() const
{
    CALL_STACK_SCOPE("PdmStyleObject::changeConcernsStyle");
    // Direct calls, the style's own values and its object always concern it; the only other
    // senders connected to monitorObject() are the semantics followed.
    const QObject *from = sender();
    if (!from || from == this || from == m_object.data())
        return true;
    // What counts is the state of the object's present semantic, whichever followed semantic sent
    // the signal. Another semantic than at the last read always calls for a new one.
    const PdmSharedSemantic semantic = m_object ? m_object->semantic() : PdmSharedSemantic();
    if (semantic.data() != m_snapshotSemantic.data())
        return true;
    if (!semantic)
        return false;
    return semantic->isRegistered() != m_snapshotRegistered
           || semantic->objectAttributes() != m_snapshotAttributes;
}

// Setting an equal value again is silent. Otherwise the generation advances before the signal, so
// that a slot connected to it cannot get the old answer from resolve().
template <class T>
void PdmStyleObject<T>::setCached(QMap<QString, QVariant> *map, const QString &fullName,
                                  const QVariant &value)
{
    CALL_STACK_SCOPE("PdmStyleObject::setCached");
    const auto it = map->constFind(fullName);
    if (it != map->constEnd() && it.value() == value)
        return;
    map->insert(fullName, value);
    pdmAdvanceAttributeGeneration();
    emit styleAttributeChanged();
}

template <class T>
void PdmStyleObject<T>::removeCached(QMap<QString, QVariant> *map, const QString &groupName,
                                     const QString &fullName)
{
    CALL_STACK_SCOPE("PdmStyleObject::removeCached");
    // The stored value goes first: the re-check that the signal starts must not find it.
    map->remove(fullName);
    pdmAdvanceAttributeGeneration();
    if (m_object) {
        if (const QSharedPointer<PdmBaseObject> group = m_object->objectAttributeGroup(groupName))
            group->removeObjectAttribute(fullName);
    }
    // Unlike setCached(), this signals even when nothing was there to remove.
    emit styleAttributeChanged();
}

// Only adds or replaces the names in the map; other names stored in the group stay. The object
// must not be null, which saveStyle() has checked. A missing group is created even for an empty
// map; without a data manager it cannot be created and nothing is saved.
template <class T>
void PdmStyleObject<T>::saveGroup(const QString &groupName, const QMap<QString, QVariant> &values)
{
    CALL_STACK_SCOPE("PdmStyleObject::saveGroup");
    QSharedPointer<PdmBaseObject> group = m_object->objectAttributeGroup(groupName);
    if (!group) {
        if (!m_dataManager)
            return;
        const QSharedPointer<PdmBaseObject> created =
            m_dataManager->createShared(new PdmBaseObject());
        m_object->addObjectAttributeGroup(groupName, PdmBaseObjectHandle(created));
        // Asked for again, so that the values go into the group that the object now gives out.
        group = m_object->objectAttributeGroup(groupName);
        if (!group)
            return;
    }
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        group->addObjectAttribute(it.key(), it.value());
}

// Gives a context with nothing stored of its own the values of another one as a start. They are
// copied into the kept maps only, so they reach the object's groups at the next saveStyle(). No
// signal is sent: a reader must ask again to see them.
template <class T>
void PdmStyleObject<T>::startFromContext(const QString &contextName)
{
    CALL_STACK_SCOPE("PdmStyleObject::startFromContext");
    if (!m_object || !m_hasContext || contextName.isEmpty()
        || PdmStyle::contextGroupName(contextName) == m_contextGroupName)
        return;
    takeGroup(&m_contextValues, m_contextGroupName, PdmStyle::contextGroupName(contextName));
    takeGroup(&m_contextDefaultValues, m_contextDefaultGroupName, PdmStyle::contextDefaultGroupName(contextName));
    // The construction resolved without them.
    std::fill(m_resolvedAt.begin(), m_resolvedAt.end(), quint64(0));
}

template <class T>
void PdmStyleObject<T>::takeGroup(QMap<QString, QVariant> *map, const QString &groupName,
                                  const QString &fromGroupName)
{
    CALL_STACK_SCOPE("PdmStyleObject::takeGroup");
    // The presence of the group decides, not its content: once the context has a group, even an
    // empty one, nothing is taken. The context's values and its defaults are decided separately.
    if (m_object->objectAttributeGroup(groupName))
        return;
    const QSharedPointer<PdmBaseObject> from = m_object->objectAttributeGroup(fromGroupName);
    if (!from)
        return;
    // Only this item's names: the group also holds those of the context's other items.
    const QString suffix = QLatin1Char('_') + m_itemKey;
    const QMap<QString, QVariant> &values = from->objectAttributes();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // Values already kept win over those taken. "pdmSLimitsFirst2_K" is taken for item "K" and
        // skipped for item "M"; without an item key every name is taken.
        if ((!m_hasItemKey || it.key().endsWith(suffix)) && !map->contains(it.key()))
            map->insert(it.key(), it.value());
    }
}

// The member definitions are in this source file, so a style for another object type links only if
// it is instantiated here.
template class PdmStyleObject<PdmCurve>;
template class PdmStyleObject<PdmNumericCurve>;
template class PdmStyleObject<PdmScriptedNumericCurve>;
template class PdmStyleObject<PdmMultipleNumericCurve>;
template class PdmStyleObject<PdmIndex>;
template class PdmStyleObject<PdmNumericIndex>;
template class PdmStyleObject<PdmIntervalIndex>;
template class PdmStyleObject<PdmStyleSemanticWrapper>;
