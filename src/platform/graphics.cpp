#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/ellipse.h"
#include "platform/line_points.h"
#include "platform/text_renderer.h"

namespace rotolamento {
namespace {

constexpr int kLargeRadius = 2048;
constexpr int kMaxRadius = 32767;

}  // namespace

Graphics::Graphics(Host& host) : host_(host) {
  for (auto& page : pages_) page.assign(static_cast<std::size_t>(kMaxWidth * kMaxHeight), 0);
}

void Graphics::InitGraph(int driver, int mode, std::string_view /*driver_path*/) {
  // Fonts are compiled in, so the driver path names nothing that could be missing.
  if (driver != kVgaDriver) {
    error_ = kGrInvalidDriver;
    return;
  }
  if (mode != kVgaMedMode && mode != kVgaHiMode) {
    error_ = kGrInvalidMode;
    return;
  }
  const int width = 640;
  const int height = mode == kVgaHiMode ? 480 : 350;
  if (IsOpen()) CloseGraph();
  if (!host_.OpenDisplay(width, height)) {
    error_ = kGrNotDetected;
    return;
  }
  mode_ = mode == kVgaHiMode ? GraphicsMode::kMenu640x480 : GraphicsMode::kAnimation640x350;
  width_ = width;
  height_ = height;
  page_count_ = mode == kVgaHiMode ? 1 : 2;
  for (auto& page : pages_) std::fill(page.begin(), page.end(), std::uint8_t{0});
  active_page_ = visual_page_ = 0;
  colour_ = kWhite;
  fill_colour_ = kWhite;
  palette_ = kDefaultPalette;
  x_aspect_ = mode == kVgaHiMode ? 10000 : 7750;
  y_aspect_ = 10000;
  text_style_ = TextStyle{};
  view_x_ = view_y_ = 0;
  clip_ = {0, 0, width_ - 1, height_ - 1};
  error_ = kGrOk;
  ++frame_version_;
}

int Graphics::GraphResult() {
  const int result = error_;
  error_ = kGrOk;
  return result;
}

void Graphics::CloseGraph() {
  if (!IsOpen()) return;
  host_.CloseDisplay();
  mode_ = GraphicsMode::kText;
  width_ = height_ = page_count_ = 0;
  ++frame_version_;
}

void Graphics::SetActivePage(int page) {
  if (page >= 0 && page < page_count_) active_page_ = page;
}

void Graphics::SetVisualPage(int page) {
  if (page >= 0 && page < page_count_ && page != visual_page_) {
    visual_page_ = page;
    ++frame_version_;
  }
}

void Graphics::GetAspectRatio(int& x_aspect, int& y_aspect) const {
  x_aspect = x_aspect_;
  y_aspect = y_aspect_;
}

void Graphics::SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  if (!IsOpen() || x1 < 0 || y1 < 0 || x2 >= width_ || y2 >= height_ || x1 > x2 || y1 > y2) {
    error_ = kGrError;
    return;
  }
  view_x_ = x1;
  view_y_ = y1;
  clip_ = clip ? ClipRect{x1, y1, x2, y2} : ClipRect{0, 0, width_ - 1, height_ - 1};
}

void Graphics::SetBkColor(int colour) {
  palette_[0] = kDefaultPalette[static_cast<std::size_t>(colour & 15)];
  ++frame_version_;
}

void Graphics::SetColor(int colour) { colour_ = colour & 15; }

void Graphics::SetFillStyle(int /*pattern*/, int colour) { fill_colour_ = colour & 15; }

void Graphics::SetTextStyle(int font, int direction, int size) { text_style_ = {font, direction, size}; }

void Graphics::Touch() {
  if (active_page_ == visual_page_) ++frame_version_;
}

void Graphics::PlotAbsolute(int x, int y, int colour) {
  if (x < clip_.x1 || x > clip_.x2 || y < clip_.y1 || y > clip_.y2) return;
  ActivePixels()[y * kMaxWidth + x] = static_cast<std::uint8_t>(colour);
}

void Graphics::Plot(int x, int y, int colour) { PlotAbsolute(x + view_x_, y + view_y_, colour); }

void Graphics::FillSpan(int x1, int x2, int y, int colour) {
  if (y < clip_.y1 || y > clip_.y2) return;
  x1 = std::max(x1, clip_.x1);
  x2 = std::min(x2, clip_.x2);
  if (x1 > x2) return;
  std::memset(ActivePixels() + y * kMaxWidth + x1, colour, static_cast<std::size_t>(x2 - x1 + 1));
}

