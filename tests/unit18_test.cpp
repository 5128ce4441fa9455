// The section packages of unit 18 and the rhyme that one of them shows,
// opened as the course menu requests them from the build's application
// folder and run headless: each deck against its slide table, a walk over
// all of them, the rhyme inside its slide, and each package through the
// cases its section makes particular.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "units_support.h"

namespace {

using namespace units;
using namespace units::rows;
using units::tabs::placements;

// ---- the slide tables ---------------------------------------------------------

const char* const kRhyme = "u_18_rhyme";

// The table is built on the first call and then shared: appFolder() gathers the unit's files from
// it, and the table test and the walk both loop over it. Each kB6 row lists six slides and each
// kA16 row sixteen, in slide order, so a slide added or dropped shifts every entry after it. In
// the three signs of an entry the last stands for the next button: section e's slide 2 reads "-+-"
// because next ends there.
const std::vector<FrameDeck>& decks() {
  static const std::vector<FrameDeck> all = {
      {"u_18_less_1_2_se_a", kB6, 67, {}, {"poime_33", "step_2_59"},
       {}, {says("--+"), quiet("-++"), quiet("-+-"), {"-+-", "", {0, 9}, -1}, {"--+", "", {8}, -1},
        {"-+-", "", {8}, -1}}},
      {"u_18_less_3_4_se_b_c", kA16, 153, {1, 2, 3, 4}, {"step_25", "ani_1_39", "Symbol6copy11_47", "drag_56"},
       {}, {says("---", "1 2"), says("--+", "1 2", "5"), quiet("-++", "1 2"), says("-++", "1 2", "7"),
        says("-++", "1 2", "8"), says("-+-", "3 4", "9"), quiet("-++", "3 4"), quiet("-+-", "3 4"),
        quiet("-++", "1 2"), quiet("-++", "1 2"), tail("-+-", "3 4"), tail("-++", "3 4"), tail("-+-", "3 4"),
        tail("-++", "3 4"), tail("-++", "3 4"), tail("-+-", "3 4")}},
      {"u_18_less_3_4_se_d", kB6, 67, {}, {"step_1_22"},
       {}, {says("--+"), quiet("-++"), quiet("-++"), quiet("-++"), quiet("-+-"), quiet("-+-")}},
      {"u_18_less_5_6_se_e", kB6, 67, {}, {"Symbol3_24"},
       {}, {says("--+"), quiet("-+-"), quiet("-++"), quiet("-++"), quiet("-+-"), quiet("-+-")}},
      {"u_18_less_7_8_se_f_g", kA16, 153, {1, 2, 3, 4},
       {"drag_drop", "addi_1copy_59", "addi_01_64", "addi_3copy_69", "addi_5copy_74"},
       {}, {says("---", "1 2"), says("--+", "1 2"), says("-++", "1 2"), says("-++", "3 4"), says("-++", "3 4"),
        says("-++", "3 4"), says("-++", "3 4", "06"), says("-+-", "3 4", "7"), tail("-++", "1 2"),
        tail("-++", "1 2"), tail("-+-", "3 4"), tail("-++", "3 4"), tail("-+-", "3 4"), tail("-++", "3 4"),
        tail("-++", "3 4"), tail("-+-", "3 4")}},
      {"u_18_less_7_8_se_h", kB6, 67, {}, {"Symbolhinsq_24"},
       {}, {says("---"), quiet("-++"), quiet("-++"), quiet("-++"), {"-+-", "", {1}, -1}, quiet("-+-")}},
  };
  return all;
}

// The decks' sounds and those the rhyme names.
const std::filesystem::path& appFolder() { return unitFolder("unit18_app", decks(), {kRhyme}); }

// One package of the unit as its slot requests it.
using Section = SectionIn<appFolder>;

// Narrations alone are compared here. The sounds that belong to clips are covered by the section
// cases further down, which name them through clipSound.
TEST(Unit18Decks, EverySlideRunsAsItsTableRowSays) {
  expectEveryTable(appFolder(), decks(), Heard::NarrationsOnly);
}

// ---- the walk over the unit -----------------------------------------------------

// 60 ticks: the sound buttons of sections b and c arm on their frame 36, the
// word board of section d on its frame 51; section a's second animation
// offers its replay only on its frame 994.
TEST(Unit18Walk, EveryPackageWalksCleanAndUsesEveryClip) {
  expectEveryWalk(appFolder(), decks(), [](const FrameDeck& deck) {
    // The settle time has to outlast the latest frame on which a button arms, or the walk would
    // pass that button by: 1000 ticks clear frame 994 of section a, 60 clear frames 36 and 51.
    // Wrapping the name in std::string makes this a comparison of text and not of pointers.
    return WalkRules{.settle = std::string(deck.name) == "u_18_less_1_2_se_a" ? 1000 : 60, .apart = true};
  });
  // The rhyme has no row in decks(), so the walk above does not reach it and it is walked here as
  // a package of its own. Comparing with an empty Lines makes a failure print the problems found.
  EXPECT_EQ(headless::walkPackage(ORVESSA_APP_FOLDER, std::string("Content/") + kRhyme).problems, Lines{});
}

// ---- helpers of the package cases -------------------------------------------------

// ---- frames after the last slide's stop --------------------------------------------

// Frames 68 to 79 follow the last slide's stop; no label leads there, so
// only a jump to a frame reaches them. They stop every sound where the
// template does and hold on frame 79.
TEST(Unit18Decks, TheFramesAfterTheLastStopStopEverySoundAndHoldOn79) {
  // Each pair names a deck and the frames from 68 on that stop every sound. Section h has two of
  // them, 68 and 77, so a list is compared and not a single number.
  for (const auto& [deck, stops] : std::vector<std::pair<std::string, std::vector<int>>>{
           {"u_18_less_1_2_se_a", {75}}, {"u_18_less_3_4_se_d", {68}}, {"u_18_less_5_6_se_e", {68}},
           {"u_18_less_7_8_se_h", {68, 77}}}) {
    SCOPED_TRACE(deck);
    Section s(deck);
    s("click @.start\ntick 3");
    s.probe();
    // The jump lands on frame 68 and lets the timeline run on. The probe started just before it is
    // what frame 68 silences, if it silences anything.
    s.stage().gotoFrame(s.root(), 68, true);
    s.take();
    std::vector<int> silenced;
    for (int frame = 68; frame <= 79; ++frame) {
      // At the top of each round the playhead stands on the frame of the loop. A probe that has
      // gone quiet was stopped by entering that frame, and a new one is started before the tick so
      // that the next frame is tested too. For section h the probe is missing at 68, heard from 69
      // to 76, missing again at 77, which gives {68, 77}. The twelfth tick leaves frame 79, if
      // anything would, so the checks below also prove the hold.
      if (!s.hears(kProbe)) silenced.push_back(frame);
      s.probe();
      s("tick");
    }
    EXPECT_EQ(silenced, stops);
    EXPECT_EQ(s.root().frame(), 79);
    EXPECT_FALSE(s.root().playing());
  }
}

// ---- u_18_less_1_2_se_a -----------------------------------------------------------

TEST(Unit18SectionA, ThePoemWaitsForPlayAndAfterFrame684EveryClickReplaysFromA1) {
  const std::string deck = "u_18_less_1_2_se_a";
  Section s(deck);
  s.startAt(2, 5);
  const std::string film = "poime_33", poem = clipSound(deck, film, "poem");
  EXPECT_EQ(s.clip(film).frame(), 1);
  EXPECT_TRUE(s.audible().empty()) << "it waits for its play button";
  EXPECT_TRUE(has(s.click(film + ".button_1"), "goto-play " + s.path(film) + " 2"));
  EXPECT_TRUE(has(s("tick 3"), "sound " + poem));
  // About a hundred frames in, the film is still well short of 684, so the click below meets the
  // first listener alone.
  s("tick 100");
  EXPECT_TRUE(has(s.click(film + ".button_1"), "goto-play " + s.path(film) + " 2")) << "before 684: from frame 2";
  EXPECT_FALSE(s.hears(poem)) << "leaving the sound clip's frames stops its sound";
  EXPECT_TRUE(has(s("tick 3"), "sound " + poem)) << "and the clip placed afresh starts it again";
  // The film restarted from frame 2, so 720 ticks are more than it needs to reach its rest on 707,
  // past frame 684 where the second listener is added.
  s("tick 720");
  ASSERT_EQ(s.clip(film).frame(), 707);
  EXPECT_FALSE(s.clip(film).playing());
  const Lines replay = s.click(film + ".button_1");
  // Both listeners now answer one click, in the order they were added: the first jumps to frame 2,
  // the second to "a1". The later jump decides, which is why the film stands on 3 and not on 2.
  EXPECT_TRUE(inOrder(replay, {"goto-play " + s.path(film) + " 2", "goto-play " + s.path(film) + " \"a1\""}));
  EXPECT_EQ(s.clip(film).frame(), 3);
  EXPECT_TRUE(has(s("tick 2"), "sound " + poem));
  EXPECT_FALSE(s.wired("button_2")) << "the deck's button_2 has no listener";
  EXPECT_TRUE(inOrder(s("click @.button_1\ntick 2"), placements(s, 1, {2})));
  EXPECT_EQ(s.slide(), 1) << "\"number\" opens slide 1";
}

TEST(Unit18SectionA, PauseHoldsThePoemAndResumePlaysItOnFromWhereverItStood) {
  const std::string deck = "u_18_less_1_2_se_a";
  Section s(deck);
  s.startAt(2, 3);
  const std::string film = "poime_33", poem = clipSound(deck, film, "poem");
  // The film and the three clips inside it run on separate timelines, so a pause has to stop each
  // one and a resume has to play each one. The list follows the order in which the log is expected
  // to name them.
  const std::vector<std::string> members = {film, film + ".snd", film + ".m_1", film + ".cow"};
  // Pause and resume are clicked while the film still waits on frame 1. The resume sends a plain
  // play to a clip that was at rest, and so does the work of the play button.
  s.click(film + ".pause.button_15");
  s.click(film + ".pause.button_16");
  EXPECT_TRUE(s.clip(film).playing()) << "a resume while it waits plays its run as play would";
  EXPECT_TRUE(has(s("tick 3"), "sound " + poem));
  s.probe();
  const Lines paused = s.click(film + ".pause.button_15");
  // The pause clip shows its two buttons on two frames: pausing moves it to frame 2, where
  // button_16 stands, and resuming moves it back to frame 1 with button_15. The expected lines
  // start with that move and then take one line for each member.
  std::vector<std::string> order = {"goto-play " + s.path(film + ".pause") + " 2"};
  for (const auto& m : members) order.push_back("stop " + s.path(m));
  EXPECT_TRUE(inOrder(paused, order));
  EXPECT_TRUE(s.hearsOnly(kProbe)) << "the poem pauses, a sound on a channel plays on";
  const Lines resumed = s.click(film + ".pause.button_16");
  order = {"goto-play " + s.path(film + ".pause") + " 1"};
  for (const auto& m : members) order.push_back("play " + s.path(m));
  EXPECT_TRUE(inOrder(resumed, order));
  EXPECT_TRUE(s.hears(poem)) << "the same playback resumes";
  s("tick 720");
  ASSERT_EQ(s.clip(film).frame(), 707);
  // The film already rests on 707, so the resume pushes it past its stop. The timeline runs out,
  // wraps to frame 1 and is held by the stop there, all within the three ticks below.
  s.click(film + ".pause.button_15");
  s.click(film + ".pause.button_16");
  s("tick 3");
  EXPECT_EQ(s.clip(film).frame(), 1) << "resumed past its rest, it comes back to frame 1";
  EXPECT_FALSE(s.clip(film).playing()) << "where it waits again";
}

TEST(Unit18SectionA, TheSecondAnimationReplaysFromA2OnlyOnceItsFrame994HasRun) {
  const std::string deck = "u_18_less_1_2_se_a";
  Section s(deck);
  s("click @.start\ntick 3");
  s.jump("s3");
  const std::string film = "step_2_59", song = clipSound(deck, film, "poem");
  EXPECT_TRUE(has(s("tick 3"), "sound " + song)) << "it plays as soon as it is shown";
  // About 500 ticks leave the film well before 994, so its button must not answer yet. The 520
  // that follow carry it beyond 994 to its rest on 1013.
  s("tick 500");
  EXPECT_FALSE(s.takesClick(film + ".button_1")) << "nothing before frame 994";
  s("tick 520");
  ASSERT_EQ(s.clip(film).frame(), 1013);
  EXPECT_FALSE(s.clip(film).playing());
  // The second round shows that the replay still works after the film has run over frame 994 once
  // more. From "a2" 1020 ticks are enough to reach 1013 again.
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_TRUE(has(s.click(film + ".button_1"), "goto-play " + s.path(film) + " \"a2\""));
    EXPECT_TRUE(has(s("tick 2"), "sound " + song));
    s("tick 1020");
    EXPECT_EQ(s.clip(film).frame(), 1013);
  }
}

