#pragma once
// The builder blocks of the interaction kit, one builder per kind.
#include "format/build.h"

namespace kit {

void registerBuilders(format::Registry& registry);

}  // namespace kit
