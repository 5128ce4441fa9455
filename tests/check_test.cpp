// The package check that orvessa-check makes: every shipped package reads
// and walks clean (each walked once); a fault met in the walk is named once,
// with its file; many threads give the report of one; and the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "command.h"
#include "shipped.h"
#include "tools/package_check.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class ShippedPackage : public testing::TestWithParam<fs::path> {};

TEST_P(ShippedPackage, ReadsAndWalksClean) {
  EXPECT_EQ(headless::checkPackage({GetParam(), ORVESSA_APP_FOLDER}, true).problems, Lines{});
}

INSTANTIATE_TEST_SUITE_P(All, ShippedPackage, testing::ValuesIn(shipped::packageFiles()), [](const auto& p) {
  std::string name = p.param.stem().string();
  std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
});

// A button placed twice: in main, which has the label "there" its click
// jumps its holder to, and in Other, which has not. The package reads (one
// holder has the label); the walk meets the miss at every label it visits,
// and tells it at the class that lacks the label.
const char* kTwoHolders = R"(package: u_0_less_1_se_w
main: main
symbols:
  main:
    frames: 2
    labels: {start: 1, there: 2}
    scripts: {1: [stop], 2: [stop]}
    children:
      - {name: go, symbol: Go}
      - {name: other, symbol: Other, x: 100}
  Other:
    children: [{name: go, symbol: Go}]
  Go:
    kind: button
    art: [{rect: [0, 0, 20, 20]}]
    scripts: {1: [{listen: click, handler: jump, on: self}]}
    handlers: {jump: [{goto_and_play: there, on: parent}]}
)";

TEST(PackageCheck, AFaultOfTheWalkIsNamedOnceWithItsFile) {
  const fs::path folder = fs::path(ORVESSA_APP_FOLDER).parent_path() / "check_walk_app";
  fs::create_directories(folder);
  const fs::path file = folder / "u_0_less_1_se_w.yaml";
  std::ofstream(file) << kTwoHolders;
  EXPECT_EQ(headless::checkPackage({file, ORVESSA_APP_FOLDER}, true).problems,
            Lines{file.string() +
                  ":11:3: a jump sends u_0_less_1_se_w.other to \"there\", a label or frame it does not have "
                  "(at label \"start\", clicking u_0_less_1_se_w.other.go; 2 times in the walk)"});
}

// An author's mistake in a copy of a shipped package, and what the checker
// must tell: each report at the line and column of the entry to change.
struct Told {
  const char* at;    // "line:column"
  const char* says;  // a part of the report after the place
};
struct Mistake {
  const char* package;  // under units/
  const char* was;      // a text of the file, changed once
  const char* becomes;
  std::vector<Told> told;  // among the reports
  const char* never = nullptr;  // a part that no report holds
};

// Every report names the file, a line and a column.
bool namesTheLine(const std::string& report, const std::string& file) {
  std::size_t at = file.size();
  if (report.rfind(file + ":", 0) != 0) return false;
  for (int field = 0; field < 2; ++field) {
    const std::size_t digits = report.find_first_not_of("0123456789", ++at);
    if (digits == at || digits == std::string::npos || report[digits] != ':') return false;
    at = digits;
  }
  return report.compare(at, 2, ": ") == 0;
}

