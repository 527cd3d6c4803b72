/*
 * Drives a whole window by its menus and keys and checks which speech items are enabled, what hint
 * explains a disabled one and which text reaches the speaker. SpeakingWindow gives the form a fake
 * speaker, and its ready() fetches the suggestions, so it has to succeed before a row can be
 * selected. What the form asks of the speaker is read back from a log shared with the fake.
 */
#include "fakes/FakeSpeaker.h"
#include "ui/Form1Harness.h"
#include "ui/ResultList.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

const QString noEngine = u"No Speech Engine Installed"_s;

// A window showing the suggestions for "teh", with a fake speaker.
struct SpeakingWindow : Form1Harness
{
    // An empty reason stands for working speech. The harness answers "teh" with two rows, so that
    // the second can be told from the first.
    explicit SpeakingWindow(const QString& unavailable = {}) : Form1Harness({}, {{u"teh", {u"the", u"tea"}}})
    {
        auto fake = std::make_unique<FakeSpeaker>(speech, unavailable);
        // Taken before the move below, which hands the speaker to the form. This pointer owns
        // nothing and is good only as long as the form keeps that speaker.
        speaker = fake.get();
        form->setSpeaker(std::move(fake));
    }

    // Returns false if the window does not connect or the rows are not the two expected ones.
    // Tests wrap it in QVERIFY, which cannot be used in here because it returns without a value.
    bool ready()
    {
        if (!showAndConnect())
            return false;
        type(u"teh"_s);
        press(Qt::Key_Return);
        return rows() == QStringList{u"the"_s, u"tea"_s};
    }

    // Selects the second row with the keyboard, which leaves the focus in the list.
    void selectSecondRow()
    {
        // Tab alone leaves no row selected, so the first Down goes to "the" and the second to
        // "tea".
        press(Qt::Key_Tab);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
    }

    // Shared because this member is destroyed before the base class with the form in it: the
    // speaker may still be there when this reference is gone.
    std::shared_ptr<FakeSpeechLog> speech = std::make_shared<FakeSpeechLog>();
    FakeSpeaker* speaker = nullptr;
};

// The hint the open menu shows over @p item.
QString hintOver(QMenu* menu, QAction* item)
{
    const QPoint at = menu->actionGeometry(item).center();
    // Sent directly, the event brings up the hint without the wait for a resting mouse. The menu
    // has to be open by then, or its items have no proper place to point at.
    QHelpEvent request(QEvent::ToolTip, at, menu->mapToGlobal(at));
    QApplication::sendEvent(menu, &request);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The names carry what the tests expect: those ending in 1 act on the input box, those in 2 on the
// list.
const char* const speechItems[] = {"SayIt1", "SpellItOut1", "SayIt2", "SpellItOut2"};

} // namespace

