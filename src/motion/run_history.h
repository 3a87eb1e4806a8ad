// The frames of a run, kept so that the run can be stepped back exactly: the motion being
// pure kinematics, a frame is a handful of numbers and the length the traced path had.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace rotolamento {

struct MotionState;

// Where a frame came on screen first: in the animation, or as a step on in the stepping pause.
enum class FrameShown : std::uint8_t { kAnimation, kStep };

// What a frame of the animation is drawn from, besides what stays fixed for a run.
struct FrameRecord {
  double DiscX = 0.0;
  double DiscAngle = 0.0;
  double StepX = 0.0;
  double StepAngle = 0.0;
  std::uint32_t path_size = 0;
  std::uint8_t PixelsPerFrame = 0;
  std::uint8_t FrameDelay = 0;
  FrameShown shown = FrameShown::kAnimation;
};

class RunHistory {
 public:
  // Three quarters of an hour of frames at the fastest pace, in 10 MiB; past it the oldest go.
  static constexpr std::size_t kMaxFrames = std::size_t{1} << 18;

  RunHistory() = default;
  explicit RunHistory(std::size_t max_frames) : max_frames_(max_frames) {}

  // The state as it is about to be drawn as the next frame, which is then the frame on view.
  void Record(const MotionState& m, FrameShown shown = FrameShown::kAnimation);
  // Puts the state back to frame `index` (0 is the oldest kept), the traced path cut back to
  // what it held then, and makes it the frame on view; drawing it then gives that frame's
  // picture again.
  void Restore(MotionState& m, std::size_t index);
  // Forgets the frames after `index`, so that the run can go on from it.
  void DropAfter(std::size_t index);
  void Clear() {
    frames_.clear();
    on_view_ = 0;
  }

  // The frame `m` would record, and the motion of a frame put back into `m` with its traced
  // path left as it is.
  static FrameRecord Of(const MotionState& m, FrameShown shown = FrameShown::kAnimation);
  static void PutMotion(MotionState& m, const FrameRecord& f);

  std::size_t Size() const { return frames_.size(); }
  bool Empty() const { return frames_.empty(); }
  const FrameRecord& At(std::size_t index) const { return frames_[index]; }
  // The frame on view: the one recorded or restored last (0 when none is kept).
  std::size_t OnView() const { return on_view_; }
  static constexpr std::size_t BytesPerFrame() { return sizeof(FrameRecord); }

 private:
  std::size_t max_frames_ = kMaxFrames;
  std::deque<FrameRecord> frames_;
  std::size_t on_view_ = 0;
};

}  // namespace rotolamento
