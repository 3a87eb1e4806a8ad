// Reading back what the recorder wrote: GIF frames through giflib, CSV rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hosts/files/gif_writer.h"

namespace rotolamento::testing {

struct DecodedFrame {
  IndexedPicture picture;                        // the whole picture a player shows once this frame is drawn
  int left = 0, top = 0, width = 0, height = 0;  // the rectangle the frame stores
  int delay_cs = 0;
};

struct DecodedGif {
  int width = 0;
  int height = 0;
  bool loops = false;  // a NETSCAPE2.0 block asking for endless play
  std::vector<DecodedFrame> frames;
  int TotalCs() const;
  // The picture on show `ms` after the start.
  const IndexedPicture& PictureAt(long long ms) const;
};

// Nothing when giflib cannot read it.
std::optional<DecodedGif> DecodeGif(const std::vector<std::uint8_t>& bytes);

// Rows of RFC 4180 text without quoted fields, split at commas; the header is row 0.
std::vector<std::vector<std::string>> CsvRows(const std::string& text);

}  // namespace rotolamento::testing
