#include "shell/builders.h"

namespace shell {

void registerBuilders(format::Registry& /*registry*/) {}

}  // namespace shell
