// orvessa-run and orvessa-check given a name, a path or a folder they cannot
// use: a name too long for a file, a link loop in Content/, two files whose
// names differ only by blanks. Each is told in a line, with the exit status
// of a failure; a loop elsewhere in Content/ changes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "command.h"

namespace {

namespace fs = std::filesystem;
using command::quoted;

class ToolsInput : public testing::Test {
 protected:
  // lookup/Content: a section under a name with a blank its key lacks, and a
  // link loop; alike/Content: the section twice, under two such names.
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("orvessa-tools-input-" + std::to_string(::getpid()));
    const fs::path section = fs::path(ORVESSA_CHECK_FIXTURE) / "Content" / "u_0_less_1_se_a.yaml";
    fs::create_directories(root_ / "lookup" / "Content");
    fs::create_directories(root_ / "alike" / "Content");
    fs::copy_file(section, root_ / "lookup" / "Content" / "u_0_less_1_se_ a.yaml");
    fs::create_symlink("lo op.yaml", root_ / "lookup" / "Content" / "lo op.yaml");
    for (const char* name : {"u_0_less_1_se_ a.yaml", "u_0_less_1_se _a.yaml"})
      fs::copy_file(section, root_ / "alike" / "Content" / name);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string folder(const char* name) const { return (root_ / name).string(); }

  fs::path root_;
};

const std::string kTooLong(300, 'a');  // longer than a file's name may be

TEST_F(ToolsInput, WhatCannotBeUsedIsToldWithAFailure) {
  const std::string lookup = folder("lookup"), alike = folder("alike");
  const std::string run = quoted(ORVESSA_RUN_EXE), check = quoted(ORVESSA_CHECK_EXE);
  const std::string twoFiles =
      "several files differ from that name only by blanks: Content/u_0_less_1_se _a.yaml, "
      "Content/u_0_less_1_se_ a.yaml (name one of them)";
  const std::string clash = "FAIL " + alike + "/Content/u_0_less_1_se_ a.yaml: the name \"u_0_less_1_se_a\" opens "
                            "no package: " + twoFiles + "\n";
  const struct {
    std::string command;
    int status;
    std::vector<std::string> says;  // parts of the output
  } cases[] = {
      {run + " --app " + quoted(lookup) + " u_0_less_1_se_a /dev/null", 0, {"0 open u_0_less_1_se_a\n"}},
      {run + " --app " + quoted(lookup) + " loop /dev/null", 1,
       {"Content/lo op.yaml: cannot be read: Too many levels of symbolic links\n"}},
      {run + " --app " + quoted(lookup) + " " + kTooLong + " /dev/null", 1,
       {kTooLong + ".yaml: cannot be read: File name too long\n"}},
      {run + " --app " + quoted(alike) + " u_0_less_1_se_a /dev/null", 1,
       {"orvessa-run: cannot open package \"u_0_less_1_se_a\": " + twoFiles + "\n"}},
      {check + " --walk " + quoted(lookup), 1,
       {"FAIL " + lookup + "/Content/lo op.yaml: cannot be read: Too many levels of symbolic links\n",
        "1 passed, 1 failed\n"}},
      {check + " " + quoted(lookup + "/" + kTooLong), 2, {"/Content: File name too long\n"}},
      {check + " " + quoted(lookup + "/" + kTooLong + ".yaml"), 2, {".yaml: File name too long\n"}},
      // The later of the two files by name tells it; so does the file
      // checked by itself in its folder, but not a file of another folder.
      {check + " --walk " + quoted(alike), 1, {clash, "1 passed, 1 failed\n"}},
      {check + " --app " + quoted(alike) + " " + quoted(alike + "/Content/u_0_less_1_se_ a.yaml"), 1, {clash}},
      {check + " --app " + quoted(alike) + " " + quoted(std::string(ORVESSA_CHECK_FIXTURE) + "/Content/u_0_less_1_se_a.yaml"),
       0, {"1 passed, 0 failed\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const auto done = command::run(c.command);
    EXPECT_EQ(done.status, c.status) << done.output;
    for (const auto& part : c.says) EXPECT_NE(done.output.find(part), std::string::npos) << done.output;
  }
}

}  // namespace
