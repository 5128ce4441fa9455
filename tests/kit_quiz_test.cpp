// The quizzes and the question chain, run headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/looks.h"
#include "kit_support.h"
#include "stage/target.h"

using namespace kit_support;
using testing_harness::Fixture;

namespace {

// A package whose main timeline holds one quiz `q` of class Quiz.
std::string package(const std::string& quiz, const std::string& more = "") {
  return "package: demo\nmain: main\nsymbols:\n  main:\n    children:\n      - {name: q, symbol: Quiz}\n" + more +
         "  Quiz:\n" + quiz;
}

// The items a clip and its shown children draw now.
std::vector<stage::ArtItem> drawnNow(const stage::Instance& clip) {
  // The walk adds a clip's own items before those of its children, so front() is the first item of
  // the clip itself if it draws any, and back() the last one reached in its deepest last child. A
  // hidden clip ends the walk at once, and its children are left out with it even if they are
  // visible themselves.
  std::vector<stage::ArtItem> out;
  if (!clip.visible()) return out;
  for (const auto& item : clip.symbol().art)
    if (clip.shows(item)) out.push_back(item);
  for (const auto& child : clip.children()) {
    const auto more = drawnNow(*child);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

// ---- ChoiceQuiz -----------------------------------------------------------------

struct Press {
  // form only names the case in a failure message. kit is the block as written in the package,
  // button the option to click, and trace the complete result of that click, in order.
  const char* form;
  const char* kit;
  const char* button;
  Lines trace;
};

class ChoiceQuizPress : public testing::TestWithParam<Press> {};

TEST_P(ChoiceQuizPress, RunsItsFeedbackThenTheHintThenTheSound) {
  const Press& p = GetParam();
  // The kits in this suite are armed on frame 1, so the click needs no tick before it and its
  // lines begin with 0. The whole trace is compared, so an additional move or sound fails the case
  // as much as a missing one.
  Fixture run(package(std::string("    kit: ") + p.kit + "\n"), kitRegistry());
  EXPECT_EQ(run(std::string("click demo.q.") + p.button), p.trace) << p.form;
}

// A click restarts the option's mark at frame 2, then hides the hint if there is one, and then,
// for the right option alone, plays the sound; a wrong answer hides the hint too but stays silent.
// The flagged form takes its sound out of that listener: a second listener on the right button
// stops all sounds, plays, and keeps the channel in fl_SC. Two wrong options may start one mark,
// as sad_1 shows.
INSTANTIATE_TEST_SUITE_P(
    Forms, ChoiceQuizPress,
    testing::Values(
        Press{"yes/no, wrong",
              "{kind: ChoiceQuiz, variant: plain, options: {btn_1: ans_not, btn_2: ans_not1, btn_3: ans_yes}, "
              "right: btn_3, armed: 1, sound: snd/yes.mp3}",
              "btn_1", Lines{"0 click demo.q.btn_1 demo.q:btn_1_click", "0 goto-play demo.q.ans_not 2"}},
        Press{"yes/no, right",
              "{kind: ChoiceQuiz, variant: plain, options: {btn_1: ans_not, btn_2: ans_not1, btn_3: ans_yes}, "
              "right: btn_3, armed: 1, sound: snd/yes.mp3}",
              "btn_3",
              Lines{"0 click demo.q.btn_3 demo.q:btn_3_click", "0 goto-play demo.q.ans_yes 2",
                    "0 sound snd/yes.mp3 ch1"}},
        Press{"correct/incorrect of four",
              "{kind: ChoiceQuiz, variant: plain, options: {button_3: incorrect_1, button_4: correct, "
              "button_5: incorrect_2, button_6: incorrect_3}, right: button_4, armed: 1, sound: snd/end.mp3}",
              "button_4",
              Lines{"0 click demo.q.button_4 demo.q:button_4_click", "0 goto-play demo.q.correct 2",
                    "0 sound snd/end.mp3 ch1"}},
        Press{"numbered marks in any order",
              "{kind: ChoiceQuiz, variant: plain, options: {btn_1: ans_3, btn_2: ans_1, btn_3: ans_2}, right: btn_1, "
              "armed: 1, sound: snd/three.mp3}",
              "btn_1",
              Lines{"0 click demo.q.btn_1 demo.q:btn_1_click", "0 goto-play demo.q.ans_3 2",
                    "0 sound snd/three.mp3 ch1"}},
        Press{"verb mark, wrong",
              "{kind: ChoiceQuiz, variant: plain, options: {button_1: sad_1, button_2: go_1, button_3: sad_1}, "
              "right: button_2, armed: 1, sound: snd/go.mp3, hint: {at: own, name: blink}}",
              "button_3",
              Lines{"0 click demo.q.button_3 demo.q:button_3_click", "0 goto-play demo.q.sad_1 2",
                    "0 hide demo.q.blink"}},
        Press{"verb mark, right",
              "{kind: ChoiceQuiz, variant: plain, options: {button_1: sad_1, button_2: go_1, button_3: sad_1}, "
              "right: button_2, armed: 1, sound: snd/go.mp3, hint: {at: own, name: blink}}",
              "button_2",
              Lines{"0 click demo.q.button_2 demo.q:button_2_click", "0 goto-play demo.q.go_1 2",
                    "0 hide demo.q.blink", "0 sound snd/go.mp3 ch1"}},
        Press{"faces on the quiz",
              "{kind: ChoiceQuiz, variant: plain, options: {btn_1: sad, btn_2: happy, btn_3: sad}, right: btn_2, "
              "faces: own, armed: 1, sound: snd/two.mp3}",
              "btn_2",
              Lines{"0 click demo.q.btn_2 demo.q:btn_2_click", "0 goto-play demo.q.happy 2",
                    "0 sound snd/two.mp3 ch1"}},
        Press{"flagged: the mark, then the flag listener",
              "{kind: ChoiceQuiz, variant: flagged, options: {button_7: ans_not3, button_8: ans_not4, "
              "button_9: ans_not5, button_10: ans_yes3}, right: button_10, armed: 1, sound: snd/d.mp3}",
              "button_10",
              Lines{"0 click demo.q.button_10 demo.q:button_10_click", "0 goto-play demo.q.ans_yes3 2",
                    "0 click demo.q.button_10 demo.q:button_10_sound", "0 sound-stop-all", "0 sound snd/d.mp3 ch1",
                    "0 field demo.q fl_SC ch1"}},
        Press{"silent",
              "{kind: ChoiceQuiz, variant: plain, options: {button_15: ans_yes, button_16: ans_not_2, "
              "button_17: ans_not_1}, right: button_15, armed: 1}",
              "button_15", Lines{"0 click demo.q.button_15 demo.q:button_15_click", "0 goto-play demo.q.ans_yes 2"}}));

TEST(ChoiceQuiz, ArmsItsOptionsInOrderThenTheFlagListenerAndItsFlag) {
  Fixture run(package(R"(
    frames: 60
    kit: {kind: ChoiceQuiz, variant: flagged,
      options: {button_7: ans_not3, button_8: ans_not4, button_9: ans_not5, button_10: ans_yes3}, right: button_10,
      armed: 52, sound: snd/d.mp3}
)"),
              kitRegistry());
  EXPECT_EQ(run("click demo.q.button_10"), Lines{});  // not armed yet
  // Frame 52 is reached after 51 ticks because the quiz starts on frame 1. The options get their
  // listeners in the order they are written, and the flag listener, which only the right option
  // has, comes after all of them. The flag is set right after its listener and the stop closes the
  // script.
  EXPECT_EQ(run("tick 51"), (Lines{"51 enter demo.q 52", "51 listen demo.q.button_7 click demo.q:button_7_click",
                                   "51 listen demo.q.button_8 click demo.q:button_8_click",
                                   "51 listen demo.q.button_9 click demo.q:button_9_click",
                                   "51 listen demo.q.button_10 click demo.q:button_10_click",
                                   "51 listen demo.q.button_10 click demo.q:button_10_sound",
                                   "51 field demo.q fl_ToPlay true", "51 stop demo.q"}));
}

TEST(ChoiceQuiz, AWrongMarkReplaysFromFrameTwoAndTheRightMarkIsNotTouched) {
  Fixture run(package(R"(
    kit: {kind: ChoiceQuiz, variant: plain, options: {btn_1: ans_not, btn_2: ans_not1, btn_3: ans_yes}, right: btn_3,
      armed: 1, sound: snd/yes.mp3}
)"),
              kitRegistry());
  // The click sends the mark to frame 2 and three ticks bring it to 5, so the second click below
  // has a running mark to throw back.
  run("click demo.q.btn_1\ntick 3");
  EXPECT_EQ(run.clip("demo.q.ans_not").frame(), 5);
  EXPECT_EQ(run("click demo.q.btn_1"),
            (Lines{"3 click demo.q.btn_1 demo.q:btn_1_click", "3 goto-play demo.q.ans_not 2"}));
  // Back on 2, not on 6 or 1: a repeated press replays the mark from its start. The right mark
  // still rests on frame 1, since a wrong option moves only the mark it names.
  EXPECT_EQ(run.clip("demo.q.ans_not").frame(), 2);
  EXPECT_EQ(run.clip("demo.q.ans_yes").frame(), 1);
}

TEST(ChoiceQuiz, ATwiceRightPlainQuizOverlapsAndAFlaggedOneStartsAfresh) {
  // The main timeline speaks a narration of its own meanwhile.
  const std::string narration = "    sound: {path: snd/narration.mp3}\n";
  Fixture plain(package(R"(
    kit: {kind: ChoiceQuiz, variant: plain, options: {btn_1: ans_not, btn_2: ans_not1, btn_3: ans_yes}, right: btn_3,
      armed: 1, sound: snd/yes.mp3}
)",
                        narration),
                kitRegistry());
  plain("click demo.q.btn_3\nclick demo.q.btn_3");
  // The plain form just starts another copy, so both presses are heard on ch2 and ch3 over the
  // narration on ch1.
  EXPECT_EQ(plain.session().sound().audible(),
            (Lines{"snd/narration.mp3 ch1", "snd/yes.mp3 ch2", "snd/yes.mp3 ch3"}));
  Fixture flagged(package(R"(
    kit: {kind: ChoiceQuiz, variant: flagged, options: {button_7: ans_not3, button_8: ans_not4, button_9: ans_yes3},
      right: button_9, armed: 1, sound: snd/yes.mp3}
)",
                          narration),
                  kitRegistry());
  flagged("click demo.q.button_9\nclick demo.q.button_9");
  // The flagged form stops everything before it plays. The first press ends the narration and the
  // second ends the copy on ch2, which leaves ch3 alone.
  EXPECT_EQ(flagged.session().sound().audible(), Lines{"snd/yes.mp3 ch3"});
}

TEST(ChoiceQuiz, ArmedWithoutAStopItPlaysOnAndStaysArmed) {
  Fixture run(package(R"(
    frames: 3
    kit: {kind: ChoiceQuiz, variant: plain, options: {btn_1: ans_not_1, btn_2: ans_yes, btn_3: ans_not_2}, right: btn_2,
      armed: {frame: 1, stop: false}, sound: snd/yes.mp3}
)"),
              kitRegistry());
  // Seven ticks on a three-frame clip run through 2, 3, 1, 2, 3, 1, 2, so the arming frame is
  // entered again at ticks 3 and 6. Neither pass may trace a listen line, because the listeners of
  // the first pass are still there.
  const Lines passes = run("tick 7");
  EXPECT_TRUE(with(passes, "listen").empty());
  EXPECT_EQ(with(passes, "enter demo.q 1").size(), 2u);
  EXPECT_TRUE(run.clip("demo.q").playing());
  // The one sound line on ch1 comes from a click made on frame 2, away from the arming frame: the
  // options keep their listeners on the frames that follow.
  EXPECT_TRUE(has(run("click demo.q.btn_2"), "7 sound snd/yes.mp3 ch1"));
}

TEST(ChoiceQuiz, AskedOptionsWaitForTheIntroAndTheirArmingFrame) {
  Fixture run(package(R"(
    frames: 40
    labels: {a2: 16}
    kit: {kind: ChoiceQuiz, variant: asked, intro: {button: button_1, armed: 15, to: a2},
      options: {btn_1: incorrect_1, btn_2: incorrect_2, btn_3: correct}, right: btn_3, armed: 30,
      sound: snd/march.mp3}
)"),
              kitRegistry());
  // Fourteen ticks bring the quiz to frame 15, where the intro button is armed and the quiz stops.
  // The options are not armed until frame 30, so the click on btn_3 that follows gives nothing.
  run("tick 14");
  EXPECT_EQ(run.clip("demo.q").frame(), 15);
  EXPECT_FALSE(run.clip("demo.q").playing());
  EXPECT_EQ(run("click demo.q.btn_3"), Lines{});
  EXPECT_EQ(run("click demo.q.button_1"),
            (Lines{"14 click demo.q.button_1 demo.q:button_1_click", "14 goto-play demo.q \"a2\""}));
  // The intro button jumped to a2, which is frame 16, so thirteen ticks lead to 29, one frame
  // short of the arming. The right option is still dead there, and the next tick wakes it. The
  // ticks add up to 14 + 13 + 1, hence the 28 in the last trace.
  run("tick 13");
  EXPECT_EQ(run.clip("demo.q").frame(), 29);
  EXPECT_EQ(run("click demo.q.btn_3"), Lines{});
  run("tick 1");
  EXPECT_FALSE(run.clip("demo.q").playing());
  EXPECT_EQ(run("click demo.q.btn_3"), (Lines{"28 click demo.q.btn_3 demo.q:btn_3_click",
                                              "28 goto-play demo.q.correct 2", "28 sound snd/march.mp3 ch1"}));
}

// Two quizzes on one holder that holds the faces; no art of the holder's own
// but the faces.
const std::string kFacesOnTheHolder = R"(
package: demo
main: main
symbols:
  main:
    children:
      - {name: holder, symbol: Holder}
  Holder:
    children:
      - {name: q, symbol: Quiz}
      - {name: q2, symbol: Quiz, x: 400}
      - {name: happy, symbol: Face, y: 400}
      - {name: sad, symbol: Face, x: 100, y: 400}
  Face:
    frames: 6
    scripts: {1: [stop], 6: [stop]}
    art: [{ellipse: [0, 0, 60, 60]}]
  Quiz:
    frames: 23
    labels: {a2: 23}
    kit: {kind: ChoiceQuiz, variant: plain,
      options: {button_1: parent.sad, button_2: parent.sad, button_3: parent.happy},
      right: button_3, armed: 22, faces: parent, rests: 23, sound: snd/right.mp3}
)";

