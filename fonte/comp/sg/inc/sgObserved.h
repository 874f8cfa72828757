#ifndef SGOBSERVED_H
#define SGOBSERVED_H

#include "sgExport.h"
#include "sgObserver.h"

#include <cstddef>

// The one way a toolkit object keeps a pointer to another that it does not own: the link
// observes the object (two-way, SgObserver) and reads as null from the moment the object is
// destroyed. The link leaves the object's lists when it is pointed elsewhere or its holder goes.
// It registers under EV_FONTS_CLEARED, which only the font cache sends: the object's frequent
// notifications never reach it.
class SG_EXPORT SgObservedLink : public SgObserver
{
public:
    SgObservedLink() = default;
    void reset(SgObserver *target);
    SgObserver *target() const { return m_target; }
    void observedDestroyed(SgObserver *subject) override;

private:
    SgObserver *m_target = nullptr;
};

template<class T> class SgObserved
{
public:
    SgObserved() = default;
    explicit SgObserved(T *object) { reset(object); }
    SgObserved(const SgObserved &) = delete;
    SgObserved &operator=(const SgObserved &) = delete;
    SgObserved &operator=(T *object)
    {
        reset(object);
        return *this;
    }
    // Needs no complete T (inline clears in headers that only declare it).
    SgObserved &operator=(std::nullptr_t)
    {
        m_object = nullptr;
        m_link.reset(nullptr);
        return *this;
    }

    void reset(T *object)
    {
        m_object = object;
        m_link.reset(object ? const_cast<SgObserver *>(static_cast<const SgObserver *>(object)) : nullptr);
    }
    T *get() const { return m_link.target() ? m_object : nullptr; }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }

private:
    T *m_object = nullptr;
    SgObservedLink m_link;
};

#endif
