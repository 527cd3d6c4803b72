#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace lexidot {

class Speaker;

// The context menus' "Say It" and "Spell It Out" items, Ctrl+S and
// Ctrl+Shift+S, for the word each menu is about. An item is enabled while
// its menu has a word and the speaker can speak; when the speaker cannot,
// the item's hint says why.
class SpeechItems : public QObject
{
    Q_OBJECT

public:
    /// The word a menu is about, as it stands now; empty for none.
    using WordSource = std::function<QString()>;

    /// The items belong to @p window; they say nothing until a speaker is set.
    explicit SpeechItems(QWidget* window);
    ~SpeechItems() override;

    /// Puts a pair of items into @p menu before @p before (at its end when
    /// null), named "SayIt" and "SpellItOut" followed by @p nameSuffix.
    void addTo(QMenu* menu, QAction* before, const QString& nameSuffix, WordSource word);

    /// Speaks through @p speaker from now on.
    void setSpeaker(std::unique_ptr<Speaker> speaker);

    /// Sets the items' enabled state and hints anew, after their words changed.
    void refresh();

private:
    struct Pair
    {
        QAction* sayIt;
        QAction* spellItOut;
        WordSource word;
    };

    QAction* newItem(const QString& name, const QString& text, const QKeySequence& keys);
    void probeAndRefresh();

    QWidget* m_window;
    std::unique_ptr<Speaker> m_speaker;
    std::vector<Pair> m_pairs;
};

} // namespace lexidot
