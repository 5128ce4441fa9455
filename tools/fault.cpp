#include "tools/fault.h"

#include <algorithm>
#include <set>

namespace headless {

namespace {

using stage::Instance;

bool isWritten(const Instance* clip) { return clip->placement() && clip->placement()->written.known(); }

const Instance& topOf(const Instance& clip) {
  const Instance* at = &clip;
  while (at->holder()) at = at->holder();
  return *at;
}

using Line = std::vector<const Instance*>;

// The clip and its holders up to the top's child, the clip first, that the
// checked package places: a package that a slot of it loads has a file of
// its own, checked on its own, so what stands in it is told at the slot.
Line ownLine(const Instance& clip) {
  Line line;
  for (const Instance* at = &clip; at->holder(); at = at->holder()) {
    if (at->isPackageRoot()) line.clear();
    else line.push_back(at);
  }
  return line;
}

const Instance* firstWritten(Line::const_iterator from, Line::const_iterator to) {
  const auto at = std::find_if(from, to, isWritten);
  return at == to ? nullptr : *at;
}

// Told at the placement of `part`, the holder of `clip` (or itself) that
// stands wrong: the outermost entry the package writes from the clip up to
// that part, else the nearest above it; naming the clip's own entry where
// that is another.
Fault toldAt(const Instance& clip, const Instance* part, std::string what) {
  const Line line = ownLine(clip);
  auto upTo = std::find(line.begin(), line.end(), part);
  if (upTo == line.end()) upTo = line.begin();  // a part within a package that a slot loads: the slot's
  const Instance* placed = nullptr;
  if (!line.empty()) {
    for (auto at = line.begin(); at <= upTo; ++at)
      if (isWritten(*at)) placed = *at;
    if (!placed) placed = firstWritten(upTo, line.end());
  }
  if (!placed) return {std::move(what), topOf(clip).symbol().written};
  const stage::SourceSpot at = placed->placement()->written;
  if (const Instance* own = firstWritten(line.begin(), line.end()); own != placed) {
    const stage::SourceSpot spot = own->placement()->written;
    what += " (" + own->path() + " is placed at " + std::to_string(spot.line) + ":" + std::to_string(spot.column) + ")";
  }
  return {std::move(what), at};
}

// The frames of its holder that the entry placing `clip` covers, over all
// the placements made from it (a board numbered apart on its slides stands
// once for each run of them).
int entrySpan(const Instance* clip) {
  if (!isWritten(clip) || !clip->holder()) return 0;
  const stage::SourceSpot entry = clip->placement()->written;
  int frames = 0;
  for (const auto& p : clip->holder()->symbol().children)
    if (p.written.line == entry.line && p.written.column == entry.column) frames += p.to - p.from + 1;
  return frames;
}

}  // namespace

stage::SourceSpot writtenAt(const Instance& clip) {
  const Line line = ownLine(clip);
  const Instance* placed = firstWritten(line.begin(), line.end());
  return placed ? placed->placement()->written : topOf(clip).symbol().written;
}

stage::SourceSpot classWrittenAt(const Instance& clip) {
  const Instance* at = &clip;
  while (!at->isPackageRoot() && at->holder()) at = at->holder();
  const bool checked = !at->holder();  // the package at the top, not one a slot loaded
  return checked && clip.symbol().written.known() ? clip.symbol().written : writtenAt(clip);
}

Fault faultOf(const Instance& clip, std::string what) { return toldAt(clip, &clip, std::move(what)); }

Fault faultOnScreen(const Instance& clip, std::string what) {
  const Line line = ownLine(clip);
  return toldAt(clip, line.empty() ? nullptr : line.back(), std::move(what));
}

Fault faultBetween(const Instance& over, const Instance& under, std::string what) {
  std::set<const Instance*> holdsUnder;
  for (const Instance* at = &under; at; at = at->holder()) holdsUnder.insert(at);
  // Each one's part: its holder (or itself) right under the holder both share.
  const Instance* shared = &over;
  const Instance* overPart = nullptr;
  for (; shared && !holdsUnder.count(shared); shared = shared->holder()) overPart = shared;
  const Instance* underPart = nullptr;
  for (const Instance* at = &under; at != shared; at = at->holder()) underPart = at;
  const bool amongTheTops = shared && !shared->holder() && overPart && underPart;
  if (!overPart || (amongTheTops && entrySpan(underPart) > entrySpan(overPart)))
    return toldAt(under, underPart, std::move(what));
  return toldAt(over, overPart, std::move(what));
}

std::vector<Fault> FaultSet::faults() const {
  std::vector<Fault> out;
  for (const auto& [what, at] : found_) out.push_back({what, at});
  return out;
}

std::string told(const std::string& file, const Fault& fault) {
  if (!fault.at.known()) return file + ": " + fault.what;
  return file + ":" + std::to_string(fault.at.line) + ":" + std::to_string(fault.at.column) + ": " + fault.what;
}

}  // namespace headless
