/*
 * Packs doubles into event words through the saturating signed conversion.
 */
#include "module/numbers.h"

#include <cmath>

// For example, -1.5 gives 0xFFFFFFFF, while 3e9 saturates to 0x7FFFFFFF.
uint32_t EventValue(double value) { return static_cast<uint32_t>(TruncateToInt32(value)); }
