// The drag boards, driven by the pointer over their generated look.
//
// Without art of the package's own, a board lays out its items as 112 x 44
// cards in rows of six from (20, 36) in steps of 130, lettered by their
// place; its targets as boxes under them in their own order, numbered, each
// with a row for the mark of every item it takes; and its generated buttons
// under the targets. The tests find every place on the clips themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>

#include "kit/drag_looks.h"
#include "kit_support.h"
#include "stage/value.h"

using namespace kit_support;
using testing_harness::Fixture;

namespace {

// A package whose main timeline holds one board of class Board.
std::string package(const std::string& board, const std::string& more = "") {
  return "package: demo\nmain: main\nsymbols:\n  main:\n    children:\n      - {name: board, symbol: Board}\n" +
         more + "  Board:\n" + board;
}

std::string number(double v) { return stage::numberText(v); }

// Presses at (fx, fy), drags to (tx, ty) and releases there.
std::string drag(double fx, double fy, double tx, double ty) {
  return "move " + number(fx) + " " + number(fy) + "\ndown\nmove " + number(tx) + " " + number(ty) + "\nup\n";
}

std::string child(const std::string& name) { return "demo.board." + name; }

stage::Rect bounds(Fixture& run, const std::string& name) { return run.stage().bounds(run.clip(child(name))); }

// Takes the item 10 units in from its top left and lets it go with its top
// left at (x, y).
std::string dragTo(Fixture& run, const std::string& item, double x, double y) {
  const stage::Rect from = bounds(run, item);
  return drag(from.x + 10, from.y + 10, x + 10, y + 10);
}
// The item let go with its top left on the target's place.
std::string dropOn(Fixture& run, const std::string& item, const std::string& target) {
  const auto& onto = run.clip(child(target));
  return dragTo(run, item, onto.globalX(), onto.globalY());
}

// The texts a clip's look shows on its current frame.
std::vector<std::string> textsOf(const stage::Instance& clip) {
  std::vector<std::string> out;
  for (const auto& item : clip.symbol().art)
    if (item.shape == stage::Shape::Text && clip.shows(item)) out.push_back(item.text);
  return out;
}
std::string captionOf(Fixture& run, const std::string& name) {
  const auto texts = textsOf(run.clip(child(name)));
  return texts.empty() ? "" : texts.front();
}

bool within(const stage::Rect& inner, const stage::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// ---- DragHome -----------------------------------------------------------------

const std::string kHideBoard = package(R"(
    kit: {kind: DragHome, variant: hide,
      items: {item_a: [hit_1, ans_1, ans_1_2], item_b: [hit_2, ans_2], item_c: hit_2}, setup: 1}
)");

TEST(DragHome, SetupRecordsHomesThenWiresPressAndReleaseThenHandCursors) {
  Fixture run(kHideBoard, kitRegistry());
  const Lines start = run.startTrace();
  const auto at = std::find(start.begin(), start.end(), "0 enter demo.board 1");
  ASSERT_NE(at, start.end());
  Lines expected = {"0 enter demo.board 1", "0 stop demo.board"};
  for (const char* k : {"1", "2", "3"}) {
    const auto& item = run.clip(child(std::string("item_") + char('a' + (*k - '1'))));
    expected.push_back(std::string("0 field demo.board alphabet") + k + "X " + number(item.x()));
    expected.push_back(std::string("0 field demo.board alphabet") + k + "Y " + number(item.y()));
  }
  for (const char* item : {"item_a", "item_b", "item_c"}) {
    const char letter = static_cast<char>('A' + (item[5] - 'a'));
    expected.push_back(std::string("0 listen demo.board.") + item + " press demo.board:drag");
    expected.push_back(std::string("0 listen demo.board.") + item + " release demo.board:item" + letter + "Release");
  }
  for (const char* item : {"item_a", "item_b", "item_c"}) expected.push_back(std::string("0 hand demo.board.") + item + " on");
  EXPECT_EQ(Lines(at, start.end()), expected);
}

// The setup frame stops first, or, where the board says so, right after it
// arms the reset button; either way the homes and the items' listeners follow.
TEST(DragBoards, TheSetupStopsFirstOrRightAfterArmingTheResetButton) {
  const std::string stop = "1 stop demo.board", reset = "1 listen demo.board.again click demo.board:again_click";
  const std::string home = "1 field demo.board alphabet1X ";
  struct Case {
    const char* kit;
    Lines head;
  };
  const Case cases[] = {
      {"{kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: 2, reset: {button: again, to: 1}}",
       {stop, reset, home}},
      {"{kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: {frame: 2, stop: after}, "
       "reset: {button: again, to: 1}}",
       {reset, stop, home}},
      {"{kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: {frame: 2, stop: before}, "
       "reset: {button: again, to: 1}}",
       {stop, reset, home}},
      {"{kind: DragSnap, items: {d_1: mov_1}, setup: {frame: 2, stop: after}, reset: {button: again, to: 1}}",
       {reset, stop, "1 listen demo.board.d_1 press demo.board:moveit"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kit);
    Fixture run(package(std::string("    kit: ") + c.kit + "\n"), kitRegistry());
    const Lines setup = run("tick");
    const auto at = std::find(setup.begin(), setup.end(), "1 enter demo.board 2");
    ASSERT_GE(setup.end() - at, 4);
    Lines head = c.head;
    if (head[2] == home) head[2] += number(run.clip(child("item_a")).x());
    EXPECT_EQ(Lines(at + 1, at + 4), head);
  }
}

// item_a is let go with its top left at a place that the rectangles of the
// item (I), its target hit_1 (T) and the other target hit_2 (O) give.
struct Drop {
  const char* what;
  std::pair<double, double> (*at)(const stage::Rect& I, const stage::Rect& T, const stage::Rect& O);
  bool hit;
};

class DragHomeDrop : public testing::TestWithParam<Drop> {};

TEST_P(DragHomeDrop, OverlapOfTheRectanglesDecidesHitOrHome) {
  const Drop& d = GetParam();
  Fixture run(kHideBoard, kitRegistry());
  auto& item = run.clip(child("item_a"));
  const double homeX = item.x(), homeY = item.y();
  const auto [x, y] = d.at(bounds(run, "item_a"), bounds(run, "hit_1"), bounds(run, "hit_2"));
  const Lines trace = run(dragTo(run, "item_a", x, y));
  EXPECT_EQ(item.visible(), !d.hit) << d.what;
  EXPECT_EQ(run.clip(child("ans_1")).playing(), d.hit) << d.what;
  if (!d.hit) {
    EXPECT_EQ(item.x(), homeX) << d.what;
    EXPECT_EQ(item.y(), homeY) << d.what;
    // Home is set x first, then y.
    const Lines moves = with(trace, "move demo.board.item_a");
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves.end()[-2], "0 move demo.board.item_a " + number(homeX) + " " + number(y)) << d.what;
    EXPECT_EQ(moves.back(), "0 move demo.board.item_a " + number(homeX) + " " + number(homeY)) << d.what;
  }
  EXPECT_EQ(run.stage().dragged(), nullptr) << d.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DragHomeDrop,
    testing::Values(
        Drop{"square on its target", [](const stage::Rect&, const stage::Rect& T, const stage::Rect&) {
               return std::pair{T.x, T.y};
             }, true},
        Drop{"a corner of one unit", [](const stage::Rect& I, const stage::Rect& T, const stage::Rect&) {
               return std::pair{T.x - I.w + 1, T.y - I.h + 1};
             }, true},
        Drop{"a strip half a unit high", [](const stage::Rect& I, const stage::Rect& T, const stage::Rect&) {
               return std::pair{T.x, T.y - I.h + 0.5};
             }, true},
        Drop{"edges that only touch", [](const stage::Rect& I, const stage::Rect& T, const stage::Rect&) {
               return std::pair{T.x, T.y - I.h};
             }, false},
        Drop{"on another item's target", [](const stage::Rect&, const stage::Rect&, const stage::Rect& O) {
               return std::pair{O.x + O.w / 2, O.y};
             }, false},
        Drop{"beyond the board and the stage", [](const stage::Rect&, const stage::Rect&, const stage::Rect&) {
               return std::pair{900.0, 700.0};
             }, false}));

TEST(DragHome, SharedTargetTakesEachItemAndAHiddenItemTakesNoPress) {
  Fixture run(kHideBoard, kitRegistry());
  run(dropOn(run, "item_b", "hit_2"));
  const Lines second = run(dropOn(run, "item_c", "hit_2"));  // the same target
  EXPECT_FALSE(run.clip(child("item_b")).visible());
  EXPECT_FALSE(run.clip(child("item_c")).visible());
  EXPECT_TRUE(has(second, "0 hide demo.board.item_c"));
  // Where the items lie hidden, a press reaches nothing.
  const auto& target = run.clip(child("hit_2"));
  const Lines again = run(drag(target.globalX() + 10, target.globalY() + 10, 300, 300));
  EXPECT_TRUE(with(again, "press").empty());
  EXPECT_TRUE(with(again, "release").empty());
}

TEST(DragHome, AHitHidesTheItemThenPlaysItsAnswerClipsOnInOrder) {
  Fixture run(kHideBoard, kitRegistry());
  const Lines trace = run(dropOn(run, "item_a", "hit_1"));
  const auto at = std::find(trace.begin(), trace.end(), "0 release demo.board.item_a demo.board:itemARelease");
  ASSERT_NE(at, trace.end());
  EXPECT_EQ(Lines(at, trace.end()),
            (Lines{"0 release demo.board.item_a demo.board:itemARelease", "0 drop-drag demo.board.item_a",
                   "0 hide demo.board.item_a", "0 play demo.board.ans_1", "0 play demo.board.ans_1_2"}));
  // The answer clips run by themselves from where they stood and stop.
  run("tick 10");
  EXPECT_EQ(run.clip(child("ans_1")).frame(), 7);
  EXPECT_FALSE(run.clip(child("ans_1")).playing());
  EXPECT_EQ(run.clip(child("ans_2")).frame(), 1);
}

TEST(DragHome, PressFollowsWithTheGrabOffsetAndRaisesTheItemForGood) {
  Fixture run(kHideBoard, kitRegistry());
  const auto& item = run.clip(child("item_a"));
  const double x = item.x(), y = item.y();
  const Lines trace = run("move " + number(x + 17) + " " + number(y + 22) + "\ndown\nmove " + number(x + 417) + " " +
                          number(y + 522));
  EXPECT_EQ(trace, (Lines{"0 press demo.board.item_a demo.board:drag", "0 drag demo.board.item_a",
                          "0 front demo.board.item_a",
                          "0 move demo.board.item_a " + number(x + 400) + " " + number(y + 500)}));
  run("up");
  EXPECT_EQ(run.clip("demo.board").children().back()->name(), "item_a");
  const auto b = bounds(run, "item_b");
  run(drag(b.x + 10, b.y + 10, b.x + 20, b.y + 15));
  EXPECT_EQ(run.clip("demo.board").children().back()->name(), "item_b");
}

TEST(DragHome, AReleaseOverAnItemThatIsNotDraggedChangesNothing) {
  Fixture run(kHideBoard, kitRegistry());
  const auto a = bounds(run, "item_a");
  const Lines trace = run(drag(700, 500, a.x + 10, a.y + 10));
  EXPECT_EQ(trace, (Lines{"0 release demo.board.item_a demo.board:itemARelease"}));
}

TEST(DragHome, AReleaseOverAClipAboveTheBoardIsNoReleaseOfTheItem) {
  Fixture run(package(R"(
    kit: {kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: 1}
)",
                      "      - {name: cover, symbol: Cover, x: 400, y: 400}\n"
                      "  Cover:\n    art: [{rect: [0, 0, 100, 100]}]\n"),
              kitRegistry());
  const auto a = bounds(run, "item_a");
  run(drag(a.x + 10, a.y + 10, 420, 420));
  ASSERT_NE(run.stage().dragged(), nullptr);
  const auto& target = run.clip(child("hit_1"));
  run("move " + number(target.globalX() + 10) + " " + number(target.globalY() + 10));
  EXPECT_EQ(run.clip(child("item_a")).y(), target.y());
  run("up");
  EXPECT_FALSE(run.clip(child("item_a")).visible());
}

TEST(DragHome, StayBoardKeepsAPlacedItemDraggableAndAMissStillGoesHome) {
  Fixture run(package(R"(
    kit: {kind: DragHome, variant: stay, items: {item_a: hit_1, item_b: hit_1}, setup: 1, press: drag1}
)"),
              kitRegistry());
  auto& item = run.clip(child("item_a"));
  const double homeX = item.x(), homeY = item.y();
  const auto& target = run.clip(child("hit_1"));
  const Lines placed = run(dropOn(run, "item_a", "hit_1"));
  EXPECT_TRUE(has(placed, "0 press demo.board.item_a demo.board:drag1"));
  EXPECT_TRUE(has(placed, "0 show demo.board.item_a"));
  EXPECT_TRUE(item.visible());
  EXPECT_EQ(item.y(), target.y());
  run(dragTo(run, "item_a", 500, 500));
  EXPECT_EQ(item.x(), homeX);
  EXPECT_EQ(item.y(), homeY);
  run(dragTo(run, "item_b", target.x() + 10, target.y() + 10));  // the other item on the same target
  EXPECT_EQ(run.clip(child("item_b")).x(), target.x() + 10);
}

TEST(DragHome, MixedBoardLetsOneItemStayAndTheOthersVanish) {
  Fixture run(package(R"(
    kit: {kind: DragHome, variant: mixed, items: {item_a: hit_1, item_b: hit_2, item_c: hit_2, item_d: hit_2},
      stay: [item_a], setup: {frame: 1, stop: false}}
)"),
              kitRegistry());
  run(dropOn(run, "item_a", "hit_1"));
  for (const char* name : {"item_b", "item_c", "item_d"}) run(dropOn(run, name, "hit_2"));
  EXPECT_TRUE(run.clip(child("item_a")).visible());
  EXPECT_EQ(run.clip(child("item_a")).y(), run.clip(child("hit_1")).y());
  for (const char* name : {"item_b", "item_c", "item_d"}) EXPECT_FALSE(run.clip(child(name)).visible()) << name;
}

// Five items a..e over targets 1..5, two answer clips each, matched, counted,
// setup on frame 3 with a stop, reset `rrp` to frame 1.
const std::string kCountedBoard = package(R"(
    frames: 12
    labels: {play: 10}
    kit: {kind: DragHome, variant: hide,
      items: {item_a: [hit_1, mov_1a, mov_1], item_b: [hit_2, mov_2a, mov_2], item_c: [hit_3, mov_3a, mov_3],
        item_d: [hit_4, mov_4a, mov_4], item_e: [hit_5, mov_5a, mov_5]},
      setup: 3, reset: {button: rrp, to: 1}, matched: true, counted: {hits: 5, to: play}}
)");

std::string hitItem(Fixture& run, int k) {
  return dropOn(run, std::string("item_") + char('a' + k), "hit_" + std::to_string(k + 1));
}

TEST(DragHome, CountedBoardMovesOnAtTheFifthHitOnly) {
  Fixture run(kCountedBoard, kitRegistry());
  run("tick 2");
  EXPECT_EQ(run.clip("demo.board").number("count", -1), 0);
  run(dragTo(run, "item_a", 500, 500));  // a miss counts nothing
  EXPECT_EQ(run.clip("demo.board").number("count"), 0);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(with(run(hitItem(run, k)), "goto-play demo.board").empty()) << k;
  EXPECT_EQ(run.clip("demo.board").number("count"), 4);
  const Lines fifth = run(hitItem(run, 4));
  const auto at = std::find(fifth.begin(), fifth.end(), "2 hide demo.board.item_e");
  ASSERT_NE(at, fifth.end());
  EXPECT_EQ(Lines(at, at + 5), (Lines{"2 hide demo.board.item_e", "2 play demo.board.mov_5a",
                                      "2 play demo.board.mov_5", "2 field demo.board count 5",
                                      "2 goto-play demo.board \"play\""}));
  EXPECT_EQ(run.clip("demo.board").frame(), 10);
}

TEST(DragHome, MatchedPressPicksTheTargetByName) {
  Fixture run(kCountedBoard, kitRegistry());
  run("tick 2");
  const auto b = bounds(run, "item_b");
  const Lines trace = run("move " + number(b.x + 10) + " " + number(b.y + 10) + "\ndown");
  EXPECT_TRUE(has(trace, "2 field demo.board drop <hit_2>"));
}

// The reset to frame 1 passes a frame without the items and their answer
// clips: the setup frame sets them out afresh and zeroes the count, so the
// board can be played through again.
TEST(DragHome, AResetZeroesTheCountAndSetsTheItemsOutAfresh) {
  Fixture run(kCountedBoard, kitRegistry());
  run("tick 2");
  const double homeX = run.clip(child("item_a")).x();
  run(hitItem(run, 0) + hitItem(run, 1));
  EXPECT_EQ(run.clip("demo.board").number("count"), 2);
  const Lines reset = run("click demo.board.rrp\ntick 2");
  EXPECT_TRUE(has(reset, "2 goto-play demo.board 1"));
  EXPECT_TRUE(has(reset, "2 drop demo.board.item_a"));
  EXPECT_TRUE(with(reset, "listen demo.board.rrp").empty());  // the button keeps its one listener
  EXPECT_EQ(run.clip("demo.board").frame(), 3);
  EXPECT_EQ(run.clip("demo.board").number("count", -1), 0);
  EXPECT_TRUE(run.clip(child("item_a")).visible());
  EXPECT_EQ(run.clip(child("item_a")).x(), homeX);
  EXPECT_EQ(run.clip(child("mov_1a")).frame(), 1);
  for (int k = 0; k < 5; ++k) run(hitItem(run, k));
  EXPECT_EQ(run.clip("demo.board").frame(), 10);
}

TEST(DragHome, ASetupFramePassedAgainTakesWhereTheItemsStandAsTheirHomes) {
  Fixture run(package(R"(
    frames: 4
    kit: {kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: {frame: 2, stop: false}}
)"),
              kitRegistry());
  run("tick 1");  // frame 2: set up
  const auto a = bounds(run, "item_a");
  run("move " + number(a.x + 10) + " " + number(a.y + 10) + "\ndown\nmove 530 540\ntick 4");  // held while the board passes frame 2 again
  EXPECT_EQ(run.clip("demo.board").number("alphabet1X"), 520);
  run("move 630 540\nup");  // a miss
  EXPECT_EQ(run.clip(child("item_a")).x(), 520);
  EXPECT_EQ(run.clip(child("item_a")).y(), 530);
}

TEST(DragHome, ItemsThatSpeakSayTheirWordAfterEveryReleaseOverThem) {
  Fixture run(package(R"(
    kit: {kind: DragHome, variant: hide, items: {item_a: hit_1, item_b: hit_2}, setup: 1,
      speak: [snd/apple.mp3, snd/pear.mp3]}
)"),
              kitRegistry());
  const Lines start = run.startTrace();
  EXPECT_TRUE(has(start, "0 field demo.board fl_ToPlay true"));
  EXPECT_TRUE(has(start, "0 field demo.board fl_ToPlay_2 true"));
  const auto& a = run.clip(child("item_a"));
  const std::string x = number(a.x()), y = number(a.y());
  // A missed drag: home first, then the word.
  const Lines miss = run(dragTo(run, "item_a", 500, 500));
  EXPECT_EQ(Lines(miss.end() - 5, miss.end()),
            (Lines{"0 move demo.board.item_a " + x + " 500", "0 move demo.board.item_a " + x + " " + y,
                   "0 click demo.board.item_a demo.board:item_a_sound", "0 sound snd/apple.mp3 ch1",
                   "0 field demo.board fl_SC ch1"}));
  // A plain click runs the release steps where the item stands, then speaks.
  const Lines click = run("move " + number(a.x() + 10) + " " + number(a.y() + 10) + "\ndown\nup");
  EXPECT_EQ(with(click, " sound "), Lines{"0 sound snd/apple.mp3 ch2"});
  EXPECT_EQ(run.session().sound().audible(), (Lines{"snd/apple.mp3 ch1", "snd/apple.mp3 ch2"}));
  // A hit hides the item, which still hears the click it earned.
  const Lines hit = run(dropOn(run, "item_b", "hit_2"));
  EXPECT_EQ(Lines(hit.end() - 4, hit.end()),
            (Lines{"0 hide demo.board.item_b", "0 click demo.board.item_b demo.board:item_b_sound",
                   "0 sound snd/pear.mp3 ch3", "0 field demo.board fl_SC_2 ch3"}));
}

TEST(DragHome, EveryHitHidesTheBoardsHintAndAMissLeavesIt) {
  Fixture run(package(R"(
    kit: {kind: DragHome, variant: hide, items: {item_a: [hit_1, ans_1], item_b: [hit_2, ans_2]}, setup: 1,
      hint: {at: own, name: blink}}
)"),
              kitRegistry());
  EXPECT_TRUE(with(run(dragTo(run, "item_a", 500, 500)), "blink").empty());
  EXPECT_TRUE(run.clip(child("blink")).visible());
  const Lines first = run(dropOn(run, "item_a", "hit_1"));
  EXPECT_EQ(Lines(first.end() - 3, first.end()),
            (Lines{"0 hide demo.board.item_a", "0 hide demo.board.blink", "0 play demo.board.ans_1"}));
  EXPECT_TRUE(has(run(dropOn(run, "item_b", "hit_2")), "0 hide demo.board.blink"));
  EXPECT_FALSE(run.clip(child("blink")).visible());
}

// Twelve items, each with three answer clips, on seven targets, with a
// reset button and a hint: every look stays within the stage, above the
// narration line of a board placed as low as the course places one (at
// y 110), and apart from every other, but for each mark inside its target.
TEST(DragHome, TheLargestGeneratedBoardKeepsWithinItsAreaAndOnlyMarksStandInTheirTargets) {
  std::string items;
  std::map<std::string, std::string> targetOf;  // answer clip -> its item's target
  for (char c = 'a'; c <= 'l'; ++c) {
    const std::string k(1, c), target = "hit_" + std::to_string((c - 'a') % 7 + 1);
    items += std::string(items.empty() ? "" : ", ") + "item_" + k + ": [" + target + ", ans_" + k + ", ans_" + k +
             "_2, ans_" + k + "_3]";
    for (const std::string& a : {"ans_" + k, "ans_" + k + "_2", "ans_" + k + "_3"}) targetOf[a] = target;
  }
  Fixture run(package("    kit: {kind: DragHome, variant: hide, items: {" + items +
                      "}, setup: 1, reset: {button: button_1, to: 1}, hint: {at: own, name: blink}}\n"),
              kitRegistry());
  const auto& children = run.clip("demo.board").children();
  ASSERT_EQ(children.size(), 12u + 7u + 36u + 2u);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const stage::Rect a = drawn(*children[i]);
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= 800 && a.y + a.h <= 400) << children[i]->name();
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      const stage::Rect b = drawn(*children[j]);
      if (!a.overlaps(b)) continue;
      const auto& [mark, box] = targetOf.count(children[i]->name()) ? std::pair(i, j) : std::pair(j, i);
      EXPECT_EQ(targetOf[children[mark]->name()], children[box]->name())
          << children[i]->name() << " " << children[j]->name();
      EXPECT_TRUE(within(drawn(*children[mark]), drawn(*children[box]))) << children[mark]->name();
    }
  }
}

