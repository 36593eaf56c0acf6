// The six ground-proximity conditions at the edges of their bands, as a table of cases. The
// expected sets are worked out by hand from the envelopes' formulas; each case names the limit it
// sits beside.
#include "gauges/ground_proximity/gpws_envelopes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// The vertical speed record counts 1/256 m/s; the envelopes turn it into ft/min by this factor.
double Raw(double fpm) { return fpm / 0.76884375; }

// The conditions that hold, one letter each: P pull up, T too low terrain, G too low gear, F too low
// flaps, S sink rate, L glideslope.
std::string Letters(const GpwsConditions& c) {
    std::string letters;
    if (c.pull_up) letters += 'P';
    if (c.too_low_terrain) letters += 'T';
    if (c.too_low_gear) letters += 'G';
    if (c.too_low_flaps) letters += 'F';
    if (c.sink_rate) letters += 'S';
    if (c.glideslope) letters += 'L';
    return letters;
}

struct Case {
    const char* what;
    double ra_ft;
    double vs_fpm;
    double ias_kt;
    double gear_extension;
    double flap_position;
    double received;
    double deviation;
    const char* holds;
};

// A quiet configuration unless a case says otherwise: gear down (16383), flaps full, 140 kt, no
// glideslope signal. At 140 kt the terrain slope is 245 + 8.4 x (-20) = 77 ft, below its band.
constexpr double kDown = 16383;
constexpr double kFull = 16383;

