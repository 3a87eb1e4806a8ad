// The two palettes the pictures are shown through: the contrast of every text against what
// it is written on, found on the pages the screens draw, and one frame shown in both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "platform/palette.h"
#include "support/gif_frames.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

using testing::HeadlessRun;
using testing::RunHeadless;

// WCAG 2 relative luminance and contrast ratio.
double Linear(std::uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(Rgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
double ContrastRatio(Rgb a, Rgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE 1976 colour difference in L*a*b* (D65).
struct Lab {
  double l, a, b;
};
Lab ToLab(Rgb c) {
  const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  const double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const double fy = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const double fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}
double ColourDifference(Rgb x, Rgb y) {
  const Lab p = ToLab(x), q = ToLab(y);
  return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

constexpr const char* kTitle = "shot:s";
constexpr const char* kIntroduction = "I shot:s";
constexpr const char* kEntry = "E shot:s";
constexpr const char* kStartPrompt = "E P*10 Enter shot:s";
constexpr const char* kAnimation = "E P*10 Enter Space wait:1000 shot:s";
constexpr const char* kOptions = "E P*10 Enter Space F1 Down shot:s";

// Every text the screens write, by the colour of its letters and of what is under them
// (the background colour where that is the page's background), with the place to find it.
struct TextOnGround {
  const char* what;
  const char* script;
  int x1, y1, x2, y2;
  int text, ground;
  double default_ratio;  // as docs/palettes.md gives it
};
// clang-format off
const TextOnGround kTexts[] = {
    {"title lettering on its relief",        kTitle,        50,  13, 600, 110, kLightCyan, kBlue,      10.84},
    {"title lettering on the panel",         kTitle,        50,  13, 600, 110, kLightCyan, kLightGrey, 1.90},
    {"title menu keys",                      kTitle,       180, 210, 200, 290, kLightRed,  kWhite,     3.14},
    {"title menu words",                     kTitle,       195, 213, 460, 290, kDarkGrey,  kWhite,     7.46},
    {"title credits and release",            kTitle,        30, 116, 610, 470, kDarkGrey,  kLightGrey, 3.21},
    {"introduction",                         kIntroduction, 0,   0, 639, 479, kDarkGrey,  kLightGrey, 3.21},
    {"velocity entry heading",               kEntry,         0,   0, 639,  55, kBlue,      kCyan,      4.64},
    {"velocity entry instructions",          kEntry,        50,  66, 600, 479, kWhite,     kBlack,     21.00},
    {"velocity entry c.i.m. message",        kEntry,       480, 400, 639, 415, kLightRed,  kBlack,     6.68},
    {"status bars: descriptions, numbers, view titles", kAnimation, 2, 2, 637, 347, kBlue, kCyan,      4.64},
    {"status bars: key names and arrows",    kAnimation,     2,   2, 637, 347, kWhite,     kCyan,      2.86},
    {"start prompt",                         kStartPrompt,   5,  38, 260,  50, kWhite,     kBlack,     21.00},
    {"display options, current line",        kOptions,      10,  60, 400,  72, kWhite,     kBlack,     21.00},
    {"display options, other lines",         kOptions,      10,  38, 400, 222, kLightGrey, kBlack,     9.04},
};
// clang-format on

constexpr const char* kColourNames[16] = {
    "black",     "blue",       "green",       "cyan",       "red",       "magenta",       "brown",  "light grey",
    "dark grey", "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white"};

// Places where a pixel of one colour touches one of the other, as shown.
int Touching(const HeadlessShot& shot, const TextOnGround& t) {
  auto is = [&](int x, int y, int colour) {
    return shot.palette[shot.PixelAt(x, y) & 15] == kDefaultPalette[static_cast<std::size_t>(colour)];
  };
  int count = 0;
  for (int y = t.y1; y <= t.y2; ++y) {
    for (int x = t.x1; x <= t.x2; ++x) {
      if (!is(x, y, t.text)) continue;
      if ((x > t.x1 && is(x - 1, y, t.ground)) || (x < t.x2 && is(x + 1, y, t.ground)) ||
          (y > t.y1 && is(x, y - 1, t.ground)) || (y < t.y2 && is(x, y + 1, t.ground))) {
        ++count;
      }
    }
  }
  return count;
}

TEST(Palettes, EveryTextReachesItsContrastInTheProjectorPalette) {
  std::map<std::string, HeadlessRun> runs;
  std::printf("%-48s %-24s %8s %9s\n", "text", "colours", "default", "projector");
  for (const TextOnGround& t : kTexts) {
    if (!runs.contains(t.script)) runs.emplace(t.script, RunHeadless(t.script));
    EXPECT_GE(Touching(runs.at(t.script).Shot("s"), t), 10) << t.what << ": not found where the screen writes it";
    const auto text = static_cast<std::size_t>(t.text);
    const auto ground = static_cast<std::size_t>(t.ground);
    const double by_default = ContrastRatio(kDefaultPalette[text], kDefaultPalette[ground]);
    const double projected = ContrastRatio(kProjectorPalette[text], kProjectorPalette[ground]);
    EXPECT_NEAR(by_default, t.default_ratio, 0.005) << t.what;
    EXPECT_GE(projected, 4.5) << t.what;
    const std::string colours = std::string(kColourNames[text]) + " on " + kColourNames[ground];
    std::printf("%-48s %-24s %8.2f %9.2f\n", t.what, colours.c_str(), by_default, projected);
  }
}

TEST(Palettes, ProjectorColoursStayApartAndLinesShowOnWhite) {
  EXPECT_EQ(kProjectorPalette[kBlack], (Rgb{255, 255, 255}));
  EXPECT_EQ(kProjectorPalette[kWhite], (Rgb{0, 0, 0}));
  // The default palette's closest two (blue and light blue) are 28 apart.
  for (std::size_t i = 0; i < 16; ++i) {
    for (std::size_t j = i + 1; j < 16; ++j) {
      EXPECT_GE(ColourDifference(kProjectorPalette[i], kProjectorPalette[j]), 25.0) << i << " and " << j;
    }
  }
  // The colours of lines drawn straight on the background: the disc, guide, frame glyphs,
  // centrodes and markers, arrows, construction lines, traced paths and the border. The
  // velocity entry's small light cyan circle is left out: light cyan must stay light, for
  // the title lettering on the dark panel.
  for (const int colour : {kCyan, kLightGrey, kLightGreen, kLightRed, kLightMagenta, kYellow, kWhite}) {
    EXPECT_GE(ContrastRatio(kProjectorPalette[static_cast<std::size_t>(colour)], kProjectorPalette[kBlack]), 3.0)
        << colour;
  }
}

TEST(Palettes, BothShowTheSameFrameOfTheSamePage) {
  for (const char* script : {kTitle, kAnimation}) {
    const HeadlessRun by_default = RunHeadless(script);
    const HeadlessRun projected = RunHeadless(script, PaletteChoice::kProjector);
    const HeadlessShot& a = by_default.Shot("s");
    const HeadlessShot& b = projected.Shot("s");
    // The page, its palette and the JSON are the program's: the same in both.
    EXPECT_EQ(a.pixels, b.pixels) << script;
    EXPECT_EQ(a.palette, b.palette) << script;
    EXPECT_EQ(a.json, b.json) << script;
    EXPECT_EQ(a.shown_palette, a.palette) << script;
    // Every pixel shows the projector's colour for the colour the program gave it.
    for (std::size_t i = 0; i < b.pixels.size(); i += 97) {
      const std::size_t index = b.pixels[i] & 15u;
      const auto colour = std::find(kDefaultPalette.begin(), kDefaultPalette.end(), b.palette[index]);
      ASSERT_NE(colour, kDefaultPalette.end());
      ASSERT_EQ(b.shown_palette[index], kProjectorPalette[static_cast<std::size_t>(colour - kDefaultPalette.begin())])
          << script << " pixel " << i;
    }
  }
  // The animation's background is white, the title's (white there) is black.
  EXPECT_EQ(RunHeadless(kAnimation, PaletteChoice::kProjector).Shot("s").shown_palette[0], (Rgb{255, 255, 255}));
  EXPECT_EQ(RunHeadless(kTitle, PaletteChoice::kProjector).Shot("s").shown_palette[0], (Rgb{0, 0, 0}));
}

// What is made for people, figures and recordings, is the same picture in the chosen palette.
TEST(Palettes, FiguresAndRecordingsComeInTheChosenPalette) {
  const char* script = "E P*10 Enter Space wait:300 rec:r wait:500 figure:f rec:end";
  const HeadlessRun by_default = RunHeadless(script);
  const HeadlessRun projected = RunHeadless(script, PaletteChoice::kProjector);
  ASSERT_EQ(by_default.figures.size(), 1u);
  ASSERT_EQ(projected.figures.size(), 1u);
  const HeadlessFigure& a = by_default.figures[0];
  const HeadlessFigure& b = projected.figures[0];
  ASSERT_EQ(a.rgb.size(), b.rgb.size());
  int white = 0;
  for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
    const Rgb seen{a.rgb[i], a.rgb[i + 1], a.rgb[i + 2]};
    const auto colour = std::find(kDefaultPalette.begin(), kDefaultPalette.end(), seen);
    ASSERT_NE(colour, kDefaultPalette.end()) << "figure pixel " << i / 3;
    const Rgb expected = kProjectorPalette[static_cast<std::size_t>(colour - kDefaultPalette.begin())];
    ASSERT_EQ((Rgb{b.rgb[i], b.rgb[i + 1], b.rgb[i + 2]}), expected) << "figure pixel " << i / 3;
    white += expected == Rgb{255, 255, 255} ? 1 : 0;
  }
  EXPECT_GT(white, 640 * 480 / 2) << "the background is white";

  ASSERT_EQ(by_default.recordings.size(), 1u);
  ASSERT_EQ(projected.recordings.size(), 1u);
  const auto clip_a = testing::DecodeGif(by_default.recordings[0].files.gif);
  const auto clip_b = testing::DecodeGif(projected.recordings[0].files.gif);
  ASSERT_TRUE(clip_a && clip_b);
  ASSERT_EQ(clip_a->frames.size(), clip_b->frames.size());
  ASSERT_GT(clip_a->frames.size(), 1u);
  for (std::size_t k = 0; k < clip_a->frames.size(); ++k) {
    const IndexedPicture& pa = clip_a->frames[k].picture;
    const IndexedPicture& pb = clip_b->frames[k].picture;
    EXPECT_EQ(pa.indices, pb.indices) << "frame " << k;
    EXPECT_EQ(pb.palette, ShownPalette(pa.palette, PaletteChoice::kProjector)) << "frame " << k;
    EXPECT_EQ(clip_a->frames[k].delay_cs, clip_b->frames[k].delay_cs) << "frame " << k;
  }
}

}  // namespace
}  // namespace rotolamento
