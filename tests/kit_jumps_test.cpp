// Jumps and replays: the holder or the package's main timeline sent to a
// label by a click or by a frame of the clip's own, the clip sent to a label
// of its own, and the animations that arm replay (and play) buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"
#include "kit_support.h"
#include "packages/packages.h"

using testing_harness::Fixture;
using Lines = std::vector<std::string>;

namespace {

// Counts matching lines, not matches: a line holding the text twice counts once. A short part such
// as "goto-play" takes in a jump of any timeline, so tests that mean one target spell it out.
long countOf(const Lines& lines, const std::string& part) {
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// A section main timeline: slides s1 (frames 2 to 4, resting on 4), s2 and
// s3, each entry setting the slide number; `Clip` stands on `span`, with a
// pause toggle beside it that pauses it alone.
std::string deckWith(const std::string& clip, const std::string& span) {
  // Both arguments are spliced in as written, so each must be flow YAML on one line. With a span
  // of [2, 4] the clip is placed at tick 1, when main enters frame 2, and so shows its frame n at
  // tick n; with a span from 1 it is there at the start and runs one frame ahead, on frame 5 at
  // tick 4.
  return R"(
package: deck
main: main
symbols:
  main:
    frames: 9
    labels: {s1: 2, s2: 5, s3: 8}
    children:
      - {name: anim, symbol: Clip, frames: )" + span + R"(}
      - {name: pause, symbol: Pause, frames: [2, 4]}
    scripts:
      2: [{set: {slide_jamping: 1}}]
      4: [stop]
      5: [{set: {slide_jamping: 2}}, stop]
      8: [{set: {slide_jamping: 3}}, stop]
  Pause: {kit: {kind: PauseToggle, variant: child, members: [parent.anim]}}
  Clip:
    frames: 6
    kit: )" + clip + "\n";
}

// ---- ParentJump -------------------------------------------------------------------

TEST(ParentJump, ArmedOnFrameOneWithoutAStopKeepsOneListenerOnEveryPassAndLeavesItselfAlone) {
  // The block names no `to`, and the jump goes to the holder p, whose a1 is frame 4. Main stops on
  // frame 1, so nothing but the click can take it there.
  Fixture run(R"(
package: p
main: main
symbols:
  main:
    frames: 6
    labels: {a1: 4}
    children: [{name: jump, symbol: Jump}]
    scripts: {1: [stop], 4: [{set: {at_a1: true}}, stop]}
  Jump: {frames: 3, kit: {kind: ParentJump, variant: button, btn: button_15, armed: {frame: 1, stop: false}, from: a1}}
)",
              packages::registry());
  // The clip has three frames and starts on 1, so ticks 3 and 6 bring it back to frame 1 and tick
  // 7 leaves it on frame 2.
  const Lines passes = run("tick 7");  // two wraps of the clip
  EXPECT_EQ(countOf(passes, "enter p.jump 1"), 2);
  // The listener was added before these ticks, when frame 1 first ran. Coming back to the arming
  // frame must add no second one, or a single click would jump twice.
  EXPECT_EQ(countOf(passes, "listen"), 0);
  EXPECT_EQ(run.clip("p.jump.button_15").listeners(stage::Event::Click).size(), 1u);
  // The whole jump happens inside the click, with no tick between: the frame behind a1 is entered
  // and its script run, all stamped 7.
  EXPECT_EQ(run("click p.jump.button_15"), (Lines{"7 click p.jump.button_15 p.jump:button_15_click",
                                                  "7 goto-play p \"a1\"", "7 enter p 4", "7 field p at_a1 true",
                                                  "7 stop p"}));
  run("tick");
  EXPECT_EQ(run.clip("p.jump").frame(), 3);  // it plays on as before
}

