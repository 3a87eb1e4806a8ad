#include "exercise/exercise_view.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "exercise/exercise_drawing.h"
#include "exercise/exercise_series.h"
#include "input/commands.h"
#include "legends/screen_legends.h"
#include "motion/page_flip.h"

namespace rotolamento {
namespace {

// The question's own motion, with the scene constants and the pages of the animation's.
void TakeSceneFrom(const MotionState& from, MotionState& m) {
  m.DegToRad = from.DegToRad;
  m.GuideDash = from.GuideDash;
  m.AspectRatio = from.AspectRatio;
  m.ArrowBack = from.ArrowBack;
  m.ArrowSide = from.ArrowSide;
  m.ArrowBaseX = from.ArrowBaseX;
  m.ArrowBaseY = from.ArrowBaseY;
  m.ArrowRadiusX = from.ArrowRadiusX;
  m.ArrowRadiusY = from.ArrowRadiusY;
  m.ArrowAngleX = from.ArrowAngleX;
  m.ArrowAngleY = from.ArrowAngleY;
  m.TrackDash = from.TrackDash;
  m.ActivePage = from.ActivePage;
  m.VisualPage = from.VisualPage;
  m.GuideImage = from.GuideImage;
  m.PixelsPerFrame = from.PixelsPerFrame;
  m.FrameDelay = from.FrameDelay;
}

// What the student did at a question: an answer, or a key that leaves it.
enum class Step { kAnswered, kNewSeries, kLeave };

Step StepOfKey(const App& app) {
  const MotionState& m = app.m;
  if (m.Command == CmdEsc) return Step::kLeave;
  if (TypedLetter(m, m.KeyExtended, m.KeyChar, 'N')) return Step::kNewSeries;
  return Step::kAnswered;
}

struct Series {
  std::uint32_t seed = 0;
  std::vector<Question> questions;
  ExerciseScore score;
  void Start(std::uint32_t s) {
    seed = s;
    questions = MakeSeries(s);
    score = {1, 0, 0, s};
  }
};

// A cross moved until RETURN or a click on it; Step::kAnswered with the cross where it stands.
Step PlaceCross(App& app, const Question& q, const ExerciseScore& score, PicturePoint& cross, const Legend& legend) {
  MotionState& m = app.m;
  const bool on_disc = q.kind != QuestionKind::kPlaceIcr;
  app.con.OfferKeys(OfferedKeysOf(app.text, legend));
  for (;;) {
    DrawExerciseBars(app, legend, score);
    DrawQuestion(app, q);
    DrawCross(app.gfx, cross, kWhite);
    FlipPages(app);
    bool key_read = false;
    for (;;) {
      const auto pointer = ReadCommandOrPointer(app, m.KeyExtended, m.KeyChar);
      if (!pointer) {
        key_read = true;
        break;
      }
      if (pointer->action != PointerAction::kPress) continue;
      const PicturePoint target = NearestCrossPlace(pointer->x, pointer->y);
      // A click on the cross, or both clicks of a double click, confirms.
      if (target == cross) return Step::kAnswered;
      const bool allowed = on_disc ? OnDisc(target, m.AspectRatio) : InScene(target);
      if (!allowed) continue;
      cross = target;
      break;
    }
    if (!key_read) continue;
    const Step step = StepOfKey(app);
    if (step != Step::kAnswered) return step;
    if (m.Command == CmdEnter) return Step::kAnswered;
    cross = MoveCross(cross, m.Command, on_disc, m.AspectRatio);
  }
}

// One of the three drawings, by its number or a click on it.
Step ChoosePath(App& app, const Question& q, const ExerciseScore& score, int& chosen, const Legend& legend) {
  MotionState& m = app.m;
  app.con.OfferKeys(OfferedKeysOf(app.text, legend));
  DrawExerciseBars(app, legend, score);
  DrawQuestion(app, q);
  FlipPages(app);
  for (;;) {
    const auto pointer = ReadCommandOrPointer(app, m.KeyExtended, m.KeyChar);
    if (pointer) {
      if (pointer->action != PointerAction::kPress) continue;
      if (const auto box = PathBoxAt(pointer->x, pointer->y)) {
        chosen = *box;
        return Step::kAnswered;
      }
      continue;
    }
    const Step step = StepOfKey(app);
    if (step != Step::kAnswered) return step;
    if (!m.KeyExtended && m.KeyChar >= '1' && m.KeyChar <= '3') {
      chosen = m.KeyChar - '1';
      return Step::kAnswered;
    }
  }
}

// Any key or click goes on; N and ESC as everywhere in the series.
Step WaitAfter(App& app) {
  MotionState& m = app.m;
  for (;;) {
    const auto pointer = ReadCommandOrPointer(app, m.KeyExtended, m.KeyChar);
    if (pointer && pointer->action != PointerAction::kPress) continue;
    if (pointer) return Step::kAnswered;
    return StepOfKey(app);
  }
}

}  // namespace

PicturePoint NearestCrossPlace(int x, int y) {
  auto snap = [](int v, int from) {
    const double steps = std::round(static_cast<double>(v - from) / kCrossStep);
    return from + static_cast<int>(steps) * kCrossStep;
  };
  return {snap(x, kIcrCrossStart.x), snap(y, kIcrCrossStart.y)};
}

bool InScene(PicturePoint p) { return p.x >= 4 && p.x <= 635 && p.y >= 22 && p.y <= 314; }

bool OnDisc(PicturePoint p, double aspect) {
  return std::hypot(p.x - 320.0, (p.y - kCentreLineY) / aspect) <= kDiscRadius + 1;
}

PicturePoint MoveCross(PicturePoint cross, int command, bool on_disc, double aspect) {
  PicturePoint next = cross;
  switch (command) {
    case CmdRight: next.x += kCrossStep; break;
    case CmdLeft: next.x -= kCrossStep; break;
    case CmdUp: next.y -= kCrossStep; break;
    case CmdDown: next.y += kCrossStep; break;
    default: return cross;
  }
  const bool inside = on_disc ? OnDisc(next, aspect) : InScene(next);
  return inside ? next : cross;
}

void RunExercises(App& app, std::uint32_t seed, const legends::ExerciseLegends& shown) {
  MotionState qm;
  TakeSceneFrom(app.m, qm);
  App qa{qm, app.gfx, app.con, app.text, app.view};
  app.con.Pointer().Clear();
  Series series;
  series.Start(seed % (kMaxSeed + 1));
  app.con.ShowExerciseSeries(series.seed);
  std::size_t at = 0;
  Step step = Step::kAnswered;
  while (step != Step::kLeave) {
    if (at == series.questions.size()) {
      app.con.OfferKeys(OfferedKeysOf(app.text, *shown.end));
      DrawExerciseBars(qa, *shown.end, series.score);
      DrawSeriesEnd(qa, series.score);
      FlipPages(qa);
      step = WaitAfter(qa);
      if (step == Step::kNewSeries) {
        series.Start((series.seed + 1) % (kMaxSeed + 1));
        app.con.ShowExerciseSeries(series.seed);
        at = 0;
      }
      continue;
    }
    const Question& q = series.questions[at];
    SetQuestionMotion(qm, q);
    PicturePoint cross = q.kind == QuestionKind::kPlaceIcr ? kIcrCrossStart : kPointCrossStart;
    int chosen = 0;
    step = q.kind == QuestionKind::kWhichPath ? ChoosePath(qa, q, series.score, chosen, *shown.path)
                                              : PlaceCross(qa, q, series.score, cross, *shown.cross);
    if (step == Step::kAnswered) {
      const ScreenPoint guess{static_cast<double>(cross.x), static_cast<double>(cross.y)};
      Judgement j;
      switch (q.kind) {
        case QuestionKind::kPlaceIcr: j = JudgeIcr(qm, guess); break;
        case QuestionKind::kPointAtRest:
        case QuestionKind::kFastestPoint: j = JudgePoint(qm, q.kind, guess); break;
        case QuestionKind::kWhichPath: j = JudgePath(q.choices[static_cast<std::size_t>(chosen)]); break;
      }
      ++series.score.answered;
      if (j.verdict == Verdict::kRight) ++series.score.right;
      app.con.OfferKeys(OfferedKeysOf(app.text, *shown.answer));
      DrawExerciseBars(qa, *shown.answer, series.score);
      DrawQuestion(qa, q);
      DrawAnswer(qa, q, j, cross, chosen);
      FlipPages(qa);
      step = WaitAfter(qa);
      if (step == Step::kAnswered) {
        ++at;
        series.score.question = static_cast<int>(std::min(at + 1, series.questions.size()));
      }
    }
    if (step == Step::kNewSeries) {
      series.Start((series.seed + 1) % (kMaxSeed + 1));
      app.con.ShowExerciseSeries(series.seed);
      at = 0;
    }
  }
  app.con.ShowExerciseSeries(std::nullopt);
  app.con.ReadAloud("");
  // The pages as they were: the animation goes on as if the series had never been.
  app.gfx.SetActivePage(app.m.ActivePage);
  app.gfx.SetVisualPage(app.m.VisualPage);
  app.con.Pointer().Clear();
}

}  // namespace rotolamento
