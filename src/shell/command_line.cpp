#include "shell/command_line.h"

#include <variant>

#include "hosts/headless/key_script.h"
#include "motion/setup_examples.h"
#include "shell/setup_message.h"
#include "text/shown_token.h"
#include "text/utf8.h"

namespace rotolamento {
namespace {

// The set-up's palette and language join those of the options, which may not say otherwise.
void TakeSetup(CommandLine& cl, const std::string& text, bool palette_given, bool language_given) {
  auto read = ReadSetupOrExample(text);
  if (const auto* error = std::get_if<SetupError>(&read)) throw CommandLineError(*error);
  RunSetup& setup = cl.setup.emplace(std::get<RunSetup>(std::move(read)));
  if (setup.palette) {
    if (palette_given) throw CommandLineError(TextId::kCommandPaletteInSetup);
    cl.palette = *PaletteChoiceNamed(*setup.palette);
  }
  if (setup.language) {
    if (language_given) throw CommandLineError(TextId::kCommandLanguageInSetup);
    cl.language = *LanguageOfCode(*setup.language);
  }
}

CommandLineError Twice(const char* option) { return {TextId::kCommandGivenTwice, {{"option", option}}}; }

}  // namespace

std::string CommandLineErrorText(const TextTable& texts, const CommandLineError& error) {
  Message message = error.message;
  if (error.setup) message.fields.emplace_back("why", SetupErrorText(texts, *error.setup));
  return Worded(texts, message);
}

Language MessageLanguage(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] != "--lang") continue;
    if (const auto language = LanguageOfCode(args[i + 1])) return *language;
  }
  return Language::kItalian;
}

std::uint32_t ExerciseSeedOf(const std::string& text) {
  const bool digits = !text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits) throw CommandLineError(TextId::kCommandExerciseSeries, {{"value", ShownToken(text)}});
  return static_cast<std::uint32_t>(std::stoul(text));
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  bool headless = false;
  bool keys_given = false;
  bool out_given = false;
  bool palette_given = false;
  bool language_given = false;
  std::optional<std::string> setup_text;
  bool list_setups = false;
  bool lang_template = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](const char* option) -> std::string {
      if (i + 1 >= args.size()) throw CommandLineError(TextId::kCommandNeedsValue, {{"option", option}});
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      cl.action = CommandLine::Action::kHelp;
      return cl;
    }
    if (arg == "--version") {
      cl.action = CommandLine::Action::kVersion;
      return cl;
    }
    if (arg == "--lang-template") {
      lang_template = true;  // after every option, so that a translation file given is checked too
    } else if (arg == "--list-setups") {
      list_setups = true;  // in the language of --lang, wherever it stands
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--keys" || arg == "--keys-file") {
      if (keys_given) throw CommandLineError(TextId::kCommandKeysOnce);
      keys_given = true;
      if (arg == "--keys") {
        cl.keys = value("--keys");
      } else {
        cl.keys_file = value("--keys-file");
      }
    } else if (arg == "--out") {
      if (out_given) throw Twice("--out");
      out_given = true;
      cl.out_dir = value("--out");
      if (cl.out_dir.empty()) throw CommandLineError(TextId::kCommandOutNeedsFolder);
    } else if (arg == "--palette") {
      if (palette_given) throw Twice("--palette");
      palette_given = true;
      const std::string name = value("--palette");
      const auto choice = PaletteChoiceNamed(name);
      if (!choice) throw CommandLineError(TextId::kCommandUnknownPalette, {{"name", ShownToken(name)}});
      cl.palette = *choice;
    } else if (arg == "--lang") {
      if (language_given) throw Twice("--lang");
      language_given = true;
      const std::string name = value("--lang");
      const auto language = LanguageOfCode(name);
      if (!language) {
        throw CommandLineError(TextId::kCommandUnknownLanguage,
                               {{"code", ShownToken(name)}, {"choices", std::string(LanguageChoices())}});
      }
      cl.language = *language;
    } else if (arg == "--lang-file") {
      if (cl.lang_file) throw Twice("--lang-file");
      cl.lang_file = value("--lang-file");
    } else if (arg == "--setup") {
      if (setup_text) throw Twice("--setup");
      setup_text = value("--setup");
    } else if (arg == "--results" || arg == "--csv") {
      std::optional<std::string>& file = arg == "--results" ? cl.results_file : cl.csv_file;
      if (file) throw Twice(arg.c_str());
      file = value(arg.c_str());
    } else if (arg == "--exercise") {
      if (cl.exercise_seed) throw Twice("--exercise");
      cl.exercise_seed = ExerciseSeedOf(value("--exercise"));
    } else {
      throw CommandLineError(TextId::kCommandUnknownOption, {{"option", ShownToken(arg)}});
    }
  }
  if (setup_text && cl.exercise_seed) throw CommandLineError(TextId::kCommandSetupAndExercise);
  if (cl.csv_file && !cl.results_file) throw CommandLineError(TextId::kCommandCsvNeedsResults);
  if (cl.results_file) {
    if (headless || keys_given || out_given || setup_text || cl.exercise_seed || list_setups || lang_template) {
      throw CommandLineError(TextId::kCommandResultsAlone);
    }
    cl.action = CommandLine::Action::kResults;
    return cl;
  }
  if (setup_text) TakeSetup(cl, *setup_text, palette_given, language_given);
  if (list_setups || lang_template) {
    cl.action = list_setups ? CommandLine::Action::kListSetups : CommandLine::Action::kLangTemplate;
    return cl;
  }
  if (!headless && (keys_given || out_given)) {
    throw CommandLineError(TextId::kCommandNeedsHeadless);
  }
  cl.action = headless ? CommandLine::Action::kHeadless : CommandLine::Action::kWindow;
  return cl;
}

