// Click-and-play clips: ClickSoundPlay cards and PopupCards.
#include <gtest/gtest.h>

#include "kit_support.h"

using namespace kit_support;

namespace {

// ---- ClickSoundPlay -------------------------------------------------------------

TEST(ClickSoundPlay, AFrameSpokenFlipStopsEverySoundSpeaksOnceAndStaysSilent) {
  auto k =
      run(kitClip("{kind: ClickSoundPlay, variant: frame-spoken, btn: button_1, sound: snd/true.mp3, move: flip}"));
  // The narration takes channel 1, which is why the card's own sound is expected on ch2 and why
  // sound-stop-all has something to cut.
  k.stage().playSound("snd/narration.mp3");
  EXPECT_EQ(k("click k.c.button_1"),
            (Lines{"0 click k.c.button_1 k.c:button_1_click", "0 goto-stop k.c 2", "0 enter k.c 2", "0 sound-stop-all",
                   "0 field k.c amyExternalSound_1 <sound snd/true.mp3>", "0 sound snd/true.mp3 ch2",
                   "0 field k.c myChannel_1 ch2", "0 stop k.c"}));
  // The sound came with entering frame 2. The card already rests there, so two more clicks with
  // ticks between them start nothing.
  EXPECT_EQ(soundsOf(k("click k.c.button_1\ntick 3\nclick k.c.button_1")), Lines{});
  EXPECT_EQ(k.clip("k.c").frame(), 2);
}

// The click jumps to frame 2 and plays, so 8 ticks bring it to its rest at 2 + 8 = 10, where the
// frame stops and speaks. The suffix '5' ends the names of both fields the card writes. A second
// click runs the same way again and speaks on a new channel.
TEST(ClickSoundPlay, AFrameSpokenPlayOnStopsAtItsRestAndSpeaksOnEveryArrival) {
  auto k =
      run(kitClip("{kind: ClickSoundPlay, variant: frame-spoken, btn: button_2, sound: snd/cat.mp3, "
                  "suffix: '5', move: play-on, rest: 10}"));
  k.stage().playSound("snd/narration.mp3");
  k("click k.c.button_2");
  EXPECT_EQ(k("tick 8"), (Lines{"8 enter k.c 10", "8 stop k.c", "8 field k.c amyExternalSound_5 <sound snd/cat.mp3>",
                                "8 sound snd/cat.mp3 ch2", "8 field k.c myChannel_5 ch2"}));
  EXPECT_EQ(soundsOf(k("click k.c.button_2\ntick 8")), (Lines{"sound snd/cat.mp3 ch3"}));
  // The three are the narration on ch1 and the two overlapping copies of the card's sound on ch2
  // and ch3.
  EXPECT_EQ(k.session().sound().audible().size(), 3u);  // nothing was stopped
}

// Here the sound belongs to the click and not to the arrival on a frame, so each click speaks
// although the card already rests on frame 2. Compare the frame-spoken flip, which speaks once.
TEST(ClickSoundPlay, ASpokenFlipSpeaksAgainOnEveryClick) {
  auto k = run(kitClip("{kind: ClickSoundPlay, variant: spoken, btn: button_1, sound: snd/dog.mp3, move: flip}"));
  EXPECT_EQ(soundsOf(k("click k.c.button_1\nclick k.c.button_1\nclick k.c.button_1")),
            (Lines{"sound snd/dog.mp3 ch1", "sound snd/dog.mp3 ch2", "sound snd/dog.mp3 ch3"}));
  EXPECT_EQ(k.clip("k.c").frame(), 2);
}

// The closing click stops the card's own channel alone, so the narration on ch1 plays through all
// three steps. Reopening takes a new channel, ch3, and not the stopped ch2 again.
TEST(ClickSoundPlay, AToggleQuestionCardOpensAndSpeaksThenClosesAndFallsSilent) {
  auto k =
      run(kitClip("{kind: ClickSoundPlay, variant: flagged, form: flag-toggle, btn: button_3, "
                  "sound: snd/question.mp3, move: play-on, rest: 2}"));
  k.stage().playSound("snd/narration.mp3");
  // What one click and one tick must leave behind: the frame the card stands on and the sound
  // lines traced on the way.
  struct Step {
    int frame;
    Lines sounds;
  };
  const Step steps[] = {
      {2, {"sound snd/question.mp3 ch2"}}, {1, {"sound-stop ch2"}}, {2, {"sound snd/question.mp3 ch3"}}};
  for (const auto& s : steps) {
    EXPECT_EQ(soundsOf(k("click k.c.button_3\ntick")), s.sounds);
    EXPECT_EQ(k.clip("k.c").frame(), s.frame);
    EXPECT_FALSE(k.clip("k.c").playing());
  }
  EXPECT_EQ(k.session().sound().audible(), (Lines{"snd/narration.mp3 ch1", "snd/question.mp3 ch3"}));
}

// This form has no closing click. The first click speaks on ch2 and 4 ticks carry the card from
// frame 2 to 6. The second click cuts every sound, sends the card back to 2 and speaks on ch3,
// which is then the one sound left.
TEST(ClickSoundPlay, AFlagStopAllCardRestartsItsOwnSoundAlone) {
  auto k =
      run(kitClip("{kind: ClickSoundPlay, variant: flagged, form: flag-stopall, btn: button_1, "
                  "sound: snd/word.mp3, move: play-on, rest: 12}"));
  k.stage().playSound("snd/narration.mp3");
  k("click k.c.button_1\ntick 4\nclick k.c.button_1");
  EXPECT_EQ(k.session().sound().audible(), (Lines{"snd/word.mp3 ch3"}));
  EXPECT_EQ(k.clip("k.c").frame(), 2);
}

// Two toggle flip cards on one holder with a shared hint.
const char* kTwoCards = R"(
package: k
main: main
symbols:
  main:
    children:
      - {name: blink, symbol: Hint}
      - {name: c1, symbol: C1}
      - {name: c2, symbol: C2, x: 300}
  Hint:
    frames: 4
  C1:
    kit: {kind: ClickSoundPlay, variant: flagged, form: flag-toggle-stopall, btn: button_1, sound: snd/one.mp3, move: flip, hint: parent}
  C2:
    kit: {kind: ClickSoundPlay, variant: flagged, form: flag-toggle-stopall, btn: button_1, sound: snd/two.mp3, move: flip, hint: parent}
)";