// A hit shows one mark, the item's first answer clip, in a row of its own
// target above the box, naming the item by its caption or its word; the
// further answer clips show nothing.
TEST(DragHome, AHitShowsOneMarkInItsTargetNamingWhatWasPlaced) {
  struct Case {
    const char* kit;
    const char* item;
    const char* target;
    std::vector<const char*> answers;  // the mark first
    std::optional<std::string> word;   // the caption of the item otherwise
  };
  const Case cases[] = {
      {"{kind: DragHome, variant: hide, items: {item_a: [hit_1, ans_1, ans_1_2, ans_1_3], item_b: [hit_1, ans_2]}, "
       "setup: 1}",
       "item_a", "hit_1", {"ans_1", "ans_1_2", "ans_1_3"}, std::nullopt},
      {"{kind: DragHome, variant: hide, items: {rice: [hit_5, mov_rich, pic_rich], egg: [hit_2, mov_egg, pic_egg]}, "
       "setup: 1}",
       "rice", "hit_5", {"mov_rich", "pic_rich"}, "rice"},
      {"{kind: DragHome, variant: hide, items: {item_a: [hit_1, ans_4, june], item_b: [hit_2, march, ans_2]}, "
       "setup: 1, words: [apple, pear]}",
       "item_a", "hit_1", {"ans_4", "june"}, "apple"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kit);
    Fixture run(package(std::string("    kit: ") + c.kit + "\n"), kitRegistry());
    const std::string caption = c.word.value_or(captionOf(run, c.item));
    run(dropOn(run, c.item, c.target) + "tick 10");
    const auto& mark = run.clip(child(c.answers.front()));
    EXPECT_EQ(textsOf(mark), Lines{caption});
    EXPECT_TRUE(within(drawn(mark), bounds(run, c.target)));
    const auto& board = run.clip("demo.board").children();
    const auto place = [&](const std::string& name) {
      return std::find_if(board.begin(), board.end(), [&](const auto& ch) { return ch->name() == name; }) -
             board.begin();
    };
    EXPECT_GT(place(c.answers.front()), place(c.target)) << "the mark is drawn above its target";
    for (std::size_t k = 1; k < c.answers.size(); ++k) {
      EXPECT_TRUE(run.clip(child(c.answers[k])).symbol().art.empty()) << c.answers[k];
      EXPECT_EQ(run.clip(child(c.answers[k])).frame(), 7) << c.answers[k] << " still runs its answer";
    }
  }
}

