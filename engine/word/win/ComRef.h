#pragma once

#include <windows.h>

#include <utility>

namespace lexidot::word::win {

/// Holds one COM interface pointer of the platform's own interfaces and releases it once.
template <class T>
class ComRef
{
public:
    ComRef() = default;
    ComRef(ComRef&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    ComRef& operator=(ComRef&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_pointer = std::exchange(other.m_pointer, nullptr);
        }
        return *this;
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() { reset(); }

    void reset()
    {
        if (T* old = std::exchange(m_pointer, nullptr))
            old->Release();
    }
    /// The address to receive a new pointer into; releases the held one first.
    T** put()
    {
        reset();
        return &m_pointer;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

private:
    T* m_pointer = nullptr;
};

} // namespace lexidot::word::win
