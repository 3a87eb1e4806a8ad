// Font tables compiled into the program; generated at build time from Debian's font packages.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace rotolamento::font_data {

// A stroke point in font units: x to the right of the glyph centre, y downwards from the
// centre line. A point with x == kPenUp ends the current stroke.
struct StrokePoint {
  std::int8_t x;
  std::int8_t y;
};
inline constexpr std::int8_t kPenUp = -128;

struct StrokeGlyph {
  std::int8_t left;   // left edge of the glyph's natural cell
  std::int8_t right;  // right edge of the glyph's natural cell
  std::uint16_t first_point;
  std::uint16_t point_count;
};

// Code page 437 characters 32 to 255; a character the font cannot make has no ink and no
// width.
struct StrokeFontData {
  std::span<const StrokeGlyph> glyphs;
  std::span<const StrokePoint> points;
};

inline constexpr int kFirstStrokeChar = 32;
inline constexpr int kStrokeCharCount = 224;

// 8x8 bitmap glyphs indexed by code page 437 character; bit 7 of a row is the leftmost pixel.
extern const std::array<std::array<std::uint8_t, 8>, 256> kBitmap8x8;
// The rows above the cell, from the highest: the marks of the capitals the languages accent (the
// cell holds the whole capital, a blank row parts it from its mark).
inline constexpr int kRowsAbove8x8 = 3;
extern const std::array<std::array<std::uint8_t, kRowsAbove8x8>, 256> kBitmap8x8Above;
extern const StrokeFontData kTriplex;
extern const StrokeFontData kSmall;

}  // namespace rotolamento::font_data
