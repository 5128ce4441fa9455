#include "packages/packages.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "glossary/builders.h"
#include "kit/builders.h"
#include "player/builders.h"
#include "shell/builders.h"
#include "stage/log.h"
#include "stage/paths.h"

namespace packages {

const format::Registry& registry() {
  static const format::Registry all = [] {
    format::Registry r;
    kit::registerBuilders(r);
    player::registerBuilders(r);
    glossary::registerBuilders(r);
    shell::registerBuilders(r);
    return r;
  }();
  return all;
}

namespace {
stage::LoadResult read(const std::filesystem::path& file, const std::optional<std::string>& name) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {nullptr, file.string() + ": cannot be read (missing or not readable)"};
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return {std::make_shared<const stage::Package>(format::readPackage(text.str(), file.string(), registry(), name)), {}};
  } catch (const format::Error& e) {
    return {nullptr, e.what()};
  } catch (const std::exception& e) {
    return {nullptr, file.string() + ": " + e.what()};
  }
}
}  // namespace

stage::LoadResult readFile(const std::filesystem::path& file) { return read(file, std::nullopt); }

stage::LoadResult readCourseFile(const std::filesystem::path& file) { return read(file, file.stem().string()); }

stage::PackageReader readerFor(std::filesystem::path appFolder) {
  return [appFolder = std::move(appFolder)](const std::string& request) -> stage::LoadResult {
    if (auto problem = stage::pathProblem(request)) return {nullptr, request + ": refused: " + *problem};
    return readCourseFile(appFolder / (request + kExtension));
  };
}

namespace {
std::string withoutBlanks(std::string name) {
  std::erase(name, ' ');
  return name;
}

bool isPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && !stage::pathProblem("Content/" + name);
}

// The stems of the package files in `content` that differ from `name` only
// by blanks, by name.
std::vector<std::string> blankVariants(const std::filesystem::path& content, const std::string& name) {
  std::vector<std::string> stems;
  std::error_code unreadable;  // no folder: no variant
  for (const auto& entry : std::filesystem::directory_iterator(content, unreadable)) {
    const auto& file = entry.path();
    if (entry.is_regular_file() && file.extension() == kExtension &&
        withoutBlanks(file.stem().string()) == withoutBlanks(name))
      stems.push_back(file.stem().string());
  }
  std::sort(stems.begin(), stems.end());
  return stems;
}
}  // namespace

std::string requestFor(const std::filesystem::path& appFolder, const std::string& name) {
  const std::string exact = "Content/" + name;
  if (!isPlainName(name) || std::filesystem::exists(appFolder / (exact + kExtension))) return exact;
  const auto variants = blankVariants(appFolder / "Content", name);
  if (variants.size() == 1) {
    stage::log::info("package \"" + name + "\": opening Content/" + variants.front() + kExtension +
                     ", whose name differs from it only by blanks");
    return "Content/" + variants.front();
  }
  if (!variants.empty()) {
    std::string files;
    for (const auto& stem : variants) files += "\n  Content/" + stem + kExtension;
    stage::log::error("package \"" + name + "\": several files differ from that name only by blanks; name one:" + files);
  }
  return exact;
}

}  // namespace packages
