#include "tools/reach.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "packages/packages.h"
#include "player/look.h"
#include "player/section_player.h"
#include "player/slide_content.h"
#include "player/tabs.h"
#include "stage/stage.h"
#include "tools/board_play.h"
#include "tools/caption_clashes.h"
#include "tools/fault.h"
#include "tools/headless.h"
#include "tools/layout.h"
#include "tools/walk.h"

namespace headless {

namespace {

// Ticks after a click within which a deck reaches its stop frame and the
// clips of the slide arm (a drag board's setup stands as late as frame 32).
constexpr int kSettleTicks = 40;
// Far more states than any deck has; a walk that reaches it is reported.
constexpr int kMaxStates = 4000;

using Path = std::vector<std::string>;  // the clips clicked, in order, from the start screen

// The slide, by position from 1, whose frames hold `frame`; 0 for none.
int slideAt(const stage::Symbol& deck, int frame) {
  for (std::size_t i = 0; i < deck.slides.size(); ++i)
    if (frame >= deck.slides[i].entry && frame <= deck.slides[i].end) return static_cast<int>(i) + 1;
  return 0;
}

// Whether `clip` is one of the deck's tabs: a button_k of its main timeline.
bool isTab(const stage::Instance& clip, const stage::Instance& deck) {
  if (clip.holder() != &deck) return false;
  for (int k = 1; k <= player::kMaxTab; ++k)
    if (clip.name() == player::tabName(k)) return true;
  return false;
}

// A tab's click as the walk met it: what the tab reads, the slide, by
// position from 1, that its jump opened, and the letter of that slide's
// section ("" for none).
struct TabOpening {
  std::string caption;
  int slide = 0;
  std::string section;
};

// What a clip reads: the first text its look shows.
std::string captionOf(const stage::Instance& clip) {
  for (const auto& item : clip.symbol().art)
    if (item.shape == stage::Shape::Text && clip.shows(item)) return item.text;
  return {};
}

// The letter of the section whose slide the deck shows, by the tabs that
// stand shown there (player::sectionShowing); "" where none is one of a
// section the package has.
std::string sectionShown(const stage::Instance& deck, const std::vector<std::string>& letters) {
  const auto pair = player::sectionShowing([&](int tab) {
    const auto clip = deck.child(player::tabName(tab));
    return clip && clip->visible();
  });
  return pair && static_cast<std::size_t>(*pair) < letters.size() ? letters[static_cast<std::size_t>(*pair)] : "";
}

class Walker {
 public:
  Walker(const Course& course, std::shared_ptr<const stage::Package> package)
      : course_(course),
        package_(std::move(package)),
        deck_(*package_->main),
        letters_(player::look::sectionLetters(package_->name)) {}

  // Breadth first over the states the clicks lead to. A state is the deck's
  // frame and slide number with the clips that can be clicked there; one is
  // walked on only where it offers a clip not yet offered at that frame and
  // number, so that buttons hidden in every order do not multiply states.
  void walk() {
    std::deque<Path> queue = {{}};
    std::map<std::string, std::set<std::string>> offered;
    while (!queue.empty() && states_ < kMaxStates) {
      const Path path = queue.front();
      queue.pop_front();
      const auto run = replay(path);
      if (!run) continue;
      const auto* top = run->session.stage().top();
      if (!top) continue;
      std::ostringstream at;
      at << top->frame() << ' ' << top->number(player::kSlideNumber, -1);
      auto& known = offered[at.str()];
      const auto clicks = clickablePaths(*run);
      const bool fresh = known.empty() || std::any_of(clicks.begin(), clicks.end(), [&](const std::string& c) {
        return !known.count(c);
      });
      if (!fresh) continue;
      ++states_;
      noteLayout(*run);
      noteTabsShown(*run, clicks);
      known.insert(clicks.begin(), clicks.end());
      const bool boards = !boardsToPlay(*run).empty();
      openEverything(*run, clicks);
      if (boards) playBoards(path);
      for (const auto& click : clicks) {
        Path next = path;
        next.push_back(click);
        queue.push_back(std::move(next));
      }
    }
    cut_ = !queue.empty();
  }

