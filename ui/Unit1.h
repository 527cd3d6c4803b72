#pragma once

#include "engine/SpellEngine.h"

#include <QWidget>

#include <functional>
#include <memory>

class QMenu;
class QTimer;
class TForm2;

namespace Ui {
class TForm1;
}

namespace lexidot {
class Announcer;
class AutoSizer;
class Clipboard;
class HintSwitch;
class MessageBoxes;
class RowNotes;
class ScreenCentring;
class Speaker;
class SpeechItems;
class WordNotes;
} // namespace lexidot

// The main window: a narrow strip that stays on top of all other windows,
// with the input box for one word, the status line and the result list.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    /// Builds the window hidden and not connected; the engine is connected
    /// through @p engineFactory shortly after the window first shows.
    /// Message boxes go through @p boxes, which must outlive the window,
    /// and the clipboard is read and written through @p clipboard.
    TForm1(lexidot::SpellEngineFactory engineFactory, lexidot::MessageBoxes& boxes,
           std::unique_ptr<lexidot::Clipboard> clipboard, QWidget* parent = nullptr);
    ~TForm1() override;

    /// The window that "About/Help" shows modally.
    void setAboutWindow(TForm2* aboutWindow);
    /// What says the words of the menus' speech items; until it is set they are disabled.
    void setSpeaker(std::unique_ptr<lexidot::Speaker> speaker);
    /// What the window tells about the words it shows; none for a language without notes.
    void setWordNotes(std::unique_ptr<lexidot::WordNotes> notes);

    const QString VersionText;
    // The screen's logical dots per inch divided by 96; every list height is scaled by it.
    float ScaleFactor;

signals:
    /// The engine could not be connected and the program should end.
    void terminateRequested();
    /// An event handler ended early with an exception that said @p message;
    /// the application's exception display shows it.
    void handlerFailed(const QString& message);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void FormShow();
    void FormClose();
    void Timer1Timer();
    void Edit1Change();
    void Edit1Click();
    void SpellCheck1Click();
    void CheckWord();
    void AboutHelp1Click();
    void Paste1Click();
    void Copy1Click();
    void ListBox1Click();
    void ListBox1DblClick();
    void Edit1MouseDown(Qt::MouseButton button);

private:
    void finishForm();
    void runAtHandlerEdge(const std::function<void()>& handler);
    std::function<void()> atHandlerEdge(void (TForm1::*handler)());
    void buildMenus();
    void addSpeechItems();
    void hideList();
    void focusFirstControl();
    void setInputText(QStringView text);
    void endForFailedConnect(const QString& caption, const QString& text);
    void announceAnswer();

    std::unique_ptr<Ui::TForm1> m_ui;
    lexidot::SpellEngineFactory m_engineFactory;
    lexidot::MessageBoxes& m_boxes;
    std::unique_ptr<lexidot::Clipboard> m_clipboard;
    std::unique_ptr<lexidot::SpellEngine> m_engine;
    TForm2* m_aboutWindow = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QTimer* Timer1 = nullptr;
    lexidot::HintSwitch* m_editHint = nullptr;
    lexidot::HintSwitch* m_listHint = nullptr;
    lexidot::AutoSizer* m_autoSizer = nullptr;
    lexidot::ScreenCentring* m_centring = nullptr;
    lexidot::Announcer* m_announcer = nullptr;
    lexidot::SpeechItems* m_speechItems = nullptr;
    lexidot::RowNotes* m_rowNotes = nullptr;
    bool m_shownBefore = false;
};
