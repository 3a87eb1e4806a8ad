// A screen's legend as a record: the keys it takes, each with its name, and the lines that
// name them on the status bar, key (white) then words (blue). The same record gives the
// picture its legend and a keyboard-less host its buttons, so a key reads the same on both.
//
// The Italian layout is the one the record gives, piece by piece (`italian_x`: where the pen
// starts each piece). A line with any other text is laid out by measured widths: a key that
// starts an item where the Italian one stood unless the piece before reaches it, the words
// right after their key and a number right after its label; if the line then runs out of its bar, it is packed from its
// left edge with the room left shared out before the keys.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics.h"
#include "platform/offered_keys.h"
#include "text/text_table.h"

namespace rotolamento {

// A key's name: a text of the table, or one that reads the same everywhere (F1, A, +, ↑).
struct KeyName {
  std::optional<TextId> text;
  std::string_view fixed;  // UTF-8, when there is no text
};

struct LegendKey {
  KeyName name;
  KeyStroke stroke;
  // What the key does, for a key whose words are not on the legend's lines (those that are
  // there describe it otherwise: the words after it on its line).
  std::optional<TextId> help = std::nullopt;
};

enum class PieceKind { kKey, kWords, kSeparator, kNumber };

struct LegendPiece {
  PieceKind kind;
  int index;                        // kKey: the key in the legend's keys; kNumber: the number given; else 0
  TextId words;                     // kWords
  double italian_x;                 // where the Italian layout starts its pen
  std::string_view separator = {};  // kSeparator
};

// One line of a bar: its pieces in reading order, all inside left..right.
struct LegendLine {
  int y;
  int left;
  int right;
  std::span<const LegendPiece> pieces;
};

struct Legend {
  std::span<const LegendKey> keys;
  std::span<const LegendLine> lines;
};

// A piece placed on its line: where its pen starts, its text in code page 437 and its colour.
struct PlacedPiece {
  double x;
  std::string text;
  int colour;
  double advance;
  int ink_end;  // one past the last column of ink, from x
};

std::vector<PlacedPiece> LayOutLine(const TextTable& text, const Legend& legend, const LegendLine& line,
                                    std::span<const std::string> numbers = {});

// How far the ink of a legend's piece reaches from where it starts (arrows included).
int LegendInkEnd(std::string_view cp437);

// Draws every line, each turned into pixels once for its texts and numbers (at most two) and
// known by its address, so the lines must be records that live as long as the program (as the
// screens' legends are); leaves the small font at size 4 and white chosen.
void DrawLegend(Graphics& g, const TextTable& text, const Legend& legend, std::span<const int> numbers = {});

// The legend's keys as buttons, labelled in the table's language, each with what it does. The list lives as long as
// the table and the legend.
OfferedKeys OfferedKeysOf(const TextTable& text, const Legend& legend);

}  // namespace rotolamento

namespace rotolamento {

// Where a text starts: the Italian one where the record puts it, any other centred where the
// Italian one is centred, kept inside left..right.
double CentredX(const TextTable& text, TextId id, int italian_x, int font, int size, int left, int right);

// A view's title on the top bar, blue in the small font: placed as CentredX places it.
void DrawTitle(Graphics& g, const TextTable& text, TextId title, int italian_x);

}  // namespace rotolamento
