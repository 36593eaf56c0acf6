// The aircraft model's trigonometry and powers, written out in additions, multiplications and
// divisions only (with the exactly rounded square root and scaling by powers of two), so that the
// Linux host and the Windows test host, whose C libraries round sin, atan2 or pow differently in the
// last bit, fly the same aircraft to the same bit and print the same timelines. The polynomials are
// the classic minimax ones of the public-domain fdlibm, accurate to about one unit in the last place
// over the ranges the aircraft uses.
#pragma once

namespace torvik_host::flight_math {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDegrees = 180.0 / kPi;  // degrees per radian

double Sin(double x);
double Cos(double x);
double Atan(double x);
double Atan2(double y, double x);  // in (-pi, pi]; 0 for (0, 0)
double Exp(double x);
double Log(double x);              // x > 0; minus a huge number for 0 and below
double Pow(double x, double y);    // x > 0; 0 for x = 0 and y > 0
double Sqrt(double x);             // 0 for negative x

double Clamp(double value, double low, double high);
// An angle in degrees brought into [0, 360).
double Wrap360(double degrees);
// The difference target - present in degrees, brought into (-180, 180].
double AngleDifference(double target, double present);

}  // namespace torvik_host::flight_math
