// The whole program on a given host.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "hosts/files/recorder.h"
#include "motion/app.h"
#include "motion/setup_text.h"
#include "platform/host.h"
#include "text/text_table.h"

namespace rotolamento {

struct ProgramOptions {
  // Verify first that the program file is the one that was built.
  bool check_integrity = true;
  // Called once the screens' context exists, before anything is shown.
  std::function<void(App&)> on_start;
  // The host that records, and the columns it records, made from the run's context: the host holds
  // them only for as long as that context lives, however the run ends.
  TakesRecordingColumns* recording = nullptr;
  RecordingColumns (*recording_columns)(const App& app) = nullptr;
  // The language of every text; it must outlive the run.
  const TextTable* texts = &TextTable::Italian();
  // Start straight in the animation of this set-up (its palette and language are the host's
  // and the texts' business); Esc from it leads to the title menu.
  std::optional<RunSetup> setup;
  // A series of exercises to start in, before the title menu.
  std::optional<std::uint32_t> exercise_seed;
  // A series begun earlier of that seed, to go on with (a page a learning platform resumes).
  std::optional<std::string> exercise_resume;
};

// Runs the program from start-up to its end; returns the exit code.
int RunProgram(Host& host, const ProgramOptions& options);

}  // namespace rotolamento
