/*
 * Links subjects and observers in both directions: a subject keeps a list of observers per kind,
 * and an observer keeps its subjects, each with a bit mask of kinds. observe and stopObserving
 * update both sides, and the destructor clears both before it tells the remaining observers.
 * Removing an observer leaves a null hole in the list, so that a notification walking by position
 * is not disturbed; compaction waits until the outermost walk has ended.
 */
#include "sgObserver.h"

#include "callStack.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {
// Lists and subject sets longer than this keep an index; shorter ones are searched.
const size_t kSgObserverIndexFrom = 32;
const size_t kSgObserverNone = size_t(-1);

// The observers that subjects are telling of their end, innermost telling first. A handler may
// delete another observer still to be told (the script state's watch frees what only the going
// subject used): its end takes it out of every telling before its turn.
struct SgObserverTelling
{
    std::vector<SgObserver *> *told;
    // Gives each observer's slot in told. Slots are set to null, not erased, so these positions
    // hold throughout the telling.
    const std::unordered_map<SgObserver *, size_t> *at;
    SgObserverTelling *outer;
};
thread_local SgObserverTelling *sgObserverTellings = nullptr;

struct SgObserverTellingScope
{
    SgObserverTellingScope(std::vector<SgObserver *> *told, const std::unordered_map<SgObserver *, size_t> *at)
        : telling{told, at, sgObserverTellings}
    {
        // Tellings nest when a handler destroys another subject; the chain lives on the stack and
        // is unwound in reverse order.
        sgObserverTellings = &telling;
    }
    ~SgObserverTellingScope() { sgObserverTellings = telling.outer; }
    SgObserverTelling telling;
};
} // namespace

struct SgObserver::SubjectIndex
{
    std::unordered_map<SgObserver *, size_t> at;
};

// Observers of one kind in the order they registered. Null entries are holes, counted in holes;
// once indexed is set, index holds the position of each observer that is not a hole.
struct SgObserver::List
{
    std::vector<SgObserver *> order;
    std::unordered_map<SgObserver *, size_t> index;
    bool indexed = false;
    size_t holes = 0;

    size_t find(SgObserver *observer) const
    {
        if (indexed) {
            const auto it = index.find(observer);
            return it == index.end() ? kSgObserverNone : it->second;
        }
        const auto it = std::find(order.begin(), order.end(), observer);
        return it == order.end() ? kSgObserverNone : size_t(it - order.begin());
    }
    // False when the observer is there already.
    bool add(SgObserver *observer)
    {
        if (find(observer) != kSgObserverNone)
            return false;
        if (indexed)
            index.emplace(observer, order.size());
        order.push_back(observer);
        // The size includes holes. The 33rd entry builds the index, and the list stays indexed
        // even if it shrinks later.
        if (!indexed && order.size() > kSgObserverIndexFrom) {
            indexed = true;
            for (size_t i = 0; i < order.size(); ++i) {
                if (order[i])
                    index.emplace(order[i], i);
            }
        }
        return true;
    }
    void remove(SgObserver *observer)
    {
        const size_t at = find(observer);
        if (at == kSgObserverNone)
            return;
        // Erasing would shift later entries under a running walk and make the index positions
        // wrong.
        order[at] = nullptr;
        if (indexed)
            index.erase(observer);
        ++holes;
    }
    size_t count() const { return order.size() - holes; }
    // Of 10 entries, 5 holes are kept and 6 ask for compaction.
    bool wantsCompact() const { return holes * 2 > order.size(); }
    // Closes the holes in place and keeps the order: a, null, c becomes a, c, and c's index goes
    // from 2 to 1. Positions move, so this must not run during a walk.
    void compact()
    {
        size_t to = 0;
        for (SgObserver *o : order) {
            if (!o)
                continue;
            if (indexed)
                index[o] = to;
            order[to++] = o;
        }
        order.resize(to);
        holes = 0;
    }
};

SgObserver::SgObserver()
{
    for (auto &l : m_lists)
        l = nullptr;
}

