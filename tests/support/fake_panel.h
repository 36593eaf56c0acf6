// A small stand-in for the simulator's panel services, for unit tests that drive gauges through
// their real records: variables by id, calculator expressions by text, and every call recorded.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "module/records.h"

struct SentEvent {
    uint32_t event;
    uint32_t value;
    bool operator==(const SentEvent&) const = default;
};

class FakePanel {
public:
    // Installs this fake's services into ImportTable and returns the module to its start state.
    FakePanel();
    ~FakePanel();
    FakePanel(const FakePanel&) = delete;
    FakePanel& operator=(const FakePanel&) = delete;

    std::map<uint32_t, double> variables;                 // module variable id -> value
    std::map<std::string, double> expressions;            // calculator text -> number
    std::vector<SentEvent> events;                        // TriggerHostEvent, in order
    std::vector<uint32_t> initialized;                    // ids, in InitializeVariable order
    std::vector<uint32_t> looked_up;                      // ids, in LookupVariable order
    std::vector<std::string> evaluated;                   // expressions, in order
    std::vector<uint32_t> toggled_windows;
    std::vector<std::pair<int, GaugeElement*>> element_list_calls;  // service number 1..7, root
    std::vector<uint32_t> element_list_arguments;
    int32_t toggle_result = 1;

    PanelServices services{};

    static FakePanel* current;
};
