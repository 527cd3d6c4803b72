// The notes beside the window on a fake source: what the note and the row's
// accessible description say for a correct word and a chosen suggestion,
// that the note follows the selection, stays out of the window and shows
// nothing without notes.
#include "Form1Harness.h"

#include "engine/notes/WordNotes.h"
#include "ui/NotePanel.h"
#include "ui/ResultList.h"
#include "ui/RowNotes.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Shared by a test and the FakeNotes it hands over, so the test can still change the data once the
// form owns the source. Keys must be in lower case, because look-ups lower the word first.
struct FakeData
{
    std::map<QString, lexidot::WordMeaning> meanings;
    std::map<QString, QStringList> sets;
    // While false, the sets are withheld but meanings are still given.
    bool ready = true;
};

// Answers from FakeData at the moment of each call and keeps no copy, so a change to the data
// shows in the next answer.
class FakeNotes : public lexidot::WordNotes
{
public:
    explicit FakeNotes(std::shared_ptr<FakeData> data) : m_data(std::move(data)) {}

    std::optional<lexidot::WordMeaning> meaning(const QString& word) const override
    {
        // A word typed as "Their" finds the entry "their"; an unknown word gives no meaning at all
        // rather than an empty one.
        const auto found = m_data->meanings.find(word.toLower());
        return found == m_data->meanings.end() ? std::nullopt : std::optional(found->second);
    }
    QStringList confusedWith(const QString& word) const override
    {
        const auto found = m_data->sets.find(word.toLower());
        return !m_data->ready || found == m_data->sets.end() ? QStringList() : found->second;
    }
    bool setsReady() const override { return m_data->ready; }

private:
    std::shared_ptr<FakeData> m_data;
};

// Builds new data on each call, so no test sees another's changes. The gaps are deliberate cases:
// "wether" has a set but no meaning, "weather" is named in a set but has no meaning, and "ten" and
// "cat" have neither.
std::shared_ptr<FakeData> sampleData()
{
    auto data = std::make_shared<FakeData>();
    data->meanings = {
        {u"their"_s, {u"pronoun"_s, u"belonging to them"_s}},
        {u"there"_s, {u"adverb"_s, u"in that place"_s}},
        {u"they're"_s, {u"contraction"_s, u"they are"_s}},
        {u"the"_s, {u"definite article"_s, u"a word placed before nouns"_s}},
        {u"tea"_s, {u"noun"_s, u"a beverage made by steeping leaves"_s}},
    };
    data->sets = {{u"their"_s, {u"there"_s, u"they're"_s}}, {u"wether"_s, {u"weather"_s}}};
    return data;
}

// The form must have a RowNotes among its children, even when it was given no notes, as the result
// is used without a check. The reference holds only while the harness lives.
const lexidot::NotePanel& panelOf(const Form1Harness& harness)
{
    return harness.form->findChild<lexidot::RowNotes*>()->panel();
}

// What a screen reader reads as the description of the list's row @p row.
QString rowDescription(const Form1Harness& harness, int row)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(harness.ListBox1());
    // Rows are matched by their accessible name, not by child index. The first match wins, so rows
    // of equal text could not be told apart.
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* child = list->child(i);
        if (child->text(QAccessible::Name) == harness.ListBox1()->item(row)->text())
            return child->text(QAccessible::Description);
    }
    // Differs from an empty description on purpose: a test expecting no description would
    // otherwise pass when the row is missing altogether.
    return u"<no accessible row>"_s;
}

// A hidden note and a visible empty one both give an empty string, so tests that care about the
// hiding itself ask isVisible().
QString shownNote(const Form1Harness& harness)
{
    const lexidot::NotePanel& panel = panelOf(harness);
    return panel.isVisible() ? panel.text() : QString();
}

} // namespace

class TestRowNotes : public QObject
{
    Q_OBJECT

private slots:
    void correctWord_data();
    void correctWord();
    void noteFollowsTheSelectedSuggestion();
    void noNotesShowNothing();
    void noteStaysBesideTheWindow();
    void setsMadeLaterReachTheShownNote();
    void noteGivesWayToTheProgramsOwnWindows();
};

