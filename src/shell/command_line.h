// The program's options: --headless with a key script for runs without a screen, the
// palette pictures are shown through and the language of the texts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/help_rows.h"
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
};

struct CommandLineError {
  std::string message;
};

// Parses the arguments after the program name; throws CommandLineError.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// Every option with what it does: --help and the manual page are written from these rows.
std::span<const HelpRow> CommandLineOptions();

std::string UsageText();

}  // namespace rotolamento
