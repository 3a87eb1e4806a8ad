#include "shell/program.h"

#include "platform/console.h"
#include "platform/graphics.h"
#include "shell/execution.h"
#include "shell/exit_codes.h"
#include "shell/run_setup.h"
#include "shell/self_check.h"
#include "shell/title_menu.h"

namespace rotolamento {

int RunProgram(Host& host, const ProgramOptions& options) {
  Graphics gfx(host);
  Console con(host, gfx);
  MotionState m;
  App app{m, gfx, con, *options.texts};
  host.UseTexts(app.text);
  // The columns read `app`: lent to the host while it lives.
  struct ColumnsLent {
    TakesRecordingColumns* host;
    ~ColumnsLent() {
      if (host != nullptr) host->SetRecordingColumns({});
    }
  } lent{options.recording_columns != nullptr ? options.recording : nullptr};
  if (lent.host != nullptr) lent.host->SetRecordingColumns(options.recording_columns(app));
  try {
    if (options.on_start) options.on_start(app);
    if (options.check_integrity) {
      if (const auto problem = CheckOwnFile()) {
        con.WriteLine(app.text(*problem));
        con.Halt(kExitFailure);
      }
    }
    SetStartUpConstants(m);
    if (options.setup) {
      ApplySetupSpeed(m, *options.setup);
      RunExecution(app, &*options.setup);
    }
    if (options.exercise_seed) {
      RunExercisesAtStart(app, *options.exercise_seed, options.exercise_resume ? &*options.exercise_resume : nullptr);
    }
    RunTitleMenu(app);
    gfx.CloseGraph();
    return kExitNormal;
  } catch (const ProgramEnd& end) {
    gfx.CloseGraph();
    return end.exit_code;
  }
}

}  // namespace rotolamento
