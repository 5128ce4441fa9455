#pragma once
// A live clip on the stage: one placed (or loaded) occurrence of a Symbol with
// its own playhead, visibility, position, fields, listeners and children.
// Instances are shared-owned by their holder; code that runs on an instance
// holds it alive, so a clip dropped by its own handler is never dangling.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/symbol.h"
#include "stage/value.h"

namespace stage {

class Instance;
using InstancePtr = std::shared_ptr<Instance>;

// A handler registered on an instance for one event. Its identity is the
// owner (whose code it is) and its name.
struct Listener {
  std::weak_ptr<Instance> owner;
  std::string name;
};

class Instance : public std::enable_shared_from_this<Instance> {
 public:
  Instance(std::shared_ptr<const Symbol> symbol, std::string name);

  const Symbol& symbol() const { return *symbol_; }
  const std::shared_ptr<const Symbol>& symbolPtr() const { return symbol_; }
  // Where the holder's timeline places it; null for loaded or created clips.
  const Placement* placement() const { return placement_; }
  const std::string& name() const { return name_; }
  Instance* holder() const { return holder_; }
  bool attached() const { return attached_; }
  const std::vector<InstancePtr>& children() const { return children_; }
  InstancePtr child(const std::string& name) const;

  int frame() const { return frame_; }
  bool playing() const { return playing_; }
  bool visible() const { return visible_; }
  double x() const { return x_; }
  double y() const { return y_; }
  bool handCursor() const { return symbol_->kind == SymbolKind::Button || symbol_->handCursor || handCursor_; }
  bool isButton() const { return symbol_->kind == SymbolKind::Button; }
  // The look a button shows now; a renderer draws its Always items and those of this look.
  ButtonLook look() const { return look_; }
  // Whether an item of its art is drawn now: on its frames, and for every
  // look or the button's current one.
  bool shows(const ArtItem& item) const {
    if (frame_ < item.from || frame_ > item.to) return false;
    return item.look == ButtonLook::Always || (isButton() && item.look == look_);
  }
  bool isPackageRoot() const { return package_ != nullptr; }
  const std::shared_ptr<const Package>& package() const { return package_; }
  // The main timeline of the package this instance belongs to.
  Instance* packageRoot();

  const Value* field(const std::string& name) const;
  double number(const std::string& name, double fallback = 0) const;
  bool flag(const std::string& name) const;
  Channel channel(const std::string& name) const;
  const std::map<std::string, Value>& fields() const { return fields_; }

  const std::vector<Listener>& listeners(Event event) const { return listeners_[static_cast<int>(event)]; }
  bool hasPointerListeners() const;

  // Stage coordinates of the instance's origin.
  double globalX() const;
  double globalY() const;
  // Path from the top of the stage, names joined by '.'.
  std::string path() const;

 private:
  friend class Stage;

  std::shared_ptr<const Symbol> symbol_;
  std::string name_;
  Instance* holder_ = nullptr;
  const Placement* placement_ = nullptr;  // null for loaded or created children
  std::shared_ptr<const Package> package_;  // set on a package's main timeline
  std::vector<InstancePtr> children_;
  std::map<std::string, Value> fields_;
  std::vector<Listener> listeners_[5];
  int frame_ = 1;
  bool playing_ = true;
  bool visible_ = true;
  bool attached_ = false;
  bool handCursor_ = false;
  double x_ = 0;
  double y_ = 0;
  std::uint64_t bornTick_ = 0;
  Channel timelineSound_;
  bool timelineSoundPaused_ = false;
  ButtonLook look_ = ButtonLook::Up;
};

}  // namespace stage
