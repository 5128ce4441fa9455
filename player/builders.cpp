#include "player/builders.h"

#include "player/deck.h"
#include "player/section_player.h"
#include "player/tabs.h"

namespace player {

void registerBuilders(format::Registry& registry) {
  registry.add("deck", [](format::BuildContext& context) {
    Deck deck = readDeck(context.block, context.package, context.table);
    placeTabLabels(deck, context.symbol.children, context.block.need("tabs"));
    buildSectionPlayer(context, deck);
  });
}

}  // namespace player