TEST(PackageCheck, AnAuthorsMistakeIsToldWithTheLineToChange) {
  const std::vector<Mistake> mistakes = {
      {"unit21/u_21_less_1_2_se_a", "additional: 6}", "additonal: 6}",
       {{"19:49", "tabs.labels.additonal: no tab of the deck leads to \"additonal\": its tabs lead to \"number\" "
                  "and \"additional\""}}},
      // Labels of tabs that no click answers: the deck places no third pair,
      // and leaves button_2 unwired. A typo lists the wired tabs' labels.
      {"unit04/u_4_less_3_4_se_c_d", "activity_1: 4}", "activity_1: 4, activity_2: 5}",
       {{"18:111", "tabs.labels.activity_2: no tab of the deck leads to \"activity_2\": its tabs lead to "
                   "\"activity\", \"activity_1\" and \"additional_1\""}}},
      {"unit04/u_4_less_3_4_se_c_d", "activity: 8", "activty: 8",
       {{"18:83", "tabs.labels.activty: no tab of the deck leads to \"activty\": its tabs lead to \"activity\", "
                  "\"activity_1\" and \"additional_1\""}}},
      {"unit14/u_14_less_1_se_a", "labels: {number: 4}", "labels: {number: 4, additional: 5}",
       {{"21:46", "tabs.labels.additional: no tab of the deck leads to \"additional\": its tabs lead to \"number\""}}},
      // Frames out of order, told at the frame written wrong.
      {"unit04/u_4_less_1_2_se_a", "entries: [8, 16, 25,", "entries: [8, 25, 16,",
       {{"12:24", "deck.entries[3]: entry frames rise from slide to slide: slide 3 enters on frame 16, slide 2 on "
                  "frame 25"}}},
      {"unit04/u_4_less_1_2_se_a", "last_stop: 60", "last_stop: 50",
       {{"13:18", "deck.last_stop: slide 6 enters on frame 52, after its stop on frame 50: a slide stops on its own "
                  "frames"}}},
      // A label of the class's own that the deck places: slide 3's.
      {"unit10/u_10_less_3_5_se_a", "labels: {s4: 17}", "labels: {s5: 17}",
       {{"14:14", "symbols.main.labels.s5: the label \"s5\" is placed twice (the deck places it)"}}},
      // A wrong option that starts the right one's mark: the right answer
      // would read "Try again".
      {"unit02/u_2_less_5_6_se_g", "btn_2: ans_not1, btn_3: ans_yes", "btn_2: ans_yes, btn_3: ans_yes",
       {{"36:78", "kit.options.btn_2: btn_2 is a wrong option, yet it starts ans_yes as the right option btn_3 does"}}},
      // The label on slide 4, which holds nothing: the tab opens a blank
      // slide, and slide 6 is reached by no click.
      {"unit21/u_21_less_1_2_se_a", "additional: 6}", "additional: 4}",
       {{"19:49", "button_2 (\"More a\") opens slide 4, which carries no content"},
        {"32:11", "slide 6 carries content that no click from the start screen reaches"}}},
      // Two answers of slide 6 one over the other.
      {"unit21/u_21_less_1_2_se_a", "x: 60, y: 180}", "x: 60, y: 100}",
       {{"23:11", "slide 6: u_21_less_1_2_se_a.ans_2.btn_1 lies over the button u_21_less_1_2_se_a.ans_1.btn_1"}}},
      // Two answers of slide 6 under one name: the runtime finds the first.
      {"unit21/u_21_less_1_2_se_a", "{name: ans_2, symbol: ans_2_reveal", "{name: ans_1, symbol: ans_2_reveal",
       {{"23:11", "symbols.main.deck.clips[2]: another clip named \"ans_1\" stands on frame 51 (placed on line 22): "
                  "the runtime finds a child by its name"}}},
      // A question copied over another: the other is never shown.
      {"unit21/u_21_less_1_2_se_a", "{name: ans_3, symbol: ans_3_reveal", "{name: ans_3, symbol: ans_2_reveal",
       {{"53:3", "symbols.ans_3_reveal: class \"ans_3_reveal\" is shown nowhere"}}},
      // A face that the holder places beside an option.
      {"unit10/u_10_less_1_2_se_a", "{name: happy, symbol: HappyFace, x: 400, y: -4}",
       "{name: happy, symbol: HappyFace, x: 400, y: 130}",
       {{"161:45", "slide 8: u_10_less_1_2_se_a.quiz_1.happy stands in the strip of u_10_less_1_2_se_a.quiz_1.q_1."
                   "button_1"}}},
      // A third-pair tab wired for button_4: shown on every slide, it leads
      // to a section that no slide shows; slide 3, where additional_1 stood,
      // is reached no more.
      {"unit04/u_4_less_3_4_se_c_d", "wired: [1, 3, 4]", "wired: [1, 3, 5]",
       {{"18:28", "button_5 is wired, but no slide shows a tab of its section, so its label \"activity_2\" stands on "
                  "no slide of its own"},
        {"31:11", "slide 3 carries content that no click from the start screen reaches"}}},
      // The label on slide 2, which hides next: one report for the slides
      // after it, at the first one's row.
      {"unit12/u_12_less_2_4_se_c_d", "activity_1: 12}", "activity_1: 2}",
       {{"22:11", "slides 3 to 15 carry content that no click from the start screen reaches: place a tab label on "
                  "slide 3"}},
       "slide 4 carries"},
      // Layout faults at the deck's clip that the author moved, naming the
      // child's entry inside its class: answer_5 onto answer_4's slide ...
      {"unit04/u_4_less_3_4_se_c_d", "{name: answer_5, symbol: Answer_5, slide: 5,",
       "{name: answer_5, symbol: Answer_5, slide: 4,",
       {{"24:11", "slide 4: u_4_less_3_4_se_c_d.answer_5.card.button_3 lies over the button "
                  "u_4_less_3_4_se_c_d.answer_4.card.button_3 (u_4_less_3_4_se_c_d.answer_5.card is placed at 52:57)"}},
       ".yaml:52:"},
      // ... a clip off the screen ...
      {"unit04/u_4_less_3_4_se_c_d", "{name: answer_8, symbol: Answer_8, slide: 8, x: 80,",
       "{name: answer_8, symbol: Answer_8, slide: 8, x: 780,",
       {{"27:11", "slide 8: u_4_less_3_4_se_c_d.answer_8.card runs off the screen (u_4_less_3_4_se_c_d.answer_8.card "
                  "is placed at 58:57)"}},
       ".yaml:58:"},
      // ... a clip over the tabs ...
      {"unit04/u_4_less_3_4_se_c_d", "{name: words, symbol: WordsInOrder, slide: 3, x: 80, y: 280}",
       "{name: words, symbol: WordsInOrder, slide: 3, x: 300, y: 10}",
       {{"21:11", "slide 3: u_4_less_3_4_se_c_d.words.card covers the deck's button_3 (u_4_less_3_4_se_c_d.words.card "
                  "is placed at 48:57)"}},
       ".yaml:48:"},
      // ... and a board carried onto the next slide, under the board that
      // stands there: told at the one that stands over more slides.
      {"unit12/u_12_less_2_4_se_b", "{name: Symbol9copy3_26, symbol: Symbol9copy3_26, slide: 2,",
       "{name: Symbol9copy3_26, symbol: Symbol9copy3_26, slide: [2, 3],",
       {{"18:11", "slide 3: u_12_less_2_4_se_b.Symbol11copy3_36.button_5 lies over the button "
                  "u_12_less_2_4_se_b.Symbol9copy3_26.button_3"}},
       ".yaml:21:"},
  };
  const fs::path folder = fs::path(ORVESSA_APP_FOLDER).parent_path() / "check_mistakes";
  fs::create_directories(folder);
  for (const auto& m : mistakes) {
    SCOPED_TRACE(std::string(m.package) + ": " + m.becomes);
    std::ifstream in(fs::path(ORVESSA_UNITS) / (std::string(m.package) + ".yaml"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find(m.was);
    ASSERT_NE(at, std::string::npos) << m.was;
    text.replace(at, std::strlen(m.was), m.becomes);
    const fs::path file = folder / fs::path(m.package).filename().replace_extension(".yaml");
    std::ofstream(file) << text;
    const auto problems = headless::checkPackage({file, ORVESSA_APP_FOLDER}, true).problems;
    for (const auto& problem : problems) {
      EXPECT_TRUE(namesTheLine(problem, file.string())) << problem;
      if (m.never) {
        EXPECT_EQ(problem.find(m.never), std::string::npos) << problem;
      }
    }
    for (const auto& told : m.told) {
      const std::string place = file.string() + ":" + told.at + ": ";
      EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
        return p.rfind(place, 0) == 0 && p.find(told.says) != std::string::npos;
      })) << place << told.says << "\namong\n" << testing::PrintToString(problems);
    }
  }
}

