/*
 * Runs a package given as YAML text through a headless session and returns its trace as lines.
 * Construction opens the package, so the opening trace waits in a string stream until startTrace()
 * takes it or the first script call clears it. Each script call returns just the lines it caused,
 * while the stage keeps its state from call to call.
 */
#pragma once
// A package written inline in the raw form, run headless, its trace kept.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "format/build.h"
#include "tools/headless.h"

namespace testing_harness {

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

class Fixture {
 public:
  explicit Fixture(const std::string& yaml, const format::Registry& registry = format::Registry(),
               std::filesystem::path app = {})
      : session_(std::move(app), trace_) {
    session_.openPackage(std::make_shared<const stage::Package>(format::readPackage(yaml, "fixture.yaml", registry)));
  }
  // Runs script lines and returns the trace they produced.
  std::vector<std::string> operator()(const std::string& script) {
    trace_.str("");
    std::istringstream in(script);
    EXPECT_TRUE(session_.run(in)) << trace_.str();
    return lines(trace_.str());
  }
  // Empty once a script has run, since operator() clears the stream first.
  std::vector<std::string> startTrace() {
    auto out = lines(trace_.str());
    trace_.str("");
    return out;
  }
  stage::Stage& stage() { return session_.stage(); }
  stage::Instance& clip(const std::string& path) {
    stage::Instance* c = session_.stage().find(path);
    if (!c) throw std::runtime_error("no clip " + path);
    return *c;
  }
  headless::Session& session() { return session_; }

 private:
  // Declared before session_, which is constructed with it: members are built in declaration
  // order.
  std::ostringstream trace_;
  headless::Session session_;
};

}  // namespace testing_harness
