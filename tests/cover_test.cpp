// The cover package run headless: its screen buttons, the skip button and
// the intro, the help deck's slide walk, the paged panels' paging, the
// layout of its screens, and the blocks it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "packages/packages.h"
#include "stage/instance.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the cover in a headless session by feeding it short click, over, out and tick scripts,
// then checks both the trace lines each script leaves and the state of the clips. The Cover
// fixture opens the cover package, and HelpDeck builds on it by walking to the help screen first.
// Tests reach a screen through the skip button and then a screen button, so the menu screen comes
// before the rest. The trace buffer and the session are shared by the helpers, and each run
// empties the buffer before it plays its script. The last test needs no session: it hands faulty
// blocks to the package reader and checks the error.
const std::array<std::string, 6> kScreens = {"bg", "note", "eng_comp", "help_1", "sys", "about_us"};
// The order of kScreens carries meaning: an index becomes a frame by adding 4. So "note" at index
// 1 is frame 5 and "sys" at index 4 is frame 8, the frames that other tests name outright.
int screenFrame(std::size_t i) { return 4 + static_cast<int>(i); }

// Counts lines, not occurrences, and matches any part of a line. "sound-stop" therefore also finds
// "sound-stop-all", and the blank that ends "goto-play cover " keeps out jumps of clips below the
// cover, such as "goto-play cover.help.slideshow".
std::size_t countOf(const Lines& lines, const std::string& part) {
  return static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

class Cover : public testing::Test {
 protected:
  // No application folder: every sound file counts as present.
  Cover() : session_({}, trace_) { EXPECT_TRUE(session_.openFile(ORVESSA_COVER)) << trace_.str(); }

  // The buffer is emptied first, so the lines returned belong to this script alone; a test that
  // needs the trace of several runs has to join them itself.
  Lines run(const std::string& script) {
    trace_.str("");
    std::istringstream in(script);
    EXPECT_TRUE(session_.run(in)) << trace_.str();
    return testing_harness::lines(trace_.str());
  }
  // An empty path means the cover itself. A missing clip throws, which ends the test as a failure,
  // where a null would be dereferenced by the caller.
  stage::Instance& clip(const std::string& path = "") {
    stage::Instance* found = session_.stage().find(path.empty() ? "cover" : "cover." + path);
    if (!found) throw std::runtime_error("no clip " + path);
    return *found;
  }
  // For clips that may rightly be absent, where clip() would throw.
  bool present(const std::string& path) { return session_.stage().find("cover." + path) != nullptr; }
  int frame() { return clip().frame(); }
  // Starts the sound on the stage directly, so a test has something audible without depending on a
  // sound of the package.
  void playSound(const std::string& path = "snd/another package.mp3") { session_.stage().playSound(path); }
  Lines audible() { return session_.sound().audible(); }
  void toMenuScreen() { run("click cover.scip"); }
  void toScreen(const std::string& button) {
    toMenuScreen();
    run("click cover." + button);
  }
  // Both halves are needed: all six buttons shown and the skip button hidden. A button that is
  // absent rather than hidden throws in clip().
  bool onlyScreenButtonsShown() {
    return std::all_of(kScreens.begin(), kScreens.end(), [&](const auto& b) { return clip(b).visible(); }) &&
           !clip("scip").visible();
  }

  // Declared before session_, which is constructed with it: members are built in the order of
  // their declaration and destroyed in reverse, so the trace is there for the session's whole
  // life.
  std::ostringstream trace_;
  headless::Session session_;
};

// ---- the screen menu --------------------------------------------------------

TEST_F(Cover, SkipLeadsToTheMenuScreenBeforeTheIntroEverFires) {
  // Early enough that the intro has not fired yet, which the last check of this test relies on.
  run("tick 50");
  playSound();
  const Lines skip = run("click cover.scip");
  // The one stop of every sound is the menu screen's own, the last statement
  // of its frame: the skip button's handler adds none before or after.
  EXPECT_EQ(countOf(skip, "sound-stop-all"), 1u);
  // The count above says there is one stop; this says where it stands, after the line that enters
  // frame 3.
  EXPECT_TRUE(skip.back().ends_with("sound-stop-all"));
  EXPECT_EQ(countOf(skip, "enter cover 3"), 1u);
  EXPECT_EQ(frame(), 3);
  EXPECT_TRUE(onlyScreenButtonsShown());
  EXPECT_FALSE(present("s_2_1"));
  // Without the closing blank the text matches a jump of the cover or of a clip below it, so an
  // intro still waiting would show within these 300 ticks.
  EXPECT_EQ(countOf(run("tick 300"), "goto-play cover"), 0u) << "the intro went with the opening";
}

TEST_F(Cover, EveryScreenButtonLeadsToItsScreenFromEveryScreenAndHoldsIt) {
  toMenuScreen();
  // The first entry is only a text for the failure message and no clip, which is why the loop
  // clicks from[f] only when f is above 0.
  std::vector<std::string> from = {"the menu screen"};
  for (const auto& b : kScreens) from.push_back(b);
  for (std::size_t f = 0; f < from.size(); ++f) {
    for (std::size_t to = 0; to < kScreens.size(); ++to) {
      SCOPED_TRACE(from[f] + " -> " + kScreens[to]);
      // Repeated in each pass because the pass before has moved the cover to another screen. The
      // pairs include a screen's button pressed on that same screen.
      if (f > 0) run("click cover." + from[f]);
      playSound();
      // The 30 ticks would carry a playing timeline off the frame; only a held one still shows
      // screenFrame(to) afterwards.
      run("click cover." + kScreens[to] + "\ntick 30");
      EXPECT_EQ(frame(), screenFrame(to));
      EXPECT_FALSE(clip().playing());
      EXPECT_TRUE(audible().empty());
      EXPECT_TRUE(onlyScreenButtonsShown());
    }
  }
}

// The jump to the frame already shown runs no script and would play on into
// the next screen; the handler's own hold keeps the screen.
TEST_F(Cover, AScreenButtonOnItsOwnScreenKeepsItAndStopsEverySoundAgain) {
  toScreen("note");
  playSound();
  // The whole trace is compared, so an added line or another order fails. No "enter cover 5"
  // stands in it, since the frame is already the one shown.
  EXPECT_EQ(run("click cover.note"), (Lines{"0 click cover.note cover:note_click", "0 goto-play cover \"note\"",
                                            "0 stop cover", "0 sound-stop-all"}));
  EXPECT_TRUE(run("tick 30").empty());
  EXPECT_EQ(frame(), 5);
}

TEST(CoverThroughTheCourseMenu, ReopeningStartsAgainOnTheOpening) {
  std::ostringstream trace;
  // A session of its own: the cover is opened here by a request through the course menu, while the
  // fixture opens the package file directly.
  headless::Session session(ORVESSA_APP_FOLDER, trace);
  ASSERT_TRUE(session.openRequest("Content/Orvessa")) << trace.str();
  const auto run = [&](const std::string& script) {
    std::istringstream in(script);
    EXPECT_TRUE(session.run(in)) << trace.str();
  };
  const std::string cover = "Orvessa.slot_1.loader.cover";
  run("click Orvessa.cover_btn\ntick\nclick " + cover + ".scip\nclick " + cover + ".sys");
  ASSERT_NE(session.stage().find(cover), nullptr);
  EXPECT_EQ(session.stage().find(cover)->frame(), 8);
  run("click Orvessa.menu_btn\nclick Orvessa.cover_btn\ntick");
  // Looked up anew, since the clip found before the menu button was pressed need not be the one
  // that stands after reopening.
  const stage::Instance* again = session.stage().find(cover);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->frame(), 1);
  for (const auto& b : kScreens) EXPECT_FALSE(session.stage().find(cover + "." + b)->visible()) << b;
  EXPECT_TRUE(session.stage().find(cover + ".scip")->visible());
}

