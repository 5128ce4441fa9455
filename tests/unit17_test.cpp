// The section packages of unit 17, opened as the course menu requests them
// from the build's application folder and run headless: each deck against
// its slide table, a walk over all of them, and each package through the
// cases its section makes particular.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "units_support.h"

namespace {

using namespace units;
using namespace units::rows;
using units::tabs::placements;

// ---- the slide tables ---------------------------------------------------------

const char* const kQuestion = "u_17_less_5_6_se_i s";  // the questions of section i, also spoken in section j

// Each deck lists one start frame and one row for every slide, in the same order, so a slide added
// to one list must be added to the other: sections f and g have 29 of each. The last string of a
// row names a narration kept under another deck. Section j has no questions of its own and speaks
// those of section i, and slide 11 of section k borrows from sections f and g. Rows marked tail
// let the running sound go on, while quiet ones stop it and stay silent.
const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {"u_17_less_1_2_se_a_b", kA16, 153, {1, 2, 3, 4},
       {"step_1copy2_22", "step_2_73", "add_4_145", "addi_1copy2_130", "addi_2_135", "addi_3copy2_140", "step_3_47"},
       {}, {says("---", "1 2", "001"), says("--+", "1 2"), quiet("-++", "1 2"), says("-++", "3 4"), quiet("-++", "3 4"),
        quiet("-+-", "3 4"), says("--+", "3 4"), says("-++", "3 4"), says("-++", "3 4"), says("-++", "3 4"),
        says("-+-", "3 4"), quiet("-++", "3 4"), quiet("-+-", "3 4"), says("-++", "3 4"), quiet("-++", "3 4"),
        {"-+-", "3 4", {1}, -1}}},
      {"u_17_less_1_2_se_c", {8, 19}, 28, {}, {}, {}, {says("---", "", "001"), says("-+-")}},
      {"u_17_less_3_4_se_d_e", kA10, 97, {1, 2, 3, 4},
       {"text_lastcopy7_29"}, {"sercal_2"},
       {says("--+", "1 2", "001"), quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"),
        quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"), says("-+-", "3 4"), quiet("-+-", "3 4")}},
      {"u_17_less_3_4_se_f_g",
       {8, 16, 25, 33, 42, 51, 61, 70, 81, 90, 98, 106, 116, 127, 138, 146, 155, 165, 174, 183, 191, 200, 211, 221,
        230, 241, 249, 259, 269},
       281, {1, 2, 3, 4},
       {"Audiocopy2_218", "step_2copy2_24", "step_3_29", "step_4_35", "step_5_40", "step_6_45", "step_7_50",
        "step_8_55", "step_9_60", "add_1_65", "sdd_2_74", "Symbol9copy12_84", "den_93", "dsi_102",
        "Symbol11copy4_111", "Symbol12_120", "Symbol14copy_129", "Symbol15copy2_138", "Symbol4copy27_159",
        "_2ndquestion_170", "_3rdquestion_181", "_4thquestion_191", "_5thquestion_201", "_6thquestion_209"},
       {}, {says("--+", "1 2", "001"), says("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"),
        quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"),
        says("-+-", "1 2"), says("--+", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"),
        quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"), quiet("-++", "1 2"),
        says("-++", "1 2"), says("-++", "1 2"), says("-++", "1 2"), says("-++", "1 2", "023"),
        says("-++", "1 2", "24"), says("-++", "1 2", "25"), says("-++", "1 2", "26"), says("-+-", "3 4", "27"),
        tail("-+-", "3 4")}},
      {"u_17_less_5_6_se_h", kBr7At17, 78, {}, {"reading"},
       {}, {says("--+", "", "001"), quiet("-++"), quiet("-+-"), says("--+"), says("-++"), says("-+-"), quiet("-+-")}},
      {"u_17_less_5_6_se_i", kBr8At17, 84, {},
       {"addi_01_24", "addi_3_29", "addi_4_31", "addi_5_33", "addi_6_35", "addi_7_37"},
       {}, {says("---", "", "001"), says("--+"), says("-++"), says("-++"), says("-++"), says("-++"), says("-+-"),
        tail("-+-")}},
      {"u_17_less_7_8_se_j", kBr8At17, 84, {}, {},
       {}, {says("--+", "", "001"), says("-++", "", "", "u_17_less_5_6_se_i s2"), says("-++", "", "", "u_17_less_5_6_se_i s3"),
        says("-++", "", "", "u_17_less_5_6_se_i s4"), says("-++", "", "", "u_17_less_5_6_se_i s5"),
        says("-++", "", "", "u_17_less_5_6_se_i s6"), says("-++", "", "", "u_17_less_5_6_se_i s7"), tail("-+-")}},
      {"u_17_less_7_8_se_k",
       {8, 17, 27, 37, 47, 57, 67, 77, 87, 96, 105, 114, 123, 133, 143, 153, 162, 172, 181}, 187, {}, {},
       {}, {says("--+", "", "001"), says("-++"), quiet("-++"), says("-++"), quiet("-++"), says("-++"), quiet("-++"),
        says("-++"), quiet("-++"), says("-++"), says("-++", "", "", "u_17_less_3_4_se_f_g s11"), says("-++"),
        quiet("-++"), says("-++"), quiet("-++"), says("-++"), quiet("-++"), says("-+-"), quiet("-+-")}},
  };
  return all;
}

// The folder has its own name and its own table, and the unnamed namespace keeps this function and
// decks() apart from functions of the same names in other test files.
const std::filesystem::path& appFolder() { return unitFolder("unit17_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit17Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
}

// ---- the walk over the unit -----------------------------------------------------

// 80 ticks: the word board of sections a and b arms only on its frame 73.
// The page of sections d and e is never used: no code touches it.
TEST(Unit17Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // One set of rules serves every deck, so the slowest clip of the unit decides the wait for all
  // of them. A clip that arms after tick 80 would need a larger number here, or rules chosen for
  // each deck.
  expectEveryWalk(appFolder(), decks(), {.settle = 80, .apart = true});
}

// ---- helpers of the package cases -------------------------------------------------

// The frame on which a label stands on the deck.
int labelFrame(Section& s, const std::string& label) { return s.root().symbol().frameOfLabel(label).value_or(-1); }

// ---- u_17_less_1_2_se_a_b -------------------------------------------------------

TEST(Unit17SectionsAB, TheTabsOpenTheRunsThatNextDoesNotReachAndPreviousWalksBack) {
  Section s("u_17_less_1_2_se_a_b");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---") << "from slide 1 only the tabs lead on";
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(units::shownTabs(s, {1, 2, 3, 4}), "1 2");
  // The first number is the tab that goes up, and the braces list the ones that go down. The other
  // calls in these tests follow the same pattern.
  units::tabs::expectTabClick(s, s("click @.button_2\ntick 2"), "additional", placements(s, 2, {1, 3, 4}));
  EXPECT_EQ(s.slide(), 2);
  // Four clicks lead from slide 2 to slide 6, the end of this run. The slides from 7 on belong to
  // runs that begin elsewhere, which is why a tab is used next.
  for (int k = 3; k <= 6; ++k) s("click @.nxt_btn\ntick 2");
  EXPECT_EQ(s.slide(), 6);
  EXPECT_FALSE(s.clip("nxt_btn").visible());
  units::tabs::expectTabClick(s, s("click @.button_4\ntick 2"), "additional_1", placements(s, 4, {1, 2, 3}));
  EXPECT_EQ(s.slide(), 14) << "the last run, which previous walks back from";
  // Seven steps back, from 14 down to 7, cross two places where next is hidden. The runs are
  // closed going forward but joined going back, so previous needs no tab here.
  for (int k = 13; k >= 7; --k) {
    s("click @.pre_btn\ntick 2");
    EXPECT_EQ(s.slide(), k) << "slides 11 and 13 hide next, yet previous leads to them";
  }
  EXPECT_FALSE(s.clip("pre_btn").visible()) << "slide 7 opens its run";
  // A label that is missing gives -1 from labelFrame, so the test fails with a readable number and
  // does not throw. Frame 33 is where button_3 leads, the start of slide 4.
  EXPECT_EQ(labelFrame(s, "activity"), 8);
  EXPECT_EQ(labelFrame(s, "activity_1"), 33);
}

TEST(Unit17SectionsAB, SlideThreeRaisesButtonTwoAndLeavesButtonOneWhereItStands) {
  Section s("u_17_less_1_2_se_a_b");
  // The click on button_1 first puts button_2 down. When button_2 is found at 8 on slide 3, the
  // slide's own entry must have raised it.
  s("click @.start\ntick 3\nclick @.button_1\ntick 2");
  s.jump("s2");
  s("tick 2\nclick @.nxt_btn\ntick 2");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8) << "both tabs of section a stand raised";
  s("click @.nxt_btn\ntick 2");
  EXPECT_EQ(s.tabY(3), 8) << "slide 4 raises button_3";
  // This click lowers the other three tabs, so the state before slide 3 is known. Coming back,
  // button_2 rises from 4.2 to 8 while button_1 keeps the 4.2 that the click gave it, which shows
  // that the slide touches one of them and not the other.
  s("click @.button_3\ntick 2\nclick @.pre_btn\ntick 2");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_EQ(s.tabY(2), 8) << "entering slide 3 again raises button_2 again";
  EXPECT_EQ(s.tabY(1), 4.2);
}

TEST(Unit17SectionsAB, EachSentenceButtonCutsEverySoundAndSpeaksAgainOnEveryClick) {
  const std::string deck = "u_17_less_1_2_se_a_b";
  Section s(deck);
  s.startAt(4, 2);
  ASSERT_TRUE(s.hears(snd(deck + " s4")));
  // The four clips stand on slide 4 together, so no jump is needed between them, and each new
  // sentence has the one before it to cut.
  for (const auto& [clip, role] : std::vector<std::pair<std::string, std::string>>{
           {"add_4_145", "what the first speaker likes to play"}, {"addi_1copy2_130", "the game the first speaker plays"},
           {"addi_2_135", "how much the second speaker plays"}, {"addi_3copy2_140", "the second speaker's brother"}}) {
    SCOPED_TRACE(clip);
    for (int twice = 0; twice < 2; ++twice) {
      const std::string sentence = clipSound(deck, clip, role);
      // The order matters: the button stops every sound and only then starts its sentence. The
      // other way round it would cut its own sentence and leave silence.
      EXPECT_TRUE(inOrder(s.click(clip + ".button_3"), {"play " + s.path(clip + ".ans_1"), "sound-stop-all", "sound " + sentence}));
      EXPECT_TRUE(s.hearsOnly(sentence)) << "the narration and the other sentences are cut";
    }
  }
}

TEST(Unit17SectionsAB, TheWordBoardArmsOnItsFrame73AndItsWordsOverlap) {
  const std::string deck = "u_17_less_1_2_se_a_b";
  Section s(deck);
  s("click @.start\ntick 3");
  const std::string board = "step_1copy2_22";
  EXPECT_FALSE(s.wired(board + ".button_8")) << "nothing before frame 73";
  // The clip needs 72 ticks to get from frame 1 to frame 73. It holds there, so the spare ticks do
  // no harm and the next check finds exactly 73.
  s("tick 80");
  ASSERT_EQ(s.clip(board).frame(), 73);
  const std::string first = clipSound(deck, board, "word 1"), second = clipSound(deck, board, "word 2");
  EXPECT_TRUE(inOrder(s.click(board + ".button_8"), {"play " + s.path(board + ".ans_1"), "hide " + s.path(board + ".blink"),
                                                      "sound " + first}));
  s.click(board + ".button_9");
  EXPECT_TRUE(s.hears(first) && s.hears(second)) << "nothing stops a word";
  // The hint is not looked for this time, since the first click has already hidden it. What counts
  // is that the word starts again over its first playback, which gives two copies.
  const Lines again = s.click(board + ".button_8");
  EXPECT_TRUE(inOrder(again, {"play " + s.path(board + ".ans_1"), "sound " + first}));
  EXPECT_EQ(s.copies(first), 2u);
  EXPECT_TRUE(s.clip(board + ".button_8").visible()) << "no button hides itself";
}

TEST(Unit17SectionsAB, EachDragBoardArmsOnItsSetupAndItsResetBringsItBack) {
  Section s("u_17_less_1_2_se_a_b");
  s("click @.start\ntick 3");
  // Each row names a board, its slide and the frame on which it sets itself up. The first board
  // comes to rest late, on frame 39, and the second almost at once, on frame 2.
  for (const auto& [board, slide, setup] : std::vector<std::tuple<std::string, std::string, int>>{
           {"step_2_73", "s2", 39}, {"step_3_47", "s14", 2}}) {
    SCOPED_TRACE(board);
    s.jump(slide);
    // The board that is ready on frame 2 cannot be caught before its setup, because the two ticks
    // of this check would already arm it. The check is therefore made for the late board alone.
    if (setup > 2) {
      s("tick 2");
      // Before the setup frame the item may not be on the stage yet, so the search can give null.
      // An absent item and one without a press listener both count as not draggable.
      const auto* item = s.stage().find(s.path(board + ".item_a"));
      EXPECT_TRUE(!item || item->listeners(stage::Event::Press).empty()) << "no press before the setup frame";
    }
    s("tick " + std::to_string(setup + 2));
    ASSERT_EQ(s.clip(board).frame(), setup);
    const auto& b = s.clip(board);
    // The home place is read from the numbers that the board itself keeps, not from the item.
    // Comparing the item with them after a miss, and again after the reset, shows that it returns
    // to the place the board means and not just to wherever it happened to be.
    const std::pair<double, double> home = {b.number("alphabet1X"), b.number("alphabet1Y")};
    // The miss must come first, as a right drop hides the item. Any line with "hide " in it would
    // fail the check, so nothing at all may vanish on a wrong target.
    EXPECT_FALSE(has(s.drag(board + ".item_a", board + ".hit_2"), "hide ")) << "another item's target is a miss";
    EXPECT_EQ(std::make_pair(s.clip(board + ".item_a").x(), s.clip(board + ".item_a").y()), home);
    for (const char* k : {"a", "b", "c", "d", "e", "f"}) {
      // The letter gives the number of its target and answer: 'a' becomes 1, 'c' becomes 3 and 'f'
      // becomes 6.
      const std::string n = std::to_string(*k - 'a' + 1);
      EXPECT_TRUE(inOrder(s.drag(board + ".item_" + k, board + ".hit_" + n),
                          {"hide " + s.path(board + ".item_" + k), "play " + s.path(board + ".ans_" + n)}));
    }
    EXPECT_EQ(started(s("tick 20")), Lines{}) << "the board makes no sound";
    EXPECT_TRUE(has(s.click(board + ".button_1"), "goto-play " + s.path(board) + " \"a1\""));
    // Three ticks are enough to get from "a1" back to the setup frame, so the reset does not play
    // the late board's opening of 39 frames again.
    s("tick 3");
    EXPECT_EQ(s.clip(board).frame(), setup);
    EXPECT_TRUE(s.clip(board + ".item_a").visible()) << "the reset brings the items back";
    EXPECT_EQ(std::make_pair(s.clip(board + ".item_a").x(), s.clip(board + ".item_a").y()), home);
    // The answer had been playing for at least 20 ticks, so frame 1 shows that the reset rewinds
    // the answers as well as the items.
    EXPECT_EQ(s.clip(board + ".ans_1").frame(), 1);
  }
}

// ---- u_17_less_1_2_se_c ---------------------------------------------------------

TEST(Unit17SectionC, OnlyTheTabsLeaveSlideOneAndPreviousBringsItsInstructionBack) {
  const std::string deck = "u_17_less_1_2_se_c";
  Section s(deck);
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  EXPECT_FALSE(s.shows("start")) << "the deck never hides start, and no slide shows it";
  units::tabs::expectTabClick(s, s("click @.button_2\ntick 2"), "additional", placements(s, 2, {1}));
  EXPECT_EQ(s.slide(), 2);
  ASSERT_TRUE(s.hearsOnly(snd(deck + " s2")));
  // The log of the way back is kept so that it can be searched for new listeners below. If slide 1
  // wired its tabs on every entry, each return would add one more and a click would act several
  // times.
  const Lines back = s("click @.pre_btn\ntick 2");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_TRUE(s.hearsOnly(snd(deck + " s1"))) << "slide 1's entry cut slide 2's narration";
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8) << "button_2 stays where its own click put it";
  EXPECT_FALSE(has(back, "listen ")) << "the tabs are wired once";
  // The click on button_1 repeats the search for listeners and also lowers button_2, which the
  // return to slide 1 had left raised. That is why the same tab is expected at 8 above and at 4.2
  // below.
  EXPECT_FALSE(has(s("click @.button_1\ntick 2"), "listen "));
  EXPECT_EQ(s.tabY(2), 4.2);
}

// ---- u_17_less_3_4_se_d_e -------------------------------------------------------

TEST(Unit17SectionsDE, TheClosingCueCutsEverySoundBeforeItAsksForTheTextbook) {
  const std::string deck = "u_17_less_3_4_se_d_e";
  Section s(deck);
  s("click @.start\ntick 3");
  s.jump("s8");
  s.probe();  // a narration still playing on the slide
  const std::string cue = "text_lastcopy7_29";
  const std::string instruction = clipSound(deck, cue, "activity d in the textbook");
  // The clip begins on frame 1, so 16 ticks bring it to frame 17, the last one on which the
  // planted sound may be heard. One more tick reaches frame 18 with its silence, and frame 19
  // speaks the instruction and holds.
  s("tick 16");
  ASSERT_EQ(s.clip(cue).frame(), 17);
  EXPECT_TRUE(s.hears(kProbe));
  s("tick");
  EXPECT_TRUE(s.audible().empty()) << "frame 18 stops every sound";
  const Lines spoken = s("tick 3");
  // The field is matched with the sound it holds, so the test fails if the clip stores a different
  // recording in it, even when something is heard.
  EXPECT_TRUE(has(spoken, "field " + s.path(cue) + " amyExternalSound_8 <sound " + instruction + ">"));
  EXPECT_TRUE(s.hearsOnly(instruction));
  EXPECT_EQ(s.clip(cue).frame(), 19);
  EXPECT_FALSE(s.clip(cue).playing());
}

TEST(Unit17SectionsDE, EachSectionShowsOnlyItsOwnPairAndSlideEightRaisesButtonOneAgain) {
  Section s("u_17_less_3_4_se_d_e");
  s("click @.start\ntick 3");
  // Two of the four tabs have no listener at all, so only button_1 and button_3 are clicked in
  // this test.
  EXPECT_FALSE(s.wired("button_2"));
  EXPECT_FALSE(s.wired("button_4"));
  for (int k = 2; k <= 9; ++k) s("click @.nxt_btn\ntick 2");
  EXPECT_EQ(s.slide(), 9);
  EXPECT_EQ(units::shownTabs(s, {1, 2, 3, 4}), "3 4");
  EXPECT_FALSE(s.clip("nxt_btn").visible()) << "slide 10 is left to a jump";
  // The tab is clicked on the slide it leads to. The slide stays 9, but the click still lowers
  // button_1, and the check after previous depends on that.
  units::tabs::expectTabClick(s, s("click @.button_3\ntick 2"), "activity_1", placements(s, 3, {1, 4, 2}));
  EXPECT_EQ(s.slide(), 9);
  s("click @.pre_btn\ntick 2");
  EXPECT_EQ(s.slide(), 8);
  EXPECT_EQ(units::shownTabs(s, {1, 2, 3, 4}), "1 2");
  EXPECT_EQ(s.tabY(1), 8) << "slide 8 raises button_1 after button_3's click lowered it";
  units::tabs::expectTabClick(s, s("click @.button_1\ntick 2"), "activity", placements(s, 1, {2, 3, 4}));
  EXPECT_EQ(s.slide(), 1);
}

// ---- u_17_less_3_4_se_f_g -------------------------------------------------------

TEST(Unit17SectionsFG, AdditionalOpensTheRunFromSlide12AndActivity1OpensSlide28) {
  Section s("u_17_less_3_4_se_f_g");
  s("click @.start\ntick 3");
  // Ten clicks lead from slide 1 to slide 11, where next is hidden. The later loop makes sixteen
  // more, from slide 12 to slide 28, and crosses no hidden button on the way.
  for (int k = 2; k <= 11; ++k) s("click @.nxt_btn\ntick 2");
  EXPECT_FALSE(s.clip("nxt_btn").visible());
  units::tabs::expectTabClick(s, s("click @.button_2\ntick 2"), "additional", placements(s, 2, {1, 3, 4}));
  EXPECT_EQ(s.slide(), 12);
  EXPECT_FALSE(s.clip("pre_btn").visible());
  for (int k = 13; k <= 28; ++k) s("click @.nxt_btn\ntick 2");
  EXPECT_EQ(s.slide(), 28);
  EXPECT_EQ(units::shownTabs(s, {1, 2, 3, 4}), "3 4");
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_FALSE(s.wired("button_4"));
  units::tabs::expectTabClick(s, s("click @.button_3\ntick 2"), "activity_1", placements(s, 3, {1, 2, 4}));
  EXPECT_EQ(s.slide(), 28) << "the writing task; slide 29 carries nothing";
  // The planted sound gives slide 29 something to cut. With silence before the jump, a slide that
  // stops every sound and one that stops none would look the same.
  s.probe();
  s.jump("s29");
  s("tick 2");
  EXPECT_TRUE(s.hears(kProbe)) << "slide 29 stops no sound";
  s("click @.pre_btn\ntick 2");
  EXPECT_EQ(s.slide(), 28);
  s("click @.pre_btn\ntick 2");
  EXPECT_EQ(s.slide(), 27) << "previous on slide 28 shows section f again";
  EXPECT_EQ(units::shownTabs(s, {1, 2, 3, 4}), "1 2");
  // button_3 was clicked on slide 28 and lowered this tab, so the 8 found here was set by the
  // entry into slide 27.
  EXPECT_EQ(s.tabY(2), 8);
}

TEST(Unit17SectionsFG, SlideTwentySevenRaisesButtonTwoBesideButtonOne) {
  Section s("u_17_less_3_4_se_f_g");
  s("click @.start\ntick 3");
  // Slide 27 is entered through next from slide 26 in a fresh section where no tab has been
  // clicked, so both heights come from the slides alone.
  s.jump("s26");
  s("tick 2\nclick @.nxt_btn\ntick 2");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8);
}

