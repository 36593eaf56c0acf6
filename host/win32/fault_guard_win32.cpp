// The fault guard on Windows: a vectored exception handler sees a fault inside a guarded call first,
// notes it and resumes the thread in a function that jumps back to the call.
#include <iterator>

#include "host/loader/fault_guard.h"
#include "host/win32/windows_headers.h"

namespace torvik_host {

namespace {

struct Guarded {
    // GCC's own jump buffer: five words, restored without the C library's unwinding of
    // structured-exception frames, none of which the module's compiler registers.
    void* jump[5];
    ModuleFault fault;
    const GuardedStretch* stretch = nullptr;
};

thread_local Guarded* t_guarded = nullptr;
// The call the resume function jumps back to (the handler has already cleared t_guarded).
thread_local Guarded* t_resuming = nullptr;

void* g_handler = nullptr;

// Where the faulting thread goes on from the handler: its stack is the module's, as it was at the
// fault; the jump restores the guarded call's.
[[noreturn]] __attribute__((noinline)) void ResumeGuardedCall() {
    __builtin_longjmp(t_resuming->jump, 1);
}

bool Record(ModuleFault& fault, const EXCEPTION_RECORD& record) {
    fault = {};
    fault.code = record.ExceptionCode;
    fault.instruction = reinterpret_cast<uintptr_t>(record.ExceptionAddress);
    switch (record.ExceptionCode) {
        case EXCEPTION_ACCESS_VIOLATION:
        case EXCEPTION_IN_PAGE_ERROR:
            fault.kind = ModuleFault::Kind::kMemoryAccess;
            if (record.NumberParameters >= 2) {
                const ULONG_PTR access = record.ExceptionInformation[0];
                fault.access = access == 1 ? ModuleFault::Access::kWrite
                               : access == 8 ? ModuleFault::Access::kExecute
                                             : ModuleFault::Access::kRead;
                fault.address = static_cast<uintptr_t>(record.ExceptionInformation[1]);
            }
            return true;
        case EXCEPTION_DATATYPE_MISALIGNMENT: fault.kind = ModuleFault::Kind::kBusError; return true;
        case EXCEPTION_ILLEGAL_INSTRUCTION:
        case EXCEPTION_PRIV_INSTRUCTION: fault.kind = ModuleFault::Kind::kIllegalInstruction; return true;
        case EXCEPTION_INT_DIVIDE_BY_ZERO: fault.kind = ModuleFault::Kind::kIntegerDivision; return true;
        case EXCEPTION_INT_OVERFLOW:
        case EXCEPTION_FLT_DIVIDE_BY_ZERO:
        case EXCEPTION_FLT_INVALID_OPERATION:
        case EXCEPTION_FLT_OVERFLOW:
        case EXCEPTION_FLT_UNDERFLOW:
        case EXCEPTION_FLT_INEXACT_RESULT:
        case EXCEPTION_FLT_DENORMAL_OPERAND:
        case EXCEPTION_FLT_STACK_CHECK: fault.kind = ModuleFault::Kind::kArithmetic; return true;
        default: return false;  // breakpoints, C++ exceptions, the debugger's own: not a fault of ours
    }
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
    Guarded* guarded = t_guarded;
    // Between the calls a guarded stretch makes, the host's own faults are not the module's.
    if (guarded == nullptr || guarded->stretch->in_module == 0) return EXCEPTION_CONTINUE_SEARCH;
    if (!Record(guarded->fault, *exception->ExceptionRecord)) return EXCEPTION_CONTINUE_SEARCH;
    t_guarded = nullptr;
    t_resuming = guarded;
#if defined(_M_IX86) || defined(__i386__)
    exception->ContextRecord->Eip = reinterpret_cast<DWORD>(&ResumeGuardedCall);
#else
    exception->ContextRecord->Rip = reinterpret_cast<DWORD64>(&ResumeGuardedCall);
#endif
    return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

void InstallFaultGuard() {
    // First in the chain, ahead of any handler the process had, which still sees every exception
    // outside a guarded call.
    if (g_handler == nullptr) g_handler = AddVectoredExceptionHandler(1, OnException);
}

void RemoveFaultGuard() {
    if (g_handler != nullptr) RemoveVectoredExceptionHandler(g_handler);
    g_handler = nullptr;
}

bool RunGuarded(GuardedStretch& stretch, void (*body)(void* data), void* data, ModuleFault* fault) {
    if (g_handler == nullptr) {
        body(data);
        return true;
    }
    Guarded guarded;
    guarded.stretch = &stretch;
    Guarded* volatile outer = t_guarded;
    if (__builtin_setjmp(guarded.jump) != 0) {
        stretch.in_module = 0;
        t_guarded = outer;
        if (fault != nullptr) *fault = t_resuming->fault;
        t_resuming = nullptr;
        return false;
    }
    t_guarded = &guarded;
    body(data);
    t_guarded = outer;
    return true;
}

}  // namespace torvik_host
