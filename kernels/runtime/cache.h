// The size of the processor's largest cache, from which on the memory operations write past the caches.
//
// The processor is asked once: under a hypervisor each question costs more than copying a hundred kilobytes.
#pragma once

#include "kernels/dsp.h"
#include "kernels/runtime/processor.h"

namespace dsp {

/// A descriptor byte of leaf 2 and the cache that it stands for. A table runs from the largest down and ends in {0, 0}.
struct CacheSizeEntry {
    uint32_t descriptor;
    int32_t bytes;
};

/// The size of the first entry whose descriptor the processor reports, or -1.
int32_t dspCacheSizeFromDescriptors(const CacheSizeEntry* table, Cpuid* cpuid = dspCpuid);

/// The query of levels 5 and 6: by leaf 4, or by descriptors where there is none. Stores 0 with any status but success.
DspStatus dspCacheSize(int32_t* size);

/// The query of levels 0 to 4: by the descriptors of 512 KB and more alone. 0 if there is none.
int32_t largeCacheBytes();

/// Works out what both queries answer from now on. Their first call does this for the real processor.
void rememberCaches(Cpuid* cpuid);

} // namespace dsp
