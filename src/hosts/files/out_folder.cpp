#include "hosts/files/out_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "hosts/files/safe_file.h"

namespace rotolamento {

std::optional<std::string> PrepareOutFolder(const std::string& path, std::size_t longest_name) {
  if (path.empty()) return SystemReason(ENOENT);
  // The file's path, its folder's, a slash and its name, must fit the system's limit with its end.
  if (path.size() + 1 + longest_name >= PATH_MAX || longest_name > NAME_MAX) return SystemReason(ENAMETOOLONG);
  // Each folder along the path, from the first.
  std::vector<std::string> prefixes;
  for (std::size_t start = 0; start < path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end - start > NAME_MAX) return SystemReason(ENAMETOOLONG);
    if (end > start) prefixes.push_back(path.substr(0, end));
    start = end + 1;
  }
  std::string existing = path.front() == '/' ? "/" : ".";
  std::size_t missing = 0;
  for (; missing < prefixes.size(); ++missing) {
    struct stat st {};
    if (::stat(prefixes[missing].c_str(), &st) != 0) {
      if (errno == ENOENT) break;
      return SystemReason(errno);
    }
    if (!S_ISDIR(st.st_mode)) return SystemReason(ENOTDIR);
    existing = prefixes[missing];
  }
  // The folder files go into is written; one to be made in is written too.
  if (::access(existing.c_str(), W_OK | X_OK) != 0) return SystemReason(errno);
  for (std::size_t i = missing; i < prefixes.size(); ++i) {
    if (::mkdir(prefixes[i].c_str(), 0777) == 0 || errno == EEXIST) continue;
    const int error = errno;
    for (std::size_t j = i; j-- > missing;) ::rmdir(prefixes[j].c_str());
    return SystemReason(error);
  }
  return std::nullopt;
}

}  // namespace rotolamento
