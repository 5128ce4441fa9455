#pragma once
// The classes of one package while it is being built, and the checks that can
// only run once every class is complete (names that must exist).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "format/node.h"
#include "stage/symbol.h"
#include "stage/target.h"

namespace format {

// A class whose timeline stops on its frame 1 (by its own script, or as a
// kit clip arms there): what it places on later frames shows only once
// something starts it.
inline constexpr const char* kRestsOnFrameOne = "rests on frame 1";

class SymbolTable {
 public:
  SymbolTable() = default;
  SymbolTable(const SymbolTable&) = delete;
  SymbolTable& operator=(const SymbolTable&) = delete;
  // A table that was never frozen breaks the links between its classes, so
  // that a refused package with a class inside itself frees all it made.
  ~SymbolTable();
  // The class of that name, made empty on first use.
  std::shared_ptr<stage::Symbol> declare(const std::string& name);
  std::shared_ptr<stage::Symbol> find(const std::string& name) const;
  bool declared(const std::string& name) const { return symbols_.count(name) != 0; }
  // A name no class has yet, made from `base`.
  std::string fresh(const std::string& base) const;
  // `symbol` as a new class, under a fresh name made from `base`: a copy of
  // a class changed for one of its placements.
  std::shared_ptr<stage::Symbol> declareCopy(stage::Symbol symbol, const std::string& base);

  // The class that is the package's main timeline ("root" in code); null
  // until it is named, or when no class has that name.
  void setMain(std::string name) { main_ = std::move(name); }
  std::shared_ptr<stage::Symbol> main() const { return find(main_); }
  // The classes that place `symbol` among their children.
  std::vector<const stage::Symbol*> holdersOf(const stage::Symbol& symbol) const;
  // The classes that some class places among its children.
  std::set<const stage::Symbol*> placed() const;

  // A check to run when every class is complete (it throws format::Error),
  // or a change that needs the classes complete, such as a copy of one.
  void later(std::function<void()> check) { checks_.push_back(std::move(check)); }
  // A change that reads the classes as every check and change of `later`
  // left them, whatever the order of the classes in the file: a deck's
  // numbering of its alike boards reads the captions the looks gave last.
  void last(std::function<void()> change) { lasts_.push_back(std::move(change)); }
  // Runs the `later` checks and changes, then the `last` changes.
  void runChecks();

  // What a builder tells of a class for one that reads it once every class
  // is complete (kRestsOnFrameOne); a copy of the class tells the same.
  void note(const stage::Symbol& symbol, const std::string& fact);
  bool noted(const stage::Symbol& symbol, const std::string& fact) const;

  // How code uses a clip it names: shows it, starts its timeline (a jump,
  // a play) or else (hides it, stops it...); and whether it runs when the
  // pupil clicks (any pointer event) or as `frame` of its clip is entered.
  struct TargetUse {
    enum class Verb { Shows, Starts, Other } verb = Verb::Starts;
    bool onClick = true;
    int frame = 0;
  };
  // A clip that code names, relative to the clip whose code it is (a move
  // of a kit clip, a statement of a script), by its class's name.
  struct NamedTarget {
    std::string owner;
    stage::Target target;
    TargetUse use;
  };
  void noteTarget(const stage::Symbol& owner, const stage::Target& target, TargetUse use) {
    targets_.push_back({owner.name, target, use});
  }
  const std::vector<NamedTarget>& targetsNamed() const { return targets_; }

  // The name of a class that contains itself through its children, if any.
  std::optional<std::string> classInsideItself() const;

  std::map<std::string, std::shared_ptr<const stage::Symbol>> frozen();

 private:
  std::map<std::string, std::shared_ptr<stage::Symbol>> symbols_;
  std::vector<std::function<void()>> checks_;
  std::vector<std::function<void()>> lasts_;
  std::map<std::string, std::set<std::string>> notes_;  // by class name
  std::vector<NamedTarget> targets_;
  std::string main_;
  bool frozen_ = false;
};

}  // namespace format
