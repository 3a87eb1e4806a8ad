// Program entry in a browser: the whole program on the page, and again whenever the page is
// asked to start it anew, in the language the page has chosen.
#include <emscripten.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "hosts/web/web_host.h"
#include "legends/screen_legends.h"
#include "motion/setup_examples.h"
#include "shell/class_table.h"
#include "shell/motion_state_csv.h"
#include "shell/program.h"
#include "shell/run_setup.h"
#include "shell/setup_message.h"
#include "shell/translation_check.h"
#include "text/language.h"

namespace {

using rotolamento::TextTable;

// The table the next run takes. Every translation the page has taken is kept: the run on
// view goes on with its own, and the program's lists of keys stay keyed by the table they were
// made from, which no later table takes the place of.
struct Languages {
  const TextTable* chosen = &TextTable::Italian();
  const TextTable* builtin = &TextTable::Italian();  // the page's language a file is read over
  std::deque<TextTable> files;
  std::string file;    // a translation file's bytes, as the page writes them
  std::string report;  // what the last check of a file found, one message a line
};
Languages& Chosen() {
  static Languages languages;
  return languages;
}

// The context of the run on view, while it lives.
rotolamento::App*& RunOnView() {
  static rotolamento::App* app = nullptr;
  return app;
}

// The time buttons of the screens that show the motion held or going: the keys a keyboard gives
// there. The animation pauses into the freeze frame and steps into the stepping pause; the held
// screens go on with the key their legend offers for any other key; the freeze frame has no
// steps (there a step key would only resume).
std::vector<rotolamento::TimeControls> TimeScreens(const TextTable& text) {
  using namespace rotolamento::legends;
  using rotolamento::OfferedKeysOf;
  return {{OfferedKeysOf(text, kAnimation), true, kSpace, kLeft, kRight},
          {OfferedKeysOf(text, kStartPrompt), false, kOther, kLeft, kRight},
          {OfferedKeysOf(text, kSteppingPause), false, kOther, kLeft, kRight},
          {OfferedKeysOf(text, kFreezeFrame), false, kOther, std::nullopt, std::nullopt}};
}

// The set-up the next run starts in.
struct Setups {
  std::optional<rotolamento::RunSetup> next;
  std::string answer;   // the last text handed to the page
  std::string written;  // the last text the page wrote
};
Setups& SetupsOfPage() {
  static Setups setups;
  return setups;
}

// `buffer` made room for `size` bytes the page writes, and the end of a C string after them.
char* BufferOf(std::string& buffer, int size) {
  buffer.assign(static_cast<std::size_t>(size > 0 ? size : 0) + 1, '\0');
  return buffer.data();
}

// The codes pasted in the page's class's table, and the table made of them.
struct Codes {
  std::string pasted;
  std::string table;
};
Codes& CodesOfPage() {
  static Codes codes;
  return codes;
}

// The screens of the help panel's table of every key, each with the legends of its keys: the
// exercises' several steps under one heading.
struct KeyTableScreen {
  rotolamento::TextId name;
  std::initializer_list<const rotolamento::Legend*> legends;
};
const KeyTableScreen kKeyTable[] = {
    {rotolamento::TextId::kPageScreenTitle, {&rotolamento::legends::kTitle}},
    {rotolamento::TextId::kPageScreenIntro, {&rotolamento::legends::kIntroduction}},
    {rotolamento::TextId::kPageScreenEntry, {&rotolamento::legends::kVelocityEntry}},
    {rotolamento::TextId::kPageScreenStart, {&rotolamento::legends::kStartPrompt}},
    {rotolamento::TextId::kPageScreenAnimation, {&rotolamento::legends::kAnimation}},
    {rotolamento::TextId::kPageScreenStill, {&rotolamento::legends::kStillPicture}},
    {rotolamento::TextId::kPageScreenOptions, {&rotolamento::legends::kOptionsMenu}},
    {rotolamento::TextId::kPageScreenChooser, {&rotolamento::legends::kPointChooser}},
    {rotolamento::TextId::kPageScreenFreeze, {&rotolamento::legends::kFreezeFrame}},
    {rotolamento::TextId::kPageScreenPassage, {&rotolamento::legends::kFramePassage}},
    {rotolamento::TextId::kPageScreenRolling, {&rotolamento::legends::kCentrodeRolling}},
    {rotolamento::TextId::kPageScreenRollingPaused, {&rotolamento::legends::kCentrodeRollingPaused}},
    {rotolamento::TextId::kPageScreenSteps, {&rotolamento::legends::kSteppingPause}},
    {rotolamento::TextId::kPageScreenExercises,
     {&rotolamento::legends::kExerciseCross, &rotolamento::legends::kExercisePath,
      &rotolamento::legends::kExerciseAnswer, &rotolamento::legends::kExerciseEnd}},
};

}  // namespace

