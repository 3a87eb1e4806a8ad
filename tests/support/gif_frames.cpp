#include "support/gif_frames.h"

#include <gif_lib.h>

#include <cstring>

namespace rotolamento::testing {
namespace {

struct Reader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int length) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  const std::size_t n = std::min(static_cast<std::size_t>(length), reader->bytes->size() - reader->at);
  std::memcpy(out, reader->bytes->data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

Palette PaletteOf(const ColorMapObject* map) {
  Palette palette{};
  for (int i = 0; i < 16 && i < map->ColorCount; ++i) {
    palette[static_cast<std::size_t>(i)] = {map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue};
  }
  return palette;
}

}  // namespace

int DecodedGif::TotalCs() const {
  int total = 0;
  for (const DecodedFrame& f : frames) total += f.delay_cs;
  return total;
}

const IndexedPicture& DecodedGif::PictureAt(long long ms) const {
  long long end_ms = 0;
  for (const DecodedFrame& f : frames) {
    end_ms += f.delay_cs * 10;
    if (ms < end_ms) return f.picture;
  }
  return frames.back().picture;
}

std::optional<DecodedGif> DecodeGif(const std::vector<std::uint8_t>& bytes) {
  Reader reader{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, &ReadBytes, &error);
  if (gif == nullptr) return std::nullopt;
  if (DGifSlurp(gif) != GIF_OK || gif->SColorMap == nullptr) {
    DGifCloseFile(gif, &error);
    return std::nullopt;
  }
  DecodedGif out;
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  IndexedPicture canvas;
  canvas.indices.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    for (int e = 0; e < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
        out.loops = e + 1 < image.ExtensionBlockCount && image.ExtensionBlocks[e + 1].ByteCount == 3 &&
                    image.ExtensionBlocks[e + 1].Bytes[1] == 0 && image.ExtensionBlocks[e + 1].Bytes[2] == 0;
      }
    }
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif, i, &control);
    const GifImageDesc& d = image.ImageDesc;
    canvas.palette = PaletteOf(d.ColorMap != nullptr ? d.ColorMap : gif->SColorMap);
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        canvas.indices[static_cast<std::size_t>((d.Top + y) * out.width + d.Left + x)] =
            image.RasterBits[y * d.Width + x];
      }
    }
    out.frames.push_back({canvas, d.Left, d.Top, d.Width, d.Height, control.DelayTime});
  }
  DGifCloseFile(gif, &error);
  return out;
}

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    const std::string line = text.substr(at, end - at);
    at = end == std::string::npos ? text.size() : end + 2;
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (;;) {
      const std::size_t comma = line.find(',', from);
      cells.push_back(line.substr(from, comma - from));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace rotolamento::testing
