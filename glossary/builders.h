#pragma once
// The builder blocks of the glossary deck and its word pages.
#include "format/build.h"

namespace glossary {

void registerBuilders(format::Registry& registry);

}  // namespace glossary
