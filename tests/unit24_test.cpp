// The four section packages of unit 24, opened as the course menu requests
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

const char* const kLookListenRead = "u_24_less_2_3_se_d s1";

// The table is built once, on the first call, and the same object is handed out afterwards, so
// references into it, such as the one the arming-frame test takes, stay valid. The order counts:
// that test takes the last deck as lessons 6 and 7 and reads its clips in slide order.
const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {"u_24_less_1_se_a_b_c", kA16, 153, {1, 3, 4, 5}, {"click_22", "Symbol30_51", "text_lastcopy3_47", "click_36"}, {},
       {says("--+", "1"), says("-++", "3"), quiet("-++", "3"), quiet("-++", "3"), says("-++", "5", "6"),
        quiet("-+-", "5"), quiet("-++", "3 5"), quiet("-++", "1 5"), quiet("-+-", "3 5"), {"-++", "3 4 5", {1}, -1},
        tail("-+-", "3 4 5"), tail("-++", "3 4 5"), tail("-++", "3 4 5"), tail("-++", "3 4 5"), tail("-++", "3 4 5"),
        tail("-+-", "3 4 5")}},
      {"u_24_less_2_3_se_d", {8, 18, 28, 38, 48, 58, 68, 79, 88, 99, 109, 118, 127, 137}, 148, {},
       {"story", "Symbol4copy3_71", "Symbol4copy_60", "Symbol4copy2_68", "Symbol9copy16_72", "Symbol9copy18_78",
        "Symbol9copy19_79"},
       {},
       {says("--+"), quiet("-++"), quiet("-+-"), says("--+"), says("-++"), says("-++"), says("-++"), says("-++"),
        says("-++"), says("-+-"), quiet("-++"), tail("-++"), tail("-++"), tail("-+-")}},
      {"u_24_less_4_5_se_d", {8, 18, 28, 38, 48, 58, 68, 79, 88}, 96, {}, {"story", "Symbol9copy12_61"}, {},
       {says("--+", "", "", kLookListenRead), quiet("-++"), quiet("-+-"), says("--+"), says("-+-"), quiet("-++"),
        {"-++", "", {0, 10}, -1}, tail("-++"), tail("-+-")}},
      {"u_24_less_6_7_se_e", kBr8At18, 90, {},
       {"Symbol9copy6_22", "Symbol9copy_29", "Symbol9copy2_32", "Symbol9copy3_35", "Symbol9copy4_37", "Symbol9copy5_40",
        "Symbol9copy7_41", "Symbol9copy11_42"},
       {},
       {says("--+"), says("-++"), says("-++"), says("-++"), says("-++"), says("-++"), says("-++"), says("-+-")}},
  };
  return all;
}