// ---- u_18_less_5_6_se_e and the rhyme -----------------------------------------------

const char* const kSectionE = "u_18_less_5_6_se_e";
const char* const kRhymeSlot = "Symbol3_24";
// The rhyme's root hangs below the loader, which hangs below the slot. The path is relative to the
// deck, and s.path() turns it into the full name that the log uses.
const std::string kShownRhyme = std::string(kRhymeSlot) + ".loader." + kRhyme;
const std::string kRhymeSound = snd("u_18_rhyme snd rhyme");

// Section e on slide 1, its rhyme loaded and waiting.
Section& onSlideOne(Section& s) {
  // Two ticks are needed: the start click only requests the rhyme, and the next tick delivers it.
  // Returning the section lets a caller go on in the same expression, as in onSlideOne(s)("tick
  // 20").
  s("click @.start\ntick 2");
  return s;
}
// Section e on slide 1, its rhyme started by its start button and playing.
void playRhyme(Section& s) {
  // The start clip arms its button on its frame 15, so the 20 ticks must come before the click.
  onSlideOne(s)("tick 20");
  s.click(kShownRhyme + ".con_1_9.button_1");
  s("tick 10");
  // ASSERT_TRUE needs a function that returns void, so this helper hands nothing back, unlike
  // onSlideOne.
  ASSERT_TRUE(s.hears(kRhymeSound));
}

