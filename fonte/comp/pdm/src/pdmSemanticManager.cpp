/*
 * Keeps a catalogue of semantics registered by tag and finds which of them a mnemonic can stand
 * for, whether it is plain text or a regular expression, with or without a scope. The state sits
 * in one Context, where tagMap decides what counts as registered and the top-level list, the two
 * mnemonic indexes and the script cache follow it. Adding or removing a semantic changes the
 * context first, then connects or disconnects its signals, marks the catalogue modified and emits.
 * While a semantic is connected, the slots at the end update the context when its tag, father,
 * mnemonics or script change. Indexing and overlap checks both split mnemonics with parseMnemonic,
 * so they agree on scope and text.
 */
#include "pdmSemanticManager.h"

#include "callStack.h"
#include "pdmDataManager.h"

#include <QHash>
#include <QRegularExpression>

#include <utility>

PdmSemanticManager::Context::~Context()
{
    CALL_STACK_SCOPE("PdmSemanticManager::Context::~Context");
    // The compiled functions go while their Lua environment still exists.
    unitScriptCache.clear();
    unitScriptEnv.reset();
    regExpIndex.clear();
    mnemonicIndex.clear();
    tagMap.clear();
    topLevel.clear();
}

// There is no QObject parent, so whoever creates the manager must delete it. The data manager may
// be null: markModified and senderSemantic test it before use.
PdmSemanticManager::PdmSemanticManager(PdmDataManager *dataManager)
    : QObject(nullptr),
      m_dataManager(dataManager),
      m_context(new Context),
      m_regExpMatcher(&PdmSemanticManager::defaultRegExpMatch)
{
    CALL_STACK_SCOPE("PdmSemanticManager::PdmSemanticManager");
}

PdmSemanticManager::~PdmSemanticManager()
{
    CALL_STACK_SCOPE("PdmSemanticManager::~PdmSemanticManager");
    // The manager owns the context, so pointers and references handed out by context() and
    // semanticMap() end here.
    delete m_context;
}

PdmDataManager *PdmSemanticManager::dataManager() const
{
    CALL_STACK_SCOPE("PdmSemanticManager::dataManager");
    return m_dataManager;
}

// Gives the live context, not a copy. Changes made directly through it emit nothing and do not
// mark the catalogue modified.
PdmSemanticManager::Context *PdmSemanticManager::context() const
{
    CALL_STACK_SCOPE("PdmSemanticManager::context");
    return m_context;
}

// The reference follows later additions, removals and renames, so copy the map before looping over
// it with code that changes the catalogue.
const QMap<QString, PdmSharedSemantic> &PdmSemanticManager::semanticMap() const
{
    CALL_STACK_SCOPE("PdmSemanticManager::semanticMap");
    return m_context->tagMap;
}

// Trims and lower-cases the argument before an exact key lookup, and gives a null pointer when no
// semantic has that tag.
PdmSharedSemantic PdmSemanticManager::semanticByTag(const QString &tag) const
{
    CALL_STACK_SCOPE("PdmSemanticManager::semanticByTag");
    return m_context->tagMap.value(tag.trimmed().toLower());
}

// Collects the semantics of one association type whose mnemonics fit the text. Unscoped mnemonics
// are candidates for each query, while scoped ones are tried just when their scope is the one
// asked for. The set merges a semantic that is hit through several mnemonics.
QSet<PdmSharedSemantic> PdmSemanticManager::find(const QString &mnemonic, int associationType,
                                                 const QString &scope,
                                                 const PdmSharedSemantic &root) const
{
    CALL_STACK_SCOPE("PdmSemanticManager::find");
    QSet<PdmSharedSemantic> result;
    const QString text = mnemonic.trimmed().toLower();
    const QString askedScope = scope.trimmed().toLower();

    auto findPlain = [&](const QString &scopeKey) {
        const auto index = m_context->mnemonicIndex.constFind(scopeKey);
        if (index == m_context->mnemonicIndex.cend())
            return;
        // One mnemonic may belong to several semantics. Equal keys are adjacent in the index, so
        // the walk stops at the first different key.
        for (auto it = index->constFind(text); it != index->cend() && it.key() == text; ++it) {
            if (it.value()->associationType() == associationType)
                result.insert(it.value());
        }
    };
    auto findRegExp = [&](const QString &scopeKey) {
        const auto index = m_context->regExpIndex.constFind(scopeKey);
        if (index == m_context->regExpIndex.cend())
            return;
        // Patterns cannot be looked up by key, so each one in the scope is tried; the cheap type
        // test comes first to spare matcher calls.
        for (const RegExpEntry &entry : *index) {
            if (entry.semantic->associationType() == associationType
                && m_regExpMatcher(text, entry.semantic->tag(), entry.pattern))
                result.insert(entry.semantic);
        }
    };

    findPlain(QString());
    if (!askedScope.isEmpty())
        findPlain(askedScope);
    findRegExp(QString());
    if (!askedScope.isEmpty())
        findRegExp(askedScope);

    // A null root means no restriction. Otherwise only semantics that root reports as its
    // descendants stay, and erase supplies the next iterator because the erased one is no longer
    // valid.
    if (root) {
        for (auto it = result.begin(); it != result.end();) {
            if (root->isAncestorOf(it->data()))
                ++it;
            else
                it = result.erase(it);
        }
    }
    return result;
}

