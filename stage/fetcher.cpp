/*
 * Reads each package on a thread of its own and hands the results to whoever calls collect. The
 * worker fills in its Job under the job's mutex, while mutex_ guards the list of jobs. A job is
 * let go only after its worker was joined.
 */
#include "stage/fetcher.h"

#include <condition_variable>

namespace stage {

struct PackageFetcher::Job {
  std::weak_ptr<Instance> loader;
  std::string request;
  LoadResult result;
  bool finished = false;
  std::mutex mutex;
  std::condition_variable done;
  std::thread worker;
};

PackageFetcher::PackageFetcher(PackageReader reader) : reader_(std::move(reader)) {}

PackageFetcher::~PackageFetcher() {
  for (auto& job : jobs_) job->worker.join();
}

void PackageFetcher::fetch(const std::string& request, std::weak_ptr<Instance> loader) {
  auto job = std::make_shared<Job>();
  job->loader = std::move(loader);
  job->request = request;
  // A bare pointer is enough for the thread, because collect and the destructor join it before
  // they release the job.
  Job* raw = job.get();
  job->worker = std::thread([this, raw] {
    LoadResult result = reader_(raw->request);
    std::lock_guard lock(raw->mutex);
    raw->result = std::move(result);
    raw->finished = true;
    raw->done.notify_all();
  });
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
}

bool PackageFetcher::pending() {
  std::lock_guard lock(mutex_);
  return !jobs_.empty();
}

std::vector<PackageFetcher::Done> PackageFetcher::collect(bool wait) {
  std::vector<std::shared_ptr<Job>> jobs;
  {
    std::lock_guard lock(mutex_);
    // Taking the list out lets fetch add jobs while this call waits on a worker.
    jobs.swap(jobs_);
  }
  std::vector<Done> out;
  std::vector<std::shared_ptr<Job>> pending;
  for (auto& job : jobs) {
    bool finished;
    {
      std::unique_lock lock(job->mutex);
      if (wait) job->done.wait(lock, [&] { return job->finished; });
      finished = job->finished;
    }
    if (!finished) {
      pending.push_back(std::move(job));
      continue;
    }
    job->worker.join();
    out.push_back({job->loader, job->request, std::move(job->result.package), std::move(job->result.error)});
  }
  std::lock_guard lock(mutex_);
  // Loads requested meanwhile go behind the unfinished older ones, which keeps the order of
  // request.
  pending.insert(pending.end(), jobs_.begin(), jobs_.end());
  jobs_ = std::move(pending);
  return out;
}

}  // namespace stage