// The rhyme that a slot of u_18_less_5_6_se_e loads, with its replay button
// moved off the screen: the deck's report stands at the slot's placement in
// the deck's file, never at the rhyme's line (the rhyme is checked on its own).
TEST(PackageCheck, AFaultInAPackageThatASlotLoadsIsToldAtTheSlot) {
  const fs::path app = fs::path(ORVESSA_APP_FOLDER).parent_path() / "check_slot_app";
  fs::create_directories(app / "Content");
  std::ifstream in(fs::path(ORVESSA_UNITS) / "unit18" / "u_18_rhyme.yaml");
  std::string rhyme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string was = "{name: button_2, symbol: ReplayButton, x: 380, y: 330}";
  ASSERT_NE(rhyme.find(was), std::string::npos);
  rhyme.replace(rhyme.find(was), was.size(), "{name: button_2, symbol: ReplayButton, x: 1380, y: 330}");
  std::ofstream(app / "Content" / "u_18_rhyme.yaml") << rhyme;
  const fs::path deck = fs::path(ORVESSA_UNITS) / "unit18" / "u_18_less_5_6_se_e.yaml";
  const auto problems = headless::checkPackage({deck, app}, true).problems;
  ASSERT_FALSE(problems.empty());
  for (const auto& problem : problems) {
    EXPECT_EQ(problem.rfind(deck.string() + ":18:11: slide 1: ", 0), 0u) << problem;
    EXPECT_NE(problem.find("u_18_rhyme.button_2"), std::string::npos) << problem;
  }
}