void Graphics::FillColumn(int x, int y1, int y2, int colour) {
  if (x < clip_.x1 || x > clip_.x2) return;
  y1 = std::max(y1, clip_.y1);
  y2 = std::min(y2, clip_.y2);
  if (y1 > y2) return;
  std::uint8_t* pixel = ActivePixels() + y1 * kMaxWidth + x;
  for (int y = y1; y <= y2; ++y, pixel += kMaxWidth) *pixel = static_cast<std::uint8_t>(colour);
}

void Graphics::ClearDevice() {
  if (!IsOpen()) return;
  std::memset(ActivePixels(), 0, static_cast<std::size_t>(kMaxWidth * height_));
  Touch();
}

void Graphics::PutPixel(int x, int y, int colour) {
  if (!IsOpen()) return;
  Plot(x, y, colour & 15);
  Touch();
}

void Graphics::Line(int x1, int y1, int x2, int y2) {
  if (!IsOpen()) return;
  x1 += view_x_;
  x2 += view_x_;
  y1 += view_y_;
  y2 += view_y_;
  if (y1 == y2) {
    FillSpan(std::min(x1, x2), std::max(x1, x2), y1, colour_);
    Touch();
    return;
  }
  if (x1 == x2) {
    FillColumn(x1, std::min(y1, y2), std::max(y1, y2), colour_);
    Touch();
    return;
  }
  const bool inside = std::min(x1, x2) >= clip_.x1 && std::max(x1, x2) <= clip_.x2 && std::min(y1, y2) >= clip_.y1 &&
                      std::max(y1, y2) <= clip_.y2;
  if (inside) {
    // Every point lies between the ends: none needs clipping.
    std::uint8_t* pixels = ActivePixels();
    const auto colour = static_cast<std::uint8_t>(colour_);
    ForEachLinePoint(x1, y1, x2, y2, [pixels, colour](int x, int y) { pixels[y * kMaxWidth + x] = colour; });
  } else {
    ForEachLinePoint(x1, y1, x2, y2, [this](int x, int y) { PlotAbsolute(x, y, colour_); });
  }
  Touch();
}