TEST(ChoiceQuiz, FacesOnTheHolderMoveTheQuizShowHappyAndHideTheRightButton) {
  Fixture run(kFacesOnTheHolder, kitRegistry());
  // Both quizzes are of one class and run on the same ticks, so after 21 of them q and q2 alike
  // stand on frame 22 with their options armed.
  run("tick 21");
  // With the faces on the holder the right answer first moves the quiz itself to a2, frame 23, and
  // the script of that frame stops it before the rest of the click goes on. Then the holder's
  // happy plays, the pressed button is hidden and the sound starts last.
  EXPECT_EQ(run("click demo.holder.q.button_3"),
            (Lines{"21 click demo.holder.q.button_3 demo.holder.q:button_3_click", "21 goto-play demo.holder.q \"a2\"",
                   "21 enter demo.holder.q 23", "21 stop demo.holder.q", "21 goto-play demo.holder.happy 2",
                   "21 hide demo.holder.q.button_3", "21 sound snd/right.mp3 ch1"}));
  EXPECT_FALSE(run.clip("demo.holder.q.button_3").visible());
  // The wrong options still play the holder's sad; so do the other quiz's.
  EXPECT_TRUE(has(run("click demo.holder.q.button_1"), "21 goto-play demo.holder.sad 2"));
  // Each quiz finds the faces through its own parent, so q2 plays the same two clips as q, and its
  // right button still works although q has hidden its own.
  EXPECT_TRUE(has(run("click demo.holder.q2.button_2"), "21 goto-play demo.holder.sad 2"));
  EXPECT_TRUE(has(run("click demo.holder.q2.button_3"), "21 goto-play demo.holder.happy 2"));
}

