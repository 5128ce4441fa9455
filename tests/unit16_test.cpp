// The seven section packages of unit 16, opened as the course menu requests
// them from the build's application folder and run headless: each deck
// against its slide table, each package through the cases its section
// makes particular, and a walk over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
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

// The blank buttons of lessons 6 and 7, h and i, and the answers they show.
const std::vector<std::pair<const char*, const char*>> kBlanks = {
    {"btn_1", "ans_1"},         {"btn_2", "ans_2"},         {"btn_3", "ans_3"},         {"btn_4", "ans_4"},
    {"btn_5", "ans_5"},         {"button_17", "text_1"},    {"button_18", "text_2"},    {"button_19", "text_3"},
    {"button_20", "text_4"},    {"button_21", "text_5"},    {"button_22", "text_6"}};

// The blank buttons beside the clips, and their answers beside the pictures
// that no code touches.
std::vector<const char*> withBlanks(std::vector<const char*> clips, bool answers) {
  // The list arrives by value, so the names are appended to a private copy and the caller's list
  // stays as it was. One clip name with answers set to false grows to twelve names: the clip
  // first, then btn_1 to button_22. With true the same eleven places hold ans_1 to text_6 instead.
  for (const auto& [button, answer] : kBlanks) clips.push_back(answers ? answer : button);
  return clips;
}

// Built on the first call and then shared, so every caller reads the same rows. In a row, the
// three marks stand for replay, previous and next, with a dash for a hidden one, and the string
// after them names the tabs on show. A quiet slide cuts the sounds it finds but speaks nothing,
// while a tail slide lets them play on. Slides whose sound stops later than their entry are
// written out in braces: in the last deck slide 12 stands on frame 111 and carries a 1, which fits
// the cut on frame 112 that its own test hears.
const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {"u_16_less_1_2_se_a", kA8, 80, {}, {"Symbol12_24", "ani_42"}, {},
       {says("--+", "", "2"), quiet("-++"), quiet("-+-"), tail("-++"), tail("-++"), tail("-+-"), tail("-++"),
        tail("-+-")}},
      {"u_16_less_1_2_se_b_c", kA16b, 151, {1, 2, 3, 4}, {"Symbol5_24", "Symbol46_45", "Symbol46copy3_66"}, {},
       {says("---", "1 2", "2"), says("--+", "1 2", "3"), says("-++", "1 2", "4"), says("-++", "1 2", "5"),
        says("-++", "1 2", "6"), quiet("-++", "1 2"), says("-++", "1 2", "8"), quiet("-++", "1 2"),
        quiet("-++", "1 2"), says("-+-", "3 4", "11"), {"-++", "3 4", {2}, 3, "12"}, {"-++", "3 4", {4}, -1},
        tail("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"), tail("-+-", "3 4")}},
      {"u_16_less_3_4_se_d_e", kA16, 153, {1, 2, 3, 4},
       {"ani_1", "ani_2", "fgdh", "Symbol17_80", "Symbol22_88", "Symbol27_94", "Symbol28_98", "Symbol29_102"}, {},
       {says("--+", "1 2", "2"), quiet("-++", "1 2"), quiet("-+-", "1 2"), quiet("--+", "1 2"), quiet("-++", "1 2"),
        says("-++", "1 2", "7"), says("-+-", "3 4", "8"), says("--+", "3 4", "9"), quiet("-++", "3 4"),
        quiet("-++", "3 4"), quiet("-+-", "3 4"), quiet("-++", "3 4"), tail("-++", "3 4"), tail("-++", "3 4"),
        tail("-++", "3 4"), tail("-+-", "3 4")}},
      {"u_16_less_3_4_se_f", kAr10, 98, {}, {}, {},
       {says("--+", "", "2"), says("-++", "", "3"), says("-++", "", "4"), says("-++", "", "5"), says("-+-", "", "6"),
        says("-++", "", "7"), tail("-++"), tail("-++"), tail("-+-"), tail("-+-")}},
      {"u_16_less_5_se_g", kAr10, 98, {}, {"Symbol36_23", "Symbol50_40"}, {},
       {says("--+", "", "2"), says("-++", "", "3"), says("-+-", "", "4"), says("---", "", "5"), tail("-+-"),
        tail("-++"), tail("-++"), tail("-++"), tail("-+-"), tail("-+-")}},
      {"u_16_less_6_7_se_h_i", kA16, 153, {1, 3, 4},
       withBlanks({"Symbol1copy7_63"}, false), withBlanks({"bland", "coppy", "glue", "lay", "put", "tie"}, true),
       {says("--+", "1", "2"), quiet("-++", "1"), quiet("-++", "1"), says("-++", "3 4", "5"), quiet("-++", "3 4"),
        quiet("-++", "3 4"), quiet("-++", "3 4"), quiet("-++", "3 4"), quiet("-+-", "3 4"),
        says("--+", "3 4", "11"), quiet("-++", "3 4"), quiet("-++", "3 4"), quiet("-++", "3 4"),
        quiet("-++", "3 4"), quiet("-++", "3 4"), says("-+-", "3 4", "17")}},
      {"u_16_less_6_7_se_j", {8, 16, 25, 33, 42, 51, 61, 70, 79, 89, 99, 111}, 123, {},
       {"Symbol83_22", "Symbol82_98"}, {"s_2", "no"},
       {says("---", "", "2"), says("--+", "", "3"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-++"),
        quiet("-++"), quiet("-++"), quiet("-++"), quiet("-++"), says("-+-", "", "12"), {"---", "", {1}, -1}}},
  };
  return all;
}

