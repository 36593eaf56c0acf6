// The armed roll and pitch captions beneath the mode annunciations, drawn plain: the armed roll mode
// (LOC, LNAV, ROLL OUT) and the armed pitch mode (GS, VNAV, flare). -1 hides them.
#pragma once

#include "gauges/flight_display/mode_annunciations.h"

double ArmedRollPicture(const AnnunciationWords& words, const AnnunciationInputs& inputs);
double ArmedPitchPicture(const AnnunciationWords& words, const AnnunciationInputs& inputs);
