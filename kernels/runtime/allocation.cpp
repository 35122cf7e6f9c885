/*
 * Hands out aligned blocks cut from larger allocations. Each block is preceded by a word from
 * which freeing recovers the allocation's address, so a block must go back through dspAlignedFree
 * or dspFree, not to the C library. The typed allocators turn a length into bytes, and the public
 * functions reach them through dispatch tables.
 */
#include "kernels/runtime/allocation.h"

#include "kernels/runtime/dispatch.h"
#include "kernels/runtime/support.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace dsp {
namespace {

// The word below a block holds the low 32 bits of the allocation's address. The two lie at most 67 bytes apart, so
// that is enough to find the allocation again on 64 bits too.
using OriginWord = uint32_t;
constexpr int32_t kOverhead = kBlockAlignment + sizeof(OriginWord);
// Keeps `bytes + kOverhead` within int32_t.
constexpr int32_t kLargestBlock = std::numeric_limits<int32_t>::max() - kOverhead;

OriginWord lowBits(const void* address) { return static_cast<OriginWord>(reinterpret_cast<uintptr_t>(address)); }

template <class Element>
Element* allocateElements(int32_t len) {
    constexpr int32_t size = sizeof(Element);
    // Dividing the limit avoids an overflow in `len * size`, which is computed only after this
    // test.
    if (len <= 0 || len > kLargestBlock / size)
        return nullptr;
    return static_cast<Element*>(dspAlignedAlloc(len * size));
}

template <class Body>
constexpr DspDispatchTable<Body> allocationTable(Body* level0, Body* level2) {
    // Entries 2 and 3 take the second body, the others the first.
    return {level0, level0, level2, level2, level0, level0, level0};
}

constexpr auto kAllocFloat = allocationTable(dspAllocFloat_L0, dspAllocFloat_L2);
constexpr auto kAllocComplex = allocationTable(dspAllocComplex_L0, dspAllocComplex_L2);
constexpr auto kAllocBytes = allocationTable(dspAllocBytes_L0, dspAllocBytes_L2);
constexpr auto kFree = allocationTable(dspFree_L0, dspFree_L2);

} // namespace

// A block must be released by the counterpart of the function that allocated it, so don't swap
// these while blocks are outstanding.
DspAllocator dspAllocator{std::malloc, std::calloc, std::realloc, std::free};

void* dspAlignedAlloc(int32_t bytes) {
    if (bytes <= 0 || bytes > kLargestBlock)
        return nullptr;
    auto* allocation = static_cast<uint8_t*>(dspAllocator.allocate(bytes + kOverhead));
    if (allocation == nullptr)
        return nullptr;
    // Stepping over the word before rounding up leaves room for it below the block. With 64-byte
    // alignment, an allocation at 0x1010 gives a block at 0x1040 and the word at 0x103C.
    uint8_t* block = alignUp(allocation + sizeof(OriginWord), kBlockAlignment);
    const OriginWord origin = lowBits(allocation);
    std::memcpy(block - sizeof origin, &origin, sizeof origin);
    return block;
}

void dspAlignedFree(void* block) {
    if (block == nullptr)
        return;
    auto* bytes = static_cast<uint8_t*>(block);
    OriginWord origin = 0;
    std::memcpy(&origin, bytes - sizeof origin, sizeof origin);
    // The unsigned difference is right even where the low bits wrap: block 0x00000000 less origin
    // 0xFFFFFFF0 is 16.
    dspAllocator.release(bytes - (lowBits(block) - origin));
}

float* dspAllocFloat_L0(int32_t len) { return allocateElements<float>(len); }
DspComplex* dspAllocComplex_L0(int32_t len) { return allocateElements<DspComplex>(len); }
uint8_t* dspAllocBytes_L0(int32_t len) { return allocateElements<uint8_t>(len); }
void dspFree_L0(void* block) { dspAlignedFree(block); }

} // namespace dsp

using namespace dsp;

float* dspAllocFloat(int32_t len) { return selectedBody(kAllocFloat)(len); }
DspComplex* dspAllocComplex(int32_t len) { return selectedBody(kAllocComplex)(len); }
uint8_t* dspAllocBytes(int32_t len) { return selectedBody(kAllocBytes)(len); }
void dspFree(void* block) { selectedBody(kFree)(block); }