TEST(ChoiceQuiz, ASilentQuizLeavesTheSpeakingToAnAnswerCueMark) {
  // The right mark is a cue that rests on frame 1 and speaks on frame 2.
  Fixture run(package(R"(
    kit: {kind: ChoiceQuiz, variant: plain, options: {btn_1: ans_yes, btn_2: ans_no, btn_3: ans_not_given},
      right: btn_1, armed: 1}
    children:
      - {name: ans_yes, symbol: YesCue}
  YesCue:
    frames: 2
    scripts:
      1: [stop]
      2: [{play_sound: snd/yes.mp3, channel: myChannel_1, object: amyExternalSound_1}, stop]
    art: [{rect: [0, 0, 40, 40], frames: 2}]
)"),
              kitRegistry());
  // The quiz has no sound of its own here. The click sends the mark to frame 2, and entering that
  // frame runs the cue's script, which plays the sound.
  EXPECT_EQ(with(run("click demo.q.btn_1"), " sound "), Lines{"0 sound snd/yes.mp3 ch1"});
  // The mark already stands on frame 2, so sending it there again does not enter the frame: the
  // script is not run, and neither its sound nor its stop happens. The mark is left playing, and
  // the tick takes it round to frame 1, where the stop holds it.
  EXPECT_TRUE(with(run("click demo.q.btn_1\ntick 1"), " sound ").empty());
  EXPECT_EQ(run.clip("demo.q.ans_yes").frame(), 1);
  // Away from frame 2 again, the mark can enter it once more, and so the third press on the right
  // option is the second one to be heard.
  EXPECT_EQ(with(run("click demo.q.btn_1"), " sound "), Lines{"1 sound snd/yes.mp3 ch2"});
  EXPECT_TRUE(with(run("click demo.q.btn_2\nclick demo.q.btn_3"), " sound ").empty());
}

TEST(FeedbackFaces, PlaysItsFacesOnEveryAnswerAndNeverSounds) {
  Fixture run(package(R"(
    frames: 13
    kit: {kind: FeedbackFaces, options: {button_2: happy, button_1: sad}, right: button_2, armed: 13}
)"),
              kitRegistry());
  run("tick 12");
  // The quiz stands on frame 13, its arming frame, after twelve ticks. Wrong, right and wrong
  // again are pressed in turn to show that an earlier answer locks nothing: sad restarts at frame
  // 2 even after happy has played, and no sound line appears in the full trace.
  const Lines trace = run("click demo.q.button_1\nclick demo.q.button_2\nclick demo.q.button_1");
  EXPECT_EQ(trace, (Lines{"12 click demo.q.button_1 demo.q:button_1_click", "12 goto-play demo.q.sad 2",
                          "12 click demo.q.button_2 demo.q:button_2_click", "12 goto-play demo.q.happy 2",
                          "12 click demo.q.button_1 demo.q:button_1_click", "12 goto-play demo.q.sad 2"}));
}

// ---- BranchQuiz ---------------------------------------------------------------------

const std::string kBranch = package(R"(
    frames: 14
    labels: {a1: 2, a2: 3, a3: 4}
    kit: {kind: BranchQuiz, variant: labels, options: {button_6: a1, button_7: a2}, armed: 1, rests: [2, 14],
      next: {button: button_8, armed: 3, to: a3}, sound: snd/sentence.mp3}
)");

TEST(BranchQuiz, AWrongAnswerHoldsAndTheNextButtonWaitsForTheRightSegment) {
  Fixture run(kBranch, kitRegistry());
  // Label a1 is frame 2, which is among the rests, so the quiz stops as soon as it enters. The
  // mark beside the option is made on that same jump, before the script of the frame runs.
  EXPECT_EQ(run("click demo.q.button_6"),
            (Lines{"0 click demo.q.button_6 demo.q:button_6_click", "0 goto-play demo.q \"a1\"",
                   "0 new demo.q.button_6_mark", "0 enter demo.q 2", "0 stop demo.q"}));
  // The quiz was stopped on frame 2. If the rest were missing, these ticks would carry it through
  // frame 3 and arm the next button after a wrong answer.
  run("tick 3");
  EXPECT_EQ(run.clip("demo.q").frame(), 2);
  // The next button stands from its arming frame on; nothing there yet.
  EXPECT_TRUE(with(run("move 40 300\ndown\nup"), "click").empty());
  // Label a2 is frame 3, where the next button is armed. Only the first two lines are compared in
  // order; for the rest it is enough that the button is made and gets its listener.
  const Lines right = run("click demo.q.button_7");
  EXPECT_EQ(Lines(right.begin(), right.begin() + 2),
            (Lines{"3 click demo.q.button_7 demo.q:button_7_click", "3 goto-play demo.q \"a2\""}));
  EXPECT_TRUE(has(right, "3 new demo.q.button_8"));
  EXPECT_TRUE(has(right, "3 listen demo.q.button_8 click demo.q:button_8_click"));
  EXPECT_EQ(run("click demo.q.button_8"), (Lines{"3 click demo.q.button_8 demo.q:button_8_click",
                                                 "3 goto-play demo.q \"a3\"", "3 sound snd/sentence.mp3 ch1"}));
  // The next button led to a3, frame 4, which is no rest. Ten ticks reach frame 14, the last rest,
  // and the quiz halts there instead of starting over.
  run("tick 10");
  EXPECT_EQ(run.clip("demo.q").frame(), 14);
  EXPECT_FALSE(run.clip("demo.q").playing());
}

