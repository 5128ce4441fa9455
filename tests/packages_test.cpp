// The request a name from the command line makes: the file of that name, else
// the one whose name differs from it only by blanks, never a file outside
// Content/; and what the reader says of a file it cannot read.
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
    fs::create_directories(app_ / "Content" / "di r.yaml");
    fs::create_symlink("lo op.yaml", app_ / "Content" / "lo op.yaml");  // a link loop
    for (const char* file : {"Content/u_3_se_ h_i.yaml", "Content/exact.yaml", "Content/ex act.yaml",
                             "Content/x y.yaml", "Content/xy .yaml", "Content/sub/a b.yaml", "out side.yaml",
                             "Content/not a package.txt"})
      std::ofstream(app_ / file) << "package: x\n";
  }
  void TearDown() override { fs::remove_all(app_); }
  fs::path app_;
};

const std::string kTooLong(300, 'a');  // longer than a file's name may be

TEST_F(RequestFor, AnExactNameWinsAndABlankOnlyDifferenceInsideContentIsFound) {
  const struct {
    std::string name;
    std::string request;
    std::string error = {};  // none: the request is read
  } cases[] = {
      {"u_3_se_h_i", "Content/u_3_se_ h_i"},   // the blank left out
      {"u_3_se_ h_i", "Content/u_3_se_ h_i"},  // as the course requests it
      {"u_3 _se_h_i", "Content/u_3_se_ h_i"},  // a blank elsewhere
      {"exact", "Content/exact"},              // an exact match wins over "ex act"
      {"ex act", "Content/ex act"},
      {"xy", "", "several files differ from that name only by blanks: Content/x y.yaml, Content/xy .yaml "
                 "(name one of them)"},
      {"missing", "Content/missing"},
      {"notapackage", "Content/notapackage"},  // "not a package.txt" is no package file
      {"dir", "Content/dir"},                  // "di r.yaml" is a folder
      {"loop", "Content/lo op"},               // a link loop: the reader tells it
      {"lo op", "Content/lo op"},
      {kTooLong, "Content/" + kTooLong},       // the reader tells it
      {"sub/ab", "Content/sub/ab"},            // only plain names are looked for
      {"outside", "Content/outside"},          // "out side" stands outside Content/
      {"../outside", "Content/../outside"},    // the reader refuses it
      {"", "Content/"},
  };
  for (const auto& c : cases) {
    const auto found = packages::requestFor(app_, c.name);
    EXPECT_EQ(found.request, c.request) << '"' << c.name << '"';
    EXPECT_EQ(found.error, c.error) << '"' << c.name << '"';
  }
}

TEST_F(RequestFor, TheFoundFileIsReadAsTheCourseReadsIt) {
  std::ofstream(app_ / "Content" / "u_3_se_ h_i.yaml") << "package: u_3_se_h_i\nmain: main\nsymbols:\n  main: {frames: 1}\n";
  const auto read = packages::readerFor(app_)(packages::requestFor(app_, "u_3_se_h_i").request);
  EXPECT_TRUE(read.package) << read.error;
}

TEST_F(RequestFor, AFileThatCannotBeReadIsToldWhy) {
  const struct {
    std::string name;
    std::string says;  // the end of the reader's error
  } cases[] = {
      {"loop", "Content/lo op.yaml: cannot be read: Too many levels of symbolic links"},
      {kTooLong, kTooLong + ".yaml: cannot be read: File name too long"},
      {"missing", "Content/missing.yaml: cannot be read: No such file or directory"},
      {"di r", "Content/di r.yaml: cannot be read: a folder, not a file"},
  };
  for (const auto& c : cases) {
    const auto read = packages::readerFor(app_)(packages::requestFor(app_, c.name).request);
    EXPECT_FALSE(read.package);
    EXPECT_TRUE(read.error.ends_with(c.says)) << read.error;
  }
}

}  // namespace
