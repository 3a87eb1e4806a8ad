// The 16 colours of the default EGA/VGA palette, and a second way of showing them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rotolamento {

// clang-format off
enum Colour : int {
  kBlack = 0, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown, kLightGrey,
  kDarkGrey, kLightBlue, kLightGreen, kLightCyan, kLightRed, kLightMagenta, kYellow, kWhite
};
// clang-format on

// The lines the lessons add to the scene (the rim's velocity vectors, the height graph, the
// exercises' paths): light blue stands out at 3:1 or more both on the default palette's black
// and on the projector palette's white, where light cyan all but vanishes.
inline constexpr int kLessonLine = kLightBlue;

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, 16>;

// clang-format off
inline constexpr Palette kDefaultPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

// The same 16 colours for a white background, for a bright classroom's projector and for
// paper: black and white change places, and so do the two greys; every other colour is a
// deeper one, so that thin lines stay visible on white and every text keeps at least 4.5:1
// against what it is written on. The light grey is no darker than 3:1 against black, so the
// display options' highlighted line (black) stands out of the others (light grey); the texts
// written on it are light enough for it, and the dark grey's tint keeps it apart from white.
// clang-format off
inline constexpr Palette kProjectorPalette = {{
    {0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0xA4}, {0x00, 0x5A, 0x00}, {0x00, 0xA4, 0xB0},
    {0x8A, 0x00, 0x00}, {0x6A, 0x00, 0x6A}, {0x7A, 0x40, 0x10}, {0x5A, 0x5A, 0x5A},
    {0xC0, 0xD8, 0xB8}, {0x48, 0x78, 0xF0}, {0x2E, 0x9E, 0x2E}, {0x70, 0xE8, 0xFF},
    {0xE0, 0x30, 0x2A}, {0xC0, 0x30, 0xC0}, {0xA0, 0x70, 0x00}, {0x00, 0x00, 0x00},
}};
// clang-format on

// How a host shows the pictures. The program always draws the same indices with its own
// palette; the choice changes only the colours a host turns them into.
enum class PaletteChoice { kDefault, kProjector };

// "default" or "projector"; nothing for any other name.
std::optional<PaletteChoice> PaletteChoiceNamed(std::string_view name);
const char* PaletteChoiceName(PaletteChoice choice);

// The program's palette as the choice shows it. The program changes its palette only by
// giving an entry one of the 16 default colours (the background colour), so each entry
// holding default colour c is shown as colour c of the chosen palette; any other entry is
// shown as it is.
Palette ShownPalette(const Palette& program_palette, PaletteChoice choice);

}  // namespace rotolamento
