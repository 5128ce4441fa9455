// The rules of the timeline runtime, each on a small raw package.
#include <gtest/gtest.h>

#include "harness.h"
#include "stage/actions.h"

using testing_harness::Fixture;
using Lines = std::vector<std::string>;

namespace {

// A three-frame timeline whose frames say when they are entered.
const char* kCounter = R"(
package: demo
main: main
symbols:
  main:
    frames: 3
    labels: {a: 1, b: 2, also_b: 2}
    scripts:
      1: [{set: {at: 1}}]
      2: [{set: {at: 2}}]
      3: [{set: {at: 3}}]
    handlers:
      to_b: [{goto_and_play: b}, {set: {after: true}}]
      to_b_again: [{goto_and_stop: also_b}]
    children:
      - {name: btn, symbol: Btn}
  Btn:
    kind: button
    art: [{rect: [0, 0, 10, 10]}]
    scripts:
      1: [{listen: click, handler: go, on: self}]
    handlers:
      go: []
)";

// A package starts with frame 1 already entered, so the start trace holds the first run of that
// script. Children come up before their holder's script: btn is created, enters its frame and adds
// its listener before demo enters frame 1.
TEST(Timeline, FrameScriptsRunOnEveryEntryAndWrap) {
  Fixture run(kCounter);
  EXPECT_EQ(run.startTrace(), (Lines{"0 open demo", "0 new demo.btn", "0 enter demo.btn 1",
                                     "0 listen demo.btn click demo.btn:go", "0 enter demo 1",
                                     "0 field demo at 1"}));
  // Three ticks from frame 1 of 3 show 2, 3 and then 1 again. The wrap counts as an entry, so the
  // script of frame 1 sets the field a second time.
  EXPECT_EQ(run("tick 3"), (Lines{"1 enter demo 2", "1 field demo at 2", "2 enter demo 3", "2 field demo at 3",
                                  "3 enter demo 1", "3 field demo at 1"}));
}

// A jump is a nested run: goto_and_play enters frame 2 and finishes its script before the handler
// goes on. The trace therefore has the field "at" before the field "after"; putting the target's
// script off to the next tick would reverse them.
TEST(Timeline, JumpRunsTargetScriptBeforeTheNextStatement) {
  Fixture run(kCounter);
  // Run the handlers as code of the main timeline.
  auto& main = run.clip("demo");
  // The first clip is the one that hears the event, the later one owns the handler. The trace
  // names both in that order, here demo and then demo:to_b.
  run.stage().addListener(main, stage::Event::Click, main, "to_b");
  EXPECT_EQ(run("click demo"), (Lines{"0 click demo demo:to_b", "0 goto-play demo \"b\"", "0 enter demo 2",
                                      "0 field demo at 2", "0 field demo after true"}));
}

// Labels b and also_b both stand for frame 2. The click brings demo there, so the second jump
// compares equal by frame number although the label differs.
TEST(Timeline, JumpToTheShownFrameRunsNoScriptAndAnotherLabelOfItIsTheSameFrame) {
  Fixture run(kCounter);
  auto& main = run.clip("demo");
  run.stage().addListener(main, stage::Event::Click, main, "to_b");
  run.stage().addListener(main, stage::Event::Over, main, "to_b_again");
  run("click demo");
  // No "enter demo 2" line may follow the jump. The stop half of goto_and_stop still applies: the
  // timeline was playing after the click and is halted afterwards.
  EXPECT_EQ(run("over demo"), (Lines{"0 over demo demo:to_b_again", "0 goto-stop demo \"also_b\""}));
  EXPECT_FALSE(main.playing());
  EXPECT_EQ(main.frame(), 2);
}

