#pragma once
// ScreenMenu: the cover's main timeline. Frame 1 opens with the skip button
// `scip` and the intro clip; frame 2 ("in_ani") follows the intro; frame 3
// ("credit") is the menu screen with the six screen buttons; frames 4 to 9
// are the six information screens, labelled like their buttons. Every frame
// stops. The seven buttons stand over all nine frames, so that the handlers
// frame 1 gives them stay with them.
#include "format/build.h"

namespace shell {

// The `cover_menu` block: `buttons` (each screen button's caption, by its
// name) and `screens` (the page of each frame, by its label; frame 1 is
// `opening`).
void buildCoverMenu(format::BuildContext& context);

}  // namespace shell