  const std::set<int>& reached() const { return reached_; }
  const std::map<std::string, TabOpening>& tabsOpened() const { return tabsOpened_; }
  const std::set<std::string>& tabsShown() const { return tabsShown_; }
  std::vector<Fault> layout() const {
    std::vector<Fault> out;
    for (const auto& [key, fault] : layout_) out.push_back(fault);
    return out;
  }
  std::vector<Fault> captionClashes() const { return captions_.faults(); }
  int states() const { return states_; }
  bool cut() const { return cut_; }

 private:
  // The walk looks at the stage only: its session keeps no trace.
  struct Run {
    Session session;
    explicit Run(const Course& course) : session(course) {}
  };

  // A fresh copy of the package, led along `path`; null where a clip of the
  // path is no longer there.
  std::unique_ptr<Run> replay(const Path& path) {
    auto run = std::make_unique<Run>(course_);
    run->session.openPackage(package_);
    settle(*run);
    for (const auto& step : path) {
      stage::Instance* clip = run->session.stage().find(step);
      if (!clip) return nullptr;
      const auto* top = run->session.stage().top();
      const bool tab = top && isTab(*clip, *top);
      const std::string name = clip->name(), caption = tab ? captionOf(*clip) : "";
      run->session.click(*clip);
      if (tab) noteTab(*run, name, caption);
      note(*run);
      settle(*run);
    }
    return run;
  }

  // Every slide the deck's playhead stands on while the state settles counts
  // as reached.
  void settle(Run& run) {
    for (int i = 0; i < kSettleTicks; ++i) {
      run.session.stage().tick();
      note(run);
    }
  }
  void note(Run& run) {
    if (const auto* top = run.session.stage().top())
      if (const int k = slideAt(deck_, top->frame())) reached_.insert(k);
  }

  // The slide a tab's click opened: where the deck stands once the jump,
  // with the entry frame's script, is done, and the section whose tabs it
  // shows there.
  void noteTab(Run& run, const std::string& tab, const std::string& caption) {
    if (const auto* top = run.session.stage().top())
      if (const int k = slideAt(deck_, top->frame()))
        tabsOpened_.try_emplace(tab, TabOpening{caption, k, sectionShown(*top, letters_)});
  }

  // The tabs that a state offers to click, by name.
  void noteTabsShown(Run& run, const std::vector<std::string>& clicks) {
    const auto* top = run.session.stage().top();
    for (const auto& path : clicks)
      if (const auto* clip = run.session.stage().find(path); clip && isTab(*clip, *top)) tabsShown_.insert(clip->name());
  }

  // The layout faults of a state, by the slide they stand on and, where a
  // board's play led there, the state it came to; a fault is told once, where
  // the walk first met it.
  void noteLayout(Run& run, const std::string& state = {}) {
    const auto* top = run.session.stage().top();
    for (const auto& fault : layoutFaults(run.session.stage(), top)) noteFault(run, fault, state);
    if (const int k = top ? slideAt(deck_, top->frame()) : 0) captions_.read(*top, k);
  }
  void noteFault(Run& run, const Fault& fault, const std::string& state) {
    const int k = slideAt(deck_, run.session.stage().top()->frame());
    const std::string where = k ? "slide " + std::to_string(k) : "the start screen";
    layout_.try_emplace(where + ": " + fault.what,
                        Fault{where + (state.empty() ? "" : ", " + state) + ": " + fault.what, fault.at});
  }

  // The boards of a slide's content that the walk has not played yet: each
  // is played once, in the first state that shows it.
  std::vector<std::string> boardsToPlay(Run& run) const {
    const auto& stage = run.session.stage();
    std::vector<std::string> out;
    for (const auto& board : boardsUnder(*stage.top()))
      if (!played_.count(board) && withinContent(*stage.find(board), *stage.top())) out.push_back(board);
    return out;
  }
  // The boards of the state `path` leads to, played in turn on a copy of it.
  void playBoards(const Path& path) {
    const auto run = replay(path);
    if (!run || !run->session.stage().top()) return;
    auto& stage = run->session.stage();
    for (const auto& board : boardsToPlay(*run)) {
      const stage::Instance* clip = stage.find(board);
      if (!clip || !stage.top()) break;
      played_.insert(board);
      const std::string name = clip->name();
      const BoardPlay play{run->session, board,
                           [&] {
                             stage.tick();
                             note(*run);
                           },
                           [&](const std::string& state) { noteLayout(*run, name + " " + state); },
                           [&]() -> std::shared_ptr<Session> {
                             const std::shared_ptr<Run> fresh = replay(path);
                             return fresh ? std::shared_ptr<Session>(fresh, &fresh->session) : nullptr;
                           }};
      for (const auto& fault : playBoard(play)) noteFault(*run, fault, {});
    }
  }

