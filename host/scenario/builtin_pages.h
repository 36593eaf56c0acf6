// A walk round the lower display's eight pages on the display select panel ("MFDC"), in the hangar with
// the engines at idle and the aircraft on jacks: the doors open and close, the APU starts and takes
// its generator, the fuel pumps and the crossfeed come on, the gear swings up and down, the hydraulic
// pumps are switched off and back on, the flight controls are moved. Each page is chosen by a click
// on its button; the aircraft answers the overhead's and the gear lever's events through its model.
#pragma once

namespace torvik_host {

// Timings the aircraft gives: the APU reaches running speed (50 %) 4 s after its start request; the
// gear takes 6 s each way, and the lower display keeps the gear doors in transit 3.1 s (nose), 4.8 s
// (left) and 5.1 s (right) after the gear stops moving; with their pumps off the hydraulic systems
// lose 600 psi a second (amber below 1000 psi, the crossed boxes of the flight controls once all
// three are below 144 psi) and regain 800 psi a second once back on.
inline constexpr const char* kPagesScenario = R"toml(
name = "pages"
description = "the display select panel walks the lower display through its eight pages, with every page showing something"
duration = 74
watch = [
    { word = "lower_display_page", name = "page" },
    { variable = 0x14d, name = "gear" },
    { variable = 0x2dc, name = "hyd L psi", scale = 0.0087890625 },   # 0x2dc is psi x 16384 / 144
    { expression = "(A:FUEL CROSS FEED, bool)", name = "crossfeed" },
]

[variables]
0x2ee = 1             # lighting power
0x2f2 = 1             # electrical power
0x16c = 1             # battery switch on
0x3c = 1              # on the ground
0x340 = 0             # standing still
0x2 = 0               # the field is at sea level
0x49 = 5.792          # aircraft altitude, m: 0 ft above the ground
0x4a = 19             # present altitude, ft
0x14b = 1             # gear lever down
0x14d = 16383         # the gear down and locked: left main and right main
0x14e = 16383
# Both engines at idle, their generators on line.
0x83 = 1
0xa6 = 1
0x271 = 62.4          # N2, percent
0x284 = 61.8
0x27e = 1850          # fuel flow, pounds per hour
0x291 = 1900
0x231 = 627           # oil temperature, degrees Rankine: 75 C
0x23b = 630
0x95 = 18432          # oil quantity: 18 quarts
0xb8 = 17408
0x282 = 0.3           # vibration
0x295 = 0.5
0x235 = 1             # generator control switches on
0x23f = 1
0x236 = 1             # generators on line
0x240 = 1
0x2f7 = 28            # battery volts
0x2f8 = 5             # battery amps
0x170 = 0             # beacon off
0x37b = 0             # fuel pumps off
0x37c = 0
0x130 = 1990          # tank quantities, 1/6.69922 of a thousand pounds: 13.3, 13.3 and 6.6
0x12f = 1990
0x131 = 1000
0x182 = 4980          # total fuel: 33.3
0x15e = 0.146484375   # fuel temperature: 15 C
0x2dc = 364088.9      # hydraulic pressures, psi x 16384 / 144: 3200 psi in each system
0x2de = 364088.9
0x2e0 = 364088.9
0x13e = 0             # stabilizer
0x146 = 0             # spoilers retracted
0x147 = 0

[expressions]
"(A:APU PCT RPM, percent)" = 0
"(A:APU SWITCH, bool)" = 0
"(A:Hydraulic Switch:1, bool)" = 1
"(A:Hydraulic Switch:2, bool)" = 1
"(A:Hydraulic Switch:3, bool)" = 1
"(A:FUEL CROSS FEED, bool)" = 0
"(A:EXIT OPEN:0,bool)" = 1                   # ENTRY 1L open
"(A:EXIT OPEN:1,bool)" = 1                   # FWD CARGO open
"(A:EXIT OPEN:2,bool)" = 0
"(A:EXIT OPEN:3,bool)" = 0
"(A:ENG HYDRAULIC QUANTITY:1, percent)" = 98
"(A:ENG HYDRAULIC QUANTITY:2, percent)" = 96
"(A:ENG HYDRAULIC QUANTITY:3, percent)" = 100
"(A:AILERON LEFT DEFLECTION PCT, percent)" = 0
"(A:AILERON RIGHT DEFLECTION PCT, percent)" = 0
"(A:ELEVATOR DEFLECTION PCT, percent)" = 0
"(A:RUDDER DEFLECTION PCT, percent)" = 0
"(A:Rudder Trim Pct, percent)" = 0
"(A:Airspeed select indicated or true,knots)" = 0

# ENG is up from the start. The APU: selector OFF -> ON, then START; it runs from about 6 s.
[[click]]
at = 1
gauge = "OH"
x = 168
y = 106

[[click]]
at = 2
gauge = "OH"
x = 168
y = 106

[[click]]
at = 3
gauge = "MFDC"
x = 41                # ENG again: the page already shown stays
y = 68

[[click]]
at = 4
gauge = "MFDC"
x = 175               # AIR: no area, nothing happens
y = 103

# DOOR: ENTRY 1L and FWD CARGO open, then closed; with every door shut the M marks show, A once the
# beacon is on; ENTRY 2L and AFT CARGO open and close.
[[click]]
at = 5
gauge = "MFDC"
x = 25
y = 136

[[set]]
at = 7
expression = "(A:EXIT OPEN:1,bool)"
value = 0

[[set]]
at = 9
expression = "(A:EXIT OPEN:0,bool)"
value = 0

[[click]]
at = 10
gauge = "OH"
x = 402               # BEACON
y = 375

[[set]]
at = 12
expression = "(A:EXIT OPEN:2,bool)"
value = 1

[[set]]
at = 14
expression = "(A:EXIT OPEN:2,bool)"
value = 0

# ELEC: the APU generator on line, the left generator off and on again.
[[click]]
at = 16
gauge = "MFDC"
x = 24
y = 103

[[click]]
at = 17
gauge = "OH"
x = 97                # APU GEN
y = 126

[[click]]
at = 19
gauge = "OH"
x = 34                # L GEN CTRL off
y = 226

[[click]]
at = 21
gauge = "OH"
x = 34                # L GEN CTRL on
y = 226

# FUEL: both sides' pumps on (feeding their running engines), then the crossfeed open.
[[click]]
at = 23
gauge = "MFDC"
x = 125
y = 103

[[click]]
at = 24
gauge = "OH"
x = 396               # L FWD and AFT fuel pumps
y = 196

[[click]]
at = 25
gauge = "OH"
x = 512               # R FWD and AFT fuel pumps
y = 196

[[click]]
at = 27
gauge = "OH"
x = 454               # CROSSFEED FWD
y = 176

# GEAR: a gear swing on jacks. Up at 31 s (6 s of travel), down at 37 s; the door boxes stay hatched
# while the gear moves and until 3.1, 4.8 and 5.1 s after it stops at 43 s.
[[click]]
at = 30
gauge = "MFDC"
x = 77
y = 136

[[click]]
at = 31
gauge = "GEAR"
x = 21
y = 83

[[click]]
at = 37
gauge = "GEAR"
x = 21
y = 83

# HYD: every pump off; the three pressures fall, amber below 1000 psi.
[[click]]
at = 49
gauge = "MFDC"
x = 74
y = 103

[[click]]
at = 50
gauge = "OH"
x = 215               # L ELEC pump selector AUTO -> OFF
y = 229

[[click]]
at = 50
gauge = "OH"
x = 333               # R ELEC pump selector AUTO -> OFF
y = 229

[[click]]
at = 50
gauge = "OH"
x = 281               # C1 and C2 ELEC pumps off
y = 167

# FCTL: every surface crossed out while the pressure is gone; the pumps back on, the boxes go, and a
# control check.
[[click]]
at = 56
gauge = "MFDC"
x = 125
y = 136

[[click]]
at = 60
gauge = "OH"
x = 233               # L ELEC pump selector OFF -> AUTO
y = 229

[[click]]
at = 60
gauge = "OH"
x = 351               # R ELEC pump selector OFF -> AUTO
y = 229

[[click]]
at = 60
gauge = "OH"
x = 281               # C1 and C2 ELEC pumps on
y = 167

[[ramp]]
expression = "(A:AILERON LEFT DEFLECTION PCT, percent)"
start = 62
end = 64
from = 0
to = 80

[[ramp]]
expression = "(A:AILERON RIGHT DEFLECTION PCT, percent)"
start = 62
end = 64
from = 0
to = -80

[[ramp]]
expression = "(A:ELEVATOR DEFLECTION PCT, percent)"
start = 64
end = 66
from = 0
to = -60

[[ramp]]
expression = "(A:RUDDER DEFLECTION PCT, percent)"
start = 66
end = 68
from = 0
to = 50

[[set]]
at = 66
expression = "(A:Rudder Trim Pct, percent)"
value = 20            # 3 units right

[[ramp]]
variable = 0x146
start = 64
end = 66
from = 0
to = 16384            # speedbrakes up: both spoiler groups

[[ramp]]
variable = 0x147
start = 64
end = 66
from = 0
to = 16384

[[set]]
at = 66
variable = 0x13e
value = -5000         # stabilizer 4.86

# STAT: the APU's figures, the hydraulic quantities and pressures, the crew oxygen.
[[click]]
at = 70
gauge = "MFDC"
x = 161
y = 68

# Dusk: the display select panel's legends light up.
[[set]]
at = 72
expression = "(P:TIME OF DAY, number)"
value = 2
)toml";

}  // namespace torvik_host
