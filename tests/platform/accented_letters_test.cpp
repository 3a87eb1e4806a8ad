// The letters with accents that the languages need are drawn in all three fonts: each is
// its base letter with a mark above it (or a cedilla below), as wide as the letter, the mark
// clear of the letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "platform/text_renderer.h"

namespace rotolamento {
namespace {

struct Letter {
  std::uint8_t code;  // code page 437
  char base;
  bool below;  // the cedilla
};
constexpr Letter kLetters[] = {
    {0x80, 'C', true},  {0x81, 'u', false}, {0x82, 'e', false}, {0x83, 'a', false}, {0x84, 'a', false},
    {0x85, 'a', false}, {0x86, 'a', false}, {0x87, 'c', true},  {0x88, 'e', false}, {0x89, 'e', false},
    {0x8a, 'e', false}, {0x8b, 'i', false}, {0x8c, 'i', false}, {0x8d, 'i', false}, {0x8e, 'A', false},
    {0x8f, 'A', false}, {0x90, 'E', false}, {0x93, 'o', false}, {0x94, 'o', false}, {0x95, 'o', false},
    {0x96, 'u', false}, {0x97, 'u', false}, {0x98, 'y', false}, {0x99, 'O', false}, {0x9a, 'U', false},
    {0xa0, 'a', false}, {0xa1, 'i', false}, {0xa2, 'o', false}, {0xa3, 'u', false}, {0xa4, 'n', false},
    {0xa5, 'N', false},
};

TEST(AccentedLetters, AreTheirBaseLetterWithAMarkInEveryFont) {
  for (const auto& [font, size] : {std::pair{0, 1}, {1, 4}, {2, 4}, {2, 6}}) {
    const RenderedFont& f = RenderedFontFor(font, size);
    for (const Letter& l : kLetters) {
      SCOPED_TRACE(::testing::Message() << "font " << font << " size " << size << " code " << int{l.code});
      const RenderedGlyph& accented = f.glyphs[l.code];
      const RenderedGlyph& base = f.glyphs[static_cast<unsigned char>(l.base)];
      ASSERT_FALSE(accented.ink.empty());
      EXPECT_EQ(accented.advance, base.advance);
      if (l.below) {
        EXPECT_GT(accented.max_dy, base.max_dy);
      } else if (l.base != 'i' && font != 0) {
        EXPECT_LT(accented.min_dy, base.min_dy);  // the mark stands above the letter
      }
    }
    EXPECT_FALSE(f.glyphs[0xe1].ink.empty()) << "sharp s";
  }
}

// At every size the screens draw, a blank row parts a mark above from its letter, so that
// "RÉGLER" never reads "REGLER" and "ENTRÉE" keeps a whole capital. (The console font's small
// letters keep its own design, their marks in the two rows over the x-height.)
TEST(AccentedLetters, AMarkAboveStandsClearOfItsLetter) {
  for (const auto& [font, size] : {std::pair{0, 1}, {1, 4}, {2, 4}, {2, 5}, {2, 6}}) {
    const RenderedFont& f = RenderedFontFor(font, size);
    for (const Letter& l : kLetters) {
      if (l.below || (font == 0 && !(l.base >= 'A' && l.base <= 'Z'))) continue;
      SCOPED_TRACE(::testing::Message() << "font " << font << " size " << size << " code " << int{l.code});
      // The letter's top: the rows of the base letter's ink up from its bottom, without a gap
      // (an i's dot is no part of it).
      const RenderedGlyph& base = f.glyphs[static_cast<unsigned char>(l.base)];
      std::set<int> rows;
      for (const InkPixel& p : base.ink) rows.insert(p.dy);
      int letter_top = base.max_dy;
      while (rows.contains(letter_top - 1)) --letter_top;
      int mark_bottom = -1000;
      for (const InkPixel& p : f.glyphs[l.code].ink) {
        if (p.dy < letter_top) mark_bottom = std::max<int>(mark_bottom, p.dy);
      }
      ASSERT_NE(mark_bottom, -1000) << "no mark";
      EXPECT_GE(letter_top - mark_bottom, 2) << "the mark's lowest row against the letter's highest";
      if (font == 0) {
        EXPECT_EQ(letter_top, base.min_dy) << "the whole capital";
      }
    }
  }
}

TEST(AccentedLetters, LeaveEveryOtherStrokedCharacterWithoutInkOrWidth) {
  for (const int font : {1, 2}) {
    const RenderedFont& f = RenderedFontFor(font, 4);
    for (const int code : {127, 0xb0, 0xc4, 0xdb, 0xf8}) {
      EXPECT_TRUE(f.glyphs[static_cast<std::size_t>(code)].ink.empty()) << code;
      EXPECT_EQ(f.glyphs[static_cast<std::size_t>(code)].advance, 0.0) << code;
    }
  }
}

}  // namespace
}  // namespace rotolamento
