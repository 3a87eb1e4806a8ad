// The picture scaled by hand into the window surface, for machines without a GPU: a
// nearest-neighbour copy costs well under a millisecond a frame at twice the picture's size,
// where OpenGL drawn by the processor costs a whole core. Only the rows that changed since the
// last picture are scaled and sent to the display.
#include <algorithm>
#include <cstring>
#include <vector>

#include "hosts/sdl/picture_scale.h"
#include "hosts/sdl/window_painter.h"
#include "platform/frame_convert.h"

namespace rotolamento {
namespace {

bool Is32BitRgb(Uint32 format) { return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888; }

class SurfacePainter final : public WindowPainter {
 public:
  explicit SurfacePainter(SDL_Window* window) : window_(window) {}

  void Upload(const FrameView& frame) override {
    if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0) {
      width_ = height_ = 0;
      whole_ = true;
      return;
    }
    const std::size_t row = static_cast<std::size_t>(frame.width);
    incoming_.resize(row * static_cast<std::size_t>(frame.height));
    FrameToArgb(frame, incoming_.data(), row * sizeof(std::uint32_t));
    if (frame.width != width_ || frame.height != height_) {
      whole_ = true;
    } else if (!whole_) {
      MarkChangedRows();
    }
    picture_.swap(incoming_);
    width_ = frame.width;
    height_ = frame.height;
  }

  void Draw() override {
    // Asked for at every showing: the surface follows the window's size.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    if (surface != drawn_on_ || surface->w != drawn_w_ || surface->h != drawn_h_) whole_ = true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const SDL_Rect rect = PictureRect(surface->w, surface->h);
    const bool picture = width_ > 0 && rect.w > 0 && rect.h > 0;
    SDL_Rect band{0, 0, 0, 0};  // what changed in the window; nothing: it asked to be drawn again
    if (whole_) {
      const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
      if (picture) {
        FillBars(surface, rect, black);
        DrawRows(surface, rect, 0, rect.h);
      } else {
        SDL_FillRect(surface, nullptr, black);
      }
    } else if (picture && first_changed_ <= last_changed_) {
      const SDL_Point rows = WindowRowsShowing(first_changed_, last_changed_, rect.h, height_);
      DrawRows(surface, rect, rows.x, rows.y);
      band = {rect.x, rect.y + rows.x, rect.w, rows.y - rows.x};
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (band.h > 0) {
      SDL_UpdateWindowSurfaceRects(window_, &band, 1);
    } else {
      SDL_UpdateWindowSurface(window_);
    }
    drawn_on_ = surface;
    drawn_w_ = surface->w;
    drawn_h_ = surface->h;
    whole_ = false;
    first_changed_ = height_;
    last_changed_ = -1;
  }

  void Resized() override { whole_ = true; }

 private:
  // Widens the changed rows by those where `incoming_` differs from `picture_`.
  void MarkChangedRows() {
    const std::size_t row = static_cast<std::size_t>(width_);
    auto differs = [&](int y) {
      const std::size_t at = static_cast<std::size_t>(y) * row;
      return std::memcmp(&incoming_[at], &picture_[at], row * sizeof(std::uint32_t)) != 0;
    };
    int first = 0;
    while (first < height_ && !differs(first)) ++first;
    if (first == height_) return;
    int last = height_ - 1;
    while (last > first && !differs(last)) --last;
    first_changed_ = std::min(first_changed_, first);
    last_changed_ = std::max(last_changed_, last);
  }

  static void FillBars(SDL_Surface* surface, const SDL_Rect& r, Uint32 black) {
    const SDL_Rect bars[] = {
        {0, 0, surface->w, r.y},
        {0, r.y + r.h, surface->w, surface->h - r.y - r.h},
        {0, r.y, r.x, r.h},
        {r.x + r.w, r.y, surface->w - r.x - r.w, r.h},
    };
    for (const SDL_Rect& bar : bars) {
      if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
    }
  }

  // Window rows `first` up to `end` of the picture's rectangle.
  void DrawRows(SDL_Surface* surface, const SDL_Rect& rect, int first, int end) {
    const PixelBlock from{picture_.data(), width_, height_, width_};
    auto* target =
        static_cast<std::uint8_t*>(surface->pixels) + rect.y * surface->pitch + rect.x * surface->format->BytesPerPixel;
    if (Is32BitRgb(surface->format->format)) {
      ScalePicture(from, {reinterpret_cast<std::uint32_t*>(target), rect.w, rect.h, surface->pitch / 4}, first, end);
      return;
    }
    // Any other pixel format: scaled first, then converted by SDL.
    scaled_.resize(static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h));
    ScalePicture(from, {scaled_.data(), rect.w, rect.h, rect.w}, first, end);
    SDL_ConvertPixels(rect.w, end - first, SDL_PIXELFORMAT_ARGB8888, scaled_.data() + first * rect.w, rect.w * 4,
                      surface->format->format, target + first * surface->pitch, surface->pitch);
  }

  SDL_Window* window_;
  std::vector<std::uint32_t> picture_;  // the picture at its own size, in 32-bit pixels
  std::vector<std::uint32_t> incoming_;
  int width_ = 0;  // 0: black
  int height_ = 0;
  // Picture rows changed since the window was last drawn; none when first > last.
  int first_changed_ = 0;
  int last_changed_ = -1;
  bool whole_ = true;  // the whole window must be drawn
  const SDL_Surface* drawn_on_ = nullptr;
  int drawn_w_ = 0;
  int drawn_h_ = 0;
  std::vector<std::uint32_t> scaled_;
};

}  // namespace

std::unique_ptr<WindowPainter> MakeSurfacePainter(SDL_Window* window) {
  if (SDL_GetWindowSurface(window) == nullptr) return nullptr;
  return std::make_unique<SurfacePainter>(window);
}

}  // namespace rotolamento
