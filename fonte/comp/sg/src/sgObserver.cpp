#include "sgObserver.h"

#include "callStack.h"

#include <algorithm>

SgObserver::SgObserver()
{
    for (auto &l : m_lists)
        l = nullptr;
}

SgObserver::~SgObserver()
{
    CALL_STACK_SCOPE("SgObserver::~SgObserver");
    // Leave every subject this object observes.
    const auto subjects = m_subjects;
    m_subjects.clear();
    for (const auto &link : subjects)
        if (link.first != this)
            link.first->removeFromList(link.second, this);
    // Clear the links that observers keep to this subject, then tell each observer once.
    std::vector<SgObserver *> told;
    for (int kind = 0; kind < kNumKinds; ++kind) {
        std::vector<SgObserver *> *list = m_lists[kind];
        if (!list)
            continue;
        for (SgObserver *o : *list) {
            if (!o || o == this)
                continue;
            auto &s = o->m_subjects;
            s.erase(std::remove(s.begin(), s.end(), std::make_pair(this, kind)), s.end());
            if (std::find(told.begin(), told.end(), o) == told.end())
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
    std::vector<SgObserver *> *&list = subject->m_lists[kind];
    if (!list)
        list = new std::vector<SgObserver *>();
    if (std::find(list->begin(), list->end(), this) != list->end())
        return;
    list->push_back(this);
    m_subjects.emplace_back(subject, kind);
}

void SgObserver::stopObserving(SgObserver *subject, int kind)
{
    CALL_STACK_SCOPE("SgObserver::stopObserving");
    if (!subject || kind < 0 || kind >= kNumKinds)
        return;
    subject->removeFromList(kind, this);
    m_subjects.erase(std::remove(m_subjects.begin(), m_subjects.end(), std::make_pair(subject, kind)),
                     m_subjects.end());
}

void SgObserver::removeFromList(int kind, SgObserver *observer)
{
    std::vector<SgObserver *> *list = m_lists[kind];
    if (!list)
        return;
    if (m_walkDepth > 0) {
        for (SgObserver *&o : *list)
            if (o == observer) {
                o = nullptr;
                m_needsCompact = true;
            }
        return;
    }
    list->erase(std::remove(list->begin(), list->end(), observer), list->end());
}

void SgObserver::compactLists()
{
    m_needsCompact = false;
    for (auto *list : m_lists)
        if (list)
            list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
}

void SgObserver::notifyObservers(int kind, void *data)
{
    CALL_STACK_SCOPE("SgObserver::notifyObservers");
    if (kind < 0 || kind >= kNumKinds || !m_lists[kind])
        return;
    ++m_walkDepth;
    // By index: observers appended during the walk are reached by it.
    for (size_t i = 0; i < m_lists[kind]->size(); ++i) {
        SgObserver *o = (*m_lists[kind])[i];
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
    for (size_t i = 0; i < m_lists[kind]->size(); ++i) {
        SgObserver *o = (*m_lists[kind])[i];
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
    return int(std::count_if(m_lists[kind]->begin(), m_lists[kind]->end(),
                             [](SgObserver *o) { return o != nullptr; }));
}

bool SgObserver::isObserving(const SgObserver *subject, int kind) const
{
    CALL_STACK_SCOPE("SgObserver::isObserving");
    return std::find(m_subjects.begin(), m_subjects.end(),
                     std::make_pair(const_cast<SgObserver *>(subject), kind))
        != m_subjects.end();
}
