#include "packages/packages.h"

#include <fstream>
#include <sstream>

#include "glossary/builders.h"
#include "kit/builders.h"
#include "player/builders.h"
#include "shell/builders.h"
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

}  // namespace packages
