#pragma once

#include "engine/word/AutomationValue.h"

namespace lexidot::word {

class Automation;
class Question;

/// Reports failed automation calls and missing interfaces to the user and carries out the answer:
/// Yes ends the operation with an AutomationError, No goes on, Cancel breaks into an attached
/// debugger and then goes on. Use it through LEXIDOT_HRCHECK and LEXIDOT_CHECK_INTF, which add the
/// call's text and place.
class CallGuard
{
public:
    CallGuard(Automation& automation, Question& question);

    /// Whether @p status is a success. A failure is reported first; throws AutomationError on Yes.
    bool check(HResult status, const char* callText, const char* file, int line);

    /// Whether an interface is @p present. A missing one is reported first; throws AutomationError on Yes.
    bool checkPresent(bool present, const char* file, int line);

private:
    void breakOnCancel(bool cancelled);

    Automation& m_automation;
    Question& m_question;
};

} // namespace lexidot::word

/// Makes the automation call @p call and checks its status through @p guard; yields whether it succeeded.
#define LEXIDOT_HRCHECK(guard, call) (guard).check((call), #call, __FILE__, __LINE__)

/// Tests that the interface reference @p intf is held, through @p guard; yields whether it is.
#define LEXIDOT_CHECK_INTF(guard, intf) (guard).checkPresent(static_cast<bool>(intf), __FILE__, __LINE__)
