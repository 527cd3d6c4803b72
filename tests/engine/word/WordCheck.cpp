// Checks the Windows realisation of the word engine's automation layer: the
// system's message texts, calls through function-table slots (against a probe
// object of our own, so no word processor is needed), and the connect. With a
// word processor installed it then checks the words given on the command line.
// Exit code 0 when every check passes.

#include "engine/word/Question.h"
#include "engine/word/WordEngine.h"
#include "engine/word/win/ComAutomation.h"
#include "engine/word/win/SlotCall.h"
#include "engine/word/win/WideText.h"

#include <windows.h>

#include "Expect.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace lexidot::word;

namespace {

// Answers every question with Yes, after printing it.
class ConsoleQuestion : public Question
{
public:
    // Returns without reading any input, so a question raised by the engine never halts the run.
    Answer ask(const std::string& caption, const std::string& text) override
    {
        std::printf("[%s] %s\n", caption.c_str(), text.c_str());
        return Answer::Yes;
    }
};

// An object whose function table has slots shaped like the server's members.
struct Probe : IUnknown
{
    // These three hold what the probe's methods received, for checkSlotCalls to inspect. values
    // only grows, so it has to be cleared before a second call's arguments are counted.
    std::wstring word;
    std::vector<VARIANT> values;
    LONG state = 0;