bool PdmSemanticManager::checkMnemonicOverlaps(const QString &mnemonic, const QString &tag,
                                               int associationType, OverlapList *list) const
{
    CALL_STACK_SCOPE("PdmSemanticManager::checkMnemonicOverlaps");
    return findMnemonicOverlaps(m_context, mnemonic, tag, associationType, list);
}

// Lists the registered semantics whose mnemonics collide with a proposed one of the same
// association type. It takes the context as a parameter, so a context other than m_context can be
// checked too. Hits are appended to list when the caller gives one; the tag is not used to leave
// out the semantic's own entries, it is just handed to the matcher.
bool PdmSemanticManager::findMnemonicOverlaps(const Context *context, const QString &mnemonic,
                                              const QString &tag, int associationType,
                                              OverlapList *list) const
{
    CALL_STACK_SCOPE("PdmSemanticManager::findMnemonicOverlaps");
    OverlapList local;
    OverlapList *found = list ? list : &local;
    if (!context)
        return !found->isEmpty();

    const QString ownerTag = tag.trimmed().toLower();
    bool isRegExp = false;
    QString newScope;
    QString newText;
    parseMnemonic(PdmSemantic::normalizeMnemonic(mnemonic), &isRegExp, &newScope, &newText);

    // An unscoped mnemonic is visible from each scope, so it is compared with all of them. A
    // scoped one is compared with its own scope and the unscoped entries: "len::a" is checked
    // against "a" and "len::a", but not against "mass::a".
    auto visited = [&](const QString &scopeKey) {
        return newScope.isEmpty() || scopeKey.isEmpty() || scopeKey == newScope;
    };
    // Rebuilds the notation that parseMnemonic takes apart, so scope "len" and pattern "a.*" are
    // reported as "re{len::a.*}".
    auto written = [](const QString &scopeKey, const QString &text, bool regExp) {
        const QString body = scopeKey.isEmpty() ? text : scopeKey + QLatin1String("::") + text;
        return regExp ? QLatin1String("re{") + body + QLatin1Char('}') : body;
    };

    for (auto index = context->mnemonicIndex.cbegin(); index != context->mnemonicIndex.cend();
         ++index) {
        if (!visited(index.key()))
            continue;
        // A plain mnemonic collides only with its equal: look it up instead of walking the index.
        auto it = isRegExp ? index->cbegin() : index->constFind(newText);
        const auto end = index->cend();
        // A new pattern walks the whole index and is matched against each plain text, while a
        // plain mnemonic stays within the run of keys equal to it.
        for (; it != end && (isRegExp || it.key() == newText); ++it) {
            if (it.value()->associationType() != associationType)
                continue;
            if (!isRegExp || m_regExpMatcher(it.key(), ownerTag, newText))
                found->append(qMakePair(it.value(), written(index.key(), it.key(), false)));
        }
    }
    for (auto index = context->regExpIndex.cbegin(); index != context->regExpIndex.cend();
         ++index) {
        if (!visited(index.key()))
            continue;
        for (const RegExpEntry &entry : *index) {
            if (entry.semantic->associationType() != associationType)
                continue;
            // Two patterns collide only when their text is identical; "a.*" and "ab.*" are not
            // reported although both match "abc". A plain mnemonic collides with each pattern that
            // matches it.
            const bool collides =
                isRegExp ? entry.pattern == newText
                         : m_regExpMatcher(newText, entry.semantic->tag(), entry.pattern);
            if (collides)
                found->append(qMakePair(entry.semantic, written(index.key(), entry.pattern, true)));
        }
    }
    return !found->isEmpty();
}

