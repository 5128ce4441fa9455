// The start button of every shipped deck: after Start no slide that next or
// the shown tabs reach shows it, and the start screen reached again shows one
// that answers the pointer and leads to slide 1. The start screen shows no
// tab, neither at first nor reached again, and slide 1 reached from it
// again has its tabs wired as the first time. One pass per deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shipped.h"
#include "stage/instance.h"
#include "tools/headless.h"

namespace {

namespace fs = std::filesystem;

// Ticks after a click within which a slide reaches its stop frame.
constexpr int kSettleTicks = 40;
// Far more next clicks than a deck has slides.
constexpr int kMaxSteps = 60;

std::vector<std::string> shippedPackages() {
  std::vector<std::string> out;
  for (const auto& file : shipped::packageFiles()) out.push_back(file.stem().string());
  return out;
}

// Visible, and every holder up to the top of the stage with it.
bool shown(const stage::Instance* clip) {
  if (!clip) return false;
  for (; clip; clip = clip->holder())
    if (!clip->visible()) return false;
  return true;
}

class ShippedStart : public testing::TestWithParam<std::string> {
 protected:
  ShippedStart() : session_(ORVESSA_APP_FOLDER, trace_) {}

  stage::Stage& stage() { return session_.stage(); }
  stage::Instance& deck() { return *stage().top(); }
  stage::Instance* child(const std::string& name) { return stage().find(deck().name() + "." + name); }
  bool takesClick(const std::string& name) {
    const stage::Instance* c = child(name);
    return shown(c) && !c->listeners(stage::Event::Click).empty();
  }
  void settle() {
    for (int i = 0; i < kSettleTicks; ++i) stage().tick();
    trace_.str("");
  }
  void click(const std::string& name) {
    session_.click(*child(name));
    settle();
  }
  // Where the deck stands, for messages: its slide, or its frame off the slides.
  std::string where() {
    const auto& slides = deck().symbol().slides;
    const int frame = deck().frame();
    for (std::size_t i = 0; i < slides.size(); ++i)
      if (frame >= slides[i].entry && frame <= slides[i].end) return "slide " + std::to_string(i + 1);
    return "frame " + std::to_string(frame);
  }
  // The tabs that stand shown, and those that take a click.
  std::set<std::string> tabs(bool clickable) {
    std::set<std::string> out;
    for (int k = 1; k <= 6; ++k) {
      const std::string tab = "button_" + std::to_string(k);
      if (clickable ? takesClick(tab) : shown(child(tab))) out.insert(tab);
    }
    return out;
  }
  void expectNoStart() {
    EXPECT_FALSE(shown(child("start"))) << where() << " shows the start button";
    visited_.insert(deck().frame());
  }
  // Next from here while it is shown, checking every slide it leads to.
  void followNext() {
    for (int step = 0; step < kMaxSteps && takesClick("nxt_btn"); ++step) {
      click("nxt_btn");
      if (visited_.count(deck().frame())) return;
      expectNoStart();
    }
  }
  // A press and release at the middle of the clip, as the pupil's pointer makes them.
  void pointerClick(const stage::Instance& clip) {
    const stage::Rect box = stage().bounds(clip);
    stage().pointerMove(box.x + box.w / 2, box.y + box.h / 2);
    stage().pointerDown();
    stage().pointerUp();
  }

  std::ostringstream trace_;
  headless::Session session_;
  std::set<int> visited_;  // the frames the checked states stood on
};

TEST_P(ShippedStart, NoSlideShowsItAndTheStartScreenReachedAgainLeadsToSlideOne) {
  ASSERT_TRUE(session_.openRequest("Content/" + GetParam()));
  settle();
  const auto& symbol = deck().symbol();
  if (symbol.slides.empty() || !symbol.frameOfLabel("start") || !child("start"))
    GTEST_SKIP() << "no deck with a start button";
  const auto slideOne = symbol.frameOfLabel("s1");
  ASSERT_TRUE(slideOne);
  ASSERT_TRUE(takesClick("start"));
  EXPECT_EQ(tabs(false), std::set<std::string>{}) << "the start screen shows no tab";

  click("start");
  const auto wiredOnSlideOne = tabs(true);
  expectNoStart();
  followNext();
  // Each wired tab, where it is shown, and next on from where it leads.
  std::set<std::string> tried;
  for (bool clicked = true; clicked;) {
    clicked = false;
    for (int k = 1; k <= 6 && !clicked; ++k) {
      const std::string tab = "button_" + std::to_string(k);
      if (tried.count(tab) || !takesClick(tab)) continue;
      tried.insert(tab);
      clicked = true;
      click(tab);
      expectNoStart();
      followNext();
    }
  }

  // Back to the start screen: previous on slide 1 where it is shown, else a
  // clip's jump to "start".
  stage().gotoFrame(deck(), std::string("s1"), true);
  settle();
  if (takesClick("pre_btn")) {
    click("pre_btn");
  } else {
    stage().gotoFrame(deck(), std::string("start"), true);
    settle();
  }
  ASSERT_TRUE(takesClick("start")) << "the start screen reached again, at " << where();
  EXPECT_EQ(tabs(false), std::set<std::string>{}) << "the start screen reached again shows no tab";
  pointerClick(*child("start"));
  EXPECT_EQ(deck().frame(), *slideOne) << "the start button leads to \"s1\"";
  settle();
  EXPECT_EQ(tabs(true), wiredOnSlideOne) << "slide 1 wires its tabs again";
}

INSTANTIATE_TEST_SUITE_P(All, ShippedStart, testing::ValuesIn(shippedPackages()), [](const auto& p) {
  std::string name = p.param;
  std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
});

}  // namespace