// Each card remembers for itself whether it is speaking, and a stop-all from the other card does
// not reset that. The third click on c1 speaks on ch2, then c2 cuts it and speaks on ch3. The next
// click on c1 still takes its sound for running and merely stops the already silent ch2. Only the
// click after that speaks, on ch4.
TEST(ClickSoundPlay, AToggleCardWhoseSoundAnotherCardStoppedNeedsOneSilentClick) {
  auto k = run(kTwoCards);
  EXPECT_EQ(soundsOf(k("click k.c1.button_1")), (Lines{"sound-stop-all", "sound snd/one.mp3 ch1"}));
  // With "hint: parent" the card hides the blink beside it in the holder, not a child of its own.
  EXPECT_FALSE(k.clip("k.blink").visible());
  EXPECT_EQ(soundsOf(k("click k.c1.button_1")), (Lines{"sound-stop ch1"}));
  // The silencing click leaves a flip card on frame 2; it does not turn it back.
  EXPECT_EQ(k.clip("k.c1").frame(), 2);
  k("click k.c1.button_1\nclick k.c2.button_1");
  EXPECT_EQ(soundsOf(k("click k.c1.button_1")), (Lines{"sound-stop ch2"}));
  EXPECT_EQ(soundsOf(k("click k.c1.button_1")), (Lines{"sound-stop-all", "sound snd/one.mp3 ch4"}));
}

