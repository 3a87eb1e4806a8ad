// The speaker through the real SDL audio path, recorded by SDL's disk driver: the two beeps
// of the reference-frame passage at the PC timer's frequencies, their lengths, a quiet
// level, and fades at both ends of each tone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "hosts/sdl/sdl_audio.h"
#include "hosts/sdl/sdl_host.h"

namespace rotolamento {
namespace {

struct Tone {
  std::size_t first, last;  // sample indices, inclusive
};

// Runs of sound separated by at least `gap` quiet samples.
std::vector<Tone> FindTones(const std::vector<float>& samples, float quiet, std::size_t gap) {
  std::vector<Tone> tones;
  std::size_t quiet_run = gap;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::fabs(samples[i]) < quiet) {
      ++quiet_run;
      continue;
    }
    if (quiet_run >= gap) {
      tones.push_back({i, i});
    } else {
      tones.back().last = i;
    }
    quiet_run = 0;
  }
  return tones;
}

// The frequency from the upward zero crossings (interpolated) in the steady middle of a tone.
double Frequency(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  double first = -1;
  double last = -1;
  int crossings = 0;
  for (std::size_t i = from; i + 1 < to; ++i) {
    if (samples[i] < 0 && samples[i + 1] >= 0) {
      const double at = static_cast<double>(i) + samples[i] / (samples[i] - samples[i + 1]);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) * Speaker::kSampleRate / (last - first);
}

float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t i = from; i < to && i < samples.size(); ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

class SpeakerOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (std::filesystem::temp_directory_path() / ("rotolamento-speaker-" + std::to_string(getpid()) + ".raw"))
                .string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    // The disk driver waits whole milliseconds between blocks; 6 ms for each 5.3 ms block keeps
    // it a little slower than a sound card, never faster, as the speaker's timing expects.
    setenv("SDL_DISKAUDIODELAY", "6", 1);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  std::vector<float> Recorded() const {
    const std::string bytes = testing::ReadFile(path_);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }
  std::string path_;
};

TEST_F(SpeakerOnDisk, PlaysTheTwoBeepsOfTheFramePassage) {
  {
    // No window: the speaker works on its own.
    auto host = MakeWindowHost();
    KeyboardBuffer keys;
    host->StartTone(4000);
    host->Delay(200, keys);
    host->StopTone();
    host->StartTone(3000);
    host->Delay(100, keys);
    host->StopTone();
    host->Delay(100, keys);  // let the last fade reach the device
  }
  const std::vector<float> samples = Recorded();
  ASSERT_GT(samples.size(), static_cast<std::size_t>(Speaker::kSampleRate) / 4) << "nothing recorded in " << path_;

  EXPECT_LE(Peak(samples, 0, samples.size()), 0.25f);
  const auto tones = FindTones(samples, 0.01f, 20);
  ASSERT_EQ(tones.size(), 2u);

  struct Expected {
    double hz;
    double ms;
  };
  const Expected expected[] = {{1193182.0 / 298, 200}, {1193182.0 / 398, 100}};
  const std::size_t ms = Speaker::kSampleRate / 1000;
  for (std::size_t t = 0; t < 2; ++t) {
    const Tone& tone = tones[t];
    const double length_ms = static_cast<double>(tone.last + 1 - tone.first) / static_cast<double>(ms);
    EXPECT_NEAR(length_ms, expected[t].ms, 4) << "tone " << t;
    const double hz = Frequency(samples, tone.first + 10 * ms, tone.last - 10 * ms);
    EXPECT_NEAR(hz, expected[t].hz, expected[t].hz * 0.0003) << "tone " << t;
    // Faded: within half a millisecond of either end the tone is still far below its level.
    EXPECT_LT(Peak(samples, tone.first, tone.first + ms / 2), 0.1f) << "tone " << t;
    EXPECT_LT(Peak(samples, tone.last + 1 - ms / 2, tone.last + 1), 0.1f) << "tone " << t;
    EXPECT_GT(Peak(samples, tone.first + 10 * ms, tone.last - 10 * ms), 0.15f) << "tone " << t;
  }
}

}  // namespace
}  // namespace rotolamento