TEST(ParentJump, AButtonThatSendsTheMainTimelineToASlideLandsOnItsEntryFrame) {
  Fixture run(deckWith("{kind: ParentJump, variant: button, btn: button_3, armed: 2, to: root, from: s2}", "[2, 4]"),
              packages::registry());
  // At tick 2 the clip reaches its frame 2 and arms the button; at tick 3 main comes to rest on
  // frame 4, still within the clip's span.
  run("tick 3");
  run("click deck.anim.button_3");
  EXPECT_EQ(run.clip("deck").frame(), 5);
  EXPECT_EQ(run.clip("deck").number("slide_jamping"), 2);
  // Slide s2 starts on frame 5, past the clip's last frame 4, so the jump removes the very clip
  // whose button sent it.
  EXPECT_EQ(run.stage().find("deck.anim"), nullptr);
}

TEST(ParentJump, TimedWithAStopStopsAndThenRunsTheSlidesEntryFrame) {
  Fixture run(deckWith("{kind: ParentJump, variant: timed, at: 5, to: root, from: s3}", "[2, 4]"),
              packages::registry());
  // Main rests from tick 3, but the clip plays on under it and reaches its cue at tick 5. The
  // order matters: the clip stops itself first, then main jumps, drops what does not stand on
  // frame 8, and only then runs that frame's script. Frames without a script leave no enter line,
  // which is why ticks 2 and 4 are silent.
  EXPECT_EQ(run("tick 5"), (Lines{"1 new deck.anim", "1 new deck.pause", "1 new deck.pause.button_15",
                                  "1 enter deck.pause 1", "1 listen deck.pause.button_15 click deck.pause:button_15_click",
                                  "1 stop deck.pause", "1 enter deck 2", "1 field deck slide_jamping 1",
                                  "3 enter deck 4", "3 stop deck", "5 enter deck.anim 5", "5 stop deck.anim",
                                  "5 goto-play deck \"s3\"", "5 drop deck.anim", "5 drop deck.pause", "5 enter deck 8",
                                  "5 field deck slide_jamping 3", "5 stop deck"}));
}

TEST(ParentJump, TimedWithAStopFiresOncePerPass) {
  // The clip stands on every frame, so it stays on its cue frame after the jump.
  Fixture run(deckWith("{kind: ParentJump, variant: timed, at: 5, to: root, from: s2}", "[1, 9]"),
              packages::registry());
  // The clip starts with main on frame 1, so its cue frame 5 comes at tick 4. Main lands on s2 and
  // stops there, while the clip stays on stage.
  run("tick 5");
  EXPECT_EQ(run.clip("deck").number("slide_jamping"), 2);
  // Having stopped on frame 5, the clip never enters it again, so staying on the cue frame must
  // not repeat the jump.
  EXPECT_EQ(countOf(run("tick 20"), "goto-play"), 0);
  EXPECT_EQ(run.clip("deck.anim").frame(), 5);
}

TEST(ParentJump, TimedWithoutAStopFiresEachTimeItsClipComesBackToTheCueFrame) {
  // With `stop: false` the clip loops over its four frames while main is sent back to frame 2 and
  // rests again on 3. The clip stands on every frame of main, so the jump does not restart it.
  Fixture run(R"(
package: cover
main: main
symbols:
  main:
    frames: 3
    labels: {in_ani: 2}
    children: [{name: intro, symbol: Intro}]
    scripts: {3: [stop]}
  Intro: {frames: 4, kit: {kind: ParentJump, variant: timed, at: 3, stop: false, from: in_ani}}
)",
              packages::registry());
  // The cue frame 3 is two ticks from the start and then comes round every four.
  const Lines run12 = run("tick 12");
  EXPECT_EQ(countOf(run12, "goto-play cover \"in_ani\""), 3);  // ticks 2, 6 and 10
  EXPECT_TRUE(run.clip("cover.intro").playing());
}

TEST(ParentJump, ATimedClipPausedBeforeItsCueFrameJumpsOnlyAfterItIsResumed) {
  Fixture run(deckWith("{kind: ParentJump, variant: timed, at: 5, to: root, from: s3}", "[2, 4]"),
              packages::registry());
  // Main is already at rest on frame 4 by now, so from here on only the clip's jump can move it.
  run("tick 3\nclick deck.pause.button_15");  // the clip on its frame 3
  EXPECT_EQ(countOf(run("tick 20"), "goto-play deck"), 0);
  EXPECT_EQ(run.clip("deck").frame(), 4);
  // The toggle pauses with button_15 and resumes with button_16. The clip goes on from where it
  // was: the first tick brings frame 4, which is still short of the cue, and the next one brings
  // frame 5 and the jump.
  run("click deck.pause.button_16\ntick");
  EXPECT_EQ(run.clip("deck").frame(), 4);
  run("tick");
  EXPECT_EQ(run.clip("deck").frame(), 8);
  EXPECT_EQ(run.clip("deck").number("slide_jamping"), 3);
}

