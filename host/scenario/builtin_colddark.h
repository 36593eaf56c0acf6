// From cold and dark to both engines running, by clicks on the real "OH" and "MOH" areas: battery,
// external power, the APU, the hydraulic pumps, both engine starts, the passenger signs with their
// chimes and the exterior lights, then the APU shut down. The aircraft answers through its model.
#pragma once

namespace torvik_host {

// Timings the aircraft gives: the APU reaches running speed (50 %) about 4 s after its start request
// and 100 % after 8 s; an engine's N2 rises 5 % a second on the starter and the engine runs from 50 %,
// about 10 s after its start; an electric pump takes a system above 3000 psi in about 4 s.
inline constexpr const char* kColdDarkScenario = R"toml(
name = "colddark"
description = "from cold and dark through battery, external power, APU, hydraulics and both engine starts to the signs and the exterior lights"
duration = 80
watch = [
    { expression = "(A:APU PCT RPM, percent)", name = "APU %" },
    { variable = 0x271, name = "N2 left %" },
    { variable = 0x284, name = "N2 right %" },
    { variable = 0x2dc, name = "hyd L psi", scale = 0.0087890625 },   # 0x2dc is psi x 16384 / 144
]

[variables]
0x2ee = 0             # lighting power: none yet
0x2f2 = 0             # electrical power: none yet
0x16c = 0             # battery switch off
0xa = 1               # the panel-light switch was left on
0x3c = 1              # on the ground
0x340 = 0             # standing still
0x2 = 0               # ground altitude: the field is at sea level
0x49 = 5.792          # aircraft altitude, m: 0 ft above the ground
0x4a = 19             # present altitude, ft
0x235 = 1             # both generator control switches on
0x23f = 1
0x83 = 0              # both engines stopped
0xa6 = 0
0x271 = 0             # N2, percent
0x284 = 0

[expressions]
"(P:TIME OF DAY, number)" = 3          # night
"(A:APU PCT RPM, percent)" = 0
"(A:APU SWITCH, bool)" = 0
"(A:Hydraulic Switch:1, bool)" = 0
"(A:Hydraulic Switch:2, bool)" = 0
"(A:Hydraulic Switch:3, bool)" = 0
"(A:FUEL CROSS FEED, bool)" = 0
"(A:GENERAL ENG STARTER:1, bool)" = 0
"(A:GENERAL ENG STARTER:2, bool)" = 0

# Parked with both engines stopped, the panel lights PRIMARY EXT PWR at once and SECONDARY 20 s later;
# both show once the battery powers the lighting.
[[click]]
at = 2
gauge = "OH"
x = 37                # BATTERY: the panel powers up; the centre pumps start and the C AIR FAULTs go out
y = 102

[[click]]
at = 4
gauge = "OH"
x = 168               # APU selector OFF -> ON
y = 106

[[click]]
at = 5
gauge = "OH"
x = 168               # ON -> START: the APU starts; the knob springs back to ON 5 s later
y = 106

[[click]]
at = 13
gauge = "OH"
x = 97                # APU GEN on
y = 126

[[click]]
at = 14
gauge = "OH"
x = 396               # left fuel pumps on: the left PRESS lights go out
y = 196

[[click]]
at = 15
gauge = "OH"
x = 512               # right fuel pumps on
y = 196

[[click]]
at = 17
gauge = "OH"
x = 400               # L START selector NORM -> START: the left engine starts
y = 33

[[click]]
at = 32
gauge = "OH"
x = 491               # R START selector NORM -> START: the right engine starts
y = 33

[[click]]
at = 48
gauge = "OH"
x = 278               # SEAT BELTS AUTO -> OFF: the sign goes out with a chime
y = 319

[[click]]
at = 50
gauge = "OH"
x = 298               # SEAT BELTS OFF -> AUTO: on the ground the sign comes on, chiming
y = 319

[[click]]
at = 52
gauge = "OH"
x = 221               # NO SMOKING AUTO -> OFF: out, chiming
y = 319

[[click]]
at = 54
gauge = "OH"
x = 241               # NO SMOKING OFF -> AUTO: on, chiming
y = 319

[[click]]
at = 56
gauge = "OH"
x = 241               # NO SMOKING AUTO -> ON: the sign stays on, no chime
y = 319

[[click]]
at = 58
gauge = "OH"
x = 402               # BEACON
y = 375

[[click]]
at = 59
gauge = "OH"
x = 426               # NAV
y = 375

[[click]]
at = 60
gauge = "OH"
x = 450               # LOGO
y = 375

[[click]]
at = 61
gauge = "OH"
x = 474               # WING lights
y = 375

[[click]]
at = 62
gauge = "OH"
x = 296               # LANDING lights, all three
y = 433

[[click]]
at = 63
gauge = "OH"
x = 411               # RUNWAY TURNOFF lights, both
y = 432

[[click]]
at = 64
gauge = "OH"
x = 462               # TAXI light
y = 430

[[click]]
at = 65
gauge = "MOH"
x = 327               # STROBE, from the exterior lighting strip: both panels show it
y = 55

[[click]]
at = 68
gauge = "OH"
x = 97                # APU GEN off
y = 126

[[click]]
at = 70
gauge = "OH"
x = 147               # APU selector ON -> OFF: the APU stops and runs down
y = 106
)toml";

}  // namespace torvik_host
