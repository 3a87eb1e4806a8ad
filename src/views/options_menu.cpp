#include "views/options_menu.h"

#include <array>

#include "input/commands.h"
#include "input/screen_keys.h"
#include "motion/page_flip.h"
#include "scene/frame_composition.h"

namespace rotolamento {
namespace {

// Right-aligned in 41 characters, so every label ends at the same column.
constexpr std::array<const char*, kDisplaySwitchCount> kLabels = {
    "           guida di scorrimento del disco", "                                    disco",
    "                             rigata fissa", "                            rigata mobile",
    "       centro istantaneo di moto da fisso", "      centro istantaneo di moto da mobile",
    "        traiettorie dei punti della ruota", "           punto generante la traiettoria",
    "   sistema di riferimento solidale mobile", "    sistema di riferimento solidale fisso",
};

void DrawLine(Graphics& g, const MotionState& m, int k) {
  g.OutTextXY(10, 20 * k + 20, kLabels[static_cast<std::size_t>(k - 1)]);
  g.OutTextXY(350, 20 * k + 20, m.DisplayOptions[k] ? "Si" : "No");
}

void DrawMenu(App& app, int current) {
  Graphics& g = app.gfx;
  g.ClearDevice();
  DrawStatusFrame(app);
  g.SetColor(kBlue);
  g.OutTextXY(150, 5, "M E N U    S C E L T A    V I S U A L I Z Z A Z I O N I");
  g.SetTextStyle(2, 0, 4);
  g.OutTextXY(110, 327, "scelta opzione              cambia impostazione                conferma ed esci");
  g.SetColor(kWhite);
  g.OutTextXY(110, 327, "                     SPAZIO                            RETURN");
  g.SetTextStyle(0, 0, 1);
  g.OutTextXY(100, 325, "\x18");
  g.OutTextXY(100, 335, "\x19");
  g.SetColor(kLightGrey);
  for (int k = 1; k <= kDisplaySwitchCount; ++k) DrawLine(g, app.m, k);
  g.SetColor(kWhite);
  DrawLine(g, app.m, current);
  FlipPages(app);
}

}  // namespace

int MoveHighlight(int line, int command) {
  if (command == CmdUp) return line == 1 ? kDisplaySwitchCount : line - 1;
  if (command == CmdDown) return line == kDisplaySwitchCount ? 1 : line + 1;
  return line;
}

void OptionsMenu(App& app) {
  MotionState& m = app.m;
  int current = 1;
  app.con.OfferKeys(screen_keys::kOptionsMenu);
  do {
    DrawMenu(app, current);
    ReadCommand(app, m.KeyExtended, m.KeyChar);
    current = MoveHighlight(current, m.Command);
    if (m.Command == CmdSpace) m.DisplayOptions[current] = !m.DisplayOptions[current];
  } while (m.Command != CmdEnter && m.Command != CmdEsc);
}

}  // namespace rotolamento