    // The three IUnknown methods take slots 0 to 2, so the first virtual method declared after
    // them lands in slot 3. Declaration order is the slot order here: inserting or moving a
    // virtual method would send the calls in checkSlotCalls to the wrong function.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The counts are constants because the probe lives on the stack of checkSlotCalls; no
    // reference decides its lifetime and Release must not delete it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // Slot 3: a word, twelve values by reference, a Boolean result.
    virtual HRESULT STDMETHODCALLTYPE check(BSTR text, VARIANT* v1, VARIANT* v2, VARIANT* v3, VARIANT* v4, VARIANT* v5,
                                            VARIANT* v6, VARIANT* v7, VARIANT* v8, VARIANT* v9, VARIANT* v10,
                                            VARIANT* v11, VARIANT* v12, VARIANT_BOOL* result)
    {
        // The length comes from the BSTR's own prefix rather than from a search for a terminator,
        // so the trailing space and anything after an embedded null would show up in the
        // comparison.
        word.assign(text, SysStringLen(text));
        // Each VARIANT is copied bit by bit. That is enough for the Booleans, integers and error
        // codes sent here, which own no memory.
        for (VARIANT* v : {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12})
            values.push_back(*v);
        *result = VARIANT_TRUE;
        return S_OK;
    }
    // Slot 4: a 32-bit integer by value; answers with a failure of its own.
    virtual HRESULT STDMETHODCALLTYPE putState(LONG value)
    {
        // Stored before the failure is returned, so one call shows both that the argument arrived
        // and that the status came back unaltered.
        state = value;
        return static_cast<HRESULT>(0x800A1066);
    }
    // Slot 5: four values by reference, an object result.
    virtual HRESULT STDMETHODCALLTYPE add(VARIANT* v1, VARIANT* v2, VARIANT* v3, VARIANT* v4, IUnknown** result)
    {
        for (VARIANT* v : {v1, v2, v3, v4})
            values.push_back(*v);
        *result = this;
        return S_OK;
    }
    // Slot 6: a string result.
    virtual HRESULT STDMETHODCALLTYPE name(BSTR* result)
    {
        *result = SysAllocString(L"Bonjour");
        return S_OK;
    }
};

// The type is compared before the payload is read. An error code can be read through V_I4 because
// both are 32-bit members at the same place in the union, while a Boolean fills only 16 bits and
// needs V_BOOL. A true Boolean must be passed as VARIANT_TRUE, which is -1, not 1.
bool isValue(const VARIANT& v, VARTYPE type, LONG value)
{
    if (V_VT(&v) != type)
        return false;
    return type == VT_BOOL ? V_BOOL(&v) == value : V_I4(&v) == value;
}

// Turns a slot number into a byte offset in the function table: slot 5 gives 40 with 8-byte
// pointers and 20 with 4-byte ones.
win::Slot slot(int index, UINT optionalExtras = 0)
{
    return {static_cast<ULONG_PTR>(index * sizeof(void*)), optionalExtras};
}

void checkSlotCalls()
{
    Probe probe;
    {
        std::vector<AutomationValue> sent(12, AutomationValue::omitted());
        // Three differing values among nine omitted ones, so that a shifted or swapped argument
        // changes what the probe records.
        sent[1] = AutomationValue::boolean(false);
        sent[2] = AutomationValue::boolean(true);
        sent[3] = AutomationValue::int32(0);
        // Arguments are added in the parameter order of check: the word, then the twelve values.
        // The result pointer is not added but given to callFor.
        win::SlotCall call(slot(3));
        call.string(u"\u00e9t\u00e9 pass\u00e9 ");
        for (const auto& value : sent)
            call.byReference(value);
        // Starts as false, so a true answer can only have been written by the probe.
        VARIANT_BOOL answer = VARIANT_FALSE;
        expect(call.callFor(&probe, VT_BOOL, &answer) == S_OK && answer == VARIANT_TRUE, "slot call returns");
        expect(probe.word == L"\u00e9t\u00e9 pass\u00e9 ", "slot call passes the word unchanged");
        bool same = probe.values.size() == 12;
        for (size_t i = 0; same && i < 12; ++i) {
            // Indexes 1, 2 and 3 mirror the values set in sent; every other position must hold the
            // error code that marks an omitted argument.
            const VARTYPE type = i == 1 || i == 2 ? VT_BOOL : i == 3 ? VT_I4 : VT_ERROR;
            const LONG value = i == 1 ? VARIANT_FALSE : i == 2 ? VARIANT_TRUE : i == 3 ? 0 : DISP_E_PARAMNOTFOUND;
            same = isValue(probe.values[i], type, value);
        }
        expect(same, "slot call passes the values by reference, in order");
    }
    {
        win::SlotCall call(slot(4));
        call.int32(2);
        expect(call.call(&probe) == static_cast<HRESULT>(0x800A1066) && probe.state == 2,
               "slot call passes an integer and returns the server's status");
    }
    {
        // Drops the twelve values of the first block, which would otherwise make the count 16
        // instead of 4.
        probe.values.clear();
        // add takes four values but only two are supplied below; the 2 given here asks for the
        // remaining two as omitted ones. The probe must therefore record 2 + 2 = 4 values, all
        // alike.
        win::SlotCall call(slot(5, 2));
        call.byReference(AutomationValue::omitted());
        call.byReference(AutomationValue::omitted());
        IUnknown* result = nullptr;
        expect(call.callFor(&probe, VT_UNKNOWN, &result) == S_OK && result == &probe, "slot call returns an object");
        bool omitted = probe.values.size() == 4;
        for (const auto& value : probe.values)
            omitted = omitted && isValue(value, VT_ERROR, DISP_E_PARAMNOTFOUND);
        expect(omitted, "slot call passes further optional arguments as omitted");
    }
    {
        BSTR text = nullptr;
        win::SlotCall call(slot(6));
        expect(call.callFor(&probe, VT_BSTR, &text) == S_OK && text && std::wstring(text) == L"Bonjour",
               "slot call returns a string");
        // The string was allocated by the probe's name method and belongs to the caller.
        // SysFreeString accepts null, so a failed call needs no separate branch.
        SysFreeString(text);
    }
}

void checkSystemMessages(win::ComAutomation& automation)
{
    const auto known = automation.systemMessage(E_ACCESSDENIED);
    expect(known && !known->empty(), "the system has a text for E_ACCESSDENIED");
    // The same code that putState returns. An empty optional is expected here, which tells a
    // missing text apart from an empty one.
    expect(!automation.systemMessage(static_cast<HRESULT>(0x800A1066)), "the system has no text for a server code");
}

void checkWords(int argc, char** argv)
{
    // Only a failed connect is handled. On a machine without the word processor it counts as a
    // pass, provided both of its texts match; an exception of an unrelated type would leave main.
    try {
        auto engine = connectWordEngine(std::make_shared<win::ComAutomation>(), std::make_shared<ConsoleQuestion>());
        std::printf("connected to the word processor\n");
        // Starts at 1 to skip the program name. With no words given, the connect is still tried.
        for (int i = 1; i < argc; ++i) {
            const std::wstring wide = win::toWide(argv[i]);
            // wchar_t is 16 bits wide on Windows, so the units copy across one to one and
            // surrogate pairs stay intact.
            const std::u16string word(wide.begin(), wide.end());
            if (engine->isCorrect(word)) {
                std::printf("%s: Correct!\n", argv[i]);
                continue;
            }
            std::printf("%s:", argv[i]);
            for (const auto& suggestion : engine->suggestions(word))
                std::printf(" %s", win::toUtf8(std::wstring(suggestion.begin(), suggestion.end())).c_str());
            std::printf("\n");
        }
    } catch (const lexidot::EngineConnectError& error) {
        std::printf("no word processor: %s / %s\n", error.caption().c_str(), error.what());
        expect(error.caption() == "Word Server Error" && std::string(error.what()) == "Cannot locate MS Word",
               "a failed connect gives the connect failure");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Used for the message checks only; checkWords makes its own layer for the engine to share.
    win::ComAutomation automation;
    checkSystemMessages(automation);
    checkSlotCalls();
    checkWords(argc, argv);
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