SgObserver::~SgObserver()
{
    CALL_STACK_SCOPE("SgObserver::~SgObserver");
    // Takes this object out of tellings still under way, so that their loops skip it instead of
    // calling a destroyed observer.
    for (SgObserverTelling *t = sgObserverTellings; t; t = t->outer) {
        const auto it = t->at->find(this);
        if (it != t->at->end())
            (*t->told)[it->second] = nullptr;
    }
    // Leave every subject this object observes.
    const auto subjects = std::move(m_subjects);
    m_subjects.clear();
    delete m_subjectIndex;
    m_subjectIndex = nullptr;
    for (const auto &link : subjects) {
        // The object's own lists are deleted below, so a link to itself needs no removal.
        if (link.first == this)
            continue;
        for (int kind = 0; kind < kNumKinds; ++kind) {
            if (link.second & (1u << kind))
                link.first->removeFromList(kind, this);
        }
    }
    // Clear the links that observers keep to this subject, then tell each observer once, in the
    // order of the lists.
    std::vector<SgObserver *> told;
    std::unordered_map<SgObserver *, size_t> seen;
    for (int kind = 0; kind < kNumKinds; ++kind) {
        List *list = m_lists[kind];
        if (!list)
            continue;
        for (SgObserver *o : list->order) {
            if (!o || o == this)
                continue;
            const size_t at = o->findSubject(this);
            // Dropped before any handler runs, so that no observer keeps a pointer to this subject
            // after its end.
            if (at != kSgObserverNone)
                o->dropSubjectKind(at, kind);
            // An observer of several kinds is in several lists; emplace succeeds just the first
            // time, so it is told once.
            if (seen.emplace(o, told.size()).second)
                told.push_back(o);
        }
        delete list;
        m_lists[kind] = nullptr;
    }
    if (told.empty())
        return;
    const SgObserverTellingScope telling(&told, &seen);
    for (SgObserver *o : told)
        if (o)
            o->observedDestroyed(this);
}

size_t SgObserver::findSubject(const SgObserver *subject) const
{
    if (m_subjectIndex) {
        const auto it = m_subjectIndex->at.find(const_cast<SgObserver *>(subject));
        return it == m_subjectIndex->at.end() ? kSgObserverNone : it->second;
    }
    for (size_t i = 0; i < m_subjects.size(); ++i) {
        if (m_subjects[i].first == subject)
            return i;
    }
    return kSgObserverNone;
}

// Clears a kind of the subject at; a subject left with no kind leaves the set (the last entry
// takes its place).
void SgObserver::dropSubjectKind(size_t at, int kind)
{
    // With subjects A, B, C, when A loses its last kind, C moves to position 0 and its index entry
    // follows. The order of m_subjects therefore carries no meaning.
    m_subjects[at].second &= ~(1u << kind);
    if (m_subjects[at].second != 0)
        return;
    SgObserver *gone = m_subjects[at].first;
    if (at + 1 != m_subjects.size()) {
        m_subjects[at] = m_subjects.back();
        if (m_subjectIndex)
            m_subjectIndex->at[m_subjects[at].first] = at;
    }
    m_subjects.pop_back();
    if (m_subjectIndex)
        m_subjectIndex->at.erase(gone);
}

void SgObserver::observedDestroyed(SgObserver *)
{
}

void SgObserver::observedChanged(SgObserver *, int, int)
{
}

void SgObserver::observedEvent(SgObserver *, int, void *)
{
}

void SgObserver::observe(SgObserver *subject, int kind)
{
    CALL_STACK_SCOPE("SgObserver::observe");
    if (!subject || kind < 0 || kind >= kNumKinds)
        return;
    List *&list = subject->m_lists[kind];
    if (!list)
        list = new List();
    // Already registered for this kind: both sides hold the link, so a repeat changes nothing.
    // Registrations are not counted, and one stopObserving ends them.
    if (!list->add(this))
        return;
    const size_t at = findSubject(subject);
    if (at != kSgObserverNone) {
        // One entry per subject, one bit per kind: kinds 0 and 2 give mask 5.
        m_subjects[at].second |= 1u << kind;
        return;
    }
    m_subjects.emplace_back(subject, 1u << kind);
    if (m_subjectIndex) {
        m_subjectIndex->at.emplace(subject, m_subjects.size() - 1);
    } else if (m_subjects.size() > kSgObserverIndexFrom) {
        m_subjectIndex = new SubjectIndex();
        for (size_t i = 0; i < m_subjects.size(); ++i)
            m_subjectIndex->at.emplace(m_subjects[i].first, i);
    }
}

