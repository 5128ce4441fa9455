// Alike boards of one slide read by their place: what each slide shows once
// its boards are played.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kit_support.h"

using namespace kit_support;

namespace {

const std::string kRoot = "u_0_less_1_se_a";

// The deck started, then slide `k` entered as the slide number's label leads.
void enter(testing_harness::Fixture& run, int k) {
  run.stage().gotoFrame(run.clip(kRoot), "s" + std::to_string(k), true);
  run("tick 3");
}

void collectShown(const stage::Instance& clip, Lines& out) {
  if (!clip.visible()) return;
  for (const auto& item : clip.symbol().art)
    if (item.shape == stage::Shape::Text && clip.shows(item)) out.push_back(item.text);
  for (const auto& child : clip.children()) collectShown(*child, out);
}

// The texts that a clip and its shown children draw now, sorted.
Lines shown(const stage::Instance& clip) {
  Lines out;
  collectShown(clip, out);
  std::sort(out.begin(), out.end());
  return out;
}

// A board, the buttons a pupil clicks on it and what it shows then.
struct Played {
  std::string board;
  Lines clicks;
  Lines texts;
};

// On a fresh copy of the deck: slide `slide` entered, every board's buttons
// clicked in turn, then what each board shows.
void expectShown(const std::string& deck, int slide, const std::vector<Played>& boards) {
  SCOPED_TRACE("slide " + std::to_string(slide));
  auto run = kit_support::run(deck);
  run("click " + kRoot + ".start\ntick 3");
  enter(run, slide);
  for (const auto& board : boards)
    for (const auto& button : board.clicks) run("click " + kRoot + "." + board.board + "." + button + "\ntick 20");
  for (const auto& board : boards) EXPECT_EQ(shown(run.clip(kRoot + "." + board.board)), board.texts) << board.board;
}

// A section deck of `slides` slides (2 or 9) with `clips` placed and `classes` beside
// its main; with `mainLast`, main stands after the other classes.
std::string deck(int slides, const std::string& clips, const std::string& classes, bool mainLast = false) {
  std::string main = "  main:\n    deck:\n      template: " + std::string(slides == 2 ? "B2" : "A9") +
                     "\n      replay: s1\n      tabs: {wired: [1]}\n      clips:\n" + clips + "      slides:\n" +
                     "        - {rpn: \"--+\", say: {at: 1, role: \"the instruction\"}}\n";
  for (int k = 2; k <= slides; ++k) main += k < slides ? "        - {rpn: \"-++\"}\n" : "        - {rpn: \"-+-\"}\n";
  const std::string head = "package: u_0_less_1_se_a\nmain: main\nsymbols:\n";
  return mainLast ? head + classes + main : head + main + classes;
}

const std::string kReveals = R"(  Plain: {kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}}
  Pictured: {kit: {kind: RevealButton, variant: silent, btn: b, to: [ans_1, pic_1]}}
  Pair: {kit: {kind: RevealButton, variant: silent, buttons: [{btn: b1, to: ans_1}, {btn: b2, to: ans_2}]}}
  Words: {kit: {kind: RevealButton, variant: silent, btn: b, to: [bl_1, bl_2]}}
  Box:
    children:
      - {name: left, symbol: Plain}
      - {name: right, symbol: Plain, x: 300}
  # a reveal whose picture the package draws above its button
  Tall:
    kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}
    children: [{name: picture, symbol: Picture, y: -150}]
  Picture: {art: [{rect: [0, 0, 200, 120], fill: "#dddddd"}]}
  # shows one clip the deck places hidden as it is placed, another one on a click
  Shower:
    children: [{name: go, symbol: Go}]
    scripts: {1: [{show: [parent.at_once]}, stop, {listen: click, handler: show, on: go}]}
    handlers: {show: [{show: [parent.shown_later]}]}
  Go: {kind: button, art: [{rect: [0, 0, 60, 30], fill: "#2a7de1"}]}
)";

