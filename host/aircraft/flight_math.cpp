/*
 * Computes trigonometric, exponential and logarithmic functions from fixed polynomials, with the
 * clamping and angle wrapping that accompany them. Sin and Cos share one path: Reduce brings the
 * argument close to 0, then the quadrant picks a kernel and a sign. Exp and Log split off a power
 * of two before their polynomial runs, and Pow goes through both of them. No function keeps state
 * between calls. Guards give NaN input a defined result, such as 0 from Sin and the lower bound
 * from Clamp.
 */
#include "host/aircraft/flight_math.h"

#include <cmath>

namespace torvik_host::flight_math {

namespace {
// pi/2 in two parts, for the reduction of an argument to [-pi/4, pi/4].
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
// The high part carries only 33 significant bits. Up to a million radians n stays below 2^20, so n
// times the high part fits a double's 53 bits exactly, and this low part then supplies the missing
// digits.
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;

// Valid only for |r| up to pi/4, which Reduce provides. The correction is added to r last, so a
// tiny r comes back unchanged.
double SinKernel(double r) {
    const double z = r * r;
    return r + r * z *
                   (-1.66666666666666324348e-01 +
                    z * (8.33333333332248946124e-03 +
                         z * (-1.98412698298579493134e-04 +
                              z * (2.75573137070700676789e-06 +
                                   z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
}

double CosKernel(double r) {
    const double z = r * r;
    return 1.0 - 0.5 * z +
           z * z *
               (4.16666666666666019037e-02 +
                z * (-1.38888888888741095749e-03 +
                     z * (2.48015872894767294178e-05 +
                          z * (-2.75573143513906633035e-07 +
                               z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
}

// x = n pi/2 + r with |r| <= pi/4. Arguments beyond a million radians (none an aircraft meets) are
// first brought near 0 by an exact remainder, so that n always fits its integer.
double Reduce(double x, long& quadrant) {
    if (std::fabs(x) > 1e6) x = std::fmod(x, 2 * kPi);
    // For x = 2, n is 1 and r is 2 - pi/2 = 0.429; Sin then takes CosKernel(0.429) = 0.909.
    const double n = std::nearbyint(x * kTwoOverPi);
    quadrant = static_cast<long>(n);
    // The low product must be subtracted separately: added to the high one first, it would be
    // partly rounded away.
    return (x - n * kHalfPiHigh) - n * kHalfPiLow;
}

// Arc tangents of 0.5, 1, 1.5 and infinity, the reference points Atan reduces to; the second table
// holds what rounding to a double cut off.
constexpr double kAtanHigh[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01, 9.82793723247329054082e-01,
                                1.57079632679489655800e+00};
constexpr double kAtanLow[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17, 1.39033110312309984516e-17,
                               6.12323399573676603587e-17};

constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kInverseLn2 = 1.44269504088896338700e+00;
}  // namespace

double Sin(double x) {
    if (!std::isfinite(x)) return 0;
    long quadrant = 0;
    const double r = Reduce(x, quadrant);
    // The mask also works for negative n: x = -2 gives n = -1, and -1 & 3 is 3, the default case.
    switch (quadrant & 3) {
        case 0: return SinKernel(r);
        case 1: return CosKernel(r);
        case 2: return -SinKernel(r);
        default: return -CosKernel(r);
    }
}

double Cos(double x) {
    // 1 matches the 0 from Sin: a non-finite angle acts as angle 0 in both.
    if (!std::isfinite(x)) return 1;
    long quadrant = 0;
    const double r = Reduce(x, quadrant);
    switch (quadrant & 3) {
        case 0: return CosKernel(r);
        case 1: return -SinKernel(r);
        case 2: return -CosKernel(r);
        default: return SinKernel(r);
    }
}

double Atan(double x) {
    if (std::isnan(x)) return 0;
    const bool negative = x < 0;
    double a = negative ? -x : x;
    int table = -1;
    // Each branch uses atan(a) = atan(c) + atan((a - c) / (1 + a c)) to bring the argument within
    // 0.4375 of 0. For a = 2, c is 1.5 and the rest is 0.5 / 4 = 0.125, giving 0.983 + 0.124 =
    // 1.107.
    if (a >= 2.4375) {
        table = 3;
        a = -1.0 / a;
    } else if (a >= 1.1875) {
        table = 2;
        a = (a - 1.5) / (1.0 + 1.5 * a);
    } else if (a >= 0.6875) {
        table = 1;
        a = (a - 1.0) / (a + 1.0);
    } else if (a >= 0.4375) {
        table = 0;
        a = (2.0 * a - 1.0) / (2.0 + a);
    }
    const double z = a * a;
    const double w = z * z;
    const double s1 =
        z * (3.33333333333329318027e-01 +
             w * (1.42857142725034663711e-01 +
                  w * (9.09088713343650656196e-02 +
                       w * (6.66107313738753120669e-02 + w * (4.97687799461593236017e-02 + w * 1.62858201153657823623e-02)))));
    const double s2 = w * (-1.99999999998764832476e-01 +
                           w * (-1.11111104054623557880e-01 +
                                w * (-7.69187620504482999495e-02 +
                                     w * (-5.83357013379057348645e-02 + w * -3.65315727442169155270e-02))));
    double result;
    if (table < 0) {
        result = a - a * (s1 + s2);
    } else {
        result = kAtanHigh[table] - ((a * (s1 + s2) - kAtanLow[table]) - a);
    }
    return negative ? -result : result;
}

double Atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return 0;
    if (x == 0) {
        if (y == 0) return 0;
        return y > 0 ? kPi / 2 : -kPi / 2;
    }
    if (x > 0) return Atan(y / x);
    // Atan only covers the right half plane, so the left half is shifted by half a turn: (1, -1)
    // gives -pi/4 + pi = 3pi/4.
    return y >= 0 ? Atan(y / x) + kPi : Atan(y / x) - kPi;
}

double Exp(double x) {
    if (std::isnan(x)) return 0;
    if (x > 709) return HUGE_VAL;
    if (x < -745) return 0;
    // Writes x as k ln 2 + r with |r| at most about 0.35. For x = 1, k is 1, r is 0.307, and e^r =
    // 1.359 doubled gives 2.718.
    const double k = std::nearbyint(x * kInverseLn2);
    const double high = x - k * kLn2High;
    const double low = k * kLn2Low;
    const double r = high - low;
    const double t = r * r;
    const double c = r - t * (1.66666666666666019037e-01 +
                              t * (-2.77777777770155933842e-03 +
                                   t * (6.61375632143793436117e-05 +
                                        t * (-1.65339022054652515390e-06 + t * 4.13813679705723846039e-08))));
    const double y = 1.0 - ((low - (r * c) / (2.0 - c)) - high);
    return std::ldexp(y, static_cast<int>(k));
}

double Log(double x) {
    if (!(x > 0)) return -1e300;
    if (std::isinf(x)) return HUGE_VAL;
    int exponent = 0;
    double m = std::frexp(x, &exponent);  // x = m 2^exponent, m in [0.5, 1)
    // Centres m around 1, from 0.707 to 1.414, so that f stays small. For x = 5, frexp gives 0.625
    // and 3, which become 1.25 and 2: 2 ln 2 + ln 1.25 = 1.609.
    if (m < 0.70710678118654752440) {
        m *= 2;
        exponent -= 1;
    }
    const double k = exponent;
    const double f = m - 1.0;
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (3.999999999940941908e-01 + w * (2.222219843214978396e-01 + w * 1.531383769920937332e-01));
    const double t2 = z * (6.666666666666735130e-01 +
                           w * (2.857142874366239149e-01 + w * (1.818357216161805012e-01 + w * 1.479819860511658591e-01)));
    const double r = t1 + t2;
    const double half_f_squared = 0.5 * f * f;
    return k * kLn2High - ((half_f_squared - (s * (half_f_squared + r) + k * kLn2Low)) - f);
}

double Pow(double x, double y) {
    if (x == 0) return y > 0 ? 0 : HUGE_VAL;
    if (!(x > 0)) return 0;
    if (y == 0 || x == 1) return 1;
    if (y == 1) return x;
    return Exp(y * Log(x));
}

double Sqrt(double x) { return x > 0 ? std::sqrt(x) : 0; }

double Clamp(double value, double low, double high) {
    // Written as a negated comparison so that a NaN value fails it and returns low.
    if (!(value >= low)) return low;
    if (value > high) return high;
    return value;
}

double Wrap360(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    // A tiny negative remainder such as -1e-20 plus 360 rounds to exactly 360, which must become
    // 0.
    if (wrapped >= 360.0) wrapped -= 360.0;
    return wrapped;
}

double AngleDifference(double target, double present) {
    // From 350 to 10 degrees the raw -340 wraps to 20, a right turn; from 10 to 350 it gives 340,
    // then -20.
    double difference = Wrap360(target - present);
    if (difference > 180.0) difference -= 360.0;
    return difference;
}

}  // namespace torvik_host::flight_math
