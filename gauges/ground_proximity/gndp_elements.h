// The "GNDP" gauge's legends, each lit while its override switch is engaged.
#pragma once

#include "module/records.h"

double TORVIK_CALL GsInhibitLegend(GaugeElement* element);
double TORVIK_CALL FlapInhibitLegend(GaugeElement* element);
double TORVIK_CALL GearInhibitLegend(GaugeElement* element);