// Slide 1: four reveals, two of one target and two of two. Slide 2: two
// boards of two buttons each. Slides 3 and 4: a box of two reveals, with a
// reveal above it on slide 4. Slide 5: a reveal of two word cards above a
// plain one. Slides 6 and 7: `head` first on both, `span` after it, and
// `seven` between them on slide 7. Slide 8: three reveals in one line, the
// two on the right with pictures above their buttons. Slide 9: three
// reveals placed hidden above two shown ones: one that code shows as the
// slide opens, one that it shows on a click, one that nothing shows. The
// clips are listed out of reading order.
const std::string kSlides = R"(        - {name: pictured_2, symbol: Pictured, slide: 1, x: 40, y: 360}
        - {name: plain_1, symbol: Plain, slide: 1, x: 40, y: 60}
        - {name: plain_2, symbol: Plain, slide: 1, x: 40, y: 260}
        - {name: pictured_1, symbol: Pictured, slide: 1, x: 40, y: 160}
        - {name: pair_2, symbol: Pair, slide: 2, x: 40, y: 260}
        - {name: pair_1, symbol: Pair, slide: 2, x: 40, y: 60}
        - {name: box, symbol: Box, slide: [3, 4], x: 40, y: 260}
        - {name: lead, symbol: Plain, slide: 4, x: 40, y: 60}
        - {name: plain, symbol: Plain, slide: 5, x: 40, y: 260}
        - {name: words, symbol: Words, slide: 5, x: 40, y: 60}
        - {name: span, symbol: Plain, slide: [6, 7], x: 40, y: 360}
        - {name: seven, symbol: Plain, slide: 7, x: 40, y: 210}
        - {name: head, symbol: Plain, slide: [6, 7], x: 40, y: 60}
        - {name: tall_c, symbol: Tall, slide: 8, x: 560, y: 300}
        - {name: tall_b, symbol: Tall, slide: 8, x: 300, y: 300}
        - {name: plain_a, symbol: Plain, slide: 8, x: 40, y: 300}
        - {name: second, symbol: Plain, slide: 9, x: 40, y: 300}
        - {name: first, symbol: Plain, slide: 9, x: 40, y: 200}
        - {name: unseen, symbol: Plain, slide: 9, x: 40, y: 40, visible: false}
        - {name: shown_later, symbol: Plain, slide: 9, x: 40, y: 80, visible: false}
        - {name: at_once, symbol: Plain, slide: 9, x: 40, y: 120, visible: false}
        - {name: shower, symbol: Shower, slide: 9, x: 600, y: 500}
)";

TEST(AlikeBoards, EachSlideNumbersItsButtonsAsAPupilReadsThem) {
  const std::string slides = deck(9, kSlides, kReveals);
  expectShown(slides, 1,
              {{"plain_1", {"b"}, {"Answer 1", "Show 1"}},
               {"pictured_1", {"b"}, {"Answer 2", "Picture 2", "Show 2"}},
               {"plain_2", {"b"}, {"Answer 3", "Show 3"}},
               {"pictured_2", {"b"}, {"Answer 4", "Picture 4", "Show 4"}}});
  expectShown(slides, 2,
              {{"pair_1", {"b1", "b2"}, {"Answer 1", "Answer 2", "Show 1", "Show 2"}},
               {"pair_2", {"b1", "b2"}, {"Answer 3", "Answer 4", "Show 3", "Show 4"}}});
  expectShown(slides, 3, {{"box.left", {"b"}, {"Answer 1", "Show 1"}}, {"box.right", {"b"}, {"Answer 2", "Show 2"}}});
  expectShown(slides, 4,
              {{"lead", {"b"}, {"Answer 1", "Show 1"}},
               {"box.left", {"b"}, {"Answer 2", "Show 2"}},
               {"box.right", {"b"}, {"Answer 3", "Show 3"}}});
  // Two cards of one word take their button's number, told apart by letters.
  expectShown(slides, 5,
              {{"words", {"b"}, {"Show 1", "Word 1a", "Word 1b"}}, {"plain", {"b"}, {"Answer 2", "Show 2"}}});
  expectShown(slides, 6, {{"head", {"b"}, {"Answer 1", "Show 1"}}, {"span", {"b"}, {"Answer 2", "Show 2"}}});
  expectShown(slides, 7,
              {{"head", {"b"}, {"Answer 1", "Show 1"}},
               {"seven", {"b"}, {"Answer 2", "Show 2"}},
               {"span", {"b"}, {"Answer 3", "Show 3"}}});
  // By the buttons' line, not by the boards' top edges.
  expectShown(slides, 8,
              {{"plain_a", {"b"}, {"Answer 1", "Show 1"}},
               {"tall_b", {"b"}, {"Answer 2", "Show 2"}},
               {"tall_c", {"b"}, {"Answer 3", "Show 3"}}});
  // What the pupil sees as the slide opens first, a clip that code shows
  // then among it; then what a click shows. What nothing shows takes no
  // number.
  expectShown(slides, 9,
              {{"shower", {"go"}, {}},
               {"at_once", {}, {"Show 1"}},
               {"first", {}, {"Show 2"}},
               {"second", {}, {"Show 3"}},
               {"shown_later", {}, {"Show 4"}}});
  auto run = kit_support::run(slides);
  run("click " + kRoot + ".start\ntick 3");
  enter(run, 9);
  EXPECT_FALSE(run.clip(kRoot + ".unseen").visible());
  EXPECT_TRUE(reads(run.clip(kRoot + ".unseen.b"), "Show"));
}

