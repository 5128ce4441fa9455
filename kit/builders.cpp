#include "kit/builders.h"

namespace kit {

void registerBuilders(format::Registry& /*registry*/) {}

}  // namespace kit