TEST(Unit18Rhyme, TheSlotOnSlideOneLoadsTheRhymeIntoItselfAndLeavesItsOwnTimelinePlaying) {
  Section s(kSectionE);
  const Lines entry = s("click @.start");
  // The order matters: the slot stores its loader and request, fetches, and adds the loader before
  // the deck's own frame 8 is entered. The rhyme itself is not there yet; it arrives with the tick
  // checked below.
  EXPECT_TRUE(inOrder(entry, {"field " + s.path(kRhymeSlot) + " myLoader_1 <loader>",
                              "field " + s.path(kRhymeSlot) + " myRequest_1 \"Content/u_18_rhyme\"",
                              "fetch Content/u_18_rhyme", "add " + s.path(kRhymeSlot) + ".loader",
                              "enter " + s.rootName() + " 8"}));
  EXPECT_FALSE(has(entry, "stop " + s.path(kRhymeSlot)));
  EXPECT_TRUE(inOrder(s("tick"), {"load " + s.path(kRhymeSlot) + ".loader Content/u_18_rhyme",
                                  "add " + s.path(kShownRhyme), "enter " + s.path(kShownRhyme) + " 1",
                                  "stop " + s.path(kShownRhyme)}));
  auto& rhyme = s.clip(kShownRhyme);
  EXPECT_TRUE(rhyme.isPackageRoot());
  EXPECT_EQ(rhyme.frame(), 1);
  EXPECT_EQ(rhyme.globalX(), s.clip(kRhymeSlot).globalX()) << "at the slot's origin";
  EXPECT_EQ(rhyme.globalY(), s.clip(kRhymeSlot).globalY());
  EXPECT_TRUE(s.clip(kRhymeSlot).playing()) << "the slide's slot does not stop its own timeline";
  EXPECT_TRUE(s.clip(kShownRhyme + ".con_1_9").visible()) << "it waits behind its start clip";
  EXPECT_EQ(rhyme.field("slide_jamping"), nullptr) << "the rhyme is no deck";
}

