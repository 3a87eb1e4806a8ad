// How the picture gets into the window, each time at the window's size of that moment: through
// the GPU where there is one, or scaled by hand into the window's own pixels where the renderer
// would only be OpenGL drawn by the processor (which costs it ten times as much).
#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "platform/host.h"
#include "platform/picture_changes.h"

namespace rotolamento {

class WindowPainter {
 public:
  virtual ~WindowPainter() = default;
  // Takes the picture to show, which differs from the one taken before as `change` says; a
  // text-mode frame (no pixels) shows black.
  virtual void Upload(const FrameView& frame, const PictureChange& change) = 0;
  // Draws the last picture taken into the window and shows it. Never waits for the display.
  virtual void Draw() = 0;
  // The rendering device was lost with everything on it (the picture is black until the next
  // Upload) / the contents of render targets were lost.
  virtual void DeviceLost() {}
  virtual void TargetsLost() {}
  // The window's size changed: the next Draw draws it all.
  virtual void Resized() {}
};

// Through an SDL renderer: the picture as a texture, enlarged on the GPU.
std::unique_ptr<WindowPainter> MakeRendererPainter(SDL_Renderer* renderer);
// Into the window surface, shown with SDL_UpdateWindowSurface; null when the window has none.
std::unique_ptr<WindowPainter> MakeSurfacePainter(SDL_Window* window);

// True for the OpenGL renderer names (GL_RENDERER) of rasterizers that run on the processor.
bool IsSoftwareRasterizer(std::string_view gl_renderer);
// True when this renderer draws with the processor: SDL's own software renderer, or OpenGL
// through a software rasterizer. Looks at the renderer's OpenGL context if it has one.
bool RendersInSoftware(SDL_Renderer* renderer);

}  // namespace rotolamento
