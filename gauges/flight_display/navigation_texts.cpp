#include "gauges/flight_display/navigation_texts.h"

namespace {
constexpr uint32_t kStationReceived = 0x80;
constexpr uint32_t kLocalizerScale = 0x40;
constexpr const char* kFourBlanks = "    ";
constexpr const char* kSevenBlanks = "       ";

uint32_t Flags(double receiver_flags) { return static_cast<uint32_t>(TruncateToInt32(receiver_flags)); }
}  // namespace

bool StationReceived(double receiver_flags) { return (Flags(receiver_flags) & kStationReceived) != 0; }

bool LocalizerScaleShown(double receiver_flags) { return (Flags(receiver_flags) & kLocalizerScale) != 0; }

StationIdentifier IdentifierFromText(const char* text) {
    StationIdentifier identifier{};
    if (text == nullptr) return identifier;
    for (size_t i = 0; i < kStationIdentifierLength && text[i] != 0; ++i) identifier.text[i] = text[i];
    return identifier;
}

IdentifierText StationIdentifierText(double receiver_flags, const StationIdentifier& identifier) {
    if (!StationReceived(receiver_flags)) return {kFourBlanks, ""};
    return {"%-4s", identifier.text};
}

NumberText CourseText(double receiver_flags, double course_deg) {
    if (!StationReceived(receiver_flags)) return {kFourBlanks};
    return {"/%03d", IntegerPart(course_deg)};
}

NumberText DmeText(double receiver_flags, double distance_nm) {
    if (!StationReceived(receiver_flags)) return {kSevenBlanks};
    // Tenths while the whole miles fit two digits; from 100 nm whole miles, so the text keeps to the
    // readout's seven characters.
    if (distance_nm >= 0 && distance_nm < 100) {
        return {"DME%2d.%1d", IntegerPart(distance_nm), Remainder(distance_nm * 10, 10)};
    }
    if (distance_nm >= 100) return {"DME %3d", IntegerPart(distance_nm)};
    // Below zero the receiver has no distance; a NaN has none either.
    return {"DME ---"};
}
