// The section packages of unit 2, opened from the build's application folder
// and run headless: one scenario per package, and a walk over all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "harness.h"
#include "stage/instance.h"
#include "stage/value.h"
#include "tools/headless.h"
#include "tools/walk.h"
#include "units_support.h"

namespace {

using units::count;
using units::hasLine;
using units::inOrderExactly;
using units::Lines;

// The packages of the unit and their slide counts.
const std::pair<const char*, int> kPackages[] = {
    {"u_2_less_1_2_se_a", 6},  {"u_2_less_1_2_se_b_c", 16}, {"u_2_less_3_4_se_d", 4},  {"u_2_less_3_4_se_e_f", 16},
    {"u_2_less_5_6_se_g", 11}, {"u_2_less_5_6_se_h_i", 16}, {"u_2_less_7_se_j_k", 16},
};

// The application folder with every sound the unit's packages request: their
// slide narrations by the player's default name and every sound the files
// name, so that the recorded playbacks are audible and can be paused,
// resumed and stopped.
const std::filesystem::path& appWithSounds() {
  // The lambda runs on the first call only, so the folder is built once per test process and the
  // fixtures that open a section share it. The reference handed out stays valid until the process
  // ends.
  static const std::filesystem::path app = [] {
    std::vector<std::string> packages, sounds;
    for (const auto& [package, slides] : kPackages) {
      packages.push_back(package);
      // Slides count from 1 up to and including the table's number, so a package with 6 slides
      // asks for " s1" to " s6". A slide that speaks nothing still gets its name in the list.
      for (int k = 1; k <= slides; ++k) sounds.push_back(std::string(package) + " s" + std::to_string(k));
    }
    return units::appFolderWithSounds("unit02_app", packages, sounds);
  }();
  return app;
}

// rfind with position 0 tries the match at the start of the line only, so a prefix found further
// along a line is not counted.
std::size_t countStarting(const Lines& lines, const std::string& prefix) {
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}
// The lines without their tick (the sound output's own lines have none).
Lines untimed(const Lines& lines) {
  Lines out;
  // A line that begins with a space is kept whole, indentation included, which is why expectations
  // such as "  pause ch1" carry two spaces. Others lose what stands before their first space: "12
  // stop x" becomes "stop x". A line with no space at all survives, because npos + 1 wraps to 0.
  for (const auto& line : lines) out.push_back(line[0] == ' ' ? line : line.substr(line.find(' ') + 1));
  return out;
}

// One package shown as its content slot shows it.
class Section : public testing::Test {
 protected:
  // The assertion ends only this function, but a fatal failure raised during SetUp makes the
  // framework skip the test body, so no test goes on with a package that did not open.
  void open(const std::string& package) {
    section_ = std::make_unique<units::Section>(appWithSounds(), package, package);
    ASSERT_TRUE(section_->opened()) << package;
  }
  // Runs script lines, with "@" standing for the package's root path, and
  // returns the trace they produced.
  Lines operator()(const std::string& script) { return untimed((*section_)(script)); }
  // An empty child stands for the package's root, whose name already is its path. Expectations
  // therefore write path("") for lines about the deck itself.
  std::string path(const std::string& child) const {
    return child.empty() ? section_->rootName() : section_->path(child);
  }
  // Gives null while the clip is not on the stage, which depends on the current frame: a board's
  // items, for example, come only with its setup frame. Use this where absence is a valid answer,
  // and clip() where it is a failure.
  stage::Instance* find(const std::string& child) { return section_->stage().find(path(child)); }
  // Throws instead of returning null, so a missing clip fails the test with its path in the
  // message. Fetch the clip again after running a script and don't keep the reference: a board's
  // reset drops its items and creates new ones under the same paths.
  stage::Instance& clip(const std::string& child = "") {
    stage::Instance* c = find(child);
    if (!c) throw std::runtime_error("no clip " + path(child));
    return *c;
  }
  // Where the child shows, in stage coordinates.
  stage::Rect bounds(const std::string& child) { return section_->stage().bounds(clip(child)); }
  // Jumps the deck as a tab label or a clip's jump would, and lets it settle.
  Lines jump(const std::string& label, int ticks = 12) {
    // Both traces are taken raw from section_ and stripped together at the end. Going through
    // operator() for the ticks would strip those lines twice, and the second pass would eat the
    // verb: "enter x 8" would become "x 8".
    Lines out = section_->jump(label);
    const Lines settled = (*section_)("tick " + std::to_string(ticks));
    out.insert(out.end(), settled.begin(), settled.end());
    return untimed(out);
  }
  std::vector<std::string> audible() { return section_->audible(); }
  // How many playbacks whose path holds `part` are audible now.
  long audibleWith(const std::string& part) {
    // The list is held in a local because audible() returns a new vector at each call, and begin
    // and end must come from the same one. Playbacks are counted, not files: two copies of one
    // sound give 2.
    const auto now = audible();
    return std::count_if(now.begin(), now.end(),
                         [&](const std::string& p) { return p.find(part) != std::string::npos; });
  }
  // The channel ("ch3") on which "snd/<file>.mp3" is audible now, or "".
  std::string channelOf(const std::string& file) {
    // The entry is the file, a space and the channel, so "snd/a s1.mp3 ch3" yields "ch3". Matching
    // through the ".mp3 " keeps "s1" from also finding "s10". If several copies of a file are
    // audible, the first one listed is returned.
    const std::string playing = "snd/" + file + ".mp3 ";
    for (const auto& p : audible())
      if (p.rfind(playing, 0) == 0) return p.substr(playing.size());
    // A paused or stopped playback is not audible and so also ends here. A test that needs the
    // channel of a sound it is about to pause has to ask before the pause.
    return "";
  }
  bool hears(const std::string& file) { return !channelOf(file).empty(); }
  double slide() { return section_->slide(); }
  // The shown controls as "R P N": replay, previous, next.
  std::string controls() { return section_->rpn(); }
  // The coordinates are passed as text because the result is compared with trace lines. They must
  // be spelled as the trace prints them: "8", not "8.0".
  std::string move(const std::string& child, const char* x, const char* y) const {
    return "move " + path(child) + " " + x + " " + y;
  }

  // Empty until open() has run, and the other helpers dereference it unchecked, so a derived
  // fixture has to open its package in SetUp. The framework builds a new fixture for each test, so
  // tests share no deck position and no channel numbers, and each may expect its first sound on
  // ch1.
  std::unique_ptr<units::Section> section_;
};

}  // namespace

