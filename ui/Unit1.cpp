#include "ui/Unit1.h"
#include "ui_Unit1.h"

#include "engine/notes/WordNotes.h"
#include "engine/text/Utf16Text.h"
#include "ui/Announcer.h"
#include "ui/AutoSizer.h"
#include "ui/clipboard/Clipboard.h"
#include "ui/clipboard/PasteThroughClipboard.h"
#include "ui/ClipboardText.h"
#include "ui/ContextMenus.h"
#include "ui/HandlerEdge.h"
#include "ui/HintDelayStyle.h"
#include "ui/HintSwitch.h"
#include "ui/ListHeights.h"
#include "ui/MessageBoxes.h"
#include "ui/OnTopPause.h"
#include "ui/ReadableText.h"
#include "ui/RowNotes.h"
#include "ui/ScreenCentring.h"
#include "ui/speech/Speaker.h"
#include "ui/speech/SpeechItems.h"
#include "ui/TypedForm.h"
#include "ui/Unit2.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace lexidot {

namespace {

constexpr int HintDelayMs = 100;
constexpr int ConnectDelayMs = 100;

// The list's message rows; a list whose first row is one of them holds no word to copy.
QString correctMessage()
{
    return TForm1::tr("Correct!");
}

QString noSuggestionsMessage()
{
    return TForm1::tr("Sorry, No Suggestions");
}

QString copiedMessage()
{
    return TForm1::tr("This Word Now In Clipboard");
}

bool isMessage(const QString& row)
{
    return row == correctMessage() || row == noSuggestionsMessage() || row == copiedMessage();
}

} // namespace

} // namespace lexidot

TForm1::TForm1(lexidot::SpellEngineFactory engineFactory, lexidot::MessageBoxes& boxes,
               std::unique_ptr<lexidot::Clipboard> clipboard, QWidget* parent)
    : QWidget(parent), VersionText(QStringLiteral(LEXIDOT_VERSION)), ScaleFactor(1.0f),
      m_ui(std::make_unique<Ui::TForm1>()), m_engineFactory(std::move(engineFactory)), m_boxes(boxes),
      m_clipboard(std::move(clipboard))
{
    m_ui->setupUi(this);
    finishForm();

    setWindowTitle(tr("Lexidot"));
    lexidot::HintDelayStyle::install(lexidot::HintDelayMs);
    m_ui->ListBox1->hide();
    m_ui->SpellCheck1->setEnabled(false);
    m_ui->Copy1->setEnabled(false);
    m_ui->Edit1->setEnabled(false);
    m_editHint->setOn(false);
    m_autoSizer = new lexidot::AutoSizer(this, {m_ui->Label1, m_ui->Edit1, m_ui->ListBox1});
    m_autoSizer->fit();
    ScaleFactor = static_cast<float>(qRound(screen()->logicalDotsPerInch()) * (1.0 / 96));
}

TForm1::~TForm1() = default;

void TForm1::setAboutWindow(TForm2* aboutWindow)
{
    m_aboutWindow = aboutWindow;
}

void TForm1::setSpeaker(std::unique_ptr<lexidot::Speaker> speaker)
{
    m_speechItems->setSpeaker(std::move(speaker));
}

void TForm1::setWordNotes(std::unique_ptr<lexidot::WordNotes> notes)
{
    m_rowNotes->setNotes(std::move(notes));
}

