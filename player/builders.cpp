#include "player/builders.h"

#include "player/deck.h"
#include "player/section_player.h"

namespace player {

void registerBuilders(format::Registry& registry) {
  registry.add("deck", [](format::BuildContext& context) {
    buildSectionPlayer(context, readDeck(context.block, context.package, context.table));
  });
}

}  // namespace player
