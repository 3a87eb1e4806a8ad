// The program's options: --headless with a key script for runs without a screen, the
// palette pictures are shown through, the language of the texts and a set-up to start in.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "motion/setup_text.h"
#include "platform/help_rows.h"
#include "platform/palette.h"
#include "text/language.h"
#include "text/message.h"
#include "text/text_table.h"

namespace rotolamento {

struct CommandLine {
  enum class Action { kWindow, kHeadless, kHelp, kVersion, kLangTemplate, kListSetups, kResults };
  Action action = Action::kWindow;
  std::string keys;                                 // --keys
  std::optional<std::string> keys_file;             // --keys-file
  std::string out_dir = ".";                        // --out
  PaletteChoice palette = PaletteChoice::kDefault;  // --palette
  Language language = Language::kItalian;           // --lang
  std::optional<std::string> lang_file;             // --lang-file, read over `language`
  // --setup, read and checked; its palette and language are already in `palette` and `language`.
  std::optional<RunSetup> setup;
  std::optional<std::uint32_t> exercise_seed;  // --exercise
  std::optional<std::string> results_file;     // --results: a file of result codes
  std::optional<std::string> csv_file;         // --csv, with --results
};

// What is wrong with the arguments, worded in the language of the run by CommandLineErrorText.
struct CommandLineError {
  CommandLineError(TextId id, MessageFields fields = {}) : message{id, std::move(fields)} {}
  explicit CommandLineError(SetupError fault) : message{TextId::kCommandBadSetup, {}}, setup(std::move(fault)) {}
  Message message;
  std::optional<SetupError> setup;  // the set-up's fault, when the message is about one
};

std::string CommandLineErrorText(const TextTable& texts, const CommandLineError& error);

// The language the messages about `args` are worded in: that of a good --lang among them, or
// Italian; a message can come before the arguments are all read.
Language MessageLanguage(const std::vector<std::string>& args);

// The number of a series of exercises, 0 to 999999 in decimal digits; throws CommandLineError.
std::uint32_t ExerciseSeedOf(const std::string& text);

// Parses the arguments after the program name; throws CommandLineError.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// Every option with what it does: --help and the manual page are written from these rows.
std::span<const HelpRow> CommandLineOptions();

std::string UsageText();

// The examples, one a line: the name, what it shows in the language of `texts`, its text form.
std::string SetupListText(const TextTable& texts);

}  // namespace rotolamento
