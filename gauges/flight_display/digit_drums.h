// The rolling digit drums of the speed and altitude readouts, on the flight display and on the
// standby instruments. A drum stands still on its digit and turns to the next one during the last
// knot (speed) or the last ten feet (altitude) before its digit changes; the rolling position meets
// the still one at both ends. The speed drums read at least 30 kt.
#pragma once

double SpeedUnitsDrum(double airspeed_kt);
double SpeedTensDrum(double airspeed_kt);
double SpeedHundredsDrum(double airspeed_kt);

double AltitudeTwentiesDrum(double altitude_ft);
double AltitudeHundredsDrum(double altitude_ft);
double AltitudeThousandsDrum(double altitude_ft);
double AltitudeTenThousandsDrum(double altitude_ft);
