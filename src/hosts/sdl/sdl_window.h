// The one window of a run: the picture shown at 4:3 as a VGA monitor shows both modes,
// letterboxed, scaled sharply (whole-pixel enlargement first, then a smooth reduction to
// the window) so it stays crisp at any window size.
#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>

#include "hosts/sdl/sdl_pointer.h"
#include "platform/host.h"

namespace rotolamento {

// The window's first client size: the largest multiple of 640x480, in steps of a half, that
// fits the usable desktop area less room for the window's frame; a 4:3 fit of that area when
// not even 640x480 does.
SDL_Point InitialWindowSize(int usable_width, int usable_height);
// Where the 4:3 picture goes in a drawing area of this size: as large as fits, centred.
SDL_Rect PictureRect(int area_width, int area_height);

class SdlWindow {
 public:
  // The window, shown black; null when there is no display to show it on. Invisible
  // off-screen and dummy video drivers count as none.
  static std::unique_ptr<SdlWindow> Open();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Takes the picture to show; a text-mode frame (no pixels) shows black.
  void Upload(const FrameView& frame);
  // Draws the last picture taken into the window and shows it. Never waits for the display.
  void Draw();
  void ToggleFullscreen();
  void SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }
  // The textures were lost with the rendering device: make new ones (the picture is black
  // until the next Upload).
  void RecreateTextures();
  // The contents of render targets were lost: draw the enlarged copy again.
  void TargetsLost() { scaled_stale_ = true; }
  void UpdateRefreshInterval();
  std::chrono::nanoseconds RefreshInterval() const { return refresh_interval_; }
  // How window points map onto the picture last taken, for the pointer.
  PointerGeometry Geometry() const;

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
  bool MakeSourceTexture(int width, int height);
  // The enlarged copy of the picture, made `width` x `height`; false when it cannot be had.
  bool EnsureScaledTexture(int width, int height);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* source_ = nullptr;  // the picture at its own size
  int source_width_ = 0;
  int source_height_ = 0;
  SDL_Texture* scaled_ = nullptr;  // the picture enlarged by whole pixels
  int scaled_width_ = 0;
  int scaled_height_ = 0;
  bool scaled_stale_ = true;  // does not hold the picture now in `source_`
  int picture_width_ = 0;     // 0: black
  int picture_height_ = 0;
  int max_texture_size_ = 0;  // 0: no limit known
  std::chrono::nanoseconds refresh_interval_{16'666'667};
};

}  // namespace rotolamento
