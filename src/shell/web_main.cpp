// Program entry in a browser: the whole program on the page, and again whenever the page is
// asked to start it anew, in the language the page has chosen.
#include <emscripten.h>

#include <cstdint>
#include <deque>
#include <string>

#include "hosts/web/web_host.h"
#include "legends/screen_legends.h"
#include "shell/program.h"
#include "shell/translation_check.h"
#include "text/language.h"

namespace {

using rotolamento::TextTable;

// The table the next run takes. Every translation the page has taken is kept: the run on
// view goes on with its own, and the program's lists of keys stay keyed by the table they were
// made from, which no later table takes the place of.
struct Languages {
  const TextTable* chosen = &TextTable::Italian();
  std::deque<TextTable> files;
  std::string file;    // a translation file's bytes, as the page writes them
  std::string report;  // what the last check of a file found, one message a line
};
Languages& Chosen() {
  static Languages languages;
  return languages;
}

}  // namespace

// Called by the page with a language code (it, en, es, fr, de): 1 when the page carries it,
// and then the next run is in it.
extern "C" EMSCRIPTEN_KEEPALIVE int rotolamento_choose_language(const char* code) {
  const auto language = rotolamento::LanguageOfCode(code);
  if (!language) return 0;
  Chosen().chosen = &TextTable::Builtin(*language);
  return 1;
}

// Where the page writes a translation file of `size` bytes for rotolamento_choose_translation.
extern "C" EMSCRIPTEN_KEEPALIVE char* rotolamento_translation_buffer(int size) {
  std::string& file = Chosen().file;
  file.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  return file.data();
}

// Checks the translation file in the buffer as --lang-file checks it, `name` being what the
// messages call it: 1 when it is good, and then the next run is in it. Either way
// rotolamento_translation_report says what the check found (the faults, or the keys missing).
extern "C" EMSCRIPTEN_KEEPALIVE int rotolamento_choose_translation(const char* name) {
  Languages& l = Chosen();
  if (l.file.size() > rotolamento::kMaxTranslationBytes) {
    l.report = std::string("the translation file '") + name + "' is larger than 1 MB";
    l.file.clear();
    return 0;
  }
  rotolamento::Translation translation = rotolamento::CheckTranslation(l.file, name);
  l.file.clear();
  l.report.clear();
  for (const rotolamento::TranslationFault& fault : translation.faults) {
    if (!l.report.empty()) l.report += '\n';
    l.report += name;
    if (fault.line > 0) l.report += ":" + std::to_string(fault.line);
    l.report += ": " + fault.message;
  }
  if (!translation.faults.empty()) return 0;
  if (const std::string warning = rotolamento::MissingKeysWarning(translation.missing); !warning.empty()) {
    l.report = std::string(name) + ": " + warning;
  }
  l.chosen = &l.files.emplace_back(std::move(*translation.table));
  return 1;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* rotolamento_translation_report() { return Chosen().report.c_str(); }

int main() {
  rotolamento::WebHost host;
  rotolamento::ProgramOptions options;
  options.check_integrity = false;  // a page is not a program file: there is no seal to check
  // ?exercise=SEED: the first run starts in that series of exercises.
  const int seed = EM_ASM_INT({ return Module['exerciseSeed'] >= 0 ? Module['exerciseSeed'] : -1; });
  if (seed >= 0) options.exercise_seed = static_cast<std::uint32_t>(seed);
  for (;;) {
    options.texts = Chosen().chosen;
    // The animation's row is the longest a screen offers.
    host.KeepRoomForKeys(rotolamento::OfferedKeysOf(*options.texts, rotolamento::legends::kAnimation));
    rotolamento::RunProgram(host, options);
    options.exercise_seed.reset();
    // A run another language ended starts anew at once; otherwise the page offers a new start.
    if (!rotolamento::WebHost::TakeLanguageSwitch()) host.WaitForRestart();
    rotolamento::WebHost::TakeLanguageSwitch();  // the new language, if that is what ended the wait
    host.Reset();
  }
}
