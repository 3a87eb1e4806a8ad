#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace rotolamento::testing {

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    Kill();
    pid_ = std::exchange(other.pid_, -1);
  }
  return *this;
}

void ChildProcess::Signal(int signal_number) const {
  if (pid_ > 0) ::kill(pid_, signal_number);
}

namespace {

// An environment, argv and their pointers for posix_spawn, kept alive together.
struct SpawnArgs {
  std::vector<std::string> environment;
  std::vector<std::string> args;
  std::vector<char*> env_pointers;
  std::vector<char*> arg_pointers;
  SpawnArgs(const std::vector<std::string>& argv, const std::vector<EnvChange>& env) : args(argv) {
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      bool changed = false;
      for (const auto& [name, value] : env) changed = changed || entry.rfind(name + "=", 0) == 0;
      if (!changed) environment.push_back(entry);
    }
    for (const auto& [name, value] : env) {
      if (value) environment.push_back(name + "=" + *value);
    }
    for (auto& entry : environment) env_pointers.push_back(entry.data());
    env_pointers.push_back(nullptr);
    for (auto& arg : args) arg_pointers.push_back(arg.data());
    arg_pointers.push_back(nullptr);
  }
};

}  // namespace

ChildProcess ChildProcess::Start(const std::vector<std::string>& argv, const std::vector<EnvChange>& env,
                                 const std::string& output_path, const std::string& working_dir) {
  const ChildStream streams[3] = {ChildStream::File("/dev/null"), ChildStream::File(output_path),
                                  ChildStream::File(output_path + ".err")};
  return StartWithStreams(argv, env, streams, working_dir);
}

ChildProcess ChildProcess::StartWithStreams(const std::vector<std::string>& argv, const std::vector<EnvChange>& env,
                                            const ChildStream (&streams)[3], const std::string& working_dir) {
  SpawnArgs spawn(argv, env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::vector<int> parent_ends;
  for (int fd = 0; fd < 3; ++fd) {
    const ChildStream& stream = streams[fd];
    switch (stream.kind) {
      case ChildStream::Kind::kFile:
        posix_spawn_file_actions_addopen(&actions, fd, stream.path.c_str(),
                                         fd == 0 ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC, 0644);
        break;
      case ChildStream::Kind::kClosed: posix_spawn_file_actions_addclose(&actions, fd); break;
      case ChildStream::Kind::kReaderGone: {
        int ends[2];
        if (pipe(ends) != 0) break;
        close(ends[0]);
        posix_spawn_file_actions_adddup2(&actions, ends[1], fd);
        posix_spawn_file_actions_addclose(&actions, ends[1]);
        parent_ends.push_back(ends[1]);
        break;
      }
    }
  }
  if (!working_dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, working_dir.c_str());
  // The child starts with the signals at their defaults, whatever the test runner does with them.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  ChildProcess child;
  pid_t pid = -1;
  if (posix_spawnp(&pid, spawn.arg_pointers[0], &actions, &attributes, spawn.arg_pointers.data(),
                   spawn.env_pointers.data()) == 0) {
    child.pid_ = pid;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  for (const int end : parent_ends) close(end);
  return child;
}

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds timeout) {
  if (pid_ <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (done < 0) {
      pid_ = -1;
      return -1;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void ChildProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::stringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::optional<std::string> RunCommand(const std::string& command, std::chrono::seconds timeout) {
  const std::string bounded = "timeout " + std::to_string(timeout.count()) + " " + command;
  FILE* pipe = popen(bounded.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace rotolamento::testing