// Passed as a function, not as a value, because SectionIn takes it as a template argument. Every
// test of the unit therefore asks unitFolder for the same folder name with the same decks.
const std::filesystem::path& appFolder() { return unitFolder("unit24_app", decks()); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

TEST(Unit24Decks, EverySlideRunsAsItsTableRowSays) {
  // The reading texts' holders speak on slide 2 beside the deck.
  expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
}

// ---- the walk over the unit -----------------------------------------------------

TEST(Unit24Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  // The latest arming frame of the unit is 50.
  expectEveryWalk(appFolder(), decks(), {.settle = 60, .apart = true, .uses = kClickInside | kOwnSound});
}

// ---- shared cases -----------------------------------------------------------------

// The NumberTabs decks: "number" opens slide 1; "additional", where it is
// wired, the first slide of the run that next does not reach.
TEST(Unit24Tabs, NumberAndAdditionalOpenTheirSlidesAndMoveBothTabs) {
  struct Case {
    const char* name;
    int additional;  // 0: button_2 has no listener
  };
  for (const Case& c : {Case{"u_24_less_2_3_se_d", 4}, Case{"u_24_less_4_5_se_d", 4}, Case{"u_24_less_6_7_se_e", 0}}) {
    SCOPED_TRACE(c.name);
    Section s(c.name);
    // The ticks are needed before a tab is clicked: u_24_less_2_3_se_d adds its tab listeners on
    // slide 1's second frame, so a click straight after start would find nothing wired there.
    s("click @.start\ntick 3");
    if (c.additional) {
      expectTabClick(s, s("click @.button_2"), "additional", {moved(s, 2, kRaised), moved(s, 1, kLowered)});
      EXPECT_EQ(s.slide(), c.additional);
      EXPECT_EQ(s.rpn(), "--+") << "the run that only a tab opens";
    } else {
      EXPECT_FALSE(s.wired("button_2"));
      // An empty trace over the click and the following frame shows that the unwired tab neither
      // moves, nor jumps, nor starts a sound.
      EXPECT_EQ(s("click @.button_2\ntick"), Lines{});
    }
    // Moving one slide on first gives the check below its force. From slide 4 this leads to slide
    // 5, and in the deck without an additional run from slide 1 to slide 2; without it, the last
    // deck would already stand on slide 1 and a dead button_1 would pass the slide check.
    s("tick 3\nclick @.nxt_btn\ntick 3");
    expectTabClick(s, s("click @.button_1"), "number", {moved(s, 1, kRaised), moved(s, 2, kLowered)});
    EXPECT_EQ(s.slide(), 1);
    EXPECT_EQ(s.rpn(), "--+") << "slide 1 hides previous: no control leads back to the start screen";
    EXPECT_FALSE(s.shows("start")) << "no slide shows the start button";
  }
}

// The quizzes of three options (lessons 2 and 3) and of four (lessons 6
// and 7): each option starts its own mark from frame 2, the right one alone
// also speaks, a copy over a copy; the next slide's entry cuts it.
TEST(Unit24Quizzes, OnlyTheRightOptionSpeaksAndEveryClickSpeaksAgain) {
  struct Case {
    const char* package;
    int slide;
    const char* clip;
    int options;
    // Counted from 1 like the btn_ names, so 4 of 4 options means btn_4.
    int right;
  };
  const Case cases[] = {
      {"u_24_less_2_3_se_d", 8, "Symbol9copy16_72", 3, 2}, {"u_24_less_2_3_se_d", 9, "Symbol9copy18_78", 3, 3},
      {"u_24_less_2_3_se_d", 10, "Symbol9copy19_79", 3, 1}, {"u_24_less_6_7_se_e", 1, "Symbol9copy6_22", 4, 4},
      {"u_24_less_6_7_se_e", 2, "Symbol9copy_29", 4, 2},    {"u_24_less_6_7_se_e", 3, "Symbol9copy2_32", 4, 3},
      {"u_24_less_6_7_se_e", 4, "Symbol9copy3_35", 4, 4},   {"u_24_less_6_7_se_e", 5, "Symbol9copy4_37", 4, 1},
      {"u_24_less_6_7_se_e", 6, "Symbol9copy5_40", 4, 3},   {"u_24_less_6_7_se_e", 7, "Symbol9copy7_41", 4, 4},
      {"u_24_less_6_7_se_e", 8, "Symbol9copy11_42", 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    // A new section for each quiz keeps the copies counted at the end free of sounds started by an
    // earlier case.
    Section s(c.package);
    s.startAt(c.slide);
    const std::string answer = clipSound(c.package, c.clip, "answer");
    expectChoiceQuiz(s, c.clip, c.options, c.right, answer);
    // The last quiz of each deck, slide 10 of lessons 2 and 3 and slide 8 of lessons 6 and 7, ends
    // its run and hides next. There the way out is previous, whose slide must cut the answer just
    // as the following slide does elsewhere.
    s(s.clip("nxt_btn").visible() ? "click @.nxt_btn" : "click @.pre_btn");
    EXPECT_EQ(s.copies(answer), 0u) << "the entry of the slide beside stops every sound";
  }
}

// The pause toggles of both reading texts stop and play their holder, its
// sound clip and its picture, in that order; resume is armed by the first
// pause.
TEST(Unit24Pause, PauseHoldsTheTextItsSoundAndItsPictureAndResumePlaysThemOn) {
  struct Case {
    const char* package;
    const char* picture;
    // Joined to the package name with a space to form the key that snd looks up, as in
    // "u_24_less_2_3_se_d as_37 text".
    const char* text;
  };
  for (const Case& c : {Case{"u_24_less_2_3_se_d", "pp", "as_37 text"}, Case{"u_24_less_4_5_se_d", "pp1", "we_55 text"}}) {
    SCOPED_TRACE(c.package);
    Section s(c.package);
    s("click @.start\ntick 3\nclick @.nxt_btn\ntick 20");
    ASSERT_EQ(s.slide(), 2);
    const std::string text = snd(std::string(c.package) + " " + c.text);
    // Fatal on failure, since the checks on silence and resuming mean nothing unless this text,
    // and no other sound, is playing before the pause.
    ASSERT_TRUE(s.hearsOnly(text));
    EXPECT_FALSE(s.takesClick("story.toggle.button_16")) << "resume is armed by the first pause";
    // Taken before the pause as the reference for both halves: ten ticks while paused must leave
    // the holder on this frame, and one tick after resuming must put it on the next. A holder
    // paused on frame 21 would have to stand on 21, then on 22; one that restarted would miss
    // that.
    const int at = s.clip("story").frame();
    const Lines pause = s("click @.story.toggle.button_15");
    EXPECT_TRUE(inOrder(pause, {"goto-play " + s.path("story.toggle") + " 2", "stop " + s.path("story"),
                                "stop " + s.path("story.snd"), "stop " + s.path(std::string("story.") + c.picture)}));
    s("tick 10");
    EXPECT_EQ(s.clip("story").frame(), at);
    EXPECT_FALSE(s.clip(std::string("story.") + c.picture).playing());
    EXPECT_EQ(s.audible(), Lines{}) << "the text's sound is paused";
    const Lines resume = s("click @.story.toggle.button_16");
    EXPECT_TRUE(inOrder(resume, {"goto-play " + s.path("story.toggle") + " 1", "play " + s.path("story"),
                                 "play " + s.path("story.snd"), "play " + s.path(std::string("story.") + c.picture)}));
    s("tick");
    EXPECT_EQ(s.clip("story").frame(), at + 1) << "on from where it stopped";
    EXPECT_TRUE(s.hearsOnly(text)) << "the same playback resumes";
  }
}

// ---- the arming frames -----------------------------------------------------------

// Each clip's arming frame as its section gives it: the listeners of its
// buttons in turn, then the stop where the clip holds there (a clip armed
// without one plays on).
TEST(Unit24Clips, EachArmingFrameAddsItsListenersInTurnThenStopsWhereTheClipHolds) {
  struct Case {
    const char* package;
    int slide;
    const char* clip;
    // The clip's own frame, counted from 1, not a frame of the root timeline.
    int frame;
    // In the order in which the listeners are added; the expected trace is built from it, so
    // swapping two names makes the case fail.
    std::vector<std::string> buttons;
    bool stops;
  };
  // Names the buttons of a numbered board: options(3) gives btn_1, btn_2, btn_3.
  const auto options = [](int n) {
    std::vector<std::string> out;
    for (int k = 1; k <= n; ++k) out.push_back("btn_" + std::to_string(k));
    return out;
  };
  // A clip that arms its buttons on separate frames has one row for each frame. Symbol4copy3_71
  // adds button_2 on frame 12 and plays on, then adds button_1 on frame 13 and stops, so its first
  // row has stops false and its second has it true.
  std::vector<Case> cases = {
      {"u_24_less_1_se_a_b_c", 1, "click_22", 1, options(4), false},
      {"u_24_less_1_se_a_b_c", 3, "Symbol30_51", 25, options(6), true},
      {"u_24_less_1_se_a_b_c", 6, "click_36", 1, options(4), false},
      {"u_24_less_2_3_se_d", 5, "Symbol4copy3_71", 12, {"button_2"}, false},
      {"u_24_less_2_3_se_d", 5, "Symbol4copy3_71", 13, {"button_1"}, true},
      {"u_24_less_2_3_se_d", 6, "Symbol4copy_60", 36, {"button_2"}, false},
      {"u_24_less_2_3_se_d", 6, "Symbol4copy_60", 37, {"button_1"}, true},
      {"u_24_less_2_3_se_d", 7, "Symbol4copy2_68", 13, {"button_2", "button_1"}, true},
      {"u_24_less_2_3_se_d", 8, "Symbol9copy16_72", 1, options(3), true},
      {"u_24_less_2_3_se_d", 9, "Symbol9copy18_78", 1, options(3), true},
      {"u_24_less_2_3_se_d", 10, "Symbol9copy19_79", 1, options(3), false},
      {"u_24_less_4_5_se_d", 5, "Symbol9copy12_61", 1, options(3), true},
  };
  // Lessons 6 and 7: a quiz of four options on each slide, in slide order.
  const FrameDeck& questions = decks().back();
  // Guards the use of the last deck: if another one were appended to the table, the test would end
  // here instead of building quiz cases from the wrong clips.
  ASSERT_STREQ(questions.name, "u_24_less_6_7_se_e");
  // The index gives the slide because this deck has one clip on each of its eight slides: clip 0
  // belongs to slide 1, clip 7 to slide 8.
  for (std::size_t k = 0; k < questions.clips.size(); ++k)
    cases.push_back({questions.name, static_cast<int>(k) + 1, questions.clips[k], 1, options(4), true});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + " frame " + std::to_string(c.frame));
    Section s(c.package);
    // For a clip on slide 1 the entry is already in this trace, so it is kept. For later slides
    // the next line replaces it with the trace of the jump, which leaves slide 1's lines out.
    Lines trace = s("click @.start\ntick 3");
    if (c.slide > 1) trace = s.jump("s" + std::to_string(c.slide));
    // The clip stands on frame 1 when its slide is entered, so frame 25 takes 24 more ticks. Their
    // lines are appended, since the arming lines looked for below are recorded during those ticks.
    if (c.frame > 1) {
      const Lines played = s("tick " + std::to_string(c.frame - 1));
      trace.insert(trace.end(), played.begin(), played.end());
    }
    const std::string clip = s.path(c.clip), stop = "stop " + clip;
    Lines expected;
    for (const auto& button : c.buttons)
      expected.push_back("listen " + clip + "." + button + " click " + clip + ":" + button + "_click");
    if (c.stops) expected.push_back(stop);
    // Asks for one line more than there are buttons, the place where a stop would follow the last
    // listener. For a holding clip that line must be the stop, and the full comparison below
    // checks it.
    Lines begins = afterEntering(trace, clip, c.frame, c.buttons.size() + 1);
    // For a clip that plays on, the extra line may belong to something else, so it is checked not
    // to be the clip's stop and then dropped. With four buttons, five lines shrink to four. If
    // there was no extra line, nothing is dropped, and a missing listener still fails the
    // comparison.
    if (!c.stops && begins.size() > c.buttons.size()) {
      EXPECT_NE(begins.back(), stop) << "armed without a stop";
      begins.pop_back();
    }
    EXPECT_EQ(begins, expected);
  }
}

