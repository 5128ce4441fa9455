// The mechanics every kit kind is built on, on a probe clip put together
// from them alone: arming, listener order, the sound forms, the hint that the
// first use hides, hotspots.
#include <gtest/gtest.h>

#include "kit/mechanics.h"
#include "kit_support.h"

using kit_support::Lines;
using kit_support::soundsOf;
using testing_harness::Fixture;

namespace {

// `probe: {armed, form, buttons: [{btn, sound, to, hotspot}], hint, cue: {frame, sound}}`:
// each button gets an effect listener (its moves, the hint, a click sound)
// and, for a flag form, a flag listener; the effects are armed first.
void buildProbe(format::BuildContext& context) {
  const format::Node& p = context.block;
  kit::Clip clip{context, p};
  const kit::SoundForm form = kit::readSoundForm(p.need("form"));
  // The hint is read once, ahead of the loop, and lives in a local that outlasts it: the effects
  // of the buttons all point at this one object, so it must not move into the loop body.
  std::optional<kit::BlinkHint> hint;
  if (auto h = p.get("hint")) hint = kit::readHint(*h);
  std::vector<kit::ArmedListener> effects, flags;
  double x = 0;
  for (const auto& b : p.need("buttons").items()) {
    const std::string name = b.need("btn").name();
    const std::string path = kit::readSoundPath(b.need("sound"));
    kit::Effect effect;
    if (auto to = b.get("to"))
      for (const auto& t : to->list()) effect.moves.push_back(kit::moveAction(kit::readMove(t)));
    if (hint) effect.hint = &*hint;
    if (form == kit::SoundForm::Click) effect.clickSound = path;
    effects.push_back(kit::addEffectListener(context.symbol, b, name, effect));
    // The suffix number is the count of flag listeners made so far plus one. The first button gets
    // 1, which gives the plain fl_ToPlay, and the second gets 2, which gives fl_ToPlay_2, so two
    // buttons on one clip do not share a flag. A form without a flag adds no listener here.
    if (kit::isFlagForm(form))
      flags.push_back(kit::addFlagListener(context.symbol, b, name, form, path,
                                           kit::flagSuffix(static_cast<int>(flags.size()) + 1)));
    const bool hotspot = b.optBoolean("hotspot", false);
    kit::ensureChild(
        clip, name,
        [&] {
          const auto caption = kit::captionOf(name);
          return hotspot ? kit::makeHotspot(context.table, caption) : kit::makeButton(context.table, caption);
        },
        x, 0);
    // Buttons stand in one line, 130 apart from x 0, so the first one listed is the one under the
    // point 10, 10 that the pointer tests press.
    x += 130;
  }
  // Flag listeners are appended after the whole list of effects, not after their own button's
  // effect. With buttons a and b the order is a_click, b_click, a_sound, b_sound, and on one
  // button the click effect runs before the flag code.
  effects.insert(effects.end(), flags.begin(), flags.end());
  kit::arm(clip, kit::readArming(p.need("armed")), effects);
  // The cue is appended to the script of its frame, so whatever that frame already holds, such as
  // the arming, runs before the cue sound.
  if (auto cue = p.get("cue")) {
    auto& script = kit::frameScript(context.symbol, cue->need("frame").frame());
    const auto sound = kit::frameSound(kit::readSoundPath(cue->need("sound")), "1");
    script.insert(script.end(), sound.begin(), sound.end());
  }
}

const format::Registry& probeRegistry() {
  // A function-local static is built on the first call and lives to the end of the program, so the
  // returned reference stays good for fixtures made in any test.
  static const format::Registry registry = [] {
    format::Registry r;
    r.add("probe", buildProbe);
    return r;
  }();
  return registry;
}

// A package whose main timeline holds one probe clip `p` with this block.
std::string onePackage(const std::string& probe, const std::string& clipKeys = "") {
  // clipKeys goes in as it stands among the keys of P, ahead of the probe block. It therefore
  // needs its own four-space indent and a closing line break, as in "    frames: 2\n".
  return "package: m\nmain: main\nsymbols:\n  main:\n    children: [{name: p, symbol: P}]\n  P:\n" + clipKeys +
         "    probe: " + probe + "\n";
}

// The package is read and its clip armed under the probe registry alone, so these tests do not
// depend on the builders of the real kits.
Fixture probe(const std::string& block, const std::string& clipKeys = "") {
  return Fixture(onePackage(block, clipKeys), probeRegistry());
}

TEST(KitArming, ClicksBeforeTheArmingFrameDoNothing) {
  auto run = probe("{armed: {frame: 3, stop: true}, form: click, buttons: [{btn: b, sound: snd/a.mp3}]}");
  // One tick takes the clip from frame 1 to frame 2, one short of the arming frame, so both clicks
  // meet a button without a listener and the whole trace is empty.
  EXPECT_EQ(run("click m.p.b\ntick\nclick m.p.b"), Lines{});
  // The number that opens a trace line counts the ticks since the start, which is why frame 3 is
  // entered at 2. Given as true, the stop comes after the listener, like the form written "after".
  EXPECT_EQ(run("tick\nclick m.p.b"), (Lines{"2 enter m.p 3", "2 listen m.p.b click m.p:b_click", "2 stop m.p",
                                             "2 click m.p.b m.p:b_click", "2 sound snd/a.mp3 ch1"}));
}

TEST(KitArming, EffectsFirstThenEachFlagListenerWithItsFlagAndTheStopWhereItIsWritten) {
  const std::string buttons = "form: flag-play, buttons: [{btn: a, sound: snd/a.mp3}, {btn: b, sound: snd/b.mp3}]";
  const Lines listeners = {"0 listen m.p.a click m.p:a_click", "0 listen m.p.b click m.p:b_click",
                           "0 listen m.p.a click m.p:a_sound", "0 field m.p fl_ToPlay true",
                           "0 listen m.p.b click m.p:b_sound", "0 field m.p fl_ToPlay_2 true"};
  // stops says whether a stop is traced at all, and first whether it stands ahead of the
  // listeners. first has no effect when stops is false.
  struct Case {
    const char* stop;
    bool stops, first;
  };
  for (const Case c : {Case{"before", true, true}, Case{"after", true, false}, Case{"false", false, false}}) {
    auto run = probe("{armed: {frame: 1, stop: " + std::string(c.stop) + "}, " + buttons + "}");
    Lines armed;
    // With the arming on frame 1 it runs during the start, before a command is given, so its lines
    // are picked out of the start trace. Lines about making clips and entering frames are dropped
    // to leave just listeners, flags and the stop.
    for (const auto& line : run.startTrace())
      if (line.find(" m.p") != std::string::npos && line.find("new") == std::string::npos &&
          line.find("enter") == std::string::npos)
        armed.push_back(line);
    Lines expected = listeners;
    if (c.stops) expected.insert(c.first ? expected.begin() : expected.end(), "0 stop m.p");
    EXPECT_EQ(armed, expected) << c.stop;
  }
}

// Three clicks on one button, for each form: which sounds start and stop.
TEST(KitSoundForms, ThreeClicksOnOneButton) {
  // audible is the number of sounds still playing after the third click, with the narration
  // counted if it survived. For flag-toggle that is 2: the narration, and the third click's sound,
  // since the second click stopped the first.
  struct Case {
    const char* form;
    Lines sounds;
    std::size_t audible;
  };
  const Case cases[] = {
      {"click", {"sound snd/a.mp3 ch2", "sound snd/a.mp3 ch3", "sound snd/a.mp3 ch4"}, 4},
      {"flag-play", {"sound snd/a.mp3 ch2", "sound snd/a.mp3 ch3", "sound snd/a.mp3 ch4"}, 4},
      {"flag-stopall",
       {"sound-stop-all", "sound snd/a.mp3 ch2", "sound-stop-all", "sound snd/a.mp3 ch3", "sound-stop-all",
        "sound snd/a.mp3 ch4"},
       1},
      // The narration (ch1) plays on while the toggle stops only its own sound.
      {"flag-toggle", {"sound snd/a.mp3 ch2", "sound-stop ch2", "sound snd/a.mp3 ch3"}, 2},
      {"flag-toggle-stopall",
       {"sound-stop-all", "sound snd/a.mp3 ch2", "sound-stop ch2", "sound-stop-all", "sound snd/a.mp3 ch3"},
       1},
  };
  for (const auto& c : cases) {
    auto run = probe("{armed: 1, form: " + std::string(c.form) + ", buttons: [{btn: b, sound: snd/a.mp3}]}");
    // The narration has to start before the clicks. It takes ch1, so the button's first sound is
    // on ch2, and it shows which forms cut foreign sounds and which leave them alone.
    run.stage().playSound("snd/narration.mp3");
    EXPECT_EQ(soundsOf(run("click m.p.b\nclick m.p.b\nclick m.p.b")), c.sounds) << c.form;
    EXPECT_EQ(run.session().sound().audible().size(), c.audible) << c.form;
  }
}

// The toggle goes by its flag, not by whether its sound is still heard. The flag changes on a
// click, so after the sound has run out the next click still takes the stop branch.
TEST(KitSoundForms, AToggleWhoseSoundEndedByItselfNeedsOneSilentClick) {
  auto run = probe("{armed: 1, form: flag-toggle, buttons: [{btn: b, sound: snd/a.mp3}]}");
  EXPECT_EQ(soundsOf(run("click m.p.b")), (Lines{"sound snd/a.mp3 ch1"}));
  // This finishes ch1 without a click and so leaves fl_ToPlay false. The click below then stops a
  // channel that is already over and sets the flag back to true, and only the one after it plays,
  // on ch2.
  run("end-sounds");
  EXPECT_EQ(run("click m.p.b"), (Lines{"0 click m.p.b m.p:b_click", "0 click m.p.b m.p:b_sound", "0 sound-stop ch1",
                                       "0 field m.p fl_ToPlay true"}));
  EXPECT_EQ(soundsOf(run("click m.p.b")), (Lines{"sound snd/a.mp3 ch2"}));
}

TEST(KitSoundForms, TwoToggleStopAllButtonsKeepTheirOwnFlags) {
  auto run =
      probe("{armed: 1, form: flag-toggle-stopall, buttons: [{btn: a, sound: snd/a.mp3}, {btn: b, sound: snd/b.mp3}]}");
  auto& sound = run.session().sound();
  EXPECT_EQ(soundsOf(run("click m.p.a")), (Lines{"sound-stop-all", "sound snd/a.mp3 ch1"}));
  EXPECT_EQ(soundsOf(run("click m.p.b")), (Lines{"sound-stop-all", "sound snd/b.mp3 ch2"}));
  // B's stop-all silenced A's sound but did not touch A's flag, which is what the next click on A
  // depends on.
  EXPECT_EQ(sound.audible(), (Lines{"snd/b.mp3 ch2"}));
  // A's flag still says stop: its click stops its finished channel, B plays on.
  EXPECT_EQ(soundsOf(run("click m.p.a")), (Lines{"sound-stop ch1"}));
  EXPECT_EQ(sound.audible(), (Lines{"snd/b.mp3 ch2"}));
  // A's flag says play again after the stop, so this click takes the play branch, whose stop-all
  // now ends B's sound on ch2.
  EXPECT_EQ(soundsOf(run("click m.p.a")), (Lines{"sound-stop-all", "sound snd/a.mp3 ch3"}));
  EXPECT_EQ(sound.audible(), (Lines{"snd/a.mp3 ch3"}));
}

TEST(KitArming, AReenteredArmingFrameSetsTheFlagTrueAndAddsNoListenerTwice) {
  // Armed without a stop on a two-frame clip: frame 1 is entered on every pass.
  auto run = probe("{armed: {frame: 1, stop: false}, form: flag-toggle, buttons: [{btn: b, sound: snd/a.mp3}]}",
                   "    frames: 2\n");
  run("click m.p.b");
  EXPECT_FALSE(run.clip("m.p").flag("fl_ToPlay"));
  // The first tick goes to frame 2 and leaves no line, the second wraps back to frame 1. The
  // arming script runs again there: it resets the flag but traces no listen line, since the
  // listeners are already in place.
  EXPECT_EQ(run("tick 2"), (Lines{"2 enter m.p 1", "2 field m.p fl_ToPlay true"}));
  // The sound still plays, so a stop was due; the flag says play: a second copy.
  EXPECT_EQ(run("click m.p.b"),
            (Lines{"2 click m.p.b m.p:b_click", "2 click m.p.b m.p:b_sound", "2 sound snd/a.mp3 ch2",
                   "2 field m.p fl_SC ch2", "2 field m.p fl_ToPlay false"}));
  EXPECT_EQ(run.session().sound().audible().size(), 2u);
  // Two is the effect listener plus the flag listener, the same as after the first pass. A third
  // would make one click act twice.
  EXPECT_EQ(run.clip("m.p.b").listeners(stage::Event::Click).size(), 2u);
}

TEST(KitSoundForms, ACueFrameEnteredTwicePlaysTwoCopies) {
  auto run = probe(
      "{armed: {frame: 1, stop: false}, form: none, buttons: [{btn: b, sound: snd/a.mp3}], "
      "cue: {frame: 2, sound: snd/cue.mp3}}",
      "    frames: 3\n");
  // Form none plays nothing for the button, so the sound lines here come from the cue alone. The
  // sound object is stored first, then played, then its channel is stored.
  EXPECT_EQ(run("tick"), (Lines{"1 enter m.p 2", "1 field m.p amyExternalSound_1 <sound snd/cue.mp3>",
                                "1 sound snd/cue.mp3 ch1", "1 field m.p myChannel_1 ch1"}));
  // From frame 2, three ticks pass frames 3 and 1 and enter frame 2 again. The cue script does not
  // stop the copy on ch1, so the new one joins it.
  EXPECT_EQ(soundsOf(run("tick 3")), (Lines{"sound snd/cue.mp3 ch2"}));
  EXPECT_EQ(run.session().sound().audible(), (Lines{"snd/cue.mp3 ch1", "snd/cue.mp3 ch2"}));
}

// Two probes on one holder share the holder's hint.
const char* kSharedHint = R"(
package: m
main: main
symbols:
  main:
    children:
      - {name: blink, symbol: Hint}
      - {name: p1, symbol: P}
      - {name: p2, symbol: P, x: 300}
  Hint:
    frames: 4
  P:
    probe: {armed: 1, form: none, hint: parent, buttons: [{btn: b, sound: snd/a.mp3}]}
)";

