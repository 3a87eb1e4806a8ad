// A shot when memory runs out: the run stops with a message and leaves no file behind. This
// test program refuses, on request, every allocation from a given size up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <new>

#include "hosts/headless/headless_host.h"
#include "shell/program.h"

namespace {

std::atomic<std::size_t> refuse_from{std::numeric_limits<std::size_t>::max()};

}  // namespace

void* operator new(std::size_t size) {
  if (size >= refuse_from.load()) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }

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
    refuse_from = std::numeric_limits<std::size_t>::max();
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
      refuse_from = std::numeric_limits<std::size_t>::max();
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
  refuse_from = 600'000;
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