TEST(Unit17SectionsFG, EachAnswerButtonHidesItselfAndItsHintAndSpeaksOnce) {
  const std::string deck = "u_17_less_3_4_se_f_g";
  Section s(deck);
  s("click @.start\ntick 3");
  const std::vector<std::string> reveals = {"step_2copy2_24", "step_3_29", "step_4_35", "step_5_40",
                                            "step_6_45",      "step_7_50", "step_8_55", "step_9_60"};
  for (std::size_t i = 0; i < reveals.size(); ++i) {
    const std::string& clip = reveals[i];
    SCOPED_TRACE(clip);
    // The list follows the slides: index 0 is shown on slide 3 and index 7 on slide 10. Changing
    // the order of the names would send the clicks to the wrong slide.
    s.jump("s" + std::to_string(i + 3));
    s("tick 2");
    EXPECT_TRUE(inOrder(s.click(clip + ".button_16"),
                        {"play " + s.path(clip + ".ans_1"), "hide " + s.path(clip + ".blink"),
                         "hide " + s.path(clip + ".button_16"), "sound " + clipSound(deck, clip, "answer")}));
    EXPECT_FALSE(s.clip(clip + ".button_16").visible());
  }
}

TEST(Unit17SectionsFG, OnlyTheRightPhraseSpeaksAndEveryOptionReplaysItsMark) {
  const std::string deck = "u_17_less_3_4_se_f_g";
  Section s(deck);
  s("click @.start\ntick 3");
  // For each question: the number of the right option, the clip that marks it, and whether the
  // question holds on its first frame or plays on. The wrong mark needs no field, as it is called
  // sad_1 in all nine.
  struct Quiz {
    std::string clip;
    int right;
    std::string mark;
    bool stops;
  };
  const std::vector<Quiz> quizzes = {{"add_1_65", 3, "play_1", false},         {"sdd_2_74", 2, "go_1", true},
                                     {"Symbol9copy12_84", 3, "play_2", false}, {"den_93", 1, "do_1", true},
                                     {"dsi_102", 2, "go_2", false},            {"Symbol11copy4_111", 2, "go_1", false},
                                     {"Symbol12_120", 3, "play_1", false},     {"Symbol14copy_129", 1, "do_2", false},
                                     {"Symbol15copy2_138", 1, "do_1", false}};
  for (std::size_t i = 0; i < quizzes.size(); ++i) {
    const Quiz& q = quizzes[i];
    SCOPED_TRACE(q.clip);
    // The nine questions fill slides 12 to 20, in the order of the list.
    s.jump("s" + std::to_string(i + 12));
    s("tick 3");
    EXPECT_EQ(s.clip(q.clip).playing(), !q.stops) << "armed on frame 1, where it stops or plays on";
    const auto button = [&](int k) { return q.clip + ".button_" + std::to_string(k); };
    // Collects the two options that are not right: for a right answer of 3 these are 1 and 2. Both
    // are clicked, since one alone could not show that they share a mark.
    std::vector<int> wrong;
    for (int k = 1; k <= 3; ++k)
      if (k != q.right) wrong.push_back(k);
    const Lines first = s.click(button(wrong[0]));
    EXPECT_TRUE(inOrder(first, {"play " + s.path(q.clip + ".sad_1"), "hide " + s.path(q.clip + ".blink")}));
    EXPECT_TRUE(has(s.click(button(wrong[1])), "play " + s.path(q.clip + ".sad_1"))) << "one shared wrong mark";
    EXPECT_EQ(started(first), Lines{});
    const std::string phrase = clipSound(deck, q.clip, "right phrase");
    // The right option is clicked after both wrong ones, so it also shows that a wrong answer does
    // not lock the question. The hint is not expected here because the first wrong click has
    // already hidden it.
    for (int twice = 0; twice < 2; ++twice)
      EXPECT_TRUE(inOrder(s.click(button(q.right)), {"play " + s.path(q.clip + "." + q.mark), "sound " + phrase}));
    EXPECT_EQ(s.copies(phrase), 2u) << "a second right click speaks over the first";
  }
}

