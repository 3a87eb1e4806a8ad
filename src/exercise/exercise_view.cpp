#include "exercise/exercise_view.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercise/exercise_drawing.h"
#include "exercise/exercise_review.h"
#include "exercise/exercise_series.h"
#include "exercise/series_progress.h"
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

struct Series {
  std::uint32_t seed = 0;
  std::vector<Question> questions;
  ExerciseScore score;
  SeriesAnswers answers;
  SeriesRecord record;  // what the result code and a learning platform hold
  bool code_printed = false;
  void Start(std::uint32_t s, std::uint32_t sheet) {
    seed = s;
    questions = MakeSeries(s);
    score = {1, 0, 0, s};
    answers.clear();
    record = {s, sheet % (kMaxSheet + 1), {}};
    code_printed = false;
  }
};

Judgement Judge(const MotionState& qm, const Question& q, const GivenAnswer& a) {
  const ScreenPoint guess{static_cast<double>(a.cross.x), static_cast<double>(a.cross.y)};
  switch (q.kind) {
    case QuestionKind::kPlaceIcr: return JudgeIcr(qm, guess);
    case QuestionKind::kPointAtRest:
    case QuestionKind::kFastestPoint: return JudgePoint(qm, q.kind, guess);
    case QuestionKind::kWhichPath: return JudgePath(qm, q.choices[static_cast<std::size_t>(a.path)]);
  }
  return {};
}

// The question with its answer judged, until a key or a click.
Step ShowAnswer(App& qa, const Question& q, const GivenAnswer& a, const ExerciseScore& score, const Legend& legend) {
  const Judgement j = Judge(qa.m, q, a);
  qa.con.OfferKeys(OfferedKeysOf(qa.text, legend));
  DrawExerciseBars(qa, legend, score);
  DrawQuestion(qa, q);
  DrawAnswer(qa, q, j, a.cross, a.path);
  FlipPages(qa);
  return WaitAfter(qa);
}

// The review of a finished series until a key or a click opens a question again (given back), or
// N or ESC.
Step Review(App& qa, Series& series, const Legend& legend, std::optional<std::size_t>& opened) {
  MotionState& m = qa.m;
  qa.con.OfferKeys(OfferedKeysOf(qa.text, legend));
  DrawExerciseBars(qa, legend, series.score);
  DrawSeriesReview(qa, series.answers, series.score);
  ShowResultCode(qa, EncodeResult(series.record), !series.code_printed);
  series.code_printed = true;
  FlipPages(qa);
  opened.reset();
  for (;;) {
    const auto pointer = ReadCommandOrPointer(qa, m.KeyExtended, m.KeyChar);
    if (pointer) {
      if (pointer->action != PointerAction::kPress) continue;
      opened = ReviewRowAt(pointer->y, series.answers.size());
      if (opened) return Step::kAnswered;
      continue;
    }
    const Step step = StepOfKey(qa);
    if (step != Step::kAnswered) return step;
    if (!m.KeyExtended) opened = ReviewKeyQuestion(static_cast<char>(m.KeyChar), series.answers.size());
    if (opened) return Step::kAnswered;
  }
}

// Goes on from a series begun earlier (in ResumeText's form) when it is of this seed and its
// answers, judged again, give the verdicts its code holds; otherwise the series starts afresh.
void Resume(MotionState& qm, Series& series, std::string_view text) {
  auto begun = ReadResume(text, series.seed);
  if (!begun) return;
  int right = 0;
  for (std::size_t i = 0; i < begun->answers.size(); ++i) {
    GivenAnswer& a = begun->answers[i];
    const Question& q = series.questions[i];
    SetQuestionMotion(qm, q);
    a.verdict = Judge(qm, q, a).verdict;
    if (a.kind != q.kind || a.verdict != VerdictOf(begun->record.answers[i].outcome)) return;
    right += a.verdict == Verdict::kRight ? 1 : 0;
  }
  series.answers = std::move(begun->answers);
  series.record = begun->record;
  series.score.answered = static_cast<int>(series.answers.size());
  series.score.right = right;
  series.score.question = static_cast<int>(std::min(series.answers.size() + 1, series.questions.size()));
}

