#include "host/module_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>

#include "host/host_error.h"

namespace torvik_host {

namespace {
std::string TemporaryDirectory() {
    const char* directory = std::getenv("TMPDIR");
    // A TMPDIR set to the empty string counts as unset.
    return directory != nullptr && *directory != '\0' ? directory : "/tmp";
}

// Copies the module to a new file that only this process uses; returns its path.
std::string PrivateCopy(const std::string& path) {
    const int source = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) throw HostError(fmt::format("{}: cannot open the module: {}", path, std::strerror(errno)));
    std::string pattern = TemporaryDirectory() + "/torvik-module-XXXXXX.so";
    const int copy = mkstemps(pattern.data(), 3);
    if (copy < 0) {
        const int error = errno;
        close(source);
        throw HostError(fmt::format("{}: cannot create a private copy of the module in {}: {}", path,
                                    TemporaryDirectory(), std::strerror(error)));
    }
    char buffer[65536];
    std::string failure;
    for (;;) {
        const ssize_t got = read(source, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            failure = fmt::format("{}: cannot read the module: {}", path, std::strerror(errno));
            break;
        }
        ssize_t written = 0;
        while (written < got) {
            const ssize_t put = write(copy, buffer + written, static_cast<size_t>(got - written));
            if (put < 0) {
                if (errno == EINTR) continue;
                failure = fmt::format("{}: cannot write the module's copy {}: {}", path, pattern, std::strerror(errno));
                break;
            }
            written += put;
        }
        if (!failure.empty()) break;
    }
    close(source);
    if (close(copy) != 0 && failure.empty()) {
        failure = fmt::format("{}: cannot write the module's copy {}: {}", path, pattern, std::strerror(errno));
    }
    if (!failure.empty()) {
        unlink(pattern.c_str());
        throw HostError(failure);
    }
    return pattern;
}
}  // namespace

LoadedModule::LoadedModule(const std::string& path) : path_(path) {
    copy_path_ = PrivateCopy(path);
    try {
        handle_ = dlopen(copy_path_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            const char* reason = dlerror();
            throw HostError(fmt::format("{}: not a loadable module: {}", path, reason != nullptr ? reason : "unknown error"));
        }
        linkage_ = static_cast<LinkageRecord*>(dlsym(handle_, "Linkage"));
        import_table_ = static_cast<ImportTableRecord*>(dlsym(handle_, "ImportTable"));
        gauges_ = CheckModuleRecords(path, linkage_, import_table_);
    } catch (...) {
        if (handle_ != nullptr) dlclose(handle_);
        unlink(copy_path_.c_str());
        throw;
    }
}

LoadedModule::~LoadedModule() {
    if (import_table_ != nullptr) import_table_->panel.services = nullptr;
    dlclose(handle_);
    unlink(copy_path_.c_str());
}

}  // namespace torvik_host