// ---- the packages, one by one ----------------------------------------------------

TEST(Unit24SectionsABC, TheSectionRunShowsEachSectionsTabAndPreviousKeepsButtonFive) {
  Section s("u_24_less_1_se_a_b_c");
  s("click @.start\ntick 3");
  EXPECT_FALSE(s.shows("start"));
  EXPECT_EQ(shownTabs(s, {1, 3, 4, 5}), "1");
  EXPECT_EQ(s.tabY(1), 8);
  // Five clicks, from slide 1 to slide 6, where the run ends and next is hidden.
  for (int k = 2; k <= 6; ++k) s("click @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 6);
  EXPECT_EQ(s.rpn(), "-+-");
  s("click @.pre_btn\ntick 3\nclick @.pre_btn\ntick 3");
  ASSERT_EQ(s.slide(), 4);
  // On the way forward slide 4 shows button_3 alone, as its table row says. Coming back from slide
  // 5, which shows button_5, it brings button_3 up again but does not hide button_5, so both are
  // visible. The result depends on the direction of travel, which is why the table cannot cover
  // it.
  EXPECT_EQ(shownTabs(s, {1, 3, 4, 5}), "3 5") << "slide 4 leaves button_5 as slide 5 showed it";
  for (int k = 3; k >= 1; --k) s("click @.pre_btn\ntick 3");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_EQ(s.rpn(), "--+");
  EXPECT_FALSE(s.shows("start")) << "no slide shows start again";
}

// Each tab raises itself and lowers its own list; the tab its list leaves
// out stays where it stood.
TEST(Unit24SectionsABC, EachTabRaisesItselfLowersItsListAndLeavesTheRest) {
  // Each row begins with the tab's number and the slide it opens and ends with the tabs it lowers.
  // Tab 5 lowers 1 and 4, so tab 3 must keep its height; the other three rows leave out tab 5.
  const TabCase cases[] = {
      {1, 1, "activity", 1, {3, 4}},
      {3, 2, "activity_1", 2, {1, 4}},
      {5, 5, "activity_2", 5, {1, 4}},
      {4, 10, "additional", 1, {1, 3}},
  };
  for (const TabCase& c : cases) {
    // A new section for each tab, so that every case starts from the heights slide 1 gives and not
    // from those the previous click left.
    Section s("u_24_less_1_se_a_b_c");
    s("click @.start\ntick 3");
    expectTabCase(s, c);
  }
}

TEST(Unit24SectionsABC, SilentBoardsHideEachButtonAndTheHintTheSpokenOneSpeaksOverItself) {
  Section s("u_24_less_1_se_a_b_c");
  s("click @.start\ntick 3");
  // Slide 1: the spoken board keeps its buttons and speaks a copy per click.
  const std::string sentence = clipSound("u_24_less_1_se_a_b_c", "click_22", "btn_2 sentence");
  s("click @.click_22.btn_2\ntick 3");
  EXPECT_FALSE(s.clip("click_22.blink").visible());
  EXPECT_TRUE(s.clip("click_22.btn_2").visible());
  EXPECT_TRUE(has(s("click @.click_22.btn_2"), "goto-play " + s.path("click_22.ans_2") + " 2"));
  // Two, because the first copy is still playing three ticks later and the second click adds to it
  // instead of replacing it.
  EXPECT_EQ(s.copies(sentence), 2u);
  // Slides 3 and 6: each click hides its button, the first one the hint.
  struct Board {
    int slide;
    const char* clip;
    int buttons;
    // The clip frame on which the buttons get their listeners; on 1 there is no earlier frame to
    // test.
    int armed;
  };
  for (const Board& b : {Board{3, "Symbol30_51", 6, 25}, Board{6, "click_36", 4, 1}}) {
    SCOPED_TRACE(b.clip);
    s.jump("s" + std::to_string(b.slide));
    const std::string board = std::string(b.clip) + ".";
    if (b.armed > 1) {
      // The jump leaves the clip on frame 1, so for an arming frame of 25 these 23 ticks bring it
      // to frame 24, the last one on which a click must do nothing.
      s("tick " + std::to_string(b.armed - 2));
      EXPECT_FALSE(s.takesClick(board + "btn_1")) << "no click counts before frame " << b.armed;
    }
    // More ticks than the one still needed: the board must reach its arming frame and remain
    // there, so frame 25 is still expected after ticks enough for 27.
    s("tick 3");
    EXPECT_EQ(s.clip(b.clip).frame(), b.armed);
    for (int k = 1; k <= b.buttons; ++k) {
      const std::string btn = "btn_" + std::to_string(k);
      const Lines trace = s("click @." + board + btn);
      EXPECT_TRUE(inOrder(trace, {"goto-play " + s.path(board + "ans_" + std::to_string(k)) + " 2",
                                  "hide " + s.path(board + btn)}));
      EXPECT_FALSE(s.clip(board + btn).visible());
      EXPECT_FALSE(s.clip(board + "blink").visible());
      // No sound may start on the click itself, unlike on slide 1's board.
      EXPECT_EQ(started(trace), Lines{});
    }
  }
}

TEST(Unit24SectionsABC, TheTextbookCueSpeaksAtItsOwnFrameAfterTheSlidesStop) {
  Section s("u_24_less_1_se_a_b_c");
  // Stops one tick short of the cue, well after the slide's entry, so the silence checked next
  // shows that the sound comes from the cue's own frame and not from the slide.
  s.startAt(4, 17);
  EXPECT_EQ(s.audible(), Lines{});
  const Lines trace = s("tick");
  const std::string cue = s.path("text_lastcopy3_47");
  EXPECT_TRUE(inOrder(trace, {"stop " + cue, "field " + cue + " amyExternalSound_5", "field " + cue + " myChannel_5"}));
  EXPECT_TRUE(s.hearsOnly(clipSound("u_24_less_1_se_a_b_c", "text_lastcopy3_47", "activity b")));
}

TEST(Unit24SectionD, TheTabsAreWiredOnSlideOnesSecondFrame) {
  Section s("u_24_less_2_3_se_d");
  EXPECT_FALSE(s.shows("button_1")) << "the start screen shows no tab";
  s("click @.start");
  EXPECT_FALSE(s.wired("button_1"));
  // Root frame 9: slide 1 begins on frame 8, where the start click lands, and the listeners follow
  // one tick later.
  const Lines nine = s("tick");
  EXPECT_TRUE(inOrder(nine, {"move " + s.path("button_1") + " 323.45 8", "listen " + s.path("button_1"),
                             "listen " + s.path("button_2"), "field " + s.rootName() + " amyExternalSound_1"}));
}

// Both statements that need correcting: the wrong option holds before the
// next button's frame, the right one runs to it, and the next button plays
// on and speaks the corrected sentence, a copy per click.
TEST(Unit24SectionD, TheRightOptionLeadsToTheButtonThatSpeaksTheCorrection) {
  struct Case {
    int slide;
    const char* clip;
    int question;  // where both options are armed
    // One frame past the question: a wrong answer lets the clip advance a single step and stop
    // again, with the right option still open.
    int wrongRest;
    int nextArmed;
    int end;
  };
  for (const Case& c : {Case{5, "Symbol4copy3_71", 13, 14, 26, 37}, Case{6, "Symbol4copy_60", 37, 38, 50, 61}}) {
    SCOPED_TRACE(c.clip);
    Section s("u_24_less_2_3_se_d");
    // Lands on the frame before the question: for Symbol4copy3_71, 11 ticks after entry give frame
    // 12, where button_2 already listens and button_1 does not yet.
    s.startAt(c.slide, c.question - 2);
    const std::string quiz = std::string(c.clip) + ".";
    EXPECT_TRUE(s.takesClick(quiz + "button_2")) << "armed on the frame before the question's stop";
    EXPECT_FALSE(s.takesClick(quiz + "button_1"));
    s("tick 5");
    ASSERT_EQ(s.clip(c.clip).frame(), c.question);
    // Twenty ticks are more than the whole stretch to the next button, so resting on frame 14
    // proves a stop and not merely a clip still on its way. The right option is then clicked from
    // this rest, which shows that a wrong answer does not close the question: frames run 13, 14,
    // 26 and at last 37.
    s("click @." + quiz + "button_1\ntick 20");
    EXPECT_EQ(s.clip(c.clip).frame(), c.wrongRest);
    EXPECT_FALSE(s.takesClick(quiz + "button_3")) << "the wrong answer never arms the next button";
    s("click @." + quiz + "button_2\ntick 20");
    EXPECT_EQ(s.clip(c.clip).frame(), c.nextArmed);
    EXPECT_FALSE(s.clip(c.clip).playing());
    const std::string corrected = clipSound("u_24_less_2_3_se_d", c.clip, "corrected");
    // Both clicks come without a tick between them, so the button is still armed for the second
    // one and the first copy is still sounding when the second starts.
    for (std::size_t click = 1; click <= 2; ++click) {
      EXPECT_EQ(started(s("click @." + quiz + "button_3")), Lines{"sound " + corrected});
      EXPECT_EQ(s.copies(corrected), click);
    }
    s("tick 20");
    EXPECT_EQ(s.clip(c.clip).frame(), c.end);
    EXPECT_FALSE(s.clip(c.clip).playing());
    EXPECT_EQ(s.clip(quiz + "happy").frame(), 1) << "nothing starts the quiz's face";
  }
}

TEST(Unit24SectionD, TheFacesAnswerEveryClickSilently) {
  Section s("u_24_less_2_3_se_d");
  // Twenty ticks where twelve would reach frame 13, so the check that follows also shows that the
  // clip holds there.
  s.startAt(7, 20);
  ASSERT_EQ(s.clip("Symbol4copy2_68").frame(), 13);
  for (const auto& [button, face] : {std::pair{"button_2", "happy"}, std::pair{"button_1", "sad"}}) {
    // The second click finds the face already started and must send it to frame 2 again, so an
    // answer can be repeated.
    for (int click = 0; click < 2; ++click) {
      const Lines trace = s(std::string("click @.Symbol4copy2_68.") + button);
      EXPECT_TRUE(has(trace, "goto-play " + s.path(std::string("Symbol4copy2_68.") + face) + " 2")) << button;
      EXPECT_EQ(started(trace), Lines{});
    }
  }
}

// The wrong option's sad face stands under the options, not beside the
// right one.
TEST(Unit24SectionD, TheFacesStandUnderTheOptions) {
  Section s("u_24_less_2_3_se_d");
  s.startAt(7, 20);
  expectVerdictsUnderTheOptions(s, "Symbol4copy2_68", "button_1", "button_2");
}

TEST(Unit24SectionD, OnlyTheThirdQuizPlaysOnFromItsArmingFrame) {
  Section s("u_24_less_2_3_se_d");
  s("click @.start\ntick 3");
  for (const auto& [slide, clip, holds] :
       {std::tuple{8, "Symbol9copy16_72", true}, std::tuple{9, "Symbol9copy18_78", true}, std::tuple{10, "Symbol9copy19_79", false}}) {
    s.jump("s" + std::to_string(slide));
    s("tick 3");
    // The first two quizzes stop on the frame that arms them, the third does not; its options must
    // take clicks all the same, as the next check shows.
    EXPECT_EQ(s.clip(clip).playing(), !holds) << clip;
    EXPECT_TRUE(s.takesClick(std::string(clip) + ".btn_1")) << clip;
  }
}

TEST(Unit24SectionD, LessonsFourAndFiveTheSoundsStartedOnSlideSevensRestPlayOn) {
  Section s("u_24_less_4_5_se_d");
  // Slide 7 begins on root frame 68, so five ticks lead to 73 and five more to its rest on 78, the
  // last frame before slide 8 at 79. The first probe is started between the slide's two stops of
  // every sound, on entry and at rest, so that it can be cut by the second alone.
  s.startAt(7, 5);
  s.probe();
  s("tick 5");
  EXPECT_EQ(s.root().frame(), 78);
  EXPECT_FALSE(s.hears(kProbe)) << "the rest frame stops every sound after its stop";
  // Started after the rest frame has done its stop, this probe has nothing left on slide 7 to cut
  // it, and it must outlast the entries of slides 8 and 9.
  s.probe();
  s("tick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 8);
  s("click @.nxt_btn\ntick 3");
  EXPECT_EQ(s.slide(), 9);
  EXPECT_EQ(s.rpn(), "-+-");
  EXPECT_TRUE(s.hears(kProbe)) << "slides 8 and 9 stop nothing";
}

TEST(Unit24SectionD, LessonsFourAndFiveEachAnswerButtonSpeaksItsSentenceOverTheOthers) {
  Section s("u_24_less_4_5_se_d");
  // button_2 opens slide 4, the start of the run that next does not reach from slide 1, and next
  // then leads to the answers on slide 5.
  s("click @.start\ntick 3\nclick @.button_2\ntick 3\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(s.slide(), 5);
  const auto answer = [](int k) { return clipSound("u_24_less_4_5_se_d", "Symbol9copy12_61", "btn_" + std::to_string(k) + " answer"); };
  // Two different buttons a tick apart: neither sentence may cut the other, so one copy of each is
  // expected to be playing.
  s("click @.Symbol9copy12_61.btn_1\ntick\nclick @.Symbol9copy12_61.btn_3\ntick");
  EXPECT_EQ(s.copies(answer(1)), 1u);
  EXPECT_EQ(s.copies(answer(3)), 1u);
  EXPECT_TRUE(s.clip("Symbol9copy12_61.ans_1").playing() && s.clip("Symbol9copy12_61.ans_3").playing());
  const Lines again = s("click @.Symbol9copy12_61.btn_1");
  EXPECT_TRUE(has(again, "goto-play " + s.path("Symbol9copy12_61.ans_1") + " 2"));
  EXPECT_EQ(s.copies(answer(1)), 2u);
  // Unlike the silent boards of sections A to C, this clip leaves its buttons in place after a
  // click, which is what allows the repeated click above.
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(s.clip("Symbol9copy12_61.btn_" + std::to_string(k)).visible());
}

}  // namespace
