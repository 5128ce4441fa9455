#pragma once
// The trace: every observable operation of the stage as one stable line.
#include <functional>
#include <string>
#include <string_view>

namespace stage {

class Trace {
 public:
  Trace() = default;
  explicit Trace(std::function<void(std::string_view)> sink) : sink_(std::move(sink)) {}
  bool enabled() const { return static_cast<bool>(sink_); }
  void line(std::string_view text) const {
    if (sink_) sink_(text);
  }

 private:
  std::function<void(std::string_view)> sink_;
};

}  // namespace stage