class TestSpeechItems : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row, failed ones too. Hints and popups belong to the whole application, and
    // one left open would be taken for the next row's.
    void cleanup()
    {
        QToolTip::hideText();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // About/Help stays the last item of the input box's menu.
    void itemsFollowTheMenusWords()
    {
        Form1Harness harness;
        const QList<QAction*> items1 = harness.menu("PopupMenu1")->actions();
        // All from the fourth item on is compared, so an item added after AboutHelp1 fails the
        // test as well.
        QCOMPARE(items1.mid(3),
                 (QList<QAction*>{harness.item("SayIt1"), harness.item("SpellItOut1"), harness.item("AboutHelp1")}));
        const QList<QAction*> items2 = harness.menu("PopupMenu2")->actions();
        QCOMPARE(items2, (QList<QAction*>{harness.item("Copy1"), harness.item("SayIt2"), harness.item("SpellItOut2")}));
        for (const char* name : speechItems) {
            QAction* item = harness.item(name);
            QCOMPARE(item->text(), QString::fromLatin1(name).startsWith("SayIt"_L1) ? u"Say It"_s : u"Spell It Out"_s);
            QCOMPARE(item->shortcut(), QString::fromLatin1(name).startsWith("SayIt"_L1)
                                           ? QKeySequence(Qt::CTRL | Qt::Key_S)
                                           : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        }
    }

    void enabledWithAWordAndSpeech_data()
    {
        QTest::addColumn<QString>("unavailable");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("selectRow");
        QTest::addColumn<bool>("inputItemsOn");
        QTest::addColumn<bool>("listItemsOn");
        QTest::newRow("a word, a row") << QString() << u"teh"_s << true << true << true;
        QTest::newRow("a word, no row") << QString() << u"teh"_s << false << true << false;
        QTest::newRow("empty box") << QString() << QString() << false << false << false;
        QTest::newRow("blanks only") << QString() << u"   "_s << false << false << false;
        // A word and a row are both there, so the missing engine is the one reason left for the
        // items to be off.
        QTest::newRow("no speech engine") << noEngine << u"teh"_s << true << false << false;
    }

    void enabledWithAWordAndSpeech()
    {
        QFETCH(QString, unavailable);
        QFETCH(QString, typed);
        QFETCH(bool, selectRow);
        QFETCH(bool, inputItemsOn);
        QFETCH(bool, listItemsOn);
        SpeakingWindow window(unavailable);
        QVERIFY(window.ready());
        if (selectRow)
            window.selectSecondRow();
        // ready() has already typed "teh", so rows with that text leave the box and the list as
        // they are.
        if (typed != window.Edit1()->text())
            window.Edit1()->setText(typed);

        for (const char* name : speechItems) {
            QCOMPARE(window.item(name)->isEnabled(), QByteArray(name).endsWith('1') ? inputItemsOn : listItemsOn);
            if (!unavailable.isEmpty())
                QCOMPARE(window.item(name)->toolTip(), unavailable);
        }
    }

    // Speech is looked for when a menu opens, never on the way to a check's answer.
    void aCheckLeavesSpeechAlone()
    {
        SpeakingWindow window;
        QVERIFY(window.ready());
        QCOMPARE(window.speech->probes, 0);
        QCOMPARE(window.speech->said, QStringList());
    }

    // Before a speaker is set, as in a build without speech.
    void disabledWithoutASpeaker()
    {
        // The plain harness is used because SpeakingWindow would set a speaker. The word typed
        // below rules out an empty box as the reason.
        Form1Harness harness;
        QVERIFY(harness.showAndConnect());
        harness.type(u"teh"_s);
        for (const char* name : speechItems) {
            QVERIFY(!harness.item(name)->isEnabled());
            QCOMPARE(harness.item(name)->toolTip(), u"Speech Not Built In"_s);
        }
    }

    // The menu shows why an item is greyed where the mouse rests on it, and
    // no hint over an item that works.
    void theOpenMenuShowsWhy_data()
    {
        QTest::addColumn<QString>("unavailable");
        QTest::newRow("speech") << QString();
        QTest::newRow("no speech engine") << noEngine;
    }

    void theOpenMenuShowsWhy()
    {
        QFETCH(QString, unavailable);
        SpeakingWindow window(unavailable);
        QVERIFY(window.ready());
        QMenu* menu = window.menu("PopupMenu1");
        // popup() returns at once, where exec() would block the test until the menu closes.
        menu->popup(window.form->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));

        QCOMPARE(hintOver(menu, window.item("SpellCheck1")), QString());
        // In the row with working speech the reason is empty, which hintOver also returns when no
        // hint is visible.
        QCOMPARE(hintOver(menu, window.item("SayIt1")), unavailable);
        // Opening the menu looks for speech once, and asking for hints does not look again.
        QCOMPARE(window.speech->probes, 1);
    }

    // An engine that fails while the program runs greys the items from then on.
    void aFailingEngineGreysTheItems()
    {
        SpeakingWindow window;
        QVERIFY(window.ready());
        window.selectSecondRow();
        // Makes sure the item was on, so that being off below is the failure's doing.
        QVERIFY(window.item("SayIt2")->isEnabled());

        window.speaker->fail(u"Speech Engine Not Working: Connection to speech-dispatcher failed"_s);

        for (const char* name : speechItems) {
            QVERIFY(!window.item(name)->isEnabled());
            QCOMPARE(window.item(name)->toolTip(),
                     u"Speech Engine Not Working: Connection to speech-dispatcher failed"_s);
        }
        // The list has the focus and "tea" is selected, so the key would have a word to say.
        window.press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window.speech->said, QStringList());
    }

    void eachItemSaysItsWord_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("said");
        QTest::newRow("Say It, input box") << u"SayIt1"_s << false << u"teh"_s;
        QTest::newRow("Spell It Out, input box") << u"SpellItOut1"_s << false << u"t, e, h"_s;
        QTest::newRow("Say It, list") << u"SayIt2"_s << false << u"tea"_s;
        QTest::newRow("Spell It Out, list") << u"SpellItOut2"_s << false << u"t, e, a"_s;
        QTest::newRow("Ctrl+S, input box") << u"SayIt1"_s << true << u"teh"_s;
        QTest::newRow("Ctrl+Shift+S, input box") << u"SpellItOut1"_s << true << u"t, e, h"_s;
        QTest::newRow("Ctrl+S, list") << u"SayIt2"_s << true << u"tea"_s;
        QTest::newRow("Ctrl+Shift+S, list") << u"SpellItOut2"_s << true << u"t, e, a"_s;
    }

    void eachItemSaysItsWord()
    {
        QFETCH(QString, item);
        QFETCH(bool, byKey);
        QFETCH(QString, said);
        SpeakingWindow window;
        QVERIFY(window.ready());
        // This also settles the focus, which matters for the keys: both widgets share Ctrl+S and
        // Ctrl+Shift+S, and the one with the focus decides whose word is said.
        if (item.endsWith(u'2'))
            window.selectSecondRow();
        else
            window.Edit1()->setText(u"  teh "_s); // the blanks are not said
        const QString typed = window.Edit1()->text();
        QAction* chosen = window.item(item.toLatin1().constData());

        if (byKey)
            window.press(Qt::Key_S, chosen->shortcut()[0].keyboardModifiers());
        else
            chosen->trigger();

        // Comparing the whole list also catches a word said twice.
        QCOMPARE(window.speech->said, QStringList{said});
        QCOMPARE(window.Edit1()->text(), typed); // the key typed nothing
    }

    // With nothing to say the keys are used up and nothing is said.
    void nothingIsSaidWithoutAWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("inList");
        QTest::newRow("empty box") << QString() << false;
        QTest::newRow("blanks only") << u"  "_s << false;
        QTest::newRow("no row selected") << u"teh"_s << true;
    }

    void nothingIsSaidWithoutAWord()
    {
        QFETCH(QString, typed);
        QFETCH(bool, inList);
        SpeakingWindow window;
        QVERIFY(window.ready());
        if (inList)
            window.press(Qt::Key_Tab);
        else
            window.Edit1()->setText(typed);

        window.press(Qt::Key_S, Qt::ControlModifier);
        window.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // Triggering covers the way past the keys; a disabled QAction ignores it.
        for (const char* name :
             inList ? QList<const char*>{"SayIt2", "SpellItOut2"} : QList<const char*>{"SayIt1", "SpellItOut1"})
            window.item(name)->trigger();

        QCOMPARE(window.speech->said, QStringList());
        QCOMPARE(window.Edit1()->text(), inList ? u"teh"_s : typed);
    }

    // The window's own keys keep doing what they did, and the speech keys are
    // none of those the input box and the list use for editing and moving.
    void theKeysClashWithNoneOfTheWindows()
    {
        SpeakingWindow window;
        QList<QKeySequence> taken = {QKeySequence(Qt::Key_Return),
                                     QKeySequence(Qt::Key_Enter),
                                     QKeySequence(Qt::CTRL | Qt::Key_V),
                                     QKeySequence(Qt::CTRL | Qt::Key_C),
                                     QKeySequence(Qt::SHIFT | Qt::Key_F10),
                                     QKeySequence(Qt::Key_Menu),
                                     QKeySequence(Qt::Key_Tab),
                                     QKeySequence(Qt::SHIFT | Qt::Key_Tab)};
        for (Qt::Key arrow : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
            taken.append(QKeySequence(arrow));
        // Walks the enum by number, starting after UnknownKey. The bindings depend on the
        // platform, so the test checks those of the one it runs on.
        for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key) {
            // Save and SaveAs are usually Ctrl+S and Ctrl+Shift+S, the very keys of the speech
            // items, and would make the test fail.
            if (key != QKeySequence::Save && key != QKeySequence::SaveAs) // nothing here saves
                taken.append(QKeySequence::keyBindings(QKeySequence::StandardKey(key)));
        }
        // Read from the items themselves, so a shortcut changed later is still compared.
        for (const char* name : {"Paste1", "SpellCheck1", "AboutHelp1", "Copy1"})
            taken.append(window.item(name)->shortcuts());

        for (const char* name : speechItems) {
            for (const QKeySequence& keys : window.item(name)->shortcuts())
                QVERIFY2(!taken.contains(keys), qPrintable(keys.toString()));
        }
    }
};

QTEST_MAIN(TestSpeechItems)
#include "TestSpeechItems.moc"
