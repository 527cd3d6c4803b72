#pragma once

#include "engine/word/Automation.h"

namespace lexidot::word::win {

/// The automation layer over COM. Joins the calling thread to a single-threaded apartment for its
/// lifetime (a thread already in one, as under the Qt platform plugin, stays as it is).
class ComAutomation final : public Automation
{
public:
    ComAutomation();
    ~ComAutomation() override;
    ComAutomation(const ComAutomation&) = delete;
    ComAutomation& operator=(const ComAutomation&) = delete;

    HResult createApplicationObject(Ref<AutomationObject>& object) override;
    HResult queryApplication(AutomationObject& object, Ref<Application>& application) override;
    std::optional<std::string> systemMessage(HResult status) override;
    bool debuggerPresent() override;
    void breakIntoDebugger() override;

private:
    bool m_comInitialised;
};

} // namespace lexidot::word::win
