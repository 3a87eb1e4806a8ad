// What the window is told changed between two pictures: nothing for the same picture, all of
// it for another size, mode or palette, otherwise bands of rows that hold every changed pixel
// and few others.
#include "platform/picture_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rotolamento {
namespace {

struct Page {
  int width = 64;
  int height = 40;
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(static_cast<std::size_t>(64 * 40), 0);
  FrameView Frame() const {
    FrameView frame;
    frame.pixels = pixels.data();
    frame.width = width;
    frame.height = height;
    return frame;
  }
  void Set(int x, int y, std::uint8_t colour) { pixels[static_cast<std::size_t>(y * width + x)] = colour; }
};

std::string Describe(const PictureChange& change) {
  if (change.whole) return "whole";
  std::string text;
  for (const RowBand& b : change.bands) {
    text += "rows " + std::to_string(b.first) + "-" + std::to_string(b.end) + " columns " + std::to_string(b.left) +
            "-" + std::to_string(b.right) + "; ";
  }
  return text;
}

TEST(PictureChanges, TellsTheBandsThatChanged) {
  Page page;
  PictureChanges changes;
  EXPECT_EQ(Describe(changes.Take(page.Frame())), "whole") << "the first picture";
  EXPECT_EQ(Describe(changes.Take(page.Frame())), "") << "the same again";

  // Two pixels in one row, and pixels in rows close enough to join it; a row far below.
  page.Set(10, 5, 3);
  page.Set(30, 5, 4);
  page.Set(2, 9, 1);
  page.Set(63, 39, 2);
  EXPECT_EQ(Describe(changes.Take(page.Frame())), "rows 5-10 columns 2-31; rows 39-40 columns 63-64; ");
  EXPECT_EQ(Describe(changes.Take(page.Frame())), "") << "every changed pixel kept";

  // As many unchanged rows between as the joining gap: apart; the first and last columns.
  const int apart = 20 + PictureChanges::kJoinedGap + 1;
  page.Set(0, 20, 5);
  page.Set(7, apart, 5);
  page.Set(63, apart, 5);
  EXPECT_EQ(Describe(changes.Take(page.Frame())), "rows 20-21 columns 0-1; rows 29-30 columns 7-64; ");
  page.Set(0, 20, 6);
  page.Set(0, apart - 1, 6);
  EXPECT_EQ(Describe(changes.Take(page.Frame())), "rows 20-29 columns 0-1; ") << "one row fewer: joined";

  // Another palette, another size, text mode and back: all new.
  FrameView other = page.Frame();
  other.palette[1] = Rgb{1, 2, 3};
  EXPECT_EQ(Describe(changes.Take(other)), "whole");
  EXPECT_EQ(Describe(changes.Take(page.Frame())), "whole");
  page.height = 35;
  EXPECT_EQ(Describe(changes.Take(page.Frame())), "whole");
  EXPECT_EQ(Describe(changes.Take(FrameView{})), "whole");
  EXPECT_EQ(Describe(changes.Take(FrameView{})), "");
  EXPECT_EQ(Describe(changes.Take(page.Frame())), "whole");
  changes.Forget();
  EXPECT_EQ(Describe(changes.Take(page.Frame())), "whole") << "forgotten";
}

TEST(PictureChanges, FindsTheChangedColumnsAtEveryPlaceInAWord) {
  // The changed columns are found eight pixels at a time, then one at a time: each place.
  for (int x = 0; x < 64; ++x) {
    Page page;
    PictureChanges changes;
    changes.Take(page.Frame());
    page.Set(x, 3, 9);
    const PictureChange change = changes.Take(page.Frame());
    ASSERT_EQ(change.bands.size(), 1u) << x;
    EXPECT_EQ(change.bands[0].left, x);
    EXPECT_EQ(change.bands[0].right, x + 1);
  }
}

}  // namespace
}  // namespace rotolamento