// The shared "Try again" stands under the three options, also where "c"
// is the right one.
TEST(Unit17SectionsFG, TheSharedWrongMarkStandsUnderEveryOption) {
  const std::pair<const char*, int> quizzes[] = {
      {"add_1_65", 3}, {"sdd_2_74", 2},          {"Symbol9copy12_84", 3},  {"den_93", 1},
      {"dsi_102", 2},  {"Symbol11copy4_111", 2}, {"Symbol12_120", 3},      {"Symbol14copy_129", 1},
      {"Symbol15copy2_138", 1}};
  for (std::size_t i = 0; i < std::size(quizzes); ++i) {
    const auto& [quiz, right] = quizzes[i];
    // Every question gets a section of its own, so no mark left by an earlier question can stand
    // among the ones being measured.
    Section s("u_17_less_3_4_se_f_g");
    s.startAt(static_cast<int>(i) + 12);
    // The helper needs one wrong option and the right one. button_1 serves as the wrong one unless
    // it is itself right, as in "den_93", where button_2 takes its place.
    expectVerdictsUnderTheOptions(s, quiz, right == 1 ? "button_2" : "button_1", "button_" + std::to_string(right));
    EXPECT_EQ(captions(s.clip(std::string(quiz) + ".sad_1")), Lines{"Try again"}) << quiz << ": the shared cross points at no option";
  }
}

