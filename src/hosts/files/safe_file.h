// Files written whole or not at all, inside the folder they are meant for.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rotolamento {

enum class Overwrite { kAllowed, kRefused };

// The longest suffix a temporary file's name adds to its file's, ".partial-XXXXXX".
inline constexpr std::size_t kLongestTemporarySuffix = std::string_view(".partial-XXXXXX").size();

// The system's reason for an error number, as a message ends with it.
std::string SystemReason(int error_number);

// A file being made under a temporary name beside the one it is meant to get: `NAME.partial`, or
// `NAME.partial-XXXXXX` when that is taken. Bytes go to the disk as they are written; Finish flushes
// them to the disk, and CommitFiles gives the finished files their names. A file never committed is
// removed when the object goes, so a failure leaves nothing behind; only a kill or a power loss leaves
// the `.partial` file, readable as far as it got.
class StagedFile {
 public:
  StagedFile() = default;
  ~StagedFile() { Discard(); }
  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&& other) noexcept;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Opens the temporary file beside `path` (never through a link); false, saying why, when it cannot.
  bool Open(const std::string& path, std::string* error);
  bool IsOpen() const { return fd_ >= 0; }
  // Appends; after the first failure every write fails and Error() says why.
  bool Write(std::span<const std::uint8_t> bytes);
  bool Write(std::string_view text);
  // Flushes to the disk and closes; false, with Error(), when any write failed.
  bool Finish();
  // Closes and removes the temporary file.
  void Discard() noexcept;
  // Leaves the temporary file as far as its writes went whole, a failed one cut off, flushed to the
  // disk: its name, or empty when there is none.
  std::string KeepWhole() noexcept;

  const std::string& Path() const { return path_; }
  const std::string& TemporaryPath() const { return temporary_; }
  const std::string& Error() const { return error_; }

 private:
  friend bool CommitFiles(std::span<StagedFile* const> files, Overwrite overwrite, std::string* error);
  bool Fail(int error_number);

  int fd_ = -1;
  bool finished_ = false;
  std::string path_;
  std::string temporary_;  // empty once committed or discarded
  std::string error_;
  off_t whole_bytes_ = 0;  // written by the writes that went through
};

// Gives finished files their names, all of them or none: when one cannot take its name, those
// that took theirs give them back (an old file replaced comes back) and every temporary goes.
// kRefused never replaces anything (a link or a dangling link counts as taken); kAllowed replaces
// a file or a symbolic link itself, never its target, and never a folder.
bool CommitFiles(std::span<StagedFile* const> files, Overwrite overwrite, std::string* error);

// Writes `bytes` to a temporary file beside `path` and then gives it its name, so a reader never sees
// half a file and a failure leaves nothing under `path`. On failure returns false and, when `error`
// is given, says why.
bool WriteFileWhole(const std::string& path, std::span<const std::uint8_t> bytes, Overwrite overwrite,
                    std::string* error = nullptr);
bool WriteFileWhole(const std::string& path, std::string_view text, Overwrite overwrite, std::string* error = nullptr);

// Writes both files or neither: an old pair is replaced only once both new files are complete.
bool WriteFilePair(const std::string& first_path, std::span<const std::uint8_t> first, const std::string& second_path,
                   std::span<const std::uint8_t> second, Overwrite overwrite, std::string* error = nullptr);

}  // namespace rotolamento
