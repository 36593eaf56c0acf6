// Loads libtorvik.so the way the simulator does: through its two exported records only. Each load
// maps a private copy of the file, so every run starts with the module's statics at their start
// values, however many runs one process makes.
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

private:
    std::string path_;
    std::string copy_path_;
    void* handle_ = nullptr;
    LinkageRecord* linkage_ = nullptr;
    ImportTableRecord* import_table_ = nullptr;
    std::vector<GaugeHeader*> gauges_;
};

}  // namespace torvik_host