// ---- SelfJump ---------------------------------------------------------------------

const char* kPictures = R"(
package: p
main: main
symbols:
  main:
    frames: 1
    children:
      - {name: pic, symbol: Pic}
      - {name: starter, symbol: Btn}
    scripts: {1: [{listen: click, handler: start_pic, on: starter}]}
    handlers: {start_pic: [{goto_and_play: 2, on: pic}]}
  Btn: {kind: button, art: [{rect: [0, 0, 10, 10]}]}
  Pic:
    frames: 8
    labels: {a1: 6, a2: 7}
    kit: {kind: SelfJump, variant: stop, btn: button_4, armed: 4, holds: a2}
)";

TEST(SelfJump, StopRestsUntilStartedThenHoldsItsLabelOnEveryClick) {
  Fixture run(kPictures, packages::registry());
  // The clip stops itself on frame 1, and only the starter's handler, which sends it to frame 2,
  // gets it moving.
  run("tick 10");
  EXPECT_EQ(run.clip("p.pic").frame(), 1);
  EXPECT_EQ(run.stage().find("p.pic.button_4"), nullptr);  // never shown while nothing starts it
  // The click lands on frame 2 at once, so two ticks reach the arming frame 4, where the clip
  // stops and its button appears.
  run("click p.starter\ntick 2");
  EXPECT_EQ(run.clip("p.pic").frame(), 4);
  EXPECT_FALSE(run.clip("p.pic").playing());
  run("click p.pic.button_4");
  EXPECT_EQ(run.clip("p.pic").frame(), 7);
  EXPECT_FALSE(run.clip("p.pic").playing());
  // The clip already stands on frame 7, so a second press repeats the goto-stop and enters no
  // frame. The button and its listener must outlast the jump for this press to be heard.
  EXPECT_EQ(run("click p.pic.button_4"),
            (Lines{"12 click p.pic.button_4 p.pic:button_4_click", "12 goto-stop p.pic \"a2\""}));
}

TEST(SelfJump, PlayRunsOnFromEachLabelToTheNextArmingFrame) {
  Fixture run(R"(
package: p
main: main
symbols:
  main: {frames: 1, children: [{name: anim, symbol: Anim}]}
  Anim:
    frames: 8
    labels: {play: 2, end: 6}
    kit: {kind: SelfJump, variant: play, jumps: [{btn: btn_1, armed: 4, from: end}, {btn: btn_2, armed: 7, from: play}]}
)",
              packages::registry());
  // Gives the frame with a plus sign while the clip plays, so "2+" is frame 2 running and "4" is
  // frame 4 at rest.
  const auto rest = [&] { return std::to_string(run.clip("p.anim").frame()) + (run.clip("p.anim").playing() ? "+" : ""); };
  run("tick 3");
  EXPECT_EQ(rest(), "4");
  // The press jumps to `end`, frame 6, and plays; one tick later frame 7 stops the clip and arms
  // btn_2.
  run("click p.anim.btn_1\ntick");
  EXPECT_EQ(rest(), "7");
  run("click p.anim.btn_2");
  EXPECT_EQ(rest(), "2+");
  run("tick 2");
  EXPECT_EQ(rest(), "4");  // armed again on its frame 4
  run("click p.anim.btn_1\ntick");
  EXPECT_EQ(rest(), "7");
}

// ---- ReplayClip -------------------------------------------------------------------

