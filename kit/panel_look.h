#pragma once
// The generated look of a panel toggle: closed, a small tab (its open
// button); open, a card with a title, a few lines and a close button, the
// tab lit. A panel whose package draws it keeps its own art.
#include <optional>
#include <string>
#include <vector>

#include "kit/mechanics.h"
#include "kit/panels.h"

namespace kit {

struct PanelLook {
  std::string tab;
  std::string title;
  std::vector<std::string> lines;
  stage::Rect card = kCardAbove;
  bool loader = false;  // an mm_06 panel's picture loader, loader_1
};

// The family's look; a `member` of a group that stands together (from 1)
// carries its number on its tab, so that the tabs of a group differ.
PanelLook familyLook(std::optional<PanelFamily> family, int member = 0);

// Places the open button on frame 1 and the close button on `openFrame`
// where the package did not, and draws the card when the class has no art.
void dressPanel(Clip& clip, const PanelLook& look, const std::string& open, const std::string& close,
                int openFrame);

}  // namespace kit
