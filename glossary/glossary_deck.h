#pragma once
// GlossaryDeck: the section player, as its glossary variant, over 28 slides
// of the glossary's own frame layout with one NumberTabs tab and the panel
// `mm_6`. It stops no sound and has no narration anywhere, so that a word
// (or a sound another package left playing) always plays to its end.
#include "format/build.h"

namespace glossary {

// The `glossary_deck` block: {tab: "..."}, the look of the tab's label. The
// package places the word pages on the slides and the label "number".
void buildGlossaryDeck(format::BuildContext& context);

}  // namespace glossary
