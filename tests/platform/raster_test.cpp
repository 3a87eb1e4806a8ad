// The raster on pixels: modes and pages, colours, bars, lines, aspect-correct circles,
// arcs and pie slices, clipping, saved images and text.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/null_host.h"
#include "platform/text_renderer.h"

namespace rotolamento {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

class RasterTest : public ::testing::Test {
 protected:
  void Open(int mode) {
    g.InitGraph(kVgaDriver, mode, "");
    ASSERT_EQ(g.GraphResult(), kGrOk);
  }
  PixelSet PixelsOf(int colour, int page = 0) const {
    PixelSet set;
    for (int y = 0; y < g.Height(); ++y) {
      for (int x = 0; x < g.Width(); ++x) {
        if (g.PixelOf(page, x, y) == colour) set.insert({x, y});
      }
    }
    return set;
  }
  NullHost host;
  Graphics g{host};
};

TEST_F(RasterTest, InitGraphGivesTheDefaultState) {
  Open(kVgaMedMode);
  EXPECT_EQ(g.Width(), 640);
  EXPECT_EQ(g.Height(), 350);
  EXPECT_EQ(g.ActivePage(), 0);
  EXPECT_EQ(g.VisualPage(), 0);
  EXPECT_EQ(g.Color(), kWhite);
  EXPECT_EQ(g.CurrentTextStyle(), TextStyle{});
  int xa = 0, ya = 0;
  g.GetAspectRatio(xa, ya);
  EXPECT_DOUBLE_EQ(static_cast<double>(xa) / ya, 0.775);
  g.Line(-5, 349, 700, 349);  // the whole screen is the viewport
  EXPECT_EQ(PixelsOf(kWhite).size(), 640u);

  Open(kVgaHiMode);
  EXPECT_EQ(g.Height(), 480);
  g.GetAspectRatio(xa, ya);
  EXPECT_EQ(xa, ya);
}

TEST_F(RasterTest, InvalidModesAndMissingDisplayAreReported) {
  g.InitGraph(kVgaDriver, 7, "");
  const int code = g.GraphResult();
  EXPECT_NE(code, kGrOk);
  EXPECT_EQ(g.GraphResult(), kGrOk);  // reading the result clears it
  EXPECT_FALSE(g.IsOpen());
}

TEST_F(RasterTest, PagesAreDrawnAndShownSeparately) {
  Open(kVgaMedMode);
  g.SetActivePage(1);
  g.SetFillStyle(1, kRed);
  g.Bar(0, 0, 9, 9);
  EXPECT_EQ(g.PixelOf(1, 5, 5), kRed);
  EXPECT_EQ(g.PixelOf(0, 5, 5), kBlack);
  const auto before = g.VisualFrame();
  EXPECT_EQ(before.pixels[5 * 640 + 5], kBlack);
  g.SetVisualPage(1);
  const auto after = g.VisualFrame();
  EXPECT_EQ(after.pixels[5 * 640 + 5], kRed);
  EXPECT_NE(before.version, after.version);
  g.ClearDevice();  // the active page only
  EXPECT_EQ(g.PixelOf(1, 5, 5), kBlack);

  Open(kVgaHiMode);  // one page: page 1 does not exist
  g.SetActivePage(1);
  EXPECT_EQ(g.ActivePage(), 0);
}

TEST_F(RasterTest, BackgroundColourRecoloursWhatIsAlreadyDrawn) {
  Open(kVgaHiMode);
  g.SetFillStyle(1, kDarkGrey);
  g.Bar(3, 3, 10, 10);
  g.SetBkColor(kWhite);
  const auto frame = g.VisualFrame();
  EXPECT_EQ(frame.palette[0], kDefaultPalette[kWhite]);
  EXPECT_EQ(frame.palette[kDarkGrey], kDefaultPalette[kDarkGrey]);
  EXPECT_EQ(frame.pixels[0], 0);  // the pixels keep their index
}

TEST_F(RasterTest, BarIsFilledWithCornersAndNoOutline) {
  Open(kVgaHiMode);
  g.SetColor(kYellow);
  g.SetFillStyle(1, kCyan);
  g.Bar(20, 15, 10, 10);  // corners in any order
  EXPECT_EQ(PixelsOf(kCyan).size(), 11u * 6u);
  EXPECT_TRUE(PixelsOf(kYellow).empty());
  EXPECT_EQ(g.PixelOf(0, 10, 10), kCyan);
  EXPECT_EQ(g.PixelOf(0, 20, 15), kCyan);
}

TEST_F(RasterTest, LinesAndRectanglesIncludeTheirEndPoints) {
  Open(kVgaHiMode);
  g.SetColor(kLightRed);
  g.Line(10, 10, 17, 13);
  const auto line = PixelsOf(kLightRed);
  EXPECT_EQ(line.size(), 8u);
  EXPECT_TRUE(line.count({10, 10}) && line.count({17, 13}));
  g.ClearDevice();
  g.Rectangle(0, 65, 639, 103);
  EXPECT_EQ(PixelsOf(kLightRed).size(), 2u * 640 + 2u * 37);
  g.ClearDevice();
  g.PutPixel(3, 4, kGreen);
  EXPECT_EQ(g.PixelOf(0, 3, 4), kGreen);
}

TEST_F(RasterTest, ViewportMovesTheOriginAndClips) {
  Open(kVgaHiMode);
  g.SetViewPort(0, 104, 639, 459, true);
  g.SetColor(kWhite);
  g.Line(320, -50, 320, 400);  // reaches above and below the viewport
  const auto pixels = PixelsOf(kWhite);
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(pixels.begin()->second, 104);
  EXPECT_EQ(pixels.rbegin()->second, 459);
  g.SetFillStyle(1, kRed);
  g.Bar(480, 20, 640, 30);  // its right column lies beyond the screen
  EXPECT_EQ(g.PixelOf(0, 480, 124), kRed);
  EXPECT_EQ(g.PixelOf(0, 639, 134), kRed);
  g.SetTextStyle(0, 0, 0);
  g.SetColor(kYellow);
  g.OutTextXY(636, 0, "\x1A");  // a glyph across the right edge is clipped, not wrapped
  EXPECT_TRUE(PixelsOf(kYellow).empty() || PixelsOf(kYellow).begin()->first >= 636);
}

// Many vertical lines at once are the lines one by one: clipped alike at every edge of the
// viewport, and beyond the screen.
TEST_F(RasterTest, VerticalLinesAreTheirLines) {
  Open(kVgaHiMode);
  const ColumnRun runs[] = {{5, 10, 10},  {6, -40, 30},    {7, 340, 400},  {-3, 0, 50},
                            {640, 0, 50}, {639, 340, 900}, {100, 200, 210}};
  g.SetViewPort(0, 20, 639, 370, true);
  g.SetColor(kLightGreen);
  for (const ColumnRun r : runs) g.Line(r.x, r.top, r.x, r.bottom);
  const auto one_by_one = PixelsOf(kLightGreen);
  g.ClearDevice();
  g.VerticalLines(runs);
  EXPECT_EQ(PixelsOf(kLightGreen), one_by_one);
  EXPECT_TRUE(one_by_one.count({6, 20}) && one_by_one.count({6, 50}) && !one_by_one.count({6, 19}));
  EXPECT_TRUE(one_by_one.count({639, 370}) && !one_by_one.count({639, 371}));
}

TEST_F(RasterTest, CirclesUseTheVerticalAspect) {
  Open(kVgaMedMode);
  EXPECT_EQ(g.VerticalRadius(60), 46);
  g.SetColor(kLightGrey);
  g.Circle(320, 170, 60);
  const auto pixels = PixelsOf(kLightGrey);
  int min_x = 999, max_x = -1, min_y = 999, max_y = -1;
  for (auto [x, y] : pixels) {
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
    min_y = std::min(min_y, y);
    max_y = std::max(max_y, y);
  }
  EXPECT_EQ(min_x, 260);
  EXPECT_EQ(max_x, 380);
  EXPECT_EQ(min_y, 124);
  EXPECT_EQ(max_y, 216);  // just above the guide at y 218
  Open(kVgaHiMode);
  EXPECT_EQ(g.VerticalRadius(60), 60);
}

TEST_F(RasterTest, ArcsTakeAnglesModuloAFullTurnCounterClockwise) {
  Open(kVgaMedMode);
  auto arc = [&](int start, int end) {
    g.ClearDevice();
    g.SetColor(kYellow);
    g.Arc(320, 170, start, end, 60);
    return PixelsOf(kYellow);
  };
  const auto first_sextant = arc(0, 30);
  EXPECT_TRUE(first_sextant.count({380, 170}));  // 0 degrees points right
  for (auto [x, y] : first_sextant) {
    EXPECT_GE(x, 320 + static_cast<int>(60 * std::cos(30 * 3.14159265 / 180)) - 1);
    EXPECT_LE(y, 170);  // counter-clockwise: upwards on screen
  }
  EXPECT_EQ(arc(-10, 20), arc(350, 380));
  EXPECT_EQ(arc(-370, -340), arc(350, 20));
  const auto through_zero = arc(350, 20);
  EXPECT_TRUE(through_zero.count({380, 170}));
  EXPECT_FALSE(through_zero.count({260, 170}));
  const auto whole = arc(0, 360);
  EXPECT_TRUE(whole.count({260, 170}) && whole.count({320, 124}) && whole.count({320, 216}));
  g.ClearDevice();
  g.Circle(320, 170, 60);
  EXPECT_EQ(whole, PixelsOf(kYellow));
  EXPECT_LE(arc(90, 90).size(), 1u);  // equal angles: no more than a point
}

// An arc reaches both its angles: the points of the ellipse on the axes where an arc starts or
// ends are drawn (on this screen the vertical radius of 60 is 46), and no point past them.
TEST_F(RasterTest, ArcsReachBothTheirEnds) {
  Open(kVgaMedMode);
  const std::pair<int, int> right{380, 170}, top{320, 124}, left{260, 170}, bottom{320, 216};
  struct Case {
    int start, end;
    std::vector<std::pair<int, int>> drawn, not_drawn;
  };
  const Case cases[] = {
      {60, 90, {top}, {right, left}},           {0, 90, {right, top}, {left, bottom}},
      {90, 180, {top, left}, {right, bottom}},  {180, 270, {left, bottom}, {top, right}},
      {270, 360, {bottom, right}, {top, left}}, {270, 90, {bottom, right, top}, {left}},
      {-90, 0, {bottom, right}, {top, left}},   {90, 0, {top, left, bottom, right}, {}},
  };
  for (const Case& c : cases) {
    g.ClearDevice();
    g.SetColor(kYellow);
    g.Arc(320, 170, c.start, c.end, 60);
    const PixelSet arc = PixelsOf(kYellow);
    for (auto [x, y] : c.drawn) {
      EXPECT_TRUE(arc.count({x, y})) << "Arc(" << c.start << ", " << c.end << ") misses " << x << "," << y;
    }
    for (auto [x, y] : c.not_drawn) {
      EXPECT_FALSE(arc.count({x, y})) << "Arc(" << c.start << ", " << c.end << ") goes on to " << x << "," << y;
    }
  }
}

TEST_F(RasterTest, PieSliceFillsItsSectorAndOutlinesIt) {
  Open(kVgaMedMode);
  g.SetFillStyle(1, kYellow);
  g.SetColor(kRed);
  g.PieSlice(320, 170, 332, 360, 60);
  g.PieSlice(320, 170, 0, 1, 60);
  EXPECT_EQ(g.PixelOf(0, 365, 178), kYellow);      // inside, about 345 degrees
  EXPECT_EQ(g.PixelOf(0, 320 - 30, 170), kBlack);  // 180 degrees stays empty
  EXPECT_EQ(g.PixelOf(0, 380, 170), kRed);         // the outline in the drawing colour
  EXPECT_EQ(g.PixelOf(0, 330, 170), kRed);         // the radius along 0 degrees
  g.ClearDevice();
  g.SetFillStyle(1, kLightGrey);
  g.PieSlice(320, 170, 0, 359, 60);
  EXPECT_EQ(g.PixelOf(0, 300, 200), kLightGrey);
  EXPECT_EQ(g.PixelOf(0, 340, 140), kLightGrey);
  EXPECT_EQ(g.PixelOf(0, 320, 217), kBlack);
}

TEST_F(RasterTest, SavedImagesComeBackUnchanged) {
  Open(kVgaMedMode);
  for (int x = 0; x < 640; ++x) g.PutPixel(x, 219, x % 16);
  SavedImage image;
  g.GetImage(1, 218, 638, 220, image);
  EXPECT_EQ(image.size(), g.ImageSize(1, 218, 638, 220));
  g.SetActivePage(1);
  g.PutImage(1, 218, image, 0);
  for (int x = 1; x <= 638; ++x) ASSERT_EQ(g.PixelOf(1, x, 219), x % 16) << x;
  EXPECT_EQ(g.PixelOf(1, 0, 219), 0);
  EXPECT_EQ(g.PixelOf(1, 639, 219), 0);
}

TEST_F(RasterTest, TextDrawsOnlyItsInkFromTheTopLeftCorner) {
  Open(kVgaHiMode);
  g.SetFillStyle(1, kCyan);
  g.Bar(0, 0, 100, 40);
  g.SetColor(kBlue);
  g.SetTextStyle(0, 0, 0);
  g.OutTextXY(10, 20, "\x18");
  const auto size0 = PixelsOf(kBlue);
  g.Bar(0, 0, 100, 40);
  g.SetTextStyle(0, 0, 1);
  g.OutTextXY(10, 20, "\x18");
  EXPECT_EQ(PixelsOf(kBlue), size0);  // size 0 draws as size 1
  for (auto [x, y] : size0) {
    EXPECT_TRUE(x >= 10 && x < 18 && y >= 20 && y < 28);
  }
  EXPECT_EQ(g.PixelOf(0, 10, 20), kCyan);  // between the ink the background stays
  for (int font : {1, 2}) {
    g.Bar(0, 0, 100, 40);
    g.SetTextStyle(font, 0, 4);
    g.OutTextXY(10, 5, "E");
    const auto ink = PixelsOf(kBlue);
    ASSERT_FALSE(ink.empty());
    EXPECT_EQ(ink.begin()->first >= 10, true);
    int top = 999;
    for (auto [x, y] : ink) top = std::min(top, y);
    EXPECT_EQ(top, 5) << "capitals start at the text's y, font " << font;
  }
}

// The stroked fonts advance the pen by fractions of a pixel; each glyph goes where the pen
// rounds to, so the whole text has the ink of its glyphs drawn one by one at those columns.
TEST_F(RasterTest, EachCharacterStandsWhereItsPenRounds) {
  Open(kVgaMedMode);
  struct Case {
    int font, size, x;
    const char* text;
  };
  const Case cases[] = {
      {2, 4, 5, "COME INFLUIRE SULLA VELOCITA' DI ESECUZIONE:      decsec/frame:   ,  pixel/frame:"},
      {2, 4, 70, "    SPAZIO                        RETURN                 HOME              F7"},
      {2, 5, 0, " La funzione SPRITE permette di passare da un sistema di riferimento all'altro."},
      {1, 4, 50, "DI ROTOLAMENTO E STRISCIAMENTO "},
  };
  for (const Case& c : cases) {
    g.SetTextStyle(c.font, 0, c.size);
    g.ClearDevice();
    g.OutTextXY(c.x, 100, c.text);
    const PixelSet whole = PixelsOf(kWhite);
    g.ClearDevice();
    const RenderedFont& font = RenderedFontFor(c.font, c.size);
    double pen = c.x;
    for (const char* ch = c.text; *ch != '\0'; ++ch) {
      g.OutTextXY(static_cast<int>(std::lround(pen)), 100, std::string(1, *ch));
      pen += font.glyphs[static_cast<unsigned char>(*ch)].advance;
    }
    EXPECT_EQ(whole, PixelsOf(kWhite)) << "font " << c.font << " size " << c.size << ": " << c.text;
  }
}

TEST(Fonts, TitleLinesAreCentredAndIntroductionLinesFit) {
  auto centre_of = [](int x, const char* text) {
    int lo = 9999, hi = -1;
    for (const CharacterInk& c : InkColumns(1, 4, x, text)) {
      if (!c.has_ink) continue;
      lo = std::min(lo, c.x_min);
      hi = std::max(hi, c.x_max);
    }
    return (lo + hi) / 2.0;
  };
  EXPECT_NEAR(centre_of(50, "DI ROTOLAMENTO E STRISCIAMENTO "), 319.5, 4.0);
  EXPECT_NEAR(centre_of(83, "DI UN DISCO SU DI UNA GUIDA"), 319.5, 4.0);
  // The longest lines of the introduction page, drawn from x 0 at size 5.
  for (const char* line : {" richiede di impostare le velocita' del centro del disco e del punto di contatto",
                           "  punto, il centro istantaneo di moto, che ha, istantaneamente, velocita' nulla.",
                           " La funzione SPRITE permette di passare da un sistema di riferimento all'altro."}) {
    EXPECT_LT(InkColumns(2, 5, 0, line).back().x_max, 640) << line;
  }
  // The key letters of the title menu stand clear of the rest of their words.
  EXPECT_LT(InkColumns(2, 7, 184, "E")[0].x_max, InkColumns(2, 6, 195, "secuzione")[0].x_min - 1);
}

}  // namespace
}  // namespace rotolamento
