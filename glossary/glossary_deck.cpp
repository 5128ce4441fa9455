#include "glossary/glossary_deck.h"

#include <array>
#include <string>

#include "art/looks.h"
#include "format/raw.h"
#include "kit/mechanics.h"
#include "kit/panels.h"
#include "stage/actions.h"
#include "stage/instance.h"
#include "stage/stage.h"

namespace glossary {

namespace {

using stage::Action;
using stage::Event;
using stage::Script;
using stage::Target;
namespace act = stage::act;

// The deck's own frame layout: slide k enters on kEntryFrames[k - 1] and
// stops on the frame before the next entry, the last slide on kLastStop.
constexpr std::array<int, 28> kEntryFrames = {8,   18,  28,  38,  48,  58,  67,  75,  83,  91,
                                              99,  108, 116, 124, 132, 139, 146, 153, 160, 167,
                                              176, 185, 194, 203, 212, 220, 229, 237};
constexpr int kSlides = static_cast<int>(kEntryFrames.size());
constexpr int kLastStop = 243;
constexpr int kStartScreenStop = 7;
// Slides 1 to 7 are the run that next and previous walk; its last slide and
// the deck's last slide hide next.
bool hidesNext(int slide) { return slide == 7 || slide == kSlides; }

// Next leads from slides 0..44 and previous from 1..46: both reach "s45" at most.
constexpr int kLastSlideWithNext = 44;
constexpr int kLastSlideWithPrevious = 46;

constexpr double kOddTabColumn = 323.45;
constexpr double kEvenTabColumn = 395.2;
constexpr double kRaised = 8;
constexpr double kLowered = 4.2;

const std::string kSlideNumber = "slide_jamping";

std::string slideLabel(int slide) { return "s" + std::to_string(slide); }

// Jumps the deck to the slide label `to(k)` gives for slide number k, when
// k is one of first..last exactly; any other value does nothing.
template <typename LabelOf>
Action slideJump(int first, int last, LabelOf to) {
  return [=](stage::Context& c) {
    const double k = c.self.number(kSlideNumber, -1);
    for (int n = first; n <= last; ++n)
      if (k == n) return c.stage.gotoFrame(c.self, to(n), true);
  };
}

// ---- the controls' looks ------------------------------------------------

constexpr stage::Rect kControlBox{0, 0, 56, 44};

// A clip that acts as a button: it rests on frame 1, and each hover label
// shows its look and holds.
std::shared_ptr<stage::Symbol> makeHoverControl(format::SymbolTable& table, const art::Items& look,
                                                const art::Items& hover, const std::string& overLabel,
                                                const std::string& outLabel) {
  auto symbol = table.declare(table.fresh("control_look"));
  symbol->frameCount = 3;
  symbol->labels = {{overLabel, 2}, {outLabel, 3}};
  for (int frame = 1; frame <= 3; ++frame) symbol->scripts[frame] = {act::stop()};
  art::append(symbol->art, art::onFrames(look, 1, 1));
  art::append(symbol->art, art::onFrames(hover, 2, 2));
  art::append(symbol->art, art::onFrames(look, 3, 3));
  return symbol;
}

std::shared_ptr<stage::Symbol> makeArrowControl(format::SymbolTable& table, art::Direction direction) {
  return makeHoverControl(table, art::arrow(kControlBox, direction),
                          art::arrow(kControlBox, direction, art::colour::kControlHover), "nxtOver", "nxtOut");
}

std::shared_ptr<stage::Symbol> makeReplayControl(format::SymbolTable& table) {
  auto look = [](std::uint32_t fill) {
    return art::Items{art::box(kControlBox, fill, 8), art::text(kControlBox, "again", 14, art::colour::kWhite, true)};
  };
  return makeHoverControl(table, look(art::colour::kControl), look(art::colour::kControlHover), "re_over", "re_out");
}

// The second tab has no look: it is never wired, so nothing should invite a click.
std::shared_ptr<stage::Symbol> makeBlankTab(format::SymbolTable& table) {
  auto symbol = table.declare(table.fresh("tab_look"));
  symbol->kind = stage::SymbolKind::Button;
  return symbol;
}

art::Items deckArt() {
  auto paper = art::box({0, 0, art::kStageWidth, art::kStageHeight}, art::colour::kPaper);
  auto rule = art::box({0, 540, art::kStageWidth, 2}, art::colour::kLine);
  paper.hit = rule.hit = false;
  art::Items items{paper, rule};
  art::append(items, art::onFrames({art::text({0, 180, 800, 64}, "Vocabulary", 44, art::colour::kInk, true),
                                    art::text({0, 256, 800, 32}, "Click a word to hear it.", 20)},
                                   1, kStartScreenStop));
  return items;
}

void placeControls(format::BuildContext& context, const std::string& tabText) {
  kit::Clip clip{context, context.block};
  auto& table = context.table;
  kit::ensureChild(clip, "start", [&] { return kit::makeButton(table, "Start", {0, 0, 140, 52}); }, 330, 470);
  kit::ensureChild(clip, "reloadBtn", [&] { return makeReplayControl(table); }, 580, 546);
  kit::ensureChild(clip, "pre_btn", [&] { return makeArrowControl(table, art::Direction::Left); }, 652, 546);
  kit::ensureChild(clip, "nxt_btn", [&] { return makeArrowControl(table, art::Direction::Right); }, 724, 546);
  kit::ensureChild(clip, "button_1", [&] { return kit::makeButton(table, tabText, {0, 0, 68, 34}); }, kOddTabColumn,
                   kLowered);
  kit::ensureChild(clip, "button_2", [&] { return makeBlankTab(table); }, kEvenTabColumn, kLowered);
  kit::ensureChild(
      clip, "mm_6", [&] { return kit::makePanel(table, kit::PanelFamily::Mm06, kit::PanelForm::Labels); }, 16, 548);
}

// ---- code ---------------------------------------------------------------

Script wireControl(const std::string& control) {
  const Target at = Target::child(control);
  return {act::setHandCursor(at, true), act::listen(at, Event::Over, control + "_over"),
          act::listen(at, Event::Out, control + "_out"), act::listen(at, Event::Click, control + "_click")};
}

void addHover(stage::Symbol& deck, const std::string& control, const std::string& overLabel,
              const std::string& outLabel) {
  deck.handlers[control + "_over"] = {act::gotoAndPlay(Target::child(control), overLabel)};
  deck.handlers[control + "_out"] = {act::gotoAndPlay(Target::child(control), outLabel)};
}

void append(Script& to, const Script& more) { to.insert(to.end(), more.begin(), more.end()); }

// The section player's frame 1 without its stop of every sound.
Script startScreen() {
  Script script{act::hostCommand("fullscreen", "true"),
                act::listen(Target::child("start"), Event::Click, "start_click")};
  append(script, wireControl("reloadBtn"));
  append(script, wireControl("nxt_btn"));
  append(script, wireControl("pre_btn"));
  append(script, {act::stop(), act::setField(Target::self(), kSlideNumber, 0.0),
                  act::setVisible(Target::child("reloadBtn"), false), act::setVisible(Target::child("pre_btn"), false),
                  act::setVisible(Target::child("nxt_btn"), false)});
  return script;
}

// A slide's entry frame: slide 1 also raises and wires the tab and hides start.
Script slideEntry(int slide) {
  Script script;
  if (slide == 1)
    script = {act::setPosition(Target::child("button_1"), kOddTabColumn, kRaised),
              act::listen(Target::child("button_1"), Event::Click, "button_1_click")};
  append(script, {act::setField(Target::self(), kSlideNumber, static_cast<double>(slide)),
                  act::setVisible(Target::child("reloadBtn"), false),
                  act::setVisible(Target::child("pre_btn"), slide > 1),
                  act::setVisible(Target::child("nxt_btn"), !hidesNext(slide))});
  if (slide == 1) script.push_back(act::setVisible(Target::child("start"), false));
  return script;
}

void addHandlers(stage::Symbol& deck) {
  deck.handlers["start_click"] = {act::gotoAndPlay(Target::self(), slideLabel(1))};
  deck.handlers["reloadBtn_click"] = {act::gotoAndPlay(Target::self(), "start")};
  deck.handlers["nxt_btn_click"] = {slideJump(0, kLastSlideWithNext, [](int k) { return slideLabel(k + 1); })};
  deck.handlers["pre_btn_click"] = {slideJump(1, kLastSlideWithPrevious, [](int k) -> stage::FrameRef {
    return k == 1 ? std::string("start") : slideLabel(k - 1);
  })};
  addHover(deck, "reloadBtn", "re_over", "re_out");
  addHover(deck, "nxt_btn", "nxtOver", "nxtOut");
  addHover(deck, "pre_btn", "nxtOver", "nxtOut");
  deck.handlers["button_1_click"] = {act::gotoAndPlay(Target::self(), "number"),
                                     act::setPosition(Target::child("button_1"), kOddTabColumn, kRaised),
                                     act::setPosition(Target::child("button_2"), kEvenTabColumn, kLowered)};
}

}  // namespace

void buildGlossaryDeck(format::BuildContext& context) {
  const format::Node& block = context.block;
  block.allowOnly({"tab"});
  const std::string tabText = block.optText("tab", "Words");

  stage::Symbol& deck = context.symbol;
  deck.frameCount = std::max(deck.frameCount, kLastStop);
  deck.labels.emplace_back("start", 1);
  art::append(deck.art, deckArt());
  placeControls(context, tabText);

  append(deck.scripts[1], startScreen());
  deck.scripts[kStartScreenStop].push_back(act::stop());
  for (int slide = 1; slide <= kSlides; ++slide) {
    const int entry = kEntryFrames[slide - 1];
    const int stop = slide < kSlides ? kEntryFrames[slide] - 1 : kLastStop;
    deck.labels.emplace_back(slideLabel(slide), entry);
    append(deck.scripts[entry], slideEntry(slide));
    deck.scripts[stop].push_back(act::stop());
  }
  addHandlers(deck);

  // The tab leads to "number", which the package places on one of the slides.
  static const stage::FrameRef kTabLabel = std::string("number");
  format::checkTargetLater(context.table, block, deck, Target::self(), &kTabLabel);
}

}  // namespace glossary
