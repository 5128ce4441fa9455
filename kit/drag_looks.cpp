#include "kit/drag_looks.h"

#include <algorithm>
#include <cctype>
#include <compare>
#include <numeric>
#include <span>

namespace kit::drag {

namespace {

namespace colour = art::colour;

constexpr double kCardW = 112, kCardH = 44;
constexpr double kLeft = 20;  // the board's margin
constexpr double kItemsTop = 36;
constexpr double kColumnStep = 130;  // of items, and of snap targets under them
constexpr double kItemRowStep = 58;
constexpr std::size_t kPerRow = 6;
constexpr double kBelowItems = 36;  // room for a hint between items and targets
constexpr double kHint = 24;
constexpr double kCaption = 24;  // a target's caption strip, over its body
constexpr double kPad = 4;       // a target's box around its body
constexpr double kTargetGap = 8;
constexpr double kMaxBox = 380;
constexpr double kMarkRow = 24;
constexpr double kMarkColumn = 110;  // the least width of each of two columns of marks
constexpr std::size_t kMarksInOneColumn = 4;
constexpr double kCardGap = 8;
constexpr double kButtonGap = 12;
constexpr double kButtonStep = 90;

std::size_t rowsOf(std::size_t count, std::size_t perRow) { return (count + perRow - 1) / perRow; }

// A target box: the items whose marks it holds and the cards it has room
// for. Its body, under the caption, in the board's coordinates, is where
// they go, and its top left is the target's place.
struct Box {
  std::string name;
  std::vector<std::size_t> marked;  // items
  std::size_t cards = 0;
  std::size_t markColumns = 1;
  stage::Rect body;

  double bodyHeight() const {
    const std::size_t markRows = rowsOf(marked.size(), markColumns);
    const auto cardsPerRow = static_cast<std::size_t>(std::max(1.0, (body.w + kCardGap) / (kCardW + kCardGap)));
    const std::size_t cardRows = rowsOf(cards, cardsPerRow);
    double h = static_cast<double>(markRows) * kMarkRow;
    if (cardRows > 0) h += (markRows > 0 ? kCardGap : 0) + static_cast<double>(cardRows) * (kCardH + kCardGap) - kCardGap;
    return std::max(h, kCardH);
  }
  // The row of the i-th of its marks: down the first column, then the second.
  stage::Rect markRow(std::size_t i) const {
    const std::size_t rows = rowsOf(marked.size(), markColumns);
    const double width = body.w / static_cast<double>(markColumns);
    return {body.x + static_cast<double>(i / rows) * width, body.y + static_cast<double>(i % rows) * kMarkRow,
            width - kPad, kMarkRow - 2};
  }
};

// The number a name ends in, or -1.
long trailingNumber(const std::string& name) {
  const std::string number = roleOf(name).number;
  return number.empty() || number.size() > 9 ? -1 : std::stol(number);
}

// FNV-1a: a board's own order of items, the same on every run.
std::uint32_t nameSeed(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

// The targets in their own order: by the number their names end in.
std::vector<Box> boxesOf(const std::vector<LookItem>& items) {
  std::vector<Box> boxes;
  for (const auto& item : items)
    if (std::none_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.name == item.target; }))
      boxes.push_back({item.target, {}, 0, 1, {}});
  std::stable_sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
    return std::pair(trailingNumber(a.name), a.name) < std::pair(trailingNumber(b.name), b.name);
  });
  return boxes;
}

// Each item's mark: its first answer clip that the package does not place
// and that is no earlier item's mark.
std::vector<std::optional<std::string>> marksOf(const Clip& clip, const std::vector<LookItem>& items) {
  std::vector<std::optional<std::string>> marks;
  for (const auto& item : items) {
    const auto mark = std::find_if(item.answers.begin(), item.answers.end(), [&](const std::string& a) {
      return !clip.symbol().placement(a) && std::find(marks.begin(), marks.end(), a) == marks.end();
    });
    marks.push_back(mark == item.answers.end() ? std::nullopt : std::optional(*mark));
  }
  return marks;
}