TEST(KitHint, AHolderHintIsHiddenByTheFirstClickOfAnyClipAndStaysHidden) {
  Fixture run(kSharedHint, probeRegistry());
  EXPECT_EQ(run("click m.p2.b"), (Lines{"0 click m.p2.b m.p2:b_click", "0 hide m.blink"}));
  // Five ticks carry the four-frame hint past its end and on to frame 2, so this also shows that a
  // new pass of its timeline does not bring it back.
  run("tick 5\nclick m.p1.b\nclick m.p2.b");
  EXPECT_FALSE(run.clip("m.blink").visible());
  EXPECT_TRUE(run.clip("m.blink").playing());  // it keeps running, unseen
}

TEST(KitHint, AHintNamedForSomeButtonsIgnoresTheOthers) {
  auto run = probe(
      "{armed: 1, form: none, hint: {at: own, buttons: [a]}, "
      "buttons: [{btn: a, sound: snd/a.mp3}, {btn: b, sound: snd/b.mp3}]}");
  // The probe places no hint of its own: a missing one is skipped.
  EXPECT_EQ(run("click m.p.b\nclick m.p.a"), (Lines{"0 click m.p.b m.p:b_click", "0 click m.p.a m.p:a_click"}));
}

TEST(KitHotspot, TakesClicksWithoutTheHandCursorOnceArmed) {
  auto run = probe(
      "{armed: {frame: 2, stop: true}, form: click, buttons: [{btn: h, sound: snd/h.mp3, hotspot: true}, "
      "{btn: b, sound: snd/b.mp3}]}");
  // The reference is taken before the arming and read after it, so the test relies on the button
  // staying the same instance across the frame change.
  auto& hotspot = run.clip("m.p.h");
  EXPECT_FALSE(run.stage().takesPointer(hotspot));
  run("tick");
  EXPECT_TRUE(run.stage().takesPointer(hotspot));
  EXPECT_FALSE(hotspot.handCursor());
  EXPECT_TRUE(run.clip("m.p.b").handCursor());
  // This press goes by position instead of by name, so it needs the hotspot to be found under the
  // pointer: it is the first button and stands at 0, 0, while b starts at 130.
  EXPECT_EQ(soundsOf(run("move 10 10\ndown\nup")), (Lines{"sound snd/h.mp3 ch1"}));
}

