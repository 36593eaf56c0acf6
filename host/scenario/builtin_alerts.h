// Crew alerting end to end: an overspeed warning acknowledged on the master lights, an airspeed-low
// caution acknowledged, an autopilot disconnect, the EICAS page toggled and window 502, then a landing
// with autobrake 3 that disarms at the end of the roll. The crew's clicks land on the real "MC",
// "AP", "EICAS" and "ABK" mouse areas.
#pragma once

namespace torvik_host {

// Speeds: the autobrake takes 0x340 (m/s) x 1.94 as knots, so it disarms once 0x340 is below
// 30 / 1.94 = 15.46 m/s on the ground with landing flaps (0x149 above 13600).
inline constexpr const char* kAlertsScenario = R"toml(
name = "alerts"
description = "crew alerting: overspeed, airspeed low, autopilot disconnect, the EICAS pages, an autobrake landing"
duration = 56
watch = [
    { variable = 0x340, name = "speed kt", scale = 1.94 },
    { variable = 0x149, name = "flaps" },
    { variable = 0x2e7, name = "autobrake switch" },
    "autobrake_state",
]

[variables]
0x2ee = 1             # lighting power
0x2f2 = 1             # alert power
0x3c = 0              # in the air
0x67 = 1              # the autopilot engaged
0x27e = 6000          # fuel flows, both engines running
0x291 = 6000
0x2e7 = 1             # autobrake OFF
0x340 = 130           # speed, m/s
0x283 = 92            # N1, percent
0x270 = 92
0x284 = 98            # N2, percent
0x271 = 98
0x289 = 1.3           # EPR
0x276 = 1.3
0x241 = 1301.67       # EGT, degrees Rankine: 450 C
0x237 = 1301.67
0x182 = 3000          # total fuel: 20.0 thousand pounds
0x15e = -0.05         # total air temperature: -12

# An overspeed: the red warning line, its chime and master WARNING, put out with a click.
[[set]]
at = 2
variable = 0x44
value = 1

[[click]]
at = 4
gauge = "MC"
x = 20                # WARNING
y = 10

[[set]]
at = 6
variable = 0x44
value = 0

# Airspeed low: an amber caution, the caution chime and master CAUTION, acknowledged.
[[set]]
at = 8
variable = 0x43
value = 1

[[click]]
at = 10
gauge = "MC"
x = 20                # CAUTION
y = 30

[[set]]
at = 12
variable = 0x43
value = 0

# The crew disengages the autopilot: AUTOPILOT DISC for 50 ticks.
[[click]]
at = 14
gauge = "AP"
x = 42                # left A/P
y = 80

# The secondary engine page and back, then window 502.
[[click]]
at = 20
gauge = "EICAS"
x = 200               # upper half
y = 100

[[click]]
at = 23
gauge = "EICAS"
x = 200
y = 100

[[click]]
at = 24
gauge = "EICAS"
x = 200               # lower half
y = 300

# Autobrake 3: three positions up from OFF.
[[click]]
at = 26
gauge = "ABK"
x = 90                # right half
y = 45

[[click]]
at = 27
gauge = "ABK"
x = 90
y = 45

[[click]]
at = 28
gauge = "ABK"
x = 90
y = 45

# The approach: flaps 30 and the gear down; the autobrake arms.
[[set]]
at = 30
variable = 0x148
value = 16384         # flap lever 30
[[set]]
at = 30
variable = 0x14a
value = 16383         # flaps at 30
[[set]]
at = 30
variable = 0x149
value = 16383
[[set]]
at = 30
variable = 0x14d
value = 16383         # gear down
[[set]]
at = 30
expression = "(A:LEADING EDGE FLAPS LEFT PERCENT,Percent)"
value = 100
[[ramp]]
variable = 0x340
start = 30
end = 36
from = 130
to = 70

# Touchdown and the roll: below 30 kt the autobrake disarms, the knob goes to OFF.
[[set]]
at = 36
variable = 0x3c
value = 1
[[ramp]]
variable = 0x340
start = 36
end = 50
from = 70
to = 5
)toml";

}  // namespace torvik_host
