// Night falls over a powered panel: dusk, night, the panel lights on, the simulation freezes and
// resumes.
#pragma once

namespace torvik_host {

// Takes a panel with lighting and alert power from day through dusk to night, then stops and
// restarts the simulation. The steps are staggered so each effect shows alone: time of day turns 2
// at 4 s and 3 at 8 s while switch 0xa is still 0, and the switch follows at 10 s. The freeze
// lasts from 14 to 22 s, which leaves 8 s of the 30 to watch the recovery.
inline constexpr const char* kNightScenario = R"toml(
name = "night"
description = "night falls over a powered panel, the panel lights go on, the simulation freezes and resumes"
duration = 30
watch = [
    { expression = "(P:TIME OF DAY, number)", name = "time of day" },
    { variable = 0xa, name = "panel lights" },
    { expression = "(P:ZULU TIME, seconds)", name = "zulu s" },
]

[variables]
0x2ee = 1   # lighting power
0x2f2 = 1   # alert power
0xa = 0     # panel-light switch off

[expressions]
"(P:TIME OF DAY, number)" = 1   # day

[[set]]
at = 4
expression = "(P:TIME OF DAY, number)"
value = 2   # dusk: the backlighting comes on

[[set]]
at = 8
expression = "(P:TIME OF DAY, number)"
value = 3   # night

[[set]]
at = 10
variable = 0xa
value = 1   # the crew switches the panel lights on: night artwork and the flood light

[[freeze]]
at = 14     # the alerts fall silent at the end of the next full 50-frame window

[[resume]]
at = 22     # and come back once the zulu time has moved through a whole window
)toml";

}  // namespace torvik_host
