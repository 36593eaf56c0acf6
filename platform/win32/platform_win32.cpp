// The Windows platform: the system's millisecond clock, file search and window lookup, called
// directly.
#include "platform/platform.h"
#include "platform/win32/windows_headers.h"

namespace platform {

uint32_t Milliseconds() { return timeGetTime(); }

bool FileExists(const char* path) {
    if (path == nullptr) return false;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(path, &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    // A folder of that name is no sound file.
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void* FindTopLevelWindow(const char* title, const char* window_class) {
    return FindWindowA(window_class, title);
}

// The simulator has no use for the panel state; a test host reads it from outside the module.
void ShareStateWithHost(const void*, uint32_t) {}

}  // namespace platform
