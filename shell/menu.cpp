/*
 * Builds the course menu as one timeline, a frame per screen. buildMenuBlock picks the root, then
 * MenuBuilder adds the home screen, the unit screens and a screen for each catalogue row that root
 * holds, numbering frames in that order. Buttons jump by label rather than number, so a screen can
 * lead to one that is added later in the build. Each frame's script first stops the timeline and
 * then attaches listeners to its buttons, while the click handlers sit in one map shared by the
 * whole menu.
 */
#include "shell/menu.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "kit/panels.h"
#include "shell/menu_look.h"
#include "shell/slot.h"
#include "stage/actions.h"

namespace shell {

namespace act = stage::act;
using stage::Target;

// Used both to label a unit's frame and to jump to it, so the two spellings cannot drift apart.
std::string unitLabel(int unit) { return "unit_" + std::to_string(unit); }

namespace {

// Home screen geometry: the header, a row of three tiles and the panel, and
// the 5 x 5 grid of units.
constexpr double kMargin = 16;
constexpr double kGap = 12;
constexpr stage::Rect kSpecialTile{0, 0, 180, 64};
constexpr double kSpecialY = 76;
// The panel starts where a fourth tile would: 16 + 3 * (180 + 12) = 592.
constexpr double kPanelX = kMargin + 3 * (kSpecialTile.w + kGap);
// Five of these with four gaps of 12 take 768, or 800 with a margin on either side; a wider tile
// or gap needs this sum checked again.
constexpr stage::Rect kUnitTile{0, 0, 144, 76};
constexpr double kGridY = 156;
constexpr int kGridColumns = 5;
// Unit screen geometry: the header band, then one band per lesson group.
constexpr double kUnitHeaderHeight = 80;
constexpr double kGroupsTop = kUnitHeaderHeight + 16;
constexpr double kGroupsBottom = art::kStageHeight - 10;
constexpr double kGroupHeadingWidth = 200;
constexpr double kSectionTileWidth = 176;

std::string rowName(const CatalogueRow& row) { return "row_" + std::to_string(row.position); }

// Compares each row only with the group before it, so rows for the same lessons must be adjacent:
// lessons 1, 1, 2 make two groups, but 1, 2, 1 make three. A new group gets its first row at once,
// which is why front() always has something to read. The groups hold pointers, so the rows must
// outlive them.
std::vector<std::vector<const CatalogueRow*>> byLessonGroup(const std::vector<const CatalogueRow*>& rows) {
  std::vector<std::vector<const CatalogueRow*>> groups;
  for (const auto* row : rows) {
    if (groups.empty() || groups.back().front()->lessons != row->lessons) groups.emplace_back();
    groups.back().push_back(row);
  }
  return groups;
}

std::string joined(const std::vector<std::string>& letters) {
  std::string out;
  for (const auto& letter : letters) out += (out.empty() ? "" : ", ") + letter;
  return out;
}

// Holds references into the build context, so it must not outlive it. frames_ is both the number
// of screens so far and the number of the latest frame. Building is meant to happen once, since a
// second run would append every screen again.
class MenuBuilder {
 public:
  MenuBuilder(format::BuildContext& build, MenuRoot root)
      : menu_(build.symbol), table_(build.table), root_(root) {}

  void build() {
    // Given no frame range, unlike the art that goes through draw, because the bar belongs to
    // every screen. It goes in first so that the bar texts come after it.
    menu_.art.push_back(art::box(look::kBar, art::colour::kInk));
    home();
    for (int unit = 1; unit <= kUnitCount; ++unit) unitScreen(unit);
    // A row the chosen root does not hold gets no frame, and so no label to jump to.
    for (const auto& row : catalogue())
      if (row.heldBy(root_)) rowScreen(row);
    // Set last, once every screen has been counted.
    menu_.frameCount = frames_;
  }

 private:
  // ---- the screens ---------------------------------------------------------

