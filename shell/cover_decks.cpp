/*
 * Turns two kinds of package block into section-player timelines. Both builders check the block's
 * keys, read its pages, lay them out as a row of slides and draw each page over its slide's frames
 * before handing the deck to player::buildSectionPlayer. Drawing takes its frame ranges from the
 * deck, so the slides must be filled in first.
 */
#include "shell/cover_decks.h"

#include <climits>
#include <string_view>
#include <vector>

#include "kit/mechanics.h"
#include "player/variant.h"
#include "shell/cover_look.h"

namespace shell {

namespace {

constexpr int kOpeningStop = 224;
// Four entries, matched by position with the four strings in kHelpControls and with the exact page
// count buildHelpDeck demands; change all three together.
const std::vector<int> kHelpEntries = {225, 472, 740, 1137};
constexpr int kHelpLastStop = 1202;
const std::vector<std::string_view> kHelpControls = {"-++", "-++", "-++", "++-"};
// The opening's lines come in one after another.
constexpr int kOpeningLineStep = 30;

constexpr int kMostPages = 6;

void drawSlides(stage::Symbol& symbol, const player::Deck& deck, const std::vector<cover::Page>& pages) {
  // Slides are looked up by the page's position, so the deck must hold at least as many slides as
  // there are pages.
  for (std::size_t i = 0; i < pages.size(); ++i)
    art::append(symbol.art, cover::page(pages[i], deck.slides[i].entry, deck.slides[i].end));
}

// The help deck's skip button has no listener: it is placed hidden, so that
// nothing invites a click that does nothing.
void placeDeadSkip(format::BuildContext& context) {
  // A "scip" that is already placed stays as it is, and no second one joins it.
  if (context.symbol.placement("scip")) return;
  stage::Placement p;
  p.name = "scip";
  p.symbol = kit::makeButton(context.table, "Skip");
  p.to = INT_MAX;
  p.x = cover::kTextX;
  p.visible = false;
  context.symbol.children.push_back(std::move(p));
}

std::vector<std::string_view> pageControls(std::size_t pages) {
  std::vector<std::string_view> flags(pages, "-++");
  // An empty vector has no front or back, and with a single page the second assignment would
  // overwrite the first. The minimum of two pages in buildPagedPanel rules out both. Three pages
  // give "--+", "-++", "-+-".
  flags.front() = "--+";
  flags.back() = "-+-";
  return flags;
}

}  // namespace

void buildHelpDeck(format::BuildContext& context) {
  const format::Node& block = context.block;
  block.allowOnly({"opening", "slides"});
  const cover::Page opening = cover::readPage(block.need("opening"));
  const auto slides = cover::readPages(block.need("slides"), {4, 4});

  player::Deck deck;
  deck.package = context.package;
  deck.slides = player::slideRow(kHelpEntries, kHelpLastStop, kHelpControls);
  deck.startScreenEnd = kOpeningStop;
  deck.replay = "start";
  art::append(context.symbol.art, cover::page(opening, 1, kOpeningStop, kOpeningLineStep));
  drawSlides(context.symbol, deck, slides);

  placeDeadSkip(context);

  player::buildSectionPlayer(context, deck, player::PlayerVariant::helpDeck());
}

void buildPagedPanel(format::BuildContext& context) {
  const format::Node& block = context.block;
  block.allowOnly({"pages"});
  const auto pages = cover::readPages(block.need("pages"), {2, kMostPages});
  std::vector<int> entries;
  for (std::size_t k = 1; k <= pages.size(); ++k) entries.push_back(static_cast<int>(k));

  player::Deck deck;
  deck.package = context.package;
  deck.slides = player::slideRow(entries, entries.back(), pageControls(pages.size()));
  drawSlides(context.symbol, deck, pages);
  player::buildSectionPlayer(context, deck, player::PlayerVariant::pagedPanel());
}

}  // namespace shell
