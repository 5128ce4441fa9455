// The six section packages of unit 6, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "units_support.h"

namespace {

using namespace units;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

// A deck of the unit and the ticks after which its latest clip is armed.
struct Deck : units::Deck {
  int settle;
};

const std::vector<int> kBr9 = {8, 18, 28, 38, 48, 58, 68, 77, 84};

// Section d's time facts, which e speaks on slides 3 to 9 and f on 8 and 9.
const char* const kD3 = "u_6_less_2_3_se_d s3";
const char* const kD4 = "u_6_less_2_3_se_d s4";
const char* const kD5 = "u_6_less_2_3_se_d s5";
const char* const kD6 = "u_6_less_2_3_se_d s6";
const char* const kD7 = "u_6_less_2_3_se_d s7";
const char* const kD8 = "u_6_less_2_3_se_d s8";
const char* const kD9 = "u_6_less_2_3_se_d s9";

const std::vector<Deck>& decks() {
  static const std::vector<Deck> all = {
      {{"u_6_less_1_se_a_b_c", "u_6_less_1_se_a_b_c", kA16c, 149, {1, 2, 3, 4, 5, 6}, {"all_22", "all_46", "Symbol26_64"},
       {{"---", "1 2", "e", "*"}, {"--+", "1 2", "e", "*"}, {"-++", "3 4", "e", "*"}, {"-+-", "3 4", "e", "*"},
        {"--+", "3 4", "e", "*"}, {"-++", "3 4", "e", "*"}, {"-+-", "5 6", "e", "*"}, {"-++", "3 4", "e", ""},
        {"-++", "3 4", "", ""}, {"-++", "5 6", "", ""}, {"-+-", "5 6", "", ""}, {"-++", "5 6", "", ""},
        // slides 13 to 16 leave button_5 and button_6 as slide 12 left them
        {"-++", "3 4 5 6", "", ""}, {"-+-", "3 4 5 6", "", ""}, {"-++", "3 4 5 6", "", ""},
        {"-+-", "3 4 5 6", "", ""}}}, 150},
      {{"u_6_less_2_3_se_d", "u_6_less_2_3_se_d", kBr9, 88, {}, {},
       {{"---", "", "e", "*"}, {"---", "", "e", ""}, {"-++", "", "e", "*"}, {"-+-", "", "e9", "*"},
        {"-++", "", "", "*", nullptr, 0}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"},
        {"-+-", "", "e", "*"}}}, 20},
      {{"u_6_less_2_3_se_e", "u_6_less_2_3_se_e", kBr9, 88, {}, {"ans_1_28"},
       {{"---", "", "e", "*"}, {"---", "", "e", "*"}, {"-++", "", "e", kD3}, {"-+-", "", "e", kD4},
        {"-++", "", "e", kD5}, {"-++", "", "e", kD6}, {"-++", "", "e", kD7}, {"-++", "", "e", kD8},
        {"-+-", "", "e", kD9}}}, 20},
      {{"u_6_less_4_5_se_f", "u_6_less_4_5_se_f", kBr9, 88, {}, {"Symbol15_57", "one_80", "two_85", "three_86", "foure_87", "five_88"},
       {{"--+", "", "e", "*"}, {"-+-", "", "e", ""}, {"--+", "", "e", "*"}, {"-++", "", "e", "*"},
        {"-++", "", "e", "*"}, {"-++", "", "e", "*"}, {"-+-", "", "e", "*"}, {"-++", "", "e", kD8},
        {"-+-", "", "e", kD9}}}, 130},
      {{"u_6_less_6_7_se_g_h", "u_6_less_6_7_se_g_h", kA16b, 151, {1, 2, 3, 4},
       {"sss_29", "Symbol22_23", "Symbol23_25", "Symbol24_26", "Symbol25_27", "Symbol26_28", "all_1_31", "ans_1_39",
        "ans_2_42", "ans_3_44"},
       {{"--+", "1 2", "e", "*"}, {"---", "1 2", "e", "*"}, {"--+", "1 2", "e", "*"}, {"-++", "3 4", "e", "*"},
        {"-+-", "3 4", "e", "u_6_less_6_7_se_g_h s2"}, {"-+-", "3 4", "", ""}, {"-++", "3 4", "", ""},
        {"-+-", "3 4", "", ""}, {"--+", "3 4", "", ""}, {"-+-", "3 4", "", ""}, {"-++", "3 4", "", ""},
        {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""},
        {"-+-", "3 4", "", ""}}}, 30},
      {{"u_6_less_6_7_se_i_j", "u_6_less_6_7_se_i_j", kA16, 153, {1, 3, 4}, {},
       {{"--+", "1", "e", "*"}, {"-++", "1", "e", "*"}, {"-++", "1", "e", ""}, {"-++", "1", "e", "*"},
        {"-+-", "3 4", "e", "*"}, {"--+", "3 4", "e", "*"}, {"-+-", "3 4", "e", ""}, {"-+-", "3 4", "e", ""},
        {"---", "3 4", "e", ""}, {"-++", "3 4", "e", ""}, {"-++", "3 4", "e", ""}, {"-++", "3 4", "", ""},
        {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-+-", "3 4", "", ""}}}, 20},
  };
  return all;
}

const std::filesystem::path& appFolder() { return unitFolder("unit06_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit6Decks, EverySlideIsEnteredAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks());
}

TEST(Unit6Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  expectEveryWalk(appFolder(), decks(), [](const Deck& deck) { return WalkRules{deck.settle}; });
}

// ---- the packages, one by one ----------------------------------------------------

// True when a click ran a handler.
bool clicked(const Lines& trace) { return has(trace, " click "); }
std::vector<std::string> lowered(Section& s, std::initializer_list<int> tabs) {
  std::vector<std::string> out;
  for (const int k : tabs) out.push_back(moved(s, k, kLowered));
  return out;
}
std::vector<std::string> raisedThen(Section& s, int tab, std::initializer_list<int> others) {
  std::vector<std::string> out = {moved(s, tab, kRaised)};
  for (const auto& m : lowered(s, others)) out.push_back(m);
  return out;
}
// Drags a board's item by the pointer so that its box ends `dx`, `dy` past
// touching the target's box at its top left corner.
Lines dragToCorner(Section& s, const std::string& item, const std::string& target, double dx, double dy) {
  const auto from = s.stage().bounds(s.clip(item));
  const auto to = s.stage().bounds(s.clip(target));
  const double px = from.x + from.w / 2, py = from.y + from.h / 2;
  const double mx = to.x - (from.x + from.w) + dx, my = to.y - (from.y + from.h) + dy;
  return s("move " + std::to_string(px) + " " + std::to_string(py) + "\ndown\nmove " + std::to_string(px + mx) + " " +
           std::to_string(py + my) + "\nup");
}

TEST(Unit6SectionD, OnlyTheNumberTabLeavesSlideOneAndSlideFiveSpeaksOverSlideSix) {
  Section s("u_6_less_2_3_se_d");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  EXPECT_FALSE(clicked(s("click @.button_2"))) << "button_2 has no listener";
  // "number" leads from slide 1 on to slide 5, which no other control
  // enters going forward (previous walks back from there to slide 2); slide
  // 5 speaks at once, over what still sounds.
  s("tick 3");
  const std::string first = snd("u_6_less_2_3_se_d s1");
  ASSERT_TRUE(s.hears(first));
  const Lines number = s("click @.button_1");
  expectTabClick(s, number, "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)}, false);
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "-++");
  EXPECT_TRUE(s.hears(first));
  EXPECT_TRUE(s.hears(snd("u_6_less_2_3_se_d s5")));
  // Slide 2 is reached by previous from slide 3, and shows nothing.
  s.jump("s3");
  s("tick\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "---");
  // Previous from slide 6 enters slide 5, which speaks at once over slide 6.
  s.jump("s6");
  s("tick 2");
  s("click @.pre_btn");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_TRUE(s.hears(snd("u_6_less_2_3_se_d s6")));
  EXPECT_TRUE(s.hears(snd("u_6_less_2_3_se_d s5")));
  // Slide 4 hides next; at rest on 47 it stops every sound.
  s.jump("s4");
  s("tick 2");
  EXPECT_EQ(s.rpn(), "-+-");
  EXPECT_TRUE(s.hears(snd("u_6_less_2_3_se_d s4")));
  s("tick 8");
  EXPECT_EQ(s.root().frame(), 47);
  EXPECT_EQ(s.audible(), Lines{});
}

TEST(Unit6SectionE, TheTabsAnswerFromFrameNineAndEachWordHidesOnlyOnItsOwnTarget) {
  Section s("u_6_less_2_3_se_e");
  s("click @.start");
  ASSERT_EQ(s.root().frame(), 8);
  EXPECT_FALSE(clicked(s("click @.button_2"))) << "wired on frame 9";
  const Lines nine = s("tick");
  EXPECT_TRUE(inOrder(nine, {moved(s, 1, kRaised), "listen " + s.path("button_1"), "listen " + s.path("button_2"),
                             "sound " + snd("u_6_less_2_3_se_e s1")}));
  // "additional" leads to slide 3, and previous from there to the board.
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 3);
  s("tick\nclick @.pre_btn\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  const std::string b = "ans_1_28.";
  // chips belongs on hit_1: dropped on hit_2 it goes home.
  const double homeX = s.clip(b + "chips").x(), homeY = s.clip(b + "chips").y();
  s.drag(b + "chips", b + "hit_2");
  EXPECT_TRUE(s.clip(b + "chips").visible());
  EXPECT_EQ(s.clip(b + "chips").x(), homeX);
  EXPECT_EQ(s.clip(b + "chips").y(), homeY);
  // On hit_1 it is hidden and its two answers play; milk, of the same
  // target, stays where it is and is placed by itself.
  const Lines hit = s.drag(b + "chips", b + "hit_1");
  EXPECT_FALSE(s.clip(b + "chips").visible());
  EXPECT_TRUE(has(hit, "play " + s.path(b + "mov_chips")));
  EXPECT_TRUE(has(hit, "play " + s.path(b + "pic_chips")));
  EXPECT_TRUE(s.clip(b + "milk").visible());
  s.drag(b + "milk", b + "hit_1");
  EXPECT_FALSE(s.clip(b + "milk").visible());
  // rice's answers are mov_rich and pic_rich.
  const Lines rice = s.drag(b + "rice", b + "hit_5");
  EXPECT_TRUE(has(rice, "play " + s.path(b + "mov_rich")));
  EXPECT_TRUE(has(rice, "play " + s.path(b + "pic_rich")));
  EXPECT_EQ(started(hit), Lines{}) << "the board has no sound";
  // Held in the air the item follows the pointer; let go there, it goes home.
  const double eggX = s.clip(b + "egg").x();
  const auto egg = s.stage().bounds(s.clip(b + "egg"));
  s("move " + std::to_string(egg.x + 5) + " " + std::to_string(egg.y + 5) + "\ndown\nmove " +
    std::to_string(egg.x + 45) + " " + std::to_string(egg.y + 5));
  EXPECT_EQ(s.clip(b + "egg").x(), eggX + 40);
  s("up");
  EXPECT_EQ(s.clip(b + "egg").x(), eggX);
}

TEST(Unit6SectionF, AQuestionAnswersFromItsArmingFrameWithFacesAndTheRightOptionSpeaks) {
  Section s("u_6_less_4_5_se_f");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick");
  ASSERT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "-+-");
  EXPECT_EQ(s.audible(), Lines{}) << "slide 2 speaks nothing";
  // The jump button sends the deck to "a1", the first question, every time.
  for (int k = 0; k < 2; ++k) {
    s("click @.Symbol15_57.button_3");
    EXPECT_EQ(s.slide(), 3);
    EXPECT_EQ(s.rpn(), "--+");
    s.jump("s2");
  }
  // two_85 answers only from frame 34.
  s.jump("s4");
  EXPECT_FALSE(clicked(s("click @.two_85.btn_3")));
  s("tick 40");
  EXPECT_EQ(s.clip("two_85").frame(), 34);
  EXPECT_FALSE(s.clip("two_85").playing());
  const std::string answer = snd("u_6_less_4_5_se_f two_85 answer");
  const std::string q = s.path("two_85.");
  EXPECT_TRUE(inOrder(s("click @.two_85.btn_3"), {"goto-play " + q + "happy 2", "sound " + answer}));
  s("tick 3");
  const Lines again = s("click @.two_85.btn_3");
  EXPECT_TRUE(has(again, "goto-play " + q + "happy 2"));
  EXPECT_EQ(count(s.audible(), answer), 2u);
  const Lines wrong = s("click @.two_85.btn_1");
  EXPECT_TRUE(has(wrong, "goto-play " + q + "sad 2"));
  EXPECT_FALSE(has(wrong, q + "happy"));
  EXPECT_EQ(started(wrong), Lines{});
  s("click @.nxt_btn");
  EXPECT_FALSE(s.hears(answer)) << "the next slide stops every sound";
  // one_80 arms only on frame 124; its right option is btn_2.
  s.jump("s3");
  s("tick 100");
  EXPECT_FALSE(clicked(s("click @.one_80.btn_2")));
  s("tick 30");
  EXPECT_EQ(s.clip("one_80").frame(), 124);
  EXPECT_EQ(started(s("click @.one_80.btn_2")), Lines{"sound " + snd("u_6_less_4_5_se_f one_80 answer")});
}

// Wrong then right shows both faces, under the options and beside none.
TEST(Unit6SectionF, EachQuestionsFacesStandUnderItsOptions) {
  for (const auto& [quiz, slide, right] : {std::tuple{"one_80", 3, "btn_2"}, std::tuple{"two_85", 4, "btn_3"},
                                          std::tuple{"three_86", 5, "btn_3"}, std::tuple{"five_88", 7, "btn_3"}}) {
    Section s("u_6_less_4_5_se_f");
    s.startAt(slide, 130);
    expectVerdictsUnderTheOptions(s, quiz, "btn_1", right);
  }
}

TEST(Unit6SectionsGH, TheTabsLeadBetweenTheRunsAndButtonFourIsDead) {
  Section s("u_6_less_6_7_se_g_h");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick");
  ASSERT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "---");
  expectTabClick(s, s("click @.button_2"), "additional", raisedThen(s, 2, {1, 3, 4}));
  ASSERT_EQ(s.slide(), 3);
  const Lines fourth = s("click @.nxt_btn");
  EXPECT_EQ(s.slide(), 4);
  EXPECT_FALSE(s.clip("button_1").visible());
  EXPECT_FALSE(s.clip("button_2").visible());
  EXPECT_TRUE(s.clip("button_4").visible());
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(count(fourth, " move "), 1u);
  // Back on slide 3, button_2 is raised again; button_1 keeps the click's height.
  const Lines third = s("click @.pre_btn");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_TRUE(s.clip("button_1").visible());
  EXPECT_FALSE(s.clip("button_3").visible());
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(1), 4.2);
  EXPECT_EQ(count(third, " move "), 1u);
  s.jump("s4");
  EXPECT_FALSE(clicked(s("click @.button_4")));
  expectTabClick(s, s("click @.button_3"), "activity_1", raisedThen(s, 3, {1, 4, 2}), false);  // its entry stops nothing
  s.jump("s2");
  expectTabClick(s, s("click @.button_1"), "activity", raisedThen(s, 1, {2, 3, 4}));
  EXPECT_EQ(s.slide(), 1);
}

TEST(Unit6SectionsGH, CardsFlipAndSpeakAgainAnswersRevealOnceAndCorrectionsSpeakAtRest) {
  Section s("u_6_less_6_7_se_g_h");
  s("click @.start\ntick 3");
  const std::string verdict = snd("u_6_less_6_7_se_g_h Symbol22_23 false");
  EXPECT_EQ(started(s("click @.Symbol22_23.button_1")), Lines{"sound " + verdict});
  s("tick 3");
  EXPECT_EQ(s.clip("Symbol22_23").frame(), 2);
  EXPECT_FALSE(s.clip("Symbol22_23").playing());
  s("click @.Symbol22_23.button_1\ntick");
  EXPECT_EQ(count(s.audible(), verdict), 2u);
  EXPECT_EQ(s.clip("Symbol22_23").frame(), 2);
  // Each gap's answer starts once: its button hides itself.
  s.jump("s3");
  s("tick 2");
  const std::string r = s.path("all_1_31.");
  const Lines reveal = s("click @.all_1_31.button_2");
  EXPECT_TRUE(inOrder(reveal, {"goto-play " + r + "ans_2 2", "hide " + r + "button_2"}));
  EXPECT_EQ(started(reveal), Lines{});
  EXPECT_FALSE(clicked(s("click @.all_1_31.button_2")));
  // A corrected sentence: a click during the run starts it again from
  // frame 2; each arrival at the rest frame speaks on a new channel.
  s.jump("s4");
  s("tick 2");
  const std::string corrected = snd("u_6_less_6_7_se_g_h ans_1_39 corrected");
  s("click @.ans_1_39.button_3\ntick 5\nclick @.ans_1_39.button_3");
  EXPECT_EQ(s.clip("ans_1_39").frame(), 2);
  EXPECT_EQ(started(s("tick 14")), Lines{});
  const Lines rest = s("tick");
  EXPECT_EQ(s.clip("ans_1_39").frame(), 17);
  EXPECT_FALSE(s.clip("ans_1_39").playing());
  EXPECT_TRUE(has(rest, "field " + s.path("ans_1_39") + " amyExternalSound_5 <sound " + corrected + ">"));
  EXPECT_EQ(started(rest), Lines{"sound " + corrected});
  s("click @.ans_1_39.button_3\ntick 15");
  EXPECT_EQ(count(s.audible(), corrected), 2u);
}

TEST(Unit6SectionsIJ, TheTabsCrossBetweenSlidesFiveAndSixAndPagingMovesNoTab) {
  Section s("u_6_less_6_7_se_i_j");
  s("tick");
  // The start screen shows no tab: button_4 alone stands there, for frame 1
  // hides it, in a faded copy that no pointer lights up.
  EXPECT_FALSE(s.clip("button_4").visible()) << "frame 1 hides button_4";
  EXPECT_FALSE(hasPointerLooks(s.clip("button_4")));
  for (const char* tab : {"button_1", "button_2", "button_3"}) EXPECT_FALSE(s.stage().find(s.path(tab))) << tab;
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.clip("button_4").visible()) << "hidden on slide 1 as frame 1 left it";
  EXPECT_TRUE(hasPointerLooks(s.clip("button_4")));
  EXPECT_FALSE(s.clip("button_2").visible());
  s("click @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  ASSERT_TRUE(s.hears(snd("u_6_less_6_7_se_i_j s2")));
  s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.audible(), Lines{}) << "slide 3 stops slide 2's narration and speaks nothing";
  s("click @.nxt_btn\ntick");
  const Lines fifth = s("click @.nxt_btn");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_FALSE(s.clip("button_1").visible());
  EXPECT_TRUE(s.clip("button_3").visible());
  EXPECT_TRUE(s.clip("button_4").visible());
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(count(fifth, " move "), 1u);
  const Lines back = s("click @.pre_btn");
  EXPECT_EQ(s.slide(), 4);
  EXPECT_TRUE(s.clip("button_1").visible());
  EXPECT_FALSE(s.clip("button_3").visible());
  EXPECT_EQ(count(back, " move "), 0u);
  // Across from slide 5 to slide 6 only by a tab.
  s.jump("s5");
  expectTabClick(s, s("click @.button_4"), "additional_1", raisedThen(s, 4, {1, 3}));
  EXPECT_EQ(s.slide(), 6);
  EXPECT_EQ(s.rpn(), "--+");
  expectTabClick(s, s("click @.button_3"), "activity_1", raisedThen(s, 3, {1, 4}));
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.tabY(4), 4.2);
  s.jump("s9");
  EXPECT_EQ(s.rpn(), "---");
}

TEST(Unit6SectionsABC, SlideOneIsLeftByTheTabsAndEachTabPlacesItsOwn) {
  Section s("u_6_less_1_se_a_b_c");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  EXPECT_FALSE(s.shows("start"));
  expectTabClick(s, s("click @.button_2"), "additional", raisedThen(s, 2, {1, 3, 4, 5, 6}));
  ASSERT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "--+");
  s("click @.nxt_btn\ntick\nclick @.nxt_btn\ntick");
  EXPECT_EQ(s.slide(), 4);
  EXPECT_EQ(s.rpn(), "-+-");
  // button_4 leads to "additional_2", slide 5, which next does not reach.
  expectTabClick(s, s("click @.button_4"), "additional_2", raisedThen(s, 4, {1, 2, 3, 5, 6}));
  EXPECT_EQ(s.slide(), 5);
  s("click @.nxt_btn\ntick\nclick @.nxt_btn\ntick");
  ASSERT_EQ(s.slide(), 7);
  // button_6 goes to "activity_2" and lowers the first four tabs only.
  const Lines six = s("click @.button_6");
  EXPECT_TRUE(inOrder(six, {"goto-play " + s.rootName() + " \"activity_2\"", moved(s, 1, kLowered),
                            moved(s, 2, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)}));
  EXPECT_FALSE(has(six, "move " + s.path("button_6")));
  EXPECT_EQ(s.slide(), 7);
  // Slide 13 by next from 12 leaves button_5 and button_6 shown.
  s.jump("s12");
  s("click @.nxt_btn");
  EXPECT_EQ(s.slide(), 13);
  EXPECT_TRUE(s.clip("button_5").visible());
  EXPECT_TRUE(s.clip("button_6").visible());
  EXPECT_TRUE(s.clip("button_3").visible());
}

TEST(Unit6SectionsABC, TheWordBoardArmsLateTheAnswersRevealAndThePlatesTakeTheirOwnFoods) {
  Section s("u_6_less_1_se_a_b_c");
  s("click @.start\ntick 3");
  const std::string w = s.path("all_22.");
  EXPECT_FALSE(clicked(s("click @.all_22.btn_3"))) << "armed on frame 134";
  s("tick 140");
  EXPECT_EQ(s.clip("all_22").frame(), 134);
  const std::string word = snd("u_6_less_1_se_a_b_c all_22 btn_3 word");
  EXPECT_TRUE(inOrder(s("click @.all_22.btn_3"), {"goto-play " + w + "ans_3 2", "hide " + w + "blink", "sound " + word}));
  s("tick 2");
  EXPECT_TRUE(has(s("click @.all_22.btn_3"), "goto-play " + w + "ans_3 2"));
  EXPECT_EQ(count(s.audible(), word), 2u);
  EXPECT_FALSE(s.clip("all_22.blink").visible());
  // The silent answers: a second click only starts the answer again.
  s.jump("s3");
  s("tick 2");
  const std::string a = s.path("all_46.");
  const Lines silent = s("click @.all_46.btn_5\nclick @.all_46.btn_5");
  EXPECT_EQ(count(silent, "goto-play " + a + "ans_5 2"), 2u);
  EXPECT_EQ(started(silent), Lines{});
  EXPECT_FALSE(s.clip("all_46.blink").visible());
  // The plates: item_b belongs on hit_2, item_a on hit_1.
  s.jump("s6");
  s("tick 3");
  const std::string b = "Symbol26_64.";
  ASSERT_EQ(s.clip("Symbol26_64").frame(), 2);
  const double homeX = s.clip(b + "item_b").x();
  s.drag(b + "item_b", b + "hit_1");
  EXPECT_TRUE(s.clip(b + "item_b").visible());
  EXPECT_EQ(s.clip(b + "item_b").x(), homeX);
  // A corner that only just overlaps counts; one that only touches does not.
  dragToCorner(s, b + "item_b", b + "hit_2", 0, 0);
  EXPECT_TRUE(s.clip(b + "item_b").visible());
  EXPECT_EQ(s.clip(b + "item_b").x(), homeX);
  const Lines corner = dragToCorner(s, b + "item_b", b + "hit_2", 2, 2);
  EXPECT_FALSE(s.clip(b + "item_b").visible());
  EXPECT_TRUE(has(corner, "play " + s.path(b + "ans_2")));
  EXPECT_TRUE(s.clip(b + "item_d").visible()) << "the other foods of the plate stay";
  // The reset shows the board afresh.
  s("click @.Symbol26_64.button_11\ntick 2");
  EXPECT_EQ(s.clip("Symbol26_64").frame(), 2);
  EXPECT_TRUE(s.clip(b + "item_b").visible());
  EXPECT_EQ(s.clip(b + "item_b").x(), homeX);
}

}  // namespace
