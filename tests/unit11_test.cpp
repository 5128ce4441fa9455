// The seven section packages of unit 11, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "units_support.h"

namespace {

using namespace units;
using namespace units::rows;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

const char* const kMapInTheBook = "u_11_less_1_se_a s3";

// The rows of a deck stand in slide order, so the first row is s1. The three characters stand for
// the replay, previous and next buttons, "-" meaning hidden: "-+-" on slide 3 shows previous alone
// and so ends a run paged by next. A says row starts a narration, a quiet row cuts what sounds and
// starts nothing, and a tail row lets a running sound play on. The second string lists the tabs
// shown; it is left out where the deck's list of driven tabs is empty.
const std::vector<FrameDeck>& decks() {
  // Built on the first call and then shared by the tests. Each deck's row count fits its frame
  // list: the kB19 decks have 19 rows and the kA16 decks 16, so a slide added to one needs the
  // other changed too.
  static const std::vector<FrameDeck> all = {
      {"u_11_less_1_se_a", kB19, 184, {}, {}, {},
       {says("--+"), says("-++"), says("-+-"), quiet("-+-"), quiet("--+"), quiet("-++"), quiet("-++"), tail("-++"),
        tail("-++"), tail("-++"), tail("-++"), tail("-++"), tail("-++"), tail("-++"), tail("-++"), tail("-++"),
        tail("-++"), tail("-+-"), tail("-+-")}},
      {"u_11_less_2_3_se_b", kB19, 184, {}, {}, {"lip1a"},
       {says("--+"), says("-++"), says("-++"), says("-++"), quiet("-++"), says("-++"), says("-++"), says("-++"),
        quiet("-++"), says("-++"), says("-++"), says("-+-"), tail("-++"), tail("-++"), tail("-++"), tail("-++"),
        tail("-++"), tail("-+-"), tail("-+-")}},
      {"u_11_less_2_3_se_c_d", kA16, 153, {1, 3, 4}, {}, {},
       {says("--+", "1"), says("-+-", "3"), says("-+-", "3", "", kMapInTheBook), quiet("-++", "1"), quiet("-++", "1"),
        {"-++", "1", {0, 9}, -1}, tail("-++", "3"), tail("-++", "1"), tail("-+-", "3"), tail("-++", "3 4"),
        tail("-+-", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"),
        tail("-+-", "3 4")}},
      {"u_11_less_4_5_se_e", kB19, 184, {},
       {"act_1_24", "act_2_30", "act_3_37", "act_4_40", "act_5_44", "Symbol17_46", "Symbol20_84"}, {},
       {says("--+"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-+-"), says("--+"), quiet("-++"), tail("-++"),
        tail("-+-"), tail("-++"), tail("-++"), tail("-+-"), tail("-++"), tail("-++"), tail("-++"), tail("-++"),
        tail("-++"), tail("-+-"), tail("-+-")}},
      {"u_11_less_4_5_se_f_g", kA16, 153, {1, 2, 3, 4}, {}, {},
       {says("--+", "1 2"), says("-++", "1 2"), says("-+-", "1 2"), says("--+", "1 2"), says("-++", "1 2"),
        says("-+-", "3 4"), quiet("-++", "3 4"), tail("-+-", "3 4"), tail("---", "3 4"), tail("-++", "3 4"),
        tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"),
        tail("-+-", "3 4")}},
      {"u_11_less_6_7_se_h_i", kA16, 153, {1, 3, 4}, {}, {},
       {says("--+", "1"), says("-++", "3"), says("-++", "3"), says("-+-", "1"), quiet("-++", "1"), quiet("-++", "1"),
        quiet("-++", "3"), tail("-++", "1"), tail("-+-", "3"), tail("-++", "3 4"), tail("-+-", "3 4"),
        tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-+-", "3 4")}},
      {"u_11_less_6_7_se_j", kB19, 184, {}, {}, {},
       {says("---"), says("--+"), says("-++"), says("-++"), says("-++"), says("-++"), says("-++"), says("-++"),
        says("-++"), says("-++"), says("-++"), says("-++"), says("-++"), says("-++"), says("-+-"), quiet("-++"),
        tail("-++"), tail("-+-"), tail("-+-")}},
  };
  // The order of the decks matters: the case for sections f and g reads its driven tabs as
  // decks()[4], and a deck inserted above that entry would hand it another deck's tabs.
  return all;
}

// This is a function because SectionIn takes one as its template argument. It passes the same
// decks that the table test and the walk read, so the three cannot drift apart.
const std::filesystem::path& appFolder() { return unitFolder("unit11_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit11Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks());
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit11Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  expectEveryWalk(appFolder(), decks(), {.settle = 20});
}

// ---- helpers of the package cases -------------------------------------------------

bool onStage(Section& s, const std::string& child) {
  // A child that is missing and one that is hidden both give false. That lets the cases ask about
  // a clip the deck does not have, such as button_2 in sections c and d, without a separate test
  // for its existence.
  const stage::Instance* c = s.stage().find(s.path(child));
  return c && c->visible();
}

// Pages by next from the slide the deck stands on until next is hidden;
// returns the slide where the run ends.
double pageToRunEnd(Section& s) {
  // The guard ends the loop on a deck whose next button never hides. The longest deck here has 19
  // slides, so 40 clicks are ample, and a run that loops shows up as a wrong slide number in the
  // caller's expectation. If next is already hidden, nothing is clicked and the current slide
  // comes back.
  for (int guard = 0; guard < 40 && s.clip("nxt_btn").visible(); ++guard) s("tick 12\nclick @.nxt_btn\ntick 2");
  return s.slide();
}

// ---- u_11_less_1_se_a -------------------------------------------------------------

TEST(Unit11SectionA, TheSpokenRunEndsOnThreeAndTheTailRunsFiveToEighteen) {
  // The deck falls into runs that next does not join: slides 3 and 4 both hide next, slide 5 hides
  // previous and starts the run that ends on 18. Slide 19 is therefore reached here by a jump.
  Section s("u_11_less_1_se_a");
  s("click @.start\ntick 3");
  EXPECT_EQ(pageToRunEnd(s), 3);
  // From slide 5 only forward, up to 18; slides 8 on let a sound play on.
  s.jump("s5");
  s("tick 3");
  EXPECT_EQ(s.rpn(), "--+");
  EXPECT_EQ(pageToRunEnd(s), 18);
  s.jump("s7");
  s("tick 12");
  // The probe has to start after slide 7 has settled, because slide 7 is a quiet slide and its
  // entry would cut it. Slide 8 is the first tail slide, so from here the probe should survive the
  // click.
  s.probe();
  s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 8);
  EXPECT_TRUE(s.hears(kProbe)) << "slide 8 stops no sound";
  s.jump("s19");
  s("tick 20");
  // Frame 184 is the number given for this deck in the table. After 20 ticks the last slide must
  // have reached it and stopped there.
  EXPECT_EQ(s.root().frame(), 184);
  EXPECT_FALSE(s.root().playing());
  EXPECT_TRUE(has(s("click @.pre_btn"), "goto-play " + s.rootName() + " \"s18\""));
}

TEST(Unit11SectionA, SlideOneRaisesButtonOneAndLeavesButtonTwoRaisedToo) {
  Section s("u_11_less_1_se_a");
  s("click @.start\ntick 3");
  s("click @.nxt_btn\ntick 3");
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)}, false);
  EXPECT_EQ(s.slide(), 1) << "the tail carries nothing: \"additional\" opens the section";
  EXPECT_FALSE(s.shows("start")) << "no slide shows the start button";
  // Leaving slide 1 and coming back runs its entry again. That entry puts button_1 at its raised
  // place but does nothing to button_2, which the earlier tab click had raised.
  s("click @.nxt_btn\ntick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 1);
  // A raised tab stands at y 8 and a lowered one at 4.2. Both read 8 here, and it takes the click
  // on button_1 below to bring button_2 down to 4.2.
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8);
  expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)}, false);
  EXPECT_EQ(s.tabY(2), 4.2);
}

