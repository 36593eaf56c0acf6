#include "host/loader/module_loader.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <memory>

#include "host/loader/elf_image.h"
#include "host/support/host_error.h"

namespace torvik_host {

namespace {
std::vector<unsigned char> ReadModule(const std::string& path) {
    const int source = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) throw HostError(fmt::format("{}: cannot open the module: {}", path, std::strerror(errno)));
    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    for (;;) {
        const ssize_t got = read(source, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            close(source);
            throw HostError(fmt::format("{}: cannot read the module: {}", path, std::strerror(error)));
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    close(source);
    return bytes;
}

bool WriteAll(int fd, const std::vector<unsigned char>& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(put);
    }
    return true;
}

std::string TemporaryDirectory() {
    const char* directory = std::getenv("TMPDIR");
    return directory != nullptr && *directory != '\0' ? directory : "/tmp";
}

// Maps a private copy of `bytes`. The copy lives in an anonymous memory file that is gone with the
// process whatever happens to it; where the system has none, in a temporary file removed as soon as the
// loader has mapped it. `copy_fd` stays open while the module is loaded, so that two modules loaded at
// once never share a name the loader would take for the same object.
void* MapPrivateCopy(const std::string& path, const std::vector<unsigned char>& bytes, int& copy_fd,
                     std::string& copy_name) {
    copy_fd = memfd_create("torvik-module", MFD_CLOEXEC);
    if (copy_fd >= 0) {
        if (!WriteAll(copy_fd, bytes)) {
            throw HostError(fmt::format("{}: cannot copy the module into memory: {}", path, std::strerror(errno)));
        }
        copy_name = fmt::format("/proc/self/fd/{}", copy_fd);
        return dlopen(copy_name.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    std::string pattern = TemporaryDirectory() + "/torvik-module-XXXXXX.so";
    copy_fd = mkstemps(pattern.data(), 3);
    if (copy_fd < 0) {
        throw HostError(fmt::format("{}: cannot create a private copy of the module in {}: {}", path,
                                    TemporaryDirectory(), std::strerror(errno)));
    }
    copy_name = pattern;
    const bool written = WriteAll(copy_fd, bytes);
    const int error = errno;
    void* handle = written ? dlopen(pattern.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    unlink(pattern.c_str());
    if (!written)
        throw HostError(fmt::format("{}: cannot write the module's copy {}: {}", path, pattern, std::strerror(error)));
    return handle;
}

std::string Demangled(const std::string& mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                 std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // The rule's name is what a reader wants: no namespace of the file's own, no parameter list.
    for (const std::string anonymous = "(anonymous namespace)::";;) {
        const size_t at = name.find(anonymous);
        if (at == std::string::npos) break;
        name.erase(at, anonymous.size());
    }
    // The parameter list is the last bracketed group; a template's arguments may hold brackets of
    // their own, as in "int SelectorUpClick<(OverheadSelector)0>(ClickPoint const*, unsigned int)".
    if (!name.empty() && name.back() == ')') {
        int depth = 0;
        for (size_t at = name.size(); at-- > 0;) {
            if (name[at] == ')') ++depth;
            if (name[at] == '(' && --depth == 0) {
                if (at > 0) name.erase(at);
                break;
            }
        }
    }
    // A template function's name carries its return type in front: keep what follows the last space
    // outside the template's arguments.
    int angle = 0;
    size_t name_starts = 0;
    for (size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '<') ++angle;
        if (name[at] == '>' && angle > 0) --angle;
        if (name[at] == ' ' && angle == 0) name_starts = at + 1;
    }
    return name.substr(name_starts);
}
}  // namespace

LoadedModule::LoadedModule(const std::string& path) : path_(path) {
    file_ = ReadModule(path);
    if (const std::string problem = CheckSharedObject(file_); !problem.empty()) {
        throw HostError(fmt::format("{}: not a loadable module: {}", path, problem));
    }
    build_id_ = torvik_host::BuildId(file_);
    try {
        std::string copy_name;
        handle_ = MapPrivateCopy(path, file_, copy_fd_, copy_name);
        if (handle_ == nullptr) {
            const char* message = dlerror();
            std::string reason = message != nullptr ? message : "unknown error";
            // The loader names the private copy it was given: the user knows the file by its own name.
            for (size_t at = reason.find(copy_name); !copy_name.empty() && at != std::string::npos;
                 at = reason.find(copy_name, at + path.size())) {
                reason.replace(at, copy_name.size(), path);
            }
            throw HostError(fmt::format("{}: not a loadable module: {}", path, reason));
        }
        linkage_ = static_cast<LinkageRecord*>(dlsym(handle_, "Linkage"));
        import_table_ = static_cast<ImportTableRecord*>(dlsym(handle_, "ImportTable"));
        gauges_ = CheckModuleRecords(path, linkage_, import_table_);
    } catch (...) {
        if (handle_ != nullptr) dlclose(handle_);
        if (copy_fd_ >= 0) close(copy_fd_);
        throw;
    }
}

LoadedModule::~LoadedModule() {
    if (import_table_ != nullptr) import_table_->panel.services = nullptr;
    dlclose(handle_);
    close(copy_fd_);
}

std::string LoadedModule::FunctionName(const void* code) const {
    Dl_info module{}, found{};
    if (dladdr(linkage_, &module) == 0 || dladdr(code, &found) == 0 || found.dli_fbase != module.dli_fbase) {
        return fmt::format("code at {} outside the module", code);
    }
    const auto address =
        static_cast<uint64_t>(reinterpret_cast<uintptr_t>(code) - reinterpret_cast<uintptr_t>(module.dli_fbase));
    if (const auto name = FunctionAt(file_, address)) return Demangled(*name);
    return fmt::format("code at +{:#x}", address);
}

}  // namespace torvik_host
