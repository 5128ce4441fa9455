// Scenario tests: each folder under scenarios/ holds a package, an input
// script and the trace expected from running it headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, not as an error, so a lacking
// expected.txt shows only in the comparison of the traces.
std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> scenarios() {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(ORVESSA_SCENARIOS))
    if (entry.is_directory()) out.push_back(entry.path().filename().string());
  // The directory iterator gives its entries in no fixed order; sorting keeps the order of the
  // tests the same on each machine.
  std::sort(out.begin(), out.end());
  return out;
}

class Scenario : public testing::TestWithParam<std::string> {};

TEST_P(Scenario, TraceMatches) {
  const fs::path dir = fs::path(ORVESSA_SCENARIOS) / GetParam();
  std::ostringstream trace;
  headless::Session session(dir, trace);
  ASSERT_TRUE(session.openFile(dir / "package.yaml")) << trace.str();
  std::ifstream script(dir / "input.txt");
  session.run(script);
  EXPECT_EQ(testing_harness::lines(trace.str()), testing_harness::lines(slurp(dir / "expected.txt")));
}

// The folder's name becomes the test's name, and googletest accepts only letters, digits and
// underscores there, so a scenario folder must be named with those alone.
INSTANTIATE_TEST_SUITE_P(All, Scenario, testing::ValuesIn(scenarios()),
                         [](const auto& p) { return p.param; });

}  // namespace
