// A translation file checked against the screens: each text measured in the font it is drawn in.
#pragma once

#include <string>
#include <string_view>

#include "text/translation_file.h"

namespace rotolamento {

// How far the ink of a text reaches in the font of its entry (a key name's arrows from the 8x8
// font, as the legends draw them).
int TextWidthOnScreen(const TextEntry& entry, std::string_view cp437);

// ParseTranslation with the screens' measure, and every legend line laid out with the texts
// given: one that runs out of its bar is a fault, named by the last line of the file among its
// texts (the layout keeps its pieces apart). The window, headless runs and the page check a file
// alike, over the language `base`, in which the faults are worded.
Translation CheckTranslation(std::string_view file, const TextTable& base, std::string name = "file");

}  // namespace rotolamento