namespace {

// ---- u_2_less_1_2_se_a ------------------------------------------------------

class SectionA : public Section {
 protected:
  // Each package has a fixture of its own, whose SetUp opens it. The test bodies then start before
  // the start button is clicked, and reach a slide either by clicks or by jump().
  void SetUp() override { open("u_2_less_1_2_se_a"); }
  static constexpr const char* kNarration1 = "u_2_less_1_2_se_a s1";
  static constexpr const char* kNarration3 = "u_2_less_1_2_se_a s3";
};

TEST_F(SectionA, SlideOneStopsSoundsOnItsSecondFrameAndSpeaksOnItsThird) {
  // The click enters the slide's first frame, number 8 of the root. The stop follows on frame 9
  // and the narration on frame 10, so the test advances one tick at a time to tell the three
  // apart.
  const Lines entry = (*this)("click @.start");
  EXPECT_TRUE(inOrderExactly(entry, {"enter " + path("") + " 8", move("button_1", "323.45", "8"),
                              "listen " + path("button_1") + " click " + path("") + ":button_1_click",
                              "field " + path("") + " slide_jamping 1", "hide " + path("reloadBtn"),
                              "hide " + path("pre_btn"), "show " + path("nxt_btn")}));
  EXPECT_EQ(count(entry, "sound-stop-all"), 0u) << "the entry frame itself stops nothing";
  EXPECT_EQ(count(entry, "hide " + path("start")), 0u);
  // The whole trace of the tick is compared here, so any further line on the second frame would
  // fail the test. Most other checks look only for certain lines.
  EXPECT_EQ((*this)("tick"), (Lines{"enter " + path("") + " 9", "sound-stop-all"}));
  EXPECT_TRUE(hasLine((*this)("tick"), "sound snd/" + std::string(kNarration1) + ".mp3 ch1"));
  EXPECT_FALSE(section_->shows("start")) << "no script of the package hides start, and no slide shows it";

  // Entered again while its narration plays: heard one frame more, then cut,
  // then spoken afresh; the tab's listener is not added twice.
  const Lines again = (*this)("tick 3\nclick @.button_1");
  EXPECT_TRUE(hasLine(again, "goto-play " + path("") + " \"number\""));
  // The tab's frame is entered for the second time here. A listener added per visit would make
  // this 2, and one click would then run the handler twice.
  EXPECT_EQ(clip("button_1").listeners(stage::Event::Click).size(), 1u);
  // The click lands on the slide's first frame, which stops nothing, so the old narration is still
  // heard. The next tick reaches the stop and the one after it starts the new playback.
  EXPECT_TRUE(hears(kNarration1));
  (*this)("tick");
  EXPECT_TRUE(audible().empty());
  // A new playback takes the next channel number even though ch1 has been stopped. Channel numbers
  // in these tests thus tell how many playbacks began before.
  EXPECT_TRUE(hasLine((*this)("tick"), "sound snd/" + std::string(kNarration1) + ".mp3 ch2"));
}

TEST_F(SectionA, ControlsWalkSlidesOneToThreeAndReplayReturnsToSlideTwo) {
  (*this)("click @.start\ntick 12");
  // After each entry the test ticks on before it reads the controls or clicks again, so that the
  // scripts on the slide's first frames have run.
  EXPECT_EQ(controls(), "--+");
  (*this)("click @.nxt_btn\ntick 12");
  EXPECT_EQ(controls(), "-++");
  EXPECT_EQ(slide(), 2);
  EXPECT_TRUE(hasLine((*this)("click @.pre_btn"), "goto-play " + path("") + " \"s1\""));
  (*this)("tick 12\nclick @.nxt_btn\ntick 12\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(slide(), 3);
  EXPECT_EQ(controls(), "++-");
  // Asserted, not just expected: the check below that replay cuts this narration would prove
  // nothing if it had not been playing.
  ASSERT_TRUE(hears(kNarration3));

  // Replay on slide 3 goes back to slide 2, not to the start of slide 3. The stop belongs to the
  // click's own trace, so the narration is already silent before any tick, unlike on slide 1,
  // where the stop comes a frame later.
  const Lines replay = (*this)("click @.reloadBtn");
  EXPECT_TRUE(hasLine(replay, "goto-play " + path("") + " \"s2\""));
  EXPECT_TRUE(hasLine(replay, "sound-stop-all"));
  EXPECT_FALSE(hears(kNarration3));
  EXPECT_EQ(slide(), 2);
  EXPECT_EQ(controls(), "-++");
  // Nine ticks leave time for a narration that starts a few frames after entry. The text ends
  // before ".mp3", so it matches slide 3's file on whatever channel it might take.
  EXPECT_EQ(count((*this)("tick 9"), "sound snd/" + std::string(kNarration3)), 0u)
      << "slide 2 speaks nothing of its own";
}

TEST_F(SectionA, TheTabRaisesItselfAndLowersTheOtherOnAnySlide) {
  (*this)("click @.start\ntick 12\nclick @.nxt_btn\ntick 12\nclick @.nxt_btn\ntick 12");
  // Clicked from slide 3 to show that the tab works away from its own slide. Each tab keeps its x,
  // and only y changes: 8 for the raised tab and 4.2 for a lowered one.
  const Lines tab = (*this)("click @.button_1");
  EXPECT_TRUE(inOrderExactly(tab, {"goto-play " + path("") + " \"number\"", "field " + path("") + " slide_jamping 1",
                            move("button_1", "323.45", "8"), move("button_2", "395.2", "4.2")}));
  // A click on a clip without a listener leaves no line at all, so an empty trace shows that
  // nothing reacted.
  EXPECT_TRUE((*this)("click @.button_2").empty()) << "button_2 has no listener";
  // no later slide shows the start button either
  (*this)("tick 12\nclick @.nxt_btn\ntick 2");
  EXPECT_FALSE(section_->shows("start"));
}

TEST_F(SectionA, TheTemplateTailStopsNoSound) {
  (*this)("click @.start\ntick 12\nclick @.nxt_btn\ntick 12\nclick @.nxt_btn\ntick 3");
  ASSERT_TRUE(hears(kNarration3));
  // Slide 3 shows no next button, so these slides are entered by label. Each jump runs 12 ticks,
  // long enough for a stop on an early frame to show up in the trace.
  for (const char* label : {"s4", "s5", "s6"}) {
    EXPECT_EQ(count(jump(label), "sound-stop-all"), 0u) << label;
    EXPECT_TRUE(hears(kNarration3)) << label;
  }
  EXPECT_EQ(controls(), "-+-");
}

TEST_F(SectionA, TheSoundToggleHoldsTheNarrationWhileItsHolderRunsOn) {
  (*this)("click @.start\ntick 12\nclick @.nxt_btn\ntick 5");
  const std::string dialogue = "u_2_less_1_2_se_a DialogueSound_1 dialogue";
  // The channel is read while the sound plays, because channelOf() finds audible sounds only. It
  // is needed later to tell a resumed playback from a new one.
  const std::string channel = channelOf(dialogue);
  ASSERT_FALSE(channel.empty());
  // The two leading spaces mark a line of the sound output, which untimed() leaves as it is.
  EXPECT_TRUE(hasLine((*this)("click @.dialogue_1.toggle.button_1"), "  pause " + channel));
  EXPECT_FALSE(hears(dialogue));
  // Both frames are read after the click that pauses, so they are the baseline for what moves on
  // and what stands still. Six ticks later the holder must be 6 frames further and the sound clip
  // on the same frame.
  const int holder = clip("dialogue_1").frame(), held = clip("dialogue_1.sound").frame();
  (*this)("tick 6");
  EXPECT_EQ(clip("dialogue_1").frame(), holder + 6) << "the holder runs on";
  EXPECT_EQ(clip("dialogue_1.sound").frame(), held);

  const Lines resume = (*this)("click @.dialogue_1.toggle.button_2");
  // Starting the sound anew would give it another channel. Resuming the channel noted before the
  // pause shows that the recording goes on from where it was held.
  EXPECT_TRUE(hasLine(resume, "  resume " + channel)) << "the same playback goes on";
  EXPECT_TRUE(hears(dialogue));
  (*this)("tick 2");
  // The sound clip continues from the held frame and not from its beginning: after 2 ticks it is
  // at held + 2.
  EXPECT_EQ(clip("dialogue_1.sound").frame(), held + 2);
  (*this)("tick 600");
  EXPECT_TRUE(hears(dialogue)) << "a long recording is not cut short";
}

TEST_F(SectionA, TheTimelineToggleHoldsTheHolderAndItsNarrationTogether) {
  (*this)("click @.start\ntick 12\nclick @.nxt_btn\ntick 12\nclick @.nxt_btn\ntick 100");
  const std::string text = "u_2_less_1_2_se_a DialogueSound_2 text";
  const std::string channel = channelOf(text);
  ASSERT_FALSE(channel.empty());
  const Lines pause = (*this)("click @.dialogue_2.toggle.button_15");
  // The holder's timeline stops first, then the sound clip's, and only then is the channel paused.
  // The resume below follows the same order with play in place of stop.
  EXPECT_TRUE(inOrderExactly(pause, {"stop " + path("dialogue_2"), "stop " + path("dialogue_2.sound"), "  pause " + channel}));
  EXPECT_FALSE(hears(text));
  // Unlike with the sound toggle, neither clip may advance while paused: after 6 ticks both must
  // be on these frames, and 3 ticks after the resume both must be 3 further.
  const int holder = clip("dialogue_2").frame(), held = clip("dialogue_2.sound").frame();
  (*this)("tick 6");
  EXPECT_EQ(clip("dialogue_2").frame(), holder);
  EXPECT_EQ(clip("dialogue_2.sound").frame(), held);

  const Lines resume = (*this)("click @.dialogue_2.toggle.button_16");
  EXPECT_TRUE(
      inOrderExactly(resume, {"play " + path("dialogue_2"), "play " + path("dialogue_2.sound"), "  resume " + channel}));
  EXPECT_TRUE(hears(text));
  (*this)("tick 3");
  EXPECT_EQ(clip("dialogue_2").frame(), holder + 3);
  EXPECT_EQ(clip("dialogue_2.sound").frame(), held + 3);
}

}  // namespace

namespace {

// ---- u_2_less_1_2_se_b_c ----------------------------------------------------

class SectionsBC : public Section {
 protected:
  // Slides 2 and 3 of this package are reached from the tab and not by next from slide 1, which
  // offers none. That is why toSlideThree() starts with button_2.
  void SetUp() override { open("u_2_less_1_2_se_b_c"); }
  // Slide 3, reached as the pupil can: the tab "additional", then next.
  void toSlideThree() { (*this)("click @.button_2\ntick 9\nclick @.nxt_btn\ntick 8"); }
};

TEST_F(SectionsBC, ReplayOnSlideOneLeadsOnToSlideFourOverTheNarration) {
  (*this)("click @.start\ntick 2");
  EXPECT_EQ(controls(), "+--") << "slide 1 offers no next, only replay";
  ASSERT_TRUE(hears("u_2_less_1_2_se_b_c s1"));
  // On slide 1 the replay button carries the label "s4", so it leads forward. Slide 4 stops no
  // sound in the 9 ticks given, so slide 1's narration is still audible there.
  const Lines replay = (*this)("click @.reloadBtn\ntick 9");
  EXPECT_TRUE(hasLine(replay, "goto-play " + path("") + " \"s4\""));
  EXPECT_EQ(count(replay, "sound-stop-all"), 0u);
  EXPECT_TRUE(hears("u_2_less_1_2_se_b_c s1"));
  EXPECT_EQ(slide(), 4);
  EXPECT_EQ(controls(), "---");
}

TEST_F(SectionsBC, SlideThreeRaisesItsTabAndLeavesTheFirstWhereItIs) {
  const Lines additional = (*this)("click @.start\ntick 8\nclick @.button_2");
  // The tab's handler places all four tabs: its own goes to y 8 and the other three to 4.2. The
  // later checks on button_1 rest on this placement.
  EXPECT_TRUE(
      inOrderExactly(additional, {"goto-play " + path("") + " \"additional\"", "field " + path("") + " slide_jamping 2",
                           move("button_2", "395.2", "8"), move("button_1", "323.45", "4.2"),
                           move("button_3", "323.45", "4.2"), move("button_4", "395.2", "4.2")}));
  const Lines next = (*this)("tick 9\nclick @.nxt_btn");
  EXPECT_TRUE(inOrderExactly(
      next, {move("button_3", "323.45", "8"), "field " + path("") + " slide_jamping 3", "hide " + path("button_1"),
             "hide " + path("button_2"), "show " + path("button_3"), "show " + path("button_4")}));
  // Slide 3 hides button_1 without moving it, so its y is still the 4.2 that the click on button_2
  // gave it and not the 8 it had on slide 1.
  EXPECT_EQ(count(next, "move " + path("button_1")), 0u);
  EXPECT_EQ(clip("button_1").y(), 4.2);
  EXPECT_EQ(controls(), "-+-");

  const Lines tab = (*this)("tick 8\nclick @.button_3");
  // The tab's click goes further than merely entering slide 3 by next: besides raising button_3 it
  // lowers the other three, including the two that the slide has hidden.
  EXPECT_TRUE(inOrderExactly(tab, {"goto-play " + path("") + " \"activity_1\"", "field " + path("") + " slide_jamping 3",
                            move("button_3", "323.45", "8"), move("button_1", "323.45", "4.2"),
                            move("button_4", "395.2", "4.2"), move("button_2", "395.2", "4.2")}));
  EXPECT_TRUE((*this)("click @.button_4").empty()) << "button_4 has no listener";
}

TEST_F(SectionsBC, TheAnimationsButtonReturnsToSlideOneAtAnyMoment) {
  (*this)("click @.start\ntick 8");
  toSlideThree();
  // The button sits inside a clip of the slide, yet its jump moves the root. The trace shows slide
  // 1's first frame being set up again and the sounds stopped, all within the click.
  const Lines back = (*this)("click @.back_to_start.button_15");
  EXPECT_TRUE(inOrderExactly(back, {"goto-play " + path("") + " \"s1\"", move("button_1", "323.45", "8"),
                             "field " + path("") + " slide_jamping 1", "sound-stop-all"}));
  for (const char* tab : {"button_1", "button_2", "button_3"})
    EXPECT_EQ(clip(tab).listeners(stage::Event::Click).size(), 1u) << tab << ": its listener is not added twice";
  // The fourth channel means that three playbacks began earlier in this test. The narration of
  // slide 1 is a new playback and not the first one continued.
  EXPECT_TRUE(hasLine((*this)("tick"), "sound snd/u_2_less_1_2_se_b_c s1.mp3 ch4"));

  // once it rests on its last frame, it still does
  toSlideThree();
  (*this)("tick 780");
  // The clip ends on frame 774, and 780 ticks on top of the 8 from toSlideThree() are enough to
  // bring it there. The button must still answer when the timeline no longer runs.
  EXPECT_EQ(clip("back_to_start").frame(), 774);
  EXPECT_FALSE(clip("back_to_start").playing());
  EXPECT_TRUE(hasLine((*this)("click @.back_to_start.button_15"), "goto-play " + path("") + " \"s1\""));
}

// The jump buttons stand inside their panels, clear of the panel's edge and
// below what the panel shows above them.
TEST_F(SectionsBC, TheJumpButtonsStandInsideTheirPanelsBelowTheirPictures) {
  // All four comparisons are strict, so a button that only touches the panel's edge fails: with a
  // panel from 0 to 100, a button at 90 that is 10 wide ends at 100, and 100 < 100 is false.
  const auto inside = [](const stage::Rect& inner, const stage::Rect& outer) {
    return inner.x > outer.x && inner.y > outer.y && inner.x + inner.w < outer.x + outer.w &&
           inner.y + inner.h < outer.y + outer.h;
  };
  (*this)("click @.start\ntick 8\nclick @.button_2\ntick 150\nclick @.story.btn_1\ntick 2");
  // The second button and the picture are measured on the story's end frame, so the test breaks
  // off if the click on btn_1 has not led there.
  ASSERT_EQ(clip("story").frame(), 143);
  // Stage y grows downward, so picture.y + picture.h is the picture's lower edge, and a button
  // below it must have a larger y.
  const stage::Rect picture = bounds("story.ans_1");
  for (const char* button : {"story.btn_1", "story.btn_2"}) {
    EXPECT_TRUE(inside(bounds(button), bounds("story"))) << button;
    EXPECT_GT(bounds(button).y, picture.y + picture.h) << button;
  }
  toSlideThree();
  EXPECT_TRUE(inside(bounds("back_to_start.button_15"), bounds("back_to_start")));
  EXPECT_GT(bounds("back_to_start.button_15").y, bounds("back_to_start.picture_1").y + bounds("back_to_start.picture_1").h);
}

TEST_F(SectionsBC, TheStorysButtonsWaitForItsEnd) {
  (*this)("click @.start\ntick 8\nclick @.button_2\ntick 100");
  // A button that is not on the stage yet counts as not armed. Using find() here matters, because
  // clip() would throw before the button appears.
  const auto armed = [&](const std::string& button) {
    const stage::Instance* b = find("story." + button);
    return b && !b->listeners(stage::Event::Click).empty();
  };
  EXPECT_FALSE(armed("btn_1"));
  (*this)("tick 41");
  // The story starts on frame 1 when slide 2 is entered, so 100 + 41 = 141 ticks bring it to 142,
  // the frame on which btn_1 takes clicks. btn_2 gets its listener only on frame 143.
  EXPECT_EQ(clip("story").frame(), 142);
  ASSERT_TRUE(armed("btn_1"));
  EXPECT_FALSE(armed("btn_2"));
  const Lines end = (*this)("click @.story.btn_1");
  // The jump to "end" enters frame 143 and stops there within the click itself, so btn_2 can be
  // tested without another tick.
  EXPECT_TRUE(inOrderExactly(
      end, {"goto-play " + path("story") + " \"end\"", "enter " + path("story") + " 143", "stop " + path("story")}));
  ASSERT_TRUE(armed("btn_2"));
  // The label "play" sets the story going again, and the check after it makes sure that the stop
  // on frame 143 does not keep holding it.
  EXPECT_TRUE(hasLine((*this)("click @.story.btn_2"), "goto-play " + path("story") + " \"play\""));
  EXPECT_TRUE(clip("story").playing());
}

}  // namespace

namespace {

// ---- u_2_less_3_4_se_e_f ----------------------------------------------------

class SectionsEF : public Section {
 protected:
  void SetUp() override { open("u_2_less_3_4_se_e_f"); }
};

TEST_F(SectionsEF, NoSlideOffersReplayAndEachWiredTabStandsOnItsOwnSlides) {
  // Slides are entered by label in rising order, so tab visibility is checked for all 16,
  // including those that the next button does not lead to.
  for (int k = 1; k <= 16; ++k) {
    jump("s" + std::to_string(k));
    // True for slides 1, 2, 4 and 5. Slide 3 is the exception in the first run: it shows button_2
    // of the first pair together with button_3 of the second. From slide 6 on, only button_3 and
    // button_4 are shown.
    const bool first = k <= 2 || k == 4 || k == 5;
    EXPECT_FALSE(clip("reloadBtn").visible()) << "slide " << k;
    EXPECT_EQ(clip("button_1").visible(), first) << "slide " << k;
    EXPECT_EQ(clip("button_2").visible(), k <= 5) << "slide " << k;
    EXPECT_EQ(clip("button_3").visible(), !first) << "slide " << k;
    EXPECT_EQ(clip("button_4").visible(), k >= 6) << "slide " << k;
  }
}

TEST_F(SectionsEF, SlideThreeShowsTabsOfTwoPairsAndItsTabLowersTheOthers) {
  (*this)("click @.start\ntick 8\nclick @.nxt_btn\ntick 9");
  const Lines third = (*this)("click @.nxt_btn");
  EXPECT_TRUE(inOrderExactly(
      third, {move("button_3", "323.45", "8"), "field " + path("") + " slide_jamping 3", "hide " + path("button_1"),
              "show " + path("button_2"), "show " + path("button_3"), "hide " + path("button_4"),
              "hide " + path("reloadBtn"), "show " + path("pre_btn"), "hide " + path("nxt_btn"), "sound-stop-all"}));
  // Entering slide 3 hides button_1 and raises button_3 but lowers no tab. Only the click on
  // button_3 moves the other three down.
  EXPECT_EQ(count(third, "move " + path("button_1")), 0u);
  const Lines tab = (*this)("tick 8\nclick @.button_3");
  EXPECT_TRUE(inOrderExactly(
      tab, {"goto-play " + path("") + " \"activity_1\"", move("button_3", "323.45", "8"),
            move("button_1", "323.45", "4.2"), move("button_4", "395.2", "4.2"), move("button_2", "395.2", "4.2")}));
  EXPECT_TRUE((*this)("click @.button_2").empty()) << "button_2 has no listener";
  // button_4 is hidden on slide 3, so the missing listener is checked on slide 6, the first slide
  // that shows it.
  jump("s6");
  EXPECT_TRUE((*this)("click @.button_4").empty()) << "button_4 has no listener";
}

TEST_F(SectionsEF, TheTemplateTailStopsNoSound) {
  (*this)("click @.start\ntick 8\nclick @.nxt_btn\ntick 9\nclick @.nxt_btn\ntick 2");
  ASSERT_TRUE(hears("u_2_less_3_4_se_e_f s3"));
  // A sample of the later slides, including the last. They are visited in one go, so slide 3's
  // narration has to outlast all four visits.
  for (const char* label : {"s4", "s6", "s9", "s16"}) {
    EXPECT_EQ(count(jump(label), "sound-stop-all"), 0u) << label;
    EXPECT_TRUE(hears("u_2_less_3_4_se_e_f s3")) << label;
  }
}

// ---- u_2_less_3_4_se_d ------------------------------------------------------

class SectionD : public Section {
 protected:
  void SetUp() override { open("u_2_less_3_4_se_d"); }
  // The names of the recordings are made of the package, the board, the button and the kind of
  // sound. The words board names its buttons "btn_" and the sentences board "but", and the sound
  // names follow that spelling.
  static std::string word(int k) { return "u_2_less_3_4_se_d words_board btn_" + std::to_string(k) + " word"; }
  static std::string sentence(int k) {
    return "u_2_less_3_4_se_d sentences_board but" + std::to_string(k) + " sentence";
  }
};

TEST_F(SectionD, TheWordsBoardShowsAndSaysEachWordOverTheNarration) {
  (*this)("click @.start\ntick 8\nclick @.nxt_btn\ntick 2");
  ASSERT_TRUE(hears("u_2_less_3_4_se_d s2"));
  EXPECT_TRUE(clip("words.blink").visible());
  const Lines first = (*this)("click @.words.btn_1");
  // One click does three things in this order: it starts the answer clip from frame 2, hides the
  // hint and speaks the word. The hint has to be visible beforehand for the second step to mean
  // anything.
  EXPECT_TRUE(inOrderExactly(first, {"goto-play " + path("words.ans_1") + " 2", "hide " + path("words.blink"),
                              "sound snd/" + word(1) + ".mp3 ch3"}));
  (*this)("click @.words.btn_1\nclick @.words.btn_4");
  // Nothing is stopped between the clicks, so the narration on ch2, both copies of word 1 and word
  // 4 sound together. The list is compared whole, so an extra or missing playback fails too.
  EXPECT_EQ(audible(), (Lines{"snd/u_2_less_3_4_se_d s2.mp3 ch2", "snd/" + word(1) + ".mp3 ch3",
                              "snd/" + word(1) + ".mp3 ch4", "snd/" + word(4) + ".mp3 ch5"}));
}

TEST_F(SectionD, ReplayGoesBackToTheWordsAndTheSecondTabToTheSentences) {
  (*this)("click @.start\ntick 8\nclick @.nxt_btn\ntick 9\nclick @.nxt_btn\ntick 9");
  EXPECT_EQ(controls(), "++-");
  // As in section a, replay on slide 3 leads to slide 2, here the slide with the words board.
  EXPECT_TRUE(hasLine((*this)("click @.reloadBtn"), "goto-play " + path("") + " \"s2\""));
  EXPECT_EQ(slide(), 2);
  // The two ticks after the tab let slide 4 come up with its controls before they are read.
  const Lines additional = (*this)("tick 9\nclick @.button_2\ntick 2");
  EXPECT_TRUE(
      inOrderExactly(additional, {"goto-play " + path("") + " \"additional\"", "field " + path("") + " slide_jamping 4",
                           move("button_2", "395.2", "8"), move("button_1", "323.45", "4.2")}));
  EXPECT_EQ(controls(), "-+-");
  // each sentence is heard alone, from its start
  (*this)("click @.sentences.but1\nclick @.sentences.but2");
  // One audible sound after two clicks means that the second sentence silenced the first, and that
  // no slide narration is left under it either.
  EXPECT_EQ(audible().size(), 1u);
  EXPECT_TRUE(hears(sentence(2)));
  EXPECT_TRUE(hasLine((*this)("click @.pre_btn"), "goto-play " + path("") + " \"s3\""));
}

}  // namespace

namespace {

// ---- u_2_less_7_se_j_k ------------------------------------------------------

class SectionsJK : public Section {
 protected:
  void SetUp() override { open("u_2_less_7_se_j_k"); }
  // The chants go by the same names as slide narrations: chant(2) is the file that appWithSounds()
  // asks for as the narration of slide 2.
  static std::string chant(int slide) { return "u_2_less_7_se_j_k s" + std::to_string(slide); }
};

TEST_F(SectionsJK, NextAndPreviousWalkSlidesOneToEightEachStoppingEverySound) {
  // Collects the traces of the whole walk, forward and back. The closing loop searches them for
  // any line that moves, shows, hides or listens to button_2, so a step added to the walk should
  // add its trace here as well.
  Lines all = (*this)("click @.start\ntick 8");
  EXPECT_EQ(controls(), "--+");
  for (int k = 2; k <= 8; ++k) {
    const Lines next = (*this)("click @.nxt_btn\ntick 9");
    // The field takes the number of the slide just entered, so this also proves that each next
    // leads exactly one slide on. The stop has to come after it.
    EXPECT_TRUE(inOrderExactly(next, {"field " + path("") + " slide_jamping " + std::to_string(k), "sound-stop-all"})) << k;
    all.insert(all.end(), next.begin(), next.end());
  }
  EXPECT_EQ(controls(), "-+-") << "slide 8 hides next";
  // slide 9 only by its tab; it stops every sound too, and offers neither control
  const Lines ninth = (*this)("click @.button_4\ntick 2");
  EXPECT_TRUE(inOrderExactly(ninth, {"goto-play " + path("") + " \"additional_1\"", "field " + path("") + " slide_jamping 9",
                              "sound-stop-all"}));
  EXPECT_EQ(controls(), "---");
  EXPECT_FALSE(clip("button_1").visible());
  all.insert(all.end(), ninth.begin(), ninth.end());
  // The way back is made by label jumps from 8 down to 2, which adds the backward entries to the
  // collected trace. The walk ends on slide 2, from where the previous button must lead to slide
  // 1.
  for (int k = 8; k >= 2; --k) {
    const Lines back = jump("s" + std::to_string(k));
    all.insert(all.end(), back.begin(), back.end());
  }
  EXPECT_TRUE(hasLine((*this)("click @.pre_btn"), "goto-play " + path("") + " \"s1\""));
  // button_2 stays as the stage placed it: nothing names it
  for (const char* verb : {"move ", "show ", "hide ", "listen "})
    EXPECT_EQ(count(all, verb + path("button_2")), 0u) << verb;
}

TEST_F(SectionsJK, SlideFiveSwapsThePairsAndSlideFourKeepsTheFirstTabsPlacement) {
  (*this)("click @.start\ntick 8\nclick @.nxt_btn\ntick 9\nclick @.nxt_btn\ntick 9\nclick @.nxt_btn\ntick 9");
  const Lines fifth = (*this)("click @.nxt_btn");
  EXPECT_TRUE(inOrderExactly(fifth, {move("button_3", "323.45", "8"), "field " + path("") + " slide_jamping 5",
                              "hide " + path("button_1"), "show " + path("button_3"), "show " + path("button_4")}));
  // Slide 5 exchanges the shown pair of tabs but places button_3 only. button_1 keeps whatever y
  // it last had, which is what the return to slide 4 makes visible.
  EXPECT_EQ(count(fifth, "move "), 1u) << "no tab is lowered";
  // the pupil chooses "additional_1" and then "activity_1": both lower button_1
  const Lines tabs = (*this)("tick 9\nclick @.button_4\ntick 9\nclick @.button_3\ntick 9");
  // The second click raises a tab that the first has just lowered, so button_3 appears twice, once
  // at 4.2 and once at 8. The order of the list matters here.
  EXPECT_TRUE(inOrderExactly(
      tabs, {move("button_4", "395.2", "8"), move("button_1", "323.45", "4.2"), move("button_3", "323.45", "4.2"),
             "goto-play " + path("") + " \"activity_1\"", move("button_3", "323.45", "8"),
             move("button_1", "323.45", "4.2"), move("button_4", "395.2", "4.2")}));
  const Lines fourth = (*this)("click @.pre_btn");
  EXPECT_TRUE(hasLine(fourth, "show " + path("button_1")));
  // Slide 4 shows button_1 again without placing it, so it appears at the 4.2 left by the two tab
  // clicks and not at the raised 8.
  EXPECT_EQ(count(fourth, "move "), 0u);
  EXPECT_EQ(clip("button_1").y(), 4.2);
}

TEST_F(SectionsJK, TheChantsBoardPlaysAndStopsEachChantByTurns) {
  (*this)("click @.start\ntick 8\nclick @.nxt_btn\ntick 9\nclick @.nxt_btn\ntick 9\nclick @.nxt_btn\ntick 9");
  EXPECT_TRUE(clip("chants.blink").visible());
  const Lines second = (*this)("click @.chants.btn_2");
  // The stop must precede the sound, or the chant would silence itself. Button, answer and chant
  // numbers don't run in parallel: btn_2 starts ans_2 and chant(3), while btn_1 starts ans_3 and
  // chant(2), and btn_3 starts ans_1.
  EXPECT_TRUE(inOrderExactly(second, {"goto-play " + path("chants.ans_2") + " 2", "hide " + path("chants.blink"),
                               "sound-stop-all", "sound snd/" + chant(3) + ".mp3 ch4"}));
  const Lines first = (*this)("click @.chants.btn_1");
  EXPECT_TRUE(inOrderExactly(
      first, {"goto-play " + path("chants.ans_3") + " 2", "sound-stop-all", "sound snd/" + chant(2) + ".mp3 ch5"}));
  // Comparing the whole list shows that the chant on ch4 was cut when btn_1 started its own,
  // leaving a single playback.
  EXPECT_EQ(audible(), (Lines{"snd/" + chant(2) + ".mp3 ch5"}));
  // btn_2's flag is now false: its click restarts its answer and stops its own silent channel only
  const Lines again = (*this)("click @.chants.btn_2");
  // Each button keeps its own idea of whether it is playing, and btn_1 did not change btn_2's.
  // This click therefore takes the stopping branch for ch4, which is already silent, and the chant
  // on ch5 goes on.
  EXPECT_TRUE(inOrderExactly(again, {"goto-play " + path("chants.ans_2") + " 2", "sound-stop ch4"}));
  EXPECT_EQ(count(again, "sound-stop-all"), 0u);
  EXPECT_EQ(audible(), (Lines{"snd/" + chant(2) + ".mp3 ch5"}));
  (*this)("click @.chants.btn_2");
  // The click before turned the flag back, so this one starts the chant again. It gets a new
  // channel, ch6, and replaces the chant that was on ch5.
  EXPECT_EQ(audible(), (Lines{"snd/" + chant(3) + ".mp3 ch6"}));
  const Lines own = (*this)("click @.chants.btn_3");
  EXPECT_TRUE(hasLine(own, "goto-play " + path("chants.ans_1") + " 2"));
  EXPECT_TRUE(hears("u_2_less_7_se_j_k Symbol25copy5_30 chant_1"));
}

TEST_F(SectionsJK, TheSilentBoardsArmLateAndStartTheirAnswersFromTheirOwnFrames) {
  struct Case {
    const char* slide;
    const char* board;
    // The frame of the board on which its buttons begin to take clicks.
    int arming;
    // The second text is the answer's name, a space and the frame its run starts from. Appended to
    // the board's path it gives the end of the expected line, so "ans_2 3" expects a jump of ans_2
    // to frame 3.
    std::vector<std::pair<const char*, const char*>> starts;  // button, its answer's start
  };
  const Case cases[] = {
      {"s5", "answers_1", 76, {{"btn_1", "ans_1 2"}, {"btn_2", "ans_2 3"}, {"btn_3", "ans_3 3"}, {"btn_4", "ans_4 2"}}},
      {"s9",
       "answers_2",
       90,
       {{"btn_15", "ans_1 3"}, {"btn_16", "ans_2 2"}, {"btn_17", "ans_3 2"}, {"btn_18", "ans_4 2"}}},
  };
  for (const auto& c : cases) {
    // Leaves the board short of its arming frame: 76 - 2 = 74 ticks for answers_1 and 88 for
    // answers_2. The click that follows must leave no trace, and the two ticks after it bring the
    // board to the frame.
    jump(c.slide, c.arming - 2);
    const std::string board = std::string(c.board) + ".";
    EXPECT_TRUE((*this)("click @." + board + c.starts[0].first).empty()) << c.board << " before its arming frame";
    (*this)("tick 2");
    EXPECT_EQ(clip(c.board).frame(), c.arming);
    for (const auto& [button, start] : c.starts) {
      // Each button is clicked in turn on the same board, without a reset between them, so an
      // answer that is already running must not block the others.
      const Lines click = (*this)("click @." + board + button);
      EXPECT_TRUE(hasLine(click, "goto-play " + path(board + start))) << c.board << " " << button;
      EXPECT_EQ(count(click, "sound"), 0u) << c.board << " " << button;
    }
    // a click while its answer runs starts it again from the same frame
    EXPECT_TRUE(hasLine((*this)("tick\nclick @." + board + c.starts[1].first),
                        "goto-play " + path(board + c.starts[1].second)));
  }
}

TEST_F(SectionsJK, EachWordButtonShowsItsWordAndSaysItAgainOnEveryClick) {
  jump("s7", 4);
  EXPECT_TRUE(clip("words").playing()) << "the word board plays on";
  const Lines twice = (*this)("click @.words.btn_1\nclick @.words.btn_1\nclick @.words.brn_8");
  // Two clicks on btn_1 give two starts of the same answer from frame 2 and two playbacks of the
  // word. The second does not wait for the first or cut it.
  EXPECT_EQ(count(twice, "goto-play " + path("words.farm") + " 2"), 2u);
  EXPECT_EQ(count(twice, "sound snd/u_2_less_7_se_j_k l2_mov3_1677 farm.mp3"), 2u);
  EXPECT_TRUE(hasLine(twice, "goto-play " + path("words.vault") + " 2"));
  EXPECT_EQ(count(twice, "sound-stop"), 0u);
  // Both copies are heard at once, which holds only because no stop of any kind appears in the
  // trace.
  EXPECT_EQ(audibleWith("farm.mp3"), 2);
  EXPECT_TRUE(hears("u_2_less_7_se_j_k s7")) << "the narration plays on under the words";
}

}  // namespace

namespace {

// ---- every package of the unit ------------------------------------------------

// Clips under `clip` that take pointer events now.
void collectLive(const stage::Instance& clip, std::vector<std::string>& paths) {
  // A hidden clip ends the search for its whole branch: its children cannot be clicked either,
  // even if they are visible in themselves.
  if (!clip.visible()) return;
  // Paths are collected instead of pointers, because the caller re-enters the slide between clicks
  // and has to look each clip up again.
  if (clip.hasPointerListeners()) paths.push_back(clip.path());
  for (const auto& child : clip.children()) collectLive(*child, paths);
}

// Where a slide's clips stand: below the tabs and the caption, above the
// bottom bar of panels and controls.
constexpr stage::Rect kContentArea{0, 36, 800, 504};

bool isDeckInstance(const std::string& name) {
  // regex_match needs the whole name to fit, so "button_3" belongs to the deck but "button_15"
  // does not. The pattern is static, so it is compiled once and not for each clip.
  static const std::regex deck("start|reloadBtn|pre_btn|nxt_btn|button_[1-6]|fu|mm_6|sk");
  return std::regex_match(name, deck);
}

// Lines of a trace that tell of a fault: a jump to a label that is not there,
// a clip that is not there.
Lines faults(const std::string& trace) {
  Lines out;
  // A missing label is recognised by " miss " anywhere in the line, a missing clip by "! " at its
  // very start. The lines are returned as they stand, so that a failure message can print them.
  for (const auto& line : testing_harness::lines(trace))
    if (line.find(" miss ") != std::string::npos || line.rfind("! ", 0) == 0) out.push_back(line);
  return out;
}

std::string joined(const Lines& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

TEST(Unit2Packages, EveryPackageOpensVisitsEverySlideAndUsesEveryClip) {
  for (const auto& [package, slides] : kPackages) {
    const std::string request = "Content/" + std::string(package);
    // This walk and the session below open the build's application folder itself, not the copy
    // prepared by appWithSounds().
    const headless::WalkResult walk = headless::walkPackage(ORVESSA_APP_FOLDER, request);
    EXPECT_TRUE(walk.problems.empty()) << joined(walk.problems);

    // Declared before the session that writes to it. Locals are destroyed in reverse order, so the
    // stream is still there for whatever the session writes while it closes.
    std::ostringstream trace;
    headless::Session session(ORVESSA_APP_FOLDER, trace);
    if (!session.openRequest(request)) {
      // Records the failure and moves on, so one package that cannot be opened does not keep the
      // others from being checked. A fatal assertion would end the whole walk.
      ADD_FAILURE() << request << " cannot be opened";
      continue;
    }
    stage::Stage& stage = session.stage();
    stage::Instance& root = *stage.top();
    const auto& labels = root.symbol().labels;
    // Goes one past the table's count to prove that the count is exact. For a package of 6 slides,
    // s1 to s6 must each be there once and s7 not at all.
    for (int k = 1; k <= slides + 1; ++k) {
      const std::string label = "s" + std::to_string(k);
      const auto named = std::count_if(labels.begin(), labels.end(), [&](const auto& l) { return l.first == label; });
      EXPECT_EQ(named, k <= slides ? 1 : 0) << package << " " << label;
    }

    // Every slide long enough for its latest clip to arm, and every clip there
    // pressed, released and clicked once.
    int used = 0;
    for (int k = 1; k <= slides; ++k) {
      const std::string label = "s" + std::to_string(k);
      // Enters the slide by label on the same session, so the trace covers all slides of the
      // package and is searched for faults once at the end.
      stage.gotoFrame(root, stage::FrameRef(label), true);
      // The story of section b_c, which takes clicks only from frame 142, is within the 160 ticks.
      // A clip that arms later than that would be missed by the search below, so the number has to
      // grow with it.
      for (int i = 0; i < 160; ++i) stage.tick();
      for (const auto& child : root.children()) {
        // Tabs, controls and the other deck clips stand outside the content area on purpose, so
        // they are left out of the bounds check. They are still clicked below.
        if (isDeckInstance(child->name())) continue;
        const stage::Rect b = stage.bounds(*child);
        // Two opposite corners are enough for a rectangle. The 1 taken off makes the last covered
        // unit count: a clip that fills the area ends at 0 + 800 - 1 = 799 and 36 + 504 - 1 = 539,
        // both inside.
        EXPECT_TRUE(kContentArea.contains(b.x, b.y) && kContentArea.contains(b.x + b.w - 1, b.y + b.h - 1))
            << package << " " << label << ": " << child->name() << " at " << b.x << ", " << b.y << ", " << b.w << " x "
            << b.h;
      }
      std::vector<std::string> live;
      collectLive(root, live);
      for (const auto& path : live) {
        // The slide has been entered again since the list was made, so the clip behind a path may
        // be another object or gone. The path is resolved just before use and skipped when nothing
        // attached is found.
        stage::Instance* clip = stage.find(path);
        if (!clip || !clip->attached()) continue;
        for (auto event : {stage::Event::Press, stage::Event::Release, stage::Event::Click})
          stage.dispatch(*clip, event);
        // A few ticks let the frames that the click led to run their scripts, so that their faults
        // reach the trace too.
        for (int i = 0; i < 3; ++i) stage.tick();
        ++used;
        // The click may have left the slide, as tabs and controls do, or changed its clips.
        // Entering it again and waiting the full 160 ticks gives the next path the same starting
        // state.
        stage.gotoFrame(root, stage::FrameRef(label), true);
        for (int i = 0; i < 160; ++i) stage.tick();
      }
    }
    EXPECT_TRUE(faults(trace.str()).empty()) << package << "\n" << joined(faults(trace.str()));
    // Guards against a walk that finds nothing to click and so reports no faults. A package of 6
    // slides needs at least 7 clips clicked.
    EXPECT_GT(used, slides) << package;
  }
}

}  // namespace

namespace {

// ---- u_2_less_5_6_se_g ------------------------------------------------------

class SectionG : public Section {
 protected:
  void SetUp() override { open("u_2_less_5_6_se_g"); }
  static std::string answer(const char* quiz) { return "u_2_less_5_6_se_g " + std::string(quiz) + " answer"; }
};

TEST_F(SectionG, SlideThreeLetsTheNarrationPlayOnAndLeadsIntoTheSecondRunWhichAdditionalOpens) {
  (*this)("click @.start\ntick 8\nclick @.nxt_btn\ntick 2");
  EXPECT_EQ(controls(), "-+-") << "slide 2 ends the first run";
  ASSERT_TRUE(hears("u_2_less_5_6_se_g s2"));
  // Slide 2 shows no next button, so slide 3 is entered by label. The 9 ticks give it time to stop
  // or speak, and it must do neither.
  const Lines third = jump("s3", 9);
  EXPECT_EQ(count(third, "sound"), 0u) << "slide 3 neither stops sounds nor speaks";
  EXPECT_TRUE(hears("u_2_less_5_6_se_g s2"));
  EXPECT_EQ(controls(), "--+");
  const Lines fourth = (*this)("click @.nxt_btn\ntick");
  // Slide 4 writes its sound into the field numbered 3, not 4, because slide 3 has no narration
  // and uses up no number. The next test follows this shift through the later slides.
  EXPECT_TRUE(inOrderExactly(fourth, {"field " + path("") + " slide_jamping 4", "sound-stop-all",
                               "field " + path("") + " amyExternalSound_3 <sound snd/u_2_less_5_6_se_g s4.mp3>"}));
  // ch3 follows the narrations of slides 1 and 2, so slide 3 started nothing in between. The
  // earlier one is gone because slide 4 stops all sounds before it speaks.
  EXPECT_EQ(audible(), (Lines{"snd/u_2_less_5_6_se_g s4.mp3 ch3"}));
  EXPECT_EQ(controls(), "--+") << "slide 4 begins the second run";
  const Lines additional = (*this)("click @.button_2");
  EXPECT_TRUE(inOrderExactly(additional, {"goto-play " + path("") + " \"additional\"", "field " + path("") + " slide_jamping 4",
                                   move("button_2", "395.2", "8"), move("button_1", "323.45", "4.2")}))
      << "slide 3 carries nothing: \"additional\" opens slide 4";
  // Clicked from the second run, the first tab must lead back to slide 1 and exchange the raised
  // and lowered places that button_2 has just set.
  const Lines number = (*this)("click @.button_1");
  EXPECT_TRUE(inOrderExactly(number, {"goto-play " + path("") + " \"number\"", "field " + path("") + " slide_jamping 1",
                               move("button_1", "323.45", "8"), move("button_2", "395.2", "4.2")}));
}

TEST_F(SectionG, EachLaterNarrationKeepsItsOwnFieldsAndReplayIsNeverShown) {
  for (int k = 1; k <= 11; ++k) {
    const Lines slide = jump("s" + std::to_string(k), 2);
    // Slides 1 and 2 use their own number and later ones the number before it: slide 4 uses 3 and
    // slide 9 uses 8. Slide 3 works out to 2, but it does not speak, so the expected count there
    // is 0.
    const int suffix = k <= 2 ? k : k - 1;
    // True for slides 1, 2 and 4 to 9. Slides 10 and 11 are silent like slide 3.
    const bool speaks = k != 3 && k <= 9;
    // A speaking slide writes its channel field twice within the 2 ticks. The searched text ends
    // at "ch", so the channel's number, which grows from slide to slide, does not matter.
    EXPECT_EQ(count(slide, "field " + path("") + " myChannel_" + std::to_string(suffix) + " ch"), speaks ? 2u : 0u)
        << "slide " << k;
    EXPECT_EQ(countStarting(slide, "sound snd/"), speaks ? 1u : 0u) << "slide " << k;
    EXPECT_FALSE(clip("reloadBtn").visible()) << "slide " << k;
  }
}

TEST_F(SectionG, TheFirstQuizWaitsThenEveryOptionRepeatsItsMarkAndTheRightOneSpeaks) {
  // After 28 ticks the quiz has not reached frame 31, where its options begin to take clicks. The
  // 3 ticks after the empty click bring it there.
  jump("s9", 28);
  EXPECT_TRUE((*this)("click @.question_1.btn_3").empty()) << "before its frame 31";
  (*this)("tick 3");
  const Lines wrong = (*this)("click @.question_1.btn_1\ntick\nclick @.question_1.btn_1");
  // The wrong option starts its mark from frame 2 at each click, also while the mark is still
  // running, and makes no sound.
  EXPECT_EQ(count(wrong, "goto-play " + path("question_1.ans_not") + " 2"), 2u);
  EXPECT_EQ(count(wrong, "sound"), 0u);
  const Lines right = (*this)("click @.question_1.btn_3\ntick\nclick @.question_1.btn_3");
  EXPECT_EQ(count(right, "goto-play " + path("question_1.ans_yes") + " 2"), 2u);
  EXPECT_EQ(count(right, "sound snd/" + answer("Symbol27copy6_52") + ".mp3"), 2u);
  EXPECT_EQ(count(right, "sound-stop"), 0u);
  // Neither click on the right option stops anything, so its two answers overlap.
  EXPECT_EQ(audibleWith("answer"), 2) << "the second copy plays over the first";
}

TEST_F(SectionG, TheClosingSlidesCutAnAnswerAndSpeakNothing) {
  jump("s10", 2);
  const Lines options = (*this)("click @.question_2.btn_2\ntick 2\nclick @.question_2.btn_1");
  // The slide was entered directly and speaks nothing, so the answer is the first playback of this
  // test and takes ch1.
  EXPECT_TRUE(inOrderExactly(options, {"goto-play " + path("question_2.ans_yes1") + " 2",
                                "sound snd/" + answer("Symbol27copy7_57") + ".mp3 ch1",
                                "goto-play " + path("question_2.ans_not2") + " 2"}));
  // Choosing another option starts that option's mark but does not send the earlier one back to
  // frame 1, so both can be showing.
  EXPECT_NE(clip("question_2.ans_yes1").frame(), 1) << "an earlier mark stays as its run left it";
  ASSERT_TRUE(hears(answer("Symbol27copy7_57")));
  // The answer from slide 10 is still audible when next is clicked. Slide 11 cuts it and starts no
  // narration within the 12 ticks, so silence must follow.
  const Lines last = (*this)("click @.nxt_btn\ntick 12");
  EXPECT_TRUE(hasLine(last, "sound-stop-all"));
  EXPECT_TRUE(audible().empty());
  EXPECT_EQ(controls(), "-+-");
  EXPECT_TRUE(inOrderExactly((*this)("click @.question_3.btn_1"), {"goto-play " + path("question_3.ans_yes3") + " 2",
                                                            "sound snd/" + answer("Symbol27copy8_62") + ".mp3 ch2"}));
}

// ---- u_2_less_5_6_se_h_i ----------------------------------------------------

class SectionsHI : public Section {
 protected:
  void SetUp() override { open("u_2_less_5_6_se_h_i"); }
  // The clip's own coordinates, relative to its parent. They serve to compare a place with an
  // earlier one, while drags need stage coordinates from bounds() or globalX().
  std::pair<double, double> at(const std::string& child) { return {clip(child).x(), clip(child).y()}; }
  // Takes the item 10 units in from its top left and lets it go with its
  // top left at (x, y) on the stage.
  Lines dragTo(const std::string& item, double x, double y) {
    // The grip of 10 units is added at both ends, so the item's top left lands exactly on the
    // wanted place. An item at (100, 200) sent to (300, 50) is pressed at (110, 210) and released
    // at (310, 60). The item must be larger than 10 units each way to be caught.
    const stage::Rect from = bounds(item);
    std::ostringstream script;
    // The first move puts the pointer on the item before the button goes down, otherwise the press
    // would miss it. The release happens where the second move ended.
    script << "move " << from.x + 10 << " " << from.y + 10 << "\ndown\nmove " << x + 10 << " " << y + 10 << "\nup";
    return (*this)(script.str());
  }
  // The item let go with its top left on the target's place.
  Lines dropOn(const std::string& item, const std::string& target) {
    // The target lies inside a board, so its own x and y would be relative to that board. The drag
    // works on the stage and needs the global place.
    return dragTo(item, clip(target).globalX(), clip(target).globalY());
  }
};

TEST_F(SectionsHI, SlideOneIsLeftOnlyByItsTabsAndTheSecondRunSwapsThePairs) {
  (*this)("click @.start\ntick 8");
  EXPECT_EQ(controls(), "---");
  EXPECT_FALSE(clip("button_3").visible());
  (*this)("click @.button_2\ntick 9");
  EXPECT_EQ(slide(), 2);
  EXPECT_EQ(controls(), "--+");
  (*this)("click @.nxt_btn\ntick 9\nclick @.nxt_btn\ntick 9");
  const Lines fifth = (*this)("click @.nxt_btn");
  EXPECT_TRUE(inOrderExactly(
      fifth, {move("button_3", "323.45", "8"), "field " + path("") + " slide_jamping 5", "hide " + path("button_1"),
              "hide " + path("button_2"), "show " + path("button_3"), "show " + path("button_4")}));
  // Only button_3 is placed on entering slide 5, so the first pair keeps the places from the click
  // on button_2. The end of the test finds them there again.
  EXPECT_EQ(count(fifth, "move "), 1u) << "no tab is lowered";
  (*this)("tick 9\nclick @.nxt_btn\ntick 9");
  EXPECT_EQ(controls(), "-+-") << "slide 6 ends the run";
  EXPECT_EQ(count((*this)("click @.pre_btn"), "move "), 1u) << "by previous too, slide 5 raises button_3 only";
  const Lines fourth = (*this)("tick 9\nclick @.pre_btn");
  EXPECT_TRUE(inOrderExactly(fourth, {"show " + path("button_1"), "show " + path("button_2"), "sound-stop-all"}));
  EXPECT_EQ(count(fourth, "move "), 0u);
  EXPECT_EQ(at("button_1"), std::make_pair(323.45, 4.2));
  // Slide 4 shows the first pair without moving it. button_2 is still raised at 8 and button_1
  // still at 4.2, although slides 5 and 6 have been visited since.
  EXPECT_EQ(at("button_2"), std::make_pair(395.2, 8.0)) << "as the pupil's click on button_2 left them";
}

TEST_F(SectionsHI, SlideThreeLetsSlideTwosNarrationPlayOnAndSlideFourCutsIt) {
  (*this)("click @.start\ntick 8\nclick @.button_2\ntick 2");
  ASSERT_TRUE(hears("u_2_less_5_6_se_h_i s2"));
  const Lines third = (*this)("tick 7\nclick @.nxt_btn\ntick 9");
  // Slide 3 writes no line about sound at all, neither a stop nor a start, so the narration heard
  // afterwards is still slide 2's first playback.
  EXPECT_EQ(count(third, "sound"), 0u);
  EXPECT_TRUE(hears("u_2_less_5_6_se_h_i s2"));
  const Lines fourth = (*this)("click @.nxt_btn\ntick 9");
  EXPECT_TRUE(hasLine(fourth, "sound-stop-all"));
  EXPECT_EQ(countStarting(fourth, "sound snd/"), 0u);
  EXPECT_TRUE(audible().empty());
}

// Board 3 (slide 5): item_a aims at hit_2, item_b at hit_1.
TEST_F(SectionsHI, AReleaseCountsOnlyOverTheItemsOwnTargetAndAResetShowsTheBoardAfresh) {
  jump("s5", 4);
  // Taken on the setup frame before any drag. Both the return after a miss and the reset are
  // measured against it.
  const auto home = at("board_3.item_a");
  // over hit_1 alone: a miss, back home
  dropOn("board_3.item_a", "board_3.hit_1");
  EXPECT_TRUE(clip("board_3.item_a").visible());
  EXPECT_EQ(at("board_3.item_a"), home);
  EXPECT_EQ(clip("board_3.ans_1").frame(), 1);
  // over hit_2: hidden where it lies, and its answer plays on
  const Lines hit = dropOn("board_3.item_a", "board_3.hit_2");
  // A hit hides the item and lets the answer, which was waiting on frame 1, play on. The count
  // below makes sure that the other item's answer is not touched.
  EXPECT_TRUE(inOrderExactly(hit, {"hide " + path("board_3.item_a"), "play " + path("board_3.ans_1")}));
  EXPECT_FALSE(clip("board_3.item_a").visible());
  EXPECT_EQ(count(hit, "ans_2"), 0u);
  // the reset passes a frame without the items, and the setup frame shows them afresh
  const Lines reset = (*this)("click @.board_3.button_16\ntick");
  // The order shows how the board is renewed: the jump passes a frame without the items, so the
  // old item_a is dropped and a new one created, and the setup on frame 4 then gives the new one
  // its press listener. Without that listener the fresh item could not be dragged.
  EXPECT_TRUE(inOrderExactly(reset, {"goto-play " + path("board_3") + " \"re_2\"", "drop " + path("board_3.item_a"),
                              "new " + path("board_3.item_a"), "enter " + path("board_3") + " 4",
                              "listen " + path("board_3.item_a") + " press " + path("board_3") + ":drag"}));
  EXPECT_TRUE(clip("board_3.item_a").visible());
  EXPECT_EQ(at("board_3.item_a"), home);
  EXPECT_EQ(clip("board_3.ans_1").frame(), 1);
  // The board remembers the home x in a field of its own, and after the reset this must again be
  // the original place and not the one where the item was dropped.
  EXPECT_EQ(clip("board_3").number("alphabet1X"), home.first);
}

TEST_F(SectionsHI, TheFourItemBoardWaitsForItsSetupAndItsFirstHitClearsTheHint) {
  (*this)("click @.start\ntick 50");
  // find() is used because the item's absence is the expected result here, and clip() would throw.
  EXPECT_EQ(find("board_1.item_a"), nullptr) << "no item before the setup frame";
  (*this)("tick 40");
  // The board rests on its setup frame: 50 + 40 = 90 ticks have passed, yet it is still on frame
  // 84.
  EXPECT_EQ(clip("board_1").frame(), 84);
  // a press and a miss leave the hint
  dragTo("board_1.item_a", 700, 110);
  EXPECT_TRUE(clip("board_1.blink").visible());
  // item_b on hit_3: its bottom edge over the target's top by 2, and 10
  // across, is a hit
  const stage::Rect item = bounds("board_1.item_b"), target = bounds("board_1.hit_3");
  // Aims for a bare overlap at the target's upper right. With a target at (100, 200) that is 50
  // wide and an item 30 high, the item's top left goes to (140, 172). Its bottom edge is then at
  // 202, 2 below the target's top, and it covers the last 10 units of the width.
  const Lines touch = dragTo("board_1.item_b", target.x + target.w - 10, target.y - item.h + 2);
  EXPECT_TRUE(inOrderExactly(
      touch, {"hide " + path("board_1.item_b"), "hide " + path("board_1.blink"), "play " + path("board_1.ans_3")}));
  // item_a on hit_4 plays ans_4
  EXPECT_TRUE(hasLine(dropOn("board_1.item_a", "board_1.hit_4"), "play " + path("board_1.ans_4")));
  // the reset shows the items and the hint again
  (*this)("click @.board_1.button_15\ntick 2");
  EXPECT_TRUE(clip("board_1.item_a").visible());
  EXPECT_TRUE(clip("board_1.item_b").visible());
  EXPECT_TRUE(clip("board_1.blink").visible());
  // The answer played by the hit has to be back on its first frame, not just the items and the
  // hint back in view.
  EXPECT_EQ(clip("board_1.ans_3").frame(), 1);
}

// Each board's setup frame first arms its reset button, then stops, then
// records the homes.
TEST_F(SectionsHI, EachBoardArmsItsResetButtonThenStopsThenRecordsTheHomes) {
  const struct {
    const char* board;
    const char* slide;
    // The frame of the board on which its items are set up, and at the same time the number of
    // ticks that the jump below is based on.
    int setup;
    const char* reset;
  } boards[] = {{"board_1", "s1", 84, "button_15"},
                {"board_2", "s3", 4, "button_15"},
                {"board_3", "s5", 4, "button_16"},
                {"board_4", "s6", 4, "button_16"}};
  for (const auto& b : boards) {
    SCOPED_TRACE(b.board);
    const std::string board = path(b.board);
    // Two ticks more than the setup frame's number, so the entry into that frame is certain to be
    // in the trace.
    const Lines trace = jump(b.slide, b.setup + 2);
    // The three lines right after the entry are compared as a whole, so a step in another order or
    // a line between them fails. numberText() writes the home x the way the trace prints numbers.
    EXPECT_EQ(units::afterEntering(trace, board, b.setup, 3),
              (Lines{"listen " + board + "." + b.reset + " click " + board + ":" + b.reset + "_click", "stop " + board,
                     "field " + board + " alphabet1X " + stage::numberText(clip(std::string(b.board) + ".item_a").x())}));
  }
}

TEST_F(SectionsHI, TheSpareTargetOfBoardTwoIsNeverTested) {
  jump("s3", 4);
  // item_a over hit_3 alone goes home
  const auto home = at("board_2.item_a");
  const Lines spare = dropOn("board_2.item_a", "board_2.hit_3");
  EXPECT_EQ(count(spare, "hide "), 0u);
  EXPECT_EQ(at("board_2.item_a"), home);
  // The counterpart to the miss above: the same item, dropped in the same way on hit_1, does
  // count. So it was the target that made the difference and not the drag.
  EXPECT_TRUE(hasLine(dropOn("board_2.item_a", "board_2.hit_1"), "play " + path("board_2.ans_1")));
}

}  // namespace
