#include "player/alike_boards.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/generated_looks.h"
#include "player/slide_content.h"

namespace player {

namespace {

// A board a pupil plays: a clip whose own code answers clicks.
bool isBoard(const stage::Symbol& symbol) { return !symbol.handlers.empty(); }

// A caption as a lone board's look reads it: one word of letters ("Show",
// "Answer"), neither numbered nor a sign ("?").
bool isWordAlone(const stage::ArtItem& item) {
  const std::string& text = item.text;
  return item.shape == stage::Shape::Text && !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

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

// Every caption the board and its children read, each class's once, in order.
void collectCaptions(const stage::Symbol& symbol, std::vector<std::string>& out) {
  std::set<std::string> own;
  for (const auto& item : symbol.art)
    if (item.shape == stage::Shape::Text) own.insert(item.text);
  out.insert(out.end(), own.begin(), own.end());
  for (const auto& child : symbol.children) collectCaptions(*child.symbol, out);
}

bool readsAnyWordAlone(const stage::Symbol& symbol) {
  return std::any_of(symbol.art.begin(), symbol.art.end(), isWordAlone) ||
         std::any_of(symbol.children.begin(), symbol.children.end(),
                     [](const stage::Placement& p) { return readsAnyWordAlone(*p.symbol); });
}

// A board on a slide: the placements that lead to it from the deck, by
// their places among their holders' children, where it stands on the
// stage, and what it reads.
struct Board {
  std::vector<std::size_t> path;
  stage::Rect box;
  std::vector<std::string> reading;  // its captions, sorted
  bool numberable = false;  // a caption of it reads a word alone
};

// The boards within a placement: the clip itself where it is one, else
// those among its children (a holder that stands the cards on a box).
void findBoards(const stage::Placement& placed, double x, double y, std::vector<std::size_t>& path,
                std::vector<Board>& out) {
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
  std::vector<std::string> reading;
  collectCaptions(symbol, reading);
  std::sort(reading.begin(), reading.end());
  out.push_back({path, box, reading, readsAnyWordAlone(symbol)});
}

std::vector<Board> boardsOn(const stage::Symbol& deck, const stage::SlideFrames& slide) {
  std::vector<Board> out;
  std::vector<std::size_t> path;
  for (std::size_t i = 0; i < deck.children.size(); ++i) {
    const stage::Placement& placed = deck.children[i];
    if (!isSlideContent(placed) || placed.from > slide.end || placed.to < slide.entry) continue;
    path = {i};
    findBoards(placed, 0, 0, path, out);
  }
  return out;
}

// Reading order: rows from the top, a board standing in a row when its top
// edge lies within half a board's height of the row's first; each row left
// to right.
void sortByPlace(std::vector<Board>& boards) {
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

// A board's place among the alike boards of its slide, from 0.
struct Place {
  int index = 0;
  int count = 1;
};

// The place of each board that shares its captions with others on its
// slide, by path. A board that stands on several slides keeps its place on
// the first that numbers it.
std::map<std::vector<std::size_t>, Place> placesOf(const stage::Symbol& deck) {
  std::map<std::vector<std::size_t>, Place> out;
  for (const auto& slide : deck.slides) {
    std::map<std::vector<std::string>, std::vector<Board>> alike;
    for (auto& board : boardsOn(deck, slide)) alike[board.reading].push_back(std::move(board));
    for (auto& [reading, boards] : alike) {
      if (boards.size() < 2 || !boards.front().numberable) continue;
      sortByPlace(boards);
      const auto count = static_cast<int>(boards.size());
      for (int k = 0; k < count; ++k) out.emplace(boards[static_cast<std::size_t>(k)].path, Place{k, count});
    }
  }
  return out;
}

class Numbering {
 public:
  explicit Numbering(format::SymbolTable& table) : table_(table) {}

  // Numbers the captions of the board at `path` by its place.
  void number(stage::Symbol& deck, const std::vector<std::size_t>& path, const Place& place) {
    stage::Placement* placed = &deck.children[path.front()];
    for (std::size_t k = 1; k < path.size(); ++k) placed = &own(*placed).children[path[k]];
    number(*placed, place);
  }

 private:
  void number(stage::Placement& placed, const Place& place) {
    if (!readsAnyWordAlone(*placed.symbol)) return;
    stage::Symbol& symbol = own(placed);
    for (auto& item : symbol.art)
      if (isWordAlone(item)) item.text = kit::numberedCaption(item.text, place.index, place.count);
    for (auto& child : symbol.children) number(child, place);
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

}  // namespace

void numberAlikeBoards(format::SymbolTable& table, stage::Symbol& deck) {
  table.later([&table, &deck] {
    // A class inside itself is refused once every check has run; its
    // placements have no end to walk.
    if (table.classInsideItself()) return;
    Numbering numbering(table);
    for (const auto& [path, place] : placesOf(deck)) numbering.number(deck, path, place);
  });
}

}  // namespace player
