#include <csetjmp>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <ucontext.h>

#include "host/loader/fault_guard.h"

namespace torvik_host {

namespace {
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};
// Room for the handler however deep the module's stack went (a fault may come from a stack overflow).
constexpr size_t kAlternateStackBytes = 64 * 1024;

struct Guarded {
    sigjmp_buf jump;
    ModuleFault fault;
    const GuardedStretch* stretch = nullptr;
};

// The guarded call running on this thread, if any: a fault on another thread is none of ours.
thread_local Guarded* t_guarded = nullptr;

struct sigaction g_previous[std::size(kSignals)];
bool g_installed = false;
stack_t g_previous_stack;
bool g_own_stack = false;
void* g_stack_memory = nullptr;

size_t SignalIndex(int signal) {
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (kSignals[i] == signal) return i;
    }
    return 0;
}

void Record(ModuleFault& fault, int signal, const siginfo_t* info, const void* context) {
    fault = {};
    fault.signal = signal;
    fault.code = static_cast<uint32_t>(info->si_code);
    fault.address = reinterpret_cast<uintptr_t>(info->si_addr);
    switch (signal) {
        case SIGSEGV: fault.kind = ModuleFault::Kind::kMemoryAccess; break;
        case SIGBUS: fault.kind = ModuleFault::Kind::kBusError; break;
        case SIGILL: fault.kind = ModuleFault::Kind::kIllegalInstruction; break;
        case SIGFPE:
            fault.kind = info->si_code == FPE_INTDIV ? ModuleFault::Kind::kIntegerDivision : ModuleFault::Kind::kArithmetic;
            break;
        default: fault.kind = ModuleFault::Kind::kOther; break;
    }
    const auto* machine = static_cast<const ucontext_t*>(context);
    (void)machine;
#if defined(__x86_64__)
    fault.instruction = static_cast<uintptr_t>(machine->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
    fault.instruction = static_cast<uintptr_t>(machine->uc_mcontext.gregs[REG_EIP]);
#endif
#if defined(__x86_64__) || defined(__i386__)
    // The page-fault error code: bit 1 a write, bit 4 an instruction fetch.
    if (signal == SIGSEGV) {
        const auto error = static_cast<uintptr_t>(machine->uc_mcontext.gregs[REG_ERR]);
        fault.access = (error & 0x10) != 0   ? ModuleFault::Access::kExecute
                       : (error & 0x2) != 0 ? ModuleFault::Access::kWrite
                                            : ModuleFault::Access::kRead;
    }
#endif
}

void OnFault(int signal, siginfo_t* info, void* context) {
    if (Guarded* guarded = t_guarded; guarded != nullptr && guarded->stretch->in_module != 0) {
        t_guarded = nullptr;
        Record(guarded->fault, signal, info, context);
        siglongjmp(guarded->jump, 1);
    }
    // Not the module's: the handler that was there before (a sanitizer's report), or the default,
    // which ends the host as the fault would have without the guard.
    const struct sigaction& previous = g_previous[SignalIndex(signal)];
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
        previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
        return;
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // A signal sent (kill, raise) comes again; a fault comes again by itself when the faulting
    // instruction runs again on the return, now under the default action.
    if (info->si_code <= 0) raise(signal);
}
}  // namespace

void InstallFaultGuard() {
    if (g_installed) return;
    // An alternate stack, unless the thread has one already (a sanitizer's).
    stack_t current{};
    g_own_stack = false;
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        g_stack_memory = std::malloc(kAlternateStackBytes);
        if (g_stack_memory != nullptr) {
            stack_t stack{};
            stack.ss_sp = g_stack_memory;
            stack.ss_size = kAlternateStackBytes;
            if (sigaltstack(&stack, &g_previous_stack) == 0) g_own_stack = true;
        }
    }
    struct sigaction action {};
    action.sa_sigaction = OnFault;
    // SA_NODEFER: the jump back leaves the handler without restoring the signal mask, so the signal
    // must not be blocked while it runs.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &g_previous[i]);
    g_installed = true;
}

void RemoveFaultGuard() {
    if (!g_installed) return;
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
    if (g_own_stack) {
        sigaltstack(&g_previous_stack, nullptr);
        g_own_stack = false;
    }
    std::free(g_stack_memory);
    g_stack_memory = nullptr;
    g_installed = false;
}

bool RunGuarded(GuardedStretch& stretch, void (*body)(void* data), void* data, ModuleFault* fault) {
    if (!g_installed) {
        body(data);
        return true;
    }
    Guarded guarded;
    guarded.stretch = &stretch;
    Guarded* const outer = t_guarded;
    // The mask is not saved: the handler runs with SA_NODEFER, so the jump leaves it as it was, and
    // not saving it keeps the guard free of a system call.
    if (sigsetjmp(guarded.jump, 0) != 0) {
        stretch.in_module = 0;
        t_guarded = outer;
        if (fault != nullptr) *fault = guarded.fault;
        return false;
    }
    t_guarded = &guarded;
    body(data);
    t_guarded = outer;
    return true;
}

}  // namespace torvik_host