// ---- the help deck ----------------------------------------------------------

class HelpDeck : public Cover {
 protected:
  // The base constructor has opened the cover by now, so each test of this fixture begins on the
  // help screen with the deck on its first frame.
  HelpDeck() { toScreen("help_1"); }
  // Finds the deck on each call instead of keeping a reference, because leaving the help screen
  // drops the clip.
  stage::Instance& deck() { return clip("help.slideshow"); }
  // The opening is number 0, so the -1 passed here can never be mistaken for it or for a slide.
  double slideNumber() { return deck().number("slide_jamping", -1); }
  // Replay, previous and next as "-++".
  std::string controls() {
    // The order of the names fixes the order of the signs: "--+" is the opening with next alone,
    // "++-" is slide 4 with replay and previous.
    std::string out;
    for (const char* c : {"reloadBtn", "pre_btn", "nxt_btn"})
      out += clip("help.slideshow." + std::string(c)).visible() ? '+' : '-';
    return out;
  }
  Lines click(const std::string& control) { return run("click cover.help.slideshow." + control); }
  // Leaves the frame unchecked, as it is called on frames 1, 151 and 224 alike.
  void expectOpening() {
    EXPECT_EQ(slideNumber(), 0);
    EXPECT_EQ(controls(), "--+");
  }
};

