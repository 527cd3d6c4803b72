#include "ui/RowNotes.h"

#include "engine/notes/WordNotes.h"
#include "ui/NotePanel.h"
#include "ui/NoteText.h"

#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace lexidot {

namespace {

// How often a note of a correct word looks again for the confusable sets while they are being made.
constexpr int SetsWaitMs = 200;

} // namespace

RowNotes::RowNotes(QWidget* window, QListWidget* list)
    : QObject(window), m_window(window), m_list(list), m_panel(new NotePanel(window)), m_setsWait(new QTimer(this))
{
    m_setsWait->setInterval(SetsWaitMs);
    connect(m_setsWait, &QTimer::timeout, this, [this] {
        if (!m_notes || m_notes->setsReady())
            m_setsWait->stop();
        if (!m_correctWord.isEmpty())
            noteShownRows();
    });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &RowNotes::focusMoved);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &RowNotes::noteSelectedRow);
    // A check clears the list and fills it anew; what the note said is gone with the rows.
    connect(m_list->model(), &QAbstractItemModel::modelReset, this, [this] {
        m_correctWord.clear();
        hideNote();
    });
    m_list->installEventFilter(this);
    m_window->installEventFilter(this);
}

RowNotes::~RowNotes() = default;

void RowNotes::setNotes(std::unique_ptr<WordNotes> notes)
{
    m_notes = std::move(notes);
}

void RowNotes::noteCorrectWord(const QString& word)
{
    m_correctWord = word;
    showNote(0, word);
    if (m_notes && !m_notes->setsReady())
        m_setsWait->start();
}

void RowNotes::noteSelectedRow()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty() || !m_correctWord.isEmpty()) {
        if (m_correctWord.isEmpty())
            hideNote();
        return;
    }
    showNote(m_list->row(selected.first()), selected.first()->text());
}

// The note of what the list shows now: the correct word, or the selected row.
void RowNotes::noteShownRows()
{
    if (!m_list->isVisible())
        return;
    if (!m_correctWord.isEmpty() && m_list->count() == 1)
        showNote(0, m_correctWord);
    else
        noteSelectedRow();
}

// About/Help or a message box of the program's own would have the note over
// it; another program's window leaves the note beside the window it is about.
void RowNotes::focusMoved(QWindow* focus)
{
    if (!focus)
        return;
    if (focus == m_window->windowHandle()) {
        if (std::exchange(m_putAway, false))
            noteShownRows();
        return;
    }
    if (m_panel->isVisible()) {
        m_panel->hide();
        m_putAway = true;
    }
}

void RowNotes::showNote(int row, const QString& word)
{
    QListWidgetItem* item = m_list->item(row);
    const QString text = m_notes && item ? noteText(*m_notes, word) : QString();
    if (item)
        item->setData(Qt::AccessibleDescriptionRole, text.isEmpty() ? QVariant() : QVariant(text));
    if (text.isEmpty() || !m_window->isVisible() || m_putAway) {
        m_panel->hide();
        return;
    }
    m_panel->showBeside(*m_window, text);
}

void RowNotes::hideNote()
{
    m_setsWait->stop();
    m_putAway = false;
    m_panel->hide();
}

bool RowNotes::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Hide:
        if (watched == m_list || watched == m_window)
            hideNote();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_window && m_panel->isVisible())
            m_panel->follow(*m_window);
        break;
    case QEvent::WindowStateChange:
        if (watched == m_window && m_window->isMinimized())
            hideNote();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lexidot
