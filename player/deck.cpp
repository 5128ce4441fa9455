#include "player/deck.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <tuple>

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

std::optional<int> tabOf(const std::string& text) {
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '0' + kMaxTab) return text[0] - '0';
  return std::nullopt;
}

std::string notATab(const std::string& text) {
  return "\"" + text + "\" is not a tab: expected 1 to " + std::to_string(kMaxTab);
}

int tabNumber(const Node& where, const std::string& text) {
  if (const auto tab = tabOf(text)) return *tab;
  where.fail(notATab(text));
}

// A tab that a key of `map` names (`leads: {4: additional}`), told at the key.
int tabKey(const Node& map, const std::string& key) {
  if (const auto tab = tabOf(key)) return *tab;
  map.failKey(key, notATab(key));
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

// A name that stands once in the deck, its owner ("slide 3", "button_4"),
// and the entry that gives it: none where the owner takes it by default.
struct Given {
  std::string name;
  std::string owner;
  std::optional<Node> written;
  Node fallback;  // where it is told when it is not written
};

// The first name given twice, told at the entry that gives it (of two, the
// later), naming the other owner: a name taken by default is not the one
// to change.
void refuseTwice(const std::vector<Given>& given, const std::string& what) {
  std::map<std::string, std::size_t> seen;
  for (std::size_t k = 0; k < given.size(); ++k) {
    const auto [at, fresh] = seen.emplace(given[k].name, k);
    if (fresh) continue;
    const Given& earlier = given[at->second];
    const bool laterToChange = given[k].written || !earlier.written;
    const Given& told = laterToChange ? given[k] : earlier;
    const Given& other = laterToChange ? earlier : given[k];
    (told.written ? *told.written : told.fallback)
        .fail(what + " \"" + told.name + "\" is given twice: " + other.owner +
              (other.written ? " gives it as well" : " has it by default"));
  }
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
    refuseTwice(suffixes_, "the narration suffix");
    readStart();
    readTabs();
    refuseTwice(labelsGiven(rows), "the label");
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
    deck_.slides.resize(rows.size());
    const auto entriesAt = readEntries(rows, layout);
    readStops(rows, layout, entriesAt);
  }

  // Each slide's entry frame, and where the package writes it: its row's
  // `entry`, else its item of `entries`; none where the template gives it.
  // A frame out of order is told where it is written, the later of two.
  std::vector<std::optional<Node>> readEntries(const std::vector<Node>& rows, const std::optional<SlideTemplate>& layout) {
    const int n = static_cast<int>(rows.size());
    std::vector<Node> items;
    if (auto given = block_.get("entries")) {
      items = given->list();
      if (static_cast<int>(items.size()) != n) given->fail("one entry frame per slide");
    }
    std::vector<std::optional<Node>> written(rows.size());
    std::vector<bool> ownEntry(rows.size());  // written by the row's own `entry`
    for (int k = 1; k <= n; ++k) {
      Slide& slide = deck_.slides[k - 1];
      const Node& row = rows[k - 1];
      if (!row.isMap()) row.fail("a slide is a map such as {rpn: \"--+\", say: {at: 1, role: ...}}");
      slide.number = slide.jamping = k;
      slide.label = "s" + std::to_string(k);
      slide.written = row.spot();
      auto& at = written[k - 1];
      if (auto entry = row.get("entry")) at = *entry, ownEntry[k - 1] = true;
      else if (!items.empty()) at = items[k - 1];
      if (at) slide.entry = at->frame();
      else if (layout && !layout->respaced()) slide.entry = layout->entries[k - 1];
      else row.fail("slide " + std::to_string(k) + " needs its entry frame (entry, the deck's entries or a template)");
      if (k == 1 && slide.entry != kFirstEntry) (at ? *at : row).fail("slide 1 enters on frame 8");
      if (k == 1) continue;
      const Slide& before = deck_.slides[k - 2];
      if (slide.entry > before.entry) continue;
      // Of two frames written so, the one a row gives in place of the deck's
      // entries is the likelier change; else the later one.
      const bool earlierOwn = written[k - 2] && ownEntry[k - 2] && !ownEntry[k - 1];
      const Node& where = earlierOwn ? *written[k - 2] : at ? *at : written[k - 2] ? *written[k - 2] : row;
      where.fail("entry frames rise from slide to slide: slide " + std::to_string(k) + " enters on frame " +
                 std::to_string(slide.entry) + ", slide " + std::to_string(k - 1) + " on frame " +
                 std::to_string(before.entry));
    }
    return written;
  }

  // Each slide's stop frames: its row's `stop`, else the frame before the
  // next entry, else (the last slide) `last_stop` or the template's. A stop
  // out of its slide is told where it is written, else at the entry frame
  // that it misses.
  void readStops(const std::vector<Node>& rows, const std::optional<SlideTemplate>& layout,
                 const std::vector<std::optional<Node>>& entriesAt) {
    const int n = static_cast<int>(rows.size());
    const auto lastStop = block_.get("last_stop");
    for (int k = 1; k <= n; ++k) {
      Slide& slide = deck_.slides[k - 1];
      const Node& row = rows[k - 1];
      std::optional<Node> written = row.get("stop");
      if (!written && k == n) written = lastStop;
      if (written) slide.stops = frames(*written);
      else if (k < n) slide.stops = {deck_.slides[k].entry - 1};
      else if (layout && !layout->respaced()) slide.stops = layout->lastStops;
      else row.fail("the last slide needs its stop frames (stop, the deck's last_stop or a template)");
      const Node& where = written ? *written : entriesAt[k - 1] ? *entriesAt[k - 1] : row;
      if (!std::is_sorted(slide.stops.begin(), slide.stops.end()) || slide.stops.empty())
        where.fail("stop frames rise");
      slide.end = k < n ? deck_.slides[k].entry - 1 : slide.stops.back();
      if (slide.stops.front() < slide.entry)
        where.fail("slide " + std::to_string(k) + " enters on frame " + std::to_string(slide.entry) +
                   ", after its stop on frame " + std::to_string(slide.stops.front()) +
                   ": a slide stops on its own frames");
      if (slide.stops.back() > slide.end)
        where.fail("slide " + std::to_string(k) + " stops within its frames " + std::to_string(slide.entry) + " to " +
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
      slide.soundStops = readSoundStops(*stops, slide);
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
      suffixes_.push_back({n.suffix, "slide " + std::to_string(slide.number) + "'s narration", item.get("n"), item});
      slide.narrations.push_back(std::move(n));
    }
  }

  // `entry`, an offset, `none`, or a list of entries and offsets; each
  // within the slide.
  static std::vector<int> readSoundStops(const Node& node, const Slide& slide) {
    std::vector<int> out;
    if (node.isScalar() && node.text() == "none") return out;
    for (const auto& item : node.list()) {
      if (item.isScalar() && item.text() == "entry") out.push_back(0);
      else if (item.isNumber() && item.integer() >= 0) out.push_back(item.integer());
      else item.fail("expected entry, none or frames after the entry frame (0 or more)");
      checkOffset(item, slide, out.back());
    }
    return out;
  }

  static void checkOffset(const Node& where, const Slide& slide, int offset) {
    if (slide.entry + offset > slide.end)
      where.fail("frame " + std::to_string(slide.entry + offset) + " lies after slide " + std::to_string(slide.number) +
                 ", which ends on frame " + std::to_string(slide.end));
  }

  // The labels the deck places, each on one frame: "start", each slide's
  // own, and the label of each wired tab (its variant's, or from `leads`).
  std::vector<Given> labelsGiven(const std::vector<Node>& rows) const {
    std::vector<Given> out{{"start", "the start screen", std::nullopt, block_}};
    for (const auto& slide : deck_.slides) {
      const Node& row = rows[static_cast<std::size_t>(slide.number - 1)];
      out.push_back({slide.label, "slide " + std::to_string(slide.number), row.get("label"), row});
    }
    const Node tabs = block_.need("tabs");
    const auto leads = tabs.get("leads");
    std::set<std::string> led;
    for (const int tab : deck_.tabs.wired) {
      const std::string& label = deck_.tabs.labels.at(tab);
      if (!led.insert(label).second) continue;  // two tabs that lead to one label share it
      const std::string key = std::to_string(tab);
      out.push_back({label, tabName(tab), leads && leads->has(key) ? leads->get(key) : std::nullopt, tabs});
    }
    return out;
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
    const Node wired = node.need("wired");
    tabs.wired = tabList(wired);
    const auto items = wired.list();
    for (std::size_t i = 0; i < items.size(); ++i) tabs.wiredWritten[tabs.wired[i]] = items[i].spot();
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
      for (const auto& [tab, label] : leads->entries()) tabs.labels[tabKey(*leads, tab)] = label.name();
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
  // key names a label that a wired tab of the deck leads to; any other would
  // stand on the timeline unreached while no click opens it (a tab the deck
  // leaves out, or places without a handler, leads nowhere).
  void readLabelSlides(const Node& node) {
    Tabs& tabs = deck_.tabs;
    std::vector<std::string> led;
    for (const auto& [tab, label] : tabs.labels)
      if (std::count(tabs.wired.begin(), tabs.wired.end(), tab) && std::find(led.begin(), led.end(), label) == led.end())
        led.push_back(label);
    for (const auto& [label, slide] : node.entries()) {
      if (std::find(led.begin(), led.end(), label) == led.end())
        node.failKey(label, "no tab of the deck leads to \"" + label + "\": " + whereTabsLead(led));
      tabs.labelSlides[label] = slideOf(slide);
      tabs.labelsWritten[label] = node.keySpot(label);
    }
  }

  // "its tabs lead to \"number\" and \"additional\"", "... \"a\", \"b\" and \"c\"".
  static std::string whereTabsLead(const std::vector<std::string>& labels) {
    if (labels.empty()) return "the deck wires no tab";
    std::string out = "its tabs lead to ";
    for (std::size_t i = 0; i < labels.size(); ++i)
      out += (i == 0 ? "" : i + 1 == labels.size() ? " and " : ", ") + ("\"" + labels[i] + "\"");
    return out;
  }

  // `shown: {1-5: [1, 2], 6-16: [3, 4]}`: the tabs each run of slides shows.
  // Every slide of a run ends its tab step with the visibility of each tab
  // named here, in button order; a slide whose own step shows or hides a
  // tab keeps its step as written.
  void readShown(const Node& node) {
    std::set<int> driven;
    std::vector<std::tuple<std::string, std::vector<int>, std::vector<int>>> runs;  // key, slides, tabs
    for (const auto& [range, list] : node.entries()) {
      const auto tabs = tabList(list);
      driven.insert(tabs.begin(), tabs.end());
      runs.emplace_back(range, slideRange(node, range), tabs);
    }
    std::set<int> covered;
    for (const auto& [range, slides, tabs] : runs) {
      for (const int k : slides) {
        if (!covered.insert(k).second) node.failKey(range, "slide " + std::to_string(k) + " stands in two runs");
        Slide& slide = deck_.slides[k - 1];
        if (showsOrHides(slide)) continue;
        for (const int tab : driven)
          slide.tabsAfter.push_back(TabShow{tab, std::count(tabs.begin(), tabs.end(), tab) > 0});
      }
    }
  }

  // A key of `shown`: "3" or "6-16".
  std::vector<int> slideRange(const Node& shown, const std::string& text) const {
    const auto dash = text.find('-');
    const auto number = [&](const std::string& part) {
      if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 2)
        shown.failKey(text, "\"" + text + "\" is not a slide or a run of slides such as 6-16");
      const int k = std::stoi(part);
      if (k < 1 || k > static_cast<int>(deck_.slides.size())) shown.failKey(text, "no slide " + part);
      return k;
    };
    const int first = number(text.substr(0, dash));
    const int last = dash == std::string::npos ? first : number(text.substr(dash + 1));
    if (last < first) shown.failKey(text, "\"" + text + "\": a run goes from its first slide to its last");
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
        const int t = tabKey(*lists, tab);
        if (!std::count(tabs.wired.begin(), tabs.wired.end(), t)) lists->failKey(tab, "tab " + tab + " is not wired");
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
      const Node spanNode = item.need(bySlide ? "slide" : "frames");
      const auto span = frames(spanNode);
      if (span.empty() || span.size() > 2 || span.back() < span.front()) spanNode.fail("expected one or [first, last]");
      if (bySlide) {
        for (const int k : span)
          if (k > static_cast<int>(deck_.slides.size())) spanNode.fail("no slide " + std::to_string(k));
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
  std::vector<Given> suffixes_;
};

}  // namespace

Deck readDeck(const Node& block, const std::string& package, const format::SymbolTable& table) {
  return DeckReader(block, package, table).read();
}

}  // namespace player
