// The seven section packages of unit 1, opened as the build ships them and
// walked with the pupil's controls, tabs and clips.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "stage/instance.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A trace line without its tick.
std::string body(const std::string& line) { return line.substr(line.find(' ') + 1); }

// Whether `wanted` stand in the trace in this order (other lines between);
// a wanted line ending in "*" stands for the lines it begins.
::testing::AssertionResult inOrder(const Lines& trace, const Lines& wanted) {
  auto at = trace.begin();
  for (const auto& w : wanted) {
    const bool prefix = !w.empty() && w.back() == '*';
    const std::string text = prefix ? w.substr(0, w.size() - 1) : w;
    at = std::find_if(at, trace.end(), [&](const std::string& line) {
      return prefix ? body(line).rfind(text, 0) == 0 : body(line) == text;
    });
    if (at == trace.end()) {
      std::string all;
      for (const auto& line : trace) all += line + "\n";
      return ::testing::AssertionFailure() << "missing, in order: \"" << w << "\" in\n" << all;
    }
    ++at;
  }
  return ::testing::AssertionSuccess();
}

// The channel a sound of the trace plays on: "ch4".
std::string channelOf(const Lines& trace, const std::string& path) {
  for (const auto& line : trace)
    if (body(line).rfind("sound " + path + " ", 0) == 0) return line.substr(line.rfind(' ') + 1);
  return "";
}

