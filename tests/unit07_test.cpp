// The eight section packages of unit 7, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "units_support.h"

namespace {

using namespace units;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

const std::vector<FrameDeck>& decks() {
  // A row's place in its list is its slide number. Its first string gives replay, previous and
  // next in that order, so "--+" shows next alone; the second lists the tabs shown. The third
  // value tells where sounds are stopped: kNone on slides 9 to 16 of section k-l, where the test
  // below hears a probe play on, and {2} on slide 8 of section b, whose stop comes two frames
  // after its entry. Then 1 marks a slide that speaks and -1 a silent one. Slide 2 of section b
  // also names slide 1's recording, which it speaks again.
  static const std::vector<FrameDeck> all = {
      {"u_7_less_1_2_se_a", kBr6At19, 68, {}, {}, {},
       {{"--+", "", kEntry, 1}, {"-++", "", kEntry, -1}, {"++-", "", kEntry, 1}, {"-+-", "", kEntry, -1},
        {"--+", "", kEntry, -1}, {"-+-", "", kEntry, -1}}},
      {"u_7_less_1_2_se_b", kBr8At19, 86, {}, {"Symbol20copy11_171"}, {},
       {{"---", "", kEntry, 1}, {"--+", "", kEntry, 1, "", "u_7_less_1_2_se_b s1"}, {"-+-", "", kEntry, 1},
        {"-++", "", kEntry, -1}, {"-++", "", kEntry, -1}, {"-++", "", kEntry, -1}, {"-++", "", kEntry, -1},
        {"-+-", "", {2}, -1}}},
      {"u_7_less_3_5_se_c", kBr6At19, 68, {},
       {"Symbol3_94", "Symbol3_99", "Symbol3copy11_104", "Symbol3copy12_109", "Symbol3copy13_114"},
       {},
       {{"--+", "", kEntry, 1}, {"-++", "", kEntry, 1}, {"-++", "", kEntry, 1}, {"-++", "", kEntry, 1},
        {"-+-", "", kEntry, 1}, {"-+-", "", kEntry, -1}}},
      {"u_7_less_3_5_se_d", kBr8At19, 86, {}, {}, {},
       {{"---", "", kEntry, 1}, {"---", "", kEntry, -1}, {"-++", "", kEntry, 1}, {"-++", "", kEntry, 1},
        {"-+-", "", kEntry, 1}, {"-+-", "", kEntry, 1}, {"-++", "", kEntry, 1}, {"-+-", "", kEntry, 1}}},
      {"u_7_less_3_5_se_e_f_g", kA16c, 149, {1, 2, 3, 4, 5, 6}, {}, {},
       {{"--+", "1 2", kEntry, 1}, {"-++", "1 2", kEntry, 1}, {"-++", "1 2", kEntry, 1}, {"-++", "2 3", kEntry, 1},
        {"-++", "2 3", kEntry, -1}, {"-++", "5 6", kEntry, 1}, {"-++", "5 6", kEntry, 1}, {"-++", "5 6", kEntry, 1},
        {"-++", "5 6", kEntry, 1}, {"-++", "5 6", kEntry, 1}, {"-+-", "5 6", kEntry, 1}, {"-++", "5 6", kEntry, -1},
        {"-++", "3 4 5 6", kNone, -1}, {"-+-", "3 4 5 6", kNone, -1}, {"-++", "3 4 5 6", kNone, -1},
        {"-+-", "3 4 5 6", kNone, -1}}},
      {"u_7_less_6_se_h_i", kA16b, 151, {1, 3, 4}, {}, {},
       {{"--+", "1", kEntry, 1}, {"-++", "1", kEntry, 1}, {"-++", "1", kEntry, 1}, {"-++", "1", kEntry, 1},
        {"-++", "3", kEntry, 1}, {"-++", "3", kEntry, 1}, {"-++", "3", kEntry, 1}, {"-++", "3", kEntry, 1},
        {"-++", "3", kEntry, 1}, {"-+-", "3", kEntry, 1}, {"-++", "3", kEntry, -1}, {"-++", "3 4", kEntry, -1},
        {"-++", "3 4", kNone, -1}, {"-++", "3 4", kNone, -1}, {"-++", "3 4", kNone, -1}, {"-+-", "3 4", kNone, -1}}},
      {"u_7_less_7_8_se_j", firstOf(kBr8At19, 5), 58, {}, {}, {},
       {{"--+", "", kEntry, 1}, {"-++", "", kEntry, 1}, {"-++", "", kEntry, -1}, {"-++", "", kEntry, 1},
        {"-+-", "", kEntry, 1}}},
      {"u_7_less_7_8_se_k_l", kA16, 153, {1, 3, 4}, {"person_btn"}, {},
       {{"--+", "1", kEntry, 1, "001"}, {"-++", "1", kEntry, -1}, {"-+-", "3", kEntry, 1}, {"-+-", "3", kEntry, -1},
        {"-++", "1", kEntry, -1}, {"-++", "1", kEntry, -1}, {"-++", "1", kEntry, -1}, {"-++", "1", kEntry, -1},
        {"-++", "1", kNone, -1}, {"-+-", "1", kNone, -1}, {"-++", "3 4", kNone, -1}, {"-++", "3 4", kNone, -1},
        {"-++", "3 4", kNone, -1}, {"-++", "3 4", kNone, -1}, {"-++", "3 4", kNone, -1}, {"-+-", "3 4", kNone, -1}}},
  };
  return all;
}

// A function rather than a constant because SectionIn below takes it as a template argument.
// decks() builds its tables on first use, so neither depends on the order in which static objects
// are set up.
const std::filesystem::path& appFolder() { return unitFolder("unit07_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

// The tests further down repeat some of these rows as literals, such as "++-" for slide 3 of
// section a, so a change to a table row may need the same change there.
TEST(Unit7Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks());
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit7Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  expectEveryWalk(appFolder(), decks(), {.settle = 20});
}

// ---- the packages, one by one ----------------------------------------------------

// A jump of the deck to a frame of its own, as a label placed there would.
Lines jumpToFrame(Section& s, int frame) {
  // Takes a frame number where jump() takes a label, which makes frames reachable that playback
  // never gets to, such as those behind a hold.
  s.stage().gotoFrame(s.root(), frame, true);
  return s.take();
}

// Replay goes to the label of slide 2, not of slide 3. The instruction therefore falls silent
// first and is heard again only after next has been clicked once more, which is why the test
// checks both slides after the one click on replay.
TEST(Unit7SectionA, ReplayOnSlideThreeRepeatsFromTheSilentSlideTwo) {
  Section s("u_7_less_1_2_se_a");
  const std::string instruction = narration("u_7_less_1_2_se_a", 3);
  s("click @.start\ntick 12\nclick @.nxt_btn\ntick 12\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "++-") << "slide 3 hides next: no control leads on to slide 4";
  ASSERT_TRUE(s.hearsOnly(instruction));
  const Lines replay = s("click @.reloadBtn\ntick 12");
  EXPECT_TRUE(inOrder(replay, {"goto-play " + s.rootName() + " \"s2\"", "hide " + s.path("reloadBtn"),
                               "sound-stop-all"}));
  EXPECT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "-++");
  EXPECT_EQ(s.audible(), Lines{}) << "slide 2 cuts the instruction and speaks nothing";
  s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.rpn(), "++-");
  EXPECT_TRUE(s.hearsOnly(instruction)) << "spoken anew";

  // No slide shows the start button; button_2 does nothing.
  EXPECT_FALSE(s.shows("start"));
  EXPECT_FALSE(s.wired("button_2"));
  EXPECT_EQ(s("click @.button_2\ntick"), Lines{});
  // The expected moves stand in the order the handler makes them: the clicked tab first, then the
  // others by rising number. Here button_1 goes to 8 and then button_2 to 4.2.
  expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
}

TEST(Unit7SectionA, TheTailRunsFiveToSixAndOnlyAJumpPastTheHoldRunsItsLastFrames) {
  Section s("u_7_less_1_2_se_a");
  s("click @.start\ntick 3");
  // Slide 4 hides next and slide 5 hides previous, so paging cannot cross from one to the other
  // and the test has to jump.
  s.jump("s5");
  s("tick 12");
  EXPECT_EQ(s.rpn(), "--+");
  s("click @.nxt_btn\ntick 20");
  EXPECT_EQ(s.slide(), 6);
  EXPECT_EQ(s.root().frame(), 68);
  EXPECT_FALSE(s.root().playing());
  EXPECT_TRUE(has(s("click @.pre_btn\ntick 3"), "goto-play " + s.rootName() + " \"s5\""));

  // Past the hold: every sound stops on 69, and 80 holds and stops them again.
  s.jump("s6");
  s("tick 12");
  // The probe starts after the jump because the entry to slide 6 stops every sound. Started
  // earlier, it would already be silent and could not show that frame 69 stops it.
  s.probe();
  jumpToFrame(s, 69);
  EXPECT_FALSE(s.hears(kProbe));
  s.probe();
  // The probe has been started anew, so the silence checked below is the work of frame 80 and not
  // of frame 69. Fifteen ticks are more than the eleven frames from 69 to 80, so finding the deck
  // on 80 also shows that it holds there.
  const Lines last = s("tick 15");
  EXPECT_TRUE(inOrder(last, {"enter " + s.rootName() + " 80", "stop " + s.rootName(), "sound-stop-all"}));
  EXPECT_EQ(s.root().frame(), 80);
  EXPECT_FALSE(s.hears(kProbe));
  EXPECT_EQ(s.slide(), 6);
  EXPECT_EQ(s.rpn(), "-+-");
}

// ---- u_7_less_1_2_se_b ----------------------------------------------------------

const char* const kBoard = "Symbol20copy11_171";

// Drags a board item by its middle so that it lands at (x, y) on the stage.
Lines dragTo(Section& s, const std::string& item, double x, double y) {
  // The target is the top left corner of the item's bounds, and the pointer keeps its offset from
  // that corner. A box of 40 by 20 at (100, 50) sent to (300, 80) is pressed at (120, 60) and
  // released at (320, 90), a shift of (200, 30). The bounds are read before the press, so an item
  // may be dragged again from wherever it lies.
  const auto box = s.stage().bounds(s.clip(std::string(kBoard) + "." + item));
  const double grabX = box.x + box.w / 2, grabY = box.y + box.h / 2;
  std::ostringstream script;
  script << "move " << grabX << " " << grabY << "\ndown\nmove " << x + box.w / 2 << " " << y + box.h / 2 << "\nup";
  return s(script.str());
}
stage::Rect boundsOf(Section& s, const std::string& child) {
  return s.stage().bounds(s.clip(std::string(kBoard) + "." + child));
}
// The clip's own coordinates, not the corner of its bounds as in boundsOf(). Compare them only
// with other results of this function or with the home values the board stores, and use bounds for
// anything that concerns overlap.
std::pair<double, double> placeOf(Section& s, const std::string& item) {
  const auto& c = s.clip(std::string(kBoard) + "." + item);
  return {c.x(), c.y()};
}

TEST(Unit7SectionB, SlideOneIsLeftOnlyByTheTabsAndSlideTwoSpeaksItsInstructionAfresh) {
  Section s("u_7_less_1_2_se_b");
  const std::string instruction = narration("u_7_less_1_2_se_b", 1);
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  ASSERT_TRUE(s.hearsOnly(instruction));
  s("tick 3");
  const Lines tab = s("click @.button_2");
  expectTabClick(s, tab, "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 2);
  EXPECT_EQ(s.audible(), Lines{}) << "slide 2's entry cuts the instruction";
  // The stop and the new start fall on successive frames: silence right after the click, the
  // recording one tick later. Looking for a "sound" line, and not just for something audible,
  // tells a fresh start from the old one playing on.
  const Lines again = s("tick");
  EXPECT_TRUE(has(again, "sound " + instruction)) << "and speaks the same recording from its beginning";
  s("tick 12\nclick @.nxt_btn\ntick 12");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "-+-") << "paging forward ends on slide 3";

  // Slide 8 lets a sound run for two frames.
  s.jump("s8");
  // Started after the jump so that only slide 8's own frames can stop it. This is the {2} of its
  // table row: the first tick leaves the probe sounding, the second reaches frame 80.
  s.probe();
  s("tick");
  EXPECT_TRUE(s.hears(kProbe));
  s("tick");
  EXPECT_FALSE(s.hears(kProbe)) << "frame 80 stops it";
  s.jump("s4");
  s("tick 3");
  // The way between slides 3 and 4 is open in one direction only: slide 3 hides next, but previous
  // on slide 4 still leads back to it.
  EXPECT_TRUE(has(s("click @.pre_btn"), "goto-play " + s.rootName() + " \"s3\""));
}

TEST(Unit7SectionB, AnItemStaysInItsOwnBinOnAnyOverlapAndGoesHomeFromAnywhereElse) {
  Section s("u_7_less_1_2_se_b");
  s("click @.start\ntick 3");
  s.jump("s3");
  s("tick 3");
  const auto bin1 = boundsOf(s, "hit_1"), bin2 = boundsOf(s, "hit_2");
  const auto homeA = placeOf(s, "item_a");
  const auto itemA = boundsOf(s, "item_a");
  // The board keeps item_a's starting place in variables of its own. They are checked before the
  // first drag, so that the later comparisons with homeA are comparisons with the place the board
  // stored.
  EXPECT_EQ(s.clip(kBoard).number("alphabet1X"), homeA.first);
  EXPECT_EQ(s.clip(kBoard).number("alphabet1Y"), homeA.second);

  // Over the other bin only: back home.
  dragTo(s, "item_a", bin2.x + bin2.w - 2, bin2.y + 5);
  // The drop left the item's left edge two units inside the right edge of bin 2. That overlap is
  // wider than the one that suffices with its own bin below, so the return is due to the wrong bin
  // and not to a near miss.
  EXPECT_EQ(placeOf(s, "item_a"), homeA);
  // One unit of shared area with its own bin is enough: it stays there.
  const Lines pressed = dragTo(s, "item_a", bin1.x - itemA.w + 1, bin1.y - itemA.h + 1);
  // The drop put the item's right and bottom edges one unit past the left and top edges of its
  // bin. With a bin at x 200 and an item 30 wide, the item lands at 171 and ends at 201, sharing a
  // single unit.
  EXPECT_TRUE(has(pressed, "front " + s.path(std::string(kBoard) + ".item_a")));
  EXPECT_NE(placeOf(s, "item_a"), homeA);
  EXPECT_TRUE(s.clip(std::string(kBoard) + ".item_a").visible());
  // Dragged again from the bin and let go elsewhere: home of frame 1, not the bin.
  dragTo(s, "item_a", 400, 20);
  EXPECT_EQ(placeOf(s, "item_a"), homeA);

  // Every item in its bin: nothing else happens.
  Lines all;
  // item_a is back home by now, so each item is pressed at its starting place. All drops in a bin
  // go to the same corner and pile up there, which does no harm because no item is pressed again
  // after landing.
  for (const char* item : {"item_a", "item_b", "item_c", "item_d"}) {
    const Lines l = dragTo(s, item, bin1.x + 2, bin1.y + 2);
    all.insert(all.end(), l.begin(), l.end());
  }
  for (const char* item : {"item_e", "item_f", "item_g", "item_h", "item_i"}) {
    const Lines l = dragTo(s, item, bin2.x + 2, bin2.y + 2);
    all.insert(all.end(), l.begin(), l.end());
  }
  const Lines after = s("tick 20");
  all.insert(all.end(), after.begin(), after.end());
  // A sample from both bins. The names differ only in their last letter, so comparing the strings
  // picks the bin: "item_a" sorts before "item_e" and is checked against bin 1, while "item_e"
  // itself and "item_i" are checked against bin 2.
  for (const char* item : {"item_a", "item_e", "item_i"})
    EXPECT_TRUE(boundsOf(s, item).overlaps(std::string(item) < "item_e" ? bin1 : bin2)) << item;
  EXPECT_EQ(started(all), Lines{});
  EXPECT_FALSE(has(all, "goto-play"));
  EXPECT_FALSE(has(all, "hide "));
  EXPECT_EQ(s.slide(), 3);
  // The last item pressed is drawn above every other child of the board.
  const auto& children = s.clip(kBoard).children();
  EXPECT_EQ(children.back()->name(), "item_i");
}

// ---- u_7_less_3_5_se_c ----------------------------------------------------------

std::string answer(const std::string& clip) { return snd("u_7_less_3_5_se_c " + clip + " answer"); }

TEST(Unit7SectionC, ARevealCutsWhatSoundsSpeaksItsAnswerAndRepeatsOnEveryClick) {
  Section s("u_7_less_3_5_se_c");
  s("click @.start\ntick 3");
  ASSERT_TRUE(s.hearsOnly(narration("u_7_less_3_5_se_c", 1)));
  // The order in the trace matters: the stop must come before the answer's sound, or the answer
  // would cut itself off. The same order on the second click is what leaves one copy audible
  // instead of two.
  const Lines first = s("click @.Symbol3_94.button_9");
  EXPECT_TRUE(inOrder(first, {"sound-stop-all", "sound " + answer("Symbol3_94"),
                              "field " + s.path("Symbol3_94") + " fl_SC ch",
                              "goto-play " + s.path("Symbol3_94.ans_1") + " 2"}));
  EXPECT_TRUE(s.hearsOnly(answer("Symbol3_94"))) << "the question is cut off";
  s("tick 4");
  const Lines second = s("click @.Symbol3_94.button_9");
  EXPECT_TRUE(inOrder(second, {"sound-stop-all", "sound " + answer("Symbol3_94"),
                               "goto-play " + s.path("Symbol3_94.ans_1") + " 2"}));
  EXPECT_TRUE(s.hearsOnly(answer("Symbol3_94"))) << "one copy, from its beginning";
  EXPECT_TRUE(s.clip("Symbol3_94.button_9").visible());

  // The next slide's entry cuts the answer; its own reveal speaks its own.
  s("click @.nxt_btn\ntick 3");
  EXPECT_FALSE(s.hears(answer("Symbol3_94")));
  s("click @.Symbol3_99.button_9\ntick");
  EXPECT_TRUE(s.hearsOnly(answer("Symbol3_99")));

  // Replay is never shown; paging forward ends on slide 5.
  for (int k = 3; k <= 5; ++k) {
    // Three passes lead from slide 2 to slide 5. The first sign of rpn() stands for replay, so a
    // '-' there means replay is hidden on the slide just reached.
    s("tick 12\nclick @.nxt_btn\ntick 3");
    EXPECT_EQ(s.rpn()[0], '-');
  }
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "-+-");
  s.jump("s6");
  s.probe();
  // Twenty ticks would carry the deck well past 69 if it did not hold on 68. The probe was started
  // after the entry to slide 6 had made its own stop, so it can only survive if frame 69 is not
  // played.
  s("tick 20");
  EXPECT_EQ(s.root().frame(), 68);
  EXPECT_TRUE(s.hears(kProbe)) << "the hold on 68 never reaches the stop of frame 69";
}

