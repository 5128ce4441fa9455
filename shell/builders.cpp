#include "shell/builders.h"

#include "shell/menu.h"
#include "shell/slot.h"

namespace shell {

void registerBuilders(format::Registry& registry) {
  registry.add("slot", buildSlotBlock);
  registry.add("menu", buildMenuBlock);
}

}  // namespace shell
