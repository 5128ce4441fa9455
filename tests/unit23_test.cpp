// The eight section packages of unit 23, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, a walk over all of them, and the cases each
// section makes particular.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <array>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "units_support.h"

namespace {

using namespace units;
using namespace units::tabs;
using namespace units::rows;

// ---- the slide tables ---------------------------------------------------------

// Rows from slide `from` to 16 of an A16 deck's tail, which shows button_3
// and button_4 and stops no sound.
std::vector<FrameRow> withA16Tail(std::vector<FrameRow> rows) {
  for (std::size_t k = rows.size() + 1; k <= 16; ++k) rows.push_back(tail(k == 16 ? "-+-" : "-++", "3 4"));
  return rows;
}

const char* const kAB = "u_23_less_1_se_a_b";
const char* const kDE = "u_23_less_2_3_se_d_e";
const char* const kFG = "u_23_less_4_5_se_f_g";
const char* const kI = "u_23_less_6_8_se_i";
const char* const kK = "u_23_less_6_8_se_k";

const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {kAB, kA16, 153, {1, 3, 4},
       {"Symbol5copy7_24", "text_lastcopy4_45", "drag_47", "step_1copy_65", "step_2_70", "step_4_76", "step_5_88"},
       {},
       withA16Tail({says("--+", "1"), says("-++", "1"), quiet("-++", "3 4"), says("-+-", "3 4"),
                    says("--+", "3 4"), says("-++", "3 4"), says("-++", "3 4"), says("-++", "3 4"), says("-+-", "3 4"),
                    {"-++", "3 4", {1}, -1}, {"-++", "3 4", {1}, -1}, {"-++", "3 4", {1}, -1},
                    {"-++", "3 4", {1}, -1}})},
      {"u_23_less_2_3_se_c", kBr6At19, 68, {}, {"text_lastcopy_53"}, {"mov"},
       {says("--+"), quiet("-++"), quiet("-++"), quiet("-+-"), quiet("--+"), tail("-+-")}},
      {kDE, kA16, 153, {1, 3, 4},
       {"starter_ans_3as_29", "starter_ans_4_35", "starter_ans_5_41", "starter_ans_6_47", "starter_ans_7_53"},
       {},
       withA16Tail({says("--+", "1"), says("-++", "1"), says("-++", "1"), says("-++", "1"), says("-++", "1"),
                    says("-++", "1"), says("-++", "3"), says("-++", "1"), says("-+-", "3"), {"-++", "3 4", {1}, -1},
                    tail("-+-", "3 4")})},
      {kFG, kA16, 153, {1, 3, 4}, {"step_1_22", "text_lastcopy_47"}, {},
       withA16Tail({says("--+", "1"), says("-++", "3"), quiet("-+-", "3"), quiet("-++", "1"), quiet("-++", "1"),
                    quiet("-++", "1"), tail("-++", "3"), tail("-++", "1"), tail("-+-", "3"), tail("-++", "3 4"),
                    tail("-+-", "3 4")})},
      {"u_23_less_4_5_se_h", kBr6At17, 66, {}, {"step_2_24"}, {},
       {says("--+"), says("-+-"), quiet("-+-"), {"-++", "", {0, 9}, -1}, {"-++", "", {8}, -1}, tail("-+-")}},
      {kI, {8, 17, 27, 37, 47, 57, 67, 77, 88}, 96, {},
       {"ddf_22", "step_3_40", "step_4_50", "step_02_33", "step_21_44", "aaa_54"}, {},
       {says("--+", "", "1"), quiet("-++"), says("-++", "", "2"), says("-++", "", "5"), quiet("-++"),
        says("-++", "", "7", "u_23_less_6_8_se_i s3"), says("-++", "", "9"), quiet("-++"),
        says("-+-", "", "8", "u_23_less_6_8_se_i s3")}},
      {"u_23_less_6_8_se_j", kBr7At17, 78, {}, {"text_last_25"}, {},
       {says("--+", "", "1"), quiet("-+-"), quiet("-++"), quiet("-++"), quiet("-++"), says("-+-", "", "7"),
        {"-+-", "", {0, 10}, -1}}},
      {kK, kBr7At17, 78, {},
       {"starter_ans_3as_29", "starter_ans_4_31", "starter_ans_5_33", "starter_ans_6_35", "starter_ans_7_37"}, {},
       {says("--+", "", "1"), says("-++", "", "2"), says("-++", "", "5"), says("-++", "", "6"), says("-++", "", "7"),
        says("-+-", "", "8"), {"-+-", "", {0, 10}, -1}}},
  };
  return all;
}