void Graphics::Rectangle(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

void Graphics::Bar(int x1, int y1, int x2, int y2) {
  if (!IsOpen()) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int top = std::max(y1 + view_y_, clip_.y1);
  const int bottom = std::min(y2 + view_y_, clip_.y2);
  for (int y = top; y <= bottom; ++y) FillSpan(x1 + view_x_, x2 + view_x_, y, fill_colour_);
  Touch();
}

int Graphics::VerticalRadius(int radius) const {
  return static_cast<int>(static_cast<long long>(radius) * x_aspect_ / y_aspect_);
}

void Graphics::DrawEllipseArc(int x, int y, int start_angle, int end_angle, int radius) {
  if (!IsOpen() || radius < 0) return;
  radius = std::min(radius, kMaxRadius);
  const int rx = radius;
  const int ry = VerticalRadius(radius);
  const int cx = x + view_x_;
  const int cy = y + view_y_;
  if (cx + rx < clip_.x1 || cx - rx > clip_.x2 || cy + ry < clip_.y1 || cy - ry > clip_.y2) return;
  if (rx > kLargeRadius) {
    // A huge circle whose inside holds the whole clip area has no visible outline.
    auto inside = [&](int px, int py) {
      const double u = static_cast<double>(px - cx) / rx;
      const double v = static_cast<double>(py - cy) / std::max(ry, 1);
      return u * u + v * v < 0.98;
    };
    if (inside(clip_.x1, clip_.y1) && inside(clip_.x2, clip_.y1) && inside(clip_.x1, clip_.y2) &&
        inside(clip_.x2, clip_.y2)) {
      return;
    }
  }
  const EllipseOutline& outline = OutlineOf(rx, ry);
  const ArcRange range = ArcRangeOf(start_angle, end_angle);
  // An outline wholly inside the clip area needs no test a point.
  const bool inside = cx - rx >= clip_.x1 && cx + rx <= clip_.x2 && cy - ry >= clip_.y1 && cy + ry <= clip_.y2;
  std::uint8_t* const centre = ActivePixels() + (inside ? cy * kMaxWidth + cx : 0);
  const auto colour = static_cast<std::uint8_t>(colour_);
  auto plot = [&](const OutlinePoint& p) {
    if (inside) {
      centre[p.dy * kMaxWidth + p.dx] = colour;
    } else {
      PlotAbsolute(cx + p.dx, cy + p.dy, colour_);
    }
  };
  if (range.sweep >= 360.0) {
    for (const OutlinePoint& p : outline.points) plot(p);
  } else {
    // The arc is one or two runs of the angle-ordered outline.
    auto plot_between = [&](double lo, double hi) {
      auto first = std::lower_bound(outline.points.begin(), outline.points.end(), lo - 1e-9,
                                    [](const OutlinePoint& p, double a) { return p.angle < a; });
      for (auto it = first; it != outline.points.end() && it->angle <= hi + 1e-9; ++it) plot(*it);
    };
    const double to = range.from + range.sweep;
    if (to < 360.0) {
      plot_between(range.from, to);
    } else {
      plot_between(range.from, 360.0);
      plot_between(0.0, to - 360.0);
    }
  }
  Touch();
}

void Graphics::Circle(int x, int y, int radius) { DrawEllipseArc(x, y, 0, 360, radius); }

void Graphics::Arc(int x, int y, int start_angle, int end_angle, int radius) {
  DrawEllipseArc(x, y, start_angle, end_angle, radius);
}

void Graphics::PieSlice(int x, int y, int start_angle, int end_angle, int radius) {
  if (!IsOpen() || radius < 0) return;
  radius = std::min(radius, kMaxRadius);
  const int rx = radius;
  const int ry = VerticalRadius(radius);
  const int cx = x + view_x_;
  const int cy = y + view_y_;
  const EllipseOutline& outline = OutlineOf(rx, ry);
  const ArcRange range = ArcRangeOf(start_angle, end_angle);
  // Which side of the two bounding rays a pixel lies on, in the ellipse's own unit-circle
  // space (dx * ry, -dy * rx): two products per pixel instead of an arctangent.
  constexpr double kDegrees = 3.14159265358979323846 / 180.0;
  const double sx = std::cos(range.from * kDegrees), sy = std::sin(range.from * kDegrees);
  const double ex = std::cos((range.from + range.sweep) * kDegrees),
               ey = std::sin((range.from + range.sweep) * kDegrees);
  const double eps = 1e-9 * static_cast<double>(rx + 1) * static_cast<double>(rx + 1);
  auto inside = [&](int dx, int dy) {
    if (range.sweep >= 360.0) return true;
    const double vx = static_cast<double>(dx) * ry;
    const double vy = -static_cast<double>(dy) * rx;
    if (range.sweep <= 180.0) return sx * vy - sy * vx >= -eps && vx * ey - vy * ex >= -eps;
    // A reflex sector is everything outside the opposite, convex one.
    return !(ex * vy - ey * vx > eps && vx * sy - vy * sx > eps);
  };
  const auto fill = static_cast<std::uint8_t>(fill_colour_);
  for (int dy = -ry; dy <= ry; ++dy) {
    const int row = cy + dy;
    if (row < clip_.y1 || row > clip_.y2) continue;
    const auto index = static_cast<std::size_t>(dy + ry);
    const int lo = std::max(outline.row_min_dx[index], clip_.x1 - cx);
    const int hi = std::min(outline.row_max_dx[index], clip_.x2 - cx);
    std::uint8_t* line = ActivePixels() + row * kMaxWidth + cx;
    for (int dx = lo; dx <= hi; ++dx) {
      if (inside(dx, dy)) line[dx] = fill;
    }
  }
  DrawEllipseArc(x, y, start_angle, end_angle, radius);
  // The two radii that close the sector.
  auto radius_to = [&](int angle) {
    const double t = angle * 3.14159265358979323846 / 180.0;
    Line(x, y, x + static_cast<int>(std::lround(rx * std::cos(t))),
         y - static_cast<int>(std::lround(ry * std::sin(t))));
  };
  radius_to(start_angle);
  radius_to(end_angle);
  Touch();
}

void Graphics::OutTextAt(double x, int y, std::string_view text) {
  if (!IsOpen()) return;
  const RenderedFont& font = RenderedFontFor(text_style_.font, text_style_.size);
  double pen = x + view_x_;
  const int top = y + view_y_;
  std::uint8_t* pixels = ActivePixels();
  const auto colour = static_cast<std::uint8_t>(colour_);
  for (char ch : text) {
    const RenderedGlyph& glyph = font.glyphs[static_cast<std::uint8_t>(ch)];
    const int gx = static_cast<int>(std::floor(pen + 0.5));
    const bool inside = gx + glyph.min_dx >= clip_.x1 && gx + glyph.max_dx <= clip_.x2 &&
                        top + glyph.min_dy >= clip_.y1 && top + glyph.max_dy <= clip_.y2;
    if (inside) {
      std::uint8_t* base = pixels + top * kMaxWidth + gx;
      for (const InkPixel& ink : glyph.ink) base[ink.dy * kMaxWidth + ink.dx] = colour;
    } else {
      for (const InkPixel& ink : glyph.ink) PlotAbsolute(gx + ink.dx, top + ink.dy, colour_);
    }
    pen += glyph.advance;
  }
  Touch();
}

void Graphics::PutPixels(std::span<const PixelPoint> points, int colour) {
  if (!IsOpen()) return;
  for (const PixelPoint p : points) Plot(p.x, p.y, colour & 15);
  Touch();
}

void Graphics::VerticalLines(std::span<const ColumnRun> runs) {
  if (!IsOpen()) return;
  for (const ColumnRun r : runs) FillColumn(r.x + view_x_, r.top + view_y_, r.bottom + view_y_, colour_);
  Touch();
}

void Graphics::PutStamp(const TextStamp& stamp) {
  if (!IsOpen()) return;
  std::uint8_t* pixels = ActivePixels();
  const bool inside = stamp.Left() + view_x_ >= clip_.x1 && stamp.Right() + view_x_ <= clip_.x2 &&
                      stamp.Top() + view_y_ >= clip_.y1 && stamp.Bottom() + view_y_ <= clip_.y2;
  if (inside) {
    std::uint8_t* origin = pixels + view_y_ * kMaxWidth + view_x_;
    for (const StampPixel p : stamp.Pixels()) origin[p.y * kMaxWidth + p.x] = p.colour;
  } else {
    for (const StampPixel p : stamp.Pixels()) Plot(p.x, p.y, p.colour);
  }
  Touch();
}

unsigned Graphics::ImageSize(int x1, int y1, int x2, int y2) const {
  const auto w = static_cast<unsigned>(std::abs(x2 - x1) + 1);
  const auto h = static_cast<unsigned>(std::abs(y2 - y1) + 1);
  return 4 + w * h;
}

void Graphics::GetImage(int x1, int y1, int x2, int y2, SavedImage& image) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int w = x2 - x1 + 1;
  const int h = y2 - y1 + 1;
  image.assign(ImageSize(x1, y1, x2, y2), 0);
  image[0] = static_cast<std::uint8_t>(w & 0xFF);
  image[1] = static_cast<std::uint8_t>(w >> 8);
  image[2] = static_cast<std::uint8_t>(h & 0xFF);
  image[3] = static_cast<std::uint8_t>(h >> 8);
  std::size_t at = 4;
  const int left = x1 + view_x_;
  const int top = y1 + view_y_;
  if (IsOpen() && left >= 0 && top >= 0 && left + w <= width_ && top + h <= height_) {
    // All on the page: whole rows at a time.
    const std::uint8_t* pixels = pages_[static_cast<std::size_t>(active_page_)].data();
    for (int row = 0; row < h; ++row, at += static_cast<std::size_t>(w)) {
      std::memcpy(image.data() + at, pixels + (top + row) * kMaxWidth + left, static_cast<std::size_t>(w));
    }
    return;
  }
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) image[at++] = PixelOf(active_page_, left + col, top + row);
  }
}

