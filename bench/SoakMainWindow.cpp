// The long run: the real main window, offscreen, with the real Aspell engine,
// driven through random user actions (typing words and misspellings, Enter,
// Ctrl+V of random clipboard texts, clicks and double-clicks on rows, Ctrl+C,
// right-press menus, About/Help opened and closed). After every action the
// window must show one of its display states, and the clipboard may have
// changed only through Copy (the menu item or Ctrl+C) or a double-click, and
// then to the text they copy. Prints the memory after 1,000 actions, every
// 10,000 and at the end: the heap in use, and apart from it the rest of the
// resident memory (the libraries, and freed memory that the allocator keeps
// for reuse); and how much of the heap's growth the engine alone makes from
// the same suggestion searches.
//
// Its bar is the heap: from action 10,000 to the end it must grow by less
// than 2 MB. The first 10,000 actions fill the engine's and Qt's caches
// (some 3 MB, nearly 2 MB of it the engine's); a shorter run prints its
// figures and has no bar. The resident memory is no bar: the allocator's
// share follows the sizes the run happened to ask for, not what it holds.
//
// With --foreign-owners PATH, on the X11 platform (bench/soak-x11.sh), other
// programs take the clipboard now and then, started from PATH (the process
// tests' clipboard_owner): ones that never answer, die half-way or send
// without end, and ones that offer text in one X11 form or another. The
// user then pastes from them: Ctrl+V, Shift+Insert in the box, the
// right-press that asks for text, or a middle-click. A second bar: none of
// these keeps the window waiting for 1.5 s or more.
//
// Usage: bench_soak_main_window [--actions N] [--seed N] [--misspellings LIST] [--foreign-owners PATH]
// (the seed may also come from LEXIDOT_SOAK_SEED). Ends with code 1 at the
// first fault, printing the seed, the action and the controls, and when it
// misses a bar.
#include "SoakDisplayState.h"
#include "SoakServerTime.h"
#include "SoakTexts.h"

#include "engine/aspell/AspellEngine.h"
#include "ui/clipboard/Clipboard.h"
#include "ui/MessageBoxes.h"
#include "ui/ResultList.h"
#include "ui/ClipboardText.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <vector>

using namespace lexidot::soak;
using namespace Qt::StringLiterals;

namespace {

constexpr quint64 DefaultSeed = 20261216;
constexpr int DefaultActions = 30'000;
constexpr int FirstMemoryFigureAt = 1'000;
constexpr int WarmUpActions = 10'000;
constexpr long HeapGrowthBarKb = 2 * 1024;
constexpr qint64 ForeignWaitBarMs = 1'500;
// Of the actions of a run with foreign owners, the share that pastes from one.
constexpr double ForeignShare = 0.08;
// How long a clipboard owner may take to start; the X server may still be
// busy with the parts that an endless one sent.
constexpr int OwnerStartMs = 30'000;

class PrintedBoxes : public lexidot::MessageBoxes
{
public:
    void warning(const QString& caption, const QString& text) override { print(caption, text); }
    void error(const QString& caption, const QString& text) override { print(caption, text); }
    int shown = 0;

private:
    void print(const QString& caption, const QString& text)
    {
        ++shown;
        std::fprintf(stderr, "message box %s: %s\n", qPrintable(caption), qPrintable(text));
    }
};

// The real engine, counting its work and writing every text it searches
// suggestions for to a file, so that the same searches can be made again
// without the window; kept in a file, not in memory, so as not to add to
// the memory measured.
class RecordingEngine : public lexidot::SpellEngine
{
public:
    RecordingEngine(std::unique_ptr<lexidot::SpellEngine> engine, QIODevice& searches)
        : m_engine(std::move(engine)), m_searches(&searches)
    {
    }
    bool isCorrect(const std::u16string& word) override
    {
        ++checks;
        return m_engine->isCorrect(word);
    }
    std::vector<std::u16string> suggestions(const std::u16string& word) override
    {
        ++searches;
        m_searches << QString::fromStdU16String(word);
        return m_engine->suggestions(word);
    }
    inline static long checks = 0;
    inline static long searches = 0;

private:
    std::unique_ptr<lexidot::SpellEngine> m_engine;
    QDataStream m_searches;
};

// Bytes the program holds on the heap now: freed memory that the allocator
// keeps for reuse counts in the resident size, not here.
long heapInUseKb()
{
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024);
}

