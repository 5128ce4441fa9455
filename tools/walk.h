#pragma once
// A smoke walk over one package: open it, visit every label of its main
// timeline by a jump, let each settle, and click every clip that takes clicks
// there once. Whatever goes wrong on the way is reported, one line each.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "stage/instance.h"
#include "stage/symbol.h"
#include "tools/headless.h"

namespace headless {

struct WalkResult {
  int labels = 0;                     // labels visited
  int clicks = 0;                     // clicks made
  std::vector<std::string> problems;  // empty when the package walked clean
};

// The shown clips under `root` (itself included) that listen for clicks,
// holder before children.
std::vector<std::weak_ptr<stage::Instance>> clickableClips(const stage::Instance& root);

// A package read from `file`, which each problem names, walked in the
// course (its slot packages and sounds).
WalkResult walkPackage(const Course& course, std::shared_ptr<const stage::Package> package, const std::string& file);
// `request` as a content slot makes it: "Content/<name>".
WalkResult walkPackage(const std::filesystem::path& appFolder, const std::string& request);

}  // namespace headless
