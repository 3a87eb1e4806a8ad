// The animation frames of frame_bench.cpp timed without the benchmark library, so that the
// same program runs natively and as WebAssembly (under node): the two figures give the cost
// of the browser build. Prints the median microseconds per frame of each scene.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "animation_fixture.h"

namespace {

using rotolamento::AnimationFixture;

double MedianMicrosecondsPerFrame(double centre, double contact, double icr_offset) {
  AnimationFixture run(centre, contact, icr_offset, -1.5707963268);  // the rim point at the bottom
  for (int i = 0; i < 120; ++i) run.Frame();                         // a path already recorded, the disc mid-run
  constexpr int kFramesPerBatch = 200;
  std::vector<double> batches;
  for (int batch = 0; batch < 31; ++batch) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerBatch; ++i) run.Frame();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    batches.push_back(took.count() / kFramesPerBatch);
  }
  std::nth_element(batches.begin(), batches.begin() + 15, batches.end());
  return batches[15];
}

}  // namespace

int main() {
  const struct {
    const char* name;
    double centre, contact, icr_offset;
  } scenes[] = {
      {"AnimationFrame_PureRolling", 20, 0, 60},
      {"AnimationFrame_CentreOfRotationAbove", 10, 30, -30},
      {"AnimationFrame_CentreOfRotationOffScreen", 10, 6, 150},
  };
  for (const auto& s : scenes) {
    std::printf("%-42s %8.2f us\n", s.name, MedianMicrosecondsPerFrame(s.centre, s.contact, s.icr_offset));
  }
}
