#include "legends/legend.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "platform/text_renderer.h"
#include "platform/text_stamp.h"
#include "text/utf8.h"

namespace rotolamento {
namespace {

constexpr int kLegendFont = 2;
constexpr int kLegendSize = 4;
constexpr int kArrowFont = 0;  // the arrows of a key name come from the 8x8 font, as on a keyboard
constexpr double kArrowAdvance = 9.0;

bool IsArrow(char c) { return c >= 0x18 && c <= 0x1B; }

// The column a glyph lands in from a pen between pixels, as Graphics places it.
int PixelOf(double pen) { return static_cast<int>(std::floor(pen + 0.5)); }

// A key name may hold arrows (Pag↑): they are drawn one pixel after the letters before them.
double KeyAdvance(std::string_view name) {
  double pen = 0.0;
  for (const char c : name) pen += IsArrow(c) ? kArrowAdvance : TextAdvance(kLegendFont, kLegendSize, {&c, 1});
  return pen;
}

int KeyInkEnd(std::string_view name) {
  double pen = 0.0;
  int end = 0;
  for (const char c : name) {
    if (IsArrow(c)) {
      end = PixelOf(pen) + 1 + TextInkEnd(kArrowFont, 1, {&c, 1});
      pen += kArrowAdvance;
    } else {
      const int ink = TextInkEnd(kLegendFont, kLegendSize, {&c, 1});
      if (ink > 0) end = std::max(end, PixelOf(pen) + ink);
      pen += TextAdvance(kLegendFont, kLegendSize, {&c, 1});
    }
  }
  return end;
}

std::string NameOf(const TextTable& text, const KeyName& name) {
  if (name.text) return text(*name.text);
  // A fixed name is ASCII or one of the code page's arrows.
  const auto code_points = DecodeUtf8(name.fixed);
  return code_points ? Utf8ToCp437(*code_points).bytes : std::string(name.fixed);
}

bool IsItalian(const TextTable& text, const Legend& legend, const LegendLine& line) {
  for (const LegendPiece& p : line.pieces) {
    if (p.kind == PieceKind::kWords && !text.IsItalian(p.words)) return false;
    if (p.kind == PieceKind::kKey) {
      const KeyName& name = legend.keys[static_cast<std::size_t>(p.index)].name;
      if (name.text && !text.IsItalian(*name.text)) return false;
    }
  }
  return true;
}

// The least room between two pieces: a blank after a key, more before the next key.
double GapBetween(PieceKind before, PieceKind after) {
  if (before == PieceKind::kSeparator || after == PieceKind::kSeparator) return 1.0;
  if (after == PieceKind::kNumber) return 2.0;
  if (before == PieceKind::kKey) return 6.0;
  return after == PieceKind::kKey ? 12.0 : 6.0;
}

}  // namespace

int LegendInkEnd(std::string_view cp437) { return KeyInkEnd(cp437); }

std::vector<PlacedPiece> LayOutLine(const TextTable& text, const Legend& legend, const LegendLine& line,
                                    std::span<const std::string> numbers) {
  std::vector<PlacedPiece> placed;
  for (const LegendPiece& p : line.pieces) {
    PlacedPiece piece{p.italian_x, {}, kBlue, 0.0, 0};
    switch (p.kind) {
      case PieceKind::kKey:
        piece.text = NameOf(text, legend.keys[static_cast<std::size_t>(p.index)].name);
        piece.colour = kWhite;
        break;
      case PieceKind::kWords: piece.text = text(p.words); break;
      case PieceKind::kSeparator: piece.text = std::string(p.separator); break;
      case PieceKind::kNumber:
        if (static_cast<std::size_t>(p.index) < numbers.size()) piece.text = numbers[static_cast<std::size_t>(p.index)];
        break;
    }
    piece.advance = KeyAdvance(piece.text);
    piece.ink_end = KeyInkEnd(piece.text);
    if (p.kind == PieceKind::kNumber)
      piece.advance = std::max(piece.advance, TextAdvance(kLegendFont, kLegendSize, "88"));
    placed.push_back(std::move(piece));
  }
  if (IsItalian(text, legend, line)) return placed;

  // A key that starts an item keeps its Italian place when it can; what follows it, and a
  // number after its label, comes right after.
  for (std::size_t i = 1; i < placed.size(); ++i) {
    const PieceKind before = line.pieces[i - 1].kind;
    const PieceKind kind = line.pieces[i].kind;
    const double reach = placed[i - 1].x + placed[i - 1].advance + GapBetween(before, kind);
    const bool anchored = kind == PieceKind::kKey && before == PieceKind::kWords;
    placed[i].x = anchored ? std::max(placed[i].x, reach) : reach;
  }
  if (placed.empty() || placed.back().x + placed.back().ink_end <= line.right) return placed;

  // Packed from the left edge, the room left shared out before each key that follows words.
  double least = 0.0;
  int shares = 0;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    least += i + 1 < placed.size() ? placed[i].advance : placed[i].ink_end;
    if (i > 0) {
      least += GapBetween(line.pieces[i - 1].kind, line.pieces[i].kind);
      if (line.pieces[i].kind == PieceKind::kKey && line.pieces[i - 1].kind == PieceKind::kWords) ++shares;
    }
  }
  const double spare = std::max(0.0, line.right - line.left - least);
  const double share = shares > 0 ? std::floor(spare / shares) : 0.0;
  double pen = line.left;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (i > 0) {
      pen += placed[i - 1].advance + GapBetween(line.pieces[i - 1].kind, line.pieces[i].kind);
      if (line.pieces[i].kind == PieceKind::kKey && line.pieces[i - 1].kind == PieceKind::kWords) pen += share;
    }
    placed[i].x = pen;
  }
  return placed;
}