// What the form description cannot hold: the frame, the text colours, the
// menus, the hint flags, the timer and the handlers' connections.
void TForm1::finishForm()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    lexidot::useTextColoursForLightBackgrounds(this);
    // The list has a window of its own and is drawn over the status line.
    m_ui->ListBox1->raise();
    // Before the menus, so that the keys of their items stay theirs.
    connect(new lexidot::PasteThroughClipboard(m_ui->Edit1, *m_clipboard), &lexidot::PasteThroughClipboard::readFailed,
            this, &TForm1::handlerFailed);
    buildMenus();

    m_editHint = new lexidot::HintSwitch(m_ui->Edit1, true);
    m_listHint = new lexidot::HintSwitch(m_ui->ListBox1, true);
    m_ui->Edit1->installEventFilter(this);
    m_centring = new lexidot::ScreenCentring(this);
    m_announcer = new lexidot::Announcer({m_ui->Edit1, m_ui->ListBox1, this}, m_ui->ListBox1);
    m_rowNotes = new lexidot::RowNotes(this, m_ui->ListBox1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(lexidot::ConnectDelayMs);
    Timer1->setSingleShot(true);

    connect(Timer1, &QTimer::timeout, this, atHandlerEdge(&TForm1::Timer1Timer));
    // Runs nested inside the handlers that change the input's text, as part of them.
    connect(m_ui->Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(m_ui->SpellCheck1, &QAction::triggered, this, atHandlerEdge(&TForm1::SpellCheck1Click));
    connect(m_ui->AboutHelp1, &QAction::triggered, this, atHandlerEdge(&TForm1::AboutHelp1Click));
    connect(m_ui->Paste1, &QAction::triggered, this, atHandlerEdge(&TForm1::Paste1Click));
    connect(m_ui->Copy1, &QAction::triggered, this, atHandlerEdge(&TForm1::Copy1Click));
    connect(m_ui->ListBox1, &lexidot::ResultList::rowClicked, this, atHandlerEdge(&TForm1::ListBox1Click));
    connect(m_ui->ListBox1, &lexidot::ResultList::listDoubleClicked, this, atHandlerEdge(&TForm1::ListBox1DblClick));
    connect(m_ui->ListBox1, &lexidot::ResultList::rowEntered, this, atHandlerEdge(&TForm1::ListBox1DblClick));
}

// The handler as Qt calls it: what it throws, the engine's failures above
// all, stops at this edge and goes to handlerFailed() instead of into Qt.
void TForm1::runAtHandlerEdge(const std::function<void()>& handler)
{
    lexidot::runHandler(handler, [this](const QString& message) { emit handlerFailed(message); });
}

std::function<void()> TForm1::atHandlerEdge(void (TForm1::*handler)())
{
    return [this, handler] { runAtHandlerEdge([this, handler] { (this->*handler)(); }); };
}

void TForm1::buildMenus()
{
    // Enter is both the main keyboard's Return and the keypad's Enter.
    m_ui->SpellCheck1->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(m_ui->Paste1);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    PopupMenu1->addAction(m_ui->SpellCheck1);
    PopupMenu1->addAction(m_ui->AboutHelp1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->addAction(m_ui->Copy1);
    addSpeechItems();

    auto* menus = new lexidot::ContextMenus(this);
    menus->attach(this, PopupMenu1);
    menus->attach(m_ui->Edit1, PopupMenu1);
    menus->attach(m_ui->ListBox1, PopupMenu2);
    // Enter on a chosen row takes it, as a double-click does; with no row
    // chosen it goes on to SpellCheck1 like everywhere else in the window.
    lexidot::ResultList* list = m_ui->ListBox1;
    menus->letControlTakeKeys(list, [list](const QKeyEvent& key) { return list->takesKey(key); });
}

// Before About/Help, which stays the last item of its menu.
void TForm1::addSpeechItems()
{
    m_speechItems = new lexidot::SpeechItems(this);
    m_speechItems->addTo(PopupMenu1, m_ui->AboutHelp1, QStringLiteral("1"),
                         [edit = m_ui->Edit1] { return edit->text(); });
    m_speechItems->addTo(PopupMenu2, nullptr, QStringLiteral("2"), [list = m_ui->ListBox1] {
        const int row = list->selectedRow();
        return row < 0 ? QString() : list->item(row)->text();
    });
    connect(m_ui->Edit1, &QLineEdit::textChanged, m_speechItems, &lexidot::SpeechItems::refresh);
    connect(m_ui->ListBox1, &QListWidget::itemSelectionChanged, m_speechItems, &lexidot::SpeechItems::refresh);
}

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        focusFirstControl();
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_ui->Edit1 || !m_ui->Edit1->isEnabled())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Handled before the press reaches the input box, and so before its context menu opens.
        runAtHandlerEdge([this, event] { Edit1MouseDown(static_cast<QMouseEvent*>(event)->button()); });
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && m_ui->Edit1->rect().contains(mouse->position().toPoint()))
            Edit1Click();
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window shows it again; only the first showing counts.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    m_centring->centre();
    FormShow();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

