#include "shell/title_menu.h"

#include <numbers>

#include "input/commands.h"
#include "input/screen_keys.h"
#include "scene/frame_glyph.h"
#include "shell/execution.h"
#include "shell/graphics_modes.h"
#include "shell/introduction.h"

namespace rotolamento {
namespace {}  // namespace

void SetStartUpConstants(MotionState& m) {
  m.DegToRad = std::numbers::pi / 180.0;
  m.FrameDelay = 0;
  m.PixelsPerFrame = 3;
  ComputeArrowheadConstants(m);
  m.GuideDash = 10.0 * std::numbers::pi;
}

void DrawTitleScreen(App& app) {
  Graphics& g = app.gfx;
  g.ClearDevice();
  g.SetBkColor(kWhite);
  g.SetFillStyle(1, kDarkGrey);
  g.Bar(3, 3, 636, 476);
  g.SetFillStyle(1, kLightGrey);
  g.Bar(7, 7, 632, 132);
  g.Bar(7, 144, 632, 372);
  g.Bar(7, 384, 632, 472);
  g.SetFillStyle(1, kDarkGrey);
  g.Bar(159, 192, 465, 316);
  g.SetFillStyle(1, kWhite);
  g.Bar(162, 195, 462, 313);
  g.Bar(1, 137, 639, 139);
  g.Bar(1, 377, 639, 379);

  // Light cyan lettering over three blue copies: a relief towards the upper left.
  g.SetTextStyle(1, 0, 4);
  for (int d = 0; d <= 3; ++d) {
    g.SetColor(d < 3 ? kBlue : kLightCyan);
    g.OutTextXY(260 + d, 13 + d, "MOTO ");
    g.OutTextXY(50 + d, 47 + d, "DI ROTOLAMENTO E STRISCIAMENTO ");
    g.OutTextXY(83 + d, 81 + d, "DI UN DISCO SU DI UNA GUIDA");
  }

  g.SetColor(kLightRed);
  g.SetTextStyle(2, 0, 7);
  g.OutTextXY(186, 212, "I");
  g.OutTextXY(184, 240, "E");
  g.OutTextXY(184, 268, "U");
  g.SetTextStyle(2, 0, 6);
  g.SetColor(kDarkGrey);
  g.OutTextXY(195, 215, "ntroduzione all'argomento");
  g.OutTextXY(195, 243, "secuzione del programma");
  g.OutTextXY(195, 271, "scita al sistema operativo");

  g.SetTextStyle(2, 0, 5);
  g.OutTextXY(160, 390, "realizzato dagli sviluppatori di Rotolamento");
  g.OutTextXY(200, 410, "per lo studio della cinematica piana");
  g.OutTextXY(200, 430, "con gli studenti e i docenti che lo usano");
  g.OutTextXY(30, 450, "progetto Rotolamento, software libero per la didattica - anno 2026/27");

  g.SetTextStyle(2, 0, 4);
  g.OutTextXY(265, 118, "(release 4.3)");
}

void RunTitleMenu(App& app) {
  MotionState& m = app.m;
  for (;;) {
    OpenMenuGraphics(app);
    DrawTitleScreen(app);
    app.con.OfferKeys(screen_keys::kTitle);
    do {
      ReadCommand(app, m.KeyExtended, m.KeyChar);
      m.KeyChar = UpCase(m.KeyChar);
    } while (m.KeyChar != 'E' && m.KeyChar != 'U' && m.KeyChar != 'I');
    app.gfx.CloseGraph();
    if (m.KeyChar == 'I') {
      OpenMenuGraphics(app);
      ShowIntroduction(app);
      app.gfx.CloseGraph();
    } else if (m.KeyChar == 'E') {
      RunExecution(app);
    }
    if (m.KeyChar == 'U') break;
  }
  app.con.WriteLine("tesina terminata.");
}

}  // namespace rotolamento
