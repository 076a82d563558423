#pragma once

#include "host/HostExport.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace znt {

/// Base of the objects that are shared through CRefPtr. The count is not thread-safe.
class KRSHOST_EXPORT CRefCounted
{
public:
    CRefCounted() = default;
    CRefCounted(const CRefCounted &) {}
    CRefCounted &operator=(const CRefCounted &) { return *this; }
    virtual ~CRefCounted();

    void AddRef() const { ++m_refCount; }
    void Release() const;

private:
    mutable int m_refCount = 0;
};

/// A shared pointer whose count lives in the object, so that a borrowed pointer to an object made
/// by makeRef() can be turned into a share again.
template<typename T>
class CRefPtr
{
public:
    CRefPtr() = default;
    CRefPtr(std::nullptr_t) {}
    explicit CRefPtr(T *object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    CRefPtr(const CRefPtr &other) : CRefPtr(other.m_object) {}
    CRefPtr(CRefPtr &&other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template<typename U, typename = std::enable_if_t<std::is_convertible_v<U *, T *>>>
    CRefPtr(const CRefPtr<U> &other) : CRefPtr(other.get())
    {}
    ~CRefPtr()
    {
        if (m_object)
            m_object->Release();
    }

    CRefPtr &operator=(CRefPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    T &operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    friend bool operator==(const CRefPtr &a, const CRefPtr &b) { return a.m_object == b.m_object; }
    friend bool operator!=(const CRefPtr &a, const CRefPtr &b) { return a.m_object != b.m_object; }

private:
    T *m_object = nullptr;
};

template<typename T, typename... Args>
CRefPtr<T> makeRef(Args &&...args)
{
    return CRefPtr<T>(new T(std::forward<Args>(args)...));
}

/// A further share of the object if it is a T, else null.
template<typename T, typename U>
CRefPtr<T> refCast(const CRefPtr<U> &object)
{
    return CRefPtr<T>(dynamic_cast<T *>(object.get()));
}

} // namespace znt
