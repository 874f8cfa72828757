#ifndef SGOBSERVER_H
#define SGOBSERVER_H

#include "sgExport.h"

#include <cstddef>
#include <utility>
#include <vector>

// Event kinds of the toolkit's observer lists.
enum SgObserverEvent {
    EV_VISIBLE = 0,
    EV_LEVEL = 1,
    EV_LIMITS = 2,
    EV_SERIES_ADDED = 3,
    EV_SERIES_REMOVED = 4,
    EV_CHILD_ADDED = 5,
    EV_CHILD_REMOVED = 6,
    EV_ITEM_ADDED = 7,
    EV_ITEM_REMOVED = 8,
    EV_DATA = 9,
    EV_PROPERTY = 10,
    EV_AREA_ADDED = 11,
    EV_AREA_REMOVED = 12,
    EV_FONTS_CLEARED = 13,
    EV_RANGE_RESET = 14,
    EV_LOG_CHANGED = 15
};

// Root of the toolkit's change propagation: a subject keeps one observer list per event kind,
// an observer overrides the two callbacks. Registration is two-way, so that a destroyed
// observer leaves its subjects and a destroyed subject clears its observers' links: neither
// side is ever called or touched after the other is gone.
class SG_EXPORT SgObserver
{
public:
    static constexpr int kNumKinds = 16;

    SgObserver();
    virtual ~SgObserver();
    SgObserver(const SgObserver &) = delete;
    SgObserver &operator=(const SgObserver &) = delete;

    virtual void observedChanged(SgObserver *subject, int kind, int value);
    virtual void observedEvent(SgObserver *subject, int kind, void *data);
    // Called on each observer while a subject it observes is destroyed, so that it can forget
    // pointers it keeps to it. The subject is only an address by then: compare, never call.
    virtual void observedDestroyed(SgObserver *subject);

    // Called on the observer: registers (once) in the subject's list for that kind.
    void observe(SgObserver *subject, int kind);
    void stopObserving(SgObserver *subject, int kind);
    // Called on the subject.
    void notifyObservers(int kind, void *data);
    void notifyChange(int kind, int value);

    int observerCount(int kind) const;
    // Every object that observes this one, for any kind, once each.
    std::vector<SgObserver *> observers() const;
    bool isObserving(const SgObserver *subject, int kind) const;

private:
    struct List;
    void removeFromList(int kind, SgObserver *observer);
    void compactLists();

    // Null until the first registration for the kind: the observers in registration order
    // (the order of the notifications), with an index once the list is long, so that
    // registering, leaving and looking up take constant time whatever the number of observers.
    // A removed entry is nulled and the list compacted outside walks once holes make up half
    // of it.
    List *m_lists[kNumKinds];
    // The subjects this object observes, with the kinds as bits (in no order), and their
    // positions once there are many (owned; null until then). A plain pointer to a type of the
    // .cpp: a std::unique_ptr of the map here cost every file including the toolkit's headers
    // 50 ms of template instantiation.
    struct SubjectIndex;
    std::vector<std::pair<SgObserver *, unsigned>> m_subjects;
    SubjectIndex *m_subjectIndex = nullptr;
    size_t findSubject(const SgObserver *subject) const;
    void dropSubjectKind(size_t at, int kind);
    int m_walkDepth = 0;
    bool m_needsCompact = false;
};

#endif