// The table of every key for the help panel, in the language of the run on view: a screen's
// name after a TAB, then LABEL<tab>WHAT IT DOES for each of its keys, a line each. Valid until
// the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rotolamento_key_table() {
  static std::string table;
  const TextTable& texts = RunOnView() != nullptr ? RunOnView()->text : *Chosen().chosen;
  table.clear();
  for (const KeyTableScreen& screen : kKeyTable) {
    table += "\t" + texts.Utf8(screen.name) + "\n";
    std::set<std::string_view> listed;
    for (const rotolamento::Legend* legend : screen.legends) {
      for (const rotolamento::OfferedKey& key : rotolamento::OfferedKeysOf(texts, *legend)) {
        if (!listed.insert(key.label).second) continue;
        table += std::string(key.label) + "\t" + std::string(key.description) + "\n";
      }
    }
  }
  return table.c_str();
}

// Called by the page with a language code (it, en, es, fr, de): 1 when the page carries it,
// and then the next run is in it.
extern "C" EMSCRIPTEN_KEEPALIVE int rotolamento_choose_language(const char* code) {
  const auto language = rotolamento::LanguageOfCode(code);
  if (!language) return 0;
  Chosen().chosen = Chosen().builtin = &TextTable::Builtin(*language);
  return 1;
}

// Where the page writes a translation file of `size` bytes for rotolamento_choose_translation.
extern "C" EMSCRIPTEN_KEEPALIVE char* rotolamento_translation_buffer(int size) {
  std::string& file = Chosen().file;
  file.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  return file.data();
}

// Checks the translation file in the buffer as --lang-file checks it, over the page's language
// (the last one chosen from the menu or the address), `name` being what the messages call it:
// 1 when it is good, and then the next run is in it. Either way
// rotolamento_translation_report says what the check found (the faults, or the keys missing).
extern "C" EMSCRIPTEN_KEEPALIVE int rotolamento_choose_translation(const char* name) {
  Languages& l = Chosen();
  rotolamento::Translation translation = rotolamento::CheckTranslation(l.file, *l.builtin, name);
  l.file.clear();
  l.report.clear();
  for (const rotolamento::TranslationFault& fault : translation.faults) {
    if (!l.report.empty()) l.report += '\n';
    l.report += fault.message;
  }
  if (!translation.faults.empty()) return 0;
  l.report = rotolamento::MissingKeysWarning(*l.builtin, name, translation.missing);
  l.chosen = &l.files.emplace_back(std::move(*translation.table));
  return 1;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* rotolamento_translation_report() { return Chosen().report.c_str(); }

// "Scarica dati": the CSV of the run so far, as a recording has it, up to the frame on view (the
// header alone outside a run), made in pieces that the page hands to its file one by one, so that
// neither the page waits for the whole nor the program keeps it. The page holds the program
// asleep from rotolamento_run_data_begin to rotolamento_run_data_end.
struct RunDataDownload {
  rotolamento::MotionState none;  // no frames, for the time between runs
  rotolamento::RunCsvWriter writer;
  std::string piece;

  explicit RunDataDownload(rotolamento::App* run) : writer(run != nullptr ? run->m : none) {
    piece.reserve(rotolamento::RunCsvWriter::kPieceBytes + 4096);  // a piece ends with the row that fills it
  }
};

extern "C" EMSCRIPTEN_KEEPALIVE RunDataDownload* rotolamento_run_data_begin() {
  return new RunDataDownload(RunOnView());
}

// The bytes of the next piece (0 when there are no more), then at rotolamento_run_data_piece
// until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE int rotolamento_run_data_next(RunDataDownload* download) {
  download->piece.clear();
  download->writer.Next(download->piece, rotolamento::RunCsvWriter::kPieceBytes);
  return static_cast<int>(download->piece.size());
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* rotolamento_run_data_piece(RunDataDownload* download) {
  return download->piece.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE void rotolamento_run_data_end(RunDataDownload* download) { delete download; }

// Where the page writes a set-up of `size` bytes for rotolamento_choose_setup.
extern "C" EMSCRIPTEN_KEEPALIVE char* rotolamento_setup_buffer(int size) {
  return BufferOf(SetupsOfPage().written, size);
}

// Called by the page with an example's name or a set-up written out (in the set-up buffer),
// checked as --setup checks it: "" when it is good, and then the next run starts in it (in its language, if it names
// one); otherwise what is wrong, naming the field. The palette is the page's own switch.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rotolamento_choose_setup() {
  Setups& s = SetupsOfPage();
  auto read = rotolamento::ReadSetupOrExample(s.written.c_str());
  s.answer.clear();
  if (const auto* error = std::get_if<rotolamento::SetupError>(&read)) {
    s.answer = rotolamento::SetupErrorText(*Chosen().chosen, *error);
    return s.answer.c_str();
  }
  auto& setup = std::get<rotolamento::RunSetup>(read);
  if (setup.language) {
    Chosen().chosen = Chosen().builtin = &TextTable::Builtin(*rotolamento::LanguageOfCode(*setup.language));
  }
  s.next = std::move(setup);
  return s.answer.c_str();
}

// The set-up on view in its text form, without the palette; "" away from the animation's
// screens, where there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rotolamento_current_setup() {
  Setups& s = SetupsOfPage();
  s.answer.clear();
  if (RunOnView() != nullptr && RunOnView()->gfx.Height() == 350) {
    s.answer = rotolamento::FormatSetup(rotolamento::CurrentSetup(*RunOnView()));
  }
  return s.answer.c_str();
}