void TestRowNotes::correctWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note");

    // The first line is the word's own kind and meaning. The second lists the confusable words,
    // parted by semicolons, each with its meaning after a dash.
    QTest::newRow("meaning and often confused")
        << u"Their"_s << u"pronoun: belonging to them\nalso: there \u2014 in that place; they're \u2014 they are"_s;
    QTest::newRow("meaning only") << u"tea"_s << u"noun: a beverage made by steeping leaves"_s;
    // "weather" has no meaning in the data, so it stands without a dash, and no line comes before
    // "also:".
    QTest::newRow("often confused, no meaning of its own") << u"wether"_s << u"also: weather"_s;
    QTest::newRow("nothing to tell") << u"cat"_s << QString();
}

void TestRowNotes::correctWord()
{
    QFETCH(QString, typed);
    QFETCH(QString, note);
    Form1Harness harness({u"their", u"tea", u"wether", u"cat"});
    harness.form->setWordNotes(std::make_unique<FakeNotes>(sampleData()));
    QVERIFY(harness.showAndConnect());
    harness.type(typed);
    harness.press(Qt::Key_Return);
    QCOMPARE(harness.rows(), QStringList{u"Correct!"_s});
    // The row reads "Correct!", so the note has to be looked up by the typed word and not by the
    // row's text.
    QCOMPARE(shownNote(harness), note);
    QCOMPARE(rowDescription(harness, 0), note);

    // Typing again takes the answer away, and its note with it.
    harness.type(u"ca"_s);
    QVERIFY(!panelOf(harness).isVisible());
}