TEST(BranchQuiz, AnOptionPressedOnItsOwnLabelsFramePlaysOn) {
  Fixture run(kBranch, kitRegistry());
  run("click demo.q.button_6");
  // The quiz already stands on the frame of a1, so the jump does not enter it: the trace has no
  // enter and no stop, and the quiz is left playing.
  EXPECT_EQ(run("click demo.q.button_6"),
            (Lines{"0 click demo.q.button_6 demo.q:button_6_click", "0 goto-play demo.q \"a1\""}));
  EXPECT_TRUE(run.clip("demo.q").playing());
  // Playing on from frame 2, the quiz comes to frame 3 with the next tick, and the script there
  // arms the next button and stops it.
  const Lines on = run("tick 1");
  EXPECT_TRUE(has(on, "1 enter demo.q 3"));
  EXPECT_TRUE(has(on, "1 stop demo.q"));
}

TEST(BranchQuiz, FacesOwnPlaySadInPlaceOrJumpAndPlayHappy) {
  Fixture run(package(R"(
    frames: 45
    labels: {a1: 19, a2: 33}
    kit: {kind: BranchQuiz, variant: labels, options: {button_4: sad, button_5: a1}, right: button_5, faces: own,
      armed: 18, next: {button: button_6, armed: 32, to: a2}, rests: 45, sound: snd/fixed.mp3}
)"),
              kitRegistry());
  run("tick 17");
  // An option that names a face instead of a label plays that face and leaves the quiz where it
  // is. Seventeen ticks put it on frame 18, and it is still there after the click.
  EXPECT_EQ(run("click demo.q.button_4"),
            (Lines{"17 click demo.q.button_4 demo.q:button_4_click", "17 goto-play demo.q.sad 2"}));
  EXPECT_EQ(run.clip("demo.q").frame(), 18);
  // The right option does both: it jumps first, to a1 at frame 19, and plays happy after that. No
  // option speaks, since the sound of this form belongs to the next button.
  EXPECT_EQ(run("click demo.q.button_5"), (Lines{"17 click demo.q.button_5 demo.q:button_5_click",
                                                 "17 goto-play demo.q \"a1\"", "17 goto-play demo.q.happy 2"}));
  // Thirteen ticks lead from frame 19 to 32, where the next button is armed, and 17 + 13 gives the
  // 30 in its sound line.
  run("tick 13");
  EXPECT_EQ(run.clip("demo.q").frame(), 32);
  EXPECT_TRUE(has(run("click demo.q.button_6"), "30 sound snd/fixed.mp3 ch1"));
}

TEST(BranchQuiz, FlaggedNextJumpsThenStopsEverySoundAndSpeaks) {
  Fixture run(package(R"(
    frames: 61
    labels: {a1: 38, a3: 40, a4: 51}
    kit: {kind: BranchQuiz, variant: flagged, options: {button_2: a3, button_1: a1}, armed: 37, rests: [38, 39, 61],
      next: {button: button_3, armed: 50, to: a4}, sound: snd/corrected.mp3}
)"),
              kitRegistry());
  // After 36 ticks the options are armed on frame 37, and button_2 jumps to a3, frame 40. Ten more
  // ticks reach frame 50 at tick 46, the arming frame of the next button.
  run("tick 36\nclick demo.q.button_2");
  const Lines armed = run("tick 10");
  // Only the end of the trace is compared, as the frames on the way and the new button leave lines
  // of their own. The order is that of the other flagged kits: jump listener, flag listener, flag,
  // stop.
  EXPECT_EQ(Lines(armed.end() - 4, armed.end()),
            (Lines{"46 listen demo.q.button_3 click demo.q:button_3_click",
                   "46 listen demo.q.button_3 click demo.q:button_3_sound", "46 field demo.q fl_ToPlay true",
                   "46 stop demo.q"}));
  // The jump belongs to the first listener and the sound to the second, so the quiz has already
  // left for a4 when all sounds are stopped and the sentence begins.
  EXPECT_EQ(run("click demo.q.button_3"),
            (Lines{"46 click demo.q.button_3 demo.q:button_3_click", "46 goto-play demo.q \"a4\"",
                   "46 click demo.q.button_3 demo.q:button_3_sound", "46 sound-stop-all",
                   "46 sound snd/corrected.mp3 ch1", "46 field demo.q fl_SC ch1"}));
}

TEST(BranchQuiz, OptionsOnTwoConsecutiveFrames) {
  Fixture run(package(R"(
    frames: 12
    labels: {a1: 11, a3: 12}
    kit: {kind: BranchQuiz, variant: labels, options: {button_1: a1, button_2: a3},
      armed: [{frame: 9, stop: false}, 10], rests: [11, 12]}
)"),
              kitRegistry());
  // Given as a list, armed holds one entry per option in their order. The first entry must not
  // stop: a quiz halted on frame 9 would not come to frame 10, where button_2 gets its listener.
  // The second, a bare number, does stop.
  EXPECT_EQ(run("tick 9"), (Lines{"8 enter demo.q 9", "8 listen demo.q.button_1 click demo.q:button_1_click",
                                  "9 enter demo.q 10", "9 listen demo.q.button_2 click demo.q:button_2_click",
                                  "9 stop demo.q"}));
}

TEST(BranchQuiz, FramesFormSpeaksOnTheRightOptionAndSilentLabelsNever) {
  Fixture frames(package(R"(
    frames: 3
    kit: {kind: BranchQuiz, variant: frames, options: {button_4: 2, button_5: 3}, right: button_4, armed: 1,
      rests: [2, 3], sound: snd/happy.mp3}
)"),
                 kitRegistry());
  // Here options name frames directly, and with no next button the right option itself speaks,
  // after the quiz has moved and stopped on frame 2.
  EXPECT_EQ(frames("click demo.q.button_4"),
            (Lines{"0 click demo.q.button_4 demo.q:button_4_click", "0 goto-play demo.q 2",
                   "0 new demo.q.button_4_mark", "0 enter demo.q 2", "0 stop demo.q", "0 sound snd/happy.mp3 ch1"}));
  EXPECT_TRUE(with(frames("click demo.q.button_5"), " sound ").empty());
  Fixture silent(package(R"(
    frames: 3
    labels: {a1: 2, a2: 3}
    kit: {kind: BranchQuiz, variant: labels, options: {button_12: a1, button_13: a2}, armed: 1, rests: [2, 3]}
)"),
                 kitRegistry());
  // Both options of the silent quiz are pressed in one run, the second from the segment of the
  // first. That works because the listeners stay on after a jump, and it ends on frame 3.
  EXPECT_TRUE(with(silent("click demo.q.button_12\nclick demo.q.button_13"), " sound ").empty());
  EXPECT_EQ(silent.clip("demo.q").frame(), 3);
}

