#pragma once
// The course menu, built as one timeline from the package catalogue: frame 1
// is the home screen (the cover, the logo, the glossary, the 25 units and the
// learning-outcomes panel), then one frame per unit screen with its sections
// grouped by lesson, then one frame per row holding that row's content slot.
// Leaving a row's frame drops its slot, and the package with it.
#include "format/build.h"
#include "shell/catalogue.h"

namespace shell {

// Frame labels: "home", "unit_<n>", and each row's package name.
std::string unitLabel(int unit);

// The `menu` block: `{root: Orvessa}` or `{root: MenuOrv}`.
void buildMenuBlock(format::BuildContext& context);

}  // namespace shell
