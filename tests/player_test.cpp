// The section player: decks built from their tables and run headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "harness.h"
#include "packages/packages.h"
#include "player/look.h"
#include "player/panels.h"
#include "player/tabs.h"
#include "player/templates.h"
#include "stage/instance.h"
#include "tools/reach.h"

namespace {

using testing_harness::Fixture;
using Lines = std::vector<std::string>;

// A package whose main timeline is a deck; `deck` and `extra` are written
// at the indentation of the deck block's keys and of the class's keys.
std::string package(const std::string& name, const std::string& deck, const std::string& extra = "") {
  auto indent = [](const std::string& text, const std::string& by) {
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out += by + line + "\n";
    return out;
  };
  return "package: " + name + "\nmain: main\nsymbols:\n  main:\n" + indent(extra, "    ") + "    deck:\n" +
         indent(deck, "      ");
}

// Four NumberTabs slides: narrations at +1, one at 0 that stops nothing, a
// silent tail slide.
const char* kSmallDeck = R"(entries: [8, 16, 25, 33]
last_stop: 40
replay: s2
tabs: {wired: [1, 2]}
slides:
  - {rpn: "-++", say: {at: 1, role: "first"}}
  - {rpn: "+++", say: {at: 0, role: "over the first"}, stop_all: none}
  - {rpn: "-++"}
  - {rpn: "-+-", say: {at: 1, role: "last"}})";

class Deck : public testing::Test {
 protected:
  explicit Deck(const std::string& yaml = package("u_0_less_1_se_z", kSmallDeck), std::string root = "u_0_less_1_se_z")
      : run_(yaml, packages::registry()), root_(std::move(root)) {}

  Lines operator()(const std::string& script) { return run_(script); }
  stage::Instance& clip(const std::string& child = "") { return run_.clip(child.empty() ? root_ : root_ + "." + child); }
  std::string path(const std::string& child) const { return root_ + "." + child; }
  void setSlideNumber(double k) { run_.stage().setField(clip(), "slide_jamping", k); }
  void show(const std::string& child) { run_.stage().setVisible(clip(child), true); }
  std::vector<std::string> audible() { return run_.session().sound().audible(); }

  // The label or frame the deck's main timeline jumped to, or "" for none.
  std::string jumpIn(const Lines& trace) const {
    for (const auto& line : trace) {
      for (const char* verb : {" goto-play ", " miss "}) {
        const std::string mark = verb + root_ + " ";
        if (const auto at = line.find(mark); at != std::string::npos) return line.substr(at + mark.size());
      }
    }
    return "";
  }

  Fixture run_;
  std::string root_;
};