// Each segment shows, beside the option that sent the quiz there, whether
// it was the right one: the one whose segment arms the next button (or that
// the form names); with no right option, the choice alone.
TEST(BranchQuiz, EachSegmentMarksTheOptionThatLedThere) {
  // fill is the colour of the last item the mark draws, which tells the verdict apart: right,
  // wrong, or plain ink when the quiz has no right option.
  struct Case {
    const char* what;
    std::string quiz;
    const char* button;
    std::uint32_t fill;
  };
  const std::string silent = package(R"(
    frames: 3
    labels: {a1: 2, a2: 3}
    kit: {kind: BranchQuiz, variant: labels, options: {button_12: a1, button_13: a2}, rests: [2, 3]}
)");
  // Here the right option is written first but its label stands later. Label a2 is frame 13, and
  // playing on from there reaches the next button's arming at 23, so button_6 is right; a1 leads
  // to frame 11, a rest, so button_7 is wrong. Neither the order of options nor the order of
  // labels may decide it.
  const std::string rightFirst = package(R"(
    frames: 34
    labels: {a1: 11, a2: 13, a3: 24}
    kit: {kind: BranchQuiz, variant: flagged, options: {button_6: a2, button_7: a1}, armed: 10, rests: [11, 12, 34],
      next: {button: button_8, armed: 23, to: a3}, sound: snd/corrected.mp3}
)");
  const Case cases[] = {
      {"wrong, its segment first", kBranch, "button_6", art::colour::kWrong},
      {"right, its segment arms next", kBranch, "button_7", art::colour::kRight},
      {"right, named first", rightFirst, "button_6", art::colour::kRight},
      {"wrong, named second", rightFirst, "button_7", art::colour::kWrong},
      {"no right option", silent, "button_13", art::colour::kInk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture run(c.quiz, kitRegistry());
    const std::string button = std::string("demo.q.") + c.button, mark = button + "_mark";
    // Twelve ticks are enough for the latest arming among these quizzes, frame 10, and a quiz
    // armed earlier waits at its stop. The two ticks after the click show that the mark is not
    // gone with the first frame of its segment.
    run("tick 12\nclick " + button + "\ntick 2");
    const auto look = drawnNow(run.clip(mark));
    ASSERT_FALSE(look.empty());
    EXPECT_EQ(look.back().fill, c.fill);
    // The mark has to share some height with its option and begin at or beyond the option's right
    // edge. Heights need not match exactly, so the two may differ in size.
    const stage::Rect at = drawn(run.clip(mark)), option = drawn(run.clip(button));
    EXPECT_TRUE(at.y < option.y + option.h && option.y < at.y + at.h && at.x >= option.x + option.w)
        << "beside its option";
  }
  Fixture run(kBranch, kitRegistry());
  // The next button leads to frame 4 and four ticks more to frame 8, well out of the segment that
  // button_7 opened on frame 3. The mark has to survive that jump.
  run("click demo.q.button_7\nclick demo.q.button_8\ntick 4");
  EXPECT_EQ(drawnNow(run.clip("demo.q.button_7_mark")).front().fill, art::colour::kRight)
      << "the tick stays while the quiz plays on to the answer sentence";
}

// ---- the question chain ---------------------------------------------------------------

// Three questions (the chain's own has ten): each answer stops every sound
// on frame 3, speaks on frame 4 and moves the chain on at frame 6, its last.
const std::string kChain = R"(
package: demo
main: main
symbols:
  main:
    sound: {path: snd/narration.mp3}
    children:
      - {name: chain, symbol: addi_1_38}
  addi_1_38:
    kit: {kind: QuestionChain, variant: questions, answers: {nurse: AnsNurse, farmer: AnsFarmer, cleaner: AnsCleaner},
      questions: [snd/q2.mp3, snd/q3.mp3], restart: {button: button_3, to: a1}}
  AnsNurse:
    kit: {kind: QuestionChain, variant: answer, stops_all: 3, sound: snd/nurse.mp3, moves_on: 6, to: p1, word: nurse}
  AnsFarmer:
    kit: {kind: QuestionChain, variant: answer, stops_all: 3, sound: snd/farmer.mp3, moves_on: 6, to: p2}
  AnsCleaner:
    kit: {kind: QuestionChain, variant: answer, stops_all: 3, sound: snd/cleaner.mp3, moves_on: 6, to: p3}
)";

TEST(QuestionChain, EachAnswerStopsEverySoundSpeaksAndMovesTheChainOn) {
  Fixture run(kChain, kitRegistry());
  // Reaching question 1 is part of the start, so its listener is looked for in the start trace.
  // The chain's sounds belong to questions 2 and 3 only.
  const Lines start = run.startTrace();
  EXPECT_TRUE(with(start, "q2.mp3").empty());  // question 1 is not spoken
  EXPECT_TRUE(has(start, "0 listen demo.chain.button_1 click demo.chain:button_1_click"));
  // The answer clip is sent to frame 2 by the click, and the ticks take it to 3, 4 and 5. Frame 3
  // stops all sounds, frame 4 speaks, and frame 5 has no script and leaves no line. The narration
  // had ch1, so the answer is on ch2.
  EXPECT_EQ(run("click demo.chain.button_1\ntick 3"),
            (Lines{"0 click demo.chain.button_1 demo.chain:button_1_click", "0 goto-play demo.chain.nurse 2",
                   "1 enter demo.chain.nurse 3", "1 sound-stop-all", "2 enter demo.chain.nurse 4",
                   "2 field demo.chain.nurse amyExternalSound_1 <sound snd/nurse.mp3>", "2 sound snd/nurse.mp3 ch2",
                   "2 field demo.chain.nurse myChannel_1 ch2"}));
  EXPECT_EQ(run.session().sound().audible(), Lines{"snd/nurse.mp3 ch2"});  // the narration was cut
  // Frame 6 of the answer moves the chain, one level up, to p1. That single step swaps button_1
  // for button_2, speaks question 2, arms the new button and stops the chain, so the next question
  // is ready within the same tick.
  const Lines on = run("tick 1");
  EXPECT_EQ(on, (Lines{"4 enter demo.chain.nurse 6", "4 goto-play demo.chain \"p1\"", "4 drop demo.chain.button_1",
                       "4 new demo.chain.button_2", "4 enter demo.chain 2",
                       "4 field demo.chain amyExternalSound_10 <sound snd/q2.mp3>", "4 sound snd/q2.mp3 ch3",
                       "4 field demo.chain myChannel_10 ch3",
                       "4 listen demo.chain.button_2 click demo.chain:button_2_click", "4 stop demo.chain"}));
  // Frame 6 is the last one of the answer, so the tick wraps it to frame 1, where it rests until
  // it is sent to frame 2 again.
  run("tick 1");
  EXPECT_EQ(run.clip("demo.chain.nurse").frame(), 1);
  EXPECT_FALSE(run.clip("demo.chain.nurse").playing());
}

