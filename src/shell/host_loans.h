// What the hosts are lent of a run's context (the recording's columns, the state a snapshot
// writes, the set-up the window saves, the run the page reads): each loan comes with what takes
// it back, and every loan is taken back when the context goes, however the run ends.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace rotolamento {

class HostLoans {
 public:
  HostLoans() = default;
  HostLoans(const HostLoans&) = delete;
  HostLoans& operator=(const HostLoans&) = delete;
  // Newest first, as a loan made later may lean on one made before it.
  ~HostLoans() {
    for (auto it = take_backs_.rbegin(); it != take_backs_.rend(); ++it) {
      if (*it) (*it)();
    }
  }

  void Add(std::function<void()> take_back) { take_backs_.push_back(std::move(take_back)); }

 private:
  std::vector<std::function<void()>> take_backs_;
};

}  // namespace rotolamento
