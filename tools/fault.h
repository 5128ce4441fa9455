#pragma once
// What the walks tell an author: a fault with the entry of the package file
// to change for it, told as "file:line:column: what".
#include <map>
#include <string>
#include <vector>

#include "stage/instance.h"
#include "stage/symbol.h"

namespace headless {

struct Fault {
  std::string what;
  stage::SourceSpot at;  // the entry to change
};

// The entry of the checked package that places the clip: its own placement
// where the package writes it, else that of the nearest holder it writes (a
// kit clip's generated button is moved with its clip), else the package's
// top class. A clip of a package that a slot loads is told at the slot.
stage::SourceSpot writtenAt(const stage::Instance& clip);
// The entry of the clip's class where the checked package writes it, else
// where it places the clip.
stage::SourceSpot classWrittenAt(const stage::Instance& clip);

// A fault that names clips, told at the placement of the part that stands
// wrong, and naming, where the clip itself is placed by another entry inside
// that part's class, that entry too ("(u_x.answer_5.card is placed at 52:57)").
//
// A fault of the clip alone (a text too long for its box, a button that
// changes nothing): at the clip's own placement (writtenAt).
Fault faultOf(const stage::Instance& clip, std::string what);
// A fault against the screen or the deck's own parts (off the screen, over
// the tabs): at the placement under the package's top that holds the clip,
// such as its entry of the deck's `clips`.
Fault faultOnScreen(const stage::Instance& clip, std::string what);
// A fault where `over` meets `under` (lies over it, stands in its strip):
// at the placement of `over`'s holder among the two that stand side by side
// in the holder both share (two entries of the deck's `clips`, two children
// of one class). Where the two are clips that the top places, the one whose
// entry places it over more frames stands wrong instead: it was carried
// onto the slide where the other stands.
Fault faultBetween(const stage::Instance& over, const stage::Instance& under, std::string what);

// Faults of one reading, each told once, at the entry where it was first
// met; in the order of their words.
class FaultSet {
 public:
  void note(Fault fault) { found_.try_emplace(std::move(fault.what), fault.at); }
  std::vector<Fault> faults() const;

 private:
  std::map<std::string, stage::SourceSpot> found_;
};

// "file:line:column: what", or "file: what" where no entry is known.
std::string told(const std::string& file, const Fault& fault);

}  // namespace headless
