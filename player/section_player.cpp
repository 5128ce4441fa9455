#include "player/section_player.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <set>

#include "player/alike_boards.h"
#include "player/look.h"
#include "player/panels.h"
#include "player/slide_content.h"
#include "player/tabs.h"
#include "player/variant.h"
#include "stage/actions.h"
#include "stage/instance.h"
#include "stage/stage.h"

namespace player {

namespace act = stage::act;
using stage::Event;
using stage::Script;
using stage::Target;

stage::Action nextRule(int last) {
  return [last](stage::Context& c) {
    const double k = c.self.number(kSlideNumber, std::nan(""));
    for (int whole = 0; whole <= last; ++whole)
      if (k == whole) return c.stage.gotoFrame(c.self, "s" + std::to_string(whole + 1), true);
  };
}

stage::Action previousRule(int last) {
  return [last](stage::Context& c) {
    const double k = c.self.number(kSlideNumber, std::nan(""));
    if (k == 1) return c.stage.gotoFrame(c.self, std::string("start"), true);
    for (int whole = 2; whole <= last; ++whole)
      if (k == whole) return c.stage.gotoFrame(c.self, "s" + std::to_string(whole - 1), true);
  };
}

namespace {

// The four steps of a narration: a new sound into its sound field, its file
// loading, a new channel into its channel field, then the playback's channel.
stage::Action narration(const Narration& n) {
  return [path = n.path, sound = "amyExternalSound_" + n.suffix, channel = "myChannel_" + n.suffix](stage::Context& c) {
    c.stage.setField(c.self, sound, stage::ObjectRef{{}, "sound " + path});
    c.stage.setField(c.self, channel, stage::Channel{});
    c.stage.setField(c.self, channel, c.stage.playSound(path));
  };
}

struct ControlSpec {
  const char* name;
  look::Sign sign;
  const char* overLabel;
  const char* outLabel;
  look::Spot spot;
  bool isReplay() const { return sign == look::Sign::Replay; }
};
// In the order frame 1 wires them.
constexpr ControlSpec kControls[] = {
    {"reloadBtn", look::Sign::Replay, "re_over", "re_out", look::kReplay},
    {"nxt_btn", look::Sign::Next, "nxtOver", "nxtOut", look::kNext},
    {"pre_btn", look::Sign::Previous, "nxtOver", "nxtOut", look::kPrevious},
};

class Builder {
 public:
  Builder(format::BuildContext& context, const Deck& deck, const PlayerVariant& variant)
      : c_(context), deck_(deck), v_(variant), symbol_(context.symbol) {}

  void build() {
    placeInstances();
    placeLabels();
    addHandlers();
    if (v_.startScreen) scriptStartScreen();
    for (const auto& slide : deck_.slides) scriptSlide(slide);
    symbol_.frameCount = std::max(symbol_.frameCount, deck_.lastFrame());
    symbol_.wraps = false;
    for (const auto& slide : deck_.slides) symbol_.slides.push_back(slide.frames());
    if (v_.deckLook) art::append(symbol_.art, look::deckArt(deck_, lastContentSlide(symbol_)));
    symbol_.outOfReach = deck_.outOfReach;
    numberAlikeBoards(c_.table, symbol_);
    if (v_.replay && !symbol_.frameOfLabel(deck_.replay))
      c_.block.need("replay").fail("no label \"" + deck_.replay + "\" on the deck");
    if (v_.startButton && !symbol_.frameOfLabel("s1"))
      c_.block.need("slides").fail("no label \"s1\" on the deck, where start leads");
  }

 private:
  bool has(const ControlSpec& control) const { return !control.isReplay() || v_.replay; }
  bool hovers(const ControlSpec& control) const { return !control.isReplay() || v_.replayHover; }

  // Over frames `from` to `to`.
  void add(const std::string& name, std::shared_ptr<stage::Symbol> symbol, look::Spot at, bool visible, int from,
           int to) {
    stage::Placement p;
    p.name = name;
    p.symbol = std::move(symbol);
    p.from = from;
    p.to = to;
    p.x = at.x;
    p.y = at.y;
    p.visible = visible;
    symbol_.children.push_back(std::move(p));
  }

  // From frame 1 to `to`. The package's own placement of a name stands; the
  // deck places the rest.
  void place(const std::string& name, const std::function<std::shared_ptr<stage::Symbol>()>& make, look::Spot at,
             bool visible = true, int to = INT_MAX) {
    if (!symbol_.placement(name)) add(name, make(), at, visible, 1, to);
  }

