// The reach walk plays every board as a pupil would: it drops each item on
// its target (the first on a miss before), reads the layout, and after the
// board's restart finds it as it was first set up. A small deck holds one
// drag board whose children the package places itself, so that each case
// shows one fault of what the screen shows after the pupil's moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/reach.h"
#include "walk_support.h"

namespace {

// The board stands at 40, 60 on slide 1, its two cards over its two boxes
// "1" and "2"; the first card reads `itemText`.
struct Board {
  // Each item maps to a list that opens with the box it belongs on, followed by the marks a hit
  // starts. More than one mark may follow, which is how the `twice` case gets two marks out of one
  // hit.
  std::string items = "{item_a: [hit_1, ans_1], item_b: [hit_2, ans_2]}";
  std::string itemText = "a";
  // Whole YAML lines, indented by six spaces and ended by a newline, since the text goes straight
  // into the Board's `children` list.
  std::string children;  // the board's own children beyond the items and boxes
  // More keys for the kit block. The text lands right after the items inside the same braces, so
  // it has to open with a comma.
  std::string extra;
  std::string itemFrames;  // the items' frame span, if not every frame
};

// The marks of ans_1 and ans_2 inside their boxes, over `frames` (every
// frame when empty).
std::string marksInBoxes(const std::string& frames = {}) {
  // An empty span leaves the `frames` key out altogether; "[2, 3]" becomes ", frames: [2, 3]"
  // inside each entry.
  const std::string span = frames.empty() ? "" : ", frames: " + frames;
  // A mark's text box is 60 by 20, so ans_1 covers x 10 to 70 and y 260 to 280, inside the first
  // box (x 0 to 160, y 200 to 320). ans_2 sits the same way in the second box, 200 further right.
  return "      - {name: ans_1, symbol: Mark, x: 10, y: 260" + span + "}\n"
         "      - {name: ans_2, symbol: Mark, x: 210, y: 260" + span + "}\n";
}

std::string boardDeck(const Board& b) {
  const std::string frames = b.itemFrames.empty() ? "" : ", frames: " + b.itemFrames;
  return "package: u_0_less_1_se_d\nmain: main\nsymbols:\n  main:\n    deck:\n      template: B2\n"
         "      replay: s1\n      tabs: {wired: [1]}\n      clips:\n"
         "        - {name: board, symbol: Board, slide: 1, x: 40, y: 60}\n"
         "      slides:\n"
         "        - {rpn: \"--+\", say: {at: 1, role: \"the instruction\"}}\n"
         "        - {rpn: \"-+-\"}\n"
         "  Board:\n"
         "    frames: 3\n"
         "    labels: {a1: 1}\n"
         "    children:\n"
         "      - {name: hit_1, symbol: Box, x: 0, y: 200}\n"
         "      - {name: hit_2, symbol: Box2, x: 200, y: 200}\n" + b.children +
         "      - {name: item_a, symbol: Card, x: 0, y: 0" + frames + "}\n"
         "      - {name: item_b, symbol: Card2, x: 200, y: 0" + frames + "}\n"
         "    kit: {kind: DragHome, variant: hide, setup: 2, items: " + b.items + b.extra + "}\n"
         "  Card:\n"
         "    art: [{rect: [0, 0, 120, 44], fill: \"#ffffff\"}, {text: \"" + b.itemText + "\", box: [0, 0, 120, 44]}]\n"
         "  Card2:\n"
         "    art: [{rect: [0, 0, 120, 44], fill: \"#ffffff\"}, {text: \"b\", box: [0, 0, 120, 44]}]\n"
         "  Box:\n"
         "    art: [{rect: [0, 0, 160, 120], fill: \"#eef3fa\"}, {text: \"1\", box: [0, 0, 160, 20]}]\n"
         "  Box2:\n"
         "    art: [{rect: [0, 0, 160, 120], fill: \"#eef3fa\"}, {text: \"2\", box: [0, 0, 160, 20]}]\n"
         "  Mark:\n"
         "    frames: 3\n"
         "    scripts: {1: [stop], 3: [stop]}\n"
         "    art: [{text: \"a\", box: [0, 0, 60, 20], frames: [2, 3], hit: false}]\n" +
         walk_support::classPlacedBy(
             b.children, "Again",
             "    kind: button\n"
             "    art: [{rect: [0, 0, 80, 30], fill: \"#2a7de1\"}, {text: \"Again\", box: [0, 0, 80, 30]}]\n");
}

// Stands at x 400, to the right of the second box, which ends at 360. The name must be the one
// that the reset block gives as its button.
const std::string kAgain = "      - {name: again, symbol: Again, x: 400, y: 20}\n";

// Both tests use this row type. The quiz test leaves `board` empty and takes its deck text from
// two lists kept beside the cases.
struct PlayCase {
  const char* what;
  Board board;
  std::vector<std::string> faults;  // each found among the problems; none: the deck passes
};

// Items and card text keep their defaults; a case that needs others changes them on the returned
// board, as `alike` and `twice` do.
Board board(std::string children, std::string extra = {}, std::string itemFrames = {}) {
  Board b;
  b.children = std::move(children);
  b.extra = std::move(extra);
  b.itemFrames = std::move(itemFrames);
  return b;
}

TEST(BoardPlay, TheWalkPlaysEachBoardAndNamesWhatThePupilSeesAfter) {
  // The deck's file at the line and column of the entry that places the clip, on slide 1.
  const auto p = [](int line, int column) {
    // Ends without a colon because the reports go on in two ways: with ", board once every item is
    // dropped" or with ": " and the fault.
    return "Content/u_0_less_1_se_d.yaml:" + std::to_string(line) + ":" + std::to_string(column) + ": slide 1";
  };
  const std::string b = "u_0_less_1_se_d.board.";
  // Goes with kAgain in the same case, since it names that button. The label a1 is frame 1 of the
  // board.
  const std::string reset = ", reset: {button: again, to: a1}";
  Board alike = board(marksInBoxes());
  alike.itemText = "1";
  Board twice = board(marksInBoxes() + "      - {name: ans_3, symbol: Mark, x: 80, y: 260}\n");
  twice.items = "{item_a: [hit_1, ans_1, ans_3], item_b: [hit_2, ans_2]}";
  // The fallen mark is at y 455 in a board placed at y 60, so it covers y 515 to 535 on the slide.
  // The two restart cases differ only in frame spans. With "[2, 3]" neither items nor marks exist
  // on frame 1, so going back to a1 clears them and they are placed afresh. Without a span they
  // live through the jump: the marks stay on frame 3 and the items stay hidden where they were
  // dropped.
  const std::vector<PlayCase> cases = {
      {"marks in their boxes, and a restart that passes a frame without the items and marks",
       board(marksInBoxes("[2, 3]") + kAgain, reset, "[2, 3]"), {}},
      {"a mark that falls on the narration line once its item is dropped",
       board("      - {name: ans_1, symbol: Mark, x: 10, y: 455}\n"
             "      - {name: ans_2, symbol: Mark, x: 210, y: 260}\n"),
       {p(10, 11) + ", board once every item is dropped on its target: " + b +
        "ans_1 covers the deck's \"Narration: the instruction\" (" + b + "ans_1 is placed at 20:9)"}},
      {"a restart to a frame whose items and marks stand on from before", board(marksInBoxes() + kAgain, reset),
       {p(10, 11) + ": u_0_less_1_se_d.board: after again the board does not stand as it was first set up: "
            "ans_1 shown at 10, 260 on frame 3 (first shown at 10, 260 on frame 1); "
            "ans_2 shown at 210, 260 on frame 3 (first shown at 210, 260 on frame 1); "
            "item_a hidden at 0, 220 on frame 1 (first shown at 0, 0 on frame 1); "
            "item_b hidden at 200, 220 on frame 1 (first shown at 200, 0 on frame 1)"}},
      {"a card that reads as a box", alike, {p(22, 9) + ": " + b + "item_a reads \"1\" as the target " + b + "hit_1 does"}},
      {"one hit that shows its mark twice", twice,
       {p(23, 9) + ": dropping " + b + "item_a on hit_1 shows \"a\" 2 times: one hit shows one mark"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = walk_support::reachDeck("board_play_app", "u_0_less_1_se_d", boardDeck(c.board));
    // Without a deck the problems say why it did not load. The assertion ends the whole test, so
    // the cases after this one do not run.
    ASSERT_TRUE(result.deck) << testing::PrintToString(result.problems);
    walk_support::expectFaults(result.problems, c.faults);
  }
}

// A quiz on slide 1 inside a holder that holds the faces a faces-on-the-holder
// quiz plays; `quiz` is the quiz's kit block, `quizChildren` its own children.
std::string quizDeck(const std::string& quiz, const std::string& quizChildren = {}) {
  return "package: u_0_less_1_se_q\nmain: main\nsymbols:\n  main:\n    deck:\n      template: B2\n"
         "      replay: s1\n      tabs: {wired: [1]}\n      clips:\n"
         "        - {name: holder, symbol: Holder, slide: 1, x: 20, y: 60}\n"
         "      slides:\n"
         "        - {rpn: \"--+\", say: {at: 1, role: \"the question\"}}\n"
         "        - {rpn: \"-+-\"}\n"
         "  Holder:\n"
         "    children:\n"
         "      - {name: happy, symbol: RestingFace, x: 500, y: 0}\n"
         "      - {name: sad, symbol: Face, x: 580, y: 0}\n"
         "      - {name: q, symbol: Quiz, x: 0, y: 0}\n"
         "  Quiz:\n"
         "    frames: 3\n"
         "    labels: {a2: 2}\n" + quizChildren +
         "    kit: " + quiz + "\n"
         "  RestingFace:\n"
         "    frames: 3\n"
         "    scripts: {1: [stop], 3: [stop]}\n"
         "    art: [{ellipse: [0, 0, 60, 60], fill: \"#ffd43b\"}]\n"
         "  Face:\n"
         "    frames: 3\n"
         "    scripts: {1: [stop], 3: [stop]}\n"
         "    art: [{ellipse: [0, 0, 60, 60], fill: \"#9ec5fe\", frames: [2, 3]}]\n" +
         walk_support::classPlacedBy(quizChildren, "Blank", "    frames: 3\n    scripts: {1: [stop], 3: [stop]}\n");
}

TEST(BoardPlay, TheWalkReadsEachQuizAtRestAndClicksEachOptionOnIt) {
  const auto p = [](int line, int column) {
    // Ends in the holder's path, so a case goes on with the child's name: "happy", "sad" or
    // "q.b1".
    return "Content/u_0_less_1_se_q.yaml:" + std::to_string(line) + ":" + std::to_string(column) +
           ": slide 1: u_0_less_1_se_q.holder.";
  };
  const std::string strip = " the strip of u_0_less_1_se_q.holder.q.";
  const std::string apart = ": a verdict that several options share must stand apart from every option";
  // Row k here belongs with row k of `quizzes` and of `children` below; a new case needs an entry
  // in all three, at the same place.
  const std::vector<PlayCase> cases = {
      {"marks of the generated look, one of them shared by the wrong options",
       {}, {}},
      {"a branch quiz whose segments mark the option taken", {}, {}},
      {"faces on the holder right above the first option, one showing at rest", {},
       {p(16, 9) + "happy draws at rest where nothing stands by u_0_less_1_se_q.holder.q.b1: the look beside b2 tells the "
            "answer before a click",
        p(17, 9) + "sad stands in" + strip + "b1" + apart}},
      {"an option whose mark shows nothing when started", {},
       {p(18, 9) + "q.b1, clicked on the quiz at rest, changes nothing on the screen but its own look: the option must "
            "answer, with a mark beside it or in the segment it leads to"}},
      {"the quiz's own faces of the generated look, under the options", {}, {}},
      {"faces the package places, one beside the second option", {}, {p(22, 58) + "q.happy stands in" + strip + "b2" + apart}},
      {"a shared mark the package places right under the last option", {},
       {p(22, 16) + "q.no stands in" + strip + "b3" + apart}},
  };
  // An option's value is what its click leads to: a mark or face by name, one on the holder
  // through `parent.`, or, in the branch quiz, a label (a2) or a plain frame number (3). In the
  // fourth row ans_1 is a Blank, which has frames but no art, so clicking b1 shows nothing new.
  const std::string quizzes[] = {
      "{kind: ChoiceQuiz, variant: plain, options: {b1: sad_1, b2: go_1, b3: sad_1}, right: b2, sound: snd/go.mp3}",
      "{kind: BranchQuiz, variant: labels, options: {b1: a2, b2: 3}, rests: [2, 3]}",
      "{kind: ChoiceQuiz, variant: plain, options: {b1: parent.sad, b2: parent.happy, b3: parent.sad}, right: b2, "
      "faces: parent, rests: [2, 3], sound: snd/yes.mp3}",
      "{kind: ChoiceQuiz, variant: plain, options: {b1: ans_1, b2: ans_2, b3: ans_3}, right: b2, sound: snd/yes.mp3}",
      "{kind: ChoiceQuiz, variant: plain, options: {b1: sad, b2: happy, b3: sad}, right: b2, faces: own, "
      "sound: snd/yes.mp3}",
      "{kind: ChoiceQuiz, variant: plain, options: {b1: sad, b2: happy, b3: sad}, right: b2, faces: own, "
      "sound: snd/yes.mp3}",
      "{kind: ChoiceQuiz, variant: plain, options: {b1: no, b2: yes, b3: no}, right: b2, sound: snd/yes.mp3}",
  };
  // The generated options' rows: a from y 70, b from 122, c from 174 to 216.
  const std::string children[] = {
      "", "", "", "    children: [{name: ans_1, symbol: Blank, x: 300, y: 0}]\n", "",
      "    children: [{name: sad, symbol: Face, x: 20, y: 300}, {name: happy, symbol: Face, x: 300, y: 122}]\n",
      "    children: [{name: no, symbol: Face, x: 20, y: 222}]\n",
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(cases[k].what);
    const auto result =
        walk_support::reachDeck("quiz_play_app", "u_0_less_1_se_q", quizDeck(quizzes[k], children[k]));
    ASSERT_TRUE(result.deck) << testing::PrintToString(result.problems);
    walk_support::expectFaults(result.problems, cases[k].faults);
  }
}

}  // namespace