TEST(Unit17SectionsFG, TheNextButtonOfAJudgedSentenceCutsEverySoundAndSpeaksItCorrected) {
  const std::string deck = "u_17_less_3_4_se_f_g";
  Section s(deck);
  s("click @.start\ntick 3");
  // The two numbers are the frames on which the clip holds: first for the judging buttons, then
  // for the next button. In each row they lie 13 frames apart, 37 to 50 or 10 to 23.
  struct Judged {
    std::string clip, slide, wrong, right, next;
    int armed, nextArmed;
  };
  for (const Judged& j : std::vector<Judged>{{"Symbol4copy27_159", "s22", "button_1", "button_2", "button_3", 37, 50},
                                             {"_3rdquestion_181", "s24", "button_7", "button_6", "button_8", 10, 23},
                                             {"_4thquestion_191", "s25", "button_10", "button_9", "button_11", 10, 23},
                                             {"_6thquestion_209", "s27", "button_15", "button_14", "button_16", 10, 23}}) {
    SCOPED_TRACE(j.clip);
    s.jump(j.slide);
    s("tick " + std::to_string(j.armed + 3));
    ASSERT_EQ(s.clip(j.clip).frame(), j.armed);
    // The wrong answer is given first and its segment is left to end, so the right click after it
    // proves that the question can still be answered from there.
    s.click(j.clip + "." + j.wrong);
    s("tick 15");
    EXPECT_FALSE(s.clip(j.clip).playing());
    EXPECT_LT(s.clip(j.clip).frame(), j.nextArmed) << "the wrong answer's segment rests before the next button";
    s.click(j.clip + "." + j.right);
    // Fifteen ticks cover the way to the next button's frame with some to spare. The clip holds
    // there, so an exact frame can be asserted.
    s("tick 15");
    ASSERT_EQ(s.clip(j.clip).frame(), j.nextArmed);
    const std::string corrected = clipSound(deck, j.clip, "corrected sentence");
    for (int twice = 0; twice < 2; ++twice) {
      // A new sound is planted before each click, so that the cut has something to remove on the
      // second round too, besides the corrected sentence left from the first.
      s.probe();
      // The label is left open after its first letter, because the clips go to different labels.
      // The check asks for a jump within the clip, then the cut, then the sentence.
      EXPECT_TRUE(inOrder(s.click(j.clip + "." + j.next), {"goto-play " + s.path(j.clip) + " \"a", "sound-stop-all",
                                                           "sound " + corrected}));
      EXPECT_TRUE(s.hearsOnly(corrected));
    }
  }
  // These two questions judge nothing: one button leads to "a1" and the other to "a2". They have
  // no armed frames to wait for, so three ticks on the slide are enough.
  for (const auto& [clip, slide, first, second] : std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
           {"_2ndquestion_170", "s23", "button_4", "button_5"}, {"_5thquestion_201", "s26", "button_12", "button_13"}}) {
    SCOPED_TRACE(clip);
    s.jump(slide);
    s("tick 3");
    EXPECT_TRUE(has(s.click(clip + "." + first), "goto-play " + s.path(clip) + " \"a1\""));
    EXPECT_TRUE(has(s.click(clip + "." + second), "goto-play " + s.path(clip) + " \"a2\""));
    EXPECT_EQ(started(s("tick 5")), Lines{}) << "a silent question";
  }
}

