// Reveal clips: RevealButton boards, SelfReveal and ExclusiveReveal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "kit_support.h"

using namespace kit_support;

namespace {

// Builds small clips from kit blocks, runs them under scripted clicks and ticks, and compares
// trace lines, frames, visibility and sounds with what is expected. A block usually passes through
// kitClip, or through package where the test sets frames, labels or children itself, and run then
// yields a player. Calling the player with a script returns the trace of that script alone, while
// clips, tick count and sound channels carry over to the next call, so the order of calls within a
// test matters. The last test takes the other path: its blocks must be refused with a stated
// reason.
const std::string kThreeButtons =
    "buttons: [{btn: b1, to: ans_1, sound: snd/1.mp3}, {btn: b2, to: ans_2, sound: snd/2.mp3}, "
    "{btn: b3, to: ans_3, sound: snd/3.mp3}]";

// Trace lines open with the tick count at which they happened, so tick(6, "stop k.c") gives "6
// stop k.c".
std::string tick(int t, const std::string& rest) { return std::to_string(t) + " " + rest; }

// ---- RevealButton -----------------------------------------------------------------

TEST(RevealButton, ABoardThatHidesItsButtonsEndsWithEveryAnswerShownAndNoButtonLeft) {
  // Armed without a stop on a looping clip: the arming frame comes round
  // again and again, and still brings no button back.
  auto k = run(package("    frames: 2\n    kit: {kind: RevealButton, variant: spoken, " + kThreeButtons +
                       ", armed: {frame: 1, stop: false}, hides_button: true}\n"));
  // The last click aims at b1, which its first click hid. Ten ticks on a two-frame loop have
  // passed the arming frame several times by then, so a fourth sound line would mean that the
  // button had come back.
  EXPECT_EQ(soundsOf(k("click k.c.b1\nclick k.c.b2\nclick k.c.b3\ntick 10\nclick k.c.b1")),
            (Lines{"sound snd/1.mp3 ch1", "sound snd/2.mp3 ch2", "sound snd/3.mp3 ch3"}));
  for (const std::string n : {"1", "2", "3"}) {
    EXPECT_FALSE(k.clip("k.c.b" + n).visible()) << n;
    auto& answer = k.clip("k.c.ans_" + n);
    // Ten ticks are enough for the answer to run out, and it must then rest on its last frame
    // instead of looping.
    EXPECT_EQ(answer.frame(), answer.symbol().frameCount) << n;  // the end of its run
    EXPECT_FALSE(answer.playing()) << n;
  }
}

TEST(RevealButton, AButtonThatStaysRestartsItsTargetAndSpeaksOverItselfOnEveryClick) {
  auto k = run(kitClip("{kind: RevealButton, variant: spoken, " + kThreeButtons + "}"));
  for (int click = 1; click <= 3; ++click) {
    k("tick 3");
    // Ticks add up across calls on the same player, so the three clicks fall at ticks 3, 6 and 9.
    const int t = 3 * click;
    EXPECT_EQ(k("click k.c.b2"), (Lines{tick(t, "click k.c.b2 k.c:b2_click"), tick(t, "goto-play k.c.ans_2 2"),
                                        tick(t, "sound snd/2.mp3 ch" + std::to_string(click))}));
    // The jump takes effect at once, without a tick. From the second click on, the answer has had
    // three ticks to move past frame 2, so finding it there again proves a restart.
    EXPECT_EQ(k.clip("k.c.ans_2").frame(), 2);
  }
  // A click stops nothing that is already sounding: the three copies of the same file overlap,
  // each on a channel of its own.
  EXPECT_EQ(k.session().sound().audible(), (Lines{"snd/2.mp3 ch1", "snd/2.mp3 ch2", "snd/2.mp3 ch3"}));
}

TEST(RevealButton, TheHintGoesOnlyWithTheButtonsThatNameIt) {
  auto k =
      run(kitClip("{kind: RevealButton, variant: silent, buttons: [{btn: b1, to: ans_1}, {btn: b2, to: ans_2}], "
                  "hint: {at: own, buttons: [b1]}}"));
  // b2 goes first because the click on b1 hides the hint for good; in the other order this check
  // could not tell which button had done it.
  k("click k.c.b2");
  EXPECT_TRUE(k.clip("k.c.blink").visible());
  EXPECT_EQ(k("click k.c.b1"), (Lines{"0 click k.c.b1 k.c:b1_click", "0 goto-play k.c.ans_1 2", "0 hide k.c.blink"}));
}

TEST(RevealButton, AClickHidesItsButtonAndTheHintInTheOrderTheClipGives) {
  // Each row gives the extra key and the two clips in the order they must be hidden. Without the
  // key the button goes before the hint, with hint_first the hint goes before the button; the
  // sound comes last in both.
  for (const auto& [order, first, second] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"", "k.c.b", "k.c.blink"}, {", hint_first: true", "k.c.blink", "k.c.b"}}) {
    SCOPED_TRACE(order);
    auto k = run(kitClip("{kind: RevealButton, variant: spoken, btn: b, to: ans_1, sound: snd/a.mp3, hides_button: true, "
                         "hint: own" + order + "}"));
    EXPECT_EQ(k("click k.c.b"), (Lines{"0 click k.c.b k.c:b_click", "0 goto-play k.c.ans_1 2", "0 hide " + first,
                                      "0 hide " + second, "0 sound snd/a.mp3 ch1"}));
  }
}

