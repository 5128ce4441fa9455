#include "player/deck.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>

#include "format/raw.h"
#include "player/tabs.h"
#include "player/templates.h"
#include "stage/paths.h"

namespace player {

namespace {

using format::Node;

std::vector<int> frames(const Node& node) {
  std::vector<int> out;
  for (const auto& n : node.list()) out.push_back(n.frame());
  return out;
}

int tabNumber(const Node& where, const std::string& text) {
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '0' + kMaxTab) return text[0] - '0';
  where.fail("\"" + text + "\" is not a tab: expected 1 to " + std::to_string(kMaxTab));
}

std::vector<int> tabList(const Node& node) {
  std::vector<int> out;
  for (const auto& n : node.list()) {
    const int tab = tabNumber(n, n.text());
    if (std::find(out.begin(), out.end(), tab) != out.end()) n.fail("tab " + n.text() + " is named twice");
    out.push_back(tab);
  }
  return out;
}

// "--+" or "- - +": replay, previous, next; every entry frame sets all three.
void readControls(const Node& node, Slide& slide) {
  std::string flags = node.text();
  flags.erase(std::remove(flags.begin(), flags.end(), ' '), flags.end());
  if (flags.size() != 3 || flags.find_first_not_of("+-") != std::string::npos)
    node.fail("expected three of + (shown) and - (hidden) for replay, previous, next, such as \"--+\"");
  slide.replay = flags[0] == '+';
  slide.previous = flags[1] == '+';
  slide.next = flags[2] == '+';
}

// "^3 | -1 -2 +3 +4": the entry frame's tab step in its order; what stands
// before "|" comes before the slide number.
void readTabSteps(const Node& node, Slide& slide) {
  bool split = false;
  const std::string text = node.text();
  std::size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string token = text.substr(at, end - at);
    at = end;
    if (token == "|") {
      if (split) node.fail("\"|\" (the slide number) stands once");
      split = true;
      slide.tabsBefore = std::move(slide.tabsAfter);
      slide.tabsAfter.clear();
      for (const auto& step : slide.tabsBefore)
        if (std::holds_alternative<TabShow>(step)) node.fail("tabs are shown and hidden after the slide number");
      continue;
    }
    const char verb = token[0];
    const bool heightOnly = token.size() == 3 && token[2] == 'y' && (verb == '^' || verb == 'v');
    const std::string number = token.substr(1, heightOnly ? 1 : std::string::npos);
    if (std::string("+-^v").find(verb) == std::string::npos || number.empty())
      node.fail("unknown tab step \"" + token + "\": expected +k (show), -k (hide), ^k (raise), vk (lower), ^ky or vky (by y alone), or |");
    const int tab = tabNumber(node, number);
    if (verb == '+' || verb == '-') slide.tabsAfter.push_back(TabShow{tab, verb == '+'});
    else slide.tabsAfter.push_back(TabMove{tab, verb == '^', heightOnly});
  }
}

// `entry`, an offset, `none`, or a list of entries and offsets.
std::vector<int> readSoundStops(const Node& node) {
  std::vector<int> out;
  if (node.isScalar() && node.text() == "none") return out;
  for (const auto& item : node.list()) {
    if (item.isScalar() && item.text() == "entry") out.push_back(0);
    else if (item.isNumber() && item.integer() >= 0) out.push_back(item.integer());
    else item.fail("expected entry, none or frames after the entry frame (0 or more)");
  }
  return out;
}

class DeckReader {
 public:
  DeckReader(const Node& block, const std::string& package, const format::SymbolTable& table)
      : block_(block), table_(table) {
    deck_.package = package;
  }

  Deck read() {
    block_.allowOnly({"template", "entries", "last_stop", "replay", "start_label", "hide_start", "tabs", "panels",
                      "clips", "slides", "out_of_reach"});
    const auto rows = block_.need("slides").items();
    if (rows.size() < 2 || rows.size() > 34) block_.need("slides").fail("a deck has 2 to 34 slides");
    readLayout(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) readSlide(rows[i], deck_.slides[i]);
    checkSuffixes();
    checkLabels(rows);
    readStart();
    readTabs();
    readPanels();
    readClips();
    readOutOfReach();
    deck_.replay = block_.need("replay").name();
    return std::move(deck_);
  }

