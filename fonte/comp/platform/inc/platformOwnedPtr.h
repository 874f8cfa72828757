#pragma once
// An owning pointer that behaves as std::unique_ptr<T> with its default deleter (move only, the
// object deleted when the pointer is reset, assigned or destroyed), for the members of headers that
// many files include. Clang instantiates std::unique_ptr's class with its std::tuple and their
// traits in about 8 ms for each pointee type a file meets: a header with five such members cost each
// file including it some 40 ms; this class costs a small fraction of that. It takes a
// std::unique_ptr (std::make_unique) by move.
#include <cstddef>
#include <memory>
#include <type_traits>

template <typename T>
class OwnedPtr
{
public:
    constexpr OwnedPtr() noexcept = default;
    constexpr OwnedPtr(std::nullptr_t) noexcept {}
    explicit OwnedPtr(T *p) noexcept : m_p(p) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible<U *, T *>::value>>
    OwnedPtr(std::unique_ptr<U> &&u) noexcept : m_p(u.release()) {}
    OwnedPtr(OwnedPtr &&other) noexcept : m_p(other.release()) {}
    OwnedPtr(const OwnedPtr &) = delete;
    OwnedPtr &operator=(const OwnedPtr &) = delete;
    ~OwnedPtr()
    {
        destroy(m_p);
        m_p = nullptr;
    }

    OwnedPtr &operator=(OwnedPtr &&other) noexcept
    {
        reset(other.release());
        return *this;
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible<U *, T *>::value>>
    OwnedPtr &operator=(std::unique_ptr<U> &&u) noexcept
    {
        reset(u.release());
        return *this;
    }
    OwnedPtr &operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }

    T *get() const noexcept { return m_p; }
    T &operator*() const { return *m_p; }
    T *operator->() const noexcept { return m_p; }
    explicit operator bool() const noexcept { return m_p != nullptr; }

    T *release() noexcept
    {
        T *p = m_p;
        m_p = nullptr;
        return p;
    }
    // As std::unique_ptr::reset: the new pointer is stored before the old object is deleted.
    void reset(T *p = nullptr) noexcept
    {
        T *old = m_p;
        m_p = p;
        destroy(old);
    }
    void swap(OwnedPtr &other) noexcept
    {
        T *p = m_p;
        m_p = other.m_p;
        other.m_p = p;
    }

    friend bool operator==(const OwnedPtr &a, std::nullptr_t) noexcept { return !a.m_p; }
    friend bool operator==(std::nullptr_t, const OwnedPtr &a) noexcept { return !a.m_p; }
    friend bool operator!=(const OwnedPtr &a, std::nullptr_t) noexcept { return a.m_p != nullptr; }
    friend bool operator!=(std::nullptr_t, const OwnedPtr &a) noexcept { return a.m_p != nullptr; }

private:
    static void destroy(T *p) noexcept
    {
        static_assert(sizeof(T) > 0, "OwnedPtr deletes only a complete type");
        delete p;
    }

    T *m_p = nullptr;
};
