// What showing a frame costs the window: turning the page into 32-bit pixels on each path,
// and the period of a frame loop that presents and waits 10 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "hosts/sdl/sdl_host.h"
#include "platform/frame_convert.h"

namespace rotolamento {
namespace {

std::vector<std::uint8_t> RandomPage(int width, int height) {
  std::vector<std::uint8_t> page(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  std::mt19937 random(7);
  for (auto& p : page) p = static_cast<std::uint8_t>(random() & 15u);
  return page;
}

void ConvertPage(benchmark::State& state, ConvertPath path) {
  bool available = false;
  for (ConvertPath p : AvailableConvertPaths()) available = available || p == path;
  if (!available) {
    state.SkipWithError("path not available on this machine");
    return;
  }
  const int width = 640;
  const auto height = static_cast<int>(state.range(0));
  const auto page = RandomPage(width, height);
  const ArgbPalette palette = ToArgb(kDefaultPalette);
  std::vector<std::uint32_t> out(page.size());
  for (auto _ : state) {
    IndicesToArgb(page.data(), page.size(), palette, out.data(), path);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(page.size() * 5));
}

BENCHMARK_CAPTURE(ConvertPage, scalar, ConvertPath::kScalar)->Arg(480)->Arg(350)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ConvertPage, ssse3, ConvertPath::kSsse3)->Arg(480)->Arg(350)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ConvertPage, avx2, ConvertPath::kAvx2)->Arg(480)->Arg(350)->Unit(benchmark::kMicrosecond);

// The whole frame through the best path, the way the window calls it.
void ConvertFrameBestPath(benchmark::State& state) {
  const auto page = RandomPage(640, static_cast<int>(state.range(0)));
  FrameView frame;
  frame.pixels = page.data();
  frame.width = 640;
  frame.height = static_cast<int>(state.range(0));
  std::vector<std::uint32_t> out(page.size());
  for (auto _ : state) {
    FrameToArgb(frame, out.data(), 640 * 4);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel(ConvertPathName(BestConvertPath()));
}
BENCHMARK(ConvertFrameBestPath)->Arg(480)->Arg(350)->Unit(benchmark::kMicrosecond);

// The animation's frame loop at its fastest setting: present a new frame, wait 10 ms. With a
// display the frame goes to a real window (and `shown_per_frame` should be 1); without one
// only the wait is measured.
void PresentAndDelay10(benchmark::State& state) {
  ShowCounts counts;
  auto host = MakeWindowHost(&counts);
  const bool windowed = host->OpenDisplay(640, 350);
  auto page = RandomPage(640, 350);
  FrameView frame;
  frame.pixels = page.data();
  frame.width = 640;
  frame.height = 350;
  KeyboardBuffer keys;
  for (int i = 0; i < 10; ++i) host->Delay(10, keys);  // let the window settle
  std::vector<double> periods_ms;
  const ShowCounts settled = counts;
  auto last = std::chrono::steady_clock::now();
  for (auto _ : state) {
    ++frame.version;
    page[frame.version % page.size()] ^= 1;
    host->Present(frame);
    host->Delay(10, keys);
    keys.Clear();
    const auto now = std::chrono::steady_clock::now();
    periods_ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  std::sort(periods_ms.begin(), periods_ms.end());
  state.counters["median_ms"] = periods_ms[periods_ms.size() / 2];
  state.counters["p95_ms"] = periods_ms[periods_ms.size() * 95 / 100];
  state.counters["max_ms"] = periods_ms.back();
  state.counters["shown_per_frame"] =
      static_cast<double>(counts.pictures - settled.pictures) / static_cast<double>(periods_ms.size());
  state.SetLabel(windowed ? "window" : "no display");
}
BENCHMARK(PresentAndDelay10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(500);

}  // namespace
}  // namespace rotolamento
