// The calculator expressions the flying aircraft reads and writes, and where their values stay in the
// simulator: found once, and again only when the simulator has come to know a new expression or the
// scenario has held or released one, so that a frame reads and writes them without looking them up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/simulator/simulator.h"

namespace torvik_host {

enum class AircraftExpression {
    kMaxBank,
    kNav1Frequency,
    kApuRpm,
    kApuSwitch,
    kLeftStarter,
    kRightStarter,
    kHydraulicSwitch1,
    kHydraulicSwitch2,
    kHydraulicSwitch3,
    kCrossfeed,
    kLeadingEdgeFlaps,
    kLeftAileron,
    kRightAileron,
    kElevator,
    kAirspeedSelect,
    kCrewPitch,
    kCrewBank,
    kCrewBrakes,
    kCrewSteering,
    kCrewFollowsDirector,
    kCrewToga,
    kCount
};

class AircraftExpressions {
public:
    AircraftExpressions();

    // Brings the places up to date with the simulator; cheap when nothing changed.
    void Refresh(Simulator& simulator);
    // The value, or `otherwise` while the simulator does not know the expression.
    double Read(AircraftExpression which, double otherwise) const {
        const double* value = values_[Index(which)];
        return value != nullptr ? *value : otherwise;
    }
    bool Known(AircraftExpression which) const { return values_[Index(which)] != nullptr; }
    // Writes the value unless the scenario holds the expression; makes it known when it was not.
    void Write(Simulator& simulator, AircraftExpression which, double value);
    const std::string& Text(AircraftExpression which) const { return texts_[Index(which)]; }

private:
    static constexpr size_t kCount = static_cast<size_t>(AircraftExpression::kCount);
    static size_t Index(AircraftExpression which) { return static_cast<size_t>(which); }
    std::array<std::string, kCount> texts_;
    std::array<double*, kCount> values_{};
    std::array<bool, kCount> held_{};
    size_t known_count_ = static_cast<size_t>(-1);
    uint64_t held_generation_ = static_cast<uint64_t>(-1);
};

}  // namespace torvik_host