// A jump to an unknown label is traced as a miss, leaves the frame as it was and lets the handler
// go on with its next statement.
TEST(Timeline, MissingLabelAndMissingChildDoNothing) {
  // Package files are refused with a jump to a label that the main timeline
  // lacks; a builder's code is not read from one.
  namespace act = stage::act;
  using stage::Target;
  format::Registry registry;
  // A builder is registered under a key, and a symbol that carries this key in the package text
  // runs it. The builder writes its handler straight into that symbol, which gets past the checks
  // made on package text.
  registry.add("test_missing", [](format::BuildContext& context) {
    context.symbol.handlers["to_missing"] = {act::gotoAndPlay(Target::root(), std::string("nowhere")),
                                             act::setField(Target::self(), "after", true)};
  });
  Fixture run("package: demo\nmain: main\nsymbols:\n  main: {frames: 3, labels: {a: 1}, test_missing: {}}\n", registry);
  auto& main = run.clip("demo");
  run.stage().addListener(main, stage::Event::Click, main, "to_missing");
  EXPECT_EQ(run("click demo"), (Lines{"0 click demo demo:to_missing", "0 miss demo \"nowhere\"",
                                      "0 field demo after true"}));
  EXPECT_EQ(main.frame(), 1);
}

// The label far names frame 5 of a class with 2 frames. The jump must be dropped as a miss, with
// no clamping to frame 2.
TEST(Timeline, ALabelPastTheLastFrameIsAMiss) {
  // Package files are refused with such a label; a builder's class is not read from one.
  namespace act = stage::act;
  using stage::Target;
  format::Registry registry;
  registry.add("test_far", [](format::BuildContext& context) {
    // The builder declares a second class through the table under a fresh name and places it as a
    // child of the symbol being built, so the handler can address it as the child "far".
    auto far = context.table.declare(context.table.fresh("Far"));
    far->frameCount = 2;
    far->labels = {{"far", 5}};
    far->scripts[1] = {act::stop()};
    context.symbol.children.push_back({"far", far, 1, 1, 0, 0, true, {}});
    context.symbol.handlers["to_far"] = {act::gotoAndStop(Target::child("far"), std::string("far"))};
  });
  Fixture run("package: demo\nmain: main\nsymbols:\n  main: {test_far: {}}\n", registry);
  auto& main = run.clip("demo");
  run.stage().addListener(main, stage::Event::Click, main, "to_far");
  EXPECT_EQ(run("click demo"), (Lines{"0 click demo demo:to_far", "0 miss demo.far \"far\""}));
  EXPECT_EQ(run.clip("demo.far").frame(), 1);
}

// Stop acts on the playing state and does not end the script: the set that follows it in frame 2
// still runs.
TEST(Timeline, StopInsideAScriptHoldsAndTheRestRuns) {
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    frames: 4
    scripts:
      2: [stop, {set: {after_stop: yes_it_ran}}]
)");
  // The first tick gives all three lines. Ticks 2 and 3 add none because the timeline holds at
  // frame 2, though it has 4 frames.
  EXPECT_EQ(run("tick 3"), (Lines{"1 enter demo 2", "1 stop demo", "1 field demo after_stop \"yes_it_ran\""}));
  EXPECT_EQ(run.clip("demo").frame(), 2);
}

// With no frames key the timeline has one frame. Its script ran at the start, outside what run
// returns, and going from frame 1 to frame 1 is no entry, so five ticks trace nothing.
TEST(Timeline, OneFrameTimelineNeverReentersItsFrame) {
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    scripts:
      1: [{set: {n: 1}}]
)");
  EXPECT_EQ(run("tick 5"), Lines{});
}

// Children are listed bottom first. The clip late has the span 2 to 2, so it comes into being in
// the middle of the tick that brings demo to frame 2.
TEST(Timeline, TickVisitsHolderBeforeChildrenBottomToTopAndNewClipsWait) {
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    frames: 2
    scripts: {2: [stop]}
    children:
      - {name: low, symbol: Two}
      - {name: high, symbol: Two}
      - {name: late, symbol: Two, frames: [2, 2]}
  Two:
    frames: 2
    scripts: {2: [stop]}
)");
  // Placing children precedes the frame script: late is new before demo enters frame 2. Then low
  // and high advance in list order, while late, born in this tick, stays on frame 1.
  EXPECT_EQ(run("tick 1"), (Lines{"1 new demo.late", "1 enter demo 2", "1 stop demo", "1 enter demo.low 2",
                                  "1 stop demo.low", "1 enter demo.high 2", "1 stop demo.high"}));
  EXPECT_EQ(run.clip("demo.late").frame(), 1);
  // By the second tick demo, low and high have all stopped, so late is the one clip that moves.
  EXPECT_EQ(run("tick 1"), (Lines{"2 enter demo.late 2", "2 stop demo.late"}));
}

