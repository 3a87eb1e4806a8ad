#include "hosts/files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace rotolamento {
namespace {

bool Fail(std::string* error, const std::string& what, int code) {
  if (error != nullptr) *error = what + ": " + std::strerror(code);
  return false;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Gives the finished temporary file its name without replacing anything: a hard link fails when the
// name is taken, whatever the name is (a file, a link, a dangling link).
bool LinkWithoutReplacing(const std::string& temporary, const std::string& path, std::string* error) {
  if (::link(temporary.c_str(), path.c_str()) == 0) return true;
  if (errno == EEXIST) return Fail(error, path, EEXIST);
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV) return Fail(error, path, errno);
  // A file system without hard links: look first, then rename.
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) == 0) return Fail(error, path, EEXIST);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return Fail(error, path, errno);
  return true;
}

}  // namespace

bool WriteFileWhole(const std::string& path, std::span<const std::uint8_t> bytes, Overwrite overwrite,
                    std::string* error) {
  const std::filesystem::path target(path);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string leaf(1, '.');
  leaf.append(target.filename().string()).append(".XXXXXX");
  std::string temporary = (folder / leaf).string();
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());  // O_EXCL: never opens through a link
  if (fd < 0) return Fail(error, path, errno);
  temporary.assign(name.data());
  const bool written = WriteAll(fd, bytes);
  const int write_errno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    std::remove(temporary.c_str());
    return Fail(error, path, written ? errno : write_errno);
  }
  const mode_t mask = ::umask(0);  // mkstemp makes the file private; give it the usual mode
  ::umask(mask);
  ::chmod(temporary.c_str(), 0666 & ~mask);
  bool named = false;
  if (overwrite == Overwrite::kAllowed) {
    named = std::rename(temporary.c_str(), path.c_str()) == 0;  // replaces a link, never its target
    if (!named) Fail(error, path, errno);
  } else {
    named = LinkWithoutReplacing(temporary, path, error);
  }
  std::remove(temporary.c_str());  // after a link, the temporary name is left over
  return named;
}

bool WriteFileWhole(const std::string& path, std::string_view text, Overwrite overwrite, std::string* error) {
  return WriteFileWhole(path,
                        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                        overwrite, error);
}

}  // namespace rotolamento
