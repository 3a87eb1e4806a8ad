#include "shell/graphics_modes.h"

#include <string>

#include "shell/exit_codes.h"

namespace rotolamento {
namespace {

void OpenGraphics(App& app, int mode) {
  app.gfx.InitGraph(kVgaDriver, mode, "");
  const int code = app.gfx.GraphResult();
  if (code != kGrOk) {
    app.con.WriteLine(" errore grafico: " + Graphics::GraphErrorMsg(code));
    app.con.Halt(kExitFailure);
  }
}

}  // namespace

void OpenMenuGraphics(App& app) { OpenGraphics(app, kVgaHiMode); }

void OpenAnimationGraphics(App& app) {
  OpenGraphics(app, kVgaMedMode);
  int x_aspect = 0;
  int y_aspect = 0;
  app.gfx.GetAspectRatio(x_aspect, y_aspect);
  app.m.AspectRatio = static_cast<double>(x_aspect) / static_cast<double>(y_aspect);
}

}  // namespace rotolamento