TEST(RevealButton, OnlyTheButtonsGivenASoundSpeak) {
  auto k =
      run(kitClip("{kind: RevealButton, variant: spoken, hides_button: true, buttons: [{btn: b1, to: ans_1}, "
                  "{btn: b2, to: ans_2}, {btn: b3, to: ans_3, sound: snd/3.mp3}, {btn: b4, to: ans_4}]}"));
  EXPECT_EQ(k("click k.c.b1"), (Lines{"0 click k.c.b1 k.c:b1_click", "0 goto-play k.c.ans_1 2", "0 hide k.c.b1"}));
  // b3 is the third button and still gets ch1: channels are numbered by sounds played, not by a
  // button's place in the block.
  EXPECT_EQ(soundsOf(k("click k.c.b2\nclick k.c.b3\nclick k.c.b4")), (Lines{"sound snd/3.mp3 ch1"}));
}

TEST(RevealButton, FlagStopAllSilencesTheNarrationRestartsTheTargetAndSpeaksFromTheStart) {
  auto k =
      run(kitClip("{kind: RevealButton, variant: flagged, form: flag-stopall, btn: button_9, to: ans_2, "
                  "sound: snd/answer.mp3}"));
  // The narration takes ch1 and the first click's answer ch2, so the second click speaks on ch3.
  // Stopping all sounds does not set the numbering back.
  k.stage().playSound("snd/narration.mp3");
  k("click k.c.button_9\ntick 4");
  // A flagged button carries two click listeners. The first restarts the target; the second stops
  // all sounds, starts its own and keeps the new channel in a field of the clip.
  EXPECT_EQ(k("click k.c.button_9"), (Lines{"4 click k.c.button_9 k.c:button_9_click", "4 goto-play k.c.ans_2 2",
                                            "4 click k.c.button_9 k.c:button_9_sound", "4 sound-stop-all",
                                            "4 sound snd/answer.mp3 ch3", "4 field k.c fl_SC ch3"}));
  EXPECT_EQ(k.session().sound().audible(), (Lines{"snd/answer.mp3 ch3"}));
}