// Fails without a signal or a modified mark when the semantic is null or its tag is taken.
// Listeners of semanticAdded find the semantic already indexed and connected.
bool PdmSemanticManager::addSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmSemanticManager::addSemantic");
    if (!addToContext(m_context, semantic))
        return false;
    connectToSemantic(semantic);
    markModified();
    emit semanticAdded(semantic);
    return true;
}

// Takes a semantic out and hands its children to its father, or makes them top-level if it had
// none. The result is false, with nothing changed, unless this very object is registered under its
// tag.
bool PdmSemanticManager::removeSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmSemanticManager::removeSemantic");
    // A refused removal must leave the tree alone: test the registration before moving children.
    if (!semantic || m_context->tagMap.value(semantic->tag()) != semantic)
        return false;
    const PdmSharedSemantic father = semantic->father();
    // The loop runs over a local list, so moving the children cannot disturb it. They are moved
    // while their signals are still connected, which lets semanticFatherChanged keep topLevel
    // right.
    const QList<PdmSharedSemantic> children = semantic->children();
    for (const PdmSharedSemantic &child : children)
        child->setFather(father, child);
    if (!removeFromContext(m_context, semantic))
        return false;
    // Disconnecting comes before the father is cleared, so that change does not reach
    // semanticFatherChanged. Clearing it earlier would also make removeFromContext look for the
    // semantic in topLevel instead of leaving that list alone.
    disconnectFromSemantic(semantic);
    semantic->setFather(PdmSharedSemantic(), semantic);
    markModified();
    emit semanticRemoved(semantic);
    return true;
}

// Changes just the given context and the semantic's registered flag; connecting, marking and
// emitting are left to addSemantic.
bool PdmSemanticManager::addToContext(Context *context, const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmSemanticManager::addToContext");
    if (!context || !semantic)
        return false;
    // One semantic per tag: replacing the entry would drop the other semantic from the index.
    if (context->tagMap.contains(semantic->tag()))
        return false;
    context->tagMap.insert(semantic->tag(), semantic);
    if (!semantic->father())
        context->topLevel.append(semantic);
    addMnemListToContext(context, semantic);
    semantic->setRegistered(true);
    return true;
}

bool PdmSemanticManager::removeFromContext(Context *context, const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmSemanticManager::removeFromContext");
    if (!context || !semantic)
        return false;
    const auto it = context->tagMap.find(semantic->tag());
    // Only the entry that is this semantic goes; another one under the same tag stays.
    if (it == context->tagMap.end() || it.value() != semantic)
        return false;
    context->tagMap.erase(it);
    if (!semantic->father())
        context->topLevel.removeOne(semantic);
    // The mnemonics must be the ones that were indexed, since entries are found by their text.
    // semanticMnemOptionsChanged keeps that true while the semantic is connected.
    removeMnemListFromContext(context, semantic, semantic->mnemOptions());
    // The cache is keyed by raw address, so an entry left behind could be picked up by a later
    // semantic allocated at the same place.
    context->unitScriptCache.remove(semantic.data());
    semantic->setRegistered(false);
    return true;
}

void PdmSemanticManager::addMnemListToContext(Context *context, const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmSemanticManager::addMnemListToContext");
    if (!context || !semantic)
        return;
    const QStringList mnemonics = semantic->mnemOptions();
    // Patterns and plain texts go to separate indexes, both grouped by scope, with the empty
    // string as the key for unscoped mnemonics.
    for (const QString &m : mnemonics) {
        bool isRegExp = false;
        QString scope;
        QString text;
        parseMnemonic(m, &isRegExp, &scope, &text);
        if (isRegExp)
            context->regExpIndex[scope].append(RegExpEntry{text, semantic});
        else
            context->mnemonicIndex[scope].insert(text, semantic);
    }
}

