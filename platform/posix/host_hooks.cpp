#include "platform/posix/host_hooks.h"

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <string>

namespace platform::posix {

void* LookupHostHook(const char* name) {
    // Cached per name: the hooks of a process do not change while it runs.
    static std::map<std::string, void*> cache;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    void* hook = dlsym(RTLD_DEFAULT, name);
    cache.emplace(name, hook);
    return hook;
}

}  // namespace platform::posix