bool mentions(const Lines& trace, const std::string& part) {
  return std::any_of(trace.begin(), trace.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// One shipped package in an application folder of its own: the build's
// Content/ and, in snd/, the sound files the test names ("@" for the
// package's name), so that the recording output hears exactly those.
class Section : public testing::Test {
 protected:
  void open(const std::string& package, const std::vector<std::string>& sounds) {
    package_ = package;
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    app_ = fs::temp_directory_path() / ("orvessa_unit01_" + test + "_" + std::to_string(::getpid()));
    fs::remove_all(app_);
    fs::create_directories(app_ / "snd");
    fs::create_directory_symlink(fs::path(ORVESSA_APP_FOLDER) / "Content", app_ / "Content");
    for (const auto& sound : sounds) std::ofstream(app_ / line(sound)) << "mp3";
    session_ = std::make_unique<headless::Session>(app_, trace_);
    ASSERT_TRUE(session_->openRequest("Content/" + package)) << trace_.str();
    run("tick");
  }
  void TearDown() override {
    session_.reset();
    fs::remove_all(app_);
  }

  // Runs script lines; `@` stands for the package's main timeline.
  Lines run(const std::string& script) {
    std::string text;
    for (const char c : script) text += c == '@' ? package_ : std::string(1, c);
    trace_.str("");
    std::istringstream in(text);
    EXPECT_TRUE(session_->run(in)) << trace_.str();
    return testing_harness::lines(trace_.str());
  }
  Lines click(const std::string& child) { return run("click @." + child); }
  // A clip's jump to a label of the deck, as a tab or a clip makes it.
  Lines jump(const std::string& label) {
    trace_.str("");
    session_->stage().gotoFrame(clip(), label, true);
    return testing_harness::lines(trace_.str());
  }

  stage::Instance& clip(const std::string& child = "") {
    stage::Instance* c = session_->stage().find(child.empty() ? package_ : package_ + "." + child);
    if (!c) throw std::runtime_error("no clip " + child);
    return *c;
  }
  int slide() { return static_cast<int>(clip().number("slide_jamping", -1)); }
  // Replay, previous and next as the slide shows them: "++-".
  std::string controls() {
    std::string out;
    for (const char* name : {"reloadBtn", "pre_btn", "nxt_btn"}) out += clip(name).visible() ? '+' : '-';
    return out;
  }
  // The tabs shown and their heights: "1@8 2@4.2".
  std::string tabs(std::initializer_list<int> which) {
    std::ostringstream out;
    for (const int tab : which) {
      const auto& t = clip("button_" + std::to_string(tab));
      out << (out.tellp() ? " " : "") << (t.visible() ? "" : "hidden:") << tab << "@" << t.y();
    }
    return out.str();
  }
  Lines audible() {
    Lines out;
    for (const auto& s : session_->sound().audible()) out.push_back(s.substr(0, s.rfind(" ch")));
    return out;
  }
  std::string narration(int k) const { return "snd/" + package_ + " s" + std::to_string(k) + ".mp3"; }
  std::string line(const std::string& text) const {
    std::string out;
    for (const char c : text) out += c == '@' ? package_ : std::string(1, c);
    return out;
  }
  Lines lines(const Lines& texts) const {
    Lines out;
    for (const auto& t : texts) out.push_back(line(t));
    return out;
  }

  std::string package_;
  fs::path app_;
  std::ostringstream trace_;
  std::unique_ptr<headless::Session> session_;
};

// ---- u_1_less_1_se_a ------------------------------------------------------

class LessonOneA : public Section {
 protected:
  const std::string answer = "snd/u_1_less_1_se_a Symbol20_60 answer.mp3";
  const std::string reading = "snd/u_1_less_1_se_a Reading text.mp3";
  void SetUp() override { open("u_1_less_1_se_a", {"snd/@ s1.mp3", "snd/@ s3.mp3", "snd/@ s4.mp3", answer, reading}); }
};

TEST_F(LessonOneA, ReplayOnSlideThreePlaysSlideTwoAgainInSilence) {
  click("start");
  run("tick 2\nclick @.nxt_btn\ntick 2\nclick @.nxt_btn\ntick 2");
  EXPECT_EQ(slide(), 3);
  EXPECT_EQ(controls(), "++-");
  EXPECT_EQ(audible(), Lines{narration(3)});
  const Lines replay = click("reloadBtn");
  EXPECT_TRUE(inOrder(replay, lines({"goto-play @ \"s2\"", "enter @ 16", "field @ slide_jamping 2", "hide @.reloadBtn",
                                     "show @.pre_btn", "show @.nxt_btn", "sound-stop-all"})));
  EXPECT_EQ(body(replay.back()), "sound-stop-all");  // the entry frame's last statement
  EXPECT_EQ(controls(), "-++");
  EXPECT_TRUE(audible().empty());
}

TEST_F(LessonOneA, SlideOneWiresItsTabsOneFrameAfterTheSlideNumber) {
  const Lines entry = click("start");
  // Frame 8 places the tabs, which the start screen did not show, and wires none.
  EXPECT_TRUE(inOrder(entry, lines({"new @.button_1", "enter @ 8", "field @ slide_jamping 1", "sound-stop-all"})));
  EXPECT_FALSE(mentions(entry, "move @.button_1"));
  EXPECT_FALSE(mentions(entry, "listen @.button_"));
  EXPECT_TRUE(clip("button_1").listeners(stage::Event::Click).empty());
  EXPECT_TRUE(click("button_2").empty());  // not wired yet: nothing happens

  const Lines nine = run("tick");
  EXPECT_TRUE(inOrder(nine, lines({"enter @ 9", "move @.button_1 323.45 8", "listen @.button_1 click @:button_1_click",
                                   "listen @.button_2 click @:button_2_click",
                                   "field @ amyExternalSound_1 <sound " + narration(1) + ">"})));
  EXPECT_EQ(audible(), Lines{narration(1)});
  // From here on the tabs work: "additional" opens slide 4, which offers no
  // control, and "number" leads back to slide 1.
  click("button_2");
  EXPECT_EQ(slide(), 4);
  EXPECT_EQ(controls(), "---");
  EXPECT_EQ(tabs({1, 2}), "1@4.2 2@8");
  run("tick");
  EXPECT_EQ(audible(), Lines{narration(4)});
  click("button_1");
  EXPECT_EQ(slide(), 1);
  EXPECT_EQ(tabs({1, 2}), "1@8 2@4.2");
}

TEST_F(LessonOneA, TheAnswerButtonTogglesItsSentenceAndReplaysItsAnswer) {
  click("start");
  run("tick 2\nclick @.nxt_btn\ntick 2\nclick @.nxt_btn\ntick 2");
  ASSERT_EQ(slide(), 3);
  EXPECT_TRUE(click("answer.btn").empty());  // the clip still plays up to its arming frame
  const Lines armed = run("tick 480");
  EXPECT_TRUE(inOrder(armed, lines({"enter @.answer 478", "listen @.answer.btn click @.answer:btn_sound",
                                    "field @.answer fl_ToPlay true", "listen @.answer.btn click @.answer:btn_click",
                                    "stop @.answer"})));
  EXPECT_EQ(clip("answer").frame(), 478);

  // Odd clicks stop every sound (the narration too) and speak the sentence;
  // even clicks stop that sentence; every click plays the answer from frame 2.
  const Lines first = click("answer.btn");
  EXPECT_TRUE(inOrder(first, lines({"click @.answer.btn @.answer:btn_sound", "sound-stop-all", "sound " + answer + " *",
                                    "click @.answer.btn @.answer:btn_click", "goto-play @.answer.ans_1 2"})));
  EXPECT_EQ(audible(), Lines{answer});
  const Lines second = click("answer.btn");
  EXPECT_TRUE(inOrder(second, lines({"click @.answer.btn @.answer:btn_sound", "sound-stop " + channelOf(first, answer),
                                     "field @.answer fl_ToPlay true", "click @.answer.btn @.answer:btn_click",
                                     "goto-play @.answer.ans_1 2"})));
  EXPECT_TRUE(audible().empty());
  const Lines third = click("answer.btn");
  EXPECT_TRUE(inOrder(third, lines({"sound-stop-all", "sound " + answer + " *", "goto-play @.answer.ans_1 2"})));
  EXPECT_EQ(audible(), Lines{answer});
}

TEST_F(LessonOneA, ThePausesHoldTheirHoldersAndResumeThemPastTheirEnd) {
  click("start");
  run("tick 2\nclick @.nxt_btn\ntick 3");
  ASSERT_EQ(slide(), 2);
  EXPECT_EQ(audible(), Lines{reading});  // the reading's narration clip speaks

  const Lines pause = click("reading.pause.button_15");
  EXPECT_TRUE(
      inOrder(pause, lines({"stop @.reading.pause", "stop @.reading", "stop @.reading.snd", "stop @.reading.mmm"})));
  EXPECT_TRUE(audible().empty());
  const int at = clip("reading").frame();
  run("tick 5");
  EXPECT_EQ(clip("reading").frame(), at);
  const Lines resume = click("reading.pause.button_16");
  EXPECT_TRUE(
      inOrder(resume, lines({"stop @.reading.pause", "play @.reading", "play @.reading.snd", "play @.reading.mmm"})));
  EXPECT_EQ(audible(), Lines{reading});  // the same playback goes on

  // The reading ends and holds; a pause and a resume play it on past its end.
  run("tick 240");
  EXPECT_EQ(clip("reading").frame(), 240);
  EXPECT_FALSE(clip("reading").playing());
  click("reading.pause.button_15");
  click("reading.pause.button_16");
  run("tick");
  EXPECT_EQ(clip("reading").frame(), 1);

  // Slide 4's pause holds its picture alone.
  click("button_2");
  ASSERT_EQ(slide(), 4);
  run("tick 3");
  const Lines alone = click("picture.pause.button_15");
  EXPECT_TRUE(inOrder(alone, lines({"stop @.picture.pause", "stop @.picture"})));
  EXPECT_EQ(
      std::count_if(alone.begin(), alone.end(), [](const std::string& l) { return body(l).rfind("stop ", 0) == 0; }),
      2);
  click("picture.pause.button_16");
  EXPECT_TRUE(clip("picture").playing());
}

// ---- u_1_less_1_se_b ------------------------------------------------------

class LessonOneB : public Section {
 protected:
  const std::string dialogue = "snd/u_1_less_1_se_b all_2_31 dialogue.mp3";
  void SetUp() override { open("u_1_less_1_se_b", {"snd/@ s1.mp3", "snd/@ s2.mp3", dialogue}); }
};

TEST_F(LessonOneB, ReplayOnSlideTwoJumpsForwardToTheDialogue) {
  const Lines entry = click("start");
  // The wiring step stands on slide 1's entry frame, before the slide number.
  EXPECT_TRUE(inOrder(entry, lines({"enter @ 8", "move @.button_1 323.45 8", "listen @.button_1 click @:button_1_click",
                                    "listen @.button_2 click @:button_2_click", "field @ slide_jamping 1"})));
  EXPECT_EQ(controls(), "--+");
  run("tick 2\nclick @.nxt_btn\ntick 2");
  EXPECT_EQ(slide(), 2);
  EXPECT_EQ(controls(), "++-");
  EXPECT_EQ(audible(), Lines{narration(2)});

  const Lines replay = click("reloadBtn");
  EXPECT_TRUE(
      inOrder(replay, lines({"goto-play @ \"s3\"", "enter @ 25", "field @ slide_jamping 3", "sound-stop-all"})));
  EXPECT_EQ(slide(), 3);
  EXPECT_EQ(controls(), "---");
  EXPECT_TRUE(audible().empty());
  run("tick");
  EXPECT_EQ(audible(), Lines{dialogue});  // the dialogue starts after the entry frame's stop
}

TEST_F(LessonOneB, TheDialoguesButtonLeadsBackToSlideTwoWhileItPlays) {
  click("start");
  click("button_2");  // "additional": the slide that next does not reach
  ASSERT_EQ(slide(), 3);
  const Lines armed = run("tick 2");
  EXPECT_EQ(clip("all_2").frame(), 3);
  EXPECT_EQ(audible(), Lines{dialogue});
  EXPECT_EQ(clip("all_2.button_15").listeners(stage::Event::Click).size(), 1u);

  const Lines back = click("all_2.button_15");
  EXPECT_TRUE(inOrder(back, lines({"click @.all_2.button_15 @.all_2:button_15_click", "goto-play @ \"s2\"",
                                   "drop @.all_2", "enter @ 16", "field @ slide_jamping 2", "sound-stop-all"})));
  EXPECT_EQ(controls(), "++-");
  run("tick");
  EXPECT_EQ(audible(), Lines{narration(2)});
}

TEST_F(LessonOneB, TheDialoguePlaysItsFramesOnceAndItsButtonStillWorks) {
  click("start");
  click("button_2");
  run("tick 1400");
  EXPECT_EQ(clip("all_2").frame(), 1388);
  EXPECT_FALSE(clip("all_2").playing());
  EXPECT_EQ(clip("all_2.snd").frame(), 1388);
  click("all_2.button_15");
  EXPECT_EQ(slide(), 2);
}

// ---- u_1_less_2_3_se_c_d --------------------------------------------------

class LessonsTwoThree : public Section {
 protected:
  void SetUp() override {
    open("u_1_less_2_3_se_c_d", {"snd/@ s1.mp3", "snd/@ s2.mp3", "snd/@ s3.mp3", "snd/@ s4.mp3", "snd/@ s5.mp3",
                                 "snd/@ s6.mp3", "snd/@ s9.mp3"});
  }
};

TEST_F(LessonsTwoThree, TheFirstRunEndsOnSlideThreeAndATabLeadsOn) {
  click("start");
  EXPECT_EQ(tabs({1, 2, 3, 4}), "1@8 2@4.2 hidden:3@4.2 hidden:4@4.2");
  run("click @.nxt_btn\nclick @.nxt_btn");
  EXPECT_EQ(slide(), 3);
  EXPECT_EQ(controls(), "-+-");
  click("button_2");  // "additional": slide 4, the dialogue's run
  EXPECT_EQ(slide(), 4);
  EXPECT_EQ(controls(), "--+");
  EXPECT_EQ(tabs({1, 2}), "1@4.2 2@8");
}

TEST_F(LessonsTwoThree, SlidesFiveAndSixRaiseTheirPartsTab) {
  click("start");
  run("click @.button_2\nclick @.nxt_btn");
  ASSERT_EQ(slide(), 5);
  EXPECT_EQ(tabs({1, 2, 3, 4}), "1@4.2 2@8 hidden:3@4.2 hidden:4@4.2");

  const Lines six = click("nxt_btn");
  EXPECT_TRUE(inOrder(six, lines({"enter @ 51", "move @.button_3 323.45 8", "field @ slide_jamping 6",
                                  "hide @.button_1", "hide @.button_2", "show @.button_3", "show @.button_4",
                                  "hide @.reloadBtn", "show @.pre_btn", "hide @.nxt_btn", "sound-stop-all"})));
  EXPECT_EQ(tabs({1, 2, 3, 4}), "hidden:1@4.2 hidden:2@8 3@8 4@4.2");

  // A click on button_3 lowers button_2, hidden; slide 5 raises it again.
  click("button_3");
  EXPECT_EQ(tabs({1, 2, 3, 4}), "hidden:1@4.2 hidden:2@4.2 3@8 4@4.2");
  const Lines five = click("pre_btn");
  EXPECT_TRUE(inOrder(
      five, lines({"enter @ 42", "field @ slide_jamping 5", "move @.button_2 395.2 8", "move @.button_1 323.45 4.2",
                   "show @.button_1", "show @.button_2", "hide @.button_3", "hide @.button_4"})));
  EXPECT_EQ(tabs({1, 2, 3, 4}), "1@4.2 2@8 hidden:3@8 hidden:4@4.2");
}

TEST_F(LessonsTwoThree, TheSecondPairsTabsLeadToTheirSlides) {
  click("start");
  run("click @.button_2\nclick @.nxt_btn\nclick @.nxt_btn");
  ASSERT_EQ(slide(), 6);
  const Lines pairWork = click("button_4");
  EXPECT_TRUE(inOrder(pairWork, lines({"goto-play @ \"additional_1\"", "enter @ 81", "field @ slide_jamping 9",
                                       "move @.button_4 395.2 8", "move @.button_1 323.45 4.2",
                                       "move @.button_2 395.2 4.2", "move @.button_3 323.45 4.2"})));
  EXPECT_EQ(controls(), "---");  // left only by a tab
  EXPECT_TRUE(inOrder(run("tick"), lines({"field @ amyExternalSound_7 <sound " + narration(9) + ">",
                                          "field @ myChannel_7 ch0", "sound " + narration(9) + " *"})));
  EXPECT_EQ(audible(), Lines{narration(9)});

  // button_3 lowers the others in its own order.
  const Lines activity = click("button_3");
  EXPECT_TRUE(inOrder(activity,
                      lines({"goto-play @ \"activity_1\"", "enter @ 51", "move @.button_3 323.45 8",
                             "move @.button_1 323.45 4.2", "move @.button_4 395.2 4.2", "move @.button_2 395.2 4.2"})));
  EXPECT_EQ(slide(), 6);
}

TEST_F(LessonsTwoThree, SilentSlidesLetANarrationSoundOnAndReplayIsNeverShown) {
  click("start");
  run("click @.nxt_btn\nclick @.nxt_btn\nclick @.button_2\nclick @.nxt_btn\nclick @.nxt_btn\ntick 2");
  ASSERT_EQ(slide(), 6);
  EXPECT_EQ(audible(), Lines{narration(6)});
  jump("s7");
  EXPECT_EQ(controls(), "-++");
  run("tick 3\nclick @.nxt_btn\ntick 3");
  EXPECT_EQ(slide(), 8);
  EXPECT_EQ(audible(), Lines{narration(6)});
  for (int k = 1; k <= 16; ++k) {
    jump("s" + std::to_string(k));
    EXPECT_FALSE(clip("reloadBtn").visible()) << "slide " << k;
  }
}

// ---- u_1_less_4_5_se_e ----------------------------------------------------

class LessonsFourFiveE : public Section {
 protected:
  const std::string reading = "snd/u_1_less_4_5_se_e Listen reading.mp3";
  void SetUp() override { open("u_1_less_4_5_se_e", {"snd/@ s1.mp3", "snd/@ s4.mp3", reading}); }
};

TEST_F(LessonsFourFiveE, ReplayOnSlideFourGoesBackToSlideThree) {
  click("start");
  run("tick 2\nclick @.nxt_btn\nclick @.nxt_btn\nclick @.nxt_btn\ntick 2");
  EXPECT_EQ(slide(), 4);
  EXPECT_EQ(controls(), "++-");
  EXPECT_EQ(audible(), Lines{narration(4)});
  const Lines replay = click("reloadBtn");
  EXPECT_TRUE(
      inOrder(replay, lines({"goto-play @ \"s3\"", "enter @ 25", "field @ slide_jamping 3", "sound-stop-all"})));
  EXPECT_EQ(controls(), "-++");
  EXPECT_TRUE(audible().empty());
}

TEST_F(LessonsFourFiveE, TheListeningButtonReadsOverTheNarration) {
  click("start");
  run("click @.nxt_btn\nclick @.nxt_btn\nclick @.nxt_btn\ntick 2");
  ASSERT_EQ(audible(), Lines{narration(4)});
  const Lines first = click("listen.button_1");
  EXPECT_TRUE(inOrder(first, lines({"click @.listen.button_1 @.listen:button_1_sound", "sound-stop-all"})));
  EXPECT_EQ(audible(), Lines{reading});
  click("listen.button_1");  // from the beginning again
  EXPECT_EQ(audible(), Lines{reading});
  // The tail is silent: a jump there lets the reading play on.
  jump("s5");
  EXPECT_EQ(slide(), 5);
  run("tick 9");
  EXPECT_EQ(audible(), Lines{reading});
}

// ---- u_1_less_4_5_se_f ----------------------------------------------------

// The board stands at (0, 60) on slide 2 with its generated items, lettered
// by their places, and its targets hit_1, hit_2, hit_3 under them, each with
// a row for its item's mark.
class LessonsFourFiveF : public Section {
 protected:
  void SetUp() override { open("u_1_less_4_5_se_f", {"snd/@ s1.mp3", "snd/@ s2.mp3"}); }
  void toBoard() {
    click("start");
    click("button_2");
    ASSERT_EQ(slide(), 2);
  }
  stage::Rect bounds(const std::string& child) { return session_->stage().bounds(clip("board." + child)); }
  // Takes the item 10 units in from its top left and lets it go with its
  // top left at (x, y) on the stage.
  Lines dragTo(const std::string& item, double x, double y) {
    const stage::Rect from = bounds(item);
    std::ostringstream script;
    script << "move " << from.x + 10 << " " << from.y + 10 << "\ndown\nmove " << x + 10 << " " << y + 10 << "\nup";
    return run(script.str());
  }
  std::string where(const std::string& item) {
    const auto& c = clip("board." + item);
    std::ostringstream out;
    out << (c.visible() ? "" : "hidden ") << c.x() << "," << c.y();
    return out.str();
  }
};

TEST_F(LessonsFourFiveF, OnlyTheTabsLeadBetweenTheTwoSlides) {
  click("start");
  EXPECT_EQ(controls(), "---");
  EXPECT_TRUE(click("nxt_btn").empty());
  const Lines drag = click("button_2");
  EXPECT_TRUE(inOrder(drag, lines({"goto-play @ \"additional\"", "enter @ 16", "field @ slide_jamping 2"})));
  EXPECT_EQ(controls(), "---");
  EXPECT_TRUE(inOrder(run("tick"), lines({"enter @ 17", "field @ amyExternalSound_3 <sound snd/@ s2.mp3>",
                                          "field @ myChannel_3 ch0", "sound snd/@ s2.mp3 *"})));
  click("button_1");
  EXPECT_EQ(slide(), 1);
  run("tick");
  EXPECT_EQ(audible(), Lines{narration(1)});
}

TEST_F(LessonsFourFiveF, AnItemHitsOnlyItsOwnTargetByAnyOverlap) {
  toBoard();
  run("tick 2");  // the items stand from frame 2 on
  const stage::Rect hit1 = bounds("hit_1"), hit3 = bounds("hit_3");
  EXPECT_FALSE(mentions(dragTo("item_a", hit3.x, hit3.y), "drag @.board.item_a"));  // not set up before frame 50
  run("tick 48");
  ASSERT_EQ(clip("board").frame(), 50);

  // item_a belongs on hit_3: on hit_1 it goes back home.
  const std::string home = where("item_a");
  const std::string homeX = home.substr(0, home.find(','));
  EXPECT_TRUE(inOrder(dragTo("item_a", hit1.x, hit1.y), lines({"drag @.board.item_a", "drop-drag @.board.item_a",
                                                              "move @.board.item_a " + homeX + " *",
                                                              "move @.board.item_a " + homeX + " " + home.substr(home.find(',') + 1)})));
  EXPECT_EQ(where("item_a"), home);
  // Sharing one unit's corner with hit_3: hidden, and ans_3 plays on.
  const stage::Rect item = bounds("item_a");
  const Lines hit = dragTo("item_a", hit3.x - item.w + 1, hit3.y - item.h + 1);
  EXPECT_TRUE(inOrder(hit, lines({"drop-drag @.board.item_a", "hide @.board.item_a", "play @.board.ans_3"})));
  EXPECT_FALSE(mentions(hit, "ans_1"));
  // item_b's target is hit_1.
  dragTo("item_b", hit1.x, hit1.y);
  EXPECT_FALSE(clip("board.item_b").visible());
}

// "answers" plays on to the answers, which show every item's mark in its
// target; "again" there starts the board from its introduction, which sets
// every item out afresh at its first home and every mark at rest.
TEST_F(LessonsFourFiveF, TheAnswersShowEveryMarkAndAgainSetsTheBoardOutAfresh) {
  toBoard();
  // The setup frame arms button_15 first, then stops, then records the homes.
  EXPECT_TRUE(inOrder(run("tick 50"), lines({"enter @.board 50", "listen @.board.button_15 click @.board:button_15_click",
                                             "stop @.board", "field @.board alphabet1X *"})));
  EXPECT_EQ(session_->stage().find(line("@.board.btn_1")), nullptr);  // it stands on frame 70 only
  const std::string homeB = where("item_b");
  const stage::Rect hit1 = bounds("hit_1");
  dragTo("item_b", hit1.x, hit1.y);
  session_->stage().setPosition(clip("board.item_c"), 400, 40);
  const Lines answers = run("click @.board.button_15\ntick 20");
  EXPECT_TRUE(inOrder(answers, lines({"goto-play @.board \"play\"", "enter @.board 51", "hide @.board.item_c",
                                      "enter @.board 70", "listen @.board.btn_1 click @.board:btn_1_click",
                                      "stop @.board"})));
  for (const char* mark : {"ans_1", "ans_2", "ans_3"}) EXPECT_EQ(clip(std::string("board.") + mark).frame(), 7) << mark;
  for (const char* item : {"item_a", "item_b", "item_c"}) EXPECT_FALSE(clip(std::string("board.") + item).visible()) << item;
  const Lines again = run("click @.board.btn_1\ntick 49");
  EXPECT_TRUE(inOrder(again, lines({"goto-play @.board \"play_1\"", "drop @.board.item_b", "new @.board.item_b",
                                    "enter @.board 50", "field @.board alphabet2X " + homeB.substr(0, homeB.find(','))})));
  EXPECT_EQ(where("item_b"), homeB);
  EXPECT_NE(where("item_c"), "400,40");
  for (const char* mark : {"ans_1", "ans_2", "ans_3"}) EXPECT_EQ(clip(std::string("board.") + mark).frame(), 1) << mark;
}

// ---- u_1_less_6_7_se_g ----------------------------------------------------

class LessonsSixSevenG : public Section {
 protected:
  const std::string reading = "snd/u_1_less_6_7_se_g Listen reading.mp3";
  void SetUp() override { open("u_1_less_6_7_se_g", {"snd/@ s1.mp3", "snd/@ s3.mp3", reading}); }
};

TEST_F(LessonsSixSevenG, ReplayLandsOnTheSilentSlideAndNextSpeaksAfresh) {
  click("start");
  run("tick 2\nclick @.nxt_btn\nclick @.nxt_btn\ntick 2");
  ASSERT_EQ(slide(), 3);
  EXPECT_EQ(controls(), "++-");
  click("listen.button_1");
  EXPECT_EQ(audible(), Lines{reading});
  click("reloadBtn");
  EXPECT_EQ(slide(), 2);
  EXPECT_EQ(controls(), "-++");
  run("tick 3");
  EXPECT_TRUE(audible().empty());
  const Lines again = run("click @.nxt_btn\ntick");
  EXPECT_TRUE(inOrder(again, lines({"enter @ 25", "sound-stop-all", "enter @ 26", "sound " + narration(3) + " *"})));
  EXPECT_EQ(audible(), Lines{narration(3)});
}

TEST_F(LessonsSixSevenG, BothTabsStandRaisedAfterAdditionalAndPreviousToSlideOne) {
  click("start");
  run("click @.nxt_btn\nclick @.nxt_btn");
  click("button_2");
  EXPECT_EQ(slide(), 1);  // the tail carries nothing: "additional" opens the section
  EXPECT_EQ(tabs({1, 2}), "1@4.2 2@8");
  run("click @.nxt_btn\nclick @.pre_btn");
  EXPECT_EQ(slide(), 1);
  EXPECT_EQ(tabs({1, 2}), "1@8 2@8");
  // The last run: 7 and 8, from which previous leads back into slide 6.
  jump("s7");
  EXPECT_EQ(controls(), "-++");
  run("click @.nxt_btn");
  EXPECT_EQ(controls(), "-+-");
  run("tick 10");
  EXPECT_EQ(clip().frame(), 77);
}

// ---- u_1_less_6_7_se_h_i --------------------------------------------------

class LessonsSixSevenHI : public Section {
 protected:
  void SetUp() override {
    open("u_1_less_6_7_se_h_i", {"snd/@ s1.mp3", "snd/@ s2.mp3", "snd/@ s3.mp3", "snd/@ s4.mp3"});
  }
};

TEST_F(LessonsSixSevenHI, SlideThreeRaisesTheSecondPairAndTheFirstKeepsItsHeight) {
  click("start");
  EXPECT_EQ(tabs({1, 3, 4}), "1@8 hidden:3@4.2 hidden:4@4.2");
  run("click @.nxt_btn\nclick @.nxt_btn");
  ASSERT_EQ(slide(), 3);
  EXPECT_EQ(controls(), "-+-");
  EXPECT_EQ(tabs({1, 3, 4}), "hidden:1@8 3@8 4@4.2");
  click("pre_btn");
  EXPECT_EQ(tabs({1, 3, 4}), "1@8 hidden:3@8 hidden:4@4.2");

  // A click on button_3 (once the slide holds on its stop frame, so that its
  // entry frame runs again) lowers button_1, which stays lowered on the first
  // pair's slides until slide 1 or its own click raises it.
  run("click @.nxt_btn\ntick 8");
  const Lines activity = click("button_3");
  EXPECT_TRUE(inOrder(activity, lines({"goto-play @ \"activity_1\"", "enter @ 25", "move @.button_3 323.45 8",
                                       "field @ slide_jamping 3", "move @.button_3 323.45 8",
                                       "move @.button_1 323.45 4.2", "move @.button_4 395.2 4.2"})));
  jump("s5");
  EXPECT_EQ(tabs({1, 3, 4}), "1@4.2 hidden:3@8 hidden:4@4.2");
  EXPECT_EQ(controls(), "-++");
  jump("s2");
  EXPECT_EQ(tabs({1, 3, 4}), "1@4.2 hidden:3@8 hidden:4@4.2");
  click("pre_btn");
  EXPECT_EQ(slide(), 1);
  EXPECT_EQ(tabs({1, 3, 4}), "1@8 hidden:3@8 hidden:4@4.2");
}

TEST_F(LessonsSixSevenHI, SlideFourIsReachedAndLeftByTabs) {
  click("start");
  run("click @.nxt_btn\nclick @.nxt_btn");
  const Lines pairWork = click("button_4");
  EXPECT_TRUE(inOrder(pairWork,
                      lines({"goto-play @ \"additional_1\"", "enter @ 33", "field @ slide_jamping 4", "sound-stop-all",
                             "move @.button_4 395.2 8", "move @.button_1 323.45 4.2", "move @.button_3 323.45 4.2"})));
  EXPECT_EQ(controls(), "---");
  run("tick");
  EXPECT_EQ(audible(), Lines{narration(4)});
  click("button_3");  // the first pair is hidden here
  EXPECT_EQ(slide(), 3);
  EXPECT_EQ(controls(), "-+-");
}

TEST_F(LessonsSixSevenHI, TheIdleTabIsNeverNamedNorShown) {
  click("start");
  Lines all =
      run("click @.nxt_btn\nclick @.nxt_btn\nclick @.button_4\nclick @.button_3\nclick @.pre_btn\nclick @.button_1");
  for (int k = 1; k <= 16; ++k) {
    const Lines entry = jump("s" + std::to_string(k));
    all.insert(all.end(), entry.begin(), entry.end());
    EXPECT_FALSE(clip("button_2").visible()) << "slide " << k;
  }
  EXPECT_FALSE(mentions(all, line("@.button_2")));
  EXPECT_TRUE(clip("button_2").listeners(stage::Event::Click).empty());
}

}  // namespace
