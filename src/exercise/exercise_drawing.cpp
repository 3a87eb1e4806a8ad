#include "exercise/exercise_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "exercise/exercise_paths.h"
#include "legends/screen_legends.h"
#include "motion/arithmetic.h"
#include "scene/centrodes.h"
#include "scene/disc.h"
#include "scene/frame_composition.h"
#include "scene/guide.h"
#include "scene/velocity_vectors.h"
#include "text/utf8.h"

namespace rotolamento {
namespace {

constexpr int kTextLeft = 8;
constexpr int kQuestionY = 26;
constexpr int kHintY = 38;
constexpr int kVerdictY = 52;
constexpr int kWhyY = 64;

TextId QuestionWords(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::kPlaceIcr: return TextId::kExerciseAskIcr;
    case QuestionKind::kPointAtRest: return TextId::kExerciseAskRest;
    case QuestionKind::kFastestPoint: return TextId::kExerciseAskFastest;
    case QuestionKind::kWhichPath: return TextId::kExerciseAskPath;
  }
  return TextId::kExerciseAskIcr;
}

void Write(App& app, int y, int colour, const std::string& cp437) {
  app.gfx.SetTextStyle(0, 0, 1);
  app.gfx.SetColor(colour);
  app.gfx.OutTextXY(kTextLeft, y, cp437);
}

ScreenPoint PointOnPicture(const MotionState& m, const Question& q) {
  return {m.DiscX + q.point_radius * std::cos(q.point_angle),
          kCentreLineY - q.point_radius * std::sin(q.point_angle) * m.AspectRatio};
}

void DrawPolyline(Graphics& g, const std::vector<ScreenPoint>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    g.Line(Round(points[i - 1].x), Round(points[i - 1].y), Round(points[i].x), Round(points[i].y));
  }
}

void DrawPathBoxes(App& app, const Question& q, std::optional<int> chosen) {
  Graphics& g = app.gfx;
  for (std::size_t i = 0; i < kPathBoxes.size(); ++i) {
    const PathBox& box = kPathBoxes[i];
    int frame = kDarkGrey;
    if (chosen) {
      if (q.choices[i] == PathShape::kReal) {
        frame = kLightGreen;
      } else if (static_cast<std::size_t>(*chosen) == i) {
        frame = kLightRed;
      }
    }
    g.SetColor(frame);
    g.Rectangle(box.left, box.top, box.right, box.bottom);
    g.SetTextStyle(0, 0, 1);
    g.SetColor(kWhite);
    g.OutTextXY(box.left + 4, box.top + 4, std::string(1, static_cast<char>('1' + i)));
  }
  g.SetColor(kLessonLine);
  for (const auto& drawing : PathDrawings(app.m, q)) DrawPolyline(g, drawing);
}

std::string ScoreOf(int count, int of) { return std::to_string(count) + "/" + std::to_string(of); }

std::string Px(const TextTable& t, double px) { return std::to_string(Round(px)) + " " + t(TextId::kValuesUnitLength); }

}  // namespace

int VerdictColour(Verdict v) {
  switch (v) {
    case Verdict::kRight: return kLightGreen;
    case Verdict::kClose: return kYellow;
    case Verdict::kWrong: return kLightRed;
  }
  return kWhite;
}

TextId VerdictWords(Verdict v) {
  switch (v) {
    case Verdict::kRight: return TextId::kExerciseVerdictRight;
    case Verdict::kClose: return TextId::kExerciseVerdictClose;
    case Verdict::kWrong: return TextId::kExerciseVerdictWrong;
  }
  return TextId::kExerciseVerdictWrong;
}

void DrawCrossHelp(App& app, std::optional<TextId> refusal) {
  Write(app, kVerdictY, kLightGrey, app.text(TextId::kExerciseHowConfirm));
  if (refusal) Write(app, kWhyY, kLightRed, app.text(*refusal));
}

