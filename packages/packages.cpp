#include "packages/packages.h"

#include <fstream>
#include <sstream>

#include "stage/paths.h"

namespace packages {

const format::Registry& registry() {
  static const format::Registry all = [] {
    format::Registry r;
    return r;
  }();
  return all;
}

stage::LoadResult readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {nullptr, file.string() + ": cannot be read (missing or not readable)"};
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return {std::make_shared<const stage::Package>(format::readPackage(text.str(), file.string(), registry())), {}};
  } catch (const format::Error& e) {
    return {nullptr, e.what()};
  } catch (const std::exception& e) {
    return {nullptr, file.string() + ": " + e.what()};
  }
}

stage::PackageReader readerFor(std::filesystem::path appFolder) {
  return [appFolder = std::move(appFolder)](const std::string& request) -> stage::LoadResult {
    if (auto problem = stage::pathProblem(request)) return {nullptr, request + ": refused: " + *problem};
    return readFile(appFolder / (request + kExtension));
  };
}

}  // namespace packages
