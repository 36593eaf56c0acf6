// The tables a panel developer maps the module with, read from its records without running it: the
// gauges with their sizes, a gauge's element tree, and its mouse areas with a point that reaches each
// one and what a click there does, so that a scenario's clicks can be written from the table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/loader/module_loader.h"

namespace torvik_host {

enum class TableFormat { kText, kJson };

struct AreaRow {
    int index = 0;  // 1-based, list order
    const MouseArea* area = nullptr;
    std::string name;        // the catalogue's name, empty while it has none
    std::string handler;     // the handler's function name, empty when the area names an event
    std::string action;      // what a click on it does, in the catalogue's words (empty: not there yet)
    std::string event_name;  // what the simulated aircraft calls the area's event, if it knows it
    // A point in gauge pixels that a click reaches this area at: the box's centre unless an earlier
    // area covers it; nothing when earlier areas cover the whole box.
    std::optional<std::pair<int32_t, int32_t>> click_at;
};

// The child areas of a gauge as the tables list them; HostError for a gauge the module lacks.
std::vector<AreaRow> GaugeAreas(const LoadedModule& module, const std::string& gauge);

// What a click on the area does, in the areas table's words ("engages heading select (HDG SEL)"; for a
// handler the catalogue does not describe yet, "runs the handler HdgSelPushClick").
std::string AreaDoes(const AreaRow& row);
// The area's cursor by name: "increase", "decrease", "push", "none".
std::string CursorName(int32_t cursor);

std::string GaugesTable(const LoadedModule& module, TableFormat format);
std::string ElementsTable(const LoadedModule& module, const std::string& gauge, TableFormat format);
std::string AreasTable(const LoadedModule& module, const std::string& gauge, TableFormat format);

}  // namespace torvik_host
