#pragma once
// Where to look when the YAML parser gives up: the flow map or list, or the
// quoted text, that is still open at the point of the error, else a quoted
// text that ran over lines before it. A light scan of
// brackets and quotes, enough to point an author at the line where the
// construct began; the parser's own message and line come first.
#include <optional>
#include <string>
#include <string_view>

namespace format {

// Lines and columns count from 1, as in every error. Nothing when nothing is
// open there.
std::optional<std::string> syntaxHint(std::string_view text, int line, int column);

}  // namespace format
