// The recorder's storage: positions in order, given back all at once, the distinct
// on-screen pixels beside them, and a defined end when no more storage can be had.
#include "motion/recorded_path.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace rotolamento {
namespace {

// The visible pixels, failing on a pixel given twice.
std::set<std::pair<int, int>> Visible(const RecordedPath& path) {
  std::set<std::pair<int, int>> s;
  path.ForEachVisiblePixel([&](TrajectoryNode n) { EXPECT_TRUE(s.insert({n.x, n.y}).second) << n.x << "," << n.y; });
  EXPECT_EQ(s.size(), path.VisibleCount());
  return s;
}

TrajectoryNode Node(int x, int y) { return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}; }

TEST(RecordedPath, HoldsStorageFromItsFirstPositionUntilCleared) {
  RecordedPath path;
  EXPECT_TRUE(path.Empty());
  EXPECT_FALSE(path.HoldsStorage());
  EXPECT_EQ(path.HeapMark(), 0u);

  ASSERT_TRUE(path.Append(Node(154, 170)));
  EXPECT_EQ(path.Size(), 1u);
  EXPECT_TRUE(path.HoldsStorage());
  EXPECT_GT(path.HeapMark(), 0u);
  EXPECT_EQ(path.At(0).x, 154);
  EXPECT_EQ(path.At(0).y, 170);
  EXPECT_EQ(Visible(path), (std::set<std::pair<int, int>>{{154, 170}}));

  path.Clear();
  EXPECT_TRUE(path.Empty());
  EXPECT_FALSE(path.HoldsStorage());
  EXPECT_EQ(path.StorageBytes(), 0u);
  EXPECT_TRUE(Visible(path).empty());
  path.Clear();  // clearing an empty path changes nothing
  EXPECT_TRUE(path.Empty());

  // A cleared path records again from the start.
  ASSERT_TRUE(path.Append(Node(1, 2)));
  EXPECT_EQ(path.Size(), 1u);
  EXPECT_EQ(path.At(0).x, 1);
}

TEST(RecordedPath, KeepsEveryPositionInOrderAcrossBlocks) {
  RecordedPath path;
  const int count = 10000;  // more than two blocks
  for (int i = 0; i < count; ++i) ASSERT_TRUE(path.Append(Node(i % 700 - 30, i % 400 - 25)));
  ASSERT_EQ(path.Size(), static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    ASSERT_EQ(path.At(static_cast<std::size_t>(i)).x, i % 700 - 30) << i;
    ASSERT_EQ(path.At(static_cast<std::size_t>(i)).y, i % 400 - 25) << i;
  }
}

TEST(RecordedPath, VisiblePixelsAreTheDistinctOnScreenPositions) {
  // Repeats, the four screen edges and positions just beyond them.
  const std::vector<TrajectoryNode> fixture = {Node(100, 170), Node(100, 170), Node(0, 0),     Node(639, 349),
                                               Node(-1, 10),   Node(640, 10),  Node(10, -1),   Node(10, 350),
                                               Node(639, 0),   Node(0, 349),   Node(101, 170), Node(100, 170),
                                               Node(-60, -60), Node(700, 400), Node(639, 349)};
  RecordedPath path;
  for (const TrajectoryNode n : fixture) ASSERT_TRUE(path.Append(n));
  EXPECT_EQ(path.Size(), fixture.size());

  std::set<std::pair<int, int>> expected;
  for (const TrajectoryNode n : fixture) {
    if (n.x >= 0 && n.x < 640 && n.y >= 0 && n.y < 350) expected.insert({n.x, n.y});
  }
  EXPECT_EQ(Visible(path), expected);
}

TEST(RecordedPath, RefusesPositionsBeyondItsCapAndStaysDrawable) {
  RecordedPath path(3);
  ASSERT_TRUE(path.Append(Node(1, 1)));
  ASSERT_TRUE(path.Append(Node(2, 2)));
  ASSERT_TRUE(path.Append(Node(3, 3)));
  EXPECT_FALSE(path.Append(Node(4, 4)));
  EXPECT_FALSE(path.Append(Node(5, 5)));
  EXPECT_EQ(path.Size(), 3u);
  EXPECT_EQ(path.At(2).x, 3);
  EXPECT_EQ(Visible(path), (std::set<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}}));

  path.Clear();  // clearing makes room again
  EXPECT_TRUE(path.Append(Node(4, 4)));
}

}  // namespace
}  // namespace rotolamento

namespace rotolamento {
namespace {

TEST(RecordedPath, TakenBackShowsOnlyItsFirstPositionsUntilBroughtForwardOrReplaced) {
  RecordedPath path;
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(path.Append(Node(10 + i, 20)));
  ASSERT_TRUE(path.Append(Node(10, 20)));  // a pixel covered twice
  path.ResizeTo(2);
  EXPECT_EQ(path.Size(), 2u);
  EXPECT_EQ(Visible(path), (std::set<std::pair<int, int>>{{10, 20}, {11, 20}}));
  path.ResizeTo(99);  // no further than what is stored
  EXPECT_EQ(path.Size(), 7u);
  EXPECT_EQ(Visible(path).size(), 6u);

  path.ResizeTo(3);
  ASSERT_TRUE(path.Append(Node(13, 20)));  // the run going the way it went keeps what followed
  path.ResizeTo(7);
  EXPECT_EQ(path.Size(), 7u);
  path.ResizeTo(3);
  ASSERT_TRUE(path.Append(Node(50, 60)));  // another way: what followed is gone
  path.ResizeTo(7);
  EXPECT_EQ(path.Size(), 4u);
  EXPECT_EQ(Visible(path), (std::set<std::pair<int, int>>{{10, 20}, {11, 20}, {12, 20}, {50, 60}}));
}

// The pixels of the first `size` positions, from a replay of them.
std::set<std::pair<int, int>> Replayed(const RecordedPath& path, std::size_t size) {
  std::set<std::pair<int, int>> s;
  for (std::size_t i = 0; i < size; ++i) {
    const TrajectoryNode n = path.At(i);
    if (n.x >= 0 && n.x < 640 && n.y >= 0 && n.y < 350) s.insert({n.x, n.y});
  }
  return s;
}

TEST(RecordedPath, StepsBackAndOnOverALongPathShowWhatAReplayShows) {
  // Many passes over the same pixels, some off the screen, as a traced point gives over hours.
  RecordedPath path;
  for (int i = 0; i < 60000; ++i) ASSERT_TRUE(path.Append(Node(i % 700 - 30, 100 + (i / 700) % 3)));
  const struct {
    std::size_t to;
    const char* what;
  } moves[] = {{59999, "one back"},
               {59000, "a thousand back"},
               {59001, "one on"},
               {700, "back to the first pass"},
               {30, "back to before the screen"},
               {0, "back to the start"},
               {60000, "on to the end"},
               {35, "to the first pixel on the screen"}};
  for (const auto& move : moves) {
    path.ResizeTo(move.to);
    EXPECT_EQ(path.Size(), move.to) << move.what;
    EXPECT_EQ(Visible(path), Replayed(path, move.to)) << move.what;
  }
}

}  // namespace
}  // namespace rotolamento
