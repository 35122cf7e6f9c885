/*
 * Turns the identification instruction's register words into named processor features. Queries go
 * through `queryLeaf`, which calls whatever source the caller passes, and `dspCpuFeatures` first
 * has `leafIfPresent` confirm that a leaf exists. AVX is the one feature that also depends on the
 * operating system, so `systemSavesAvxRegisters` has a say in it. No result is kept, so every call
 * asks again.
 */
#include "kernels/runtime/processor.h"

#include <cpuid.h>
#include <cstring>

namespace dsp {
namespace {

// Leaves from here up are a range of their own, with their own highest leaf.
constexpr uint32_t kExtendedLeaves = 0x80000000;

bool hasBit(uint32_t word, int bit) { return bitField(word, bit, 1) != 0; }

/// All zero for a leaf that the processor lacks; asked for it, it would answer with another.
CpuidWords leafIfPresent(Cpuid* cpuid, uint32_t leaf) {
    // The mask keeps the top bit alone, so leaf 4 is checked against leaf 0, and 0x80000001
    // against 0x80000000. The first leaf of either range reports that range's highest in EAX.
    const uint32_t highest = queryLeaf(cpuid, leaf & kExtendedLeaves).eax;
    return leaf <= highest ? queryLeaf(cpuid, leaf) : CpuidWords{};
}

bool systemSavesAvxRegisters(uint32_t featuresEcx) {
    constexpr int kStateMaskReadable = 27;
    constexpr uint32_t kSseAndAvxState = 0b110;
    // Without this bit, `xgetbv` raises an invalid-opcode fault, so the test has to come first.
    if (!hasBit(featuresEcx, kStateMaskReadable))
        return false;
    uint32_t savedState = 0;
    // This reads register 0 of the real processor, even if the caller's `cpuid` plays another one.
    asm volatile("xgetbv" : "=a"(savedState) : "c"(0) : "edx");
    // Both bits must be set: 0b111 passes, 0b011 (no AVX state) does not.
    return (savedState & kSseAndAvxState) == kSseAndAvxState;
}

} // namespace

void dspCpuid(uint32_t regs[4], uint32_t leaf, uint32_t subleaf) {
    __cpuid_count(leaf, subleaf, regs[0], regs[1], regs[2], regs[3]);
}

CpuidWords queryLeaf(Cpuid* cpuid, uint32_t leaf, uint32_t subleaf) {
    uint32_t regs[4] = {};
    cpuid(regs, leaf, subleaf);
    return {regs[0], regs[1], regs[2], regs[3]};
}

// On 32 bits the compiler's helper first tries to toggle the identification flag.
bool dspCpuidAvailable() { return __get_cpuid_max(0, nullptr) != 0; }

uint32_t dspCpuidMaxLeaf(Cpuid* cpuid) { return queryLeaf(cpuid, 0).eax; }

bool dspCpuIsIntel(Cpuid* cpuid) {
    const CpuidWords words = queryLeaf(cpuid, 0);
    // The vendor's twelve letters come in the order EBX, EDX, ECX, not in register order.
    const uint32_t vendor[] = {words.ebx, words.edx, words.ecx};
    return std::memcmp(vendor, "GenuineIntel", sizeof vendor) == 0;
}

CpuFeatures dspCpuFeatures(Cpuid* cpuid) {
    const auto [version, topology, ecx, edx] = leafIfPresent(cpuid, 1);
    const CpuidWords descriptors = leafIfPresent(cpuid, 2);
    // The version fields stay raw: 0x000906EA gives stepping 10, model 14, family 6 and extended
    // model 9, which the caller has to combine. The core field holds the count less one, so a
    // processor without leaf 4 gives 0 + 1 = 1.
    return {.stepping = bitField(version, 0, 4),
            .model = bitField(version, 4, 4),
            .family = bitField(version, 8, 4),
            .type = bitField(version, 12, 2),
            .extendedModel = bitField(version, 16, 4),
            .extendedFamily = bitField(version, 20, 8),
            .featuresEcx = ecx,
            .featuresEdx = edx,
            .descriptorsEax = descriptors.eax,
            .descriptorsEdx = descriptors.edx,
            .coresPerPackage = bitField(leafIfPresent(cpuid, 4).eax, 26, 6) + 1,
            .timeStampCounter = hasBit(edx, 4),
            .mmx = hasBit(edx, 23),
            .sse = hasBit(edx, 25),
            .sse2 = hasBit(edx, 26),
            .sse3 = hasBit(ecx, 0),
            .ssse3 = hasBit(ecx, 9),
            .sse41 = hasBit(ecx, 19),
            .sse42 = hasBit(ecx, 20),
            .movbe = hasBit(ecx, 22),
            .hyperThreading = hasBit(edx, 28) && bitField(topology, 16, 8) > 1,
            .avx = hasBit(ecx, 28) && systemSavesAvxRegisters(ecx),
            .longMode = hasBit(leafIfPresent(cpuid, kExtendedLeaves + 1).edx, 29)};
}

} // namespace dsp
