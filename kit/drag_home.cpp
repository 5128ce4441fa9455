// DragHome: items dragged onto their targets; a hit hides the item (and plays
// its answer clips on) or lets it stay, a miss sends it back to the home the
// setup frame recorded.
#include <algorithm>

#include "format/raw.h"
#include "kit/drag_common.h"
#include "kit/kinds.h"
#include "stage/instance.h"
#include "stage/stage.h"

namespace kit {

namespace {

using stage::Action;
using stage::Context;
using stage::Instance;
using stage::Script;
using stage::Target;
namespace act = stage::act;

constexpr std::size_t kMaxItems = 12;  // items a to l
constexpr std::size_t kMaxAnswers = 3;

// A staying item has no answer clips; `readOnHit` refuses a board that gives it some.
struct Item {
  std::string name;
  std::string target;
  std::vector<std::string> answers;  // played on in this order
  bool stays = false;
};

struct Counted {
  int hits = 5;
  stage::FrameRef to = std::string("play");
};

struct Board {
  std::vector<Item> items;
  // When set, a release tests the clip that the press stored in the field `drop`, instead of
  // resolving the item's target itself.
  bool matched = false;
  std::optional<Counted> counted;
  std::optional<BlinkHint> hint;
};

std::string homeField(std::size_t k, char axis) { return "alphabet" + std::to_string(k) + axis; }
// Counts k from 1, like `homeField`: item 2 has `itemBRelease`, and item 12, the last allowed,
// `itemLRelease`.
std::string releaseHandler(std::size_t k) { return std::string("item") + char('A' + k - 1) + "Release"; }

// The first name is the target and the rest are answers in playing order, so a list holds one to
// four names.
Item readItem(const std::string& name, const format::Node& node) {
  Item item{name, {}, {}, false};
  const auto parts = node.list();
  if (parts.empty() || parts.size() > kMaxAnswers + 1)
    node.fail("an item has its target and at most three answer clips");
  item.target = readChildName(parts.front());
  for (std::size_t i = 1; i < parts.size(); ++i) item.answers.push_back(readChildName(parts[i]));
  return item;
}

// Which items stay on a hit, by variant: none (hide), all (stay), or those
// the `stay` list names (mixed).
void readOnHit(const format::Node& block, std::vector<Item>& items) {
  const std::string variant = readVariant(block, {"hide", "stay", "mixed"});
  const auto stay = block.get("stay");
  if (variant == "mixed") {
    if (!stay) block.fail("a mixed board names the items that stay (stay: [...])");
    for (const auto& n : stay->list()) {
      // Items start as not staying, so those left out of the list hide; a name listed twice
      // changes nothing more.
      auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.name == n.text(); });
      if (it == items.end()) n.fail("\"" + n.text() + "\" is not an item of this board");
      it->stays = true;
    }
  } else {
    if (stay) stay->fail("only a mixed board names the items that stay");
    for (auto& item : items) item.stays = variant == "stay";
  }
  // Checked once the flags are settled, so it covers `stay` and `mixed` boards alike: `onHit`
  // plays no clips for a staying item.
  for (const auto& item : items)
    if (item.stays && !item.answers.empty())
      block.need("items").fail("an item that stays on its target plays no answer clips (" + item.name + ")");
}

Board readBoard(Clip& clip) {
  const format::Node& block = clip.params;
  Board board;
  const format::Node items = block.need("items");
  for (const auto& [name, value] : items.entries()) board.items.push_back(readItem(name, value));
  if (board.items.empty() || board.items.size() > kMaxItems) items.fail("a board has 1 to 12 items");
  readOnHit(block, board.items);
  board.matched = block.optBoolean("matched", false);
  if (auto counted = block.get("counted")) {
    counted->allowOnly({"hits", "to"});
    board.counted = Counted{};
    board.counted->hits = counted->need("hits").frame();
    board.counted->to = format::readFrameRef(counted->need("to"));
    format::checkTargetLater(clip.table(), *counted, clip.symbol(), Target::self(), &board.counted->to);
  }
  if (auto hint = block.get("hint")) board.hint = readHint(*hint);
  return board;
}

// ---- the generated look --------------------------------------------------------

