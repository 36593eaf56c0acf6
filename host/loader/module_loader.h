// Loads the module the way the simulator does: through its two exported records only. On POSIX
// (module_loader.cpp) the file is checked before the dynamic loader sees it, so a truncated or damaged
// module is refused with a message instead of faulting, and each load maps a private copy held in
// memory, so every run starts with the module's statics at their start values, however many runs one
// process makes, and no copy is ever left on disk, even when the host is killed. On Windows
// (win32/module_loader_win32.cpp) TORVIK.gau is loaded with LoadLibraryA and the system services it
// calls are watched.
#pragma once

#include <string>
#include <vector>

#include "module/records.h"

namespace torvik_host {

class LoadedModule {
public:
    // Throws HostError naming the file and what is wrong (unreadable, truncated, damaged, not a shared
    // object for this machine, a record missing or with a wrong id).
    explicit LoadedModule(const std::string& path);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    const std::string& Path() const { return path_; }
    // The GNU build id of the file, in hex; empty when it has none.
    const std::string& BuildId() const { return build_id_; }
    LinkageRecord& Linkage() { return *linkage_; }
    ImportTableRecord& ImportTable() { return *import_table_; }
    // The gauges in Linkage order.
    const std::vector<GaugeHeader*>& Gauges() const { return gauges_; }
    // The module's shared panel state when the loader found it from outside the module (the Windows
    // DLL's symbol table names it); null where the module shows it to the host itself.
    const void* PanelStateFound() const { return panel_state_found_; }

    // The name of the module's function at `code` ("HdgSelPushClick"), from the file's symbol table;
    // its place in the module ("code at +0x1a2b0") when the file names nothing there.
    std::string FunctionName(const void* code) const;

private:
    std::string path_;
    std::vector<unsigned char> file_;
    std::string build_id_;
    int copy_fd_ = -1;
    void* handle_ = nullptr;
    LinkageRecord* linkage_ = nullptr;
    ImportTableRecord* import_table_ = nullptr;
    std::vector<GaugeHeader*> gauges_;
    const void* panel_state_found_ = nullptr;
};

// Checks the two records as the simulator relies on them (ids, version, a gauge table that ends and
// names every gauge) and returns the gauges in Linkage order. Throws HostError naming `path`.
std::vector<GaugeHeader*> CheckModuleRecords(const std::string& path, const LinkageRecord* linkage,
                                             const ImportTableRecord* import_table);

}  // namespace torvik_host
