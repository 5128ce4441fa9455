/*
 * Runs a tree of clips: a tick delivers finished loads, advances the playheads from the top down
 * and refreshes what lies under the pointer. A frame change goes through enterFrame, where
 * reconcile drops and creates placed children, startCreated starts the new ones, and the clip's
 * own sound and script follow. Scripts and handlers call back into these methods while a walk is
 * under way, so walks copy lists, hold clips by shared pointer and look at attached_ again.
 * Hovered, pressed and dragged clips are held weakly, so the pointer keeps no dropped clip alive.
 */
#include "stage/stage.h"

#include <algorithm>

#include "stage/fetcher.h"
#include "stage/log.h"
#include "stage/target.h"

namespace stage {

namespace {
// Deeper than any real chain of frame scripts jumping on; a loop in package
// data ends here instead of exhausting the stack.
constexpr int kMaxJumpDepth = 64;

// Both ends belong to the span: from 3 to 5 covers frames 3, 4 and 5.
bool inSpan(const Placement& p, int frame) { return frame >= p.from && frame <= p.to; }

// A package loaded into a clip inside itself would load itself again, and
// again, one level deeper each tick.
bool showsInside(const Instance& loader, const std::string& package) {
  // The climb starts at the loader itself, so a main timeline that loads its own package is caught
  // as well.
  for (const Instance* at = &loader; at; at = at->holder())
    if (at->isPackageRoot() && at->package()->name == package) return true;
  return false;
}

bool effectivelyVisible(const Instance& clip) {
  for (const Instance* at = &clip; at; at = at->holder())
    if (!at->visible()) return false;
  return true;
}
}  // namespace

Stage::Stage(SoundOutput& sound, Host& host, Trace trace)
    : sound_(sound), host_(host), trace_(std::move(trace)) {}

Stage::~Stage() {
  // Detaching stops the timeline sounds of the whole tree; scripts do not run and no trace line is
  // written.
  if (top_) detach(*top_);
}

void Stage::traceLine(const std::string& verb, const Instance* clip, const std::string& rest) const {
  if (!trace_.enabled()) return;
  std::string line = std::to_string(tick_) + " " + verb;
  if (clip) line += " " + clip->path();
  if (!rest.empty()) line += " " + rest;
  trace_.line(line);
}

InstancePtr Stage::showPackage(std::shared_ptr<const Package> package) {
  // The old tree goes first, so its timeline sounds are stopped before the new package starts any.
  if (top_) drop(*top_);
  top_ = std::make_shared<Instance>(package->main, package->name);
  top_->package_ = package;
  top_->attached_ = true;
  top_->bornTick_ = tick_;
  traceLine("open", top_.get());
  // The top clip is listed too, so that startCreated runs its first frame after those of its
  // children.
  std::vector<InstancePtr> created{top_};
  reconcile(*top_, created);
  startCreated(created);
  changed_ = true;
  return top_;
}

Instance* Stage::find(const std::string& path) const {
  if (!top_) return nullptr;
  const std::vector<std::string> parts = splitNames(path);
  if (parts.front() != top_->name()) return nullptr;
  Instance* at = top_.get();
  // child() returns a temporary shared pointer, but the bare one stays good because the holder's
  // list still owns the clip.
  for (std::size_t i = 1; i < parts.size() && at; ++i) at = at->child(parts[i]).get();
  return at;
}

// ---- ticks ---------------------------------------------------------------

void Stage::tick() {
  // Counting comes first, so clips born during this tick carry its number and advanceTree leaves
  // them on their first frame until the next one.
  ++tick_;
  deliverLoads();
  if (top_) advanceTree(top_);
  // Clips that moved, appeared or vanished under a still pointer.
  if (pointerActive_) refreshHover();
}

namespace {
// Visibility plays no part: a hidden clip with a running timeline still counts.
bool playsOn(const Instance& clip) {
  if (!clip.attached()) return false;
  if (clip.playing() && clip.symbol().frameCount > 1) return true;
  return std::any_of(clip.children().begin(), clip.children().end(),
                     [](const InstancePtr& child) { return playsOn(*child); });
}
}  // namespace

bool Stage::anyPlaying() const { return top_ && playsOn(*top_); }

void Stage::advanceTree(const InstancePtr& clip) {
  if (!clip->attached_) return;
  if (clip->playing_ && clip->bornTick_ != tick_ && clip->symbol().frameCount > 1) {
    const bool atEnd = clip->frame_ >= clip->symbol().frameCount;
    // With 10 frames, a clip standing on frame 10 goes back to 1 if its symbol wraps; otherwise it
    // stops there and its script is not run again.
    if (atEnd && !clip->symbol().wraps) {
      stop(*clip);
    } else {
      enterFrame(*clip, atEnd ? 1 : clip->frame_ + 1);
    }
  }
  // The frame just entered may have dropped this very clip.
  if (!clip->attached_) return;
  const auto children = clip->children_;  // a script may drop or add children
  // Children that an earlier sibling's script dropped are still in the copy and are passed over;
  // those added during the loop are not in it.
  for (const auto& child : children)
    if (child->attached_ && child->holder_ == clip.get()) advanceTree(child);
}

// ---- frames and jumps ----------------------------------------------------

std::optional<int> Stage::resolveFrame(const Instance& clip, const FrameRef& frame) const {
  const auto target = clip.symbol().frameOf(frame);
  // A label may name a frame past the last one; that frame is not there either.
  if (!target || *target < 1 || *target > clip.symbol().frameCount) return std::nullopt;
  return target;
}

void Stage::gotoFrame(Instance& clip, const FrameRef& frame, bool play) {
  if (!clip.attached_) return;
  const auto target = resolveFrame(clip, frame);
  if (!target) {
    // A missing frame leaves both the playhead and the playing state as they were.
    traceLine("miss", &clip, toText(frame));
    return;
  }
  // The count covers jumps nested across all clips, so two clips that send each other on are
  // stopped too. With 64 under way, the next one is refused.
  if (jumpDepth_ >= kMaxJumpDepth) {
    log::error(clip.path() + ": frame scripts jump in a loop; jump to " + toText(frame) + " refused");
    return;
  }
  traceLine(play ? "goto-play" : "goto-stop", &clip, toText(frame));
  auto keep = clip.shared_from_this();
  // The state is set before the frame is entered, because a sound starting there is held at once
  // when the clip is stopped.
  setPlaying(clip, play);
  // A jump to the current frame changes only the playing state; its script does not run again.
  if (*target == clip.frame_) return;
  ++jumpDepth_;
  enterFrame(clip, *target);
  --jumpDepth_;
}

// The order matters: reconcile reads frame_, and new children have run their first frames before
// this clip's script addresses them. Callers must keep the clip alive, as scripts run here may
// drop it.
void Stage::enterFrame(Instance& clip, int frame) {
  clip.frame_ = frame;
  changed_ = true;
  std::vector<InstancePtr> created;
  reconcile(clip, created);
  startCreated(created);
  if (!clip.attached_) return;
  // The sound starts before the script, so a stop() in that script finds it and holds it.
  if (clip.symbol().sound && clip.symbol().sound->frame == frame) startTimelineSound(clip);
  runScript(clip, frame);
}

void Stage::runScript(Instance& clip, int frame) {
  const auto& scripts = clip.symbol().scripts;
  const auto it = scripts.find(frame);
  if (it == scripts.end()) return;
  traceLine("enter", &clip, std::to_string(frame));
  auto keep = clip.shared_from_this();
  Context context{*this, clip, nullptr};
  // A jump among the statements does not end the list; the rest run once the nested frame has been
  // entered.
  for (const auto& action : it->second) action(context);
}

// Brings the placed children in line with the current frame. A child whose span covers both the
// old and the new frame stays, with its own playhead and fields. Loaded and created children have
// no placement and are not touched. New clips are only collected here, and the caller must start
// them.
void Stage::reconcile(Instance& clip, std::vector<InstancePtr>& created) {
  const auto& placements = clip.symbol().children;
  // Drop the placed children whose span the playhead has left.
  for (std::size_t i = 0; i < clip.children_.size();) {
    Instance& child = *clip.children_[i];
    if (child.placement_ && !inSpan(*child.placement_, clip.frame_)) {
      // drop() takes the child out of this list, so the index stays where it is.
      drop(child);
    } else {
      ++i;
    }
  }
  // Create those whose span it has entered.
  for (std::size_t index = 0; index < placements.size(); ++index) {
    const Placement& p = placements[index];
    if (!inSpan(p, clip.frame_)) continue;
    // Children are matched by the address of their placement, not by name, so two placements of
    // the same name remain two clips. This needs the symbol's list to stay unmoved while the clip
    // lives.
    const bool present = std::any_of(clip.children_.begin(), clip.children_.end(),
                                     [&](const InstancePtr& c) { return c->placement_ == &p; });
    if (!present) instantiate(clip, p, index, created);
  }
}

InstancePtr Stage::instantiate(Instance& holder, const Placement& p, std::size_t index,
                               std::vector<InstancePtr>& created) {
  auto child = std::make_shared<Instance>(p.symbol, p.name);
  child->holder_ = &holder;
  child->placement_ = &p;
  child->attached_ = true;
  child->visible_ = p.visible;
  child->x_ = p.x;
  child->y_ = p.y;
  child->bornTick_ = tick_;
  // Keep the stacking order of the placements: before the first placed
  // sibling that comes later in the holder's list.
  const auto& placements = holder.symbol().children;
  // With placed children 0 and 3 present, number 1 goes in before 3. Clips without a placement are
  // skipped in the search.
  auto at = std::find_if(holder.children_.begin(), holder.children_.end(), [&](const InstancePtr& c) {
    return c->placement_ && static_cast<std::size_t>(c->placement_ - placements.data()) > index;
  });
  holder.children_.insert(at, child);
  traceLine("new", child.get());
  created.push_back(child);
  // The whole subtree is built before any script runs, so a script can reach clips that were
  // created along with its own.
  reconcile(*child, created);
  return child;
}

void Stage::startCreated(const std::vector<InstancePtr>& created) {
  // Children before their holder: run in reverse creation order by depth.
  // `created` is in pre-order, so walking it backwards visits every clip
  // after all of its descendants; siblings must still go bottom to top, so
  // sort stably by depth, deepest first.
  std::vector<std::pair<int, InstancePtr>> order;
  order.reserve(created.size());
  for (const auto& c : created) {
    int depth = 0;
    for (Instance* at = c->holder_; at; at = at->holder_) ++depth;
    order.emplace_back(depth, c);
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [depth, clip] : order) {
    // A script run earlier in this loop may have dropped the clip or sent it to another frame, in
    // which case frame 1 must not run late.
    if (!clip->attached_ || clip->frame_ != 1) continue;
    if (clip->symbol().sound && clip->symbol().sound->frame == 1) startTimelineSound(*clip);
    runScript(*clip, 1);
  }
}

void Stage::startTimelineSound(Instance& clip) {
  // A looping timeline comes back to its sound's frame, and without this the old playback would go
  // on under the new one.
  if (clip.timelineSound_) sound_.stop(clip.timelineSound_);
  clip.timelineSound_ = playSound(clip.symbol().sound->path);
  clip.timelineSoundPaused_ = false;
  // On a stopped clip the sound is started and held at once, so that a later play() has a channel
  // to resume.
  if (!clip.playing_) {
    sound_.pause(clip.timelineSound_);
    clip.timelineSoundPaused_ = true;
  }
}

void Stage::setPlaying(Instance& clip, bool playing) {
  clip.playing_ = playing;
  if (!clip.timelineSound_) return;
  // The flag pairs each pause with one resume, so repeated stops or plays do not reach the sound
  // output again.
  if (!playing && !clip.timelineSoundPaused_) {
    sound_.pause(clip.timelineSound_);
    clip.timelineSoundPaused_ = true;
  } else if (playing && clip.timelineSoundPaused_) {
    sound_.resume(clip.timelineSound_);
    clip.timelineSoundPaused_ = false;
  }
}

void Stage::stop(Instance& clip) {
  if (!clip.attached_) return;
  traceLine("stop", &clip);
  setPlaying(clip, false);
}

void Stage::play(Instance& clip) {
  if (!clip.attached_) return;
  traceLine("play", &clip);
  setPlaying(clip, true);
}

// ---- dropping ------------------------------------------------------------

void Stage::drop(Instance& clip) {
  // Traced while the clip still has its holder, so the line shows the full path.
  traceLine("drop", &clip);
  // The holder's list may be the last owner, and detach still needs the clip after the erase.
  auto keep = clip.shared_from_this();
  if (Instance* holder = clip.holder_) {
    auto& siblings = holder->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
  }
  detach(clip);
  changed_ = true;
}

// Marks the whole subtree as off the stage, so statements still running on one of its clips have
// no effect there. Only timeline sounds are stopped; those a script began with playSound go on.
// The bare holder pointers are cleared because the holder may be freed before its children.
void Stage::detach(Instance& clip) {
  clip.attached_ = false;
  clip.holder_ = nullptr;
  if (clip.timelineSound_) {
    sound_.stop(clip.timelineSound_);
    clip.timelineSound_ = {};
  }
  for (const auto& child : clip.children_) detach(*child);
}

// ---- display state -------------------------------------------------------

void Stage::setVisible(Instance& clip, bool visible) {
  if (!clip.attached_) return;
  traceLine(visible ? "show" : "hide", &clip);
  clip.visible_ = visible;
  changed_ = true;
}

void Stage::setPosition(Instance& clip, std::optional<double> x, std::optional<double> y) {
  if (!clip.attached_) return;
  // A coordinate that is not given keeps its value.
  if (x) clip.x_ = *x;
  if (y) clip.y_ = *y;
  traceLine("move", &clip, numberText(clip.x_) + " " + numberText(clip.y_));
  changed_ = true;
}

void Stage::setHandCursor(Instance& clip, bool on) {
  if (!clip.attached_) return;
  traceLine("hand", &clip, on ? "on" : "off");
  clip.handCursor_ = on;
}

void Stage::setField(Instance& clip, const std::string& name, Value value) {
  if (!clip.attached_) return;
  traceLine("field", &clip, name + " " + toText(value));
  clip.fields_[name] = std::move(value);
}

void Stage::addListener(Instance& target, Event event, Instance& owner, const std::string& handler) {
  if (!target.attached_) return;
  auto& list = target.listeners_[static_cast<int>(event)];
  // A script that listens again on every pass of its timeline is registered once. An owner that is
  // gone locks to null and matches nobody.
  for (const auto& l : list)
    if (l.name == handler && l.owner.lock().get() == &owner) return;
  list.push_back({owner.weak_from_this(), handler});
  traceLine("listen", &target, std::string(eventName(event)) + " " + owner.path() + ":" + handler);
}

void Stage::bringToFront(Instance& clip) {
  if (!clip.attached_ || !clip.holder_) return;
  auto& siblings = clip.holder_->children_;
  auto keep = clip.shared_from_this();
  // The end of the list is the front, which is why hitTest walks it backwards.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
  siblings.push_back(keep);
  traceLine("front", &clip);
  changed_ = true;
}

// ---- sound and host ------------------------------------------------------

Channel Stage::playSound(const std::string& path) {
  const Channel channel = sound_.play(path);
  traceLine("sound", nullptr, path + " ch" + std::to_string(channel.id));
  return channel;
}

void Stage::stopSound(Channel channel) {
  traceLine("sound-stop", nullptr, "ch" + std::to_string(channel.id));
  if (channel) sound_.stop(channel);
}

void Stage::stopAllSounds() {
  traceLine("sound-stop-all", nullptr);
  sound_.stopAll();
}

void Stage::hostCommand(const std::string& name, const std::string& argument) {
  traceLine("host", nullptr, name + " " + argument);
  host_.command(name, argument);
}

// ---- created children and loading ----------------------------------------

InstancePtr Stage::createClip(std::shared_ptr<const Symbol> symbol, std::string name) {
  auto clip = std::make_shared<Instance>(std::move(symbol), std::move(name));
  clip->bornTick_ = tick_;
  return clip;
}

void Stage::addChild(Instance& holder, const InstancePtr& child) {
  // A clip that is already on the stage is refused, so it cannot end up under two holders.
  if (!holder.attached_ || child->attached_) return;
  child->holder_ = &holder;
  child->attached_ = true;
  child->x_ = 0;
  child->y_ = 0;
  holder.children_.push_back(child);
  traceLine("add", child.get());
  std::vector<InstancePtr> created{child};
  reconcile(*child, created);
  startCreated(created);
  changed_ = true;
}

void Stage::fetchInto(Instance& loader, const std::string& request) {
  traceLine("fetch", nullptr, request);
  // The weak pointer lets the loader be dropped while its load is under way; deliverLoads then
  // discards the result.
  if (fetcher_) fetcher_->fetch(request, loader.weak_from_this());
}

void Stage::deliverLoads() {
  if (!fetcher_) return;
  for (auto& done : fetcher_->collect(waitForLoads_)) {
    auto loader = done.loader.lock();
    if (!loader || !loader->attached_) {
      traceLine("load-discarded", nullptr, done.request);
      continue;
    }
    // The load can only be tested for a loop now, since the package's name is known once it has
    // been read.
    if (!done.package || showsInside(*loader, done.package->name)) {
      traceLine("load-failed", nullptr, done.request);
      log::error(done.package ? done.request + ": package \"" + done.package->name + "\" is already shown around it"
                              : done.error);
      continue;
    }
    traceLine("load", loader.get(), done.request);
    attachPackage(*loader, done.package);
  }
}

void Stage::attachPackage(Instance& holder, std::shared_ptr<const Package> package) {
  auto root = std::make_shared<Instance>(package->main, package->name);
  // This must be set before addChild, which runs the package's first scripts; they may already ask
  // for the package root.
  root->package_ = std::move(package);
  root->bornTick_ = tick_;
  addChild(holder, root);
}

// ---- pointer -------------------------------------------------------------

bool Stage::takesPointer(const Instance& clip) const {
  return clip.handCursor() || clip.hasPointerListeners();
}

// Finds the foremost clip whose art lies under the point: children from front to back, then the
// clip's own items. A hidden clip hides its whole subtree from the pointer.
Instance* Stage::hitTest(Instance& clip, double x, double y) const {
  if (!clip.visible_) return nullptr;
  for (auto it = clip.children_.rbegin(); it != clip.children_.rend(); ++it)
    if (Instance* hit = hitTest(**it, x, y)) return hit;
  // Art is in the clip's own coordinates: a point at 130 over a clip whose origin is at 100 is
  // tested at 30.
  const double lx = x - clip.globalX();
  const double ly = y - clip.globalY();
  for (const auto& item : clip.symbol().art) {
    if (!item.hit || clip.frame_ < item.from || clip.frame_ > item.to) continue;
    if (item.box.contains(lx, ly)) return &clip;
  }
  return nullptr;
}

Instance* Stage::clipAt(double x, double y) const { return top_ ? hitTest(*top_, x, y) : nullptr; }

Instance* Stage::pointerTargetAt(double x, double y) const {
  // Climbing from the art that was hit lets a plain picture inside a button or listening clip
  // count as part of it.
  for (Instance* at = clipAt(x, y); at; at = at->holder_)
    if (takesPointer(*at)) return at;
  return nullptr;
}

void Stage::setLook(Instance* clip, ButtonLook look) {
  if (!clip || !clip->isButton()) return;
  clip->look_ = look;
  changed_ = true;
}

void Stage::refreshHover() {
  Instance* found = pointerTargetAt(pointerX_, pointerY_);
  // Held: the old clip's out handler may drop the new one.
  const InstancePtr target = found ? found->shared_from_this() : nullptr;
  auto old = hovered_.lock();
  if (old == target) return;
  // Stored before any handler runs, so that a handler that leads back here does not announce the
  // same change again.
  hovered_ = target;
  if (old && old->attached_) {
    setLook(old.get(), ButtonLook::Up);
    // A clip that lost the pointer by hiding still hears it leave, so that
    // its hover run ends and it shows again at rest; a press on it is
    // forgotten with it.
    if (!effectivelyVisible(*old) && pressed_.lock() == old) pressed_.reset();
    deliver(*old, Event::Out);
  }
  // The out handler may have dropped the new clip in the meantime.
  if (target && target->attached_) {
    // A pointer that left while pressed and comes back finds the button down again.
    setLook(target.get(), pressed_.lock() == target ? ButtonLook::Down : ButtonLook::Over);
    dispatch(*target, Event::Over);
  }
}

void Stage::pointerMove(double x, double y) {
  pointerX_ = x;
  pointerY_ = y;
  pointerActive_ = true;
  if (auto item = dragged_.lock(); item && item->attached_) {
    // Positions are relative to the holder: with the pointer at 200, a grab offset of 10 and the
    // holder at 50, the clip goes to 140.
    const double hx = item->holder_ ? item->holder_->globalX() : 0;
    const double hy = item->holder_ ? item->holder_->globalY() : 0;
    setPosition(*item, x - dragDX_ - hx, y - dragDY_ - hy);
  }
  refreshHover();
}

void Stage::pointerDown() {
  // Clips may have moved since the last pointer event, so the press goes to what lies there now.
  refreshHover();
  Instance* target = hovered();
  pressed_ = target ? target->weak_from_this() : std::weak_ptr<Instance>();
  if (target) {
    setLook(target, ButtonLook::Down);
    dispatch(*target, Event::Press);
  }
}

void Stage::pointerUp() {
  refreshHover();
  auto pressed = pressed_.lock();
  // Forgotten before the handlers run, so a press can earn one click at most.
  pressed_.reset();
  auto target = hovered_.lock();
  if (!target) return;
  // Decided before the release handlers run: they may move, hide or drop the
  // clip. A clip that its release handler hid still takes the click it earned.
  const bool isClick = pressed == target;
  setLook(target.get(), ButtonLook::Over);
  dispatch(*target, Event::Release);
  if (isClick) deliver(*target, Event::Click);
}

void Stage::dispatch(Instance& target, Event event) {
  // Unlike deliver, this also needs the clip and all its holders to be visible.
  if (!target.attached_ || !effectivelyVisible(target)) return;
  deliver(target, event);
}

void Stage::deliver(Instance& target, Event event) {
  if (!target.attached_) return;
  auto keep = target.shared_from_this();
  // Handlers may add listeners to this clip; working on a copy keeps the loop valid, and the new
  // ones first hear the next event.
  const auto listeners = target.listeners_[static_cast<int>(event)];
  if (listeners.empty()) return;
  for (const auto& listener : listeners) {
    auto owner = listener.owner.lock();
    // Listeners of a dropped owner stay in the list but are passed over.
    if (!owner || !owner->attached_) continue;
    const auto& handlers = owner->symbol().handlers;
    const auto body = handlers.find(listener.name);
    if (body == handlers.end()) continue;
    traceLine(eventName(event), &target, owner->path() + ":" + listener.name);
    // The body runs as the owner's code, with the clip that had the event passed along as the
    // target.
    Context context{*this, *owner, &target};
    for (const auto& action : body->second) action(context);
  }
}

// ---- dragging and overlap ------------------------------------------------

void Stage::startDrag(Instance& clip) {
  if (!clip.attached_) return;
  dragged_ = clip.weak_from_this();
  // Remembers where the clip was grabbed, so it does not jump to the pointer on the first move.
  dragDX_ = pointerX_ - clip.globalX();
  dragDY_ = pointerY_ - clip.globalY();
  traceLine("drag", &clip);
}

void Stage::stopDrag() {
  if (auto item = dragged_.lock()) traceLine("drop-drag", item.get());
  dragged_.reset();
}

// Gives stage coordinates, from the items that count for hits on the current frame and from
// visible children. The clip's own visibility is not asked, so a hidden clip passed in still has
// bounds.
Rect Stage::bounds(const Instance& clip) const {
  Rect out;
  const double gx = clip.globalX();
  const double gy = clip.globalY();
  for (const auto& item : clip.symbol().art) {
    if (!item.hit || clip.frame_ < item.from || clip.frame_ > item.to) continue;
    out = out.united({item.box.x + gx, item.box.y + gy, item.box.w, item.box.h});
  }
  for (const auto& child : clip.children_)
    if (child->visible_) out = out.united(bounds(*child));
  return out;
}

// A clip with nothing to hit has empty bounds and overlaps nothing.
bool Stage::overlaps(const Instance& a, const Instance& b) const { return bounds(a).overlaps(bounds(b)); }

// Reading clears the flag, so a change is reported to one caller only.
bool Stage::takeChanged() {
  const bool was = changed_;
  changed_ = false;
  return was;
}

}  // namespace stage
