#include "shell/command_line.h"

#include "hosts/headless/key_script.h"
#include "platform/shown_token.h"

namespace rotolamento {

std::uint32_t ExerciseSeedOf(const std::string& text) {
  const bool digits = !text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits)
    throw CommandLineError{"the series of --exercise is a number from 0 to 999999, not '" + ShownToken(text) + "'"};
  return static_cast<std::uint32_t>(std::stoul(text));
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  bool headless = false;
  bool keys_given = false;
  bool out_given = false;
  bool palette_given = false;
  bool language_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](const char* option) -> std::string {
      if (i + 1 >= args.size()) throw CommandLineError{std::string("option ") + option + " needs a value"};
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
      cl.action = CommandLine::Action::kLangTemplate;
      return cl;
    }
    if (arg == "--headless") {
      headless = true;
    } else if (arg == "--keys" || arg == "--keys-file") {
      if (keys_given) throw CommandLineError{"give the keys only once, with --keys or with --keys-file"};
      keys_given = true;
      if (arg == "--keys") {
        cl.keys = value("--keys");
      } else {
        cl.keys_file = value("--keys-file");
      }
    } else if (arg == "--out") {
      if (out_given) throw CommandLineError{"option --out given twice"};
      out_given = true;
      cl.out_dir = value("--out");
      if (cl.out_dir.empty()) throw CommandLineError{"option --out needs a directory"};
    } else if (arg == "--palette") {
      if (palette_given) throw CommandLineError{"option --palette given twice"};
      palette_given = true;
      const std::string name = value("--palette");
      const auto choice = PaletteChoiceNamed(name);
      if (!choice) throw CommandLineError{"unknown palette '" + ShownToken(name) + "' (default or projector)"};
      cl.palette = *choice;
    } else if (arg == "--lang" || arg == "--lang-file") {
      if (language_given) throw CommandLineError{"give the language only once, with --lang or with --lang-file"};
      language_given = true;
      const std::string name = value(arg.c_str());
      if (arg == "--lang-file") {
        cl.lang_file = name;
      } else if (const auto language = LanguageOfCode(name)) {
        cl.language = *language;
      } else {
        throw CommandLineError{"unknown language '" + name + "' (" + std::string(LanguageChoices()) + ")"};
      }
    } else if (arg == "--exercise") {
      if (cl.exercise_seed) throw CommandLineError{"option --exercise given twice"};
      cl.exercise_seed = ExerciseSeedOf(value("--exercise"));
    } else {
      throw CommandLineError{"unknown option '" + ShownToken(arg) + "'"};
    }
  }
  if (!headless && (keys_given || out_given)) {
    throw CommandLineError{"--keys, --keys-file and --out need --headless"};
  }
  cl.action = headless ? CommandLine::Action::kHeadless : CommandLine::Action::kWindow;
  return cl;
}

std::string UsageText() {
  return "usage: rotolamento [--palette NAME] [--lang CODE | --lang-file FILE] [--exercise SEED]\n"
         "                   [--headless [--keys SCRIPT | --keys-file FILE] [--out DIR]]\n"
         "       rotolamento --lang-template\n"
         "\n"
         "With no option the program opens its window.\n"
         "\n"
         "  --headless         run without a screen, on a virtual clock\n"
         "  --keys SCRIPT      the keys to type, as whitespace-separated tokens\n"
         "  --keys-file FILE   the same, read from a file\n"
         "  --out DIR          where the files of shot:, figure: and rec: go (default: .)\n"
         "  --palette NAME     show the pictures in the default palette or in the projector\n"
         "                     one, for a white background (default: default); Shift+F11\n"
         "                     switches in the window; headless shots keep the default\n"
         "  --lang CODE        the language of every text: it (Italian, the default), en, es,\n"
         "                     fr or de\n"
         "  --lang-file FILE   the texts of a translation file, checked whole first\n"
         "  --lang-template    print the Italian texts as a translation file to start from\n"
         "  --exercise SEED    start in the series of exercises numbered SEED (0 to 999999);\n"
         "                     ESC leaves it for the title menu\n"
         "  --help             this text\n"
         "  --version          the program's version\n"
         "\n"
         "Script tokens, separated by blanks:\n" +
         ScriptFormsHelp();
}

}  // namespace rotolamento