void TestRowNotes::noteFollowsTheSelectedSuggestion()
{
    Form1Harness harness({}, {{u"teh", {u"the", u"tea", u"ten"}}});
    harness.form->setWordNotes(std::make_unique<FakeNotes>(sampleData()));
    QVERIFY(harness.showAndConnect());
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    QCOMPARE(harness.rows(), (QStringList{u"the"_s, u"tea"_s, u"ten"_s}));
    // No row is chosen yet: no note.
    QVERIFY(!panelOf(harness).isVisible());

    // The first Down selects row 0 instead of passing over it, so three presses go through the
    // three suggestions in order.
    harness.ListBox1()->setFocus();
    harness.press(Qt::Key_Down);
    QCOMPARE(harness.ListBox1()->selectedRow(), 0);
    QCOMPARE(shownNote(harness), u"definite article: a word placed before nouns"_s);
    QCOMPARE(rowDescription(harness, 0), u"definite article: a word placed before nouns"_s);

    harness.press(Qt::Key_Down);
    QCOMPARE(shownNote(harness), u"noun: a beverage made by steeping leaves"_s);
    QCOMPARE(rowDescription(harness, 1), u"noun: a beverage made by steeping leaves"_s);

    // A row with nothing to tell hides the note rather than show it empty.
    harness.press(Qt::Key_Down);
    QCOMPARE(harness.ListBox1()->selectedRow(), 2);
    QVERIFY(!panelOf(harness).isVisible());
    QCOMPARE(rowDescription(harness, 2), QString());

    // By the mouse as by the keys.
    const QRect first = harness.ListBox1()->visualItemRect(harness.ListBox1()->item(0));
    // Row 2 is selected with its note hidden, so the click has to change the selection and bring
    // the note back.
    QTest::mouseClick(harness.ListBox1()->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(shownNote(harness), u"definite article: a word placed before nouns"_s);
}

// Another dictionary language has no notes: nothing shows, nothing is described.
void TestRowNotes::noNotesShowNothing()
{
    Form1Harness harness({u"their"}, {{u"teh", {u"the"}}});
    // Null stands for a language without notes. Both kinds of answer are tried below, a correct
    // word and then a chosen suggestion.
    harness.form->setWordNotes(nullptr);
    QVERIFY(harness.showAndConnect());
    harness.type(u"their"_s);
    harness.press(Qt::Key_Return);
    QVERIFY(!panelOf(harness).isVisible());
    QCOMPARE(rowDescription(harness, 0), QString());
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    harness.ListBox1()->setFocus();
    harness.press(Qt::Key_Down);
    QVERIFY(!panelOf(harness).isVisible());
}

void TestRowNotes::noteStaysBesideTheWindow()
{
    Form1Harness harness({}, {{u"teh", {u"the", u"tea", u"ten", u"then", u"they", u"tech"}}});
    harness.form->setWordNotes(std::make_unique<FakeNotes>(sampleData()));
    QVERIFY(harness.showAndConnect());
    harness.type(u"teh"_s);
    harness.press(Qt::Key_Return);
    // Measured once the suggestions are listed but before one is chosen, so that the later
    // comparisons see only what showing the note changes.
    const QSize windowSize = harness.form->size();
    const QRect listHeight = harness.ListBox1()->geometry();
    harness.ListBox1()->setFocus();
    harness.press(Qt::Key_Down);
    const lexidot::NotePanel& panel = panelOf(harness);
    QVERIFY(panel.isVisible());
    QVERIFY2(!panel.frameGeometry().intersects(harness.form->frameGeometry()), "the note covers the window");
    QCOMPARE(harness.form->size(), windowSize);
    QCOMPARE(harness.ListBox1()->geometry(), listHeight);

    harness.form->move(harness.form->pos() + QPoint(-40, 30));
    // Window moves may arrive through events, so the checks are retried until the note has
    // followed and its top is level with the window's again.
    QTRY_VERIFY(!panel.frameGeometry().intersects(harness.form->frameGeometry()));
    QTRY_COMPARE(panel.frameGeometry().top(), harness.form->frameGeometry().top());

    harness.form->hide();
    // Checked at once, without waiting: hiding the form has to take the note down directly.
    QVERIFY(!panel.isVisible());
}

// The confusable sets are made on a thread from the start; a note shown
// before they are ready names the other words once they are.
void TestRowNotes::setsMadeLaterReachTheShownNote()
{
    const std::shared_ptr<FakeData> data = sampleData();
    // Set before the form gets the source, so the first note is made without sets and holds the
    // meaning alone.
    data->ready = false;
    Form1Harness harness({u"their"});
    harness.form->setWordNotes(std::make_unique<FakeNotes>(data));
    QVERIFY(harness.showAndConnect());
    harness.type(u"their"_s);
    harness.press(Qt::Key_Return);
    QCOMPARE(shownNote(harness), u"pronoun: belonging to them"_s);
    data->ready = true;
    // Nothing tells the form that the flag changed. The retry keeps events running until the form
    // has noticed by itself and filled in the shown note.
    QTRY_VERIFY(shownNote(harness).contains(u"also: there"_s));
    QVERIFY(rowDescription(harness, 0).contains(u"also: there"_s));
}

// About/Help stands above the main window; the note, on top with it, would cover About/Help.
void TestRowNotes::noteGivesWayToTheProgramsOwnWindows()
{
    Form1Harness harness({u"their"});
    harness.form->setWordNotes(std::make_unique<FakeNotes>(sampleData()));
    QVERIFY(harness.showAndConnect());
    harness.type(u"their"_s);
    harness.press(Qt::Key_Return);
    const QString note = shownNote(harness);
    QVERIFY(!note.isEmpty());

    // Declared after the harness so that it is destroyed first; the form, as its parent, would
    // otherwise delete an object on the stack.
    QDialog about(harness.form.get());
    about.show();
    about.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QTRY_VERIFY(!panelOf(harness).isVisible());

    about.close();
    harness.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(harness.form.get()));
    // The same text has to return without a new search or selection.
    QTRY_COMPARE(shownNote(harness), note);
}

QTEST_MAIN(TestRowNotes)
#include "TestRowNotes.moc"