// `head` reads alike on slides 6 and 7 and stays one placement, its answer
// shown on; `span` and the box stand once for each slide, as they read
// otherwise on each.
TEST(AlikeBoards, ABoardNumberedOtherwiseOnItsSlidesStandsOnceForEach) {
  auto run = kit_support::run(deck(9, kSlides, kReveals));
  const auto& children = run.clip(kRoot).symbol().children;
  for (const auto& [name, placements] : {std::pair<std::string, long>{"head", 1}, {"span", 2}, {"box", 2}})
    EXPECT_EQ(std::count_if(children.begin(), children.end(), [&](const stage::Placement& p) { return p.name == name; }),
              placements)
        << name;

  run("click " + kRoot + ".start\ntick 3");
  enter(run, 6);
  run("click " + kRoot + ".head.b\nclick " + kRoot + ".span.b\ntick 3");
  enter(run, 7);
  EXPECT_GT(run.clip(kRoot + ".head.ans_1").frame(), 1);
  EXPECT_EQ(run.clip(kRoot + ".span.ans_1").frame(), 1);
}

const std::string kPlain = "  Plain: {kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}}\n";
const std::string kCard = "  Card: {kit: {kind: AnswerCue, variant: frame-2, sound: snd/answer.mp3}}\n";
// A quiz whose right option opens its answer card.
const std::string kQuiz = R"(  Quiz:
    kit: {kind: ChoiceQuiz, variant: plain, options: {b1: ans_1, b2: sad_1, b3: sad_1}, right: b1, sound: snd/yes.mp3,
          words: [Yes, No, Maybe]}
    children: [{name: ans_1, symbol: Card, x: 300, y: 60}]
)" + kCard;

// A map spot rests until something starts it. Nothing starts the first: it
// shows no button, and the reveal beside it keeps the word alone. The
// second, of the same name on the next slide, is started by its reveal's
// click, and its button then reads after the reveal's.
TEST(AlikeBoards, ABoardThatRestsUntilStartedCountsWhatItShowsOnceStarted) {
  const std::string classes = R"(  Plain: {kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}}
  Starts: {kit: {kind: RevealButton, variant: silent, btn: b, to: [ans_1, parent.spot]}}
  Spot:
    frames: 17
    labels: {a2: 17}
    kit: {kind: SelfJump, variant: stop, btn: go, armed: 15, holds: a2}
)";
  const std::string slides = deck(2, R"(        - {name: reveal, symbol: Plain, slide: 1, x: 40, y: 60}
        - {name: spot, symbol: Spot, slide: 1, x: 400, y: 60}
        - {name: starter, symbol: Starts, slide: 2, x: 40, y: 60}
        - {name: spot, symbol: Spot, slide: 2, x: 400, y: 60}
)",
                                  classes);
  expectShown(slides, 1, {{"reveal", {"b"}, {"Answer", "Show"}}, {"spot", {}, {}}});
  expectShown(slides, 2, {{"starter", {"b"}, {"Answer 1", "Show 1"}}, {"spot", {}, {"Show 2"}}});
}


// A holder that stops on its frame 1 shows the reveal of its frame 2 only
// once started: on slide 1 by the button it shows at rest, after the two
// reveals beside it; on slide 2 by nothing, and the reveal beside it keeps
// the word alone.
TEST(AlikeBoards, AHolderThatStopsOnFrameOneShowsItsLaterFramesOnlyOnceStarted) {
  const std::string classes = kPlain + R"(  Starter:
    frames: 2
    scripts: {1: [stop], 2: [stop]}
    children: [{name: go, symbol: Go, frames: 1, x: 400}, {name: inner, symbol: Plain, frames: 2}]
  Go: {kit: {kind: ParentJump, variant: button, btn: start, from: 2}}
  Idle:
    frames: 2
    scripts: {1: [stop]}
    children: [{name: inner, symbol: Plain, frames: 2}]
)";
  const std::string slides = deck(2, R"(        - {name: holder, symbol: Starter, slide: 1, x: 40, y: 40}
        - {name: first, symbol: Plain, slide: 1, x: 40, y: 200}
        - {name: second, symbol: Plain, slide: 1, x: 40, y: 300}
        - {name: idle, symbol: Idle, slide: 2, x: 40, y: 40}
        - {name: alone, symbol: Plain, slide: 2, x: 40, y: 200}
)",
                                  classes);
  expectShown(slides, 1,
              {{"first", {}, {"Show 1"}}, {"second", {}, {"Show 2"}}, {"holder", {"go.start"}, {"Show 3"}}});
  expectShown(slides, 2, {{"alone", {}, {"Show"}}, {"idle", {}, {}}});
}