TEST(QuestionChain, APressRepeatedDuringTheAnswerMovesTheChainOnOnce) {
  Fixture run(kChain, kitRegistry());
  // After three ticks the answer stands on frame 5, one before the frame that moves the chain. The
  // second press throws it back to 2, so the first pass does not get to move anything.
  run("click demo.chain.button_1\ntick 3\nclick demo.chain.button_1");
  const Lines rest = run("tick 12");
  // The pass started by the second press gets through frames 3, 4 and 6 in four ticks, and the
  // other eight would show a second move. The pattern ends in a quote and p so that it matches the
  // chain's jumps to a question and not the restarts of its answer clips.
  EXPECT_EQ(with(rest, "goto-play demo.chain \"p").size(), 1u);
  EXPECT_EQ(with(rest, " sound snd/nurse.mp3 ").size(), 1u);
  EXPECT_EQ(run.clip("demo.chain").frame(), 2);
}

TEST(QuestionChain, TheClosingFrameStartsTheChainOverAtQuestionOne) {
  Fixture run(kChain, kitRegistry());
  // An answer needs four ticks from frame 2 to frame 6, where it moves the chain, and the fifth
  // returns it to rest. Three rounds take the chain through frames 2 and 3 to the closing frame 4
  // at tick 15.
  for (int k = 1; k <= 3; ++k) run("click demo.chain.button_" + std::to_string(k) + "\ntick 5");
  EXPECT_EQ(run.clip("demo.chain").frame(), 4);
  // The closing frame uses the name button_3 again, the name of the third question's button. The
  // listener that answers is therefore the restart one, not the click one of question 3.
  const Lines again = run("click demo.chain.button_3");
  EXPECT_EQ(Lines(again.begin(), again.begin() + 2),
            (Lines{"15 click demo.chain.button_3 demo.chain:button_3_restart", "15 goto-play demo.chain \"a1\""}));
  EXPECT_TRUE(has(again, "15 listen demo.chain.button_1 click demo.chain:button_1_click"));
  EXPECT_EQ(run.clip("demo.chain").frame(), 1);
  EXPECT_TRUE(with(again, "q2.mp3").empty());
  // Channel numbers are not handed out again after a stop. The narration had ch1, the first round
  // used ch2 to ch6 for three answers and two questions, and the nurse's answer of the new round
  // took ch7, which leaves ch8 for question 2. Its frame comes four ticks after 15, at 19.
  EXPECT_TRUE(has(run("click demo.chain.button_1\ntick 5"), "19 sound snd/q2.mp3 ch8"));
}

// ---- the generated look ----------------------------------------------------------

TEST(Quizzes, GeneratedOptionsMarksFacesAndControlsKeepApartWithinTheStage) {
  // The blocks are chosen for what has to find room together: four options with a mark each and a
  // hint, an intro button, faces of the quiz's own, a next button, and one mark shared by three
  // options beside a hint.
  const char* quizzes[] = {
      "{kind: ChoiceQuiz, variant: plain, options: {b1: m1, b2: m2, b3: m3, b4: m4}, right: b2, hint: {at: own, "
      "name: blink}, sound: snd/x.mp3}",
      "{kind: ChoiceQuiz, variant: asked, intro: {button: i, armed: 1, to: 1}, options: {b1: m1, b2: m2, b3: m3}, "
      "right: b3, sound: snd/x.mp3}",
      "{kind: ChoiceQuiz, variant: plain, options: {b1: sad, b2: sad, b3: happy}, right: b3, faces: own, "
      "sound: snd/x.mp3}",
      "{kind: BranchQuiz, variant: labels, options: {b1: sad, b2: 1}, right: b2, faces: own, next: {button: nx, "
      "armed: 1, to: 1}, sound: snd/x.mp3}",
      "{kind: ChoiceQuiz, variant: plain, options: {b1: sad_1, b2: go_1, b3: sad_1, b4: sad_1}, right: b2, "
      "hint: own, sound: snd/x.mp3}",
  };
  for (const char* quiz : quizzes) {
    Fixture run(package(std::string("    kit: ") + quiz + "\n"), kitRegistry());
    const auto& children = run.clip("demo.q").children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      // The check uses the drawn extent, not the clip's position, so a label that sticks out of
      // its button counts as well. The numbers are the 800 by 600 stage.
      const stage::Rect a = drawn(*children[i]);
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= 800 && a.y + a.h <= 600) << quiz << children[i]->name();
      // Starting j after i compares each pair once and keeps a clip from being tested against
      // itself.
      for (std::size_t j = i + 1; j < children.size(); ++j)
        EXPECT_FALSE(a.overlaps(drawn(*children[j]))) << quiz << ": " << children[i]->name() << " "
                                                      << children[j]->name();
    }
    // With few or no children the loops above would pass without checking much, so the quiz must
    // have generated at least four.
    EXPECT_GE(children.size(), 4u) << quiz;
  }
}

// Before a click nothing stands beside the options, whatever clips the marks
// are: generated ones, and an answer cue the package places, which rests as
// an outline elsewhere (the main timeline shows its class too).
TEST(Quizzes, NothingBesideTheOptionsTellsTheAnswerBeforeAClick) {
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    children:
      - {name: q, symbol: Quiz}
      - {name: cue, symbol: YesCue, x: 500, y: 400}
  Quiz:
    kit: {kind: ChoiceQuiz, variant: plain, options: {btn_1: ans_not, btn_2: ans_yes, btn_3: ans_not1}, right: btn_2}
    children: [{name: ans_yes, symbol: YesCue, x: 212, y: 125}]
  YesCue:
    kit: {kind: AnswerCue, variant: frame-2, sound: snd/yes.mp3}
)",
              kitRegistry());
  // The empty look has to hold for the wrong marks as well as the right one: a mark visible on
  // just one row would give the answer away as much as a tick.
  for (const char* mark : {"ans_not", "ans_yes", "ans_not1"})
    EXPECT_TRUE(drawnNow(run.clip(std::string("demo.q.") + mark)).empty()) << mark;
  EXPECT_FALSE(drawnNow(run.clip("demo.cue")).empty()) << "the cue's class keeps its outline where no quiz holds it";
  // The quiz block names no sound, so the one that is heard comes from the cue placed in it as
  // ans_yes. The look is checked after the click to show that this same clip, empty before, now
  // draws and reads as the answer.
  EXPECT_EQ(with(run("click demo.q.btn_2"), " sound "), Lines{"0 sound snd/yes.mp3 ch1"});
  EXPECT_TRUE(reads(run.clip("demo.q.ans_yes"), "Answer"));
  EXPECT_FALSE(drawnNow(run.clip("demo.q.ans_yes")).empty());
  // A generated mark is checked six ticks after its click, when it has played some way from frame
  // 2: it draws by then, and its first item has the colour for wrong.
  run("click demo.q.btn_1\ntick 6");
  EXPECT_EQ(drawnNow(run.clip("demo.q.ans_not")).front().fill, art::colour::kWrong);
}

