// The names of the elements and mouse areas of the flight display, the EFIS control panel and the standby
// instruments ("PFD", "GS", "BALT", "BASI").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

std::span<const GaugeNames> FlightDisplayNames() { return {}; }

}  // namespace torvik_host
