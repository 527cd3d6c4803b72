#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace lexidot {

class AccessibleNotice;

// Tells a screen reader the answer of a check without moving the focus, in
// two ways, for screen readers that listen for either. The answer becomes the
// accessible description of the control that has the focus: Qt reports the
// change as a DescriptionChanged event, which reaches AT-SPI as
// object:property-change:accessible-description, and screen readers speak a
// changed description of the focused object. Under Qt 6.4 that event carries
// the object instead of the text, and Orca speaks nothing of it; so the answer
// is also shown as an accessible notice, which Orca speaks. Once the result
// list hides, the control's own description comes back and the notice goes.
class Announcer : public QObject
{
    Q_OBJECT

public:
    /// Announces through whichever of @p controls has the focus, the first
    /// when none has; @p resultList ends the answer when it hides. Owned by
    /// @p resultList.
    Announcer(QList<QWidget*> controls, QWidget* resultList);

    void announce(const QString& answer);
    /// Tells @p message, which answers no check (that a word is now on the
    /// clipboard), as a notice alone: no description outlives it.
    void confirm(const QString& message);

    /// What a list of @p count suggestions whose first is @p first says.
    static QString suggestionsAnswer(int count, const QString& first);
    /// What a copy of @p word by the menu or Ctrl+C says.
    static QString copiedAnswer(const QString& word);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* announcingControl() const;
    void restoreDescription();

    QList<QWidget*> m_controls;
    AccessibleNotice* m_notice;
    QPointer<QWidget> m_announcedOn;
    QString m_ownDescription;
};

} // namespace lexidot