TEST(RevealButton, FlagToggleStopAllStopsOnTheSecondClickAndStillRestartsTheTarget) {
  auto k =
      run(kitClip("{kind: RevealButton, variant: flagged, form: flag-toggle-stopall, btn: b, to: ans_1, "
                  "sound: snd/chant.mp3}"));
  EXPECT_EQ(soundsOf(k("click k.c.b")), (Lines{"sound-stop-all", "sound snd/chant.mp3 ch1"}));
  // Moves the target on from frame 2, so that the frame check after the second click can only pass
  // if that click restarted it.
  k("tick 3");
  // The second click stops just the channel this button started, where the first and third clear
  // all sounds before they play. The third then speaks on ch2, as the stopped ch1 is not used
  // again.
  EXPECT_EQ(soundsOf(k("click k.c.b")), (Lines{"sound-stop ch1"}));
  EXPECT_EQ(k.clip("k.c.ans_1").frame(), 2);
  EXPECT_EQ(soundsOf(k("click k.c.b")), (Lines{"sound-stop-all", "sound snd/chant.mp3 ch2"}));
}

// A start frame given on a button holds for its whole target list, as with ans_1 and pic_1. Given
// on a single target it holds for that one alone, and a bare name starts at frame 2. A held target
// is parked on its frame instead of playing on.
TEST(RevealButton, StartFramesAndHeldTargets) {
  auto k =
      run(kitClip("{kind: RevealButton, variant: silent, buttons: [{btn: b1, to: [ans_1, pic_1], from: 3}, "
                  "{btn: b2, to: [{to: ans_2, holds: 2}, {to: pic_2, from: 3}, ans_3]}]}"));
  k("click k.c.b1\nclick k.c.b2");
  struct Expect {
    const char* clip;
    int frame;
    bool playing;
  };
  // No tick follows the clicks, so these are the frames the jumps themselves landed on.
  for (const auto& e : {Expect{"k.c.ans_1", 3, true}, Expect{"k.c.pic_1", 3, true}, Expect{"k.c.ans_2", 2, false},
                        Expect{"k.c.pic_2", 3, true}, Expect{"k.c.ans_3", 2, true}}) {
    EXPECT_EQ(k.clip(e.clip).frame(), e.frame) << e.clip;
    EXPECT_EQ(k.clip(e.clip).playing(), e.playing) << e.clip;
  }
}

TEST(RevealButton, ATargetWhoseRunIsFrameTwoHidesAgainOnTheSecondStart) {
  auto k =
      run(package("    kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}\n"
                  "    children: [{name: ans_1, symbol: Two}]\n",
                  "  Two:\n    frames: 2\n    scripts: {1: [stop], 2: [stop]}\n"));
  auto& answer = k.clip("k.c.ans_1");
  // From frame 1 the jump enters frame 2 and its stop holds it there. The second click jumps to
  // the frame the clip is already on, so that stop does not run again; the clip plays, wraps to
  // frame 1 on the tick and stops there. The third click opens it once more.
  const std::pair<int, bool> seen[] = {{2, false}, {1, false}, {2, false}};
  for (const auto& [frame, playing] : seen) {
    k("click k.c.b\ntick");
    EXPECT_EQ(answer.frame(), frame);
    EXPECT_EQ(answer.playing(), playing);
  }
}

// A hotspot answers clicks like a button but is an ordinary clip with frames. That is why it can
// stand in its own target list and be sent to frame 2 along with the answer.
TEST(RevealButton, AHotspotRevealsWithoutTheHandCursorAndMayPlayItself) {
  auto k =
      run(kitClip("{kind: RevealButton, variant: spoken, btn: spot, hotspot: true, to: [ans_1, spot], "
                  "sound: snd/spot.mp3}"));
  auto& spot = k.clip("k.c.spot");
  EXPECT_FALSE(spot.handCursor());
  EXPECT_FALSE(spot.isButton());
  EXPECT_EQ(k("click k.c.spot"), (Lines{"0 click k.c.spot k.c:spot_click", "0 goto-play k.c.ans_1 2",
                                        "0 goto-play k.c.spot 2", "0 sound snd/spot.mp3 ch1"}));
  EXPECT_EQ(spot.frame(), 2);
}