int openFiles()
{
    const std::filesystem::path fds("/proc/self/fd");
    return int(std::distance(std::filesystem::directory_iterator(fds), std::filesystem::directory_iterator()));
}

long residentKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

// Whether other programs take the clipboard in this run. Their clipboard is
// not read here: Qt would wait for an owner that does not answer.
bool g_foreignOwners = false;

bool anotherProgramHoldsTheClipboard()
{
    return g_foreignOwners && !QGuiApplication::clipboard()->ownsClipboard();
}

// The clipboard's data, unless another program holds it.
const QMimeData* ownClipboardData()
{
    return anotherProgramHoldsTheClipboard() ? nullptr : QGuiApplication::clipboard()->mimeData();
}

struct ClipboardContent
{
    QStringList formats;
    QString text;
    bool operator==(const ClipboardContent&) const = default;

    static ClipboardContent now()
    {
        if (anotherProgramHoldsTheClipboard())
            return {{u"(another program's)"_s}, {}};
        const QMimeData* data = ownClipboardData();
        if (!data)
            return {};
        return {data->formats(), data->text()};
    }
};

struct MemoryFigure
{
    int actions = 0;
    long residentKb = 0;
    long trimmedResidentKb = 0; // once the allocator has handed its free memory back
    long heapKb = 0;
    long searches = 0;
    qsizetype clipboardChars = 0;
    int openFiles = 0;

    // The resident memory beyond the heap in use: the libraries, and what the allocator keeps.
    long beyondHeapKb() const { return residentKb - heapKb; }

    static MemoryFigure after(int actions)
    {
        const long resident = ::residentKb();
        malloc_trim(0);
        return {actions, resident, ::residentKb(), heapInUseKb(), RecordingEngine::searches, 0, ::openFiles()};
    }
};

struct Options
{
    quint64 seed = DefaultSeed;
    int actions = DefaultActions;
    QString misspellings;  // a list of "misspelling TAB word" lines; a few built-in words without one
    QString foreignOwners; // the clipboard_owner program, when other programs take the clipboard
};

Options parseOptions(const QStringList& arguments)
{
    Options options;
    bool ok = true;
    if (qEnvironmentVariableIsSet("LEXIDOT_SOAK_SEED"))
        options.seed = qEnvironmentVariable("LEXIDOT_SOAK_SEED").toULongLong(&ok);
    for (qsizetype i = 1; ok && i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == u"--seed"_s)
            options.seed = arguments.at(i + 1).toULongLong(&ok);
        else if (arguments.at(i) == u"--actions"_s)
            options.actions = arguments.at(i + 1).toInt(&ok);
        else if (arguments.at(i) == u"--misspellings"_s)
            options.misspellings = arguments.at(i + 1);
        else if (arguments.at(i) == u"--foreign-owners"_s)
            options.foreignOwners = arguments.at(i + 1);
        else
            ok = false;
    }
    if (!ok || arguments.size() % 2 == 0) {
        std::fprintf(stderr, "usage: %s [--actions N] [--seed N] [--misspellings LIST] [--foreign-owners PATH]\n",
                     qPrintable(arguments.value(0)));
        std::exit(2);
    }
    return options;
}

class Soak
{
public:
    Soak(TForm1& form, TForm2& about, const Options& options)
        : m_form(form), m_about(about), m_options(options), m_random(options.seed),
          m_texts(m_random, options.misspellings)
    {
    }

