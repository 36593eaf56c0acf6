// DirectSound as the module gets it in the Windows test host: the real device and buffers, each
// wrapped in an object that forwards every call to the real one and tells the host's AudioDevice
// what the module asked for (the buffers it filled, their volume, every play request, the
// releases), so the timeline shows the same sounds as on Linux.
#pragma once

#include "host/simulator/audio_device.h"
#include "host/win32/windows_headers.h"

namespace torvik_host::win32 {

// Creates the real default device and wraps it, or answers DSERR_NODRIVER when the run has no
// sound device. `opened_file` names what each new buffer holds: the wave file the module opened last.
HRESULT CreateWatchedDirectSound(LPCGUID device, IDirectSound** created, IUnknown* outer, AudioDevice* audio,
                                 const char* (*opened_file)());

}  // namespace torvik_host::win32
