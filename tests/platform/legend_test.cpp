// Every two-colour legend of the screens, drawn with its own strings and origins: the white
// key names, arrow glyphs and numbers never touch the ink of the blue descriptions.
#include <gtest/gtest.h>

#include <string>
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

int LastInkColumn(const std::vector<CharacterInk>& chars, std::size_t index) {
  EXPECT_TRUE(chars.at(index).has_ink);
  return chars.at(index).x_max;
}

TEST(TwoColourLegends, TopBarReadsAsPageKeysAndNumbersAfterTheirLabels) {
  const auto white = InkColumns(2, 4, 8, kTopWhite);
  const auto blue = InkColumns(2, 4, 5, kTopBlue);
  // "Pag" stands just before each arrow glyph; the arrows' ink starts one column in.
  EXPECT_GE(LastInkColumn(white, 50), 311);
  EXPECT_LE(LastInkColumn(white, 50), 314);
  EXPECT_GE(LastInkColumn(white, 55), 341);
  EXPECT_LE(LastInkColumn(white, 55), 344);
  // The numbers follow the colons of "decsec/frame:" and "pixel/frame:" closely.
  EXPECT_GE(LastInkColumn(blue, 73), 433);
  EXPECT_LE(LastInkColumn(blue, 73), 438);
  EXPECT_GE(LastInkColumn(blue, 104), 613);
  EXPECT_LE(LastInkColumn(blue, 104), 618);
  const auto number = InkColumns(2, 4, 440, "0");
  EXPECT_GE(number[0].x_min, 440);
  EXPECT_LE(number[0].x_min, 442);
}

}  // namespace
}  // namespace rotolamento