void Graphics::PutImage(int x, int y, const SavedImage& image, int /*mode*/) {
  // Only the copy mode is used.
  if (!IsOpen() || image.size() < 4) return;
  const int w = image[0] | image[1] << 8;
  const int h = image[2] | image[3] << 8;
  if (image.size() < 4 + static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return;
  const int left = x + view_x_;
  const int top = y + view_y_;
  const int col_from = std::max(0, clip_.x1 - left);
  const int col_to = std::min(w - 1, clip_.x2 - left);
  std::uint8_t* pixels = ActivePixels();
  for (int row = 0; row < h; ++row) {
    const int sy = top + row;
    if (sy < clip_.y1 || sy > clip_.y2 || col_from > col_to) continue;
    std::memcpy(pixels + sy * kMaxWidth + left + col_from,
                image.data() + 4 + static_cast<std::size_t>(row * w + col_from),
                static_cast<std::size_t>(col_to - col_from + 1));
  }
  Touch();
}

std::uint8_t Graphics::PixelOf(int page, int x, int y) const {
  if (page < 0 || page >= page_count_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pages_[static_cast<std::size_t>(page)][static_cast<std::size_t>(y * kMaxWidth + x)];
}

FrameView Graphics::VisualFrame() const {
  FrameView frame;
  frame.version = frame_version_;
  if (!IsOpen()) return frame;
  frame.pixels = pages_[static_cast<std::size_t>(visual_page_)].data();
  frame.width = width_;
  frame.height = height_;
  frame.palette = palette_;
  return frame;
}

}  // namespace rotolamento