// A target takes a row for each item's mark, in two columns when it takes
// more than four; the marks stand apart, in the order of the items' places.
TEST(DragHome, ATargetHoldsARowForTheMarkOfEachItemItTakes) {
  Fixture run(package(R"(
    kit: {kind: DragHome, variant: hide, setup: 1, items: {item_a: [hit_1, ans_1], item_b: [hit_2, ans_2],
      item_c: [hit_1, ans_3], item_d: [hit_2, ans_4], item_e: [hit_1, ans_5], item_f: [hit_1, ans_6],
      item_g: [hit_1, ans_7], item_h: [hit_2, ans_8], item_i: [hit_1, ans_9], item_j: [hit_1, ans_10],
      item_k: [hit_2, ans_11], item_l: [hit_1, ans_12]}}
)"),
              kitRegistry());
  const std::string targets = "ababaaabaaba";  // the target of item_a..item_l
  std::map<char, std::vector<std::pair<std::string, stage::Rect>>> marks;  // target -> (caption, mark)
  for (std::size_t k = 0; k < targets.size(); ++k) {
    const std::string item = std::string("item_") + char('a' + k), target = targets[k] == 'a' ? "hit_1" : "hit_2";
    const std::string caption = captionOf(run, item);
    run(dropOn(run, item, target) + "tick 10");
    const auto& mark = run.clip(child("ans_" + std::to_string(k + 1)));
    EXPECT_TRUE(within(drawn(mark), bounds(run, target))) << item;
    marks[targets[k]].emplace_back(caption, drawn(mark));
  }
  std::set<double> columns;
  for (const auto& [_, mark] : marks['a']) columns.insert(mark.x);
  EXPECT_EQ(columns.size(), 2u) << "eight marks stand in two columns";
  for (auto& [target, list] : marks) {
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) {
        const auto& [x0, y0] = std::pair(list[i - 1].second.x, list[i - 1].second.y);
        EXPECT_TRUE(list[i].second.x > x0 || (list[i].second.x == x0 && list[i].second.y > y0))
            << "in the order of the items: " << list[i].first;
      }
      for (std::size_t j = i + 1; j < list.size(); ++j)
        EXPECT_FALSE(list[i].second.overlaps(list[j].second)) << list[i].first << " " << list[j].first;
    }
  }
}