TEST(RevealButton, AResetToAGeneratedLabelBringsBackTheStartLook) {
  auto k =
      run(kitClip("{kind: RevealButton, variant: spoken, buttons: [{btn: b1, to: ans_1, sound: snd/1.mp3}, "
                  "{btn: again, reset: a1}], hides_button: true, hint: own}"));
  k("click k.c.b1\ntick 3");
  EXPECT_FALSE(k.clip("k.c.b1").visible());
  // The jump to the label drops the hint, the buttons and the answer, the reset button itself
  // included. They come back as new children, which is how a hidden button or a played answer
  // loses its state.
  EXPECT_EQ(k("click k.c.again"), (Lines{"3 click k.c.again k.c:again_click", "3 goto-play k.c \"a1\"",
                                         "3 drop k.c.blink", "3 drop k.c.b1", "3 drop k.c.ans_1", "3 drop k.c.again"}));
  // The new children are there only once the playhead has gone on to frame 1, so the checks need
  // this tick.
  k("tick");
  EXPECT_TRUE(k.clip("k.c.b1").visible());
  EXPECT_TRUE(k.clip("k.c.blink").visible());
  EXPECT_EQ(k.clip("k.c.ans_1").frame(), 1);
  EXPECT_EQ(k.clip("k.c").frame(), 1);
  EXPECT_FALSE(k.clip("k.c").playing());
  // The new b1 must be armed again as well as visible. Its sound gets ch2, since the reset leaves
  // the channel count as it was.
  EXPECT_EQ(soundsOf(k("click k.c.b1")), (Lines{"sound snd/1.mp3 ch2"}));
}

