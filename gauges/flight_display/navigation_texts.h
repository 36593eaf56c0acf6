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

// The simulator hands the identifier over as text in the variable's value field itself: up to its
// eight bytes, ended by a zero byte when shorter. Nothing beyond the field is read, and the copy is
// always terminated.
inline constexpr size_t kIdentifierFieldBytes = 8;
struct StationIdentifier {
    char text[kIdentifierFieldBytes + 1];
};
StationIdentifier IdentifierFromField(const unsigned char (&field)[kIdentifierFieldBytes]);

struct IdentifierText {
    const char* format;
    const char* identifier;  // for "%-4s"; the blank text ignores it
};
IdentifierText StationIdentifierText(double receiver_flags, const StationIdentifier& identifier);
NumberText CourseText(double receiver_flags, double course_deg);
NumberText DmeText(double receiver_flags, double distance_nm);