TEST_F(HelpDeck, TheOpeningPlaysByItselfWithOnlyNextAndHoldsOnFrame224) {
  EXPECT_EQ(deck().frame(), 1);
  EXPECT_TRUE(deck().playing());
  expectOpening();
  run("tick 150");
  EXPECT_EQ(deck().frame(), 151);
  expectOpening();
  // From frame 151, 200 free ticks would reach 351; the deck has to stop on 224, one frame before
  // slide 1 begins.
  run("tick 200");
  EXPECT_EQ(deck().frame(), 224);
  EXPECT_FALSE(deck().playing());
  expectOpening();
}

TEST_F(HelpDeck, NextInTheMiddleOfTheOpeningLeadsToSlideOneAndOnToSlideFour) {
  struct Slide {
    int entry;
    const char* controls;
    int stop;
  };
  // Each slide begins one frame after the stop of the one before, as 471 and 472 show. The
  // longest, slide 3, needs 396 ticks from 740 to 1136, so the 500 ticks below bring each slide to
  // its stop.
  const Slide slides[] = {{225, "-++", 471}, {472, "-++", 739}, {740, "-++", 1136}, {1137, "++-", 1202}};
  run("tick 100");
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("slide " + std::to_string(k));
    const Slide& s = slides[k - 1];
    click("nxt_btn");
    EXPECT_EQ(deck().frame(), s.entry);
    EXPECT_EQ(slideNumber(), k);
    EXPECT_EQ(controls(), s.controls);
    run("tick 500");
    EXPECT_EQ(deck().frame(), s.stop);
    EXPECT_FALSE(deck().playing());
  }
  click("pre_btn");
  EXPECT_EQ(slideNumber(), 3);
  // Going back enters slide 3 at its beginning, not at its stop on 1136.
  EXPECT_EQ(deck().frame(), 740);
}

TEST_F(HelpDeck, PreviousOnSlideOneAndReplayOnSlideFourLeadBackToTheOpening) {
  struct Case {
    int slide;
    const char* control;
  };
  for (const auto& c : {Case{1, "pre_btn"}, Case{4, "reloadBtn"}}) {
    SCOPED_TRACE(c.control);
    // No ticks between the clicks: next has to act while the opening or a slide is still playing.
    for (int k = 0; k < c.slide; ++k) click("nxt_btn");
    ASSERT_EQ(slideNumber(), c.slide);
    click(c.control);
    EXPECT_EQ(deck().frame(), 1);
    EXPECT_TRUE(deck().playing()) << "the opening plays again";
    expectOpening();
    const Lines next = click("nxt_btn");
    // A listener added again on each visit to frame 1 would leave a second click line here.
    EXPECT_EQ(countOf(next, "click cover.help.slideshow.nxt_btn"), 1u) << "one listener, however often frame 1 ran";
    EXPECT_EQ(slideNumber(), 1);
    // Returns to the opening, so that the next case can count its clicks from 0 again.
    click("pre_btn");
  }
}

