// How texts are laid out in their boxes, and the layout check that the
// reach walk runs in every state: a small deck whose clips stand tidily,
// over one another, over the narration line, off the screen, or with a text
// too long for its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/text_layout.h"
#include "tools/reach.h"
#include "walk_support.h"

namespace {

stage::ArtItem textItem(const std::string& words, double w, double h, double size, bool bold = false) {
  stage::ArtItem item;
  item.shape = stage::Shape::Text;
  item.text = words;
  item.box = {0, 0, w, h};
  item.fontSize = size;
  item.bold = bold;
  return item;
}

struct TextCase {
  const char* what;
  stage::ArtItem item;
  std::vector<std::string> lines;
  bool sameSize;  // set in the item's own size
  bool fits;
};

TEST(TextLayout, ATextKeepsItsSizeBreaksAtWordBreaksOrIsSetSmaller) {
  const std::vector<TextCase> cases = {
      {"a caption that fits", textItem("Start", 140, 44, 20, true), {"Start"}, true, true},
      {"two words on two lines", textItem("good morning", 90, 40, 14), {"good", "morning"}, true, true},
      {"a long word set smaller, never cut", textItem("grandmother", 80, 30, 16, true), {"grandmother"}, false, true},
      {"two lines that the box's height does not hold", textItem("good morning", 90, 18, 14), {"good morning"}, false,
       true},
      {"its own line breaks", textItem("one\ntwo", 200, 60, 14), {"one", "two"}, true, true},
      {"too long for the smallest type", textItem("unbreakablewordthatisfartoolong", 60, 20, 14),
       {"unbreakablewordthatisfartoolong"}, false, false},
      {"nothing to lay out", textItem("", 10, 10, 14), {}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto layout = art::layOutText(c.item);
    EXPECT_EQ(layout.lines, c.lines);
    EXPECT_EQ(layout.fits, c.fits);
    EXPECT_EQ(layout.size == c.item.fontSize, c.sameSize) << layout.size;
    EXPECT_GE(layout.size, std::min(c.item.fontSize, art::kSmallestType));
    if (c.fits) {
      EXPECT_LE(layout.width, c.item.box.w - 2 * art::kTextInset);
      EXPECT_LE(layout.height, c.item.box.h);
    }
  }
}

TEST(TextLayout, LinesStandCentredOrFromTheLeftOfTheirBox) {
  auto item = textItem("Start", 140, 44, 20);
  const auto layout = art::layOutText(item);
  const auto centred = art::textExtent(item, layout);
  EXPECT_DOUBLE_EQ(centred.x, (140 - layout.width) / 2);
  EXPECT_DOUBLE_EQ(centred.y, (44 - art::lineHeight(20)) / 2);
  item.center = false;
  EXPECT_DOUBLE_EQ(art::textExtent(item, layout).x, 0);
}

// A deck of two slides; slide 1 holds the clips of the case. A card is
// 200 x 120 with its "Turn" button along its bottom; a pair holds two cards,
// the second over the first one's button.
std::string layoutDeck(const std::string& clips) {
  const std::string pair = walk_support::classPlacedBy(
      clips, "Pair", "    children: [{name: one, symbol: Card, x: 0, y: 0}, {name: two, symbol: Card, x: 0, y: 90}]\n");
  return "package: u_0_less_1_se_l\nmain: main\nsymbols:\n  main:\n    deck:\n      template: B2\n"
         "      replay: s1\n      tabs: {wired: [1]}\n      clips:\n" + clips +
         "      slides:\n"
         "        - {rpn: \"--+\", say: {at: 1, role: \"the instruction\"}}\n"
         "        - {rpn: \"-+-\"}\n" +
         walk_support::classPlacedBy(
             clips + pair, "Card",
             "    art: [{rect: [0, 0, 200, 120], fill: \"#ffffff\"}, {text: \"A card\", box: [0, 0, 200, 90]}]\n"
             "    children: [{name: go, symbol: Turn, x: 60, y: 90}]\n"
             "    scripts: {1: [stop, {listen: click, handler: turn, on: go}]}\n"
             "    handlers: {turn: [stop]}\n"
             "  Turn:\n"
             "    kind: button\n"
             "    art: [{rect: [0, 0, 80, 26], fill: \"#2a7de1\"}, {text: \"Turn\", box: [0, 0, 80, 26]}]\n") +
         walk_support::classPlacedBy(clips, "Note",
                                     "    art: [{text: \"unbreakablewordthatisfartoolong\", box: [0, 0, 60, 20]}]\n") +
         pair;
}

std::string card(const std::string& name, int x, int y) {
  return "        - {name: " + name + ", symbol: Card, slide: 1, x: " + std::to_string(x) + ", y: " + std::to_string(y) + "}\n";
}

struct LayoutCase {
  const char* what;
  std::string clips;
  std::vector<std::string> faults;  // each found among the problems
};

TEST(Layout, TheWalkNamesWhatAPupilCannotReachOrRead) {
  // The deck's file at the line and column of the entry that places the part that stands wrong: the
  // deck's clip against the screen and the deck, and where two meet, the one that lies over, or that
  // the deck carries over more slides; a holder's child where the two stand in one holder.
  const auto p = [](int line, int column) {
    return "Content/u_0_less_1_se_l.yaml:" + std::to_string(line) + ":" + std::to_string(column) +
           ": slide 1: u_0_less_1_se_l.";
  };
  const std::vector<LayoutCase> cases = {
      {"cards apart (and the panels opened over them)", card("card_1", 40, 60) + card("card_2", 40, 200), {}},
      {"a card over its neighbour's button",
       card("card_1", 40, 60) + card("card_2", 40, 150),
       {p(11, 11) + "card_1.go takes clicks but u_0_less_1_se_l.card_2 covers it",
        p(11, 11) + "card_2 lies over the button u_0_less_1_se_l.card_1.go",
        p(11, 11) + "card_1.go: the text \"Turn\" lies under u_0_less_1_se_l.card_2",
        p(11, 11) + "card_2 lies across the edge of u_0_less_1_se_l.card_1"}},
      {"a card on two slides over whose button a card of one slide lies",
       "        - {name: card_1, symbol: Card, slide: [1, 2], x: 40, y: 60}\n" + card("card_2", 40, 150),
       {p(10, 11) + "card_2 lies over the button u_0_less_1_se_l.card_1.go (u_0_less_1_se_l.card_1.go is placed at "
                    "17:16)",
        p(10, 11) + "card_2 lies across the edge of u_0_less_1_se_l.card_1"}},
      {"a card over its neighbour's button in one holder", "        - {name: pair, symbol: Pair, slide: 1, x: 40, y: 60}\n",
       {p(23, 55) + "pair.two lies over the button u_0_less_1_se_l.pair.one.go"}},
      {"a card over the narration line", card("card_1", 40, 420),
       {p(10, 11) + "card_1 covers the deck's \"Narration: the instruction\""}},
      {"a card off the screen", card("card_1", 700, 60),
       {p(10, 11) + "card_1 runs off the screen",
        p(10, 11) + "card_1.go runs off the screen (u_0_less_1_se_l.card_1.go is placed at 16:16)"}},
      {"a text too long for its box", "        - {name: note, symbol: Note, slide: 1, x: 40, y: 60}\n",
       {p(10, 11) + "note: the text \"unbreakablewordthatisfartoolong\" does not fit its box of 60 x 20, even in the "
            "smallest type"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = walk_support::reachDeck("layout_app", "u_0_less_1_se_l", layoutDeck(c.clips));
    ASSERT_TRUE(result.deck);
    walk_support::expectFaults(result.problems, c.faults);
  }
}

}  // namespace
