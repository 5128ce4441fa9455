#pragma once
// A read-only view of one node of a package file that knows where it stands
// (file, line, column, field path), so that every error can say so.
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "stage/symbol.h"

namespace format {

// An error in a package file: "file:line:column: field: reason".
class Error : public std::runtime_error {
 public:
  Error(const std::string& file, int line, int column, const std::string& field, const std::string& reason);
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& field() const { return field_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  int line_;
  std::string field_;
  std::string reason_;
};

class Node {
 public:
  Node(YAML::Node node, std::shared_ptr<const std::string> file, std::string field);

  // Parses a whole file's text; malformed YAML becomes an Error.
  static Node parse(const std::string& text, const std::string& fileName);

  const std::string& field() const { return field_; }
  const std::string& file() const { return *file_; }
  stage::SourceSpot spot() const;
  // Where the key `key` of this map stands; none where it has no such key.
  stage::SourceSpot keySpot(const std::string& key) const;
  // The node of this one's tree that stands at `spot` (a placement that a
  // built class remembers), with its field path.
  std::optional<Node> at(stage::SourceSpot spot) const;
  [[noreturn]] void fail(const std::string& reason) const;
  // Fails at the key `key` of this map, which is what is wrong.
  [[noreturn]] void failKey(const std::string& key, const std::string& reason) const;

  bool isMap() const { return node_.IsMap(); }
  bool isSequence() const { return node_.IsSequence(); }
  bool isScalar() const { return node_.IsScalar(); }
  bool isNull() const { return node_.IsNull(); }
  // A scalar written in quotes is always text, never a number or a Boolean.
  bool isQuoted() const { return node_.IsScalar() && node_.Tag() == "!"; }

  std::string text() const;     // any scalar
  std::string name() const;     // a non-empty scalar
  double number() const;
  int integer() const;
  int frame() const;            // an integer from 1
  bool boolean() const;
  bool isNumber() const;
  bool isBoolean() const;

  std::vector<Node> items() const;                          // a sequence
  std::vector<std::pair<std::string, Node>> entries() const;  // a map, in file order
  // The same as items(), but a single scalar or map reads as a list of one.
  std::vector<Node> list() const;

  bool has(const std::string& key) const;
  std::optional<Node> get(const std::string& key) const;
  Node need(const std::string& key) const;
  // Rejects any key of this map that is not in `allowed`.
  void allowOnly(std::initializer_list<std::string_view> allowed) const;

  std::string optText(const std::string& key, std::string fallback) const;
  double optNumber(const std::string& key, double fallback) const;
  bool optBoolean(const std::string& key, bool fallback) const;

 private:
  void expect(bool ok, const char* what) const;
  YAML::Node node_;
  std::shared_ptr<const std::string> file_;
  std::string field_;
};

}  // namespace format
