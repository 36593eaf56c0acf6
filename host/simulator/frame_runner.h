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

#include "host/loader/fault_guard.h"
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
    bool handler_faulted = false;  // the module crashed in the handler (FrameRunner::Crash says how)
    bool module_stopped = false;   // the module had crashed before: nothing was called
    uint32_t event = 0;           // the area's event, sent by the host when it names no handler
};

// A call into the module, noted before it is made, so that a fault inside it can be told.
struct ModuleCall {
    enum class Kind { kModuleInit, kModuleDeinit, kGaugeCallback, kElementCallback, kMouseHandler };
    Kind kind = Kind::kModuleInit;
    size_t gauge = 0;            // Linkage order
    int32_t service = 0;         // gauge callback
    size_t element = 0;          // tree order, from 0
    const char* callback = "";   // which of the element's callbacks ("", "horizontal", "rotation", ...)
    int area = 0;                // 1-based among the gauge's child areas
    const void* code = nullptr;  // the module's function called
};

// The fault that stopped the module, the call it came in and when: the run goes no further.
struct ModuleCrash {
    ModuleFault fault;
    ModuleCall call;
    std::string gauge;  // the call's gauge, empty for the module's start and end
    std::string place;  // the call as the timeline names it: "AP gauge callback, service 6 (pre-draw)"
    uint64_t frame = 0;
    double time_s = 0;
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

    // Makes a call into the module under the fault guard, noting it first. After a fault the module is
    // called no more: this and every later call return false without calling.
    template <typename Call>
    bool CallModule(const ModuleCall& call, Call&& body) {
        if (crash_) return false;
        ModuleFault fault;
        if (CallGuarded(body, &fault)) return true;
        NoteCrash(call, fault);
        return false;
    }
    // The fault that stopped the module, if one did.
    const std::optional<ModuleCrash>& Crash() const { return crash_; }

    struct Gauge;

private:
    Gauge* Find(const std::string& gauge_name) const;
    void DrawGauges();
    // Made part of the frame's loop: it runs for each of the panel's five hundred elements a frame,
    // and its own call (the registers it saves and restores) cost more than most of what it does.
    [[gnu::always_inline]] inline void DrawElement(Gauge& gauge, ElementView& shown, size_t position);
    void Fault(std::string message);
    void NoteCrash(const ModuleCall& call, const ModuleFault& fault);
    double CallElement(ElementCallback callback, GaugeElement* element, const ModuleVar& source, size_t position,
                       const char* which);
    // Within a frame: notes the call about to be made (what a fault report names) and marks the
    // module running; Leave marks it returned.
    void Enter(ModuleCall::Kind kind, size_t element, const char* which, const void* code, int32_t service = 0) {
        calling_.kind = kind;
        calling_.gauge = current_gauge_;
        calling_.service = service;
        calling_.element = element;
        calling_.callback = which;
        calling_.code = code;
        frame_guard_.in_module = 1;
    }
    void Leave() { frame_guard_.in_module = 0; }

    Simulator& simulator_;
    std::vector<std::unique_ptr<Gauge>> gauges_;
    std::vector<GaugeFrameView> views_;
    std::vector<std::string> faults_;
    size_t reported_faults_ = 0;
    std::set<uint32_t> source_variables_;
    std::optional<ModuleCrash> crash_;
    size_t current_gauge_ = 0;
    // A frame's calls into the module share one guard; `calling_` is the call under way.
    GuardedStretch frame_guard_;
    ModuleCall calling_;
};

}  // namespace torvik_host
