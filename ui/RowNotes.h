#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QListWidget;
class QTimer;
class QWindow;

namespace lexidot {

class NotePanel;
class WordNotes;

// The notes of the result list's rows: the selected row's meaning, and for
// a word found correct its own and the words often confused with it, shown
// in a note beside the window and given to the row as its accessible
// description, so that a screen reader speaks it with the row. Without
// notes (another language, no data) nothing shows.
class RowNotes : public QObject
{
    Q_OBJECT

public:
    /// Follows the rows of @p list in @p window.
    RowNotes(QWidget* window, QListWidget* list);
    ~RowNotes() override;

    void setNotes(std::unique_ptr<WordNotes> notes);

    /// The list's one row says that @p word is correct: the note tells about the word.
    void noteCorrectWord(const QString& word);

    /// The note beside the window, for the tests.
    const NotePanel& panel() const { return *m_panel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteSelectedRow();
    void noteShownRows();
    void showNote(int row, const QString& word);
    void hideNote();
    void focusMoved(QWindow* focus);

    QWidget* m_window;
    QListWidget* m_list;
    NotePanel* m_panel;
    QTimer* m_setsWait;
    std::unique_ptr<WordNotes> m_notes;
    // The word the list's message row stands for while it says "Correct!".
    QString m_correctWord;
    // The note is put away while another window of the program has the focus.
    bool m_putAway = false;
};

} // namespace lexidot
