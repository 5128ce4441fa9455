/*
 * Finds package files on disk and builds them through one registry of builders. A typed name goes
 * through requestFor, which picks the file it means and gives a request; a reader from readerFor
 * checks that request, completes it to a path and loads it. Both public read functions end in
 * read(), where a failure to open, parse or build becomes a LoadResult with a null package and a
 * message.
 */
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

namespace fs = std::filesystem;

namespace {
format::Registry everyBuilder(player::DeckTables* tables) {
  format::Registry r;
  kit::registerBuilders(r);
  player::registerBuilders(r, tables);
  glossary::registerBuilders(r);
  shell::registerBuilders(r);
  return r;
}
}  // namespace

const format::Registry& registry() {
  // Built on the first call and shared from then on; the null pointer means that no deck tables
  // are kept.
  static const format::Registry all = everyBuilder(nullptr);
  return all;
}

// The returned registry holds a pointer to `tables`, so `tables` must outlive it.
format::Registry registryKeeping(player::DeckTables& tables) { return everyBuilder(&tables); }

namespace {

stage::LoadResult unreadable(const fs::path& file, const std::string& why) {
  return {nullptr, file.string() + ": cannot be read: " + why};
}

stage::LoadResult read(const fs::path& file, const std::optional<std::string>& name, const format::Registry& builders) {
  std::error_code error;
  const auto status = fs::status(file, error);
  if (error) return unreadable(file, error.message());  // missing, a name too long, a link loop
  // Some platforms let a stream open a folder and fail only on reading, so this is told apart
  // first.
  if (fs::is_directory(status)) return unreadable(file, "a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return unreadable(file, "not readable");
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return {std::make_shared<const stage::Package>(format::readPackage(text.str(), file.string(), builders, name)), {}};
  } catch (const format::Error& e) {
    // This text goes out as it stands, while other exceptions get the file's name in front.
    return {nullptr, e.what()};
  } catch (const std::exception& e) {
    return {nullptr, file.string() + ": " + e.what()};
  }
}
}  // namespace

stage::LoadResult readFile(const fs::path& file) { return read(file, std::nullopt, registry()); }

stage::LoadResult readCourseFile(const fs::path& file, const format::Registry& builders) {
  return read(file, file.stem().string(), builders);
}

stage::PackageReader readerFor(fs::path appFolder, std::shared_ptr<const format::Registry> builders) {
  return [appFolder = std::move(appFolder), builders = std::move(builders)](const std::string& request) {
    // Checked before the join, since joining an absolute path would replace appFolder.
    if (auto problem = stage::pathProblem(request)) return stage::LoadResult{nullptr, request + ": refused: " + *problem};
    // The extension is appended, not replaced, so a dot in a name survives: "Unit 1.2" opens "Unit
    // 1.2.yaml".
    return readCourseFile(appFolder / (request + kExtension), *builders);
  };
}

stage::PackageReader readerFor(fs::path appFolder) {
  // The course's builders live as long as the program.
  return readerFor(std::move(appFolder), std::shared_ptr<const format::Registry>(&registry(), [](auto*) {}));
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
// by blanks, by name. An entry whose file cannot be told (a link loop) is
// one of them, so that the reader says why it cannot read it.
std::vector<std::string> blankVariants(const fs::path& content, const std::string& name) {
  std::vector<std::string> stems;
  std::error_code unreadable;  // no folder, or one that cannot be read on: no more variants
  for (fs::directory_iterator entry(content, unreadable), end; !unreadable && entry != end;
       entry.increment(unreadable)) {
    const auto& file = entry->path();
    std::error_code untold;
    // Blanks go from both sides, so "Unit3" finds "Unit 3.yaml" and the reverse.
    if (file.extension() == kExtension && withoutBlanks(file.stem().string()) == withoutBlanks(name) &&
        (entry->is_regular_file(untold) || untold))
      stems.push_back(file.stem().string());
  }
  // Directory order is unspecified; sorting keeps the message the same between runs.
  std::sort(stems.begin(), stems.end());
  return stems;
}
}  // namespace

std::vector<std::string> stemsMeant(const fs::path& appFolder, const std::string& name) {
  std::error_code untold;
  // An exact file wins, so its blank variants are not even looked for.
  if (!isPlainName(name) || fs::exists(appFolder / "Content" / (name + kExtension), untold) || untold) return {name};
  return blankVariants(appFolder / "Content", name);
}

Request requestFor(const fs::path& appFolder, const std::string& name) {
  const auto stems = stemsMeant(appFolder, name);
  if (stems.size() > 1) {
    std::string files;
    for (const auto& stem : stems) files += (files.empty() ? " Content/" : ", Content/") + stem + kExtension;
    return {{}, "several files differ from that name only by blanks:" + files + " (name one of them)"};
  }
  // With no match the name stays as typed, and the reader then reports the missing file.
  const std::string stem = stems.empty() ? name : stems.front();
  if (stem != name)
    stage::log::info("package \"" + name + "\": opening Content/" + stem + kExtension +
                     ", whose name differs from it only by blanks");
  return {"Content/" + stem, {}};
}

}  // namespace packages