namespace {

// How far a line goes down for the marks over its accented capitals (É, Ü) to stay inside the
// bar: the bars have two rows over a capital, and the marks stand a blank row above it.
int DropForMarks(const std::vector<PlacedPiece>& pieces) {
  const RenderedFont& font = RenderedFontFor(kLegendFont, kLegendSize);
  const int room = font.glyphs[static_cast<unsigned char>('E')].min_dy - 2;
  int top = room;
  for (const PlacedPiece& piece : pieces) {
    for (const char c : piece.text) {
      const RenderedGlyph& glyph = font.glyphs[static_cast<unsigned char>(c)];
      if (static_cast<unsigned char>(c) >= 0x80 && !glyph.ink.empty()) top = std::min(top, glyph.min_dy);
    }
  }
  return room - top;
}

// A placed line's ink: runs of letters in the small font, arrows from the 8x8 font.
void StampLine(TextStamp& stamp, const std::vector<PlacedPiece>& pieces, int y) {
  for (const PlacedPiece& piece : pieces) {
    double pen = piece.x;
    std::size_t start = 0;
    while (start < piece.text.size()) {
      std::size_t end = start;
      const bool arrow = IsArrow(piece.text[start]);
      while (end < piece.text.size() && IsArrow(piece.text[end]) == arrow) ++end;
      const std::string_view run(piece.text.data() + start, end - start);
      if (arrow) {
        for (const char c : run) {
          stamp.Add(kArrowFont, 1, PixelOf(pen) + 1, y, std::string_view(&c, 1), piece.colour);
          pen += kArrowAdvance;
        }
      } else {
        stamp.Add(kLegendFont, kLegendSize, pen, y, run, piece.colour);
        pen += TextAdvance(kLegendFont, kLegendSize, run);
      }
      start = end;
    }
  }
}

}  // namespace

void DrawLegend(Graphics& g, const TextTable& text, const Legend& legend, std::span<const int> numbers) {
  const StampKey numbers_key{nullptr, text.Fingerprint(), numbers.empty() ? 0 : numbers[0],
                             numbers.size() < 2 ? 0 : numbers[1]};
  for (const LegendLine& line : legend.lines) {
    StampKey key = numbers_key;
    key.source = &line;
    g.PutStamp(g.Stamps().Get(key, [&](TextStamp& stamp) {
      std::vector<std::string> written;
      for (const int n : numbers) written.push_back(std::to_string(n));
      const std::vector<PlacedPiece> pieces = LayOutLine(text, legend, line, written);
      StampLine(stamp, pieces, line.y + DropForMarks(pieces));
    }));
  }
  g.SetTextStyle(kLegendFont, 0, kLegendSize);
  g.SetColor(kWhite);
}

namespace {

// The words that follow the key on the legend's lines: those of the next words piece after
// it (two keys before one set of words share them).
std::optional<TextId> WordsAfterKey(const Legend& legend, int index) {
  for (const LegendLine& line : legend.lines) {
    bool after = false;
    for (const LegendPiece& piece : line.pieces) {
      if (piece.kind == PieceKind::kKey && piece.index == index) after = true;
      if (after && piece.kind == PieceKind::kWords) return piece.words;
    }
  }
  return std::nullopt;
}

}  // namespace

OfferedKeys OfferedKeysOf(const TextTable& text, const Legend& legend) {
  // By legend: legends that share their keys may give them other words.
  static std::map<std::pair<const TextTable*, const Legend*>, std::vector<OfferedKey>> lists;
  auto& list = lists[{&text, &legend}];
  if (list.empty()) {
    int index = 0;
    for (const LegendKey& k : legend.keys) {
      const std::optional<TextId> help = k.help ? k.help : WordsAfterKey(legend, index);
      list.push_back({k.name.text ? std::string_view(text.Utf8(*k.name.text)) : k.name.fixed, k.stroke,
                      help ? std::string_view(text.Utf8(*help)) : std::string_view{}});
      ++index;
    }
  }
  return list;
}

}  // namespace rotolamento

namespace rotolamento {

double CentredX(const TextTable& text, TextId id, int italian_x, int font, int size, int left, int right) {
  if (text.IsItalian(id)) return italian_x;
  const std::string italian = TextTable::Italian()(id);
  const double centre = italian_x + TextInkEnd(font, size, italian) / 2.0;
  const int width = TextInkEnd(font, size, text(id));
  const double x = std::floor(centre - width / 2.0);
  return std::max<double>(left, std::min<double>(x, right - width));
}

void DrawTitle(Graphics& g, const TextTable& text, TextId title, int italian_x) {
  g.SetTextStyle(kLegendFont, 0, kLegendSize);
  g.SetColor(kBlue);
  // A title has no record of its own: it is known by its text and its place.
  const StampKey key{nullptr, text.Fingerprint(), static_cast<int>(title), italian_x};
  g.PutStamp(g.Stamps().Get(key, [&](TextStamp& stamp) {
    stamp.Add(kLegendFont, kLegendSize, CentredX(text, title, italian_x, kLegendFont, kLegendSize, 5, 632), 5,
              text(title), kBlue);
  }));
}

}  // namespace rotolamento
