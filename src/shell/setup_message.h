// A set-up's fault worded in the language of the run, for the command line and the page.
#pragma once

#include <string>

#include "motion/setup_text.h"
#include "text/text_table.h"

namespace rotolamento {

// "speed: 0 is not in 1..99", in UTF-8.
std::string SetupErrorText(const TextTable& texts, const SetupError& error);

}  // namespace rotolamento
