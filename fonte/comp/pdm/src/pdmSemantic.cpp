/*
 * Holds one semantic: a named, tagged and typed node in a tree of fathers and children, with
 * mnemonics, a unit category and a default unit. A father keeps its children by strong references,
 * a child knows its father by a weak one. Most setters return early when nothing changes;
 * otherwise they store the value, call setChanged with the matching bit and, for some fields, emit
 * a signal. While the reference count is above 0, data type and unit category are locked. The free
 * functions at the end tell whether a value, unit or curve type fits.
 */
#include "pdmSemantic.h"

#include "callStack.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QSet>

// Tag and association type are stored as given, unlike in setTag: the caller passes a tag already
// trimmed and in lower case and a value from normalizeAssociationType, as readTable does.
PdmSemantic::PdmSemantic(const QString &name, int dataType, const QString &tag, bool systemUseOnly,
                         bool createdByUser, int associationType, PdmId id)
    : PdmObject(id),
      m_name(name),
      m_dataType(dataType),
      m_tag(tag),
      m_systemUseOnly(systemUseOnly),
      m_createdByUser(createdByUser),
      m_associationType(associationType)
{
    CALL_STACK_SCOPE("PdmSemantic::PdmSemantic");
}

PdmSemantic::~PdmSemantic()
{
    CALL_STACK_SCOPE("PdmSemantic::~PdmSemantic");
}

// Folds every value but 1 to 0, so 2 and -1 both give 0.
int PdmSemantic::normalizeAssociationType(int value)
{
    CALL_STACK_SCOPE("PdmSemantic::normalizeAssociationType");
    return value == 1 ? 1 : 0;
}

// Brings a mnemonic into its stored form: plain text is trimmed and lower-cased, a pattern keeps
// the case of its expression but not of its scope. ' RE{Abc::\D+} ' becomes 're{abc::\D+}'.
// checkConsistency expects a second pass to change nothing.
QString PdmSemantic::normalizeMnemonic(const QString &mnemonic)
{
    CALL_STACK_SCOPE("PdmSemantic::normalizeMnemonic");
    const QString s = mnemonic.trimmed();
    // The shortest pattern is re{} with four characters and an empty body; three characters in
    // front and one behind make the size() - 4 below.
    if (s.size() >= 4 && s.startsWith(QLatin1String("re{"), Qt::CaseInsensitive)
        && s.endsWith(QLatin1Char('}'))) {
        // Lower-casing a pattern would change its meaning (\D is not \d); matching ignores case.
        const QString body = s.mid(3, s.size() - 4);
        // The first :: ends the scope and later ones stay in the expression: 'A::B::C' splits into
        // scope 'a' and expression 'B::C'.
        const int sep = body.indexOf(QLatin1String("::"));
        if (sep < 0)
            return QLatin1String("re{") + body + QLatin1Char('}');
        return QLatin1String("re{") + body.left(sep).toLower() + QLatin1String("::")
               + body.mid(sep + 2) + QLatin1Char('}');
    }
    return s.toLower();
}

QString PdmSemantic::name() const
{
    CALL_STACK_SCOPE("PdmSemantic::name");
    return m_name;
}

QString PdmSemantic::description() const
{
    CALL_STACK_SCOPE("PdmSemantic::description");
    return m_description;
}

// The catalogue's texts pass through the Lua tr() of its file, which translates in this context.
static QString pdmSemanticDisplayText(const QString &text)
{
    if (text.isEmpty())
        return text;
    // The text itself is the lookup key and comes back unchanged when there is no translation for
    // it.
    return QCoreApplication::translate("luaContext", text.toUtf8().constData());
}

QString PdmSemantic::displayName() const
{
    CALL_STACK_SCOPE("PdmSemantic::displayName");
    return pdmSemanticDisplayText(m_name);
}

QString PdmSemantic::displayDescription() const
{
    CALL_STACK_SCOPE("PdmSemantic::displayDescription");
    return pdmSemanticDisplayText(m_description);
}

int PdmSemantic::dataType() const
{
    CALL_STACK_SCOPE("PdmSemantic::dataType");
    return m_dataType;
}

