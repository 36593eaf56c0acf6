// Placeholder until the sound layer lands: every alert is silent.
#include "sound/alert_sound.h"

void PlayAlert(AlertSound*, int32_t, int32_t) {}
void StartAlertSounds() {}
void StopAlertSounds() {}