// `anim` of class Anim with the block `kit`; `placed`: Anim's own children,
// of class Btn.
std::string replayPackage(const std::string& kit, const std::string& placed = "") {
  // Btn is declared only when the caller places children of it. With nothing placed, the kit has
  // to generate the buttons its block names.
  const std::string button = placed.empty() ? "" : "  Btn: {kind: button, art: [{rect: [0, 0, 10, 10]}]}\n";
  return R"(
package: p
main: main
symbols:
  main: {frames: 1, children: [{name: anim, symbol: Anim}]}
)" + button + R"(  Anim:
    frames: 8
    labels: {a1: 3, a2: 2}
    children: )" + (placed.empty() ? "[]" : placed) + R"(
    kit: )" + kit + "\n";
}

TEST(ReplayClip, ArmsAtItsEndAndReplaysToTheArmingFrameAgain) {
  Fixture run(replayPackage("{kind: ReplayClip, replay: button_15, armed: 5, from: a1}",
                            "[{name: button_15, symbol: Btn}]"),
              packages::registry());
  run("tick 2");
  EXPECT_EQ(run("click p.anim.button_15"), Lines{});  // placed from frame 1, not yet armed
  run("tick 2");
  EXPECT_EQ(run.clip("p.anim").frame(), 5);
  EXPECT_FALSE(run.clip("p.anim").playing());
  // The jump lands on a1, frame 3, and plays, so two more ticks end on the arming frame 5 again.
  run("click p.anim.button_15");
  EXPECT_EQ(run.clip("p.anim").frame(), 3);
  EXPECT_TRUE(run.clip("p.anim").playing());
  run("tick 2");
  EXPECT_EQ(run.clip("p.anim").frame(), 5);
  EXPECT_FALSE(run.clip("p.anim").playing());
}

TEST(ReplayClip, ArmedWithoutAStopRestartsAtOnceWhenPressedInItsLastFrames) {
  // Arming and stopping are set apart here: frame 4 adds the button while the clip runs on, and
  // `stops` ends the run on frame 7.
  Fixture run(replayPackage("{kind: ReplayClip, replay: button_16, armed: {frame: 4, stop: false}, stops: 7, from: a2}"),
              packages::registry());
  run("tick 2");
  EXPECT_EQ(run.stage().find("p.anim.button_16"), nullptr);  // the generated button comes with the arming frame
  run("tick 2");
  EXPECT_EQ(run.clip("p.anim").frame(), 5);
  run("click p.anim.button_16");
  EXPECT_EQ(run.clip("p.anim").frame(), 2);
  // From frame 2, five ticks make frame 7. The run passes the arming frame 4 again on its way and
  // must not stop there.
  run("tick 5");
  EXPECT_EQ(run.clip("p.anim").frame(), 7);
  EXPECT_FALSE(run.clip("p.anim").playing());
}

// ---- PlayReplayClip ---------------------------------------------------------------

TEST(PlayReplayClip, WaitsForPlayStopsEverySoundOnFrameTwoAndReplaysToTheWait) {
  Fixture run(replayPackage("{kind: PlayReplayClip, play: button_1, stops_all: 2, replay: button_15, armed: 6, from: 1}"),
              packages::registry());
  run("tick 3");
  EXPECT_EQ(run.clip("p.anim").frame(), 1);
  // The generated play button stands on frame 1 alone, so leaving that frame drops it before the
  // script of frame 2 silences the sounds.
  EXPECT_EQ(run("click p.anim.button_1"), (Lines{"3 click p.anim.button_1 p.anim:button_1_click",
                                                 "3 goto-play p.anim 2", "3 drop p.anim.button_1", "3 enter p.anim 2",
                                                 "3 sound-stop-all"}));
  run("tick 4");
  EXPECT_EQ(run.clip("p.anim").frame(), 6);
  EXPECT_FALSE(run.clip("p.anim").playing());
  // Replaying to frame 1 is a return to the wait, not a new run: the clip stops there at once. Its
  // play button is a new instance, so it has to be given its listener again.
  EXPECT_EQ(run("click p.anim.button_15"),
            (Lines{"7 click p.anim.button_15 p.anim:button_15_click", "7 goto-play p.anim 1", "7 drop p.anim.button_15",
                   "7 new p.anim.button_1", "7 enter p.anim 1", "7 stop p.anim",
                   "7 listen p.anim.button_1 click p.anim:button_1_click"}));
}

