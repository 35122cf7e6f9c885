// A 32-bit Windows host may call with its stack aligned to 4 bytes only. Every entry of the libraries must cope, so the
// whole life of each plug-in runs here on a stack 4 bytes off the 16 that the compiler would otherwise assume.
#include "tests/support/deliverables.h"
#include "tests/support/fingerprint.h"

namespace {

using Task = void (*)(void*);

// Calls `task(argument)` with the stack pointer 4 bytes past a multiple of 16 at the call.
extern "C" void callOnMisalignedStack(Task task, void* argument);
asm(R"(
    .text
    .globl _callOnMisalignedStack
_callOnMisalignedStack:
    push %ebp
    mov %esp, %ebp
    and $-16, %esp
    sub $8, %esp
    push 12(%ebp)
    call *8(%ebp)
    mov %ebp, %esp
    pop %ebp
    ret
)");

struct Job {
    std::string deliverable;
    test::Fingerprint fingerprint{};
    bool done = false;
};

void takeFingerprint(void* argument) {
    auto& job = *static_cast<Job*>(argument);
    job.fingerprint = test::fingerprintOf(job.deliverable);
    job.done = true;
}

class MisalignedStack : public test::DeliverableTest {};

TEST_P(MisalignedStack, ChangesNothingThatAHostSeesOrHears) {
    Job job{GetParam()};
    callOnMisalignedStack(takeFingerprint, &job);
    ASSERT_TRUE(job.done);
    const test::Fingerprint aligned = test::fingerprintOf(GetParam());
    EXPECT_TRUE(job.fingerprint.texts == aligned.texts);
    EXPECT_TRUE(job.fingerprint.sound == aligned.sound);
}

FOR_EVERY_DELIVERABLE(MisalignedStack);

} // namespace
