/*
 * Wraps a YAML tree so that each value read is checked and each failure names its file, place and
 * field path. Node::parse makes the root; items, entries and get hand out child nodes that share
 * the file name and extend the path. Type checks happen on reading, not on parsing, so a wrong
 * value goes unnoticed until some caller asks for it. Failures leave as Error, mostly through fail
 * and failKey.
 */
#include "format/node.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "format/syntax_hint.h"

namespace format {

namespace {
// "file:line:column", or the file alone where the text has no place (an empty file).
std::string placeOf(const std::string& file, int line, int column) {
  return line > 0 ? file + ":" + std::to_string(line) + ":" + std::to_string(column) : file;
}
}  // namespace

Error::Error(const std::string& file, int line, int column, const std::string& field, const std::string& reason)
    : std::runtime_error(placeOf(file, line, column) + ": " + (field.empty() ? std::string() : field + ": ") + reason),
      file_(file),
      line_(line),
      field_(field),
      reason_(reason) {}

Node::Node(YAML::Node node, std::shared_ptr<const std::string> file, std::string field)
    : node_(std::move(node)), file_(std::move(file)), field_(std::move(field)) {}

Node Node::parse(const std::string& text, const std::string& fileName) {
  // One string shared by the whole tree; nodes copied out of it keep the name alive.
  auto file = std::make_shared<const std::string>(fileName);
  try {
    return Node(YAML::Load(text), file, "");
  } catch (const YAML::ParserException& e) {
    // yaml-cpp counts lines and columns from 0, messages count from 1. This handler must stand
    // before the one for YAML::Exception, its base class, or the hint would never be added.
    const int line = e.mark.line + 1, column = e.mark.column + 1;
    const auto hint = syntaxHint(text, line, column);
    throw Error(fileName, line, column, "", "YAML syntax error: " + e.msg + (hint ? " (" + *hint + ")" : ""));
  } catch (const YAML::Exception& e) {
    throw Error(fileName, e.mark.line + 1, e.mark.column + 1, "", e.msg);
  }
}

namespace {
stage::SourceSpot spotOf(const YAML::Mark& mark) {
  return mark.line < 0 ? stage::SourceSpot{} : stage::SourceSpot{mark.line + 1, mark.column + 1};
}
}  // namespace

stage::SourceSpot Node::spot() const { return spotOf(node_.Mark()); }

stage::SourceSpot Node::keySpot(const std::string& key) const {
  // Walks the pairs because a lookup by key would yield the value, whose mark is not that of the
  // key.
  if (node_.IsMap())
    for (const auto& entry : node_)
      if (entry.first.IsScalar() && entry.first.Scalar() == key) return spotOf(entry.first.Mark());
  return {};
}

// Searches depth first, testing a node before its children, so the outermost of several nodes at
// one spot is found. Reading the maps through entries means a repeated key met on the way throws.
std::optional<Node> Node::at(stage::SourceSpot where) const {
  const auto here = spot();
  if (here.line == where.line && here.column == where.column) return *this;
  std::vector<Node> inner;
  if (node_.IsMap())
    for (auto& [key, value] : entries()) inner.push_back(std::move(value));
  if (node_.IsSequence()) inner = items();
  for (const auto& node : inner)
    if (auto found = node.at(where)) return found;
  return std::nullopt;
}

void Node::fail(const std::string& reason) const {
  const auto at = spot();
  throw Error(*file_, at.line, at.column, field_, reason);
}

// Points at the key itself and adds it to the path, so the error is placed even if the value is
// empty.
void Node::failKey(const std::string& key, const std::string& reason) const {
  const auto at = keySpot(key);
  throw Error(*file_, at.line, at.column, field_.empty() ? key : field_ + "." + key, reason);
}

void Node::expect(bool ok, const char* what) const {
  if (!ok) fail(std::string("expected ") + what);
}

std::string Node::text() const {
  expect(node_.IsScalar(), "a single value");
  return node_.Scalar();
}

std::string Node::name() const {
  std::string s = text();
  if (s.empty()) fail("expected a name, found nothing");
  return s;
}

bool Node::isNumber() const {
  if (!node_.IsScalar() || isQuoted()) return false;
  double value;
  // yaml-cpp also decodes .inf and .nan as doubles; the finite check keeps them out.
  return YAML::convert<double>::decode(node_, value) && std::isfinite(value);
}

// Accepts just these two spellings; others that YAML readers often take, such as yes or on, stay
// text.
bool Node::isBoolean() const {
  if (!node_.IsScalar() || isQuoted()) return false;
  const std::string& s = node_.Scalar();
  return s == "true" || s == "false";
}

double Node::number() const {
  expect(isNumber(), "a number");
  return node_.as<double>();
}

int Node::integer() const {
  const double value = number();
  // The limit keeps the cast within the range of int. 3.0 passes as 3, while 2.5 fails.
  if (value != std::floor(value) || std::fabs(value) > 1e9) fail("expected a whole number");
  return static_cast<int>(value);
}

int Node::frame() const {
  const int value = integer();
  if (value < 1) fail("frames count from 1");
  return value;
}

bool Node::boolean() const {
  expect(isBoolean(), "true or false");
  return node_.Scalar() == "true";
}

std::vector<Node> Node::items() const {
  expect(node_.IsSequence(), "a list");
  // Items count from 1, as an author counts slides and rows.
  std::vector<Node> out;
  std::size_t k = 0;
  for (const auto& item : node_) out.emplace_back(item, file_, field_ + "[" + std::to_string(++k) + "]");
  return out;
}

// Anything but a sequence, an empty value included, becomes the single element and keeps its own
// path without an index.
std::vector<Node> Node::list() const {
  if (node_.IsSequence()) return items();
  return {*this};
}

std::vector<std::pair<std::string, Node>> Node::entries() const {
  expect(node_.IsMap(), "a map of keys");
  std::vector<std::pair<std::string, Node>> out;
  for (const auto& entry : node_) {
    // The key gets the map's path but its own mark, so a repeated key is reported where it appears
    // the second time. A key that isn't a scalar fails in text().
    Node key(entry.first, file_, field_);
    const std::string k = key.text();
    if (std::any_of(out.begin(), out.end(), [&](const auto& e) { return e.first == k; }))
      key.fail("key \"" + k + "\" appears twice");
    out.emplace_back(k, Node(entry.second, file_, field_.empty() ? k : field_ + "." + k));
  }
  return out;
}

// False for a node that isn't a map, where get would throw. A key written with no value counts as
// present.
bool Node::has(const std::string& key) const { return node_.IsMap() && static_cast<bool>(node_[key]); }

std::optional<Node> Node::get(const std::string& key) const {
  expect(node_.IsMap(), "a map of keys");
  const YAML::Node child = node_[key];
  if (!child) return std::nullopt;
  return Node(child, file_, field_.empty() ? key : field_ + "." + key);
}

Node Node::need(const std::string& key) const {
  auto child = get(key);
  // An absent key has no place of its own, so the error stands at the map.
  if (!child) fail("missing key \"" + key + "\"");
  return *child;
}

// Stops at the first unknown key in file order. Through entries it also rejects repeated keys and
// nodes that aren't maps.
void Node::allowOnly(std::initializer_list<std::string_view> allowed) const {
  for (const auto& entry : entries())
    if (std::find(allowed.begin(), allowed.end(), entry.first) == allowed.end()) failKey(entry.first, "unknown key");
}

// The fallback, here and in the two methods below, stands in for an absent key only; a key with an
// empty value or one of the wrong type still fails.
std::string Node::optText(const std::string& key, std::string fallback) const {
  auto child = get(key);
  return child ? child->text() : fallback;
}

double Node::optNumber(const std::string& key, double fallback) const {
  auto child = get(key);
  return child ? child->number() : fallback;
}

bool Node::optBoolean(const std::string& key, bool fallback) const {
  auto child = get(key);
  return child ? child->boolean() : fallback;
}

}  // namespace format
