// The names of the elements and mouse areas of the overhead panels ("OH", "MOH").
#include "host/catalogue/catalogue.h"

namespace torvik_host {

std::span<const GaugeNames> OverheadNames() { return {}; }

}  // namespace torvik_host
