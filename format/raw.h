#pragma once
// The raw timeline form of a class in a package file: frames, labels,
// children over frame spans, art, a timeline sound, frame scripts and named
// handlers made of plain statements. Builders add to what this reads.
#include "format/node.h"
#include "format/symbols.h"
#include <array>
#include <string_view>

#include "stage/symbol.h"
#include "stage/target.h"
#include "stage/value.h"

namespace format {

// Keys of a class that the raw form reads.
inline constexpr std::array<std::string_view, 9> kRawKeys = {
    "kind", "frames", "labels", "children", "art", "sound", "hand_cursor", "scripts", "handlers"};

// Everything but scripts and handlers; run before any builder.
void readTimeline(const Node& node, stage::Symbol& symbol, SymbolTable& table);
// Scripts and handlers; run after the builder, appending to what it made.
void readCode(const Node& node, stage::Symbol& symbol, SymbolTable& table);

std::vector<stage::ArtItem> readArt(const Node& list);
// `[x, y, width, height]`.
stage::Rect readBox(const Node& node);
std::uint32_t readColour(const Node& node);
stage::Value readValue(const Node& node);
stage::Target readTarget(const Node& node);
stage::FrameRef readFrameRef(const Node& node);
// A path inside the application folder, or an error naming the problem.
std::string readPath(const Node& node);

// Checks, once every class is complete, that a target the code names from
// `owner` exists as far as it can be known without running (children of its
// own class, of the package's main class for root, of the classes that place
// it for parent), and that a label or frame it jumps to stands on that clip.
// The table notes the target too, as `use` tells (SymbolTable::targetsNamed):
// by default, a click that starts it.
void checkTargetLater(SymbolTable& table, const Node& where, const stage::Symbol& owner,
                      const stage::Target& target, const stage::FrameRef* frame,
                      SymbolTable::TargetUse use = {});

}  // namespace format
