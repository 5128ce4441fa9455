/*
 * Writes each kind of field value as text, marked so that the string "3" and the number 3 read
 * differently.
 */
#include "stage/value.h"

#include <cmath>
#include <cstdio>

namespace stage {

std::string numberText(double number) {
  // The bound keeps the cast within long long: 3.0 gives "3" and -0.0 gives "0", while 4.2, 1e15
  // ("1e+15"), infinities and NaN take the %.15g path.
  if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15) {
    return std::to_string(static_cast<long long>(number));
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", number);
  return buffer;
}

std::string toText(const Value& value) {
  struct Visitor {
    std::string operator()(double n) const { return numberText(n); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(Channel c) const { return "ch" + std::to_string(c.id); }
    std::string operator()(const ObjectRef& r) const { return "<" + r.description + ">"; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace stage