TEST(Unit18Rhyme, ItsButtonsJumpOnTheRhymesOwnTimelineAndLeaveTheDeckAlone) {
  Section s(kSectionE);
  // With the two ticks of onSlideOne the start clip is still short of frame 15, so neither of the
  // rhyme's buttons may answer yet.
  onSlideOne(s)("tick 2");
  const std::string start = kShownRhyme + ".con_1_9.button_1";
  EXPECT_FALSE(s.takesClick(start)) << "nothing before the start clip's frame 15";
  EXPECT_FALSE(s.wired(kShownRhyme + ".button_2")) << "nor before the rhyme's frame 744";
  s("tick 15");
  ASSERT_EQ(s.clip(kShownRhyme + ".con_1_9").frame(), 15);
  ASSERT_TRUE(s.hears(units::narration(kSectionE, 1)));
  const int deckFrame = s.root().frame();
  const Lines started = s.click(start);
  EXPECT_TRUE(has(started, "goto-play " + s.path(kShownRhyme) + " \"start\""));
  // The space after the root's name keeps this from matching the rhyme, whose path begins with the
  // same name. Without it the jump just expected would count as a jump of the deck.
  EXPECT_FALSE(has(started, "goto-play " + s.rootName() + " "));
  EXPECT_FALSE(has(s("tick 3"), "sound-stop-all"));
  EXPECT_TRUE(s.hears(kRhymeSound));
  EXPECT_TRUE(s.hears(units::narration(kSectionE, 1))) << "the rhyme and the instruction overlap";
  EXPECT_EQ(s.root().frame(), deckFrame) << "the deck stays on its slide";
  EXPECT_EQ(s.slide(), 1);
  EXPECT_EQ(s.rpn(), "--+");
  s("tick 750");
  ASSERT_EQ(s.clip(kShownRhyme).frame(), 744);
  EXPECT_FALSE(s.clip(kShownRhyme).playing());
  for (int twice = 0; twice < 2; ++twice) {
    const Lines replay = s.click(kShownRhyme + ".button_2");
    EXPECT_TRUE(has(replay, "goto-play " + s.path(kShownRhyme) + " \"a1\""));
    EXPECT_TRUE(has(s("tick 2"), "sound " + kRhymeSound)) << "the rhyme's sound starts afresh";
    const Lines ended = s("tick 750");
    EXPECT_EQ(s.clip(kShownRhyme).frame(), 744);
    EXPECT_FALSE(s.clip(kShownRhyme).playing());
    // The run passes frame 744 again, where the replay button was wired. A second listener there
    // would make a later click jump twice.
    EXPECT_FALSE(has(ended, "listen ")) << "its replay listener is added once";
  }
  EXPECT_EQ(s.root().frame(), deckFrame);
}

TEST(Unit18Rhyme, EachEntryOfSlideOneLoadsAFreshRhymeAndLeavingDropsIt) {
  Section s(kSectionE);
  playRhyme(s);
  // A weak pointer does not keep the rhyme alive, so expired() shows that nothing else holds it
  // after the slide is left. A shared pointer here would spoil the check.
  std::weak_ptr<stage::Instance> first = s.clip(kShownRhyme).weak_from_this();
  s("click @.nxt_btn");
  EXPECT_TRUE(first.expired()) << "leaving slide 1 drops the slot and the rhyme";
  EXPECT_EQ(s.stage().find(s.path(kRhymeSlot)), nullptr);
  EXPECT_TRUE(s.audible().empty()) << "slide 2's entry stops every sound";
  const Lines back = s("click @.pre_btn");
  EXPECT_TRUE(has(back, "fetch Content/u_18_rhyme")) << "coming back loads it again";
  s("tick");
  EXPECT_EQ(s.clip(kShownRhyme).frame(), 1);
  EXPECT_FALSE(s.clip(kShownRhyme).playing());
  EXPECT_TRUE(s.clip(kShownRhyme + ".con_1_9").visible()) << "waiting behind its start clip, not where it was left";
  EXPECT_EQ(s.clip(kShownRhyme + ".con_1_9").frame(), 1);
}