TEST(PackageCheck, ManyThreadsReportWhatOneDoes) {
  const fs::path fixture = ORVESSA_CHECK_FIXTURE;
  std::vector<headless::PackageCheck> checks;
  for (const char* name : {"u_0_less_1_se_z", "u_0_less_1_se_a", "u_0_less_9_se_none", "u_0_less_1_se_a"})
    checks.push_back({fixture / "Content" / (std::string(name) + ".yaml"), fixture});
  const auto one = headless::checkPackages(checks, true, 1);
  const auto four = headless::checkPackages(checks, true, 4);
  ASSERT_EQ(one.size(), checks.size());
  ASSERT_EQ(four.size(), checks.size());
  for (std::size_t k = 0; k < checks.size(); ++k) EXPECT_EQ(four[k].problems, one[k].problems) << k;
  EXPECT_EQ(one[0].problems.size(), 1u);
  EXPECT_EQ(one[1].problems, Lines{});
  EXPECT_EQ(one[2].problems.size(), 1u);
}

// ---- the command line ---------------------------------------------------------

command::Run check(const std::string& arguments) {
  return command::run(command::quoted(ORVESSA_CHECK_EXE) + " " + arguments);
}

TEST(CheckCommand, TakesFoldersAndFilesWithOptionsInAnyOrder) {
  const std::string fixture = ORVESSA_CHECK_FIXTURE;
  const std::string good = fixture + "/Content/u_0_less_1_se_a.yaml";
  const std::string bad = fixture + "/Content/u_0_less_1_se_z.yaml";
  const std::string refused = bad + ":17:75: symbols.main.deck.slides[3].say.file: absolute path: \"/etc/passwd\"";
  struct Case {
    std::string arguments;
    int status;
    std::vector<std::string> says;  // parts of the output, in order
    const char* never;              // a part the output must not hold
  };
  const std::vector<Case> cases = {
      {"--walk " + fixture, 1, {"FAIL " + refused, "1 passed, 1 failed"}, "u_0_less_1_se_a"},
      {fixture + " -v --walk", 1, {"ok " + good + ": walked", "reached 6 of 6 slides", "FAIL " + refused}, "-v/"},
      {"-q " + fixture, 1, {"FAIL " + refused}, "passed"},
      {"--walk " + good + " --app " + fixture, 0, {"1 passed, 0 failed"}, "FAIL"},
      {"--app " + fixture + " " + good + " " + bad, 1, {"FAIL " + refused, "1 passed, 1 failed"}, nullptr},
      {"-- " + good, 0, {"1 passed, 0 failed"}, nullptr},
      {fixture + " --wlak", 2, {"orvessa-check: unknown option --wlak", "usage: orvessa-check"}, "passed"},
      {fixture + " --app", 2, {"orvessa-check: --app needs a folder"}, "passed"},
      {fixture + "/Content/u_0_less_9_se_none.yaml", 2, {"cannot read"}, "passed"},
      {"--help", 0, {"usage: orvessa-check [--walk] [-v|-q] [--app DIR] [PATH...]"}, "passed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const command::Run run = check(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.output;
    std::size_t from = 0;
    for (const auto& part : c.says) {
      const std::size_t at = run.output.find(part, from);
      EXPECT_NE(at, std::string::npos) << "missing \"" << part << "\" in\n" << run.output;
      if (at != std::string::npos) from = at + part.size();
    }
    if (c.never) {
      EXPECT_EQ(run.output.find(c.never), std::string::npos) << run.output;
    }
  }
}

}  // namespace
