// The seven section packages of unit 8, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "stage/instance.h"
#include "units_support.h"

namespace {

using namespace units;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {"u_8_less_1_2_se_a", {8, 19, 29, 39, 49, 59, 69, 78, 86, 95, 103}, 110, {}, {}, {},
       {{"--+", "", kEntry, 1, "001"}, {"-++", "", kEntry, -1, ""}, {"+++", "", kEntry, 1, ""},
        {"-++", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""},
        {"-++", "", kEntry, -1, ""}, {"-++", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""},
        {"-++", "", kEntry, -1, ""}, {"-+-", "", kEntry, 1, ""}}},
      {"u_8_less_3_4_se_b_c", kA16, 153, {1, 3, 4},
       {"Symbol22_24", "Symbol23_26", "Symbol24_27", "Symbol25_28", "Symbol26_29", "sss_30", "ans_1_34", "ans_2_37",
        "ans_3_39", "ans_4_41"},
       {},
       {{"--+", "1", kEntry, 1, "001"}, {"+++", "1", kEntry, -1, ""}, {"-++", "3", kEntry, 1, ""},
        {"-+-", "3", kEntry, -1, ""}, {"-++", "1", kEntry, -1, ""}, {"-++", "1", kEntry, -1, ""},
        {"-++", "1", kEntry, -1, ""}, {"-++", "1", kEntry, -1, ""}, {"-++", "1", kEntry, -1, ""},
        {"-+-", "1", kEntry, -1, ""}, {"-++", "3 4", kEntry, -1, ""}, {"-++", "3 4", kNone, -1, ""},
        {"-++", "3 4", kNone, -1, ""}, {"-++", "3 4", kNone, -1, ""}, {"-++", "3 4", kNone, -1, ""},
        {"-+-", "3 4", kNone, -1, ""}}},
      {"u_8_less_3_4_se_d_e",
       {8, 16, 25, 33, 42, 51, 61, 70, 81, 91, 99, 108, 117, 128, 139, 147},
       155,
       {1, 2, 3, 4},
       {"question_ans1_23", "question_ans2_28", "question_ans1", "question_ans2", "question_ans3", "question_ans4",
        "question_ans5", "ans_1_59", "add_1_70", "addi_2_82"},
       {},
       {{"--+", "1 2", kEntry, 1, ""}, {"-+-", "1 2", kEntry, 1, ""}, {"--+", "1 2", kEntry, 1, ""},
        {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""},
        {"-++", "1 2", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""}, {"--+", "3 4", kEntry, 1, ""},
        {"-++", "3 4", kEntry, 1, ""}, {"-++", "3 4", kEntry, -1, ""}, {"-+-", "3 4", kNone, -1, ""},
        {"-++", "3 4", kNone, -1, ""}, {"-++", "3 4", kNone, -1, ""}, {"-++", "3 4", kNone, -1, ""},
        {"-+-", "3 4", kNone, -1, ""}}},
      {"u_8_less_5_6_se_f", kBr6At19, 68, {}, {"all_5_61"}, {},
       {{"--+", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""},
        {"-++", "", kEntry, 1, ""}, {"-++", "", kEntry, 1, ""}, {"-+-", "", {0, 10}, -1, ""}}},
      {"u_8_less_5_6_se_g", kBr7At19, 77, {}, {}, {},
       {{"--+", "", kEntry, 1, "001"}, {"-+-", "", kEntry, 1, ""}, {"--+", "", kEntry, 1, ""},
        {"-++", "", kEntry, 1, ""}, {"-+-", "", kEntry, 1, ""}, {"-++", "", kEntry, -1, ""},
        {"-+-", "", kEntry, -1, ""}}},
      {"u_8_less_7_8_se_h_i",
       {8, 16, 25, 33, 42, 51, 61, 70, 81, 91, 99, 108, 117, 128, 137, 145},
       153,
       {1, 2, 3, 4},
       {"ani_2_73", "ans_que_3_98", "ans_que_3a_104", "ans_que_3as_110", "ans_que_3a5_114"},
       {},
       {{"--+", "1 2", kEntry, 1, ""}, {"-+-", "1 2", kEntry, -1, ""}, {"--+", "1 2", kEntry, 1, ""},
        {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""},
        {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, -1, ""},
        {"-++", "1 2", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""}, {"--+", "3 4", kEntry, 1, ""},
        {"-++", "3 4", kEntry, 1, ""}, {"-++", "3 4", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""},
        {"-+-", "3 4", kEntry, -1, ""}}},
      {"u_8_less_7_8_se_j_k", kA16b, 151, {1, 2, 3, 4}, {}, {},
       {{"---", "1 2", kEntry, 1, ""}, {"--+", "1 2", kEntry, 1, ""}, {"-++", "1 2", kEntry, 1, ""},
        {"-+-", "3 4", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""},
        {"-++", "3 4", kEntry, 1, ""}, {"-+-", "3 4", kEntry, 1, ""}, {"--+", "3 4", {2}, -1, ""},
        {"-+-", "3 4", {3}, 4, ""}, {"-++", "3 4", {3}, 4, ""}, {"-++", "3 4", {4}, 5, ""},
        {"-++", "3 4", {3}, 4, ""}, {"-++", "3 4", {3}, 4, ""}, {"-++", "3 4", {1}, 2, ""},
        {"-+-", "3 4", {1}, -1, ""}}},
  };
  return all;
}