 private:
  // Entry and stop frames: the row's own, else the deck's, else the template's.
  void readLayout(const std::vector<Node>& rows) {
    const int n = static_cast<int>(rows.size());
    std::optional<SlideTemplate> layout;
    if (auto name = block_.get("template")) {
      layout = slideTemplate(name->text());
      if (!layout) name->fail("no slide template named \"" + name->text() + "\"");
      if (layout->slides != n)
        name->fail(layout->name + " has " + std::to_string(layout->slides) + " slides, the table " + std::to_string(n));
    }
    std::vector<int> entries = layout ? layout->entries : std::vector<int>{};
    if (auto given = block_.get("entries")) {
      entries = frames(*given);
      if (static_cast<int>(entries.size()) != n) given->fail("one entry frame per slide");
    }
    std::vector<int> lastStops = layout ? layout->lastStops : std::vector<int>{};
    if (auto given = block_.get("last_stop")) lastStops = frames(*given);

    deck_.slides.resize(rows.size());
    for (int k = 1; k <= n; ++k) {
      Slide& slide = deck_.slides[k - 1];
      const Node& row = rows[k - 1];
      if (!row.isMap()) row.fail("a slide is a map such as {rpn: \"--+\", say: {at: 1, role: ...}}");
      slide.number = slide.jamping = k;
      slide.label = "s" + std::to_string(k);
      slide.written = row.spot();
      if (auto entry = row.get("entry")) slide.entry = entry->frame();
      else if (!entries.empty()) slide.entry = entries[k - 1];
      else row.fail("slide " + std::to_string(k) + " needs its entry frame (entry, the deck's entries or a template)");
      const int previous = k == 1 ? kStartScreenEnd : deck_.slides[k - 2].entry;
      if (k == 1 && slide.entry != kFirstEntry) row.fail("slide 1 enters on frame 8");
      if (slide.entry <= previous) row.fail("entry frames rise from slide to slide");
    }
    for (int k = 1; k <= n; ++k) {
      Slide& slide = deck_.slides[k - 1];
      const Node& row = rows[k - 1];
      if (auto stops = row.get("stop")) slide.stops = frames(*stops);
      else if (k < n) slide.stops = {deck_.slides[k].entry - 1};
      else if (!lastStops.empty()) slide.stops = lastStops;
      else row.fail("the last slide needs its stop frames (stop, the deck's last_stop or a template)");
      if (!std::is_sorted(slide.stops.begin(), slide.stops.end()) || slide.stops.empty())
        row.fail("stop frames rise");
      slide.end = k < n ? deck_.slides[k].entry - 1 : slide.stops.back();
      if (slide.stops.front() < slide.entry || slide.stops.back() > slide.end)
        row.fail("slide " + std::to_string(k) + " stops within its frames " + std::to_string(slide.entry) + " to " +
                 std::to_string(slide.end));
    }
  }

  void readSlide(const Node& row, Slide& slide) {
    row.allowOnly({"entry", "rpn", "number", "label", "tabs", "stop_all", "say", "stop"});
    readControls(row.need("rpn"), slide);
    if (auto number = row.get("number")) {
      slide.jamping = number->integer();
      if (slide.jamping < 1) number->fail("a slide number counts from 1 (0 is the start screen's)");
    }
    if (auto label = row.get("label")) slide.label = label->name();
    if (auto tabs = row.get("tabs")) readTabSteps(*tabs, slide);
    if (auto say = row.get("say")) readNarrations(*say, slide);
    if (auto stops = row.get("stop_all")) {
      slide.soundStops = readSoundStops(*stops);
      for (const int offset : slide.soundStops) checkOffset(*stops, slide, offset);
    } else {
      // The common case: every sound stops one frame before each narration.
      for (const auto& n : slide.narrations)
        if (n.offset >= 1) slide.soundStops.push_back(n.offset - 1);
    }
  }

