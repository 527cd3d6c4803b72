/*
 * Turns a failed status or a missing interface into a question to the user, and the answer into
 * control flow. Both checks return true at once on success; otherwise they build a report, ask,
 * and either throw or return false. After No or Cancel the caller therefore carries on and has to
 * handle the false result.
 */
#include "engine/word/CallGuard.h"

#include "engine/word/Automation.h"
#include "engine/word/AutomationError.h"
#include "engine/word/FailureReport.h"
#include "engine/word/Question.h"

namespace lexidot::word {

CallGuard::CallGuard(Automation& automation, Question& question) : m_automation(automation), m_question(question) {}

bool CallGuard::check(HResult status, const char* callText, const char* file, int line)
{
    if (!failed(status))
        return true;
    // Kept without the button line, since the exception carries this text too.
    const std::string text = report::callFailure(callText, status, m_automation.systemMessage(status), file, line);
    const Answer answer = m_question.ask(report::kCallFailureCaption, report::withQuestion(text));
    if (answer == Answer::Yes)
        throw AutomationError(text, status, file);
    breakOnCancel(answer == Answer::Cancel);
    return false;
}

bool CallGuard::checkPresent(bool present, const char* file, int line)
{
    if (present)
        return true;
    const char* condition = report::kMissingInterfaceCondition;
    const Answer answer = m_question.ask(report::kMissingInterfaceCaption,
                                         report::withQuestion(report::missingInterface(condition, file, line)));
    // No call returned a status here, so the error carries the general failure code.
    if (answer == Answer::Yes)
        throw AutomationError(report::missingInterfaceError(condition, file, line), kFail, file);
    breakOnCancel(answer == Answer::Cancel);
    return false;
}

void CallGuard::breakOnCancel(bool cancelled)
{
    // Without a debugger a break would end the process, so Cancel then simply goes on.
    if (cancelled && m_automation.debuggerPresent())
        m_automation.breakIntoDebugger();
}

} // namespace lexidot::word
