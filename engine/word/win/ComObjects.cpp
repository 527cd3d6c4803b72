/*
 * Turns calls of the automation layer into calls through the function-table slots of the server's
 * objects. A method picks its slot from the shared layout, queues its arguments in a SlotCall in
 * parameter order and states the type of the result, if there is one. An object that comes back is
 * wrapped with the same layout, so the application leads to documents and suggestion lists, and a
 * list to its entries.
 */
#include "engine/word/win/ComObjects.h"

#include "engine/word/win/SlotCall.h"

namespace lexidot::word::win {

namespace {

using Layout = std::shared_ptr<const WordLayout>;

// One COM reference; release() gives it up and ends the wrapper.
template <class Interface>
class ComObject : public Interface
{
public:
    // Takes over the caller's reference without adding one, so the caller must not release it
    // afterwards.
    ComObject(IUnknown* object, Layout layout) : m_object(object), m_layout(std::move(layout)) {}
    void release() override
    {
        m_object->Release();
        delete this;
    }

protected:
    virtual ~ComObject() = default;

    // Hands the object left by a successful call to @p out, wrapped as W.
    template <class W, class Held>
    HRESULT handOut(HRESULT status, IUnknown* object, Ref<Held>& out)
    {
        // A failure or a null object leaves the holder untouched, and the status is passed on
        // unchanged. Success with an empty holder is therefore possible.
        if (SUCCEEDED(status) && object)
            out.reset(new W(object, m_layout));
        return status;
    }

    IUnknown* m_object;
    Layout m_layout;
};

class ComSuggestion final : public ComObject<SpellingSuggestion>
{
public:
    using ComObject::ComObject;
    HResult name(std::u16string& name) override
    {
        BSTR text = nullptr;
        SlotCall call(m_layout->name);
        const HRESULT status = call.callFor(m_object, VT_BSTR, &text);
        // The length comes from the BSTR itself, so a null character inside the text does not cut
        // it short. A null BSTR leaves the caller's string as it was.
        if (SUCCEEDED(status) && text)
            name.assign(reinterpret_cast<const char16_t*>(text), SysStringLen(text));
        SysFreeString(text);
        return status;
    }
};

class ComSuggestions final : public ComObject<SpellingSuggestions>
{
public:
    using ComObject::ComObject;
    HResult count(std::int32_t& count) override
    {
        // The slot writes through a LONG pointer; the caller's count changes only when the call
        // succeeds.
        LONG value = 0;
        SlotCall call(m_layout->count);
        const HRESULT status = call.callFor(m_object, VT_I4, &value);
        if (SUCCEEDED(status))
            count = value;
        return status;
    }
    HResult item(std::int32_t index, Ref<SpellingSuggestion>& item) override
    {
        IUnknown* object = nullptr;
        SlotCall call(m_layout->item);
        call.int32(index);
        // VT_UNKNOWN only tells DispCallFunc that a pointer is passed. What arrives is the
        // interface named in the type information, so its slots can be called without another
        // QueryInterface.
        const HRESULT status = call.callFor(m_object, VT_UNKNOWN, &object);
        return handOut<ComSuggestion>(status, object, item);
    }
};

// Has no calls of its own; it keeps the reference to the document until release().
class ComDocument final : public ComObject<Document>
{
public:
    using ComObject::ComObject;
};

class ComDocuments final : public ComObject<Documents>
{
public:
    using ComObject::ComObject;
    HResult add(AutomationValue& templateName, AutomationValue& newTemplate, Ref<Document>& document) override
    {
        IUnknown* object = nullptr;
        SlotCall call(m_layout->add);
        // SlotCall passes its own copies, so whatever the server writes into them does not come
        // back to the caller's values.
        call.byReference(templateName);
        call.byReference(newTemplate);
        const HRESULT status = call.callFor(m_object, VT_UNKNOWN, &object);
        return handOut<ComDocument>(status, object, document);
    }
};

class ComApplication final : public ComObject<Application>
{
public:
    using ComObject::ComObject;
    HResult putWindowState(std::int32_t state) override
    {
        SlotCall call(m_layout->putWindowState);
        call.int32(state);
        return call.call(m_object);
    }
    HResult putVisible(bool visible) override
    {
        SlotCall call(m_layout->putVisible);
        // VARIANT_TRUE is -1, not 1, so a C++ bool must not be passed on as it is.
        call.boolean(visible ? VARIANT_TRUE : VARIANT_FALSE);
        return call.call(m_object);
    }
    HResult documents(Ref<Documents>& documents) override
    {
        IUnknown* object = nullptr;
        SlotCall call(m_layout->getDocuments);
        const HRESULT status = call.callFor(m_object, VT_UNKNOWN, &object);
        return handOut<ComDocuments>(status, object, documents);
    }
    HResult quit(AutomationValue& saveChanges, AutomationValue& originalFormat, AutomationValue& routeDocument) override
    {
        SlotCall call(m_layout->quit);
        call.byReference(saveChanges);
        call.byReference(originalFormat);
        call.byReference(routeDocument);
        return call.call(m_object);
    }
    HResult checkSpelling(const std::u16string& word, std::span<AutomationValue, 12> arguments,
                          std::int16_t& answer) override
    {
        // Copied back whatever the status, so a failed call can still change the answer; the
        // caller must look at the status first.
        VARIANT_BOOL result = answer;
        SlotCall call(m_layout->checkSpelling);
        call.string(word);
        // Position alone tells the server which argument is which. The word, these 12 and the
        // result make 14 parameters, before any optional extras.
        for (const auto& argument : arguments)
            call.byReference(argument);
        const HRESULT status = call.callFor(m_object, VT_BOOL, &result);
        answer = result;
        return status;
    }
    HResult getSpellingSuggestions(const std::u16string& word, std::span<AutomationValue, 13> arguments,
                                   Ref<SpellingSuggestions>& suggestions) override
    {
        IUnknown* object = nullptr;
        SlotCall call(m_layout->getSpellingSuggestions);
        call.string(word);
        for (const auto& argument : arguments)
            call.byReference(argument);
        const HRESULT status = call.callFor(m_object, VT_UNKNOWN, &object);
        return handOut<ComSuggestions>(status, object, suggestions);
    }
};

} // namespace

void ComServerObject::release()
{
    // Ends only the reference given to the constructor; an application interface queried from the
    // object holds its own.
    m_object->Release();
    delete this;
}

Application* wrapApplication(IUnknown* application, std::shared_ptr<const WordLayout> layout)
{
    return new ComApplication(application, std::move(layout));
}

} // namespace lexidot::word::win
