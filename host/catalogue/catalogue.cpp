#include "host/catalogue/catalogue.h"

#include <vector>

namespace torvik_host {

std::span<const GaugeNames> GaugeCatalogue() {
    static const std::vector<GaugeNames> catalogue = [] {
        std::vector<GaugeNames> all;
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

}  // namespace torvik_host
