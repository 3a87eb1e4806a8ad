// Build-time converter: turns Debian's 8x8 console font and two Hershey stroke fonts into
// C++ tables, so the program needs no font file at run time.
//
//   fontgen CONSOLE_FONT.psf.gz TRIPLEX.jhf SMALL.jhf OUTPUT.cpp
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/cp437.h"

namespace {

using rotolamento::Cp437ToUnicode;

std::vector<std::uint8_t> ReadGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open " + path);
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 4096> chunk{};
  for (;;) {
    const int n = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (n < 0) {
      gzclose(file);
      throw std::runtime_error("cannot read " + path);
    }
    if (n == 0) break;
    data.insert(data.end(), chunk.begin(), chunk.begin() + n);
  }
  gzclose(file);
  return data;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  if (at + 4 > d.size()) throw std::runtime_error("truncated font header");
  return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
         static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// Decodes one UTF-8 sequence starting at `at`; advances `at`.
char32_t DecodeUtf8(const std::vector<std::uint8_t>& d, std::size_t& at) {
  const std::uint8_t b = d[at++];
  int extra = 0;
  char32_t cp = 0;
  if (b < 0x80) return b;
  if ((b & 0xE0) == 0xC0) {
    cp = b & 0x1Fu;
    extra = 1;
  } else if ((b & 0xF0) == 0xE0) {
    cp = b & 0x0Fu;
    extra = 2;
  } else {
    cp = b & 0x07u;
    extra = 3;
  }
  while (extra-- > 0 && at < d.size()) cp = (cp << 6) | (d[at++] & 0x3Fu);
  return cp;
}

// The 8x8 glyphs of a PSF font, arranged by code page 437 through the font's Unicode table.
std::array<std::array<std::uint8_t, 8>, 256> LoadConsoleFont(const std::string& path) {
  const std::vector<std::uint8_t> d = ReadGzip(path);
  std::size_t glyph_count = 0, glyph_bytes = 0, header = 0, height = 0;
  bool has_table = false, psf2 = false;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    glyph_count = (d[2] & 1) ? 512 : 256;
    has_table = (d[2] & 2) != 0;
    glyph_bytes = height = d[3];
    header = 4;
  } else if (d.size() >= 32 && Le32(d, 0) == 0x864AB572u) {
    psf2 = true;
    header = Le32(d, 8);
    has_table = (Le32(d, 12) & 1) != 0;
    glyph_count = Le32(d, 16);
    glyph_bytes = Le32(d, 20);
    height = Le32(d, 24);
    if (Le32(d, 28) != 8) throw std::runtime_error(path + ": not 8 pixels wide");
  } else {
    throw std::runtime_error(path + ": not a PSF font");
  }
  if (height != 8) throw std::runtime_error(path + ": not 8 pixels high");
  std::size_t at = header + glyph_count * glyph_bytes;
  if (at > d.size()) throw std::runtime_error(path + ": truncated");

  std::map<char32_t, std::size_t> glyph_of;
  if (has_table) {
    for (std::size_t glyph = 0; glyph < glyph_count && at < d.size(); ++glyph) {
      bool in_sequence = false;
      for (;;) {
        if (at >= d.size()) break;
        char32_t cp = 0;
        if (psf2) {
          if (d[at] == 0xFF) {
            ++at;
            break;
          }
          if (d[at] == 0xFE) {
            ++at;
            in_sequence = true;
            continue;
          }
          cp = DecodeUtf8(d, at);
        } else {
          if (at + 2 > d.size()) break;
          cp = static_cast<char32_t>(d[at] | d[at + 1] << 8);
          at += 2;
          if (cp == 0xFFFF) break;
          if (cp == 0xFFFE) {
            in_sequence = true;
            continue;
          }
        }
        if (!in_sequence) glyph_of.emplace(cp, glyph);
      }
    }
  }
  std::array<std::array<std::uint8_t, 8>, 256> out{};
  for (int code = 1; code < 256; ++code) {
    const char32_t cp = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    std::size_t glyph = 0;
    if (auto it = glyph_of.find(cp); it != glyph_of.end()) {
      glyph = it->second;
    } else if (!has_table) {
      glyph = static_cast<std::size_t>(code);
    } else {
      continue;  // the font has no such character: it stays blank
    }
    for (std::size_t row = 0; row < 8; ++row) {
      out[static_cast<std::size_t>(code)][row] = d[header + glyph * glyph_bytes + row];
    }
  }
  return out;
}