std::size_t countOf(const Lines& lines, const std::string& part) {
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

bool hasLine(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

// ---- start screen and controls ------------------------------------------

TEST_F(Deck, HoldsItsStartScreenWhenShown) {
  EXPECT_EQ(clip().frame(), 1);
  EXPECT_FALSE(clip().playing());
  EXPECT_EQ(clip().number("slide_jamping", -1), 0);
  for (const char* control : {"reloadBtn", "pre_btn", "nxt_btn"}) EXPECT_FALSE(clip(control).visible()) << control;
  EXPECT_TRUE(clip("start").visible());
  EXPECT_TRUE(audible().empty());
}

TEST_F(Deck, NextAndPreviousCompareTheSlideNumberExactly) {
  struct Case {
    const char* control;
    double slide;
    const char* jump;  // "" for none
  };
  const Case cases[] = {
      {"nxt_btn", 0, "\"s1\""},     {"nxt_btn", 1, "\"s2\""},   {"nxt_btn", 44, "\"s45\""},
      {"nxt_btn", 45, ""},          {"nxt_btn", 1.5, ""},       {"nxt_btn", -1, ""},
      {"nxt_btn", 44.000001, ""},   {"pre_btn", 0, ""},         {"pre_btn", 1, "\"start\""},
      {"pre_btn", 2, "\"s1\""},     {"pre_btn", 46, "\"s45\""}, {"pre_btn", 47, ""},
      {"pre_btn", 2.5, ""},
  };
  for (const auto& c : cases) {
    show(c.control);
    setSlideNumber(c.slide);
    EXPECT_EQ(jumpIn((*this)(std::string("click ") + path(c.control))), c.jump)
        << c.control << " with slide number " << c.slide;
    (*this)("tick");
  }
}

TEST_F(Deck, FrameOneEnteredAgainKeepsOneHandlerEach) {
  (*this)("click " + path("start") + "\ntick");
  const Lines back = (*this)("click " + path("pre_btn"));
  EXPECT_EQ(jumpIn(back), "\"start\"");
  EXPECT_TRUE(hasLine(back, "1 enter " + root_ + " 1"));
  // The start button stands afresh and gets its handler; a repeated add is not listed.
  EXPECT_EQ(countOf(back, " listen "), 1u);
  EXPECT_TRUE(hasLine(back, "1 listen " + path("start") + " click " + root_ + ":start_click"));
  show("nxt_btn");
  const Lines next = (*this)("click " + path("nxt_btn"));
  EXPECT_EQ(countOf(next, ":nxt_btn_click"), 1u);
  EXPECT_EQ(countOf(next, "goto-play " + root_ + " "), 1u);
  EXPECT_EQ(clip().number("slide_jamping"), 1);
}

TEST_F(Deck, HoverPlaysTheHoveredControlsOwnRun) {
  show("pre_btn");
  show("reloadBtn");
  const Lines over = (*this)("over " + path("pre_btn"));
  EXPECT_TRUE(hasLine(over, "0 goto-play " + path("pre_btn") + " \"nxtOver\""));
  EXPECT_EQ(countOf(over, path("nxt_btn")), 0u);
  (*this)("tick 3");
  EXPECT_EQ(clip("pre_btn").frame(), 3) << "the over run holds at its end";
  EXPECT_EQ(clip("nxt_btn").frame(), 1);
  (*this)("out " + path("pre_btn") + "\ntick 4");
  EXPECT_EQ(clip("pre_btn").frame(), 1) << "the out run ends at rest";
  EXPECT_FALSE(clip("pre_btn").playing());
  EXPECT_TRUE(hasLine((*this)("over " + path("reloadBtn")), "7 goto-play " + path("reloadBtn") + " \"re_over\""));
  EXPECT_EQ(clip().frame(), 1) << "hover never moves the deck";
}

TEST_F(Deck, ReplayLeadsToItsTarget) {
  (*this)("click " + path("start") + "\ntick\nclick " + path("nxt_btn") + "\ntick");
  ASSERT_TRUE(clip("reloadBtn").visible());
  EXPECT_EQ(jumpIn((*this)("click " + path("reloadBtn"))), "\"s2\"");
}

// Three slides on the given entry frames, with more keys of the deck block.
std::string threeSlides(const std::string& entries, const std::string& keys) {
  return package("u_0_less_1_se_z", "entries: " + entries + "\nlast_stop: 40\n" + keys +
                                        "replay: s1\ntabs: {wired: [1]}\nslides:\n"
                                        "  - {rpn: \"--+\", stop_all: entry}\n  - {rpn: \"-++\", stop_all: entry}\n"
                                        "  - {rpn: \"-+-\", stop_all: entry}");
}

// Slide 1 of a family A deck (slide 2 on frame 16) hides `start` unless the
// table says otherwise; a family B deck hides it only where the table says.
// The hides act where "start" stands on a later frame than 1, and `start`
// with it on every frame; with "start" on frame 1 no slide shows it at all.
TEST(DeckStart, EachEntryThatTheFamilyOrTheTableNamesHidesIt) {
  struct Case {
    const char* entries;
    const char* hideStart;
    std::vector<int> hiding;
  };
  const Case cases[] = {
      {"[8, 16, 25]", "", {1}},
      {"[8, 18, 28]", "", {}},
      {"[8, 18, 28]", "hide_start: [1]\n", {1}},
      {"[8, 16, 25]", "hide_start: []\n", {}},
      {"[8, 16, 25]", "hide_start: [1, 3]\n", {1, 3}},
  };
  for (const auto& c : cases) {
    for (const bool onEveryFrame : {false, true}) {
      const std::string keys = std::string(c.hideStart) + (onEveryFrame ? "start_label: 2\n" : "");
      SCOPED_TRACE(c.entries + (" " + keys));
      Fixture run(threeSlides(c.entries, keys), packages::registry());
      std::vector<int> hiding;
      for (int k = 1; k <= 3; ++k) {
        const Lines entry = run(std::string(k == 1 ? "click u_0_less_1_se_z.start" : "click u_0_less_1_se_z.nxt_btn") +
                                "\ntick 3");
        EXPECT_EQ(run.stage().find("u_0_less_1_se_z.start") != nullptr, onEveryFrame) << "slide " << k;
        const auto at = std::find_if(entry.begin(), entry.end(), [](const std::string& l) {
          return l.find(" hide u_0_less_1_se_z.start") != l.npos;
        });
        if (at == entry.end()) continue;
        hiding.push_back(k);
        // Among the entry frame's statements: after the controls, before the stop of every sound.
        ASSERT_TRUE(at != entry.begin() && at + 1 != entry.end());
        EXPECT_NE((at - 1)->find("u_0_less_1_se_z.nxt_btn"), std::string::npos) << *(at - 1);
        EXPECT_NE((at + 1)->find("sound-stop-all"), std::string::npos) << *(at + 1);
      }
      EXPECT_EQ(hiding, onEveryFrame ? c.hiding : std::vector<int>{});
      if (onEveryFrame) {
        EXPECT_EQ(run.clip("u_0_less_1_se_z.start").visible(), c.hiding.empty());
      }
    }
  }
}

// ---- slides and narration --------------------------------------------------

TEST_F(Deck, ANarrationAtOffsetOneStartsOneTickAfterTheStop) {
  const Lines trace = (*this)("click " + path("start") + "\ntick");
  EXPECT_EQ(trace.at(trace.size() - 6), "0 sound-stop-all") << "the entry frame's last statement";
  EXPECT_EQ(countOf(trace, "0 sound snd/"), 0u);
  const std::string sound = "1 sound snd/u_0_less_1_se_z s1.mp3 ch1";
  EXPECT_TRUE(hasLine(trace, sound));
  // The four narration steps, in order.
  const auto at = std::find(trace.begin(), trace.end(), sound);
  ASSERT_GE(at - trace.begin(), 2);
  EXPECT_EQ(*(at - 2), "1 field " + root_ + " amyExternalSound_1 <sound snd/u_0_less_1_se_z s1.mp3>");
  EXPECT_EQ(*(at - 1), "1 field " + root_ + " myChannel_1 ch0");
  EXPECT_EQ(*(at + 1), "1 field " + root_ + " myChannel_1 ch1");
}

TEST_F(Deck, ANarrationAtOffsetZeroReachedByAJumpPlaysOverTheSoundBefore) {
  (*this)("click " + path("start") + "\ntick 3");
  (*this)("click " + path("nxt_btn"));
  EXPECT_EQ(audible(), (std::vector<std::string>{"snd/u_0_less_1_se_z s1.mp3 ch1", "snd/u_0_less_1_se_z s2.mp3 ch2"}));
}

TEST_F(Deck, TailSlidesStopNoSoundAndTheLastSlideHolds) {
  (*this)("click " + path("start") + "\ntick 3\nclick " + path("nxt_btn") + "\ntick 9\nclick " + path("nxt_btn"));
  const Lines tail = (*this)("tick 9");
  EXPECT_EQ(countOf(tail, "sound-stop-all"), 0u);
  EXPECT_EQ(audible().size(), 2u) << "slide 3 is silent and cuts nothing";
  (*this)("click " + path("nxt_btn") + "\ntick 8");
  EXPECT_EQ(clip().frame(), 40);
  EXPECT_FALSE(clip("nxt_btn").visible());
  // Something plays the deck on past its last stop: it holds there.
  run_.stage().play(clip());
  const Lines after = (*this)("tick 3");
  EXPECT_EQ(clip().frame(), 40);
  EXPECT_FALSE(clip().playing());
  EXPECT_EQ(countOf(after, " enter " + root_ + " "), 0u);
}

// Slides 3 and 4 set the numbers 5 and 6 and carry the labels of those
// numbers; "number" opens slide 3, and the class's own "s4" on slide 2's
// entry frame is where previous on slide 3 asks to go.
TEST(DeckNumbers, NextAndPreviousFollowTheNumbersTheSlidesSet) {
  Fixture run(package("u_0_less_1_se_a", R"(entries: [8, 16, 25, 33]
last_stop: 40
replay: s1
tabs: {wired: [1], labels: {number: 3}}
slides:
  - {rpn: "--+"}
  - {rpn: "-+-"}
  - {rpn: "-++", number: 5, label: s5}
  - {rpn: "-+-", number: 6, label: s6})",
                      "labels: {s4: 16}"),
              packages::registry());
  const std::string root = "u_0_less_1_se_a";
  const auto& main = *run.clip(root).package()->main;
  for (const auto& [label, frame] : std::vector<std::pair<std::string, int>>{{"s1", 8}, {"s2", 16}, {"s5", 25}, {"s6", 33}})
    EXPECT_EQ(main.frameOfLabel(label), frame) << label;
  EXPECT_FALSE(main.frameOfLabel("s3"));
  struct Step {
    const char* control;
    int frame;  // where the click leaves the deck
    double number;
  };
  const Step steps[] = {
      {"start", 8, 1},    {"nxt_btn", 16, 2}, {"button_1", 25, 5}, {"nxt_btn", 33, 6},
      {"pre_btn", 25, 5}, {"pre_btn", 16, 2}, {"pre_btn", 8, 1},
  };
  for (const auto& step : steps) {
    run("click " + root + "." + step.control);
    EXPECT_EQ(run.clip(root).frame(), step.frame) << step.control;
    EXPECT_EQ(run.clip(root).number("slide_jamping"), step.number) << step.control;
    run("tick 9");
  }
}

// ---- tabs ------------------------------------------------------------------

// The tab table of u_1_less_6_7_se_h_i, on a deck of its own.
const char* kHiDeck = R"(template: A16
replay: s1
tabs: {wired: [1, 3, 4], idle: [2]}
slides:
  - {rpn: "--+", tabs: "+1 -3 -4", say: {at: 1, role: "the useful expressions"}}
  - {rpn: "-++", tabs: "+1 -3 -4", say: {at: 1, role: "the dialogue"}}
  - {rpn: "-+-", tabs: "^3 | -1 +3 +4", say: {at: 1, role: "the instruction"}}
  - {rpn: "---", tabs: "-1 +3 +4", say: {at: 1, role: "pair work"}}
  - {rpn: "-++", tabs: "+1 -3 -4"}
  - {rpn: "---", tabs: "-1 +3 +4"}
  - {rpn: "-++", tabs: "-1 +3 +4"}
  - {rpn: "-+-", tabs: "-1 +3 +4"}
  - {rpn: "---", tabs: "-1 +3 +4"}
  - {rpn: "-++", tabs: "-1 +3 +4"}
  - {rpn: "-++", tabs: "-1 +3 +4"}
  - {rpn: "-++", tabs: "-1 +3 +4"}
  - {rpn: "-++", tabs: "-1 +3 +4"}
  - {rpn: "-++", tabs: "-1 +3 +4"}
  - {rpn: "-++", tabs: "-1 +3 +4"}
  - {rpn: "-+-", tabs: "-1 +3 +4"})";

class TabDeck : public Deck {
 protected:
  TabDeck() : Deck(package("u_0_less_6_7_se_h_i", kHiDeck), "u_0_less_6_7_se_h_i") {}
  double y(int tab) { return clip("button_" + std::to_string(tab)).y(); }
  bool shown(int tab) { return clip("button_" + std::to_string(tab)).visible(); }
};

