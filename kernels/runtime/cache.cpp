/*
 * Finds the processor's cache sizes through cpuid and remembers them for the streaming rules of
 * the memory operations. The first query fills three atomics, and later ones just read them. Two
 * sizes are kept: the general one, from the cache parameter leaf where there is one, and the large
 * one, which comes from the descriptors alone. Processors that are not Intel's, or lack the
 * descriptor leaf, yield zero for both.
 */
#include "kernels/runtime/cache.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <limits>

namespace dsp {
namespace {

// clang-format off
/// Pairs of a descriptor and a size code, largest first, ended by a zero descriptor.
constexpr uint8_t dspCacheDescriptorTable[] = {
    0xEC, 0xC3,                                                                                     // 24 MB
    0xEB, 0x93,                                                                                     // 18 MB
    0x4D, 0x16,                                                                                     // 16 MB
    0xEA, 0x34, 0x4C, 0x34,                                                                         // 12 MB
    0xE4, 0x15, 0xDE, 0x15, 0x4B, 0x15, 0x47, 0x15,                                                 // 8 MB
    0x4E, 0x33, 0x4A, 0x33,                                                                         // 6 MB
    0xE3, 0x14, 0xDD, 0x14, 0xD8, 0x14, 0x49, 0x14, 0x29, 0x14, 0x46, 0x14,                         // 4 MB
    0x48, 0x32,                                                                                     // 3 MB
    0xE2, 0x13, 0xDC, 0x13, 0xD7, 0x13, 0xD2, 0x13, 0x25, 0x13, 0x7D, 0x13, 0x85, 0x13, 0x45, 0x13, // 2 MB
    0xD6, 0x12, 0xD1, 0x12, 0x23, 0x12, 0x87, 0x12, 0x7C, 0x12, 0x78, 0x12, 0x84, 0x12, 0x44, 0x12, // 1 MB
    0xD0, 0x11, 0x22, 0x11, 0x7B, 0x11, 0x80, 0x11, 0x86, 0x11, 0x3E, 0x11, 0x7F, 0x11, 0x83, 0x11, // 512 KB
    0x43, 0x11, 0};

// These continue the descending order below the smallest size above, which the first-match search
// depends on.
constexpr CacheSizeEntry kSmallCaches[] = {
    {0x3D, 393216},
    {0x21, 262144}, {0x7A, 262144}, {0x82, 262144}, {0x3C, 262144}, {0x3F, 262144}, {0x42, 262144},
    {0x3A, 196608},
    {0x79, 131072}, {0x39, 131072}, {0x3B, 131072}, {0x41, 131072}};
// clang-format on

constexpr size_t kLargeCacheCount = std::size(dspCacheDescriptorTable) / 2;

// The high four bits are multiplied by a power of two: 0x34 gives 3 << 22, or 12 MB, and 0x11
// gives 1 << 19, or 512 KB.
constexpr int32_t decodeSize(uint8_t code) { return (code >> 4) << ((code & 15) + 18); }

// Joins both lists at compile time. The extra element stays zero and so ends the search in
// dspCacheSizeFromDescriptors.
constexpr auto dspCacheSizeTable = [] {
    std::array<CacheSizeEntry, kLargeCacheCount + std::size(kSmallCaches) + 1> table{};
    for (size_t i = 0; i < kLargeCacheCount; ++i)
        table[i] = {dspCacheDescriptorTable[2 * i], decodeSize(dspCacheDescriptorTable[2 * i + 1])};
    std::copy_n(kSmallCaches, std::size(kSmallCaches), table.begin() + kLargeCacheCount);
    return table;
}();

// The last large entry, 512 KB. A described size below it is not remembered as a large cache.
constexpr int32_t kSmallestLargeCache = dspCacheSizeTable[kLargeCacheCount - 1].bytes;
constexpr uint32_t kDescriptorLeaf = 2;
constexpr uint32_t kCacheParameterLeaf = 4;

std::bitset<256> reportedDescriptors(Cpuid* cpuid) {
    const CpuidWords words = queryLeaf(cpuid, kDescriptorLeaf);
    const uint32_t queriesNeeded = bitField(words.eax, 0, 8);
    std::bitset<256> descriptors;
    // The low byte says how many queries a full answer takes. Anything but a single one is treated
    // as no descriptors.
    if (queriesNeeded != 1)
        return descriptors;
    // Subtracting the count clears the low byte of eax, which would otherwise be taken for
    // descriptor 1. Zero bytes do set bit 0, but the search stops at descriptor 0 before testing
    // it.
    for (const uint32_t word : {words.eax - queriesNeeded, words.ebx, words.ecx, words.edx}) {
        // A set top bit marks a register without valid descriptors.
        const bool holdsDescriptors = bitField(word, 31, 1) == 0;
        for (int lowest = 0; holdsDescriptors && lowest < 32; lowest += 8)
            descriptors[bitField(word, lowest, 8)] = true;
    }
    return descriptors;
}

int32_t largestDataCache(Cpuid* cpuid) {
    enum CacheType : uint32_t { kNoMoreCaches = 0, kInstructionCache = 2 };
    // Ends the loop even if the type that means no more caches is never reported.
    constexpr uint32_t kMostCaches = 32;
    uint64_t largest = 0;
    for (uint32_t index = 0; index < kMostCaches; ++index) {
        const CpuidWords cache = queryLeaf(cpuid, kCacheParameterLeaf, index);
        const uint32_t type = bitField(cache.eax, 0, 5);
        if (type == kNoMoreCaches)
            break;
        // The fields hold one less than their values. 16 ways, 1 partition, 64-byte lines and 8192
        // sets make 8 MB.
        const uint64_t ways = bitField(cache.ebx, 22, 10) + 1, partitions = bitField(cache.ebx, 12, 10) + 1;
        const uint64_t lineBytes = bitField(cache.ebx, 0, 12) + 1, sets = uint64_t{cache.ecx} + 1;
        if (type != kInstructionCache)
            largest = std::max(largest, ways * partitions * lineBytes * sets);
    }
    return static_cast<int32_t>(std::min<uint64_t>(largest, std::numeric_limits<int32_t>::max()));
}

// The state is written last. Threads that race to be first write the same values.
constexpr int32_t kUndetermined = 1;
constinit std::atomic<int32_t> rememberedState = kUndetermined;
constinit std::atomic<int32_t> rememberedSize = 0;
constinit std::atomic<int32_t> rememberedLargeSize = 0;

void remember(DspStatus state, int32_t size, int32_t describedSize) {
    // A search that found nothing passes -1, which is kept as 0.
    rememberedSize = std::max(size, 0);
    rememberedLargeSize = describedSize >= kSmallestLargeCache ? describedSize : 0;
    // A thread that sees this value also sees the sizes stored before it, so readers must load the
    // state first.
    rememberedState = state;
}

DspStatus determinedState() {
    if (rememberedState == kUndetermined)
        rememberCaches(dspCpuid);
    return static_cast<DspStatus>(rememberedState.load());
}

} // namespace

// Returns the first table entry that was reported, hence the largest if the table descends, or -1
// if none was.
int32_t dspCacheSizeFromDescriptors(const CacheSizeEntry* table, Cpuid* cpuid) {
    const std::bitset<256> reported = reportedDescriptors(cpuid);
    for (; table->descriptor != 0; ++table)
        if (reported[table->descriptor])
            return table->bytes;
    return -1;
}

void rememberCaches(Cpuid* cpuid) {
    // Without cpuid the leaf counts as 0, and the test below then stops before asking for the
    // vendor.
    const uint32_t highestLeaf = dspCpuidAvailable() ? dspCpuidMaxLeaf(cpuid) : 0;
    if (highestLeaf < kDescriptorLeaf || !dspCpuIsIntel(cpuid)) {
        remember(kDspCacheUnknownProcessor, 0, 0);
        return;
    }
    // Needed even where the parameter leaf gives the size, because the large size is taken from
    // here.
    const int32_t described = dspCacheSizeFromDescriptors(dspCacheSizeTable.data(), cpuid);
    const int32_t size = highestLeaf < kCacheParameterLeaf ? described : largestDataCache(cpuid);
    // The described size is passed on whatever the status, so largeCacheBytes may be nonzero under
    // kDspCacheNotDescribed.
    remember(size > 0 ? kDspOk : kDspCacheNotDescribed, size, described);
}

DspStatus dspCacheSize(int32_t* size) {
    if (size == nullptr)
        return kDspNullPointer;
    // Has to come before the size is read, since it may be what fills it. Under any status but
    // kDspOk the size is 0.
    const DspStatus state = determinedState();
    *size = rememberedSize;
    return state;
}

// A result of 0 makes StreamRule refuse to stream.
int32_t largeCacheBytes() { return determinedState() == kDspCacheUnknownProcessor ? 0 : rememberedLargeSize.load(); }

} // namespace dsp