TEST(PlayReplayClip, APlayButtonKeptOnStageRestartsTheRunOnEveryPress) {
  // The block names no play button, yet the placed button_1 serves as one. Being the clip's own
  // child, it stays on stage past frame 1 and can be pressed in the middle of a run.
  Fixture run(replayPackage("{kind: PlayReplayClip, stops_all: 2, replay: button_15, armed: 6, from: 1}",
                            "[{name: button_1, symbol: Btn}]"),
              packages::registry());
  run("click p.anim.button_1\ntick 2");
  EXPECT_EQ(run.clip("p.anim").frame(), 4);
  // The press takes the clip from frame 4 back to 2, and entering frame 2 again runs its stop of
  // all sounds a second time.
  const Lines press = run("click p.anim.button_1");
  EXPECT_EQ(countOf(press, "goto-play p.anim 2"), 1);
  EXPECT_EQ(countOf(press, "sound-stop-all"), 1);
  EXPECT_EQ(run.clip("p.anim").frame(), 2);
}

TEST(PlayReplayClip, AReplayListenerAddedToThePlayButtonLaterRunsSecond) {
  // Play and replay share one button here, so the order in which its two listeners were added
  // decides where a press ends.
  Fixture run(replayPackage("{kind: PlayReplayClip, play: button_1, replay: button_1, armed: {frame: 4, stop: false}, "
                            "from: a1, stops: 7}"),
              packages::registry());
  run("click p.anim.button_1\ntick");
  EXPECT_EQ(run("click p.anim.button_1"),  // before frame 4: the play listener alone
            (Lines{"1 click p.anim.button_1 p.anim:button_1_click", "1 goto-play p.anim 2"}));
  run("tick 2");  // frame 4 adds the replay listener to the same instance
  EXPECT_EQ(run.clip("p.anim.button_1").listeners(stage::Event::Click).size(), 2u);
  // Both listeners answer the one click, in the order they were added: play sends the clip to
  // frame 2, then replay to a1, frame 3. The later jump wins. The second handler takes the suffix
  // _2 to keep the names apart.
  EXPECT_EQ(run("click p.anim.button_1"),
            (Lines{"3 click p.anim.button_1 p.anim:button_1_click", "3 goto-play p.anim 2",
                   "3 click p.anim.button_1 p.anim:button_1_click_2", "3 goto-play p.anim \"a1\""}));
  EXPECT_EQ(run.clip("p.anim").frame(), 3);
  EXPECT_TRUE(run.clip("p.anim").playing());
}

// ---- generated buttons ------------------------------------------------------------

// The caption of the button a class generates.
std::string captionOf(const std::string& yaml, const std::string& owner, const std::string& button) {
  // Reads the package without running it, as the caption is settled when the kit builds its
  // button. The owner must be a class of the package and the button one of its placements.
  const stage::Package package = format::readPackage(yaml, "jumps.yaml", packages::registry());
  for (const auto& item : package.symbols.at(owner)->placement(button)->symbol->art)
    if (!item.text.empty()) return item.text;
  // An art with no text gives an empty caption, which matches none of the expected ones.
  return "";
}

