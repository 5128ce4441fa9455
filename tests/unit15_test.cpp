// The six section packages of unit 15, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "stage/instance.h"
#include "units_support.h"

namespace {

using namespace units;
using namespace units::rows;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

const std::vector<FrameDeck>& decks() {
  // Rows stand in slide order, and the last string of a row names its narration, which need not
  // match the slide: in the first deck slide 4 speaks "2", slide 5 speaks "3" and slide 7 speaks
  // "4". An empty tab set means that the table checks no tabs, not that the deck has none. The
  // first deck and u_15_less_3_4_se_g both leave it empty, and their tests below still click
  // button_1 or button_2.
  static const std::vector<FrameDeck> all = {
      {"u_15_less_1_se_a", kA8, 80, {},
       {"Symbol22_63", "Symbol23copy3_65", "Symbol24_66", "Symbol25_67", "sss_68", "Symbol16_70"}, {},
       {says("--+", "", "1"), quiet("-++"), quiet("-++"), says("++-", "", "2"), says("--+", "", "3"), quiet("-++"),
        says("-+-", "", "4"), tail("-+-")}},
      {"u_15_less_2_se_b_c_d", kA16c, 149, {1, 2, 3, 4, 5, 6},
       {"Symbol22_26", "Symbol23copy3_28", "Symbol24_29", "Symbol25_30", "Symbol25copy_33", "add_2_35", "addi_1_36",
        "addi_3_37", "sss_31", "ani_1copy5_83", "text_lastcopy2_180"},
       {},
       {says("--+", "1 2", "1"), quiet("-+-", "1 2"), says("--+", "1 2", "2"), quiet("-++", "3 6"),
        says("-++", "5 6", "4"), quiet("-++", "5 6"), says("-++", "5 6", "5"), quiet("-+-", "5 6"),
        tail("-++", "3 4"), tail("-++", "5 6"), tail("-+-", "5 6"), tail("-++", "5 6"),
        // slides 13 to 16 leave button_5 and button_6 as slide 12 showed them
        tail("-++", "3 4 5 6"), tail("-+-", "3 4 5 6"), tail("-++", "3 4 5 6"), tail("-+-", "3 4 5 6")}},
      {"u_15_less_3_4_se_e_f", kA16b, 151, {1, 2, 3, 4}, {}, {},
       {says("--+", "1 2", "1"), says("-++", "1 2"), says("-++", "1 2"), says("-+-", "1 2"), says("--+", "1 2"),
        says("-++", "1 2"), says("-++", "1 2"), says("-++", "1 2"), says("-+-", "3 4", "08"), tail("-++", "3 4"),
        tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"),
        tail("-+-", "3 4")}},
      {"u_15_less_3_4_se_g", kA8, 80, {}, {}, {"ani_1"},
       {says("--+", "", "1"), quiet("-+-"), says("---", "", "5"), quiet("-++"), quiet("-++"), quiet("-+-"),
        quiet("-++"), quiet("-+-")}},
      {"u_15_less_5_6_se_h_i", kA16, 153, {1, 3, 4},
       {"Symbol39copy_25", "Symbol22copy3_32", "Symbol23copy5_34", "Symbol24copy_35", "Symbol25copy2_36",
        "Symbol25copy_39", "ssscopy3_37", "picw_40"},
       {"pic"},
       {says("--+", "1", "1"), quiet("-++", "1"), says("-++", "3 4", "5"), quiet("-+-", "3 4"),
        says("---", "3 4", "6"), quiet("--+", "3 4"), quiet("-+-", "3 4"), quiet("-+-", "3 4"), tail("---", "3 4"),
        tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"),
        tail("-++", "3 4"), tail("-+-", "3 4")}},
      {"u_15_less_5_6_se_j_k", kA16b, 151, {1, 2, 3, 4}, {"writing", "fdm"}, {},
       {says("--+", "1 2", "1"), says("-++", "1 2", "5"), says("-++", "1 2", "6"), says("-++", "1 2", "7"),
        says("-++", "1 2", "8"), says("-++", "1 2", "9"), says("-+-", "1 2", "10"), says("--+", "1 2", "11"),
        says("-++", "3 4", "12"), says("-+-", "3 4", "13"), tail("-++", "3 4"), tail("-++", "3 4"),
        tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-+-", "3 4")}},
  };
  return all;
}

// The folder is made from this unit's own table under its own name, apart from the one unit 14
// uses.
const std::filesystem::path& appFolder() { return unitFolder("unit15_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit15Decks, EverySlideRunsAsItsTableRowSays) {
  // No hearing argument is passed, so the helper's default applies here, unlike in unit 14, where
  // the race brings a narration clip of its own.
  expectEveryTable(appFolder(), decks());
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit15Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // The greeting arms on its frame 30.
  expectEveryWalk(appFolder(), decks(), {.settle = 35, .apart = true});
}

// ---- helpers of the package cases -------------------------------------------------

// The item's board and target, and the answer clips a hit starts, in order.
struct Drop {
  // Both are names relative to the board; expectDrops puts the board's path in front of them.
  std::string item, target;
  // The order counts, because it is compared with the order of the log. On the "fdm" board item_a
  // starts "ans_4" before "june", while item_b starts "march" before "ans_2".
  std::vector<std::string> plays;
};
// Each drop over its target hides the item and starts its clips; before
// that, a drop over `wrong` sends it back home.
void expectDrops(Section& s, const std::string& board, const std::vector<Drop>& drops, const std::string& wrong) {
  // The drops share one board and run in the given order. A hit hides its item, so an item can be
  // listed only once, and later items are tried on a board that is already partly filled.
  for (const auto& d : drops) {
    SCOPED_TRACE(d.item);
    const std::string item = board + "." + d.item;
    // Read before the first drag, because the miss below has to bring the item back to this very
    // place.
    const auto home = s.at(item);
    // When `wrong` is the item's own target the miss is skipped. It would be a hit, and the hidden
    // item could not be dragged again for the real check.
    if (wrong != d.target) {
      EXPECT_FALSE(has(s.drag(item, board + "." + wrong), "hide "));
      EXPECT_EQ(s.at(item), home);
    }
    // Picking the item up brings it to the front, so that entry comes before the hide, and the
    // answer clips follow only after both.
    std::vector<std::string> order = {"front " + s.path(item), "hide " + s.path(item)};
    for (const auto& clip : d.plays) order.push_back("play " + s.path(board + "." + clip));
    const Lines hit = s.drag(item, board + "." + d.target);
    EXPECT_TRUE(inOrder(hit, order)) << ::testing::PrintToString(hit);
    // Only the sounds started during the drop are picked out of the log, so the moves and plays
    // expected above do not disturb this check.
    EXPECT_EQ(started(hit), Lines{}) << "the board makes no sound";
  }
}

// ---- u_15_less_1_se_a -------------------------------------------------------------

TEST(Unit15LessonOne, ReplayOnSlideFourLeadsBackToSlideTwoAndTheCardsSpeakOverEachOther) {
  const std::string deck = "u_15_less_1_se_a";
  Section s(deck);
  s("click @.start\ntick 3");
  s.jump("s4");
  s("tick 3");
  ASSERT_EQ(s.rpn(), "++-");
  // The sentences start one after another without a tick between them, so they are all still
  // sounding when they are counted below.
  const std::vector<std::string> cards = {"Symbol22_63", "Symbol23copy3_65", "Symbol24_66", "Symbol25_67", "sss_68"};
  for (const auto& card : cards)
    EXPECT_TRUE(inOrder(s("click @." + card + ".button_1"),
                        {"goto-stop " + s.path(card) + " 2", "sound " + clipSound(deck, card, "sentence")}));
  // The card is already open on frame 2 from the loop. This press leaves it there and only adds
  // another copy of its sentence.
  s("click @.sss_68.button_1");
  EXPECT_EQ(s.copies(clipSound(deck, "sss_68", "sentence")), 2u) << "a second press speaks over the first";
  EXPECT_EQ(s.audible().size(), 7u) << "the narration and six sentences at once";
  EXPECT_EQ(s.clip("sss_68").frame(), 2);
  // With the probe added, the silence checked after the replay has to come from a stop of every
  // sound, not just of the narration and the sentences.
  s.probe();
  EXPECT_TRUE(has(s("click @.reloadBtn\ntick 3"), "goto-play " + s.rootName() + " \"s2\""));
  EXPECT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "-++");
  // Slide 2 has no narration of its own, so nothing replaces the sounds that were cut.
  EXPECT_EQ(s.audible(), Lines{});
  // Slide 5 begins a run that next does not reach: "additional" opens it.
  s("click @.button_2\ntick 3");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "--+");
}

TEST(Unit15LessonOne, TheBoardSortsTwelveItemsOntoTwoTargetsAndItsResetShowsThemAgain) {
  Section s("u_15_less_1_se_a");
  s("click @.start\ntick 3");
  s.jump("s7");
  s("tick 5");
  const std::string board = "Symbol16_70";
  ASSERT_EQ(s.clip(board).frame(), 2);
  EXPECT_FALSE(s.clip(board).playing());
  // Character k, counted from 0, is the number of the target for the item with letter 'a' + k.
  // Index 3 holds '2', so item_d belongs on hit_2 and starts ans_4.
  const char* const targets = "122212112211";
  std::vector<Drop> drops;
  for (int k = 0; k < 12; ++k)
    drops.push_back({std::string("item_") + char('a' + k), std::string("hit_") + targets[k], {"ans_" + std::to_string(k + 1)}});
  // Six of the twelve items belong on hit_2 and skip the miss, so the way home is tried with the
  // other six, those of hit_1.
  expectDrops(s, board, drops, "hit_2");
  EXPECT_EQ(s.slide(), 7) << "a full board leads nowhere";
  // The reset button answers clicks although it shows no hand cursor, so the cursor is no sign of
  // whether it is wired.
  EXPECT_FALSE(s.clip(board + ".button_16").handCursor());
  s("click @." + board + ".button_16\ntick 3");
  EXPECT_EQ(s.clip(board).frame(), 2);
  EXPECT_TRUE(s.clip(board + ".item_a").visible());
  EXPECT_EQ(s.clip(board + ".ans_1").frame(), 1);
}

// ---- u_15_less_2_se_b_c_d ---------------------------------------------------------

TEST(Unit15LessonTwo, SlideThreeRaisesButtonTwoAndTheSectionsHandTheRaisedTabOn) {
  Section s("u_15_less_2_se_b_c_d");
  s("click @.start\ntick 3");
  // The handler names all six tabs, including the four that slide 3 hides, so none is left raised
  // for a later slide to show.
  expectTabClick(s, s("click @.button_2"), "additional",
                 {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered),
                  moved(s, 5, kLowered), moved(s, 6, kLowered)});
  ASSERT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "--+") << "slide 3 hides previous";
  s("tick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(shownTabs(s, {1, 2, 3, 4, 5, 6}), "3 6");
  // Nothing was clicked but next: the entry of slide 4 raises button_3, and the entry of slide 5
  // does the same for button_5 below.
  EXPECT_EQ(s.tabY(3), 8);
  s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(shownTabs(s, {1, 2, 3, 4, 5, 6}), "5 6");
  EXPECT_EQ(s.tabY(5), 8);
  // Two steps back return to slide 3, whose entry raises button_2 again. button_1 keeps the 4.2
  // that the click at the top gave it.
  s("click @.pre_btn\ntick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(1), 4.2);
  // Slide 1 raises button_1 and leaves button_2 raised by slide 3.
  s.jump("s1");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8);
  // button_5 lowers four tabs before it raises itself, then lowers button_6.
  s.jump("s6");
  expectTabClick(s, s("click @.button_5"), "activity_2",
                 {moved(s, 4, kLowered), moved(s, 1, kLowered), moved(s, 2, kLowered), moved(s, 3, kLowered),
                  moved(s, 5, kRaised), moved(s, 6, kLowered)});
  EXPECT_EQ(s.slide(), 5);
  // Both tabs are shown on some slides and moved by the handlers of others, yet neither has a
  // click handler.
  EXPECT_FALSE(s.wired("button_4"));
  EXPECT_FALSE(s.wired("button_6"));
}

TEST(Unit15LessonTwo, TheGreetingCutsEverySoundAndTheCueSpeaksOnceOnItsFrame19) {
  const std::string deck = "u_15_less_2_se_b_c_d";
  Section s(deck);
  s("click @.start\ntick 3");
  s.jump("s7");
  // The greeting's button arms on frame 30 of its clip, so the usual three ticks would click too
  // early.
  s("tick 31");
  const std::string greeting = clipSound(deck, "ani_1copy5_83", "greeting");
  for (int click = 0; click < 2; ++click) {
    // A fresh probe in each round shows that every click cuts all other sounds, not only the first
    // one.
    s.probe();
    EXPECT_TRUE(inOrder(s("click @.ani_1copy5_83.button_1"), {"sound-stop-all", "sound " + greeting}));
    EXPECT_TRUE(s.hearsOnly(greeting));
  }
  s.jump("s8");
  const std::string cue = clipSound(deck, "text_lastcopy2_180", "instruction");
  // Comparing the full list of started sounds checks two things at once: the cue spoke, and in 40
  // ticks it spoke only once.
  EXPECT_EQ(started(s("tick 40")), Lines{"sound " + cue});
  EXPECT_EQ(s.clip("text_lastcopy2_180").frame(), 19);
  // The clip holds on frame 19. If it ran on and looped, it would pass that frame again and repeat
  // the cue.
  EXPECT_FALSE(s.clip("text_lastcopy2_180").playing());
  // A card speaks its sentence again over the copy still playing.
  s.jump("s2");
  s("tick 3\nclick @.add_2_35.button_1\nclick @.add_2_35.button_1");
  EXPECT_EQ(s.copies(clipSound(deck, "add_2_35", "sentence")), 2u);
  EXPECT_EQ(s.clip("add_2_35").frame(), 2);
}

// ---- u_15_less_3_4_se_e_f ---------------------------------------------------------

TEST(Unit15LessonsThreeFourEF, PagingThroughSlidesSevenToNineMovesTheRaisedMark) {
  Section s("u_15_less_3_4_se_e_f");
  s("click @.start\ntick 3");
  expectTabClick(s, s("click @.button_2"), "additional",
                 {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  ASSERT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "--+") << "no previous leads back to slides 1 to 4";
  // This puts the raised mark back on button_1 before the paging begins. Otherwise button_2 would
  // still be up from the click above, and slide 8 could not be seen to raise it.
  s("click @.button_1\ntick 3");
  s.jump("s7");
  s("tick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.tabY(2), 8) << "slide 8 moves the raised mark with no click";
  EXPECT_EQ(s.tabY(1), 4.2);
  s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(shownTabs(s, {1, 2, 3, 4}), "3 4");
  EXPECT_EQ(s.tabY(3), 8);
  // Going back from slide 9 has to show the first two tabs again and raise button_2, the same
  // state that slide 8 has when it is reached forwards.
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 8);
  EXPECT_EQ(shownTabs(s, {1, 2, 3, 4}), "1 2");
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(1), 4.2);
  expectTabClick(s, s("click @.button_1"), "activity",
                 {moved(s, 1, kRaised), moved(s, 2, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  EXPECT_FALSE(s.wired("button_4"));
}

// ---- u_15_less_3_4_se_g -----------------------------------------------------------

TEST(Unit15LessonsThreeFourG, TheTabsAnswerFromFrameNineAndLeadAloneOutOfSlideThree) {
  const std::string deck = "u_15_less_3_4_se_g";
  Section s(deck);
  // The log of the start click is kept, and no tick is added, because the test looks at frame 8
  // itself. The three ticks used elsewhere would already have passed the frame that wires the
  // tabs.
  const Lines entry = s("click @.start");
  EXPECT_EQ(s.root().frame(), 8);
  EXPECT_FALSE(has(entry, "listen " + s.path("button_1")));
  EXPECT_EQ(s("click @.button_2"), Lines{}) << "not wired before frame 9";
  const Lines nine = s("tick");
  // One frame raises button_1, wires both tabs and then starts the narration, in that order.
  EXPECT_TRUE(inOrder(nine, {"move " + s.path("button_1") + " 323.45 8", "listen " + s.path("button_1"),
                             "listen " + s.path("button_2"), "field " + s.rootName() + " amyExternalSound_1"}));
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  ASSERT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "---");
  // Slide 3 shows neither replay, previous nor next, so this tab click is the way out. Slide 1
  // raises its tab again, and its narration is the only sound left.
  s("tick 3\nclick @.button_1\ntick 3");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 4.2);
  EXPECT_TRUE(s.hearsOnly(narration(deck, 1)));
}

// ---- u_15_less_5_6_se_h_i ---------------------------------------------------------

TEST(Unit15LessonsFiveSixHI, DatesSpeakOverEachOtherAndTheCardsTurnAndSpeakTheirDay) {
  const std::string deck = "u_15_less_5_6_se_h_i";
  Section s(deck);
  s("click @.start\ntick 3");
  const std::string panel = "Symbol39copy_25";
  // Buttons 15 to 20 start six dates. The extra press of button_15 makes seven, and with the
  // narration eight sounds are playing.
  for (int k = 15; k <= 20; ++k) s("click @." + panel + ".button_" + std::to_string(k));
  s("click @." + panel + ".button_15");
  EXPECT_EQ(s.copies(clipSound(deck, panel, "button_15 date")), 2u);
  EXPECT_EQ(s.audible().size(), 8u) << "the narration and seven dates";
  // Previous from slide 2 enters slide 1 afresh: one handler per tab.
  s("click @.nxt_btn\ntick 3\nclick @.pre_btn\ntick 3");
  // All eight sounds from before are gone except for a fresh narration, so entering the slides has
  // cut the dates.
  EXPECT_TRUE(s.hearsOnly(narration(deck, 1)));
  EXPECT_EQ(s.clip("button_1").listeners(stage::Event::Click).size(), 1u);
  s("click @.nxt_btn\ntick 3");
  const std::string day = clipSound(deck, "Symbol24copy_35", "day");
  s("click @.Symbol24copy_35.button_1\nclick @.Symbol24copy_35.button_1");
  EXPECT_EQ(s.copies(day), 2u);
  EXPECT_EQ(s.clip("Symbol24copy_35").frame(), 2);
}

TEST(Unit15LessonsFiveSixHI, TheBoardOnTheControllessSlideFiveHidesItsHitsAndResets) {
  Section s("u_15_less_5_6_se_h_i");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  // The log is kept in a variable because it is examined twice, once for the moves it must hold
  // and once for a move it must not.
  const Lines click = s("click @.button_4");
  expectTabClick(s, click, "additional_1", {moved(s, 4, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered)});
  EXPECT_FALSE(has(click, "move " + s.path("button_2"))) << "no handler names button_2";
  ASSERT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "---");
  s("tick 3");
  const std::string board = "picw_40";
  // item_a belongs on hit_1 and skips the miss. The other three are first dropped on hit_1 after
  // item_a has filled it, so a used target must still refuse them.
  expectDrops(s, board,
              {{"item_a", "hit_1", {"ans_1"}}, {"item_b", "hit_2", {"ans_2"}}, {"item_c", "hit_3", {"ans_3"}},
               {"item_d", "hit_4", {"ans_4"}}},
              "hit_1");
  s("click @." + board + ".button_15\ntick 3");
  EXPECT_EQ(s.clip(board).frame(), 2);
  EXPECT_TRUE(s.clip(board + ".item_d").visible());
  // The reset runs the board's set-up again, and its button must still have a single handler, or
  // one click would reset the board twice.
  EXPECT_EQ(s.clip(board + ".button_15").listeners(stage::Event::Click).size(), 1u);
}

// ---- u_15_less_5_6_se_j_k ---------------------------------------------------------

TEST(Unit15LessonsFiveSixJK, SlideEightIsLeftOnlyForwardAndRaisesButtonTwoAgain) {
  Section s("u_15_less_5_6_se_j_k");
  s("click @.start\ntick 3");
  // Here k is the slide each click arrives on. The start button must stay hidden on all of them,
  // since no slide from 2 on may lead back to the start screen.
  for (int k = 2; k <= 7; ++k) {
    s("click @.nxt_btn\ntick 3");
    EXPECT_FALSE(s.shows("start")) << k;
  }
  EXPECT_EQ(s.rpn(), "-+-") << "slide 7 hides next";
  s("click @.button_2\ntick 3");
  ASSERT_EQ(s.slide(), 8);
  EXPECT_EQ(s.rpn(), "--+");
  s("click @.nxt_btn\ntick 3");
  // Slide 9 is already the slide that button_3 opens, so the click does not enter a new one and
  // false is passed as the last argument. The step back below reaches slide 8, which shows that
  // the deck stayed on 9.
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 4, kLowered), moved(s, 2, kLowered)}, false);
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 8);
  EXPECT_EQ(shownTabs(s, {1, 2, 3, 4}), "1 2");
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(1), 4.2);
  EXPECT_FALSE(s.wired("button_4"));
}

