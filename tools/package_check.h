#pragma once
// All that orvessa-check asks of one package file: that it reads; in the
// Content/ of its application folder, that its name without blanks is no
// name that several files there differ from only by blanks; and, with the
// walk, that the smoke walk meets no fault of its code and that every slide
// with content is reached by clicks. The test over the shipped
// packages asks the same, once per package.
#include <filesystem>
#include <string>
#include <vector>

namespace headless {

struct PackageCheck {
  std::filesystem::path file;  // the package file, as the author named it
  std::filesystem::path app;   // the application folder the walk runs in: its slot packages and sounds
};

struct CheckResult {
  std::vector<std::string> problems;  // one line each, naming the file; empty when it passes
  std::string summary;                // what was read and walked
};

CheckResult checkPackage(const PackageCheck& check, bool walk);

// Checks each on up to `threads` threads at once; the results stand in the
// order of `checks`.
std::vector<CheckResult> checkPackages(const std::vector<PackageCheck>& checks, bool walk, unsigned threads);

}  // namespace headless
