#include "glossary/builders.h"

namespace glossary {

void registerBuilders(format::Registry& /*registry*/) {}

}  // namespace glossary
