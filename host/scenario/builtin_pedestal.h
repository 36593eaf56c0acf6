// The pedestal at work: the radios and the transponder tuned, the flaps set through their detents,
// the thrust levers moved into reverse and back, and the stabilizer trimmed, each a click on the
// "RADIO" or "THR" panel.
#pragma once

namespace torvik_host {

// Works the pedestal's controls one after another from fixed starting values, which the clicks
// rely on because they step or toggle what is there. The code 1200 goes to 2200, 2100 and then
// 2107; ADF 1 goes from 350 to 351 and 350.9; six flap clicks from UP reach 30 and two more return
// to 20. The brake starts set, so the same spot releases it at 11 s and sets it at 39 s. The ramps
// to -3500 end at 30 s, before the click at 32 s that brings the levers out of reverse.
inline constexpr const char* kPedestalScenario = R"toml(
name = "pedestal"
description = "the radios and the transponder tuned, the flaps through their detents, the thrust levers into reverse and back, the trim"
duration = 40
watch = [
    { expression = "(A:Com active frequency:1,kilohertz)", name = "COM 1 kHz" },
    { expression = "(A:Com standby frequency:1,kilohertz)", name = "COM 1 stby" },
    { expression = "(A:TRANSPONDER1 CODE, number)", name = "squawk" },
    { variable = 0x80, name = "left thrust" },
    { variable = 0xa3, name = "right thrust" },
    { variable = 0x148, name = "flap lever" },
]

[variables]
0x2ee = 1       # lighting power
0x2f2 = 1       # alert power
0x2d = 90       # NAV 1 course
0x19 = 16384    # first radial, 090
0x1c = -16384   # second radial, -90 degrees: 270
0x36a = 1       # L VHF audio on
0x82 = 16384    # L FUEL CONTROL at RUN
0xa5 = 16384    # R FUEL CONTROL at RUN
0x143 = 1       # parking brake set
0x148 = 0       # flap lever UP

[expressions]
"(A:Com active frequency:1,kilohertz)" = 118000
"(A:Com standby frequency:1,kilohertz)" = 121500
"(A:Com active frequency:2,kilohertz)" = 124850
"(A:Com standby frequency:2,kilohertz)" = 119100
"(A:Nav active frequency:1,Megahertz)" = 110.5
"(A:Nav active frequency:2,Megahertz)" = 113
"(A:Adf active frequency:1,Kilohertz)" = 350
"(A:Adf active frequency:2,Kilohertz)" = 415.5
"(A:TRANSPONDER1 CODE, number)" = 1200

# Radio 1: the standby knob a megahertz and a channel up, then the transfer button.
[[click]]
at = 1
gauge = "RADIO"
x = 142
y = 48

[[click]]
at = 1.5
gauge = "RADIO"
x = 161
y = 48

[[click]]
at = 2
gauge = "RADIO"
x = 101
y = 37

# Radio 2: a channel down on the knob's long lower half, then the transfer button.
[[click]]
at = 2.5
gauge = "RADIO"
x = 545
y = 70

[[click]]
at = 3
gauge = "RADIO"
x = 482
y = 37

# NAV 1 a megahertz and a channel up; NAV 2 a channel down, which wraps within its megahertz.
[[click]]
at = 3.5
gauge = "RADIO"
x = 239
y = 35

[[click]]
at = 4
gauge = "RADIO"
x = 261
y = 35

[[click]]
at = 4.5
gauge = "RADIO"
x = 343
y = 44

# The NAV 1 course up a degree and back.
[[click]]
at = 5
gauge = "RADIO"
x = 248
y = 67

[[click]]
at = 5.5
gauge = "RADIO"
x = 234
y = 67

# ADF 1 a kilohertz up and a tenth down; ADF 2 a tenth up.
[[click]]
at = 6
gauge = "RADIO"
x = 239
y = 92

[[click]]
at = 6.5
gauge = "RADIO"
x = 256
y = 100

[[click]]
at = 7
gauge = "RADIO"
x = 349
y = 92

# The transponder from 1200: the first digit up, the second down, the fourth down (0 wraps to 7).
[[click]]
at = 7.5
gauge = "RADIO"
x = 65
y = 136

[[click]]
at = 8
gauge = "RADIO"
x = 83
y = 154

[[click]]
at = 8.5
gauge = "RADIO"
x = 131
y = 154

# The audio selector: L VHF off, 1 NAV on.
[[click]]
at = 9
gauge = "RADIO"
x = 419
y = 102

[[click]]
at = 9.5
gauge = "RADIO"
x = 469
y = 102

# The parking brake released.
[[click]]
at = 11
gauge = "THR"
x = 28
y = 433

# Both thrust levers by the height of the click: half way, full forward, then the lowest row.
[[click]]
at = 12
gauge = "THR"
x = 300
y = 200

[[click]]
at = 13
gauge = "THR"
x = 300
y = 0

[[click]]
at = 14
gauge = "THR"
x = 300
y = 386

# The flaps down through every detent (1, 5, 15, 20, 25, 30), then up two (25, 20).
[[click]]
at = 15
gauge = "THR"
x = 468
y = 350

[[click]]
at = 16
gauge = "THR"
x = 468
y = 350

[[click]]
at = 17
gauge = "THR"
x = 468
y = 350

[[click]]
at = 18
gauge = "THR"
x = 468
y = 350

[[click]]
at = 19
gauge = "THR"
x = 468
y = 350

[[click]]
at = 20
gauge = "THR"
x = 468
y = 350

[[click]]
at = 21
gauge = "THR"
x = 468
y = 200

[[click]]
at = 22
gauge = "THR"
x = 468
y = 200

# The speedbrake ARMED, UP and DOWN.
[[click]]
at = 23
gauge = "THR"
x = 179
y = 218

[[click]]
at = 24
gauge = "THR"
x = 179
y = 356

[[click]]
at = 25
gauge = "THR"
x = 179
y = 120

# The left fuel control to CUTOFF and back to RUN.
[[click]]
at = 26
gauge = "THR"
x = 285
y = 459

[[click]]
at = 27
gauge = "THR"
x = 285
y = 421

# The reverse levers raised: both thrust levers from idle deep into the reverse range.
[[ramp]]
variable = 0x80
start = 28
end = 30
from = 0
to = -3500

[[ramp]]
variable = 0xa3
start = 28
end = 30
from = 0
to = -3500

# A click on the thrust levers brings both out of reverse.
[[click]]
at = 32
gauge = "THR"
x = 300
y = 386

# The alternate pitch trim switch: three clicks up, one down.
[[click]]
at = 34
gauge = "THR"
x = 124
y = 282

[[click]]
at = 34.5
gauge = "THR"
x = 124
y = 282

[[click]]
at = 35
gauge = "THR"
x = 124
y = 282

[[click]]
at = 37
gauge = "THR"
x = 124
y = 218

# The parking brake set again.
[[click]]
at = 39
gauge = "THR"
x = 28
y = 433
)toml";

}  // namespace torvik_host