TEST(DragHome, TheBoardsOwnReplayClipHoversAndRestartsTheBoard) {
  Fixture run(package(R"(
    frames: 6
    labels: {start: 1}
    kit: {kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: 5,
      reset: {button: reloadBtn, to: start, armed: 1, hover: true}}
)"),
              kitRegistry());
  const Lines start = run.startTrace();
  const auto at = std::find(start.begin(), start.end(), "0 enter demo.board 1");
  ASSERT_NE(at, start.end());
  EXPECT_EQ(Lines(at + 1, at + 5), (Lines{"0 hand demo.board.reloadBtn on",
                                          "0 listen demo.board.reloadBtn over demo.board:reloadBtn_over",
                                          "0 listen demo.board.reloadBtn out demo.board:reloadBtn_out",
                                          "0 listen demo.board.reloadBtn click demo.board:reloadBtn_click"}));
  run("tick 4");
  EXPECT_EQ(run.clip("demo.board").frame(), 5);
  EXPECT_FALSE(run.clip("demo.board").playing());
  const auto button = bounds(run, "reloadBtn");
  const std::string over = "move " + number(button.x + 10) + " " + number(button.y + 10);
  EXPECT_TRUE(within(button, {0, 0, 800, 400})) << "under the targets, on the board";
  EXPECT_TRUE(has(run(over), "4 goto-play demo.board.reloadBtn \"re_over\""));
  EXPECT_EQ(run.clip(child("reloadBtn")).frame(), 2);
  EXPECT_TRUE(has(run("move 700 580"), "4 goto-play demo.board.reloadBtn \"re_out\""));
  const Lines click = run(over + "\ndown\nup");
  EXPECT_TRUE(has(click, "4 goto-play demo.board \"start\""));
  EXPECT_EQ(run.clip("demo.board").frame(), 1);
  run("tick 4");
  EXPECT_EQ(run.clip("demo.board").frame(), 5);
}

