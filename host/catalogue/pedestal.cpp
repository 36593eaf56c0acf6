// The names of the elements and mouse areas of the pedestal ("RADIO", "THR", "MFDC").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

std::span<const GaugeNames> PedestalNames() { return {}; }

}  // namespace torvik_host