// The main timeline stops on frame 1, while kid, present on frames 1 to 3, plays on by itself to
// its stop on frame 3. The handlers then jump within that span, out of it and back into it.
const char* kSpans = R"(
package: demo
main: main
symbols:
  main:
    frames: 4
    labels: {inside: 2, outside: 4}
    children:
      - {name: kid, symbol: Kid, frames: [1, 3], x: 5, y: 6}
    scripts:
      1: [stop]
    handlers:
      inside: [{goto_and_stop: inside}]
      outside: [{goto_and_stop: outside}]
      first: [{goto_and_stop: 1}]
  Kid:
    frames: 5
    scripts:
      3: [stop]
)";

TEST(Children, KeepStateInTheirSpanAndComeBackAfresh) {
  Fixture run(kSpans);
  auto& main = run.clip("demo");
  run.stage().addListener(main, stage::Event::Click, main, "inside");
  run.stage().addListener(main, stage::Event::Over, main, "outside");
  run.stage().addListener(main, stage::Event::Out, main, "first");
  // Two ticks bring kid from frame 1 to its stop at 3 and the other two change nothing. The stamp
  // 4 in the later traces comes from here.
  run("tick 4");
  auto& kid = run.clip("demo.kid");
  // This shared pointer keeps the old instance alive after the stage drops it. Without it, reading
  // kid later would touch freed memory, and a new clip could land at the same address and spoil
  // the comparison of the two.
  const auto keepKid = kid.shared_from_this();
  run.stage().setPosition(kid, 50, std::nullopt);
  run.stage().setVisible(kid, false);
  run("click demo");  // still in the span: same instance, same state
  EXPECT_EQ(&run.clip("demo.kid"), &kid);
  EXPECT_EQ(kid.frame(), 3);
  EXPECT_FALSE(kid.playing());
  EXPECT_EQ(kid.x(), 50);
  EXPECT_FALSE(kid.visible());
  // Frame 4 lies outside the span 1 to 3, so the jump drops kid.
  EXPECT_EQ(run("over demo"), (Lines{"4 over demo demo:outside", "4 goto-stop demo \"outside\"", "4 drop demo.kid"}));
  EXPECT_FALSE(kid.attached());
  // The jump to frame 1 enters the span again and makes a new instance from the package: frame 1,
  // visible and x 5, with nothing left of the 50 and the hiding set on the old one.
  run("out demo");
  auto& again = run.clip("demo.kid");
  EXPECT_NE(&again, &kid);
  EXPECT_EQ(again.frame(), 1);
  EXPECT_TRUE(again.visible());
  EXPECT_EQ(again.x(), 5);
}

const char* kButtons = R"(
package: demo
main: main
symbols:
  main:
    scripts:
      1:
        - {listen: click, handler: first, on: btn}
        - {listen: click, handler: second, on: btn}
        - {listen: click, handler: first, on: btn}
    handlers:
      first: [{set: {n: 1}}]
      second: [{set: {n: 2}}]
      hide_it: [{hide: btn}]
    children:
      - {name: btn, symbol: Btn, x: 100, y: 100}
      - {name: spot, symbol: Spot, x: 300, y: 100}
  Btn:
    kind: button
    art: [{rect: [0, 0, 40, 20], look: up}, {rect: [0, 0, 40, 20], look: over, fill: "#ffff00"}]
  Spot:
    frames: 3
    art: [{ellipse: [0, 0, 30, 30]}]
)";