    // Runs the actions; false at the first fault.
    bool run()
    {
        if (g_foreignOwners)
            m_serverTime = std::make_unique<ServerTimeForQt>(m_form.windowHandle());
        for (m_action = 1; m_action <= m_options.actions; ++m_action) {
            if (!step())
                return false;
            if (m_action == FirstMemoryFigureAt || (m_action % 10'000 == 0 && m_action < m_options.actions))
                printMemory();
        }
        m_action = m_options.actions;
        return true;
    }

    bool expectState(const char* wanted)
    {
        const QString state = displayState(WindowControls::of(m_form));
        if (state == QLatin1String(wanted))
            return true;
        return fault(qPrintable(
            u"the window is not %1 but %2"_s.arg(QLatin1String(wanted), state.isEmpty() ? u"in no state"_s : state)));
    }

    // A text that an action left on the clipboard, huge at times, is the
    // other program's, not the window's: the clipboard is emptied before
    // the figure is taken, as another program might empty it.
    MemoryFigure printMemory()
    {
        const qsizetype clipboardChars = ClipboardContent::now().text.size();
        if (!anotherProgramHoldsTheClipboard())
            QGuiApplication::clipboard()->clear();
        m_clipboardBefore = {};
        MemoryFigure figure = MemoryFigure::after(m_action);
        figure.clipboardChars = clipboardChars;
        m_figures.push_back(figure);
        std::printf("after %d actions: heap in use %.2f MB; resident memory (VmRSS) %.2f MB, %.2f MB of it beyond "
                    "the heap (%.2f MB resident after malloc_trim); %ld checks, %ld suggestion searches; "
                    "the clipboard held %lld characters; %lld objects under the window, %lld widgets; %d open "
                    "files\n",
                    m_action, figure.heapKb / 1024.0, figure.residentKb / 1024.0, figure.beyondHeapKb() / 1024.0,
                    figure.trimmedResidentKb / 1024.0, RecordingEngine::checks, figure.searches,
                    static_cast<long long>(figure.clipboardChars),
                    static_cast<long long>(m_form.findChildren<QObject*>().size()),
                    static_cast<long long>(QApplication::allWidgets().size()), figure.openFiles);
        std::fflush(stdout);
        return figure;
    }

    // From the first at 1,000 actions on.
    const std::vector<MemoryFigure>& memoryFigures() const { return m_figures; }
    const QMap<QString, int>& actionCounts() const { return m_actionCounts; }
    const QMap<QString, int>& stateCounts() const { return m_stateCounts; }
    // The longest a paste from another program kept the run waiting, in ms; -1 when there was none.
    qint64 longestForeignWaitMs() const { return m_longestForeignWaitMs; }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    QLineEdit* input() const { return m_form.findChild<QLineEdit*>(u"Edit1"_s); }
    lexidot::ResultList* list() const { return m_form.findChild<lexidot::ResultList*>(u"ListBox1"_s); }
    QAction* item(const QString& name) const { return m_form.findChild<QAction*>(name); }

    QWidget* focused() const
    {
        QWidget* widget = m_form.focusWidget();
        return widget ? widget : &m_form;
    }

    // Keys go where the platform sends them: to the focused control.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_form.windowHandle(), key, modifiers);
    }

    QPoint inWindow(QWidget* control, QPoint at) const { return control->mapTo(&m_form, at); }

    // Where row @p row lies in the window, scrolled into view first as the
    // user would; a row wider than the list is clicked where it shows.
    // Nothing when none of it shows: a one-row list with a row wider than
    // itself is all scroll bars.
    std::optional<QPoint> rowCentre(int row) const
    {
        list()->scrollToItem(list()->item(row));
        const QRect rect = list()->visualItemRect(list()->item(row)) & list()->viewport()->rect();
        if (rect.isEmpty())
            return std::nullopt;
        return inWindow(list()->viewport(), rect.center());
    }

    // One random action and the checks after it.
    bool step()
    {
        if (m_serverTime && !m_serverTime->refresh())
            return fault("Qt did not see the X server's time");
        m_clipboardBefore = ClipboardContent::now();
        const WindowControls controlsBefore = WindowControls::of(m_form);
        m_expectedClipboard.reset();
        m_copied = false;

        // In a run with foreign owners, now and then a paste from another program instead.
        const int dice = m_options.foreignOwners.isEmpty() || !chance(ForeignShare) ? below(100) : -1;
        if (dice < 0)
            pasteFromAnotherProgram();
        else if (dice < 25)
            typeWord();
        else if (dice < 30)
            erase();
        else if (dice < 45)
            enter(controlsBefore);
        else if (dice < 58)
            pasteCheck();
        else if (dice < 68)
            clickRow();
        else if (dice < 76)
            doubleClickRow();
        else if (dice < 81)
            copyKey();
        else if (dice < 84)
            arrowInList();
        else if (dice < 88)
            clickInput();
        else if (dice < 90)
            tab();
        else if (dice < 98)
            rightPressMenu();
        else
            aboutHelp();
        QCoreApplication::sendPostedEvents();

        if (QApplication::activePopupWidget())
            return fault("a menu is left open");
        if (m_about.isVisible())
            return fault("the About/Help window is left open");
        const QString state = displayState(WindowControls::of(m_form));
        if (state.isEmpty())
            return fault("the window shows none of its display states");
        ++m_stateCounts[state];
        if (!m_expectedState.isEmpty() && state != m_expectedState)
            return fault(qPrintable(u"the window is %1, not %2"_s.arg(state, m_expectedState)));
        m_expectedState.clear();
        return checkClipboard(m_clipboardBefore);
    }

    bool checkClipboard(const ClipboardContent& before)
    {
        const ClipboardContent after = ClipboardContent::now();
        if (m_expectedClipboard) {
            if (after.text != *m_expectedClipboard)
                return fault(qPrintable(u"the clipboard holds %1 instead of the copied %2"_s.arg(
                    after.text.left(40), m_expectedClipboard->left(40))));
        } else if (!(after == before) && !m_copied) {
            return fault("the clipboard changed without a copy");
        }
        return true;
    }

    bool fault(const char* what) const
    {
        std::fprintf(stderr, "FAULT at action %d (%s), seed %llu: %s\n  %s\n", m_action, qPrintable(m_actionName),
                     static_cast<unsigned long long>(m_options.seed), what,
                     qPrintable(WindowControls::of(m_form).describe()));
        return false;
    }

    void count(const QString& action)
    {
        m_actionName = action;
        ++m_actionCounts[action];
    }

    // Mostly as a user does: click into the box, select what it holds, type.
    void typeWord()
    {
        count(u"type a word"_s);
        if (chance(0.6))
            QTest::mouseClick(m_form.windowHandle(), Qt::LeftButton, {}, inWindow(input(), input()->rect().center()));
        if (chance(0.7))
            press(Qt::Key_A, Qt::ControlModifier);
        typeText(m_texts.typedWord());
    }

    // One key press a character, each to the focused control, letters with
    // their own key code and other characters as a keyboard of their script sends them.
    void typeText(const QString& text)
    {
        for (QChar c : text) {
            const bool letter = c.unicode() < 128 && c.isLetter();
            const auto key = letter ? Qt::Key(c.toUpper().unicode()) : c == u' ' ? Qt::Key_Space : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, m_form.windowHandle(), key, QString(c), Qt::NoModifier);
        }
    }

