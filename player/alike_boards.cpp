#include "player/alike_boards.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/looks.h"
#include "player/deck_tree.h"
#include "player/reading_order.h"
#include "player/slide_content.h"

namespace player {

namespace {

// ---- the buttons of a slide ---------------------------------------------------

// When a pupil sees a button: at rest, once the slide has settled without a
// click; only once a click shows it or starts its board; or never.
enum class Seen { AtRest, Later, Never };

// A caption of the generated look: the placement of the class that draws it,
// and its item there.
using CaptionAt = std::pair<TreePath, std::size_t>;

// A button with its captions and those of the cards it opens.
struct Button {
  TreePath path;
  std::set<std::string> words;  // as the pupil reads them (art::readAs)
  bool captioned = false;       // the button draws a caption of its own
  std::vector<CaptionAt> captions;
  stage::Rect box;  // on the stage
  Seen seen = Seen::AtRest;
  // Its holder, but where the deck holds it: the button is a board of its own.
  TreePath board() const { return path.size() > 1 ? holderOf(path) : path; }
};

class SlideButtons {
 public:
  SlideButtons(const format::SymbolTable& table, const stage::Symbol& deck, const NamedByCode& named,
               const stage::SlideFrames& slide)
      : table_(table), deck_(deck), named_(named), slide_(slide) {
    for (std::size_t i = 0; i < deck_.children.size(); ++i) {
      if (!standsOn(deck_.children[i], slide_)) continue;
      TreePath path{i};
      walk(path);
    }
    // A button that the package draws reads as the package writes it: its
    // cards keep their captions, as cards that no button opens do.
    for (auto& [path, button] : buttons_) {
      place(button);
      if (!button.captioned && button.seen != Seen::Never)
        for (const auto& word : button.words) unopened_[word].insert(path);
    }
    std::erase_if(buttons_,
                  [](const auto& entry) { return !entry.second.captioned || entry.second.seen == Seen::Never; });
  }

  // The buttons of the slide's content that a pupil can see.
  std::vector<Button> buttons() const {
    std::vector<Button> out;
    for (const auto& [path, button] : buttons_) out.push_back(button);
    return out;
  }
  // How many cards that a pupil can see and that no button of the look
  // opens read `word` (as the pupil reads it).
  int unopened(const std::string& word) const {
    const auto found = unopened_.find(word);
    return found == unopened_.end() ? 0 : static_cast<int>(found->second.size());
  }

 private:
  void walk(TreePath& path) {
    const stage::Symbol& symbol = classAt(deck_, path);
    for (std::size_t k = 0; k < symbol.art.size(); ++k)
      if (const auto& caption = symbol.art[k].caption; caption && !caption->word.empty()) note(path, k, *caption);
    for (std::size_t i = 0; i < symbol.children.size(); ++i) {
      path.push_back(i);
      walk(path);
      path.pop_back();
    }
  }

  void note(const TreePath& at, std::size_t item, const stage::Caption& caption) {
    if (!caption.opened) {
      if (seenAt(at) != Seen::Never) unopened_[art::readAs(caption.word)].insert(at);
      return;
    }
    const auto button = buttonOf(at, caption);
    if (!button) return;
    Button& b = buttons_[*button];
    b.path = *button;
    b.words.insert(art::readAs(caption.word));
    b.captioned = b.captioned || caption.button.empty();
    b.captions.emplace_back(at, item);
  }

  // The button whose number a caption reads (stage::Caption::button); a
  // deck's child reads with none of the deck's.
  std::optional<TreePath> buttonOf(const TreePath& at, const stage::Caption& caption) const {
    if (caption.button.empty()) return at;
    for (TreePath holder : {at, holderOf(at)}) {
      if (const auto child = childNamed(classAt(deck_, holder), caption.button)) {
        holder.push_back(*child);
        return holder;
      }
      if (at.size() == 1) break;
    }
    return std::nullopt;
  }

  void place(Button& button) const {
    const auto chain = chainTo(deck_, button.path);
    button.box = extent(*chain.back()->symbol);
    for (const auto* placed : chain) {
      button.box.x += placed->x;
      button.box.y += placed->y;
    }
    button.seen = seenAt(button.path);
  }