// Lays the boxes out in rows from `top` within `rowWidth`, the boxes of a
// row as high as its highest; returns the bottom of the last row. As many
// boxes as item columns stand under the columns.
double layOutBoxes(std::vector<Box>& boxes, TargetForm form, double rowWidth, double top) {
  const std::size_t perRow = std::min(boxes.size(), kPerRow);
  const double across = static_cast<double>(perRow);
  const double boxWidth = form == TargetForm::Snap ? kCardW + 2 * kPad
                                                   : std::min(kMaxBox, (rowWidth - (across - 1) * kTargetGap) / across);
  const double step = form == TargetForm::Snap ? kColumnStep : boxWidth + kTargetGap;
  double bottom = top - kTargetGap;
  for (std::size_t first = 0; first < boxes.size(); first += perRow) {
    const auto row = std::span(boxes).subspan(first, std::min(perRow, boxes.size() - first));
    const double rowTop = bottom + kTargetGap;
    double height = kCardH;
    for (std::size_t k = 0; k < row.size(); ++k) {
      Box& box = row[k];
      box.body = {kLeft + static_cast<double>(k) * step + kPad, rowTop + kCaption, boxWidth - 2 * kPad, 0};
      if (box.marked.size() > kMarksInOneColumn && box.body.w >= 2 * kMarkColumn) box.markColumns = 2;
      if (form == TargetForm::Home) height = std::max(height, box.bodyHeight());
    }
    for (Box& box : row) box.body.h = height;
    bottom = rowTop + kCaption + height + kPad;
  }
  return bottom;
}

// Where everything of the look stands and what it reads.
struct Arrangement {
  std::vector<Box> boxes;
  std::vector<std::size_t> targets;               // per item: its target's place
  std::vector<std::size_t> places;                // per item: its own place
  std::vector<std::optional<std::string>> marks;  // per item
  std::vector<std::string> captions;              // per item
  double itemsRight = 0, itemsBottom = 0, bottom = 0;

  stage::Rect home(std::size_t k) const {
    return {kLeft + static_cast<double>(places[k] % kPerRow) * kColumnStep,
            kItemsTop + static_cast<double>(places[k] / kPerRow) * kItemRowStep, kCardW, kCardH};
  }
  // Where item k's answer clips stand: its mark's row, or its target's body.
  stage::Rect answerRow(std::size_t k) const {
    const Box& box = boxes[targets[k]];
    const auto at = std::find(box.marked.begin(), box.marked.end(), k);
    return at == box.marked.end() ? box.body : box.markRow(static_cast<std::size_t>(at - box.marked.begin()));
  }
};

Arrangement arrange(const Clip& clip, const std::vector<LookItem>& items, TargetForm form) {
  Arrangement a{boxesOf(items), {}, {}, marksOf(clip, items), {}, 0, 0, 0};
  for (std::size_t k = 0; k < items.size(); ++k) {
    const auto box = std::find_if(a.boxes.begin(), a.boxes.end(), [&](const Box& b) { return b.name == items[k].target; });
    a.targets.push_back(static_cast<std::size_t>(box - a.boxes.begin()));
    if (a.marks[k]) box->marked.push_back(k);
    if (items[k].stays) ++box->cards;
  }
  const bool worded = std::all_of(items.begin(), items.end(), [](const LookItem& i) { return i.word.has_value(); });
  a.places = itemPlaces(a.targets, worded, nameSeed(clip.symbol().name));
  for (std::size_t k = 0; k < items.size(); ++k)
    a.captions.push_back(items[k].word.value_or(std::string(1, static_cast<char>('a' + a.places[k]))));
  // A box holds its marks in the order of the items' places.
  for (Box& box : a.boxes)
    std::sort(box.marked.begin(), box.marked.end(), [&](std::size_t i, std::size_t j) { return a.places[i] < a.places[j]; });

  const std::size_t columns = std::min(items.size(), kPerRow);
  a.itemsRight = kLeft + static_cast<double>(columns - 1) * kColumnStep + kCardW;
  a.itemsBottom = kItemsTop + static_cast<double>(rowsOf(items.size(), columns) - 1) * kItemRowStep + kCardH;
  a.bottom = layOutBoxes(a.boxes, form, static_cast<double>(columns) * kColumnStep - kTargetGap, a.itemsBottom + kBelowItems);
  return a;
}

// ---- the order of lettered items ----------------------------------------------

