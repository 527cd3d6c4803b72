#pragma once

#include <windows.h>

// The identities of the word processor's automation server that the engine uses.
namespace lexidot::word::win {

// {000209FF-0000-0000-C000-000000000046}
inline constexpr CLSID kWordApplicationClass{0x000209FF, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
// {00020970-0000-0000-C000-000000000046}
inline constexpr IID kApplicationInterface{0x00020970, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
// {0002096C-0000-0000-C000-000000000046}
inline constexpr IID kDocumentsInterface{0x0002096C, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
// {0002096B-0000-0000-C000-000000000046}
inline constexpr IID kDocumentInterface{0x0002096B, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

} // namespace lexidot::word::win
