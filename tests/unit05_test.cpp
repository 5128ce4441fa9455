// The nine section packages of unit 5, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "stage/value.h"
#include "units_support.h"

namespace {

using namespace units;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

// A deck of the unit and the ticks after which every clip has armed its buttons.
struct Deck : units::Deck {
  int armedBy;
};

const std::vector<int> kBr8 = {8, 18, 28, 36, 45, 54, 64, 73};
const std::vector<int> kBr14 = {8, 18, 28, 38, 48, 58, 70, 80, 89, 98, 107, 117, 128, 142};
const char* const kG = "u_5_less_5_7_se_g s";

const std::vector<Deck>& decks() {
  static const std::vector<Deck> all = {
      {{"u_5_less_1_2_se_a", "u_5_less_1_2_se_a", {8, 18, 28, 38, 47, 58, 70, 80, 89, 98}, 106, {}, {},
       {{"--+", "", "e", "*", "001"}, {"-++", "", "e", ""}, {"+++", "", "e", "*"}, {"-++", "", "e", "*"},
        {"-++", "", "e", "*"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"},
        {"-++", "", "e", "*"}, {"-+-", "", "e", ""}}},
      0},
      {{"u_5_less_1_2_se_b", "u_5_less_1_2_se_b", kBr14, 162, {}, {"days"},
       {{"--+", "", "e", "*", "001"}, {"-+-", "", "e", "*"}, {"---", "", "e", "*"},
        {"-++", "", "e9", "u_5_less_1_2_se_a s4"}, {"-++", "", "", "u_5_less_1_2_se_a s5", "", 0},
        {"-++", "", "e", "u_5_less_1_2_se_a s6"}, {"-++", "", "e", "u_5_less_1_2_se_a s7"},
        {"-++", "", "e", "u_5_less_1_2_se_a s8"}, {"-++", "", "e", "u_5_less_1_2_se_a s9", "", 1, 96},
        {"-++", "", "e", ""}, {"-++", "", "e", ""}, {"-++", "", "", ""}, {"-++", "", "", ""}, {"-+-", "", "", ""}}},
      5},
      {{"u_5_less_3_4_se_c_d", "u_5_less_3_4_se_c_d",
       {8, 16, 25, 35, 44, 53, 63, 72, 81, 90, 98, 106, 116, 127, 138, 146}, 152, {1, 2, 3, 4},
       {"months", "closing_c", "closing_d"},
       {{"--+", "1 2", "e", "*", "001"}, {"-++", "1 2", "e", "*"}, {"--+", "1 2", "e", ""}, {"-++", "1 2", "e", "*"},
        {"-++", "3 4", "e", "*"}, {"-++", "3 4", "e", "u_5_less_3_4_se_c_d s1"}, {"-+-", "3 4", "e", ""},
        {"-+-", "3 4", "e", "*"}, {"--+", "3 4", "e", "*"}, {"-+-", "3 4", "e", ""}, {"-++", "3 4", "e", ""},
        {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""}, {"-++", "3 4", "", ""},
        {"-+-", "3 4", "", ""}}},
      1700},
      {{"u_5_less_3_4_se_e", "u_5_less_3_4_se_e", kBr14, 162, {}, {"all", "all_2", "all_3", "all_4", "all_5", "all_6"},
       {{"---", "", "e", "*", "001"}, {"--+", "", "e", "*"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"},
        {"-++", "", "e", "*"}, {"-++", "", "e", "*"}, {"-++", "", "e", ""}, {"-++", "", "e", ""},
        {"-++", "", "e", "", "", 1, 96}, {"-++", "", "e", ""}, {"-++", "", "e", ""}, {"-+-", "", "e", ""},
        {"-++", "", "", ""}, {"-+-", "", "", ""}}},
      200},
      {{"u_5_less_5_7_se_f", "u_5_less_5_7_se_f", {8, 18}, 27, {}, {"calendar"},
       {{"---", "", "e", "*", "001"}, {"-+-", "", "e9", ""}}},
      60},
      {{"u_5_less_5_7_se_g", "u_5_less_5_7_se_g",
       {8, 18, 28, 38, 48, 58, 70, 80, 89, 98, 107, 117, 128, 142, 153, 162}, 170, {}, {"calendar"},
       {{"--+", "", "e", "*", "001"}, {"-+-", "", "e", ""}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"},
        {"-++", "", "e", "*"}, {"-+-", "", "e", ""}, {"--+", "", "e", "*"}, {"-++", "", "e", ""},
        {"-++", "", "e", "*", "8", 1, 96}, {"-++", "", "e", ""}, {"-++", "", "e", "*", "10"}, {"-++", "", "e", ""},
        {"-++", "", "e", "*", "12"}, {"-++", "", "e", ""}, {"-++", "", "e", "*", "14"}, {"-+-", "", "e", ""}}},
      5},
      {{"u_5_less_5_7_se_h", "u_5_less_5_7_se_h", kBr8, 83, {}, {},
       {{"--+", "", "e", "*", "001"}, {"-+-", "", "e", "u_5_less_5_7_se_h s2 today's day"},
        {"+++", "", "e", "u_5_less_5_7_se_g s3"}, {"-++", "", "e", "u_5_less_5_7_se_g s4"},
        {"-++", "", "e", "u_5_less_5_7_se_g s5"}, {"-++", "", "e", ""}, {"-++", "", "e", "u_5_less_5_7_se_g s7"},
        {"-+-", "", "e", ""}}},
      0},
      {{"u_5_less_8_9_se_i", "u_5_less_8_9_se_i", kBr8, 83, {}, {},
       {{"--+", "", "e", "*", "001"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"},
        {"-++", "", "e", "*"}, {"-++", "", "e", "*"}, {"-++", "", "e", "*"}, {"-+-", "", "e", "*"}}},
      0},
      {{"u_5_less_8_9_se_j_k", "u_5_less_8_9_se_j_k", kA16, 153, {1, 3, 4}, {"rhyme_film", "clap_film"},
       {{"--+", "1", "e", "*", "001"}, {"-++", "1", "e", ""}, {"-++", "3", "e", "*"}, {"-+-", "3", "e", "*"},
        {"-+-", "1", "e", ""}, {"-++", "1", "e", ""}, {"-++", "1", "e", "u_5_less_5_7_se_g s7"}, {"-++", "1", "e", ""},
        {"-++", "1", "e", "u_5_less_5_7_se_g s9", "8"}, {"-+-", "1", "e", ""},
        {"-++", "3 4", "e", "u_5_less_5_7_se_g s11", "10"}, {"-++", "3 4", "e", ""},
        {"-++", "3 4", "e", "u_5_less_5_7_se_g s13", "12"}, {"-++", "3 4", "e", ""},
        {"-++", "3 4", "e", "u_5_less_5_7_se_g s15", "14"}, {"-+-", "3 4", "e", ""}}},
      720},
  };
  return all;
}

const std::filesystem::path& appFolder() { return unitFolder("unit05_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

// The slides' clips speak over the narrations: the table's sounds are the
// narrations alone.
TEST(Unit5Decks, EverySlideIsEnteredAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
}

// Family A or B, every deck of the unit leaves its start button on the start
// screen: no slide shows it.
TEST(Unit5Decks, NoSlideShowsTheStartButton) {
  for (const auto& deck : decks()) {
    SCOPED_TRACE(deck.name);
    Section s(deck.name);
    s("click @.start");
    for (std::size_t k = 1; k <= deck.entries.size(); ++k) {
      s.jump("s" + std::to_string(k));
      s("tick 3");
      EXPECT_FALSE(s.shows("start")) << "slide " << k;
    }
  }
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit5Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  expectEveryWalk(appFolder(), decks(), [](const Deck& deck) { return WalkRules{deck.armedBy + 2}; });
}

// ---- the packages, one by one ----------------------------------------------------

std::size_t clicksOf(Section& s, const std::string& clip) { return s.clip(clip).listeners(stage::Event::Click).size(); }

TEST(Unit5SectionA, ReplayLeadsBackToTheSilentSlideAndTheTailHolds) {
  Section s("u_5_less_1_2_se_a");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 3);
  ASSERT_TRUE(s.hears(snd("u_5_less_1_2_se_a s3")));
  s("click @.reloadBtn\ntick 3");
  EXPECT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "-++");
  EXPECT_EQ(s.audible(), Lines{}) << "slide 2 cuts the instruction and speaks nothing";
  const Lines again = s("click @.nxt_btn\ntick");
  EXPECT_TRUE(has(again, " sound " + snd("u_5_less_1_2_se_a s3")));
  EXPECT_EQ(s.root().frame(), 29);
  // Slide 10 ends the run; previous speaks slide 9's sentence again on frame 90.
  s.jump("s10");
  EXPECT_EQ(s.rpn(), "-+-");
  s("tick 3\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.root().frame(), 90);
  EXPECT_TRUE(s.hearsOnly(snd("u_5_less_1_2_se_a s9")));
  // The tail: frame 107 stops every sound and leaves slide number and controls.
  s.stage().gotoFrame(s.root(), 107, true);
  const Lines tail = s.take();
  EXPECT_TRUE(has(tail, "sound-stop-all"));
  s("tick 12");
  EXPECT_EQ(s.root().frame(), 116);
  EXPECT_FALSE(s.root().playing());
  EXPECT_EQ(s.slide(), 9);
  EXPECT_EQ(s.rpn(), "-++");
}

TEST(Unit5SectionA, TheSecondTabRaisesItselfAndSlideOneRaisesTheFirstWithoutDoublingListeners) {
  Section s("u_5_less_1_2_se_a");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  const Lines tab = s("click @.button_2");
  EXPECT_TRUE(inOrder(tab, {"goto-play " + s.rootName() + " \"additional\"", moved(s, 2, "8"), moved(s, 1, "4.2")}));
  s("click @.button_2");
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(1), 4.2);
  s.jump("s2");  // "additional" stands on slide 1: leave it to enter it again
  s.jump("s1");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8) << "slide 1 leaves button_2 where it was";
  EXPECT_EQ(clicksOf(s, "button_1"), 1u);
  EXPECT_EQ(clicksOf(s, "button_2"), 1u);
}

TEST(Unit5SectionB, SlideFourCutsItsSentenceOnItsStopFrameAndSlideFiveSpeaksOverWhatPlays) {
  Section s("u_5_less_1_2_se_b");
  s("click @.start\ntick 3");
  s.jump("s4");
  s("tick 9");
  EXPECT_EQ(s.root().frame(), 47);
  EXPECT_EQ(s.audible(), Lines{}) << "frame 47 stops the sentence";
  s.jump("s4");
  s("tick 3\nclick @.nxt_btn");
  EXPECT_EQ(s.root().frame(), 48);
  EXPECT_TRUE(s.hears(snd("u_5_less_1_2_se_a s4")));
  EXPECT_TRUE(s.hears(snd("u_5_less_1_2_se_a s5")));
  // Previous from slide 6 leaves slide 6's sentence under slide 5's.
  s.jump("s6");
  s("tick 3\nclick @.pre_btn");
  EXPECT_TRUE(s.hears(snd("u_5_less_1_2_se_a s6")));
  EXPECT_TRUE(s.hears(snd("u_5_less_1_2_se_a s5")));
  // "additional" opens slide 4; previous there enters slide 3 alone, which
  // speaks its instruction again.
  s("click @.button_2");
  EXPECT_EQ(s.slide(), 4);
  s("tick 3\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.rpn(), "---");
  EXPECT_TRUE(s.hearsOnly(snd("u_5_less_1_2_se_b s3")));
  // Slides 12 to 14 stop no sound.
  s.probe();
  for (const char* label : {"s12", "s13", "s14"}) s.jump(label);
  EXPECT_TRUE(s.hears(kProbe));
}

// Drags the item by its middle so that its box comes to stand at (x, y).
Lines dragTo(Section& s, const std::string& item, double x, double y) {
  const auto box = s.stage().bounds(s.clip(item));
  std::ostringstream script;
  script << "move " << box.x + box.w / 2 << " " << box.y + box.h / 2 << "\ndown\nmove " << x + box.w / 2 << " "
         << y + box.h / 2 << "\nup\ntick";
  return s(script.str());
}

TEST(Unit5SectionB, ACornerOnItsOwnTargetHidesTheItemAndPlaysItsThreeAnswers) {
  Section s("u_5_less_1_2_se_b");
  s("click @.start\ntick 3");
  s.jump("s3");
  // The setup frame arms the reset button first, then stops, then records the homes.
  const std::string board = s.path("days");
  const Lines setup = s("tick 3");
  EXPECT_EQ(afterEntering(setup, board, 2, 3),
            (Lines{"listen " + board + ".button_1 click " + board + ":button_1_click", "stop " + board,
                   "field " + board + " alphabet1X " + stage::numberText(s.clip("days.item_a").x())}));
  ASSERT_EQ(s.clip("days").frame(), 2);
  const auto home = s.stage().bounds(s.clip("days.item_c"));
  const auto hit4 = s.stage().bounds(s.clip("days.hit_4"));
  dragTo(s, "days.item_c", hit4.x + 10, hit4.y + 10);
  EXPECT_TRUE(s.clip("days.item_c").visible()) << "another item's target is a miss";
  EXPECT_EQ(s.stage().bounds(s.clip("days.item_c")).x, home.x);
  EXPECT_EQ(s.stage().bounds(s.clip("days.item_c")).y, home.y);
  const auto hit3 = s.stage().bounds(s.clip("days.hit_3"));
  const Lines hit = dragTo(s, "days.item_c", hit3.x - home.w + 3, hit3.y - home.h + 3);
  EXPECT_FALSE(s.clip("days.item_c").visible());
  EXPECT_TRUE(inOrder(hit, {"hide " + s.path("days.item_c"), "play " + s.path("days.ans_3"),
                            "play " + s.path("days.ans_3_2"), "play " + s.path("days.ans_3_3")}));
  EXPECT_EQ(started(hit), Lines{}) << "the board plays no sound";
  // The hidden item takes no press; the others still drag.
  const Lines none = s("press " + s.path("days.item_c"));
  EXPECT_FALSE(has(none, ":drag1"));
  EXPECT_TRUE(has(s("press " + s.path("days.item_d") + "\nrelease " + s.path("days.item_d")), ":drag1"));
  // One mark shows, in the item's target; the further answers show nothing.
  s("tick 10");
  EXPECT_TRUE(s.clip("days.ans_3_2").symbol().art.empty());
  EXPECT_TRUE(s.clip("days.ans_3_3").symbol().art.empty());
  const auto& mark = s.clip("days.ans_3");
  ASSERT_FALSE(mark.symbol().art.empty());
  for (const auto& item : mark.symbol().art) {
    const double x = mark.globalX() + item.box.x, y = mark.globalY() + item.box.y;
    EXPECT_TRUE(x >= hit3.x && y >= hit3.y && x + item.box.w <= hit3.x + hit3.w && y + item.box.h <= hit3.y + hit3.h);
  }
  // The reset passes frame 1, without the items and their answers: the setup
  // on frame 2 sets them out afresh.
  s("click @.days.button_1\ntick 3");
  EXPECT_EQ(s.clip("days").frame(), 2);
  EXPECT_TRUE(s.clip("days.item_c").visible());
  EXPECT_EQ(s.stage().bounds(s.clip("days.item_c")).x, home.x);
  EXPECT_EQ(s.clip("days.ans_3").frame(), 1);
  EXPECT_EQ(s.clip("days").number("alphabet4X", -1), s.clip("days.item_d").x());
  EXPECT_EQ(clicksOf(s, "days.button_1"), 1u);
}

TEST(Unit5SectionsCD, TheUnwiredTabAndTheRaiseOnSlideFivesStopFrame) {
  Section s("u_5_less_3_4_se_c_d");
  s("click @.start\ntick 3");
  for (int k = 0; k < 3; ++k) s("click @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 4);
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8) << "slide 4 raises button_2 beside the raised button_1";
  s("click @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 6);
  EXPECT_EQ(s.tabY(3), 4.2) << "next before frame 52 leaves button_3 lowered";
  EXPECT_TRUE(s.clip("button_4").visible());
  EXPECT_EQ(clicksOf(s, "button_4"), 0u);
  s.jump("s5");
  s("tick 9");
  EXPECT_EQ(s.root().frame(), 52);
  EXPECT_EQ(s.tabY(3), 8);
  // button_3 plays from "activity_1", then lowers the others in its own order.
  const Lines tab = s("click @.button_3");
  EXPECT_TRUE(inOrder(tab, {"goto-play " + s.rootName() + " \"activity_1\"", moved(s, 3, "8"), moved(s, 1, "4.2"),
                            moved(s, 4, "4.2"), moved(s, 2, "4.2")}));
  // Slide 3's closing cue stops every sound on its frame 18 and speaks on 19.
  s.jump("s3");
  s("tick 16");
  s.probe();
  s("tick");
  EXPECT_FALSE(s.hears(kProbe));
  s("tick");
  EXPECT_TRUE(s.hearsOnly(snd("u_5_less_3_4_se_c_d text_lastcopy2_40 instruction")));
  EXPECT_EQ(s.clip("closing_c").frame(), 19);
  EXPECT_FALSE(s.clip("closing_c").playing());
}

// The long animation of slide 2: play runs it to frame 1659; the replay
// armed on frame 1657 sends it back to frame 1, where it waits for play.
TEST(Unit5SectionsCD, TheAnimationPlaysToItsEndAndItsReplayWaitsForPlay) {
  Section s("u_5_less_3_4_se_c_d");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  EXPECT_EQ(s.clip("months").frame(), 1);
  EXPECT_FALSE(s.clip("months").playing());
  s("click @.months.button_1\ntick 1700");
  EXPECT_EQ(s.clip("months").frame(), 1659);
  EXPECT_FALSE(s.clip("months").playing());
  s("click @.months.button_3\ntick 3");
  EXPECT_EQ(s.clip("months").frame(), 1);
  EXPECT_FALSE(s.clip("months").playing());
  s("click @.months.button_1\ntick 3");
  EXPECT_TRUE(s.clip("months").playing()) << "play starts it again";
}

TEST(Unit5SectionE, CardsAndQuizzesAnswerOnlyOnceArmed) {
  Section s("u_5_less_3_4_se_e");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  s("click @.button_2\ntick 3");
  ASSERT_EQ(s.slide(), 2) << "\"additional\" opens slide 2";
  // The two-button card: button_1 waits for btn_1's run to frame 140.
  EXPECT_EQ(clicksOf(s, "all.card.button_1"), 0u);
  s("click @.all.card.btn_1\ntick 150");
  EXPECT_EQ(s.clip("all.card").frame(), 140);
  const Lines ask = s("click @.all.card.button_1\ntick");
  EXPECT_EQ(s.clip("all.card").frame(), s.clip("all.card").symbol().frameOfLabel("end"));
  EXPECT_EQ(started(ask), Lines{"sound " + snd("u_5_less_3_4_se_e Symbol2copy3_57 question")});
  // The quiz: options wait for the intro and the run to frame 30.
  EXPECT_EQ(clicksOf(s, "all.quiz.btn_1"), 0u);
  s("click @.all.quiz.button_2\ntick 20");
  const Lines wrong = s("click @.all.quiz.btn_2\ntick");
  EXPECT_TRUE(has(wrong, "play " + s.path("all.quiz.incorrect_2")));
  EXPECT_EQ(started(wrong), Lines{});
  const Lines right = s("click @.all.quiz.btn_1\ntick\nclick @.all.quiz.btn_1\ntick");
  EXPECT_EQ(count(right, " sound " + snd("u_5_less_3_4_se_e q1_77 answer")), 2u);
  EXPECT_TRUE(has(right, "play " + s.path("all.quiz.correct")));
  // Entering a slide of the run stops every sound.
  s("click @.nxt_btn");
  EXPECT_EQ(s.audible(), Lines{});
}

TEST(Unit5SectionF, AgainSetsTheBoardOutAsThePupilFirstSawIt) {
  Section s("u_5_less_5_7_se_f");
  s("click @.start\ntick 60");
  ASSERT_EQ(s.clip("calendar").frame(), 56);
  for (const char* b : {"btn_1", "btn_2", "btn_3"}) {
    const Lines click = s("click @.calendar." + std::string(b) + "\ntick");
    EXPECT_FALSE(s.clip("calendar." + std::string(b)).visible());
    EXPECT_EQ(started(click).size(), 1u);
  }
  EXPECT_FALSE(s.clip("calendar.blink").visible());
  s("click @.calendar.button_15\ntick 60");
  EXPECT_EQ(s.clip("calendar").frame(), 56);
  for (const char* b : {"btn_1", "btn_2", "btn_3", "blink"})
    EXPECT_TRUE(s.clip("calendar." + std::string(b)).visible()) << b;
  EXPECT_EQ(s.clip("calendar.ans_1").frame(), 1);
  EXPECT_EQ(clicksOf(s, "calendar.btn_1"), 1u);
  EXPECT_EQ(started(s("click @.calendar.btn_1\ntick")),
            Lines{"sound " + snd("u_5_less_5_7_se_f Symbol1copy5_22 statement 1")});
}

TEST(Unit5SectionsJK, TabsPlaceAsTheirListsSayAndThePlayButtonStopsEverySound) {
  Section s("u_5_less_8_9_se_j_k");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_TRUE(s.clip("button_3").visible());
  const Lines three = s("click @.button_3");
  EXPECT_EQ(s.slide(), 11);
  EXPECT_TRUE(inOrder(three, {moved(s, 3, "8"), moved(s, 1, "4.2"), moved(s, 2, "4.2"), moved(s, 4, "4.2")}));
  s.jump("s7");
  const Lines one = s("click @.button_1");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_TRUE(inOrder(one, {moved(s, 1, "8"), moved(s, 3, "4.2"), moved(s, 4, "4.2")}));
  EXPECT_FALSE(has(one, "move " + s.path("button_2")));
  // Previous walks from slide 11 back through the runs no next reaches.
  s.jump("s11");
  for (int k = 0; k < 6; ++k) s("click @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 5);
  s("click @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 4);
  // Slide 4's clap film waits, and its play button stops every sound.
  s("tick 3");
  EXPECT_EQ(s.clip("clap_film").frame(), 1);
  s.probe();
  s("click @.clap_film.button_1\ntick 2");
  EXPECT_FALSE(s.hears(kProbe));
  s("tick 3");
  EXPECT_TRUE(s.hears(snd("u_5_less_8_9_se_j_k Symbol6copy3_67 rhyme with claps")));
  s("tick 710");
  EXPECT_EQ(s.clip("clap_film").frame(), 706);
  s("click @.clap_film.button_15\ntick 3");
  EXPECT_EQ(s.clip("clap_film").frame(), 1) << "the replay waits for play again";
  EXPECT_FALSE(s.clip("clap_film").playing());
}

// Slide 2's film plays from the moment it is shown, speaks after the entry's
// stop of every sound, and its replay at the end plays it again with its sound.
TEST(Unit5SectionsJK, TheRhymeFilmPlaysWhenShownAndReplaysWithItsSound) {
  Section s("u_5_less_8_9_se_j_k");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  const std::string rhyme = snd("u_5_less_8_9_se_j_k Symbol6_23 rhyme");
  EXPECT_TRUE(s.hearsOnly(rhyme));
  s("tick 710");
  EXPECT_EQ(s.clip("rhyme_film").frame(), 702);
  EXPECT_FALSE(s.clip("rhyme_film").playing());
  s("end-sounds");
  const Lines replay = s("click @.rhyme_film.button_15\ntick 3");
  EXPECT_TRUE(s.clip("rhyme_film").playing());
  EXPECT_FALSE(has(replay, "sound-stop-all"));
  EXPECT_TRUE(s.hears(rhyme));
}

// The films have no art of their own: each shows its card from the moment it
// is shown, while it plays and after, with its buttons inside the card.
TEST(Unit5Films, EachFilmShowsItsCardWhileItPlaysWithItsButtonsInside) {
  const auto within = [](const stage::Rect& inner, const stage::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
  };
  Section jk("u_5_less_8_9_se_j_k");
  jk("click @.start\ntick 3\nclick @.nxt_btn\ntick 100");
  ASSERT_EQ(jk.slide(), 2);
  const stage::Rect card = jk.stage().bounds(jk.clip("rhyme_film"));
  EXPECT_GT(card.w * card.h, 0) << "frame 100 of 702 shows the film";
  jk("tick 610");
  ASSERT_EQ(jk.clip("rhyme_film").frame(), 702);
  EXPECT_TRUE(within(jk.stage().bounds(jk.clip("rhyme_film.button_15")), card));
  Section cd("u_5_less_3_4_se_c_d");
  cd("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  const stage::Rect months = cd.stage().bounds(cd.clip("months"));
  EXPECT_TRUE(within(cd.stage().bounds(cd.clip("months.button_1")), months));
  cd("click @.months.button_1\ntick 1000");
  EXPECT_EQ(cd.stage().bounds(cd.clip("months")).h, months.h) << "69 s of film keep their card";
}

}  // namespace
