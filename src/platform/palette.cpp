#include "platform/palette.h"

namespace rotolamento {

std::optional<PaletteChoice> PaletteChoiceNamed(std::string_view name) {
  if (name == "default") return PaletteChoice::kDefault;
  if (name == "projector") return PaletteChoice::kProjector;
  return std::nullopt;
}

const char* PaletteChoiceName(PaletteChoice choice) {
  return choice == PaletteChoice::kProjector ? "projector" : "default";
}

Palette ShownPalette(const Palette& program_palette, PaletteChoice choice) {
  if (choice == PaletteChoice::kDefault) return program_palette;
  Palette shown = program_palette;
  for (Rgb& entry : shown) {
    for (std::size_t c = 0; c < kDefaultPalette.size(); ++c) {
      if (entry == kDefaultPalette[c]) {
        entry = kProjectorPalette[c];
        break;
      }
    }
  }
  return shown;
}

}  // namespace rotolamento