QString PdmSemantic::tag() const
{
    CALL_STACK_SCOPE("PdmSemantic::tag");
    return m_tag;
}

QString PdmSemantic::unitCategory() const
{
    CALL_STACK_SCOPE("PdmSemantic::unitCategory");
    return m_unitCategory;
}

Unit PdmSemantic::defaultUnit() const
{
    CALL_STACK_SCOPE("PdmSemantic::defaultUnit");
    return m_defaultUnit;
}

bool PdmSemantic::systemUseOnly() const
{
    CALL_STACK_SCOPE("PdmSemantic::systemUseOnly");
    return m_systemUseOnly;
}

bool PdmSemantic::createdByUser() const
{
    CALL_STACK_SCOPE("PdmSemantic::createdByUser");
    return m_createdByUser;
}

int PdmSemantic::associationType() const
{
    CALL_STACK_SCOPE("PdmSemantic::associationType");
    return m_associationType;
}

int PdmSemantic::referenceCount() const
{
    CALL_STACK_SCOPE("PdmSemantic::referenceCount");
    return m_referenceCount;
}

QStringList PdmSemantic::mnemOptions() const
{
    CALL_STACK_SCOPE("PdmSemantic::mnemOptions");
    return m_mnemOptions;
}

QString PdmSemantic::unitAdjustScript() const
{
    CALL_STACK_SCOPE("PdmSemantic::unitAdjustScript");
    return m_unitAdjustScript;
}

// Null for a top-level semantic, and also once the father has been destroyed, since the link is
// weak.
PdmSharedSemantic PdmSemantic::father() const
{
    CALL_STACK_SCOPE("PdmSemantic::father");
    return m_father.toStrongRef();
}

QList<PdmSharedSemantic> PdmSemantic::children() const
{
    CALL_STACK_SCOPE("PdmSemantic::children");
    return m_children;
}

bool PdmSemantic::isRegistered() const
{
    CALL_STACK_SCOPE("PdmSemantic::isRegistered");
    return m_registered;
}

// Walks from other up to the root. The walk starts at other itself, so a semantic counts as its
// own ancestor; this is how setFather refuses a semantic as its own father. Null gives false.
bool PdmSemantic::isAncestorOf(const PdmSemantic *other) const
{
    CALL_STACK_SCOPE("PdmSemantic::isAncestorOf");
    // The visited set ends the walk even on a damaged tree.
    QSet<const PdmSemantic *> visited;
    // Keeps the father under examination alive while p points at it, because the tree offers only
    // weak links upwards.
    PdmSharedSemantic current;
    const PdmSemantic *p = other;
    while (p && !visited.contains(p)) {
        if (p == this)
            return true;
        visited.insert(p);
        current = p->m_father.toStrongRef();
        p = current.data();
    }
    return false;
}

void PdmSemantic::setName(const QString &name)
{
    CALL_STACK_SCOPE("PdmSemantic::setName");
    if (name == m_name)
        return;
    // The signal carries the old name, while name() already returns the new one to its receivers.
    const QString oldName = m_name;
    m_name = name;
    emit nameChanged(oldName);
    setChanged(NameBit);
}

void PdmSemantic::setDescription(const QString &description)
{
    CALL_STACK_SCOPE("PdmSemantic::setDescription");
    if (description == m_description)
        return;
    m_description = description;
    setChanged(DescriptionBit);
}

// Returns false only when a real change meets a semantic in use; setting the present type again
// succeeds even then.
bool PdmSemantic::setDataType(int dataType)
{
    CALL_STACK_SCOPE("PdmSemantic::setDataType");
    if (dataType == m_dataType)
        return true;
    if (m_referenceCount > 0)
        return false;
    m_dataType = dataType;
    setChanged(DataTypeBit);
    return true;
}

// Trims and lower-cases before comparing, so ' ABC ' on a semantic tagged 'abc' changes nothing.
// The old tag goes out with the signal, for receivers that filed the semantic under it.
void PdmSemantic::setTag(const QString &tag)
{
    CALL_STACK_SCOPE("PdmSemantic::setTag");
    const QString stored = tag.trimmed().toLower();
    if (stored == m_tag)
        return;
    const QString oldTag = m_tag;
    m_tag = stored;
    emit tagChanged(oldTag);
    setChanged(TagBit);
}