// The examples, a line each: name, TAB, what it shows in the language of the run on view.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rotolamento_setup_examples() {
  Setups& s = SetupsOfPage();
  const TextTable& texts = RunOnView() != nullptr ? RunOnView()->text : *Chosen().chosen;
  s.answer.clear();
  for (const rotolamento::SetupExample& example : rotolamento::SetupExamples()) {
    if (!s.answer.empty()) s.answer += '\n';
    s.answer += std::string(example.name) + "\t" + texts.Utf8(example.description);
  }
  return s.answer.c_str();
}

// Where the page writes the codes pasted in its class's table, `size` bytes.
extern "C" EMSCRIPTEN_KEEPALIVE char* rotolamento_codes_buffer(int size) {
  return BufferOf(CodesOfPage().pasted, size);
}

// The class's table of the codes in the buffer, as --results prints it, in the language of the
// run on view. Valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rotolamento_class_table() {
  Codes& c = CodesOfPage();
  const TextTable& texts = RunOnView() != nullptr ? RunOnView()->text : *Chosen().chosen;
  c.table =
      rotolamento::ClassTableText(rotolamento::GatherResults(rotolamento::ReadHandedCodes(c.pasted.c_str())), texts);
  return c.table.c_str();
}

namespace {

// The code of a series a learning platform kept from an earlier visit (page_scorm.js): its
// length in bytes, -1 for none; and its bytes.
// clang-format off
EM_JS(int, rotolamento_resume_length, (), {
  var c = Module['exerciseResume'];
  return typeof c === 'string' ? lengthBytesUTF8(c) : -1;
});
EM_JS(void, rotolamento_resume_code, (char* out, int size), { stringToUTF8(Module['exerciseResume'], out, size); });
// clang-format on

std::optional<std::string> SeriesToResume() {
  const int length = rotolamento_resume_length();
  if (length < 0 || length > 4096) return std::nullopt;
  std::string code(static_cast<std::size_t>(length) + 1, '\0');
  rotolamento_resume_code(code.data(), length + 1);
  code.resize(static_cast<std::size_t>(length));
  return code;
}

}  // namespace

int main() {
  rotolamento::WebHost host;
  rotolamento::ProgramOptions options;
  options.check_integrity = false;  // a page is not a program file: there is no seal to check
  options.on_start = [](rotolamento::App& app) { RunOnView() = &app; };
  // ?exercise=SEED: the first run starts in that series of exercises.
  const int seed = EM_ASM_INT({ return Module['exerciseSeed'] >= 0 ? Module['exerciseSeed'] : -1; });
  if (seed >= 0) options.exercise_seed = static_cast<std::uint32_t>(seed);
  if (seed >= 0) options.exercise_resume = SeriesToResume();
  for (;;) {
    options.texts = Chosen().chosen;
    options.setup = std::exchange(SetupsOfPage().next, std::nullopt);
    // The animation's row is the longest a screen offers.
    host.KeepRoomForKeys(rotolamento::OfferedKeysOf(*options.texts, rotolamento::legends::kAnimation));
    rotolamento::WebHost::UseTimeControls(TimeScreens(*options.texts));
    rotolamento::RunProgram(host, options);
    RunOnView() = nullptr;
    options.exercise_seed.reset();
    options.exercise_resume.reset();
    // A run another language ended starts anew at once; otherwise the page offers a new start.
    if (!rotolamento::WebHost::TakeLanguageSwitch()) host.WaitForRestart();
    rotolamento::WebHost::TakeLanguageSwitch();  // the new language, if that is what ended the wait
    host.Reset();
  }
}
