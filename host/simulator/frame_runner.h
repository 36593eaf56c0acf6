// Runs the module's gauges as the simulator does: installs each gauge, then frame by frame calls
// each gauge's callback (service 6) and draws its elements in tree order, refreshing their sources,
// calling their callbacks whether or not they are hidden, and drawing only what is not hidden.
// It also turns clicks on a gauge into calls of the area's handler or into the area's event.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/report/element_view.h"
#include "module/records.h"

namespace torvik_host {

class Simulator;

struct GaugeFrameView {
    std::string name;
    std::vector<ElementView> elements;  // tree order
    int drawn = 0;
};

struct ClickResult {
    bool gauge_found = false;
    int area = 0;                 // 1-based among the child areas; 0 = outside every area
    bool had_handler = false;
    int32_t handler_result = 0;
    uint32_t event = 0;           // the area's event, sent by the host when it names no handler
};

// The ids of an element's source variables, in record order (the ones that name a variable).
std::vector<uint32_t> ElementSources(const GaugeElement& element);

class FrameRunner {
public:
    FrameRunner(const std::vector<GaugeHeader*>& gauges, Simulator& simulator);
    ~FrameRunner();
    FrameRunner(const FrameRunner&) = delete;
    FrameRunner& operator=(const FrameRunner&) = delete;

    // Service 2 on every gauge that has a callback, in Linkage order.
    void Install();
    // One frame: service 6 and the drawing of every gauge, in Linkage order.
    void RunFrame();

    const std::vector<GaugeFrameView>& Views() const { return views_; }
    const GaugeFrameView* View(const std::string& gauge_name) const;
    // The element at `index` (1-based tree order) of a gauge, or null.
    const ElementView* Element(const std::string& gauge_name, int index) const;
    std::vector<std::string> GaugeNames() const;
    // Every variable an element of some gauge names as a source: the host refreshes them all each frame.
    const std::set<uint32_t>& SourceVariables() const { return source_variables_; }

    // A click at (x, y) in pixels of the gauge's background.
    ClickResult Click(const std::string& gauge_name, int32_t x, int32_t y);
    // The child area a click at (x, y) reaches: the first in list order whose box holds the point
    // (1-based; 0 = none).
    int AreaAt(const std::string& gauge_name, int32_t x, int32_t y) const;
    // The child areas of a gauge, in list order.
    std::vector<const MouseArea*> ChildAreas(const std::string& gauge_name) const;

    // Faults the module committed (a string written past its buffer, a malformed list); each is
    // reported once, and the run fails when there is any.
    const std::vector<std::string>& Faults() const { return faults_; }
    std::vector<std::string> TakeNewFaults();

    struct Gauge;

private:
    Gauge* Find(const std::string& gauge_name) const;
    void DrawElement(Gauge& gauge, ElementView& shown, size_t position);
    void Fault(std::string message);

    Simulator& simulator_;
    std::vector<std::unique_ptr<Gauge>> gauges_;
    std::vector<GaugeFrameView> views_;
    std::vector<std::string> faults_;
    size_t reported_faults_ = 0;
    std::set<uint32_t> source_variables_;
};

}  // namespace torvik_host