TEST(Unit18Rhyme, EveryStopOfAllSoundsReachesTheRhymeWhileChannelSoundsOutliveTheSlot) {
  Section s(kSectionE);
  playRhyme(s);
  // The frame is noted to tell the same rhyme from a fresh one: after three ticks a newly loaded
  // rhyme would still wait on frame 1, whereas this one must have moved beyond the noted frame.
  const int rhymeFrame = s.clip(kShownRhyme).frame();
  s("click @.button_1");  // "number" stands on slide 1: the slot's frames are not left
  EXPECT_TRUE(s.audible().empty()) << "the entry's stop of every sound silences the rhyme too";
  s("tick 3");
  EXPECT_GT(s.clip(kShownRhyme).frame(), rhymeFrame) << "the same rhyme plays on, silent";
  EXPECT_FALSE(s.hears(kRhymeSound));
  EXPECT_TRUE(s.hears(units::narration(kSectionE, 1)));
  // A jump off the slot's frames that stops no sound: the narration, played
  // on a channel, outlives the slot; the rhyme's sound goes with its clip.
  s.click(kShownRhyme + ".button_2");
  s.stage().gotoFrame(s.root(), 19, true);
  EXPECT_EQ(s.stage().find(s.path(kRhymeSlot)), nullptr);
  EXPECT_TRUE(s.hearsOnly(units::narration(kSectionE, 1)));
}

TEST(Unit18Rhyme, WithoutTheRhymesFileTheSlotStaysEmptyAndTheDeckWorksOn) {
  namespace fs = std::filesystem;
  // This folder stands beside the built one and gets section e's package and its first narration,
  // but not the rhyme. The other tests keep using appFolder(), so the gap does not touch them.
  const fs::path app = fs::path(ORVESSA_APP_FOLDER).parent_path() / "unit18_without_rhyme";
  std::error_code ignored;  // another test process may have made it already
  fs::create_directories(app / "Content", ignored);
  fs::create_directories(app / "snd", ignored);
  fs::copy_file(appFolder() / "Content" / (std::string(kSectionE) + ".yaml"),
                app / "Content" / (std::string(kSectionE) + ".yaml"), fs::copy_options::overwrite_existing);
  fs::copy_file(appFolder() / units::narration(kSectionE, 1), app / units::narration(kSectionE, 1),
                fs::copy_options::overwrite_existing);
  // The alias Section is tied to appFolder(), so the class is named in full here and given the
  // folder without the rhyme.
  units::Section s(app, kSectionE, kSectionE);
  ASSERT_TRUE(s.opened());
  // What is written to stderr during the failed load is kept out of the test's output and dropped.
  // The capture has to begin before the click and end after the ticks in which the load fails.
  testing::internal::CaptureStderr();
  const Lines loaded = s("click @.start\ntick 2");
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(has(loaded, "load-failed Content/u_18_rhyme"));
  // The loader is still added to the slot, but nothing is placed in it.
  EXPECT_TRUE(s.clip(std::string(kRhymeSlot) + ".loader").children().empty());
  EXPECT_TRUE(s.hears(units::narration(kSectionE, 1)));
  s("click @.nxt_btn\ntick 2");
  EXPECT_EQ(s.slide(), 2);
  s("click @.pre_btn\ntick 2");
  EXPECT_EQ(s.slide(), 1);
  EXPECT_EQ(s.rpn(), "--+");
}

TEST(Unit18SectionE, NextEndsOnSlideTwoAndTheTabAloneMovesButtonTwo) {
  Section s(kSectionE);
  onSlideOne(s);
  EXPECT_EQ(s.rpn(), "--+");
  s("click @.nxt_btn\ntick 2");
  EXPECT_EQ(s.rpn(), "-+-") << "next never leads beyond slide 2";
  EXPECT_FALSE(s.wired("button_2"));
  units::tabs::expectTabClick(s, s("click @.button_1\ntick 2"), "number", placements(s, 1, {2}));
  EXPECT_EQ(s.slide(), 1);
  EXPECT_FALSE(s.shows("start")) << "the deck never hides start, and no slide shows it";
}

// ---- u_18_less_3_4_se_b_c ---------------------------------------------------------

TEST(Unit18SectionsBC, SlideFiveRaisesButtonTwoBesideButtonOneAndButtonThreeLowersTheRest) {
  Section s("u_18_less_3_4_se_b_c");
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  EXPECT_FALSE(s.shows("start"));
  s.jump("s4");
  s("tick 2\nclick @.nxt_btn\ntick 2");
  // A tab at height 8 stands raised. Going from slide 4 to 5 raises button_2 without lowering
  // button_1, so both read 8.
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8) << "both stand raised until a tab is clicked";
  s("click @.nxt_btn\ntick 2");
  EXPECT_EQ(s.slide(), 6);
  EXPECT_FALSE(s.wired("button_4"));
  units::tabs::expectTabClick(s, s("click @.button_3\ntick 2"), "activity_1", placements(s, 3, {1, 2, 4}));
  EXPECT_EQ(s.slide(), 6);
  s("click @.pre_btn\ntick 2");
  units::tabs::expectTabClick(s, s("click @.button_1\ntick 2"), "activity", placements(s, 1, {2, 3, 4}));
  units::tabs::expectTabClick(s, s("click @.button_2\ntick 2"), "additional", placements(s, 2, {1, 3, 4}));
  EXPECT_EQ(s.slide(), 2) << "\"additional\" opens the run after slide 1";
}