TEST(Unit17SectionsFG, TheAudioToggleStopsEverySoundAndPlaysItsRecordingAfresh) {
  const std::string deck = "u_17_less_3_4_se_f_g";
  Section s(deck);
  s("click @.start\ntick 3");
  const std::string toggle = "Audiocopy2_218", recording = clipSound(deck, toggle, "recording");
  EXPECT_TRUE(has(s.click(toggle + ".button_1"), "sound " + recording));
  s.probe();
  s.click(toggle + ".button_2");
  // The silence is checked one tick after the click and not at once, which gives the toggle's
  // timeline time to return to frame 1.
  s("tick");
  EXPECT_TRUE(s.audible().empty()) << "its stop stops every sound, the narration too";
  EXPECT_EQ(s.clip(toggle).frame(), 1);
  EXPECT_TRUE(has(s.click(toggle + ".button_1"), "sound " + recording)) << "play starts the recording again";
  s("click @.nxt_btn\ntick 2");
  EXPECT_FALSE(s.hears(recording)) << "every entry but slide 29's stops it";
}

// ---- u_17_less_5_6_se_h ---------------------------------------------------------

TEST(Unit17SectionH, PauseHoldsTheReadingWithItsTextAndSoundWhileOtherSoundsPlayOn) {
  const std::string deck = "u_17_less_5_6_se_h";
  Section s(deck);
  s.startAt(2, 20);
  const std::string text = snd(deck + " reading text");
  ASSERT_TRUE(s.hears(text));
  s.probe();  // a sound played on a channel
  // The toggle moves to its second frame before the reading, its text and its sound are stopped,
  // each by name. It goes back to frame 1 on resume, so the button on show always fits the state.
  const Lines paused = s.click("reading.toggle.button_15");
  EXPECT_TRUE(inOrder(paused, {"goto-play " + s.path("reading.toggle") + " 2", "stop " + s.path("reading"),
                               "stop " + s.path("reading.text1"), "stop " + s.path("reading.snd")}));
  EXPECT_TRUE(has(paused, "pause ch"));
  EXPECT_TRUE(s.hearsOnly(kProbe)) << "the reading's sound pauses, a sound on a channel plays on";
  // The frame is noted while paused and compared five ticks later. It must be the same frame, or
  // the picture would run ahead of its sound on resume.
  const int at = s.clip("reading").frame();
  s("tick 5");
  EXPECT_EQ(s.clip("reading").frame(), at);
  const Lines resumed = s.click("reading.toggle.button_16");
  EXPECT_TRUE(inOrder(resumed, {"goto-play " + s.path("reading.toggle") + " 1", "play " + s.path("reading"),
                                "play " + s.path("reading.text1"), "play " + s.path("reading.snd")}));
  EXPECT_TRUE(s.hears(text)) << "the same playback resumes";
  // Long enough for the reading to reach the end of its run and stop with no click. Pausing and
  // resuming from there shows that resume simply plays, without asking whether the clip had
  // stopped on its own.
  s("tick 240");
  ASSERT_FALSE(s.clip("reading").playing()) << "the reading stopped by itself";
  s.click("reading.toggle.button_15");
  s.click("reading.toggle.button_16");
  s("tick 3");
  EXPECT_TRUE(s.clip("reading").playing()) << "resume plays on past its own stop";
}

