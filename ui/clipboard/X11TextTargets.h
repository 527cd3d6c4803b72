#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The forms in which an X11 clipboard owner offers text, and how their bytes read.
namespace lexidot::x11 {

/// The text targets this program asks for, best first: the UTF-8 ones
/// before the Latin-1 STRING, and TEXT, whose owner picks the type, after them.
constexpr std::array<const char*, 5> textTargets = {"UTF8_STRING", "text/plain;charset=utf-8", "STRING", "TEXT",
                                                    "text/plain"};

/// The text in @p bytes, which the owner sent with the type named @p type.
/// STRING is Latin-1; COMPOUND_TEXT is read as Latin-1 as well, which is
/// right for its ASCII and Latin-1 part; anything else is read as UTF-8.
QString decodeText(const QByteArray& type, const QByteArray& bytes);

} // namespace lexidot::x11
