// Compiled on its own with a layer's include path: it builds where the sound layer may be read
// (sound/ and above) and must not where it may not (the platform).
#include "sound/sound_handles.h"