// Takes the mnemonics as an argument rather than reading them from the semantic, because after a
// change the semantic already holds the new list while the index still holds the old one.
void PdmSemanticManager::removeMnemListFromContext(Context *context,
                                                   const PdmSharedSemantic &semantic,
                                                   const QStringList &mnemonics)
{
    CALL_STACK_SCOPE("PdmSemanticManager::removeMnemListFromContext");
    if (!context || !semantic)
        return;
    for (const QString &m : mnemonics) {
        bool isRegExp = false;
        QString scope;
        QString text;
        parseMnemonic(m, &isRegExp, &scope, &text);
        if (isRegExp) {
            QList<RegExpEntry> &entries = context->regExpIndex[scope];
            // Removes one entry per listed mnemonic, mirroring the single append made for each
            // when it was indexed. A missing entry is ignored.
            const qsizetype i = entries.indexOf(RegExpEntry{text, semantic});
            if (i >= 0)
                entries.removeAt(i);
        } else {
            // Matches both key and value, so other semantics sharing this mnemonic keep their
            // entries.
            context->mnemonicIndex[scope].remove(text, semantic);
        }
    }
}

void PdmSemanticManager::connectToSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmSemanticManager::connectToSemantic");
    if (!semantic)
        return;
    PdmSemantic *s = semantic.data();
    // Unique: a semantic connected twice would index its new mnemonics twice.
    connect(s, &PdmSemantic::tagChanged, this, &PdmSemanticManager::semanticTagChanged,
            Qt::UniqueConnection);
    connect(s, &PdmSemantic::fatherChanged, this, &PdmSemanticManager::semanticFatherChanged,
            Qt::UniqueConnection);
    connect(s, &PdmSemantic::mnemOptionsChanged, this,
            &PdmSemanticManager::semanticMnemOptionsChanged, Qt::UniqueConnection);
    connect(s, &PdmSemantic::scriptChanged, this, &PdmSemanticManager::semanticScriptChanged,
            Qt::UniqueConnection);
}

// Cuts each connection from this semantic to the manager, leaving other receivers connected.
void PdmSemanticManager::disconnectFromSemantic(const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("PdmSemanticManager::disconnectFromSemantic");
    if (semantic)
        QObject::disconnect(semantic.data(), nullptr, this, nullptr);
}

bool PdmSemanticManager::isModified() const
{
    CALL_STACK_SCOPE("PdmSemanticManager::isModified");
    return m_modified;
}

// Setting goes through markModified and so reaches the data manager too; clearing resets this
// manager's flag alone.
void PdmSemanticManager::setModified(bool modified)
{
    CALL_STACK_SCOPE("PdmSemanticManager::setModified");
    if (modified)
        markModified();
    else
        m_modified = false;
}

void PdmSemanticManager::markModified()
{
    CALL_STACK_SCOPE("PdmSemanticManager::markModified");
    m_modified = true;
    // An undo that brings a semantic back registers it under its stored id, which alone
    // marks nothing: without this the document never hears of the change and a close
    // offers no save.
    if (m_dataManager)
        m_dataManager->markModified();
}

// Splits a mnemonic into kind, scope and text; output pointers may be null. "re{len::a.*}" has 12
// characters, so mid(3, 8) gives "len::a.*", which splits into scope "len" and text "a.*". The
// first "::" separates, so "a::b::c" has scope "a" and text "b::c". Without a separator the scope
// is empty.
void PdmSemanticManager::parseMnemonic(const QString &mnemonic, bool *isRegExp, QString *scope,
                                       QString *text)
{
    CALL_STACK_SCOPE("PdmSemanticManager::parseMnemonic");
    const bool regExp =
        mnemonic.startsWith(QLatin1String("re{")) && mnemonic.endsWith(QLatin1Char('}'))
        && mnemonic.size() >= 4;
    const QString body = regExp ? mnemonic.mid(3, mnemonic.size() - 4) : mnemonic;
    const int sep = body.indexOf(QLatin1String("::"));
    if (isRegExp)
        *isRegExp = regExp;
    if (scope)
        *scope = sep < 0 ? QString() : body.left(sep);
    if (text)
        *text = sep < 0 ? body : body.mid(sep + 2);
}

// The pattern must cover the whole text, ignoring case: "ab" matches "AB" but not "abc".
bool PdmSemanticManager::defaultRegExpMatch(QString text, QString ownerTag, QString pattern)
{
    CALL_STACK_SCOPE("PdmSemanticManager::defaultRegExpMatch");
    Q_UNUSED(ownerTag);
    // Compiled once per pattern and thread: a lookup tries every pattern of the catalogue, and
    // compiling them again for each name was most of an import's semantic choice.
    thread_local QHash<QString, QRegularExpression> compiled;
    auto found = compiled.constFind(pattern);
    if (found == compiled.cend()) {
        // Bounds the cache by emptying it whole at 4096 patterns. This happens before the insert,
        // so the iterator taken from the insert stays valid.
        if (compiled.size() >= 4096)
            compiled.clear();
        found = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                            QRegularExpression::CaseInsensitiveOption));
    }
    const QRegularExpression &re = found.value();
    // An invalid pattern matches nothing. It stays in the cache as well, so it is not compiled
    // again on each lookup.
    if (!re.isValid())
        return false;
    return re.match(text).hasMatch();
}

