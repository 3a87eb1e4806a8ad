#include "shell/execution.h"

#include "exercise/exercise_series.h"
#include "exercise/exercise_view.h"
#include "input/commands.h"
#include "legends/screen_legends.h"
#include "motion/kinematics.h"
#include "motion/motion_readout.h"
#include "motion/page_flip.h"
#include "scene/frame_composition.h"
#include "scene/guide.h"
#include "scene/motion_words.h"
#include "shell/graphics_modes.h"
#include "shell/run_setup.h"
#include "shell/view_name.h"
#include "trajectory/point_chooser.h"
#include "velocity/velocity_entry.h"
#include "views/centrode_rolling.h"
#include "views/frame_passage.h"
#include "views/freeze_frame.h"
#include "views/options_menu.h"
#include "views/stepping_pause.h"

namespace rotolamento {
namespace {

void BeginExecution(MotionState& m) {
  m.VelocityTipCentre = 320;
  m.VelocityTipContact = 320;
  m.Started = false;
  m.DisplayOptions.SetAll(true);
  m.PointChosen = false;
  m.PointRadius = 0;
  m.TrajectoryList.Clear();
  m.ProbeOn = false;
}

// Velocity entry in the menu mode, or the velocities of a set-up instead, then the animation
// mode set up for a run.
void SetUpRun(App& app, const RunSetup* setup) {
  MotionState& m = app.m;
  m.ActivePage = 1;
  m.VisualPage = 0;
  m.DiscAngle = 0;
  if (setup != nullptr) {
    m.Started = false;
    ApplySetupVelocities(m, *setup);
    ApplySetupDisplay(m, *setup);
  } else {
    OpenMenuGraphics(app);
    EnterVelocities(app, m.CentreVelocity, m.ContactVelocity, m.IcrOffset);
    app.gfx.CloseGraph();
  }
  OpenAnimationGraphics(app);
  DeriveMotion(m);
  m.History.Clear();
  BuildGuideImage(app);
  app.gfx.SetActivePage(m.ActivePage);
  app.gfx.SetVisualPage(m.VisualPage);
}

bool BothVelocitiesZero(const MotionState& m) { return m.CentreVelocity == 0 && m.ContactVelocity == 0; }

// A click on the disc on view places the probe, a click elsewhere removes it.
void TakeProbeClicks(App& app) {
  MotionState& m = app.m;
  while (const auto event = app.con.Pointer().Pop()) ProbeAtPress(m, *event, m.ShownDiscX, m.ShownDiscAngle);
}

// Frames until a key is waiting; once the motion has started, clicks meanwhile place the probe.
void Animate(App& app) {
  MotionState& m = app.m;
  do {
    m.History.Record(m);
    DrawAnimationFrame(app);
    StepOn(m);
    FlipPages(app);
    app.con.TakePointerWhilePolling(m.Started);
    app.con.Delay(FrameWaitMs(m));
    if (!m.Started) {
      // The first key only starts the motion; of an extended key only its 0 is read here.
      m.KeyChar = app.con.ReadKey();
      m.Started = true;
      app.con.OfferKeys(OfferedKeysOf(app.text, legends::kAnimation));
    }
    TakeProbeClicks(app);
    if (m.DiscX < 0 || m.DiscX > 639) RestartMotion(m);
  } while (!app.con.KeyPressed());
  app.con.TakePointerWhilePolling(false);
}

// Until a key is waiting; a click that places, moves or removes the probe draws the picture
// again, the traced path as it was.
void ShowStillPicture(App& app) {
  MotionState& m = app.m;
  Graphics& g = app.gfx;
  m.Started = true;
  const std::size_t path_size = m.TrajectoryList.Size();
  m.PictureDiscX = m.DiscX;
  m.PictureDiscAngle = m.DiscAngle;
  app.con.Pointer().Clear();
  for (;;) {
    m.TrajectoryList.ResizeTo(path_size);
    DrawAnimationFrame(app);
    DrawTitle(g, app.text, TextId::kStillTitle, 230);
    FlipPages(app);
    for (bool probe_changed = false; !probe_changed;) {
      app.con.WaitKeyOrPointer();
      if (app.con.Keys().CharacterWaiting()) return;
      while (const auto event = app.con.Pointer().Pop()) probe_changed |= ProbeAtPress(m, *event, m.DiscX, m.DiscAngle);
    }
  }
}

void HandleKey(App& app) {
  MotionState& m = app.m;
  ReadCommand(app, m.KeyExtended, m.KeyChar);
  // The values box is for the still picture too; a letter has no other meaning there.
  if (TypedLetter(m, m.KeyExtended, m.KeyChar, 'V')) m.ShowValues = !m.ShowValues;
  if (BothVelocitiesZero(m)) return;
  switch (m.Command) {
    case CmdSpace: {
      const ViewScope view(app, ExecutionView::kFreeze);
      FreezeFrame(app);
      break;
    }
    case CmdEnter: {
      const ViewScope view(app, ExecutionView::kPassage);
      FramePassage(app);
      break;
    }
    case CmdPlus:
    case CmdMinus: ChangePixelStep(m); break;
    case CmdPgUp:
    case CmdPgDn: ChangeFrameDelay(m); break;
    case CmdHome:
      RestartMotion(m);
      m.History.Clear();
      break;
    case CmdRight:
    case CmdLeft: {
      const ViewScope view(app, ExecutionView::kStepping);
      SteppingPause(app);
      break;
    }
    case CmdF7:
      if (m.CentreVelocity != m.ContactVelocity) {
        const ViewScope view(app, ExecutionView::kRolling);
        CentrodeRolling(app);
      }
      break;
    case CmdF5: {
      const ViewScope view(app, ExecutionView::kChooser);
      ChoosePoint(app);
      m.History.Clear();  // another point, or no path: the frames before would not come back
      break;
    }
    case CmdF1: {
      const ViewScope view(app, ExecutionView::kOptions);
      OptionsMenu(app);
      m.History.Clear();  // the frames before were drawn with other switches
      break;
    }
    case CmdChar:
      if (TypedLetter(m, m.KeyExtended, m.KeyChar, 'W')) m.ShowVelocityVectors = !m.ShowVelocityVectors;
      if (TypedLetter(m, m.KeyExtended, m.KeyChar, 'G')) m.ShowGraph = !m.ShowGraph;
      if (TypedLetter(m, m.KeyExtended, m.KeyChar, 'Q')) {
        const ViewScope view(app, ExecutionView::kExercise);
        RunExercises(app, SeedFromMotion(m), legends::kExercisesBackToMotion);
      }
      break;
    default: break;
  }
}

}  // namespace

void RunExercisesAtStart(App& app, std::uint32_t seed, const std::string* resume) {
  MotionState& m = app.m;
  OpenAnimationGraphics(app);
  m.ActivePage = 1;
  m.VisualPage = 0;
  BuildGuideImage(app);
  app.gfx.SetActivePage(m.ActivePage);
  app.gfx.SetVisualPage(m.VisualPage);
  {
    const ViewScope view(app, ExecutionView::kExercise);
    RunExercises(app, seed, legends::kExercisesToTitle, resume);
  }
  app.gfx.CloseGraph();
}

void RunExecution(App& app, const RunSetup* setup) {
  MotionState& m = app.m;
  BeginExecution(m);
  MotionAnnouncer announcer;
  for (;;) {
    SetUpRun(app, setup);
    setup = nullptr;  // F3 enters the velocities again
    for (;;) {
      // Once a key at most: what it says changes only with the velocities or the box.
      if (const auto line = announcer.Next(app.text, ReadMotion(m), m.ShowValues)) app.con.ReadAloud(*line);
      if (BothVelocitiesZero(m)) {
        const ViewScope view(app, ExecutionView::kStill);
        app.con.OfferKeys(OfferedKeysOf(app.text, legends::kStillPicture));
        ShowStillPicture(app);
      } else {
        app.con.OfferKeys(OfferedKeysOf(app.text, m.Started ? legends::kAnimation : legends::kStartPrompt));
        Animate(app);
      }
      // The exercises say their own words: the motion is told again after them.
      const bool exercises = m.Command == CmdChar && TypedLetter(m, m.KeyExtended, m.KeyChar, 'Q');
      HandleKey(app);
      if (exercises) announcer.Forget();
      if (m.Command == CmdF3 || m.Command == CmdEsc) break;
    }
    app.gfx.CloseGraph();
    if (m.Command == CmdEsc) {
      app.con.ReadAloud("");  // no motion on view to tell of
      return;
    }
  }
}

}  // namespace rotolamento
