// What the tests of the units' section packages share: a package opened as
// its course menu slot requests it, run headless, and small readers of its
// trace.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "stage/instance.h"
#include "tools/headless.h"
#include "tools/walk.h"

namespace units {

using Lines = std::vector<std::string>;

inline const char* const kProbe = "snd/probe.mp3";

// One package as its slot requests it from an application folder; `@` in a
// script line stands for the path of the package's main timeline.
class Section {
 public:
  Section(const std::filesystem::path& app, const std::string& request, std::string root)
      : session_(app, trace_), root_(std::move(root)) {
    opened_ = session_.openRequest("Content/" + request);
    trace_.str("");
  }

  bool opened() const { return opened_; }
  const std::string& rootName() const { return root_; }

  Lines operator()(const std::string& script) {
    std::string text = script;
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + root_.size()))
      text.replace(at, 1, root_);
    std::istringstream in(text);
    EXPECT_TRUE(session_.run(in)) << trace_.str();
    return take();
  }
  // The trace since the last call.
  Lines take() {
    Lines out;
    std::istringstream in(trace_.str());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    trace_.str("");
    return out;
  }

  stage::Stage& stage() { return session_.stage(); }
  stage::Instance& root() { return clip(""); }
  stage::Instance& clip(const std::string& child) {
    const std::string path = child.empty() ? root_ : root_ + "." + child;
    stage::Instance* c = stage().find(path);
    if (!c) throw std::runtime_error("no clip " + path);
    return *c;
  }
  std::string path(const std::string& child) const { return root_ + "." + child; }
  // A jump of the deck as a tab label or a jumping clip makes it.
  Lines jump(const std::string& label) {
    stage().gotoFrame(root(), label, true);
    return take();
  }
  Lines audible() { return session_.sound().audible(); }
  bool hears(const std::string& path) {
    const auto now = audible();
    return std::any_of(now.begin(), now.end(), [&](const std::string& s) { return s.rfind(path + " ", 0) == 0; });
  }
  void probe() { stage().playSound(kProbe); }
  double slide() { return root().number("slide_jamping", -1); }
  // "+" or "-" for replay, previous and next.
  std::string rpn() {
    std::string out;
    for (const char* c : {"reloadBtn", "pre_btn", "nxt_btn"}) out += clip(c).visible() ? '+' : '-';
    return out;
  }
  double tabY(int k) { return clip("button_" + std::to_string(k)).y(); }
  // Drags a child from its centre by the pointer until its centre stands on
  // the centre of `onto` (or stays where it is when `onto` is empty).
  Lines drag(const std::string& item, const std::string& onto) {
    const auto from = stage().bounds(clip(item));
    const auto to = onto.empty() ? from : stage().bounds(clip(onto));
    std::ostringstream script;
    script << "move " << from.x + from.w / 2 << " " << from.y + from.h / 2 << "\ndown\nmove " << to.x + to.w / 2 << " "
           << to.y + to.h / 2 << "\nup";
    return (*this)(script.str());
  }

 private:
  std::ostringstream trace_;
  headless::Session session_;
  std::string root_;
  bool opened_ = false;
};

inline auto containing(const std::string& part) {
  return [&part](const std::string& line) { return line.find(part) != std::string::npos; };
}
inline bool has(const Lines& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), containing(part));
}
inline std::size_t count(const Lines& lines, const std::string& part) {
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), containing(part)));
}
// True when the parts stand in the trace in this order.
inline bool inOrder(const Lines& lines, const std::vector<std::string>& parts) {
  auto from = lines.begin();
  for (const auto& part : parts) {
    from = std::find_if(from, lines.end(), containing(part));
    if (from == lines.end()) return false;
    ++from;
  }
  return true;
}
// The sounds a trace started, as "sound PATH".
inline Lines started(const Lines& lines) {
  Lines out;
  for (const auto& l : lines)
    if (const auto at = l.find(" sound snd/"); at != std::string::npos) out.push_back(l.substr(at + 1, l.rfind(' ') - at - 1));
  return out;
}
inline std::string snd(const std::string& file) { return "snd/" + file + ".mp3"; }

