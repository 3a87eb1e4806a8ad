#include "exercise/exercise_series.h"

#include <algorithm>
#include <cmath>

#include "motion/arithmetic.h"
#include "motion/kinematics.h"

namespace rotolamento {
namespace {

// splitmix64: small, and the same numbers on every platform (the standard distributions are not).
class SeriesRandom {
 public:
  explicit SeriesRandom(std::uint32_t seed) : state_(0x9E3779B97F4A7C15ULL * (seed + 1ULL)) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  template <typename Items>
  void Shuffle(Items& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
    }
  }

 private:
  std::uint64_t state_;
};

// Which motions suit each kind: a point at rest needs the centre on the disc, a fastest point a
// centre at all; a path question takes every motion.
bool Suits(QuestionKind kind, MotionCase motion) {
  switch (kind) {
    case QuestionKind::kPlaceIcr:
    case QuestionKind::kFastestPoint: return motion != MotionCase::kPureSliding;
    case QuestionKind::kPointAtRest: return motion != MotionCase::kPureSliding && motion != MotionCase::kIcrBelowGuide;
    case QuestionKind::kWhichPath: return true;
  }
  return false;
}

// The two wrong drawings: the pure rolling path and a circle about the axle where they are wrong.
std::array<PathShape, 3> ChoicesFor(MotionCase motion) {
  switch (motion) {
    case MotionCase::kRollingForward:
    case MotionCase::kRollingBackward: return {PathShape::kReal, PathShape::kCircleAboutAxle, PathShape::kStraightLine};
    case MotionCase::kTurningInPlace: return {PathShape::kReal, PathShape::kPureRolling, PathShape::kStraightLine};
    default: return {PathShape::kReal, PathShape::kPureRolling, PathShape::kCircleAboutAxle};
  }
}

constexpr MotionCase kEveryMotion[] = {
    MotionCase::kRollingForward, MotionCase::kRollingBackward, MotionCase::kIcrAboveCentre, MotionCase::kIcrBetween,
    MotionCase::kIcrBelowGuide,  MotionCase::kPureSliding,     MotionCase::kTurningInPlace};

// Every motion once more at the end of the deck, in an order of the seed's.
void Deal(SeriesRandom& random, std::vector<MotionCase>& deck) {
  std::vector<MotionCase> round(std::begin(kEveryMotion), std::end(kEveryMotion));
  random.Shuffle(round);
  deck.insert(deck.end(), round.begin(), round.end());
}

}  // namespace

ArrowPair ArrowsOf(MotionCase motion, int direction) {
  const int d = direction < 0 ? -1 : 1;
  switch (motion) {
    case MotionCase::kRollingForward: return {40, 0};
    case MotionCase::kRollingBackward: return {-40, 0};
    case MotionCase::kIcrAboveCentre: return {30 * d, 76 * d};
    case MotionCase::kIcrBetween: return {40 * d, -40 * d};
    case MotionCase::kIcrBelowGuide: return {46 * d, 16 * d};
    case MotionCase::kPureSliding: return {40 * d, 40 * d};
    case MotionCase::kTurningInPlace: return {0, 50 * d};
  }
  return {};
}

std::vector<Question> MakeSeries(std::uint32_t seed) {
  SeriesRandom random(std::min(seed, kMaxSeed));
  // Every kind three or four times, in an order of the seed's.
  std::array<QuestionKind, kQuestionsPerSeries> kinds = {
      QuestionKind::kPlaceIcr,     QuestionKind::kPlaceIcr,    QuestionKind::kPlaceIcr,  QuestionKind::kPointAtRest,
      QuestionKind::kFastestPoint, QuestionKind::kPointAtRest, QuestionKind::kWhichPath, QuestionKind::kWhichPath,
      QuestionKind::kWhichPath,    QuestionKind::kFastestPoint};
  random.Shuffle(kinds);
  // The motions dealt like cards, so each comes up before any comes again.
  std::vector<MotionCase> deck;
  std::vector<Question> series;
  // Pure sliding has only its path to ask, always a straight line: every other series has it, for
  // its first path question alone, so that it is one path question in six.
  bool sliding_path = random.Below(2) == 0;
  for (const QuestionKind kind : kinds) {
    Question q;
    q.kind = kind;
    for (;;) {
      if (deck.empty()) Deal(random, deck);
      auto at = std::find(deck.begin(), deck.end(), MotionCase::kPureSliding);
      if (kind != QuestionKind::kWhichPath || at == deck.end() || !sliding_path) {
        at = std::find_if(deck.begin(), deck.end(),
                          [kind](MotionCase m) { return m != MotionCase::kPureSliding && Suits(kind, m); });
      } else {
        sliding_path = false;
      }
      if (at != deck.end()) {
        q.motion = *at;
        deck.erase(at);
        break;
      }
      // None left suits this kind: the next round of the deck comes behind the ones left.
      Deal(random, deck);
    }
    q.direction = random.Below(2) == 0 ? 1 : -1;
    q.disc_angle_deg = 15.0 * random.Below(24);
    q.point_radius = random.Below(2) == 0 ? 60.0 : 40.0;
    // Never level with the axle, where the centre's arrow would hide the point.
    const int twelfth = 1 + random.Below(10);
    q.point_angle = kPi / 6 * (twelfth < 6 ? twelfth : twelfth + 1);
    q.choices = ChoicesFor(q.motion);
    random.Shuffle(q.choices);
    series.push_back(q);
  }
  return series;
}

void SetQuestionMotion(MotionState& m, const Question& q) {
  const ArrowPair arrows = ArrowsOf(q.motion, q.direction);
  m.CentreVelocity = arrows.centre;
  m.ContactVelocity = arrows.contact;
  // As the velocity entry places the centre: a whole pixel below the contact point's height.
  m.IcrOffset = arrows.centre == arrows.contact
                    ? 0.0
                    : static_cast<double>(Round(60.0 * arrows.contact / (arrows.centre - arrows.contact))) + 60.0;
  DeriveMotion(m);
  m.DiscX = 320;
  m.StartX = 320;
  m.DiscAngle = q.disc_angle_deg;
  m.ShownDiscX = m.PictureDiscX = m.DiscX;
  m.ShownDiscAngle = m.PictureDiscAngle = m.DiscAngle;
  m.Started = true;
  m.PointChosen = false;
  m.ShowValues = false;
  m.ShowVelocityVectors = false;
}

std::uint32_t SeedFromMotion(const MotionState& m) {
  const auto x = static_cast<std::uint64_t>(
      std::llround(m.DiscX * 16 + m.DiscAngle * 7 + m.CentreVelocity * 131 + m.ContactVelocity * 257 + 100000));
  return static_cast<std::uint32_t>((x * 2654435761ULL) % (kMaxSeed + 1));
}

}  // namespace rotolamento