TEST(Unit18SectionsBC, WordButtonsOverlapAndTheFourWordBoardSharesTwoRecordings) {
  const std::string deck = "u_18_less_3_4_se_b_c";
  Section s(deck);
  s.startAt(2, 3);
  const std::string second = clipSound(deck, "step_25", "word 2");
  // The three clicks come without a tick between them, so the first word is still sounding when it
  // is asked for again. Comparing the whole list of started sounds fails on a missing one as well
  // as on one too many.
  const Lines twice = s("click " + s.path("step_25.button_16") + "\nclick " + s.path("step_25.button_16") +
                        "\nclick " + s.path("step_25.button_17"));
  EXPECT_EQ(started(twice), (Lines{"sound " + second, "sound " + second, "sound " + clipSound(deck, "step_25", "word 3")}));
  EXPECT_TRUE(s.hears(units::narration(deck, 2))) << "the words stop nothing";
  s.jump("s4");
  s("tick 3");
  EXPECT_FALSE(s.wired("Symbol6copy11_47.button_15")) << "nothing before its frame 36";
  // With the three ticks before, the board is past frame 36, where its buttons arm.
  s("tick 40");
  EXPECT_EQ(started(s.click("Symbol6copy11_47.button_15")), Lines{"sound " + second});
  EXPECT_EQ(started(s.click("Symbol6copy11_47.button_16")), Lines{"sound " + clipSound(deck, "step_25", "word 11")});
}

TEST(Unit18SectionsBC, NineWordsHitTheirOwnSharedTargetByTheSmallestOverlap) {
  Section s("u_18_less_3_4_se_b_c");
  s.startAt(5, 3);
  const std::string board = "drag_56";
  const auto item = [&](const char* k) { return board + ".item_" + k; };
  // The starting places are taken before the first drag. They serve twice: after the miss, when
  // all nine words must be back on them, and after the reset.
  std::vector<std::pair<double, double>> homes;
  for (const char* k : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) homes.push_back(s.at(item(k)));
  EXPECT_FALSE(has(s.drag(item("e"), board + ".hit_2"), "hide ")) << "item_e belongs to hit_1";
  std::size_t i = 0;
  for (const char* k : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) EXPECT_EQ(s.at(item(k)), homes[i++]) << k;
  // item_c, taken one unit inside its corner, dropped so that its box and
  // hit_2's share one unit square at hit_2's far corner
  const auto from = s.stage().bounds(s.clip(item("c"))), to = s.stage().bounds(s.clip(board + ".hit_2"));
  std::ostringstream sliver;
  // The pointer holds the item one unit inside its corner, so the item's edge ends one unit short
  // of the pointer. With an item at x 100 and a target from 300 to 380, the pointer goes from 101
  // to 380 and the item's edge lands on 379, which leaves an overlap of one unit; y works alike.
  sliver << "move " << from.x + 1 << " " << from.y + 1 << "\ndown\nmove " << to.x + to.w << " " << to.y + to.h << "\nup";
  EXPECT_TRUE(inOrder(s(sliver.str()), {"hide " + s.path(item("c")), "play " + s.path(board + ".ans_4")}));
  // Three words share hit_2, yet each plays its own answer: ans_4 for c above, ans_3 for a and
  // ans_5 for h. The count over the common prefix fails if a drop plays a second one.
  for (const auto& [k, answer] : std::vector<std::pair<const char*, const char*>>{{"a", "ans_3"}, {"h", "ans_5"}}) {
    const Lines hit = s.drag(item(k), board + ".hit_2");
    EXPECT_TRUE(inOrder(hit, {"hide " + s.path(item(k)), std::string("play ") + s.path(board + "." + answer)})) << k;
    EXPECT_EQ(count(hit, "play " + s.path(board + ".ans_")), 1u) << "only its own answer";
  }
  EXPECT_TRUE(has(s.click(board + ".btn_1"), "goto-play " + s.path(board) + " \"a1\""));
  s("tick 3");
  EXPECT_TRUE(s.clip(item("a")).visible()) << "the reset brings the board back to its start";
  EXPECT_EQ(s.at(item("a")), homes[0]);
}

// ---- u_18_less_3_4_se_d -----------------------------------------------------------

