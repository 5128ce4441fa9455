#pragma once
// Reads and builds packages off the frame thread. The stage collects finished
// loads at the start of a tick and shows them there, on the frame thread; a
// load whose loader was removed meanwhile is discarded.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "stage/symbol.h"

namespace stage {

class Instance;

struct LoadResult {
  std::shared_ptr<const Package> package;  // null when the load failed
  std::string error;                       // file, line and reason
};

using PackageReader = std::function<LoadResult(const std::string& request)>;

class PackageFetcher {
 public:
  explicit PackageFetcher(PackageReader reader);
  ~PackageFetcher();
  PackageFetcher(const PackageFetcher&) = delete;
  PackageFetcher& operator=(const PackageFetcher&) = delete;

  void fetch(const std::string& request, std::weak_ptr<Instance> loader);

  struct Done {
    std::weak_ptr<Instance> loader;
    std::string request;
    std::shared_ptr<const Package> package;
    std::string error;
  };
  // The loads finished so far in the order they were requested; with `wait`,
  // first waits for every load under way.
  std::vector<Done> collect(bool wait);
  // True while a load is under way or finished but not yet collected.
  bool pending();

 private:
  struct Job;
  PackageReader reader_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace stage