// ---- u_7_less_3_5_se_d ----------------------------------------------------------

TEST(Unit7SectionD, PreviousLeadsBackFromSlideEightToTheSilentSlideTwo) {
  Section s("u_7_less_3_5_se_d");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  s.jump("s8");
  // k is the slide the click leads to and k + 1 the one being left, from 8 to 7 at first and from
  // 3 to 2 at last. The three ticks let the narration begin, and the ASSERT makes sure it is
  // sounding before its absence is taken as proof of a cut.
  for (int k = 7; k >= 2; --k) {
    s("tick 3");
    ASSERT_TRUE(s.hears(narration("u_7_less_3_5_se_d", k + 1))) << k + 1;
    s("click @.pre_btn");
    EXPECT_EQ(s.slide(), k);
    EXPECT_FALSE(s.hears(narration("u_7_less_3_5_se_d", k + 1))) << "paging back cuts the fact";
  }
  s("tick 12");
  EXPECT_EQ(s.rpn(), "---") << "slide 2 is left only by the tabs";
  EXPECT_EQ(s.audible(), Lines{});

  // A tab click stops no sound by itself; the entry frame it leads to does.
  s.jump("s4");
  s("tick 3");
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
  EXPECT_EQ(s.slide(), 7) << "\"number\" opens slide 7, from which previous pages back to slide 2";
}

