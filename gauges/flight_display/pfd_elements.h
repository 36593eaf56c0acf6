// The "PFD" gauge's element callbacks: each reads its element's sources and the gauge's records,
// calls its rule and shows what the rule decided.
#pragma once

#include "module/records.h"

// Attitude.
double TORVIK_CALL SphereVertical(GaugeElement* element);
// Keeps state between calls, so its result can depend on earlier frames.
double TORVIK_CALL BankPointerNeedle(GaugeElement* element);
double TORVIK_CALL SideslipPointerNeedle(GaugeElement* element);
// Expects the slider's vertical source to be set; the roll bar uses the horizontal one.
double TORVIK_CALL FlightDirectorPitchBarSlider(GaugeElement* element);
double TORVIK_CALL FlightDirectorRollBarSlider(GaugeElement* element);
// Navigation receiver.
double TORVIK_CALL LocalizerScaleIcon(GaugeElement* element);
double TORVIK_CALL GlideslopeScaleIcon(GaugeElement* element);
double TORVIK_CALL MarkerBeaconIcon(GaugeElement* element);
// The first source must hold identifier characters, not a number. The result is 0 whatever the
// text.
double TORVIK_CALL StationIdentifierReadout(GaugeElement* element);
double TORVIK_CALL CourseReadout(GaugeElement* element);
double TORVIK_CALL DmeReadout(GaugeElement* element);
// Heading.
double TORVIK_CALL HeadingRoseSprite(GaugeElement* element);
double TORVIK_CALL SelectedHeadingMarkerSprite(GaugeElement* element);
double TORVIK_CALL SelectedHeadingReadout(GaugeElement* element);
// Speed.
double TORVIK_CALL SpeedTapeImage(GaugeElement* element);
// Its moving-image source is a speed limit in 128ths of a knot.
double TORVIK_CALL SpeedLimitMarkerImage(GaugeElement* element);
double TORVIK_CALL SelectedSpeedMarkerSlider(GaugeElement* element);
double TORVIK_CALL MachReadout(GaugeElement* element);
// Needs two text sources, the selected airspeed and the selected Mach, in the order its rule
// expects.
double TORVIK_CALL SelectedSpeedReadout(GaugeElement* element);
// Altitude.
double TORVIK_CALL AltitudeTapeImage(GaugeElement* element);
// Ignores its element, so changing that element's source has no effect.
double TORVIK_CALL GroundBandImage(GaugeElement* element);
double TORVIK_CALL SelectedAltitudeMarkerImage(GaugeElement* element);
double TORVIK_CALL SelectedAltitudeThousandsReadout(GaugeElement* element);
double TORVIK_CALL SelectedAltitudeHundredsReadout(GaugeElement* element);
double TORVIK_CALL BaroSettingReadout(GaugeElement* element);
// Returns picture 1 while the STD setting is on and -1 otherwise.
double TORVIK_CALL StdCaptionIcon(GaugeElement* element);
double TORVIK_CALL RadioAltitudeReadout(GaugeElement* element);
// Vertical speed.
double TORVIK_CALL VerticalSpeedNeedleSprite(GaugeElement* element);
double TORVIK_CALL ClimbRateReadout(GaugeElement* element);
// Has a side effect that the minimums alert depends on: removing this element would leave the
// stored rate unchanged from frame to frame.
double TORVIK_CALL DescentRateReadout(GaugeElement* element);
// Alerts.
double TORVIK_CALL MinimumsReadoutText(GaugeElement* element);
// Compares shared autopilot records, not a source of its own.
double TORVIK_CALL AltitudeAlertIcon(GaugeElement* element);
double TORVIK_CALL AlwaysHiddenIcon(GaugeElement* element);
// Flight mode annunciations.
double TORVIK_CALL AutopilotStatusIcon(GaugeElement* element);
// Ignores its element, as do the pitch and armed icons.
double TORVIK_CALL RollModeIcon(GaugeElement* element);
// Its icon source must be the autothrottle's armed switch.
double TORVIK_CALL AutothrottleModeIcon(GaugeElement* element);
double TORVIK_CALL PitchModeIcon(GaugeElement* element);
double TORVIK_CALL ArmedRollIcon(GaugeElement* element);
double TORVIK_CALL ArmedPitchIcon(GaugeElement* element);
