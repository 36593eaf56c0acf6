// The host events the "RADIO" gauge's logic and areas send, by what they ask of the simulator.
// The areas send them and the simulator tunes, switches and transfers: the left half of a frequency's
// figures steps its whole part, the right half its fraction.
#pragma once

#include <cstdint>

namespace radio_event {
// In the NAV pairs and the first radio's standby pairs the up id is the down id plus one (0x10069
// over 0x10068). That pattern breaks further down the list, so no id can be derived from its
// neighbour.
inline constexpr uint32_t kNav1LeftFiguresUp = 0x10069;
inline constexpr uint32_t kNav1LeftFiguresDown = 0x10068;
inline constexpr uint32_t kNav1RightFiguresUp = 0x1006b;
inline constexpr uint32_t kNav1RightFiguresDown = 0x1006a;
inline constexpr uint32_t kNav2LeftFiguresUp = 0x1006d;
inline constexpr uint32_t kNav2LeftFiguresDown = 0x1006c;
inline constexpr uint32_t kNav2RightFiguresUp = 0x1006f;
inline constexpr uint32_t kNav2RightFiguresDown = 0x1006e;
inline constexpr uint32_t kRadio1StandbyLeftUp = 0x10065;
inline constexpr uint32_t kRadio1StandbyLeftDown = 0x10064;
inline constexpr uint32_t kRadio1StandbyRightUp = 0x10067;
inline constexpr uint32_t kRadio1StandbyRightDown = 0x10066;
inline constexpr uint32_t kRadio1Transfer = 0x10344;
// The second radio's ids are not the first's plus a fixed step: left up is 0x320 higher, right up
// 0x321, and the transfer only 0x48.
inline constexpr uint32_t kRadio2StandbyLeftUp = 0x10385;
inline constexpr uint32_t kRadio2StandbyLeftDown = 0x10384;
// Two above its down id, not one as in the left pair.
inline constexpr uint32_t kRadio2StandbyRightUp = 0x10388;
inline constexpr uint32_t kRadio2StandbyRightDown = 0x10386;
inline constexpr uint32_t kRadio2Transfer = 0x1038c;
// Up and down ids form two separate runs in digit order, so each digit's down id is its up id plus
// 0x324 (0x10073 and 0x10397 for the first).
inline constexpr uint32_t kTransponderFirstUp = 0x10073;
inline constexpr uint32_t kTransponderFirstDown = 0x10397;
inline constexpr uint32_t kTransponderSecondUp = 0x10074;
inline constexpr uint32_t kTransponderSecondDown = 0x10398;
inline constexpr uint32_t kTransponderThirdUp = 0x10075;
inline constexpr uint32_t kTransponderThirdDown = 0x10399;
inline constexpr uint32_t kTransponderFourthUp = 0x10076;
inline constexpr uint32_t kTransponderFourthDown = 0x1039a;
// The audio ids share no single run: only the two VHF ids and the two NAV ids are neighbours.
inline constexpr uint32_t kAudioLeftVhf = 0x1039f;
inline constexpr uint32_t kAudioRightVhf = 0x103a0;
inline constexpr uint32_t kAudioNav1 = 0x10132;
inline constexpr uint32_t kAudioNav2 = 0x10133;
inline constexpr uint32_t kAudioMarker = 0x103ad;
inline constexpr uint32_t kAudioAdf = 0x10136;
// Down is listed before up here, the reverse of the pairs above.
inline constexpr uint32_t kNav1CourseDown = 0x1007e;
inline constexpr uint32_t kNav1CourseUp = 0x1007f;
// The left pair has up as the lower id, while the right pair has it as the higher one, so swapping
// by habit would reverse a knob.
inline constexpr uint32_t kAdf1LeftFiguresUp = 0x103ee;
inline constexpr uint32_t kAdf1LeftFiguresDown = 0x103ef;
inline constexpr uint32_t kAdf1RightFiguresUp = 0x1039e;
inline constexpr uint32_t kAdf1RightFiguresDown = 0x1039d;
// Both pairs of the second ADF have up as the lower id, unlike the first ADF's right pair.
inline constexpr uint32_t kAdf2LeftFiguresUp = 0x103f8;
inline constexpr uint32_t kAdf2LeftFiguresDown = 0x103f9;
inline constexpr uint32_t kAdf2RightFiguresUp = 0x103fa;
inline constexpr uint32_t kAdf2RightFiguresDown = 0x103fb;
}  // namespace radio_event