// The unit category must be set first: without one, PdmUnitFitsCategory accepts just a unit with
// an empty definition.
bool PdmSemantic::setDefaultUnit(const Unit &unit)
{
    CALL_STACK_SCOPE("PdmSemantic::setDefaultUnit");
    // Unchanged means the same symbol, not Unit::operator== (equal definitions).
    if (unit.symbol() == m_defaultUnit.symbol())
        return true;
    if (!PdmUnitFitsCategory(m_unitCategory, unit))
        return false;
    m_defaultUnit = unit;
    setChanged(DefaultUnitBit);
    return true;
}

// Order and duplicates are kept, so a mere reordering counts as a change, while a difference in
// case of a plain mnemonic does not.
void PdmSemantic::setMnemOptions(const QStringList &mnemOptions)
{
    CALL_STACK_SCOPE("PdmSemantic::setMnemOptions");
    QStringList stored;
    stored.reserve(mnemOptions.size());
    for (const QString &m : mnemOptions)
        stored.append(normalizeMnemonic(m));
    if (stored == m_mnemOptions)
        return;
    const QStringList oldList = m_mnemOptions;
    m_mnemOptions = stored;
    setChanged(MnemOptionsBit);
    emit mnemOptionsChanged(oldList);
}

// Moves this semantic below another father, or to the top level when father is null. The caller
// passes self, the shared pointer that owns this object, because the new father's list must share
// that ownership; it is not needed when detaching.
bool PdmSemantic::setFather(const PdmSharedSemantic &father, const PdmSharedSemantic &self)
{
    CALL_STACK_SCOPE("PdmSemantic::setFather");
    const PdmSharedSemantic current = m_father.toStrongRef();
    if (father.data() == current.data())
        return true;
    if (father) {
        // A father below this semantic would close a cycle that every walk up the tree follows.
        if (isAncestorOf(father.data()))
            return false;
        if (self.data() != this)
            return false;
    }
    // The entry removed here is a strong reference. The caller must hold another one, or the
    // object would end before the lines below run.
    if (current) {
        for (int i = 0; i < current->m_children.size(); ++i) {
            if (current->m_children.at(i).data() == this) {
                current->m_children.removeAt(i);
                break;
            }
        }
    }
    // Both directions of the link are in place before anyone is notified, so receivers find father
    // and children in agreement.
    m_father = father;
    if (father)
        father->m_children.append(self);
    setChanged(FatherBit);
    emit fatherChanged();
    return true;
}

// Stores the plain symbol that Unit makes of the text, and compares in that form. A change is
// refused while the semantic is referenced.
bool PdmSemantic::setUnitCategory(const QString &unitCategory)
{
    CALL_STACK_SCOPE("PdmSemantic::setUnitCategory");
    const QString category = Unit(unitCategory, true).plainSymbol();
    if (category == m_unitCategory)
        return true;
    if (m_referenceCount > 0)
        return false;
    // The empty unit fits any category, so this clears the default unit.
    setDefaultUnit(Unit());
    // A caller that wants a default unit sets it after this call, since the change of category has
    // just dropped the former one.
    m_unitCategory = category;
    setChanged(UnitCategoryBit);
    return true;
}

void PdmSemantic::setReferenceCount(int referenceCount)
{
    CALL_STACK_SCOPE("PdmSemantic::setReferenceCount");
    if (referenceCount == m_referenceCount)
        return;
    m_referenceCount = referenceCount;
    setChanged(ReferenceCountBit);
}

void PdmSemantic::incrementReferenceCount()
{
    CALL_STACK_SCOPE("PdmSemantic::incrementReferenceCount");
    setReferenceCount(m_referenceCount + 1);
}

// Pairs with an earlier increment: there is no floor at zero, and the locks on type and category
// test for a count above 0.
void PdmSemantic::decrementReferenceCount()
{
    CALL_STACK_SCOPE("PdmSemantic::decrementReferenceCount");
    setReferenceCount(m_referenceCount - 1);
}

