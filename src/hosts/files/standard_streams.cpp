#include "hosts/files/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "hosts/files/safe_file.h"
#include "text/message.h"

namespace rotolamento {
namespace {

// Per descriptor: closed at the start, and the error number of the first write lost (0: none).
bool closed_at_start[3] = {false, false, false};
int lost_error[3] = {0, 0, 0};

std::string& OutputLostWords() {
  static std::string words = "cannot write the standard output: {reason}";
  return words;
}

bool WriteAll(int fd, std::string_view text) noexcept {
  if (lost_error[fd] != 0) return false;
  if (closed_at_start[fd]) {
    lost_error[fd] = EBADF;
    return false;
  }
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      lost_error[fd] = written < 0 ? errno : EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void KeepStandardStreamsOpen() noexcept {
  for (int fd = 0; fd < 3; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest free descriptor is this one: those below it are open already.
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    closed_at_start[fd] = true;
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

bool PrintOut(std::string_view text) noexcept { return WriteAll(STDOUT_FILENO, text); }

bool PrintError(std::string_view line) noexcept {
  try {
    return WriteAll(STDERR_FILENO, "rotolamento: " + std::string(line) + "\n");
  } catch (...) {  // no memory left for the line: its parts one by one
    return WriteAll(STDERR_FILENO, "rotolamento: ") && WriteAll(STDERR_FILENO, line) && WriteAll(STDERR_FILENO, "\n");
  }
}

std::optional<std::string> StandardOutputLost() {
  if (lost_error[STDOUT_FILENO] == 0) return std::nullopt;
  return Filled(OutputLostWords(), {{"reason", SystemReason(lost_error[STDOUT_FILENO])}});
}

void SetOutputLostWords(std::string words) { OutputLostWords() = std::move(words); }

int CheckedExitCode(int exit_code) noexcept {
  try {
    if (const auto lost = StandardOutputLost()) PrintError(*lost);
  } catch (...) {
    PrintError("cannot write the standard output");
  }
  const bool lost = lost_error[STDOUT_FILENO] != 0 || lost_error[STDERR_FILENO] != 0;
  return lost && exit_code == 0 ? 1 : exit_code;
}

}  // namespace rotolamento
