#include "platform/text_stamp.h"

#include <algorithm>
#include <cmath>

#include "platform/text_renderer.h"

namespace rotolamento {

void TextStamp::Add(int font, int size, double x, int y, std::string_view text, int colour) {
  const RenderedFont& rendered = RenderedFontFor(font, size);
  const auto ink_colour = static_cast<std::uint8_t>(colour & 15);
  double pen = x;
  for (const char ch : text) {
    const RenderedGlyph& glyph = rendered.glyphs[static_cast<std::uint8_t>(ch)];
    const int gx = static_cast<int>(std::floor(pen + 0.5));
    for (const InkPixel& ink : glyph.ink) {
      const int px = gx + ink.dx;
      const int py = y + ink.dy;
      pixels_.push_back({static_cast<std::int16_t>(px), static_cast<std::int16_t>(py), ink_colour});
      left_ = std::min(left_, px);
      right_ = std::max(right_, px);
      top_ = std::min(top_, py);
      bottom_ = std::max(bottom_, py);
    }
    pen += glyph.advance;
  }
}

}  // namespace rotolamento
