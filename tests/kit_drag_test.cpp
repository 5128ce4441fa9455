// The drag boards, driven by the pointer over their generated look.
//
// Without art of the package's own, a board lays out its items as 120 x 44
// cards in a row from (20, 30) in steps of 130, its targets as 120 x 70
// boxes from (20, 200) in the same steps (DragSnap: in name order), and its
// answer clips from (20, 390); the reset button stands at (410, 548).
#include <gtest/gtest.h>

#include <algorithm>

#include "kit_support.h"

using namespace kit_support;
using testing_harness::Fixture;

namespace {

// A package whose main timeline holds one board of class Board.
std::string package(const std::string& board, const std::string& more = "") {
  return "package: demo\nmain: main\nsymbols:\n  main:\n    children:\n      - {name: board, symbol: Board}\n" +
         more + "  Board:\n" + board;
}

// Presses at (fx, fy), drags to (tx, ty) and releases there.
std::string drag(double fx, double fy, double tx, double ty) {
  return "move " + std::to_string(fx) + " " + std::to_string(fy) + "\ndown\nmove " + std::to_string(tx) + " " +
         std::to_string(ty) + "\nup\n";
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
  EXPECT_EQ(Lines(at, start.end()),
            (Lines{"0 enter demo.board 1", "0 stop demo.board", "0 field demo.board alphabet1X 20",
                   "0 field demo.board alphabet1Y 30", "0 field demo.board alphabet2X 150",
                   "0 field demo.board alphabet2Y 30", "0 field demo.board alphabet3X 280",
                   "0 field demo.board alphabet3Y 30", "0 listen demo.board.item_a press demo.board:drag",
                   "0 listen demo.board.item_a release demo.board:itemARelease",
                   "0 listen demo.board.item_b press demo.board:drag",
                   "0 listen demo.board.item_b release demo.board:itemBRelease",
                   "0 listen demo.board.item_c press demo.board:drag",
                   "0 listen demo.board.item_c release demo.board:itemCRelease", "0 hand demo.board.item_a on",
                   "0 hand demo.board.item_b on", "0 hand demo.board.item_c on"}));
}

// The setup frame stops first, or, where the board says so, right after it
// arms the reset button; either way the homes and the items' listeners follow.
TEST(DragBoards, TheSetupStopsFirstOrRightAfterArmingTheResetButton) {
  const std::string stop = "1 stop demo.board", reset = "1 listen demo.board.again click demo.board:again_click";
  struct Case {
    const char* kit;
    Lines head;
  };
  const Case cases[] = {
      {"{kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: 2, reset: {button: again, to: 1}}",
       {stop, reset, "1 field demo.board alphabet1X 20"}},
      {"{kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: {frame: 2, stop: after}, "
       "reset: {button: again, to: 1}}",
       {reset, stop, "1 field demo.board alphabet1X 20"}},
      {"{kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: {frame: 2, stop: before}, "
       "reset: {button: again, to: 1}}",
       {stop, reset, "1 field demo.board alphabet1X 20"}},
      {"{kind: DragSnap, items: {d_1: mov_1}, setup: {frame: 2, stop: after}, reset: {button: again, to: 1}}",
       {reset, stop, "1 listen demo.board.d_1 press demo.board:moveit"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kit);
    Fixture run(package(std::string("    kit: ") + c.kit + "\n"), kitRegistry());
    const Lines setup = run("tick");
    const auto at = std::find(setup.begin(), setup.end(), "1 enter demo.board 2");
    ASSERT_GE(setup.end() - at, 4);
    EXPECT_EQ(Lines(at + 1, at + 4), c.head);
  }
}

// item_a (20, 30, 120 x 44) is grabbed 10 units in and dropped with its
// origin at (x, y); its target hit_1 is (20, 200, 120 x 70).
struct Drop {
  const char* what;
  double x, y;
  bool hit;
};

class DragHomeDrop : public testing::TestWithParam<Drop> {};

TEST_P(DragHomeDrop, OverlapOfTheRectanglesDecidesHitOrHome) {
  const Drop& d = GetParam();
  Fixture run(kHideBoard, kitRegistry());
  const Lines trace = run(drag(30, 40, d.x + 10, d.y + 10));
  auto& item = run.clip("demo.board.item_a");
  EXPECT_EQ(item.visible(), !d.hit) << d.what;
  EXPECT_EQ(run.clip("demo.board.ans_1").playing(), d.hit) << d.what;
  if (!d.hit) {
    EXPECT_EQ(item.x(), 20) << d.what;
    EXPECT_EQ(item.y(), 30) << d.what;
    // Home is set x first, then y.
    EXPECT_EQ(with(trace, "move demo.board.item_a").back(), "0 move demo.board.item_a 20 30") << d.what;
  }
  EXPECT_EQ(run.stage().dragged(), nullptr) << d.what;
}

INSTANTIATE_TEST_SUITE_P(Table, DragHomeDrop,
                         testing::Values(Drop{"square on its target", 20, 200, true},
                                         Drop{"a corner of one unit", 139, 269, true},
                                         Drop{"a strip half a unit high", 20, 156.5, true},
                                         Drop{"edges that only touch", 20, 156, false},
                                         Drop{"on another item's target", 150, 200, false},
                                         Drop{"beyond the board and the stage", 900, 700, false}));

TEST(DragHome, SharedTargetTakesEachItemAndAHiddenItemTakesNoPress) {
  Fixture run(kHideBoard, kitRegistry());
  run(drag(160, 40, 160, 210));  // item_b onto hit_2
  const Lines second = run(drag(290, 40, 160, 210));  // item_c onto the same hit_2
  EXPECT_FALSE(run.clip("demo.board.item_b").visible());
  EXPECT_FALSE(run.clip("demo.board.item_c").visible());
  EXPECT_TRUE(has(second, "0 hide demo.board.item_c"));
  // Where item_b lay hidden, a press reaches nothing.
  const Lines again = run("move 160 210\ndown\nmove 300 300\nup");
  EXPECT_TRUE(with(again, "press").empty());
  EXPECT_TRUE(with(again, "release").empty());
}

TEST(DragHome, AHitHidesTheItemThenPlaysItsAnswerClipsOnInOrder) {
  Fixture run(kHideBoard, kitRegistry());
  const Lines trace = run(drag(30, 40, 30, 210));
  const auto at = std::find(trace.begin(), trace.end(), "0 release demo.board.item_a demo.board:itemARelease");
  ASSERT_NE(at, trace.end());
  EXPECT_EQ(Lines(at, trace.end()),
            (Lines{"0 release demo.board.item_a demo.board:itemARelease", "0 drop-drag demo.board.item_a",
                   "0 hide demo.board.item_a", "0 play demo.board.ans_1", "0 play demo.board.ans_1_2"}));
  // The answer clips run by themselves from where they stood and stop.
  run("tick 10");
  EXPECT_EQ(run.clip("demo.board.ans_1").frame(), 7);
  EXPECT_FALSE(run.clip("demo.board.ans_1").playing());
  EXPECT_EQ(run.clip("demo.board.ans_2").frame(), 1);
}

TEST(DragHome, PressFollowsWithTheGrabOffsetAndRaisesTheItemForGood) {
  Fixture run(kHideBoard, kitRegistry());
  const Lines trace = run("move 37 52\ndown\nmove 437 552");
  EXPECT_EQ(trace, (Lines{"0 press demo.board.item_a demo.board:drag", "0 drag demo.board.item_a",
                          "0 front demo.board.item_a", "0 move demo.board.item_a 420 530"}));
  run("up");
  EXPECT_EQ(run.clip("demo.board").children().back()->name(), "item_a");
  run(drag(160, 40, 170, 45));
  EXPECT_EQ(run.clip("demo.board").children().back()->name(), "item_b");
}

TEST(DragHome, AReleaseOverAnItemThatIsNotDraggedChangesNothing) {
  Fixture run(kHideBoard, kitRegistry());
  const Lines trace = run("move 400 150\ndown\nmove 30 40\nup");
  EXPECT_EQ(trace, (Lines{"0 release demo.board.item_a demo.board:itemARelease"}));
}

TEST(DragHome, AReleaseOverAClipAboveTheBoardIsNoReleaseOfTheItem) {
  Fixture run(package(R"(
    kit: {kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: 1}
)",
                      "      - {name: cover, symbol: Cover, x: 400, y: 400}\n"
                      "  Cover:\n    art: [{rect: [0, 0, 100, 100]}]\n"),
              kitRegistry());
  run("move 30 40\ndown\nmove 420 420\nup");
  ASSERT_NE(run.stage().dragged(), nullptr);
  run("move 30 210");
  EXPECT_EQ(run.clip("demo.board.item_a").y(), 200);
  run("up");
  EXPECT_FALSE(run.clip("demo.board.item_a").visible());
}

TEST(DragHome, StayBoardKeepsAPlacedItemDraggableAndAMissStillGoesHome) {
  Fixture run(package(R"(
    kit: {kind: DragHome, variant: stay, items: {item_a: hit_1, item_b: hit_1}, setup: 1, press: drag1}
)"),
              kitRegistry());
  const Lines placed = run(drag(30, 40, 30, 210));
  EXPECT_TRUE(has(placed, "0 press demo.board.item_a demo.board:drag1"));
  EXPECT_TRUE(has(placed, "0 show demo.board.item_a"));
  auto& item = run.clip("demo.board.item_a");
  EXPECT_TRUE(item.visible());
  EXPECT_EQ(item.y(), 200);
  run(drag(30, 210, 500, 500));
  EXPECT_EQ(item.x(), 20);
  EXPECT_EQ(item.y(), 30);
  run(drag(160, 40, 40, 220));  // the other item on the same target
  EXPECT_EQ(run.clip("demo.board.item_b").x(), 30);
}

TEST(DragHome, MixedBoardLetsOneItemStayAndTheOthersVanish) {
  Fixture run(package(R"(
    kit: {kind: DragHome, variant: mixed, items: {item_a: hit_1, item_b: hit_2, item_c: hit_2, item_d: hit_2},
      stay: [item_a], setup: {frame: 1, stop: false}}
)"),
              kitRegistry());
  run(drag(30, 40, 30, 210));
  for (const double x : {160, 290, 420}) run(drag(x, 40, 160, 210));
  EXPECT_TRUE(run.clip("demo.board.item_a").visible());
  EXPECT_EQ(run.clip("demo.board.item_a").y(), 200);
  for (const char* name : {"item_b", "item_c", "item_d"})
    EXPECT_FALSE(run.clip(std::string("demo.board.") + name).visible()) << name;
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

std::string hitItem(int k) {
  const double x = 30 + 130 * k;
  return drag(x, 40, x, 210);
}

TEST(DragHome, CountedBoardMovesOnAtTheFifthHitOnly) {
  Fixture run(kCountedBoard, kitRegistry());
  run("tick 2");
  EXPECT_EQ(run.clip("demo.board").number("count", -1), 0);
  run(drag(30, 40, 500, 500));  // a miss counts nothing
  EXPECT_EQ(run.clip("demo.board").number("count"), 0);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(with(run(hitItem(k)), "goto-play demo.board").empty()) << k;
  EXPECT_EQ(run.clip("demo.board").number("count"), 4);
  const Lines fifth = run(hitItem(4));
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
  const Lines trace = run("move 160 40\ndown");
  EXPECT_TRUE(has(trace, "2 field demo.board drop <hit_2>"));
}

TEST(DragHome, AResetZeroesTheCountAndHiddenItemsStayHidden) {
  Fixture run(kCountedBoard, kitRegistry());
  run("tick 2");
  run(hitItem(0) + hitItem(1));
  EXPECT_EQ(run.clip("demo.board").number("count"), 2);
  const Lines reset = run("move 450 560\ndown\nup\ntick 2");
  EXPECT_TRUE(has(reset, "2 goto-play demo.board 1"));
  EXPECT_TRUE(with(reset, "listen").empty());  // nothing doubled
  EXPECT_EQ(run.clip("demo.board").frame(), 3);
  EXPECT_EQ(run.clip("demo.board").number("count", -1), 0);
  EXPECT_FALSE(run.clip("demo.board.item_a").visible());
  // The three left can never make five.
  for (int k = 2; k < 5; ++k) run(hitItem(k));
  EXPECT_EQ(run.clip("demo.board").number("count"), 3);
  EXPECT_EQ(run.clip("demo.board").frame(), 3);
}

TEST(DragHome, ASetupFramePassedAgainTakesWhereTheItemsStandAsTheirHomes) {
  Fixture run(package(R"(
    frames: 4
    kit: {kind: DragHome, variant: hide, items: {item_a: hit_1}, setup: {frame: 2, stop: false}}
)"),
              kitRegistry());
  run("tick 1");  // frame 2: set up
  run("move 30 40\ndown\nmove 530 540\ntick 4");  // held while the board passes frame 2 again
  EXPECT_EQ(run.clip("demo.board").number("alphabet1X"), 520);
  run("move 630 540\nup");  // a miss
  EXPECT_EQ(run.clip("demo.board.item_a").x(), 520);
  EXPECT_EQ(run.clip("demo.board.item_a").y(), 530);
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
  // A missed drag: home first, then the word.
  const Lines miss = run(drag(30, 40, 500, 500));
  EXPECT_EQ(Lines(miss.end() - 5, miss.end()),
            (Lines{"0 move demo.board.item_a 20 490", "0 move demo.board.item_a 20 30",
                   "0 click demo.board.item_a demo.board:item_a_sound", "0 sound snd/apple.mp3 ch1",
                   "0 field demo.board fl_SC ch1"}));
  // A plain click runs the release steps where the item stands, then speaks.
  const Lines click = run("move 30 40\ndown\nup");
  EXPECT_EQ(with(click, " sound "), Lines{"0 sound snd/apple.mp3 ch2"});
  EXPECT_EQ(run.session().sound().audible(), (Lines{"snd/apple.mp3 ch1", "snd/apple.mp3 ch2"}));
  // A hit hides the item, which still hears the click it earned.
  const Lines hit = run(drag(160, 40, 160, 210));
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
  EXPECT_TRUE(with(run(drag(30, 40, 500, 500)), "blink").empty());
  EXPECT_TRUE(run.clip("demo.board.blink").visible());
  const Lines first = run(drag(30, 40, 30, 210));
  EXPECT_EQ(Lines(first.end() - 3, first.end()),
            (Lines{"0 hide demo.board.item_a", "0 hide demo.board.blink", "0 play demo.board.ans_1"}));
  EXPECT_TRUE(has(run(drag(160, 40, 160, 210)), "0 hide demo.board.blink"));
  EXPECT_FALSE(run.clip("demo.board.blink").visible());
}

TEST(DragHome, TheLargestGeneratedBoardKeepsWithinTheStageAndNothingOverlaps) {
  std::string items;
  for (char c = 'a'; c <= 'l'; ++c) {
    const std::string k(1, c);
    items += std::string(items.empty() ? "" : ", ") + "item_" + k + ": [hit_" + std::to_string((c - 'a') % 7 + 1) +
             ", ans_" + k + ", ans_" + k + "_2, ans_" + k + "_3]";
  }
  Fixture run(package("    kit: {kind: DragHome, variant: hide, items: {" + items +
                      "}, setup: 1, reset: {button: button_1, to: 1}, hint: {at: own, name: blink}}\n"),
              kitRegistry());
  const auto& children = run.clip("demo.board").children();
  ASSERT_EQ(children.size(), 12u + 7u + 36u + 2u);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const stage::Rect a = drawn(*children[i]);
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= 800 && a.y + a.h <= 600) << children[i]->name();
    for (std::size_t j = i + 1; j < children.size(); ++j)
      EXPECT_FALSE(a.overlaps(drawn(*children[j]))) << children[i]->name() << " " << children[j]->name();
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
  EXPECT_TRUE(has(run("move 450 560"), "4 goto-play demo.board.reloadBtn \"re_over\""));
  EXPECT_EQ(run.clip("demo.board.reloadBtn").frame(), 2);
  EXPECT_TRUE(has(run("move 450 500"), "4 goto-play demo.board.reloadBtn \"re_out\""));
  const Lines click = run("move 450 560\ndown\nup");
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
  EXPECT_FALSE(run.clip("demo.board.button_15").handCursor());  // a hotspot
  run("move 450 560\ndown\nup\ntick 10");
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

// Items d_1..d_3 at x 20, 150, 280; targets mov_1..mov_3 below them, with
// d_1 -> mov_2 and d_2 -> mov_1 crossed.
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
  EXPECT_EQ(run("move 30 40\ndown"),
            (Lines{"0 press demo.board.d_1 demo.board:moveit", "0 field demo.board origX 20",
                   "0 field demo.board origY 30", "0 front demo.board.d_1", "0 drag demo.board.d_1",
                   "0 field demo.board dropPlace <mov_2>"}));
}

TEST(DragSnap, OverlapSnapsOntoTheTargetAndAMissGoesBackToThePickUpPlace) {
  Fixture run(kSnapBoard, kitRegistry());
  auto& d1 = run.clip("demo.board.d_1");
  // One unit square over its own target mov_2 (150, 200, 120 x 70): it
  // lands exactly there, x first.
  const Lines snap = run(drag(30, 40, 30 + 11, 40 + 239));
  EXPECT_EQ(Lines(snap.end() - 5, snap.end()),
            (Lines{"0 move demo.board.d_1 31 269", "0 release demo.board.d_1 demo.board:stopit",
                   "0 drop-drag demo.board.d_1", "0 move demo.board.d_1 150 269",
                   "0 move demo.board.d_1 150 200"}));
  // Dropped on another item's target: back to where it was picked up, which
  // is its target now.
  run(drag(160, 210, 40, 210));
  EXPECT_EQ(d1.x(), 150);
  EXPECT_EQ(d1.y(), 200);
  // Dropped nowhere: the same.
  run(drag(160, 210, 600, 500));
  EXPECT_EQ(d1.x(), 150);
  EXPECT_EQ(d1.y(), 200);
  // d_2 on d_1's target goes home to its start.
  run(drag(160, 40, 170, 220));
  EXPECT_EQ(run.clip("demo.board.d_2").x(), 150);
  EXPECT_EQ(run.clip("demo.board.d_2").y(), 30);
}

TEST(DragSnap, AllSnappedEverythingStillDragsAndNothingElseHappens) {
  Fixture run(kSnapBoard, kitRegistry());
  const Lines trace = run(drag(30, 40, 160, 210) + drag(160, 40, 30, 210) + drag(290, 40, 290, 210) +
                          drag(30, 210, 40, 220));
  for (const auto& line : trace)
    EXPECT_TRUE(line.find(" move ") != std::string::npos || line.find(" field ") != std::string::npos ||
                line.find(" press ") != std::string::npos || line.find(" release ") != std::string::npos ||
                line.find("drag") != std::string::npos || line.find(" front ") != std::string::npos)
        << line;
  EXPECT_EQ(run.clip("demo.board.d_2").x(), 20);
  EXPECT_EQ(run.clip("demo.board.d_2").y(), 200);
}

TEST(DragSnap, APressOutsideTheItemsAndAReleaseOverOneChangesNothing) {
  Fixture run(kSnapBoard, kitRegistry());
  EXPECT_EQ(run("move 500 500\ndown\nmove 30 40\nup"), (Lines{"0 release demo.board.d_1 demo.board:stopit"}));
}

TEST(DragSnap, ResetBoardSetsUpAfterItsIntroductionAndReplaysIt) {
  Fixture run(package(R"(
    frames: 14
    labels: {a1: 2}
    kit: {kind: DragSnap, items: {d_1: mov_1, d_2: mov_2}, setup: 14, reset: {button: button_7, to: a1}}
)"),
              kitRegistry());
  EXPECT_TRUE(with(run("move 30 40\ndown\nup"), "press").empty());  // nothing is draggable before setup
  const Lines setup = run("tick 13");
  EXPECT_TRUE(has(setup, "13 listen demo.board.button_7 click demo.board:button_7_click"));
  EXPECT_TRUE(has(setup, "13 hand demo.board.d_2 on"));
  run(drag(30, 40, 30, 210));
  run("move 450 560\ndown\nup");
  EXPECT_EQ(run.clip("demo.board").frame(), 2);
  const Lines again = run("tick 12");
  EXPECT_TRUE(with(again, "listen").empty());
  EXPECT_TRUE(has(again, "25 stop demo.board"));
  EXPECT_EQ(run.clip("demo.board.d_1").y(), 200);  // the board restores nothing itself
}

// A reset to a label the board does not give: the label stands on the frame
// before the setup frame and the items from the setup frame on, so the
// reset brings each item back to where it started, set up afresh.
TEST(DragSnap, ResetToALabelTheBoardDoesNotGiveSetsTheItemsOutAfresh) {
  Fixture run(package(R"(
    frames: 14
    kit: {kind: DragSnap, items: {d_1: mov_1, d_2: mov_2}, setup: 14, reset: {button: button_7, to: a1}}
)"),
              kitRegistry());
  EXPECT_EQ(run.clip("demo.board").symbol().frameOfLabel("a1"), 13);
  EXPECT_EQ(run.stage().find("demo.board.d_1"), nullptr) << "the items stand from the setup frame on";
  run("tick 13");
  run(drag(30, 40, 30, 210));
  ASSERT_EQ(run.clip("demo.board.d_1").y(), 200);
  run("move 450 560\ndown\nup");
  EXPECT_EQ(run.stage().find("demo.board.d_1"), nullptr) << "the reset passes a frame without them";
  EXPECT_EQ(with(run("tick"), "listen demo.board.d_1").size(), 2u);
  EXPECT_EQ(run.clip("demo.board.d_1").x(), 20);
  EXPECT_EQ(run.clip("demo.board.d_1").y(), 30);
  EXPECT_EQ(run.clip("demo.board").frame(), 14);
  EXPECT_FALSE(run.clip("demo.board").playing());
}

}  // namespace
