// orvessa-check: reads package files and reports each that fails, with file,
// line and reason; with --walk it also walks each package (every label
// visited, every clickable clip clicked) and walks each deck from its start
// screen by clicks alone, reporting the slides with content that no click
// reaches. Packages are checked in parallel; the report keeps their order.
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <thread>

#include "packages/packages.h"
#include "stage/log.h"
#include "tools/package_check.h"

namespace {

namespace fs = std::filesystem;

const char* kUsage =
    "usage: orvessa-check [--walk] [-v|-q] [--app DIR] [PATH...]\n"
    "  Checks package files. Each PATH is an application folder (every package\n"
    "  in its Content/) or one package file; without PATH, the folder DIR.\n"
    "  A package file is read with the course's builders and walked in the\n"
    "  application folder DIR (default \".\"), where its slots find their packages.\n"
    "  --walk  also walk each package: every label and clickable clip (jumps that\n"
    "          miss), and each deck from its start screen by clicks alone (slides\n"
    "          with content that no click reaches)\n"
    "  -v      also list the packages that pass, and log on stderr\n"
    "  -q      list the failures only\n"
    "  Exit status: 0 all pass, 1 some fail, 2 a wrong command line or PATH.\n";

struct Options {
  bool walk = false;
  bool verbose = false;
  bool quiet = false;
  fs::path app = ".";
  std::vector<fs::path> paths;
};

// Options and paths in any order; "--" ends the options. Nothing when the
// command line is wrong (said on stderr).
std::optional<Options> parse(int argc, char** argv) {
  Options o;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (!options || a.empty() || a[0] != '-') o.paths.emplace_back(a);
    else if (a == "--") options = false;
    else if (a == "--walk") o.walk = true;
    else if (a == "-v") o.verbose = true, o.quiet = false;
    else if (a == "-q") o.quiet = true, o.verbose = false;
    else if (a == "--app" && i + 1 < argc) o.app = argv[++i];
    else {
      std::cerr << "orvessa-check: " << (a == "--app" ? "--app needs a folder" : "unknown option " + a) << '\n'
                << kUsage;
      return std::nullopt;
    }
  }
  if (o.paths.empty()) o.paths.push_back(o.app);
  return o;
}

// The package files of the paths: a folder's Content/*.yaml by name, a file
// as it is. False when a path cannot be read (said on stderr).
bool collect(const Options& o, std::vector<headless::PackageCheck>& out) {
  for (const auto& path : o.paths) {
    std::error_code error;
    if (path.extension() == packages::kExtension || fs::is_regular_file(path, error)) {
      if (!fs::is_regular_file(path, error)) {
        std::cerr << "orvessa-check: cannot read " << path.string() << ": "
                  << (error ? error.message() : "not a package file") << '\n';
        return false;
      }
      out.push_back({path, o.app});
      continue;
    }
    const fs::path content = path / "Content";
    std::set<fs::path> files;
    for (fs::directory_iterator entry(content, error), end; !error && entry != end; entry.increment(error))
      if (entry->path().extension() == packages::kExtension) files.insert(entry->path());
    if (error) {
      std::cerr << "orvessa-check: cannot read " << content.string() << ": " << error.message() << '\n';
      return false;
    }
    for (const auto& file : files) out.push_back({file, path});
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") return std::cout << kUsage, 0;
  const auto options = parse(argc, argv);
  if (!options) return 2;
  stage::log::setLevel(options->verbose ? stage::log::Level::Debug : stage::log::Level::Quiet);
  std::vector<headless::PackageCheck> checks;
  if (!collect(*options, checks)) return 2;

  const auto results = headless::checkPackages(checks, options->walk, std::max(1u, std::thread::hardware_concurrency()));
  std::size_t failed = 0;
  for (std::size_t k = 0; k < checks.size(); ++k) {
    for (const auto& problem : results[k].problems) std::cout << "FAIL " << problem << '\n';
    if (!results[k].problems.empty()) ++failed;
    else if (options->verbose) std::cout << "ok " << checks[k].file.string() << ": " << results[k].summary << '\n';
  }
  if (!options->quiet) std::cout << checks.size() - failed << " passed, " << failed << " failed\n";
  return failed ? 1 : 0;
}