    void erase()
    {
        count(u"erase"_s);
        if (chance(0.5))
            press(Qt::Key_A, Qt::ControlModifier);
        for (int i = 1 + below(3); i > 0; --i)
            press(chance(0.5) ? Qt::Key_Backspace : Qt::Key_Delete);
    }

    // Enter on a chosen row in the list takes the row, as a double-click
    // does; anywhere else it checks.
    void enter(const WindowControls& before)
    {
        count(u"Enter"_s);
        if (focused() == list() && list()->selectedRow() >= 0)
            expectCopyOf(list()->selectedRow());
        else if (before.spellCheckEnabled)
            m_expectedState = u"ResultShown"_s;
        press(chance(0.8) ? Qt::Key_Return : Qt::Key_Enter);
    }

    // Something copied in another program, then Ctrl+V.
    void pasteCheck()
    {
        count(u"Ctrl+V"_s);
        QClipboard* clipboard = QGuiApplication::clipboard();
        const int kind = below(20);
        if (kind == 0) {
            clipboard->clear();
        } else if (kind == 1) {
            clipboard->setImage(QImage(8, 8, QImage::Format_RGB32));
        } else if (kind == 2) {
            auto* files = new QMimeData;
            files->setUrls({QUrl::fromLocalFile(u"/tmp/notes.txt"_s)});
            clipboard->setMimeData(files);
        } else if (kind < 17) {
            clipboard->setText(m_texts.clipboardText());
        }
        // What another program put there is where this action starts from.
        m_clipboardBefore = ClipboardContent::now();
        const QMimeData* data = ownClipboardData();
        if (item(u"Paste1"_s)->isEnabled() && data && data->hasFormat(u"text/plain"_s)) {
            // A blank word is not asked about: the list is hidden instead.
            const QString text = lexidot::textUpToNul(data->text());
            const QStringView word = lexidot::pastedWord(text);
            const QString taken = (word.isEmpty() ? QStringView(text) : word).left(input()->maxLength()).toString();
            m_expectedState = lexidot::isBlankText(taken) ? u"ReadyWithText"_s : u"ResultShown"_s;
            if (taken.isEmpty())
                m_expectedState = u"ReadyEmpty"_s;
        }
        press(Qt::Key_V, Qt::ControlModifier);
    }

