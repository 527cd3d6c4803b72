#pragma once

#include "engine/word/AutomationValue.h"
#include "engine/word/Ref.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The few operations the word engine needs from the word processor's automation
// server and from the platform. The engine keeps the argument sets, the call
// order and the reference counting; a realisation of this layer only forwards
// each operation to the server. Every object handed out through a Ref is a
// reference the engine owns and releases exactly once.
namespace lexidot::word {

/// A reference-counted object of the server.
class AutomationObject
{
public:
    /// Gives up this reference.
    virtual void release() = 0;

protected:
    ~AutomationObject() = default;
};

/// One entry of a suggestion list.
class SpellingSuggestion : public AutomationObject
{
public:
    /// Gets the suggested text.
    virtual HResult name(std::u16string& name) = 0;
};

/// The suggestion list for one word; entries are numbered from 1.
class SpellingSuggestions : public AutomationObject
{
public:
    /// Gets the number of entries.
    virtual HResult count(std::int32_t& count) = 0;
    /// Gets the entry at @p index (1-based) into the empty @p item.
    virtual HResult item(std::int32_t index, Ref<SpellingSuggestion>& item) = 0;
};

/// A document of the server; the engine only holds and releases it.
class Document : public AutomationObject
{
};

/// The server's collection of open documents.
class Documents : public AutomationObject
{
public:
    /// Adds a new document into the empty @p document; both arguments are passed by reference.
    virtual HResult add(AutomationValue& templateName, AutomationValue& newTemplate, Ref<Document>& document) = 0;
};

/// The server's application object.
class Application : public AutomationObject
{
public:
    /// Puts the window state (2 is minimized).
    virtual HResult putWindowState(std::int32_t state) = 0;
    /// Puts the visibility, passed as a plain OLE Boolean.
    virtual HResult putVisible(bool visible) = 0;
    /// Gets the documents collection into the empty @p documents.
    virtual HResult documents(Ref<Documents>& documents) = 0;
    /// Asks the server to quit; the three arguments are passed by reference.
    virtual HResult quit(AutomationValue& saveChanges, AutomationValue& originalFormat,
                         AutomationValue& routeDocument) = 0;
    /// Checks @p word; @p arguments are the twelve arguments after it, in the server's order, each by reference.
    /// @p answer is the OLE Boolean result and keeps its value when the server does not write it.
    virtual HResult checkSpelling(const std::u16string& word, std::span<AutomationValue, 12> arguments,
                                  std::int16_t& answer) = 0;
    /// Gets the suggestions for @p word into the empty @p suggestions; @p arguments are the thirteen arguments
    /// after the word, in the server's order, each by reference.
    virtual HResult getSpellingSuggestions(const std::u16string& word, std::span<AutomationValue, 13> arguments,
                                           Ref<SpellingSuggestions>& suggestions) = 0;
};

/// The entry points: the server's creation and the platform services the failure reports need.
class Automation
{
public:
    virtual ~Automation() = default;

    /// Creates a new application object of the word processor, in-process or as a local server, as a plain
    /// object reference into the empty @p object.
    virtual HResult createApplicationObject(Ref<AutomationObject>& object) = 0;
    /// Asks @p object for its application interface, into the empty @p application.
    virtual HResult queryApplication(AutomationObject& object, Ref<Application>& application) = 0;
    /// The system's message text for @p status, in UTF-8 and exactly as the system gives it, if it has one.
    virtual std::optional<std::string> systemMessage(HResult status) = 0;
    /// Whether a debugger is attached to the process.
    virtual bool debuggerPresent() = 0;
    /// Breaks into the attached debugger.
    virtual void breakIntoDebugger() = 0;
};

} // namespace lexidot::word
