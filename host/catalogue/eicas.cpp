// The names of the elements and mouse areas of the upper EICAS, the master lights and the autobrake selector
// ("EICAS", "MC", "ABK").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

std::span<const GaugeNames> EicasNames() { return {}; }

}  // namespace torvik_host
