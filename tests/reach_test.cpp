// The reach walk on a small deck whose tab label and clips decide what is
// reached, which tabs open a slide without content or of another section
// than they name, and what it tells the author. Every shipped deck is walked by
// the package check (check_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tools/reach.h"
#include "walk_support.h"

namespace {

namespace fs = std::filesystem;

// A deck of six slides: slide 3 hides next, so slides 4 to 6 are entered
// going forward only by a jump. Slide 4 speaks, slide 5 holds a clip, slide
// 6 carries nothing. `tabs`, `extra` (more deck keys) and `clips` vary.
std::string testDeck(const std::string& tabs, const std::string& extra, const std::string& clips) {
  return "package: u_0_less_1_se_r\nmain: main\nsymbols:\n  main:\n    deck:\n      template: B6\n"
         "      replay: s1\n      panels: []\n      tabs: " + tabs + "\n" + extra +
         "      clips:\n        - {name: card, symbol: Card, slide: 5, x: 100, y: 100}\n" + clips +
         "      slides:\n"
         "        - {rpn: \"--+\", say: {at: 1, role: \"the instruction\"}}\n"
         "        - {rpn: \"-++\"}\n"
         "        - {rpn: \"-+-\"}\n"
         "        - {rpn: \"-++\", say: {at: 1, role: \"the second instruction\"}}\n"
         "        - {rpn: \"-++\"}\n"
         "        - {rpn: \"-+-\"}\n"
         "  Card: {frames: 1}\n" +
         walk_support::classPlacedBy(clips, "Jump", "    kit: {kind: ParentJump, variant: button, btn: go, from: s4}\n");
}

struct Case {
  const char* what;
  const char* tabs;
  const char* extra;
  const char* clips;
  std::vector<int> content;
  std::vector<int> reached;
  std::vector<int> unreached;
  std::vector<int> namedButReached;
  std::vector<std::string> blankTabs = {};
};

TEST(Reach, TheLabelsAndClipsOfADeckDecideWhatIsReached) {
  const std::vector<int> kSpoken = {1, 4, 5};
  const std::string jumpOnSlide2 = "        - {name: jump, symbol: Jump, slide: 2, x: 100, y: 100}\n";
  const std::vector<Case> cases = {
      {"the label by the rule, on slide 1", "{wired: [1]}", "", "", kSpoken, {1, 2, 3}, {4, 5}, {}},
      {"the label on the run's first slide", "{wired: [1], labels: {number: 4}}", "", "", kSpoken, {1, 2, 3, 4, 5, 6}, {}, {}},
      {"the run named out of reach", "{wired: [1]}", "      out_of_reach: [4, 5]\n", "", kSpoken, {1, 2, 3}, {}, {}},
      {"a reached slide named", "{wired: [1]}", "      out_of_reach: [2, 4, 5]\n", "", kSpoken, {1, 2, 3}, {}, {2}},
      {"a jump clip on slide 2", "{wired: [1]}", "", jumpOnSlide2.c_str(), {1, 2, 4, 5}, {1, 2, 3, 4, 5, 6}, {}, {}},
      {"the label on the slide without content", "{wired: [1], labels: {number: 6}}", "", "", kSpoken,
       {1, 2, 3, 4, 5, 6}, {}, {}, {"button_1"}},
  };
  const fs::path app = fs::path(ORVESSA_APP_FOLDER).parent_path() / "reach_app";
  fs::create_directories(app / "Content");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(app / "Content" / "u_0_less_1_se_r.yaml") << testDeck(c.tabs, c.extra, c.clips);
    const auto result = headless::reachPackage(app, "Content/u_0_less_1_se_r");
    ASSERT_TRUE(result.deck) << testing::PrintToString(result.problems);
    EXPECT_EQ(result.content, c.content);
    EXPECT_EQ(result.reached, c.reached);
    EXPECT_EQ(result.unreached, c.unreached);
    EXPECT_EQ(result.namedButReached, c.namedButReached);
    EXPECT_EQ(result.blankTabs, c.blankTabs);
    EXPECT_EQ(result.problems.empty(), c.unreached.empty() && c.namedButReached.empty() && c.blankTabs.empty());
  }
}

