// Loads libtorvik.so the way the simulator does: through its two exported records only. The file is
// checked before the dynamic loader sees it, so a truncated or damaged module is refused with a
// message instead of faulting. Each load maps a private copy held in memory, so every run starts with
// the module's statics at their start values, however many runs one process makes, and no copy is
// ever left on disk, even when the host is killed.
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
};

}  // namespace torvik_host
