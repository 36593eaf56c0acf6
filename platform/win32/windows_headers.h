// The Windows headers, included the same way by every file of the Windows platform layer. Nothing
// outside platform/win32/ includes them.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// The multimedia headers after windows.h, which they build on.
#include <mmsystem.h>
#include <mmreg.h>
#include <msacm.h>
#include <dsound.h>
