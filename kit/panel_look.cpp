/*
 * Builds the drawn parts of a panel toggle from a PanelLook. familyLook picks the texts for a
 * family, the caller may then overwrite tab, title or card, and dressPanel turns the result into
 * an open button, a close button, an optional loader and card art. Positions are taken from the
 * look's card, so moving the card moves its title, lines, close button and loader with it, while
 * the tab stays at the panel's origin.
 */
#include "kit/panel_look.h"

namespace kit {

namespace {

// Panels stand 64 units apart; at this size a group member's caption,
// "Words 2", keeps clear of its tab's edges.
constexpr stage::Rect kTab{0, 0, 60, 32};
constexpr double kTabType = 11;
constexpr double kTitleHeight = 40;
constexpr double kLineHeight = 28;
constexpr stage::Rect kClose{0, 0, 64, 28};

std::shared_ptr<stage::Symbol> makeTab(format::SymbolTable& table, const std::string& label) {
  auto symbol = table.declare(table.fresh("panel_tab"));
  symbol->kind = stage::SymbolKind::Button;
  symbol->art = art::buttonLooks(kTab, label, art::colour::kControl, kTabType);
  return symbol;
}

// The picture loader of an mm_06 panel: a clip without code, drawing nothing.
std::shared_ptr<stage::Symbol> makeLoader(format::SymbolTable& table) {
  return table.declare(table.fresh("loader"));
}

// The title's width leaves out the close button: on a card 300 wide it ends at x 222, and
// dressPanel puts the button at 230. Lines start 52 under the card's top, 28 apart, so a card 240
// high holds six; nothing here clips or wraps a seventh.
art::Items card(const PanelLook& look) {
  const stage::Rect& c = look.card;
  art::Items items{art::outlinedBox(c, art::colour::kCard, art::colour::kControl, 12, 2),
                   art::box({c.x, c.y, c.w, kTitleHeight}, art::colour::kInk, 12),
                   art::text({c.x + 14, c.y, c.w - 28 - kClose.w, kTitleHeight}, look.title, 17, art::colour::kWhite,
                             true, false)};
  for (std::size_t i = 0; i < look.lines.size(); ++i) {
    const double y = c.y + kTitleHeight + 12 + static_cast<double>(i) * kLineHeight;
    items.push_back(art::text({c.x + 16, y, c.w - 32, kLineHeight}, look.lines[i], 15, art::colour::kInk, false, false));
  }
  // The tab stays in place, lit, while the panel is open.
  auto lit = art::box(kTab, art::colour::kControlDown, kTab.h / 4);
  lit.hit = false;
  items.push_back(lit);
  items.push_back(art::text(kTab, look.tab, kTabType, art::colour::kWhite, true));
  return items;
}

// Mm06 spells out kCardAbove only to reach `loader`, the field after it; the other families take
// both defaults.
PanelLook lookOf(std::optional<PanelFamily> family) {
  if (!family) return {"More", "More", {}};
  switch (*family) {
    case PanelFamily::LearningOutcomes:
      return {"Aims", "What you will learn",
              {"To listen to new words", "To say them after the speaker", "To answer the questions"}};
    case PanelFamily::Mm06:
      return {"Words", "Words", {"The new words of this section", "Hear every word in the glossary"}, kCardAbove,
              true};
    case PanelFamily::Skiopioup:
      return {"Skills", "Skills", {"Listening", "Speaking", "Reading", "Writing"}};
    case PanelFamily::CoverToggle:
      return {"About", "About this course", {"English for pupils of class 5", "25 units with sound"}};
  }
  return {};
}

}  // namespace

PanelLook familyLook(std::optional<PanelFamily> family, int member) {
  PanelLook look = lookOf(family);
  if (member > 0) look.tab += " " + std::to_string(member);
  return look;
}

// The open button stands on frame 1 alone and the close button on `openFrame` alone, matching the
// frames on which buildPanel arms them.
void dressPanel(Clip& clip, const PanelLook& look, const std::string& open, const std::string& close,
                int openFrame) {
  auto& table = clip.table();
  const bool drawn = !clip.symbol().art.empty();
  ensureChild(clip, open, [&] { return makeTab(table, look.tab); }, 0, 0, 1, 1);
  ensureChild(
      clip, close, [&] { return makeButton(table, "Close", kClose); }, look.card.x + look.card.w - kClose.w - 6,
      look.card.y + (kTitleHeight - kClose.h) / 2, openFrame, openFrame);
  if (look.loader) ensureChild(clip, "loader_1", [&] { return makeLoader(table); }, look.card.x, look.card.y);
  if (!drawn) art::append(clip.symbol().art, art::onFrames(card(look), openFrame, openFrame));
}

}  // namespace kit
