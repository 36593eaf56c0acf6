// The names of the elements and mouse areas of the gear lever and the ground proximity panels ("GEAR", "GNDP",
// "GNDP2").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

std::span<const GaugeNames> GroundProximityNames() { return {}; }

}  // namespace torvik_host
