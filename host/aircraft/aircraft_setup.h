// What a scenario's [aircraft] table says about the flying aircraft: the airfield (a runway with its
// ILS, the terrain around it), the day's weather, and where the aircraft is and what it is doing when
// the run starts. Every field has the default a scenario gets when it leaves it out.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace torvik_host {

// A point of the terrain's profile along the runway's extended centreline.
struct TerrainPoint {
    double distance_nm = 0;  // from the runway threshold, back along the approach (negative: beyond it)
    double elevation_ft = 0;
};

struct AircraftSetup {
    // The runway: its threshold is the origin of the aircraft's flat earth.
    double runway_heading_deg = 90;  // true, the direction of landing and take-off
    double runway_length_ft = 10000;
    double field_elevation_ft = 0;
    // The ILS: a localizer at the far end of the runway, a glideslope 1000 ft past the threshold.
    std::string ils_identifier = "ITVK";
    double ils_frequency_mhz = 110.30;
    double glideslope_deg = 3.0;
    // The terrain, linear between its points and at the field's elevation beyond the first and last.
    std::vector<TerrainPoint> terrain;

    // The day.
    double wind_from_deg = 0;  // true
    double wind_speed_kt = 0;
    double sea_level_pressure_inhg = 29.92;  // QNH
    double temperature_deviation_c = 0;      // from the standard atmosphere

    // The aircraft when the run starts.
    bool on_ground = true;
    double distance_nm = 0;  // from the threshold, back along the approach (negative: along the runway)
    double offset_nm = 0;    // right of the extended centreline, looking in the landing direction
    double altitude_ft = 0;  // above sea level; on the ground the aircraft stands on the runway
    double heading_deg = -1;  // true; below 0: the runway's heading
    double airspeed_kt = 0;   // indicated
    double vertical_speed_fpm = 0;
    double flaps_deg = 0;     // a lever detent: 0, 1, 5, 15, 20, 25, 30
    bool gear_down = true;
    bool engines_running = false;
    double weight_lb = 220000;  // gross, with the fuel
    double fuel_lb = 20000;     // in the tanks, the two mains filled first

    // A ground power unit at the stand. It is plugged in while the aircraft is parked there (on the
    // ground, standing still, both engines stopped: when the panel lights EXT PWR ON) and feeds the
    // buses once the battery switch brings the electrical system up. Left unset, there is one when the
    // run starts on the ground with the engines stopped (at the gate), and none otherwise.
    std::optional<bool> ground_power;
    bool HasGroundPower() const { return ground_power.value_or(on_ground && !engines_running); }
};

}  // namespace torvik_host
