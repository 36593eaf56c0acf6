#include "platform/posix/host_hooks.h"

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>

namespace platform::posix {

void* LookupHostHook(const char* name) {
    // Cached per name: the hooks of a process do not change while it runs. Found by the name as it
    // stands, without making a string of it: the clock's hook is asked for by every gauge, every frame.
    static std::map<std::string, void*, std::less<>> cache;
    auto found = cache.find(std::string_view(name));
    if (found != cache.end()) return found->second;
    void* hook = dlsym(RTLD_DEFAULT, name);
    cache.emplace(name, hook);
    return hook;
}

}  // namespace platform::posix
