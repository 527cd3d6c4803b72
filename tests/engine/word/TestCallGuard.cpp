/*
 * Checks how CallGuard turns a failed status or a missing interface into a question, and what each
 * answer leads to. Yes throws an AutomationError whose text is the report shown in the question;
 * No and Cancel make the check return false so that the caller goes on, and Cancel also breaks
 * into an attached debugger. The guard is given a fake automation layer, which supplies system
 * messages and counts the breaks, and a fake question, which returns scripted answers and keeps
 * what was asked.
 */
#include "engine/word/AutomationError.h"
#include "engine/word/CallGuard.h"
#include "fakes/FakeAutomation.h"
#include "fakes/FakeAutomationQuestion.h"

#include <QTest>

using lexidot::word::Answer;
using lexidot::word::AutomationError;
using lexidot::word::CallGuard;
using lexidot::word::HResult;

// Lets Answer be a column type for QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Answer)

namespace {

const QString kQuestionLine = "\nPress [Y]es to terminate, [N]o to continue and [C]ancel to Debug";
// The cast keeps the bit pattern; the value is negative as a signed number, which is what marks it
// as a failure.
constexpr HResult kAccessDenied = static_cast<HResult>(0x80070005);
constexpr HResult kServerError = static_cast<HResult>(0x800A1066); // a server's own code, unknown to the system

// The reports quote the checked expression as it is written in the source, so this name and its
// argument's name are part of the expected texts.
HResult statusFrom(HResult status)
{
    return status;
}

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

class TestCallGuard : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so break counts and questions start from
    // zero.
    void init()
    {
        m_automation = std::make_unique<FakeAutomation>();
        // Only this code gets a system message; kServerError has none and so takes the report's
        // other form.
        m_automation->systemMessages[kAccessDenied] = "Access is denied.\r\n";
        m_question = std::make_unique<FakeAutomationQuestion>();
    }

    void successAsksNothing_data()
    {
        QTest::addColumn<HResult>("status");
        // Success is any status that is not negative, so S_FALSE passes as well as S_OK.
        QTest::newRow("S_OK") << HResult(0);
        QTest::newRow("S_FALSE") << HResult(1);
    }
    void successAsksNothing()
    {
        QFETCH(HResult, status);
        CallGuard guard(*m_automation, *m_question);
        QVERIFY(LEXIDOT_HRCHECK(guard, statusFrom(status)));
        QVERIFY(guard.checkPresent(true, __FILE__, __LINE__));
        QCOMPARE(m_question->asked.size(), size_t(0));
    }

    void reportsFailedCall_data()
    {
        QTest::addColumn<HResult>("status");
        QTest::addColumn<QString>("reportStart");
        // The line break that ends the system message stays in the report, before the @.
        QTest::newRow("system message") << kAccessDenied << QString("'statusFrom(status)': Access is denied.\r\n @ ");
        QTest::newRow("no system message")
            << kServerError << QString("(statusFrom(status)) Error: 800A1066 (-2146824090) @ ");
    }
    void reportsFailedCall()
    {
        QFETCH(HResult, status);
        QFETCH(QString, reportStart);
        CallGuard guard(*m_automation, *m_question);
        m_question->answers = {Answer::Yes};
        // The report names the line of the check, which stands two lines below this one. A line
        // put in between breaks the comparison unless the 2 is changed with it.
        const QString report = reportStart + __FILE__ + "/" + QString::number(__LINE__ + 2);
        try {
            LEXIDOT_HRCHECK(guard, statusFrom(status));
            // Reached only if the guard did not throw.
            QFAIL("Yes must end the operation");
        } catch (const AutomationError& error) {
            QCOMPARE(q(error.what()), report);
            QCOMPARE(error.code(), status);
            QCOMPARE(q(error.source()), QString(__FILE__));
            QCOMPARE(q(error.helpFile()), QString());
            QCOMPARE(error.helpContext(), 0);
        }
        QCOMPARE(m_question->asked.size(), size_t(1));
        QCOMPARE(q(m_question->asked[0].caption), QString("HRCHECK: "));
        // The question shows the same report that the exception carries, with the line about the
        // three answers added.
        QCOMPARE(q(m_question->asked[0].text), report + kQuestionLine);
    }

    void reportsMissingInterface()
    {
        CallGuard guard(*m_automation, *m_question);
        m_question->answers = {Answer::Yes};
        // As above, the 2 is the distance from here to the checkPresent call.
        const QString place = QString(__FILE__) + "/" + QString::number(__LINE__ + 2);
        try {
            guard.checkPresent(false, __FILE__, __LINE__);
            QFAIL("Yes must end the operation");
        } catch (const AutomationError& error) {
            // The exception and the question word a missing interface differently: "intf != 0
            // failed - " here, "intf != 0 @ " in the question.
            QCOMPARE(q(error.what()), "intf != 0 failed - " + place);
            // There is no status from a call to pass on, so the error carries the general failure
            // code.
            QCOMPARE(error.code(), HResult(0x80004005));
            QCOMPARE(q(error.source()), QString(__FILE__));
            QCOMPARE(q(error.helpFile()), QString());
            QCOMPARE(error.helpContext(), 0);
        }
        QCOMPARE(m_question->asked.size(), size_t(1));
        QCOMPARE(q(m_question->asked[0].caption), QString("_ASSERTE: "));
        QCOMPARE(q(m_question->asked[0].text), "intf != 0 @ " + place + kQuestionLine);
    }

    void goesOnAfterNoOrCancel_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("debugger");
        QTest::addColumn<int>("breaks");
        QTest::newRow("No") << Answer::No << false << 0;
        QTest::newRow("No under a debugger") << Answer::No << true << 0;
        QTest::newRow("Cancel without a debugger") << Answer::Cancel << false << 0;
        QTest::newRow("Cancel under a debugger") << Answer::Cancel << true << 1;
    }
    void goesOnAfterNoOrCancel()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, debugger);
        QFETCH(int, breaks);
        m_automation->debuggerAttached = debugger;
        // One answer for each of the two checks below.
        m_question->answers = {answer, answer};
        CallGuard guard(*m_automation, *m_question);

        QVERIFY(!LEXIDOT_HRCHECK(guard, statusFrom(kServerError)));
        QCOMPARE(m_automation->debuggerBreaks, breaks);
        QVERIFY(!guard.checkPresent(false, __FILE__, __LINE__));
        // The counter adds up over both checks: under a debugger, Cancel gives 1 after the first
        // and 2 after the second, while the other rows stay at 0.
        QCOMPARE(m_automation->debuggerBreaks, 2 * breaks);
        QCOMPARE(m_question->asked.size(), size_t(2));
    }

private:
    // Each guard gets references to these two objects; as members they outlive the guard, which is
    // local to its test.
    std::unique_ptr<FakeAutomation> m_automation;
    std::unique_ptr<FakeAutomationQuestion> m_question;
};

QTEST_GUILESS_MAIN(TestCallGuard)
#include "TestCallGuard.moc"
