// The program's options: --headless with a key script for runs without a screen, the
// palette pictures are shown through and the language of the texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "text/language.h"

namespace rotolamento {

struct CommandLine {
  enum class Action { kWindow, kHeadless, kHelp, kVersion, kLangTemplate };
  Action action = Action::kWindow;
  std::string keys;                                 // --keys
  std::optional<std::string> keys_file;             // --keys-file
  std::string out_dir = ".";                        // --out
  PaletteChoice palette = PaletteChoice::kDefault;  // --palette
  Language language = Language::kItalian;           // --lang
  std::optional<std::string> lang_file;             // --lang-file
  std::optional<std::uint32_t> exercise_seed;       // --exercise
};

struct CommandLineError {
  std::string message;
};

// The number of a series of exercises, 0 to 999999 in decimal digits; throws CommandLineError.
std::uint32_t ExerciseSeedOf(const std::string& text);

// Parses the arguments after the program name; throws CommandLineError.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace rotolamento
