// Loads TORVIK.gau as the simulator does: LoadLibraryA, then the two exported records. The host
// then watches the module's system services from outside it, and finds its panel state through
// the DLL's symbol table, since the DLL (the one a simmer installs) has no hook for the host.
#include <fmt/format.h>
#include <cstdint>
#include <string>

#include "host/support/host_error.h"
#include "host/loader/module_loader.h"
#include "host/win32/module_image.h"
#include "host/win32/watched_services.h"
#include "host/win32/windows_headers.h"
#include "state/panel_state.h"

namespace torvik_host {

namespace {
std::string SystemMessage(DWORD error) {
    char text[512] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        text, sizeof text, nullptr);
    std::string message(text, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) message.pop_back();
    return message.empty() ? fmt::format("error {}", error) : message;
}

std::string WindowsPath(std::string path) {
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return path;
}

// The module's panel state: the symbol table names its accessor. The table is trusted only when it
// places the exported Linkage where the system's loader put it.
const void* FindPanelState(const std::string& path, HMODULE module, const void* linkage) {
    if (win32::FindModuleSymbol(path, module, "_Linkage") != linkage) return nullptr;
    using PanelAccessor = PanelState& (*)();
    auto accessor = reinterpret_cast<PanelAccessor>(win32::FindModuleSymbol(path, module, "__Z5Panelv"));
    return accessor != nullptr ? &accessor() : nullptr;
}
}  // namespace

LoadedModule::LoadedModule(const std::string& path) : path_(path) {
    const std::string windows_path = WindowsPath(path);
    // A module still loaded in this process would keep its statics from the last run.
    if (GetModuleHandleA(windows_path.c_str()) != nullptr) {
        throw HostError(fmt::format("{}: the module is already loaded in this process", path));
    }
    HMODULE module = LoadLibraryA(windows_path.c_str());
    if (module == nullptr) {
        throw HostError(fmt::format("{}: not a loadable module: {}", path, SystemMessage(GetLastError())));
    }
    handle_ = module;
    try {
        linkage_ = reinterpret_cast<LinkageRecord*>(GetProcAddress(module, "Linkage"));
        import_table_ = reinterpret_cast<ImportTableRecord*>(GetProcAddress(module, "ImportTable"));
        gauges_ = CheckModuleRecords(path, linkage_, import_table_);
        win32::WatchSystemServices(path, module);
        panel_state_found_ = FindPanelState(windows_path, module, linkage_);
    } catch (...) {
        FreeLibrary(module);
        throw;
    }
}

// The Windows host names no function: the DLL a simmer installs carries no names for its code, so a
// function is named by its place in the module.
std::string LoadedModule::FunctionName(const void* code) const {
    if (code == nullptr) return "none";
    const auto base = reinterpret_cast<uintptr_t>(handle_);
    const auto address = reinterpret_cast<uintptr_t>(code);
    return fmt::format("code at +{:#x}", address - base);
}

LoadedModule::~LoadedModule() {
    if (import_table_ != nullptr) import_table_->panel.services = nullptr;
    FreeLibrary(static_cast<HMODULE>(handle_));
}

}  // namespace torvik_host
