// A take-off from runway 09 and a climb to 5000 ft with the flight director, LNAV and VNAV armed on
// the ground and the autothrottle, then the autopilot, engaged: clicks on the real "AP" and "GS"
// areas (and the gear lever on "GEAR"). The flight path is scripted; the panel's modes answer through the aircraft model, and the
// primary flight display's annunciations show each change, boxed for five seconds.
#pragma once

namespace torvik_host {

// Heights: the radio altitude is (0x49 - 0x2 / 256) x 3.2804 - 19 ft, so with the field at sea level
// 0x49 = (R + 19) / 3.2804 m: R 0 = 5.792 m, and 5000 ft present altitude (R 4981) = 1524.204 m. The
// present altitude 0x4a (ft) is R + 19.
inline constexpr const char* kTakeoffScenario = R"toml(
name = "takeoff"
description = "a take-off from runway 09 and a VNAV climb to 5000 ft with the flight director, autothrottle and autopilot"
duration = 170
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
0x49 = 5.792          # aircraft altitude, m: on the runway
0x4a = 19             # present altitude, ft
0x3c = 1              # on the ground
0x3d = 0              # airspeed, kt
0x54 = 90             # heading, degrees
0x6b = 90             # the autopilot's selected heading
0x6d = 3000           # the autopilot's target altitude, as the last flight left it
0x149 = 2731          # flaps 5 (x 30/16384 degrees)
0x14b = 1             # gear lever down
0x14e = 16383         # gear down and locked
0x317 = 80000         # weight value: weight factor 80
0x340 = 0             # speed for the descent rate, m/s
0x4c = 29.92          # barometric setting, inches
0x4b = 1013.2         # and hectopascals
0x318 = 0             # flight director switch off
0x7b = 0              # A/T ARM off
0x7c = 0              # no take-off thrust yet
0x78 = 0              # the simulator's vertical speed target

# Before the take-off: the minimums shown and set, the map range, the flight director, A/T ARM, the
# altitude 5000, LNAV and VNAV armed.
[[click]]
at = 1
gauge = "GS"
x = 60                # RST: show the minimums (RADIO 200)
y = 50
[[click]]
at = 1.5
gauge = "GS"
x = 90                # minimums knob, right half: RADIO 205
y = 50
[[click]]
at = 2
gauge = "GS"
x = 90                # RADIO 210
y = 50
[[click]]
at = 2.5
gauge = "GS"
x = 215               # range selector, right half: 10 to 20 nm
y = 110

[[click]]
at = 3
gauge = "AP"
x = 40                # left F/D switch: the flight director on
y = 160
[[click]]
at = 4
gauge = "AP"
x = 116               # A/T ARM switch
y = 40
[[click]]
at = 5
gauge = "AP"
x = 850               # altitude knob, outer right: 4000
y = 120
[[click]]
at = 5.5
gauge = "AP"
x = 850               # 5000
y = 120
[[click]]
at = 6
gauge = "AP"
x = 307               # LNAV: armed, engages at 400 ft
y = 80
[[click]]
at = 7
gauge = "AP"
x = 307               # VNAV: armed, takes over at 400 ft
y = 128

# Take-off thrust, the roll and the rotation at 150 kt.
[[set]]
at = 10
variable = 0x7c
value = 1
[[ramp]]
variable = 0x3d
start = 10
end = 35
from = 0
to = 150
[[set]]
at = 36
variable = 0x3c
value = 0

# The climb to 5000 ft; the crew raises the gear, then the flaps.
[[ramp]]
variable = 0x49
start = 36
end = 156
from = 5.792
to = 1524.204
[[ramp]]
variable = 0x4a
start = 36
end = 156
from = 19
to = 5000
[[ramp]]
variable = 0x3d
start = 36
end = 120
from = 150
to = 250
[[set]]
at = 36
variable = 0x41       # vertical speed, 1/256 m/s: about 2490 ft/min
value = 3239
[[click]]
at = 40
gauge = "GEAR"
x = 21                # the gear lever: up
y = 80
[[ramp]]
variable = 0x149
start = 70
end = 80
from = 2731
to = 0

# VNAV takes over at 400 ft (frame 821 sends, the simulator's altitude hold is on from frame 822):
# the simulator's climb starts at its default rate, which the VNAV schedule then replaces.
[[set]]
at = 45.65
variable = 0x78
value = 1800

# Climb thrust at 1000 ft ends TO/GA; the autopilot engages.
[[set]]
at = 60
variable = 0x7c
value = 0
[[click]]
at = 65
gauge = "AP"
x = 42                # left A/P
y = 80

# 5000 ft: the simulator's altitude hold levels off.
[[set]]
at = 156
variable = 0x78
value = 0
[[set]]
at = 156
variable = 0x41
value = 0
)toml";

}  // namespace torvik_host
