/*
 * Turns frames and events into text, and finds a symbol's labels and placed children by linear
 * searches in which the first match wins.
 */
#include "stage/symbol.h"

#include <algorithm>

namespace stage {

std::string toText(const FrameRef& frame) {
  if (const int* n = std::get_if<int>(&frame)) return std::to_string(*n);
  return "\"" + std::get<std::string>(frame) + "\"";
}

namespace {
// Indexed by the value of Event, so the order must follow the enum; eventByName's loop bound must
// match the number of entries.
constexpr const char* kEventNames[] = {"click", "press", "release", "over", "out"};
}

const char* eventName(Event event) { return kEventNames[static_cast<int>(event)]; }

std::optional<Event> eventByName(const std::string& name) {
  for (int i = 0; i < 5; ++i)
    if (name == kEventNames[i]) return static_cast<Event>(i);
  return std::nullopt;
}

std::optional<int> Symbol::frameOfLabel(const std::string& label) const {
  for (const auto& [text, frame] : labels)
    if (text == label) return frame;
  return std::nullopt;
}

std::optional<int> Symbol::frameOf(const FrameRef& frame) const {
  if (const int* number = std::get_if<int>(&frame)) return *number;
  return frameOfLabel(std::get<std::string>(frame));
}

const Placement* Symbol::placement(const std::string& childName) const {
  const auto it = std::find_if(children.begin(), children.end(),
                               [&](const Placement& p) { return p.name == childName; });
  // Points into children, so it lasts no longer than the symbol. A name placed twice gives the
  // lower entry.
  return it == children.end() ? nullptr : &*it;
}

}  // namespace stage
