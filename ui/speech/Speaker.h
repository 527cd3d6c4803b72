#pragma once

#include <QObject>
#include <QString>

namespace lexidot {

// What says a word aloud for the window. A speaker may find only when it is
// first asked that it cannot speak; it then tells why, in words for the user,
// and signals the change.
class Speaker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Empty while the speaker can speak as far as it knows; else why it cannot.
    virtual QString unavailableReason() const = 0;

    /// Finds out what can be known cheaply, before a menu with speech opens.
    virtual void probe() {}

    /// Says @p text aloud, stopping what is still being said.
    virtual void say(const QString& text) = 0;

    /// The language of the words to say, as the dictionary names it ("en_US", "de_DE").
    virtual void setLanguage(const QString& language) { (void)language; }

signals:
    void availabilityChanged();
};

// The speaker of a build without speech: it never speaks.
class NoSpeaker : public Speaker
{
    Q_OBJECT

public:
    using Speaker::Speaker;

    QString unavailableReason() const override { return tr("Speech Not Built In"); }
    void say(const QString& text) override { (void)text; }
};

} // namespace lexidot