drag::BoardLook placeChildren(Clip& clip, const Board& board, const std::vector<std::string>& words, int freshFrom) {
  // Words go to items by position, and an item past the end of the list falls back to its own
  // name: `item_cat` reads `cat`, while `item_3` has no word. One item without a word is enough
  // for the look to shuffle the cards.
  std::vector<drag::LookItem> items;
  for (std::size_t k = 0; k < board.items.size(); ++k) {
    const Item& item = board.items[k];
    items.push_back({item.name, item.target, item.answers,
                     k < words.size() ? std::optional(words[k]) : drag::ownWord(item.name), item.stays});
  }
  const auto hint = board.hint ? ownHint(*board.hint) : std::nullopt;
  return drag::placeLook(clip, items, drag::TargetForm::Home, freshFrom, hint);
}

// ---- press and release -----------------------------------------------------------

Action press(const Board& board) {
  // One press action serves all the items, so it carries the whole table and finds the item
  // through the context. It captures copies, because the `Board` is a local of `buildDragHome` and
  // is gone when a press comes.
  drag::TargetTable table;
  for (const auto& item : board.items) table.emplace_back(item.name, item.target);
  return [table, matched = board.matched](Context& c) {
    Instance* item = drag::pressedItem(c);
    if (!item) return;
    c.stage.startDrag(*item);
    c.stage.bringToFront(*item);
    if (matched) drag::matchToTarget(c, *item, table, "drop");
  };
}

// A staying item is only shown where it lies; a hiding one is hidden, then
// the hint, then its answer clips play on, then the hit is counted.
Script onHit(const Board& board, const Item& item) {
  const Target self = Target::child(item.name);
  if (item.stays) return {act::setVisible(self, true)};
  Script steps{act::setVisible(self, false)};
  if (board.hint) steps.push_back(act::setVisible(board.hint->hint, false));
  for (const auto& a : item.answers) steps.push_back(act::play(Target::child(a)));
  // A staying item has returned above, so only hits that hide their item are counted.
  if (board.counted) steps.push_back([](Context& c) { c.stage.setField(c.self, "count", c.self.number("count") + 1); });
  return steps;
}

Action release(const Board& board, const Item& item, std::size_t k) {
  return [hit = onHit(board, item), target = Target::child(item.target), matched = board.matched,
          counted = board.counted, k](Context& c) {
    Instance* dragged = drag::releasedItem(c);
    if (!dragged) return;
    // Holds a share of the item until the handler returns, so that no step or jump below can free
    // it meanwhile.
    auto keep = dragged->shared_from_this();
    // The drag ends before the item is moved home, so that it no longer follows the pointer.
    c.stage.stopDrag();
    Instance* to = matched ? drag::fieldClip(c.self, "drop") : target.resolve(c.self);
    if (drag::hits(c, *dragged, to)) {
      for (const auto& step : hit) step(c);
    } else {
      // Home is what `recordHome` stored under the same k, one field for each axis.
      c.stage.setPosition(*dragged, c.self.number(homeField(k, 'X')), std::nullopt);
      c.stage.setPosition(*dragged, std::nullopt, c.self.number(homeField(k, 'Y')));
    }
    // Tested after hits and misses alike, once the item has been dealt with. With `hits: 3` the
    // third counted hit brings `count` to 3 and the board leaves for `to`.
    if (counted && c.self.number("count") == counted->hits) c.stage.gotoFrame(c.self, counted->to, true);
  };
}

// Reads the live position when the setup frame's script runs, so an item's home is wherever it
// stands then. An item that does not resolve records nothing.
Action recordHome(const std::string& item, std::size_t k) {
  return [target = Target::child(item), k](Context& c) {
    Instance* clip = target.resolve(c.self);
    if (!clip) return;
    c.stage.setField(c.self, homeField(k, 'X'), clip->x());
    c.stage.setField(c.self, homeField(k, 'Y'), clip->y());
  };
}

// ---- the setup frame and the buttons ----------------------------------------

