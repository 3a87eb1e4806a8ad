// Files written whole, in their own folder, never through a link and never over what must stay.
#include "hosts/files/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rotolamento {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SafeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("safe_file_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "out");
    std::ofstream(dir_ / "outside.txt") << "keep me";
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Only the names asked for are left in the folder: no temporary file stays behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / "out")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Out(const char* name) const { return (dir_ / "out" / name).string(); }
  fs::path dir_;
};

TEST_F(SafeFile, WritesNewFilesAndReplacesOnlyWhenAllowed) {
  EXPECT_TRUE(WriteFileWhole(Out("a.json"), "one", Overwrite::kRefused));
  EXPECT_TRUE(WriteFileWhole(Out("a.json"), "two", Overwrite::kAllowed));
  std::string why;
  EXPECT_FALSE(WriteFileWhole(Out("a.json"), "three", Overwrite::kRefused, &why));
  EXPECT_NE(why.find("a.json"), std::string::npos) << why;
  EXPECT_EQ(Read(Out("a.json")), "two");
  EXPECT_EQ(Names(), std::vector<std::string>{"a.json"});
  struct stat st {};
  ASSERT_EQ(::stat(Out("a.json").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & S_IRGRP, 0u) << "a picture is readable like any file the user makes";
}

TEST_F(SafeFile, NeverWritesThroughASymbolicLink) {
  fs::create_symlink(dir_ / "outside.txt", dir_ / "out" / "shot.png");
  EXPECT_FALSE(WriteFileWhole(Out("shot.png"), "x", Overwrite::kRefused));
  EXPECT_TRUE(fs::is_symlink(dir_ / "out" / "shot.png"));
  EXPECT_TRUE(WriteFileWhole(Out("shot.png"), "new", Overwrite::kAllowed));
  EXPECT_FALSE(fs::is_symlink(dir_ / "out" / "shot.png"));
  EXPECT_EQ(Read(Out("shot.png")), "new");
  EXPECT_EQ(Read(dir_ / "outside.txt"), "keep me");
  fs::create_symlink(dir_ / "missing", dir_ / "out" / "dangling");
  EXPECT_FALSE(WriteFileWhole(Out("dangling"), "x", Overwrite::kRefused));
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(SafeFile, AFailureLeavesNothingBehind) {
  fs::create_directory(dir_ / "out" / "taken");  // a name that no file can take
  std::string why;
  EXPECT_FALSE(WriteFileWhole(Out("taken"), "x", Overwrite::kAllowed, &why));
  EXPECT_NE(why.find("taken"), std::string::npos) << why;
  EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
  std::ofstream(dir_ / "out" / "plain") << "a file, not a folder";
  EXPECT_FALSE(WriteFileWhole(Out("plain/c.png"), "x", Overwrite::kAllowed));
  EXPECT_FALSE(WriteFileWhole((dir_ / "no" / "such" / "c.png").string(), "x", Overwrite::kAllowed));
}

}  // namespace
}  // namespace rotolamento