// Passed to SectionIn as a function and not as a path, because a path value cannot be a template
// argument. The folder is made from the same table that the tests read, so a deck added to decks()
// reaches the folder, the table test and the walk together.
const std::filesystem::path& appFolder() { return unitFolder("unit16_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit16Decks, EverySlideRunsAsItsTableRowSays) {
  // The animations' narration clips speak beside the deck's narrations.
  expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit16Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // Each deck's latest arming frame (a replay clip's, at most 861).
  const std::map<std::string, int> settle = {{"u_16_less_1_2_se_a", 470}, {"u_16_less_3_4_se_d_e", 870}};
  expectEveryWalk(appFolder(), decks(), [&](const FrameDeck& deck) {
    // Decks without an entry in the map settle for 60 ticks, which clears frame 57, the latest
    // arming frame that the cases below meet in them. The two entries clear their replay clips in
    // the same way: 470 lies past 465 and 870 past 861. A clip that arms later needs its own entry
    // here, or the walk would click it too early.
    const auto own = settle.find(deck.name);
    return WalkRules{.settle = own == settle.end() ? 60 : own->second, .apart = true};
  });
}

// ---- helpers of the package cases -------------------------------------------------

// A replay clip's button does nothing before the clip's arming frame; from
// then on each press plays the clip from "a1" back to that frame, where it
// holds again with one listener.
void expectReplay(Section& s, const std::string& clip, const std::string& button, int armed) {
  SCOPED_TRACE(clip);
  // The ticks are counted from the clip's own start, so the caller must have entered the slide
  // just before, with no ticks in between. For an arming frame of 280 this runs 270 ticks, where
  // the button must still be dead, and the next 12 make 282, two more than needed.
  s(std::string("tick ") + std::to_string(armed - 10));
  EXPECT_FALSE(s.takesClick(clip + "." + button));
  s("tick 12");
  // A failed assertion here leaves this helper only. The calling test goes on with its next step,
  // so one clip that misses its frame does not hide the result of the other.
  ASSERT_EQ(s.clip(clip).frame(), armed);
  EXPECT_FALSE(s.clip(clip).playing());
  // The second press shows that the first neither used up the listener nor left the clip in a
  // state from which it cannot replay.
  for (int press = 0; press < 2; ++press) {
    EXPECT_TRUE(has(s("click @." + clip + "." + button), "goto-play " + s.path(clip) + " \"a1\""));
    // The replay starts at "a1", somewhere before the arming frame, so as many ticks as that
    // frame's number, plus two, cover the way back wherever the label stands.
    s(std::string("tick ") + std::to_string(armed + 2));
    EXPECT_EQ(s.clip(clip).frame(), armed);
    // The clip passes its arming frame again at the end of each replay. If that frame added a
    // listener every time, the count would be 2 after the first press and a single click would
    // then act twice.
    EXPECT_EQ(s.clip(clip + "." + button).listeners(stage::Event::Click).size(), 1u);
  }
}

// ---- u_16_less_1_2_se_a -----------------------------------------------------------

TEST(Unit16LessonsOneTwoA, ThePausedNarrationResumesWhileItsAnimationRunsOn) {
  const std::string deck = "u_16_less_1_2_se_a";
  Section s(deck);
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 20");
  const Lines pause = s("click @.Symbol12_24.pause.button_2");
  EXPECT_TRUE(has(pause, "stop " + s.path("Symbol12_24.snd")));
  EXPECT_TRUE(s.clip("Symbol12_24").playing());
  // Read right after the pause, this frame is the base for both checks below. The sound's own
  // timeline stands one frame behind the animation's, so after ten more ticks they are at frame +
  // 10 and frame - 1, and the narration resumes 11 frames behind the picture.
  const int frame = s.clip("Symbol12_24").frame();
  s("tick 10");
  EXPECT_EQ(s.clip("Symbol12_24").frame(), frame + 10) << "the animation runs on";
  EXPECT_EQ(s.clip("Symbol12_24.snd").frame(), frame - 1);
  s("click @.Symbol12_24.pause.button_1");
  EXPECT_TRUE(s.clip("Symbol12_24.snd").playing());
  EXPECT_TRUE(s.hears(clipSound(deck, "Symbol12_24", "narration")));
}

TEST(Unit16LessonsOneTwoA, EachAnimationReplaysFromItsA1OnceItHasEnded) {
  Section s("u_16_less_1_2_se_a");
  // The string ends with the click and no tick, because expectReplay counts its ticks from the
  // moment the slide is entered.
  s("click @.start\ntick 3\nclick @.nxt_btn");
  expectReplay(s, "Symbol12_24", "button_15", 280);
  s("click @.nxt_btn");
  expectReplay(s, "ani_42", "button_15", 465);
  EXPECT_EQ(s.rpn(), "-+-") << "slide 3 hides next; replay is never shown";
  // Previous is clicked twice, from slide 3 to slide 2 and on to slide 1. The marks expected next
  // are those of slide 1's row, where previous is hidden, so the way back ends there.
  s("click @.pre_btn\ntick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.rpn(), "--+") << "no control leads back to the start screen";
  EXPECT_FALSE(s.shows("start"));
}

// ---- u_16_less_1_2_se_b_c ---------------------------------------------------------

TEST(Unit16LessonsOneTwoBC, SlideElevensQuestionPlaysOnIntoSlideTwelveUntilItsFrame108) {
  const std::string deck = "u_16_less_1_2_se_b_c";
  Section s(deck);
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  s("click @.button_2\ntick 3");
  ASSERT_EQ(s.slide(), 2);
  // Slide 10 hides next, so slide 11 is reached through its tab, button_3. The jump saves the walk
  // through the run that ends here.
  s.jump("s10");
  s("tick 3");
  EXPECT_EQ(s.rpn(), "-+-");
  // The tab that goes up is listed first, followed by the three that go down. The click itself is
  // an argument, so its log is taken before the helper compares anything.
  expectTabClick(s, s("click @.button_3"), "activity_1",
                 {moved(s, 3, kRaised), moved(s, 1, kLowered), moved(s, 4, kLowered), moved(s, 2, kLowered)}, false);
  ASSERT_EQ(s.slide(), 11);
  s("tick 3");
  EXPECT_TRUE(s.hearsOnly(narration(deck, 11)));
  // Three ticks after the click the question must still be heard, and the single tick after that
  // must silence it. Checking on both sides of one tick pins the cut to its frame; a longer wait
  // would also pass if the cut came early or late.
  s("tick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_TRUE(s.hearsOnly(narration(deck, 11))) << "slide 12's entry stops no sound";
  s("tick");
  EXPECT_EQ(s.audible(), Lines{}) << "frame 108 does";
  s("click @.pre_btn\ntick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 10);
  // Previous from slide 3 raises button_2 and leaves button_1; slide 9 lowers it.
  s.jump("s1");
  // The click on button_3 further up lowered button_1, so the deck passes slide 1 before slide 3
  // is tried. The two heights that follow are then the raised place, 8, for both tabs, against 4.2
  // for a lowered one.
  s.jump("s3");
  s("tick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(1), 8);
  s.jump("s9");
  // No tick follows the jump: the entry into slide 9 lowers the tab by itself.
  EXPECT_EQ(s.tabY(1), 4.2);
  EXPECT_FALSE(s.takesClick("button_4"));
}

TEST(Unit16LessonsOneTwoBC, TheRequestsBoardArmsOnFrame18AndTheBoardsHideTheirHits) {
  const std::string deck = "u_16_less_1_2_se_b_c";
  Section s(deck);
  s("click @.start\ntick 3\nclick @.button_2\ntick 3");
  s.jump("s6");
  // Ten ticks leave the board short of frame 18 and the next ten carry it past, so the two checks
  // lie on either side of the arming.
  s("tick 10");
  const std::string board = "Symbol5_24";
  EXPECT_FALSE(s.takesClick(board + ".button_17")) << "not before frame 18";
  s("tick 10");
  // Each row holds a button, the answer clip it plays, the frame that clip starts from and the
  // role that names its sound. A question starts from frame 3 and a request from frame 2. The
  // first row comes back as the third on purpose, so that the same sound is started twice while
  // another has played in between.
  for (const auto& [button, answer, from, role] : std::vector<std::tuple<std::string, std::string, int, std::string>>{
           {"button_17", "ans_03", 3, "question"}, {"button_15", "ans_01", 2, "request"},
           {"button_17", "ans_03", 3, "question"}}) {
    const Lines click = s("click @." + board + "." + button);
    EXPECT_TRUE(inOrder(click, {"goto-play " + s.path(board + "." + answer) + " " + std::to_string(from),
                                "hide " + s.path(board + ".blink"), "sound " + clipSound(deck, board, button + " " + role)}));
  }
  // Two copies are audible at once, so neither the request nor the second click stopped the first
  // question.
  EXPECT_EQ(s.copies(clipSound(deck, board, "button_17 question")), 2u);
  EXPECT_FALSE(s.clip(board + ".blink").visible());
  for (const auto& [slide, name, items] : std::vector<std::tuple<std::string, std::string, int>>{
           {"s7", "Symbol46_45", 5}, {"s8", "Symbol46copy3_66", 7}}) {
    SCOPED_TRACE(name);
    s.jump(slide);
    s("tick 3");
    for (int k = 1; k <= items; ++k) {
      // Item letters and target numbers run side by side: k = 3 gives item_c, hit_3 and ans_3. The
      // cast to char is needed, since 'a' + k - 1 is an int and cannot be joined to the string.
      const std::string item = name + ".item_" + char('a' + k - 1), target = name + ".hit_" + std::to_string(k);
      const auto home = s.at(item);
      // The wrong target is the next one, wrapping at the end: with five items, item 1 goes to
      // hit_2 and item 5 to hit_1. This miss has to come before the right drop, because the right
      // drop hides the item and leaves nothing to drag.
      s.drag(item, name + ".hit_" + std::to_string(k % items + 1));
      EXPECT_EQ(s.at(item), home) << "another item's target sends it home";
      EXPECT_TRUE(inOrder(s.drag(item, target), {"hide " + s.path(item), "play " + s.path(name + ".ans_" + std::to_string(k))}));
    }
  }
}

// ---- u_16_less_3_4_se_d_e ---------------------------------------------------------

TEST(Unit16LessonsThreeFourDE, TheTabsAndTheRaisedMarkAcrossTheTwoSections) {
  Section s("u_16_less_3_4_se_d_e");
  s("click @.start\ntick 3");
  expectTabClick(s, s("click @.button_2"), "additional",
                 {moved(s, 2, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered), moved(s, 4, kLowered)});
  ASSERT_EQ(s.slide(), 4);
  // Three clicks on next lead from slide 4 through 5 and 6 to 7, crossing from the section with
  // tabs 1 and 2 into the one with tabs 3 and 4. Slide 6 has to be passed on the way, as it is the
  // one that raises button_2.
  s("tick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 7);
  EXPECT_EQ(s.tabY(3), 8);
  EXPECT_EQ(s.tabY(2), 8) << "raised by slide 6, hidden with its pair";
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.tabY(2), 8);
  EXPECT_EQ(s.tabY(1), 4.2);
  s("click @.button_1\ntick 3");
  s.jump("s6");
  s("tick 3\nclick @.pre_btn\ntick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 4);
  EXPECT_EQ(s.tabY(2), 8) << "slides 4 and 5 set no tab place";
  // The tab leads back by one slide, from 9 to 8. Slide 8 hides previous, so it opens its run as
  // slide 1 does, although slide 7 stands before it in the deck.
  s.jump("s9");
  expectTabClick(s, s("click @.button_4"), "additional_1",
                 {moved(s, 4, kRaised), moved(s, 1, kLowered), moved(s, 2, kLowered), moved(s, 3, kLowered)});
  EXPECT_EQ(s.slide(), 8);
  EXPECT_EQ(s.rpn(), "--+");
}

TEST(Unit16LessonsThreeFourDE, TheRequestsArmOnFrame16AndOnlyTheFirstHidesTheHint) {
  const std::string deck = "u_16_less_3_4_se_d_e";
  Section s(deck);
  s("click @.start\ntick 3");
  s.jump("s6");
  s("tick 10");
  const std::string board = "Symbol17_80";
  EXPECT_FALSE(s.takesClick(board + ".button_17"));
  s("tick 10");
  // This button is tried before button_16 because the hint can be seen to stay only while it is
  // still shown. Once button_16 has hidden it, the check on this one would say nothing.
  const Lines second = s("click @." + board + ".button_17");
  EXPECT_TRUE(inOrder(second, {"goto-play " + s.path(board + ".ans_02") + " 2", "sound " + clipSound(deck, board, "button_17 request")}));
  EXPECT_TRUE(s.clip(board + ".blink").visible()) << "button_17 leaves the hint shown";
  s("click @." + board + ".button_17");
  EXPECT_EQ(s.copies(clipSound(deck, board, "button_17 request")), 2u);
  EXPECT_TRUE(inOrder(s("click @." + board + ".button_16"),
                      {"goto-play " + s.path(board + ".ans_01") + " 2", "hide " + s.path(board + ".blink")}));
  // The silent reveals restart their answer on every click and make no sound.
  s.jump("s8");
  s("tick 3");
  for (int click = 0; click < 2; ++click) {
    // The two ticks belong to the same log, so a sound that an answer started a frame or two after
    // the click would show up in the empty check as well.
    const Lines l = s("click @.Symbol22_88.btn_01\ntick 2");
    EXPECT_TRUE(has(l, "goto-play " + s.path("Symbol22_88.ans_1") + " 2"));
    EXPECT_EQ(started(l), Lines{});
  }
}

TEST(Unit16LessonsThreeFourDE, TheDialoguePausesWithItsSoundAndItsSpeakerAndTheScenesReplay) {
  Section s("u_16_less_3_4_se_d_e");
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 30");
  EXPECT_TRUE(inOrder(s("click @.ani_1.toggle.button_15"),
                      {"stop " + s.path("ani_1"), "stop " + s.path("ani_1.snd"), "stop " + s.path("ani_1.m1")}));
  // Three timelines are noted, not one: the dialogue, its sound and its speaker each have to be
  // stopped by name. If one were left out, its number would move during the 20 ticks below.
  const std::vector<int> frames = {s.clip("ani_1").frame(), s.clip("ani_1.snd").frame(), s.clip("ani_1.m1").frame()};
  s("tick 20");
  // The parentheses around the braced list keep the macro from reading its commas as breaks
  // between arguments.
  EXPECT_EQ((std::vector<int>{s.clip("ani_1").frame(), s.clip("ani_1.snd").frame(), s.clip("ani_1.m1").frame()}), frames);
  EXPECT_TRUE(inOrder(s("click @.ani_1.toggle.button_16"),
                      {"play " + s.path("ani_1"), "play " + s.path("ani_1.snd"), "play " + s.path("ani_1.m1")}));
  s("tick 300");
  EXPECT_TRUE(s.hears(clipSound("u_16_less_3_4_se_d_e", "Dialogue", "narration"))) << "it outlasts the dialogue's run";
  s("click @.nxt_btn");
  expectReplay(s, "ani_2", "button_15", 222);
  // The tab opens slide 4, whose scene replays through button_16 and not button_15 as the two
  // animations before it do. No tick stands between this click and the helper, so its count starts
  // at the entry.
  s("click @.button_2");
  expectReplay(s, "fgdh", "button_16", 861);
}

// ---- u_16_less_3_4_se_f -----------------------------------------------------------

TEST(Unit16LessonsThreeFourF, TheTabOpensSlideSixWhoseQuestionPlaysOnIntoTheTail) {
  const std::string deck = "u_16_less_3_4_se_f";
  Section s(deck);
  s("click @.start\ntick 3");
  // The extra tick gives a delayed reaction the chance to appear in the log, so an empty log means
  // that the click changed nothing at all.
  EXPECT_EQ(s("click @.button_2\ntick"), Lines{}) << "button_2 has no handler";
  // Four clicks lead from slide 1 to slide 5, which hides next. From there the tab is the way on
  // to slide 6.
  for (int k = 2; k <= 5; ++k) s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.rpn(), "-+-");
  expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
  ASSERT_EQ(s.slide(), 6);
  s("tick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_TRUE(s.hearsOnly(narration(deck, 6))) << "slide 7 stops no sound";
  s("click @.pre_btn\ntick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 5);
  // Slide 9 hides next, so slide 10 is reached by a jump. Its previous button still leads back
  // into the run.
  s.jump("s10");
  s("tick 3\nclick @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 9);
  EXPECT_EQ(s.rpn(), "-+-");
}

// ---- u_16_less_5_se_g -------------------------------------------------------------

TEST(Unit16LessonFiveG, TheMaterialsArmOnFrame57AndTheActionsAnswerFromTheirFirstFrame) {
  const std::string deck = "u_16_less_5_se_g";
  Section s(deck);
  // Forty ticks stop short of frame 57, and the twenty that follow make sixty, which is past it.
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 40");
  const std::string materials = "Symbol36_23";
  EXPECT_FALSE(s.takesClick(materials + ".btn_3"));
  s("tick 20");
  // On the second click the hint is already hidden, yet the same three log lines are expected in
  // the same order: the button does its whole work every time and does not remember the first
  // click.
  for (int click = 0; click < 2; ++click)
    EXPECT_TRUE(inOrder(s("click @." + materials + ".btn_3"), {"goto-play " + s.path(materials + ".ans_3") + " 2",
                                                               "hide " + s.path(materials + ".blink"),
                                                               "sound " + clipSound(deck, materials, "btn_3 material")}));
  EXPECT_EQ(s.copies(clipSound(deck, materials, "btn_3 material")), 2u);
  // "additional" opens slide 4, which shows neither previous nor next.
  expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
  ASSERT_EQ(s.slide(), 4);
  EXPECT_EQ(s.rpn(), "---");
  const std::string actions = "Symbol50_40";
  // No tick has passed since the tab was clicked, so the first of these clicks meets the clip on
  // its entry frame. Each click starts two clips, the text and the picture, before the sound.
  for (int click = 0; click < 2; ++click)
    EXPECT_TRUE(inOrder(s("click @." + actions + ".button_7"),
                        {"goto-play " + s.path(actions + ".text_7") + " 2", "goto-play " + s.path(actions + ".pic_7") + " 2",
                         "sound " + clipSound(deck, actions, "button_7 verb")}));
  EXPECT_EQ(s.copies(clipSound(deck, actions, "button_7 verb")), 2u);
  EXPECT_EQ(s.tabY(2), 8) << "the clip's button_7 is not a tab";
}

// ---- u_16_less_6_7_se_h_i ---------------------------------------------------------

TEST(Unit16LessonsSixSevenHI, EachBlankArmsOnItsStopFrameAndKeepsItsListenerThroughItsRun) {
  const std::string deck = "u_16_less_6_7_se_h_i";
  Section s(deck);
  s("click @.start\ntick 3");
  s.jump("s5");
  s("tick 3");
  EXPECT_EQ(s("click @.btn_1"), Lines{}) << "not before frame 50";
  s("tick 10");
  // It is the deck's own timeline that holds here, not a clip's: the blanks stand on the deck, so
  // their listeners are added when the deck reaches the slide's stop frame.
  ASSERT_EQ(s.root().frame(), 50);
  // These answers are sent to frame 2 and stopped there, while the text answers of the later
  // slides are played from frame 2. The log tells the two apart, so the loop further down expects
  // goto-play.
  for (int click = 0; click < 2; ++click)
    EXPECT_TRUE(inOrder(s("click @.btn_1"), {"goto-stop " + s.path("ans_1") + " 2", "sound " + clipSound(deck, "btn_1", "sentence")}));
  // There is no tick after the click on next, so the silence comes from the entry itself, and
  // btn_1 is then clicked before slide 6 has reached its own stop frame. It can answer only
  // through the listener added on slide 5.
  s("click @.nxt_btn");
  EXPECT_EQ(s.audible(), Lines{}) << "slide 6's entry cuts the sentences";
  EXPECT_TRUE(has(s("click @.btn_1"), "goto-stop " + s.path("ans_1") + " 2")) << "a later visit within the run";
  s("tick 10");
  for (int click = 0; click < 2; ++click) s("click @.btn_2");
  EXPECT_EQ(s.copies(clipSound(deck, "btn_2", "sentence")), 2u);
  for (const auto& [button, answer] : kBlanks) {
    // Only the text answers may go on to the line that reads a number. "ans_1" has just five
    // characters, so cutting five off leaves an empty string, and std::stoi throws on that.
    if (std::string(button).rfind("btn_", 0) == 0) continue;
    SCOPED_TRACE(button);
    // The five characters cut off are "text_", and the number that is left gives the slide: text_1
    // stands on slide 10 and text_6 on slide 15.
    const int k = std::stoi(std::string(answer).substr(5)) + 9;
    s.jump("s" + std::to_string(k));
    s("tick 12");
    EXPECT_TRUE(inOrder(s(std::string("click @.") + button),
                        {"goto-play " + s.path(answer) + " 2", "sound " + clipSound(deck, button, "sentence")}));
  }
}

TEST(Unit16LessonsSixSevenHI, TheWordBoardArmsOnFrame44AndTheSectionsSwapTheirTabs) {
  const std::string deck = "u_16_less_6_7_se_h_i";
  Section s(deck);
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 30");
  const std::string board = "Symbol1copy7_63";
  EXPECT_FALSE(s.takesClick(board + ".button_4"));
  s("tick 20");
  // button_4 speaks "fold" and is clicked on both sides of button_13, so two copies of its word
  // must be playing afterwards. This button_4 lives inside the board and has nothing to do with
  // the tab of the same name, which is clicked further down.
  for (const char* button : {"button_4", "button_13", "button_4"}) s(std::string("click @.") + board + "." + button);
  EXPECT_EQ(s.copies(clipSound(deck, board, "fold word")), 2u);
  EXPECT_TRUE(s.clip(board + ".fold").playing());
  EXPECT_TRUE(s.clip(board + ".tie").playing()) << "several word clips run at once";
  s("click @.nxt_btn\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 4);
  // Tab 2 is missing from the list because this deck has no button_2. Slide 4 belongs to the
  // second section, and previous then swaps the pair for the single tab of the first.
  EXPECT_EQ(shownTabs(s, {1, 3, 4}), "3 4");
  s("click @.pre_btn\ntick 3");
  EXPECT_EQ(shownTabs(s, {1, 3, 4}), "1");
  EXPECT_EQ(s.tabY(1), 8);
  // button_4 leads to the run that next does not reach.
  s("click @.nxt_btn\ntick 3");
  expectTabClick(s, s("click @.button_4"), "additional_1",
                 {moved(s, 4, kRaised), moved(s, 1, kLowered), moved(s, 3, kLowered)});
  EXPECT_EQ(s.slide(), 10);
  EXPECT_EQ(s.rpn(), "--+");
}

// ---- u_16_less_6_7_se_j -----------------------------------------------------------

TEST(Unit16LessonsSixSevenJ, SlideElevensInstructionPlaysIntoSlideTwelveUntilItsFrame112) {
  const std::string deck = "u_16_less_6_7_se_j";
  Section s(deck);
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
  ASSERT_EQ(s.slide(), 2);
  s.jump("s11");
  s("tick 3");
  ASSERT_TRUE(s.hearsOnly(narration(deck, 11)));
  // Slide 12 stands on frame 111 and the deck is there as soon as the click returns, with the
  // instruction still playing. One tick takes it to frame 112, where the sound ends.
  s("click @.button_2");
  EXPECT_EQ(s.slide(), 12);
  EXPECT_EQ(s.rpn(), "---");
  EXPECT_TRUE(s.hearsOnly(narration(deck, 11)));
  s("tick");
  EXPECT_EQ(s.audible(), Lines{});
}

TEST(Unit16LessonsSixSevenJ, ThePicturesSnapWithoutAHandCursorAndTheAnswersArmOnFrame50) {
  const std::string deck = "u_16_less_6_7_se_j";
  Section s(deck);
  s("click @.start\ntick 3");
  s.jump("s11");
  s("tick 3");
  const std::string board = "Symbol82_98";
  EXPECT_FALSE(s.clip(board + ".d_1").handCursor());
  const auto start = s.at(board + ".d_2");
  // The press brings the picture to the front before anything is decided about the target, so this
  // line is logged for a miss as well.
  EXPECT_TRUE(has(s.drag(board + ".d_2", board + ".mov_5"), "front " + s.path(board + ".d_2")));
  EXPECT_EQ(s.at(board + ".d_2"), start);
  s.drag(board + ".d_2", board + ".mov_2");
  EXPECT_EQ(s.at(board + ".d_2"), s.at(board + ".mov_2"));
  // This second miss is the telling one. After the first, the start and the place of the press
  // were the same point; now the picture rests on mov_2, so a board that stored the first place
  // for good would send it back to the wrong spot.
  s.drag(board + ".d_2", board + ".mov_6");
  EXPECT_EQ(s.at(board + ".d_2"), s.at(board + ".mov_2")) << "a miss returns it to where it was pressed";
  s.jump("s3");
  s("tick 30");
  const std::string answers = "Symbol83_22";
  EXPECT_FALSE(s.takesClick(answers + ".button_24"));
  // The 30 ticks before and these 25 make 55, five past the arming frame 50.
  s("tick 25");
  for (int click = 0; click < 2; ++click)
    EXPECT_TRUE(inOrder(s("click @." + answers + ".button_24"), {"goto-play " + s.path(answers + ".ans_2") + " 2",
                                                                 "hide " + s.path(answers + ".blink"),
                                                                 "sound " + clipSound(deck, answers, "button_24 answer")}));
  EXPECT_EQ(s.copies(clipSound(deck, answers, "button_24 answer")), 2u);
}

}  // namespace