  void home() {
    const int frame = newScreen("home");
    draw(frame, {background(), art::box({0, 0, art::kStageWidth, 64}, art::colour::kInk),
                 art::text({24, 0, 360, 64}, "Orvessa", 30, art::colour::kWhite, true, false),
                 art::text({400, 0, 384, 64}, "English for class 5", 20, art::colour::kWhite),
                 look::barText("Choose a unit, or open the cover to begin", false)});
    const std::pair<PackageKind, const char*> specials[] = {
        {PackageKind::Cover, "cover_btn"}, {PackageKind::Logo, "logo_btn"}, {PackageKind::Glossary, "glossary_btn"}};
    // The array's order is the order on screen, left to right, at x 16, 208 and 400.
    for (std::size_t i = 0; i < std::size(specials); ++i) {
      const CatalogueRow& row = rowOfKind(specials[i].first);
      button(frame, specials[i].second, specialTile(row), kMargin + static_cast<double>(i) * (kSpecialTile.w + kGap),
             kSpecialY, open(row));
    }
    for (int unit = 1; unit <= kUnitCount; ++unit) {
      const int column = (unit - 1) % kGridColumns, line = (unit - 1) / kGridColumns;
      button(frame, "unit_" + std::to_string(unit) + "_btn",
             look::tile(kUnitTile, look::unitColour(unit), unitTitle(unit), 26, lessonsTitle(unitLessons(unit))),
             kMargin + column * (kUnitTile.w + kGap), kGridY + line * (kUnitTile.h + kGap),
             {act::gotoAndStop(Target::self(), unitLabel(unit))});
    }
    // Last, so that the open panel lies over the tiles.
    place(frame, "learning_outcomes",
          kit::makePanel(table_, {.family = kit::PanelFamily::LearningOutcomes, .card = kit::kCardBelowLeft}), kPanelX,
          kSpecialY);
  }

  void unitScreen(int unit) {
    const int frame = newScreen(unitLabel(unit));
    const auto rows = unitRows(unit, root_);
    const std::uint32_t colour = look::unitColour(unit);
    // Sections as the tiles letter them: a tile may hold several.
    std::size_t sections = 0;
    // Rows lettered A and B, C count as three sections on two tiles.
    for (const auto* row : rows) sections += row->letters.size();
    const std::string count = std::to_string(sections) + (sections == 1 ? " section" : " sections");
    draw(frame, {background(), art::box({0, 0, art::kStageWidth, kUnitHeaderHeight}, colour),
                 art::text({24, 0, 280, kUnitHeaderHeight}, unitTitle(unit), 36, art::colour::kWhite, true, false),
                 art::text({320, 0, 464, kUnitHeaderHeight}, lessonsTitle(unitLessons(unit)) + " · " + count, 20,
                           art::colour::kWhite, false, false),
                 look::barText(unitTitle(unit) + " · choose a section", true)});
    menuButton(frame, "menu_btn_click", {act::gotoAndStop(Target::self(), "home")});

    const auto groups = byLessonGroup(rows);
    const double n = static_cast<double>(groups.size());
    // The n - 1 gaps of 10 come off before the height is shared out, and the cap of 100 stops a
    // few groups from stretching over the screen. With no groups the result goes unused, as the
    // loop below does not run.
    const double bandHeight = std::min(100.0, (kGroupsBottom - kGroupsTop - (n - 1) * 10) / n);
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const double y = kGroupsTop + static_cast<double>(g) * (bandHeight + 10);
      draw(frame, {art::outlinedBox({kMargin, y, art::kStageWidth - 2 * kMargin, bandHeight}, art::colour::kCard,
                                    colour, 14, 3),
                   art::text({kMargin + 16, y, kGroupHeadingWidth - 24, bandHeight},
                             lessonsTitle(groups[g].front()->lessons), 22, colour, true, false)});
      const double across = art::kStageWidth - 2 * kMargin - kGroupHeadingWidth - 16;
      // Counting at least three places gives groups of one, two or three tiles the same width; a
      // larger group narrows its tiles to fit the band.
      const double places = std::max<double>(3, static_cast<double>(groups[g].size()));
      const double width = std::min(kSectionTileWidth, (across - (places - 1) * kGap) / places);
      for (std::size_t k = 0; k < groups[g].size(); ++k) {
        const CatalogueRow& row = *groups[g][k];
        // Twenty less than the band and placed 10 below its top, which leaves 10 free above and
        // below.
        const stage::Rect at{0, 0, width, bandHeight - 20};
        button(frame, rowName(row) + "_btn",
               look::tile(at, colour, joined(row.letters), 30, row.letters.size() == 1 ? "Section" : "Sections"),
               kMargin + kGroupHeadingWidth + static_cast<double>(k) * (width + kGap), y + 10, open(row));
      }
    }
  }

  // A row's frame: its slot fills the package area; the Menu button leads
  // back to the screen the row was chosen on and silences the package.
  void rowScreen(const CatalogueRow& row) {
    // The label is the package name, which is what open() jumps to.
    const int frame = newScreen(row.package);
    draw(frame, {background(), look::barText(fullTitle(row), true)});
    auto slot = table_.declare(table_.fresh("slot_" + std::to_string(row.position)));
    // This only writes the slot's frame script; the package starts loading when the slot's frame
    // runs, not while the menu is built.
    makeContentSlot(*slot, row.package, SlotForm::Menu);
    place(frame, "slot_" + std::to_string(row.position), slot, 0, 0);
    const bool section = row.kind == PackageKind::Section;
    // A section of unit 4 goes back to "unit_4"; a row of another kind goes back to "home". The
    // target is part of the handler's name below because arm keeps one body per name, so rows with
    // different ways back need different names.
    const std::string back = section ? unitLabel(row.unit) : "home";
    menuButton(frame, "leave_to_" + back, {act::stopAllSounds(), act::gotoAndStop(Target::self(), back)});
  }

