/*
 * Reads the raw form of a class from its nodes into a stage::Symbol: first its timeline, later its
 * scripts and handlers as lists of actions. Small readers turn single nodes into colours, boxes,
 * paths, targets and frames, and report a bad value at the node that holds it. Statements may name
 * clips, labels and handlers that are not complete yet, so CodeReader turns them into actions at
 * once and leaves the checks of those names with the SymbolTable, which runs them when all classes
 * are done.
 */
#include "format/raw.h"

#include <climits>

#include "stage/actions.h"
#include "stage/paths.h"

namespace format {

using stage::Action;
using stage::Script;
using stage::Target;

// ---- values --------------------------------------------------------------

std::uint32_t readColour(const Node& node) {
  const std::string s = node.text();
  if (s.size() != 7 || s[0] != '#') node.fail("expected a colour like \"#3366cc\"");
  std::uint32_t value = 0;
  for (std::size_t i = 1; i < 7; ++i) {
    const char c = s[i];
    // Either case of letter is a digit, and -1 marks any other character.
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) node.fail("expected a colour like \"#3366cc\"");
    // Each digit moves the earlier ones up four bits, so "#3366cc" gives 0x3366cc, with red in the
    // highest of the three bytes.
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

stage::Value readValue(const Node& node) {
  // Boolean and number are tried before text, so that such values keep their type when a field is
  // set.
  if (node.isBoolean()) return node.boolean();
  if (node.isNumber()) return node.number();
  return node.text();
}

Target readTarget(const Node& node) {
  auto target = Target::parse(node.name());
  if (!target) node.fail("not a clip name: \"" + node.text() + "\" (self, parent, root, a child, or names joined by .)");
  return *target;
}

stage::FrameRef readFrameRef(const Node& node) {
  // A number is a frame and anything else a label, so a label that reads as a number cannot be
  // jumped to by its name.
  if (node.isNumber()) return node.frame();
  return node.name();
}

std::string readPath(const Node& node) {
  std::string path = node.text();
  if (auto problem = stage::pathProblem(path)) node.fail(*problem + ": \"" + path + "\"");
  return path;
}

// ---- art -----------------------------------------------------------------

stage::Rect readBox(const Node& node) {
  const auto v = node.items();
  if (v.size() != 4) node.fail("expected [x, y, width, height]");
  return {v[0].number(), v[1].number(), v[2].number(), v[3].number()};
}

namespace {

std::pair<int, int> readSpan(const Node& node) {
  // A lone 5 gives the span 5 to 5, and [3, 8] gives 3 to 8; both ends belong to the span, so [4,
  // 4] is allowed too.
  if (node.isNumber()) return {node.frame(), node.frame()};
  const auto v = node.items();
  if (v.size() != 2) node.fail("expected a frame or [first, last]");
  const int from = v[0].frame();
  const int to = v[1].frame();
  if (to < from) node.fail("the last frame comes before the first");
  return {from, to};
}

stage::ArtItem readArtItem(const Node& node) {
  node.allowOnly({"rect", "ellipse", "text", "image", "polygon", "box", "fill", "stroke", "stroke_width", "radius",
                  "size", "bold", "align", "color", "frames", "look", "hit"});
  stage::ArtItem item;
  // Counts the shape keys found. The branches below do not exclude each other, so rect and ellipse
  // together give 2 and no shape gives 0, and both are refused after the last branch.
  int shapes = 0;
  if (auto r = node.get("rect")) item.shape = stage::Shape::Rect, item.box = readBox(*r), ++shapes;
  if (auto e = node.get("ellipse")) item.shape = stage::Shape::Ellipse, item.box = readBox(*e), ++shapes;
  if (auto t = node.get("text")) item.shape = stage::Shape::Text, item.text = t->text(), item.box = readBox(node.need("box")), ++shapes;
  if (auto i = node.get("image")) item.shape = stage::Shape::Image, item.text = readPath(*i), item.box = readBox(node.need("box")), ++shapes;
  if (auto p = node.get("polygon")) {
    item.shape = stage::Shape::Polygon;
    for (const auto& n : p->items()) item.points.push_back(n.number());
    // Points are a flat list of x and y in turn, so six numbers make the smallest polygon and
    // seven are refused for the odd one out. The test must stand before the bounds below, which
    // read the first two numbers.
    if (item.points.size() < 6 || item.points.size() % 2) p->fail("expected at least three points x, y");
    // The box is the smallest one round all the points: 0, 0, 10, 0, 5, 8 gives x 0, y 0, width 10
    // and height 8.
    double minX = item.points[0], maxX = minX, minY = item.points[1], maxY = minY;
    for (std::size_t k = 0; k < item.points.size(); k += 2) {
      minX = std::min(minX, item.points[k]), maxX = std::max(maxX, item.points[k]);
      minY = std::min(minY, item.points[k + 1]), maxY = std::max(maxY, item.points[k + 1]);
    }
    item.box = {minX, minY, maxX - minX, maxY - minY};
    ++shapes;
  }
  if (shapes != 1) node.fail("an art item is exactly one of rect, ellipse, text, image, polygon");
  // A box beside a rect, ellipse or polygon would otherwise go unread, since those shapes bring
  // their own.
  if (item.shape != stage::Shape::Text && node.has("box") && item.shape != stage::Shape::Image) node.need("box").fail("only text and image take a box");
  if (auto f = node.get("fill")) {
    if (f->text() == "none") item.hasFill = false;
    else item.fill = readColour(*f);
  }
  // The order of these steps decides the colour: text drops the colour that `fill` gave and takes
  // the default ink, and `color`, read last, wins for every shape.
  if (item.shape == stage::Shape::Text) item.fill = stage::kTextInk;
  if (auto c = node.get("color")) item.fill = readColour(*c);
  // The flag tells a stroke that was asked for from the colour's default; the width below is set
  // either way.
  if (auto s = node.get("stroke")) item.stroke = readColour(*s), item.hasStroke = true;
  item.strokeWidth = node.optNumber("stroke_width", 1);
  item.radius = node.optNumber("radius", 0);
  item.fontSize = node.optNumber("size", 14);
  item.bold = node.optBoolean("bold", false);
  if (auto a = node.get("align")) {
    const std::string align = a->text();
    if (align != "center" && align != "left") a->fail("expected center or left");
    item.center = align == "center";
  }
  // Without this key the item keeps the span a new ArtItem starts with.
  if (auto fr = node.get("frames")) std::tie(item.from, item.to) = readSpan(*fr);
  if (auto l = node.get("look")) {
    const std::string look = l->text();
    if (look == "up") item.look = stage::ButtonLook::Up;
    else if (look == "over") item.look = stage::ButtonLook::Over;
    else if (look == "down") item.look = stage::ButtonLook::Down;
    else l->fail("expected up, over or down");
  }
  item.hit = node.optBoolean("hit", true);
  return item;
}

}  // namespace

std::vector<stage::ArtItem> readArt(const Node& list) {
  std::vector<stage::ArtItem> out;
  for (const auto& item : list.items()) out.push_back(readArtItem(item));
  return out;
}

// ---- timeline ------------------------------------------------------------

void readTimeline(const Node& node, stage::Symbol& symbol, SymbolTable& table) {
  // "clip" is accepted but changes nothing, so a class keeps the kind it had unless the file says
  // "button".
  if (auto kind = node.get("kind")) {
    const std::string k = kind->text();
    if (k == "button") symbol.kind = stage::SymbolKind::Button;
    else if (k != "clip") kind->fail("expected clip or button");
  }
  // The count is only ever raised: a class that already has more frames than the file says keeps
  // them.
  if (auto frames = node.get("frames")) symbol.frameCount = std::max(symbol.frameCount, frames->frame());
  if (auto labels = node.get("labels")) {
    for (const auto& [label, frame] : labels->entries()) {
      // The frame is not held against frameCount here, since a builder or a script may still add
      // frames; readPackage checks the labels after both.
      symbol.labels.emplace_back(label, frame.frame());
    }
  }
  if (auto children = node.get("children")) {
    for (const auto& child : children->items()) {
      child.allowOnly({"name", "symbol", "frames", "x", "y", "visible"});
      stage::Placement p;
      p.name = child.need("name").name();
      const Node symbolName = child.need("symbol");
      // Rests on readPackage having declared every class of the file before it reads the first
      // timeline; the order of classes in the file then does not matter.
      if (!table.declared(symbolName.name())) symbolName.fail("no class named \"" + symbolName.text() + "\"");
      // The placement shares the table's own Symbol, perhaps still empty at this point, so
      // whatever later passes add to that class is seen through it.
      p.symbol = table.find(symbolName.name());
      p.from = 1;
      // Without `frames` a child stands from frame 1 with no end, so it also covers frames that
      // are added to the class later.
      p.to = INT_MAX;
      if (auto span = child.get("frames")) std::tie(p.from, p.to) = readSpan(*span);
      p.x = child.optNumber("x", 0);
      p.y = child.optNumber("y", 0);
      p.visible = child.optBoolean("visible", true);
      // The spot marks the placement as written in the file: checkNamesApart reports only such
      // placements, and at this spot.
      p.written = child.spot();
      symbol.children.push_back(std::move(p));
    }
  }
  if (auto art = node.get("art")) {
    auto items = readArt(*art);
    // Appended, so art that the class already has stays in front of these items in the list.
    symbol.art.insert(symbol.art.end(), items.begin(), items.end());
  }
  if (auto sound = node.get("sound")) {
    sound->allowOnly({"path", "frame"});
    // The sound belongs to frame 1 unless `frame` names another.
    symbol.sound = stage::TimelineSound{readPath(sound->need("path")), 1};
    if (auto f = sound->get("frame")) symbol.sound->frame = f->frame();
  }
  if (auto hand = node.get("hand_cursor")) symbol.handCursor = hand->boolean();
}

// ---- code ----------------------------------------------------------------

namespace {

// The classes a target's base stands for before anything runs: the clip's
// own class, the package's main class for root, and for parent each class
// that places the clip's class (none where a builder or a slot decides).
std::vector<const stage::Symbol*> baseClasses(const SymbolTable& table, const stage::Symbol& owner, Target::Base base) {
  switch (base) {
    case Target::Base::Self: return {&owner};
    case Target::Base::Root: {
      const auto main = table.main();
      // A missing main class gives an empty list, which the caller takes as nothing to check
      // against.
      return main ? std::vector<const stage::Symbol*>{main.get()} : std::vector<const stage::Symbol*>{};
    }
    case Target::Base::Holder: return table.holdersOf(owner);
  }
  return {};
}

// What the target lacks when its base is `base`: a child on the way, or the
// label or frame it jumps to.
std::optional<std::string> lacks(const stage::Symbol& base, const Target& target, const std::optional<stage::FrameRef>& frame) {
  // Walks the path one child at a time from the base's class to the class of each placement. The
  // walk is as long as the path, so it ends even where classes contain each other.
  const stage::Symbol* at = &base;
  std::string named = Target{target.base, {}}.text();
  // For any base but the clip itself the class is not plain from the statement, so the message
  // names it.
  const std::string of = target.base == Target::Base::Self ? "" : " (class \"" + base.name + "\")";
  for (const auto& name : target.path) {
    const stage::Placement* p = at->placement(name);
    if (!p) return "\"" + named + "\"" + of + " has no child named \"" + name + "\"";
    at = p->symbol.get();
    // Grows with the walk, so the message names the clip where it broke off: for `door.knob`
    // without a knob it is the path up to `door` that has no such child.
    named += "." + name;
  }
  // With no jump to check, reaching the end of the path is enough.
  if (!frame) return std::nullopt;
  // A label must stand on the clip that was reached; a number must not pass its last frame, so
  // frame 12 of a clip of 10 frames is refused.
  if (const auto* label = std::get_if<std::string>(&*frame)) {
    if (!at->frameOfLabel(*label)) return "\"" + named + "\"" + of + " has no label \"" + *label + "\"";
  } else if (std::get<int>(*frame) > at->frameCount) {
    return "\"" + named + "\"" + of + " has only " + std::to_string(at->frameCount) + " frames";
  }
  return std::nullopt;
}

}  // namespace

void checkTargetLater(SymbolTable& table, const Node& where, const stage::Symbol& owner, const Target& target,
                      const stage::FrameRef* frame, SymbolTable::TargetUse use) {
  // The use is noted at once, while the check waits for runChecks.
  table.noteTarget(owner, target, use);
  // The frame is copied because the pointer may lead to a local of the caller, as in `statement`,
  // which is gone when the check runs.
  std::optional<stage::FrameRef> label;
  if (frame) label = *frame;
  // `where`, `target` and `label` are held by value. The table and `owner` are held by reference,
  // so both must still be there at runChecks; a Symbol that the table owns is.
  table.later([&table, where, &owner, target, label] {
    // A holder that places the class in several classes may be any of them:
    // the target is refused only when it stands on none.
    const auto bases = baseClasses(table, owner, target.base);
    // Stays empty when there are no bases, for example a parent that no class's children tell of,
    // and the target then passes unchecked.
    std::optional<std::string> problem;
    for (const stage::Symbol* base : bases) {
      // One base that has the target settles it; otherwise the message is that of the last base
      // tried.
      problem = lacks(*base, target, label);
      if (!problem) return;
    }
    if (!problem) return;
    if (bases.size() > 1) *problem += ", nor has any other class that places \"" + owner.name + "\"";
    where.fail(*problem);
  });
}

namespace {

using Verb = SymbolTable::TargetUse::Verb;

// Turns the statements of one class into actions. `readCode` sets `onClick` and `scriptFrame`
// before it reads each kind of body, and `checked` passes them on, so every target noted tells
// when its code runs.
struct CodeReader {
  stage::Symbol& symbol;
  SymbolTable& table;
  bool onClick = true;  // reading handlers, which pointer events run; else the script of `scriptFrame`
  int scriptFrame = 0;

  Target targetOf(const Node& node, const char* key = "on") {
    // Without the key the statement is about the clip whose code it is.
    if (auto on = node.get(key)) return readTarget(*on);
    return Target::self();
  }

  Target checked(const Node& where, Target target, const stage::FrameRef* frame = nullptr, Verb verb = Verb::Other) {
    checkTargetLater(table, where, symbol, target, frame, {verb, onClick, scriptFrame});
    return target;
  }

  std::vector<Target> targets(const Node& node, Verb verb) {
    std::vector<Target> out;
    // Each name is checked at its own item, so an error points at that name and not at the whole
    // list.
    for (const auto& t : node.list()) out.push_back(checked(t, readTarget(t), nullptr, verb));
    return out;
  }

  // A stop of the clip's own timeline on its frame 1: it rests there.
  void notesRest(const Target& stopped) {
    // All the conditions matter: a stop in a handler waits for a pointer event, one on a later
    // frame comes too late, and a path means that a child stops instead.
    if (!onClick && scriptFrame == 1 && stopped.base == Target::Base::Self && stopped.path.empty())
      table.note(symbol, kRestsOnFrameOne);
  }

  Action plain(const Node& node) {
    // A bare word takes no argument, so its stop and play act on the clip itself.
    const std::string verb = node.text();
    if (verb == "stop") {
      notesRest(Target::self());
      return stage::act::stop();
    }
    if (verb == "play") return stage::act::play();
    if (verb == "stop_all_sounds") return stage::act::stopAllSounds();
    node.fail("unknown statement \"" + verb + "\"");
  }

  Action statement(const Node& node) {
    if (node.isScalar()) return plain(node);
    const auto entries = node.entries();
    if (entries.empty()) node.fail("empty statement");
    // The first key is the verb, whatever follows it: `on` written before `goto_and_play` is
    // refused as an unknown statement "on".
    const std::string verb = entries.front().first;
    const Node& arg = entries.front().second;
    if (verb == "stop" || verb == "play" || verb == "to_front") {
      node.allowOnly({verb});
      // Only `play` counts as starting the clip; `stop` and `to_front` are noted as Other.
      const Target t = checked(arg, readTarget(arg), nullptr, verb == "play" ? Verb::Starts : Verb::Other);
      if (verb == "stop") notesRest(t);
      return verb == "stop" ? stage::act::stop(t) : verb == "play" ? stage::act::play(t) : stage::act::bringToFront(t);
    }
    if (verb == "goto_and_play" || verb == "goto_and_stop") {
      node.allowOnly({verb, "on"});
      const auto frame = readFrameRef(arg);
      // Both jumps count as starting the clip, even the one that stops there, because either can
      // bring it to a later frame.
      const Target t = checked(node, targetOf(node), &frame, Verb::Starts);
      return verb == "goto_and_play" ? stage::act::gotoAndPlay(t, frame) : stage::act::gotoAndStop(t, frame);
    }
    if (verb == "show" || verb == "hide") {
      node.allowOnly({verb});
      // One action for each clip, in the order of the list, joined so that the statement still
      // gives a single Action.
      Script each;
      for (const auto& t : targets(arg, verb == "show" ? Verb::Shows : Verb::Other))
        each.push_back(stage::act::setVisible(t, verb == "show"));
      return sequence(std::move(each));
    }
    if (verb == "move") {
      node.allowOnly({"move", "x", "y"});
      // An axis that is not written stays empty and is passed on so: `move` with only x set to 40
      // hands over 40 and no y.
      std::optional<double> x, y;
      if (auto n = node.get("x")) x = n->number();
      if (auto n = node.get("y")) y = n->number();
      if (!x && !y) node.fail("move needs x or y");
      return stage::act::setPosition(checked(arg, readTarget(arg)), x, y);
    }
    if (verb == "hand_cursor") {
      node.allowOnly({verb, "on"});
      return stage::act::setHandCursor(checked(node, targetOf(node)), arg.boolean());
    }
    if (verb == "set") {
      node.allowOnly({verb, "on"});
      // The target is read and noted once for the whole statement, however many fields it sets.
      const Target t = checked(node, targetOf(node));
      Script each;
      for (const auto& [name, value] : arg.entries()) each.push_back(stage::act::setField(t, name, readValue(value)));
      return sequence(std::move(each));
    }
    if (verb == "listen") {
      node.allowOnly({verb, "handler", "on"});
      const auto event = stage::eventByName(arg.text());
      if (!event) arg.fail("expected click, press, release, over or out");
      const Node handler = node.need("handler");
      const std::string name = handler.name();
      // The handler may be written further down or not be read yet, so its name is looked up at
      // runChecks. It must belong to the class whose code this is, even when `on` names another
      // clip. The capture copies the node and the name and keeps a pointer to the Symbol, which
      // outlives this reader.
      table.later([handler, name, owner = &symbol] {
        if (!owner->handlers.count(name)) handler.fail("no handler named \"" + name + "\" in \"" + owner->name + "\"");
      });
      return stage::act::listen(checked(node, targetOf(node)), *event, name);
    }
    if (verb == "play_sound") {
      node.allowOnly({verb, "channel", "object"});
      return stage::act::playSound(readPath(arg), node.optText("channel", ""), node.optText("object", ""));
    }
    if (verb == "stop_channel") {
      node.allowOnly({verb});
      return stage::act::stopChannel(arg.name());
    }
    if (verb == "host") {
      node.allowOnly({verb, "arg"});
      return stage::act::hostCommand(arg.name(), node.optText("arg", ""));
    }
    node.fail("unknown statement \"" + verb + "\"");
  }

  static Action sequence(Script steps) {
    // A single step is returned as it is, without a wrapper; an empty list gives an action that
    // does nothing.
    if (steps.size() == 1) return std::move(steps.front());
    // The action owns its steps, since it runs long after the reader is gone.
    return [steps = std::move(steps)](stage::Context& c) {
      for (const auto& s : steps) s(c);
    };
  }

  Script script(const Node& list) {
    Script out;
    for (const auto& item : list.list()) out.push_back(statement(item));
    return out;
  }
};

}  // namespace

void readCode(const Node& node, stage::Symbol& symbol, SymbolTable& table) {
  // Starts with `onClick` true, so handlers must be read before the switch below.
  CodeReader reader{symbol, table};
  if (auto handlers = node.get("handlers")) {
    for (const auto& [name, body] : handlers->entries()) {
      // Also refuses a name that a builder has already given a handler, instead of replacing that
      // handler.
      if (symbol.handlers.count(name)) body.fail("handler \"" + name + "\" is defined twice");
      symbol.handlers[name] = reader.script(body);
    }
  }
  // From here on, targets are noted as used on entering a frame.
  reader.onClick = false;
  if (auto scripts = node.get("scripts")) {
    for (const auto& [frameText, body] : scripts->entries()) {
      int frame = 0;
      try {
        std::size_t used = 0;
        frame = std::stoi(frameText, &used);
        // stoi stops at the first character it cannot use: "12x" gives 12 with 2 of 3 characters
        // used, so it becomes 0 and is refused. Text without a number, or one too large for int,
        // throws and ends the same way.
        if (used != frameText.size()) frame = 0;
      } catch (const std::exception&) {
        frame = 0;
      }
      if (frame < 1) body.fail("a script key is a frame number from 1");
      // A script past the end lengthens the class: one on frame 12 of a class of 10 frames makes
      // it 12.
      symbol.frameCount = std::max(symbol.frameCount, frame);
      // Must be set before the body is read, because `checked` and `notesRest` take the frame from
      // here.
      reader.scriptFrame = frame;
      auto steps = reader.script(body);
      // Steps already on this frame stay and run first in the list, with the file's own added
      // behind them.
      auto& at = symbol.scripts[frame];
      at.insert(at.end(), std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
    }
  }
}

}  // namespace format
