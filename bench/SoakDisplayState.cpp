/*
 * Works out which display state the main window is in from a snapshot of its controls.
 * WindowControls::of takes the snapshot, displayState tries the states in a fixed order and
 * returns the first that fits, and describe writes the same snapshot out for a report. The later
 * tests rely on what the earlier ones have ruled out, so their order matters.
 */
#include "SoakDisplayState.h"

#include "ui/ClipboardText.h"
#include "ui/ResultList.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace lexidot::soak {

namespace {

const QString ReadyPrompt = QStringLiteral("Type/Paste word then hit Enter");
const QString CopiedStatus = QStringLiteral("This Word Now In Clipboard");
const QString ConnectingStatus = QStringLiteral("Please Wait...");
const QString ClosingStatus = QStringLiteral("Lexidot is closing down...");

// The cut comes before the escaping, so no entity is split and the number counts the original
// characters: a text of 45 gives its first 40 and "...(45)". Quotes inside become entities, which
// keeps the outer pair unambiguous.
QString shortened(const QString& text)
{
    constexpr qsizetype shown = 40;
    QString cut = text.size() > shown ? text.left(shown) + QStringLiteral("...(%1)").arg(text.size()) : text;
    return u'"' + cut.toHtmlEscaped() + u'"';
}

bool notConnected(const WindowControls& c)
{
    return !c.inputEnabled && !c.listVisible && !c.spellCheckEnabled && !c.copyEnabled;
}

// A check leaves one message row alone, or suggestions, none of them a message
// or empty; a message row is never left selected.
bool isCheckResult(const WindowControls& c)
{
    if (isMessageList(c.rows))
        return c.selectedRow < 0;
    if (c.rows.isEmpty())
        return false;
    // Each row is tested as a list of its own, so a message among several rows is caught too:
    // "Correct!" beside "word" is no check result.
    for (const QString& row : c.rows) {
        if (row.isEmpty() || row == CopiedStatus || isMessageList({row}))
            return false;
    }
    return true;
}

} // namespace

WindowControls WindowControls::of(const TForm1& form)
{
    WindowControls c;
    c.windowShown = form.isVisible();
    c.status = form.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    const auto* input = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    c.inputEnabled = input->isEnabled();
    c.input = input->text();
    const auto* list = form.findChild<lexidot::ResultList*>(QStringLiteral("ListBox1"));
    // Qt counts a child as visible only while its window is, so this is false for a hidden or
    // closed window.
    c.listVisible = list->isVisible();
    // Rows are read from a hidden list too; ReadyWithText and Copied depend on them.
    for (int row = 0; row < list->count(); ++row)
        c.rows.append(list->item(row)->text());
    c.selectedRow = list->selectedRow();
    c.spellCheckEnabled = form.findChild<QAction*>(QStringLiteral("SpellCheck1"))->isEnabled();
    c.copyEnabled = form.findChild<QAction*>(QStringLiteral("Copy1"))->isEnabled();
    return c;
}

QString WindowControls::describe() const
{
    QStringList shownRows;
    for (qsizetype i = 0; i < rows.size() && i < 5; ++i)
        shownRows.append(shortened(rows.at(i)));
    // The number is the total: seven rows show five and then "... 7 rows".
    if (rows.size() > 5)
        shownRows.append(QStringLiteral("... %1 rows").arg(rows.size()));
    // One arg call fills all the places in a single pass, so a "%4" typed into the input box stays
    // as it is.
    return QStringLiteral("status %1, input %2 %3, list %4 [%5] selected %6, SpellCheck1 %7, Copy1 %8")
        .arg(shortened(status), inputEnabled ? u"enabled"_s : u"disabled"_s, shortened(input),
             listVisible ? u"visible"_s : u"hidden"_s, shownRows.join(u", "), QString::number(selectedRow),
             spellCheckEnabled ? u"on"_s : u"off"_s, copyEnabled ? u"on"_s : u"off"_s);
}

bool isMessageList(const QStringList& rows)
{
    return rows.size() == 1 && (rows.front() == u"Correct!"_s || rows.front() == u"Sorry, No Suggestions"_s);
}

QString displayState(const WindowControls& c)
{
    if (c.status.isEmpty() && notConnected(c) && c.input.isEmpty() && !c.windowShown)
        return QStringLiteral("Built");
    if (c.status.isEmpty() && notConnected(c) && c.windowShown)
        return QStringLiteral("Starting");
    if (c.status == ConnectingStatus && notConnected(c))
        return QStringLiteral("Connecting");
    if (c.status == ClosingStatus && !c.listVisible)
        return QStringLiteral("Closing");
    // The states below all need an enabled input box.
    if (!c.inputEnabled)
        return {};
    // The check itself leaves SpellCheck1 as it was: on exactly for a non-empty input.
    if (c.spellCheckEnabled != !c.input.isEmpty())
        return {};
    if (c.listVisible)
        return isCheckResult(c) ? QStringLiteral("ResultShown") : QString();
    if (c.status == ReadyPrompt && c.input.isEmpty() && !c.copyEnabled)
        return QStringLiteral("ReadyEmpty");
    // Paste+Check of a blank text the box already held only hides the list.
    if (c.status == ReadyPrompt && (c.rows.isEmpty() || lexidot::isBlankText(c.input)) && !c.copyEnabled)
        return QStringLiteral("ReadyWithText");
    // A copy of the very text the input box held changes nothing in it, so
    // the list keeps its rows, hidden, and Copy1 its state.
    if (c.status == CopiedStatus && !c.input.isEmpty() && (c.rows.isEmpty() ? !c.copyEnabled : isCheckResult(c)))
        return QStringLiteral("Copied");
    // For example, the ready prompt over "helo" while the hidden list still has rows.
    return {};
}

} // namespace lexidot::soak
