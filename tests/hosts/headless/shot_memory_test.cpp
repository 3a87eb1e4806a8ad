// A shot when memory runs out: the run stops with a message and leaves no file behind. This
// test program refuses, on request, every allocation from a given size up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "hosts/headless/headless_host.h"
#include "refusing_allocator.h"
#include "shell/program.h"

namespace rotolamento {
namespace {

namespace fs = std::filesystem;

class ShotMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("shot_memory_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    testing::AllowAllAllocations();
    fs::remove_all(dir_);
  }
  // Runs the script with shots written to the folder; the message of a failed shot, or "".
  std::string Run(const std::string& script) {
    HeadlessHost host(ParseKeyScript(script), dir_.string(), nullptr);
    ProgramOptions options;
    options.check_integrity = false;
    try {
      EXPECT_EQ(RunProgram(host, options), 0);
    } catch (const SnapshotError& e) {
      testing::AllowAllAllocations();
      return e.message;
    }
    return "";
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

TEST_F(ShotMemory, AShotWithoutMemoryStopsTheRunAndWritesNothing) {
  const std::string script = "E Enter Space wait:200 shot:rolling";
  EXPECT_EQ(Run(script), "");
  EXPECT_EQ(Names(), (std::vector<std::string>{"rolling.json", "rolling.png"}));
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  // The picture as RGB for the encoder is the one large allocation of a shot (640x350x3).
  testing::RefuseAllocationsFrom(600'000);
  const std::string message = Run(script);
  EXPECT_NE(message.find("memory"), std::string::npos) << message;
  EXPECT_NE(message.find("rolling"), std::string::npos) << message;
  EXPECT_TRUE(Names().empty());
}

TEST_F(ShotMemory, APictureWithoutItsStateIsRemoved) {
  fs::create_directory(dir_ / "rolling.json");  // a name no file can take
  const std::string message = Run("E Enter Space wait:200 shot:rolling");
  EXPECT_NE(message.find("rolling.json"), std::string::npos) << message;
  EXPECT_EQ(Names(), std::vector<std::string>{"rolling.json"});
}

}  // namespace
}  // namespace rotolamento