  void readNarrations(const Node& node, Slide& slide) {
    for (const auto& item : node.list()) {
      item.allowOnly({"at", "role", "n", "file"});
      Narration n;
      const Node at = item.need("at");
      if (!at.isNumber() || at.integer() < 0) at.fail("expected the frames after the entry frame (0 or more)");
      n.offset = at.integer();
      checkOffset(at, slide, n.offset);
      n.role = item.need("role").text();
      const bool first = slide.narrations.empty();
      if (auto suffix = item.get("n")) n.suffix = suffix->name();
      else if (first) n.suffix = std::to_string(slide.number);
      else item.fail("a slide's second narration needs its own field suffix n");
      std::string name = deck_.package + " s" + std::to_string(slide.number);
      if (!first) name += "-" + std::to_string(slide.narrations.size() + 1);
      if (auto file = item.get("file")) name = format::readPath(*file);
      n.path = "snd/" + name + ".mp3";
      if (auto problem = stage::pathProblem(n.path)) item.fail(*problem + ": \"" + n.path + "\"");
      suffixes_.emplace_back(n.suffix, item);
      slide.narrations.push_back(std::move(n));
    }
  }

  static void checkOffset(const Node& where, const Slide& slide, int offset) {
    if (slide.entry + offset > slide.end)
      where.fail("frame " + std::to_string(slide.entry + offset) + " lies after slide " + std::to_string(slide.number) +
                 ", which ends on frame " + std::to_string(slide.end));
  }

  void checkSuffixes() const {
    std::set<std::string> seen;
    for (const auto& [suffix, where] : suffixes_)
      if (!seen.insert(suffix).second) where.fail("narration fields with the suffix \"" + suffix + "\" are used twice");
  }

  // Each slide's label stands on its own entry frame only.
  void checkLabels(const std::vector<Node>& rows) const {
    std::map<std::string, int> seen;
    for (const auto& slide : deck_.slides) {
      const Node& row = rows[static_cast<std::size_t>(slide.number - 1)];
      const Node where = row.has("label") ? row.need("label") : row;
      if (const auto [at, fresh] = seen.emplace(slide.label, slide.number); !fresh)
        where.fail("slide " + std::to_string(at->second) + " carries the label \"" + slide.label + "\" already");
    }
  }

  // A slide of this deck, by its place from 1.
  int slideOf(const Node& item) const {
    const int k = item.integer();
    if (k < 1 || k > static_cast<int>(deck_.slides.size())) item.fail("no slide " + item.text());
    return k;
  }

  // The slides that the package names as beyond the reach of its controls.
  void readOutOfReach() {
    const auto named = block_.get("out_of_reach");
    if (!named) return;
    for (const auto& item : named->list()) {
      if (!deck_.outOfReach.emplace(slideOf(item), item.spot()).second) item.fail("slide " + item.text() + " is named twice");
    }
  }

  void readStart() {
    if (auto frame = block_.get("start_label")) {
      deck_.startFrame = frame->frame();
      if (deck_.startFrame > kStartScreenEnd) frame->fail("\"start\" stands on the start screen, frames 1 to 7");
    }
    // Family A (slide 2 on frame 16) hides the start button on slide 1.
    std::vector<int> hiding;
    if (deck_.slides[1].entry == 16) hiding = {1};
    if (auto given = block_.get("hide_start")) {
      hiding.clear();
      for (const auto& item : given->list()) hiding.push_back(slideOf(item));
    }
    for (const int k : hiding) deck_.slides[k - 1].hidesStart = true;
  }

