// The reach walk: every shipped deck is walked from its start screen by
// clicks alone, and each slide that carries content is reached or named by
// its package as out of reach; and the walk itself on a small deck whose
// tab label and clips decide what is reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/reach.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> shippedPackages() {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(fs::path(ORVESSA_APP_FOLDER) / "Content"))
    if (entry.path().extension() == ".yaml") out.push_back(entry.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

class ShippedDeck : public testing::TestWithParam<std::string> {};

TEST_P(ShippedDeck, EveryContentSlideIsReachedOrNamed) {
  const auto result = headless::reachPackage(ORVESSA_APP_FOLDER, "Content/" + GetParam());
  EXPECT_EQ(result.problems, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(All, ShippedDeck, testing::ValuesIn(shippedPackages()), [](const auto& p) {
  std::string name = p.param;
  std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
});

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
         "  Card: {frames: 1}\n"
         "  Jump:\n    kit: {kind: ParentJump, variant: button, btn: go, from: s4}\n";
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
    EXPECT_EQ(result.problems.empty(), c.unreached.empty() && c.namedButReached.empty());
  }
}

TEST(Reach, APackageWithoutSlidesIsNoDeckAndAMissingOneIsAProblem) {
  const auto logo = headless::reachPackage(ORVESSA_APP_FOLDER, "Content/logo");
  EXPECT_FALSE(logo.deck);
  EXPECT_EQ(logo.problems, std::vector<std::string>{});
  const auto missing = headless::reachPackage(ORVESSA_APP_FOLDER, "Content/u_0_less_9_se_z");
  EXPECT_EQ(missing.problems, std::vector<std::string>{"Content/u_0_less_9_se_z: cannot be opened"});
}

}  // namespace
