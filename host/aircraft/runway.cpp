/*
 * Turns a position in metres east and north of the threshold into what the aircraft's receivers
 * and the ground beneath it would give. The constructor fixes the heading's sine and cosine and
 * sorts the terrain profile, and the const queries then work from those alone, so nothing carries
 * over between calls. Receive and TerrainElevationM both first rotate the position into runway
 * axes through Along and Across.
 */
#include "host/aircraft/runway.h"

#include <algorithm>
#include <cmath>

#include "host/aircraft/atmosphere.h"
#include "host/aircraft/flight_math.h"

namespace torvik_host {

namespace {
using namespace flight_math;
constexpr double kMetresPerNm = 1852.0;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kGlideslopeAntennaM = 1000 * kMetresPerFoot;  // past the threshold
constexpr double kLocalizerRangeM = 25 * kMetresPerNm;
constexpr double kLocalizerSectorDeg = 35;
constexpr double kGlideslopeRangeM = 10 * kMetresPerNm;
constexpr double kGlideslopeSectorDeg = 8;
// Markers: distance before the threshold, m; the beam's half-width grows with height.
constexpr double kMarkers[] = {4.5 * kMetresPerNm, 3500 * kMetresPerFoot, 1000 * kMetresPerFoot};
constexpr double kMarkerConeSlope = 0.6;
constexpr double kMarkerMinimumHalfWidthM = 60;
}  // namespace

// The sine and cosine are initialised from heading_deg_, so that member must stay declared before
// them in the class. TerrainElevationM relies on the descending sort.
Runway::Runway(const AircraftSetup& setup)
    : heading_deg_(Wrap360(setup.runway_heading_deg)),
      sin_heading_(Sin(heading_deg_ / kDegrees)),
      cos_heading_(Cos(heading_deg_ / kDegrees)),
      length_m_(setup.runway_length_ft * kMetresPerFoot),
      field_elevation_m_(setup.field_elevation_ft * kMetresPerFoot),
      glideslope_deg_(setup.glideslope_deg),
      terrain_(setup.terrain) {
    // Ordered along the landing direction: the farthest out first.
    std::stable_sort(terrain_.begin(), terrain_.end(),
                     [](const TerrainPoint& a, const TerrainPoint& b) { return a.distance_nm > b.distance_nm; });
}

// With a heading of 90 degrees, a point 100 m north gives along 0 and across -100, left of the
// centreline. East and North undo this rotation with the same sine and cosine.
double Runway::Along(double east_m, double north_m) const { return east_m * sin_heading_ + north_m * cos_heading_; }
double Runway::Across(double east_m, double north_m) const { return east_m * cos_heading_ - north_m * sin_heading_; }
double Runway::East(double along_m, double across_m) const { return along_m * sin_heading_ + across_m * cos_heading_; }
double Runway::North(double along_m, double across_m) const { return along_m * cos_heading_ - across_m * sin_heading_; }

double Runway::TerrainElevationM(double east_m, double north_m) const {
    if (terrain_.empty()) return field_elevation_m_;
    const double back_nm = -Along(east_m, north_m) / kMetresPerNm;  // distance before the threshold
    // At or outside the profile's two end points the ground is level with the field.
    if (back_nm >= terrain_.front().distance_nm || back_nm <= terrain_.back().distance_nm) return field_elevation_m_;
    for (size_t i = 1; i < terrain_.size(); ++i) {
        const TerrainPoint& far = terrain_[i - 1];
        const TerrainPoint& near = terrain_[i];
        if (back_nm <= far.distance_nm && back_nm >= near.distance_nm) {
            const double span = far.distance_nm - near.distance_nm;
            // Points at 6 nm, 300 ft and 4 nm, 100 ft give f = 0.75 at 4.5 nm, so 150 ft.
            const double f = span > 0 ? (far.distance_nm - back_nm) / span : 0;
            return (far.elevation_ft + (near.elevation_ft - far.elevation_ft) * f) * kMetresPerFoot;
        }
    }
    return field_elevation_m_;
}

IlsReading Runway::Receive(double east_m, double north_m, double altitude_m) const {
    IlsReading reading;
    const double along = Along(east_m, north_m);
    const double across = Across(east_m, north_m);
    // The localizer, seen from its antenna at the far end, looking back along the approach.
    const double from_localizer = length_m_ - along;
    const double localizer_distance = Sqrt(from_localizer * from_localizer + across * across);
    // Across is negated so that left reads positive: 100 m left at 5000 m from the antenna is
    // about +1.15 degrees.
    reading.localizer_deg = Atan2(-across, from_localizer) * kDegrees;
    reading.localizer_received =
        from_localizer > 0 && localizer_distance < kLocalizerRangeM && std::fabs(reading.localizer_deg) < kLocalizerSectorDeg;
    // The glideslope, from its antenna beside the touchdown zone.
    const double to_glideslope = kGlideslopeAntennaM - along;
    const double height = altitude_m - field_elevation_m_;
    const double horizontal = Sqrt(to_glideslope * to_glideslope + across * across);
    reading.glideslope_deg = Atan2(height, to_glideslope) * kDegrees - glideslope_deg_;
    // The glideslope is never received without the localizer, nor once abeam its antenna or past
    // it. The angles and the DME distance are filled in regardless, so callers must check the
    // flags.
    reading.glideslope_received = reading.localizer_received && to_glideslope > 0 && horizontal < kGlideslopeRangeM &&
                                  std::fabs(Atan2(across, to_glideslope) * kDegrees) < kGlideslopeSectorDeg;
    reading.dme_nm = Sqrt(horizontal * horizontal + height * height) / kMetresPerNm;
    if (reading.localizer_received) {
        for (int marker = 0; marker < 3; ++marker) {
            // The 60 m floor holds up to a height of 100 m; at 300 m the half-width is 180 m.
            const double half_width = std::fmax(kMarkerMinimumHalfWidthM, kMarkerConeSlope * std::fmax(height, 0));
            if (std::fabs(-along - kMarkers[marker]) < half_width && std::fabs(across) < 2 * half_width) {
                // Where two beams overlap, high up, the later marker in the table overwrites the
                // earlier.
                reading.marker = marker + 1;
            }
        }
    }
    return reading;
}

}  // namespace torvik_host
