#pragma once
// The package files the build ships into the application folder, in the
// order of their names: the tests that read or walk the whole course.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "packages/packages.h"

namespace shipped {

inline std::vector<std::filesystem::path> packageFiles() {
  std::vector<std::filesystem::path> out;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ORVESSA_APP_FOLDER) / "Content"))
    if (entry.path().extension() == packages::kExtension) out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace shipped
