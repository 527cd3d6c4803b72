#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Fuzz input bytes as text. The first byte chooses how the rest reads, so
// that one corpus reaches every kind of text the window can be handed:
//   0: UTF-16 code units, little-endian (lone surrogates, NULs, byte-order
//      marks, every plane), a trailing odd byte dropped;
//   1: one character per byte (dense in blanks, spaces, NULs and controls);
//   2: UTF-8, as clipboard text mostly arrives (bad sequences become U+FFFD).
namespace lexidot::fuzz {

QString fuzzText(const std::uint8_t* data, std::size_t size);

} // namespace lexidot::fuzz