// clang-format off
const Case kCases[] = {
    // what                                             RA       VS      IAS    gear   flap  rx  dev     holds
    // Pull up, upper band: VS < -9800 or VS < 3365 - 5.375 RA.
    {"2450 ft, beyond -9800",                           2450,    -9801,  140,   kDown, kFull, 0, 0,      "PS"},
    {"above 2450 nothing is judged",                    2450.5,  -20000, 140,   kDown, kFull, 0, 0,      ""},
    {"2000 ft below the slope (-7385)",                 2000,    -7400,  140,   kDown, kFull, 0, 0,      "PS"},
    {"2000 ft just above the slope",                    2000,    -7370,  140,   kDown, kFull, 0, 0,      "S"},
    // At 1650 the middle band's -5500 applies; just above it, the upper band's -9800 and its slope -5503.8.
    {"1650 ft, middle band: -5502 < -5500",             1650,    -5502,  140,   kDown, kFull, 0, 0,      "PS"},
    {"1650.01 ft, upper band: -5502 is not enough",     1650.01, -5502,  140,   kDown, kFull, 0, 0,      "S"},
    // At 1219 the lower band's -3300 and -1968 - 1.093 RA = -3300.4; just above, the middle slope -3189.8.
    {"1219 ft, lower band: -3250 is not enough",        1219,    -3250,  140,   kDown, kFull, 0, 0,      "S"},
    {"1219.5 ft, middle band's slope",                  1219.5,  -3250,  140,   kDown, kFull, 0, 0,      "PS"},
    {"1000 ft below the lower slope (-3061)",           1000,    -3062,  140,   kDown, kFull, 0, 0,      "PS"},
    {"1000 ft just above the lower slope",              1000,    -3060,  140,   kDown, kFull, 0, 0,      "S"},
    {"30.5 ft beyond -3300",                            30.5,    -3301,  140,   kDown, kFull, 0, 0,      "P"},
    {"at 30 ft no pull up",                             30,      -5000,  140,   kDown, kFull, 0, 0,      ""},
    // Too low terrain, upper band 245..1000: VS < 0 and (IAS > 250 or RA < 245 + 8.4 (IAS - 160)).
    {"1000 ft, -1500, 300 kt, gear up",                 1000,    -1500,  300,   0,     0,     0, 0,      "T"},
    {"1000 ft at 251 kt",                               1000,    -100,   251,   kDown, kFull, 0, 0,      "T"},
    {"above 1000 ft no terrain",                        1000.5,  -100,   251,   kDown, kFull, 0, 0,      ""},
    {"1000 ft at 249 kt: slope at 992.6 ft",            1000,    -100,   249,   kDown, kFull, 0, 0,      ""},
    {"400 ft at 179 kt: slope at 404.6 ft",             400,     -100,   179,   kDown, kFull, 0, 0,      "T"},
    {"400 ft at 178 kt: slope at 396.2 ft",             400,     -100,   178,   kDown, kFull, 0, 0,      ""},
    {"level flight at 300 kt",                          500,     0,      300,   0,     0,     0, 0,      ""},
    // At 245 ft the upper band's slope: 245 < 245 fails at 160 kt; at 244 ft the lower band, IAS >= 160.
    {"245 ft at 160 kt",                                245,     -100,   160,   kDown, kFull, 0, 0,      ""},
    {"245 ft at 161 kt: the slope at 253.4 ft",         245,     -100,   161,   kDown, kFull, 0, 0,      "T"},
    {"244 ft at 160 kt",                                244,     -100,   160,   kDown, kFull, 0, 0,      "T"},
    {"244 ft at 159.9 kt",                              244,     -100,   159.9, kDown, kFull, 0, 0,      ""},
    {"30 ft at 160 kt",                                 30,      -100,   160,   kDown, kFull, 0, 0,      "T"},
    {"29.9 ft at 160 kt",                               29.9,    -100,   160,   kDown, kFull, 0, 0,      ""},
    // Too low flaps, 30..245: VS < 0, IAS < 160, flaps < 11701, gear beyond 16380.
    {"30 ft short of landing flaps",                    30,      -100,   159,   16381, 11700, 0, 0,      "F"},
    {"244.9 ft short of landing flaps",                 244.9,   -100,   159,   16381, 11700, 0, 0,      "F"},
    {"245 ft short of landing flaps",                   245,     -100,   159,   16381, 11700, 0, 0,      ""},
    {"29.9 ft short of landing flaps",                  29.9,    -100,   159,   16381, 11700, 0, 0,      ""},
    {"flaps at 11701",                                  100,     -100,   159,   16381, 11701, 0, 0,      ""},
    {"flaps short at 160 kt: terrain instead",          100,     -100,   160,   16381, 0,     0, 0,      "T"},
    {"gear at exactly 16380: neither flaps nor gear",   100,     -100,   150,   16380, 0,     0, 0,      ""},
    {"gear at 16379.9",                                 100,     -100,   150,   16379.9, 0,   0, 0,      "G"},
    // Too low gear, 50..500: VS < 0, IAS <= 190, gear short of 16380.
    {"50 ft gear up at 150 kt",                         50,      -100,   150,   0,     kFull, 0, 0,      "G"},
    {"49.9 ft gear up",                                 49.9,    -100,   150,   0,     kFull, 0, 0,      ""},
    {"50 ft gear up at 190 kt: terrain too (>= 160)",   50,      -100,   190,   0,     kFull, 0, 0,      "TG"},
    {"499.9 ft gear up: terrain slope at 497 ft",       499.9,   -100,   190,   0,     kFull, 0, 0,      "G"},
    {"500 ft gear up",                                  500,     -100,   190,   0,     kFull, 0, 0,      ""},
    {"300 ft gear up at 190.1 kt: terrain slope 497.8", 300,     -100,   190.1, 0,     kFull, 0, 0,      "T"},
    {"300 ft, 150 kt, -1500, gear up",                  300,     -1500,  150,   0,     kFull, 0, 0,      "GS"},
    {"climbing gear up",                                300,     100,    150,   0,     kFull, 0, 0,      ""},
    // Sink rate, 50..2450: VS < -5100 or VS < -915 - 1.708 RA.
    {"50 ft below the slope (-1000.4)",                 50,      -1001,  140,   kDown, kFull, 0, 0,      "S"},
    {"50 ft just above the slope",                      50,      -1000,  140,   kDown, kFull, 0, 0,      ""},
    {"49.9 ft: no sink rate, but pull up",              49.9,    -6000,  140,   kDown, kFull, 0, 0,      "P"},
    {"2450 ft beyond -5100",                            2450,    -5101,  140,   kDown, kFull, 0, 0,      "S"},
    {"2000 ft below the slope (-4331)",                 2000,    -4332,  140,   kDown, kFull, 0, 0,      "S"},
    {"2000 ft above the slope",                         2000,    -4330,  140,   kDown, kFull, 0, 0,      ""},
    // Glideslope, 150..1000: received and deviation below -100.
    {"150.5 ft received, -101",                         150.5,   0,      140,   kDown, kFull, 1, -101,   "L"},
    {"150.5 ft not received",                           150.5,   0,      140,   kDown, kFull, 0, -101,   ""},
    {"150.5 ft at exactly -100",                        150.5,   0,      140,   kDown, kFull, 1, -100,   ""},
    {"999.9 ft received, -101",                         999.9,   0,      140,   kDown, kFull, 1, -101,   "L"},
    {"1000 ft received, -101",                          1000,    0,      140,   kDown, kFull, 1, -101,   ""},
    // 50..150: deviation below -100 - 0.9 (150 - RA), received or not.
    {"150 ft not received, -100.1",                     150,     0,      140,   kDown, kFull, 0, -100.1, "L"},
    {"150 ft not received, -100",                       150,     0,      140,   kDown, kFull, 0, -100,   ""},
    {"100 ft not received, -145.5 (limit -145)",        100,     0,      140,   kDown, kFull, 0, -145.5, "L"},
    {"100 ft not received, -144.5",                     100,     0,      140,   kDown, kFull, 0, -144.5, ""},
    {"50 ft not received, -190.1",                      50,      0,      140,   kDown, kFull, 0, -190.1, "L"},
    {"50 ft not received, -190",                        50,      0,      140,   kDown, kFull, 0, -190,   ""},
    {"49.9 ft far below",                               49.9,    0,      140,   kDown, kFull, 1, -500,   ""},
};
// clang-format on