TEST(Unit17SectionH, TheTabsJoinTheTwoRunsAndSlideSevenFollowsOnlyAJump) {
  const std::string deck = "u_17_less_5_6_se_h";
  Section s(deck);
  s("click @.start\ntick 3\nclick @.button_2\ntick 2");
  EXPECT_EQ(s.slide(), 4) << "\"additional\" opens the run that slide 3 does not reach";
  EXPECT_FALSE(s.clip("pre_btn").visible());
  // Slide 6 hides next, so a jump is needed to reach slide 7. Its previous button then leads back
  // to slide 6, whose entry cuts the sounds and starts its own again.
  s.jump("s7");
  s("tick 3");
  s("click @.pre_btn\ntick 2");
  EXPECT_EQ(s.slide(), 6);
  EXPECT_TRUE(s.hearsOnly(snd(deck + " s6"))) << "the song starts again";
  s("click @.button_1\ntick 2");
  EXPECT_EQ(s.slide(), 1);
  // Clicking button_2 leaves it raised and button_1 lowered before slide 1 is entered from slide
  // 2. Both are then found at 8, one because of the slide and the other because of the click.
  s("click @.nxt_btn\ntick 2\nclick @.button_2\ntick 2");
  s.jump("s2");
  s("tick 2\nclick @.pre_btn\ntick 2");
  EXPECT_EQ(s.tabY(1), 8) << "slide 1 raises button_1 again";
  EXPECT_EQ(s.tabY(2), 8) << "and leaves button_2 where its click put it";
}

