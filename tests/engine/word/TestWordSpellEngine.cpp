/*
 * Drives the engine from connectWordEngine against a recording fake of the automation layer, and
 * checks what it calls, with which values, and how it ends when a call goes wrong. A Rig holds the
 * fake and the scripted question; a test sets a failure if it needs one, makes its calls and
 * compares the log and the captions. Connection failures are set before the connect. Destroying
 * the engine makes the release calls, so releases are checked after the engine is gone.
 */
#include "engine/word/AutomationError.h"
#include "engine/word/WordEngine.h"
#include "fakes/FakeAutomation.h"
#include "fakes/FakeAutomationQuestion.h"
#include "support/Utf16Lists.h"

#include <QStringList>
#include <QTest>

using lexidot::CheckAbandoned;
using lexidot::EngineConnectError;
using lexidot::SpellEngine;
using lexidot::word::Answer;
using lexidot::word::AutomationError;
using lexidot::word::AutomationValue;
using lexidot::word::HResult;
using Step = FakeAutomation::Step;

namespace {

// How a check with a failing call ends.
enum class Outcome { Suggestions, Abandoned, Error };

} // namespace

// These let the three enumerations be column types. They have to stand outside any namespace,
// which is why the unnamed one closes above and opens again below.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Outcome)

namespace {

constexpr HResult kAccessDenied = static_cast<HResult>(0x80070005);
constexpr HResult kNoInterface = static_cast<HResult>(0x80004002);
constexpr HResult kServerError = static_cast<HResult>(0x800A1066);
constexpr HResult kNoObject = 0; // the call succeeds but hands out no object

// The values as they must reach the server: type tag and payload.
const AutomationValue kOmitted{AutomationValue::Kind(10), static_cast<std::int32_t>(0x80020004)};
// A true value in Automation has all bits set, so the payload is -1; a payload of 1 would fail the
// comparison.
const AutomationValue kTrue{AutomationValue::Kind(11), -1};
const AutomationValue kFalse{AutomationValue::Kind(11), 0};
// An integer zero, distinct from kFalse by its tag alone.
const AutomationValue kZero{AutomationValue::Kind(3), 0};

// The complete log of a connect that succeeds. The object first created is released as soon as the
// application interface has been obtained from it, and the Documents collection once the document
// has been added, so only the application and the document stay held.
const QStringList kConnectCalls{
    "create Application object", "query _Application", "release server object", "put WindowState 2",
    "put Visible false",         "get Documents",      "Documents.Add",         "release Documents"};
// The document goes before Quit, and the application last because Quit is called through it.
const QStringList kReleaseCalls{"release Document", "Quit", "release Application"};

// The captions tell the two checks apart: this one is for a call that returned an error, the next
// for a call that handed out no object.
const QString kHrCheck = "HRCHECK: ";
const QString kAssert = "_ASSERTE: ";

QStringList toList(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const auto& text : texts)
        list << QString::fromStdString(text);
    return list;
}

QStringList toList(const std::vector<std::u16string>& texts)
{
    return toStringList(texts);
}

// Turns each value into "kind:payload", so that a failed comparison prints something readable. An
// omitted value becomes "10:-2147352572" and a true one "11:-1".
QStringList describe(const std::vector<AutomationValue>& values)
{
    QStringList list;
    for (const auto& value : values)
        list << QString("%1:%2").arg(int(value.kind)).arg(value.value);
    return list;
}

// The engine's automation layer and question, kept by the test so that they can be inspected
// after the engine is gone.
struct Rig
{
    // The engine gets shared pointers, and the copies here keep both objects alive after it is
    // destroyed, when the release calls are read.
    std::shared_ptr<FakeAutomation> automation = std::make_shared<FakeAutomation>();
    std::shared_ptr<FakeAutomationQuestion> question = std::make_shared<FakeAutomationQuestion>();

