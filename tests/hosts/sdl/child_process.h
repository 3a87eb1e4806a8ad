// Programs started by the window tests (the X server, the program itself), each ended by
// its process id when the test is done with it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rotolamento::testing {

// An environment change for a child: a variable set to a value, or removed (nullopt).
using EnvChange = std::pair<std::string, std::optional<std::string>>;

// What one of a child's standard streams is: a file (for writing, made empty; for reading, as it
// is), closed, or a pipe whose reader has gone.
struct ChildStream {
  enum class Kind { kFile, kClosed, kReaderGone };
  Kind kind = Kind::kFile;
  std::string path;
  static ChildStream File(std::string path) { return {Kind::kFile, std::move(path)}; }
  static ChildStream Closed() { return {Kind::kClosed, {}}; }
  static ChildStream ReaderGone() { return {Kind::kReaderGone, {}}; }
};

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess() { Kill(); }
  ChildProcess(ChildProcess&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
  ChildProcess& operator=(ChildProcess&& other) noexcept;

  // Starts `argv` (argv[0] looked up in PATH) with the environment changed as given, its
  // standard output written to `output_path` and its standard error to that name + ".err".
  // Descriptors without close-on-exec stay open in the child. Not running when it cannot
  // be started. It runs in `working_dir` when one is given.
  static ChildProcess Start(const std::vector<std::string>& argv, const std::vector<EnvChange>& env,
                            const std::string& output_path, const std::string& working_dir = "");

  // The same with each of fds 0, 1 and 2 as given; SIGPIPE and SIGXFSZ as a shell leaves them.
  static ChildProcess StartWithStreams(const std::vector<std::string>& argv, const std::vector<EnvChange>& env,
                                       const ChildStream (&streams)[3], const std::string& working_dir = "");

  bool Running() const { return pid_ > 0; }
  // The exit code (-1 for a signal) once it has ended, or nothing if it is still running
  // when the time is up.
  std::optional<int> WaitFor(std::chrono::milliseconds timeout);
  // Ends it at once if it is still running.
  void Kill();
  // Sends it `signal_number`.
  void Signal(int signal_number) const;

 private:
  pid_t pid_ = -1;
};

// True when `name` is an executable found in PATH.
bool OnPath(const std::string& name);
// Runs a shell command, at most `timeout` long; its standard output, or nothing when it
// failed or timed out.
std::optional<std::string> RunCommand(const std::string& command, std::chrono::seconds timeout);
std::string ReadFile(const std::string& path);

}  // namespace rotolamento::testing