std::array<std::vector<ScreenPoint>, 3> PathDrawings(const MotionState& m, const Question& q) {
  std::array<std::vector<ScreenPoint>, 3> drawings;
  const double span = PathSpan(m);
  // One scale for the three, the largest that fits each into its box; the same both ways as the
  // scene has it.
  double scale = 0.0;
  struct Extent {
    double x1, x2, y1, y2;
  };
  std::array<Extent, 3> extents{};
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    drawings[i] = PathPoints(MotionOfPath(m, q.choices[i]), q.point_radius, q.point_angle, span);
    Extent e{drawings[i][0].x, drawings[i][0].x, drawings[i][0].y * m.AspectRatio, drawings[i][0].y * m.AspectRatio};
    for (const ScreenPoint& p : drawings[i]) {
      e.x1 = std::min(e.x1, p.x);
      e.x2 = std::max(e.x2, p.x);
      e.y1 = std::min(e.y1, p.y * m.AspectRatio);
      e.y2 = std::max(e.y2, p.y * m.AspectRatio);
    }
    extents[i] = e;
    const PathBox& box = kPathBoxes[i];
    const double room_x = box.right - box.left - 24;
    const double room_y = box.bottom - box.top - 16;
    const double fits = std::min(room_x / std::max(e.x2 - e.x1, 1.0), room_y / std::max(e.y2 - e.y1, 1.0));
    scale = i == 0 ? fits : std::min(scale, fits);
  }
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const PathBox& box = kPathBoxes[i];
    const Extent& e = extents[i];
    const double cx = (box.left + box.right + 12) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    for (ScreenPoint& p : drawings[i]) {
      p = {cx + (p.x - (e.x1 + e.x2) / 2) * scale, cy + (p.y * m.AspectRatio - (e.y1 + e.y2) / 2) * scale};
    }
  }
  return drawings;
}

std::optional<int> PathBoxAt(int x, int y) {
  for (std::size_t i = 0; i < kPathBoxes.size(); ++i) {
    const PathBox& b = kPathBoxes[i];
    if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return static_cast<int>(i);
  }
  return std::nullopt;
}

void DrawExerciseBars(App& app, const Legend& legend, const ExerciseScore& score) {
  Graphics& g = app.gfx;
  g.ClearDevice();
  DrawStatusFrame(app);
  // One bottom bar: ESC is one of the series' keys, named with their words.
  g.SetFillStyle(1, kCyan);
  g.Bar(2, 318, 637, 347);
  DrawTitle(g, app.text, TextId::kExerciseTitle, 12);
  // The score in the 8x8 font, whose letters all take 8 px: right-aligned in every language.
  const std::string line = app.text(TextId::kExerciseScoreQuestion) + " " +
                           ScoreOf(score.question, kQuestionsPerSeries) + "   " +
                           app.text(TextId::kExerciseScoreRight) + " " + ScoreOf(score.right, score.answered) + "   " +
                           app.text(TextId::kExerciseScoreSeed) + " " + std::to_string(score.seed);
  g.SetTextStyle(0, 0, 1);
  g.SetColor(kBlue);
  g.OutTextXY(632 - 8 * static_cast<int>(line.size()), 6, line);
  DrawLegend(g, app.text, legend);
}

void DrawQuestion(App& app, const Question& q) {
  const MotionState& m = app.m;
  Graphics& g = app.gfx;
  DrawGuide(app, 1);
  DrawDisc(g, Round(m.DiscX), Round(kCentreLineY), Round(kDiscRadius), Round(m.DiscAngle));
  Write(app, kQuestionY, kWhite, app.text(QuestionWords(q.kind)));
  // The two velocities every answer follows from, as the velocity entry draws them.
  Write(app, kHintY, kLightGrey, app.text(TextId::kExerciseHintArrows));
  app.con.ReadAloud(app.text.Utf8(QuestionWords(q.kind)) + "\n" + app.text.Utf8(TextId::kExerciseHintArrows));
  const ScreenPoint centre = DiscCentreOf(m);
  const ScreenPoint contact = ContactPointOf(m);
  g.SetColor(kYellow);
  DrawVelocityArrow(g, centre.x, centre.y, m.CentreVelocity, 0, m.AspectRatio);
  DrawLessonArrow(g, contact.x, contact.y, m.ContactVelocity, 0, m.AspectRatio, kLightGreen);
  if (q.kind == QuestionKind::kWhichPath) {
    // Over the arrows, which may end where it stands.
    const ScreenPoint p = PointOnPicture(m, q);
    g.SetColor(kWhite);
    for (int radius = 1; radius <= 3; ++radius) g.Circle(Round(p.x), Round(p.y), radius);
    g.PutPixel(Round(p.x), Round(p.y), kWhite);
    DrawPathBoxes(app, q, std::nullopt);
  }
}

