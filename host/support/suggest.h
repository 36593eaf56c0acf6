// "Did you mean ...": the nearest of a set of known texts to one a person wrote, for messages about
// mistyped commands, gauges, panel words, variables and expressions.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace torvik_host {

// The number of single-character insertions, deletions, substitutions and swaps of neighbours that
// turn `a` into `b`.
size_t EditDistance(std::string_view a, std::string_view b);

// The candidate nearest to `written` (ties go to the earlier candidate), or nothing when there is no
// candidate. With `close_only`, only a candidate near enough to be a slip of the keyboard (at most a
// third of the text, and at least one character, differs).
std::optional<std::string> Nearest(std::string_view written, std::span<const std::string> candidates,
                                   bool close_only = false);

// "; did you mean \"run\"?" or an empty text.
std::string DidYouMean(std::string_view written, std::span<const std::string> candidates, bool close_only = false);

}  // namespace torvik_host
