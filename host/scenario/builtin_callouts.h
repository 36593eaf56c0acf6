// A normal approach with landing flaps and the gear down, from 1260 ft to the touchdown: the
// minimums callout at 200 ft and the radio-altitude callouts 100, 50, 40, 30, 20 and 10 in the
// flare. The crew's clicks land on the real "GS" and "GEAR" mouse areas; the flight path is scripted.
#pragma once

namespace torvik_host {

// Heights: the panel's radio altitude is (0x49 - 0x2 / 256) x 3.2804 - 19 ft, so with the ground at
// 0 m, 0x49 = (R + 19) / 3.2804 m: R 1260 ft = 389.891 m, 30 = 14.937, 0 = 5.792. The vertical
// speed 0x41 counts 1/256 m/s: -720 ft/min (12 ft/s) is -936.35, -300 ft/min (5 ft/s) is -390.14.
inline constexpr const char* kCalloutsScenario = R"toml(
name = "callouts"
description = "a normal approach with landing flaps and gear, from 1260 ft to the touchdown, with the minimums and radio-altitude callouts"
duration = 115
watch = [
    { word = "radio_altitude", name = "radio alt ft" },
    { variable = 0x41, name = "V/S ft/min", scale = 0.76884375 },   # 0x41 is in 1/256 m/s
    { variable = 0x3d, name = "airspeed kt" },
    { variable = 0x14b, name = "gear lever" },
]

[variables]
0x2ee = 1             # lighting power
0x2f2 = 1             # alert power
0x2 = 0               # ground altitude, 1/256 m: the field is at sea level
0x49 = 389.891        # aircraft altitude, m: 1260 ft above the ground
0x4a = 1279           # present altitude, ft
0x3d = 140            # airspeed, kt
0x3c = 0              # in the air
0x149 = 16383         # flaps: landing flaps
0x14b = 0             # gear lever up
0x14e = 0             # gear retracted
0x41 = -936.35        # vertical speed, 1/256 m/s: -720 ft/min
0x2c = 1              # on the glideslope
0x29 = 0

[[click]]
at = 1
gauge = "GS"
x = 61                # minimums RST: the minimums reference (RADIO 200 ft) shown
y = 51

[[click]]
at = 2
gauge = "GEAR"
x = 21                # the gear lever: down
y = 80

# The descent at 720 ft/min, then the flare at 300 ft/min from 30 ft.
[[ramp]]
variable = 0x49
start = 0
end = 102.5
from = 389.891
to = 14.937
[[ramp]]
variable = 0x4a
start = 0
end = 102.5
from = 1279
to = 49

[[set]]
at = 102.5
variable = 0x41
value = -390.14
[[ramp]]
variable = 0x49
start = 102.5
end = 108.5
from = 14.937
to = 5.792
[[ramp]]
variable = 0x4a
start = 102.5
end = 108.5
from = 49
to = 19

# Touchdown and the rollout.
[[set]]
at = 108.5
variable = 0x3c
value = 1
[[set]]
at = 108.5
variable = 0x41
value = 0
[[ramp]]
variable = 0x3d
start = 108.5
end = 115
from = 140
to = 60
)toml";

}  // namespace torvik_host