// ---- u_11_less_2_3_se_b ------------------------------------------------------------

TEST(Unit11SectionB, PagingCutsTheLineAndTheNextSlidesLineFollowsAFrameLater) {
  Section s("u_11_less_2_3_se_b");
  s("click @.start\ntick 3");
  for (int k = 2; k <= 12; ++k) {
    // This is an assertion and not an expectation because a hidden button takes no click: the deck
    // would stay where it is and each later turn of the loop would fail for the same reason.
    ASSERT_TRUE(s.clip("nxt_btn").visible()) << k - 1;
    const Lines entry = s("click @.nxt_btn");
    EXPECT_EQ(s.slide(), k);
    // The silence has to be checked before the next tick, since that tick starts the new slide's
    // line. For k = 2, the click leaves nothing audible and the single tick after it starts the
    // narration of slide 2.
    EXPECT_EQ(s.audible(), Lines{}) << "entering slide " << k << " cuts the line before";
    const Lines next = s("tick");
    // Slides 5 and 9 are the quiet rows within this run: they cut the line before them and start
    // none of their own.
    const bool silent = k == 5 || k == 9;
    EXPECT_EQ(started(next), silent ? Lines{} : Lines{"sound " + narration("u_11_less_2_3_se_b", k)}) << k;
    EXPECT_EQ(started(entry), Lines{});
  }
  EXPECT_EQ(s.rpn(), "-+-") << "the run ends on slide 12";
  s.jump("s13");
  s.probe();
  s("tick 20");
  EXPECT_TRUE(s.hears(kProbe)) << "the tail stops no sound";
  EXPECT_FALSE(onStage(s, "lip1a")) << "the lips stand on the dialogues only";
}