// A focused control that is hidden leaves the focus with the window itself, not with another control.
void TForm1::hideList()
{
    if (focusWidget() == m_ui->ListBox1)
        setFocus(Qt::OtherFocusReason);
    m_ui->ListBox1->hide();
}

// The input box holds at most maxLength() characters (Qt's default, 32767),
// so a longer text is cut before it is written rather than copied whole.
// The engine caps long words too; a huge clipboard text thus keeps the
// window responsive.
void TForm1::setInputText(QStringView text)
{
    m_ui->Edit1->setText(text.left(m_ui->Edit1->maxLength()).toString());
}

// On activation, a window that holds the focus itself hands it to the first control that can take it.
void TForm1::focusFirstControl()
{
    if (focusWidget() && focusWidget() != this)
        return;
    for (QWidget* control : {static_cast<QWidget*>(m_ui->Edit1), static_cast<QWidget*>(m_ui->ListBox1)}) {
        if (control->isEnabled() && control->isVisibleTo(this)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TForm1::FormShow()
{
    Timer1->start();
}

void TForm1::Timer1Timer()
{
    Timer1->stop();
    m_ui->Label1->setText(tr("Please Wait..."));
    repaint();
    try {
        m_engine = m_engineFactory();
    } catch (const lexidot::EngineConnectError& error) {
        endForFailedConnect(QString::fromStdString(error.caption()), QString::fromUtf8(error.what()));
        return;
    } catch (const std::exception& error) {
        // Any other failure to start the engine ends the program just the same.
        endForFailedConnect(tr("Spelling Engine Error"),
                            tr("Cannot start the spelling engine: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    m_ui->Label1->setText(tr("Type/Paste word then hit Enter"));
    m_ui->Edit1->setEnabled(true);
    m_ui->Edit1->setFocus(Qt::OtherFocusReason);
    // Any focus but a click selects the input's text, also a word pasted before the engine was ready.
    m_ui->Edit1->selectAll();
    m_editHint->setOn(true);
}

void TForm1::endForFailedConnect(const QString& caption, const QString& text)
{
    m_boxes.warning(caption, text);
    emit terminateRequested();
}

void TForm1::FormClose()
{
    // A close before the first tick must not connect the engine afterwards.
    Timer1->stop();
    hideList();
    m_ui->Label1->setText(tr("Lexidot is closing down..."));
    repaint();
    m_engine.reset();
}

void TForm1::Edit1Change()
{
    m_ui->Copy1->setEnabled(false);
    hideList();
    m_ui->Label1->setText(tr("Type/Paste word then hit Enter"));
    if (m_ui->Edit1->text().isEmpty()) {
        m_ui->SpellCheck1->setEnabled(false);
        return;
    }
    m_ui->SpellCheck1->setEnabled(true);
    m_ui->ListBox1->clear();
    m_ui->ListBox1->resize(m_ui->ListBox1->width(), lexidot::oneRowListHeight(ScaleFactor));
}

void TForm1::Edit1Click()
{
    m_editHint->setOn(false);
}

void TForm1::SpellCheck1Click()
{
    CheckWord();
}

// An exception from the engine leaves the list as far as it got and reaches
// the application's exception display.
void TForm1::CheckWord()
{
    // Before the engine is connected there is nothing to ask.
    if (!m_engine)
        return;
    lexidot::ResultList* list = m_ui->ListBox1;
    list->clear();
    list->show();
    const QString typed = m_ui->Edit1->text();
    const QString lowered = typed.toLower();
    const std::u16string word = lexidot::toUtf16(lowered);
    // A word that is only right with its capitals ("Paris", "NASA", a German
    // noun) is wrong once lowered, so the text as typed gets a second asking.
    if (m_engine->isCorrect(word) || (typed != lowered && m_engine->isCorrect(lexidot::toUtf16(typed)))) {
        list->addItem(lexidot::correctMessage());
        m_rowNotes->noteCorrectWord(lowered);
        announceAnswer();
        return;
    }
    std::vector<std::u16string> suggestions;
    try {
        suggestions = m_engine->suggestions(word);
    } catch (const lexidot::CheckAbandoned&) {
        // The user has been told why; the list stays shown with nothing claimed.
        return;
    }
    list->clear();
    if (suggestions.empty()) {
        list->addItem(lexidot::noSuggestionsMessage());
        announceAnswer();
        return;
    }
    // The engine answered for the lowered text; the rows go back in the form
    // the writer typed, so that a copied row pastes in as the word stood.
    const QStringList rows = lexidot::inTypedForm(typed, suggestions);
    list->setMaximumHeight(lexidot::maximumListHeight(ScaleFactor));
    list->resize(list->width(), lexidot::suggestionListHeight(ScaleFactor, static_cast<int>(rows.size())));
    list->addItems(rows);
    announceAnswer();
}

// A screen reader hears the list's answer where the focus is.
void TForm1::announceAnswer()
{
    const lexidot::ResultList* list = m_ui->ListBox1;
    if (list->count() == 0)
        return;
    const QString first = list->item(0)->text();
    m_announcer->announce(lexidot::isMessage(first) ? first
                                                    : lexidot::Announcer::suggestionsAnswer(list->count(), first));
}

void TForm1::AboutHelp1Click()
{
    if (!m_aboutWindow)
        return;
    // Else the window system would keep this window above About/Help where they overlap.
    const lexidot::OnTopPause pause(this);
    m_aboutWindow->exec();
}

void TForm1::Paste1Click()
{
    const std::optional<QString> clipboardText = m_clipboard->text();
    if (!clipboardText)
        return;
    const QString text = lexidot::textUpToNul(*clipboardText);
    setInputText(lexidot::pastedWord(text));
    if (m_ui->Edit1->text().isEmpty())
        setInputText(text);
    // An empty or blank box has no word to ask about; an answer beside it would claim one.
    if (lexidot::isBlankText(m_ui->Edit1->text())) {
        hideList();
        return;
    }
    CheckWord();
}

void TForm1::Copy1Click()
{
    const int row = m_ui->ListBox1->selectedRow();
    if (row < 0)
        return;
    m_clipboard->setText(m_ui->ListBox1->item(row)->text() + lexidot::spaceSuffix(m_ui->Edit1->text()));
    m_announcer->confirm(lexidot::Announcer::copiedAnswer(m_ui->ListBox1->item(row)->text()));
}

void TForm1::ListBox1Click()
{
    lexidot::ResultList* list = m_ui->ListBox1;
    // A message always stands alone, so the first row tells a message list from a list of words.
    if (list->count() > 0 && lexidot::isMessage(list->item(0)->text())) {
        list->setCurrentRow(-1);
        m_ui->Copy1->setEnabled(false);
    } else {
        m_ui->Copy1->setEnabled(true);
    }
    m_listHint->setOn(false);
}

void TForm1::ListBox1DblClick()
{
    const int row = m_ui->ListBox1->selectedRow();
    if (row < 0)
        return;
    const QString suffix = lexidot::spaceSuffix(m_ui->Edit1->text());
    m_clipboard->setText(m_ui->ListBox1->item(row)->text() + suffix);
    setInputText(lexidot::textUpToNul(m_clipboard->text().value_or(QString())));
    hideList();
    m_ui->Label1->setText(lexidot::copiedMessage());
    m_announcer->confirm(lexidot::copiedMessage());
}

void TForm1::Edit1MouseDown(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    m_ui->Paste1->setEnabled(m_clipboard->holdsText());
}
