/*
 * Joins the name tables of the gauge groups into one list and answers lookups in it. A gauge name
 * is first resolved to its row, then a 1-based position picks an element or area name from that
 * row. Values of panel words are looked up separately, by word and number. Failed lookups give
 * null or an empty view instead of an error.
 */
#include "host/catalogue/catalogue.h"

#include <vector>

namespace torvik_host {

std::span<const GaugeNames> GaugeCatalogue() {
    // Built on the first call and never changed afterwards, so the pointers FindGaugeNames returns
    // into it stay valid.
    static const std::vector<GaugeNames> catalogue = [] {
        std::vector<GaugeNames> all;
        // A new group is found by the lookups only once its function is listed here; the list
        // order becomes the catalogue order.
        for (auto group : {AutopilotNames, EicasNames, LowerEicasNames, FlightDisplayNames, GroundProximityNames,
                           OverheadNames, PedestalNames}) {
            const std::span<const GaugeNames> names = group();
            all.insert(all.end(), names.begin(), names.end());
        }
        return all;
    }();
    return catalogue;
}

const GaugeNames* FindGaugeNames(std::string_view gauge) {
    for (const GaugeNames& names : GaugeCatalogue()) {
        if (names.gauge == gauge) return &names;
    }
    return nullptr;
}

std::string_view ElementName(std::string_view gauge, int index) {
    const GaugeNames* names = FindGaugeNames(gauge);
    // Index 0 needs its own test: it would pass the size check and then read entry -1. For "AP",
    // 30 reads entry 29 and 31 gives an empty name.
    if (names == nullptr || index < 1 || static_cast<size_t>(index) > names->elements.size()) return {};
    return names->elements[static_cast<size_t>(index - 1)];
}

std::string_view AreaName(std::string_view gauge, int index) {
    const GaugeNames* names = FindGaugeNames(gauge);
    if (names == nullptr || index < 1 || static_cast<size_t>(index) > names->areas.size()) return {};
    return names->areas[static_cast<size_t>(index - 1)];
}

std::string_view ValueNameOf(std::string_view word, double value) {
    for (const WordValueNames& names : WordValueCatalogue()) {
        if (names.word != word) continue;
        for (const ValueName& named : names.values) {
            // The match is exact, so 4.0 finds the name for 4 and 4.5 finds none.
            if (static_cast<double>(named.value) == value) return named.name;
        }
    }
    return {};
}

}  // namespace torvik_host