TEST(GpwsEnvelopes, EachConditionHoldsExactlyInsideItsBands) {
    for (const Case& c : kCases) {
        GpwsInputs inputs;
        inputs.vertical_speed = Raw(c.vs_fpm);
        inputs.airspeed_kt = c.ias_kt;
        inputs.gear_extension = c.gear_extension;
        inputs.flap_position = c.flap_position;
        inputs.glideslope_received = c.received;
        inputs.glideslope_deviation = c.deviation;
        EXPECT_EQ(Letters(EvaluateGpwsConditions(c.ra_ft, inputs)), c.holds) << c.what;
    }
}

TEST(GpwsEnvelopes, VerticalSpeedConvertsWithTheEnvelopesOwnFactor) {
    EXPECT_DOUBLE_EQ(GpwsVerticalSpeedFpm(256), 196.824);
    EXPECT_DOUBLE_EQ(GpwsVerticalSpeedFpm(-1000), -768.84375);
}

TEST(GpwsEnvelopes, NoNumberHoldsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    GpwsInputs inputs;
    inputs.vertical_speed = nan;
    inputs.airspeed_kt = nan;
    inputs.gear_extension = nan;
    inputs.flap_position = nan;
    inputs.glideslope_received = 0;
    inputs.glideslope_deviation = nan;
    for (double ra : {100.0, 300.0, 1500.0, nan}) EXPECT_EQ(Letters(EvaluateGpwsConditions(ra, inputs)), "") << ra;
    GpwsInputs descending;
    descending.vertical_speed = Raw(-20000);
    EXPECT_EQ(Letters(EvaluateGpwsConditions(nan, descending)), "");
}

}  // namespace
