// The five section packages of unit 21, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "stage/instance.h"
#include "units_support.h"

namespace {

using namespace units;
using namespace units::rows;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

const std::vector<int> kBr9 = {8, 19, 31, 41, 51, 61, 71, 82, 91};

const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {"u_21_less_1_2_se_a", kAr10, 98, {}, {"ans_1", "ans_2", "ans_3", "ans_4"}, {},
       {says("--+"), quiet("-++"), quiet("-+-"), quiet("-+-"), quiet("-+-"), says("--+"), quiet("-+-"),
        {"-++", "", {2}, -1}, tail("-+-"), tail("-+-")}},
      {"u_21_less_3_4_se_a", {8, 19, 29, 39, 49, 59, 69, 78, 87}, 93, {},
       {"_1flase2_57", "flase222_68", "_1flase2_76", "flase3_86"}, {},
       {says("--+"), quiet("-++"), quiet("-+-"), {"--+", "", {1}, 2}, says("-++"), says("-++"), says("-+-"),
        quiet("-+-"), tail("-+-")}},
      {"u_21_less_5_se_b", kBr9, 97, {},
       {"stap_1copy2_22", "stap_2copy2_26", "stap_3_30", "stap_4_34", "stap_4copy_38", "Symbol59_42"}, {},
       {says("--+"), says("-++"), says("--+"), says("-++"), says("-+-"), says("---"), {"-++", "", {0, 9}, -1},
        tail("-+-"), tail("-+-")}},
      {"u_21_less_6_7_se_c", kBr9, 97, {}, {"all_q_22"}, {},
       {{"--+", "", kNone, 1}, quiet("-++"), tail("--+"), tail("-++"),
        tail("-++"), tail("-+-"), tail("-++"), tail("-+-"),
        tail("-+-")}},
      {"u_21_less_6_7_se_d_e", kA16, 153, {1, 2, 3, 4, 5}, {}, {},
       {says("---", "1 2"), says("--+", "1 2"), says("-++", "1 2"), says("-++", "1 2"), says("-++", "1 2"),
        says("-++", "1 2"), says("-++", "3 5"), quiet("-++", "3 5"), quiet("-++", "3 5"), quiet("-++", "3 5"),
        quiet("-++", "3 5"), quiet("-++", "3 5"), {"-+-", "3 5", kEntry, 1, "8"},
        // button_5 keeps what slide 13 left it
        tail("---", "3 4 5"), tail("-++", "3 4 5"), tail("-+-", "3 4 5")}},
  };
  return all;
}

