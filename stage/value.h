#pragma once
// Values held in an instance's fields.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace stage {

class Instance;

// A playback handle. Id 0 is "no channel": stopping it stops nothing.
struct Channel {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(Channel, Channel) = default;
};

// A reference to a display object kept in a field (a package loader, a sound
// object); it never keeps the object alive.
struct ObjectRef {
  std::weak_ptr<Instance> instance;
  std::string description;
};

using Value = std::variant<double, bool, std::string, Channel, ObjectRef>;

// One stable text form per value, used by the trace and by dumps. Numbers
// print without a decimal part when they are whole ("3", "4.2").
std::string toText(const Value& value);
std::string numberText(double number);

}  // namespace stage
