/*
 * Registers the shell's block builders under their block names, so that a registry filled here can
 * find each builder by name.
 */
#include "shell/builders.h"

#include "shell/cover_decks.h"
#include "shell/cover_menu.h"
#include "shell/menu.h"
#include "shell/slot.h"

namespace shell {

void registerBuilders(format::Registry& registry) {
  registry.add("slot", buildSlotBlock);
  registry.add("menu", buildMenuBlock);
  registry.add("cover_menu", buildCoverMenu);
  registry.add("help_deck", buildHelpDeck);
  registry.add("paged_panel", buildPagedPanel);
}

}  // namespace shell
