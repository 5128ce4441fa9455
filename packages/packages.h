#pragma once
// Package files on disk: every builder of the program in one registry, and
// the reader that turns a request ("Content/<name>") into a built package.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "format/build.h"
#include "player/builders.h"
#include "stage/fetcher.h"

namespace packages {

// The extension of package files in Content/.
inline constexpr const char* kExtension = ".yaml";

const format::Registry& registry();
// The same builders, the deck builder keeping the table of each deck it
// reads in `tables`, for checkers.
format::Registry registryKeeping(player::DeckTables& tables);

// Reads one package file; a failure gives its file, line and reason.
stage::LoadResult readFile(const std::filesystem::path& file);
// The same for a file that the course opens by its name, Content/<name>.yaml:
// its `package` key must give that name. Read with `builders`.
stage::LoadResult readCourseFile(const std::filesystem::path& file, const format::Registry& builders = registry());

// Resolves a request against the application folder, exactly as written, and
// reads it as a course file with the course's builders, or `builders`. A
// request that would leave the folder is refused.
stage::PackageReader readerFor(std::filesystem::path appFolder);
stage::PackageReader readerFor(std::filesystem::path appFolder, std::shared_ptr<const format::Registry> builders);

// The stems of the package files that a person may mean by a name given on
// a command line, by name: its own, Content/<name>.yaml, when it is there or
// its file cannot be told (a name too long, a link loop: the reader says
// why), else each file of Content/ whose name differs from `name` only by
// blanks (the course requests two sections with a blank that their own names
// lack). A name with a `/`, or one the reader refuses, means itself: the
// lookup stays in Content/.
std::vector<std::string> stemsMeant(const std::filesystem::path& appFolder, const std::string& name);

// What such a name opens: the request ("Content/<stem>") for readerFor, or
// why it opens nothing (several files are meant).
struct Request {
  std::string request;
  std::string error;
};
Request requestFor(const std::filesystem::path& appFolder, const std::string& name);

}  // namespace packages
