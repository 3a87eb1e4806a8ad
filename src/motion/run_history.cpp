#include "motion/run_history.h"

#include <algorithm>

#include "motion/motion_readout.h"
#include "motion/motion_state.h"

namespace rotolamento {

FrameRecord RunHistory::Of(const MotionState& m, FrameShown shown) {
  return {m.DiscX,
          m.DiscAngle,
          m.StepX,
          m.StepAngle,
          static_cast<std::uint32_t>(m.TrajectoryList.Size()),
          static_cast<std::uint8_t>(m.PixelsPerFrame),
          static_cast<std::uint8_t>(m.FrameDelay),
          shown};
}

void RunHistory::PutMotion(MotionState& m, const FrameRecord& f) {
  m.DiscX = f.DiscX;
  m.DiscAngle = f.DiscAngle;
  m.StepX = f.StepX;
  m.StepAngle = f.StepAngle;
  m.PixelsPerFrame = f.PixelsPerFrame;
  m.FrameDelay = f.FrameDelay;
}

GraphSample SampleOfFrame(const MotionState& m, const FrameRecord& frame) {
  const MotionReadout r = ReadMotion(m, frame);
  GraphSample s;
  s.frame_ms = static_cast<float>(r.frame_ms);
  s.centre_x_px = frame.DiscX;
  if (r.point_height_px && r.point_speed_px) {
    s.has_point = true;
    s.point_height_px = *r.point_height_px;
    s.point_speed_px_per_s = r.point_speed_px->per_second;
  }
  return s;
}

void RunHistory::Record(const MotionState& m, FrameShown shown) {
  if (max_frames_ == 0) return;
  if (frames_.size() == max_frames_) frames_.pop_front();
  frames_.push_back(Of(m, shown));
  on_view_ = frames_.size() - 1;
  (*ready_)[ready_end_] = SampleOfFrame(m, frames_.back());
  ready_end_ = (ready_end_ + 1) % kReadySamples;
  ready_count_ = std::min({ready_count_ + 1, kReadySamples, frames_.size()});
}

void RunHistory::Restore(MotionState& m, std::size_t index) {
  if (index >= frames_.size()) return;
  const FrameRecord& f = frames_[index];
  PutMotion(m, f);
  m.TrajectoryList.ResizeTo(f.path_size);
  on_view_ = index;
}

void RunHistory::DropAfter(std::size_t index) {
  if (index + 1 >= frames_.size()) return;
  const std::size_t dropped = frames_.size() - (index + 1);
  frames_.resize(index + 1);
  on_view_ = std::min(on_view_, index);
  const std::size_t kept = ready_count_ > dropped ? ready_count_ - dropped : 0;
  ready_end_ = (ready_end_ + kReadySamples - (ready_count_ - kept)) % kReadySamples;
  ready_count_ = kept;
}

void RunHistory::Clear() {
  frames_.clear();
  on_view_ = 0;
  ready_end_ = 0;
  ready_count_ = 0;
}

GraphSample RunHistory::SampleAt(const MotionState& m, std::size_t index) const {
  const std::size_t from_newest = frames_.size() - 1 - index;
  if (from_newest < ready_count_) {
    return (*ready_)[(ready_end_ + kReadySamples - 1 - from_newest) % kReadySamples];
  }
  return SampleOfFrame(m, frames_[index]);
}

}  // namespace rotolamento