// What a pupil sees of a board: each child's name, whether it shows, the
// frame it rests on (0 for one that plays on by itself, as a hint blinks)
// and its place.
using Look = std::vector<std::tuple<std::string, bool, int, double, double>>;
// Takes a copy of the board's look by value, so that a snapshot made before the clicks still
// stands after the reset has replaced the children.
Look lookOf(const stage::Instance& board) {
  Look out;
  for (const auto& child : board.children())
    out.emplace_back(child->name(), child->visible(), child->playing() ? 0 : child->frame(), child->x(), child->y());
  // Children that are dropped and placed again may come back in another order; sorting keeps that
  // from counting as a difference.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(RevealButton, AResetThatLandsBeforeTheArmingFrameSetsTheBoardOutAsFirstSeen) {
  // The board plays an intro to its arming frame 6; its reset lands on a
  // label of the art, on a frame, on a label the builder places, or after
  // the arming frame, where it plays on and leaves the board as it is.
  struct Case {
    const char* raw;
    const char* reset;
    bool restarts;
  };
  // The flag tells whether the reset must restore the board. In the last row the label sits on
  // frame 7, past the arming frame 6, so the jump passes over no earlier frame that would set the
  // board out anew.
  const Case cases[] = {{"    frames: 6\n    labels: {a1: 2}\n", "a1", true},
                        {"    frames: 6\n", "1", true},
                        {"    frames: 6\n", "a1", true},
                        {"    frames: 8\n    labels: {a1: 7}\n", "a1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.raw) + "reset: " + c.reset);
    auto k = run(package(std::string(c.raw) +
                         "    kit: {kind: RevealButton, variant: silent, armed: 6, hides_button: true, hint: own, "
                         "buttons: [{btn: b1, to: ans_1}, {btn: b2, to: [ans_2, pic_2]}, {btn: again, reset: " +
                         c.reset + "}]}\n"));
    const auto& board = k.clip("k.c");
    k("tick 5");
    // The clip starts on frame 1, so five ticks bring it to the arming frame. An assertion that
    // ends the case is used because clicks on an unarmed board would make the later checks
    // meaningless.
    ASSERT_EQ(board.frame(), 6);
    const Look first = lookOf(board);
    // The last ten ticks cover the longest way back to frame 6. From label 7 the clip plays 8,
    // wraps to 1 and reaches 6 after seven ticks; from frame 1 it needs five.
    k("click k.c.b1\nclick k.c.b2\ntick 10\nclick k.c.again\ntick 10");
    EXPECT_EQ(board.frame(), 6);
    EXPECT_FALSE(board.playing());
    if (c.restarts) {
      EXPECT_EQ(lookOf(board), first);
      EXPECT_EQ(k.clip("k.c.b1").listeners(stage::Event::Click).size(), 1u);
      // The symbol files a reset that restores the board under restarts. One that leaves the board
      // alone is listed among the plain clicks, as the other branch checks.
      EXPECT_EQ(board.symbol().board.restarts, (Lines{"again"}));
    } else {
      EXPECT_FALSE(k.clip("k.c.b1").visible());
      EXPECT_EQ(k.clip("k.c.ans_1").frame(), k.clip("k.c.ans_1").symbol().frameCount);
      EXPECT_EQ(board.symbol().board.clicks, (Lines{"b1", "b2", "again"}));
    }
  }
}

TEST(RevealButton, AResetKeepsWhatTheArtKeeps) {
  // The package places the button on every frame: the reset re-arms the same
  // button, which stays hidden.
  auto k =
      run(package("    frames: 3\n    labels: {a1: 2}\n    children: [{name: b1, symbol: B}]\n"
                  "    kit: {kind: RevealButton, variant: silent, buttons: [{btn: b1, to: ans_1}, "
                  "{btn: again, reset: a1}], armed: 3, hides_button: true}\n",
                  "  B:\n    kind: button\n"));
  k("tick 2\nclick k.c.b1");
  // Two ticks led to the arming frame 3. The reset goes back to the label on frame 2, and one tick
  // later, at tick 3, the clip enters frame 3 again and stops.
  EXPECT_TRUE(has(k("click k.c.again\ntick"), "3 stop k.c"));
  EXPECT_FALSE(k.clip("k.c.b1").visible());
  // The arming frame has now run twice on the same button instance. A second listener would make
  // one click act twice.
  EXPECT_EQ(k.clip("k.c.b1").listeners(stage::Event::Click).size(), 1u);
}

TEST(RevealButton, FlagListenersFollowTheEffectsInTheirOwnOrderOrComeFirst) {
  auto board = run(kitClip(
      "{kind: RevealButton, variant: flagged, form: flag-toggle-stopall, buttons: [{btn: btn_1, to: ans_3, sound: "
      "snd/2.mp3}, {btn: btn_2, to: ans_2, sound: snd/3.mp3}, {btn: btn_3, to: ans_1, sound: snd/1.mp3}], "
      "flag_order: [btn_3, btn_1, btn_2], hint: own}"));
  Lines arming;
  // Keeps only the listeners and the flag fields out of the start trace, as their order relative
  // to each other is what counts here.
  for (const auto& line : board.startTrace())
    if (line.find("listen") != std::string::npos || line.find("field") != std::string::npos) arming.push_back(line);
  // The reveal listeners follow the order of the buttons, the sound listeners follow flag_order. A
  // flag's suffix comes from the place in flag_order too: btn_3 is first and gets the bare name,
  // btn_1 gets _2 and btn_2 gets _3.
  EXPECT_EQ(arming, (Lines{"0 listen k.c.btn_1 click k.c:btn_1_click", "0 listen k.c.btn_2 click k.c:btn_2_click",
                           "0 listen k.c.btn_3 click k.c:btn_3_click", "0 listen k.c.btn_3 click k.c:btn_3_sound",
                           "0 field k.c fl_ToPlay true", "0 listen k.c.btn_1 click k.c:btn_1_sound",
                           "0 field k.c fl_ToPlay_2 true", "0 listen k.c.btn_2 click k.c:btn_2_sound",
                           "0 field k.c fl_ToPlay_3 true"}));

  auto first =
      run(kitClip("{kind: RevealButton, variant: flagged, form: flag-stopall, btn: button_9, to: ans_1, "
                  "sound: snd/a.mp3, sound_first: true, armed: {frame: 1, stop: false}}"));
  // Listeners run in the order they were added, so sound_first puts the sound and its field ahead
  // of the jump, the reverse of the default flag-stopall trace.
  EXPECT_EQ(first("click k.c.button_9"),
            (Lines{"0 click k.c.button_9 k.c:button_9_sound", "0 sound-stop-all", "0 sound snd/a.mp3 ch1",
                   "0 field k.c fl_SC ch1", "0 click k.c.button_9 k.c:button_9_click", "0 goto-play k.c.ans_1 2"}));
}

TEST(RevealButton, ALateArmingFrameAndItsIntro) {
  auto k = run(kitClip("{kind: RevealButton, variant: spoken, btn: b, to: ans_1, sound: snd/a.mp3, armed: 478}"));
  EXPECT_EQ(k.clip("k.c").symbol().frameCount, 478);
  // Neither click may leave a trace: 476 ticks from frame 1 reach only frame 477, one short of
  // arming. The single tick that follows makes the difference.
  EXPECT_EQ(k("click k.c.b\ntick 476\nclick k.c.b"), Lines{});
  k("tick");
  EXPECT_EQ(k.clip("k.c").frame(), 478);
  EXPECT_FALSE(k.clip("k.c").playing());
  EXPECT_EQ(soundsOf(k("click k.c.b")), (Lines{"sound snd/a.mp3 ch1"}));
}

// ---- SelfReveal ----------------------------------------------------------------------

TEST(SelfReveal, RestingOnFrameFifteenEveryClickReplaysTheRun) {
  auto k = run(kitClip("{kind: SelfReveal, btn: button_1, rest: 15}"));
  auto& self = k.clip("k.c");
  // The resting frame sets the length of the clip. From frame 2 it takes 13 ticks to reach 15, so
  // the 20 ticks below are ample, and the stop there keeps the clip from wrapping.
  EXPECT_EQ(self.symbol().frameCount, 15);
  for (int click = 0; click < 2; ++click) {
    k("click k.c.button_1");
    EXPECT_EQ(self.frame(), 2);
    k("tick 20");
    EXPECT_EQ(self.frame(), 15);
    EXPECT_FALSE(self.playing());
  }
}

TEST(SelfReveal, RestingOnFrameTwoClicksAlternateOpenAndClosed) {
  auto k = run(kitClip("{kind: SelfReveal, btn: button_3, rest: 2}"));
  auto& self = k.clip("k.c");
  // Opening enters frame 2 and stops on it. A click while the clip rests there jumps to the same
  // frame without running its stop again, so the next tick wraps the clip to frame 1, which closes
  // it.
  for (const int frame : {2, 1, 2, 1}) {
    k("click k.c.button_3\ntick");
    EXPECT_EQ(self.frame(), frame);
    EXPECT_FALSE(self.playing());
  }
  // Frame 1 arms the button and has been entered again on both closings, yet the button must still
  // hold a single listener.
  EXPECT_EQ(k.clip("k.c.button_3").listeners(stage::Event::Click).size(), 1u);
}

TEST(SelfReveal, FrameOneStopsBeforeOrAfterItArmsItsButton) {
  for (const auto& [armed, first, second] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"", "listen", "stop"}, {", armed: {frame: 1, stop: before}", "stop", "listen"}}) {
    SCOPED_TRACE(armed);
    auto k = run(kitClip("{kind: SelfReveal, btn: button_1, rest: 2" + armed + "}"));
    const Lines frameOne = k.startTrace();
    const auto at = [&](const std::string& verb) {
      // Matches only lines that begin with tick 0, the verb and the clip's path. The path is a
      // prefix, so the listen line of the child button is found as well as the stop line of the
      // clip itself.
      return std::find_if(frameOne.begin(), frameOne.end(), [&](const std::string& l) { return l.rfind("0 " + verb + " k.c", 0) == 0; });
    };
    ASSERT_NE(at(first), frameOne.end());
    // A missing line would come back as end(), which lies after any found position, and the order
    // check below would then pass by mistake.
    ASSERT_NE(at(second), frameOne.end());
    EXPECT_LT(at(first), at(second));
    k("click k.c.button_1\ntick");
    EXPECT_EQ(k.clip("k.c").frame(), 2);
  }
}