// How plainly the boxes of the items in `order` (order[place]: the item
// there) give the key away, worst first: the letters following the boxes by
// one shift (place p on box p + s, round the boxes), the cards on their own
// box's number, the letters following the boxes backwards (place p on box
// s - p). Two cards kept off their own numbers always read as a shift
// (b, a), so only the cards count there.
struct Giveaway {
  bool shift = false;
  std::size_t ownNumbers = 0;
  bool mirror = false;
  auto operator<=>(const Giveaway&) const = default;
};

Giveaway giveawayOf(const std::vector<std::size_t>& order, const std::vector<std::size_t>& targetPlaces) {
  const std::size_t n = order.size();
  const std::size_t boxes = n == 0 ? 0 : *std::max_element(targetPlaces.begin(), targetPlaces.end()) + 1;
  const auto everyPlace = [&](const auto& boxAt) {
    for (std::size_t p = 0; p < n; ++p)
      if (targetPlaces[order[p]] != boxAt(p)) return false;
    return true;
  };
  Giveaway g;
  for (std::size_t p = 0; p < n; ++p) g.ownNumbers += targetPlaces[order[p]] == p;
  if (n < 3) return g;
  for (std::size_t s = 0; s < boxes; ++s) {
    g.shift = g.shift || everyPlace([&](std::size_t p) { return (p + s) % boxes; });
    g.mirror = g.mirror || everyPlace([&](std::size_t p) { return (s + boxes - p % boxes) % boxes; });
  }
  return g;
}

// The board's own sequence of numbers, the same on every run.
std::uint32_t nextSeed(std::uint32_t seed) { return seed * 1664525u + 1013904223u; }

// While a swap of two places gives the key away less, one of the swaps that
// give it away least, picked by `seed` so that boards of one size still read
// apart: a shift goes even where a card must then stand on its own number
// (three cards on three boxes), and a mirror where as few cards stand on
// their own numbers.
void mendRegularOrder(std::vector<std::size_t>& order, const std::vector<std::size_t>& targetPlaces,
                      std::uint32_t seed) {
  for (Giveaway now = giveawayOf(order, targetPlaces);;) {
    Giveaway best = now;
    std::vector<std::pair<std::size_t, std::size_t>> swaps;
    for (std::size_t i = 0; i < order.size(); ++i)
      for (std::size_t j = i + 1; j < order.size(); ++j) {
        if (targetPlaces[order[i]] == targetPlaces[order[j]]) continue;
        std::swap(order[i], order[j]);
        const Giveaway g = giveawayOf(order, targetPlaces);
        std::swap(order[i], order[j]);
        if (g < best) best = g, swaps.clear();
        if (g == best && g < now) swaps.emplace_back(i, j);
      }
    if (swaps.empty()) return;
    seed = nextSeed(seed);
    const auto [i, j] = swaps[(seed >> 8) % swaps.size()];
    std::swap(order[i], order[j]);
    now = best;
  }
}

// ---- the clips -----------------------------------------------------------------

std::shared_ptr<stage::Symbol> makeItem(format::SymbolTable& table, const std::string& caption) {
  auto symbol = table.declare(table.fresh("item_look"));
  const stage::Rect at{0, 0, kCardW, kCardH};
  symbol->art = {art::outlinedBox(at, colour::kCard, colour::kControl, 8),
                 art::text(at, caption, 16, colour::kInk, true)};
  return symbol;
}

// The box is drawn around the body, its caption over it, so that the
// target's place is the body's top left.
std::shared_ptr<stage::Symbol> makeTarget(format::SymbolTable& table, const std::string& caption,
                                          const stage::Rect& body) {
  auto symbol = table.declare(table.fresh("target_look"));
  const stage::Rect box{-kPad, -kCaption, body.w + 2 * kPad, kCaption + body.h + kPad};
  symbol->art = {art::outlinedBox(box, 0xeef3fa, colour::kLine, 6),
                 art::text({box.x, box.y, box.w, kCaption}, caption, 13, colour::kInk, true)};
  return symbol;
}

