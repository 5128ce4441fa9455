#include "player/builders.h"

namespace player {

void registerBuilders(format::Registry& /*registry*/) {}

}  // namespace player
