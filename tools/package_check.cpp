#include "tools/package_check.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>

#include "packages/packages.h"
#include "tools/reach.h"
#include "tools/walk.h"

namespace headless {

namespace {

std::string walkSummary(const WalkResult& walk, const ReachResult& reach) {
  std::string out = "walked " + std::to_string(walk.labels) + " labels with " + std::to_string(walk.clicks) + " clicks";
  if (reach.deck)
    out += "; reached " + std::to_string(reach.reached.size()) + " of " + std::to_string(reach.slides) +
           " slides in " + std::to_string(reach.states) + " states";
  return out;
}

// What the slots of one run's walks read, read once: a built package is
// never changed, so every walk may show the same one. Two walks that ask
// for a package at once may both read it; the first read is kept.
class SharedReads {
 public:
  stage::PackageReader readerFor(const std::filesystem::path& app) {
    return [this, app, read = packages::readerFor(app)](const std::string& request) {
      const std::string key = (app / request).string();
      {
        const std::lock_guard lock(mutex_);
        if (const auto known = reads_.find(key); known != reads_.end()) return known->second;
      }
      auto result = read(request);
      const std::lock_guard lock(mutex_);
      return reads_.try_emplace(key, std::move(result)).first->second;
    };
  }

 private:
  std::mutex mutex_;
  std::map<std::string, stage::LoadResult> reads_;
};

CheckResult readAndWalk(const PackageCheck& c, bool walk, SharedReads& reads) {
  player::DeckTables tables;
  const auto read = packages::readCourseFile(c.file, packages::registryKeeping(tables));
  if (!read.package) return {{read.error}, {}};
  if (!walk) return {{}, "reads"};
  const std::string file = c.file.string();
  const Course course(c.app, reads.readerFor(c.app));
  auto walked = walkPackage(course, read.package, file);
  const auto reach = reachPackage(course, read.package, file, tableOf(tables, *read.package->main));
  CheckResult result{std::move(walked.problems), walkSummary(walked, reach)};
  result.problems.insert(result.problems.end(), reach.problems.begin(), reach.problems.end());
  return result;
}

// The program opens a package of the application folder by its name without
// blanks too, where one file alone differs from that name only by blanks.
// Several such files: the name opens none of them, told at the last of them.
std::optional<std::string> nameThatOpensNothing(const PackageCheck& c) {
  std::error_code elsewhere;
  if (!std::filesystem::equivalent(c.file.parent_path(), c.app / "Content", elsewhere)) return {};
  const std::string stem = c.file.stem().string();
  std::string name = stem;
  std::erase(name, ' ');
  const auto meant = packages::stemsMeant(c.app, name);
  if (meant.size() < 2 || meant.back() != stem) return {};
  return c.file.string() + ": the name \"" + name + "\" opens no package: " + packages::requestFor(c.app, name).error;
}

CheckResult check(const PackageCheck& c, bool walk, SharedReads& reads) {
  auto result = readAndWalk(c, walk, reads);
  if (auto clash = nameThatOpensNothing(c)) result.problems.push_back(*clash);
  return result;
}

// The largest files first, so that the longest walks do not start last.
std::vector<std::size_t> largestFirst(const std::vector<PackageCheck>& checks) {
  std::vector<std::uintmax_t> sizes;
  for (const auto& c : checks) {
    std::error_code error;
    const auto size = std::filesystem::file_size(c.file, error);
    sizes.push_back(error ? 0 : size);
  }
  std::vector<std::size_t> order(checks.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
  return order;
}

CheckResult checkSharing(const PackageCheck& c, bool walk, SharedReads& reads) {
  try {
    return check(c, walk, reads);
  } catch (const std::exception& e) {
    return {{c.file.string() + ": the check stopped: " + e.what()}, {}};
  }
}

}  // namespace

CheckResult checkPackage(const PackageCheck& c, bool walk) {
  SharedReads reads;
  return checkSharing(c, walk, reads);
}

std::vector<CheckResult> checkPackages(const std::vector<PackageCheck>& checks, bool walk, unsigned threads) {
  std::vector<CheckResult> results(checks.size());
  const auto order = largestFirst(checks);
  std::atomic<std::size_t> next{0};
  SharedReads reads;
  const auto work = [&] {
    for (std::size_t k; (k = next++) < order.size();) results[order[k]] = checkSharing(checks[order[k]], walk, reads);
  };
  {
    std::vector<std::jthread> helpers;  // joined at the end of this block, once every check is done
    for (std::size_t i = 1; i < std::min<std::size_t>(threads, checks.size()); ++i) helpers.emplace_back(work);
    work();
  }
  return results;
}

}  // namespace headless
