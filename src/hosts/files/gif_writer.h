// Animated GIF clips of the pictures shown, each frame kept for as long as it was on screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/host.h"

namespace rotolamento {

// A picture as the window shows it: 640x480 palette indices (350 rows stretched the way a
// monitor shows them), with the palette they are seen through.
struct IndexedPicture {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  std::vector<std::uint8_t> indices;  // kWidth * kHeight
  Palette palette = kDefaultPalette;
  friend bool operator==(const IndexedPicture&, const IndexedPicture&) = default;
};

// The frame at 640x480; a frame without pixels (text mode) is black.
IndexedPicture PictureOf(const FrameView& frame);

// GIF delays count hundredths of a second and players show a delay under 2 as 10: a picture
// shown for less than this is merged into the one after it.
inline constexpr long long kShortestGifFrameMs = 20;

// Where a clip's bytes go as they are made; false when they could not be taken.
using GifSink = std::function<bool(std::span<const std::uint8_t>)>;

// Told, frame by frame as each is written, how many of the pictures shown in turn it shows (the
// ones merged into it included) and its number from 0, as a decoder counts the frames.
using GifFrameNumbered = std::function<void(int pictures, int frame)>;

// The longest delay a GIF frame can have, in hundredths of a second; a picture held longer is
// written as several frames.
inline constexpr long long kLongestGifDelayCs = 65535;

// Builds a looping GIF as pictures come on screen, in memory or, given a sink, handed to it a
// whole frame at a time (so that what it got so far plays, even without the end of the file). Times are milliseconds
// from any fixed origin. A picture equal to the one before only lengthens it; a frame stores only the rectangle that
// changed; delays carry their rounding on, so the clip lasts as long as the pictures were shown, to within 5 ms.
class GifClip {
 public:
  explicit GifClip(GifSink sink = {}, GifFrameNumbered numbered = {});
  ~GifClip();
  GifClip(const GifClip&) = delete;
  GifClip& operator=(const GifClip&) = delete;

  // `picture` comes on screen at `now_ms` (never earlier than the picture before).
  void Show(IndexedPicture picture, long long now_ms);
  // The last picture leaves the screen at `now_ms`: the whole file (nothing with a sink, which got
  // it), or empty when giflib or the sink failed.
  std::vector<std::uint8_t> Finish(long long now_ms);
  bool Failed() const { return failed_; }

  // Frames written to the file so far.
  int FramesWritten() const { return frames_written_; }

 private:
  struct Held {
    IndexedPicture picture;
    long long start_ms = 0;
    long long end_ms = 0;
    int pictures = 1;  // the pictures shown that it stands for
  };
  void Close(Held ended);
  void Write(const Held& frame);
  bool Open(const Palette& palette);
  bool PutFrame(const IndexedPicture& picture, long long delay_cs);
  void Hand();

  GifSink sink_;
  GifFrameNumbered numbered_;
  struct Encoder;
  std::unique_ptr<Encoder> encoder_;
  std::optional<long long> origin_ms_;
  std::optional<Held> on_screen_;         // end_ms unknown yet
  std::optional<Held> closed_;            // known length, not written: a later equal picture may lengthen it
  std::optional<IndexedPicture> canvas_;  // what a player shows after the frames written
  long long written_cs_ = 0;
  int frames_written_ = 0;
  bool failed_ = false;
};

}  // namespace rotolamento
