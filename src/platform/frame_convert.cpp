#include "platform/frame_convert.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ROTOLAMENTO_X86 1
#endif

namespace rotolamento {
namespace {

void ScalarToArgb(const std::uint8_t* indices, std::size_t count, const ArgbPalette& palette, std::uint32_t* out) {
  for (std::size_t i = 0; i < count; ++i) out[i] = palette[indices[i] & 15u];
}

#ifdef ROTOLAMENTO_X86

// The palette split into its four byte planes, so one byte shuffle looks up 16 pixels of a plane.
struct BytePlanes {
  alignas(16) std::uint8_t b[16];
  alignas(16) std::uint8_t g[16];
  alignas(16) std::uint8_t r[16];
  alignas(16) std::uint8_t a[16];
};

BytePlanes SplitPalette(const ArgbPalette& palette) {
  BytePlanes planes{};
  for (std::size_t i = 0; i < 16; ++i) {
    planes.b[i] = static_cast<std::uint8_t>(palette[i]);
    planes.g[i] = static_cast<std::uint8_t>(palette[i] >> 8);
    planes.r[i] = static_cast<std::uint8_t>(palette[i] >> 16);
    planes.a[i] = static_cast<std::uint8_t>(palette[i] >> 24);
  }
  return planes;
}

__attribute__((target("ssse3"))) void Ssse3ToArgb(const std::uint8_t* indices, std::size_t count,
                                                  const ArgbPalette& palette, std::uint32_t* out) {
  const BytePlanes planes = SplitPalette(palette);
  const __m128i tb = _mm_load_si128(reinterpret_cast<const __m128i*>(planes.b));
  const __m128i tg = _mm_load_si128(reinterpret_cast<const __m128i*>(planes.g));
  const __m128i tr = _mm_load_si128(reinterpret_cast<const __m128i*>(planes.r));
  const __m128i ta = _mm_load_si128(reinterpret_cast<const __m128i*>(planes.a));
  const __m128i low_nibble = _mm_set1_epi8(15);
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m128i idx = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(indices + i)), low_nibble);
    const __m128i b = _mm_shuffle_epi8(tb, idx);
    const __m128i g = _mm_shuffle_epi8(tg, idx);
    const __m128i r = _mm_shuffle_epi8(tr, idx);
    const __m128i a = _mm_shuffle_epi8(ta, idx);
    const __m128i bg_lo = _mm_unpacklo_epi8(b, g);
    const __m128i bg_hi = _mm_unpackhi_epi8(b, g);
    const __m128i ra_lo = _mm_unpacklo_epi8(r, a);
    const __m128i ra_hi = _mm_unpackhi_epi8(r, a);
    auto* dst = reinterpret_cast<__m128i*>(out + i);
    _mm_storeu_si128(dst + 0, _mm_unpacklo_epi16(bg_lo, ra_lo));
    _mm_storeu_si128(dst + 1, _mm_unpackhi_epi16(bg_lo, ra_lo));
    _mm_storeu_si128(dst + 2, _mm_unpacklo_epi16(bg_hi, ra_hi));
    _mm_storeu_si128(dst + 3, _mm_unpackhi_epi16(bg_hi, ra_hi));
  }
  ScalarToArgb(indices + i, count - i, palette, out + i);
}