// ---- u_7_less_3_5_se_e_f_g ------------------------------------------------------

TEST(Unit7SectionsEFG, EachWiredTabRaisesItselfAndLowersTheOtherFive) {
  Section s("u_7_less_3_5_se_e_f_g");
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.shows("start"));
  const std::vector<std::pair<int, const char*>> tabs = {{1, "activity"}, {3, "activity_1"}, {5, "activity_2"}};
  for (const auto& [tab, label] : tabs) {
    // Built in the order the handler works: for tab 3 that is button_3 raised, then 1, 2, 4, 5 and
    // 6 lowered.
    std::vector<std::string> moves = {moved(s, tab, kRaised)};
    for (int other = 1; other <= 6; ++other)
      if (other != tab) moves.push_back(moved(s, other, kLowered));
    // Each tab is clicked on a slide whose table row shows it: slide 2 has tabs 1 and 2, slide 5
    // has 2 and 3, slide 9 has 5 and 6.
    s.jump(tab == 1 ? "s2" : tab == 3 ? "s5" : "s9");
    s("tick 3");
    ASSERT_TRUE(s.clip("button_" + std::to_string(tab)).visible());
    expectTabClick(s, s("click @.button_" + std::to_string(tab)), label, moves);
    for (int other = 1; other <= 6; ++other) EXPECT_EQ(s.tabY(other), other == tab ? 8 : 4.2) << other;
  }
  for (const int idle : {2, 4, 6}) EXPECT_FALSE(s.wired("button_" + std::to_string(idle)));

  // Slide 4 speaks; slide 5 cuts it and stays silent.
  s.jump("s4");
  s("tick 3");
  ASSERT_TRUE(s.hears(narration("u_7_less_3_5_se_e_f_g", 4)));
  s("tick 10\nclick @.nxt_btn\ntick 9");
  EXPECT_EQ(s.audible(), Lines{});
  // The last tab clicked in the loop was button_5, which lowered button_3 to 4.2. The 8 found here
  // was therefore placed by the deck's own frames on the way through slides 4 and 5.
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(s.tabY(2), 4.2);
  // Slide 11 ends the run; slide 13 entered from 12 keeps the third pair shown.
  s.jump("s11");
  s("tick 10");
  EXPECT_EQ(s.rpn(), "-+-");
  s.jump("s12");
  s("tick 10\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 13);
  for (const int tab : {3, 4, 5, 6}) EXPECT_TRUE(s.clip("button_" + std::to_string(tab)).visible()) << tab;
  EXPECT_FALSE(s.shows("start")) << "no slide shows start";
}

