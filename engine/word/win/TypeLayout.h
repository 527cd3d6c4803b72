#pragma once

#include <windows.h>

// Where the members the engine calls sit in the function tables of the server's
// interfaces. The tables follow the server's type library, which we do not copy;
// they are read at run time from the type information the server registers, and
// each member's parameter list is checked against the values the engine passes.
namespace lexidot::word::win {

/// One member's place in a function table.
struct Slot
{
    ULONG_PTR offset = 0;    // byte offset of the function in the table
    UINT optionalExtras = 0; // optional by-reference parameters after ours, passed as omitted
};

struct WordLayout
{
    // _Application
    Slot putWindowState;
    Slot putVisible;
    Slot getDocuments;
    Slot quit;
    Slot checkSpelling;
    Slot getSpellingSuggestions;
    // Documents
    Slot add;
    // SpellingSuggestions
    Slot count;
    Slot item;
    // SpellingSuggestion
    Slot name;
};

/// Reads @p layout from the type information of @p application, an object that offers the application
/// interface. Fails with TYPE_E_TYPEMISMATCH when a member's parameters differ from what the engine passes,
/// DISP_E_MEMBERNOTFOUND when a member is missing, or the type information's own failure.
HRESULT readWordLayout(IUnknown* application, WordLayout& layout);

} // namespace lexidot::word::win
