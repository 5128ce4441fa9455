// The checker's figure: orvessa-check --walk over every package the build
// ships (reading, the smoke walk and the reach walk), on one thread and on
// as many as the machine has.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <thread>

#include "tools/package_check.h"

namespace {

std::vector<headless::PackageCheck> shippedPackages() {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ORVESSA_APP_FOLDER) / "Content"))
    if (entry.path().extension() == ".yaml") files.insert(entry.path());
  std::vector<headless::PackageCheck> out;
  for (const auto& file : files) out.push_back({file, ORVESSA_APP_FOLDER});
  return out;
}

void WalkTheCourse(benchmark::State& state) {
  const auto checks = shippedPackages();
  const auto threads = static_cast<unsigned>(state.range(0));
  std::size_t failed = 0;
  for (auto _ : state) {
    for (const auto& result : headless::checkPackages(checks, true, threads)) failed += !result.problems.empty();
  }
  state.counters["packages"] = static_cast<double>(checks.size());
  state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(WalkTheCourse)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
