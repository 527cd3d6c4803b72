#pragma once

#include "engine/word/Automation.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A recording fake of the word engine's automation layer. It answers from a
// small word table, logs every call and every release in order, keeps every
// object it hands out (so that releases can be counted after the engine is
// gone), and can make any one call fail or succeed without its object.
class FakeAutomation : public lexidot::word::Automation
{
public:
    using HResult = lexidot::word::HResult;
    using AutomationValue = lexidot::word::AutomationValue;

    // The calls a test can make go wrong.
    enum class Step {
        Create,
        QueryApplication,
        WindowState,
        Visible,
        Documents,
        Add,
        Quit,
        CheckSpelling,
        GetSpellingSuggestions,
        Count,
        Item,
        Name
    };

    struct Call
    {
        std::string what;                       // e.g. "put WindowState 2", "Item 1", "release Documents"
        std::u16string word;                    // the word of a spelling call
        std::vector<AutomationValue> arguments; // the by-reference arguments, in order
    };

    // A handed-out object and how often it was released.
    struct Object
    {
        virtual ~Object() = default;
        std::string name;
        int releases = 0;
    };

    FakeAutomation();
    ~FakeAutomation() override;

    // Configuration.
    std::set<std::u16string> correctWords;
    std::map<std::u16string, std::vector<std::u16string>> suggestionsByWord;
    std::map<HResult, std::string> systemMessages;
    bool debuggerAttached = false;
    // Whether a failing CheckSpelling still writes its answer, as a server may before it fails.
    bool answerWrittenOnFailure = false;

    // Makes @p step return @p status without handing out an object. For Item and Name, @p index picks
    // the one call that fails (0: every call).
    void fail(Step step, HResult status, int index = 0);
    // Makes @p step succeed without handing out its object.
    void handOutNothing(Step step);

    // What happened.
    std::vector<Call> calls;
    std::vector<std::string> misuses; // calls on released objects, releases beyond the first
    int debuggerBreaks = 0;

    std::vector<std::string> callNames() const;
    const Call* findCall(const std::string& what) const;
    // "name: n releases" for every object not released exactly once.
    std::vector<std::string> releaseFaults() const;
    int objectCount() const { return static_cast<int>(m_objects.size()); }

    // The layer.
    HResult createApplicationObject(lexidot::word::Ref<lexidot::word::AutomationObject>& object) override;
    HResult queryApplication(lexidot::word::AutomationObject& object,
                             lexidot::word::Ref<lexidot::word::Application>& application) override;
    std::optional<std::string> systemMessage(HResult status) override;
    bool debuggerPresent() override { return debuggerAttached; }
    void breakIntoDebugger() override { ++debuggerBreaks; }

    // For the fake's objects.
    void record(Call call);
    void use(const Object& object, const std::string& what);
    void release(Object& object);
    HResult statusOf(Step step, int index = 0) const;
    bool handsOut(Step step, int index = 0) const;
    void keep(std::unique_ptr<Object> object) { m_objects.push_back(std::move(object)); }

private:
    struct Failure
    {
        Step step;
        HResult status;
        int index;
    };
    std::vector<Failure> m_failures;
    std::set<Step> m_nothingFrom;
    std::vector<std::unique_ptr<Object>> m_objects;
};