struct JhfGlyph {
  int left = 0;
  int right = 0;
  std::vector<std::pair<int, int>> points;  // pen-up as (kPenUp, kPenUp)
};

constexpr int kPenUp = -128;

// Hershey ".jhf": per glyph a 5-column number, a 3-column vertex count, then pairs of
// characters offset by 'R'; the first pair is the left and right edge, " R" lifts the pen.
std::vector<JhfGlyph> LoadHershey(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<std::string> records;
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (!current.empty()) {
      const std::size_t pairs = std::stoul(current.substr(5, 3));
      if (current.size() - 8 < 2 * pairs) {
        current += line;
        continue;
      }
      records.push_back(current);
    }
    current = line;
  }
  if (!current.empty()) records.push_back(current);

  std::vector<JhfGlyph> glyphs;
  for (const std::string& rec : records) {
    if (rec.size() < 10) throw std::runtime_error(path + ": short glyph record");
    const std::size_t pairs = std::stoul(rec.substr(5, 3));
    const std::string data = rec.substr(8, 2 * pairs);
    JhfGlyph g;
    g.left = data[0] - 'R';
    g.right = data[1] - 'R';
    for (std::size_t i = 2; i + 1 < data.size(); i += 2) {
      if (data[i] == ' ' && data[i + 1] == 'R') {
        g.points.emplace_back(kPenUp, kPenUp);
      } else {
        g.points.emplace_back(data[i] - 'R', data[i + 1] - 'R');
      }
    }
    glyphs.push_back(std::move(g));
  }
  if (glyphs.size() < 95) throw std::runtime_error(path + ": fewer than 95 glyphs");
  glyphs.resize(95);
  return glyphs;
}

// The console font draws its accented capitals small, to keep their marks inside the cell. The
// capitals the languages write are made whole instead, each under the mark of its small letter
// lifted above the cell, one blank row between them.
struct CapitalWithMark {
  std::uint8_t code;  // code page 437
  char capital;
  std::uint8_t small;  // the small letter with the same mark
  char small_base;
};
constexpr CapitalWithMark kCapitalsWithMarks[] = {
    {0x8E, 'A', 0x84, 'a'}, {0x8F, 'A', 0x86, 'a'}, {0x90, 'E', 0x82, 'e'},
    {0x99, 'O', 0x94, 'o'}, {0x9A, 'U', 0x81, 'u'}, {0xA5, 'N', 0xA4, 'n'},
};

using Bitmap8x8 = std::array<std::array<std::uint8_t, 8>, 256>;
using Above8x8 = std::array<std::array<std::uint8_t, 3>, 256>;

Above8x8 WholeCapitals(Bitmap8x8& bitmap) {
  Above8x8 above{};
  for (const CapitalWithMark& c : kCapitalsWithMarks) {
    const auto& small = bitmap[c.small];
    const auto& base = bitmap[static_cast<std::uint8_t>(c.small_base)];
    std::size_t first_ink = 0;  // of the small letter without its mark
    while (first_ink < 8 && base[first_ink] == 0) ++first_ink;
    std::vector<std::uint8_t> mark;
    for (std::size_t row = 0; row < first_ink; ++row) {
      if (small[row] != 0) mark.resize(row + 1);
    }
    for (std::size_t row = 0; row < mark.size(); ++row) mark[row] = small[row];
    if (mark.empty() || mark.size() > 2) throw std::runtime_error("no mark of two rows at most over a small letter");
    const std::size_t start = 2 - mark.size();  // the last row of the mark just over the blank one
    for (std::size_t row = 0; row < mark.size(); ++row) above[c.code][start + row] = mark[row];
    bitmap[c.code] = bitmap[static_cast<std::uint8_t>(c.capital)];
  }
  return above;
}

// Accent marks in Hershey units around x 0, for a small letter (above its x-height), each lifted
// so that a blank row parts it from its letter at every size the screens draw that font in: the
// small font's few pixels need the marks higher.
struct MarkLifts {
  int small;
  int capital;
};
constexpr MarkLifts kTriplexLifts{0, -6};
constexpr MarkLifts kSmallFontLifts{-4, -9};
enum class Accent { kAcute, kGrave, kCircumflex, kDiaeresis, kTilde, kRing, kCedilla };

