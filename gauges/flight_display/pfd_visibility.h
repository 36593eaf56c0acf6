// Which of the display's elements show this frame: the localizer and glideslope pointers by their
// deviation, the Mach readout above 10000 ft, the flight-director bars, the barometric setting or
// STD, the radio altitude and the minimums readout. Decided in the gauge callback, before the
// elements are drawn, so the radio altitude and the minimums follow their words one frame later.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct PfdState;

// Element positions along the chain.
namespace pfd_element {
inline constexpr uint32_t kLocalizerScale = 6;
inline constexpr uint32_t kLocalizerPointer = 7;
inline constexpr uint32_t kLocalizerPointerPegged = 8;
inline constexpr uint32_t kGlideslopePointer = 10;
inline constexpr uint32_t kGlideslopePointerPegged = 11;
inline constexpr uint32_t kFlightDirectorPitchBar = 12;
inline constexpr uint32_t kFlightDirectorRollBar = 13;
inline constexpr uint32_t kExpandedLocalizerScale = 14;
inline constexpr uint32_t kExpandedLocalizerPointer = 15;
inline constexpr uint32_t kMachReadout = 39;
inline constexpr uint32_t kSelectedSpeed = 40;
inline constexpr uint32_t kSelectedAltitudeThousands = 41;
inline constexpr uint32_t kBaroSetting = 43;
inline constexpr uint32_t kBaroUnit = 44;
inline constexpr uint32_t kStdCaption = 45;
inline constexpr uint32_t kRadioAltitude = 52;
inline constexpr uint32_t kMinimumsReadout = 54;
}  // namespace pfd_element

struct VisibilityInputs {
    double glideslope_received = 0;
    double glideslope_deviation = 0;
    double receiver_flags = 0;
    double localizer_deviation = 0;
    double present_altitude_ft = 0;  // as the autopilot's gauge looked it up
    double flight_director_switch = 0;
};

// The shared words the visibility reads, named as the panel state names them.
struct VisibilityWords {
    int32_t baro_std = 0;    // STD selected: the caption instead of the setting
    int32_t mins_shown = 0;  // the crew displays the minimums
};

struct ElementVisibility {
    uint32_t index;
    bool shown;
};

inline constexpr size_t kVisibilityRules = 17;

std::array<ElementVisibility, kVisibilityRules> PfdVisibility(const VisibilityWords& words, const PfdState& state,
                                                              const VisibilityInputs& inputs);
