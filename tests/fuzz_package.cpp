// libFuzzer target: any bytes given to the package reader end in a package or
// in a format::Error, never in a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "packages/packages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    format::readPackage(text, "fuzz.yaml", packages::registry());
  } catch (const format::Error&) {
  }
  return 0;
}
