#include "kit/panels.h"

namespace kit {

// Placeholder until the panel toggles are built: an empty closed panel.
std::shared_ptr<stage::Symbol> makePanel(format::SymbolTable& table, PanelFamily /*family*/, PanelForm /*form*/,
                                         const std::vector<std::string>& /*group*/) {
  return table.declare(table.fresh("panel"));
}

}  // namespace kit
