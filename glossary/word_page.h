#pragma once
// WordButtonGrid: a glossary page of word buttons btn_1..btn_n. Frame 1 arms
// every button in ascending order (flag-play, no stop); each click plays the
// button's word "snd/<name>.mp3" once more, stopping nothing.
#include <string>

#include "format/build.h"

namespace glossary {

// The number that names the fields and the sound listener of word button
// `button` (from 1). Every page uses the same running sequence, which skips
// numbers after the ninth button; past its 146th number it counts on by one.
int listenerNumber(int button);

// How a word file's name reads on its button: the "_r" ending of the
// glossary's own recordings is not shown, and "_" joins read as blanks.
std::string shownWord(const std::string& name);

// The `word_page` block: {words: [...], title: "..."}.
void buildWordPage(format::BuildContext& context);

}  // namespace glossary
