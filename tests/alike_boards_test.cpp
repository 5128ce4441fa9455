// Alike boards of one slide read by their place: what each slide shows once
// its boards are played, and the check that finds two boards reading one
// caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "art/looks.h"
#include "kit_support.h"
#include "player/alike_boards.h"

using namespace kit_support;

namespace {

const std::string kRoot = "u_0_less_1_se_a";

// Slide 1: four reveals, two of one target and two of two. Slide 2: two
// boards of two buttons each. Slides 3 and 4: a box of two reveals, with a
// reveal above it on slide 4. Slide 5: three boards of placeholder art, the
// first and the last alike through the middle one. Slides 6 and 7: `head`
// first on both, `span` after it, and `seven` between them on slide 7. The
// clips are listed out of reading order.
const std::string kDeck = R"(package: u_0_less_1_se_a
main: main
symbols:
  main:
    deck:
      template: B7
      replay: s1
      tabs: {wired: [1]}
      clips:
        - {name: pictured_2, symbol: Pictured, slide: 1, x: 40, y: 360}
        - {name: plain_1, symbol: Plain, slide: 1, x: 40, y: 60}
        - {name: plain_2, symbol: Plain, slide: 1, x: 40, y: 260}
        - {name: pictured_1, symbol: Pictured, slide: 1, x: 40, y: 160}
        - {name: pair_2, symbol: Pair, slide: 2, x: 40, y: 260}
        - {name: pair_1, symbol: Pair, slide: 2, x: 40, y: 60}
        - {name: box, symbol: Box, slide: [3, 4], x: 40, y: 260}
        - {name: lead, symbol: Plain, slide: 4, x: 40, y: 60}
        - {name: word, symbol: Word, slide: 5, x: 40, y: 260}
        - {name: open, symbol: Open, slide: 5, x: 40, y: 60}
        - {name: card, symbol: Card, slide: 5, x: 300, y: 60}
        - {name: span, symbol: Plain, slide: [6, 7], x: 40, y: 360}
        - {name: seven, symbol: Plain, slide: 7, x: 40, y: 210}
        - {name: head, symbol: Plain, slide: [6, 7], x: 40, y: 60}
      slides:
        - {rpn: "--+", say: {at: 1, role: "the instruction"}}
        - {rpn: "-++"}
        - {rpn: "-++"}
        - {rpn: "-++"}
        - {rpn: "-++"}
        - {rpn: "-++"}
        - {rpn: "-+-"}
  Plain: {kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}}
  Pictured: {kit: {kind: RevealButton, variant: silent, btn: b, to: [ans_1, pic_1]}}
  Pair: {kit: {kind: RevealButton, variant: silent, buttons: [{btn: b1, to: ans_1}, {btn: b2, to: ans_2}]}}
  Box:
    children:
      - {name: left, symbol: Plain}
      - {name: right, symbol: Plain, x: 300}
  Open:
    art: [{text: "Open", box: [0, 0, 100, 30]}, {text: "Card", box: [0, 40, 100, 30]}]
    handlers: {go: [stop]}
  Card:
    art: [{text: "Card", box: [0, 0, 100, 30]}, {text: "Word", box: [0, 40, 100, 30]}]
    handlers: {go: [stop]}
  Word:
    art: [{text: "Word", box: [0, 0, 100, 30]}, {text: "a", box: [0, 40, 100, 30]}]
    handlers: {go: [stop]}
)";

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

// The texts a class draws on any frame, each once, in order.
Lines captionsOf(const stage::Symbol& symbol) {
  Lines out;
  for (const auto& item : symbol.art)
    if (item.shape == stage::Shape::Text && std::find(out.begin(), out.end(), item.text) == out.end())
      out.push_back(item.text);
  return out;
}

// A board, the buttons a pupil clicks on it and what it shows then.
struct Played {
  std::string board;
  Lines clicks;
  Lines texts;
};