  void readTabs() {
    const Node node = block_.need("tabs");
    node.allowOnly(
        {"variant", "wired", "wiring", "idle", "hidden", "shown", "leads", "list", "lists", "labels", "frame1_hides"});
    Tabs& tabs = deck_.tabs;
    tabs.written = node.spot();
    tabs.variant = variantOfPackage(deck_.package);
    if (auto variant = node.get("variant")) {
      if (variant->text() == "NumberTabs") tabs.variant = TabVariant::NumberTabs;
      else if (variant->text() == "ActivityTabs") tabs.variant = TabVariant::ActivityTabs;
      else variant->fail("expected NumberTabs or ActivityTabs");
    }
    tabs.wired = tabList(node.need("wired"));
    for (const auto& item : node.need("wired").list()) tabs.wiredWritten[tabNumber(item, item.text())] = item.spot();
    if (auto shown = node.get("shown")) readShown(*shown);
    tabs.wiringFrame = deck_.slides[0].entry;
    if (auto wiring = node.get("wiring")) {
      tabs.wiringFrame = wiring->frame();
      const Slide& first = deck_.slides[0];
      if (tabs.wiringFrame != first.entry && (tabs.wiringFrame != first.entry + 1 || first.end == first.entry))
        wiring->fail("tabs are wired on slide 1's entry frame or on the frame after it");
    }
    if (auto hides = node.get("frame1_hides")) tabs.frameOneHides = tabList(*hides);
    for (int tab = 1; tab <= kMaxTab; ++tab) tabs.labels[tab] = variantLabel(tabs.variant, tab);
    if (auto leads = node.get("leads"))
      for (const auto& [tab, label] : leads->entries()) tabs.labels[tabNumber(label, tab)] = label.name();
    readLists(node);
    if (auto labels = node.get("labels")) readLabelSlides(*labels);
    std::set<int> placed;
    for (const int tab : namedTabs(deck_)) placed.insert(tab);
    if (auto idle = node.get("idle"))
      for (const int tab : tabList(*idle)) placed.insert(tab);
    if (auto hidden = node.get("hidden")) {
      tabs.hidden = tabList(*hidden);
      placed.insert(tabs.hidden.begin(), tabs.hidden.end());
    }
    tabs.placed.assign(placed.begin(), placed.end());
  }

  // `labels: {number: 1, additional: 6}`: the slide each label stands on. A
  // key names a label that a tab of the deck leads to; any other would stand
  // on the timeline unreached while its tab opens the rule's slide.
  void readLabelSlides(const Node& node) {
    Tabs& tabs = deck_.tabs;
    std::vector<std::string> led;
    for (const auto& [tab, label] : tabs.labels)
      if (std::find(led.begin(), led.end(), label) == led.end()) led.push_back(label);
    for (const auto& [label, slide] : node.entries()) {
      if (std::find(led.begin(), led.end(), label) == led.end())
        node.failKey(label, "no tab of the deck leads to \"" + label + "\": its tabs lead to " + quotedList(led));
      tabs.labelSlides[label] = slideOf(slide);
      tabs.labelsWritten[label] = node.keySpot(label);
    }
  }