const std::filesystem::path& appFolder() { return unitFolder("unit08_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit8Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks());
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit8Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // The latest arming frame of the unit is 234.
  expectEveryWalk(appFolder(), decks(), {.settle = 240, .apart = true, .uses = kClickInside});
}

// ---- the packages, one by one ----------------------------------------------------

TEST(Unit8SectionA, ReplayOnSlideThreeLeadsBackToTheSilentSlideTwo) {
  Section s("u_8_less_1_2_se_a");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "+++");
  ASSERT_TRUE(s.hearsOnly(narration("u_8_less_1_2_se_a", 3)));
  s("click @.reloadBtn\ntick 3");
  EXPECT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "-++") << "slide 2 hides replay again";
  EXPECT_EQ(s.audible(), Lines{}) << "slide 2 cuts the instruction and speaks nothing";
  s("tick 12\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_TRUE(s.hearsOnly(narration("u_8_less_1_2_se_a", 3))) << "the instruction is spoken again";
  // Leaving a slide early cuts its narration.
  s("click @.nxt_btn\ntick 2\nclick @.nxt_btn\ntick 2");
  EXPECT_TRUE(s.hearsOnly(narration("u_8_less_1_2_se_a", 5)));
  // The last slide: no next; previous leads to the silent slide 10.
  s.jump("s11");
  s("tick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 10);
  EXPECT_EQ(s.audible(), Lines{});
}

// The tabs of the NumberTabs decks with button_1 alone wired: button_2 does
// nothing, button_1 leads to its label and moves both tabs. In section g
// "number" opens slide 3, which no other control enters.
TEST(Unit8SectionsAFG, OnlyButtonOneAnswersAndItMovesBothTabs) {
  const std::vector<std::tuple<const char*, int, const char*>> decks = {
      {"u_8_less_1_2_se_a", 1, "--+"}, {"u_8_less_5_6_se_f", 1, "--+"}, {"u_8_less_5_6_se_g", 3, "--+"}};
  for (const auto& [name, slide, rpn] : decks) {
    SCOPED_TRACE(name);
    Section s(name);
    s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
    EXPECT_FALSE(s.wired("button_2"));
    EXPECT_EQ(s("click @.button_2\ntick"), (Lines{}));
    expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
    EXPECT_EQ(s.slide(), slide);
    EXPECT_EQ(s.rpn(), rpn) << "the slide hides previous: no control leads back before it";
  }
}

TEST(Unit8SectionsBC, EachCardAndAnswerCutsWhatSoundsAndSpeaksItsOwnSentence) {
  Section s("u_8_less_3_4_se_b_c");
  const auto sentence = [](const std::string& clip, const std::string& role) {
    return snd("u_8_less_3_4_se_b_c " + clip + " " + role);
  };
  s("click @.start\ntick 3");
  ASSERT_TRUE(s.hears(narration("u_8_less_3_4_se_b_c", 1)));
  const Lines first = s("click @.Symbol22_24.button_1");
  EXPECT_TRUE(inOrder(first, {"goto-stop " + s.path("Symbol22_24") + " 2", "sound-stop-all",
                              "sound " + sentence("Symbol22_24", "statement")}));
  EXPECT_TRUE(s.hearsOnly(sentence("Symbol22_24", "statement"))) << "the narration is cut";
  s("tick 3\nclick @.sss_30.button_1\ntick");
  EXPECT_TRUE(s.hearsOnly(sentence("sss_30", "statement false")));
  // A flipped card stays on frame 2 and speaks again from the start.
  s("click @.Symbol22_24.button_1\ntick 3");
  EXPECT_EQ(s.clip("Symbol22_24").frame(), 2);
  EXPECT_FALSE(s.clip("Symbol22_24").playing());
  EXPECT_TRUE(s.hearsOnly(sentence("Symbol22_24", "statement")));

  // Replay on slide 2 leads back to slide 1, which speaks its instruction again.
  s("click @.nxt_btn\ntick 3");
  ASSERT_EQ(s.rpn(), "+++");
  s("click @.reloadBtn\ntick 3");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_EQ(s.rpn(), "--+");
  EXPECT_TRUE(s.hearsOnly(narration("u_8_less_3_4_se_b_c", 1)));

  // The answer clips of slide 3 run to their rest frames; a click during the
  // run starts it again from frame 2.
  s.jump("s3");
  s("tick 10\nclick @.ans_2_37.button_4\ntick 5");
  EXPECT_EQ(s.clip("ans_2_37").frame(), 7);
  EXPECT_TRUE(s.hearsOnly(sentence("ans_2_37", "corrected")));
  s("click @.ans_1_34.button_3\ntick 3");
  EXPECT_TRUE(s.hearsOnly(sentence("ans_1_34", "corrected")));
  s("click @.ans_2_37.button_4");
  EXPECT_EQ(s.clip("ans_2_37").frame(), 2);
  s("tick 30");
  EXPECT_EQ(s.clip("ans_2_37").frame(), 18);
  EXPECT_EQ(s.clip("ans_1_34").frame(), 17);
  EXPECT_FALSE(s.clip("ans_1_34").playing());
  EXPECT_TRUE(s.hearsOnly(sentence("ans_2_37", "corrected")));
}

TEST(Unit8SectionsBC, TheTwoWiredTabsMoveTheirOwnListsAndTheOthersDoNothing) {
  Section s("u_8_less_3_4_se_b_c");
  // The start screen shows no tab: the second pair, which frame 1 hides,
  // stands there alone, faded.
  s("tick");
  for (const char* tab : {"button_3", "button_4"}) {
    EXPECT_FALSE(s.clip(tab).visible()) << tab;
    EXPECT_FALSE(hasPointerLooks(s.clip(tab))) << tab;
  }
  EXPECT_FALSE(s.stage().find(s.path("button_1")));
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.clip("button_3").visible()) << "frame 1 and slide 1 hide the second pair";
  EXPECT_FALSE(s.shows("start"));
  // button_1 leaves button_2 where it stands.
  const Lines one = s("click @.button_1");
  expectTabClick(s, one, "activity", {moved(s, 1, kRaised), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  EXPECT_FALSE(has(one, "move " + s.path("button_2")));
  s("tick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 3);
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 2, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 3);
  // Slide 4 hides next; slide 11 shows button_4, which has no listener.
  s("tick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.rpn(), "-+-");
  EXPECT_FALSE(s.wired("button_2"));
  EXPECT_FALSE(s.wired("button_4"));
  // An entry frame that only shows a tab leaves it where the click put it.
  s.jump("s5");
  EXPECT_EQ(s.tabY(1), 4.2);
  s.jump("s6");
  EXPECT_EQ(s.tabY(1), 8);
  // No entry frame shows the start button again.
  for (int k = 1; k <= 16; ++k) {
    s.jump("s" + std::to_string(k));
    EXPECT_FALSE(s.shows("start")) << "slide " << k;
  }
}

TEST(Unit8SectionsDE, TheRightOptionCutsTheNarrationAndSpeaksAWrongOneOnlyMarks) {
  Section s("u_8_less_3_4_se_d_e");
  const std::string answer = snd("u_8_less_3_4_se_d_e question_ans1_30 answer");
  // "additional" stands on slide 3, the first slide that next does not reach.
  s("click @.start\ntick 3\nclick @.button_2\ntick 3");
  ASSERT_EQ(s.slide(), 3);
  EXPECT_EQ(s("click @.question_ans1.button_8"), (Lines{})) << "not armed before frame 151";
  s("tick 160");
  ASSERT_EQ(s.clip("question_ans1").frame(), 151);
  EXPECT_FALSE(s.clip("question_ans1").playing());
  const Lines wrong = s("click @.question_ans1.button_7");
  EXPECT_TRUE(has(wrong, "goto-play " + s.path("question_ans1.ans_not") + " 2"));
  EXPECT_TRUE(s.hearsOnly(narration("u_8_less_3_4_se_d_e", 3))) << "a wrong option lets the narration go on";
  for (int click = 0; click < 2; ++click) {
    const Lines right = s("click @.question_ans1.button_8\ntick 2");
    EXPECT_TRUE(inOrder(right, {"goto-play " + s.path("question_ans1.ans_yes") + " 2", "sound-stop-all",
                                "sound " + answer}));
    EXPECT_TRUE(s.hearsOnly(answer));
  }
  // The fourth option's mark is named a1.
  EXPECT_TRUE(has(s("click @.question_ans1.button_10"), "goto-play " + s.path("question_ans1.a1") + " 2"));

  // Slide 1's quiz arms only on its frame 234; slide 2's on frame 1 and plays on.
  s.jump("s1");
  s("tick 200");
  EXPECT_EQ(s("click @.question_ans1_23.button_8"), (Lines{}));
  s("tick 40");
  EXPECT_TRUE(inOrder(s("click @.question_ans1_23.button_8"), {"goto-play " + s.path("question_ans1_23.ans_2") + " 2",
                                                             "sound-stop-all"}));
  s.jump("s2");
  s("tick");
  EXPECT_TRUE(has(s("click @.question_ans2_28.button_7"), "sound-stop-all"));
}

TEST(Unit8SectionsDE, TheAdviceBoardSpeaksOverItselfAndTheTabsMoveAllFour) {
  Section s("u_8_less_3_4_se_d_e");
  s("click @.start\ntick 3");
  // "additional_1" stands on slide 9, after slide 8, which hides next.
  expectTabClick(s, s("click @.button_2"), "additional",
                 {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  // Next pages on from slide 3 to slide 8, where the second pair shows.
  for (int k = 4; k <= 8; ++k) s("tick 3\nclick @.nxt_btn");
  s("tick 3");
  ASSERT_EQ(s.slide(), 8);
  expectTabClick(s, s("click @.button_4"), "additional_1",
                 {moved(s, 4, kRaised), moved(s, 1, kLowered), moved(s, 2, kLowered), moved(s, 3, kLowered)});
  ASSERT_EQ(s.slide(), 9);
  s("tick 3");
  const std::string advice = snd("u_8_less_3_4_se_d_e ans_1_59 advice 1");
  s("click @.ans_1_59.button_1\ntick 4");
  const Lines again = s("click @.ans_1_59.button_1");
  EXPECT_TRUE(has(again, "goto-play " + s.path("ans_1_59.ans_1") + " 2"));
  EXPECT_FALSE(has(again, "sound-stop-all"));
  const Lines now = s.audible();
  EXPECT_EQ(std::count_if(now.begin(), now.end(), containing(advice)), 2) << "a second copy over the first";
  EXPECT_TRUE(s.hears(narration("u_8_less_3_4_se_d_e", 9)));
  // The silent boards only reveal; nothing hides their hint.
  s.jump("s10");
  s("tick 3\nclick @.add_1_70.button_1\ntick");
  EXPECT_TRUE(s.clip("add_1_70.blink").visible());
  EXPECT_TRUE(s.clip("add_1_70.button_1").visible());
}

TEST(Unit8SectionF, EachSoundButtonSpeaksItsWordAloneOnceTheBoardIsArmed) {
  Section s("u_8_less_5_6_se_f");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  EXPECT_EQ(s("click @.all_5_61.button_11"), (Lines{})) << "not armed before frame 29";
  s("tick 30");
  ASSERT_EQ(s.clip("all_5_61").frame(), 29);
  EXPECT_FALSE(s.clip("all_5_61").playing());
  const std::string word = narration("u_8_less_5_6_se_f", 2);
  EXPECT_TRUE(inOrder(s("click @.all_5_61.button_11"), {"sound-stop-all", "sound " + word}));
  EXPECT_TRUE(s.hearsOnly(word));
  const std::vector<std::pair<const char*, int>> buttons = {{"button_14", 5}, {"button_12", 3}, {"button_13", 4}};
  for (const auto& [button, slide] : buttons) {
    s(std::string("click @.all_5_61.") + button + "\ntick");
    EXPECT_TRUE(s.hearsOnly(narration("u_8_less_5_6_se_f", slide))) << button;
  }
  EXPECT_FALSE(s.shows("start")) << "no deck script hides the start button, and no slide shows it";
  // Slide 6 holds on frame 68; its second hold stops every sound and holds on 77.
  s("click @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 20");
  ASSERT_EQ(s.slide(), 6);
  EXPECT_EQ(s.root().frame(), 68);
  EXPECT_EQ(s.rpn(), "-+-");
  s.probe();
  s.stage().gotoFrame(s.root(), 69, true);
  s("tick 20");
  EXPECT_FALSE(s.hears(kProbe));
  EXPECT_EQ(s.root().frame(), 77);
}

TEST(Unit8SectionG, TheRunsMeetOnlyBackwards) {
  Section s("u_8_less_5_6_se_g");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "-+-");
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 1);
  s.jump("s3");
  s("tick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "-+-");
  s.jump("s6");
  s("tick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_TRUE(s.hearsOnly(narration("u_8_less_5_6_se_g", 5)));
  EXPECT_FALSE(s.shows("start"));
}

TEST(Unit8SectionsHI, TheMatchedBoardHidesAHitSendsAMissHomeAndResets) {
  Section s("u_8_less_7_8_se_h_i");
  s("click @.start\ntick 3");
  s.jump("s10");
  s("tick 3");
  ASSERT_EQ(s.clip("ani_2_73").frame(), 2);
  EXPECT_FALSE(s.clip("ani_2_73").playing());
  // A release before any press finds no target and changes nothing.
  const Lines early = s("release @.ani_2_73.item_a");
  EXPECT_FALSE(has(early, "hide ") || has(early, "move "));
  const double homeX = s.clip("ani_2_73.item_b").x(), homeY = s.clip("ani_2_73.item_b").y();
  // item_b over item_a's target misses and goes home, drawn above the others.
  const Lines miss = s.drag("ani_2_73.item_b", "ani_2_73.hit_1");
  EXPECT_TRUE(has(miss, "front " + s.path("ani_2_73.item_b")));
  EXPECT_EQ(s.clip("ani_2_73.item_b").x(), homeX);
  EXPECT_EQ(s.clip("ani_2_73.item_b").y(), homeY);
  EXPECT_TRUE(s.clip("ani_2_73.item_b").visible());
  EXPECT_EQ(s.clip("ani_2_73").children().back()->name(), "item_b");
  // item_a over its own target is hidden and its answer runs on.
  const Lines hit = s.drag("ani_2_73.item_a", "ani_2_73.hit_1");
  EXPECT_TRUE(has(hit, "hide " + s.path("ani_2_73.item_a")));
  EXPECT_TRUE(has(hit, "play " + s.path("ani_2_73.ans_1")));
  s("tick 5");
  EXPECT_FALSE(s.clip("ani_2_73.item_a").visible());
  // The reset brings the five items back at their homes, the answers resting.
  s("click @.ani_2_73.btn_1\ntick 3");
  EXPECT_EQ(s.clip("ani_2_73").frame(), 2);
  EXPECT_TRUE(s.clip("ani_2_73.item_a").visible());
  EXPECT_EQ(s.clip("ani_2_73.ans_1").frame(), 1);
  EXPECT_EQ(s.clip("ani_2_73.item_b").x(), homeX);
}

TEST(Unit8SectionsHI, EachAnswerCutsTheQuestionAndTheTabsMoveAllFour) {
  Section s("u_8_less_7_8_se_h_i");
  s("click @.start\ntick 3");
  // "additional" stands on slide 3, after slide 2, which hides next.
  expectTabClick(s, s("click @.button_2"), "additional",
                 {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 3);
  // Next on slide 10 enters slide 11 and the second pair; previous goes back.
  s.jump("s10");
  s("tick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 11);
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_FALSE(s.clip("button_1").visible());
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 10);
  EXPECT_TRUE(s.clip("button_1").visible());
  EXPECT_EQ(s.tabY(2), 8);
  // "additional_1" stands on slide 12, after slide 11, which hides next.
  s("click @.nxt_btn\ntick 3\nclick @.button_4\ntick 3");
  ASSERT_EQ(s.slide(), 12);
  const std::string answer = snd("u_8_less_7_8_se_h_i ans_que_3_98 answer");
  for (int click = 0; click < 2; ++click) {
    const Lines trace = s("click @.ans_que_3_98.button_9\ntick");
    EXPECT_TRUE(inOrder(trace, {"goto-play " + s.path("ans_que_3_98.ans_2") + " 2", "sound-stop-all", "sound " + answer}));
    EXPECT_TRUE(s.hearsOnly(answer));
    EXPECT_TRUE(s.clip("ans_que_3_98.button_9").visible());
  }
  s.jump("s16");
  s("tick 20");
  EXPECT_EQ(s.root().frame(), 153);
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 15);
}

// Frame 1 of each reveal clip stops it first, then adds the reveal listener,
// the flag listener, and sets the play flag.
TEST(Unit8SectionsHI, EachRevealClipStopsFirstThenArmsItsButtonAndItsFlag) {
  Section s("u_8_less_7_8_se_h_i");
  s("click @.start\ntick 3");
  expectEachClipBegins(s,
                       {{"ans_que_3_98", 12}, {"ans_que_3a_104", 13}, {"ans_que_3as_110", 14}, {"ans_que_3a5_114", 15}},
                       1,
                       {"stop @", "listen @.button_9 click @:button_9_click", "listen @.button_9 click @:button_9_sound",
                        "field @ fl_ToPlay true"});
}

TEST(Unit8SectionsJK, ButtonFourDoesNothingAndEveryWiredTabLowersIt) {
  Section s("u_8_less_7_8_se_j_k");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  // "additional" stands on slide 2, after slide 1, which hides next.
  expectTabClick(s, s("click @.button_2"), "additional",
                 {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 2);
  // Slides 2 and 3 raise button_2 and leave button_1 where it stands.
  s("click @.button_1\ntick 3\nclick @.button_2\ntick 3");
  s.jump("s1");
  EXPECT_EQ(s.tabY(1), 8);
  s.jump("s3");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8);
  s("tick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 4);
  EXPECT_FALSE(s.wired("button_4"));
  EXPECT_EQ(s("click @.button_4\ntick"), (Lines{}));
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 2, kLowered), moved(s, 4, kLowered)});
  // Previous on slides 5, 6, 7 and 11 leads back to a slide that hides next.
  for (const int k : {5, 6, 7, 11}) {
    s.jump("s" + std::to_string(k));
    s("tick 5\nclick @.pre_btn\ntick 5");
    EXPECT_EQ(s.slide(), k - 1);
    EXPECT_FALSE(s.clip("nxt_btn").visible());
  }
}

}  // namespace
