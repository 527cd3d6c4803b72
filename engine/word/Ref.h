#pragma once

#include <utility>

namespace lexidot::word {

/// Holds one reference to an automation object and releases it exactly once:
/// when the holder is reset, reassigned or destroyed. Move-only.
template <class T>
class Ref
{
public:
    Ref() = default;
    explicit Ref(T* object) : m_object(object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    Ref& operator=(Ref&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_object, nullptr));
        return *this;
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() { reset(); }

    /// Releases the held reference, if any, and takes @p object instead.
    void reset(T* object = nullptr)
    {
        if (T* old = std::exchange(m_object, object))
            old->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

} // namespace lexidot::word