TEST(SelfReveal, AHolderHintSharedByTwoRevealsGoesWithTheFirstClick) {
  const char* yaml = R"(
package: k
main: main
symbols:
  main:
    children:
      - {name: blink, symbol: Hint}
      - {name: r1, symbol: R}
      - {name: r2, symbol: R, x: 300}
  Hint:
    frames: 4
  R:
    kit: {kind: SelfReveal, btn: button_1, rest: 2, hint: parent}
)";
  // The hint belongs to the holder k, beside r1 and r2, so either reveal can hide it. Clicking r2
  // first shows that it does not depend on the first reveal placed.
  auto k = run(yaml);
  EXPECT_EQ(k("click k.r2.button_1"), (Lines{"0 click k.r2.button_1 k.r2:button_1_click", "0 goto-play k.r2 2",
                                             "0 enter k.r2 2", "0 stop k.r2", "0 hide k.blink"}));
  // The hint is already hidden by now; the second reveal hiding it again must not bring it back.
  k("click k.r1.button_1");
  EXPECT_FALSE(k.clip("k.blink").visible());
}

TEST(SelfReveal, AHotspotThatPlaysItselfAfterTheClip) {
  auto k = run(kitClip("{kind: SelfReveal, btn: btn, hotspot: true, then: [btn], rest: 15}"));
  EXPECT_FALSE(k.clip("k.c.btn").handCursor());
  // The names under then are played after the clip itself. No stop line follows the jump to frame
  // 2, as it does for a clip resting on 2, because this one runs on to 15.
  EXPECT_EQ(k("click k.c.btn"), (Lines{"0 click k.c.btn k.c:btn_click", "0 goto-play k.c 2", "0 goto-play k.c.btn 2"}));
  EXPECT_EQ(k.clip("k.c.btn").frame(), 2);
}