    // Another program takes the clipboard, or the selection that a
    // middle-click pastes, and the user pastes from it; whatever that
    // program does, the window answers again in a moment.
    void pasteFromAnotherProgram()
    {
        static const QList<QStringList> owners = {
            {u"silent"_s},
            {u"silent-primary"_s},
            {u"incr-die"_s},
            {u"incr-endless"_s, u"1048576"_s},
            {u"incr-endless"_s, u"16777216"_s},
            {u"offer"_s, u"UTF8_STRING"_s},
            {u"offer"_s, u"STRING"_s},
            {u"offer"_s, u"UTF8_STRING"_s, u"3"_s}, // in INCR parts
        };
        static const QStringList pastes = {u"Ctrl+V"_s, u"Shift+Insert"_s, u"right-press"_s, u"middle-click"_s};
        QStringList owner = owners.at(below(int(owners.size())));
        const QString paste = pastes.at(below(int(pastes.size())));
        count(u"%1 from an owner '%2'"_s.arg(paste, owner.join(u' ')));
        // A text from the command line holds no NUL; a long one is not needed here.
        if (owner.first() == u"offer"_s)
            owner.insert(2, m_texts.clipboardText().remove(QChar(0)).left(1000));
        if (!startOwner(owner)) {
            fault("the clipboard owner did not start");
            std::exit(1);
        }
        // Qt hears that the clipboard has gone to another program a moment later.
        if (owner.first() != u"silent-primary"_s
            && !QTest::qWaitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); }, OwnerStartMs)) {
            fault("Qt did not hear that another program took the clipboard");
            std::exit(1);
        }
        m_clipboardBefore = ClipboardContent::now();
        const QString inputBefore = input()->text();

        QElapsedTimer waited;
        waited.start();
        if (paste == u"Ctrl+V"_s) {
            press(Qt::Key_V, Qt::ControlModifier);
        } else if (paste == u"Shift+Insert"_s) {
            press(Qt::Key_Insert, Qt::ShiftModifier);
        } else if (paste == u"right-press"_s) {
            if (QMenu* menu = openMenu(input(), input()->rect().center()))
                menu->close();
        } else {
            QTest::mouseClick(m_form.windowHandle(), Qt::MiddleButton, {}, inWindow(input(), input()->rect().center()));
        }
        QCoreApplication::sendPostedEvents();
        m_longestForeignWaitMs = std::max(m_longestForeignWaitMs, waited.elapsed());
        if (paste == u"middle-click"_s && input()->text() != inputBefore) {
            fault("a middle-click pasted into the box");
            std::exit(1);
        }
    }

    // Starts the clipboard owner with @p arguments and waits until it holds
    // its selection; the one it takes the selection from ends by itself.
    bool startOwner(const QStringList& arguments)
    {
        std::erase_if(m_owners,
                      [](const std::unique_ptr<QProcess>& owner) { return owner->state() == QProcess::NotRunning; });
        auto owner = std::make_unique<QProcess>();
        owner->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        owner->start(m_options.foreignOwners, arguments);
        if (!owner->waitForStarted(OwnerStartMs))
            return false;
        while (!owner->readAllStandardOutput().contains("owned")) {
            if (!owner->waitForReadyRead(OwnerStartMs)) {
                std::fprintf(stderr, "clipboard owner %s: %s\n", qPrintable(arguments.join(u' ')),
                             qPrintable(owner->errorString()));
                return false;
            }
        }
        m_owners.push_back(std::move(owner));
        return true;
    }

    void clickRow()
    {
        count(u"click a row"_s);
        if (!list()->isVisible() || list()->count() == 0)
            return;
        const std::optional<QPoint> at = rowCentre(below(list()->count()));
        if (!at) {
            count(u"click a row that does not show"_s);
            return;
        }
        QTest::mouseClick(m_form.windowHandle(), Qt::LeftButton, {}, *at);
    }

    // A double-click on a word copies it with the space suffix and shows it in the box.
    void doubleClickRow()
    {
        count(u"double-click a row"_s);
        if (!list()->isVisible() || list()->count() == 0)
            return;
        const int row = below(list()->count());
        const std::optional<QPoint> at = rowCentre(row);
        if (!at) {
            count(u"double-click a row that does not show"_s);
            return;
        }
        expectCopyOf(row);
        QTest::mouseDClick(m_form.windowHandle(), Qt::LeftButton, {}, *at);
    }

    // A row taken is copied with the space suffix and shown in the box; a message row is not.
    void expectCopyOf(int row)
    {
        if (!isMessageList({list()->item(row)->text()})
            && list()->item(row)->text() != u"This Word Now In Clipboard"_s) {
            m_expectedClipboard = list()->item(row)->text() + lexidot::spaceSuffix(input()->text());
            m_expectedState = u"Copied"_s;
        }
        m_copied = true;
    }

    // Ctrl+C is "Copy" in the list, the input box's own copy of its selection there.
    void copyKey()
    {
        count(u"Ctrl+C"_s);
        QWidget* target = focused();
        if (target == list() && item(u"Copy1"_s)->isEnabled() && list()->selectedRow() >= 0)
            m_expectedClipboard = list()->item(list()->selectedRow())->text() + lexidot::spaceSuffix(input()->text());
        else if (target == input() && input()->hasSelectedText())
            m_expectedClipboard = input()->selectedText();
        press(Qt::Key_C, Qt::ControlModifier);
    }

    void arrowInList()
    {
        count(u"arrow key"_s);
        press(chance(0.5) ? Qt::Key_Down : Qt::Key_Up);
    }

    void clickInput()
    {
        count(u"click the input box"_s);
        const QPoint at(1 + below(input()->width() - 2), 1 + below(input()->height() - 2));
        QTest::mouseClick(m_form.windowHandle(), Qt::LeftButton, {}, inWindow(input(), at));
    }

    void tab()
    {
        count(u"Tab"_s);
        press(Qt::Key_Tab);
    }

    // Opens the context menu of @p control (its viewport for the list) by a
    // right-click; the platform's context menu event follows the release.
    QMenu* openMenu(QWidget* control, QPoint at)
    {
        QTest::mouseClick(m_form.windowHandle(), Qt::RightButton, {}, inWindow(control, at));
        if (!QApplication::activePopupWidget()) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
            QApplication::sendEvent(control, &event);
        }
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    void chooseFromMenu(QMenu* menu, QAction* chosen)
    {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    }

    // A right-click on the input box, the status line or the list; the menu is
    // mostly closed again, sometimes an item is chosen from it.
    void rightPressMenu()
    {
        count(u"right-press menu"_s);
        QWidget* control = input();
        if (list()->isVisible() && chance(0.5))
            control = list()->viewport();
        else if (!list()->isVisible() && chance(0.2))
            control = m_form.findChild<QLabel*>(u"Label1"_s);
        QMenu* menu = openMenu(control, control->rect().center());
        if (!menu) {
            fault("no context menu opened");
            std::exit(1);
        }
        const QList<QAction*> items = menu->actions();
        QAction* chosen = items.at(below(int(items.size())));
        if (chance(0.7) || chosen->isSeparator() || chosen == item(u"AboutHelp1"_s)) {
            if (chance(0.5))
                QTest::keyClick(menu, Qt::Key_Escape);
            else
                menu->close();
            return;
        }
        if (chosen == item(u"Copy1"_s)) {
            m_copied = true;
            if (chosen->isEnabled() && list()->selectedRow() >= 0)
                m_expectedClipboard =
                    list()->item(list()->selectedRow())->text() + lexidot::spaceSuffix(input()->text());
        }
        chooseFromMenu(menu, chosen);
        // A greyed item keeps the menu open; the user then closes it.
        if (!chosen->isEnabled())
            QTest::keyClick(menu, Qt::Key_Escape);
    }

    // About/Help from the menu; a timer of the event loop closes the modal window again.
    void aboutHelp()
    {
        count(u"About/Help"_s);
        QMenu* menu = openMenu(input(), input()->rect().center());
        if (!menu) {
            fault("no context menu opened");
            std::exit(1);
        }
        bool shown = false;
        QTimer::singleShot(10 + below(50), &m_about, [this, &shown] {
            shown = m_about.isVisible() && QApplication::activeModalWidget() == &m_about;
            m_about.close();
        });
        chooseFromMenu(menu, item(u"AboutHelp1"_s));
        if (!shown) {
            fault("About/Help did not show modally");
            std::exit(1);
        }
        // The desktop gives the main window back its activation; the offscreen platform does not.
        m_form.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_form)) {
            fault("the main window is not active again after About/Help");
            std::exit(1);
        }
    }

    TForm1& m_form;
    TForm2& m_about;
    Options m_options;
    std::mt19937_64 m_random;
    SoakTexts m_texts;
    int m_action = 0;
    QString m_actionName;
    QString m_expectedState;
    std::optional<QString> m_expectedClipboard;
    bool m_copied = false;
    ClipboardContent m_clipboardBefore;
    std::vector<MemoryFigure> m_figures;
    QMap<QString, int> m_actionCounts;
    QMap<QString, int> m_stateCounts;
    std::vector<std::unique_ptr<QProcess>> m_owners;
    std::unique_ptr<ServerTimeForQt> m_serverTime;
    qint64 m_longestForeignWaitMs = -1;
};