TEST(DragHome, ASecondArmingFrameArmsItsButtonOnlyThere) {
  Fixture run(package(R"(
    frames: 72
    labels: {play: 60, play_1: 71}
    kit: {kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: 50,
      reset: {button: button_15, to: play, hotspot: true}, extra: {button: btn_1, armed: 70, to: play_1}}
)"),
              kitRegistry());
  run("tick 49");
  EXPECT_EQ(run.clip("demo.board").frame(), 50);
  EXPECT_TRUE(with(run("click demo.board.btn_1"), "goto").empty());
  EXPECT_FALSE(run.clip(child("button_15")).handCursor());  // a hotspot
  run("click demo.board.button_15\ntick 10");
  EXPECT_EQ(run.clip("demo.board").frame(), 70);
  EXPECT_FALSE(run.clip("demo.board").playing());
  EXPECT_TRUE(has(run("click demo.board.btn_1"), "59 goto-play demo.board \"play_1\""));
}

TEST(DragHome, RefusedBoards) {
  struct Case {
    const char* board;
    const char* reason;
  };
  const Case cases[] = {
      {"kit: {kind: DragHome, variant: slide, items: {item_a: hit_1}, setup: 1}", "expected hide, stay, mixed"},
      {"kit: {kind: DragHome, variant: mixed, items: {item_a: hit_1}, setup: 1}", "names the items that stay"},
      {"kit: {kind: DragHome, variant: mixed, items: {item_a: hit_1}, stay: [item_z], setup: 1}",
       "not an item of this board"},
      {"kit: {kind: DragHome, variant: stay, items: {item_a: [hit_1, ans_1]}, setup: 1}", "plays no answer clips"},
      {"kit: {kind: DragHome, variant: hide, items: {item_a: [hit_1, a, b, c, d]}, setup: 1}",
       "at most three answer clips"},
      {"kit: {kind: DragHome, variant: hide, items: {item_a: []}, setup: 1}", "at most three answer clips"},
      {"kit: {kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: 1, reset: {button: b, to: a1}}",
       "has no label \"a1\""},
      {"kit: {kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: 1, speak: [snd/a.mp3, snd/b.mp3]}",
       "one word file per item"},
      {"kit: {kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: 1, speak: [../a.mp3]}", "a.mp3"},
      {"kit: {kind: DragHome, variant: hide, items: {item_a: hit_1}}", "missing key \"setup\""},
      {"kit: {kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: 1, reset: {button: b, to: 1}, extra: "
       "{button: b, armed: 1, to: 1}}",
       "a second handler \"b_click\""},
      {"kit: {kind: DragSnap, items: {d_1: mov_1}, setup: 1, snap: true}", "unknown key"},
  };
  for (const auto& c : cases)
    expectRefusedAt(package(std::string("    ") + c.board + "\n"), kitRegistry(), 8, c.reason);
}

// ---- DragSnap -----------------------------------------------------------------

// Items d_1..d_3 over targets mov_1..mov_3, with d_1 -> mov_2 and d_2 ->
// mov_1 crossed.
const std::string kSnapBoard = package(R"(
    kit: {kind: DragSnap, items: {d_1: mov_2, d_2: mov_1, d_3: mov_3}, setup: 1, hand_cursor: false}
)");

TEST(DragSnap, SetupWiresMoveitAndStopitWithoutHandCursorOnThisBoard) {
  Fixture run(kSnapBoard, kitRegistry());
  const Lines start = run.startTrace();
  EXPECT_EQ(with(start, "listen"), (Lines{"0 listen demo.board.d_1 press demo.board:moveit",
                                          "0 listen demo.board.d_1 release demo.board:stopit",
                                          "0 listen demo.board.d_2 press demo.board:moveit",
                                          "0 listen demo.board.d_2 release demo.board:stopit",
                                          "0 listen demo.board.d_3 press demo.board:moveit",
                                          "0 listen demo.board.d_3 release demo.board:stopit"}));
  EXPECT_TRUE(with(start, "hand").empty());
}

TEST(DragSnap, PressRecordsThePickUpPlaceRaisesDragsAndPicksTheTarget) {
  Fixture run(kSnapBoard, kitRegistry());
  const auto& d1 = run.clip(child("d_1"));
  EXPECT_EQ(run("move " + number(d1.x() + 10) + " " + number(d1.y() + 10) + "\ndown"),
            (Lines{"0 press demo.board.d_1 demo.board:moveit", "0 field demo.board origX " + number(d1.x()),
                   "0 field demo.board origY " + number(d1.y()), "0 front demo.board.d_1", "0 drag demo.board.d_1",
                   "0 field demo.board dropPlace <mov_2>"}));
}

