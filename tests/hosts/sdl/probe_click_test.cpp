// A click of the window reaches the probe as the headless script's click does: the window maps
// its point onto the picture and hands it over, while the animation polls or a held picture
// waits, and the program does the rest the same for both.
#include <gtest/gtest.h>

#include <string>

#include "hosts/sdl/picture_scale.h"
#include "hosts/sdl/sdl_pointer.h"
#include "shell/program.h"
#include "shell/state_loan.h"
#include "support/headless_run.h"
#include "support/relay_host.h"

namespace rotolamento {
namespace {

using testing::RunHeadless;
using testing::StateNumber;

// The script's clicks at (0, 0) stand for a click of the window at (x, y): handed over as the
// window hands its clicks over, mapped as it maps them, at the very moment of the script's.
class WindowClickHost final : public testing::RelayHost {
 public:
  WindowClickHost(HeadlessHost& inner, const PointerGeometry& window, double x, double y)
      : RelayHost(inner), window_(window), x_(x), y_(y) {}

  void TakePointerWhilePolling(PointerQueue* pointer) override {
    RelayHost::TakePointerWhilePolling(pointer);
    polled_ = pointer;
  }
  void Delay(int ms, KeyboardBuffer& keys) override {
    RelayHost::Delay(ms, keys);
    if (polled_ != nullptr) FromTheWindow(*polled_);
  }
  void WaitForKeyOrPointer(KeyboardBuffer& keys, PointerQueue& pointer) override {
    RelayHost::WaitForKeyOrPointer(keys, pointer);
    FromTheWindow(pointer);
  }

 private:
  void FromTheWindow(PointerQueue& pointer) const {
    PointerQueue mapped;
    while (auto event = pointer.Pop()) {
      if (event->x == 0 && event->y == 0) {
        const PicturePoint at = WindowToPicture(window_, x_, y_);
        EXPECT_TRUE(at.inside);
        event->x = at.x;
        event->y = at.y;
      }
      mapped.Push(*event);
    }
    while (auto event = mapped.Pop()) pointer.Push(*event);
  }

  PointerGeometry window_;
  double x_, y_;
  PointerQueue* polled_ = nullptr;
};

HeadlessShot RunWithWindowClick(const std::string& script, const PointerGeometry& window, double x, double y) {
  HeadlessHost inner(ParseKeyScript(script), "", nullptr);
  WindowClickHost host(inner, window, x, y);
  ProgramOptions options;
  options.check_integrity = false;
  options.lend = [&inner](App& app) { return LendState(inner, app); };
  EXPECT_EQ(RunProgram(host, options), 0);
  EXPECT_EQ(inner.KeptShots().size(), 1u);
  return inner.KeptShots().back();
}

TEST(ProbeClick, TheWindowsClickPlacesTheProbeAsTheScriptsDoes) {
  // A letterboxed window and a high-density one, both showing the 640x350 picture.
  const PointerGeometry wide{1000, 624, 1000, 624, PictureRect(1000, 624), 640, 350};
  const PointerGeometry dense{800, 600, 1600, 1200, PictureRect(1600, 1200), 640, 350};
  for (const char* screen : {"E P*10 Enter x wait:300 ", "E P*10 Enter x wait:300 Space ", "E Enter "}) {
    SCOPED_TRACE(screen);
    const auto first = RunHeadless(std::string(screen) + "shot:at");
    const int x = static_cast<int>(StateNumber(first.Shot("at"), "ShownDiscX")) + 25;
    const int y = 150;
    const std::string after = " wait:50 shot:on";
    const auto scripted = RunHeadless(screen + ("click:" + std::to_string(x) + "," + std::to_string(y)) + after);
    ASSERT_NE(scripted.Shot("on").json.find("ProbeRadius"), std::string::npos);
    for (const PointerGeometry& g : {wide, dense}) {
      // The window point at the middle of picture pixel (x, y), in the window's units.
      const double wx = (g.picture.x + (x + 0.5) * g.picture.w / 640.0) * g.window_width / g.area_width;
      const double wy = (g.picture.y + (y + 0.5) * g.picture.h / 350.0) * g.window_height / g.area_height;
      const HeadlessShot windowed = RunWithWindowClick(screen + ("click:0,0" + after), g, wx, wy);
      EXPECT_EQ(windowed.pixels, scripted.Shot("on").pixels);
      EXPECT_EQ(windowed.json, scripted.Shot("on").json);
    }
  }
}

}  // namespace
}  // namespace rotolamento