// ---- ExclusiveReveal --------------------------------------------------------------

const std::string kClocks =
    "{kind: ExclusiveReveal, buttons: [{btn: button_1, to: clock_1, sound: snd/one.mp3}, {btn: button_2, to: "
    "clock_2, sound: snd/two.mp3}, {btn: button_3, to: clock_3, sound: snd/three.mp3}, {btn: button_4, to: clock_4, "
    "sound: snd/four.mp3}]}";

TEST(ExclusiveReveal, OneClockAtATimeAndTheRestartBringsNoneBack) {
  auto k = run(kitClip(kClocks));
  EXPECT_EQ(k("click k.c.button_1"), Lines{});  // frame 1 arms nothing
  k("tick");
  EXPECT_EQ(k.clip("k.c").frame(), 2);
  // The chosen clock is started and shown before the others are hidden in the order of the block.
  // The others are hidden whether or not they were showing.
  EXPECT_EQ(k("click k.c.button_2"),
            (Lines{"1 click k.c.button_2 k.c:button_2_click", "1 goto-play k.c.clock_2 2", "1 show k.c.clock_2",
                   "1 hide k.c.clock_1", "1 hide k.c.clock_3", "1 hide k.c.clock_4", "1 sound snd/two.mp3 ch1"}));
  k("click k.c.button_4");
  // Only the clocks exclude each other. The earlier sound is not stopped and goes on under the new
  // one.
  EXPECT_EQ(k.session().sound().audible(), (Lines{"snd/two.mp3 ch1", "snd/four.mp3 ch2"}));
  const auto visible = [&] {
    // Gives one character per clock, its digit when visible and a dash when not, so a single
    // comparison covers all four.
    std::string out;
    for (const char* n : {"1", "2", "3", "4"}) out += k.clip(std::string("k.c.clock_") + n).visible() ? n : "-";
    return out;
  };
  EXPECT_EQ(visible(), "---4");
  EXPECT_TRUE(k.clip("k.c.clock_4").playing());
  // The block does not name button_7, yet the clip arms it as the restart. It sends the clip to
  // frame 1, and the tick brings frame 2 and its arming round again. The clocks are left as they
  // were, so clock_4 stays in view.
  EXPECT_EQ(k("click k.c.button_7\ntick"),
            (Lines{"1 click k.c.button_7 k.c:button_7_click", "1 goto-play k.c 1", "2 enter k.c 2", "2 stop k.c"}));
  EXPECT_EQ(visible(), "---4");
  // Arming a second time must not add a second listener to a button that stayed in place.
  EXPECT_EQ(k.clip("k.c.button_2").listeners(stage::Event::Click).size(), 1u);
}

