// The request a name from the command line makes: the file of that name, else
// the one whose name differs from it only by blanks, never a file outside
// Content/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "packages/packages.h"

namespace {

namespace fs = std::filesystem;

class RequestFor : public testing::Test {
 protected:
  void SetUp() override {
    app_ = fs::temp_directory_path() / ("orvessa-request-" + std::to_string(::getpid()));
    fs::create_directories(app_ / "Content" / "sub");
    for (const char* file : {"Content/u_3_se_ h_i.yaml", "Content/exact.yaml", "Content/ex act.yaml",
                             "Content/x y.yaml", "Content/xy .yaml", "Content/sub/a b.yaml", "out side.yaml",
                             "Content/not a package.txt"})
      std::ofstream(app_ / file) << "package: x\n";
  }
  void TearDown() override { fs::remove_all(app_); }
  fs::path app_;
};

TEST_F(RequestFor, AnExactNameWinsAndABlankOnlyDifferenceInsideContentIsFound) {
  const struct {
    const char* name;
    const char* request;
  } cases[] = {
      {"u_3_se_h_i", "Content/u_3_se_ h_i"},   // the blank left out
      {"u_3_se_ h_i", "Content/u_3_se_ h_i"},  // as the course requests it
      {"u_3 _se_h_i", "Content/u_3_se_ h_i"},  // a blank elsewhere
      {"exact", "Content/exact"},              // an exact match wins over "ex act"
      {"ex act", "Content/ex act"},
      {"xy", "Content/xy"},                    // two files differ only by blanks: neither is taken
      {"missing", "Content/missing"},
      {"not_a_package", "Content/not_a_package"},
      {"sub/ab", "Content/sub/ab"},            // only plain names are looked for
      {"outside", "Content/outside"},          // "out side" stands outside Content/
      {"../outside", "Content/../outside"},    // the reader refuses it
      {"", "Content/"},
  };
  for (const auto& c : cases) EXPECT_EQ(packages::requestFor(app_, c.name), c.request) << '"' << c.name << '"';
}

TEST_F(RequestFor, TheFoundFileIsReadAsTheCourseReadsIt) {
  std::ofstream(app_ / "Content" / "u_3_se_ h_i.yaml") << "package: u_3_se_h_i\nmain: main\nsymbols:\n  main: {frames: 1}\n";
  const auto read = packages::readerFor(app_)(packages::requestFor(app_, "u_3_se_h_i"));
  EXPECT_TRUE(read.package) << read.error;
}

}  // namespace
