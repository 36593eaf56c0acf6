// Compiled on its own with a layer's include path: it builds where the shared panel state may be
// read (state/ and above) and must not where it may not (sound/ and below).
#include "state/panel_state.h"