// The script adds first, second and first again. The repeated pair of clip and handler neither
// runs twice nor moves to the end, so the order stays first, second.
TEST(Pointer, ListenersRunInFirstAddedOrderWithoutDuplicates) {
  Fixture run(kButtons);
  // The button lies at 100,100 and measures 40 by 20, so 110,110 is inside it for both the press
  // and the release.
  EXPECT_EQ(run("move 110 110\ndown\nup"),
            (Lines{"0 click demo.btn demo:first", "0 field demo n 1", "0 click demo.btn demo:second",
                   "0 field demo n 2"}));
}

// Hiding affects the pointer and not the timeline: the hidden button is no target and hears no
// click, yet the hidden spot still advances from frame 1 to 2 on a tick.
TEST(Pointer, HiddenClipsTakeNoEventsAndKeepPlaying) {
  Fixture run(kButtons);
  auto& main = run.clip("demo");
  run.stage().setVisible(run.clip("demo.btn"), false);
  EXPECT_EQ(run("move 110 110\ndown\nup"), Lines{});
  EXPECT_EQ(run.stage().pointerTargetAt(110, 110), nullptr);
  run.stage().setVisible(run.clip("demo.spot"), false);
  run("tick 1");
  EXPECT_EQ(run.clip("demo.spot").frame(), 2);
  (void)main;
}

// The class Spot is neither a button nor marked with hand_cursor. A click listener on it is enough
// to make it the pointer's target, but does not give it the hand cursor.
TEST(Pointer, HotspotTakesClicksWithoutHandCursorButtonsShowIt) {
  Fixture run(kButtons);
  auto& main = run.clip("demo");
  auto& spot = run.clip("demo.spot");
  run.stage().addListener(spot, stage::Event::Click, main, "second");
  EXPECT_EQ(run.stage().pointerTargetAt(310, 110), &spot);
  EXPECT_FALSE(spot.handCursor());
  EXPECT_TRUE(run.clip("demo.btn").handCursor());
  EXPECT_EQ(run("move 310 110\ndown\nup"), (Lines{"0 click demo.spot demo:second", "0 field demo n 2"}));
}

TEST(Pointer, AClassWithTheHandCursorActsAsAButton) {
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    children:
      - {name: card, symbol: Card}
  Card:
    hand_cursor: true
    art: [{rect: [0, 0, 40, 40]}]
)");
  // Card has no listener and no button kind, so hand_cursor alone must make it a pointer target.
  auto& card = run.clip("demo.card");
  EXPECT_TRUE(card.handCursor());
  EXPECT_EQ(run.stage().pointerTargetAt(20, 20), &card);
}

// The press lands on btn and the release at 500,500, where no clip lies. A click needs both on the
// same clip; otherwise the two handlers of btn would show in the trace.
TEST(Pointer, PressAndReleaseOnDifferentClipsIsNoClick) {
  Fixture run(kButtons);
  EXPECT_EQ(run("move 110 110\ndown\nmove 500 500\nup"), Lines{});
}

// A control that lights up by its own hover run (an arrow: over and out
// send it to its frames) beside a button that the stage draws lit.
const char* kHover = R"(
package: demo
main: main
symbols:
  main:
    scripts:
      1: [stop, {listen: over, handler: lit, on: arrow}, {listen: out, handler: unlit, on: arrow},
          {listen: press, handler: hide_all, on: btn}]
    handlers:
      lit: [{goto_and_stop: 2, on: arrow}]
      unlit: [{goto_and_stop: 1, on: arrow}]
      hide_all: [{hide: btn}]
    children:
      - {name: arrow, symbol: Arrow}
      - {name: btn, symbol: Btn, x: 100}
  Arrow:
    frames: 2
    hand_cursor: true
    scripts: {1: [stop]}
    art: [{rect: [0, 0, 10, 10]}]
  Btn:
    kind: button
    art: [{rect: [0, 0, 10, 10]}]
)";