TEST_F(TabDeck, RaisesFollowTheEntryFramesAndTheClicks) {
  (*this)("click " + path("start") + "\ntick 8\nclick " + path("nxt_btn") + "\ntick 9\nclick " + path("nxt_btn"));
  EXPECT_EQ(clip().number("slide_jamping"), 3);
  EXPECT_EQ(y(3), 8);
  EXPECT_EQ(y(1), 8) << "raised by slide 1, hidden with its pair";
  EXPECT_FALSE(shown(1));
  const Lines click = (*this)("tick\nclick " + path("button_3"));
  EXPECT_EQ(jumpIn(click), "\"activity_1\"");
  EXPECT_EQ(y(3), 8);
  EXPECT_EQ(y(1), 4.2);
  EXPECT_EQ(y(4), 4.2);
  EXPECT_EQ(y(2), 4.2) << "idle: placed lowered by the stage, touched by no click";
  EXPECT_EQ(countOf(click, " move " + path("button_2")), 0u);
  // Slide 5 shows the first pair again at the height it last had.
  run_.stage().gotoFrame(clip(), std::string("s5"), true);
  EXPECT_TRUE(shown(1));
  EXPECT_EQ(y(1), 4.2);
  // Slide 1's wiring step raises button_1 again and lowers nothing.
  run_.stage().gotoFrame(clip(), std::string("s1"), true);
  EXPECT_EQ(y(1), 8);
  EXPECT_EQ(y(3), 8);
}

TEST_F(TabDeck, ATabLabelOpensThePartsFirstSlideAndAnAdditionalOneTheRunAfter) {
  const auto& main = *clip().package()->main;
  EXPECT_EQ(main.frameOfLabel("activity"), 8);
  EXPECT_EQ(main.frameOfLabel("activity_1"), 25);
  EXPECT_EQ(main.frameOfLabel("additional_1"), 33) << "slide 4 follows slide 3, which hides next";
  EXPECT_FALSE(main.frameOfLabel("additional")) << "button_2 is not wired";
}

// The text a tab shows.
std::string captionOf(const stage::Symbol& tab) {
  const auto text = std::find_if(tab.art.begin(), tab.art.end(), [](const auto& i) { return i.shape == stage::Shape::Text; });
  return text == tab.art.end() ? "" : text->text;
}

// What a deck's tab reads, wherever the deck stands.
std::string captionOfTab(const stage::Instance& deck, int tab) {
  return captionOf(*deck.symbol().placement("button_" + std::to_string(tab))->symbol);
}

// A tab names the part its label opens by the section's letter: the first
// pair's labels read for the first letter, the second pair's for the second.
TEST_F(TabDeck, EachTabReadsThePartItOpensByItsSectionLetter) {
  const std::pair<int, const char*> tabs[] = {{1, "Section h"}, {2, "More h"}, {3, "Section i"}, {4, "More i"}};
  for (const auto& [tab, caption] : tabs) EXPECT_EQ(captionOfTab(clip(), tab), caption) << tab;
}

