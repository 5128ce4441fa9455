#pragma once
// Every path a package names is relative to the application folder and must
// stay inside it.
#include <filesystem>
#include <optional>
#include <string>

namespace stage {

// Why a relative path is refused, or nothing when it is acceptable: not
// empty, not absolute, no ".." step, no NUL byte, no backslash.
std::optional<std::string> pathProblem(const std::string& relative);

// The file inside `appFolder`, or nothing when the path is refused.
std::optional<std::filesystem::path> resolveInApp(const std::filesystem::path& appFolder,
                                                  const std::string& relative);

}  // namespace stage
