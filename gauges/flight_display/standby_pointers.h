// The pointers of the standby instruments: the altimeter turns once per 1000 ft, the airspeed
// pointer reads 30 to 450 kt.
#pragma once

double AltimeterPointer(double altitude_ft);
double AirspeedPointer(double airspeed_kt);