const std::filesystem::path& appFolder() { return unitFolder("unit21_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit21Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks());
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit21Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // The latest arming frame of the unit is 49.
  expectEveryWalk(appFolder(), decks(), {.settle = 55, .apart = true, .uses = kClickInside | kPress});
}

// ---- what every deck of the unit shares -------------------------------------------

TEST(Unit21Sections, EveryPackageHasItsSlotInCourseOrder) {
  EXPECT_EQ(slotsOf(21), (std::vector<std::string>{"u_21_less_1_2_se_a 145", "u_21_less_3_4_se_a 146",
                                                   "u_21_less_5_se_b 147", "u_21_less_6_7_se_c 148",
                                                   "u_21_less_6_7_se_d_e 149"}));
}

// Each wired tab leads to its label and places the tabs its list names; a
// tab that is not wired never answers.
TEST(Unit21Sections, EachWiredTabLeadsToItsPartAndTheOthersDoNothing) {
  const std::vector<DeckTabs> decks = {
      {"u_21_less_1_2_se_a", {{2, 1, "additional", 6, {1}}, {1, 6, "number", 1, {2}}}},
      {"u_21_less_3_4_se_a", {{2, 1, "additional", 4, {1}, false}, {1, 4, "number", 1, {2}}}},
      {"u_21_less_5_se_b", {{2, 1, "additional", 6, {1}}, {1, 6, "number", 1, {2}}}},
      {"u_21_less_6_7_se_c", {{1, 1, "number", 1, {2}, false}}, {{2, kOffStage}}},
      {"u_21_less_6_7_se_d_e",
       {{2, 1, "additional", 2, {1, 3, 4}}, {1, 2, "activity", 1, {2, 3, 4}}, {3, 7, "activity_1", 7, {1, 2, 4}}},
       {{5, 7}, {4, 14}}},
  };
  for (const auto& deck : decks) expectTabs(appFolder(), deck);
}

// ---- lessons 1 and 2 --------------------------------------------------------------

// Slide 6 holds the four answers, each started by its own button and heard
// at the answer's frame 15 into the pair "7", again over the first copy.
TEST(Unit21SectionA, EachAnswerIsStartedByItsButtonAndSpeaksAtFrame15) {
  const std::string package = "u_21_less_1_2_se_a";
  const char* const cues[] = {"ana_1copy7_65", "ans_2copy7_70", "ans_3copy6_60", "ans_4copy2_73"};
  Section s(package);
  s("click @.start\ntick 3\nclick @.button_2\ntick 3");
  ASSERT_EQ(s.slide(), 6);
  for (int k = 1; k <= 4; ++k) {
    const std::string starter = "ans_" + std::to_string(k), answer = clipSound(package, cues[k - 1], "answer");
    SCOPED_TRACE(starter);
    expectAnswerStarter(s, starter, "ans", 15, "7", answer);
  }
  // Slide 6 hides previous; from slide 7 previous leads back to it and no further.
  s("click @.nxt_btn\ntick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 6);
  EXPECT_EQ(s.rpn(), "--+");
}

// The four boards of slide 6 stand one under another and read by their
// place: "Show 2" reveals "Answer 2".
TEST(Unit21SectionA, TheAnswerBoardsOfSlideSixReadByTheirPlace) {
  Section s("u_21_less_1_2_se_a");
  s("click @.start\ntick 3\nclick @.button_2\ntick 3");
  ASSERT_EQ(s.slide(), 6);
  for (int k = 1; k <= 4; ++k) {
    const std::string board = "ans_" + std::to_string(k) + ".", n = " " + std::to_string(k);
    EXPECT_EQ(captions(s.clip(board + "btn_1")), Lines{"Show" + n});
    EXPECT_EQ(captions(s.clip(board + "ans")), Lines{"Answer" + n});
  }
}

// ---- lessons 3 and 4 --------------------------------------------------------------

// A statement quiz: the wrong option plays sad and leaves the quiz armed;
// the right one plays happy and leads on to the next button, which does
// nothing before frame 32 and then speaks the correction at every click.
TEST(Unit21SectionA34, EachStatementQuizLeadsOnFromTheRightOptionToTheCorrection) {
  const std::string package = "u_21_less_3_4_se_a";
  for (const auto& [quiz, slide] : {std::pair{"_1flase2_57", 4}, std::pair{"_1flase2_76", 6}}) {
    SCOPED_TRACE(quiz);
    Section s(package);
    s("click @.start\ntick 3");
    s.jump("s" + std::to_string(slide));
    const std::string q = std::string(quiz) + ".", correction = clipSound(package, quiz, "corrected");
    s("tick 20");
    ASSERT_EQ(s.clip(quiz).frame(), 18);
    for (int click = 0; click < 2; ++click) {
      const Lines wrong = s("click @." + q + "button_4");
      EXPECT_TRUE(has(wrong, "goto-play " + s.path(q + "sad") + " 2"));
      EXPECT_EQ(s.clip(quiz).frame(), 18) << "the quiz does not move";
    }
    EXPECT_EQ(s.stage().find(s.path(q + "button_6")), nullptr) << "no next button before frame 32";
    EXPECT_TRUE(inOrder(s("click @." + q + "button_5"),
                        {"goto-play " + s.path(quiz) + " \"a1\"", "goto-play " + s.path(q + "happy") + " 2"}));
    s("tick 15");
    ASSERT_EQ(s.clip(quiz).frame(), 32);
    for (int click = 0; click < 2; ++click) {
      EXPECT_TRUE(inOrder(s("click @." + q + "button_6"),
                          {"goto-play " + s.path(quiz) + " \"a2\"", "sound " + correction}));
      s("tick 15");
      EXPECT_EQ(s.clip(quiz).frame(), 45);
      EXPECT_FALSE(s.clip(quiz).playing());
    }
    EXPECT_EQ(s.copies(correction), 2u);
  }
}

// The two-button reveals answer from their arming frame on, crosswise in
// flase222_68, at every click, silently.
// Wrong then right shows both faces, under the options and the next button
// clear of them.
TEST(Unit21SectionA34, EachStatementQuizsFacesStandUnderItsOptions) {
  for (const auto& [quiz, slide] : {std::pair{"_1flase2_57", 4}, std::pair{"_1flase2_76", 6}}) {
    Section s("u_21_less_3_4_se_a");
    s.startAt(slide, 20);
    expectVerdictsUnderTheOptions(s, quiz, "button_4", "button_5");
    s("tick 20");
    const stage::Rect next = s.stage().bounds(s.clip(std::string(quiz) + ".button_6"));
    for (const char* face : {"happy", "sad"}) {
      const stage::Rect at = s.stage().bounds(s.clip(std::string(quiz) + "." + face));
      EXPECT_LE(at.y + at.h, next.y) << quiz << " " << face;
    }
  }
}

TEST(Unit21SectionA34, EachRevealStartsItsAnswerFromItsArmingFrameOn) {
  struct Case {
    const char* clip;
    int slide;
    int armed;
    std::vector<std::pair<const char*, const char*>> buttons;
  };
  const Case cases[] = {{"flase222_68", 5, 18, {{"button_1", "ans_2"}, {"button_2", "ans_1"}}},
                        {"flase3_86", 7, 22, {{"button_3", "ans_6"}, {"button_4", "ans_7"}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    Section s("u_21_less_3_4_se_a");
    s("click @.start\ntick 3");
    s.jump("s" + std::to_string(c.slide));
    const std::string clip = std::string(c.clip) + ".";
    s("tick " + std::to_string(c.armed - 3));
    EXPECT_EQ(s("click @." + clip + c.buttons.front().first), Lines{}) << "not armed yet";
    s("tick 5");
    for (int click = 0; click < 2; ++click)
      for (const auto& [button, answer] : c.buttons) {
        const Lines trace = s("click @." + clip + button);
        EXPECT_TRUE(has(trace, "goto-play " + s.path(clip + answer) + " 2")) << button;
        EXPECT_EQ(started(trace), Lines{});
        EXPECT_TRUE(s.clip(clip + button).visible());
      }
  }
}

// ---- lesson 5 ---------------------------------------------------------------------

// Every ending plays its mark; the right one also speaks, over its last
// copy. The first quiz answers only from its frame 49.
TEST(Unit21SectionB, EveryEndingPlaysItsMarkAndTheRightOneSpeaks) {
  const std::string package = "u_21_less_5_se_b";
  const char* const quizzes[] = {"stap_1copy2_22", "stap_2copy2_26", "stap_3_30", "stap_4_34", "stap_4copy_38"};
  Section s(package);
  s("click @.start\ntick 3");
  EXPECT_EQ(s("click @.stap_1copy2_22.button_4"), Lines{}) << "not armed before frame 49";
  s("tick 50");
  for (int k = 1; k <= 5; ++k) {
    const std::string quiz = quizzes[k - 1], ending = clipSound(package, quiz, "ending");
    SCOPED_TRACE(quiz);
    if (k > 1) {
      s.jump("s" + std::to_string(k));
      s("tick 3");
    }
    const std::pair<const char*, const char*> wrongs[] = {
        {"button_3", "incorrect_1"}, {"button_5", "incorrect_2"}, {"button_6", "incorrect_3"}};
    for (const auto& [button, mark] : wrongs) {
      const Lines trace = s("click @." + quiz + "." + button);
      EXPECT_TRUE(has(trace, "goto-play " + s.path(quiz + "." + mark) + " 2"));
      EXPECT_EQ(started(trace), Lines{});
    }
    for (int click = 0; click < 2; ++click)
      EXPECT_TRUE(inOrder(s("click @." + quiz + ".button_4"),
                          {"goto-play " + s.path(quiz + ".correct") + " 2", "sound " + ending}));
    EXPECT_EQ(s.copies(ending), 2u);
  }
}

// The ordering board: each item snaps onto the place of its own number and
// goes back from any other drop to where it was picked up; the reset plays
// the board from "a1" on to its setup frame again, where it holds with
// every item back where it started.
TEST(Unit21SectionB, TheBoardSnapsEachItemOntoItsOwnPlaceAndTheResetSetsItUpAgain) {
  Section s("u_21_less_5_se_b");
  s("click @.start\ntick 3\nclick @.button_2\ntick 20");
  ASSERT_EQ(s.slide(), 6);
  EXPECT_EQ(s.rpn(), "---");
  const std::string board = "Symbol59_42.";
  ASSERT_EQ(s.clip("Symbol59_42").frame(), 14);
  std::vector<std::pair<double, double>> starts;
  for (int k = 1; k <= 5; ++k) {
    const std::string item = board + "d_" + std::to_string(k), own = board + "mov_" + std::to_string(k);
    const std::string other = board + "mov_" + std::to_string(k % 5 + 1);
    SCOPED_TRACE(item);
    EXPECT_TRUE(s.clip(item).handCursor());
    const double homeX = s.clip(item).x();
    starts.emplace_back(homeX, s.clip(item).y());
    EXPECT_TRUE(has(s.drag(item, other), "front " + s.path(item)));
    EXPECT_EQ(s.clip(item).x(), homeX);
    s.drag(item, own);
    EXPECT_EQ(s.clip(item).x(), s.clip(own).x());
    EXPECT_EQ(s.clip(item).y(), s.clip(own).y());
    s.drag(item, other);
    EXPECT_EQ(s.clip(item).x(), s.clip(own).x()) << "a miss returns it to its place";
  }
  const Lines reset = s("click @." + board + "button_7");
  EXPECT_TRUE(has(reset, "goto-play " + s.path("Symbol59_42") + " \"a1\""));
  s("tick 15");
  EXPECT_EQ(s.clip("Symbol59_42").frame(), 14);
  EXPECT_FALSE(s.clip("Symbol59_42").playing());
  for (int k = 1; k <= 5; ++k) {
    const auto& item = s.clip(board + "d_" + std::to_string(k));
    EXPECT_EQ(std::make_pair(item.x(), item.y()), starts[k - 1]) << "d_" << k << " is set out afresh";
    EXPECT_EQ(item.listeners(stage::Event::Press).size(), 1u);
  }
}

// ---- lessons 6 and 7 --------------------------------------------------------------

// Section c's board speaks each suggested answer at every click, over one
// another; the slides after it stop no sound, so an answer plays on.
TEST(Unit21SectionC, EachSuggestedAnswerSpeaksAtEveryClickAndPlaysOnPastTheSlide) {
  const std::string package = "u_21_less_6_7_se_c";
  Section s(package);
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  expectEachButtonSpeaks(s, "all_q_22",
                         {{"button_7", "ans_01"}, {"button_8", "ans_02"}, {"button_9", "ans_03"}, {"button_10", "ans_04"},
                          {"button_11", "ans_05"}, {"button_12", "ans_06"}, {"button_13", "ans_07"}},
                         "answer");
  s("click @.all_q_22.button_7\ntick");
  EXPECT_EQ(s.copies(clipSound(package, "all_q_22 button_7", "answer")), 2u);
  s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.audible().size(), 8u) << "slide 3 stops no sound";
  EXPECT_FALSE(s.shows("start")) << "no code hides start, and no slide shows it";
}

// Sections d and e: slides 2 to 6 raise button_2 and leave button_1 raised;
// slide 7 raises button_3 and hides the first pair, which previous shows
// again with button_1 where it stood.
TEST(Unit21SectionsDE, TheEntryFramesRaiseTheirTabAndLeaveTheOthersWhereTheyStand) {
  Section s("u_21_less_6_7_se_d_e");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---") << "only a tab leads on from slide 1";
  s.jump("s2");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8);
  s.jump("s7");
  s("tick 3");
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(shownTabs(s, {1, 2, 3, 4, 5}), "3 5");
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 6);
  EXPECT_EQ(shownTabs(s, {1, 2, 3, 4, 5}), "1 2");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(3), 8) << "no entry frame lowers a tab";
}

}  // namespace
