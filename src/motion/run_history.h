// The frames of a run, kept so that the run can be stepped back exactly: the motion being
// pure kinematics, a frame is a handful of numbers and the length the traced path had.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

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

// What the graphs plot of a frame, read from the motion as the recording's rows read it.
struct GraphSample {
  double centre_x_px = 0.0;
  double point_height_px = 0.0;
  double point_speed_px_per_s = 0.0;
  float frame_ms = 0.0F;  // how long the frame stays on view: a whole number of ms up to 9910
  bool has_point = false;
};

class RunHistory {
 public:
  // Three quarters of an hour of frames at the fastest pace, in 10 MiB; past it the oldest go.
  static constexpr std::size_t kMaxFrames = std::size_t{1} << 18;
  // The latest frames' graph samples are kept ready: more than the graphs' few seconds at the
  // fastest pace, so that a frame of the animation reads none of them afresh.
  static constexpr std::size_t kReadySamples = 1024;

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
  void Clear();

  // The frame `m` would record, and the motion of a frame put back into `m` with its traced
  // path left as it is.
  static FrameRecord Of(const MotionState& m, FrameShown shown = FrameShown::kAnimation);
  static void PutMotion(MotionState& m, const FrameRecord& f);

  std::size_t Size() const { return frames_.size(); }
  bool Empty() const { return frames_.empty(); }
  const FrameRecord& At(std::size_t index) const { return frames_[index]; }
  // The frame on view: the one recorded or restored last (0 when none is kept).
  std::size_t OnView() const { return on_view_; }
  // The graph sample of frame `index`, for the run whose fixed values `m` holds.
  GraphSample SampleAt(const MotionState& m, std::size_t index) const;
  // Calls `visit` with the samples of the frames from `newest` back, newest first, for as long
  // as it returns true.
  template <typename Visit>
  void ForEachSampleBack(const MotionState& m, std::size_t newest, Visit&& visit) const;
  static constexpr std::size_t BytesPerFrame() { return sizeof(FrameRecord); }

 private:
  // The samples of the last `ready_count_` frames, the newest at ready_end_ - 1 (modulo).
  using ReadySamples = std::array<GraphSample, kReadySamples>;

  std::size_t max_frames_ = kMaxFrames;
  std::deque<FrameRecord> frames_;
  std::size_t on_view_ = 0;
  std::unique_ptr<ReadySamples> ready_ = std::make_unique<ReadySamples>();
  std::size_t ready_end_ = 0;
  std::size_t ready_count_ = 0;
};

// The sample of the frame `frame` of a run whose fixed values `m` holds.
GraphSample SampleOfFrame(const MotionState& m, const FrameRecord& frame);

template <typename Visit>
void RunHistory::ForEachSampleBack(const MotionState& m, std::size_t newest, Visit&& visit) const {
  if (newest >= frames_.size()) return;
  // The ready samples first, straight from their ring, then any older ones read afresh.
  const std::size_t from_newest = frames_.size() - 1 - newest;
  const std::size_t count = newest + 1;
  std::size_t k = 0;
  if (from_newest < ready_count_) {
    const std::size_t ready = std::min(count, ready_count_ - from_newest);
    std::size_t at = (ready_end_ + kReadySamples - 1 - from_newest) % kReadySamples;
    const GraphSample* samples = ready_->data();
    for (; k < ready; ++k) {
      if (!visit(samples[at])) return;
      at = at == 0 ? kReadySamples - 1 : at - 1;
    }
  }
  for (; k < count; ++k) {
    if (!visit(SampleOfFrame(m, frames_[newest - k]))) return;
  }
}

}  // namespace rotolamento
