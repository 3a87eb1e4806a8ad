#include "platform/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/font_data.h"
#include "platform/line_points.h"

namespace rotolamento {
namespace {

using font_data::kPenUp;
using font_data::StrokeFontData;
using font_data::StrokeGlyph;

// Stroke fonts place the top of the capitals at the text's y.
constexpr int kCapTop = -12;
// The small font's ink scale at size 4: capitals 7 px high.
constexpr double kSmallInkScaleAtSize4 = 1.0 / 3.0;
// The triplex font at size 4: capitals about 19 px high, so the title lines fit their panel.
constexpr double kTriplexScalePerSize = 0.225;

void Finish(RenderedGlyph& glyph) {
  std::sort(glyph.ink.begin(), glyph.ink.end(),
            [](InkPixel a, InkPixel b) { return a.dy != b.dy ? a.dy < b.dy : a.dx < b.dx; });
  glyph.ink.erase(std::unique(glyph.ink.begin(), glyph.ink.end(),
                              [](InkPixel a, InkPixel b) { return a.dx == b.dx && a.dy == b.dy; }),
                  glyph.ink.end());
  if (glyph.ink.empty()) return;
  glyph.min_dx = glyph.min_dy = 1 << 14;
  glyph.max_dx = glyph.max_dy = -(1 << 14);
  for (InkPixel p : glyph.ink) {
    glyph.min_dx = std::min<int>(glyph.min_dx, p.dx);
    glyph.max_dx = std::max<int>(glyph.max_dx, p.dx);
    glyph.min_dy = std::min<int>(glyph.min_dy, p.dy);
    glyph.max_dy = std::max<int>(glyph.max_dy, p.dy);
  }
}

void AddLine(RenderedGlyph& glyph, int x1, int y1, int x2, int y2) {
  ForEachLinePoint(x1, y1, x2, y2, [&glyph](int x, int y) {
    glyph.ink.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
  });
}

int RoundToPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Draws a stroke glyph; `x_of` maps font x units to pixels from the glyph origin.
template <typename XMap>
void StrokeInto(RenderedGlyph& glyph, const StrokeFontData& data, const StrokeGlyph& g, XMap x_of, double y_scale) {
  bool have_last = false;
  int last_x = 0, last_y = 0;
  for (std::size_t i = 0; i < g.point_count; ++i) {
    const font_data::StrokePoint p = data.points[g.first_point + i];
    if (p.x == kPenUp) {
      have_last = false;
      continue;
    }
    const int px = RoundToPixel(x_of(p.x));
    const int py = RoundToPixel((p.y - kCapTop) * y_scale);
    if (have_last) {
      AddLine(glyph, last_x, last_y, px, py);
    } else {
      glyph.ink.push_back({static_cast<std::int16_t>(px), static_cast<std::int16_t>(py)});
    }
    last_x = px;
    last_y = py;
    have_last = true;
  }
}

std::pair<int, int> InkExtent(const StrokeFontData& data, const StrokeGlyph& g) {
  int lo = 127, hi = -127;
  for (std::size_t i = 0; i < g.point_count; ++i) {
    const auto p = data.points[g.first_point + i];
    if (p.x == kPenUp) continue;
    lo = std::min<int>(lo, p.x);
    hi = std::max<int>(hi, p.x);
  }
  return {lo, hi};
}

const StrokeGlyph* StrokeGlyphFor(const StrokeFontData& data, unsigned char ch) {
  const int index = ch - font_data::kFirstStrokeChar;
  if (index < 0 || index >= font_data::kStrokeCharCount) return nullptr;
  const StrokeGlyph& glyph = data.glyphs[static_cast<std::size_t>(index)];
  if (glyph.point_count == 0 && glyph.right <= glyph.left) return nullptr;
  return &glyph;
}

std::unique_ptr<RenderedFont> RenderBitmap(int size) {
  auto font = std::make_unique<RenderedFont>();
  for (std::size_t code = 0; code < 256; ++code) {
    RenderedGlyph& glyph = font->glyphs[code];
    glyph.advance = 8.0 * size;
    for (int row = -font_data::kRowsAbove8x8; row < 8; ++row) {
      const std::uint8_t bits =
          row < 0 ? font_data::kBitmap8x8Above[code][static_cast<std::size_t>(row + font_data::kRowsAbove8x8)]
                  : font_data::kBitmap8x8[code][static_cast<std::size_t>(row)];
      for (int col = 0; col < 8; ++col) {
        if ((bits & (0x80 >> col)) == 0) continue;
        for (int sy = 0; sy < size; ++sy) {
          for (int sx = 0; sx < size; ++sx) {
            glyph.ink.push_back(
                {static_cast<std::int16_t>(col * size + sx), static_cast<std::int16_t>(row * size + sy)});
          }
        }
      }
    }
    Finish(glyph);
  }
  return font;
}

std::unique_ptr<RenderedFont> RenderTriplex(int size) {
  auto font = std::make_unique<RenderedFont>();
  const double scale = kTriplexScalePerSize * size;
  const StrokeFontData& data = font_data::kTriplex;
  for (int code = 0; code < 256; ++code) {
    const StrokeGlyph* g = StrokeGlyphFor(data, static_cast<unsigned char>(code));
    if (g == nullptr) continue;
    RenderedGlyph& glyph = font->glyphs[static_cast<std::size_t>(code)];
    glyph.advance = (g->right - g->left) * scale;
    StrokeInto(
        glyph, data, *g, [&](int x) { return (x - g->left) * scale; }, scale);
    Finish(glyph);
  }
  return font;
}

std::unique_ptr<RenderedFont> RenderSmall(int size) {
  auto font = std::make_unique<RenderedFont>();
  const double scale = size / 4.0;
  const double ink_scale = kSmallInkScaleAtSize4 * scale;
  const StrokeFontData& data = font_data::kSmall;
  for (int code = 0; code < 256; ++code) {
    const StrokeGlyph* g = StrokeGlyphFor(data, static_cast<unsigned char>(code));
    if (g == nullptr) continue;
    RenderedGlyph& glyph = font->glyphs[static_cast<std::size_t>(code)];
    glyph.advance = SmallFontAdvanceAtSize4(static_cast<unsigned char>(code)) * scale;
    const std::pair<int, int> extent = InkExtent(data, *g);
    const int lo = extent.first;
    const int hi = extent.second;
    // The ink sits in the middle of the cell; wide letters are narrowed to leave a pixel
    // free towards the next one. A colon keeps close to the label it ends, so that what
    // follows it (the numbers of the status bar) stands clear.
    const double natural_width = (hi - lo) * ink_scale;
    const double width = std::min(natural_width, std::max(glyph.advance - 1.5, 1.0));
    const double x_scale = hi > lo ? width / (hi - lo) : ink_scale;
    const double offset = (glyph.advance - width) / 2.0 - (code == ':' ? scale : 0.0);
    StrokeInto(
        glyph, data, *g, [&](int x) { return offset + (x - lo) * x_scale; }, ink_scale);
    Finish(glyph);
  }
  return font;
}

}  // namespace

double SmallFontAdvanceAtSize4(unsigned char ch) {
  // Close to an even pitch of 6 px, with a little of each letter's own width left in. A
  // legend's white key names stand on blanks of its blue description, so the narrow letters
  // of the description may not fall far behind: "i" and "l" are narrowed only so much that
  // every key name keeps 4 px of bar before the word after it.
  switch (ch) {
    case ' ': return 6.0;
    case '/':
    case 'S': return 5.5;
    case 'I': return 5.125;
    case 'i':
    case 0x8b:  // the i with its accents, as wide as the i
    case 0x8c:
    case 0x8d:
    case 0xa1:
    case 'l': return 5.0;
    default: break;
  }
  const StrokeGlyph* g = StrokeGlyphFor(font_data::kSmall, ch);
  if (g == nullptr) return 6.0;
  const double natural = (g->right - g->left) * 0.3;
  return std::round((0.2 * natural + 0.8 * 6.0) * 8.0) / 8.0;
}

const RenderedFont& RenderedFontFor(int font, int size) {
  static std::map<std::pair<int, int>, std::unique_ptr<RenderedFont>> cache;
  if (font < 0 || font > 2) {
    font = 0;
    size = 1;
  }
  size = std::clamp(size, 1, 10);
  auto& slot = cache[{font, size}];
  if (!slot) {
    if (font == 1) {
      slot = RenderTriplex(size);
    } else if (font == 2) {
      slot = RenderSmall(size);
    } else {
      slot = RenderBitmap(size);
    }
  }
  return *slot;
}

int TextInkEnd(int font, int size, std::string_view text) {
  int end = 0;
  for (const CharacterInk& c : InkColumns(font, size, 0, text)) {
    if (c.has_ink) end = std::max(end, c.x_max + 1);
  }
  return end;
}

double TextAdvance(int font, int size, std::string_view text) {
  const RenderedFont& f = RenderedFontFor(font, size);
  double pen = 0.0;
  for (const char ch : text) pen += f.glyphs[static_cast<unsigned char>(ch)].advance;
  return pen;
}

std::vector<CharacterInk> InkColumns(int font, int size, int x, std::string_view text) {
  const RenderedFont& f = RenderedFontFor(font, size);
  std::vector<CharacterInk> out;
  double pen = x;
  for (char ch : text) {
    const RenderedGlyph& glyph = f.glyphs[static_cast<unsigned char>(ch)];
    const int gx = static_cast<int>(std::floor(pen + 0.5));
    out.push_back({ch, !glyph.ink.empty(), gx + glyph.min_dx, gx + glyph.max_dx});
    pen += glyph.advance;
  }
  return out;
}

}  // namespace rotolamento
