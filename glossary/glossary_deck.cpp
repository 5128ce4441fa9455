#include "glossary/glossary_deck.h"

#include <string>
#include <string_view>
#include <vector>

#include "art/looks.h"
#include "format/raw.h"
#include "kit/mechanics.h"
#include "player/tabs.h"
#include "player/variant.h"

namespace glossary {

namespace {

// The deck's own frame layout: slide k enters on kEntryFrames[k - 1] and
// stops on the frame before the next entry, the last slide on kLastStop.
const std::vector<int> kEntryFrames = {8,   18,  28,  38,  48,  58,  67,  75,  83,  91,  99,  108, 116, 124,
                                       132, 139, 146, 153, 160, 167, 176, 185, 194, 203, 212, 220, 229, 237};
constexpr int kLastStop = 243;
// Slides 1 to 7 are the run that next and previous walk; its last slide and
// the deck's last slide hide next.
bool hidesNext(int slide) { return slide == 7 || slide == static_cast<int>(kEntryFrames.size()); }

const char* const kTabLabel = "number";

std::vector<std::string_view> controlFlags() {
  std::vector<std::string_view> flags;
  for (int k = 1; k <= static_cast<int>(kEntryFrames.size()); ++k)
    flags.push_back(k == 1 ? "--+" : hidesNext(k) ? "-+-" : "-++");
  return flags;
}

// One NumberTabs tab, wired on slide 1; its click lowers `button_2`, which
// is never wired. The package places "number".
player::Tabs tabs() {
  player::Tabs t;
  t.placed = {1, 2};
  t.wired = {1};
  t.wiringFrame = kEntryFrames.front();
  t.labels = {{1, kTabLabel}, {2, player::variantLabel(player::TabVariant::NumberTabs, 2)}};
  t.lists = {{1, {1, 2}}};
  return t;
}

player::Deck deck(const std::string& package) {
  player::Deck d;
  d.package = package;
  d.slides = player::slideRow(kEntryFrames, kLastStop, controlFlags());
  d.slides.front().hidesStart = true;
  d.tabs = tabs();
  d.replay = "start";
  d.panels = {"mm_6"};
  return d;
}

// The second tab has no look: it is never wired, so nothing should invite a click.
std::shared_ptr<stage::Symbol> makeBlankTab(format::SymbolTable& table) {
  auto symbol = table.declare(table.fresh("tab_look"));
  symbol->kind = stage::SymbolKind::Button;
  return symbol;
}

// As a section's tabs, from slide 1's entry frame on, which wires them: the
// start screen shows none.
void placeTabs(format::BuildContext& context, const std::string& tabText) {
  kit::Clip clip{context, context.block};
  auto& table = context.table;
  const auto tab = [&] { return kit::makeButton(table, tabText, {0, 0, 68, 34}); };
  const auto blank = [&] { return makeBlankTab(table); };
  const int from = kEntryFrames.front();
  kit::ensureChild(clip, player::tabName(1), tab, player::tabColumn(1), player::kLoweredY, from);
  kit::ensureChild(clip, player::tabName(2), blank, player::tabColumn(2), player::kLoweredY, from);
}

art::Items deckArt() {
  auto paper = art::box({0, 0, art::kStageWidth, art::kStageHeight}, art::colour::kPaper);
  auto rule = art::box({0, 540, art::kStageWidth, 2}, art::colour::kLine);
  paper.hit = rule.hit = false;
  art::Items items{paper, rule};
  art::append(items, art::onFrames({art::text({0, 180, 800, 64}, "Vocabulary", 44, art::colour::kInk, true),
                                    art::text({0, 256, 800, 32}, "Click a word to hear it.", 20)},
                                   1, player::kStartScreenEnd));
  return items;
}

}  // namespace

void buildGlossaryDeck(format::BuildContext& context) {
  const format::Node& block = context.block;
  block.allowOnly({"tab"});
  art::append(context.symbol.art, deckArt());
  placeTabs(context, block.optText("tab", "Words"));
  player::buildSectionPlayer(context, deck(context.package), player::PlayerVariant::glossary());

  static const stage::FrameRef kLabel = std::string(kTabLabel);
  format::checkTargetLater(context.table, block, context.symbol, stage::Target::self(), &kLabel);
}

}  // namespace glossary
