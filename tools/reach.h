#pragma once
// The reach walk over one section deck: from its start screen, breadth first,
// it clicks every control and every clip that takes clicks, in every state
// the clicks lead to, and tells which slides that carry content (a narration
// of the deck's own, or a clip placed on the slide) no click reaches, which
// tabs open a slide without content, and which open a slide of another
// section than the one their caption names; and which boards of one slide
// show one caption of the generated look at once (tools/caption_clashes.h).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "player/builders.h"
#include "stage/symbol.h"
#include "tools/headless.h"

namespace headless {

struct ReachResult {
  bool deck = false;                  // false: the package's main timeline has no slides
  int slides = 0;
  std::vector<int> reached;           // slides by position from 1, rising
  std::vector<int> content;           // the slides that carry content
  std::vector<int> unreached;         // content slides no click reaches that the package does not name
  std::vector<int> namedButReached;   // slides the package names as out of reach that a click reaches
  std::vector<std::string> blankTabs;  // tabs whose click opens a slide without content, by name
  // Tabs that a click reaches whose label stands on no slide of its own, by
  // name: no slide shows a tab of its section (player::tabsWithoutPart).
  std::vector<std::string> tabsWithoutPart;
  // Tabs whose click opens a slide of another section than their caption
  // names, by name: a slide belongs to the section whose tabs it shows.
  std::vector<std::string> otherSectionTabs;
  int states = 0;                     // distinct states visited
  bool cut = false;                   // the walk stopped at its bound of states
  std::vector<std::string> problems;  // one line each, empty when the deck passes
};

// A package read from `file`, which each problem names, walked in the
// course (its slot packages and sounds); `table` is the deck table that the
// package's main timeline was built from (packages::registryKeeping), where
// the package writes its tabs, or null.
ReachResult reachPackage(const Course& course, std::shared_ptr<const stage::Package> package, const std::string& file,
                         const player::Deck* table = nullptr);
// The table `tables` keeps for `deck`, or null.
const player::Deck* tableOf(const player::DeckTables& tables, const stage::Symbol& deck);
// `request` as a content slot makes it: "Content/<name>".
ReachResult reachPackage(const std::filesystem::path& appFolder, const std::string& request);

}  // namespace headless
