// The three push-on/push-off override switches of the ground proximity panel (G/S, FLAP, GEAR) and
// their amber legends. Each switch is a shared word that the ground-proximity priority reads.
#pragma once

#include <cstdint>

// A push: 1 if the word was 0, else 0.
void PushInhibitSwitch(int32_t& inhibit);
// The legend: picture 0 while the switch is engaged, hidden otherwise, whatever the lighting.
double InhibitLegendPicture(int32_t inhibit);