std::vector<std::pair<int, int>> AccentStrokes(Accent accent) {
  const std::pair<int, int> up{kPenUp, kPenUp};
  switch (accent) {
    case Accent::kAcute: return {{-1, -8}, {2, -12}};
    case Accent::kGrave: return {{1, -8}, {-2, -12}};
    case Accent::kCircumflex: return {{-3, -8}, {0, -11}, {3, -8}};
    case Accent::kDiaeresis: return {{-3, -10}, {-3, -8}, up, {3, -10}, {3, -8}};
    case Accent::kTilde: return {{-4, -8}, {-2, -10}, {2, -8}, {4, -10}};
    case Accent::kRing:
      return {{-1, -12}, {1, -12}, {2, -11}, {2, -9}, {1, -8}, {-1, -8}, {-2, -9}, {-2, -11}, {-1, -12}};
    case Accent::kCedilla: return {{0, 9}, {0, 11}, {2, 12}, {0, 14}, {-2, 14}};
  }
  return {};
}

struct Composed {
  std::uint8_t code;  // code page 437
  char base;
  Accent accent;
};

// The accented letters of code page 437 that the Western European languages need.
constexpr Composed kComposed[] = {
    {128, 'C', Accent::kCedilla},    {129, 'u', Accent::kDiaeresis}, {130, 'e', Accent::kAcute},
    {131, 'a', Accent::kCircumflex}, {132, 'a', Accent::kDiaeresis}, {133, 'a', Accent::kGrave},
    {134, 'a', Accent::kRing},       {135, 'c', Accent::kCedilla},   {136, 'e', Accent::kCircumflex},
    {137, 'e', Accent::kDiaeresis},  {138, 'e', Accent::kGrave},     {139, 'i', Accent::kDiaeresis},
    {140, 'i', Accent::kCircumflex}, {141, 'i', Accent::kGrave},     {142, 'A', Accent::kDiaeresis},
    {143, 'A', Accent::kRing},       {144, 'E', Accent::kAcute},     {147, 'o', Accent::kCircumflex},
    {148, 'o', Accent::kDiaeresis},  {149, 'o', Accent::kGrave},     {150, 'u', Accent::kCircumflex},
    {151, 'u', Accent::kGrave},      {152, 'y', Accent::kDiaeresis}, {153, 'O', Accent::kDiaeresis},
    {154, 'U', Accent::kDiaeresis},  {160, 'a', Accent::kAcute},     {161, 'i', Accent::kAcute},
    {162, 'o', Accent::kAcute},      {163, 'u', Accent::kAcute},     {164, 'n', Accent::kTilde},
    {165, 'N', Accent::kTilde},
};

JhfGlyph WithAccent(const JhfGlyph& base, char letter, Accent accent, MarkLifts lifts) {
  JhfGlyph g;
  g.left = base.left;
  g.right = base.right;
  // A dotless i under its accent: the strokes that lie wholly above the x-height go.
  std::vector<std::pair<int, int>> stroke;
  auto flush = [&] {
    bool above = !stroke.empty();
    for (auto [x, y] : stroke) above = above && y < -5;
    if (!(letter == 'i' && above)) {
      if (!g.points.empty()) g.points.emplace_back(kPenUp, kPenUp);
      g.points.insert(g.points.end(), stroke.begin(), stroke.end());
    }
    stroke.clear();
  };
  int lo = 127, hi = -127;
  for (auto p : base.points) {
    if (p.first == kPenUp) {
      flush();
      continue;
    }
    stroke.push_back(p);
    lo = std::min(lo, p.first);
    hi = std::max(hi, p.first);
  }
  flush();
  const int centre = (lo + hi) / 2;
  const bool capital = letter >= 'A' && letter <= 'Z';
  const int lift = accent == Accent::kCedilla ? 0 : capital ? lifts.capital : lifts.small;
  g.points.emplace_back(kPenUp, kPenUp);
  for (auto [x, y] : AccentStrokes(accent)) {
    g.points.emplace_back(x == kPenUp ? kPenUp : x + centre, x == kPenUp ? kPenUp : y + lift);
  }
  return g;
}

// The sharp s, drawn in the strokes of the font's own letters.
JhfGlyph SharpS(const JhfGlyph& s) {
  JhfGlyph g;
  g.left = s.left;
  g.right = s.right + 1;
  g.points = {{-5, 9},  {-5, -7}, {-4, -10}, {-2, -12}, {1, -12}, {3, -10}, {3, -8}, {1, -5},
              {-1, -4}, {2, -4},  {4, -2},   {5, 1},    {5, 4},   {3, 8},   {0, 9},  {-2, 9}};
  return g;
}