TEST(Unit18SectionD, EachWordOfTheBoardSpeaksOnceAndTheFirstHidesTheHintForGood) {
  const std::string deck = "u_18_less_3_4_se_d";
  Section s(deck);
  s("click @.start\ntick 3\nclick @.nxt_btn\ntick 3");
  const std::string board = "step_1_22";
  EXPECT_FALSE(s.wired(board + ".btn_1")) << "nothing before frame 51";
  // The board needs 51 frames and has had about three, so 50 more bring it to its stop.
  s("tick 50");
  ASSERT_EQ(s.clip(board).frame(), 51);
  EXPECT_FALSE(s.clip(board).playing());
  const std::string first = clipSound(deck, board, "word 1"), second = clipSound(deck, board, "word 2");
  // Hiding the button is what lets a word speak just once. The blinks go with the first word, and
  // the checks after the second click show that they stay hidden.
  EXPECT_TRUE(inOrder(s.click(board + ".btn_1"), {"play " + s.path(board + ".ans_1"), "hide " + s.path(board + ".btn_1"),
                                                  "hide " + s.path(board + ".blinks"), "sound " + first}));
  s.click(board + ".btn_2");
  EXPECT_TRUE(s.hears(first) && s.hears(second)) << "words overlap";
  EXPECT_FALSE(s.clip(board + ".btn_1").visible());
  EXPECT_FALSE(s.clip(board + ".blinks").visible());
  s("click @.nxt_btn\ntick 2");
  EXPECT_TRUE(s.audible().empty()) << "entering a slide stops the words";
  EXPECT_FALSE(s.wired("button_2"));
}

// ---- u_18_less_7_8_se_f_g ---------------------------------------------------------

TEST(Unit18SectionsFG, TheRunFromSlideTwoEndsOnEightAndTheTailLetsEverySoundPlayOn) {
  const std::string deck = "u_18_less_7_8_se_f_g";
  Section s(deck);
  s("click @.start\ntick 3\nclick @.button_1\ntick 2");
  s.jump("s2");
  s("tick 2\nclick @.nxt_btn\ntick 2");
  EXPECT_EQ(s.tabY(1), 8);
  EXPECT_EQ(s.tabY(2), 8) << "slide 3 raises button_2 and leaves button_1";
  // The loop variable is the slide that each click reaches, from 4 to 8, starting on slide 3.
  for (int k = 4; k <= 8; ++k) s("click @.nxt_btn\ntick 2");
  EXPECT_FALSE(s.clip("nxt_btn").visible()) << "next never leads into the tail";
  EXPECT_FALSE(s.wired("button_4"));
  // Next does not lead to slide 9, so it is opened by its label.
  s.jump("s9");
  s.probe();
  s("tick 5");
  EXPECT_TRUE(s.hears(kProbe)) << "a tail slide stops no sound";
  s("click @.pre_btn\ntick 2");
  EXPECT_EQ(s.slide(), 8);
  EXPECT_TRUE(s.hearsOnly(units::narration(deck, 8))) << "slide 8 stops every sound and asks question 4 again";
  units::tabs::expectTabClick(s, s("click @.button_3\ntick 2"), "activity_1", placements(s, 3, {1, 2, 4}));
  EXPECT_EQ(s.slide(), 4);
}

TEST(Unit18SectionsFG, AnAnswerSpeaksOverItselfAndEnteringASlideStopsIt) {
  const std::string deck = "u_18_less_7_8_se_f_g";
  Section s(deck);
  s("click @.start\ntick 3");
  for (const auto& [clip, slide] : std::vector<std::pair<std::string, std::string>>{
           {"addi_1copy_59", "s5"}, {"addi_01_64", "s6"}, {"addi_3copy_69", "s7"}, {"addi_5copy_74", "s8"}}) {
    SCOPED_TRACE(clip);
    s.jump(slide);
    s("tick 2");
    const std::string answer = clipSound(deck, clip, "answer");
    for (int twice = 0; twice < 2; ++twice)
      EXPECT_TRUE(inOrder(s.click(clip + ".button_3"), {"goto-play " + s.path(clip + ".ans_1") + " 2", "sound " + answer}));
    // Two copies sounding at once show that the second click did not cut off the first.
    EXPECT_EQ(s.copies(answer), 2u);
    // The label's second character gives the slide number, "s5" becoming 5. This holds for labels
    // of a single digit.
    EXPECT_TRUE(s.hears(units::narration(deck, slide[1] - '0'))) << "an answer stops no sound";
  }
  s("click @.pre_btn\ntick 2");
  EXPECT_TRUE(s.hearsOnly(units::narration(deck, 7)));
}