// ---- u_17_less_5_6_se_i ---------------------------------------------------------

TEST(Unit17SectionI, AnAnswerCutsTheQuestionAndRestartsOnEveryClick) {
  const std::string deck = "u_17_less_5_6_se_i";
  Section s(deck);
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  s("click @.button_2\ntick 2");
  EXPECT_EQ(s.slide(), 2) << "\"additional\" opens the question run";
  const std::vector<std::string> answers = {"addi_01_24", "addi_3_29", "addi_4_31", "addi_5_33", "addi_6_35", "addi_7_37"};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const std::string& clip = answers[i];
    SCOPED_TRACE(clip);
    // The first question is already open after the tab, so next is clicked from the second round
    // on. Index i is shown on slide i + 2, from 2 to 7.
    if (i) s("click @.nxt_btn\ntick 2");
    ASSERT_TRUE(s.hears(units::narration(deck, static_cast<int>(i) + 2)));
    const std::string answer = clipSound(deck, clip, "answer");
    // The first round cuts the question and the second cuts the answer itself, so both kinds of
    // running sound are met. After each, one single playback may be left.
    for (int twice = 0; twice < 2; ++twice) {
      EXPECT_TRUE(inOrder(s.click(clip + ".button_3"), {"goto-play " + s.path(clip + ".ans_1") + " 2", "sound-stop-all",
                                                        "sound " + answer}));
      EXPECT_TRUE(s.hearsOnly(answer)) << "two answers never overlap";
    }
  }
  // Slide 7 hides next, so the jump is the way to slide 8. The answer to the last question is
  // still playing at this point, which makes it the sound that slide 8 must leave alone.
  s.jump("s8");
  s("tick 3");
  EXPECT_TRUE(s.hears(clipSound(deck, answers.back(), "answer"))) << "slide 8 stops no sound";
  s("click @.pre_btn\ntick 2");
  EXPECT_TRUE(s.hearsOnly(units::narration(deck, 7))) << "slide 7 stops everything and asks question 6 again";
}

