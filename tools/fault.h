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

// Faults of one reading, each told once, at the placement of the clip it
// first named; in the order of their words.
class FaultSet {
 public:
  void note(const stage::Instance& clip, std::string what) { found_.try_emplace(std::move(what), writtenAt(clip)); }
  std::vector<Fault> faults() const;

 private:
  std::map<std::string, stage::SourceSpot> found_;
};

// "file:line:column: what", or "file: what" where no entry is known.
std::string told(const std::string& file, const Fault& fault);

}  // namespace headless