  // ---- mechanics -------------------------------------------------------------

  int newScreen(const std::string& label) {
    // Incremented before use, so the first screen is frame 1. The stop goes in here, ahead of the
    // listeners that arm adds to the same script.
    ++frames_;
    menu_.labels.emplace_back(label, frames_);
    menu_.scripts[frames_].push_back(act::stop());
    return frames_;
  }

  void draw(int frame, const art::Items& items) { art::append(menu_.art, art::onFrames(items, frame, frame)); }

  void place(int frame, const std::string& name, std::shared_ptr<const stage::Symbol> symbol, double x, double y) {
    // Filled in by position: name, symbol, first and last frame, x, y, visible. The order must
    // follow the members of stage::Placement.
    menu_.children.push_back({name, std::move(symbol), frame, frame, x, y, true, {}});
  }

  // A button on one screen, armed by that screen's frame script; its click
  // runs `body` as the menu's own code.
  void button(int frame, const std::string& name, art::Items looks, double x, double y, stage::Script body) {
    // Only the symbol gets a fresh name. The placement keeps the given one, which the listener
    // looks up and the handler's name is built from, so that name must not recur on another screen
    // with a different body.
    auto symbol = table_.declare(table_.fresh(name));
    symbol->kind = stage::SymbolKind::Button;
    symbol->art = std::move(looks);
    place(frame, name, symbol, x, y);
    arm(frame, name, name + "_click", std::move(body));
  }

  void menuButton(int frame, const std::string& handler, stage::Script body) {
    // One symbol, made on first use, serves every unit and row screen; each screen gets its own
    // placement of it.
    if (!menuButton_) {
      auto symbol = table_.declare(table_.fresh("menu_button"));
      symbol->kind = stage::SymbolKind::Button;
      symbol->art = look::menuButton();
      menuButton_ = symbol;
    }
    place(frame, "menu_btn", menuButton_, look::kMenuButtonX, look::kMenuButtonY);
    arm(frame, "menu_btn", handler, std::move(body));
  }

  // Several screens share one handler (every unit screen's way home).
  void arm(int frame, const std::string& button, const std::string& handler, stage::Script body) {
    // try_emplace keeps the first body and ignores later ones under the same name, so callers that
    // share a handler must pass the same statements. The listener is still added on each frame.
    menu_.handlers.try_emplace(handler, std::move(body));
    menu_.scripts[frame].push_back(act::listen(Target::child(button), stage::Event::Click, handler));
  }

  stage::Script open(const CatalogueRow& row) const {
    return {act::gotoAndStop(Target::self(), row.package)};
  }

  static stage::ArtItem background() {
    auto paper = art::box({0, 0, art::kStageWidth, art::kStageHeight}, art::colour::kPaper);
    paper.hit = false;
    return paper;
  }

  static art::Items specialTile(const CatalogueRow& row) {
    // The default branch is the glossary's tile; home passes only the cover, logo and glossary
    // rows.
    switch (row.kind) {
      case PackageKind::Cover: return look::tile(kSpecialTile, look::kCoverColour, title(row), 24, "Start here");
      case PackageKind::Logo: return look::tile(kSpecialTile, look::kLogoColour, title(row), 24, "Our course");
      default: return look::tile(kSpecialTile, look::kGlossaryColour, title(row), 24, "Hear every word");
    }
  }

  // The first matching row wins. A missing kind is an error in the catalogue rather than in the
  // block, hence an exception instead of a node failure.
  static const CatalogueRow& rowOfKind(PackageKind kind) {
    for (const auto& row : catalogue())
      if (row.kind == kind) return row;
    throw std::logic_error("the catalogue has no row of this kind");
  }

  stage::Symbol& menu_;
  format::SymbolTable& table_;
  MenuRoot root_;
  int frames_ = 0;
  std::shared_ptr<const stage::Symbol> menuButton_;
};

}  // namespace

void buildMenuBlock(format::BuildContext& context) {
  context.block.allowOnly({"root"});
  const format::Node root = context.block.need("root");
  MenuRoot which;
  // The match is exact, including case. The last branch relies on fail not returning, since
  // `which` has no value there.
  if (root.text() == "Orvessa") {
    which = MenuRoot::Orvessa;
  } else if (root.text() == "MenuOrv") {
    which = MenuRoot::MenuOrv;
  } else {
    root.fail("expected Orvessa or MenuOrv");
  }
  MenuBuilder(context, which).build();
}

}  // namespace shell
