// An ILS approach to runway 09 with the autopilot, from 2500 ft above the ground to the autoland's
// rollout. The crew's clicks land on the real "AP" mouse areas; the flight path is scripted, the
// autopilot's modes answer through the aircraft model.
#pragma once

namespace torvik_host {

// Heights: the panel's radio altitude is (0x49 - 0x2 / 256) x 3.2804 - 19 ft, so with the ground at
// 0 m, 0x49 = (R + 19) / 3.2804 m: R 2500 ft = 767.894 m, 1200 = 371.601, 50 = 21.034,
// 0 = 5.792. The present altitude 0x4a (ft) follows.
inline constexpr const char* kApproachScenario = R"toml(
name = "approach"
description = "an ILS approach to runway 09 with the autopilot, from 2500 ft to the autoland's rollout"
duration = 215
watch = [
    { variable = 0x4a, name = "altitude ft" },
    { word = "radio_altitude", name = "radio alt ft" },
    { variable = 0x3d, name = "airspeed kt" },
    { variable = 0x41, name = "V/S ft/min", scale = 0.76884375 },   # 0x41 is in 1/256 m/s
]

[variables]
0x2ee = 1             # lighting power
0x2f2 = 1             # alert power
0x2 = 0               # ground altitude, 1/256 m: the field is at sea level
0x49 = 767.894        # aircraft altitude, m: 2500 ft above the ground
0x4a = 2519           # present altitude, ft
0x3d = 170            # airspeed, kt
0x41 = 0              # vertical speed, 1/256 m/s: level
0x3c = 0              # in the air
0x54 = 90             # heading, degrees
0x342 = 1.5707963267948966   # the localizer course, radians: 090
0x6b = 90             # the autopilot's selected heading
0x6d = 2500           # the autopilot's target altitude
0x149 = 16384         # flaps 30 (x 30/16384 degrees)
0x317 = 80000         # weight value: weight factor 80
0x340 = 77            # speed for the descent rate, m/s
0x157 = 0             # autoland limit
0x29 = 0              # deviations
0x28 = 0
0x13e = 0             # elevator trim
0x318 = 0             # flight director switch off
0x7b = 0              # A/T ARM off

[[click]]
at = 1
gauge = "AP"
x = 40                # left F/D switch: the flight director on
y = 160

[[click]]
at = 2
gauge = "AP"
x = 116               # A/T ARM switch
y = 40

[[click]]
at = 3
gauge = "AP"
x = 42                # left A/P: the autopilot engages
y = 80

[[click]]
at = 4
gauge = "AP"
x = 478               # HDG SEL: fly the selected heading, 090
y = 128

[[click]]
at = 5
gauge = "AP"
x = 802               # ALT HOLD at 2500 ft
y = 190

[[click]]
at = 6
gauge = "AP"
x = 124               # A/T: airspeed hold
y = 185

[[click]]
at = 10
gauge = "AP"
x = 900               # APP: localizer and glide slope armed
y = 188

# Glide slope capture: the simulator's approach mode takes over from its altitude hold.
[[set]]
at = 15
variable = 0x6c
value = 0

# The descent on the glide slope, then the flare: 0x41 follows the slopes of 0x49 (x 256).
[[set]]
at = 15
variable = 0x41
value = -1274.64      # 746.86 m in 150 s: 980 ft/min down
[[set]]
at = 165
variable = 0x41
value = -557.42       # 15.242 m in 7 s
[[ramp]]
variable = 0x49
start = 15
end = 165
from = 767.894
to = 21.034
[[ramp]]
variable = 0x4a
start = 15
end = 165
from = 2519
to = 69
[[ramp]]
variable = 0x49
start = 165
end = 172
from = 21.034
to = 5.792
[[ramp]]
variable = 0x4a
start = 165
end = 172
from = 69
to = 19

[[ramp]]
variable = 0x3d
start = 0
end = 60
from = 170
to = 150
[[ramp]]
variable = 0x3d
start = 60
end = 172
from = 150
to = 135

# Touchdown and the rollout.
[[set]]
at = 172
variable = 0x3c
value = 1
[[set]]
at = 172
variable = 0x41
value = 0
[[ramp]]
variable = 0x3d
start = 172
end = 200
from = 135
to = 40

[[click]]
at = 205
gauge = "AP"
x = 116               # A/T ARM off after the landing
y = 40
)toml";

}  // namespace torvik_host
