// Texts turned into their ink once: the pixels a run of OutTextAt calls sets, each with its
// colour, so that a line drawn again every frame costs its pixels and nothing more. The ink is
// kept in palette indices, so a stamp draws the same in every palette.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

namespace rotolamento {

struct StampPixel {
  std::int16_t x;  // from the viewport's origin
  std::int16_t y;
  std::uint8_t colour;
};

class TextStamp {
 public:
  // The ink of `text` drawn from pen x at row y, as OutTextAt would draw it in that font.
  void Add(int font, int size, double x, int y, std::string_view text, int colour);

  std::span<const StampPixel> Pixels() const { return pixels_; }
  // The ink's extent (empty when left > right).
  int Left() const { return left_; }
  int Right() const { return right_; }
  int Top() const { return top_; }
  int Bottom() const { return bottom_; }

 private:
  std::vector<StampPixel> pixels_;
  int left_ = 1 << 14, right_ = -(1 << 14), top_ = 1 << 14, bottom_ = -(1 << 14);
};

// What a stamp is made from: the record it draws (a legend's line, a title), the table of texts
// (TextTable::Fingerprint) and the numbers put into it.
struct StampKey {
  const void* source = nullptr;
  std::uint64_t texts = 0;
  int first_number = 0;
  int second_number = 0;
  friend bool operator<(const StampKey& a, const StampKey& b) {
    if (a.source != b.source) return std::less<const void*>{}(a.source, b.source);
    return std::tie(a.texts, a.first_number, a.second_number) < std::tie(b.texts, b.first_number, b.second_number);
  }
};

// The stamps a program has drawn, made on first use. Few records are ever drawn, but numbers
// may take many values over a run: past kMostStamps the whole set is made anew.
class StampCache {
 public:
  static constexpr std::size_t kMostStamps = 512;

  template <typename Make>
  const TextStamp& Get(const StampKey& key, Make make) {
    const auto found = stamps_.find(key);
    if (found != stamps_.end()) return found->second;
    if (stamps_.size() >= kMostStamps) stamps_.clear();
    TextStamp& stamp = stamps_[key];
    make(stamp);
    return stamp;
  }

 private:
  std::map<StampKey, TextStamp> stamps_;
};

}  // namespace rotolamento
