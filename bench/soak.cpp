// A day of animation: the whole program, headless, with a traced point, for 24 virtual hours
// (ROTOLAMENTO_SOAK_HOURS to change). Reports the wall time, the peak memory and the cost of a
// frame in the first and in the last whole hour, and the memory in use at the end of each.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "shell/program.h"

namespace rotolamento {
namespace {

using Clock = std::chrono::steady_clock;
constexpr long long kHourMs = 3'600'000;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The headless host, with the wall time and the frames of each virtual hour counted.
class TimedHost final : public Host {
 public:
  explicit TimedHost(HeadlessHost& inner) : inner_(inner) {}

  struct Hour {
    long long frames = 0;
    double seconds = 0;
    double resident_mb = 0;
  };
  Hour first, last;

  bool OpenDisplay(int width, int height) override { return inner_.OpenDisplay(width, height); }
  void CloseDisplay() override { inner_.CloseDisplay(); }
  void Present(const FrameView& frame) override { inner_.Present(frame); }
  void PollKeys(KeyboardBuffer& keys) override { inner_.PollKeys(keys); }
  void WaitForKey(KeyboardBuffer& keys) override { inner_.WaitForKey(keys); }
  // Every animation frame ends with its wait.
  void Delay(int ms, KeyboardBuffer& keys) override {
    const long long hour = inner_.VirtualMs() / kHourMs;
    if (hour != hour_) {
      Close(Clock::now(), true);
      hour_ = hour;
    }
    ++current_.frames;
    inner_.Delay(ms, keys);
  }
  void StartTone(int hz) override { inner_.StartTone(hz); }
  void StopTone() override { inner_.StopTone(); }
  void WriteLine(std::string_view text) override { inner_.WriteLine(text); }

  // At the end of the run: the hour under way counts only when no hour was complete.
  void Finish() { Close(Clock::now(), hour_ == 0); }

 private:
  void Close(Clock::time_point now, bool complete) {
    current_.seconds = std::chrono::duration<double>(now - hour_start_).count();
    current_.resident_mb = ResidentMegabytes();
    if (hour_ == 0) first = current_;
    if (complete) last = current_;
    current_ = {};
    hour_start_ = now;
  }

  HeadlessHost& inner_;
  long long hour_ = 0;
  Hour current_;
  Clock::time_point hour_start_ = Clock::now();
};

void BM_SoakDayOfAnimation(benchmark::State& state) {
  const char* hours_text = std::getenv("ROTOLAMENTO_SOAK_HOURS");
  const long long hours = hours_text != nullptr ? std::atoll(hours_text) : 24;
  // A rolling and sliding disc, a point traced from the first frame, then the hours.
  std::string script = "E P*3 K*2 Enter x wait:300 F5 Up*6 Enter";
  for (long long h = 0; h < hours; ++h) script += " wait:3600000";
  for (auto _ : state) {
    HeadlessHost headless(ParseKeyScript(script), "", nullptr);
    TimedHost host(headless);
    ProgramOptions options;
    options.check_integrity = false;
    const auto start = Clock::now();
    RunProgram(host, options);
    host.Finish();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["wall_s"] = wall;
    state.counters["virtual_h"] = static_cast<double>(headless.VirtualMs()) / kHourMs;
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["first_h_us_per_frame"] = 1e6 * host.first.seconds / static_cast<double>(host.first.frames);
    state.counters["last_h_us_per_frame"] = 1e6 * host.last.seconds / static_cast<double>(host.last.frames);
    state.counters["frames_per_h"] = static_cast<double>(host.last.frames);
    state.counters["first_h_MB"] = host.first.resident_mb;
    state.counters["last_h_MB"] = host.last.resident_mb;
  }
}
BENCHMARK(BM_SoakDayOfAnimation)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace rotolamento

BENCHMARK_MAIN();
