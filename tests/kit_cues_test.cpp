// Sound cues and sound buttons: AnswerCue, NarrationCue, SoundButton,
// AudioToggle and AudioFolderCue.
#include <gtest/gtest.h>

#include <filesystem>

#include "kit_support.h"

using namespace kit_support;

namespace {

// A silent reveal whose one button starts the answer cue `ans_1`.
std::string startedBy(const std::string& cue) {
  // The reveal makes no sound itself, so the sound lines in a trace come from the cue alone. A
  // test starts the cue with "click k.c.b" and finds it at k.c.ans_1.
  return package(
      "    kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}\n"
      "    children: [{name: ans_1, symbol: Ans}]\n",
      "  Ans:\n    kit: " + cue + "\n");
}

// ---- AnswerCue ---------------------------------------------------------------------

TEST(AnswerCue, AnEndCueSpeaksAtItsCueAndEachStartThatReachesItSpeaksAgain) {
  // A start puts the cue on frame 2, so frame 15 comes 13 ticks later: clicked at tick 100, it
  // speaks at 113. Restarted after 5 ticks it has only reached frame 7, so that run is lost
  // unheard and the next one speaks at 15. The suffix '002' ends both field names.
  auto k = run(startedBy("{kind: AnswerCue, variant: end-cue, cue: 15, sound: snd/answer.mp3, suffix: '002'}"));
  EXPECT_EQ(k("tick 100"), Lines{});  // never started, never heard
  k("click k.c.b");
  EXPECT_EQ(k("tick 13"), (Lines{"113 enter k.c.ans_1 15", "113 stop k.c.ans_1",
                                 "113 field k.c.ans_1 amyExternalSound_002 <sound snd/answer.mp3>",
                                 "113 sound snd/answer.mp3 ch1", "113 field k.c.ans_1 myChannel_002 ch1"}));
  // Restarted before its cue, it speaks once; restarted after, over itself.
  EXPECT_EQ(soundsOf(k("click k.c.b\ntick 5\nclick k.c.b\ntick 13")), (Lines{"sound snd/answer.mp3 ch2"}));
  // The second copy does not cut the first; both channels stay audible.
  EXPECT_EQ(k.session().sound().audible(), (Lines{"snd/answer.mp3 ch1", "snd/answer.mp3 ch2"}));
  EXPECT_EQ(k.clip("k.c.ans_1").frame(), 15);
}

// Starts alternate between frames 2 and 1, and only arriving on 2 speaks. The middle start is
// therefore silent, and the third speaks on a new channel. The same clip instance is followed
// through all three.
TEST(AnswerCue, AFrameTwoAnswerSpeaksFallsSilentAndSpeaks) {
  auto k = run(startedBy("{kind: AnswerCue, variant: frame-2, sound: snd/yes.mp3}"));
  auto& answer = k.clip("k.c.ans_1");
  const std::pair<int, Lines> starts[] = {{2, {"sound snd/yes.mp3 ch1"}}, {1, {}}, {2, {"sound snd/yes.mp3 ch2"}}};
  for (const auto& [frame, sounds] : starts) {
    EXPECT_EQ(soundsOf(k("click k.c.b\ntick")), sounds);
    EXPECT_EQ(answer.frame(), frame);
    EXPECT_FALSE(answer.playing());
  }
}

// ---- NarrationCue ---------------------------------------------------------------

// The narration stands on frame 1 of a slide that holds; frame 2 is another slide.
std::string onASlide(const std::string& cue) {
  // Both frames of main stop, so ticks never carry it from one slide to the other; only a test's
  // own jump does. The child is placed on frame 1 alone, so such a jump removes it and coming back
  // creates it anew.
  return "package: k\nmain: main\nsymbols:\n  main:\n    frames: 2\n    scripts: {1: [stop], 2: [stop]}\n"
         "    children: [{name: n, symbol: N, frames: 1}]\n  N:\n    kit: " +
         cue + "\n";
}

// From frame 1, 18 ticks reach the cue at frame 19, where the clip stops before it speaks. It then
// stays there, so cutting its sound from outside leaves it silent however many ticks follow.
TEST(NarrationCue, SpeaksOncePerAppearanceAndNothingRestartsItWhenCut) {
  auto k = run(onASlide("{kind: NarrationCue, variant: end-cue, cue: 19, sound: snd/do.mp3}"));
  EXPECT_EQ(k("tick 18"), (Lines{"18 enter k.n 19", "18 stop k.n", "18 field k.n amyExternalSound_1 <sound snd/do.mp3>",
                                 "18 sound snd/do.mp3 ch1", "18 field k.n myChannel_1 ch1"}));
  k.stage().stopAllSounds();
  EXPECT_EQ(k("tick 40"), Lines{});
  EXPECT_TRUE(k.session().sound().audible().empty());
  // The slide is left and shown again: a fresh instance speaks again.
  k.stage().gotoFrame(k.clip("k"), 2, false);
  // The new instance starts on its own frame 1, so it needs the full 18 ticks again and speaks on
  // ch2.
  k.stage().gotoFrame(k.clip("k"), 1, false);
  EXPECT_EQ(soundsOf(k("tick 18")), (Lines{"sound snd/do.mp3 ch2"}));
}

// The stop-all stands on frame 19 and the sound on frame 20, so the cue cuts the slide's sound on
// ch1 but not its own on ch2. The 17 ticks before stop at frame 18, which lets the next two ticks
// show one frame each.
TEST(NarrationCue, StopAllFirstCutsEverySoundOneFrameBeforeItSpeaks) {
  auto k = run(onASlide("{kind: NarrationCue, variant: stopAll-first, cue: 20, sound: snd/next.mp3}"));
  k.stage().playSound("snd/slide.mp3");
  k("tick 17");
  EXPECT_EQ(k("tick"), (Lines{"18 enter k.n 19", "18 sound-stop-all"}));
  EXPECT_EQ(k("tick"), (Lines{"19 enter k.n 20", "19 field k.n amyExternalSound_1 <sound snd/next.mp3>",
                              "19 sound snd/next.mp3 ch2", "19 field k.n myChannel_1 ch2", "19 stop k.n"}));
  EXPECT_EQ(k.session().sound().audible(), (Lines{"snd/next.mp3 ch2"}));
}

// ---- SoundButton ----------------------------------------------------------------

TEST(SoundButton, FlagPlayButtonsOverlapEvenWithThemselves) {
  // Ten ticks reach only frame 11, so the first click finds no armed button; 41 more reach 52,
  // where the clip stops and both buttons work. The suffix is added to the field name as it
  // stands, so _5 gives fl_SC_5.
  auto k =
      run(kitClip("{kind: SoundButton, variant: flag-play, buttons: [{btn: button_3, sound: snd/q1.mp3}, "
                  "{btn: button_4, sound: snd/q2.mp3, suffix: _5}], armed: 52}"));
  EXPECT_EQ(k("tick 10\nclick k.c.button_3"), Lines{});
  k("tick 41");
  EXPECT_EQ(k("click k.c.button_4"),
            (Lines{"51 click k.c.button_4 k.c:button_4_sound", "51 sound snd/q2.mp3 ch1", "51 field k.c fl_SC_5 ch1"}));
  // Three channels sound together, two of them the same file: a flag-play button stops nothing,
  // not even its own earlier copy.
  k("click k.c.button_3\nclick k.c.button_3");
  EXPECT_EQ(k.session().sound().audible(), (Lines{"snd/q2.mp3 ch1", "snd/q1.mp3 ch2", "snd/q1.mp3 ch3"}));
  EXPECT_EQ(k.clip("k.c").frame(), 52);
  EXPECT_FALSE(k.clip("k.c").playing());
}

// Every click cuts all sounds before it speaks. The narration has ch1, the first click ch2 and the
// second ch3, which is left alone; but2 then cuts that and speaks on ch4.
TEST(SoundButton, FlagStopAllCutsEverySoundItsOwnCopyIncluded) {
  auto k =
      run(kitClip("{kind: SoundButton, variant: flag-stopall, buttons: [{btn: but1, sound: snd/a.mp3}, "
                  "{btn: but2, sound: snd/b.mp3}], armed: {frame: 1, stop: false}}"));
  k.stage().playSound("snd/narration.mp3");
  k("click k.c.but1\nclick k.c.but1");
  EXPECT_EQ(k.session().sound().audible(), (Lines{"snd/a.mp3 ch3"}));
  k("click k.c.but2");
  EXPECT_EQ(k.session().sound().audible(), (Lines{"snd/b.mp3 ch4"}));
}

// ---- AudioToggle -------------------------------------------------------------------

TEST(AudioToggle, PlaySpeaksTheDictationAndStopSilencesEverySound) {
  // Each button stands on one frame only: playing on to frame 2 drops button_1 and creates
  // button_2, and stopping returns to frame 1 with button_1 usable again. Starting leaves the
  // narration on ch1 running; the stop button silences it along with the dictation.
  auto k = run(kitClip("{kind: AudioToggle, sound: snd/dictation.mp3}"));
  k.stage().playSound("snd/narration.mp3");
  EXPECT_EQ(k("click k.c.button_1"),
            (Lines{"0 click k.c.button_1 k.c:button_1_click", "0 goto-play k.c 2", "0 drop k.c.button_1",
                   "0 new k.c.button_2", "0 enter k.c 2", "0 stop k.c",
                   "0 field k.c amyExternalSound_26 <sound snd/dictation.mp3>", "0 sound snd/dictation.mp3 ch2",
                   "0 field k.c myChannel_26 ch2", "0 listen k.c.button_2 click k.c:button_2_click"}));
  EXPECT_EQ(soundsOf(k("click k.c.button_2")), (Lines{"sound-stop-all"}));
  EXPECT_TRUE(k.session().sound().audible().empty());
  EXPECT_EQ(k.clip("k.c").frame(), 1);
  EXPECT_EQ(soundsOf(k("click k.c.button_1")), (Lines{"sound snd/dictation.mp3 ch3"}));
}

// ---- AudioFolderCue ----------------------------------------------------------------

TEST(AudioFolderCue, SpeaksFromTheSecondFolderAtItsCueAndHolds) {
  // The cue is reached 19 ticks after frame 1 and, unlike the end cues, stops after it has spoken.
  // The path is quoted in the YAML and comes back unchanged in the trace, "&" included.
  auto k = run(kitClip("{kind: AudioFolderCue, cue: 20, sound: \"l_25&26p1_audio/line.mp3\"}"));
  EXPECT_EQ(k("tick 19"), (Lines{"19 enter k.c 20", "19 field k.c sound <sound l_25&26p1_audio/line.mp3>",
                                 "19 sound l_25&26p1_audio/line.mp3 ch1", "19 stop k.c"}));
  EXPECT_EQ(k("tick 30"), Lines{});
}

// ---- missing files ------------------------------------------------------------------

TEST(SoundCues, AMissingFileIsNotHeardAndTheCueStillHolds) {
  // An empty folder stands in for the app's files, so the sound named below cannot be found.
  // Creating it again on a later run does no harm, as create_directories accepts a folder that
  // exists.
  const auto app = std::filesystem::temp_directory_path() / "orvessa_kit_cues_empty";
  std::filesystem::create_directories(app);
  testing_harness::Fixture k(onASlide("{kind: NarrationCue, variant: end-cue, cue: 3, sound: snd/gone.mp3}"),
                             packages::registry(), app);
  // The indented "silent" line marks the file that was not found. The cue still takes ch1 and
  // writes both its fields, so the trace otherwise reads as for a sound that plays, but nothing
  // becomes audible.
  EXPECT_EQ(k("tick 2"), (Lines{"2 enter k.n 3", "2 stop k.n", "2 field k.n amyExternalSound_1 <sound snd/gone.mp3>",
                                "  silent snd/gone.mp3", "2 sound snd/gone.mp3 ch1", "2 field k.n myChannel_1 ch1"}));
  EXPECT_TRUE(k.session().sound().audible().empty());
  k("tick 5");
  EXPECT_EQ(k.clip("k.n").frame(), 3);
}

// ---- refusals ---------------------------------------------------------------------------

TEST(SoundKinds, BadBlocksAreRefusedWithTheirReason) {
  // Each row pairs a block with a piece of the reason it must be refused with. The cue rows mark
  // the limits: end-cue and stopAll-first need a cue later than frame 2, while the frame-2 variant
  // refuses a cue of 15 because its frame is fixed.
  const std::vector<Refused> cases = {
      {"{kind: AnswerCue, variant: end-cue, sound: snd/a.mp3}", "missing key \"cue\""},
      {"{kind: AnswerCue, variant: end-cue, cue: 2, sound: snd/a.mp3}", "after frame 2"},
      {"{kind: AnswerCue, variant: frame-2, cue: 15, sound: snd/a.mp3}", "speaks on frame 2"},
      {"{kind: AnswerCue, variant: end-cue, cue: 15}", "missing key \"sound\""},
      {"{kind: NarrationCue, variant: stopAll-first, cue: 2, sound: snd/a.mp3}", "after frame 2"},
      {"{kind: NarrationCue, variant: now, cue: 9, sound: snd/a.mp3}", "expected end-cue, stopAll-first"},
      {"{kind: SoundButton, variant: flag-toggle, btn: b, sound: snd/a.mp3}", "expected flag-play, flag-stopall"},
      {"{kind: SoundButton, variant: flag-play, btn: b}", "missing key \"sound\""},
      {"{kind: SoundButton, variant: flag-play, buttons: [{btn: a, sound: snd/a.mp3}, {btn: b, sound: snd/b.mp3, "
       "suffix: ''}]}",
       "suffix \"\""},
      {"{kind: AudioFolderCue, cue: 20, sound: snd/a.mp3}", "lies in \"l_25&26p1_audio/\""},
      {"{kind: AudioToggle}", "missing key \"sound\""},
      {"{kind: Chime}", "no kit kind named \"Chime\""},
  };
  expectRefused(cases);
}

}  // namespace