// Code page 437 from 32 to 255: ASCII as the font draws it, the accented letters made from
// their base letters, the inverted marks of Spanish turned from the upright ones; the rest
// empty.
std::vector<JhfGlyph> CodePageGlyphs(const std::vector<JhfGlyph>& ascii, MarkLifts lifts) {
  std::vector<JhfGlyph> glyphs(224);
  std::copy(ascii.begin(), ascii.end(), glyphs.begin());
  auto of = [&](char c) -> const JhfGlyph& { return ascii[static_cast<std::size_t>(c - 32)]; };
  for (const Composed& c : kComposed) glyphs[c.code - 32u] = WithAccent(of(c.base), c.base, c.accent, lifts);
  glyphs[225 - 32] = SharpS(of('s'));
  for (const auto& [code, upright] : {std::pair<int, char>{168, '?'}, {173, '!'}}) {
    JhfGlyph turned = of(upright);
    for (auto& p : turned.points) {
      if (p.first != kPenUp) p = {-p.first, -3 - p.second};
    }
    glyphs[static_cast<std::size_t>(code - 32)] = turned;
  }
  return glyphs;
}

void EmitStrokeFont(std::ostream& out, const std::string& name, const std::vector<JhfGlyph>& glyphs) {
  out << "constexpr StrokePoint k" << name << "Points[] = {\n";
  std::size_t total = 0;
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  for (const JhfGlyph& g : glyphs) {
    ranges.emplace_back(total, g.points.size());
    out << "   ";
    for (auto [x, y] : g.points) out << " {" << x << ", " << (x == kPenUp ? kPenUp : y) << "},";
    out << "\n";
    total += g.points.size();
  }
  out << "};\n";
  out << "constexpr StrokeGlyph k" << name << "Glyphs[] = {\n";
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    int left = glyphs[i].left, right = glyphs[i].right;
    if (glyphs[i].points.empty() && right <= left) {
      left = right = 0;          // a character the font cannot make: no ink, no width
    } else if (right <= left) {  // a cell without width: take the ink's extent with a margin
      int lo = 127, hi = -127;
      for (auto [x, y] : glyphs[i].points) {
        if (x == kPenUp) continue;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
      left = lo - 3;
      right = hi + 3;
    }
    out << "    {" << left << ", " << right << ", " << ranges[i].first << ", " << ranges[i].second << "},  // '"
        << (32 + i < 127 ? std::string(1, static_cast<char>(32 + i)) : std::to_string(32 + i)) << "'\n";
  }
  out << "};\n";
  out << "}  // namespace\n\nconst StrokeFontData k" << name << "{k" << name << "Glyphs, k" << name
      << "Points};\n\nnamespace {\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: fontgen CONSOLE_FONT TRIPLEX SMALL OUTPUT\n";
    return 2;
  }
  try {
    auto bitmap = LoadConsoleFont(argv[1]);
    const Above8x8 above = WholeCapitals(bitmap);
    const auto triplex = CodePageGlyphs(LoadHershey(argv[2]), kTriplexLifts);
    const auto small = CodePageGlyphs(LoadHershey(argv[3]), kSmallFontLifts);
    std::ostringstream out;
    out << "// Generated by tools/fontgen from " << argv[1] << ", " << argv[2] << " and " << argv[3]
        << ". Do not edit.\n#include \"platform/font_data.h\"\n\nnamespace rotolamento::font_data {\n\n"
        << "const std::array<std::array<std::uint8_t, 8>, 256> kBitmap8x8 = {{\n";
    for (const auto& glyph : bitmap) {
      out << "    {{";
      for (std::uint8_t row : glyph) out << static_cast<int>(row) << ",";
      out << "}},\n";
    }
    out << "}};\n\nconst std::array<std::array<std::uint8_t, kRowsAbove8x8>, 256> kBitmap8x8Above = {{\n";
    for (const auto& rows : above) {
      out << "    {{";
      for (std::uint8_t row : rows) out << static_cast<int>(row) << ",";
      out << "}},\n";
    }
    out << "}};\n\nnamespace {\n";
    EmitStrokeFont(out, "Triplex", triplex);
    EmitStrokeFont(out, "Small", small);
    out << "}  // namespace\n\n}  // namespace rotolamento::font_data\n";
    std::ofstream file(argv[4]);
    file << out.str();
    if (!file) throw std::runtime_error(std::string("cannot write ") + argv[4]);
  } catch (const std::exception& e) {
    std::cerr << "fontgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
