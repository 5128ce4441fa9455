#pragma once
// The statements that frame scripts and handlers are made of. Builders and
// the raw package form compose scripts from these; each names its clip by a
// Target relative to the clip whose code runs.
#include <optional>
#include <string>

#include "stage/symbol.h"
#include "stage/target.h"
#include "stage/value.h"

namespace stage::act {

Action gotoAndPlay(Target target, FrameRef frame);
Action gotoAndStop(Target target, FrameRef frame);
Action stop(Target target = Target::self());
Action play(Target target = Target::self());
Action setVisible(Target target, bool visible);
Action setPosition(Target target, std::optional<double> x, std::optional<double> y);
Action setHandCursor(Target target, bool on);
Action setField(Target target, std::string name, Value value);
Action listen(Target target, Event event, std::string handler);
Action bringToFront(Target target);
Action stopAllSounds();
// Loads and plays a sound; the new sound object goes into `objectField` and
// the playback's channel into `channelField` (either may be empty).
Action playSound(std::string path, std::string channelField = {}, std::string objectField = {});
Action stopChannel(std::string channelField);
Action hostCommand(std::string name, std::string argument);

// Runs `body` on the clip named by `target` as if it were that clip's code;
// nothing happens when it is not there.
Action on(Target target, Script body);

}  // namespace stage::act
