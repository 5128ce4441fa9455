// What the tests of the section packages share: a package opened as the
// course menu requests it and run headless, what its trace and sounds say,
// and the deck's own parts that a clip on a slide must keep clear of.
// Each test file defines appFolder(), the application folder it runs in.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/instance.h"
#include "tools/headless.h"

namespace {

using Lines = std::vector<std::string>;

const char* const kProbe = "snd/probe.mp3";

// The application folder the scenarios run in, defined by each test file.
const std::filesystem::path& appFolder();

// One package of the unit as its slot requests it; `@` in a script line
// stands for the path of the package's main timeline.
class Section {
 public:
  Section(const std::string& request, std::string root) : session_(appFolder(), trace_), root_(std::move(root)) {
    opened_ = session_.openRequest("Content/" + request);
    trace_.str("");
  }
  explicit Section(const std::string& name) : Section(name, name) {}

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
  // True when this sound alone is audible.
  bool hearsOnly(const std::string& path) { return audible().size() == 1 && hears(path); }
  void probe() { stage().playSound(kProbe); }
  double slide() { return root().number("slide_jamping", -1); }
  // "+" or "-" for replay, previous and next.
  std::string rpn() {
    std::string out;
    for (const char* c : {"reloadBtn", "pre_btn", "nxt_btn"}) out += clip(c).visible() ? '+' : '-';
    return out;
  }
  double tabY(int k) { return clip("button_" + std::to_string(k)).y(); }

 private:
  std::ostringstream trace_;
  headless::Session session_;
  std::string root_;
  bool opened_ = false;
};

[[maybe_unused]] auto containing(const std::string& part) {
  return [&part](const std::string& line) { return line.find(part) != std::string::npos; };
}
[[maybe_unused]] bool has(const Lines& lines, const std::string& part) { return std::any_of(lines.begin(), lines.end(), containing(part)); }
[[maybe_unused]] std::size_t count(const Lines& lines, const std::string& part) {
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), containing(part)));
}
// True when the parts stand in the trace in this order.
[[maybe_unused]] bool inOrder(const Lines& lines, const std::vector<std::string>& parts) {
  auto from = lines.begin();
  for (const auto& part : parts) {
    from = std::find_if(from, lines.end(), containing(part));
    if (from == lines.end()) return false;
    ++from;
  }
  return true;
}
// The sounds a trace started, as "sound PATH".
[[maybe_unused]] Lines started(const Lines& lines) {
  Lines out;
  for (const auto& l : lines)
    if (const auto at = l.find(" sound snd/"); at != std::string::npos) out.push_back(l.substr(at + 1, l.rfind(' ') - at - 1));
  return out;
}
[[maybe_unused]] std::string snd(const std::string& file) { return "snd/" + file + ".mp3"; }

// ---- the deck's own parts ----------------------------------------------------

const char* const kDeckParts[] = {"start", "reloadBtn", "pre_btn", "nxt_btn", "button_1", "button_2",
                                  "button_3", "button_4", "fu", "fu1", "fu2", "mm_6", "mm_7", "sk"};
[[maybe_unused]] bool isDeckPart(const std::string& name) {
  return std::find(std::begin(kDeckParts), std::end(kDeckParts), name) != std::end(kDeckParts);
}

[[maybe_unused]] void clickable(const stage::Instance& clip, std::vector<std::string>& out) {
  if (!clip.visible()) return;
  if (!clip.listeners(stage::Event::Click).empty()) out.push_back(clip.path());
  for (const auto& child : clip.children()) clickable(*child, out);
}

// What a clip on a slide may not cover: the deck's texts on this frame (the
// caption, the slide count, what the narration says) and every control, tab,
// panel and the start button that stands shown.
[[maybe_unused]] std::vector<stage::Rect> keptClear(Section& s) {
  std::vector<stage::Rect> out;
  const auto& root = s.root();
  for (const auto& item : root.symbol().art)
    if (item.shape == stage::Shape::Text && root.frame() >= item.from && root.frame() <= item.to) out.push_back(item.box);
  for (const char* part : kDeckParts)
    if (const auto* clip = s.stage().find(s.path(part)); clip && clip->visible()) out.push_back(s.stage().bounds(*clip));
  return out;
}

// ---- the tabs ------------------------------------------------------------------

const char* const kRaised = "8";
const char* const kLowered = "4.2";
[[maybe_unused]] std::string moved(Section& s, int tab, const char* y) {
  return "move " + s.path("button_" + std::to_string(tab)) + (tab % 2 ? " 323.45 " : " 395.2 ") + y;
}
// A tab click's trace: the jump to its label, the entry frame there (its stop
// of every sound the only one), then the click's own placements in order.
[[maybe_unused]] void expectTabClick(Section& s, const Lines& trace, const std::string& label, const std::vector<std::string>& moves) {
  std::vector<std::string> order = {"goto-play " + s.rootName() + " \"" + label + "\"", "sound-stop-all"};
  order.insert(order.end(), moves.begin(), moves.end());
  EXPECT_TRUE(inOrder(trace, order)) << label;
  EXPECT_LE(count(trace, "sound-stop-all"), 1u) << "the click itself stops no sound";
}

}  // namespace