// ---- u_7_less_6_se_h_i ----------------------------------------------------------

TEST(Unit7SectionsHI, TheTabsLeaveButtonTwoToTheSecondHandlerAndSlideFourShowsTheFirstAsLastPlaced) {
  Section s("u_7_less_6_se_h_i");
  s("click @.start\ntick 3");
  // Read from the stage because the point is that it does not change: button_1's handler moves 1,
  // 3 and 4 only, whereas button_3's handler, clicked further down, lowers button_2 as well.
  const double button2 = s.tabY(2);
  expectTabClick(s, s("click @.button_1"), "activity",
                 {moved(s, 1, kRaised), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.tabY(2), button2) << "button_1's handler leaves button_2 where it stands";
  s("tick 12");
  // k is the slide each click arrives at: four clicks from slide 1 to slide 5.
  for (int k = 2; k <= 5; ++k) s("click @.nxt_btn\ntick 12");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.tabY(3), 8) << "slide 5 raises button_3";
  s("click @.pre_btn\ntick 3");
  EXPECT_TRUE(s.clip("button_1").visible());
  EXPECT_EQ(s.tabY(1), 8) << "as its own click left it";

  s.jump("s6");
  s("tick 3");
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 2, kLowered), moved(s, 4, kLowered)});
  s("tick 12\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 4);
  EXPECT_TRUE(s.clip("button_1").visible());
  // The same slide as above with the tab at another height. Slide 4's entry shows button_1 without
  // placing it, so its height depends on which tab was clicked last: 8 after its own click, 4.2
  // after button_3's.
  EXPECT_EQ(s.tabY(1), 4.2) << "as button_3's click left it";

  // Slide 10 ends the run; the silent slide 11 stops every sound.
  s.jump("s10");
  s("tick 10");
  EXPECT_EQ(s.rpn(), "-+-");
  // Started before the jump this time, since here it is the entry to slide 11 that has to stop it.
  s.probe();
  s.jump("s11");
  s("tick 10");
  EXPECT_EQ(s.audible(), Lines{});
  s.jump("s12");
  s("tick 3");
  EXPECT_FALSE(s.wired("button_4"));
  EXPECT_EQ(s("click @.button_4\ntick"), Lines{});
}

