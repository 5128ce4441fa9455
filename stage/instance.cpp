/*
 * Answers questions about one clip from its own state and its chain of holders, and changes
 * nothing. The typed field readers share field() and treat a value of another type like a missing
 * one. Positions and paths are worked out on each call by climbing the holders.
 */
#include "stage/instance.h"

namespace stage {

Instance::Instance(std::shared_ptr<const Symbol> symbol, std::string name)
    : symbol_(std::move(symbol)), name_(std::move(name)) {}

// Where siblings share a name, the lowest in the stacking order is found.
InstancePtr Instance::child(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Instance* Instance::packageRoot() {
  Instance* at = this;
  while (at && !at->isPackageRoot()) at = at->holder_;
  // Null when neither the clip nor a holder above it is a package's main timeline.
  return at;
}

const Value* Instance::field(const std::string& name) const {
  const auto it = fields_.find(name);
  return it == fields_.end() ? nullptr : &it->second;
}

double Instance::number(const std::string& name, double fallback) const {
  const Value* v = field(name);
  const double* n = v ? std::get_if<double>(v) : nullptr;
  return n ? *n : fallback;
}

bool Instance::flag(const std::string& name) const {
  const Value* v = field(name);
  const bool* b = v ? std::get_if<bool>(v) : nullptr;
  return b && *b;
}

Channel Instance::channel(const std::string& name) const {
  const Value* v = field(name);
  const Channel* c = v ? std::get_if<Channel>(v) : nullptr;
  return c ? *c : Channel{};
}

bool Instance::hasPointerListeners() const {
  for (const auto& list : listeners_)
    if (!list.empty()) return true;
  return false;
}

double Instance::globalX() const { return x_ + (holder_ ? holder_->globalX() : 0); }
double Instance::globalY() const { return y_ + (holder_ ? holder_->globalY() : 0); }

std::string Instance::path() const {
  // Without a holder a clip is either the top one or off the stage, and the prefix tells them
  // apart in traces.
  if (!holder_) return attached_ ? name_ : "(dropped)." + name_;
  return holder_->path() + "." + name_;
}

}  // namespace stage
