#pragma once
// The content slot: a clip that, when shown, loads one fixed package from
// Content/ and shows it as its child. The course menu holds one per row; a
// slide may hold one too (without stopping its own timeline, and with its
// fields suffixed "_1").
#include <string>

#include "format/build.h"
#include "stage/symbol.h"

namespace shell {

enum class SlotForm { Menu, Slide };

// Gives `symbol` the frame-1 script of a content slot for `package`, the
// name used exactly as written ("Content/" is put before it).
void makeContentSlot(stage::Symbol& symbol, const std::string& package, SlotForm form);

// The `slot` block: `{package: NAME}`, or `{package: NAME, on_slide: true}`.
void buildSlotBlock(format::BuildContext& context);

}  // namespace shell