std::vector<ArmedListener> readWords(Clip& clip, const Board& board) {
  std::vector<ArmedListener> listeners;
  const auto speak = clip.params.get("speak");
  if (!speak) return listeners;
  const auto paths = speak->items();
  // Paths pair with items by position, so the counts must match exactly.
  if (paths.size() != board.items.size()) speak->fail("an items-speak board gives one word file per item");
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const std::string suffix = flagSuffix(static_cast<int>(k + 1));
    listeners.push_back(addFlagListener(clip.symbol(), paths[k], board.items[k].name, SoundForm::FlagPlay,
                                        readSoundPath(paths[k]), suffix));
  }
  return listeners;
}

void addSetup(Clip& clip, const Board& board, const Arming& setup, const std::optional<drag::Reset>& reset) {
  auto& symbol = clip.symbol();
  const std::string pressHandler = clip.params.optText("press", "drag");
  if (pressHandler != "drag" && pressHandler != "drag1") clip.params.need("press").fail("expected drag or drag1");
  addHandler(symbol, clip.params, pressHandler, {press(board)});

  Script& script = drag::beginSetup(clip, setup, reset);
  // `beginSetup` has already written the stop, so this arms with none.
  arm(clip, {setup.frame, ArmStop::None}, readWords(clip, board));
  // Homes are recorded and the count zeroed before the items listen, so the first release already
  // finds them. A board started again passes here afresh and counts from 0.
  for (std::size_t k = 1; k <= board.items.size(); ++k) script.push_back(recordHome(board.items[k - 1].name, k));
  if (board.counted) script.push_back(act::setField(Target::self(), "count", 0.0));
  for (std::size_t k = 1; k <= board.items.size(); ++k) {
    const Item& item = board.items[k - 1];
    // A release needs its item's k for the home fields, so each item has a handler of its own,
    // unlike the shared press.
    addHandler(symbol, clip.params, releaseHandler(k), {release(board, item, k)});
    script.push_back(act::listen(Target::child(item.name), stage::Event::Press, pressHandler));
    script.push_back(act::listen(Target::child(item.name), stage::Event::Release, releaseHandler(k)));
  }
  for (const auto& item : board.items) script.push_back(act::setHandCursor(Target::child(item.name), true));
}

// A button that a later frame arms, sending the board to a label of its own.
void addExtraButton(Clip& clip, const drag::BoardLook& look) {
  const auto node = clip.params.get("extra");
  if (!node) return;
  node->allowOnly({"button", "armed", "to"});
  const std::string button = readChildName(node->need("button"));
  const format::Node toNode = node->need("to");
  const stage::FrameRef to = format::readFrameRef(toNode);
  format::checkTargetLater(clip.table(), toNode, clip.symbol(), Target::self(), &to);
  // Place 1 stands beside the reset's place 0: x is 20 + 1 * 90 = 110, while a generated reset, 80
  // wide, ends at 100.
  const auto [x, y] = look.button(1);
  ensureChild(clip, button, [&] { return makeButton(clip.table(), captionOf("more"), {0, 0, 80, 36}); }, x, y);
  Effect effect;
  effect.moves.push_back(act::gotoAndPlay(Target::self(), to));
  // `armed` is required here, where a reset without it falls back to the setup frame.
  arm(clip, readArming(node->need("armed")), {addEffectListener(clip.symbol(), *node, button, effect)});
}

}  // namespace

// The order matters. `freshFrom` may add the reset's label and gives the frame from which the
// generated items stand, so it runs before the look is placed. The look comes before the buttons,
// which stand below it, and the reset is read before `addSetup` arms it. `noteMoves` looks labels
// up, so it follows `freshFrom`.
void buildDragHome(Clip& clip) {
  clip.params.allowOnly({"kind", "variant", "items", "stay", "setup", "reset", "matched", "counted", "speak", "hint",
                         "extra", "press", "words"});
  const Board board = readBoard(clip);
  const Arming setup = drag::readSetup(clip.params);
  std::vector<std::string> words;
  if (auto w = clip.params.get("words")) words = readNames(*w);
  const drag::BoardLook look = placeChildren(clip, board, words, drag::freshFrom(clip, setup));
  const auto reset = drag::readReset(clip, look);
  addSetup(clip, board, setup, reset);
  addExtraButton(clip, look);
  drag::TargetTable drops;
  for (const auto& item : board.items) drops.emplace_back(item.name, item.target);
  drag::noteMoves(clip, drops, setup);
}

}  // namespace kit