const std::filesystem::path& appFolder() { return unitFolder("unit23_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit23Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks());
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit23Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // 410 ticks: the latest arming frame is ddf_22's 400.
  expectEveryWalk(appFolder(), decks(), {.settle = 410});
}

// ---- the tabs -----------------------------------------------------------------

TEST(Unit23Tabs, ButtonOneActsFromItsWiringFrameOnAndButtonTwoNever) {
  const NumberTab cases[] = {{"u_23_less_2_3_se_c", 8, 1, "1"}, {"u_23_less_4_5_se_h", 8, 1, "1"},
                             {kI, 8, 1, "1"}, {"u_23_less_6_8_se_j", 8, 6, "1"}, {kK, 8, 1, "1"}};
  for (const auto& tab : cases) expectNumberTab(appFolder(), tab);
}

std::vector<double> heights(Section& s) { return {s.tabY(1), s.tabY(3), s.tabY(4)}; }
const std::vector<double> kFirst = {8, 4.2, 4.2}, kThird = {4.2, 8, 4.2}, kFourth = {4.2, 4.2, 8};

// Each tab opens its part and raises itself alone; an entry frame that
// raises no tab leaves them as the last click or raise placed them.
TEST(Unit23Tabs, EachTabRaisesItselfAloneAndSlidesThatRaiseNoneKeepTheHeights) {
  {
    SCOPED_TRACE(kAB);
    Section s(kAB);
    s("click @.start\ntick 3");
    EXPECT_FALSE(s.shows("start")) << "slide 1 shows no start button";
    s("tick 12\nclick @.nxt_btn\ntick 12\nclick @.nxt_btn\ntick 3");
    EXPECT_EQ(s.slide(), 3) << "slide 3 first shows section b's tabs";
    s("click @.button_4\ntick 3");
    EXPECT_EQ(s.slide(), 5) << "\"additional_1\" opens the run that slide 4 does not lead to";
    EXPECT_EQ(heights(s), kFourth);
    s("click @.button_3\ntick 3");
    EXPECT_EQ(s.slide(), 3);
    EXPECT_EQ(heights(s), kThird);
    s("click @.pre_btn\ntick 3");
    EXPECT_EQ(s.slide(), 2);
    EXPECT_EQ(s.tabY(1), 8) << "slide 2 raises button_1 again";
  }
  {
    SCOPED_TRACE(kDE);
    Section s(kDE);
    s("click @.start\ntick 3");
    s.jump("s8");
    EXPECT_EQ(s.tabY(1), 8) << "as slide 1 raised it";
    s.jump("s7");
    s("tick 3\nclick @.button_3\ntick 3");
    EXPECT_EQ(s.slide(), 7);
    EXPECT_EQ(heights(s), kThird);
    s("tick 12\nclick @.nxt_btn\ntick 3");
    EXPECT_EQ(s.slide(), 8);
    EXPECT_EQ(heights(s), kThird) << "slide 8 shows button_1 lowered, as the click left it";
    s("click @.button_1\ntick 3");
    EXPECT_EQ(s.slide(), 1);
    EXPECT_EQ(heights(s), kFirst);
  }
  {
    SCOPED_TRACE(kFG);
    Section s(kFG);
    s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
    EXPECT_EQ(s.tabY(3), 8) << "slide 2 raises button_3";
    EXPECT_EQ(s.tabY(1), 8) << "and leaves button_1 as it stood";
    s("click @.button_3\ntick 3");
    EXPECT_EQ(heights(s), kThird);
    s.jump("s4");
    s("tick 3");
    EXPECT_EQ(s.tabY(1), 4.2) << "slide 4 shows button_1 lowered";
    s("click @.pre_btn\ntick 3\nclick @.pre_btn\ntick 3\nclick @.pre_btn\ntick 3");
    EXPECT_EQ(s.slide(), 1);
    EXPECT_EQ(s.tabY(1), 8) << "slide 1 raises it again";
  }
}

// Each tab raises itself and then lowers the other two, in button order.
TEST(Unit23Tabs, EachTabRaisesItselfAndThenLowersTheOtherTwoInTurn) {
  const std::pair<const char*, TabCase> cases[] = {
      {kAB, {1, 1, "activity", 1, {3, 4}}},
      {kAB, {3, 3, "activity_1", 3, {1, 4}}},
      {kAB, {4, 3, "additional_1", 5, {1, 3}}},
      {kDE, {1, 1, "activity", 1, {3, 4}}},
      {kDE, {3, 7, "activity_1", 7, {1, 4}}},
      {kDE, {4, 10, "additional_1", 7, {1, 3}}},
      {kFG, {1, 1, "activity", 1, {3, 4}}},
      {kFG, {3, 2, "activity_1", 2, {1, 4}}},
      {kFG, {4, 10, "additional_1", 2, {1, 3}}},
  };
  for (const auto& [deck, c] : cases) {
    SCOPED_TRACE(deck);
    Section s(deck);
    s("click @.start\ntick 3");
    expectTabCase(s, c);
  }
}

// Slide 1's entry frame places button_1 and wires the three tabs before the
// slide number, then sets the tabs and the controls and stops every sound
// (the start button stays behind on the start screen); slide 2's raises
// button_3 before its slide number and leaves button_1 where it stands.
TEST(Unit23SectionsFG, TheFirstTwoEntryFramesRunInTheirOrder) {
  Section s(kFG);
  const std::string root = s.rootName();
  const Lines first = s("click @.start");
  EXPECT_TRUE(inOrder(first, {moved(s, 1, kRaised), "listen " + s.path("button_1") + " click",
                              "listen " + s.path("button_3") + " click", "listen " + s.path("button_4") + " click",
                              "field " + root + " slide_jamping 1", "show " + s.path("button_1"),
                              "hide " + s.path("button_3"), "hide " + s.path("button_4"), "hide " + s.path("reloadBtn"),
                              "hide " + s.path("pre_btn"), "show " + s.path("nxt_btn"), "sound-stop-all"}))
      << ::testing::PrintToString(first);
  EXPECT_FALSE(s.shows("start"));
  const Lines second = s("tick 12\nclick @.nxt_btn");
  EXPECT_TRUE(inOrder(second, {moved(s, 3, kRaised), "field " + root + " slide_jamping 2"}));
  EXPECT_FALSE(has(second, "move " + s.path("button_1") + " "));
}

// Previous on slide 2 comes back to slide 1, which stops every sound and
// speaks its instruction anew.
TEST(Unit23Tabs, BackOnSlideOneTheInstructionIsSpokenAnew) {
  for (const char* name : {kAB, kFG, "u_23_less_4_5_se_h", kI}) {
    SCOPED_TRACE(name);
    Section s(name);
    s("click @.start\ntick 3\nclick @.nxt_btn\ntick 12");
    const Lines back = s("click @.pre_btn\ntick");
    EXPECT_TRUE(
        inOrder(back, {"goto-play " + s.rootName() + " \"s1\"", "sound-stop-all", "sound " + narration(name, 1)}));
    EXPECT_TRUE(s.hearsOnly(narration(name, 1)));
  }
}

// ---- the reveal boards ----------------------------------------------------------

TEST(Unit23Reveals, EachClickRevealsItsAnswerAndSpeaksOverEveryOtherSound) {
  const std::string words = "u_23_less_1_se_a_b Symbol5copy7_24 ", items = "u_23_less_4_5_se_f_g step_1_22 ",
                    gaps = "u_23_less_4_5_se_h step_2_24 ";
  const RevealBoard boards[] = {
      {kAB, 2, "Symbol5copy7_24",
       {{"earthquake", "m_1", words + "earthquake"}, {"tsunami", "m_2", words + "tsunami"},
        {"cyclone", "m_3", words + "cyclone"}, {"rivererosion", "m_4", words + "river erosion"}},
       true, true},
      {kFG, 1, "step_1_22",
       {{"button_2", "ans_1", items + "button_2 word"}, {"button_3", "ans_2", items + "button_3 word"},
        {"button_4", "ans_3", items + "button_4 word"}, {"button_5", "ans_4", items + "button_5 word"}},
       false, true, 46},
      {"u_23_less_4_5_se_h", 2, "step_2_24",
       {{"button_6", "ans_1", gaps + "button_6 sentence"}, {"button_7", "ans_2", gaps + "button_7 sentence"},
        {"button_8", "ans_3", gaps + "button_8 sentence"}, {"button_9", "ans_4", gaps + "button_9 sentence"}},
       true, true},
      {kI, 3, "step_02_33",
       {{"button_11", "ans_1", "u_23_less_6_8_se_i step_02_33 answer"}, {"button_12", "ans_2", ""},
        {"button_13", "ans_3", ""}, {"button_14", "ans_4", ""}},
       true, true},
      {kI, 6, "step_21_44", {{"button_12", "ans_2", ""}, {"button_13", "ans_3", ""}, {"button_14", "ans_4", ""}}, true,
       true},
      {kI, 9, "aaa_54", {{"button_12", "ans_2", ""}, {"button_14", "ans_4", ""}}, true, true},
  };
  for (const auto& board : boards) expectRevealBoard(appFolder(), board);
}

// Each step plays from frame 2 to its rest on frame 15, again on every click.
TEST(Unit23Reveals, EachStepPlaysToItsRestOnEveryClick) {
  const std::pair<const char*, const char*> steps[] = {
      {"step_1copy_65", "button_1"}, {"step_2_70", "button_2"}, {"step_4_76", "button_3"}, {"step_5_88", "button_4"}};
  Section s(kAB);
  s("click @.start\ntick 3");
  for (int k = 0; k < 4; ++k) {
    const auto& [step, button] = steps[k];
    SCOPED_TRACE(step);
    s.jump("s" + std::to_string(k + 5));
    s("tick 3");
    for (int round = 0; round < 2; ++round) {
      EXPECT_TRUE(has(s("click @." + std::string(step) + "." + button), "goto-play " + s.path(step) + " 2"));
      s("tick 20");
      EXPECT_EQ(s.clip(step).frame(), 15);
      EXPECT_FALSE(s.clip(step).playing());
    }
  }
}

// ---- the drag board of sections a and b ----------------------------------------

const std::string kBoard = "drag_47.";

// Drags a board item by its middle and lets it go at (x, y) on the stage.
void dragTo(Section& s, const std::string& item, double x, double y) {
  const auto box = s.stage().bounds(s.clip(kBoard + item));
  std::ostringstream script;
  script << "move " << box.x + box.w / 2 << " " << box.y + box.h / 2 << "\ndown\nmove " << x << " " << y << "\nup";
  s(script.str());
}
std::pair<double, double> placeOf(Section& s, const std::string& child) {
  return {s.clip(kBoard + child).x(), s.clip(kBoard + child).y()};
}

TEST(Unit23SectionsAB, EachItemSnapsOntoItsOwnPlaceAndAMissReturnsItWhereThatDragBegan) {
  // Item, its own place, another item's place.
  const std::array<const char*, 3> items[] = {
      {"d_1", "mov_3", "mov_1"}, {"d_2", "mov_4", "mov_2"}, {"d_3", "mov_1", "mov_4"}, {"d_4", "mov_2", "mov_3"}};
  Section s(kAB);
  s.startAt(4);
  for (const auto& [item, own, other] : items) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(s.clip(kBoard + item).handCursor());
    const auto home = placeOf(s, item);
    s.drag(kBoard + item, kBoard + other);
    EXPECT_EQ(placeOf(s, item), home) << "another item's place is a miss";
    dragTo(s, item, 760, 480);
    EXPECT_EQ(placeOf(s, item), home) << "so is the empty board";
    s.drag(kBoard + item, kBoard + own);
    EXPECT_EQ(placeOf(s, item), placeOf(s, own)) << "it takes its place's position";
    dragTo(s, item, 760, 480);
    EXPECT_EQ(placeOf(s, item), placeOf(s, own)) << "a miss returns it to its place, not to its first home";
  }
}

