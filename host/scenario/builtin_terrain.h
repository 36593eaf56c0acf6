// A descent towards terrain with the gear up: sink rate, then pull up over it, too low terrain while
// fast, sink rate again, too low gear, and sink rate in its place once the crew overrides the gear
// alert on the "GNDP" panel; then the crew levels off and climbs away.
#pragma once

namespace torvik_host {

// Heights: 0x49 = (R + 19) / 3.2804 m over ground at sea level: R 2400 ft = 737.41 m, 1100 = 341.117,
// 600 = 188.697, 300 = 97.244. The vertical speed 0x41 counts 1/256 m/s: -4000 ft/min is -5201.92,
// -1500 is -1950.72, -2000 is -2600.96.
inline constexpr const char* kTerrainScenario = R"toml(
name = "terrain"
description = "a descent towards terrain with the gear up: the ground proximity alerts by priority, too low gear overridden on the GNDP panel"
duration = 62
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
0x49 = 737.41         # aircraft altitude, m: 2400 ft above the ground
0x4a = 2419           # present altitude, ft
0x3d = 280            # airspeed, kt
0x3c = 0              # in the air
0x149 = 0             # flaps up
0x14b = 0             # gear lever up
0x14e = 0             # gear retracted
0x41 = -5201.92       # vertical speed: -4000 ft/min
0x2c = 0              # no glideslope

# 4000 ft/min down to 1100 ft: sink rate below about 1800 ft, pull up below about 1370 ft.
[[ramp]]
variable = 0x49
start = 0
end = 19.5
from = 737.41
to = 341.117
[[ramp]]
variable = 0x4a
start = 0
end = 19.5
from = 2419
to = 1119

# 1500 ft/min to 600 ft while slowing from 280 to 170 kt: too low terrain from 1000 ft while fast.
[[set]]
at = 19.5
variable = 0x41
value = -1950.72
[[ramp]]
variable = 0x49
start = 19.5
end = 39.5
from = 341.117
to = 188.697
[[ramp]]
variable = 0x4a
start = 19.5
end = 39.5
from = 1119
to = 619
[[ramp]]
variable = 0x3d
start = 23.5
end = 39.5
from = 280
to = 170

# 2000 ft/min to 300 ft: sink rate, then too low gear below 500 ft.
[[set]]
at = 39.5
variable = 0x41
value = -2600.96
[[ramp]]
variable = 0x49
start = 39.5
end = 48.5
from = 188.697
to = 97.244
[[ramp]]
variable = 0x4a
start = 39.5
end = 48.5
from = 619
to = 319

[[click]]
at = 43
gauge = "GNDP"
x = 64                # GEAR override: sink rate sounds in place of too low gear
y = 30

# Level at 300 ft, then a climb at 2000 ft/min; the override is put back.
[[set]]
at = 48.5
variable = 0x41
value = 0
[[set]]
at = 52
variable = 0x41
value = 2600.96
[[ramp]]
variable = 0x49
start = 52
end = 61
from = 97.244
to = 188.697
[[ramp]]
variable = 0x4a
start = 52
end = 61
from = 319
to = 619

[[click]]
at = 55
gauge = "GNDP"
x = 64                # GEAR override off
y = 30
)toml";

}  // namespace torvik_host