// The same as the SSSE3 path on 32 pixels at a time. Shuffles and unpacks work inside each
// 128-bit lane, so the four results hold pixels 0-3|16-19, 4-7|20-23, 8-11|24-27, 12-15|28-31
// and the lanes are regrouped on the way out.
__attribute__((target("avx2"))) void Avx2ToArgb(const std::uint8_t* indices, std::size_t count,
                                                const ArgbPalette& palette, std::uint32_t* out) {
  const BytePlanes planes = SplitPalette(palette);
  const __m256i tb = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(planes.b)));
  const __m256i tg = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(planes.g)));
  const __m256i tr = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(planes.r)));
  const __m256i ta = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(planes.a)));
  const __m256i low_nibble = _mm256_set1_epi8(15);
  std::size_t i = 0;
  for (; i + 32 <= count; i += 32) {
    const __m256i idx = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(indices + i)), low_nibble);
    const __m256i b = _mm256_shuffle_epi8(tb, idx);
    const __m256i g = _mm256_shuffle_epi8(tg, idx);
    const __m256i r = _mm256_shuffle_epi8(tr, idx);
    const __m256i a = _mm256_shuffle_epi8(ta, idx);
    const __m256i bg_lo = _mm256_unpacklo_epi8(b, g);
    const __m256i bg_hi = _mm256_unpackhi_epi8(b, g);
    const __m256i ra_lo = _mm256_unpacklo_epi8(r, a);
    const __m256i ra_hi = _mm256_unpackhi_epi8(r, a);
    const __m256i p0 = _mm256_unpacklo_epi16(bg_lo, ra_lo);
    const __m256i p1 = _mm256_unpackhi_epi16(bg_lo, ra_lo);
    const __m256i p2 = _mm256_unpacklo_epi16(bg_hi, ra_hi);
    const __m256i p3 = _mm256_unpackhi_epi16(bg_hi, ra_hi);
    auto* dst = reinterpret_cast<__m256i*>(out + i);
    _mm256_storeu_si256(dst + 0, _mm256_permute2x128_si256(p0, p1, 0x20));
    _mm256_storeu_si256(dst + 1, _mm256_permute2x128_si256(p2, p3, 0x20));
    _mm256_storeu_si256(dst + 2, _mm256_permute2x128_si256(p0, p1, 0x31));
    _mm256_storeu_si256(dst + 3, _mm256_permute2x128_si256(p2, p3, 0x31));
  }
  Ssse3ToArgb(indices + i, count - i, palette, out + i);
}

bool CpuHas(ConvertPath path) {
  switch (path) {
    case ConvertPath::kScalar: return true;
    case ConvertPath::kSsse3: return __builtin_cpu_supports("ssse3");
    case ConvertPath::kAvx2: return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("ssse3");
  }
  return false;
}

#else

bool CpuHas(ConvertPath path) { return path == ConvertPath::kScalar; }

#endif

}  // namespace

ArgbPalette ToArgb(const Palette& palette) {
  ArgbPalette argb{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const Rgb c = palette[i];
    argb[i] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
  }
  return argb;
}

std::vector<ConvertPath> AvailableConvertPaths() {
  std::vector<ConvertPath> paths;
  for (ConvertPath path : {ConvertPath::kScalar, ConvertPath::kSsse3, ConvertPath::kAvx2}) {
    if (CpuHas(path)) paths.push_back(path);
  }
  return paths;
}

ConvertPath BestConvertPath() {
  static const ConvertPath best = AvailableConvertPaths().back();
  return best;
}

const char* ConvertPathName(ConvertPath path) {
  switch (path) {
    case ConvertPath::kScalar: return "scalar";
    case ConvertPath::kSsse3: return "ssse3";
    case ConvertPath::kAvx2: return "avx2";
  }
  return "?";
}

void IndicesToArgb(const std::uint8_t* indices, std::size_t count, const ArgbPalette& palette, std::uint32_t* out,
                   ConvertPath path) {
  switch (path) {
#ifdef ROTOLAMENTO_X86
    case ConvertPath::kAvx2: Avx2ToArgb(indices, count, palette, out); return;
    case ConvertPath::kSsse3: Ssse3ToArgb(indices, count, palette, out); return;
#else
    case ConvertPath::kAvx2:
    case ConvertPath::kSsse3:
#endif
    case ConvertPath::kScalar: ScalarToArgb(indices, count, palette, out); return;
  }
}

void IndicesToArgb(const std::uint8_t* indices, std::size_t count, const ArgbPalette& palette, std::uint32_t* out) {
  IndicesToArgb(indices, count, palette, out, BestConvertPath());
}

void FrameToArgb(const FrameView& frame, void* out, std::size_t pitch_bytes) {
  if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0) return;
  const ArgbPalette palette = ToArgb(frame.palette);
  const auto width = static_cast<std::size_t>(frame.width);
  const auto height = static_cast<std::size_t>(frame.height);
  auto* rows = static_cast<std::uint8_t*>(out);
  if (pitch_bytes == width * 4) {
    IndicesToArgb(frame.pixels, width * height, palette, reinterpret_cast<std::uint32_t*>(rows));
    return;
  }
  for (std::size_t y = 0; y < height; ++y) {
    IndicesToArgb(frame.pixels + y * width, width, palette, reinterpret_cast<std::uint32_t*>(rows + y * pitch_bytes));
  }
}

}  // namespace rotolamento