TEST(KitHint, AHiddenButtonTakesNoClicks) {
  auto run = probe("{armed: 1, form: click, buttons: [{btn: b, sound: snd/a.mp3}]}");
  run.stage().setVisible(run.clip("m.p.b"), false);
  // The hidden button is tried both ways, by name and by a pointer press at its place, and neither
  // may leave a click line.
  EXPECT_EQ(run("tick\nclick m.p.b\nmove 10 10\ndown\nup"), Lines{});
}

TEST(KitMechanics, BadBlocksNameTheirField) {
  struct Case {
    const char* block;
    const char* reason;
  };
  // Each block spoils one field and is sound otherwise, so the reason found must belong to that
  // field.
  const Case cases[] = {
      {"{armed: 1, form: loud, buttons: [{btn: b, sound: snd/a.mp3}]}", "expected none, click, frame"},
      {"{armed: {frame: 1, stop: soon}, form: click, buttons: [{btn: b, sound: snd/a.mp3}]}",
       "true, false, before or after"},
      {"{armed: 1, form: click, buttons: [{btn: b, sound: ../a.mp3}]}", "a.mp3"},
      {"{armed: 1, form: click, buttons: [{btn: b, sound: other/a.mp3}]}", "lies in \"snd/\""},
      {"{armed: 1, form: click, buttons: [{btn: b, sound: snd/a.mp3}, {btn: b, sound: snd/b.mp3}]}", "named twice"},
      {"{armed: 1, form: click, hint: {at: sky}, buttons: [{btn: b, sound: snd/a.mp3}]}", "own, parent or root"},
  };
  for (const auto& c : cases) {
    try {
      // The builder runs while the package is read, so a bad block throws here and no fixture is
      // needed. Coming past this call is the failure.
      format::readPackage(onePackage(c.block), "probe.yaml", probeRegistry());
      ADD_FAILURE() << c.block;
    } catch (const format::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
      EXPECT_EQ(e.file(), "probe.yaml");
      EXPECT_GT(e.line(), 0);
    }
  }
}

TEST(KitMechanics, RoleLabelsAndRows) {
  // Leading zeros go, as 01 becomes 1, while a lone 0 stays. A name with no known prefix and
  // number comes back unchanged.
  EXPECT_EQ(kit::roleLabel("ans_01"), "Answer 1");
  EXPECT_EQ(kit::roleLabel("pic_12"), "Picture 12");
  EXPECT_EQ(kit::roleLabel("farm"), "farm");
  EXPECT_EQ(kit::roleLabel("bl_0"), "Word 0");
  // Sixteen rows keep within the stage and do not overlap.
  const kit::Rows rows{16, 32};
  // Each row is compared with the rows before it, which covers each of the 120 pairs once.
  for (int i = 0; i < 16; ++i) {
    const auto r = rows.row(i);
    EXPECT_LE(r.x + r.w, art::kStageWidth);
    EXPECT_LE(r.y + r.h, art::kStageHeight);
    for (int j = 0; j < i; ++j) EXPECT_FALSE(r.overlaps(rows.row(j))) << i << " " << j;
  }
}

}  // namespace