    Rig()
    {
        // Any word not named here is a misspelling, and any word without an entry below has an
        // empty suggestion list.
        automation->correctWords = {u"hello"};
        automation->suggestionsByWord = {{u"helo", {u"hello", u"help", u"halo"}}};
        automation->systemMessages[kAccessDenied] = "Access is denied.\r\n";
    }
    std::unique_ptr<SpellEngine> connect() { return lexidot::word::connectWordEngine(automation, question); }
    // Makes one step go wrong in either of two ways: with an error status, or with success but no
    // object. The index picks one suggestion by its number from 1, and 0 means every one. It has
    // no effect with kNoObject.
    void breakAt(Step step, HResult status, int index = 0)
    {
        // kNoObject equals the success status 0, so it cannot be passed on as a failure and takes
        // its own route.
        if (status == kNoObject)
            automation->handOutNothing(step);
        else
            automation->fail(step, status, index);
    }
    QStringList calls() const { return toList(automation->callNames()); }
    QStringList captions() const { return toList(question->captions()); }
};

// Every object released exactly once and none used after its release.
#define VERIFY_RELEASES(rig)                                                                                           \
    do {                                                                                                               \
        QCOMPARE(toList((rig).automation->releaseFaults()), QStringList());                                            \
        QCOMPARE(toList((rig).automation->misuses), QStringList());                                                    \
    } while (false)

} // namespace

class TestWordSpellEngine : public QObject
{
    Q_OBJECT

private slots:
    void connectsAndReleasesInOrder()
    {
        Rig rig;
        auto engine = rig.connect();
        QCOMPARE(rig.calls(), kConnectCalls);
        // The engine hands over two values at this level, while the test of the COM layer sees
        // four reach the server.
        QCOMPARE(describe(rig.automation->findCall("Documents.Add")->arguments), describe({kOmitted, kOmitted}));

        engine.reset();
        // The log is not cleared between the two comparisons, so the second is the first with the
        // release calls added.
        QCOMPARE(rig.calls(), kConnectCalls + kReleaseCalls);
        QCOMPARE(describe(rig.automation->findCall("Quit")->arguments), describe({kOmitted, kOmitted, kOmitted}));
        // The server object, the application, the Documents collection and the document.
        QCOMPARE(rig.automation->objectCount(), 4);
        QCOMPARE(rig.captions(), QStringList());
        VERIFY_RELEASES(rig);
    }

