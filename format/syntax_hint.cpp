#include "format/syntax_hint.h"

#include <utility>
#include <vector>

namespace format {

namespace {

struct Opening {
  char mark;
  int line;
  int column;
};

// The open constructs at a point of the text: flow maps and lists, and the
// quoted text the point stands in, if any.
struct Open {
  std::vector<Opening> flows;
  std::optional<Opening> quote;
  int blockIndent = -1;  // while >= 0: the lines of a block scalar, deeper than this, are skipped
  // The first quoted text that ran over lines, and the line it closed on: a
  // quote left open there swallows what follows up to the next quote, so the
  // parser may stop far below it, with nothing open any more.
  std::optional<std::pair<Opening, int>> spanned;
};

// Reads one line (or the part of it before the point) into `open`. A quote,
// "[" or "{" opens a construct only where a value begins: at the start of a
// line, after ": ", "- ", "[", "{" or ",". Elsewhere it is part of plain text.
void scanLine(std::string_view row, int number, Open& open) {
  const std::size_t indent = row.find_first_not_of(' ');
  if (open.blockIndent >= 0) {
    if (indent == std::string_view::npos || static_cast<int>(indent) > open.blockIndent) return;
    open.blockIndent = -1;
  }
  bool valueStart = true;
  for (std::size_t k = 0; k < row.size(); ++k) {
    const char c = row[k];
    const int column = static_cast<int>(k) + 1;
    if (open.quote) {
      if (open.quote->mark == '"' && c == '\\') {
        ++k;
      } else if (c == open.quote->mark) {
        if (c == '\'' && k + 1 < row.size() && row[k + 1] == '\'') {
          ++k;  // '' is one quote inside
        } else {
          if (open.quote->line != number && !open.spanned) open.spanned = {{*open.quote, number}};
          open.quote.reset();
          valueStart = false;
        }
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') continue;
    if (c == '#' && (k == 0 || row[k - 1] == ' ' || row[k - 1] == '\t')) return;
    const bool blankAfter = k + 1 == row.size() || row[k + 1] == ' ' || row[k + 1] == '\r';
    if (valueStart && (c == '"' || c == '\'')) {
      open.quote = Opening{c, number, column};
    } else if (valueStart && (c == '[' || c == '{')) {
      open.flows.push_back({c, number, column});
    } else if (valueStart && (c == '|' || c == '>') && open.flows.empty()) {
      open.blockIndent = static_cast<int>(indent);
      return;
    } else if (!open.flows.empty() && (c == ']' || c == '}')) {
      if (open.flows.back().mark == (c == ']' ? '[' : '{')) open.flows.pop_back();
      valueStart = false;
    } else if (!open.flows.empty() && c == ',') {
      valueStart = true;
    } else if ((c == ':' || (c == '-' && valueStart)) && blankAfter) {
      valueStart = true;
    } else {
      valueStart = false;
    }
  }
}

}  // namespace

std::optional<std::string> syntaxHint(std::string_view text, int line, int column) {
  Open open;
  std::size_t from = 0;
  for (int number = 1; number <= line && from <= text.size(); ++number) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    std::string_view row = text.substr(from, end - from);
    if (number == line) row = row.substr(0, std::min(row.size(), static_cast<std::size_t>(std::max(column - 1, 0))));
    scanLine(row, number, open);
    from = end + 1;
  }
  const auto where = [](const Opening& o) {
    return "line " + std::to_string(o.line) + ", column " + std::to_string(o.column) + ",";
  };
  if (open.quote) return "the quoted text opened on " + where(*open.quote) + " is still open there";
  if (!open.flows.empty())
    return std::string("the \"") + open.flows.back().mark + "\" opened on " + where(open.flows.back()) +
           " is still open there";
  if (open.spanned)
    return "the quoted text opened on " + where(open.spanned->first) + " runs on to line " +
           std::to_string(open.spanned->second);
  return std::nullopt;
}

}  // namespace format