// ---- u_11_less_2_3_se_c_d ----------------------------------------------------------

TEST(Unit11SectionsCD, TheTabsOfSectionDLowerButtonOneWhichThenShowsLowered) {
  Section s("u_11_less_2_3_se_c_d");
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.shows("start"));
  EXPECT_EQ(pageToRunEnd(s), 2) << "slide 2 hides next";
  // Slide 10 is the first slide whose row shows button_4, so the deck is taken there before that
  // tab is clicked.
  s.jump("s10");
  s("tick 3");
  expectTabClick(s, s("click @.button_4"), "additional_1",
                 {moved(s, 4, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered)}, false);
  EXPECT_EQ(s.slide(), 3) << "\"additional_1\" opens slide 3, which speaks the map instruction";
  // The narration starts a frame after the slide is entered, so one tick is needed before
  // listening. The sound is the one the table names for this slide, not one named after the slide
  // itself.
  s("tick");
  EXPECT_TRUE(s.hearsOnly(snd(kMapInTheBook)));
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 3) << "button_3, shown on slide 2, leads on to slide 3 as well";
  // button_1 shows again on slide 4, still lowered, until slide 1 raises it.
  s.jump("s4");
  s("tick 2");
  EXPECT_TRUE(s.clip("button_1").visible());
  EXPECT_EQ(s.tabY(1), 4.2);
  expectTabClick(s, s("click @.button_1"), "activity",
                 {moved(s, 1, kRaised), moved(s, 3, kLowered), moved(s, 4, kLowered)}, false);
  EXPECT_EQ(s.slide(), 1);
  EXPECT_FALSE(onStage(s, "button_2")) << "the deck has no button_2";
  s.jump("s16");
  s("tick 20");
  EXPECT_EQ(s.root().frame(), 153);
  EXPECT_EQ(s.rpn(), "-+-");
}

// ---- u_11_less_4_5_se_e ------------------------------------------------------------

