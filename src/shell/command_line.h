// The program's options: --headless with a key script for runs without a screen, and the
// palette pictures are shown through.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/palette.h"

namespace rotolamento {

struct CommandLine {
  enum class Action { kWindow, kHeadless, kHelp, kVersion };
  Action action = Action::kWindow;
  std::string keys;                                 // --keys
  std::optional<std::string> keys_file;             // --keys-file
  std::string out_dir = ".";                        // --out
  PaletteChoice palette = PaletteChoice::kDefault;  // --palette
};

struct CommandLineError {
  std::string message;
};

// Parses the arguments after the program name; throws CommandLineError.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace rotolamento