// ---- the walk over a unit's packages -------------------------------------------

inline bool isDeckPart(const std::string& name) {
  static const char* const parts[] = {"start",    "reloadBtn", "pre_btn",  "nxt_btn",  "button_1", "button_2",
                                      "button_3", "button_4",  "button_5", "button_6", "fu",       "fu1",
                                      "fu2",      "mm_6",      "mm_7",     "sk"};
  return std::find(std::begin(parts), std::end(parts), name) != std::end(parts);
}

inline void clickable(const stage::Instance& clip, std::vector<std::string>& out) {
  if (!clip.visible()) return;
  if (!clip.listeners(stage::Event::Click).empty() || !clip.listeners(stage::Event::Press).empty())
    out.push_back(clip.path());
  for (const auto& child : clip.children()) clickable(*child, out);
}

// What a clip on a slide may not cover: the deck's texts on this frame (the
// caption, the slide count, what the narration says) and every control, tab,
// panel and the start button that stands shown.
inline std::vector<stage::Rect> keptClear(Section& s) {
  std::vector<stage::Rect> out;
  const auto& root = s.root();
  for (const auto& item : root.symbol().art)
    if (item.shape == stage::Shape::Text && root.frame() >= item.from && root.frame() <= item.to) out.push_back(item.box);
  for (const auto& child : root.children())
    if (isDeckPart(child->name()) && child->visible()) out.push_back(s.stage().bounds(*child));
  return out;
}

// A package walks clean (every label, every click), holds its labels "s1" to
// "sN" on its entry frames, and each of its clips stands on a slide within
// the stage, clear of the controls and texts, and answers when it is used: a
// click or a press on it, or its own sound. `settle` ticks let the latest clip arm.
inline void expectCleanWalk(Section& s, const std::filesystem::path& app, const std::string& request,
                            const std::vector<int>& entries, std::vector<std::string> clips, int settle) {
  const auto walk = headless::walkPackage(app, "Content/" + request);
  EXPECT_EQ(walk.problems, Lines{});
  EXPECT_GT(walk.labels, static_cast<int>(entries.size()));
  const auto& symbol = s.root().symbol();
  for (std::size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(symbol.frameOfLabel("s" + std::to_string(i + 1)), entries[i]) << "s" << i + 1;
  EXPECT_FALSE(symbol.frameOfLabel("s" + std::to_string(entries.size() + 1)));

  std::vector<std::string> placed;
  Lines trace;
  auto keep = [&](const Lines& lines) { trace.insert(trace.end(), lines.begin(), lines.end()); };
  const std::string settled = "tick " + std::to_string(settle);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string label = "s" + std::to_string(i + 1);
    keep(s.jump(label));
    keep(s(settled));
    std::vector<std::string> paths;
    for (const auto& child : s.root().children()) {
      if (isDeckPart(child->name()) || !child->visible()) continue;
      placed.push_back(child->name());
      const auto box = s.stage().bounds(*child);
      EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= 800 && box.y + box.h <= 600)
          << child->name() << " at " << box.x << " " << box.y << ", " << box.w << " x " << box.h;
      for (const auto& clear : keptClear(s)) EXPECT_FALSE(box.overlaps(clear)) << child->name() << " on " << label;
      clickable(*child, paths);
    }
    for (const auto& path : paths) {
      keep(s("click " + path + "\ntick 50"));
      keep(s.jump(label));
      keep(s(settled));
    }
  }
  EXPECT_FALSE(has(trace, " miss ")) << "a jump to a frame that is not there";
  EXPECT_FALSE(has(trace, "! ")) << "a fault of the package's code";
  for (const auto& clip : clips) {
    const std::string path = s.path(clip);
    EXPECT_TRUE(has(trace, " click " + path + ".") || has(trace, " click " + path + " ") ||
                has(trace, " press " + path + ".") ||
                has(trace, " field " + path + " amyExternalSound_"))
        << clip << " is never used";
  }
  std::sort(placed.begin(), placed.end());
  placed.erase(std::unique(placed.begin(), placed.end()), placed.end());
  std::sort(clips.begin(), clips.end());
  EXPECT_EQ(placed, clips);
}

}  // namespace units