  // Bottom to top: slide clips, panels, tabs, the start button, the controls.
  // Everything the code names stands on every frame, so that the handlers
  // added once stay with their instances; the start button on the start
  // screen only (startLifetime), the tabs from slide 1 on (placeTab).
  void placeInstances() {
    symbol_.children.insert(symbol_.children.end(), deck_.clips.begin(), deck_.clips.end());
    placePanels(c_, deck_.panels);
    if (v_.tabs)
      for (const int tab : tabsBottomToTop()) placeTab(tab);
    if (v_.startButton)
      place("start", [&] { return look::startButton(c_.table); }, look::kStart, true, startLifetime());
    for (const auto& control : kControls)
      if (has(control))
        place(control.name,
              [&] { return look::control(c_.table, control.sign, control.overLabel, control.outLabel); },
              control.spot);
  }

  // The last frame of `start`. No slide shows it: leaving the start screen
  // drops it, and a start screen reached again creates it afresh, shown,
  // for frame 1's script to wire (a slide's hide of it finds none). Where
  // "start" stands on a later frame, a jump there runs no frame 1: only the
  // button wired on frame 1 and kept over every frame answers on the return.
  int startLifetime() const { return deck_.startFrame == 1 ? deck_.startScreenEnd : INT_MAX; }

  // The tabs answer nothing before the wiring step, so they stand from slide
  // 1's entry frame on: a return to the start screen takes them off, and
  // slide 1 places them afresh for its wiring step to wire. A tab that frame
  // 1 hides stands on the start screen as well, as frame 1 leaves it, in a
  // faded copy that no pointer lights up; its slides' copy starts as the
  // start screen left it.
  void placeTab(int tab) {
    const std::string name = tabName(tab);
    if (symbol_.placement(name)) return;
    const auto caption = look::tabCaption(captionLabel(deck_, tab), deck_.package);
    const look::Spot at{tabColumn(tab), kLoweredY};
    const bool shown = standsShown(deck_, tab);
    if (contains(deck_.tabs.frameOneHides, tab))
      add(name, look::tab(c_.table, caption, false, tabLookShift(tab)), at, shown, 1, deck_.startScreenEnd);
    add(name, look::tab(c_.table, caption, contains(deck_.tabs.wired, tab), tabLookShift(tab)), at, shown,
        deck_.slides.front().entry, INT_MAX);
  }

  static bool contains(const std::vector<int>& tabs, int tab) {
    return std::find(tabs.begin(), tabs.end(), tab) != tabs.end();
  }

  // Tabs of a column stand on one another where two show at once: those
  // without a handler go below, so that the one that answers takes the click.
  std::vector<int> tabsBottomToTop() const {
    std::vector<int> order = deck_.tabs.placed;
    std::stable_partition(order.begin(), order.end(), [&](int tab) { return !contains(deck_.tabs.wired, tab); });
    return order;
  }

  // A label the deck places that the class's own `labels` give as well is
  // told at that key: the class may add labels, not these.
  void label(const std::string& name, int frame) {
    if (symbol_.frameOfLabel(name)) {
      const std::string reason = "the label \"" + name + "\" is placed twice (the deck places it)";
      const auto own = c_.classNode ? c_.classNode->get("labels") : std::nullopt;
      if (own && own->has(name)) own->failKey(name, reason);
      c_.block.fail(reason);
    }
    symbol_.labels.emplace_back(name, frame);
  }

  void placeLabels() {
    if (v_.startScreen) label("start", deck_.startFrame);
    for (const auto& slide : deck_.slides) label(slide.label, slide.entry);
    for (const auto& [name, k] : deck_.tabs.labelSlides) label(name, deck_.slide(k).entry);
  }

  void addHandlers() {
    auto& handlers = symbol_.handlers;
    if (v_.startButton) handlers["start_click"] = {act::gotoAndPlay(Target::self(), std::string("s1"))};
    if (v_.replay) handlers["reloadBtn_click"] = {act::gotoAndPlay(Target::self(), deck_.replay)};
    handlers["nxt_btn_click"] = {nextRule(v_.nextLast)};
    handlers["pre_btn_click"] = {previousRule(v_.previousLast)};
    for (const auto& control : kControls) {
      if (!has(control) || !hovers(control)) continue;
      const std::string name = control.name;
      handlers[name + "_over"] = {act::gotoAndPlay(Target::child(name), std::string(control.overLabel))};
      handlers[name + "_out"] = {act::gotoAndPlay(Target::child(name), std::string(control.outLabel))};
    }
    for (const int tab : deck_.tabs.wired) handlers[tabHandler(tab)] = tabClick(deck_.tabs, tab);
  }

  Script& at(int frame) { return symbol_.scripts[frame]; }

  // Each control in wiring order: the hand cursor before its three handlers.
  Script wireControls() const {
    Script s;
    for (const auto& control : kControls) {
      if (!has(control)) continue;
      const std::string name = control.name;
      if (hovers(control)) {
        s.push_back(act::setHandCursor(Target::child(name), true));
        s.push_back(act::listen(Target::child(name), Event::Over, name + "_over"));
        s.push_back(act::listen(Target::child(name), Event::Out, name + "_out"));
      }
      s.push_back(act::listen(Target::child(name), Event::Click, name + "_click"));
    }
    return s;
  }

