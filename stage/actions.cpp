/*
 * Builds the closures that scripts are made of. Each function captures its arguments at once and
 * returns an Action that touches the stage only when a script runs it with a Context. Statements
 * aimed at a clip go through onTarget, which resolves the target relative to c.self on each run
 * and hands the clip to the matching Stage call, where the state change and its trace line are
 * made.
 */
#include "stage/actions.h"

#include "stage/instance.h"
#include "stage/stage.h"

namespace stage::act {

namespace {
// Wraps an operation on one resolved clip; a clip that is not there makes
// the statement do nothing.
template <typename F>
Action onTarget(Target target, F operation) {
  return [target = std::move(target), operation = std::move(operation)](Context& c) {
    // The bare pointer is used within this run only and is not kept, since clips come and go
    // between runs.
    if (Instance* clip = target.resolve(c.self)) operation(c, *clip);
  };
}
}  // namespace

Action gotoAndPlay(Target target, FrameRef frame) {
  return onTarget(std::move(target), [frame](Context& c, Instance& clip) { c.stage.gotoFrame(clip, frame, true); });
}

Action gotoAndStop(Target target, FrameRef frame) {
  return onTarget(std::move(target), [frame](Context& c, Instance& clip) { c.stage.gotoFrame(clip, frame, false); });
}

Action stop(Target target) {
  return onTarget(std::move(target), [](Context& c, Instance& clip) { c.stage.stop(clip); });
}

Action play(Target target) {
  return onTarget(std::move(target), [](Context& c, Instance& clip) { c.stage.play(clip); });
}

Action setVisible(Target target, bool visible) {
  return onTarget(std::move(target), [visible](Context& c, Instance& clip) { c.stage.setVisible(clip, visible); });
}

Action setPosition(Target target, std::optional<double> x, std::optional<double> y) {
  return onTarget(std::move(target), [x, y](Context& c, Instance& clip) { c.stage.setPosition(clip, x, y); });
}

Action setHandCursor(Target target, bool on) {
  return onTarget(std::move(target), [on](Context& c, Instance& clip) { c.stage.setHandCursor(clip, on); });
}

Action setField(Target target, std::string name, Value value) {
  return onTarget(std::move(target),
                  [name = std::move(name), value = std::move(value)](Context& c, Instance& clip) {
                    c.stage.setField(clip, name, value);
                  });
}

Action listen(Target target, Event event, std::string handler) {
  return onTarget(std::move(target), [event, handler = std::move(handler)](Context& c, Instance& clip) {
    // The running clip, c.self, becomes the owner, so `handler` is later looked up in its symbol
    // and not in that of the clip listened to.
    c.stage.addListener(clip, event, c.self, handler);
  });
}

Action bringToFront(Target target) {
  return onTarget(std::move(target), [](Context& c, Instance& clip) { c.stage.bringToFront(clip); });
}

Action stopAllSounds() {
  return [](Context& c) { c.stage.stopAllSounds(); };
}

Action playSound(std::string path, std::string channelField, std::string objectField) {
  return [path = std::move(path), channelField = std::move(channelField),
          objectField = std::move(objectField)](Context& c) {
    // Both fields go on the running clip, as this statement has no target. The object field is set
    // first, so its trace line stands before that of the sound.
    if (!objectField.empty()) c.stage.setField(c.self, objectField, ObjectRef{{}, "sound " + path});
    const Channel channel = c.stage.playSound(path);
    if (!channelField.empty()) c.stage.setField(c.self, channelField, channel);
  };
}

Action stopChannel(std::string channelField) {
  return [channelField = std::move(channelField)](Context& c) {
    // A field that is absent or holds another type reads as a default Channel, so a stop before
    // any play needs no check here.
    c.stage.stopSound(c.self.channel(channelField));
  };
}

Action hostCommand(std::string name, std::string argument) {
  return [name = std::move(name), argument = std::move(argument)](Context& c) {
    c.stage.hostCommand(name, argument);
  };
}

Action on(Target target, Script body) {
  return onTarget(std::move(target), [body = std::move(body)](Context& c, Instance& clip) {
    auto keep = clip.shared_from_this();  // a statement of the body may drop it
    // Targets and fields inside the body are relative to the named clip, while the clip whose
    // event is being handled passes through unchanged.
    Context there{c.stage, clip, c.target};
    for (const auto& action : body) action(there);
  });
}

}  // namespace stage::act
