// The palette a host shows the program's palette through.
#include "platform/palette.h"

#include <gtest/gtest.h>

namespace rotolamento {
namespace {

TEST(ShownPalette, MapsEachColourTheProgramGaveAnEntry) {
  EXPECT_EQ(ShownPalette(kDefaultPalette, PaletteChoice::kDefault), kDefaultPalette);
  EXPECT_EQ(ShownPalette(kDefaultPalette, PaletteChoice::kProjector), kProjectorPalette);

  // A background colour set by the program is an entry holding another default colour.
  Palette light_grey_ground = kDefaultPalette;
  light_grey_ground[0] = kDefaultPalette[kLightGrey];
  const Palette shown = ShownPalette(light_grey_ground, PaletteChoice::kProjector);
  EXPECT_EQ(shown[0], kProjectorPalette[kLightGrey]);
  EXPECT_EQ(shown[kLightGrey], kProjectorPalette[kLightGrey]);
  EXPECT_EQ(shown[kBlue], kProjectorPalette[kBlue]);
  EXPECT_EQ(ShownPalette(light_grey_ground, PaletteChoice::kDefault), light_grey_ground);

  // A colour that is none of the sixteen is shown as it is.
  Palette odd = kDefaultPalette;
  odd[5] = {1, 2, 3};
  EXPECT_EQ(ShownPalette(odd, PaletteChoice::kProjector)[5], (Rgb{1, 2, 3}));
}

TEST(ShownPalette, ChoicesByName) {
  for (const PaletteChoice choice : {PaletteChoice::kDefault, PaletteChoice::kProjector}) {
    EXPECT_EQ(PaletteChoiceNamed(PaletteChoiceName(choice)), choice);
  }
  for (const char* bad : {"", "Projector", "proiettore", "default "}) EXPECT_FALSE(PaletteChoiceNamed(bad)) << bad;
}

}  // namespace
}  // namespace rotolamento