  // "\"number\" and \"additional\"", "\"a\", \"b\" and \"c\"".
  static std::string quotedList(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i)
      out += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + ("\"" + words[i] + "\"");
    return out;
  }

  // `shown: {1-5: [1, 2], 6-16: [3, 4]}`: the tabs each run of slides shows.
  // Every slide of a run ends its tab step with the visibility of each tab
  // named here, in button order; a slide whose own step shows or hides a
  // tab keeps its step as written.
  void readShown(const Node& node) {
    std::set<int> driven;
    std::vector<std::pair<std::vector<int>, std::vector<int>>> runs;  // slides, tabs
    for (const auto& [range, list] : node.entries()) {
      const auto tabs = tabList(list);
      driven.insert(tabs.begin(), tabs.end());
      runs.emplace_back(slideRange(list, range), tabs);
    }
    std::set<int> covered;
    for (const auto& [slides, tabs] : runs) {
      for (const int k : slides) {
        if (!covered.insert(k).second) node.fail("slide " + std::to_string(k) + " stands in two runs");
        Slide& slide = deck_.slides[k - 1];
        if (showsOrHides(slide)) continue;
        for (const int tab : driven)
          slide.tabsAfter.push_back(TabShow{tab, std::count(tabs.begin(), tabs.end(), tab) > 0});
      }
    }
  }

  // "3" or "6-16".
  std::vector<int> slideRange(const Node& where, const std::string& text) const {
    const auto dash = text.find('-');
    const auto number = [&](const std::string& part) {
      if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 2)
        where.fail("\"" + text + "\" is not a slide or a run of slides such as 6-16");
      const int k = std::stoi(part);
      if (k < 1 || k > static_cast<int>(deck_.slides.size())) where.fail("no slide " + part);
      return k;
    };
    const int first = number(text.substr(0, dash));
    const int last = dash == std::string::npos ? first : number(text.substr(dash + 1));
    if (last < first) where.fail("\"" + text + "\": a run goes from its first slide to its last");
    std::vector<int> out;
    for (int k = first; k <= last; ++k) out.push_back(k);
    return out;
  }

  static bool showsOrHides(const Slide& slide) {
    return std::any_of(slide.tabsAfter.begin(), slide.tabsAfter.end(),
                       [](const TabStep& step) { return std::holds_alternative<TabShow>(step); });
  }

  // A shared list places the clicked tab first, wherever it stands in it.
  static std::vector<int> ownFirst(std::vector<int> list, int tab) {
    const auto own = std::find(list.begin(), list.end(), tab);
    if (own != list.end()) std::rotate(list.begin(), own, own + 1);
    return list;
  }

  // Each handler's tab list: its own, else the deck's, else the variant's.
  void readLists(const Node& node) {
    Tabs& tabs = deck_.tabs;
    std::vector<int> common = {1, 2};
    if (tabs.variant == TabVariant::ActivityTabs) {
      std::set<int> all(tabs.wired.begin(), tabs.wired.end());
      for (const int tab : drivenTabs(deck_)) all.insert(tab);
      common.assign(all.begin(), all.end());
    }
    if (auto list = node.get("list")) common = tabList(*list);
    for (const int tab : tabs.wired) tabs.lists[tab] = ownFirst(common, tab);
    if (auto lists = node.get("lists")) {
      for (const auto& [tab, list] : lists->entries()) {
        const int t = tabNumber(list, tab);
        if (!std::count(tabs.wired.begin(), tabs.wired.end(), t)) list.fail("tab " + tab + " is not wired");
        tabs.lists[t] = tabList(list);
      }
    }
  }

  void readPanels() {
    deck_.panels = {"fu", "mm_6", "sk"};
    if (auto panels = block_.get("panels")) {
      deck_.panels.clear();
      for (const auto& item : panels->list()) deck_.panels.push_back(item.name());
    }
  }

  // Classes of the package placed over slides: {name, symbol, slide: 3 or
  // [3, 5], x, y, visible}, or over frames: [from, to] instead of slide.
  void readClips() {
    const auto clips = block_.get("clips");
    if (!clips) return;
    for (const auto& item : clips->items()) {
      item.allowOnly({"name", "symbol", "slide", "frames", "x", "y", "visible"});
      stage::Placement p;
      p.name = item.need("name").name();
      const Node symbol = item.need("symbol");
      if (!table_.declared(symbol.name())) symbol.fail("no class named \"" + symbol.text() + "\"");
      p.symbol = table_.find(symbol.name());
      if (item.has("slide") == item.has("frames")) item.fail("a clip stands on a slide or on frames");
      const bool bySlide = item.has("slide");
      const auto span = frames(item.need(bySlide ? "slide" : "frames"));
      if (span.empty() || span.size() > 2 || span.back() < span.front()) item.fail("expected one or [first, last]");
      if (bySlide) {
        for (const int k : span)
          if (k > static_cast<int>(deck_.slides.size())) item.fail("no slide " + std::to_string(k));
        p.from = deck_.slide(span.front()).entry;
        p.to = deck_.slide(span.back()).end;
      } else {
        p.from = span.front();
        p.to = span.back();
      }
      p.x = item.optNumber("x", 0);
      p.y = item.optNumber("y", 0);
      p.visible = item.optBoolean("visible", true);
      p.written = item.spot();
      deck_.clips.push_back(std::move(p));
    }
  }

  const Node& block_;
  const format::SymbolTable& table_;
  Deck deck_;
  std::vector<std::pair<std::string, Node>> suffixes_;
};

}  // namespace

Deck readDeck(const Node& block, const std::string& package, const format::SymbolTable& table) {
  return DeckReader(block, package, table).read();
}

}  // namespace player
