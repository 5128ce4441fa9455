#pragma once
// The check of alike boards as a pupil sees them: in every state the walk
// reaches, two boards of one slide whose buttons, or the cards these open,
// show one caption of the generated look at once (stage::Caption: "Show",
// "Answer 2") could not be told apart. The deck numbers alike boards
// (player/alike_boards.h); this reads what they show, not how they were
// numbered, so that it finds what the numbering misses.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "stage/instance.h"
#include "tools/fault.h"

namespace headless {

class CaptionClashes {
 public:
  // Reads what the content of `deck` shows now, on its slide `slide` (by
  // position from 1).
  void read(const stage::Instance& deck, int slide);
  // Each clash once, where the later board in reading order meets the
  // other (headless::faultBetween): "slide 7: u_x.span reads "Show 3" as
  // u_x.box.right does: ...".
  std::vector<Fault> faults() const;

 private:
  std::map<std::pair<int, std::string>, Fault> found_;  // by slide and caption
};

}  // namespace headless