// ---- the cues -----------------------------------------------------------------

// A cue on its slide: its fields' suffix and its file.
struct Cue {
  const char* deck;
  int slide;
  const char* clip;
  const char* n;
  std::string file;
};

// A narration cue plays as its slide shows it, stops on frame 19 and speaks
// there; it speaks again each time its slide shows it afresh.
TEST(Unit23Cues, ANarrationCueSpeaksOnFrameNineteenEachTimeItsSlideShowsIt) {
  const Cue cues[] = {
      {kAB, 3, "text_lastcopy4_45", "1", "u_23_less_1_se_a_b text_lastcopy4_45 instruction"},
      {"u_23_less_2_3_se_c", 2, "text_lastcopy_53", "1", "u_23_less_2_3_se_c text_lastcopy_53 instruction"},
      {kFG, 3, "text_lastcopy_47", "4", "u_23_less_4_5_se_f_g text_lastcopy_47 instruction"},
      {"u_23_less_6_8_se_j", 2, "text_last_25", "2", "u_23_less_6_8_se_j text_last_25 instruction"},
  };
  for (const auto& c : cues) {
    SCOPED_TRACE(c.clip);
    Section s(c.deck);
    s("click @.start\ntick 3");
    for (int round = 0; round < 2; ++round) {
      s.jump("s" + std::to_string(c.slide));
      EXPECT_EQ(started(s("tick 17")), Lines{});
      const Lines cue = s("tick");
      EXPECT_EQ(s.clip(c.clip).frame(), 19);
      EXPECT_FALSE(s.clip(c.clip).playing());
      EXPECT_TRUE(inOrder(cue, {"stop " + s.path(c.clip),
                                "field " + s.path(c.clip) + " amyExternalSound_" + c.n + " <sound " + snd(c.file) + ">",
                                "sound " + snd(c.file)}));
      EXPECT_EQ(started(s("tick 10")), Lines{}) << "once";
      s.jump("s" + std::to_string(c.slide + 1));
    }
  }
}