TEST(ClickSoundPlay, ACardThatHidesItsButtonTurnsOnce) {
  auto k =
      run(kitClip("{kind: ClickSoundPlay, variant: spoken, btn: button_1, sound: snd/a.mp3, move: play-on, "
                  "rest: 2, hides_button: true, hint: own}"));
  EXPECT_EQ(k("click k.c.button_1"),
            (Lines{"0 click k.c.button_1 k.c:button_1_click", "0 goto-play k.c 2", "0 enter k.c 2", "0 stop k.c",
                   "0 hide k.c.button_1", "0 hide k.c.blink", "0 sound snd/a.mp3 ch1"}));
  // The hidden button takes no click, so not even a click line is traced and the card cannot turn
  // or speak again.
  EXPECT_EQ(k("click k.c.button_1"), Lines{});
}

// The clip starts on frame 1, so 100 ticks bring it to 101, short of the arming frame 139, and the
// click finds no handler. Another 38 ticks make 139, where the same click jumps to label a1 at
// frame 140.
TEST(ClickSoundPlay, AToLabelCardDoesNothingDuringItsIntro) {
  auto k =
      run(package("    labels: {a1: 140}\n    kit: {kind: ClickSoundPlay, variant: spoken, btn: button_1, "
                  "sound: snd/q.mp3, armed: 139, move: a1, rest: 140}\n"));
  EXPECT_EQ(k("tick 100\nclick k.c.button_1"), Lines{});
  k("tick 38");
  EXPECT_EQ(k.clip("k.c").frame(), 139);
  EXPECT_EQ(k("click k.c.button_1"), (Lines{"138 click k.c.button_1 k.c:button_1_click", "138 goto-play k.c \"a1\"",
                                            "138 enter k.c 140", "138 stop k.c", "138 sound snd/q.mp3 ch1"}));
}

// A plain label plays on from there, while {holds: end} goes to the label and stops, hence
// goto-play for btn_1 and goto-stop for button_1. From "play" at frame 2, 138 ticks reach 140, the
// frame that arms button_1. Clicking button_1 before then does nothing.
TEST(ClickSoundPlay, TheTwoButtonCardArmsEachButtonOnItsOwnFrame) {
  auto k =
      run(package("    labels: {play: 2, end: 141}\n    kit: {kind: ClickSoundPlay, variant: spoken, rest: 141, "
                  "buttons: [{btn: btn_1, armed: 1, move: play}, {btn: button_1, armed: 140, "
                  "move: {holds: end}, sound: snd/answer.mp3}]}\n"));
  EXPECT_EQ(k("click k.c.button_1"), Lines{});
  EXPECT_EQ(k("click k.c.btn_1"), (Lines{"0 click k.c.btn_1 k.c:btn_1_click", "0 goto-play k.c \"play\""}));
  k("tick 138");
  EXPECT_EQ(k.clip("k.c").frame(), 140);
  EXPECT_EQ(k("click k.c.button_1"), (Lines{"138 click k.c.button_1 k.c:button_1_click", "138 goto-stop k.c \"end\"",
                                            "138 enter k.c 141", "138 stop k.c", "138 sound snd/answer.mp3 ch1"}));
}

// ---- PopupCard -------------------------------------------------------------------

// A holder (the section's main timeline itself) with a hint and three cards.
const char* kCards = R"(
package: k
main: main
symbols:
  main:
    frames: 7
    labels: {a1: 7}
    scripts: {1: [stop], 2: [stop], 5: [stop], 7: [stop]}
    children:
      - {name: blink, symbol: Hint}
      - {name: first, symbol: First}
      - {name: two, symbol: Two, x: 140}
      - {name: five, symbol: Five, x: 280}
  Hint:
    frames: 4
  First:
    kit: {kind: PopupCard, variant: first}
  Two:
    kit: {kind: PopupCard, variant: card, holder_frame: 2}
  Five:
    kit: {kind: PopupCard, variant: card, holder_frame: 5}
)";

