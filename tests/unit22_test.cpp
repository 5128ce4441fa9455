// The eight section packages of unit 22, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, a walk over all of them, and the cases each
// section makes particular.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "units_support.h"

namespace {

using namespace units;
using namespace units::tabs;
using namespace units::rows;

// ---- the slide tables ---------------------------------------------------------

// The rows of a six-slide deck's first slides, then its template tail,
// which stops no sound (every such deck's tail shows the same controls).
std::vector<FrameRow> withTail(std::vector<FrameRow> rows) {
  const char* const rpn[] = {"-+-", "---", "-++", "-++", "-+-"};
  for (std::size_t k = rows.size() + 1; k <= 6; ++k) rows.push_back(tail(rpn[k - 2]));
  return rows;
}

const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {"u_22_less_1_2_se_a_b", kA16, 153, {1, 2, 3, 4}, {"reading", "step_1_53", "drag_63"}, {"picture_1"},
       {says("--+", "1 2", "2"), quiet("-+-", "1 2"), says("--+", "1 2", "4", "u_22_less_1_2_se_a_b s1"),
        quiet("-++", "1 2"), says("-++", "1 2", "6"), says("-++", "3 4", "7"), says("-+-", "3 4", "8"),
        says("---", "3 4", "9"), says("-++", "3 4", "10"), quiet("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"),
        tail("-+-", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-+-", "3 4")}},
      {"u_22_less_1_2_se_c", kBr6At17, 66, {}, {"step_2_36"}, {},
       withTail({says("--+", "", "2"), says("-+-", "", "3"), quiet("---")})},
      {"u_22_less_3_4_se_d", kBr6At17, 66, {}, {}, {}, withTail({says("---", "", "2")})},
      {"u_22_less_3_4_se_e", kBr6At17, 66, {}, {"card_23"}, {}, withTail({says("--+", "", "2"), says("-+-", "", "3")})},
      {"u_22_less_5_6_se_f", kBr6At17, 66, {}, {}, {},
       withTail({says("--+", "", "2"), says("-+-", "", "3"), says("---", "", "4")})},
      {"u_22_less_5_6_se_g", kBr6At17, 66, {}, {"step_2_23"}, {}, withTail({says("---", "", "2"), quiet("-+-")})},
      {"u_22_less_7_8_se_h", kBr6At17, 66, {}, {}, {}, withTail({says("--+", "", "2")})},
      {"u_22_less_7_8_se_i", kBr6At17, 66, {}, {"Symbol4_23"}, {}, withTail({says("---", "", "2")})},
  };
  return all;
}

const std::filesystem::path& appFolder() { return unitFolder("unit22_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

// Only the narrations: the text on slide 2 of sections a and b speaks too.
TEST(Unit22Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit22Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // 20 ticks: the latest arming frame is step_2_23's 14.
  expectEveryWalk(appFolder(), decks(), {.settle = 20});
}

// ---- the tabs -----------------------------------------------------------------

TEST(Unit22Tabs, ButtonOneActsFromItsWiringFrameOnAndButtonTwoNever) {
  const NumberTab cases[] = {{"u_22_less_1_2_se_c", 8, 1, "2"}, {"u_22_less_3_4_se_d", 9, 1, "2"},
                             {"u_22_less_3_4_se_e", 9, 1, "2"}, {"u_22_less_5_6_se_f", 9, 3, "2"},
                             {"u_22_less_5_6_se_g", 9, 1, "2"}, {"u_22_less_7_8_se_h", 9, 1, "2"},
                             {"u_22_less_7_8_se_i", 9, 1, "2"}};
  for (const auto& tab : cases) expectNumberTab(appFolder(), tab);
}

// Previous on slide 2 comes back to slide 1, which stops every sound, raises
// button_1 again and speaks anew; slide 2 cuts slide 1's narration, or not.
TEST(Unit22Tabs, BackOnSlideOneTheInstructionIsSpokenAnew) {
  const std::pair<const char*, bool> cases[] = {
      {"u_22_less_3_4_se_e", true}, {"u_22_less_5_6_se_f", true}, {"u_22_less_7_8_se_h", false}};
  for (const auto& [name, slideTwoCuts] : cases) {
    SCOPED_TRACE(name);
    Section s(name);
    const std::string first = narration(name, 1);
    s("click @.start\ntick 3\nclick @.nxt_btn");
    EXPECT_EQ(s.slide(), 2);
    EXPECT_EQ(s.hears(first), !slideTwoCuts);
    s("tick");
    EXPECT_EQ(s.hears(narration(name, 2)), slideTwoCuts) << "slide 2's own narration, one frame after its entry";
    s("tick 12");
    const Lines back = s("click @.pre_btn\ntick");
    EXPECT_TRUE(inOrder(back, {"goto-play " + s.rootName() + " \"s1\"", "sound-stop-all", moved(s, 1, kRaised),
                               "sound " + first}));
    EXPECT_TRUE(s.hearsOnly(first));
    EXPECT_EQ(s.clip("button_1").listeners(stage::Event::Click).size(), 1u);
  }
}

// ---- u_22_less_1_2_se_a_b -------------------------------------------------------

const char* const kAB = "u_22_less_1_2_se_a_b";

// Each label opens its run; a tab that an entry frame does not place keeps
// the height that the last tab click or entry frame gave it.
TEST(Unit22SectionsAB, TheTabsOpenTheRunsAndKeepTheirHeightsWhereNoEntryPlacesThem) {
  Section s(kAB);
  s("click @.start\ntick 3");
  s("click @.button_2\ntick 3");
  EXPECT_EQ(s.slide(), 3) << "\"additional\" opens the run that slide 2 does not lead to";
  s.jump("s5");
  s("tick 3");
  EXPECT_EQ(std::make_pair(s.tabY(1), s.tabY(2)), std::make_pair(4.2, 8.0));
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 4);
  EXPECT_EQ(std::make_pair(s.tabY(1), s.tabY(2)), std::make_pair(4.2, 8.0)) << "slide 4 places no tab";

  s.jump("s7");
  s("tick 3");
  s("click @.button_4\ntick 3");
  EXPECT_EQ(s.slide(), 9) << "\"additional_1\" opens the run after the board";
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 8);
  EXPECT_EQ(s.rpn(), "---");
  s.jump("s6");
  s("tick 3");
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(s.tabY(4), 8) << "slide 6 raises button_3 and leaves button_4 raised";
  s("click @.button_3\ntick 3");
  EXPECT_EQ(s.slide(), 6);
  EXPECT_EQ(s.tabY(4), 4.2);
}

// Each tab raises itself and then lowers the other three, in button order.
TEST(Unit22SectionsAB, EachTabRaisesItselfAndThenLowersTheOtherThreeInTurn) {
  const TabCase cases[] = {{1, 1, "activity", 1, {2, 3, 4}},
                           {2, 1, "additional", 3, {1, 3, 4}},
                           {3, 6, "activity_1", 6, {1, 2, 4}},
                           {4, 6, "additional_1", 9, {1, 2, 3}}};
  for (const TabCase& c : cases) {
    Section s(kAB);
    s("click @.start\ntick 3");
    expectTabCase(s, c);
  }
}

TEST(Unit22SectionsAB, ThePauseStopsTheTextItsRecordingAndItsMaskAndResumePlaysThemAll) {
  Section s(kAB);
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 5");
  const std::string reading = s.path("reading");
  ASSERT_TRUE(s.hears(snd("u_22_less_1_2_se_a_b Reading text")));
  const Lines pause = s("click @.reading.toggle.button_15");
  EXPECT_TRUE(inOrder(pause, {"goto-play " + reading + ".toggle 2", "stop " + reading, "stop " + reading + ".snd",
                              "stop " + reading + ".masking"}));
  EXPECT_TRUE(has(pause, "pause ch")) << "the recording pauses with its clip";
  const Lines resume = s("click @.reading.toggle.button_16");
  EXPECT_TRUE(inOrder(resume, {"goto-play " + reading + ".toggle 1", "play " + reading, "play " + reading + ".snd",
                               "play " + reading + ".masking"}));
  EXPECT_TRUE(has(resume, "resume ch"));

  // Run to their end (the recording's clip outlasts any recording), all
  // three stop by themselves; resume plays them on.
  s("tick 4800");
  for (const char* member : {"reading", "reading.snd", "reading.masking"}) ASSERT_FALSE(s.clip(member).playing());
  s("click @.reading.toggle.button_15\nclick @.reading.toggle.button_16");
  for (const char* member : {"reading", "reading.snd", "reading.masking"})
    EXPECT_TRUE(s.clip(member).playing()) << member;
}

// Item, its own target, the other target, its answer clip.
struct Drop {
  const char* item;
  const char* own;
  const char* other;
  const char* answer;
};

TEST(Unit22SectionsAB, EachItemStaysOnlyInItsOwnGroupAndTheResetBringsTheBoardBackWhole) {
  const Drop drops[] = {{"item_a", "hit_2", "hit_1", "ans_1"}, {"item_b", "hit_1", "hit_2", "ans_2"},
                        {"item_c", "hit_1", "hit_2", "ans_3"}, {"item_d", "hit_2", "hit_1", "ans_4"},
                        {"item_e", "hit_1", "hit_2", "ans_5"}, {"item_f", "hit_2", "hit_1", "ans_6"}};
  Section s(kAB);
  s.startAt(8);
  const std::string board = "drag_63.";
  auto place = [&](const std::string& item) {
    return std::make_pair(s.clip(board + item).x(), s.clip(board + item).y());
  };
  for (const auto& d : drops) {
    SCOPED_TRACE(d.item);
    const auto home = place(d.item);
    EXPECT_TRUE(s.clip(board + d.item).handCursor());
    s.drag(board + d.item, "");
    EXPECT_EQ(place(d.item), home) << "pressed and let go where it stands";
    s.drag(board + d.item, board + d.other);
    EXPECT_EQ(place(d.item), home) << "the other group's target is a miss";
    EXPECT_TRUE(s.clip(board + d.item).visible());
    s.drag(board + d.item, board + d.own);
    EXPECT_FALSE(s.clip(board + d.item).visible());
    EXPECT_TRUE(s.clip(board + d.answer).playing()) << "its answer clip plays on";
  }
  EXPECT_EQ(started(s.take()), Lines{}) << "the board is silent";

  s("click @.drag_63.replay\ntick 2");
  for (const auto& d : drops) {
    EXPECT_TRUE(s.clip(board + d.item).visible()) << d.item;
    EXPECT_EQ(s.clip(board + d.answer).frame(), 1) << d.answer;
  }
  EXPECT_EQ(s.clip("drag_63").frame(), 2) << "the board waits on its setup frame again";
}

// ---- the arming frames -----------------------------------------------------------

// Where a section gives the order of an arming frame: the reveal board of
// section c and the hotspot clip of section g stop before they arm; the drag
// board of sections a and b stops, arms its reset, records every home, gives
// each item its press and release handlers, and only then the hand cursors.
TEST(Unit22Clips, EachArmingFrameRunsInTheOrderItsSectionGives) {
  {
    Section s("u_22_less_1_2_se_c");
    s("click @.start\ntick 3");
    Lines board = {"stop @"};
    for (int k = 2; k <= 6; ++k) {
      const std::string btn = "btn_" + std::to_string(k);
      board.push_back("listen @." + btn + " click @:" + btn + "_click");
    }
    expectEachClipBegins(s, {{"step_2_36", 2}}, 1, board);
  }
  {
    Section s("u_22_less_5_6_se_g");
    s("click @.start");
    const std::string clip = s.path("step_2_23");
    EXPECT_EQ(afterEntering(s("tick 14"), clip, 14, 2),
              (Lines{"stop " + clip, "listen " + clip + ".btn_1 click " + clip + ":btn_1_click"}));
  }
  {
    Section s(kAB);
    s("click @.start\ntick 3");
    s.jump("s8");
    const std::string board = s.path("drag_63");
    const Lines setup = s("tick");
    EXPECT_EQ(afterEntering(setup, board, 2, 2),
              (Lines{"stop " + board, "listen " + board + ".replay click " + board + ":replay_click"}));
    EXPECT_TRUE(inOrder(setup, {"field " + board + " alphabet1X ", "field " + board + " alphabet6Y ",
                                "listen " + board + ".item_a press " + board + ":drag",
                                "listen " + board + ".item_a release " + board + ":itemARelease",
                                "listen " + board + ".item_f release " + board + ":itemFRelease",
                                "hand " + board + ".item_a on", "hand " + board + ".item_f on"}))
        << ::testing::PrintToString(setup);
  }
}

// ---- the spoken reveals ----------------------------------------------------------

TEST(Unit22Reveals, EachClickRevealsItsAnswerAndSpeaksOverEveryOtherSound) {
  const std::string ab = "u_22_less_1_2_se_a_b step_1_53 ", c = "u_22_less_1_2_se_c step_2_36 ",
                    i = "u_22_less_7_8_se_i Symbol4_23 ";
  const RevealBoard boards[] = {
      {kAB, 6, "step_1_53", {{"button_3", "ans_1", ab + "first name"}, {"button_4", "ans_2", ab + "second name"}},
       false, true},
      {"u_22_less_1_2_se_c", 2, "step_2_36",
       {{"btn_2", "ans_2", c + "btn_2 sentence"}, {"btn_3", "ans_3", c + "btn_3 sentence"},
        {"btn_4", "ans_4", c + "btn_4 sentence"}, {"btn_5", "ans_5", c + "btn_5 sentence"},
        {"btn_6", "ans_6", c + "btn_6 sentence"}}},
      {"u_22_less_7_8_se_i", 1, "Symbol4_23",
       {{"button_5", "ans_1", i + "name"}, {"button_6", "ans_2", i + "date of birth"},
        {"button_7", "ans_3", i + "nationality"}, {"button_8", "ans_4", i + "mother's name"},
        {"button_9", "ans_5", i + "father's name"}, {"button_10", "ans_6", i + "address"},
        {"button_11", "ans_7", i + "school"}, {"button_12", "ans_8", i + "class"},
        {"button_13", "ans_9", i + "hobbies"}, {"button_14", "ans_10", i + "date"}},
       true, true},
  };
  for (const auto& board : boards) expectRevealBoard(appFolder(), board);
}

// ---- the hotspots ---------------------------------------------------------------

// A silent reveal whose button is a clip: its deck, its arming frame and
// what a click plays from frame 2.
struct Hotspot {
  const char* deck;
  const char* clip;
  int armed;
  std::vector<std::string> plays;
};

TEST(Unit22Reveals, AHotspotShowsNoHandAndRevealsInSilenceOnEveryClickOnceArmed) {
  const Hotspot spots[] = {{"u_22_less_3_4_se_e", "card_23", 1, {"ans_1"}},
                           {"u_22_less_5_6_se_g", "step_2_23", 14, {"ans_1", "btn_1"}}};
  for (const auto& h : spots) {
    SCOPED_TRACE(h.clip);
    Section s(h.deck);
    s("click @.start");
    const std::string clip = s.path(h.clip), button = std::string(h.clip) + ".btn_1";
    EXPECT_FALSE(s.clip(button).handCursor());
    if (h.armed > 1) {
      EXPECT_FALSE(has(s("click @." + button), "goto-play")) << "before its arming frame";
    }
    s("tick " + std::to_string(h.armed + 1));
    ASSERT_TRUE(s.hears(narration(h.deck, 1)));
    for (int round = 0; round < 2; ++round) {
      const Lines click = s("click @." + button);
      std::vector<std::string> order;
      for (const auto& target : h.plays) order.push_back("goto-play " + clip + "." + target + " 2");
      EXPECT_TRUE(inOrder(click, order)) << ::testing::PrintToString(click);
      EXPECT_EQ(started(click), Lines{});
      EXPECT_TRUE(s.clip(button).visible());
      s("tick 3");
    }
    EXPECT_EQ(s.clip(h.clip).frame(), h.armed) << "the clip itself stays where it was armed";
    EXPECT_TRUE(s.hearsOnly(narration(h.deck, 1))) << "the narration goes on";
  }
}

}  // namespace