TEST(Reach, TheProblemsNameTheFileAndTheKeysThatDecide) {
  const fs::path app = fs::path(ORVESSA_APP_FOLDER).parent_path() / "reach_messages_app";
  fs::create_directories(app / "Content");
  // Slides 4 and 5 follow one another unreached: one report, at slide 4's row.
  std::ofstream(app / "Content" / "u_0_less_1_se_r.yaml") << testDeck("{wired: [1]}", "      out_of_reach: [2]\n", "");
  EXPECT_EQ(headless::reachPackage(app, "Content/u_0_less_1_se_r").problems,
            (std::vector<std::string>{
                "Content/u_0_less_1_se_r.yaml:17:11: slides 4 to 5 carry content that no click from the start screen "
                "reaches: place a tab label on slide 4 (tabs.labels of the deck), or, where no control of the deck can "
                "lead there, name them in out_of_reach",
                "Content/u_0_less_1_se_r.yaml:10:22: slide 2 is named in out_of_reach, yet a click from the start "
                "screen reaches it: take it out of out_of_reach"}));
  // Slide 5 named, slide 4 stands alone.
  std::ofstream(app / "Content" / "u_0_less_1_se_r.yaml") << testDeck("{wired: [1]}", "      out_of_reach: [5]\n", "");
  EXPECT_EQ(headless::reachPackage(app, "Content/u_0_less_1_se_r").problems,
            (std::vector<std::string>{
                "Content/u_0_less_1_se_r.yaml:17:11: slide 4 carries content that no click from the start screen "
                "reaches: place a tab label on it (tabs.labels of the deck), or, where no control of the deck can "
                "lead there, name it in out_of_reach"}));
  std::ofstream(app / "Content" / "u_0_less_1_se_r.yaml") << testDeck("{wired: [1], labels: {number: 6}}", "", "");
  EXPECT_EQ(headless::reachPackage(app, "Content/u_0_less_1_se_r").problems,
            (std::vector<std::string>{"Content/u_0_less_1_se_r.yaml:9:35: button_1 (\"Section r\") opens slide 6, which "
                                      "carries no content: place its label on a slide of its part that does (tabs.labels "
                                      "of the deck)"}));
}

// Two sections, r and s. Slide 1 shows both activity tabs and belongs to r;
// slide 2's tab step is the case's: without one it keeps slide 1's tabs and
// stands in section r, though "activity_1" there reads "Section s".
std::string twoSections(const std::string& slideTwoTabs,
                        const std::string& tabs = "{wired: [1, 3], labels: {activity_1: 2}}") {
  return "package: u_0_less_1_se_r_s\nmain: main\nsymbols:\n  main:\n    deck:\n      template: B2\n"
         "      replay: s1\n      panels: []\n      tabs: " + tabs + "\n      slides:\n"
         "        - {rpn: \"--+\", tabs: \"+1 +3\", say: {at: 1, role: \"section r\"}}\n"
         "        - {rpn: \"-+-\", tabs: \"" + slideTwoTabs + "\", say: {at: 1, role: \"section s\"}}\n";
}