TEST(AlikeBoards, EachSlideShowsItsBoardsNumberedInReadingOrder) {
  const struct {
    int slide;
    std::vector<Played> boards;  // in reading order
  } cases[] = {
      {1,
       {{"plain_1", {"b"}, {"Answer 1", "Show 1"}},
        {"pictured_1", {"b"}, {"Answer 2", "Picture 2", "Show 2"}},
        {"plain_2", {"b"}, {"Answer 3", "Show 3"}},
        {"pictured_2", {"b"}, {"Answer 4", "Picture 4", "Show 4"}}}},
      {2,
       {{"pair_1", {"b1", "b2"}, {"Answer 1", "Answer 2", "Show 1", "Show 2"}},
        {"pair_2", {"b1", "b2"}, {"Answer 3", "Answer 4", "Show 3", "Show 4"}}}},
      {3, {{"box.left", {"b"}, {"Answer 1", "Show 1"}}, {"box.right", {"b"}, {"Answer 2", "Show 2"}}}},
      {4,
       {{"lead", {"b"}, {"Answer 1", "Show 1"}},
        {"box.left", {"b"}, {"Answer 2", "Show 2"}},
        {"box.right", {"b"}, {"Answer 3", "Show 3"}}}},
      // "Open" alone on its slide stays as it is; "Word" of the third board
      // follows the middle board's number, and its letter "a" stays.
      {5, {{"open", {}, {"Card 1", "Open"}}, {"card", {}, {"Card 2", "Word 2"}}, {"word", {}, {"Word 3", "a"}}}},
      {6, {{"head", {"b"}, {"Answer 1", "Show 1"}}, {"span", {"b"}, {"Answer 2", "Show 2"}}}},
      {7,
       {{"head", {"b"}, {"Answer 1", "Show 1"}},
        {"seven", {"b"}, {"Answer 2", "Show 2"}},
        {"span", {"b"}, {"Answer 3", "Show 3"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("slide " + std::to_string(c.slide));
    auto deck = run(kDeck);
    deck("click " + kRoot + ".start\ntick 3");
    enter(deck, c.slide);
    for (const auto& board : c.boards)
      for (const auto& button : board.clicks) deck("click " + kRoot + "." + board.board + "." + button + "\ntick 3");
    for (const auto& board : c.boards) EXPECT_EQ(shown(deck.clip(kRoot + "." + board.board)), board.texts) << board.board;
  }
}

// `head` reads alike on slides 6 and 7 and stays one placement, its answer
// shown on; `span` and the box stand once for each slide, as they read
// otherwise on each.
TEST(AlikeBoards, ABoardNumberedOtherwiseOnItsSlidesStandsOnceForEach) {
  auto deck = run(kDeck);
  const auto& children = deck.clip(kRoot).symbol().children;
  for (const auto& [name, placements] : {std::pair<std::string, long>{"head", 1}, {"span", 2}, {"box", 2}})
    EXPECT_EQ(std::count_if(children.begin(), children.end(), [&](const stage::Placement& p) { return p.name == name; }),
              placements)
        << name;

  deck("click " + kRoot + ".start\ntick 3");
  enter(deck, 6);
  deck("click " + kRoot + ".head.b\nclick " + kRoot + ".span.b\ntick 3");
  enter(deck, 7);
  EXPECT_GT(deck.clip(kRoot + ".head.ans_1").frame(), 1);
  EXPECT_EQ(deck.clip(kRoot + ".span.ans_1").frame(), 1);
}

// A deck of two slides with `clips` placed and `classes` beside its main.
std::string twoSlides(const std::string& clips, const std::string& classes) {
  return "package: u_0_less_1_se_a\nmain: main\nsymbols:\n  main:\n    deck:\n      template: B2\n"
         "      replay: s1\n      tabs: {wired: [1]}\n      clips:\n" + clips +
         "      slides:\n"
         "        - {rpn: \"--+\", say: {at: 1, role: \"the instruction\"}}\n"
         "        - {rpn: \"-+-\"}\n" + classes;
}

// A map spot that rests until something starts it shows no button at rest:
// the reveal beside it is the only board a pupil sees read "Show", and keeps
// the word alone.
TEST(AlikeBoards, ABoardThatRestsUntilStartedCountsWhatItShowsAtRest) {
  auto deck = run(twoSlides("        - {name: reveal, symbol: Plain, slide: 1, x: 40, y: 60}\n"
                            "        - {name: spot, symbol: Spot, slide: 1, x: 400, y: 60}\n",
                            "  Plain: {kit: {kind: RevealButton, variant: silent, btn: b, to: ans_1}}\n"
                            "  Spot:\n    frames: 17\n    labels: {a2: 17}\n"
                            "    kit: {kind: SelfJump, variant: stop, btn: go, armed: 15, holds: a2}\n"));
  deck("click " + kRoot + ".start\ntick 3\nclick " + kRoot + ".reveal.b\ntick 3");
  EXPECT_EQ(shown(deck.clip(kRoot + ".reveal")), (Lines{"Answer", "Show"}));
  EXPECT_EQ(shown(deck.clip(kRoot + ".spot")), Lines{});
  EXPECT_TRUE(player::captionClashes(deck.clip(kRoot).symbol()).empty());
}

// What a quiz's options and a drag board's items read is what the pupil
// answers with: two quizzes of "Yes", "No" and "Maybe", and two boards of
// one word, keep their words.
TEST(AlikeBoards, AnswersKeepTheirWords) {
  auto deck = run(twoSlides("        - {name: first, symbol: Quiz, slide: 1, x: 40, y: 40}\n"
                            "        - {name: second, symbol: Quiz, slide: 1, x: 400, y: 40}\n"
                            "        - {name: cats, symbol: Cats, slide: 2, x: 20, y: 40}\n"
                            "        - {name: more_cats, symbol: Cats, slide: 2, x: 400, y: 40}\n",
                            "  Quiz: {kit: {kind: ChoiceQuiz, variant: plain, options: {b1: go_1, b2: sad_1, b3: sad_1},\n"
                            "               right: b1, sound: snd/yes.mp3, words: [Yes, No, Maybe]}}\n"
                            "  Cats: {kit: {kind: DragHome, variant: stay, setup: 1, items: {item_a: hit_1}, words: [cat]}}\n"));
  const auto& children = deck.clip(kRoot).symbol().children;
  for (const auto& [board, button, caption] : {std::tuple{"first", "b1", "Yes"}, {"second", "b1", "Yes"},
                                               {"first", "b2", "No"}, {"second", "b2", "No"},
                                               {"cats", "item_a", "cat"}, {"more_cats", "item_a", "cat"}}) {
    const auto placed = std::find_if(children.begin(), children.end(), [&](const auto& p) { return p.name == board; });
    ASSERT_NE(placed, children.end()) << board;
    const auto* option = placed->symbol->placement(button);
    ASSERT_TRUE(option) << board << "." << button;
    EXPECT_EQ(captionsOf(*option->symbol), Lines{caption}) << board << "." << button;
  }
}

// ---- the check ----------------------------------------------------------------

// A clip that draws these texts one under another.
std::shared_ptr<stage::Symbol> drawing(const std::string& name, const std::vector<std::string>& texts) {
  auto out = std::make_shared<stage::Symbol>();
  out->name = name;
  double y = 0;
  for (const auto& text : texts) {
    out->art.push_back(art::text({0, y, 100, 30}, text));
    y += 40;
  }
  return out;
}

std::shared_ptr<stage::Symbol> board(const std::string& name, const std::vector<std::string>& texts) {
  auto out = drawing(name, texts);
  out->handlers["go"] = {};
  return out;
}

stage::Placement placed(const std::string& name, std::shared_ptr<const stage::Symbol> symbol, double x, double y,
                        int from = 10, int to = 29) {
  stage::Placement p;
  p.name = name;
  p.symbol = std::move(symbol);
  p.x = x;
  p.y = y;
  p.from = from;
  p.to = to;
  return p;
}

// Slide 1 (frames 10 to 19): `right` beside `left` reads its "Show", and
// `below` through a child reads its "Answer 2"; numbered, lettered and
// uncounted captions differ or do not count. Slide 2: two cards of a box
// read "Open 1", told at the box's entry. A part on every frame reads "Show"
// as well, and counts for no slide.
TEST(CaptionClashes, NameTheSlideTheCaptionAndBothBoards) {
  stage::Symbol deck;
  deck.slides = {{10, 19, false, {}}, {20, 29, false, {}}};
  auto mark = drawing("Mark", {"Answer 2"});
  mark->art.front().from = 2;
  auto below = board("Below", {"Show 3"});
  below->children.push_back(placed("mark", mark, 0, 100));
  auto box = std::make_shared<stage::Symbol>();
  box->name = "Box";
  box->children = {placed("card_1", board("Card", {"Open 1", "Card"}), 0, 0),
                   placed("card_2", board("Card2", {"Open 1", "Word"}), 200, 0)};
  deck.children = {placed("right", board("Right", {"Show", "Word 2a", "a", "1", "?", "Look at"}), 300, 62, 10, 19),
                   placed("left", board("Left", {"Show", "Answer 2", "Word 2b", "a", "1", "?", "Look at"}), 40, 60, 10, 19),
                   placed("below", below, 40, 300, 10, 19),
                   placed("box", box, 40, 60, 20, 29),
                   placed("controls", board("Controls", {"Show"}), 0, 0, 1, INT_MAX)};
  deck.children[0].written = {12, 11};
  deck.children[3].written = {20, 11};  // the box's; its cards are placed by no entry of their own

  const auto clashes = player::captionClashes(deck);
  using Clash = std::tuple<int, std::string, std::string, std::string>;
  std::vector<Clash> found;
  for (const auto& c : clashes) found.emplace_back(c.slide, c.caption, c.board, c.other);
  EXPECT_EQ(found, (std::vector<Clash>{{1, "Show", "right", "left"},
                                       {1, "Answer 2", "below", "left"},
                                       {2, "Open 1", "box.card_2", "box.card_1"}}));
  ASSERT_EQ(clashes.size(), 3u);
  const auto spot = [](const player::CaptionClash& c) { return std::pair{c.written.line, c.written.column}; };
  EXPECT_EQ(spot(clashes[0]), std::pair(12, 11));
  EXPECT_EQ(spot(clashes[1]), std::pair(0, 0)) << "no entry places `below`";
  EXPECT_EQ(spot(clashes[2]), std::pair(20, 11)) << "a card is told at its box";
}

TEST(CaptionClashes, NoShippedDeckShowsTwoBoardsReadingOneCaption) {
  for (const auto& package : shippedPackages())
    for (const auto& clash : player::captionClashes(*package->main))
      ADD_FAILURE() << package->name << " slide " << clash.slide << ": " << clash.board << " reads \"" << clash.caption
                    << "\" as " << clash.other << " does";
}

}  // namespace