// An answer cue rests on frame 1 until its starter's button plays it from
// frame 2; it stops on frame 21 and speaks there, again on every start, over
// the copy still playing.
TEST(Unit23Cues, AnAnswerCueSpeaksOnlyWhenStartedAndAgainOnEveryStart) {
  const Cue cues[] = {
      {kDE, 2, "starter_ans_3as_29", "1", "u_23_less_2_3_se_d_e ans_3as_29 answer"},
      {kDE, 3, "starter_ans_4_35", "1", "u_23_less_2_3_se_d_e ans_4_35 answer"},
      {kDE, 4, "starter_ans_5_41", "1", "u_23_less_2_3_se_d_e ans_5_41 answer"},
      {kDE, 5, "starter_ans_6_47", "1", "u_23_less_2_3_se_d_e ans_6_47 answer"},
      {kDE, 6, "starter_ans_7_53", "1", "u_23_less_2_3_se_d_e ans_7_53 answer"},
      {kK, 2, "starter_ans_3as_29", "8", "u_23_less_6_8_se_k ans_3as_29 answer"},
      {kK, 3, "starter_ans_4_31", "8", "u_23_less_6_8_se_k ans_4_31 answer"},
      {kK, 4, "starter_ans_5_33", "8", "u_23_less_6_8_se_k ans_5_33 answer"},
      {kK, 5, "starter_ans_6_35", "8", "u_23_less_6_8_se_k ans_6_35 answer"},
      {kK, 6, "starter_ans_7_37", "8", "u_23_less_6_8_se_k ans_7_37 answer"},
  };
  for (const auto& c : cues) {
    SCOPED_TRACE(std::string(c.deck) + " " + c.clip);
    Section s(c.deck);
    s("click @.start\ntick 3");
    s.jump("s" + std::to_string(c.slide));
    const std::string cue = std::string(c.clip) + ".ans_1";
    EXPECT_EQ(started(s("tick 30")), Lines{"sound " + narration(c.deck, c.slide)}) << "unstarted, it says nothing";
    EXPECT_EQ(s.clip(cue).frame(), 1);
    for (std::size_t copies = 1; copies <= 2; ++copies) {
      EXPECT_TRUE(has(s("click @." + std::string(c.clip) + ".button_1"), "goto-play " + s.path(cue) + " 2"));
      EXPECT_EQ(started(s("tick 18")), Lines{});
      const Lines spoken = s("tick");
      EXPECT_EQ(s.clip(cue).frame(), 21);
      EXPECT_TRUE(has(spoken, "field " + s.path(cue) + " amyExternalSound_" + c.n + " <sound " + snd(c.file) + ">"));
      EXPECT_EQ(s.copies(snd(c.file)), copies);
    }
    EXPECT_TRUE(s.hears(narration(c.deck, c.slide))) << "the question goes on under its answer";
  }
}

