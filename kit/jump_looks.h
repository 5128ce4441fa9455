#pragma once
// The generated buttons of the toggles, jumps and replays, for clips whose
// package does not place them: pause and play signs, and labelled buttons.
#include <memory>

#include "format/symbols.h"
#include "stage/symbol.h"

namespace kit {

enum class Sign { Pause, Play };

// A round button with two bars (pause) or a triangle (play, resume).
std::shared_ptr<stage::Symbol> makeSignButton(format::SymbolTable& table, Sign sign);

}  // namespace kit