    void passesExactArguments_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QStringList>("suggestions");
        QTest::newRow("correct word") << "hello" << true << QStringList();
        QTest::newRow("misspelling with suggestions") << "helo" << false << QStringList{"hello", "help", "halo"};
        QTest::newRow("misspelling without suggestions") << "qzxv" << false << QStringList();
        // The accents and the trailing space have to reach the server as they are; an engine that
        // trimmed or converted the word would fail here.
        QTest::newRow("text passed unchanged") << QString::fromUtf8("été passé ") << false << QStringList();
    }
    void passesExactArguments()
    {
        QFETCH(QString, word);
        QFETCH(bool, correct);
        QFETCH(QStringList, suggestions);
        Rig rig;
        auto engine = rig.connect();
        const std::u16string text = word.toStdU16String();

        QCOMPARE(engine->isCorrect(text), correct);
        const auto* check = rig.automation->findCall("CheckSpelling");
        // findCall gives a pointer, and this check comes before it is read, so a call that was
        // never made fails the test instead of crashing it.
        QVERIFY(check);
        QCOMPARE(QString::fromStdU16String(check->word), word);
        // Twelve values: the second is false, the third true, and the other ten are omitted.
        QCOMPARE(describe(check->arguments), describe({kOmitted, kFalse, kTrue, kOmitted, kOmitted, kOmitted, kOmitted,
                                                       kOmitted, kOmitted, kOmitted, kOmitted, kOmitted}));
        // Suggestions are asked for after a misspelling, so a correct word has nothing further to
        // compare.
        if (correct)
            return;

        QCOMPARE(toList(engine->suggestions(text)), suggestions);
        const auto* suggest = rig.automation->findCall("GetSpellingSuggestions");
        QVERIFY(suggest);
        QCOMPARE(QString::fromStdU16String(suggest->word), word);
        // Thirteen values. The false is again second, but the third is now omitted and an integer
        // zero stands fourth.
        QCOMPARE(describe(suggest->arguments),
                 describe({kOmitted, kFalse, kOmitted, kZero, kOmitted, kOmitted, kOmitted, kOmitted, kOmitted,
                           kOmitted, kOmitted, kOmitted, kOmitted}));
        // The application and the document are held as long as the engine lives, so checking
        // releases sooner would report them.
        engine.reset();
        VERIFY_RELEASES(rig);
    }

    void readsEachSuggestionThenReleasesIt()
    {
        Rig rig;
        auto engine = rig.connect();
        // Drops the connect calls, so that the list below holds the suggestion calls alone.
        rig.automation->calls.clear();
        QCOMPARE(toList(engine->suggestions(u"helo")), (QStringList{"hello", "help", "halo"}));
        // Each entry is released before the next is fetched, so at most one suggestion is held at
        // a time, and the list outlives them all.
        QCOMPARE(rig.calls(),
                 (QStringList{"GetSpellingSuggestions", "Count", "Item 1", "Name 1", "release SpellingSuggestion 1",
                              "Item 2", "Name 2", "release SpellingSuggestion 2", "Item 3", "Name 3",
                              "release SpellingSuggestion 3", "release SpellingSuggestions"}));
    }

    void ignoresRefusedWindowStateVisibilityAndQuit()
    {
        Rig rig;
        // A refusal at these three steps is passed over without a question, because the engine can
        // check words all the same.
        rig.automation->fail(Step::WindowState, kServerError);
        rig.automation->fail(Step::Visible, kServerError);
        rig.automation->fail(Step::Quit, kServerError);
        auto engine = rig.connect();
        QVERIFY(engine->isCorrect(u"hello"));
        engine.reset();
        QCOMPARE(rig.captions(), QStringList());
        // A refused step does not cut the sequence short: the log matches that of an undisturbed
        // session.
        QCOMPARE(rig.calls(), kConnectCalls + QStringList{"CheckSpelling"} + kReleaseCalls);
        VERIFY_RELEASES(rig);
    }

    void failedCreationEndsConnectWithoutQuestion_data()
    {
        QTest::addColumn<HResult>("status");
        QTest::newRow("class not registered") << HResult(0x80040154);
        // A success that brings no object has to end like an error; otherwise the next call would
        // go through an empty reference.
        QTest::newRow("success without an object") << kNoObject;
    }
    void failedCreationEndsConnectWithoutQuestion()
    {
        QFETCH(HResult, status);
        Rig rig;
        rig.breakAt(Step::Create, status);
        // Creation is the one connect step whose failure raises no question: it goes straight to
        // the connect error.
        QVERIFY_THROWS_EXCEPTION(EngineConnectError, rig.connect());
        // Nothing was obtained, so there is nothing to release or to quit.
        QCOMPARE(rig.calls(), QStringList{"create Application object"});
        QCOMPARE(rig.captions(), QStringList());
    }

    // A failed connect answered Yes shows the report and then the connect failure; one gone on with ends
    // as failed too unless only the scratch document is missing. Whatever was obtained is released, and a
    // started server is asked to quit.
    void connectFailure_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<HResult>("status");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("connects");
        QTest::addColumn<QStringList>("calls");

        // The server object is released even when the query on it fails. Quit is missing because
        // it is called through the application interface that was never obtained.
        const QStringList query{"create Application object", "query _Application", "release server object"};
        const QStringList shown = query + QStringList{"put WindowState 2", "put Visible false", "get Documents"};
        // No document is released in any row, since each of them fails at or before the point
        // where one would be obtained.
        const QStringList quit{"Quit", "release Application"};
        // No debugger is attached in these tests, so Cancel has to end exactly as No does.
        for (Answer answer : {Answer::No, Answer::Cancel}) {
            const char* name = answer == Answer::No ? "No" : "Cancel";
            // Two captions, because going on after the failed call leads to the check for a
            // present interface, which fails as well. That second failure ends the connect.
            QTest::addRow("_Application %s", name)
                << Step::QueryApplication << kNoInterface << answer << QStringList{kHrCheck, kAssert} << false << query;
            QTest::addRow("Documents %s", name) << Step::Documents << kAccessDenied << answer
                                                << QStringList{kHrCheck, kAssert} << false << shown + quit;
            // A missing document gets no presence check, so there is one caption and the connect
            // succeeds.
            QTest::addRow("Add %s", name) << Step::Add << kServerError << answer << QStringList{kHrCheck} << true
                                          << shown + QStringList{"Documents.Add", "release Documents"} + quit;
        }
        // Yes throws at the first question, so the second caption of the No rows does not appear.
        QTest::newRow("_Application Yes")
            << Step::QueryApplication << kNoInterface << Answer::Yes << QStringList{kHrCheck} << false << query;
        QTest::newRow("Documents Yes") << Step::Documents << kAccessDenied << Answer::Yes << QStringList{kHrCheck}
                                       << false << shown + quit;
        QTest::newRow("Add Yes") << Step::Add << kServerError << Answer::Yes << QStringList{kHrCheck} << false
                                 << shown + QStringList{"Documents.Add", "release Documents"} + quit;
        // The call itself succeeded, so the presence check is the first to complain.
        QTest::newRow("no _Application, Yes")
            << Step::QueryApplication << kNoObject << Answer::Yes << QStringList{kAssert} << false << query;
        QTest::newRow("no Documents, Yes")
            << Step::Documents << kNoObject << Answer::Yes << QStringList{kAssert} << false << shown + quit;
        // The one row without a question: adding a document that does not appear counts as no
        // failure, and the scripted Yes goes unused.
        QTest::newRow("no document, Yes") << Step::Add << kNoObject << Answer::Yes << QStringList() << true
                                          << shown + QStringList{"Documents.Add", "release Documents"} + quit;
    }
    void connectFailure()
    {
        QFETCH(Step, step);
        QFETCH(HResult, status);
        QFETCH(Answer, answer);
        QFETCH(QStringList, captions);
        QFETCH(bool, connects);
        QFETCH(QStringList, calls);
        Rig rig;
        rig.breakAt(step, status);
        rig.question->answers = {answer};

        try {
            // The engine lives only inside this block. In the rows that connect it is destroyed
            // before the log is compared, which is why their expected calls end with Quit and the
            // release of the application too.
            auto engine = rig.connect();
            QVERIFY2(connects, "the connect must fail");
        } catch (const EngineConnectError& error) {
            // Catching the error in a row that should connect is a failure as well, so the flag is
            // tested on both paths.
            QVERIFY2(!connects, "the connect must succeed");
            QCOMPARE(QString::fromStdString(error.caption()), QString("Word Server Error"));
            QCOMPARE(QString::fromStdString(error.what()), QString("Cannot locate MS Word"));
        }
        // Compared on both paths, since a connect that succeeds may have asked a question on the
        // way.
        QCOMPARE(rig.captions(), captions);
        QCOMPARE(rig.calls(), calls);
        QCOMPARE(rig.automation->debuggerBreaks, 0);
        VERIFY_RELEASES(rig);
    }

    // "hello" is correct, so only the failure can make it not correct.
    void failedCheckCountsAsNotCorrect_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("answerWritten");
        QTest::newRow("answer left, No") << Answer::No << false;
        // The server may fill in the answer and still return an error. Here it writes one for a
        // correct word, and the engine has to ignore it and return false.
        QTest::newRow("answer written before failing, No") << Answer::No << true;
        QTest::newRow("answer written before failing, Cancel") << Answer::Cancel << true;
    }
    void failedCheckCountsAsNotCorrect()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, answerWritten);
        Rig rig;
        // Can be set before the connect, which does not check any word.
        rig.automation->fail(Step::CheckSpelling, kServerError);
        rig.automation->answerWrittenOnFailure = answerWritten;
        rig.question->answers = {answer};
        auto engine = rig.connect();
        QVERIFY(!engine->isCorrect(u"hello"));
        QCOMPARE(rig.captions(), QStringList{kHrCheck});
    }

    // One check of the misspelt "helo" as the window runs it, with one call going wrong. Going on past a
    // failure either still gives suggestions (the ones the server did deliver) or abandons the check, so that
    // the window never shows an answer the server did not give; Yes ends it with the automation error.
    void checkFailure_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<HResult>("status");
        QTest::addColumn<int>("index");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("callText");
        QTest::addColumn<QStringList>("suggestions");

        // The suggestions that the Rig's fake gives for "helo", in order.
        const QStringList all{"hello", "help", "halo"};
        // What is left when the second entry, "help", cannot be read.
        const QStringList two{"hello", "halo"};
        const QStringList hr{kHrCheck};
        const QStringList hrAssert{kHrCheck, kAssert};
        for (Answer answer : {Answer::No, Answer::Cancel}) {
            const char* name = answer == Answer::No ? "No" : "Cancel";
            // A failed check counts as not correct, so the run goes on to the suggestions, which
            // are not disturbed.
            QTest::addRow("CheckSpelling %s", name) << Step::CheckSpelling << kAccessDenied << 0 << answer << hr
                                                    << Outcome::Suggestions << QString() << all;
            // The failed call leaves no list, so the presence check asks a second time, and
            // without a list the check is abandoned.
            QTest::addRow("GetSpellingSuggestions %s", name)
                << Step::GetSpellingSuggestions << kAccessDenied << 0 << answer << hrAssert << Outcome::Abandoned
                << QString() << QStringList();
            // The list is there but its length is unknown. Taking that for zero would show an
            // empty answer the server never gave.
            QTest::addRow("Count %s", name)
                << Step::Count << kServerError << 0 << answer << hr << Outcome::Abandoned << QString() << QStringList();
            // The failed call and then the missing entry each ask once; the entry is passed over
            // and the other two are kept.
            QTest::addRow("Item %s", name)
                << Step::Item << kAccessDenied << 2 << answer << hrAssert << Outcome::Suggestions << QString() << two;
            // Here the entry exists and only its text is missing, so there is no second question.
            // The entry still has to be released.
            QTest::addRow("Name %s", name)
                << Step::Name << kServerError << 2 << answer << hr << Outcome::Suggestions << QString() << two;
        }
        // Index 0 fails all three entries, with two questions each, so six captions. When not one
        // entry could be read the check is abandoned, unlike a list that is truly empty: "qzxv" in
        // passesExactArguments gives an empty result and no exception.
        QTest::newRow("every Item, No") << Step::Item << kAccessDenied << 0 << Answer::No
                                        << hrAssert + hrAssert + hrAssert << Outcome::Abandoned << QString()
                                        << QStringList();
        // Three entries with one question each, since every entry was handed out.
        QTest::newRow("every Name, No") << Step::Name << kServerError << 0 << Answer::No << hr + hr + hr
                                        << Outcome::Abandoned << QString() << QStringList();
        // In the Yes rows callText is a part of the failed call as the report quotes it, which
        // shows that the error comes from that step and not from a later one.
        QTest::newRow("CheckSpelling Yes") << Step::CheckSpelling << kAccessDenied << 0 << Answer::Yes << hr
                                           << Outcome::Error << "checkSpelling(" << QStringList();
        QTest::newRow("GetSpellingSuggestions Yes")
            << Step::GetSpellingSuggestions << kAccessDenied << 0 << Answer::Yes << hr << Outcome::Error
            << "getSpellingSuggestions(" << QStringList();
        QTest::newRow("Count Yes") << Step::Count << kServerError << 0 << Answer::Yes << hr << Outcome::Error
                                   << "count(" << QStringList();
        QTest::newRow("Item Yes") << Step::Item << kAccessDenied << 2 << Answer::Yes << hr << Outcome::Error << "item("
                                  << QStringList();
        QTest::newRow("Name Yes") << Step::Name << kServerError << 2 << Answer::Yes << hr << Outcome::Error << "name("
                                  << QStringList();
        QTest::newRow("no list, No") << Step::GetSpellingSuggestions << kNoObject << 0 << Answer::No
                                     << QStringList{kAssert} << Outcome::Abandoned << QString() << QStringList();
        // With no failed call to quote, the message is that of the presence check.
        QTest::newRow("no list, Yes") << Step::GetSpellingSuggestions << kNoObject << 0 << Answer::Yes
                                      << QStringList{kAssert} << Outcome::Error << "intf != 0 failed - "
                                      << QStringList();
        // Each of the three entries is missing without an error, so each asks once, and with none
        // left the check is abandoned.
        QTest::newRow("no entry, No") << Step::Item << kNoObject << 0 << Answer::No
                                      << QStringList{kAssert, kAssert, kAssert} << Outcome::Abandoned << QString()
                                      << QStringList();
    }
    void checkFailure()
    {
        QFETCH(Step, step);
        QFETCH(HResult, status);
        QFETCH(int, index);
        QFETCH(Answer, answer);
        QFETCH(QStringList, captions);
        QFETCH(Outcome, outcome);
        QFETCH(QString, callText);
        QFETCH(QStringList, suggestions);
        Rig rig;
        auto engine = rig.connect();
        // Set after the connect, so that the connection is complete and the failure falls in the
        // check alone.
        rig.breakAt(step, status, index);
        rig.question->answers = {answer};

        // Stays as it is when neither call throws; the handlers below change it.
        Outcome ended = Outcome::Suggestions;
        try {
            // False in each row that gets this far: "helo" is misspelt, and a failed check counts
            // as not correct.
            const bool correct = engine->isCorrect(u"helo");
            QVERIFY(!correct);
            QCOMPARE(toList(engine->suggestions(u"helo")), suggestions);
        } catch (const CheckAbandoned&) {
            ended = Outcome::Abandoned;
        } catch (const AutomationError& error) {
            ended = Outcome::Error;
            const QString message = QString::fromStdString(error.what());
            // Only the Yes rows reach this handler when all is well, and each of them gives a text
            // to look for.
            QVERIFY2(message.contains(callText), qPrintable(message));
            // A missing object has no error status of its own, as its call returned 0, so the
            // error carries the general failure code instead.
            QCOMPARE(error.code(), status == kNoObject ? HResult(0x80004005) : status);
            QVERIFY(QString::fromStdString(error.source()).endsWith("WordSpellEngine.cpp"));
        }
        // Compared after the handlers, so that an unexpected way of ending is reported as a wrong
        // outcome.
        QCOMPARE(ended, outcome);
        QCOMPARE(rig.captions(), captions);
        // Cancel without a debugger must not break, in the check as in the connect.
        QCOMPARE(rig.automation->debuggerBreaks, 0);
        engine.reset();
        // The calls before the release differ from row to row, so only the last one is compared;
        // the macro below covers the objects obtained on the way, such as entries whose name
        // failed.
        QVERIFY(rig.calls().endsWith(kReleaseCalls.back()));
        VERIFY_RELEASES(rig);
    }
};

QTEST_GUILESS_MAIN(TestWordSpellEngine)
#include "TestWordSpellEngine.moc"
