#include "tools/layout.h"

#include <algorithm>
#include <set>

#include "art/looks.h"
#include "art/text_layout.h"
#include "player/slide_content.h"
#include "tools/walk.h"

namespace headless {

namespace {

// The window shows the screen: the package area and, under it, the course
// menu's bar, which the menu packages draw on. A section's content keeps to
// the package area.
constexpr stage::Rect kScreen{0, 0, art::kScreenWidth, art::kScreenHeight};
constexpr stage::Rect kPackageArea{0, 0, art::kStageWidth, art::kStageHeight};

bool contains(const stage::Rect& outer, const stage::Rect& inner) {
  constexpr double kSlack = 0.5;  // half a unit of rounding
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

stage::Rect moved(const stage::Rect& r, double dx, double dy) { return {r.x + dx, r.y + dy, r.w, r.h}; }

stage::Rect overlap(const stage::Rect& a, const stage::Rect& b) {
  const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.w, b.x + b.w) - x, std::min(a.y + a.h, b.y + b.h) - y};
}

bool isContent(const stage::Instance& child) { return child.placement() && player::isSlideContent(*child.placement()); }

// One item as drawn, in stage coordinates: a text by the extent of its lines.
struct Drawn {
  const stage::Instance* owner;
  const stage::ArtItem* item;
  stage::Rect box;
  const stage::Instance* content;  // the content clip of the deck it belongs to, if any
  bool fits = true;                // a text: whether its layout fits its box
  bool opaque() const { return item->shape == stage::Shape::Text || item->shape == stage::Shape::Image || item->hasFill; }
};

class Reader {
 public:
  Reader(const stage::Stage& stage, const stage::Instance* deck) : stage_(stage), deck_(deck) {}

  std::vector<Fault> faults() {
    if (const auto* top = stage_.top()) collect(*top, 0, 0, nullptr);
    for (const auto& d : drawn_)
      if (d.item->shape == stage::Shape::Text) checkText(d);
    if (const auto* top = stage_.top())
      for (const auto& weak : clickableClips(*top))
        if (const auto clip = weak.lock()) {
          clickable_.insert(clip.get());
          checkReach(*clip);
        }
    if (deck_) checkContent();
    return found_.faults();
  }

 private:
  // Paint order: a clip's items, then its children bottom to top.
  void collect(const stage::Instance& clip, double x0, double y0, const stage::Instance* content) {
    if (!clip.visible()) return;
    const double x = x0 + clip.x(), y = y0 + clip.y();
    for (const auto& item : clip.symbol().art) {
      if (!clip.shows(item)) continue;
      Drawn d{&clip, &item, moved(item.box, x, y), content};
      if (item.shape == stage::Shape::Text) {
        const auto layout = art::layOutText(item);
        if (layout.lines.empty()) continue;
        d.box = moved(art::textExtent(item, layout), x, y);
        d.fits = layout.fits;
      }
      drawn_.push_back(d);
    }
    for (const auto& child : clip.children())
      collect(*child, x, y, content ? content : (&clip == deck_ && isContent(*child) ? child.get() : nullptr));
  }

  void checkText(const Drawn& d) {
    if (!d.fits)
      note(faultOf(*d.owner, d.owner->path() + ": the text " + quoted(d.item->text) + " does not fit its box of " +
                                 size(d.item->box) + ", even in the smallest type"));
    else if (!contains(kScreen, d.box))
      note(faultOnScreen(*d.owner, d.owner->path() + ": the text " + quoted(d.item->text) + " runs off the screen"));
  }

  // A clip that takes clicks must be hit by the pointer somewhere on the
  // screen: covered whole by other clips, off the screen or without a look,
  // it cannot be clicked.
  void checkReach(const stage::Instance& clip) {
    const stage::Rect all = stage_.bounds(clip);
    if (all.empty()) return note(faultOf(clip, clip.path() + " takes clicks but shows nothing to click"));
    const stage::Rect on = overlap(all, kScreen);
    if (on.w <= 0 || on.h <= 0) return note(faultOnScreen(clip, clip.path() + " takes clicks but stands off the screen"));
    if (probe(on, [&](double x, double y) { return reaches(clip, x, y); })) return;
    // Where the clip that lies over it is a part of the deck, the clip
    // stands wrong against the deck.
    const auto* over = stage_.clipAt(on.x + on.w / 2, on.y + on.h / 2);
    std::string what = clip.path() + " takes clicks but " + (over ? over->path() : std::string("something")) + " covers it";
    if (over && (!deck_ || withinContent(*over, *deck_))) note(faultBetween(*over, clip, std::move(what)));
    else note(faultOnScreen(clip, std::move(what)));
  }

  // A point where an opened panel of the deck lies over the clip counts as
  // reaching it: the pupil closes the panel and finds the clip there.
  bool reaches(const stage::Instance& clip, double x, double y) const {
    for (const auto* at = stage_.pointerTargetAt(x, y); at; at = at->holder())
      if (at == &clip) return true;
    for (const auto* at = stage_.clipAt(x, y); at; at = at->holder())
      if (at->holder() == deck_ && !isContent(*at)) return at->frame() != 1;
    return false;
  }

