// The names of the elements and mouse areas of the lower EICAS ("EICAS2").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

std::span<const GaugeNames> LowerEicasNames() { return {}; }

}  // namespace torvik_host