namespace {

// clang-format off
constexpr HelpRow kOptions[] = {
    {"--headless", "run without a screen, on a virtual clock, typing the keys of a script and writing the "
                   "pictures and states it asks for; the same script always gives the same pixels"},
    {"--keys SCRIPT", "the keys to type, as the script tokens below separated by blanks"},
    {"--keys-file FILE", "the same, read from a file (a readable regular file of at most 16 MB)"},
    {"--out DIR", "where the files of shot:, figure: and rec: go (default: the current directory; missing "
                  "folders are made)"},
    {"--palette NAME", "show the pictures in the default palette or in the projector one, for a white "
                       "background (default: default); Shift+F11 switches in the window; headless shots "
                       "keep the default"},
    {"--lang CODE", "the language of every text and message: it (Italian, the default), en, es, fr or de; "
                    "--help and the manual page stay in English"},
    {"--lang-file FILE", "the texts of a translation file of KEY=TEXT lines over the language of --lang, "
                         "checked whole before the program starts; a key left out keeps that language's text"},
    {"--lang-template", "print the texts of the language of --lang (with --lang-file, those of the file, "
                        "checked first) as a translation file to start from, each under a comment naming its "
                        "screen and its room"},
    {"--setup SETUP", "start straight in the animation of a set-up: an example's name or fields such as "
                      "\"v=20,0 point=0,-60 hide=fixed-frame\" (docs/setups.md); Shift+F9 in the window "
                      "prints the one on view"},
    {"--list-setups", "the examples, one a line: name, what it shows, its fields"},
    {"--exercise SEED", "start in the series of exercises numbered SEED (0 to 999999); Esc leaves it for the "
                        "title menu"},
    {"--results FILE", "print the class's table from a file of result codes, one a line, each with an "
                       "optional name and a tab before it: each student's score, each question's share of "
                       "right, close and wrong answers, the misconceptions shown, the codes left out"},
    {"--csv OUT", "with --results, also write the table as CSV to OUT, one row a student"},
    {"--help", "print the options and the script tokens"},
    {"--version", "print the version"},
};
// clang-format on

}  // namespace

std::span<const HelpRow> CommandLineOptions() { return kOptions; }

std::string UsageText() {
  return "usage: rotolamento [--palette NAME] [--lang CODE] [--lang-file FILE]\n"
         "                   [--setup SETUP | --exercise SEED]\n"
         "                   [--headless [--keys SCRIPT | --keys-file FILE] [--out DIR]]\n"
         "       rotolamento [--lang CODE] --lang-template | --list-setups\n"
         "       rotolamento --results FILE [--csv OUT] [--lang CODE | --lang-file FILE]\n"
         "\n"
         "With no option the program opens its window.\n"
         "\n"
         "Options:\n" +
         HelpColumns(kOptions) +
         "\n"
         "Script tokens, separated by blanks:\n" +
         ScriptFormsHelp();
}

std::string SetupListText(const TextTable& texts) {
  std::string list;
  for (const SetupExample& example : SetupExamples()) {
    list += std::string(example.name) + "\t" + Cp437ToUtf8(texts(example.description)) + "\t" +
            std::string(example.text) + "\n";
  }
  return list;
}

}  // namespace rotolamento