// ---- u_7_less_7_8_se_j ----------------------------------------------------------

TEST(Unit7SectionJ, TheTabsSwapHeightsAndSlideOneRaisesItsTabBesideTheOther) {
  Section s("u_7_less_7_8_se_j");
  s("click @.start\ntick 3");
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 1) << "the additional part is the whole deck: its label is on slide 1";
  EXPECT_EQ(s.tabY(2), 8);
  // Slide 1's entry raises button_1, as the paging below shows, and the click jumps to that very
  // slide. It still ends at 4.2 because the click's placements come after the entry frame has run.
  // Coming back by previous runs the entry with no click after it, and both tabs stay raised.
  EXPECT_EQ(s.tabY(1), 4.2);
  s("tick 12\nclick @.nxt_btn\ntick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.tabY(1), 8) << "slide 1's entry raises button_1";
  EXPECT_EQ(s.tabY(2), 8) << "and leaves button_2 raised";
  expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});

  // Slide 3 is silent; slide 5 hides next and holds on 58.
  s.jump("s2");
  s("tick 3");
  s("tick 9\nclick @.nxt_btn\ntick 9");
  EXPECT_EQ(s.audible(), Lines{});
  s("click @.nxt_btn\ntick 10\nclick @.nxt_btn\ntick 15");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "-+-");
  EXPECT_EQ(s.root().frame(), 58);
  EXPECT_FALSE(s.root().playing());
  EXPECT_FALSE(s.shows("start")) << "this deck never hides start, and no slide shows it";
}

