#pragma once
// The cover's two variants of the section player.
//
// HelpDeck: an opening stretch (frames 1 to 224) that plays by itself with
// next shown, then four slides entered on frames 225, 472, 740 and 1137;
// slide 1 shows previous, which leads back to "start" on frame 1, and slide
// 4 shows replay, which leads there too. It places `scip`, a button with no
// listener, hidden.
//
// PagedPanel: pages from frame 1, page k on frame k with the label "s<k>",
// each its own entry and stop frame, with next and previous only.
//
// Neither starts or stops a sound, requests full screen or has a start
// button or tabs.
#include "format/build.h"

namespace shell {

// `help_deck: {opening: PAGE, slides: [PAGE x 4]}`.
void buildHelpDeck(format::BuildContext& context);
// `paged_panel: {pages: [PAGE, ...]}`, 2 to 6 pages (the rules reach "s6").
void buildPagedPanel(format::BuildContext& context);

}  // namespace shell