  void scriptStartScreen() {
    Script& one = at(1);
    if (v_.fullScreen) one.push_back(act::hostCommand("fullscreen", "true"));
    if (v_.startButton) one.push_back(act::listen(Target::child("start"), Event::Click, "start_click"));
    Script controls = wireControls();
    one.insert(one.end(), controls.begin(), controls.end());
    if (v_.holdsFrameOne) one.push_back(act::stop());
    one.push_back(act::setField(Target::self(), kSlideNumber, 0.0));
    if (v_.replay) one.push_back(act::setVisible(Target::child("reloadBtn"), false));
    one.push_back(act::setVisible(Target::child("pre_btn"), false));
    one.push_back(act::setVisible(Target::child("nxt_btn"), v_.nextShownOnFrameOne));
    for (const int tab : deck_.tabs.frameOneHides) one.push_back(act::setVisible(Target::child(tabName(tab)), false));
    if (v_.stopsSoundsOnFrameOne) one.push_back(act::stopAllSounds());
    at(deck_.startScreenEnd).push_back(act::stop());
  }

  // Only the frames that carry a statement get a script.
  void scriptSlide(const Slide& slide) {
    std::set<int> frames(slide.stops.begin(), slide.stops.end());
    frames.insert(slide.entry);
    for (const int offset : slide.soundStops) frames.insert(slide.entry + offset);
    for (const auto& n : slide.narrations) frames.insert(slide.entry + n.offset);
    if (v_.tabs && slide.number == 1) frames.insert(deck_.tabs.wiringFrame);
    for (const int frame : frames) {
      Script script = frame == slide.entry ? entryFrame(slide) : innerFrame(slide, frame);
      Script& into = at(frame);
      into.insert(into.end(), std::make_move_iterator(script.begin()), std::make_move_iterator(script.end()));
    }
  }

  bool wiresTabsOn(const Slide& slide, int frame) const {
    return v_.tabs && slide.number == 1 && frame == deck_.tabs.wiringFrame;
  }

  static bool stopsOn(const Slide& slide, int frame) {
    return std::count(slide.stops.begin(), slide.stops.end(), frame) > 0;
  }
  static bool stopsSoundsAt(const Slide& slide, int offset) {
    return std::count(slide.soundStops.begin(), slide.soundStops.end(), offset) > 0;
  }
  static void addNarrations(Script& script, const Slide& slide, int offset) {
    for (const auto& n : slide.narrations)
      if (n.offset == offset) script.push_back(narration(n));
  }

  Script entryFrame(const Slide& slide) const {
    // Without a start screen slide 1's entry frame is frame 1, and wires.
    Script s = !v_.startScreen && slide.number == 1 ? wireControls() : Script{};
    if (wiresTabsOn(slide, slide.entry)) {
      Script wiring = wiringStep(deck_.tabs);
      s.insert(s.end(), wiring.begin(), wiring.end());
    }
    for (const auto& step : slide.tabsBefore) s.push_back(tabStep(step));
    s.push_back(act::setField(Target::self(), kSlideNumber, static_cast<double>(slide.jamping)));
    for (const auto& step : slide.tabsAfter) s.push_back(tabStep(step));
    if (v_.replay) s.push_back(act::setVisible(Target::child("reloadBtn"), slide.replay));
    s.push_back(act::setVisible(Target::child("pre_btn"), slide.previous));
    s.push_back(act::setVisible(Target::child("nxt_btn"), slide.next));
    if (slide.hidesStart) s.push_back(act::setVisible(Target::child("start"), false));
    addNarrations(s, slide, 0);
    if (stopsSoundsAt(slide, 0)) s.push_back(act::stopAllSounds());
    if (stopsOn(slide, slide.entry)) s.push_back(act::stop());
    return s;
  }

  Script innerFrame(const Slide& slide, int frame) const {
    Script s;
    if (wiresTabsOn(slide, frame)) s = wiringStep(deck_.tabs);
    if (stopsOn(slide, frame)) s.push_back(act::stop());
    if (stopsSoundsAt(slide, frame - slide.entry)) s.push_back(act::stopAllSounds());
    addNarrations(s, slide, frame - slide.entry);
    return s;
  }

  format::BuildContext& c_;
  const Deck& deck_;
  const PlayerVariant& v_;
  stage::Symbol& symbol_;
};

}  // namespace

void buildSectionPlayer(format::BuildContext& context, const Deck& deck, const PlayerVariant& variant) {
  Builder(context, deck, variant).build();
}

void buildSectionPlayer(format::BuildContext& context, const Deck& deck) {
  buildSectionPlayer(context, deck, PlayerVariant::section());
}

}  // namespace player
