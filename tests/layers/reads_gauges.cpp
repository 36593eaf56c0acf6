// Compiled on its own with a layer's include path: it builds where the gauges may be read (the
// gauges themselves) and must not where they may not (module/ and below).
#include "gauges/autopilot/ap_definition.h"