TEST(Reach, ReportsATabThatOpensASlideOfAnotherSectionThanItsCaptionNames) {
  const fs::path app = fs::path(ORVESSA_APP_FOLDER).parent_path() / "reach_sections_app";
  fs::create_directories(app / "Content");
  struct SectionCase {
    const char* slideTwoTabs;
    std::vector<std::string> otherSectionTabs;
    std::vector<std::string> problems;
  };
  const SectionCase cases[] = {
      {"-1 +3", {}, {}},
      {"", {"button_3"},
       {"Content/u_0_less_1_se_r_s.yaml:9:38: button_3 (\"Section s\") opens slide 2, a slide of section r: place its "
        "label on a slide of section s (tabs.labels of the deck)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slideTwoTabs);
    std::ofstream(app / "Content" / "u_0_less_1_se_r_s.yaml") << twoSections(c.slideTwoTabs);
    const auto result = headless::reachPackage(app, "Content/u_0_less_1_se_r_s");
    EXPECT_EQ(result.otherSectionTabs, c.otherSectionTabs);
    EXPECT_EQ(result.problems, c.problems);
  }
}

// A third-pair tab wired in the deck of two sections: no slide shows a tab
// of its section, so the rule stands its label on slide 1. Where it shows,
// the pupil meets a tab that leads nowhere of its own, told at its item of
// tabs.wired; one that stands hidden, or whose label the deck places, is no
// fault.
TEST(Reach, AShownTabWhoseLabelStandsOnNoSlideOfItsOwnIsToldAtItsWiredItem) {
  const fs::path app = fs::path(ORVESSA_APP_FOLDER).parent_path() / "reach_parts_app";
  fs::create_directories(app / "Content");
  struct PartCase {
    const char* tabs;
    std::vector<std::string> problems;
  };
  const PartCase cases[] = {
      {"{wired: [1, 3, 5], labels: {activity_1: 2}}",
       {"Content/u_0_less_1_se_r_s.yaml:9:28: button_5 is wired, but no slide shows a tab of its section, so its label "
        "\"activity_2\" stands on no slide of its own: wire the tabs that the slides show (tabs.wired of the deck)"}},
      {"{wired: [1, 3, 5], hidden: [5], labels: {activity_1: 2}}", {}},
      {"{wired: [1, 3, 5], labels: {activity_1: 2, activity_2: 2}}", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tabs);
    std::ofstream(app / "Content" / "u_0_less_1_se_r_s.yaml") << twoSections("-1 +3", c.tabs);
    const auto result = headless::reachPackage(app, "Content/u_0_less_1_se_r_s");
    EXPECT_EQ(result.tabsWithoutPart, c.problems.empty() ? std::vector<std::string>{} : std::vector<std::string>{"button_5"});
    EXPECT_EQ(result.problems, c.problems);
  }
}

// Slide 2 of a deck built by hand, as no package reader would number it:
// two buttons that read "Show"; two answer cards that no button opens,
// alike by their kind; a button and such a card that read "Picture"; a
// button that reads "Open" beside a hidden one. The walk reads what the
// pupil sees and tells each clash at the later board's placement.
TEST(Reach, TwoBoardsOfASlideShowingOneCaptionAreToldAtTheLaterBoardsPlacement) {
  const auto captioned = [](const std::string& word, bool opened) {
    auto symbol = std::make_shared<stage::Symbol>();
    symbol->name = word + (opened ? "_button" : "_card");
    stage::ArtItem text;
    text.shape = stage::Shape::Text;
    text.box = {0, 0, 100, 30};
    text.text = word;
    text.caption = stage::Caption{};
    text.caption->word = word;
    text.caption->opened = opened;
    symbol->art = {text};
    return symbol;
  };
  auto deck = std::make_shared<stage::Symbol>();
  deck->name = "main";
  deck->frameCount = 20;
  deck->wraps = false;
  deck->slides = {{8, 15, true, {10, 11}}, {16, 20, false, {11, 11}}};
  deck->written = {4, 3};
  const struct {
    const char* name;
    std::shared_ptr<stage::Symbol> symbol;
    double y;
    bool visible;
  } boards[] = {{"first", captioned("Show", true), 100, true},         {"second", captioned("Show", true), 300, true},
                {"card_a", captioned("Answer", false), 140, true},     {"card_b", captioned("Answer", false), 340, true},
                {"picture", captioned("Picture", true), 180, true},    {"card", captioned("Picture", false), 380, true},
                {"open", captioned("Open", true), 220, true},          {"unseen", captioned("Open", true), 420, false}};
  int line = 12;
  for (const auto& b : boards) {
    stage::Placement p;
    p.name = b.name;
    p.symbol = b.symbol;
    p.from = 16;
    p.to = 20;
    p.x = 100;
    p.y = b.y;
    p.visible = b.visible;
    p.written = {line++, 11};
    deck->children.push_back(p);
  }
  auto package = std::make_shared<stage::Package>();
  package->name = "u_0_less_1_se_h";
  package->main = deck;
  EXPECT_EQ(headless::reachPackage(headless::Course(ORVESSA_APP_FOLDER), package, "hand.yaml").problems,
            (std::vector<std::string>{"hand.yaml:17:11: slide 2: u_0_less_1_se_h.card reads \"Picture\" as "
                                      "u_0_less_1_se_h.picture does: the boards of one slide must read apart",
                                      "hand.yaml:13:11: slide 2: u_0_less_1_se_h.second reads \"Show\" as "
                                      "u_0_less_1_se_h.first does: the boards of one slide must read apart"}));
}

TEST(Reach, APackageWithoutSlidesIsNoDeckAndAMissingOneIsAProblem) {
  const auto logo = headless::reachPackage(ORVESSA_APP_FOLDER, "Content/logo");
  EXPECT_FALSE(logo.deck);
  EXPECT_EQ(logo.problems, std::vector<std::string>{});
  const auto missing = headless::reachPackage(ORVESSA_APP_FOLDER, "Content/u_0_less_9_se_z");
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_NE(missing.problems[0].find("Content/u_0_less_9_se_z.yaml: cannot be read"), std::string::npos)
      << missing.problems[0];
}

}  // namespace
