#include "tools/walk.h"

#include <sstream>

#include "stage/log.h"
#include "stage/stage.h"
#include "tools/headless.h"

namespace headless {

namespace {

// Ticks enough for any slide to reach its stop frame and its clips to arm.
constexpr int kSettleTicks = 30;

void collectClickable(const stage::Instance& clip, std::vector<std::weak_ptr<stage::Instance>>& out) {
  if (!clip.visible()) return;
  if (!clip.listeners(stage::Event::Click).empty())
    out.push_back(std::const_pointer_cast<stage::Instance>(clip.shared_from_this()));
  for (const auto& child : clip.children()) collectClickable(*child, out);
}

// Lines of the trace that tell of a fault in the package's own code. A
// package that a slot inside it fails to load is that other package's fault,
// checked on its own.
void harvest(std::ostringstream& trace, const std::string& where, std::vector<std::string>& problems) {
  std::istringstream lines(trace.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" miss ") != std::string::npos || line.rfind("! ", 0) == 0)
      problems.push_back(where + ": " + line);
  }
  trace.str("");
}

}  // namespace

std::vector<std::weak_ptr<stage::Instance>> clickableClips(const stage::Instance& root) {
  std::vector<std::weak_ptr<stage::Instance>> out;
  collectClickable(root, out);
  return out;
}

WalkResult walkPackage(const std::filesystem::path& appFolder, const std::string& request) {
  WalkResult result;
  std::ostringstream trace;
  Session session(appFolder, trace);
  if (!session.openRequest(request)) {
    result.problems.push_back(request + ": cannot be opened");
    return result;
  }
  stage::Stage& stage = session.stage();
  const auto root = stage.top()->shared_from_this();
  const auto labels = root->symbol().labels;
  for (const auto& [label, frame] : labels) {
    if (!root->attached()) break;
    stage.gotoFrame(*root, label, true);
    for (int i = 0; i < kSettleTicks; ++i) stage.tick();
    harvest(trace, request + " at \"" + label + "\"", result.problems);
    ++result.labels;
    for (const auto& weak : clickableClips(*root)) {
      const auto clip = weak.lock();
      if (!clip || !clip->attached()) continue;
      session.click(*clip);
      for (int i = 0; i < 3; ++i) stage.tick();
      ++result.clicks;
      harvest(trace, request + " at \"" + label + "\" clicking " + clip->name(), result.problems);
      stage.gotoFrame(*root, label, true);
    }
  }
  return result;
}

}  // namespace headless