TEST_F(HelpDeck, ReplayShowsNoHandCursorAndNoHoverYetItsClickActs) {
  // Slide 4 is the one where replay is shown, together with previous, whose hover serves as the
  // contrast.
  for (int i = 0; i < 4; ++i) click("nxt_btn");
  ASSERT_EQ(controls(), "++-");
  EXPECT_FALSE(clip("help.slideshow.reloadBtn").handCursor());
  EXPECT_TRUE(clip("help.slideshow.nxt_btn").handCursor());
  EXPECT_TRUE(run("over cover.help.slideshow.reloadBtn\nout cover.help.slideshow.reloadBtn").empty());
  EXPECT_EQ(countOf(run("over cover.help.slideshow.pre_btn"), "goto-play cover.help.slideshow.pre_btn \"nxtOver\""),
            1u);
  click("reloadBtn");
  EXPECT_EQ(deck().frame(), 1);
}

TEST_F(HelpDeck, StopsNoSoundAndItsSkipButtonDoesNothing) {
  playSound();
  Lines all = run("tick 10\nclick cover.help.slideshow.scip\nclick cover.help.slideshow.nxt_btn");
  // With the click above, these three make the four that reach slide 4 and its replay button. The
  // 300 ticks run slides 1 and 2 to their stops but leave slide 3 playing, so next is pressed in
  // both states.
  for (int i = 0; i < 3; ++i) {
    const Lines more = run("tick 300\nclick cover.help.slideshow.nxt_btn");
    all.insert(all.end(), more.begin(), more.end());
  }
  const Lines back = run("click cover.help.slideshow.reloadBtn\ntick 300");
  all.insert(all.end(), back.begin(), back.end());
  EXPECT_EQ(countOf(all, "sound-stop"), 0u);
  EXPECT_EQ(countOf(all, "scip"), 0u);
  // The sound started at the top is still audible, which proves more than the lack of a stop line.
  EXPECT_EQ(audible(), (Lines{"snd/another package.mp3 ch1"}));
  EXPECT_EQ(countOf(all, "goto-play cover "), 0u) << "the cover's timeline is left alone";
}

TEST_F(HelpDeck, LeavingTheHelpScreenDropsItAndComingBackStartsItAfresh) {
  // Two clicks put the deck on slide 2, so a deck that kept its state would be told from a fresh
  // one.
  click("nxt_btn");
  click("nxt_btn");
  run("click cover.sys");
  EXPECT_FALSE(present("help"));
  run("click cover.help_1");
  EXPECT_EQ(deck().frame(), 1);
  expectOpening();
}

// ---- the paged panels -------------------------------------------------------

struct PanelCase {
  const char* screen;
  const char* path;
  int pages;
};
// The path is the panel's below the cover. Two lengths are covered: only the panel of three has a
// page that shows both buttons.
const PanelCase kPanels[] = {{"about_us", "about.pages", 3}, {"eng_comp", "attain.outcomes", 2}};

