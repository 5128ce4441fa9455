#pragma once
// The deck table of a section package, read from its `deck` block: the
// slides with their frames, controls, tab steps, stops of every sound and
// narrations, the tabs, the replay target, the panels and the clips placed
// on slides. Reading checks everything that can be wrong in the table.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "format/build.h"
#include "player/templates.h"
#include "stage/symbol.h"

namespace player {

enum class TabVariant { NumberTabs, ActivityTabs };

// A tab placed at its column (or at a height alone), raised or lowered.
struct TabMove {
  int tab = 1;
  bool raise = true;
  bool heightOnly = false;
};
struct TabShow {
  int tab = 1;
  bool shown = true;
};
using TabStep = std::variant<TabMove, TabShow>;

struct Narration {
  int offset = 1;      // frames after the entry frame
  std::string role;    // what it says, shown on the slide
  std::string suffix;  // of its fields, kept as written ("1", "001")
  std::string path;    // "snd/<name>.mp3"
};

struct Slide {
  int number = 1;  // its place in the deck, slide 1 first
  // What its entry frame sets into `slide_jamping`, and the label on that
  // frame: its place and "s<place>" unless the table gives others.
  int jamping = 1;
  std::string label = "s1";
  int entry = 0;
  int end = 0;               // the slide's last frame
  std::vector<int> stops;    // frames that stop the timeline
  bool replay = false, previous = false, next = false;
  std::vector<TabStep> tabsBefore;  // before the slide number
  std::vector<TabStep> tabsAfter;   // after it
  std::vector<int> soundStops;      // offsets; 0 is the entry frame's last statement
  std::vector<Narration> narrations;
  bool hidesStart = false;
  stage::SourceSpot written;  // its row of the table

  stage::SlideFrames frames() const { return {entry, end, !narrations.empty(), written}; }
};

struct Tabs {
  TabVariant variant = TabVariant::NumberTabs;
  std::vector<int> placed;  // every tab on the timeline, in button order
  std::vector<int> wired;   // in wiring order
  std::map<int, stage::SourceSpot> wiredWritten;  // wired tab -> its item in `wired`
  int wiringFrame = 8;
  std::vector<int> frameOneHides;
  std::vector<int> hidden;  // placed hidden: shown only where a statement shows them
  std::map<int, std::string> labels;       // tab -> the label its click leads to
  std::map<int, std::vector<int>> lists;   // wired tab -> the tabs its click places
  std::map<std::string, int> labelSlides;  // tab label -> the slide it stands on
  // Where the package places a label, or would: its key under `labels`,
  // else the `tabs` block.
  std::map<std::string, stage::SourceSpot> labelsWritten;
  stage::SourceSpot written;

  stage::SourceSpot labelWritten(const std::string& label) const {
    const auto at = labelsWritten.find(label);
    return at == labelsWritten.end() ? written : at->second;
  }
};

struct Deck {
  std::string package;
  std::vector<Slide> slides;
  Tabs tabs;
  std::string replay;
  int startFrame = 1;
  int startScreenEnd = kStartScreenEnd;  // the start screen's stop frame
  std::vector<std::string> panels;
  std::vector<stage::Placement> clips;
  std::map<int, stage::SourceSpot> outOfReach;  // slides no control of the deck leads to, where it names them

  const Slide& slide(int k) const { return slides.at(static_cast<std::size_t>(k - 1)); }
  int lastFrame() const { return slides.back().end; }
};

// Reads and checks a `deck` block; throws format::Error. The labels that
// `tabs.labels` leaves to the rule are placed by placeTabLabels (tabs.h).
Deck readDeck(const format::Node& block, const std::string& package, const format::SymbolTable& table);

}  // namespace player
