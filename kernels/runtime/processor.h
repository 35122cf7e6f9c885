// What the processor says about itself. Nothing here sets `dspCpuLevel`.
//
// Every query takes the source of the identification words as its last argument, so that a test can play any processor.
#pragma once

#include <cstdint>

namespace dsp {

/// Stores EAX, EBX, ECX and EDX of a leaf of the identification instruction.
using Cpuid = void(uint32_t regs[4], uint32_t leaf, uint32_t subleaf);
Cpuid dspCpuid;

struct CpuidWords {
    uint32_t eax, ebx, ecx, edx;
};

CpuidWords queryLeaf(Cpuid* cpuid, uint32_t leaf, uint32_t subleaf = 0);

/// `count` bits of a word, from bit `lowest` up.
static constexpr uint32_t bitField(uint32_t word, int lowest, int count) {
    return word >> lowest & ((1u << count) - 1);
}

bool dspCpuidAvailable();
uint32_t dspCpuidMaxLeaf(Cpuid* cpuid = dspCpuid);
bool dspCpuIsIntel(Cpuid* cpuid = dspCpuid);

struct CpuFeatures {
    uint32_t stepping, model, family, type, extendedModel, extendedFamily;
    uint32_t featuresEcx, featuresEdx;       ///< leaf 1
    uint32_t descriptorsEax, descriptorsEdx; ///< leaf 2
    uint32_t coresPerPackage;
    bool timeStampCounter, mmx, sse, sse2, sse3, ssse3, sse41, sse42, movbe;
    bool hyperThreading; ///< with more than one logical processor
    bool avx;            ///< and the operating system saves its registers
    bool longMode;
};

CpuFeatures dspCpuFeatures(Cpuid* cpuid = dspCpuid);

} // namespace dsp