// True when the trace holds the clip's own stop.
bool stops(const Lines& trace, const std::string& path) {
  // The match is on the end of the line, so a stop of a child such as the board's ans_1 does not
  // count as a stop of the board. The leading space demands the whole word: a line ending in
  // "goto-stop" and the same path would not match. The length is compared first because the
  // subtraction is unsigned and would wrap on a shorter line.
  const std::string stop = " stop " + path;
  return std::any_of(trace.begin(), trace.end(), [&](const std::string& l) {
    return l.size() >= stop.size() && l.compare(l.size() - stop.size(), stop.size(), stop) == 0;
  });
}

std::string sentence(const std::string& clip) { return snd("u_11_less_4_5_se_e " + clip + " answer"); }

TEST(Unit11SectionE, ARevealShowsItsAnswerHidesItsButtonAndSpeaksOverWhatSounds) {
  Section s("u_11_less_4_5_se_e");
  s("click @.start\ntick 3");
  EXPECT_EQ(pageToRunEnd(s), 5);
  s.jump("s3");
  s("tick 3");
  // The probe stands for any other sound. It starts after slide 3 has settled, since slide 3 is
  // quiet and its entry cuts what sounds, and it must still be heard after both reveals.
  s.probe();
  const Lines first = s("click @.act_2_30.btn_1");
  EXPECT_TRUE(inOrder(first, {"goto-play " + s.path("act_2_30.ans_1") + " 2", "hide " + s.path("act_2_30.btn_1"),
                              "sound " + sentence("act_2_30")}));
  EXPECT_FALSE(has(first, "sound-stop-all"));
  EXPECT_FALSE(s.clip("act_2_30.btn_1").visible());
  s("click @.act_3_37.btn_1\ntick");
  EXPECT_TRUE(s.hears(sentence("act_2_30")));
  EXPECT_TRUE(s.hears(sentence("act_3_37")));
  EXPECT_TRUE(s.hears(kProbe)) << "neither click stops another sound";
  EXPECT_EQ(started(s("click @.act_2_30.btn_1\ntick")), Lines{}) << "a hidden button takes no click";
  s("click @.nxt_btn\ntick");
  EXPECT_EQ(s.audible(), Lines{}) << "slide 4 cuts both sentences";
}

TEST(Unit11SectionE, AnItemHitsOnlyItsOwnTargetAndOtherwiseGoesHome) {
  Section s("u_11_less_4_5_se_e");
  s("click @.start\ntick 3");
  const std::string board = "Symbol17_46";
  Lines setup = s.jump("s5");
  const Lines settle = s("tick 2");
  // The board's stop may be traced by the jump itself or by the two ticks after it, so both traces
  // are joined before the search.
  setup.insert(setup.end(), settle.begin(), settle.end());
  EXPECT_TRUE(stops(setup, s.path(board))) << "its setup frame stops";
  const auto& b = s.clip(board);
  // The board keeps the starting place of item_a in these two numbers. The case compares item_a
  // with them once before any drag and again after a drop on the wrong target, so a drop that
  // leaves the item where it fell is noticed.
  const std::pair<double, double> home = {b.number("alphabet1X"), b.number("alphabet1Y")};
  EXPECT_EQ(std::make_pair(s.clip(board + ".item_a").x(), s.clip(board + ".item_a").y()), home);
  // item_a and item_c take each other's numbers.
  EXPECT_FALSE(has(s.drag(board + ".item_a", board + ".hit_1"), "hide "));
  EXPECT_EQ(std::make_pair(s.clip(board + ".item_a").x(), s.clip(board + ".item_a").y()), home);
  // The pairs are a with 3, b with 2, c with 1, d with 4 and e with 5. The item is hidden first
  // and the answer that plays carries the number of the target, not of the item.
  EXPECT_TRUE(inOrder(s.drag(board + ".item_a", board + ".hit_3"),
                      {"hide " + s.path(board + ".item_a"), "play " + s.path(board + ".ans_3")}));
  EXPECT_TRUE(inOrder(s.drag(board + ".item_c", board + ".hit_1"),
                      {"hide " + s.path(board + ".item_c"), "play " + s.path(board + ".ans_1")}));
  Lines all;
  for (const auto& [item, hit] : std::vector<std::pair<const char*, const char*>>{
           {"item_b", "hit_2"}, {"item_d", "hit_4"}, {"item_e", "hit_5"}}) {
    const Lines l = s.drag(board + "." + item, board + "." + hit);
    all.insert(all.end(), l.begin(), l.end());
  }
  const Lines after = s("tick 20");
  all.insert(all.end(), after.begin(), after.end());
  for (const char* item : {"item_a", "item_b", "item_c", "item_d", "item_e"})
    EXPECT_FALSE(s.clip(board + "." + item).visible()) << item;
  EXPECT_EQ(started(all), Lines{}) << "the board makes no sound";
  EXPECT_FALSE(has(s.drag(board + ".item_a", ""), "drag ")) << "a hidden item takes no press";
}

