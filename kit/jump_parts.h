#pragma once
// Pieces of a `kit` block that the toggles, jumps and replays read alike:
// a click handler named after its button, a move of the
// clip's own timeline, and the frames where a clip stops by itself.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "kit/mechanics.h"

namespace kit {

// Adds `body` as the clip's click handler of `button`, named
// "<button>_click" (a second handler for the same button: "<button>_click_2").
ArmedListener addClickHandler(stage::Symbol& symbol, const std::string& button, stage::Script body);

// `from: L` (plays from L) or `holds: L` (shows and holds L) on the clip's
// own timeline; null when the block has neither. A label must stand on the
// clip (checked once every class is complete).
std::optional<Move> readOwnMove(Clip& clip, const format::Node& block);

// `stops: K` or `stops: [K, ...]`: frames where the clip stops by itself;
// `armedStop` is the arming frame when it stops already, and is refused here.
void addStops(Clip& clip, const format::Node& block, std::optional<int> armedStop = std::nullopt);

}  // namespace kit