  // What a slide's content must leave alone: the deck's own texts and its
  // parts at rest (an opened panel lies over the slide on purpose).
  struct Part {
    std::string name;
    stage::Rect box;
  };
  std::vector<Part> deckParts() const {
    std::vector<Part> parts;
    for (const auto& d : drawn_)
      if (d.owner == deck_ && d.item->shape == stage::Shape::Text) parts.push_back({quoted(d.item->text), d.box});
    for (const auto& child : deck_->children())
      if (child->visible() && !isContent(*child) && child->frame() == 1) parts.push_back({child->name(), stage_.bounds(*child)});
    return parts;
  }

  void checkContent() {
    const auto parts = deckParts();
    indexContent();
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
      const Drawn& d = drawn_[i];
      if (!d.content || !d.opaque()) continue;
      const std::string who = d.owner->path();
      if (!contains(kPackageArea, d.box)) note(faultOnScreen(*d.owner, who + " runs off the screen"));
      for (const auto& part : parts)
        if (covers(d.box, part.box)) note(faultOnScreen(*d.owner, who + " covers the deck's " + part.name));
      for (const std::size_t j : drawnOver(i)) checkPair(d, drawn_[j]);
    }
  }

  // `over`, a content look drawn after `under`, covers it: a text under it,
  // anything of another clip over a button's face, and two looks of which
  // one lies across the other's edge (a card over its neighbour's button, a
  // mark over a card's corner) are faults where the two meet (faultBetween);
  // a look wholly within another is not.
  void checkPair(const Drawn& under, const Drawn& over) {
    const auto meet = [&](std::string what) { note(faultBetween(*over.owner, *under.owner, std::move(what))); };
    if (under.item->shape == stage::Shape::Text)
      meet(under.owner->path() + ": the text " + quoted(under.item->text) + " lies under " + over.owner->path());
    if (clickable_.count(under.owner) && !within(*over.owner, *under.owner))
      meet(over.owner->path() + " lies over the button " + under.owner->path());
    if (over.owner != under.owner && !contains(under.box, over.box) && !contains(over.box, under.box))
      meet(over.owner->path() + " lies across the edge of " + under.owner->path());
  }

  static bool within(const stage::Instance& clip, const stage::Instance& holder) {
    for (const auto* at = &clip; at; at = at->holder())
      if (at == &holder) return true;
    return false;
  }

  // The content looks by the cells of a grid over the screen that they
  // touch, so that a page of hundreds of buttons is read in one pass.
  static constexpr double kCell = 50;
  static constexpr int kColumns = static_cast<int>(art::kScreenWidth / kCell) + 1;
  static constexpr int kRows = static_cast<int>(art::kScreenHeight / kCell) + 1;
  template <typename Visit>
  static void forCells(const stage::Rect& box, Visit visit) {
    const auto cell = [](double at, int count) { return std::clamp(static_cast<int>(at / kCell), 0, count - 1); };
    for (int cx = cell(box.x, kColumns); cx <= cell(box.x + box.w, kColumns); ++cx)
      for (int cy = cell(box.y, kRows); cy <= cell(box.y + box.h, kRows); ++cy) visit(cy * kColumns + cx);
  }
  void indexContent() {
    cells_.assign(kColumns * kRows, {});
    for (std::size_t i = 0; i < drawn_.size(); ++i)
      if (drawn_[i].content && drawn_[i].opaque()) forCells(drawn_[i].box, [&](int c) { cells_[c].push_back(i); });
  }
  // The content looks drawn after look `i` that cover it, in paint order.
  std::vector<std::size_t> drawnOver(std::size_t i) const {
    std::vector<std::size_t> out;
    forCells(drawn_[i].box, [&](int c) {
      for (const std::size_t j : cells_[c])
        if (j > i && covers(drawn_[i].box, drawn_[j].box)) out.push_back(j);
    });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }

  static std::string size(const stage::Rect& r) {
    return std::to_string(static_cast<int>(r.w)) + " x " + std::to_string(static_cast<int>(r.h));
  }
  void note(Fault fault) { found_.note(std::move(fault)); }

  const stage::Stage& stage_;
  const stage::Instance* deck_;
  std::vector<Drawn> drawn_;
  std::set<const stage::Instance*> clickable_;
  std::vector<std::vector<std::size_t>> cells_;
  FaultSet found_;
};

}  // namespace

bool covers(const stage::Rect& a, const stage::Rect& b) {
  const auto o = overlap(a, b);
  return o.w >= 1 && o.h >= 1;
}

std::string quoted(const std::string& text) {
  std::string one = text;
  std::replace(one.begin(), one.end(), '\n', ' ');
  return "\"" + one + "\"";
}

std::optional<std::pair<double, double>> probe(const stage::Rect& area,
                                               const std::function<bool(double x, double y)>& takes) {
  constexpr double kStep = 4;
  const int nx = std::max(1, static_cast<int>(area.w / kStep)), ny = std::max(1, static_cast<int>(area.h / kStep));
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      const double x = area.x + area.w * (i + 0.5) / nx, y = area.y + area.h * (j + 0.5) / ny;
      if (takes(x, y)) return std::pair{x, y};
    }
  return std::nullopt;
}

std::vector<Fault> layoutFaults(const stage::Stage& stage, const stage::Instance* deck) {
  return Reader(stage, deck).faults();
}

bool withinContent(const stage::Instance& clip, const stage::Instance& deck) {
  const stage::Instance* at = &clip;
  while (at->holder() && at->holder() != &deck) at = at->holder();
  return at->holder() == &deck && isContent(*at);
}

}  // namespace headless