// A cross moved until RETURN or a second tap within reach of it; Step::kAnswered with the cross
// where it stands. A press the cross cannot take says why.
Step PlaceCross(App& app, const Question& q, const ExerciseScore& score, PicturePoint& cross, const Legend& legend) {
  MotionState& m = app.m;
  const bool on_disc = q.kind != QuestionKind::kPlaceIcr;
  app.con.OfferKeys(OfferedKeysOf(app.text, legend));
  bool placed = false;  // by a press or a key: a tap near it now confirms it
  std::optional<TextId> refusal;
  for (;;) {
    DrawExerciseBars(app, legend, score);
    DrawQuestion(app, q);
    DrawCrossHelp(app, refusal);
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
      if (placed && WithinReach(cross, pointer->x, pointer->y)) return Step::kAnswered;
      const auto target = CrossPlaceOfPress(pointer->x, pointer->y, on_disc, m.AspectRatio);
      if (target) {
        cross = *target;
        placed = true;
        refusal.reset();
      } else {
        refusal = on_disc ? TextId::kExerciseOffDisc : TextId::kExerciseOffScene;
      }
      break;
    }
    if (!key_read) continue;
    const Step step = StepOfKey(app);
    if (step != Step::kAnswered) return step;
    if (m.Command == CmdEnter) return Step::kAnswered;
    const PicturePoint moved = MoveCross(cross, m.Command, on_disc, m.AspectRatio);
    placed = placed || moved != cross;
    cross = moved;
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

}  // namespace

bool WithinReach(PicturePoint cross, int x, int y) {
  // The 350 rows of the scene are shown as 480.
  constexpr double kShownRowsPerRow = 480.0 / 350.0;
  return std::hypot(x - cross.x, (y - cross.y) * kShownRowsPerRow) <= kConfirmReachPx;
}

std::optional<PicturePoint> CrossPlaceOfPress(int x, int y, bool on_disc, double aspect) {
  const PicturePoint snapped = NearestCrossPlace(x, y);
  if (!on_disc) return InScene(snapped) ? std::optional(snapped) : std::nullopt;
  // On the disc, or on its outline within a step: the nearest place on the disc.
  if (std::hypot(x - 320.0, (y - kCentreLineY) / aspect) > kDiscRadius + kCrossStep) return std::nullopt;
  std::optional<PicturePoint> best;
  double best_distance = 0;
  for (int i = -2; i <= 2; ++i) {
    for (int j = -2; j <= 2; ++j) {
      const PicturePoint p{snapped.x + i * kCrossStep, snapped.y + j * kCrossStep};
      const double d = std::hypot(p.x - x, (p.y - y) / aspect);
      if (OnDisc(p, aspect) && (!best || d < best_distance)) {
        best = p;
        best_distance = d;
      }
    }
  }
  return best;
}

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

void RunExercises(App& app, std::uint32_t seed, const legends::ExerciseLegends& shown, const std::string* resume) {
  MotionState qm;
  TakeSceneFrom(app.m, qm);
  App qa{qm, app.gfx, app.con, app.text, app.view};
  app.con.Pointer().Clear();
  Series series;
  series.Start(seed % (kMaxSeed + 1), app.con.Chance());
  app.con.ShowExerciseSeries(series.seed);
  if (resume != nullptr) Resume(qm, series, *resume);
  std::size_t at = series.answers.size();
  Step step = Step::kAnswered;
  while (step != Step::kLeave) {
    if (at == series.questions.size()) {
      std::optional<std::size_t> opened;
      step = Review(qa, series, *shown.end, opened);
      if (opened) {
        const Question& q = series.questions[*opened];
        SetQuestionMotion(qm, q);
        step = ShowAnswer(qa, q, series.answers[*opened], series.score, *shown.review_answer);
      }
      if (step == Step::kNewSeries) {
        series.Start((series.seed + 1) % (kMaxSeed + 1), app.con.Chance());
        app.con.ShowExerciseSeries(series.seed);
        at = 0;
      }
      continue;
    }
    const Question& q = series.questions[at];
    SetQuestionMotion(qm, q);
    GivenAnswer given;
    given.kind = q.kind;
    given.cross = q.kind == QuestionKind::kPlaceIcr ? kIcrCrossStart : kPointCrossStart;
    int chosen = 0;
    step = q.kind == QuestionKind::kWhichPath ? ChoosePath(qa, q, series.score, chosen, *shown.path)
                                              : PlaceCross(qa, q, series.score, given.cross, *shown.cross);
    if (step == Step::kAnswered) {
      if (q.kind == QuestionKind::kWhichPath) given.path = chosen;
      given.verdict = Judge(qm, q, given).verdict;
      series.answers.push_back(given);
      RecordAnswer(series.record, at, q, qm, given);
      app.con.ReportProgress(ProgressJson(at, q, qm, given, series.record, ResumeText(series.record, series.answers)));
      ++series.score.answered;
      if (given.verdict == Verdict::kRight) ++series.score.right;
      step = ShowAnswer(qa, q, given, series.score, *shown.answer);
      if (step == Step::kAnswered) {
        ++at;
        series.score.question = static_cast<int>(std::min(at + 1, series.questions.size()));
      }
    }
    if (step == Step::kNewSeries) {
      series.Start((series.seed + 1) % (kMaxSeed + 1), app.con.Chance());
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