  // When a pupil sees the placement at `path`: at rest where it and every
  // holder stand shown and no holder rests on a frame without it, or where
  // code of another clip shows each hidden one and starts each resting one
  // as a frame of the slide is entered; later where a click does, or where a
  // resting one shows a button to start it by; else never.
  Seen seenAt(const TreePath& path) const {
    const auto chain = chainTo(deck_, path);
    Seen seen = Seen::AtRest;
    const auto onlyAs = [&](const TreePath& at, NamedByCode::Verb verb, bool startsOnClick = false) {
      auto when = named_.when(at, verb, slide_);
      if (startsOnClick && when == NamedByCode::When::Never) when = NamedByCode::When::OnClick;
      seen = std::max(seen, when == NamedByCode::When::WithoutClick ? Seen::AtRest
                            : when == NamedByCode::When::OnClick    ? Seen::Later
                                                                    : Seen::Never);
    };
    for (std::size_t k = 0; k < chain.size(); ++k) {
      const TreePath at(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(k) + 1);
      const stage::Symbol& holder = *chain[k]->symbol;
      if (!chain[k]->visible) onlyAs(at, NamedByCode::Verb::Shows);
      if (k + 1 < chain.size() && restsWithout(holder, *chain[k + 1]))
        onlyAs(at, NamedByCode::Verb::Starts, showsButtonAtRest(holder));
    }
    return seen;
  }

  // Whether a clip shows a button on its frame 1: a pupil may start it by
  // that (a SelfJump armed there).
  static bool showsButtonAtRest(const stage::Symbol& clip) {
    return std::any_of(clip.children.begin(), clip.children.end(), [](const stage::Placement& child) {
      const auto& art = child.symbol->art;
      return child.from <= 1 && child.visible &&
             (child.symbol->kind == stage::SymbolKind::Button ||
              std::any_of(art.begin(), art.end(), [](const stage::ArtItem& i) { return i.caption.has_value(); }));
    });
  }

  // A holder that rests on frame 1 until it is started, where `child` is not.
  bool restsWithout(const stage::Symbol& holder, const stage::Placement& child) const {
    return child.from > 1 && table_.noted(holder, format::kRestsOnFrameOne);
  }