// ---- the sound buttons of section i ----------------------------------------------

// Each reads its passage on every click once armed, a copy over a copy.
TEST(Unit23SectionI, EachPassageIsReadOnEveryClickOnceItsButtonIsArmed) {
  const std::tuple<int, const char*, int, std::string> buttons[] = {
      {2, "ddf_22", 400, "u_23_less_6_8_se_i ddf_22 before"},
      {5, "step_3_40", 1, "u_23_less_6_8_se_i step_3_40 during"},
      {8, "step_4_50", 1, "u_23_less_6_8_se_i step_4_50 after"}};
  Section s(kI);
  s("click @.start\ntick 3");
  for (const auto& [slide, clip, armed, file] : buttons) {
    SCOPED_TRACE(clip);
    s.jump("s" + std::to_string(slide));
    const std::string button = std::string(clip) + ".button_15";
    if (armed > 1) {
      EXPECT_EQ(s("click @." + button), Lines{}) << "before its arming frame";
    }
    s("tick " + std::to_string(armed));
    EXPECT_EQ(s.clip(clip).frame(), armed);
    for (std::size_t copies = 1; copies <= 2; ++copies) {
      const Lines click = s("click @." + button);
      EXPECT_TRUE(inOrder(click, {"sound " + snd(file), "field " + s.path(clip) + " fl_SC ch"}));
      EXPECT_EQ(s.copies(snd(file)), copies);
    }
  }
}

}  // namespace
