#pragma once
// GlossaryDeck: the section player's start screen, controls and NumberTabs
// tab over 28 slides of the glossary's own frame layout, with no stop of
// sounds and no narration anywhere, so that a word (or a sound another
// package left playing) always plays to its end.
#include "format/build.h"

namespace glossary {

// The `glossary_deck` block: {tab: "..."}, the look of the tab's label. The
// package places the word pages on the slides and the label "number".
void buildGlossaryDeck(format::BuildContext& context);

}  // namespace glossary