// A control that hides forgets the pointer: it hears out, drops its over
// and pressed looks, and shown again shows the look the pointer's place
// gives it.
TEST(Pointer, AControlThatHidesForgetsThePointer) {
  Fixture run(kHover);
  auto& stage = run.stage();
  auto& arrow = run.clip("demo.arrow");
  run("move 5 5");
  EXPECT_EQ(arrow.frame(), 2);
  stage.setVisible(arrow, false);
  // The out event comes with the next tick and not from setVisible itself, as the stamp 1 shows.
  // Its handler sends arrow back to frame 1 although the clip is already hidden.
  EXPECT_EQ(run("tick 1"), (Lines{"1 out demo.arrow demo:unlit", "1 goto-stop demo.arrow 1", "1 enter demo.arrow 1",
                                  "1 stop demo.arrow"}));
  // The pointer leaves while arrow is hidden, so showing it again must not bring back the lit
  // frame 2.
  run("move 500 500");
  stage.setVisible(arrow, true);
  run("tick 1");
  EXPECT_EQ(arrow.frame(), 1);

  auto& btn = run.clip("demo.btn");
  // After the press hides the button, the tick lets the stage drop its pressed state. The release
  // then happens elsewhere, and the button comes back with its up look.
  run("move 105 5\ndown");  // its press hides it
  run("tick 1\nmove 500 500\nup");
  stage.setVisible(btn, true);
  EXPECT_EQ(btn.look(), stage::ButtonLook::Up);

  run("move 105 5\ndown\ntick 1");
  stage.setVisible(btn, true);  // shown again under the still pointer
  // The pointer has not moved, so it takes a tick for the stage to find the button under it again.
  // The look becomes over and not pressed, since the old press was forgotten.
  run("tick 1");
  EXPECT_EQ(btn.look(), stage::ButtonLook::Over);
  EXPECT_EQ(run("up"), Lines{});  // the press it forgot is no click
}

// A board: the item is dragged over a target; overlap is a hit.
const char* kDrag = R"(
package: demo
main: main
symbols:
  main:
    children:
      - {name: target, symbol: Box, x: 200, y: 0}
      - {name: item, symbol: Box, x: 0, y: 0}
      - {name: cover, symbol: Box, x: 0, y: 300}
  Box:
    art: [{rect: [0, 0, 50, 50]}]
)";

TEST(Drag, FollowsPointerWithGrabOffsetAndOverlapCountsAnySharedArea) {
  Fixture run(kDrag);
  auto& stage = run.stage();
  auto& item = run.clip("demo.item");
  auto& target = run.clip("demo.target");
  run("move 10 20");
  // The grab offset is taken from the pointer's place at this moment, so the move must come first.
  // With the pointer at 10,20 and item at 0,0, a pointer at 159,20 puts item at 149,0.
  stage.startDrag(item);
  run("move 159 20");
  EXPECT_EQ(item.x(), 149);
  EXPECT_EQ(item.y(), 0);
  EXPECT_FALSE(stage.overlaps(item, target));  // edges touch at x 199..200: no shared area
  // The item now spans x 151 to 201 and the target starts at 200.
  run("move 161 20");
  EXPECT_TRUE(stage.overlaps(item, target));  // one unit of shared width
  stage.stopDrag();
  // Once the drag has ended, item keeps x 151 however far the pointer goes.
  run("move 400 400");
  EXPECT_EQ(item.x(), 151);
  stage.bringToFront(target);
  // Children are held bottom to top, so the front clip is the last one. The target was listed
  // first and has to move there.
  EXPECT_EQ(run.clip("demo").children().back().get(), &target);
}

