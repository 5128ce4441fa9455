/*
 * Registers the "deck" block, whose builder reads the table, places tab labels and then builds the
 * player.
 */
#include "player/builders.h"

#include "player/section_player.h"
#include "player/tabs.h"

namespace player {

void registerBuilders(format::Registry& registry, DeckTables* tables) {
  registry.add("deck", [tables](format::BuildContext& context) {
    Deck deck = readDeck(context.block, context.package, context.table);
    placeTabLabels(deck, context.symbol.children, context.block.need("tabs"));
    buildSectionPlayer(context, deck);
    // Comes last, because it moves the deck away.
    if (tables) tables->insert_or_assign(&context.symbol, std::move(deck));
  });
}

}  // namespace player
