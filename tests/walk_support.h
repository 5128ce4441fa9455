#pragma once
// A deck written inline, walked as the checker walks a shipped one, and
// what the walk tells compared with the faults a case expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/reach.h"

namespace walk_support {

// Writes `yaml` as Content/<package>.yaml of the application folder
// `folder` beside the build's, and walks it.
inline headless::ReachResult reachDeck(const std::string& folder, const std::string& package, const std::string& yaml) {
  const auto app = std::filesystem::path(ORVESSA_APP_FOLDER).parent_path() / folder;
  std::filesystem::create_directories(app / "Content");
  std::ofstream(app / "Content" / (package + ".yaml")) << yaml;
  return headless::reachPackage(app, "Content/" + package);
}

// The class `name` with `body` (written at the indentation of a class's
// keys, and any classes only it places after it) where `placements` place
// it, else nothing: a package refuses a class that nothing places.
inline std::string classPlacedBy(const std::string& placements, const std::string& name, const std::string& body) {
  return placements.find("symbol: " + name) == std::string::npos ? "" : "  " + name + ":\n" + body;
}

// With no fault expected the deck passes; else each fault is among the problems.
inline void expectFaults(const std::vector<std::string>& problems, const std::vector<std::string>& faults) {
  if (faults.empty()) {
    EXPECT_EQ(problems, std::vector<std::string>{});
  }
  for (const auto& fault : faults)
    EXPECT_TRUE(std::count(problems.begin(), problems.end(), fault))
        << fault << "\namong\n" << testing::PrintToString(problems);
}

}  // namespace walk_support
