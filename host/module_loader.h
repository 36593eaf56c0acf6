// Loads the module the way the simulator does: through its two exported records only. Each load
// starts with the module's statics at their start values, however many runs one process makes.
// module_loader.cpp loads libtorvik.so (a private copy, with dlopen); win32/module_loader_win32.cpp
// loads TORVIK.gau with LoadLibraryA and watches the system services it calls.
#pragma once

#include <string>
#include <vector>

#include "module/records.h"

namespace torvik_host {

class LoadedModule {
public:
    // Copies `path` to a uniquely named temporary file and maps it. Throws HostError naming the file
    // and what is wrong (unreadable, not a shared object, a record missing or with a wrong id).
    explicit LoadedModule(const std::string& path);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    const std::string& Path() const { return path_; }
    // The private copy that is mapped; removed once the module is unloaded.
    const std::string& CopyPath() const { return copy_path_; }
    LinkageRecord& Linkage() { return *linkage_; }
    ImportTableRecord& ImportTable() { return *import_table_; }
    // The gauges in Linkage order.
    const std::vector<GaugeHeader*>& Gauges() const { return gauges_; }
    // The module's shared panel state when the loader found it from outside the module (the Windows
    // DLL's symbol table names it); null where the module shows it to the host itself.
    const void* PanelStateFound() const { return panel_state_found_; }

private:
    std::string path_;
    std::string copy_path_;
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
