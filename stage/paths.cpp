/*
 * Tests a package's path as text and joins it to the application folder only when no problem is
 * found.
 */
#include "stage/paths.h"

namespace stage {

std::optional<std::string> pathProblem(const std::string& relative) {
  if (relative.empty()) return "empty path";
  if (relative.find('\0') != std::string::npos) return "path contains a NUL byte";
  if (relative.find('\\') != std::string::npos) return "path contains a backslash";
  if (relative.front() == '/') return "absolute path";
  std::size_t start = 0;
  // Whole steps between slashes are compared, so "a/../b" is refused while "a..b/c" is accepted.
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    if (relative.compare(start, end - start, "..") == 0 && end - start == 2) return "path leaves the application folder";
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> resolveInApp(const std::filesystem::path& appFolder,
                                                  const std::string& relative) {
  // The test must come before the join, because `/` with an absolute right side would discard
  // appFolder.
  if (pathProblem(relative)) return std::nullopt;
  return appFolder / std::filesystem::path(relative);
}

}  // namespace stage