// A mark rests empty and, played on, shows a tick and what was placed.
std::shared_ptr<stage::Symbol> makeMark(format::SymbolTable& table, const std::string& caption,
                                        const stage::Rect& row) {
  art::Items shown = art::tick({2, (row.h - 16) / 2, 16, 16});
  shown.push_back(art::text({22, 0, row.w - 22, row.h}, caption, 13, colour::kInk, true, false));
  for (auto& item : shown) item.hit = false;  // a mark takes no presses and covers nothing
  return makeRunClip(table, "mark_look", shown);
}

void placeAnswers(Clip& clip, const std::vector<LookItem>& items, const Arrangement& a, int freshFrom) {
  auto& table = clip.table();
  // Marks first, so that an answer clip that is one item's mark and another's
  // further answer shows the mark.
  for (std::size_t k = 0; k < items.size(); ++k) {
    const stage::Rect row = a.answerRow(k);
    if (a.marks[k])
      ensureChild(clip, *a.marks[k], [&] { return makeMark(table, a.captions[k], row); }, row.x, row.y, freshFrom);
  }
  for (std::size_t k = 0; k < items.size(); ++k) {
    const stage::Rect row = a.answerRow(k);
    for (const auto& answer : items[k].answers)
      ensureChild(clip, answer, [&] { return makeRunClip(table, "answer_look", {}); }, row.x, row.y, freshFrom);
  }
}

}  // namespace

std::optional<std::string> ownWord(const std::string& name) {
  std::string rest = name;
  for (const std::string prefix : {"item_", "d_"})
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) rest = name.substr(prefix.size());
  const bool letter = rest.size() == 1 && std::isalpha(static_cast<unsigned char>(rest[0]));
  const bool number = std::all_of(rest.begin(), rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  if (letter || number) return std::nullopt;
  return rest;
}

std::vector<std::size_t> itemPlaces(const std::vector<std::size_t>& targetPlaces, bool worded, std::uint32_t seed) {
  const std::size_t n = targetPlaces.size();
  std::vector<std::size_t> order(n);  // order[place]: the item there
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (worded) return order;
  for (std::size_t k = n; k-- > 1;) {
    seed = nextSeed(seed);
    std::swap(order[k], order[(seed >> 8) % (k + 1)]);
  }
  // The letter at place p is the (p+1)-th: no item on the letter of its
  // target's number, by a swap with the next place that mends both.
  const auto clashes = [&](std::size_t place) { return targetPlaces[order[place]] == place; };
  for (std::size_t place = 0; place < n; ++place)
    for (std::size_t step = 1; step < n && clashes(place); ++step) {
      const std::size_t other = (place + step) % n;
      std::swap(order[place], order[other]);
      if (clashes(place) || clashes(other)) std::swap(order[place], order[other]);
    }
  // What that still gives away (a shift, mostly) the search mends; an order
  // that already hides the key stands as it is.
  mendRegularOrder(order, targetPlaces, seed);
  std::vector<std::size_t> places(n);
  for (std::size_t p = 0; p < n; ++p) places[order[p]] = p;
  return places;
}

BoardLook placeLook(Clip& clip, const std::vector<LookItem>& items, TargetForm form, int freshFrom,
                    const std::optional<std::string>& hint) {
  auto& table = clip.table();
  const Arrangement a = arrange(clip, items, form);
  // Bottom to top: targets, answer clips, items, so that items are pressed first.
  for (std::size_t t = 0; t < a.boxes.size(); ++t) {
    const Box& box = a.boxes[t];
    ensureChild(clip, box.name, [&] { return makeTarget(table, std::to_string(t + 1), box.body); }, box.body.x,
                box.body.y);
  }
  placeAnswers(clip, items, a, freshFrom);
  for (std::size_t k = 0; k < items.size(); ++k) {
    const stage::Rect home = a.home(k);
    ensureChild(clip, items[k].name, [&] { return makeItem(table, a.captions[k]); }, home.x, home.y, freshFrom);
  }
  if (hint)
    ensureChild(clip, *hint, [&] { return makeHint(table, {0, 0, kHint, kHint}); }, a.itemsRight - kHint,
                a.itemsBottom + (kBelowItems - kHint) / 2, freshFrom);
  return BoardLook{a.bottom};
}

std::pair<double, double> BoardLook::button(int k) const { return {kLeft + k * kButtonStep, bottom + kButtonGap}; }

}  // namespace kit::drag
