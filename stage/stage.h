#pragma once
// The runtime of the timeline model.
//
// Rules (each lives here, once):
// - Frames count from 1. Entering a frame (first showing, a pass, a wrap, a
//   jump from another frame) runs its script; a jump to the frame already
//   shown runs none.
// - A jump moves the timeline at once and runs the target frame's script
//   inside the jump, before the caller's next statement. A stop inside a
//   script holds the frame; the rest of the script still runs.
// - A jump to a missing label (or a frame out of range), or a statement
//   naming a child that is not there, does nothing.
// - Each tick advances every playing timeline by one frame, wrapping after
//   the last (a timeline that does not wrap stops there instead); a
//   one-frame timeline does not re-enter its frame.
// - Tick order: pending package loads are delivered first; then the tree is
//   walked holder before children, children bottom to top of the stacking
//   order. A clip created during this tick does not advance in it.
// - Entering a frame drops the children whose span it leaves, creates those
//   whose span it enters (each new clip at frame 1, playing), runs the new
//   clips' frame-1 scripts (children before their holder, bottom to top),
//   and then the holder's own frame script.
// - Operations on an instance that has been dropped do nothing.
// - The pointer is over the topmost clip that takes pointer events under
//   it, read again after every pointer event and every tick. The clip it
//   leaves hears out, also when it left because the clip hid (a pressed
//   clip that hid forgets the press); the clip it comes to hears over.
// - A package is not loaded inside a clip of a package of the same name: it
//   would load itself again without end.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/instance.h"
#include "stage/sound.h"
#include "stage/symbol.h"
#include "stage/trace.h"

namespace stage {

class PackageFetcher;

class Stage {
 public:
  Stage(SoundOutput& sound, Host& host, Trace trace = {});
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // Shows a package's main timeline as the top of the stage.
  InstancePtr showPackage(std::shared_ptr<const Package> package);
  Instance* top() const { return top_.get(); }
  Instance* find(const std::string& path) const;
  std::uint64_t tickCount() const { return tick_; }
  // True while some timeline would move on the next tick; a host that finds
  // none may sleep until the next input.
  bool anyPlaying() const;

  void tick();

  // Timeline operations.
  void gotoFrame(Instance& clip, const FrameRef& frame, bool play);
  void stop(Instance& clip);
  void play(Instance& clip);
  void setVisible(Instance& clip, bool visible);
  void setPosition(Instance& clip, std::optional<double> x, std::optional<double> y);
  void setHandCursor(Instance& clip, bool on);
  void setField(Instance& clip, const std::string& name, Value value);
  void addListener(Instance& target, Event event, Instance& owner, const std::string& handler);
  void bringToFront(Instance& clip);

  // Sound and host.
  Channel playSound(const std::string& path);
  void stopSound(Channel channel);
  void stopAllSounds();
  void hostCommand(const std::string& name, const std::string& argument);

  // Children made by code (package loaders) and packages shown inside them.
  InstancePtr createClip(std::shared_ptr<const Symbol> symbol, std::string name);
  void addChild(Instance& holder, const InstancePtr& child);
  void fetchInto(Instance& loader, const std::string& request);
  void setFetcher(PackageFetcher* fetcher) { fetcher_ = fetcher; }
  // Headless hosts wait for loads so that runs are repeatable.
  void setWaitForLoads(bool wait) { waitForLoads_ = wait; }

  // Pointer input, in stage coordinates.
  void pointerMove(double x, double y);
  void pointerDown();
  void pointerUp();
  double pointerX() const { return pointerX_; }
  double pointerY() const { return pointerY_; }
  // The clip that takes pointer events at a point, or null.
  Instance* pointerTargetAt(double x, double y) const;
  // The topmost clip whose look takes hits at a point, whether or not it
  // takes pointer events, or null.
  Instance* clipAt(double x, double y) const;
  Instance* hovered() const { return hovered_.lock().get(); }
  // Sends one event to a clip as the pointer would (headless scripts).
  void dispatch(Instance& target, Event event);
  bool takesPointer(const Instance& clip) const;

  // Dragging and overlap.
  void startDrag(Instance& clip);
  void stopDrag();
  Instance* dragged() const { return dragged_.lock().get(); }
  Rect bounds(const Instance& clip) const;  // stage coordinates
  bool overlaps(const Instance& a, const Instance& b) const;

  const Trace& trace() const { return trace_; }
  // True once after anything visible changed; the renderer draws then.
  bool takeChanged();

 private:
  void traceLine(const std::string& verb, const Instance* clip, const std::string& rest = {}) const;
  void enterFrame(Instance& clip, int frame);
  void reconcile(Instance& clip, std::vector<InstancePtr>& created);
  InstancePtr instantiate(Instance& holder, const Placement& placement, std::size_t index,
                          std::vector<InstancePtr>& created);
  void startCreated(const std::vector<InstancePtr>& created);
  void runScript(Instance& clip, int frame);
  void startTimelineSound(Instance& clip);
  void setPlaying(Instance& clip, bool playing);
  void drop(Instance& clip);
  void detach(Instance& clip);
  void advanceTree(const InstancePtr& clip);
  void deliverLoads();
  void attachPackage(Instance& holder, std::shared_ptr<const Package> package);
  Instance* hitTest(Instance& clip, double x, double y) const;
  void setLook(Instance* clip, ButtonLook look);
  // Runs the clip's listeners for the event, whatever its visibility.
  void deliver(Instance& target, Event event);
  void refreshHover();
  std::optional<int> resolveFrame(const Instance& clip, const FrameRef& frame) const;

  SoundOutput& sound_;
  Host& host_;
  Trace trace_;
  PackageFetcher* fetcher_ = nullptr;
  bool waitForLoads_ = false;
  InstancePtr top_;
  std::uint64_t tick_ = 0;
  int jumpDepth_ = 0;
  bool changed_ = true;
  double pointerX_ = 0;
  double pointerY_ = 0;
  bool pointerActive_ = false;
  std::weak_ptr<Instance> hovered_;
  std::weak_ptr<Instance> pressed_;
  std::weak_ptr<Instance> dragged_;
  double dragDX_ = 0;
  double dragDY_ = 0;
};

}  // namespace stage