// ---- u_17_less_7_8_se_j ---------------------------------------------------------

TEST(Unit17SectionJ, TheLastQuestionPlaysOnOverSlideEightAndButtonTwoDoesNothing) {
  Section s("u_17_less_7_8_se_j");
  s("click @.start\ntick 3");
  for (int k = 2; k <= 7; ++k) s("click @.nxt_btn\ntick 2");
  // The sixth question belongs to section i and is stored under its slide 7, so the name is built
  // from that deck and not from the one being run. The same sound is expected before and after the
  // move to slide 8.
  const std::string sixth = snd(std::string(kQuestion) + "7");
  ASSERT_TRUE(s.hearsOnly(sixth));
  s("click @.nxt_btn\ntick 2");
  EXPECT_EQ(s.slide(), 8);
  EXPECT_TRUE(s.hearsOnly(sixth)) << "slide 8 stops no sound and speaks nothing";
  const Lines back = s("click @.pre_btn\ntick 2");
  // On the way back the stop comes before the question. That way the playback that ran on over
  // slide 8 ends and one new one begins, with no overlap.
  EXPECT_TRUE(inOrder(back, {"sound-stop-all", "sound " + sixth}));
  EXPECT_FALSE(s.wired("button_2"));
  units::tabs::expectTabClick(s, s("click @.button_1\ntick 2"), "number", placements(s, 1, {2}));
  EXPECT_EQ(s.slide(), 1);
}

// ---- u_17_less_7_8_se_k ---------------------------------------------------------

TEST(Unit17SectionK, PreviousOnSlideNineteenSpeaksSlideEighteenAgainAndBothTabsOpenTheSection) {
  const std::string deck = "u_17_less_7_8_se_k";
  Section s(deck);
  s.startAt(18, 2);
  EXPECT_FALSE(s.clip("nxt_btn").visible());
  // Slide 18 hides next, so slide 19 is opened by a jump. It speaks nothing itself, and the
  // narration heard after previous must have been started by slide 18.
  s.jump("s19");
  s("tick 2");
  EXPECT_EQ(s.rpn(), "-+-") << "no click leads past slide 19";
  s("click @.pre_btn\ntick 2");
  EXPECT_EQ(s.slide(), 18);
  EXPECT_TRUE(s.hearsOnly(units::narration(deck, 18)));
  // Two different labels, "additional" and "number", both lead to slide 1 here, so the slide alone
  // cannot tell the tabs apart. The raised and lowered places do.
  units::tabs::expectTabClick(s, s("click @.button_2\ntick 2"), "additional", placements(s, 2, {1}));
  EXPECT_EQ(s.slide(), 1) << "slide 19, the one slide that next does not reach, carries nothing";
  units::tabs::expectTabClick(s, s("click @.button_1\ntick 2"), "number", placements(s, 1, {2}));
  EXPECT_EQ(s.slide(), 1);
}

}  // namespace
