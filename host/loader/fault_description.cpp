#include <fmt/format.h>

#include "host/loader/fault_guard.h"

namespace torvik_host {

namespace {
// Addresses this low are a null pointer with an offset: no system maps its first page.
constexpr uintptr_t kNullPage = 4096;

const char* SignalName(int signal) {
    switch (signal) {
        case 4: return "SIGILL";
        case 7: return "SIGBUS";
        case 8: return "SIGFPE";
        case 11: return "SIGSEGV";
        default: return nullptr;
    }
}

// The Windows exception codes the guard takes for faults.
const char* ExceptionName(uint32_t code) {
    switch (code) {
        case 0xC0000005u: return "EXCEPTION_ACCESS_VIOLATION";
        case 0xC0000006u: return "EXCEPTION_IN_PAGE_ERROR";
        case 0x80000002u: return "EXCEPTION_DATATYPE_MISALIGNMENT";
        case 0xC000001Du: return "EXCEPTION_ILLEGAL_INSTRUCTION";
        case 0xC0000096u: return "EXCEPTION_PRIV_INSTRUCTION";
        case 0xC0000094u: return "EXCEPTION_INT_DIVIDE_BY_ZERO";
        case 0xC0000095u: return "EXCEPTION_INT_OVERFLOW";
        default: return nullptr;
    }
}

std::string Access(const ModuleFault& fault) {
    const std::string address = fmt::format("address {:#x}{}", fault.address,
                                            fault.address < kNullPage ? ", a null pointer" : "");
    switch (fault.access) {
        case ModuleFault::Access::kRead: return "a read of " + address;
        case ModuleFault::Access::kWrite: return "a write to " + address;
        case ModuleFault::Access::kExecute: return "a jump to " + address;
        case ModuleFault::Access::kUnknown: break;
    }
    return "an access to " + address;
}
}  // namespace

std::string DescribeFault(const ModuleFault& fault) {
    std::string what;
    switch (fault.kind) {
        case ModuleFault::Kind::kMemoryAccess: what = Access(fault); break;
        case ModuleFault::Kind::kBusError: what = fmt::format("a bus error at address {:#x}", fault.address); break;
        case ModuleFault::Kind::kIllegalInstruction: what = "an illegal instruction"; break;
        case ModuleFault::Kind::kIntegerDivision: what = "an integer division by zero"; break;
        case ModuleFault::Kind::kArithmetic: what = "an arithmetic trap"; break;
        case ModuleFault::Kind::kOther:
        case ModuleFault::Kind::kNone: what = "a fault"; break;
    }
    if (const char* name = SignalName(fault.signal)) {
        what += fmt::format(" ({})", name);
    } else if (const char* exception = fault.signal == 0 ? ExceptionName(fault.code) : nullptr) {
        what += fmt::format(" ({})", exception);
    } else if (fault.signal == 0 && fault.code != 0) {
        what += fmt::format(" (exception {:#010x})", fault.code);
    }
    return what;
}

}  // namespace torvik_host
