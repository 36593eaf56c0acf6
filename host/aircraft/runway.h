// The airfield over a flat earth: the runway's threshold is the origin, east and north in metres.
// What the aircraft's receivers make of its position: the localizer (at the far end of the runway,
// full scale 2.5 degrees either side of the course), the glideslope (1000 ft past the threshold,
// full scale 0.7 degrees above and below the path), the DME beside it, the outer, middle and inner
// markers (4.5 nm, 3500 ft and 1000 ft before the threshold), and the terrain under the aircraft.
#pragma once

#include "host/aircraft/aircraft_setup.h"

namespace torvik_host {

struct IlsReading {
    bool localizer_received = false;
    bool glideslope_received = false;
    double localizer_deg = 0;   // the aircraft's angle off the course seen from the localizer; left of it positive
    double glideslope_deg = 0;  // the aircraft's angle above the glide path
    double dme_nm = 0;
    int marker = 0;             // 0 none, 1 outer, 2 middle, 3 inner
};

class Runway {
public:
    explicit Runway(const AircraftSetup& setup);

    // Along the landing direction from the threshold (negative before it) and right of the
    // centreline, metres, for a position east and north of the threshold.
    double Along(double east_m, double north_m) const;
    double Across(double east_m, double north_m) const;
    // East and north of a point given along and across.
    double East(double along_m, double across_m) const;
    double North(double along_m, double across_m) const;

    double TerrainElevationM(double east_m, double north_m) const;
    double FieldElevationM() const { return field_elevation_m_; }
    double LengthM() const { return length_m_; }
    double HeadingDeg() const { return heading_deg_; }
    IlsReading Receive(double east_m, double north_m, double altitude_m) const;

private:
    double heading_deg_;
    double sin_heading_, cos_heading_;
    double length_m_;
    double field_elevation_m_;
    double glideslope_deg_;
    std::vector<TerrainPoint> terrain_;
};

}  // namespace torvik_host
