#include "tools/walk.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "packages/packages.h"
#include "stage/stage.h"
#include "tools/fault.h"
#include "tools/headless.h"
#include "tools/layout.h"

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

// A jump to a label or frame that its clip does not have: "TICK miss PATH
// FRAME" in the trace, in plain words, and the clip's path.
struct MissedJump {
  std::string what;
  std::string clip;
};
std::optional<MissedJump> missedJump(const std::string& line) {
  const std::size_t at = line.find(" miss ");
  if (at == std::string::npos) return std::nullopt;
  const std::string rest = line.substr(at + 6);
  const std::size_t split = rest.ends_with('"') ? rest.rfind(" \"") : rest.rfind(' ');
  if (split == std::string::npos) return MissedJump{"a jump misses: " + rest, {}};
  const std::string clip = rest.substr(0, split);
  return MissedJump{"a jump sends " + clip + " to " + rest.substr(split + 1) + ", a label or frame it does not have", clip};
}

// The faults of the walk, each once, with where the walk first met it and
// how often.
class Faults {
 public:
  // Reads the trace since the last call. A package that a slot inside it
  // fails to load is that other package's fault, checked on its own. A
  // missed jump is told at the class of the clip that lacks its label.
  void harvest(std::ostringstream& trace, const std::string& where, const stage::Stage& stage) {
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);)
      if (const auto miss = missedJump(line)) {
        const stage::Instance* clip = stage.find(miss->clip);
        if (!clip) clip = stage.top();
        note({miss->what, clip ? classWrittenAt(*clip) : stage::SourceSpot{}}, where);
      }
    trace.str("");
  }
  void note(const Fault& fault, const std::string& where) {
    auto known = std::find_if(faults_.begin(), faults_.end(), [&](const Met& m) { return m.fault.what == fault.what; });
    if (known == faults_.end()) faults_.push_back({fault, where, 1});
    else ++known->times;
  }

  std::vector<std::string> problems(const std::string& file) const {
    std::vector<std::string> out;
    for (const auto& m : faults_)
      out.push_back(told(file, {m.fault.what + " (" + m.where +
                                    (m.times > 1 ? "; " + std::to_string(m.times) + " times in the walk" : "") + ")",
                                m.fault.at}));
    return out;
  }

 private:
  struct Met {
    Fault fault;
    std::string where;  // where the walk first met it
    int times;
  };
  std::vector<Met> faults_;
};

}  // namespace

std::vector<std::weak_ptr<stage::Instance>> clickableClips(const stage::Instance& root) {
  std::vector<std::weak_ptr<stage::Instance>> out;
  collectClickable(root, out);
  return out;
}

WalkResult walkPackage(const Course& course, std::shared_ptr<const stage::Package> package, const std::string& file) {
  WalkResult result;
  std::ostringstream trace;
  Session session(course, trace);
  session.openPackage(std::move(package));
  stage::Stage& stage = session.stage();
  const auto root = stage.top()->shared_from_this();
  Faults faults;
  // A deck's layout is read by the reach walk, in every state its clicks
  // lead to; any other package's here, on each label and after each click.
  const bool readsLayout = root->symbol().slides.empty();
  const auto layout = [&](const std::string& where) {
    if (readsLayout)
      for (const auto& fault : layoutFaults(stage, nullptr)) faults.note(fault, where);
  };
  for (const auto& [label, frame] : root->symbol().labels) {
    if (!root->attached()) break;
    const std::string at = "at label \"" + label + "\"";
    stage.gotoFrame(*root, label, true);
    for (int i = 0; i < kSettleTicks; ++i) stage.tick();
    faults.harvest(trace, at, stage);
    layout(at);
    ++result.labels;
    for (const auto& weak : clickableClips(*root)) {
      const auto clip = weak.lock();
      if (!clip || !clip->attached()) continue;
      session.click(*clip);
      for (int i = 0; i < 3; ++i) stage.tick();
      ++result.clicks;
      faults.harvest(trace, at + ", clicking " + clip->path(), stage);
      layout(at + ", clicking " + clip->path());
      stage.gotoFrame(*root, label, true);
    }
  }
  result.problems = faults.problems(file);
  return result;
}

WalkResult walkPackage(const std::filesystem::path& appFolder, const std::string& request) {
  const auto read = packages::readerFor(appFolder)(request);
  if (!read.package) return {0, 0, {read.error}};
  return walkPackage(Course(appFolder), read.package, request + packages::kExtension);
}

}  // namespace headless