// Where the package has no letter for the label's pair, or the label is none
// of a pair's, the tab reads nothing: no tab reads a label's name.
TEST(DeckTabs, ACaptionFollowsTheLabelAndThePackagesLetters) {
  struct Case {
    const char* label;
    const char* package;
    const char* caption;
  };
  const Case cases[] = {
      {"number", "u_1_less_1_se_a", "Section a"},
      {"additional", "u_1_less_1_se_a", "More a"},
      {"activity", "u_1_less_6_7_se_h_i", "Section h"},
      {"additional_1", "u_1_less_6_7_se_h_i", "More i"},
      {"activity_2", "u_24_less_1_se_a_b_c", "Section c"},
      {"additional_2", "u_24_less_1_se_a_b_c", "More c"},
      {"activity_1", "u_3_less_5_6_se_ h_i", "Section i"},
      {"activity_2", "u_12_less_7_8_se_f_g", ""},
      {"additional_1", "u_1_less_1_se_a", ""},
      {"a_leads_label", "u_1_less_6_7_se_h_i", ""},
      {"number", "vocabulary", ""},
      {"additional", "u_x_less_1_se_a", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(player::look::tabCaption(c.label, c.package), c.caption) << c.label << " in " << c.package;
}

TEST(DeckTabs, TheClicksPlacementStandsOverTheEntryFrames) {
  // Slide 2's entry lowers button_1; button_1 leads there and raises itself.
  Fixture run(package("u_0_less_1_2_se_a_b", R"(entries: [8, 16]
last_stop: 20
replay: s1
tabs: {wired: [1, 3], labels: {activity: 2}}
slides:
  - {rpn: "--+", tabs: "+1 +3"}
  - {rpn: "-+-", tabs: "v1 ^3 +1 +3"})"),
              packages::registry());
  run("click u_0_less_1_2_se_a_b.start\ntick 3");
  const Lines click = run("click u_0_less_1_2_se_a_b.button_1");
  const auto first = std::find(click.begin(), click.end(), "3 move u_0_less_1_2_se_a_b.button_1 323.45 4.2");
  const auto last = std::find(click.begin(), click.end(), "3 move u_0_less_1_2_se_a_b.button_1 323.45 8");
  ASSERT_NE(first, click.end());
  ASSERT_NE(last, click.end());
  EXPECT_LT(first, last) << "the entry frame runs inside the jump, before the click places its tabs";
  EXPECT_EQ(run.clip("u_0_less_1_2_se_a_b.button_1").y(), 8);
  EXPECT_EQ(run.clip("u_0_less_1_2_se_a_b.button_3").y(), 4.2);
}

TEST(DeckTabs, ListsMayNameOthersAndLeaveOutTheTabItself) {
  // button_6 leads to button_5's label and lists others only: it raises no
  // tab. Slide 2 raises button_2 by its height alone.
  Fixture run(package("u_0_less_1_se_a", R"(entries: [8, 16]
last_stop: 20
replay: s1
tabs: {wired: [1, 6], leads: {6: activity_2}, labels: {activity_2: 2}, lists: {6: [4, 1, 2]}}
slides:
  - {rpn: "--+"}
  - {rpn: "-+-", tabs: "^2y"})"),
              packages::registry());
  run("click u_0_less_1_se_a.start\ntick");
  run.stage().setPosition(run.clip("u_0_less_1_se_a.button_2"), 500, std::nullopt);
  Lines moves;
  for (const auto& l : run("click u_0_less_1_se_a.button_6"))
    if (l.find(" move ") != std::string::npos) moves.push_back(l);
  EXPECT_EQ(moves, (Lines{"1 move u_0_less_1_se_a.button_2 500 8", "1 move u_0_less_1_se_a.button_4 395.2 4.2",
                          "1 move u_0_less_1_se_a.button_1 323.45 4.2", "1 move u_0_less_1_se_a.button_2 395.2 4.2"}));
  EXPECT_FALSE(run.stage().find("u_0_less_1_se_a.button_5")) << "no statement names it";
}

TEST(DeckTabs, TheSharedListRaisesTheClickedTabFirstAnOwnListWhereItStands) {
  Fixture run(package("u_0_less_1_se_a_b_c", R"(entries: [8, 16]
last_stop: 20
replay: s1
tabs: {wired: [2, 5], list: [1, 2, 3], lists: {5: [3, 1, 5, 2]}, labels: {additional: 2, activity_2: 2}}
slides:
  - {rpn: "--+"}
  - {rpn: "-+-"})"),
              packages::registry());
  const std::string root = "u_0_less_1_se_a_b_c";
  run("click " + root + ".start\ntick");
  auto moves = [&](const std::string& tab) {
    Lines out;
    for (const auto& l : run("click " + root + "." + tab))
      if (l.find(" move ") != std::string::npos) out.push_back(l.substr(l.find(".button_") + 1));
    return out;
  };
  EXPECT_EQ(moves("button_2"), (Lines{"button_2 395.2 8", "button_1 323.45 4.2", "button_3 323.45 4.2"}));
  EXPECT_EQ(moves("button_5"),
            (Lines{"button_3 323.45 4.2", "button_1 323.45 4.2", "button_5 323.45 8", "button_2 395.2 4.2"}));
}

// An A8 deck of the given tabs whose slide 1 alone shows next; `first` adds
// to slide 1's row.
std::string eightSlides(const std::string& tabs, const std::string& first = "") {
  std::string deck = "template: A8\nreplay: s1\ntabs: " + tabs + "\nslides:\n  - {rpn: \"--+\"" +
                     (first.empty() ? "" : ", " + first) + "}\n";
  for (int k = 2; k <= 8; ++k) deck += "  - {rpn: \"-+-\"}\n";
  return deck;
}

// Whether a tab has a look of its own for the pointer over it or pressing it.
bool hasPointerLooks(const stage::Symbol& tab) {
  return std::any_of(tab.art.begin(), tab.art.end(), [](const auto& i) { return i.look != stage::ButtonLook::Always; });
}

// NumberTabs' button_2, never wired and never shown or hidden by a script,
// stays off the stage; the wired tab's click lowers it all the same.
TEST(DeckTabs, AnUnwiredTabDoesNothingWhileTheWiredOneLowersIt) {
  Fixture run(package("u_0_less_1_se_a", eightSlides("{wired: [1]}")), packages::registry());
  run("click u_0_less_1_se_a.start\ntick");
  EXPECT_FALSE(run.clip("u_0_less_1_se_a.button_2").visible());
  EXPECT_EQ(run("click u_0_less_1_se_a.button_2"), Lines{});
  run("click u_0_less_1_se_a.button_1");
  EXPECT_EQ(run.clip("u_0_less_1_se_a.button_2").y(), 4.2);
  EXPECT_EQ(run.clip("u_0_less_1_se_a.button_2").x(), 395.2);
  EXPECT_FALSE(run.clip("u_0_less_1_se_a.button_2").visible()) << "lowering moves a tab and shows none";
}

// A tab that does nothing does not look like one that works: it draws faded,
// with one look for every state. Where entry frames show it, it keeps its
// place and shownness; where no script shows or hides it, it stays off the
// stage; the deck's hidden tabs stay hidden whether wired or not.
TEST(DeckTabs, ATabThatNoClickAnswersDrawsFadedAndOneThatNothingShowsStaysOffTheStage) {
  Fixture run(package("u_0_less_1_2_se_a_b",
                      eightSlides("{wired: [1, 3, 5], idle: [2], hidden: [5]}", "tabs: \"+1 +3 +4\"")),
              packages::registry());
  const std::string root = "u_0_less_1_2_se_a_b.button_";
  run("click u_0_less_1_2_se_a_b.start\ntick");
  struct Case {
    int tab;
    bool answers, shown;
  };
  const Case cases[] = {{1, true, true}, {2, false, false}, {3, true, true}, {4, false, true}, {5, true, false}};
  for (const auto& c : cases) {
    const auto& tab = run.clip(root + std::to_string(c.tab));
    EXPECT_EQ(hasPointerLooks(tab.symbol()), c.answers) << c.tab;
    EXPECT_EQ(tab.visible(), c.shown) << c.tab;
    EXPECT_EQ(tab.x(), player::tabColumn(c.tab)) << c.tab;
  }
  EXPECT_EQ(captionOf(run.clip(root + "4").symbol()), "More b") << "a faded tab still names its part";
}

// The tabs stand from slide 1 on, which wires them: the start screen shows
// none, also when reached again, and slide 1 places them afresh and wires
// them, on its entry frame or the frame after it, whether or not the return
// ran frame 1. The tab that frame 1 hides stands there alone, hidden and
// faded, and stays hidden on slide 1.
TEST(DeckTabs, TabsWaitForStartAndStandAfreshAfterAReturn) {
  struct Case {
    const char* start;  // the frame of "start"
    const char* wiring;
    const char* back;  // the control on slide 1 that leads to "start"
  };
  const Case cases[] = {{"1", "8", "pre_btn"}, {"1", "9", "reloadBtn"}, {"3", "8", "pre_btn"}, {"3", "9", "reloadBtn"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("start on ") + c.start + ", wired on " + c.wiring);
    const std::string deck = std::string("start_label: ") + c.start +
                             "\ntabs: {wired: [1, 3, 4], frame1_hides: [4], labels: {activity_1: 2}, wiring: " + c.wiring +
                             R"(}
entries: [8, 16, 25]
last_stop: 30
replay: start
hide_start: []
slides:
  - {rpn: "+++", tabs: "+1 +3 -4", say: {at: 1, role: "section a"}}
  - {rpn: "-+-", tabs: "-1 +3 +4", say: {at: 1, role: "section b"}}
  - {rpn: "-+-", tabs: "-1 +3 +4"})";
    Fixture run(package("u_0_less_1_2_se_a_b", deck), packages::registry());
    const std::string root = "u_0_less_1_2_se_a_b.";
    const auto expectStartScreen = [&](const char* when) {
      SCOPED_TRACE(when);
      for (const char* tab : {"button_1", "button_2", "button_3"}) EXPECT_FALSE(run.stage().find(root + tab)) << tab;
      const auto& hidden = run.clip(root + "button_4");
      EXPECT_FALSE(hidden.visible());
      EXPECT_FALSE(hasPointerLooks(hidden.symbol()));
    };
    run("tick");
    expectStartScreen("opened");
    run("click " + root + "start\ntick 3");
    EXPECT_FALSE(run.clip(root + "button_4").visible()) << "as frame 1 left it";
    EXPECT_TRUE(hasPointerLooks(run.clip(root + "button_4").symbol()));
    run("click " + root + c.back + "\ntick 10");
    expectStartScreen("reached again");
    run("click " + root + "start\ntick 3");
    EXPECT_EQ(run.clip(root + "button_3").listeners(stage::Event::Click).size(), 1u);
    run("click " + root + "button_3");
    EXPECT_EQ(run.clip("u_0_less_1_2_se_a_b").number("slide_jamping"), 2) << "activity_1 opens slide 2";
  }
}

// "number" and the activity labels stand on the first slide of their part
// that carries content; the additional labels on the first such slide of a
// later run, which next from there does not reach, else on the first. A
// part without content keeps its first slide.
TEST(DeckTabs, TheRuleStandsEachLabelOnASlideWithContent) {
  struct Row {
    const char* rpn;
    const char* tabs;
    bool says;
  };
  struct Case {
    const char* what;
    const char* package;
    const char* tabs;
    std::vector<Row> rows;  // slides 1 to 6
    std::map<std::string, int> slides;
  };
  const char* const a = "+1 -3 -4";
  const char* const b = "-1 +3 +4";
  const Case cases[] = {
      {"slide 1 silent, a later run with content", "u_0_less_1_se_a", "{wired: [1, 2]}",
       {{"--+", "", false}, {"-+-", "", true}, {"--+", "", false}, {"-++", "", false}, {"-+-", "", true}, {"-+-", "", false}},
       {{"number", 2}, {"additional", 5}}},
      {"the later runs silent", "u_0_less_1_se_a", "{wired: [1, 2]}",
       {{"--+", "", true}, {"-++", "", false}, {"-+-", "", true}, {"--+", "", false}, {"-++", "", false}, {"-+-", "", false}},
       {{"number", 1}, {"additional", 1}}},
      {"a part's first slide silent", "u_0_less_1_2_se_a_b", "{wired: [1, 3, 4]}",
       {{"--+", a, true}, {"-+-", b, false}, {"--+", b, true}, {"-+-", b, false}, {"--+", b, false}, {"-+-", b, true}},
       {{"activity", 1}, {"activity_1", 3}, {"additional_1", 6}}},
      {"a part without content", "u_0_less_1_2_se_a_b", "{wired: [1, 3]}",
       {{"--+", a, true}, {"-+-", "", false}, {"--+", b, false}, {"-+-", "", false}, {"--+", "", false}, {"-+-", "", false}},
       {{"activity", 1}, {"activity_1", 3}}},
      // Slide 2 shows section a's activity tab beside section b's
      // additional one: it belongs to section a.
      {"a slide of one section beside the other's tab", "u_0_less_1_2_se_a_b", "{wired: [1, 3, 4]}",
       {{"--+", a, true}, {"-+-", "+1 -3 +4", true}, {"--+", b, true}, {"-++", b, false}, {"-+-", b, true}, {"-+-", b, false}},
       {{"activity", 1}, {"activity_1", 3}, {"additional_1", 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string deck = "entries: [8, 16, 25, 33, 42, 51]\nlast_stop: 58\nreplay: s1\ntabs: " + std::string(c.tabs) +
                       "\nslides:\n";
    for (const auto& row : c.rows)
      deck += "  - {rpn: \"" + std::string(row.rpn) + "\", tabs: \"" + row.tabs + "\"" +
              (row.says ? ", say: {at: 1, role: \"says\"}" : "") + "}\n";
    Fixture run(package(c.package, deck), packages::registry());
    const auto& main = *run.clip(c.package).package()->main;
    for (const auto& [label, slide] : c.slides)
      EXPECT_EQ(main.frameOfLabel(label), main.slides[static_cast<std::size_t>(slide - 1)].entry) << label;
  }
}

// A label that the deck stands on a slide of another section, and a label
// of the deck's own, read the section of the slide they open: as its
// activity tab where that one opens the same slide, else as more.
TEST(DeckTabs, ATabWhoseLabelStandsInAnotherSectionReadsThatSection) {
  const std::string shows = "  - {rpn: \"-+-\", tabs: \"-1 +3 +4\"}\n";
  const auto captions = [&](const std::string& tabs) {
    Fixture run(package("u_0_less_1_2_se_a_b", "entries: [8, 16, 25]\nlast_stop: 30\nreplay: s1\ntabs: {wired: [1, 3, 4], " +
                                                   tabs + "}\nslides:\n  - {rpn: \"--+\", tabs: \"+1 -3 -4\"}\n" + shows + shows),
                packages::registry());
    std::string out;
    for (int tab : {1, 3, 4}) out += (out.empty() ? "" : ", ") + captionOfTab(run.clip("u_0_less_1_2_se_a_b"), tab);
    return out;
  };
  EXPECT_EQ(captions("labels: {activity: 1}"), "Section a, Section b, More b");
  EXPECT_EQ(captions("labels: {activity: 3}"), "More b, Section b, More b");
  EXPECT_EQ(captions("labels: {activity: 2, activity_1: 2}"), "Section b, Section b, More b");
  EXPECT_EQ(captions("leads: {4: ex}, labels: {ex: 1}"), "Section a, Section b, Section a");
  EXPECT_EQ(captions("leads: {4: ex}, labels: {ex: 3}"), "Section a, Section b, More b");
}

// Where two tabs of one column show at once, the pointer finds the one that
// answers: a tab without a handler stands below it, whatever its number.
TEST(DeckTabs, ATabWithoutAHandlerStandsBelowTheOneThatAnswers) {
  Fixture run(package("u_0_less_1_se_a_b_c", eightSlides("{wired: [3], idle: [1]}", "tabs: \"+1 +3\"")),
              packages::registry());
  run("click u_0_less_1_se_a_b_c.start\ntick");
  const auto& stage = run.stage();
  const auto box = stage.bounds(run.clip("u_0_less_1_se_a_b_c.button_1"));
  const stage::Instance* hit = stage.pointerTargetAt(box.x + box.w / 2, box.y + box.h / 2);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "button_3");
}

TEST(DeckTabs, TheThirdPairStandsBesideTheFirstTwo) {
  // activity_2 left shown beside activity_1 in their column: both show whole.
  Fixture run(package("u_0_less_1_se_a_b_c", eightSlides("{wired: [1, 3, 5]}", "tabs: \"^3 ^5 | -1 +3 +5\"")),
              packages::registry());
  run("click u_0_less_1_se_a_b_c.start\ntick");
  const auto& stage = run.stage();
  const auto hitsItself = [&](const std::string& tab) {
    const auto box = stage.bounds(run.clip("u_0_less_1_se_a_b_c." + tab));
    return stage.pointerTargetAt(box.x + box.w / 2, box.y + box.h / 2) == &run.clip("u_0_less_1_se_a_b_c." + tab);
  };
  EXPECT_TRUE(hitsItself("button_3"));
  EXPECT_TRUE(hitsItself("button_5"));
  EXPECT_DOUBLE_EQ(stage.bounds(run.clip("u_0_less_1_se_a_b_c.button_5")).x,
                   stage.bounds(run.clip("u_0_less_1_se_a_b_c.button_3")).x + 2 * (395.2 - 323.45));
}

// A tab that `leads` to another pair's label reads that label's letter.
TEST(DeckTabs, ATabThatLeadsElsewhereReadsWhereItLeads) {
  Fixture run(package("u_0_less_1_se_a_b_c", eightSlides("{wired: [1, 4, 6], leads: {4: additional_2, 6: activity_2}, "
                                                         "labels: {additional_2: 2, activity_2: 3}}",
                                                         "tabs: \"+1 +4 +6\"")),
              packages::registry());
  const auto caption = [&](int tab) { return captionOfTab(run.clip("u_0_less_1_se_a_b_c"), tab); };
  EXPECT_EQ(caption(1), "Section a");
  EXPECT_EQ(caption(4), "More c");
  EXPECT_EQ(caption(6), "Section c");
}

TEST(DeckTabs, ShownRunsEndEachSlidesStepWithTheirTabsInButtonOrder) {
  // Slide 2 writes its own step and keeps it; slide 4 lies in no run and
  // touches no tab; button_2 stands hidden and nothing names it.
  Fixture run(package("u_0_less_1_2_se_a_b", R"(entries: [8, 16, 25, 33]
last_stop: 40
replay: s1
tabs: {wired: [1, 3, 4], shown: {1-2: [1], 3: [4, 3]}, hidden: [2]}
slides:
  - {rpn: "--+"}
  - {rpn: "-++", tabs: "+1 +3"}
  - {rpn: "-++", tabs: "^3 |"}
  - {rpn: "-+-"})"),
              packages::registry());
  const std::string root = "u_0_less_1_2_se_a_b";
  // The entry frame's tab statements and its slide number, without ticks.
  auto steps = [&](const std::string& control) {
    Lines out;
    for (const auto& l : run("click " + root + "." + control)) {
      const std::string body = l.substr(l.find(' ') + 1);
      const bool statement = body.rfind("listen", 0) != 0 && body.rfind("new", 0) != 0;
      if (body.find(root + ".button_") != std::string::npos && statement) out.push_back(body);
      if (body.rfind("field " + root + " slide_jamping", 0) == 0) out.push_back("slide");
    }
    return out;
  };
  const std::string tab = root + ".button_";
  EXPECT_EQ(steps("start"), (Lines{"move " + tab + "1 323.45 8", "slide", "show " + tab + "1", "hide " + tab + "3",
                                   "hide " + tab + "4"}));
  EXPECT_EQ(steps("nxt_btn"), (Lines{"slide", "show " + tab + "1", "show " + tab + "3"}));
  EXPECT_EQ(steps("nxt_btn"), (Lines{"move " + tab + "3 323.45 8", "slide", "hide " + tab + "1", "show " + tab + "3",
                                     "show " + tab + "4"}));
  EXPECT_EQ(steps("nxt_btn"), Lines{"slide"});
  EXPECT_FALSE(run.clip(tab + "2").visible());
}

// ---- templates, captions, diagnostics ---------------------------------------

TEST(SlideTemplates, GiveTheirEntriesAndLastStops) {
  struct Case {
    const char* name;
    int slide;
    int entry;
    std::vector<int> lastStops;
  };
  const Case cases[] = {
      {"A16", 16, 146, {153}},  {"A8", 8, 70, {80}},       {"A9", 9, 81, {89}},     {"A10", 10, 90, {97}},
      {"A20", 16, 146, {191, 218}}, {"A20", 17, 156, {191, 218}}, {"A16b", 8, 70, {151}}, {"A16b", 9, 79, {151}},
      {"A16b9", 9, 79, {90}},   {"A16c", 14, 125, {149}},  {"A16c", 15, 134, {149}}, {"B19", 19, 175, {184}},
      {"B2", 2, 18, {27}},      {"B6", 6, 58, {67, 79}},   {"B7", 7, 68, {79}},     {"B8", 8, 78, {86}},
  };
  for (const auto& c : cases) {
    const auto t = player::slideTemplate(c.name);
    ASSERT_TRUE(t) << c.name;
    EXPECT_EQ(t->entries.at(c.slide - 1), c.entry) << c.name << " slide " << c.slide;
    EXPECT_EQ(t->lastStops, c.lastStops) << c.name;
    EXPECT_EQ(t->entries.front(), 8);
  }
  EXPECT_TRUE(player::slideTemplate("Br34")->respaced());
  EXPECT_EQ(player::slideTemplate("Ar6")->slides, 6);
  for (const char* bad : {"Br1", "Br35", "Cr5", "A17", "Br", "Brx"}) EXPECT_FALSE(player::slideTemplate(bad)) << bad;
}

TEST(SlideTemplates, AnInnerSlideStopsJustBeforeTheNextEntry) {
  // A20's slide 16 holds on 155, A16b's slide 8 on 78, A16c's slide 14 on 133.
  for (const auto& [name, slide, stop] : {std::tuple{"A20", 16, 155}, {"A16b", 8, 78}, {"A16c", 14, 133}}) {
    const auto t = player::slideTemplate(name);
    EXPECT_EQ(t->entries.at(slide) - 1, stop) << name;
  }
}

TEST(DeckCaption, ComesFromThePackageName) {
  EXPECT_EQ(player::look::caption("u_1_less_6_7_se_h_i"), "Unit 1 - Lessons 6-7 - Sections h, i");
  EXPECT_EQ(player::look::caption("u_1_less_1_se_a"), "Unit 1 - Lesson 1 - Section a");
  EXPECT_EQ(player::look::caption("u_3_less_5_6_se_ h_i"), "Unit 3 - Lessons 5-6 - Sections h, i");
  EXPECT_EQ(player::look::caption("u_24_less_1_se_a_b_c"), "Unit 24 - Lesson 1 - Sections a, b, c");
  EXPECT_EQ(player::look::caption("vocabulary"), "vocabulary");
  EXPECT_EQ(player::look::caption("u_x_less_1_se_a"), "u_x_less_1_se_a");
}

// The counter the deck's look shows on `frame`, or "" for none.
std::string counterOn(const stage::Symbol& deck, int frame) {
  for (const auto& item : deck.art)
    if (item.shape == stage::Shape::Text && item.text.rfind("Slide ", 0) == 0 && item.from <= frame && frame <= item.to)
      return item.text;
  return "";
}

// Slides 1 to `counted` read "Slide k of <counted>"; the rest show none.
void expectCounters(const stage::Symbol& deck, int counted, const std::string& which) {
  for (std::size_t i = 0; i < deck.slides.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    const std::string counter = k <= counted ? "Slide " + std::to_string(k) + " of " + std::to_string(counted) : "";
    EXPECT_EQ(counterOn(deck, deck.slides[i].entry), counter) << which << ", slide " << k;
  }
}

// Six slides; slide 1 speaks, slide 3 sets the number 7. A case adds what
// makes later slides carry content.
TEST(DeckCounter, CountsByPlaceUpToTheLastSlideThatCarriesContent) {
  const std::string rows = R"(slides:
  - {rpn: "--+", say: {at: 1, role: "first"}}
  - {rpn: "-++"}
  - {rpn: "-++", number: 7, label: s7}
  - {rpn: "-++"}
  - {rpn: "-++"}
  - {rpn: "-+-"})";
  const std::string frames = "entries: [8, 16, 25, 33, 42, 51]\nlast_stop: 58\nreplay: s1\ntabs: {wired: [1]}\n";
  struct Case {
    const char* what;
    std::string clips;  // the deck's clips
    std::string extra;  // the class's own keys
    std::string last;   // the last slide's row, in place of the table's
    int counted;
  };
  const Case cases[] = {
      {"the narration alone", "", "", "", 1},
      {"the class's clip on slide 4", "", "children: [{name: pic, symbol: Pic, frames: [33, 40]}]", "", 4},
      {"the class's clip over every frame, a part", "", "children: [{name: backdrop, symbol: Pic}]", "", 1},
      {"the deck's clip on slide 5", "clips: [{name: board, symbol: Pic, slide: 5, x: 0, y: 100}]\n", "", "", 5},
      {"the last slide speaking", "", "", R"(  - {rpn: "-+-", say: {at: 1, role: "last"}})", 6},
  };
  for (const auto& c : cases) {
    std::string table = rows;
    if (!c.last.empty()) table = table.substr(0, table.rfind("\n  - ")) + "\n" + c.last;
    const bool placesPic = !(c.clips + c.extra).empty();
    const std::string yaml = package("u_0_less_1_se_a", frames + c.clips + table, c.extra) +
                             (placesPic ? "  Pic: {art: [{rect: [0, 0, 10, 10]}]}\n" : "");
    Fixture run(yaml, packages::registry());
    expectCounters(*run.clip("u_0_less_1_se_a").package()->main, c.counted, c.what);
  }
}

// The caption that the class at `path` (child names from `holder`) reads
// first, or "" where it reads none.
std::string captionAt(const stage::Symbol& holder, const std::string& path) {
  const stage::Symbol* at = &holder;
  std::istringstream names(path);
  for (std::string name; std::getline(names, name, '.');) {
    const auto* placed = at->placement(name);
    if (!placed) return "no " + name;
    at = placed->symbol.get();
  }
  for (const auto& item : at->art)
    if (item.shape == stage::Shape::Text) return item.text;
  return "";
}

// Slide 1 holds three one-button reveals, listed out of reading order and
// two of them of one class; slide 2 one (`lone`) above a board of two
// buttons. Alike boards read by their place, rows from the top (`second`
// stands a little higher than `first`, in its row) and each left to right;
// a board of several takes as many numbers as it has buttons.
TEST(DeckBoards, AlikeBoardsOfASlideReadByTheirPlace) {
  const std::string deck = R"(template: B2
replay: s1
tabs: {wired: [1]}
clips:
  - {name: third, symbol: Reveal, slide: 1, x: 40, y: 250}
  - {name: second, symbol: Another, slide: 1, x: 400, y: 54}
  - {name: first, symbol: Reveal, slide: 1, x: 40, y: 60}
  - {name: lone, symbol: Another, slide: 2, x: 40, y: 60}
  - {name: pair, symbol: Pair, slide: 2, x: 40, y: 200}
slides:
  - {rpn: "--+", say: {at: 1, role: "the instruction"}}
  - {rpn: "-+-"})";
  const std::string classes = R"(  Reveal: {kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}}
  Another: {kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}}
  Pair: {kit: {kind: RevealButton, variant: silent, buttons: [{btn: b1, to: ans_1}, {btn: b2, to: ans_2}]}}
)";
  Fixture run(package("u_0_less_1_se_a", deck) + classes, packages::registry());
  const stage::Symbol& main = *run.clip("u_0_less_1_se_a").package()->main;
  const std::pair<const char*, const char*> captions[] = {
      {"first.b", "Show 1"},  {"first.ans_1", "Answer 1"}, {"second.b", "Show 2"}, {"second.ans_1", "Answer 2"},
      {"third.b", "Show 3"},  {"third.ans_1", "Answer 3"}, {"lone.b", "Show 1"},   {"lone.ans_1", "Answer 1"},
      {"pair.b1", "Show 2"},  {"pair.ans_2", "Answer 3"}};
  for (const auto& [path, caption] : captions) EXPECT_EQ(captionAt(main, path), caption) << path;

  // Each place's copy still plays its own answer.
  run("click u_0_less_1_se_a.start\ntick 12\nclick u_0_less_1_se_a.third.b\ntick 2");
  EXPECT_GT(run.clip("u_0_less_1_se_a.third.ans_1").frame(), 1);
  EXPECT_EQ(run.clip("u_0_less_1_se_a.first.ans_1").frame(), 1);
}