// Finds the shared pointer for the object whose signal is being handled, since sender() gives just
// a raw one. Each candidate is accepted only if it points to that same object, so another semantic
// with the same id or tag is not mistaken for it. Outside a slot called by a signal, sender() is
// null and so is the result.
PdmSharedSemantic PdmSemanticManager::senderSemantic(const QString &tag) const
{
    CALL_STACK_SCOPE("PdmSemanticManager::senderSemantic");
    const PdmSemantic *s = qobject_cast<const PdmSemantic *>(sender());
    if (!s)
        return PdmSharedSemantic();
    if (m_dataManager) {
        const PdmSharedSemantic found = m_dataManager->semantic(s->id());
        if (found.data() == s)
            return found;
    }
    // A catalogue whose data manager does not hold the semantic still knows it by its tag.
    const PdmSharedSemantic byTag = m_context->tagMap.value(tag);
    if (byTag.data() == s)
        return byTag;
    // Last resort for a semantic stored under a key other than the tag passed in.
    for (const PdmSharedSemantic &entry : std::as_const(m_context->tagMap)) {
        if (entry.data() == s)
            return entry;
    }
    return PdmSharedSemantic();
}

// Moves the tagMap entry to the new key. The mnemonic indexes hold the semantic itself rather than
// its tag, so they need no update.
void PdmSemanticManager::semanticTagChanged(const QString &oldTag)
{
    CALL_STACK_SCOPE("PdmSemanticManager::semanticTagChanged");
    const PdmSharedSemantic semantic = senderSemantic(oldTag);
    // Only a semantic indexed under its old tag is re-keyed.
    if (!semantic || m_context->tagMap.value(oldTag) != semantic)
        return;
    const QString newTag = semantic->tag();
    if (m_context->tagMap.contains(newTag)) {
        // The tag belongs to another semantic: the rename is undone, both stay indexed.
        semantic->setTag(oldTag);
        return;
    }
    m_context->tagMap.remove(oldTag);
    m_context->tagMap.insert(newTag, semantic);
}

void PdmSemanticManager::semanticFatherChanged()
{
    CALL_STACK_SCOPE("PdmSemanticManager::semanticFatherChanged");
    const PdmSemantic *s = qobject_cast<const PdmSemantic *>(sender());
    if (!s)
        return;
    const PdmSharedSemantic semantic = senderSemantic(s->tag());
    if (!semantic || m_context->tagMap.value(semantic->tag()) != semantic)
        return;
    // Having no father is what puts a registered semantic in topLevel, so the list follows the new
    // state.
    if (semantic->father())
        m_context->topLevel.removeOne(semantic);
    else
        m_context->topLevel.append(semantic);
}

// The old list must come from the signal, because mnemOptions() already returns the new one.
// Removing first keeps mnemonics found in both lists from being dropped after they were added.
void PdmSemanticManager::semanticMnemOptionsChanged(const QStringList &oldList)
{
    CALL_STACK_SCOPE("PdmSemanticManager::semanticMnemOptionsChanged");
    const PdmSemantic *s = qobject_cast<const PdmSemantic *>(sender());
    if (!s)
        return;
    const PdmSharedSemantic semantic = senderSemantic(s->tag());
    if (!semantic || m_context->tagMap.value(semantic->tag()) != semantic)
        return;
    removeMnemListFromContext(m_context, semantic, oldList);
    addMnemListToContext(m_context, semantic);
}

// Drops the cached script result for the sender. The cache is keyed by raw pointer, so no shared
// pointer or registration check is needed, and removing an absent key does nothing.
void PdmSemanticManager::semanticScriptChanged()
{
    CALL_STACK_SCOPE("PdmSemanticManager::semanticScriptChanged");
    const PdmSemantic *s = qobject_cast<const PdmSemantic *>(sender());
    if (s)
        m_context->unitScriptCache.remove(s);
}