void DrawCross(Graphics& g, PicturePoint at, int colour) {
  g.SetColor(colour);
  g.Line(at.x, at.y - 4, at.x, at.y + 4);
  g.Line(at.x - 4, at.y, at.x + 4, at.y);
}

void DrawAnswer(App& app, const Question& q, const Judgement& j, PicturePoint guess, int chosen_path) {
  MotionState& m = app.m;
  Graphics& g = app.gfx;
  const MotionReadout r = ReadMotion(m);
  const ScreenPoint g_at{static_cast<double>(guess.x), static_cast<double>(guess.y)};
  switch (q.kind) {
    case QuestionKind::kPlaceIcr:
      if (r.icr_screen) {
        // The construction: the line through both arrow tips meets the vertical at the centre.
        g.SetColor(kLightGrey);
        const ScreenPoint icr = *r.icr_screen;
        g.Line(Round(icr.x), Round(icr.y), Round(m.DiscX + m.CentreVelocity), Round(kCentreLineY));
        g.Line(Round(icr.x), Round(icr.y), Round(m.DiscX + m.ContactVelocity), Round(ContactPointOf(m).y));
        DrawIcrMarker(app, icr.x, icr.y);
      }
      break;
    case QuestionKind::kPointAtRest:
    case QuestionKind::kFastestPoint: {
      // The guess carried as the traced point: its own arrow in white among the rim's.
      const double dx = guess.x - m.DiscX;
      const double dy = (guess.y - kCentreLineY) / m.AspectRatio;
      m.PointChosen = true;
      m.PointRadius = std::hypot(dx, dy);
      m.PointAngle = std::atan2(-dy, dx) - m.DiscAngle * m.DegToRad;
      DrawVelocityVectors(app);
      m.PointChosen = false;
      if (r.icr_screen) DrawIcrMarker(app, r.icr_screen->x, r.icr_screen->y);
      const ScreenPoint right = RightPoint(m, q.kind, g_at);
      g.SetColor(kLightGreen);
      g.Circle(Round(right.x), Round(right.y), 5);
      break;
    }
    case QuestionKind::kWhichPath: {
      g.SetColor(kWhite);
      DrawPolyline(g, PathAcrossScene(m, q));
      DrawPathBoxes(app, q, chosen_path);
      break;
    }
  }
  if (q.kind != QuestionKind::kWhichPath) DrawCross(g, guess, VerdictColour(j.verdict));
  const TextTable& t = app.text;
  std::string verdict = t(VerdictWords(j.verdict));
  if (j.distance_px) verdict += "  " + t(TextId::kExerciseDistance) + " " + Px(t, *j.distance_px);
  // How far from the axle the guess is and the answer lies: a close guess says which way it is off.
  if (j.guess_from_axle_px && j.answer_from_axle_px) {
    verdict += "  " + t(TextId::kExerciseFromAxleGuess) + " " + Px(t, *j.guess_from_axle_px) + ", " +
               t(TextId::kExerciseFromAxleAnswer) + " " + Px(t, *j.answer_from_axle_px);
  }
  Write(app, kVerdictY, VerdictColour(j.verdict), verdict);
  Write(app, kWhyY, kWhite, app.text(j.why));
  app.con.ReadAloud(app.text.Utf8(QuestionWords(q.kind)) + "\n" + Cp437ToUtf8(verdict) + "\n" + app.text.Utf8(j.why));
}

}  // namespace rotolamento