// ---- u_7_less_7_8_se_k_l --------------------------------------------------------

TEST(Unit7SectionsKL, ThePersonLeadsFromSlideThreeToFourOnceSlideThreeHasArmedIt) {
  Section s("u_7_less_7_8_se_k_l");
  s("click @.start\ntick 3");
  // Slide 4 by a jump: the person stands there, not yet armed.
  s.jump("s4");
  s("tick 3");
  EXPECT_FALSE(s.wired("person_btn"));
  EXPECT_EQ(s("click @.person_btn\ntick"), Lines{});

  // Slide 3 is now reached by paging, and its entry is what gives the person its click listener.
  // The jump to slide 4 above passed it by, so the click there left no trace.
  s.jump("s2");
  s("tick 10\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "-+-");
  EXPECT_TRUE(s.hearsOnly(narration("u_7_less_7_8_se_k_l", 3)));
  const Lines person = s("click @.person_btn");
  EXPECT_TRUE(has(person, "goto-play " + s.rootName() + " \"s4\""));
  EXPECT_EQ(s.slide(), 4);
  EXPECT_EQ(s.audible(), Lines{});
  EXPECT_EQ(started(s("tick 10")), Lines{}) << "the person itself makes no sound";
  // Back by previous: slide 3 arms it again, and one click still makes one jump.
  s("click @.pre_btn\ntick 3");
  // Slide 3 has been entered twice by now. If each entry added a listener of its own there would
  // be two here, and a single click would write two "goto-play" lines.
  EXPECT_EQ(s.clip("person_btn").listeners(stage::Event::Click).size(), 1u);
  EXPECT_EQ(count(s("click @.person_btn"), "goto-play"), 1u);
  // The listener stays with the button on slide 4.
  s("tick 3");
  // The click on slide 4 that did nothing at the start of the test now jumps to "s4", the slide it
  // is made on: once added, the listener outlives the slide that added it.
  EXPECT_TRUE(has(s("click @.person_btn"), "goto-play " + s.rootName() + " \"s4\""));
}

TEST(Unit7SectionsKL, SlideTwoShowsTheFirstTabOnlyFromSlideOneAndTheTailKeepsItsSounds) {
  Section s("u_7_less_7_8_se_k_l");
  s("click @.start\ntick 10\nclick @.nxt_btn\ntick 3");
  EXPECT_TRUE(s.clip("button_1").visible());
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_FALSE(s.clip("button_3").visible());
  EXPECT_EQ(s.tabY(3), 8) << "placed raised while hidden";
  s("tick 10\nclick @.nxt_btn\ntick 10\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 2);
  // The table row of slide 2 lists tab 1, which holds when it is entered from slide 1. Entered
  // from slide 3, it hides button_3 and does not bring button_1 back, so no tab is left showing.
  for (const int tab : {1, 3, 4}) EXPECT_FALSE(s.clip("button_" + std::to_string(tab)).visible()) << tab;

  // Entry frames that show a tab without placing it leave it where the last
  // click put it.
  s.jump("s3");
  s("tick 3");
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 2, kLowered), moved(s, 4, kLowered)});
  s.jump("s5");
  EXPECT_TRUE(s.clip("button_1").visible());
  EXPECT_EQ(s.tabY(1), 4.2);
  expectTabClick(s, s("click @.button_1"), "activity",
                 {moved(s, 1, kRaised), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 1);
  s.jump("s11");
  EXPECT_TRUE(s.clip("button_3").visible());
  EXPECT_EQ(s.tabY(3), 4.2);
  // From slide 9 on, an entry lets every sound play on; button_4 does nothing.
  s.probe();
  // The probe is started once and never again, so hearing it on slide 16 means that none of the
  // eight entries stopped it. Restarting it inside the loop would hide a stop made by an earlier
  // slide. No ticks run between the jumps, so the loop speaks for the entry frames and not for the
  // frames after them.
  for (int k = 9; k <= 16; ++k) {
    s.jump("s" + std::to_string(k));
    EXPECT_TRUE(s.hears(kProbe)) << k;
  }
  EXPECT_TRUE(s.clip("button_4").visible());
  EXPECT_EQ(s("click @.button_4\ntick"), Lines{});
  EXPECT_FALSE(s.clip("reloadBtn").visible());
  EXPECT_FALSE(s.shows("start"));
}

}  // namespace