TEST(DeckPanels, FamilyFormGroupAndNumberFollowTheNameAndTheSet) {
  using kit::PanelFamily;
  using kit::PanelForm;
  using Names = std::vector<std::string>;
  const Names usual = {"fu", "mm_6", "sk"};
  const Names five = {"fu1", "fu2", "mm_6", "mm_7", "sk"};
  const Names alone = {"fu3", "mm_8", "sk"};
  const Names pair = {"fu", "m_1", "m_2", "sk"};
  const Names six = {"fu1", "fu2", "mm_6", "mm_7", "ol_1", "ol_2"};
  struct Case {
    const char* name;
    const Names* set;
    PanelFamily family;
    PanelForm form;
    Names group;
    int member;  // the number its tab carries, 0 for none
  };
  const Case cases[] = {
      {"fu", &usual, PanelFamily::LearningOutcomes, PanelForm::Plain, {}, 0},
      {"mm_6", &usual, PanelFamily::Mm06, PanelForm::Labels, {}, 0},
      {"sk", &usual, PanelFamily::Skiopioup, PanelForm::Plain, {}, 0},
      {"fu1", &five, PanelFamily::LearningOutcomes, PanelForm::Plain, {"fu2", "fu3"}, 1},
      {"fu2", &five, PanelFamily::LearningOutcomes, PanelForm::Plain, {"fu1", "fu3"}, 2},
      {"mm_6", &five, PanelFamily::Mm06, PanelForm::Plain, {"mm_7", "mm_8"}, 1},
      {"mm_7", &five, PanelFamily::Mm06, PanelForm::Plain, {"mm_6", "mm_8"}, 2},
      {"sk", &five, PanelFamily::Skiopioup, PanelForm::Plain, {}, 0},
      {"fu3", &alone, PanelFamily::LearningOutcomes, PanelForm::Plain, {"fu1", "fu2"}, 0},
      {"mm_8", &alone, PanelFamily::Mm06, PanelForm::Plain, {"mm_6", "mm_7"}, 0},
      {"m_1", &pair, PanelFamily::Mm06, PanelForm::Labels, {"m_2"}, 1},
      {"ol_2", &six, PanelFamily::Skiopioup, PanelForm::Plain, {"ol_1"}, 2},
  };
  for (const auto& c : cases) {
    const auto kind = player::panelKind(c.name, *c.set);
    EXPECT_EQ(kind.family, c.family) << c.name;
    EXPECT_EQ(kind.form, c.form) << c.name;
    EXPECT_EQ(kind.group, c.group) << c.name;
    EXPECT_EQ(kind.member, c.member) << c.name;
  }
}

