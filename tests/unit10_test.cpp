// The section packages of unit 10, opened as the course menu requests them
// from the build's application folder and run headless: each deck against
// its slide table, each package through the cases its section makes
// particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "units_support.h"

namespace {

using namespace units;
using namespace units::tabs;

// ---- the slide tables ---------------------------------------------------------

const std::set<int> kSecond = {1};

// Rows pair with the entry frames by position, so a slide added to one list needs its place in the
// other. A row's first string shows reload, previous and next in that order, "-+-" being previous
// alone. The set holds the frames after the entry at which every sound stops; the number after it
// is the frame where the narration starts, or -1 for none, so {3} goes with 4 and {1} with 2. A
// sixth field names the recording where it is not the slide's default: slide 29 of section h
// replays s28.
const std::vector<FrameDeck>& decks() {
  // Built on the first call and handed out by reference afterwards, so the folder, the table test
  // and the walk all work from one and the same list.
  static const std::vector<FrameDeck> all = {
      {"u_10_less_1_2_se_a", {8, 18, 27, 35, 45, 55, 65, 75, 85, 95, 105, 115}, 123, {},
       {"reading", "district", "places", "flase1_68", "Sykkmbol1_78", "aflase1_80", "quiz_1", "quiz_2", "quiz_3",
        "quiz_4", "quiz_5"}, {},
       {{"--+", "", kSecond, 2, "2"}, {"-++", "", kEntry, -1}, {"-++", "", kEntry, -1}, {"-+-", "", kEntry, -1},
        {"--+", "", kEntry, 1, "3"}, {"-++", "", kEntry, 1, "4"}, {"-++", "", kEntry, 1, "5"},
        {"-++", "", kEntry, 1, "6"}, {"-++", "", kEntry, 1, "7"}, {"-++", "", kEntry, 1, "8"},
        {"-++", "", kEntry, 1, "9"}, {"-+-", "", kEntry, 1, "10"}}},
      {"u_10_less_3_5_se_b", {8, 17, 26, 36, 46, 56, 64, 73}, 80, {},
       {"stap_1_24", "stap_2_28", "stap_3_30", "stap_4_32", "stap_5_34", "stap_6_36", "Symbol2_38"}, {},
       {{"---", "", kSecond, 2, "2"}, {"--+", "", kEntry, 1, "3", "u_10_less_3_5_se_b s2 what's the district"},
        {"-++", "", kEntry, 1, "4"}, {"-++", "", kEntry, 1, "5"}, {"-++", "", kEntry, 1, "6"},
        {"-++", "", kEntry, 1, "7"}, {"-++", "", kEntry, 1, "8"}, {"-+-", "", kEntry, 1, "9"}}},
      {"u_10_less_3_5_se_c", {8, 17, 26, 36, 46, 56, 64}, 70, {}, {}, {},
       {{"--+", "", kSecond, 2, "2"}, {"-++", "", kEntry, 1, "3"}, {"-++", "", kEntry, 1, "4"},
        {"-++", "", kEntry, 1, "5"}, {"-++", "", kEntry, 1, "6"}, {"-+-", "", kEntry, 1, "7"},
        {"-+-", "", kEntry, 1, "8"}}},
      {"u_10_less_6_7_se_d_e", kA16, 153, {}, {}, {},
       {{"--+", "", kEntry, 1, "2"}, {"-+-", "", kEntry, 1, "3"}, {"--+", "", kEntry, 1, "4"},
        {"-++", "", kEntry, 1, "5"}, {"-+-", "", kEntry, -1}, {"-++", "", kEntry, 1, "7"},
        {"-++", "", kEntry, 1, "8"}, {"-++", "", kEntry, 1, "9"}, {"-+-", "", kEntry, 1, "10"},
        {"-++", "", {1}, 2, "11", "u_10_less_6_7_se_d_e s9"}, {"-+-", "", {3}, 4, "12", "u_10_less_6_7_se_d_e s9"},
        {"-++", "", {5}, -1}, {"-++", "", kNone, -1}, {"-++", "", kNone, -1}, {"-++", "", kNone, -1},
        {"-+-", "", kNone, -1}}},
      {"u_10_less_6_7_se_f_g", kA16, 153, {},
       {"Symbol9_58"}, {},
       {{"--+", "", kEntry, 1, "2"}, {"-++", "", kEntry, -1}, {"-+-", "", kEntry, -1}, {"--+", "", kEntry, 1, "5"},
        {"-++", "", kEntry, 1, "6"}, {"-++", "", kEntry, 1, "7"}, {"-++", "", kEntry, 1, "8"},
        {"-+-", "", kEntry, -1}, {"---", "", kEntry, -1}, {"-+-", "", kEntry, 1, "11"}, {"-++", "", {2}, -1},
        {"-++", "", {4}, -1}, {"-+-", "", kNone, -1}, {"-++", "", kNone, -1}, {"-++", "", kNone, -1},
        {"-+-", "", kNone, -1}}},
      {"u_10_less_8_9_se_h",
       {8, 17, 26, 36, 46, 55, 65, 75, 86, 97, 108, 119, 128, 139, 151, 162, 173, 184, 196, 207, 218, 227, 238, 248,
        257, 265, 274, 282, 291, 299, 308, 317, 326, 334},
       341, {}, {"Symbol8copy6_160", "fddsd_107"}, {},
       {{"--+", "", kEntry, 1, "2"}, {"-++", "", kEntry, 1, "3"}, {"-++", "", kEntry, 1, "4"},
        {"-+-", "", kEntry, 1, "5"}, {"--+", "", kEntry, 1, "6"}, {"-++", "", kSecond, 2, "7"},
        {"-++", "", kEntry, 1, "8"}, {"-++", "", kEntry, 1, "9"}, {"-++", "", kEntry, 1, "10"},
        {"-++", "", kEntry, 1, "11"}, {"-++", "", kEntry, 1, "12"}, {"-++", "", kEntry, 1, "13"},
        {"-++", "", kEntry, 1, "14"}, {"-++", "", kEntry, 1, "15"}, {"-++", "", kEntry, -1},
        {"-++", "", kEntry, 1, "17"}, {"-++", "", kEntry, 1, "18"}, {"-++", "", kEntry, -1},
        {"-++", "", kEntry, 1, "20"}, {"-++", "", kEntry, -1}, {"-++", "", kEntry, 1, "22"},
        {"-++", "", kEntry, 1, "23"}, {"-++", "", kEntry, -1}, {"-++", "", kEntry, -1}, {"-++", "", kEntry, 1, "26"},
        {"-++", "", kEntry, 1, "27"}, {"-++", "", kEntry, 1, "28"}, {"-++", "", kEntry, 1, "29"},
        {"-++", "", kEntry, 1, "30", "u_10_less_8_9_se_h s28"}, {"-++", "", kEntry, 1, "31"},
        {"-++", "", kEntry, 1, "32", "u_10_less_8_9_se_h s21"}, {"-++", "", kEntry, 1, "33"},
        {"-++", "", kEntry, 1, "34"}, {"-+-", "", kEntry, 1, "35"}}},
      {"u_10_less_8_9_se_i_j", kA16, 153, {}, {}, {},
       {{"--+", "", kEntry, 1, "2"}, {"-++", "", kEntry, 1, "3"}, {"-++", "", kEntry, -1},
        {"-++", "", kEntry, 1, "5"}, {"-++", "", kEntry, -1}, {"-++", "", kEntry, 1, "7"},
        {"-+-", "", kEntry, 1, "8"}, {"---", "", kEntry, 1, "9"}, {"-++", "", {1}, 2, "10"},
        {"-++", "", {2}, 3, "11", "u_10_less_8_9_se_i_j s9"}, {"-+-", "", {4}, 5, "12", "u_10_less_8_9_se_i_j s9"},
        {"-++", "", {6}, -1}, {"-++", "", kNone, -1}, {"-++", "", kNone, -1}, {"-++", "", kNone, -1},
        {"-+-", "", kNone, -1}}},
  };
  return all;
}

// SectionIn takes this function itself as its template argument, not the path it returns, so it
// must stay a named function that can be called without arguments.
const std::filesystem::path& appFolder() { return unitFolder("unit10_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

// A holder's narration clip speaks beside the slide: the table's sounds are
// the narrations alone.
TEST(Unit10Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
}

TEST(Unit10Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  expectEveryWalk(appFolder(), decks(), {.settle = 50});
}

// ---- u_10_less_1_2_se_a -----------------------------------------------------------

const char* const kSectionA = "u_10_less_1_2_se_a";

// Three clicks on next lead from slide 1 to slide 4, where the row "-+-" ends the first run. Slide
// 5 is therefore entered through the label "additional" alone, and its row "--+" closes the way
// back, which leaves button_1 and its label "number" as the return to slide 1.
TEST(Unit10SectionA, NextStopsOnSlideFourAndTheSecondRunOpensOnlyByAJump) {
  Section s(kSectionA);
  s("click @.start\ntick 3");
  for (int k = 2; k <= 4; ++k) s("tick 12\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 4);
  EXPECT_EQ(s.rpn(), "-+-") << "next is hidden on slide 4";
  const Lines tab = s("click @.button_2\ntick");
  expectTabClick(s, tab, "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "--+") << "slide 5 cannot page back to slide 4";
  EXPECT_FALSE(s.clip("reloadBtn").visible());
  // Slide 1 stops every sound one frame after its entry, not inside the click.
  EXPECT_TRUE(inOrder(s("click @.button_1"), {"goto-play " + s.rootName() + " \"number\"", moved(s, 1, kRaised),
                                              moved(s, 2, kLowered)}));
  // The slide number is already 1 without a tick, because the jump is carried out inside the
  // click; only the stop of the sounds, at offset 1 in slide 1's row, waits for the next frame.
  EXPECT_EQ(s.slide(), 1);
}

// Slide 9 holds quiz_2. A wrong option sends the clip "sad" to frame 2 on each click and starts no
// sound, while the right one hides its own button in the same click, so there is nothing left to
// press for a second answer.
TEST(Unit10SectionA, AWrongOptionReplaysSadAndTheRightOneSpeaksOnceAndHidesItself) {
  Section s(kSectionA);
  s("click @.start\ntick 3");
  s.jump("s9");
  s("tick 30");
  const std::string quiz = "quiz_2";
  for (int i = 0; i < 2; ++i) {
    const Lines wrong = s("click @." + quiz + ".q_2.button_3");
    EXPECT_TRUE(has(wrong, "goto-play " + s.path(quiz + ".sad") + " 2")) << "every click";
    EXPECT_TRUE(started(wrong).empty());
    s("tick 5");
  }
  // The name passed here already ends in .mp3, since the deck's own request carries the ending
  // twice; dropping it from this argument would make the expected path differ from the logged one.
  const std::string answer = clipSound(kSectionA, "q_2_102", "answer.mp3");
  const Lines right = s("click @." + quiz + ".q_2.button_2");
  EXPECT_TRUE(inOrder(right, {"goto-play " + s.path(quiz + ".q_2") + " \"a2\"",
                              "goto-play " + s.path(quiz + ".happy") + " 2", "hide " + s.path(quiz + ".q_2.button_2"),
                              "sound " + answer}))
      << "the request ends in .mp3.mp3";
  EXPECT_FALSE(s.clip(quiz + ".q_2.button_2").visible());
}

// These two quizzes keep their buttons, unlike those of slide 9, so a repeated click has to be
// handled. In both, frame 3 is the wrong branch. On slide 6 frame 2 is the right one, and on slide
// 7 button_8 leads on from the wrong one to the label "a3", where the correction is spoken.
TEST(Unit10SectionA, TheBranchQuizzesRepeatTheirSoundsAndTheNextButtonSpeaksTheCorrection) {
  Section s(kSectionA);
  s("click @.start\ntick 3");
  s.jump("s6");
  s("tick 3");
  const std::string happy = clipSound(kSectionA, "Sykkmbol1_78", "happy");
  EXPECT_TRUE(started(s("click @.Sykkmbol1_78.button_5\ntick")).empty()) << "the other option is silent";
  EXPECT_EQ(s.clip("Sykkmbol1_78").frame(), 3);
  s("click @.Sykkmbol1_78.button_4\ntick 2");
  EXPECT_EQ(s.clip("Sykkmbol1_78").frame(), 2);
  // The clip already stands on frame 2 from the click before, yet the jump to 2 is made again and
  // its sound starts again. Nothing stops the first copy, so two ticks later both are audible.
  const Lines second = s("click @.Sykkmbol1_78.button_4\ntick");
  EXPECT_TRUE(has(second, "goto-play " + s.path("Sykkmbol1_78") + " 2"));
  EXPECT_EQ(count(s.audible(), happy), 2u) << "a second copy over the first";

  s.jump("s7");
  s("tick 3\nclick @.aflase1_80.button_7\ntick 2");
  EXPECT_EQ(s.clip("aflase1_80").frame(), 3);
  const Lines next = s("click @.aflase1_80.button_8\ntick 20");
  EXPECT_TRUE(inOrder(next, {"goto-play " + s.path("aflase1_80") + " \"a3\"",
                             "sound " + clipSound(kSectionA, "aflase1_80", "corrected")}));
  EXPECT_EQ(s.clip("aflase1_80").frame(), 14);
}

// Frame 1 is a closed panel and frame 2 an open one. The partner is opened first in each pair, fu2
// before fu1 and mm_7 before mm_6, because only a panel that was open can show that opening the
// other one closed it.
TEST(Unit10SectionA, PanelsOfAPairCloseEachOtherAndSkStandsAlone) {
  Section s(kSectionA);
  s("click @.start\ntick 3\nclick @.fu2.btn_5\ntick");
  ASSERT_EQ(s.clip("fu2").frame(), 2);
  s("click @.fu1.btn_5\ntick");
  EXPECT_EQ(s.clip("fu1").frame(), 2);
  EXPECT_EQ(s.clip("fu2").frame(), 1);
  s("click @.fu1.btn_6\ntick");
  EXPECT_EQ(s.clip("fu1").frame(), 1);
  s("click @.mm_7.btn_1\ntick\nclick @.mm_6.btn_1\ntick");
  EXPECT_EQ(s.clip("mm_6").frame(), 2);
  EXPECT_EQ(s.clip("mm_7").frame(), 1);
  s("click @.sk.btn_2\ntick");
  EXPECT_EQ(s.clip("sk").frame(), 2);
  EXPECT_EQ(s.clip("mm_6").frame(), 2) << "sk is in no group";
}

// Two kinds of pause are told apart. On slide 2 the buttons reach only the nested clip "snd" and
// the holder keeps playing; on slide 3 they stop the holder and its "snd" together. The long ticks
// after each resume, 250 and 200 frames, show that the sound goes on although the animation has
// had time to end.
TEST(Unit10SectionA, ThePausesHoldTheNarrationAloneOrTheAnimationWithItAndRepeatRestarts) {
  Section s(kSectionA);
  s("click @.start\ntick 3");
  s.jump("s2");
  s("tick 10\nclick @.reading.pause.button_1\ntick 5");
  EXPECT_FALSE(s.clip("reading.snd").playing());
  EXPECT_TRUE(s.clip("reading").playing()) << "the holder runs on";
  s("click @.reading.pause.button_2\ntick 250");
  EXPECT_TRUE(s.hears(clipSound(kSectionA, "Reading", "text"))) << "a long recording is not cut short";

  s.jump("s3");
  s("tick 10\nclick @.district.pause.button_15\ntick 5");
  EXPECT_FALSE(s.clip("district").playing());
  EXPECT_FALSE(s.clip("district.snd").playing());
  // The frame is read while the clip is held, five ticks after the pause. One tick after the
  // resume it must be exactly one higher: a restart would give a low frame number, and a hidden
  // advance during the pause a larger step.
  const int held = s.clip("district").frame();
  s("click @.district.pause.button_16\ntick");
  EXPECT_TRUE(s.clip("district").playing());
  EXPECT_TRUE(s.clip("district.snd").playing());
  EXPECT_EQ(s.clip("district").frame(), held + 1) << "on from where it stopped";
  s("tick 200");
  EXPECT_TRUE(s.hears(clipSound(kSectionA, "District", "narration"))) << "it outlasts its animation";

  s.jump("s4");
  s("tick 30");
  // Two rounds show that the repeat button still works after its first use, sending the holder
  // back to "ssa" each time.
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(has(s("click @.places.repeat.repitBtn\ntick 5"), "goto-play " + s.path("places") + " \"ssa\""));
}

// ---- u_10_less_3_5_se_b -----------------------------------------------------------

const char* const kSectionB = "u_10_less_3_5_se_b";

// Slide 1's row "---" shows no paging button at all, so the tab is the only exit. The reveal
// button stays visible and sends ans_1 to frame 2 on each click without stopping other sounds, so
// copies pile up: one after the first click, two after the second. They end only when slide 3 is
// entered, whose row stops every sound at the entry.
TEST(Unit10SectionB, SlideOneIsLeftByTheTabsAndEachRevealRepeatsItsAnswer) {
  Section s(kSectionB);
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  expectTabClick(s, s("click @.button_2\ntick 3"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 2);
  EXPECT_EQ(s.rpn(), "--+");
  const std::string answer = clipSound(kSectionB, "stap_1_24", "answer");
  for (int i = 1; i <= 2; ++i) {
    const Lines click = s("click @.stap_1_24.button_9\ntick");
    EXPECT_TRUE(inOrder(click, {"goto-play " + s.path("stap_1_24.ans_1") + " 2", "sound " + answer}));
    EXPECT_FALSE(has(click, "sound-stop-all"));
    EXPECT_EQ(count(s.audible(), answer), static_cast<std::size_t>(i));
  }
  EXPECT_TRUE(s.clip("stap_1_24.button_9").visible());
  s("click @.nxt_btn\ntick");
  EXPECT_FALSE(s.hears(answer)) << "slide 3's entry cuts the answer";
  s("click @.pre_btn\ntick");
  EXPECT_EQ(s.rpn(), "--+") << "slide 2 hides previous again";
}

// An item has just one target that accepts it: item_b belongs to hit_2 and is refused by hit_3.
// The miss is tried first, because a hit hides the item and a hidden item could not be dragged
// again.
TEST(Unit10SectionB, AnItemOnItsOwnTargetHidesAndPlaysItsAnswerElseGoesHome) {
  Section s(kSectionB);
  s("click @.start\ntick 3");
  s.jump("s8");
  s("tick 3");
  const std::string board = "Symbol2_38";
  auto& item = s.clip(board + ".item_b");
  // The home position is read before the first drag and later compared with exact equality, so a
  // miss has to restore the very same coordinates and not merely come close to them.
  const double x = item.x(), y = item.y();
  s.drag(board + ".item_b", board + ".hit_3");
  EXPECT_TRUE(item.visible());
  EXPECT_EQ(item.x(), x);
  EXPECT_EQ(item.y(), y) << "another item's target sends it home";
  const Lines hit = s.drag(board + ".item_b", board + ".hit_2");
  EXPECT_FALSE(item.visible());
  EXPECT_TRUE(has(hit, "play " + s.path(board + ".ans_2")));
  EXPECT_TRUE(started(hit).empty()) << "the items are silent";
}

// ---- u_10_less_3_5_se_c -----------------------------------------------------------

TEST(Unit10SectionC, OnlyTheFirstTabIsWiredAndItOpensTheLastSlide) {
  Section s("u_10_less_3_5_se_c");
  // Going to slide 2 and back shows that the paging buttons and the tab are in the right state
  // after a return, not only after the start.
  s("click @.start\ntick 12\nclick @.nxt_btn\ntick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_EQ(s.rpn(), "--+");
  EXPECT_FALSE(s.wired("button_2"));
  // The log stays empty for the tick as well as for the click. Slide 1 stops the sounds at frame 1
  // and starts its narration at frame 2, and the three ticks before this have passed both, so
  // anything logged here would have come from button_2.
  EXPECT_EQ(s("click @.button_2\ntick"), Lines{});
  expectTabClick(s, s("click @.button_1\ntick 3"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
  EXPECT_EQ(s.slide(), 7);
  EXPECT_EQ(s.rpn(), "-+-");
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 6);
  EXPECT_EQ(s.rpn(), "-+-") << "next is hidden again: slide 7 only by the tab";
}

// ---- u_10_less_6_7_se_d_e ---------------------------------------------------------

TEST(Unit10SectionsDE, EachEntryShowsItsTabsAndButtonThreeLeavesButtonOneLowered) {
  Section s("u_10_less_6_7_se_d_e");
  // One string for each of the sixteen slides, in order, listing the visible buttons among 1, 3
  // and 4 with a space between them. Slide 5 is "1 4": button_1 and button_4 are shown and
  // button_3 is hidden.
  const std::vector<std::string> shown = {"1",   "3 4", "3 4", "3 4", "1 4", "1",   "3",   "1",
                                          "3",   "3 4", "3 4", "3 4", "3 4", "3 4", "3 4", "3 4"};
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.shows("start")) << "slide 1 shows no start button";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    s.jump("s" + std::to_string(i + 1));
    std::string tabs;
    // Builds the string to compare with the table: the first visible number goes in bare and later
    // ones get a leading space, so 1 and 4 give "1 4". The numbers must be tried in rising order,
    // as the table has them.
    for (const int k : {1, 3, 4})
      if (s.clip("button_" + std::to_string(k)).visible()) tabs += (tabs.empty() ? "" : " ") + std::to_string(k);
    EXPECT_EQ(tabs, shown[i]) << "slide " << i + 1;
  }
  s.jump("s1");
  s("tick 10\nclick @.nxt_btn\ntick");
  EXPECT_EQ(s.tabY(3), 8) << "slide 2 raises button_3";
  const Lines tab = s("click @.button_3\ntick");
  EXPECT_TRUE(inOrder(tab, {"goto-play " + s.rootName() + " \"activity_1\"", moved(s, 3, kRaised), moved(s, 1, kLowered),
                            moved(s, 4, kLowered)}));
  EXPECT_EQ(s.slide(), 3);
  EXPECT_EQ(s.rpn(), "--+");
  // Two clicks on next lead from slide 3 to slide 5. No tab is pressed on the way, so button_1
  // keeps the height that the click on button_3 gave it, although slides 3 and 4 hid it in
  // between.
  s("tick 10\nclick @.nxt_btn\ntick 10\nclick @.nxt_btn\ntick");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_TRUE(s.clip("button_1").visible());
  EXPECT_EQ(s.tabY(1), 4.2) << "lowered until its own click";
  const Lines own = s("click @.button_1\ntick");
  EXPECT_TRUE(inOrder(own, {"goto-play " + s.rootName() + " \"activity\"", moved(s, 1, kRaised), moved(s, 3, kLowered),
                            moved(s, 4, kLowered)}));
  EXPECT_EQ(s.tabY(1), 8);
}

TEST(Unit10SectionsDE, TheTabOpensTheRunOfSlideNinesQuestionAndPreviousStepsBackToSlideThree) {
  Section s("u_10_less_6_7_se_d_e");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  const Lines tab = s("click @.button_4\ntick");
  EXPECT_TRUE(inOrder(tab, {"goto-play " + s.rootName() + " \"additional_1\"", moved(s, 4, kRaised), moved(s, 1, kLowered),
                            moved(s, 3, kLowered)}));
  EXPECT_EQ(s.slide(), 10) << "the run after slide 9, which hides next";
  // The probe is a sound that no slide owns, so hearing it later proves that no stop of all sounds
  // came in between. It goes in after the tick because slide 10 stops every sound at frame 1 and
  // would have cut it at once.
  s.probe();
  s.jump("s12");
  s("tick");
  EXPECT_TRUE(s.hears(kProbe)) << "slide 12 stops every sound only five frames after its entry";
  s("tick 12\nclick @.nxt_btn\ntick 3");
  // A new probe is needed, since the first met slide 12's stop at frame 5 during the twelve ticks.
  // This one starts on slide 13 and must outlive the entry to slide 14 and three frames of it.
  s.probe();
  s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 14);
  EXPECT_TRUE(s.hears(kProbe)) << "slides 13 to 16 stop no sound";
  // From slide 14 down to slide 3, whose row hides previous, takes eleven clicks. The cap of 20
  // leaves room for that and still ends the loop if previous never disappears.
  int steps = 0;
  while (s.clip("pre_btn").visible() && steps++ < 20) s("click @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 3) << "previous leads back through every run as far as slide 3";
}

// ---- u_10_less_6_7_se_f_g ---------------------------------------------------------

const char* const kSectionsFG = "u_10_less_6_7_se_f_g";

// Follows the height of the tabs, 8 for raised and 4.2 for lowered, through slides 4 to 6. A slide
// that does not set a tab leaves it as the last click put it, so the expected heights depend on
// the order of these steps.
TEST(Unit10SectionsFG, TheSecondTabStaysRaisedThroughTheDrillAndSlideSixRaisesTheThird) {
  Section s(kSectionsFG);
  s("click @.start\ntick 3");
  const Lines tab = s("click @.button_2\ntick");
  EXPECT_TRUE(inOrder(tab, {"goto-play " + s.rootName() + " \"additional\"", moved(s, 2, kRaised), moved(s, 1, kLowered),
                            moved(s, 3, kLowered), moved(s, 4, kLowered)}));
  EXPECT_EQ(s.slide(), 4);
  EXPECT_EQ(s.tabY(1), 4.2);
  s("tick 10\nclick @.nxt_btn\ntick");
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(1), 4.2) << "slide 5 leaves button_1 where it stands";
  s("tick 10\nclick @.nxt_btn\ntick");
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_FALSE(s.clip("button_1").visible());
  EXPECT_FALSE(s.clip("button_2").visible());
  // This tab leads to "activity_1", which is slide 6 itself, so the slide number is the same
  // before and after. The log of the jump and of the four moves is what shows that the click took
  // effect.
  const Lines third = s("click @.button_3\ntick");
  EXPECT_TRUE(inOrder(third, {"goto-play " + s.rootName() + " \"activity_1\"", moved(s, 3, kRaised), moved(s, 1, kLowered),
                              moved(s, 4, kLowered), moved(s, 2, kLowered)}));
  EXPECT_EQ(s.slide(), 6) << "section g's first slide";
  s("click @.button_4\ntick");
  EXPECT_EQ(s.slide(), 10) << "the board, which only its tab reaches";
  s("click @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 9);
  EXPECT_EQ(s.rpn(), "---") << "slide 9 is left by a tab";
}

// The word belongs to the release of the mouse and not to the target: it sounds on a plain click,
// on a miss and on a hit alike. The target decides only whether the item goes home or hides and
// starts ans_6.
TEST(Unit10SectionsFG, EveryItemSpeaksOnEachClickAndOnlyItsOwnNestTakesIt) {
  Section s(kSectionsFG);
  s("click @.start\ntick 3");
  s.jump("s10");
  s("tick 3");
  const std::string board = "Symbol9_58";
  const std::string word = clipSound(kSectionsFG, board, "item_b word");
  auto& item = s.clip(board + ".item_b");
  const double x = item.x(), y = item.y();
  s("click @." + board + ".item_b\nclick @." + board + ".item_b\ntick");
  EXPECT_EQ(count(s.audible(), word), 2u) << "two clicks, two copies";
  EXPECT_EQ(item.x(), x);
  const Lines miss = s.drag(board + ".item_b", board + ".hit_1");
  EXPECT_TRUE(has(miss, "sound " + word));
  EXPECT_TRUE(item.visible());
  EXPECT_EQ(item.x(), x);
  EXPECT_EQ(item.y(), y) << "the other nest sends it home";
  const Lines hit = s.drag(board + ".item_b", board + ".hit_2");
  EXPECT_FALSE(item.visible());
  EXPECT_TRUE(inOrder(hit, {"hide " + s.path(board + ".item_b"), "play " + s.path(board + ".ans_6"), "sound " + word}))
      << "the release first, then the word";
  // No tick follows the jump, so the word from the drop is still audible. Slide 11 has a stop at
  // frame 2 and no narration, which is why two ticks later nothing at all can be heard.
  s.jump("s11");
  EXPECT_TRUE(s.hears(word)) << "slide 11 stops every sound two frames after its entry";
  s("tick 2");
  EXPECT_EQ(s.audible(), Lines{});
}

// ---- u_10_less_8_9_se_h ----------------------------------------------------------

const char* const kSectionH = "u_10_less_8_9_se_h";

// A folder cue speaks on its own into its field `sound` (the walk counts
// that as its use) and holds its frame.
TEST(Unit10SectionH, EachCueHoldsItsFrameSpeaksFromTheAudioFolderAndTheNextEntryCutsIt) {
  // Both slides have -1 for their narration, so the clip's cue is the only voice on them. The clip
  // must stop by itself on the cue's frame, 20 on slide 15 and 15 on slide 23, and its file is
  // requested from a subfolder by a full relative path.
  Section s(kSectionH);
  s("click @.start\ntick 3");
  const struct {
    const char* clip;
    int slide, cue;
    const char* file;
  } cues[] = {{"Symbol8copy6_160", 15, 20, "l_25&26p1_audio/u_10_less_8_9_se_h Symbol8copy6_160 line.mp3"},
              {"fddsd_107", 23, 15, "l_25&26p1_audio/u_10_less_8_9_se_h fddsd_107 answer.mp3"}};
  for (const auto& cue : cues) {
    SCOPED_TRACE(cue.clip);
    s.jump("s" + std::to_string(cue.slide));
    // Runs five frames past the cue, 25 ticks for the first clip, so that a clip that did not hold
    // its frame or that spoke twice would be noticed.
    const Lines run = s("tick " + std::to_string(cue.cue + 5));
    // The leading space and the trailing " ch" matter: the log also has a field line that names
    // the same file as "<sound ...>", and without them that line would be counted as a second
    // start.
    EXPECT_EQ(count(run, " sound " + std::string(cue.file) + " ch"), 1u) << "once";
    EXPECT_TRUE(has(run, "field " + s.path(cue.clip) + " sound <sound " + cue.file + ">"));
    EXPECT_EQ(s.clip(cue.clip).frame(), cue.cue);
    EXPECT_FALSE(s.clip(cue.clip).playing());
    EXPECT_TRUE(s.hears(cue.file));
    // There is no tick after the click, because slides 16 and 24 stop every sound at their entry
    // and the cue must be silent within the click itself.
    s("click @.nxt_btn");
    EXPECT_FALSE(s.hears(cue.file)) << "the next entry stops every sound";
  }
}

// Slide 4 hides next, so slide 5 is first reached by the tab, but slide 6 shows previous and leads
// back to it. The last part covers slides 28 and 29, which name the same recording.
TEST(Unit10SectionH, PreviousOnSlideSixLeadsToFiveAndTheRepeatedFilesStartAfresh) {
  Section s(kSectionH);
  s("click @.start\ntick 3");
  for (int k = 2; k <= 4; ++k) s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.rpn(), "-+-");
  expectTabClick(s, s("click @.button_2\ntick 3"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "--+");
  // Left without a tick on purpose: slide 6 stops the sounds at frame 1 and not at its entry, so
  // slide 5's narration is still audible at this point and gone a frame later.
  s("click @.nxt_btn");
  EXPECT_TRUE(s.hears(narration(kSectionH, 5))) << "slide 6 lets slide 5 speak one frame more";
  s("tick 3\nclick @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 5);
  EXPECT_EQ(s.rpn(), "--+");
  s.jump("s28");
  s("tick 3");
  const Lines again = s("click @.nxt_btn\ntick");
  // The stop must come before the new start. In the other order the fresh narration would be cut,
  // and with no stop two copies of the same file would overlap.
  EXPECT_TRUE(inOrder(again, {"sound-stop-all", "sound " + narration(kSectionH, 28)}));
  EXPECT_TRUE(s.hearsOnly(narration(kSectionH, 28)));
}

// ---- u_10_less_8_9_se_i_j --------------------------------------------------------

TEST(Unit10SectionsIJ, ButtonOneShowsLoweredAfterTheOtherTabsAndSlideEightIsLeftByTabsAlone) {
  // Next leads only as far as slide 7. Slide 8 and the run from slide 9 are opened by button_3 and
  // button_4, and slide 8's row "---" shows no paging button, so button_1 is the way back to slide
  // 1 once a slide shows it.
  Section s("u_10_less_8_9_se_i_j");
  s("click @.start\ntick 3");
  for (int k = 2; k <= 7; ++k) s("click @.nxt_btn\ntick");
  EXPECT_EQ(s.slide(), 7);
  EXPECT_FALSE(s.clip("button_1").visible());
  EXPECT_TRUE(s.clip("button_3").visible() && s.clip("button_4").visible());
  EXPECT_EQ(s.tabY(3), 8) << "slide 7 raises button_3";
  const Lines tab = s("click @.button_4\ntick");
  EXPECT_TRUE(inOrder(tab, {"goto-play " + s.rootName() + " \"additional_1\"", moved(s, 4, kRaised), moved(s, 1, kLowered),
                            moved(s, 3, kLowered)}));
  EXPECT_EQ(s.slide(), 9) << "the question on the fort, after slide 8, which hides next";
  // One click on previous is enough from slide 9 to slide 8. The loop also ends when previous is
  // hidden or after ten steps, so a wrong order of slides fails the check below instead of hanging
  // the test.
  int steps = 0;
  while (s.slide() != 8 && s.clip("pre_btn").visible() && steps++ < 10) s("click @.pre_btn\ntick");
  EXPECT_EQ(s.slide(), 8);
  EXPECT_EQ(s.rpn(), "---") << "only the tabs lead away";
  // Slide 6 shows button_1 again. The last tab clicked was button_4, which lowered the other two,
  // and entering the slide does not raise it.
  s.jump("s6");
  EXPECT_TRUE(s.clip("button_1").visible());
  EXPECT_EQ(s.tabY(1), 4.2) << "lowered until its own click";
  EXPECT_TRUE(inOrder(s("click @.button_1\ntick"), {"goto-play " + s.rootName() + " \"activity\"", moved(s, 1, kRaised),
                                                    moved(s, 3, kLowered), moved(s, 4, kLowered)}));
  EXPECT_EQ(s.slide(), 1);
  s("tick 5\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3\n"
    "click @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 7);
  expectTabClick(s, s("click @.button_3\ntick"), "activity_1", {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 4, kLowered)});
  EXPECT_EQ(s.slide(), 8);
}

// ---- u_10_less_3_5_se_a ----------------------------------------------------------

// Slides 3 to 8 set the slide numbers 5 to 10 and carry the labels "s5" to
// "s10": the deck has a table, an application folder and cases of its own.
namespace lessons_three_to_five_a {

// Place and slide number differ here from the third slide on: the fifth place has number 7 and
// label "s7". The last two fields of a row carry that label and number, and where they are left
// out the place serves for both. The first row names a recording of u_10_less_1_2_se_a as its
// narration.
const FrameDeck& deck() {
  static const FrameDeck table = {
      "u_10_less_3_5_se_a", {8, 17, 27, 37, 47, 57, 65, 76}, 86, {}, {"Symbol5_45", "Symbol5copy2_79"}, {},
      {{"--+", "", kSecond, 2, "3", "u_10_less_1_2_se_a s1"},
       {"-+-", "", kEntry, -1},
       {"-++", "", kEntry, -1, "", "", "s5", 5},
       {"--+", "", kEntry, 1, "2", "", "s6", 6},
       {"-++", "", kEntry, -1, "", "", "s7", 7},
       {"-++", "", kEntry, -1, "", "", "s8", 8},
       {"-++", "", kEntry, -1, "", "", "s9", 9},
       {"-+-", "", kEntry, -1, "", "", "s10", 10}}};
  return table;
}

// Hides the outer function of the same name, and the alias below it hides the outer Section, so
// each test in this namespace opens its package from this folder. The single deck is wrapped in a
// list because unitFolder takes several.
const std::filesystem::path& appFolder() { return unitFolder("unit10_se_a_app", std::vector<FrameDeck>{deck()}); }
using Section = SectionIn<appFolder>;

TEST(Unit10LessonsThreeToFiveA, EverySlideRunsAsItsTableRowSaysAndTheDeckWalksClean) {
  expectFrameTable(appFolder(), deck());
  expectWalk(appFolder(), deck(), {.settle = 20});
}

// Every shown next and previous asks for "s" and the slide number plus or
// minus one, and finds the slide beside it; previous on slide 3 finds "s4"
// on slide 2's entry frame.
TEST(Unit10LessonsThreeToFiveA, NextAndPreviousFollowTheNumbersAndLeadToTheSlideBeside) {
  struct Case {
    const char* from;
    const char* control;
    const char* asks;
    int slide;  // the slide it leads to, by its place
  };
  // Twelve cases, one for each paging button that the table shows; s2 has no next, s6 no previous
  // and s10 no next. The last column is the place and not the number: "s5" is third, so its
  // previous leads to place 2 and its next to place 4.
  const Case cases[] = {
      {"s1", "nxt_btn", "s2", 2},  {"s2", "pre_btn", "s1", 1},  {"s5", "pre_btn", "s4", 2},
      {"s5", "nxt_btn", "s6", 4},  {"s6", "nxt_btn", "s7", 5},  {"s7", "pre_btn", "s6", 4},
      {"s7", "nxt_btn", "s8", 6},  {"s8", "pre_btn", "s7", 5},  {"s8", "nxt_btn", "s9", 7},
      {"s9", "pre_btn", "s8", 6},  {"s9", "nxt_btn", "s10", 8}, {"s10", "pre_btn", "s9", 7},
  };
  Section s("u_10_less_3_5_se_a");
  s("click @.start\ntick 3");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.control);
    s.jump(c.from);
    s("tick 12");
    ASSERT_TRUE(s.clip(c.control).visible());
    EXPECT_TRUE(has(s("click @." + std::string(c.control)), "goto-play " + s.rootName() + " \"" + c.asks + "\""));
    // Compared straight after the click, before a tick moves the timeline on, so the frame must
    // equal the entry frame itself. Entries count from zero and places from one, hence the minus
    // one.
    EXPECT_EQ(s.root().frame(), deck().entries[c.slide - 1]);
  }
  s.jump("s2");
  expectTabClick(s, s("click @.button_2\ntick"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  // Slide 4 is entered at frame 37 and the tick after the click adds one. Its slide number is 6,
  // two more than its place.
  EXPECT_EQ(s.root().frame(), 38) << "\"additional\" opens slide 4, the first with content that next does not reach";
  EXPECT_EQ(s.slide(), 6);
}

// Each board: item_a stays where it hits hit_1 and can be dragged on, the
// others hide on hit_2; an item over the other target or over none goes
// home; the pressed item comes to the front; nothing sounds.
TEST(Unit10LessonsThreeToFiveA, TheFirstItemStaysOnItsHitTheOthersHideAndMissesGoHome) {
  Section s("u_10_less_3_5_se_a");
  s("click @.start\ntick 3");
  // Each board name ends in a dot, so that an item or target name can be appended directly to make
  // the path of the nested clip.
  for (const auto& [slide, board] : std::vector<std::pair<std::string, std::string>>{
           {"s6", "Symbol5_45."}, {"s7", "Symbol5copy2_79."}}) {
    SCOPED_TRACE(board);
    s.jump(slide);
    s("tick 3");
    const auto at = [&](const std::string& item) { return std::make_pair(s.clip(board + item).x(), s.clip(board + item).y()); };
    const auto home = at("item_a");
    // Starts a collection of logs to which the later misses and the hit are added, so that one
    // check at the end of the round can show that none of them started a sound.
    Lines all = s.drag(board + "item_a", board + "hit_2");
    EXPECT_EQ(at("item_a"), home) << "another item's target sends it home";
    const Lines hit = s.drag(board + "item_a", board + "hit_1");
    EXPECT_TRUE(has(hit, "front " + s.path(board + "item_a")));
    EXPECT_TRUE(s.clip(board + "item_a").visible());
    EXPECT_NE(at("item_a"), home) << "it stays where it was dropped";
    // A "drag " line in the log means that the item took the press. After this second drag item_a
    // returns to the place it had before the first one, not to the spot on hit_1 where it was
    // dropped in between.
    EXPECT_TRUE(has(s.drag(board + "item_a", board + "hit_2"), "drag ")) << "it can be dragged again";
    EXPECT_EQ(at("item_a"), home) << "and released off hit_1 it goes home";
    const auto itemBHome = at("item_b");
    // Moving the clip away from its home first gives the check its force: an item that was merely
    // pressed and released where it stood would be at home without having been sent there.
    s.stage().setPosition(s.clip(board + "item_b"), 700, 300);
    s.drag(board + "item_b", "");
    EXPECT_EQ(at("item_b"), itemBHome) << "released over no target it goes home";
    // For each of these three the miss comes before the hit, because the hit hides the item for
    // good. The last drag finds no "drag " line, as a hidden clip cannot be pressed.
    for (const char* item : {"item_b", "item_c", "item_d"}) {
      const Lines l = s.drag(board + item, board + "hit_1");
      EXPECT_TRUE(s.clip(board + item).visible()) << item << " over hit_1 goes home";
      all.insert(all.end(), l.begin(), l.end());
      s.drag(board + item, board + "hit_2");
      EXPECT_FALSE(s.clip(board + item).visible()) << item;
      EXPECT_FALSE(has(s.drag(board + item, ""), "drag ")) << item << " once hidden takes no press";
    }
    all.insert(all.end(), hit.begin(), hit.end());
    EXPECT_EQ(started(all), Lines{}) << "the boards have no sound";
  }
}

// fu3 and mm_8 name group members that this timeline does not hold: each
// opens alone, and so does sk.
TEST(Unit10LessonsThreeToFiveA, EachPanelOpensAndClosesAlone) {
  Section s("u_10_less_3_5_se_a");
  s("click @.start\ntick 3");
  const std::vector<std::string> panels = {"fu3", "mm_8", "sk"};
  // Each entry names a panel with the buttons that open and close it. The panel is closed before
  // the next round, so the others stand on frame 1 when the next one opens, and a panel opened by
  // mistake would show as frame 2.
  for (const auto& [panel, open, close] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"fu3", "btn_5", "btn_6"}, {"mm_8", "btn_1", "btn_3"}, {"sk", "btn_2", "btn_4"}}) {
    SCOPED_TRACE(panel);
    const Lines opened = s("click @." + panel + "." + open + "\ntick");
    // A " miss " line would mean that a name was looked up and not found, so its absence shows
    // that the group members this timeline lacks are not asked for blindly.
    EXPECT_FALSE(has(opened, " miss ")) << "absent members are passed over";
    for (const auto& other : panels) EXPECT_EQ(s.clip(other).frame(), other == panel ? 2 : 1) << other;
    s("click @." + panel + "." + close + "\ntick");
    EXPECT_EQ(s.clip(panel).frame(), 1);
  }
}

}  // namespace lessons_three_to_five_a

}  // namespace
