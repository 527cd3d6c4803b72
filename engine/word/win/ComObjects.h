#pragma once

#include "engine/word/Automation.h"
#include "engine/word/win/TypeLayout.h"

#include <memory>

// The server's objects behind the automation layer: each wraps one COM reference
// and calls through the function-table slots read from the type information.
namespace lexidot::word::win {

/// The created application object, held only until it is asked for its application interface.
class ComServerObject final : public AutomationObject
{
public:
    explicit ComServerObject(IUnknown* object) : m_object(object) {}
    void release() override;
    IUnknown* pointer() const { return m_object; }

private:
    IUnknown* m_object;
};

/// Wraps @p application, a reference to the application interface, whose layout is @p layout.
Application* wrapApplication(IUnknown* application, std::shared_ptr<const WordLayout> layout);

} // namespace lexidot::word::win
