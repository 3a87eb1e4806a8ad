#include "hosts/files/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/frame_convert.h"

namespace rotolamento {

IndexedPicture PictureOf(const FrameView& frame) {
  IndexedPicture picture;
  picture.palette = frame.palette;
  picture.indices.assign(static_cast<std::size_t>(IndexedPicture::kWidth) * IndexedPicture::kHeight, 0);
  if (frame.pixels == nullptr || frame.width != IndexedPicture::kWidth || frame.height <= 0) return picture;
  std::uint8_t* out = picture.indices.data();
  for (int y = 0; y < IndexedPicture::kHeight; ++y, out += IndexedPicture::kWidth) {
    const int source_row = SourceRowShownAt(y, frame.height, IndexedPicture::kHeight);
    const std::uint8_t* row = frame.pixels + static_cast<std::ptrdiff_t>(source_row) * frame.width;
    for (int x = 0; x < IndexedPicture::kWidth; ++x) out[x] = row[x] & 15;
  }
  return picture;
}

namespace {

int AppendToVector(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  try {
    out->insert(out->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    return 0;  // no exception crosses giflib: a short write is its failure
  }
  return length;
}

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

// The smallest rectangle holding every pixel that differs; 1x1 when none does, since a GIF
// frame cannot be empty.
Rect ChangedRect(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after) {
  const int w = IndexedPicture::kWidth;
  const int h = IndexedPicture::kHeight;
  auto row_differs = [&](int y) {
    const auto at = static_cast<std::size_t>(y) * w;
    return std::memcmp(before.data() + at, after.data() + at, w) != 0;
  };
  int top = 0;
  while (top < h && !row_differs(top)) ++top;
  if (top == h) return {0, 0, 1, 1};
  int bottom = h - 1;
  while (!row_differs(bottom)) --bottom;
  int left = w;
  int right = -1;
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* a = before.data() + static_cast<std::size_t>(y) * w;
    const std::uint8_t* b = after.data() + static_cast<std::size_t>(y) * w;
    int x = 0;
    while (x < left && a[x] == b[x]) ++x;
    left = std::min(left, x);
    int r = w - 1;
    while (r > right && a[r] == b[r]) --r;
    right = std::max(right, r);
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

ColorMapObject* MapOf(const Palette& palette) {
  GifColorType colours[16];
  for (std::size_t i = 0; i < 16; ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
  return GifMakeMapObject(16, colours);
}

}  // namespace

struct GifClip::Encoder {
  std::vector<std::uint8_t> bytes;
  GifFileType* gif = nullptr;
  Palette global_palette{};
  ~Encoder() {
    if (gif != nullptr) EGifCloseFile(gif, nullptr);
  }
};

GifClip::GifClip(GifSink sink, GifFrameNumbered numbered) : sink_(std::move(sink)), numbered_(std::move(numbered)) {}
GifClip::~GifClip() = default;
void GifClip::Show(IndexedPicture picture, long long now_ms) {
  if (!origin_ms_) origin_ms_ = now_ms;
  const long long t = now_ms - *origin_ms_;
  if (!on_screen_) {
    on_screen_ = Held{std::move(picture), t, 0};
    return;
  }
  if (picture == on_screen_->picture) {
    ++on_screen_->pictures;
    return;
  }
  if (t - on_screen_->start_ms < kShortestGifFrameMs) {
    // Too short to be played as shown: the next picture takes over its time.
    on_screen_->picture = std::move(picture);
    ++on_screen_->pictures;
    return;
  }
  Held ended = std::move(*on_screen_);
  ended.end_ms = t;
  on_screen_ = Held{std::move(picture), t, 0};
  Close(std::move(ended));
}

void GifClip::Close(Held ended) {
  if (closed_ && closed_->picture == ended.picture) {
    closed_->end_ms = ended.end_ms;
    closed_->pictures += ended.pictures;
    return;
  }
  if (closed_) Write(*closed_);
  closed_ = std::move(ended);
}

std::vector<std::uint8_t> GifClip::Finish(long long now_ms) {
  if (!origin_ms_) return {};
  const long long t = std::max(now_ms - *origin_ms_, on_screen_ ? on_screen_->start_ms : 0);
  if (on_screen_) {
    if (t - on_screen_->start_ms < kShortestGifFrameMs && closed_) {
      closed_->end_ms = t;  // nothing follows it: the picture before keeps the time
      closed_->pictures += on_screen_->pictures;
    } else {
      on_screen_->end_ms = t;
      Close(std::move(*on_screen_));
    }
    on_screen_.reset();
  }
  if (closed_) Write(*closed_);
  closed_.reset();
  if (!encoder_ || failed_) return {};
  int error = 0;
  const int closed = EGifCloseFile(encoder_->gif, &error);
  encoder_->gif = nullptr;
  if (closed != GIF_OK) {
    failed_ = true;
    return {};
  }
  Hand();
  if (failed_) return {};
  return std::move(encoder_->bytes);
}

// Gives the sink what giflib wrote: whole frames, since this follows each one.
void GifClip::Hand() {
  if (!sink_ || !encoder_ || encoder_->bytes.empty()) return;
  if (!sink_(encoder_->bytes)) failed_ = true;
  encoder_->bytes.clear();
}

bool GifClip::Open(const Palette& palette) {
  encoder_ = std::make_unique<Encoder>();
  int error = 0;
  encoder_->gif = EGifOpen(&encoder_->bytes, &AppendToVector, &error);
  if (encoder_->gif == nullptr) return false;
  EGifSetGifVersion(encoder_->gif, true);
  encoder_->global_palette = palette;
  ColorMapObject* map = MapOf(palette);
  const bool ok = map != nullptr && EGifPutScreenDesc(encoder_->gif, IndexedPicture::kWidth, IndexedPicture::kHeight, 8,
                                                      0, map) == GIF_OK;
  GifFreeMapObject(map);
  // Loop for ever.
  static const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType endless[] = {1, 0, 0};
  return ok && EGifPutExtensionLeader(encoder_->gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(encoder_->gif, sizeof netscape, netscape) == GIF_OK &&
         EGifPutExtensionBlock(encoder_->gif, sizeof endless, endless) == GIF_OK &&
         EGifPutExtensionTrailer(encoder_->gif) == GIF_OK;
}

void GifClip::Write(const Held& frame) {
  if (numbered_) numbered_(frame.pictures, frames_written_);
  if (failed_) return;
  if (!encoder_ && !Open(frame.picture.palette)) {
    failed_ = true;
    return;
  }
  // Rounded at the frame's end, so each delay carries the rounding of those before it.
  const long long end_cs = (frame.end_ms + 5) / 10;
  long long delay_cs = std::max<long long>(end_cs - written_cs_, 2);
  // Held longer than one delay can say: the same picture again (a frame of one unchanged pixel)
  // takes the rest, no piece under 2.
  bool first = true;
  while (!failed_ && delay_cs > 0) {
    const long long piece = delay_cs > kLongestGifDelayCs ? std::min(kLongestGifDelayCs, delay_cs - 2) : delay_cs;
    if (!PutFrame(first ? frame.picture : *canvas_, piece)) failed_ = true;
    first = false;
    delay_cs -= piece;
    written_cs_ += piece;
    Hand();
  }
}

bool GifClip::PutFrame(const IndexedPicture& picture, long long delay_cs) {
  const int w = IndexedPicture::kWidth;
  const int h = IndexedPicture::kHeight;
  GifFileType* gif = encoder_->gif;
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = static_cast<int>(delay_cs);
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);

  const bool same_palette = canvas_ && canvas_->palette == picture.palette;
  const Rect r = same_palette ? ChangedRect(canvas_->indices, picture.indices) : Rect{0, 0, w, h};
  ColorMapObject* local = picture.palette == encoder_->global_palette ? nullptr : MapOf(picture.palette);
  if (local == nullptr && gif->Image.ColorMap != nullptr) {
    // giflib forgets, without freeing, the copy it kept of the frame before's own palette.
    GifFreeMapObject(gif->Image.ColorMap);
    gif->Image.ColorMap = nullptr;
  }
  bool ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
            EGifPutImageDesc(gif, r.left, r.top, r.width, r.height, false, local) == GIF_OK;
  GifFreeMapObject(local);
  std::vector<GifPixelType> line(static_cast<std::size_t>(r.width));
  for (int y = r.top; ok && y < r.top + r.height; ++y) {
    const std::uint8_t* row = picture.indices.data() + static_cast<std::size_t>(y) * w + r.left;
    std::copy(row, row + r.width, line.begin());
    ok = EGifPutLine(gif, line.data(), r.width) == GIF_OK;
  }
  if (!ok) return false;
  if (!canvas_ || &picture != &*canvas_) canvas_ = picture;
  ++frames_written_;
  return true;
}

}  // namespace rotolamento