// The same suggestion searches again on an engine of their own, without the
// window: how much of the heap's growth between two memory figures is the
// engine's (libaspell keeps memory from every suggestion search), and how
// much the rest (Qt's and the window's).
void printAspellShare(QIODevice& searches, const std::vector<MemoryFigure>& figures)
{
    searches.seek(0);
    QDataStream in(&searches);
    lexidot::AspellEngine engine("en_US");
    std::vector<long> aspellHeapKb;
    aspellHeapKb.reserve(figures.size());
    long search = 0;
    for (const MemoryFigure& figure : figures) {
        for (; search < figure.searches && !in.atEnd(); ++search) {
            QString word;
            in >> word;
            const std::u16string text = word.toStdU16String();
            engine.isCorrect(text);
            engine.suggestions(text);
        }
        aspellHeapKb.push_back(heapInUseKb());
    }
    std::printf("heap growth    total  the engine's  the rest (the engine's: the same suggestion searches again on "
                "an engine of their own)\n");
    for (std::size_t i = 1; i < figures.size(); ++i) {
        const long totalKb = figures[i].heapKb - figures[i - 1].heapKb;
        const long aspellKb = aspellHeapKb[i] - aspellHeapKb[i - 1];
        std::printf("  actions %5d to %5d: %+6.2f MB  %+6.2f MB   %+6.2f MB\n", figures[i - 1].actions,
                    figures[i].actions, totalKb / 1024.0, aspellKb / 1024.0, (totalKb - aspellKb) / 1024.0);
    }
}

