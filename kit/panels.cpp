// PanelToggle: a panel opened by the button on its frame 1 and closed by the
// button on its frame 2; in a PanelGroup, opening one member shows and holds
// frame 1 of each other member present on the holder. The kind's builder and
// the generated classes that decks, the menu and the glossary place share
// one build.
#include "kit/panels.h"

#include <algorithm>

#include "format/raw.h"
#include "kit/jump_parts.h"
#include "kit/kinds.h"
#include "kit/panel_look.h"

namespace kit {

namespace act = stage::act;
using stage::Target;

namespace {

struct PanelPlan {
  PanelForm form = PanelForm::Plain;
  std::string open;
  std::string close;
  std::vector<std::string> group;
  ArmStop stop = ArmStop::After;
  PanelLook look;
};

constexpr int kClosedFrame = 1;
constexpr int kOpenFrame = 2;

struct FamilyButtons {
  PanelFamily family;
  const char* name;
  const char* open;
  const char* close;
};
constexpr FamilyButtons kFamilies[] = {
    {PanelFamily::LearningOutcomes, "learning-outcomes", "btn_5", "btn_6"},
    {PanelFamily::Mm06, "mm_06", "btn_1", "btn_3"},
    {PanelFamily::Skiopioup, "skiopioup", "btn_2", "btn_4"},
    {PanelFamily::CoverToggle, "cover", "button_3", "button_1"},
};

const FamilyButtons& buttonsOf(PanelFamily family) {
  return *std::find_if(std::begin(kFamilies), std::end(kFamilies),
                       [&](const FamilyButtons& f) { return f.family == family; });
}

// A labels-form panel rests on "la1" at frame 1 and opens to "la3" at frame
// 2, where its close button is armed; labels the art does not give are put
// there, and labels it gives elsewhere are refused.
void placeLabel(Clip& clip, const format::Node& where, const std::string& label, int frame) {
  stage::Symbol& symbol = clip.symbol();
  if (auto at = symbol.frameOfLabel(label)) {
    if (*at != frame)
      where.fail("label \"" + label + "\" of a panel stands on frame " + std::to_string(frame) + ", not " +
                 std::to_string(*at));
    return;
  }
  symbol.labels.emplace_back(label, frame);
}

void buildPanel(Clip& clip, const PanelPlan& plan) {
  stage::Symbol& symbol = clip.symbol();
  const bool labels = plan.form == PanelForm::Labels;
  if (labels) {
    placeLabel(clip, clip.params, "la1", kClosedFrame);
    placeLabel(clip, clip.params, "la3", kOpenFrame);
  }
  symbol.frameCount = std::max(symbol.frameCount, kOpenFrame);

  stage::Script open{act::gotoAndPlay(Target::self(), labels ? stage::FrameRef("la3") : kOpenFrame)};
  for (const auto& member : plan.group) open.push_back(act::gotoAndStop(Target::holder() / member, kClosedFrame));
  const stage::Script close{act::gotoAndPlay(Target::self(), labels ? stage::FrameRef("la1") : kClosedFrame)};
  arm(clip, {kClosedFrame, plan.stop}, {addClickHandler(symbol, plan.open, open)});
  arm(clip, {kOpenFrame, plan.stop}, {addClickHandler(symbol, plan.close, close)});
  dressPanel(clip, plan.look, plan.open, plan.close, kOpenFrame);
}

std::optional<PanelFamily> readFamily(const format::Node& block) {
  const auto node = block.get("family");
  if (!node) return std::nullopt;
  for (const auto& f : kFamilies)
    if (node->text() == f.name) return f.family;
  node->fail("expected learning-outcomes, mm_06, skiopioup or cover");
}

// The button under `key`, or else the one its family names (null: none).
std::string readButton(const format::Node& block, const std::string& key, const char* familyButton) {
  if (auto node = block.get(key)) return node->name();
  if (!familyButton) block.fail("needs its " + key + " button, or a family that names it");
  return familyButton;
}

std::vector<std::string> readGroup(const format::Node& block) {
  std::vector<std::string> group;
  const auto node = block.get("group");
  if (!node) return group;
  for (const auto& member : node->list()) {
    const std::string name = member.name();
    const auto target = Target::parse(name);
    if (!target || target->base != Target::Base::Self || target->path.size() != 1)
      member.fail("a group member is the instance name of a panel beside this one");
    if (std::count(group.begin(), group.end(), name)) member.fail("\"" + name + "\" is named twice");
    group.push_back(name);
  }
  return group;
}

stage::Rect readCard(const format::Node& node) {
  const stage::Rect card = format::readBox(node);
  if (card.empty()) node.fail("expected [x, y, width, height]");
  return card;
}

// A generated class has no block of its own to read; this empty one stands in.
const format::Node& noBlock() {
  static const format::Node node(YAML::Node(YAML::NodeType::Map),
                                 std::make_shared<const std::string>("generated panel"), "kit");
  return node;
}

}  // namespace

void buildPanelToggle(Clip& clip) {
  const format::Node& p = clip.params;
  p.allowOnly({"kind", "variant", "family", "open", "close", "group", "stop", "tab", "title", "card"});
  PanelPlan plan;
  plan.form = readVariant(p, {"plain", "labels"}, "plain") == "labels" ? PanelForm::Labels : PanelForm::Plain;
  const auto family = readFamily(p);
  const FamilyButtons* buttons = family ? &buttonsOf(*family) : nullptr;
  plan.open = readButton(p, "open", buttons ? buttons->open : nullptr);
  plan.close = readButton(p, "close", buttons ? buttons->close : nullptr);
  if (plan.open == plan.close) p.fail("the open and close buttons are two instances with two names");
  plan.group = readGroup(p);
  if (auto stop = p.get("stop")) {
    if (stop->text() == "before") plan.stop = ArmStop::Before;
    else if (stop->text() != "after") stop->fail("expected before or after");
  }
  plan.look = familyLook(family);
  plan.look.tab = p.optText("tab", plan.look.tab);
  plan.look.title = p.optText("title", plan.look.title);
  if (auto card = p.get("card")) plan.look.card = readCard(*card);
  buildPanel(clip, plan);
}

std::shared_ptr<stage::Symbol> makePanel(format::SymbolTable& table, const PanelClass& panel) {
  const FamilyButtons& buttons = buttonsOf(panel.family);
  auto symbol = table.declare(table.fresh(panel.family == PanelFamily::Mm06 ? "mm_06_panel" : "panel"));
  static const std::string kPackage;
  format::BuildContext context{noBlock(), *symbol, table, kPackage};
  Clip clip{context, context.block};
  PanelPlan plan{panel.form, buttons.open, buttons.close, panel.group, ArmStop::After,
                 familyLook(panel.family, panel.member)};
  plan.look.card = panel.card;
  buildPanel(clip, plan);
  return symbol;
}

}  // namespace kit