// A mark of one option stands in its row. A verdict that several options
// share (a shared mark, the quiz's own faces) belongs to none of them: it
// stands under the column of options, a clear gap below the last and clear
// of a next button, and the quiz tells checkers which clips these are.
TEST(Quizzes, VerdictsThatSeveralOptionsShareStandUnderTheOptions) {
  struct Case {
    const char* kit;
    Lines options;
    // The texts must match the quiz's own list in wording and order. Marks and faces that options
    // start are written with self, while happy in the branch quiz is written bare, because there
    // it is played along with the right option's jump and not named by an option.
    Lines verdicts;    // as the quiz names them from itself
    const char* next;  // the next button, or null
  };
  // A mark counts as shared once two options start it: sad_1 serves two wrong options in the first
  // case and three in the second, while go_1, started by one option, is not in the list. Faces
  // count even where one option alone plays them.
  const Case cases[] = {
      {"{kind: ChoiceQuiz, variant: plain, options: {button_1: sad_1, button_2: go_1, button_3: sad_1}, right: "
       "button_2, hint: own, sound: snd/go.mp3}",
       {"button_1", "button_2", "button_3"}, {"self.sad_1"}, nullptr},
      {"{kind: ChoiceQuiz, variant: plain, options: {b1: sad_1, b2: go_1, b3: sad_1, b4: sad_1}, right: b2, "
       "sound: snd/x.mp3}",
       {"b1", "b2", "b3", "b4"}, {"self.sad_1"}, nullptr},
      {"{kind: ChoiceQuiz, variant: plain, options: {b1: sad, b2: happy, b3: sad}, right: b2, faces: own, "
       "sound: snd/x.mp3}",
       {"b1", "b2", "b3"}, {"self.sad", "self.happy"}, nullptr},
      {"{kind: FeedbackFaces, options: {button_2: happy, button_1: sad}, right: button_2, armed: 1}",
       {"button_2", "button_1"}, {"self.happy", "self.sad"}, nullptr},
      {"{kind: BranchQuiz, variant: labels, options: {b1: sad, b2: 1}, right: b2, faces: own, next: {button: nx, "
       "armed: 1, to: 1}, sound: snd/x.mp3}",
       {"b1", "b2"}, {"self.sad", "happy"}, "nx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kit);
    Fixture run(package(std::string("    kit: ") + c.kit + "\n"), kitRegistry());
    const auto box = [&](const std::string& name) { return drawn(run.clip("demo.q." + name)); };
    EXPECT_EQ(run.clip("demo.q").symbol().board.verdicts, c.verdicts);
    double last = 0;
    // The lowest bottom edge is searched over all options instead of taken from the last one, so
    // the check does not depend on the order in which they are written or placed.
    for (const auto& option : c.options) last = std::max(last, box(option).y + box(option).h);
    for (const auto& verdict : c.verdicts) {
      // The name is resolved from the quiz, the same clip the texts are written from, so both
      // self.sad and a bare happy lead to a child of it.
      const stage::Rect at = drawn(*stage::Target::parse(verdict)->resolve(run.clip("demo.q")));
      // Twenty is the smallest gap accepted between the column and a verdict; with less, the
      // verdict could be taken for the mark of the last option.
      EXPECT_GE(at.y, last + 20) << verdict;
      EXPECT_GE(at.x, box(c.options.front()).x) << verdict << " stands under the column";
      // Where there is a next button, the verdicts have to end above it, which puts them between
      // the options and the way on.
      if (c.next) {
        EXPECT_LE(at.y + at.h, box(c.next).y) << verdict;
      }
    }
  }
  // The first case is built again for the opposite rule: go_1 belongs to button_2 alone and has to
  // overlap that option's row in height. The shared sad_1 must not name an option, as it answers
  // for two of them.
  Fixture run(package(std::string("    kit: ") + cases[0].kit + "\n"), kitRegistry());
  const stage::Rect go = drawn(run.clip("demo.q.go_1")), option = drawn(run.clip("demo.q.button_2"));
  EXPECT_TRUE(go.y < option.y + option.h && option.y < go.y + go.h) << "go_1 stands in its option's row";
  EXPECT_TRUE(reads(run.clip("demo.q.sad_1"), "Try again")) << "the shared cross names no option";
}

// The two faces stand side by side, each saying what it judges.
TEST(Quizzes, TheFacesStandSideBySideAndSayWhatTheyJudge) {
  Fixture run(package("    kit: {kind: FeedbackFaces, options: {button_2: happy, button_1: sad}, right: button_2}\n"),
              kitRegistry());
  const stage::Instance &happy = run.clip("demo.q.happy"), &sad = run.clip("demo.q.sad");
  EXPECT_TRUE(reads(happy, "Right!"));
  EXPECT_TRUE(reads(sad, "Try again"));
  // Equal y puts the faces on one line, and the check below keeps happy wholly to the left of sad,
  // with touching edges still allowed.
  EXPECT_EQ(happy.y(), sad.y());
  EXPECT_LE(drawn(happy).x + drawn(happy).w, drawn(sad).x);
}

// The controls that play a sentence say so; the deck's own next arrow beside
// them already reads as the way on.
TEST(Quizzes, GeneratedControlsSayWhatTheyDo) {
  // Each pair is a block and the name of the control to read in it: the intro button of an asked
  // quiz and the next button of a branch quiz.
  const std::pair<const char*, const char*> controls[] = {
      {"{kind: ChoiceQuiz, variant: asked, intro: {button: i, armed: 1, to: 1}, options: {b1: m1, b2: m2, b3: m3}, "
       "right: b3, sound: snd/x.mp3}",
       "i"},
      {"{kind: BranchQuiz, variant: labels, options: {b1: 1, b2: 2}, rests: 2, next: {button: nx, armed: 1, to: 1}, "
       "sound: snd/x.mp3}",
       "nx"},
  };
  for (const auto& [quiz, button] : controls) {
    Fixture run(package(std::string("    kit: ") + quiz + "\n"), kitRegistry());
    EXPECT_TRUE(reads(run.clip(std::string("demo.q.") + button), "Listen")) << quiz;
    // Options are labelled apart from the controls: b1 is the first option in both blocks and
    // reads "a", not its clip name.
    EXPECT_TRUE(reads(run.clip("demo.q.b1"), "a")) << quiz;
  }
}

// ---- refused blocks -----------------------------------------------------------------

TEST(Quizzes, RefusedBlocksNameTheirLineAndReason) {
  // reason is a part of the expected message, enough to tell which rule refused the block.
  struct Case {
    const char* kit;
    const char* reason;
  };
  // Some rules need their numbers seen. Two answers with an empty questions list are refused
  // because question 2 has no sound. An answer that stops sounds on frame 15 and moves on at 15
  // leaves no frame to speak on, whereas the chain above uses 3, 4 and 6. Three armings for two
  // options fit neither one for all nor one each.
  const Case cases[] = {
      {"{kind: ChoiceQuiz, variant: chosen, options: {a: m1, b: m2, c: m3}, right: a, armed: 1, sound: snd/x.mp3}",
       "expected plain, asked, flagged"},
      {"{kind: ChoiceQuiz, variant: plain, options: {a: m1, b: m2, c: m3}, right: d, armed: 1, sound: snd/x.mp3}",
       "the right option must be one of the options"},
      {"{kind: ChoiceQuiz, variant: plain, options: {a: m1, b: m2, c: m3, d: m4, e: m5}, right: a, armed: 1, "
       "sound: snd/x.mp3}",
       "expected 3 to 4 options"},
      {"{kind: ChoiceQuiz, variant: plain, options: {a: m1, b: m2, c: m3}, right: c, "
       "faces: parent, armed: 1, sound: snd/x.mp3}",
       "has no label \"a2\""},
      {"{kind: BranchQuiz, variant: labels, options: {a: 1, b: 1}, sound: snd/x.mp3}",
       "without a next button the quiz speaks nothing"},
      {"{kind: ChoiceQuiz, variant: flagged, options: {a: m1, b: m2, c: m3}, right: a}", "missing key \"sound\""},
      {"{kind: ChoiceQuiz, variant: plain, options: {a: m1, b: m2, c: m3}, right: a, armed: 1, sound: /etc/x.mp3}",
       "/etc/x.mp3"},
      {"{kind: ChoiceQuiz, variant: plain, intro: {button: i, armed: 1, to: a2}, options: {a: m1, b: m2, c: m3}, "
       "right: a, armed: 1, sound: snd/x.mp3}",
       "only an asked quiz has an intro button"},
      {"{kind: FeedbackFaces, options: {a: happy, b: sad}, right: a, armed: 1, sound: snd/x.mp3}", "unknown key"},
      {"{kind: BranchQuiz, variant: frames, options: {a: 2, b: 3}, right: a, armed: 1, next: {button: n, armed: 2, "
       "to: 3}, sound: snd/x.mp3}",
       "the frames form has no next button"},
      {"{kind: BranchQuiz, variant: labels, options: {a: a9, b: 1}, armed: 1}", "has no label \"a9\""},
      {"{kind: BranchQuiz, variant: labels, options: {a: 1, b: 2}, next: {button: b, armed: 1, to: 1}, "
       "sound: snd/x.mp3}",
       "the next button is not one of the options"},
      {"{kind: BranchQuiz, variant: labels, options: {a: 1, b: 1}, armed: [1, 2, 3]}",
       "one arming for all options, or one per option"},
      {"{kind: QuestionChain, variant: questions, answers: {x: Quiz, y: Quiz}, questions: [], restart: {button: b, "
       "to: a1}}",
       "give the sounds of questions 2 to the last"},
      {"{kind: QuestionChain, variant: questions, answers: {x: Nobody, y: Quiz}, questions: [snd/q.mp3], "
       "restart: {button: b, to: a1}}",
       "no class named \"Nobody\""},
      {"{kind: QuestionChain, variant: answer, stops_all: 15, sound: snd/x.mp3, moves_on: 15, to: p1}",
       "moves the chain on after it has spoken"},
  };
  for (const auto& c : cases)
    expectRefusedAt(package(std::string("    kit: ") + c.kit + "\n"), kitRegistry(), 8, c.reason);
}

// A wrong option that gives the right one's verdict: it starts the right
// option's mark, plays its face, or sends the quiz to its segment. The right
// answer would read "Try again", or a wrong one as right.
TEST(Quizzes, AWrongOptionWithTheRightOnesVerdictIsRefusedAtItsEntry) {
  // field is the full path of the refused entry, down to the option's name. It has to point at the
  // wrong option, not at the right one whose verdict it takes.
  struct Case {
    const char* kit;
    const char* field;
    const char* reason;
  };
  // Position does not decide who is refused: with b right, the later c is named, and with c right,
  // the earlier b is. Where a branch quiz names no right option, the segment that arms the next
  // button decides. Options a and b both lead to frame 2 there, and the later entry, b, is the one
  // refused.
  const Case cases[] = {
      {"{kind: ChoiceQuiz, variant: plain, options: {a: m1, b: m3, c: m3}, right: c}", "symbols.Quiz.kit.options.b",
       "b is a wrong option, yet it starts m3 as the right option c does"},
      {"{kind: ChoiceQuiz, variant: plain, options: {a: m1, b: {to: m3, from: 3}, c: {to: m3, from: 3}}, right: b}",
       "symbols.Quiz.kit.options.c", "c is a wrong option, yet it starts m3 as the right option b does"},
      {"{kind: FeedbackFaces, options: {a: happy, b: happy}, right: a}", "symbols.Quiz.kit.options.b",
       "b is a wrong option, yet it starts happy"},
      {"{kind: BranchQuiz, variant: labels, options: {a: happy, b: 1}, right: b, faces: own}",
       "symbols.Quiz.kit.options.a", "a is a wrong option, yet it plays happy"},
      {"{kind: BranchQuiz, variant: frames, options: {a: 1, b: 1}, right: a, sound: snd/x.mp3}",
       "symbols.Quiz.kit.options.b", "b is a wrong option, yet it sends the quiz to frame 1 as the right option a does"},
      {"{kind: BranchQuiz, variant: labels, options: {a: 2, b: 2}, next: {button: n, armed: 3, to: 3}, sound: snd/x.mp3}",
       "symbols.Quiz.kit.options.b", "b sends the quiz to frame 2 as a does, whose segment arms the next button"},
  };
  for (const auto& c : cases)
    expectRefusedAt(package(std::string("    kit: ") + c.kit + "\n"), kitRegistry(), 8, c.reason, c.field);
  // A label and the frame it stands on start a mark alike.
  expectRefusedAt(package("    kit: {kind: ChoiceQuiz, variant: plain, options: {a: m1, b: {to: m3, from: a2}, c: "
                          "{to: m3, from: 2}}, right: c}\n    children: [{name: m3, symbol: Mark}]\n",
                          "  Mark: {frames: 6, labels: {a2: 2}}\n"),
                  kitRegistry(), 9, "b is a wrong option, yet it starts m3 as the right option c does",
                  "symbols.Quiz.kit.options.b");
  // Wrong options may share a mark of their own, and a mark may start from
  // another frame for the right one.
  for (const char* kit : {"{kind: ChoiceQuiz, variant: plain, options: {a: m1, b: m1, c: m3}, right: c}",
                          "{kind: ChoiceQuiz, variant: plain, options: {a: m1, b: {to: m1, from: 3}, c: m3}, right: b}"})
    EXPECT_NO_THROW(format::readPackage(package(std::string("    kit: ") + kit + "\n"), "quiz.yaml", kitRegistry())) << kit;
}

}  // namespace
