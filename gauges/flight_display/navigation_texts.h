// The navigation receiver's texts: the station identifier, the selected course and the DME distance,
// all blank while no station is received.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gauges/flight_display/display_numbers.h"

inline constexpr uint32_t kStationIdentifierLength = 4;
inline constexpr uint32_t kCourseLength = 4;
inline constexpr uint32_t kDmeLength = 7;

// The receiver's flags, read as a 32-bit integer.
bool StationReceived(double receiver_flags);   // bit 0x80
bool LocalizerScaleShown(double receiver_flags);  // bit 0x40

// The simulator hands the identifier over as a pointer to a zero-terminated text. The readout shows
// four characters, so no more than four are read, and none after the terminator; a null pointer is
// no text. The copy is always terminated.
struct StationIdentifier {
    char text[kStationIdentifierLength + 1];
};
StationIdentifier IdentifierFromText(const char* text);

struct IdentifierText {
    const char* format;
    const char* identifier;  // for "%-4s"; the blank text ignores it
};
IdentifierText StationIdentifierText(double receiver_flags, const StationIdentifier& identifier);
NumberText CourseText(double receiver_flags, double course_deg);
NumberText DmeText(double receiver_flags, double distance_nm);
