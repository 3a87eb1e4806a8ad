// The pointer queue: order kept, moves merged so presses and releases are never crowded out.
#include "platform/pointer_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace rotolamento {
namespace {

using enum PointerAction;

std::vector<PointerEvent> Drain(PointerQueue& q) {
  std::vector<PointerEvent> out;
  while (auto e = q.Pop()) out.push_back(*e);
  return out;
}

TEST(PointerQueue, MergesMovesInARowAndKeepsEverythingElseInOrder) {
  PointerQueue q;
  for (const PointerEvent e : std::vector<PointerEvent>{{kMove, 1, 1},
                                                        {kMove, 2, 2},
                                                        {kPress, 3, 3},
                                                        {kMove, 4, 4},
                                                        {kMove, 5, 5},
                                                        {kMove, 6, 6},
                                                        {kRelease, 6, 6},
                                                        {kRelease, 7, 7}}) {
    EXPECT_TRUE(q.Push(e));
  }
  EXPECT_EQ(Drain(q), (std::vector<PointerEvent>{
                          {kMove, 2, 2}, {kPress, 3, 3}, {kMove, 6, 6}, {kRelease, 6, 6}, {kRelease, 7, 7}}));
  EXPECT_TRUE(q.Empty());
}

TEST(PointerQueue, DropsWhatComesWhenFullAndWrapsAround) {
  PointerQueue q;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < static_cast<int>(PointerQueue::kCapacity); ++i) EXPECT_TRUE(q.Push({kPress, i, round}));
    EXPECT_FALSE(q.Push({kRelease, 99, 99}));
    EXPECT_FALSE(q.Push({kMove, 99, 99})) << "a move merges only with a move";
    ASSERT_EQ(q.Pop(), (PointerEvent{kPress, 0, round}));
    EXPECT_TRUE(q.Push({kRelease, 16, round}));
    const auto rest = Drain(q);
    ASSERT_EQ(rest.size(), PointerQueue::kCapacity);
    EXPECT_EQ(rest.back(), (PointerEvent{kRelease, 16, round}));
  }
  q.Push({kPress, 1, 1});
  q.Clear();
  EXPECT_FALSE(q.Pop().has_value());
}

}  // namespace
}  // namespace rotolamento