// What the package writes, its placeholder art among it, reads as written;
// what a pupil answers with, too; and a quiz's answer card, which no button
// opens, stays as it is while the reveals beside it read by their buttons.
TEST(AlikeBoards, OnlyTheLooksOwnCaptionsAreNumbered) {
  const std::string classes = kPlain + kQuiz + R"(
  Three: {art: [{text: "three", box: [0, 0, 100, 30]}, {text: "May 12", box: [0, 40, 100, 30]}], handlers: {go: [stop]}}
  Twenty: {art: [{text: "three", box: [0, 0, 100, 30]}, {text: "May 20", box: [0, 40, 100, 30]}], handlers: {go: [stop]}}
  Card_1: {art: [{text: "Card 1", box: [0, 0, 100, 30]}, {text: "Open", box: [0, 40, 100, 30]}], handlers: {go: [stop]}}
  Card_2: {art: [{text: "Card 2", box: [0, 0, 100, 30]}, {text: "Open", box: [0, 40, 100, 30]}], handlers: {go: [stop]}}
)";
  const std::string slides = deck(2, R"(        - {name: three, symbol: Three, slide: 1, x: 40, y: 60}
        - {name: twenty, symbol: Twenty, slide: 1, x: 300, y: 60}
        - {name: card_1, symbol: Card_1, slide: 1, x: 40, y: 260}
        - {name: card_2, symbol: Card_2, slide: 1, x: 300, y: 260}
        - {name: first, symbol: Plain, slide: 2, x: 40, y: 40}
        - {name: second, symbol: Plain, slide: 2, x: 40, y: 100}
        - {name: quiz, symbol: Quiz, slide: 2, x: 20, y: 200}
        - {name: other_quiz, symbol: Quiz, slide: 2, x: 420, y: 200}
)",
                                  classes);
  expectShown(slides, 1,
              {{"three", {}, {"May 12", "three"}},
               {"twenty", {}, {"May 20", "three"}},
               {"card_1", {}, {"Card 1", "Open"}},
               {"card_2", {}, {"Card 2", "Open"}}});
  const Lines quiz = {"Answer", "Maybe", "No", "Yes"};
  expectShown(slides, 2,
              {{"first", {"b"}, {"Answer 1", "Show 1"}},
               {"second", {"b"}, {"Answer 2", "Show 2"}},
               {"quiz", {"b1"}, quiz},
               {"other_quiz", {"b1"}, quiz}});
}

// A lone reveal beside a quiz's answer card reads by its number, so that
// its answer reads apart from the quiz's; beside a card that the pupil
// never sees, it keeps the word alone.
TEST(AlikeBoards, ALoneRevealBesideAnAnswerCardThatNoButtonOpensReadsItsNumber) {
  expectShown(deck(2, R"(        - {name: reveal, symbol: Plain, slide: 1, x: 40, y: 40}
        - {name: quiz, symbol: Quiz, slide: 1, x: 20, y: 200}
)",
                   kPlain + kQuiz),
              1, {{"reveal", {"b"}, {"Answer 1", "Show 1"}}, {"quiz", {"b1"}, {"Answer", "Maybe", "No", "Yes"}}});
  expectShown(deck(2, R"(        - {name: reveal, symbol: Plain, slide: 1, x: 40, y: 40}
        - {name: unseen, symbol: Card, slide: 1, x: 40, y: 200, visible: false}
)",
                   kPlain + kCard),
              1, {{"reveal", {"b"}, {"Answer", "Show"}}});
}

