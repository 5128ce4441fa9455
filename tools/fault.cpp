#include "tools/fault.h"

namespace headless {

stage::SourceSpot writtenAt(const stage::Instance& clip) {
  stage::SourceSpot found;
  const stage::Instance* at = &clip;
  for (; at->holder(); at = at->holder()) {
    // A package that a slot of the checked one loads has a file of its own,
    // checked on its own: what stands in it is told at the slot.
    if (at->isPackageRoot()) found = {};
    else if (!found.known() && at->placement() && at->placement()->written.known()) found = at->placement()->written;
  }
  return found.known() ? found : at->symbol().written;
}

stage::SourceSpot classWrittenAt(const stage::Instance& clip) {
  const stage::Instance* at = &clip;
  while (!at->isPackageRoot() && at->holder()) at = at->holder();
  const bool checked = !at->holder();  // the package at the top, not one a slot loaded
  return checked && clip.symbol().written.known() ? clip.symbol().written : writtenAt(clip);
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