TEST(DragSnap, OverlapSnapsOntoTheTargetAndAMissGoesBackToThePickUpPlace) {
  Fixture run(kSnapBoard, kitRegistry());
  auto& d1 = run.clip(child("d_1"));
  const auto& mov2 = run.clip(child("mov_2"));
  // One unit square over the bottom left corner of its own target mov_2: it
  // lands exactly on the target's place, x first.
  const auto I = bounds(run, "d_1"), T = bounds(run, "mov_2");
  const double x = T.x - I.w + 1, y = T.y + T.h - 1;
  const Lines snap = run(dragTo(run, "d_1", x, y));
  EXPECT_EQ(Lines(snap.end() - 5, snap.end()),
            (Lines{"0 move demo.board.d_1 " + number(x) + " " + number(y), "0 release demo.board.d_1 demo.board:stopit",
                   "0 drop-drag demo.board.d_1", "0 move demo.board.d_1 " + number(mov2.x()) + " " + number(y),
                   "0 move demo.board.d_1 " + number(mov2.x()) + " " + number(mov2.y())}));
  // Dropped on another item's target: back to where it was picked up, which
  // is its target now.
  run(dropOn(run, "d_1", "mov_1"));
  EXPECT_EQ(d1.x(), mov2.x());
  EXPECT_EQ(d1.y(), mov2.y());
  // Dropped nowhere: the same.
  run(dragTo(run, "d_1", 600, 500));
  EXPECT_EQ(d1.x(), mov2.x());
  EXPECT_EQ(d1.y(), mov2.y());
  // d_2 on d_1's target goes home to its start.
  const double homeX = run.clip(child("d_2")).x(), homeY = run.clip(child("d_2")).y();
  run(dragTo(run, "d_2", mov2.x() + 10, mov2.y() + 10));
  EXPECT_EQ(run.clip(child("d_2")).x(), homeX);
  EXPECT_EQ(run.clip(child("d_2")).y(), homeY);
}

TEST(DragSnap, AllSnappedEverythingStillDragsAndNothingElseHappens) {
  Fixture run(kSnapBoard, kitRegistry());
  Lines trace = run(dropOn(run, "d_1", "mov_2"));
  for (const auto& [item, target] : {std::pair("d_2", "mov_1"), std::pair("d_3", "mov_3")}) {
    const Lines more = run(dropOn(run, item, target));
    trace.insert(trace.end(), more.begin(), more.end());
  }
  const auto& mov1 = run.clip(child("mov_1"));
  const Lines again = run(dragTo(run, "d_2", mov1.x() + 10, mov1.y() + 10));
  trace.insert(trace.end(), again.begin(), again.end());
  for (const auto& line : trace)
    EXPECT_TRUE(line.find(" move ") != std::string::npos || line.find(" field ") != std::string::npos ||
                line.find(" press ") != std::string::npos || line.find(" release ") != std::string::npos ||
                line.find("drag") != std::string::npos || line.find(" front ") != std::string::npos)
        << line;
  EXPECT_EQ(run.clip(child("d_2")).x(), mov1.x());
  EXPECT_EQ(run.clip(child("d_2")).y(), mov1.y());
}

TEST(DragSnap, APressOutsideTheItemsAndAReleaseOverOneChangesNothing) {
  Fixture run(kSnapBoard, kitRegistry());
  const auto d1 = bounds(run, "d_1");
  EXPECT_EQ(run(drag(700, 500, d1.x + 10, d1.y + 10)), (Lines{"0 release demo.board.d_1 demo.board:stopit"}));
}

// A snap target's place is where its item lands: the card lies within the
// box, under the caption, which it leaves to be read.
TEST(DragSnap, ASnappedCardLiesInItsBoxUnderTheCaption) {
  Fixture run(kSnapBoard, kitRegistry());
  run(dropOn(run, "d_3", "mov_3"));
  const auto card = bounds(run, "d_3");
  const auto& box = run.clip(child("mov_3"));
  EXPECT_TRUE(within(card, bounds(run, "mov_3")));
  for (const auto& item : box.symbol().art) {
    if (item.shape != stage::Shape::Text) continue;
    EXPECT_FALSE(card.overlaps({item.box.x + box.globalX(), item.box.y + box.globalY(), item.box.w, item.box.h}));
  }
}

// ---- both boards ----------------------------------------------------------------

// What a pupil sees of a board's children: each one's visibility, place and
// frame (a clip still playing, such as a blinking hint, by its being
// played), bottom to top.
struct Seen {
  std::string name;
  bool visible;
  double x, y;
  std::optional<int> frame;
  bool operator==(const Seen&) const = default;
};
std::vector<Seen> seen(Fixture& run) {
  std::vector<Seen> out;
  for (const auto& c : run.clip("demo.board").children())
    out.push_back({c->name(), c->visible(), c->x(), c->y(), c->playing() ? std::nullopt : std::optional(c->frame())});
  return out;
}
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << s.name << (s.visible ? " shown" : " hidden") << " at " << s.x << "," << s.y << " frame "
             << (s.frame ? std::to_string(*s.frame) : "playing");
}

// A board whose reset or "again" sends it before its setup frame starts
// again: once settled, every child stands as when the board was first set
// up, whatever the pupil did. The button that starts it again is the one
// the board tells checkers of.
TEST(DragBoards, AButtonThatLandsBeforeTheSetupFrameSetsTheBoardOutAsItFirstStood) {
  struct Case {
    const char* what;
    const char* board;
    std::vector<std::string> first;  // buttons clicked before the restart
    std::string restart;
  };
  const Case cases[] = {
      {"a reset to a label of the board", R"(
    frames: 3
    labels: {a1: 1}
    kit: {kind: DragHome, variant: hide, setup: 3, reset: {button: again, to: a1}, hint: own,
      items: {item_a: [hit_1, ans_1, ans_1_2], item_b: [hit_2, ans_2], item_c: [hit_2, ans_3]}}
)", {}, "again"},
      {"a reset to frame 1, set up after it", R"(
    kit: {kind: DragHome, variant: hide, setup: {frame: 2, stop: after}, reset: {button: again, to: 1},
      items: {item_a: [hit_1, ans_1, ans_1_2, ans_1_3], item_b: [hit_2, ans_2, ans_2_2, ans_2_3]}}
)", {}, "again"},
      {"a reset to a label the board does not give", R"(
    frames: 5
    kit: {kind: DragHome, variant: stay, setup: 5, reset: {button: again, to: re_1}, items: {item_a: hit_1, item_b: hit_2}}
)", {}, "again"},
      {"\"again\" after the answers", R"(
    frames: 8
    labels: {play_1: 1, play: 4}
    kit: {kind: DragHome, variant: hide, setup: {frame: 3, stop: after}, reset: {button: answers, to: play},
      extra: {button: again, armed: 8, to: play_1}, items: {item_a: [hit_1, ans_1], item_b: [hit_2, ans_2]}}
)", {"answers"}, "again"},
      {"a snap board's reset", R"(
    frames: 4
    labels: {a1: 2}
    kit: {kind: DragSnap, setup: 4, reset: {button: again, to: a1}, items: {d_1: mov_2, d_2: mov_1}}
)", {}, "again"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture run(package(c.board), kitRegistry());
    run("tick 12");
    const auto& board = run.clip("demo.board").symbol().board;
    EXPECT_EQ(board.restarts, std::vector<std::string>{c.restart});
    EXPECT_EQ(board.clicks, c.first);
    const auto first = seen(run);
    // Every item on a miss, then on its target.
    for (const auto& [item, target] : board.drops) run(dragTo(run, item, 700, 380) + "tick 2");
    for (const auto& [item, target] : board.drops) run(dropOn(run, item, target) + "tick 10");
    for (const auto& button : c.first) run("click demo.board." + button + "\ntick 12");
    ASSERT_NE(seen(run), first) << "the moves change the board";
    run("click demo.board." + c.restart + "\ntick 12");
    EXPECT_EQ(seen(run), first);
  }
}

