// Makes the kernel library believe in another processor's caches for as long as it lives.
#pragma once

#include "kernels/runtime/cache.h"

#include <cstring>
#include <vector>

namespace test {

class FakeProcessor {
public:
    struct Description {
        const char* vendor = "GenuineIntel";
        uint32_t highestLeaf = 2;
        dsp::CpuidWords version{};           ///< leaf 1
        dsp::CpuidWords descriptors{};       ///< leaf 2
        std::vector<dsp::CpuidWords> caches; ///< leaf 4
    };

    explicit FakeProcessor(Description description) : description_(std::move(description)) {
        current = &description_;
        dsp::rememberCaches(cpuid);
    }

    ~FakeProcessor() { dsp::rememberCaches(dsp::dspCpuid); }

    static void cpuid(uint32_t regs[4], uint32_t leaf, uint32_t subleaf) {
        const dsp::CpuidWords words = answer(leaf, subleaf);
        std::memcpy(regs, &words, sizeof words);
    }

private:
    static dsp::CpuidWords answer(uint32_t leaf, uint32_t subleaf) {
        uint32_t vendor[3];
        std::memcpy(vendor, current->vendor, sizeof vendor);
        switch (leaf) {
        case 0: return {current->highestLeaf, vendor[0], vendor[2], vendor[1]};
        case 1: return current->version;
        case 2: return current->descriptors;
        case 4: return subleaf < current->caches.size() ? current->caches[subleaf] : dsp::CpuidWords{};
        default: return {};
        }
    }

    static inline const Description* current;
    Description description_;
};

} // namespace test
