#include "tools/fault.h"

namespace headless {

stage::SourceSpot writtenAt(const stage::Instance& clip) {
  const stage::Instance* at = &clip;
  for (; at->holder(); at = at->holder())
    if (at->placement() && at->placement()->written.known()) return at->placement()->written;
  return at->symbol().written;
}

std::string told(const std::string& file, const Fault& fault) {
  if (!fault.at.known()) return file + ": " + fault.what;
  return file + ":" + std::to_string(fault.at.line) + ":" + std::to_string(fault.at.column) + ": " + fault.what;
}

}  // namespace headless
