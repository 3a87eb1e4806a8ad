// Program entry: the window by default, or a headless run with a key script.
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "hosts/files/ending_signals.h"
#include "hosts/files/out_folder.h"
#include "hosts/files/safe_file.h"
#include "hosts/files/standard_streams.h"
#include "hosts/headless/headless_host.h"
#include "hosts/sdl/sdl_host.h"
#include "shell/class_table.h"
#include "shell/command_line.h"
#include "shell/exit_codes.h"
#include "shell/motion_state_csv.h"
#include "shell/motion_state_json.h"
#include "shell/program.h"
#include "shell/run_setup.h"
#include "shell/translation_check.h"
#include "text/shown_token.h"

namespace {

using namespace rotolamento;

constexpr std::uintmax_t kMaxKeyFileBytes = 16 << 20;
// The longest name a run gives a file in its folder: a script's name, ".json", and a temporary's suffix.
constexpr std::size_t kLongestFileName = kMaxFileName + std::string_view(".json").size() + kLongestTemporarySuffix;

// A path as a message shows it.
std::string Shown(const std::string& path) { return ShownToken(path, kMaxShownPath); }

// The table a run's texts and messages come from; a translation file's lives as long as the
// program.
const TextTable* texts = &TextTable::Italian();

int Fail(const std::string& message) {
  PrintError(message);
  PrintError(texts->Utf8(TextId::kCommandTryHelp));
  return kExitUsage;
}
int Fail(const Message& message) { return Fail(Worded(*texts, message)); }

// A file given on the command line, read whole: its text, or the message why it cannot be.
struct FileText {
  std::string text;
  std::optional<Message> problem;
};

// The messages about one kind of file, each naming it as {file}.
struct FileMessages {
  TextId unreadable;
  TextId not_regular;
  TextId too_large;
};

FileText ReadGivenFile(const std::string& file, const FileMessages& says, std::uintmax_t max_bytes) {
  const Message unreadable{says.unreadable, {{"file", Shown(file)}}};
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) return {{}, unreadable};
  if (!std::filesystem::is_regular_file(status)) return {{}, Message{says.not_regular, {{"file", Shown(file)}}}};
  if (std::filesystem::file_size(file, error) > max_bytes) {
    return {{}, Message{says.too_large, {{"file", Shown(file)}}}};
  }
  // Read straight into its string: the text is all the memory a file takes.
  std::ifstream in(file, std::ios::binary);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size < 0 || static_cast<std::uintmax_t>(size) > max_bytes) return {{}, unreadable};
  FileText read;
  read.text.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(read.text.data(), size) || in.gcount() != size) return {{}, unreadable};
  return read;
}

// Reads and checks the translation file whole, over the language of --lang: every fault named
// by its line in that language, exit code 2.
int ChooseTexts(const CommandLine& cl) {
  texts = &TextTable::Builtin(cl.language);
  if (!cl.lang_file) return kExitNormal;
  const std::string& file = *cl.lang_file;
  const FileText read =
      ReadGivenFile(file, {TextId::kLangFileCannotRead, TextId::kLangFileNotRegular, TextId::kLangFileTooLarge},
                    kMaxTranslationBytes);
  if (read.problem) return Fail(*read.problem);
  static Translation translation;
  translation = CheckTranslation(read.text, *texts, Shown(file));
  if (!translation.faults.empty()) {
    for (const TranslationFault& fault : translation.faults) PrintError(fault.message);
    return kExitUsage;
  }
  if (const std::string warning = MissingKeysWarning(*texts, Shown(file), translation.missing); !warning.empty()) {
    PrintError(warning);
  }
  texts = &*translation.table;
  SetOutputLostWords(texts->Utf8(TextId::kWindowCannotWriteOutput));
  return kExitNormal;
}

int RunHeadless(const CommandLine& cl) {
  std::string text = cl.keys;
  if (cl.keys_file) {
    const FileText read = ReadGivenFile(
        *cl.keys_file, {TextId::kCommandCannotRead, TextId::kCommandNotAFile, TextId::kCommandKeyFileTooLarge},
        kMaxKeyFileBytes);
    if (read.problem) return Fail(*read.problem);
    text = read.text;
  }
  KeyScript script;
  try {
    script = ParseKeyScript(std::move(text));
  } catch (const KeyScriptError& e) {
    return Fail(e.message);
  }
  if (const auto why = PrepareOutFolder(cl.out_dir, kLongestFileName)) {
    return Fail(Message{TextId::kCommandOutFolder, {{"folder", Shown(cl.out_dir)}, {"why", *why}}});
  }

  HeadlessHost host(std::move(script), cl.out_dir, [](std::string_view line) { return PrintOut(line); });
  host.SetPaletteChoice(cl.palette);
  ProgramOptions options;
  options.texts = texts;
  options.exercise_seed = cl.exercise_seed;
  options.on_start = [&host](App& app) { host.SetStateProvider([&app] { return MotionStateJson(app.m); }); };
  options.recording = &host;
  options.recording_columns = &MotionRecordingColumns;
  options.setup = cl.setup;
  try {
    const int exit_code = RunProgram(host, options);
    host.EndRecording();  // a recording the program's end left on: its failure is the run's
    return exit_code;
  } catch (const SnapshotError& e) {
    PrintError(e.message);
    return kExitFailure;
  }
}

