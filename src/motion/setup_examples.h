// The named set-ups a lesson starts from, one table for the command line and the page.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "motion/setup_text.h"
#include "text/text_id.h"

namespace rotolamento {

struct SetupExample {
  std::string_view name;  // as --setup and the page's menu take it
  TextId description;
  std::string_view text;  // in the set-up's text form
};

std::span<const SetupExample> SetupExamples();
const SetupExample* SetupExampleNamed(std::string_view name);

// An example's name or a set-up written out, read; a word that names no example and has no
// '=' is refused as an unknown example rather than as a field.
std::variant<RunSetup, SetupError> ReadSetupOrExample(std::string_view text);

}  // namespace rotolamento