// A button says where its jump lands against what the pupil saw with it:
// the frames its clip stands on in the timeline it sends, or the clip's own
// frames up to the arming frame.
TEST(JumpButtons, SayWhereTheyLead) {
  struct Case {
    const char* span;  // of the clip on the main timeline
    const char* kit;
    const char* caption;
  };
  // The labels stand on frames 2, 5 and 8. Seen from a clip on frames 4 to 6 they lie behind it,
  // within it and ahead of it: Back, Again, Go on. A clip on frame 1 alone that leads ahead to
  // frame 2 reads Start instead. In the clip's own timeline a1 is frame 3: behind an arming frame
  // 5 it reads Again, ahead of an arming frame 2 Go on. A label that is held rather than played
  // reads Show.
  const Case cases[] = {
      {"[4, 6]", "{kind: ParentJump, variant: button, btn: b, from: back}", "Back"},
      {"[4, 6]", "{kind: ParentJump, variant: button, btn: b, from: again}", "Again"},
      {"[4, 6]", "{kind: ParentJump, variant: button, btn: b, armed: 2, to: root, from: on}", "Go on"},
      {"[1, 1]", "{kind: ParentJump, variant: button, btn: b, to: root, from: back}", "Start"},
      {"[1, 9]", "{kind: ReplayClip, replay: b, armed: 5, from: a1}", "Again"},
      {"[1, 9]", "{kind: PlayReplayClip, replay: b, armed: 5}", "Again"},
      {"[1, 9]", "{kind: SelfJump, variant: play, btn: b, armed: 2, from: a1}", "Go on"},
      {"[1, 9]", "{kind: SelfJump, variant: stop, btn: b, armed: 2, holds: a1}", "Show"},
  };
  for (const auto& c : cases) {
    // The clip lists no children, so the button b can only be the generated one.
    const std::string yaml = std::string(R"(
package: p
main: main
symbols:
  main:
    frames: 9
    labels: {back: 2, again: 5, on: 8}
    children: [{name: clip, symbol: Clip, frames: )") + c.span + R"(}]
  Clip:
    frames: 6
    labels: {a1: 3}
    kit: )" + c.kit + "\n";
    EXPECT_EQ(captionOf(yaml, "Clip", "b"), c.caption) << c.kit << " on " << c.span;
  }
}

// ---- refused blocks -------------------------------------------------------------

struct BadBlock {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  // Must stay on one line, as the refusal is expected on a fixed line of the YAML.
  const char* kit;
  // The path the refusal must name. Entries of a list count from 1, so jumps[2] is the second one.
  const char* field;
  const char* reason;
};

class RefusedJump : public testing::TestWithParam<BadBlock> {};

TEST_P(RefusedJump, NamesTheLineTheFieldAndTheReason) {
  const BadBlock& c = GetParam();
  const std::string yaml = std::string("package: p\nmain: main\nsymbols:\n  main:\n    labels: {a1: 1}\n    kit: ") +
                           c.kit + "\n";
  kit_support::expectRefusedAt(yaml, packages::registry(), 6, c.reason, c.field);
}

// Each block is meant to break one rule, so that the refusal can be tied to it. A missing key has
// no place of its own and is reported at the block itself, while a key that is not allowed there
// is reported at its own path.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedJump,
    testing::Values(
        BadBlock{"parent_jump_without_variant", "{kind: ParentJump, btn: b, from: a1}", "symbols.main.kit",
                 "needs a variant"},
        BadBlock{"parent_jump_elsewhere", "{kind: ParentJump, variant: button, btn: b, to: self, from: a1}",
                 "symbols.main.kit.to", "parent or root"},
        BadBlock{"parent_jump_without_button", "{kind: ParentJump, variant: button, from: a1}", "symbols.main.kit",
                 "missing key \"btn\""},
        BadBlock{"timed_jump_with_button", "{kind: ParentJump, variant: timed, at: 3, btn: b, from: a1}",
                 "symbols.main.kit.btn", "unknown key"},
        BadBlock{"self_jump_stop_that_plays", "{kind: SelfJump, variant: stop, btn: b, armed: 3, from: a1}",
                 "symbols.main.kit", "shows and holds its label"},
        BadBlock{"self_jump_missing_label", "{kind: SelfJump, variant: stop, btn: b, armed: 3, holds: a9}",
                 "symbols.main.kit.holds", "no label \"a9\""},
        BadBlock{"self_jump_button_twice",
                 "{kind: SelfJump, variant: play, jumps: [{btn: b, armed: 2, from: a1}, {btn: b, armed: 3, from: a1}]}",
                 "symbols.main.kit.jumps[2].btn", "named twice"},
        BadBlock{"replay_that_holds", "{kind: ReplayClip, replay: b, armed: 3, holds: a1}", "symbols.main.kit.holds",
                 "unknown key"},
        BadBlock{"replay_stopping_twice", "{kind: ReplayClip, replay: b, armed: 3, stops: 3, from: a1}",
                 "symbols.main.kit.stops", "is the arming frame"},
        BadBlock{"play_replay_armed_on_frame_one", "{kind: PlayReplayClip, replay: b, armed: 1}",
                 "symbols.main.kit.armed", "frame 1 arms the play button"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