// Slide 1: two exclusive reveals, their buttons named after the clocks they
// show. Slide 2: a reveal's reset beside a drag board's, which a pupil reads
// alike. Slide 3: three reveals along a gently stepped line. Slide 4: a
// reveal whose button the package draws: it reads as drawn, and the reveal
// beside it reads apart from its answer.
TEST(AlikeBoards, CaptionsOfEveryKindReadApart) {
  const std::string classes = R"(  Plain: {kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}}
  Clocks: {kit: {kind: ExclusiveReveal, buttons: [{btn: b1, to: clock_1}, {btn: b2, to: clock_2}]}}
  Resets: {kit: {kind: RevealButton, variant: silent, buttons: [{btn: b, to: ans_1}, {btn: r, reset: 1}]}}
  Cats: {kit: {kind: DragHome, variant: stay, setup: 1, items: {item_a: hit_1}, words: [cat], reset: {button: r, to: 1}}}
  Drawn:
    kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}
    children: [{name: b, symbol: DrawnButton}]
  DrawnButton:
    kind: button
    art: [{rect: [0, 0, 110, 32], fill: "#2a7de1"}, {text: "Show", box: [0, 0, 110, 32]}]
)";
  const std::string slides = deck(9, R"(        - {name: clocks_b, symbol: Clocks, slide: 1, x: 40, y: 300}
        - {name: clocks_a, symbol: Clocks, slide: 1, x: 40, y: 40}
        - {name: resets, symbol: Resets, slide: 2, x: 40, y: 40}
        - {name: cats, symbol: Cats, slide: 2, x: 20, y: 200}
        - {name: middle, symbol: Plain, slide: 3, x: 300, y: 60}
        - {name: right, symbol: Plain, slide: 3, x: 560, y: 75}
        - {name: left, symbol: Plain, slide: 3, x: 40, y: 90}
        - {name: drawn, symbol: Drawn, slide: 4, x: 40, y: 40}
        - {name: plain, symbol: Plain, slide: 4, x: 40, y: 200}
)",
                                  classes);
  expectShown(slides, 1,
              {{"clocks_a", {}, {"Again 1", "Clock 1", "Clock 2"}}, {"clocks_b", {}, {"Again 2", "Clock 3", "Clock 4"}}});
  auto run = kit_support::run(slides);
  run("click " + kRoot + ".start\ntick 3");
  enter(run, 2);
  EXPECT_TRUE(reads(run.clip(kRoot + ".resets.r"), "Again 1"));
  EXPECT_TRUE(reads(run.clip(kRoot + ".cats.r"), "again 2"));
  expectShown(slides, 3,
              {{"left", {"b"}, {"Answer 1", "Show 1"}},
               {"middle", {"b"}, {"Answer 2", "Show 2"}},
               {"right", {"b"}, {"Answer 3", "Show 3"}}});
  expectShown(slides, 4, {{"drawn", {"b"}, {"Answer", "Show"}}, {"plain", {"b"}, {"Answer 1", "Show 1"}}});
}

// Whatever the order of the classes in the file: two replay buttons read
// "Again 1" and "Again 2", and two reveals whose answer looks the package
// places open the answer of each button's number.
TEST(AlikeBoards, TheOrderOfTheClassesChangesNothing) {
  const std::string classes = R"(  Replay: {kit: {kind: ParentJump, variant: button, btn: again, from: s1}}
  Pair:
    kit: {kind: RevealButton, variant: silent, buttons: [{btn: b1, to: ans_1}, {btn: b2, to: ans_2}]}
    children: [{name: ans_1, symbol: Card, x: 300}, {name: ans_2, symbol: Card, x: 300, y: 60}]
  Card: {kit: {kind: AnswerCue, variant: frame-2, sound: snd/answer.mp3}}
)";
  const std::string clips = R"(        - {name: replay_2, symbol: Replay, slide: 1, x: 400, y: 500}
        - {name: replay_1, symbol: Replay, slide: 1, x: 40, y: 500}
        - {name: pair_1, symbol: Pair, slide: 1, x: 20, y: 40}
        - {name: pair_2, symbol: Pair, slide: 1, x: 20, y: 200}
)";
  for (const bool mainLast : {false, true}) {
    SCOPED_TRACE(mainLast ? "main last" : "main first");
    expectShown(deck(2, clips, classes, mainLast), 1,
                {{"replay_1", {}, {"Again 1"}},
                 {"replay_2", {}, {"Again 2"}},
                 {"pair_1", {"b1"}, {"Answer 1", "Show 1", "Show 2"}},
                 {"pair_2", {"b2"}, {"Answer 4", "Show 3", "Show 4"}}});
  }
}

}  // namespace
