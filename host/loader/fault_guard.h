// Calls into the module under a guard: a module that faults inside a callback (a bad memory access,
// an illegal instruction, a division trap) ends that call instead of the host, so that what the run
// saw so far can still be written out. POSIX (fault_guard_posix.cpp): signal handlers on an alternate
// stack that jump back to the guarded call; Windows (win32/fault_guard_win32.cpp): a vectored
// exception handler that does the same.
#pragma once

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

// Calls call(data); true when it returned, false when it faulted (then *fault says how).
bool CallGuarded(void (*call)(void* data), void* data, ModuleFault* fault);

// The same for any callable; what it writes to its captures stays as far as it got.
template <typename Call>
bool CallGuarded(Call& call, ModuleFault* fault) {
    return CallGuarded([](void* data) { (*static_cast<Call*>(data))(); }, &call, fault);
}

}  // namespace torvik_host
