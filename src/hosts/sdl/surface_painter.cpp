// The picture scaled by hand into the window surface, for machines without a GPU: a
// nearest-neighbour copy costs about a millisecond a frame at twice the picture's size, where
// OpenGL drawn by the processor costs a whole core.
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
    width_ = height_ = 0;
    if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0) return;
    picture_.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    FrameToArgb(frame, picture_.data(), static_cast<std::size_t>(frame.width) * sizeof(std::uint32_t));
    width_ = frame.width;
    height_ = frame.height;
  }

  void Draw() override {
    // Asked for at every showing: the surface follows the window's size.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const SDL_Rect rect = PictureRect(surface->w, surface->h);
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    if (width_ == 0 || rect.w <= 0 || rect.h <= 0) {
      SDL_FillRect(surface, nullptr, black);
    } else {
      FillBars(surface, rect, black);
      DrawPicture(surface, rect);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
  }

 private:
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

  void DrawPicture(SDL_Surface* surface, const SDL_Rect& rect) {
    const PixelBlock from{picture_.data(), width_, height_, width_};
    auto* target =
        static_cast<std::uint8_t*>(surface->pixels) + rect.y * surface->pitch + rect.x * surface->format->BytesPerPixel;
    if (Is32BitRgb(surface->format->format)) {
      ScalePicture(from, {reinterpret_cast<std::uint32_t*>(target), rect.w, rect.h, surface->pitch / 4});
      return;
    }
    // Any other pixel format: scaled first, then converted by SDL.
    scaled_.resize(static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h));
    ScalePicture(from, {scaled_.data(), rect.w, rect.h, rect.w});
    SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_ARGB8888, scaled_.data(), rect.w * 4, surface->format->format,
                      target, surface->pitch);
  }

  SDL_Window* window_;
  std::vector<std::uint32_t> picture_;  // the picture at its own size, in 32-bit pixels
  int width_ = 0;                       // 0: black
  int height_ = 0;
  std::vector<std::uint32_t> scaled_;
};

}  // namespace

std::unique_ptr<WindowPainter> MakeSurfacePainter(SDL_Window* window) {
  if (SDL_GetWindowSurface(window) == nullptr) return nullptr;
  return std::make_unique<SurfacePainter>(window);
}

}  // namespace rotolamento