TEST_F(Cover, PanelsPageWithNextAndPreviousAndBackToPageOneAgain) {
  for (const auto& p : kPanels) {
    SCOPED_TRACE(p.path);
    toScreen(p.screen);
    const std::string at = std::string("cover.") + p.path;
    // The reference may be held through the pass because the cover stays on this screen until the
    // next toScreen.
    stage::Instance& panel = clip(p.path);
    const auto page = [&](int k) {
      SCOPED_TRACE("page " + std::to_string(k));
      EXPECT_EQ(panel.frame(), k);
      EXPECT_FALSE(panel.playing());
      // Pages count from 1 and equal the frame, unlike the help deck, whose opening is 0.
      EXPECT_EQ(panel.number("slide_jamping", -1), k);
      EXPECT_EQ(clip(std::string(p.path) + ".pre_btn").visible(), k > 1);
      EXPECT_EQ(clip(std::string(p.path) + ".nxt_btn").visible(), k < p.pages);
      // Replay is absent from a panel, not merely hidden, so it is asked for with present().
      EXPECT_EQ(present(std::string(p.path) + ".reloadBtn"), false);
    };
    page(1);
    Lines all;
    for (int k = 2; k <= p.pages; ++k) {
      const Lines more = run("click " + at + ".nxt_btn\ntick 10");
      all.insert(all.end(), more.begin(), more.end());
      page(k);
    }
    for (int k = p.pages - 1; k >= 1; --k) {
      const Lines more = run("click " + at + ".pre_btn\ntick 10");
      all.insert(all.end(), more.begin(), more.end());
      page(k);
    }
    // Page 1 has been entered a second time by now, so a listener added twice would give two
    // lines.
    EXPECT_EQ(countOf(run("click " + at + ".nxt_btn"), "click " + at + ".nxt_btn"), 1u) << "one listener";
    EXPECT_EQ(countOf(all, "sound"), 0u);
    EXPECT_EQ(countOf(all, "goto-play cover "), 0u) << "the cover's timeline is left alone";
    EXPECT_FALSE(clip().playing());
  }
}

TEST_F(Cover, APanelsPreviousHoverPlaysItsOwnRun) {
  toScreen("about_us");
  // Previous is hidden on page 1, so the hover is tried on page 2.
  run("click cover.about.pages.nxt_btn");
  EXPECT_EQ(run("over cover.about.pages.pre_btn\nout cover.about.pages.pre_btn"),
            (Lines{"0 over cover.about.pages.pre_btn cover.about.pages:pre_btn_over",
                   "0 goto-play cover.about.pages.pre_btn \"nxtOver\"",
                   "0 out cover.about.pages.pre_btn cover.about.pages:pre_btn_out",
                   "0 goto-play cover.about.pages.pre_btn \"nxtOut\""}));
}

// Next acts for page numbers 0 to 5 and previous for 1 to 6: past the
// panel's pages their labels are missing and the jump does nothing.
TEST_F(Cover, APanelsRulesAreCutToSixEntries) {
  toScreen("about_us");
  stage::Instance& panel = clip("about.pages");
  struct Case {
    const char* control;
    double number;
    const char* jump;  // "" for none
  };
  // Next at n aims at "s" and n + 1, previous at n - 1: 0 gives "s1" and 6 gives "s5", while
  // previous at 1 asks for "start". The panel has three pages, so "s5" and "s6" miss. 2.5 lies
  // within the range but equals none of its entries, so nothing happens.
  const Case cases[] = {{"nxt_btn", 0, "goto-play cover.about.pages \"s1\""},
                        {"nxt_btn", 5, "miss cover.about.pages \"s6\""},
                        {"nxt_btn", 6, ""},
                        {"nxt_btn", 2.5, ""},
                        {"pre_btn", 1, "miss cover.about.pages \"start\""},
                        {"pre_btn", 6, "miss cover.about.pages \"s5\""},
                        {"pre_btn", 7, ""},
                        {"pre_btn", 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " at " + std::to_string(c.number));
    session_.stage().gotoFrame(panel, std::string("s2"), true);  // the middle page shows both
    // Set after the jump, so that nothing run on entering the page can replace the number under
    // test.
    session_.stage().setField(panel, "slide_jamping", c.number);
    const Lines lines = run(std::string("click cover.about.pages.") + c.control);
    // A jump leaves either a goto-play or a miss line, so the two are added; the closing blanks
    // leave out the buttons' own hover jumps.
    const auto jumps = countOf(lines, "goto-play cover.about.pages ") + countOf(lines, "miss cover.about.pages ");
    EXPECT_EQ(jumps, *c.jump ? 1u : 0u);
    if (*c.jump) {
      EXPECT_EQ(countOf(lines, c.jump), 1u);
    }
  }
}