TEST(Unit11SectionE, TheSecondBoardPlaysOnAndPairsAsTheFirst) {
  Section s("u_11_less_4_5_se_e");
  s("click @.start\ntick 3");
  s.jump("s6");
  s("tick 3");
  EXPECT_EQ(s.rpn(), "--+") << "slide 6 hides previous";
  const std::string board = "Symbol20_84";
  // The click and the ticks around it go in one call so that the whole setup of the board is in
  // one trace. The "listen" line proves that the setup ran; without it, finding no stop would
  // prove nothing.
  const Lines setup = s("tick 12\nclick @.nxt_btn\ntick 2");
  EXPECT_TRUE(has(setup, "listen " + s.path(board + ".item_a")));
  EXPECT_FALSE(stops(setup, s.path(board))) << "its setup frame does not stop";
  EXPECT_EQ(s.slide(), 7);
  EXPECT_TRUE(inOrder(s.drag(board + ".item_c", board + ".hit_1"),
                      {"hide " + s.path(board + ".item_c"), "play " + s.path(board + ".ans_1")}));
  EXPECT_FALSE(has(s.drag(board + ".item_e", board + ".hit_4"), "hide "));
}

// ---- u_11_less_4_5_se_f_g ----------------------------------------------------------

TEST(Unit11SectionsFG, BackFromSixShowsTheFirstPairWithButtonTwoRaised) {
  Section s("u_11_less_4_5_se_f_g");
  s("click @.start\ntick 3");
  EXPECT_EQ(pageToRunEnd(s), 3);
  EXPECT_EQ(s.tabY(2), 4.2);
  s.jump("s4");
  s("tick 2");
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(1), 8) << "no entry frame lowers a tab";
  EXPECT_EQ(pageToRunEnd(s), 6);
  EXPECT_EQ(s.tabY(3), 8);
  s("tick 3\nclick @.pre_btn\ntick 2");
  EXPECT_EQ(s.slide(), 5);
  // Index 4 is this package's place in the table above. Slide 6 shows tabs 3 and 4, so going back
  // must both show the first pair again and hide the second.
  EXPECT_EQ(shownTabs(s, decks()[4].driven), "1 2");
  EXPECT_EQ(s.tabY(2), 8);
  // Each wired tab lowers button_4, which takes no click.
  EXPECT_FALSE(s.wired("button_4"));
  const std::vector<std::pair<int, const char*>> tabs = {{1, "activity"}, {2, "additional"}, {3, "activity_1"}};
  for (const auto& [tab, label] : tabs) {
    s.jump(tab == 3 ? "s6" : "s5");  // where the tab shows
    s("tick 2");
    // The expected moves are the clicked tab raised, followed by the other three lowered in
    // ascending order. For tab 2 that is 2 raised, then 1, 3 and 4 lowered, button_4 included
    // although it is not wired.
    std::vector<std::string> moves = {moved(s, tab, kRaised)};
    for (int other = 1; other <= 4; ++other)
      if (other != tab) moves.push_back(moved(s, other, kLowered));
    expectTabClick(s, s("click @.button_" + std::to_string(tab)), label, moves, false);
    for (int other = 1; other <= 4; ++other) EXPECT_EQ(s.tabY(other), other == tab ? 8 : 4.2) << label << other;
  }
  EXPECT_EQ(s.slide(), 6) << "\"activity_1\" opens the second section";
  // Slide 9 is left only by button_3.
  s.jump("s9");
  s("tick 3");
  EXPECT_EQ(s.rpn(), "---");
  s.jump("s16");
  s("tick 20");
  EXPECT_EQ(s.root().frame(), 153);
}

