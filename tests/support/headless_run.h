// Whole-program runs on the headless host, in this process, for the tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "motion/setup_text.h"
#include "text/text_table.h"

namespace rotolamento::testing {

struct HeadlessRun {
  int exit_code = -1;
  std::vector<HeadlessShot> shots;
  std::vector<HeadlessFigure> figures;
  std::vector<HeadlessRecording> recordings;
  std::vector<std::string> console;
  std::vector<RecordedTone> tones;
  long long virtual_ms = 0;

  // The shot of that name; fails the test when there is none.
  const HeadlessShot& Shot(std::string_view name) const;
};

// Runs the program from start-up with the key script; shots are kept in memory.
HeadlessRun RunHeadless(std::string_view script, PaletteChoice palette = PaletteChoice::kDefault);
// The same with the texts of another language.
HeadlessRun RunHeadlessIn(const TextTable& texts, std::string_view script);
// The same started in a set-up's animation, as --setup starts it.
HeadlessRun RunHeadlessFrom(const RunSetup& setup, std::string_view script);
// The same with a display that cannot be opened.
HeadlessRun RunHeadlessWithoutDisplay(std::string_view script);

// A value of the shot's JSON by its key, e.g. StateNumber(shot, "DiscX"). Keys are unique
// in the snapshot, the display switches included ("ShowGuide").
double StateNumber(const HeadlessShot& shot, std::string_view key);
bool StateBool(const HeadlessShot& shot, std::string_view key);
std::string StateString(const HeadlessShot& shot, std::string_view key);

// Number of pixels of `colour` in the rectangle x1..x2, y1..y2 (inclusive) of a shot.
int CountColour(const HeadlessShot& shot, int colour, int x1, int y1, int x2, int y2);

}  // namespace rotolamento::testing
