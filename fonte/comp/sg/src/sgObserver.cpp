#include "sgObserver.h"

#include "callStack.h"

#include <unordered_set>
#include <vector>

struct SgObserver::List
{
    std::vector<SgObserver *> order;
    std::unordered_map<SgObserver *, size_t> index;
    size_t holes = 0;

    void remove(SgObserver *observer)
    {
        const auto it = index.find(observer);
        if (it == index.end())
            return;
        order[it->second] = nullptr;
        index.erase(it);
        ++holes;
    }
    bool wantsCompact() const { return holes > 16 && holes * 2 > order.size(); }
    void compact()
    {
        size_t to = 0;
        for (SgObserver *o : order) {
            if (!o)
                continue;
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
    // Leave every subject this object observes.
    const auto subjects = std::move(m_subjects);
    m_subjects.clear();
    for (const auto &link : subjects) {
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
    std::unordered_set<SgObserver *> seen;
    for (int kind = 0; kind < kNumKinds; ++kind) {
        List *list = m_lists[kind];
        if (!list)
            continue;
        for (SgObserver *o : list->order) {
            if (!o || o == this)
                continue;
            const auto it = o->m_subjects.find(this);
            if (it != o->m_subjects.end()) {
                it->second &= ~(1u << kind);
                if (it->second == 0)
                    o->m_subjects.erase(it);
            }
            if (seen.insert(o).second)
                told.push_back(o);
        }
        delete list;
        m_lists[kind] = nullptr;
    }
    for (SgObserver *o : told)
        o->observedDestroyed(this);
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
    if (!list->index.emplace(this, list->order.size()).second)
        return;
    list->order.push_back(this);
    m_subjects[subject] |= 1u << kind;
}

void SgObserver::stopObserving(SgObserver *subject, int kind)
{
    CALL_STACK_SCOPE("SgObserver::stopObserving");
    if (!subject || kind < 0 || kind >= kNumKinds)
        return;
    subject->removeFromList(kind, this);
    const auto it = m_subjects.find(subject);
    if (it != m_subjects.end()) {
        it->second &= ~(1u << kind);
        if (it->second == 0)
            m_subjects.erase(it);
    }
}

void SgObserver::removeFromList(int kind, SgObserver *observer)
{
    List *list = m_lists[kind];
    if (!list)
        return;
    list->remove(observer);
    if (list->wantsCompact()) {
        if (m_walkDepth > 0)
            m_needsCompact = true;
        else
            list->compact();
    }
}

void SgObserver::compactLists()
{
    m_needsCompact = false;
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
    if (--m_walkDepth == 0 && m_needsCompact)
        compactLists();
}

int SgObserver::observerCount(int kind) const
{
    CALL_STACK_SCOPE("SgObserver::observerCount");
    if (kind < 0 || kind >= kNumKinds || !m_lists[kind])
        return 0;
    return int(m_lists[kind]->index.size());
}

bool SgObserver::isObserving(const SgObserver *subject, int kind) const
{
    CALL_STACK_SCOPE("SgObserver::isObserving");
    if (kind < 0 || kind >= kNumKinds)
        return false;
    const auto it = m_subjects.find(const_cast<SgObserver *>(subject));
    return it != m_subjects.end() && (it->second & (1u << kind));
}