TEST(DeckDiagnostics, NameTheFieldAndTheReason) {
  const std::string two = "  - {rpn: \"--+\"}\n  - {rpn: \"-+-\"}";
  struct Case {
    std::string deck;
    std::string extra;
    const char* reason;
  };
  const std::string frames = "entries: [8, 16]\nlast_stop: 20\nreplay: s1\ntabs: {wired: [1]}\n";
  const Case cases[] = {
      {frames + "slides:\n  - {rpn: \"+-\"}\n  - {rpn: \"-+-\"}", "", "expected three of +"},
      {"template: A9\nreplay: s1\ntabs: {wired: [1]}\nslides:\n" + two, "", "A9 has 9 slides, the table 2"},
      {"template: Z2\nreplay: s1\ntabs: {wired: [1]}\nslides:\n" + two, "", "no slide template named \"Z2\""},
      {"template: Br2\nreplay: s1\ntabs: {wired: [1]}\nslides:\n" + two, "", "slide 1 needs its entry frame"},
      {"entries: [8, 16]\nreplay: s1\ntabs: {wired: [1]}\nslides:\n" + two, "", "the last slide needs its stop"},
      {"entries: [9, 16]\nlast_stop: 20\nreplay: s1\ntabs: {wired: [1]}\nslides:\n" + two, "", "slide 1 enters on frame 8"},
      {frames + "slides:\n  - {rpn: \"--+\", stop: 17}\n  - {rpn: \"-+-\"}", "", "stops within its frames 8 to 15"},
      {frames + "slides:\n  - {rpn: \"--+\", say: {at: 8, role: r}}\n  - {rpn: \"-+-\"}", "", "frame 16 lies after slide 1"},
      {frames + "slides:\n  - {rpn: \"--+\", say: [{at: 1, role: a}, {at: 2, role: b}]}\n  - {rpn: \"-+-\"}", "",
       "second narration needs its own field suffix"},
      {frames + "slides:\n  - {rpn: \"--+\", say: {at: 1, role: a, n: \"2\"}}\n  - {rpn: \"-+-\", say: {at: 1, role: b}}",
       "", "suffix \"2\" is given twice: slide 2's narration has it by default"},
      {frames + "slides:\n  - {rpn: \"--+\", say: {at: 1, role: a, file: \"../x\"}}\n  - {rpn: \"-+-\"}", "",
       "leaves the application folder"},
      {frames + "slides:\n  - {rpn: \"--+\", tabs: \"+7\"}\n  - {rpn: \"-+-\"}", "", "\"7\" is not a tab"},
      {frames + "slides:\n  - {rpn: \"--+\", tabs: \"+1 | ^1\"}\n  - {rpn: \"-+-\"}", "", "shown and hidden after the slide number"},
      {frames + "slides:\n  - {rpn: \"--+\", tabs: \"*1\"}\n  - {rpn: \"-+-\"}", "", "unknown tab step \"*1\""},
      {frames + "slides:\n  - {rpn: \"--+\", stop_all: later}\n  - {rpn: \"-+-\"}", "", "expected entry, none or frames"},
      {frames + "slides:\n  - {rpn: \"--+\", sound: 1}\n  - {rpn: \"-+-\"}", "", "unknown key"},
      {"entries: [8, 16]\nlast_stop: 20\nreplay: s9\ntabs: {wired: [1]}\nslides:\n" + two, "", "no label \"s9\""},
      {"entries: [8, 16]\nlast_stop: 20\nhide_start: [3]\nreplay: s1\ntabs: {wired: [1]}\nslides:\n" + two, "",
       "no slide 3"},
      {"entries: [8, 16]\nlast_stop: 20\nreplay: s1\ntabs: {wired: [1], wiring: 10}\nslides:\n" + two, "",
       "wired on slide 1's entry frame or on the frame after it"},
      {"entries: [8, 16]\nlast_stop: 20\nreplay: s1\ntabs: {wired: [1], leads: {1: odd}}\nslides:\n" + two, "",
       "\"odd\" needs its slide under tabs.labels"},
      {"entries: [8, 16]\nlast_stop: 20\nreplay: s1\ntabs: {wired: [1], lists: {2: [1]}}\nslides:\n" + two, "",
       "tab 2 is not wired"},
      {"entries: [8, 16]\nlast_stop: 20\nreplay: s1\ntabs: {wired: [1], shown: {1-2: [1], 2: [3]}}\nslides:\n" + two,
       "", "slide 2 stands in two runs"},
      {"entries: [8, 16]\nlast_stop: 20\nreplay: s1\ntabs: {wired: [1], shown: {1-3: [1]}}\nslides:\n" + two, "",
       "no slide 3"},
      {"entries: [8, 16]\nlast_stop: 20\nreplay: s1\ntabs: {wired: [1], shown: {first: [1]}}\nslides:\n" + two, "",
       "\"first\" is not a slide or a run of slides"},
      {"entries: [8, 16]\nlast_stop: 20\nreplay: s1\ntabs: {wired: [1], shown: {2-1: [1]}}\nslides:\n" + two, "",
       "a run goes from its first slide to its last"},
      {frames + "clips: [{name: c, symbol: Nothing, slide: 1}]\nslides:\n" + two, "", "no class named \"Nothing\""},
      {frames + "clips: [{name: c, symbol: main, slide: 3}]\nslides:\n" + two, "", "no slide 3"},
      {frames + "slides:\n" + two, "labels: {s2: 3}", "the label \"s2\" is placed twice"},
      {frames + "slides:\n  - {rpn: \"--+\", label: s2}\n  - {rpn: \"-+-\"}", "", "the label \"s2\" is given twice: slide 2 has it by default"},
      {"entries: [8, 16]\nlast_stop: 20\nreplay: first\ntabs: {wired: [1]}\nslides:\n  - {rpn: \"--+\", label: first}\n  - {rpn: \"-+-\"}",
       "", "no label \"s1\" on the deck, where start leads"},
      {frames + "slides:\n  - {rpn: \"--+\"}\n  - {rpn: \"-+-\", number: 0}", "", "a slide number counts from 1"},
      {frames + "slides:\n" + two, "handlers: {nxt_btn_click: [stop]}", "defined twice"},
  };
  for (const auto& c : cases) {
    try {
      format::readPackage(package("u_0_less_1_se_a", c.deck, c.extra), "deck.yaml", packages::registry());
      ADD_FAILURE() << "accepted: " << c.reason;
    } catch (const format::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("deck.yaml:", 0), 0u) << e.what();
    }
  }
}

