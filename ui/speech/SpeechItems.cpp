/*
 * Each menu's pair of actions shares one speaker and keeps a callback that fetches the word when
 * needed. Opening a menu probes the speaker and then refreshes the pairs; a trigger fetches the
 * word again and speaks it. Between openings, the owner must call refresh() when a word changes,
 * because a disabled action ignores its shortcut too.
 */
#include "ui/speech/SpeechItems.h"

#include "ui/speech/Speaker.h"
#include "ui/speech/SpokenText.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace lexidot {

SpeechItems::SpeechItems(QWidget* window) : QObject(window), m_window(window)
{
    // Keeps m_speaker non-null from the start, as refresh() and the triggers use it unchecked.
    setSpeaker(std::make_unique<NoSpeaker>());
}

// Defined here because unique_ptr needs the complete Speaker type to delete it.
SpeechItems::~SpeechItems() = default;

void SpeechItems::addTo(QMenu* menu, QAction* before, const QString& nameSuffix, WordSource word)
{
    Pair pair{newItem(QStringLiteral("SayIt") + nameSuffix, tr("Say It"), QKeySequence(Qt::CTRL | Qt::Key_S)),
              newItem(QStringLiteral("SpellItOut") + nameSuffix, tr("Spell It Out"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
              std::move(word)};
    menu->insertActions(before, {pair.sayIt, pair.spellItOut});
    // Only these items have hints, so no other item starts showing its text as one.
    menu->setToolTipsVisible(true);
    connect(menu, &QMenu::aboutToShow, this, &SpeechItems::probeAndRefresh);
    // The lambda copies the callback, so moving the pair later is harmless, but reads m_speaker
    // when triggered, so a replaced speaker takes effect.
    connect(pair.sayIt, &QAction::triggered, this,
            [this, source = pair.word] { m_speaker->say(sayableText(source())); });
    connect(pair.spellItOut, &QAction::triggered, this,
            [this, source = pair.word] { m_speaker->say(spelledOut(source())); });
    m_pairs.push_back(std::move(pair));
    refresh();
}

QAction* SpeechItems::newItem(const QString& name, const QString& text, const QKeySequence& keys)
{
    auto* item = new QAction(text, m_window);
    item->setObjectName(name);
    item->setShortcut(keys);
    return item;
}

void SpeechItems::setSpeaker(std::unique_ptr<Speaker> speaker)
{
    // Destroys the previous speaker, which also drops its signal connection.
    m_speaker = std::move(speaker);
    connect(m_speaker.get(), &Speaker::availabilityChanged, this, &SpeechItems::refresh);
    refresh();
}

void SpeechItems::probeAndRefresh()
{
    m_speaker->probe();
    refresh();
}

void SpeechItems::refresh()
{
    const QString reason = m_speaker->unavailableReason();
    for (const Pair& pair : m_pairs) {
        // A word of blanks alone, such as "  ", trims to empty and disables both items.
        const bool enabled = reason.isEmpty() && !sayableText(pair.word()).isEmpty();
        for (QAction* item : {pair.sayIt, pair.spellItOut}) {
            item->setEnabled(enabled);
            item->setToolTip(reason);
        }
    }
}

} // namespace lexidot
