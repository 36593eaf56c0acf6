// An approach that goes around at 45 ft after the 100 and 50 callouts, climbs to 800 ft with the gear
// up and comes back with the gear down: the climb re-armed every callout, so the second approach
// gives all six again, and the minimums callout too.
#pragma once

namespace torvik_host {

// Heights: 0x49 = (R + 19) / 3.2804 m over ground at sea level: R 400 ft = 127.728 m, 45 = 19.51,
// 800 = 249.665, 30 = 14.937, 0 = 5.792. The vertical speed 0x41 counts 1/256 m/s: -720 ft/min is
// -936.35, -300 is -390.14, +1500 is 1950.72.
inline constexpr const char* kGoAroundScenario = R"toml(
name = "goaround"
description = "an approach that goes around at 45 ft and comes back: the climb re-arms the callouts"
duration = 145
watch = [
    { word = "radio_altitude", name = "radio alt ft" },
    { variable = 0x41, name = "V/S ft/min", scale = 0.76884375 },   # 0x41 is in 1/256 m/s
    { variable = 0x3d, name = "airspeed kt" },
    { variable = 0x14b, name = "gear lever" },
]

[variables]
0x2ee = 1             # lighting power
0x2f2 = 1             # alert power
0x2 = 0               # ground altitude, 1/256 m
0x49 = 127.728        # aircraft altitude, m: 400 ft above the ground
0x4a = 419            # present altitude, ft
0x3d = 140            # airspeed, kt
0x3c = 0              # in the air
0x149 = 16383         # flaps: landing flaps
0x14b = 1             # gear lever down
0x14e = 16383         # gear down and locked
0x41 = -936.35        # vertical speed: -720 ft/min
0x2c = 1              # on the glideslope
0x29 = 0

[[click]]
at = 1
gauge = "GS"
x = 61                # minimums RST: the minimums reference (RADIO 200 ft) shown
y = 51

# The first approach, down to 45 ft.
[[ramp]]
variable = 0x49
start = 0
end = 29.6
from = 127.728
to = 19.51
[[ramp]]
variable = 0x4a
start = 0
end = 29.6
from = 419
to = 64

# Go around: 1500 ft/min up to 800 ft, the gear up once climbing.
[[set]]
at = 29.6
variable = 0x41
value = 1950.72
[[ramp]]
variable = 0x49
start = 29.6
end = 59.8
from = 19.51
to = 249.665
[[ramp]]
variable = 0x4a
start = 29.6
end = 59.8
from = 64
to = 819

[[click]]
at = 33
gauge = "GEAR"
x = 21                # the gear lever: up
y = 80

[[set]]
at = 59.8
variable = 0x41
value = 0

[[click]]
at = 62
gauge = "GEAR"
x = 21                # the gear lever: down for the second approach
y = 80

# The second approach from 800 ft, the flare from 30 ft, the touchdown.
[[set]]
at = 70
variable = 0x41
value = -936.35
[[ramp]]
variable = 0x49
start = 70
end = 134.2
from = 249.665
to = 14.937
[[ramp]]
variable = 0x4a
start = 70
end = 134.2
from = 819
to = 49
[[set]]
at = 134.2
variable = 0x41
value = -390.14
[[ramp]]
variable = 0x49
start = 134.2
end = 140.2
from = 14.937
to = 5.792
[[ramp]]
variable = 0x4a
start = 134.2
end = 140.2
from = 49
to = 19

[[set]]
at = 140.2
variable = 0x3c
value = 1
[[set]]
at = 140.2
variable = 0x41
value = 0
[[ramp]]
variable = 0x3d
start = 140.2
end = 145
from = 140
to = 80
)toml";

}  // namespace torvik_host