  const format::SymbolTable& table_;
  const stage::Symbol& deck_;
  const NamedByCode& named_;
  const stage::SlideFrames& slide_;
  std::map<TreePath, Button> buttons_;
  std::map<std::string, std::set<TreePath>> unopened_;  // by the word as the pupil reads it
};

// ---- numbering ------------------------------------------------------------------

// The buttons in the order a pupil reads them.
void sortByPlace(std::vector<Button>& buttons) {
  std::vector<stage::Rect> boxes;
  for (const auto& button : buttons) boxes.push_back(button.box);
  std::vector<Button> sorted;
  for (const std::size_t i : readingOrder(boxes)) sorted.push_back(std::move(buttons[i]));
  buttons = std::move(sorted);
}

// The buttons that read a word in common, directly or through others.
std::vector<std::vector<Button>> alikeGroups(const std::vector<Button>& buttons) {
  std::vector<std::size_t> group(buttons.size());
  std::iota(group.begin(), group.end(), 0);
  const auto root = [&](std::size_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  std::map<std::string, std::size_t> firstReader;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    for (const auto& word : buttons[i].words)
      if (const auto [first, isFirst] = firstReader.emplace(word, i); !isFirst) group[root(i)] = root(first->second);
  std::map<std::size_t, std::vector<Button>> out;
  for (std::size_t i = 0; i < buttons.size(); ++i) out[root(i)].push_back(buttons[i]);
  std::vector<std::vector<Button>> groups;
  for (auto& [first, members] : out) groups.push_back(std::move(members));
  return groups;
}

// Whether the pupil could mistake the buttons of a group: they stand on two
// boards or more, or beside a card that no button opens and reads their word.
bool mistakable(const std::vector<Button>& group, const SlideButtons& slide) {
  std::set<TreePath> boards;
  std::set<std::string> words;
  for (const auto& button : group) {
    boards.insert(button.board());
    words.insert(button.words.begin(), button.words.end());
  }
  int readers = static_cast<int>(boards.size());
  for (const auto& word : words) readers += slide.unopened(word);
  return readers > 1;
}

// The number each caption of the slide reads where it changes, by the index
// of the deck's child it stands under and its place below that child.
using Numbers = std::map<CaptionAt, int>;

std::map<std::size_t, Numbers> numbersOn(const stage::Symbol& deck, const SlideButtons& slide) {
  std::map<std::size_t, Numbers> out;
  for (auto& group : alikeGroups(slide.buttons())) {
    if (!mistakable(group, slide)) continue;
    // The buttons seen at rest first, then those seen later, each in reading order.
    sortByPlace(group);
    std::stable_partition(group.begin(), group.end(), [](const Button& b) { return b.seen == Seen::AtRest; });
    int number = 0;
    for (const auto& button : group) {
      ++number;
      for (const auto& [path, item] : button.captions) {
        if (classAt(deck, path).art[item].caption->number == number) continue;
        out[path.front()][{TreePath(path.begin() + 1, path.end()), item}] = number;
      }
    }
  }
  return out;
}

// Slides in a row, from `first`, on which a placement of the deck reads alike.
struct Run {
  std::size_t first = 0;
  Numbers numbers;
};

// The runs of each placement of the deck over the slides it stands on, by
// its index among the deck's children.
std::map<std::size_t, std::vector<Run>> numberedRuns(const format::SymbolTable& table, const stage::Symbol& deck) {
  const NamedByCode named(table, deck);
  std::map<std::size_t, std::vector<Run>> out;
  for (std::size_t k = 0; k < deck.slides.size(); ++k) {
    const auto& slide = deck.slides[k];
    auto byPlacement = numbersOn(deck, SlideButtons(table, deck, named, slide));
    for (std::size_t i = 0; i < deck.children.size(); ++i) {
      if (!standsOn(deck.children[i], slide)) continue;
      auto& runs = out[i];
      Numbers& numbers = byPlacement[i];
      if (runs.empty() || runs.back().numbers != numbers) runs.push_back({k, std::move(numbers)});
    }
  }
  return out;
}

class Numbering {
 public:
  explicit Numbering(format::SymbolTable& table) : table_(table) {}

  // Gives the caption at `at` below `placed` its number.
  void number(stage::Placement& placed, const CaptionAt& at, int number) {
    stage::Placement* holder = &placed;
    for (const std::size_t k : at.first) holder = &own(*holder).children[k];
    stage::ArtItem& item = own(*holder).art[at.second];
    item.caption->number = number;
    item.text = art::captionText(*item.caption);
  }

 private:
  // The class a placement shows, its own to change: the class itself where
  // nothing else places it, else a copy of it for this placement.
  stage::Symbol& own(stage::Placement& placed) {
    const auto symbol = table_.find(placed.symbol->name);
    if (symbol.get() == placed.symbol.get() && placements(*symbol) == 1) return *symbol;
    auto copy = table_.declareCopy(*placed.symbol, placed.symbol->name + "_placed");
    placed.symbol = copy;
    return *copy;
  }

  std::size_t placements(const stage::Symbol& symbol) const {
    std::size_t n = 0;
    for (const stage::Symbol* holder : table_.holdersOf(symbol))
      n += static_cast<std::size_t>(std::count_if(holder->children.begin(), holder->children.end(),
                                                  [&](const stage::Placement& p) { return p.symbol.get() == &symbol; }));
    return n;
  }

  format::SymbolTable& table_;
};

// A placement of the deck that reads otherwise on some of its slides stands
// once for each run, the first from its own first frame, the last to its
// own last; each run's captions are numbered as the run's slides read them.
void splitAndNumber(format::SymbolTable& table, stage::Symbol& deck) {
  const auto runs = numberedRuns(table, deck);
  std::vector<stage::Placement> children;
  std::vector<std::pair<std::size_t, Numbers>> numbered;  // by the index among `children`
  for (std::size_t i = 0; i < deck.children.size(); ++i) {
    const auto found = runs.find(i);
    if (found == runs.end()) {
      children.push_back(deck.children[i]);
      continue;
    }
    const std::vector<Run>& parts = found->second;
    for (std::size_t r = 0; r < parts.size(); ++r) {
      stage::Placement part = deck.children[i];
      if (r > 0) part.from = deck.slides[parts[r].first].entry;
      if (r + 1 < parts.size()) part.to = deck.slides[parts[r + 1].first].entry - 1;
      if (!parts[r].numbers.empty()) numbered.emplace_back(children.size(), parts[r].numbers);
      children.push_back(std::move(part));
    }
  }
  deck.children = std::move(children);
  Numbering numbering(table);
  for (const auto& [index, numbers] : numbered)
    for (const auto& [at, number] : numbers) numbering.number(deck.children[index], at, number);
}

}  // namespace

void numberAlikeBoards(format::SymbolTable& table, stage::Symbol& deck) {
  table.last([&table, &deck] {
    // A class inside itself is refused once every check has run; its
    // placements have no end to walk.
    if (table.classInsideItself()) return;
    splitAndNumber(table, deck);
  });
}

}  // namespace player