// The card opens from frame 2 and rests at 2 + 23 = 25. Closing plays from "ex_1", and 28 ticks
// later frame 54 sends the holder to a1, frame 7, to stay there. One more tick takes the card
// round to frame 1, where jan_1 is created anew and given its listener again, so the card can be
// opened once more.
TEST(PopupCard, TheFirstCardHidesTheSlideHintOpensAndClosesHoldingTheHolderAtA1) {
  auto k = run(kCards);
  k.stage().playSound("snd/narration.mp3");
  EXPECT_EQ(k("click k.first.jan_1"), (Lines{"0 click k.first.jan_1 k.first:jan_1_click", "0 goto-play k.first 2",
                                             "0 drop k.first.jan_1", "0 hide k.blink"}));
  k("tick 23");
  EXPECT_EQ(k.clip("k.first").frame(), 25);
  EXPECT_FALSE(k.clip("k.first").playing());
  EXPECT_EQ(k("click k.first.button_3"),
            (Lines{"23 click k.first.button_3 k.first:button_3_click", "23 goto-play k.first \"ex_1\"",
                   "23 drop k.first.button_3", "23 sound-stop-all"}));
  EXPECT_TRUE(k.session().sound().audible().empty());
  EXPECT_EQ(k("tick 28"), (Lines{"51 enter k.first 54", "51 goto-stop k \"a1\"", "51 enter k 7", "51 stop k"}));
  EXPECT_EQ(k("tick"), (Lines{"52 new k.first.jan_1", "52 enter k.first 1", "52 stop k.first",
                              "52 listen k.first.jan_1 click k.first:jan_1_click"}));
}

// Opening a card sends the holder to that card's holder_frame at once, so after both are opened
// the holder stands on 5, from the later click. Neither touches the blink hint, which the first
// card alone hides.
TEST(PopupCard, CardsShareOnlyTheHolderWhichFollowsTheLastJump) {
  auto k = run(kCards);
  k("click k.two.jan_1\ntick 3\nclick k.five.jan_1");
  EXPECT_EQ(k.clip("k").frame(), 5);
  EXPECT_TRUE(k.clip("k.blink").visible());
  // Card two opened at tick 0 and rests on 25 by tick 23. Its closing run then takes 26 ticks to
  // frame 52, one short of frame 53, which sends the holder back to 1 even though card five is
  // still open.
  k("tick 20\nclick k.two.button_3\ntick 26");
  EXPECT_EQ(k.clip("k.two").frame(), 52);
  EXPECT_EQ(k("tick"), (Lines{"50 enter k.two 53", "50 goto-play k 1", "50 enter k 1", "50 stop k"}));
  EXPECT_EQ(k.clip("k.five").frame(), 25);  // still open
}

// ---- refusals ---------------------------------------------------------------------------

TEST(ClickPlayKinds, BadBlocksAreRefusedWithTheirReason) {
  // Each row pairs a kit block with a piece of the reason it must be refused with. In the row with
  // two buttons, both are armed on frame 1 but only one says not to stop there, and a frame cannot
  // do both.
  const std::vector<Refused> cases = {
      {"{kind: ClickSoundPlay, variant: spoken, btn: b, move: flip}", "give a button its sound"},
      {"{kind: ClickSoundPlay, variant: spoken, btn: b, sound: snd/a.mp3}", "missing key \"move\""},
      {"{kind: ClickSoundPlay, variant: spoken, btn: b, sound: snd/a.mp3, move: a1}", "no label \"a1\""},
      {"{kind: ClickSoundPlay, variant: frame-spoken, btn: b, sound: snd/a.mp3, move: {holds: 2}}",
       "flips or plays on"},
      {"{kind: ClickSoundPlay, variant: flagged, btn: b, sound: snd/a.mp3, move: flip}", "missing key \"form\""},
      {"{kind: ClickSoundPlay, variant: spoken, buttons: [{btn: a, sound: snd/a.mp3, armed: 1}, {btn: b, armed: "
       "{frame: 1, stop: false}}], move: flip}",
       "stop there alike"},
      {"{kind: PopupCard, variant: card}", "missing key \"holder_frame\""},
      {"{kind: PopupCard, variant: first, holder_frame: 3}", "leaves its holder alone"},
      {"{kind: PopupCard, variant: card, holder_frame: 3, back: 20}", "closes after it"},
  };
  expectRefused(cases);
}

}  // namespace
