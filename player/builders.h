#pragma once
// The builder blocks of the section player and its decks.
#include "format/build.h"

namespace player {

void registerBuilders(format::Registry& registry);

}  // namespace player