// ---- layout -----------------------------------------------------------------

void collectTargets(const stage::Stage& stage, const stage::Instance& clip, std::vector<const stage::Instance*>& out) {
  // A hidden clip ends the walk for its whole branch, so a visible child of a hidden parent is not
  // collected.
  if (!clip.visible()) return;
  if (stage.takesPointer(clip)) out.push_back(&clip);
  for (const auto& child : clip.children()) collectTargets(stage, *child, out);
}

TEST_F(Cover, EveryScreenKeepsItsTargetsWithinTheStageAndApart) {
  const auto check = [&](const std::string& where) {
    SCOPED_TRACE(where);
    std::vector<const stage::Instance*> targets;
    collectTargets(session_.stage(), clip(), targets);
    std::vector<stage::Rect> boxes;
    for (const auto* t : targets) {
      const stage::Rect box = session_.stage().bounds(*t);
      // The edges belong to the stage: a box at x 768 and 32 wide ends on 800 and passes.
      EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= 800 && box.y + box.h <= 600) << t->path();
      EXPECT_GE(std::min(box.w, box.h), 32) << t->path();
      // Comparing with the boxes gathered so far covers each pair once and never a box with
      // itself.
      for (const auto& other : boxes) EXPECT_FALSE(box.overlaps(other)) << t->path();
      boxes.push_back(box);
    }
  };
  check("opening");
  toMenuScreen();
  check("menu screen");
  for (const auto& b : kScreens) {
    run("click cover." + b);
    check(b);
  }
  // Slide 1 shows previous beside next, where the deck's opening checked in the loop shows next
  // alone.
  run("click cover.help_1\nclick cover.help.slideshow.nxt_btn");
  check("help slide 1");
}

// ---- refused blocks -----------------------------------------------------------

TEST(CoverBlocks, AreRefusedWithLineAndReason) {
  const std::string screens =
      "screens: {opening: {title: a}, in_ani: {title: b}, credit: {title: c}, bg: {title: d}, note: {title: e}, "
      "eng_comp: {title: f}, help_1: {title: g}, sys: {title: h}, about_us: {title: i}}";
  const std::string buttons = "buttons: {bg: a, note: b, eng_comp: c, help_1: d, sys: e, about_us: f}";
  const std::string page = "{title: t}";
  struct Case {
    std::string block;
    const char* reason;
  };
  const Case cases[] = {
      {"cover_menu: {" + screens + "}", "missing key \"buttons\""},
      {"cover_menu: {buttons: {bg: a}, " + screens + "}", "missing key \"note\""},
      {"cover_menu: {" + buttons + ", screens: {opening: {title: a}}}", "missing key \"in_ani\""},
      {"cover_menu: {" + buttons + ", " + screens + ", extra: 1}", "unknown key"},
      {"cover_menu: {" + buttons + ", screens: {opening: {title: a, lines: [\"" + std::string(61, 'x') +
           "\"]}, in_ani: {title: b}}}",
       "at most 60 characters"},
      {"paged_panel: {pages: [" + page + "]}", "2 to 6 pages"},
      {"paged_panel: {pages: [" + page + ", " + page + ", " + page + ", " + page + ", " + page + ", " + page + ", " +
           page + "]}",
       "2 to 6 pages"},
      {"paged_panel: {pages: [{lines: [x]}, " + page + "]}", "missing key \"title\""},
      {"help_deck: {opening: " + page + ", slides: [" + page + ", " + page + ", " + page + "]}", "4 to 4 pages"},
      {"help_deck: {slides: [" + page + "]}", "missing key \"opening\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    const std::string yaml = "package: p\nmain: main\nsymbols:\n  main:\n    " + c.block + "\n";
    try {
      format::readPackage(yaml, "bad.yaml", packages::registry());
      // Records the failure and goes on, so one accepted block does not hide the cases after it.
      ADD_FAILURE() << "accepted";
    } catch (const format::Error& e) {
      EXPECT_EQ(e.line(), 5);
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
