// Every two-colour legend of the screens, drawn with its own strings and origins: the white
// key names, arrow glyphs and numbers never touch the ink of the blue descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/null_host.h"
#include "platform/text_renderer.h"

namespace rotolamento {
namespace {

struct Text {
  int font;
  int size;
  int x;
  int y;
  std::string text;
};

struct Legend {
  const char* name;
  std::vector<Text> blue;          // descriptions
  std::vector<Text> white;         // key names and arrow glyphs
  std::vector<Text> numbers = {};  // blue numbers that must keep clear of both
};

Text Small(int x, int y, std::string s) { return {2, 4, x, y, std::move(s)}; }
Text Glyph(int x, int y, char c) { return {0, 1, x, y, std::string(1, c)}; }

const char* const kTopBlue =
    "COME INFLUIRE SULLA VELOCITA' DI ESECUZIONE:          ,      decsec/frame:                ,  pixel/frame:";
const char* const kTopWhite =
    "                                                Pag  Pag                               + -            ";

std::vector<Legend> AllLegends() {
  return {
      {"escape box", {Small(9, 327, "    new")}, {Small(9, 327, "ESC")}},
      {"top bar",
       {Small(5, 5, kTopBlue)},
       {Small(8, 5, kTopWhite), Glyph(315, 5, '\x18'), Glyph(345, 5, '\x19')},
       {Small(440, 5, "99"), Small(620, 5, "99")}},
      {"bottom bar",
       {Small(110, 320, "    fermo immagine                 sprite               ripeti          moto rigate"),
        Small(85, 336, "scelta visioni              cambio velocita'             scelta punti per traiettorie")},
       {Small(70, 320, "    SPAZIO                        RETURN                 HOME              F7"),
        Small(70, 336, "F1                         F3                          F5")}},
      {"bottom bar at rest", {Small(115, 327, "nuove velocita'")}, {Small(100, 327, "F3")}},
      {"point chooser",
       {Small(110, 326, "scelta punto           conferma scelta      annulla operazione      cancella traiettorie")},
       {Small(110, 326, "               RETURN                    A                       C"), Glyph(85, 324, '\x18'),
        Glyph(85, 332, '\x19'), Glyph(95, 332, '\x1A'), Glyph(75, 332, '\x1B')}},
      {"options menu",
       {Small(110, 327, "scelta opzione              cambia impostazione                conferma ed esci")},
       {Small(110, 327, "                     SPAZIO                            RETURN"), Glyph(100, 325, '\x18'),
        Glyph(100, 335, '\x19')}},
      {"freeze frame",
       {Small(167, 327, "        sprite                                   riavvia")},
       {Small(167, 327, " RETURN                    QUALSIASI ALTRO TASTO         ")}},
      {"centrode rolling",
       {Small(67, 327, "       fermo immagine        ripeti                           ritorna al moto del disco")},
       {Small(67, 327, "SPAZIO                  HOME            QUALSIASI ALTRO TASTO")}},
      {"centrode rolling paused",
       {Small(67, 327, "       riavvia                                 ritorna al moto della ruota")},
       {Small(67, 327, "SPAZIO                  QUALSIASI ALTRO TASTO")}},
  };
}

// Draws texts on their own page of a fresh 640x350 screen and returns which pixels are ink.
std::vector<bool> InkOf(const std::vector<Text>& texts) {
  NullHost host;
  Graphics g(host);
  g.InitGraph(kVgaDriver, kVgaMedMode, "");
  g.SetColor(kWhite);
  for (const Text& t : texts) {
    g.SetTextStyle(t.font, 0, t.size);
    g.OutTextXY(t.x, t.y, t.text);
  }
  std::vector<bool> ink(640 * 350);
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) ink[static_cast<std::size_t>(y * 640 + x)] = g.PixelOf(0, x, y) != 0;
  }
  return ink;
}

// Pixels of `a` that overlap or touch (8-neighbourhood) a pixel of `b`.
int TouchingPixels(const std::vector<bool>& a, const std::vector<bool>& b) {
  int touching = 0;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (!a[static_cast<std::size_t>(y * 640 + x)]) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < 640 && ny < 350 && b[static_cast<std::size_t>(ny * 640 + nx)];
        }
      }
      if (near) ++touching;
    }
  }
  return touching;
}

TEST(TwoColourLegends, KeyNamesNeverTouchTheDescriptions) {
  for (const Legend& legend : AllLegends()) {
    const auto blue = InkOf(legend.blue);
    const auto white = InkOf(legend.white);
    EXPECT_EQ(TouchingPixels(white, blue), 0) << legend.name << ": white ink touches the blue descriptions";
    if (!legend.numbers.empty()) {
      const auto numbers = InkOf(legend.numbers);
      EXPECT_EQ(TouchingPixels(numbers, blue), 0) << legend.name << ": the numbers touch the descriptions";
      EXPECT_EQ(TouchingPixels(numbers, white), 0) << legend.name << ": the numbers touch the key names";
    }
  }
}

// Every character of every legend, as drawn in its text, stands where its pen position rounds to:
// the pen moves by fractional advances, and a glyph drawn at the rounded position alone gives
// the same ink as the whole text.
TEST(TwoColourLegends, EachCharacterStandsWhereItsPenRounds) {
  for (const Legend& legend : AllLegends()) {
    for (const std::vector<Text>* texts : {&legend.blue, &legend.white, &legend.numbers}) {
      for (const Text& t : *texts) {
        const RenderedFont& font = RenderedFontFor(t.font, t.size);
        std::vector<Text> one_by_one;
        double pen = t.x;
        for (char ch : t.text) {
          one_by_one.push_back({t.font, t.size, static_cast<int>(std::lround(pen)), t.y, std::string(1, ch)});
          pen += font.glyphs[static_cast<unsigned char>(ch)].advance;
        }
        EXPECT_EQ(InkOf({t}), InkOf(one_by_one)) << legend.name << ": \"" << t.text << "\"";
      }
    }
  }
}

// The first and last ink column of a text as OutTextXY draws it: the picture, not a second
// computation of where the characters go.
std::pair<int, int> DrawnColumns(int x, std::string_view text) {
  const auto ink = InkOf({Small(x, 5, std::string(text))});
  int first = 640, last = -1;
  for (int y = 0; y < 350; ++y) {
    for (int col = 0; col < 640; ++col) {
      if (!ink[static_cast<std::size_t>(y * 640 + col)]) continue;
      first = std::min(first, col);
      last = std::max(last, col);
    }
  }
  return {first, last};
}

// Where the drawing of the first `count` characters ends.
int LastInkColumn(int x, std::string_view text, std::size_t count) {
  return DrawnColumns(x, text.substr(0, count)).second;
}

TEST(TwoColourLegends, TopBarReadsAsPageKeysAndNumbersAfterTheirLabels) {
  // The small font's advances are fractional at size 4: the columns below are where the
  // rounded pen positions put the ink, each one pixel from its neighbours' reach.
  // "Pag" stands just before each arrow glyph (at 315 and 345; their ink starts one column in).
  EXPECT_EQ(LastInkColumn(8, kTopWhite, 51), 313);
  EXPECT_EQ(LastInkColumn(8, kTopWhite, 56), 343);
  // The numbers (from 440 and 620) follow the colons of "decsec/frame:" and "pixel/frame:" closely.
  EXPECT_EQ(LastInkColumn(5, kTopBlue, 74), 437);
  EXPECT_EQ(LastInkColumn(5, kTopBlue, 105), 618);
  EXPECT_EQ(DrawnColumns(440, "0").first, 441);
}

}  // namespace
}  // namespace rotolamento