// ---- u_11_less_6_7_se_h_i ----------------------------------------------------------

TEST(Unit11SectionsHI, AfterSectionITabsButtonOneShowsLoweredAndPreviousWalksBackToTwo) {
  Section s("u_11_less_6_7_se_h_i");
  s("click @.start\ntick 3");
  EXPECT_EQ(pageToRunEnd(s), 4);
  EXPECT_EQ(s.tabY(1), 8) << "slide 4 shows button_1 as slide 1 raised it";
  s.jump("s12");
  s("tick 3");
  expectTabClick(s, s("click @.button_4"), "additional_1",
                 {moved(s, 4, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered)}, false);
  s.jump("s9");
  // The deck is paged back from slide 9 to slide 2. Slides 8, 6, 5 and 4 are the ones on this way
  // whose rows show button_1, so its height is checked there; slides 7, 3 and 2 show button_3
  // instead. Button_1 was lowered by the click on button_4, and none of these slides raises it.
  for (int k = 8; k >= 2; --k) {
    s("tick 3\nclick @.pre_btn");
    ASSERT_EQ(s.slide(), k);
    if (k == 8 || k == 6 || k == 5 || k == 4) {
      EXPECT_EQ(s.tabY(1), 4.2) << k;
    }
  }
  s("tick 3");
  EXPECT_EQ(s.tabY(3), 8) << "slide 2 raises button_3";
  EXPECT_EQ(pageToRunEnd(s), 4);
  // The tail from slide 8 on lets a sound play on.
  s.jump("s8");
  s.probe();
  s("tick 5");
  EXPECT_TRUE(s.hears(kProbe));
  expectTabClick(s, s("click @.button_1"), "activity",
                 {moved(s, 1, kRaised), moved(s, 3, kLowered), moved(s, 4, kLowered)}, false);
  EXPECT_EQ(s.slide(), 1);
}

// ---- u_11_less_6_7_se_j ------------------------------------------------------------

TEST(Unit11SectionJ, OnlyTabsLeaveSlideOneAndTheDialogueCutsEachLineWhenPaged) {
  Section s("u_11_less_6_7_se_j");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)}, false);
  EXPECT_EQ(s.slide(), 2) << "\"additional\" opens the dialogue, which slide 1 does not reach";
  s("tick");
  EXPECT_EQ(s.rpn(), "--+") << "no control leads back to slide 1";
  for (int k = 3; k <= 15; ++k) {
    // Each turn begins on slide k - 1 with its line alone sounding. The click must silence it and
    // the tick must start the next one, which the following turn then checks; with k = 3 the first
    // line heard is that of slide 2.
    ASSERT_TRUE(s.hearsOnly(narration("u_11_less_6_7_se_j", k - 1)));
    s("click @.nxt_btn");
    EXPECT_EQ(s.audible(), Lines{}) << "slide " << k << " cuts the line before";
    s("tick");
  }
  EXPECT_EQ(s.rpn(), "-+-");
  s("click @.pre_btn\ntick");
  EXPECT_TRUE(s.hearsOnly(narration("u_11_less_6_7_se_j", 14)));
  // Slide 16 is quiet and slide 17 is the first tail slide, so the jump goes past 16 to test that
  // the probe is left sounding.
  s.jump("s17");
  s.probe();
  s("tick 5");
  EXPECT_TRUE(s.hears(kProbe));
  s.jump("s19");
  s("tick 20");
  EXPECT_EQ(s.root().frame(), 184);
  EXPECT_TRUE(has(s("click @.pre_btn"), "goto-play " + s.rootName() + " \"s18\""));
}

}  // namespace
