// What a host is lent of a run's context is taken back when the run ends, a throw included:
// no provider is left holding a context that is gone.
#include "shell/host_loans.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "hosts/files/recorder.h"
#include "platform/host.h"
#include "shell/program.h"

namespace rotolamento {
namespace {

TEST(HostLoans, AreTakenBackNewestFirstWhenAThrowLeavesTheirScope) {
  std::vector<std::string> taken;
  try {
    HostLoans loans;
    loans.Add([&taken] { taken.emplace_back("columns"); });
    loans.Add({});  // a loan with nothing to take back
    loans.Add([&taken] { taken.emplace_back("state"); });
    throw std::runtime_error("the run failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(taken, (std::vector<std::string>{"state", "columns"}));
}

// A host whose first wait for a key fails, and which keeps what it is lent.
class FailingHost final : public Host, public TakesRecordingColumns {
 public:
  bool OpenDisplay(int, int) override { return true; }
  void CloseDisplay() override {}
  void Present(const FrameView&) override {}
  void PollKeys(KeyboardBuffer&) override {}
  void WaitForKey(KeyboardBuffer&) override { throw std::runtime_error("no keyboard"); }
  void Delay(int, KeyboardBuffer&) override {}
  void StartTone(int) override {}
  void StopTone() override {}
  void WriteLine(std::string_view) override {}
  void SetRecordingColumns(RecordingColumns columns) override { columns_ = std::move(columns); }

  RecordingColumns columns_;
  const App* lent = nullptr;
};

TEST(HostLoans, ARunThatThrowsTakesBackEveryProviderItLent) {
  FailingHost host;
  ProgramOptions options;
  options.check_integrity = false;
  options.recording = &host;
  options.recording_columns = [](const App& app) {
    return RecordingColumns{{"DiscX_px"}, [&app] { return std::vector<std::string>{std::to_string(app.m.DiscX)}; }};
  };
  bool columns_while_lent = false;
  options.lend = [&host, &columns_while_lent](App& app) {
    host.lent = &app;
    columns_while_lent = static_cast<bool>(host.columns_.row);
    return [&host] { host.lent = nullptr; };
  };
  EXPECT_THROW(RunProgram(host, options), std::runtime_error);
  EXPECT_TRUE(columns_while_lent);
  EXPECT_EQ(host.lent, nullptr);
  EXPECT_FALSE(host.columns_.row);
  EXPECT_TRUE(host.columns_.header.empty());
}

}  // namespace
}  // namespace rotolamento
