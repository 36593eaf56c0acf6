// Calls into the module under a guard: a module that faults inside a callback (a bad memory access,
// an illegal instruction, a division trap) ends that call instead of the host, so that what the run
// saw so far can still be written out. POSIX (fault_guard_posix.cpp): signal handlers on an alternate
// stack that jump back to the guarded call; Windows (win32/fault_guard_win32.cpp): a vectored
// exception handler that does the same.
#pragma once

#include <csignal>
#include <cstdint>
#include <string>

namespace torvik_host {

// What stopped a guarded call, as the handler saw it: plain values, all it may safely record.
struct ModuleFault {
    enum class Kind { kNone, kMemoryAccess, kBusError, kIllegalInstruction, kIntegerDivision, kArithmetic, kOther };
    enum class Access { kUnknown, kRead, kWrite, kExecute };
    Kind kind = Kind::kNone;
    Access access = Access::kUnknown;
    uintptr_t address = 0;      // the memory address a bad access named
    uintptr_t instruction = 0;  // the faulting instruction's address, 0 when not known
    int signal = 0;             // POSIX: the signal's number; Windows: 0
    uint32_t code = 0;          // POSIX: si_code; Windows: the exception code
};

// "a write to address 0x0, a null pointer (SIGSEGV)".
std::string DescribeFault(const ModuleFault& fault);

// The guard's handlers stand while a session runs: installed at its start, and the handlers that were
// there before (a sanitizer's, the default) put back at its end. A fault outside a guarded call goes
// to the handler that was there before.
void InstallFaultGuard();
void RemoveFaultGuard();

// Many calls into the module under one guard: a frame calls the module some five hundred times,
// and setting a jump point for each call cost more than the host's own work around it. The caller
// raises `in_module` just before each call and lowers it just after; only a fault while it is raised
// is the module's. A fault in the host's own code between the calls goes to the handler that was
// there before, as it does outside any guard.
struct GuardedStretch {
    volatile std::sig_atomic_t in_module = 0;
};

// Runs body(data), which makes its calls into the module as above: true when it returned, false
// when the module faulted (then *fault says how, and body went no further than the faulting call:
// nothing it had on its stack between here and the fault is destroyed, so it must own nothing there
// that is needed afterwards).
bool RunGuarded(GuardedStretch& stretch, void (*body)(void* data), void* data, ModuleFault* fault);

template <typename Body>
bool RunGuarded(GuardedStretch& stretch, Body& body, ModuleFault* fault) {
    return RunGuarded(stretch, [](void* data) { (*static_cast<Body*>(data))(); }, &body, fault);
}

// One call into the module under its own guard: true when it returned, false when it faulted (then
// *fault says how). What a callable writes to its captures stays as far as it got.
template <typename Call>
bool CallGuarded(Call& call, ModuleFault* fault) {
    GuardedStretch stretch;
    auto body = [&] {
        stretch.in_module = 1;
        call();
        stretch.in_module = 0;
    };
    return RunGuarded(stretch, body, fault);
}
inline bool CallGuarded(void (*call)(void* data), void* data, ModuleFault* fault) {
    auto bound = [call, data] { call(data); };
    return CallGuarded(bound, fault);
}

}  // namespace torvik_host