// ---- refusals ---------------------------------------------------------------------------

// The word targets bl_1 .. bl_n.
std::string words(int n) {
  // Builds the inside of a target list, with no comma before the first name: words(3) gives "bl_1,
  // bl_2, bl_3".
  std::string out;
  for (int k = 1; k <= n; ++k) out += (k > 1 ? ", bl_" : "bl_") + std::to_string(k);
  return out;
}

TEST(RevealKinds, BadBlocksAreRefusedWithTheirReason) {
  // Each row pairs a block with text its refusal must carry. Some limits are met from just
  // outside: 27 words against 26 allowed, or one clock where two are needed. A board with only a
  // reset button is refused for its button count, so a reset does not count as a button there. In
  // the suffix row, b is second in the flag order and so already owns _2.
  const std::vector<Refused> cases = {
      {"{kind: RevealButton, variant: loud, btn: b, to: ans_1}", "expected spoken, silent, flagged"},
      {"{kind: RevealButton, variant: silent, btn: b, to: ans_1, sound: snd/a.mp3}", "plays no sound"},
      {"{kind: RevealButton, variant: flagged, btn: b, to: ans_1, sound: snd/a.mp3}", "missing key \"form\""},
      {"{kind: RevealButton, variant: flagged, form: click, btn: b, to: ans_1, sound: snd/a.mp3}", "flag-play"},
      {"{kind: RevealButton, variant: spoken, form: click, btn: b, to: ans_1}", "only the flagged variant"},
      {"{kind: RevealButton, variant: silent, btn: b, to: ans_1, hint: {buttons: [c]}}", "not one of the clip's"},
      {"{kind: RevealButton, variant: silent, buttons: [{btn: again, reset: a1}]}", "1 to 15 buttons"},
      {"{kind: RevealButton, variant: silent, buttons: [{btn: b, to: x}, {btn: r, reset: a1}], armed: {frame: 1, "
       "stop: false}}",
       "arm with a stop"},
      {"{kind: RevealButton, variant: flagged, form: flag-play, buttons: [{btn: a, sound: snd/a.mp3}, {btn: b, "
       "sound: snd/b.mp3}], flag_order: [a]}",
       "name every sounding button"},
      {"{kind: RevealButton, variant: flagged, form: flag-play, buttons: [{btn: a, sound: snd/a.mp3, suffix: _2}, "
       "{btn: b, sound: snd/b.mp3}]}",
       "a takes the suffix \"_2\", which b has by its place in the flag order"},
      {"{kind: RevealButton, variant: silent, btn: b, to: {to: ans_1, from: nowhere}}", "no label \"nowhere\""},
      {"{kind: RevealButton, variant: silent, btn: b, to: ans_1, colour: red}", "unknown key"},
      {"{kind: RevealButton, variant: silent, btn: b, to: ans_1, hint: own, hint_first: true}", "needs hint and hides_button"},
      {"{kind: SelfReveal, btn: b, rest: 1}", "after frame 1"},
      {"{kind: SelfReveal, btn: b}", "missing key \"rest\""},
      {"{kind: SelfReveal, btn: b, rest: 2, armed: 3}", "arms on frame 1"},
      {"{kind: SelfReveal, btn: b, rest: 2, armed: {frame: 1, stop: false}}", "stops there"},
      {"{kind: ExclusiveReveal, buttons: [{btn: b, to: clock_1}]}", "two or more"},
      {"{kind: RevealButton, variant: silent, btn: b, to: [" + words(27) + "]}",
       "at most 26 targets of one role (\"Word\")"},
  };
  expectRefused(cases);
}

}  // namespace
