// The animation frames of frame_bench.cpp timed without the benchmark library, so that the
// same program runs natively and as WebAssembly (under node): the two figures give the cost
// of the browser build. Prints the median microseconds per frame of each scene and of turning a
// whole picture into canvas pixels, then each scene without and with the lesson's overlays side
// by side.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "animation_fixture.h"
#include "platform/frame_convert.h"

namespace {

using rotolamento::AnimationFixture;
using rotolamento::ArgbPalette;
using rotolamento::FrameView;
using rotolamento::IndicesToArgb;
using rotolamento::ToArgb;

double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Microseconds per frame of a batch of frames.
double TimeBatch(AnimationFixture& run, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) run.Frame();
  const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
  return took.count() / frames;
}

double MedianMicrosecondsPerFrame(double centre, double contact, double icr_offset) {
  AnimationFixture run(centre, contact, icr_offset, -1.5707963268);  // the rim point at the bottom
  for (int i = 0; i < 120; ++i) run.Frame();                         // a path already recorded, the disc mid-run
  std::vector<double> batches;
  for (int batch = 0; batch < 31; ++batch) batches.push_back(TimeBatch(run, 200));
  return Median(batches);
}

// The same frames without and with the values box and the velocity vectors, and with a probe
// too, in turns of a batch each: all at the same place of the disc and the same length of path,
// under the same load of the machine.
void LessonOverlaysSideBySide(double centre, double contact, double icr_offset) {
  AnimationFixture plain(centre, contact, icr_offset, -1.5707963268);
  AnimationFixture lesson(centre, contact, icr_offset, -1.5707963268);
  AnimationFixture probed(centre, contact, icr_offset, -1.5707963268);
  for (AnimationFixture* run : {&lesson, &probed}) {
    run->m.ShowValues = true;
    run->m.ShowVelocityVectors = true;
  }
  probed.m.ProbeOn = true;
  probed.m.ProbeRadius = 40;
  probed.m.ProbeAngle = 2.0;
  for (int i = 0; i < 120; ++i) {
    for (AnimationFixture* run : {&plain, &lesson, &probed}) run->Frame();
  }
  std::vector<double> without, with, with_probe;
  for (int batch = 0; batch < 41; ++batch) {
    without.push_back(TimeBatch(plain, 100));
    with.push_back(TimeBatch(lesson, 100));
    with_probe.push_back(TimeBatch(probed, 100));
  }
  const double base = Median(without);
  std::printf("  without %6.2f us | box + vectors %6.2f us, %.2fx | and a probe %6.2f us, %.2fx\n", base, Median(with),
              Median(with) / base, Median(with_probe), Median(with_probe) / base);
}

// A whole 640x480 picture turned into canvas pixels, as the page does for a new picture (since it
// converts only the bands that changed, this is the most a picture costs it).
double MedianMicrosecondsPerConversion() {
  AnimationFixture run(20, 0, 60, -1.5707963268);
  run.Frame();
  const FrameView frame = run.gfx.VisualFrame();
  const ArgbPalette palette = ToArgb(frame.palette);
  std::vector<std::uint32_t> out(640u * 480u);
  std::vector<double> batches;
  for (int batch = 0; batch < 31; ++batch) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
      for (std::size_t row = 0; row < 480; ++row) {
        IndicesToArgb(frame.pixels + (row * 350 / 480) * 640, 640, palette, out.data() + row * 640);
      }
    }
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    batches.push_back(took.count() / 20);
  }
  return Median(batches);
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
  std::printf("%-42s %8.2f us\n", "ConvertWholePicture_640x480", MedianMicrosecondsPerConversion());
  std::printf("The lesson's overlays, side by side:\n");
  for (const auto& s : scenes) {
    std::printf("%s\n", s.name);
    LessonOverlaysSideBySide(s.centre, s.contact, s.icr_offset);
  }
}