void SgObserver::stopObserving(SgObserver *subject, int kind)
{
    CALL_STACK_SCOPE("SgObserver::stopObserving");
    if (!subject || kind < 0 || kind >= kNumKinds)
        return;
    subject->removeFromList(kind, this);
    const size_t at = findSubject(subject);
    if (at != kSgObserverNone)
        dropSubjectKind(at, kind);
}

void SgObserver::removeFromList(int kind, SgObserver *observer)
{
    List *list = m_lists[kind];
    if (!list)
        return;
    list->remove(observer);
    if (list->wantsCompact()) {
        // A handler may unregister observers while this subject is notifying; moving entries then
        // would make the walk skip some.
        if (m_walkDepth > 0)
            m_needsCompact = true;
        else
            list->compact();
    }
}

void SgObserver::compactLists()
{
    m_needsCompact = false;
    // m_needsCompact is shared by the kinds, so every list with holes is compacted.
    for (List *list : m_lists) {
        if (list && list->holes > 0)
            list->compact();
    }
}

void SgObserver::notifyObservers(int kind, void *data)
{
    CALL_STACK_SCOPE("SgObserver::notifyObservers");
    if (kind < 0 || kind >= kNumKinds || !m_lists[kind])
        return;
    // The depth also counts nested notifications. A handler must not destroy this subject, because
    // the loop reads its lists again after each call.
    ++m_walkDepth;
    // By index: observers appended during the walk are reached by it.
    for (size_t i = 0; i < m_lists[kind]->order.size(); ++i) {
        SgObserver *o = m_lists[kind]->order[i];
        if (o)
            o->observedEvent(this, kind, data);
    }
    if (--m_walkDepth == 0 && m_needsCompact)
        compactLists();
}

void SgObserver::notifyChange(int kind, int value)
{
    CALL_STACK_SCOPE("SgObserver::notifyChange");
    if (kind < 0 || kind >= kNumKinds || !m_lists[kind])
        return;
    ++m_walkDepth;
    for (size_t i = 0; i < m_lists[kind]->order.size(); ++i) {
        SgObserver *o = m_lists[kind]->order[i];
        if (o)
            o->observedChanged(this, kind, value);
    }
    // Just the outermost walk compacts; an inner one would shift entries under the walk that
    // contains it.
    if (--m_walkDepth == 0 && m_needsCompact)
        compactLists();
}

int SgObserver::observerCount(int kind) const
{
    CALL_STACK_SCOPE("SgObserver::observerCount");
    if (kind < 0 || kind >= kNumKinds || !m_lists[kind])
        return 0;
    return int(m_lists[kind]->count());
}

std::vector<SgObserver *> SgObserver::observers() const
{
    CALL_STACK_SCOPE("SgObserver::observers");
    std::vector<SgObserver *> found;
    for (const List *list : m_lists) {
        if (!list)
            continue;
        // Lists each observer once, even when it is registered for several kinds, in the order
        // first met.
        for (SgObserver *o : list->order)
            if (o && std::find(found.begin(), found.end(), o) == found.end())
                found.push_back(o);
    }
    return found;
}

bool SgObserver::isObserving(const SgObserver *subject, int kind) const
{
    CALL_STACK_SCOPE("SgObserver::isObserving");
    if (kind < 0 || kind >= kNumKinds)
        return false;
    // Answers from this object's own subject set, without touching the subject; a null subject is
    // not found and gives false.
    const size_t at = findSubject(subject);
    return at != kSgObserverNone && (m_subjects[at].second & (1u << kind));
}