// The heap's growth from the end of the warm-up to the end of the run, and
// apart from it the growth of the rest of the resident memory, which is the
// allocator's. False when the heap misses its bar.
bool printHeapBar(const std::vector<MemoryFigure>& figures)
{
    const MemoryFigure& last = figures.back();
    const auto warm = std::find_if(figures.begin(), figures.end(),
                                   [](const MemoryFigure& figure) { return figure.actions == WarmUpActions; });
    if (last.actions < 2 * WarmUpActions || warm == figures.end()) {
        std::printf("no bar for the heap: a run of %d actions is too short to tell growth from the first %d "
                    "actions' warm-up; %d or more have one\n",
                    last.actions, WarmUpActions, 2 * WarmUpActions);
        return true;
    }
    const long growthKb = last.heapKb - warm->heapKb;
    const bool passed = growthKb < HeapGrowthBarKb;
    std::printf("from action %d to the end: heap in use %+.2f MB (%s %.0f MB); apart from it, resident memory "
                "%+.2f MB, of which beyond the heap (the allocator's share) %+.2f MB; %+.2f MB resident after "
                "malloc_trim\n",
                warm->actions, growthKb / 1024.0, passed ? "under" : "NOT under", HeapGrowthBarKb / 1024.0,
                (last.residentKb - warm->residentKb) / 1024.0, (last.beyondHeapKb() - warm->beyondHeapKb()) / 1024.0,
                (last.trimmedResidentKb - warm->trimmedResidentKb) / 1024.0);
    return passed;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options options = parseOptions(QCoreApplication::arguments());
    g_foreignOwners = !options.foreignOwners.isEmpty();
    // The offscreen platform warns at every resize; the figures are what matters here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::printf("seed %llu, %d actions on the %s platform%s\n", static_cast<unsigned long long>(options.seed),
                options.actions, qPrintable(QGuiApplication::platformName()),
                g_foreignOwners ? ", other programs taking the clipboard now and then" : "");

    QTemporaryFile searches;
    if (!searches.open())
        return 1;
    PrintedBoxes boxes;
    auto factory = [&searches] {
        return std::make_unique<RecordingEngine>(lexidot::connectAspellEngine("en_US"), searches);
    };
    TForm1 form(factory, boxes, lexidot::Clipboard::forPlatform());
    // As the program's exception display: a clipboard that cannot be read, above all.
    QObject::connect(&form, &TForm1::handlerFailed, [&boxes](const QString& text) { boxes.error(u"Lexidot"_s, text); });
    auto* about = new TForm2(form.VersionText, &form);
    form.setAboutWindow(about);

    Soak soak(form, *about, options);
    if (!soak.expectState("Built"))
        return 1;
    form.show();
    if (!soak.expectState("Starting"))
        return 1;
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)
        || !QTest::qWaitFor([&form] { return form.findChild<QLineEdit*>(u"Edit1"_s)->isEnabled(); }, 5000)
        || !soak.expectState("ReadyEmpty"))
        return 1;

    QElapsedTimer timer;
    timer.start();
    std::printf("when ready: heap in use %.2f MB, resident memory (VmRSS) %.2f MB\n", heapInUseKb() / 1024.0,
                residentKb() / 1024.0);
    const bool passed = soak.run();
    if (!passed)
        return 1;
    soak.printMemory();
    std::printf("%d actions in %.1f s, %d message boxes\n", options.actions, timer.nsecsElapsed() / 1e9, boxes.shown);
    qsizetype nameWidth = 0;
    for (const QString& name : soak.actionCounts().keys())
        nameWidth = std::max(nameWidth, name.size());
    for (auto it = soak.actionCounts().begin(); it != soak.actionCounts().end(); ++it)
        std::printf("  %-*s %6d\n", int(nameWidth), qPrintable(it.key()), it.value());
    std::printf("display states after the actions:");
    for (auto it = soak.stateCounts().begin(); it != soak.stateCounts().end(); ++it)
        std::printf(" %s %d", qPrintable(it.key()), it.value());
    std::printf("\n");

    const bool heapPassed = printHeapBar(soak.memoryFigures());
    bool waitPassed = true;
    if (g_foreignOwners) {
        waitPassed = soak.longestForeignWaitMs() < ForeignWaitBarMs;
        std::printf("the longest a paste from another program kept the window waiting: %lld ms (%s %lld ms)\n",
                    static_cast<long long>(soak.longestForeignWaitMs()), waitPassed ? "under" : "NOT under",
                    static_cast<long long>(ForeignWaitBarMs));
    }
    form.close();
    if (!soak.expectState("Closing"))
        return 1;
    printAspellShare(searches, soak.memoryFigures());
    if (!heapPassed || !waitPassed) {
        std::printf("FAILED: a bar was missed\n");
        return 1;
    }
    return 0;
}
