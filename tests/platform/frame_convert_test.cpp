// Turning pages into 32-bit pixels: every vector path gives exactly what the plain loop
// gives, and the plain loop gives the colours the PNG snapshots show.
#include "platform/frame_convert.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "hosts/files/png_writer.h"
#include "platform/graphics.h"
#include "platform/null_host.h"

namespace rotolamento {
namespace {

// Random bytes, the high bits included: every path must look only at the low four.
std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
  std::vector<std::uint8_t> bytes(n);
  std::mt19937 random(seed);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

// The palette of a title screen: SetBkColor has made colour 0 show white.
Palette TitlePalette() {
  NullHost host;
  Graphics gfx(host);
  gfx.InitGraph(kVgaDriver, kVgaHiMode, "");
  gfx.SetBkColor(kWhite);
  return gfx.VisualFrame().palette;
}

TEST(FrameToArgb, ShowsTheColoursOfThePngSnapshots) {
  for (int height : {480, 350}) {
    const auto page = RandomBytes(640u * static_cast<std::size_t>(height), 1);
    FrameView frame;
    frame.pixels = page.data();
    frame.width = 640;
    frame.height = height;
    frame.palette = TitlePalette();
    // Rows further apart than the picture is wide, as in a texture with padding.
    const std::size_t pitch_words = 640 + 24;
    std::vector<std::uint32_t> out(pitch_words * static_cast<std::size_t>(height), 0x12345678u);
    FrameToArgb(frame, out.data(), pitch_words * 4);
    const auto rgb = FrameToRgb(frame, height);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
      for (std::size_t x = 0; x < 640; ++x) {
        const std::uint32_t argb = out[y * pitch_words + x];
        const std::size_t at = (y * 640 + x) * 3;
        const std::uint32_t want =
            0xFF000000u | std::uint32_t{rgb[at]} << 16 | std::uint32_t{rgb[at + 1]} << 8 | std::uint32_t{rgb[at + 2]};
        ASSERT_EQ(argb, want) << height << " rows, at " << x << "," << y;
      }
      for (std::size_t x = 640; x < pitch_words; ++x) ASSERT_EQ(out[y * pitch_words + x], 0x12345678u);
    }
  }
}

TEST(IndicesToArgb, EveryPathGivesThePlainResult) {
  const auto paths = AvailableConvertPaths();
  ASSERT_EQ(paths.front(), ConvertPath::kScalar);
#if defined(__x86_64__)
  // The machines the program is built on all have both; a missing path would be a detection fault.
  if (__builtin_cpu_supports("avx2")) {
    EXPECT_EQ(BestConvertPath(), ConvertPath::kAvx2);
  }
#endif
  const ArgbPalette palettes[] = {ToArgb(kDefaultPalette), ToArgb(TitlePalette())};
  const auto bytes = RandomBytes(640 * 480 + 64, 2);
  // Whole pages of both modes, and short or odd runs at odd addresses for the loop tails.
  struct Run {
    std::size_t offset, count;
  };
  const Run runs[] = {{0, 640 * 480}, {0, 640 * 350}, {3, 640 * 350}, {1, 0},  {1, 1},   {5, 15},
                      {7, 16},        {2, 17},        {9, 31},        {4, 33}, {11, 63}, {13, 1000}};
  for (const ArgbPalette& palette : palettes) {
    for (const Run& run : runs) {
      std::vector<std::uint32_t> plain(run.count + 2, 0xDEADBEEFu);
      IndicesToArgb(bytes.data() + run.offset, run.count, palette, plain.data() + 1, ConvertPath::kScalar);
      for (std::size_t i = 0; i < run.count; ++i) {
        ASSERT_EQ(plain[i + 1], palette[bytes[run.offset + i] & 15u]);
      }
      for (ConvertPath path : paths) {
        std::vector<std::uint32_t> out(run.count + 2, 0xDEADBEEFu);
        // One word in, so the output is not aligned either.
        IndicesToArgb(bytes.data() + run.offset, run.count, palette, out.data() + 1, path);
        EXPECT_EQ(out, plain) << ConvertPathName(path) << " offset " << run.offset << " count " << run.count;
      }
    }
  }
}

}  // namespace
}  // namespace rotolamento
