// The lighting callbacks many gauges share: day, lit and night pictures chosen by the words the
// "AP" gauge decides each frame.
#pragma once

#include "module/element_source.h"
#include "module/records.h"

double TORVIK_CALL LitWhenBacklight(GaugeElement* element);
double TORVIK_CALL LitWhenNight(GaugeElement* element);
double TORVIK_CALL NightPicture(GaugeElement* element);
double TORVIK_CALL DayPicture(GaugeElement* element);
double TORVIK_CALL OverheadNightArtwork(GaugeElement* element);

// The whole-panel flood-light picture: shows (0) while its switch (the element's value) is on outside
// daytime, whatever the lighting power.
double PanelLightOverlayPicture(double switch_value, double time_of_day);
double TORVIK_CALL PanelLightOverlay(GaugeElement* element);

// Lights lit straight from their own variable: the icon's one picture (0) while the element's value is
// not zero, hidden while it is. The radio panel's audio lights and the lower display's electrical
// pictures work this way.
double LitWhenNonZeroPicture(double value);
double TORVIK_CALL LitWhenNonZero(GaugeElement* element);
