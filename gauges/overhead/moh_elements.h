// The "MOH" gauge's element callbacks: the push-button faces over the ON legends.
#pragma once

#include "module/records.h"

double TORVIK_CALL UnlitCapDay(GaugeElement* element);
double TORVIK_CALL UnlitCapNight(GaugeElement* element);
