/*
 * Runs the main window with the real word engine on top of a fake automation layer, and compares
 * the server calls that one check causes. The window asks about the lowered text first, asks again
 * with the typed capitals only if that was wrong, and then wants suggestions for the lowered text.
 * The test also checks the arguments of the calls and the rows shown.
 */
#include "engine/word/AutomationValue.h"
#include "engine/word/WordEngine.h"
#include "fakes/FakeAutomation.h"
#include "fakes/FakeAutomationQuestion.h"
#include "fakes/RecordingMessageBoxes.h"
#include "ui/clipboard/Clipboard.h"
#include "ui/ResultList.h"
#include "ui/Unit1.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using lexidot::word::AutomationValue;

// The check as it reaches the word processor's server: the window's capitals
// rule, seen in the server's calls through the real word engine.
class TestCheckWordOnWordEngine : public QObject
{
    Q_OBJECT

private slots:
    void capitalsRuleCallsTheServer_data();
    void capitalsRuleCallsTheServer();
};

namespace {

// Turns each value into "kind:value", the kind as its number, so that a failed comparison prints
// readable text.
QStringList describe(const std::vector<AutomationValue>& values)
{
    QStringList list;
    for (const auto& value : values)
        list << u"%1:%2"_s.arg(int(value.kind)).arg(value.value);
    return list;
}

// The spelling calls, as "CheckSpelling word" or "GetSpellingSuggestions word".
QStringList spellingCalls(const FakeAutomation& automation)
{
    // Other recorded calls are left out, so the expected lists need only the two kinds that depend
    // on the word.
    QStringList calls;
    for (const auto& call : automation.calls)
        if (call.what == "CheckSpelling" || call.what == "GetSpellingSuggestions")
            calls << QString::fromStdString(call.what) + u' ' + QString::fromStdU16String(call.word);
    return calls;
}

} // namespace

void TestCheckWordOnWordEngine::capitalsRuleCallsTheServer_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("rows");

    // "paris" is not in the server's list but "Paris" is, so the second question settles it and no
    // suggestions are fetched.
    QTest::newRow("correct only as typed")
        << u"Paris"_s << QStringList{u"CheckSpelling paris"_s, u"CheckSpelling Paris"_s} << QStringList{u"Correct!"_s};
    // The server is asked about the lowered text; its rows are shown with the typed capital.
    QTest::newRow("wrong both ways, suggestions for the lowered text")
        << u"Helo"_s << QStringList{u"CheckSpelling helo"_s, u"CheckSpelling Helo"_s, u"GetSpellingSuggestions helo"_s}
        << QStringList{u"Hello"_s, u"Help"_s};
    // "hello" is found at the first question, so the capitals are not asked about.
    QTest::newRow("lowered text correct, asked once")
        << u"HELLO"_s << QStringList{u"CheckSpelling hello"_s} << QStringList{u"Correct!"_s};
    // Lowering changes nothing here, so a second CheckSpelling would repeat the first and is left
    // out.
    QTest::newRow("lower-case text, asked once")
        << u"helo"_s << QStringList{u"CheckSpelling helo"_s, u"GetSpellingSuggestions helo"_s}
        << QStringList{u"hello"_s, u"help"_s};
}

void TestCheckWordOnWordEngine::capitalsRuleCallsTheServer()
{
    QFETCH(QString, input);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, rows);

    auto automation = std::make_shared<FakeAutomation>();
    // The match depends on case: "hello" is listed in lower case alone and "Paris" with its
    // capital alone, which is what tells the data rows apart.
    automation->correctWords = {u"hello", u"Paris"};
    automation->suggestionsByWord = {{u"helo", {u"hello", u"help"}}};
    auto question = std::make_shared<FakeAutomationQuestion>();
    RecordingMessageBoxes boxes;
    // The lambda copies the shared pointers, so the test can still read the calls and questions
    // that the engine leaves in them.
    TForm1 form([=] { return lexidot::word::connectWordEngine(automation, question); }, boxes,
                lexidot::Clipboard::forPlatform());
    form.show();
    auto* edit = form.findChild<QLineEdit*>(u"Edit1"_s);
    QVERIFY(QTest::qWaitFor([edit] { return edit->isEnabled(); }));
    // Drops what was recorded while connecting, so that the comparison starts with the check
    // itself.
    automation->calls.clear();
    edit->setText(input);

    QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(spellingCalls(*automation), calls);
    // Each CheckSpelling call, the second one too, passes exactly the one argument set.
    std::vector<AutomationValue> checkArguments{AutomationValue::omitted(), AutomationValue::boolean(false),
                                                AutomationValue::boolean(true)};
    // Gives omitted, false, true and then nine more omitted values, twelve in all; a call with
    // fewer or more arguments fails the comparison.
    checkArguments.resize(12, AutomationValue::omitted());
    for (const auto& call : automation->calls)
        if (call.what == "CheckSpelling")
            QCOMPARE(describe(call.arguments), describe(checkArguments));

    auto* list = form.findChild<lexidot::ResultList*>(u"ListBox1"_s);
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    QCOMPARE(shown, rows);
    // A check must go through without putting a question to the user.
    QCOMPARE(question->asked.size(), 0u);
}

QTEST_MAIN(TestCheckWordOnWordEngine)
#include "TestCheckWordOnWordEngine.moc"
