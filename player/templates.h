#pragma once
// The slide templates: the frame layouts the decks are laid on. A template
// gives each slide's entry frame and the last slide's stop frames; every
// other slide stops on the frame before the next one enters. Re-spaced
// templates (Ar<n>, Br<n>) name only their slide count: the deck gives its
// own frames. A name is a label only; a deck may override any frame.
#include <optional>
#include <string>
#include <vector>

namespace player {

struct SlideTemplate {
  std::string name;
  int slides = 0;
  std::vector<int> entries;    // one per slide; empty when re-spaced
  std::vector<int> lastStops;  // the last slide's stops; empty when re-spaced
  bool respaced() const { return entries.empty(); }
};

// The template of that name ("A16", "B7", "Br12" ...), or nothing.
std::optional<SlideTemplate> slideTemplate(const std::string& name);

// The start screen holds frames 1 to 7; slide 1 enters on frame 8.
inline constexpr int kFirstEntry = 8;
inline constexpr int kStartScreenEnd = 7;

}  // namespace player