TEST(Fields, HoldNumbersBooleansStringsAndChannels) {
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    scripts:
      1:
        - {set: {slide_jamping: 0, fl_ToPlay: true, suffix: "001"}}
        - {play_sound: "snd/a b's & c.mp3", channel: myChannel_1, object: amyExternalSound_1}
)");
  auto& main = run.clip("demo");
  // The -1 differs from the stored 0, so a missing field cannot pass for a field that holds zero.
  EXPECT_EQ(main.number("slide_jamping", -1), 0);
  EXPECT_TRUE(main.flag("fl_ToPlay"));
  // The quotes in the package keep this value a string with its leading zeros; read as a number it
  // would be 1. std::get throws if the field holds another type.
  EXPECT_EQ(std::get<std::string>(*main.field("suffix")), "001");
  EXPECT_TRUE(main.channel("myChannel_1"));
  // The channel name given to play_sound becomes a field of the clip that leads to the playback.
  // The path arrives unchanged, with its spaces, apostrophe and ampersand.
  EXPECT_EQ(run.session().sound().playback(main.channel("myChannel_1"))->path, "snd/a b's & c.mp3");
}

// Package files are refused with a target that the holder or the main
// timeline lacks; a builder's code is not read from one.
const format::Registry& missingChildren() {
  // The static local is built once, on the first call, and lives until the program ends, so the
  // returned reference stays valid for the fixture.
  static const format::Registry registry = [] {
    namespace act = stage::act;
    using stage::Target;
    format::Registry r;
    r.add("test_missing_children", [](format::BuildContext& context) {
      context.symbol.scripts[1] = {act::setVisible(Target::holder() / "nothing_here", false),
                                   act::setVisible(Target::root() / "holder" / "nothing", false)};
    });
    return r;
  }();
  return registry;
}

TEST(Addressing, SelfChildHolderRootAndRootChildren) {
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    children:
      - {name: holder, symbol: Holder}
      - {name: blink, symbol: Plain}
  Holder:
    children:
      - {name: kit, symbol: Kit}
      - {name: blink, symbol: Plain}
  Kit:
    children:
      - {name: ans_1, symbol: Plain}
    scripts:
      1:
        - {hide: ans_1}
        - {hide: parent.blink}
        - {hide: root.blink}
        - {set: {mark: 1}, on: parent}
        - {set: {mark: 2}, on: root}
    test_missing_children: {}
  Plain: {}
)",
              missingChildren());
  // A bare name is a child of the clip running the script, parent is its holder and root the main
  // timeline. Two clips are called blink so that parent.blink and root.blink cannot be mixed up.
  // The outer one is listed after holder, so it must exist before the script of kit addresses it.
  EXPECT_FALSE(run.clip("demo.holder.kit.ans_1").visible());
  EXPECT_FALSE(run.clip("demo.holder.blink").visible());
  EXPECT_FALSE(run.clip("demo.blink").visible());
  EXPECT_EQ(run.clip("demo.holder").number("mark"), 1);
  EXPECT_EQ(run.clip("demo").number("mark"), 2);
}

TEST(Lifetime, ClipDroppedByItsOwnHandlerFinishesSafely) {
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    frames: 2
    labels: {away: 2}
    scripts: {1: [stop], 2: [stop]}
    children:
      - {name: kit, symbol: Kit, frames: [1, 1]}
  Kit:
    frames: 3
    scripts:
      1: [{listen: click, handler: leave, on: btn}]
    handlers:
      leave:
        - {goto_and_play: away, on: parent}
        - {goto_and_play: 3}
        - {hide: btn}
        - {play_sound: snd/after.mp3}
    children:
      - {name: btn, symbol: Btn}
  Btn:
    kind: button
    art: [{rect: [0, 0, 10, 10]}]
)");
  // The first statement moves demo to frame 2, outside the span of kit, which drops the clip whose
  // handler is running. The handler still goes through to its end: the jump of the dropped kit to
  // frame 3 leaves no line, but the sound plays.
  EXPECT_EQ(run("click demo.kit.btn"),
            (Lines{"0 click demo.kit.btn demo.kit:leave", "0 goto-play demo \"away\"", "0 drop demo.kit",
                   "0 enter demo 2", "0 stop demo", "0 sound snd/after.mp3 ch1"}));
}