// A reset to a frame after the setup frame plays on from there: the board
// stands as the pupil left it, and checkers click the button in turn.
TEST(DragBoards, AButtonThatPlaysOnPastTheSetupFrameLeavesTheBoardAsItIs) {
  Fixture run(package(R"(
    frames: 6
    labels: {play: 4}
    kit: {kind: DragHome, variant: hide, setup: 3, reset: {button: answers, to: play}, items: {item_a: [hit_1, ans_1]}}
)"),
              kitRegistry());
  run("tick 4");
  EXPECT_EQ(run.clip("demo.board").symbol().board.clicks, std::vector<std::string>{"answers"});
  EXPECT_TRUE(run.clip("demo.board").symbol().board.restarts.empty());
  run(dropOn(run, "item_a", "hit_1") + "tick 10\nclick demo.board.answers\ntick 4");
  EXPECT_FALSE(run.clip(child("item_a")).visible());
  EXPECT_EQ(run.clip(child("ans_1")).frame(), 7);
}

// How plainly the boxes of the cards, by the cards' letters (from 0), give
// the key away, worst first: the letters follow the boxes by one shift
// round the boxes; the cards on their own box's number; the letters follow
// the boxes backwards round them.
struct Giveaway {
  bool shift = false;
  std::size_t ownNumbers = 0;
  bool mirror = false;
  auto operator<=>(const Giveaway&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Giveaway& g) {
  return out << (g.shift ? "a shift, " : "") << g.ownNumbers << " on their own number" << (g.mirror ? ", a mirror" : "");
}

Giveaway giveawayOf(const std::vector<std::size_t>& boxAt) {
  const std::size_t n = boxAt.size(), boxes = *std::max_element(boxAt.begin(), boxAt.end()) + 1;
  Giveaway g;
  for (std::size_t p = 0; p < n; ++p) g.ownNumbers += boxAt[p] == p;
  if (n < 3) return g;
  for (std::size_t s = 0; s < boxes; ++s) {
    bool shift = true, mirror = true;
    for (std::size_t p = 0; p < n; ++p) {
      shift = shift && boxAt[p] == (p + s) % boxes;
      mirror = mirror && (boxAt[p] + p) % boxes == s;
    }
    g.shift = g.shift || shift;
    g.mirror = g.mirror || mirror;
  }
  return g;
}

// The least giveaway of any order of these boxes, tried one by one.
Giveaway leastGiveaway(std::vector<std::size_t> boxes) {
  std::sort(boxes.begin(), boxes.end());
  Giveaway least = giveawayOf(boxes);
  while (std::next_permutation(boxes.begin(), boxes.end())) least = std::min(least, giveawayOf(boxes));
  return least;
}

// The boxes by the letters of the cards that itemPlaces gives.
std::vector<std::size_t> boxesByLetter(const std::vector<std::size_t>& targets, const std::vector<std::size_t>& places) {
  std::vector<std::size_t> boxAt(targets.size());
  for (std::size_t k = 0; k < targets.size(); ++k) boxAt[places[k]] = targets[k];
  return boxAt;
}

// Items read a letter by their place, targets their number in their own
// order, and the letters give the key away as little as any order of the
// board's targets: no shift, no item on the letter of its target's number
// (but one of three on three targets), no mirror.
TEST(DragBoards, ItemsReadLettersByTheirPlaceAndTargetsNumbersInTheirOwnOrder) {
  struct Case {
    const char* kit;
    std::vector<std::pair<std::string, std::string>> drops;
    std::vector<std::string> targets;  // in their own order
  };
  const Case cases[] = {
      {"{kind: DragHome, variant: hide, setup: 1, items: {item_a: [hit_1, ans_1], item_b: [hit_2, ans_2], "
       "item_c: [hit_3, ans_3], item_d: [hit_4, ans_4], item_e: [hit_5, ans_5]}}",
       {{"item_a", "hit_1"}, {"item_b", "hit_2"}, {"item_c", "hit_3"}, {"item_d", "hit_4"}, {"item_e", "hit_5"}},
       {"hit_1", "hit_2", "hit_3", "hit_4", "hit_5"}},
      {"{kind: DragSnap, setup: 1, items: {d_1: mov_1, d_2: mov_2, d_3: mov_3, d_4: mov_4, d_5: mov_5, d_6: mov_6, "
       "d_7: mov_7, d_8: mov_8}}",
       {{"d_1", "mov_1"}, {"d_2", "mov_2"}, {"d_3", "mov_3"}, {"d_4", "mov_4"}, {"d_5", "mov_5"}, {"d_6", "mov_6"},
        {"d_7", "mov_7"}, {"d_8", "mov_8"}},
       {"mov_1", "mov_2", "mov_3", "mov_4", "mov_5", "mov_6", "mov_7", "mov_8"}},
      {"{kind: DragSnap, setup: 1, items: {d_1: mov_3, d_2: mov_1, d_3: mov_2, d_4: mov_4}}",
       {{"d_1", "mov_3"}, {"d_2", "mov_1"}, {"d_3", "mov_2"}, {"d_4", "mov_4"}},
       {"mov_1", "mov_2", "mov_3", "mov_4"}},
      {"{kind: DragHome, variant: hide, setup: 1, items: {item_a: hit_10, item_b: hit_2, item_c: hit_9}}",
       {{"item_a", "hit_10"}, {"item_b", "hit_2"}, {"item_c", "hit_9"}}, {"hit_2", "hit_9", "hit_10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kit);
    Fixture run(package(std::string("    kit: ") + c.kit + "\n"), kitRegistry());
    // Targets left to right, then row by row, read 1, 2, ...
    for (std::size_t t = 0; t < c.targets.size(); ++t) {
      EXPECT_EQ(captionOf(run, c.targets[t]), std::to_string(t + 1)) << c.targets[t];
      if (t > 0) {
        const auto a = bounds(run, c.targets[t - 1]), b = bounds(run, c.targets[t]);
        EXPECT_TRUE(b.y > a.y || (b.y == a.y && b.x > a.x)) << c.targets[t];
      }
    }
    // Items in reading order read a, b, ...
    std::vector<std::pair<std::pair<double, double>, std::string>> items;
    for (const auto& [item, _] : c.drops) items.push_back({{bounds(run, item).y, bounds(run, item).x}, item});
    std::sort(items.begin(), items.end());
    std::vector<std::size_t> boxAt;
    for (std::size_t k = 0; k < items.size(); ++k) {
      const std::string& item = items[k].second;
      EXPECT_EQ(captionOf(run, item), std::string(1, static_cast<char>('a' + k))) << item;
      const std::string target = std::find_if(c.drops.begin(), c.drops.end(), [&](const auto& d) {
                                   return d.first == item;
                                 })->second;
      boxAt.push_back(std::stoul(captionOf(run, target)) - 1);
    }
    EXPECT_EQ(giveawayOf(boxAt), leastGiveaway(boxAt));
  }
}

// Items with a word of their own keep the order the package gives.
TEST(DragBoards, ItemsWithWordsOfTheirOwnStandInThePackagesOrder) {
  for (const char* kit :
       {"{kind: DragHome, variant: stay, setup: 1, items: {item_a: hit_1, item_b: hit_2, item_c: hit_1}, "
        "words: [apple, carrot, pear]}",
        "{kind: DragHome, variant: hide, setup: 1, items: {apple: hit_1, carrot: hit_2, pear: hit_1}}"}) {
    SCOPED_TRACE(kit);
    Fixture run(package(std::string("    kit: ") + kit + "\n"), kitRegistry());
    const auto& board = run.clip("demo.board").symbol().board.drops;
    std::vector<std::string> read;
    double lastX = -1;
    for (const auto& [item, _] : board) {
      read.push_back(captionOf(run, item));
      EXPECT_GT(run.clip(child(item)).x(), lastX);
      lastX = run.clip(child(item)).x();
    }
    EXPECT_EQ(read, (Lines{"apple", "carrot", "pear"}));
  }
}

// A target's caption reads as the narration line does: 13 units, in ink.
TEST(DragBoards, TargetCaptionsAreSetAsTheNarrationLine) {
  Fixture run(kHideBoard, kitRegistry());
  for (const char* target : {"hit_1", "hit_2"}) {
    const auto& art = run.clip(child(target)).symbol().art;
    const auto caption = std::find_if(art.begin(), art.end(), [](const auto& i) { return i.shape == stage::Shape::Text; });
    ASSERT_NE(caption, art.end());
    EXPECT_EQ(caption->fontSize, 13);
    EXPECT_EQ(caption->fill, art::colour::kInk);
  }
}

// The order of lettered items: a permutation, the same for the same seed,
// and as hidden as any order of the board's boxes: from three cards never a
// shift of the letters onto the boxes (a -> 2, b -> 3, c -> 4, d -> 1), not
// even to keep a card off its own number; then as few cards on their own
// number as any order allows; then no mirror (a -> 4, b -> 3, c -> 2,
// d -> 1) where as few allow one.
TEST(DragBoards, LetteredItemsFollowNoRuleOfTheirTargetsNumbers) {
  for (std::size_t n = 2; n <= 12; ++n) {
    std::vector<std::size_t> inOrder(n);
    std::iota(inOrder.begin(), inOrder.end(), std::size_t{0});
    const auto boxes = [&](auto boxOf) {
      std::vector<std::size_t> v(n);
      for (std::size_t k = 0; k < n; ++k) v[k] = boxOf(k);
      return v;
    };
    const std::pair<const char*, std::vector<std::size_t>> boards[] = {
        {"a box each", inOrder},
        {"a box each, backwards", boxes([&](std::size_t k) { return n - 1 - k; })},
        {"two bins", boxes([](std::size_t k) { return k % 2; })},
        {"three bins", boxes([](std::size_t k) { return k % 3; })},
        {"half in one box", boxes([&](std::size_t k) { return k < n / 2 ? 0 : 1 + k % 3; })},
        {"one box", std::vector<std::size_t>(n, 0)},
    };
    for (const auto& [what, targets] : boards) {
      // Past eight boxes of one card each, trying every order takes long, and
      // one of them gives nothing away.
      const bool tryAll = n <= 8 || std::set<std::size_t>(targets.begin(), targets.end()).size() < n;
      const Giveaway least = tryAll ? leastGiveaway(targets) : Giveaway{};
      for (std::uint32_t seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE(testing::Message() << n << " items, " << what << ", seed " << seed);
        const auto places = kit::drag::itemPlaces(targets, false, seed);
        ASSERT_EQ(places, kit::drag::itemPlaces(targets, false, seed));
        std::vector<std::size_t> sorted = places;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, inOrder);
        ASSERT_EQ(giveawayOf(boxesByLetter(targets, places)), least);
      }
    }
    EXPECT_EQ(kit::drag::itemPlaces(inOrder, true, 1), inOrder) << "worded items keep their order";
  }
  // The rules' order where they cannot all hold.
  EXPECT_EQ(leastGiveaway({0, 1, 2}), (Giveaway{false, 1, true})) << "three cards on three boxes";
  EXPECT_EQ(leastGiveaway({0, 1}), (Giveaway{false, 0, false})) << "two cards read b, a";
  EXPECT_EQ(leastGiveaway({0, 1, 2, 3}), Giveaway{});
}

// The first text a child of a class draws, or "".
std::string captionIn(const stage::Symbol& holder, const std::string& child) {
  const auto* placed = holder.placement(child);
  if (!placed) return {};
  const auto& art = placed->symbol->art;
  const auto text = std::find_if(art.begin(), art.end(), [](const auto& i) { return i.shape == stage::Shape::Text; });
  return text == art.end() ? std::string() : text->text;
}

// Every lettered board the course ships is as hidden as any order of its
// boxes: no shift, and past three cards on three boxes no card on its own
// number and no mirror. Among them the four cards of u_19_less_7_8_se_g
// slide 1 and of u_23_less_1_se_a_b slide 4.
TEST(DragBoards, NoShippedBoardsLettersFollowARule) {
  std::set<std::string> seen;
  for (const auto& package : shippedPackages()) {
    for (const auto& [name, board] : package->symbols) {
      std::vector<std::size_t> boxAt(board->board.drops.size());
      std::size_t lettered = 0;
      for (const auto& [item, target] : board->board.drops) {
        const std::string letter = captionIn(*board, item), number = captionIn(*board, target);
        if (letter.size() != 1 || !std::islower(static_cast<unsigned char>(letter[0])) || number.empty() ||
            !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); }))
          continue;
        boxAt.at(static_cast<std::size_t>(letter[0] - 'a')) = std::stoul(number) - 1;
        ++lettered;
      }
      if (lettered < 3 || lettered < boxAt.size()) continue;
      SCOPED_TRACE(package->name + " " + name);
      seen.insert(package->name + " " + name);
      EXPECT_EQ(giveawayOf(boxAt), leastGiveaway(boxAt));
      EXPECT_FALSE(giveawayOf(boxAt).shift);
    }
  }
  EXPECT_TRUE(seen.count("u_19_less_7_8_se_g step_1_22")) << "slide 1's board";
  EXPECT_TRUE(seen.count("u_23_less_1_se_a_b drag_47")) << "slide 4's board";
}

}  // namespace
