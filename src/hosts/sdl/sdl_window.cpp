#include "hosts/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>

#include "platform/frame_convert.h"

namespace rotolamento {
namespace {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;
// Room left on the desktop for the window's title bar and borders.
constexpr int kFrameAllowanceX = 16;
constexpr int kFrameAllowanceY = 48;

bool IsInvisibleDriver(const char* name) {
  return name == nullptr || std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0;
}

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

SDL_Point InitialWindowSize(int usable_width, int usable_height) {
  const int room_x = usable_width - kFrameAllowanceX;
  const int room_y = usable_height - kFrameAllowanceY;
  for (int halves = 16; halves >= 2; --halves) {
    const int w = kPictureWidth * halves / 2;
    const int h = kPictureHeight * halves / 2;
    if (w <= room_x && h <= room_y) return {w, h};
  }
  const SDL_Rect fit = PictureRect(std::max(room_x, 320), std::max(room_y, 240));
  return {fit.w, fit.h};
}

SDL_Rect PictureRect(int area_width, int area_height) {
  int w = area_width;
  int h = area_height;
  if (area_width * 3 >= area_height * 4) {
    w = (area_height * 4 + 1) / 3;
  } else {
    h = (area_width * 3 + 2) / 4;
  }
  w = std::min(w, area_width);
  h = std::min(h, area_height);
  return {(area_width - w) / 2, (area_height - h) / 2, w, h};
}

std::unique_ptr<SdlWindow> SdlWindow::Open() {
  // The program paces itself; a renderer that waited for the display would slow it down.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  if (IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Rect usable{0, 0, kPictureWidth + kFrameAllowanceX, kPictureHeight + kFrameAllowanceY};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const SDL_Point size = InitialWindowSize(usable.w, usable.h);
  SDL_Window* window = SDL_CreateWindow("Rotolamento", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kPictureWidth / 2, kPictureHeight / 2);
  std::unique_ptr<SdlWindow> result(new SdlWindow(window, renderer));
  result->Draw();
  SDL_StartTextInput();
  return result;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    max_texture_size_ = std::min(info.max_texture_width, info.max_texture_height);
  }
  UpdateRefreshInterval();
  MakeSourceTexture(kPictureWidth, kPictureHeight);
}

SdlWindow::~SdlWindow() {
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  if (source_ != nullptr) SDL_DestroyTexture(source_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::UpdateRefreshInterval() {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  int hz = 60;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
  refresh_interval_ = std::chrono::nanoseconds(1'000'000'000 / hz);
}

bool SdlWindow::MakeSourceTexture(int width, int height) {
  if (source_ != nullptr) SDL_DestroyTexture(source_);
  source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  source_width_ = source_ == nullptr ? 0 : width;
  source_height_ = source_ == nullptr ? 0 : height;
  if (source_ != nullptr) SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
  return source_ != nullptr;
}

void SdlWindow::RecreateTextures() {
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  scaled_ = nullptr;
  scaled_width_ = scaled_height_ = 0;
  picture_width_ = picture_height_ = 0;
  MakeSourceTexture(std::max(source_width_, kPictureWidth), std::max(source_height_, kPictureHeight));
}

void SdlWindow::Upload(const FrameView& frame) {
  picture_width_ = picture_height_ = 0;
  if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0) return;
  if (frame.width > source_width_ || frame.height > source_height_) {
    if (!MakeSourceTexture(std::max(frame.width, source_width_), std::max(frame.height, source_height_))) return;
  }
  const SDL_Rect rows{0, 0, frame.width, frame.height};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(source_, &rows, &pixels, &pitch) != 0) return;
  FrameToArgb(frame, pixels, static_cast<std::size_t>(pitch));
  SDL_UnlockTexture(source_);
  picture_width_ = frame.width;
  picture_height_ = frame.height;
  scaled_stale_ = true;
}

bool SdlWindow::EnsureScaledTexture(int width, int height) {
  if (scaled_ != nullptr && scaled_width_ == width && scaled_height_ == height) return true;
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  scaled_width_ = scaled_ == nullptr ? 0 : width;
  scaled_height_ = scaled_ == nullptr ? 0 : height;
  if (scaled_ != nullptr) SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
  scaled_stale_ = true;
  return scaled_ != nullptr;
}

void SdlWindow::Draw() {
  int area_width = 0;
  int area_height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &area_width, &area_height) != 0) return;
  const SDL_Rect target = PictureRect(area_width, area_height);
  const bool picture = picture_width_ > 0 && source_ != nullptr && target.w > 0 && target.h > 0;
  bool scaled = false;
  if (picture && SDL_RenderTargetSupported(renderer_)) {
    // Whole-pixel enlargement to at least the target size; the reduction that follows then
    // only softens the pixel edges by less than a pixel of the window.
    int kx = CeilDiv(target.w, picture_width_);
    int ky = CeilDiv(target.h, picture_height_);
    if (max_texture_size_ > 0) {
      kx = std::clamp(kx, 1, std::max(1, max_texture_size_ / picture_width_));
      ky = std::clamp(ky, 1, std::max(1, max_texture_size_ / picture_height_));
    }
    if (EnsureScaledTexture(kx * picture_width_, ky * picture_height_)) {
      if (!scaled_stale_) {
        scaled = true;
      } else if (SDL_SetRenderTarget(renderer_, scaled_) == 0) {
        const SDL_Rect rows{0, 0, picture_width_, picture_height_};
        scaled = SDL_RenderCopy(renderer_, source_, &rows, nullptr) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
        scaled_stale_ = !scaled;
      }
    }
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (picture) {
    if (scaled) {
      SDL_RenderCopy(renderer_, scaled_, nullptr, &target);
    } else {
      const SDL_Rect rows{0, 0, picture_width_, picture_height_};
      SDL_RenderCopy(renderer_, source_, &rows, &target);
    }
  }
  SDL_RenderPresent(renderer_);
}

void SdlWindow::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
    // A keyboard-only program: no pointer over the full-screen picture.
    SDL_ShowCursor(fullscreen ? SDL_ENABLE : SDL_DISABLE);
  }
}

PointerGeometry SdlWindow::Geometry() const {
  PointerGeometry g;
  SDL_GetWindowSize(window_, &g.window_width, &g.window_height);
  if (SDL_GetRendererOutputSize(renderer_, &g.area_width, &g.area_height) != 0) return {};
  g.picture = PictureRect(g.area_width, g.area_height);
  g.picture_width = picture_width_;
  g.picture_height = picture_height_;
  return g;
}

}  // namespace rotolamento