TEST(Unit15LessonsFiveSixJK, EachDateFindsOnlyItsOwnTargetAndStartsItsTwoClips) {
  Section s("u_15_less_5_6_se_j_k");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  s.jump("s8");
  s("tick 3");
  // Several dates share a target: hit_1 takes four and hit_2 takes two. Sharing one does not mix
  // up the answers, because the clips are tied to the item. item_g and item_h belong on hit_2 and
  // so skip the miss.
  expectDrops(s, "fdm",
              {{"item_a", "hit_1", {"ans_4", "june"}}, {"item_b", "hit_1", {"march", "ans_2"}},
               {"item_c", "hit_1", {"ans_8", "dec"}}, {"item_d", "hit_1", {"ans_6", "sep"}},
               {"item_e", "hit_4", {"jan", "ans_1"}}, {"item_f", "hit_3", {"july", "ans_5"}},
               {"item_g", "hit_2", {"nov", "ans_7"}}, {"item_h", "hit_2", {"may", "ans_3"}}},
              "hit_2");
  EXPECT_EQ(s.slide(), 8);
  // The writing's repeat button plays it from "ssa" on every click.
  s.jump("s1");
  s("tick 20");
  for (int click = 0; click < 2; ++click) {
    EXPECT_TRUE(has(s("click @.writing.again.reloadBtn1"), "goto-play " + s.path("writing") + " \"ssa\""));
    s("tick 5");
    // "ssa" is the clip's frame 1, so five ticks after the click it stands on 6. The second click
    // comes from there and has to give the same result.
    EXPECT_EQ(s.clip("writing").frame(), 6);
  }
}

}  // namespace
