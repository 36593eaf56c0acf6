#include "host/support/suggest.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

namespace torvik_host {

size_t EditDistance(std::string_view a, std::string_view b) {
    // The table of the distances between prefixes, three rows at a time: a swap of two neighbours
    // ("nigth") looks back two rows.
    std::vector<size_t> before(b.size() + 1), previous(b.size() + 1), row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1, substitution});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return previous[b.size()];
}

namespace {
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}
}  // namespace

std::optional<std::string> Nearest(std::string_view written, std::span<const std::string> candidates, bool close_only) {
    // Letters' case counts for nothing ("ap" is "AP"), except that a candidate written exactly so wins a tie.
    const std::string lowered = Lowered(written);
    const std::string* best = nullptr;
    size_t best_distance = 0;
    for (const std::string& candidate : candidates) {
        const size_t distance = 2 * EditDistance(lowered, Lowered(candidate)) + (candidate == written ? 0 : 1);
        if (best == nullptr || distance < best_distance) {
            best = &candidate;
            best_distance = distance;
        }
    }
    if (best == nullptr) return std::nullopt;
    if (close_only && best_distance / 2 > std::max<size_t>(1, std::max(written.size(), best->size()) / 3))
        return std::nullopt;
    return *best;
}

std::string DidYouMean(std::string_view written, std::span<const std::string> candidates, bool close_only) {
    const auto nearest = Nearest(written, candidates, close_only);
    return nearest ? fmt::format("; did you mean \"{}\"?", *nearest) : std::string();
}

}  // namespace torvik_host
