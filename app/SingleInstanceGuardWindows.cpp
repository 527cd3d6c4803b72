#include "app/SingleInstanceGuard.h"

#include <windows.h>

namespace lexidot {

SingleInstanceGuard::SingleInstanceGuard()
{
    // Creating the mutex and learning that it already existed is one call,
    // so two starts at the same instant cannot both run.
    m_mutex = ::CreateMutexA(nullptr, TRUE, name);
    if (!m_mutex)
        return;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(m_mutex);
        m_mutex = nullptr;
        m_state = State::HeldElsewhere;
        return;
    }
    m_state = State::Owned;
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_mutex) {
        ::ReleaseMutex(m_mutex);
        ::CloseHandle(m_mutex);
    }
}

} // namespace lexidot
