#pragma once

#include "fakes/FakeSpellEngine.h"
#include "fakes/RecordingMessageBoxes.h"
#include "ui/clipboard/Clipboard.h"
#include "ui/Unit1.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace lexidot {
class ResultList;
}

// A main window whose engine is a recording fake, with the controls and
// the input the tests use.
class Form1Harness
{
public:
    using Suggestions = std::map<std::u16string, std::vector<std::u16string>>;

    /// The window reads and writes @p clipboard, or the platform's when none is given.
    Form1Harness(std::vector<std::u16string> correct = {}, Suggestions suggestions = {},
                 std::unique_ptr<lexidot::Clipboard> clipboard = nullptr);
    Form1Harness(const Form1Harness&) = delete;
    Form1Harness& operator=(const Form1Harness&) = delete;

    // Shows the window and makes it the active one; the engine connects about 100 ms later.
    bool show();
    // Shows the window and waits until the engine has connected.
    bool showAndConnect();

    QLineEdit* Edit1() const;
    QLabel* Label1() const;
    lexidot::ResultList* ListBox1() const;
    QAction* item(const char* name) const;
    QMenu* menu(const char* name) const;
    QTimer* Timer1() const;
    QStringList rows() const;

    // Replaces the input text as the user would: select all, then type.
    void type(const QString& text);
    // Presses a key on the window; it goes to whatever control has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The words the engine was asked about, in order.
    QStringList checkedWords() const;
    // The words the engine was asked for suggestions for, in order.
    QStringList suggestedWords() const;

    std::shared_ptr<FakeEngineLog> log = std::make_shared<FakeEngineLog>();
    RecordingMessageBoxes boxes;
    int factoryCalls = 0;
    // Run as the engine is being connected.
    std::function<void()> whileConnecting;
    std::unique_ptr<TForm1> form;
};
