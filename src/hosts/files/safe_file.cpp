#include "hosts/files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace rotolamento {
namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is on the disk only once the folder holding the name is.
void FlushFolder(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// How a committed file took its name, so that it can give it back.
enum class Taken { kNone, kNew, kExchanged, kReplaced };

bool Swap(const std::string& a, const std::string& b) {
  return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

// Gives the temporary file its name without replacing anything: a hard link fails when the name
// is taken, whatever the name is (a file, a link, a dangling link).
int LinkWithoutReplacing(const std::string& temporary, const std::string& path, bool* renamed) {
  *renamed = false;
  if (::link(temporary.c_str(), path.c_str()) == 0) return 0;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV) return errno;
  // A file system without hard links: look first, then rename.
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) == 0) return EEXIST;
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return errno;
  *renamed = true;
  return 0;
}

}  // namespace

std::string SystemReason(int error_number) {
  std::array<char, 256> buffer{};
  return ::strerror_r(error_number, buffer.data(), buffer.size());
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      finished_(other.finished_),
      path_(std::move(other.path_)),
      temporary_(std::exchange(other.temporary_, {})),
      error_(std::move(other.error_)),
      whole_bytes_(other.whole_bytes_) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
  if (this != &other) {
    Discard();
    fd_ = std::exchange(other.fd_, -1);
    finished_ = other.finished_;
    path_ = std::move(other.path_);
    temporary_ = std::exchange(other.temporary_, {});
    error_ = std::move(other.error_);
    whole_bytes_ = other.whole_bytes_;
  }
  return *this;
}

bool StagedFile::Fail(int error_number) {
  if (error_.empty()) error_ = path_ + ": " + SystemReason(error_number);
  return false;
}

bool StagedFile::Open(const std::string& path, std::string* error) {
  Discard();
  path_ = path;
  error_.clear();
  finished_ = false;
  whole_bytes_ = 0;
  std::string temporary = path + ".partial";
  // O_EXCL: never opens through a link, never takes over a file another run is making.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) {
    temporary += "-XXXXXX";
    fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd >= 0) {
      const mode_t mask = ::umask(0);  // mkstemp makes the file private; give it the usual mode
      ::umask(mask);
      ::fchmod(fd, 0666 & ~mask);
    }
  }
  if (fd < 0) {
    Fail(errno);
    if (error != nullptr) *error = error_;
    return false;
  }
  fd_ = fd;
  temporary_ = std::move(temporary);
  return true;
}

bool StagedFile::Write(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0 || !error_.empty()) return Fail(EBADF);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(errno);
    if (n == 0) return Fail(ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  whole_bytes_ += static_cast<off_t>(done);
  return true;
}

bool StagedFile::Write(std::string_view text) { return Write(BytesOf(text)); }

bool StagedFile::Finish() {
  if (finished_) return error_.empty();
  if (fd_ < 0) return Fail(EBADF);
  if (::fsync(fd_) != 0) Fail(errno);
  if (::close(fd_) != 0) Fail(errno);
  fd_ = -1;
  finished_ = true;
  return error_.empty();
}

std::string StagedFile::KeepWhole() noexcept {
  if (temporary_.empty()) return {};
  if (fd_ >= 0) {
    // What a failed write got out is cut off: the file ends where a reader can stop.
    if (::ftruncate(fd_, whole_bytes_) == 0) ::fsync(fd_);
    ::close(fd_);
    fd_ = -1;
  }
  finished_ = true;
  return std::exchange(temporary_, {});
}

void StagedFile::Discard() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool CommitFiles(std::span<StagedFile* const> files, Overwrite overwrite, std::string* error) {
  std::array<Taken, 4> taken{};
  int failure = 0;
  std::string failed_path;
  std::size_t done = 0;
  for (; done < files.size() && done < taken.size(); ++done) {
    StagedFile& file = *files[done];
    if (!file.Finish()) {
      if (error != nullptr) *error = file.Error();
      failure = -1;
      break;
    }
    const std::string& path = file.Path();
    if (overwrite == Overwrite::kRefused) {
      bool renamed = false;
      failure = LinkWithoutReplacing(file.temporary_, path, &renamed);
      if (failure == 0) taken[done] = Taken::kNew;
      if (renamed) file.temporary_.clear();
    } else {
      struct stat existing {};
      if (::lstat(path.c_str(), &existing) != 0) {
        failure = std::rename(file.temporary_.c_str(), path.c_str()) == 0 ? 0 : errno;
        if (failure == 0) {
          taken[done] = Taken::kNew;
          file.temporary_.clear();
        }
      } else if (S_ISDIR(existing.st_mode)) {
        failure = EISDIR;
      } else if (Swap(file.temporary_, path)) {
        taken[done] = Taken::kExchanged;  // the temporary name now holds the old file
      } else if (errno == EINVAL || errno == ENOSYS) {
        // A file system that cannot swap two names: the old file cannot come back.
        failure = std::rename(file.temporary_.c_str(), path.c_str()) == 0 ? 0 : errno;
        if (failure == 0) {
          taken[done] = Taken::kReplaced;
          file.temporary_.clear();
        }
      } else {
        failure = errno;
      }
    }
    if (failure != 0) {
      failed_path = path;
      break;
    }
  }
  if (done == files.size()) {
    for (StagedFile* file : files) {
      file->Discard();  // a link's spare name, or the old file swapped out
      FlushFolder(file->Path());
    }
    return true;
  }
  if (failure > 0 && error != nullptr) *error = failed_path + ": " + SystemReason(failure);
  for (std::size_t i = done; i-- > 0;) {
    StagedFile& file = *files[i];
    if (taken[i] == Taken::kNew) {
      ::unlink(file.Path().c_str());
    } else if (taken[i] == Taken::kExchanged) {
      Swap(file.temporary_, file.Path());
    }
  }
  for (StagedFile* file : files) file->Discard();
  return false;
}

bool WriteFileWhole(const std::string& path, std::span<const std::uint8_t> bytes, Overwrite overwrite,
                    std::string* error) {
  StagedFile file;
  if (!file.Open(path, error)) return false;
  if (!file.Write(bytes)) {
    if (error != nullptr) *error = file.Error();
    return false;
  }
  StagedFile* const files[] = {&file};
  return CommitFiles(files, overwrite, error);
}

bool WriteFileWhole(const std::string& path, std::string_view text, Overwrite overwrite, std::string* error) {
  return WriteFileWhole(path, BytesOf(text), overwrite, error);
}

bool WriteFilePair(const std::string& first_path, std::span<const std::uint8_t> first, const std::string& second_path,
                   std::span<const std::uint8_t> second, Overwrite overwrite, std::string* error) {
  StagedFile a;
  StagedFile b;
  if (!a.Open(first_path, error) || !b.Open(second_path, error)) return false;
  for (StagedFile* file : {&a, &b}) {
    if (!file->Write(file == &a ? first : second)) {
      if (error != nullptr) *error = file->Error();
      return false;
    }
  }
  StagedFile* const files[] = {&a, &b};
  return CommitFiles(files, overwrite, error);
}

}  // namespace rotolamento
