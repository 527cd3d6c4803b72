/*
 * Builds a main window around a fake engine, finds its controls by object name and feeds it keys.
 * The window calls the factory when it connects, and the engine made there writes to the shared
 * log, from which the harness reads back the words asked about.
 */
#include "Form1Harness.h"

#include "engine/text/Utf16Text.h"
#include "ui/clipboard/Clipboard.h"
#include "ui/ResultList.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

Form1Harness::Form1Harness(std::vector<std::u16string> correct, Suggestions suggestions,
                           std::unique_ptr<lexidot::Clipboard> clipboard)
{
    // Captures this, so the harness must stay where it is while the window can still connect.
    // whileConnecting is looked up at the call, so a test may set it after construction.
    auto factory = [this, correct = std::move(correct), suggestions = std::move(suggestions)]() {
        ++factoryCalls;
        if (whileConnecting)
            whileConnecting();
        return std::make_unique<FakeSpellEngine>(log, correct, suggestions);
    };
    form =
        std::make_unique<TForm1>(factory, boxes, clipboard ? std::move(clipboard) : lexidot::Clipboard::forPlatform());
}

bool Form1Harness::show()
{
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
}

bool Form1Harness::showAndConnect()
{
    // The input box becoming enabled is the sign that the engine is there; if the window never
    // becomes active, the wait is skipped.
    return show() && QTest::qWaitFor([this] { return Edit1()->isEnabled(); });
}

QLineEdit* Form1Harness::Edit1() const
{
    return form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
}

QLabel* Form1Harness::Label1() const
{
    return form->findChild<QLabel*>(QStringLiteral("Label1"));
}

lexidot::ResultList* Form1Harness::ListBox1() const
{
    return form->findChild<lexidot::ResultList*>(QStringLiteral("ListBox1"));
}

QAction* Form1Harness::item(const char* name) const
{
    return form->findChild<QAction*>(QLatin1String(name));
}

QMenu* Form1Harness::menu(const char* name) const
{
    return form->findChild<QMenu*>(QLatin1String(name));
}

QTimer* Form1Harness::Timer1() const
{
    return form->findChild<QTimer*>(QStringLiteral("Timer1"));
}

QStringList Form1Harness::rows() const
{
    QStringList texts;
    for (int row = 0; row < ListBox1()->count(); ++row)
        texts.append(ListBox1()->item(row)->text());
    return texts;
}

void Form1Harness::type(const QString& text)
{
    // With all text selected, the first key replaces it. An empty text has no key to send, so
    // Backspace deletes the selection instead.
    Edit1()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(Edit1(), Qt::Key_Backspace);
    else
        QTest::keyClicks(Edit1(), text);
}

void Form1Harness::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form->windowHandle(), key, modifiers);
}

QStringList Form1Harness::checkedWords() const
{
    QStringList words;
    for (const std::u16string& word : log->checked)
        words.append(lexidot::fromUtf16(word));
    return words;
}

QStringList Form1Harness::suggestedWords() const
{
    QStringList words;
    for (const std::u16string& word : log->suggested)
        words.append(lexidot::fromUtf16(word));
    return words;
}
