#pragma once
// The builder blocks of the content slot, the course menu and the cover.
#include "format/build.h"

namespace shell {

void registerBuilders(format::Registry& registry);

}  // namespace shell