  // Looks that stand apart one at a time may meet once all are open: the
  // state with every content clip clicked once, in order, is read as well,
  // once the runs the clicks started have settled. The run is spent
  // afterwards.
  void openEverything(Run& run, const std::vector<std::string>& clicks) {
    bool clicked = false;
    for (const auto& step : clicks) {
      stage::Instance* clip = run.session.stage().find(step);
      const auto* top = run.session.stage().top();
      if (!clip || !top || !clip->visible() || !withinContent(*clip, *top)) continue;
      run.session.click(*clip);
      run.session.stage().tick();
      note(run);
      clicked = true;
    }
    if (!clicked) return;
    settle(run);
    if (run.session.stage().top()) noteLayout(run);
  }

  static std::vector<std::string> clickablePaths(Run& run) {
    std::vector<std::string> out;
    if (const auto* top = run.session.stage().top())
      for (const auto& weak : clickableClips(*top))
        if (const auto clip = weak.lock()) out.push_back(clip->path());
    return out;
  }

  const Course& course_;
  std::shared_ptr<const stage::Package> package_;
  const stage::Symbol& deck_;
  const std::vector<std::string> letters_;  // the package's section letters
  std::set<int> reached_;
  std::map<std::string, TabOpening> tabsOpened_;  // by the tab's name: the first slide its click opened
  std::set<std::string> tabsShown_;
  std::map<std::string, Fault> layout_;  // a fault with its slide -> the fault told
  CaptionClashes captions_;
  std::set<std::string> played_;
  int states_ = 0;
  bool cut_ = false;
};

// Slides by position from 1, first to last.
struct SlideRun {
  int first, last;
};

// The content slides that no click reaches and the package does not name,
// in runs: slides that follow one another with none between them that a
// click reaches or that the package names.
std::vector<SlideRun> runsOf(const std::vector<int>& unreached, const std::set<int>& reached,
                             const std::map<int, stage::SourceSpot>& named) {
  std::vector<SlideRun> runs;
  const auto joins = [&](int from, int to) {
    for (int k = from + 1; k < to; ++k)
      if (reached.count(k) || named.count(k)) return false;
    return true;
  };
  for (const int k : unreached) {
    if (!runs.empty() && joins(runs.back().last, k)) runs.back().last = k;
    else runs.push_back({k, k});
  }
  return runs;
}

// What the author sees, with the keys of the deck that decide, at the row
// of the run's first slide.
Fault unreachedProblem(const stage::Symbol& deck, const SlideRun& run) {
  const stage::SourceSpot row = deck.slides[static_cast<std::size_t>(run.first - 1)].written;
  const std::string first = std::to_string(run.first);
  if (run.first == run.last)
    return {"slide " + first +
                " carries content that no click from the start screen reaches: place a tab label on it (tabs.labels "
                "of the deck), or, where no control of the deck can lead there, name it in out_of_reach",
            row};
  return {"slides " + first + " to " + std::to_string(run.last) +
              " carry content that no click from the start screen reaches: place a tab label on slide " + first +
              " (tabs.labels of the deck), or, where no control of the deck can lead there, name them in out_of_reach",
          row};
}

Fault namedProblem(int k, const stage::SourceSpot& named) {
  return {"slide " + std::to_string(k) +
              " is named in out_of_reach, yet a click from the start screen reaches it: take it out of out_of_reach",
          named};
}

// Where the package places the label a wired tab leads to, or would: its
// key under tabs.labels, else the tabs.
stage::SourceSpot labelWritten(const player::Deck* table, const std::string& tab) {
  if (table)
    for (const int k : table->tabs.wired)
      if (player::tabName(k) == tab) return table->tabs.labelWritten(table->tabs.labels.at(k));
  return {};
}

// Where the package wires the tab: its item in tabs.wired.
stage::SourceSpot wiredWritten(const player::Tabs& tabs, int tab) {
  const auto at = tabs.wiredWritten.find(tab);
  return at == tabs.wiredWritten.end() ? tabs.written : at->second;
}

// A tab the pupil meets whose label stands on no slide of its own.
Fault tabWithoutPartProblem(const player::Tabs& tabs, int tab) {
  return {player::tabName(tab) + " is wired, but no slide shows a tab of its section, so its label \"" +
              tabs.labels.at(tab) + "\" stands on no slide of its own: wire the tabs that the slides show (tabs.wired "
              "of the deck)",
          wiredWritten(tabs, tab)};
}

Fault blankTabProblem(const player::Deck* table, const std::string& tab, const TabOpening& opening) {
  return {tab + " (\"" + opening.caption + "\") opens slide " + std::to_string(opening.slide) +
              ", which carries no content: place its label on a slide of its part that does (tabs.labels of the deck)",
          labelWritten(table, tab)};
}

// A tab whose caption names one section and whose click opens a slide of another.
bool opensAnotherSection(const TabOpening& opening) {
  const std::string named = player::look::sectionOfCaption(opening.caption);
  return !named.empty() && !opening.section.empty() && named != opening.section;
}

Fault otherSectionProblem(const player::Deck* table, const std::string& tab, const TabOpening& opening) {
  return {tab + " (\"" + opening.caption + "\") opens slide " + std::to_string(opening.slide) + ", a slide of section " +
              opening.section + ": place its label on a slide of section " +
              player::look::sectionOfCaption(opening.caption) + " (tabs.labels of the deck)",
          labelWritten(table, tab)};
}

}  // namespace

ReachResult reachPackage(const Course& course, std::shared_ptr<const stage::Package> package, const std::string& file,
                         const player::Deck* table) {
  ReachResult result;
  const stage::Symbol& deck = *package->main;
  result.slides = static_cast<int>(deck.slides.size());
  result.deck = result.slides > 0;
  if (!result.deck) return result;

  Walker walker(course, package);
  walker.walk();
  result.reached.assign(walker.reached().begin(), walker.reached().end());
  result.content = player::contentSlides(deck);
  result.states = walker.states();
  result.cut = walker.cut();
  const auto& named = deck.outOfReach;
  for (const int k : result.content)
    if (!walker.reached().count(k) && !named.count(k)) result.unreached.push_back(k);
  for (const auto& [k, at] : named)
    if (walker.reached().count(k)) result.namedButReached.push_back(k);

  // What a builder made, not the package file, is told at the deck's class.
  const auto report = [&](Fault fault) {
    if (!fault.at.known()) fault.at = deck.written;
    result.problems.push_back(told(file, fault));
  };
  if (table)
    for (const int tab : player::tabsWithoutPart(*table))
      if (walker.tabsShown().count(player::tabName(tab))) {
        result.tabsWithoutPart.push_back(player::tabName(tab));
        report(tabWithoutPartProblem(table->tabs, tab));
      }
  for (const auto& run : runsOf(result.unreached, walker.reached(), named)) report(unreachedProblem(deck, run));
  for (const int k : result.namedButReached) report(namedProblem(k, named.at(k)));
  for (const auto& [tab, opening] : walker.tabsOpened()) {
    if (!std::binary_search(result.content.begin(), result.content.end(), opening.slide)) {
      result.blankTabs.push_back(tab);
      report(blankTabProblem(table, tab, opening));
    }
    if (opensAnotherSection(opening)) {
      result.otherSectionTabs.push_back(tab);
      report(otherSectionProblem(table, tab, opening));
    }
  }
  for (const auto& fault : walker.layout()) report(fault);
  for (const auto& fault : walker.captionClashes()) report(fault);
  if (result.cut)
    report({"the reach walk stopped after " + std::to_string(result.states) +
                " states, so the slides it did not reach may yet be reachable",
            {}});
  return result;
}

const player::Deck* tableOf(const player::DeckTables& tables, const stage::Symbol& deck) {
  const auto found = tables.find(&deck);
  return found == tables.end() ? nullptr : &found->second;
}

ReachResult reachPackage(const std::filesystem::path& appFolder, const std::string& request) {
  player::DeckTables tables;
  const auto read =
      packages::readerFor(appFolder, std::make_shared<const format::Registry>(packages::registryKeeping(tables)))(request);
  if (!read.package) {
    ReachResult result;
    result.problems.push_back(read.error);
    return result;
  }
  return reachPackage(Course(appFolder), read.package, request + packages::kExtension,
                      tableOf(tables, *read.package->main));
}

}  // namespace headless