void PdmSemantic::setUnitAdjustScript(const QString &script)
{
    CALL_STACK_SCOPE("PdmSemantic::setUnitAdjustScript");
    const QString stored = script.trimmed();
    if (stored == m_unitAdjustScript)
        return;
    m_unitAdjustScript = stored;
    setChanged(UnitAdjustScriptBit);
    emit scriptChanged();
}

void PdmSemantic::setSystemUseOnly(bool systemUseOnly)
{
    CALL_STACK_SCOPE("PdmSemantic::setSystemUseOnly");
    if (systemUseOnly == m_systemUseOnly)
        return;
    m_systemUseOnly = systemUseOnly;
    setChanged(SystemUseOnlyBit);
}

void PdmSemantic::setCreatedByUser(bool createdByUser)
{
    CALL_STACK_SCOPE("PdmSemantic::setCreatedByUser");
    if (createdByUser == m_createdByUser)
        return;
    m_createdByUser = createdByUser;
    setChanged(CreatedByUserBit);
}

// Ignores the origin and just logs, as a semantic has none; checkConsistency reports one whose
// origin id is not null.
void PdmSemantic::setOrigin(const PdmHandle<PdmOrigin> &origin)
{
    CALL_STACK_SCOPE("PdmSemantic::setOrigin");
    Q_UNUSED(origin);
    qDebug().noquote() << QStringLiteral("Semânticas não devem possuir origens...");
}

// The attribute generation advances on a real flip only, so repeated calls cost nothing. No change
// bit is set.
void PdmSemantic::setRegistered(bool registered)
{
    CALL_STACK_SCOPE("PdmSemantic::setRegistered");
    if (m_registered != registered)
        pdmAdvanceAttributeGeneration();
    m_registered = registered;
}

// An empty value fits every type, even an unknown type code. For Number, '12.5' fits and '12,5'
// does not, as the conversion ignores the user's locale.
bool PdmIsValueOfType(int dataType, const QVariant &value)
{
    CALL_STACK_SCOPE("PdmIsValueOfType");
    if (dataType == PdmSemantic::Undefined || dataType == PdmSemantic::Text)
        return true;
    if (value.toString().isEmpty())
        return true;
    if (dataType == PdmSemantic::Number) {
        bool ok = false;
        value.toDouble(&ok);
        return ok;
    }
    if (dataType == PdmSemantic::Date)
        return value.toDateTime().isValid();
    return false;
}

// Lenient where PdmUnitFitsCategory is strict: a semantic without unit category accepts any unit
// here.
bool PdmSemanticFitsUnit(const PdmSharedSemantic &semantic, const QString &unitText)
{
    CALL_STACK_SCOPE("PdmSemanticFitsUnit");
    if (!semantic || unitText.isEmpty() || semantic->unitCategory().isEmpty())
        return true;
    return Unit(unitText, true).canConvertTo(Unit(semantic->unitCategory(), true));
}

// Numbers need curve type 0 and dates curve type 1; undefined and text semantics take any, as does
// a null semantic.
bool PdmSemanticFitsCurveType(const PdmSharedSemantic &semantic, int curveType)
{
    CALL_STACK_SCOPE("PdmSemanticFitsCurveType");
    if (!semantic)
        return true;
    switch (semantic->dataType()) {
    case PdmSemantic::Undefined:
    case PdmSemantic::Text:
        return true;
    case PdmSemantic::Number:
        return curveType == 0;
    case PdmSemantic::Date:
        return curveType == 1;
    default:
        return false;
    }
}

bool PdmUnitFitsCategory(const QString &unitCategory, const Unit &unit)
{
    CALL_STACK_SCOPE("PdmUnitFitsCategory");
    if (unit.definition().isEmpty())
        return true;
    if (unitCategory.isEmpty())
        return false;
    const Unit categoryUnit(unitCategory, true);
    if (categoryUnit.category() != unit.category())
        return false;
    // Units that share category 0 need not be related, so there the plain symbols must be equal as
    // well.
    if (unit.category() != 0)
        return true;
    return unit.plainSymbol() == categoryUnit.plainSymbol();
}
