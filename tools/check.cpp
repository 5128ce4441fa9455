// orvessa-check: reads every package in an application folder's Content/ and
// reports each that fails, with file, line and reason; with --walk it also
// walks each package (every label visited, every clickable clip clicked) and
// walks each deck from its start screen by clicks alone, reporting the slides
// with content that no click reaches.
#include <filesystem>
#include <iostream>
#include <set>

#include "packages/packages.h"
#include "stage/log.h"
#include "tools/reach.h"
#include "tools/walk.h"

int main(int argc, char** argv) {
  std::filesystem::path app = ".";
  bool walk = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--walk") walk = true;
    else if (a == "--help" || a == "-h") {
      std::cout << "usage: orvessa-check [--walk] [APP_FOLDER]\n";
      return 0;
    } else app = a;
  }
  stage::log::setLevel(stage::log::Level::Quiet);
  std::set<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(app / "Content", error), end; !error && entry != end;
       entry.increment(error))
    if (entry->path().extension() == packages::kExtension) files.insert(entry->path());
  if (error) {
    std::cerr << "orvessa-check: cannot read " << (app / "Content").string() << ": " << error.message() << '\n';
    return 2;
  }
  int failed = 0;
  for (const auto& file : files) {
    const auto read = packages::readFile(file);
    if (!read.package) {
      std::cout << "FAIL " << read.error << '\n';
      ++failed;
      continue;
    }
    if (!walk) continue;
    const std::string request = "Content/" + file.stem().string();
    auto problems = headless::walkPackage(app, request).problems;
    const auto reach = headless::reachPackage(app, request).problems;
    problems.insert(problems.end(), reach.begin(), reach.end());
    for (const auto& problem : problems) std::cout << "FAIL " << problem << '\n';
    if (!problems.empty()) ++failed;
  }
  std::cout << files.size() - static_cast<std::size_t>(failed) << " passed, " << failed << " failed\n";
  return failed ? 1 : 0;
}