TEST(Unit18SectionsFG, TheFifthHitCompletesTheBoardWhichSetsUpAgainAfterItsRun) {
  Section s("u_18_less_7_8_se_f_g");
  s.startAt(3, 5);
  const std::string board = "drag_drop";
  // The board stays on the stage through its own jumps, so one reference serves the whole test.
  // Its items and answers are taken away and placed again, so they are looked up by path each
  // time.
  auto& b = s.clip(board);
  ASSERT_EQ(b.frame(), 3);
  EXPECT_FALSE(has(s("release " + s.path(board + ".item_a")), "hide ")) << "no target chosen before a press";
  const auto home = s.at(board + ".item_b");
  EXPECT_FALSE(has(s.drag(board + ".item_b", board + ".hit_1"), "hide ")) << "another item's target is a miss";
  EXPECT_EQ(s.at(board + ".item_b"), home);
  EXPECT_EQ(b.number("count"), 0);
  for (int k = 1; k <= 5; ++k) {
    // The number picks both the letter and the target: for 2 the item is 'a' + 1, item_b, which
    // goes to hit_2, plays mov_2a and mov_2 and sets the count to 2.
    const std::string n = std::to_string(k), item = board + ".item_" + std::string(1, static_cast<char>('a' + k - 1));
    const Lines hit = s.drag(item, board + ".hit_" + n);
    EXPECT_TRUE(inOrder(hit, {"hide " + s.path(item), "play " + s.path(board + ".mov_" + n + "a"),
                              "play " + s.path(board + ".mov_" + n), "field " + s.path(board) + " count " + n}));
    // Comparing with k == 5 checks both sides: the jump to "play" must be absent after the first
    // four hits and present after the fifth.
    EXPECT_EQ(has(hit, "goto-play " + s.path(board) + " \"play\""), k == 5) << "the fifth hit, at once";
  }
  // The two halves bracket the completion run: after 40 ticks it is still going and the items are
  // hidden, after 80 it has wrapped and rests on frame 3.
  s("tick 40");
  EXPECT_FALSE(s.clip(board + ".item_a").visible()) << "the finished board stands while its run plays";
  s("tick 40");
  EXPECT_EQ(b.frame(), 3) << "the completion run wraps to the setup";
  EXPECT_EQ(b.number("count"), 0);
  EXPECT_TRUE(s.clip(board + ".item_a").visible()) << "and the board is set out afresh";
  EXPECT_EQ(s.at(board + ".item_b"), home);
  EXPECT_EQ(s.clip(board + ".mov_2").frame(), 1);
}

// The reset passes frames 1 and 2, where the items and answers do not
// stand, so that the pupil finds the board as it first was.
TEST(Unit18SectionsFG, TheResetBringsBackEveryPlacedItemAtItsFirstPlace) {
  Section s("u_18_less_7_8_se_f_g");
  s.startAt(3, 5);
  const std::string board = "drag_drop";
  const auto home = s.at(board + ".item_a");
  ASSERT_TRUE(has(s.drag(board + ".item_a", board + ".hit_1"), "hide " + s.path(board + ".item_a")));
  s.drag(board + ".item_b", board + ".hit_2");
  // The ticks let the answers move off their first frame, so that finding mov_1 on frame 1 after
  // the reset means something.
  s("tick 10");
  EXPECT_TRUE(has(s.click(board + ".rrp"), "goto-play " + s.path(board) + " 1"));
  // The jump goes to frame 1, and the ticks carry the board over frame 2 to its stop on 3, where
  // the items are placed anew and the count is back at 0.
  s("tick 3");
  EXPECT_EQ(s.clip(board).frame(), 3);
  EXPECT_EQ(s.clip(board).number("count"), 0);
  EXPECT_TRUE(s.clip(board + ".item_a").visible());
  EXPECT_EQ(s.at(board + ".item_a"), home);
  EXPECT_EQ(s.clip(board + ".mov_1").frame(), 1) << "every answer at rest";
  EXPECT_TRUE(has(s.drag(board + ".item_a", board + ".hit_1"), "field " + s.path(board) + " count 1"))
      << "the board counts from the start again";
}

// ---- u_18_less_7_8_se_h -----------------------------------------------------------

TEST(Unit18SectionH, TheTabOpensSlideTwoFromWhichPreviousLeadsBackToSlideOne) {
  const std::string deck = "u_18_less_7_8_se_h";
  Section s(deck);
  s("click @.start\ntick 3");
  EXPECT_EQ(s.rpn(), "---");
  EXPECT_FALSE(s.wired("button_2"));
  units::tabs::expectTabClick(s, s("click @.button_1\ntick 2"), "number", placements(s, 1, {2}));
  EXPECT_EQ(s.slide(), 2) << "the slide of the reveal, the first with content after slide 1";
  const Lines back = s("click @.pre_btn\ntick 2");
  EXPECT_EQ(s.slide(), 1);
  // Slide 1 is entered a second time here. Wiring the tab again would make one click act twice.
  EXPECT_FALSE(has(back, "listen " + s.path("button_1"))) << "the tab is wired once";
  EXPECT_TRUE(s.hearsOnly(units::narration(deck, 1)));
  EXPECT_EQ(s.tabY(1), 8);
}

TEST(Unit18SectionH, TheRevealHoldsItsSecondFrameWhereItsButtonIsGone) {
  Section s("u_18_less_7_8_se_h");
  s("click @.start\ntick 3");
  const std::string clip = "Symbolhinsq_24";
  EXPECT_TRUE(inOrder(s.jump("s2"), {"stop " + s.path(clip), "listen " + s.path(clip + ".button_1")}))
      << "its frame 1 stops, then arms";
  s("tick 3");
  EXPECT_EQ(s.clip(clip).frame(), 1);
  // The reveal makes no sound, so the list of started sounds stays empty.
  EXPECT_EQ(started(s.click(clip + ".button_1")), Lines{});
  s("tick 20");
  EXPECT_EQ(s.clip(clip).frame(), 2);
  EXPECT_FALSE(s.clip(clip).playing());
  EXPECT_EQ(s.stage().find(s.path(clip + ".button_1")), nullptr) << "no second click can close it again";
  EXPECT_EQ(s.tabY(1), 8) << "the clip's own button_1 is not the deck's tab";
}

}  // namespace