// Each error stands at the entry to change: the frame written out of order,
// the name an author wrote where another slide or tab takes it by default,
// the key of a run or a tab.
TEST(DeckDiagnostics, StandAtTheEntryToChange) {
  const std::string three = "slides:\n  - {rpn: \"--+\"}\n  - {rpn: \"-++\"}\n  - {rpn: \"-+-\"}";
  const std::string deck = "last_stop: 30\nreplay: s1\n";
  const std::string frames = "entries: [8, 16, 24]\n" + deck;
  const std::string tabs = "tabs: {wired: [1]}\n";
  const auto slides = [](const std::string& first, const std::string& second) {
    return "slides:\n  - {rpn: \"--+\"" + first + "}\n  - {rpn: \"-++\"" + second + "}\n  - {rpn: \"-+-\"}";
  };
  struct Case {
    std::string deck;
    std::string extra;
    const char* field;
    const char* reason;
  };
  const Case cases[] = {
      {"entries: [8, 24, 16]\n" + deck + tabs + three, "", "symbols.main.deck.entries[3]",
       "entry frames rise from slide to slide: slide 3 enters on frame 16, slide 2 on frame 24"},
      {"entries: [9, 16, 24]\n" + deck + tabs + three, "", "symbols.main.deck.entries[1]", "slide 1 enters on frame 8"},
      {frames + tabs + slides("", ", entry: 8"), "", "symbols.main.deck.slides[2].entry", "slide 2 enters on frame 8"},
      // A row's own entry, in place of the deck's, out of order with the next slide's.
      {frames + tabs + "slides:\n  - {rpn: \"--+\"}\n  - {rpn: \"-++\", entry: 30}\n  - {rpn: \"-+-\"}", "",
       "symbols.main.deck.slides[2].entry", "slide 3 enters on frame 24, slide 2 on frame 30"},
      {"entries: [8, 16, 24]\nlast_stop: 20\nreplay: s1\n" + tabs + three, "", "symbols.main.deck.last_stop",
       "slide 3 enters on frame 24, after its stop on frame 20"},
      {frames + tabs + slides(", stop: 16", ""), "", "symbols.main.deck.slides[1].stop", "stops within its frames 8 to 15"},
      {frames + tabs + slides(", stop_all: [entry, 9]", ""), "", "symbols.main.deck.slides[1].stop_all[2]",
       "frame 17 lies after slide 1, which ends on frame 15"},
      {frames + tabs + slides(", label: s2", ""), "", "symbols.main.deck.slides[1].label",
       "the label \"s2\" is given twice: slide 2 has it by default"},
      {frames + tabs + slides("", ", label: s1"), "", "symbols.main.deck.slides[2].label",
       "the label \"s1\" is given twice: slide 1 has it by default"},
      {frames + tabs + slides(", label: a", ", label: a"), "", "symbols.main.deck.slides[2].label",
       "the label \"a\" is given twice: slide 1 gives it as well"},
      {frames + tabs + slides("", ", label: start"), "", "symbols.main.deck.slides[2].label",
       "the start screen has it by default"},
      {frames + tabs + slides("", ", label: number"), "", "symbols.main.deck.slides[2].label",
       "the label \"number\" is given twice: button_1 has it by default"},
      {frames + "tabs: {wired: [1], leads: {1: s2}, labels: {s2: 2}}\n" + three, "", "symbols.main.deck.tabs.leads.1",
       "the label \"s2\" is given twice: slide 2 has it by default"},
      {frames + tabs + slides(", say: {at: 1, role: a, n: \"2\"}", ", say: {at: 1, role: b}"), "",
       "symbols.main.deck.slides[1].say.n", "the narration suffix \"2\" is given twice: slide 2's narration has it by default"},
      {frames + tabs + three, "labels: {s2: 3}", "symbols.main.labels.s2", "the label \"s2\" is placed twice"},
      {frames + "tabs: {wired: [1], labels: {additional: 2}}\n" + three, "", "symbols.main.deck.tabs.labels.additional",
       "no tab of the deck leads to \"additional\": its tabs lead to \"number\""},
      {frames + "tabs: {wired: [1], shown: {1-2: [1], 2: [3]}}\n" + three, "", "symbols.main.deck.tabs.shown.2",
       "slide 2 stands in two runs"},
      {frames + "tabs: {wired: [1], shown: {1-4: [1]}}\n" + three, "", "symbols.main.deck.tabs.shown.1-4", "no slide 4"},
      {frames + "tabs: {wired: [1], lists: {2: [1]}}\n" + three, "", "symbols.main.deck.tabs.lists.2", "tab 2 is not wired"},
      {frames + "tabs: {wired: [1], leads: {7: odd}}\n" + three, "", "symbols.main.deck.tabs.leads.7", "\"7\" is not a tab"},
      {frames + tabs + "clips: [{name: c, symbol: main, slide: [2, 4]}]\n" + three, "", "symbols.main.deck.clips[1].slide",
       "no slide 4"},
  };
  for (const auto& c : cases) {
    try {
      format::readPackage(package("u_0_less_1_se_a", c.deck, c.extra), "deck.yaml", packages::registry());
      ADD_FAILURE() << "accepted: " << c.reason;
    } catch (const format::Error& e) {
      EXPECT_EQ(e.field(), c.field) << e.what();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}

// ---- shipped decks ------------------------------------------------------------

std::shared_ptr<const stage::Package> shipped(const std::string& name) {
  auto read = packages::readerFor(ORVESSA_APP_FOLDER)("Content/" + name);
  EXPECT_TRUE(read.package) << read.error;
  return read.package;
}

// Decks of both variants, with two and three letters, with tabs that lead
// to another pair's label or whose label stands on another section's slides
// (they read the part they open), one requested with a blank, and tails;
// the counter stops where the checker's reach walk finds the last content.
TEST(ShippedDecks, TabsReadTheirPartsAndCountersStopAtTheLastContent) {
  struct Case {
    const char* request;
    int counted;
    std::vector<std::pair<int, const char*>> tabs;
  };
  const Case cases[] = {
      {"u_10_less_3_5_se_a", 5, {{1, "Section a"}, {2, "More a"}}},
      {"u_1_less_6_7_se_h_i", 4, {{1, "Section h"}, {2, "More h"}, {3, "Section i"}, {4, "More i"}}},
      {"u_6_less_1_se_a_b_c", 7, {{2, "More a"}, {3, "Section b"}, {4, "More b"}, {5, "Section c"}, {6, "Section c"}}},
      {"u_4_less_3_4_se_c_d", 8, {{1, "More d"}, {3, "Section d"}, {4, "More d"}}},
      {"u_15_less_2_se_b_c_d", 8, {{2, "More b"}, {3, "Section d"}, {5, "Section d"}}},
      {"u_24_less_1_se_a_b_c", 6, {{1, "Section a"}, {3, "Section b"}, {4, "More a"}, {5, "Section c"}}},
      {"u_3_less_5_6_se_ h_i", 10, {{1, "Section h"}, {3, "Section i"}}},
      {"u_12_less_7_8_se_f_g", 15, {{3, "Section g"}, {5, ""}}},
      {"u_20_less_7_8_se_g_h", 11, {{1, "Section g"}, {3, "Section h"}, {4, "More h"}}},
  };
  for (const auto& c : cases) {
    const auto package = shipped(c.request);
    if (!package) continue;
    const stage::Symbol& deck = *package->main;
    for (const auto& [tab, caption] : c.tabs) {
      const auto* placed = deck.placement("button_" + std::to_string(tab));
      ASSERT_TRUE(placed) << c.request << " " << tab;
      EXPECT_EQ(captionOf(*placed->symbol), caption) << c.request << ", button_" << tab;
    }
    expectCounters(deck, c.counted, c.request);
    const auto reach = headless::reachPackage(ORVESSA_APP_FOLDER, std::string("Content/") + c.request);
    ASSERT_FALSE(reach.content.empty()) << c.request;
    EXPECT_EQ(reach.content.back(), c.counted) << c.request;
  }
}

// A deck of two sections that shows its third pair's activity tab leaves it
// without a caption: the package has no section for it.
TEST(ShippedDecks, TheFadedThirdPairTabOfTwoSectionsCarriesNoCaption) {
  for (const char* request : {"u_12_less_7_8_se_f_g", "u_12_less_7_8_se_h_i", "u_13_less_2_3_se_d_e", "u_13_less_4_5_se_f_g",
                              "u_13_less_6_7_se_k_l", "u_14_less_5_6_se_g_h", "u_21_less_6_7_se_d_e"}) {
    const auto package = shipped(request);
    if (!package) continue;
    const auto* placed = package->main->placement("button_5");
    ASSERT_TRUE(placed) << request;
    EXPECT_EQ(captionOf(*placed->symbol), "") << request;
  }
}

// The glossary keeps its own tab and counts no slides.
TEST(ShippedDecks, TheGlossaryKeepsItsTab) {
  const auto package = shipped("vocabulary");
  ASSERT_TRUE(package);
  EXPECT_EQ(captionOf(*package->main->placement("button_1")->symbol), "a - d");
  expectCounters(*package->main, 0, "vocabulary");
}

}  // namespace