TEST(Lifetime, OutHandlerThatDropsTheClipUnderThePointerIsSafe) {
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    frames: 2
    labels: {away: 2}
    scripts:
      1: [stop, {listen: out, handler: leave, on: a}, {listen: over, handler: seen, on: b}]
      2: [stop]
    handlers:
      leave: [{goto_and_play: away}]
      seen: [{set: {seen: true}}]
    children:
      - {name: a, symbol: Btn}
      - {name: b, symbol: Btn, x: 100, frames: [1, 1]}
  Btn:
    kind: button
    art: [{rect: [0, 0, 10, 10]}]
)");
  run("move 5 5");
  // Moving from a to b sends out before over. The out handler moves demo to frame 2, where b no
  // longer exists, so the over handler must not run.
  EXPECT_EQ(run("move 105 5"), (Lines{"0 out demo.a demo:leave", "0 goto-play demo \"away\"", "0 drop demo.b",
                                      "0 enter demo 2", "0 stop demo"}));
  // The pointer stands where b was, and the stage must not keep the dropped clip as its hovered
  // one.
  EXPECT_EQ(run.stage().hovered(), nullptr);
}

TEST(Lifetime, CodeRunOnAClipThatItsOwnFirstStatementDropsFinishesSafely) {
  namespace act = stage::act;
  using stage::Target;
  format::Registry registry;
  registry.add("test_on", [](format::BuildContext& context) {
    // Inside act::on the statements run as kid, so holder means demo and self means kid. The first
    // statement drops kid, and the second then addresses a clip that is gone.
    context.symbol.handlers["go"] = {act::on(Target::child("kid"), {act::gotoAndPlay(Target::holder(), "away"),
                                                                  act::setField(Target::self(), "after", true)})};
  });
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    frames: 2
    labels: {away: 2}
    scripts: {1: [stop, {listen: click, handler: go, on: self}], 2: [stop]}
    children:
      - {name: kid, symbol: Kid, frames: [1, 1]}
    test_on: {}
  Kid: {}
)",
              registry);
  // No line for the field "after" may appear: setting a field on the dropped kid has no effect
  // that is traced.
  EXPECT_EQ(run("click demo"), (Lines{"0 click demo demo:go", "0 goto-play demo \"away\"", "0 drop demo.kid",
                                      "0 enter demo 2", "0 stop demo"}));
}

TEST(Sound, TimelineSoundPausesWithItsClipAndStopAllEndsIt) {
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    children:
      - {name: snd, symbol: Song}
  Song:
    frames: 10
    sound: {path: snd/song.mp3}
)");
  auto& stage = run.stage();
  auto& song = run.clip("demo.snd");
  // Entering frame 1 started the sound on channel 1. Stop and play then pause and resume that same
  // channel, without starting a new one.
  EXPECT_EQ(run.session().sound().audible(), Lines{"snd/song.mp3 ch1"});
  EXPECT_EQ(run("tick 1"), Lines{});
  stage.stop(song);
  EXPECT_EQ(run.session().sound().audible(), Lines{});
  stage.play(song);
  EXPECT_EQ(run.session().sound().audible(), Lines{"snd/song.mp3 ch1"});
  stage.stopAllSounds();
  stage.stop(song);
  stage.play(song);
  EXPECT_EQ(run.session().sound().audible(), Lines{});  // silent until its frame starts it again
  // The song stands on frame 2 after the single tick above. Eight ticks reach frame 10 and the
  // ninth wraps to frame 1, whose entry starts the sound anew on channel 2.
  run("tick 9");
  EXPECT_EQ(run.session().sound().audible(), Lines{"snd/song.mp3 ch2"});
}

TEST(Host, FullScreenCommandReachesTheHost) {
  Fixture run(R"(
package: demo
main: main
symbols:
  main:
    scripts: {1: [{host: fullscreen, arg: "true"}]}
)");
  // The frame script runs at the start, so the command is there without a tick. The host records
  // it as the name and the argument joined by a space.
  EXPECT_EQ(run.session().host().commands, Lines{"fullscreen true"});
}

}  // namespace
