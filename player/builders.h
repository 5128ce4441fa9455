#pragma once
// The builder blocks of the section player and its decks.
#include <map>

#include "format/build.h"
#include "player/deck.h"

namespace player {

// The tables that a registry's deck builder read, each by the class it
// built: a checker reads there what the built deck does not tell, such as
// where the package writes its tabs and their labels. Nothing the course
// does hangs on them.
using DeckTables = std::map<const stage::Symbol*, Deck>;

// With `tables`, the deck builder keeps each table it reads there.
void registerBuilders(format::Registry& registry, DeckTables* tables = nullptr);

}  // namespace player
