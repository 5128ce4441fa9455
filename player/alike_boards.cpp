#include "player/alike_boards.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "player/slide_content.h"

namespace player {

namespace {

// A caption that alike boards number: a word of two letters or more, alone
// ("Show") or with a number ("Show 2"), and maybe a letter ("Word 2a").
// Single letters, bare numbers and signs name what belongs to one board.
struct Counted {
  std::string word;
  int number = 0;  // 0 for the word alone
  std::string letter;
  std::string text() const { return number == 0 ? word : word + " " + std::to_string(number) + letter; }
};

bool isWord(const std::string& text) {
  return text.size() >= 2 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

// A number as a look writes it: no leading zero, a few digits.
bool isNumber(const std::string& text) {
  return !text.empty() && text.size() <= 4 && text.front() != '0' &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::optional<Counted> counted(const std::string& text) {
  const auto space = text.find(' ');
  Counted out;
  out.word = text.substr(0, space);
  if (!isWord(out.word)) return {};
  if (space == std::string::npos) return out;
  std::string number = text.substr(space + 1);
  if (!number.empty() && std::islower(static_cast<unsigned char>(number.back()))) {
    out.letter = number.back();
    number.pop_back();
  }
  if (!isNumber(number)) return {};
  out.number = std::stoi(number);
  return out;
}

// A board a pupil plays: a clip whose own code answers clicks.
bool isBoard(const stage::Symbol& symbol) { return !symbol.handlers.empty(); }

// What a board draws on any frame, with its children, in its own coordinates.
stage::Rect extent(const stage::Symbol& symbol) {
  stage::Rect out;
  for (const auto& item : symbol.art) out = out.united(item.box);
  for (const auto& child : symbol.children) {
    stage::Rect box = extent(*child.symbol);
    box.x += child.x;
    box.y += child.y;
    out = out.united(box);
  }
  return out;
}

// Calls `each` with every text that the class and its children draw.
template <typename Each>
void forEachText(const stage::Symbol& symbol, const Each& each) {
  for (const auto& item : symbol.art)
    if (item.shape == stage::Shape::Text) each(item.text);
  for (const auto& child : symbol.children) forEachText(*child.symbol, each);
}

// Places among their holders' children, from the deck's.
using Path = std::vector<std::size_t>;

// A board on a slide: where it stands on the stage and the counted
// captions it reads, each once.
struct Board {
  Path path;
  stage::Rect box;
  std::vector<Counted> captions;

  std::set<std::string> words() const {
    std::set<std::string> out;
    for (const auto& caption : captions) out.insert(caption.word);
    return out;
  }
  bool readsWordOf(const Board& other) const {
    const auto mine = words();
    return std::any_of(other.captions.begin(), other.captions.end(),
                       [&](const Counted& c) { return mine.count(c.word) != 0; });
  }
};

// The texts a board can bring to the screen: all that it and its children
// draw, or, for one that rests until something starts it, what stands on its
// rest frame.
template <typename Each>
void forEachTextShown(const stage::Symbol& board, const Each& each) {
  if (!board.restsUntilStarted) return forEachText(board, each);
  for (const auto& item : board.art)
    if (item.shape == stage::Shape::Text && item.from <= 1) each(item.text);
  for (const auto& child : board.children)
    if (child.from <= 1) forEachText(*child.symbol, each);
}

// What a board's options, items and targets read ("Yes", "apple") is what
// the pupil answers with, not a caption of its look: it stays as the
// package gives it, also where a mark repeats it.
std::set<std::string> answerTexts(const stage::Symbol& board) {
  std::set<std::string> out;
  const auto collect = [&](const std::string& child) {
    if (const auto* placed = board.placement(child))
      forEachText(*placed->symbol, [&](const std::string& text) { out.insert(text); });
  };
  for (const auto& option : board.board.options) collect(option.button);
  for (const auto& [item, target] : board.board.drops) {
    collect(item);
    collect(target);
  }
  return out;
}

std::vector<Counted> countedCaptions(const stage::Symbol& symbol) {
  std::set<std::string> texts;
  forEachTextShown(symbol, [&](const std::string& text) { texts.insert(text); });
  const auto answers = answerTexts(symbol);
  std::vector<Counted> out;
  for (const auto& text : texts)
    if (auto caption = counted(text); caption && !answers.count(text)) out.push_back(std::move(*caption));
  return out;
}

// The boards within a placement: the clip itself where it is one, else
// those among its children (a holder that stands the cards on a box).
void findBoards(const stage::Placement& placed, double x, double y, Path& path, std::vector<Board>& out) {
  const stage::Symbol& symbol = *placed.symbol;
  x += placed.x;
  y += placed.y;
  if (!isBoard(symbol)) {
    for (std::size_t i = 0; i < symbol.children.size(); ++i) {
      path.push_back(i);
      findBoards(symbol.children[i], x, y, path, out);
      path.pop_back();
    }
    return;
  }
  stage::Rect box = extent(symbol);
  box.x += x;
  box.y += y;
  out.push_back({path, box, countedCaptions(symbol)});
}

bool standsOn(const stage::Placement& placed, const stage::SlideFrames& slide) {
  return isSlideContent(placed) && placed.from <= slide.end && placed.to >= slide.entry;
}

std::vector<Board> boardsOn(const stage::Symbol& deck, const stage::SlideFrames& slide) {
  std::vector<Board> out;
  Path path;
  for (std::size_t i = 0; i < deck.children.size(); ++i) {
    if (!standsOn(deck.children[i], slide)) continue;
    path = {i};
    findBoards(deck.children[i], 0, 0, path, out);
  }
  return out;
}

// Reading order: rows from the top, a board standing in a row when its top
// edge lies within half a board's height of the row's first; each row left
// to right.
void sortByPlace(std::vector<Board>& boards) {
  if (boards.empty()) return;
  std::sort(boards.begin(), boards.end(), [](const Board& a, const Board& b) { return a.box.y < b.box.y; });
  double tolerance = boards.front().box.h;
  for (const auto& b : boards) tolerance = std::min(tolerance, b.box.h);
  tolerance /= 2;
  for (auto row = boards.begin(); row != boards.end();) {
    const double top = row->box.y;
    const auto end = std::find_if(row, boards.end(), [&](const Board& b) { return b.box.y - top > tolerance; });
    std::stable_sort(row, end, [](const Board& a, const Board& b) { return a.box.x < b.box.x; });
    row = end;
  }
}

// The boards of a slide that read a word in common, directly or through
// others of the group (A and B read "Show", B and C "Answer").
std::vector<std::vector<Board>> alikeGroups(std::vector<Board> boards) {
  std::vector<std::vector<Board>> groups;
  for (auto& board : boards) {
    std::vector<Board> joined{std::move(board)};
    const auto alike = std::partition(groups.begin(), groups.end(), [&](const std::vector<Board>& group) {
      return std::none_of(group.begin(), group.end(), [&](const Board& b) { return b.readsWordOf(joined.front()); });
    });
    for (auto group = alike; group != groups.end(); ++group)
      joined.insert(joined.end(), std::make_move_iterator(group->begin()), std::make_move_iterator(group->end()));
    groups.erase(alike, groups.end());
    groups.push_back(std::move(joined));
  }
  return groups;
}

// The captions of a board that read otherwise on a slide, each with what it
// reads there.
using Renaming = std::map<std::string, std::string>;
// The renaming of each board within a placement of the deck, by its path
// from that placement.
using Numbers = std::map<Path, Renaming>;

// Each board of a group in reading order takes the numbers after those of
// the boards before it: as many as its largest, one where it reads words
// alone.
void numberGroup(std::vector<Board>& group, std::map<Path, Renaming>& out) {
  sortByPlace(group);
  std::map<std::string, int> readers;  // the boards that read each word
  for (const auto& board : group)
    for (const auto& word : board.words()) ++readers[word];
  int offset = 0;
  for (const auto& board : group) {
    int size = 1;
    Renaming renaming;
    for (Counted caption : board.captions) {
      const std::string was = caption.text();
      size = std::max(size, caption.number);
      if (caption.number != 0) caption.number += offset;
      else if (readers[caption.word] > 1) caption.number = offset + 1;
      if (caption.text() != was) renaming[was] = caption.text();
    }
    if (!renaming.empty()) out[board.path] = std::move(renaming);
    offset += size;
  }
}

// The renaming of each board of a slide, by its path from the deck.
std::map<Path, Renaming> renamingsOn(const stage::Symbol& deck, const stage::SlideFrames& slide) {
  std::map<Path, Renaming> out;
  for (auto& group : alikeGroups(boardsOn(deck, slide)))
    if (group.size() > 1) numberGroup(group, out);
  return out;
}

// Slides in a row, from `first`, on which a placement of the deck reads alike.
struct Run {
  std::size_t first = 0;
  Numbers numbers;
};

// The runs of each placement of the deck over the slides it stands on, by
// its index among the deck's children.
std::map<std::size_t, std::vector<Run>> runsOf(const stage::Symbol& deck) {
  std::map<std::size_t, std::vector<Run>> out;
  for (std::size_t k = 0; k < deck.slides.size(); ++k) {
    std::map<std::size_t, Numbers> byPlacement;
    for (auto& [path, renaming] : renamingsOn(deck, deck.slides[k]))
      byPlacement[path.front()][Path(path.begin() + 1, path.end())] = std::move(renaming);
    for (std::size_t i = 0; i < deck.children.size(); ++i) {
      if (!standsOn(deck.children[i], deck.slides[k])) continue;
      auto& runs = out[i];
      Numbers& numbers = byPlacement[i];
      if (runs.empty() || runs.back().numbers != numbers) runs.push_back({k, std::move(numbers)});
    }
  }
  return out;
}

bool readsAny(const stage::Symbol& symbol, const Renaming& renaming) {
  bool reads = false;
  forEachText(symbol, [&](const std::string& text) { reads = reads || renaming.count(text) != 0; });
  return reads;
}

class Numbering {
 public:
  explicit Numbering(format::SymbolTable& table) : table_(table) {}

  // Renames the captions of the board at `path` from `placed`.
  void number(stage::Placement& placed, const Path& path, const Renaming& renaming) {
    stage::Placement* board = &placed;
    for (const std::size_t k : path) board = &own(*board).children[k];
    rename(*board, renaming);
  }

 private:
  void rename(stage::Placement& placed, const Renaming& renaming) {
    if (!readsAny(*placed.symbol, renaming)) return;
    stage::Symbol& symbol = own(placed);
    for (auto& item : symbol.art) {
      const auto found = item.shape == stage::Shape::Text ? renaming.find(item.text) : renaming.end();
      if (found != renaming.end()) item.text = found->second;
    }
    for (auto& child : symbol.children) rename(child, renaming);
  }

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
// own last; each run's boards are numbered as the run's slides read them.
void splitAndNumber(format::SymbolTable& table, stage::Symbol& deck) {
  const auto runs = runsOf(deck);
  std::vector<stage::Placement> children;
  std::vector<std::pair<std::size_t, const Numbers*>> numbered;  // by the index among `children`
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
      if (!parts[r].numbers.empty()) numbered.emplace_back(children.size(), &parts[r].numbers);
      children.push_back(std::move(part));
    }
  }
  deck.children = std::move(children);
  Numbering numbering(table);
  for (const auto& [index, numbers] : numbered)
    for (const auto& [path, renaming] : *numbers) numbering.number(deck.children[index], path, renaming);
}

std::vector<const stage::Placement*> placementsAt(const stage::Symbol& deck, const Path& path) {
  std::vector<const stage::Placement*> out;
  const stage::Symbol* holder = &deck;
  for (const std::size_t k : path) {
    out.push_back(&holder->children[k]);
    holder = out.back()->symbol.get();
  }
  return out;
}

std::string nameAt(const stage::Symbol& deck, const Path& path) {
  std::string out;
  for (const auto* placed : placementsAt(deck, path)) out += (out.empty() ? "" : ".") + placed->name;
  return out;
}

stage::SourceSpot writtenAt(const stage::Symbol& deck, const Path& path) {
  stage::SourceSpot out;
  for (const auto* placed : placementsAt(deck, path))
    if (placed->written.known()) out = placed->written;
  return out;
}

}  // namespace

void numberAlikeBoards(format::SymbolTable& table, stage::Symbol& deck) {
  table.later([&table, &deck] {
    // A class inside itself is refused once every check has run; its
    // placements have no end to walk.
    if (table.classInsideItself()) return;
    splitAndNumber(table, deck);
  });
}

std::vector<CaptionClash> captionClashes(const stage::Symbol& deck) {
  std::vector<CaptionClash> out;
  for (std::size_t k = 0; k < deck.slides.size(); ++k) {
    std::vector<Board> boards = boardsOn(deck, deck.slides[k]);
    sortByPlace(boards);
    std::map<std::string, const Board*> firstReader;
    for (const auto& board : boards)
      for (const auto& caption : board.captions) {
        const auto [first, isFirst] = firstReader.emplace(caption.text(), &board);
        if (isFirst) continue;
        out.push_back({static_cast<int>(k) + 1, caption.text(), nameAt(deck, board.path),
                       nameAt(deck, first->second->path), writtenAt(deck, board.path)});
      }
  }
  return out;
}

}  // namespace player