// --results: the class's table from a file of codes, and its CSV if asked. Exit 1 when no code
// counts or the CSV cannot be written.
int PrintClassResults(const CommandLine& cl) {
  const FileText read = ReadGivenFile(
      *cl.results_file, {TextId::kCommandCannotRead, TextId::kCommandNotAFile, TextId::kCommandCodesTooLarge}, 1 << 20);
  if (read.problem) return Fail(*read.problem);
  const ClassResults results = GatherResults(ReadHandedCodes(read.text));
  PrintOut(ClassTableText(results, *texts));
  if (cl.csv_file) {
    std::string error;
    if (!WriteFileWhole(*cl.csv_file, ClassTableCsv(results), Overwrite::kAllowed, &error)) {
      PrintError(
          Worded(*texts, Message{TextId::kCommandCannotWriteCsv, {{"file", Shown(*cl.csv_file)}, {"why", error}}}));
      return kExitFailure;
    }
  }
  return results.any ? kExitNormal : kExitFailure;
}

// The program itself, on the window or headless; running out of memory ends it with a message.
int Run(const CommandLine& cl) {
  try {
    if (const int chosen = ChooseTexts(cl); chosen != kExitNormal) return chosen;
    if (cl.action == CommandLine::Action::kHeadless) return RunHeadless(cl);
    auto host = MakeWindowHost(nullptr, cl.palette);
    ProgramOptions options;
    options.texts = texts;
    options.setup = cl.setup;
    options.on_start = [&host](App& app) { host->SetSetupProvider([&app] { return FormatSetup(CurrentSetup(app)); }); };
    options.exercise_seed = cl.exercise_seed;
    options.recording = host.get();
    options.recording_columns = &MotionRecordingColumns;
    const int exit_code = RunProgram(*host, options);
    host->SetSetupProvider({});  // it reads the run's state, gone now
    const bool recordings_kept = host->FinishRecordings();
    return exit_code == kExitNormal && !recordings_kept ? kExitFailure : exit_code;
  } catch (const std::bad_alloc&) {
    PrintError(texts->Utf8(TextId::kCommandOutOfMemory));
    return kExitFailure;
  }
}

// What a print option prints; the translation file, if one is given, read and checked first.
int Print(const CommandLine& cl) {
  switch (cl.action) {
    case CommandLine::Action::kHelp: PrintOut(UsageText()); break;
    case CommandLine::Action::kVersion: PrintOut("rotolamento " ROTOLAMENTO_VERSION "\n"); break;
    case CommandLine::Action::kLangTemplate:
    case CommandLine::Action::kListSetups:
      if (const int chosen = ChooseTexts(cl); chosen != kExitNormal) return chosen;
      PrintOut(cl.action == CommandLine::Action::kLangTemplate ? TranslationTemplate(*texts) : SetupListText(*texts));
      break;
    case CommandLine::Action::kResults:
      if (const int chosen = ChooseTexts(cl); chosen != kExitNormal) return chosen;
      return PrintClassResults(cl);
    case CommandLine::Action::kHeadless:
    case CommandLine::Action::kWindow: break;
  }
  return kExitNormal;
}

int RunCommandLine(const std::vector<std::string>& args) {
  texts = &TextTable::Builtin(MessageLanguage(args));
  CommandLine cl;
  try {
    cl = ParseCommandLine(args);
  } catch (const CommandLineError& e) {
    return Fail(CommandLineErrorText(*texts, e));
  } catch (const std::bad_alloc&) {
    PrintError(texts->Utf8(TextId::kCommandOutOfMemory));
    return kExitFailure;
  }
  texts = &TextTable::Builtin(cl.language);
  SetOutputLostWords(texts->Utf8(TextId::kWindowCannotWriteOutput));
  if (cl.action != CommandLine::Action::kHeadless && cl.action != CommandLine::Action::kWindow) {
    try {
      return Print(cl);
    } catch (const std::bad_alloc&) {
      PrintError(texts->Utf8(TextId::kCommandOutOfMemory));
      return kExitFailure;
    }
  }
  CatchEndingSignals();
  return Run(cl);
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything is opened: a closed stream's number is never given to a file or to the display.
  KeepStandardStreamsOpen();
  IgnoreWriteSignals();
  const std::vector<std::string> args(argv + 1, argv + argc);
  return CheckedExitCode(RunCommandLine(args));
}
