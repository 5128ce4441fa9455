// The seven section packages of unit 25, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "stage/instance.h"
#include "units_support.h"

namespace {

using namespace units;
using namespace units::rows;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

// The instruction to listen and read of lesson 1, which lessons 2 to 4 play too.
const char* const kListenAndRead = "u_25_less_1_se_a s1";

// The four listen-and-read decks: slide 1 speaks; the first run ends on
// slide 2 or 3; slides 4 to 8 neither stop a sound nor speak.
std::vector<FrameRow> listenAndRead(FrameRow first, int runEnds) {
  std::vector<FrameRow> rows = {first};
  for (int k = 2; k <= 3; ++k) rows.push_back(quiet(k == runEnds ? "-+-" : "-++"));
  for (int k = 4; k <= 7; ++k) rows.push_back(tail("-++"));
  rows.push_back(tail("-+-"));
  return rows;
}

const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {"u_25_less_1_se_a", kBr8At18, 90, {}, {"con_1qq_27"}, {}, listenAndRead(says("--+"), 2)},
      {"u_25_less_2_3_se_a", kBr8At18, 90, {}, {}, {}, listenAndRead(says("--+", "", "", kListenAndRead), 3)},
      {"u_25_less_4_se_a", kBr8At18, 90, {}, {}, {}, listenAndRead(says("--+", "", "", kListenAndRead), 2)},
      {"u_25_less_5_6_se_a", kBr8At18, 90, {}, {}, {}, listenAndRead(says("--+", "", "2"), 2)},
      {"u_25_less_7_9_se_b", kBr8At18, 90, {},
       {"Symbol9copy6_22", "Symbol9copy_29", "Symbol9copy2_32", "Symbol9copy3_35", "starter_ans_3_42",
        "starter_ans_3a_46", "starter_ans_3as_50"},
       {},
       {says("--+"), says("-++"), says("-++"), says("-+-"), says("--+"), says("-++"), says("-+-"), quiet("-+-")}},
      {"u_25_less_7_9_se_c", kA8, 80, {}, {}, {},
       {says("--+"), quiet("+++"), quiet("-++"), quiet("-++"), quiet("-+-"), quiet("-++"), quiet("-+-"), quiet("-+-")}},
      {"u_25_less_7_9_se_d_e", kA16, 153, {1, 3, 4, 5}, {"Symbol10_23", "text_lastcopy4_31"}, {},
       {quiet("--+", "1"), says("-++", "1"), quiet("-++", "1"), quiet("-++", "1"), quiet("-++", "1"), says("-+-", "3"),
        tail("-++", "3"), tail("-++", "1"), tail("-+-", "3"), tail("-++", "3 4"), tail("-+-", "3 4"), tail("-++", "3 4"),
        tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-+-", "3 4")}},
  };
  return all;
}

const std::filesystem::path& appFolder() { return unitFolder("unit25_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit25Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks());
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit25Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // The latest cue frame of the unit is 39.
  expectEveryWalk(appFolder(), decks(), {.settle = 45, .apart = true, .uses = kClickInside | kOwnSound});
}

// ---- shared cases -----------------------------------------------------------------

// The four listen-and-read decks: previous leads back from the second run to
// the end of the first and from there to slide 1, which raises button_1
// again and speaks afresh; the last slide leads back to slide 7.
TEST(Unit25ListenAndRead, PreviousWalksBackAcrossTheRunsAndSlideOneSpeaksAgain) {
  struct Case {
    const char* name;
    int secondRun;
    const char* narration;
    bool wiredOnEntry;  // else on slide 1's second frame
  };
  const Case cases[] = {{"u_25_less_1_se_a", 3, kListenAndRead, false},
                        {"u_25_less_2_3_se_a", 4, kListenAndRead, true},
                        {"u_25_less_4_se_a", 3, kListenAndRead, true},
                        {"u_25_less_5_6_se_a", 3, "u_25_less_5_6_se_a s1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Section s(c.name);
    s.startAt(8, 15);
    s("click @.pre_btn\ntick 3");
    EXPECT_EQ(s.slide(), 7);
    s.jump("s" + std::to_string(c.secondRun));
    s("tick 3\nclick @.pre_btn\ntick 3");
    EXPECT_EQ(s.slide(), c.secondRun - 1);
    EXPECT_EQ(s.rpn(), "-+-") << "the first run ends here";
    for (int k = c.secondRun - 1; k > 2; --k) s("click @.pre_btn\ntick 3");
    s.probe();
    const Lines back = s("click @.pre_btn\ntick 2");
    EXPECT_EQ(s.slide(), 1);
    const std::string raised = "move " + s.path("button_1") + " 323.45 8", one = "slide_jamping 1";
    EXPECT_TRUE(inOrder(back, c.wiredOnEntry ? Lines{raised, one, "sound-stop-all"} : Lines{one, "sound-stop-all", raised}));
    EXPECT_TRUE(s.hearsOnly(snd(c.narration))) << "the narration starts again from its beginning";
    EXPECT_FALSE(s.shows("start")) << "no slide shows the start button";
  }
}

// button_1 alone is wired, on slide 1's entry or on its second frame: until
// then it does nothing; from then on every click opens "number" and moves
// both tabs. button_2 never answers.
TEST(Unit25Tabs, ButtonOneOpensNumberOnEverySlideOnceSlideOneHasWiredIt) {
  struct Case {
    const char* name;
    bool wiredOnEntry;  // else on slide 1's second frame
  };
  const Case cases[] = {{"u_25_less_1_se_a", false}, {"u_25_less_2_3_se_a", true}, {"u_25_less_4_se_a", true},
                        {"u_25_less_5_6_se_a", true}, {"u_25_less_7_9_se_c", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Section s(c.name);
    EXPECT_FALSE(s.shows("button_1")) << "the start screen shows no tab";
    s("click @.start");
    EXPECT_EQ(s.wired("button_1"), c.wiredOnEntry);
    s("tick 3");
    EXPECT_FALSE(s.wired("button_2"));
    EXPECT_EQ(s("click @.button_2\ntick"), Lines{});
    s.jump("s5");
    s("tick 3");
    for (int click = 0; click < 2; ++click) {
      expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
      EXPECT_EQ(s.slide(), 1);
      s("tick 3");
    }
  }
}

// ---- the packages, one by one ----------------------------------------------------

TEST(Unit25SectionA, LessonOnesButtonLeadsToTheAnimationOnceItsClipHasArmedIt) {
  Section s("u_25_less_1_se_a");
  s("click @.start\ntick 3\nclick @.nxt_btn");
  ASSERT_EQ(s.slide(), 2);
  s("tick 28");
  EXPECT_FALSE(s.takesClick("con_1qq_27.button_1")) << "no click counts before frame 30";
  s("tick");
  ASSERT_EQ(s.clip("con_1qq_27").frame(), 30);
  EXPECT_FALSE(s.clip("con_1qq_27").playing());
  for (int click = 0; click < 2; ++click) {
    if (click) s.jump("s2");
    s("tick 30");
    const Lines trace = s("click @.con_1qq_27.button_1");
    EXPECT_TRUE(has(trace, "goto-play " + s.rootName() + " \"animation\""));
    EXPECT_EQ(s.slide(), 3);
    EXPECT_EQ(s.rpn(), "-++");
  }
}

TEST(Unit25SectionB, TheTabsAreWiredOnSlideOnesSecondFrameAndAdditionalOpensTheSecondActivity) {
  Section s("u_25_less_7_9_se_b");
  s("click @.start");
  EXPECT_FALSE(s.wired("button_1"));
  EXPECT_FALSE(s.wired("button_2"));
  const Lines nine = s("tick");
  EXPECT_TRUE(inOrder(nine, {"move " + s.path("button_1") + " 323.45 8", "listen " + s.path("button_1"),
                             "listen " + s.path("button_2"), "field " + s.rootName() + " amyExternalSound_1"}));
  s("tick 3");
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "--+") << "slide 5 hides previous: the first activity lies behind it";
  s("tick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 7);
  EXPECT_EQ(s.rpn(), "-+-");
  s.jump("s8");
  s("tick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 7) << "the tail leads back by previous alone";
  expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
  EXPECT_EQ(s.slide(), 1);
}

TEST(Unit25SectionB, OnlyTheRightOptionSpeaksAndTheNextSlideCutsIt) {
  struct Case {
    int slide;
    const char* clip;
    int right;
    bool holds;
  };
  const Case cases[] = {{1, "Symbol9copy6_22", 4, true},
                        {2, "Symbol9copy_29", 1, false},
                        {3, "Symbol9copy2_32", 2, false},
                        {4, "Symbol9copy3_35", 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    Section s("u_25_less_7_9_se_b");
    s.startAt(c.slide);
    EXPECT_EQ(s.clip(c.clip).playing(), !c.holds);
    const std::string answer = clipSound("u_25_less_7_9_se_b", c.clip, "answer");
    expectChoiceQuiz(s, c.clip, 4, c.right, answer);
    s.jump("s" + std::to_string(c.slide + 1));
    EXPECT_EQ(s.copies(answer), 0u) << "the next slide's entry stops every sound";
  }
}

// Each question of the second activity: its button starts the answer cue
// from frame 2, which speaks at frame 21, and again on every later click.
TEST(Unit25SectionB, EachAnswerButtonStartsItsCueWhichSpeaksAtFrameTwentyOne) {
  struct Case {
    int slide;
    const char* starter;
    const char* cue;
  };
  const Case cases[] = {{5, "starter_ans_3_42", "ans_3_42"},
                        {6, "starter_ans_3a_46", "ans_3a_46"},
                        {7, "starter_ans_3as_50", "ans_3as_50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cue);
    Section s("u_25_less_7_9_se_b");
    s.startAt(c.slide, 30);
    const std::string cue = std::string(c.starter) + ".ans_1";
    EXPECT_EQ(s.clip(cue).frame(), 1) << "the cue rests until asked";
    const std::string answer = clipSound("u_25_less_7_9_se_b", c.cue, "answer");
    for (std::size_t ask = 1; ask <= 2; ++ask) {
      EXPECT_TRUE(has(s("click @." + std::string(c.starter) + ".button_1"), "goto-play " + s.path(cue) + " 2"));
      s("tick 18");
      EXPECT_EQ(s.copies(answer), ask - 1);
      s("tick");
      EXPECT_EQ(s.clip(cue).frame(), 21);
      EXPECT_FALSE(s.clip(cue).playing());
      EXPECT_EQ(s.copies(answer), ask) << "each request speaks again, over the copy still playing";
    }
  }
}

TEST(Unit25SectionC, ReplayOnSlideTwoLeadsBackToTheInstruction) {
  Section s("u_25_less_7_9_se_c");
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.shows("start"));
  s("click @.nxt_btn\ntick 3");
  ASSERT_EQ(s.rpn(), "+++");
  EXPECT_EQ(s.audible(), Lines{}) << "slide 2 cuts the instruction";
  s("click @.reloadBtn\ntick 3");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_EQ(s.rpn(), "--+");
  EXPECT_TRUE(s.hearsOnly(snd("u_25_less_7_9_se_c s1")));
  s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 2);
}

// Each tab raises itself and lowers its own list; button_5, which no other
// tab's list names, stays where it stood.
TEST(Unit25SectionsDE, EachTabRaisesItselfLowersItsListAndLeavesTheRest) {
  const TabCase cases[] = {
      {1, 1, "activity", 2, {3, 4}},
      {3, 6, "activity_1", 6, {1, 4}},
      {4, 10, "additional", 2, {1, 3}},
  };
  for (const TabCase& c : cases) {
    Section s("u_25_less_7_9_se_d_e");
    s("click @.start\ntick 3");
    expectTabCase(s, c);
  }
  // button_5 is wired but never shown.
  Section s("u_25_less_7_9_se_d_e");
  s("click @.start\ntick 3");
  EXPECT_TRUE(s.wired("button_5"));
  for (int k = 1; k <= 16; ++k) {
    s.jump("s" + std::to_string(k));
    EXPECT_FALSE(s.clip("button_5").visible()) << "slide " << k;
  }
}

TEST(Unit25SectionsDE, NextLeadsIntoSectionEAndPreviousBackLeavesButtonOnesHeight) {
  Section s("u_25_less_7_9_se_d_e");
  s.startAt(5);
  const Lines six = s("click @.nxt_btn\ntick 2");
  EXPECT_TRUE(inOrder(six, {"move " + s.path("button_3") + " 323.45 8", "field " + s.rootName() + " slide_jamping 6",
                            "sound-stop-all", "amyExternalSound_6"}));
  EXPECT_EQ(shownTabs(s, {1, 3, 4}), "3");
  EXPECT_EQ(s.rpn(), "-+-");
  s("tick 10");
  const Lines five = s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(shownTabs(s, {1, 3, 4}), "1");
  EXPECT_FALSE(has(five, "move ")) << "slide 5 places no tab";
  EXPECT_EQ(s.tabY(1), 8);
}

// Both cues play as soon as their slide shows them and speak at their own
// frame, long after the entry frame's stop of every sound.
TEST(Unit25SectionsDE, EachInstructionCueSpeaksAtItsOwnFrame) {
  struct Case {
    int slide;
    const char* clip;
    int cue;
    const char* role;
  };
  for (const Case& c : {Case{3, "Symbol10_23", 39, "commas"}, Case{5, "text_lastcopy4_31", 19, "activity d"}}) {
    SCOPED_TRACE(c.clip);
    Section s("u_25_less_7_9_se_d_e");
    s.startAt(c.slide, c.cue - 2);
    EXPECT_EQ(s.audible(), Lines{});
    s("tick");
    EXPECT_EQ(s.clip(c.clip).frame(), c.cue);
    EXPECT_FALSE(s.clip(c.clip).playing());
    EXPECT_TRUE(s.hearsOnly(clipSound("u_25_less_7_9_se_d_e", c.clip, c.role)));
    s("tick 20");
    EXPECT_EQ(s.copies(clipSound("u_25_less_7_9_se_d_e", c.clip, c.role)), 1u) << "once";
  }
}

}  // namespace
